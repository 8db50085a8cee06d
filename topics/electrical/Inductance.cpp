#include "topics/electrical/Inductance.h"
#include "library/WorkedStep.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/WorkedText.h"
#include "platform/CommandButton.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/ActiveFormScope.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"
#include "topics/electrical/TimeConstants.h"

#include <array>

namespace {

constexpr int16_t Number = formNumberOf("Inductance");
constexpr int StoringEnergy = 0;
constexpr int Waveforms = 3;
constexpr int TimeConstantTopic = 4;
constexpr int TimePair = 3; // "Time t1" of the time-constant sub-topic
constexpr int TimerCount = 4;
constexpr int TimerInterval = 250;

using Button = ValueButton<Inductance>;

const Button StoringButtons[] = {{"Applied Voltage", &Inductance::SupplyVoltage, &valueKinds::PositiveVoltage},
                                 {"Inductance L", &Inductance::InductorL, &valueKinds::Inductance},
                                 {"Resistor R2", &Inductance::ResistorR2, &valueKinds::Resistance},
                                 {"Switch Speed", &Inductance::TimeT, &valueKinds::Time}};
const Button InducedButtons[] = {{"Inductance L", &Inductance::InductorL, &valueKinds::Inductance},
                                 {"Current I1", &Inductance::CurrentI1, &valueKinds::Current},
                                 {"Current I2", &Inductance::CurrentI2, &valueKinds::Current},
                                 {"Rate of Change", &Inductance::TimeT, &valueKinds::Time}};
const Button EnergyButtons[] = {{"Inductance L", &Inductance::InductorL, &valueKinds::Inductance},
                                {"Current I", &Inductance::CurrentI1, &valueKinds::Current},
                                {"Rate of Change", &Inductance::TimeT, &valueKinds::Time}};
const Button WaveformButtons[] = {{"Applied Voltage", &Inductance::SupplyVoltage, &valueKinds::PositiveVoltage},
                                  {"Inductance L", &Inductance::InductorL, &valueKinds::Inductance},
                                  {"Resistor R1,R2", &Inductance::ResistorR1, &valueKinds::Resistance}};
const Button TimeConstantButtons[] = {{"Applied Voltage", &Inductance::SupplyVoltage, &valueKinds::PositiveVoltage},
                                      {"Inductance L", &Inductance::InductorL, &valueKinds::Inductance},
                                      {"Resistor R1", &Inductance::ResistorR1, &valueKinds::Resistance},
                                      {"Time t1", &Inductance::TimeT, &valueKinds::Time}};

// The value is stored as entered, sign included; a number beyond the single
// range cannot be stored and the value stays as it was.  Print, copy, notes
// and calculations in every sub-topic; no graph.  The action button's
// caption is the one at set-up (its drawing sets it again).
const SubTopicRow<Inductance> Rows[] = {
    {.title = "Storing Energy in an Inductor.", .buttons = StoringButtons, .triggers = {"Build Current"}},
    {.title = "Calculating an Induced Voltage.", .buttons = InducedButtons},
    {.title = "Calculating Inductive Energy.", .buttons = EnergyButtons},
    {.title = "Inductive Circuit Waveforms.", .buttons = WaveformButtons, .triggers = {"S1 ON : S2 OFF"}},
    {.title = "Calculating RL Time Constant.", .buttons = TimeConstantButtons},
};

// The current paths of sub-topic 0 as pen commands after their colour: the
// charging loop through the battery and R1, the discharge loop through R2.
// The charging loop's lower run passes 10 units above the switch's S1.
const QString ChargeLoop = QStringLiteral("U20 R150 D100 L150 U10");
const QString DischargeLoop = QStringLiteral("U20 R50 D110 L50 U90");

// The field rings of the animation: radius of ring k while the field grows.
constexpr std::array<double, TimerCount> GrowingRadius = {16, 32, 50, 63};

} // namespace

Inductance::Inductance()
    : ValueButtonForm(QStringLiteral("Inductance"), Number, QStringLiteral("INDUCTANCE"))
{
    createValuePairs(5);
    createTriggers(3);
    for (int index = 0; index < TimerCount; ++index)
        Timer1.add(index, createTimer(TimerInterval, [this, index] { Timer1_Timer(index); }));
    SelectButton.connectEach(&CommandButton::clicked, this, [this](int) { valueButtonClicked(); });
}

// ---- Sub-topics -------------------------------------------------------------

std::span<const SubTopicRow<Inductance>> Inductance::subTopicRows() const
{
    return Rows;
}

void Inductance::setDefaults(int /*subTopic*/)
{
    // A field animation belongs to the sub-topic that started it: setting up
    // any sub-topic ends it, so no ring is drawn over the new drawing.
    stopFieldAnimation();
    SupplyVoltage = 100;
    InductorL = 0.25;
    ResistorR2 = 25;
    TimeT = 0.00025;
    CurrentI1 = 0.3;
    CurrentI2 = 0.6;
    ResistorR1 = 500;
    StepPosition = 50;
    m_chartSteps.clear();
}

void Inductance::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0: DrawStoringEnergy(); break;
    case 1: DrawInducedVoltage(); break;
    case 2: DrawInductiveEnergy(); break;
    case 3: DrawInductiveWaveforms(); break;
    case 4: DrawRlTimeConstant(); break;
    default: break;
    }
}

void Inductance::onUnload()
{
    stopFieldAnimation();
    TopicForm::onUnload();
}

// ---- Values -------------------------------------------------------------------

void Inductance::valueEntered(int index, double value)
{
    storeEntry(index, value);
    if (subTopic() == TimeConstantTopic)
        limitTime(index);
    results();
}

// t1 of the time-constant sub-topic is at most the time to steady state 5T,
// so that its label shows the time the drawing and the page work with.
void Inductance::limitTime(int index)
{
    const WorkedResult timeConstant = quotientResult(InductorL, ResistorR1);
    const WorkedResult steadyTime = timeConstant ? productResult(*timeConstant, 5) : timeConstant;
    timeconstant::holdWithinFullTime(
        TimeT, steadyTime, index == TimePair, InputLabel(TimePair),
        [this](double seconds) { return buttons(TimeConstantTopic).labelText(TimePair, seconds); },
        QStringLiteral("the time to steady state"));
}

void Inductance::valueButtonClicked()
{
    // A new value starts the waveforms again from their first step, which
    // (with S1 taken as closed) is a decay step.
    if (subTopic() == Waveforms) {
        StepPosition = 50;
        SwitchS1Closed = -1;
    }
}

// ---- Action button and field animation ------------------------------------------

void Inductance::triggerPressed(int index)
{
    Trigger_Click(index);
}

void Inductance::Trigger_Click(int index)
{
    if (index != 0)
        return;
    const TopicDrawingState drawing(*this);
    switch (subTopic()) {
    case StoringEnergy: throwCoilSwitches(); break;
    case Waveforms: stepWaveforms(); break;
    default: break; // the other sub-topics have no action
    }
}

// Sub-topic 0: S1 closes and S2 opens (the current builds up through R1), or
// the reverse (the coil's current collapses through R2); the field grows or
// is wiped away over the next second.
void Inductance::throwCoilSwitches()
{
    SwitchS1Closed = SwitchS1Closed == 0 ? int16_t(-1) : int16_t(0);
    const bool building = SwitchS1Closed != 0;
    DrawPushSwitch(105, 178, SwitchS1Closed, QStringLiteral("S1"));
    DrawPushSwitch(237, 42, building ? 0 : -1, QStringLiteral("S2"));

    QString caption;
    if (building) {
        DrawCommands(240, 90, QStringLiteral("C15 ") + DischargeLoop);
        DrawArrowDown(290, 95, White, 7);
        DrawArrowDown(290, 160, White, 7);
        DrawCommands(55, 90, QStringLiteral("C9 ") + ChargeLoop);
        DrawArrowUp(205, 75, Blue, 7);
        DrawArrowUp(205, 160, Blue, 7);
        worked::labelOnce(80, 80, QStringLiteral("I1"), Blue);
        worked::labelOnce(200, 35, QStringLiteral("+"), Red, true, 10);
        worked::labelOnce(200, 200, QStringLiteral("-"), Red, true, 10);
        caption = QStringLiteral("Current Decay");
    } else {
        DrawCommands(55, 90, QStringLiteral("C15 ") + ChargeLoop);
        DrawArrowUp(205, 75, White, 7);
        DrawArrowUp(205, 160, White, 7);
        DrawCommands(240, 90, QStringLiteral("C2 ") + DischargeLoop);
        DrawArrowDown(290, 95, DarkGreen, 7);
        DrawArrowDown(290, 160, DarkGreen, 7);
        worked::labelOnce(260, 80, QStringLiteral("I2"), DarkGreen);
        caption = QStringLiteral("Build Current");
    }
    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(caption); });
    DrawCurrentCycleCurves();
    Timer1.ifPresent(0, [](Timer* timer) { timer->setEnabled(true); });
}

// Sub-topic 3: the switches change over and the next time step of VL and
// IL is drawn; the seventh step starts the charts again.
void Inductance::stepWaveforms()
{
    if (StepPosition < 50 || StepPosition > 300)
        StepPosition = 50;
    // The caption names the state the next press brings.
    QString caption;
    if (SwitchS1Closed != 0) {
        SwitchS1Closed = 0;
        caption = QStringLiteral("S1 ON : S2 OFF");
    } else {
        SwitchS1Closed = -1;
        caption = QStringLiteral("S1 OFF : S2 ON");
    }
    Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(caption); });
    drawWaveformSwitches();
    if (StepPosition == 50) {
        // Both charts go, their labels on the right included (drawn anew).
        DrawLine(0, 10, 148, 0, 460, 115, White, QStringLiteral("BF"));
        m_chartSteps.clear();
    }
    DrawTransientStep(SwitchS1Closed, StepPosition);
    m_chartSteps.append(SwitchS1Closed);
    StepPosition = static_cast<int16_t>(StepPosition + 50);
    drawWaveformCharts();
}

void Inductance::Timer1_Timer(int index)
{
    if (index < 0 || index >= TimerCount)
        return;
    Timer* const timer = Timer1(index);
    if (!timer || !timer->enabled())
        return;
    if (subTopic() != StoringEnergy) {
        stopFieldAnimation(); // the field belongs to sub-topic 0's drawing alone
        return;
    }
    // The direction is the switches' state at this tick.
    const bool growing = SwitchS1Closed != 0;
    const double radius = GrowingRadius[static_cast<size_t>(growing ? index : TimerCount - 1 - index)];
    const int32_t colour = growing ? DarkGrey : White;
    DrawCircle(0, 160, 125, radius, colour, 0, 0, 2.0);
    DrawCircle(0, 232, 125, radius, colour, 0, 0, 2.0);
    timer->setEnabled(false);
    if (index + 1 < TimerCount) {
        Timer1.ifPresent(index + 1, [](Timer* next) { next->setEnabled(true); });
    } else {
        if (!growing)
            DrawCommands(240, 90, QStringLiteral("C2 ") + DischargeLoop);
        // The action button of this window, whichever window is active.
        const ActiveFormScope self(this);
        SetTriggerButtons(-1, 0, 0);
    }
    DrawFieldCoil();
}

void Inductance::stopFieldAnimation()
{
    Timer1.forEach([](int, Timer* timer) { timer->setEnabled(false); });
}

// ---- Notes -------------------------------------------------------------------

QStringList Inductance::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("Connect a battery across an inductor and a current will be made to flow through the coil "
                           "winding. The changing current stores energy in the coil as magnetic flux, whose density "
                           "depends on the current set by R1. The field exists only while current flows and "
                           "collapses when the current stops."),
            QStringLiteral("If S1 is opened and S2 closed, the energy produced by the collapsing field will be "
                           "dissipated in R2. The collapse can cause a very large voltage spike, so a reverse-biased "
                           "(commutating) diode is often connected across the coil to protect the circuit."),
            QStringLiteral("The rate of current change will determine the back-EMF (reverse voltage) developed "
                           "across L. It can reach thousands of volts: the faster S1 opens and S2 closes, and the "
                           "lower the value of R2, the higher the back-EMF."),
            QString(),
        };
    case 1:
        return {
            QStringLiteral("Unit of inductance is the Henry, (symbol L). A coil has an inductance of one henry when "
                           "a current changing at the rate of 1 A per second induces an EMF of 1 V across it. I1 and "
                           "I2 are two values of the current flowing through the coil."),
            QStringLiteral("The difference between I1 and I2 is the change of current: 100mA to 150mA is a change "
                           "of 50mA, and so is 0mA to 50mA. The change takes place in a given time t. Confirm your "
                           "result by working the calculation in reverse."),
            QString(),
            QString(),
        };
    case 2:
        return {
            QStringLiteral("A current flowing through an inductor stores energy in L in the form of a magnetic "
                           "field. The energy stored is measured in joules and grows with the square of the "
                           "current."),
            QStringLiteral("When the field collapses the stored energy is released as power to a resistive circuit, "
                           "determined by the formula for 'average power'."),
            QString(),
            QString(),
        };
    case 3:
        return {
            QStringLiteral("On closing S1 the current IL rises gradually through L. It cannot reach its maximum at "
                           "once, because the growing magnetic field induces a voltage that opposes the current."),
            QStringLiteral("Meanwhile the voltage across L falls towards zero. Opening S1 and closing S2 gives the "
                           "current a path while the field collapses, and the stored energy is dissipated in R2."),
            QStringLiteral("The time constant of the LR circuit is reached when IL has risen to 63% of its final "
                           "value, or when VL has fallen by 63%. Building and collapse repeat as the switches "
                           "alternate."),
            QString(),
        };
    case 4:
        return {
            QStringLiteral("On closing switch S1 current will flow from the battery via the resistor to build up a "
                           "magnetic field within L."),
            QStringLiteral("The time the coil takes to reach its saturation point is set by R and L. One time "
                           "constant, L divided by R, brings the current to 63% of the 'Steady State' current, and "
                           "the whole rise takes about 5 time constants."),
            QStringLiteral("The current at any time t1 is calculated at that point of the waveform. When t1 is one "
                           "fifth of the total saturation time, that is one time constant, the current is 63% of "
                           "the maximum."),
            QString(),
        };
    default:
        return {};
    }
}
