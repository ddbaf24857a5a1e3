#include "core/PrintedItem.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/ReferenceEntry.h"

#include <utility>

using namespace Qt::StringLiterals;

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

void CPrintedItem::ReplacePlaceholders(QString& text, bool withFullTitle,
                                       const IRecordLookup* lookup) const {
    CCollectible::ReplacePlaceholders(text, withFullTitle, lookup);
    ReplaceEach(text, {
                          {"[author]"_L1, [this] { return m_author; }},
                          {"[illustrator]"_L1, [this] { return m_illustrator; }},
                          {"[isbn]"_L1, [this] { return m_isbn; }},
                          {"[language]"_L1, [this] { return m_language; }},
                          {"[printer]"_L1, [this] { return m_printer; }},
                          {"[publisher]"_L1, [this] { return m_publisher; }},
                          {"[authorsignature]"_L1,
                           [this] { return DisplayFormats::Flag(HasAuthorSignature()); }},
                      });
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
