#include "OpeningCaseFixture.h"
#include "support/FitFindings.h"

#include "platform/Timer.h"
#include "shell/LayoutRedraw.h"
#include "topics/electrical/DiodeApplications.h"

#include <algorithm>
#include <ostream>

namespace {

const QString Micro = QStringLiteral("\u00B5");
const QString RangeLimited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                            "restricted to ");

enum SubTopic { LedLogicDriver, LedSeriesResistor, OptoCoupler, SevenSegment, RelayProtection };

class DiodeApplicationsTest : public OpeningCaseFixture<DiodeApplications> {
protected:
    DiodeApplicationsTest() : OpeningCaseFixture(QStringLiteral("DiodeApplications")) {}

    // The x of every "5V" over a lit segment's terminal, less the offsets.
    QList<int> litTerminals() const
    {
        QList<int> terminals;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == QLatin1String("5V"))
                terminals << qRound(entry.x) - 60 + 10;
        }
        return terminals;
    }
};

class DiodeApplicationsOpeningTest : public DiodeApplicationsTest,
                                     public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DiodeApplicationsOpeningTest, OpensWithItsDefaults)
{
    checkOpening(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, DiodeApplicationsOpeningTest,
    ::testing::Values(
        // The inverter's input starts low: the LED is off.
        OpeningCase{LedLogicDriver,
                    {"390R"},
                    {"Logic Input"},
                    true,
                    true,
                    {"R1 = 390R", "Vf = 0V", "If = 0A", "= 5V"},
                    {"Across R1 and LD1 = Vcc - output = 5 - 5 = 0V", "0V is below LD1's 1.7V: Iforward = 0A"}},
        OpeningCase{LedSeriesResistor,
                    {"6V", "390R"},
                    {},
                    true,
                    true,
                    {"Battery V = 6V", "VR = 4.10V", "If = 10.51mA", "1.9V"},
                    {"VR = 6 - 1.9 = 4.10 = 4.10V", "If =", "4.10", "390", "= 0.01051 = 10.51mA"}},
        // The opto-coupler is drawn by its timer's first pulse.
        OpeningCase{OptoCoupler, {}, {}, false, false, {}, {}},
        OpeningCase{SevenSegment, {}, {"Increment Count", "Decrement Count"}, true, false,
                    {"Common Cathodes.", "D.P."}, {}},
        OpeningCase{RelayProtection, {}, {"Energize Relay", "Connect Diode"}, true, false,
                    {"+6V", "-301V", "Diode Disconnected."}, {}}));

class DiodeApplicationsEntryTest : public DiodeApplicationsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DiodeApplicationsEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DiodeApplicationsEntryTest,
    ::testing::Values(
        EntryCase{LedLogicDriver, 0, "100", "100R", {"5 - 1.7", "= 33mA"}, {"If = 33mA", "Vf = 1.7V"}, {}, 0},
        EntryCase{LedLogicDriver, 0, "1000000", "1M", {"0V is below LD1's 1.7V: Iforward = 0A"}, {"R1 = 1M"}},
        // R1 divides as typed: 3.3 / 1.125 is 2.93A (1.13 would give 2.92).
        EntryCase{LedLogicDriver, 0, "1.125", "1.125R", {"5 - 1.7", "1.125", "= 2.93A"}, {"If = 2.93A"}, {}, 0},
        EntryCase{LedSeriesResistor, 0, "15", "12V", {"VR = 12 - 1.9 = 10.10 = 10.10V"}, {"Battery V = 12V"},
                  RangeLimited + "12V"},
        EntryCase{LedSeriesResistor, 1, "1000000", "1M", {}, {"R1 = 1M", "If = 4.10" + Micro + "A"}},
        // Below its forward drop the LED does not conduct: no current, and
        // the whole battery voltage across the LED.
        EntryCase{LedSeriesResistor,
                  0,
                  "1.5",
                  "1.50V",
                  {"Battery V = 1.50V, below Vf = 1.9V: LD1 does not conduct.", "= 0 = 0A"},
                  {"VR = 0V", "If = 0A", "1.50V"}},
        EntryCase{LedSeriesResistor, 0, "1.9", "1.90V", {"VR = 1.90 - 1.9 = 0 = 0V"}, {"If = 0A"}}));

// A resistor of no resistance leaves the current undefined.
TEST_F(DiodeApplicationsTest, NoResistanceLeavesTheCurrentUndefined)
{
    const TypedCase cases[] = {{LedSeriesResistor, {{1, zeroInSingle()}}, {"If = undefined"}, {"= undefined"}},
                               {LedLogicDriver, {{0, zeroInSingle()}}, {"R1 = 0R"}, {}}};
    for (const TypedCase& c : cases)
        checkTyped(c);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(picture().contains("If = undefined")) << drawn().toStdString();
}

// The LED is drawn lit, with the current arrow, only while a current flows:
// at exactly its forward drop of 1.9 V it is dark, as If = 0 says.
TEST_F(DiodeApplicationsTest, TheSeriesLedIsLitOnlyWhileItConducts)
{
    const struct {
        const char* battery;
        bool lit;
    } cases[] = {{"1.5", false}, {"1.9", false}, {"2", true}, {"6", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battery);
        ASSERT_NE(open(LedSeriesResistor), nullptr);
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterSigned(0, c.battery));
        // The arrow's label "If" beside the LED, at x 215 with the offsets.
        const bool arrow = std::any_of(window->Picture1->textLog().begin(), window->Picture1->textLog().end(),
                                       [](const TextLogEntry& entry) { return entry.text == "If" && entry.y < 150; });
        EXPECT_EQ(arrow, c.lit) << drawn().toStdString();
        const QColor red = *paletteColour(Red);
        const bool redShapes = std::any_of(window->Picture1->shapeLog().begin(), window->Picture1->shapeLog().end(),
                                           [&](const ShapeLogEntry& shape) { return shape.colour == red; });
        EXPECT_EQ(redShapes, c.lit);
        window->Picture1->setShapeRecording(false);
    }
}

TEST_F(DiodeApplicationsTest, LogicInputSwitchesTheLed)
{
    ASSERT_NE(open(LedLogicDriver), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->TriggerState0, -1);
    EXPECT_EQ(window->TriggerState1, 0);
    for (const char* text : {"Vf = 1.7V", "= 0V", "If = 8.46mA"})
        EXPECT_TRUE(picture().contains(text)) << text << "\n in " << drawn().toStdString();
    EXPECT_TRUE(calculations().contains("5 - 1.7"));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->TriggerState1, -1);
    EXPECT_TRUE(picture().contains("Vf = 0V"));
    // The LED held off: the lit LED's formula, (Vcc - Vf) / R1, would read
    // 5 / 390 beside "If = 0A"; the picture says why there is no current.
    EXPECT_TRUE(picture().contains("LD1 off: Iforward = 0A")) << drawn().toStdString();
    EXPECT_FALSE(picture().contains("Vcc - Vf")) << drawn().toStdString();
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(picture().contains("Vcc - Vf")) << drawn().toStdString();
}

// The character after presses of the two buttons from a fresh window, and
// the terminals it lights.
TEST_F(DiodeApplicationsTest, SevenSegmentCountsThroughItsCharacters)
{
    ASSERT_NE(open(SevenSegment), nullptr);
    EXPECT_EQ(window->DisplayCount, 0);
    EXPECT_EQ(litTerminals(), (QList<int>{230, 275, 320, 365, 410, 455}));

    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->DisplayCount, 10);
    EXPECT_EQ(litTerminals(), QList<int>{545});
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->DisplayCount, 0);

    const QList<QList<int>> lit = {{275, 320},
                                   {230, 275, 365, 410, 500},
                                   {230, 275, 320, 365, 500},
                                   {275, 320, 455, 500},
                                   {230, 320, 365, 455, 500},
                                   {320, 365, 410, 455, 500},
                                   {230, 275, 320},
                                   {230, 275, 320, 365, 410, 455, 500},
                                   {230, 275, 320, 455, 500}};
    for (int count = 1; count <= 9; ++count) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(window->DisplayCount, count);
        EXPECT_EQ(litTerminals(), lit[count - 1]) << count;
    }
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->DisplayCount, 10);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->DisplayCount, 0);
}

// A redraw that only lays the window out shows the count as it stands.
TEST_F(DiodeApplicationsTest, LayoutRedrawDoesNotStepTheCount)
{
    ASSERT_NE(open(SevenSegment), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->DisplayCount, 1);
    window->TriggerState0 = -1;
    {
        const LayoutRedrawScope layoutOnly;
        window->results();
    }
    EXPECT_EQ(window->DisplayCount, 1);
    EXPECT_EQ(window->TriggerState0, -1);
}

// A sub-topic opened from the contents shows its own starting state,
// whatever another sub-topic left in the shared toggles: the count at "0",
// LED 1 off, the relay de-energised.
TEST_F(DiodeApplicationsTest, EachSubTopicOpensInItsStartingState)
{
    ASSERT_NE(open(RelayProtection), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(shownTriggers(), (QStringList{"De-energize", "Connect Diode"}));
    EXPECT_TRUE(picture().contains("+6V"));
    EXPECT_FALSE(picture().contains("-301V"));
    ASSERT_NE(open(SevenSegment), nullptr);
    EXPECT_EQ(window->DisplayCount, 0);
    EXPECT_EQ(litTerminals(), (QList<int>{230, 275, 320, 365, 410, 455}));
    ASSERT_NE(open(RelayProtection), nullptr);
    EXPECT_EQ(shownTriggers(), (QStringList{"Energize Relay", "Connect Diode"}));

    // The LED driver leaves its LED off in the second toggle: the display
    // still opens on "0", not on the decimal point.
    ASSERT_NE(open(LedLogicDriver), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_NE(open(SevenSegment), nullptr);
    EXPECT_EQ(window->DisplayCount, 0);
    EXPECT_EQ(litTerminals(), (QList<int>{230, 275, 320, 365, 410, 455}));

    // Wherever the opto-coupler's pulses stopped, LED 1 opens off.
    for (int ticks = 1; ticks <= 2; ++ticks) {
        ASSERT_NE(open(OptoCoupler), nullptr);
        for (int tick = 0; tick < ticks; ++tick)
            ASSERT_TRUE(window->Timer2->fire());
        ASSERT_NE(open(LedLogicDriver), nullptr);
        EXPECT_TRUE(picture().contains("Vf = 0V")) << ticks << "\n in " << drawn().toStdString();
    }
}

TEST_F(DiodeApplicationsTest, ProtectionDiodeClampsTheBackEmf)
{
    ASSERT_NE(open(RelayProtection), nullptr);
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(shownTriggers(), (QStringList{"Energize Relay", "Disconnect Diode"}));
    EXPECT_TRUE(picture().contains("-0.732V"));
    EXPECT_TRUE(picture().contains("Diode Connected."));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_FALSE(picture().contains("-0.732V"));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(picture().contains("-0.732V"));
}

// Each pulse draws the figure as it stood, flips the pulse and picks new
// intervals; leaving the sub-topic stops both timers.
TEST_F(DiodeApplicationsTest, OptoCouplerPulsesAtRandomIntervals)
{
    ASSERT_NE(open(OptoCoupler), nullptr);
    ASSERT_TRUE(window->Timer1->enabled());
    ASSERT_TRUE(window->Timer2->enabled());
    const int16_t before = window->TriggerState0;
    for (int tick = 1; tick <= 20; ++tick) {
        ASSERT_TRUE(window->Timer2->fire());
        EXPECT_EQ(window->TriggerState0 != before, tick % 2 == 1);
        EXPECT_GE(window->Timer1->interval(), 100);
        EXPECT_LE(window->Timer1->interval(), 299);
        EXPECT_GE(window->Timer2->interval(), 20);
        EXPECT_LE(window->Timer2->interval(), 519);
    }
    EXPECT_TRUE(picture().contains("Opto Coupler."));
    EXPECT_TRUE(picture().contains("Random Data Pulses."));

    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_FALSE(window->Timer1->enabled());
    EXPECT_TRUE(window->Timer2->enabled());

    // A layout redraw blanks the figure until the next pulse.
    {
        const LayoutRedrawScope layoutOnly;
        window->results();
    }
    EXPECT_EQ(picture(), QStringList());

    ASSERT_NE(open(SevenSegment), nullptr);
    EXPECT_FALSE(window->Timer1->enabled());
    EXPECT_FALSE(window->Timer2->enabled());
}

// The output is taken at the pulled-up collector: while the input is high
// the LED is lit, the transistor conducts and the output is low.  Each pulse
// shows the output reversed from the input.
TEST_F(DiodeApplicationsTest, OptoCouplerOutputIsTheInputReversed)
{
    ASSERT_NE(open(OptoCoupler), nullptr);
    // The logic digit printed at an x (each of the three has its own).
    const auto digitAt = [this](double x) {
        QString digit;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (std::abs(entry.x - x) < 1 && (entry.text == "0" || entry.text == "1"))
                digit = entry.text; // the latest print at the place
        }
        return digit;
    };
    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        const bool inputHigh = window->TriggerState0 != 0;
        ASSERT_TRUE(window->Timer2->fire());
        const double offset = 60;
        const QString input = digitAt(120 + offset);
        const QString inverted = digitAt(220 + offset);
        const QString output = digitAt(460 + offset);
        EXPECT_EQ(input, inputHigh ? "1" : "0");
        EXPECT_EQ(inverted, inputHigh ? "0" : "1");
        EXPECT_EQ(output, inputHigh ? "0" : "1");
    }
}

// Each pulse draws the whole figure with its texts: they are printed once
// over, not darkened by a print on top of the last, and stay clear.
TEST_F(DiodeApplicationsTest, OptoCouplerPulsesPrintEachTextOnce)
{
    const FitRecording recording;
    ASSERT_NE(open(OptoCoupler), nullptr);
    for (int tick = 1; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        ASSERT_TRUE(window->Timer2->fire());
        EXPECT_EQ(shownFitFindings(window, QStringLiteral("DiodeApplications"), OptoCoupler), QStringList());
        int shown = 0;
        for (const TextLogEntry& entry : window->Picture1->textLog())
            shown += entry.text == QLatin1String("Opto Coupler.") && entry.visible && !entry.covered ? 1 : 0;
        EXPECT_EQ(shown, 1);
    }
}

// The pulses stop while another window is in front, and only the
// opto-coupler starts them again on activation.
TEST_F(DiodeApplicationsTest, TimersFollowActivation)
{
    ASSERT_NE(open(OptoCoupler), nullptr);
    registry().activate(nullptr);
    EXPECT_FALSE(window->Timer1->isRunning());
    EXPECT_FALSE(window->Timer2->isRunning());
    registry().activate(window);
    EXPECT_TRUE(window->Timer1->isRunning());
    EXPECT_TRUE(window->Timer2->isRunning());

    ASSERT_NE(open(LedLogicDriver), nullptr);
    registry().activate(nullptr);
    registry().activate(window);
    EXPECT_FALSE(window->Timer1->isRunning());
    EXPECT_FALSE(window->Timer2->isRunning());
}

// A resistance of many figures ends before the voltage arrow beside it.
class DiodeApplicationsTypedClearTest : public TypedClearTest<DiodeApplicationsTest> {};

TEST_P(DiodeApplicationsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(LongValues, DiodeApplicationsTypedClearTest,
                         ::testing::Values(TypedClearCase{LedSeriesResistor, {{1, QStringLiteral("1.000001")}}},
                                           TypedClearCase{LedSeriesResistor, {{1, QStringLiteral("0.010000001")}}, TourSize::Screen1024x768},
                                           // The battery's value ends before its plates.
                                           TypedClearCase{LedSeriesResistor, {{0, QStringLiteral("0.1")}}},
                                           TypedClearCase{LedSeriesResistor, {{0, QStringLiteral("0.100001")}}}));

} // namespace
