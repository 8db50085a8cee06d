#include "topics/electrical/ElectroMagnetism.h"

#include "library/WorkedStep.h"
#include "library/WorkedRows.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/TextFitting.h"
#include "library/WorkedText.h"

#include <algorithm>
#include <cmath>

using namespace worked;

namespace {

constexpr int16_t Dotted = 2;
constexpr int16_t DashDotDot = 4;
constexpr int16_t Width2 = 12;
// Where the coil's turns on the core's left limb start, and the half width
// of their stroke.
constexpr int16_t CoilLeft = 337;
constexpr int16_t CoilStrokeHalf = 2;

const QString Times = QStringLiteral("\u00D7");
const QString Squared = QStringLiteral("\u00B2");
const QString Mu = QStringLiteral("\u00B5");

// The constant between the magnetomotive force of the path and the ampere
// turns of the coil, and the air gap of sub-topic 5 (cm).
constexpr double AmpereTurnConstant = 1.257;
constexpr double GapLength = 0.5;

QString areaText(double squareCentimetres)
{
    return unitText<FormatArea>(squareCentimetres);
}

QString permeabilityName()
{
    return QStringLiteral("permeability (") + Mu + QStringLiteral(")");
}

// The numbers of a magnetic circuit, worked out once for the drawing and
// its page.  A step that cannot be worked out carries its reason on.
struct MagneticCircuit {
    WorkedResult density;      // B, lines per cm²
    WorkedResult permeability; // µ
    WorkedResult iron;         // S
    WorkedResult air;          // Sa (with a gap)
    WorkedResult total;        // St (with a gap)
    WorkedResult ampereTurns;
    WorkedResult current;
};

WorkedResult after(const WorkedResult& input, double value)
{
    return input ? singleResult(value) : failedWith(input);
}

WorkedResult quotientAfter(const WorkedResult& input, double numerator, double denominator)
{
    return input ? quotientResult(numerator, denominator) : failedWith(input);
}

MagneticCircuit workCircuit(double fluxLines, double pathLength, double fieldStrength, double coreArea, double turns,
                            bool withGap)
{
    MagneticCircuit c;
    c.density = quotientResult(fluxLines, coreArea);
    c.permeability = quotientAfter(c.density, c.density ? *c.density : 0, fieldStrength);
    const WorkedResult inverse = quotientAfter(c.permeability, 1.0, c.permeability ? *c.permeability : 0);
    const WorkedResult perArea = quotientResult(pathLength, coreArea);
    c.iron = !perArea ? failedWith(perArea) : after(inverse, inverse ? double(*inverse) * double(*perArea) : 0);
    WorkedResult reluctance = c.iron;
    if (withGap) {
        c.air = quotientResult(GapLength, coreArea);
        if (c.iron && c.air) {
            // Kept to the seven significant digits of the sum's short text.
            const double sum = InSingleRange(double(*c.iron) + double(*c.air));
            c.total = singleResult(ShortText(sum).toDouble());
        } else {
            c.total = failedWith(c.iron ? c.air : c.iron);
        }
        reluctance = c.total;
    }
    c.ampereTurns =
        after(reluctance, reluctance ? double(*reluctance) * double(fluxLines) / AmpereTurnConstant : 0);
    // No flux makes the permeability 0 and the reluctance unbounded, but the
    // ampere turns keep their limit: the m.m.f. of the path, H x L / 1.257.
    if (!c.ampereTurns && fluxLines == 0 && c.density && fieldStrength != 0 && perArea)
        c.ampereTurns = singleResult(double(fieldStrength) * double(pathLength) / AmpereTurnConstant);
    c.current = quotientAfter(c.ampereTurns, c.ampereTurns ? *c.ampereTurns : 0, turns);
    return c;
}

// The rows of a magnetic circuit, each through the one step that prints its
// figures, from the typed decimals: the operands carry the figures their
// printed results need.  A row whose result could not be worked out prints
// the reason in its place.
struct CircuitRows {
    StepTexts density;
    StepTexts permeability;
    StepTexts iron;
    StepTexts air;
    StepTexts total;
    StepTexts ampereTurns;
    StepTexts current;
};

CircuitRows workRows(const MagneticCircuit& c, double fluxLines, double pathLength, double fieldStrength, double coreArea,
                     double turns, bool withGap, const Format& reluctanceText)
{
    const double f = typedValue(fluxLines);
    const double l = typedValue(pathLength);
    const double h = typedValue(fieldStrength);
    const double a = typedValue(coreArea);
    const double n = typedValue(turns);
    const double density = f / a;
    const double permeability = density / h;
    const double iron = 1 / permeability * (l / a);
    const double air = 1.0 / 1.0 * (static_cast<double>(GapLength) / a);
    const double total = air + iron;
    const double reluctance = withGap ? total : iron;
    const double ampereTurns = f * reluctance / AmpereTurnConstant;
    const auto quotient = [](const double* o) { return o[0] / o[1]; };
    const auto row = [](const WorkedResult& result, StepTexts texts) {
        if (!result)
            texts.result = result.failure;
        return texts;
    };
    const auto failed = [](QVector<QString> operands, const WorkedResult& result) {
        return StepTexts::failed(std::move(operands), result ? decimalText(*result) : result.failure);
    };
    // A row that cannot be worked still prints its typed values as typed.
    const auto asTyped = [](double value) { return typedText(value, decimalText); };
    CircuitRows r;
    r.density = row(c.density, step({typed(f, decimalText), typed(a, decimalText)}, quotient, density, decimalText));
    r.permeability = c.density ? row(c.permeability, step({density, typed(h, decimalText)}, quotient, permeability,
                                                          decimalText))
                               : failed({c.density.failure, asTyped(fieldStrength)}, c.permeability);
    r.iron = c.permeability
        ? row(c.iron, step({permeability, typed(l, decimalText), typed(a, decimalText)},
                           [](const double* o) { return 1 / o[0] * (o[1] / o[2]); }, iron, reluctanceText))
        : failed({c.permeability.failure, asTyped(pathLength), asTyped(coreArea)}, c.iron);
    r.air = row(c.air, step({typed(a, decimalText)}, [](const double* o) { return 1.0 / 1.0 * (0.5 / o[0]); }, air,
                            reluctanceText));
    r.total = c.iron && c.air ? row(c.total, step({air, iron}, [](const double* o) { return o[0] + o[1]; }, total,
                                                  reluctanceText))
                              : failed({r.air.result, r.iron.result}, c.total);
    const WorkedResult& path = withGap ? c.total : c.iron;
    r.ampereTurns = path ? row(c.ampereTurns, step({typed(f, decimalText), reluctance},
                                                   [](const double* o) { return o[0] * o[1] / AmpereTurnConstant; },
                                                   ampereTurns, decimalText))
                         : failed({asTyped(fluxLines), path.failure}, c.ampereTurns);
    // No flux leaves the ampere turns at their limit (workCircuit): the row
    // prints that value beside the unbounded reluctance's word.
    if (!path && c.ampereTurns)
        r.ampereTurns.result = decimalText(*c.ampereTurns);
    const double limitTurns = c.ampereTurns && !path ? static_cast<double>(*c.ampereTurns) : ampereTurns;
    r.current = c.ampereTurns
        ? row(c.current, step({limitTurns, typed(n, decimalText)}, quotient, limitTurns / n, currentText))
        : failed({c.ampereTurns.failure, asTyped(turns)}, c.current);
    return r;
}

} // namespace

int16_t ElectroMagnetism::workingLine(Int16 x, Int16 y, const QString& name, int32_t colour,
                                      const QString& numerator, const QString& denominator, const QString& value)
{
    const int16_t end = fraction(x, y, name, colour, true, numerator, denominator);
    label(static_cast<int16_t>(end + 10), y, QStringLiteral("= ") + value, colour);
    return end;
}

// The core of the coil figure: a square ring of iron around a white window.
void ElectroMagnetism::drawCore()
{
    DrawLine(0, 340, 100, 0, 180, 200, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 340, 100, 0, 180, 200, DarkBlue, QStringLiteral("B"));
    DrawLine(0, 390, 140, 0, 80, 120, White, QStringLiteral("BF"));
    DrawLine(0, 390, 140, 0, 80, 120, DarkBlue, QStringLiteral("B"));
}

// The mean flux path and the coil wound on both limbs.
void ElectroMagnetism::drawCoil()
{
    DrawLine(DashDotDot, 360, 125, 0, 140, 157, Black, QStringLiteral("B"));
    for (int k = 0; k <= 9; ++k)
        DrawLine(Width2, CoilLeft, static_cast<double>(150 + 12 * k), 0, 56, -5, Blue);
    DrawLine(Width2, 300, 154, 0, 40, -5, Blue);
    DrawLine(Width2, 395, 254, 0, 72, 0, Blue);
    for (int k = 0; k <= 8; ++k)
        DrawLine(Width2, 467, static_cast<double>(150 + 12 * k), 0, 56, 5, Blue);
    DrawLine(Width2, 522, 140, 0, 40, -5, Blue);
    DrawDot(300, 154, Magenta);
    DrawDot(562, 135, Magenta);
}

// ---- Sub-topic 4: a closed magnetic circuit ---------------------------------------------

void ElectroMagnetism::DrawClosedMagneticCircuit()
{
    setCaption(subTopicCaption());

    // A magnet closed by soft-iron pieces.
    DrawLine(0, 40, 40, 0, 30, 60, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 180, 40, 0, 30, 60, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 70, 40, 0, 110, 25, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 40, 40, 0, 30, 60, Black, QStringLiteral("B"));
    DrawLine(0, 180, 40, 0, 30, 60, Black, QStringLiteral("B"));
    DrawLine(0, 70, 40, 0, 110, 25, Black, QStringLiteral("B"));
    DrawLine(0, 40, 100, 0, 170, 25, DarkGrey, QStringLiteral("BF"));
    DrawLine(0, 40, 100, 0, 170, 25, Black, QStringLiteral("B"));
    label(69, 112, QStringLiteral("permanent magnet"), White);
    label(47, 110, QStringLiteral("N"), White, true);
    label(194, 110, QStringLiteral("S"), White, true);
    label(80, 42, QStringLiteral("soft iron pieces"), Black);
    DrawLine(DashDotDot, 55, 54, 0, 140, 57, Black, QStringLiteral("B"));
    label(55, 135, QStringLiteral("Closed magnetic circuit."), Black);

    drawCore();
    drawCoil();
    label(360, 105, QStringLiteral("closed iron core, no poles."), Black);

    const QString fieldText = worked::typedText(FieldStrength, decimalText);
    label(300, 15, QStringLiteral("No flux lines  = ") + decimalText(FluxLines), Black);
    label(300, 30, QStringLiteral("Length of path L = ") + worked::typedText(PathLength, lengthText), Black);
    label(300, 45, QStringLiteral("Strength of magnetic field H = ") + fieldText, Black);
    label(300, 60, QStringLiteral("Core size = ") + worked::typedText(CoreArea, areaText), Black);

    const MagneticCircuit c = workCircuit(FluxLines, PathLength, FieldStrength, CoreArea, Turns, false);
    assignResult(Current, c.current);
    const CircuitRows rows = workRows(c, FluxLines, PathLength, FieldStrength, CoreArea, Turns, false, exactDecimalText);
    const QString densityText = rows.density.result;
    const QString densityUnit = c.density ? QStringLiteral(" lines cm") + Squared : QString();
    const QString muText = rows.permeability.result;
    const QString ironText = rows.iron.result;
    const QString turnsText = rows.ampereTurns.result;
    const QString currentValue = rows.current.result;

    workingLine(-30, 160, QStringLiteral("Flux density (B)"), DarkMagenta, QStringLiteral("No flux lines"),
                QStringLiteral("Core size cm") + Squared, densityText + densityUnit);
    workingLine(-30, 190, permeabilityName(), DarkRed, QStringLiteral("Flux density (B)"),
                QStringLiteral("Field strength (H)"), muText);
    int16_t end = fraction(-30, 220, QStringLiteral("Reluctance"), DarkBlue, true, QStringLiteral("1"),
                           QStringLiteral("permeability"));
    end = fraction(static_cast<int16_t>(end + 10), 220, Times, DarkBlue, false, QStringLiteral("length of path"),
                   QStringLiteral("core size cm") + Squared);
    // The value ends before the coil's turns: moved left into the gap after
    // the fraction as far as its width needs, and where that gap is not
    // enough, a size or two smaller.
    const QString ironValue = QStringLiteral("= ") + ironText;
    constexpr int16_t CoilStart = CoilLeft - CoilStrokeHalf;
    const auto ironStart = static_cast<int16_t>(end + 2);
    const int16_t ironSize = FitSizeBefore(ironStart, {ironValue}, CoilStart, TextSize, false, 5);
    const int16_t ironWidth = WidestText({ironValue}, ironSize, false);
    label(std::max(ironStart, FitBefore(static_cast<int16_t>(end + 10), ironWidth, CoilStart)), 220, ironValue,
          DarkBlue, false, ironSize);
    workingLine(-30, 250, QStringLiteral("Ampere turns"), Red, QStringLiteral("No flux lines ") + Times
                + QStringLiteral(" Reluctance"), QStringLiteral("1.257"), turnsText);
    workingLine(-30, 280, QStringLiteral("Current I"), DarkGreen, QStringLiteral("Ampere turns"),
                QStringLiteral("No. turns"), currentValue);

    CalculationsPage page(*this, 200);
    const QString perCm = c.density ? QStringLiteral(" lines per cm") + Squared : QString();
    calcFraction(10, 25, QStringLiteral("Flux density (B)"), true, rows.density.operands[0], rows.density.operands[1],
                 QStringLiteral("= ") + densityText + perCm);
    calcFraction(10, 60, permeabilityName(), true, rows.permeability.operands[0], rows.permeability.operands[1],
                 QStringLiteral("= ") + muText);
    end = calcFraction(10, 95, QStringLiteral("Reluctance"), true, QStringLiteral("1"), rows.iron.operands[0]);
    calcFraction(static_cast<int16_t>(end + 10), 95, Times, false, rows.iron.operands[1], rows.iron.operands[2],
                 QStringLiteral("= ") + ironText);
    calcFraction(10, 130, QStringLiteral("Ampere turns"), true,
                 rows.ampereTurns.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                     + rows.ampereTurns.operands[1],
                 QStringLiteral("1.257"), QStringLiteral("= ") + turnsText);
    calcFraction(10, 165, QStringLiteral("Current I"), true, rows.current.operands[0], rows.current.operands[1],
                 QStringLiteral("= ") + currentValue);
}

// ---- Sub-topic 5: a magnetic circuit with an air gap -------------------------------------

void ElectroMagnetism::DrawAirGapCircuit()
{
    setCaption(subTopicCaption());

    drawCore();
    DrawLine(0, 417, 260, 0, 25, 40, White, QStringLiteral("BF"));
    DrawLine(0, 417, 260, 0, 0, 40, Black);
    DrawLine(0, 442, 260, 0, 0, 40, Black);
    DrawLine(0, 417, 302, 0, 0, 15, Black);
    DrawLine(0, 442, 302, 0, 0, 15, Black);
    DrawCommands(391, 310, QStringLiteral("c12 r25 br28 r25"));
    DrawArrowRight(416, 310, Red, 6);
    DrawArrowLeft(444, 310, Red, 6);
    label(475, 304, QStringLiteral("0.5cm air gap"), Red);
    drawCoil();
    // The name stands on the core's top bar (x 340 to 520), centred, a
    // size smaller where its letters would reach the bar's ends.
    const QString name = QStringLiteral("magnetic circuit with air gap");
    const int16_t nameSize = FitSizeBefore(344, {name}, 516, 8, false, 6);
    label(static_cast<int16_t>(430 - WidestText({name}, nameSize, false) / 2), 105, name, Black, false, nameSize);

    label(360, 15, QStringLiteral("No flux lines  = ") + decimalText(FluxLines), Black);
    label(360, 30, QStringLiteral("Length of path l = ") + worked::typedText(PathLength, lengthText), Black);
    label(360, 45, QStringLiteral("Strength of magnetic field H = ") + worked::typedText(FieldStrength, decimalText), Black);
    label(360, 60, QStringLiteral("Core size = ") + worked::typedText(CoreArea, areaText), Black);
    label(360, 75, QStringLiteral("permeability of air = 1.0"), Black);

    const MagneticCircuit c = workCircuit(FluxLines, PathLength, FieldStrength, CoreArea, Turns, true);
    assignResult(Current, c.current);
    const CircuitRows rows = workRows(c, FluxLines, PathLength, FieldStrength, CoreArea, Turns, true, exactDecimalText);
    const QString densityText = rows.density.result;
    const QString densityUnit = c.density ? QStringLiteral(" lines cm") + Squared : QString();
    const QString muText = rows.permeability.result;
    const QString ironText = rows.iron.result;
    const QString airText = rows.air.result;
    const QString totalText = rows.total.result;
    const QString turnsText = rows.ampereTurns.result;
    const QString currentValue = rows.current.result;
    const QString coreSize = QStringLiteral("core size cm") + Squared;

    workingLine(-30, 50, permeabilityName(), DarkRed, QStringLiteral("Flux density (B)"),
                QStringLiteral("Field strength (H)"), muText);
    workingLine(-30, 20, QStringLiteral("Flux density (B)"), DarkMagenta, QStringLiteral("No flux lines"),
                QStringLiteral("Core size cm") + Squared, densityText + densityUnit);
    int16_t end = fraction(-30, 80, QStringLiteral("Reluctance (iron)"), DarkGrey, true, QStringLiteral("1"),
                           QStringLiteral("permeability 'iron'"));
    fraction(static_cast<int16_t>(end + 10), 80, Times, DarkGrey, false, QStringLiteral("length of iron path"),
             coreSize);
    label(109, 105, QStringLiteral("= ") + ironText, DarkGrey);
    end = fraction(-30, 130, QStringLiteral("Reluctance (air)"), Red, true, QStringLiteral("1"),
                   QStringLiteral("permeability 'air'"));
    fraction(static_cast<int16_t>(end + 10), 130, Times, Red, false, QStringLiteral("length of air path"),
             coreSize);
    label(103, 155, QStringLiteral("= ") + airText, Red);
    label(-30, 180, QStringLiteral("Total reluctance = for air + for iron = ") + totalText, DarkCyan);
    fraction(-30, 215, QStringLiteral("Ampere turns"), Blue, true,
             QStringLiteral("No flux lines ") + Times + QStringLiteral(" Total Reluctance"), QStringLiteral("1.257"));
    label(88, 240, QStringLiteral("= ") + turnsText, Blue);
    workingLine(-30, 265, QStringLiteral("Current I"), DarkBlue, QStringLiteral("Ampere turns"),
                QStringLiteral("No. turns"), currentValue);

    CalculationsPage page(*this, 267);
    calcFraction(10, 30, QStringLiteral("Flux density (B)"), true, rows.density.operands[0], rows.density.operands[1],
                 QStringLiteral("= ") + densityText + densityUnit);
    calcFraction(10, 60, permeabilityName(), true, rows.permeability.operands[0], rows.permeability.operands[1],
                 QStringLiteral("= ") + muText);
    end = calcFraction(10, 90, QStringLiteral("Reluctance (iron)"), true, QStringLiteral("1"), rows.iron.operands[0]);
    calcFraction(static_cast<int16_t>(end + 10), 90, Times, false, rows.iron.operands[1], rows.iron.operands[2],
                 QStringLiteral("= ") + ironText);
    end = calcFraction(10, 130, QStringLiteral("Reluctance (air)"), true, QStringLiteral("1"), QStringLiteral("1"));
    calcFraction(static_cast<int16_t>(end + 10), 130, Times, false, QStringLiteral(".5"), rows.air.operands[0],
                 QStringLiteral("= ") + airText);
    calcText(10, 160, QStringLiteral("Total reluctance = ") + rows.total.operands[0] + QStringLiteral(" + ")
                          + rows.total.operands[1] + QStringLiteral(" = ") + totalText);
    calcFraction(10, 190, QStringLiteral("Ampere turns"), true,
                 rows.ampereTurns.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ")
                     + rows.ampereTurns.operands[1],
                 QStringLiteral("1.257"), QStringLiteral("= ") + turnsText);
    calcFraction(10, 220, QStringLiteral("Current I"), true, rows.current.operands[0], rows.current.operands[1],
                 QStringLiteral("= ") + currentValue);
}

// ---- Sub-topic 6: the force on a conductor --------------------------------------------------

void ElectroMagnetism::DrawConductorForce()
{
    setCaption(subTopicCaption());
    double current = Current;
    label(70, 75, QStringLiteral("Attracting permanent magnets"), Black);
    label(70, 85, QStringLiteral("held a small distance apart."), Black);

    if (SwitchOn != 0) {
        // Without current the conductor leaves the field alone.
        current = 0;
        setTriggerCaption(0, QStringLiteral("Current ON"));
        DrawCircle(0, 290, 130, 10, DarkGrey);
        label(350, 20, QStringLiteral("Conductor placed in path of flux and"), DarkGrey);
        label(350, 30, QStringLiteral("current is switched OFF. Its presence"), DarkGrey);
        label(350, 40, QStringLiteral("having no effect on the magnetic field."), DarkGrey);
        DrawLine(0, 370, 55, 0, -75, 75, DarkGrey);
        for (int y = 100; y <= 160; y += 10) {
            DrawLine(Dotted, 230, static_cast<double>(y), 0, 120, 0, DarkGrey);
            DrawArrowRight(295, static_cast<int16_t>(y), DarkGrey, 6);
        }
    } else {
        // The field of a single conductor carrying current into the screen.
        DrawCircle(0, 80, 260, 10, DarkBlue);
        label(74, 250, QStringLiteral("+"), DarkBlue, true, 14);
        for (int k = 2; k <= 4; ++k) {
            DrawCircle(Dotted, 80, 260, 10.0 * k, DarkBlue);
            DrawArrowRight(83, static_cast<int16_t>(263 - 9 * k), DarkBlue, 6);
            DrawArrowLeft(77, static_cast<int16_t>(257 + 9 * k), DarkBlue, 6);
        }
        label(140, 255, QStringLiteral("Electro-magnetic field around a"), DarkBlue);
        label(140, 265, QStringLiteral("conductor carrying current."), DarkBlue);

        // The directions of current, flux and force.
        DrawCommands(400, 200, QStringLiteral("c1 m+40,25 c6 nr50 c4 d50"));
        DrawWedge(400, 200, 300, DarkBlue, 6);
        label(375, 185, QStringLiteral("Current"), DarkBlue);
        DrawArrowRight(490, 225, DarkYellow, 6);
        label(500, 215, QStringLiteral("Flux"), DarkYellow);
        DrawArrowDown(440, 275, DarkRed, 6);
        label(425, 280, QStringLiteral("Force"), DarkRed);

        label(350, 20, QStringLiteral("Conventional current flow through single"), DarkBlue);
        label(350, 30, QStringLiteral("or multiple conductors, in a direction"), DarkBlue);
        label(350, 40, QStringLiteral("towards the screen, i.e. + to -"), DarkBlue);
        DrawLine(0, 370, 55, 0, -75, 65, DarkBlue);
        setTriggerCaption(0, QStringLiteral("Current OFF"));

        // The flux lines bent up over the conductor.
        for (int i = 1; i <= 4; ++i) {
            const double a = 4.0 * static_cast<double>(i);
            for (int u = 45; u <= 134; ++u) {
                const double bend = -roundHalfEven(std::cos(4.0 * u * double(RadiansPerDegree)) * a);
                DrawLine(Dotted, 170 + 1.33 * static_cast<double>(u), static_cast<double>(90 + 2.5 * a + bend), 0, 1,
                         0, DarkYellow);
            }
        }
        const int16_t arrowRows[] = {98, 103, 108, 113};
        for (int16_t y : arrowRows)
            DrawArrowRight(293, y, DarkYellow, 6);
        DrawCircle(0, 290, 130, 10, DarkBlue);
        label(284, 120, QStringLiteral("+"), DarkBlue, true, 14);
        DrawLine(0, 290, 143, 0, 0, 50, DarkRed);
        DrawArrowDown(290, 193, DarkRed, 7);
        label(275, 196, QStringLiteral("Force"), DarkRed);
        for (int y = 150; y <= 160; y += 10) {
            DrawLine(Dotted, 230, static_cast<double>(y), 0, 120, 0, DarkYellow);
            DrawArrowRight(325, static_cast<int16_t>(y), DarkGrey, 6);
        }
    }

    // The poles, over whatever lies under them.
    DrawLine(0, 130, 100, 0, 100, 60, Blue, QStringLiteral("BF"));
    DrawLine(0, 350, 100, 0, 100, 60, Red, QStringLiteral("BF"));
    label(200, 117, QStringLiteral("N"), Yellow, false, 18);
    label(360, 117, QStringLiteral("S"), Yellow, false, 18);

    // The length in metres from the centimetres as typed, so that 8.9cm
    // reads 0.089m and not the single's 0.08899999m.
    const double trueMetres = 0.01 * worked::typedValue(PathLength);
    label(-30, 5, QStringLiteral("B = flux density in tesla = ") + worked::typedText(FluxDensity, decimalText) + QStringLiteral("T"),
          DarkRed);
    // The rows beside the right-hand notes end before them: a long value
    // prints a size smaller.
    const auto leftRow = [](int16_t y, const QString& text, int32_t colour) {
        label(-30, y, text, colour, false, FitSizeBefore(-30, {text}, 350 - 6, TextSize, false, 5));
    };
    leftRow(20, QStringLiteral("L = length 'metres' of conductor in magnetic field = ") + StandardText(InSingleRange(trueMetres))
                    + QStringLiteral("m"),
            DarkCyan);
    leftRow(35, QStringLiteral("I = current in one of the conductors = ") + currentText(current), DarkBlue);
    label(-30, 50, QStringLiteral("N = No. conductors = ") + decimalText(Conductors), DarkGrey);

    const WorkedResult force =
        singleResult(0.01 * double(PathLength) * double(FluxDensity) * double(current) * double(Conductors));
    // The force worked from the values as typed, in full precision; the
    // picture shows the value the page works out.
    const worked::StepTexts forceStep = worked::step(
        {worked::typedTrue(FluxDensity), worked::typedTrue(current), worked::Operand(trueMetres),
         worked::typedTrue(Conductors)},
        [](const double* v) { return v[0] * v[1] * v[2] * v[3]; }, force, [](double v) { return decimalText(v); });
    const QString forceText = force ? forceStep.result : force.failure;
    const QString newtons = force ? QStringLiteral(" Newtons") : QString();
    label(-30, 170, QStringLiteral("Force F = (B ") + Times + QStringLiteral(" I ") + Times + QStringLiteral(" L) ")
              + Times + QStringLiteral(" N"),
          DarkRed);
    label(61, 185, QStringLiteral("= ") + forceText + newtons, DarkRed);

    CalculationsPage page(*this, 148);
    const QString times = QStringLiteral(" ") + Times + QStringLiteral(" ");
    calcText(10, 25, QStringLiteral("F = (") + forceStep.operands[0] + times + forceStep.operands[1] + times
                         + forceStep.operands[2] + QStringLiteral(")") + times + forceStep.operands[3]
                         + QStringLiteral(" = ") + forceText + newtons);
}
