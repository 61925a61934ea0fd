#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <random>

/// The game's chance. Equal seeds give equal sequences on every platform. Not for secrets.
class Random : public Service<Random> {
public:
    Random() { seed(std::uint64_t{std::random_device()()} << 32 | std::random_device()()); }
    explicit Random(std::uint64_t value) { seed(value); }

    void seed(std::uint64_t value) { m_engine.seed(value); }

    /// A uniform draw from [0, 1).
    double uniform() { return static_cast<double>(m_engine() >> 11) * 0x1p-53; }

    /// A whole number from `min` to `max`, both included; `min` for an empty range.
    int between(int min, int max)
    {
        return max < min ? min : min + static_cast<int>(uniform() * (1.0 + max - min));
    }

private:
    std::mt19937_64 m_engine;
};
