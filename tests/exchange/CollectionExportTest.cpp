#include "ExchangeTestSupport.h"
#include "Fakes.h"

#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "exchange/CollectionExport.h"
#include "exchange/SaveView.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

// GetParam() has a value only in the TEST_P runs; the TEST_F tests choose their own path and must
// not call it.
class CollectionExportFixture : public ExchangeTest::CommandFixture {};

} // namespace

// One byte-exact file per format: the frame, the header, the cells and the escaping.
TEST_P(CollectionExportFixture, WritesTheFixtureByteForByte) {
    const QString name = QStringLiteral("coins") + QLatin1StringView(GetParam());
    const QString path = m_dir.filePath(name);

    EXPECT_TRUE(CollectionExport::Run(m_doc, path));

    const QByteArray expected = ReadBytes(TestDataPath("exchange/") + name);
    // ReadBytes gives an empty array when a file cannot be opened, so stop here rather than
    // compare with nothing.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ReadBytes(path).toStdString(), expected.toStdString());
    EXPECT_EQ(m_sounds.played, QStringList{QStringLiteral("Export")});
    // One step for each of the two coins.
    EXPECT_EQ(m_progress.range, 2);
    EXPECT_EQ(m_progress.steps, 2);
    EXPECT_TRUE(m_progress.ended);
    EXPECT_TRUE(m_prompts.errors.isEmpty());
}

// The ending also names the expected file: ".csv" is compared with exchange/coins.csv.
INSTANTIATE_TEST_SUITE_P(EveryFormat, CollectionExportFixture,
                         ::testing::Values(".xml", ".xls", ".txt", ".csv", ".sql"));

TEST_F(CollectionExportFixture, AnUpperCaseEndingChoosesTheFormat) {
    const QString path = m_dir.filePath(QStringLiteral("coins.XML"));
    EXPECT_TRUE(CollectionExport::Run(m_doc, path));
    EXPECT_EQ(ReadBytes(path), ReadBytes(TestDataPath("exchange/coins.xml")));
}

// An unknown ending is no failure: Run reports success and leaves a file of zero bytes.
TEST_F(CollectionExportFixture, AnUnknownEndingGivesAnEmptyFile) {
    const QString path = m_dir.filePath(QStringLiteral("coins.html"));
    EXPECT_TRUE(CollectionExport::Run(m_doc, path));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(ReadBytes(path).isEmpty());
}

TEST_F(CollectionExportFixture, AFileThatCannotBeCreatedIsReportedWithoutSound) {
    // The parent folders do not exist, so the file cannot be created.
    const QString path = m_dir.filePath(QStringLiteral("missing/folder/coins.csv"));
    const QString expected = QStringLiteral("Unable to create specified file:\n") + path;

    // The same message must come back in the outcome and be shown once through the prompts.
    EXPECT_EQ(CollectionExport::Run(m_doc, path).Message(), expected);

    EXPECT_EQ(m_prompts.errors, QStringList{expected});
    EXPECT_TRUE(m_sounds.played.isEmpty());
    EXPECT_EQ(m_progress.range, -1);
}

// Export and Save View propose a name from their own date pattern; the default pattern
// names the collection by its title.
TEST(CollectionExportTest, DefaultFileNamesFollowTheirPatterns) {
    const std::int64_t time = QDateTime(QDate(2021, 3, 5), QTime(12, 0)).toSecsSinceEpoch();
    const std::pair<QString (*)(std::int64_t, const QString&), const SStringSetting*> commands[] = {
        {&CollectionExport::DefaultFileName, &Settings::ExportFileFormat},
        {&SaveView::DefaultFileName, &Settings::SaveViewFileFormat},
    };
    for (const auto& [defaultFileName, pattern] : commands) {
        EXPECT_EQ(defaultFileName(time, u"My Collection"_s),
                  QStringLiteral("My Collection, March 05, 2021"));
        EXPECT_EQ(defaultFileName(time, u"Roman coins"_s),
                  QStringLiteral("Roman coins, March 05, 2021"));
        EXPECT_EQ(defaultFileName(time, u"A/B: 1?"_s), QStringLiteral("A-B- 1-, March 05, 2021"));
        CAppSettings::Write(*pattern, QStringLiteral("Export %Y-%m-%d"));
        EXPECT_EQ(defaultFileName(time, u"Roman coins"_s), QStringLiteral("Export 2021-03-05"));
        CAppSettings::Write(*pattern, QString::fromLatin1(pattern->defaultValue));
    }
}
