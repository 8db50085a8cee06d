/*
 * Drives a calculator window through its life: loading, choosing an option, entering values,
 * toggling the number format and losing activation. Values go in through the value entry window,
 * land in the calculator's volts, amps and ohms, and come out as label captions, which the tests
 * read. Much of the checked state is global, such as NumberFormatMode, InputSuppressed and
 * TextSizeIncrease, so a test sets what it depends on before the window opens or draws. In the
 * flags -1 stands for set and 0 for clear.
 */
#include "ShellAppFixture.h"

#include "library/DrawingState.h"
#include "shell/MDIForm1.h"
#include "shell/WindowServices.h"

namespace {

class ToolboxFrameTest : public DefaultZoomFixture {
protected:
    // NumberFormatMode is global and changes how a result is written, so it is cleared before the
    // window opens. The cast gives nullptr if the registry hands back a form of another class.
    TestCalculator* openCalculator()
    {
        NumberFormatMode = 0;
        return dynamic_cast<TestCalculator*>(openForm(QStringLiteral("TB_TestCalc")));
    }
    static QString result(const TestCalculator& calculator) { return calculator.Resultvalue(0)->caption(); }
};

TEST_F(ToolboxFrameTest, LoadSetsUpTheFirstOption)
{
    openTopic(); // a topic window showing its toolbar buttons
    ASSERT_FALSE(visibleToolbarButtons().isEmpty());
    // The topic window opened first has put buttons on the toolbar, so finding none further down
    // shows that loading the calculator took them away.
    TestCalculator* calculator = openCalculator();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isShown());
    EXPECT_EQ(ActiveTopicForm, calculator);
    EXPECT_EQ(CurrentPicture, calculator->Picture1);
    EXPECT_EQ(calculator->SelectedOption, 0);
    EXPECT_EQ(calculator->Frame3D1->caption(), QStringLiteral("To find Current."));
    EXPECT_EQ(calculator->SelectButton(0)->caption(), QStringLiteral("Voltage"));
    EXPECT_EQ(calculator->SelectButton(1)->caption(), QStringLiteral("Resistance"));
    EXPECT_EQ(calculator->widthTwips(), 8070);
    EXPECT_EQ(calculator->TestInputBox->caption(), ToolboxMark());
    EXPECT_EQ(ActiveInputLabel, calculator->TestInputBox);
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
    EXPECT_TRUE(result(*calculator).isEmpty());
    EXPECT_TRUE(pictureTexts(calculator).contains(QStringLiteral("formula 0")));
}

TEST_F(ToolboxFrameTest, FormulaIsDrawnAtTheBaseSizeAndTheZoomStepComesBack)
{
    // A step other than 0 is needed here: formulaZoom must record 0 during the drawing while the
    // global still reads 3 afterwards. With a starting step of 0 the two could not be told apart.
    TextSizeIncrease = 3;
    TestCalculator* calculator = openCalculator();
    ASSERT_EQ(calculator->formulaZoom.size(), 1);
    EXPECT_EQ(calculator->formulaZoom[0], 0.0);
    EXPECT_EQ(TextSizeIncrease, 3.0);
    calculator->SelectOption_Click(2);
    EXPECT_EQ(calculator->formulaZoom.last(), 0.0);
    EXPECT_EQ(TextSizeIncrease, 3.0);
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(TextOffsetX, 0);
}

TEST_F(ToolboxFrameTest, ResultShowsOnceBothValuesAreNonZero)
{
    TestCalculator* calculator = openCalculator();
    ASSERT_TRUE(enterValue(calculator, 0, QStringLiteral("10")));
    EXPECT_EQ(calculator->volts, 10.0);
    EXPECT_EQ(calculator->InputLabel(0)->caption(), QStringLiteral("10V"));
    // With 10 volts and no resistance yet there is nothing to divide by, so the result stays
    // empty.
    EXPECT_TRUE(result(*calculator).isEmpty());
    EXPECT_EQ(calculator->Resultsbox(0)->caption(), QStringLiteral("Current"));

    ASSERT_TRUE(enterValue(calculator, 1, QStringLiteral("4")));
    EXPECT_EQ(result(*calculator), QStringLiteral("2.5A"));
    // Only the voltage is entered again. The 4 ohms are kept, so the result goes from 10 / 4 = 2.5
    // to 20 / 4 = 5.
    ASSERT_TRUE(enterValue(calculator, 0, QStringLiteral("20")));
    EXPECT_EQ(result(*calculator), QStringLiteral("5A"));
    EXPECT_EQ(InputSuppressed, -1);
}

TEST_F(ToolboxFrameTest, MagnitudeValuesDropTheSign)
{
    TestCalculator* calculator = openCalculator();
    calculator->magnitudes[0] = true;
    ASSERT_TRUE(enterValue(calculator, 0, QStringLiteral("-12")));
    EXPECT_EQ(calculator->volts, 12.0);
    // The same text is entered with the switch off, so the sign is lost through magnitudes[0] and
    // not through the entry window.
    calculator->magnitudes[0] = false;
    ASSERT_TRUE(enterValue(calculator, 0, QStringLiteral("-12")));
    EXPECT_EQ(calculator->volts, -12.0);
}

TEST_F(ToolboxFrameTest, CancelChangesNothing)
{
    TestCalculator* calculator = openCalculator();
    ASSERT_TRUE(enterValue(calculator, 0, QStringLiteral("10")));
    // The entry is made step by step because it has to end with Cancel; the typed 99 must reach
    // neither the stored value nor the label.
    ASSERT_TRUE(pressValueButton(calculator, 0));
    ASSERT_TRUE(valueEntry().type(QStringLiteral("99")));
    ASSERT_TRUE(valueEntry().pressCancel());
    EXPECT_EQ(calculator->volts, 10.0);
    EXPECT_EQ(calculator->InputLabel(0)->caption(), QStringLiteral("10V"));
}

TEST_F(ToolboxFrameTest, ValueButtonSetsTheKindOfTheOption)
{
    TestCalculator* calculator = openCalculator();
    calculator->SelectOption_Click(2);
    ASSERT_TRUE(pressValueButton(calculator, 0));
    EXPECT_EQ(InputValueType, QStringLiteral("Voltage."));
    EXPECT_EQ(ActiveInputLabel, calculator->InputLabel(0));
    EXPECT_EQ(InputSuppressed, 0);
    // Closing the first entry means the checks after the next press concern the second button
    // alone. ActiveInputLabel must move to label 1 even though the kind does not change.
    valueEntry().pressCancel();
    // Option 2 names no kind for its second button: the kind stays.
    ASSERT_TRUE(pressValueButton(calculator, 1));
    EXPECT_EQ(InputValueType, QStringLiteral("Voltage."));
    EXPECT_EQ(ActiveInputLabel, calculator->InputLabel(1));
}

TEST_F(ToolboxFrameTest, ChoosingAnOptionStartsAgain)
{
    TestCalculator* calculator = openCalculator();
    ASSERT_TRUE(enterValue(calculator, 0, QStringLiteral("10")));
    ASSERT_TRUE(enterValue(calculator, 1, QStringLiteral("5")));
    ASSERT_FALSE(result(*calculator).isEmpty());
    // A width other than 8070 is set on purpose, so the check below shows that choosing an option
    // restores it.
    calculator->setWidthTwips(9000);

    calculator->SelectOption_Click(1);
    EXPECT_EQ(calculator->SelectedOption, 1);
    // One sum covers three fields. The values entered were positive, so leftovers could not cancel
    // each other out to 0.
    EXPECT_EQ(calculator->volts + calculator->amps + calculator->ohms, 0.0);
    EXPECT_TRUE(calculator->InputLabel(0)->caption().isEmpty());
    EXPECT_TRUE(calculator->InputLabel(1)->caption().isEmpty());
    EXPECT_TRUE(result(*calculator).isEmpty());
    EXPECT_EQ(calculator->Resultsbox(0)->caption(), QStringLiteral("Current")); // this calculator keeps the name
    EXPECT_EQ(calculator->Frame3D1->caption(), QStringLiteral("To find Voltage."));
    EXPECT_EQ(calculator->SelectButton(0)->caption(), QStringLiteral("Current"));
    EXPECT_EQ(calculator->widthTwips(), 8070);
    EXPECT_EQ(calculator->TestInputBox->caption(), ToolboxMark());
}

TEST_F(ToolboxFrameTest, TestButtonShowsTheChosenOptionsExample)
{
    TestCalculator* calculator = openCalculator();
    calculator->TestInput->click();
    // The second click must leave the same single example, neither adding another copy nor going
    // back to the mark.
    calculator->TestInput->click();
    EXPECT_EQ(calculator->TestInputBox->caption(), QStringLiteral("I = 10V / 5R = 2A"));
    calculator->SelectOption_Click(1);
    calculator->TestInput->click();
    EXPECT_EQ(calculator->TestInputBox->caption(), QStringLiteral("V = 2A x 5R = 10V"));
}

TEST_F(ToolboxFrameTest, FormatToggleReformatsOnlyTheResult)
{
    TestCalculator* calculator = openCalculator();
    ASSERT_TRUE(enterValue(calculator, 0, QStringLiteral("10")));
    ASSERT_TRUE(enterValue(calculator, 1, QStringLiteral("4")));
    // The toggle rewrites the result from 2.5A to 2.5 A at once, without a new entry, while the
    // input label keeps 10V.
    calculator->formatting->click();
    EXPECT_EQ(NumberFormatMode, -1);
    EXPECT_EQ(result(*calculator), QStringLiteral("2.5 A"));
    EXPECT_EQ(calculator->InputLabel(0)->caption(), QStringLiteral("10V"));
    calculator->formatting->click();
    EXPECT_EQ(NumberFormatMode, 0);
    EXPECT_EQ(result(*calculator), QStringLiteral("2.5A"));
}

TEST_F(ToolboxFrameTest, LosingActivationResetsTheFormatMode)
{
    TestCalculator* calculator = openCalculator();
    calculator->formatting->click();
    ASSERT_EQ(NumberFormatMode, -1);
    registry().show(QStringLiteral("CorvithTreeIndex"));
    EXPECT_EQ(NumberFormatMode, 0);
}

TEST_F(ToolboxFrameTest, MenuOpensALoadedCalculatorWithoutSettingItUpAgain)
{
    TestCalculator* calculator = openCalculator();
    // Option 1 differs from the option that loading selects, so a repeated setup would show as a
    // return to 0.
    calculator->SelectOption_Click(1);
    registry().show(QStringLiteral("CorvithTreeIndex"));
    EXPECT_EQ(openCalculator(), calculator);
    EXPECT_EQ(calculator->SelectedOption, 1);
    // One drawing came from loading and one from choosing option 1; a third would mean that
    // showing the window had set it up again.
    EXPECT_EQ(calculator->formulaZoom.size(), 2);
}

} // namespace
