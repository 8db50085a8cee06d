#pragma once

#include <algorithm>
#include <chrono>

// Time limits in the tests hold for the normal build; with the sanitizers on
// its layers the program runs slower, so the limits are widened by
// timingFactor(), a run-time value so that the tests' own code compiles the
// same in both builds.
double timingFactor();

// A time limit in milliseconds for the build being tested.
inline double timeLimit(double milliseconds)
{
    return milliseconds * timingFactor();
}

// Milliseconds one run of `operation` takes: the fastest of a few runs, so
// that the pauses of a busy machine do not count against the program.
template <class Operation>
double fastestMilliseconds(Operation&& operation, int runs = 5)
{
    double fastest = 1e9;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
    }
    return fastest;
}

// The fastest run of `operation`, tried a few times and, while none is
// within `limitMs`, up to `mostRuns` times: a loaded machine leaves some run
// an unshared slice of a core, so a redraw within its bound shows as one,
// while a redraw that is truly slow stays over it in every run.
template <class Operation>
double fastestWithin(Operation&& operation, double limitMs, int mostRuns = 40)
{
    double fastest = fastestMilliseconds(operation);
    for (int run = 5; run < mostRuns && fastest >= limitMs; ++run)
        fastest = std::min(fastest, fastestMilliseconds(operation, 1));
    return fastest;
}

// Whether the tours list every fault they find, not only a window's faults
// beyond those still to mend (TUTOR_LIST_FAULTS=1, for mending them).
bool listEveryFault();
