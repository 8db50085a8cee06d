#include "topics/maths/MathsWindows.h"

#include "platform/FormRegistry.h"

void registerMathsTopicWindows(FormRegistry& /*registry*/)
{
    // One registration line per window, in contents order.
}
