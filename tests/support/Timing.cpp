#include "support/Timing.h"

#include <cstdlib>
#include <cstring>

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

bool listEveryFault()
{
    const char* value = std::getenv("TUTOR_LIST_FAULTS");
    return value && std::strcmp(value, "0") != 0 && *value;
}
