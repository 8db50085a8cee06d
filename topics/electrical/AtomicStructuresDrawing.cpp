/*
 * Draws the atomic-structure figures: hydrogen, the shell rings, four element atoms, a covalent
 * lattice, and a silicon crystal that is pure or doped. The element and doped figures take what
 * varies from two constant tables, and small helpers for electrons, nuclei and valence points are
 * shared between figures. Shapes are painted straight onto the current picture, so the order of
 * calls is part of each figure. Most calls take drawing positions, while orbit points are plotted
 * in picture positions; TextOffsetX and TextScaleY link the two. MaterialState picks the crystal
 * variant.
 */
#include "topics/electrical/AtomicStructures.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <cmath>
#include <initializer_list>

using namespace worked;

namespace {

constexpr double Degree = RadiansPerDegree;
constexpr double Half = 180 * Degree;
constexpr double Full = 360 * Degree;

// The point of the nucleus and orbits of the element drawings (picture units).
constexpr double NucleusX = 220;
// The orbits are centred on OrbitY, 3 units less than this, so the two heights need moving
// together.
constexpr double NucleusY = 138;
constexpr double OrbitY = 135;

// The tilt is in degrees but reaches the curve only as tan(tilt) / 5, so it sets a slant, not a
// true rotation: 75 gives a shear of about 0.75, while 120 gives about -0.35 and leans the other
// way. Values near 90 make the tangent explode.
struct Orbit {
    // a is the half-width along x, and b the half-height before the shear is added.
    double tilt, a, b;
    int16_t electrons;
    int32_t colour;
};

// Sub-topics 2 to 5.
struct Element {
    const char* caption;
    // Counts table numbers, not nucleons: a nucleon takes three of them, so 36 draws 12 nucleons
    // and 84 draws 28.
    int nucleusEntries;
    // An initializer_list does not own its values. They live as long as the constant table
    // brace-initialised with them, so an Element built inside a function and returned from it
    // would refer to dead storage.
    std::initializer_list<Orbit> orbits;
    // These repeat the electron counts of the orbits for the panel, so change both together:
    // copper has 2, 8, 18 and 1 in either place.
    int16_t k, l, m, n;
    // Matches the colour of the last orbit in the same row, which ties the valence diagram to the
    // outer shell.
    int32_t valenceColour;
    int16_t valenceElectrons;
    const char* name;
};

// DrawElementAtom indexes this directly, so the row order is the element numbering, starting at 0.
const Element Elements[] = {
    {"Carbon Atom.", 36, {{75, 75, 30, 2, DarkGreen}, {120, 115, 30, 4, Blue}}, 2, 4, 0, 0, Blue, 4, "Carbon"},
    {"Silicon Atom.", 84, {{75, 75, 30, 2, DarkGreen}, {120, 115, 30, 8, Blue}, {205, 145, 30, 4, Red}}, 2, 8, 4, 0,
     Red, 4, "Silicon"},
    {"Copper Atom.", 105,
     {{75, 75, 30, 2, DarkGreen}, {120, 115, 30, 8, Blue}, {205, 145, 30, 18, Red}, {100, 80, 45, 1, DarkMagenta}}, 2,
     8, 18, 1, DarkMagenta, 1, "Copper"},
    {"Germanium Atom.", 126,
     {{75, 75, 30, 2, DarkGreen}, {120, 115, 30, 8, Blue}, {205, 145, 30, 18, Red}, {100, 80, 45, 4, DarkMagenta}}, 2,
     8, 18, 4, DarkMagenta, 4, "Germanium"},
};

// The doped materials: what differs between N-type (1) and P-type (2).
struct Doping {
    // Used for both the disc behind the impurity atom and the block of material, so the reader can
    // connect them.
    int32_t highlight;
    const char* impurity; // a pentavalent atom gives electrons, a trivalent one takes them
    const char* atomText;
    const char* materialName;
    const char* lines[3];
    int16_t linesX[3];
    const char* minority;
    // The five minority signs share one column; the first stands 10 below minorityTop.
    int16_t minorityX, minorityTop;
    const char* majority;
    // The first of the six majority columns stands 10 to the right of this: 67 gives columns 77 to
    // 127, and 79 gives 89 to 139. The minority column at 137 or 78 lies just outside them.
    int16_t majorityBase;
};

const Doping Dopings[] = {
    {Cyan, "Donor impurity ", "pentavalent atom.", "n-type semiconductor material",
     {"electrons are majority carriers", "pulled to the left by (+) potential", "holes to the right by (-) potential."},
     {30, 30, 30}, "+", 137, 203, "-", 67},
    {Yellow, "Acceptor impurity ", "trivalent atom.", "p-type semiconductor material",
     {"holes are majority carriers", "attracted to the right by (-) potential",
      "electrons to the left by (+) potential."},
     {30, 20, 20}, "-", 78, 202, "+", 79},
};

// Takes picture positions and applies neither offset nor scale, so callers scale y first. Points
// are dropped when there is no picture or a coordinate is infinite or not a number.
void plotPoint(double x, double y)
{
    if (CurrentPicture && std::isfinite(x) && std::isfinite(y))
        CurrentPicture->pset(QPointF(x, y), paletteColour(Black));
}

const QString Minus = QStringLiteral("-");

} // namespace

// ---- Shared parts of the atom figures --------------------------------------------

QPoint AtomicStructures::valencePoint(int16_t x, int16_t y, double angle)
{
    // The line is really drawn, in white, and its far end is then read back from the picture as
    // the electron's place. Taking the offset off x turns the result into a drawing position that
    // drawElectron can use. Without a picture the centre itself is returned.
    DrawLineAtAngle(0, x, y, 30, angle, White, 0);
    if (!CurrentPicture)
        return {x, y};
    // The library leaves the end with x as a picture position and y as a
    // drawing position.
    const int16_t endX = clampToInt16(roundHalfEven(CurrentPicture->currentX()) - TextOffsetX);
    const int16_t endY = clampToInt16(roundHalfEven(CurrentPicture->currentY()));
    return {endX, endY};
}

// dashX and dashUp only nudge the minus sign within the dot; callers pass 0 or 1 across and 6 to 9
// up.
void AtomicStructures::drawElectron(int16_t x, int16_t y, int32_t colour, int16_t dashX, int16_t dashUp)
{
    DrawCircle(-3, x, y, 5, colour);
    PrintTextCentred(x + dashX, y - dashUp, Minus, White, 8, 0);
}

void AtomicStructures::drawNucleus(int16_t x, int16_t y, int32_t colour, const QString& charge, int16_t textUp,
                                   int32_t textColour)
{
    // Wide enough for a two-figure charge to stand inside it.
    DrawCircle(-3, x, y, 11, colour);
    // textUp lifts the charge text from the centre line, as dashUp does for the electron's sign.
    PrintTextCentred(x, y - textUp, charge, textColour, 8, 0);
}

// ---- Sub-topic 0: hydrogen ------------------------------------------------------------

void AtomicStructures::DrawHydrogenAtom()
{
    label(350, 290, QStringLiteral("The electron is in the 'K' shell."), DarkBlue, true, 8, 1);
    // Nucleus with its one proton.
    DrawCircle(-2, 220, 118, 10, DarkGreen, 0, 0, 0.35);
    // Nucleus, proton and orbit share the centre (220, 118) and the final 0.35, so they keep the
    // same proportions; change these together.
    DrawCircle(-2, 220, 118, 4, DarkRed, 0, 0, 0.35);
    // A dashed orbit of 36 short arcs.
    for (int i = 1; i <= 351; i += 10)
        DrawCircle(0, 220, 118, 115, DarkGrey, static_cast<double>(i) * Degree, static_cast<double>(i + 5) * Degree,
                   0.35);
    DrawCircle(-2, 290, 93, 4, Red, 0, 0, 0.5);

    label(390, 55, QStringLiteral("Single electron in orbit"), Red);
    DrawCommands(300, 90, QStringLiteral("c12 m+80,-27 "));
    // label returns where its text ended, which lets the three coloured parts run on as one
    // sentence with a gap of 5 whatever the width of the words.
    int16_t end = label(300, 200, QStringLiteral("Nucleus "), DarkGreen);
    end = label(end + 5, 200, QStringLiteral("containing "), DarkGrey);
    label(end + 5, 200, QStringLiteral("1 Proton"), DarkRed);
    DrawCommands(220, 130, QStringLiteral("c2 m+90,+65 "));
}

// ---- Sub-topic 1: electron shells ----------------------------------------------------

void AtomicStructures::DrawElectronShells()
{
    DrawCircle(-2, 275, 138, 140, DarkBlue);
    DrawCircle(-2, 275, 138, 10, Red);
    for (double radius : {40.0, 65.0, 90.0, 115.0})
        DrawCircle(0, 275, 138, radius, Cyan);

    // This strip has the disc's colour and blanks out a stretch of all four rings, so that the
    // letters are not crossed by them. It runs from 295 to 405, past the outer ring at 275 + 115 =
    // 390 but short of the disc's edge at 415.
    DrawLine(0, 295, 130, 0, 110, 17, DarkBlue, QStringLiteral("BF"));
    // Each letter starts a few units left of its own ring: K at 307 against 315, N at 387 against
    // 390.
    const std::pair<int16_t, const char*> letters[] = {{307, "K"}, {335, "L"}, {360, "M"}, {387, "N"}};
    for (const auto& [x, letter] : letters)
        label(x, 132, QString::fromLatin1(letter), Yellow, true, 10);

    DrawCommands(270, 148, QStringLiteral("c12 m-60,+100"));
    label(180, 248, QStringLiteral("Nucleus"), Red);
    DrawCommands(330, 180, QStringLiteral("c11 m+60,+60"));
    DrawLine(0, 370, 247, 0, 105, 15, DarkBlue, QStringLiteral("BF"));
    label(380, 248, QStringLiteral("Electron shells."), Cyan);
}

// ---- Sub-topics 2 to 5: the elements ----------------------------------------------------

void AtomicStructures::DrawNucleon(int16_t x, int16_t y, int32_t colour)
{
    // The table positions are relative to the nucleus point, so x and y may be negative.
    DrawCircle(-2, NucleusX + x, NucleusY + y, 5, colour);
}

void AtomicStructures::DrawNucleus(int entries)
{
    // The centre point is plotted again after each nucleon, since one lying over the centre would
    // hide it.
    plotPoint(NucleusX, NucleusY);
    // Triples of x, y and colour start at index 1; index 0 is skipped. With 36 entries j runs 1,
    // 4, ... 34. The size test stops the loop before an incomplete triple, even if entries asks
    // for more.
    for (int j = 1; j + 2 < static_cast<int>(NucleonTable.size()) && j <= entries; j += 3) {
        const auto at = [&](int index) { return NucleonTable[static_cast<size_t>(index)]; };
        DrawNucleon(at(j), at(j + 1), at(j + 2));
        plotPoint(NucleusX, NucleusY);
    }
}

// An orbit tilted by shearing a flat ellipse, with its electrons spread
// evenly from 1 degree (10 degrees further apart when there are four).
void AtomicStructures::DrawOrbit(double tilt, double a, double b, int16_t electrons, int32_t colour)
{
    // Divides a height further down, so it must not be zero here.
    const double s = TextScaleY;
    plotPoint(NucleusX, OrbitY * s);
    const double shear = std::tan(Degree * tilt) / 5;
    const int spacing = electrons == 4 ? 10 : 0;
    // Holds the degree at which the next electron is due. Starting at 1 and not 0 keeps a full
    // turn from doubling the first electron, because the step after the last one lands on 361.
    int next = 1;
    for (int i = 0; i <= 360; ++i) {
        const double x = InSingleRange(a * std::cos(Degree * static_cast<double>(i)));
        const double y = InSingleRange(b * std::sin(Degree * static_cast<double>(i)));
        const double pictureX = NucleusX + x;
        // The shear lowers or raises a point in proportion to its x. With tilt 75, a = 75 and
        // scale 1, the right end lies at about 135 - 56 = 79 and the left end at about 191.
        const double pictureY = s * (OrbitY + y - shear * x);
        plotPoint(pictureX, pictureY);
        if (i == next && electrons > 0) {
            // DrawDot takes a drawing position, so the scale is divided out again here and the
            // offset is taken off x below. Otherwise the dot would leave the curve.
            const double drawingY = roundHalfEven(roundHalfEven(pictureY) / s);
            DrawDot(roundHalfEven(pictureX) - TextOffsetX, drawingY, colour);
            // Two electrons fall at 1 and 181, eight at steps of 45. Four get steps of 90 + 10,
            // giving 1, 101, 201 and 301.
            next = static_cast<int>(roundHalfEven(360.0 / electrons + next + spacing));
        }
    }
}

// The panel listing the electrons in each shell and their total.
void AtomicStructures::Resultshell(int16_t k, int16_t l, int16_t m, int16_t n)
{
    DrawLine(0, 430, 20, 0, 100, 125, Cyan, QStringLiteral("BF"));
    DrawLine(0, 430, 20, 0, 100, 125, DarkRed, QStringLiteral("B"));
    label(440, 25, QStringLiteral("Electron."), DarkBlue, true, 10);
    label(440, 40, QStringLiteral("Shells."), DarkBlue, true, 10);
    DrawLine(0, 440, 54, 0, 80, 0, DarkBlue);

    // Each count keeps the sign place of its plain number text.
    const auto shell = [](const char* letter, int16_t count) {
        return QString::fromLatin1(letter) + QStringLiteral(" - ") + SignedShortText(count);
    };
    // The shell colours are fixed here and must agree with the orbit colours in Elements.
    label(440, 60, shell("K", k), DarkGreen, true, 10);
    label(440, 80, shell("L", l), Blue, true, 10);
    // K and L are listed even at zero, M and N only when occupied, so carbon shows two lines.
    if (m != 0)
        label(440, 100, shell("M", m), Red, true, 10);
    if (n != 0)
        label(440, 120, shell("N", n), DarkMagenta, true, 10);

    DrawLine(0, 430, 215, 0, 180, 25, DarkBlue, QStringLiteral("BF"));
    DrawLine(0, 432, 217, 0, 176, 21, Cyan, QStringLiteral("B"));
    PrintTextCentred(520, 219, ShortText(static_cast<double>(k + l + m + n)) + QStringLiteral(" electrons in orbit"),
                     Cyan, 10, -1);
}

void AtomicStructures::DrawValenceDiagram(int16_t x, int16_t y, int32_t colour, int16_t electrons,
                                          const QString& name)
{
    DrawCircle(0, x, y, 30, Black);
    // The two lists are named because a conditional expression cannot choose between bare braces.
    // A count other than 4 draws a single electron at 90 degrees, though the nucleus still shows
    // the count passed.
    const std::initializer_list<double> four = {0, 90, 180, 270};
    const std::initializer_list<double> one = {90};
    for (double angle : electrons == 4 ? four : one) {
        const QPoint point = valencePoint(x, y, angle);
        drawElectron(static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), colour, 1, 6);
    }
    // Drawn after the loop so that it covers the inner ends of the white lines left by
    // valencePoint.
    drawNucleus(x, y, DarkRed, QStringLiteral("+") + numberText(electrons), 6, White);
    PrintTextCentred(x, y + 35, QStringLiteral("Valence electron diagram"), colour, 8, 0);
    PrintTextCentred(x, y + 45, QStringLiteral("for a ") + name + QStringLiteral(" atom."), colour, 8, 0);
}

// The element must be 0 to 3. The nucleus goes down first and the orbits pass over it.
void AtomicStructures::DrawElementAtom(int element)
{
    const Element& atom = Elements[element];
    DrawNucleus(atom.nucleusEntries);
    for (const Orbit& orbit : atom.orbits)
        DrawOrbit(orbit.tilt, orbit.a, orbit.b, orbit.electrons, orbit.colour);
    Resultshell(atom.k, atom.l, atom.m, atom.n);
    DrawValenceDiagram(100, 250, atom.valenceColour, atom.valenceElectrons, QString::fromLatin1(atom.name));
}

// ---- Sub-topic 6: covalent bonds -------------------------------------------------------

void AtomicStructures::DrawValenceAtom(int16_t x, int16_t y, int16_t electrons, const QString& name)
{
    DrawCircle(0, x, y, 30, Black);
    // Gives 120, 90 or 72 degrees for 3, 4 or 5 electrons. Testing the range first also keeps zero
    // out of the division; other counts leave the ring empty.
    const int spacing = electrons >= 3 && electrons <= 5 ? 360 / electrons : 0;
    for (int i = 0; spacing > 0 && i < electrons; ++i) {
        const QPoint point = valencePoint(x, y, static_cast<double>(i * spacing));
        drawElectron(static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), Red, 1, 7);
    }
    drawNucleus(x, y, DarkRed, QStringLiteral("+") + numberText(electrons), 7, White);
    PrintTextCentred(x, y + 35, QStringLiteral("Valence electron diagram."), Red, 8, 0);
    PrintTextCentred(x, y + 48, QStringLiteral("for a ") + name + QStringLiteral(" atom."), Red, 8, 0);
}

void AtomicStructures::DrawBondedAtom(int16_t x, int16_t y)
{
    // The ring these electrons sit on is not drawn here: DrawCovalentBonds lays down circles of
    // the same radius, 30, beforehand.
    for (double angle : {30.0, 120.0, 210.0, 300.0}) {
        const QPoint point = valencePoint(x, y, angle);
        drawElectron(static_cast<int16_t>(point.x()), static_cast<int16_t>(point.y()), Red, 1, 9);
    }
    drawNucleus(x, y, DarkRed, QStringLiteral("+4"), 8, White);
}

// An atom of the lattice with its four bond channels and electrons.
void AtomicStructures::DrawLatticeAtom(int16_t x, int16_t y, bool withNucleus, bool withLowerElectron)
{
    if (withNucleus)
        drawNucleus(x, y, DarkRed, QStringLiteral("+4"), 8, White);
    // The half circles close the inner ends of the bond channels. This one sweeps the left half,
    // from 90 to 270; the one on the opposite side runs from 270 through 0 to 90.
    DrawCircle(0, x + 25, y, 8, Black, 90 * Degree, 270 * Degree);
    DrawCircle(0, x, y - 20, 8, Black, Half, Full);
    DrawCircle(0, x - 25, y, 8, Black, 270 * Degree, 90 * Degree);
    DrawCircle(0, x, y + 20, 8, Black, Degree, Half);
    DrawCommands(x - 8, y - 20,
                 QStringLiteral("c0 u25 br16 d25 br15 bd12 r25 bd16 l25 bl48 l25 bu16 r25 br17 bd25 d25 br16 u25"));
    drawElectron(x + 25, y, Red, 1, 9);
    drawElectron(x, y - 20, Red, 1, 9);
    drawElectron(x - 25, y, Red, 1, 9);
    if (withLowerElectron)
        drawElectron(x, y + 20, Red, 1, 9);
}

void AtomicStructures::DrawCovalentBonds()
{
    DrawValenceAtom(100, 75, 4, QStringLiteral("silicon"));
    // The electron paths first, then the atoms over them.
    for (int16_t x = 250; x <= 650; x += 50) {
        // Rings of radius 30 on a grid of 50 overlap their neighbours by 10. Drawing all of them
        // before any atom keeps a later ring from crossing an electron already placed.
        for (int16_t y = 70; y <= 320; y += 50)
            DrawCircle(2, x, y, 30, LightGrey);
    }
    for (int16_t x = 250; x <= 650; x += 50) {
        for (int16_t y = 70; y <= 320; y += 50)
            DrawBondedAtom(x, y);
    }

    // The alternative: one lattice atom sharing a pair in each bond.
    DrawLatticeAtom(100, 220);
    // These four stand for the neighbours' halves of the pairs, about 20 beyond the atom's own
    // electrons.
    drawElectron(145, 220, Red, 1, 8);
    drawElectron(100, 180, Red, 1, 8);
    drawElectron(54, 220, Red, 1, 8);
    drawElectron(100, 260, Red, 1, 8);
    PrintTextCentred(100, 293, QStringLiteral("Alternative representation"), Black, 8, 0);
    PrintTextCentred(100, 306, QStringLiteral("showing electron pairing as"), Black, 8, 0);
    PrintTextCentred(100, 319, QStringLiteral("covalent bonding takes place."), Black, 8, 0);
}

// ---- Sub-topic 7: pure, N-type and P-type material ------------------------------------

// The block of doped material between the supply leads, with its carriers.
void AtomicStructures::drawDopedBlock(int16_t material)
{
    // The material must be 1 or 2; the caller checks this, as 0 would index before the table.
    const Doping& doping = Dopings[material - 1];
    // Has to be painted before the lattice, whose impurity site at (400, 220) lies at its centre.
    DrawCircle(-2, 400, 220, 40, doping.highlight);
    label(590, 90, QString::fromLatin1(doping.impurity), Black);
    label(590, 105, QString::fromLatin1(doping.atomText), Black);
    DrawLine(0, 580, 105, 0, -150, 100, Black);
    label(30, 180, QString::fromLatin1(doping.materialName), Black, false, 8, 1);

    DrawLine(0, 70, 210, 0, 80, 60, doping.highlight, QStringLiteral("BF"));
    label(90, 290, QStringLiteral("+          -"), Black);
    // The lead leaves the block's left edge at (70, 240), runs through a long and a short battery
    // plate at x = 105 and 115, and returns to the right edge at 70 + 80 = 150. Moving or resizing
    // the block means changing these lengths too.
    DrawCommands(70, 240, QStringLiteral("C0 l20 D70 R55 U15 D30 U15 BR10 U10 D20 U10 R55 U70 l20"));
    for (int i = 1; i <= 5; ++i)
        label(doping.minorityX, doping.minorityTop + 10 * i, QString::fromLatin1(doping.minority), DarkRed);
    for (int j = 1; j <= 6; ++j) {
        for (int i = 1; i <= 5; ++i)
            label(doping.majorityBase + 10 * j, 203 + 10 * i, QString::fromLatin1(doping.majority), DarkMagenta);
    }
    const int16_t rows[3] = {330, 345, 360};
    for (int line = 0; line < 3; ++line)
        label(doping.linesX[line], rows[line], QString::fromLatin1(doping.lines[line]), Black, false, 7);
}

// What the symbols of the lattice stand for.
void AtomicStructures::drawLatticeKey()
{
    drawNucleus(250, 370, DarkRed, QStringLiteral("+4"), 7, White);
    PrintTextCentred(250, 382, QStringLiteral("atom nucleus"), DarkRed, 8, 0);
    drawElectron(400, 370, Red, 0, 8);
    PrintTextCentred(400, 382, QStringLiteral("electron"), Red, 8, 0);
    drawElectron(563, 370, Red, 1, 8);
    drawElectron(537, 370, Red, 1, 8);
    DrawCircle(0, 537, 370, 8, Black, 90 * Degree, 270 * Degree);
    DrawCircle(0, 563, 370, 8, Black, 270 * Degree, 90 * Degree);
    // Joins the two arcs above along y = 362 and 378, which is 370 plus and minus their radius.
    DrawCommands(537, 362, QStringLiteral("c0 r26 bd16 l28"));
    PrintTextCentred(550, 382, QStringLiteral("covalent bond"), Black, 8, 0);
}

void AtomicStructures::DrawDopedMaterials()
{
    const int16_t material = MaterialState;
    if (material == 1 || material == 2)
        drawDopedBlock(material);

    // A doped crystal has its donor or acceptor at (400, 220) in place of
    // a silicon nucleus, drawn once below; the acceptor's bond below it has
    // a hole where the lattice has an electron.
    const bool doped = material == 1 || material == 2;
    for (int16_t x = 250; x <= 550; x += 75) {
        for (int16_t y = 70; y <= 295; y += 75) {
            // Matches only because (400, 220) is itself a grid point, third column and third row.
            // A new start or step of the loops must still hit it, or a silicon nucleus stays
            // beneath the impurity.
            const bool impurity = doped && x == 400 && y == 220;
            DrawLatticeAtom(x, y, !impurity, !(impurity && material == 2));
        }
    }
    drawLatticeKey();

    Trigger.ifPresent(0, [&](CommandButton* button) {
        button->setCaption(subTopicSetup(7).triggerCaptions.value(0));
    });
    switch (material) {
    case 1:
        label(20, 15, QStringLiteral("N-Type"), Blue, false, 8, 1);
        DrawValenceAtom(100, 75, 5, QStringLiteral("pentavalent"));
        // The donor atom with its free electron.
        drawNucleus(400, 220, Blue, QStringLiteral("+5"), 7, White);
        // Placed off the bond channels, 20 right and 20 below the nucleus, to show it belongs to
        // no pair.
        drawElectron(420, 240, Magenta, 1, 8);
        break;
    case 2:
        label(20, 15, QStringLiteral("P-Type"), Blue, false, 8, 1);
        DrawValenceAtom(100, 75, 3, QStringLiteral("trivalent"));
        // The acceptor atom with the hole where an electron is missing.
        drawNucleus(400, 220, Green, QStringLiteral("+3"), 7, Blue);
        // Fills exactly the lower electron's place, 20 below the nucleus, which the loop left
        // empty.
        DrawCircle(-2, 400, 240, 5, Yellow);
        break;
    default:
        label(20, 15, QStringLiteral("Pure Silicon Crystal"), Blue, false, 8, 1);
        DrawValenceAtom(100, 75, 4, QStringLiteral("silicon"));
        break;
    }
}
