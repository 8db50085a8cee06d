#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "shell/WindowServices.h"
#include "toolbox/TB_AveACVI.h"

namespace {

class TB_AveACVITest : public DcCalculatorFixture<TB_AveACVI> {
protected:
    TB_AveACVITest() : DcCalculatorFixture("TB_AveACVI") {}
};

TEST_F(TB_AveACVITest, OpensFromTheMenuOnTheVoltage)
{
    NumberFormatMode = -1;
    mainWindow().toolsubmenu2_Click(0);
    window = dynamic_cast<TB_AveACVI*>(registry().loadedForm(QStringLiteral("TB_AveACVI")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(NumberFormatMode, 0);
    EXPECT_EQ(window->caption(), QStringLiteral("Average Values of AC Sinewave Voltage & Current."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Average."));
    EXPECT_EQ(window->SelectOption(0)->caption(), QStringLiteral("Voltage"));
    EXPECT_EQ(window->SelectOption(1)->caption(), QStringLiteral("Current"));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Average Peak Voltage of AC Sinewave."));
    EXPECT_EQ(pictureTexts(window), QStringList{QStringLiteral("Vave = Vpeak \u00D7 0.637")});
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Voltage"));
    EXPECT_FALSE(window->SelectButton(1)->isVisibleTo(window)) << "one value row";
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark());
    EXPECT_EQ(window->widthTwips(), 8070);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());

    // Chosen again from the menu, the open window keeps what it shows.
    enter(0, QStringLiteral("250"));
    mainWindow().toolsubmenu2_Click(0);
    EXPECT_EQ(inputLabel(0), QStringLiteral("250V"));
    EXPECT_EQ(result(0), QStringLiteral("159.25V"));
}

const CalculatorOptionCase averageCases[] = {
    {0, "Average Peak Voltage of AC Sinewave.", {"Voltage"}, {"Positive Voltage."},
     {"Vave = Vpeak \u00D7 0.637"}, "Peak voltage = 250V.", {"250"}, {"250V"}, "Average Voltage", "159.25V",
     "159.25V"},
    {1, "Average Peak Current of AC Sinewave.", {"Current"}, {"Current."}, {"Iave = Ipeak \u00D7 0.637"},
     "Peak current = 125mA.", {"0.125"}, {"125mA"}, "Average Current", "79.63mA", "0.079625A"},
};

TEST_F(TB_AveACVITest, EachQuantityWorksItsExample)
{
    open();
    for (const CalculatorOptionCase& c : averageCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // The option click computes at once: the result names its quantity.
        EXPECT_EQ(resultName(0), QString::fromUtf8(c.name));
        EXPECT_TRUE(result(0).isEmpty());
        enterOptionValues(c);
    }
}

// The output-format toggle switches what the results show on every press,
// also after the calculator was left for another window and chosen again
// from the menu; the shown results keep their format meanwhile.
TEST_F(TB_AveACVITest, EveryPressOfTheFormatToggleSwitchesTheResults)
{
    open();
    EXPECT_FALSE(window->formatting->toolTip().isEmpty());
    window->SelectOption(1)->click();
    enter(0, QStringLiteral("0.125"));
    EXPECT_EQ(result(0), QStringLiteral("79.63mA"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("0.079625A"));

    registry().activate(window);
    registry().activate(nullptr);
    EXPECT_EQ(NumberFormatMode, 0);
    mainWindow().toolsubmenu2_Click(0);
    EXPECT_EQ(result(0), QStringLiteral("0.079625A"));
    EXPECT_EQ(NumberFormatMode, -1) << "the mode the results show";
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("79.63mA"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("0.079625A"));

    // A value entered after the window was left keeps the format shown.
    registry().activate(nullptr);
    registry().activate(window);
    enter(0, QStringLiteral("0.25"));
    EXPECT_EQ(result(0), QStringLiteral("0.15925A"));
    // Another option sets the calculator up afresh: rounded again.
    window->SelectOption(0)->click();
    enter(0, QStringLiteral("250"));
    EXPECT_EQ(result(0), QStringLiteral("159.25V"));
    EXPECT_EQ(NumberFormatMode, 0);
}

TEST_F(TB_AveACVITest, ZeroAndNegativePeaks)
{
    open();
    // A zero voltage arrives as 1 V after the value-entry window's note.
    enter(0, QStringLiteral("0"));
    EXPECT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(result(0), QStringLiteral("637mV"));

    window->SelectOption(1)->click();
    EXPECT_EQ(window->PeakVoltage, 0.0);
    EXPECT_TRUE(inputLabel(0).isEmpty());
    enter(0, QStringLiteral("0"));
    EXPECT_EQ(resultName(0), QStringLiteral("Average Current"));
    EXPECT_TRUE(result(0).isEmpty());

    enterNegative(0, QStringLiteral("0.125"));
    EXPECT_EQ(window->PeakCurrent, -0.125);
    EXPECT_EQ(result(0), QStringLiteral("-79.63mA"));
    expectNoBrokenNumbers();
}

// The example line alternates between the example and the ownership mark,
// and starts with the example after every option click.
TEST_F(TB_AveACVITest, TestButtonAlternates)
{
    open();
    const QStringList expected = {"Peak voltage = 250V.", ToolboxMark(), "Peak voltage = 250V."};
    QStringList shown;
    for (int press = 0; press < 3; ++press) {
        window->TestInput->click();
        shown << window->TestInputBox->caption();
    }
    EXPECT_EQ(shown, expected);
    window->SelectOption(1)->click();
    EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark());
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("Peak current = 125mA."));
}

// The formula is drawn at its normal size whatever the zoom step of the
// topic windows, and the zoom step is left as it was.
TEST_F(TB_AveACVITest, ZoomStepLeavesTheFormulaAlone)
{
    TextSizeIncrease = 3;
    open();
    window->SelectOption(1)->click();
    ASSERT_FALSE(window->Picture1->textLog().isEmpty());
    EXPECT_EQ(window->Picture1->textLog().last().pointSize, 9.0);
    EXPECT_EQ(TextSizeIncrease, 3);
}

TEST_F(TB_AveACVITest, AwkwardEntriesShowNoBrokenNumber)
{
    open();
    enterAwkwardValues({0});
    window->SelectOption(1)->click();
    enterAwkwardValues({0});
}

} // namespace
