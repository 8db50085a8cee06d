#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/electrical/DrawingProbes.h"
#include "topics/electrical/LogicInterfacing.h"

namespace {

constexpr int16_t Number = formNumberOf("LogicInterfacing");

class LogicInterfacingTest : public TopicWindowFixture<LogicInterfacing> {
protected:
    LogicInterfacingTest() : TopicWindowFixture(QStringLiteral("LogicInterfacing")) {}

    // The logic digit drawn at (x, y); the window draws with no x offset.
    QString digit(double x, double y) const { return textAt(window, x, y); }
};

// What a sub-topic shows with its settings after the action buttons pressed
// (in order): the action-button captions, texts that must be drawn and texts
// that must not.
struct StateCase {
    int subTopic;
    QList<int> pressed;
    QStringList triggers;
    QStringList drawn;
    QStringList absent;
    QString title = {};
};

void PrintTo(const StateCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " after " << c.pressed.size() << " presses";
}

class LogicInterfacingStates : public LogicInterfacingTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(LogicInterfacingStates, ShowsTheCircuitForItsSettings)
{
    const StateCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (int button : c.pressed)
        ASSERT_TRUE(pressActionButton(window, button));
    if (!c.title.isEmpty())
        EXPECT_EQ(window->caption(), QStringLiteral("LOGIC INTERFACING:   ") + c.title);
    EXPECT_EQ(shownTriggerCaptions(), c.triggers);
    const QStringList drawing = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.join(u'|').toStdString();
    for (const QString& text : c.absent)
        EXPECT_FALSE(drawing.contains(text)) << text.toStdString();
    EXPECT_EQ(notNumbers(drawing), QStringList());
}

const QString SoundNote = QStringLiteral("'Sound would continue for as long as transistor conducts.'");

INSTANTIATE_TEST_SUITE_P(
    Table, LogicInterfacingStates,
    ::testing::Values(
        StateCase{0, {}, {"Schmitt Input 0"}, {"0V", "Voltage across R1 = 0V", "5V", "WD1"}, {SoundNote}, "Logic Buffer Stage."},
        StateCase{0, {0}, {"Schmitt Input 1"}, {"1.4V", "Voltage across R1 = 5V - 1.4V = 3.6V", SoundNote}, {}},
        StateCase{0, {0, 0}, {"Schmitt Input 0"}, {"Voltage across R1 = 0V"}, {SoundNote}},
        StateCase{1, {}, {"Input A", "Input B"}, {"A", "B", "Relay Contacts.", "RLA 1.", "5.60k", "3.30k"}, {},
                  "Bipolar Transistor Driver."},
        StateCase{2, {}, {"3V Input"}, {"14.40V", "15V", "= 14.40mA", "0.6V", "+5V"}, {"2.40V"}, "CMOS to TTL Logic Interface."},
        StateCase{2, {0}, {"15V Input"}, {"2.40V", "3V", "= 2.40mA"}, {"14.40V"}},
        StateCase{3, {}, {"R1 = 56kOhms", "C1 = 1\u00B5F"}, {"R1 = 10M", "C1 = 250nF", "Frequency = 0.40Hz", "= 0.40Hz"},
                  {}, "Clock Pulse Generator."},
        StateCase{3, {0}, {"R1 = 10MOhms", "C1 = 1\u00B5F"}, {"R1 = 56k", "Frequency = 71.43Hz"}, {}},
        StateCase{3, {1}, {"R1 = 56kOhms", "C1 = 250nF"}, {"C1 = 1\u00B5F", "Frequency = 0.10Hz"}, {}},
        StateCase{3, {0, 1}, {"R1 = 10MOhms", "C1 = 250nF"}, {"Frequency = 17.86Hz"}, {}}));

// The NAND output and the relay: the contacts open only while both inputs
// are 1.  Sub-topic 1 opens with A = 1 and B = 0.
TEST_F(LogicInterfacingTest, NandDriverFollowsItsTruthTable)
{
    struct Row {
        QList<int> pressed;
        QString a, b, output;
    };
    const Row rows[] = {{{}, "1", "0", "1"}, {{1}, "1", "1", "0"}, {{0}, "0", "0", "1"}, {{0, 1}, "0", "1", "1"}};
    for (const Row& row : rows) {
        ASSERT_NE(open(1), nullptr);
        for (int button : row.pressed)
            ASSERT_TRUE(pressActionButton(window, button));
        EXPECT_EQ(digit(40, 130), row.a);
        EXPECT_EQ(digit(40, 190), row.b);
        EXPECT_EQ(digit(275, 150), row.output);
    }
}

// Each set-up starts from A = 1, B = 0; the buttons' changes survive
// redraws that only lay out, and which buttons show depends on the
// window's own sub-topic.
TEST_F(LogicInterfacingTest, SettingsResetOnSetUpAndSurviveRedraws)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->InputA, QStringLiteral("0"));
    window->resize(window->width() + 20, window->height());
    processEvents();
    EXPECT_EQ(window->InputA, QStringLiteral("0"));
    EXPECT_TRUE(picture().contains(QStringLiteral("R1 = 56k")));
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(window->InputA, QStringLiteral("1"));
    EXPECT_EQ(window->InputB, QStringLiteral("0"));
    EXPECT_EQ(SelectedSubTopic[Number], 0);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Schmitt Input 0"}));
    // Print, copy, notes and the zoom buttons; no calculations, no graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
}

// Notes in four paragraphs for every sub-topic; the Schmitt gate's are
// about its two thresholds, not one.
TEST_F(LogicInterfacingTest, NotesForEverySubTopic)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        for (const QString& paragraph : notes)
            EXPECT_FALSE(paragraph.isEmpty()) << subTopic;
        if (subTopic == 0) {
            EXPECT_TRUE(notes[1].contains(QStringLiteral("two precise switching thresholds")));
            EXPECT_TRUE(notes[1].contains(QStringLiteral("hysteresis")));
        }
    }
}

TEST_F(LogicInterfacingTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(fastestRedrawMs(window), timeLimit(3)) << "sub-topic " << subTopic;
    }
}

} // namespace
