/*
 * Tests the window that converts between RMS and peak values, by driving its buttons and reading
 * back captions, labels and results. The first test opens the window from the main menu, and the
 * later ones use the fixture's open(). A table of worked examples then runs through the four
 * options, each of which takes one value in row 0. The remaining tests cover the colour of a note,
 * a zero entry and awkward input.
 */
#include "DcCalculatorFixture.h"

#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "shell/WindowServices.h"
#include "toolbox/TB_Peak_RMS.h"

namespace {

class TB_Peak_RMSTest : public DcCalculatorFixture<TB_Peak_RMS> {
protected:
    // The string is the same name under which the registry is asked for the loaded form below.
    TB_Peak_RMSTest() : DcCalculatorFixture("TB_Peak_RMS") {}
};

TEST_F(TB_Peak_RMSTest, OpensOnRmsToPeakVoltage)
{
    mainWindow().toolsubmenu2_Click(1);
    // The result goes into the fixture's window member, which the helpers called afterwards work
    // on. The assertion has to follow at once, because the next lines dereference the pointer.
    window = dynamic_cast<TB_Peak_RMS*>(registry().loadedForm(QStringLiteral("TB_Peak_RMS")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Peak, Peak-Peak and RMS Voltage and Current."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Select."));
    QStringList options;
    for (int index = 0; index < 4; ++index)
        options << window->SelectOption(index)->caption();
    EXPECT_EQ(options, (QStringList{"RMS to Peak Voltage", "RMS to Peak Current", "Peak to RMS Voltage",
                                    "Peak to RMS Current"}));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Peak Value of RMS Voltage."));
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
}

// Both texts stand above the table because globals of one file are built from top to bottom, and
// the table copies them.
const QString peakToPeakVoltage = QStringLiteral("Peak-to-Peak voltage = Peak \u00D7 2");
const QString peakToPeakCurrent = QStringLiteral("Peak-to-Peak current = Peak \u00D7 2");

// No blank rule: one value gives the result.
const CalculatorOptionCase peakRmsCases[] = {
    {0, "Peak Value of RMS Voltage.", {"RMS Voltage"}, {"Positive Voltage."},
     {"Peak voltage =", "Vrms", "0.707", peakToPeakVoltage}, "RMS voltage = 240V.", {"240"}, {"240V"},
     "Peak voltage", "339.46V", "339.4625V"},
    {1, "Peak Value of RMS Current.", {"RMS Current"}, {"Current."},
     {"Peak current =", "Irms", "0.707", peakToPeakCurrent}, "RMS current = 125mA.", {"0.125"}, {"125mA"},
     "Peak current ", "176.80mA", "0.1768034A"},
    {2, "RMS Value of Peak Voltage.", {"Peak Voltage"}, {"Positive Voltage."}, {"RMS = Vpeak \u00D7 0.707"},
     "Peak voltage = 350V.", {"350"}, {"350V"}, "RMS voltage", "247.45V", "247.45V"},
    {3, "RMS Value of Peak Current.", {"Peak Current"}, {"Current."}, {"RMS = Ipeak \u00D7 0.707"},
     "Peak current = 86mA.", {"0.086"}, {"86mA"}, "RMS current ", "60.80mA", "0.060802A"},
};

// The examples divide or multiply by 0.707: 240 / 0.707 = 339.4625V and 350 × 0.707 = 247.45V. The
// last two strings of a case are the rounded and the full form of the same result.
TEST_F(TB_Peak_RMSTest, EachQuantityWorksItsExample)
{
    open();
    for (const CalculatorOptionCase& c : peakRmsCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // The whole result row is empty until the value is in.
        EXPECT_TRUE(resultName(0).isEmpty());
        EXPECT_TRUE(result(0).isEmpty());
        enterOptionValues(c);
    }
}

TEST_F(TB_Peak_RMSTest, PeakToPeakLinesAreDarkGrey)
{
    open();
    const PictureBox* picture = window->Picture1;
    // Calling last() on an empty list is not allowed, so an empty log must end the test here.
    ASSERT_FALSE(picture->textLog().isEmpty());
    EXPECT_EQ(picture->textLog().last().text, peakToPeakVoltage);
    EXPECT_EQ(picture->textLog().last().colour, colourFromCode(8));
}

TEST_F(TB_Peak_RMSTest, ZeroCurrentShowsZero)
{
    open();
    window->SelectOption(1)->click();
    enter(0, QStringLiteral("0"));
    // The trailing space belongs to the caption. The example table expects it for the two current
    // options and not for the voltage ones.
    EXPECT_EQ(resultName(0), QStringLiteral("Peak current "));
    EXPECT_EQ(result(0), QStringLiteral("0A"));
    window->SelectOption(3)->click();
    enter(0, QStringLiteral("0"));
    EXPECT_EQ(result(0), QStringLiteral("0A"));
}

TEST_F(TB_Peak_RMSTest, AwkwardEntriesShowNoBrokenNumber)
{
    open();
    for (int quantity = 0; quantity < 4; ++quantity) {
        window->SelectOption(quantity)->click();
        enterAwkwardValues({0});
    }
}

} // namespace
