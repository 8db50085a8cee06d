#pragma once

#include "library/SingleSteps.h"
#include "library/WorkedStep.h"

#include <QString>
#include <cmath>
#include <functional>

class Label;

// One time constant into a charge, rise or decay of an RC or RL circuit:
// the rising quantity stands at 1 - e^-1 of its end value (about 63%), the
// decaying one at e^-1 of its start (about 37%).  Every window that works a
// value "@ 1 x time constant" takes these, so that the same quantity reads
// the same in each.
namespace timeconstant {
inline const double RisenAtOneT = 1 - std::exp(-1.0);
inline const double LeftAtOneT = std::exp(-1.0);

// The constants as a worked step takes them: printed in one form on every
// picture and page of the time constants (0.6321 and 0.3679, whatever the
// values they scale), more figures only where the step's result needs them.
inline worked::Operand risenAtOneTOperand()
{
    return {RisenAtOneT, worked::carryingFigures(worked::plainNumber, 4)};
}
inline worked::Operand leftAtOneTOperand()
{
    return {LeftAtOneT, worked::carryingFigures(worked::plainNumber, 4)};
}

// The time t1 of a time-constant sub-topic goes no further than five time
// constants, `fullTime` (named `fullTimeName` in the message).  After an
// entry: a typed t1 beyond it is limited with the range message; another
// value that shortens fullTime lowers t1 with it, writes t1's label for the
// time in use (`labelText`) and tells the student.  So t1's label always
// shows the time the window works with.
void holdWithinFullTime(double& time, const WorkedResult& fullTime, bool timeTyped, Label* timeLabel,
                        const std::function<QString(double)>& labelText, const QString& fullTimeName);
} // namespace timeconstant
