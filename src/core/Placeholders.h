#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <span>

class CEntryBase;

// How ReplacePlaceholders fills a text: a title pattern takes the values as they
// are and leaves [full_title]; an HTML view page takes [full_title] too and
// HTML-escaped values.
enum class PlaceholderForm { Title, Page };

// A value as the form writes it: escaped on a page, and with line breaks as <br>
// when the placeholder asks for it.
QString PlaceholderText(QString value, PlaceholderForm form, bool breaksAsHtml);

// Whether the text holds a placeholder name (lower case, brackets included) at the
// position: as it is or, when upper is set, in upper case.
bool HoldsNameAt(QStringView text, qsizetype position, QLatin1StringView name, bool upper);

// One template placeholder and how a record of class Source gives its value; the
// value is computed only when the text holds the placeholder.
template <class Source> struct SPlaceholderOf {
    QLatin1StringView name; // lower-case form, brackets included
    QString (*value)(const Source& source);
    // Line breaks of the value become <br>.
    bool breaksAsHtml = false;

    QString TextIn(PlaceholderForm form, const Source& source) const {
        return PlaceholderText(value(source), form, breaksAsHtml);
    }
};

// The item placeholders: the common ones and those of each kind, made from the
// fields of the item's kind.
using SPlaceholder = SPlaceholderOf<CEntryBase>;
using PlaceholderTable = std::span<const SPlaceholder>;
