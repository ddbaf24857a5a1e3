#include "ui/sheets/EntryCombo.h"

#include "core/AppSettings.h"
#include "core/Collection.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "ui/sheets/LocaleEntries.h"
#include "ui/view/RowIcons.h"

const CEntryCombo::SSettings CCountryCombo::kSettings{Settings::MakeBoldUsedCountry,
                                                      Settings::AutoFillCountry,
                                                      Settings::LastCountry, LocaleCountryTitles};
const CEntryCombo::SSettings CCurrencyCombo::kSettings{
    Settings::MakeBoldUsedCurrency, Settings::AutoFillCurrency, Settings::LastCurrency,
    LocaleCurrencyTitles};

namespace {

// The texts the collectibles use for one of their entry fields, gathered in one pass.
template <class Get> QSet<QString> UsedTitles(const CCollection& collection, Get get) {
    // A set lets FillEntries test an entry with one lookup instead of walking the collectibles
    // again per entry.
    QSet<QString> used;
    const CItemList& items = collection.Items();
    for (int i = 0; i < items.Count(); ++i)
        used.insert(get(*items.At(i)));
    return used;
}

// Case counts, so "N/A" and "n/a" are different entries and FallbackIndex looks for both.
int FindExact(const QComboBox& combo, const QString& text) {
    return combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

CEntryCombo::CEntryCombo(const SSettings& settings, const QString& objectName, QWidget* parent)
    : QComboBox(parent), m_settings(settings) {
    setObjectName(objectName);
    setIconSize(QSize(16, 11));
}

int CEntryCombo::FallbackIndex(const QComboBox& combo, const SSettings& settings) {
    if (CAppSettings::Read(settings.autoFill) != 0) {
        const QString last = CAppSettings::Read(settings.last);
        if (!last.isEmpty())
            if (const int index = FindExact(combo, last); index >= 0)
                return index;
    }
    for (const QString& title : settings.localeTitles(QLocale()))
        if (const int index = combo.findText(title, Qt::MatchFixedString); index >= 0)
            return index;
    for (const QString& text : {QString(), QStringLiteral("N/A"), QStringLiteral("n/a")})
        if (const int index = FindExact(combo, text); index >= 0)
            return index;
    // No entry is guessed: the first of the list is nobody's country.
    return -1;
}

template <class IconOf>
void CEntryCombo::FillEntries(const QString& value, Unlisted unlisted, const CEntryList& entries,
                              const QSet<QString>& used, IconOf iconOf) {
    m_filledWith = value;
    const bool bold = CAppSettings::Read(m_settings.bold) != 0;
    int chosen = -1;
    for (int i = 0; i < entries.Count(); ++i) {
        const CEntryBase& entry = *entries.At(i);
        addItem(iconOf(entry), entry.GetTitle());
        // The position in the entry list is used as the row, which holds only when the box was
        // empty before the fill.
        if (bold && used.contains(entry.GetTitle()))
            MarkUsed(i);
        // The first of several entries with the same title wins.
        if (chosen < 0 && entry.GetTitle() == value)
            chosen = i;
    }
    if (chosen < 0 && unlisted == Unlisted::Keep && count() > 0) {
        m_keepsValue = true;
        setPlaceholderText(value);
        // Needed because QComboBox can select its first row by itself when rows are added; Value
        // returns the kept text only while no row is selected.
        setCurrentIndex(-1);
        return;
    }
    setCurrentIndex(chosen >= 0 ? chosen : FallbackIndex(*this, m_settings));
}

void CEntryCombo::MarkUsed(int index) {
    QFont boldFont = font();
    boldFont.setBold(true);
    setItemData(index, boldFont, Qt::FontRole);
}

bool CEntryCombo::IsUsed(int index) const {
    // The font data is the mark itself, so with the bold setting off no row counts as used.
    return itemData(index, Qt::FontRole).isValid();
}

QString CEntryCombo::Value() const {
    if (count() == 0 || (m_keepsValue && currentIndex() < 0))
        return m_filledWith;
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

CCountryCombo::CCountryCombo(QWidget* parent)
    : CEntryCombo(kSettings, QStringLiteral("country"), parent) {}

void CCountryCombo::Fill(const QString& value, Unlisted unlisted, const CCollection& collection,
                         CRowIcons& icons) {
    FillEntries(value, unlisted, collection.Countries(),
                UsedTitles(collection, [](const CCollectible& item) { return item.GetCountry(); }),
                [&icons](const CEntryBase& entry) {
                    // A country without a flag index is given kNoRowIcon; the cast needs the list
                    // to hold CCountry entries.
                    return icons.Icon(
                        IconStrip::Flags,
                        static_cast<const CCountry&>(entry).GetFlagIndex().value_or(kNoRowIcon));
                });
}

CCurrencyCombo::CCurrencyCombo(QWidget* parent)
    : CEntryCombo(kSettings, QStringLiteral("currency"), parent) {}

void CCurrencyCombo::Fill(const QString& value, Unlisted unlisted, const CCollection& collection,
                          CRowIcons& icons) {
    FillEntries(value, unlisted, collection.Currencies(),
                UsedTitles(collection, [](const CCollectible& item) { return item.GetCurrency(); }),
                [&icons](const CEntryBase& entry) {
                    return icons.Icon(IconStrip::Currencies,
                                      static_cast<const CCurrency&>(entry).GetSymbolIndex());
                });
}
