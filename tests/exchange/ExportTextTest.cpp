#include "ExchangeTestSupport.h"

#include "exchange/ExportText.h"
#include "exchange/ItemExport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

using namespace std::literals;

namespace {

// The sv literals carry their length, so a text that ends in a zero character, as in the "nul"
// row, is compared whole.
struct SEscapeCase {
    std::u16string_view input;
    std::u16string_view markup;
    std::u16string_view csv;
    std::u16string_view sql;
    std::u16string_view rtf;
};

// Each row: what the XML/HTML, semicolon-list, SQL and rich-text writers make of
// one text. Markup escapes both quotes: the same text fills element content and
// attribute values in either kind of quotes.
const SEscapeCase kEscapeCases[] = {
    {u""sv, u""sv, u""sv, u"NULL"sv, u""sv},
    {u"plain text"sv, u"plain text"sv, u"plain text"sv, u"\"plain text\""sv, u"plain text"sv},
    {u"a & b <c> d"sv, u"a &amp; b &lt;c&gt; d"sv, u"a & b <c> d"sv, u"\"a & b <c> d\""sv,
     u"a & b <c> d"sv},
    {u"say \"hi\""sv, u"say &quot;hi&quot;"sv, u"\"say \"\"hi\"\"\""sv, u"\"say \\\"hi\\\"\""sv,
     u"say \"hi\""sv},
    {u"it's"sv, u"it&#39;s"sv, u"it's"sv, u"\"it\\'s\""sv, u"it's"sv},
    {u"x' onmouseover='alert(1)"sv, u"x&#39; onmouseover=&#39;alert(1)"sv,
     u"x' onmouseover='alert(1)"sv, u"\"x\\' onmouseover=\\'alert(1)\""sv,
     u"x' onmouseover='alert(1)"sv},
    {u"a;b"sv, u"a;b"sv, u"\"a;b\""sv, u"\"a;b\""sv, u"a;b"sv},
    {u"one\r\ntwo\nthree\rfour"sv, u"one&#13;\ntwo\nthree&#13;four"sv,
     u"\"one\r\ntwo\nthree\rfour\""sv, u"\"one\\r\\ntwo\\r\\nthree\\rfour\""sv,
     u"one\\line two\\line three\\line four"sv},
    {u"C:\\dir\\"sv, u"C:\\dir\\"sv, u"C:\\dir\\"sv, u"\"C:\\\\dir\\\\\""sv, u"C:\\\\dir\\\\"sv},
    {u"tab\there"sv, u"tab\there"sv, u"tab\there"sv, u"\"tab\there\""sv, u"tab\\tab here"sv},
    {u"bell\u0007 nul\0"sv, u"bell&#7; nul&#0;"sv, u"bell\u0007 nul\0"sv,
     u"\"bell\u0007 nul\\0\""sv, u"bell nul"sv},
    {u"end\u001a"sv, u"end&#26;"sv, u"end\u001a"sv, u"\"end\\Z\""sv, u"end"sv},
    {u"Ärger €"sv, u"Ärger €"sv, u"Ärger €"sv, u"\"Ärger €\""sv, u"\\u196?rger \\u8364?"sv},
    {u"{가}"sv, u"{가}"sv, u"{가}"sv, u"\"{가}\""sv, u"\\{\\u-21504?\\}"sv},
};

QString Escaped(const std::function<void(QString&, QStringView)>& append, QStringView text) {
    QString out;
    append(out, text);
    return out;
}

// Fields of one semicolon-separated record as RFC 4180 readers split them.
QStringList ReadCsvRecord(QStringView line, qsizetype& pos) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: the first is skipped, the second
            // added. A single quote ends the quoted part, after which ";" separates fields again.
            if (c == u'"' && pos + 1 < line.size() && line[pos + 1] == u'"')
                field += line[++pos];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            fields << std::exchange(field, QString());
        } else if (c == u'\r' && pos + 1 < line.size() && line[pos + 1] == u'\n') {
            // The break skips the loop's own ++pos, so pos has to be moved past both characters
            // here for the next call to start at the next record.
            pos += 2;
            break;
        } else {
            field += c;
        }
    }
    // The last field has no separator after it. A record that ends in ";" therefore gives one
    // more, empty field.
    fields << field;
    return fields;
}

} // namespace

TEST(ExportTextTest, EachFormatEscapesAsItsReadersExpect) {
    for (const SEscapeCase& row : kEscapeCases) {
        const QStringView input(row.input);
        SCOPED_TRACE(input.toString().toStdString());
        // A carriage return becomes "&#13;" because XML readers turn a bare one into a line feed.
        EXPECT_EQ(Escaped(ExportText::AppendMarkup, input), QStringView(row.markup));
        // Quotes are added only around a text that holds a separator, a quote or a line break.
        EXPECT_EQ(Escaped(ExportText::AppendCsv, input), QStringView(row.csv));
        // An empty text becomes the bare word NULL, without quotes. A lone line feed is written as
        // "\r\n", while a lone carriage return stays as it is.
        EXPECT_EQ(Escaped(ExportText::AppendSql, input), QStringView(row.sql));
        EXPECT_EQ(Escaped(ExportText::AppendRtf, input), QStringView(row.rtf));
    }
}

TEST(ExportTextTest, XmlNamesAreValidForAnyTitle) {
    // A run of unsuitable characters shrinks to one "_", as in "Storage / Album". XML names cannot
    // start with a digit, hence "_1st-choice". A "#" standing alone becomes "No", but at the end
    // of "Ext#" it is just "_".
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"Title"sv, u"Title"sv},
        {u"Storage / Album"sv, u"Storage_Album"sv},
        {u"#"sv, u"No"sv},
        {u"%"sv, u"Percent"sv},
        {u"% / #"sv, u"PercentNo"sv},
        {u"?"sv, u"_"sv},
        {u"Ext#"sv, u"Ext_"sv},
        {u"Nr."sv, u"Nr."sv},
        {u"1st-choice"sv, u"_1st-choice"sv},
        {u"Année <1>"sv, u"Année_1_"sv},
        {u""sv, u"_"sv},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(Escaped(ExportText::AppendXmlName, QStringView(title)), QStringView(name));
}

TEST(ExportTextTest, NumbersDoNotDependOnTheLocale) {
    const std::pair<float, const char16_t*> cases[] = {
        {0, u"0.000000"},
        {2.5f, u"2.500000"},
        {-0.125f, u"-0.125000"},
        {1e7f, u"10000000.000000"},
        {0.1f, u"0.100000"},
        {39.54f, u"39.540000"},
        // Typed as 17421.86: not the 17421.859375 of the float's binary value.
        {17421.86f, u"17421.860000"},
    };
    for (const auto& [value, text] : cases) {
        QString out;
        ExportText::AppendFixed(out, value);
        EXPECT_EQ(out, QStringView(text));
    }
    QString out;
    ExportText::AppendInteger(out, -4294967296LL);
    EXPECT_EQ(out, u"-4294967296");
}

TEST(ExportTextTest, CsvRowsSplitIntoTheirFieldsWithAStandardReader) {
    CCoin coin;
    ExchangeTest::FillEveryField(coin);
    CItemExporter exporter(ExportFormat::Csv, QString());
    QString rows;
    exporter.ExportRow(rows, coin);
    // A second row in the same string shows that the first one ends where a reader expects it to.
    exporter.ExportRow(rows, coin);

    qsizetype pos = 0;
    for (int row = 0; row < 2; ++row) {
        const QStringList record = ReadCsvRecord(rows, pos);
        // 34 coin columns, each followed by ";", so the last field is empty.
        ASSERT_EQ(record.size(), 35);
        // The positions follow the column order of the export, so a column inserted there shifts
        // the numbers after it.
        EXPECT_EQ(record[0], u"42");
        EXPECT_EQ(record[5], coin.GetStorage()); // holds ";" and quotes
        EXPECT_EQ(record[6], coin.GetDonator());
        EXPECT_EQ(record[13], coin.GetComments()); // two lines
        EXPECT_EQ(record[18], coin.GetCustomField(4));
        EXPECT_EQ(record[29], u"NCLT");
        EXPECT_EQ(record[30], coin.GetTitle());
        EXPECT_EQ(record[33], u"Yes"); // regional issue
        EXPECT_EQ(record[34], QString());
    }
    // The two records must use up the whole text, with nothing left after the last line break.
    EXPECT_EQ(pos, rows.size());
}
