/*
 * Checks the calculator that derives a resistor's greatest working voltage, current or resistance
 * from its power rating. Its three options share two value buttons and one result, and what each
 * button means changes with the option, so a test must choose the option before it enters values.
 * A table holds one worked example per option and a single loop runs them all in the same window.
 * The remaining tests cover legend sizes, signs, zero power and awkward input.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_WorkingVIR.h"

namespace {

class TB_WorkingVIRTest : public DcCalculatorFixture<TB_WorkingVIR> {
protected:
    TB_WorkingVIRTest() : DcCalculatorFixture("TB_WorkingVIR") {}
};

// Closes the drawing of each option. It must stay defined above workingCases, which copies it
// while both are being initialised in order of definition.
const QString note = QStringLiteral("Note. There are also additional physical constraints.");

TEST_F(TB_WorkingVIRTest, OpensOnTheWorkingVoltage)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Working Voltage, Current and Resistance. "));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Working."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Maximum Resistor Working Voltage."));
    // The drawing area is exactly the area the set-up clears.
    EXPECT_EQ(window->Picture1->width(), 337);
    EXPECT_EQ(window->Picture1->height(), 113);
    EXPECT_EQ(window->TestInputBox->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"DC voltage Max. =", "R \u00D7 P", "R = Resistance value.", "P = Power rating.", note}));
}

// The expected results are √(750 × 0.5) = 19.36V, √(2.5 / 50) = 223.61mA and 400² / 0.5 = 320k.
// Power is the second value in the first and last rows but the first value in the middle one. The
// final two texts of a row are the same result in prefixed and in plain units.
const CalculatorOptionCase workingCases[] = {
    {0, "Maximum Resistor Working Voltage.", {"Resistance", "Power Rating"}, {"Resistance.", "Power."},
     {"DC voltage Max. =", "R \u00D7 P", "R = Resistance value.", "P = Power rating.", note},
     "R = 750ohms : P = 0.5Watt.", {"750", "0.5"}, {"750R", "500mW"}, "Voltage", "19.36V", "19.36492V"},
    {1, "Maximum Resistor Working Current.", {"Power Rating", "Resistance"}, {"Power.", "Resistance."},
     {"DC current Max. =", "P", "R", "P = Power rating.", "R = Resistance value.", note},
     "P = 2.5W  : R = 50ohms.", {"2.5", "50"}, {"2.50W", "50R"}, "Current", "223.61mA", "0.2236068A"},
    {2, "Maximum Working DC Resistance.", {"Applied Voltage", "Power Rating"}, {"Positive Voltage.", "Power."},
     {"Resistance =", "V\u00B2", "P", "V = Applied voltage.", "P = Power rating.", note}, "V = 400  : P = 0.5W",
     {"400", "0.5"}, {"400V", "500mW"}, "Resistance", "320k", "320000ohms"},
};

TEST_F(TB_WorkingVIRTest, EachOptionWorksItsExample)
{
    open();
    // The window stays open between rows, so the empty-result checks also show that choosing an
    // option clears the previous one's result.
    for (const CalculatorOptionCase& c : workingCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // The whole result area is empty until both values are in.
        EXPECT_TRUE(resultName(0).isEmpty());
        EXPECT_TRUE(result(0).isEmpty());
        enterOptionValues(c);
    }
}

TEST_F(TB_WorkingVIRTest, LegendSizesFollowTheOption)
{
    open();
    // The voltage option prints its note at size code 8, the others at 7.
    auto noteSize = [&] {
        // The note is the last text drawn, hence last(). An empty log reads as 0 instead of being
        // indexed.
        const auto& log = window->Picture1->textLog();
        return log.isEmpty() ? 0.0 : log.last().pointSize;
    };
    const double voltageNote = noteSize();
    window->SelectOption(1)->click();
    EXPECT_EQ(noteSize(), voltageNote - 1);
    EXPECT_FALSE(window->Picture1->textLog().last().bold);
}

TEST_F(TB_WorkingVIRTest, MagnitudesAndZeroPower)
{
    open();
    // Both signs are dropped before the values are used: √(200 × 2) = 20V.
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-200")));
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-2")));
    EXPECT_EQ(window->Resistance, 200.0);
    EXPECT_EQ(window->Power, 2.0);
    EXPECT_EQ(inputLabel(1), QStringLiteral("2W"));
    EXPECT_EQ(result(0), QStringLiteral("20V"));
    // A zero power passes through without a message and empties the result.
    enter(1, QStringLiteral("0"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Voltage"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    // The applied voltage keeps its sign; the result squares it.
    window->SelectOption(2)->click();
    // -10V is stored and shown as typed, and (-10)² / 1 still gives 100 ohms.
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-10")));
    EXPECT_EQ(window->Voltage, -10.0);
    EXPECT_EQ(inputLabel(0), QStringLiteral("-10V"));
    enter(1, QStringLiteral("1"));
    EXPECT_EQ(result(0), QStringLiteral("100R"));
}

TEST_F(TB_WorkingVIRTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    // Each option is checked in both number formats. The second click puts the format back, so the
    // next option starts from the same state.
    for (int option = 0; option < 3; ++option) {
        window->SelectOption(option)->click();
        enterAwkwardValues({0, 1});
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

} // namespace
