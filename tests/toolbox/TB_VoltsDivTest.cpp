/*
 * Exercises the TB_VoltsDiv window, a chain of two to six series resistors with a tapping point
 * that a load may be connected across. The count from Combo1 and the position of VScroll1 together
 * decide which resistors lie above and below the tap; the window then derives the formula texts,
 * the lower chain resistance and three results. Buttons 0 and 1 take the applied voltage and the
 * load, and buttons 2 to 7 take R1 to R6. A resistor must be entered before the voltage or load,
 * because those two buttons start disabled.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "toolbox/TB_VoltsDiv.h"

namespace {

class TB_VoltsDivTest : public DcCalculatorFixture<TB_VoltsDiv> {
protected:
    TB_VoltsDivTest() : DcCalculatorFixture("TB_VoltsDiv") {}

    // The list starts at two resistors, so counts 2 to 6 map to list indexes 0 to 4. A failed
    // ASSERT here leaves only this helper, and the calling test carries on.
    void chooseCount(int count) { ASSERT_TRUE(window->Combo1->setListIndex(count - 2)); }
    void scrollTo(int value) { window->VScroll1->setValue(value); }
    // The texts of the figure as last drawn.
    QStringList figure() const { return pictureTexts(window).mid(pictureTexts(window).size() - 6); }
    // The order is total chain resistance, total current and voltage at the tapping point.
    QStringList results() const { return {result(0), result(1), result(2)}; }
    // R1 = 5k, R2 = 12k and R3 = 5.6k.
    void enterExampleResistors()
    {
        // The count comes first because R3's button is not in use while only two resistors are
        // chosen.
        chooseCount(3);
        enter(2, QStringLiteral("5000"));
        enter(3, QStringLiteral("12000"));
        enter(4, QStringLiteral("5600"));
    }
};

TEST_F(TB_VoltsDivTest, OpensOnTwoResistorsTappedAfterTheFirst)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Voltage Divider."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Voltage Tap for Resistors Connected in Series."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("No. Resistors."));
    EXPECT_EQ(window->Frame3D3->caption(), QStringLiteral("Input Values."));
    EXPECT_EQ(figure(), (QStringList{"Total Resistance = R1 + (R2 || Rload)", "|| shorthand for parallel connection.",
                                     "Total Current (I) =", "Applied Voltage", "Total Resistance",
                                     "Voltage at tapping point = (R2 || Rload) \u00D7 I"}));
    EXPECT_EQ(window->VScroll1->value(), 0);
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Applied Voltage"));
    EXPECT_EQ(window->SelectButton(1)->caption(), QStringLiteral("Load value Ohms"));
    // The voltage and the load wait for the first resistor value.
    EXPECT_FALSE(window->SelectButton(0)->isEnabled());
    EXPECT_FALSE(window->SelectButton(1)->isEnabled());
    for (int i = 2; i <= 7; ++i) {
        EXPECT_EQ(window->SelectButton(i)->caption(), QStringLiteral("R%1").arg(i - 1));
        // Two resistors are in use at opening, which are buttons 2 and 3; resistor n sits on
        // button n + 1.
        const bool inUse = i <= 3;
        EXPECT_EQ(window->SelectButton(i)->isVisibleTo(window), inUse) << i;
        EXPECT_EQ(window->InputLabel(i)->isVisibleTo(window), inUse) << i;
        EXPECT_EQ(window->SelectButton(i)->isEnabled(), inUse) << i;
    }
    for (int i = 0; i <= 7; ++i)
        EXPECT_TRUE(inputLabel(i).isEmpty());
    EXPECT_EQ((QStringList{resultName(0), resultName(1), resultName(2)}),
              (QStringList{"Total chain resistance", "Total Current ", "Voltage at tapping point "}));
    EXPECT_EQ(results(), (QStringList{"0R", "0A", "0V"}));
    EXPECT_EQ(window->widthTwips(), 8070);
    // The lowest result fits the window.
    const QWidget* last = window->Resultvalue(2);
    // The label's bottom edge is converted to window coordinates, because its own position is
    // relative to its parent.
    EXPECT_LE(last->mapTo(window, QPoint(0, last->height())).y(), window->clientHeight());
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(),
              QStringLiteral("R1 = 5kOhms : R2 = 12kOhms : R3 = 5.6kOhms  V = 100V : Load = 8.2kOhms"));
}

// Every band of the scroll bar for every count, at both of its ends.
struct TapCase {
    int count;
    int scroll;
    // The number of resistors above the tap, so position 2 means the tap lies between R2 and R3.
    int position;
    const char* chain;
    const char* tap;
};

// Neighbouring rows hold the last scroll value of one band and the first of the next: with three
// resistors 19977 still taps after R1 and 19978 taps after R2. The bands are not of equal width,
// so the limits are listed here instead of being computed from the count.
const TapCase tapCases[] = {
    {2, 0, 1, "R1 + (R2 || Rload)", "(R2 || Rload)"},
    {2, 32767, 1, "R1 + (R2 || Rload)", "(R2 || Rload)"},
    {3, 0, 1, "R1 + ((R2 + R3) || Rload)", "((R2 + R3) || Rload)"},
    {3, 19977, 1, "R1 + ((R2 + R3) || Rload)", "((R2 + R3) || Rload)"},
    {3, 19978, 2, "R1 + R2 + (R3 || Rload)", "(R3 || Rload)"},
    {3, 32767, 2, "R1 + R2 + (R3 || Rload)", "(R3 || Rload)"},
    {4, 12970, 1, "R1 + ((R2 + R3 + R4) || Rload)", "((R2 + R3 + R4) || Rload)"},
    {4, 12971, 2, "R1 + R2 + ((R3 + R4) || Rload)", "((R3 + R4) || Rload)"},
    {4, 24575, 2, "R1 + R2 + ((R3 + R4) || Rload)", "((R3 + R4) || Rload)"},
    {4, 24576, 3, "R1 + R2 + R3 + (R4 || Rload)", "(R4 || Rload)"},
    {5, 9984, 1, "R1 + ((R2 + R3 + R4 + R5) || Rload)", "((R2 + R3 + R4 + R5) || Rload)"},
    {5, 9985, 2, "R1 + R2 + ((R3 + R4 + R5) || Rload)", "((R3 + R4 + R5) || Rload)"},
    {5, 18175, 2, "R1 + R2 + ((R3 + R4 + R5) || Rload)", "((R3 + R4 + R5) || Rload)"},
    {5, 18176, 3, "R1 + R2 + R3 + ((R4 + R5) || Rload)", "((R4 + R5) || Rload)"},
    {5, 24575, 3, "R1 + R2 + R3 + ((R4 + R5) || Rload)", "((R4 + R5) || Rload)"},
    {5, 24576, 4, "R1 + R2 + R3 + R4 + (R5 || Rload)", "(R5 || Rload)"},
    {6, 7577, 1, "R1 + ((R2 + R3 + R4 + R5 + R6) || Rload)", "((R2 + R3 + R4 + R5 + R6) || Rload)"},
    {6, 7578, 2, "R1 + R2 + ((R3 + R4 + R5 + R6) || Rload)", "((R3 + R4 + R5 + R6) || Rload)"},
    {6, 14336, 2, "R1 + R2 + ((R3 + R4 + R5 + R6) || Rload)", "((R3 + R4 + R5 + R6) || Rload)"},
    {6, 14337, 3, "R1 + R2 + R3 + ((R4 + R5 + R6) || Rload)", "((R4 + R5 + R6) || Rload)"},
    {6, 21094, 3, "R1 + R2 + R3 + ((R4 + R5 + R6) || Rload)", "((R4 + R5 + R6) || Rload)"},
    {6, 21095, 4, "R1 + R2 + R3 + R4 + ((R5 + R6) || Rload)", "((R5 + R6) || Rload)"},
    {6, 23647, 4, "R1 + R2 + R3 + R4 + ((R5 + R6) || Rload)", "((R5 + R6) || Rload)"},
    {6, 23648, 5, "R1 + R2 + R3 + R4 + R5 + (R6 || Rload)", "(R6 || Rload)"},
    {6, 32767, 5, "R1 + R2 + R3 + R4 + R5 + (R6 || Rload)", "(R6 || Rload)"},
    // One value read against each count's own bands.
    {3, 30000, 2, "R1 + R2 + (R3 || Rload)", "(R3 || Rload)"},
    {4, 30000, 3, "R1 + R2 + R3 + (R4 || Rload)", "(R4 || Rload)"},
    {5, 30000, 4, "R1 + R2 + R3 + R4 + (R5 || Rload)", "(R5 || Rload)"},
    {6, 30000, 5, "R1 + R2 + R3 + R4 + R5 + (R6 || Rload)", "(R6 || Rload)"},
};

TEST_F(TB_VoltsDivTest, ScrollBarMovesTheTappingPoint)
{
    open();
    // Every resistor 1k, so the lower chain shows the tapping position.
    chooseCount(6);
    // All six values go in while all six buttons are in use. Resistors hidden by a smaller count
    // keep their values, so the loop below need not enter them again.
    for (int i = 2; i <= 7; ++i)
        enter(i, QStringLiteral("1000"));
    for (const TapCase& c : tapCases) {
        SCOPED_TRACE(QStringLiteral("count %1 scroll %2").arg(c.count).arg(c.scroll).toStdString());
        chooseCount(c.count);
        scrollTo(c.scroll);
        EXPECT_EQ(TB_VoltsDiv::tapPosition(c.count, c.scroll), c.position);
        EXPECT_EQ(window->ChainExpression, QString::fromUtf8(c.chain));
        EXPECT_EQ(window->TapExpression, QString::fromUtf8(c.tap));
        // With five resistors tapped at position 2, R3 + R4 + R5 gives 3000. The exact comparison
        // also shows that the field holds the plain series sum, before the load is put in
        // parallel.
        EXPECT_EQ(window->LowerChainResistance, 1000.0 * (c.count - c.position));
        EXPECT_EQ(figure().value(0), QStringLiteral("Total Resistance = ") + QString::fromUtf8(c.chain));
        EXPECT_EQ(figure().value(5),
                  QStringLiteral("Voltage at tapping point = ") + QString::fromUtf8(c.tap) + QStringLiteral(" \u00D7 I"));
    }
    // Counts outside 2 to 6 give 0, which is not a tapping position, since real ones start at 1.
    EXPECT_EQ(TB_VoltsDiv::tapPosition(7, 0), 0);
    EXPECT_EQ(TB_VoltsDiv::tapPosition(1, 0), 0);
}

TEST_F(TB_VoltsDivTest, ExampleWithAndWithoutTheLoad)
{
    open();
    enterExampleResistors();
    enter(0, QStringLiteral("100"));
    // Without a load the divider is unloaded (an open circuit of 1E12 ohms).
    EXPECT_EQ(results(), (QStringList{"22.60k", "4.42mA", "77.88V"}));
    EXPECT_EQ(window->LoadResistance, 1e12);
    EXPECT_TRUE(inputLabel(1).isEmpty());
    scrollTo(19978);
    // Tapped after R2, only R3 is below: 100 × 5600 / 22600 = 24.78V.
    EXPECT_EQ(result(2), QStringLiteral("24.78V"));

    scrollTo(0);
    enter(1, QStringLiteral("8200"));
    EXPECT_EQ(inputLabel(1), QStringLiteral("8.20k"));
    // 17.6k in parallel with 8.2k is 5593.8 ohms, so the chain drops to 10593.8 ohms and the
    // current rises to 9.44mA.
    EXPECT_EQ(results(), (QStringList{"10.59k", "9.44mA", "52.80V"}));
    scrollTo(19978);
    // Now 5.6k in parallel with 8.2k is 3327.54 ohms; with R1 + R2 = 17k above it the chain is
    // 20327.54 ohms.
    EXPECT_EQ(results(), (QStringList{"20.33k", "4.92mA", "16.37V"}));

    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("20327.54ohms"));
    // The plain form outlasts a redraw.
    scrollTo(0);
    EXPECT_EQ(NumberFormatMode, -1);
    // 100 x 5593.798 / 10593.798 = 52.802576 (a single gave 52.80257).
    EXPECT_EQ(result(2), QStringLiteral("52.80258V"));
    // The toggle and the redraw leave the load's label in the short form.
    EXPECT_EQ(inputLabel(1), QStringLiteral("8.20k"));
}

TEST_F(TB_VoltsDivTest, ANewValueBelowTheTapCountsAtOnce)
{
    open();
    enterExampleResistors();
    enter(0, QStringLiteral("100"));
    ASSERT_EQ(result(2), QStringLiteral("77.88V"));
    // The tap is after R1, so this changes R3 below it without moving the scroll bar. The lower
    // sum must be refreshed before the voltage is worked out: 100 × 22000 / 27000 = 81.48V, where
    // a stale 17600 would give a wrong figure.
    enter(4, QStringLiteral("10000"));
    EXPECT_EQ(window->LowerChainResistance, 22000.0);
    EXPECT_EQ(result(2), QStringLiteral("81.48V"));
}

TEST_F(TB_VoltsDivTest, FirstResistorValueEnablesVoltageAndLoad)
{
    open();
    // pressButton reports success even for a disabled button, so the check that matters is that no
    // entry form was loaded.
    ASSERT_TRUE(pressButton(0));
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("InputForm"))) << "a disabled button opens nothing";
    enter(2, QStringLiteral("1000"));
    EXPECT_TRUE(window->SelectButton(0)->isEnabled());
    EXPECT_TRUE(window->SelectButton(1)->isEnabled());
    ASSERT_TRUE(pressButton(0));
    auto* input = qobject_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->kind(), QStringLiteral("Positive Voltage."));
    // The active label tells which value the entry belongs to, so it must follow the button
    // pressed.
    EXPECT_EQ(ActiveInputLabel, window->InputLabel(0));
    // Each entry is cancelled before the next button is pressed, which leaves the voltage and the
    // load unset.
    valueEntry().pressCancel();
    ASSERT_TRUE(pressButton(1));
    EXPECT_EQ(InputValueType, QStringLiteral("Resistance."));
    valueEntry().pressCancel();
}

TEST_F(TB_VoltsDivTest, CountShowsItsResistorsAndSizesTheScrollBar)
{
    open();
    enterExampleResistors();
    enter(0, QStringLiteral("100"));
    for (int count = 2; count <= 6; ++count) {
        chooseCount(count);
        // The height grows by 480 / 15 = 32 for each resistor on top of 255 / 15 = 17, giving 81
        // for two and 209 for six. Both terms divide evenly by 15, so the integer division loses
        // nothing.
        EXPECT_EQ(window->VScroll1->height(), (480 * count + 255) / 15) << count;
        for (int i = 2; i <= 7; ++i)
            EXPECT_EQ(window->SelectButton(i)->isVisibleTo(window), i <= count + 1);
    }
    // R3 hidden keeps its value and takes part again when shown.
    chooseCount(2);
    // Only R1 + R2 = 5k + 12k count now, although R3's label, checked next, still holds its value.
    EXPECT_EQ(result(0), QStringLiteral("17k"));
    EXPECT_EQ(inputLabel(4), QStringLiteral("5.60k"));
    chooseCount(3);
    EXPECT_EQ(result(0), QStringLiteral("22.60k"));
}

TEST_F(TB_VoltsDivTest, EntriesAreTakenAsMagnitudes)
{
    open();
    // A raw entry is used to get a minus sign in. The resistor comes first, as the voltage button
    // is disabled until one has a value.
    ASSERT_TRUE(pressButton(2) && acceptRawEntry(registry(), QStringLiteral("-1000")));
    EXPECT_EQ(window->ResistorValues[2], 1000.0);
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-10")));
    EXPECT_EQ(window->AppliedVoltage, 10.0);
    EXPECT_EQ(inputLabel(0), QStringLiteral("10V"));
    // R2 has not been entered and adds nothing, so the current is 10 / 1000 = 10mA.
    EXPECT_EQ(result(1), QStringLiteral("10mA"));
}

TEST_F(TB_VoltsDivTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    chooseCount(6);
    // This valid resistor enables buttons 0 and 1, and the count of six brings the remaining ones
    // into use, so the awkward values can reach all eight.
    enter(2, QStringLiteral("1000"));
    enterAwkwardValues({0, 1, 2, 3, 4, 5, 6, 7});
    window->formatting->click();
    // The tap moves to its last position, after R5, so the awkward values are also worked through
    // with a different split of the chain.
    scrollTo(32767);
    expectNoBrokenNumbers();
}

TEST_F(TB_VoltsDivTest, FigureIsDrawnAtTheBaseSizeWhateverTheZoomStep)
{
    open();
    // Raised after opening, so that the redraw caused by the scroll meets the larger step.
    TextSizeIncrease = 3;
    scrollTo(30000);
    const auto& log = window->Picture1->textLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last().pointSize, 7.0); // size code 6
    EXPECT_FALSE(log.last().bold);
    // Drawing at the base size must leave the shared zoom step as it was found, or other text
    // would change size afterwards.
    EXPECT_EQ(TextSizeIncrease, 3.0);
}

TEST_F(TB_VoltsDivTest, RedrawIsQuick)
{
    open();
    chooseCount(6);
    int value = 0;
    const double ms = bestMilliseconds([&] {
        // The value alternates so that every pass really moves the bar. With six resistors 0 taps
        // after R1 and 30000 after R5, so the formulas and the figure change each time.
        value = value == 0 ? 30000 : 0;
        scrollTo(value);
    });
    EXPECT_LT(ms, timeLimit(5.0));
}

} // namespace
