#include "ui/sheets/PageStamp.h"

#include "core/ColDoc.h"
#include "core/Stamp.h"
#include "ui/sheets/EntryCombo.h"
#include "ui/sheets/SheetContext.h"

#include <QCheckBox>
#include <QFormLayout>

CPageStamp::CPageStamp(CStamp& stamp, const SSheetContext& context)
    : CSheetPage(QStringLiteral("Main"), QStringLiteral("tab-item")), m_stamp(stamp),
      m_nominal(new CNumberEdit(CNumberEdit::Kind::Decimal, QStringLiteral("nominal"))),
      m_country(new CCountryCombo), m_currency(new CCurrencyCombo),
      m_year(QStringLiteral("&Year:"), stamp.Year()),
      m_souvenirSheet(new QCheckBox(QStringLiteral("In sou&venir sheet"))) {
    m_nominal->SetDecimal(stamp.GetNominal());
    m_country->Fill(stamp.GetCountry(), context.unlisted, context.doc, context.icons);
    m_currency->Fill(stamp.GetCurrency(), context.unlisted, context.doc, context.icons);
    m_souvenirSheet->setObjectName(QStringLiteral("souvenirSheet"));
    m_souvenirSheet->setChecked(stamp.IsSouvenirSheet());

    auto* form = new QFormLayout(this);
    m_title =
        AddTextRow(*form, QStringLiteral("&Title:"), QStringLiteral("title"), stamp.GetTitle());
    AddRow(*form, QStringLiteral("&Nominal:"), m_nominal);
    AddRow(*form, QStringLiteral("C&urrency name:"), m_currency);
    AddRow(*form, QStringLiteral("&Country:"), m_country);
    m_year.AddTo(*form);
    form->addRow(QString(), m_souvenirSheet);
    m_topic =
        AddTextRow(*form, QStringLiteral("T&opic:"), QStringLiteral("topic"), stamp.GetTopic());
    m_postmark = AddTextRow(*form, QStringLiteral("&Postmark:"), QStringLiteral("postmark"),
                            stamp.GetPostmark());
}

bool CPageStamp::WriteBack() {
    CStamp& stamp = m_stamp;
    bool changed = WriteField(stamp, &CStamp::GetTitle, &CStamp::SetTitle, m_title->text());
    changed |= WriteNumber(stamp, &CStamp::GetNominal, &CStamp::SetNominal, *m_nominal);
    changed |= WriteField(stamp, &CStamp::GetCountry, &CStamp::SetCountry, m_country->Value());
    changed |= WriteField(stamp, &CStamp::GetCurrency, &CStamp::SetCurrency, m_currency->Value());
    changed |= m_year.WriteBack(stamp.Year());
    changed |= WriteField(stamp, &CStamp::IsSouvenirSheet, &CStamp::SetSouvenirSheet,
                          m_souvenirSheet->isChecked());
    changed |= WriteField(stamp, &CStamp::GetTopic, &CStamp::SetTopic, m_topic->text());
    changed |= WriteField(stamp, &CStamp::GetPostmark, &CStamp::SetPostmark, m_postmark->text());
    return changed;
}
