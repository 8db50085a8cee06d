/*
 * Drives the Inductance topic window through its five sub-topics, numbered 0 to 4, and compares
 * what it shows with expected captions, texts, circles and timer states. A test opens a sub-topic
 * first, which puts the defaults back, then types values or presses the action button, and finally
 * reads the result from the window's members or from the logs kept by its pictures. Tables of
 * cases feed the checks inherited from the shared fixture, while hand-written tests cover the
 * field animation of sub-topic 0 and the stepped waveforms of sub-topic 3. Circles are found only
 * if shape recording was switched on before they were drawn. Timers are fired by hand, so the
 * animation runs without waiting.
 */
#include "support/FitFindings.h"
#include "support/Timing.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/electrical/Inductance.h"

#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

// U+00B5, the micro sign. The Greek letter mu (U+03BC) looks the same but is another character, so
// a caption using it would not compare equal.
const QString Micro = QStringLiteral("\u00B5");

// Helpers that turn the window's state into plain lists, so that one comparison covers both which
// controls are shown and their order. They read through the window pointer, so they may be called
// only after a successful open().
class InductanceTest : public TopicWindowFixture<Inductance> {
protected:
    InductanceTest() : TopicWindowFixture(QStringLiteral("Inductance")) {}

    // Captions of the value labels in the order shownPairs() gives. shownButtonCaptions() walks
    // the same indexes, so entry n of one list belongs to entry n of the other.
    QStringList shownLabels() const
    {
        QStringList labels;
        for (int index : shownPairs())
            labels << window->InputLabel(index)->caption();
        return labels;
    }

    QStringList shownButtonCaptions() const
    {
        QStringList captions;
        for (int index : shownPairs())
            captions << window->SelectButton(index)->caption();
        return captions;
    }

    // Indexes of the action buttons a student could press now: one that is hidden or disabled is
    // left out.
    QList<int> shownTriggers() const
    {
        QList<int> shown;
        window->Trigger.forEach([&](int index, const CommandButton* button) {
            if (!button->isHidden() && button->isEnabled())
                shown << index;
        });
        return shown;
    }

    // Indexes of the animation timers under way. The animation runs one timer at a time, so during
    // it the list holds a single index, and an empty list means it has ended or was stopped.
    QList<int> runningTimers() const
    {
        QList<int> running;
        window->Timer1.forEach([&](int index, const Timer* timer) {
            if (timer->isRunning())
                running << index;
        });
        return running;
    }

    // The circles drawn around (x, y) in drawing units since recording began.
    QVector<ShapeLogEntry> ringsAt(double x, double y) const
    {
        // Kept in drawing order, so last() is the newest ring and size() counts the rings drawn so
        // far.
        QVector<ShapeLogEntry> rings;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            // The log holds y already multiplied by 1.28 but x as it was given: a ring at (160,
            // 125) is looked for at (160, 160). Half a unit of tolerance absorbs rounding.
            if (shape.kind == ShapeLogEntry::Circle && std::abs(shape.from.x() - x) < 0.5
                && std::abs(shape.from.y() - y * 1.28) < 0.5)
                rings << shape;
        }
        return rings;
    }

    // The first drawn text that is `text`, if any.
    std::optional<TextLogEntry> drawn(const QString& text) const
    {
        // The earliest match wins, and an entry that was covered later still matches. A caller
        // that wants the text of the newest drawing relies on the redraw leaving no older copy in
        // the log.
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return entry;
        }
        return std::nullopt;
    }

    // Gives a failure message the whole list on one line, as text that a test stream can print.
    static std::string joined(const QStringList& texts) { return texts.join(u'|').toStdString(); }
};

// ---- Set-up and defaults of each sub-topic --------------------------------------------

struct SetupCase {
    int subTopic;
    QString caption;
    // Compared whole and in order with the captions shown, as are the labels and triggers: an
    // extra or missing control fails the test.
    QStringList buttons;
    QStringList labels;
    QList<int> triggers;
    // Each of these must equal one complete text of the picture. Other texts may be there too, and
    // the order does not matter; the same holds for `worked` and the calculations page.
    QStringList drawn;
    QStringList worked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SetupCase. Without it a failing case would be named by a dump of its bytes.
void PrintTo(const SetupCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class InductanceSetupTest : public InductanceTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(InductanceSetupTest, ShowsItsButtonsAndWorksTheDefaults)
{
    const SetupCase& c = GetParam();
    // An assertion rather than an expectation, because the lines below go through `window` and
    // must not run if opening failed.
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(window->caption(), c.caption);
    EXPECT_EQ(shownButtonCaptions(), c.buttons);
    EXPECT_EQ(shownLabels(), c.labels);
    EXPECT_EQ(shownTriggers(), c.triggers);
    // The same toolbar buttons are expected for all five sub-topics. The extra parentheses keep
    // the commas of the list from being read as separate macro arguments.
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 4, 6, 7}));
    const QStringList drawing = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << joined(drawing);
    const QStringList page = calculations();
    for (const QString& text : c.worked)
        EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n in " << joined(page);
}

INSTANTIATE_TEST_SUITE_P(
    Inductance, InductanceSetupTest,
    ::testing::Values(
        SetupCase{0,
                  "INDUCTANCE:   Storing Energy in an Inductor.",
                  {"Applied Voltage", "Inductance L", "Resistor R2", "Switch Speed"},
                  {"100V", "250mH", "25R", "250" + Micro + "s"},
                  {0},
                  {"I2 = 4A", "Back EMF. = -4kV", "Switch time = 250" + Micro + "s", "R2 = 25R"},
                  {"Back EMF = -0.25 \u00D7", "100 \u00F7 25", "0.00025", "= -4kV"}},
        SetupCase{1,
                  "INDUCTANCE:   Calculating an Induced Voltage.",
                  {"Inductance L", "Current I1", "Current I2", "Rate of Change"},
                  {"250mH", "300mA", "600mA", "250" + Micro + "s"},
                  {},
                  {"Induced Voltage = 300V", "I2 - I1", "Check."},
                  {"0.60 - 0.30", "= 300 = 300V", "L = 300 \u00F7", "= 0.25 = 250mH"}},
        SetupCase{2,
                  "INDUCTANCE:   Calculating Inductive Energy.",
                  {"Inductance L", "Current I", "Rate of Change"},
                  {"250mH", "300mA", "250" + Micro + "s"},
                  {},
                  {"Energy Stored = 11.25mJ", "Average power = 45W"},
                  {"Energy stored = .5 \u00D7 0.25 \u00D7 0.30\u00B2 = 11.25mJ", "0.25 \u00D7 0.30\u00B2", "= 45W"}},
        SetupCase{3,
                  "INDUCTANCE:   Inductive Circuit Waveforms.",
                  {"Applied Voltage", "Inductance L", "Resistor R1,R2"},
                  {"100V", "250mH", "500R"},
                  {0},
                  {"IL = 200mA", "L,R Time constant 500" + Micro + "s", "VL @ 1 \u00D7 time const = 36.79V",
                   "IL @ 1 \u00D7 time const = 126.42mA", "Inductance Wave forms and Time Constant.",
                   // e^-1 and 1 - e^-1 in the page's form, not 0.368 and 0.632.
                   "VL @ 1 \u00D7 time constant = VL \u00D7 0.3679", "IL @ 1 \u00D7 time constant = IL \u00D7 0.6321"},
                  {"VL @ 1 \u00D7 time constant = 100 \u00D7 0.3679 = 36.79 = 36.79V",
                   "IL @ 1 \u00D7 time constant = 100 \u00F7 500 \u00D7 0.6321 = 0.12642 = 126.42mA",
                   "= 0.0005 = 500" + Micro + "s"}},
        SetupCase{4,
                  "INDUCTANCE:   Calculating RL Time Constant.",
                  {"Applied Voltage", "Inductance L", "Resistor R1", "Time t1"},
                  {"100V", "250mH", "500R", "250" + Micro + "s"},
                  {},
                  {"L,R Time constant 500" + Micro + "s", "To Steady State 2.50ms", "Leakage path. R = 500R",
                   "= 200mA"},
                  {"t1/T = 0.00025 / 0.0005 = 0.50", "Current @ t1 = 0.20 \u00D7 (1 - e ", ") = 78.69mA"}}));

TEST_F(InductanceTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    // The index counts the buttons of the open sub-topic: the inductance is button 1 here but
    // button 0 in sub-topic 1. Both store into the same InductorL, so without the reset the 2 H
    // would carry over.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("2")));
    EXPECT_EQ(window->InductorL, 2.0);
    ASSERT_NE(open(1), nullptr);
    // 0.25 and 2 have exact binary forms, so a plain equality will do here.
    EXPECT_EQ(window->InductorL, 0.25);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("250mH"));
}

TEST_F(InductanceTest, DefaultsSetTheTimeFromTheSubTopic)
{
    ASSERT_NE(open(3), nullptr);
    // 0.0005 has no exact binary form, so the comparison is made in single precision with a few
    // units of rounding allowed.
    EXPECT_FLOAT_EQ(window->TimeT, 0.0005); // the time constant L / R
    ASSERT_NE(open(0), nullptr);
    EXPECT_FLOAT_EQ(window->CurrentI2, 4.0); // V / R2
}

// ---- Entered values --------------------------------------------------------------------

class InductanceEntryTest : public InductanceTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(InductanceEntryTest, ShowsTheEnteredValue)
{
    // Types the case's value, preceded by its typedFirst values, and compares the label, the page,
    // the picture and the message.
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Inductance, InductanceEntryTest,
    ::testing::Values(
        // A negative current is taken as it is, without a range message.
        EntryCase{1, 1, "-0.3", "-300mA", {"0.60 - (-0.30)", "= 900 = 900V"}, {"I1 = -300mA", "Induced Voltage = 900V"}},
        EntryCase{0, 2, "50", "50R", {"= -2kV"}, {"I2 = 2A", "Back EMF. = -2kV"}},
        EntryCase{2, 1, "2", "2A", {"= 2kW"}, {"Energy Stored = 500mJ"}},
        // A zero inductance becomes 1 H at the value-entry window.
        EntryCase{2, 0, "0", "1H", {}, {"L = 1H"}, "Input changed."},
        EntryCase{3, 2, "1000", "1k", {}, {"IL = 100mA", "L,R Time constant 250" + Micro + "s"}},
        // t1 beyond steady state is lowered to five time constants, with the
        // range message, and its label shows the time in use (not the typed 10ms
        // beside a page that works 2.50ms).
        EntryCase{.subTopic = 4, .button = 3, .typed = "0.01", .label = "2.50ms",
                  .worked = {"t1/T = 0.0025 / 0.0005 = 5"},
                  .drawn = {"To find current through L when t1 =", "2.50ms"},
                  .message = "Input range limited.: Your input value is out of range and has been restricted to "
                             "2.50ms"},
        // A larger resistance or smaller inductance shortens the time to steady
        // state: t1 follows, and so does its label, and the student is told.
        EntryCase{.subTopic = 4, .button = 2, .typed = "1000", .label = "1k",
                  .worked = {"t1/T = 0.00125 / 0.00025 = 5"},
                  .drawn = {"To Steady State 1.25ms"},
                  .message = "Input range limited.: Time t1 is at most the time to steady state 5T, which the new "
                             "value has shortened: t1 has been lowered to 1.25ms.",
                  .typedFirst = {{3, "0.002"}},
                  .shownLabels = {"100V", "250mH", "1k", "1.25ms"}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "0.1", .label = "100mH",
                  .message = "Input range limited.: Time t1 is at most the time to steady state 5T, which the new "
                             "value has shortened: t1 has been lowered to 1ms.",
                  .typedFirst = {{3, "0.002"}},
                  .shownLabels = {"100V", "100mH", "500R", "1ms"}},
        // Within steady state t1 stays as typed, without a message, and the
        // picture asks for the current at t1 with every figure typed (not 1.23ms).
        EntryCase{.subTopic = 4, .button = 3, .typed = "0.0025", .label = "2.50ms",
                  .worked = {"t1/T = 0.0025 / 0.0005 = 5"}},
        EntryCase{.subTopic = 4, .button = 3, .typed = "0.00123456", .label = "1.23456ms",
                  .worked = {"t1/T = 0.00123456 / 0.0005 = 2.47"},
                  .drawn = {"To find current through L when t1 =", "1.23456ms"}},
        // E worked from the currents as typed, not from their singles' difference.
        EntryCase{1, 1, "0.068", "68mA", {"= 8E+30 = 8E+30V"}, {}, {}, -1, {{2, "0.07"}, {0, "1000000000000000000000000000000"}}}));

TEST_F(InductanceTest, TimeMarkerFollowsT1UpToSteadyState)
{
    struct MarkerCase {
        QString typed;
        // Place of t1 on the time axis in drawing units. It starts at 120 and grows by 10 for each
        // time constant: 0.00025 / 0.0005 = 0.5 gives 125, and the limit of 5 gives 170.
        double x;
        double time;
    };
    // The first case types nothing and so checks the default t1. The typed 0.01 is past steady
    // state and must land on the same spot as the limit itself, 0.0025.
    for (const MarkerCase& c : {MarkerCase{QString(), 125, 0.00025}, MarkerCase{"0.01", 170, 0.0025},
                                MarkerCase{"0.0025", 170, 0.0025}, MarkerCase{"0", 120, 0}}) {
        // Opening again puts R and L back, so T is 0.0005 in each case and no t1 is left from the
        // case before.
        ASSERT_NE(open(4), nullptr);
        if (!c.typed.isEmpty())
            ASSERT_TRUE(enterValue(window, 3, c.typed));
        EXPECT_FLOAT_EQ(window->TimeT, c.time) << c.typed.toStdString();
        const std::optional<TextLogEntry> marker = drawn(QStringLiteral("t1"));
        ASSERT_TRUE(marker.has_value()) << c.typed.toStdString();
        // The caption starts 5 units to the left of the marker it names.
        EXPECT_NEAR(marker->x, c.x - 5, 0.5) << c.typed.toStdString();
    }
}

TEST_F(InductanceTest, EqualCurrentsInduceNothingAndLeaveTheCheckUndefined)
{
    ASSERT_NE(open(1), nullptr);
    // I1 stays at its default of 300 mA, so typing 0.3 for I2 makes the change in current exactly
    // nothing: 0.25 × 0 / 0.00025 = 0 V.
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("0.3")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= 0 = 0V"))) << joined(calculations());
    // No rate of change to divide by: the check has no value, never a stale 0.
    EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined"))) << joined(calculations());
}

TEST_F(InductanceTest, ResultsThatCannotBeWorkedOutShowTheirWord)
{
    // The value-entry window turns a typed 0 into 1 H, so an inductance that works as zero needs
    // zeroInSingle(); a switching time does take a plain 0. Only results that depend on the zero
    // lose their figure: with no time, the average power is undefined but the stored energy stays
    // 11.25 mJ. With L as zero, T is a proper 0 and only t1/T has no value. The last case
    // overflows instead, as the energy needs the square of the current, and shows a different
    // word.
    const QList<TypedCase> cases = {
        {0, {{2, zeroInSingle()}}, {"I2 = undefined", "Back EMF. = undefined"}, {"= undefined"}},
        {0, {{3, "0"}}, {"I2 = 4A", "Back EMF. = undefined"}, {"= undefined"}},
        {1, {{3, "0"}}, {"Induced Voltage = undefined"}, {" = undefined"}},
        {2, {{2, "0"}}, {"Average power = undefined", "Energy Stored = 11.25mJ"}, {" = undefined"}},
        {3, {{2, zeroInSingle()}}, {"IL = undefined", "L,R Time constant undefined"}, {" = undefined"}},
        {4, {{2, zeroInSingle()}}, {"IL = undefined", "To Steady State undefined"}, {"t1/T = undefined"}},
        {4, {{1, zeroInSingle()}}, {"L,R Time constant 0" }, {"t1/T = undefined"}},
        {2, {{1, nearSingleMax()}}, {"Energy Stored = out of range"}, {}},
    };
    for (const TypedCase& c : cases) {
        // Names the sub-topic in any failure reported from inside checkTyped(), which would
        // otherwise not tell which row it came from.
        SCOPED_TRACE(c.subTopic);
        checkTyped(c);
    }
}

// ---- Sub-topic 0: the switches and the field animation ----------------------------------

TEST_F(InductanceTest, PressBuildsTheFieldRingByRingAndHandsTheButtonBack)
{
    ASSERT_NE(open(0), nullptr);
    // The switch flag is 0 for open and -1 for closed, so comparing it with 1 would fail.
    EXPECT_EQ(window->SwitchS1Closed, 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Build Current"));
    // Switched on after opening and before the press, so the log starts with the shapes of the
    // animation and not with those of the set-up.
    window->Picture1->setShapeRecording(true);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->SwitchS1Closed, -1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Current Decay"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I1")));
    // The press starts timer 0 alone; the others are started in turn, each by the tick before it.
    EXPECT_EQ(runningTimers(), QList<int>{0});

    // Radii in building order, from the innermost ring outwards; the collapse goes through them
    // from the other end.
    const double radii[] = {16, 32, 50, 63};
    for (int tick = 0; tick < 4; ++tick) {
        // fire() runs the tick at once and returns true only for a running timer, so this also
        // proves that the tick before started this one.
        ASSERT_TRUE(window->Timer1(tick)->fire()) << tick;
        const QVector<ShapeLogEntry> left = ringsAt(160, 125);
        const QVector<ShapeLogEntry> right = ringsAt(232, 125);
        // Each tick adds one ring at each of the two centres and leaves the earlier ones in the
        // log, hence tick + 1. The assertion also protects last() from an empty list.
        ASSERT_EQ(left.size(), tick + 1);
        ASSERT_EQ(right.size(), tick + 1);
        EXPECT_EQ(left.last().radius, radii[tick]);
        EXPECT_EQ(left.last().aspect, 2);
        EXPECT_EQ(left.last().colour, colourFromCode(DarkGrey));
        // Timer n hands over to n + 1. The fourth tick has no successor, which the check after the
        // loop covers.
        if (tick < 3)
            EXPECT_EQ(runningTimers(), QList<int>{tick + 1});
    }
    EXPECT_TRUE(runningTimers().isEmpty());
    EXPECT_EQ(shownTriggers(), QList<int>{0});

    // The second press collapses the field from the outside in, in white.
    ASSERT_TRUE(pressActionButton(window, 0));
    // The same button toggles the switch, so the caption names what the next press will do.
    EXPECT_EQ(window->SwitchS1Closed, 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Build Current"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I2")));
    ASSERT_TRUE(window->Timer1(0)->fire());
    // Timer 0 again comes first, but now it draws the largest radius. last() skips any grey rings
    // still in the log from the build.
    EXPECT_EQ(ringsAt(160, 125).last().radius, 63);
    EXPECT_EQ(ringsAt(160, 125).last().colour, colourFromCode(White));
}

TEST_F(InductanceTest, RedrawShowsTheSwitchesButCaptionsBuildCurrent)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    // Entering a voltage redraws the sub-topic while the animation is under way.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("50")));
    EXPECT_EQ(window->SwitchS1Closed, -1);
    // The caption does not follow the flag after a redraw: S1 stays closed and the caption still
    // goes back to its starting words. Deriving one from the other would fail here.
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Build Current"));
}

TEST_F(InductanceTest, AnimationEndsWithItsSubTopicAndWindow)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(window->Timer1(0)->fire());
    // One tick has passed, so the animation is stopped in the middle, with timer 1 waiting, and
    // not merely before its start.
    ASSERT_EQ(runningTimers(), QList<int>{1});

    // Moving on to another sub-topic: no ring is drawn over it, and its
    // action button stays hidden.
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(runningTimers().isEmpty());
    // Recording starts after the move, so any ring found below can only come from a tick that
    // should not have run.
    window->Picture1->setShapeRecording(true);
    for (int index = 0; index < 4; ++index)
        EXPECT_FALSE(window->Timer1(index)->fire());
    EXPECT_TRUE(ringsAt(160, 125).isEmpty());
    EXPECT_TRUE(shownTriggers().isEmpty());

    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    // A QPointer becomes null when its object is destroyed. Unloading may delete the timer or only
    // stop it, and the check at the end accepts both without touching a deleted object.
    QPointer<Timer> timer = window->Timer1(0);
    ASSERT_TRUE(timer && timer->isRunning());
    registry().unload(QStringLiteral("Inductance"));
    // Lets events queued by the unloading run before the timer is looked at. Nothing after the
    // unloading goes through `window`.
    processEvents();
    EXPECT_TRUE(!timer || !timer->isRunning());
}

TEST_F(InductanceTest, TickDrawsOnItsOwnPictureWhateverIsCurrent)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    window->Picture1->setShapeRecording(true);
    window->Calcbox->setShapeRecording(true);
    // Another picture is current, at another scale, as after another window drew.
    CurrentPicture = window->Calcbox;
    // Text settings shared by the drawing code, given values that the tick must neither draw with
    // nor leave changed.
    TextScaleY = 1;
    TextOffsetX = 60;
    ASSERT_TRUE(window->Timer1(0)->fire());
    // The ring has to appear in its usual place on Picture1, and the checks after it prove that
    // the picture that was current got nothing and is current again.
    EXPECT_EQ(ringsAt(160, 125).size(), 1);
    EXPECT_TRUE(window->Calcbox->shapeLog().isEmpty());
    EXPECT_EQ(CurrentPicture, window->Calcbox);
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(TextOffsetX, 60);
}

// ---- Sub-topic 3: the stepped waveforms --------------------------------------------------

TEST_F(InductanceTest, EachPressAddsOneStepAndTheSeventhStartsAgain)
{
    ASSERT_NE(open(3), nullptr);
    // Opening drew the first step: a build step from a new window's open S1.
    EXPECT_EQ(window->SwitchS1Closed, -1);
    // Steps are 50 apart and run from 100 to 350, which makes six to a chart; opening has already
    // used the first.
    EXPECT_EQ(window->StepPosition, 100);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("S1 OFF : S2 ON"));
    // Positions after each press. The sixth press is the seventh step, which finds the chart full
    // and goes back to 100.
    const int16_t expectedPositions[] = {150, 200, 250, 300, 350, 100};
    for (int press = 0; press < 6; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(window->StepPosition, expectedPositions[press]) << press;
        // The caption names the switching that the next press will make. Six steps are an even
        // number, so the chart starts again with the same caption as after opening.
        EXPECT_EQ(window->Trigger(0)->caption(),
                  press % 2 == 0 ? QStringLiteral("S1 ON : S2 OFF") : QStringLiteral("S1 OFF : S2 ON"))
            << press;
    }
}

TEST_F(InductanceTest, PressesDrawTheChartLabelsOnceAndTheWipeTakesThemWhole)
{
    ASSERT_NE(open(3), nullptr);
    // Counts only what can still be seen: entries covered by a later wipe stay in the log but are
    // skipped.
    auto count = [&](const QString& text) {
        int shown = 0;
        for (const TextLogEntry& entry : window->Picture1->textLog())
            shown += !entry.covered && entry.text == text ? 1 : 0;
        return shown;
    };
    // Seven presses pass the wipe, made by the sixth, and add one more step on the fresh chart, so
    // repeated labels would show up on either side of it.
    for (int press = 0; press < 7; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(count(QStringLiteral("VL")), 1) << press;
        // Two copies belong on the chart, so the test is that the number stays at two and not that
        // the text is unique.
        EXPECT_EQ(count(QStringLiteral("1 Time Constant.")), 2) << press;
        EXPECT_EQ(count(QStringLiteral("Inductance Wave forms and Time Constant.")), 1) << press;
    }
    // The seventh step wiped the charts: what they showed before is covered.
    int covered = 0;
    for (const TextLogEntry& entry : window->Picture1->textLog())
        covered += entry.covered && entry.text == QStringLiteral("1 Time Constant.") ? 1 : 0;
    // Exactly one wipe falls within seven presses, and it covers the two copies of the old chart.
    EXPECT_EQ(covered, 2);
}

TEST_F(InductanceTest, EnteredValueStartsTheWaveformsWithADecayStep)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("50")));
    // The restart leaves S1 open, where the first opening left it closed, and begins at 100
    // instead of going on from the 150 reached by the press.
    EXPECT_EQ(window->SwitchS1Closed, 0);
    EXPECT_EQ(window->StepPosition, 100);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("S1 ON : S2 OFF"));
    // The new voltage is in use: 50 / 500 = 0.1 A.
    EXPECT_TRUE(picture().contains(QStringLiteral("IL = 100mA")));
}

TEST_F(InductanceTest, LayoutOnlyRedrawKeepsTheWaveformsAsTheyStand)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    // Two presses after opening make the position 200, away from the 100 at which a restart would
    // leave it, so a restart cannot go unnoticed.
    const int16_t position = window->StepPosition;
    const int16_t closed = window->SwitchS1Closed;
    const QString caption = window->Trigger(0)->caption();
    const QImage before = window->Picture1->image();

    {
        // Marks redraws as layout only for as long as the object lives, so the results() call must
        // stay inside these braces. Outside them a redraw starts the waveforms again, as after an
        // entered value.
        const LayoutRedrawScope layoutOnly;
        window->results();
    }
    // The three steps drawn so far are drawn again: the charts look the same
    // where anything is drawn (texts printed over themselves by the presses
    // only darken their edges).
    const QRgb Background = qRgb(255, 255, 255);
    const QImage after = window->Picture1->image();
    // An assertion, since the loops read both images at the same coordinates and need equal sizes.
    ASSERT_EQ(after.size(), before.size());
    // Counts pixels that are drawn in one image and background in the other. A pixel that only
    // changed its shade does not count.
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differing += (after.pixel(x, y) == Background) != (before.pixel(x, y) == Background) ? 1 : 0;
    // Leaves room for a few edge pixels, while a missing or additional step would change far more.
    EXPECT_LT(differing, 50);

    // The same promise through the real route: a change of window size must not advance or restart
    // the steps. The resize is delivered as events, which have to be processed before the checks.
    window->resize(window->width() + 40, window->height() + 20);
    processEvents();
    EXPECT_EQ(window->StepPosition, position);
    EXPECT_EQ(window->SwitchS1Closed, closed);
    EXPECT_EQ(window->Trigger(0)->caption(), caption);
}

// ---- Notes, speed ----------------------------------------------------------------------------

TEST_F(InductanceTest, NotesFillThreeParagraphsAtMost)
{
    // Opening words of the first paragraph, indexed by sub-topic.
    const char* firstWords[] = {"Connect a battery across an inductor", "Unit of inductance is the Henry",
                                "A current flowing through an inductor", "On closing S1",
                                "On closing switch S1 current will flow"};
    for (int sub = 0; sub < 5; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        // Four places are expected, used or not, and the assertion guards the indexing below. The
        // third is left unchecked because a sub-topic may have only two paragraphs.
        ASSERT_EQ(notes.size(), 4);
        EXPECT_TRUE(notes[0].startsWith(QString::fromLatin1(firstWords[sub]))) << sub;
        EXPECT_FALSE(notes[1].isEmpty()) << sub;
        EXPECT_TRUE(notes[3].isEmpty()) << sub;
    }
}

// The check prints E with the figures that give L back, and 63% of the
// current is worked from V and R as typed, 1 - e^-1 in its one form (0.6321,
// where this current printed 0.632).
TEST_F(InductanceTest, StepsPrintTheOperandsTheirResultsAreWorkedFrom)
{
    // In the first row E = 0.001482 × 0.51 / 0.00025 = 3.02328. Printed as 3.023 and divided by
    // 2040 it gives 0.001482 again, while 3.02 would give 0.00148. In the second row 1.202 / 1200
    // returns 0.001002, where 1.20 would return 0.001. In the third, 291 / 3600 × (1 - e^-1) =
    // 0.051096 A.
    const TypedCase cases[] = {
        {1, {{1, "0.09"}, {0, "0.001482"}}, {}, {"L = 3.023 \u00F7", "= 0.001482 = 1.48mH"}},
        {1, {{0, "0.001002"}}, {}, {"L = 1.202 \u00F7", "= 0.001002 = 1mH"}},
        {3, {{0, "291"}, {1, "0.001"}, {2, "3600"}},
         {"IL @ 1 \u00D7 time const = 51.10mA", "IL @ 1 \u00D7 time constant = IL \u00D7 0.6321"},
         {"IL @ 1 \u00D7 time constant = 291 \u00F7 3600 \u00D7 0.6321 = ", "= 51.10mA"}},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        checkTyped(c);
    }
}

// The coil's value ends before the leakage resistor beside it; a long row
// of the page prints smaller.
class InductanceTypedClearTest : public TypedClearTest<InductanceTest> {};

TEST_P(InductanceTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

// Each case names a sub-topic, the values typed into it and, for some, the window size to test at.
// The values are chosen for long texts: 999999 V across 1 ohm gives a current of six figures, and
// 1.1 × (0.001 - 10) / 0.000001 an EMF of about -11 million volts.
INSTANTIATE_TEST_SUITE_P(
    TypedValues, InductanceTypedClearTest,
    ::testing::Values(TypedClearCase{4, {{1, QStringLiteral("0.1001")}}},
                      TypedClearCase{1, {{2, QStringLiteral("0.001")}, {3, QStringLiteral("0.000001")},
                                         {1, QStringLiteral("10")}, {0, QStringLiteral("1.1")}}},
                      TypedClearCase{3, {{0, QStringLiteral("291")}, {1, QStringLiteral("0.001")},
                                         {2, QStringLiteral("3600")}}},
                      // The voltage's row after one time constant, as long as the current's.
                      TypedClearCase{3, {{0, QStringLiteral("26123.3")}}},
                      // A huge current keeps its unit inside the picture at every size.
                      TypedClearCase{4, {{0, QStringLiteral("999999")}, {2, QStringLiteral("1")}}},
                      TypedClearCase{4, {{0, QStringLiteral("999999")}, {2, QStringLiteral("1")}},
                                     TourSize::Screen1280x1024},
                      TypedClearCase{4, {{0, QStringLiteral("999999")}, {2, QStringLiteral("1")}},
                                     TourSize::Screen1024x768},
                      TypedClearCase{4, {{0, QStringLiteral("999999")}, {2, QStringLiteral("1")}},
                                     TourSize::Maximised1280x1024},
                      // A supply of many figures: the page's rows print inside it.
                      TypedClearCase{3, {{0, QStringLiteral("26123.3")}}},
                      // A coil of many figures ends before R2's body beside it.
                      TypedClearCase{3, {{0, QStringLiteral("1")}, {1, QStringLiteral("0.00100001")}}},
                      // Every value of the stored energy typed to eight figures: the
                      // column of values ends inside the picture.
                      TypedClearCase{0, {{0, QStringLiteral("876.54321")}, {1, QStringLiteral("2.3456789")},
                                         {2, QStringLiteral("98.765432")}, {3, QStringLiteral("623.03346")}}}));

TEST_F(InductanceTest, RedrawIsQuick)
{
    ASSERT_NE(open(0), nullptr);
    for (int sub = 0; sub < 5; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        // Milliseconds, starting far above any real redraw so that the first run replaces it.
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer clock;
            clock.start();
            window->results();
            // Takes the fastest of five runs, since other work on the machine can only make a run
            // slower. Only results() is timed; opening the sub-topic is not.
            best = std::min(best, clock.nsecsElapsed() / 1e6);
        }
        EXPECT_LT(best, timeLimit(5.0)) << sub;
    }
}

} // namespace
