/*
 * Drives the SwitchTypes window through its five sub-topics and checks its captions, its drawing,
 * its calculations page and its notes. A test opens the window through the fixture, which stores
 * the sub-topic in the global SelectedSubTopic and calls Proc_1; it then presses buttons or enters
 * values and reads back what the picture box recorded. Texts come from the text log, while lamps,
 * blades, bars and sound waves are recognised in the shape log by colour, size and position. Later
 * changes of sub-topic mostly reuse the same window by writing SelectedSubTopic and calling Proc_1
 * again, so state kept between set-ups matters to several tests.
 */
#include "support/Timing.h"
#include "support/TopicWindowFixture.h"

#include "app/WindowTour.h"
#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Colors.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "topics/electrical/SwitchTypes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

// Index of this window's entry in SelectedSubTopic. The entry has to be written before Proc_1 is
// called, since that call sets up whichever sub-topic it finds there.
constexpr int16_t SwitchTypesNumber = formNumberOf("SwitchTypes");
// The shape log holds positions after this offset and the scale below, while the tests name them
// in drawing units. A lamp at (370, 140) is therefore looked for at x 370 + 75 = 445 and y 140 ×
// 1.28 = 179.2.
constexpr double OffsetX = 75;  // drawing offset of the window
constexpr double ScaleY = 1.28; // vertical drawing scale

// Held as a QString so that expressions such as "250 " + Times + " 250" join text instead of
// adding pointers.
const QString Times = QString(QChar(0x00D7));

// Log entries are matched by exact colour, so these must equal what the window draws with. White
// also serves as the colour of the silent buzzer's waves in the change-over test.
const QColor LampLit(255, 255, 0);
const QColor LampUnlit(255, 255, 255);
const QColor BladeGreen(0, 128, 0);

// The default tolerance allows for rounding of circle centres; callers that must tell close values
// apart pass a smaller one. A NaN on either side makes the comparison false, so it never counts as
// near.
bool near(double a, double b, double tolerance = 1.5)
{
    return std::fabs(a - b) <= tolerance;
}

// Finds the text forms of NaN and infinity in either case. It is a plain substring search, so an
// ordinary label containing "inf" or "nan" would count as well.
bool anyBadNumber(const QStringList& texts)
{
    for (const QString& text : texts)
        if (text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
            text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
            return true;
    return false;
}

// Fixture on top of AppFixture that opens the window and turns its logs into answers such as a
// lamp's colour or a blade's position. The helpers take the window as an argument and keep
// nothing, so each call reflects the log at that moment.
class SwitchTypesTest : public AppFixture {
protected:
    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        // The base class may have registered the window already; the check keeps it from being
        // registered a second time.
        if (!registry.isRegistered(QStringLiteral("SwitchTypes")))
            registry.registerForm(QStringLiteral("SwitchTypes"), [] { return new SwitchTypes; });
    }

    void SetUp() override
    {
        // Gives each test the same starting size. The test that measures gaps at the tour sizes
        // sets its own afterwards.
        AppFixture::SetUp();
        useDefaultTopicWindowSize(mainWindow());
    }

    // Opens the window at a sub-topic as the contents window does; the
    // drawing area records its figures from then on.
    SwitchTypes* open(int subTopic)
    {
        // Stored before openForm as well as before Proc_1, so a window created by this call
        // already finds its sub-topic.
        SelectedSubTopic[SwitchTypesNumber] = static_cast<int16_t>(subTopic);
        // The cast gives null both when no form comes back and when it is of another type, which
        // is why the tests assert the result before using it.
        auto* window = dynamic_cast<SwitchTypes*>(openForm(QStringLiteral("SwitchTypes")));
        if (!window)
            return nullptr;
        // Switched on ahead of Proc_1 so that the drawing made there is recorded; the geometry
        // helpers would otherwise find no shapes.
        window->Picture1->setShapeRecording(true);
        ActiveTopicForm = window;
        window->Proc_1();
        return window;
    }

    QStringList drawn(SwitchTypes* window) const { return pictureTexts(window); }
    // Tests often compare this list as a whole, which checks the order of the rows as well as
    // their wording. An empty list is the expected result for the stair-case and relay sub-topics.
    QStringList calculations(SwitchTypes* window) const { return pictureTexts(window, QStringLiteral("Calcbox")); }

    static QString caption(SwitchTypes* window, int trigger)
    {
        // A missing button yields an empty caption, so the comparison in the test fails instead of
        // the test crashing.
        const CommandButton* button = window->Trigger(trigger);
        return button ? button->caption() : QString();
    }

    // The fill colour of the lamp centred at a drawing position.
    static std::optional<QColor> lampColour(SwitchTypes* window, double x, double y)
    {
        // Takes the first filled circle of radius 14 whose centre fits. Checks made after a button
        // press rely on the log holding just the latest drawing, because an older lamp would be
        // found first. With no match the result is empty and equals neither lamp colour.
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::Circle && shape.filled && near(shape.radius, 14, 0.01) &&
                near(shape.from.x(), x + OffsetX) && near(shape.from.y(), y * ScaleY))
                return shape.colour;
        return std::nullopt;
    }

    // Lines of a colour and width drawn with their left end in [left, right].
    static QVector<ShapeLogEntry> lines(SwitchTypes* window, const QColor& colour, int width, double left,
                                        double right)
    {
        QVector<ShapeLogEntry> found;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            // A line may be drawn from either end, so the smaller x is taken as its left end. The
            // limits are in drawing units: a range of 210 to 225 accepts logged positions from 285
            // to 300.
            const double start = std::min(shape.from.x(), shape.to.x());
            if (shape.kind == ShapeLogEntry::Line && shape.colour == colour && shape.lineWidth == width &&
                start >= left + OffsetX && start <= right + OffsetX)
                found << shape;
        }
        return found;
    }

    // Arcs of a colour (the buzzer's sound waves).
    static int arcs(SwitchTypes* window, const QColor& colour)
    {
        // Entries without a start angle are whole circles and are passed over, and the radius
        // limit of 40 leaves out smaller arcs. A sounding buzzer is expected to give 36.
        int n = 0;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::Circle && shape.start && shape.colour == colour && shape.radius >= 40)
                ++n;
        return n;
    }

    // Filled boxes of a colour, by their left x in drawing units.
    static QList<int> barsAt(SwitchTypes* window, const QColor& colour)
    {
        // Undoes the drawing offset and rounds, so a left edge logged at 374 is returned as 299.
        // Sorting makes the result independent of the order in which the bars were drawn.
        QList<int> xs;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::FilledBox && shape.colour == colour)
                xs << static_cast<int>(std::lround(std::min(shape.from.x(), shape.to.x()) - OffsetX));
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    static QList<int> shownPairs(SwitchTypes* window) { return shownValuePairs(*window); }

    static QList<int> shownTriggers(SwitchTypes* window, bool enabledOnly = false)
    {
        QList<int> shown;
        // isHidden is used because Qt's isVisible also depends on whether the parent windows are
        // shown, whereas the question here is whether the set-up hid the button itself.
        window->Trigger.forEach([&](int index, CommandButton* button) {
            if (!button->isHidden() && (!enabledOnly || button->isEnabled()))
                shown << index;
        });
        return shown;
    }

    QStringList messageTitles() const
    {
        // Nothing in these tests clears the recorded messages, so the caller looks for a title
        // instead of counting entries.
        QStringList titles;
        for (const auto& message : messageBoxes().messages())
            titles << message.title;
        return titles;
    }
};

// ---- Set-up of each sub-topic ------------------------------------------------------------

TEST_F(SwitchTypesTest, EachSubTopicSetsUpItsButtonsAndToolbar)
{
    struct Case {
        int subTopic;
        const char* title;
        QList<int> pairs;
        QStringList buttonCaptions;
        QStringList labels;
        QList<int> triggers;
        bool calculations;
    };
    const Case cases[] = {
        {0, "Push Switch.", {0}, {"Battery Voltage"}, {"9V"}, {0}, true},
        {1, "Change-over Switch.", {0, 1, 2}, {"Battery Volts", "Lamp R", "Buzzer R"}, {"9V", "25R", "3.25R"}, {0}, true},
        {2, "Stair-case Switch.", {}, {}, {}, {0, 1, 2, 3}, false},
        {3, "Relay Switch.", {}, {}, {}, {0}, false},
        {4, "Three-level Switch.", {0, 1}, {"Supply V RMS", "Element R"}, {"250V", "62.50R"}, {0, 1, 2, 3}, true},
    };
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);
    // All cases run on one window, so each set-up must also remove what the previous one left. The
    // three value pairs of sub-topic 1, for example, have to be gone when sub-topic 2 is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTopic);
        SelectedSubTopic[SwitchTypesNumber] = static_cast<int16_t>(c.subTopic);
        window->Proc_1();
        EXPECT_EQ(window->caption(), QStringLiteral("TYPES OF SWITCHING:   ") + QString::fromLatin1(c.title));
        EXPECT_EQ(window->SSPanel1->caption(), window->caption());
        EXPECT_EQ(shownPairs(window), c.pairs);
        // Here i is both a place in the expected list and a button index. That works because the
        // listed pairs run from 0 without gaps; a case with pairs such as {0, 2} would need
        // c.pairs[i].
        for (int i = 0; i < c.pairs.size(); ++i) {
            EXPECT_EQ(window->SelectButton(i)->caption(), c.buttonCaptions.value(i));
            EXPECT_EQ(window->InputLabel(i)->caption(), c.labels.value(i));
        }
        EXPECT_EQ(shownTriggers(window), c.triggers);
        const QList<int> toolbar = visibleToolbarButtons();
        for (const int button : {1, 2, 3})
            EXPECT_TRUE(toolbar.contains(button)) << button;
        // Toolbar button 4 goes with the calculations page: it is expected exactly where the page
        // has text, so one flag decides both this check and the one on the page.
        EXPECT_EQ(toolbar.contains(4), c.calculations);
        EXPECT_FALSE(toolbar.contains(5));
        EXPECT_EQ(calculations(window).isEmpty(), !c.calculations);
    }
}

TEST_F(SwitchTypesTest, ValueButtonsAskForTheirValueKinds)
{
    struct Case {
        int subTopic;
        int button;
        const char* kind;
    };
    const Case cases[] = {{0, 0, "Positive Voltage."}, {1, 0, "Positive Voltage."}, {1, 1, "Resistance."},
                          {1, 2, "Resistance."},       {4, 0, "Positive Voltage."}, {4, 1, "Resistance."}};
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        // The trace packs both numbers into one, so 41 means sub-topic 4, button 1.
        SCOPED_TRACE(c.subTopic * 10 + c.button);
        SelectedSubTopic[SwitchTypesNumber] = static_cast<int16_t>(c.subTopic);
        window->Proc_1();
        // Overwrites the kind left by the previous case. Without this, a button that set nothing
        // could pass, since neighbouring cases such as {1, 1} and {1, 2} expect the same
        // "Resistance." text.
        InputValueType = QStringLiteral("none");
        ASSERT_TRUE(pressValueButton(window, c.button));
        EXPECT_EQ(InputValueType, QString::fromLatin1(c.kind));
        // Ends the entry without a new value, so the next case starts with no entry under way.
        valueEntry().pressCancel();
    }
}

// ---- Push switch ----------------------------------------------------------------------------

TEST_F(SwitchTypesTest, PushSwitchClosesAndReleases)
{
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);

    // Opened: S1 open, lamp unlit, no current.
    EXPECT_EQ(caption(window, 0), QStringLiteral("Close S1"));
    EXPECT_EQ(lampColour(window, 370, 140), LampUnlit);
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("I = 0A")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("9V")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Bulb resistance = 42ohms")));
    // With S1 open the page divides 0 by 42 instead of the battery's 9 V, so the printed numerator
    // follows the switch.
    EXPECT_EQ(calculations(window),
              (QStringList{"Circuit Current =", "0", "42", "= 0 = 0A"}));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(caption(window, 0), QStringLiteral("Release S1"));
    EXPECT_EQ(lampColour(window, 370, 140), LampLit);
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("I = 214.29mA")));
    // 9 / 42 = 0.2142857, printed as 0.21429 in amperes and as 214.29mA with a prefix.
    EXPECT_EQ(calculations(window), (QStringList{"Circuit Current =", "9", "42", "= 0.21429 = 214.29mA"}));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(caption(window, 0), QStringLiteral("Close S1"));
    EXPECT_EQ(lampColour(window, 370, 140), LampUnlit);
}

TEST_F(SwitchTypesTest, PushSwitchTakesTheBatteryVoltage)
{
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("12V"));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("12V")));
    // The open switch keeps the current at zero whatever the battery.
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("I = 0A")));
    // Closing the switch after the entry shows that the new voltage was kept although it had no
    // effect on the current while S1 was open: 12 / 42 = 0.28571 A.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("I = 285.71mA")));
    EXPECT_TRUE(calculations(window).contains(QStringLiteral("= 0.28571 = 285.71mA")));
}

// ---- Change-over switch ---------------------------------------------------------------------

TEST_F(SwitchTypesTest, ChangeoverSwitchFeedsLampOrBuzzer)
{
    // Expected picture and page for one position of the switch. The caption in `button` names the
    // load that the next press would connect, so it is "Buzzer" while the lamp is fed.
    struct State {
        bool thrown;
        const char* button;
        const char* current;
        const char* pd;
        QStringList page;
        QColor lamp;
        int blueArcs;
    };
    // The order matters, because the second state is reached by one press from the first. The 2
    // ohms in series with the load reduce the voltage: 9 / (25 + 2) = 0.3333 A gives 9 - 0.6667 =
    // 8.33 V for the lamp, and 9 / (3.25 + 2) = 1.714 A gives 9 - 3.43 = 5.57 V for the buzzer.
    const State states[] = {
        {false, "Buzzer", "Circuit Current I = 333.33mA", "Loaded battery voltage PD = 8.33V",
         {"Current I =", "9", "25 + 2", "= 0.33333 = 333.33mA", "E = 0.3333 " + Times + " (25 + 2) = 9 = 9V",
          "PD across the load = 9 - (0.333 " + Times + " 2) = 8.33V"},
         LampLit, 0},
        {true, "Lamp", "Circuit Current I = 1.71A", "Loaded battery voltage PD = 5.57V",
         {"Current I =", "9", "3.25 + 2", "= 1.71 = 1.71A", "E = 1.714 " + Times + " (3.25 + 2) = 9 = 9V",
          "PD across the load = 9 - (1.714 " + Times + " 2) = 5.57V"},
         LampUnlit, 36},
    };
    SwitchTypes* window = open(1);
    ASSERT_NE(window, nullptr);
    for (const State& state : states) {
        SCOPED_TRACE(state.thrown);
        if (state.thrown) {
            ASSERT_TRUE(pressActionButton(window, 0));
        }
        EXPECT_EQ(caption(window, 0), QString::fromLatin1(state.button));
        EXPECT_TRUE(drawn(window).contains(QString::fromLatin1(state.current)));
        EXPECT_TRUE(drawn(window).contains(QString::fromLatin1(state.pd)));
        EXPECT_EQ(calculations(window), state.page);
        EXPECT_EQ(lampColour(window, 320, 140), state.lamp);
        EXPECT_EQ(arcs(window, QColor(0, 0, 128)), state.blueArcs);
        // The waves are drawn in both states, blue when sounding and white when silent, so the two
        // counts together stay at 36.
        EXPECT_EQ(arcs(window, QColor(0, 0, 128)) + arcs(window, LampUnlit), 36);
        // The blade rests on the buzzer contact (upper) only when thrown.
        const auto blades = lines(window, BladeGreen, 2, 210, 225);
        ASSERT_EQ(blades.size(), 1);
        // y grows downwards, so the smaller y is the blade's upper end. Thrown, it lies more than
        // 1 above the 70 row, which is logged at 89.6; otherwise no part of the blade rises above
        // that row.
        const double end = std::min(blades[0].from.y(), blades[0].to.y());
        EXPECT_EQ(end < 70 * ScaleY - 1, state.thrown);
    }
}

// The battery's voltage ends a clear gap before the lamp's "LP1" on its row
// at every eight-figure voltage, not only the longest, at the design size and
// maximised ('100000kV' read as '100000kVLP1', '88888.89kV' stood over it).
TEST_F(SwitchTypesTest, ChangeoverBatteryVoltageEndsClearOfTheLampsName)
{
    // These figures can be shown whole because single precision holds them exactly. Between 2^26
    // and 2^27 its values are 8 apart, and both 99999992 and 88888888 are multiples of 8; 1234567
    // lies below 2^24, where every integer is exact. A replacement value should meet the same
    // condition.
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Every figure typed is shown, the longest as long as it gets.
    const Case cases[] = {{"99999992", "99999.992kV"}, {"88888888", "88888.888kV"}, {"1234567", "1234.567kV"}};
    for (const TourSize size : {TourSize::Default, TourSize::Maximised1280x1024}) {
        // The main window is resized before the topic window opens, and the topic window is then
        // shown at the same size, so the ink measured below belongs to that size.
        setTourSize(mainWindow(), size);
        SwitchTypes* window = open(1);
        ASSERT_NE(window, nullptr);
        showAtTourSize(window, size);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " at " + tourSizeName(size).toStdString());
            ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(c.typed)));
            const QVector<TextLogEntry>& texts = window->Picture1->textLog();
            const auto find = [&](const char* text) {
                return std::find_if(texts.begin(), texts.end(),
                                    [&](const TextLogEntry& e) { return e.text == QString::fromLatin1(text); });
            };
            const auto volts = find(c.shown);
            const auto lamp = find("LP1");
            ASSERT_NE(volts, texts.end());
            ASSERT_NE(lamp, texts.end());
            // Compares the edges of the printed ink, not the positions where printing began, so
            // the width of the voltage text is taken into account.
            EXPECT_GE(lamp->ink.left() - volts->ink.right(), 4.0);
        }
    }
}

TEST_F(SwitchTypesTest, ChangeoverValuesStayWhileSwitchingAndResetOnSetUp)
{
    SwitchTypes* window = open(1);
    ASSERT_NE(window, nullptr);
    // 7 ohms gives a round current: 9 / (7 + 2) = 1 A. The buzzer's 4 ohms below likewise gives 9
    // / (4 + 2) = 1.5 A and 9 - 1.5 × 2 = 6 V.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("7")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Lamp resistance = 7R")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Circuit Current I = 1A")));
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("4")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Lamp resistance = 7R")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Circuit Current I = 1.50A")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Loaded battery voltage PD = 6V")));

    // A new set-up resets both resistances and the switch: the caption returns to "Buzzer", which
    // means the lamp is connected again.
    window->Proc_1();
    EXPECT_EQ(caption(window, 0), QStringLiteral("Buzzer"));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("25R"));
    EXPECT_EQ(window->InputLabel(2)->caption(), QStringLiteral("3.25R"));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Circuit Current I = 333.33mA")));
}

TEST_F(SwitchTypesTest, ZeroLoadBecomesOneOhmAndUnusableLoadsAreSkipped)
{
    SwitchTypes* window = open(1);
    ASSERT_NE(window, nullptr);
    // The value-entry window turns 0 ohms into 1 ohm: 9 / (1 + 2).
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    EXPECT_TRUE(messageTitles().contains(QStringLiteral("Input changed.")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Circuit Current I = 3A")));

    // A pasted -2 ohms (shown by its magnitude) makes RL + r zero: the
    // current is not computed and keeps its start value.
    ASSERT_TRUE(setEntryText(window, 1, QStringLiteral("-2")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Lamp resistance = 2R")));
    // -2 + 2 = 0 leaves nothing to divide by. With the current at 0 the voltage drop is 0 too, so
    // the loaded voltage reads the full 9 V.
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Circuit Current I = 0A")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Loaded battery voltage PD = 9V")));

    // A number beyond single precision is not stored: the load keeps its value.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("7")));
    // The 7 entered just before differs from the default 25, so the texts below tell a kept value
    // from a restored default. setEntryText supplies the text directly, without the value-entry
    // window that turned 0 into 1 ohm above.
    ASSERT_TRUE(setEntryText(window, 1, QStringLiteral("1e300")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Lamp resistance = 7R")));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Circuit Current I = 1A")));
    EXPECT_FALSE(anyBadNumber(drawn(window)));
    EXPECT_FALSE(anyBadNumber(calculations(window)));
}

// ---- Stair-case switch -----------------------------------------------------------------------

// The drawn switch positions: A and D upper, B and C crossed.
struct StaircasePositions {
    // For a and d true means the upper contact, for b and c it means crossed. All false is a
    // complete circuit, since the lower conductor then runs straight through to D.
    bool a = false, b = false, c = false, d = false;
    bool operator==(const StaircasePositions&) const = default;
    // The lamp circuit is complete when the conductor A feeds reaches D.
    bool complete() const
    {
        // Follows the live conductor from left to right; each crossed switch moves it to the other
        // row. With A upper, B crossed and C straight it goes from upper to lower, so the lamp is
        // lit when D is lower. Changing any one switch therefore changes the result.
        bool upperRow = a;
        if (b)
            upperRow = !upperRow;
        if (c)
            upperRow = !upperRow;
        return upperRow == d;
    }
};

class SwitchTypesStaircaseTest : public SwitchTypesTest {
protected:
    // Works out the four positions from the drawn blades alone, as the window's own switch state
    // is not consulted. If a switch does not show the expected number of blades the whole result
    // is empty, so a changed drawing fails the test instead of passing as a position.
    static std::optional<StaircasePositions> positions(SwitchTypes* window)
    {
        const double pivotY = 70 * ScaleY;
        auto changeoverUpper = [&](double left, double right) -> std::optional<bool> {
            const auto blades = lines(window, BladeGreen, 2, left, right);
            if (blades.size() != 1)
                return std::nullopt;
            // The blade counts as upper when its higher end is more than 1 above the pivot row at
            // 70 × 1.28 = 89.6. A blade leaning down has no point above the pivot.
            return std::min(blades[0].from.y(), blades[0].to.y()) < pivotY - 1;
        };
        auto crossed = [&](double left) -> std::optional<bool> {
            const auto blades = lines(window, BladeGreen, 2, left - 1, left + 1);
            if (blades.size() != 2)
                return std::nullopt;
            // An intermediate switch has two blades, level when straight and sloping when crossed,
            // so testing one of them is enough.
            return !near(blades[0].from.y(), blades[0].to.y(), 0.5);
        };
        // The x ranges tell the switches apart: A starts near 120, B at 210, C at 310 and D
        // between 400 and 412. Moving a switch in the drawing means adjusting its range here.
        const auto a = changeoverUpper(115, 125);
        const auto b = crossed(210);
        const auto c = crossed(310);
        const auto d = changeoverUpper(400, 412);
        if (!a || !b || !c || !d)
            return std::nullopt;
        return StaircasePositions{*a, *b, *c, *d};
    }
};

TEST_F(SwitchTypesStaircaseTest, EachButtonOperatesItsSwitchAndTheLampFollowsTheCircuit)
{
    SwitchTypes* window = open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownTriggers(window, true), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ((QStringList{caption(window, 3), caption(window, 2), caption(window, 1), caption(window, 0)}),
              (QStringList{"Changeover", "Intermediate", "Intermediate", "Changeover"}));

    // The starting positions are read from the drawing instead of assumed, because every redraw
    // operates a switch and opening the window draws it.
    auto state = positions(window);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(lampColour(window, 500, 140), state->complete() ? LampLit : LampUnlit);

    // Left to right the buttons are Trigger(3) .. Trigger(0) and operate A .. D.
    const int presses[] = {3, 2, 1, 0, 0, 2, 2, 3, 1, 0, 3, 1, 2, 0, 3, 3};
    for (const int button : presses) {
        SCOPED_TRACE(button);
        StaircasePositions expected = *state;
        // Listed from D to A because the buttons are numbered from the right: index 3 is A and
        // index 0 is D.
        bool* operated[] = {&expected.d, &expected.c, &expected.b, &expected.a};
        *operated[button] = !*operated[button];
        const QColor lampBefore = lampColour(window, 500, 140).value_or(QColor());

        ASSERT_TRUE(pressActionButton(window, button));
        state = positions(window);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(*state, expected);
        const auto lamp = lampColour(window, 500, 140);
        ASSERT_TRUE(lamp.has_value());
        EXPECT_EQ(*lamp, state->complete() ? LampLit : LampUnlit);
        // One operated switch makes or breaks the circuit whatever the other three are doing, so
        // the lamp must change at every press.
        EXPECT_NE(*lamp, lampBefore);
    }
    EXPECT_TRUE(calculations(window).isEmpty());
}

TEST_F(SwitchTypesStaircaseTest, EveryRedrawOperatesTheChosenSwitch)
{
    SwitchTypes* window = open(2);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pressActionButton(window, 2)); // chooses B
    const auto before = positions(window);
    ASSERT_TRUE(before.has_value());
    // A redraw with no button pressed still operates the switch chosen last, here B. Code that
    // calls results() merely to refresh the picture therefore changes the circuit.
    window->results();
    const auto after = positions(window);
    ASSERT_TRUE(after.has_value());
    StaircasePositions expected = *before;
    expected.b = !expected.b;
    EXPECT_EQ(*after, expected);
    EXPECT_EQ(lampColour(window, 500, 140), after->complete() ? LampLit : LampUnlit);
}

TEST_F(SwitchTypesStaircaseTest, HeatSettingLeftByTheHeaterChoosesTheSwitch)
{
    // Created at the heater sub-topic: the stair-case switches are in their
    // first positions (A and D lower, B and C straight).
    SwitchTypes* window = open(4);
    ASSERT_NE(window, nullptr);
    // The heater has to be on first, since the heat buttons are disabled while it is off.
    ASSERT_TRUE(pressActionButton(window, 0)); // ON
    ASSERT_TRUE(pressActionButton(window, 2)); // Med Heat: position 2

    // Moves to the stair-case on the same window, so the heat position carries over as the chosen
    // switch. Position 2 selects C, although in the stair-case sub-topic Trigger(2) operates B:
    // the stored position is not a button index. Whether C ends up crossed depends on the number
    // of redraws, so c is left unchecked and the lamp is compared with the positions read.
    SelectedSubTopic[SwitchTypesNumber] = 2;
    window->Proc_1();
    const auto state = positions(window);
    ASSERT_TRUE(state.has_value());
    // Only C has been operated, as often as the window drew.
    EXPECT_FALSE(state->a);
    EXPECT_FALSE(state->b);
    EXPECT_FALSE(state->d);
    EXPECT_EQ(lampColour(window, 500, 140), state->complete() ? LampLit : LampUnlit);
}

// ---- Relay switch ------------------------------------------------------------------------------

TEST_F(SwitchTypesTest, RelaySwapsAtEveryPress)
{
    SwitchTypes* window = open(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownTriggers(window), QList<int>{0});
    // Four presses cover two full cycles, so both states are seen whichever one the window opened
    // in.
    for (int press = 0; press < 4; ++press) {
        SCOPED_TRACE(press);
        // The state is taken from the caption, since redraws during opening swap the relay too.
        // Lamp, buzzer and contact are then checked for agreement with it.
        const bool energised = caption(window, 0) == QStringLiteral("Release S1");
        EXPECT_TRUE(energised || caption(window, 0) == QStringLiteral("Press S1"));
        EXPECT_EQ(lampColour(window, 290, 180), energised ? LampLit : LampUnlit);
        EXPECT_EQ(arcs(window, QColor(0, 255, 255)), energised ? 0 : 36);
        // The moving contact b leans towards a when energised, towards c at rest.
        const auto blade = lines(window, QColor(0, 0, 128), 1, 360, 362);
        bool leansLeft = false, leansRight = false;
        for (const ShapeLogEntry& line : blade) {
            const QPointF top = line.from.y() < line.to.y() ? line.from : line.to;
            if (near(top.y(), 50 * ScaleY, 0.5) && near(top.x(), 361 + OffsetX, 0.5))
                leansLeft = true;
        }
        // Leaning right, the contact's left end is its lower one, near x 366, while its top is at
        // 371. Leaning left, the top at 361 is itself the left end, hence the different search
        // range above.
        for (const ShapeLogEntry& line : lines(window, QColor(0, 0, 128), 1, 365, 367)) {
            const QPointF top = line.from.y() < line.to.y() ? line.from : line.to;
            if (near(top.y(), 50 * ScaleY, 0.5) && near(top.x(), 371 + OffsetX, 0.5))
                leansRight = true;
        }
        // Both directions are checked, so a drawing that shows the contact in both places, or in
        // neither, fails.
        EXPECT_EQ(leansLeft, energised);
        EXPECT_EQ(leansRight, !energised);
        EXPECT_TRUE(calculations(window).isEmpty());

        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(caption(window, 0), energised ? QStringLiteral("Press S1") : QStringLiteral("Release S1"));
    }
    // Any redraw operates S1 as well.
    const QString before = caption(window, 0);
    window->results();
    EXPECT_NE(caption(window, 0), before);
}

// ---- Three-level switch --------------------------------------------------------------------------

// The changeover's page and picture print the typed load and battery with
// every figure typed (not 1000.05 for 1000.051).
TEST_F(SwitchTypesTest, ChangeoverPrintsTypedValuesWithEveryFigure)
{
    struct Case {
        int button;
        const char* typed;
        const char* onPage;
        const char* drawnText;
    };
    // The page adds the load to 2 ohms and so prints it in plain ohms, while the picture uses the
    // k prefix; both must keep the final 1 of 1000.051.
    const Case cases[] = {{1, "1000.051", "1000.051 + 2", "Lamp resistance = 1.000051k"},
                          {0, "9.0005", "9.0005", "9.0005V"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Opening again restores the defaults, so the battery case does not run with the load
        // typed in the case before it.
        SwitchTypes* window = open(1);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(enterValue(window, c.button, QString::fromLatin1(c.typed)));
        const QString page = calculations(window).join(QStringLiteral(" | "));
        EXPECT_TRUE(page.contains(QString::fromLatin1(c.onPage))) << page.toStdString();
        EXPECT_TRUE(drawn(window).contains(QString::fromLatin1(c.drawnText)))
            << drawn(window).join(QStringLiteral(" | ")).toStdString();
    }
}

// The page lists all three settings although the heater has just opened switched off. The
// equivalent resistance is double, equal to or half of one element's 62.5 ohms, as for two equal
// elements in series, one alone, and two in parallel. With 250 × 250 = 62500 the powers are 62500
// / 125 = 500 W, 62500 / 62.5 = 1 kW and 62500 / 31.25 = 2 kW.
TEST_F(SwitchTypesTest, HeaterCalculationsShowAllThreeSettings)
{
    SwitchTypes* window = open(4);
    ASSERT_NE(window, nullptr);
    const QString product = "250 " + Times + " 250";
    EXPECT_EQ(calculations(window),
              (QStringList{"Low Heat setting.", "Requiv = 62.50 " + Times + " 2 = 125 = 125R", "Ptotal =", product,
                           "125", "= 500W", "Med Heat setting.", "Requiv = 62.50 = 62.50R", "Ptotal =", product,
                           "62.50", "= 1kW", "High Heat setting.",
                           "Requiv = 62.50 " + Times + " 0.5 = 31.25 = 31.25R", "Ptotal =", product, "31.25",
                           "= 2kW"}));
    const auto& log = window->Calcbox->textLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.first().underline);
    EXPECT_FALSE(log.first().bold);
}

TEST_F(SwitchTypesTest, HeaterOpensSwitchedOffWithNoPosition)
{
    SwitchTypes* window = open(4);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(caption(window, 0), QStringLiteral("ON"));
    EXPECT_EQ((QStringList{caption(window, 1), caption(window, 2), caption(window, 3)}),
              (QStringList{"Low Heat", "Med Heat", "High Heat"}));
    EXPECT_EQ(shownTriggers(window), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(shownTriggers(window, true), QList<int>{0});
    // The bars' places with no heat chosen. Choosing a setting shifts some of them 20 to the
    // right, for example the middle one from 349 to 369 for Low Heat.
    EXPECT_EQ(barsAt(window, QColor(255, 0, 255)), (QList<int>{299, 349, 399}));
    EXPECT_FALSE(drawn(window).join(QLatin1Char('|')).contains(QStringLiteral("Requiv")));

    // A disabled heat button does nothing.
    pressActionButton(window, 3);
    EXPECT_EQ(barsAt(window, QColor(255, 0, 255)), (QList<int>{299, 349, 399}));
}

TEST_F(SwitchTypesTest, HeatButtonsSetThePositionAndTheElementsGlow)
{
    // Unheated elements are drawn in the platform's button-face colour, so it is looked up instead
    // of written as fixed figures.
    const QColor grey = colourFromCode(platform::ButtonFaceColour);
    const QColor orange(255, 128, 0);
    const QColor red(255, 0, 0);
    struct Case {
        int button;
        QList<int> bars;
        QColor re1, re2;
        QString requiv;
        const char* power;
    };
    // The glow follows the power in each element: 500 W shared by two is 250 W each and orange, 1
    // kW in Re1 alone is red with Re2 grey, and 2 kW shared is again 1 kW each and both red.
    const Case cases[] = {
        {1, {299, 369, 399}, orange, orange, "Requiv = Re1 " + Times + " 2 = 125R", "= 500W"},
        {2, {299, 349, 419}, red, grey, "Requiv = Re1 = 62.50R", "= 1kW"},
        {3, {319, 349, 419}, red, red, "Requiv = Re1 " + Times + " 0.5 = 31.25R", "= 2kW"},
    };
    SwitchTypes* window = open(4);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(caption(window, 0), QStringLiteral("OFF"));
    EXPECT_EQ(shownTriggers(window, true), (QList<int>{0, 1, 2, 3}));
    // On, but no position yet: the elements stay grey.
    EXPECT_EQ(lines(window, grey, 3, 319, 321).size(), 6);
    EXPECT_EQ(lines(window, grey, 3, 299, 301).size(), 6);

    // The heater stays on between cases, so each press must also undo the bars and colours of the
    // setting before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(pressActionButton(window, c.button));
        EXPECT_EQ(barsAt(window, QColor(255, 0, 255)), c.bars);
        // Re1's six lines start at x 320 and Re2's at x 300; the ranges of ±1 keep the two apart.
        EXPECT_EQ(lines(window, c.re1, 3, 319, 321).size(), 6);
        EXPECT_EQ(lines(window, c.re2, 3, 299, 301).size(), 6);
        EXPECT_TRUE(drawn(window).contains(c.requiv));
        EXPECT_TRUE(drawn(window).contains(QString::fromLatin1(c.power)));
        EXPECT_TRUE(drawn(window).contains(QStringLiteral("250V")));
    }

    // Off: grey elements, the heat buttons disabled, the position and its
    // equivalent circuit still shown.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(caption(window, 0), QStringLiteral("ON"));
    EXPECT_EQ(shownTriggers(window, true), QList<int>{0});
    EXPECT_EQ(lines(window, grey, 3, 319, 321).size(), 6);
    EXPECT_EQ(lines(window, grey, 3, 299, 301).size(), 6);
    // Switching off keeps the High Heat position, so the bars stay where the last press put them
    // and just the glow goes.
    EXPECT_EQ(barsAt(window, QColor(255, 0, 255)), (QList<int>{319, 349, 419}));
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("= 2kW")));
}

TEST_F(SwitchTypesTest, HeaterPowerFollowsSupplyAndElement)
{
    struct Case {
        int button;
        const char* text;
        const char* label;
        QStringList powers;
        QStringList resistances;
    };
    // Power grows with the square of the supply and falls with the resistance: 500 × 500 / 125 = 2
    // kW is four times the default 500 W, while doubling the element to 125 ohms halves it, 62500
    // / 250 = 250 W.
    const Case cases[] = {
        {0, "500", "500V", {"= 2kW", "= 4kW", "= 8kW"}, {"= 125R", "= 62.50R", "= 31.25R"}},
        {1, "125", "125R", {"= 250W", "= 500W", "= 1kW"}, {"= 250R", "= 125R", "= 62.50R"}},
    };
    SwitchTypes* window = open(4);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Restores the defaults before each entry, so the element case is worked out at 250 V and
        // not at the 500 V of the case before.
        window->Proc_1();
        ASSERT_TRUE(enterValue(window, c.button, QString::fromLatin1(c.text)));
        EXPECT_EQ(window->InputLabel(c.button)->caption(), QString::fromLatin1(c.label));
        const QStringList page = calculations(window);
        QStringList powers;
        // Power rows begin with "= ", whereas the resistance rows begin with "Requiv", so this
        // picks out the three powers in page order.
        for (const QString& text : page)
            if (text.startsWith(QLatin1String("= ")))
                powers << text;
        EXPECT_EQ(powers, c.powers);
        const QString joined = page.join(QLatin1Char('|'));
        // The added separator demands that the resistance ends its row, so a longer text that
        // merely contains the figure does not match.
        for (const QString& resistance : c.resistances)
            EXPECT_TRUE(joined.contains(resistance + QLatin1Char('|'))) << resistance.toStdString();
    }
    // Setting up again restores 250 V and 62.5 ohms.
    window->Proc_1();
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("250V"));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("62.50R"));
    EXPECT_TRUE(calculations(window).contains(QStringLiteral("= 500W")));
}

// ---- Robustness ----------------------------------------------------------------------------------

TEST_F(SwitchTypesTest, OddInputsAndEveryButtonLeaveSaneTexts)
{
    // Covers zero, a negative, text, an empty entry, values near and beyond the single-precision
    // limit of about 3.4e38, and a long run of digits.
    const QStringList inputs = {"0", "-1", "1e30", "abc", "", "3e38", "1e300",
                                "123456789012345678901234567890123456789012345678901234567890"};
    // Indexed by sub-topic. The stair-case and relay have no value buttons, so they are exercised
    // by the presses after the inner loops alone.
    const QList<int> valueButtons[] = {{0}, {0, 1, 2}, {}, {}, {0, 1}};
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);
    for (int sub = 0; sub < 5; ++sub) {
        SCOPED_TRACE(sub);
        SelectedSubTopic[SwitchTypesNumber] = static_cast<int16_t>(sub);
        window->Proc_1();
        for (const int button : valueButtons[sub]) {
            for (const QString& input : inputs) {
                SCOPED_TRACE(input.toStdString());
                // Each input goes in both ways, directly and through the value-entry window,
                // because the two treat it differently. The results are ignored, as the point is
                // what the texts show afterwards.
                setEntryText(window, button, input);
                enterValue(window, button, input);
                for (int trigger = 0; trigger < 4; ++trigger)
                    pressActionButton(window, trigger);
                EXPECT_FALSE(anyBadNumber(drawn(window)));
                EXPECT_FALSE(anyBadNumber(calculations(window)));
            }
        }
        // Two rounds over the four button indexes, so switches are operated again after the last
        // input.
        for (int press = 0; press < 8; ++press)
            pressActionButton(window, press % 4);
        EXPECT_FALSE(anyBadNumber(drawn(window)));
        EXPECT_FALSE(anyBadNumber(calculations(window)));
    }
}

TEST_F(SwitchTypesTest, HugeSupplyKeepsPowerTextsFinite)
{
    SwitchTypes* window = open(4);
    ASSERT_NE(window, nullptr);
    // 1e30 V squared over the element is beyond single precision: the power
    // is not computed and shows its start value.
    ASSERT_TRUE(setEntryText(window, 0, QStringLiteral("1e30")));
    // The picture shows the equivalent circuit and its power once a heat position is chosen, which
    // needs the heater on; both presses are needed to reach the texts under test.
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 2));
    // The resistance does not depend on the supply, so it is still printed when the power cannot
    // be worked out.
    EXPECT_TRUE(drawn(window).contains(QStringLiteral("Requiv = Re1 = 62.50R")));
    EXPECT_FALSE(anyBadNumber(drawn(window)));
    EXPECT_FALSE(anyBadNumber(calculations(window)));
}

TEST_F(SwitchTypesTest, UnknownSubTopicDrawsNothing)
{
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);
    // The valid sub-topics are 0 to 4. The window has already drawn sub-topic 0, so the empty
    // texts below also show that the old drawing and page were cleared.
    SelectedSubTopic[SwitchTypesNumber] = 9;
    window->Proc_1();
    pressActionButton(window, 0);
    EXPECT_TRUE(drawn(window).isEmpty());
    EXPECT_TRUE(calculations(window).isEmpty());
}

TEST_F(SwitchTypesTest, RedrawIsQuick)
{
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);
    // Recording is turned off so that the time measured is for drawing, without the cost of
    // logging each shape.
    window->Picture1->setShapeRecording(false);
    for (int sub = 0; sub < 5; ++sub) {
        SelectedSubTopic[SwitchTypesNumber] = static_cast<int16_t>(sub);
        window->Proc_1();
        // Switches the heater on and to High Heat, so the timed picture includes the equivalent
        // circuit, which is absent until a position is chosen.
        if (sub == 4) {
            pressActionButton(window, 0);
            pressActionButton(window, 3);
        }
        // The fastest of five runs is judged, so one run slowed by other work on the machine does
        // not fail the test. Times are in milliseconds.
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

// ---- Notes ---------------------------------------------------------------------------------------

TEST_F(SwitchTypesTest, NotesFollowTheSubTopic)
{
    struct Case {
        int subTopic;
        int paragraph;
        const char* text; // the paragraph's start, or its whole text
        bool whole;
    };
    // The case {2, 3} with an empty text and `whole` set requires the stair-case's last paragraph
    // to be empty; with `whole` false an empty text would match any paragraph.
    const Case cases[] = {
        {0, 0, "Switch contacts interrupt", false},
        {1, 0,
         "Switches are available in many different types. Here is an example of a changeover switch that redirects "
         "the battery connection to either the lamp or the buzzer. This is a break-before-make switch.",
         true},
        {1, 1,
         "Others are make-before-break, where power is connected to both parts of the circuit during changeover. "
         "Switches are used as relay contacts, rotary selectors, slider contacts etc.",
         true},
        {2, 1, "What happens is the intermediate switches changeover the central pair of conductors.", true},
        {2, 3, "", true},
        {3, 0, "A relay is an electrically operated switch", false},
        {4, 3, "The supply is AC", false},
    };
    SwitchTypes* window = open(0);
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTopic * 10 + c.paragraph);
        SelectedSubTopic[SwitchTypesNumber] = static_cast<int16_t>(c.subTopic);
        window->Proc_1();
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        if (c.whole)
            EXPECT_EQ(notes[c.paragraph], QString::fromLatin1(c.text));
        else
            EXPECT_TRUE(notes[c.paragraph].startsWith(QString::fromLatin1(c.text)));
        // Every sub-topic but the stair-case fills all four paragraphs.
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(notes[p].isEmpty(), c.subTopic == 2 && p == 3) << p;
    }
    // Selects the heater again so that this check does not depend on which case comes last in the
    // table.
    SelectedSubTopic[SwitchTypesNumber] = 4;
    window->Proc_1();
    window->TheoryButton();
    EXPECT_TRUE(notesTexts()[3].contains(QStringLiteral("Select <Electrical: DC Power> for more details of the calculations.")));
}

} // namespace
