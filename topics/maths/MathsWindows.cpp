/*
 * Pairs the name of each maths topic window with a small function that creates it, and hands the
 * pairs to the registry passed in. Registering builds no window: the `new` in a lambda runs only
 * when that lambda is called. The window headers are included because `new` needs the complete
 * class, and their order need not match the order of registration.
 */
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
#include "topics/maths/Percentages.h"
#include "topics/maths/PersonalFinance.h"
#include "topics/maths/Algebra0.h"
#include "topics/maths/Algebra1.h"
#include "topics/maths/Simplifying.h"
#include "topics/maths/LinearEquations.h"
#include "topics/maths/Graphing.h"
#include "topics/maths/SlopeTranslation.h"
#include "topics/maths/DataAnalysis.h"
#include "topics/maths/DataFiles.h"
#include "topics/maths/Laws.h"
#include "topics/maths/AlgebraRules.h"
#include "topics/maths/Algebra2.h"
#include "topics/maths/MathematicalRules.h"

// The lambdas capture nothing, so they hold no reference to `registry` or to this call and stay
// usable after it returns. Each call of one makes a new object and gives back a raw pointer, which
// leaves ownership to the caller.
void registerMathsTopicWindows(FormRegistry& registry)
{
    // One registration line per window, in contents order.
    registry.registerForm(QStringLiteral("NumberConversion"), [] { return new NumberConversion; });
    // The compiler does not compare the text with the class after `new`, so the two have to be
    // kept in step by hand.
    registry.registerForm(QStringLiteral("NumberTypes"), [] { return new NumberTypes; });
    registry.registerForm(QStringLiteral("Roots"), [] { return new Roots; });
    registry.registerForm(QStringLiteral("PowersIndices"), [] { return new PowersIndices; });
    registry.registerForm(QStringLiteral("Vectors"), [] { return new Vectors; });
    registry.registerForm(QStringLiteral("CircleAngles"), [] { return new CircleAngles; });
    registry.registerForm(QStringLiteral("CurvesAngleConversion"), [] { return new CurvesAngleConversion; });
    registry.registerForm(QStringLiteral("AnglesParallel"), [] { return new AnglesParallel; });
    // This name and the next differ in one word; exchanging their classes would still compile, and
    // each name would then open the other's window.
    registry.registerForm(QStringLiteral("TriangleRatios"), [] { return new TriangleRatios; });
    registry.registerForm(QStringLiteral("TriangleAngles"), [] { return new TriangleAngles; });
    registry.registerForm(QStringLiteral("NumberSystems"), [] { return new NumberSystems; });
    registry.registerForm(QStringLiteral("Ratio"), [] { return new Ratio; });
    registry.registerForm(QStringLiteral("Fractions"), [] { return new Fractions; });
    registry.registerForm(QStringLiteral("Percentages"), [] { return new Percentages; });
    registry.registerForm(QStringLiteral("PersonalFinance"), [] { return new PersonalFinance; });
    registry.registerForm(QStringLiteral("Algebra1"), [] { return new Algebra1; });
    registry.registerForm(QStringLiteral("Simplifying"), [] { return new Simplifying; });
    // No contents entry or window opens the algebra lessons: registered by name.
    registry.registerForm(QStringLiteral("Algebra0"), [] { return new Algebra0; });
    registry.registerForm(QStringLiteral("LinearEquations"), [] { return new LinearEquations; });
    registry.registerForm(QStringLiteral("Graphing"), [] { return new Graphing; });
    registry.registerForm(QStringLiteral("SlopeTranslation"), [] { return new SlopeTranslation; });
    registry.registerForm(QStringLiteral("DataAnalysis"), [] { return new DataAnalysis; });
    // No contents entry opens the data files window; it is registered by name.
    registry.registerForm(QStringLiteral("DataFiles"), [] { return new DataFiles; });
    registry.registerForm(QStringLiteral("Laws"), [] { return new Laws; });
    registry.registerForm(QStringLiteral("AlgebraRules"), [] { return new AlgebraRules; });
    registry.registerForm(QStringLiteral("Algebra2"), [] { return new Algebra2; });
    // The same text is passed to the base class and to formNumberOf() in the window's own source,
    // as separate literals, so a new name has to be entered in all three places. A window made
    // here starts from its in-class values, such as a = 25, whatever was entered in an earlier
    // one.
    registry.registerForm(QStringLiteral("MathematicalRules"), [] { return new MathematicalRules; });
}
