#include "CliFixture.h"
#include "PdfText.h"

#include "core/Coin.h"
#include "core/ColDoc.h"

#include <gtest/gtest.h>

namespace {

class PrintCommandTest : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        CColDoc doc;
        for (const auto& [country, year] : {std::pair("Peru", 1000), std::pair("Chile", 999),
                                            std::pair("Japan", 2001), std::pair("Peru", 1990)}) {
            auto coin = std::make_unique<CCoin>();
            coin->SetCountry(country);
            coin->Year().SetYear(year);
            doc.Items().Append(std::move(coin));
        }
        m_file = Save(doc, "coins.col");
        m_pdf = Path("list.pdf");
    }

    // The single page's text of the printed file.
    QString PrintedPage() const {
        const std::optional<QStringList> pages = PdfPageTexts(QString::fromStdString(m_pdf));
        EXPECT_TRUE(pages.has_value());
        EXPECT_EQ(pages.value_or(QStringList()).size(), 1);
        return pages.value_or(QStringList()).value(0);
    }

    std::string m_file;
    std::string m_pdf;
};

// The chosen view prints in the chosen order, one numbered page.
TEST_F(PrintCommandTest, PrintsTheViewSorted) {
    const std::tuple<std::vector<std::string>, QStringList> cases[] = {
        {{}, {"999", "1000", "1990", "2001"}},
        {{"--sort", "Year:desc"}, {"2001", "1990", "1000", "999"}},
    };
    for (const auto& [sort, order] : cases) {
        std::vector<std::string> args{"print", m_file, "-o", m_pdf, "--view", "by-year"};
        args.insert(args.end(), sort.begin(), sort.end());
        const SRun run = RunTool(args);
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_EQ(run.out, "Printed 1 page\n");
        const QString page = PrintedPage();
        EXPECT_TRUE(page.contains("1 of 1"));
        qsizetype at = -1;
        for (const QString& year : order) {
            const qsizetype next = page.indexOf(year + u' ');
            EXPECT_GT(next, at) << year.toStdString();
            at = next;
        }
    }
}

// Without --view the collection prints, on A4 unless another paper is asked for.
TEST_F(PrintCommandTest, CollectionOnThePaperAskedFor) {
    const std::pair<std::vector<std::string>, QByteArray> cases[] = {
        {{}, "/MediaBox [0 0 595"},
        {{"--page-size", "letter"}, "/MediaBox [0 0 612.000000 792"},
        {{"--page-size", "A3"}, "/MediaBox [0 0 842"},
    };
    for (const auto& [size, mediaBox] : cases) {
        std::vector<std::string> args{"print", m_file, "-o", m_pdf};
        args.insert(args.end(), size.begin(), size.end());
        const SRun run = RunTool(args);
        ASSERT_EQ(run.code, kExitOk) << run.err;
        EXPECT_TRUE(ReadFile(m_pdf).contains(mediaBox)) << mediaBox.toStdString();
        const QString page = PrintedPage();
        EXPECT_TRUE(page.contains("1 of 1"));
        EXPECT_EQ(page.count("Vellumark"), 2);
    }
}

TEST_F(PrintCommandTest, Failures) {
    WriteFile(QString::fromStdString(m_pdf), "kept");
    const std::string unwritable = "/no/such/folder/list.pdf";
    const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
        {{"-o", m_pdf, "--view", "no-such-view"}, kExitUsage, "unknown view"},
        {{"-o", m_pdf, "--sort", "Nothing"}, kExitUsage, "unknown column: Nothing"},
        {{"-o", m_pdf, "--page-size", "A99"}, kExitUsage, "unknown page size: A99"},
        {{"-o", Path("list.txt")}, kExitUsage, "must be a .pdf file"},
        {{"-o", unwritable}, kExitError, "Unable to write " + unwritable},
        {{"--view", "collection"}, kExitUsage, "--output is required"},
    };
    for (const auto& [extra, code, message] : cases) {
        std::vector<std::string> args{"print", m_file};
        args.insert(args.end(), extra.begin(), extra.end());
        const SRun run = RunTool(args);
        EXPECT_EQ(run.code, code) << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(ReadFile(m_pdf), "kept") << message;
    }
    const SRun missing = RunTool({"print", Path("missing.col"), "-o", m_pdf});
    EXPECT_EQ(missing.code, kExitError);
}

} // namespace
