/*
 * Tests the window for RC phase networks: phase advance, phase retard, and the frequency at which
 * a three-stage network shifts by 180°. The first two options take resistance, capacitance and
 * frequency. The third takes two values and puts its result in the same Frequency field that the
 * others use as an input. The tests run the worked examples, check how rows and fields change
 * between options, try negative and awkward entries, and time the change of option.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_Phasecal.h"

namespace {

class TB_PhasecalTest : public DcCalculatorFixture<TB_Phasecal> {
protected:
    TB_PhasecalTest() : DcCalculatorFixture("TB_Phasecal") {}
};

const QStringList rcf = {"Resistance R", "Capacitance C", "Frequency F"};
const QStringList rcfKinds = {"Resistance.", "Capacitance.", "Frequency."};

// With x = 2 × pi × f × C × R, the advance is atan(1 / x) and the retard atan(x). In the first
// case x = 3.1416, giving 17.66°, and in the second x = 17.279, giving 86.69°. In the third the 6
// counts as its square root: 1 / (2 × pi × 2.4495 × 10µF × 5k) = 1.2995Hz. Capacitances are typed
// in microfarads.
const CalculatorOptionCase phaseCases[] = {
    {0, "Phase Advance for RC Combination.", rcf, rcfKinds,
     {"Phase advance = tan", "-1", "1", "2 \u00D7 pi \u00D7 f \u00D7 C \u00D7 R", "Vout leads Vin by \u00D8 degrees."},
     "R = 5kOhms : C = .1\u00B5F : Freq = 1kHz.", {"5000", "0.1", "1000"}, {"5k", "100nF", "1kHz"},
     "Phase advance", "17.66\u00B0", "17.65679\u00B0"},
    {1, "Phase Retard for RC Combination.", rcf, rcfKinds,
     {"Phase retard = tan", "-1", " (2 \u00D7 pi \u00D7 f \u00D7 C \u00D7 R)", "Vout lags Vin by \u00D8 degrees."},
     "R = 2.2kOhms : C = .25\u00B5F : Freq = 5kHz.", {"2200", "0.25", "5000"}, {"2.20k", "250nF", "5kHz"},
     "Phase retard", "86.69\u00B0", "86.68773\u00B0"},
    {2, "Frequency for 180\u00B0 Phase Shift.", {"Resistance R", "Capacitance C"}, {"Resistance.", "Capacitance."},
     {"Frequency F  =", "1", "2 \u00D7 pi \u00D7   6 \u00D7 C \u00D7 R", "Vout lags Vin by 180\u00B0 @ frequency F.",
      "3 stage network."},
     "R = 5kOhms : C = 10\u00B5F", {"5000", "10"}, {"5k", "10\u00B5F"}, "Frequency", "1.30Hz", "1.30Hz"},
};

TEST_F(TB_PhasecalTest, EachNetworkWorksItsExample)
{
    mainWindow().toolsubmenu2_Click(3);
    window = dynamic_cast<TB_Phasecal*>(registry().loadedForm(QStringLiteral("TB_Phasecal")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Phase Advance, Retard and 180 degree Shift Networks."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Phase."));
    EXPECT_EQ(window->SelectOption(2)->caption(), QStringLiteral("180\u00B0 shift."));
    for (const CalculatorOptionCase& c : phaseCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // The frequency row has to disappear for the 180° option, whose case lists two buttons,
        // and be there for the others.
        EXPECT_EQ(window->SelectButton(2)->isVisibleTo(window), c.buttons.size() == 3);
        EXPECT_EQ(window->InputLabel(2)->isVisibleTo(window), c.buttons.size() == 3);
        EXPECT_TRUE(resultName(0).isEmpty());
        enterOptionValues(c);
    }
    // The network's frequency is kept until the next option click.
    EXPECT_NEAR(window->Frequency, 1.2995, 1e-4);
    window->SelectOption(0)->click();
    EXPECT_TRUE(window->SelectButton(2)->isVisibleTo(window));
    EXPECT_TRUE(inputLabel(2).isEmpty());
    EXPECT_EQ(window->Frequency, 0.0);
}

TEST_F(TB_PhasecalTest, NearFortyFiveDegreesAndNegativeEntries)
{
    open();
    enter(0, QStringLiteral("1000"));
    enter(1, QStringLiteral("1"));
    // With 1k and 1µF, 159.155Hz makes 2 × pi × f × C × R almost exactly 1. Advance and retard
    // then meet at 45°, so the same numbers serve both options.
    enter(2, QStringLiteral("159.155"));
    EXPECT_EQ(result(0), QStringLiteral("45.00\u00B0"));
    window->SelectOption(1)->click();
    // A negative resistance reaching the label is used as its magnitude.
    ASSERT_TRUE(pressButton(0) && acceptRawEntry(registry(), QStringLiteral("-1000")));
    EXPECT_EQ(window->Resistance, 1000.0);
    EXPECT_EQ(inputLabel(0), QStringLiteral("1k"));
    enter(1, QStringLiteral("1"));
    EXPECT_TRUE(result(0).isEmpty()) << "the frequency is still missing";
    enter(2, QStringLiteral("159.155"));
    EXPECT_EQ(result(0), QStringLiteral("45.00\u00B0"));
}

TEST_F(TB_PhasecalTest, AwkwardEntriesShowNoBrokenNumber)
{
    open();
    for (int quantity = 0; quantity < 3; ++quantity) {
        window->SelectOption(quantity)->click();
        // The 180° option has no frequency row, so row 2 is left out there.
        enterAwkwardValues(quantity == 2 ? QList<int>{0, 1} : QList<int>{0, 1, 2});
    }
}

// Setting up any option, its figure and notes fitted to the picture, is
// instant.
TEST_F(TB_PhasecalTest, EveryOptionSetsUpQuickly)
{
    open();
    double worst = 0;
    // This keeps the slowest of the three options, so the limit below holds for each of them.
    for (int quantity = 0; quantity < 3; ++quantity)
        worst = std::max(worst, bestMilliseconds([&] { window->SelectOption(quantity)->click(); }));
    EXPECT_LT(worst, timeLimit(5.0));
}

} // namespace
