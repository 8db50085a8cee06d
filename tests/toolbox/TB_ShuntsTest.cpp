/*
 * Drives the TB_Shunts window through its three calculations: the effect of a source's internal
 * resistance, a meter shunt, and a series multiplier. Each test opens the window, picks an option
 * where needed, feeds the three value buttons and reads the result rows back as text. The same
 * three buttons serve every option, so a value's meaning depends on the option chosen beforehand,
 * and choosing one discards earlier entries. A few tests set the window's fields directly and call
 * Proc_1 to reach values or timings that typed entry does not suit.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "platform/TextFit.h"
#include "toolbox/TB_Shunts.h"

namespace {

class TB_ShuntsTest : public DcCalculatorFixture<TB_Shunts> {
protected:
    TB_ShuntsTest() : DcCalculatorFixture("TB_Shunts") {}

    // The order follows the buttons, so the meaning follows the option: EMF, load and internal
    // resistance for option 0, measured current, meter resistance and full-scale current for
    // option 1, and voltage range, meter resistance and full-scale current for option 2.
    void enterThree(const QString& a, const QString& b, const QString& c)
    {
        enter(0, a);
        enter(1, b);
        enter(2, c);
    }
    // Names and values alternate, row by row, so one comparison catches a value shown against the
    // wrong name.
    QStringList rows() const
    {
        return {resultName(0), result(0), resultName(1), result(1), resultName(2), result(2)};
    }
    // One widget is sampled from each of the two lower rows. isVisibleTo asks whether the widget
    // would show if the window did, so the answer does not depend on the window being on screen.
    bool lowerRowsVisible() const
    {
        return window->Resultsbox(1)->isVisibleTo(window) && window->Resultvalue(2)->isVisibleTo(window);
    }
};

TEST_F(TB_ShuntsTest, OpensOnTheInternalResistance)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Internal Resistance, Parallel Shunt and Series Multiplier."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Effect of Internal Source Resistance."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Select."));
    EXPECT_EQ(window->SelectOption(0)->caption(), QStringLiteral("   Internal Resistance"));
    // The other two options are named by the labels beside them.
    EXPECT_TRUE(window->SelectOption(1)->caption().isEmpty());
    EXPECT_TRUE(window->SelectOption(2)->caption().isEmpty());
    EXPECT_EQ(window->Label1->caption(), QStringLiteral("Meter Current Shunt Multiplier"));
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("Meter Voltage Multiplier, Series R"));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Source EMF"));
    EXPECT_EQ(window->SelectButton(2)->caption(), QStringLiteral("Internal Resistance"));
    EXPECT_EQ(rows(), (QStringList{"Result", "", "Result", "", "Result", ""}));
    EXPECT_TRUE(lowerRowsVisible());
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Current  I =", "E", "RL + r", "E = I(RL + r)", "PD across the load  V = E - Ir",
                           "Power in load PL =", "E² × RL", "(RL + r)²", "E = Source EMF", "RL = Source load",
                           "r = Internal resistance"}));
}

TEST_F(TB_ShuntsTest, InternalResistanceGivesCurrentLoadVoltageAndPower)
{
    open();
    enterThree(QStringLiteral("20"), QStringLiteral("1000"), QStringLiteral("50"));
    EXPECT_EQ(InputValueType, QStringLiteral("Resistance."));
    EXPECT_EQ((QStringList{inputLabel(0), inputLabel(1), inputLabel(2)}), (QStringList{"20V", "1k", "50R"}));
    // The current is 20 / (1000 + 50) = 19.05mA, the load voltage 20 - 0.0190476 × 50 = 19.05V,
    // and the power 20² × 1000 / 1050² = 362.81mW.
    EXPECT_EQ(rows(), (QStringList{"Current", "19.05mA", "PD across the load", "19.05V", "Power in load PL",
                                   "362.81mW"}));
    window->formatting->click();
    EXPECT_EQ((QStringList{result(0), result(1), result(2)}),
              (QStringList{"0.01904762A", "19.04762V", "0.3628118W"}));
}

TEST_F(TB_ShuntsTest, LoadVoltageShowsBeforeTheLoadIsEntered)
{
    open();
    enter(0, QStringLiteral("20"));
    enter(2, QStringLiteral("50"));
    // With the load still zero the current is 20 / (0 + 50) = 0.4A. It is held in the field while
    // its row stays empty.
    EXPECT_EQ(window->LoadCurrent, 0.4);
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_TRUE(result(2).isEmpty());
    // Only the unit is checked: 20 - 0.4 × 50 is zero on paper, and rounding may leave a tiny
    // remainder in the figure.
    EXPECT_TRUE(result(1).endsWith(QStringLiteral("V"))) << result(1).toStdString();
}

TEST_F(TB_ShuntsTest, MeterShuntAndMultiplier)
{
    struct Case {
        int option;
        const char* values[3];
        const char* name;
        const char* result;
    };
    // The shunt is If × RA / (I - If): 0.1 × 50 / (0.25 - 0.1) = 33.33 ohms, while 0.05A measured
    // gives 5 / -0.05 = -100. The multiplier is V / If - RA: 1000 / 0.005 - 20 = 199.98k. A range
    // of 0.1V gives 20 - 20 = 0, which is a valid answer and must not be refused like the negative
    // ones.
    const Case cases[] = {
        {1, {"0.25", "50", "0.1"}, "Resistor shunt", "33.33R"},
        // Below full scale the formula gives a resistance below nothing,
        // which no shunt has.
        {1, {"0.05", "50", "0.1"}, "Resistor shunt", "No shunt meets these values."},
        {1, {"0.25", "50", "0.3"}, "Resistor shunt", "No shunt meets these values."},
        {2, {"1000", "20", "0.005"}, "Resistance multiplier", "199.98k"},
        // A range below If × RA: the meter alone drops more than the range.
        {2, {"0.05", "20", "0.005"}, "Resistance multiplier", "No multiplier meets these values."},
        {2, {"0.1", "20", "0.005"}, "Resistance multiplier", "0R"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        window->SelectOption(c.option)->click();
        enterThree(QString::fromLatin1(c.values[0]), QString::fromLatin1(c.values[1]), QString::fromLatin1(c.values[2]));
        EXPECT_EQ(resultName(0), QString::fromLatin1(c.name));
        EXPECT_EQ(result(0), QString::fromLatin1(c.result));
        // The refusal sentences are much longer than a resistance, so the caption must be checked
        // against the label's size too.
        EXPECT_TRUE(captionFits(*window->Resultvalue(0)));
        EXPECT_FALSE(lowerRowsVisible());
    }
}

TEST_F(TB_ShuntsTest, MeasuredCurrentAtFullScaleGivesNoShunt)
{
    open();
    window->SelectOption(1)->click();
    // Equal currents make the divisor I - If zero. The row must stay empty, without a message box
    // and without the refusal text used for negative results.
    enterThree(QStringLiteral("0.1"), QStringLiteral("50"), QStringLiteral("0.1"));
    EXPECT_EQ(resultName(0), QStringLiteral("Resistor shunt"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(TB_ShuntsTest, ChoosingAnOptionEmptiesTheResultAreaUntilAValueButton)
{
    open();
    enterThree(QStringLiteral("20"), QStringLiteral("1000"), QStringLiteral("50"));
    window->SelectOption(1)->click();
    EXPECT_EQ(rows(), (QStringList{"", "", "", "", "", ""}));
    EXPECT_TRUE(lowerRowsVisible()); // as the last result left them
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(inputLabel(index).isEmpty()) << index;
    // The values entered were all positive, so they could not cancel out: a zero sum means each
    // field was cleared.
    EXPECT_EQ(window->SourceEmf + window->LoadResistance + window->InternalResistance + window->LoadCurrent, 0.0);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Meter Current Shunt Multiplier."));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Measured current."));
    EXPECT_EQ(pictureTexts(window).first(), QStringLiteral("Shunt Resistor RS ="));

    // Pressing a value button is enough to bring back the result name and the row layout of the
    // chosen option, before a value is accepted.
    ASSERT_TRUE(pressValueButton(window, 1));
    EXPECT_EQ(resultName(0), QStringLiteral("Resistor shunt"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_FALSE(lowerRowsVisible());
    EXPECT_EQ(InputValueType, QStringLiteral("Resistance."));
    // The entry is cancelled so that it is closed before the option changes and the next value
    // button is pressed.
    valueEntry().pressCancel();

    window->SelectOption(0)->click();
    ASSERT_TRUE(pressValueButton(window, 0));
    EXPECT_EQ(InputValueType, QStringLiteral("Positive Voltage."));
    // Option 0 has three results, so the rows hidden for the shunt must return.
    EXPECT_TRUE(lowerRowsVisible());
    EXPECT_EQ(resultName(2), QStringLiteral("Power in load PL"));
}

TEST_F(TB_ShuntsTest, MeasuredCurrentKeepsItsSignFullScaleDoesNot)
{
    open();
    window->SelectOption(1)->click();
    enterNegative(0, QStringLiteral("0.25"));
    enter(1, QStringLiteral("50"));
    enterNegative(2, QStringLiteral("0.1"));
    // The sign of the measured current reaches the formula: 0.1 × 50 / (-0.25 - 0.1) is about
    // -14.3 ohms, hence the refusal below. The full-scale current is stored as a magnitude.
    EXPECT_EQ(window->MeasuredCurrent, -0.25);
    EXPECT_EQ(window->MeterResistance, 50.0);
    EXPECT_EQ(window->FullScaleCurrent, 0.1);
    EXPECT_EQ(inputLabel(0), QStringLiteral("-250mA"));
    EXPECT_EQ(result(0), QStringLiteral("No shunt meets these values."));
}

TEST_F(TB_ShuntsTest, MultiplierFigureContinuesAfterTheFraction)
{
    open();
    window->SelectOption(2)->click();
    // The pointers taken below refer to entries inside this log, so they are used before anything
    // else is clicked that might redraw the figure.
    const auto& log = window->Picture1->textLog();
    const TextLogEntry* fractionBar = nullptr;
    const TextLogEntry* minusRa = nullptr;
    for (const TextLogEntry& entry : log) {
        if (entry.text == QLatin1String("If"))
            fractionBar = &entry;
        if (entry.text == QLatin1String("- RA"))
            minusRa = &entry;
    }
    ASSERT_NE(fractionBar, nullptr);
    ASSERT_NE(minusRa, nullptr);
    // "- RA" must start to the right of the "If" under the fraction, yet close enough to read as
    // the same formula.
    EXPECT_GT(minusRa->x, fractionBar->x);
    EXPECT_LT(minusRa->x, fractionBar->x + 40);
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral(" V = 1000 : RA = 20ohms : If = 5mA."));
}

TEST_F(TB_ShuntsTest, AwkwardEntriesNeverBreakTheResults)
{
    open();
    for (int option = 0; option < 3; ++option) {
        window->SelectOption(option)->click();
        enterAwkwardValues({0, 1, 2});
    }
    // Results beyond the single range stay empty.
    window->SelectOption(0)->click();
    // The current would be 1e30 / 2e-20 = 5e49 and the power about 2.5e79, both above the single
    // limit of roughly 3.4e38. The load voltage, 5e29, does fit, so its row is left out of the
    // comparison.
    window->SourceEmf = 1e30;
    window->LoadResistance = 1e-20;
    window->InternalResistance = 1e-20;
    window->Proc_1();
    EXPECT_EQ((QStringList{result(0), result(2)}), (QStringList{"", ""}));
    expectNoBrokenNumbers();
}

TEST_F(TB_ShuntsTest, RecalculatesQuickly)
{
    open();
    enterThree(QStringLiteral("20"), QStringLiteral("1000"), QStringLiteral("50"));
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
    // This is timed after Proc_1 because choosing an option clears the three values which that
    // measurement relies on.
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(2); }), timeLimit(5.0));
}

} // namespace
