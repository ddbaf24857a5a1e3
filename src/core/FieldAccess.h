#pragma once

#include "core/CustomFieldValues.h"
#include "core/DisplayFormats.h"
#include "core/EntryBase.h"
#include "core/ItemImage.h"
#include "core/RecordField.h"

#include <QDateTime>

#include <algorithm>
#include <cstdint>

// The accessors of the usual types of field, made from the member that holds the
// value. A record's field table names its members here, so each type of field is
// shown, exported, read and searched the same way in every kind.
namespace FieldAccess {

template <class Pointer> struct SMemberOf;
template <class Class, class Value> struct SMemberOf<Value Class::*> { using Owner = Class; };
template <class Class, class Value> struct SMemberOf<Value (Class::*)() const> {
    using Owner = Class;
};
template <auto Member> using OwnerOf = typename SMemberOf<decltype(Member)>::Owner;

template <auto Member> const auto& Get(const CEntryBase& record) {
    return static_cast<const OwnerOf<Member>&>(record).*Member;
}
template <auto Member> auto& Ref(CEntryBase& record) {
    return static_cast<OwnerOf<Member>&>(record).*Member;
}

// Export cell values; the table adds the cell's name and SQL column.
inline SExportField TextValue(const QString& text) {
    return {{}, {}, 0, ExportKind::Text, text, 0, 0};
}
inline SExportField NumberValue(float number, ExportKind kind) {
    return {{}, {}, 0, kind, {}, number, 0};
}
inline SExportField IntegerValue(std::int64_t integer, ExportKind kind = ExportKind::Integer) {
    return {{}, {}, 0, kind, {}, 0, integer};
}
// Shown by its label and stored by its number (flags, coin type, unknown year).
inline SExportField LabelledValue(const QString& label, std::int64_t integer, ExportKind kind) {
    return {{}, {}, 0, kind, label, 0, integer};
}

// A text kept as typed.
template <auto Member> constexpr SFieldAccess Text() {
    return {
        .value = [](const CEntryBase& r) { return TextValue(Get<Member>(r)); },
        .text = [](const CEntryBase& r) { return Get<Member>(r); },
        .read = [](CEntryBase& r, const QString& text) { Ref<Member>(r) = text; },
        .contains = [](const CEntryBase& r, const QString& keyword,
                       bool matchCase) { return ContainsText(Get<Member>(r), keyword, matchCase); },
        .edit = {[](const CEntryBase& r) { return QVariant(Get<Member>(r)); },
                 [](CEntryBase& r, const QVariant& v) { Ref<Member>(r) = v.toString(); },
                 [](const CEntryBase& r) { return Get<Member>(r); }},
    };
}

// A text that the record's getter gives: shown and searched, not exported.
template <auto Getter> constexpr SFieldAccess TextOf() {
    return {
        .text =
            [](const CEntryBase& r) { return (static_cast<const OwnerOf<Getter>&>(r).*Getter)(); },
        .contains =
            [](const CEntryBase& r, const QString& keyword, bool matchCase) {
                return ContainsText((static_cast<const OwnerOf<Getter>&>(r).*Getter)(), keyword,
                                    matchCase);
            },
    };
}

// A single-precision number, shown by its number text.
template <auto Member, ExportKind Kind = ExportKind::Real> constexpr SFieldAccess Number() {
    return {
        .value = [](const CEntryBase& r) { return NumberValue(Get<Member>(r), Kind); },
        .text = [](const CEntryBase& r) { return DisplayFormats::Number(Get<Member>(r)); },
        .read = [](CEntryBase& r,
                   const QString& text) { Ref<Member>(r) = ImportText::Number(text); },
        .contains =
            [](const CEntryBase& r, const QString& keyword, bool matchCase) {
                return ContainsNumberText(Get<Member>(r), keyword, matchCase);
            },
        .equals =
            [](const CEntryBase& r, const QString& keyword) {
                return DisplayFormats::IsNumberText(Get<Member>(r), keyword);
            },
        .edit = {[](const CEntryBase& r) { return QVariant(Get<Member>(r)); },
                 [](CEntryBase& r, const QVariant& v) { Ref<Member>(r) = v.toFloat(); }},
    };
}

// A 32-bit flag, "Yes" when not 0; an import sets it to 1 for "yes" in any case.
template <auto Member> constexpr SFieldAccess Flag() {
    return {
        .value =
            [](const CEntryBase& r) {
                const bool on = Get<Member>(r) != 0;
                return LabelledValue(DisplayFormats::Flag(on), on, ExportKind::Flag);
            },
        .text = [](const CEntryBase& r) { return DisplayFormats::Flag(Get<Member>(r) != 0); },
        .read = [](CEntryBase& r,
                   const QString& text) { Ref<Member>(r) = ImportText::IsYes(text) ? 1 : 0; },
        .edit = {[](const CEntryBase& r) { return QVariant(Get<Member>(r) != 0); },
                 [](CEntryBase& r, const QVariant& v) { Ref<Member>(r) = v.toBool() ? 1 : 0; }},
    };
}

// An unsigned number the collector gives (index, duplicates), found by its exact decimal text.
template <auto Member> constexpr SFieldAccess Count() {
    return {
        .value = [](const CEntryBase& r) { return IntegerValue(Get<Member>(r)); },
        .text = [](const CEntryBase& r) { return QString::number(Get<Member>(r)); },
        .read =
            [](CEntryBase& r, const QString& text) {
                Ref<Member>(r) = static_cast<std::uint32_t>(ImportText::Integer(text));
            },
        .equals =
            [](const CEntryBase& r, const QString& keyword) {
                return DisplayFormats::IsDecimalText(Get<Member>(r), keyword);
            },
        .edit = {[](const CEntryBase& r) { return QVariant::fromValue(Get<Member>(r)); },
                 [](CEntryBase& r, const QVariant& v) {
                     Ref<Member>(r) = v.value<std::uint32_t>();
                 }},
    };
}

// A time in seconds since 1970, shown as a date.
template <auto Member> constexpr SFieldAccess Time() {
    return {
        .value = [](const CEntryBase& r) { return IntegerValue(Get<Member>(r), ExportKind::Time); },
        .text = [](const CEntryBase& r) { return DisplayFormats::Date(Get<Member>(r)); },
        .read = [](CEntryBase& r,
                   const QString& text) { Ref<Member>(r) = ImportText::Integer(text); },
        .contains =
            [](const CEntryBase& r, const QString& keyword, bool matchCase) {
                return ContainsText(DisplayFormats::Date(Get<Member>(r)), keyword, matchCase);
            },
        // Edited by its day: a new day keeps the time of day the record had. The
        // unknown time is no date, and no date stores the unknown time.
        .edit = {[](const CEntryBase& r) {
                     if (Get<Member>(r) == DisplayFormats::kUnknownTime)
                         return QVariant(QDate());
                     return QVariant(QDateTime::fromSecsSinceEpoch(Get<Member>(r)).date());
                 },
                 [](CEntryBase& r, const QVariant& v) {
                     if (!v.toDate().isValid()) {
                         Ref<Member>(r) = DisplayFormats::kUnknownTime;
                         return;
                     }
                     const QDateTime before = QDateTime::fromSecsSinceEpoch(Ref<Member>(r));
                     Ref<Member>(r) = QDateTime(v.toDate(), before.time()).toSecsSinceEpoch();
                 }},
    };
}

// One of the five custom field values.
template <int Index> constexpr SFieldAccess CustomField() {
    return {
        .value = [](const CEntryBase& r) { return TextValue(r.GetCustomField(Index)); },
        .text = [](const CEntryBase& r) { return r.GetCustomField(Index); },
        .read = [](CEntryBase& r, const QString& text) { r.SetCustomField(Index, text); },
        .edit = {[](const CEntryBase& r) { return QVariant(r.GetCustomField(Index)); },
                 [](CEntryBase& r, const QVariant& v) { r.SetCustomField(Index, v.toString()); },
                 [](const CEntryBase& r) { return r.GetCustomField(Index); }},
    };
}

// The comments: the list shows them as one line (see CommentsList).
inline constexpr SFieldAccess kComments{
    .value = [](const CEntryBase& r) { return TextValue(r.GetComments()); },
    .text = [](const CEntryBase& r) { return r.GetComments(); },
    .read = [](CEntryBase& r, const QString& text) { r.SetComments(text); },
    .edit = {[](const CEntryBase& r) { return QVariant(r.GetComments()); },
             [](CEntryBase& r, const QVariant& v) { r.SetComments(v.toString()); }},
};
inline QString CommentsList(const CEntryBase& record) {
    return DisplayFormats::CommentsLine(record.GetComments());
}

// The pictures of a record of class Record: their count in the list (empty for none),
// their titles in the search; the XML export writes them in a block of their own.
template <class Record> constexpr SFieldAccess Pictures() {
    return {
        .value =
            [](const CEntryBase&) { return SExportField{{}, {}, 0, ExportKind::Images, {}, 0, 0}; },
        .text =
            [](const CEntryBase& r) {
                const int count = static_cast<const Record&>(r).ImageCount();
                return DisplayFormats::Count(static_cast<std::uint32_t>(std::max(count, 0)));
            },
        .contains =
            [](const CEntryBase& r, const QString& keyword, bool matchCase) {
                return static_cast<const Record&>(r).ImagesMatch(keyword, matchCase);
            },
        .edit = {[](const CEntryBase& r) {
                     return QVariant::fromValue(static_cast<const Record&>(r).Images());
                 },
                 [](CEntryBase& r, const QVariant& v) {
                     Record& record = static_cast<Record&>(r);
                     record.ClearImages();
                     for (const CItemImage& image : v.value<QList<CItemImage>>())
                         record.AppendImage(image);
                 }},
    };
}

inline constexpr SFieldAccess kTitle{
    .value = [](const CEntryBase& r) { return TextValue(r.GetTitle()); },
    .text = [](const CEntryBase& r) { return r.GetTitle(); },
    .read = [](CEntryBase& r, const QString& text) { r.SetTitle(text); },
    .edit = {[](const CEntryBase& r) { return QVariant(r.GetTitle()); },
             [](CEntryBase& r, const QVariant& v) { r.SetTitle(v.toString()); }},
};

} // namespace FieldAccess
