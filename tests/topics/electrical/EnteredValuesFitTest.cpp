#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"
#include "app/WorkedLineCheck.h"

#include <QRegularExpression>
#include <ostream>

// Figures that stand clear of their texts at the defaults and ran into them,
// or off the picture, at other values.  Each case types its values through
// the real value-entry window and checks the fit findings that concern it
// (a pattern they match; every finding when empty).

namespace {

struct EnteredFitCase {
    const char* window;
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    const char* concerning = "";
    int pressedFirst = -1; // an action button pressed before the values are typed
};

void PrintTo(const EnteredFitCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic;
    for (const auto& [button, typed] : c.entries)
        *out << " button " << button << " " << typed.toStdString();
}

class EnteredValuesFitTest : public TopicWindowFixture<TopicForm>,
                             public ::testing::WithParamInterface<EnteredFitCase> {
protected:
    EnteredValuesFitTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(EnteredValuesFitTest, TextsAndFiguresStayClear)
{
    const EnteredFitCase& c = GetParam();
    const FitRecording recording;
    ASSERT_NE(open(c.subTopic), nullptr);
    if (c.pressedFirst >= 0)
        ASSERT_TRUE(pressActionButton(window, c.pressedFirst));
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterValue(window, button, typed)) << button;
    const TourStop stop{window, window->formName(), QString(), firstPosition() + c.subTopic, c.subTopic,
                        QStringLiteral("entered")};
    const QRegularExpression concerning(QString::fromUtf8(c.concerning));
    QStringList found;
    for (const QString& finding : shownFitFindings(stop)) {
        if (concerning.match(finding).hasMatch())
            found << finding;
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Review, EnteredValuesFitTest,
    ::testing::Values(
        // The output's ripple below its value when the input is too low.
        EnteredFitCase{"VoltageRegulation", 0, {{0, "5"}}},
        // A battery voltage too long for the room before "VR1" at any size.
        EnteredFitCase{"VariableVoltages", 2, {{0, "0.010000001"}}},
        // A long typed phase power ends before the blue phase's lead.
        EnteredFitCase{"ThreePhase", 3, {{3, "0.10000001"}}},
        // Three capacitors' long values side by side in the series row.
        EnteredFitCase{"Capacitors", 1, {{2, "0.000000005204"}, {3, "0.00000003125"}, {4, "0.000000005204"}}},
        EnteredFitCase{"Capacitors", 1, {{1, "9000"}, {3, "0.000000005204"}, {4, "0.000000024"}}},
        // A reciprocal total of long typed values ends inside the page.
        EnteredFitCase{"Inductors", 2, {{0, "0.1"}, {4, "0.0000101"}, {2, "0.00001352"}}, "Calcbox"},
        // The eta's tail under the n of the peak voltage's formula belongs
        // to the letter, whatever the voltage worked.
        EnteredFitCase{"Oscillators", 5, {{0, "50"}}, "crossed: \"= Vd"},
        // A steep impedance triangle's hypotenuse beside "Z".
        EnteredFitCase{"Impedance", 0, {{2, "1000"}}, "crossed: \"Z\""},
        // The triangle collapsed onto VL beside the circuit's "100V", and
        // hanging below the picture for a negative VL.
        EnteredFitCase{"RCLseries", 6, {{1, "90"}}},
        EnteredFitCase{"RCLseries", 6, {{1, "270"}}},
        // A strongly inductive circuit's IL phasor and its label.
        EnteredFitCase{"Impedance", 5, {{3, "0.001"}}, "Picture1: (figure leaves|outside)"},
        // A long root of the parallel impedance keeps Z's value on the page.
        EnteredFitCase{"Impedance", 5, {{2, "0.000021"}, {1, "40"}}, "Calcbox"},
        EnteredFitCase{"Impedance", 5, {{2, "0.000001"}, {0, "49"}}, "Calcbox"},
        // The admittance's restated value beside its root stays on the page.
        EnteredFitCase{"Impedance", 6, {{2, "574"}, {0, "9400"}, {1, "0.00000857"}}, "Calcbox"},
        EnteredFitCase{"Impedance", 6, {{1, "0.0002"}, {0, "3000"}, {2, "4.61"}}, "Calcbox"},
        // The impedance triangle's names and angle mark clear of its sides
        // however flat or steep it is: C = 10 µF makes it flat, 10 nF a
        // line, 10 mF a sliver; L = 10 µH a sliver, 10 H a line.
        EnteredFitCase{"Impedance", 0, {{1, "10"}}, "crossed"},
        EnteredFitCase{"Impedance", 0, {{1, "0.01"}}, "crossed"},
        EnteredFitCase{"Impedance", 0, {{1, "10000"}}, "crossed"},
        EnteredFitCase{"Impedance", 1, {{1, "0.00001"}}, "crossed"},
        EnteredFitCase{"Impedance", 1, {{1, "10"}}, "crossed"},
        // The voltage triangle drawn leftwards past 90 degrees keeps "V" and
        // the mark off its sides; nearly flat and nearly upright too.
        EnteredFitCase{"RCLseries", 6, {{1, "135"}}, "crossed"},
        EnteredFitCase{"RCLseries", 6, {{1, "5"}}, "crossed"},
        EnteredFitCase{"RCLseries", 6, {{1, "85"}}, "crossed"},
        EnteredFitCase{"RCLseries", 6, {{1, "200"}}, "crossed"},
        // A small VR's steep triangle keeps "Hypotenuse" inside the picture.
        // Each wave panel's "360°" clear of its current's wave and of the
        // current's name.
        // A steep power triangle ends below the coil's value.
        // A tiny reactive power's long text ends inside the picture.
        EnteredFitCase{"ACpower", 4, {{0, "2"}, {1, "0.0000003"}}, "outside"},
        EnteredFitCase{"ACpower", 4, {{1, "0.0000000058"}, {0, "70"}, {2, "1.38"}}, "outside"},
        EnteredFitCase{"ACpower", 3, {{1, "100"}}, "crossed"},
        EnteredFitCase{"ACpower", 3, {{0, "0.000127"}, {1, "23"}}, "crossed"},
        EnteredFitCase{"RCLparallel", 3, {{0, "200"}, {1, "400"}}, "360"},
        EnteredFitCase{"RCLparallel", 3, {{2, "510"}, {1, "70"}, {3, "28600"}}, "360"},
        EnteredFitCase{"RCLseries", 3, {{0, "2"}}, "Hypotenuse"},
        EnteredFitCase{"RCLseries", 3, {{0, "0.4"}}, "Hypotenuse"},
        EnteredFitCase{"RCLseries", 3, {{0, "9"}, {1, "70"}}, "Hypotenuse"},
        // A small VC's flat triangle ends short of the second one, and the
        // second's angle mark clear of its sides.
        EnteredFitCase{"RCLseries", 3, {{1, "0.2"}}, "crossed"},
        EnteredFitCase{"RCLseries", 3, {{1, "2.795"}, {0, "7961"}}, "crossed"},
        // The two contributions' row of the second superposition example
        // ends inside the picture however long its values print.
        EnteredFitCase{"CircuitTheorems", 1, {{0, "0.554"}, {2, "210"}, {1, "0.38"}}, "outside"}));

// Typed values whose current phasors' labels met, and the RCL series
// impedance's names at a large L.
INSTANTIATE_TEST_SUITE_P(
    TypedValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ACtheory", 5, {{0, "0.01"}, {1, "45"}, {2, "0.0005"}, {3, "-72"}}},
                      // A wave's name stands clear of both waves and the
                      // axis's "360°" whatever the two amplitudes.
                      EnteredFitCase{"ACtheory", 2, {{1, "0.48"}}, "Voltage across|Current"},
                      EnteredFitCase{"ACtheory", 3, {{0, "1"}}, "Voltage across|Current"},
                      // The axis's "360°" clear of the waves and of an
                      // angle's line near a whole turn.
                      EnteredFitCase{"ACtheory", 2, {{2, "743"}, {1, "0.00079"}}, "360"},
                      EnteredFitCase{"ACtheory", 3, {{2, "790"}}, "360"},
                      EnteredFitCase{"ACtheory", 4, {{2, "600"}}, "360"},
                      // Two currents nearly in phase reach the full height
                      // below the axis, above the lower degree marks.
                      EnteredFitCase{"ACtheory", 1, {{2, "8"}, {1, "0.0804"}}, "270|360"},
                      // A tiny current's exponent-form parts keep the
                      // resultant's row and value on the page.
                      EnteredFitCase{"ACtheory", 5, {{0, "0.00002"}}, "Calcbox"},
                      EnteredFitCase{"ACtheory", 5, {{0, "0.00011"}, {1, "45"}}, "Calcbox"},
                      EnteredFitCase{"ACtheory", 1, {{1, "0.681"}, {2, "4.04"}, {0, "0.00596"}}, "270|360"},
                      EnteredFitCase{"ACtheory", 4, {{0, "0.78"}, {2, "5.4"}}, "Voltage across|Current"},
                      // The angle's mark under its line stands below a wave
                      // that runs through its place.
                      EnteredFitCase{"ACtheory", 4, {{0, "0.78"}, {2, "5.4"}}, "\u00F8"},
                      EnteredFitCase{"ACtheory", 3, {{0, "200"}, {2, "6890"}}, "\u00F8"},
                      // The axes' "0°", "+" and "-" move left of the line
                      // of a negative angle that would run through them.
                      EnteredFitCase{"ACtheory", 2, {{2, "-60"}}, "\"[0+-]"},
                      EnteredFitCase{"ACtheory", 3, {{2, "-40"}}, "\"[0+-]"},
                      EnteredFitCase{"ACtheory", 4, {{2, "-20"}}, "\"[0+-]"},
                      // Where no height beside the waves is clear, a wave's
                      // name moves on past the axis's end.
                      EnteredFitCase{"ACtheory", 2, {{1, "0.1"}, {2, "611"}}, "Voltage across|360"},
                      EnteredFitCase{"ACtheory", 4, {{1, "0.034"}, {2, "340"}, {0, "0.26"}}, "Voltage across"},
                      // A long voltage stands clear of the resistor's value.
                      EnteredFitCase{"ACtheory", 0, {{1, "77300"}, {0, "334.4"}}, "overlap"},
                      EnteredFitCase{"ACtheory", 0, {{1, "797600"}, {0, "800"}}, "overlap"},
                      // The sum of two small currents keeps its value on the
                      // page, under its root where the row is long.
                      EnteredFitCase{"ACtheory", 1, {{0, "0.0000396"}, {1, "0.00041"}}, "Calcbox"},
                      EnteredFitCase{"Impedance", 2, {{2, "130"}}},
                      // A small C's long Xc and the resultant below it end
                      // above the formulas; a short R's arrowhead at the
                      // origin keeps clear of XL's name.
                      EnteredFitCase{"Impedance", 2, {{2, "0.3"}, {1, "0.0000162"}}},
                      EnteredFitCase{"Impedance", 2, {{0, "4.6"}, {1, "0.0000019"}}},
                      EnteredFitCase{"Impedance", 2, {{1, "0.0047"}, {0, "2200"}}},
                      // The triac's power percentage with two decimals
                      // ends inside the picture.
                      EnteredFitCase{"SCR", 4, {{0, "333"}}, "outside"},
                      EnteredFitCase{"SCR", 4, {{0, "1"}}, "outside"},
                      // A long base current or base voltage ends clear of
                      // the transistor's "b".
                      EnteredFitCase{"BipolarTransistors", 3, {{0, "0.0002071"}}, "overlap"},
                      EnteredFitCase{"TransistorConfigurations", 4, {{0, "220000"}}, "overlap"},
                      // At the ends of their ranges: the largest base current's
                      // swing and collector current, the largest input's
                      // sketch, the base level of a high divider.
                      EnteredFitCase{"BipolarTransistors", 3, {{0, "0.00025"}}, "crossed"},
                      EnteredFitCase{"TransistorTheory", 5, {{0, "0.5"}}, "crossed"},
                      EnteredFitCase{"BipolarTransistors", 0, {{0, "130"}}, "crossed"},
                      // A tiny input's long V3 row ends on the page.
                      EnteredFitCase{"BipolarTransistors", 8, {{0, "0.0000317"}}, "outside"},
                      // The smallest R1 brings the capacitor's ramp across its name.
                      EnteredFitCase{"SCR", 4, {{0, "1"}}, "Capacitor charge"},
                      // R1 typed with many figures ends before the diac's
                      // lead beside it.
                      EnteredFitCase{"SCR", 4, {{0, "1.000001"}}, "crossed"},
                      EnteredFitCase{"SCR", 4, {{0, "999.99999"}}, "crossed"},
                      // A long R1 and C1's time delay goes on under its name.
                      EnteredFitCase{"SCR", 2, {{1, "0.0000001000001"}, {0, "100.0501"}}, "outside"}));

// Typed mixes whose labels met the strokes beside them: "Q point" between
// the swing's guides as they part, the coupling capacitors' and bias
// resistors' long values beside the leads and bodies next to them, the
// output stage's supply and collector current before the loudspeaker's
// leads, the clipping note above the clipped trace, a long power row on
// the page, the two-port's input voltage after the port's note, and the
// tuned and astable oscillators' capacitors.
INSTANTIATE_TEST_SUITE_P(
    TypedMixes, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"BipolarTransistors", 3, {{0, "0.0001"}}, "Q point"},
                      EnteredFitCase{"BipolarTransistors", 3, {{0, "0.000023"}}, "Q point"},
                      EnteredFitCase{"BipolarTransistors", 3, {{1, "60"}, {0, "0.0000548"}}, "Q point"},
                      EnteredFitCase{"BipolarTransistors", 9, {{1, "2300"}, {0, "0.18"}}},
                      EnteredFitCase{"BipolarTransistors", 9, {{2, "451"}, {0, "0.204"}}},
                      EnteredFitCase{"BipolarTransistors", 9, {{0, "4.3"}, {2, "45900"}, {3, "435"}}},
                      EnteredFitCase{"BipolarTransistors", 9, {{4, "743700"}, {2, "230.3"}}},
                      EnteredFitCase{"BipolarTransistors", 6, {{3, "0.0859"}, {2, "47.5"}}},
                      EnteredFitCase{"BipolarTransistors", 6, {{1, "48.53"}, {0, "0.4193"}}},
                      EnteredFitCase{"BipolarTransistors", 4, {{1, "0.094"}, {0, "0.1469"}}},
                      EnteredFitCase{"BipolarTransistors", 4, {{1, "0.07247"}, {0, "9.607"}}},
                      EnteredFitCase{"BipolarTransistors", 0, {{0, "10000"}}},
                      EnteredFitCase{"TransistorTheory", 7, {{3, "0.0003491"}, {1, "0.0008965"}, {0, "70000"}}},
                      EnteredFitCase{"TransistorTheory", 8, {{0, "0.08882"}, {3, "0.701"}, {2, "0.0006"}, {1, "0.146"}}},
                      EnteredFitCase{"TransistorTheory", 10, {{0, "365900"}}},
                      EnteredFitCase{"TransistorTheory", 2, {{0, "0.0000003"}, {1, "0.301"}}, "outside"},
                      EnteredFitCase{"Oscillators", 1, {{1, "130"}}, "crossed"},
                      EnteredFitCase{"Oscillators", 4, {{1, "1000000"}, {3, "1000000"}}, "crossed"}));

// A number of 31 digits, beyond the end of every open range.
const QString Huge = QStringLiteral("1") + QString(30, u'0');

// Figures scaled from all their values stay in the picture at values their
// windows take: phasors that once ran off it, waves, a plate gap, and the
// bars of worked formulas that now go with their numbers.
INSTANTIATE_TEST_SUITE_P(
    RangeEnds, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ACtheory", 5, {{1, "90"}}, "figure leaves"},
                      EnteredFitCase{"ComplexNumbers", 4, {{2, "-130"}}, "figure leaves"},
                      EnteredFitCase{"ComplexNumbers", 5, {{1, "0"}}, "figure leaves"},
                      EnteredFitCase{"Impedance", 2, {{2, "130"}}, "figure leaves"},
                      EnteredFitCase{"Impedance", 2, {{3, "130"}}, "figure leaves"},
                      EnteredFitCase{"Impedance", 4, {{1, Huge}}, "figure leaves"},
                      EnteredFitCase{"Impedance", 5, {{1, Huge}}, "figure leaves"},
                      EnteredFitCase{"RCLparallel", 1, {{0, "50"}}, "figure leaves"},
                      EnteredFitCase{"RCLparallel", 2, {{1, "0"}}, "figure leaves"},
                      EnteredFitCase{"RCLseries", 2, {{1, Huge}}, "figure leaves"},
                      EnteredFitCase{"Capacitance", 3, {{1, "100000"}}, "figure leaves"},
                      EnteredFitCase{"ACpower", 6, {{2, Huge}}, "figure leaves"},
                      EnteredFitCase{"Oscillators", 0, {{1, "0"}}, "figure leaves"},
                      EnteredFitCase{"Oscillators", 2, {{0, Huge}}, "figure leaves"}));

// The direction marks about the maths windows' circles stand clear of the
// names beside the circle however the typed angles place them.
INSTANTIATE_TEST_SUITE_P(
    CircleMarks, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"CircleAngles", 10, {{1, "627"}}, "overlap"},
                      EnteredFitCase{"CircleAngles", 11, {{1, "627"}}, "overlap"},
                      EnteredFitCase{"CircleAngles", 12, {{2, "380.6"}}, "overlap"},
                      EnteredFitCase{"CircleAngles", 12, {{2, "179.2"}}, "overlap"},
                      EnteredFitCase{"CircleAngles", 12, {{3, "580.8"}}, "overlap"},
                      EnteredFitCase{"CircleAngles", 12, {{3, "273.4"}}, "overlap"},
                      EnteredFitCase{"CircleAngles", 10, {{0, "0"}, {1, "0"}}, "crossed"}));

// The calculations of the DC power window's V and R page keep their two
// columns apart, and on the page, at values a student types.
INSTANTIATE_TEST_SUITE_P(
    PowerColumns, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"DCpower", 2, {{0, "12"}, {1, "220"}}, "Calcbox"},
                      EnteredFitCase{"DCpower", 2, {{0, "12.5"}, {1, "2200"}}, "Calcbox"},
                      EnteredFitCase{"DCpower", 0, {{0, "31.07"}, {1, "0.02071"}}, "Calcbox"},
                      EnteredFitCase{"DCpower", 1, {{0, "0.02071"}}, "Calcbox"},
                      // A long R3 value beside the supply's "V".
                      EnteredFitCase{"DCpower", 4, {{3, "31.07"}}, "Picture1"},
                      // The graph strip's power ends inside the strip.
                      EnteredFitCase{"CircuitTheorems", 7, {{0, "11.25"}}, "Plotform"},
                      // V2's value ends before its source's wire however long it prints.
                      EnteredFitCase{"CircuitTheorems", 1, {{1, "0.21"}}, "V2 = "},
                      EnteredFitCase{"CircuitTheorems", 1, {{1, "4.7"}, {0, "60"}}, "V2 = "},
                      // The generator's currents summed on one line of the page.
                      EnteredFitCase{"CircuitTheorems", 3, {{0, "0.3107"}}, "Calcbox"},
                      // A long cable resistance row on the conductor's page.
                      EnteredFitCase{"Conductor", 3, {{0, "0.00002589"}}, "Calcbox"},
                      // A long load value ends inside the load's box, however many figures.
                      EnteredFitCase{"Conductor", 3, {{3, "0.100001"}}, "Picture1"},
                      EnteredFitCase{"Conductor", 3, {{3, "12345.678"}}, "Picture1"},
                      // The AC Ohm's law arrow's value between the resistor's value and the
                      // column of values right of it.
                      EnteredFitCase{"ACtheory", 0, {{1, "1000.01"}, {0, "0.10001"}}, "Picture1"},
                      EnteredFitCase{"ACtheory", 0, {{1, "1234.5678"}, {0, "12345.678"}}, "Picture1"},
                      // The capacitor's energy row of long typed values inside the page.
                      EnteredFitCase{"Capacitance", 4, {{1, "0.10001"}, {2, "0.001"}, {0, "0.00000010003"}}, "Calcbox"},
                      EnteredFitCase{"Capacitance", 4, {{1, "1234.5678"}, {0, "0.00012345678"}}, "Calcbox"},
                      // A long R2 value ends before the loaded divider's load lead.
                      EnteredFitCase{"DcVoltage", 1, {{0, "0.1"}, {1, "100"}, {2, "10.00001"}}, "Picture1"},
                      EnteredFitCase{"DcVoltage", 0, {{2, "12345.678"}}, "Picture1"},
                      // The supply's working at long typed values inside the page.
                      EnteredFitCase{"DcVoltage", 0, {{2, "1000"}, {0, "0.10000002"}, {1, "1189.27"}}, "Calcbox"},
                      // A long RL value beside the loaded divider's output.
                      EnteredFitCase{"SimpleDC", 3, {{3, "103570"}}, "Picture1"}));

// Worked steps at typed values: each gives its printed result from its
// printed operands (those of the lines a case concerns; every line when
// empty).
struct EnteredWorkedCase {
    const char* window;
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    const char* concerning = "";
    int pressed = -1;     // an action button pressed before the values are typed
    int presses = 1;      // how often
    const char* shows = ""; // a text the page shows: the true result
};

void PrintTo(const EnteredWorkedCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic;
    for (const auto& [button, typed] : c.entries)
        *out << " button " << button << " " << typed.toStdString();
}

class EnteredValuesWorkedTest : public TopicWindowFixture<TopicForm>,
                                public ::testing::WithParamInterface<EnteredWorkedCase> {
protected:
    EnteredValuesWorkedTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(EnteredValuesWorkedTest, StepsGiveTheirPrintedResults)
{
    const EnteredWorkedCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (int press = 0; c.pressed >= 0 && press < c.presses; ++press)
        ASSERT_TRUE(pressActionButton(window, c.pressed));
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterValue(window, button, typed)) << button;
    const TourStop stop{window, window->formName(), QString(), firstPosition() + c.subTopic, c.subTopic,
                        QStringLiteral("entered")};
    const QRegularExpression concerning(QString::fromUtf8(c.concerning));
    const workedcheck::Report report = workedcheck::checkStop(stop);
    EXPECT_GT(report.checked, 0);
    QStringList found;
    for (const workedcheck::FalseStep& fault : report.falseSteps) {
        if (concerning.match(fault.line).hasMatch())
            found << workedcheck::describe(fault);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    const QString page = calculations().join(QStringLiteral(" | "));
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.shows))) << c.shows << "\n in " << page.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CarriedOperands, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"DCpower", 2, {{0, "12.5"}, {1, "2200"}}},
                      EnteredWorkedCase{"DCpower", 2, {{0, "12"}, {1, "220"}}},
                      EnteredWorkedCase{"DCpower", 3, {{0, "0.044"}}},
                      EnteredWorkedCase{"DCpower", 4, {{0, "66"}}},
                      EnteredWorkedCase{"DCpower", 4, {{3, "13.5"}}},
                      // The cable's current carried into Vout with the figures it needs.
                      EnteredWorkedCase{"Conductor", 3, {{3, "31.07"}}},
                      EnteredWorkedCase{"Conductor", 3, {{2, "112.5"}}},
                      EnteredWorkedCase{"Conductor", 3, {{0, "0.00001125"}}},
                      // The generator's and the Thévenin pages' carried values.
                      EnteredWorkedCase{"CircuitTheorems", 3, {{0, "0.3107"}}},
                      EnteredWorkedCase{"CircuitTheorems", 4, {{3, "0.0055"}}},
                      EnteredWorkedCase{"CircuitTheorems", 6, {{2, "1100"}}},
                      EnteredWorkedCase{"CircuitTheorems", 7, {{0, "11.25"}}},
                      // Vs - Vload worked from the typed supply and the true load voltage.
                      EnteredWorkedCase{"CircuitTheorems", 2, {{0, "100000000000"}}, "across Rs"},
                      EnteredWorkedCase{"CircuitTheorems", 2, {{0, "0"}, {1, "0.06"}}, "across Rs"},
                      EnteredWorkedCase{"CircuitTheorems", 2, {{1, "0"}, {0, "100000000000"}}, "across Rs"},
                      // The first superposition example's shorted R3 and huge V1.
                      EnteredWorkedCase{"CircuitTheorems", 0, {{4, "0"}, {2, "212.3"}, {0, "9"}, {3, "7691"}}},
                      EnteredWorkedCase{"CircuitTheorems", 0, {{0, "1000000000000000000000000000000"}, {4, "60"}}},
                      // The voltage source's short-circuit current with a typed Rs of 0.098.
                      EnteredWorkedCase{"CircuitTheorems", 2, {{1, "0.098"}, {0, "69.4"}}},
                      // The graph's strip keeps the power apart from a long load value.
                      EnteredWorkedCase{"CircuitTheorems", 7, {{0, "3.79"}, {1, "50"}, {2, "1000000000000000000000000000000"}}},
                      // A typed star impedance prints every figure typed, as the
                      // delta's values are worked from it.
                      EnteredWorkedCase{"ThreePhase", 5, {{1, "0.738"}, {2, "7990"}}},
                      // The divider pages' typed supply carried with its figures.
                      EnteredWorkedCase{"SimpleDC", 0, {{0, "2.835"}}},
                      EnteredWorkedCase{"SimpleDC", 1, {{0, "2.835"}}},
                      EnteredWorkedCase{"SimpleDC", 3, {{0, "6.525"}}}));

// Power-supply pages printed through the worked-step function: a drop that
// lands on a half, a typed zener voltage of four figures and a restated
// power, alone and mixed.
INSTANTIATE_TEST_SUITE_P(
    PrintedFromTrueValues, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"PowerSupply", 0, {{2, "675"}}},
                      EnteredWorkedCase{"PowerSupply", 0, {{0, "12.3"}, {1, "47"}, {2, "3.3"}}},
                      EnteredWorkedCase{"PowerSupply", 2, {{0, "2.295"}}},
                      EnteredWorkedCase{"PowerSupply", 3, {{2, "2.295"}}},
                      EnteredWorkedCase{"PowerSupply", 3, {{0, "13.7"}, {1, "4.705"}, {2, "5.115"}}},
                      EnteredWorkedCase{"PowerSupply", 5, {{3, "0.01125"}}},
                      EnteredWorkedCase{"PowerSupply", 5, {{0, "15.5"}, {1, "6.85"}, {3, "0.03"}}},
                      // Turns counts that land on a half round away from zero.
                      EnteredWorkedCase{"PowerSupply", 7, {{2, "0.7543"}}, "Turns", -1, 1, "= 188.58"},
                      EnteredWorkedCase{"PowerSupply", 7, {{1, "93"}, {2, "0.8659"}}, "Turns", -1, 1, "= 216.48"}));

// Steps printed from the true values the window holds: a sum, a difference
// or a restated value gives its printed result exactly, a half rounds away
// from zero, and the result stays the true value (the operands gain the
// figures), at the defaults and at other values.
INSTANTIATE_TEST_SUITE_P(
    TrueResults, EnteredValuesWorkedTest,
    ::testing::Values(
        // VC - VE: 8.3964 - 1.8018 is 6.5946, not 8.40 - 1.80.
        EnteredWorkedCase{"BipolarTransistors", 1, {}, "VCE", -1, 1, "= 6.59 = 6.59V"},
        EnteredWorkedCase{"BipolarTransistors", 1, {{0, "15"}}, "VCE", -1, 1, "= 8.24 = 8.24V"},
        EnteredWorkedCase{"BipolarTransistors", 2, {{0, "15"}}, "VCE", -1, 1, "= 8.24 = 8.24V"},
        // The output stage's powers and efficiency.
        EnteredWorkedCase{"BipolarTransistors", 6, {}, "efficiency|power|Dissipation", -1, 1, "19.25%"},
        EnteredWorkedCase{"BipolarTransistors", 6, {{0, "18"}, {2, "7.5"}}, "efficiency|power|Dissipation"},
        // The cascade's V2 and V3 from V1 as typed, named on the picture and
        // plain on the page, at an input of four figures and at no Rc.
        EnteredWorkedCase{"BipolarTransistors", 8, {{0, "0.003093"}}, "V1|V2|V3"},
        EnteredWorkedCase{"BipolarTransistors", 8, {{1, "0"}, {0, "0.0000273"}, {2, "0"}}, "V2|V3"},
        EnteredWorkedCase{"BipolarTransistors", 8, {{2, "0"}}, "V2|V3"},
        // The coupling capacitors worked from the typed values in full with
        // the pi the rows name, at the smallest R1 and a low cut-off.
        EnteredWorkedCase{"BipolarTransistors", 9, {{0, "0.18"}, {1, "0"}}, "Cin|Cout|reactance"},
        EnteredWorkedCase{"BipolarTransistors", 9, {{1, "0"}, {0, "0.33"}, {3, "1"}}, "Cin|Cout|reactance"},
        // The equivalent circuit's current gain from the true hfe and R'L:
        // 2.5 x 600 / 800 is 1.875, a half.
        EnteredWorkedCase{"TransistorTheory", 10, {{1, "0"}, {0, "0"}, {2, "800"}}, "Current gain", -1, 1, "= 1.88"},
        EnteredWorkedCase{"TransistorTheory", 10, {{2, "330"}}, "Current gain"},
        // The buzzer's load voltage, E - I x r, with the current carried on.
        EnteredWorkedCase{"SwitchTypes", 1, {}, "PD across|E = |Current", 0, 1, "= 5.57V"},
        EnteredWorkedCase{"SwitchTypes", 1, {{0, "6"}, {2, "4.7"}}, "PD across|E = |Current", 0},
        EnteredWorkedCase{"SwitchTypes", 1, {{0, "12"}, {1, "33"}}, "PD across|E = |Current"},
        // The EMF restated beside its display text in millivolts.
        EnteredWorkedCase{"SwitchTypes", 1, {{0, "0.101"}}, "PD across|E = |Current"},
        EnteredWorkedCase{"SwitchTypes", 1, {{0, "0.869"}, {1, "0"}}, "PD across|E = |Current"},
        // The heater's settings from the typed element resistance, and the
        // LED's current from its resistor's voltage as worked (4.10 / 800 is
        // 5.125 mA, a half).
        EnteredWorkedCase{"SwitchTypes", 4, {{1, "0.465"}}},
        EnteredWorkedCase{"SwitchTypes", 4, {{0, "0"}, {1, "0.1003"}}},
        EnteredWorkedCase{"DiodeApplications", 1, {{1, "800"}}},
        EnteredWorkedCase{"DiodeApplications", 1, {{0, "6.05"}, {1, "330"}}},
        // The phase time from the true period (1 / 0.3 is 3.3333 s).
        EnteredWorkedCase{"ACmeasurement", 4, {{1, "0.3"}}},
        EnteredWorkedCase{"ACmeasurement", 4, {{0, "0"}, {1, "0.6"}}},
        // Branch currents summed to the total.
        EnteredWorkedCase{"DcCurrent", 0, {}, "", -1, 1, "= 16.70mA"},
        EnteredWorkedCase{"DcCurrent", 0, {{0, "9"}, {2, "3300"}}},
        EnteredWorkedCase{"DcCurrent", 1, {{0, "0.035"}, {3, "6800"}}},
        EnteredWorkedCase{"DcCurrent", 2, {}, "", -1, 1, "= 27.03mA"},
        EnteredWorkedCase{"DcCurrent", 2, {{0, "15"}, {4, "470"}}},
        // Two contributions aiding and opposing.
        EnteredWorkedCase{"CircuitTheorems", 1, {}, "", 0, 1, "= 28.50 = 28.50V"},
        EnteredWorkedCase{"CircuitTheorems", 1, {{0, "10"}, {1, "7.5"}}, "", 0},
        EnteredWorkedCase{"CircuitTheorems", 1, {{0, "10"}, {1, "7.5"}}},
        // A current restated to the figure its display shows.
        EnteredWorkedCase{"SimpleDC", 0, {}, "", -1, 1, "= 0.0079747 = 7.97mA"},
        EnteredWorkedCase{"SimpleDC", 0, {{0, "9.45"}}},
        EnteredWorkedCase{"SeriesParallelResistors", 0, {}, "", -1, 1, "= 0.0034247 = 3.42mA"},
        EnteredWorkedCase{"SeriesParallelResistors", 0, {{0, "35"}}, "", -1, 1, "= 4.79mA"},
        // The scope's amplitude from new random traces.
        EnteredWorkedCase{"ACtheory", 6, {}, "Amplitude", 0, 1},
        EnteredWorkedCase{"ACtheory", 6, {}, "Amplitude", 0, 2},
        EnteredWorkedCase{"ACtheory", 6, {}, "Amplitude", 0, 3},
        EnteredWorkedCase{"ACtheory", 6, {}, "Amplitude", 0, 5}));

// Phasor and triangle figures at typed values that crowded their own texts:
// the phase-angle mark of a flat triangle, the resultant running into the
// circuit, labels of a short phasor at the origin, a long rectangular form,
// the name of a short right-hand phasor, and a wide component value beside
// a reactance, a branch current or the supply's voltage.
INSTANTIATE_TEST_SUITE_P(
    CrowdedFigures, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"RCLseries", 4, {{0, "10000"}, {1, "1000"}}},
                      EnteredFitCase{"RCLseries", 2, {{0, "100"}}},
                      EnteredFitCase{"ComplexNumbers", 4, {{0, "99"}, {2, "999"}}},
                      EnteredFitCase{"ComplexNumbers", 4, {{0, "99"}, {2, "999"}, {3, "-130"}}},
                      EnteredFitCase{"RCLparallel", 2, {{0, "100000"}, {1, "0"}, {2, "0.001"}}},
                      EnteredFitCase{"Impedance", 0, {{1, "10000"}}},
                      EnteredFitCase{"Impedance", 2, {{1, "10000"}}},
                      EnteredFitCase{"ComplexNumbers", 2, {{2, "-15.18"}}},
                      EnteredFitCase{"Impedance", 3, {{1, "103.6"}, {2, "103.6"}}},
                      EnteredFitCase{"Impedance", 4, {{2, "0.5179"}}},
                      EnteredFitCase{"Impedance", 5, {{2, "103.6"}}},
                      // A leading current far larger than IR ends below the
                      // value column above the diagram.
                      EnteredFitCase{"RCLparallel", 0, {{0, "50"}}, "crossed"},
                      // The phase-angle mark inside a narrow angle, clear of
                      // both sides.
                      EnteredFitCase{"RCLparallel", 0, {{0, "0.002"}}, "\"\u00F8\""},
                      EnteredFitCase{"RCLseries", 0, {{0, "104.3"}}, "\"\u00F8\""},
                      EnteredFitCase{"RCLseries", 1, {{1, "0.16"}}, "\"\u00F8\""},
                      // The axis names stand clear of the radius at any angle.
                      EnteredFitCase{"AcVoltsCurrent", 4, {{0, "1.3"}}, "crossed"},
                      EnteredFitCase{"AcVoltsCurrent", 4, {{0, "-178"}}, "crossed"},
                      // A phasor's name clear of the other phasors' arrowheads.
                      EnteredFitCase{"AcVoltsCurrent", 5, {{2, "5.5"}}, "crossed"}));

// Complex-number pages at typed mixes: parts, sums, products and quotients
// worked from the typed decimals, a part of 1E+30 in exponent form, and 2 pi
// worked as printed.
INSTANTIATE_TEST_SUITE_P(
    ComplexNumbersTypedMixes, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"ComplexNumbers", 0, {{0, "0.015"}, {1, "0.3"}}},
                      EnteredWorkedCase{"ComplexNumbers", 0, {{0, "100000000000"}}},
                      EnteredWorkedCase{"ComplexNumbers", 2, {{0, "100000000000"}, {2, "-0.18"}}},
                      EnteredWorkedCase{"ComplexNumbers", 3, {{0, "0.09186"}, {2, "-0.124"}}},
                      EnteredWorkedCase{"ComplexNumbers", 3, {{2, "100000000000"}}},
                      EnteredWorkedCase{"ComplexNumbers", 4, {{0, "0.015"}, {1, "0.1"}}},
                      EnteredWorkedCase{"ComplexNumbers", 5, {{1, "4"}, {2, "0.047"}, {0, "0"}}},
                      EnteredWorkedCase{"ComplexNumbers", 5, {{0, "100000000000"}}},
                      EnteredWorkedCase{"ComplexNumbers", 6, {{2, "0.0000283"}}},
                      EnteredWorkedCase{"ComplexNumbers", 6, {{1, "5.3"}, {3, "296.4"}, {0, "70000"}}}));

// The RC phasor triangle's "V" stays clear of its own side at any angle.
INSTANTIATE_TEST_SUITE_P(
    ComplexNumbersTriangle, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ComplexNumbers", 6, {{1, "1.4"}}, "\"V\""},
                      EnteredFitCase{"ComplexNumbers", 6, {{0, "40"}, {1, "20"}}, "\"V\""},
                      EnteredFitCase{"ComplexNumbers", 6, {{1, "20"}, {2, "0.00000581"}}, "\"V\""}));

// The maximum-power page's currents, load and powers worked from the typed
// decimals at typed mixes (its rows with numbers; the figure's named lines
// are not held here).
const char* const MaximumPowerRows = "^[^=]*= \\(*[0-9.]";
INSTANTIATE_TEST_SUITE_P(
    TransformerMaximumPower, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"Transformers", 2, {{1, "15"}}, MaximumPowerRows},
                      EnteredWorkedCase{"Transformers", 2, {{1, "4.552"}, {3, "43.4"}}, MaximumPowerRows},
                      EnteredWorkedCase{"Transformers", 2, {{0, "0"}, {1, "41"}}, MaximumPowerRows},
                      EnteredWorkedCase{"Transformers", 2, {{2, "7.5"}, {1, "30"}, {0, "4600"}}, MaximumPowerRows}));

// The unbalanced delta's line currents: both branch currents and the angle
// carry the figures each printed current needs.
INSTANTIATE_TEST_SUITE_P(
    ThreePhaseLineCurrents, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"ThreePhase", 6, {{0, "11"}, {1, "30"}}, "^I[RYB] ="},
                      EnteredWorkedCase{"ThreePhase", 6, {{0, "2"}}, "^I[RYB] ="},
                      EnteredWorkedCase{"ThreePhase", 6, {{1, "40"}, {0, "10"}}, "^I[RYB] ="}));

// Two named texts of a picture whose letters touch (less than the fit
// check's overlap, but read as one): every pair of them stays a pixel apart.
struct ApartCase {
    const char* window;
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    const char* first;
    const char* second;
};

void PrintTo(const ApartCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic << " " << c.first << " / " << c.second;
    for (const auto& [button, typed] : c.entries)
        *out << " button " << button << " " << typed.toStdString();
}

class NamedTextsApartTest : public TopicWindowFixture<TopicForm>, public ::testing::WithParamInterface<ApartCase> {
protected:
    NamedTextsApartTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(NamedTextsApartTest, LettersKeepAPixelApart)
{
    const ApartCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterValue(window, button, typed)) << button;
    QList<QRectF> firsts;
    QList<QRectF> seconds;
    for (const TextLogEntry& entry : window->Picture1->textLog()) {
        if (entry.text == QString::fromUtf8(c.first))
            firsts << entry.ink;
        if (entry.text == QString::fromUtf8(c.second))
            seconds << entry.ink;
    }
    ASSERT_FALSE(firsts.isEmpty());
    ASSERT_FALSE(seconds.isEmpty());
    for (const QRectF& a : firsts)
        for (const QRectF& b : seconds)
            EXPECT_FALSE(a.adjusted(-1, -1, 1, 1).intersects(b))
                << c.first << " at " << a.x() << "," << a.y() << " and " << c.second << " at " << b.x() << "," << b.y();
}

INSTANTIATE_TEST_SUITE_P(
    TypedValues, NamedTextsApartTest,
    ::testing::Values(ApartCase{"ACtheory", 5, {{0, "0.01"}, {1, "45"}, {2, "0.0005"}, {3, "-72"}}, "Resultant",
                                "Current Ia."},
                      ApartCase{"Impedance", 2, {{2, "130"}}, "Xc", "R"}));

// Three-phase texts clear of their figures at values a student types.
INSTANTIATE_TEST_SUITE_P(
    ThreePhaseValues, EnteredValuesFitTest,
    ::testing::Values(
        // A long Z3 of the delta-to-star transformation under the star,
        // beside its Y arm's resistor.
        EnteredFitCase{"ThreePhase", 5, {{0, "47"}, {1, "100"}, {2, "220"}}, "Z3", 0},
        // The delta's line currents on their arrows, clear of the load's box
        // and the dimensions beside them, however long the current runs.
        EnteredFitCase{"ThreePhase", 4, {{0, "10"}, {1, "0.1"}}, "\"I[rby] = "},
        EnteredFitCase{"ThreePhase", 4, {{0, "4700"}, {1, "0.033"}}, "\"I[rby] = "}));

// The power-factor correction's phasors stay under the circuit however
// strongly the capacitor compensates.
INSTANTIATE_TEST_SUITE_P(
    ACpowerValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ACpower", 6, {{4, "20"}}},
                      // A long capacitance beside the capacitor's voltage.
                      EnteredFitCase{"ACpower", 2, {{2, "0.1036"}}}));

// The AC power pages at their defaults carry the voltages, angle and
// current with the figures their powers need.
INSTANTIATE_TEST_SUITE_P(
    ACpowerDefaults, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"ACpower", 2, {}, "Apparent"},
                      EnteredWorkedCase{"ACpower", 3, {}, "Reactive"},
                      EnteredWorkedCase{"ACpower", 5, {}, "Rp"},
                      EnteredWorkedCase{"ACpower", 6, {}}));

// The transformer's column of values and formulas ends inside the picture
// at the voltages and loads a student types.
INSTANTIATE_TEST_SUITE_P(
    TransformerValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Transformers", 0, {{0, "550"}}, "outside"},
                      EnteredFitCase{"Transformers", 0, {{1, "103.6"}}, "outside"},
                      // The matching load's worked row ends before the
                      // transformation ratio beside it.
                      EnteredFitCase{"Transformers", 1, {{1, "0.003170416"}, {0, "1000.1"}}}));

// The inductor's time-constant column ends inside the picture and S2's name
// stands clear of a long R1 value.
INSTANTIATE_TEST_SUITE_P(
    InductanceValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Inductance", 3, {{0, "220"}}, "outside"},
                      EnteredFitCase{"Inductance", 3, {{2, "517.9"}}, "overlap"},
                      // The stored energy's column prints smaller rather than
                      // run past the edge.
                      EnteredFitCase{"Inductance", 2, {{2, "0.00001"}, {0, "1"}, {1, "16.3"}}, "outside"},
                      // The page's VL row at a long typed voltage.
                      EnteredFitCase{"Inductance", 3, {{0, "26123.3"}}}));

// The power supply's "Zener Voltage" stands clear of the symbol's caption
// and the current scale, and the zener rating's column ends inside the
// picture.
INSTANTIATE_TEST_SUITE_P(
    PowerSupplyValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"PowerSupply", 2, {{0, "11.22"}}, "overlap"},
                      EnteredFitCase{"PowerSupply", 2, {{0, "2.295"}}, "overlap"},
                      // A zener voltage of eight figures: the reverse voltage's
                      // arrow stands right of it; beside the regulator's
                      // output arrow it prints smaller.
                      EnteredFitCase{"PowerSupply", 2, {{0, "2.2956789"}}, "overlap"},
                      EnteredFitCase{"PowerSupply", 3, {{2, "2.2956789"}}, "overlap"},
                      EnteredFitCase{"PowerSupply", 3, {{2, "12.345678"}}, "crossed|overlap"},
                      // The bridge's page: a long Iload denominator stands
                      // clear of the ripple row's numerator below it.
                      EnteredFitCase{"PowerSupply", 1, {{0, "10"}, {1, "111111.2"}, {2, "0.09"}}, "overlap"},
                      EnteredFitCase{"PowerSupply", 6, {{0, "45"}}, "outside"},
                      EnteredFitCase{"PowerSupply", 6, {{1, "12.43"}}, "outside"},
                      // A wide zener voltage clear of the load beside it,
                      // and a long check row on the page.
                      EnteredFitCase{"PowerSupply", 4, {{1, "0.0623"}}, "crossed"},
                      EnteredFitCase{"PowerSupply", 6, {{0, "3"}, {1, "0.47"}}, "crossed"},
                      EnteredFitCase{"PowerSupply", 6, {{1, "27.5"}}, "crossed"},
                      EnteredFitCase{"PowerSupply", 6, {{1, "0.511"}}, "outside"},
                      // A long typed zener voltage ends before the
                      // dimension beside the symbol: the curve's reverse
                      // voltage, the regulator's zener voltage.
                      EnteredFitCase{"PowerSupply", 2, {{0, "7.1234567"}}},
                      EnteredFitCase{"PowerSupply", 3, {{0, "1"}, {2, "0.0100001"}}}));

// The charging capacitor's voltage stands right of a long capacitance.
INSTANTIATE_TEST_SUITE_P(
    CapacitanceValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Capacitance", 0, {{2, "10.36"}}, "overlap"}));

// The heating element's cost ends inside the picture however small a cost
// in pounds is.
INSTANTIATE_TEST_SUITE_P(
    TariffValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ElectricalTariff", 1, {{2, "11"}}, "outside"}));

// A work beyond what a single holds to the joule is worked from the power as
// printed, and the energy from that work.
INSTANTIATE_TEST_SUITE_P(
    TariffWork, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"ElectricalTariff", 1, {{0, "2.25"}}, "Work"},
                      EnteredWorkedCase{"ElectricalTariff", 1, {{0, "5.179"}}},
                      EnteredWorkedCase{"ElectricalTariff", 1, {{1, "124.3"}}}));

// The generated EMF's formula ends inside the picture at a fast conductor.
INSTANTIATE_TEST_SUITE_P(
    MachineValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ElectricalMachines", 0, {{2, "20714000"}}, "Picture1: outside"}));

// The right-angled triangle's names stay off its sides when it lies flat
// (no opposite side) or stands upright (no adjacent side).
INSTANTIATE_TEST_SUITE_P(
    TriangleNames, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"TriangleRatios", 1, {{0, "0"}}, "crossed"},
                      EnteredFitCase{"TriangleRatios", 3, {{0, "0"}}, "crossed"},
                      EnteredFitCase{"TriangleRatios", 1, {{0, "5"}}, "crossed"},
                      EnteredFitCase{"TriangleRatios", 5, {{0, "0"}}, "crossed"},
                      // The squares on the sides stay clear of the values and
                      // the sentence below however long one side is.
                      EnteredFitCase{"TriangleRatios", 0, {{0, "50"}}, "crossed: \"(adjacent|hypotenuse) ="},
                      EnteredFitCase{"TriangleRatios", 0, {{1, "50"}}, "crossed: \"(adjacent|hypotenuse) ="}));

// A point's label on the grid's top row stands clear of "+y".
INSTANTIATE_TEST_SUITE_P(
    GridPointNames, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"SlopeTranslation", 3, {{3, "13.2"}}, "overlap"}));

// A quarter's seasonal correction that is only the singles' rounding reads
// 0, short enough for its column.
INSTANTIATE_TEST_SUITE_P(
    SeasonalCorrections, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"DataAnalysis", 12, {{0, "12.43"}}, "Calcbox: overlap"},
                      // Long moving sums stand clear of the group's "=".
                      EnteredFitCase{"DataAnalysis", 11, {{1, "11"}}, "overlap"},
                      EnteredFitCase{"DataAnalysis", 11, {{1, "2.25"}}, "overlap"}));

// The magnetic windows carry their factors with the figures the printed
// results need, and the induced current is worked from the signed EMF.
INSTANTIATE_TEST_SUITE_P(
    MagneticCarriedFactors, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"ElectroMagnetism", 5, {{3, "44"}}, "reluctance"},
                      EnteredWorkedCase{"ElectroMagnetism", 6, {{0, "3.107"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 6, {{1, "11.25"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 7, {}},
                      EnteredWorkedCase{"ElectroMagnetism", 7, {{0, "0.022"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 7, {{3, "44"}}},
                      // Every row worked from the typed decimals, at typed mixes.
                      EnteredWorkedCase{"ElectroMagnetism", 0, {{0, "0.0017"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 0, {{1, "6"}, {0, "0.3977"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 4, {{0, "3000"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 4, {{1, "6"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 4, {{0, "580000"}, {2, "0.297"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 5, {{2, "34"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 5, {{1, "30"}, {0, "4000"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 7, {{0, "0.001"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 7, {{1, "0.002"}, {0, "0.000285"}, {2, "3.94"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 9, {{0, "0.0002"}}},
                      EnteredWorkedCase{"ElectroMagnetism", 9, {{0, "0.437"}, {2, "4.24"}, {3, "7.4"}}}));

// The closed circuit's reluctance ends before the coil at any value.
INSTANTIATE_TEST_SUITE_P(
    MagneticReluctanceValue, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ElectroMagnetism", 4, {{2, "220"}}, "crossed"},
                      EnteredFitCase{"ElectroMagnetism", 4, {{4, "7020"}, {2, "1200"}, {1, "1.92"}}, "crossed"}));

// A very large factor keeps its exponent form, inside the page.
INSTANTIATE_TEST_SUITE_P(
    MagneticLargeFactors, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ElectroMagnetism", 6, {{0, Huge}}, "outside"},
                      EnteredFitCase{"ElectroMagnetism", 7, {{0, Huge}}, "outside"}));

// A long row of the laws of numbers level with the next heading starts
// after it.
INSTANTIATE_TEST_SUITE_P(
    LawRows, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Laws", 2, {{2, "-1333"}}, "overlap"},
                      EnteredFitCase{"Laws", 2, {{2, "-128.7"}}, "overlap"}));

// A narrow part's measure above the ratio bar stands a row above its
// neighbour's.
INSTANTIATE_TEST_SUITE_P(
    RatioMeasures, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Ratio", 0, {{0, "11.25"}}, "overlap"},
                      EnteredFitCase{"Ratio", 0, {{2, "2.25"}}, "overlap"},
                      EnteredFitCase{"Ratio", 0, {{2, "5.179"}}, "overlap"},
                      // A part of nothing keeps its name clear of the arrows.
                      EnteredFitCase{"Ratio", 0, {{0, "0"}}, "crossed"},
                      EnteredFitCase{"Ratio", 0, {{1, "0"}}, "crossed"}));

// The series and series-parallel pages carry the circuit current with the
// figures each row needs, and work the branch currents from the printed
// numbers.
INSTANTIATE_TEST_SUITE_P(
    ResistorNetworkSteps, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"SeriesParallelResistors", 0, {}},
                      EnteredWorkedCase{"SeriesParallelResistors", 0, {{0, "55"}}},
                      EnteredWorkedCase{"SeriesParallelResistors", 0, {{3, "220"}}},
                      EnteredWorkedCase{"SeriesParallelResistors", 0, {{3, "103.6"}}},
                      EnteredWorkedCase{"SeriesParallelResistors", 3, {{0, "11.25"}}},
                      EnteredWorkedCase{"SeriesParallelResistors", 3, {{2, "5500"}}}));

// Long values carry the equivalent resistance to the next line, inside the
// page.
INSTANTIATE_TEST_SUITE_P(
    ResistorNetworkPage, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"SeriesParallelResistors", 4, {{2, "103.6"}}, "outside"},
                      EnteredFitCase{"SeriesParallelResistors", 4, {{4, "145.2"}}, "outside"}));

// The parallelogram's vector names stand clear of O, the direction marks
// and the lines.
INSTANTIATE_TEST_SUITE_P(
    VectorNames, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Vectors", 1, {{1, "123.2"}}, "overlap"},
                      EnteredFitCase{"Vectors", 1, {{2, "77.68"}}, "overlap"},
                      EnteredFitCase{"Vectors", 1, {{1, "0"}}, "crossed: \"O to"}));

// The basic circuit pages carry typed values with every figure and the
// current with the figures each voltage needs.
INSTANTIATE_TEST_SUITE_P(
    BasicCircuitSteps, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"BasicElectronics", 0, {{0, "13.86"}}},
                      EnteredWorkedCase{"BasicElectronics", 0, {{0, "2.835"}}},
                      EnteredWorkedCase{"BasicElectronics", 0, {{1, "21.15"}}},
                      EnteredWorkedCase{"BasicElectronics", 1, {{0, "13.86"}}},
                      EnteredWorkedCase{"BasicElectronics", 1, {{1, "21.15"}}},
                      EnteredWorkedCase{"BasicElectronics", 4, {{0, "0.044"}}},
                      EnteredWorkedCase{"BasicElectronics", 4, {{2, "0.088"}}}));

// A long total current ends short of the summing point; the level names of
// the subtracted voltages stand apart and clear of "0V".
INSTANTIATE_TEST_SUITE_P(
    BasicCircuitNames, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"BasicElectronics", 4, {{1, "50"}}, "crossed"},
                      EnteredFitCase{"BasicElectronics", 4, {{0, Huge}}, "crossed"},
                      EnteredFitCase{"BasicElectronics", 7, {{1, Huge}}, "overlap"},
                      EnteredFitCase{"BasicElectronics", 7, {{1, "-130"}}, "printed over"},
                      // V2's value ends before the dimension's foot, its unit under
                      // it where it is too long even small.
                      EnteredFitCase{"BasicElectronics", 7, {{1, "-0.1001"}}, "crossed"},
                      EnteredFitCase{"BasicElectronics", 7, {{1, "-0.10000001"}}, "crossed|overlap|outside"},
                      EnteredFitCase{"BasicElectronics", 7, {{1, "-1234.5678"}}, "crossed|overlap|outside"}));

// The algebra rows keep clear of the list of values and inside the
// picture, and a tall rectangle's measure stays above the formulas.
INSTANTIATE_TEST_SUITE_P(
    AlgebraRows, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Algebra0", 0, {{0, "2.2"}}, "overlap"},
                      EnteredFitCase{"Algebra0", 7, {{1, "4.143"}}, "overlap|outside"},
                      EnteredFitCase{"Algebra0", 7, {{3, "3.107"}}, "overlap|outside"},
                      EnteredFitCase{"Algebra0", 7, {{5, "1.35"}}, "outside"},
                      EnteredFitCase{"Algebra0", 7, {{5, "3.107"}}, "outside"},
                      // A long value keeps to its hanging weight.
                      EnteredFitCase{"Algebra0", 1, {{0, "-130"}}, "crossed"},
                      EnteredFitCase{"Algebra0", 1, {{2, "0"}}, "crossed"}));

// The current law's sum and differences carry every figure of the typed
// currents.
INSTANTIATE_TEST_SUITE_P(
    CurrentLawSteps, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"DcCurrent", 3, {{0, "0.2071"}}},
                      EnteredWorkedCase{"DcCurrent", 3, {{1, "0.135"}}},
                      EnteredWorkedCase{"DcCurrent", 3, {{1, "0.3107"}}}));

// Divider, bridge, Ohm's law and meter pages carry a current or voltage
// with the figures their later step needs, and typed values with every
// figure they were typed with.
INSTANTIATE_TEST_SUITE_P(
    MeterAndBridgeSteps, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"Wheatstone", 0, {{0, "4.5"}}},
                      EnteredWorkedCase{"Wheatstone", 0, {{2, "1554"}}},
                      EnteredWorkedCase{"Wheatstone", 0, {{3, "1125"}}},
                      EnteredWorkedCase{"OhmsLaw", 3, {{0, "56.25"}}},
                      EnteredWorkedCase{"OhmsLaw", 3, {{0, "129.5"}}},
                      EnteredWorkedCase{"DcVoltage", 0, {}},
                      EnteredWorkedCase{"DcVoltage", 0, {{0, "31.07"}}},
                      EnteredWorkedCase{"DcVoltage", 0, {{1, "22000"}}},
                      EnteredWorkedCase{"AnalogueMeter", 0, {{1, "0.000045"}}},
                      EnteredWorkedCase{"AnalogueMeter", 0, {{1, "0.0001036"}}},
                      EnteredWorkedCase{"AnalogueMeter", 2, {{2, "0.675"}}}));

// A long voltage beside Ohm's law circuit ends short of its right-hand
// wire; the overload page's peak-to-peak value stands clear of the wave.
INSTANTIATE_TEST_SUITE_P(
    MeterAndLawNames, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"OhmsLaw", 0, {{0, Huge}}, "crossed"},
                      EnteredFitCase{"OhmsLaw", 1, {{1, Huge}}, "crossed"},
                      EnteredFitCase{"OhmsLaw", 2, {{0, Huge}}, "crossed"},
                      EnteredFitCase{"AnalogueMeter", 4, {{0, "200"}}, "crossed"},
                      EnteredFitCase{"AnalogueMeter", 4, {{1, "130"}}, "crossed"}));


// Figures placed from their values at a mix of values a student types.
INSTANTIATE_TEST_SUITE_P(
    MixedValues, EnteredValuesFitTest,
    ::testing::Values(
        // The series circuit's waves share one scale, the largest inside its
        // panel above the panels' names, whichever voltage is largest.
        EnteredFitCase{"AcVoltsCurrent", 3, {{1, "1000"}, {2, "10"}, {3, "47"}}, "crossed"},
        EnteredFitCase{"AcVoltsCurrent", 3, {{2, "4700"}, {3, "100"}}, "crossed"},
        EnteredFitCase{"AcVoltsCurrent", 3, {{1, "22"}, {3, "3300"}}, "crossed"},
        // The primary's turns end short of the core, however many there are.
        EnteredFitCase{"Transformers", 0, {{1, "4700"}}, "\"Primary = "},
        EnteredFitCase{"Transformers", 0, {{1, "250000"}, {2, "47"}}, "\"Primary = "},
        // The Thevenin voltage beside the equivalent source and its worked
        // line inside the box, whatever it comes to.
        EnteredFitCase{"CircuitTheorems", 4, {{0, "2.2"}, {1, "22000"}, {2, "1500"}, {3, "0.000022"}}},
        EnteredFitCase{"CircuitTheorems", 4, {{0, "15"}, {1, "4700"}, {2, "2700"}, {3, "0.0033"}}},
        EnteredFitCase{"CircuitTheorems", 4, {{0, "1.5"}, {1, "10000"}, {2, "1000"}, {3, "0.00001"}}},
        EnteredFitCase{"CircuitTheorems", 4, {{0, "12"}, {1, "5000"}, {2, "3300"}, {3, "0.0025"}}},
        // The phase angle's mark by its corner, clear of the sides and the
        // names, however narrow the angle.
        EnteredFitCase{"RCLseries", 4, {{0, "10000"}, {1, "330"}}},
        EnteredFitCase{"RCLseries", 4, {{0, "47000"}, {1, "100"}}},
        EnteredFitCase{"RCLseries", 5, {{0, "22000"}, {1, "680"}}},
        EnteredFitCase{"Impedance", 1, {{1, "0.047"}}},
        EnteredFitCase{"Impedance", 1, {{0, "4700"}, {1, "0.22"}}},
        // The star load's line voltage clear of the load's box, and the
        // phase current's fraction after the phase voltage's value, at long
        // values.
        EnteredFitCase{"ThreePhase", 2, {{0, "470000"}}, "Picture1"},
        EnteredFitCase{"ThreePhase", 2, {{0, "99999999"}, {1, "0.47"}}, "Picture1"}));

} // namespace

// The diode's readings stay clear of its curves and of the page's edge at
// readings of any length: a reverse bias in microvolts, a forward current in
// exponent form, a forward resistance of five figures.
INSTANTIATE_TEST_SUITE_P(
    DiodeReadings, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"DiodeTheory", 3, {{0, "0.0000701"}}},
                      EnteredFitCase{"DiodeTheory", 3, {{0, "0.0101"}}},
                      EnteredFitCase{"DiodeTheory", 3, {{0, "33.3"}}},
                      EnteredFitCase{"DiodeTheory", 3, {{0, "21"}}},
                      EnteredFitCase{"DiodeTheory", 3, {{0, "29.99"}}},
                      EnteredFitCase{"DiodeTheory", 3, {{0, "0.0000201"}}},
                      // Results longer than the result box was drawn for.
                      EnteredFitCase{"DiodeTheory", 3, {{0, "0.00000100000012"}}},
                      EnteredFitCase{"DiodeTheory", 2, {{0, "0.00000100000012"}}},
                      EnteredFitCase{"DiodeTheory", 2, {{0, "0.000001"}}},
                      EnteredFitCase{"DiodeTheory", 4, {{1, "0.02"}, {0, "0.001"}}}));

// The generators' EMF and the motor's back-EMF at typed mixes: a length in
// centimetres carried into metres with its figures, the quarter turns a
// second that give t as shown, and the quarter-turn time that gives the EMF.
INSTANTIATE_TEST_SUITE_P(
    MachinesMixes, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"ElectricalMachines", 0, {{0, "23.7"}}, "", -1, 1, "0.237"},
                      EnteredWorkedCase{"ElectricalMachines", 1, {{2, "73"}}},
                      EnteredWorkedCase{"ElectricalMachines", 1, {{2, "3760"}}}));

// The motor's back-EMF line at long typed values stays on the page.
INSTANTIATE_TEST_SUITE_P(
    MachinesMixes, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ElectricalMachines", 3, {{0, "20000"}, {3, "10.1"}}, "Calcbox"},
                      EnteredFitCase{"ElectricalMachines", 3, {{0, "47000"}, {1, "1.25"}, {3, "199.9"}}, "Calcbox"}));

// The charge, meter and divider pages at typed mixes: typed operands with
// every figure typed, a worked exponent with the figures its result needs,
// drops worked from the values the column shows, and singles standing for
// typed decimals.
INSTANTIATE_TEST_SUITE_P(
    ChargeAndMeterMixes, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"Capacitance", 6, {{0, "0.103"}}, "", -1, 1, "0.103"},
                      EnteredWorkedCase{"Capacitance", 6, {{0, "0"}, {1, "2700"}}},
                      EnteredWorkedCase{"Capacitance", 0, {{0, "0.3"}}, "", -1, 1, "= 0.18964 = 189.64mV"},
                      EnteredWorkedCase{"Capacitance", 2, {{0, "0.103"}}, "", -1, 1, "0.103"},
                      EnteredWorkedCase{"Inductance", 1, {{0, "8.2"}, {3, "0.0000056"}}},
                      EnteredWorkedCase{"Capacitors", 1, {{0, "3.3"}, {2, "0.47"}}},
                      EnteredWorkedCase{"DcVoltage", 1, {{0, "0.107"}}, "", -1, 1, "Vout = 0.107"}));

// Their figures' texts clear of the strokes drawn after them and inside
// the picture.
INSTANTIATE_TEST_SUITE_P(
    ChargeAndMeterMixes, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Capacitance", 2, {{1, "10.3"}}},
                      EnteredFitCase{"Capacitance", 2, {{1, "2300"}}},
                      EnteredFitCase{"Capacitance", 3, {{0, "3000"}}},
                      // The capacitor's value ends before the leakage
                      // resistor.
                      EnteredFitCase{"Capacitance", 6, {{2, "0.0001001"}}},
                      EnteredFitCase{"Capacitance", 6, {{1, "100"}, {0, "0.1"}, {3, "0.001"}, {2, "0.0001001"}}},
                      // R1's value ends before S2's name.
                      EnteredFitCase{"Capacitance", 5, {{2, "0.0000001"}, {0, "0.1"}, {1, "100.1"}}},
                      EnteredFitCase{"Capacitance", 5, {{1, "4700000"}}},
                      EnteredFitCase{"Capacitance", 3, {{0, "20000"}}},
                      EnteredFitCase{"ACmeasurement", 3, {{0, "50000"}}},
                      EnteredFitCase{"ACmeasurement", 3, {{0, "1"}, {2, "0.2"}}},
                      EnteredFitCase{"ACmeasurement", 6, {{0, "11.1"}}}));

// The simple DC circuit windows' values stand clear of their figures, and on
// their pictures and pages, at any typed value: each window's rows, every
// finding checked unless a kind is named.
INSTANTIATE_TEST_SUITE_P(
    AnalogueMeter, EnteredValuesFitTest,
    ::testing::Values(
        // The movement's values inside its circle.
        EnteredFitCase{"AnalogueMeter", 0, {{0, "777.7"}}, "crossed"},
        EnteredFitCase{"AnalogueMeter", 1, {{0, "345.6"}, {1, "0.0000123"}}, "crossed"},
        // A long current range ends before the shunt's branch.
        EnteredFitCase{"AnalogueMeter", 1, {{2, "0.0001000001"}}, "crossed"},
        EnteredFitCase{"AnalogueMeter", 2, {{0, "456700"}}, "crossed"},
        // The divider's output at the largest input ends before R2.
        EnteredFitCase{"AnalogueMeter", 3, {{0, "1000000000000000000000000000000"}}, "crossed|overlap"},
        // The loading page's rows stay on the page however long the typed
        // values make them.
        EnteredFitCase{"AnalogueMeter", 3, {{0, "13910"}, {1, "6000000"}, {2, "5800000"}}},
        EnteredFitCase{"AnalogueMeter", 3, {{0, "99990"}, {1, "4700000"}, {2, "9900000"}}},
        EnteredFitCase{"AnalogueMeter", 3, {{0, "12"}, {1, "10000"}, {2, "20000"}}},
        // The peak-to-peak input stays clear of its dimension and the wave,
        // however low the wave.
        EnteredFitCase{"AnalogueMeter", 4, {{0, "1.9"}}}, EnteredFitCase{"AnalogueMeter", 4, {{0, "2"}}},
        EnteredFitCase{"AnalogueMeter", 4, {{0, "10"}}}, EnteredFitCase{"AnalogueMeter", 4, {{0, "20"}}},
        EnteredFitCase{"AnalogueMeter", 4, {{0, "40"}}}, EnteredFitCase{"AnalogueMeter", 4, {{0, "60"}}},
        EnteredFitCase{"AnalogueMeter", 4, {{0, "69.9"}}}, EnteredFitCase{"AnalogueMeter", 4, {{0, "70"}}},
        EnteredFitCase{"AnalogueMeter", 4, {{0, "200"}}}));

INSTANTIATE_TEST_SUITE_P(
    DcCurrent, EnteredValuesFitTest,
    ::testing::Values(
        // The divider's resistor values end before the next resistor.
        EnteredFitCase{"DcCurrent", 0, {{2, "688.8"}, {3, "455.5"}}, "crossed"},
        EnteredFitCase{"DcCurrent", 1, {{1, "344400"}, {2, "33.3"}, {3, "47.5"}}, "crossed"},
        // The supply's voltage ends clear of the battery.
        EnteredFitCase{"DcCurrent", 0, {{0, "0.38"}}}, EnteredFitCase{"DcCurrent", 0, {{0, "15.6"}}},
        EnteredFitCase{"DcCurrent", 0, {{0, "0.491"}}}, EnteredFitCase{"DcCurrent", 0, {{0, "12"}}},
        // Each mesh's current stays inside its loop however long it prints.
        EnteredFitCase{"DcCurrent", 3, {{0, "0.0305"}, {1, "0.2"}}},
        EnteredFitCase{"DcCurrent", 3, {{0, "0.8654"}, {1, "-0.0298"}}},
        EnteredFitCase{"DcCurrent", 3, {{0, "-0.0471"}, {1, "0.9387"}}},
        EnteredFitCase{"DcCurrent", 3, {{0, "0.2"}, {1, "0.3"}}}));

INSTANTIATE_TEST_SUITE_P(
    DCpower, EnteredValuesFitTest,
    ::testing::Values(
        // The circuit current stays inside its loop, up to the largest voltage.
        EnteredFitCase{"DCpower", 2, {{0, "0.23"}}}, EnteredFitCase{"DCpower", 2, {{0, "0.397"}}},
        EnteredFitCase{"DCpower", 2, {{0, "650"}}}, EnteredFitCase{"DCpower", 2, {{0, "1.1"}}},
        EnteredFitCase{"DCpower", 2, {{0, "1000000000000000000000000000000"}}, "crossed"},
        // Each parallel resistor's value stays clear of the next resistor.
        EnteredFitCase{"DCpower", 4, {{1, "0.26"}}}, EnteredFitCase{"DCpower", 4, {{1, "238.7"}}},
        EnteredFitCase{"DCpower", 4, {{2, "94.4"}}}, EnteredFitCase{"DCpower", 4, {{3, "100100"}}},
        EnteredFitCase{"DCpower", 4, {{1, "4433"}}}));

INSTANTIATE_TEST_SUITE_P(
    ElectricalTariff, EnteredValuesFitTest,
    ::testing::Values(
        // The charging period ends before the current-time triangle however
        // long it prints.
        EnteredFitCase{"ElectricalTariff", 0, {{0, "0.0358"}, {2, "7200"}}},
        EnteredFitCase{"ElectricalTariff", 0, {{0, "0.932"}, {2, "99500"}}},
        EnteredFitCase{"ElectricalTariff", 0, {{0, "0.0041"}, {2, "880"}}},
        EnteredFitCase{"ElectricalTariff", 0, {{0, "2"}, {2, "40"}}},
        // A long capacity stays on the battery it is printed on.
        EnteredFitCase{"ElectricalTariff", 0, {{2, "2.000001"}}},
        // The meter's reading stays inside its display window, and the
        // energy used clear of the meter.
        EnteredFitCase{"ElectricalTariff", 2, {{0, "0.0133"}, {2, "0.0815"}}},
        EnteredFitCase{"ElectricalTariff", 2, {{0, "13"}, {2, "3600"}}},
        EnteredFitCase{"ElectricalTariff", 2, {{0, "0.5"}, {2, "36000"}}}));

INSTANTIATE_TEST_SUITE_P(
    OhmsLaw, EnteredValuesFitTest,
    ::testing::Values(
        // The circuit current stays inside its loop.
        EnteredFitCase{"OhmsLaw", 0, {{0, "50000"}, {1, "1.01"}}},
        EnteredFitCase{"OhmsLaw", 0, {{0, "9999"}, {1, "0.13"}}},
        EnteredFitCase{"OhmsLaw", 0, {{0, "12"}, {1, "100"}}},
        // A long value prints smaller short of the formula triangle and,
        // past the room beside the battery, under the circuit.
        EnteredFitCase{"OhmsLaw", 1, {{0, "47.3"}, {1, "99999999999999"}}},
        EnteredFitCase{"OhmsLaw", 2, {{0, "99999999999"}, {1, "0.000001"}}}));

INSTANTIATE_TEST_SUITE_P(
    SeriesParallelResistors, EnteredValuesFitTest,
    ::testing::Values(
        // A long current denominator stands clear of the resistance's
        // numerator on the row below.
        EnteredFitCase{"SeriesParallelResistors", 0, {{0, "104.8"}, {1, "107.1"}}, "overlap"},
        // R3's value stays clear of the equivalent resistance's bracket.
        EnteredFitCase{"SeriesParallelResistors", 3, {{3, "100.1"}}},
        EnteredFitCase{"SeriesParallelResistors", 3, {{3, "999.99"}}},
        EnteredFitCase{"SeriesParallelResistors", 3, {{3, "4700000"}}},
        EnteredFitCase{"SeriesParallelResistors", 3, {{3, "10"}}},
        // The branch currents' tails stay on the page however small the
        // current they print.
        EnteredFitCase{"SeriesParallelResistors", 3, {{0, "0.101"}, {1, "42800"}, {2, "100"}, {3, "1"}}},
        EnteredFitCase{"SeriesParallelResistors", 3, {{0, "0.0203"}, {1, "99000"}, {2, "47"}, {3, "2.2"}}},
        EnteredFitCase{"SeriesParallelResistors", 3, {{0, "12"}, {1, "100"}, {2, "200"}, {3, "300"}}}));

INSTANTIATE_TEST_SUITE_P(
    SimpleDC, EnteredValuesFitTest,
    ::testing::Values(
        // A long battery voltage keeps the series value column inside the picture.
        EnteredFitCase{"SimpleDC", 0, {{0, "0.3003"}}, "outside"},
        // A parallel battery voltage too long for the room beside the cells
        // stands left of them.
        EnteredFitCase{"SimpleDC", 1, {{0, "0.1"}}}, EnteredFitCase{"SimpleDC", 1, {{0, "0.0101"}}},
        EnteredFitCase{"SimpleDC", 1, {{0, "12"}}}, EnteredFitCase{"SimpleDC", 1, {{0, "99999"}}},
        // A long Rb ends before the output current's path and RL.
        EnteredFitCase{"SimpleDC", 3, {{2, "345600"}}, "crossed"}));

// The transformer pages printed through the worked-step function from the
// typed values: the currents and powers of the two windings, the values
// worked back from the secondary and the auto transformer's common
// winding, alone and mixed, and at a range end.
INSTANTIATE_TEST_SUITE_P(
    TransformerMixes, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"Transformers", 0, {{2, "77390"}}, "I1 = "},
                      EnteredWorkedCase{"Transformers", 0, {{1, "160"}, {0, "0"}}},
                      EnteredWorkedCase{"Transformers", 0, {{1, "6400"}, {2, "5"}}},
                      EnteredWorkedCase{"Transformers", 0, {{0, "90"}, {2, "51990"}}, "Rload Power"},
                      EnteredWorkedCase{"Transformers", 1, {{2, "2.25"}, {1, "0.0026"}, {0, "3720"}}},
                      // The load prints the numbers it divides where the
                      // V2 and I2 shown are rounded from what was typed.
                      EnteredWorkedCase{"Transformers", 1, {{1, "100000000000"}, {0, "1.002"}}},
                      EnteredWorkedCase{"Transformers", 1, {{1, "0.001001"}}},
                      EnteredWorkedCase{"Transformers", 1, {{0, "6850"}, {3, "100000000000"}}},
                      EnteredWorkedCase{"Transformers", 3, {{0, "23"}, {1, "0"}}},
                      EnteredWorkedCase{"Transformers", 3, {{0, "6000"}, {1, "1.9"}}},
                      EnteredWorkedCase{"Transformers", 3, {{2, "60800"}, {0, "93100"}, {1, "5.222"}}},
                      EnteredWorkedCase{"Transformers", 3, {{2, "100000000000"}, {0, "9.1"}}}));

// Their texts placed from their measured widths: the voltages between the
// windings and the figures beside them, the current rows inside the
// picture and the long rows of the pages.
INSTANTIATE_TEST_SUITE_P(
    TransformerMixes, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"Transformers", 0, {{0, "1000"}, {2, "30000"}}, "Calcbox"},
                      EnteredFitCase{"Transformers", 0, {{1, "300"}, {2, "1"}}},
                      EnteredFitCase{"Transformers", 1, {{3, "2.51"}, {0, "1"}}},
                      EnteredFitCase{"Transformers", 2, {{0, "12.5"}}},
                      EnteredFitCase{"Transformers", 2, {{0, "2"}, {3, "10000"}, {1, "60000"}}},
                      EnteredFitCase{"Transformers", 3, {{0, "10"}, {1, "1.01"}}},
                      EnteredFitCase{"Transformers", 3, {{2, "5000000"}, {0, "3"}}},
                      EnteredFitCase{"Transformers", 3, {{0, "6"}, {1, "1.1"}}}));

// The circuit theorem pages worked from the typed values' true results:
// Thévenin's voltage and resistance, the Norton page's chain, the current
// through R3 on an exact half and the generator's voltage at a range end.
INSTANTIATE_TEST_SUITE_P(
    CircuitTheoremMixes, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"CircuitTheorems", 5, {{0, "0.103"}}, "", -1, 1, " = 0.103 \u00D7"},
                      EnteredWorkedCase{"CircuitTheorems", 6, {{0, "6.218"}, {1, "11500"}}},
                      EnteredWorkedCase{"CircuitTheorems", 6, {{0, "0"}, {3, "200"}, {1, "300000"}}},
                      EnteredWorkedCase{"CircuitTheorems", 6, {{1, "100000000000"}}},
                      EnteredWorkedCase{"CircuitTheorems", 0, {{0, "0.985"}}, "Current through R3"},
                      EnteredWorkedCase{"CircuitTheorems", 3, {{1, "0"}, {0, "100000000000"}, {2, "16.7"}}}));

// Their source values stand between the figures either side of them, R1's
// value beside its resistor clear of the outline of V2, and the long page
// rows print smaller.
INSTANTIATE_TEST_SUITE_P(
    CircuitTheoremMixes, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"CircuitTheorems", 0, {{0, "0.1001"}}},
                      EnteredFitCase{"CircuitTheorems", 1, {{2, "100"}}},
                      EnteredFitCase{"CircuitTheorems", 2, {{0, "0.1"}}},
                      EnteredFitCase{"CircuitTheorems", 2, {{2, "1000"}, {0, "0.1"}}, "Calcbox"},
                      EnteredFitCase{"CircuitTheorems", 3, {{0, "0.0101"}}},
                      EnteredFitCase{"CircuitTheorems", 5, {{0, "0.1"}}},
                      EnteredFitCase{"CircuitTheorems", 7, {{0, "0.1"}}},
                      EnteredFitCase{"CircuitTheorems", 7, {{0, "3000"}}, "Calcbox"}));

// The three-phase network's branch currents worked from the typed values'
// true results, at a range end too.
INSTANTIATE_TEST_SUITE_P(
    ThreePhaseMixes, EnteredValuesWorkedTest,
    ::testing::Values(EnteredWorkedCase{"ThreePhase", 6, {{0, "100000000000"}}, "Ibr|Iry|Iyb"},
                      EnteredWorkedCase{"ThreePhase", 6, {{0, "1.001"}, {4, "0.00033"}}, "Ibr|Iry|Iyb"}));

// The line voltages stand between the figures beside them, the yellow
// phase's power inside the load's boundary, the long page rows print
// smaller; the complex impedance's rectangular form ends before the supply's
// terminal.
INSTANTIATE_TEST_SUITE_P(
    ThreePhaseMixes, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"ThreePhase", 1, {{0, "60000"}}, "Vry line"},
                      EnteredFitCase{"ThreePhase", 2, {{1, "100.1"}, {0, "40000"}}, "Calcbox"},
                      EnteredFitCase{"ThreePhase", 3, {{0, "10.1"}}, "Vrb line"},
                      EnteredFitCase{"ThreePhase", 3, {{2, "1100"}}, "Py = "},
                      EnteredFitCase{"ThreePhase", 6, {{0, "10.1"}}, "Vyr = "},
                      EnteredFitCase{"ThreePhase", 6, {{0, "1"}, {1, "1.01"}}, "R1 = "},
                      EnteredFitCase{"ComplexNumbers", 7, {{2, "1309"}, {3, "-1309"}}, "Rectangular form"}));

// Values typed with many figures, as the entry keeps them: a column of values
// prints smaller, and a row of the graph window's strip moves its texts
// along, where every figure typed would run off the picture or into the
// next text.
INSTANTIATE_TEST_SUITE_P(
    LongTypedValues, EnteredValuesFitTest,
    ::testing::Values(EnteredFitCase{"BasicElectronics", 0, {{0, "0.0100000000001"}}, "V = "},
                      EnteredFitCase{"BasicElectronics", 0, {{0, "0.0123456789012345"}}, "V = "},
                      EnteredFitCase{"RCLparallel", 2, {{0, "0.000100000000001"}}, "IC = |IR = "},
                      EnteredFitCase{"RCLparallel", 2, {{0, "0.000123456789012345"}}, "IC = |IR = "}));
