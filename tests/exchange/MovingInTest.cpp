#include "ExchangeTestSupport.h"

#include "core/Coin.h"
#include "core/Country.h"
#include "core/QualityLevel.h"
#include "exchange/CountryNames.h"
#include "exchange/CsvReader.h"
#include "exchange/FileImport.h"
#include "exchange/GradingScale.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportMapping.h"
#include "exchange/ImportValues.h"

#include <QDateTime>
#include <QDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QFileInfo>

#include <array>
#include <map>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

// What a collector's spreadsheet holds arrives: dates, years, nominals, pictures,
// countries and grades as people write them, and the peers' files as they mean them.

namespace {

std::int64_t LocalDate(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(0, 0)).toSecsSinceEpoch();
}

CImportTable ReadCsv(const QByteArray& bytes) {
    CImportTable table;
    EXPECT_TRUE(CsvReader::Read(bytes, {}, table));
    return table;
}

int TargetNamed(const CImportMapping& mapping, const char* tag) {
    const std::optional<int> target = mapping.FindTarget(QString::fromLatin1(tag));
    EXPECT_TRUE(target) << tag;
    return target.value_or(0);
}

QString ColumnOf(const CImportMapping& mapping, const char* tag) {
    const CImportMapping::STarget& target =
        mapping.Targets()[static_cast<std::size_t>(TargetNamed(mapping, tag))];
    return target.column ? mapping.Table().Columns()[*target.column].Title() : QString();
}

QStringList Titles(const CEntryList& entries) {
    QStringList titles;
    for (int i = 0; i < entries.Count(); ++i)
        titles << entries.At(i)->GetTitle();
    return titles;
}

} // namespace

TEST(MovingInValuesTest, DatesInTheColumnsOrderAndPartialDates) {
    using enum DateOrder;
    struct SCase {
        const char* cell;
        DateOrder order;
        std::optional<std::int64_t> seconds;
        bool partial;
    };
    const SCase cases[] = {
        {"11/23/1986", MonthDay, LocalDate(1986, 11, 23), false},
        {"03/04/2001", MonthDay, LocalDate(2001, 3, 4), false},
        {"03/04/2001", DayMonth, LocalDate(2001, 4, 3), false},
        // Where only the other order makes a date, the cell tells.
        {"11/23/1986", DayMonth, LocalDate(1986, 11, 23), false},
        {"23.11.86", DayMonth, LocalDate(1986, 11, 23), false},
        {"12/2006", DayMonth, LocalDate(2006, 12, 1), true},
        {"12.2006", DayMonth, LocalDate(2006, 12, 1), true},
        {"March 2001", DayMonth, LocalDate(2001, 3, 1), true},
        {"März 2001", DayMonth, LocalDate(2001, 3, 1), true},
        {"mars 2001", DayMonth, LocalDate(2001, 3, 1), true},
        {"2001", DayMonth, LocalDate(2001, 1, 1), true},
        {"2001-03", DayMonth, LocalDate(2001, 3, 1), true},
        {"23. November 1986", DayMonth, LocalDate(1986, 11, 23), false},
        {"23 novembre 1986", DayMonth, LocalDate(1986, 11, 23), false},
        {"13/13/2001", MonthDay, std::nullopt, false},
        {"02/30/2001", MonthDay, std::nullopt, false},
        {"sometime in the 90s", MonthDay, std::nullopt, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.cell);
        const std::optional<SDateValue> date =
            ImportValues::ReadDate(QString::fromUtf8(c.cell), c.order);
        ASSERT_EQ(date.has_value(), c.seconds.has_value());
        if (!date)
            continue;
        EXPECT_EQ(date->seconds, *c.seconds);
        EXPECT_EQ(date->partial, c.partial);
    }

    // The order of a column: a first part above 12 is a day, a second one too.
    const auto orderOf = [](const QStringList& cells) {
        return ImportValues::DateOrderOf(static_cast<int>(cells.size()),
                                         [&](int i) { return QStringView(cells[i]); });
    };
    EXPECT_EQ(orderOf({u"01/02/2003"_s, u"11/23/1986"_s, u""_s, u"12/31/1999"_s}), MonthDay);
    EXPECT_EQ(orderOf({u"01/02/2003"_s, u"23/11/1986"_s, u"31.12.1999"_s}), DayMonth);
    EXPECT_EQ(orderOf({u"01/02/2003"_s, u"March 2001"_s}), DayMonth);
}

TEST(MovingInValuesTest, ApproximateYearsUnitsAndFractions) {
    struct SYear {
        const char* cell;
        std::optional<std::int32_t> year;
        bool approximate;
    };
    const SYear years[] = {
        {"ca. 1858", 1858, true},         {"1896?", 1896, true},       {"um 1900", 1900, true},
        {"c. 1900", 1900, true},          {"circa 44 BC", -44, true},  {"vers 1830", 1830, true},
        {"1900 (?)", 1900, true},         {"1898", 1898, false},       {"C.E. 1066", 1066, false},
        {"19th c.", std::nullopt, false}, {"um", std::nullopt, false},
    };
    for (const SYear& c : years) {
        SCOPED_TRACE(c.cell);
        const std::optional<SYearValue> year = ImportValues::ReadYear(QString::fromUtf8(c.cell));
        ASSERT_EQ(year.has_value(), c.year.has_value());
        if (year) {
            EXPECT_EQ(year->year, *c.year);
            EXPECT_EQ(year->approximate, c.approximate);
        }
    }

    const std::pair<const char*, const char*> units[] = {
        {"10 Groschen", "Groschen"}, {"2½ Mark", "Mark"}, {"1/2 Dollar", "Dollar"},
        {"1,50 Euro", "Euro"},       {"25", ""},          {"Thaler", ""},
        {"2 1/2 Gulden", "Gulden"},
    };
    for (const auto& [cell, unit] : units)
        EXPECT_EQ(ImportValues::UnitAfterNumber(QString::fromUtf8(cell)), QString::fromUtf8(unit))
            << cell;
}

// "10 Groschen" gives the nominal and the currency; a column named for the currency
// keeps it, a nominal column of bare numbers gives none.
TEST(MovingInMappingTest, OneColumnFeedsTheNominalAndTheCurrency) {
    CItemList coins(CollectibleKind::Coin);
    const CImportTable table = ReadCsv("Denomination;Year\n10 Groschen;1925\n½ Kreuzer;1816\n"
                                       "2½ Dollars;1908\n1;1990\n");
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    EXPECT_EQ(ColumnOf(mapping, "Nominal"), u"Denomination"_s);
    EXPECT_EQ(ColumnOf(mapping, "Currency"), u"Denomination"_s);
    EXPECT_EQ(mapping.Sample(TargetNamed(mapping, "Currency")), u"Groschen"_s);
    ImportItems::Build(mapping, coins);
    ASSERT_EQ(coins.Count(), 4);
    const std::pair<float, const char*> expected[] = {
        {10.0f, "Groschen"}, {0.5f, "Kreuzer"}, {2.5f, "Dollars"}, {1.0f, "N/A"}};
    for (int i = 0; i < 4; ++i) {
        const auto& coin = static_cast<const CCoin&>(*coins.At(i));
        EXPECT_FLOAT_EQ(coin.GetNominal(), expected[i].first) << i;
        EXPECT_EQ(coin.GetCurrency(), QString::fromUtf8(expected[i].second)) << i;
    }

    // Chosen by hand, the nominal's column stays the nominal's.
    const CImportTable numbers = ReadCsv("Wert;Münze\n1;Mark\n");
    CImportMapping byHand(coins, numbers);
    byHand.MatchByName();
    byHand.Assign(TargetNamed(byHand, "Nominal"), 0);
    byHand.Assign(TargetNamed(byHand, "Currency"), 0);
    EXPECT_EQ(ColumnOf(byHand, "Nominal"), u"Wert"_s);
    EXPECT_EQ(ColumnOf(byHand, "Currency"), u"Wert"_s);
    // Any other field still takes a column from both.
    byHand.Assign(TargetNamed(byHand, "Storage"), 0);
    EXPECT_EQ(ColumnOf(byHand, "Nominal"), QString());
    EXPECT_EQ(ColumnOf(byHand, "Currency"), QString());
}

// An empty or unreadable date is unknown (0), never the moment of the import; the
// unreadable value and the text of an approximate one go into the comments.
TEST(MovingInMappingTest, UnknownDatesStayUnknownAndNothingIsDropped) {
    CItemList coins(CollectibleKind::Coin);
    const CImportTable table = ReadCsv("Date bought,Year,Price paid\n"
                                       "11/23/1986,ca. 1858,$3.50\n"
                                       ",1896?,gift\n"
                                       "last summer,,\n"
                                       "March 2001,1901,\n");
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    EXPECT_EQ(mapping.DateOrderOf(TargetNamed(mapping, "Income")), DateOrder::MonthDay);
    const SImportSummary summary = ImportItems::Build(mapping, coins);
    ASSERT_EQ(coins.Count(), 4);
    EXPECT_EQ(coins.At(0)->GetIncomeDate(), LocalDate(1986, 11, 23));
    EXPECT_EQ(coins.At(0)->Year().GetYear(), 1858);
    EXPECT_EQ(coins.At(0)->GetComments(), u"Year as written: ca. 1858"_s);
    EXPECT_EQ(coins.At(1)->GetIncomeDate(), 0);
    EXPECT_EQ(coins.At(1)->GetComments(), u"Price paid: gift\r\nYear as written: 1896?"_s);
    EXPECT_EQ(coins.At(2)->GetIncomeDate(), 0);
    EXPECT_EQ(coins.At(2)->GetComments(), u"Date bought: last summer"_s);
    EXPECT_EQ(coins.At(3)->GetIncomeDate(), LocalDate(2001, 3, 1));
    EXPECT_EQ(coins.At(3)->GetComments(), u"Date bought as written: March 2001"_s);
    EXPECT_EQ(summary.items, 4);
    EXPECT_EQ(summary.asWritten, 3);
    EXPECT_EQ(summary.unreadable, 2);
    EXPECT_EQ(summary.Lines(CollectibleKind::Coin),
              QStringList({u"4 coins were added."_s,
                           u"5 values went into the comments: 3 kept as written beside the "
                           u"value read, 2 not readable for their field."_s}));

    // The order chosen in the mapping step wins over the one the values show.
    CItemList again(CollectibleKind::Coin);
    const CImportTable ambiguous = ReadCsv("Date bought\n03/04/2001\n");
    CImportMapping dayFirst(again, ambiguous);
    dayFirst.MatchByName();
    dayFirst.SetDateOrder(TargetNamed(dayFirst, "Income"), DateOrder::MonthDay);
    ImportItems::Build(dayFirst, again);
    EXPECT_EQ(again.At(0)->GetIncomeDate(), LocalDate(2001, 3, 4));
}

// The words of collectors' column headings, English, German and French.
TEST(MovingInMappingTest, MatchesTheColumnNamesCollectorsWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"Date bought", "Income"},
        {"Kaufdatum", "Income"},
        {"Date d'achat", "Income"},
        {"Denomination", "Nominal"},
        {"Nennwert", "Nominal"},
        {"Condition", "Quality"},
        {"Erhaltung", "Quality"},
        {"État", "Quality"},
        {"Mint mark", "Mint"},
        {"Münzzeichen", "Mint"},
        {"Atelier", "Mint"},
        {"Preis", "Price"},
        {"Price paid", "Price"},
        {"Prix", "Price"},
        {"Land", "Country"},
        {"Pays", "Country"},
        {"Jahr", "Year"},
        {"Année", "Year"},
        {"Bemerkungen", "Comments"},
        {"Remarques", "Comments"},
        {"Gewicht", "Weight"},
        {"Währung", "Currency"},
        {"Katalognummer", "ExternalIndex"},
    };
    CItemList coins(CollectibleKind::Coin);
    for (const auto& [name, tag] : cases) {
        SCOPED_TRACE(name);
        const CImportTable table = ReadCsv(QByteArray(name) + "\nx\n"); // one column of that name
        CImportMapping mapping(coins, table);
        mapping.MatchByName();
        EXPECT_EQ(ColumnOf(mapping, tag), QString::fromUtf8(name));
    }
}

// A column of file names, several to a cell, relative to the table's folder: the
// pictures arrive, a missing one is named and its item arrives, a path out of the
// folder is not followed.
TEST(MovingInMappingTest, PicturesComeFromTheFilesAColumnNames) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(u"sheet/photos"_s));
    WriteBytes(dir.filePath(u"sheet/photos/a.jpg"_s), ReadBytes(TestDataPath("images/tiny.jpg")));
    WriteBytes(dir.filePath(u"sheet/photos/b.png"_s), ReadBytes(TestDataPath("images/tiny.png")));
    WriteBytes(dir.filePath(u"outside.png"_s), ReadBytes(TestDataPath("images/tiny.png")));
    CImportTable table = ReadCsv("Country;Photo;Bild 2\n"
                                 "Austria;photos/a.jpg; photos\\b.png;\n"
                                 "France;photos/gone.jpg;\n"
                                 "Spain;../outside.png;photos/b.png\n");
    table.SetFolder(dir.filePath(u"sheet"_s));
    CItemList coins(CollectibleKind::Coin);
    CImportMapping mapping(coins, table);
    mapping.MatchByName();
    EXPECT_TRUE(mapping.ToPictures(1));
    EXPECT_TRUE(mapping.ToPictures(2));
    const SImportSummary summary = ImportItems::Build(mapping, coins);
    ASSERT_EQ(coins.Count(), 3);
    ASSERT_EQ(coins.At(0)->ImageCount(), 2);
    EXPECT_EQ(coins.At(0)->ImageAt(0).GetTitle(), u"a"_s);
    EXPECT_EQ(coins.At(0)->ImageAt(1).GetType(), ImageType::Png);
    EXPECT_EQ(coins.At(1)->ImageCount(), 0);
    EXPECT_EQ(coins.At(2)->ImageCount(), 1);
    EXPECT_EQ(summary.pictures, 3);
    EXPECT_EQ(summary.pictureNotes,
              QStringList({u"Item 2: the picture photos/gone.jpg was not imported: there is no "
                           u"such file."_s,
                           u"Item 3: the picture ../outside.png was not imported: it lies "
                           u"outside the folder of the file."_s}));
    // The file names went into the pictures, not into the comments.
    EXPECT_TRUE(coins.At(0)->GetComments().isEmpty());
}

TEST(MovingInReferenceTest, CountriesAreMatchedByTheirOtherNames) {
    const CCountryNames names = CCountryNames::FromText(
        u"# comment\nU.S.A.\tUSA\tVereinigte Staaten\nAustria\tÖsterreich\tAutriche\n"_s);
    const QStringList known{u"U.S.A."_s, u"Austria"_s, u"Switzerland"_s, u"UK"_s};
    struct SCase {
        const char* name;
        const char* listed; // nothing: taken as it is
        bool otherName;
    };
    const SCase cases[] = {
        {"USA", "U.S.A.", true},
        {"Österreich", "Austria", true},
        {"österreich", "Austria", true},
        {"AUSTRIA", "Austria", true},
        {"Swizerland", "Switzerland", false},
        {"Austria", nullptr, false},
        {"Roman Republic", nullptr, false},
        {"UKK", nullptr, false},
        {"N/A", nullptr, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SCountryMatch> match =
            MatchCountry(QString::fromUtf8(c.name), known, names);
        ASSERT_EQ(match.has_value(), c.listed != nullptr);
        if (match) {
            EXPECT_EQ(match->listed, QString::fromUtf8(c.listed));
            EXPECT_EQ(match->otherName, c.otherName);
        }
    }
    // The data file knows the names of the issue.
    EXPECT_EQ(CCountryNames::Shared().ListedName(u"Österreich"_s), u"Austria"_s);
    EXPECT_EQ(CCountryNames::Shared().ListedName(u"USA"_s), u"U.S.A."_s);

    // Other names are taken from the start, guesses only when the user says so.
    CItemList coins(CollectibleKind::Coin);
    const CImportTable table = ReadCsv("Country\nUSA\nSwizerland\nRoman Republic\n");
    CImportMapping mapping(coins, table);
    mapping.SetKnownCountries(known);
    mapping.MatchByName();
    ASSERT_EQ(mapping.CountryMatches().size(), 2u);
    mapping.SetAccepted(u"Swizerland"_s, true);
    ImportItems::Build(mapping, coins);
    EXPECT_EQ(coins.At(0)->GetCountry(), u"U.S.A."_s);
    EXPECT_EQ(coins.At(1)->GetCountry(), u"Switzerland"_s);
    EXPECT_EQ(coins.At(2)->GetCountry(), u"Roman Republic"_s);
}

TEST(MovingInReferenceTest, QualityLevelsOfAGradingScaleGetItsPoints) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"MS-63", 63},
        {"AU 58", 58},
        {"Mint State-65", 65},
        {"45", 45},
        {"F", 12},
        {"VF", 20},
        {"EF", 40},
        {"XF", 40},
        {"EF/XF", 40},
        {"UNC", 60},
        {"s", 12},
        {"ss", 20},
        {"vz", 40},
        {"st", 60},
        {"PP", 65},
        {"ss-vz", 30},
        {"vz+", 41},
        {"Very Fine", 20},
        {"nice", std::nullopt},
        {"99", std::nullopt},
        {"MS-99", std::nullopt},
    };
    for (const auto& [name, points] : cases)
        EXPECT_EQ(GradingScale::PointsOf(QString::fromUtf8(name)), points) << name;

    // New levels of the import take them; a level the collection has keeps its own.
    CColDoc doc;
    doc.SetKind(CollectibleKind::Coin);
    auto own = std::make_unique<CQualityLevel>();
    own->SetTitle(u"vz"_s);
    own->SetPoints(7);
    doc.QualityLevels().Append(std::move(own));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grades.csv"_s);
    WriteBytes(path, "Land;Erhaltung\nFrance;ss\nFrance;vz\nFrance;MS-63\nFrance;prima\n");
    QStringList notes;
    ASSERT_TRUE(FileImport::Run(doc, path, {}, notes));
    std::map<QString, int> points;
    for (int i = 0; i < doc.QualityLevels().Count(); ++i) {
        const auto& level = static_cast<const CQualityLevel&>(*doc.QualityLevels().At(i));
        points[level.GetTitle()] = level.GetPoints();
    }
    const std::map<QString, int> expected{
        {u"ss"_s, 20}, {u"vz"_s, 7}, {u"MS-63"_s, 63}, {u"prima"_s, 0}};
    EXPECT_EQ(points, expected);
    // Higher points first, as the document keeps its levels.
    EXPECT_EQ(Titles(doc.QualityLevels()).front(), u"MS-63"_s);
}

namespace {

// An OpenNumismat file as the program writes it, with a coin of every status, the
// grade beside the striking quality and rich-text notes without the rich_text setting.
void WriteOpenNumismat(const QString& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const char* script =
        "CREATE TABLE settings (title TEXT, value TEXT);"
        "INSERT INTO settings VALUES ('Version', '10'), ('Type', 'OpenNumismat');"
        "CREATE TABLE photos (id INTEGER PRIMARY KEY, image BLOB);"
        "CREATE TABLE coins (id INTEGER PRIMARY KEY, title TEXT, value NUMERIC, unit TEXT,"
        " country TEXT, year INTEGER, grade TEXT, quality TEXT, status TEXT, note TEXT);"
        "INSERT INTO coins (title, value, unit, country, year, grade, quality, status, note)"
        " VALUES"
        " ('Owned', 1, 'Mark', 'Germany', 1900, 'XF', 'BU', 'owned',"
        "  '<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"><html><head><style "
        "type=\"text/css\">p { margin: 0; }</style></head><body><p>rich <b>text</b></p>"
        "</body></html>'),"
        " ('Ordered', 1, 'Mark', 'Germany', 1901, 'VF', NULL, 'ordered', '<p>a &amp; b</p>'),"
        " ('Sale', 1, 'Mark', 'Germany', 1902, 'F', NULL, 'sale', 'plain <3 text'),"
        " ('Duplicate', 1, 'Mark', 'Germany', 1903, 'F', NULL, 'duplicate', NULL),"
        " ('Replacement', 1, 'Mark', 'Germany', 1904, 'F', NULL, 'replacement', NULL),"
        " ('Wish', 1, 'Mark', 'Germany', 1905, 'F', NULL, 'wish', NULL),"
        " ('Missing', 1, 'Mark', 'Germany', 1906, 'F', NULL, 'missing', NULL),"
        " ('Sold', 1, 'Mark', 'Germany', 1907, 'F', NULL, 'sold', NULL),"
        " ('Bidding', 1, 'Mark', 'Germany', 1908, 'F', NULL, 'bidding', NULL),"
        " ('Demo', 1, 'Mark', 'Germany', 1909, 'F', NULL, 'demo', NULL),"
        " ('Pass', 1, 'Mark', 'Germany', 1910, 'F', NULL, 'pass', NULL);";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, script, nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    sqlite3_close(db);
}

} // namespace

TEST(MovingInPeersTest, OpenNumismatGradesStatusesAndRichText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"coins.db"_s);
    WriteOpenNumismat(path);
    SImportSource source;
    ASSERT_TRUE(FileImport::ReadSource(path, ImportType::OpenNumismat, {}, source));
    CItemList coins(CollectibleKind::Coin);
    CImportMapping mapping(coins, source.table);
    mapping.MatchByName();
    EXPECT_EQ(ColumnOf(mapping, "Quality"), u"grade"_s);
    // The collection's statuses come in; the wishes, the sold and the rest are counted.
    EXPECT_EQ(mapping.LeftOutRows(), 6);
    EXPECT_TRUE(mapping.Warnings().contains(u"6 rows are left out by their status."_s));
    SImportSummary summary = ImportItems::Build(mapping, coins);
    ASSERT_EQ(coins.Count(), 5);
    EXPECT_EQ(coins.At(0)->GetQuality(), u"XF"_s);
    EXPECT_EQ(coins.At(0)->GetComments(), u"rich text\r\nStriking quality: BU\r\nstatus: owned"_s);
    EXPECT_EQ(coins.At(1)->GetComments(), u"a & b\r\nstatus: ordered"_s);
    EXPECT_EQ(coins.At(2)->GetComments(), u"plain <3 text\r\nstatus: sale"_s);
    EXPECT_EQ(summary.Lines(CollectibleKind::Coin).at(2),
              u"6 rows were left out by the choice of what to bring in: 1 wish, 1 missing, "
              u"1 sold, 1 bidding, 1 demo, 1 pass."_s);

    // Asked for, the wishes come in too.
    mapping.SetKept(u"wish"_s, true);
    CItemList withWishes(CollectibleKind::Coin);
    ImportItems::Build(mapping, withWishes);
    EXPECT_EQ(withWishes.Count(), 6);
    EXPECT_EQ(withWishes.At(5)->Year().GetYear(), 1905);
}

// The collection's title comes from a Tellico file into a new collection; one with its
// own title or with items keeps its title.
TEST(MovingInPeersTest, TellicosTitleBecomesTheCollections) {
    enum class Before { New, OwnTitle, WithItems };
    for (const Before before : {Before::New, Before::OwnTitle, Before::WithItems}) {
        SCOPED_TRACE(static_cast<int>(before));
        CColDoc doc;
        doc.SetKind(CollectibleKind::Coin);
        if (before == Before::OwnTitle)
            doc.Options().title = u"Grandfather's coins"_s;
        if (before == Before::WithItems)
            doc.Items().Append(std::make_unique<CCoin>());
        QStringList notes;
        ASSERT_TRUE(FileImport::Run(doc, TestDataPath("tellico/coins.tc"), {}, notes));
        const char* expected = before == Before::New        ? "My Coins"
                               : before == Before::OwnTitle ? "Grandfather's coins"
                                                            : "My Collection";
        EXPECT_EQ(doc.Options().title, QString::fromUtf8(expected));
    }
}

namespace {

// A collector's spreadsheet of 200 coins, as LibreOffice Calc saves it, and how its
// cells are written, read here without the import's readers.
struct SCollectorSheet {
    const char* file;
    std::array<const char*, 9> columns; // country … photo
    const char* dateFormat;
    QString (*price)(QString cell);
    const char* approximateYear; // a row's year as written
};

QString UsPrice(QString cell) {
    return cell.remove(u'$').remove(u',');
}

QString GermanPrice(QString cell) {
    return cell.remove(u'€').remove(u'.').replace(u',', u'.').trimmed();
}

const SCollectorSheet kSheets[] = {
    {"csv/collector-en.csv",
     {"Country", "Denomination", "Year", "Mint mark", "Condition", "Price paid", "Date bought",
      "Notes", "Photo"},
     "MM/dd/yyyy",
     &UsPrice,
     "ca. 1858"},
    {"csv/collector-de.csv",
     {"Land", "Nominal", "Jahr", "Münzzeichen", "Erhaltung", "Preis", "Kaufdatum", "Bemerkungen",
      "Foto"},
     "dd.MM.yyyy",
     &GermanPrice,
     "um 1900"},
};

class CollectorSheetTest : public ::testing::TestWithParam<SCollectorSheet> {};

} // namespace

// Every cell of both sheets is found again: in its field, or as written in the comments;
// an empty date stays unknown, the pictures arrive from their files, the other names of
// countries become the built-in ones, and only the photo that is not there is noted.
TEST_P(CollectorSheetTest, MovesInWithNothingLost) {
    const SCollectorSheet& sheet = GetParam();
    const QString path = TestDataPath(sheet.file);
    CImportTable cells = ReadCsv(ReadBytes(path));
    const auto column = [&](int which) {
        for (int c = 0; c < cells.ColumnCount(); ++c)
            if (cells.Columns()[c].name == QString::fromUtf8(sheet.columns[which]))
                return c;
        ADD_FAILURE() << sheet.columns[which];
        return 0;
    };
    CColDoc doc;
    doc.SetKind(CollectibleKind::Coin);
    QStringList notes;
    SImportSummary summary;
    ASSERT_TRUE(FileImport::Run(doc, path, {}, notes, &summary));
    ASSERT_EQ(doc.Items().Count(), 200);
    ASSERT_EQ(cells.RowCount(), 200);
    const std::int64_t importedAt = QDateTime::currentSecsSinceEpoch();
    int pictures = 0;
    QStringList missing;
    bool approximateSeen = false;
    for (int row = 0; row < 200; ++row) {
        SCOPED_TRACE(row + 1);
        const auto& coin = static_cast<const CCoin&>(*doc.Items().At(row));
        const auto cell = [&](int which) { return cells.Cell(row, column(which)).toString(); };
        const QString& comments = coin.GetComments();
        const QString country = cell(0);
        EXPECT_EQ(coin.GetCountry(), CCountryNames::Shared().ListedName(country).value_or(country));
        // "2½ Mark": a number, then the unit.
        EXPECT_GT(coin.GetNominal(), 0.0f);
        EXPECT_TRUE(cell(1).endsWith(u' ' + coin.GetCurrency())) << cell(1).toStdString();
        bool number = false;
        const int year = cell(2).toInt(&number);
        if (number) {
            EXPECT_EQ(coin.Year().GetYear(), year);
        } else if (!cell(2).isEmpty()) {
            EXPECT_TRUE(comments.contains(u"Year as written: "_s + cell(2)) ||
                        comments.contains(cells.Columns()[column(2)].name + u": "_s + cell(2)))
                << comments.toStdString();
            approximateSeen |= cell(2) == QString::fromUtf8(sheet.approximateYear);
        }
        EXPECT_EQ(coin.GetMint(), cell(3));
        EXPECT_EQ(coin.GetQuality(), cell(4));
        const QString price = sheet.price(cell(5));
        bool priceRead = false;
        price.toFloat(&priceRead);
        if (cell(5).isEmpty()) {
            EXPECT_FALSE(coin.Price().IsPriceKnown());
        } else if (priceRead) {
            EXPECT_FLOAT_EQ(coin.Price().GetPrice(), price.toFloat());
        } else {
            EXPECT_TRUE(comments.contains(cells.Columns()[column(5)].name + u": "_s + cell(5)));
        }
        const QDate bought = QDate::fromString(cell(6), QString::fromLatin1(sheet.dateFormat));
        if (cell(6).isEmpty()) {
            EXPECT_EQ(coin.GetIncomeDate(), 0);
        } else if (bought.isValid()) {
            EXPECT_EQ(coin.GetIncomeDate(), QDateTime(bought, QTime(0, 0)).toSecsSinceEpoch());
        } else {
            EXPECT_TRUE(
                comments.contains(cells.Columns()[column(6)].name + u" as written: "_s + cell(6)))
                << comments.toStdString();
        }
        // Never the moment of the import.
        EXPECT_LT(coin.GetIncomeDate(), importedAt - 24 * 3600);
        if (!cell(7).isEmpty()) {
            EXPECT_TRUE(comments.startsWith(QString(cell(7)).replace(u"\n"_s, u"\r\n"_s)));
        }
        for (const QString& name : cell(8).split(u';', Qt::SkipEmptyParts)) {
            const QString file =
                QFileInfo(path).dir().filePath(QString(name.trimmed()).replace(u'\\', u'/'));
            if (QFileInfo::exists(file))
                ++pictures;
            else
                missing << name.trimmed();
        }
        EXPECT_EQ(coin.ImageCount(), cell(8).isEmpty() ? 0
                                                       : cell(8).count(u';') + 1 -
                                                             (missing.contains(cell(8)) ? 1 : 0));
    }
    EXPECT_TRUE(approximateSeen);
    EXPECT_EQ(summary.pictures, pictures);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(summary.pictureNotes.size(), 1);
    EXPECT_TRUE(notes.contains(summary.pictureNotes.front()));
    EXPECT_TRUE(summary.pictureNotes.front().contains(missing.front()));
    EXPECT_TRUE(summary.notImported.empty());
    // The built-in countries, not new ones of their other names.
    for (const char* name : {"USA", "United States", "UK", "Österreich", "Deutschland"})
        EXPECT_FALSE(doc.Countries().FindByName(QString::fromUtf8(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(Both, CollectorSheetTest, ::testing::ValuesIn(kSheets),
                         [](const auto& info) {
                             return QString::fromLatin1(info.param.file)
                                 .section(u'/', 1)
                                 .section(u'.', 0, 0)
                                 .remove(u'-')
                                 .toStdString();
                         });

// A few coins of the sheets by hand: what a collector would check first.
TEST(MovingInSheetsTest, TheFirstCoinsOfBothSheets) {
    CColDoc english;
    english.SetKind(CollectibleKind::Coin);
    QStringList notes;
    ASSERT_TRUE(FileImport::Run(english, TestDataPath("csv/collector-en.csv"), {}, notes));
    // "Germany","2½ Pfennig",1978,"CC","UNC","$1,490.15",,"Bought at the ANA show, 2nd day"
    const auto& first = static_cast<const CCoin&>(*english.Items().At(0));
    EXPECT_FLOAT_EQ(first.GetNominal(), 2.5f);
    EXPECT_EQ(first.GetCurrency(), u"Pfennig"_s);
    EXPECT_FLOAT_EQ(first.Price().GetPrice(), 1490.15f);
    EXPECT_EQ(first.GetIncomeDate(), 0);
    EXPECT_EQ(first.ImageCount(), 1);
    // "Austria","2½ Schilling",1843,,"AU-58",,09/05/2021: September, as the column's
    // 08/13/1980 shows.
    EXPECT_EQ(english.Items().At(2)->GetIncomeDate(), LocalDate(2021, 9, 5));
    const auto* au58 =
        static_cast<const CQualityLevel*>(english.QualityLevels().FindByName(u"AU-58"_s));
    ASSERT_TRUE(au58);
    EXPECT_EQ(au58->GetPoints(), 58);

    CColDoc german;
    german.SetKind(CollectibleKind::Coin);
    ASSERT_TRUE(FileImport::Run(german, TestDataPath("csv/collector-de.csv"), {}, notes));
    // "Deutschland";"1 Cent";1901;"A";"vz+";1.599,85 €;18.11.2022
    const auto& second = static_cast<const CCoin&>(*german.Items().At(1));
    EXPECT_EQ(second.GetCountry(), u"Germany"_s);
    EXPECT_FLOAT_EQ(second.Price().GetPrice(), 1599.85f);
    EXPECT_EQ(second.GetIncomeDate(), LocalDate(2022, 11, 18));
    const auto* ss = static_cast<const CQualityLevel*>(german.QualityLevels().FindByName(u"ss"_s));
    ASSERT_TRUE(ss);
    EXPECT_EQ(ss->GetPoints(), 20);
}
