#pragma once

#include <QString>

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

// A streaming JSON writer, indented by two spaces, in UTF-8. Floats are written
// in their shortest form that reads back as the same float; non-finite ones as null.
class CJsonWriter {
public:
    explicit CJsonWriter(std::ostream& out) : m_out(out) {}

    CJsonWriter& BeginObject();
    CJsonWriter& EndObject();
    CJsonWriter& BeginArray();
    CJsonWriter& EndArray();
    // The name of the next member of the current object.
    CJsonWriter& Key(std::string_view name);
    CJsonWriter& String(const QString& value);
    CJsonWriter& Int(std::int64_t value);
    CJsonWriter& Float(float value);
    CJsonWriter& Bool(bool value);
    CJsonWriter& Null();

private:
    // Separates the value from the previous one unless it follows its key.
    void BeforeValue();
    CJsonWriter& Open(char bracket);
    CJsonWriter& Close(char bracket);
    void NewLine();
    void WriteQuoted(std::string_view utf8);

    std::ostream& m_out;
    // Per open container: whether it holds anything yet.
    std::vector<bool> m_filled;
    bool m_afterKey = false;
};
