#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>
#include <memory>

class CDocArchive;

// The five custom field values every record carries; their names live in the list.
// Most records leave all five empty: the texts take room only once one is set.
class CCustomFieldValues {
public:
    static constexpr int kCount = 5;

    CCustomFieldValues() = default;
    CCustomFieldValues(const CCustomFieldValues& other);
    CCustomFieldValues& operator=(const CCustomFieldValues& other);
    CCustomFieldValues(CCustomFieldValues&&) noexcept = default;
    CCustomFieldValues& operator=(CCustomFieldValues&&) noexcept = default;
    virtual ~CCustomFieldValues() = default;

    // Marker 0 when all five are empty, else marker 1 and the five strings.
    virtual bool Serialize(CDocArchive& ar);
    // True when any of the five texts contains the text (see ContainsText).
    virtual bool Matches(const QString& text, bool matchCase) const;

    const QString& GetCustomField(int i) const;
    void SetCustomField(int i, const QString& value);
    bool AllEmpty() const;
    bool operator==(const CCustomFieldValues& other) const;

private:
    using Texts = std::array<QString, kCount>;

    Texts& MadeTexts();

    // Nothing while every value is empty.
    std::unique_ptr<Texts> m_values;
};

// Containment as the search defines it: substring, lower-cased first unless matching case.
bool ContainsText(const QString& field, const QString& text, bool matchCase);
// The same for a Latin-1 field.
bool ContainsText(QLatin1StringView field, const QString& text, bool matchCase);
// Whether the DisplayFormats::Number text of the value contains the text.
bool ContainsNumberText(float value, const QString& text, bool matchCase);
