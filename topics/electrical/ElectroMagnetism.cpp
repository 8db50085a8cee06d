/*
 * Runs a teaching window on magnetism with ten sub-topics, from bar magnets and the fields of
 * conductors and coils to magnetic circuits, force and induction. Constant tables give the
 * sub-topics their titles, value buttons and trigger captions, and tie the buttons to fields
 * through member pointers. The constructor builds two magnets with clickable pole letters; a click
 * or a trigger changes the state first and then calls results(). Drawing and notes both switch on
 * the sub-topic number, so that numbering holds tables, pictures and texts together. Fields such
 * as Flux, PathLength, Turns and SwitchOn are shared between sub-topics, not kept separately for
 * each.
 */
#include "topics/electrical/ElectroMagnetism.h"

#include "contents/FormNumbers.h"
#include "library/WorkedStep.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "platform/ChildPlacement.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"

#include <QFont>
#include <QPointF>
#include <cmath>

namespace {

// Looked up at compile time from the same name that the constructor passes to the base class, so
// the number cannot drift from the name at run time.
constexpr int16_t Number = formNumberOf("ElectroMagnetism");
// The sub-topic numbers run from 0 without gaps and follow the order of the entries in Rows:
// AirGap is 5 and its row is the sixth. Moving a row without renumbering would pair a title and
// its buttons with another sub-topic's drawing, triggers and notes.
constexpr int Attraction = 0;
constexpr int StraightConductor = 1;
constexpr int SingleCoil = 2;
constexpr int ElectroMagnet = 3;
constexpr int ClosedCircuit = 4;
constexpr int AirGap = 5;
constexpr int ConductorForce = 6;
constexpr int MagnetInduction = 7;
constexpr int CoilInduction = 8;
constexpr int SelfInduction = 9;

// A pole area is at most 1 m²; the path around an air gap at least the gap.
constexpr double PoleAreaLimit = 10000;
// Lengths here are in centimetres and areas in square centimetres: the area limit of 10000 is 100
// x 100 cm, and the shortest path is half a centimetre.
constexpr double GapPathLimit = 0.5;

// The kinds with units of their own, and whole numbers shown rounded.
constexpr ValueKind FluxKind{"Flux.", FormatFlux};
// Serves the flux lines as well as the turns and conductors. The kind governs the text that is
// shown; whether an entry is cut to a whole number depends on the entry mode, which is Magnitude
// for the lines and Count for the other two.
constexpr ValueKind WholeNumber{"Positive Integer No.", valueKinds::FormatDecimalRounded};

// The magnets: 137 x 33 pixels (2055 x 495 twips), a pole letter 25 wide
// at each end and the name 24 in.
constexpr int MagnetWidth = 137;
constexpr int MagnetHeight = 33;
constexpr int PoleWidth = 25;
// Follows from the two widths, 137 - 25 = 112, so that the right letter ends flush with the
// magnet's edge. It is written out as a number and must be changed by hand together with
// MagnetWidth or PoleWidth.
constexpr int RightPoleLeft = 112;
constexpr int NameLeft = 24;
constexpr int NameWidth = 20;
const QColor MagnetColour(255, 192, 128);

using Button = ValueButton<ElectroMagnetism>;

// Every value is taken as its magnitude, a count as a whole number.  A value
// beyond its range (the single range, or the 16-bit range of a count)
// cannot be stored and leaves the value as it was.
constexpr Entry Magnitude = Entry::Magnitude;
constexpr Entry Count = Entry::Count;
// A button lists its caption, the field it edits, the kind that formats the value, an optional
// range and the entry mode. The member pointer carries no object, so one constant table can serve
// any instance of the window. Empty braces set no limit of their own.
const Button PoleRow[] = {{"Flux", &ElectroMagnetism::Flux, &FluxKind, {}, Magnitude},
                          {"Area", &ElectroMagnetism::PoleArea, &valueKinds::Area, {atMost(PoleAreaLimit)}, Magnitude}};
// With five entries this row and GapRow are the longest, which sets the number of value pairs the
// constructor has to create.
const Button CircuitRow[] = {{"No flux lines", &ElectroMagnetism::FluxLines, &WholeNumber, {}, Magnitude},
                             {"Length of path L", &ElectroMagnetism::PathLength, &valueKinds::Length, {}, Magnitude},
                             {"Field strength H", &ElectroMagnetism::FieldStrength,
                              &valueKinds::PositiveDecimalRounded, {}, Magnitude},
                             {"Core size cm\u00B2", &ElectroMagnetism::CoreArea, &valueKinds::Area, {}, Magnitude},
                             {"No. turns", &ElectroMagnetism::Turns, &WholeNumber, {}, Count}};
// Edits the same five fields as CircuitRow, and differs only in the lower limit on the path.
// Values can therefore be compared between the closed circuit and the one with a gap.
const Button GapRow[] = {{"No flux lines", &ElectroMagnetism::FluxLines, &WholeNumber, {}, Magnitude},
                         {"Length of path L",
                          &ElectroMagnetism::PathLength,
                          &valueKinds::Length,
                          {atLeast(GapPathLimit)},
                          Magnitude},
                         {"Field strength H", &ElectroMagnetism::FieldStrength,
                          &valueKinds::PositiveDecimalRounded, {}, Magnitude},
                         {"Core size cm\u00B2", &ElectroMagnetism::CoreArea, &valueKinds::Area, {}, Magnitude},
                         {"No. turns", &ElectroMagnetism::Turns, &WholeNumber, {}, Count}};
// PathLength is the field the two circuit rows edit as well, so there is one length for the three
// sub-topics, not one for each.
const Button ForceRow[] = {{"Flux Density B", &ElectroMagnetism::FluxDensity, &valueKinds::PositiveDecimalRounded,
                            {}, Magnitude},
                           {"Length of path L", &ElectroMagnetism::PathLength, &valueKinds::Length, {}, Magnitude},
                           {"Current I", &ElectroMagnetism::Current, &valueKinds::Current, {}, Magnitude},
                           {"Conductors N", &ElectroMagnetism::Conductors, &WholeNumber, {}, Count}};
// Used by both the permanent magnet and the self induction rows, so a change to a caption or a
// limit here affects two sub-topics. Flux is also the field behind the first button of PoleRow.
const Button InductionRow[] = {{"Flux", &ElectroMagnetism::Flux, &FluxKind, {}, Magnitude},
                               {"time t", &ElectroMagnetism::ChangeTime, &valueKinds::Time, {}, Magnitude},
                               {"No. turns", &ElectroMagnetism::Turns, &WholeNumber, {}, Count},
                               {"Coil Resistance", &ElectroMagnetism::CoilResistance, &valueKinds::Resistance, {},
                                Magnitude}};

// Print, copy and notes in every sub-topic; most add calculations.
// Trigger(0) reads "Switch S1" after every set-up; the drawings caption the
// others from the window's flags.
constexpr int16_t WithoutCalculations = toolbar::WithoutCalculations;
// Members left out of an entry keep the defaults of the row type, so a row without triggers or
// without a toolbar mask needs no mention of them. The table has static storage, which lets
// subTopicRows() hand out a view of it without copying.
const SubTopicRow<ElectroMagnetism> Rows[] = {
    {.title = "Attraction and Repulsion.", .buttons = PoleRow},
    {.title = "Magnetic Field of a Straight Conductor.",
     .toolbarMask = WithoutCalculations,
     .triggers = {"Switch S1", "Reverse Supply"}},
    {.title = "Magnetic Field of a Single Coil.", .toolbarMask = WithoutCalculations, .triggers = {"Switch S1"}},
    {.title = "Electro-magnet.", .toolbarMask = WithoutCalculations, .triggers = {"Switch S1"}},
    {.title = "A Closed Magnetic Circuit.", .buttons = CircuitRow},
    {.title = "Magnetic Circuit with an Air Gap.", .buttons = GapRow},
    {.title = "Force on a Conductor in a Magnetic Field.", .buttons = ForceRow, .triggers = {"Switch S1"}},
    {.title = "Permanent Magnet Induction.", .buttons = InductionRow, .triggers = {"Switch S1", "Remove Magnet"}},
    {.title = "Electro-magnetic Induction.", .toolbarMask = WithoutCalculations, .triggers = {"Switch S1"}},
    {.title = "Self Induction and Back EMF", .buttons = InductionRow, .triggers = {"Switch S1"}},
};

// The letter becomes a child of its magnet, so it moves, hides and is deleted with it. Filling the
// background is essential: without it the Window colour that setPoleColour() sets later would not
// be painted. The yellow text colour is set once here and stays the same when the poles are
// swapped.
Label* makePoleLetter(QWidget* magnet, const QString& letter)
{
    auto* pole = new Label(letter, magnet);
    QFont font(QStringLiteral("Verdana"), 18);
    font.setBold(true);
    pole->setFont(font);
    pole->setAlignment(Qt::AlignCenter);
    pole->setWordWrap(false);
    pole->setAutoFillBackground(true);
    QPalette palette = pole->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    pole->setPalette(palette);
    pole->setCursor(Qt::PointingHandCursor);
    return pole;
}

// Works on a copy of the label's palette and replaces the Window colour alone, so the yellow
// letter set by makePoleLetter() survives. A null label is passed over.
void setPoleColour(Label* pole, int32_t colour)
{
    if (!pole)
        return;
    QPalette palette = pole->palette();
    palette.setColor(QPalette::Window, colourFromCode(colour));
    pole->setPalette(palette);
}

// The explicit hide() matters because Qt shows child widgets along with their parent unless they
// were hidden on purpose. Without it both magnets would appear as soon as the window opens; as it
// is, they wait for placeMagnet().
PictureBox* makeMagnet(QWidget* area, const QString& name)
{
    auto* magnet = new PictureBox(area);
    magnet->setObjectName(name);
    magnet->setPixelSize(MagnetWidth, MagnetHeight);
    magnet->setBackColour(MagnetColour);
    magnet->hide();
    return magnet;
}

// The pole letters fill the ends of their magnet; the name stands 24 in.
void layoutMagnet(Label* leftPole, Label* rightPole, Label* name)
{
    // The positions are relative to the magnet, which is the labels' parent, so the same numbers
    // fit both magnets and need no update when a magnet is moved. A missing label is skipped and
    // the others are still laid out.
    if (leftPole)
        leftPole->setGeometry(0, 0, PoleWidth, MagnetHeight);
    if (rightPole)
        rightPole->setGeometry(RightPoleLeft, 0, PoleWidth, MagnetHeight);
    if (name) {
        name->setGeometry(NameLeft, 0, NameWidth, MagnetHeight);
        name->setAlignment(Qt::AlignCenter);
    }
}

} // namespace

// The order of the steps counts: the magnets must exist before the letters and names that become
// their children, and the labels must be in their arrays before layoutMagnet() fetches them.
// Picture1 comes from the base class and has to be ready by the time this body runs.
ElectroMagnetism::ElectroMagnetism()
    : ValueButtonForm(QStringLiteral("ElectroMagnetism"), Number, QStringLiteral("MAGNETISM"))
{
    // Five pairs cover the longest button rows, CircuitRow and GapRow; a row with a sixth value
    // would need a larger number here.
    createValuePairs(5);
    createTriggers(3);

    MagnetA = makeMagnet(Picture1, QStringLiteral("MagnetA"));
    MagnetB = makeMagnet(Picture1, QStringLiteral("MagnetB"));
    const QString letters[] = {QStringLiteral("N"), QStringLiteral("S")};
    for (int i = 0; i < 4; ++i) {
        // Labels 0 and 1 go to magnet A, 2 and 3 to magnet B, with N on even and S on odd numbers.
        // For i = 2 this gives an N on the left of magnet B. reversePoles() and Label1_Click()
        // rely on this numbering.
        Label* pole = makePoleLetter(i < 2 ? MagnetA : MagnetB, letters[i % 2]);
        Label1.add(i, pole);
        // The index is captured by value, since the loop variable is gone by the time a letter is
        // clicked.
        runHandler(pole, &Label::clicked, [this, i] { Label1_Click(i); });
    }
    Label2.add(0, new Label(QStringLiteral("A"), MagnetA));
    Label2.add(1, new Label(QStringLiteral("B"), MagnetB));
    layoutMagnet(Label1(0), Label1(1), Label2(0));
    layoutMagnet(Label1(2), Label1(3), Label2(1));

    // Gives the filings a pattern from the start, before the switch of the straight conductor has
    // been pressed for the first time.
    ScatterFilings();
}

std::span<const SubTopicRow<ElectroMagnetism>> ElectroMagnetism::subTopicRows() const
{
    return Rows;
}

// The sub-topic number is ignored: the same starting values serve all ten, which works because the
// sub-topics share their fields. The path of 25 and the pole area of 40 lie within the limits set
// in the button tables.
void ElectroMagnetism::setDefaults(int /*subTopic*/)
{
    // The magnets are widgets lying on the drawing area, not part of the drawing, so they must be
    // hidden explicitly. placeMagnet() brings back those that are wanted.
    if (MagnetA)
        MagnetA->hide();
    if (MagnetB)
        MagnetB->hide();
    // Both magnets read "N" on the left again.
    MagnetReversed = {-1, -1};
    // The flags are set just before because reversePoles() reads them: a nonzero flag puts N on
    // the left, and the call then toggles the flag so that the next click puts S there. Without
    // the reset, a magnet that had been turned could come out either way.
    reversePoles(0);
    reversePoles(1);

    MagnetPosition = 90;
    ChangeTime = 0.003;
    PoleArea = 40;
    Flux = 0.01;
    CoilResistance = 20;
    FluxLines = 280000;
    PathLength = 25;
    Turns = 280;
    FieldStrength = 14;
    CoreArea = 20;
    FluxDensity = 3;
    Current = 10;
    Conductors = 5;
    // SwitchOn and PolarityReversed belong to the window and are kept.
}

void ElectroMagnetism::setTriggerCaption(int index, const QString& caption)
{
    Trigger.ifPresent(index, [&](CommandButton* button) { button->setCaption(caption); });
}

// What a trigger does depends on the sub-topic as well as on its index, so the same button can
// work a switch, reverse a supply or move a magnet. State is changed first and results() comes
// last, also for sub-topics and indexes that match no case.
void ElectroMagnetism::triggerPressed(int index)
{
    const int sub = subTopic();
    // Reads SwitchOn when called, so it must run after the toggle: a nonzero flag gives "S1 Open",
    // zero gives "S1 Closed".
    auto switchCaption = [this] {
        setTriggerCaption(0, SwitchOn != 0 ? QStringLiteral("S1 Open") : QStringLiteral("S1 Closed"));
    };
    switch (sub) {
    case Attraction:
    case ElectroMagnet:
        if (index == 0) {
            SwitchOn = toggled(SwitchOn);
            switchCaption();
        } else if (index == 1) {
            PolarityReversed = toggled(PolarityReversed);
        }
        break;
    case StraightConductor:
        if (index == 0) {
            // The filings are scattered anew whenever the switch is pressed, for closing as well
            // as opening. Reversing the supply below leaves them where they are and changes the
            // polarity alone.
            ScatterFilings();
            SwitchOn = toggled(SwitchOn);
            switchCaption();
        } else if (index == 1) {
            PolarityReversed = toggled(PolarityReversed);
        }
        break;
    case SingleCoil:
        // With a single coil the first trigger reverses the current and leaves SwitchOn untouched.
        if (index == 0)
            PolarityReversed = toggled(PolarityReversed);
        break;
    case MagnetInduction:
        // SwitchOn serves here as the direction of the last move: -1 for the first trigger, 0 for
        // the second. It is set, not toggled, so repeated presses keep moving the magnet the same
        // way. From the default 90, two presses of the first trigger give 100 and one of the
        // second brings it back to 95. The sum is computed as int, hence the cast to the 16-bit
        // field.
        if (index == 0) {
            SwitchOn = -1;
            MagnetPosition = static_cast<int16_t>(MagnetPosition + 5);
        } else if (index == 1) {
            SwitchOn = 0;
            MagnetPosition = static_cast<int16_t>(MagnetPosition - 5);
        }
        break;
    case ConductorForce:
    case CoilInduction:
    case SelfInduction:
        // The caption is not set here, unlike in the cases that call switchCaption().
        if (index == 0)
            SwitchOn = toggled(SwitchOn);
        break;
    default:
        break;
    }
    results();
}

// Each filing starts inside the card (x 180..401, y 130..271) and spans at
// most 5 units each way; a new pattern at every scatter.
void ElectroMagnetism::ScatterFilings()
{
    // Without a random source the filings keep the positions they had.
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    random->randomize();
    // Halves go to the even neighbour. A draw of 0.5 gives x = 0.5 * 221 + 180 = 290.5, stored as
    // 290, and an offset of 2.5, stored as 2.
    auto whole = [](double value) { return static_cast<int32_t>(roundHalfEven(value)); };
    // Counts from 1 up to and including FilingCount, so the arrays need FilingCount + 1 elements
    // and element 0 is not written here. Code that reads the filings has to use the same range.
    for (int i = 1; i <= FilingCount; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        FilingX[idx] = whole(random->next() * 221.0 + 180.0);
        FilingY[idx] = whole(random->next() * 141.0 + 130.0);
        FilingDX[idx] = whole(random->next() * 5.0);
        FilingDY[idx] = whole(random->next() * 5.0);
    }
}

// "N" always on light blue, "S" on light red.
void ElectroMagnetism::reversePoles(int magnet)
{
    // The number is used as an index into the flags and, doubled, into the labels, so anything but
    // 0 or 1 is turned away first. Magnet 1 owns labels 2 and 3.
    if (magnet < 0 || magnet > 1)
        return;
    const auto m = static_cast<std::size_t>(magnet);
    Label* left = Label1(2 * magnet);
    Label* right = Label1(2 * magnet + 1);
    // The flag is read before it is toggled at the end, so it tells what this call will show, not
    // what is showing now. With -1 the left end becomes N; after the toggle the next call makes it
    // S.
    const bool nowNorthLeft = MagnetReversed[m] != 0;
    if (left) {
        left->setCaption(nowNorthLeft ? QStringLiteral("N") : QStringLiteral("S"));
        setPoleColour(left, nowNorthLeft ? Blue : Red);
    }
    if (right) {
        right->setCaption(nowNorthLeft ? QStringLiteral("S") : QStringLiteral("N"));
        setPoleColour(right, nowNorthLeft ? Red : Blue);
    }
    MagnetReversed[m] = toggled(MagnetReversed[m]);
}

// Integer division finds the magnet: letters 0 and 1 give 0, letters 2 and 3 give 1. A click on
// either end therefore turns the whole magnet, and results() follows once the letters and colours
// have changed.
void ElectroMagnetism::Label1_Click(int index)
{
    if (index >= 0 && index <= 3)
        reversePoles(index / 2);
    results();
}

void ElectroMagnetism::placeMagnet(int magnet, double left, double top)
{
    // Number 0 selects magnet A and any other number magnet B. The box is shown only after
    // placeInPicture() has reported success, so a magnet that could not be placed does not pop up
    // at an old position.
    PictureBox* box = magnet == 0 ? MagnetA : MagnetB;
    if (box && Picture1 && placeInPicture(*Picture1, *box, QPointF(left, top)))
        box->show();
}

// A magnet keeps its size in pixels; its width in drawing units shrinks as
// the drawing area grows.
double ElectroMagnetism::magnetWidth() const
{
    if (!Picture1 || !MagnetA)
        return MagnetWidth;
    // Converting both ends and subtracting cancels the origin of the drawing scale. If a pixel is
    // worth 0.5 units and the scale starts at -10, the ends are 58.5 and -10, which gives 68.5
    // units for 137 pixels.
    const double width = Picture1->toLogical(QPointF(MagnetA->width(), 0)).x() - Picture1->toLogical(QPointF(0, 0)).x();
    // A scale that yields no finite, positive width falls back to the width in pixels, so callers
    // always get a usable number.
    return std::isfinite(width) && width > 0 ? static_cast<double>(width) : MagnetWidth;
}

// The magnetic flux symbol in a formula, centred at (x, y).
void ElectroMagnetism::DrawFluxSymbol(int16_t x, int16_t y, int32_t colour)
{
    // Two outlines share centre and radius and differ in aspect, 0.8 against 1.0, which thickens
    // the ring on two sides like the printed letter. The stroke through it starts 4 units from the
    // centre, the radius of the ring: at 96 for y = 100.
    DrawCircle(12, x, y, 4, colour, 0, 0, 0.8);
    DrawCircle(12, x, y, 4, colour, 0, 0, 1.0);
    DrawLine(12, x, static_cast<double>(y - 4), 0, 0, 9, colour);
}

// DrawCircle takes its angles in radians; this wrapper lets drawings state them in degrees, so
// that 180 is passed on as about 3.1416. The other arguments go through unchanged.
void ElectroMagnetism::arcDegrees(double mode, double x, double y, double radius, int32_t colour, double fromDegrees,
                                  double toDegrees, double aspect)
{
    DrawCircle(mode, x, y, radius, colour, fromDegrees * RadiansPerDegree, toDegrees * RadiansPerDegree, aspect);
}

// FormatDecimal writes into a string it is given; returning that string lets the text be used
// directly inside a larger expression.
QString ElectroMagnetism::exactDecimalText(double value)
{
    QString text;
    FormatDecimal(value, text, 0);
    return text;
}

// A number outside the ten draws nothing. A further sub-topic needs a constant, an entry in Rows,
// a case here and one in notes(), and a case in triggerPressed() if it has triggers.
void ElectroMagnetism::drawSubTopic(int subTopic)
{
    switch (subTopic) {
    case Attraction: DrawAttractionRepulsion(); break;
    case StraightConductor: DrawStraightConductorField(); break;
    case SingleCoil: DrawSingleCoilField(); break;
    case ElectroMagnet: DrawElectroMagnet(); break;
    case ClosedCircuit: DrawClosedMagneticCircuit(); break;
    case AirGap: DrawAirGapCircuit(); break;
    case ConductorForce: DrawConductorForce(); break;
    case MagnetInduction: DrawMagnetInduction(); break;
    case CoilInduction: DrawElectroMagneticInduction(); break;
    case SelfInduction: DrawSelfInduction(); break;
    default: break;
    }
}

// Each string in the list is one paragraph. The compiler joins the adjacent literals without
// adding anything, so a piece that is continued must end in its own space or two words run
// together.
QStringList ElectroMagnetism::notes(int subTopic) const
{
    switch (subTopic) {
    case Attraction:
        return {
            QStringLiteral("Two bar magnets placed end to end either attract or repel each other. Click a pole "
                           "letter to turn a magnet round."),
            QStringLiteral("A bar magnet is a permanent magnet: it keeps its magnetism. Its flux acts on any similar "
                           "field near it. Two magnets that attract behave as one long magnet, the flux passing "
                           "through both of them."),
            QStringLiteral("The strength of a magnet is its flux, measured in webers (Wb): the lines of force that "
                           "leave the North pole and enter the South pole. The flux is concentrated at the poles. "
                           "Flux density counts the lines passing through an area of 1 sq cm; its unit is the "
                           "tesla (T), one weber per square metre."),
            QStringLiteral("The physical size of a magnet does not decide its strength: its flux density does."),
        };
    // The random order described here is what ScatterFilings() produces, and reversing the current
    // is the second trigger of this sub-topic.
    case StraightConductor:
        return {
            QStringLiteral("Iron filings are sprinkled on a card and tapped until they lie in random order. A "
                           "straight wire passes through the card and is connected across a DC supply. When the "
                           "switch is closed conventional current flows from positive to negative and magnetises "
                           "each filing, giving it a North and a South pole like a compass needle."),
            QStringLiteral("The filings then arrange themselves in concentric circles around the conductor."),
            QStringLiteral("The right-hand screw rule gives the direction of the field: current flowing down "
                           "through the card gives a clockwise field. Reversing the current reverses the field."),
            QStringLiteral("The flux density is greatest close to the wire and falls away towards the edges of the "
                           "card."),
        };
    case SingleCoil:
        return {
            QStringLiteral("The right-hand screw rule also gives the flux pattern of a coil."),
            QStringLiteral("The coil is seen through one of its loops. Where the current flows up through the card "
                           "the pattern is anticlockwise, where it flows down it is clockwise. Reversing the "
                           "battery reverses the pattern."),
            QStringLiteral("The central arrow shows the direction of the flux. More turns strengthen the field "
                           "inside the coil, and winding the coil on ferrite or soft iron concentrates the flux "
                           "further."),
        };
    case ElectroMagnet:
        return {
            QStringLiteral("An electro-magnet is a coil wound on a ferrous material such as soft iron."),
            QStringLiteral("It is also called a solenoid. Closing the switch magnetises the core. More current or "
                           "more turns make the magnet stronger, until the core saturates."),
            QStringLiteral("The direction of the flux decides which end of the core is North and which is South; "
                           "reversing the current swaps them."),
            QStringLiteral("Electro-magnets are used in relay switches, and in cranes that lift a car body and drop "
                           "it when the current is switched off. A horseshoe winding brings the poles closer "
                           "together and concentrates the force."),
        };
    case ClosedCircuit:
        return {
            QStringLiteral("A magnetic circuit is the path taken by a magnetic field. A permanent magnet whose poles "
                           "are joined by three soft-iron pieces forms a closed, continuous path, with very little "
                           "field outside it."),
            QStringLiteral("Reluctance is a material's resistance to magnetic flux. Iron is a good magnetic "
                           "conductor: its reluctance is low."),
            QStringLiteral("In the second, transformer-like diagram the current in a coil replaces the magnet; the "
                           "current needed is found from the formulas shown. The core material sets the field. "
                           "Permeability is the flux density divided by the magnetising force."),
            QStringLiteral("As a current follows from an e.m.f., a flux follows from a magnetomotive force, which is "
                           "proportional to the current and the number of turns. The constant 1.257 converts the "
                           "m.m.f. into ampere-turns."),
        };
    // The last paragraph gives the reason for the lower limit in GapRow: a path that includes the
    // gap cannot be shorter than the gap.
    case AirGap:
        return {
            QStringLiteral("This magnetic circuit has an air gap. Air has a very high reluctance, so the gap must be "
                           "kept short. In practice the gap may hold the moving coil of a motor or a meter."),
            QStringLiteral("The gap greatly raises the ampere-turns needed for a given number of flux lines."),
            QStringLiteral("Compare the current needed here with the current needed without the gap in the previous "
                           "sub-topic. The length of the path always includes the width of the gap."),
        };
    case ConductorForce:
        return {
            QStringLiteral("A conductor placed between two opposing magnet poles has no effect on the field while no "
                           "current flows in it."),
            QStringLiteral("A current sets up concentric, clockwise lines of force around the conductor. Above the "
                           "conductor they run the same way as the main field, which is crowded and reinforced; "
                           "below it they oppose the main field, which is thinned."),
            QStringLiteral("The lines of force try to shorten and push the conductor down. Reversing either the "
                           "poles or the current pushes it up instead."),
            QStringLiteral("The force is calculated as shown."),
        };
    // Inserting and removing correspond to the two triggers, which move the magnet 5 units one way
    // or the other.
    case MagnetInduction:
        return {
            QStringLiteral("An EMF can be generated with a permanent magnet and a coil. A centre-zero current meter "
                           "across the coil deflects either way."),
            QStringLiteral("Inserting the magnet links its lines of force with the turns of the coil. The meter "
                           "deflects only while the magnet moves, and faster movement gives a larger EMF."),
            QStringLiteral("The induced current opposes the motion, as two like poles would; when the magnet is "
                           "removed an attraction is felt."),
            QStringLiteral("The induced EMF is proportional to the number of turns."),
        };
    case CoilInduction:
        return {
            QStringLiteral("An electro-magnet, a coil with an iron core, replaces the permanent magnet. A constant "
                           "(DC) primary current does not move the meter; an increasing or decreasing one induces "
                           "a current in the outer, secondary coil."),
            QStringLiteral("When the increasing current reaches its maximum nothing changes any more; when the "
                           "current is switched off the field collapses."),
            QStringLiteral("A growing primary current expands its field across the secondary and induces an EMF of "
                           "reverse polarity that opposes the change."),
            QStringLiteral("The induced field opposes the change and tries to keep the existing flux going. A "
                           "changing current in one coil drives an EMF in another: the principle of the "
                           "transformer."),
        };
    // The period of change is the "time t" button, ChangeTime. By Faraday's law, with flux in
    // webers and time in seconds, the defaults give 280 * 0.01 / 0.003, about 933 V; shortening
    // the time to 0.001 raises this to 2800 V.
    case SelfInduction:
        return {
            QStringLiteral("The voltage across a coil does not change at once when a current starts: the coil's own "
                           "field induces a back-EMF that opposes the growth of the current and the applied "
                           "voltage."),
            QStringLiteral("Once the current is steady the back-EMF falls to zero. When the current is reduced the "
                           "induced EMF tries to maintain it, slowing its decline."),
            QStringLiteral("The back-EMF can become very high, mainly through the speed of the change: try a shorter "
                           "period of change. Designs with large inductors need protection for sensitive "
                           "components."),
        };
    // An unknown sub-topic has no notes, and the caller gets an empty list.
    default:
        return {};
    }
}
