#include "core/AppSettings.h"
#include "core/BuiltinData.h"
#include "core/ChangeScope.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/QualityLevel.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace {

// Sets what the table knows of a country; true when that changed it. The table knows
// few addresses: an empty one must not wipe what the user typed.
bool TakeBuiltinInformation(CCountry& country, const SBuiltinCountry& row) {
    const QString url = *row.bankUrl ? QString::fromUtf8(row.bankUrl) : country.GetBankUrl();
    if (country.GetExists() == (row.exists != 0) && country.GetExistsFrom() == row.firstYear &&
        country.GetExistsTo() == row.lastYear && country.GetBankUrl() == url)
        return false;
    country.SetExists(row.exists != 0);
    country.SetExistsFrom(row.firstYear);
    country.SetExistsTo(row.lastYear);
    country.SetBankUrl(url);
    return true;
}

// The table's countries by name.
const QHash<QString, const SBuiltinCountry*>& BuiltinCountriesByName() {
    static const QHash<QString, const SBuiltinCountry*> byName = [] {
        QHash<QString, const SBuiltinCountry*> rows;
        for (const SBuiltinCountry& row : BuiltinCountries())
            rows.insert(QString::fromUtf8(row.name), &row);
        return rows;
    }();
    return byName;
}

// The currency of that name that a row's name origin goes to: the first one without
// an origin, unless one of that name has the origin already (the table names "Forint"
// twice, and a document seeded from it holds both).
std::optional<int> CurrencyTakingOrigin(const CEntryList& currencies, const QString& name,
                                        const QString& origin) {
    std::optional<int> empty;
    for (int i = 0; i < currencies.Count(); ++i) {
        const auto* currency = static_cast<const CCurrency*>(currencies.At(i));
        if (currency->GetTitle() != name)
            continue;
        if (currency->GetNameOrigin() == origin)
            return std::nullopt;
        if (!empty && currency->GetNameOrigin().isEmpty())
            empty = i;
    }
    return empty;
}

// What differs between the entry types when they are added, deleted or sorted, so that those
// functions need no switch of their own.
struct SEntryTexts {
    const char* noun; // in the history's step texts
    UpdateHint addedHint;
    UpdateHint deletedHint;
    ViewKind listKind;
    EntrySort sort;
    const char* deleteQuestion;
    const char* deleteFailure;
};

// The rows are static, so the returned reference stays valid after the call. The contact row is
// also the fallback after the switch.
const SEntryTexts& TextsOf(EntryType type) {
    static const SEntryTexts kCurrency{
        "Currency",
        UpdateHint::CurrencyAdded,
        UpdateHint::CurrencyDeleted,
        ViewKind::Currencies,
        EntrySort::Name,
        "Are you shure to delete currency information?",
        "Unable to delete currency information.\nPlease, try later ..."};
    static const SEntryTexts kCountry{
        "Country",
        UpdateHint::CountryAdded,
        UpdateHint::CountryDeleted,
        ViewKind::Countries,
        EntrySort::Name,
        "Are you shure to delete country information?",
        "Unable to delete country information.\nPlease, try later ..."};
    static const SEntryTexts kQuality{
        "Quality Level",
        UpdateHint::QualityAdded,
        UpdateHint::QualityDeleted,
        ViewKind::QualityLevels,
        EntrySort::QualityPoints,
        "Are you shure to delete quality information?",
        "Unable to delete quality information.\nPlease, try later ..."};
    static const SEntryTexts kContact{
        "Contact",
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

// The list "remove unused" works on, as its question and its step name it; nothing
// for contacts, which are never removed.
std::optional<QString> UnusedListName(EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return QStringLiteral("currencies");
    case EntryType::Country:
        return QStringLiteral("countries");
    case EntryType::QualityLevel:
        return QStringLiteral("Quality Levels");
    case EntryType::Contact:
        break;
    }
    return std::nullopt;
}

QString RemoveUnusedQuestion(const QString& list) {
    // The marker %1 occurs twice, and a single arg call replaces both.
    return QStringLiteral("Are you shure to remove unused %1 from your collection database?\n\n"
                          "Note:\nLater you can add %1 using 'Tools' menu.")
        .arg(list);
}

// "Countries" for "countries"; "Quality Levels" stays.
QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The name of an entry in a step's text: "Country Peru".
QString EntryStepName(EntryType type, const CEntryBase& entry) {
    return QLatin1String(TextsOf(type).noun) + u' ' + entry.GetTitle();
}

void SetEntryUsedBy(CCollectible& item, EntryType type, const QString& title) {
    switch (type) {
    case EntryType::Currency:
        item.SetCurrency(title);
        return;
    case EntryType::Country:
        item.SetCountry(title);
        return;
    case EntryType::QualityLevel:
        item.SetQuality(title);
        return;
    case EntryType::Contact:
        break;
    }
    item.SetDonator(title);
}

// Starts the progress display and ends it when the pass is over.
class CProgressScope {
public:
    // A null progress is allowed: each method tests the pointer, so callers need no check of their
    // own.
    CProgressScope(IProgress* progress, int range) : m_progress(progress) {
        if (m_progress)
            m_progress->Start(range);
    }
    ~CProgressScope() {
        if (m_progress)
            m_progress->End();
    }
    // A copy would call End a second time for the same Start.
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

void CColDoc::SortEntries(EntryType type) {
    Entries(type).Sort(TextsOf(type).sort);
}

// A count of 1 with a known item gives its full title, anything else a number and the kind's name.
// Zero takes the same name form as two or more, since the test is count != 1.
QString CColDoc::ItemsStepName(int count, const CCollectible* single) const {
    const int kind = static_cast<int>(Kind());
    if (count == 1 && single)
        return single->GetFullTitle();
    return QStringLiteral("%1 %2").arg(count).arg(KindName(kind, count != 1, true));
}

bool CColDoc::AddNewItem() {
    if (!m_sheets)
        return false;
    SEditSheetArgs args;
    args.listKind = ViewKind::Collection;
    // Counted before the new item joins the list: with 12 items present, automatic numbering gives
    // the new one index 13.
    const auto count = static_cast<std::uint32_t>(Items().Count());
    {
        // The step starts without a text because the title is known only after the sheet closes.
        // The braces end this scope before the views hear of the new item.
        CChangeScope step(*this, {});
        const std::optional<int> position =
            Items().AddNew(*m_sheets, args, [count](CCollectible& item) {
                if (CAppSettings::Read(Settings::AutoCalcIndexID) != 0)
                    item.SetIndex(count + 1);
            });
        if (!position)
            return false;
        const CCollectible& added = *Items().At(*position);
        step.SetText(QStringLiteral("Add ") + added.GetFullTitle());
        // The entry combos offer these first to the next new item.
        if (!added.GetCountry().isEmpty())
            CAppSettings::Write(Settings::LastCountry, added.GetCountry());
        if (!added.GetCurrency().isEmpty())
            CAppSettings::Write(Settings::LastCurrency, added.GetCurrency());
    }
    UpdateAllViews(UpdateHint::CollectibleAdded);
    return true;
}

bool CColDoc::AddNewEntry(EntryType type) {
    if (!m_sheets)
        return false;
    const SEntryTexts& texts = TextsOf(type);
    SEditSheetArgs args;
    args.listKind = texts.listKind;
    {
        CChangeScope step(*this, {});
        const std::optional<int> position = Entries(type).AddNew(*m_sheets, args);
        if (!position)
            return false;
        // The name is read before sorting, which may move the entry away from this position.
        step.SetText(QStringLiteral("Add ") + EntryStepName(type, *Entries(type).At(*position)));
        SortEntries(type);
    }
    UpdateAllViews(texts.addedHint);
    return true;
}

// Shared by items and entries; name supplies the part of the step text that differs. An unknown
// key or a missing sheet host returns false before a step is begun.
template <class List>
bool CColDoc::EditInList(List& list, std::uint32_t key, const SEditSheetArgs& args,
                         const std::function<QString(const typename List::Element&)>& name) {
    const int position = list.PositionOfKey(key);
    if (position < 0 || !m_sheets)
        return false;
    {
        CChangeScope step(*this, {});
        // The sheet edits the element in place, so its former state must be copied first. The copy
        // reaches the list only when the sheet reports a change, and is thrown away otherwise.
        auto before = list.CopyAt(position);
        if (!list.At(position)->ShowEditSheet(*m_sheets, args))
            return false;
        list.Modified(position, std::move(before));
        step.SetText(QStringLiteral("Edit ") + name(*list.At(position)));
    }
    UpdateAllViews(UpdateHint::EntryEdited);
    return true;
}

bool CColDoc::EditItem(std::uint32_t key, const SEditSheetArgs& args) {
    return EditInList(Items(), key, args,
                      [](const CCollectible& item) { return item.GetFullTitle(); });
}

bool CColDoc::EditEntry(EntryType type, std::uint32_t key, const SEditSheetArgs& args,
                        const RenameAsker& ask) {
    const CEntryBase* entry = Entries(type).ByKey(key);
    const QString former = entry ? entry->GetTitle() : QString();
    const int naming = entry ? UsageCount(*entry) : 0;
    // The edit and what the items do about a new title are one step.
    CChangeScope step(*this, {});
    if (!EditInList(Entries(type), key, args,
                    [type](const CEntryBase& edited) { return EntryStepName(type, edited); }))
        return false;
    entry = Entries(type).ByKey(key);
    if (!ask || !entry || entry->GetTitle() == former)
        return true;
    const RenameFollow answer = ask(*entry, former, naming);
    if (answer == RenameFollow::Merge && NamesakeOf(type, key))
        step.SetText(QStringLiteral("Merge %1 %2 into %3")
                         .arg(QLatin1String(TextsOf(type).noun), former, entry->GetTitle()));
    FollowRename(type, key, former, answer);
    return true;
}

CFieldChanges CColDoc::EditItems(const std::vector<std::uint32_t>& keys) {
    if (!m_sheets)
        return CFieldChanges();
    const QSet<std::uint32_t> wanted(keys.begin(), keys.end());
    CItemList& list = Items();
    std::vector<int> positions;
    std::vector<CCollectible*> items;
    QHash<std::uint32_t, size_t> indexOfKey;
    positions.reserve(keys.size());
    items.reserve(keys.size());
    for (int i = 0; i < list.Count(); ++i) {
        if (wanted.contains(list.At(i)->GetKey())) {
            indexOfKey.insert(list.At(i)->GetKey(), items.size());
            positions.push_back(i);
            items.push_back(list.At(i));
        }
    }
    if (items.empty())
        return CFieldChanges();
    CFieldChanges changes;
    {
        CChangeScope step(*this, {});
        changes = m_sheets->EditItems(items);
        // The former state of each item the edit changed, and of no other: its present
        // state with the sheet's changes taken back, so an undo gives every item its
        // own value back.
        std::vector<std::unique_ptr<CCollectible>> before(items.size());
        const std::span<const SFieldChange> made = changes.Changes();
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            const SFieldChange& change = *it;
            const auto index = indexOfKey.constFind(change.key);
            if (index == indexOfKey.cend())
                continue;
            std::unique_ptr<CCollectible>& former = before[*index];
            if (!former)
                former = list.CopyAt(positions[*index]);
            change.field->set(*former, change.before);
        }
        int changed = 0;
        const CCollectible* single = nullptr;
        for (size_t i = 0; i < items.size(); ++i) {
            if (before[i]) {
                list.Modified(positions[i], std::move(before[i]));
                single = items[i];
                ++changed;
            }
        }
        step.SetText(QStringLiteral("Edit ") + ItemsStepName(changed, single));
    }
    if (!changes.IsEmpty())
        UpdateAllViews(UpdateHint::ItemsEdited);
    return changes;
}

bool CColDoc::DeleteItem(std::uint32_t key) {
    // DeleteItems takes a span, which owns nothing; the array lives until the call returns.
    const std::uint32_t keys[] = {key};
    return DeleteItems(keys);
}

bool CColDoc::DeleteItems(std::span<const std::uint32_t> keys) {
    if (keys.empty())
        return false;
    const int kind = static_cast<int>(Kind());
    // Stays null for several keys and for a single key that is not in the list; the question then
    // shows an empty name.
    const CCollectible* single = keys.size() == 1 ? Items().ByKey(keys.front()) : nullptr;
    const QString question =
        keys.size() == 1 ? QStringLiteral("Are you shure to delete %1?\n\n%2 to delete: %3")
                               .arg(KindName(kind, false, false), KindName(kind, false, true),
                                    single ? single->GetFullTitle() : QString())
                         : QStringLiteral("Are you sure you want to delete these %1 %2?")
                               .arg(keys.size())
                               .arg(KindName(kind, true, false));
    if (!Ask(question))
        return false;
    // Built before the deletion, because single must not be used once its item has been removed
    // from the list.
    const QString name = ItemsStepName(static_cast<int>(keys.size()), single);
    int deleted = 0;
    {
        CChangeScope step(*this, QStringLiteral("Delete ") + name);
        deleted = Items().DeleteByKeys(keys);
        // The text promised all keys. If 5 were asked for and 3 deleted, the step is renamed to
        // speak of 3, with a null item because the pointer can no longer be relied on.
        if (deleted != static_cast<int>(keys.size()))
            step.SetText(QStringLiteral("Delete ") + ItemsStepName(deleted, nullptr));
    }
    if (deleted == 0) {
        if (m_prompts)
            m_prompts->ShowError(QStringLiteral("Unable to delete %1.\nPlease, try later ...")
                                     .arg(KindName(kind, false, false)));
        return false;
    }
    UpdateAllViews(UpdateHint::CollectibleDeleted);
    return true;
}

bool CColDoc::DeleteEntry(EntryType type, std::uint32_t key) {
    const SEntryTexts& texts = TextsOf(type);
    if (!Ask(QString::fromLatin1(texts.deleteQuestion)))
        return false;
    const CEntryBase* entry = Entries(type).ByKey(key);
    bool deleted = false;
    {
        // The text is composed from the entry while it is still in the list; nothing below uses
        // the pointer again. An unknown key gives an empty text.
        CChangeScope step(*this, entry ? QStringLiteral("Delete ") + EntryStepName(type, *entry)
                                       : QString());
        deleted = Entries(type).DeleteByKey(key);
    }
    if (!deleted) {
        if (m_prompts)
            m_prompts->ShowInfo(QString::fromLatin1(texts.deleteFailure));
        return false;
    }
    UpdateAllViews(texts.deletedHint);
    return true;
}

int CColDoc::RenameInItems(EntryType type, const QString& from, const QString& to) {
    CItemList& items = Items();
    int changed = 0;
    for (int i = 0; i < items.Count(); ++i) {
        if (EntryUsedBy(*items.At(i), type) != from)
            continue;
        SetEntryUsedBy(*items.Modify(i), type, to);
        ++changed;
    }
    return changed;
}

const CEntryBase* CColDoc::NamesakeOf(EntryType type, std::uint32_t key) const {
    const CEntryList& entries = Entries(type);
    const CEntryBase* entry = entries.ByKey(key);
    if (!entry)
        return nullptr;
    for (int i = 0; i < entries.Count(); ++i)
        if (entries.At(i) != entry && entries.At(i)->GetTitle() == entry->GetTitle())
            return entries.At(i);
    return nullptr;
}

bool CColDoc::FollowRename(EntryType type, std::uint32_t key, const QString& formerTitle,
                           RenameFollow answer) {
    const CEntryBase* entry = Entries(type).ByKey(key);
    if (!entry || answer == RenameFollow::EntryOnly || entry->GetTitle() == formerTitle)
        return false;
    if (answer == RenameFollow::Merge) {
        const CEntryBase* namesake = NamesakeOf(type, key);
        if (!namesake)
            return false;
        CChangeScope step(*this, {});
        RenameInItems(type, formerTitle, entry->GetTitle());
        return MergeEntry(type, key, namesake->GetKey());
    }
    int renamed = 0;
    {
        CChangeScope step(*this, QStringLiteral("Rename ") + EntryStepName(type, *entry));
        renamed = RenameInItems(type, formerTitle, entry->GetTitle());
    }
    if (renamed > 0)
        UpdateAllViews(UpdateHint::ItemsEdited);
    return renamed > 0;
}

bool CColDoc::MergeEntry(EntryType type, std::uint32_t from, std::uint32_t into) {
    CEntryList& entries = Entries(type);
    const CEntryBase* source = entries.ByKey(from);
    const CEntryBase* target = entries.ByKey(into);
    if (!source || !target || source == target)
        return false;
    {
        CChangeScope step(*this, QStringLiteral("Merge %1 into %2")
                                     .arg(EntryStepName(type, *source), target->GetTitle()));
        // Both titles stay in reach: the source is deleted after its items moved.
        const QString sourceTitle = source->GetTitle();
        const QString targetTitle = target->GetTitle();
        if (sourceTitle != targetTitle)
            RenameInItems(type, sourceTitle, targetTitle);
        entries.DeleteByKey(from);
    }
    UpdateAllViews(TextsOf(type).deletedHint);
    return true;
}

std::optional<std::uint32_t> CColDoc::DuplicateItem(std::uint32_t key) {
    const CCollectible* source = Items().ByKey(key);
    std::optional<std::uint32_t> copy;
    {
        // The step is named after the source, while the returned key is that of the copy. The
        // views are told only if a copy was made.
        CChangeScope step(*this, source ? QStringLiteral("Duplicate ") + source->GetFullTitle()
                                        : QString());
        copy = Items().DuplicateByKey(key);
    }
    if (copy)
        UpdateAllViews(UpdateHint::CollectibleAdded);
    return copy;
}

bool CColDoc::RemoveUnused(EntryType type) {
    const std::optional<QString> list = UnusedListName(type);
    // Contacts have no list name, so they leave here without a question being shown.
    if (!list || !Ask(RemoveUnusedQuestion(*list)))
        return false;
    CEntryList& entries = Entries(type);
    // Positions are collected first and deleted in one call. Deleting during the scan would shift
    // the rest: with 2 and 5 unused, removing 2 would turn 5 into 4.
    std::vector<int> unused;
    {
        CProgressScope progress(m_progress, entries.Count());
        for (int i = 0; i < entries.Count(); ++i) {
            if (UsageCountAt(type, i) == 0)
                unused.push_back(i);
            progress.Step();
        }
    }
    // With nothing to remove, no step is begun and the views are not rebuilt.
    if (unused.empty())
        return false;
    {
        CChangeScope step(*this, QStringLiteral("Remove Unused ") + Capitalised(*list));
        entries.DeleteAt(unused);
    }
    UpdateAllViews(UpdateHint::Rebuild);
    return true;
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
        CChangeScope step(*this, QStringLiteral("Update Country List"));
        {
            CProgressScope progress(m_progress, static_cast<int>(table.size()));
            for (const SBuiltinCountry& row : table) {
                progress.Step();
                const QString name = QString::fromUtf8(row.name);
                if (!name.isEmpty() && (wasEmpty || !countries.FindByName(name))) {
                    auto country = std::make_unique<CCountry>();
                    country->SetTitle(name);
                    country->SetNationalBank(QString::fromUtf8(row.bankName));
                    // As opening would set them: a new collection is not changed by
                    // its first opening.
                    TakeBuiltinInformation(*country, row);
                    countries.Append(std::move(country));
                    added = true;
                }
            }
        }
        if (added)
            SortEntries(EntryType::Country);
    }
    if (added && !m_bulkAdd)
        UpdateAllViews(UpdateHint::Rebuild);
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
        CChangeScope step(*this, QStringLiteral("Update Currencies List"));
        {
            CProgressScope progress(m_progress, static_cast<int>(table.size()));
            for (const SBuiltinCurrency& row : table) {
                progress.Step();
                const QString name = QString::fromUtf8(row.name);
                if (name.isEmpty())
                    continue;
                const QString origin = QString::fromUtf8(row.nameOrigin);
                if (wasEmpty || !currencies.FindKeyByName(name)) {
                    auto currency = std::make_unique<CCurrency>();
                    currency->SetTitle(name);
                    currency->SetNameOrigin(origin);
                    currencies.Append(std::move(currency));
                    changed = true;
                } else {
                    changed = TakeOrigin(name, origin) || changed;
                }
            }
        }
        if (changed)
            SortEntries(EntryType::Currency);
    }
    if (changed && !m_bulkAdd)
        UpdateAllViews(UpdateHint::Rebuild);
    return changed;
}

bool CColDoc::UpdateCountriesFromBuiltin() {
    CChangeScope step(*this, QStringLiteral("Update Country Information"));
    CEntryList& countries = Countries();
    bool changed = false;
    for (const SBuiltinCountry& row : BuiltinCountries()) {
        const std::optional<std::uint32_t> key =
            countries.FindKeyByName(QString::fromUtf8(row.name));
        if (!key)
            continue;
        const int position = countries.PositionOfKey(*key);
        std::unique_ptr<CEntryBase> before = countries.CopyAt(position);
        if (TakeBuiltinInformation(*static_cast<CCountry*>(countries.At(position)), row)) {
            countries.Modified(position, std::move(before));
            changed = true;
        }
    }
    return changed;
}

bool CColDoc::TakeOrigin(const QString& name, const QString& origin) {
    CEntryList& currencies = Currencies();
    const std::optional<int> position =
        origin.isEmpty() ? std::nullopt : CurrencyTakingOrigin(currencies, name, origin);
    if (!position)
        return false;
    static_cast<CCurrency*>(currencies.Modify(*position))->SetNameOrigin(origin);
    return true;
}

bool CColDoc::UpdateCurrenciesFromBuiltin() {
    CChangeScope step(*this, QStringLiteral("Update Currency Information"));
    bool changed = false;
    for (const SBuiltinCurrency& row : BuiltinCurrencies())
        if (*row.name)
            changed = TakeOrigin(QString::fromUtf8(row.name), QString::fromUtf8(row.nameOrigin)) ||
                      changed;
    return changed;
}

bool CColDoc::AppendContactsFromDonators() {
    CChangeScope step(*this, QStringLiteral("Add Contacts from Donators"));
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
    if (added)
        SortEntries(EntryType::Contact);
    return added;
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
            // A country the table knows comes with what opening would set.
            if (type == EntryType::Country)
                if (const SBuiltinCountry* row = BuiltinCountriesByName().value(name))
                    TakeBuiltinInformation(static_cast<CCountry&>(*entry), *row);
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
    CChangeScope step(*this, QStringLiteral("Add Quality Scale"));
    // The scale depends on the document's kind, which must be set by now. Rows are appended in
    // table order without looking for titles that already exist, so a second call would add them
    // again.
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

// Treats the five lists as one sequence, items first. With 3 items and 2 currencies, index 4
// passes the items, becomes 1 and gives the second currency. An index past the last hit gives
// nothing.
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
        // Cannot wrap below zero, as the index is at least the list's size here.
        index -= keys->size();
    }
    return std::nullopt;
}
