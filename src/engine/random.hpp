#pragma once

#include <cstdint>

namespace driftpop {

/// A SplitMix generator with ranges of our own: the standard distributions differ between libraries,
/// which would break recorded runs.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to, but not reaching, `high`.
    double real(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }
    /// Both ends included.
    int whole(int low, int high) {
        return low + static_cast<int>(next() % static_cast<unsigned>(high - low + 1));
    }

private:
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

}  // namespace driftpop
