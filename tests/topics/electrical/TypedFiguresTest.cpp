/*
 * Drives one inherited check over a table of electrical windows, then tests separately the pattern
 * of shortened forms that the check looks for. A table row names a window and gives two indexes
 * and the text of a value; some rows add other inputs or texts. googletest turns a row into a test
 * of its own, whose body passes straight to the check in the base class. The second test opens no
 * window: it builds the pattern with roundedForms and searches sample lines with it. A match means
 * that figures were lost, so changing roundedForms also changes what a pass in the table means.
 */
#include "support/TypedFiguresCheck.h"

// The electrical windows print a typed value with every figure typed, on
// their pictures (value rows, symbols, dimensions) and pages (worked rows,
// and rows whose result could not be worked out).

namespace {

// Adds nothing to the base fixture except a suite name of its own. The parameter type and the
// check both come from TypedFiguresTest, while TEST_P and INSTANTIATE_TEST_SUITE_P register under
// the name of the class they are given. With this separate class the electrical table stays bound
// to the test below, and another suite derived from the same base can bring its own table without
// running these rows. Both macros must keep using this exact name, since rows instantiated for one
// suite don't reach the tests of another.
class ElectricalTypedFiguresTest : public TypedFiguresTest {};

// Runs once for a row of the table, with a newly constructed fixture, so the test object carries
// nothing over from the row before. Besides the window, the indexes and the value, a row can list
// pairs of an index and a text for other inputs that the case depends on. The ElectroMagnetism row
// types 100.005 at index 1 and gives "0" for 3, 2 and 0, which leaves the reluctance without a
// result while the typed path is still printed. That reaches the rows for results that could not
// be worked out, which ordinary values would not show.
TEST_P(ElectricalTypedFiguresTest, PrintsEveryFigureTyped)
{
    // The call takes no argument because the row reaches the fixture as its googletest parameter.
    // A row's last list holds texts that look like the typed value cut short but are right as they
    // stand. In the ACtheory row 0.00067 × 1500 is 1.005, and that result prints as 1.01, just as
    // a shortened 1.005 would. In the TransistorTheory row 5002.50 × 0.002 is 10.005 and prints as
    // 10.01A. Nothing follows the call, so a fatal assertion inside it, which returns only from
    // that function, can't let later steps run on a failed state.
    checkEveryFigureTyped();
}

// A new row needs a value with a figure that two decimals or a unit prefix would drop, or it can't
// tell a full print from a shortened one. 1.005 shortens to 1.00 or 1.01, 0.18917 to 0.19, and
// 1001, whole at two decimals, still loses its last figure as 1k. The members are positional: a
// row that needs only the list of texts writes {} for the pairs first, as ACtheory does. No name
// generator is given, so googletest numbers the tests by position, and a row inserted in the
// middle renumbers those after it, which matters to filters that select by number.
INSTANTIATE_TEST_SUITE_P(Windows, ElectricalTypedFiguresTest,
                         ::testing::Values(TypedFiguresCase{"ACmeasurement", 1, 0, "1.005"},
                                           TypedFiguresCase{"ACmeasurement", 3, 0, "1.005"},
                                           TypedFiguresCase{"ACmeasurement", 4, 2, "10.005"},
                                           TypedFiguresCase{"ACmeasurement", 6, 0, "1.005"},
                                           TypedFiguresCase{"ACpower", 0, 0, "1.005"},
                                           TypedFiguresCase{"ACpower", 2, 3, "1.005"},
                                           TypedFiguresCase{"ACpower", 4, 0, "1.005"},
                                           TypedFiguresCase{"ACtheory", 0, 0, "1.005", {}, {"Voltage = 0.00067 × 1500 = 1.01 = 1.01V"}},
                                           TypedFiguresCase{"ACtheory", 1, 2, "10.005"},
                                           TypedFiguresCase{"ACtheory", 5, 1, "10.005"},
                                           TypedFiguresCase{"AcVoltsCurrent", 0, 0, "1.005"},
                                           TypedFiguresCase{"AcVoltsCurrent", 3, 1, "10.005"},
                                           TypedFiguresCase{"AcVoltsCurrent", 4, 0, "10.005"},
                                           TypedFiguresCase{"AcVoltsCurrent", 5, 0, "1.005"},
                                           TypedFiguresCase{"AnalogueMeter", 1, 0, "10.005"},
                                           TypedFiguresCase{"AnalogueMeter", 3, 1, "10.005"},
                                           TypedFiguresCase{"BasicElectronics", 0, 0, "1.005"},
                                           TypedFiguresCase{"BasicElectronics", 3, 1, "10.005"},
                                           TypedFiguresCase{"BipolarTransistors", 9, 1, "10000.005"},
                                           // Rc's label on the output's resistor as typed; the
                                           // reactance worked back from Cout comes out at its size.
                                           TypedFiguresCase{"BipolarTransistors", 9, 3, "10000.005", {{0, "1"}}, {"= 10k"}},
                                           TypedFiguresCase{"BipolarTransistors", 9, 4, "1000.005"},
                                           TypedFiguresCase{"BipolarTransistors", 3, 1, "10.005"},
                                           TypedFiguresCase{"BipolarTransistors", 8, 1, "10.005"},
                                           TypedFiguresCase{"BipolarTransistors", 0, 1, "100.005"},
                                           TypedFiguresCase{"BipolarTransistors", 6, 3, "0.18917"},
                                           TypedFiguresCase{"Capacitance", 0, 1, "10.005"},
                                           TypedFiguresCase{"Capacitance", 2, 0, "1.005", {}, {"Initial Charge I1 = 1.01mA", "= 0.001005 = 1.01mA"}},
                                           TypedFiguresCase{"Capacitors", 1, 2, "1.005"},
                                           TypedFiguresCase{"Capacitors", 0, 1, "10.005"},
                                           TypedFiguresCase{"CircuitTheorems", 0, 2, "10.005"},
                                           TypedFiguresCase{"CircuitTheorems", 7, 1, "10.005"},
                                           TypedFiguresCase{"Conductor", 3, 1, "1.005"},
                                           TypedFiguresCase{"DCpower", 1, 1, "10.005"},
                                           TypedFiguresCase{"DCpower", 3, 1, "0.10005"},
                                           TypedFiguresCase{"DcCurrent", 0, 1, "100.005"},
                                           TypedFiguresCase{"DcCurrent", 2, 0, "10.005"},
                                           TypedFiguresCase{"DcVoltage", 0, 0, "10.005"},
                                           TypedFiguresCase{"DiodeApplications", 0, 0, "1.005"},
                                           TypedFiguresCase{"DiodeApplications", 1, 0, "3.005"},
                                           TypedFiguresCase{"DiodeTheory", 2, 0, "1.005"},
                                           TypedFiguresCase{"DiodeTheory", 3, 0, "1.005"},
                                           TypedFiguresCase{"Inductors", 0, 0, "1.005"},
                                           TypedFiguresCase{"Inductors", 0, 1, "100.005"},
                                           TypedFiguresCase{"Inductors", 1, 0, "1.005"},
                                           TypedFiguresCase{"Inductors", 1, 1, "100.005"},
                                           TypedFiguresCase{"Inductors", 2, 3, "1.005"},
                                           // The symbols' value labels.
                                           TypedFiguresCase{"Capacitors", 0, 0, "1.005"},
                                           TypedFiguresCase{"Capacitors", 2, 4, "1.005"},
                                           // A reluctance that cannot be worked out beside the typed path.
                                           TypedFiguresCase{"ElectroMagnetism", 4, 1, "100.005", {{3, "0"}, {2, "0"}, {0, "0"}}},
                                           TypedFiguresCase{"Inductance", 0, 0, "10.005"},
                                           TypedFiguresCase{"Inductance", 0, 1, "1.005"},
                                           TypedFiguresCase{"Inductance", 0, 2, "10.005"},
                                           TypedFiguresCase{"Inductance", 0, 3, "1.005"},
                                           TypedFiguresCase{"Inductance", 1, 0, "1.005", {}, {"= 1.01 = 1.01H"}},
                                           TypedFiguresCase{"Inductance", 1, 1, "10.005"},
                                           TypedFiguresCase{"Inductance", 1, 3, "1.005"},
                                           TypedFiguresCase{"Inductance", 2, 0, "1.005"},
                                           TypedFiguresCase{"Inductance", 2, 1, "10.005"},
                                           TypedFiguresCase{"Inductance", 2, 2, "1.005"},
                                           TypedFiguresCase{"Inductance", 3, 0, "10.005"},
                                           TypedFiguresCase{"Inductance", 3, 1, "1.005"},
                                           TypedFiguresCase{"Inductance", 3, 2, "10.005"},
                                           TypedFiguresCase{"Inductance", 4, 0, "10.005"},
                                           TypedFiguresCase{"Inductance", 4, 1, "1.005"},
                                           TypedFiguresCase{"Inductance", 4, 2, "10.005"},
                                           TypedFiguresCase{"Impedance", 0, 0, "10.005"},
                                           TypedFiguresCase{"Impedance", 0, 1, "1.005"},
                                           TypedFiguresCase{"Impedance", 0, 2, "10.005"},
                                           TypedFiguresCase{"Impedance", 1, 1, "10.005"},
                                           TypedFiguresCase{"Impedance", 2, 1, "1.005"},
                                           TypedFiguresCase{"Impedance", 2, 2, "10.005"},
                                           TypedFiguresCase{"Impedance", 3, 0, "10.005"},
                                           TypedFiguresCase{"Impedance", 3, 2, "1.005"},
                                           TypedFiguresCase{"Impedance", 4, 0, "1.005"},
                                           TypedFiguresCase{"Impedance", 4, 2, "10.005"},
                                           TypedFiguresCase{"Impedance", 5, 0, "10.005"},
                                           TypedFiguresCase{"Impedance", 5, 2, "1.005"},
                                           TypedFiguresCase{"Impedance", 5, 3, "10.005"},
                                           TypedFiguresCase{"Impedance", 6, 1, "1.005"},
                                           TypedFiguresCase{"SCR", 2, 0, "1.005"},
                                           TypedFiguresCase{"SCR", 2, 1, "1.005"},
                                           TypedFiguresCase{"SCR", 3, 0, "10.005"},
                                           TypedFiguresCase{"SCR", 4, 0, "10.005"},
                                           TypedFiguresCase{"TransistorConfigurations", 0, 0, "1.005"},
                                           TypedFiguresCase{"TransistorConfigurations", 1, 1, "10.005"},
                                           TypedFiguresCase{"TransistorConfigurations", 2, 0, "1.005"},
                                           TypedFiguresCase{"TransistorConfigurations", 4, 0, "10.005"},
                                           TypedFiguresCase{"TransistorConfigurations", 4, 3, "10.005"},
                                           TypedFiguresCase{"TransistorConfigurations", 5, 0, "10.005"},
                                           TypedFiguresCase{"TransistorTheory", 9, 0, "1.005", {}, {" = 1.01V", " = 0.08375 × 12 = 1.01V"}},
                                           TypedFiguresCase{"TransistorTheory", 9, 1, "10.005"},
                                           TypedFiguresCase{"TransistorTheory", 9, 2, "1.005"},
                                           TypedFiguresCase{"TransistorTheory", 9, 3, "10.005", {}, {" = 10.01A", " = 5002.50 × 0.002 = 10.01A"}},
                                           TypedFiguresCase{"VariableVoltages", 2, 0, "1.005"},
                                           TypedFiguresCase{"VariableVoltages", 3, 0, "1.005"},
                                           TypedFiguresCase{"VoltageRegulation", 0, 1, "1.005"},
                                           TypedFiguresCase{"VoltageRegulation", 1, 0, "10.005"},
                                           TypedFiguresCase{"VoltageRegulation", 2, 0, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 0, 1, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 0, 3, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 3, 1, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 4, 2, "1.005"},
                                           TypedFiguresCase{"PowerSupply", 5, 2, "1.005"},
                                           // R1, the minimum load and the average load
                                           // are a thousand ohms of their own.
                                           TypedFiguresCase{"PowerSupply", 6, 3, "1000.005", {}, {"1k", "R1 = 1k", "Rload(min) = 1k"}},
                                           TypedFiguresCase{"PowerSupply", 7, 2, "10.005"},
                                           // The zener's voltage on the curve's symbols, the
                                           // regulator's value row, symbol and dimension, and
                                           // the zener current beside its arrow.
                                           TypedFiguresCase{"PowerSupply", 2, 0, "1.005"},
                                           TypedFiguresCase{"PowerSupply", 3, 2, "1.005"},
                                           TypedFiguresCase{"PowerSupply", 4, 3, "1.005", {{2, "2"}}},
                                           TypedFiguresCase{"ThreePhase", 6, 1, "1.005"},
                                           // Values of a thousand or more in their unit prefix:
                                           // the line voltage beside its dimensions, a phase's
                                           // power beside its load, the resistors' labels.
                                           TypedFiguresCase{"ThreePhase", 1, 0, "1234.567"},
                                           TypedFiguresCase{"ThreePhase", 2, 0, "1234.567"},
                                           TypedFiguresCase{"ThreePhase", 3, 0, "1234.567"},
                                           TypedFiguresCase{"ThreePhase", 3, 1, "1234.567"},
                                           TypedFiguresCase{"ThreePhase", 4, 0, "1234.567"},
                                           TypedFiguresCase{"FieldEffectTransistors", 3, 1, "1001"},
                                           TypedFiguresCase{"AnalogueMeter", 4, 1, "1234.567"},
                                           TypedFiguresCase{"ComplexNumbers", 0, 0, "1.005"},
                                           TypedFiguresCase{"ComplexNumbers", 0, 1, "10.005"},
                                           TypedFiguresCase{"ComplexNumbers", 1, 0, "1.105"},
                                           TypedFiguresCase{"ComplexNumbers", 1, 1, "1.005"},
                                           TypedFiguresCase{"ComplexNumbers", 2, 0, "1.105"},
                                           TypedFiguresCase{"ComplexNumbers", 3, 3, "1.005"},
                                           TypedFiguresCase{"ComplexNumbers", 4, 0, "1.005"},
                                           TypedFiguresCase{"ComplexNumbers", 5, 3, "10.005"},
                                           TypedFiguresCase{"ComplexNumbers", 6, 0, "10.005"},
                                           TypedFiguresCase{"ComplexNumbers", 6, 1, "10.005"},
                                           TypedFiguresCase{"ComplexNumbers", 6, 3, "10.005"},
                                           TypedFiguresCase{"ComplexNumbers", 7, 0, "10.005"},
                                           TypedFiguresCase{"ComplexNumbers", 7, 2, "1.005"},
                                           TypedFiguresCase{"RCLseries", 0, 0, "1.005"},
                                           TypedFiguresCase{"RCLseries", 1, 1, "1.005"},
                                           TypedFiguresCase{"RCLseries", 2, 2, "10.005"},
                                           TypedFiguresCase{"RCLseries", 3, 0, "1.005"},
                                           TypedFiguresCase{"RCLseries", 4, 1, "10.005"},
                                           TypedFiguresCase{"RCLseries", 5, 0, "10.005"},
                                           TypedFiguresCase{"RCLseries", 6, 0, "10.005"},
                                           TypedFiguresCase{"SeriesParallelResistors", 0, 0, "1.005"},
                                           TypedFiguresCase{"SeriesParallelResistors", 0, 1, "10.005"},
                                           TypedFiguresCase{"SeriesParallelResistors", 1, 0, "10.005"},
                                           TypedFiguresCase{"SeriesParallelResistors", 2, 2, "10.005"},
                                           TypedFiguresCase{"SeriesParallelResistors", 3, 0, "1.005"},
                                           TypedFiguresCase{"SeriesParallelResistors", 3, 3, "10.005"},
                                           TypedFiguresCase{"SeriesParallelResistors", 4, 4, "10.005"},
                                           TypedFiguresCase{"SimpleDC", 0, 0, "1.005"},
                                           TypedFiguresCase{"SimpleDC", 0, 1, "10.005"},
                                           TypedFiguresCase{"SimpleDC", 1, 2, "10.005"},
                                           TypedFiguresCase{"SimpleDC", 2, 1, "1000.005"},
                                           TypedFiguresCase{"SimpleDC", 2, 0, "1.005"},
                                           TypedFiguresCase{"SimpleDC", 3, 3, "10.005"},
                                           TypedFiguresCase{"Transformers", 0, 0, "1.005"},
                                           TypedFiguresCase{"Transformers", 0, 3, "10.005"},
                                           TypedFiguresCase{"Transformers", 1, 0, "1.005"},
                                           TypedFiguresCase{"Transformers", 1, 1, "1.005"},
                                           // One decimal reads whole at the display's two: "1000.10A".
                                           TypedFiguresCase{"Transformers", 1, 1, "1000.1"},
                                           TypedFiguresCase{"Transformers", 2, 0, "10.005", {}, {"10.01mA", "= 10.01mA", "= 0.010005 = 10.01mA"}},
                                           TypedFiguresCase{"Transformers", 2, 1, "10.005"},
                                           TypedFiguresCase{"Transformers", 3, 1, "10.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 0, "1.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 1, "1000.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 2, "10.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 3, "1000.005", {}, {"1k"}},
                                           TypedFiguresCase{"Wheatstone", 0, 4, "10.005"}));

// The forms the check looks for are roundings of the figures typed: a
// value that two decimals print whole has none but its unit prefix's.
TEST(TypedFiguresForms, OnlyARoundingOfTheFiguresTypedIsFound)
{
    // The rows come in contrasting groups, so that a pattern that is too loose fails as surely as
    // one that is too strict. 1000.1 must not be found as 1000.10, which only pads it with a zero,
    // nor as 1000.11, which is another number, yet it must be found as 1.00k or 1k, where the
    // final .1 is gone. 2.655 is found when printed as 2.66 and not when printed in full. When the
    // accepted forms change, add a row on both sides of the new limit.
    const struct {
        // Kept as text because the figures themselves are what is being tested. A double holds
        // neither trailing zeros nor the number of decimals entered, and it can't store 1000.105
        // exactly, so the pattern has to start from the characters. The sign belongs to the value
        // too: -2.655 must be found as -2.66 inside brackets.
        const char* typed;
        // A line as a window might print it, with units, brackets or a whole product around the
        // number. The search has to pick the number out of its surroundings: in "V1 = 1000.10 × 8
        // = 8kV" neither the padded 1000.10 nor the unrelated 8kV may count as a form of 1000.1.
        // The multiplication sign is a narrow literal that is later read with fromUtf8, so the
        // compiler has to encode such literals as UTF-8 for the sign to arrive intact.
        const char* text;
        // True when the text shows the typed value with figures missing, which is the case the
        // window check must catch. A value halfway between two prints counts in both directions:
        // 1000.105 is found as 1000.10 and as 1000.11, because a binary double lies slightly to
        // one side of the tie and the printed digit depends on which. False covers full prints,
        // zero padding as in 2.50 for 2.5, and other numbers.
        bool found;
    } cases[] = {
        {"1000.1", "V1 = 1000.10 \u00D7 8 = 8kV", false},
        {"1000.1", "1000.10A", false},
        {"1000.1", "1000.11A", false},
        {"1000.1", "Power = 1.00kW", true},
        {"1000.1", "1kV", true},
        {"1000.105", "1000.10A", true},
        {"1000.105", "1000.11A", true},
        {"2.655", "= 2.66 \u00D7 3", true},
        {"2.655", "= 2.655 \u00D7 3", false},
        {"-2.655", "(-2.66)", true},
        {"2.5", "2.50cm", false},
    };
    // The pattern is built anew in each pass because it depends on the typed text. hasMatch
    // succeeds on a match anywhere in the line, so the pattern itself has to mark where a number
    // begins and ends. EXPECT_EQ doesn't stop the test, so one run reports all the rows that
    // disagree, and the streamed typed value and text tell them apart, as the failures would
    // otherwise point to the same source line.
    for (const auto& c : cases)
        EXPECT_EQ(roundedForms(QString::fromUtf8(c.typed)).match(QString::fromUtf8(c.text)).hasMatch(), c.found)
            << c.typed << " in " << c.text;
}

} // namespace
