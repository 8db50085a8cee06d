#include "support/TypedFiguresCheck.h"

// The electrical windows print a typed value with every figure typed, on
// their pictures (value rows, symbols, dimensions) and pages (worked rows,
// and rows whose result could not be worked out).

namespace {

class ElectricalTypedFiguresTest : public TypedFiguresTest {};

TEST_P(ElectricalTypedFiguresTest, PrintsEveryFigureTyped)
{
    checkEveryFigureTyped();
}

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
                                           TypedFiguresCase{"BipolarTransistors", 3, 1, "10.005"},
                                           TypedFiguresCase{"BipolarTransistors", 8, 1, "10.005"},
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
                                           // The symbols' value labels.
                                           TypedFiguresCase{"Capacitors", 0, 0, "1.005"},
                                           TypedFiguresCase{"Capacitors", 2, 4, "1.005"},
                                           TypedFiguresCase{"Impedance", 0, 0, "10.005"},
                                           TypedFiguresCase{"Impedance", 0, 1, "1.005"},
                                           TypedFiguresCase{"Impedance", 0, 2, "10.005"},
                                           TypedFiguresCase{"Impedance", 1, 1, "10.005"},
                                           TypedFiguresCase{"Impedance", 2, 1, "1.005"},
                                           TypedFiguresCase{"Impedance", 2, 2, "10.005"},
                                           TypedFiguresCase{"Impedance", 3, 2, "1.005"},
                                           TypedFiguresCase{"Impedance", 4, 2, "10.005"},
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
                                           TypedFiguresCase{"VoltageRegulation", 0, 1, "1.005"},
                                           TypedFiguresCase{"VoltageRegulation", 1, 0, "10.005"},
                                           TypedFiguresCase{"VoltageRegulation", 2, 0, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 0, 1, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 0, 3, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 3, 1, "10.005"},
                                           TypedFiguresCase{"PowerSupply", 4, 2, "1.005"},
                                           TypedFiguresCase{"PowerSupply", 5, 2, "1.005"},
                                           TypedFiguresCase{"PowerSupply", 6, 3, "1000.005"},
                                           TypedFiguresCase{"PowerSupply", 7, 2, "10.005"},
                                           TypedFiguresCase{"ThreePhase", 6, 1, "1.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 0, "1.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 1, "1000.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 2, "10.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 3, "1000.005"},
                                           TypedFiguresCase{"Wheatstone", 0, 4, "10.005"}));

} // namespace
