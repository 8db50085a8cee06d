#include "topics/maths/MathsWindows.h"

#include "platform/FormRegistry.h"
#include "topics/maths/Fractions.h"
#include "topics/maths/NumberConversion.h"
#include "topics/maths/NumberTypes.h"
#include "topics/maths/PowersIndices.h"
#include "topics/maths/Ratio.h"
#include "topics/maths/Roots.h"
#include "topics/maths/CircleAngles.h"
#include "topics/maths/CurvesAngleConversion.h"
#include "topics/maths/Vectors.h"
#include "topics/maths/AnglesParallel.h"
#include "topics/maths/TriangleAngles.h"
#include "topics/maths/TriangleRatios.h"
#include "topics/maths/NumberSystems.h"
#include "topics/maths/Laws.h"
#include "topics/maths/AlgebraRules.h"
#include "topics/maths/Algebra2.h"
#include "topics/maths/MathematicalRules.h"

void registerMathsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("NumberConversion"), [] { return new NumberConversion; });
    registry.registerForm(QStringLiteral("NumberTypes"), [] { return new NumberTypes; });
    registry.registerForm(QStringLiteral("Roots"), [] { return new Roots; });
    registry.registerForm(QStringLiteral("PowersIndices"), [] { return new PowersIndices; });
    registry.registerForm(QStringLiteral("Vectors"), [] { return new Vectors; });
    registry.registerForm(QStringLiteral("CircleAngles"), [] { return new CircleAngles; });
    registry.registerForm(QStringLiteral("CurvesAngleConversion"), [] { return new CurvesAngleConversion; });
    registry.registerForm(QStringLiteral("AnglesParallel"), [] { return new AnglesParallel; });
    registry.registerForm(QStringLiteral("TriangleRatios"), [] { return new TriangleRatios; });
    registry.registerForm(QStringLiteral("TriangleAngles"), [] { return new TriangleAngles; });
    registry.registerForm(QStringLiteral("NumberSystems"), [] { return new NumberSystems; });
    registry.registerForm(QStringLiteral("Ratio"), [] { return new Ratio; });
    registry.registerForm(QStringLiteral("Fractions"), [] { return new Fractions; });
    registry.registerForm(QStringLiteral("Laws"), [] { return new Laws; });
    registry.registerForm(QStringLiteral("AlgebraRules"), [] { return new AlgebraRules; });
    registry.registerForm(QStringLiteral("Algebra2"), [] { return new Algebra2; });
    registry.registerForm(QStringLiteral("MathematicalRules"), [] { return new MathematicalRules; });
}
