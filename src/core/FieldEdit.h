#pragma once

#include <QVariant>

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

class CCollection;
class CEntryBase;
enum class EntryType;

// How an edit sheet reads one value of a record and writes it back. The value's
// type is the field's own (QString, float, int, bool, QDate, ...).
struct SFieldEdit {
    QVariant (*get)(const CEntryBase& record) = nullptr;
    void (*set)(CEntryBase& record, const QVariant& value) = nullptr;
    // A text field's value without a QVariant: the lists of values in use read it
    // from every record of the document.
    QString (*text)(const CEntryBase& record) = nullptr;
};

namespace FieldEditDetail {
template <class Getter> struct SGetter;
template <class Class, class Value> struct SGetter<Value (Class::*)() const> {
    using Owner = Class;
};
template <class Setter> struct SSetter;
template <class Class, class Value> struct SSetter<void (Class::*)(Value)> {
    using Owner = Class;
    using Type = std::decay_t<Value>;
};
} // namespace FieldEditDetail

// A field reached through its record's own getter and setter.
template <auto Getter, auto Setter>
inline constexpr SFieldEdit kAccessors{
    [](const CEntryBase& record) {
        using Owner = typename FieldEditDetail::SGetter<decltype(Getter)>::Owner;
        return QVariant::fromValue((static_cast<const Owner&>(record).*Getter)());
    },
    [](CEntryBase& record, const QVariant& value) {
        using Traits = FieldEditDetail::SSetter<decltype(Setter)>;
        (static_cast<typename Traits::Owner&>(record).*
         Setter)(value.value<typename Traits::Type>());
    }};

// One value an edit changed in one record.
struct SFieldChange {
    // The record in its list.
    std::uint32_t key = 0;
    const SFieldEdit* field = nullptr;
    QVariant before;
    QVariant after;
};

// What one edit changed in the records of one list, in the order it was written. A
// later step can write it again, or put every value back in the reverse order.
class CFieldChanges {
public:
    // The records' list: the collectibles, or the entries of a type.
    explicit CFieldChanges(std::optional<EntryType> list = std::nullopt) : m_list(list) {}

    void Add(SFieldChange change) { m_changes.push_back(std::move(change)); }
    bool IsEmpty() const { return m_changes.empty(); }
    std::optional<EntryType> List() const { return m_list; }
    std::span<const SFieldChange> Changes() const { return m_changes; }
    // How many records the edit changed.
    int RecordCount() const;

    void Apply(CCollection& collection) const;
    void Revert(CCollection& collection) const;

private:
    std::optional<EntryType> m_list;
    std::vector<SFieldChange> m_changes;
};
