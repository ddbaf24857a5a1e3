#include "core/AppSettings.h"
#include "core/BuiltinData.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/QualityLevel.h"

#include <QSet>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct SEntryTexts {
    UpdateHint addedHint;
    UpdateHint deletedHint;
    ViewKind listKind;
    EntrySort sort;
    const char* deleteQuestion;
    const char* deleteFailure;
};

const SEntryTexts& TextsOf(EntryType type) {
    static const SEntryTexts kCurrency{
        UpdateHint::CurrencyAdded,
        UpdateHint::CurrencyDeleted,
        ViewKind::Currencies,
        EntrySort::Name,
        "Are you shure to delete currency information?",
        "Unable to delete currency information.\nPlease, try later ..."};
    static const SEntryTexts kCountry{
        UpdateHint::CountryAdded,
        UpdateHint::CountryDeleted,
        ViewKind::Countries,
        EntrySort::Name,
        "Are you shure to delete country information?",
        "Unable to delete country information.\nPlease, try later ..."};
    static const SEntryTexts kQuality{
        UpdateHint::QualityAdded,
        UpdateHint::QualityDeleted,
        ViewKind::QualityLevels,
        EntrySort::QualityPoints,
        "Are you shure to delete quality information?",
        "Unable to delete quality information.\nPlease, try later ..."};
    static const SEntryTexts kContact{
        UpdateHint::ContactAdded,
        UpdateHint::ContactDeleted,
        ViewKind::Contacts,
        EntrySort::Name,
        "Are you shure to delete contact information?",
        "Unable to delete contact information.\nPlease, try later ..."};
    switch (type) {
    case EntryType::Currency:
        return kCurrency;
    case EntryType::Country:
        return kCountry;
    case EntryType::QualityLevel:
        return kQuality;
    case EntryType::Contact:
        break;
    }
    return kContact;
}

// The question of "remove unused" per list; empty for contacts, which are never removed.
QString RemoveUnusedQuestion(EntryType type) {
    const char* what = nullptr;
    switch (type) {
    case EntryType::Currency:
        what = "currencies";
        break;
    case EntryType::Country:
        what = "countries";
        break;
    case EntryType::QualityLevel:
        what = "Quality Levels";
        break;
    case EntryType::Contact:
        return {};
    }
    return QStringLiteral("Are you shure to remove unused %1 from your collection database?\n\n"
                          "Note:\nLater you can add %1 using 'Tools' menu.")
        .arg(QLatin1String(what));
}

// Starts the progress display and ends it when the pass is over.
class CProgressScope {
public:
    CProgressScope(IProgress* progress, int range) : m_progress(progress) {
        if (m_progress)
            m_progress->Start(range);
    }
    ~CProgressScope() {
        if (m_progress)
            m_progress->End();
    }
    CProgressScope(const CProgressScope&) = delete;
    CProgressScope& operator=(const CProgressScope&) = delete;
    void Step() {
        if (m_progress)
            m_progress->Step();
    }

private:
    IProgress* m_progress;
};

} // namespace

void CColDoc::Changed(UpdateHint hint) {
    SetModified(true);
    UpdateAllViews(hint);
}

void CColDoc::SortEntries(EntryType type) {
    Entries(type).Sort(TextsOf(type).sort);
}

bool CColDoc::AddNewItem() {
    if (!m_sheets)
        return false;
    SEditSheetArgs args;
    args.listKind = ViewKind::Collection;
    const auto count = static_cast<std::uint32_t>(Items().Count());
    const std::optional<int> position =
        Items().AddNew(*m_sheets, args, [count](CCollectible& item) {
            if (CAppSettings::Read(Settings::AutoCalcIndexID) != 0)
                item.SetIndex(count + 1);
        });
    if (!position)
        return false;
    // The entry combos offer these first to the next new item.
    const CCollectible& added = *Items().At(*position);
    if (!added.GetCountry().isEmpty())
        CAppSettings::Write(Settings::LastCountry, added.GetCountry());
    if (!added.GetCurrency().isEmpty())
        CAppSettings::Write(Settings::LastCurrency, added.GetCurrency());
    Changed(UpdateHint::CollectibleAdded);
    return true;
}

bool CColDoc::AddNewEntry(EntryType type) {
    if (!m_sheets)
        return false;
    const SEntryTexts& texts = TextsOf(type);
    SEditSheetArgs args;
    args.listKind = texts.listKind;
    if (!Entries(type).AddNew(*m_sheets, args))
        return false;
    SortEntries(type);
    Changed(texts.addedHint);
    return true;
}

CFieldChanges CColDoc::EditItems(const std::vector<std::uint32_t>& keys) {
    const QSet<std::uint32_t> wanted(keys.begin(), keys.end());
    std::vector<CCollectible*> items;
    items.reserve(keys.size());
    const CItemList& list = Items();
    for (int i = 0; i < list.Count(); ++i)
        if (wanted.contains(list.At(i)->GetKey()))
            items.push_back(list.At(i));
    if (!m_sheets || items.empty())
        return CFieldChanges();
    CFieldChanges changes = m_sheets->EditItems(items);
    if (!changes.IsEmpty())
        Changed(UpdateHint::ItemsEdited);
    return changes;
}

bool CColDoc::DeleteItem(std::uint32_t key) {
    const int kind = static_cast<int>(Kind());
    const CCollectible* item = Items().ByKey(key);
    const QString question = QStringLiteral("Are you shure to delete %1?\n\n%2 to delete: %3")
                                 .arg(KindName(kind, false, false), KindName(kind, false, true),
                                      item ? item->GetFullTitle() : QString());
    if (!Ask(question))
        return false;
    if (!Items().DeleteByKey(key)) {
        if (m_prompts)
            m_prompts->ShowError(QStringLiteral("Unable to delete %1.\nPlease, try later ...")
                                     .arg(KindName(kind, false, false)));
        return false;
    }
    Changed(UpdateHint::CollectibleDeleted);
    return true;
}

bool CColDoc::DeleteEntry(EntryType type, std::uint32_t key) {
    const SEntryTexts& texts = TextsOf(type);
    if (!Ask(QString::fromLatin1(texts.deleteQuestion)))
        return false;
    if (!Entries(type).DeleteByKey(key)) {
        if (m_prompts)
            m_prompts->ShowInfo(QString::fromLatin1(texts.deleteFailure));
        return false;
    }
    Changed(texts.deletedHint);
    return true;
}

std::optional<std::uint32_t> CColDoc::DuplicateItem(std::uint32_t key) {
    const std::optional<std::uint32_t> copy = Items().DuplicateByKey(key);
    if (copy)
        Changed(UpdateHint::CollectibleAdded);
    return copy;
}

bool CColDoc::RemoveUnused(EntryType type) {
    const QString question = RemoveUnusedQuestion(type);
    if (question.isEmpty() || !Ask(question))
        return false;
    CEntryList& entries = Entries(type);
    bool removed = false;
    {
        CProgressScope progress(m_progress, entries.Count());
        for (int i = 0; i < entries.Count();) {
            if (UsageCountAt(type, i) == 0) {
                entries.DeleteAt(i);
                removed = true;
            } else {
                ++i;
            }
            progress.Step();
        }
    }
    if (removed)
        Changed(UpdateHint::Rebuild);
    return removed;
}

bool CColDoc::AddBuiltinCountries() {
    if (!m_bulkAdd &&
        !Ask(QStringLiteral("Are you shure to add countries into your collection database?\n\n"
                            "Note:\nLater you can remove unused countries using 'Tools' menu.")))
        return false;
    const auto table = BuiltinCountries();
    CEntryList& countries = Countries();
    const bool wasEmpty = countries.IsEmpty();
    bool added = false;
    {
        CProgressScope progress(m_progress, static_cast<int>(table.size()));
        for (const SBuiltinCountry& row : table) {
            progress.Step();
            const QString name = QString::fromUtf8(row.name);
            if (!name.isEmpty() && (wasEmpty || !countries.FindByName(name))) {
                auto country = std::make_unique<CCountry>();
                country->SetTitle(name);
                country->SetNationalBank(QString::fromUtf8(row.bankName));
                country->SetBankUrl(QString::fromUtf8(row.bankUrl));
                countries.Append(std::move(country));
                added = true;
            }
        }
    }
    if (added) {
        SortEntries(EntryType::Country);
        SetModified(true);
        if (!m_bulkAdd)
            UpdateAllViews(UpdateHint::Rebuild);
    }
    return added;
}

bool CColDoc::AddBuiltinCurrencies() {
    if (!m_bulkAdd &&
        !Ask(QStringLiteral("Are you shure to add currencies into your collection database?\n\n"
                            "Note:\nLater you can remove unused currencies using 'Tools' menu.")))
        return false;
    const auto table = BuiltinCurrencies();
    CEntryList& currencies = Currencies();
    // A document without currencies takes every row, the second "Forint" included.
    const bool wasEmpty = currencies.IsEmpty();
    bool changed = false;
    {
        CProgressScope progress(m_progress, static_cast<int>(table.size()));
        for (const SBuiltinCurrency& row : table) {
            progress.Step();
            const QString name = QString::fromUtf8(row.name);
            if (name.isEmpty())
                continue;
            const QString origin = QString::fromUtf8(row.nameOrigin);
            auto* existing =
                wasEmpty ? nullptr : static_cast<CCurrency*>(currencies.FindByName(name));
            if (!existing) {
                auto currency = std::make_unique<CCurrency>();
                currency->SetTitle(name);
                currency->SetNameOrigin(origin);
                currencies.Append(std::move(currency));
                changed = true;
            } else if (existing->GetNameOrigin().isEmpty() && !origin.isEmpty()) {
                existing->SetNameOrigin(origin);
                changed = true;
            }
        }
    }
    if (changed) {
        SortEntries(EntryType::Currency);
        SetModified(true);
        if (!m_bulkAdd)
            UpdateAllViews(UpdateHint::Rebuild);
    }
    return changed;
}

void CColDoc::UpdateCountriesFromBuiltin() {
    if (Countries().IsEmpty())
        return;
    for (const SBuiltinCountry& row : BuiltinCountries()) {
        auto* country = static_cast<CCountry*>(Countries().FindByName(QString::fromUtf8(row.name)));
        if (!country)
            continue;
        country->SetExists(row.exists != 0);
        country->SetExistsFrom(row.firstYear);
        country->SetExistsTo(row.lastYear);
        // The table knows few addresses: an empty one must not wipe what the user typed.
        if (*row.bankUrl)
            country->SetBankUrl(QString::fromUtf8(row.bankUrl));
    }
}

void CColDoc::UpdateCurrenciesFromBuiltin() {
    bool changed = false;
    for (const SBuiltinCurrency& row : BuiltinCurrencies()) {
        if (!*row.name || !*row.nameOrigin)
            continue;
        auto* currency =
            static_cast<CCurrency*>(Currencies().FindByName(QString::fromUtf8(row.name)));
        if (currency && currency->GetNameOrigin().isEmpty()) {
            currency->SetNameOrigin(QString::fromUtf8(row.nameOrigin));
            changed = true;
        }
    }
    if (changed)
        SetModified(true);
}

void CColDoc::AppendContactsFromDonators() {
    bool added = false;
    const CItemList& items = Items();
    for (int i = 0; i < items.Count(); ++i) {
        const QString& donator = items.At(i)->GetDonator();
        if (donator.isEmpty() || Contacts().FindByName(donator))
            continue;
        auto contact = std::make_unique<CContact>();
        contact->SetTitle(donator);
        Contacts().Append(std::move(contact));
        added = true;
    }
    if (added) {
        SortEntries(EntryType::Contact);
        SetModified(true);
    }
}

int CColDoc::AddEntriesNamedByItems(int firstItem) {
    using NameOf = const QString& (CCollectible::*)() const;
    std::vector<std::pair<EntryType, NameOf>> lists{
        {EntryType::Country, &CCollectible::GetCountry},
        {EntryType::QualityLevel, &CCollectible::GetQuality},
        {EntryType::Contact, &CCollectible::GetDonator}};
    if (KindHasCurrencies(Kind()))
        lists.emplace_back(EntryType::Currency, &CCollectible::GetCurrency);
    const CItemList& items = Items();
    int added = 0;
    for (const auto& [type, nameOf] : lists) {
        CEntryList& entries = Entries(type);
        QSet<QString> known;
        for (int i = 0; i < entries.Count(); ++i)
            known.insert(entries.At(i)->GetTitle());
        const int before = added;
        for (int i = std::max(firstItem, 0); i < items.Count(); ++i) {
            const QString& name = (items.At(i)->*nameOf)();
            if (name.isEmpty() || name == u"N/A" || known.contains(name))
                continue;
            std::unique_ptr<CEntryBase> entry = entries.CreateElement();
            entry->SetTitle(name);
            entries.Append(std::move(entry));
            known.insert(name);
            ++added;
        }
        if (added > before)
            SortEntries(type);
    }
    return added;
}

void CColDoc::AddBuiltinQualityScale() {
    for (const SBuiltinQuality& row : BuiltinQualityScale(Kind())) {
        auto level = std::make_unique<CQualityLevel>();
        level->SetTitle(QString::fromUtf8(row.name));
        level->SetPoints(row.points);
        level->SetComments(QString::fromUtf8(row.description));
        QualityLevels().Append(std::move(level));
    }
}

std::size_t SSearchResults::HitCount() const {
    return items.size() + currencies.size() + countries.size() + qualityLevels.size() +
           contacts.size();
}

std::optional<SSearchHit> SSearchResults::HitAt(std::size_t index) const {
    const std::pair<std::optional<EntryType>, const std::vector<std::uint32_t>*> lists[] = {
        {std::nullopt, &items},
        {EntryType::Currency, &currencies},
        {EntryType::Country, &countries},
        {EntryType::QualityLevel, &qualityLevels},
        {EntryType::Contact, &contacts}};
    for (const auto& [list, keys] : lists) {
        if (index < keys->size())
            return SSearchHit{list, (*keys)[index]};
        index -= keys->size();
    }
    return std::nullopt;
}
