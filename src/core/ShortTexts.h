#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class CCodePage;

// The short texts of one load, each decoded once and then shared: countries,
// qualities and donators repeat across thousands of records. An open table keyed by
// the stored bytes, which it keeps a copy of, so that it never looks back into the
// file.
class CShortTexts {
public:
    // Longer texts are seldom repeated and are decoded each time.
    static constexpr std::uint32_t kLongest = 40;

    // The text of the stored bytes (at most kLongest), decoded with the code page on
    // first sight.
    const QString& Text(const char* bytes, std::uint32_t length, const CCodePage& codePage);
    // Forgets every text: the code page changes.
    void Clear();

private:
    struct SSlot {
        // 0 for an empty slot; the hash is never 0 otherwise.
        std::uint32_t hash = 0;
        std::uint32_t length = 0;
        // Where the stored bytes are kept in m_bytes.
        std::uint32_t offset = 0;
        QString text;
    };

    void Grow();

    std::vector<SSlot> m_slots;
    std::vector<char> m_bytes;
    std::uint32_t m_used = 0;
};
