/*
 * Edits a country entry, with its flag above the fields when it has one. Each year of existence is
 * a single stored number in which kYearNotGiven marks a missing year. Two bindings share that
 * number: kYear serves the number field and kYearGiven the check box beside it.
 */
#include "ui/sheets/PageCountry.h"

#include "core/Country.h"
#include "core/FieldAccess.h"
#include "ui/sheets/AddressField.h"
#include "ui/sheets/SheetContext.h"
#include "ui/view/RowIcons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A year of existence: shown as 0 while not given.
template <auto Get, auto Set>
constexpr SFieldEdit kYear{[](const CEntryBase& record) {
                               // The cast is unchecked, so these bindings may only be used on
                               // CCountry records.
                               const std::int32_t year =
                                   (static_cast<const CCountry&>(record).*Get)();
                               // A stored 0 and a missing year both show as 0; only the check box
                               // tells them apart.
                               return QVariant(year == CCountry::kYearNotGiven ? 0 : year);
                           },
                           [](CEntryBase& record, const QVariant& value) {
                               (static_cast<CCountry&>(record).*Set)(value.toInt());
                           }};

// Whether the year is given; a year just given starts at 0, one taken back is stored
// as not given.
template <auto Get, auto Set>
constexpr SFieldEdit kYearGiven{[](const CEntryBase& record) {
                                    // Any number other than the marker counts as given, 0
                                    // included.
                                    return QVariant((static_cast<const CCountry&>(record).*Get)() !=
                                                    CCountry::kYearNotGiven);
                                },
                                [](CEntryBase& record, const QVariant& value) {
                                    CCountry& country = static_cast<CCountry&>(record);
                                    // Clearing the box overwrites the stored year with the marker.
                                    // Setting it writes 0 only over the marker, so an existing
                                    // 1918 stays. For a year just given, the order of writing does
                                    // not matter: number first, the check finds 1918 and leaves
                                    // it; check first, 1918 replaces the 0.
                                    if (!value.toBool())
                                        (country.*Set)(CCountry::kYearNotGiven);
                                    else if ((country.*Get)() == CCountry::kYearNotGiven)
                                        (country.*Set)(0);
                                }};

// In each year row both bindings must name the same getter and setter, or the check box would
// speak for a different year than the number.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageCountry", "&Title:"), "title", EditorKind::Text,
     Field(FieldAccess::kTitle.edit)},
    {QT_TRANSLATE_NOOP("CPageCountry", "National &bank:"), "nationalBank", EditorKind::Text,
     Field(kAccessors<&CCountry::GetNationalBank, &CCountry::SetNationalBank>)},
    {QT_TRANSLATE_NOOP("CPageCountry", "Bank &URL:"), "bankUrl", EditorKind::Text,
     Field(kAccessors<&CCountry::GetBankUrl, &CCountry::SetBankUrl>)},
    {QT_TRANSLATE_NOOP("CPageCountry", "&Exist?"), "exists", EditorKind::Check,
     Field(kAccessors<&CCountry::GetExists, &CCountry::SetExists>)},
    {.label = QT_TRANSLATE_NOOP("CPageCountry", "&From:"),
     .objectName = "existsFrom",
     .editor = EditorKind::WholeNumber,
     .bind = Field(kYear<&CCountry::GetExistsFrom, &CCountry::SetExistsFrom>),
     .check = CheckRole::Known,
     .checkBind = Field(kYearGiven<&CCountry::GetExistsFrom, &CCountry::SetExistsFrom>)},
    {.label = QT_TRANSLATE_NOOP("CPageCountry", "T&o:"),
     .objectName = "existsTo",
     .editor = EditorKind::WholeNumber,
     .bind = Field(kYear<&CCountry::GetExistsTo, &CCountry::SetExistsTo>),
     .check = CheckRole::Known,
     .checkBind = Field(kYearGiven<&CCountry::GetExistsTo, &CCountry::SetExistsTo>)},
};

} // namespace

CPageCountry::CPageCountry(const SSheetContext& context)
    : CBoundPage(tr("Country"), QStringLiteral("tab-country"), context) {
    // Needs at least one record, and that record must be a CCountry. With several records the flag
    // shown is the first one's.
    const auto& country = static_cast<const CCountry&>(*context.records.front());
    // The test asks whether an index is present, not whether it is nonzero, so a flag at index 0
    // is shown as well.
    if (const std::optional<int> flagIndex = country.GetFlagIndex()) {
        auto* flag = new QLabel;
        flag->setObjectName(QStringLiteral("flag"));
        flag->setPixmap(context.icons.Icon(IconStrip::Flags, *flagIndex).pixmap(16, 11));
        flag->setAccessibleName(tr("Flag"));
        // Position 0 puts the flag at the top of the page layout.
        PageLayout().insertWidget(0, flag);
    }
    AddRows(kRows);
    Load();
}

QWidget* CPageCountry::Trailing(const SPageRow& row, QWidget* field) {
    // Leaving early for other rows keeps the cast below away from the check box and number fields,
    // which are no line edits.
    if (QLatin1String(row.objectName) != QLatin1String("bankUrl"))
        return nullptr;
    return AddressButton(*static_cast<QLineEdit*>(field), AddressKind::Web,
                         tr("Click to open web site in the browser"));
}
