#pragma once

#include <cstdint>
#include <random>

namespace tarak {

/// The process's pseudo-random generator. below(n) is uniform in 0..n-1 and
/// gives 0 for n <= 1. Passed by reference so tests can script the draws.
class Random {
public:
    virtual ~Random() = default;
    virtual int below(int n) = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    int below(int n) override
    {
        if (n <= 1)
            return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
    }
    void reseed(std::uint64_t seed) { m_engine.seed(seed); }

private:
    std::mt19937_64 m_engine;
};

}  // namespace tarak
