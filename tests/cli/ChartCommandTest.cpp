/*
 * Runs the command line tool in-process on a small saved coin collection and checks what the chart
 * command does with it: the size of the picture, the arguments it refuses, and the error for a
 * path it cannot write. The tests save the coins into the fixture's temporary folder, hand the
 * path to the tool and judge the exit code, error text and files. The last one replaces the
 * application factory to see which commands ask for a GUI.
 */
#include "CliFixture.h"

#include "core/Coin.h"

#include <QCoreApplication>
#include <QImage>

#include <utility>

namespace {

class ChartCommand : public CliFixture {
protected:
    std::string SaveCoins() {
        CColDoc doc;
        doc.SetKind(CollectibleKind::Coin);
        // The years span three centuries, and 1950 and 1951 share one, so grouping by year and by
        // century give different results.
        for (const int year : {1899, 1950, 1951, 2001}) {
            auto coin = std::make_unique<CCoin>();
            coin->Year().SetYear(year);
            doc.Items().Append(std::move(coin));
        }
        return Save(doc, "coins.col");
    }
};

TEST_F(ChartCommand, WritesPictureOfRequestedSizeAndFormat) {
    struct SCase {
        const char* view;
        const char* output;
        std::vector<std::string> size;
        QSize expected;
        const char* format;
    };
    const std::string file = SaveCoins();
    // An empty size leaves out --size and so expects the default of 600x300. The name income.PNG
    // shows that an extension in capitals is accepted too.
    for (const SCase& c :
         {SCase{"by-year", "year.png", {}, QSize(600, 300), "png"},
          SCase{"by-century", "century.bmp", {"--size", "320x200"}, QSize(320, 200), "bmp"},
          SCase{"by-income-year", "income.PNG", {"--size", "50x40"}, QSize(50, 40), "png"}}) {
        std::vector<std::string> args = {"chart", file, "--view", c.view, "-o", Path(c.output)};
        args.insert(args.end(), c.size.begin(), c.size.end());
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, kExitOk) << c.view << run.err;
        // A picture that fails to load is null and has size 0x0, so the size check also catches a
        // missing or unreadable file.
        const QImage image(QString::fromStdString(Path(c.output)), c.format);
        EXPECT_EQ(image.size(), c.expected) << c.view;
    }
}

TEST_F(ChartCommand, RejectsBadArgumentsAsUsageErrors) {
    const std::string file = SaveCoins();
    const std::vector<std::vector<std::string>> cases = {
        {"chart", file, "--view", "by-year", "-o", Path("chart.jpg")},
        {"chart", file, "--view", "by-year", "-o", Path("chart")},
        {"chart", file, "--view", "by-country", "-o", Path("chart.png")},
        {"chart", file, "--view", "by-year", "-o", Path("chart.png"), "--size", "600"},
        {"chart", file, "--view", "by-year", "-o", Path("chart.png"), "--size", "0x300"},
        {"chart", file, "--view", "by-year", "-o", Path("chart.png"), "--size", "99999x2"},
        {"chart", file, "-o", Path("chart.png")},
    };
    // The failure message reads args[3], so a case needs at least four arguments.
    for (const auto& args : cases) {
        EXPECT_EQ(RunTool(args).code, kExitUsage) << args[3] << " " << args.back();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("chart.png"))));
    }
}

TEST_F(ChartCommand, UnwritablePictureIsAnError) {
    // The arguments are valid and only the folder is missing, hence kExitError and not kExitUsage.
    const SRun run = RunTool(
        {"chart", SaveCoins(), "--view", "by-year", "-o", Path("missing/folder/chart.png")});
    EXPECT_EQ(run.code, kExitError);
    EXPECT_NE(run.err.find("chart.png"), std::string::npos) << run.err;
}

} // namespace

// Only the commands that paint get a GUI application; the others run without a display.
TEST_F(ChartCommand, OnlyDrawingCommandsAskForAGuiApplication) {
    const std::string file = SaveCoins();
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"chart", file, "--view", "by-year", "-o", Path("chart.png")}, true},
        {{"print", file, "-o", Path("list.pdf")}, true},
        {{"info", file}, false},
        {{"view", file, "--view", "by-year"}, false},
    };
    for (const auto& [args, draws] : cases) {
        std::vector<bool> asked;
        std::ostringstream out;
        std::ostringstream err;
        // The factory records its argument on each call, so comparing with a one-element vector
        // also proves that it is called exactly once.
        const int code = RunCli(args, out, err, [&asked](bool gui) {
            asked.push_back(gui);
            return std::unique_ptr<QCoreApplication>(); // the test's application stays
        });
        EXPECT_EQ(code, kExitOk) << args[0] << err.str();
        EXPECT_EQ(asked, std::vector<bool>{draws}) << args[0];
    }
}
