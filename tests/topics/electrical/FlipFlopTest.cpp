#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/electrical/DrawingProbes.h"
#include "platform/Timer.h"
#include "support/Timing.h"
#include "topics/electrical/FlipFlop.h"

namespace {

class FlipFlopTest : public TopicWindowFixture<FlipFlop> {
protected:
    FlipFlopTest() : TopicWindowFixture(QStringLiteral("FlipFlop")) {}

    // The digit (or "?") drawn at a diagram position; the window draws 50
    // units right of it.
    QString at(double x, double y) const { return textAt(window, x + 50, y); }

    // One whole clock pulse: the rising edge's tick, then the falling edge's.
    void pulse()
    {
        EXPECT_TRUE(window->Timer1->fire());
        EXPECT_TRUE(window->Timer2->fire());
        EXPECT_FALSE(window->Timer1->isRunning());
        EXPECT_FALSE(window->Timer2->isRunning());
    }

    // A redraw that only lays the window out.
    void resizeWindow()
    {
        window->resize(window->width() + 16, window->height());
        processEvents();
    }
};

// Each sub-topic as it opens: only the first input set.
struct OpeningCase {
    int subTopic;
    QString title;
    QStringList triggers;
    QList<std::tuple<double, double, QString>> digits; // diagram x, y, digit shown
    QStringList drawn = {};
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class FlipFlopOpening : public FlipFlopTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(FlipFlopOpening, StartsWithOnlyTheFirstInputSet)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("FLIP FLOPS:   ") + c.title);
    EXPECT_EQ(shownTriggerCaptions(), c.triggers);
    for (const auto& [x, y, shown] : c.digits)
        EXPECT_EQ(at(x, y), shown) << "at " << x << ", " << y;
    const QStringList drawing = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawing.contains(text)) << text.toStdString();
    // Print, copy, notes and the zoom buttons.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    EXPECT_FALSE(window->Timer1->isRunning());
    EXPECT_FALSE(window->Timer2->isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Table, FlipFlopOpening,
    ::testing::Values(
        // NAND: R = 1, S = 0 resets: Q 0, NOT Q 1, NOT Q fed back 1.
        OpeningCase{0, "NAND RS Flip-flop.", {"Set", "Reset"},
                    {{46, 58, "0"}, {46, 180, "1"}, {310, 55, "0"}, {310, 182, "1"}, {160, 92, "1"}, {160, 148, "0"}},
                    {"Table of States", "The RS flip-flop symbol."}},
        OpeningCase{1, "NOR RS Flip-flop.", {"Set", "Reset"},
                    {{46, 190, "1"}, {46, 48, "0"}, {290, 60, "1"}, {290, 182, "0"}}},
        // Clocked RS with the clock at 0: nothing stored yet.
        OpeningCase{2, "Clocked RS Flip-flop.", {"Set", "Reset", "Clock"},
                    {{50, 195, "1"}, {50, 120, "0"}, {280, 47, "0"}, {280, 193, "0"}, {445, 60, "?"}, {445, 182, "?"}},
                    {"Clk-R-S symbol."}},
        OpeningCase{3, "D Type Flip-flop.", {"Data", "Clock"},
                    {{40, 55, "1"}, {40, 195, "0"}, {80, 75, "0"}, {280, 47, "1"}, {280, 193, "1"}, {445, 60, "?"}},
                    {"D Type symbol."}},
        // T at rest at 0: one state labels the whole circuit, NOT Q fed back
        // into the exclusive OR as it reads at the output, and every gate
        // agrees with its inputs.
        OpeningCase{4, "T Type Flip-flop.", {"Toggle"},
                    {{40, 35, "0"}, {50, 88, "0"}, {210, 47, "0"}, {210, 193, "1"}, {445, 60, "1"}, {445, 182, "0"},
                     {300, 92, "0"}, {300, 148, "1"}}},
        OpeningCase{5, "Master Slave Flip-flop.", {"Set", "Reset", "Clock"}, {{60, 82, "1"}, {60, 140, "0"}, {60, 113, "0"}}},
        OpeningCase{6, "JK Flip-flop.", {"J input", "K input", "Clock"}, {{15, 85, "1"}, {15, 140, "0"}},
                    {"Clocked R-S Flip-flop."}}));

// The NAND buttons are swapped against the flags: "Set" changes S.
TEST_F(FlipFlopTest, NandAndNorForcedStates)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0)); // S = 1 with R = 1
    EXPECT_EQ(at(46, 58), QStringLiteral("1"));
    EXPECT_EQ(picture().count(QStringLiteral("Forced logic 1")), 2);
    ASSERT_TRUE(pressActionButton(window, 1)); // R = 0: set
    EXPECT_EQ(at(310, 55), QStringLiteral("1"));
    ASSERT_TRUE(pressActionButton(window, 0)); // both 0
    EXPECT_TRUE(picture().contains(QStringLiteral("Opposite to Q output")));

    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(pressActionButton(window, 1)); // S = R = 1
    EXPECT_EQ(picture().count(QStringLiteral("Forced logic 0")), 2);
}

// The clocked latches take their inputs while the clock is 1 and hold the
// last state while it is 0, showing "?" only before anything was stored.
TEST_F(FlipFlopTest, ClockedLatchesHoldTheirStateWhileTheClockIsLow)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(pressActionButton(window, 2)); // clock 1 with S = 1
    EXPECT_EQ(at(445, 60), QStringLiteral("1"));
    EXPECT_EQ(at(280, 193), QStringLiteral("1"));
    ASSERT_TRUE(pressActionButton(window, 2)); // clock 0: held
    EXPECT_EQ(at(445, 60), QStringLiteral("1"));
    EXPECT_EQ(at(445, 182), QStringLiteral("0"));
    ASSERT_TRUE(pressActionButton(window, 1)); // R = 1 while the clock is 0: still held
    EXPECT_EQ(at(445, 60), QStringLiteral("1"));
    ASSERT_TRUE(pressActionButton(window, 2)); // clock 1 with S = R = 1: both forced low
    EXPECT_EQ(at(445, 60), QStringLiteral("0"));
    EXPECT_EQ(at(445, 182), QStringLiteral("0"));
    ASSERT_TRUE(pressActionButton(window, 2)); // released together: unknown
    EXPECT_EQ(at(445, 60), QStringLiteral("?"));
    EXPECT_FALSE(window->Timer1->isRunning());

    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 1)); // clock 1: Q = D = 1
    EXPECT_EQ(at(445, 60), QStringLiteral("1"));
    ASSERT_TRUE(pressActionButton(window, 0)); // D = 0 follows at once
    EXPECT_EQ(at(445, 60), QStringLiteral("0"));
    ASSERT_TRUE(pressActionButton(window, 1)); // clock 0: holds 0
    ASSERT_TRUE(pressActionButton(window, 0)); // D = 1 is not taken
    EXPECT_EQ(at(445, 60), QStringLiteral("0"));
    EXPECT_EQ(at(445, 182), QStringLiteral("1"));
}

// The T type toggles once per pulse, at its rising edge, and never on a
// redraw, whether it only lays out or draws again; its NAND latch always
// agrees with its inputs.
TEST_F(FlipFlopTest, TTypeTogglesOncePerPulseOnly)
{
    const auto latchAgrees = [this] {
        const auto on = [this](double x, double y) { return at(x, y) == QStringLiteral("1"); };
        const bool q = on(445, 60);
        const bool notQ = on(445, 182);
        return q == !(on(210, 47) && on(300, 92)) && notQ == !(on(210, 193) && on(300, 148)) && q != notQ;
    };
    // At rest the exclusive OR reads NOT Q on its feedback input and T on
    // the other, and its output is theirs.
    const auto restAgrees = [this] {
        const auto on = [this](double x, double y) { return at(x, y) == QStringLiteral("1"); };
        return on(50, 88) == on(445, 182) && on(300, 92) == on(445, 182) && on(300, 148) == on(445, 60)
               && on(210, 47) == (on(40, 35) != on(50, 88)) && on(210, 193) != on(210, 47);
    };
    ASSERT_NE(open(4), nullptr);
    EXPECT_TRUE(latchAgrees());
    EXPECT_TRUE(restAgrees());
    const int16_t opened = window->InputFlag3;
    resizeWindow();
    resizeWindow();
    window->results();
    window->results();
    EXPECT_EQ(window->InputFlag3, opened);
    EXPECT_EQ(at(445, 60), QStringLiteral("1"));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(window->Timer1->isRunning());
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_EQ(at(445, 60), QStringLiteral("0")) << "the first pulse toggles at its rising edge";
    EXPECT_TRUE(latchAgrees());
    ASSERT_TRUE(window->Timer2->fire());
    EXPECT_EQ(at(445, 60), QStringLiteral("0")) << "and only once";
    EXPECT_TRUE(latchAgrees());
    EXPECT_EQ(window->InputFlag1, 0); // T released
    EXPECT_TRUE(restAgrees());
    const QString q = at(445, 60);
    EXPECT_TRUE(picture().contains(QStringLiteral("Toggle Clock Pulse.")));
    resizeWindow();
    EXPECT_EQ(at(445, 60), q);
    for (int press = 0; press < 2; ++press) {
        const QString before = at(445, 60);
        ASSERT_TRUE(pressActionButton(window, 0));
        pulse();
        EXPECT_NE(at(445, 60), before);
        EXPECT_EQ(at(445, 182), before);
    }
}

// The master-slave: S = R = 0 keeps the stored state and may be clocked;
// only S = R = 1 is disallowed.
TEST_F(FlipFlopTest, MasterSlaveTakesSetAtTheRisingEdgeAndPassesItOn)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_TRUE(window->Trigger(2)->isEnabled());
    ASSERT_TRUE(pressActionButton(window, 2));
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_EQ(at(250, 75), QStringLiteral("1")); // master Q
    EXPECT_EQ(at(60, 113), QStringLiteral("1")); // clock
    ASSERT_TRUE(window->Timer2->fire());
    EXPECT_EQ(at(490, 92), QStringLiteral("1")); // slave Q
    EXPECT_EQ(at(490, 135), QStringLiteral("0"));

    ASSERT_TRUE(pressActionButton(window, 0)); // S = R = 0
    EXPECT_TRUE(window->Trigger(2)->isEnabled());
    EXPECT_FALSE(picture().join(u'|').contains(QStringLiteral("disallowed")));
    ASSERT_TRUE(pressActionButton(window, 2));
    pulse();
    EXPECT_EQ(at(490, 92), QStringLiteral("1"));

    ASSERT_TRUE(pressActionButton(window, 1)); // R = 1: reset
    ASSERT_TRUE(pressActionButton(window, 2));
    pulse();
    EXPECT_EQ(at(490, 92), QStringLiteral("0"));

    ASSERT_TRUE(pressActionButton(window, 0)); // S = R = 1
    EXPECT_TRUE(picture().contains(QStringLiteral("(1,1 is a disallowed state.)")));
    EXPECT_FALSE(window->Trigger(2)->isEnabled());
}

// The JK: set, no change, toggle, as its input conditions say.
TEST_F(FlipFlopTest, JkSetsHoldsAndToggles)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(pressActionButton(window, 2));
    pulse();
    EXPECT_EQ(at(545, 75), QStringLiteral("1"));
    EXPECT_EQ(at(545, 135), QStringLiteral("0"));

    ASSERT_TRUE(pressActionButton(window, 0)); // J = K = 0
    EXPECT_TRUE(picture().contains(QStringLiteral("No change both AND gates inhibited.")));
    ASSERT_TRUE(pressActionButton(window, 2));
    pulse();
    EXPECT_EQ(at(545, 75), QStringLiteral("1"));

    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 1)); // J = K = 1
    EXPECT_TRUE(picture().contains(QStringLiteral("Output Toggles.")));
    for (const char* expected : {"0", "1", "0"}) {
        ASSERT_TRUE(pressActionButton(window, 2));
        ASSERT_TRUE(window->Timer1->fire());
        EXPECT_EQ(at(320, 75), QString::fromLatin1(expected)); // the master at the rising edge
        ASSERT_TRUE(window->Timer2->fire());
        EXPECT_EQ(at(545, 75), QString::fromLatin1(expected)); // the output at the falling edge
    }
}

// A pulse's timers stop with the sub-topic, and a stray falling-edge tick on
// a diagram without a pulse stops itself.
TEST_F(FlipFlopTest, TimersStopWhereNoPulseBelongs)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(pressActionButton(window, 2));
    EXPECT_TRUE(window->Timer1->isRunning());
    ASSERT_NE(open(0), nullptr);
    EXPECT_FALSE(window->Timer1->isRunning());
    window->Timer2->setEnabled(true);
    EXPECT_TRUE(window->Timer2->fire());
    EXPECT_FALSE(window->Timer2->isRunning());
}

// A pulse cut short by switching to another window waits and completes
// when the window is active again: T is not left set.
TEST_F(FlipFlopTest, PulseInterruptedByAnotherWindowCompletesOnReturn)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_EQ(window->InputFlag1, -1);
    Form* contents = registry().form(QStringLiteral("CorvithTreeIndex"));
    ASSERT_NE(contents, nullptr);
    registry().activate(contents);
    EXPECT_FALSE(window->Timer2->isRunning());
    registry().activate(window);
    ASSERT_TRUE(window->Timer2->fire());
    EXPECT_EQ(window->InputFlag1, 0);
    EXPECT_FALSE(window->Timer2->isRunning());
}

TEST_F(FlipFlopTest, NotesForEverySubTopic)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        EXPECT_FALSE(notes[0].isEmpty()) << subTopic;
        EXPECT_FALSE(notes[1].isEmpty()) << subTopic;
    }
}

TEST_F(FlipFlopTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(fastestRedrawMs(window), timeLimit(3)) << "sub-topic " << subTopic;
    }
}

} // namespace
