/*
 * Tests the series impedance window for R with C, R with L, and all three. A test picks the
 * combination, enters its values by row and reads one or two reactances followed by the impedance.
 * The last result row and the fourth input row are shown only for the full combination. Reactance
 * names quote the entered component and frequency, so names are checked as closely as values.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "platform/TextFit.h"
#include "toolbox/TB_SeriImped.h"

namespace {

class TB_SeriImpedTest : public DcCalculatorFixture<TB_SeriImped> {
protected:
    TB_SeriImpedTest() : DcCalculatorFixture("TB_SeriImped") {}
};

// Capacitance is typed in microfarads, so 0.1 reads 100nF. The result listed is the first row, a
// reactance: 1 / (2 × pi × 20000 × 0.1e-6) = 79.58 ohms, 2 × pi × 50 × 0.25 = 78.54 ohms, and 1 /
// (2 × pi × 33 × 30e-6) = 160.76 ohms.
const CalculatorOptionCase combinationCases[] = {
    {0, "Impedance Z of R & C.", {"Resistance R", "Capacitance C", "Frequency F"},
     {"Resistance.", "Capacitance.", "Frequency."},
     {"Impedance Z =", "R\u00B2 + Xc\u00B2", "Xc = reactance of C at applied frequency"},
     "R = 50ohms : C = 0.1\u00B5F : Freq = 20kHz", {"50", "0.1", "20000"}, {"50R", "100nF", "20kHz"},
     "Reactance of 100nF at 20kHz", "79.58R", "79.57747ohms"},
    {1, "Impedance Z of R & L.", {"Resistance R", "Inductance L", "Frequency F"},
     {"Resistance.", "Inductance.", "Frequency."},
     {"Impedance Z =", "R\u00B2 + XL\u00B2", "XL = reactance of L at applied frequency"},
     "R = 33Ohms : L = 250mH : Freq = 50Hz", {"33", "0.25", "50"}, {"33R", "250mH", "50Hz"},
     "Reactance of 250mH at 50Hz", "78.54R", "78.53982ohms"},
    {2, "Impedance Z of RCL.", {"Resistance R", "Capacitance C", "Inductance L", "Frequency F"},
     {"Resistance.", "Capacitance.", "Inductance.", "Frequency."},
     {"Impedance Z =", "R\u00B2 + (Xc - XL)\u00B2", "Xc = reactance of C", "XL = reactance of L"},
     "R = 25Ohms : C = 30\u00B5F : L = 250mH : Freq = 33Hz", {"25", "30", "0.25", "33"},
     {"25R", "30\u00B5F", "250mH", "33Hz"}, "Reactance of 30\u00B5F at 33Hz", "160.76R", "160.7626ohms"},
};

// The rows after the first: reactance of L (R, C and L only) and Z.
const QStringList furtherRows[] = {
    {"Impedance Z", "93.98R"},
    {"Impedance Z", "85.19R"},
    {"Reactance of 250mH at 33Hz", "51.84R", "Impedance Z", "111.76R"},
};

TEST_F(TB_SeriImpedTest, EachCombinationWorksItsExample)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Series Impedance."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Impedance."));
    EXPECT_EQ(window->TestInputBox->font().family(), QStringLiteral("Comic Sans MS"));
    for (const CalculatorOptionCase& c : combinationCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        for (int row = 0; row < 3; ++row)
            EXPECT_TRUE(resultName(row).isEmpty() && result(row).isEmpty()) << row;
        // Only R, C and L together give two reactances and so need a third result row.
        EXPECT_EQ(window->Resultvalue(2)->isVisibleTo(window), c.option == 2);
        enterOptionValues(c);
        // Indexed by option, so the list must keep the order of the combinations. The impedances
        // follow from the reactances: sqrt(50² + 79.58²) = 93.98, sqrt(33² + 78.54²) = 85.19 and
        // sqrt(25² + (160.76 - 51.84)²) = 111.76.
        const QStringList& further = furtherRows[c.option];
        // The list holds name and value in pairs: row 1 reads items 0 and 1, row 2 items 2 and 3.
        for (int row = 1; row <= further.size() / 2; ++row) {
            EXPECT_EQ(resultName(row), further[2 * (row - 1)]);
            EXPECT_EQ(result(row), further[2 * (row - 1) + 1]);
        }
    }
}

// A reactance's name quotes the component and the frequency as typed, every
// figure kept: 2.655µF, never the two-decimal 2.66µF.
struct TypedNameCase {
    int option;
    // In row order for the option: resistance, component, frequency.
    QStringList typed;
    const char* name;
};

const TypedNameCase typedNameCases[] = {
    {0, {"1234.5678", "2.655", "50"}, "Reactance of 2.655\u00B5F at 50Hz"},
    {0, {"50", "0.1", "20000.5"}, "Reactance of 100nF at 20.0005kHz"},
    {1, {"33", "0.2655", "1234.5678"}, "Reactance of 265.50mH at 1.2345678kHz"},
};

TEST_F(TB_SeriImpedTest, ReactanceNamesQuoteTheTypedValues)
{
    ASSERT_NE(open(), nullptr);
    for (const TypedNameCase& c : typedNameCases) {
        SCOPED_TRACE(c.name);
        window->SelectOption(c.option)->click();
        for (int index = 0; index < c.typed.size(); ++index)
            enter(index, c.typed[index]);
        // Fractions are padded to at least two decimals, so 0.2655H reads 265.50mH, while longer
        // ones keep every figure and whole numbers have none.
        EXPECT_EQ(resultName(0), QString::fromUtf8(c.name));
    }
}

TEST_F(TB_SeriImpedTest, ResultsWaitForEveryValueButR)
{
    open();
    enter(0, QStringLiteral("50"));
    // With no component or frequency yet, the name is the general one; the quoted form needs both.
    EXPECT_EQ(resultName(0), QStringLiteral("Reactance Xc"));
    EXPECT_EQ(resultName(1), QStringLiteral("Impedance Z"));
    EXPECT_TRUE(result(0).isEmpty() && result(1).isEmpty());

    // Without R the impedance is the reactance.
    window->SelectOption(0)->click();
    enter(1, QStringLiteral("0.1"));
    enter(2, QStringLiteral("20000"));
    // An empty resistance counts as zero, so sqrt(0 + 79.58²) gives the same figure in both rows.
    EXPECT_EQ(result(0), QStringLiteral("79.58R"));
    EXPECT_EQ(result(1), QStringLiteral("79.58R"));
}

// At resonance the reactances cancel and Z is R.
TEST_F(TB_SeriImpedTest, ResonanceLeavesR)
{
    open();
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("100"));
    enter(1, QStringLiteral("1"));
    enter(2, QStringLiteral("1"));
    // With 1µF and 1H resonance is at 1 / (2 × pi × sqrt(1e-6)) = 159.1549Hz, where each reactance
    // is about 1000 ohms. The typed frequency is rounded, but the tiny difference left disappears
    // beside 100² under the root.
    enter(3, QStringLiteral("159.1549"));
    EXPECT_EQ(result(2), QStringLiteral("100R"));
}

// A reactance's name gives its component and frequency with every figure
// typed, as their value labels do.
TEST_F(TB_SeriImpedTest, TheReactanceNamesItsValuesAsTyped)
{
    struct Case {
        int option;
        // A null pointer marks a component that the combination does not have.
        const char* capacitance;
        const char* inductance;
        const char* frequency;
        const char* firstName;
        // The second row is the inductive reactance for R, C and L, and the impedance for the
        // two-component combinations.
        const char* secondName;
    };
    const Case cases[] = {
        {0, "2.655", nullptr, "15125", "Reactance of 2.655\u00B5F at 15.125kHz", "Impedance Z"},
        {1, nullptr, "0.0015125", "2.655", "Reactance of 1.5125mH at 2.655Hz", "Impedance Z"},
        {2, "0.125", "12.345678", "1234.5678", "Reactance of 125nF at 1.2345678kHz",
         "Reactance of 12.345678H at 1.2345678kHz"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstName);
        window->SelectOption(c.option)->click();
        enter(0, QStringLiteral("47"));
        // Row 0 is the resistance. The row advances only for a value that is present, so the fixed
        // order C, L, frequency matches the rows of every combination.
        int row = 1;
        for (const char* typed : {c.capacitance, c.inductance, c.frequency}) {
            if (typed)
                enter(row++, QString::fromLatin1(typed));
        }
        EXPECT_EQ(resultName(0), QString::fromUtf8(c.firstName));
        EXPECT_EQ(resultName(1), QString::fromUtf8(c.secondName));
    }
}

// A name carrying two typed values of many figures prints smaller on its
// one line rather than wrapping out of its row.
TEST_F(TB_SeriImpedTest, ReactanceNamesOfManyFiguresStayWhole)
{
    open();
    window->SelectOption(0)->click();
    enter(0, QStringLiteral("0.01"));
    enter(1, QStringLiteral("0.01000001"));
    enter(2, QStringLiteral("0.010000001"));
    // 0.01000001µF is 10.00001nF; the frequency stays in hertz with all its figures, which makes
    // the name unusually long.
    EXPECT_EQ(resultName(0), QString::fromUtf8("Reactance of 10.00001nF at 0.010000001Hz"));
    // Asks for the captions that do not fit their place; an empty list means that the long name
    // still fits.
    EXPECT_TRUE(captionFitFaults(*window).isEmpty());
}

TEST_F(TB_SeriImpedTest, NegativeValuesCountAsMagnitudes)
{
    open();
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-50")));
    // Row 1, the capacitance, is left out, since only the stored values and labels matter here.
    ASSERT_TRUE(pressButton(2) && acceptRawEntry(registry(), QStringLiteral("-20000")));
    EXPECT_EQ(inputLabel(0), QStringLiteral("50R"));
    EXPECT_EQ(inputLabel(2), QStringLiteral("20kHz"));
    // A sign kept on either value would change the sum: -50 + 20000 would give 19950.
    EXPECT_EQ(window->Resistance + window->Frequency, 20050.0);
}

TEST_F(TB_SeriImpedTest, BackToRandCHidesTheFourthRows)
{
    open();
    window->SelectOption(2)->click();
    // Fills every row of the largest combination, so the switch back has something to clear in
    // each.
    enterOptionValues(combinationCases[2]);
    window->SelectOption(0)->click();
    EXPECT_EQ(window->Resistance + window->Capacitance + window->Inductance + window->Frequency, 0.0);
    EXPECT_FALSE(window->SelectButton(3)->isVisibleTo(window));
    EXPECT_FALSE(window->Resultsbox(2)->isVisibleTo(window));
    // Goes through the third result row as well: it must be blank, not merely hidden.
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(inputLabel(row).isEmpty() && result(row).isEmpty()) << row;
}

TEST_F(TB_SeriImpedTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int combination = 0; combination < 3; ++combination) {
        window->SelectOption(combination)->click();
        // Only the full combination has a fourth input row.
        enterAwkwardValues(combination == 2 ? QList<int>{0, 1, 2, 3} : QList<int>{0, 1, 2});
        // The numbers are checked in the other format too; the second click restores the first one
        // for the next combination.
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

} // namespace
