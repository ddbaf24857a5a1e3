#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The text as the filter compares it: case folded and without accents, so that
// "Österreich" and "OSTERREICH" meet.
QString FilterFolded(QStringView text);
// Appends the folded text in UTF-8, which takes half the room of most cells.
void AppendFilterFolded(QStringView text, QByteArray& out);

// Numbers from low to high, both included.
struct SNumberRange {
    double low;
    double high;

    bool Contains(double value) const { return value >= low && value <= high; }
};

// One condition of a filter: a word the row must hold, or a number range its column
// must hold, or the reverse of either.
struct SFilterTerm {
    // The name of the field it is limited to, as typed; empty for any field.
    QString field;
    // Folded; empty for a range.
    QString word;
    std::optional<SNumberRange> range;
    bool excluded = false;

    // "country:" and a lone "-" while they are being typed.
    bool IsIncomplete() const { return word.isEmpty() && !range; }
};

// What the user typed into the filter box: words that must all match, each in any
// field of the row or in the field a "name:" before it names; "title:1930-1939" (also
// "1930-" and "-1939"), "title:>100" (also >=, <, <=) for the number a cell starts
// with; a leading "-" excludes; double quotes keep spaces and the other signs in a word.
class CListFilter {
public:
    CListFilter() = default;
    static CListFilter Parse(const QString& text);

    const QString& Text() const { return m_text; }
    const std::vector<SFilterTerm>& Terms() const { return m_terms; }
    // No condition at all: every row is shown.
    bool IsEmpty() const { return m_terms.empty(); }

private:
    QString m_text;
    std::vector<SFilterTerm> m_terms;
};

// The folded texts of one row's searched cells in UTF-8, the cells one after
// another, each followed by kCellEnd.
struct SFilterRow {
    static constexpr char kCellEnd = '\x1f';

    QByteArrayView text;
    // Where each cell starts in text, and where the row ends.
    std::span<const std::uint32_t> bounds;

    QByteArrayView Cell(int cell) const {
        const std::uint32_t start = bounds[static_cast<size_t>(cell)];
        return text.sliced(start, bounds[static_cast<size_t>(cell) + 1] - start - 1);
    }
};

// A filter bound to the fields a list searches: decides for a row's texts whether
// the row is shown.
class CFilterMatcher {
public:
    CFilterMatcher() = default;
    // names: the names of each searched cell, in the order the rows hold them.
    CFilterMatcher(const CListFilter& filter, std::span<const QStringList> names);

    // No condition that could hide a row.
    bool ShowsEveryRow() const { return m_terms.empty(); }
    // Field names that no searched cell has, as typed; their conditions are left out.
    const QStringList& UnknownFields() const { return m_unknown; }
    bool Matches(const SFilterRow& row) const;

private:
    struct SBoundTerm {
        SFilterTerm term;
        // The word as the rows hold it.
        QByteArray utf8;
        // The cells a field names; empty for the whole row.
        std::vector<int> cells;
    };

    static bool TermMatches(const SBoundTerm& bound, const SFilterRow& row);

    std::vector<SBoundTerm> m_terms;
    QStringList m_unknown;
};

// "No field is called "mnt"." for the fields a matcher did not find; empty
// when there are none.
QString UnknownFieldsNote(const QStringList& fields);
// "123 of 100,000": the rows a filter shows of all the rows.
QString ShownOfTotal(std::uint32_t shown, std::uint32_t total);
