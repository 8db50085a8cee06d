/*
 * Checks the impedance of a resistor in parallel with a capacitor, an inductor or both. The first
 * result row shows a reactance and comes from the shared case table; the rows after it, ending
 * with the impedance, come from a second table looked up by option number. Capacitances are typed
 * in microfarads, the other values in ohms, henries and hertz. The tests without a table enter
 * values in a chosen order, to show when results appear and what happens at resonance.
 */
#include "DcCalculatorFixture.h"
#include "support/Timing.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_ParImped.h"

namespace {

class TB_ParImpedTest : public DcCalculatorFixture<TB_ParImped> {
protected:
    TB_ParImpedTest() : DcCalculatorFixture("TB_ParImped") {}
};

// For the first case Xc = 1 / (2π × 100Hz × 100nF) = 15915.49 ohms, and 5000 × 15915.49 / √(5000²
// + 15915.49²) gives the 4.77k listed in furtherRows.
const CalculatorOptionCase combinationCases[] = {
    {0, "Impedance Z of RC.", {"Resistance R", "Capacitance C", "Frequency F"},
     {"Resistance.", "Capacitance.", "Frequency."},
     {"Impedance Z =", "R \u00D7 Xc", "R\u00B2 + Xc\u00B2", "Xc = reactance of C at applied frequency"},
     "R = 5kOhms : C = 100nF : Freq = 100Hz", {"5000", "0.1", "100"}, {"5k", "100nF", "100Hz"},
     "Reactance of 100nF at 100Hz", "15.92k", "15915.49ohms"},
    {1, "Impedance Z of RL.", {"Resistance R", "Inductance L", "Frequency F"},
     {"Resistance.", "Inductance.", "Frequency."},
     {"Impedance Z =", "R \u00D7 XL", "R\u00B2 + XL\u00B2", "XL = reactance of L at applied frequency."},
     "R = 500ohms : L = 120mH : Freq = 50Hz", {"500", "0.12", "50"}, {"500R", "120mH", "50Hz"},
     "Reactance of 120mH at 50Hz", "37.70R", "37.69911ohms"},
    {2, "Impedance Z of RCL.", {"Resistance R", "Capacitance C", "Inductance L", "Frequency F"},
     {"Resistance.", "Capacitance.", "Inductance.", "Frequency."},
     {"Impedance Z =", "R \u00D7 Xc \u00D7 XL", "Xc\u00B2 \u00D7 XL\u00B2 + R\u00B2(Xc - XL)\u00B2", "Xc = reactance of C.",
      "XL = reactance of L."},
     "R = 10kOhms : C = 1nF : L = 5mH : Freq = 15kHz", {"10000", "0.001", "0.005", "15000"},
     {"10k", "1nF", "5mH", "15kHz"}, "Reactance of 1nF at 15kHz", "10.61k", "10610.33ohms"},
};

// Indexed by option number, so the order must follow the options. Each list alternates name and
// value for the rows from 1 on; the third has two pairs because that circuit shows two reactances
// before its impedance.
const QStringList furtherRows[] = {
    {"Impedance Z", "4.77k"},
    {"Impedance Z", "37.59R"},
    {"Reactance of 5mH at 15kHz", "471.24R", "Impedance Z", "492.54R"},
};

TEST_F(TB_ParImpedTest, EachCombinationWorksItsExample)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Parallel Impedance."));
    EXPECT_EQ(window->TestInputBox->font().family(), QStringLiteral("Arial"));
    for (const CalculatorOptionCase& c : combinationCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        enterOptionValues(c);
        const QStringList& further = furtherRows[c.option];
        // Half the list length is the number of rows: row 1 reads entries 0 and 1, row 2 reads
        // entries 2 and 3.
        for (int row = 1; row <= further.size() / 2; ++row) {
            EXPECT_EQ(resultName(row), further[2 * (row - 1)]);
            EXPECT_EQ(result(row), further[2 * (row - 1) + 1]);
        }
    }
}

// Without R the parallel impedance is 0, which leaves every result empty.
TEST_F(TB_ParImpedTest, ResultsWaitForR)
{
    open();
    enter(1, QStringLiteral("0.1"));
    enter(2, QStringLiteral("100"));
    EXPECT_EQ(resultName(0), QStringLiteral("Reactance Xc"));
    EXPECT_EQ(resultName(1), QStringLiteral("Impedance Z"));
    // The reactance could be worked out from C and F alone, but its row stays empty too until R is
    // there.
    EXPECT_TRUE(result(0).isEmpty() && result(1).isEmpty());
    enter(0, QStringLiteral("5000"));
    EXPECT_EQ(result(1), QStringLiteral("4.77k"));
}

// 1µF and 1H resonate at 1 / (2π × √(1e-6)) = 159.1549Hz, where both reactances are about 1000
// ohms. The (Xc - XL) term vanishes, Xc × XL cancels, and the impedance is R, 100 ohms.
TEST_F(TB_ParImpedTest, ResonanceLeavesR)
{
    open();
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("100"));
    enter(1, QStringLiteral("1"));
    enter(2, QStringLiteral("1"));
    enter(3, QStringLiteral("159.1549"));
    EXPECT_EQ(result(2), QStringLiteral("100R"));
}

TEST_F(TB_ParImpedTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int combination = 0; combination < 3; ++combination) {
        window->SelectOption(combination)->click();
        // The combination with both C and L has a fourth input, the frequency at index 3.
        enterAwkwardValues(combination == 2 ? QList<int>{0, 1, 2, 3} : QList<int>{0, 1, 2});
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

TEST_F(TB_ParImpedTest, SetUpAndRecomputeAreInstant)
{
    open();
    window->SelectOption(2)->click();
    enter(0, QStringLiteral("1000"));
    enter(1, QStringLiteral("1"));
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(2); }), timeLimit(5.0));
}

} // namespace
