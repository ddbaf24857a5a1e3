#include "core/CustomFieldValues.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"

#include <optional>
#include <type_traits>

namespace {
template <class Char> unsigned Code(Char c) {
    // Where char is signed, a direct conversion would turn Latin-1 0xE9 into a huge number; going
    // through the unsigned type gives 233.
    return static_cast<std::make_unsigned_t<Char>>(c);
}

unsigned AsciiLower(unsigned c) {
    // One comparison tests both ends: 'Z' gives 25, while '@' lies below 'A' and wraps round to a
    // huge value.
    return c - 'A' < 26u ? c + ('a' - 'A') : c;
}

bool IsAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Searches ignoring case as long as the texts are ASCII, whose Unicode case folding
// is ASCII's; nullopt where a non-ASCII character could matter. The general search
// folds every character through the Unicode tables.
template <class Char>
std::optional<bool> ContainsAsciiIgnoringCase(const Char* field, qsizetype fieldSize,
                                              QStringView text) {
    if (text.isEmpty() || !IsAscii(text))
        return std::nullopt;
    const char16_t* needle = text.utf16();
    const unsigned first = AsciiLower(needle[0]);
    for (qsizetype i = 0; i + text.size() <= fieldSize; ++i) {
        const unsigned c = Code(field[i]);
        // Such a character may fold to an ASCII letter, as the Kelvin sign U+212A does to k, so
        // the scan gives up. A match found before it still counts.
        if (c >= 0x80)
            return std::nullopt;
        if (AsciiLower(c) != first)
            continue;
        qsizetype j = 1;
        for (; j < text.size(); ++j) {
            const unsigned next = Code(field[i + j]);
            if (next >= 0x80)
                return std::nullopt;
            if (AsciiLower(next) != AsciiLower(needle[j]))
                break;
        }
        if (j == text.size())
            return true;
    }
    // Characters near the end may not have been read, but each possible start has already failed
    // on an ASCII character. A field shorter than the text also ends here.
    return false;
}

Qt::CaseSensitivity Sensitivity(bool matchCase) {
    return matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}
} // namespace

bool ContainsText(const QString& field, const QString& text, bool matchCase) {
    if (!matchCase)
        if (const std::optional<bool> found =
                ContainsAsciiIgnoringCase(QStringView(field).utf16(), field.size(), text))
            return *found;
    return field.contains(text, Sensitivity(matchCase));
}

bool ContainsText(QLatin1StringView field, const QString& text, bool matchCase) {
    if (!matchCase)
        if (const std::optional<bool> found =
                ContainsAsciiIgnoringCase(field.data(), field.size(), text))
            return *found;
    // A Latin-1 search folds case otherwise than a UTF-16 one.
    return QString(field).contains(text, Sensitivity(matchCase));
}

bool ContainsNumberText(float value, const QString& text, bool matchCase) {
    // The cheap test comes first, so no number is formatted for a text that cannot occur in one.
    return DisplayFormats::MayBeInNumberText(text) &&
           ContainsText(DisplayFormats::CNumberText(value).View(), text, matchCase);
}

CCustomFieldValues::CCustomFieldValues(const CCustomFieldValues& other)
    : m_values(other.m_values ? std::make_unique<Texts>(*other.m_values) : nullptr) {}

CCustomFieldValues& CCustomFieldValues::operator=(const CCustomFieldValues& other) {
    if (this != &other)
        m_values = other.m_values ? std::make_unique<Texts>(*other.m_values) : nullptr;
    return *this;
}

const QString& CCustomFieldValues::GetCustomField(int i) const {
    static const QString kEmpty;
    return m_values ? (*m_values)[static_cast<size_t>(i)] : kEmpty;
}

void CCustomFieldValues::SetCustomField(int i, const QString& value) {
    if (m_values || !value.isEmpty())
        MadeTexts()[static_cast<size_t>(i)] = value;
}

CCustomFieldValues::Texts& CCustomFieldValues::MadeTexts() {
    if (!m_values)
        m_values = std::make_unique<Texts>();
    return *m_values;
}

bool CCustomFieldValues::AllEmpty() const {
    if (!m_values)
        return true;
    for (const QString& value : *m_values)
        if (!value.isEmpty())
            return false;
    return true;
}

bool CCustomFieldValues::operator==(const CCustomFieldValues& other) const {
    for (int i = 0; i < kCount; ++i)
        if (GetCustomField(i) != other.GetCustomField(i))
            return false;
    return true;
}

bool CCustomFieldValues::Serialize(CDocArchive& ar) {
    if (ar.IsStoring()) {
        if (AllEmpty()) {
            ar.WriteByte(0);
            return true;
        }
        ar.WriteByte(1);
    } else {
        const std::uint8_t marker = ar.ReadByte();
        if (marker == 0)
            return true;
        if (marker != 1)
            return false;
    }
    for (QString& value : MadeTexts())
        ar.Io(value);
    return true;
}

bool CCustomFieldValues::Matches(const QString& text, bool matchCase) const {
    if (!m_values)
        return false;
    for (const QString& value : *m_values)
        if (ContainsText(value, text, matchCase))
            return true;
    return false;
}
