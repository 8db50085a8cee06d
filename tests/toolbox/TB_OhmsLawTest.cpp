/*
 * Checks the window that finds current, voltage or resistance from the other two quantities. A
 * table holds one worked example for each option, and the fixture's helpers choose the option and
 * enter its values; other tests enter values one by one to reach zero, negative and very large
 * input. Choosing an option clears the values, the result and the output format, and a result
 * appears only when both inputs are there. The meaning of a button index depends on the option:
 * button 0 is the voltage for options 0 and 2 but the resistance for option 1.
 */
#include "support/Timing.h"
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "shell/WindowServices.h"
#include "toolbox/TB_OhmsLaw.h"

#include <QApplication>
#include <QTest>

namespace {

class TB_OhmsLawTest : public DcCalculatorFixture<TB_OhmsLaw> {
protected:
    TB_OhmsLawTest() : DcCalculatorFixture("TB_OhmsLaw") {}

    // The texts the last set-up drew: the picture's text log from `from` on.
    QStringList textsSince(qsizetype from) const { return pictureTexts(window).mid(from); }
};

TEST_F(TB_OhmsLawTest, OpensOnFindingTheCurrent)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Ohm's Law."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("To find."));
    EXPECT_EQ(window->Frame3D3->caption(), QStringLiteral("Input Values."));
    EXPECT_EQ((QStringList{window->SelectOption(0)->caption(), window->SelectOption(1)->caption(),
                           window->SelectOption(2)->caption()}),
              (QStringList{"Current", "Voltage", "Resistance"}));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Current Through a Resistor."));
    EXPECT_EQ(pictureTexts(window), (QStringList{"Current =", "Voltage", "Resistance"}));
    // Loading sets the option up without computing: the design caption stays.
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
    // At 15 twips to the pixel, 8070 twips are 538 pixels.
    EXPECT_EQ(window->widthTwips(), 8070);
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
}

// Each option with its worked example entered.
const CalculatorOptionCase ohmsLawCases[] = {
    {0, "Current Through a Resistor.", {"Voltage V", "Resistance R"}, {"Positive Voltage.", "Resistance."},
     {"Current =", "Voltage", "Resistance"}, "V = 25V : R =  1.5kOhms", {"25", "1500"}, {"25V", "1.50k"},
     "Current", "16.67mA", "0.01666667A"},
    {1, "Voltage Across a Resistor.", {"Resistance R", "Current I"}, {"Resistance.", "Current."},
     {"Voltage = Resistance \u00D7 Current"}, "R = 27kOhms : I =  20mA", {"27000", "0.02"}, {"27k", "20mA"},
     "Voltage", "540V", "540V"},
    {2, "Circuit Resistance.", {"Voltage V", "Current I"}, {"Positive Voltage.", "Current."},
     {"Resistance =", "Voltage", "Current"}, "V =  30V : I = 250\u00B5A", {"30", "0.00025"}, {"30V", "250\u00B5A"},
     "Resistance", "120k", "120000ohms"},
};

TEST_F(TB_OhmsLawTest, EachOptionWorksItsExample)
{
    open();
    // The options run one after another in the same window, so the empty result checked below also
    // shows that the example before it was cleared.
    for (const CalculatorOptionCase& c : ohmsLawCases) {
        SCOPED_TRACE(c.frameCaption);
        chooseOption(c);
        EXPECT_EQ(window->SelectedOption, c.option);
        // The option names its quantity at once; the value follows the entries.
        EXPECT_EQ(resultName(0), QString::fromUtf8(c.name));
        EXPECT_TRUE(result(0).isEmpty());
        enterOptionValues(c);
    }
}

TEST_F(TB_OhmsLawTest, ChoosingAnOptionStartsAfresh)
{
    open();
    enter(0, QStringLiteral("10"));
    enter(1, QStringLiteral("5"));
    ASSERT_EQ(result(0), QStringLiteral("2A"));
    // The format is switched away from its default here so that the later check for 0 proves a
    // reset.
    window->formatting->click();

    window->SelectOption(2)->click();
    // The values entered before were positive, so a sum of zero cannot come from opposite signs.
    EXPECT_EQ(window->Voltage + window->Current + window->Resistance, 0.0);
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(inputLabel(1).isEmpty());
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Resistance"));
    EXPECT_EQ(NumberFormatMode, 0);
    // The earlier voltage no longer counts: one new value is not enough.
    enter(1, QStringLiteral("2"));
    EXPECT_TRUE(result(0).isEmpty());
}

TEST_F(TB_OhmsLawTest, ZeroAndNegativeEntries)
{
    open();
    // A zero resistance arrives as 1 ohm after the value-entry window's note.
    enter(0, QStringLiteral("12"));
    enter(1, QStringLiteral("0"));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Input changed."));
    EXPECT_EQ(window->Resistance, 1.0);
    // 12V over the substituted 1 ohm gives 12A.
    EXPECT_EQ(result(0), QStringLiteral("12A"));

    // A negative resistance reaching the label is taken as its magnitude.
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-4")));
    EXPECT_EQ(window->Resistance, 4.0);
    EXPECT_EQ(inputLabel(1), QStringLiteral("4R"));
    // The voltage of 12V is still stored, so 12V / 4 ohms gives 3A.
    EXPECT_EQ(result(0), QStringLiteral("3A"));

    // A zero current passes through and empties the result without a message.
    window->SelectOption(1)->click();
    // With option 1 chosen, button 0 takes the resistance and button 1 the current: 100 ohms ×
    // 0.5A = 50V.
    enter(0, QStringLiteral("100"));
    enter(1, QStringLiteral("0.5"));
    ASSERT_EQ(result(0), QStringLiteral("50V"));
    enter(1, QStringLiteral("0"));
    EXPECT_EQ(window->Current, 0.0);
    EXPECT_TRUE(result(0).isEmpty());
    // The count is still the one message from the zero resistance above; the list is not emptied
    // when the option changes.
    EXPECT_EQ(messageBoxes().messages().size(), 1);
    // A negative current keeps its sign.
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-0.5")));
    EXPECT_EQ(window->Current, -0.5);
    EXPECT_EQ(result(0), QStringLiteral("-50V"));
}

// The output-format button is in the keyboard's reach: Tab comes to it and
// Space switches the results between rounded and full numbers.
TEST_F(TB_OhmsLawTest, TabReachesTheOutputFormatButtonAndSpacePressesIt)
{
    open();
    enter(0, QStringLiteral("10"));
    enter(1, QStringLiteral("3"));
    // 10 / 3 has endless decimals, so its rounded and full texts differ. An exact result such as
    // 540V reads the same in both forms and would prove nothing.
    const QString rounded = result(0);
    // Qt gives a widget keyboard focus only in the active window; without this, focusWidget()
    // could be null and the loop would end at once.
    QApplication::setActiveWindow(&mainWindow());
    window->SelectButton(0)->setFocus(Qt::TabFocusReason);
    processEvents();
    // The limit of 100 steps ends the loop if Tab goes round without meeting the button; the
    // assertion after it then reports the failure.
    for (int step = 0; step < 100 && QApplication::focusWidget() && QApplication::focusWidget() != window->formatting;
         ++step) {
        // The key goes to whichever widget has the focus now, since each Tab moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), window->formatting);
    QTest::keyClick(window->formatting, Qt::Key_Space);
    processEvents();
    EXPECT_NE(result(0), rounded);
    QTest::keyClick(window->formatting, Qt::Key_Space);
    processEvents();
    EXPECT_EQ(result(0), rounded);
}

TEST_F(TB_OhmsLawTest, CancelKeepsTheValue)
{
    open();
    enter(0, QStringLiteral("9"));
    ASSERT_TRUE(pressButton(0));
    valueEntry().type(QStringLiteral("3"));
    // The 3 has been typed but not accepted, so both the stored voltage and its label must still
    // show 9.
    valueEntry().pressCancel();
    EXPECT_EQ(window->Voltage, 9.0);
    EXPECT_EQ(inputLabel(0), QStringLiteral("9V"));
}

TEST_F(TB_OhmsLawTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int option = 0; option < 3; ++option) {
        window->SelectOption(option)->click();
        enterAwkwardValues({0, 1});
        // Choosing an option set the format back to rounded, so this click checks the awkward
        // values as full numbers, and the second click returns to rounded.
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

TEST_F(TB_OhmsLawTest, ResultsBeyondTheSingleRangeStayEmpty)
{
    open();
    window->SelectOption(1)->click();
    // Builds 1e24 as plain digits. Each value fits a single, but the product of 1e48 volts is
    // beyond the limit of about 3.4e38.
    const QString huge = QStringLiteral("1") + QString(24, QLatin1Char('0'));
    enter(0, huge);
    enter(1, huge);
    // Makes sure that the entry was accepted in full, so that the empty result comes from the
    // product and not from a refused input.
    ASSERT_EQ(window->Resistance, 1e24);
    EXPECT_TRUE(result(0).isEmpty()) << result(0).toStdString();
    expectNoBrokenNumbers();
}

TEST_F(TB_OhmsLawTest, OptionSetUpIsQuick)
{
    open();
    // The click is timed as a whole, so the event handling counts as well as the set-up.
    const double ms = bestMilliseconds([&] { window->SelectOption(0)->click(); });
    EXPECT_LT(ms, timeLimit(5.0));
}

} // namespace
