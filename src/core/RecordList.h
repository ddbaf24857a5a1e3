#pragma once

#include "core/CustomFieldNames.h"
#include "core/DocArchive.h"
#include "core/EditSheetHost.h"
#include "core/Interfaces.h"
#include "core/ListChange.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

// The framing, keys and element operations shared by the item and entry lists.
// T is the record base of the elements (CCollectible or CEntryBase).
template <class T> class CRecordList {
    friend class CListChange<T>;

public:
    using Element = T;

    virtual ~CRecordList() = default;

    // A new element of the list's class with its defaults.
    virtual std::unique_ptr<T> CreateElement() const = 0;

    int Count() const { return static_cast<int>(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }
    T* At(int position) const {
        return position >= 0 && position < Count() ? m_elements[static_cast<size_t>(position)].get()
                                                   : nullptr;
    }
    int PositionOfKey(std::uint32_t key) const {
        for (int i = 0; i < Count(); ++i)
            if (m_elements[static_cast<size_t>(i)]->GetKey() == key)
                return i;
        return -1;
    }
    T* ByKey(std::uint32_t key) const { return At(PositionOfKey(key)); }
    std::uint32_t NextKey() const { return m_nextKey; }

    // Gives the element the next key; returns its position.
    int Append(std::unique_ptr<T> element) {
        element->SetKey(m_nextKey++);
        m_elements.push_back(std::move(element));
        if (m_recorder)
            m_recorder->Appended(Count() - 1);
        return Count() - 1;
    }
    bool DeleteAt(int position) {
        if (position < 0 || position >= Count())
            return false;
        const int positions[] = {position};
        DeleteAt(positions);
        return true;
    }
    bool DeleteByKey(std::uint32_t key) { return DeleteAt(PositionOfKey(key)); }
    // Removes the elements at the positions (ascending, each once, in range) in one
    // pass over the list.
    void DeleteAt(std::span<const int> positions) {
        std::vector<std::unique_ptr<T>> removed;
        removed.reserve(positions.size());
        std::vector<std::unique_ptr<T>> kept;
        kept.reserve(m_elements.size() - positions.size());
        size_t next = 0;
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (next < positions.size() && static_cast<size_t>(positions[next]) == i) {
                removed.push_back(std::move(m_elements[i]));
                ++next;
            } else {
                kept.push_back(std::move(m_elements[i]));
            }
        }
        m_elements = std::move(kept);
        if (m_recorder && !removed.empty())
            m_recorder->Removed({positions.begin(), positions.end()}, std::move(removed));
    }
    // Removes the elements with these keys; the number removed (unknown keys are skipped).
    int DeleteByKeys(std::span<const std::uint32_t> keys) {
        const std::unordered_set<std::uint32_t> wanted(keys.begin(), keys.end());
        std::vector<int> positions;
        for (int i = 0; i < Count(); ++i)
            if (wanted.contains(m_elements[static_cast<size_t>(i)]->GetKey()))
                positions.push_back(i);
        DeleteAt(positions);
        return static_cast<int>(positions.size());
    }
    // Moves every element out of the list (keys stay as they are); for lists outside
    // the document's history, such as the items read by an import.
    std::vector<std::unique_ptr<T>> TakeAll() { return std::exchange(m_elements, {}); }
    // The element at a position, about to be changed in place: a step being recorded
    // keeps its state before. Nullptr for a position out of range.
    T* Modify(int position) {
        T* element = At(position);
        if (element && m_recorder)
            m_recorder->Modified(position, CloneOf(*element));
        return element;
    }
    // The element at the position was changed in place from the state before, which
    // a step being recorded keeps.
    void Modified(int position, std::unique_ptr<T> before) {
        if (m_recorder && At(position))
            m_recorder->Modified(position, std::move(before));
    }
    // A copy of the element at the position, to be handed to Modified after an
    // in-place change that may come to nothing.
    std::unique_ptr<T> CopyAt(int position) const {
        const T* element = At(position);
        return element ? CloneOf(*element) : nullptr;
    }
    // While a step of the history is recorded, every change of the list is told to it.
    void SetRecorder(CListChange<T>* recorder) { m_recorder = recorder; }
    void Clear() {
        m_elements.clear();
        m_names.Reset();
        m_nextKey = 1;
    }

    CCustomFieldNames& Names() { return m_names; }
    const CCustomFieldNames& Names() const { return m_names; }

    // Appends the key of every element that matches, stepping the progress per element.
    // `stop` is asked before every kStopCheckInterval-th element; false when it ended
    // the pass early.
    bool Search(const QString& text, bool matchCase, std::vector<std::uint32_t>& keys,
                IProgress* progress, const std::function<bool()>& stop = {}) const {
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (stop && i % kStopCheckInterval == 0 && stop())
                return false;
            if (m_elements[i]->Matches(text, matchCase))
                keys.push_back(m_elements[i]->GetKey());
            if (progress)
                progress->Step();
        }
        return true;
    }
    // Often enough for a prompt stop, seldom enough to cost nothing.
    static constexpr size_t kStopCheckInterval = 1024;

    // Creates an element, prepares it, lets the user fill it in its edit sheet and
    // appends it on confirmation. Returns the new position; nothing when the user cancelled.
    std::optional<int> AddNew(IEditSheetHost& host, const SEditSheetArgs& args,
                              const std::function<void(T&)>& prepare = {}) {
        std::unique_ptr<T> element = CreateElement();
        if (prepare)
            prepare(*element);
        SEditSheetArgs newArgs = args;
        newArgs.isNew = true;
        if (!element->ShowEditSheet(host, newArgs))
            return std::nullopt;
        return Append(std::move(element));
    }

    // Slot count and meaningless slotCount, version 3, names and flags, element count,
    // elements. Versions 1 and 2 are read too. Keys are renumbered after reading.
    bool Serialize(CDocArchive& ar) { return ar.IsStoring() ? Store(ar) : Load(ar); }

protected:
    static std::unique_ptr<T> CloneOf(const T& element) {
        return std::unique_ptr<T>(static_cast<T*>(element.Clone().release()));
    }
    // The keys in list order.
    std::vector<std::uint32_t> KeyOrder() const {
        std::vector<std::uint32_t> keys;
        keys.reserve(m_elements.size());
        for (const auto& element : m_elements)
            keys.push_back(element->GetKey());
        return keys;
    }

    std::vector<std::unique_ptr<T>> m_elements;
    CListChange<T>* m_recorder = nullptr;

private:
    bool Store(CDocArchive& ar) {
        const auto count = static_cast<std::uint32_t>(m_elements.size());
        ar.WriteCount(count);
        for (std::uint32_t i = 0; i < count; ++i)
            ar.WriteUInt(0);
        ar.WriteByte(3);
        if (!m_names.Serialize(ar))
            return false;
        ar.WriteInt(static_cast<std::int32_t>(count));
        for (const auto& element : m_elements)
            if (!element->Serialize(ar))
                return false;
        return true;
    }

    bool Load(CDocArchive& ar) {
        const std::uint32_t slotCount = ar.ReadCount();
        if (slotCount > static_cast<std::uint64_t>(ar.Remaining()) / 4)
            throw CArchiveException("unexpected end of file");
        ar.Skip(static_cast<qsizetype>(slotCount) * 4);
        const std::uint8_t version = ar.ReadByte();
        bool ok = false;
        switch (version) {
        case 1:
            ok = true;
            break;
        case 2:
            ok = m_names.SerializeNames(ar);
            break;
        case 3:
            ok = m_names.SerializeNames(ar) && m_names.SerializeFlags(ar);
            break;
        default:
            break;
        }
        if (!ok)
            return false;
        const std::int32_t count = ar.ReadInt();
        if (count < 0)
            return false;
        try {
            ok = LoadElements(ar, count);
        } catch (...) {
            Renumber();
            throw;
        }
        Renumber();
        return ok;
    }

    // Never reserves by the stored count: a hostile count ends at the end of the data.
    bool LoadElements(CDocArchive& ar, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            std::unique_ptr<T> element = CreateElement();
            T& read = *element;
            m_elements.push_back(std::move(element));
            if (!read.Serialize(ar))
                return false;
        }
        return true;
    }

    void Renumber() {
        std::uint32_t key = 1;
        for (auto& element : m_elements)
            element->SetKey(key++);
        m_nextKey = key;
    }

    CCustomFieldNames m_names;
    std::uint32_t m_nextKey = 1;
};
