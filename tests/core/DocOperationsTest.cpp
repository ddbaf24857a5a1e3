#include "Fakes.h"

#include "core/AppSettings.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/Poster.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The document holds pointers to the three fakes, so doc is declared after them and destroyed
// before them.
class DocOperationsTest : public ::testing::Test {
protected:
    DocOperationsTest() {
        doc.SetPrompts(&prompts);
        doc.SetEditSheetHost(&sheets);
        doc.AddObserver(&observer);
        doc.SetKind(CollectibleKind::Coin);
    }
    // Clears settings that a test may have written, also when it stopped early at a failed ASSERT,
    // so that later tests see the defaults.
    ~DocOperationsTest() override {
        for (const char* name : {"NewLoadQuality", "NewLoadCountries", "OpenUpdateCountries"})
            CAppSettings::RemoveValue("Settings", name);
    }

    // Appends past the sheets, so the document is neither marked modified nor sends a hint. The
    // reference is taken before the move and stays good while the list owns the coin.
    CCoin& AddCoin(const QString& country, const QString& donator = {}) {
        auto coin = std::make_unique<CCoin>();
        coin->SetCountry(country);
        coin->SetDonator(donator);
        CCoin& added = *coin;
        doc.Items().Append(std::move(coin));
        return added;
    }

    // T must be the class that belongs to type, because tests later cast the entries of that list
    // to it without a check.
    template <class T> T& AddEntry(EntryType type, const QString& title) {
        auto entry = std::make_unique<T>();
        entry->SetTitle(title);
        T& added = *entry;
        doc.Entries(type).Append(std::move(entry));
        return added;
    }

    // Gives the titles in list order, so comparing them checks the sorting as well as the content.
    QStringList Titles(EntryType type) const {
        QStringList titles;
        for (int i = 0; i < doc.Entries(type).Count(); ++i)
            titles << doc.Entries(type).At(i)->GetTitle();
        return titles;
    }

    CRecordingPrompts prompts;
    CFakeSheets sheets;
    CRecordingObserver observer;
    CColDoc doc;
};

// A sheet is filled before it is confirmed, so cancelling must drop the new object without a hint
// and without setting the modified flag.
TEST_F(DocOperationsTest, CancelledSheetsChangeNothing) {
    sheets.confirm = false;
    EXPECT_FALSE(doc.AddNewItem());
    EXPECT_FALSE(doc.AddNewEntry(EntryType::Country));
    EXPECT_EQ(doc.Items().Count(), 0);
    EXPECT_EQ(doc.Countries().Count(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(observer.hints.empty());
}

TEST_F(DocOperationsTest, ConfirmedAddsSortMarkModifiedAndSendTheirHints) {
    EXPECT_TRUE(doc.AddNewItem());
    EXPECT_TRUE(sheets.calls.back().isNew);
    EXPECT_EQ(sheets.calls.back().listKind, ViewKind::Collection);
    AddEntry<CCountry>(EntryType::Country, "Peru");
    sheets.fill = [](CEntryBase& entry) { entry.SetTitle("Chile"); };
    EXPECT_TRUE(doc.AddNewEntry(EntryType::Country));
    EXPECT_EQ(sheets.calls.back().listKind, ViewKind::Countries);
    EXPECT_EQ(Titles(EntryType::Country), (QStringList{"Chile", "Peru"}));
    // The cast holds only while quality levels are added, so fill is replaced again before the
    // currency is added.
    sheets.fill = [](CEntryBase& entry) { static_cast<CQualityLevel&>(entry).SetPoints(9); };
    AddEntry<CQualityLevel>(EntryType::QualityLevel, "Low");
    EXPECT_TRUE(doc.AddNewEntry(EntryType::QualityLevel));
    // The new level has 9 points and comes before Low, which was given none: levels are sorted by
    // points with the highest first.
    EXPECT_EQ(static_cast<CQualityLevel*>(doc.QualityLevels().At(0))->GetPoints(), 9);
    sheets.fill = [](CEntryBase&) {};
    EXPECT_TRUE(doc.AddNewEntry(EntryType::Currency));
    EXPECT_EQ(sheets.calls.back().listKind, ViewKind::Currencies);
    EXPECT_TRUE(doc.IsModified());
    // Each add is a step of the history before the views are told.
    using enum UpdateHint;
    // ModifiedChanged comes once, with the first add, since the flag is already set for the later
    // ones. The entries appended directly leave no trace here.
    const std::vector<UpdateHint> expected{ModifiedChanged, HistoryChanged, CollectibleAdded,
                                           HistoryChanged,  CountryAdded,   HistoryChanged,
                                           QualityAdded,    HistoryChanged, CurrencyAdded};
    EXPECT_EQ(observer.hints, expected);
}

TEST_F(DocOperationsTest, DeletingAnItemAsksWithItsTitle) {
    CCoin& coin = AddCoin("Peru");
    // The index is set to 7 to show that DeleteItem(1) goes by the key and not by the index. The
    // title in the question is built from the coin as it is now.
    coin.SetIndex(7);
    prompts.answer = false;
    EXPECT_FALSE(doc.DeleteItem(1));
    EXPECT_EQ(prompts.questions.last(),
              "Are you shure to delete coin?\n\nCoin to delete: " + coin.GetFullTitle());
    EXPECT_EQ(doc.Items().Count(), 1);
    prompts.answer = true;
    EXPECT_TRUE(doc.DeleteItem(1));
    EXPECT_EQ(doc.Items().Count(), 0);
    EXPECT_EQ(observer.hints.back(), UpdateHint::CollectibleDeleted);
    // The key is gone after the first deletion, so the second attempt fails and reports an error.
    EXPECT_FALSE(doc.DeleteItem(1));
    EXPECT_EQ(prompts.errors.last(), "Unable to delete coin.\nPlease, try later ...");
}

// Items hold the country as a name of their own, so deleting the entry leaves Peru on the coin. A
// missing key is reported through infos here, whereas a missing item goes to errors.
TEST_F(DocOperationsTest, DeletingAUsedCountryLeavesTheItemsAlone) {
    AddCoin("Peru");
    AddEntry<CCountry>(EntryType::Country, "Peru");
    EXPECT_TRUE(doc.DeleteEntry(EntryType::Country, 1));
    EXPECT_EQ(prompts.questions.last(), "Are you shure to delete country information?");
    EXPECT_EQ(doc.Items().At(0)->GetCountry(), "Peru");
    EXPECT_EQ(observer.hints.back(), UpdateHint::CountryDeleted);
    EXPECT_FALSE(doc.DeleteEntry(EntryType::Contact, 5));
    EXPECT_EQ(prompts.infos.last(), "Unable to delete contact information.\nPlease, try later ...");
}

// The question is asked even when there turns out to be nothing to remove; the result is then
// false and the document stays unmodified.
TEST_F(DocOperationsTest, RemoveUnusedKeepsWhatItemsName) {
    AddCoin("Peru");
    AddEntry<CCountry>(EntryType::Country, "Peru");
    EXPECT_FALSE(doc.RemoveUnused(EntryType::Country));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(prompts.questions.last(),
              "Are you shure to remove unused countries from your collection database?\n\n"
              "Note:\nLater you can add countries using 'Tools' menu.");
    // Peru is now listed twice, and both entries stay because a coin names that title. Use is
    // judged by title, and duplicates are not merged.
    for (const char* name : {"Chile", "Peru", "Chile", "Spain"})
        AddEntry<CCountry>(EntryType::Country, name);
    EXPECT_TRUE(doc.RemoveUnused(EntryType::Country));
    EXPECT_EQ(Titles(EntryType::Country), (QStringList{"Peru", "Peru"}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(observer.hints.back(), UpdateHint::Rebuild);
    prompts.answer = false;
    AddEntry<CQualityLevel>(EntryType::QualityLevel, "Fine");
    EXPECT_FALSE(doc.RemoveUnused(EntryType::QualityLevel));
    EXPECT_EQ(doc.QualityLevels().Count(), 1);
}

// Peru is in the built-in table as well, so the total stays at the size of the table, 265, and the
// entry already there keeps its own bank. The second call finds each title present, returns false
// and leaves the modified flag alone.
TEST_F(DocOperationsTest, AddingBuiltinCountriesTwiceAddsNothingTheSecondTime) {
    AddEntry<CCountry>(EntryType::Country, "Peru").SetNationalBank("Mine");
    EXPECT_TRUE(doc.AddBuiltinCountries());
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(doc.Countries().Count(), 265);
    EXPECT_EQ(doc.FindCountry("Peru")->GetNationalBank(), "Mine");
    QStringList sorted = Titles(EntryType::Country);
    sorted.sort();
    EXPECT_EQ(Titles(EntryType::Country), sorted);
    doc.SetModified(false);
    EXPECT_FALSE(doc.AddBuiltinCountries());
    EXPECT_FALSE(doc.IsModified());
}

// The table has 86 rows, two of them titled Forint, and an empty list receives both. A list that
// already has one Forint gets neither row: 1 + 84 gives 85, and the existing entry has its name
// origin filled in. SetBulkAdd keeps the question from being asked.
TEST_F(DocOperationsTest, TheForintRule) {
    doc.SetBulkAdd(true);
    EXPECT_TRUE(doc.AddBuiltinCurrencies());
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(doc.Currencies().Count(), 86);
    EXPECT_EQ(Titles(EntryType::Currency).count("Forint"), 2);

    CColDoc other;
    auto forint = std::make_unique<CCurrency>();
    forint->SetTitle("Forint");
    other.Currencies().Append(std::move(forint));
    other.SetBulkAdd(true);
    EXPECT_TRUE(other.AddBuiltinCurrencies());
    EXPECT_EQ(other.Currencies().Count(), 85);
    EXPECT_FALSE(other.FindCurrency("Forint")->GetNameOrigin().isEmpty());
    other.SetModified(false);
    EXPECT_FALSE(other.AddBuiltinCurrencies());
    EXPECT_FALSE(other.IsModified());
}

TEST_F(DocOperationsTest, UpdatesFromTheTablesFillOnlyWhatTheyShould) {
    CCountry& hongKong = AddEntry<CCountry>(EntryType::Country, "Hong Kong");
    hongKong.SetBankUrl("https://example.org/hkma");
    AddEntry<CCurrency>(EntryType::Currency, "Zloty");
    doc.UpdateCountriesFromBuiltin();
    EXPECT_FALSE(hongKong.GetExists());
    EXPECT_EQ(hongKong.GetExistsFrom(), 1897);
    EXPECT_EQ(hongKong.GetExistsTo(), 1997);
    EXPECT_EQ(hongKong.GetBankUrl(), "https://example.org/hkma");
    // The years are a change of the document, which undo takes back.
    EXPECT_TRUE(doc.IsModified());
    doc.SetModified(false);
    EXPECT_FALSE(doc.UpdateCountriesFromBuiltin());
    EXPECT_FALSE(doc.IsModified());
    doc.UpdateCurrenciesFromBuiltin();
    EXPECT_EQ(doc.FindCurrency("Zloty")->GetNameOrigin(), "Polish: Golden");
    EXPECT_TRUE(doc.IsModified());
}

// Mia is named by two coins and added once, Zed is already a contact, and the list ends up sorted.
// With nothing new on the second call the document stays unmodified.
TEST_F(DocOperationsTest, DonatorsBecomeContactsOnce) {
    AddEntry<CContact>(EntryType::Contact, "Zed");
    AddCoin("Peru", "Mia");
    AddCoin("Peru", "Zed");
    AddCoin("Peru", "Mia");
    AddCoin("Peru", "");
    doc.AppendContactsFromDonators();
    EXPECT_EQ(Titles(EntryType::Contact), (QStringList{"Mia", "Zed"}));
    EXPECT_TRUE(doc.IsModified());
    doc.SetModified(false);
    doc.AppendContactsFromDonators();
    EXPECT_FALSE(doc.IsModified());
}

// Hit numbers start at 0 and run through the items, then the entry lists, keeping the order within
// each: 0 and 1 are items 2 and 1, 2 is currency 1 and 3 is contact 4. A number past the end gives
// no hit.
TEST(SearchResults, HitsAreNumberedThroughTheListsInOrder) {
    SSearchResults found;
    found.items = {2, 1};
    found.currencies = {1};
    found.contacts = {4};
    // An empty optional stands for the item list, which is not one of the entry types.
    const std::optional<EntryType> item;
    const std::pair<std::optional<EntryType>, std::uint32_t> expected[] = {
        {item, 2}, {item, 1}, {EntryType::Currency, 1}, {EntryType::Contact, 4}};
    ASSERT_EQ(found.HitCount(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::optional<SSearchHit> hit = found.HitAt(i);
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->list, expected[i].first) << i;
        EXPECT_EQ(hit->key, expected[i].second) << i;
    }
    EXPECT_FALSE(found.HitAt(std::size(expected)));
}

// Posters and books have no currencies, so those lists stay empty.
TEST_F(DocOperationsTest, NewDocumentsAreSeededForTheirKind) {
    const std::tuple<CollectibleKind, int, int> cases[] = {{CollectibleKind::Coin, 12, 86},
                                                           {CollectibleKind::Banknote, 10, 86},
                                                           {CollectibleKind::Poster, 8, 0},
                                                           {CollectibleKind::Stamp, 8, 86},
                                                           {CollectibleKind::Book, 8, 0}};
    for (const auto& [kind, levels, currencies] : cases) {
        // Set first to show that NewDocument replaces a modified document without a question and
        // clears the flag.
        doc.SetModified(true);
        doc.NewDocument(kind);
        EXPECT_EQ(doc.Kind(), kind);
        EXPECT_EQ(doc.QualityLevels().Count(), levels);
        EXPECT_EQ(doc.Countries().Count(), 265);
        EXPECT_EQ(doc.Currencies().Count(), currencies);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.Options().title, "My Collection");
    }
    EXPECT_TRUE(prompts.questions.isEmpty());
    // Keys start again at 1 for each new document, although this one follows five others, and they
    // run in list order up to 12 for the last of the twelve levels.
    doc.NewDocument(CollectibleKind::Coin);
    const auto* first = static_cast<const CQualityLevel*>(doc.QualityLevels().At(0));
    EXPECT_EQ(first->GetDisplayName(), "70, MS-70");
    EXPECT_EQ(first->GetKey(), 1u);
    EXPECT_EQ(doc.QualityLevels().At(11)->GetTitle(), "N/A");
    EXPECT_EQ(doc.QualityLevels().At(11)->GetKey(), 12u);
    QStringList sorted = Titles(EntryType::Currency);
    sorted.sort();
    EXPECT_EQ(Titles(EntryType::Currency), sorted);

    // Zero turns the loading off, so both lists start empty. The fixture's destructor removes the
    // two settings.
    CAppSettings::Write(Settings::NewLoadQuality, 0);
    CAppSettings::Write(Settings::NewLoadCountries, 0);
    doc.NewDocument(CollectibleKind::Stamp);
    EXPECT_EQ(doc.QualityLevels().Count(), 0);
    EXPECT_EQ(doc.Countries().Count(), 0);
}

// The numbers follow the alphabetical order of the kinds; a number outside 0 to 4 gives no kind.
TEST(DocLifecycle, StartupKindMapping) {
    const std::pair<int, std::optional<CollectibleKind>> cases[] = {{0, CollectibleKind::Banknote},
                                                                    {1, CollectibleKind::Book},
                                                                    {2, CollectibleKind::Coin},
                                                                    {3, CollectibleKind::Poster},
                                                                    {4, CollectibleKind::Stamp},
                                                                    {5, std::nullopt},
                                                                    {-1, std::nullopt}};
    for (const auto& [value, kind] : cases)
        EXPECT_EQ(CColDoc::StartupKind(value), kind) << value;
}

// The file is saved by a document of its own, and its country has no dates, so that the update run
// on opening can be seen. A cancelled password prompt must leave the open document as it was.
TEST_F(DocOperationsTest, OpeningAskForThePasswordAndRunsTheUpdates) {
    QTemporaryDir dir;
    const QString path = dir.filePath("locked.col");
    {
        CColDoc locked;
        locked.SetKind(CollectibleKind::Coin);
        locked.Options().password = "c2VjcmV0"; // the older Base64 form of "secret"
        auto hongKong = std::make_unique<CCountry>();
        hongKong->SetTitle("Hong Kong");
        locked.Countries().Append(std::move(hongKong));
        ASSERT_TRUE(locked.SaveToFile(path));
    }
    AddCoin("Peru");
    prompts.givePassword = false;
    EXPECT_FALSE(doc.OpenDocument(path));
    EXPECT_EQ(doc.Items().Count(), 1); // cancelled: nothing was touched

    int asked = 0;
    // A wrong answer brings an error message and another prompt. The counter is reached through a
    // pointer because a local class cannot use the local variables of the function around it.
    class CSecondTry : public CRecordingPrompts {
    public:
        int* asked = nullptr;
        bool AskPassword(const QString&, const QString&, QString& entered) override {
            entered = ++*asked == 1 ? "wrong" : "secret";
            return true;
        }
    } secondTry;
    secondTry.asked = &asked;
    doc.SetPrompts(&secondTry);
    ASSERT_TRUE(doc.OpenDocument(path));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(secondTry.errors, QStringList{"Wrong Password!"});
    // Opening with the right password replaces the older stored form by an Argon2id hash.
    EXPECT_TRUE(doc.Options().password.startsWith("$argon2id$"));
    EXPECT_EQ(doc.FindCountry("Hong Kong")->GetExistsTo(), 1997);
    EXPECT_EQ(doc.CurrentView(), ViewKind::Collection);
    EXPECT_EQ(observer.hints.back(), UpdateHint::KindSet);
}

} // namespace

// A new item is numbered after the others and its country and currency are offered
// first to the next one; these rules hold whatever window fills the sheet.
TEST_F(DocOperationsTest, NewItemsAreNumberedAndTheirEntriesRemembered) {
    // The twelve coins are appended directly, so the next number, 13, is worked out by the
    // document when it prepares the new coin, before fill sees it.
    for (int i = 0; i < 12; ++i)
        AddCoin("Peru");
    sheets.fill = [](CEntryBase& entry) {
        auto& coin = static_cast<CCoin&>(entry);
        EXPECT_EQ(coin.GetIndex(), 13u);
        coin.SetCountry("Japan");
        coin.SetCurrency("Yen");
    };
    EXPECT_TRUE(doc.AddNewItem());
    EXPECT_EQ(CAppSettings::Read(Settings::LastCountry), QStringLiteral("Japan"));
    EXPECT_EQ(CAppSettings::Read(Settings::LastCurrency), QStringLiteral("Yen"));

    // With the automatic numbering off, a new coin starts at 1 although the list already has
    // thirteen.
    CAppSettings::Write(Settings::AutoCalcIndexID, 0);
    sheets.fill = [](CEntryBase& entry) { EXPECT_EQ(static_cast<CCoin&>(entry).GetIndex(), 1u); };
    EXPECT_TRUE(doc.AddNewItem());
    // These settings are not among those the fixture clears, so the test removes them itself.
    for (const SStringSetting& key : {Settings::LastCountry, Settings::LastCurrency})
        CAppSettings::RemoveValue(key.section, key.name);
    CAppSettings::RemoveValue(Settings::AutoCalcIndexID.section, Settings::AutoCalcIndexID.name);
}

// One sheet for several items: the document hands it the items of the keys in list
// order, marks itself modified and refreshes the views once; a cancelled sheet
// changes nothing.
TEST_F(DocOperationsTest, EditingSeveralItemsRefreshesOnce) {
    CCoin& first = AddCoin("Peru");
    CCoin& second = AddCoin("Chile");
    CCoin& third = AddCoin("Japan");
    third.SetStorage("Box 9");
    AddCoin("Spain");

    sheets.confirm = false;
    EXPECT_TRUE(doc.EditItems({third.GetKey(), first.GetKey()}).IsEmpty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(observer.hints.empty());

    sheets.confirm = true;
    // The keys are given backwards to show that the sheet still gets the coins in list order. The
    // sheet leaves three coins with Box 9, which the third already had, so only two records count
    // as changed.
    const CFieldChanges changes = doc.EditItems({third.GetKey(), second.GetKey(), first.GetKey()});
    EXPECT_EQ(sheets.edited, (std::vector<CCollectible*>{&first, &second, &third}));
    EXPECT_EQ(changes.RecordCount(), 2);
    EXPECT_TRUE(doc.IsModified());
    // The edit is one step of the history before the views are told.
    EXPECT_EQ(observer.hints,
              (std::vector<UpdateHint>{UpdateHint::ModifiedChanged, UpdateHint::HistoryChanged,
                                       UpdateHint::ItemsEdited}));
    EXPECT_EQ(first.GetStorage(), QStringLiteral("Box 9"));
    EXPECT_EQ(second.GetStorage(), QStringLiteral("Box 9"));
}

// A country renamed in its sheet asks what its coins do, with their number; the
// answer says whether they follow, and the edit and the coins are one step. A sheet
// that keeps the title asks nothing.
TEST_F(DocOperationsTest, RenamedEntryTakesItsItemsAlongWhenAnswered) {
    struct SCase {
        RenameFollow answer;
        QString coinsName;
    };
    doc.SetUndoLimit(100);
    for (const SCase& test :
         {SCase{RenameFollow::EntryOnly, "USA"}, SCase{RenameFollow::Items, "U.S.A."}}) {
        doc.Clear();
        const std::uint32_t usa = AddEntry<CCountry>(EntryType::Country, "USA").GetKey();
        for (int i = 0; i < 3; ++i)
            AddCoin("USA");
        CCoin& peru = AddCoin("Peru");
        int asked = 0;
        const CColDoc::RenameAsker ask = [&](const CEntryBase& entry, const QString& former,
                                             int naming) {
            ++asked;
            EXPECT_EQ(entry.GetTitle(), "U.S.A.");
            EXPECT_EQ(former, "USA");
            EXPECT_EQ(naming, 3);
            return test.answer;
        };
        sheets.fill = [](CEntryBase& entry) { entry.SetComments("same title"); };
        ASSERT_TRUE(doc.EditEntry(EntryType::Country, usa, {}, ask));
        EXPECT_EQ(asked, 0);
        sheets.fill = [](CEntryBase& entry) { entry.SetTitle("U.S.A."); };
        ASSERT_TRUE(doc.EditEntry(EntryType::Country, usa, {}, ask));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Titles(EntryType::Country), QStringList{"U.S.A."});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(doc.Items().At(i)->GetCountry(), test.coinsName);
        EXPECT_EQ(peru.GetCountry(), "Peru");
        EXPECT_EQ(doc.History().UndoText(), "Edit Country U.S.A.");
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(Titles(EntryType::Country), QStringList{"USA"});
        EXPECT_EQ(doc.Items().At(0)->GetCountry(), "USA");
    }
}

// Merging folds one entry into another: its coins follow, it goes, one step brings
// both back. A rename to the title of another entry merges the same way.
TEST_F(DocOperationsTest, MergedEntryHandsOverItsItems) {
    doc.SetUndoLimit(100);
    const std::uint32_t usa = AddEntry<CCountry>(EntryType::Country, "USA").GetKey();
    const std::uint32_t states = AddEntry<CCountry>(EntryType::Country, "U.S.A.").GetKey();
    AddEntry<CCountry>(EntryType::Country, "Peru");
    AddCoin("USA");
    AddCoin("U.S.A.");
    AddCoin("Peru");
    EXPECT_FALSE(doc.MergeEntry(EntryType::Country, usa, usa));
    EXPECT_FALSE(doc.MergeEntry(EntryType::Country, usa, 9999));
    ASSERT_TRUE(doc.MergeEntry(EntryType::Country, usa, states));
    EXPECT_EQ(Titles(EntryType::Country), (QStringList{"U.S.A.", "Peru"}));
    EXPECT_EQ(doc.Items().At(0)->GetCountry(), "U.S.A.");
    EXPECT_EQ(doc.Items().At(2)->GetCountry(), "Peru");
    EXPECT_EQ(doc.History().UndoText(), "Merge Country USA into U.S.A.");
    EXPECT_EQ(observer.hints.back(), UpdateHint::CountryDeleted);
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(Titles(EntryType::Country), (QStringList{"USA", "U.S.A.", "Peru"}));
    EXPECT_EQ(doc.Items().At(0)->GetCountry(), "USA");

    // "Peru" renamed "U.S.A." in its sheet has a namesake; merged, its coin names the
    // kept entry, in one step.
    const std::uint32_t peru = doc.Countries().At(2)->GetKey();
    EXPECT_EQ(doc.NamesakeOf(EntryType::Country, peru), nullptr);
    sheets.fill = [](CEntryBase& entry) { entry.SetTitle("U.S.A."); };
    ASSERT_TRUE(doc.EditEntry(
        EntryType::Country, peru, {}, [&](const CEntryBase& entry, const QString&, int naming) {
            EXPECT_EQ(naming, 1);
            EXPECT_EQ(doc.NamesakeOf(EntryType::Country, entry.GetKey())->GetKey(), states);
            return RenameFollow::Merge;
        }));
    EXPECT_EQ(Titles(EntryType::Country), (QStringList{"USA", "U.S.A."}));
    EXPECT_EQ(doc.Items().At(2)->GetCountry(), "U.S.A.");
    EXPECT_EQ(doc.Items().At(0)->GetCountry(), "USA");
    EXPECT_EQ(doc.History().UndoText(), "Merge Country Peru into U.S.A.");
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Items().At(2)->GetCountry(), "Peru");
    EXPECT_EQ(Titles(EntryType::Country), (QStringList{"USA", "U.S.A.", "Peru"}));
}
