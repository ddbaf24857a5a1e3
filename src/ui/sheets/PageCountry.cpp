#include "ui/sheets/PageCountry.h"

#include "core/Country.h"
#include "ui/sheets/AddressField.h"
#include "ui/view/RowIcons.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// A year edit of an unchecked box shows 0.
void LoadYear(CCheckedNumber& field, std::int32_t year) {
    field.Edit().SetWhole(field.IsChecked() ? year : 0);
}

// An unchecked box stores the year as not given.
bool WriteYear(CCountry& country, const CCheckedNumber& field,
               std::int32_t (CCountry::*get)() const, void (CCountry::*set)(std::int32_t)) {
    if (!field.IsChecked())
        return WriteField(country, get, set, CCountry::kYearNotGiven);
    // A box just checked gives the year shown, edited or not.
    if (!field.Edit().Edited() && (country.*get)() != CCountry::kYearNotGiven)
        return false;
    return WriteField(country, get, set, static_cast<std::int32_t>(field.Edit().Whole()));
}

} // namespace

CPageCountry::CPageCountry(CCountry& country, CRowIcons& icons)
    : CSheetPage(QStringLiteral("Country"), QStringLiteral("tab-country")), m_country(country),
      m_exists(new QCheckBox(QStringLiteral("&Exist?"))),
      m_from(QStringLiteral("&From:"), CNumberEdit::Kind::Whole, QStringLiteral("existsFrom"),
             country.GetExistsFrom() != CCountry::kYearNotGiven),
      m_to(QStringLiteral("T&o:"), CNumberEdit::Kind::Whole, QStringLiteral("existsTo"),
           country.GetExistsTo() != CCountry::kYearNotGiven) {
    LoadYear(m_from, country.GetExistsFrom());
    LoadYear(m_to, country.GetExistsTo());
    m_exists->setObjectName(QStringLiteral("exists"));
    m_exists->setChecked(country.GetExists());

    auto* form = new QFormLayout(this);
    if (const std::optional<int> flagIndex = country.GetFlagIndex()) {
        auto* flag = new QLabel;
        flag->setObjectName(QStringLiteral("flag"));
        flag->setPixmap(icons.Icon(IconStrip::Flags, *flagIndex).pixmap(16, 11));
        flag->setAccessibleName(QStringLiteral("Flag"));
        form->addRow(flag);
    }
    m_title =
        AddTextRow(*form, QStringLiteral("&Title:"), QStringLiteral("title"), country.GetTitle());
    m_bank = AddTextRow(*form, QStringLiteral("National &bank:"), QStringLiteral("nationalBank"),
                        country.GetNationalBank());
    m_bankUrl = new QLineEdit(country.GetBankUrl());
    m_bankUrl->setObjectName(QStringLiteral("bankUrl"));
    QHBoxLayout* urlRow = AddressRow(*m_bankUrl, AddressKind::Web,
                                     QStringLiteral("Click to open web site in the browser"));
    auto* urlLabel = new QLabel(QStringLiteral("Bank &URL:"));
    urlLabel->setBuddy(m_bankUrl);
    form->addRow(urlLabel, urlRow);
    form->addRow(QString(), m_exists);
    m_from.AddTo(*form);
    m_to.AddTo(*form);
}

bool CPageCountry::WriteBack() {
    CCountry& country = m_country;
    bool changed = WriteField(country, &CCountry::GetTitle, &CCountry::SetTitle, m_title->text());
    changed |=
        WriteField(country, &CCountry::GetNationalBank, &CCountry::SetNationalBank, m_bank->text());
    changed |= WriteField(country, &CCountry::GetBankUrl, &CCountry::SetBankUrl, m_bankUrl->text());
    changed |=
        WriteField(country, &CCountry::GetExists, &CCountry::SetExists, m_exists->isChecked());
    changed |= WriteYear(country, m_from, &CCountry::GetExistsFrom, &CCountry::SetExistsFrom);
    changed |= WriteYear(country, m_to, &CCountry::GetExistsTo, &CCountry::SetExistsTo);
    return changed;
}
