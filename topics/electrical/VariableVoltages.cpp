#include "topics/electrical/VariableVoltages.h"

#include "topics/electrical/ClearLabels.h"

#include "contents/FormNumbers.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SourceSymbols.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "library/WorkedValues.h"
#include "library/UnitText.h"
#include "library/TextFitting.h"
#include "library/WorkedText.h"
#include "platform/Twips.h"
#include "shell/ValueEntry.h"

#include <QPalette>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace worked;

namespace {

enum SubTopic { ConstantVoltage = 0, SwitchedVoltage = 1, VariableVoltage = 2, AlternatingVoltage = 3 };

constexpr int16_t ArrowSize = 7;

// VR1's track: the slider runs over its whole resistance in ohms.
constexpr int SliderMaximum = 47;
// Where the alternating sub-topic puts the slider on every drawing.
constexpr int AlternatingSliderStart = 23;
// The square wave is complete after this many switch operations.
constexpr int16_t LastSquareWave = 10;
// The trace's time axis: its start and how far the newest point may go.
constexpr int16_t TraceLeft = 280;
constexpr int16_t TraceStep = 5;
constexpr int16_t TraceMaximum = 250;

// Control rectangles in the value panel, in twips (left, top, width, height).
QRect twipsRect(int left, int top, int width, int height)
{
    using platform::pixelsFromTwips;
    return QRect(*pixelsFromTwips(left), *pixelsFromTwips(top), *pixelsFromTwips(width), *pixelsFromTwips(height));
}

// A white box that erases an old text before a new one is printed.
void eraseBox(double x, double y, double width, double height)
{
    DrawLine(0, x, y, 0, width, height, White, QStringLiteral("BF"));
}

// The output voltage of VR1's slider at a position: the battery voltage
// shared along the track.  None when it cannot be worked out (a track of no
// resistance).
std::optional<double> sliderVoltage(double batteryVoltage, double trackResistance, int16_t position)
{
    const double volts = InSingleRange(batteryVoltage / trackResistance * static_cast<double>(position));
    if (!std::isfinite(volts))
        return std::nullopt;
    return volts;
}

// The alternating trace's height per volt about its zero line at y 140: 10
// units, fewer where the battery's swing would run past the axis arrows
// (its line from y 46 to 246).
double alternatingUnitsPerVolt(double batteryVoltage)
{
    constexpr double Room = 90;
    const double volts = InSingleRange(std::fabs(batteryVoltage));
    return volts * 10.0 > Room ? Room / volts : 10.0;
}

} // namespace

VariableVoltages::VariableVoltages(QWidget* parent)
    : ValueButtonForm(QStringLiteral("VariableVoltages"), formNumberOf("VariableVoltages"), QStringLiteral("VARIABLE VOLTAGES"),
                parent)
{
    createValuePairs(4);
    createTriggers(1);
    createPotentiometerControls();
}

void VariableVoltages::createPotentiometerControls()
{
    Slider1 = new Slider(Panel3D1);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(twipsRect(6000, 480, 3015, 375));
    Slider1->setMin(0);
    Slider1->setMax(SliderMaximum);
    Slider1->setTickFrequency(5);
    Slider1->setSmallChange(1);
    Slider1->setLargeChange(5);
    Slider1->hide();
    // Only a change of position draws; pressing and dragging do nothing of
    // their own.
    connect(Slider1, &Slider::changed, this, [this] { Slider1_Change(); });

    Label1 = new Label(QStringLiteral("VR1"), Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(6240, 240, 615, 255));
    Label1->setAlignment(Qt::AlignCenter);
    QPalette black = Label1->palette();
    black.setColor(QPalette::WindowText, colourFromCode(Black));
    Label1->setPalette(black);
    Label1->hide();

    Label2 = new Label(Panel3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(6960, 120, 1215, 375));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAutoFillBackground(true);
    setReadoutBackground(Red);
    Label2->hide();
}

void VariableVoltages::setReadoutBackground(int32_t colourCode)
{
    QPalette readout = Label2->palette();
    readout.setColor(QPalette::Window, colourFromCode(colourCode));
    readout.setColor(QPalette::WindowText, colourFromCode(White));
    Label2->setPalette(readout);
}

// ---- Sub-topics -------------------------------------------------------------

// The rows reach the window's private values.  The battery is taken as its
// magnitude, at most 9 V alone and 12 V across the potentiometer; a number
// beyond the single range leaves a value as it was.  The potentiometer
// sub-topics also bind the hidden button 1 to the track resistance: it has
// no caption and no label.  Print, copy and notes.
std::span<const SubTopicRow<VariableVoltages>> VariableVoltages::subTopicRows() const
{
    using namespace valueKinds;
    using Button = ValueButton<VariableVoltages>;
    using T = VariableVoltages;
    static const Button Battery[] = {
        {"Battery Voltage", &T::BatteryVoltage, &PositiveVoltage, {atMost(9)}, Entry::Magnitude}};
    static const Button Potentiometer[] = {
        {"Battery Voltage", &T::BatteryVoltage, &PositiveVoltage, {atMost(12)}, Entry::Magnitude},
        {nullptr, &T::TrackResistance, &Resistance}};
    static const Row Rows[] = {
        {.title = "DC Voltage.", .buttons = Battery, .toolbarMask = toolbar::WithoutCalculations},
        {.title = "Switching a DC Voltage.", .toolbarMask = toolbar::WithoutCalculations, .triggers = {"Press S1"}},
        {.title = "Variable DC Voltage.", .buttons = Potentiometer, .toolbarMask = toolbar::WithoutCalculations},
        {.title = "Alternating DC Voltage.", .buttons = Potentiometer, .toolbarMask = toolbar::WithoutCalculations},
    };
    return Rows;
}

void VariableVoltages::setDefaults(int /*subTopic*/)
{
    BatteryVoltage = 6;
    TrackResistance = 47;
    SwitchClosed = 0;
    SwitchPressCount = 0;
    ShownSwitchClosed = 0;
    ShownSegments = 0;
    TracePositions.clear();
    TraceStepsUnderFigure = 0;
}

void VariableVoltages::setValueLabels(int subTopic)
{
    Label2->setCaption(QString());
    const bool potentiometer = subTopic == VariableVoltage || subTopic == AlternatingVoltage;
    Label1->setVisible(potentiometer);
    Label2->setVisible(potentiometer);
    Slider1->setVisible(potentiometer);

    if (subTopic == VariableVoltage) {
        // Before the drawing, which clears a trace step that this causes.
        Slider1->setValue(0);
        setReadoutBackground(Red);
        Label2->setCaption(QStringLiteral("0R"));
    } else if (subTopic == AlternatingVoltage) {
        setReadoutBackground(DarkBlue);
    }
    buttons(subTopic).setLabels(*this, InputLabel);
}

void VariableVoltages::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case ConstantVoltage:
        DrawConstantVoltage();
        break;
    case SwitchedVoltage:
        DrawSwitchedVoltage();
        break;
    case VariableVoltage:
        DrawVariableVoltage();
        break;
    case AlternatingVoltage:
        DrawAlternatingVoltage();
        break;
    default:
        break;
    }
}

// ---- Value entry and buttons ------------------------------------------------

void VariableVoltages::triggerPressed(int /*index*/)
{
    // The drawing of the switched sub-topic operates the switch.
    results();
}

// ---- Drawings ---------------------------------------------------------------

void VariableVoltages::drawFourCellBattery(int16_t x, int16_t y)
{
    DrawBattery(x, y, 4, -1);
}

// Two short lines marking the output and the voltage arrow "Vo" between them.
void VariableVoltages::drawOutputDimension(int16_t x, int32_t lineColour)
{
    DrawLine(0, x, 70, 0, 40, 0, lineColour);
    DrawLine(0, x, 210, 0, 40, 0, lineColour);
    DrawVerticalDimension(x + 20, 210, 62, Red, 0, QStringLiteral("Vo"), -1, -1);
}

// The battery voltage and the track resistance under the circuit.
void VariableVoltages::drawVoltageTitleRows()
{
    label(-20, 240, QStringLiteral("Battery Voltage = ") + worked::typedText(BatteryVoltage, voltageText), DarkRed, true, TextSize);
    label(-20, 260, QStringLiteral("Variable Resistance = ") + resistanceText(TrackResistance), DarkGreen, true, TextSize);
}

void VariableVoltages::DrawConstantVoltage()
{
    drawFourCellBattery(70, 110);
    DrawCommands(70, 120, QStringLiteral("c0 U50 R180 D58 bd25 d59 L180 U50"));
    DrawLamp(250, 140, BatteryVoltage != 0 ? Yellow : White);

    // The voltage level, 15 units per volt above the time axis.
    if (const auto level = toInt16(210.0 - BatteryVoltage * 15.0))
        DrawLine(12, 330, *level, 0, 210, 0, DarkGreen);

    drawOutputDimension(270, Black);
    DrawCommands(330, 76, QStringLiteral("c12 d135 c5 r210"));
    DrawArrowUp(330, 76, Red, ArrowSize);
    DrawArrowRight(548, 211, DarkMagenta, ArrowSize);

    label(310, 85, QStringLiteral("Vo"), Red, false, TextSize);
    label(500, 215, QStringLiteral("TIME"), DarkMagenta, false, TextSize);
    // The battery's voltage ends short of its plates, moved left into the
    // margin (the picture starts 60 units left of x 0) and a size smaller
    // where long.
    clearlabels::valueBeforeBattery(70, 15, 150, worked::typedText(BatteryVoltage, voltageText), DarkRed, true, -50);
}

// One switch operation per drawing that answers an action (the set-up, the
// switch button); a redraw that only lays out shows the last one again.
void VariableVoltages::DrawSwitchedVoltage()
{
    if (redrawAnswersAction())
        operateSwitch();

    drawFourCellBattery(70, 110);
    DrawCommands(70, 120, QStringLiteral("c0 U50 R45 br20 r45 D58 bd25 d58 L110 U49"));
    const bool closed = ShownSwitchClosed != 0;
    Trigger.ifPresent(0, [&](CommandButton* button) {
        button->setCaption(closed ? QStringLiteral("Open S1") : QStringLiteral("Close S1"));
    });
    DrawPushSwitch(110, 55, ShownSwitchClosed, QStringLiteral("S1"));
    DrawLamp(180, 140, closed ? Yellow : White);

    drawOutputDimension(200, DarkGrey);
    DrawCommands(280, 76, QStringLiteral("c0 d135 r280"));
    DrawArrowUp(280, 76, Black, ArrowSize);
    DrawArrowRight(560, 211, Black, ArrowSize);

    label(260, 75, QStringLiteral("Vo"), Red, false, TextSize);
    label(530, 215, QStringLiteral("TIME"), DarkGrey, false, TextSize);
    label(245, 90, QStringLiteral("HIGH"), Red, false, TextSize);
    label(245, 200, QStringLiteral("LOW"), Red, false, TextSize);
    label(300, 240, QStringLiteral("Waveform generated from"), DarkGreen, true, TextSize);
    label(300, 255, QStringLiteral("switch ON/OFF action."), DarkGreen, true, TextSize);

    DrawCommands(280, 211, squareWaveCommands(ShownSegments));

    label(15, 150, QStringLiteral("6V"), DarkRed, true, TextSize);
}

// S1 changes state and the square wave grows by one segment; after the
// eleventh segment the next operation starts again like the first.
void VariableVoltages::operateSwitch()
{
    SwitchClosed = SwitchClosed == 0 ? int16_t(-1) : int16_t(0);
    ShownSwitchClosed = SwitchClosed;
    ShownSegments = static_cast<int16_t>(SwitchPressCount + 1);
    SwitchPressCount = ShownSegments;
    if (ShownSegments > LastSquareWave) {
        SwitchPressCount = 0;
        SwitchClosed = 0;
    }
}

// The square wave from the axes' origin: segments alternately high and low,
// each 25 units of time, the first one high.
QString VariableVoltages::squareWaveCommands(int segments)
{
    QString commands = QStringLiteral("c12");
    for (int segment = 0; segment < segments; ++segment)
        commands += segment % 2 == 0 ? QStringLiteral(" u120 r25") : QStringLiteral(" d120 r25");
    return commands;
}

void VariableVoltages::DrawVariableVoltage()
{
    // A drawing that answers an action starts the trace anew; a redraw that
    // only lays out draws it again as it stands.
    const bool layoutOnly = !redrawAnswersAction();
    TraceStarted = 0;
    if (!layoutOnly) {
        TracePositions.clear();
        TraceStepsUnderFigure = 0;
    }
    drawVoltageTitleRows();

    drawFourCellBattery(70, 110);
    // The battery's voltage stands between the battery and "VR1" (from x
    // 135): a size smaller for each step its measured width needs.  One too
    // long for that space at the smallest size stands left of the battery
    // (its plates from x 57), at the drawing's size.
    const QString batteryText = worked::typedText(BatteryVoltage, voltageText);
    const int16_t besideSize = FitSizeBefore(90, {batteryText}, 135 - 4, TextSize, false, 4);
    if (90 + WidestText({batteryText}, besideSize, false) <= 135 - 4)
        label(90, 135, batteryText, DarkRed, false, besideSize);
    else
        label(static_cast<int16_t>(57 - 4 - WidestText({batteryText}, TextSize, false)), 135, batteryText, DarkRed,
              false, TextSize);
    DrawCommands(70, 120, QStringLiteral("c0 U50 R110 D50 bd40 d51 r30 l30 L110 U50"));
    label(135, 135, QStringLiteral("VR1"), DarkGreen, false, TextSize);

    // VR1 with a white body, its slider and the output terminals.
    DrawResistorVertical(180, 112, QString(), White, 0);
    DrawCommands(190, 140, QStringLiteral("c0 r22"));
    DrawArrowLeft(190, 140, Black, 6);
    DrawSmallDot(180, 211, Black);
    DrawDot(215, 140, DarkRed);
    DrawDot(215, 210, DarkRed);

    label(530, 205, QStringLiteral("TIME"), DarkGrey, false, TextSize);
    DrawCommands(280, 66, QStringLiteral("c0 d135 r280"));
    DrawArrowUp(280, 66, Black, ArrowSize);
    DrawArrowRight(560, 201, Black, ArrowSize);
    label(260, 45, QStringLiteral("+Vout"), DarkBlue, false, TextSize);
    label(300, 240, QStringLiteral("VR1 slider position produces"), DarkGrey, true, TextSize);
    label(300, 255, QStringLiteral("output waveform."), DarkGrey, true, TextSize);
    if (layoutOnly)
        replayTrace(0, static_cast<int>(TracePositions.size()));
}

void VariableVoltages::DrawAlternatingVoltage()
{
    TraceStarted = 0;
    const bool layoutOnly = !redrawAnswersAction();
    if (!layoutOnly) {
        TracePositions.clear();
        // A change of position draws the first trace step on the cleared area.
        Slider1->setValue(AlternatingSliderStart);
        TraceStepsUnderFigure = static_cast<int>(TracePositions.size());
    } else {
        // Only laid out: the slider stays where the user left it.
        replayTrace(0, TraceStepsUnderFigure);
    }
    drawVoltageTitleRows();

    drawFourCellBattery(70, 80);
    drawFourCellBattery(70, 155);
    DrawCommands(70, 80, QStringLiteral("c0 U15 R110 D50 bd45 d60 L110 U18 bu43 u36 d18 r35 br30 r35"));
    DrawArrowRight(170, 141, Black, ArrowSize);
    DrawSmallDot(70, 141, Black);
    label(140, 120, QStringLiteral("VR1"), Red, false, TextSize);

    DrawResistorVertical(180, 114, QString(), White, 0);
    DrawDot(107, 141, DarkBlue);
    DrawDot(132, 141, DarkBlue);
    label(103, 146, QStringLiteral("Output"), DarkBlue, false, TextSize);

    const QString volts = worked::typedText(BatteryVoltage, voltageText);
    // The battery's voltages end short of its wires at x 70, however long.
    const QString plusVolts = QStringLiteral("+") + volts;
    const QString minusVolts = QStringLiteral("-") + volts;
    const int voltsX = std::min(35, 70 - 3 - WidestText({plusVolts, minusVolts}, TextSize, false));
    label(static_cast<Int16>(voltsX), 62, plusVolts, DarkRed, false, TextSize);
    label(static_cast<Int16>(voltsX), 210, minusVolts, DarkRed, false, TextSize);
    label(45, 140, QStringLiteral("0V"), Black, false, TextSize);
    label(530, 150, QStringLiteral("TIME"), Black, false, TextSize);

    DrawLine(0, 280, 46, 0, 0, 200, Black);
    DrawLine(0, 280, 140, 0, 285, 0, Black);
    DrawArrowUp(280, 40, Black, ArrowSize);
    DrawArrowRight(565, 140, Black, ArrowSize);
    DrawArrowDown(280, 250, Black, ArrowSize);

    label(255, 135, QStringLiteral("Vo"), DarkBlue, false, TextSize);
    label(255, 55, QStringLiteral("(+)"), DarkGrey, true, TextSize);
    label(260, 215, QStringLiteral("(-)"), DarkGrey, true, TextSize);
    label(300, 270, QStringLiteral("Alternating ") + QChar(0x00B1) + QStringLiteral("V output waveform."), DarkBlue, true, TextSize);
    if (layoutOnly)
        replayTrace(TraceStepsUnderFigure, static_cast<int>(TracePositions.size()));
}

// ---- The slider trace ---------------------------------------------------------

void VariableVoltages::Slider1_Change()
{
    // The trace belongs on this window's drawing, at its scale and text
    // size, whichever window drew last.
    const TopicDrawingState drawing(*this);
    const auto position = static_cast<int16_t>(Slider1->value());
    const QString positionText = traceStep(position);
    if (!positionText.isEmpty())
        TracePositions.append(position);
    Label2->setCaption(positionText);
}

// One step of the trace to a slider position; the position's text, empty
// outside the potentiometer sub-topics.
QString VariableVoltages::traceStep(int16_t position)
{
    TraceX = std::min<int16_t>(static_cast<int16_t>(TraceX + TraceStep), TraceMaximum);
    const int sub = subTopic();
    if (sub != VariableVoltage && sub != AlternatingVoltage)
        return QString();
    const QString positionText = resistanceText(position);
    if (sub == VariableVoltage)
        traceVariableStep(position, positionText);
    else
        traceAlternatingStep(position, positionText);
    TracePreviousX = TraceX;
    TracePreviousY = TraceY;
    // The trace may have crossed the vertical axis: draw it again.
    DrawLine(0, TraceLeft, 200, 0, 0, -135, Black);
    return positionText;
}

// Steps from..to-1 of the trace as it stands, in their order; step 0
// starts it.
void VariableVoltages::replayTrace(int from, int to)
{
    if (from == 0)
        TraceStarted = 0;
    for (int step = from; step < to && step < TracePositions.size(); ++step)
        traceStep(TracePositions[step]);
}

// Potentiometer across one battery: 0 V at the bottom of the track up to the
// battery voltage at the top, traced 10 units per volt above y 200.
void VariableVoltages::traceVariableStep(int16_t position, const QString& positionText)
{
    if (TraceStarted == 0) {
        TracePreviousY = 0;
        TraceX = 0;
        TracePreviousX = 0;
        TraceStarted = -1;
    }
    eraseBox(19, 280, 200, 20);
    label(20, 280, QStringLiteral("VR1 slider position = ") + positionText, DarkBlue, true, TextSize);

    const std::optional<double> volts = sliderVoltage(BatteryVoltage, TrackResistance, position);
    if (volts)
        OutputVoltageText = voltageText(*volts);
    eraseBox(205, 170, 73, 11);
    DrawVerticalDimension(215, 206, 24, Red, 0, OutputVoltageText, 0, -1);
    eraseBox(19, 300, 250, 20);
    label(20, 300, QStringLiteral("Voltage output = ") + OutputVoltageText, Red, true, TextSize);

    if (volts) {
        if (const auto y = toInt16(-*volts * 10.0))
            TraceY = *y;
    }
    drawTraceSegment(TracePreviousY + 200.0, TraceY + 200.0, Red);
}

// VR1 between two batteries: the output runs from minus to plus the battery
// voltage, traced about the zero line at y 140.
void VariableVoltages::traceAlternatingStep(int16_t position, const QString& positionText)
{
    if (TraceStarted == 0) {
        TracePreviousY = static_cast<int16_t>(std::lround(-7.0 * alternatingUnitsPerVolt(BatteryVoltage)));
        TraceX = 0;
        TracePreviousX = 0;
        TraceStarted = -1;
    }
    const double perVolt = alternatingUnitsPerVolt(BatteryVoltage);
    const std::optional<int16_t> base = toInt16(BatteryVoltage * perVolt + 140.0);

    // These rows start at x -20, further left than the single battery's: the
    // erasing boxes start with them (to the same right ends), so that no part
    // of an old row stays to be printed over again.
    eraseBox(-21, 280, 240, 20);
    label(-20, 280, QStringLiteral("VR1 slider position = ") + positionText, Red, true, TextSize);

    // t: the voltage from the lower battery's negative end to the slider.
    const std::optional<double> fromBottom = sliderVoltage(BatteryVoltage, TrackResistance, position);
    if (fromBottom) {
        const double volts = InSingleRange((*fromBottom - BatteryVoltage / 2.0) * 2.0);
        if (std::isfinite(volts))
            OutputVoltageText = voltageText(volts);
    }
    eraseBox(-21, 300, 290, 20);
    label(-20, 300, QStringLiteral("Voltage output = ") + OutputVoltageText, DarkBlue, true, TextSize);

    if (fromBottom) {
        if (const auto y = toInt16(-*fromBottom * 2.0 * perVolt))
            TraceY = *y;
    }
    if (base)
        drawTraceSegment(*base + static_cast<double>(TracePreviousY), *base + static_cast<double>(TraceY), DarkBlue);
}

// The segment from the previous trace point to the newest one.
void VariableVoltages::drawTraceSegment(double fromY, double toY, int32_t colour)
{
    DrawLine(0, static_cast<double>(TracePreviousX + TraceLeft), fromY, -1, static_cast<double>(TraceX + TraceLeft), toY,
             colour);
}

// ---- Notes ------------------------------------------------------------------

QStringList VariableVoltages::notes(int subTopic) const
{
    switch (subTopic) {
    case ConstantVoltage:
        return {
            QStringLiteral("DC voltages are constant over time. The voltage range is determined by the battery, which "
                           "could equally be some form of regulated DC power supply."),
            QStringLiteral("In practice the lamp would glow brighter as the battery voltage is increased, but it will "
                           "always remain at the same level whilst the voltage is constant."),
        };
    case SwitchedVoltage:
        return {
            QStringLiteral("Closing the switch S1 places the battery voltage across the lamp filament and the lamp "
                           "lights. Operating the switch turns the lamp on and off: while the voltage is applied a "
                           "current flows through the filament, and when the switch opens the voltage is removed and "
                           "the current falls to zero."),
            QStringLiteral("In a practical circuit the ON-OFF periods would not necessarily be constant as shown here, "
                           "but would vary with the on-off time."),
            QStringLiteral("The output voltage produced in this way is a square wave. The ON period of the waveform "
                           "is called the MARK and the OFF period the SPACE. These terms will be met again with "
                           "timing circuits."),
        };
    case VariableVoltage:
        return {
            QStringLiteral("With a variable resistor connected across the battery, the output voltage is no longer "
                           "switched between two levels but changes gradually as the slider is moved from one "
                           "position to another."),
            QStringLiteral("The variable resistor is a voltage divider. Its slider divides the resistance track into "
                           "two resistor sections, and the output is taken across the lower section. Changing the "
                           "value of the variable resistor changes the current taken from the battery, which can be "
                           "found by Ohm's Law."),
            QStringLiteral("Variable resistors are made with a linear track, as shown here, where equal movements of "
                           "the slider give equal changes of resistance, or with a logarithmic track, where the "
                           "resistance changes very little at one end of the track and very greatly at the other."),
            QStringLiteral("Logarithmic resistors were once used mostly as volume controls. They are now less "
                           "common, having largely been replaced by circuits controlled by a DC voltage."),
        };
    case AlternatingVoltage:
        return {
            QStringLiteral("Here the variable resistor is used to simulate an AC waveform, that is one which goes "
                           "above and below the zero volt line. The battery potentials set the maximum and minimum "
                           "swings of the output voltage."),
            QStringLiteral("Note the polarities of the batteries at their junction, which is the zero volt line, and "
                           "at the slider of the variable resistor. Move the slider and watch the output change from "
                           "positive to negative, then consider what would happen if the two battery voltages were "
                           "not equal."),
        };
    default:
        return {};
    }
}
