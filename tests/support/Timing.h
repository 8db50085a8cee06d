#pragma once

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

// Whether the tours list every fault they find, not only a window's faults
// beyond those still to mend (TUTOR_LIST_FAULTS=1, for mending them).
bool listEveryFault();
