/*
 * Runs one set of tests on both the series and the parallel resistor window, which must behave
 * alike in everything but the resistance they work out. Expected results are therefore either
 * texts that hold for both formulas or texts captured from the window earlier in the same test.
 * Buttons are numbered from 1, while value labels and stored values are numbered from 0, so
 * resistor k sits in slot k - 1 throughout.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "toolbox/TB_ParallelR.h"
#include "toolbox/TB_SeriesR.h"

namespace {

// What the series and parallel resistor calculators share, run on both.
template <class Window>
struct WindowName;
// The primary template is only declared, so a window type added to Twins without its own
// specialization fails to compile.
template <>
struct WindowName<TB_SeriesR> {
    static constexpr const char* value = "TB_SeriesR";
};
template <>
struct WindowName<TB_ParallelR> {
    static constexpr const char* value = "TB_ParallelR";
};

template <class Window>
class ResistorCombinationTest : public DcCalculatorFixture<Window> {
protected:
    ResistorCombinationTest() : DcCalculatorFixture<Window>(WindowName<Window>::value) {}

    // The base class depends on the template parameter, so its members need this-> to be found;
    // w() keeps that out of the helpers.
    Window* w() const { return this->window; }
    // ASSERT_TRUE needs a function returning void and leaves only this helper when it fails; the
    // calling test carries on.
    void chooseCount(int count) { ASSERT_TRUE(w()->Combo1->setListIndex(count - 2)); }
    QString valueLabel(int slot) const { return w()->Rvalue(slot)->caption(); }
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // depend on the window being on screen. The button and its label must both be shown.
    bool resistorShown(int k) const
    {
        return w()->SelectButton(k)->isVisibleTo(w()) && w()->Rvalue(k - 1)->isVisibleTo(w());
    }
};

using Twins = ::testing::Types<TB_SeriesR, TB_ParallelR>;
TYPED_TEST_SUITE(ResistorCombinationTest, Twins);

TYPED_TEST(ResistorCombinationTest, OpensWithTwoResistorsOffered)
{
    ASSERT_NE(this->open(), nullptr);
    TypeParam* w = this->w();
    EXPECT_EQ(w->Frame3D2->caption(), QStringLiteral("Input No. Values."));
    EXPECT_EQ(w->InputValues->caption(), QStringLiteral("Input Values"));
    QStringList entries;
    for (int i = 0; i < w->Combo1->listCount(); ++i)
        entries << w->Combo1->list(i);
    EXPECT_EQ(entries, (QStringList{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(w->Combo1->text(), QStringLiteral("2"));
    EXPECT_EQ(w->ResistorCount, 2);
    // All six buttons exist with their captions from the start; the count of 2 only hides the last
    // four.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(w->SelectButton(k)->caption(), QStringLiteral("R%1").arg(k));
        EXPECT_EQ(this->resistorShown(k), k <= 2) << "R" << k;
        EXPECT_TRUE(this->valueLabel(k - 1).isEmpty());
    }
    // No options and no frame value pair.
    EXPECT_EQ(w->SelectOption.count(), 0);
    EXPECT_EQ(w->InputLabel.count(), 0);
    EXPECT_EQ(w->SelectButton(0), nullptr);
    EXPECT_EQ(this->resultName(0), QStringLiteral("Equivalent Resistance"));
    EXPECT_EQ(this->result(0), QStringLiteral("0R"));
    // Twips run 1440 to the inch, so this is a width of about 5.6 inches.
    EXPECT_EQ(w->widthTwips(), 8070);
}

TYPED_TEST(ResistorCombinationTest, EachButtonFeedsItsOwnLabel)
{
    this->open();
    TypeParam* w = this->w();
    this->chooseCount(6);
    for (int k = 1; k <= 6; ++k) {
        ASSERT_TRUE(this->pressButton(k));
        // These globals tell the value-entry window what is being entered and which label receives
        // it, so they are checked while that window is open.
        EXPECT_EQ(InputValueType, QStringLiteral("Resistance."));
        EXPECT_EQ(ActiveInputLabel, w->Rvalue(k - 1));
        auto* input = qobject_cast<InputForm*>(this->registry().loadedForm(QStringLiteral("InputForm")));
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->Input_Value_Box->caption(), QStringLiteral("R%1").arg(k));
        // Each resistor gets a different value, 100 to 600. They are checked in a second loop,
        // once all are in, so an entry that overwrites an earlier one is noticed.
        ASSERT_TRUE(this->valueEntry().type(QString::number(100 * k)) && this->valueEntry().pressOk());
    }
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(w->ResistorValues[k - 1], 100.0 * k);
        EXPECT_EQ(this->valueLabel(k - 1), QStringLiteral("%1R").arg(100 * k));
    }
}

TYPED_TEST(ResistorCombinationTest, HiddenResistorsKeepTheirValuesButTakeNoPart)
{
    this->open();
    TypeParam* w = this->w();
    this->chooseCount(3);
    this->enter(1, QStringLiteral("100"));
    this->enter(2, QStringLiteral("100"));
    const QString twoOnly = this->result(0);
    this->enter(3, QStringLiteral("100"));
    const QString withThird = this->result(0);
    // Three times 100 ohms separates the cases in both windows: 200 against 300 in series, 50
    // against about 33.3 in parallel. Without a difference the comparisons below would prove
    // nothing.
    ASSERT_NE(twoOnly, withThird);

    const qsizetype figureTexts = this->pictureTexts(w).size();
    this->chooseCount(2);
    EXPECT_FALSE(this->resistorShown(3));
    EXPECT_EQ(this->result(0), twoOnly);
    EXPECT_EQ(this->valueLabel(2), QStringLiteral("100R"));
    EXPECT_EQ(w->ResistorValues[2], 100.0);

    // Nothing is typed again here, so the old result can only come from the value kept for R3.
    this->chooseCount(3);
    EXPECT_TRUE(this->resistorShown(3));
    EXPECT_EQ(this->result(0), withThird);
    // The figure never changes with the count.
    EXPECT_EQ(this->pictureTexts(w).size(), figureTexts);
}

TYPED_TEST(ResistorCombinationTest, ToggleReformatsOnlyTheResult)
{
    this->open();
    // A lone resistor is its own equivalent in series and in parallel, as the empty slots take no
    // part, so one expected text serves both windows.
    this->enter(1, QStringLiteral("2200"));
    this->w()->formatting->click();
    EXPECT_EQ(this->result(0), QStringLiteral("2200ohms"));
    EXPECT_EQ(this->valueLabel(0), QStringLiteral("2.20k"));
    this->w()->formatting->click();
    EXPECT_EQ(this->result(0), QStringLiteral("2.20k"));
}

TYPED_TEST(ResistorCombinationTest, NegativeAndZeroEntries)
{
    this->open();
    // The raw entry gets the minus sign past the key filter; the window must then store and show
    // the magnitude.
    ASSERT_TRUE(this->pressButton(1) && acceptRawEntry(this->registry(), QStringLiteral("-470")));
    EXPECT_EQ(this->w()->ResistorValues[0], 470.0);
    EXPECT_EQ(this->valueLabel(0), QStringLiteral("470R"));
    EXPECT_EQ(this->result(0), QStringLiteral("470R"));
    // A zero resistance arrives as 1 ohm, with the value-entry window's note.
    this->enter(1, QStringLiteral("0"));
    EXPECT_EQ(this->w()->ResistorValues[0], 1.0);
    EXPECT_EQ(this->messageBoxes().messages().size(), 1);
    EXPECT_EQ(this->result(0), QStringLiteral("1R"));
}

TYPED_TEST(ResistorCombinationTest, CancelKeepsTheValue)
{
    this->open();
    this->enter(1, QStringLiteral("330"));
    ASSERT_TRUE(this->pressButton(1));
    // The 5 is typed but not accepted, so neither the stored value nor the label may pick it up.
    this->valueEntry().type(QStringLiteral("5"));
    this->valueEntry().pressCancel();
    EXPECT_EQ(this->w()->ResistorValues[0], 330.0);
    EXPECT_EQ(this->valueLabel(0), QStringLiteral("330R"));
}

TYPED_TEST(ResistorCombinationTest, AwkwardEntriesNeverBreakTheWindow)
{
    this->open();
    // All six resistors are offered first so that the awkward values go to each of them, and the
    // toggle then covers the second result format too.
    this->chooseCount(6);
    this->enterAwkwardValues({1, 2, 3, 4, 5, 6});
    this->w()->formatting->click();
    this->expectNoBrokenNumbers();
}

TYPED_TEST(ResistorCombinationTest, ReopenedWindowStartsAfresh)
{
    this->open();
    this->enter(1, QStringLiteral("680"));
    ASSERT_TRUE(this->registry().unload(this->w()));
    // w() is called anew from here on, because a pointer kept from before the unload would refer
    // to the old window.
    this->processEvents();
    this->open();
    EXPECT_EQ(this->w()->ResistorValues[0], 0.0);
    EXPECT_TRUE(this->valueLabel(0).isEmpty());
    EXPECT_EQ(this->result(0), QStringLiteral("0R"));
}

} // namespace
