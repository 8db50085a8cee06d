#include "topics/electrical/Conductor.h"
#include "topics/electrical/ClearLabels.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"

#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SourceSymbols.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "shell/ValueKinds.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace worked;

namespace {

// Colour codes by the names this window uses for them.
namespace colour {
constexpr int32_t Black = 0;
constexpr int32_t Blue = 1;
constexpr int32_t Green = 2;
constexpr int32_t Cyan = 3;
constexpr int32_t Red = 4;
constexpr int32_t Magenta = 5;
constexpr int32_t Brown = 6;
constexpr int32_t ButtonFace = 7;
constexpr int32_t Grey = 8;
constexpr int32_t LightBlue = 9;
constexpr int32_t LightCyan = 11;
constexpr int32_t LightRed = 12;
constexpr int32_t Yellow = 14;
constexpr int32_t White = 15;
} // namespace colour

constexpr int16_t CableSubTopic = 3;
constexpr int16_t DrawingOffset = 50;
constexpr int16_t CableDrawingOffset = 120;
constexpr int TimerInterval = 200;
constexpr int CalculationsPageHeight = 148;

// Line styles of DrawLine: solid, and solid of width n as 10 + n.
constexpr int16_t Solid = 0;
constexpr int16_t Width2 = 12;
constexpr int16_t Width3 = 13;
// DrawCircle modes: an outline, a disc in the colour, a disc with a black outline.
constexpr double Outline = 0;
constexpr double Disc = -2;
constexpr double OutlinedDisc = -3;
constexpr double ConductorAspect = 1.9;
constexpr double DrumAspect = 0.25;

QString timesSign()
{
    return QString(QChar(0x00D7));
}

// A result, or nothing when the step overflowed the range.
std::optional<double> inRange(double value)
{
    return singleStep(value);
}

// A box with a black shadow and an outline: (x, y) and its size.
void drawShadowedBox(double x, double y, double width, double height, int32_t fill, int32_t outline)
{
    DrawLine(Solid, x, y, 0, width, height, fill, QStringLiteral("BFS"));
    DrawLine(Solid, x, y, 0, width, height, outline, QStringLiteral("B"));
}

// The box of example materials beside the lamp circuit.
void drawExamplesBox(int32_t fill, int32_t outline, int32_t textColour, const QString& heading,
                     const std::array<const char*, 5>& examples)
{
    // The heading takes one size smaller where our bold font runs it past
    // the box (the box already reaches close to the picture's edge).
    const int16_t headingSize = WidestText({heading}, 8, true) + 20 <= 210 ? 8 : 7;
    drawShadowedBox(435, 30, 210, 150, fill, outline);
    PrintText(445, 40, heading, textColour, headingSize, int16_t(1), 1);
    int16_t y = 55;
    for (const char* example : examples) {
        label(455, y, QString::fromLatin1(example), textColour, false, 8);
        y = static_cast<int16_t>(y + 20);
    }
}

// One run of the animated wire as a pen-command text: dashes of 7 units in
// light red and gaps of 14 in button face along the direction (a pen
// letter), the first dash after a gap of 7 x (phase - 1) units; the last
// piece is cut where the run ends.
QString dashedRun(char direction, int length, int phase)
{
    constexpr int DashLength = 7;
    constexpr int GapLength = 14;
    const int lead = DashLength * (std::clamp(phase, 1, 3) - 1);
    QString commands = QStringLiteral("w2");
    int done = 0;
    auto piece = [&](int32_t colour, int wanted) {
        const int part = std::min(wanted, length - done);
        if (part <= 0)
            return;
        commands += QStringLiteral(" c%1 %2%3").arg(colour).arg(QChar::fromLatin1(direction)).arg(part);
        done += part;
    };
    piece(colour::ButtonFace, lead);
    while (done < length) {
        piece(colour::LightRed, DashLength);
        piece(colour::ButtonFace, GapLength);
    }
    return commands;
}

} // namespace

Conductor::Conductor()
    : ValueButtonForm(QStringLiteral("Conductor"), formNumberOf("Conductor"), QStringLiteral("CONDUCTOR AND INSULATOR"))
{
    createValuePairs(4);
    createTriggers(3);
    Timer1 = createTimer(TimerInterval, [this] { Timer1_Timer(); });
}

// ---- Sub-topics ---------------------------------------------------------

std::span<const SubTopicRow<Conductor>> Conductor::subTopicRows() const
{
    // Print, copy and notes everywhere; the cable sub-topic adds the
    // calculations.  The switch caption of sub-topics 0 and 1 is set again
    // by their drawing.  A number beyond the single range leaves a value as
    // it was; the supply voltage's whole text must read as a number.
    using namespace valueKinds;
    using Button = ValueButton<Conductor>;
    static const Button Cable[] = {{"Cable Rm", &Conductor::CableResistancePerMetre, &Resistance, {atMost(1)}},
                                   {"Length L", &Conductor::CableLength, &Length},
                                   {"Supply V", &Conductor::SupplyVoltage, &PositiveVoltage, {}, Entry::Strict},
                                   {"R Load", &Conductor::LoadResistance, &Resistance}};
    static const Row Rows[] = {
        {.title = "Conductor.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"S1 Open"}},
        {.title = "Insulator.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"S1 Open"}},
        {.title = "Measuring an Electric Current.",
         .toolbarMask = toolbar::WithoutCalculations,
         .triggers = {"Step Volts"}},
        {.title = "Conductor Resistance.", .buttons = Cable},
    };
    return Rows;
}

void Conductor::setDefaults(int subTopic)
{
    Timer1->setEnabled(false);
    switch (subTopic) {
    case 0:
        Timer1->setEnabled(true);
        break;
    case 2:
        ProbePosition = 50;
        break;
    case CableSubTopic:
        LoadResistance = 30.0;
        CableResistancePerMetre = 0.000025;
        SupplyVoltage = 250.0;
        CableLength = 10000.0;
        break;
    default:
        break;
    }
}

void Conductor::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case 0:
        DrawConductorCircuit();
        break;
    case 1:
        DrawInsulatorCircuit();
        break;
    case 2:
        DrawCurrentMeasurement();
        break;
    case CableSubTopic:
        DrawCableResistance();
        break;
    default:
        break;
    }
}

int16_t Conductor::drawingOffset(int subTopic) const
{
    return subTopic == CableSubTopic ? CableDrawingOffset : DrawingOffset;
}

// ---- Window events ------------------------------------------------------

void Conductor::onActivate()
{
    TopicForm::onActivate();
    bringToFront();
    Timer1->setEnabled(true);
}

void Conductor::onDeactivate()
{
    Timer1->setEnabled(false);
    TopicForm::onDeactivate();
}

void Conductor::onUnload()
{
    Timer1->setEnabled(false);
    TopicForm::onUnload();
}

// ---- Action button and animation ---------------------------------------------

void Conductor::triggerPressed(int index)
{
    Trigger_Click(index);
}

void Conductor::Trigger_Click(int /*index*/)
{
    CurrentPicture = Picture1;
    S1Closed = S1Closed == 0 ? int16_t(-1) : int16_t(0);
    const QString caption = S1Closed == -1 ? QStringLiteral("S1 Open") : QStringLiteral("S1 Closed");
    switch (subTopic()) {
    case 0: {
        const TopicDrawingState state(*this);
        Timer1->setEnabled(S1Closed == -1);
        Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(caption); });
        drawSwitchS1();
        drawLitLamp();
        break;
    }
    case 1: {
        const TopicDrawingState state(*this);
        Trigger.ifPresent(0, [&](CommandButton* button) { button->setCaption(caption); });
        drawSwitchS1();
        break;
    }
    case 2:
        ProbePosition = static_cast<int16_t>(ProbePosition + 50);
        if (ProbePosition > 300)
            ProbePosition = 50;
        results();
        break;
    default:
        break;
    }
}

void Conductor::Timer1_Timer()
{
    if (subTopic() != 0)
        return;
    AnimationPhase = static_cast<int16_t>(AnimationPhase + 1);
    drawCurrentRuns();
    if (AnimationPhase > 2)
        AnimationPhase = 0;

    // The parts the bottom run crosses.
    DrawLine(Width2, 230, 200, 0, 25, 0, colour::White);
    DrawLine(Width2, 300, 200, 0, 27, 0, colour::Yellow);
    drawBattery();
    DrawLine(Solid, 230, 185, 0, 25, 25, colour::White, QStringLiteral("BF"));
    drawSwitchS1();
    drawLitLamp();
}

// The five runs of wire around the circuit, clockwise from the conductor's
// far end: the direction of electron current.
void Conductor::drawCurrentRuns()
{
    struct Run {
        double x, y;
        char direction;
        int length;
    };
    static constexpr Run Runs[] = {
        {342, 75, 'r', 21},  // top, right of the conductor
        {363, 75, 'd', 125}, // right side
        {363, 200, 'l', 337}, // bottom
        {26, 198, 'u', 123}, // left side
        {26, 75, 'r', 7},    // top, left of the conductor
    };
    const int phase = AnimationPhase;
    for (const Run& run : Runs)
        DrawCommands(run.x, run.y, dashedRun(run.direction, run.length, phase));
}

// ---- Lamp circuit figures ------------------------------------------------------

void Conductor::drawSwitchS1()
{
    DrawPushSwitch(230, 185, S1Closed, QStringLiteral("S1"));
}

// The lamp of sub-topic 0: lit (yellow) while S1 is closed.
void Conductor::drawLitLamp()
{
    if (S1Closed == -1)
        DrawCircle(Disc, 312, 200, 14, colour::Yellow);
    else
        DrawCircle(Disc, 312, 200, 15, colour::White);
    DrawCircle(Outline, 312, 200, 15, colour::Black);
    DrawCommands(304, 192, QStringLiteral("c0 f18"));
    DrawCommands(322, 192, QStringLiteral("c0 g18"));
}

void Conductor::drawBattery()
{
    DrawLine(Solid, 140, 190, 0, 50, 20, colour::Magenta, QStringLiteral("BF"));
    DrawLine(Solid, 191, 196, 0, 5, 8, colour::LightRed, QStringLiteral("BF"));
    label(145, 190, QStringLiteral("-"), colour::White, false, 8);
    label(180, 190, QStringLiteral("+"), colour::White, false, 8);
}

// The conductor's far end, body and its top and bottom edges.
void Conductor::drawConductorBody()
{
    DrawCircle(Disc, 325, 75, 32, colour::Cyan, 0, 0, ConductorAspect);
    DrawLine(Solid, 50, 50, 0, 275, 50, colour::Cyan, QStringLiteral("BF"));
    DrawLine(Solid, 50, 50, 0, 275, 0, colour::Black);
    DrawLine(Solid, 50, 100, 0, 275, 0, colour::Black);
}

void Conductor::drawConductorNearEnd()
{
    DrawCircle(OutlinedDisc, 50, 75, 32, colour::Cyan, 0, 0, ConductorAspect);
}

void Conductor::drawCircuitCaptions()
{
    label(100, 30, QStringLiteral("Exploded view of a Conductor"), colour::Black, true, 8);
    label(140, 220, QStringLiteral("Battery"), colour::Grey, false, 8);
    label(220, 220, QStringLiteral("Switch"), colour::Grey, false, 8);
    label(300, 220, QStringLiteral("Lamp"), colour::Grey, false, 8);
}

// ---- Sub-topic 0: conductor ---------------------------------------------------

void Conductor::DrawConductorCircuit()
{
    // S1 starts closed: the button's handler closes it, lights the lamp and
    // starts the animation.  A redraw that only lays out keeps S1 and the
    // electrons as they were.
    const bool layoutOnly = !redrawAnswersAction();
    if (layoutOnly) {
        drawSwitchS1();
        drawLitLamp();
    } else {
        S1Closed = 0;
        Trigger_Click(0);
    }

    const QString left(3, QChar(0x00AB));
    const QString right(3, QChar(0x00BB));
    label(50, 105, left + QStringLiteral(" Direction of Conventional Current ") + left, colour::Red, true, 8);
    label(60, 120, right + QStringLiteral(" Direction of Electron Current ") + right, colour::LightRed, true, 8);

    drawConductorBody();
    if (!layoutOnly || ElectronPlaces.isEmpty())
        placeElectrons();
    for (int k = 0, x = 55; x <= 319; ++k, x += 8)
        DrawCircle(Disc, static_cast<double>(x), 55 + 40 * ElectronPlaces.value(k), 2, colour::LightRed);
    drawConductorNearEnd();

    drawCircuitCaptions();
    drawExamplesBox(colour::LightCyan, colour::Blue, colour::Blue, QStringLiteral("Examples of good conductors."),
                    {"Aluminium,", "Copper,", "Silver,", "gold,", "and some liquids."});
}

void Conductor::placeElectrons()
{
    platform::RandomSource* random = platform::services().random;
    ElectronPlaces.clear();
    for (int x = 55; x <= 319; x += 8)
        ElectronPlaces << (random ? random->next() : 0.0);
}

// ---- Sub-topic 1: insulator ------------------------------------------------------

void Conductor::DrawInsulatorCircuit()
{
    label(130, 115, QStringLiteral("Insulator"), colour::LightRed, true, 8);
    drawConductorBody();
    DrawCircle(Disc, 188, 75, 40, colour::LightRed, 0, 0, ConductorAspect);
    DrawCircle(Disc, 188, 75, 32, colour::Cyan, 0, 0, ConductorAspect);
    DrawLine(Solid, 50, 50, 0, 135, 50, colour::Cyan, QStringLiteral("BF"));
    drawConductorNearEnd();

    // The lamp stays unlit whatever S1 does.
    DrawCircle(Outline, 314, 200, 15, colour::Black);
    DrawCommands(306, 192, QStringLiteral("c0 f18"));
    DrawCommands(324, 192, QStringLiteral("c0 g18"));
    DrawCommands(50, 75, QStringLiteral("w2 C8 L20 D125 R110 BR57 r28 br35 R38 br34 r29 U125 L20"));

    // S1 shows the opposite of the state it had; a redraw that only lays
    // out shows it as it is.
    if (redrawAnswersAction())
        Trigger_Click(0);
    else
        drawSwitchS1();
    drawBattery();
    drawCircuitCaptions();
    drawExamplesBox(colour::Yellow, colour::Grey, colour::LightRed, QStringLiteral("Examples of good insulators."),
                    {"Glass,", "Mica,", "Polystyrene,", "Rubber,", "and dry air."});
}

// ---- Sub-topic 2: measuring a current -------------------------------------------

void Conductor::DrawTappingCell(int16_t x, int16_t y)
{
    DrawLine(Solid, x + 55, y + 10, 0, 10, 0, colour::Black);
    DrawLine(Solid, x + 65, y + 10, 0, 0, -40, colour::Black);
    DrawDot(x + 65, y - 30, colour::LightBlue);
    DrawLine(Solid, x, y, 0, 50, 20, colour::Magenta, QStringLiteral("BF"));
    DrawLine(Solid, x + 51, y + 6, 0, 5, 8, colour::LightRed, QStringLiteral("BF"));
    label(x + 5, y, QStringLiteral("-"), colour::White, false, 8);
    label(x + 40, y, QStringLiteral("+"), colour::White, false, 8);
    label(x + 12, y + 7, QStringLiteral("1.5V"), colour::White, false, 8);
}

void Conductor::DrawCurrentMeasurement()
{
    if (Picture1)
        Picture1->setToolTip(QStringLiteral("Switch meter probe to each voltage tapping point."));

    const char* const needleNotes[] = {"Conductor electron current", "flow causes a proportional",
                                       "movement of the meter needle."};
    const char* const coilNotes[] = {"As a current flows in the meter", "coil, a magnetic field is produced",
                                     "which moves the needle."};
    for (int line = 0; line < 3; ++line) {
        const auto y = static_cast<int16_t>(50 + 10 * line);
        label(350, y, QString::fromLatin1(needleNotes[line]), colour::Black, false, 8);
        label(40, static_cast<int16_t>(y - 30), QString::fromLatin1(coilNotes[line]), colour::Black, false, 8);
    }

    // The meter circuit.
    DrawLine(Width2, 180, 90, 0, -161, 0, colour::Black);
    DrawLine(Solid, 19, 90, 0, 0, 130, colour::Black);
    DrawLine(Width2, 90, 80, 0, 50, 20, colour::White, QStringLiteral("BF"));
    DrawLine(Solid, 90, 80, 0, 50, 20, colour::Black, QStringLiteral("B"));
    label(108, 82, QStringLiteral("R"), colour::Black, true, 10);
    DrawLine(Solid, 180, 90, 0, 50, 0, colour::Black);
    DrawLine(Solid, 330, 90, 0, 50, 0, colour::Black);
    DrawLine(Solid, 380, 90, 0, 0, 30, colour::Black);
    DrawDot(180, 90, colour::Black);
    DrawDot(380, 120, colour::LightRed);
    DrawLine(Solid, 19, 220, 0, 0, 40, colour::Black);
    DrawLine(Solid, 19, 260, 0, 30, 0, colour::Black);
    DrawDot(19, 220, colour::Black);

    // The meter.
    DrawCircle(Outline, 280, 115, 60, colour::Red, 0.7330383, 2.443461);
    // Under the case: the needle sweeps the whole dial above its pivot.
    label(258, 124, QStringLiteral("Current"), colour::Red, false, 8);
    DrawLine(Width2, 230, 60, 0, 100, 60, colour::Grey, QStringLiteral("B"));
    DrawDot(280, 115, colour::Black);

    // The chain of cells.
    DrawLine(Solid, 60, 260, 0, 400, 0, colour::Black);
    for (int16_t x = 50; x <= 450; x = static_cast<int16_t>(x + 100))
        DrawTappingCell(x, 250);
    label(200, 280, QStringLiteral("Voltage tapping points."), colour::LightBlue, true, 8);

    // Needle, probe lead and reading: each tapping point adds a 1.5 V cell
    // and turns the needle 15 degrees further.
    const int cells = std::clamp((ProbePosition - 50) / 50, 0, 5);
    const double reading = 1.5 * static_cast<double>(cells);
    DrawLineAtAngle(Width2, 280, 115, 50, static_cast<double>(145 - 15 * cells), colour::Black, 0);
    const int16_t p = ProbePosition;
    constexpr int16_t LeadStartX = 380;
    const auto leadEnd = static_cast<int16_t>(2 * p - 84);
    DrawLine(Width2, LeadStartX, 120, -1, leadEnd, 220, colour::LightRed);
    // The reading stands beside the lead's end on the side the lead leaves
    // free: left of it while the lead comes down from the right, right of it
    // once the lead comes down from the left.
    const auto readingX = static_cast<int16_t>(leadEnd > LeadStartX ? leadEnd + 8 : leadEnd - 40);
    label(readingX, 202, voltageText(reading), colour::LightRed, false, 8);
}

// ---- Sub-topic 3: cable resistance ------------------------------------------------

void Conductor::DrawCableResistance()
{
    // Each step that fails (a division by zero or an overflow) leaves its
    // result at 0; the values are worked in full from the typed decimals.
    CableValues values;
    values.metres = worked::typedValue(CableLength) / 100;
    const double cable = values.metres * worked::typedValue(CableResistancePerMetre) * 2;
    if (std::isfinite(InSingleRange(cable)))
        values.cable = cable;
    const double total = values.cable + worked::typedValue(LoadResistance);
    if (std::isfinite(InSingleRange(total)) && total != 0) {
        const double i = worked::typedValue(SupplyVoltage) / total;
        if (std::isfinite(InSingleRange(i)))
            values.current = i;
    }
    const double vout = values.current * worked::typedValue(LoadResistance);
    if (std::isfinite(InSingleRange(vout)))
        values.loadVoltage = vout;
    const auto shown = [](double value, const worked::Format& format) { return worked::exactText(value, format); };

    const QString times = timesSign();
    label(-60, 5,
              QStringLiteral("Cable Resistance (Rm) = ") + worked::typedText(CableResistancePerMetre, resistanceText) +
                  QStringLiteral("-per-metre length"),
              colour::Magenta, true, 8);

    // The load and the supply.
    drawShadowedBox(410, 145, 75, 70, colour::LightCyan, colour::Blue);
    // The load's value ends inside its box, smaller where long.
    clearlabels::resistorVerticalBefore(425, 153, QStringLiteral(" Load"), colour::Green,
                                        worked::typedText(LoadResistance, resistanceText), 482);
    drawShadowedBox(-58, 115, 75, 70, colour::Yellow, colour::Red);
    label(-52, 140, QStringLiteral("Supply"), colour::Red, true, 10);
    label(-5, 120, QStringLiteral("+"), colour::Red, true, 10);
    label(-5, 160, QStringLiteral("-"), colour::Red, true, 10);

    // The cable from the supply to the drum and from the drum to the load.
    DrawLine(Width3, 60, 150, 0, 100, 0, colour::ButtonFace);
    DrawLine(Solid, 73, 152, 0, 100, 0, colour::Red);
    DrawLine(Width3, 220, 180, 0, 150, 0, colour::ButtonFace);
    DrawLine(Solid, 220, 182, 0, 150, 0, colour::Red);

    // The drum with twenty turns of cable.
    DrawCircle(OutlinedDisc, 210, 180, 70, colour::Grey, 0, 0, DrumAspect);
    for (int turn = 1; turn <= 20; ++turn) {
        const auto y = static_cast<double>(180 - 2 * turn);
        DrawCircle(Disc, 210, y, 55, colour::ButtonFace, 0, 0, DrumAspect);
        DrawCircle(Outline, 210, y, 55, colour::Red, 0, 0, DrumAspect);
    }
    DrawCircle(OutlinedDisc, 210, 140, 70, colour::Grey, 0, 0, DrumAspect);
    DrawCircle(Disc, 210, 140, 10, colour::Black, 0, 0, DrumAspect);

    PrintTextCentred(200, 200, QStringLiteral("Cable Drum Length (L) = ") + worked::typedText(CableLength, lengthText), colour::Brown,
                     10, 1);
    // Twice a drum length beyond half the single range overflows: no text.
    if (const auto effectiveLength = inRange(2.0 * CableLength))
        PrintTextCentred(200, 220, QStringLiteral("Effective Length = ") + lengthText(*effectiveLength),
                         colour::Brown, 8, 0);

    // The cores at both cable ends and the meters' leads.
    DrawCommands(10, 130,
                 QStringLiteral("w2 c12 r25 m20,20 r20 bd2 c9 l20 m-20,20 l25 c12 br340 bd9 r20 m20,-20 r25 bd40 "
                                "c9 l25 m-20,-20 l25"));
    DrawCommands(73, 80, QStringLiteral("w2 c0 d25 g65 bu40 c12 e15 r87 e15 u25"));
    DrawCommands(410, 160, QStringLiteral("w2 c12 g35 d85 l50 c0 u45 e15 r50 e20"));
    DrawDigitalMeter(50, 50, worked::typedText(SupplyVoltage, voltageText));
    DrawDigitalMeter(300, 250, shown(values.loadVoltage, voltageText));

    // The equivalent circuit.
    DrawResistor(330, 40, QStringLiteral(" red conductor"), colour::LightRed, static_cast<double>(values.cable / 2));
    DrawResistorVertical(450, 40, QStringLiteral(" Load"), colour::Green, worked::typedText(LoadResistance, resistanceText));
    DrawResistor(330, 95, QStringLiteral(" blue conductor"), colour::LightBlue, static_cast<double>(values.cable / 2));
    DrawCommands(280, 95, QStringLiteral("c0 r60 br50 r60 bu55 l60 bl50 l60"));
    DrawVerticalDimension(280, 95, 20, colour::Red, -1, QStringLiteral("Supply ") + worked::typedText(SupplyVoltage, voltageText), -1,
                          -1);
    label(310, 115, QStringLiteral("Equivalent circuit."), colour::Black, false, 8);

    // The formula rows.
    label(-100, 245,
              QStringLiteral("Total Cable Resistance =  (Rm ") + times + QStringLiteral(" L) ") + times +
                  QStringLiteral(" 2 = ") + shown(values.cable, resistanceText),
              colour::Cyan, true, 8);
    int16_t end = 1;
    PrintFraction(-100, 270, 8, QStringLiteral("I"), colour::Blue, -1, QStringLiteral("Supply"),
                  QStringLiteral("Total Cable Resistance +  R Load"), end);
    label(static_cast<int16_t>(end + 10), 270, QStringLiteral(" = ") + shown(values.current, currentText), colour::Blue,
          true, 8);
    // The current carried with the figures that give Vout: 8.33 x 30 would
    // give 249.90V beside a Vout of 249.96V.
    const worked::StepTexts voutStep
        = worked::step({values.current, worked::typed(LoadResistance)}, [](const double* v) { return v[0] * v[1]; },
                       values.loadVoltage, voltageText);
    label(-100, 295,
          QStringLiteral("Vout = I ") + times + QStringLiteral(" R Load = ") + voutStep.operands[0]
              + QStringLiteral(" ") + times + QStringLiteral(" ") + voutStep.operands[1] + QStringLiteral(" = ")
              + voutStep.result,
          colour::Cyan, true, 8);

    writeCableCalculations(values);
}

void Conductor::writeCableCalculations(const CableValues& values)
{
    // Each row worked from the typed values and the true results before it,
    // each operand with the figures its row's result needs.
    const QString times = QStringLiteral(" ") + timesSign() + QStringLiteral(" ");
    const worked::StepTexts cableStep = worked::step({worked::typed(CableResistancePerMetre), values.metres},
                                                     [](const double* v) { return v[0] * v[1] * 2; }, values.cable,
                                                     {resistanceText, worked::ResultForm::Restated});
    const QString cableRow = QStringLiteral("Total Cable Resistance = (") + cableStep.operands[0] + times
                             + cableStep.operands[1] + QStringLiteral(")") + times + QStringLiteral("2");
    const QString cableTail = cableStep.tail();
    // The cable row's result goes under it where the row would run off the
    // page; the rows below move down with it.
    bool wrapped = false;
    {
        const CalculationsPage measuring(*this, CalculationsPageHeight);
        wrapped = 10 + WidestText({cableRow + cableTail}, 8, false) > CurrentPicture->scaleWidth() - 4;
    }
    const int16_t down = wrapped ? 20 : 0;
    CalculationsPage page(*this, CalculationsPageHeight + down);
    if (wrapped) {
        label(10, 15, cableRow, colour::LightBlue, false, 8);
        label(30, 35, cableTail, colour::LightBlue, false, 8);
    } else {
        label(10, 15, cableRow + cableTail, colour::LightBlue, false, 8);
    }
    const worked::StepTexts voutStep
        = worked::step({values.current, worked::typed(LoadResistance)}, [](const double* v) { return v[0] * v[1]; },
                       values.loadVoltage, {voltageText, worked::ResultForm::Restated});
    // The current's row restates the number Vout's row carries it as where
    // that has more figures than its own: one I on the page (= 8.332 above
    // 8.332 x 30, not = 8.33).  Not where that number, rounded again for
    // display, would show another current than the true one (0.061275 is
    // 61.28mA, where I is 0.0612745A, 61.27mA).
    worked::StepOptions currentOptions(currentText, worked::ResultForm::Restated);
    const auto currentRow = [&] {
        return worked::step({worked::typed(SupplyVoltage), values.cable, worked::typed(LoadResistance)},
                            [](const double* v) { return v[0] / (v[1] + v[2]); }, values.current, currentOptions);
    };
    worked::StepTexts currentStep = currentRow();
    if (std::isfinite(values.current) && worked::printedFigures(voutStep.operands[0]) > worked::printedFigures(currentStep.result)) {
        currentOptions.carriedNumber = voutStep.operands[0];
        if (const worked::StepTexts carried = currentRow(); carried.shown == worked::exactText(values.current, currentText))
            currentStep = carried;
    }
    int16_t end = 0;
    PrintFraction(10, static_cast<int16_t>(45 + down), 8, QStringLiteral("I"), colour::LightBlue, -1,
                  currentStep.operands[0], currentStep.operands[1] + QStringLiteral(" + ") + currentStep.operands[2],
                  end);
    label(static_cast<int16_t>(end + 10), static_cast<int16_t>(45 + down), currentStep.tail(), colour::LightBlue, false,
          8);
    label(10, static_cast<int16_t>(75 + down),
          QStringLiteral("Vout = ") + voutStep.operands[0] + times + voutStep.operands[1] + voutStep.tail(),
          colour::LightBlue, false, 8);
}

// ---- Notes ----------------------------------------------------------------------

QStringList Conductor::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("An electric current needs a source of electrons, such as a battery, and a complete path "
                           "for them to flow around. Closing the switch completes the circuit, so that electrons "
                           "flow through the conductor and the lamp, and the lamp lights. Opening the switch breaks "
                           "the circuit and the movement of electrons stops."),
            QStringLiteral("Electrons leave the negative terminal of the battery and are attracted by its positive "
                           "terminal. On their way they pass through the tungsten filament of the lamp, which "
                           "limits the flow of electrons and heats up to as much as 1000") +
                QChar(0x00B0) + QStringLiteral("C which is white hot and emits visible light."),
            QStringLiteral("Conventional current is said to flow from the positive terminal of the supply around "
                           "the circuit to the negative terminal; the convention was agreed before the electron was "
                           "discovered. Electron flow is the real movement of the electrons, from the negative "
                           "terminal around the circuit to the positive terminal: the opposite direction."),
            QStringLiteral("Both descriptions are valid. Conventional current is used to explain simple DC circuits "
                           "and is the direction shown in circuit diagrams, while electron flow is needed to explain "
                           "how semiconductors work, where the current is carried by electrons and by holes."),
        };
    case 1:
        return {
            QStringLiteral("An insulator placed in the conducting path prevents the flow of current. An insulator "
                           "has no free electrons that can move through the material, so no current can pass and "
                           "the lamp stays unlit."),
            QStringLiteral("The air space between the contacts of an open switch is a typical insulator. Here the "
                           "insulator in the conductor already breaks the path, whatever the position of the switch. "
                           "Closing the switch in this instance therefore has no effect."),
            QStringLiteral("There is always some random movement of electrons in any material, caused for example "
                           "by heat."),
            QStringLiteral("This movement is minute and, as the electrons move in every direction, it cancels out: "
                           "no current flows. Without the insulator and with the switch closed, the electrons are "
                           "pulled towards the positive potential of the battery while its negative terminal "
                           "supplies more electrons, and a current flows."),
        };
    case 2:
        return {
            QStringLiteral("The current that flows in a circuit depends on the resistance R of the circuit and on "
                           "the voltage applied to it, the electromotive force (EMF)."),
            QStringLiteral("Electrons do not travel around the whole circuit path. Each electron passes from atom to "
                           "atom towards the positive potential and pushes the next ones along, so the effect is "
                           "felt all around the circuit at once."),
            QStringLiteral("Each step of the meter probe to the next tapping point adds another 1.5 V cell to the "
                           "EMF, and the current rises in direct proportion to the EMF. Double the voltage and the "
                           "current doubles. The resistance R stays fixed; this relationship is Ohm's law, which "
                           "follows later."),
            QStringLiteral("The aim here is an intuitive feel for what happens in a simple circuit. Voltage and "
                           "current cannot be seen: they are known only by their effects, such as the movement of "
                           "the meter needle or a lamp lighting."),
        };
    case CableSubTopic:
        return {
            QStringLiteral("A supply feeds a load at the end of a reel of cable. Every conductor has some "
                           "resistance, and over long cables carrying large currents it causes a 'voltage drop', so "
                           "that the load receives less than the supply voltage. This starves motors of power, dims "
                           "lamps and makes heating inefficient."),
            QStringLiteral("A cable has two conductors, one carrying the current to the load and one carrying it "
                           "back, so the resistance-per-metre is doubled for the length of cable on the drum. Cable "
                           "should be fully unwound from its drum before use, as a coiled drum acts as a large "
                           "inductor and its tightly packed turns can overheat."),
            QStringLiteral("The equivalent circuit is a series circuit of the two conductors and the load, and is "
                           "calculated as a voltage divider: the current is the supply voltage divided by the total "
                           "resistance, and the load voltage is that current times the load resistance."),
            QStringLiteral("A cable that is too thin for its current runs hot, as its resistance turns power into "
                           "heat; this is the principle of a fuse. A thicker cable has less resistance per metre, "
                           "so less voltage is lost along it and less heat is produced."),
        };
    default:
        return {};
    }
}
