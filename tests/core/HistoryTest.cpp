#include "Fakes.h"

#include "core/AppSettings.h"
#include "core/ChangeScope.h"
#include "core/ColDoc.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives one byte value repeated, titled after it: Picture('a') is "Side a" with 3000 times 'a'.
// The bytes are no real JPEG; these tests store and compare them and don't need them decoded.
CItemImage Picture(char fill, int size = 3000) {
    return CItemImage(QStringLiteral("Side %1").arg(fill), ImageType::Jpg, QByteArray(size, fill));
}

// The reference is taken before the move and stays valid after it, because moving a unique_ptr
// doesn't move the object it owns. Callers use it to set more fields on an entry already in the
// list.
template <class T> T& Append(CEntryList& list, const QString& title) {
    auto entry = std::make_unique<T>();
    entry->SetTitle(title);
    T& added = *entry;
    list.Append(std::move(entry));
    return added;
}

// A coin collection with something for every operation to do: items with pictures,
// used and unused entries, a donator without a contact, a currency without origin.
void Fill(CColDoc& doc) {
    doc.SetKind(CollectibleKind::Coin);
    doc.Options().owner = "Ann";
    doc.Options().title = "Coins";
    // Two coins use Peru and one Chile; Zanzibar has no coin. Likewise Zloty among the currencies
    // and Poor among the quality levels are unused, so removing unused entries has something to
    // remove in all three lists.
    for (const char* country : {"Peru", "Chile", "Zanzibar"})
        Append<CCountry>(doc.Countries(), country);
    Append<CCurrency>(doc.Currencies(), "Sol");
    Append<CCurrency>(doc.Currencies(), "Peso");
    Append<CCurrency>(doc.Currencies(), "Zloty");
    Append<CQualityLevel>(doc.QualityLevels(), "Fine").SetPoints(5);
    Append<CQualityLevel>(doc.QualityLevels(), "Poor").SetPoints(1);
    // Ann has a contact, while Bob, the donator of the second coin, has none. Adding contacts from
    // donators therefore finds one name to add.
    Append<CContact>(doc.Contacts(), "Ann");
    const struct {
        const char* country;
        const char* currency;
        const char* donator;
        int pictures;
    } coins[] = {{"Peru", "Sol", "Ann", 2}, {"Chile", "Peso", "Bob", 1}, {"Peru", "Sol", "", 0}};
    for (const auto& row : coins) {
        auto coin = std::make_unique<CCoin>();
        // Counts from 1, as the coin isn't in the list yet. The "#1" and "#2" in the expected step
        // texts come from here.
        coin->SetIndex(static_cast<std::uint32_t>(doc.Items().Count() + 1));
        coin->SetCountry(row.country);
        coin->SetCurrency(row.currency);
        coin->SetQuality("Fine");
        coin->SetDonator(row.donator);
        coin->SetNominal(5);
        // Count() is still the number of coins before this one, so the fill characters differ: the
        // first coin gets 'a' and 'b', the second 'c', the third no picture.
        for (int i = 0; i < row.pictures; ++i)
            coin->AppendImage(Picture(static_cast<char>('a' + doc.Items().Count() * 2 + i)));
        doc.Items().Append(std::move(coin));
    }
}

// Turns a position into the item's key at the moment of the call. After a deletion or an undo the
// same position can belong to another item, so a test that follows one item has to keep its key.
std::uint32_t ItemKey(const CColDoc& doc, int position) {
    return doc.Items().At(position)->GetKey();
}

// The title must be in the list: the result of the search is dereferenced without a check.
std::uint32_t EntryKey(const CColDoc& doc, EntryType type, const QString& title) {
    return *doc.Entries(type).FindKeyByName(title);
}

class HistoryTest : public ::testing::Test {
protected:
    // The limit has to be set, as a document without one keeps no steps. Fill writes straight to
    // the lists and options, with no change scope around it, and so leaves the history empty.
    HistoryTest() {
        doc.SetPrompts(&prompts);
        doc.SetEditSheetHost(&sheets);
        doc.SetUndoLimit(100);
        Fill(doc);
    }

    // Saving also marks the current state as the unmodified one, and some tests call this for that
    // effect alone. The path is the same at each call, so a later save replaces the file.
    QByteArray SaveBytes() {
        const QString path = dir.filePath(QStringLiteral("doc.col"));
        EXPECT_TRUE(doc.SaveToFile(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The document holds pointers to the prompts and the sheets. Being declared last it is
    // destroyed first, while both still exist.
    QTemporaryDir dir;
    CRecordingPrompts prompts;
    CFakeSheets sheets;
    CColDoc doc;
};

// One operation that changes the document, and the text its step takes.
struct SOperation {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(CColDoc&, CFakeSheets&)> run;
    const char* text;
};

// A row that opens a sheet sets sheets.fill first; the callback then plays the user and changes
// the entry the sheet was opened for. Rows can't disturb one another, since each runs on a fixture
// of its own.
const SOperation kOperations[] = {
    {"AddItem",
     [](CColDoc& doc, CFakeSheets& sheets) {
         sheets.fill = [](CEntryBase& entry) {
             // The cast holds because Fill made this a coin collection.
             auto& coin = static_cast<CCoin&>(entry);
             // Differs from the next free number, 4, so the "#12" in the step text shows that the
             // text is made from the item as the sheet left it.
             coin.SetIndex(12);
             coin.SetNominal(5);
             coin.SetCurrency("Reichsmark");
             coin.SetCountry("Germany");
             coin.Year().SetYear(1930);
             coin.AppendImage(Picture('n'));
         };
         doc.AddNewItem();
     },
     "Add #12 5 Reichsmark, Germany (1930)"},
    {"AddCountry",
     [](CColDoc& doc, CFakeSheets& sheets) {
         sheets.fill = [](CEntryBase& entry) { entry.SetTitle("Austria"); };
         doc.AddNewEntry(EntryType::Country);
     },
     "Add Country Austria"},
    {"AddCurrency",
     [](CColDoc& doc, CFakeSheets& sheets) {
         sheets.fill = [](CEntryBase& entry) { entry.SetTitle("Euro"); };
         doc.AddNewEntry(EntryType::Currency);
     },
     "Add Currency Euro"},
    {"AddQualityLevel",
     [](CColDoc& doc, CFakeSheets& sheets) {
         sheets.fill = [](CEntryBase& entry) {
             entry.SetTitle("Mint");
             static_cast<CQualityLevel&>(entry).SetPoints(9);
         };
         doc.AddNewEntry(EntryType::QualityLevel);
     },
     "Add Quality Level Mint"},
    {"AddContact",
     [](CColDoc& doc, CFakeSheets& sheets) {
         sheets.fill = [](CEntryBase& entry) { entry.SetTitle("Aaron"); };
         doc.AddNewEntry(EntryType::Contact);
     },
     "Add Contact Aaron"},
    {"EditItemAndItsPictures",
     [](CColDoc& doc, CFakeSheets& sheets) {
         sheets.fill = [](CEntryBase& entry) {
             auto& coin = static_cast<CCoin&>(entry);
             // The step is named after the edited state: "Inti" appears in its text, not the
             // former "Sol".
             coin.SetCurrency("Inti");
             // Picture 'a' goes, 'b' moves to the front and 'z' follows. The number of pictures
             // stays 2, so undo has to bring back content and order, not just a count.
             coin.RemoveImage(0);
             coin.AppendImage(Picture('z'));
         };
         doc.EditItem(ItemKey(doc, 0), {});
     },
     "Edit #1 5 Inti, Peru"},
    {"EditEntry",
     [](CColDoc& doc, CFakeSheets& sheets) {
         sheets.fill = [](CEntryBase& entry) { entry.SetComments("Andes"); };
         doc.EditEntry(EntryType::Country, EntryKey(doc, EntryType::Country, "Peru"), {});
     },
     "Edit Country Peru"},
    {"EditSeveralItems",
     [](CColDoc& doc, CFakeSheets&) {
         // No fill callback is set for this row. A multi-item edit in this fixture sets the
         // storage to "Box 9", as a later test checks.
         doc.EditItems({ItemKey(doc, 0), ItemKey(doc, 2)});
     },
     "Edit 2 Coins"},
    {"DeleteItemWithPictures", [](CColDoc& doc, CFakeSheets&) { doc.DeleteItem(ItemKey(doc, 0)); },
     "Delete #1 5 Sol, Peru"},
    {"DeleteSeveralItems",
     [](CColDoc& doc, CFakeSheets&) {
         // The third coin is named before the first. Undo must put both back at their old
         // positions, or the saved bytes would differ.
         const std::uint32_t keys[] = {ItemKey(doc, 2), ItemKey(doc, 0)};
         doc.DeleteItems(keys);
     },
     "Delete 2 Coins"},
    {"DeleteUsedEntry",
     [](CColDoc& doc, CFakeSheets&) {
         // The second coin still has Chile as its country, so the byte comparison also covers
         // whatever the deletion does to that coin.
         doc.DeleteEntry(EntryType::Country, EntryKey(doc, EntryType::Country, "Chile"));
     },
     "Delete Country Chile"},
    {"DuplicateItem", [](CColDoc& doc, CFakeSheets&) { doc.DuplicateItem(ItemKey(doc, 1)); },
     "Duplicate #2 5 Peso, Chile"},
    {"RemoveUnusedCountries",
     [](CColDoc& doc, CFakeSheets&) { doc.RemoveUnused(EntryType::Country); },
     "Remove Unused Countries"},
    {"RemoveUnusedCurrencies",
     [](CColDoc& doc, CFakeSheets&) { doc.RemoveUnused(EntryType::Currency); },
     "Remove Unused Currencies"},
    {"RemoveUnusedQualityLevels",
     [](CColDoc& doc, CFakeSheets&) { doc.RemoveUnused(EntryType::QualityLevel); },
     "Remove Unused Quality Levels"},
    {"AddBuiltinCountries", [](CColDoc& doc, CFakeSheets&) { doc.AddBuiltinCountries(); },
     "Update Country List"},
    {"AddBuiltinCurrencies", [](CColDoc& doc, CFakeSheets&) { doc.AddBuiltinCurrencies(); },
     "Update Currencies List"},
    {"UpdateCurrenciesFromBuiltin",
     [](CColDoc& doc, CFakeSheets&) { doc.UpdateCurrenciesFromBuiltin(); },
     "Update Currency Information"},
    {"AppendContactsFromDonators",
     [](CColDoc& doc, CFakeSheets&) { doc.AppendContactsFromDonators(); },
     "Add Contacts from Donators"},
    {"AddBuiltinQualityScale", [](CColDoc& doc, CFakeSheets&) { doc.AddBuiltinQualityScale(); },
     "Add Quality Scale"},
    {"OptionsAndFieldNames",
     [](CColDoc& doc, CFakeSheets&) {
         // Gathers the four changes below into one step. The scope ends with the lambda, before
         // the test counts the steps.
         CChangeScope step(doc, QStringLiteral("Change Collection Options"));
         doc.Options().title = "Old coins";
         doc.SetPassword("secret");
         doc.Countries().Names().SetCustomField(0, "Capital");
         doc.Items().Names().SetFieldFlag(2, false);
     },
     "Change Collection Options"},
};

// Takes the filled document from HistoryTest and the table row from GoogleTest. The fixture is
// built anew for each row.
class OperationHistoryTest : public HistoryTest,
                             public ::testing::WithParamInterface<SOperation> {};

// save, do, undo, save gives the bytes saved first; redo gives the bytes of do.
TEST_P(OperationHistoryTest, UndoGivesBackTheSavedBytesAndRedoTheDoneOnes) {
    const SOperation& operation = GetParam();
    // Search hits stay valid through every step.
    doc.SearchResults().items = {ItemKey(doc, 1)};
    // Serves as the baseline for undo and makes the document unmodified, so that IsModified()
    // below can be put down to the operation.
    const QByteArray saved = SaveBytes();
    operation.run(doc, sheets);
    ASSERT_EQ(doc.History().Count(), 1) << "exactly one step";
    EXPECT_EQ(doc.History().UndoText().toStdString(), operation.text);
    EXPECT_TRUE(doc.IsModified());
    // This save moves the unmodified mark to the state after the operation.
    const QByteArray done = SaveBytes();
    // Without this check an operation that changes nothing in the file would pass the comparisons
    // below.
    ASSERT_NE(done, saved);

    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.History().RedoText().toStdString(), operation.text);
    // Saving in the undone state must leave the undone step in place, as the redo that follows
    // needs it.
    EXPECT_EQ(SaveBytes(), saved);
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(SaveBytes(), done);
    EXPECT_FALSE(doc.History().CanRedo());
}

INSTANTIATE_TEST_SUITE_P(Operations, OperationHistoryTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, OperationsThatChangeNothingLeaveNoStep) {
    // Covers a cancelled sheet, a declined prompt, an unknown key and a scope in which nothing
    // changes. None may leave a step or mark the document as modified.
    const std::function<void()> unchanged[] = {
        [this] {
            sheets.confirm = false;
            doc.AddNewItem();
            doc.AddNewEntry(EntryType::Country);
            doc.EditItem(ItemKey(doc, 0), {});
            sheets.confirm = true;
        },
        [this] {
            prompts.answer = false;
            doc.DeleteItem(ItemKey(doc, 0));
            doc.RemoveUnused(EntryType::Country);
            // Must be set back: the second group below calls RemoveUnused again, and a declined
            // prompt would let it pass without removing anything.
            prompts.answer = true;
        },
        [this] {
            sheets.confirm = false;
            doc.EditItems({ItemKey(doc, 0), ItemKey(doc, 1)});
            sheets.confirm = true;
        },
        [this] { doc.DeleteItem(9999); },
        [this] { CChangeScope step(doc, QStringLiteral("Nothing")); },
    };
    for (const auto& run : unchanged) {
        run();
        EXPECT_EQ(doc.History().Count(), 0);
        EXPECT_FALSE(doc.IsModified());
    }
    // A second pass finds nothing left to do.
    const std::function<void()> twice[] = {
        [this] { doc.RemoveUnused(EntryType::Country); },
        [this] { doc.AddBuiltinCountries(); },
        [this] { doc.AppendContactsFromDonators(); },
    };
    for (const auto& run : twice) {
        run();
        // The steps of the three operations pile up in one history, so the count is compared with
        // the one before the second run and not with a fixed number.
        const int steps = doc.History().Count();
        run();
        EXPECT_EQ(doc.History().Count(), steps);
    }
}

TEST_F(HistoryTest, TheModifiedFlagFollowsTheSavedStep) {
    // Makes index 0 the saved state. The deletion leads to index 1, away from it.
    SaveBytes();
    doc.DeleteItem(ItemKey(doc, 0));
    EXPECT_TRUE(doc.IsModified());
    doc.Undo();
    EXPECT_FALSE(doc.IsModified()) << "back at the saved state";
    doc.Redo();
    EXPECT_TRUE(doc.IsModified());
    // Now index 1 is the saved state, which turns the answers round: undoing to index 0 modifies
    // the document and redoing makes it unmodified again.
    SaveBytes();
    EXPECT_FALSE(doc.IsModified());
    doc.Undo();
    EXPECT_TRUE(doc.IsModified()) << "a change after the save, undone";
    doc.Redo();
    EXPECT_FALSE(doc.IsModified());

    // A new step after an undo drops the saved one: no step reaches the file again.
    doc.Undo();
    // The history is at index 1 once more, but by another step than the saved one. A flag that
    // compared bare index numbers would wrongly report an unmodified document here.
    doc.DuplicateItem(ItemKey(doc, 0));
    EXPECT_FALSE(doc.History().CanRedo());
    doc.Undo();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.History().CleanIndex());
}

TEST_F(HistoryTest, OpenAndNewEmptyTheHistory) {
    const QString path = dir.filePath(QStringLiteral("doc.col"));
    SaveBytes();
    doc.DeleteItem(ItemKey(doc, 0));
    doc.NewDocument(CollectibleKind::Stamp);
    EXPECT_EQ(doc.History().Count(), 0);
    EXPECT_FALSE(doc.IsModified());

    for (const SIntSetting* update :
         {&Settings::OpenUpdateCountries, &Settings::OpenUpdateCurrencies,
          &Settings::OpenAppendContactList})
        CAppSettings::Write(*update, 0);
    ASSERT_TRUE(doc.OpenDocument(path));
    EXPECT_EQ(doc.History().Count(), 0);
    EXPECT_FALSE(doc.IsModified());
    for (const char* name :
         {"OpenUpdateCountries", "OpenUpdateCurrencies", "OpenAppendContactList"})
        CAppSettings::RemoveValue("Settings", name);
}

// What the updates after opening changed (Hong Kong's years, Zloty's origin, a contact
// for Bob) is one step named for it, and undoing it gives back the file's state.
TEST_F(HistoryTest, OpeningUpdatesAreOneStepNamedForWhatTheyChanged) {
    const QString path = dir.filePath(QStringLiteral("doc.col"));
    Append<CCountry>(doc.Countries(), "Hong Kong");
    SaveBytes();
    QByteArray file; // as opened without updates: the lists sorted
    const struct {
        bool countries, currencies, contacts;
        const char* step; // empty: nothing changed
    } cases[] = {{false, false, false, ""},
                 {true, false, false, "Update Countries"},
                 {false, false, true, "Update Contacts"},
                 {true, true, false, "Update Countries and Currencies"},
                 {true, true, true, "Update Countries, Currencies and Contacts"}};
    for (const auto& c : cases) {
        CAppSettings::Write(Settings::OpenUpdateCountries, c.countries ? 1 : 0);
        CAppSettings::Write(Settings::OpenUpdateCurrencies, c.currencies ? 1 : 0);
        CAppSettings::Write(Settings::OpenAppendContactList, c.contacts ? 1 : 0);
        ASSERT_TRUE(doc.OpenDocument(path));
        const bool changed = *c.step != 0;
        EXPECT_EQ(doc.IsModified(), changed) << c.step;
        EXPECT_EQ(doc.History().Count(), changed ? 1 : 0) << c.step;
        if (!changed) {
            file = SaveBytes();
            continue;
        }
        EXPECT_EQ(doc.History().UndoText(), QString::fromUtf8(c.step));
        ASSERT_TRUE(doc.Undo());
        EXPECT_FALSE(doc.IsModified()) << c.step;
        EXPECT_EQ(SaveBytes(), file) << c.step;
    }
    // Once saved, opening again changes nothing.
    ASSERT_TRUE(doc.OpenDocument(path));
    SaveBytes();
    ASSERT_TRUE(doc.OpenDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.History().Count(), 0);
    for (const char* name :
         {"OpenUpdateCountries", "OpenUpdateCurrencies", "OpenAppendContactList"})
        CAppSettings::RemoveValue("Settings", name);
}

// A new collection of every kind, saved, opens unmodified with the updates on: its
// countries already hold what the table knows, and the table's second "Forint" keeps
// the first one from taking its origin.
TEST_F(HistoryTest, ANewCollectionOpensUnmodified) {
    const QString path = dir.filePath(QStringLiteral("new.col"));
    for (const CollectibleKind kind :
         {CollectibleKind::Coin, CollectibleKind::Banknote, CollectibleKind::Poster,
          CollectibleKind::Stamp, CollectibleKind::Book}) {
        doc.NewDocument(kind);
        ASSERT_TRUE(doc.SaveToFile(path));
        ASSERT_TRUE(doc.OpenDocument(path));
        EXPECT_FALSE(doc.IsModified()) << static_cast<int>(kind);
        EXPECT_EQ(doc.History().Count(), 0) << doc.History().UndoText().toStdString();
    }
}

TEST_F(HistoryTest, TheLimitDropsTheOldestStepsAndCounts) {
    doc.SetUndoLimit(3);
    SaveBytes();
    // Five duplicates make 8 items and five steps. The limit of 3 drops the two oldest, and
    // undoing the other three leads back to 5 items instead of the first 3.
    for (int i = 0; i < 5; ++i)
        doc.DuplicateItem(ItemKey(doc, 0));
    EXPECT_EQ(doc.History().Count(), 3);
    EXPECT_EQ(doc.History().Dropped(), 2);
    // Undo() returns false once no step is left, which ends the loop.
    while (doc.Undo()) {
    }
    EXPECT_EQ(doc.Items().Count(), 5) << "two duplicates can no longer be undone";
    EXPECT_TRUE(doc.IsModified()) << "the saved state was among the dropped steps";

    // All three steps are undone at this point. Lowering the limit removes two of them and leaves
    // one that can still be redone.
    doc.SetUndoLimit(1);
    EXPECT_EQ(doc.History().Count(), 1) << "the undone steps go first";
    EXPECT_EQ(doc.History().Index(), 0);
    // Without a limit set (the command line), nothing is kept.
    CColDoc plain;
    // This document has no prompts or sheets attached; duplicating an item needs neither.
    Fill(plain);
    plain.DuplicateItem(ItemKey(plain, 0));
    EXPECT_EQ(plain.History().Count(), 0);
    EXPECT_TRUE(plain.IsModified());
}

TEST_F(HistoryTest, EveryItemOfAMultiItemEditGetsItsOwnValueBack) {
    // Three different values, set outside the history. If undo gave all the items one common
    // value, the comparison below would fail.
    for (int i = 0; i < doc.Items().Count(); ++i)
        doc.Items().At(i)->SetStorage(QStringLiteral("Album %1").arg(i));
    const std::vector<std::uint32_t> keys{ItemKey(doc, 0), ItemKey(doc, 1), ItemKey(doc, 2)};
    EXPECT_FALSE(doc.EditItems(keys).IsEmpty());
    EXPECT_EQ(doc.History().UndoText(), "Edit 3 Coins");
    for (int i = 0; i < doc.Items().Count(); ++i)
        EXPECT_EQ(doc.Items().At(i)->GetStorage(), "Box 9");
    doc.Undo();
    for (int i = 0; i < doc.Items().Count(); ++i)
        EXPECT_EQ(doc.Items().At(i)->GetStorage(), QStringLiteral("Album %1").arg(i));
    // The keys are expected in reverse, third item first: undo plays the changes of a step from
    // last to first.
    EXPECT_EQ(doc.LastHistoryEffect().items,
              std::vector<std::uint32_t>(keys.rbegin(), keys.rend()));
}

// The steps kept are the newest: the oldest go, never the one just done, also when a
// smaller limit is set with steps undone.
TEST_F(HistoryTest, TheLimitKeepsTheNewestSteps) {
    for (int i = 0; i < doc.Items().Count(); ++i)
        doc.Items().At(i)->SetTitle(QStringLiteral("Coin %1").arg(QChar(u'A' + i)));
    doc.SetUndoLimit(3);
    QStringList done;
    for (int i = 0; i < 5; ++i) {
        doc.DuplicateItem(ItemKey(doc, i % 3));
        done << doc.History().UndoText();
    }
    const auto kept = [this] {
        QStringList texts;
        for (int step = 0; step < doc.History().Count(); ++step)
            texts << doc.History().Text(step);
        return texts;
    };
    EXPECT_EQ(kept(), done.mid(2));
    EXPECT_EQ(doc.History().UndoText(), done.last());
    while (doc.Undo()) {
    }
    // The copies of the two oldest steps stay: those of A and B.
    ASSERT_EQ(doc.Items().Count(), 5);
    EXPECT_EQ(doc.Items().At(3)->GetTitle(), "Coin A");
    EXPECT_EQ(doc.Items().At(4)->GetTitle(), "Coin B");

    doc.Redo();
    doc.SetUndoLimit(2);
    EXPECT_EQ(kept(), done.mid(2, 2)) << "the undone step goes before the done ones";
    doc.SetUndoLimit(1);
    EXPECT_EQ(kept(), done.mid(2, 1));
    EXPECT_EQ(doc.History().UndoText(), done[2]);
}

// An edit of several fields of several items: the undo gives every field of every item
// its own value back, the redo the edited ones.
TEST_F(HistoryTest, AMultiItemEditOfSeveralFieldsIsUndoneWhole) {
    for (int i = 0; i < doc.Items().Count(); ++i) {
        doc.Items().At(i)->SetStorage(QStringLiteral("Album %1").arg(i));
        doc.Items().At(i)->SetComments(QStringLiteral("Note %1").arg(i));
    }
    doc.Items().At(1)->SetComments(QStringLiteral("Seen"));
    sheets.itemEdits = {{"Storage", QStringLiteral("Box 9")},
                        {"Comments", QStringLiteral("Seen")},
                        {"Country", QStringLiteral("Chile")}};
    const std::vector<std::uint32_t> keys{ItemKey(doc, 0), ItemKey(doc, 1), ItemKey(doc, 2)};
    const CFieldChanges changes = doc.EditItems(keys);
    // Item 1 had the comment and the country already.
    EXPECT_EQ(changes.Changes().size(), 7u);
    doc.Undo();
    const char* countries[] = {"Peru", "Chile", "Peru"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CCollectible& item = *doc.Items().At(i);
        EXPECT_EQ(item.GetStorage(), QStringLiteral("Album %1").arg(i));
        EXPECT_EQ(item.GetComments(),
                  i == 1 ? QStringLiteral("Seen") : QStringLiteral("Note %1").arg(i));
        EXPECT_EQ(item.GetCountry(), countries[i]);
    }
    doc.Redo();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CCollectible& item = *doc.Items().At(i);
        EXPECT_EQ(item.GetStorage(), "Box 9");
        EXPECT_EQ(item.GetComments(), "Seen");
        EXPECT_EQ(item.GetCountry(), "Chile");
    }
}

TEST_F(HistoryTest, DeletedPicturesComeBackAsTheSameBytesHeldOnce) {
    const CCollectible& first = *doc.Items().At(0);
    // Key, hash and data address are read before the deletion, which takes the item out of the
    // list. The restored item is then looked up anew.
    const std::uint32_t key = first.GetKey();
    ASSERT_EQ(first.ImageCount(), 2);
    const QByteArray hash =
        QCryptographicHash::hash(first.ImageAt(1).GetBytes(), QCryptographicHash::Sha256);
    // QByteArray shares its data between copies, so the same address after undo means the bytes
    // weren't duplicated on the way into the history and back.
    const char* data = first.ImageAt(1).GetBytes().constData();
    const std::uint32_t keys[] = {key, ItemKey(doc, 2)};
    doc.DeleteItems(keys);
    ASSERT_EQ(doc.Items().Count(), 1);
    doc.Undo();
    const CCollectible& restored = *doc.Items().At(0);
    EXPECT_EQ(restored.GetKey(), key);
    EXPECT_EQ(QCryptographicHash::hash(restored.ImageAt(1).GetBytes(), QCryptographicHash::Sha256),
              hash);
    EXPECT_EQ(restored.ImageAt(1).GetBytes().constData(), data) << "moved, not copied";
    EXPECT_EQ(doc.LastHistoryEffect().items, (std::vector<std::uint32_t>{keys[0], keys[1]}));

    // An edit keeps the other state; its pictures share the bytes.
    sheets.fill = [](CEntryBase& entry) { entry.SetComments("Cleaned"); };
    doc.EditItem(key, {});
    doc.Undo();
    EXPECT_EQ(doc.Items().At(0)->ImageAt(1).GetBytes().constData(), data);
}

TEST_F(HistoryTest, SearchResultsLoseTheHitsWhoseElementIsGone) {
    // A reference to the document's own hits: the operations below shorten these lists in place.
    SSearchResults& hits = doc.SearchResults();
    hits.items = {ItemKey(doc, 0), ItemKey(doc, 1), ItemKey(doc, 2)};
    hits.countries = {EntryKey(doc, EntryType::Country, "Zanzibar")};
    doc.DeleteItem(ItemKey(doc, 1));
    // After the deletion position 1 is the former third item, so the first and third hits remain.
    EXPECT_EQ(hits.items, (std::vector<std::uint32_t>{ItemKey(doc, 0), ItemKey(doc, 1)}));
    doc.RemoveUnused(EntryType::Country);
    EXPECT_TRUE(hits.countries.empty());
    // The first undo brings back Zanzibar, the second the deleted item. Neither is entered among
    // the hits again.
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(hits.items.size(), 2u) << "what comes back is no hit again";

    doc.DuplicateItem(ItemKey(doc, 0));
    // With three items restored, position 3 is the new duplicate. Undoing the duplication removes
    // it, so undo has to prune hits just as a deletion does.
    hits.items.push_back(ItemKey(doc, 3));
    doc.Undo();
    EXPECT_EQ(hits.items.size(), 2u);
}

TEST_F(HistoryTest, GoingToAStepPlaysEveryStepOnTheWayWithOneRefresh) {
    CRecordingObserver observer;
    const QByteArray start = SaveBytes();
    doc.DuplicateItem(ItemKey(doc, 0));
    doc.RemoveUnused(EntryType::Country);
    doc.DeleteItem(ItemKey(doc, 1));
    // Added after the three operations, so that the hints recorded come from the jumps alone.
    doc.AddObserver(&observer);
    doc.GoToStep(0);
    EXPECT_EQ(SaveBytes(), start);
    // Three steps were undone, yet observers get a single HistoryMoved.
    EXPECT_EQ(std::count(observer.hints.begin(), observer.hints.end(), UpdateHint::HistoryMoved),
              1);
    // Plays the three steps forward: 3 items, 4 after the duplicate, 3 after the deletion. The
    // save at step 0 must have left them in place.
    doc.GoToStep(3);
    EXPECT_EQ(doc.History().Index(), 3);
    EXPECT_EQ(doc.Items().Count(), 3);
    // The observer is local to this test and is destroyed before the fixture's document, which
    // must not keep a pointer to it.
    doc.RemoveObserver(&observer);
}

} // namespace
