/*
 * Checks how a country name is turned into a continent and a flag icon, and how the data files
 * behind both answers are found. The lookup tests write a small file into a temporary folder and
 * give the database a callback that returns its path; the file is read on lookup, so a test can
 * create or replace it after the database exists. The folder tests and the tests on shipped data
 * go through the environment variable VELLUMARK_DATA_DIR instead. That variable and the installed
 * resolvers belong to the whole process, so the tests undo them before they end.
 */
#include "browse/BrowseDatabases.h"
#include "browse/ContinentsDb.h"
#include "browse/DataFolders.h"
#include "browse/FlagsDb.h"
#include "core/BuiltinData.h"
#include "core/Coin.h"
#include "core/Country.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The data folder of the source tree, which the program ships.
const QString kShippedData = QStringLiteral(VELLUMARK_TEST_DATA_DIR "/../../data");

// A temporary folder in which a test writes database files.
class DatabaseFiles : public ::testing::Test {
protected:
    // Opening for writing truncates, so a second call with the same name replaces the file. The
    // bytes are on disk when the method returns, because the QFile closes as it leaves scope. The
    // check is an EXPECT since an ASSERT cannot be used in a function that returns a value.
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Creates nothing, which lets a test hand a database the path of a file that does not exist
    // yet.
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // Deleted with its contents when the fixture goes; gtest builds a new fixture for each test,
    // so no file carries over to the next.
    QTemporaryDir m_dir;
};

// One row of the table below: the bytes of a whole continent file, the name to ask for, and the
// answer. An empty answer means that no continent is found.
struct SContinentCase {
    const char* what;
    QByteArray file;
    QByteArray country;
    const char* continent;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const SContinentCase& c, std::ostream* os) {
    *os << c.what;
}

// The base already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ContinentLines : public DatabaseFiles,
                       public ::testing::WithParamInterface<SContinentCase> {};

TEST_P(ContinentLines, GiveTheContinentOfACountry) {
    const QString path = Write(QStringLiteral("c.dat"), GetParam().file);
    CContinentsDb db([path] { return path; });
    EXPECT_EQ(db.Continent(QString::fromUtf8(GetParam().country)),
              QString::fromUtf8(GetParam().continent));
}

// 3999 bytes without a line end, so the entry appended to it in the table stands on the same line
// as the comment. The case expects that entry to be found, which means the rest of an overlong
// line is read as a line of its own.
const QByteArray kLongComment = '#' + QByteArray(3998, 'x');

// A line holds a code, two fields, a whole number and then the name, which runs to the line's end:
// blanks around it are dropped, those inside it count. The first line with a name settles it even
// when its code is unknown: after "XX ... germany" the valid EU line for germany no longer helps,
// and the answer is empty. A negative number is accepted, and the last line needs no line end.
INSTANTIATE_TEST_SUITE_P(
    Table, ContinentLines,
    ::testing::Values(
        SContinentCase{"europe", "EU DE DEU 276 germany\n", "Germany", "Europe"},
        SContinentCase{"every code",
                       "AF a b 1 a\nAS a b 1 b\nNA a b 1 c\nSA a b 1 d\n"
                       "OC a b 1 e\nAN a b 1 f\n",
                       "f", "Antarctica"},
        SContinentCase{"lower-case code", "sa BR BRA 76 Brazil\n", "BRAZIL", "South America"},
        SContinentCase{"comment", "#EU DE DEU 276 germany\n", "germany", ""},
        SContinentCase{"four fields", "EU DE DEU 276\n", "276", ""},
        SContinentCase{"word for number", "EU DE DEU x germany\n", "germany", ""},
        SContinentCase{"unknown code", "XX DE DEU 276 germany\nEU DE DEU 276 germany\n", "germany",
                       ""},
        SContinentCase{"name with blanks", "EU GB GBR 826  United   Kingdom \r\n",
                       "united   kingdom", "Europe"},
        SContinentCase{"first line wins", "OC a b 1 Atlantis\nEU a b 2 Atlantis\n", "atlantis",
                       "Oceania"},
        SContinentCase{"long line in pieces", kLongComment + "AF a b 1 Atlantis\n", "atlantis",
                       "Africa"},
        SContinentCase{"overlong name", "EU a b 1 " + QByteArray(1000, 'n') + '\n',
                       QByteArray(1000, 'n'), ""},
        SContinentCase{"empty lines", "\n\n   \nEU a b -3 Atlantis", "atlantis", "Europe"}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in these names, so "lower-case code"
        // becomes "lower_case_code". Two cases whose names end up equal would be rejected.
        QString name = QString::fromUtf8(info.param.what);
        name.replace(u' ', u'_').replace(u'-', u'_');
        return name.toStdString();
    });

// A table without entries is not kept: the first lookup finds no file, and the second reads the
// one written since. Once an entry is loaded, a changed file goes unnoticed until Clear.
TEST_F(DatabaseFiles, ContinentTableIsReadAgainWhileEmptyAndAfterClear) {
    const QString path = PathOf(QStringLiteral("later.dat"));
    CContinentsDb db([path] { return path; });
    EXPECT_EQ(db.Continent(QStringLiteral("Atlantis")), "");

    Write(QStringLiteral("later.dat"), "EU a b 1 Atlantis\n");
    EXPECT_EQ(db.Continent(QStringLiteral("Atlantis")), "Europe");

    Write(QStringLiteral("later.dat"), "AF a b 1 Atlantis\n");
    EXPECT_EQ(db.Continent(QStringLiteral("Atlantis")), "Europe") << "the table is kept";
    db.Clear();
    EXPECT_EQ(db.Continent(QStringLiteral("Atlantis")), "Africa");
}

// One [IconN] section per entry, each with its own names.
QByteArray FlagsIni(int count, const std::vector<QStringList>& icons) {
    // The count is written as given and not taken from the sections, so a test can announce fewer
    // or more than there are.
    QByteArray ini = "; test\n[Description]\nCount=" + QByteArray::number(count) + '\n';
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ini += "[Icon" + QByteArray::number(static_cast<int>(i)) +
               "]\nCount=" + QByteArray::number(icons[i].size()) + '\n';
        // Names are numbered from 1 but sections from 0: {{"France", "Gaul"}} gives [Icon0] with
        // Count=2, 1=France and 2=Gaul.
        for (int j = 0; j < icons[i].size(); ++j)
            ini += QByteArray::number(j + 1) + '=' + icons[i][j].toUtf8() + '\n';
    }
    return ini;
}

class FlagsFile : public DatabaseFiles {
protected:
    CFlagsDb Db(const QByteArray& ini) {
        const QString path = Write(QStringLiteral("flags.ini"), ini);
        // The path is captured by value because the database calls the lambda after this method
        // has returned.
        return CFlagsDb([path] { return path; });
    }
};

// "GAUL" in section 1 repeats "Gaul" of section 0 in another case, so gaul stays 0. The empty
// entry must not make an empty name findable, and blanks and quotes around a name are not part of
// it.
TEST_F(FlagsFile, NamesMapToTheirSectionFirstOneWinning) {
    CFlagsDb db = Db(FlagsIni(
        3, {{"France", "Gaul"}, {"Guinea, Republic of", "", "GAUL"}, {"  \"Quoted Land\"  "}}));
    EXPECT_EQ(db.FlagIndex(QStringLiteral("FRANCE")), 0);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("gaul")), 0);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Guinea, Republic of")), 1);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("quoted land")), 2);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Atlantis")), std::nullopt);
}

TEST_F(FlagsFile, CountsLimitWhatIsRead) {
    // Three sections but a description count of two; a section count of one.
    CFlagsDb db = Db(FlagsIni(2, {{"Zero"}, {"One"}, {"Two"}}) +
                     "[icon0]\nCOUNT=9\n2=Ignored\n[Icon0]\n2=Duplicate\n");
    EXPECT_EQ(db.FlagIndex(QStringLiteral("One")), 1);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Two")), std::nullopt);
    // Both names stand in repeated sections for icon 0, one spelled in lower case. Neither the
    // larger COUNT nor the second name may be added to the first section, whose count is one.
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Ignored")), std::nullopt);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Duplicate")), std::nullopt);
}

TEST_F(FlagsFile, IconNumbersStopAt259) {
    std::vector<QStringList> icons;
    for (int i = 0; i <= 260; ++i)
        icons.push_back({QStringLiteral("Land %1").arg(i)});
    // The announced 300 exceeds the 261 sections written, so the count cannot be what shuts out
    // number 260; the limit on icon numbers must.
    CFlagsDb db = Db(FlagsIni(300, icons));
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Land 259")), 259);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Land 260")), std::nullopt);
}

TEST_F(FlagsFile, MissingFileIsTriedAgainAndPicturesLieBesideIt) {
    const QString path = PathOf(QStringLiteral("flags.ini"));
    CFlagsDb db([path] { return path; });
    EXPECT_EQ(db.FlagIndex(QStringLiteral("France")), std::nullopt);
    EXPECT_EQ(db.PicturePath(0), "");

    // File= names the picture relative to the folder of the ini file.
    Write(QStringLiteral("flags.ini"), "[Description]\nCount=1\n[Icon0]\nFile=fr.png\nCount=1\n"
                                       "1=France\n");
    EXPECT_EQ(db.FlagIndex(QStringLiteral("France")), 0);
    EXPECT_EQ(db.PicturePath(0), PathOf(QStringLiteral("fr.png")));
    // The path is built without looking for the picture, so a caller has to expect an image that
    // does not load.
    EXPECT_TRUE(QImage(db.PicturePath(0)).isNull()) << "no picture file was written";
    EXPECT_EQ(db.PicturePath(1), "");
    EXPECT_EQ(db.PicturePath(-1), "");
}

TEST(DataFolders, EnvironmentFolderComesFirstAndSourceTreeLast) {
    QTemporaryDir dir;
    // The empty folder hides the shipped "Flags" when the folder itself is asked for, but not the
    // files in it: the ini file is still found in a later data folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Flags")));
    qputenv("VELLUMARK_DATA_DIR", dir.path().toUtf8());
    const QStringList folders = DataFolders();
    const QString flags = FindDataFile(QStringLiteral("Flags"));
    const QString ini = FindDataFile(QStringLiteral("Flags/Icons_CountryFlags.ini"));
    const QString missing = FindDataFile(QStringLiteral("Flags/none.ini"));
    // The results are collected first and the variable is removed before the checks, since a
    // failing ASSERT leaves the test at once and would keep it set for later tests.
    qunsetenv("VELLUMARK_DATA_DIR");

    ASSERT_FALSE(folders.isEmpty());
    EXPECT_EQ(folders.front(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(folders.back(), QDir(kShippedData).canonicalPath());
    EXPECT_EQ(flags, dir.filePath(QStringLiteral("Flags")));
    EXPECT_EQ(QFileInfo(ini).canonicalFilePath(),
              QFileInfo(kShippedData + QStringLiteral("/Flags/Icons_CountryFlags.ini"))
                  .canonicalFilePath());
    EXPECT_EQ(missing, "");
}

// Names are listed from the first folder on, each once whatever its case; a file
// name is cut at its first dot and starts with a capital.
TEST(DataFolders, FileNamesMergeTheFolders) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Continents")));
    // The pattern leaves out readme.txt, "ancient.v2.dat" is cut to "Ancient", and ".dat" has
    // nothing before its dot and gives no name. The files are written out of order, yet the names
    // are expected sorted.
    for (const char* name :
         {"old_names.dat", "nowadays_short_names.dat", "ancient.v2.dat", ".dat", "readme.txt"}) {
        QFile file(dir.filePath(QStringLiteral("Continents/") + QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    qputenv("VELLUMARK_DATA_DIR", dir.path().toUtf8());
    const QStringList names = DataFileNames(QStringLiteral("Continents"), QStringLiteral("*.dat"));
    qunsetenv("VELLUMARK_DATA_DIR");

    // The later folders may add names of their own, so the size has only a lower bound; the first
    // three must come from the temporary folder.
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.mid(0, 3), (QStringList{"Ancient", "Nowadays_short_names", "Old_names"}));
    EXPECT_FALSE(names.contains(QStringLiteral("Nowadays_Short_Names")));
    EXPECT_EQ(DataFileNames(QStringLiteral("NoSuchFolder"), QStringLiteral("*.dat")),
              QStringList());
}

// The databases the program ships, found through the data folders.
class ShippedDatabases : public ::testing::Test {
protected:
    // The source tree's folder is searched first this way, so a copy elsewhere cannot answer in
    // its place. gtest runs TearDown even after a failed ASSERT, so the variable does not outlive
    // the test.
    void SetUp() override { qputenv("VELLUMARK_DATA_DIR", kShippedData.toUtf8()); }
    void TearDown() override { qunsetenv("VELLUMARK_DATA_DIR"); }
};

TEST_F(ShippedDatabases, EveryBuiltinCountryHasAContinent) {
    CContinentsDb db;
    const QStringList continents = {"Africa",        "Asia",    "Europe",    "North America",
                                    "South America", "Oceania", "Antarctica"};
    for (const SBuiltinCountry& country : BuiltinCountries()) {
        const QString name = QString::fromUtf8(country.name);
        // An unknown country gives an empty text, which is not in the list and so fails here.
        EXPECT_TRUE(continents.contains(db.Continent(name))) << country.name;
    }
    EXPECT_EQ(db.Continent(QStringLiteral("Bosnia and Herzegovina")), "Europe");
    EXPECT_EQ(db.Continent(QStringLiteral("Canary Islands")), "Africa");
    EXPECT_EQ(db.Continent(QStringLiteral("French Polynesia")), "Oceania");
    EXPECT_EQ(db.Continent(QStringLiteral("U.S.S.R.")), "Europe");
}

TEST_F(ShippedDatabases, EveryFlagPictureLoadsAt16x11) {
    CFlagsDb db;
    for (const SBuiltinCountry& country : BuiltinCountries()) {
        const std::optional<int> icon = db.FlagIndex(QString::fromUtf8(country.name));
        // A builtin country may lack a flag. The named countries after the loop keep the test from
        // passing when nothing is found.
        if (!icon)
            continue;
        EXPECT_LE(*icon, CFlagsDb::kMaxIcon) << country.name;
        // An image that failed to load has size 0 x 0, so this also proves that the file was found
        // and read.
        EXPECT_EQ(QImage(db.PicturePath(*icon)).size(), QSize(16, 11)) << country.name;
    }
    // An empty optional compares less than a value, so this fails when there is no flag.
    EXPECT_GE(db.FlagIndex(QStringLiteral("Germany")), 0);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("Federal Republic of Germany")),
              db.FlagIndex(QStringLiteral("Germany")));
    EXPECT_GE(db.FlagIndex(QStringLiteral("Guinea, Republic of")), 0);
    EXPECT_GE(db.FlagIndex(QStringLiteral("United Kingdom")), 0);
    EXPECT_EQ(db.FlagIndex(QStringLiteral("U.S.S.R.")), std::nullopt);
}

TEST_F(ShippedDatabases, InstalledResolversServeCountriesAndItems) {
    InstallBrowseDatabases();
    CCountry country;
    country.SetTitle(QStringLiteral("Germany"));
    CCoin coin;
    coin.SetCountry(QStringLiteral("United Kingdom"));
    const std::optional<int> germanFlag = SharedFlagsDb().FlagIndex(QStringLiteral("germany"));
    const QString continent = coin.GetGroupText(ViewKind::ByContinent);
    // The resolvers are static, so they are removed before the checks. The continent has been read
    // by then, while the country is asked for its flag only afterwards: it must have kept the
    // index from SetTitle.
    CCountry::SetFlagResolver({});
    CCollectible::SetContinentResolver({});

    EXPECT_GE(germanFlag, 0);
    EXPECT_EQ(country.GetFlagIndex(), germanFlag);
    EXPECT_EQ(continent, "Europe");
}

} // namespace
