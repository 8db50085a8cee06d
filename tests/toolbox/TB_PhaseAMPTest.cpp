/*
 * Tests the window that gives the instantaneous value of a sine wave, peak × sin(angle), for
 * current or voltage. Row 0 takes the peak and row 1 the angle in degrees, and the result is
 * recomputed after each entry. The tests cover the worked examples, the clearing done by a change
 * of option, the sign of the angle, exact values at quarter turns, and awkward input.
 */
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_PhaseAMP.h"

namespace {

class TB_PhaseAMPTest : public DcCalculatorFixture<TB_PhaseAMP> {
protected:
    TB_PhaseAMPTest() : DcCalculatorFixture("TB_PhaseAMP") {}
};

// Shared by both cases and by the button check, and defined before the table, which copies it
// while globals are being built.
const QString phaseAngle = QStringLiteral("Phase angle \u00D8");

// No blank rule: the peak alone gives a result of 0.
const CalculatorOptionCase instantaneousCases[] = {
    {0, "Instantaneous Current Amplitude.", {"Peak current", phaseAngle}, {"Current.", "Angle."},
     {"I @ phase\u00D8 = Ipeak \u00D7 SIN (\u00D8)"}, "Peak current = 12.6mA : Phase angle \u00D8 26\u00B0",
     {"0.0126", "26"}, {"12.60mA", " 26\u00B0"}, "Instantaneous Amplitude.", "5.52mA", "0.005523476A", false},
    {1, "Instantaneous Voltage Amplitude.", {"Peak voltage", phaseAngle}, {"Positive Voltage.", "Angle."},
     {"V @ phase \u00D8 = Vpeak \u00D7 SIN (\u00D8)"}, "Peak voltage = 250V : Phase angle \u00D8 137\u00B0",
     {"250", "137"}, {"250V", " 137\u00B0"}, "Instantaneous Amplitude.", "170.50V", "170.4996V", false},
};

// For the first case 12.6mA × sin 26° = 0.0126 × 0.43837 = 5.52mA. For the second, 250V × sin 137°
// = 170.50V.
TEST_F(TB_PhaseAMPTest, EachQuantityWorksItsExample)
{
    mainWindow().toolsubmenu2_Click(2);
    window = dynamic_cast<TB_PhaseAMP*>(registry().loadedForm(QStringLiteral("TB_PhaseAMP")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Instantaneous Values Throughout Sine Waveform."));
    EXPECT_EQ(window->SelectButton(1)->caption(), phaseAngle);
    for (const CalculatorOptionCase& c : instantaneousCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        enterOptionValues(c);
        // Another quantity keeps the result's name and empties everything else.
        const int other = 1 - c.option;
        window->SelectOption(other)->click();
        EXPECT_EQ(resultName(0), QStringLiteral("Instantaneous Amplitude."));
        EXPECT_TRUE(result(0).isEmpty());
        EXPECT_TRUE(inputLabel(0).isEmpty());
        EXPECT_TRUE(inputLabel(1).isEmpty());
        // The entries of both cases are positive, so no two fields could cancel out, and a sum of
        // 0 means that the three are cleared.
        EXPECT_EQ(window->PeakCurrent + window->PeakVoltage + window->PhaseAngle, 0.0);
    }
}

// The angle keeps its sign: the sine below the axis is negative whether
// the angle is given as 330 or as -30 degrees.
TEST_F(TB_PhaseAMPTest, TheSignOfTheAngleCounts)
{
    open();
    enter(0, QStringLiteral("0.01"));
    // With the angle at its starting 0 the sine is 0, so a peak alone already shows a value
    // instead of an empty result.
    EXPECT_EQ(result(0), QStringLiteral("0A")) << "angle still 0";
    struct Case {
        bool negative;
        const char* angle;
        const char* label;
        const char* result;
    };
    // With a peak of 10mA, 270° gives 10 × -1 = -10mA, and 330° and -30° both give 10 × -0.5 =
    // -5mA. In the label a positive angle has a leading space where a negative one has its minus
    // sign.
    const Case cases[] = {{false, "270", " 270\u00B0", "-10mA"},
                          {false, "30", " 30\u00B0", "5mA"},
                          {true, "30", "-30\u00B0", "-5mA"},
                          {false, "330", " 330\u00B0", "-5mA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.negative)
            enterNegative(1, QString::fromLatin1(c.angle));
        else
            enter(1, QString::fromLatin1(c.angle));
        EXPECT_EQ(inputLabel(1), QString::fromUtf8(c.label));
        EXPECT_EQ(result(0), QString::fromUtf8(c.result));
    }
    // The last angle is held in degrees as typed. It is not folded to -30 or turned into radians.
    EXPECT_EQ(window->PhaseAngle, 330.0);
}

// At whole quarter turns the sine is exactly 1, 0 or -1, in both formats:
// no leftover of the degree conversion shows where the value is 0.
TEST_F(TB_PhaseAMPTest, WholeQuarterTurnsAreExact)
{
    open();
    enter(0, QStringLiteral("0.01"));
    const struct {
        const char* angle;
        const char* rounded;
        const char* full;
    } cases[] = {{"90", "10mA", "0.01A"}, {"180", "0A", "0A"}, {"270", "-10mA", "-0.01A"},
                 {"360", "0A", "0A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        enter(1, QString::fromLatin1(c.angle));
        EXPECT_EQ(result(0), QString::fromUtf8(c.rounded));
        window->formatting->click();
        EXPECT_EQ(result(0), QString::fromUtf8(c.full));
        // The second click restores the rounded format, which the next angle expects first.
        window->formatting->click();
    }
}

TEST_F(TB_PhaseAMPTest, AwkwardEntriesShowNoBrokenNumber)
{
    open();
    for (int quantity = 0; quantity < 2; ++quantity) {
        window->SelectOption(quantity)->click();
        enterAwkwardValues({0, 1});
    }
}

} // namespace
