/*
 * Runs the export, import, save-view and render commands through RunTool and checks their exit
 * status, their messages and the files they write. Most tests start from SaveCoins, whose two
 * coins differ in index, year and comments, so that a converted or misplaced field shows up.
 * Imported items are appended to those of the target, which is why the import tests look for them
 * at positions 2 and 3. The two failure tests run tables of command lines against one collection
 * and finally count its items on disk, so a command that fails but still changes its input is
 * caught.
 */
#include "cli/CliFixture.h"

#include "core/Coin.h"

namespace {

class ExportImportCommandsTest : public CliFixture {
protected:
    // A coin document whose first item has index 5 and year 0, the second no year.
    std::string SaveCoins(const char* name) {
        // The first comment holds a line break because each output treats it differently: XML
        // brings it back as it was, the saved view turns it into a blank, and the rendered page
        // into a br element.
        CColDoc doc;
        doc.SetKind(CollectibleKind::Coin);
        auto zero = std::make_unique<CCoin>();
        zero->Year().SetYear(0);
        zero->SetIndex(5);
        zero->SetComments(QStringLiteral("Two\r\nlines"));
        doc.Items().Append(std::move(zero));
        doc.Items().Append(std::make_unique<CCoin>());
        return Save(doc, name);
    }

    // Reads the file afresh, so the count is what was saved and not what some document in memory
    // holds. The load is checked with EXPECT because the ASSERT macros cannot be used in a
    // function that returns a value; a failed load therefore still returns a count.
    static int ItemCount(const std::string& path) {
        CColDoc doc;
        EXPECT_TRUE(doc.LoadFromFile(QString::fromStdString(path)));
        return doc.Items().Count();
    }
};

} // namespace

TEST_F(ExportImportCommandsTest, ExportedXmlImportsIntoAnotherDocument) {
    const std::string xml = Path("coins.xml");
    const SRun exported = RunTool({"export", SaveCoins("coins.col"), xml});
    ASSERT_EQ(exported.code, kExitOk) << exported.err;
    EXPECT_EQ(exported.out, "Exported 2 items\n");

    // The target holds the same two coins as the exported file, so its own items and the imported
    // ones differ by position alone: 0 and 1 are its own, 2 and 3 came from the XML.
    const std::string target = SaveCoins("target.col");
    const std::string copy = Path("copy.col");
    // With -o the result goes to the copy, which ends up with 2 + 2 = 4 items, while the target is
    // read and left as it is.
    const SRun imported = RunTool({"import", target, xml, "-o", copy});
    ASSERT_EQ(imported.code, kExitOk) << imported.err;
    EXPECT_EQ(imported.out, "Imported 2 items\n");

    CColDoc doc;
    ASSERT_TRUE(doc.LoadFromFile(QString::fromStdString(copy)));
    // This has to stop the test when it fails, since the checks below reach for items 2 and 3.
    ASSERT_EQ(doc.Items().Count(), 4);
    // Year 0 became "no year"; the unknown year, exported as its text, too.
    EXPECT_FALSE(doc.Items().At(2)->Year().IsKnown());
    EXPECT_FALSE(doc.Items().At(3)->Year().IsKnown());
    EXPECT_EQ(doc.Items().At(2)->GetComments(), QStringLiteral("Two\r\nlines"));
    // The target itself is unchanged.
    EXPECT_EQ(ItemCount(target), 2);
}

TEST_F(ExportImportCommandsTest, KeepZeroYearLeavesYearZeroAYear) {
    const std::string xml = Path("coins.xml");
    ASSERT_EQ(RunTool({"export", SaveCoins("coins.col"), xml}).code, kExitOk);
    const std::string target = SaveCoins("target.col");

    // Without -o the import saves into the target itself, so that is the file loaded below.
    ASSERT_EQ(RunTool({"import", target, xml, "--keep-zero-year"}).code, kExitOk);

    CColDoc doc;
    ASSERT_TRUE(doc.LoadFromFile(QString::fromStdString(target)));
    ASSERT_EQ(doc.Items().Count(), 4);
    // Item 2 is the imported coin with year 0. Both checks are needed: a year that is known, and
    // whose value is still 0.
    EXPECT_TRUE(doc.Items().At(2)->Year().IsKnown());
    EXPECT_EQ(doc.Items().At(2)->Year().GetYear(), 0);
}

TEST_F(ExportImportCommandsTest, SaveViewWritesTheSortedViewInTheChosenFormat) {
    const std::string coins = SaveCoins("coins.col");
    const std::string csv = Path("view.csv");
    const SRun run =
        RunTool({"save-view", coins, csv, "--view", "collection", "--sort", "Comments"});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.out, "Saved 2 rows\n");

    // Five parts come from four lines: the view's title, the column titles and two rows. The last
    // row ends with a line break too, which leaves an empty fifth part.
    const QStringList lines = QString::fromUtf8(ReadFile(csv)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral(";Collection;"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(";#;Nr.;Nominal;"))) << lines[1].toStdString();
    // The coin without comments, second in the document, comes first; "#" counts rows.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(";1;"))) << lines[2].toStdString();
    // Comments is the last column, so a coin without comments ends its row with the bare
    // separator.
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(";"))) << lines[2].toStdString();
    // The line break within the comments has become one blank; kept as it was, it would split the
    // row in two and change the number of lines checked above.
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(";Two lines"))) << lines[3].toStdString();
    EXPECT_EQ(lines[4], QString());
}

TEST_F(ExportImportCommandsTest, RenderFillsATemplateWithTheFirstItemOfAnIndex) {
    const std::string coins = SaveCoins("coins.col");
    const std::string page = Path("card.html");
    WriteFile(QString::fromStdString(Path("card.template")), "<b>[index]</b> [comments]");

    // Index 5 is the value SaveCoins gives its first coin, not a position in the list.
    const SRun run = RunTool({"render", coins, Path("card.template"), "--index", "5", "-o", page});
    ASSERT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(ReadFile(page), "<b>5</b> Two<br>lines");
}

TEST_F(ExportImportCommandsTest, FailuresEndWithOneLineAndTheirExitStatus) {
    const std::string coins = SaveCoins("coins.col");
    // This collection stays empty and serves two cases: it has nothing to export, and as a stamp
    // collection it finds nothing to import in the XML of coins.
    CColDoc stamps;
    stamps.SetKind(CollectibleKind::Stamp);
    const std::string stampFile = Save(stamps, "stamps.col");
    const std::string xml = Path("coins.xml");
    ASSERT_EQ(RunTool({"export", coins, xml}).code, kExitOk);

    struct SCase {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // An empty message means that the text is not compared, just the exit status. The case with
    // index 7 passes the exported XML as its template: that file can be read, so the run gets past
    // the template and fails on the index.
    const SCase cases[] = {
        {{"export", coins, Path("coins.html")}, kExitUsage, ""},
        {{"export", stampFile, Path("stamps.xml")},
         kExitError,
         "The collection holds no items to export\n"},
        {{"export", coins, Path("missing/coins.csv")},
         kExitError,
         "Unable to create specified file: " + Path("missing/coins.csv") + "\n"},
        {{"import", stampFile, xml},
         kExitError,
         "There's no collection data to import in specified file! " + xml + "\n"},
        {{"save-view", coins, Path("view.sql"), "--view", "collection"}, kExitUsage, ""},
        {{"save-view", coins, Path("view.csv"), "--view", "collection", "--sort", "Colour"},
         kExitUsage,
         "unknown column: Colour\n"},
        {{"render", coins, Path("missing.html"), "--index", "0", "-o", Path("page.html")},
         kExitError,
         "Unable to read the template " + Path("missing.html") + "\n"},
        {{"render", coins, xml, "--index", "7", "-o", Path("page.html")},
         kExitError,
         "No item has the index 7\n"},
        {{"import", coins, Path("missing.xml")},
         kExitError,
         "Unable to open specified file. Given file may be corrupted ...\n"},
    };
    for (const SCase& c : cases) {
        // The command and its last argument name the failing case, as several cases share a
        // command.
        SCOPED_TRACE(c.args[0] + " " + c.args.back());
        const SRun run = RunTool(c.args);
        EXPECT_EQ(run.code, c.code);
        if (!c.err.empty()) {
            EXPECT_EQ(run.err, c.err);
        }
    }
    // Several cases had this collection as input and one tried to import into it; its two coins
    // must still be there.
    EXPECT_EQ(ItemCount(coins), 2);
}

// A document saved into a folder that does not exist is reported as what it is,
// not as a file that may be corrupted.
TEST_F(ExportImportCommandsTest, SavingWhereNoFileCanBeCreatedSaysWhy) {
    const std::string coins = SaveCoins("coins.col");
    const std::string xml = Path("coins.xml");
    // The import below needs a readable XML file, or it would fail on its input before it came to
    // saving.
    ASSERT_EQ(RunTool({"export", coins, xml}).code, kExitOk);
    const std::string folder = Path("missing");
    const std::string target = folder + "/out.col";
    const std::string expected =
        "Unable to create the file: " + target + " The folder " + folder + " does not exist.\n";
    // Four commands that save a document in different ways must give the same message, so one
    // expected text serves them all. The folder is never created, and no command may create it on
    // its own.
    const std::vector<std::string> commands[] = {
        {"rewrite", coins, "-o", target},
        {"new", target, "--kind", "coin"},
        {"generate", target, "--kind", "coin", "--items", "3"},
        {"import", coins, xml, "-o", target},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0]);
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitError);
        EXPECT_EQ(run.err, expected);
    }
    // A file in the way of the folder, and a folder in the way of the file.
    WriteFile(QString::fromStdString(Path("plain")), "x");
    // Here the parent of the output path exists but is an ordinary file, which calls for another
    // reason than a missing folder.
    EXPECT_EQ(RunTool({"rewrite", coins, "-o", Path("plain") + "/out.col"}).err,
              "Unable to create the file: " + Path("plain") + "/out.col " + Path("plain") +
                  " is not a folder.\n");
    const std::string dir = m_dir.path().toStdString();
    // The path appears twice in the message, first as the file to create and then as the folder
    // found in its place.
    EXPECT_EQ(RunTool({"rewrite", coins, "-o", dir}).err,
              "Unable to create the file: " + dir + " " + dir + " is a folder.\n");
    EXPECT_EQ(ItemCount(coins), 2);
}
