#pragma once

// worked::step for a result the display prints whole by dropping its ".00"
// (a typed 45° worked back as Sin⁻¹(1.50 × 0.4714)): the printed operands
// give it at the display's digit, 45.00, not merely to the unit.

#include "library/WorkedStep.h"

namespace worked {

StepTexts wholeResultStep(std::initializer_list<Operand> operands, const Work& work, double trueResult,
                          const Format& resultFormat = plainNumber);

} // namespace worked
