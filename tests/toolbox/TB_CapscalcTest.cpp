/*
 * Drives the capacitor calculator through its four options (charge, plate capacitance, reactance
 * and capacitor value) and compares what it shows with worked figures. A test opens the window,
 * clicks an option and enters values by button row, then reads the input labels and the result
 * back as text. The helpers work through the fixture's window pointer, so opening comes first.
 * Rounding, negative and oversized entries and the setup time of the options are checked as well.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "platform/Label.h"
#include "toolbox/TB_Capscalc.h"

#include <QTest>

namespace {

class TB_CapscalcTest : public DcCalculatorFixture<TB_Capscalc> {
protected:
    TB_CapscalcTest() : DcCalculatorFixture("TB_Capscalc") {}
};

// Capacitance is typed in microfarads: 1 with 30 V gives 30 µC, and 0.1 reads 100nF. The plate row
// works out as 300 × 8 × (2 - 1) / (1.13 × 0.5) = 4248 pF, shown as 4.25nF when rounded and as
// 0.004248µF in the fuller format, which is the last string of a row.
const CalculatorOptionCase capacitorCases[] = {
    {0, "Calculating Capacitor Charge.", {"Capacitance C", "Voltage V"}, {"Capacitance.", "Positive Voltage."},
     {"Q = C \u00D7 V", "Q has a value measured in Coulombs.", "C is in Farads", "V = voltage across capacitance."},
     "C = 1\u00B5F : V = 30V", {"1", "30"}, {"1\u00B5F", "30V"}, "Charge", "30\u00B5C", "3E-05Coulombs."},
    {1, "Capacitance Between Parallel Plates.", {"Area A cm\u00B2", "Distance d mm", "Constant k", "Plates n"},
     {"Positive Decimal No.", "Positive Decimal No.", "Positive Decimal No.", "Positive Integer No."},
     {"C(pF) =", "A \u00D7 k \u00D7 (n - 1)", "1.13 \u00D7 d", "A = plate surface area cm\u00B2  :  d = plate spacing mm.",
      "k = relative permittivity  :  n = plates."},
     "A = 300sq cm : d = .5mm : k = 8 : n = 2", {"300", "0.5", "8", "2"}, {"300cm\u00B2", "0.50mm", "8", "2"},
     "Capacitance", "4.25nF", "0.004248\u00B5F"},
    {2, "Capacitive Reactance at Applied Frequency.", {"Frequency F", "Capacitance C"}, {"Frequency.", "Capacitance."},
     {"Xc =", "1", "2 \u00D7 pi \u00D7 f \u00D7 C"}, "Freq = 500kHz : C = 100nF", {"500000", "0.1"},
     {"500kHz", "100nF"}, "Capacitive Reactance", "3.18R", "3.183099ohms"},
    {3, "To Determine Capacitor Value.", {"Frequency F", "Reactance Xc"}, {"Frequency.", "Resistance."},
     {"C =", "1", "2 \u00D7 pi \u00D7 f \u00D7 Xc"}, "F= 1kHz : Xc = 1.5915Ohms", {"1000", "1.5915"},
     {"1kHz", "1.5915R"}, "Capacitance", "100\u00B5F", "100\u00B5F"},
};

TEST_F(TB_CapscalcTest, EachQuantityWorksItsExample)
{
    // This test goes through the menu instead of open(), so it has to set the window pointer
    // itself before the helpers can use it.
    mainWindow().toolsubmenu2_Click(5);
    window = dynamic_cast<TB_Capscalc*>(registry().loadedForm(QStringLiteral("TB_Capscalc")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Capacitor Charge, Capacitance, Reactance & Value."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("To find."));
    QString previousName = QStringLiteral("Result");
    for (const CalculatorOptionCase& c : capacitorCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // Rows 2 and 3 belong to the plate option alone, the one case with four buttons; the other
        // three cases must hide both.
        for (int row = 2; row < 4; ++row)
            EXPECT_EQ(window->SelectButton(row)->isVisibleTo(window), c.buttons.size() == 4);
        // The previous quantity's name stays over an empty value.
        EXPECT_EQ(resultName(0), previousName);
        EXPECT_TRUE(result(0).isEmpty());
        enterOptionValues(c);
        // Carried into the next pass: after the charge case, the plate option must still show
        // "Charge" until its own result is worked.
        previousName = QString::fromUtf8(c.name);
    }
}

TEST_F(TB_CapscalcTest, PlatesAreAWholeCountOfTwoOrMore)
{
    open();
    window->SelectOption(1)->click();
    struct Case {
        const char* typed;
        int16_t plates;
    };
    // Counts below 2 are raised to 2, and a half goes to the even neighbour, so 2.5 gives 2 but
    // 3.5 gives 4. 1e30 does not fit an int16_t and leaves the count before it standing, so it
    // must follow the 7.
    const Case cases[] = {{"0", 2}, {"1", 2}, {"1.4", 2}, {"2.5", 2}, {"3.5", 4}, {"7", 7}, {"1e30", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The raw entry hands over text such as 2.5 that the keyboard check further down would
        // refuse, so the rounding in the calculator itself is reached.
        ASSERT_TRUE(pressButton(3) && acceptRawEntry(registry(), QString::fromLatin1(c.typed)));
        EXPECT_EQ(window->Plates, c.plates);
        EXPECT_EQ(inputLabel(3), QString::number(c.plates));
    }
    // The count is typed as a whole number: a point is refused where it is
    // typed, with its note, and the figures before it stand.
    ASSERT_TRUE(pressButton(3));
    auto* entry = qobject_cast<InputForm*>(registry().loadedForm(QString::fromLatin1(InputForm::FormName)));
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry->InputValue, QStringLiteral("2.5"));
    EXPECT_EQ(entry->InputValue->text(), QStringLiteral("2"));
    EXPECT_EQ(entry->KeysNote->caption(), InputForm::refusedKeysNote(entry->kind(), QStringLiteral(".5")));
    ASSERT_TRUE(valueEntry().pressCancel());
    // A large area reads in square metres; the result waits for the spacing.
    enter(0, QStringLiteral("30000"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("3m\u00B2"));
    enter(2, QStringLiteral("1"));
    // The count of 7 accepted in the loop still stands, so the spacing is the one value missing
    // here. As the formula divides by it, no result can be shown yet.
    EXPECT_TRUE(result(0).isEmpty());
    enter(1, QStringLiteral("1"));
    EXPECT_FALSE(result(0).isEmpty());
    expectNoBrokenNumbers();
}

TEST_F(TB_CapscalcTest, ANegativeVoltageGivesTheSameCharge)
{
    open();
    enter(0, QStringLiteral("1"));
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-30")));
    // The sign stays in the stored voltage and in its label; the charge alone is shown by
    // magnitude, 1 µF × 30 V = 30 µC.
    EXPECT_EQ(window->Voltage, -30.0);
    EXPECT_EQ(inputLabel(1), QStringLiteral("-30V"));
    EXPECT_EQ(result(0), QStringLiteral("30\u00B5C"));
}

// A result that rounds up to a prefix boundary reads in the larger unit.
TEST_F(TB_CapscalcTest, AValueJustUnderABoundaryReadsInTheLargerUnit)
{
    open();
    window->SelectOption(3)->click();
    enter(0, QStringLiteral("50"));
    enter(1, QStringLiteral("3183.1")); // 0.9999996 microfarad
    // The unit has to suit the rounded figure. Picked from the unrounded value, it would give
    // 1000nF here and 1000k for the reactance below.
    EXPECT_EQ(result(0), QStringLiteral("1\u00B5F"));
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("50"));
    enter(1, QStringLiteral("0.0031831")); // 999.9996 kilohms
    EXPECT_EQ(result(0), QStringLiteral("1M"));
}

// A reactance beyond the single range reads "out of range" in the value's
// place, never a number left from before.
TEST_F(TB_CapscalcTest, AReactanceTooLargeIsOutOfRange)
{
    open();
    window->SelectOption(2)->click();
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("1")));
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("1")));
    // A proper number is put up first, so that one left behind by the overflow would be noticed.
    ASSERT_EQ(result(0), QStringLiteral("159.15k")); // 1 Hz, 1 microfarad
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("1e-30")));
    // Both entries must be tiny. 1e-30 Hz with 1 µF gives about 1.6E35 ohms, which a single still
    // holds; with 1e-30 µF as well it is about 1.6E65, far past the limit of about 3.4E38.
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("1e-30")));
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
    expectNoBrokenNumbers();
}

TEST_F(TB_CapscalcTest, AwkwardEntriesShowNoBrokenNumber)
{
    open();
    for (int quantity = 0; quantity < 4; ++quantity) {
        window->SelectOption(quantity)->click();
        // The plate option takes four values and the others two, so the list of rows follows the
        // option.
        enterAwkwardValues(quantity == 1 ? QList<int>{0, 1, 2, 3} : QList<int>{0, 1});
    }
}

// Setting up any option, its figure and notes fitted to the picture, is
// instant.
TEST_F(TB_CapscalcTest, EveryOptionSetsUpQuickly)
{
    open();
    double worst = 0;
    // Keeps the slowest of the four options, so one slow setup fails the test however quick the
    // others are.
    for (int quantity = 0; quantity < 4; ++quantity)
        worst = std::max(worst, bestMilliseconds([&] { window->SelectOption(quantity)->click(); }));
    EXPECT_LT(worst, timeLimit(5.0));
}

} // namespace
