#include "platform/RandomSource.h"

#include "platform/Services.h"

namespace platform {

namespace {

constexpr uint64_t GoldenGamma = 0x9E3779B97F4A7C15ULL;

// The SplitMix64 finaliser: a bijection that spreads every input bit.
uint64_t mix(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

RandomSource::RandomSource(uint64_t seed)
    : m_state(mix(seed))
{
}

void RandomSource::seed(uint64_t seed)
{
    m_state = mix(seed);
}

void RandomSource::randomize()
{
    const Clock* clock = services().clock;
    const QDateTime now = clock ? clock->now() : QDateTime::currentDateTime();
    randomize(static_cast<uint64_t>(now.toMSecsSinceEpoch()));
}

void RandomSource::randomize(uint64_t timeValue)
{
    // The new state depends on the old one, so equal times still move the
    // stream on to numbers it has not given before.
    m_state = mix(nextBits() ^ mix(timeValue + GoldenGamma));
}

uint64_t RandomSource::nextBits()
{
    m_state += GoldenGamma;
    return mix(m_state);
}

float RandomSource::next()
{
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(nextBits() >> 40) * (1.0f / 16777216.0f);
}

} // namespace platform
