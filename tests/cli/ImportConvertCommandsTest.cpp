#include "cli/CliFixture.h"

#include "core/Coin.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

// VELLUMARK_TEST_DATA_DIR has to be a string literal, since it is joined with the slash at compile
// time.
std::string Fixture(const char* relative) {
    return std::string(VELLUMARK_TEST_DATA_DIR "/") + relative;
}

class ImportConvertCommandsTest : public CliFixture {
protected:
    // The kind has to be set before saving, because import compares it with that of the file:
    // books are refused by a collection of coins.
    std::string EmptyCollection(const char* name, CollectibleKind kind) {
        CColDoc doc;
        doc.SetKind(kind);
        return Save(doc, name);
    }

    // The pointer returned is never null, even when loading fails, so callers can use it at once;
    // the failed load is recorded as a test failure.
    static std::unique_ptr<CColDoc> Load(const std::string& path) {
        auto doc = std::make_unique<CColDoc>();
        EXPECT_TRUE(doc->LoadFromFile(QString::fromStdString(path)));
        return doc;
    }
};

} // namespace

TEST_F(ImportConvertCommandsTest, ImportsATableWithTheColumnsItIsGiven) {
    const std::string coins = EmptyCollection("coins.col", CollectibleKind::Coin);
    const SRun run = RunTool({"import", coins, Fixture("csv/libreoffice-semicolon-de.csv"), "--map",
                              "Income=Bought on", "--map", "CustomField1=Mintage", "--separator",
                              "semicolon", "--encoding", "UTF-8"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.out, "Imported 3 items\n");
    EXPECT_EQ(run.err, "Note: 1 of 3 values in Year are approximate years: 'circa 1780'; the year "
                       "is read and the text as written goes into the comments\n"
                       "Note: The country '\xC3\x96sterreich' is read as 'Austria'.\n"
                       "Summary: 3 coins were added.\n"
                       "Summary: 1 value went into the comments: 1 kept as written beside the "
                       "value read.\n");

    const auto doc = Load(coins);
    ASSERT_EQ(doc->Items().Count(), 3);
    const auto& france = static_cast<const CCoin&>(*doc->Items().At(0));
    EXPECT_FLOAT_EQ(france.GetNominal(), 0.5f);
    EXPECT_FLOAT_EQ(france.Price().GetPrice(), 1234.5f);
    EXPECT_EQ(france.GetCustomField(0), u"1000000"_s);
    EXPECT_EQ(doc->Items().Names().GetCustomField(0), u"Mintage"_s);
    // The built-in country, not a new one of its German name.
    EXPECT_TRUE(doc->Countries().FindByName(u"Austria"_s));
    EXPECT_FALSE(doc->Countries().FindByName(u"Österreich"_s));

    // Told that the first row holds data, the header row becomes an item too.
    ASSERT_EQ(
        RunTool({"import", coins, Fixture("csv/libreoffice-comma.csv"), "--header", "no"}).code,
        kExitOk);
    EXPECT_EQ(Load(coins)->Items().Count(), 7);
}

TEST_F(ImportConvertCommandsTest, ConvertsTheOtherProgramsFilesIntoNewCollections) {
    struct SCase {
        const char* fixture;
        std::vector<std::string> extra;
        CollectibleKind kind;
        int items;
        int firstPictures;
        // The country of the first item, which its list holds after the conversion.
        const char* country;
    };
    const SCase cases[] = {
        // Other names of the built-in countries become theirs.
        {"tellico/coins.tc", {}, CollectibleKind::Coin, 3, 2, "U.S.A."},
        {"tellico/stamps.tc", {}, CollectibleKind::Stamp, 2, 1, "United Kingdom"},
        {"tellico/books.tc", {}, CollectibleKind::Book, 2, 1, "N/A"},
        {"opennumismat/schema-7.db", {}, CollectibleKind::Coin, 2, 2, "Germany"},
        {"csv/libreoffice-utf16.txt",
         {"--kind", "banknote"},
         CollectibleKind::Banknote,
         3,
         0,
         "France"},
    };
    int n = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string output = Path(("converted" + std::to_string(++n) + ".col").c_str());
        std::vector<std::string> args{"convert", Fixture(c.fixture), "-o", output};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const SRun run = RunTool(args);
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(Text(run.out), u"Converted %1 items into %2\n"_s.arg(c.items).arg(
                                     QString::fromStdString(output)));
        const auto doc = Load(output);
        EXPECT_EQ(doc->Kind(), c.kind);
        ASSERT_EQ(doc->Items().Count(), c.items);
        EXPECT_EQ(doc->Items().At(0)->ImageCount(), c.firstPictures);
        EXPECT_EQ(doc->Items().At(0)->GetCountry(), QString::fromUtf8(c.country));
        EXPECT_EQ(doc->Countries().FindByName(QString::fromUtf8(c.country)) != nullptr,
                  QString::fromUtf8(c.country) != u"N/A"_s);
    }
}

TEST_F(ImportConvertCommandsTest, FailuresEndWithOneLineAndTheirExitStatus) {
    const std::string coins = EmptyCollection("coins.col", CollectibleKind::Coin);
    const std::string csv = Fixture("csv/libreoffice-comma.csv");
    struct SCase {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // The message is compared for kExitError alone, so the case of the unknown separator, a usage
    // error, leaves its text empty.
    const SCase cases[] = {
        {{"import", coins, csv, "--map", "Colour=Grade"},
         kExitError,
         "No field is named Colour.\n"},
        {{"import", coins, csv, "--map", "Grade"},
         kExitError,
         "--map takes FIELD=COLUMN, not Grade\n"},
        {{"import", coins, csv, "--separator", "x"}, kExitUsage, ""},
        {{"import", coins, Fixture("tellico/books.tc")},
         kExitError,
         "The file holds books, but this collection holds coins. Create a collection of books "
         "with New from File to import it.\n"},
        {{"import", coins, Fixture("opennumismat/protected.db")},
         kExitError,
         "The OpenNumismat collection is protected by a password. Remove the password in "
         "OpenNumismat and import again.\n"},
        {{"convert", csv, "-o", Path("new.col")},
         kExitError,
         "The file does not say which kind of collectibles it holds; give --kind\n"},
        {{"convert", Fixture("tellico/coins.tc"), "-o", coins},
         kExitError,
         coins + " already exists\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const SRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code);
        if (c.code == kExitError) {
            EXPECT_EQ(run.err, c.err);
        }
    }
    // Neither the refused imports nor the convert that named this file as its output may have left
    // anything in it.
    EXPECT_TRUE(Load(coins)->Items().IsEmpty());
}

TEST_F(ImportConvertCommandsTest, ChoosesTheSheetTheStatusesAndTheDateOrderAndSaysWhatCameIn) {
    const std::string dates = Path("dates.csv");
    WriteFile(QString::fromStdString(dates), "Country,Year,Date bought\nFrance,1900,03/04/2001\n");
    const std::string xlsx = Fixture("spreadsheets/coins.xlsx");
    const std::string ods = Fixture("spreadsheets/coins.ods");
    const std::string numismat = Fixture("opennumismat/schema-10.db");
    struct SCase {
        std::vector<std::string> args;
        int code;
        int items;
        // A line the command writes on stderr.
        std::string errLine;
        QDate firstBought;
    };
    const SCase cases[] = {
        {{xlsx, "--kind", "coin", "--sheet", "Wishlist"}, kExitOk, 1, "Summary: 1 coin was added."},
        {{ods, "--kind", "coin", "--sheet", "2"}, kExitOk, 1, "Summary: 1 coin was added."},
        {{xlsx, "--kind", "coin", "--sheet", "Coins"}, kExitOk, 3, "Summary: 3 coins were added."},
        {{xlsx, "--kind", "coin", "--sheet", "Wish"},
         kExitUsage,
         0,
         "The spreadsheet has no sheet \"Wish\"; its sheets: \"Coins\", \"Wishlist\""},
        {{ods, "--kind", "coin", "--sheet", "3"},
         kExitUsage,
         0,
         "The spreadsheet has no sheet \"3\"; its sheets: \"Coins\", \"Wishlist\""},
        {{numismat},
         kExitOk,
         2,
         "Summary: 1 row was left out by the choice of what to bring in: 1 wish."},
        {{numismat, "--statuses", "owned,wish"}, kExitOk, 3, "Summary: 3 coins were added."},
        {{numismat, "--statuses", "owned,wishes"},
         kExitUsage,
         0,
         "--statuses: wishes not in "
         "{demo,pass,owned,ordered,sold,sale,wish,missing,bidding,duplicate,replacement}"},
        {{numismat},
         kExitOk,
         2,
         "Summary: 3 values went into the comments: 3 of the columns meant for the comments."},
        {{dates, "--kind", "coin"}, kExitOk, 1, "Summary: 1 coin was added.", {2001, 4, 3}},
        {{dates, "--kind", "coin", "--date-order", "month-first"},
         kExitOk,
         1,
         "Summary: 1 coin was added.",
         {2001, 3, 4}},
        {{dates, "--kind", "coin", "--date-order", "day"},
         kExitUsage,
         0,
         "--date-order: day not in {day-first,month-first}"},
    };
    int n = 0;
    for (const SCase& c : cases) {
        std::vector<std::string> args{"convert", c.args[0], "-o",
                                      Path(("chosen" + std::to_string(++n) + ".col").c_str())};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        std::string trace;
        for (const std::string& arg : c.args)
            trace += arg + ' ';
        SCOPED_TRACE(trace);
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NE(run.err.find(c.errLine + '\n'), std::string::npos) << run.err;
        if (run.code != kExitOk || c.code != kExitOk)
            continue;
        const auto doc = Load(args[3]);
        ASSERT_EQ(doc->Items().Count(), c.items);
        if (c.firstBought.isValid()) {
            EXPECT_EQ(QDateTime::fromSecsSinceEpoch(doc->Items().At(0)->GetIncomeDate()).date(),
                      c.firstBought);
        }
    }

    // import says the same, after its notes, and saves what it was told to bring in.
    const std::string coins = EmptyCollection("coins.col", CollectibleKind::Coin);
    const SRun run = RunTool({"import", coins, numismat, "--statuses", "wish"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.out, "Imported 1 item\n");
    EXPECT_NE(run.err.find("Note: 2 rows are left out by their status.\n"
                           "Note: The country 'United States' is read as 'U.S.A.'.\n"
                           "Summary: 1 coin was added.\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Load(coins)->Items().Count(), 1);
}
