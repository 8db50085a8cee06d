#pragma once

// Time limits in the tests hold for the normal build; a sanitizer build runs
// many times slower, so its limits are widened by timingFactor().  The factor
// is a run-time value so that the tests' own code compiles the same in both
// builds and the sanitizer build reuses its objects from the compiler cache.
double timingFactor();

// A time limit in milliseconds for the build being tested.
inline double timeLimit(double milliseconds)
{
    return milliseconds * timingFactor();
}

// Whether the program was built with the sanitizers.
bool sanitizedBuild();

// Whether the tours list every fault they find, not only a window's faults
// beyond those still to mend (TUTOR_LIST_FAULTS=1, for mending them).
bool listEveryFault();
