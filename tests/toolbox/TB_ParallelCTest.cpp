/*
 * Checks the window that adds up to several parallel capacitors, the number being chosen in a
 * combo box. Values are typed in microfarads and stored in farads, and the labels and the sum
 * follow each entry and each change of the number. Reducing the number hides capacitors and leaves
 * them out of the sum but keeps their values. Buttons count from 1 while labels and stored values
 * count from 0, so button 3 belongs to CapacitorValues[2] and Cvalue(2).
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "toolbox/TB_ParallelC.h"

namespace {

class TB_ParallelCTest : public DcCalculatorFixture<TB_ParallelC> {
protected:
    TB_ParallelCTest() : DcCalculatorFixture("TB_ParallelC") {}

    // Takes the slot counted from 0, one less than the number passed to enter().
    QString capacitorLabel(int slot) const { return window->Cvalue(slot)->caption(); }
};

TEST_F(TB_ParallelCTest, OpensWithTwoCapacitorsAndAResult)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Parallel Capacitors."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Equivalent Value of Parallel Capacitors."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Input No. Values."));
    EXPECT_EQ(pictureTexts(window), QStringList{"Total Capacitance = C1 + C2 + C3 ..."});
    EXPECT_EQ(window->Combo1->text(), QStringLiteral("2"));
    EXPECT_EQ(window->CapacitorCount, 2);
    EXPECT_TRUE(window->SelectButton(2)->isVisibleTo(window));
    // Button 3 and label 2 belong to the same capacitor, the first one beyond the chosen two.
    EXPECT_FALSE(window->SelectButton(3)->isVisibleTo(window));
    EXPECT_FALSE(window->Cvalue(2)->isVisibleTo(window));
    EXPECT_EQ(window->SelectButton(6)->caption(), QStringLiteral("C6"));
    // The load computes: nothing entered sums to 0.
    EXPECT_EQ(resultName(0), QStringLiteral("Equivalent Capacitance"));
    EXPECT_EQ(result(0), QStringLiteral("0\u00B5F"));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("C1 = 2.5\u00B5F : C2 = 10\u00B5F : C3 = 4.7\u00B5F"));
}

TEST_F(TB_ParallelCTest, AddsTheExampleCapacitors)
{
    open();
    // List index 0 stands for two capacitors, so the number is the index plus 2.
    window->Combo1->setListIndex(1); // three capacitors
    ASSERT_TRUE(pressButton(2));
    EXPECT_EQ(InputValueType, QStringLiteral("Capacitance."));
    // The entry was opened only to read its input type; cancelling leaves the second capacitor
    // without a value, as the next sum shows.
    valueEntry().pressCancel();
    enter(1, QStringLiteral("2.5"));
    EXPECT_EQ(capacitorLabel(0), QStringLiteral("2.50\u00B5F"));
    EXPECT_EQ(result(0), QStringLiteral("2.50\u00B5F"));
    enter(2, QStringLiteral("10"));
    enter(3, QStringLiteral("4.7"));
    EXPECT_NEAR(window->CapacitorValues[2], 4.7e-6, 1e-12);
    // 2.5 + 10 + 4.7 = 17.2, shown with two decimals.
    EXPECT_EQ(result(0), QStringLiteral("17.20\u00B5F"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("17.20\u00B5F"));
    window->formatting->click();
    enter(3, QStringLiteral("0.0047"));
    EXPECT_EQ(capacitorLabel(2), QStringLiteral("4.70nF"));
    // The new third value replaces the old one: 2.5 + 10 + 0.0047 = 12.5047, which rounds to
    // 12.50.
    EXPECT_EQ(result(0), QStringLiteral("12.50\u00B5F"));
}

TEST_F(TB_ParallelCTest, HiddenCapacitorsKeepTheirValues)
{
    open();
    window->Combo1->setListIndex(2); // four
    enter(1, QStringLiteral("1"));
    enter(2, QStringLiteral("2"));
    enter(3, QStringLiteral("3"));
    enter(4, QStringLiteral("4"));
    ASSERT_EQ(result(0), QStringLiteral("10\u00B5F"));
    window->Combo1->setListIndex(0); // two
    // Only the first two count now, 1 + 2 = 3, although the third and fourth are still stored.
    EXPECT_EQ(result(0), QStringLiteral("3\u00B5F"));
    EXPECT_FALSE(window->Cvalue(3)->isVisibleTo(window));
    window->Combo1->setListIndex(2);
    EXPECT_EQ(capacitorLabel(3), QStringLiteral("4\u00B5F"));
    EXPECT_EQ(result(0), QStringLiteral("10\u00B5F"));
}

TEST_F(TB_ParallelCTest, ANegativeCapacitanceCountsAsItsSize)
{
    open();
    enterNegative(1, QStringLiteral("2.2"));
    // Scaling 2.2 by a millionth can differ from the literal in the last bits, which this
    // comparison allows.
    EXPECT_DOUBLE_EQ(window->CapacitorValues[0], 2.2e-6);
    EXPECT_EQ(capacitorLabel(0), QStringLiteral("2.20\u00B5F"));
    EXPECT_EQ(result(0), QStringLiteral("2.20\u00B5F"));
}

// A capacitance that fits a single but not in microfarads, as the formatter
// shows it, must not end the program or show "inf": the label keeps the
// entry's own text and the result says it is out of range.
TEST_F(TB_ParallelCTest, AHugeCapacitanceIsOutOfRangeNotACrash)
{
    open();
    // 1e41 microfarads are 1e35 farads: below the single limit of about 3.4e38 as stored, above it
    // when turned back into microfarads.
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("1e41")));
    EXPECT_DOUBLE_EQ(window->CapacitorValues[0], 1e35);
    EXPECT_FALSE(capacitorLabel(0).contains(QStringLiteral("inf"), Qt::CaseInsensitive))
        << capacitorLabel(0).toStdString();
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
    enterAwkwardValues({1, 2});
    // A value back in range gives a sum again.
    enter(1, QStringLiteral("1"));
    // Both slots are entered again because the awkward values went into both, and one left out of
    // range would spoil the sum.
    enter(2, QStringLiteral("1"));
    EXPECT_EQ(result(0), QStringLiteral("2\u00B5F"));
}

} // namespace
