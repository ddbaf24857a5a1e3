#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T> class CRecordList;

// What one step of the history did to one list: a log of element changes that
// plays back in either direction. Each entry is its own inverse: elements taken
// out of the list or put back at their positions, an element swapped with its
// other state, the order swapped with the other order. The records themselves
// move between the list and the log, so their pictures are never copied.
template <class T> class CListChange {
public:
    bool IsEmpty() const { return m_events.empty(); }
    // Elements came or went (not only changed or moved).
    bool ChangesMembers() const {
        for (const SEvent& event : m_events)
            if (event.type == EventType::Presence)
                return true;
        return false;
    }

    // --- Told by the list while the step is recorded.

    // An element was appended at the end.
    void Appended(int position) {
        // A run of appends is one entry: an import of many items stays small.
        if (!m_events.empty()) {
            SEvent& last = m_events.back();
            if (last.type == EventType::Presence && last.held.empty() &&
                last.positions.back() < position) {
                last.positions.push_back(position);
                return;
            }
        }
        m_events.push_back({EventType::Presence, {position}, {}, {}});
    }
    // Elements were taken out from these positions (ascending, in the list before).
    void Removed(std::vector<int> positions, std::vector<std::unique_ptr<T>> elements) {
        m_events.push_back({EventType::Presence, std::move(positions), std::move(elements), {}});
    }
    // The element at the position was changed in place; before is its former state.
    void Modified(int position, std::unique_ptr<T> before) {
        std::vector<std::unique_ptr<T>> held;
        held.push_back(std::move(before));
        m_events.push_back({EventType::Swap, {position}, std::move(held), {}});
    }
    // The list was reordered; the keys in their former order.
    void Reordered(std::vector<std::uint32_t> keysBefore) {
        m_events.push_back({EventType::Order, {}, {}, std::move(keysBefore)});
    }

    // --- Playing the log.

    // Undoes the step; appends the keys of the elements it brought back or changed.
    void Revert(CRecordList<T>& list, std::vector<std::uint32_t>& touched) {
        for (auto event = m_events.rbegin(); event != m_events.rend(); ++event)
            Toggle(*event, list, touched);
    }
    // Does the step again.
    void Replay(CRecordList<T>& list, std::vector<std::uint32_t>& touched) {
        for (SEvent& event : m_events)
            Toggle(event, list, touched);
    }

private:
    enum class EventType { Presence, Swap, Order };
    struct SEvent {
        EventType type;
        // Presence: where the elements stand while in the list (ascending). Swap:
        // the element's position.
        std::vector<int> positions;
        // Presence: the elements while out of the list, empty while in it. Swap: the
        // other state.
        std::vector<std::unique_ptr<T>> held;
        // Order: the keys in the other order.
        std::vector<std::uint32_t> keys;
    };
    using Elements = std::vector<std::unique_ptr<T>>;

    void Toggle(SEvent& event, CRecordList<T>& list, std::vector<std::uint32_t>& touched) {
        Elements& elements = list.m_elements;
        switch (event.type) {
        case EventType::Presence:
            if (event.held.empty())
                TakeOut(event, elements);
            else
                PutBack(event, elements, touched);
            break;
        case EventType::Swap:
            std::swap(elements[static_cast<size_t>(event.positions.front())], event.held.front());
            touched.push_back(elements[static_cast<size_t>(event.positions.front())]->GetKey());
            break;
        case EventType::Order:
            SwapOrder(event, elements);
            break;
        }
    }

    // One pass over the list whatever the number of elements taken out.
    static void TakeOut(SEvent& event, Elements& elements) {
        Elements kept;
        kept.reserve(elements.size() - event.positions.size());
        event.held.reserve(event.positions.size());
        size_t next = 0;
        for (size_t i = 0; i < elements.size(); ++i) {
            if (next < event.positions.size() && static_cast<size_t>(event.positions[next]) == i) {
                event.held.push_back(std::move(elements[i]));
                ++next;
            } else {
                kept.push_back(std::move(elements[i]));
            }
        }
        elements = std::move(kept);
    }

    static void PutBack(SEvent& event, Elements& elements, std::vector<std::uint32_t>& touched) {
        const size_t total = elements.size() + event.held.size();
        Elements merged;
        merged.reserve(total);
        size_t next = 0;
        size_t from = 0;
        for (size_t i = 0; i < total; ++i) {
            if (next < event.positions.size() && static_cast<size_t>(event.positions[next]) == i) {
                touched.push_back(event.held[next]->GetKey());
                merged.push_back(std::move(event.held[next++]));
            } else {
                merged.push_back(std::move(elements[from++]));
            }
        }
        elements = std::move(merged);
        event.held.clear();
        event.held.shrink_to_fit();
    }

    static void SwapOrder(SEvent& event, Elements& elements) {
        std::vector<std::uint32_t> current;
        current.reserve(elements.size());
        std::unordered_map<std::uint32_t, std::unique_ptr<T>> byKey;
        for (std::unique_ptr<T>& element : elements) {
            current.push_back(element->GetKey());
            byKey.emplace(element->GetKey(), std::move(element));
        }
        for (size_t i = 0; i < elements.size(); ++i)
            elements[i] = std::move(byKey.at(event.keys[i]));
        event.keys = std::move(current);
    }

    std::vector<SEvent> m_events;
};
