#pragma once

#include "library/SingleSteps.h"

#include <QString>
#include <array>

// The twelve algebra shorthand rules ("1.)" to "12.)"), each a chain of
// equal forms in the letters a and b, with three definition lines and the
// values of a and b; with answers, each drawn rule also written out with
// the values put in and its result worked out.  Two windows draw it: the
// algebra rules window, whose whole drawing it is, and a lesson of the
// algebra lessons window.

// The results of rules 3 to 12 for a and b, in single precision; index k
// holds rule k's result (indexes 0 to 2 are unused).
struct AlgebraRuleResults {
    std::array<WorkedResult, 13> rule{};
};
AlgebraRuleResults algebraRuleResults(double a, double b);

// The texts of rule k's answer pieces (rules 1 and 2 have two, the others
// one), with A and B the texts of a and b as the drawing shows them.
QStringList algebraRuleAnswer(int rule, const QString& a, const QString& b, const AlgebraRuleResults& results);

// Draws rules 1 to step + 1 on CurrentPicture (step 0 to 11; a negative
// step draws none), with TextOffsetX 0 and TextScaleY 1.28 set by the
// caller; with answers, each drawn rule's answer too.
void DrawAlgebraRules(double a, double b, int step, bool answers);
