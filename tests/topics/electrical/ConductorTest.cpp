/*
 * Drives the Conductor topic window through its four sub-topics and checks what it draws, stores
 * and reports. A test opens the window through the fixture, which writes the sub-topic into
 * SelectedSubTopic and runs Proc_1, then presses the action button, enters values, redraws with
 * results() or fires Timer1. Results are read back from the text and shape logs of Picture1 and
 * Calcbox, from captions and from the window's own fields. Drawing state such as TextOffsetX and
 * TextScaleY is global, so expected positions are worked out as x plus the offset and y times the
 * scale. Shapes are logged only after recording is switched on, so that must come before the
 * action under test.
 */
#include "support/FitFindings.h"
#include "support/Timing.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "topics/electrical/Conductor.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace {

// Index of this window's entry in SelectedSubTopic, through which the tests choose the sub-topic
// before each set-up.
constexpr int16_t ConductorNumber = formNumberOf("Conductor");

// Base of every test here: opens the window at a sub-topic and sorts its logs into the lines,
// discs and texts that the tests compare.
class ConductorTest : public TopicWindowFixture<Conductor> {
protected:
    ConductorTest() : TopicWindowFixture(QStringLiteral("Conductor")) {}

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        // The name may already have been registered by the base call, so the factory is added only
        // when it is missing.
        if (!registry.isRegistered(QStringLiteral("Conductor")))
            registry.registerForm(QStringLiteral("Conductor"), [] { return new Conductor; });
    }

    void SetUp() override
    {
        // Calls AppFixture's step by name, then gives the main window the default size. The
        // expected coordinates below are fixed numbers, so the size has to be settled before a
        // window opens.
        AppFixture::SetUp();
        useDefaultTopicWindowSize(mainWindow());
    }

    // Opens the window at a sub-topic as the contents window does.
    Conductor* open(int subTopic) override
    {
        // Has to be written before the form opens, because loading already sets the window up from
        // this entry. Writing it later would run the first set-up for whatever sub-topic was left
        // there.
        SelectedSubTopic[ConductorNumber] = static_cast<int16_t>(subTopic);
        window = dynamic_cast<Conductor*>(openForm(QStringLiteral("Conductor")));
        if (!window)
            return nullptr;
        // The test stands in for the contents window here, so it fills in the active window and
        // the number format itself before the set-up that draws with them.
        ActiveTopicForm = window;
        NumberFormatMode = 0;
        // Second set-up after the one made by loading. It is harmless for most checks but counts
        // in sub-topic 1, where each set-up turns S1 over once more.
        window->Proc_1();
        return window;
    }

    // Looks for a whole drawn text, not a part of one: "3V" does not match a drawn "3V supply".
    bool shows(Conductor* window, const QString& text, const QString& picture = QStringLiteral("Picture1")) const
    {
        return pictureTexts(window, picture).contains(text);
    }

    QStringList messageTitles() const
    {
        // Titles in the order the messages appeared, so a test can compare both their number and
        // their sequence.
        QStringList titles;
        for (const auto& message : messageBoxes().messages())
            titles << message.title;
        return titles;
    }

    // Lines drawn in a colour code since shape recording was switched on.
    static QVector<ShapeLogEntry> linesIn(const Conductor* window, int32_t code)
    {
        // Keeps the drawing order, on which dashStarts relies when it takes the first match.
        QVector<ShapeLogEntry> lines;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::Line && shape.colour == colourFromCode(code))
                lines << shape;
        return lines;
    }

    // The filled discs drawn at a centre (picture units).
    static QVector<ShapeLogEntry> discsAt(const Conductor* window, QPointF centre)
    {
        // Centres may differ by up to half a unit on each axis, which absorbs rounding of scaled
        // coordinates. The order of drawing is kept, so first() is the disc underneath and last()
        // the one painted on top.
        QVector<ShapeLogEntry> discs;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::Circle && shape.filled && std::abs(shape.from.x() - centre.x()) < 0.5 &&
                std::abs(shape.from.y() - centre.y()) < 0.5)
                discs << shape;
        return discs;
    }
};

// Finds the traces of a failed calculation in drawn texts. It matches parts of words too, so a
// drawn word such as "resonance" or "information" would also count as a bad number.
bool anyBadNumber(const QStringList& texts)
{
    for (const QString& text : texts)
        if (text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
            text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            return true;
    return false;
}

// ---- Set-up of the sub-topics ------------------------------------------------------

struct SetupCase {
    // Written to SelectedSubTopic by open(), so it runs from 0 to 3.
    int subTopic;
    const char* caption;
    // The exact list of visible toolbar buttons, in order; sub-topic 3 differs from the others by
    // also showing button 4.
    QList<int> toolbarButtons;
    const char* actionCaption; // nullptr: the action button is hidden
    // True when the four value buttons and their labels are visible, which is expected for the
    // cable in sub-topic 3 alone.
    bool valuePairs;
    // Expected state straight after set-up; just sub-topic 0 starts with its animation running.
    bool timerRunning;
};

class ConductorSetupTest : public ConductorTest, public ::testing::WithParamInterface<SetupCase> {};

// Checks the controls a sub-topic shows or hides right after open(), before any button is pressed.
TEST_P(ConductorSetupTest, SetsUpTheSubTopic)
{
    const SetupCase& c = GetParam();
    Conductor* window = open(c.subTopic);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(visibleToolbarButtons(), c.toolbarButtons);
    // These two values are behind the positions used in the other tests: a point at (312, 200)
    // lands at 312 + 50 = 362 and 200 × 1.28 = 256. The cable is drawn at another offset, yet 50
    // must be back in place afterwards.
    EXPECT_EQ(TextOffsetX, 50);
    EXPECT_EQ(TextScaleY, 1.28);

    CommandButton* action = window->Trigger(0);
    ASSERT_NE(action, nullptr);
    if (c.actionCaption) {
        EXPECT_FALSE(action->isHidden());
        EXPECT_EQ(action->caption(), QString::fromUtf8(c.actionCaption));
    } else {
        EXPECT_TRUE(action->isHidden());
    }
    for (int index : {1, 2})
        EXPECT_TRUE(window->Trigger(index)->isHidden()) << index;
    // A value button and its label belong together, so both are held to the same flag.
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(!window->SelectButton(index)->isHidden(), c.valuePairs) << index;
        EXPECT_EQ(!window->InputLabel(index)->isHidden(), c.valuePairs) << index;
    }
    EXPECT_EQ(window->Timer1->isRunning(), c.timerRunning);
}

// Sub-topic 1 on a fresh window: S1 was open, its drawing turns it over.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, ConductorSetupTest,
    ::testing::Values(SetupCase{0, "CONDUCTOR AND INSULATOR:   Conductor.", {1, 2, 3, 6, 7}, "S1 Open", false, true},
                      // Loading sets the window up and open() sets it up again: two S1
                      // operations (the layout redraws in between operate none).
                      SetupCase{1, "CONDUCTOR AND INSULATOR:   Insulator.", {1, 2, 3, 6, 7}, "S1 Closed", false, false},
                      SetupCase{2, "CONDUCTOR AND INSULATOR:   Measuring an Electric Current.", {1, 2, 3, 6, 7},
                                "Step Volts", false, false},
                      SetupCase{3, "CONDUCTOR AND INSULATOR:   Conductor Resistance.", {1, 2, 3, 4, 6, 7}, nullptr,
                                true, false}));

// ---- Sub-topic 0: the switch, the lamp and the animation ----------------------------

TEST_F(ConductorTest, ConductorSwitchTurnsLampAndAnimationOnAndOff)
{
    Conductor* window = open(0);
    ASSERT_NE(window, nullptr);
    // The window opens with the switch on, stored as -1, while the button reads "S1 Open". The
    // caption is therefore not a direct reading of this field.
    EXPECT_EQ(window->S1Closed, -1);
    EXPECT_TRUE(shows(window, QStringLiteral("Examples of good conductors.")));
    // The arrows carry the meaning: three left-pointing marks for conventional current, three
    // right-pointing ones for electron current, as the two run in opposite directions.
    EXPECT_TRUE(shows(window, QString(3, QChar(0xAB)) + QStringLiteral(" Direction of Conventional Current ") +
                                  QString(3, QChar(0xAB))));
    EXPECT_TRUE(shows(window, QString(3, QChar(0xBB)) + QStringLiteral(" Direction of Electron Current ") +
                                  QString(3, QChar(0xBB))));

    // Lamp centre after offset and scale: x = 362, y = 256.
    const QPointF lamp(312 + 50, 200 * 1.28);
    window->Picture1->setShapeRecording(true);
    pressActionButton(window, 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("S1 Closed"));
    EXPECT_FALSE(window->Timer1->isRunning());
    // With the lamp off, the first disc at its centre is the plain one of radius 15 in colour 15.
    QVector<ShapeLogEntry> discs = discsAt(window, lamp);
    ASSERT_FALSE(discs.isEmpty());
    EXPECT_EQ(discs.first().colour, colourFromCode(15));
    EXPECT_EQ(discs.first().radius, 15);

    pressActionButton(window, 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("S1 Open"));
    EXPECT_TRUE(window->Timer1->isRunning());
    // The lit lamp is a disc of radius 14 painted over the wider one, so the last entry matters.
    // Recording is not restarted between the presses, which is why the count is a minimum and not
    // an exact number.
    discs = discsAt(window, lamp);
    ASSERT_GE(discs.size(), 2);
    EXPECT_EQ(discs.last().colour, colourFromCode(14));
    EXPECT_EQ(discs.last().radius, 14);
}

TEST_F(ConductorTest, ConductorDrawsItsFreeElectronsAtRandom)
{
    Conductor* window = open(0);
    ASSERT_NE(window, nullptr);
    // Redraws the window and collects the heights of the filled discs of radius 2, a size that
    // tells the electrons from the lamp's discs.
    auto electronHeights = [&] {
        window->Picture1->setShapeRecording(true);
        window->results();
        QVector<double> heights;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::Circle && shape.filled && shape.radius == 2)
                heights << shape.from.y();
        return heights;
    };
    const QVector<double> first = electronHeights();
    ASSERT_EQ(first.size(), 34);
    // The electrons must stay inside the conductor: heights 55 to 95 become 70.4 to 121.6 on the
    // picture. The small allowance at the lower end covers rounding.
    for (double y : first) {
        EXPECT_GE(y, 55 * 1.28 - 0.01);
        EXPECT_LT(y, 95 * 1.28);
    }
    // Comparing whole lists makes this dependable: a chance repeat would need all 34 heights to
    // come out the same.
    EXPECT_NE(electronHeights(), first);
}

// The first light-red dash of the run right of the conductor (starting at
// x 342, y 75) and of the bottom run (starting at x 363, y 200, leftwards).
struct DashStarts {
    // Stays at -1 until a matching dash is found, so a run that was not drawn fails the comparison
    // with its expected x.
    double top = -1;
    double bottom = -1;
};

// Takes the first match for each run, so the lines must come from one tick. The top range 392 to
// 413 is one dash period, three steps of 7, which keeps the run's next dash out. The bottom run is
// told apart by its height, 200 × 1.28 = 256, and by being drawn leftwards.
DashStarts dashStarts(const QVector<ShapeLogEntry>& redLines)
{
    DashStarts starts;
    for (const ShapeLogEntry& line : redLines) {
        if (starts.top < 0 && std::abs(line.from.y() - 75 * 1.28) < 0.01 && line.from.x() >= 392 &&
            line.from.x() < 413)
            starts.top = line.from.x();
        if (starts.bottom < 0 && std::abs(line.from.y() - 200 * 1.28) < 0.01 && line.from.x() <= 413 &&
            line.to.x() < line.from.x())
            starts.bottom = line.from.x();
    }
    return starts;
}

TEST_F(ConductorTest, DashesMoveSevenUnitsClockwisePerTick)
{
    Conductor* window = open(0);
    ASSERT_NE(window, nullptr);
    window->Picture1->setShapeRecording(true);
    // Phases 1, 2, 3 and 1 again: the dashes move right along the top and
    // left along the bottom.
    const double expectedTop[] = {392, 399, 406, 392};
    // The bottom starts at 363 + 50 = 413 and loses 7 per tick, while the top starts at 342 + 50 =
    // 392 and gains 7. Both return to their start on the fourth tick, after 21 units.
    const double expectedBottom[] = {413, 406, 399, 413};
    // AnimationPhase as read after each tick: it counts modulo 3, so the third phase is stored as
    // 0.
    const int16_t phases[] = {1, 2, 0, 1};
    for (int tick = 0; tick < 4; ++tick) {
        // Clears the picture so that the dashes of the previous tick are not taken for the first
        // ones of this tick.
        window->Picture1->cls();
        ASSERT_TRUE(window->Timer1->fire());
        const DashStarts starts = dashStarts(linesIn(window, 12));
        EXPECT_DOUBLE_EQ(starts.top, expectedTop[tick]) << tick;
        EXPECT_DOUBLE_EQ(starts.bottom, expectedBottom[tick]) << tick;
        EXPECT_EQ(window->AnimationPhase, phases[tick]) << tick;
        // Every run is dashed: red dashes and button-face gaps.
        EXPECT_GE(linesIn(window, 12).size(), 20) << tick;
        EXPECT_GE(linesIn(window, 7).size(), 20) << tick;
    }
}

TEST_F(ConductorTest, TickDrawsInTheWindowsOwnDrawingState)
{
    Conductor* window = open(0);
    ASSERT_NE(window, nullptr);
    // Another window left the shared state elsewhere.
    TextOffsetX = 0;
    // Offset 0 and scale 1 would put the top dash at (342, 75) instead of (392, 96), where
    // dashStarts finds nothing. The check for 392 therefore proves that the tick used the window's
    // own values.
    TextScaleY = 1.0;
    PictureBox other;
    CurrentPicture = &other;
    window->Picture1->setShapeRecording(true);
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_DOUBLE_EQ(dashStarts(linesIn(window, 12)).top, 392);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(CurrentPicture, &other); // the shared state as the tick found it
}

// A timer left running in another sub-topic must neither draw nor advance the phase.
TEST_F(ConductorTest, TicksDrawOnlyInTheConductorSubTopic)
{
    Conductor* window = open(1);
    ASSERT_NE(window, nullptr);
    // Started by hand, since set-up leaves the timer stopped in sub-topic 1.
    window->Timer1->setEnabled(true);
    window->Picture1->setShapeRecording(true);
    const int16_t phase = window->AnimationPhase;
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_TRUE(window->Picture1->shapeLog().isEmpty());
    EXPECT_EQ(window->AnimationPhase, phase);
}

TEST_F(ConductorTest, TimerFollowsActivation)
{
    // Sub-topic 2 is used because its set-up leaves the timer stopped, so a running timer
    // afterwards can only come from the activation.
    Conductor* window = open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Timer1->isRunning());
    // The window is already active after opening; it has to lose the activation first for the next
    // call to be a change.
    registry().activate(nullptr);
    registry().activate(window);
    EXPECT_TRUE(window->Timer1->isRunning());
    registry().activate(nullptr);
    EXPECT_FALSE(window->Timer1->isRunning());
}

// ---- Sub-topic 1: the insulator ------------------------------------------------------

TEST_F(ConductorTest, InsulatorLampStaysUnlitAndEveryRedrawTurnsS1Over)
{
    Conductor* window = open(1);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shows(window, QStringLiteral("Examples of good insulators.")));
    EXPECT_TRUE(shows(window, QStringLiteral("Insulator")));
    // The insulator's lamp sits at x 364, two units right of the conductor's 362. That is more
    // than the tolerance of discsAt, so the loop checks both centres for a lit or drawn disc.
    const QPointF lamp(314 + 50, 200 * 1.28);
    window->Picture1->setShapeRecording(true);
    // Opened after two S1 operations (see the set-up cases): S1 is open.
    for (const char* caption : {"S1 Open", "S1 Closed", "S1 Open"}) {
        // Each redraw counts as one operation of S1, which is why the captions alternate without
        // any press.
        window->results();
        EXPECT_EQ(window->Trigger(0)->caption(), QString::fromLatin1(caption));
        EXPECT_TRUE(discsAt(window, lamp).isEmpty());
        EXPECT_TRUE(discsAt(window, QPointF(312 + 50, 200 * 1.28)).isEmpty());
    }
    // A press turns S1 exactly once, from "S1 Open" to "S1 Closed". If it also caused an extra
    // redraw, the caption would be back at "S1 Open".
    pressActionButton(window, 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("S1 Closed"));
    EXPECT_FALSE(window->Timer1->isRunning());
    EXPECT_TRUE(discsAt(window, lamp).isEmpty());
}

// ---- Sub-topic 2: stepping the meter probe -------------------------------------

TEST_F(ConductorTest, StepVoltsWalksTheProbeAlongTheCells)
{
    Conductor* window = open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Picture1->toolTip(), QStringLiteral("Switch meter probe to each voltage tapping point."));

    struct Step {
        const char* reading;
        // Drawing x of the reading: left of the lead's end, right of it once
        // the lead comes down from the left.
        double readingX;
        // Degrees as QLineF counts them, anticlockwise from the right, so falling angles are a
        // needle swinging to the right.
        double needleAngle;
    };
    // Each press adds 1.5V, moves the reading 100 to the right and turns the needle by 15 degrees:
    // press 2 gives 3V, x = -24 + 200 = 176 and 145 - 30 = 115. From 6V the reading changes sides,
    // so x is 424 and not 376. The sixth press returns to 0V.
    const Step steps[] = {{"0V", -24, 145},  {"1.50V", 76, 130}, {"3V", 176, 115}, {"4.50V", 276, 100},
                          {"6V", 424, 85},     {"7.50V", 524, 70}, {"0V", -24, 145}};
    // Round 0 checks the drawing made by open() without a press.
    for (int press = 0; press < 7; ++press) {
        const Step& step = steps[press];
        if (press > 0) {
            window->Picture1->setShapeRecording(true);
            pressActionButton(window, 0);
        }
        const QString reading = QString::fromUtf8(step.reading);
        bool found = false;
        // Text, position and colour must all agree, so the same voltage written elsewhere on the
        // picture does not count as the meter's reading.
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.text == reading && entry.x == step.readingX + 50 && entry.colour == colourFromCode(12))
                found = true;
        EXPECT_TRUE(found) << press;
        // No shapes were recorded during open(), so the needle can be checked only from the first
        // press on.
        if (press == 0)
            continue;
        // The needle: the black line from the pivot, 50 long on the screen.
        std::optional<double> angle;
        // A later match replaces an earlier one, so the angle is that of the needle drawn last.
        // The length is measured after scaling: 50 on the screen at every angle.
        for (const ShapeLogEntry& line : linesIn(window, 0)) {
            const QPointF pivot(280 + 50, 115 * 1.28);
            if (QLineF(line.from, pivot).length() < 0.5 && std::abs(QLineF(line.from, line.to).length() - 50) < 0.5)
                angle = QLineF(line.from, line.to).angle();
        }
        ASSERT_TRUE(angle.has_value()) << press;
        EXPECT_NEAR(*angle, step.needleAngle, 0.5) << press;
    }
    // Six presses have gone round all tapping points, so the probe is back at its starting
    // position.
    EXPECT_EQ(window->ProbePosition, 50);
}

// Steps to 2 × 1.5V = 3V first, so that the return to 0V is a visible change made by Proc_1.
TEST_F(ConductorTest, SettingUpTheMeterAgainStartsAtZeroVolts)
{
    Conductor* window = open(2);
    ASSERT_NE(window, nullptr);
    pressActionButton(window, 0);
    pressActionButton(window, 0);
    EXPECT_TRUE(shows(window, QStringLiteral("3V")));
    window->Proc_1();
    EXPECT_EQ(window->ProbePosition, 50);
    EXPECT_TRUE(shows(window, QStringLiteral("0V")));
}

// ---- Sub-topic 3: the cable ---------------------------------------------------------

TEST_F(ConductorTest, CableDefaultsShowTheVoltageDrop)
{
    Conductor* window = open(3);
    ASSERT_NE(window, nullptr);
    // Defaults of the four values. They give 2.5E-05 × 100 × 2 = 0.005 ohm, and 250 / 30.005 =
    // 8.33194A, written as 8.33A alone and as 8.332 within the Vout row.
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("2.5E-05R"));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("100m"));
    EXPECT_EQ(window->InputLabel(2)->caption(), QStringLiteral("250V"));
    EXPECT_EQ(window->InputLabel(3)->caption(), QStringLiteral("30R"));

    // Rc = 0.005 ohm, I = 250 / 30.005 A, Vout = 30 I.
    const QStringList drawn = pictureTexts(window);
    for (const char* text :
         {"Cable Resistance (Rm) = 2.5E-05R-per-metre length", "Cable Drum Length (L) = 100m",
          "Effective Length = 200m", "Total Cable Resistance =  (Rm × L) × 2 = 0.005R", "= 8.33A",
          "Vout = I × R Load = 8.332 × 30 = 249.96V", "Supply 250V", "250V", "249.96V", "Equivalent circuit."})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << text << "\n" << drawn.join('|').toStdString();

    // The page's I row restates the current as Vout's row carries it.
    const QStringList page = pictureTexts(window, QStringLiteral("Calcbox"));
    for (const char* text : {"Total Cable Resistance = (2.5E-05 × 100) × 2 = 0.005 = 0.005R", "= 8.332 = 8.33A",
                             "Vout = 8.332 × 30 = 249.96 = 249.96V", "250", "0.005 + 30"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.join('|').toStdString();
}

TEST_F(ConductorTest, CableIsDrawnAtItsOwnOffsetAndThePageUnscaled)
{
    Conductor* window = open(3);
    ASSERT_NE(window, nullptr);
    // Returns the first entry that begins with the given text, or nothing, so a missing row fails
    // its assertion before its position is read.
    auto entryOf = [](const PictureBox* box, const QString& start) -> std::optional<TextLogEntry> {
        for (const TextLogEntry& entry : box->textLog())
            if (entry.text.startsWith(start))
                return entry;
        return std::nullopt;
    };
    // The drawing at offset 120 and scale 1.28.
    const auto equivalent = entryOf(window->Picture1, QStringLiteral("Equivalent circuit."));
    ASSERT_TRUE(equivalent.has_value());
    // The cable uses offset 120 where the other drawings use 50: 310 + 120 = 430. The height is
    // rounded to a whole unit, 115 × 1.28 = 147.2 to 147.
    EXPECT_DOUBLE_EQ(equivalent->x, 310 + 120);
    EXPECT_DOUBLE_EQ(equivalent->y, std::round(115 * 1.28));
    // The page at offset 0 and scale 1, in light blue.
    const auto first = entryOf(window->Calcbox, QStringLiteral("Total Cable Resistance"));
    const auto last = entryOf(window->Calcbox, QStringLiteral("Vout"));
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(last.has_value());
    EXPECT_DOUBLE_EQ(first->x, 10);
    EXPECT_DOUBLE_EQ(first->y, 15);
    EXPECT_DOUBLE_EQ(last->y, 75);
    EXPECT_EQ(last->colour, colourFromCode(9));
    EXPECT_EQ(window->Calcbox->height(), 148);
}

// Runs one entry case per parameter: type a value, then compare its label, the rows on both boxes
// and the message.
class ConductorEntryTest : public ConductorTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ConductorEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
    // Must read -1 again once the entry has been handled, whether or not a message appeared.
    EXPECT_EQ(InputSuppressed, -1);
}

// The one message a case expects, by its title.
const QString NoMessage;
// Expected when a value beyond its limit is cut back; the next title is expected when a typed zero
// is replaced by 1.
const QString RangeMessage = QStringLiteral("Input range limited.: ");
const QString ChangedMessage = QStringLiteral("Input changed.: ");

// Each case names the sub-topic, the value button, the typed text and the resulting label, then
// rows for the page and for the drawing. Drum length is typed in centimetres: 50 gives 2 × 50cm =
// 1m, and 1000 gives the 10m used in the rounding case. Pairs in typedFirst set other values for
// the case. For 0.5 ohm per metre, 0.5 × 100 × 2 = 100 and 250 / 130 = 1.92A.
INSTANTIATE_TEST_SUITE_P(
    Values, ConductorEntryTest,
    ::testing::Values(
        // Rm beyond 1 ohm per metre is limited: Rc = 100 x 1 x 2.
        EntryCase{3, 0, "5", "1R", {},
                  {"Cable Resistance (Rm) = 1R-per-metre length", "Total Cable Resistance =  (Rm × L) × 2 = 200R"}, RangeMessage},
        // A zero arrives as 1 ohm per metre and passes the range check.
        EntryCase{3, 0, "0", "1R", {}, {"Cable Resistance (Rm) = 1R-per-metre length"}, ChangedMessage},
        EntryCase{3, 0, "0.5", "0.50R", {}, {"Total Cable Resistance =  (Rm × L) × 2 = 100R", "= 1.92A"}, NoMessage},
        EntryCase{3, 1, "50", "50cm", {}, {"Cable Drum Length (L) = 50cm", "Effective Length = 1m"}, NoMessage},
        // A cable resistance a hair below a half rounds down as it stands
        // (0.9992499 x 10 x 2 is 19.984998).
        EntryCase{3, 0, "0.9992499", "0.9992499R", {}, {"Total Cable Resistance =  (Rm \u00D7 L) \u00D7 2 = 19.98R"}, NoMessage, -1,
                  {{1, "1000"}}},
        EntryCase{3, 2, "0", "1V", {}, {"Supply 1V", "1V"}, ChangedMessage},
        EntryCase{3, 2, "120", "120V", {}, {"Supply 120V", "120V", "= 4A", "Vout = I × R Load = 3.9993 × 30 = 119.98V"}, NoMessage},
        EntryCase{3, 3, "10", "10R", {}, {"= 24.99A", "Vout = I × R Load = 24.988 × 10 = 249.88V"}, NoMessage},
        // The current 250 / 4080.00002 is 0.0612745A: 61.27mA on the page
        // too, not the 0.061275 Vout's row carries rounded again to 61.28mA.
        EntryCase{.subTopic = 3, .button = 3, .typed = "4080", .label = "4.08k", .worked = {"= 0.06127 = 61.27mA"},
                  .drawn = {"= 61.27mA"}, .typedFirst = {{0, "0.0000001"}}},
        // A cable far beyond the singles' figures is worked from the typed
        // decimals: its tera-ohms carry no single-precision noise.
        EntryCase{.subTopic = 3, .button = 1, .typed = "1000000000000000000000000000000", .label = "1E+30cm",
                  .worked = {"= 2E+21 = 2000000000T"}, .typedFirst = {{0, "0.0000001"}}}));

TEST_F(ConductorTest, RangeMessageNamesTheLimit)
{
    Conductor* window = open(3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("5")));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages().first().text,
              QStringLiteral("Your input value is out of range and has been restricted to 1R"));
    // The field holds the limit itself, not the typed 5, so later calculations agree with the
    // message.
    EXPECT_FLOAT_EQ(window->CableResistancePerMetre, 1.0);
}

// The range check does not refuse negative resistances, so cable and load can cancel out. The
// current must then be shown as 0 instead of the result of a division by zero.
TEST_F(ConductorTest, NegativeCableResistanceIsAcceptedAndAZeroTotalLeavesCurrentAtZero)
{
    Conductor* window = open(3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(setEntryText(window, 0, QStringLiteral("-0.5")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_FLOAT_EQ(window->CableResistancePerMetre, -0.5);

    // Rc = 100 x -0.125 x 2 = -25 and R Load 25: the division fails.
    ASSERT_TRUE(setEntryText(window, 0, QStringLiteral("-0.125")));
    // Brings the total to -25 + 25 = 0. Until this entry the default load of 30 kept it at 5.
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("25")));
    const QStringList drawn = pictureTexts(window);
    EXPECT_TRUE(drawn.contains(QStringLiteral("= 0A"))) << drawn.join('|').toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("Vout = I × R Load = 0 × 25 = 0V"))) << drawn.join('|').toStdString();
    EXPECT_FALSE(anyBadNumber(drawn));
    EXPECT_FALSE(anyBadNumber(pictureTexts(window, QStringLiteral("Calcbox"))));
}

TEST_F(ConductorTest, SupplyTextThatIsNotANumberKeepsTheSupply)
{
    Conductor* window = open(3);
    ASSERT_NE(window, nullptr);
    // Sets a value other than the default 250, so that keeping the supply can be told from
    // resetting it.
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("120")));
    ASSERT_TRUE(setEntryText(window, 2, QStringLiteral("80 volts")));
    EXPECT_FLOAT_EQ(window->SupplyVoltage, 120.0);
    // The leading number of the text is taken by the other values.
    ASSERT_TRUE(setEntryText(window, 3, QStringLiteral("20 ohms")));
    EXPECT_FLOAT_EQ(window->LoadResistance, 20.0);
}

TEST_F(ConductorTest, EnteredValuesLastUntilTheSubTopicIsSetUpAgain)
{
    Conductor* window = open(3);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("10")));
    // A plain redraw must work with the entered load; only the set-up by Proc_1 puts the default
    // 30 back.
    window->results();
    EXPECT_FLOAT_EQ(window->LoadResistance, 10.0);
    window->Proc_1();
    EXPECT_FLOAT_EQ(window->LoadResistance, 30.0);
    EXPECT_EQ(window->InputLabel(3)->caption(), QStringLiteral("30R"));
}

// ---- Robustness ----------------------------------------------------------------------

TEST_F(ConductorTest, OddEntriesNeverShowBrokenNumbers)
{
    // Sixty nines lie far above the largest single-precision number, about 3.4E+38, while still
    // being a well-formed number.
    const QString longNumber = QString(60, QLatin1Char('9'));
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), longNumber, QStringLiteral("1e-30")};
    Conductor* window = open(3);
    ASSERT_NE(window, nullptr);
    for (int button = 0; button < 4; ++button) {
        for (const QString& text : entries) {
            // The results of both entry calls are ignored on purpose, as some of these texts may
            // be refused. What counts is the drawing afterwards. Values stay in place between
            // rounds, so each text also meets the leftovers of the earlier ones.
            enterValue(window, button, text);
            // Closes an entry that a refused text may have left open, so that the next round
            // starts from a clean state.
            valueEntry().pressCancel();
            setEntryText(window, button, text);
            valueEntry().pressCancel();
            EXPECT_FALSE(anyBadNumber(pictureTexts(window))) << button << " " << text.toStdString();
            EXPECT_FALSE(anyBadNumber(pictureTexts(window, QStringLiteral("Calcbox"))))
                << button << " " << text.toStdString();
            EXPECT_TRUE(std::isfinite(window->CableResistancePerMetre));
            // The limit holds for the magnitude, so negative entries are covered as well.
            EXPECT_LE(std::abs(window->CableResistancePerMetre), 1.0);
        }
    }
    // Every value at its extreme together.
    for (int button = 0; button < 4; ++button)
        setEntryText(window, button, QStringLiteral("3e38"));
    // 3e38 still fits a single, but products such as length times resistance times 2 can leave its
    // range. With all four entered, overflow must not reach either box.
    EXPECT_FALSE(anyBadNumber(pictureTexts(window))) << pictureTexts(window).join('|').toStdString();
    EXPECT_FALSE(anyBadNumber(pictureTexts(window, QStringLiteral("Calcbox"))))
        << pictureTexts(window, QStringLiteral("Calcbox")).join('|').toStdString();
}

TEST_F(ConductorTest, ActionButtonAndTimerInEverySubTopic)
{
    Conductor* window = open(0);
    ASSERT_NE(window, nullptr);
    for (int sub = 0; sub < 4; ++sub) {
        // Changes sub-topic in the open window: the new index takes effect when Proc_1 runs, so
        // the two lines belong together in this order.
        SelectedSubTopic[ConductorNumber] = static_cast<int16_t>(sub);
        window->Proc_1();
        // Eight presses take the meter past its full round of six positions and turn the switch
        // several times.
        for (int press = 0; press < 8; ++press) {
            pressActionButton(window, 0);
            // Set before every tick, because set-up or a press may have stopped the timer.
            window->Timer1->setEnabled(true);
            window->Timer1->fire();
        }
        EXPECT_FALSE(anyBadNumber(pictureTexts(window))) << sub;
    }
}

TEST_F(ConductorTest, RedrawIsQuick)
{
    Conductor* window = open(0);
    ASSERT_NE(window, nullptr);
    for (int sub = 0; sub < 4; ++sub) {
        SelectedSubTopic[ConductorNumber] = static_cast<int16_t>(sub);
        window->Proc_1();
        // Starts far above any real time and keeps the fastest of five runs in milliseconds, so a
        // single run slowed down by other work on the machine does not fail the test.
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            window->results();
            best = std::min(best,
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        EXPECT_LT(best, timeLimit(5.0)) << sub;
    }
}

// ---- Notes ---------------------------------------------------------------------------

TEST_F(ConductorTest, NotesFollowTheSubTopic)
{
    struct NoteCase {
        // Counted from 0 within the notes of the sub-topic.
        int paragraph;
        const char* words;
    };
    // Indexed by sub-topic, so the order of the rows matters and there must be one for each pass
    // of the loop below.
    const NoteCase cases[] = {{1, "1000°C which is white hot and emits visible light."},
                              {1, "Closing the switch in this instance therefore has no effect."},
                              {2, "Double the voltage and the current doubles."},
                              {0, "'voltage drop'"}};
    Conductor* window = open(0);
    ASSERT_NE(window, nullptr);
    for (int sub = 0; sub < 4; ++sub) {
        SelectedSubTopic[ConductorNumber] = static_cast<int16_t>(sub);
        window->Proc_1();
        window->TheoryButton();
        const QStringList notes = notesTexts();
        for (const QString& paragraph : notes)
            EXPECT_FALSE(paragraph.isEmpty()) << sub;
        // value() yields an empty string when the paragraph does not exist, so notes that are too
        // short fail the check instead of reading past the list.
        EXPECT_TRUE(notes.value(cases[sub].paragraph).contains(QString::fromUtf8(cases[sub].words))) << sub;
    }
}

// A load of many figures: its value ends inside the load's box.
class ConductorTypedClearTest : public TypedClearTest<ConductorTest> {};

// Runs the shared layout check with loads whose many digits make the drawn value long.
TEST_P(ConductorTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

// Both cases type into button 3, the load. The second has more decimals, 0.010000001 against
// 0.100001, and so asks for more room.
INSTANTIATE_TEST_SUITE_P(LongValues, ConductorTypedClearTest,
                         ::testing::Values(TypedClearCase{3, {{3, QStringLiteral("0.100001")}}},
                                           TypedClearCase{3, {{3, QStringLiteral("0.010000001")}}}));

} // namespace
