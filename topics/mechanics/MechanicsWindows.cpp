#include "topics/mechanics/MechanicsWindows.h"

#include "platform/FormRegistry.h"

void registerMechanicsTopicWindows(FormRegistry& /*registry*/)
{
    // One registration line per window, in contents order.
}
