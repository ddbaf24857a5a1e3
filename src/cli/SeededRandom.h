#pragma once

#include <cstdint>
#include <random>

// Values drawn from the raw numbers of std::mt19937 with plain arithmetic: those
// numbers are the same with every standard library, the std:: distributions are not.
class CSeededRandom {
public:
    explicit CSeededRandom(std::uint32_t seed) : m_engine(seed) {}

    std::uint32_t Next() { return m_engine(); }
    // A number from low to high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1));
    }
    // True in about percent out of 100 draws.
    bool Percent(int percent) { return static_cast<int>(Next() % 100) < percent; }
    template <class List> const auto& Pick(const List& values) {
        return values[static_cast<std::size_t>(Next() % static_cast<std::uint32_t>(values.size()))];
    }

private:
    std::mt19937 m_engine;
};
