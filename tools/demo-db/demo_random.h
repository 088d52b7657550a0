#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <vector>

// The demo data's random source: xoshiro256** seeded through SplitMix64, with distributions written out here so
// that the same seed gives the same numbers with any compiler and standard library. Only integer arithmetic and
// plain floating-point operations are used (no transcendental functions).
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed);

    // An independent generator for one part of the data (a table, a company), so that changing how one part is
    // generated does not shift the numbers of the others.
    DemoRandom stream(const QString& name, std::uint64_t index = 0) const;

    std::uint64_t next();
    // Uniform in [0, n); n > 0.
    std::uint64_t below(std::uint64_t n);
    // Uniform integer in [low, high], both included.
    qint64 between(qint64 low, qint64 high);
    // Uniform in [0, 1).
    double unit();
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double probability) { return unit() < probability; }
    // A bell-shaped value in [low, high] (mean of three uniforms), most often near the middle.
    double bell(double low, double high);
    // Index drawn with the given non-negative weights.
    std::size_t weighted(const std::vector<double>& weights);

    template <typename T> const T& pick(const std::vector<T>& items) { return items[below(items.size())]; }

private:
    std::uint64_t m_seed;
    std::uint64_t m_state[4];
};

// Mixes a 64-bit value (SplitMix64 finaliser).
std::uint64_t demoMix(std::uint64_t value);
