/*
 * Exercises the Wheatstone bridge calculator both through its window and through the free function
 * wheatstoneSenseCurrent. The window tests need open() before anything else, then feed values
 * through numbered buttons: 0 sets R1, R2 and R3 together, 1 sets R4, 2 sets R5 and 3 sets Vcc.
 * The expected figures all follow from three equal arms, so Va is half of Vcc and the imbalance
 * comes from R4 alone. Layout tests read the picture's text log, where the ink rectangle of each
 * drawn text is kept, instead of comparing pixels.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "toolbox/TB_Wheatstone.h"

#include <cmath>

namespace {

class TB_WheatstoneTest : public DcCalculatorFixture<TB_Wheatstone> {
protected:
    TB_WheatstoneTest() : DcCalculatorFixture("TB_Wheatstone") {}

    void enterAll(const QString& r1, const QString& r4, const QString& r5, const QString& vcc)
    {
        enter(0, r1);
        enter(1, r4);
        enter(2, r5);
        enter(3, vcc);
    }
    // Captions 0 to 3 belong to the four buttons, while 4 and 5 repeat the value of button 0 for
    // the other two equal arms.
    QString shown(int index) const { return window->inputvalue(index)->caption(); }
};

TEST_F(TB_WheatstoneTest, OpensWithTheFormulaAndNoResult)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Wheatstone Bridge."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Sense Current"));
    EXPECT_EQ(window->InputValues->caption(), QStringLiteral("Input Values"));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("R1,  R2,  R3"));
    EXPECT_EQ(window->SelectButton(3)->caption(), QStringLiteral("Vcc"));
    EXPECT_EQ(window->SelectOption.count(), 0);
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
    // The list is compared in drawing order and in full, so a text that is added, dropped or moved
    // in the sequence fails here. "Vcc" appears twice, once in each junction's fraction.
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Va Junction R1,R2 =", "Vcc", "R1 + R2", "× R1", "Vb Junction R3,R4 =", "Vcc",
                           "R3 + R4", "× R4", "Sense Current =", "Va - Vb", "Rth + R5", "Rth = R1||R2", "+ R3||R4",
                           "R4 (variable)", "R5 current balance sensor.", "Negative sense current", "indicates opposite imbalance."}));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("R1,2,3 = 1k : R4 = 2.5k : R5 = 5k : Vcc = 10V."));
}

// Each fraction's denominator keeps clear of the numerator stacked below it.
TEST_F(TB_WheatstoneTest, StackedFractionsKeepClearOfEachOther)
{
    ASSERT_NE(open(), nullptr);
    const auto& log = window->Picture1->textLog();
    // Finds the ink of the nth drawing of a text, counting from 0. The comparison comes first in
    // the condition, so the count goes down only on a match. A text that is missing records a
    // failure and yields an empty rectangle, since a lambda returning a value cannot use a fatal
    // assertion.
    const auto inkOf = [&log](const QString& text, int occurrence = 0) {
        for (const auto& entry : log)
            if (entry.text == text && occurrence-- == 0)
                return entry.ink;
        ADD_FAILURE() << "no " << text.toStdString();
        return QRectF();
    };
    // Occurrence 1 is the Vcc of the second fraction, which sits below the first fraction's
    // denominator. Smaller y is higher up, so more than one unit must separate the two.
    EXPECT_LT(inkOf(QStringLiteral("R1 + R2")).bottom() + 1, inkOf(QStringLiteral("Vcc"), 1).top());
    EXPECT_LT(inkOf(QStringLiteral("R3 + R4")).bottom() + 1, inkOf(QStringLiteral("Va - Vb")).top());
}

// The four notes stand in a column apart from the sense-current fraction and
// from the denominator above them, inside the picture; so does the bridge's
// own resistance Rth written out beside the junctions.
TEST_F(TB_WheatstoneTest, TheNotesStandApartFromTheFractions)
{
    ASSERT_NE(open(), nullptr);
    const QStringList notes = {"R4 (variable)", "R5 current balance sensor.", "Negative sense current",
                               "indicates opposite imbalance.", "Rth = R1||R2", "+ R3||R4"};
    const auto& log = window->Picture1->textLog();
    // Starts as a null rectangle, which a union ignores, so it grows to enclose just the numerator
    // and denominator of the sense-current fraction.
    QRectF fraction;
    for (const auto& entry : log) {
        if (entry.text == QLatin1String("Va - Vb") || entry.text == QLatin1String("Rth + R5"))
            fraction |= entry.ink;
    }
    const QRectF picture(0, 0, window->Picture1->scaleWidth(), window->Picture1->scaleHeight());
    int found = 0;
    for (const auto& note : log) {
        if (!notes.contains(note.text))
            continue;
        ++found;
        SCOPED_TRACE(note.text.toStdString());
        EXPECT_GE(note.ink.left() - fraction.right(), 8);
        EXPECT_TRUE(picture.contains(note.ink));
        // Two units clear of every other text.
        for (const auto& other : log) {
            // Entries are told apart by address, not by text, so a second drawing of the same note
            // would still be checked against the first.
            if (&other != &note)
                EXPECT_FALSE(note.ink.adjusted(-2, -2, 2, 2).intersects(other.ink)) << other.text.toStdString();
        }
    }
    // Without this count, a note that was renamed or no longer drawn would skip every check above
    // and the test would still pass.
    EXPECT_EQ(found, notes.size());
}

TEST_F(TB_WheatstoneTest, WorkedExampleGivesTheSenseCurrent)
{
    open();
    enter(0, QStringLiteral("1000"));
    // A single entry fills all three equal arms.
    EXPECT_EQ((QStringList{shown(0), shown(4), shown(5)}), (QStringList{"1k", "1k", "1k"}));
    EXPECT_EQ(resultName(0), QStringLiteral("Sense Current "));
    EXPECT_TRUE(result(0).isEmpty());
    enter(1, QStringLiteral("2500"));
    enter(2, QStringLiteral("5000"));
    EXPECT_TRUE(result(0).isEmpty()); // Vcc still 0
    enter(3, QStringLiteral("10"));
    EXPECT_EQ(InputValueType, QStringLiteral("Positive Voltage."));
    EXPECT_EQ((QStringList{shown(1), shown(2), shown(3)}), (QStringList{"2.50k", "5k", "10V"}));
    // (5V - 7.14V) / (500 + 714.29 + 5000 ohms).
    EXPECT_EQ(result(0), QStringLiteral("-344.83µA"));

    // The button toggles between prefixed units and plain amps. It affects the result only, as the
    // R4 label stays the same, and a second click restores the first form.
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("-0.0003448276A"));
    EXPECT_EQ(shown(1), QStringLiteral("2.50k"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("-344.83µA"));
}

// The sense current flows through the bridge's own resistance seen from R5
// (R1 || R2 in series with R3 || R4) as well as R5: with a small R5 it
// stays the current the arms can drive, not (Va - Vb) / R5.
TEST(WheatstoneSenseCurrent, FlowsThroughTheBridgesOwnResistance)
{
    struct Case {
        double r1, r4, r5, vcc;
        double current; // amps
    };
    // Each expected current is written as (Va - Vb) / (Rth + R5). In the first row Va = 6V and Vb
    // = 12 × 1000 / 3000 = 4V, giving 2V over 1000 + 666.67 + 100 ohms. The third row has R4 equal
    // to R1, so the bridge balances and no current flows.
    const Case cases[] = {
        {2000, 1000, 100, 12, 2.0 / (1000 + 2000.0 / 3 + 100)},
        {470, 1000, 0.5, 24, (12 - 24 * 1000.0 / 1470) / (235 + 470000.0 / 1470 + 0.5)},
        {10000, 10000, 50000, 5, 0},
        {100, 400, 1e6, 9, (4.5 - 7.2) / (50 + 80 + 1e6)},
    };
    for (const Case& c : cases) {
        const double current = wheatstoneSenseCurrent(c.r1, c.r4, c.r5, c.vcc);
        // The relative part of the tolerance vanishes for the balanced bridge, so the fixed 1e-12
        // is what that row is held to.
        EXPECT_NEAR(current, c.current, 1e-12 + std::fabs(c.current) * 1e-12) << c.r1 << " " << c.r4 << " " << c.r5;
        // Never more than the bridge's arms can drive with R5 shorted.
        const double shorted = wheatstoneSenseCurrent(c.r1, c.r4, 0, c.vcc);
        EXPECT_LE(std::fabs(current), std::fabs(shorted) + 1e-15);
    }
}

TEST_F(TB_WheatstoneTest, SignShowsTheSideOfTheImbalance)
{
    struct Case {
        const char* r4;
        const char* current;
    };
    // R1 = 1k, R5 = 5k, Vcc = 10V.
    const Case cases[] = {{"1000", "0A"}, {"2500", "-344.83µA"}, {"500", "285.71µA"}, {"-500", "285.71µA"}};
    open();
    // Starts balanced; the loop then changes R4 alone. With 500 ohms Vb falls to 3.33V, and 1.67V
    // over 500 + 333.33 + 5000 ohms gives 285.71µA. Typing -500 gives the same current because the
    // sign is dropped.
    enterAll(QStringLiteral("1000"), QStringLiteral("1000"), QStringLiteral("5000"), QStringLiteral("10"));
    for (const Case& c : cases) {
        enter(1, QString::fromLatin1(c.r4));
        EXPECT_EQ(result(0), QString::fromUtf8(c.current)) << c.r4;
    }
}

TEST_F(TB_WheatstoneTest, TakesAValueWhateverInputSuppressedSays)
{
    open();
    ASSERT_TRUE(pressButton(2));
    // Set after the button is pressed and before the value is typed, so the flag is in force when
    // OK is accepted.
    InputSuppressed = -1;
    ASSERT_TRUE(valueEntry().type(QStringLiteral("5000")));
    ASSERT_TRUE(valueEntry().pressOk());
    EXPECT_EQ(window->R5, 5000.0);
    EXPECT_EQ(shown(2), QStringLiteral("5k"));
}

TEST_F(TB_WheatstoneTest, AwkwardEntriesNeverBreakTheResult)
{
    open();
    enterAll(QStringLiteral("1000"), QStringLiteral("2500"), QStringLiteral("5000"), QStringLiteral("10"));
    enterAwkwardValues({0, 1, 2, 3});
    // A current beyond the single range stays empty.
    window->R1 = 1e-30;
    window->R4 = 2.5e-30;
    window->Vcc = 1e30;
    window->R5 = 1e-20;
    // The fields were written directly, bypassing the value buttons, so the recalculation has to
    // be called by hand. The voltage difference of about -2.1e29V over roughly 1e-20 ohms gives a
    // current near -2e49A, far above the single limit of about 3.4e38.
    window->Proc_1();
    EXPECT_TRUE(result(0).isEmpty());
    expectNoBrokenNumbers();
}

TEST_F(TB_WheatstoneTest, RecalculatesQuickly)
{
    open();
    enterAll(QStringLiteral("1000"), QStringLiteral("2500"), QStringLiteral("5000"), QStringLiteral("10"));
    // Times the recalculation alone; the entries are made beforehand.
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
}

} // namespace
