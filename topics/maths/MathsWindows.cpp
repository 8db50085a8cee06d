#include "topics/maths/MathsWindows.h"

#include "platform/FormRegistry.h"
#include "topics/maths/AnglesParallel.h"
#include "topics/maths/TriangleAngles.h"
#include "topics/maths/TriangleRatios.h"

void registerMathsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("AnglesParallel"), [] { return new AnglesParallel; });
    registry.registerForm(QStringLiteral("TriangleRatios"), [] { return new TriangleRatios; });
    registry.registerForm(QStringLiteral("TriangleAngles"), [] { return new TriangleAngles; });
}
