/*
 * Checks the SQL script written for a collection: the table definition from the header and the
 * INSERT statement of an item. InsertValues exports one row and takes it apart into a map from
 * column to value, still in SQL form, so that tests compare quotes and escapes as written.
 * TableScript returns the header alone. The tests compare the two halves, since a column that is
 * inserted must also be defined and must be able to hold the value.
 */
#include "ExchangeTestSupport.h"

#include "core/Book.h"
#include "exchange/ItemExport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Splits the comma-separated list between the parentheses that follow a marker,
// keeping each value as written (quotes and escapes included).
QStringList ListAfter(const QString& line, const QString& marker) {
    // Starts at the first place the marker occurs and stops at the first closing parenthesis
    // outside quotes. A list written as "a,b",2) gives two items, "a,b" with its quotes and 2.
    qsizetype pos = line.indexOf(marker);
    EXPECT_GE(pos, 0);
    pos += marker.size();
    QStringList items;
    QString item;
    bool quoted = false;
    for (; pos < line.size(); ++pos) {
        const QChar c = line[pos];
        // The character after a backslash is taken along unseen, so that an escaped quote does not
        // count as the end of the text.
        if (quoted && c == u'\\') {
            item += c;
            item += line[++pos];
            continue;
        }
        if (c == u'"')
            quoted = !quoted;
        if (!quoted && (c == u',' || c == u')')) {
            // The exchange hands over the finished item and leaves an empty one for the next
            // value.
            items << std::exchange(item, QString());
            if (c == u')')
                break;
            continue;
        }
        item += c;
    }
    return items;
}

// The INSERT statement of an item as a map from column to value.
std::map<QString, QString> InsertValues(const CCollectible& item) {
    CItemExporter exporter(ExportFormat::Sql, QString());
    QString line;
    exporter.ExportRow(line, item);
    EXPECT_TRUE(line.endsWith(u");\r\n"_s));
    // Line breaks inside values must be written as escapes, so the only real one is at the end of
    // the statement.
    EXPECT_EQ(line.count(u"\r\n"_s), 1);
    const QStringList columns = ListAfter(line, u" ("_s);
    const QStringList values = ListAfter(line, u"VALUES("_s);
    EXPECT_EQ(columns.size(), values.size());
    std::map<QString, QString> byColumn;
    // Bounded by both lists, so that a difference in length is reported by the check above without
    // reading past the shorter one. A column named twice would leave the map smaller, which the
    // size checks of the tests notice.
    for (qsizetype i = 0; i < columns.size() && i < values.size(); ++i)
        byColumn[columns[i]] = values[i];
    return byColumn;
}

QString TableScript(const CCollectible& item, const QString& title) {
    // The item decides which table is defined; its values are not looked at here.
    CItemExporter exporter(ExportFormat::Sql, title);
    QString script;
    exporter.ExportHeader(script, item);
    return script;
}

} // namespace

TEST(SqlScriptTest, TextValuesAreEscapedForMariaDbAndEmptyOnesAreNull) {
    CCoin coin;
    // The backslash at the end matters most: left single, it would escape the closing quote and
    // the text would run on into the next value.
    coin.SetStorage(u"C:\\coins\\"_s);
    coin.SetDonator(u"say \"hi\", it's me"_s);
    // Both kinds of line break come out as \r\n, the lone \n too.
    coin.SetMint(u"one\r\ntwo\nthree"_s);
    coin.SetNominal(2.5f);
    coin.Price().SetPrice(2.5f);
    coin.Price().SetRealPrice(0);
    coin.SetCoinType(CoinType::NonCirculatingLegalTender);
    coin.SetInUse(false);
    coin.SetRegionalIssue(true);
    coin.SetDiameter(25.5f);

    const std::map<QString, QString> values = InsertValues(coin);

    const std::pair<const char*, QString> expected[] = {
        {"CS_STORAGE", uR"("C:\\coins\\")"_s},
        {"CS_DONATOR", uR"("say \"hi\", it\'s me")"_s},
        {"CS_MINT", uR"("one\r\ntwo\r\nthree")"_s},
        {"CS_COMMENTS", u"NULL"_s},
        {"CS_EXTERNALID", u"NULL"_s},
        {"CS_COUNTRY", uR"("N/A")"_s},
        {"CS_NOMINAL", uR"("2.5")"_s},
        {"CS_PRICE", u"2.500000"_s},
        {"CS_IS_PRICE", u"1"_s},
        // A real price that is known but 0 does not count as given.
        {"CS_IS_REAL_PRICE", u"0"_s},
        {"CS_REAL_PRICE", u"0.000000"_s},
        {"CS_IS_YEAR", u"0"_s},
        {"CS_YEAR", u"0"_s},
        {"CS_COINTYPE", u"2"_s},
        {"CS_IN_USE", u"0"_s},
        {"CS_IS_REGIONAL", u"1"_s},
        {"CS_DIAMETER", u"25.500000"_s},
        {"CS_INDEX", u"1"_s},
        {"CS_TITLE", u"NULL"_s},
    };
    // Counts the columns that are not listed above as well, so that a new or lost column is
    // noticed.
    EXPECT_EQ(values.size(), 35u);
    for (const auto& [column, value] : expected) {
        SCOPED_TRACE(column);
        // Stops the test here when a column is missing, because at() would throw.
        ASSERT_TRUE(values.count(QString::fromLatin1(column)));
        EXPECT_EQ(values.at(QString::fromLatin1(column)), value);
    }
}

TEST(SqlScriptTest, BooksHaveNoCurrencyColumn) {
    CBook book;
    // The currency is set on purpose: it must be left out even when the book has one.
    book.SetCurrency(u"Euro"_s);
    book.SetAuthorSignature(true);
    const QString script = TableScript(book, u"Books"_s);
    const std::map<QString, QString> values = InsertValues(book);

    EXPECT_TRUE(script.contains(u"CREATE TABLE vm_books (\r\n  BS_ID int(11)"_s));
    EXPECT_TRUE(script.contains(u"  BS_AUTHOR longtext,\r\n"_s));
    EXPECT_TRUE(script.contains(u"  BS_AUTHOR_SIGNATURE int(2) unsigned default '0',\r\n"_s));
    EXPECT_FALSE(script.contains(u"CURRENCY"_s));
    EXPECT_EQ(values.count(u"BS_CURRENCY"_s), 0u);
    EXPECT_EQ(values.at(u"BS_AUTHOR_SIGNATURE"_s), u"1");
    // The seven printed-item columns and the 22 common ones without the currency.
    EXPECT_EQ(values.size(), 29u);
}

// Years before the common era, dates before 1970 and texts beyond 64 KB are values
// the columns hold.
TEST(SqlScriptTest, ColumnsHoldEveryStoredValue) {
    CStamp stamp;
    stamp.Year().SetYear(-44);
    // Midnight at the start of 1950 in seconds, which is before 1970 and therefore negative. The
    // income date below takes the smallest 32-bit value.
    stamp.SetCreated(-631152000);
    stamp.SetIncomeDate(std::numeric_limits<std::int32_t>::min());
    stamp.SetTitle(u"Penny \"Black\""_s);
    // 100 * 1024 = 102400 characters, written with two quotes around them, which gives the 102402
    // checked below.
    stamp.SetComments(QString(100 * 1024, u'c'));
    const QString script = TableScript(stamp, u"Stamps"_s);
    const std::map<QString, QString> values = InsertValues(stamp);

    const std::pair<const char*, const char*> expected[] = {
        {"ST_YEAR", "int(11) NOT NULL default '0'"},
        {"ST_CREATED", "bigint(20) NOT NULL default '0'"},
        {"ST_INCOME", "bigint(20) NOT NULL default '0'"},
        {"ST_COMMENTS", "longtext"},
        {"ST_TITLE", "longtext"},
        {"ST_INDEX", "int(11) unsigned NOT NULL default '0'"},
    };
    // The match runs from the line break before the name to the comma after the definition, so
    // neither a longer name nor extra words in the definition can pass.
    for (const auto& [column, definition] : expected)
        EXPECT_TRUE(script.contains(u"\r\n  "_s + QLatin1StringView(column) + u' ' +
                                    QLatin1StringView(definition) + u",\r\n"_s))
            << column;
    EXPECT_EQ(values.at(u"ST_YEAR"_s), u"-44");
    EXPECT_EQ(values.at(u"ST_CREATED"_s), u"-631152000");
    EXPECT_EQ(values.at(u"ST_INCOME"_s), u"-2147483648");
    EXPECT_EQ(values.at(u"ST_TITLE"_s), uR"("Penny \"Black\"")"_s);
    EXPECT_EQ(values.at(u"ST_COMMENTS"_s).size(), 100 * 1024 + 2);
    // The new column comes after the existing ones.
    EXPECT_TRUE(script.contains(u"ST_CUSTOM_FIELD5 longtext,\r\n  ST_TITLE "_s));
}

TEST(SqlScriptTest, EveryKindDefinesTheColumnsItInserts) {
    for (int code = 0; code < kCollectibleKindCount; ++code) {
        const auto kind = static_cast<CollectibleKind>(code);
        SCOPED_TRACE(code);
        const auto item = CItemList::CreateItem(kind);
        const QString script = TableScript(*item, u"All"_s);
        // Takes the first word of each line indented by two spaces, provided it is in capitals and
        // contains an underscore.
        static const QRegularExpression definition(u"\r\n  ([A-Z]+_[A-Z_0-9]+) "_s);
        QStringList defined;
        for (const auto& match : definition.globalMatch(script))
            defined << match.captured(1);
        ASSERT_FALSE(defined.isEmpty());
        defined.removeFirst(); // the ID column is filled by the server
        QStringList inserted;
        for (const auto& [column, value] : InsertValues(*item))
            inserted << column;
        // The inserted names come out of the map in order already, so only the defined ones need
        // sorting.
        QStringList sortedDefined = defined;
        sortedDefined.sort();
        EXPECT_EQ(sortedDefined, inserted);
    }
}

TEST(SqlScriptTest, ALineBreakInTheTitleCannotEndTheCommentLine) {
    CCoin coin;
    // Each line break character becomes one space: two after "Mine", one at the end. Otherwise the
    // rest of the title would start a line of its own, outside the comment, and be run as a
    // statement.
    const QString script = TableScript(coin, u"Mine\r\nDROP DATABASE x;\n"_s);
    EXPECT_TRUE(script.startsWith(u"SET NAMES utf8mb4;\r\n# Vellumark 1.36\r\n#\r\n"
                                  "# Collection: Mine  DROP DATABASE x; \r\n#\r\n"_s));
}
