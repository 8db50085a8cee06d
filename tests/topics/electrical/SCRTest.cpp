/*
 * Opens the SCR window on each of its sub-topics, 0 to 4, and compares the texts it draws, its
 * button captions and its calculation rows with expected ones. Two tables of cases drive the
 * opening and value-entry checks, while the latch, layout and range checks are written out as
 * sequences. Each test opens a sub-topic first, then presses or types, then reads the result back
 * from the window. Switch and latch state outlives a change of sub-topic, but entered values do
 * not, so the order of calls within a test matters.
 */
#include "support/TopicWindowFixture.h"

#include "shell/ShellState.h"
#include "topics/electrical/SCR.h"

#include <optional>
#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");

class SCRTest : public TopicWindowFixture<SCR> {
protected:
    SCRTest() : TopicWindowFixture(QStringLiteral("SCR")) {}

    QString drawn() const { return picture().join(QStringLiteral(" | ")); }

    // The captions of the shown action buttons, in order.
    QStringList shownTriggers() const
    {
        QStringList captions;
        // Hidden buttons are skipped, so a caption's place in the result need not equal its
        // button's index.
        window->Trigger.forEach([&](int, const CommandButton* button) {
            if (!button->isHidden())
                captions << button->caption();
        });
        return captions;
    }
};

// What each sub-topic opens with.
struct OpeningCase {
    int subTopic;
    QStringList labels;   // shown value labels
    QStringList triggers; // shown action buttons
    bool calculations;    // the calculations command offered
    QStringList drawn;    // texts on the drawing area
    QStringList worked;   // rows of the calculations page
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OpeningCase; without it a failing case would be printed as raw bytes.
void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class SCROpeningTest : public SCRTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(SCROpeningTest, OpensWithItsDefaults)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(shownTriggers(), c.triggers);
    EXPECT_EQ(ToolbarFlag4 != 0, c.calculations);
    EXPECT_EQ(ToolbarFlag5, 0);
    // The drawn texts are only looked up, so a case may name just the telling ones. Labels,
    // buttons and calculation rows are compared as whole lists, where an extra entry or another
    // order fails.
    for (const QString& text : c.drawn)
        EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    EXPECT_EQ(calculations(), c.worked);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, SCROpeningTest,
    ::testing::Values(
        OpeningCase{0, {}, {"Reset SCR", "Trigger SCR"}, false, {"6V", "0V", "SCR equivalent circuit."}, {}},
        OpeningCase{1, {}, {"Reset SCR", "Break Loop"}, false, {"Alarm loop restored."}, {}},
        OpeningCase{2,
                    {"27k", "10\u00B5F"},
                    {"Reset SCR"},
                    true,
                    {"Time Delay = 270ms", "Time Delay = R1 " + Times + " C1", "SCR1 Trigger point."},
                    {"Time Delay = 27000 " + Times + " 1E-05 = 0.27 = 270ms"}},
        OpeningCase{3, {"500R"}, {}, false, {"Load 0 to 1k", "Output across load"}, {}},
        OpeningCase{4,
                    {"500R"},
                    {},
                    true,
                    {"R,C time constant = R1 " + Times + " C1 = 5ms", Times + " 100 ) = 50%"},
                    {"R,C time constant = 500 " + Times + " 1E-05 = 0.005 = 5ms",
                     "Power delivered to load = 100 - (", "500 " + Times + " 1E-05", ".01",
                     Times + " 100 ) = 50%"}}));

// Expected where 1500 is typed; the case typing exactly 1000 goes without it, because the limit
// itself is still in range.
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                       "restricted to 1k");

class SCREntryTest : public SCRTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SCREntryTest, StoresTheEnteredValue)
{
    checkEntry(GetParam());
}

// A minus sign is dropped, so -100 is stored as 100µF and 27000 × 0.0001 gives 2.70s. In sub-topic
// 4 an entry of 333 makes 0.00333, which is 33.3% of .01 and leaves 66.70%; 1500 is cut to 1k,
// whose 10ms leaves 0%.
INSTANTIATE_TEST_SUITE_P(
    Values, SCREntryTest,
    ::testing::Values(
        EntryCase{2, 0, "1", "1R", {"Time Delay = 1 " + Times + " 1E-05 = 1E-05 = 10\u00B5s"}, {"Time Delay = 10\u00B5s"}},
        EntryCase{2, 1, "-100", "100\u00B5F", {"Time Delay = 27000 " + Times + " 0.0001 = 2.70 = 2.70s"}, {}},
        EntryCase{3, 0, "1500", "1k", {}, {"1k"}, Limited},
        EntryCase{3, 0, "1000", "1k", {}, {"1k"}},
        EntryCase{4, 0, "-300", "300R", {Times + " 100 ) = 70%"}, {"300R", Times + " 100 ) = 70%"}},
        EntryCase{4, 0, "333", "333R", {Times + " 100 ) = 66.70%"}, {}},
        // The time constant carries the figures of its result.
        EntryCase{4, 0, "250", "250R", {"R,C time constant = 250 " + Times + " 1E-05 = 0.0025 = 2.50ms"}, {}},
        EntryCase{4, 0, "1500", "1k", {Times + " 100 ) = 0%"}, {"R,C time constant = R1 " + Times + " C1 = 10ms"},
                  Limited}));

TEST_F(SCRTest, TheLatchHoldsUntilReset)
{
    ASSERT_NE(open(0), nullptr);
    // Part of a text that is on the drawing only while the SCR conducts.
    const QString currentPath = QStringLiteral("TR2 collector and");
    struct Step {
        int press;
        bool lit;
        QString anode, gate;
        QStringList captions;
    };
    // Each step starts from the state the previous one left. Releasing S2 takes the gate back to
    // 0V but the path stays lit; pressing S1 takes the anode to 0V and ends it, and releasing S1
    // brings back 6V without relighting it.
    const Step steps[] = {
        {1, true, "6V", "6V", {"Reset SCR", "Release S2"}},
        {1, true, "6V", "0V", {"Reset SCR", "Trigger SCR"}},  // latched
        {0, false, "0V", "0V", {"Release S1", "Trigger SCR"}},
        {0, false, "6V", "0V", {"Reset SCR", "Trigger SCR"}},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(pressActionButton(window, step.press));
        const QStringList texts = picture();
        EXPECT_EQ(texts.contains(currentPath), step.lit) << step.press;
        EXPECT_TRUE(texts.contains(step.anode) && texts.contains(step.gate)) << drawn().toStdString();
        EXPECT_EQ(shownTriggers(), step.captions);
    }
}

TEST_F(SCRTest, SwitchesAndLatchesCarryOverToTheAlarm)
{
    ASSERT_NE(open(0), nullptr);
    // S2 is left pressed here, and the alarm sub-topic then reads the same switch as a broken
    // loop.
    ASSERT_TRUE(pressActionButton(window, 1));
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(picture().contains(QStringLiteral("Alarm.")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Alarm loop broken.")));
    EXPECT_EQ(shownTriggers(), (QStringList{"Reset SCR", "Reset Loop"}));
    // Restoring the loop leaves the alarm raised; only S1 clears it.
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_TRUE(picture().contains(QStringLiteral("raised.")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Alarm loop restored.")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_FALSE(picture().contains(QStringLiteral("raised.")));
    // The values go back to their defaults on every set-up; the flags stay.
    ASSERT_NE(open(2), nullptr);
    // The -1 stands for pressed: S1 was pressed in the alarm sub-topic and never released, hence
    // the "Release S1" caption below.
    EXPECT_EQ(window->ResetSwitchPressed, -1);
    EXPECT_EQ(shownTriggers(), QStringList{"Release S1"});
}

// The (-) half cycle's "Power delivered to load" stands clear of that half
// cycle's wave wherever the diac fires.
TEST_F(SCRTest, NegativeHalfCycleNameStandsClearOfItsWave)
{
    for (const char* typed : {"1", "50", "120", "500", "1000"}) {
        ASSERT_NE(open(4), nullptr);
        // Recording has to be on before the value is entered, since the redraw that follows the
        // entry is what fills the logs.
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterSigned(0, QString::fromLatin1(typed)));
        window->Picture1->setShapeRecording(false);
        std::optional<QRectF> box;
        // Both half cycles carry this text, so the height test, y beyond 358.4, picks the lower
        // one.
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.text == QStringLiteral("Power delivered to load") && entry.y > 280 * 1.28)
                box = entry.ink;
        ASSERT_TRUE(box) << typed;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind != ShapeLogEntry::Line)
                continue;
            // Points are tested along the whole line, a twentieth of its length apart, because a
            // line can cross the box with both ends outside it.
            for (int k = 0; k <= 20; ++k) {
                const QPointF at = shape.from + (shape.to - shape.from) * (k / 20.0);
                EXPECT_FALSE(box->contains(at)) << typed << " R: (" << at.x() << ", " << at.y() << ")";
            }
        }
    }
}

TEST_F(SCRTest, ADelayBeyondTheRangeIsNotShownAsAValue)
{
    // The second entry is in µF, so 10000000 means 10 farads, and ten times a resistance near the
    // single-precision maximum no longer fits a single.
    checkTyped({2, {{0, nearSingleMax()}, {1, QStringLiteral("10000000")}}, {"Time Delay = out of range"},
                {"= out of range"}});
}

} // namespace
