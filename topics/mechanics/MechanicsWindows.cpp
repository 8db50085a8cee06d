#include "topics/mechanics/MechanicsWindows.h"

#include "platform/FormRegistry.h"
#include "topics/mechanics/AreaOccupied.h"
#include "topics/mechanics/SurfaceAreaSymmetry.h"

void registerMechanicsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("AreaOccupied"), [] { return new AreaOccupied; });
    registry.registerForm(QStringLiteral("SurfaceAreaSymmetry"), [] { return new SurfaceAreaSymmetry; });
}
