/*
 * Checks the current divider window, which splits a total current among two to six parallel
 * resistors. Button 0 takes the total current and buttons 1 to 6 take R1 to R6, while the count
 * chosen in Combo1 decides which resistors are shown and take part. Result 0 is the equivalent
 * resistance and result 1 a text with one line per branch, both worked afresh as values or the
 * count change. The tests follow that path from entry to label, stored value and result text.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "toolbox/TB_CurrentDiv.h"

namespace {

class TB_CurrentDivTest : public DcCalculatorFixture<TB_CurrentDiv> {
protected:
    TB_CurrentDivTest() : DcCalculatorFixture("TB_CurrentDiv") {}

    // The list starts at two branches, so a count of 3 is index 1. A failed ASSERT_TRUE leaves
    // this helper but not the test that called it.
    void chooseCount(int count) { ASSERT_TRUE(window->Combo1->setListIndex(count - 2)); }
    bool resistorShown(int k) const
    {
        // A resistor counts as shown when its button and its value label both are. isVisibleTo()
        // asks about the state within the window, so the answer does not depend on the window
        // itself being on screen.
        return window->SelectButton(k)->isVisibleTo(window) && window->InputLabel(k)->isVisibleTo(window);
    }
    // The worked example: 50 mA into 1k, 5k and 10k.
    void enterExample()
    {
        // The count goes first because the window opens with two branches and R3 would still be
        // hidden. The equivalent is 1 / (1/1000 + 1/5000 + 1/10000) = 769.23 ohms, which puts
        // 38.46 V across the branches and gives 38.46, 7.69 and 3.85 mA.
        chooseCount(3);
        enter(0, QStringLiteral("0.05"));
        enter(1, QStringLiteral("1000"));
        enter(2, QStringLiteral("5000"));
        enter(3, QStringLiteral("10000"));
    }
};

TEST_F(TB_CurrentDivTest, OpensWithTwoEmptyBranches)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Current Divider."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Current Divider."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Current branches."));
    EXPECT_EQ(window->InputValues->caption(), QStringLiteral("Input Values"));
    EXPECT_EQ(pictureTexts(window), (QStringList{"Ibranch =", "PD", "Rn", "PD (applied voltage across all values of R)",
                                                 "= Itotal \u00D7 Requiv"}));
    EXPECT_EQ(window->Combo1->text(), QStringLiteral("2"));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Total Current I"));
    EXPECT_TRUE(window->SelectButton(0)->isVisibleTo(window));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(window->SelectButton(k)->caption(), QStringLiteral("R%1").arg(k));
        EXPECT_EQ(resistorShown(k), k <= 2) << "R" << k;
    }
    for (int index = 0; index <= 6; ++index)
        EXPECT_TRUE(inputLabel(index).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Equivalent Resistance"));
    // With no resistor entered the equivalent reads 0R rather than staying empty, while the branch
    // lines keep their names with nothing after the equals sign.
    EXPECT_EQ(result(0), QStringLiteral("0R"));
    EXPECT_EQ(resultName(1), QStringLiteral("Branch Currents"));
    EXPECT_EQ(result(1), QStringLiteral("I1 = \nI2 = \n"));
    // The branch list and the resistor column fit the window.
    const QWidget* list = window->Resultvalue(1);
    // mapTo() turns the lower edge of the list into window coordinates, since its own geometry is
    // relative to its direct parent.
    EXPECT_LE(list->mapTo(window, QPoint(0, list->height())).y(), window->clientHeight());
    const QWidget* column = window->InputValues;
    EXPECT_LE(column->geometry().bottom(), window->clientHeight());
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("I = 50mA : R1 = 1k : R2 = 5k : R3 = 10k."));
}

TEST_F(TB_CurrentDivTest, ExampleDividesTheTotalCurrent)
{
    open();
    enterExample();
    EXPECT_EQ(inputLabel(0), QStringLiteral("50mA"));
    EXPECT_EQ(inputLabel(3), QStringLiteral("10k"));
    EXPECT_NEAR(window->EquivalentResistance, 769.23, 0.01);
    EXPECT_EQ(result(0), QStringLiteral("769.23R"));
    EXPECT_EQ(result(1), QStringLiteral("I1 = 38.46mA\nI2 = 7.69mA\nI3 = 3.85mA\n"));

    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("769.2308ohms"));
    EXPECT_EQ(result(1), QStringLiteral("I1 = 0.03846154A\nI2 = 0.007692308A\nI3 = 0.003846154A\n"));
    // The format toggle changes the results and leaves the input labels as they were.
    EXPECT_EQ(inputLabel(0), QStringLiteral("50mA"));
    window->formatting->click();
    EXPECT_EQ(result(1), QStringLiteral("I1 = 38.46mA\nI2 = 7.69mA\nI3 = 3.85mA\n"));
}

TEST_F(TB_CurrentDivTest, EqualResistorsShareTheCurrent)
{
    open();
    enter(0, QStringLiteral("2"));
    enter(1, QStringLiteral("470"));
    enter(2, QStringLiteral("470"));
    // Equal halves: 470 / 2 = 235 ohms, and 2 A × 235 ohms = 470 V, which drives 1 A through each.
    // Whole figures show no decimals.
    EXPECT_EQ(result(0), QStringLiteral("235R"));
    EXPECT_EQ(result(1), QStringLiteral("I1 = 1A\nI2 = 1A\n"));
}

TEST_F(TB_CurrentDivTest, CountDecidesWhichValuesTakePart)
{
    open();
    enterExample();
    chooseCount(2);
    EXPECT_FALSE(resistorShown(3));
    // R3 no longer takes part: 1k and 5k make 833.33 ohms, so 50 mA puts 41.67 V across them, for
    // 41.67 and 8.33 mA.
    EXPECT_EQ(result(1), QStringLiteral("I1 = 41.67mA\nI2 = 8.33mA\n"));
    EXPECT_EQ(result(0), QStringLiteral("833.33R"));
    // The hidden resistor keeps its value, which is why going back to three branches below
    // restores the earlier currents without a new entry.
    EXPECT_EQ(inputLabel(3), QStringLiteral("10k"));

    chooseCount(3);
    EXPECT_TRUE(resistorShown(3));
    EXPECT_EQ(result(1), QStringLiteral("I1 = 38.46mA\nI2 = 7.69mA\nI3 = 3.85mA\n"));
}

TEST_F(TB_CurrentDivTest, MissingValues)
{
    open();
    // A resistor without a value is left out and its line stays empty.
    enter(1, QStringLiteral("100"));
    EXPECT_EQ(result(0), QStringLiteral("100R"));
    // No total current yet: every branch with a resistance carries 0.
    EXPECT_EQ(result(1), QStringLiteral("I1 = 0A\nI2 = \n"));
    enter(0, QStringLiteral("0.5"));
    // With R2 left out, R1 is the sole path and carries the whole 500 mA.
    EXPECT_EQ(result(1), QStringLiteral("I1 = 500mA\nI2 = \n"));
    // A zero current passes through without a message.
    enter(0, QStringLiteral("0"));
    EXPECT_EQ(result(1), QStringLiteral("I1 = 0A\nI2 = \n"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(TB_CurrentDivTest, SignsOfEntries)
{
    open();
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-0.3")));
    EXPECT_EQ(window->TotalCurrent, -0.3);
    EXPECT_EQ(inputLabel(0), QStringLiteral("-300mA"));
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-100")));
    // The current keeps its sign as a direction, but a resistance is stored by magnitude. 100 and
    // 200 ohms make 66.67 ohms, so -0.3 A gives -20 V and branch currents of -200 and -100 mA.
    EXPECT_EQ(window->ResistorValues[1], 100.0);
    EXPECT_EQ(inputLabel(1), QStringLiteral("100R"));
    enter(2, QStringLiteral("200"));
    EXPECT_EQ(result(1), QStringLiteral("I1 = -200mA\nI2 = -100mA\n"));
    // A resistance's label shows every figure typed, its size taken.
    ASSERT_TRUE(pressButton(2) && acceptRawEntry(registry(), QStringLiteral("-200.125")));
    EXPECT_EQ(inputLabel(2), QStringLiteral("200.125R"));
}

TEST_F(TB_CurrentDivTest, ValueButtonsOpenTheirKinds)
{
    open();
    ASSERT_TRUE(pressButton(0));
    auto* input = qobject_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->kind(), QStringLiteral("Current."));
    EXPECT_EQ(input->Input_Value_Box->caption(), QStringLiteral("Total Current I"));
    // The label that receives the accepted value must be the one beside the pressed button, or the
    // entry would show up in another row.
    EXPECT_EQ(ActiveInputLabel, window->InputLabel(0));
    EXPECT_EQ(InputSuppressed, 0);
    valueEntry().pressCancel();
    ASSERT_TRUE(pressButton(2));
    // Looked up again after the cancel rather than reusing the pointer from the first entry.
    input = qobject_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->kind(), QStringLiteral("Resistance."));
    EXPECT_EQ(input->Input_Value_Box->caption(), QStringLiteral("R2"));
    EXPECT_EQ(ActiveInputLabel, window->InputLabel(2));
    valueEntry().pressCancel();
}

TEST_F(TB_CurrentDivTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    // Brings out R3 to R6, so that all seven buttons are on show for the entries below.
    chooseCount(6);
    enterAwkwardValues({0, 1, 2, 3, 4, 5, 6});
    window->formatting->click();
    expectNoBrokenNumbers();
}

} // namespace
