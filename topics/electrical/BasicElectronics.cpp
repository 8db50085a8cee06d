/*
 * Runs nine basic electronics sub-topics, whose value buttons, drawing procedures and notes are
 * all chosen by one number from 0 to 8. Constant rows bind the buttons to member variables and
 * their checks, and a second table gives the drawing procedure, offset and page height, so both
 * must keep the same order. Drawing prepares the page first and then runs the procedure. Sub-topic
 * 2 adds a slider whose position is a resistance along the track: scrolling updates its label, and
 * a change recalculates unless the drawing itself is setting the range.
 */
#include "topics/electrical/BasicElectronics.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/Slider.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Being constexpr, the lookup is done at compile time. The constructor passes the same name again
// as text, so the two spellings must agree.
constexpr int16_t Number = formNumberOf("BasicElectronics");

using namespace valueKinds;
using Button = ValueButton<BasicElectronics>;
using B = BasicElectronics;

// Stored as typed; a number beyond the single range does not fit the
// variable.  The battery of the meter circuit and the potentiometer's track
// are range-limited; no other value is.
const Button CircuitRow[] = {{"Battery Voltage", &B::BatteryVoltage, &PositiveVoltage},
                             {"R1", &B::ResistorR1, &Resistance}};
// Writes the same BatteryVoltage as the first sub-topic, but only here is it held to 20 at most.
const Button MeterRow[] = {{"Battery V", &B::BatteryVoltage, &PositiveVoltage, {atMost(20)}},
                           {"R1", &B::ResistorR1, &Resistance}};
// The battery has its own variable here, separate from the other circuits, while VR1 is stored in
// ResistorR1, which those circuits use as R1. The lower limit of 1000 therefore applies only to
// entries made through this button.
const Button PotentiometerRow[] = {{"Battery Voltage", &B::DividerBatteryVoltage, &PositiveVoltage},
                                   {"VR1", &B::ResistorR1, &Resistance, {atLeast(1000)}}};
const Button SeriesRow[] = {{"R1", &B::SeriesR1, &Resistance},
                            {"R2", &B::SeriesR2, &Resistance},
                            {"R3", &B::SeriesR3, &Resistance}};
// I1 and I2 are shared with the two-current sub-topics, so the three rows work on the same
// variables.
const Button ThreeCurrents[] = {{"I1", &B::CurrentI1, &Current},
                                {"I2", &B::CurrentI2, &Current},
                                {"I3", &B::CurrentI3, &Current}};
// Serves both the adding and the subtracting of voltages, which therefore see the same V1 and V2.
const Button TwoVoltages[] = {{"V1", &B::VoltageV1, &Voltage}, {"V2", &B::VoltageV2, &Voltage}};
const Button TwoCurrents[] = {{"I1", &B::CurrentI1, &Current}, {"I2", &B::CurrentI2, &Current}};

// Print, copy, notes and calculations in every sub-topic; no graph.
const SubTopicRow<BasicElectronics> Rows[] = {
    {.title = "Finding Circuit Voltages.", .buttons = CircuitRow},
    {.title = "Measuring Voltage and Current.", .buttons = MeterRow},
    {.title = "Variable Resistance.", .buttons = PotentiometerRow},
    {.title = "Adding Positive Values.", .buttons = SeriesRow},
    {.title = "Adding Negative Values.", .buttons = ThreeCurrents},
    {.title = "Adding Signed Values.", .buttons = TwoVoltages},
    {.title = "Algebraic Addition of Currents.", .buttons = TwoCurrents},
    {.title = "Subtracting Signed Voltages.", .buttons = TwoVoltages},
    {.title = "Subtracting Negative Currents.", .buttons = TwoCurrents},
};

} // namespace

// ---- The sub-topic table ------------------------------------------------------

// How each sub-topic draws: its procedure, the offset and the height of its
// calculations page.
struct BasicElectronicsTable {
    using Procedure = void (BasicElectronics::*)();
    // One row per sub-topic, found by position; inserting a row shifts the number of every
    // sub-topic after it, and the titles, defaults and notes must follow.
    struct Entry {
        // A member function without arguments or result, called on the form after the page has
        // been prepared.
        Procedure draw;
        int16_t offset;      // TextOffsetX while drawing
        int pageHeight;      // of the calculations page
    };

    // The table is a local static, built on first use and kept until the program ends, so
    // references and pointers into it stay valid.
    static const std::array<Entry, 9>& entries()
    {
        using B = BasicElectronics;
        static const std::array<Entry, 9> table = {{
            {&B::DrawCircuitVoltages, 60, 148},
            {&B::DrawMeasuringCircuit, 75, 148},
            {&B::DrawVariableResistor, 0, 148},
            {&B::DrawAddingPositive, 75, 148},
            {&B::DrawAddingNegative, 75, 148},
            {&B::DrawAddingSigned, 75, 167},
            {&B::DrawAlgebraicCurrents, 75, 148},
            {&B::DrawSubtractingVoltages, 75, 148},
            {&B::DrawSubtractingCurrents, 75, 148},
        }};
        return table;
    }

    // Gives null for a number outside the table, which the callers turn into an offset of 0 or no
    // drawing at all.
    static const Entry* entry(int subTopic)
    {
        // The size is cast to int so that the comparison stays signed, and negative numbers are
        // caught before the index becomes unsigned.
        if (subTopic < 0 || subTopic >= static_cast<int>(entries().size()))
            return nullptr;
        return &entries()[static_cast<size_t>(subTopic)];
    }
};

namespace {

QRect rectFromTwips(int left, int top, int width, int height)
{
    using platform::TwipsPerPixel;
    // Each value is divided on its own and any fraction of a pixel is dropped.
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

} // namespace

// ---- The window ---------------------------------------------------------------

BasicElectronics::BasicElectronics()
    : ValueButtonForm(QStringLiteral("BasicElectronics"), Number, QStringLiteral("BASIC ELECTRONICS"))
{
    createValuePairs(4);

    Slider1 = new Slider(Panel3D1);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(rectFromTwips(7320, 480, 3015, 375));
    // The starting range and position are set before the signals are connected, so they cannot
    // reach the handlers while the form is still being built.
    Slider1->setMin(0);
    Slider1->setValue(0);
    // Slider and labels start hidden; setValueLabels shows them for the potentiometer alone.
    Slider1->hide();
    // Pressing the slider counts as a click on the picture.
    connect(Slider1, &Slider::pressed, this, [this] { pictureClicked(); });
    // Scrolling and changing are handled apart: the first refreshes only the resistance label, the
    // second runs the whole calculation.
    connect(Slider1, &Slider::scrolled, this, &BasicElectronics::sliderScrolled);
    connect(Slider1, &Slider::changed, this, &BasicElectronics::sliderChanged);

    Label1 = new Label(QStringLiteral("VR1"), Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectFromTwips(7320, 120, 1125, 375));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();

    Label2 = new Label(Panel3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(rectFromTwips(8520, 120, 1215, 375));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this Qt would not paint the label's own background, and the dark blue set in the
    // palette below would not show.
    Label2->setAutoFillBackground(true);
    QPalette palette = Label2->palette();
    palette.setColor(QPalette::Window, colourFromCode(DarkBlue));
    palette.setColor(QPalette::WindowText, colourFromCode(White));
    Label2->setPalette(palette);
    Label2->hide();
}

void BasicElectronics::onLoad()
{
    // Agrees with the slider's starting position of 0, since no scroll has yet written the label.
    Label2->setCaption(resistanceText(0));
    TopicForm::onLoad();
}

std::span<const SubTopicRow<BasicElectronics>> BasicElectronics::subTopicRows() const
{
    // The span only refers to the rows; they are constants with static storage, so it stays valid
    // after the return.
    return Rows;
}

// Sets all the values, not just those with a button in this sub-topic, because several sub-topics
// share variables. The defaults must also respect the limits of the rows: 6.3 is within the meter
// circuit's 20, and 16000 is above the track's 1000.
void BasicElectronics::setDefaults(int subTopic)
{
    BatteryVoltage = 6.3f;
    // The one default that depends on the sub-topic: the same variable is a 16000 track for the
    // potentiometer and a 47 series resistor elsewhere.
    ResistorR1 = subTopic == 2 ? 16000 : 47;
    DividerBatteryVoltage = 6;
    SeriesR1 = 25;
    SeriesR2 = 1000;
    SeriesR3 = 5000;
    CurrentI1 = 0.02f;
    CurrentI2 = 0.03f;
    CurrentI3 = 0.04f;
    VoltageV1 = 20;
    // Negative on purpose of the signed sums: adding gives 20 + (-50) = -30, while subtracting
    // gives 20 - (-50) = 70.
    VoltageV2 = -50;
}

// The slider and its labels belong to the potentiometer; then each value
// label shows its variable.
void BasicElectronics::setValueLabels(int subTopic)
{
    // The number 2 is the potentiometer's place in both tables and is also tested in setDefaults;
    // all of these change together if the order does.
    const bool potentiometer = subTopic == 2;
    Label1->setVisible(potentiometer);
    Label2->setVisible(potentiometer);
    Slider1->setVisible(potentiometer);
    ValueButtonForm::setValueLabels(subTopic);
}

int16_t BasicElectronics::drawingOffset(int subTopic) const
{
    // An unknown sub-topic draws without an offset.
    const auto* entry = BasicElectronicsTable::entry(subTopic);
    return entry ? entry->offset : int16_t(0);
}

void BasicElectronics::drawSubTopic(int subTopic)
{
    const auto* entry = BasicElectronicsTable::entry(subTopic);
    if (!entry)
        return;
    // The page must be started at this sub-topic's height before its procedure draws on it. The
    // parentheses in the call below are needed, because a function call binds tighter than the
    // member pointer operator.
    startDrawing(entry->pageHeight);
    (this->*entry->draw)();
}

// ---- The potentiometer's slider -------------------------------------------------

// Minimum 0 and maximum VR1, ticks every tenth of the track.  A track that
// does not fit the slider leaves that part of its range as it was; a
// negative track spans VR1 to 0, so that every position lies on the track.
void BasicElectronics::setSliderRange(float track)
{
    // Changing the limits can move the slider's position and signal a change. While this flag is
    // up sliderChanged ignores it; otherwise it would start a new calculation in the middle of the
    // drawing that called here.
    m_settingSliderRange = true;
    // Empty when the track does not fit the integer range, in which case both limits keep their
    // old values.
    const auto end = toInt32(track);
    if (end) {
        // A track of 16000 gives 0 to 16000, and a track of -500 gives -500 to 0. Zero is an end
        // of the range either way.
        Slider1->setMin(std::min(0, *end));
        Slider1->setMax(std::max(0, *end));
    }
    // Tested separately from the track, because a tenth may fit where the whole does not:
    // 3000000000 is too large for 32 bits, but 300000000 is not. A track of 16000 gets ticks every
    // 1600.
    if (const auto spacing = toInt32(std::fabs(track) / 10)) {
        Slider1->setTickFrequency(*spacing);
        // Page Up and Page Down move a tick: a tenth of the track.
        Slider1->setLargeChange(std::max(1, *spacing));
    }
    // Must be reached on every path. A return added above it would leave the flag up, and the
    // user's own slider changes would then be ignored.
    m_settingSliderRange = false;
}

void BasicElectronics::sliderScrolled()
{
    // The slider's range is in the units of the track, so its position is already the resistance
    // and needs no conversion. The drawing is left alone until the change signal arrives.
    Label2->setCaption(resistanceText(static_cast<float>(Slider1->value())));
}

void BasicElectronics::sliderChanged()
{
    // The drawing sets the range itself and reads the position afterwards.
    if (m_settingSliderRange)
        return;
    // Only changes from outside setSliderRange get this far, and they recalculate with the new
    // position.
    results();
}

// ---- Notes ----------------------------------------------------------------------

QStringList BasicElectronics::notes(int subTopic) const
{
    // Each sub-topic returns four paragraphs. Adjacent literals are joined by the compiler with
    // nothing between them, so a piece that breaks between words has to keep its trailing space.
    switch (subTopic) {
    case 0:
        return {QStringLiteral("Calculating a DC voltage means finding the potential difference (PD) which a current "
                               "develops across a device as it flows through it; Ohm's Law, which explains this "
                               "fully, follows later. Here the voltages across the resistor R1 and across the lamp "
                               "are found."),
                QStringLiteral("The resistor and the lamp form a series circuit: the electron current passes through "
                               "one and then through the other. Removing either of them leaves an open circuit, and "
                               "no current flows at all."),
                QStringLiteral("This simple circuit is an introduction to electronics mathematics. The current drawn "
                               "from the battery while the lamp is lit can be calculated: it is the sum of the "
                               "voltages across the resistor and the lamp divided by the total circuit resistance. "
                               "The individual potential differences always add up to the supply potential of the "
                               "battery, which is Kirchhoff's Voltage Law."),
                QStringLiteral("Mind the polarity of the voltage when connecting a test meter: the black lead goes to "
                               "the more negative part of the circuit and the red lead to the more positive part.")};
    // The paragraphs explain the ammeter reading as battery voltage over R1 plus lamp resistance,
    // so raising R1 lowers the current and, with the lamp's resistance fixed, the lamp voltage in
    // the same proportion.
    case 1:
        return {QStringLiteral("The electric current which flows through a circuit is a measure of the rate of flow "
                               "of electric charge (electron movement) past any given point."),
                QStringLiteral("To measure the current an ammeter must first be inserted into the current path, so "
                               "that the current flows through it. Voltages appear across the devices which have "
                               "resistance, as the voltmeter connections show, whereas the current flows through "
                               "them."),
                QStringLiteral("The current can also be calculated using Ohm's Law. The ammeter reads the same at any "
                               "point of the circuit: the battery voltage divided by the resistor value plus the lamp "
                               "resistance, that is by the total circuit resistance."),
                QStringLiteral("Increasing the value of R1 limits the current and the lamp glows less brightly. As the "
                               "resistance of the lamp is fixed, the voltage across its filament falls in direct "
                               "proportion to the current I.")};
    // By the linear rule in the text, the default 6 V battery and 16000 track give 3 V at position
    // 8000, provided nothing loads the output.
    case 2:
        return {QStringLiteral("A variable resistor, or potentiometer, is a fixed resistor with a slider which taps "
                               "its carbon track. VR1 is connected as a potential divider whose output depends on the "
                               "position of the slider: moving it towards [a] raises the output voltage, moving it "
                               "towards [c] lowers it. Is the output linear with the slider position, giving half "
                               "the voltage at the mid point?"),
                QStringLiteral("Yes, but only because the output is open circuit. A load resistance connected across "
                               "the output upsets the linear variation, as explained with voltage dividers."),
                QStringLiteral("In audio amplifiers variable resistors set the volume, bass and treble through DC "
                               "controlled attenuators. In AC circuits they adjust the attenuation of a signal from "
                               "maximum to zero."),
                QStringLiteral("Potentiometers have linear or logarithmic tracks, and the wrong type upsets "
                               "measurements. Wire-wound tracks carry higher currents; there are sub-miniature "
                               "horizontal and vertical types for printed circuit boards, and multiple-turn types "
                               "for greater precision.")};
    // Three paragraphs and an empty fourth keep the list at the same length as the others. With
    // the default resistors the series total is 25 + 1000 + 5000 = 6025.
    case 3:
        return {QStringLiteral("When the numbers to be added are all positive the total will be the cumulative "
                               "addition of each new value."),
                QStringLiteral("An example is when adding resistor values in series, as each resistor is connected the "
                               "total resistance becomes larger."),
                QStringLiteral("Voltages and currents, as we shall see later, can only be added directly when they "
                               "have the same phase angle or direction."),
                QString()};
    // With the default amounts taken as negative, the sum described is (-0.02) + (-0.03) + (-0.04)
    // = -0.09.
    case 4:
        return {QStringLiteral("A negative current is simply a way of mathematically defining a current flowing in "
                               "the opposite direction to a positive one."),
                QStringLiteral("When -I1, -I2 and -I3 are added together at point X to become -I total."),
                QStringLiteral("Normally its good practice to include brackets ( ) around a negative number. It avoids "
                               "confusion of + and - operators appearing next to one another."),
                QStringLiteral("It's useful to remember that a minus added to a minus is just a bigger minus.")};
    // The defaults show the sign rule: 20 and -50 add to -30, negative because 50 is the greater
    // quantity. The last entry is empty to make up four.
    case 5:
        return {QStringLiteral("When positive and negative voltages in a circuit are added they cancel one another, "
                               "and the total takes the sign of the greater quantity. The values may be peak, RMS or "
                               "any instantaneous measurement, as long as one method is used throughout."),
                QStringLiteral("Adding positive and negative numbers is common in AC circuits, the (+) and (-) signs "
                               "indicating voltages or currents in phase opposition."),
                QStringLiteral("During the first half of the waveform the resultant will be in one phase, then "
                               "reversed during the following half cycle."),
                QString()};
    // The text allows either order of subtraction because the result is given without its sign:
    // for 0.02 and 0.03 both orders leave 0.01.
    case 6:
        return {QStringLiteral("Currents can be made to flow in both directions through a conductor, or as in this "
                               "example a resistor. "),
                QStringLiteral("Some electrons moving from left to right will be cancelled out by those moving right "
                               "to left, the sign just represents one or other direction."),
                QStringLiteral("The resultant current being I1 - I2 or I2 - I1. This is the same as adding a positive "
                               "current (flowing in one direction) to a negative current (in the opposite "
                               "direction)."),
                QStringLiteral("The final result is shown without its sign, as it only states an amount of current. "
                               "The direction is usually unimportant for further calculations, and a sign could "
                               "complicate them: in Ohm's Law, for example, it would give a negative voltage.")};
    // The 20 V and -11 V in the text are its own example and do not follow the values typed in; by
    // the stated rule they give 20 + 11 = 31 V.
    case 7:
        return {QStringLiteral("As an example of subtracting a negative value from a positive."),
                QStringLiteral("Consider a series resistor network, which measures 20V at one end and -11V at the "
                               "other. What is the potential difference between the two ends?"),
                QStringLiteral("The rule for subtracting a negative value from a positive is, change the sign of the "
                               "negative (-n2) and add."),
                QStringLiteral("When calculating the voltage or potential difference, ignore the sign of the final "
                               "answer.")};
    // Changing the sign of n2 and adding turns, for example, 0.02 - (-0.03) into 0.02 + 0.03 =
    // 0.05. The empty entry again fills the fourth place.
    case 8:
        return {QStringLiteral("Calculations in electronics often involve negative numbers."),
                QStringLiteral("Remember that a negative value is usually a current or voltage with the opposite phase "
                               "to that of a similar amount or value which is positive."),
                QStringLiteral("This calculation can be made easier by changing the sign of n2 and adding."),
                QString()};
    // A number outside 0 to 8 gets an empty list, not four blank paragraphs, so a caller cannot
    // count on four entries here.
    default:
        return {};
    }
}
