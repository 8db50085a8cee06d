#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "shell/GraphWindowForm.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>

// What the capacitor and inductor windows share beside the graph window's
// road (GraphWindowForm): the reactance graph of their first sub-topic, with
// the working that both windows' combinations use.
class ReactanceWindow : public GraphWindowForm {
    Q_OBJECT
protected:
    ReactanceWindow(const QString& name, int16_t formNumber, const QString& heading);

    // A component's reactance over frequency, for the graph window.
    struct ReactanceCurve {
        QString componentText; // "Capacitance = 1µF", the strip's first text
        bool rising;           // the reactance rises with frequency (an inductor)
        int16_t middleX;       // x of the strip's middle column
        // The reactance at a frequency in hertz, in single precision.
        std::function<WorkedResult(double)> reactance;
    };

    // Writes the graph window's strip and fills its chart with the reactance
    // from 0 to the next decade above the supply frequency, 50 steps of
    // fmax / 50, each row labelled with the frequency its value is taken at.
    static void drawReactanceGraph(double frequency, const ReactanceCurve& curve);

    // 2π in full, one constant for the drawings, their calculations pages
    // ("2 × pi"), the graph window's strip and the combinations, so that
    // each reactance is one value wherever it is shown.
    static constexpr double TwoPi = 2 * 3.14159265358979323846;

    // A frequency with its prefixed unit (1kHz).
    static QString frequencyText(double hertz);

    // 1 / (1/a + 1/b + 1/c): components combined like resistors in
    // parallel; a value of 0 among them gives 0.
    static WorkedResult reciprocalSum(const WorkedResult& a, const WorkedResult& b, const WorkedResult& c);

    // A result's value for a worked step; not a number where it failed.
    static double valueOf(const WorkedResult& result)
    {
        return result ? static_cast<double>(*result) : std::numeric_limits<double>::quiet_NaN();
    }

    // The worked rows both windows' combinations print, each worked from the
    // true values: the typed ones as typed, the worked ones with the figures
    // their results need; a failed value prints its word in its place.

    // The total of three typed components, added or combined as reciprocals
    // (a 0 among them gives 0).
    static worked::StepTexts totalOfThree(const std::array<double, 3>& values, bool reciprocal,
                                          const WorkedResult& total, const worked::StepOptions& options);

    // "name = V / X = I" on the calculations page at (x, y): the supply as
    // typed over a reactance, worked from the true values.
    static void calcSupplyOver(int16_t x, int16_t y, const QString& name, double volts, const WorkedResult& reactance,
                               const WorkedResult& current);

    // The picture's texts of the total reactance and the current beside its
    // "I = V / Total X": the current as the page works it, the reactance
    // with the figures that give that current from the supply as typed
    // (3.30 / 8.98k gave 367.48µA beside 367.65µA).
    struct SupplyOverTexts {
        QString reactance;
        QString current;
    };
    static SupplyOverTexts supplyOverTexts(double volts, const WorkedResult& reactance, const WorkedResult& current);

    // The three branch currents' rows "In = V / Xn = In", `gap` apart from
    // `top` down.
    static void calcBranchCurrents(int16_t top, int16_t gap, double volts, const std::array<WorkedResult, 3>& reactances,
                                   const std::array<WorkedResult, 3>& currents);

    // Three rows "a × b = product" of worked values that share one factor
    // (the series current): `shared` first or second in each row, with its
    // own factor from `each`.  The shared factor stands in one form in all
    // three rows, the most figures any of them needs.
    static std::array<QString, 3> productRows(const std::array<WorkedResult, 3>& each, const WorkedResult& shared,
                                              bool sharedFirst, const std::array<WorkedResult, 3>& products,
                                              const worked::Format& format);

    // A result formed from another that may have failed: the failure
    // carries on.
    template <class Next>
    static WorkedResult from(const WorkedResult& given, Next next)
    {
        return given ? next(*given) : failedWith(given);
    }
};
