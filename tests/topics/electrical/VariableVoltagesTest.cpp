/*
 * Opens the Variable Voltages window through its contents entries, works its value buttons, switch
 * and slider, and compares what it then draws and shows with worked-out values. The fixture reads
 * two logs of the drawing area, one of texts and one of shapes, and turns them into rows, coloured
 * lines and trace segments that the tests compare. Shapes are logged once recording is switched
 * on, so the fixture's opening step draws a second time, which matters where a drawing changes
 * state. The form tables and text settings are globals shared with the window, so tests that
 * disturb them put them back.
 */
#include "topics/electrical/VariableVoltages.h"

#include "contents/ContentsWindows.h"
#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "support/AppFixture.h"
#include "support/FitFindings.h"
#include "support/QtPrinters.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

// Index of this window in the per-form tables, such as SelectedSubTopic and ToolbarStateByForm.
constexpr int16_t Number = formNumberOf("VariableVoltages");
// The four sub-topics stand at consecutive contents positions, so sub-topic n is opened at 34 + n:
// the alternating one, 3, is position 37.
constexpr int16_t FirstPosition = 34; // "DC Voltage"
// Only y is scaled between drawing units and the picture; x is only shifted by OffsetX. A drawing
// point (280, 200) is therefore expected at (340, 256) on the picture.
constexpr double ScaleY = 1.28;
constexpr double OffsetX = 60;

// A line as recorded on the drawing area, in picture units.
struct Segment {
    // The direction is kept as drawn: `from` is where the line began. The trace tests depend on
    // it, because each new segment must begin where the one before it ended.
    QPointF from;
    QPointF to;
};

// Registers the window under test and supplies the readers of its drawing area. The readers hold
// no state of their own; each call reads the logs afresh, so a result describes the drawing as it
// stood at that call.
class VariableVoltagesTest : public AppFixture {
protected:
    void registerWindows(FormRegistry& registry) override
    {
        // The contents windows are registered beside the fixture's own, because the sub-topics are
        // opened through a contents position and not by creating the window directly.
        AppFixture::registerWindows(registry);
        registerContentsWindows(registry);
        registry.registerForm(QStringLiteral("VariableVoltages"), [] { return new VariableVoltages; });
    }

    // Opens a sub-topic as its contents entry does, recording the figures
    // of every later drawing.
    VariableVoltages* open(int subTopic)
    {
        // The cast gives null when the position opens nothing or a window of another type, so
        // callers check the result before using it.
        auto* window = qobject_cast<VariableVoltages*>(
            openContentsPosition(registry(), static_cast<int16_t>(FirstPosition + subTopic)));
        if (window) {
            // The set-up has already drawn once without its shapes being recorded, so results()
            // draws again to fill the shape log. This second drawing has effects of its own: in
            // sub-topic 1 it operates the switch a second time, and in sub-topic 3 it leaves the
            // slider rows and the trace empty, since the slider already stands at its centre.
            window->Picture1->setShapeRecording(true);
            window->results();
        }
        return window;
    }

    QStringList texts(VariableVoltages* window) const { return pictureTexts(window); }

    // The newest text printed on the drawing area that begins with `start`.
    std::optional<TextLogEntry> textStarting(VariableVoltages* window, const QString& start) const
    {
        // The log runs from the oldest text to the newest, so the last match wins. The entry is
        // copied out, and an empty result means that no such row was printed.
        std::optional<TextLogEntry> newest;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text.startsWith(start))
                newest = entry;
        }
        return newest;
    }

    QString textOrEmpty(VariableVoltages* window, const QString& start) const
    {
        // A missing row becomes an empty string, so a comparison fails with a readable message and
        // nothing empty is dereferenced.
        const auto entry = textStarting(window, start);
        return entry ? entry->text : QString();
    }

    // Lines drawn in a colour code since the drawing area was cleared.
    QVector<Segment> lines(VariableVoltages* window, int32_t colour) const
    {
        QVector<Segment> found;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Line && shape.colour == colourFromCode(colour))
                found.append({shape.from, shape.to});
        }
        return found;
    }

    // Trace segments: lines that start at or right of the trace's time origin
    // and are not horizontal or vertical axes drawn by the figure.
    QVector<Segment> traceSegments(VariableVoltages* window, int32_t colour) const
    {
        QVector<Segment> found;
        for (const Segment& line : lines(window, colour)) {
            // The time origin is at 280 drawing units and the axis ends at 530, so segments
            // starting from 340 to 590 on the picture are kept, both ends included. The upper
            // bound has to be inclusive because later segments start exactly at 530 once the trace
            // has reached the end.
            if (line.from.x() >= OffsetX + 280 && line.from.x() <= OffsetX + 530)
                found.append(line);
        }
        return found;
    }

    // Whether a white box covers the left end of the newest row beginning
    // with `start`: the box erases the old row, so that a row never prints
    // over an older one.
    bool rowErasedFirst(VariableVoltages* window, const QString& start) const
    {
        const auto row = textStarting(window, start);
        if (!row)
            return false;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            // A box may be drawn from any corner, so it is normalized before its edges are
            // compared. For a row printed at y 300 the box has to start no lower than 301 and
            // reach below 310, and its left edge may not lie right of the text's start.
            const QRectF box = QRectF(shape.from, shape.to).normalized();
            if (shape.kind == ShapeLogEntry::FilledBox && shape.colour == colourFromCode(White) &&
                box.left() <= row->x && box.top() <= row->y + 1 && box.bottom() > row->y + 10)
                return true;
        }
        return false;
    }

    QStringList messageTexts() const
    {
        // Title and text are joined with " | ", the form in which the expected messages are
        // written in the cases below.
        QStringList found;
        for (const auto& message : messageBoxes().messages())
            found << message.title + QStringLiteral(" | ") + message.text;
        return found;
    }
};

// A drawing y on the picture.
double picY(double drawingY)
{
    return drawingY * ScaleY;
}

// Points compare to a hundredth of a unit: the picture scales y in single
// precision.
::testing::AssertionResult samePoint(QPointF actual, QPointF expected)
{
    // Both coordinates must lie within the tolerance. The failure message prints both points, as a
    // plain boolean check would not show how far apart they are.
    if (std::abs(actual.x() - expected.x()) < 0.01 && std::abs(actual.y() - expected.y()) < 0.01)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not (" << expected.x()
                                         << ", " << expected.y() << ")";
}

// ---- Set-up -------------------------------------------------------------------

struct SetUpCase {
    // One sub-topic with the groups of controls it must show. A group marked false must be hidden,
    // not merely unchecked.
    int subTopic;
    QString title;
    bool valuePair;
    bool switchButton;
    bool potentiometer;
};

TEST_F(VariableVoltagesTest, EachSubTopicShowsItsOwnControls)
{
    // The list returns to sub-topic 0 after 3, as controls left visible by an earlier sub-topic
    // would only show up on a second visit.
    const SetUpCase cases[] = {
        {0, QStringLiteral("DC Voltage."), true, false, false},
        {1, QStringLiteral("Switching a DC Voltage."), false, true, false},
        {2, QStringLiteral("Variable DC Voltage."), true, false, true},
        {3, QStringLiteral("Alternating DC Voltage."), true, false, true},
        {0, QStringLiteral("DC Voltage."), true, false, false}, // back again hides what 3 showed
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        VariableVoltages* window = open(c.subTopic);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
        EXPECT_EQ(window->caption(), QStringLiteral("VARIABLE VOLTAGES:   ") + c.title);
        EXPECT_EQ(window->SSPanel1->caption(), window->caption());

        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for a shown control whose window is not on screen, so it could not prove that the
        // control belongs to the sub-topic.
        EXPECT_EQ(!window->SelectButton(0)->isHidden(), c.valuePair);
        EXPECT_EQ(!window->InputLabel(0)->isHidden(), c.valuePair);
        // Buttons 1 to 3 stay hidden in every sub-topic, even where button 1 takes a value, as the
        // test of the hidden button shows.
        for (int index = 1; index <= 3; ++index)
            EXPECT_TRUE(window->SelectButton(index)->isHidden()) << index;
        if (c.valuePair) {
            EXPECT_EQ(window->SelectButton(0)->caption(), QStringLiteral("Battery Voltage"));
            EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("6V"));
        }
        EXPECT_EQ(!window->Trigger(0)->isHidden(), c.switchButton);
        EXPECT_EQ(window->Trigger(0)->isEnabled(), c.switchButton);
        EXPECT_EQ(!window->Slider1->isHidden(), c.potentiometer);
        EXPECT_EQ(!window->Label1->isHidden(), c.potentiometer);
        EXPECT_EQ(!window->Label2->isHidden(), c.potentiometer);

        // Print, copy and notes; no calculations page and no graph.
        EXPECT_EQ(ToolbarStateByForm[Number], 7);
        EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 6, 7}));
        EXPECT_TRUE(pictureTexts(window, QStringLiteral("Calcbox")).isEmpty());
        // The text offset is a global shared by the windows, so it must be back at 0 after the
        // drawing; otherwise the next text drawn elsewhere would be shifted.
        EXPECT_EQ(TextOffsetX, 0);
    }
}

// The same window pointer is checked before and after open(3), so the test relies on both
// sub-topics being shown by one window object that changes its colours.
TEST_F(VariableVoltagesTest, ReadoutTakesTheColourOfItsSubTopic)
{
    VariableVoltages* window = open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Label2->palette().color(QPalette::Window), colourFromCode(Red));
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("0R"));
    EXPECT_EQ(window->Label1->caption(), QStringLiteral("VR1"));
    open(3);
    EXPECT_EQ(window->Label2->palette().color(QPalette::Window), colourFromCode(DarkBlue));
    EXPECT_EQ(window->Label2->palette().color(QPalette::WindowText), colourFromCode(White));
    EXPECT_EQ(window->Slider1->min(), 0);
    EXPECT_EQ(window->Slider1->max(), 47);
}

// ---- Steady voltage -----------------------------------------------------------

struct LevelCase {
    // An empty `typed` leaves the opening value of 6V in place and types nothing.
    QString typed;
    QString shown;     // the value label and the text by the battery
    double levelY;     // drawing units
    QString message;   // empty: none
};

TEST_F(VariableVoltagesTest, SteadyVoltageLevelFollowsTheBattery)
{
    // The expected level is 210 - 15 × volts in drawing units: 6 V gives 120, 3 V gives 165 and 9
    // V gives 75. Typing 15 is cut to 9 V, so it shares the level of 9 and adds a message. At 2.5
    // V the result is 172.5, the case that pins down the rounding.
    const LevelCase cases[] = {
        {QString(), QStringLiteral("6V"), 120, QString()},
        {QStringLiteral("3"), QStringLiteral("3V"), 165, QString()},
        {QStringLiteral("9"), QStringLiteral("9V"), 75, QString()},
        {QStringLiteral("15"), QStringLiteral("9V"), 75,
         QStringLiteral("Input range limited. | Your input value is out of range and has been restricted to 9V")},
        {QStringLiteral("2.5"), QStringLiteral("2.50V"), 172, QString()}, // 172.5 rounds half to even
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        VariableVoltages* window = open(0);
        ASSERT_NE(window, nullptr);
        // Earlier cases may have raised a message, as 15 does before 2.5, so the list is emptied
        // to let each case see its own messages only.
        messageBoxes().clear();
        if (!c.typed.isEmpty()) {
            ASSERT_TRUE(enterValue(window, 0, c.typed));
        }
        EXPECT_EQ(messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(window->InputLabel(0)->caption(), c.shown);

        // The text beside the battery must match the value label, including the two decimals of
        // "2.50V".
        const auto battery = textStarting(window, c.shown);
        ASSERT_TRUE(battery);
        EXPECT_EQ(battery->x, OffsetX + 15);
        EXPECT_TRUE(battery->bold);
        EXPECT_EQ(battery->colour, colourFromCode(DarkRed));

        // Exactly one dark green line may exist: the steady output level, running from 330 to 540
        // with both ends at the same y. A second one would mean that an older level had not been
        // cleared.
        const QVector<Segment> level = lines(window, DarkGreen);
        ASSERT_EQ(level.size(), 1);
        EXPECT_TRUE(samePoint(level[0].from, QPointF(OffsetX + 330, picY(c.levelY))));
        EXPECT_TRUE(samePoint(level[0].to, QPointF(OffsetX + 540, picY(c.levelY))));
    }
}

// The whole list of texts is compared, so both their number and their order count; the battery's
// voltage is expected last.
TEST_F(VariableVoltagesTest, SteadyVoltageDrawsItsLabelsAndLitLamp)
{
    VariableVoltages* window = open(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(texts(window), (QStringList{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("LP1"), QStringLiteral("Vo"), QStringLiteral("Vo"),
                                          QStringLiteral("TIME"), QStringLiteral("6V")}));
    // The lamp glows yellow while the battery gives a voltage.
    bool litLamp = false;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
        litLamp |= shape.kind == ShapeLogEntry::Circle && shape.filled && shape.colour == colourFromCode(Yellow);
    EXPECT_TRUE(litLamp);
}

// ---- Switched voltage ---------------------------------------------------------

TEST_F(VariableVoltagesTest, EachDrawingOperatesTheSwitchOnce)
{
    // Every drawing is a switch operation: the contents' set-up makes one.
    auto* window = qobject_cast<VariableVoltages*>(openContentsPosition(registry(), FirstPosition + 1));
    // The window is opened without the fixture's open(), whose extra results() would operate the
    // switch again. Recording starts here, so the shapes of the first drawing are absent and only
    // its state, caption and texts can be checked before the first press.
    ASSERT_NE(window, nullptr);
    window->Picture1->setShapeRecording(true);

    // Gives the rightmost x of the red wave. Red lines that start left of the time origin are
    // passed over, and 0 comes back when no wave line is found.
    auto waveEnd = [&] {
        double end = 0;
        for (const Segment& line : lines(window, Red))
            if (line.from.x() >= OffsetX + 280)
                end = std::max({end, line.from.x(), line.to.x()});
        return end;
    };

    // After the set-up: S1 closed, one high segment.
    EXPECT_EQ(window->switchClosed(), -1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Open S1"));
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("6V")));

    for (int press = 1; press <= 12; ++press) {
        SCOPED_TRACE(press);
        ASSERT_TRUE(pressActionButton(window, 0));
        // The set-up made the first segment, so press 1 gives two and press 10 gives eleven,
        // ending at 60 + 280 + 275 = 615. Press 11 starts the wave over with a single segment
        // ending at 365, and press 12 gives two again.
        const int segments = press <= 10 ? press + 1 : press - 10;
        // The wave begins high, so an odd count ends in a closed segment and an even count in an
        // open one.
        const bool closed = segments % 2 == 1;
        EXPECT_EQ(waveEnd(), OffsetX + 280 + 25 * segments);
        EXPECT_EQ(window->Trigger(0)->caption(), closed ? QStringLiteral("Open S1") : QStringLiteral("Close S1"));
        // Press 10 completes the eleventh, closed segment and the caption still says "Open S1",
        // but the stored state is already 0. The next press then turns it to -1 and begins the new
        // wave with a closed segment.
        EXPECT_EQ(window->switchClosed(), press == 10 ? 0 : (closed ? -1 : 0));
        EXPECT_EQ(ActiveTopicForm, window);
    }

    // A new set-up starts the wave again.
    window->Proc_1();
    // The count is 1 and not 0, because the drawing made by the set-up is itself the first switch
    // operation.
    EXPECT_EQ(window->switchPressCount(), 1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Open S1"));
}

TEST_F(VariableVoltagesTest, SquareWaveRisesToTheHighRow)
{
    VariableVoltages* window = open(1);
    ASSERT_NE(window, nullptr);
    // open() has drawn twice, so the wave already holds two segments; the search picks the
    // vertical line standing exactly on the time origin, where the first one rises.
    const QVector<Segment> red = lines(window, Red);
    // The first segment of the wave rises 120 units from the time axis.
    const auto rise = std::find_if(red.begin(), red.end(),
                                   [](const Segment& s) { return s.from.x() == OffsetX + 280 && s.to.x() == OffsetX + 280; });
    ASSERT_NE(rise, red.end());
    // Drawing y grows downwards, so the rise goes from 211 up to 91, which is 270.08 to 116.48 on
    // the picture.
    EXPECT_NEAR(rise->from.y(), picY(211), 0.01);
    EXPECT_NEAR(rise->to.y(), picY(91), 0.01);
    EXPECT_TRUE(texts(window).contains(QStringLiteral("HIGH")));
    EXPECT_TRUE(texts(window).contains(QStringLiteral("switch ON/OFF action.")));
}

// ---- Potentiometer --------------------------------------------------------------

struct SliderCase {
    // Shared by the tests of the plain and the alternating potentiometer, which turn the same
    // slider position into different outputs and levels.
    int position;
    QString positionText;
    QString outputText;
    double traceY; // drawing units of the newest point
};

TEST_F(VariableVoltagesTest, SliderGivesAShareOfTheBattery)
{
    // The output is battery × position / 47, and the trace lies at 200 - 10 × volts. Position 20
    // gives 6 × 20 / 47 = 2.553 V, shown as 2.55V; its level of 174.47 is drawn at 174. The slider
    // opens at 0, so starting with 47 makes the first step a real change.
    const SliderCase cases[] = {
        {47, QStringLiteral("47R"), QStringLiteral("6V"), 140},
        {0, QStringLiteral("0R"), QStringLiteral("0V"), 200},
        {20, QStringLiteral("20R"), QStringLiteral("2.55V"), 174},
    };
    VariableVoltages* window = open(2);
    ASSERT_NE(window, nullptr);
    // Before the first slider move there is no output row, while the battery and resistance rows
    // are already printed.
    EXPECT_FALSE(textStarting(window, QStringLiteral("Voltage output")));
    EXPECT_TRUE(texts(window).contains(QStringLiteral("Battery Voltage = 6V")));
    EXPECT_TRUE(texts(window).contains(QStringLiteral("Variable Resistance = 47R")));

    double previousX = OffsetX + 280;
    double previousY = picY(200);
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.position);
        window->Slider1->setValue(c.position);
        EXPECT_EQ(window->Label2->caption(), c.positionText);
        EXPECT_EQ(window->outputVoltageText(), c.outputText);
        // The newest rows are the last printed.
        const QStringList all = texts(window);
        // A move prints three texts in this order: the position row, the output alone and the
        // output row. Older rows stay in the log, so only its end tells about this move.
        EXPECT_EQ(all.mid(all.size() - 3),
                  (QStringList{QStringLiteral("VR1 slider position = ") + c.positionText, c.outputText,
                               QStringLiteral("Voltage output = ") + c.outputText}));
        EXPECT_TRUE(rowErasedFirst(window, QStringLiteral("VR1 slider")));
        EXPECT_TRUE(rowErasedFirst(window, QStringLiteral("Voltage output")));

        const QVector<Segment> trace = traceSegments(window, Red);
        ASSERT_FALSE(trace.isEmpty());
        const Segment newest = trace.last();
        // Each segment must start where the previous one ended, which makes the trace one unbroken
        // line. The first starts at the origin at the 0 V level, y 200.
        EXPECT_TRUE(samePoint(newest.from, QPointF(previousX, previousY)));
        EXPECT_NEAR(newest.to.y(), picY(c.traceY), 0.01);
        previousX = newest.to.x();
        previousY = newest.to.y();
    }
    // The first change after the drawing starts at the origin, the rest step
    // on 5 units each.
    EXPECT_EQ(previousX, OffsetX + 290);
}

// A slider move draws its rows at the size of the rows above them, whatever
// text size or scale another window's drawing left behind.
TEST_F(VariableVoltagesTest, SliderRowsKeepTheDrawingsTextSize)
{
    // Both potentiometer sub-topics are tried because their rows start at different offsets: 80 on
    // the picture for sub-topic 2 and 40 for sub-topic 3.
    for (const int sub : {2, 3}) {
        SCOPED_TRACE(sub);
        VariableVoltages* window = open(sub);
        ASSERT_NE(window, nullptr);
        // These globals are set after the window has drawn, as another window might leave them. A
        // slider move that took them as they are would print its rows larger than the title above.
        TextSizeIncrease = 5;
        TextScaleY = 1;
        TextOffsetX = 0;
        window->Slider1->setValue(sub == 2 ? 30 : 40);
        // The defaults are put back before the checks, so that a failed assertion cannot leave the
        // enlarged size behind for the next drawing.
        TextSizeIncrease = 0;
        TextScaleY = 1;
        TextOffsetX = 0;
        const TextLogEntry* title = nullptr;
        const TextLogEntry* row = nullptr;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text.startsWith(QStringLiteral("Battery Voltage")))
                title = &entry;
            if (entry.text.startsWith(QStringLiteral("VR1 slider position = ")))
                row = &entry;
        }
        ASSERT_NE(title, nullptr);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->pointSize, title->pointSize);
        EXPECT_EQ(row->x, sub == 2 ? 80 : 40) << "at the window's own offset";
    }
}

TEST_F(VariableVoltagesTest, TraceStopsAtTheEndOfTheTimeAxis)
{
    VariableVoltages* window = open(2);
    ASSERT_NE(window, nullptr);
    // Alternating between 30 and 10 makes every call a change of value, starting from the opening
    // position 0, so 53 calls give 53 segments.
    for (int change = 1; change <= 53; ++change)
        window->Slider1->setValue(change % 2 == 0 ? 10 : 30);
    const QVector<Segment> trace = traceSegments(window, Red);
    ASSERT_EQ(trace.size(), 53);
    // Change n ends at 280 + 5 × (n - 1): the 50th, at index 49, ends at 525 and the 51st at 530.
    // Later points are held there, so the trace never runs past its axis.
    EXPECT_EQ(trace[49].to.x(), OffsetX + 525);
    EXPECT_EQ(trace[50].to.x(), OffsetX + 530);
    // From the 51st change on the points stay at the end: vertical segments.
    EXPECT_EQ(trace[51].from.x(), OffsetX + 530);
    EXPECT_EQ(trace[52].to.x(), OffsetX + 530);
    EXPECT_NE(trace[52].from.y(), trace[52].to.y());

    // A redraw clears the trace; the next change starts it again.
    window->results();
    // The slider was left at 30, so 47 is again a change. Its segment is vertical at the origin,
    // from the 0 V level at 200 to the 6 V level at 140.
    window->Slider1->setValue(47);
    const QVector<Segment> restarted = traceSegments(window, Red);
    ASSERT_EQ(restarted.size(), 1);
    EXPECT_TRUE(samePoint(restarted[0].from, QPointF(OffsetX + 280, picY(200))));
    EXPECT_TRUE(samePoint(restarted[0].to, QPointF(OffsetX + 280, picY(140))));
}

// The alternating trace keeps between the axis arrows (its line from y 46 to
// 246) at every battery voltage the window takes.
TEST_F(VariableVoltagesTest, AlternatingTraceStaysBetweenTheAxisArrows)
{
    // At 6 V the trace moves 10 units a volt about y 140. With that scale 12 V would reach 20 and
    // 260, and 10.5 V would reach 35, all beyond the arrows, so the larger batteries show whether
    // the drawing adapts.
    for (const char* battery : {"12", "10.5", "9", "1.5"}) {
        SCOPED_TRACE(battery);
        VariableVoltages* window = open(3);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(battery)));
        for (const int position : {47, 0, 47, 12, 0})
            window->Slider1->setValue(position);
        const QVector<Segment> trace = traceSegments(window, DarkBlue);
        // The slider is moved five times, each time to a new position. Without this check an empty
        // trace would pass the loop below.
        ASSERT_GE(trace.size(), 5);
        for (const Segment& segment : trace) {
            // Both ends are checked, since a segment may start inside the range and leave it. The
            // margin of 0.01 allows for the single-precision scaling.
            for (const QPointF end : {segment.from, segment.to}) {
                EXPECT_GE(end.y(), picY(46) - 0.01);
                EXPECT_LE(end.y(), picY(246) + 0.01);
            }
        }
    }
}

TEST_F(VariableVoltagesTest, PotentiometerBatteryIsLimitedToTwelveVolts)
{
    VariableVoltages* window = open(2);
    ASSERT_NE(window, nullptr);
    // A typed 20 is cut to 12 V and announced. The label, the row and the later output must all
    // use the cut value: at position 47 the whole 12 V is given out.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("20")));
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Input range limited. | Your input value is out of range and has been "
                                         "restricted to 12V")});
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("12V"));
    EXPECT_TRUE(texts(window).contains(QStringLiteral("Battery Voltage = 12V")));
    window->Slider1->setValue(47);
    EXPECT_EQ(window->outputVoltageText(), QStringLiteral("12V"));

    // The steady-voltage sub-topic keeps its lower limit of 9 V, and 12 V is
    // allowed in the alternating one without a message.
    messageBoxes().clear();
    window = open(3);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_TRUE(texts(window).contains(QStringLiteral("+12V")));
    EXPECT_TRUE(texts(window).contains(QStringLiteral("-12V")));
}

// The battery's voltage beside the potentiometer's battery: a size smaller
// between the battery and "VR1" where it fits there, else left of the
// battery at the drawing's size; clear of both either way (10.000001mV ran
// into "VR1" at the smallest size).
TEST_F(VariableVoltagesTest, PotentiometerBatteryVoltageStandsClearOfVR1)
{
    // `typed` is in volts and `shown` is the text expected on the picture: 0.010000001 V is
    // printed as 10.000001mV, whose length sends it to the left of the battery.
    struct BatteryCase {
        QString typed;
        QString shown;
        bool leftOfBattery;
    };
    const FitRecording recording;
    for (const BatteryCase& c : {BatteryCase{"6", "6V", false}, BatteryCase{"1.25", "1.25V", false},
                                 BatteryCase{"11.999999", "11.999999V", true},
                                 BatteryCase{"0.010000001", "10.000001mV", true},
                                 BatteryCase{"0.0012345678", "1.2345678mV", true}}) {
        SCOPED_TRACE(c.typed.toStdString());
        VariableVoltages* window = open(2);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(enterValue(window, 0, c.typed));
        EXPECT_EQ(shownFitFindings(window, QStringLiteral("VariableVoltages"), 2), QStringList());
        std::optional<TextLogEntry> beside;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            // The same text can also appear elsewhere on the picture, so the entry is picked by
            // its row as well: drawing y 135, which is 172.8 and rounds to 173.
            if (entry.text == c.shown && std::abs(entry.y - std::round(135 * ScaleY)) < 0.5)
                beside = entry;
        }
        ASSERT_TRUE(beside.has_value()) << texts(window).join(u'|').toStdString();
        // An x below 117 on the picture counts as left of the battery.
        EXPECT_EQ(beside->x < OffsetX + 57, c.leftOfBattery) << beside->x;
    }
}

// ---- Alternating voltage --------------------------------------------------------

TEST_F(VariableVoltagesTest, AlternatingDrawingCentresTheSlider)
{
    VariableVoltages* window = open(3);
    ASSERT_NE(window, nullptr);
    // Reopen with the slider elsewhere: the drawing moves it to 23, which
    // draws the first trace segment.
    window->Slider1->setValue(5);
    window->Proc_1();
    EXPECT_EQ(window->Slider1->value(), 23);
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("23R"));
    EXPECT_EQ(textOrEmpty(window, QStringLiteral("VR1 slider")), QStringLiteral("VR1 slider position = 23R"));
    // The output is 2 × 6 × position / 47 - 6. At 23 this is 5.8723 - 6 = -0.12766 V, slightly
    // negative because 23 lies just below the true middle of 23.5.
    EXPECT_EQ(textOrEmpty(window, QStringLiteral("Voltage output")), QStringLiteral("Voltage output = -127.66mV"));
    const auto row = textStarting(window, QStringLiteral("Voltage output"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->x, OffsetX - 20);
    EXPECT_EQ(row->colour, colourFromCode(DarkBlue));
    EXPECT_TRUE(rowErasedFirst(window, QStringLiteral("VR1 slider")));
    EXPECT_TRUE(rowErasedFirst(window, QStringLiteral("Voltage output")));

    const QVector<Segment> trace = traceSegments(window, DarkBlue);
    // The set-up clears the segment drawn for position 5, so only the move to 23 remains. Its end
    // follows from 140 - 10 × volts: 141.28, drawn at 141.
    ASSERT_EQ(trace.size(), 1);
    EXPECT_TRUE(samePoint(trace[0].from, QPointF(OffsetX + 280, picY(130))));
    EXPECT_TRUE(samePoint(trace[0].to, QPointF(OffsetX + 280, picY(141))));

    // Standing at 23 already, a redraw leaves the rows empty.
    window->results();
    EXPECT_FALSE(textStarting(window, QStringLiteral("VR1 slider")));
    EXPECT_FALSE(textStarting(window, QStringLiteral("Voltage output")));
    EXPECT_TRUE(traceSegments(window, DarkBlue).isEmpty());
}

TEST_F(VariableVoltagesTest, AlternatingOutputSwingsBetweenTheBatteries)
{
    // The ends of the slider give the full battery voltage with either sign, at 140 + 60 = 200 and
    // 140 - 60 = 80 on the trace.
    const SliderCase cases[] = {
        {0, QStringLiteral("0R"), QStringLiteral("-6V"), 200},
        {47, QStringLiteral("47R"), QStringLiteral("6V"), 80},
    };
    VariableVoltages* window = open(3);
    ASSERT_NE(window, nullptr);
    for (const SliderCase& c : cases) {
        SCOPED_TRACE(c.position);
        window->Slider1->setValue(c.position);
        EXPECT_EQ(texts(window).last(), QStringLiteral("Voltage output = ") + c.outputText);
        EXPECT_EQ(window->Label2->caption(), c.positionText);
        EXPECT_NEAR(traceSegments(window, DarkBlue).last().to.y(), picY(c.traceY), 0.01);
    }
    EXPECT_TRUE(texts(window).contains(QStringLiteral("Alternating ±V output waveform.")));
}

// ---- Notes ------------------------------------------------------------------------

TEST_F(VariableVoltagesTest, NotesFollowTheSubTopic)
{
    // Number of filled paragraphs per sub-topic. They must come first in the list without gaps, as
    // the loop below checks each index up to that number.
    const int paragraphs[] = {2, 3, 4, 2};
    for (int sub = 0; sub < 4; ++sub) {
        SCOPED_TRACE(sub);
        VariableVoltages* window = open(sub);
        ASSERT_NE(window, nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        const auto filled = std::count_if(notes.begin(), notes.end(), [](const QString& p) { return !p.isEmpty(); });
        EXPECT_EQ(filled, paragraphs[sub]);
        for (int index = 0; index < paragraphs[sub]; ++index)
            EXPECT_FALSE(notes[index].isEmpty()) << index;
        Form* theory = registry().loadedForm(QStringLiteral("Theory"));
        ASSERT_NE(theory, nullptr);
        EXPECT_EQ(theory->caption(), window->caption());
    }
    // The loop ended with sub-topic 3, so the global text still holds its first paragraph. Opening
    // sub-topic 0 afterwards shows that the text is replaced.
    EXPECT_EQ(TheoryText1.left(40), QStringLiteral("Here the variable resistor is used to si"));
    open(0)->TheoryButton();
    EXPECT_EQ(TheoryText1, QStringLiteral("DC voltages are constant over time. The voltage range is determined by "
                                          "the battery, which could equally be some form of regulated DC power "
                                          "supply."));
}

// ---- Robustness -----------------------------------------------------------------

bool hasBadNumber(const QStringList& texts)
{
    // Matches parts of words in either case, so "-inf" and "NaN" are both found. A label
    // containing those letters inside an ordinary word would be reported too.
    return std::any_of(texts.begin(), texts.end(), [](const QString& text) {
        return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
               text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
    });
}

TEST_F(VariableVoltagesTest, AnyInputOnAnyButtonLeavesASaneDrawing)
{
    // The inputs cover zero, a negative value, one far too large, text that is no number, nothing
    // at all, 400 digits, which exceed the range of a double, and 1e-61, which a double holds but
    // single precision turns into 0.
    const QString inputs[] = {QStringLiteral("0"),  QStringLiteral("-1"), QStringLiteral("1e30"),
                              QStringLiteral("abc"), QString(),           QString(400, QLatin1Char('9')),
                              QStringLiteral("0.") + QString(60, QLatin1Char('0')) + QStringLiteral("1")};
    for (int sub = 0; sub < 4; ++sub) {
        for (int button = 0; button < 4; ++button) {
            for (const QString& input : inputs) {
                SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2 input %3").arg(sub).arg(button).arg(input.left(12)).toStdString());
                VariableVoltages* window = open(sub);
                ASSERT_NE(window, nullptr);
                // The results of typing and pressing are left unchecked on purpose: a hidden
                // button or unreadable text may be refused, and what counts is the state and the
                // drawing afterwards.
                enterValue(window, button, input);
                pressActionButton(window, 0);
                for (int position : {47, 0, 12})
                    window->Slider1->setValue(position);
                EXPECT_FALSE(hasBadNumber(texts(window))) << texts(window).join(QLatin1Char('|')).toStdString();
                EXPECT_FALSE(hasBadNumber({window->Label2->caption(), window->InputLabel(0)->caption()}));
                // The upper limit depends on the sub-topic, 9 V for the steady voltage and 12 V
                // for the others, and it must hold whichever button was used.
                EXPECT_LE(window->batteryVoltage(), sub == 0 ? 9.0 : 12.0);
                EXPECT_GE(window->batteryVoltage(), 0.0);
            }
        }
    }
}

// A track of no resistance cannot share out a voltage: the output keeps its
// last text and the trace its last level.
TEST_F(VariableVoltagesTest, TrackWithoutResistanceKeepsTheLastOutput)
{
    VariableVoltages* window = open(2);
    ASSERT_NE(window, nullptr);
    // Moving to 47 first makes 6V the last output, distinct from the 0V that position 0 would
    // give, so a kept value can be told from a recalculated one.
    window->Slider1->setValue(47);
    ASSERT_EQ(window->outputVoltageText(), QStringLiteral("6V"));
    // A resistance too small for single precision reads as 0 ohms.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0.") + QString(60, QLatin1Char('0')) + QStringLiteral("1")));
    EXPECT_TRUE(texts(window).contains(QStringLiteral("Variable Resistance = 0R")));
    // The position readout still follows the slider although the output is kept at 6V.
    window->Slider1->setValue(10);
    EXPECT_EQ(window->outputVoltageText(), QStringLiteral("6V"));
    EXPECT_EQ(textOrEmpty(window, QStringLiteral("Voltage output")), QStringLiteral("Voltage output = 6V"));
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("10R"));
    const QVector<Segment> trace = traceSegments(window, Red);
    // Typing the resistance redrew the picture and cleared the trace, so one segment remains. It
    // ends at 200 - 60 = 140, the level of the kept 6 V.
    ASSERT_EQ(trace.size(), 1);
    EXPECT_NEAR(trace[0].to.y(), picY(140), 0.01);
}

// The slider draws on its own window even when another drawing area was the
// current picture.
TEST_F(VariableVoltagesTest, SliderDrawsOnItsOwnWindow)
{
    VariableVoltages* window = open(2);
    ASSERT_NE(window, nullptr);
    PictureBox elsewhere;
    elsewhere.setPixelSize(100, 100);
    // The current picture, scale and offset are pointed away from the window, so the move has to
    // set all of them itself to draw in the right place.
    CurrentPicture = &elsewhere;
    TextScaleY = 1.0;
    TextOffsetX = 0;
    window->Slider1->setValue(47);
    EXPECT_TRUE(elsewhere.textLog().isEmpty());
    EXPECT_EQ(textOrEmpty(window, QStringLiteral("Voltage output")), QStringLiteral("Voltage output = 6V"));
    ASSERT_EQ(traceSegments(window, Red).size(), 1);
    // The 6 V level is 140 × 1.28 = 179.2 on the picture; with the scale of 1 left above it would
    // have been 140.
    EXPECT_NEAR(traceSegments(window, Red)[0].to.y(), picY(140), 0.01);
    // `elsewhere` is destroyed at the end of this test, so the global pointer to it is cleared
    // first.
    CurrentPicture = nullptr;
}

} // namespace

// The potentiometer sub-topics bind the hidden button 1 to the track
// resistance: it takes resistances but shows no caption and no label.
TEST_F(VariableVoltagesTest, HiddenButtonHoldsTheTrackResistance)
{
    for (const int sub : {2, 3}) {
        SCOPED_TRACE(sub);
        VariableVoltages* window = open(sub);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("6V"));
        EXPECT_TRUE(window->InputLabel(1)->caption().isEmpty());
        EXPECT_FALSE(window->SelectButton(1)->isVisible());
    }
    VariableVoltages* window = open(3);
    ASSERT_NE(window, nullptr);
    // The hidden button still accepts a value, and the printed resistance row is where the new
    // value can be seen.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("100")));
    EXPECT_EQ(InputValueType, QStringLiteral("Resistance."));
    EXPECT_TRUE(texts(window).contains(QStringLiteral("Variable Resistance = 100R")));
}

// The battery's voltage, however many figures typed, ends before the
// battery's plates (left of the battery) or before "VR1" (right of it): a
// size smaller, never across them.
TEST_F(VariableVoltagesTest, TheBatterysVoltageEndsBeforeWhatStandsBesideIt)
{
    // Held for the whole test, so it is in place before the first window is opened and drawn.
    const FitRecording recording;
    const struct {
        // Sub-topic 0 prints the voltage left of the battery, while sub-topic 2 can print it
        // between the battery and "VR1", so each has its own neighbour to keep clear of.
        int subTopic;
        const char* typed;
    } cases[] = {{0, "0.010001"}, {0, "8.123456"}, {0, "0.000100001"}, {2, "0.010000001"}, {2, "0.1"}};
    for (const auto& c : cases) {
        VariableVoltages* window = open(c.subTopic);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(c.typed))) << c.typed;
        EXPECT_EQ(shownFitFindings(window, window->formName(), c.subTopic), QStringList()) << c.typed;
        // Unloading makes the next case start with a new window, with no value or text size
        // carried over from this one. The pointer must not be used after this call.
        registry().unload(window);
    }
}
