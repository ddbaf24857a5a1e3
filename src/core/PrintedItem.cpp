#include "core/PrintedItem.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/ReferenceEntry.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {
const SPlaceholder kPrintedPlaceholders[] = {
    {"[author]"_L1,
     [](const CCollectible& item) { return KindItem<CPrintedItem>(item).GetAuthor(); }},
    {"[illustrator]"_L1,
     [](const CCollectible& item) { return KindItem<CPrintedItem>(item).GetIllustrator(); }},
    {"[isbn]"_L1, [](const CCollectible& item) { return KindItem<CPrintedItem>(item).GetIsbn(); }},
    {"[language]"_L1,
     [](const CCollectible& item) { return KindItem<CPrintedItem>(item).GetLanguage(); }},
    {"[printer]"_L1,
     [](const CCollectible& item) { return KindItem<CPrintedItem>(item).GetPrinter(); }},
    {"[publisher]"_L1,
     [](const CCollectible& item) { return KindItem<CPrintedItem>(item).GetPublisher(); }},
    {"[authorsignature]"_L1,
     [](const CCollectible& item) {
         return DisplayFormats::Flag(KindItem<CPrintedItem>(item).HasAuthorSignature());
     }},
};
} // namespace

bool CPrintedItem::Matches(const QString& text, bool matchCase) const {
    if (CCollectible::Matches(text, matchCase))
        return true;
    for (const QString* field :
         {&m_author, &m_publisher, &m_illustrator, &m_printer, &m_language, &m_isbn})
        if (ContainsText(*field, text, matchCase))
            return true;
    return false;
}

void CPrintedItem::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup*) const {
    ReferenceEntry::AppendLine(lines, maxCount, GetFullTitle());
    const std::pair<QLatin1StringView, const QString*> labelled[] = {
        {"Publisher: "_L1, &m_publisher},
        {"Illustrator: "_L1, &m_illustrator},
        {"Printer: "_L1, &m_printer},
    };
    for (const auto& [label, value] : labelled)
        if (!value->isEmpty())
            ReferenceEntry::AppendLine(lines, maxCount, label + *value);
    AppendCommonInfoTail(lines, maxCount);
}

QString CPrintedItem::GetGroupText(ViewKind view) const {
    switch (view) {
    case ViewKind::ByAuthor:
        return m_author;
    case ViewKind::ByIllustrator:
        return m_illustrator;
    case ViewKind::ByLanguage:
        return m_language;
    case ViewKind::ByPrinter:
        return m_printer;
    case ViewKind::ByPublisher:
        return m_publisher;
    default:
        return CCollectible::GetGroupText(view);
    }
}

std::span<const PlaceholderTable> CPrintedItem::KindPlaceholders() const {
    static const PlaceholderTable tables[] = {kPrintedPlaceholders};
    return tables;
}

void CPrintedItem::ExportKindFields(ExportFieldList& fields) const {
    using namespace SqlRank;
    fields.push_back(TextField("Author"_L1, "AUTHOR"_L1, kFamily + 0, m_author));
    fields.push_back(TextField("Illustrator"_L1, "ILLUSTRATOR"_L1, kFamily + 1, m_illustrator));
    fields.push_back(TextField("ISBN"_L1, "ISBN"_L1, kFamily + 2, m_isbn));
    fields.push_back(TextField("Language"_L1, "LANGUAGE"_L1, kFamily + 3, m_language));
    fields.push_back(TextField("Printer"_L1, "PRINTER"_L1, kFamily + 4, m_printer));
    fields.push_back(TextField("Publisher"_L1, "PUBLISHER"_L1, kFamily + 5, m_publisher));
    fields.push_back(LabelledField("AuthorSignature"_L1, "AUTHOR_SIGNATURE"_L1, kFamily + 6,
                                   DisplayFormats::Flag(HasAuthorSignature()), HasAuthorSignature(),
                                   ExportKind::Flag));
}

bool CPrintedItem::ImportField(QStringView tag, const QString& text) {
    if (CCollectible::ImportField(tag, text))
        return true;
    const std::pair<const char16_t*, QString*> texts[] = {
        {u"author", &m_author},     {u"illustrator", &m_illustrator}, {u"isbn", &m_isbn},
        {u"language", &m_language}, {u"printer", &m_printer},         {u"publisher", &m_publisher},
    };
    for (const auto& [name, field] : texts) {
        if (tag == name) {
            *field = text;
            return true;
        }
    }
    if (tag != u"authorsignature")
        return false;
    SetAuthorSignature(ImportText::IsYes(text));
    return true;
}

bool CPrintedItem::SerializePrinted(CDocArchive& ar) {
    if (!IoFixedVersion(ar, 1))
        return false;
    for (QString* field : {&m_author, &m_publisher, &m_illustrator, &m_printer, &m_language})
        ar.Io(*field);
    ar.Io(m_authorSignature);
    ar.Io(m_isbn);
    return true;
}

bool CPrintedItem::HasPrintedFields() const {
    return !m_author.isEmpty() || !m_publisher.isEmpty() || !m_illustrator.isEmpty() ||
           !m_printer.isEmpty() || !m_language.isEmpty() || !m_isbn.isEmpty() ||
           m_authorSignature != 0;
}
