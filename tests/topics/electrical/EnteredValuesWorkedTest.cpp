#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"

#include <iostream>
#include <ostream>

// Worked steps at typed values: each result is the true value the window
// holds, each printed step gives its printed result, one constant serves a
// whole window, and a heading, formula and line say the same thing.

namespace {

struct WorkedEntryCase {
    const char* window;
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    QStringList drawn;                  // parts of the drawing's texts joined by " | "
    QStringList worked;                 // parts of the calculations page's texts joined by " | "
    QStringList absent = {};            // parts neither may show
    const char* toMend = nullptr;       // a false step named lines show, still to mend: listed, not failed
};

void PrintTo(const WorkedEntryCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic;
    for (const auto& [button, typed] : c.entries)
        *out << " button " << button << " " << typed.toStdString();
}

class TrueValueStepsTest : public TopicWindowFixture<TopicForm>,
                                public ::testing::WithParamInterface<WorkedEntryCase> {
protected:
    TrueValueStepsTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(TrueValueStepsTest, StepsWorkFromTrueValues)
{
    const WorkedEntryCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkTyped({c.subTopic, c.entries, c.drawn, c.worked}));
    const QString texts = picture().join(QStringLiteral(" | ")) + QStringLiteral(" || ")
                          + calculations().join(QStringLiteral(" | "));
    for (const QString& text : c.absent)
        EXPECT_FALSE(texts.contains(text)) << text.toStdString() << "\n in " << texts.toStdString();
    // And every step the check reads gives its printed result.
    const TourStop stop{window, window->formName(), QString(), static_cast<int16_t>(firstPosition() + c.subTopic),
                        c.subTopic, QStringLiteral("entered")};
    QStringList found;
    for (const workedcheck::FalseStep& fault : workedcheck::checkStop(stop).falseSteps)
        found << workedcheck::describe(fault);
    if (c.toMend && !found.isEmpty())
        std::cout << "to mend (" << c.toMend << "):\n" << found.join(QLatin1Char('\n')).toStdString() << '\n';
    else
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

const QString Times = QStringLiteral(" \u00D7 ");

INSTANTIATE_TEST_SUITE_P(
    Windows, TrueValueStepsTest,
    ::testing::Values(
        // The capacitor's voltage is a side of the triangle, a magnitude:
        // its sine takes the size of the lagging angle.
        WorkedEntryCase{"RCLseries", 3, {{0, "30"}, {1, "40"}}, {}, {"VC = 50 \u00D7 Sin (53.13) = 40 = 40V"},
                        {"Sin (-53.13)"}},
        // One time constant charges to 1 - e^-1 of the supply, the value the
        // page's exponential gives at t1 = T.
        WorkedEntryCase{"Capacitance", 5, {{0, "20"}}, {"VC @ 1 \u00D7 time const = 12.64V"}, {}},
        WorkedEntryCase{"Capacitance", 6, {{0, "20"}}, {"VC @ 1 \u00D7 t const = 12.64V"}, {}},
        // The coil's current rises after switch-on; the heading asks for it.
        WorkedEntryCase{"Inductance", 4, {{0, "50"}},
                        {"To find current through L when t1 = ", "IL = I \u00D7 (1 - e"},
                        {"Current @ t1 = 0.10 \u00D7 (1 - e", ") = 39.35mA"}, {"Voltage @ t1", "VL = V"}},
        // The average EMF divides by the quarter-turn time it names.
        WorkedEntryCase{"ElectricalMachines", 1, {{2, "1500"}}, {"= 400V"},
                        {"2000000" + Times + "100 \u00F7 0.01", "= 400 = 400V"}},
        WorkedEntryCase{"ElectricalMachines", 1, {{2, "7"}}, {"= 1.87V"}, {"2000000" + Times + "100 \u00F7 2.14 | "}},
        // V3 from V2 prints the V2 it multiplies: the shown V2 is too short.
        WorkedEntryCase{"BipolarTransistors", 8, {{1, "0"}, {3, "0"}},
                        {"V3 = V2" + Times + "Av2 = -33.612mV" + Times + "0.0248653 = -835.77\u00B5V"}, {}},
        // N2 / N1 as a ratio to one.
        WorkedEntryCase{"Transformers", 1, {{2, "300"}, {3, "100"}}, {"= 0.33 : 1"}, {}, {"1 : "}},
        // The figure's power lines carry the numbers they multiply, in the
        // figures their results need: the shown I1, I2 and Rload are short.
        // The voltage across R3 is a sum: its printed parts give it exactly.
        WorkedEntryCase{"CircuitTheorems", 0, {{2, "20"}}, {}, {"Voltage V(R3) = "}},
        WorkedEntryCase{"CircuitTheorems", 0, {{2, "0"}, {0, "0"}}, {}, {"Voltage V(R3) = "}},
        // The drop across Rs is Rs's share of the supply: with Vload all but
        // Vs it keeps its figures, which Vs - Vload would lose.
        WorkedEntryCase{"CircuitTheorems", 2, {{0, "1"}, {2, "1" + QString(30, u'0')}}, {},
                        {"= 1 \u00D7 | 4.20 | 4.20 + 1E+30 | = 4.2E-30 = 4.2E-30V"}},
        // Vout and Iload x RTH are equal: VTH is 0, not the doubles' rounding left over.
        WorkedEntryCase{"CircuitTheorems", 4, {{1, "100"}, {0, "0.25"}}, {}, {}, {"E-17", "E-11"}},
        // Zin is worked from the true load, not the single's.
        WorkedEntryCase{"Transformers", 1, {{1, "5.6"}}, {}, {"Zin = 17.857"}},
        WorkedEntryCase{"Transformers", 1, {{0, "509"}, {1, "0.0462"}, {2, "65.2"}}, {}, {"Zin = "}},
        WorkedEntryCase{"Transformers", 0, {{1, "560"}}, {"Power into primary winding = 250" + Times}, {}},
        WorkedEntryCase{"Transformers", 0, {{0, "2.8"}, {2, "420"}}, {"Power into primary winding = 2.80" + Times}, {}},
        WorkedEntryCase{"Transformers", 0, {{0, "53.6"}, {2, "3.06"}, {1, "50"}},
                        {"Power into primary winding = 53.60" + Times}, {}},
        WorkedEntryCase{"Transformers", 2, {{2, "3370"}, {1, "147"}}, {"Output power = ", "Input power = "}, {},
                        {"Rload = 106.29W"}},
        // The unbalanced star's neutral current is the true one, its parts
        // and currents carried with the figures it needs.
        WorkedEntryCase{"ThreePhase", 3, {{1, "60"}, {2, "90"}, {3, "30"}}, {"In = 216.87mA"}, {"= 216.87mA"}},
        // The root of three carries the figures each step needs: the line
        // voltage, the phase voltage and the delta's line current.
        WorkedEntryCase{"ThreePhase", 1, {{0, "62810"}}, {"Vry line = 108.79kV"},
                        {"Line Voltage = 1.7320508 \u00D7 62810 = 108790.11 = 108.79kV"}},
        // A result too large for a single's units digit is printed once,
        // worked from the typed 3.3: 47000² / (3 × 3.3) W is 223.13MW.
        WorkedEntryCase{"ThreePhase", 2, {{0, "47000"}, {1, "3.3"}}, {}, {"= 223.13MW"}},
        WorkedEntryCase{"ThreePhase", 4, {{0, "10"}, {1, "0.1"}}, {"Ir = 173.21A"}, {"= 173.21A"}},
        // The picture's parts from the currents it shows: (-21.655) from
        // 86.60A, 173.21A and 43.30A is a half, away from zero.
        WorkedEntryCase{"ThreePhase", 3, {{0, "1"}}, {"= (-21.66)"}, {}},
        // The line currents' angle keeps its fraction, and the currents
        // after it take the true angle.
        WorkedEntryCase{"ThreePhase", 6, {}, {"= 20.73\u00B0"}, {"- 60 = 20.73\u00B0"}},
        // One constant for the RMS share of the peak: an RMS value worked to
        // its peak and back is the value again.
        WorkedEntryCase{"ACmeasurement", 1, {{0, "70.72"}}, {"RMS = 50V"}, {"RMS = 70.72" + Times + ".707 = 50 = 50V"},
                        {"1.414"}},
        WorkedEntryCase{"ACmeasurement", 2, {{0, "141.44"}}, {"RMS = 50V"}, {}, {"1.414"}},
        // 2 pi in full in every reactance of the power window.
        WorkedEntryCase{"ACpower", 2, {{2, "2.2"}, {3, "1000"}}, {"@ 1kHz = 72.34R"}, {}},
        // The inductive angle keeps its fraction, so the reactive power
        // worked from it is the circuit's.
        WorkedEntryCase{"ACpower", 3, {}, {"React = 562.35mvar"}, {"= 562.35mvar"}, {"Sin (55)"}},
        // The reactance window's pi is printed as it is used, and the
        // combinations work with the same.
        WorkedEntryCase{"Inductors", 0, {{0, "0.1"}, {1, "800"}}, {"pi = 3.14159", "XL = 502.65R"},
                        {"= 502.65R"}},
        // V / I and I x R from the typed values: a typed figure is never
        // printed short of the quotient or product it gives.
        WorkedEntryCase{"AcVoltsCurrent", 2, {{0, "0.9016"}}, {}, {"0.9016", "= 9.02 = 9.02R"}},
        // The instantaneous value restated to the figures its display
        // text shows.
        WorkedEntryCase{"ACtheory", 2, {{0, "0.5"}}, {"= 433.01mV"}, {"= 0.43301 = 433.01mV"}},
        // Ohm's law both ways from the typed values, the current carried
        // with the figures each form needs.
        WorkedEntryCase{"ACtheory", 0, {{0, "7.7"}, {1, "52600"}}, {}, {"= 52600 = 52.60k"}},
        WorkedEntryCase{"ACtheory", 0, {{0, "36.5"}, {1, "300"}}, {}, {"= 36.50 = 36.50V"}},
        // The parts of two currents and their sum from the typed values.
        WorkedEntryCase{"ACtheory", 1, {{0, "0.04"}, {1, "0.065"}, {2, "0"}}, {}, {"= 0.105 = 105mA"}},
        // The phasors' parts from the typed currents and angles, the
        // resultant and its phase from those parts.
        WorkedEntryCase{"ACtheory", 5, {{1, "3.947"}}, {}, {"ia = 0.0082" + Times + "Sin 3.947 = "}},
        WorkedEntryCase{"ACtheory", 5, {{2, "0.9126"}, {0, "0.00602"}, {1, "1242"}, {3, "-4"}}, {},
                        {"rb = 0.9126" + Times + "Cos (-4) = "}},
        // A product on a decimal half rounds away from zero: the angle's
        // sine is worked in full, not through a single's degree.
        WorkedEntryCase{"ACtheory", 5, {{0, "0.0002005"}, {1, "30"}}, {}, {"Sin 30 = 0.0001003"}},
        WorkedEntryCase{"ACtheory", 5, {{2, "0.65"}, {1, "0"}}, {"Resultant = 652.58mA"},
                        {"(0.0082 + 0.20086)\u00B2 + (0 + (-0.61819))\u00B2 | = 0.65258 = 652.58mA"}},
        // The power ratio from the typed powers with every figure, and a
        // ratio too small for two decimals keeps its own (never Log(0)).
        WorkedEntryCase{"ACpower", 1, {{0, "0.3515"}}, {"= 28.45", "0.3515"}, {}},
        WorkedEntryCase{"ACpower", 1, {{0, "100000000000"}}, {}, {}, {"Log(0)", "(0) = "}},
        // The power-factor correction's rows from the typed values in full
        // precision: the reactance at a low frequency, the currents and the
        // power factor at the range ends restated to the digit.
        WorkedEntryCase{"ACpower", 6, {{1, "0.1"}, {4, "1"}}, {}, {"= 1591549.43 = 1.59M"}},
        // The picture's IR and IT carry the figures its IR / IT needs.
        WorkedEntryCase{"ACpower", 6, {{2, "100000000000"}, {3, "0.5"}}, {}, {}},
        WorkedEntryCase{"ACpower", 6, {{1, "8"}, {0, "4300"}, {3, "100000000000"}, {2, "0"}}, {}, {}},
        WorkedEntryCase{"ACpower", 6, {{1, "100000000000"}, {0, "0"}, {2, "100000000000"}}, {}, {}},
        // The sides of the voltage triangle from the typed angle and
        // voltage, restated as their display texts show them at the range end.
        WorkedEntryCase{"RCLseries", 6, {{0, "100000000000"}}, {}, {}},
        // The RL circuit's arctangent prints the angle it works out, and the
        // picture shows the same angle.
        WorkedEntryCase{"RCLseries", 1, {{0, "1"}, {1, "8"}}, {"Resultant Phase = 82.87\u00B0"}, {"= 82.87\u00B0"}},
        // t1 / T from the values typed, not from their singles.
        WorkedEntryCase{"Inductance", 4, {{0, "100000000000"}, {1, "0.001"}, {2, "40"}}, {}, {"t1/T = 1E-05 / 2.5E-05 = 0.40 | "}},
        // t1 as typed, which the picture's rounded time does not show, with
        // the time constant it is divided by.
        WorkedEntryCase{"Inductance", 4, {{3, "0.000001001"}}, {}, {}},
        WorkedEntryCase{"Inductance", 4, {{2, "7"}, {0, "0"}, {1, "0.00123"}}, {}, {}},
        WorkedEntryCase{"Capacitance", 6, {{1, "31000"}, {3, "0.001001"}}, {}, {"t1/T = 0.001001 / 0.31 = 0.003229"}},
        // 22500 x 70 pF is 1.575 µs exactly, which a single holds just below the half.
        WorkedEntryCase{"Capacitance", 6, {{1, "22500"}, {2, "0.00007"}}, {"C,R Time constant 1.58\u00B5s"},
                        {"= 1.575E-06 = 1.58\u00B5s"}},
        // The force on the conductors from the typed values in full, not
        // their singles' product (158833.60).
        WorkedEntryCase{"ElectroMagnetism", 6, {{2, "17"}, {0, "300"}, {3, "1196"}, {1, "2.604"}}, {}, {"= 158833.58 Newtons"}},
        // The bias currents from the supply as typed, 3.001, not its "3".
        WorkedEntryCase{"TransistorConfigurations", 5, {{1, "0"}, {0, "3.001"}}, {}, {"3.001 - 0"}},
        // A reactance from its true operands: a capacitive reactance of
        // megohms keeps the figures a single precision result has not.
        WorkedEntryCase{"Impedance", 0, {{1, "0.000000002"}}, {}, {}},
        WorkedEntryCase{"Impedance", 2, {{1, "0.000000001"}}, {}, {}},
        // The parallel branches' currents from the typed supply and the true
        // reactance, restated to the digit their display text shows.
        WorkedEntryCase{"Impedance", 3, {{2, "0.0000226"}}, {}, {}},
        WorkedEntryCase{"Impedance", 4, {{0, "0.182"}, {2, "0.00488"}, {1, "5"}}, {}, {"0.182"}},
        WorkedEntryCase{"Impedance", 4, {{0, "100000000000"}}, {}, {}},
        WorkedEntryCase{"Impedance", 5, {{0, "0.182"}, {1, "9.007"}}, {}, {}},
        // The admittance picture's 1/Xc and 1/Y from the true values, Xc and Y
        // printed with the figures the reciprocals need.
        WorkedEntryCase{"Impedance", 6, {{1, "0"}, {0, "40"}}, {}, {}},
        // Y as its root row prints it (2.93mS) would not give Z = 341R: the
        // picture's 1 / Y prints the number it divides.
        WorkedEntryCase{"Impedance", 6, {{0, "341"}, {1, "0.0000023"}}, {"| 1 | 0.00293255 | = 341R"}, {}},
        WorkedEntryCase{"Impedance", 6, {{0, "3"}, {2, "100000000000"}}, {}, {}},
        // A resistance shown rounded ("R = 5R" for 5.001): G prints the
        // number it divides.
        WorkedEntryCase{"Impedance", 6, {{1, "0.0364"}, {2, "3400"}, {0, "5.001"}}, {"5.001", "= 199.96mS"}, {}},
        // The stored energy's exact half rounds away from zero.
        WorkedEntryCase{"Capacitance", 4, {{2, "0"}, {1, "25"}}, {"= 3.13mJ"}, {"= 3.13mJ"}},
        // With the inverter's output high nothing is left across the LED.
        WorkedEntryCase{"DiodeApplications", 0, {{0, "220"}}, {"Vf = 0V"},
                        {"Across R1 and LD1 = Vcc - output = 5 - 5 = 0V", "Iforward = 0A"}, {"5 - 5 |"}},
        // Positive feedback: the input and the feedback fraction as typed,
        // where one figure more than the result gave 1.235 x 5 = 6.17 and
        // 1.23 / 100 = 0.01234.
        WorkedEntryCase{"Oscillators", 0, {{0, "1.23456"}, {2, "1.234"}}, {},
                        {"Original Output = 1.23456" + Times + "5 = 6.17 = 6.17V", "| 1.234 | 100 | = 0.01234 |",
                         "Feedback = 1.23456" + Times + "5" + Times + "0.01234 = 0.07617 = 76.17mV",
                         "Effective Input = 1.23456 + 0.07617 = 1.31 = 1.31V"}},
        // An angle near resonance: XL - Xc leaves few figures to the ratio.
        WorkedEntryCase{"Impedance", 2, {{2, "0.1013"}}, {}, {"| 31.824 - 31.83 | 100 | = 0.00\u00B0"}},
        // R2 as typed, XL with the figures the impedance and the angle need.
        WorkedEntryCase{"ThreePhase", 6, {{2, "10.123"}, {3, "0.1957"}}, {},
                        {"R2 + XL = | 10.123\u00B2 + 61.48\u00B2 | = 62.31R", "| 61.48 | 10.123 | - 60 = 20.65\u00B0"}}));

} // namespace
