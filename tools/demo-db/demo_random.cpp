/*
 * Turns a seed into a repeatable sequence of 64-bit words and shapes them into ranges, fractions
 * and weighted choices. The seed is spread over the state words, which next() advances for each
 * draw. stream() starts from the seed and not from the current state, so a named stream is the
 * same however much its parent has drawn.
 */
#include "demo_random.h"

namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t hashText(const QString& text) {
    // FNV-1a over the UTF-16 code units
    std::uint64_t h = 14695981039346656037ULL;
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

std::uint64_t demoMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

DemoRandom::DemoRandom(std::uint64_t seed) : m_seed(seed) {
    std::uint64_t s = seed;
    for (std::uint64_t& word : m_state) {
        s += 0x9E3779B97F4A7C15ULL;
        word = demoMix(s);
    }
}

DemoRandom DemoRandom::stream(const QString& name, std::uint64_t index) const {
    return DemoRandom(demoMix(m_seed ^ demoMix(hashText(name) + demoMix(index))));
}

std::uint64_t DemoRandom::next() {
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

std::uint64_t DemoRandom::below(std::uint64_t n) {
    // masked rejection: unbiased, and the same on every platform
    if (n <= 1)
        return 0;
    // Fills all bits below the highest one: n = 6 gives the mask 7, and the draws 6 and 7 are
    // repeated.
    std::uint64_t mask = n - 1;
    for (int shift = 1; shift < 64; shift <<= 1)
        mask |= mask >> shift;
    std::uint64_t x = next() & mask;
    while (x >= n)
        x = next() & mask;
    return x;
}

qint64 DemoRandom::between(qint64 low, qint64 high) {
    if (high <= low)
        return low;
    return low + static_cast<qint64>(below(static_cast<std::uint64_t>(high - low) + 1));
}

double DemoRandom::unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// The mean of three draws favours the middle of the range.
double DemoRandom::bell(double low, double high) {
    return low + (high - low) * ((unit() + unit() + unit()) / 3.0);
}

std::size_t DemoRandom::weighted(const std::vector<double>& weights) {
    double total = 0;
    for (const double w : weights)
        total += w;
    double r = unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i])
            return i;
        r -= weights[i];
    }
    // Reached when rounding leaves r just past the last weight, or with an empty list, which gives
    // 0.
    return weights.empty() ? 0 : weights.size() - 1;
}
