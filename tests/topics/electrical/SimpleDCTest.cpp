#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/SimpleDC.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("SimpleDC");

class SimpleDCTest : public TopicWindowFixture<SimpleDC> {
protected:
    SimpleDCTest() : TopicWindowFixture(QStringLiteral("SimpleDC")) {}

    // The text printed right after `anchor` on the drawing.
    QString textAfter(const QString& anchor, int step = 1) const
    {
        const QStringList texts = picture();
        const qsizetype at = texts.indexOf(anchor);
        return at < 0 ? QString() : texts.value(at + step);
    }
};

// ---- Each sub-topic with its defaults ---------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    double current; // CircuitCurrent in amperes
    int pageHeight; // calculations page, pixels
};

class SimpleDCDefaultsTest : public SimpleDCTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(SimpleDCDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("SIMPLE DC CIRCUITS"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_NEAR(window->circuitCurrent(), c.current, c.current * 1e-4);
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, SimpleDCDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0,
                      QStringLiteral("Three Resistors in Series."),
                      {"Battery V", "Resistor R1", "Resistor R2", "Resistor R3"},
                      {"6.30V", "100R", "470R", "220R"},
                      {"V = 6.30V", "I = 7.97mA", "Battery Voltage = 6.30V", "Total R = 790R", "VR1 = 797.47mV",
                       "VR2 = 3.75V", "VR3 = 1.75V", "R1", "100R", "R2", "470R", "R3", "220R", "VR1", "VR2", "VR3",
                       "Current path I", "Total Resistance = R1 + R2 + R3", "Battery Voltage.", "Total Resistance.",
                       "Individual resistor voltage drops = I \u00D7 Rn."},
                      {"Total Resistance = 100 + 470 + 220 = 790 = 790R", "I =", "6.30", "790", "= 0.0079747 = 7.97mA",
                       "VR1 = 0.0079747 \u00D7 100 = 0.79747 = 797.47mV", "VR2 = 0.007975 \u00D7 470 = 3.75 = 3.75V",
                       "VR3 = 0.007975 \u00D7 220 = 1.75 = 1.75V"}},
                     6.3 / 790,
                     167},
        DefaultsCase{{1,
                      QStringLiteral("Two Parallel Resistors."),
                      {"Battery V", "Resistor R1", "Resistor R2"},
                      {"6.30V", "100R", "470R"},
                      {"V = 6.30V", "Requiv (R1 || R2) = 82.46R", "|| is shorthand for parallel.", "I1 = 63mA",
                       "I2 = 13.40mA", "I = 76.40mA", "Equiv Resistance R =", "R1 \u00D7 R2", "R1 + R2",
                       "Equivalent Resistance R", "I1 or I2 =", "R1 or R2"},
                      {"Equiv R =", "100 \u00D7 470", "100 + 470", "= 82.46 = 82.46R", "I =", "6.30", "82.46",
                       "= 0.0764 = 76.40mA", "I1 =", "6.30", "100", "= 0.063 = 63mA", "I2 =", "6.30", "470",
                       "= 0.0134 = 13.40mA"}},
                     6.3 / (47000.0 / 570.0),
                     167},
        DefaultsCase{{2,
                      QStringLiteral("Potential Divider."),
                      {"Battery V", "Resistor Ra", "Resistor Rb"},
                      {"6.30V", "47k", "2.20k"},
                      {"Vin = 6.30V", "Ra = 47k", "Rb = 2.20k", "I = 128.05\u00B5A", "128.05\u00B5A",
                       "Vout = 281.71mV", "281.71mV", "Io", "Vin", "Ra + Rb", "Vout = I \u00D7 Rb"},
                      {"I =", "6.30", "47000 + 2200", "= 0.00012805 = 128.05\u00B5A",
                       "Vout = 0.00012805 \u00D7 2200 = 0.28171 = 281.71mV"}},
                     6.3 / 49200,
                     148},
        DefaultsCase{{3,
                      QStringLiteral("Loading a Potential Divider."),
                      {"Battery V", "Resistor Ra", "Resistor Rb", "Load RL"},
                      {"6.30V", "47k", "2.20k", "100k"},
                      {"Vin = 6.30V", "Ra = 47k", "Rb = 2.20k", "RL = 100k", "I = 128.17\u00B5A",
                       "Vout = 275.91mV", "Iout = 2.76\u00B5A", "Rx = Rb || RL", "Ra + Rx", "Vout = I \u00D7 Rx",
                       "Iout =", "Vout", "RL"},
                      {"Rx =", "2200 \u00D7 100000", "2200 + 100000", "= 2152.64 = 2.15k", "I =", "6.30",
                       "47000 + 2152.64", "= 0.00012817 = 128.17\u00B5A",
                       "Vout = 0.000128172 \u00D7 2152.64 = 0.27591 = 275.91mV", "Iout =", "0.2759087", "100000",
                       "= 2.759087E-06 = 2.76\u00B5A"}},
                     6.3 / (47000 + 220000000.0 / 102200),
                     167}));

// ---- Set-up of each sub-topic: toolbar, value pairs, action button ---------

struct SetUpCase {
    int subTopic;
    QList<int> toolbar;
    QList<int> pairs;
    bool switchButton;
};

class SimpleDCSetUpTest : public SimpleDCTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(SimpleDCSetUpTest, OffersTheSubTopicsControls)
{
    const SetUpCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(visibleToolbarButtons(), c.toolbar);
    EXPECT_EQ(shownPairs(), c.pairs);
    EXPECT_EQ(!window->Trigger(0)->isHidden(), c.switchButton);
    EXPECT_EQ(window->Trigger(0)->isEnabled(), c.switchButton);
    EXPECT_TRUE(window->Trigger(1)->isHidden());
    EXPECT_TRUE(window->Trigger(2)->isHidden());
}

INSTANTIATE_TEST_SUITE_P(SubTopics, SimpleDCSetUpTest,
                         ::testing::Values(SetUpCase{0, {1, 2, 3, 4, 6, 7}, {0, 1, 2, 3}, false},
                                           SetUpCase{1, {1, 2, 3, 4, 6, 7}, {0, 1, 2}, false},
                                           SetUpCase{2, {1, 2, 3, 4, 6, 7}, {0, 1, 2}, false},
                                           SetUpCase{3, {1, 2, 3, 4, 6, 7}, {0, 1, 2, 3}, false},
                                           SetUpCase{4, {1, 2, 3, 6, 7}, {}, true}));

// ---- Entered values ------------------------------------------------------------

class SimpleDCEntryTest : public SimpleDCTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SimpleDCEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, SimpleDCEntryTest,
    ::testing::Values(
        EntryCase{0, 2, "1000", "1k", "Total Resistance = 100 + 1000 + 220 = 1320 = 1.32k", "Total R = 1.32k"},
        EntryCase{0, 0, "9.48", "9.48V", "VR1 = 0.012 \u00D7 100 = 1.20 = 1.20V", "V = 9.48V"},
        EntryCase{0, 3, "680", "680R", "VR3 = 0.00504 \u00D7 680 = 3.43 = 3.43V", "R3"},
        EntryCase{1, 1, "470", "470R", "= 235 = 235R", "Requiv (R1 || R2) = 235R"},
        EntryCase{1, 2, "100", "100R", "= 0.126 = 126mA", "I2 = 63mA"},
        EntryCase{2, 2, "47000", "47k", "Vout = 6.702128E-05 \u00D7 47000 = 3.15 = 3.15V", "Vout = 3.15V"},
        EntryCase{2, 1, "2200", "2.20k", "2200 + 2200", "Ra = 2.20k"},
        // The picture's current and output are the page's (747943.16A and
        // 897531.79kV, not the single's 747943.10A and 897531.75kV).
        EntryCase{2, 2, "1200", "1.20k", "= 747943.16 = 747943.16A", "Vout = 897531.79kV", {}, -1,
                  {{0, "900000000"}, {1, "3.3"}}},
        // The picture's I carries the figures its Vout = I x Rb needs for
        // the Vout beside it (5.73mA x 100R gave 573mV beside 572.73mV).
        EntryCase{2, 2, "100", "100R", {}, {"I = 5.7273mA", "Vout = 572.73mV"}, {}, -1, {{1, "1000"}}},
        // A load far above Rb leaves the divider as good as unloaded.
        EntryCase{3, 3, "100000000", "100M", "2200 + 100000000", "I = 128.05\u00B5A"},
        EntryCase{3, 2, "100000", "100k", "= 50000 = 50k", "Rb = 100k"}));

// The battery voltage stands between the battery's cells (to x 203) and the
// current path on x 267 without touching either.
TEST_F(SimpleDCTest, ParallelBatteryVoltageKeepsClearOfTheCurrentPath)
{
    ASSERT_NE(open(1), nullptr);
    const auto& log = window->Picture1->textLog();
    const auto printed = [&log](const QString& text) {
        return std::find_if(log.begin(), log.end(), [&text](const TextLogEntry& entry) { return entry.text == text; });
    };
    const auto voltage = printed(QStringLiteral("V = 6.30V"));
    const auto current = printed(QStringLiteral("I")); // printed at x 220
    ASSERT_NE(voltage, log.end());
    ASSERT_NE(current, log.end());
    const double offset = current->x - 220; // the drawing's TextOffsetX
    EXPECT_GT(voltage->ink.left(), 203 + offset);
    EXPECT_LT(voltage->ink.right(), 267 + offset - 1);
}

TEST_F(SimpleDCTest, ValueButtonsAskForAPositiveVoltageOrAResistance)
{
    ASSERT_NE(open(3), nullptr);
    const QStringList expected = {"Positive Voltage.", "Resistance.", "Resistance.", "Resistance."};
    for (int index = 0; index < 4; ++index) {
        ASSERT_TRUE(pressValueButton(window, index));
        EXPECT_EQ(InputValueType, expected[index]);
        ASSERT_TRUE(valueEntry().pressCancel());
    }
}

TEST_F(SimpleDCTest, ContentsNavigationRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("1000")));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Total R = 1.32k")));

    // A redraw keeps the entered values ...
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("Total R = 1.32k")));
    EXPECT_TRUE(picture().contains(QStringLiteral("V = 12V")));

    // ... choosing the same sub-topic again brings back 470 ohms ...
    ASSERT_EQ(open(0), window);
    EXPECT_EQ(window->InputLabel(2)->caption(), QStringLiteral("470R"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Total R = 790R")));

    // ... and the battery voltage is one value, restored for every sub-topic.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    ASSERT_EQ(open(1), window);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("6.30V"));
    EXPECT_TRUE(picture().contains(QStringLiteral("V = 6.30V")));
}

// An OK on an empty entry leaves entries open in the shell; the set-up that
// follows writes the labels itself and must not take that as a new value.
TEST_F(SimpleDCTest, SetUpAfterAnEmptyEntryKeepsTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressValueButton(window, 1));
    ASSERT_TRUE(valueEntry().pressOk());
    ASSERT_EQ(open(0), window);
    EXPECT_FLOAT_EQ(window->batteryVoltage(), 6.3);
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 7.97mA")));
}

// ---- Zero and out-of-range circuit resistances ------------------------------

struct FailureCase {
    int subTopic;
    QList<int> buttons;     // set to zeroInSingle() or nearSingleMax(), in order
    QString typed;
    QStringList drawn;      // texts the drawing shows afterwards
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " with " << c.buttons.size() << " values";
}

class SimpleDCFailureTest : public SimpleDCTest, public ::testing::WithParamInterface<FailureCase> {};

// A step that divides by zero or overflows single precision changes nothing:
// the total current keeps its last value, the other results stay at 0.
TEST_P(SimpleDCFailureTest, SkipsTheFailedStep)
{
    const FailureCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (int button : c.buttons)
        ASSERT_TRUE(enterValue(window, button, c.typed));
    const QStringList drawn = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawn.contains(text)) << text.toStdString() << " in " << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notNumbers(drawn), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
    EXPECT_TRUE(std::isfinite(window->circuitCurrent()));
}

INSTANTIATE_TEST_SUITE_P(
    Resistances, SimpleDCFailureTest,
    ::testing::Values(
        // R1 + R2 + R3 = 0: I keeps the value of the redraw before (R3 alone).
        FailureCase{0, {1, 2, 3}, zeroInSingle(), {"Total R = 0R", "I = 28.64mA", "VR3 = 0V"}},
        // R1 + R2 + R3 beyond the single range: the total stays 0.
        FailureCase{0, {1, 2}, nearSingleMax(), {"Total R = 0R", "Battery Voltage = 6.30V"}},
        // R1 = 0: Req = 0, so I keeps its value and I1 stays 0.
        FailureCase{1, {1}, zeroInSingle(), {"Requiv (R1 || R2) = 0R", "I = 76.40mA", "I1 = 0A", "I2 = 13.40mA"}},
        // R1 + R2 = 0: Req cannot be found either.
        FailureCase{1, {1, 2}, zeroInSingle(), {"Requiv (R1 || R2) = 0R", "I1 = 0A", "I2 = 0A"}},
        FailureCase{2, {1, 2}, zeroInSingle(), {"Ra = 0R", "Rb = 0R", "I = 2.86mA", "Vout = 0V"}},
        // RL = 0: Rx = 0 and the load current 0 / 0 stays 0.
        FailureCase{3, {3}, zeroInSingle(), {"RL = 0R", "Vout = 0V", "Iout = 0A", "I = 134.04\u00B5A"}},
        FailureCase{3, {1, 2}, zeroInSingle(), {"Ra = 0R", "I = 2.93mA", "Iout = 0A"}}));

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number, a message only where the entry was changed.
TEST_F(SimpleDCTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), QString(60, QLatin1Char('9')),
                                 nearSingleMax(), zeroInSingle()};
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int button : shownPairs()) {
            for (const QString& typed : entries) {
                SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2 [%3]").arg(subTopic).arg(button).arg(typed).toStdString());
                messageBoxes().clear();
                ASSERT_TRUE(pressValueButton(window, button));
                valueEntry().type(typed);
                ASSERT_TRUE(valueEntry().pressOk());
                EXPECT_EQ(notNumbers(picture()), QStringList());
                EXPECT_EQ(notNumbers(calculations()), QStringList());
                EXPECT_EQ(notNumbers({window->InputLabel(button)->caption()}), QStringList());
                EXPECT_TRUE(std::isfinite(window->circuitCurrent()));
                for (const auto& message : messageBoxes().messages())
                    EXPECT_TRUE(message.title == QStringLiteral("Input changed.")
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
            }
        }
    }
}

TEST_F(SimpleDCTest, AZeroEntryBecomesOneOfItsUnit)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages().first().title, QStringLiteral("Input changed."));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("1R"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I1 = 6.30A")));
}

// ---- Pull-up and pull-down switch ----------------------------------------------

TEST_F(SimpleDCTest, SwitchTogglesBothCircuits)
{
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->switchClosed(), 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Press Switch"));
    // The output labels follow S2: left (pull-down) then right (pull-up).
    EXPECT_EQ(textAfter(QStringLiteral("S2"), 1), QStringLiteral("6.30V"));
    EXPECT_EQ(textAfter(QStringLiteral("S2"), 2), QStringLiteral("0V"));
    // Both resistors show Ra's value.
    EXPECT_EQ(textAfter(QStringLiteral("Ra")), QStringLiteral("47k"));
    EXPECT_EQ(textAfter(QStringLiteral("Rb")), QStringLiteral("47k"));
    EXPECT_EQ(picture().count(QStringLiteral("6.30V")), 3);
    EXPECT_TRUE(calculations().isEmpty());

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->switchClosed(), -1);
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Release Switch"));
    EXPECT_EQ(textAfter(QStringLiteral("S2"), 1), QStringLiteral("0V"));
    EXPECT_EQ(textAfter(QStringLiteral("S2"), 2), QStringLiteral("6.30V"));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->switchClosed(), 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Press Switch"));
}

TEST_F(SimpleDCTest, SwitchStateLastsAsLongAsTheWindow)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));

    // Other sub-topics and a new set-up keep the switch closed.
    ASSERT_EQ(open(0), window);
    EXPECT_TRUE(window->Trigger(0)->isHidden());
    ASSERT_EQ(open(4), window);
    EXPECT_EQ(window->switchClosed(), -1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Release Switch"));
    EXPECT_EQ(textAfter(QStringLiteral("S2"), 1), QStringLiteral("0V"));

    // A window opened anew starts open.
    ASSERT_TRUE(registry().unload(window));
    processEvents();
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->switchClosed(), 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Press Switch"));
}

// ---- Notes ---------------------------------------------------------------------

TEST_F(SimpleDCTest, NotesFollowTheSubTopic)
{
    struct NotesCase {
        int subTopic;
        int paragraphs;
        int quoted;     // index of a paragraph given word for word
        QString text;
    };
    const NotesCase cases[] = {
        {0, 3, 1,
         "The current is a result of the applied voltage divided by the total series circuit resistance. Apply the "
         "formula for series resistance to determine the total resistance R."},
        {1, 4, 3,
         "As you can see there are several ways of solving this problem. If you were given the total current and "
         "the resistor values, could you have found the battery voltage?"},
        {2, 4, 2,
         "The simple voltage divider circuit is commonly used to make a transistor base biasing network where the "
         "base current requirements are small."},
        {3, 4, 1, "Load current Iout is simply the resistor junction voltage over the load resistance RL."},
        {4, 4, 0, QString()},
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(notes[index].isEmpty(), index >= c.paragraphs) << index;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(notes[c.quoted], c.text);
        }
    }
    window->TheoryButton();
    EXPECT_TRUE(notesTexts()[0].contains(QLatin1String("S1")));
    EXPECT_TRUE(notesTexts()[3].contains(QLatin1String("T1")));
}

// ---- Values typed with many figures -------------------------------------------

// Values printed with every figure typed stand clear of the figure beside
// them, and the calculations page's rows stay inside it.
class SimpleDCTypedClearTest : public TypedClearTest<SimpleDCTest> {};

TEST_P(SimpleDCTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    LongValues, SimpleDCTypedClearTest,
    ::testing::Values(
        // A resistor's value ends before its voltmeter's circle, and before
        // the current path down to R2.
        TypedClearCase{0, {{0, QStringLiteral("0.01")}, {1, QStringLiteral("1.0000001")}}},
        TypedClearCase{0, {{3, QStringLiteral("1.000001")}}},
        TypedClearCase{1, {{0, QStringLiteral("0.01")}, {1, QStringLiteral("1.0000001")}}},
        // Rb's value ends before Vout's dimension; RL's before the loaded
        // output's.
        TypedClearCase{2, {{0, QStringLiteral("0.01")}, {2, QStringLiteral("10.000001")}}},
        TypedClearCase{3, {{1, QStringLiteral("100")}, {0, QStringLiteral("0.011476")}, {2, QStringLiteral("10.00001")},
                           {3, QStringLiteral("1000.001")}}},
        // The sum of three long resistances prints whole inside the page.
        TypedClearCase{0, {{0, QStringLiteral("0.01")}, {2, QStringLiteral("10000.001")}, {3, QStringLiteral("1.0001")},
                           {1, QStringLiteral("1004.1")}}}));

} // namespace
