#include "ExchangeTestSupport.h"
#include "Fakes.h"

#include "browse/ListModel.h"
#include "core/AppSettings.h"
#include "core/Country.h"
#include "exchange/ExportFormat.h"
#include "exchange/FileFilters.h"
#include "exchange/RtfTableLayout.h"
#include "exchange/SaveView.h"
#include "exchange/ViewWriter.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

// Hides a column of the set a view shows, through the stored layouts.
void HideColumn(const CColDoc& doc, ViewKind view, ColumnId id) {
    // The column is hidden by changing one byte of the layout in its stored form and saving it
    // again. A list sees the change only when it next reads its layouts, so call this before Show.
    ColumnSets sets = DefaultColumnSets();
    ReadLayouts(sets);
    ColumnSet& set = sets[static_cast<size_t>(*ColumnSetOfView(view, doc.Kind()))];
    const std::optional<int> column = set.Find(id);
    ASSERT_TRUE(column);
    // For column 2 the byte cleared below is 5 + 2 * 12 + 8 = 37.
    QByteArray layout = set.StoredLayout();
    // After the sort column and direction, 12 bytes per column; the visible byte is
    // the ninth.
    layout[5 + *column * 12 + 8] = 0;
    set.LoadStoredLayout(layout);
    SaveLayouts(sets);
}

// The right cell edges of a rich-text table's row definition.
std::vector<int> CellBoundaries(const QString& rtf) {
    // The first section drops all text up to the first \trgaph90, the second cuts at the next
    // \pard, so later rows add nothing. \cellx1500\cellx6000 gives {1500, 6000}; a text without
    // the marker gives an empty list.
    const QString definition = rtf.section(u"\\trgaph90"_s, 1).section(u"\\pard"_s, 0, 0);
    std::vector<int> boundaries;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(u"\\\\cellx(\\d+)"_s).globalMatch(definition))
        boundaries.push_back(match.captured(1).toInt());
    return boundaries;
}

class SaveViewFixture : public CommandFixture {
protected:
    void TearDown() override {
        // Without this the Comments column hidden by the byte-for-byte test would stay hidden in
        // the tests after it.
        const int set = *ColumnSetOfView(ViewKind::Collection, CollectibleKind::Coin);
        CAppSettings::RemoveValue(u"List.1.36"_s, u"LCM2-%1"_s.arg(set));
    }

    void Show(ViewKind view) {
        // The layouts are read afresh on each call, so that a column hidden just before is left
        // out of what the view shows.
        m_list.ReadLayouts();
        m_list.Fill(view);
    }

    QString SaveAs(const QString& name) {
        // Expects the command to succeed; a test of a failing save has to call SaveView::Run
        // itself. Loops over several views pass the same name again, and then the text must be
        // that of the latest run alone.
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(SaveView::Run(m_doc, m_list, path));
        return QString::fromUtf8(ReadBytes(path));
    }

    // The document belongs to a base class, so it is built before this list and destroyed after
    // it.
    CListModel m_list{m_doc};
};

} // namespace

// One byte-exact file per format of the Collection view, with its Comments column
// hidden: frames, header, cells and escaping. The rich-text table and the web pages
// hold only the columns shown, the pages under the collection's title.
TEST_P(SaveViewFixture, WritesTheFixtureByteForByte) {
    HideColumn(m_doc, ViewKind::Collection, ColumnId::Comments);
    Show(ViewKind::Collection);
    const QString name = QStringLiteral("view") + QLatin1StringView(GetParam());

    const QString written = SaveAs(name);

    const QByteArray expected = ReadBytes(TestDataPath("exchange/") + name);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(written.toStdString(), expected.toStdString());
    // The rich text and the web pages hold the columns shown, the other formats all.
    const bool shownOnly = name == u"view.rtf"_s || name == u"view.htm"_s || name == u"view.html"_s;
    EXPECT_EQ(written.contains(u"Second line"_s), !shownOnly) << "the hidden comments";
    EXPECT_EQ(m_sounds.played, QStringList{u"SaveView"_s});
    EXPECT_EQ(m_progress.range, 2);
    EXPECT_EQ(m_progress.steps, 2);
    EXPECT_TRUE(m_progress.ended);
}

// Each ending here needs its own expected file in the exchange folder of the test data.
INSTANTIATE_TEST_SUITE_P(EveryFormat, SaveViewFixture,
                         ::testing::Values(".xml", ".rtf", ".xls", ".htm", ".html", ".txt",
                                           ".csv"));

TEST(SaveViewFormatTest, ChosenByTheLastFourCharacters) {
    // Case does not matter, and the dot counts only where it falls within the last four
    // characters: "a.htm" ends in ".htm", while "a.HTML" and "xhtml" both end in "html". "a.ht" is
    // four characters long as a whole and matches no format.
    const std::pair<const char*, SaveViewFormat> cases[] = {
        {"a.xml", SaveViewFormat::Xml},         {"a.RTF", SaveViewFormat::Rtf},
        {"a.xls", SaveViewFormat::Xls},         {"a.htm", SaveViewFormat::SimpleHtml},
        {"a.HTML", SaveViewFormat::StyledHtml}, {"a.txt", SaveViewFormat::Txt},
        {"a.csv", SaveViewFormat::Csv},         {"a.ht", SaveViewFormat::None},
        {"a.sql", SaveViewFormat::None},        {"xhtml", SaveViewFormat::StyledHtml},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(SaveViewFormatOf(QString::fromLatin1(path)), format) << path;
}

// The command still reports success, which SaveAs expects: the file is created and nothing is
// written into it.
TEST_F(SaveViewFixture, AnEndingOfNoFormatGivesAnEmptyFile) {
    Show(ViewKind::Collection);
    EXPECT_TRUE(SaveAs(u"view.ht"_s).isEmpty());
    EXPECT_TRUE(QFile::exists(m_dir.filePath(u"view.ht"_s)));
}

TEST_F(SaveViewFixture, TheXmlOfAnyViewIsWellFormed) {
    for (const ViewKind view : {ViewKind::Collection, ViewKind::Statistics, ViewKind::ByCountry}) {
        Show(view);
        const QByteArray bytes = SaveAs(u"view.xml"_s).toUtf8();
        pugi::xml_document xml;
        const pugi::xml_parse_result parsed = xml.load_buffer(bytes.data(), bytes.size());
        EXPECT_TRUE(parsed) << static_cast<int>(view) << ": " << parsed.description();
        // One item element directly under the root for each row of the list, so a row lost or
        // written twice shows up even when the XML parses.
        EXPECT_EQ(xml.child("XML").select_nodes("item").size(),
                  static_cast<size_t>(m_list.RowCount()));
    }
}

// "#" and "%" both used to become "_"; custom fields may share a name.
TEST_F(SaveViewFixture, TheXmlElementNamesOfOneHeaderAreUnique) {
    // Giving all the custom fields one name forces the numbering: the first stays Notes, the next
    // become Notes_2 to Notes_5.
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        m_doc.Items().Names().SetCustomField(i, u"Notes"_s);
    // Cells without a value get no element. The country entry carries the title of the first
    // item's country, so that its comments and bank address can fill the URL and Comments cells of
    // the ByCountry row.
    auto country = std::make_unique<CCountry>();
    country->SetTitle(m_doc.Items().At(0)->GetCountry());
    country->SetComments(u"Kingdom"_s);
    country->SetBankUrl(u"https://bank.example"_s);
    m_doc.Countries().Append(std::move(country));
    const std::pair<ViewKind, std::vector<std::string>> cases[] = {
        {ViewKind::ByCountry,
         {"No", "Country", "Coins", "Percent", "URL", "Field_1", "Field_2", "Field_3", "Field_4",
          "Field_5", "Comments"}},
        {ViewKind::Collection,
         {"No",      "Nr.",        "Nominal",  "Currency",  "Country", "Year",          "Quality",
          "Region",  "Mint",       "Material", "Usage",     "Dups",    "Storage_Album", "Donator",
          "Ext_",    "Real_Price", "Price",    "Coin_Type", "Income",  "Images",        "Notes",
          "Notes_2", "Notes_3",    "Notes_4",  "Notes_5",   "Comments"}},
    };
    for (const auto& [view, expected] : cases) {
        Show(view);
        const QByteArray bytes = SaveAs(u"view.xml"_s).toUtf8();
        pugi::xml_document xml;
        ASSERT_TRUE(xml.load_buffer(bytes.data(), bytes.size()));
        const pugi::xml_node item = xml.child("XML").child("item");
        ASSERT_TRUE(item);
        std::vector<std::string> names;
        // The comparison goes one way: a name that was written must be in the expected list, but
        // an expected name that was not written is no failure.
        for (const pugi::xml_node& cell : item.children())
            names.emplace_back(cell.name());
        // Empty cells are left out, so the first row of the small collection has them all.
        for (const std::string& name : names)
            EXPECT_NE(std::ranges::find(expected, name), expected.end()) << name;
        // adjacent_find sees only neighbours, so equal names have to be brought together by
        // sorting first.
        std::ranges::sort(names);
        EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
    }
}

// The rich-text table holds the columns shown, at their widths in the list (15 twips a
// pixel), at 8 points, on a page turned on its side when the table is wider than
// the upright page.
TEST(RtfViewWriterTest, TheColumnsShownAtTheirListWidths) {
    struct SCase {
        std::vector<std::pair<int, bool>> columns;
        std::vector<int> boundaries;
        bool landscape;
    };
    // In the first case 100 * 15 = 1500 is the first edge, and the hidden column takes no room, so
    // the second is 1500 + 300 * 15 = 6000. In the second case the edge at 12000 lies beyond the
    // upright paper width of 11906.
    const SCase cases[] = {
        {{{100, true}, {200, false}, {300, true}}, {1500, 6000}, false},
        {{{400, true}, {400, true}}, {6000, 12000}, true},
    };
    for (const SCase& c : cases) {
        std::vector<SViewColumn> columns;
        for (const auto& [width, visible] : c.columns)
            columns.push_back({u"Title"_s, ColumnId::Title, width, visible});
        QString rtf;
        // Start alone writes the page setup and the title row, which is all these checks need.
        CViewWriter::Make(SaveViewFormat::Rtf, std::move(columns))->Start(rtf);
        EXPECT_EQ(CellBoundaries(rtf), c.boundaries) << rtf.toStdString();
        EXPECT_EQ(rtf.contains(u"\\landscape"_s), c.landscape);
        EXPECT_TRUE(rtf.contains(c.landscape ? u"\\paperw16838\\paperh11906"_s
                                             : u"\\paperw11906\\paperh16838"_s));
        // One title cell per boundary: a hidden column must have neither. The \fs16 checked next
        // is in half points, that is 8 points.
        EXPECT_EQ(rtf.count(u"\\pard\\intbl Title\\cell"_s), c.boundaries.size());
        EXPECT_TRUE(rtf.contains(u"\\fs16\r\n\\trowd"_s));
    }
}

// A row's words widen their columns, even when the writer saw them only in the rows.
TEST_F(SaveViewFixture, TheRtfColumnsHoldTheLongestWordOfTheirRows) {
    m_doc.Items().At(0)->SetCountry(u"Liechtensteinliechtenstein"_s);
    Show(ViewKind::Collection);
    const std::vector<int> boundaries = CellBoundaries(SaveAs(u"view.rtf"_s));
    // This is a position in the list, hidden columns included, while the boundaries cover only the
    // visible ones. The positions shown are collected so that the one can be turned into an index
    // of the other.
    const int country = static_cast<int>(m_list.ColumnTitles().indexOf(u"Country"_s));
    std::vector<int> shown;
    for (int position = 0; position < m_list.ColumnCount(); ++position)
        if (m_list.Columns().Column(m_list.DataColumn(position)).visible)
            shown.push_back(position);
    ASSERT_EQ(boundaries.size(), shown.size());
    const size_t at = static_cast<size_t>(std::ranges::find(shown, country) - shown.begin());
    ASSERT_LT(at, shown.size());
    // Boundaries are right edges counted from the left of the table, so a width is the distance to
    // the edge before, or to 0 for the first column. It must reach 2 * 943 = 1886 twips.
    const int width = boundaries[at] - (at > 0 ? boundaries[at - 1] : 0);
    EXPECT_GE(width, 2 * RtfTextTwips(u"Liechtenstein"));
}

TEST_F(SaveViewFixture, TheRtfRowOfEveryViewHasIncreasingBoundaries) {
    for (const ViewKind view : {ViewKind::Collection, ViewKind::Statistics, ViewKind::ByCountry}) {
        Show(view);
        const std::vector<int> boundaries = CellBoundaries(SaveAs(u"view.rtf"_s));
        int shown = 0;
        for (int column = 0; column < m_list.Columns().Count(); ++column)
            shown += m_list.Columns().Column(column).visible ? 1 : 0;
        ASSERT_EQ(boundaries.size(), static_cast<size_t>(shown));
        // greater_equal finds a neighbour that is equal or smaller, so reaching the end means the
        // edges strictly increase and no column has zero width.
        EXPECT_EQ(std::ranges::adjacent_find(boundaries, std::greater_equal<>()), boundaries.end());
    }
}

TEST_F(SaveViewFixture, StyledRowsAlternateTheStoredColours) {
    // Red is in the lowest byte, so 5, 10 and 15 become #050a0f in the page.
    CAppSettings::Write(Settings::ListItemBkColor2, 5 | 10 << 8 | 15 << 16);
    Show(ViewKind::Collection);
    const QString page = SaveAs(u"view.html"_s);
    CAppSettings::RemoveValue(u"Settings"_s, u"ListItemBkColor2"_s);

    const qsizetype first = page.indexOf(u"<tr bgColor=\"#050a0f\">"_s);
    const qsizetype second = page.indexOf(u"<tr bgColor=\"#fafafd\">"_s);
    // indexOf gives -1 for a missing text, so the first check also proves that the stored colour
    // was found, and the second then fails if the other colour is missing.
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
}

// Addresses from a document become links only for web, mail and ftp.
TEST_F(SaveViewFixture, OnlyWebAddressesBecomeLinks) {
    // Five characters of the address serve as title, which gives the two countries different
    // names, "https" and "javas".
    for (const char* url : {"https://bank.example/?a=1&b=2", "javascript:alert(1)"}) {
        auto country = std::make_unique<CCountry>();
        country->SetTitle(QString::fromLatin1(url).left(5));
        country->SetBankUrl(QString::fromLatin1(url));
        m_doc.Countries().Append(std::move(country));
    }
    Show(ViewKind::Countries);
    const QString page = SaveAs(u"countries.htm"_s);
    // The ampersand is escaped both in the link target and in the text shown.
    EXPECT_TRUE(page.contains(u"<td><a href=\"https://bank.example/?a=1&amp;b=2\" "
                              u"target=\"_blank\">https://bank.example/?a=1&amp;b=2</a></td>"_s));
    EXPECT_TRUE(page.contains(u"<td>javascript:alert(1)</td>"_s));
    EXPECT_FALSE(page.contains(u"href=\"javascript"_s));
}

TEST_F(SaveViewFixture, AFileThatCannotBeCreatedIsReported) {
    Show(ViewKind::Collection);
    // The subfolder does not exist, so the file cannot be created. The outcome and the error
    // prompt must carry the same message, and the sound of a finished save must not play.
    const QString path = m_dir.filePath(u"missing/view.csv"_s);
    EXPECT_EQ(SaveView::Run(m_doc, m_list, path).Message(),
              u"Unable to create specified file:\n"_s + path);
    EXPECT_EQ(m_prompts.errors, QStringList{u"Unable to create specified file:\n"_s + path});
    EXPECT_TRUE(m_sounds.played.isEmpty());
}

// The save dialogs preselect the type chosen last; a stored value outside the list
// selects the first. The spreadsheet types follow the described ones, which keep their
// places; CSV for spreadsheets is told from the semicolon list by the type chosen.
TEST(FileFiltersTest, TheLastChoiceIsRemembered) {
    const CFileFilters& saveView = CFileFilters::SaveView();
    const CFileFilters& exportFilters = CFileFilters::Export();
    EXPECT_EQ(saveView.Filters().mid(6),
              (QStringList{u"CSV (semicolon divider) (*.csv)"_s, u"Excel workbook (*.xlsx)"_s,
                           u"CSV for spreadsheets (*.csv)"_s}));
    EXPECT_EQ(exportFilters.Filters().mid(4),
              (QStringList{u"SQL-Scripts (*.sql)"_s, u"Excel workbook (*.xlsx)"_s,
                           u"CSV for spreadsheets (*.csv)"_s}));
    EXPECT_EQ(saveView.LastChoice(), 0);
    EXPECT_EQ(exportFilters.LastChoice(), 1);
    EXPECT_FALSE(saveView.IsSheetCsv(6));
    EXPECT_TRUE(saveView.IsSheetCsv(8));
    EXPECT_TRUE(exportFilters.IsSheetCsv(6));
    EXPECT_FALSE(exportFilters.IsSheetCsv(7));
    EXPECT_EQ(SaveViewFormatOf(u"a.CSV"_s, true), SaveViewFormat::SheetCsv);
    EXPECT_EQ(SaveViewFormatOf(u"a.xml"_s, true), SaveViewFormat::Xml);
    EXPECT_EQ(ExportFormatOf(u"a.xlsx"_s), ExportFormat::Xlsx);
    EXPECT_EQ(ExportFormatOf(u"a.xls"_s), ExportFormat::Xls);

    saveView.RememberChoice(6);
    EXPECT_EQ(saveView.Filters()[saveView.LastChoice()], u"CSV (semicolon divider) (*.csv)"_s);
    exportFilters.RememberChoice(7);
    EXPECT_EQ(exportFilters.LastChoice(), 0);

    CAppSettings::RemoveValue(u"Settings"_s, u"SaveViewLastSelection"_s);
    CAppSettings::RemoveValue(u"Settings"_s, u"ExportLastSelection"_s);
}
