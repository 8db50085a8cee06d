/*
 * Drives the window's five sub-topics through their sensor conditions and checks what reaches the
 * user: the action button's caption, the texts on the drawing and the calculations page. A
 * parameterised test opens a sub-topic, clicks the action button a set number of times and
 * compares the results with a table row. The remaining tests walk the sub-topics in a loop or in
 * sequence, because the sensor condition outlives a change of sub-topic. Every check follows a
 * successful open(), which must come before any reading of the window.
 */
#include "support/TopicWindowFixture.h"

#include "shell/ShellState.h"
#include "topics/electrical/ActiveTransistorCircuits.h"

#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");

class ActiveTransistorCircuitsTest : public TopicWindowFixture<ActiveTransistorCircuits> {
protected:
    ActiveTransistorCircuitsTest() : TopicWindowFixture(QStringLiteral("ActiveTransistorCircuits")) {}

    // One string for failure messages. The checks themselves search picture() as a list, where
    // contains() wants a whole text: "VR1" is not found by way of "VR1 set to 1k".
    QString drawn() const { return picture().join(QStringLiteral(" | ")); }

    QStringList shownTriggers() const
    {
        QStringList captions;
        window->Trigger.forEach([&](int, const CommandButton* button) {
            if (!button->isHidden())
                captions << button->caption();
        });
        return captions;
    }

    // Returns void because ASSERT_TRUE may only be used in such a function. A failed click ends
    // this loop but not the calling test, which goes on to its own checks.
    void press(int times)
    {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(pressActionButton(window, 0));
    }
};

// A sub-topic in one sensor condition: the switch's caption, texts the
// drawing must show or must not show, and the whole calculations page.
struct ConditionCase {
    int subTopic;
    int presses;           // clicks of Trigger(0) after opening
    // The caption names the condition that the next click brings, not the present one: a sub-topic
    // drawn in the dark shows "Light".
    QString trigger;       // the one shown action button
    QStringList drawn;
    // Mostly the texts of the opposite condition, which shows that the old drawing was replaced.
    // "454mV" instead rules out a result that lost its decimals, where 454.55mV is due.
    QStringList notDrawn;
    // Compared as a complete list, so a missing, extra or reordered row fails. The figures follow
    // a voltage divider: 12 / (10000 + 1000) = 0.001091 A, which gives 1.09V across the 1000 ohms
    // and 10.91V across the 10000, together the 12V supply.
    QStringList worked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConditionCase. Without it a failing case would be reported as raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " after " << c.presses << " clicks";
}

// WithParamInterface adds GetParam() to the existing fixture, so TEST_P and TEST_F cases share the
// same helpers.
class ActiveTransistorConditionTest : public ActiveTransistorCircuitsTest,
                                      public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ActiveTransistorConditionTest, DrawsTheCondition)
{
    const ConditionCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    press(c.presses);
    // The action button is not part of this list. An empty list means that these sub-topics offer
    // no value to enter.
    EXPECT_EQ(shownButtonCaptions(), QStringList());
    EXPECT_EQ(shownTriggers(), QStringList{c.trigger});
    EXPECT_EQ(ToolbarFlag4, -1);
    EXPECT_EQ(ToolbarFlag5, 0);
    for (const QString& text : c.drawn)
        EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    for (const QString& text : c.notDrawn)
        EXPECT_FALSE(picture().contains(text)) << text.toStdString();
    EXPECT_EQ(calculations(), c.worked);
}

// The cases put one set in drawn and the other in notDrawn, so the three texts must change
// together. They expect the relay on at junctions of 2.50V and 4.12V, and off at 499.95µV and
// 652.17mV.
const QStringList RelayOn = {"Transistor biased ON.", "Relay contacts closed,", "Lamp ON."};
const QStringList RelayOff = {"Transistor biased OFF.", "Relay contacts open,", "Lamp OFF."};

// The window opens dark and cold (no clicks); one click gives light and hot.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, ActiveTransistorConditionTest,
    ::testing::Values(
        ConditionCase{0, 0, "Light",
                      {"LDR1", "LDR2", "10Mohm", "I = 1.20\u00B5A", "11.99V", "11.99mV", "12V",
                       "A. Voltage Out = I " + Times + " LDR Resistance", "B. Voltage Out = I " + Times + " R1",
                       "R1 + LDR resistance", "Typical LDR resistance."},
                      {"1kOhm"},
                      {"I =", "12", "10000 + 10000000", "= 1.198801E-06 = 1.20\u00B5A",
                       "A. Voltage Out = 1.198801E-06 " + Times + " 10000000 = 11.99V",
                       "B. Voltage Out = 1.198801E-06 " + Times + " 10000 = 11.99mV"}},
        ConditionCase{0, 1, "Dark",
                      {"1kOhm", "I = 1.09mA", "1.09V", "10.91V"},
                      {"10Mohm"},
                      {"I =", "12", "10000 + 1000", "= 0.001091 = 1.09mA", "A. Voltage Out = 0.001091 " + Times + " 1000 = 1.09V",
                       "B. Voltage Out = 0.001091 " + Times + " 10000 = 10.91V"}},
        ConditionCase{1, 0, "Hot",
                      {"Temperature COLD", "4.7kOhms", "I = 816.33\u00B5A", "3.84V", "8.16V",
                       "R1 + Thermistor resistance", "4.7kohm @ 25\u00B0,", "falls as temperature increases."},
                      {"Temperature HOT", "150ohms"},
                      {"I =", "12", "10000 + 4700", "= 0.00081633 = 816.33\u00B5A",
                       "A. Voltage Out = 0.0008163 " + Times + " 4700 = 3.84V",
                       "B. Voltage Out = 0.0008163 " + Times + " 10000 = 8.16V"}},
        ConditionCase{1, 1, "Cold",
                      {"Temperature HOT", "150ohms", "I = 1.18mA", "177.34mV", "11.82V"},
                      {"Temperature COLD"},
                      {"I =", "12", "10000 + 150", "= 0.001182 = 1.18mA", "A. Voltage Out = 0.00118227 " + Times + " 150 = 177.34mV",
                       "B. Voltage Out = 0.001182 " + Times + " 10000 = 11.82V"}},
        ConditionCase{2, 0, "Light",
                      {"Dark Junction = 5V", "Dark Base emitter volts clamped at 0.6V", "WD1", "+5V", "R1 + Ldr1",
                       Times + " Ldr1"},
                      {},
                      {"Junction Voltage =", "5V", "10000 + 10000000", Times + " 10000000 = 5V"}},
        // In light the junction is the divider's own: 5 / 11000 x 1000.
        ConditionCase{2, 1, "Dark",
                      {"Light Junction = 454.55mV", "Light Base emitter 454.55mV"},
                      {"Dark Base emitter volts clamped at 0.6V", "454mV"},
                      {"Junction Voltage =", "5V", "10000 + 1000", Times + " 1000 = 454.55mV"}},
        // The dark tail is too long for the page: its result goes to the next row.
        ConditionCase{3, 0, "Light",
                      RelayOff + QStringList{"Dark = 499.95\u00B5V", "VR1 set to 1k", "VR1", "4k7", "LDR1",
                                             "VR1 setting + Ldr1", Times + " VR1 setting"},
                      RelayOn,
                      {"Junction Voltage =", "5V", "1000 + 10000000", Times + " 1000", "= 0.00049995 = 499.95\u00B5V"}},
        ConditionCase{3, 1, "Dark",
                      RelayOn + QStringList{"Light = 2.50V"},
                      RelayOff,
                      {"Junction Voltage =", "5V", "1000 + 1000", Times + " 1000 = 2.50 = 2.50V"}},
        ConditionCase{4, 0, "Hot",
                      RelayOn + QStringList{"Cold = 4.12V", "VR1 set to 1k", "4.7k", "4.7kOhms",
                                            "VR1 setting + Thermistor value", Times + " Thermistor value"},
                      RelayOff,
                      {"Junction Voltage =", "5V", "1000 + 4700", Times + " 4700 = 4.12 = 4.12V"}},
        ConditionCase{4, 1, "Cold",
                      RelayOff + QStringList{"Hot = 652.17mV", "150ohms"},
                      RelayOn,
                      {"Junction Voltage =", "5V", "1000 + 150", Times + " 150 = 0.65217 = 652.17mV"}}));

// Every text of the calculations page ends inside the page.
TEST_F(ActiveTransistorCircuitsTest, WorkedLinesStayOnThePage)
{
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        // The condition carries over from one open() to the next, so zero clicks does not always
        // mean dark or cold. Sub-topic 0 runs dark then light, sub-topic 1 starts hot and ends
        // cold. The single click between the two passes still shows every sub-topic in both
        // conditions.
        for (int presses = 0; presses < 2; ++presses) {
            ASSERT_NE(open(subTopic), nullptr);
            press(presses);
            const PictureBox* page = window->Calcbox;
            for (const TextLogEntry& entry : page->textLog())
                EXPECT_LE(entry.x + entry.width, page->scaleWidth())
                    << subTopic << ": " << entry.text.toStdString();
        }
    }
}

// One flag serves all five sub-topics: opening another keeps it, and it
// only inverts.
TEST_F(ActiveTransistorCircuitsTest, TheSensorConditionIsShared)
{
    ASSERT_NE(open(0), nullptr);
    press(1);
    EXPECT_EQ(shownTriggers(), QStringList{"Dark"});
    // Light in the LDR sub-topics and hot in the thermistor ones are the same state of the flag,
    // so the click made in sub-topic 0 appears here as hot.
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(shownTriggers(), QStringList{"Cold"});
    EXPECT_TRUE(picture().contains("Hot = 652.17mV")) << drawn().toStdString();
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(picture().contains("Temperature HOT"));
    // Two clicks go from hot to cold and back, so an even number leaves both the drawing and the
    // caption as they were.
    press(2);
    EXPECT_TRUE(picture().contains("Temperature HOT"));
    EXPECT_EQ(shownTriggers(), QStringList{"Cold"});
}

TEST_F(ActiveTransistorCircuitsTest, NotesHaveTheirParagraphs)
{
    // Indexed by sub-topic. Empty notes are skipped in the count below, so unused places in the
    // list do not matter.
    const int paragraphs[] = {4, 3, 2, 3, 1};
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        int filled = 0;
        for (const QString& note : notes)
            filled += note.isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, paragraphs[subTopic]) << subTopic;
    }
}

} // namespace
