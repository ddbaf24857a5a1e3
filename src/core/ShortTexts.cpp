#include "core/ShortTexts.h"

#include "core/CodePage.h"

#include <QHashFunctions>

#include <cstring>

namespace {
constexpr std::uint32_t kFirstSlots = 1024;

std::uint32_t HashOf(const char* bytes, std::uint32_t length) {
    const auto hash = static_cast<std::uint32_t>(qHashBits(bytes, length, 0x9e3779b9u));
    return hash == 0 ? 1 : hash;
}
} // namespace

const QString& CShortTexts::Text(const char* bytes, std::uint32_t length,
                                 const CCodePage& codePage) {
    // At most half full, so that a look finds its slot within a few steps.
    if ((m_used + 1) * 2 > m_slots.size())
        Grow();
    const std::uint32_t hash = HashOf(bytes, length);
    const size_t mask = m_slots.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        SSlot& slot = m_slots[i];
        if (slot.hash == 0) {
            slot.hash = hash;
            slot.length = length;
            slot.offset = static_cast<std::uint32_t>(m_bytes.size());
            m_bytes.insert(m_bytes.end(), bytes, bytes + length);
            slot.text = codePage.Decode(bytes, length);
            ++m_used;
            return slot.text;
        }
        if (slot.hash == hash && slot.length == length &&
            std::memcmp(m_bytes.data() + slot.offset, bytes, length) == 0)
            return slot.text;
    }
}

void CShortTexts::Clear() {
    m_slots.clear();
    m_bytes.clear();
    m_used = 0;
}

void CShortTexts::Grow() {
    std::vector<SSlot> old = std::move(m_slots);
    m_slots = std::vector<SSlot>(old.empty() ? kFirstSlots : old.size() * 2);
    const size_t mask = m_slots.size() - 1;
    for (SSlot& slot : old) {
        if (slot.hash == 0)
            continue;
        size_t i = slot.hash & mask;
        while (m_slots[i].hash != 0)
            i = (i + 1) & mask;
        m_slots[i] = std::move(slot);
    }
}
