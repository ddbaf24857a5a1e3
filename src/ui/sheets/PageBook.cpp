#include "ui/sheets/PageBook.h"

#include "core/ColDoc.h"
#include "core/PrintedItem.h"
#include "ui/sheets/EntryCombo.h"
#include "ui/sheets/SheetContext.h"

#include <QCheckBox>
#include <QFormLayout>

namespace {

// One text of the printed items: its label, object name, getter and setter.
struct SPrintedText {
    const char* label;
    const char* objectName;
    const QString& (CPrintedItem::*get)() const;
    void (CPrintedItem::*set)(const QString&);
};

constexpr std::array<SPrintedText, 5> kPrintedTexts{{
    {"&Author:", "author", &CPrintedItem::GetAuthor, &CPrintedItem::SetAuthor},
    {"&Publisher:", "publisher", &CPrintedItem::GetPublisher, &CPrintedItem::SetPublisher},
    {"&Illustrator:", "illustrator", &CPrintedItem::GetIllustrator, &CPrintedItem::SetIllustrator},
    {"P&rinter:", "printer", &CPrintedItem::GetPrinter, &CPrintedItem::SetPrinter},
    {"&Language:", "language", &CPrintedItem::GetLanguage, &CPrintedItem::SetLanguage},
}};

} // namespace

CPageBook::CPageBook(CPrintedItem& item, const SSheetContext& context)
    : CSheetPage(QStringLiteral("Main"), QStringLiteral("tab-item")), m_item(item),
      m_title(new QLineEdit(item.GetTitle())), m_country(new CCountryCombo),
      m_signature(new QCheckBox(QStringLiteral("with author &signature?"))),
      m_year(QStringLiteral("&Year:"), item.Year()) {
    static_assert(kPrintedTexts.size() == kTextCount);
    m_title->setObjectName(QStringLiteral("title"));
    m_country->Fill(item.GetCountry(), context.unlisted, context.doc, context.icons);
    m_signature->setObjectName(QStringLiteral("authorSignature"));
    m_signature->setChecked(item.HasAuthorSignature());

    auto* form = new QFormLayout(this);
    AddRow(*form, QStringLiteral("&Title:"), m_title);
    const CItemList& items = context.doc.Items();
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const SPrintedText& text = kPrintedTexts[i];
        m_texts[i] = new CValueCombo(QString::fromLatin1(text.objectName));
        m_texts[i]->Fill(
            DistinctItemValues<CPrintedItem>(
                items, [get = text.get](const CPrintedItem& other) { return (other.*get)(); }),
            (item.*text.get)());
        AddRow(*form, QString::fromLatin1(text.label), m_texts[i]);
    }
    AddRow(*form, QStringLiteral("&Country:"), m_country);
    m_year.AddTo(*form);
    form->addRow(QString(), m_signature);
}

bool CPageBook::WriteBack() {
    CPrintedItem& item = m_item;
    bool changed =
        WriteField(item, &CPrintedItem::GetTitle, &CPrintedItem::SetTitle, m_title->text());
    for (size_t i = 0; i < m_texts.size(); ++i)
        changed |=
            WriteField(item, kPrintedTexts[i].get, kPrintedTexts[i].set, m_texts[i]->Value());
    changed |=
        WriteField(item, &CPrintedItem::GetCountry, &CPrintedItem::SetCountry, m_country->Value());
    changed |= m_year.WriteBack(item.Year());
    changed |= WriteField(item, &CPrintedItem::HasAuthorSignature,
                          &CPrintedItem::SetAuthorSignature, m_signature->isChecked());
    return changed;
}
