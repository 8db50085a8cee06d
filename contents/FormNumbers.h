#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The form numbers of the windows, in one place.  A form number indexes the
// per-window arrays SelectedSubTopic and ToolbarStateByForm; every window
// that has one takes it from here, e.g. formNumberOf("OhmsLaw").
//
// The first 76 rows are the contents dispatch in contents order: row k is
// topic k of the contents tree, whose sub-topic positions open that window.
// The rows after them are windows that no contents entry opens but that keep
// a form number of their own.  Numbers are not in contents order, and two are
// shared: 8 by OhmsLaw and CompoundMeasures, 119 by Optics and the graph and
// algebra editors (they share the stored sub-topic and toolbar state).

struct FormNumberEntry {
    std::string_view window;  // the window's name
    int16_t formNumber;       // 0 to 137
    int16_t dispatchRow;      // 1 to 76 in the contents dispatch; 0 for none
};

inline constexpr int DispatchRowCount = 76;

inline constexpr std::array<FormNumberEntry, 85> FormNumberTable = {{
    // Electrical chapter.
    {"Conductor", 2, 1},
    {"BasicElectronics", 3, 2},
    {"ResistorValueTest", 4, 3},
    {"SimpleDC", 5, 4},
    {"SwitchTypes", 6, 5},
    {"VariableVoltages", 7, 6},
    {"OhmsLaw", 8, 7},
    {"DcVoltage", 9, 8},
    {"DcCurrent", 10, 9},
    {"SeriesParallelResistors", 11, 10},
    {"ACmeasurement", 12, 11},
    {"AcVoltsCurrent", 13, 12},
    {"ACtheory", 14, 13},
    {"RCLseries", 15, 14},
    {"RCLparallel", 16, 15},
    {"Capacitance", 17, 16},
    {"Capacitors", 18, 17},
    {"Inductance", 19, 18},
    {"Inductors", 20, 19},
    {"Impedance", 21, 20},
    {"CircuitTheorems", 30, 21},
    {"ComplexNumbers", 77, 22},
    {"DCpower", 31, 23},
    {"ACpower", 32, 24},
    {"SCR", 33, 25},
    {"PowerSupply", 34, 26},
    {"VoltageRegulation", 35, 27},
    {"ElectroMagnetism", 36, 28},
    {"ElectricalMachines", 37, 29},
    {"Transformers", 38, 30},
    {"ThreePhase", 39, 31},
    {"ElectricalTariff", 117, 32},
    {"AtomicStructures", 1, 33},
    {"DiodeTheory", 40, 34},
    {"DiodeApplications", 41, 35},
    {"TransistorTheory", 42, 36},
    {"BipolarTransistors", 43, 37},
    {"TransistorConfigurations", 44, 38},
    {"ActiveTransistorCircuits", 45, 39},
    {"FieldEffectTransistors", 46, 40},
    {"AnalogueMeter", 91, 41},
    {"Wheatstone", 92, 42},
    {"ComponentTesting", 124, 43},
    // Mechanics chapter.
    {"AreaOccupied", 57, 44},
    {"SurfaceAreaSymmetry", 58, 45},
    {"Volume", 59, 46},
    {"CompoundMeasures", 8, 47},
    {"Geometry", 128, 48},
    {"MotionForce", 125, 49},
    {"Machines", 118, 50},
    {"Optics", 119, 51},
    // Mathematics chapter.
    {"NumberSystems", 51, 52},
    {"NumberConversion", 52, 53},
    {"NumberTypes", 53, 54},
    {"Roots", 54, 55},
    {"AnglesParallel", 120, 56},
    {"TriangleRatios", 55, 57},
    {"TriangleAngles", 56, 58},
    {"Percentages", 60, 59},
    {"Ratio", 61, 60},
    {"Fractions", 62, 61},
    {"Vectors", 63, 62},
    {"CircleAngles", 64, 63},
    {"Laws", 65, 64},
    {"AlgebraRules", 66, 65},
    {"Algebra1", 67, 66},
    {"Algebra2", 68, 67},
    {"MathematicalRules", 69, 68},
    {"PowersIndices", 70, 69},
    {"Simplifying", 71, 70},
    {"LinearEquations", 72, 71},
    {"Graphing", 73, 72},
    {"SlopeTranslation", 74, 73},
    {"CurvesAngleConversion", 76, 74},
    {"PersonalFinance", 116, 75},
    {"DataAnalysis", 78, 76},
    // Windows outside the contents.
    {"Oscillators", 29, 0},
    {"FlipFlop", 81, 0},
    {"LogicInterfacing", 86, 0},
    {"DataFiles", 123, 0},
    {"Algebra0", 137, 0},
    {"GraphEditor", 119, 0},
    {"AlgebraEditor", 119, 0},
    {"StatsEditor", 126, 0},
    {"TB_Heatsink", 0, 0},
}};

// The entry of a window, or nothing for a window without a form number.
constexpr std::optional<FormNumberEntry> findFormNumberEntry(std::string_view window)
{
    for (const FormNumberEntry& entry : FormNumberTable) {
        if (entry.window == window)
            return entry;
    }
    return std::nullopt;
}

// The form number of a window, checked when the program is compiled: a
// name missing from the table does not compile.
consteval int16_t formNumberOf(std::string_view window)
{
    const auto entry = findFormNumberEntry(window);
    if (!entry)
        throw "window without a form number"; // not a constant expression: a compile error
    return entry->formNumber;
}

// Row k (1 to 76) of the contents dispatch.
constexpr const FormNumberEntry& dispatchRow(int k)
{
    return FormNumberTable[static_cast<std::size_t>(k - 1)];
}

// The table is in dispatch order and every number is in 0 to 137.
consteval bool formNumberTableIsConsistent()
{
    for (std::size_t i = 0; i < FormNumberTable.size(); ++i) {
        const FormNumberEntry& entry = FormNumberTable[i];
        const int expectedRow = i < DispatchRowCount ? static_cast<int>(i) + 1 : 0;
        if (entry.dispatchRow != expectedRow || entry.formNumber < 0 || entry.formNumber > 137)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (FormNumberTable[j].window == entry.window)
                return false;
        }
    }
    return true;
}
static_assert(formNumberTableIsConsistent());
