#include "topics/mechanics/MechanicsWindows.h"

#include "platform/FormRegistry.h"
#include "topics/mechanics/Machines.h"

void registerMechanicsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("Machines"), [] { return new Machines; });
}
