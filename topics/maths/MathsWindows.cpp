#include "topics/maths/MathsWindows.h"

#include "platform/FormRegistry.h"
#include "topics/maths/Fractions.h"
#include "topics/maths/NumberConversion.h"
#include "topics/maths/NumberTypes.h"
#include "topics/maths/PowersIndices.h"
#include "topics/maths/Ratio.h"
#include "topics/maths/Roots.h"

void registerMathsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("NumberConversion"), [] { return new NumberConversion; });
    registry.registerForm(QStringLiteral("NumberTypes"), [] { return new NumberTypes; });
    registry.registerForm(QStringLiteral("Roots"), [] { return new Roots; });
    registry.registerForm(QStringLiteral("PowersIndices"), [] { return new PowersIndices; });
    registry.registerForm(QStringLiteral("Ratio"), [] { return new Ratio; });
    registry.registerForm(QStringLiteral("Fractions"), [] { return new Fractions; });
}
