/*
 * Checks the inductor calculator through its four options: induced emf, inductance of an air-cored
 * coil, reactance, and inductance from a known reactance. An option click sets up the buttons and
 * empties the values, and the result is worked once the needed values are entered. The tests
 * compare labels and results with worked figures, then look at the sign of the emf, the change of
 * length unit, awkward entries and the setup time.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_Indcalc.h"

namespace {

class TB_IndcalcTest : public DcCalculatorFixture<TB_Indcalc> {
protected:
    TB_IndcalcTest() : DcCalculatorFixture("TB_Indcalc") {}
};

// Inductance is typed in henries and coil sizes in centimetres. The emf is -0.25 × 0.25 / 0.015 =
// -4.17 V. The coil has an area of 0.785 cm², so 4 pi / 10^7 × 50² × 7.85E-05 m² / 0.035 m gives
// 7.05 µH. The exponent -7 is a text of its own in the picture, hence its separate entry.
const CalculatorOptionCase inductorCases[] = {
    {0, "Induced Emf in an Inductor.", {"Inductance L", "Current I", "Time t"}, {"Inductance.", "Current.", "Time."},
     {"emf =", "-L \u00D7 dI", "dt", "d = change"}, "L = 250mH : I = 250mA : t = 15ms", {"0.25", "0.25", "0.015"},
     {"250mH", "250mA", "15ms"}, "Induced EMF", "-4.17V", "-4.166667V"},
    {1, "Small Air-Cored Inductor.", {"Number turns N", "Core Diameter d", "Winding length l"},
     {"Positive Integer No.", "Length.", "Length."},
     // µo is worked as 4 pi / 10^7 with pi in full, and named so.
     {"L  =", "\u00B5o \u00D7 N\u00B2 \u00D7 A", "l \u00D7 100",
      "\u00B5o = absolute permeability of free space. = 4 \u00D7 pi \u00D7 10", "-7",
      "N = No. turns. A = cross sectional area. l = winding length cm."},
     "N = 50 : Diameter = 1cm : Length = 3.5cm", {"50", "1", "3.5"}, {"50turns", "1cm", "3.50cm"}, "Inductance",
     "7.05\u00B5H", "7.049717E-06H"},
    {2, "Inductive Reactance at Applied Frequency.", {"Frequency F", "Inductance L"}, {"Frequency.", "Inductance."},
     {"XL = 2 \u00D7 pi \u00D7 f \u00D7 L"}, "Freq = 50Hz : L = 250mH", {"50", "0.25"}, {"50Hz", "250mH"},
     "Inductive Reactance", "78.54R", "78.53982ohms"},
    {3, "Determine Inductor Value.", {"Frequency F", "Reactance XL"}, {"Frequency.", "Resistance."},
     {"L =", "XL", "2 \u00D7 pi \u00D7 f", "XL = Inductor reactance at applied frequency."}, "F= 1kHz : XL = 1kOhms",
     {"1000", "1000"}, {"1kHz", "1k"}, "Inductance", "159.15mH", "0.1591549H"},
};

TEST_F(TB_IndcalcTest, EachQuantityWorksItsExample)
{
    mainWindow().toolsubmenu2_Click(11);
    // Opened from the menu rather than by open(), so the pointer that the helpers use is set here.
    window = dynamic_cast<TB_Indcalc*>(registry().loadedForm(QStringLiteral("TB_Indcalc")));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Induced Emf, Inductance, Reactance and Value."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Select."));
    for (const CalculatorOptionCase& c : inductorCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        // The emf and coil options take three values; for the other two the third button must be
        // hidden.
        EXPECT_EQ(window->SelectButton(2)->isVisibleTo(window), c.buttons.size() == 3);
        EXPECT_TRUE(result(0).isEmpty());
        enterOptionValues(c);
    }
}

// The emf is -L × dI / dt, as drawn: a rising current induces a negative
// emf and a falling one a positive emf.
TEST_F(TB_IndcalcTest, TheEmfOpposesTheChangeOfCurrent)
{
    open();
    enter(0, QStringLiteral("0.25"));
    enter(1, QStringLiteral("0.25"));
    enter(2, QStringLiteral("0.015"));
    EXPECT_EQ(result(0), QStringLiteral("-4.17V"));
    enterNegative(1, QStringLiteral("0.25"));
    EXPECT_EQ(inputLabel(1), QStringLiteral("-250mA"));
    // Two minus signs cancel: -0.25 × -0.25 / 0.015 = 4.17 V.
    EXPECT_EQ(result(0), QStringLiteral("4.17V"));
    enter(2, QStringLiteral("0"));
    EXPECT_TRUE(result(0).isEmpty()) << "no time, no emf";
}

TEST_F(TB_IndcalcTest, LengthsSwitchToMetres)
{
    open();
    window->SelectOption(1)->click();
    enter(2, QStringLiteral("150"));
    // 150 cm is past a metre and reads 1.50m, while the 3.5 of the worked example stays in
    // centimetres.
    EXPECT_EQ(inputLabel(2), QStringLiteral("1.50m"));
    window->SelectOption(2)->click();
    EXPECT_FALSE(window->SelectButton(2)->isVisibleTo(window));
    // The reactance does not use the winding length, and the option click must still clear it
    // along with its button.
    EXPECT_EQ(window->WindingLength, 0.0);
}

TEST_F(TB_IndcalcTest, AwkwardEntriesShowNoBrokenNumber)
{
    open();
    for (int quantity = 0; quantity < 4; ++quantity) {
        window->SelectOption(quantity)->click();
        // Options 0 and 1 have a third value, which the last two do not show.
        enterAwkwardValues(quantity < 2 ? QList<int>{0, 1, 2} : QList<int>{0, 1});
    }
}

// Setting up any option, its figure and notes fitted to the picture, is
// instant.
TEST_F(TB_IndcalcTest, EveryOptionSetsUpQuickly)
{
    open();
    double worst = 0;
    // The slowest option decides, so a single slow figure cannot hide behind three quick ones.
    for (int quantity = 0; quantity < 4; ++quantity)
        worst = std::max(worst, bestMilliseconds([&] { window->SelectOption(quantity)->click(); }));
    EXPECT_LT(worst, timeLimit(5.0));
}

} // namespace
