/*
 * Sets up the window for three voltage regulation sub-topics: it holds the table of value buttons,
 * builds the slider controls, restores the defaults and supplies the notes. Entered values and the
 * slider's position end up in the window's fields, which the Draw methods read when drawSubTopic
 * picks one of them. Data also flows back: the fixed regulator's drawing can lower
 * RegulatedVoltage and then calls showRegulatedVoltage, so that the panel agrees with the figure.
 * The slider's controls must exist before setValueLabels runs, because it uses them without a null
 * check.
 */
#include "topics/electrical/VoltageRegulation.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <QPalette>
#include <QRect>

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("VoltageRegulation");

// The values follow the order of the entries in Rows, and the switches in drawSubTopic and notes
// rely on them, so a reordering has to be made in both places.
enum SubTopic { FixedRegulator = 0, VariableRegulator = 1, RegulatedSupply = 2 };

// The range limits of the unregulated input and of RV1.
constexpr double InputVoltageLimit = 50;
constexpr double AdjustResistanceLimit = 6500;

// The slider sets the regulated supply's output in whole volts.
constexpr int SliderMaximum = 25;

// A control's place in the value panel, given in twips.
QRect twipsRect(int left, int top, int width, int height)
{
    using platform::pixelsFromTwips;
    // Each conversion result is dereferenced without a test, so the arguments must be ones the
    // conversion accepts; the calls here pass fixed layout numbers.
    return QRect(*pixelsFromTwips(left), *pixelsFromTwips(top), *pixelsFromTwips(width), *pixelsFromTwips(height));
}

using namespace valueKinds;
using Button = ValueButton<VoltageRegulation>;
using T = VoltageRegulation;

// Stored as a magnitude; a number beyond the single range cannot be stored
// and leaves the value as it was.
constexpr Entry Magnitude = Entry::Magnitude;
// The order matters: showRegulatedVoltage addresses "Regulated V" as label 1. That value has no
// upper limit of its own here, because DrawFixedRegulator lowers it to the input voltage when it
// is larger.
const Button Fixed[] = {
    {"Unregulated V", &T::UnregulatedVoltage, &PositiveVoltage, {atMost(InputVoltageLimit)}, Magnitude},
    {"Regulated V", &T::RegulatedVoltage, &PositiveVoltage, {}, Magnitude}};
const Button Variable[] = {
    {"Variable VR1", &T::AdjustResistance, &Resistance, {atMost(AdjustResistanceLimit)}, Magnitude}};
// No upper limit is set. A load of 0 ohms has its own case in the drawing, which applies the 1.2 A
// limit for a setting above 0 V instead of dividing by zero.
const Button Supply[] = {{"Load R", &T::LoadResistance, &Resistance, {}, Magnitude}};

// Print, copy, notes and calculations in every sub-topic; never the graph.
const SubTopicRow<VoltageRegulation> Rows[] = {
    {.title = "Fixed Voltage Regulator.", .buttons = Fixed},
    {.title = "Variable Voltage Regulator.", .buttons = Variable},
    {.title = "Regulated Power Supply.", .buttons = Supply},
};

} // namespace

VoltageRegulation::VoltageRegulation()
    : ValueButtonForm(QStringLiteral("VoltageRegulation"), Number, QStringLiteral("VOLTAGE REGULATION"))
{
    createValuePairs(4);
    createSliderControls();
}

// Builds the three controls hidden; setValueLabels shows them for the regulated supply only.
void VoltageRegulation::createSliderControls()
{
    Slider1 = new Slider(Panel3D1);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(twipsRect(7320, 600, 3015, 375));
    Slider1->setMin(0);
    Slider1->setMax(SliderMaximum);
    Slider1->setSmallChange(1);
    // The range and the starting value are set before the handlers are attached, so they cannot
    // run takeSliderSetting while Label2 is still null.
    Slider1->setValue(0);
    Slider1->hide();
    // A drag shows the setting as it goes; the new position redraws.
    runHandler(Slider1, &Slider::scrolled, [this] { takeSliderSetting(); });
    // The setting is taken before results(), so the redraw works from the new AdjustVolts and not
    // from the previous one.
    runHandler(Slider1, &Slider::changed, [this] {
        takeSliderSetting();
        results();
    });

    Label3 = new Label(QStringLiteral("VR1"), Panel3D1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(7560, 240, 615, 255));
    Label3->setAlignment(Qt::AlignCenter);
    QPalette black = Label3->palette();
    black.setColor(QPalette::WindowText, colourFromCode(Black));
    Label3->setPalette(black);
    Label3->hide();

    Label2 = new Label(Panel3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(twipsRect(8520, 120, 1215, 375));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the label would not paint its own background, and the white text would stand on
    // the panel's colour instead of dark blue.
    Label2->setAutoFillBackground(true);
    QPalette readout = Label2->palette();
    readout.setColor(QPalette::Window, colourFromCode(DarkBlue));
    readout.setColor(QPalette::WindowText, colourFromCode(White));
    Label2->setPalette(readout);
    Label2->hide();
}

// Copies the position into AdjustVolts, which the supply's drawing reads, and updates the readout
// in the same call so that the two cannot differ. Position 12 gives 12.0 V.
void VoltageRegulation::takeSliderSetting()
{
    AdjustVolts = static_cast<double>(Slider1->value());
    Label2->setCaption(voltageText(AdjustVolts));
}

// ---- Sub-topics -------------------------------------------------------------

std::span<const SubTopicRow<VoltageRegulation>> VoltageRegulation::subTopicRows() const
{
    return Rows;
}

// Every sub-topic gets the same values. 8 V in and 5 V out leave exactly the 3 V overhead that the
// drawing still counts as stabilised, and 2500 ohms gives about 14.3 V from the adjustable
// regulator. Slider1 is not moved, so the 0 in AdjustVolts lasts only until takeSliderSetting runs
// again.
void VoltageRegulation::setDefaults(int /*subTopic*/)
{
    AdjustResistance = 2500;
    LoadResistance = 1000;
    RegulatedVoltage = 5;
    UnregulatedVoltage = 8;
    AdjustVolts = 0;
}

void VoltageRegulation::setValueLabels(int subTopic)
{
    const bool supply = subTopic == RegulatedSupply;
    Label2->setVisible(supply);
    Label3->setVisible(supply);
    Slider1->setVisible(supply);
    // The slider keeps its position across sub-topics: the supply starts
    // from it.
    if (supply)
        takeSliderSetting();
    buttons(subTopic).setLabels(*this, InputLabel);
}

// Called when the drawing has cut the output to the input: with 8 V in and 12 V entered, the field
// is already 8 and the label must follow.
void VoltageRegulation::showRegulatedVoltage()
{
    // The window's own write: no new entry.
    const int16_t suppressed = InputSuppressed;
    InputSuppressed = -1;
    if (Label* label = InputLabel(1))
        label->setCaption(voltageText(RegulatedVoltage));
    // Puts back the saved value rather than 0, so a suppression already in force outside this call
    // stays in force. It also runs when there is no label to write.
    InputSuppressed = suppressed;
}

// Drawing is not free of side effects: the fixed regulator may lower RegulatedVoltage, and the
// regulated supply stores LoadCurrent.
void VoltageRegulation::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case FixedRegulator: DrawFixedRegulator(); break;
    case VariableRegulator: DrawVariableRegulator(); break;
    case RegulatedSupply: DrawRegulatedPowerSupply(); break;
    default: break;
    }
}

QStringList VoltageRegulation::notes(int subTopic) const
{
    switch (subTopic) {
    case FixedRegulator:
        return {
            QStringLiteral("The zener diode power supply met earlier stabilises its output voltage against changes "
                           "of load current, and it is adequate where the currents are small. A fixed voltage "
                           "regulator is a much better way of stabilising a supply."),
            QStringLiteral("Fixed regulators are made in ranges of positive and of negative fixed output voltages. "
                           "Besides a zener-type regulation they contain short-circuit (over-current) protection "
                           "and thermal-overload protection, and they are much easier to use."),
            QStringLiteral("To use one, choose the stabilised voltage wanted from the standard packages, supply it "
                           "with a rectified DC voltage (some ripple is acceptable) and connect its common terminal "
                           "to the zero-volt line."),
            QStringLiteral("An \"overhead voltage\" is needed between input and output, for example 8V - 5V = 3V. "
                           "The overhead may be several times the regulator voltage, but the voltage dropped "
                           "between input and output is dissipated as power in the device, which may then need a "
                           "larger heat sink."),
        };
    case VariableRegulator:
        return {
            QStringLiteral("In the adjustable stabilised regulator the output voltage is set by R1 and RV1, which "
                           "form a voltage divider. R1 is fixed so that the regulator develops its reference "
                           "voltage of 1.25V across it."),
            QStringLiteral("Adjusting RV1 changes the voltage on which the reference voltage sits, the voltage it "
                           "is added to, so raising or lowering RV1 raises or lowers the stabilised output."),
            QStringLiteral("Because Vref stays constant the output is stabilised. One or more zener diodes in "
                           "series in place of RV1 give a fixed, non-standard stabilised output voltage."),
            QStringLiteral("The unstabilised input voltage must be greater than the highest output voltage wanted, "
                           "to leave some overhead across the regulator."),
        };
    // The 10 ohm load suggested below overloads the supply from a setting of 12 V: (1.2 A + 1.18
    // mA) x 0.5 ohm is just above the 0.6 V limit, while 11 V gives about 0.55 V and stays under
    // it.
    case RegulatedSupply:
        return {
            QStringLiteral("The base current of T4 sets the DC operating conditions: it presets the base voltage "
                           "of T2 and so the current of T1. The 0.6V between the base and emitter of T4 is a "
                           "stable reference whatever the output does. T1 and T2 form a Darlington pair, which "
                           "gives a high output current."),
            QStringLiteral("T3 protects the supply against an excessive load current. Above about 1A the larger "
                           "voltage dropped across R4 biases T3 into conduction, which reduces the base drive of "
                           "T1 through T2. Try setting the load to 10 ohms."),
            QStringLiteral("The output is stabilised by the feedback path, with its 180") + QChar(0x00B0)
                + QStringLiteral(" phase reversal through T4: a larger load current pulls the supply voltage "
                                 "down, which reduces the base bias of T4, raises the base voltage of T2 and drives "
                                 "T1 harder to supply the extra current."),
            QStringLiteral("A smaller load requirement biases T2 and T1 off, because T4 conducts more with its "
                           "larger base current and the current through R1 and R2 rises."),
        };
    default:
        return {};
    }
}
