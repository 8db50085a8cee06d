#pragma once

#include <QString>

// What the operational-amplifier calculators share.
namespace opamp {

// The output of an inverting stage whose inputs sum to `sum` (volts): minus
// that sum, written "-" and the voltage for a sum of 0 or more.
QString invertedOutputText(double sum);

// The note under an inverting stage's formula.
void drawInvertedOutputNote();

} // namespace opamp
