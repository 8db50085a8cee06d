#pragma once

// Time limits in the tests hold for the normal build; a sanitizer build runs
// many times slower, so its limits are widened by this factor.
#ifdef TUTOR_SANITIZED
constexpr double TimingFactor = 20.0;
#else
constexpr double TimingFactor = 1.0;
#endif

// A time limit in milliseconds for the build being tested.
constexpr double timeLimit(double milliseconds)
{
    return milliseconds * TimingFactor;
}
