/*
 * Checks, one table row at a time, what a window does with a typed value that lies beyond a limit.
 * The row's window name goes to the fixture's constructor, and the single test body hands the
 * row's entry to the shared checker. No limit is computed here: the expected label and message are
 * written out in the table, so a changed limit in a window needs a changed row.
 */
#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"

#include <ostream>

// Every window's range rules, each entry typed through the real value-entry
// window: the value the window keeps, shown in the button's label, and the
// message that tells the user.  A rule that moved onto another button, or
// was lost, fails here whichever window it belongs to.

namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Restricted =
    QStringLiteral("Input range limited.: Your input value is out of range and has been restricted to ");
const QString AtLeast =
    QStringLiteral("Input range limited.: Your input value is out of range and must be greater than ");
// Built from AtLeast, so it must stay below it: constants in one source file are initialised in
// the order they are written.
const QString AtLeastOrEqual = AtLeast + QStringLiteral("or equal to ");

struct RangeRuleCase {
    const char* window;
    EntryCase entry;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside RangeRuleCase; a
// failing row is then reported by window and entry.
void PrintTo(const RangeRuleCase& c, std::ostream* out)
{
    *out << c.window << " ";
    PrintTo(c.entry, out);
}

// The window fixture already brings in GoogleTest's Test class, so only the parameter interface is
// added. TestWithParam would bring in a second Test base.
class RangeRulesTest : public TopicWindowFixture<TopicForm>, public ::testing::WithParamInterface<RangeRuleCase> {
protected:
    // GetParam is static and set before the test object is made, so the base can already be given
    // the window's name here.
    RangeRulesTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_P(RangeRulesTest, EntryKeepsToItsRule)
{
    checkEntry(GetParam().entry);
}

// Each typed value lies past its limit, and the limit itself is expected twice: as the label and
// at the end of the message. Typing 120 against a top of 90 degrees keeps 90. In the DiodeTheory
// row with -0.02, the sign is dropped first, and 20mA is then cut to 15mA. The space before a
// positive angle is part of the expected text. Rows are numbered in the test names, so a row added
// in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    EveryWindow, RangeRulesTest,
    ::testing::Values(
        RangeRuleCase{"ACmeasurement", {3, 2, "120", " 90" + Degree, {}, {}, Restricted + " 90" + Degree}},
        RangeRuleCase{"ACmeasurement", {4, 2, "200", " 180" + Degree, {}, {}, Restricted + " 180" + Degree}},
        RangeRuleCase{"ACmeasurement", {6, 1, "20000", "10kHz", {}, {}, Restricted + "10kHz"}},
        RangeRuleCase{"ACtheory", {1, 2, "-150", "-90" + Degree, {}, {}, Restricted + "-90" + Degree}},
        RangeRuleCase{"ACtheory", {5, 3, "-91", "-90" + Degree, {}, {}, Restricted + "-90" + Degree}},
        RangeRuleCase{"AcVoltsCurrent", {0, 0, "150", "100V", {}, {}, Restricted + "100V"}},
        RangeRuleCase{"AnalogueMeter", {4, 0, "250", "200V", {}, {}, Restricted + "200V"}},
        RangeRuleCase{"BasicElectronics", {1, 0, "25", "20V", {}, {}, Restricted + "20V"}},
        RangeRuleCase{"BasicElectronics", {2, 1, "500", "1k", {}, {}, AtLeast + "1k"}},
        RangeRuleCase{"BipolarTransistors", {1, 0, "20", "15V", {}, {}, Restricted + "15V"}},
        RangeRuleCase{"BipolarTransistors", {2, 0, "3", "6V", {}, {}, AtLeast + "6V"}},
        RangeRuleCase{"BipolarTransistors", {6, 1, "2", "3.85A", {}, {}, AtLeast + "3.85A"}},
        RangeRuleCase{"BipolarTransistors", {6, 3, "6", "5A", {}, {}, Restricted + "5A"}},
        RangeRuleCase{"Capacitance", {0, 0, "20", "12V", {}, {}, Restricted + "12V"}},
        RangeRuleCase{"Conductor", {3, 0, "5", "1R", {}, {}, Restricted + "1R"}},
        RangeRuleCase{"DiodeApplications", {1, 0, "15", "12V", {}, {}, Restricted + "12V"}},
        RangeRuleCase{"DiodeTheory", {2, 0, "3", "2V", {}, {}, Restricted + "2V"}},
        RangeRuleCase{"DiodeTheory", {3, 0, "60", "50V", {}, {}, Restricted + "50V"}},
        RangeRuleCase{"DiodeTheory", {4, 1, "-0.02", "15mA", {}, {}, Restricted + "15mA"}}, // the point's current is a magnitude
        RangeRuleCase{"ElectricalMachines", {1, 0, "40000", "32000", {}, {}, Restricted + "32000"}},
        RangeRuleCase{"ElectricalMachines", {3, 3, "500", "200R", {}, {}, Restricted + "200R"}},
        RangeRuleCase{"ElectricalTariff", {3, 2, "120", "100", {}, {}, Restricted + "100"}},
        RangeRuleCase{"ElectroMagnetism", {5, 1, "0.2", "0.50cm", {}, {}, AtLeast + "0.50cm"}},
        RangeRuleCase{"PowerSupply", {6, 2, "6000", "5k", {}, {}, Restricted + "5k"}},
        RangeRuleCase{"SCR", {3, 0, "1500", "1k", {}, {}, Restricted + "1k"}},
        RangeRuleCase{"Transformers", {3, 1, "300", "250V", {}, {}, Restricted + "250V"}},
        RangeRuleCase{"TransistorConfigurations", {0, 0, "20", "12V", {}, {}, Restricted + "12V"}},
        RangeRuleCase{"TransistorConfigurations", {5, 0, "2", "3V", {}, {}, AtLeastOrEqual + "3V"}},
        RangeRuleCase{"TransistorTheory", {6, 1, "0.05", "20mA", {}, {}, Restricted + "20mA"}},
        RangeRuleCase{"VariableVoltages", {0, 0, "20", "9V", {}, {}, Restricted + "9V"}},
        RangeRuleCase{"VoltageRegulation", {1, 0, "9000", "6.50k", {}, {}, Restricted + "6.50k"}}));

} // namespace
