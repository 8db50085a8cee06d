#include "OpeningCaseFixture.h"
#include "support/FitFindings.h"

#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/LayoutRedraw.h"
#include "topics/electrical/ComponentTesting.h"

#include <QImage>
#include <QSet>
#include <ostream>

namespace {

enum SubTopic { Resistors, Capacitors, Diodes, ScrTests, NpnTransistor, TransistorTypes, DiodeProbe, LogicProbe };

class ComponentTestingTest : public OpeningCaseFixture<ComponentTesting> {
protected:
    ComponentTestingTest() : OpeningCaseFixture(QStringLiteral("ComponentTesting")) {}

    void layoutRedraw()
    {
        const LayoutRedrawScope layoutOnly;
        window->results();
    }

    bool drawnText(const QString& text) const { return picture().contains(text); }
};

class ComponentTestingOpeningTest : public ComponentTestingTest,
                                    public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ComponentTestingOpeningTest, OpensWithItsDefaults)
{
    checkOpening(GetParam());
    EXPECT_TRUE(window->Trigger(1)->isHidden());
    EXPECT_TRUE(window->Trigger(2)->isHidden());
    EXPECT_EQ(window->TestCounter, 0);
}

// The test lists open on their first test; no value pairs are shown.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, ComponentTestingOpeningTest,
    ::testing::Values(
        OpeningCase{Diodes, {}, {"Select Test"}, true, false, {"Diode Tests.", "Forward Bias Diode OK.", "1.5k"}, {}},
        OpeningCase{ScrTests, {}, {"Select Test"}, true, false, {"SCR Tests.", "Remove Anode Volts.", "G"}, {}},
        OpeningCase{NpnTransistor, {}, {"Select Test."}, true, false,
                    {"NPN Transistor Tests.", "Collector Base Forward Bias.", "1k", "T1"}, {}},
        OpeningCase{TransistorTypes, {}, {"Select Test."}, true, false,
                    {"NPN or PNP Type Test.", "= NPN", "= PNP", "See topic notes.", "T1"}, {}},
        OpeningCase{DiodeProbe, {}, {"Ramp Period"}, true, false, {"0V", "50V", "Charge developed across 'C'"}, {}},
        OpeningCase{LogicProbe, {}, {"Logic Test"}, true, false, {"High", "Memory", "Xtal 1", "2MHz"}, {}}));

// Each press steps the test list once and wraps after its last test; the
// reading of each step follows its table.
struct StepCase {
    int subTopic;
    QList<int> presses;    // presses from the opening, in turn
    QStringList readings;  // a text drawn after each of them
};

void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class ComponentTestingStepTest : public ComponentTestingTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ComponentTestingStepTest, StepsAndWraps)
{
    const StepCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (int press = 0; press < c.presses.size(); ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(window->TestCounter, c.presses[press]) << "press " << press + 1;
        EXPECT_TRUE(drawnText(c.readings[press])) << c.readings[press].toStdString() << " in " << drawn().toStdString();
    }
    // A layout redraw shows the step as it stands.
    const int16_t counter = window->TestCounter;
    layoutRedraw();
    EXPECT_EQ(window->TestCounter, counter);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ComponentTestingStepTest,
    ::testing::Values(
        StepCase{Diodes, {1, 2, 3, 4, 5, 0, 1}, {"10M", "0R", "0R", ">10M", "Same in both directions.", "1.5k", "10M"}},
        StepCase{ScrTests, {1, 2, 3, 0}, {"Connect Gate.", "SCR remains conducting.", "SCR Tests.", "SCR Tests."}},
        StepCase{NpnTransistor, {1, 2, 3, 4, 5, 6, 7, 8, 0},
                 {"0R", ">10M", "5M", "1k", "0R", ">10M", "Rleakage", "0R", "1k"}},
        StepCase{TransistorTypes, {1, 2, 3, 0}, {"T1", "T2", "T2", "T1"}},
        StepCase{DiodeProbe, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0},
                 {"5V", "10V", "15V", "20V", "25V", "30V", "35V", "40V", "45V", "50V", "0V"}},
        StepCase{LogicProbe, {1, 2, 3, 0}, {"Low", "Pulse", "Memory", "High"}}));

// The resistor is measured three ways; a layout redraw keeps the resistor
// and the test voltage on screen.
TEST_F(ComponentTestingTest, ResistorComparisonWorksOutTheKnownValue)
{
    ASSERT_NE(open(Resistors), nullptr);
    EXPECT_EQ(shownTriggers(), QStringList{"New Values"});
    EXPECT_NE(ToolbarFlag4, 0);
    EXPECT_GE(window->ResistorValue, 1.0);
    EXPECT_GE(window->TestVoltage, 1.0);
    EXPECT_LT(window->TestVoltage, 31.0);

    window->ResistorValue = 4700;
    window->TestVoltage = 10;
    layoutRedraw();
    EXPECT_EQ(window->ResistorValue, 4700.0);
    EXPECT_TRUE(drawnText("VR1 = 20.41V")) << drawn().toStdString();
    EXPECT_TRUE(drawnText("4.70k")) << drawn().toStdString();
    EXPECT_TRUE(drawnText("V1 = 10V")) << drawn().toStdString();
    const QStringList page = calculations();
    EXPECT_TRUE(page.contains("30 - 20.41")) << page.join(" | ").toStdString();
    EXPECT_TRUE(page.contains("10000")) << page.join(" | ").toStdString();
    EXPECT_TRUE(page.contains("= 4.70k")) << page.join(" | ").toStdString();
    EXPECT_TRUE(notNumbers(page).isEmpty());
}

// The comparison's R2 is worked once, from V2, VR1 and I2 in full, and
// picture and page print that one value with the operands that give it:
// worked from the meters' rounded readings it would be a figure or more
// off (909.09R for 910R, 3.33R for 1.80R).  The preferred value stands on
// its own; the page's R is the quotient of V1 and I1 worked from their
// true values.
TEST_F(ComponentTestingTest, ComparisonWorksR2OnceAndStatesThePreferredValue)
{
    ASSERT_NE(open(Resistors), nullptr);
    const struct {
        double resistor;
        const char* vr1;
        const char* i2;
        const char* worked;
    } cases[] = {
        {910, "VR1 = 27.50V", "I2 = 2.75mA", "= 910R"},
        {1.8, "VR1 = 29.99V", "I2 = 3mA", "= 1.80R"},
    };
    for (const auto& c : cases) {
        window->ResistorValue = c.resistor;
        window->TestVoltage = 13.71;
        layoutRedraw();
        EXPECT_TRUE(drawnText(c.vr1)) << drawn().toStdString();
        EXPECT_TRUE(drawnText(c.i2)) << drawn().toStdString();
        EXPECT_TRUE(drawnText(c.worked)) << drawn().toStdString();
        EXPECT_FALSE(drawnText("= 909.09R")) << drawn().toStdString();
        EXPECT_FALSE(drawnText("= 3.33R")) << drawn().toStdString();
        const QStringList page = calculations();
        EXPECT_TRUE(page.contains(c.worked)) << page.join(" | ").toStdString();
    }
    EXPECT_TRUE(drawnText("Nearest preferred value 1.80R")) << drawn().toStdString();
    const QStringList page = calculations();
    EXPECT_TRUE(page.contains("13.71")) << page.join(" | ").toStdString();
    EXPECT_FALSE(page.contains("0.01506")) << page.join(" | ").toStdString();
}

// Entering charges a new capacitor; eleven ticks draw the run, the twelfth
// stops the timer, and a press discharges the same capacitor.
TEST_F(ComponentTestingTest, CapacitorChargesAndDischargesThroughTheMeter)
{
    ASSERT_NE(open(Capacitors), nullptr);
    EXPECT_EQ(shownTriggers(), QStringList{"Discharge C"});
    EXPECT_NE(ToolbarFlag4, 0);
    EXPECT_EQ(window->ToggleFlag, 0);
    EXPECT_EQ(window->NeedleAngle, 140);
    ASSERT_TRUE(window->Timer1->enabled());
    // The circuit and the meter show before the first tick.
    EXPECT_TRUE(drawnText("Voltmeter")) << drawn().toStdString();
    EXPECT_TRUE(drawnText("Charge measured across 'C'")) << drawn().toStdString();
    const double capacitance = window->Capacitance;

    for (int tick = 0; tick < 11; ++tick)
        ASSERT_TRUE(window->Timer1->fire());
    EXPECT_EQ(window->NeedleAngle, 30);
    EXPECT_EQ(window->CurveSteps, 11);
    EXPECT_NEAR(window->CurveTime * 100 + 495, 649, 0.01);
    EXPECT_TRUE(window->Timer1->enabled());
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_FALSE(window->Timer1->enabled());
    EXPECT_EQ(window->CurveSteps, 11);

    // A layout redraw neither switches to discharging nor restarts the run.
    layoutRedraw();
    EXPECT_EQ(window->ToggleFlag, 0);
    EXPECT_EQ(window->CurveSteps, 11);
    EXPECT_TRUE(drawnText("Voltmeter"));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(shownTriggers(), QStringList{"Charge C"});
    EXPECT_EQ(window->ToggleFlag, -1);
    EXPECT_EQ(window->NeedleAngle, 40);
    EXPECT_EQ(window->Capacitance, capacitance);
    EXPECT_TRUE(window->Timer1->enabled());
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_EQ(window->NeedleAngle, 50);

    // Leaving the sub-topic stops the animation.
    ASSERT_NE(open(Diodes), nullptr);
    EXPECT_FALSE(window->Timer1->enabled());
    EXPECT_FALSE(window->Timer2->enabled());
}

// A tick of the voltmeter animation draws only what moves.  Whether the run
// came from the arrival or a press, and however far it has gone, the
// picture is the one a single drawing of the same state gives (a tick that
// drew a line or a text again over itself would darken its edges), each
// text is printed once, and the press writes the calculations page once.
TEST_F(ComponentTestingTest, CapacitorTicksDrawWhatOneDrawingOfTheirStateDraws)
{
    ASSERT_NE(open(Capacitors), nullptr);
    struct Step {
        const char* name;
        bool press;
        int ticks;
    };
    const Step steps[] = {
        {"opened", false, 0},      {"charging", false, 3},   {"charged", false, 9},
        {"discharge pressed", true, 0}, {"discharging", true, 1}, {"discharged", false, 11},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.press)
            ASSERT_TRUE(pressActionButton(window, 0));
        for (int tick = 0; tick < step.ticks; ++tick)
            ASSERT_TRUE(window->Timer1->fire());
        const QImage ticked = window->Picture1->image();
        const QStringList page = calculations();
        QStringList placed;
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            if (!text.covered) // not printed again on ground cleared for it
                placed << QStringLiteral("%1 at %2,%3").arg(text.text).arg(text.x).arg(text.y);
        }
        EXPECT_EQ(placed.size(), QSet<QString>(placed.begin(), placed.end()).size()) << placed.join(" | ").toStdString();

        const int16_t steps = window->CurveSteps;
        layoutRedraw();
        EXPECT_EQ(window->CurveSteps, steps);
        EXPECT_TRUE(ticked == window->Picture1->image());
        EXPECT_EQ(page, calculations());
    }
}

// A random capacitance of exactly 0 has no reactance: the page shows
// "undefined" in its place, never an infinity.
TEST_F(ComponentTestingTest, ZeroCapacitanceShowsNoInfiniteReactance)
{
    ASSERT_NE(open(Capacitors), nullptr);
    window->Capacitance = 0;
    ASSERT_TRUE(pressActionButton(window, 0)); // discharging keeps the capacitor
    EXPECT_EQ(window->Capacitance, 0.0);
    const QStringList page = calculations();
    EXPECT_TRUE(page.join(" ").contains("undefined")) << page.join(" | ").toStdString();
    EXPECT_TRUE(notNumbers(page).isEmpty()) << page.join(" | ").toStdString();
}

// The clock step flashes the Pulse lamp; the single pulse lights the
// Memory lamp for one Timer2 interval and then stops both timers.
TEST_F(ComponentTestingTest, LogicProbeTimersFollowTheStep)
{
    ASSERT_NE(open(LogicProbe), nullptr);
    EXPECT_FALSE(window->Timer1->enabled());
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_FALSE(window->Timer1->enabled());
    ASSERT_TRUE(pressActionButton(window, 0)); // the clock
    ASSERT_TRUE(window->Timer1->enabled());
    EXPECT_EQ(window->Timer1->interval(), 250);
    const int16_t flag = window->ToggleFlag;
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_NE(window->ToggleFlag, flag);
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_EQ(window->ToggleFlag, flag);
    layoutRedraw();
    EXPECT_TRUE(window->Timer1->enabled());

    ASSERT_TRUE(pressActionButton(window, 0)); // the single pulse
    EXPECT_EQ(window->PulseStage, 0);
    ASSERT_TRUE(window->Timer1->fire());
    EXPECT_EQ(window->PulseStage, 1);
    EXPECT_TRUE(window->Timer2->enabled());
    EXPECT_EQ(window->Timer1->interval(), 1000);
    layoutRedraw(); // shows the pulse as it runs, without a new one
    EXPECT_EQ(window->PulseStage, 1);
    EXPECT_TRUE(window->Timer2->enabled());
    ASSERT_TRUE(window->Timer2->fire());
    EXPECT_EQ(window->PulseStage, 2);
    EXPECT_FALSE(window->Timer1->enabled());
    EXPECT_FALSE(window->Timer2->enabled());

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->TestCounter, 0);
    EXPECT_FALSE(window->Timer1->enabled());
}

TEST_F(ComponentTestingTest, EverySubTopicHasFourNotes)
{
    for (int sub = Resistors; sub <= LogicProbe; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        for (const QString* text : {&TheoryText1, &TheoryText2, &TheoryText3, &TheoryText4})
            EXPECT_FALSE(text->isEmpty()) << "sub-topic " << sub;
    }
}

// Every step of every test list, and the animated states, keep their texts
// inside the picture, clear of one another and of the drawing's lines, and
// their figures inside the picture.
TEST_F(ComponentTestingTest, EveryStepFitsItsPicture)
{
    const FitRecording recording;
    const int steps[] = {1, 1, 6, 4, 9, 4, 11, 4};
    QStringList unfit;
    auto check = [&](int sub, const QString& state) {
        const TourStop stop{window, QStringLiteral("ComponentTesting"), QString(), firstPosition() + sub, sub, state};
        unfit << shownFitFindings(stop);
    };
    for (int sub = Resistors; sub <= LogicProbe; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        for (int step = 0; step < steps[sub]; ++step) {
            check(sub, QStringLiteral("step %1").arg(step));
            ASSERT_TRUE(pressActionButton(window, 0));
        }
    }
    ASSERT_NE(open(Capacitors), nullptr);
    for (int tick = 0; tick < 11; ++tick)
        window->Timer1->fire();
    check(Capacitors, QStringLiteral("charged"));
    ASSERT_NE(open(LogicProbe), nullptr);
    for (int press = 0; press < 3; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    window->Timer1->fire();
    check(LogicProbe, QStringLiteral("single pulse"));
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(QLatin1Char('\n')).toStdString();
}

} // namespace
