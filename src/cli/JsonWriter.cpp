/*
 * Writes JSON straight to a stream as the calls arrive, without building a tree. Values, keys and
 * opening brackets first pass through BeforeValue(), which places commas and line breaks from a
 * stack with one flag per open container. The caller must balance the Begin and End calls and give
 * a key before each object member, as neither is checked.
 */
#include "cli/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

CJsonWriter& CJsonWriter::BeginObject() {
    return Open('{');
}

CJsonWriter& CJsonWriter::EndObject() {
    return Close('}');
}

CJsonWriter& CJsonWriter::BeginArray() {
    return Open('[');
}

CJsonWriter& CJsonWriter::EndArray() {
    return Close(']');
}

CJsonWriter& CJsonWriter::Key(std::string_view name) {
    // The key takes the comma and line break for the whole member; the flag set below makes the
    // value follow on the same line.
    BeforeValue();
    WriteQuoted(name);
    m_out << ": ";
    m_afterKey = true;
    return *this;
}

CJsonWriter& CJsonWriter::String(const QString& value) {
    BeforeValue();
    const QByteArray utf8 = value.toUtf8();
    WriteQuoted(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    return *this;
}

CJsonWriter& CJsonWriter::Int(std::int64_t value) {
    BeforeValue();
    m_out << value;
    return *this;
}

CJsonWriter& CJsonWriter::Float(float value) {
    // Null() does its own separating, so this must come before BeforeValue() or the comma would be
    // written twice.
    if (!std::isfinite(value))
        return Null();
    BeforeValue();
    std::array<char, 32> text;
    // to_chars ignores the locale, so the decimal sign is always a point.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    m_out.write(text.data(), result.ptr - text.data());
    return *this;
}

CJsonWriter& CJsonWriter::Bool(bool value) {
    BeforeValue();
    m_out << (value ? "true" : "false");
    return *this;
}

CJsonWriter& CJsonWriter::Null() {
    BeforeValue();
    m_out << "null";
    return *this;
}

void CJsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // No container is open: a top-level value needs no separator.
    if (m_filled.empty())
        return;
    if (m_filled.back())
        m_out << ',';
    m_filled.back() = true;
    NewLine();
}

CJsonWriter& CJsonWriter::Open(char bracket) {
    // Must precede the push, since the comma and indent belong to the parent container.
    BeforeValue();
    m_out << bracket;
    m_filled.push_back(false);
    return *this;
}

CJsonWriter& CJsonWriter::Close(char bracket) {
    const bool filled = m_filled.back();
    // Popped before the line break so the bracket lines up with the line that opened it. An empty
    // container stays on one line, as {} or [].
    m_filled.pop_back();
    if (filled)
        NewLine();
    m_out << bracket;
    return *this;
}

void CJsonWriter::NewLine() {
    m_out << '\n';
    for (size_t level = 0; level < m_filled.size(); ++level)
        m_out << "  ";
}

void CJsonWriter::WriteQuoted(std::string_view utf8) {
    m_out << '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            m_out << "\\\"";
            break;
        case '\\':
            m_out << "\\\\";
            break;
        case '\b':
            m_out << "\\b";
            break;
        case '\f':
            m_out << "\\f";
            break;
        case '\n':
            m_out << "\\n";
            break;
        case '\r':
            m_out << "\\r";
            break;
        case '\t':
            m_out << "\\t";
            break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 7> escape;
                std::snprintf(escape.data(), escape.size(), "\\u%04X",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                m_out << escape.data();
            } else {
                m_out << c;
            }
        }
    }
    m_out << '"';
}
