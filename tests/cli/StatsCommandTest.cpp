#include "CliFixture.h"

#include "core/Coin.h"

#include <gtest/gtest.h>

namespace {

class StatsCommandTest : public CliFixture {
protected:
    // Two coins of the year 2000; only the first one is bought.
    std::string SaveCoins(const QString& password = {}) {
        CColDoc doc;
        doc.SetKind(CollectibleKind::Coin);
        for (const char* title : {"Peso", "Real"}) {
            auto coin = std::make_unique<CCoin>();
            coin->SetTitle(title);
            coin->Year().SetYear(2000);
            doc.Items().Append(std::move(coin));
        }
        doc.Items().At(0)->Price().SetPrice(4);
        // Taken after title, year and price are set, so that it is the title of the coin as it is
        // saved.
        m_firstTitle = doc.Items().At(0)->GetFullTitle().toStdString();
        doc.SetPassword(password);
        return Save(doc, "coins.col");
    }

    std::string m_firstTitle;
};

TEST_F(StatsCommandTest, PrintsEveryLineAsLabelValueAndComment) {
    const SRun run = RunTool({"stats", SaveCoins()});
    EXPECT_EQ(run.code, kExitOk) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Coins\t2\t->\n"
              "Total Currencies\t0\t->\n"
              "Total Countries\t0\t->\n"
              "Total Quality levels\t0\t->\n"
              "Currencies in collection\t0\t\n"
              "Countries in collection\t0\t\n"
              "Not bought Coins\t1\t50 %\n"
              "Bought Coins\t1\t50 %\n"
              "Coins with Real Price\t0\t0 %\n"
              "Price of all Coins\t4.00 $\t\n"
              "Avr. Coin price\t2.00 $\tPrice of all Coins divided on Coins count\n"
              "Bought Coin avr. price\t4.00 $\tPrice of all bought Coins divided on bought Coins "
              "count\n"
              "Price for all\t8.00 $\tPrice of all bought Coin + not bought Coin * avr. bought "
              "Coin's price\n"
              "Avr. Coin year\t2000\t\n"
              "Oldest Coin year\t2000\t" +
                  m_firstTitle +
                  "\n"
                  "Collection Period\t1 year\t\n"
                  "Coins without year\t0\t0 % ->\n"
                  "Coins that are still in use\t2\t100 %\n"
                  "Coins that are not in use\t0\t0 %\n"
                  "Max Coin price\t4 $\t" +
                  m_firstTitle + "\n");
}

TEST_F(StatsCommandTest, ProtectedDocumentNeedsThePassword) {
    const std::string path = SaveCoins(QStringLiteral("s3cret"));
    const SRun locked = RunTool({"stats", path});
    EXPECT_EQ(locked.code, kExitError);
    EXPECT_EQ(locked.out, "");
    const SRun open = RunTool({"--password", "s3cret", "stats", path});
    EXPECT_EQ(open.code, kExitOk) << open.err;
    // Searching backwards from position 0 can match only at the very start, so this tests a prefix
    // and leaves the other lines open.
    EXPECT_EQ(open.out.rfind("Coins\t2\t->\n", 0), 0u);
}

} // namespace
