/*
 * Checks a window that works out density, mass, volume, speed, distance and time, by opening one
 * of its sub-topics, typing operands through its value buttons and reading back the drawn texts
 * and the worked row. Sub-topics 0 to 2 relate mass, volume and density, and 3 to 5 relate speed,
 * distance and time. Tables of cases feed the parameterized suites, whose bodies hand them to
 * shared check helpers, while the plain tests drive the window step by step. The chosen sub-topic
 * is kept in SelectedSubTopic, indexed by form number and so shared with another window of the
 * same number. A sub-topic has to be opened before values are typed, because opening it puts the
 * defaults back.
 */
#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "editors/EquationEditor.h"
#include "library/DrawingState.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "topics/electrical/OhmsLaw.h"
#include "topics/mechanics/CompoundMeasures.h"
#include "WorkedSteps.h"

#include <ostream>

namespace {

// Index of this window's slot in SelectedSubTopic. Being constexpr, it is worked out at compile
// time, so a lookup that is not a constant expression stops the build instead of failing a test.
constexpr int16_t Number = formNumberOf("CompoundMeasures");

// Base of the suites below. It adds to the common fixture the two other windows that these tests
// open, so a new test that opens a further window needs that one registered here too.
class CompoundMeasuresTest : public TopicWindowFixture<CompoundMeasures> {
protected:
    CompoundMeasuresTest() : TopicWindowFixture(QStringLiteral("CompoundMeasures")) {}

    void registerWindows(FormRegistry& registry) override
    {
        // The base registers first, so that the isRegistered guards below see what it has already
        // added and do not register a name twice.
        TopicWindowFixture::registerWindows(registry);
        // The window that shares the form number.
        if (!registry.isRegistered(QStringLiteral("OhmsLaw")))
            registry.registerForm(QStringLiteral("OhmsLaw"), [] { return new OhmsLaw; });
        // Needed by the action button test, which expects this window to be shown after the press.
        if (!registry.isRegistered(QStringLiteral("EquationEditor")))
            registry.registerForm(QStringLiteral("EquationEditor"), [] { return new EquationEditor; });
    }
};

// ---- Each sub-topic with its defaults ---------------------------------------------------

const QStringList SpeedRelations = {"Average speed =", "Total distance travelled", "Time taken",
                                    "Time taken =", "Average speed",
                                    "Total distance travelled = average speed \u00D7 time taken"};

// Joins the window fixture with a gtest parameter, so that a table row becomes a test of its own
// with a freshly built fixture.
class CompoundMeasuresDefaultsTest : public CompoundMeasuresTest,
                                     public ::testing::WithParamInterface<SubTopicDefaults> {};

// The helper compares the texts that differ from row to row. The body then checks what the
// sub-topics have in common, and the two groups of notes that depend on the sub-topic number.
TEST_P(CompoundMeasuresDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside a helper returns only from the helper. The wrapper ends this test as
    // well, so the lines below do not go on to use a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->heading(), QStringLiteral("COMPOUND MEASURES"));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    // Button 5, the graph button, is the gap in this list.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(window->Calcbox->height(), 134);
    const QStringList drawing = picture();
    // The conversion note belongs to the sub-topics that take a time in seconds, 3 and 4.
    // Comparing with a bool also fails when the note appears in a sub-topic that should not have
    // it, such as 5, where the time is the result.
    EXPECT_EQ(drawing.contains(QStringLiteral("1 hour = 3600 seconds.")), c.subTopic == 3 || c.subTopic == 4);
    // These relations are expected in sub-topics 3 to 5 and must be absent from 0 to 2.
    for (const QString& text : SpeedRelations)
        EXPECT_EQ(drawing.contains(text), c.subTopic >= 3) << text.toStdString();
    // The graph window is loaded hidden, its strip empty.
    ASSERT_NE(graphWindow(), nullptr);
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));
    EXPECT_TRUE(strip().isEmpty());
}

// A row holds the sub-topic, its title, the quantities of its two value buttons, their captions,
// texts expected in the drawing and the pieces of the worked row. For speed, 12560s / 3600 prints
// as 3.489 hours, and 125 / 3.489 gives 35.83mph.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, CompoundMeasuresDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Density.", {"Mass", "Volume"}, {"70g", "35cm\u00B3"},
                         {"Density = Mass \u00F7 Volume", "Mass = 70g", "Volume = 35cm\u00B3", "D =", "M", "V",
                          "= 2g/cm\u00B3", "Examples.", "Mass a = 22.5 : Volume b = 72.6", "Equation Editor.", "a / b"},
                         {"D =", "70", "35", "= 2 = 2g/cm\u00B3"}},
        SubTopicDefaults{1, "Mass.", {"Density", "Volume"}, {"15.36g/cm\u00B3", "12.50cm\u00B3"},
                         {"Mass = Density \u00D7 Volume", "Density = 15.36g/cm\u00B3", "Volume = 12.50cm\u00B3",
                          "M = D \u00D7 V = 192g", "Density a = 32.3 : Volume b = 12.6", "a \u00D7 b"},
                         {"M = 15.36 \u00D7 12.50 = 192 = 192g"}},
        SubTopicDefaults{2, "Volume.", {"Mass", "Density"}, {"19.55g", "23.36g/cm\u00B3"},
                         {"Volume = Mass \u00F7 Density", "Mass = 19.55g", "Density = 23.36g/cm\u00B3", "V =",
                          "= 0.84cm\u00B3", "Mass a = 42.5 : Density b = 12.3"},
                         {"V =", "19.55", "23.36", "= 0.84 = 0.84cm\u00B3"}},
        SubTopicDefaults{3, "Speed.", {"Distance", "Time"}, {"125miles", "12560s"},
                         {"Speed = Distance \u00F7 Time", "Distance = 125miles", "Time = 12560s", "S =",
                          "= 35.83mph", "1 minute = 60 seconds", "Distance a = 256 : Time b = 12300",
                          "a / (b / 3600)"},
                         {"S =", "125", "3.489", "= 35.83 = 35.83mph"}},
        SubTopicDefaults{4, "Distance.", {"Speed", "Time"}, {"65mph", "2500s"},
                         {"Distance = Speed \u00D7 Time", "S = 65mph", "T = 2500s", "D = S \u00D7 T = 45.14miles",
                          "Speed a = 32.3 : Time b = 12.6", "a \u00D7 (b / 3600)"},
                         {"D = 65 \u00D7 (2500 / 3600) = 45.14 = 45.14miles"}},
        SubTopicDefaults{5, "Time.", {"Distance", "Speed"}, {"560miles", "55mph"},
                         {"Time = Distance \u00F7 Speed", "Distance = 560miles", "Speed = 55mph", "T =",
                          "= 10.18hours", "Distance a = 40 : Speed b = 25"},
                         {"T =", "560", "55", "= 10.18 = 10.18hours"}}));

// ---- Entered values -------------------------------------------------------------------------

class CompoundMeasuresEntryTest : public CompoundMeasuresTest, public ::testing::WithParamInterface<EntryCase> {};

// A case types one value and leaves the other operand at its default, so an expected result
// depends on the defaults table above as well as on the typed figure.
TEST_P(CompoundMeasuresEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

// The caption may change unit while the worked row does not: 2000 typed as a mass shows as 2kg,
// yet the row still divides 2000 by 23.36 to give 85.62. A time of 3600 shows as 1hours and is
// worked as 1, giving 125 / 1 = 125mph.
INSTANTIATE_TEST_SUITE_P(
    Values, CompoundMeasuresEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 1, .typed = "14", .label = "14cm\u00B3",
                  .worked = {"14", "= 5 = 5g/cm\u00B3"}, .drawn = {"Volume = 14cm\u00B3", "= 5g/cm\u00B3"}},
        // A mass is never below zero (the value-entry window holds a typed
        // sign back).
        EntryCase{.subTopic = 0, .button = 0, .typed = "10", .label = "10g",
                  .worked = {"10", "= 0.29 = 0.29g/cm\u00B3"}, .drawn = {"Mass = 10g"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "2", .label = "2g/cm\u00B3",
                  .worked = {"M = 2 \u00D7 12.50 = 25 = 25g"}, .drawn = {"M = D \u00D7 V = 25g"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "2000", .label = "2kg",
                  .worked = {"2000", "= 85.62 = 85.62cm\u00B3"}, .drawn = {"Mass = 2kg"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "3600", .label = "1hours",
                  .worked = {"1", "= 125 = 125mph"}, .drawn = {"Time = 1hours", "= 125mph"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "72", .label = "72mph",
                  .worked = {"D = 72 \u00D7 (2500 / 3600) = 50 = 50miles"}, .drawn = {"D = S \u00D7 T = 50miles"}},
        EntryCase{.subTopic = 5, .button = 1, .typed = "70", .label = "70mph",
                  .worked = {"= 8 = 8hours"}, .drawn = {"= 8hours"}}));

// Each worked line gives its printed result from its printed operands after
// a typed value: the operands carry the figures the step needs, and a time
// is worked into the unit it prints in (hours times 60 for minutes, times
// 3600 for seconds), one value on the line.
class CompoundMeasuresWorkedTypedTest : public WorkedTypedTest<CompoundMeasuresTest> {};

// The typed values come from the test parameter, which the WorkedTypedTest base handles, so the
// body only has to start the check.
TEST_P(CompoundMeasuresWorkedTypedTest, EveryStepGivesItsPrintedResult)
{
    checkWorkedSteps();
}

// A row gives the sub-topic, pairs of button and typed text, and a text to look for, either an
// operand with its figures kept or a result. For example 1.232 / 55 = 0.0224 hours, which times 60
// prints as 1.34mins, while 0.252 / 55 is shorter still and times 3600 prints as 16.49s.
INSTANTIATE_TEST_SUITE_P(
    CarriedAndInTheirUnits, CompoundMeasuresWorkedTypedTest,
    ::testing::Values(WorkedTypedCase{1, {{0, "6.912"}}, "6.912"},
                      WorkedTypedCase{1, {{1, "5.625"}}, "5.625"},
                      WorkedTypedCase{3, {{0, "0.275"}}, "0.275"},
                      WorkedTypedCase{3, {{1, "7.678"}}, "= 58609.01mph"},
                      WorkedTypedCase{5, {{0, "1.232"}}, "\u00D7 60 = 1.34mins"},
                      WorkedTypedCase{5, {{0, "0.252"}}, "\u00D7 3600 = 16.49s"},
                      WorkedTypedCase{5, {{1, "0.121"}}, "0.121"},
                      // A speed of millions from a fraction of a second, worked in full
                      // (135 / (0.13 / 3600) = 3738461.538; a single gave 3738461.68).
                      WorkedTypedCase{3, {{0, "135"}, {1, "0.13"}}, "= 3738461.54mph"},
                      WorkedTypedCase{4, {{0, "0.0275"}, {1, "13"}}, "0.0275"},
                      // The hours worked in full, not as a single's 4.166666574E-06
                      // (which gave 288000006mph and 135591866mph).
                      WorkedTypedCase{3, {{0, "1200"}, {1, "0.015"}}, "= 288000000mph"},
                      WorkedTypedCase{3, {{0, "99999"}, {1, "2.655"}}, "= 135591864.41mph"},
                      // A mass shown in kilograms is worked into them, so
                      // that the number restates the kilograms shown.
                      WorkedTypedCase{1, {{0, "31"}, {1, "170"}}, "\u00F7 1000 = 5.27 = 5.27kg"},
                      WorkedTypedCase{1, {{0, "100000000000"}}, "= 1250000000 = 1250000000kg"},
                      // A time of millions of hours, past a single's figures,
                      // worked in full: the hours and the seconds behind them
                      // are never rounded to singles first.
                      WorkedTypedCase{5, {{0, "7000000"}, {1, "3"}}, "= 2333333.33 = 2333333.33hours"},
                      WorkedTypedCase{5, {{0, "1000000"}, {1, "3"}}, "= 333333.33 = 333333.33hours"}));

// A divisor of 0 leaves the result undefined: it is never shown as 0.
class CompoundMeasuresUndefinedTest : public CompoundMeasuresTest, public ::testing::WithParamInterface<TypedCase> {};

// Zero is typed through the value button like any other figure, so this also shows that the window
// accepts a zero divisor and goes on to draw.
TEST_P(CompoundMeasuresUndefinedTest, ShowsUndefinedForADivisionByZero)
{
    checkTyped(GetParam());
}

// Only the four sub-topics that divide by a typed value are listed; 1 and 4 multiply, so a zero
// there gives an ordinary 0. Button 1 holds the divisor in all four. The last list shows a worked
// row with bars between its pieces: top, bottom and result.
INSTANTIATE_TEST_SUITE_P(
    ZeroDivisors, CompoundMeasuresUndefinedTest,
    ::testing::Values(TypedCase{0, {{1, "0"}}, {"Volume = 0cm\u00B3", "= undefined"}, {"D = | 70 | 0 | = undefined"}},
                      TypedCase{2, {{1, "0"}}, {"Density = 0g/cm\u00B3", "= undefined"}, {"= undefined"}},
                      TypedCase{3, {{1, "0"}}, {"= undefined"}, {"S = | 125 | 0 | = undefined"}},
                      TypedCase{5, {{1, "0"}}, {"Speed = 0mph", "= undefined"}, {"T = | 560 | 0 | = undefined"}}));

// A long worked row prints smaller rather than run past the page's edge.
TEST_F(CompoundMeasuresTest, LongWorkedRowsStayOnThePage)
{
    // Stays in scope from before the window opens until the findings are read at the end.
    FitRecording recording;
    ASSERT_NE(open(4), nullptr);
    // Two small operands with many decimals make the row long, as it prints speed, time and the
    // division by 3600 on one line.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0.000101")));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.0001001")));
    EXPECT_EQ(shownFitFindings(window, QStringLiteral("CompoundMeasures"), 4), QStringList());
}

// Opens the same sub-topic twice with a typed value in between. The second opening must return the
// same window object, so the default of 125 comes from resetting it and not from building a new
// one.
TEST_F(CompoundMeasuresTest, EveryChoiceOfSubTopicRestoresTheDefaults)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("250")));
    EXPECT_FLOAT_EQ(window->SpeedDistance, 250);
    // Redraws with the typed distance, which proves that 250 had reached the drawing before the
    // reset is tested.
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("Distance = 250miles")));
    ASSERT_EQ(open(3), window);
    EXPECT_FLOAT_EQ(window->SpeedDistance, 125);
}

TEST_F(CompoundMeasuresTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    // Indexed by sub-topic, then by button. A mass button asks for the kind named "Weight.",
    // although its caption says Mass.
    const QList<QStringList> kinds = {{"Weight.", "Volume."},   {"Density.", "Volume."}, {"Weight.", "Density."},
                                      {"Distance.", "Time."},   {"Speed.", "Time."},     {"Distance.", "Speed."}};
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int index = 0; index < 2; ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << subTopic << " " << index;
            // Closes the entry before the next button is pressed, so no value is typed in this
            // test.
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

// The Ohm's-law window has the same form number: opening one of its
// sub-topics changes neither what this window draws next nor its toolbar.
TEST_F(CompoundMeasuresTest, AnOhmsLawSubTopicLeavesThisWindowAsItWas)
{
    // Sub-topic 2, not 0, is opened on purpose: the other window writes 0 into the shared slot,
    // and starting from 0 would hide the change.
    ASSERT_NE(open(2), nullptr);
    const int16_t ohmsLawFirst = [] {
        for (int16_t position = 1; position < EndMarkPosition; ++position) {
            // Looks for the first contents position that belongs to the other window, so the test
            // does not depend on a fixed number that would move when the contents change.
            if (windowOfPosition(position) == QLatin1String("OhmsLaw"))
                return position;
        }
        // The cast keeps both returns of the lambda at int16_t, without which its return type
        // could not be deduced. The value -1 makes the assertion below fail when no position is
        // found.
        return int16_t(-1);
    }();
    ASSERT_GT(ohmsLawFirst, 0);
    ASSERT_NE(openContentsPosition(registry(), ohmsLawFirst), nullptr);
    // Confirms that the shared slot really was overwritten, from 2 to 0. Without this the checks
    // below could pass without testing anything.
    EXPECT_EQ(SelectedSubTopic[Number], 0);

    // Redraws while the slot says 0. The window must still draw Volume, so it cannot be reading
    // its sub-topic from the slot here.
    window->results();
    EXPECT_EQ(window->caption(), QStringLiteral("COMPOUND MEASURES:   Volume."));
    EXPECT_TRUE(picture().contains(QStringLiteral("Volume = Mass \u00F7 Density")));
    window->TheoryButton();
    EXPECT_TRUE(TheoryText2.startsWith(QStringLiteral("Density")));

    // Activated again, it shows its own toolbar: no graph button.
    EXPECT_TRUE(visibleToolbarButtons().contains(5));
    registry().activate(window);
    // Lets pending events run before the toolbar is read.
    AppFixture::processEvents();
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
}

TEST_F(CompoundMeasuresTest, TheActionButtonOpensTheEquationEditor)
{
    ASSERT_NE(open(4), nullptr);
    // Taken before the press, so the comparison at the end shows that opening the editor left this
    // window's drawing alone.
    const QStringList before = picture();
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor")));
    EXPECT_EQ(picture(), before);
}

// A typed value of more decimals than the display's two prints with every
// figure typed wherever the window prints it.
TEST_F(CompoundMeasuresTest, TypedValuesShowEveryFigure)
{
    // The cases run in one test on one fixture, so a failure in one does not stop the next from
    // being tried unless it is fatal to the whole test.
    for (const TypedCase& c : {
        // The empty last list means that no worked row is expected for the case, only the drawn
        // text. Rounded to two decimals, 0.105 would lose its last figure.
        TypedCase{3, {{0, "0.105"}}, {"Distance = 0.105miles"}, {}},
        TypedCase{0, {{0, "70.125"}}, {"Mass = 70.125g"}, {}},
        TypedCase{3, {{1, "10.005"}}, {"Time = 10.005s"}, {}},
        TypedCase{4, {{1, "1.005"}}, {"T = 1.005s"}, {}}})
        checkTyped(c);
}

} // namespace
