#include "topics/maths/MathsWindows.h"

#include "platform/FormRegistry.h"
#include "topics/maths/NumberSystems.h"

void registerMathsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("NumberSystems"), [] { return new NumberSystems; });
}
