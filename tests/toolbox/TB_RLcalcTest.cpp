/*
 * Drives the RL calculator window through the shared fixture: a test opens the window, chooses a
 * quantity, enters values by row and reads back the labels, names and results. open() has to come
 * first, since the tests then work on window. Row numbers mean different things under each
 * quantity, so a choice of quantity fixes what the next entries stand for. The worked examples are
 * held in one table, and the other tests cover signs, clearing, extreme entries and speed.
 */
#include "DcCalculatorFixture.h"
#include "support/Timing.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_RLcalc.h"

namespace {

class TB_RLcalcTest : public DcCalculatorFixture<TB_RLcalc> {
protected:
    TB_RLcalcTest() : DcCalculatorFixture("TB_RLcalc") {}

    // One sum stands for the five stored values. Zero shows that each is cleared only when none of
    // the entries was negative, because values of opposite sign could cancel.
    double sumOfValues() const
    {
        return window->Current + window->Capacitance + window->Inductance + window->Resistance + window->Time;
    }
};

// The formula is drawn in pieces, so the fraction arrives as separate texts in drawing order. The
// opening test and the first worked example share the list.
const QStringList growthFigure{"IL = I [1 - e", "-", "R \u00D7 t", "L", "]",
                               "Current through L at any instant = IL"};

TEST_F(TB_RLcalcTest, OpensOnCurrentGrowth)
{
    // A fatal check, because the lines below dereference window.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Inductor I, RL Time Constant, Resonant Freq, Stored Energy."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Determine."));
    EXPECT_EQ(window->SelectOption(3)->caption(), QStringLiteral("Stored Energy"));
    // The quantity worked out is the one marked.
    for (int option = 0; option < 4; ++option)
        EXPECT_EQ(window->SelectOption(option)->value(), option == 0) << option;
    EXPECT_EQ(window->SelectedOption, 0);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Current at Any Instant After Switch Closed."));
    EXPECT_EQ(pictureTexts(window), growthFigure);
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(window->SelectButton(row)->isVisibleTo(window)) << row;
        EXPECT_TRUE(inputLabel(row).isEmpty()) << row;
    }
    EXPECT_EQ(window->SelectButton(3)->caption(), QStringLiteral("Time t"));
    // The heading "Result" belongs to the freshly opened window; once a quantity is chosen the
    // name is blank until a value is entered.
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
}

// Inputs stand in row order, and each case ends with the result in prefixed and then plain format.
// Capacitance is typed in microfarads, so 0.47 reads 470nF. Growth: 0.1 × (1 - e^-(100 × 0.0025 /
// 0.25)) = 0.1 × 0.6321 = 63.21mA. Time constant: 0.5 / 1000 = 500µs. Resonance: 1 / (2 × pi ×
// sqrt(0.5 × 0.47e-6)) = 328.31Hz. Energy: 0.5 × 1 × 0.3² = 45mJ.
const CalculatorOptionCase quantityCases[] = {
    {0, "Current at Any Instant After Switch Closed.", {"Current I", "Inductance L", "Resistance R", "Time t"},
     {"Current.", "Inductance.", "Resistance.", "Time."}, growthFigure,
     "I = 100mA : L = 250mH : R = 100ohms : t = 2.5mS", {"0.1", "0.25", "100", "0.0025"},
     {"100mA", "250mH", "100R", "2.50ms"}, "Current after 2.50ms", "63.21mA", "0.06321206A"},
    {1, "Time Constant of RL Circuit.", {"Inductance L.", "Resistance R."}, {"Inductance.", "Resistance."},
     {"Time Constant =", "L", "R", "Calculated @ 63.21% of steady state current."}, "L = 500mH : R = 1kOhms",
     {"0.5", "1000"}, {"500mH", "1k"}, "RL time constant ", "500\u00B5s", "0.0005s"},
    {2, "Resonant Frequency of L,C Circuit.", {"Inductance L", "Capacitance C"}, {"Inductance.", "Capacitance."},
     {"Resonant Frequency =", "1", "2 \u00D7 pi", "L \u00D7 C"}, "L = 500mH : C = 470nF", {"0.5", "0.47"},
     {"500mH", "470nF"}, "Resonant frequency L,C", "328.31Hz", "328.31Hz"},
    {3, "Energy Stored in an Inductor.", {"Inductance L", "Current I"}, {"Inductance.", "Current."},
     {"Energy stored = .5 \u00D7 L \u00D7 I\u00B2"}, "L = 1H : I = 300mA", {"1", "0.3"}, {"1H", "300mA"},
     "Inductance energy", "45mJ", "0.045Joules."},
};

TEST_F(TB_RLcalcTest, EachQuantityWorksItsExample)
{
    open();
    for (const CalculatorOptionCase& c : quantityCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // Only the quantity's rows show, and the result row is empty.
        EXPECT_EQ(window->SelectButton(2)->isVisibleTo(window), c.buttons.size() == 4);
        EXPECT_EQ(window->InputLabel(3)->isVisibleTo(window), c.buttons.size() == 4);
        // Has to be read before the values go in, since the first entry already brings up a name.
        // From the second pass on it also shows that the previous quantity's name was cleared.
        EXPECT_TRUE(resultName(0).isEmpty());
        enterOptionValues(c);
    }
}

TEST_F(TB_RLcalcTest, CurrentGrowthWaitsForTheTime)
{
    open();
    enter(0, QStringLiteral("0.1"));
    enter(1, QStringLiteral("0.25"));
    enter(2, QStringLiteral("100"));
    // The fixed words appear with their trailing space while t is missing; the time is appended
    // once it is entered.
    EXPECT_EQ(resultName(0), QStringLiteral("Current after "));
    EXPECT_TRUE(result(0).isEmpty());
    // The caption's time follows the number format as the result does.
    enter(3, QStringLiteral("0.0025"));
    // The button toggles the format, so the second click below restores the prefixed form that the
    // typed times expect.
    window->formatting->click();
    EXPECT_EQ(resultName(0), QStringLiteral("Current after 0.0025s"));
    window->formatting->click();
    // The time reads with every figure typed, as its value label does.
    const std::pair<const char*, const char*> typedTimes[] = {{"0.002655", "Current after 2.655ms"},
                                                              {"0.00012345678", "Current after 123.45678\u00B5s"}};
    for (const auto& [typed, name] : typedTimes) {
        // Only the time row is entered again; the current, inductance and resistance from above
        // still count.
        enter(3, QString::fromLatin1(typed));
        EXPECT_EQ(resultName(0), QString::fromUtf8(name)) << typed;
    }
}

// A current entered with a minus sign flows the other way: the growing
// current carries its sign, the stored energy is the same.
TEST_F(TB_RLcalcTest, NegativeCurrent)
{
    open();
    enterNegative(0, QStringLiteral("0.1"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("-100mA"));
    enter(1, QStringLiteral("0.25"));
    enter(2, QStringLiteral("100"));
    enter(3, QStringLiteral("0.0025"));
    EXPECT_EQ(result(0), QStringLiteral("-63.21mA"));

    window->SelectOption(3)->click();
    enter(0, QStringLiteral("1"));
    // The current is row 1 for the stored energy but row 0 for the growth. Squaring removes the
    // sign: 0.5 × 1 × (-0.3)² = 0.045J.
    enterNegative(1, QStringLiteral("0.3"));
    EXPECT_EQ(result(0), QStringLiteral("45mJ"));
}

TEST_F(TB_RLcalcTest, BackToCurrentGrowthStartsAfresh)
{
    open();
    enter(0, QStringLiteral("0.1"));
    enter(3, QStringLiteral("0.0025"));
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("0.5"));
    window->SelectOption(0)->click();
    // Covers values entered under both quantities. All the entries were positive, so they cannot
    // cancel to zero.
    EXPECT_EQ(sumOfValues(), 0.0);
    for (int row = 0; row < 4; ++row) {
        EXPECT_TRUE(window->InputLabel(row)->isVisibleTo(window)) << row;
        EXPECT_TRUE(inputLabel(row).isEmpty()) << row;
    }
    EXPECT_TRUE(resultName(0).isEmpty());
}

// Results beyond single precision show "out of range", never a broken number.
TEST_F(TB_RLcalcTest, ResultsBeyondSinglePrecision)
{
    open();
    window->SelectOption(1)->click();
    // The entry needs its button pressed first, and && skips it if the press fails. The quotient
    // 1e30 / 1e-20 = 1e50 is far above the single precision limit of about 3.4e38.
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("1e30")));
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("1e-20")));
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
    window->SelectOption(2)->click();
    // The product of these two is too small even for a double and would round to zero, leaving the
    // frequency formula to divide by zero.
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("1e-300")));
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("1e-300")));
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
}

TEST_F(TB_RLcalcTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int quantity = 0; quantity < 4; ++quantity) {
        window->SelectOption(quantity)->click();
        // Current growth uses four rows, the other quantities only the first two.
        enterAwkwardValues(quantity == 0 ? QList<int>{0, 1, 2, 3} : QList<int>{0, 1});
        // Repeats the check in the other number format, then switches back so that the next
        // quantity starts in the same format.
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

TEST_F(TB_RLcalcTest, SetUpAndRecomputeAreInstant)
{
    open();
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("1000"));
    enter(1, QStringLiteral("1"));
    // The recompute is timed first, while both values are still entered, because choosing an
    // option clears them.
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(2); }), timeLimit(5.0));
}

} // namespace
