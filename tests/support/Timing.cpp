#include "support/Timing.h"

#include <cstdlib>
#include <cstring>

// Only this file sees whether the program's layers were built with the
// sanitizers.  They make a redraw about four times slower; the limits leave
// five times that for a busy machine (at twice, a loaded run missed one).
double timingFactor()
{
#ifdef TUTOR_SANITIZED
    return 20.0;
#else
    return 1.0;
#endif
}

bool listEveryFault()
{
    const char* value = std::getenv("TUTOR_LIST_FAULTS");
    return value && std::strcmp(value, "0") != 0 && *value;
}
