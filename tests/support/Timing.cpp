#include "support/Timing.h"

// Only this file sees whether the program was built with the sanitizers.
double timingFactor()
{
#ifdef TUTOR_SANITIZED
    return 20.0;
#else
    return 1.0;
#endif
}

bool sanitizedBuild()
{
#ifdef TUTOR_SANITIZED
    return true;
#else
    return false;
#endif
}
