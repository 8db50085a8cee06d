/*
 * Tests the half and full wave rectifier calculator, which gives the peak load voltage and the
 * ripple. Most cases go through the shared checkCases, each with an option, typed values, expected
 * labels, result names and results. The four inputs are the input voltage, limiting resistor, load
 * and capacitor in microfarads, and no result appears until all are entered.
 */
#include "OptionCalculatorFixture.h"

#include "platform/Frame.h"
#include "toolbox/TB_Rectif.h"

namespace {

class TB_RectifTest : public OptionCalculatorFixture<TB_Rectif> {
protected:
    TB_RectifTest() : OptionCalculatorFixture("TB_Rectif") {}
};

const QStringList resultNames = {"Peak load voltage ", "Voltage ripple p-p"};

TEST_F(TB_RectifTest, BothRectifiersWorkTheirExamples)
{
    // Half wave: (100 - 0.6) × 100 / 105 = 94.67V. Full wave has two diode drops and counts the
    // limiting resistor twice: (25 - 1.2) × 1000 / 1010 = 23.56V.
    checkCases({
        {0, {"100", "5", "100", "1000"}, {"100V", "5R", "100R", "1000\u00B5F"}, resultNames, {"94.67V", "18.93V"}},
        {1, {"25", "5", "1000", "50"}, {"25V", "5R", "1k", "50\u00B5F"}, resultNames, {"23.56V", "4.71V"}},
    });
    EXPECT_EQ(window->SelectButton(1)->caption(), QStringLiteral("Current limit resistor Rs"));
    window->formatting->click();
    // The full wave case, last in the list above, is still entered. The toggle changes the
    // result's format but not the entry label.
    EXPECT_EQ(result(0), QStringLiteral("23.56436V"));
    EXPECT_EQ(inputLabel(2), QStringLiteral("1k"));
}

// The ripple cannot swing beyond the peak; below the diode drops no diode
// conducts, so the load sees nothing rather than a negative peak.
TEST_F(TB_RectifTest, SmallCapacitorsAndSmallInputs)
{
    // First case: the peak is 9.4 × 10 / 11 = 8.55V, and the ripple is held to that. The inputs
    // 0.5V and 1.2V do not exceed one drop of 0.6V and two drops of 1.2V.
    checkCases({
        {0, {"10", "1", "10", "100"}, {}, resultNames, {"8.55V", "8.55V"}},
        {0, {"0.5", "5", "100", "1000"}, {}, resultNames, {"0V", "0V"}},
        {1, {"1.2", "5", "100", "1000"}, {}, resultNames, {"0V", "0V"}},
    });
}

TEST_F(TB_RectifTest, ResultsWaitForAllFourValues)
{
    open();
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    for (int button = 0; button < 3; ++button) {
        // The loop stops one short of the four inputs, so both results must stay blank throughout.
        enter(button, QStringLiteral("10"));
        EXPECT_TRUE(result(0).isEmpty());
        EXPECT_TRUE(result(1).isEmpty());
    }
    EXPECT_EQ(resultName(1), QStringLiteral("Voltage ripple p-p"));
    window->SelectOption(1)->click();
    EXPECT_EQ(resultName(0), QStringLiteral("Peak load voltage ")) << "the headings stay";
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_EQ(window->InputVoltageVin, 0.0);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Full Wave Rectifier."));
}

} // namespace
