/*
 * Drives the Kirchhoff window through its buttons and the value-entry window, then compares the
 * result rows, value labels, stored fields and the texts drawn in the picture. Option 0 is the
 * voltage law with R1, R2 and a loop current; option 1 is the current law, which reuses the first
 * two buttons for I1 and I3 and hides the third. Choosing a law clears the entered values, so the
 * choice has to come before the typing. The tests that loop over cases unload the window after
 * each one, so that the next case starts with a new window.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "platform/TextFit.h"
#include "toolbox/TB_Kirchhoffs.h"

namespace {

class TB_KirchhoffsTest : public DcCalculatorFixture<TB_Kirchhoffs> {
protected:
    // The looping tests pass the same name to registry().unload(), so the two must stay equal.
    TB_KirchhoffsTest() : DcCalculatorFixture("TB_Kirchhoffs") {}

    void chooseCurrentLaw() { window->SelectOption(1)->click(); }
    // Flattens both rows to name, equation, name, equation, so that one comparison covers the two
    // captions and the two texts in order.
    QStringList rows() const { return {resultName(0), result(0), resultName(1), result(1)}; }
};

TEST_F(TB_KirchhoffsTest, OpensOnTheVoltageLawWithoutResults)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Kirchhoff's Voltage and Current Laws."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Kirchhoff's Voltage Law."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Kirchhoff's Law."));
    EXPECT_EQ(window->SelectOption(0)->caption(), QStringLiteral("Voltage"));
    EXPECT_EQ(window->SelectOption(1)->caption(), QStringLiteral("Current"));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Resistor R1"));
    EXPECT_EQ(window->SelectButton(1)->caption(), QStringLiteral("Resistor R2"));
    EXPECT_EQ(window->SelectButton(2)->caption(), QStringLiteral("Loop current I"));
    // isVisibleTo() asks whether the button would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(window->SelectButton(2)->isVisibleTo(window));
    EXPECT_EQ(window->Picture1->width(), 353);
    EXPECT_EQ(window->Picture1->height(), 113);
    // Proc_1 has not run: both rows show their design caption.
    EXPECT_EQ(rows(), (QStringList{"Result", "", "Result", ""}));
    // The comparison covers the order of the drawing as well as the texts, so reordering the
    // drawing calls fails here.
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Working Anticlockwise.", "I × R1 + I × R2 = E1 - E2", "Working Clockwise.",
                           "-I × R1 - I × R2 = E2 - E1", "Connected as a mesh formed by", "R1,E1,R2,E2.",
                           "E1 and E2 are in opposition."}));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("R1 = 1kOhms : R2 = 5kOhms. : I = 5mA."));
}

// 5mA through 1k drops 5V and through 5k drops 25V, hence 30V. The clockwise row is the same sum
// with every sign turned, so it ends in -30V.
TEST_F(TB_KirchhoffsTest, VoltageLawWritesBothDirectionsWithTheEnteredValues)
{
    open();
    enter(0, QStringLiteral("1000"));
    enter(1, QStringLiteral("5000"));
    enter(2, QStringLiteral("0.005"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("1k"));
    EXPECT_EQ(inputLabel(1), QStringLiteral("5k"));
    EXPECT_EQ(inputLabel(2), QStringLiteral("5mA"));
    EXPECT_EQ(rows(), (QStringList{"Clockwise.", "-5mA × 1k - 5mA × 5k = -30V", "Anti-clockwise.",
                                   "5mA × 1k + 5mA × 5k = 30V"}));

    // The button toggles: the first click sets the mode to -1 and writes amps and ohms in full,
    // the second brings back the prefixed form.
    window->formatting->click();
    EXPECT_EQ(NumberFormatMode, -1);
    EXPECT_EQ(result(0), QStringLiteral("-0.005A × 1000ohms - 0.005A × 5000ohms = -30V"));
    EXPECT_EQ(result(1), QStringLiteral("0.005A × 1000ohms + 0.005A × 5000ohms = 30V"));
    EXPECT_EQ(inputLabel(0), QStringLiteral("1k")); // value labels keep their form
    window->formatting->click();
    EXPECT_EQ(result(1), QStringLiteral("5mA × 1k + 5mA × 5k = 30V"));
}

TEST_F(TB_KirchhoffsTest, LoopCurrentKeepsItsSign)
{
    open();
    enter(0, QStringLiteral("1000"));
    enter(1, QStringLiteral("5000"));
    enterNegative(2, QStringLiteral("0.005"));
    // An exact comparison with a double literal: it holds only while the field keeps double
    // precision, since 0.005 rounded to a single is a different number.
    EXPECT_EQ(window->LoopCurrent, -0.005);
    EXPECT_EQ(inputLabel(2), QStringLiteral("-5mA"));
    // Against a negative loop current the clockwise terms change sign; a
    // negative operand after the first stands in brackets.
    EXPECT_EQ(result(0), QStringLiteral("5mA × 1k - (-5mA) × 5k = 30V"));
    // -5mA × 1k is -5V and -5mA × 5k is -25V, so the anti-clockwise total is -30V and the
    // clockwise one 30V.
    EXPECT_EQ(result(1), QStringLiteral("-5mA × 1k + (-5mA) × 5k = -30V"));
    // A current of minus nothing is nothing: no "-0" in either row.
    enterNegative(2, QStringLiteral("0"));
    EXPECT_EQ(result(0), QStringLiteral("0A × 1k - 0A × 5k = 0V"));
    EXPECT_EQ(result(1), QStringLiteral("0A × 1k + 0A × 5k = 0V"));
}

TEST_F(TB_KirchhoffsTest, ValueButtonShowsTheEquationsOfTheStoredValues)
{
    open();
    ASSERT_TRUE(pressValueButton(window, 2));
    // No value is tested for 0: the rows show the zero values at once.
    EXPECT_EQ(rows(), (QStringList{"Clockwise.", "0A × 0R - 0A × 0R = 0V", "Anti-clockwise.",
                                   "0A × 0R + 0A × 0R = 0V"}));
    EXPECT_EQ(InputValueType, QStringLiteral("Current."));
    EXPECT_EQ(InputSuppressed, 0); // the entry is still to come
    // Typing and OK are done here as separate steps after the button press, so that the rows and
    // the input type can be checked while the entry is still open.
    ASSERT_TRUE(valueEntry().type(QStringLiteral("0.002")));
    ASSERT_TRUE(valueEntry().pressOk());
    // Only the current has been entered, so both products are 2mA × 0 and the total stays 0V.
    EXPECT_EQ(result(1), QStringLiteral("2mA × 0R + 2mA × 0R = 0V"));
}

TEST_F(TB_KirchhoffsTest, CurrentLawSumsTheBranchCurrents)
{
    open();
    chooseCurrentLaw();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Kirchhoff's Current Law."));
    EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Current branch I1"));
    EXPECT_EQ(window->SelectButton(1)->caption(), QStringLiteral("Current branch I3"));
    EXPECT_FALSE(window->SelectButton(2)->isVisibleTo(window));
    EXPECT_FALSE(window->InputLabel(2)->isVisibleTo(window));
    EXPECT_EQ(pictureTexts(window).first(), QStringLiteral("Currents I1 + I3 = I2."));
    // The voltage law draws seven texts. If the picture were not cleared first, the log would hold
    // 13 entries and begin with the old ones.
    EXPECT_EQ(pictureTexts(window).size(), 6); // the voltage law's figure is gone
    // The texts are matched exactly, including the two spaces after "I2 =" and the closing 0
    // without a unit.
    EXPECT_EQ(rows(), (QStringList{"Sum of currents.", "I2 =  0A + 0A = 0A", "or", "0A + 0A - 0A = 0"}));

    enter(0, QStringLiteral("0.01"));
    enterNegative(1, QStringLiteral("0.005")); // a branch current counts by its magnitude
    EXPECT_EQ(window->I3, 0.005);
    // 10mA + 5mA gives I2 = 15mA. The second row takes that sum away again, so it ends in 0.
    EXPECT_EQ(rows(), (QStringList{"Sum of currents.", "I2 =  10mA + 5mA = 15mA", "or", "10mA + 5mA - 15mA = 0"}));
    EXPECT_EQ(InputValueType, QStringLiteral("Current."));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("I1 = 10mA : I3 = 5mA."));

    // Going back must show the third button and its label again, because the current law hid both.
    window->SelectOption(0)->click();
    EXPECT_TRUE(window->SelectButton(2)->isVisibleTo(window));
    EXPECT_TRUE(window->InputLabel(2)->isVisibleTo(window));
}

TEST_F(TB_KirchhoffsTest, ChoosingALawStartsFromZero)
{
    open();
    enter(0, QStringLiteral("1000"));
    enter(1, QStringLiteral("5000"));
    enter(2, QStringLiteral("0.005"));
    chooseCurrentLaw();
    // One sum can stand for three checks because the values entered were all positive and so could
    // not cancel each other out.
    EXPECT_EQ(window->R1 + window->R2 + window->LoopCurrent, 0.0);
    // The third label is checked too, although the current law hides it: an old value left there
    // would reappear on return to the voltage law.
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(inputLabel(index).isEmpty()) << index;
    enter(0, QStringLiteral("0.01"));
    window->SelectOption(0)->click();
    // The same clearing in the other direction: 0.01 entered as I1 must not outlast the change to
    // the voltage law.
    EXPECT_EQ(window->I1, 0.0);
    EXPECT_EQ(rows(), (QStringList{"Clockwise.", "0A × 0R - 0A × 0R = 0V", "Anti-clockwise.",
                                   "0A × 0R + 0A × 0R = 0V"}));
}

TEST_F(TB_KirchhoffsTest, AwkwardEntriesNeverBreakTheResults)
{
    open();
    enterAwkwardValues({0, 1, 2});
    // A total beyond the single range: that part of the rows stays empty.
    window->R1 = 1e30;
    // 1e30 × 1e30 is 1e60, far above the largest single of about 3.4e38, while each factor fits on
    // its own.
    window->LoopCurrent = 1e30;
    // Writing the fields directly does not recompute anything, so the calculation is called by
    // hand.
    window->Proc_1();
    EXPECT_TRUE(result(1).endsWith(QStringLiteral(" = "))) << result(1).toStdString();
    expectNoBrokenNumbers();
    chooseCurrentLaw();
    // Only inputs 0 and 1 are used, since the current law hides button 2.
    enterAwkwardValues({0, 1});
    expectNoBrokenNumbers();
}

// Both equations of the voltage law stand whole in their boxes at any
// values typed, in either output format.
TEST_F(TB_KirchhoffsTest, VoltageLawEquationsFitTheirBoxes)
{
    struct Case {
        const char* r1;
        const char* r2;
        const char* current;
        bool plain;
    };
    // The cases mix short values, values with many figures and values whose product leaves the
    // single range, because the length of the equation depends on all three inputs and on the
    // format.
    const Case cases[] = {
        {"0.01", "0.01", "0.0101", false},
        {"0.0123", "0.0456", "0.0789", true},
        {"123.4", "987.6", "0.1234", false},
        {"1e30", "1e30", "1e30", false},
        {"1e30", "1e30", "1e30", true},
        {"0.001234", "1234567", "0.00001234", true},
        {"0.0012345678", "123456.78", "0.000012345678", true},
        {"0.0012345678", "123456.78", "0.000012345678", false},
        {"123.45678", "98765.432", "0.12345678", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("R1 %1, R2 %2, I %3%4").arg(c.r1, c.r2, c.current, c.plain ? QStringLiteral(", plain") : QString()).toStdString());
        open();
        enter(0, QString::fromLatin1(c.r1));
        enter(1, QString::fromLatin1(c.r2));
        enter(2, QString::fromLatin1(c.current));
        // The click toggles the format, so it gives the plain form only if the window is in the
        // rounded form at this point.
        if (c.plain)
            window->formatting->click();
        for (int row = 0; row < 2; ++row)
            EXPECT_TRUE(captionFits(*window->Resultvalue(row))) << result(row).toStdString();
        // Unloading makes the next open() start from a new window, and the pending events are
        // handled before that happens.
        registry().unload(QStringLiteral("TB_Kirchhoffs"));
        processEvents();
    }
}

// The equations print each value as typed, with every figure, so that they
// work out as printed: a typed 0.101R read "0.10R" beside a total worked
// from 0.101.
TEST_F(TB_KirchhoffsTest, EquationsWorkOutAsPrinted)
{
    struct Case {
        int option;
        QStringList typed; // one for each value button, in order; empty: not typed
        // row0 is compared in each case; an empty row1 means that the second row is not checked.
        const char* row0;
        const char* row1;
    };
    // In the second case 1.234 + 0.5678 = 1.8018 ohms, times 12.345mA is 22.243mV, printed as
    // 22.24mV: the total is rounded while the operands keep their figures. A lone decimal is
    // padded to two, so 0.4995 reads 499.50mA. The last sum, 12345678.01, has more figures than a
    // single can hold, so it needs double precision.
    const Case cases[] = {
        {0, {"0.101", "", "1000000000000000000000000000000"}, "-1E+30A × 0.101R - 1E+30A × 0R = -1.01E+29V",
         "1E+30A × 0.101R + 1E+30A × 0R = 1.01E+29V"},
        {0, {"1.234", "0.5678", "0.012345"}, "-12.345mA × 1.234R - 12.345mA × 0.5678R = -22.24mV", ""},
        {1, {"0.0123456", "0.0011111"}, "I2 =  12.3456mA + 1.1111mA = 13.4567mA",
         "12.3456mA + 1.1111mA - 13.4567mA = 0"},
        {1, {"565.015", "0"}, "I2 =  565.015A + 0A = 565.015A", "565.015A + 0A - 565.015A = 0"},
        {1, {"0.5", "0.4995"}, "I2 =  500mA + 499.50mA = 999.50mA", "500mA + 499.50mA - 999.50mA = 0"},
        {1, {"12345678", "0.01"}, "I2 =  12345678A + 10mA = 12345678.01A", "12345678A + 10mA - 12345678.01A = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(QLatin1String(", ")).toStdString());
        open();
        // The option is clicked before the values are typed, because choosing a law sets them back
        // to zero.
        window->SelectOption(c.option)->click();
        for (int button = 0; button < c.typed.size(); ++button) {
            // A blank entry is skipped but still counts as a position, so the value after it goes
            // to its own button. In the first case R2 stays at 0R.
            if (!c.typed.at(button).isEmpty())
                enter(button, c.typed.at(button));
        }
        EXPECT_EQ(result(0), QString::fromUtf8(c.row0));
        if (*c.row1)
            EXPECT_EQ(result(1), QString::fromUtf8(c.row1));
        registry().unload(QStringLiteral("TB_Kirchhoffs"));
        processEvents();
    }
}

TEST_F(TB_KirchhoffsTest, RecalculatesQuickly)
{
    open();
    enter(0, QStringLiteral("1000"));
    // Proc_1 is timed before the option set-up, which would clear the resistance just entered.
    EXPECT_LT(bestMilliseconds([&] { window->Proc_1(); }), timeLimit(5.0));
    EXPECT_LT(bestMilliseconds([&] { window->SelectOption_Click(1); }), timeLimit(5.0));
}

} // namespace
