#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

class CDocArchive;

// The five custom field values every record carries; their names live in the list.
class CCustomFieldValues {
public:
    static constexpr int kCount = 5;

    virtual ~CCustomFieldValues() = default;

    // Marker 0 when all five are empty, else marker 1 and the five strings.
    virtual bool Serialize(CDocArchive& ar);
    // True when any of the five texts contains the text (see ContainsText).
    virtual bool Matches(const QString& text, bool matchCase) const;

    const QString& GetCustomField(int i) const { return m_values[static_cast<size_t>(i)]; }
    void SetCustomField(int i, const QString& value) { m_values[static_cast<size_t>(i)] = value; }
    bool AllEmpty() const;
    bool operator==(const CCustomFieldValues&) const = default;

protected:
    std::array<QString, kCount> m_values;
};

// Containment as the search defines it: substring, lower-cased first unless matching case.
bool ContainsText(const QString& field, const QString& text, bool matchCase);
// The same for a Latin-1 field.
bool ContainsText(QLatin1StringView field, const QString& text, bool matchCase);
// Whether the DisplayFormats::Number text of the value contains the text.
bool ContainsNumberText(float value, const QString& text, bool matchCase);
