#include "exchange/ImportValues.h"

#include "core/AppSettings.h"
#include "core/Collectible.h"
#include "core/ItemList.h"
#include "core/RecordField.h"
#include "core/TypedNumber.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ImportValues {

namespace {

// Characters that group the digits of a number without being a decimal sign.
bool IsGroupBlank(QChar c) {
    return c == u' ' || c == u'\'' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}

bool IsSign(QChar c) {
    return c == u'-' || c == u'\u2212' || c == u'+';
}

// Currency signs, unit words and blanks around a number ("$", "EUR", "g", "Cents").
bool IsAffix(QChar c) {
    return c.category() == QChar::Symbol_Currency || c.isLetter() || c.isSpace() || c == u'.';
}

// Whether the digit groups after the first are of three digits each.
bool GroupsOfThree(const QList<QStringView>& groups) {
    if (groups.isEmpty() || groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

// Whether the blanks in a number group its whole part in thousands ("1 234,5"),
// not digits of any length ("3 1").
bool BlanksGroupThousands(QStringView body) {
    QString whole;
    for (const QChar c : body) {
        if (c == u'.' || c == u',')
            break;
        whole += IsGroupBlank(c) ? u' ' : c;
    }
    const qsizetype blanks = whole.count(u' ');
    const qsizetype total = std::count_if(body.begin(), body.end(), IsGroupBlank);
    return blanks == total && GroupsOfThree(QStringView(whole).split(u' '));
}

// The digits and separators of a number, resolved into the C form, or nothing.
std::optional<QString> Resolve(QStringView body, bool decimalComma) {
    if (std::any_of(body.begin(), body.end(), IsGroupBlank) && !BlanksGroupThousands(body))
        return std::nullopt;
    QString digits;
    digits.reserve(body.size());
    for (const QChar c : body)
        if (!IsGroupBlank(c))
            digits += c;
    const qsizetype points = digits.count(u'.');
    const qsizetype commas = digits.count(u',');
    // Which sign, if any, is the decimal one: the last of two kinds, or a single one
    // unless three digits follow it in a column that writes the other.
    QChar decimal;
    if (points > 0 && commas > 0) {
        decimal = digits.lastIndexOf(u'.') > digits.lastIndexOf(u',') ? u'.' : u',';
    } else if (points == 1 || commas == 1) {
        const QChar sign = points == 1 ? u'.' : u',';
        const qsizetype after = digits.size() - digits.indexOf(sign) - 1;
        if (after != 3 || (sign == u',') == decimalComma)
            decimal = sign;
    }
    QStringView whole = digits;
    QStringView fraction;
    if (!decimal.isNull()) {
        const qsizetype at = digits.lastIndexOf(decimal);
        whole = whole.left(at);
        fraction = QStringView(digits).mid(at + 1);
        if (fraction.contains(u'.') || fraction.contains(u','))
            return std::nullopt;
    }
    // What remains groups thousands with one kind of separator.
    const bool groupedByComma = whole.contains(u',');
    if (groupedByComma || whole.contains(u'.')) {
        const QChar separator = groupedByComma ? u',' : u'.';
        if (separator == decimal || whole.contains(groupedByComma ? u'.' : u','))
            return std::nullopt;
        if (!GroupsOfThree(whole.split(separator)))
            return std::nullopt;
    }
    QString c;
    for (const QChar ch : whole)
        if (ch != u'.' && ch != u',')
            c += ch;
    if (c.isEmpty())
        c = u"0"_s;
    if (!fraction.isEmpty())
        c += u'.' + fraction.toString();
    return c;
}

const QRegularExpression& YearPattern() {
    static const QRegularExpression pattern(
        uR"(^(?:(AD|A\.D\.|CE|C\.E\.)\s*)?([-−+]?)(\d{1,5})\s*(BCE|B\.C\.E\.|BC|B\.C\.|AD|A\.D\.|CE|C\.E\.)?$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The C library's mktime looks at the time zone file at every call; the zone read once
// gives the same local time.
std::int64_t LocalSeconds(QDate date, QTime time) {
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return QDateTime(date, time, zone).toSecsSinceEpoch();
}

// A long column of dates repeats its days, so each day is converted once.
std::int64_t LocalMidnight(QDate date) {
    constexpr qsizetype kRememberedDays = 50000;
    thread_local QHash<qint64, std::int64_t> midnights;
    if (const auto known = midnights.constFind(date.toJulianDay()); known != midnights.cend())
        return *known;
    if (midnights.size() >= kRememberedDays)
        midnights.clear();
    const std::int64_t seconds = LocalSeconds(date, QTime(0, 0));
    midnights.insert(date.toJulianDay(), seconds);
    return seconds;
}

std::int64_t SecondsOf(const QDateTime& time) {
    return time.timeSpec() == Qt::LocalTime ? LocalSeconds(time.date(), time.time())
                                            : time.toSecsSinceEpoch();
}

// "2001-03-04 12:30:15" without an offset: a local QDateTime would ask mktime as it is
// made, so the date and the time are read apart.
std::optional<std::int64_t> LocalIsoDateTime(QStringView text) {
    static const QRegularExpression form(
        uR"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}(?::\d{2}(?:\.\d{1,3})?)?)$)"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = QTime::fromString(match.captured(2), Qt::ISODateWithMs);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return LocalSeconds(date, time);
}

// The vulgar fractions a collector types for a nominal ("½ Mark").
double VulgarFraction(QChar c) {
    switch (c.unicode()) {
    case u'½':
        return 0.5;
    case u'¼':
        return 0.25;
    case u'¾':
        return 0.75;
    case u'⅓':
        return 1.0 / 3;
    case u'⅔':
        return 2.0 / 3;
    case u'⅛':
        return 0.125;
    case u'⅜':
        return 0.375;
    case u'⅝':
        return 0.625;
    case u'⅞':
        return 0.875;
    case u'⅕':
        return 0.2;
    default:
        return 0;
    }
}

// "½", "2½", "1/2", "2 1/2", each followed by a unit or nothing; nothing for others.
std::optional<QString> Fraction(QStringView text) {
    static const QRegularExpression pattern(
        uR"(^([-−]?)\s*(?:(\d{1,6})\s*)??(?:([½¼¾⅓⅔⅛⅜⅝⅞⅕])|(\d{1,3})\s*/\s*(\d{1,3}))(?=\s|$|\p{L}|\p{Sc}))"_s);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    for (const QChar c : text.mid(match.capturedEnd()))
        if (!IsAffix(c))
            return std::nullopt;
    double value = match.capturedView(2).toInt();
    if (!match.capturedView(3).isEmpty()) {
        value += VulgarFraction(match.capturedView(3).front());
    } else {
        const int numerator = match.capturedView(4).toInt();
        const int denominator = match.capturedView(5).toInt();
        // "2 3/2" or "1/0" is no fraction a collector writes.
        if (denominator == 0 || (!match.capturedView(2).isEmpty() && numerator >= denominator))
            return std::nullopt;
        value += static_cast<double>(numerator) / denominator;
    }
    const QString c = QString::number(value, 'g', 10);
    return match.capturedView(1).isEmpty() ? c : u'-' + c;
}

// Words and signs that make a year approximate, before or after it.
const QRegularExpression& ApproximateYearPattern() {
    static const QRegularExpression pattern(
        uR"(^(?:(ca\.?|c\.|circa|um|etwa|gegen|vers|env\.?|environ|about|approx\.?|~)\s*)?(.*?)\s*(\(\?\)|\?|ca\.?|circa)?$)"_s,
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

int FullYear(QStringView digits) {
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    // Two digits: the last hundred years up to this one.
    const int now = QDate::currentDate().year();
    const int century = now / 100 * 100;
    return century + year > now ? century - 100 + year : century + year;
}

// "23.11.1986", "11/23/86", "12/2006" in the column's order, "2001/3/4"; nothing for
// other forms. Read without QDate's format parser, which is slow for a long column.
std::optional<SDateValue> NumericDate(const QString& text, DateOrder order) {
    static const QRegularExpression full(
        uR"(^(\d{1,2})\s*[./-]\s*(\d{1,2})\s*[./-]\s*(\d{4}|\d{2})$)"_s);
    static const QRegularExpression month(uR"(^(\d{1,2})\s*[./-]\s*(\d{4})$)"_s);
    // The year first: "2001/3/4", "2001-03" (ISO dates are read before).
    static const QRegularExpression yearFirst(uR"(^(\d{4})[/.-](\d{1,2})(?:[/.-](\d{1,2}))?$)"_s);
    if (const QRegularExpressionMatch m = yearFirst.match(text); m.hasMatch()) {
        const bool partial = m.capturedView(3).isEmpty();
        const QDate date(m.capturedView(1).toInt(), m.capturedView(2).toInt(),
                         partial ? 1 : m.capturedView(3).toInt());
        if (date.isValid())
            return SDateValue{LocalMidnight(date), partial};
        return std::nullopt;
    }
    if (const QRegularExpressionMatch m = full.match(text); m.hasMatch()) {
        int day = m.capturedView(1).toInt();
        int monthOfYear = m.capturedView(2).toInt();
        if (order == DateOrder::MonthDay)
            std::swap(day, monthOfYear);
        // Where only the other order makes a date, the cell says which it is.
        if (monthOfYear > 12 && day <= 12)
            std::swap(day, monthOfYear);
        const QDate date(FullYear(m.capturedView(3)), monthOfYear, day);
        if (date.isValid())
            return SDateValue{LocalMidnight(date), false};
        return std::nullopt;
    }
    if (const QRegularExpressionMatch m = month.match(text); m.hasMatch()) {
        const QDate date(m.capturedView(2).toInt(), m.capturedView(1).toInt(), 1);
        if (date.isValid())
            return SDateValue{LocalMidnight(date), true};
    }
    return std::nullopt;
}

// Dates with the names of months, in English, German and French; those without a day
// are partial.
std::optional<SDateValue> NamedDate(const QString& text) {
    struct SForm {
        const char* format;
        bool partial;
    };
    static constexpr SForm kForms[] = {
        {"MMMM d, yyyy", false}, {"MMMM d, yyyy, dddd", false}, {"MMM d, yyyy", false},
        {"d MMMM yyyy", false},  {"d MMM yyyy", false},         {"d. MMMM yyyy", false},
        {"d. MMM yyyy", false},  {"dddd, d MMMM yyyy", false},  {"MMMM yyyy", true},
        {"MMM yyyy", true},      {"MMM. yyyy", true},
    };
    static const std::array kLocales{QLocale::c(), QLocale(QLocale::German),
                                     QLocale(QLocale::French)};
    for (const QLocale& locale : kLocales)
        for (const SForm& form : kForms)
            if (const QDate date = locale.toDate(text, QString::fromLatin1(form.format));
                date.isValid())
                return SDateValue{LocalMidnight(date), form.partial};
    return std::nullopt;
}
// "1898", "-44", "44 BC", "AD 1066".
std::optional<std::int32_t> ExactYear(QStringView text) {
    const QRegularExpressionMatch match = YearPattern().match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool minus = !match.capturedView(2).isEmpty() && match.capturedView(2) != u"+";
    const QStringView era = match.capturedView(4);
    const bool beforeCommonEra = era.startsWith(u'B', Qt::CaseInsensitive);
    if (beforeCommonEra && (minus || !match.capturedView(1).isEmpty()))
        return std::nullopt;
    const std::int32_t year = match.capturedView(3).toInt();
    return minus || beforeCommonEra ? -year : year;
}

} // namespace

std::optional<ImportValueType> TypeOf(ExportKind kind) {
    switch (kind) {
    case ExportKind::Text:
        return ImportValueType::Text;
    case ExportKind::Integer:
        return ImportValueType::Count;
    case ExportKind::Time:
        return ImportValueType::Date;
    case ExportKind::Year:
    case ExportKind::UnknownYear:
        return ImportValueType::Year;
    case ExportKind::Real:
    case ExportKind::Nominal:
    case ExportKind::Size:
        return ImportValueType::Number;
    case ExportKind::Flag:
        return ImportValueType::Flag;
    case ExportKind::Choice:
        return ImportValueType::Choice;
    case ExportKind::SqlFlag:
    case ExportKind::Images:
        break;
    }
    return std::nullopt;
}

std::optional<QString> Number(QStringView cell, bool decimalComma) {
    // Digits of every script count as their values ("1٢" is 12); the rest of the
    // reader sees ASCII digits only.
    const QString digits = TypedNumber::AsciiDigits(cell);
    const QStringView text = QStringView(digits).trimmed();
    if (std::optional<QString> fraction = Fraction(text))
        return fraction;
    qsizetype i = 0;
    bool negative = false;
    bool signed_ = false;
    // Before the number: a sign, currency signs, unit words and blanks.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (IsSign(c)) {
            if (signed_)
                return std::nullopt;
            signed_ = true;
            negative = c != u'+';
        } else if (c.isDigit() ||
                   ((c == u'.' || c == u',') && i + 1 < text.size() && text[i + 1].isDigit())) {
            break;
        } else if (!IsAffix(c)) {
            return std::nullopt;
        }
    }
    const qsizetype begin = i;
    while (i < text.size() &&
           (text[i].isDigit() || text[i] == u'.' || text[i] == u',' || IsGroupBlank(text[i]))) {
        // A blank groups digits only between them: "12 €" ends the number at the blank.
        if (IsGroupBlank(text[i]) && !(i + 1 < text.size() && text[i + 1].isDigit()))
            break;
        ++i;
    }
    QStringView body = text.mid(begin, i - begin);
    // A point after the number is an abbreviation's ("5 g."), not a decimal sign.
    while (!body.isEmpty() && !body.back().isDigit()) {
        body.chop(1);
        --i;
    }
    if (body.isEmpty())
        return std::nullopt;
    for (; i < text.size(); ++i)
        if (!IsAffix(text[i]))
            return std::nullopt;
    std::optional<QString> c = Resolve(body, decimalComma);
    if (!c)
        return std::nullopt;
    // Beyond the range of a float no measure or price a collector types lies.
    const QByteArray ascii = c->toLatin1();
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value) ||
        value > std::numeric_limits<float>::max())
        return std::nullopt;
    return negative ? u'-' + *c : *c;
}

QString UnitAfterNumber(QStringView cell) {
    const QStringView text = cell.trimmed();
    qsizetype i = 0;
    if (i < text.size() && IsSign(text[i]))
        ++i;
    if (i >= text.size() || !(text[i].isDigit() || VulgarFraction(text[i]) > 0))
        return {};
    while (i < text.size() && (text[i].isDigit() || VulgarFraction(text[i]) > 0 ||
                               text[i] == u'.' || text[i] == u',' || text[i] == u'/' ||
                               (IsGroupBlank(text[i]) && i + 1 < text.size() &&
                                (text[i + 1].isDigit() || VulgarFraction(text[i + 1]) > 0))))
        ++i;
    return text.mid(i).trimmed().toString();
}

std::optional<SYearValue> ReadYear(QStringView cell) {
    const QStringView text = cell.trimmed();
    if (const std::optional<std::int32_t> year = ExactYear(text))
        return SYearValue{*year, false};
    const QRegularExpressionMatch approximate = ApproximateYearPattern().match(text);
    if (approximate.capturedView(1).isEmpty() && approximate.capturedView(3).isEmpty())
        return std::nullopt;
    if (const std::optional<std::int32_t> year = ExactYear(approximate.capturedView(2)))
        return SYearValue{*year, true};
    return std::nullopt;
}

std::optional<std::int32_t> Year(QStringView cell) {
    if (const std::optional<SYearValue> year = ReadYear(cell))
        return year->year;
    return std::nullopt;
}

std::optional<SDateValue> ReadDate(QStringView cell, DateOrder order) {
    const QString text = cell.trimmed().toString();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression integer(u"^-?\\d+$"_s);
    if (integer.match(text).hasMatch()) {
        const qsizetype digits = text.size() - (text.startsWith(u'-') ? 1 : 0);
        // Four digits or fewer are a year; longer numbers count seconds.
        if (digits <= 4 && !text.startsWith(u'-'))
            return SDateValue{LocalMidnight(QDate(text.toInt(), 1, 1)), true};
        bool ok = false;
        const qlonglong seconds = text.toLongLong(&ok);
        return ok ? std::optional<SDateValue>(SDateValue{seconds, false}) : std::nullopt;
    }
    if (const std::optional<std::int64_t> local = LocalIsoDateTime(text))
        return SDateValue{*local, false};
    if (const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs); time.isValid())
        return SDateValue{SecondsOf(time), false};
    if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid())
        return SDateValue{LocalMidnight(date), false};
    if (std::optional<SDateValue> numeric = NumericDate(text, order))
        return numeric;
    // Every other form has a year of four digits; the parsers of the locales are slow,
    // and a column of words ("gift", "unknown") should not wait for them.
    static const QRegularExpression fourDigits(u"\\d{4}"_s);
    if (!fourDigits.match(text).hasMatch())
        return std::nullopt;
    const QLocale system = QLocale::system();
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (const QDateTime time = system.toDateTime(text, format); time.isValid())
            return SDateValue{SecondsOf(time), false};
        if (const QDate date = system.toDate(text, format); date.isValid())
            return SDateValue{LocalMidnight(date), false};
    }
    return NamedDate(text);
}

std::optional<std::int64_t> Date(QStringView cell, DateOrder order) {
    if (const std::optional<SDateValue> date = ReadDate(cell, order))
        return date->seconds;
    return std::nullopt;
}

DateOrder DateOrderOf(int count, const std::function<QStringView(int)>& cellAt) {
    static const QRegularExpression numeric(
        uR"(^\s*(\d{1,2})\s*[./-]\s*(\d{1,2})\s*[./-]\s*\d{2,4}\s*$)"_s);
    constexpr int kEnoughVotes = 200;
    int dayFirst = 0;
    int monthFirst = 0;
    for (int i = 0; i < count && dayFirst + monthFirst < kEnoughVotes; ++i) {
        const QRegularExpressionMatch m = numeric.match(cellAt(i));
        if (!m.hasMatch())
            continue;
        if (m.capturedView(1).toInt() > 12)
            ++dayFirst;
        else if (m.capturedView(2).toInt() > 12)
            ++monthFirst;
    }
    return monthFirst > dayFirst ? DateOrder::MonthDay : DateOrder::DayMonth;
}

std::optional<bool> Flag(QStringView cell) {
    static const std::array<QStringView, 10> kYes{u"yes", u"y",  u"true", u"t", u"1",
                                                  u"x",   u"on", u"ja",   u"✓", u"✔"};
    static const std::array<QStringView, 8> kNo{u"no", u"n",   u"false", u"f",
                                                u"0",  u"off", u"nein",  u"-"};
    const QStringView text = cell.trimmed();
    for (const QStringView yes : kYes)
        if (text.compare(yes, Qt::CaseInsensitive) == 0)
            return true;
    for (const QStringView no : kNo)
        if (text.compare(no, Qt::CaseInsensitive) == 0)
            return false;
    return std::nullopt;
}

bool UsesDecimalComma(int count, const std::function<QStringView(int)>& cellAt) {
    static const QRegularExpression comma(u"\\d,(\\d{1,2}|\\d{4,})(\\D|$)|\\.\\d{3},\\d"_s);
    static const QRegularExpression point(u"\\d\\.(\\d{1,2}|\\d{4,})(\\D|$)|,\\d{3}\\.\\d"_s);
    // A few hundred telling cells settle it; a long column is not read to its end.
    constexpr int kEnoughVotes = 200;
    int commas = 0;
    int points = 0;
    for (int i = 0; i < count && commas + points < kEnoughVotes; ++i) {
        const QStringView cell = cellAt(i);
        if (cell.contains(u','))
            commas += comma.match(cell).hasMatch() ? 1 : 0;
        if (cell.contains(u'.'))
            points += point.match(cell).hasMatch() ? 1 : 0;
    }
    return commas > points;
}

} // namespace ImportValues

CCellReader::CCellReader(CollectibleKind kind, const SRecordField& field, ImportValueType type,
                         bool decimalComma)
    : m_field(&field), m_type(type), m_decimalComma(decimalComma),
      m_emptyYear(CAppSettings::Read(Settings::EmptyYear)),
      m_emptyPrice(CAppSettings::Read(Settings::EmptyPrice)) {
    if (type == ImportValueType::Choice)
        m_scratch = CItemList::CreateItem(kind);
}

CCellReader::~CCellReader() = default;
CCellReader::CCellReader(CCellReader&&) noexcept = default;
CCellReader& CCellReader::operator=(CCellReader&&) noexcept = default;

bool CCellReader::IsBlank(QStringView cell) const {
    const QStringView text = cell.trimmed();
    if (text.isEmpty())
        return true;
    switch (m_type) {
    case ImportValueType::Year:
        return text == m_emptyYear;
    case ImportValueType::Number:
        return text == m_emptyPrice;
    default:
        return false;
    }
}

std::optional<QString> CCellReader::Read(QStringView cell, bool* approximate) const {
    using namespace ImportValues;
    if (approximate)
        *approximate = false;
    switch (m_type) {
    case ImportValueType::Text:
        return cell.toString();
    case ImportValueType::Count: {
        const std::optional<QString> number = Number(cell, m_decimalComma);
        bool ok = false;
        const qulonglong value = number ? number->toULongLong(&ok) : 0;
        if (!ok || value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        return QString::number(value);
    }
    case ImportValueType::Number:
        return Number(cell, m_decimalComma);
    case ImportValueType::Year:
        if (const std::optional<SYearValue> year = ReadYear(cell)) {
            if (approximate)
                *approximate = year->approximate;
            return QString::number(year->year);
        }
        return std::nullopt;
    case ImportValueType::Date:
        if (const std::optional<SDateValue> date = ReadDate(cell, m_dateOrder)) {
            if (approximate)
                *approximate = date->partial;
            return QString::number(date->seconds);
        }
        return std::nullopt;
    case ImportValueType::Flag:
        if (const std::optional<bool> flag = Flag(cell))
            return *flag ? u"Yes"_s : u"No"_s;
        return std::nullopt;
    case ImportValueType::Choice: {
        const QString text = cell.trimmed().toString();
        m_field->access.read(*m_scratch, text);
        const QString label = m_field->access.value(*m_scratch).text;
        if (label.compare(text, Qt::CaseInsensitive) == 0)
            return label;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

QString CCellReader::Expected() const {
    switch (m_type) {
    case ImportValueType::Count:
        return u"a whole number"_s;
    case ImportValueType::Number:
        return u"a number"_s;
    case ImportValueType::Year:
        return u"a year"_s;
    case ImportValueType::Date:
        return u"a date"_s;
    case ImportValueType::Flag:
        return u"yes or no"_s;
    case ImportValueType::Choice:
        return u"one of its choices"_s;
    case ImportValueType::Text:
        break;
    }
    return u"a text"_s;
}
