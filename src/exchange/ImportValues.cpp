#include "exchange/ImportValues.h"

#include "core/AppSettings.h"
#include "core/Collectible.h"
#include "core/ItemList.h"
#include "core/RecordField.h"
#include "core/TypedNumber.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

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

std::int64_t LocalMidnight(QDate date) {
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

// English forms beside those of the system's locale; the third is Vellumark's own
// date text.
constexpr std::array kEnglishDates{
    "d.M.yyyy",    "yyyy/M/d",    "MMMM d, yyyy",      "MMMM d, yyyy, dddd",
    "MMM d, yyyy", "d MMMM yyyy", "d MMM yyyy",        "MMMM yyyy",
    "MMM yyyy",    "yyyy-MM",     "dddd, d MMMM yyyy",
};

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

std::optional<std::int32_t> Year(QStringView cell) {
    const QRegularExpressionMatch match = YearPattern().match(cell.trimmed());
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

std::optional<std::int64_t> Date(QStringView cell) {
    const QString text = cell.trimmed().toString();
    if (text.isEmpty())
        return std::nullopt;
    static const QRegularExpression integer(u"^-?\\d+$"_s);
    if (integer.match(text).hasMatch()) {
        const qsizetype digits = text.size() - (text.startsWith(u'-') ? 1 : 0);
        // Four digits or fewer are a year; longer numbers count seconds.
        if (digits <= 4 && !text.startsWith(u'-'))
            return LocalMidnight(QDate(text.toInt(), 1, 1));
        bool ok = false;
        const qlonglong seconds = text.toLongLong(&ok);
        return ok ? std::optional<std::int64_t>(seconds) : std::nullopt;
    }
    if (const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs); time.isValid())
        return time.toSecsSinceEpoch();
    if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid())
        return LocalMidnight(date);
    const QLocale system = QLocale::system();
    for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        if (const QDateTime time = system.toDateTime(text, format); time.isValid())
            return time.toSecsSinceEpoch();
        if (const QDate date = system.toDate(text, format); date.isValid())
            return LocalMidnight(date);
    }
    const QLocale english = QLocale::c();
    for (const char* format : kEnglishDates)
        if (const QDate date = english.toDate(text, QString::fromLatin1(format)); date.isValid())
            return LocalMidnight(date);
    return std::nullopt;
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

std::optional<QString> CCellReader::Read(QStringView cell) const {
    using namespace ImportValues;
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
        if (const std::optional<std::int32_t> year = Year(cell))
            return QString::number(*year);
        return std::nullopt;
    case ImportValueType::Date:
        if (const std::optional<std::int64_t> seconds = Date(cell))
            return QString::number(*seconds);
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
