#include "support/Timing.h"

// Only this file sees whether the program was built with the sanitizers.
double timingFactor()
{
    return sanitizedBuild() ? 20.0 : 1.0;
}

bool sanitizedBuild()
{
#ifdef TUTOR_SANITIZED
    return true;
#else
    return false;
#endif
}
