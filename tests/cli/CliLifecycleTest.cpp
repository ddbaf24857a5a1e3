#include "CliFixture.h"

#include "cli/CliPrompts.h"
#include "cli/CountryProfiles.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"

#include <functional>
#include <set>

namespace {

// A failed load is reported with its message but does not stop the caller, which goes on with the
// document as it stands. No password is involved: the open-updates test loads a file this way
// right after passwd --set.
std::unique_ptr<CColDoc> Load(const std::string& path) {
    auto doc = std::make_unique<CColDoc>();
    const COutcome loaded = doc->LoadFromFile(QString::fromStdString(path));
    EXPECT_TRUE(loaded) << loaded.Message().toStdString();
    return doc;
}

// The titles come in list order, so comparing them checks the order as well. Expected titles are
// written sorted because loading sorts the lists.
QStringList Titles(const CEntryList& entries) {
    QStringList titles;
    for (int i = 0; i < entries.Count(); ++i)
        titles << entries.At(i)->GetTitle();
    return titles;
}

// T needs a default constructor and SetTitle. The list takes over ownership of the entry, which
// has nothing but its title set.
template <class T> void AddEntry(CEntryList& list, const QString& title) {
    auto entry = std::make_unique<T>();
    entry->SetTitle(title);
    list.Append(std::move(entry));
}

void AddCountries(CColDoc& doc, const QStringList& titles) {
    for (const QString& title : titles)
        AddEntry<CCountry>(doc.Countries(), title);
}

// Country, currency and quality are set on the coin as plain names. The document's own lists stay
// as they are, so a test that needs matching entries must add them itself.
void AddCoin(CColDoc& doc, const QString& country, const QString& currency,
             const QString& quality) {
    auto coin = std::make_unique<CCoin>();
    coin->SetCountry(country);
    coin->SetCurrency(currency);
    coin->SetQuality(quality);
    doc.Items().Append(std::move(coin));
}

// The key is also the value that --kind takes, so one case can drive both the command line and the
// checks on the loaded document.
std::string KindKeyOf(CollectibleKind kind) {
    return KindKey(static_cast<int>(kind)).toStdString();
}

using CliLifecycleTest = CliFixture;

// --- new

TEST_F(CliLifecycleTest, NewSeedsTheListsOfTheKindSorted) {
    struct SCase {
        CollectibleKind kind;
        int qualityLevels;
        int currencies;
    };
    // Only the quality scale and the currencies depend on the kind: posters and books get no
    // currencies, while the 265 countries are expected for all five.
    const SCase cases[] = {{CollectibleKind::Coin, 12, 86},
                           {CollectibleKind::Banknote, 10, 86},
                           {CollectibleKind::Poster, 8, 0},
                           {CollectibleKind::Stamp, 8, 86},
                           {CollectibleKind::Book, 8, 0}};
    for (const SCase& c : cases) {
        const std::string kind = KindKeyOf(c.kind);
        SCOPED_TRACE(kind);
        // The name is the same for all kinds, so from the second case on the command replaces an
        // existing file.
        const std::string path = Path("new.col");
        const SRun run =
            RunTool({"new", path, "--kind", kind, "--title", "Grandpa's", "--owner", "Ann"});
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(run.out, "");

        const auto doc = Load(path);
        EXPECT_EQ(doc->Kind(), c.kind);
        // The apostrophe has to survive the command line, saving and loading unchanged.
        EXPECT_EQ(doc->Options().title, "Grandpa's");
        EXPECT_EQ(doc->Options().owner, "Ann");
        EXPECT_EQ(doc->Items().Count(), 0);
        EXPECT_EQ(doc->QualityLevels().Count(), c.qualityLevels);
        EXPECT_EQ(doc->Countries().Count(), 265);
        EXPECT_EQ(doc->Currencies().Count(), c.currencies);
        // Loading sorts the lists: a file stored sorted comes back byte for byte.
        const std::string copy = Path("copy.col");
        EXPECT_EQ(RunTool({"rewrite", path, "-o", copy}).code, kExitOk);
        EXPECT_EQ(ReadFile(copy), ReadFile(path));
    }
}

TEST_F(CliLifecycleTest, NewHonoursTheNewDocumentSettings) {
    struct SCase {
        QByteArray settings;
        int qualityLevels;
        int countries;
        int currencies;
    };
    // Switching one list off must leave the others alone: the first case loses its 265 countries
    // but keeps 12 quality levels and 86 currencies. A setting that the file doesn't name counts
    // as on.
    const SCase cases[] = {{"NewLoadCountries=0\n", 12, 0, 86},
                           {"NewLoadQuality=0\nNewLoadCurrencies=0\n", 0, 265, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.settings.toStdString());
        const std::string settings = Path("new.ini");
        // The keys belong to the [Settings] group. This file is separate from the fixture's
        // settings.ini and reaches the tool through --settings.
        WriteFile(QString::fromStdString(settings), "[Settings]\n" + c.settings);
        const std::string path = Path("new.col");
        ASSERT_EQ(RunTool({"--settings", settings, "new", path, "--kind", "coin"}).code, kExitOk);

        const auto doc = Load(path);
        // Without --title the document gets this default title.
        EXPECT_EQ(doc->Options().title, "My Collection");
        EXPECT_EQ(doc->QualityLevels().Count(), c.qualityLevels);
        EXPECT_EQ(doc->Countries().Count(), c.countries);
        EXPECT_EQ(doc->Currencies().Count(), c.currencies);
    }
}

// --- generate

TEST_F(CliLifecycleTest, GenerateGivesTheSameBytesForTheSameSeed) {
    // Returns the whole file, so the comparisons below cover the 20 items as well as their 100
    // pictures.
    const auto generate = [&](const char* name, const char* seed) {
        const std::string path = Path(name);
        const SRun run = RunTool({"generate", path, "--kind", "coin", "--items", "20",
                                  "--images-per-item", "5", "--seed", seed});
        EXPECT_EQ(run.code, kExitOk) << run.err;
        return ReadFile(path);
    };
    const QByteArray first = generate("first.col", "7");
    // Only the file name differs from the first run, so the name must not find its way into the
    // bytes.
    EXPECT_EQ(generate("again.col", "7"), first);
    // Another seed has to matter, or the equality above would also hold for a generator that
    // ignores it.
    EXPECT_NE(generate("other.col", "8"), first);
}

TEST_F(CliLifecycleTest, GeneratedPicturesDecodeInEveryFormat) {
    const std::string path = Path("pictures.col");
    // 50 items with 2 pictures make 100, enough for all five formats to turn up, and the fixed
    // seed keeps the outcome repeatable.
    const SRun run = RunTool({"generate", path, "--kind", "banknote", "--items", "50",
                              "--images-per-item", "2", "--seed", "3"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.out, "Generated 50 items\n");
    EXPECT_EQ(RunTool({"verify", path}).out, "OK\n");

    const auto doc = Load(path);
    // Stops here on a wrong count, since the loop below makes claims about the items one by one.
    ASSERT_EQ(doc->Items().Count(), 50);
    EXPECT_EQ(doc->TotalImageCount(), 100);
    std::set<ImageType> types;
    for (int i = 0; i < doc->Items().Count(); ++i) {
        const CCollectible& item = *doc->Items().At(i);
        // Must be an assertion that ends the test, because the next lines access pictures 0 and 1
        // directly.
        ASSERT_EQ(item.ImageCount(), 2);
        EXPECT_EQ(item.ImageAt(0).GetTitle(), "Obverse");
        EXPECT_EQ(item.ImageAt(1).GetTitle(), "Reverse");
        for (const CItemImage& image : item.Images()) {
            types.insert(image.GetType());
            // Validate gives the size of the picture or nothing, so the result has to be tested
            // before it is dereferenced.
            const auto size = image.Validate();
            ASSERT_TRUE(size);
            // The sizes vary by up to 8 pixels around 400x220, which gives 392 to 408 for the
            // width and 212 to 228 for the height.
            EXPECT_TRUE(size->width >= 392 && size->width <= 408) << size->width;
            EXPECT_TRUE(size->height >= 212 && size->height <= 228) << size->height;
        }
    }
    // The set drops duplicates, so equality means that all five formats occurred and no other did.
    EXPECT_EQ(types, std::set<ImageType>({ImageType::Png, ImageType::Jpg, ImageType::Gif,
                                          ImageType::Bmp, ImageType::Tif}));
}

TEST_F(CliLifecycleTest, GeneratedPhotographsHaveTheSizeAsked) {
    const std::string path = Path("photos.col");
    const SRun run = RunTool({"generate", path, "--kind", "coin", "--items", "40",
                              "--images-per-item", "2", "--picture-size", "640x480"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    const auto doc = Load(path);
    ASSERT_EQ(doc->TotalImageCount(), 80);
    std::set<QByteArray> distinct;
    for (int i = 0; i < doc->Items().Count(); ++i)
        for (const CItemImage& image : doc->Items().At(i)->Images()) {
            EXPECT_EQ(image.GetType(), ImageType::Jpg);
            const auto size = image.Validate();
            ASSERT_TRUE(size);
            EXPECT_EQ(size->width, 640);
            EXPECT_EQ(size->height, 480);
            // The grain of a photograph: far larger than the small pictures.
            EXPECT_GT(image.ByteSize(), 60000);
            distinct.insert(image.GetBytes());
        }
    EXPECT_EQ(distinct.size(), 32u) << "a few dozen photographs, repeated";

    for (const char* wrong : {"640", "640x", "10x10", "9000x100", "axb"})
        EXPECT_NE(RunTool({"generate", Path("bad.col"), "--kind", "coin", "--items", "1",
                           "--picture-size", wrong})
                      .code,
                  kExitOk)
            << wrong;
}

TEST_F(CliLifecycleTest, GeneratedItemsUseTheListsAndFillTheirKindsFields) {
    struct SCase {
        CollectibleKind kind;
        int qualityLevels;
        int currencies;
        // Holds for an item whose own fields were filled (some are left empty by chance).
        std::function<bool(const CCollectible&)> filled;
    };
    // The built-in currencies and those the generator's countries add.
    const int currencies = 86 + static_cast<int>(CurrenciesBeyondBuiltin().size());
    // The casts in these functions are unchecked and rely on the document holding items of the
    // case's own kind. A new kind needs a function that casts to its class.
    const SCase cases[] = {
        {CollectibleKind::Coin, 12, currencies,
         [](const CCollectible& item) {
             const auto& coin = static_cast<const CCoin&>(item);
             return coin.GetNominal() > 0 && coin.GetDiameter() > 0 &&
                    !coin.GetMaterial().isEmpty();
         }},
        {CollectibleKind::Banknote, 10, currencies,
         [](const CCollectible& item) {
             const auto& note = static_cast<const CBanknote&>(item);
             return note.GetNominal() > 0 && note.GetWidth() > note.GetHeight() &&
                    note.GetHeight() > 0;
         }},
        {CollectibleKind::Poster, 8, 0,
         [](const CCollectible& item) {
             const auto& poster = static_cast<const CPoster&>(item);
             return !poster.GetTitle().isEmpty() && !poster.GetAuthor().isEmpty() &&
                    !poster.GetLanguage().isEmpty();
         }},
        {CollectibleKind::Stamp, 8, currencies,
         [](const CCollectible& item) {
             const auto& stamp = static_cast<const CStamp&>(item);
             // A stamp's title is built on its topic, so the two have to agree and not merely be
             // filled.
             return !stamp.GetTopic().isEmpty() && stamp.GetTitle().startsWith(stamp.GetTopic());
         }},
        {CollectibleKind::Book, 8, 0,
         [](const CCollectible& item) {
             const auto& book = static_cast<const CBook&>(item);
             // The ISBN may be empty, but one that is given must have a valid check digit. With
             // weights 1 and 3 in turn, 978-0-00-000000-2 adds up to 9 + 21 + 8 + 2 = 40, a
             // multiple of 10, and passes.
             return !book.GetAuthor().isEmpty() && !book.GetPublisher().isEmpty() &&
                    (book.GetIsbn().isEmpty() || IsbnChecks(book.GetIsbn()));
         }},
    };
    // No --seed is passed below, so the checks on chance ask for a majority and not for exact
    // counts.
    constexpr int kItems = 200;
    for (const SCase& c : cases) {
        const std::string kind = KindKeyOf(c.kind);
        SCOPED_TRACE(kind);
        const std::string path = Path("generated.col");
        ASSERT_EQ(
            RunTool({"generate", path, "--kind", kind, "--items", std::to_string(kItems)}).code,
            kExitOk);
        const auto doc = Load(path);
        EXPECT_EQ(doc->Kind(), c.kind);
        EXPECT_EQ(doc->QualityLevels().Count(), c.qualityLevels);
        EXPECT_EQ(doc->Countries().Count(), 265);
        EXPECT_EQ(doc->Currencies().Count(), c.currencies);
        ASSERT_EQ(doc->Items().Count(), kItems);
        int filled = 0;
        int withYear = 0;
        for (int i = 0; i < kItems; ++i) {
            const CCollectible& item = *doc->Items().At(i);
            // Indexes count from 1 in list order: the item at position 0 has index 1, the last one
            // 200.
            EXPECT_EQ(item.GetIndex(), static_cast<std::uint32_t>(i + 1));
            // Items refer to countries, quality levels and currencies by name, so a name without
            // an entry in the document's list would lead nowhere.
            EXPECT_TRUE(doc->FindCountry(item.GetCountry())) << item.GetCountry().toStdString();
            EXPECT_TRUE(doc->FindQualityLevel(item.GetQuality()))
                << item.GetQuality().toStdString();
            // Posters and books have no currency list to look in.
            if (c.currencies > 0) {
                EXPECT_TRUE(doc->FindCurrency(item.GetCurrency()))
                    << item.GetCurrency().toStdString();
            }
            // An item can't have been acquired after its record was created; the same moment is
            // allowed.
            EXPECT_LE(item.GetIncomeDate(), item.GetCreated());
            filled += c.filled(item) ? 1 : 0;
            withYear += item.Year().IsKnown() ? 1 : 0;
        }
        // More than 100 of the 200 items must be filled. For the year there is an upper limit too:
        // at least one item has to be without it, so that generated files also cover unknown
        // years.
        EXPECT_GT(filled, kItems / 2);
        EXPECT_GT(withYear, kItems / 2);
        EXPECT_LT(withYear, kItems);
    }
}

// --- add-builtin, remove-unused

TEST_F(CliLifecycleTest, AddBuiltinAddsWhatIsMissing) {
    struct SCase {
        CollectibleKind kind;
        std::vector<std::string> flags;
        std::string line;
        int countries;
        int currencies;
    };
    // Counts follow from the one country and one currency already present: 1 + 264 = 265 and 1 +
    // 84 = 85. That is one currency less than the 86 of a new document, because a merge takes the
    // repeated "Forint" only once. Without flags both lists are merged, as far as the kind has
    // them.
    const SCase cases[] = {
        {CollectibleKind::Coin,
         {},
         "Added 264 countries, added 84 currencies, filled 1 currency name origin\n",
         265,
         85},
        {CollectibleKind::Coin, {"--countries"}, "Added 264 countries\n", 265, 1},
        {CollectibleKind::Coin,
         {"--currencies"},
         "Added 84 currencies, filled 1 currency name origin\n",
         1,
         85},
        {CollectibleKind::Coin,
         {"--countries", "--currencies"},
         "Added 264 countries, added 84 currencies, filled 1 currency name origin\n",
         265,
         85},
        {CollectibleKind::Book, {"--currencies"}, "Nothing changed\n", 1, 0},
        {CollectibleKind::Book, {}, "Added 264 countries\n", 265, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(KindKeyOf(c.kind) + " " + ::testing::PrintToString(c.flags));
        CColDoc doc;
        doc.SetKind(c.kind);
        AddCountries(doc, {QStringLiteral("Germany")});
        // A book has no currencies, so its list starts empty and must still be empty after the
        // merge.
        if (KindHasCurrencies(c.kind))
            AddEntry<CCurrency>(doc.Currencies(), QStringLiteral("Euro")); // without its origin
        const std::string path = Save(doc, "builtin.col");
        std::vector<std::string> args = {"add-builtin", path};
        args.insert(args.end(), c.flags.begin(), c.flags.end());

        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(run.out, c.line);
        // The printed line could be right while the file is not, so the counts are taken from the
        // saved document.
        const auto loaded = Load(path);
        EXPECT_EQ(loaded->Countries().Count(), c.countries);
        EXPECT_EQ(loaded->Currencies().Count(), c.currencies);
    }
}

TEST_F(CliLifecycleTest, AddBuiltinLeavesACompleteDocumentAlone) {
    const std::string path = Path("complete.col");
    ASSERT_EQ(RunTool({"new", path, "--kind", "coin"}).code, kExitOk);
    const QByteArray original = ReadFile(path);
    SRun run = RunTool({"add-builtin", path, "--countries"});
    EXPECT_EQ(run.code, kExitOk);
    EXPECT_EQ(run.out, "Nothing changed\n");
    EXPECT_EQ(ReadFile(path), original);

    // The table names "Forint" twice, the first time without origin: a new document
    // holds both, so the second row's origin is there already and the first Forint
    // does not take it.
    EXPECT_EQ(RunTool({"add-builtin", path}).out, "Nothing changed\n");
    EXPECT_EQ(ReadFile(path), original);
}

TEST_F(CliLifecycleTest, RemoveUnusedKeepsWhatItemsName) {
    CColDoc doc;
    AddCountries(doc,
                 {QStringLiteral("France"), QStringLiteral("Germany"), QStringLiteral("Spain")});
    for (const char* title : {"Dollar", "Euro", "Yen"})
        AddEntry<CCurrency>(doc.Currencies(), QString::fromLatin1(title));
    for (const char* title : {"UNC", "VF", "XF", "Poor"})
        AddEntry<CQualityLevel>(doc.QualityLevels(), QString::fromLatin1(title));
    // Both coins name Germany but differ in currency and quality, so one country, two currencies
    // and two quality levels are in use.
    AddCoin(doc, QStringLiteral("Germany"), QStringLiteral("Euro"), QStringLiteral("UNC"));
    AddCoin(doc, QStringLiteral("Germany"), QStringLiteral("Dollar"), QStringLiteral("VF"));
    const std::string path = Save(doc, "unused.col");

    struct SCase {
        const char* flag;
        EntryType type;
        const char* line;
        QStringList kept;
    };
    // The cases run one after the other on the same file. This works because a flag touches only
    // its own list, so the counts still follow from the setup: 3 - 1 = 2 countries, 3 - 2 = 1
    // currency and 4 - 2 = 2 quality levels removed.
    const SCase cases[] = {
        {"--countries", EntryType::Country, "Removed 2 countries\n", {"Germany"}},
        {"--currencies", EntryType::Currency, "Removed 1 currency\n", {"Dollar", "Euro"}},
        {"--quality", EntryType::QualityLevel, "Removed 2 quality levels\n", {"UNC", "VF"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.flag);
        const SRun run = RunTool({"remove-unused", path, c.flag});
        EXPECT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(run.out, c.line);
        EXPECT_EQ(Titles(Load(path)->Entries(c.type)), c.kept);

        // A second run finds nothing left to remove and must leave the bytes as they are.
        const QByteArray cleaned = ReadFile(path);
        EXPECT_EQ(RunTool({"remove-unused", path, c.flag}).out, "Nothing changed\n");
        EXPECT_EQ(ReadFile(path), cleaned);
    }
}

// --- passwd

TEST_F(CliLifecycleTest, PasswdSetsAndRemovesTheOpenPassword) {
    const std::string path = Path("secret.col");
    ASSERT_EQ(RunTool({"new", path, "--kind", "stamp"}).code, kExitOk);

    SRun run = RunTool({"passwd", path, "--set", "s3cret"});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.out, "Password set\n");
    // What the file stores is an Argon2id hash string and not the password itself.
    EXPECT_TRUE(CColDoc::Peek(QString::fromStdString(path))->password.startsWith(u"$argon2id$"));
    // info needs no password even for a protected document, whereas dump refuses to run without
    // it.
    EXPECT_NE(RunTool({"info", path}).out.find("Protected: yes\n"), std::string::npos);
    EXPECT_EQ(RunTool({"dump", path}).err, "password required\n");
    EXPECT_EQ(RunTool({"--password", "s3cret", "dump", path}).code, kExitOk);

    // Removing the protection takes the current password: a missing and a wrong one are refused
    // with different messages before the right one succeeds.
    EXPECT_EQ(RunTool({"passwd", path, "--remove"}).err, "password required\n");
    EXPECT_EQ(RunTool({"--password", "wrong", "passwd", path, "--remove"}).err,
              "Wrong Password!\n");
    run = RunTool({"--password", "s3cret", "passwd", path, "--remove"});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.out, "Password removed\n");
    EXPECT_NE(RunTool({"info", path}).out.find("Protected: no\n"), std::string::npos);
    // The same dump that asked for a password above now runs without one.
    EXPECT_EQ(RunTool({"dump", path}).code, kExitOk);
}

// --- --open-updates

TEST_F(CliLifecycleTest, OpenUpdatesRunOnlyWhenAskedAndAreSaved) {
    // Commands that save always, and one that saves only what changed.
    const std::vector<std::vector<std::string>> commands = {
        {"rewrite"}, {"passwd", "--set", "pw"}, {"remove-unused", "--quality"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        // A new document for each command, because the second run saves the updates into the file.
        // It has no quality levels, so remove-unused finds none to remove in the first run.
        CColDoc doc;
        AddCountries(doc, {QStringLiteral("Hong Kong")});
        AddCoin(doc, QStringLiteral("Hong Kong"), QStringLiteral("Dollar"), QStringLiteral("N/A"));
        // Bob is named only by the item, and the contact list is empty until the updates run.
        doc.Items().At(0)->SetDonator(QStringLiteral("Bob"));
        const std::string path = Save(doc, "updates.col");
        // Global options go before the command and the command's own after the path, for example
        // --password pw --open-updates passwd, the path, --set pw.
        const auto run = [&](std::vector<std::string> args) {
            args.push_back(command.front());
            args.push_back(path);
            args.insert(args.end(), command.begin() + 1, command.end());
            EXPECT_EQ(RunTool(args).code, kExitOk);
            const auto loaded = Load(path);
            // The pair holds copies, since the loaded document is destroyed when the lambda
            // returns.
            return std::pair(*static_cast<const CCountry*>(loaded->Countries().At(0)),
                             Titles(loaded->Contacts()));
        };

        // The run without updates must come first, as the other one changes the file for good.
        // Both pass the password because passwd --set protects the file in its first run and the
        // second has to open it.
        const auto [plain, plainContacts] = run({"--password", "pw"});
        EXPECT_EQ(plain.GetExistsFrom(), CCountry::kYearNotGiven);
        EXPECT_TRUE(plainContacts.isEmpty());

        // The updates give Hong Kong its years 1897 to 1997 and mark it as no longer existing, and
        // they turn the donator Bob into a contact.
        const auto [updated, contacts] = run({"--password", "pw", "--open-updates"});
        EXPECT_FALSE(updated.GetExists());
        EXPECT_EQ(updated.GetExistsFrom(), 1897);
        EXPECT_EQ(updated.GetExistsTo(), 1997);
        EXPECT_EQ(contacts, QStringList({"Bob"}));
    }
}

// --- usage

TEST_F(CliLifecycleTest, WrongOptionsAreUsageErrors) {
    const std::string path = Path("usage.col");
    ASSERT_EQ(RunTool({"new", path, "--kind", "coin"}).code, kExitOk);
    const QByteArray original = ReadFile(path);
    const std::string fresh = Path("fresh.col");
    // remove-unused takes exactly one list, and passwd either --remove or --set with a password
    // that isn't empty. new needs a known kind, and generate needs an item count that isn't
    // negative and a numeric picture count.
    const std::vector<std::vector<std::string>> cases = {
        {"remove-unused", path},
        {"remove-unused", path, "--countries", "--quality"},
        {"passwd", path},
        {"passwd", path, "--set", "x", "--remove"},
        {"passwd", path, "--set", ""},
        {"new", fresh},
        {"new", fresh, "--kind", "disc"},
        {"generate", fresh, "--kind", "coin"},
        {"generate", fresh, "--kind", "coin", "--items", "-1"},
        {"generate", fresh, "--kind", "coin", "--items", "1", "--images-per-item", "x"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitUsage);
        // The complaint belongs on the error stream; the normal output stays empty so that scripts
        // don't mistake it for a result.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
    // Wrong options have to be refused before a file is touched: the existing document keeps its
    // bytes and the fresh one is never created.
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fresh)));
}

// --- the password question of CColDoc::OpenDocument

TEST(CliPromptsTest, AnswerThePasswordQuestionOnlyOnce) {
    std::ostringstream out;
    std::ostringstream err;
    CCliPrompts withPassword(out, err, QStringLiteral("pw"));
    QString answer;
    EXPECT_TRUE(withPassword.AskPassword({}, {}, answer));
    EXPECT_EQ(answer, "pw");
    // The second question is refused although a password was given. Answering again with the same
    // text would let a wrong password be asked for without end.
    EXPECT_FALSE(withPassword.AskPassword({}, {}, answer));
    // std::nullopt means that no password was given, so even the first question is refused.
    CCliPrompts withoutPassword(out, err, std::nullopt);
    EXPECT_FALSE(withoutPassword.AskPassword({}, {}, answer));
}

TEST_F(CliLifecycleTest, OpenDocumentGivesUpAfterOneWrongPassword) {
    CColDoc protectedDoc;
    // Has to be set before saving, so that the file is written as protected.
    protectedDoc.SetPassword(QStringLiteral("s3cret"));
    const QString path = QString::fromStdString(Save(protectedDoc, "protected.col"));
    struct SCase {
        std::optional<QString> password;
        bool opened;
        std::string err;
    };
    // Without a password the question is declined and nothing is printed. A wrong one is tried
    // once and reported, and the next question is refused, so the message appears a single time.
    const SCase cases[] = {{std::nullopt, false, ""},
                           {QStringLiteral("wrong"), false, "Wrong Password!\n"},
                           {QStringLiteral("s3cret"), true, ""}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.password.value_or(QStringLiteral("(none)")).toStdString());
        std::ostringstream out;
        std::ostringstream err;
        CCliPrompts prompts(out, err, c.password);
        CColDoc doc;
        // The document gets a pointer to the prompts, which are declared before it and therefore
        // outlive it.
        doc.SetPrompts(&prompts);
        EXPECT_EQ(doc.OpenDocument(path), c.opened);
        EXPECT_EQ(err.str(), c.err);
        // A document that failed to open must not take on the protection of the file; only the
        // right password leaves it protected.
        EXPECT_EQ(doc.IsProtected(), c.opened);
    }
}

} // namespace
