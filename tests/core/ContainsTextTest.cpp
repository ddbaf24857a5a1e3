/*
 * Holds ContainsText to the answers of Qt's own QString::contains, for QString and Latin-1 fields,
 * with and without matching case. Each field in a list is tried with each search text of the same
 * test. The expected answer is computed in the loop, so a field or text can be added without
 * working out its results by hand.
 */
#include "core/CustomFieldValues.h"

#include <gtest/gtest.h>

namespace {

Qt::CaseSensitivity Sensitivity(bool matchCase) {
    return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

// Search texts against fields, ASCII or not: the answers are the ones of a general
// Unicode search. U+212A (Kelvin) folds to "k" and U+017F (long s) to "s".
TEST(ContainsText, AnswersAsTheUnicodeSearch) {
    // Some literals are split after a hex escape because an escape takes in all hex digits that
    // follow: joined, \xaa and the e of "elvin" would be read as one value. U+10400 and U+10428
    // are an upper and lower case pair that takes two UTF-16 units each, so folding unit by unit
    // would miss it.
    const QString fields[] = {
        "",
        "Auction house",
        "AUCTION",
        QString::fromUtf8("\xe2\x84\xaa"
                          "elvin"),
        QString::fromUtf8("x\xe2\x84\xaa"),
        QString::fromUtf8("Stra\xc3\x9f"
                          "e"),
        QString::fromUtf8("\xc5\xbf"
                          "un"),
        QString::fromUtf8("\xc3\x84\xc3\x96\xc3\x9c \xc3\xa4\xc3\xb6\xc3\xbc"),
        QString::fromUtf8("abc\xf0\x90\x90\xa8"
                          "def"),
        QString::fromUtf8("\xf0\x90\x90\x80"),
        "Album 3, page 12",
    };
    const QString texts[] = {
        "",
        "a",
        "auction",
        "HOUSE",
        "house!",
        "k",
        "KELVIN",
        "xk",
        "s",
        "SUN",
        "SS",
        "zqxj",
        ", PAGE 1",
        QString::fromUtf8("\xc3\x9f"),
        QString::fromUtf8("\xc3\xa4\xc3\xb6"),
        QString::fromUtf8("\xc3\x84\xc3\x96"),
        QString::fromUtf8("\xf0\x90\x90\x80"),
        QString::fromUtf8("\xf0\x90\x90\xa8"),
        QString::fromUtf8("\xe2\x84\xaa"),
    };
    for (const QString& field : fields)
        for (const QString& text : texts)
            for (const bool matchCase : {false, true})
                EXPECT_EQ(ContainsText(field, text, matchCase),
                          field.contains(text, Sensitivity(matchCase)))
                    << field.toStdString() << " / " << text.toStdString() << " / " << matchCase;
}

TEST(ContainsText, Latin1FieldsAnswerAsTheirStrings) {
    // \xe9 is an e with acute accent and \xb5 the micro sign. The micro sign folds to the Greek
    // small mu, as does the capital mu U+039C among the texts, so ignoring case can match a
    // Latin-1 field with a text outside Latin-1.
    const QLatin1StringView fields[] = {QLatin1StringView(""), QLatin1StringView("12.5"),
                                        QLatin1StringView("-inf"), QLatin1StringView("Caf\xe9"),
                                        QLatin1StringView("\xb5m")};
    const QString texts[] = {"",
                             "2.",
                             "INF",
                             "caf",
                             QString::fromUtf8("CAF\xc3\x89"),
                             QString::fromUtf8("\xc3\xa9"),
                             QString::fromUtf8("\xce\x9c"),
                             "zqxj"};
    for (const QLatin1StringView field : fields)
        for (const QString& text : texts)
            for (const bool matchCase : {false, true})
                EXPECT_EQ(ContainsText(field, text, matchCase),
                          QString(field).contains(text, Sensitivity(matchCase)))
                    << QString(field).toStdString() << " / " << text.toStdString() << " / "
                    << matchCase;
}

} // namespace
