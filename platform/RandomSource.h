#pragma once

#include <cstdint>

namespace platform {

// One stream of uniform random numbers in [0, 1).  seed() restarts a
// repeatable sequence (tests); randomize() re-seeds from the clock by mixing
// the time into the current state, so a re-seed never restarts a sequence
// already given, even when the clock reads the same twice.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0x2545F4914F6CDD1DULL);

    void seed(uint64_t seed);
    // Re-seeds from the clock in force (services().clock).
    void randomize();
    // Re-seeds with a given time value mixed in.
    void randomize(uint64_t timeValue);

    // The next number of the stream, 0 <= r < 1, in single precision.
    float next();

private:
    uint64_t nextBits();

    uint64_t m_state;
};

} // namespace platform
