#include "library/PhasorDiagrams.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/FigureScale.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QChar AngleSign(0x00F8); // "ø", the phase-angle mark

QString degrees(const char* number)
{
    return QString::fromLatin1(number) + QChar(0x00B0);
}

double radians(double degrees)
{
    return static_cast<double>(degrees * RadiansPerDegree);
}

// The phase-angle mark of an angle at a point (x, y in picture units) from
// the right-hand axis to a side at `angle` degrees as seen on the screen
// (positive upwards): "ø" centred on the bisector, at the nearest distance
// where its measured box stands clear of the figure's lines and labels, no
// further out than `reach` pixels; the white line without head runs out to
// it first.  An angle too narrow to hold it has it along the right-hand side
// across from the angle, where that is clear; else it has no mark.
bool drawMarkInAngle(double x, double y, double angle, double reach, double along, const clearplace::Figure& figure,
                     int32_t colour, Int16 sizeCode)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !std::isfinite(angle) || !SetTextFont(sizeCode, false))
        return false;
    const QString mark(AngleSign);
    const double width = pic->textWidth(mark);
    const double height = pic->textHeight(mark);
    const double half = angle / 2 * RadiansPerDegree;
    constexpr double Nearest = 14;
    const QPointF vertex(x + TextOffsetX, y * TextScaleY);
    const QPointF bisector(std::cos(half), -std::sin(half));
    // The box keeps clear all round the letter's cell by as far as a
    // stroke's ink may stand from its line, drawn on whole pixels (more
    // than a unit on a small picture, on an enlarged design pixel on a large
    // one), and the half unit the letter's place is rounded by.
    const double slack = std::max(1.0, pic->strokeInkReach() + 0.5);
    const QSizeF box(width + 2 * slack, height + 2 * slack);
    const auto clear = [&](QPointF centre) { return clearplace::isClear(figure, clearplace::boxAbout(centre, box)); };
    int16_t bold = 0;
    const auto print = [&](QPointF centre) {
        return PrintText(centre.x() - width / 2 - TextOffsetX, (centre.y() - height / 2) / TextScaleY, mark, colour,
                         sizeCode, bold);
    };
    std::optional<double> distance;
    for (double d = Nearest; d <= reach && !distance; d += 1) {
        if (clear(vertex + bisector * d))
            distance = d;
    }
    if (!distance) {
        const double across = (angle > 0 ? 1 : -1) * (box.height() / 2 + 1);
        for (double d = box.width() / 2 + 3; d <= along - box.width() / 2; d += 1) {
            const QPointF centre = vertex + QPointF(d, across);
            if (clear(centre))
                return print(centre);
        }
        // Nowhere clear (a resultant too short to hold it beside long
        // phasors): the angle goes unmarked rather than marked over a stroke
        // or a name.
        return true;
    }
    const auto length = toInt16(std::round(*distance));
    if (!length)
        return false;
    DrawLineAtAngle(0, x, y, *length, static_cast<double>(angle / 2), White, 0);
    return print(vertex + bisector * *distance);
}

// The place of one phasor label: its cell in picture units.
struct LabelCell {
    QString text;
    int32_t colour = 0;
    double width = 0;
    QRectF ink; // its letters, from the cell's top left
    std::vector<QPointF> candidates; // cell centres, the usual place first
};

// The top left, in whole drawing units as the printers take it, of a label
// centred on a point in picture units.
QPointF printedCorner(QPointF centre, double width, double rowHeight)
{
    return {roundHalfEven(centre.x() - width / 2 - TextOffsetX), roundHalfEven((centre.y() - rowHeight / 2) / TextScaleY)};
}

// The same for a label, its whole cell for a blank.
QRectF printedInk(QPointF corner, const LabelCell& cell, double rowHeight)
{
    return clearplace::inkAt(corner, cell.ink.isEmpty() ? QRectF(0, 0, cell.width, rowHeight) : cell.ink);
}

// The corner of the first of a label's places where its cell, as printed,
// is clear of the figure and inside the picture; else the nearest clear
// place in rows further out above and below its usual place, sliding along
// the row; the usual place when nothing near is clear.
std::optional<QPointF> clearLabelCorner(const clearplace::Figure& figure, const LabelCell& cell, double rowHeight,
                                        const QRectF& within)
{
    if (cell.candidates.empty())
        return std::nullopt;
    const QPointF usual = cell.candidates.front();
    std::vector<QPointF> places = cell.candidates;
    for (int row = 1; row <= 8; ++row) {
        for (const double across : {0.0, -0.5, 0.5, -1.0, 1.0}) {
            for (const int side : {-1, 1})
                places.push_back(usual + QPointF(across * cell.width, side * row * rowHeight / 2));
        }
    }
    // Where all of those are taken (a wide label among long phasors and the
    // texts beside the diagram), further along and further out.
    for (int row = 0; row <= 16; ++row) {
        for (const double across : {0.0, -0.5, 0.5, -1.0, 1.0, -1.5, 1.5, -2.0, 2.0, -3.0, 3.0}) {
            if (row <= 8 && std::abs(across) <= 1)
                continue;
            for (const int side : {-1, 1})
                places.push_back(usual + QPointF(across * cell.width, side * row * rowHeight / 2));
        }
    }
    for (const QPointF& centre : places) {
        const QPointF corner = printedCorner(centre, cell.width, rowHeight);
        const QRectF box = printedInk(corner, cell, rowHeight);
        if (within.contains(box) && clearplace::isClear(figure, box))
            return corner;
    }
    return printedCorner(usual, cell.width, rowHeight);
}

// The lines of one phasor in picture units: the phasor, the two strokes at
// the edge of its arrowhead and its two projections.  The head points the
// way it is drawn, `headAngle` degrees, also on a phasor too short to show
// a direction of its own.
void addPhasorLines(clearplace::Figure& figure, QPointF origin, QPointF tip, QPointF foot, QPointF level,
                    double headAngle)
{
    figure.lines.push_back({origin, tip});
    constexpr double HeadLength = 10;
    // The head's fan is filled between its edges: the segment across their
    // ends closes it, so that no box slips between the edges onto the fan.
    QPointF edgeEnds[2];
    for (int edge = 0; edge < 2; ++edge) {
        const double a = (headAngle + (edge == 0 ? 160.0 : 200.0)) * RadiansPerDegree;
        edgeEnds[edge] = tip + QPointF(HeadLength * std::cos(a), -HeadLength * std::sin(a));
        figure.lines.push_back({tip, edgeEnds[edge]});
    }
    figure.lines.push_back({edgeEnds[0], edgeEnds[1]});
    figure.lines.push_back({foot, tip});
    figure.lines.push_back({level, tip});
}

// The texts already on the picture, so that no label is printed over one.
void addPrintedTexts(clearplace::Figure& figure, const PictureBox& pic)
{
    for (const TextLogEntry& text : pic.textLog())
        if (text.visible && !text.covered && !text.ink.isEmpty())
            figure.taken.push_back(text.ink.adjusted(-1, -1, 1, 1));
}

} // namespace

void DrawPhasors(Int16 x, Int16 y, double scale, std::span<const Phasor> phasors,
                 std::span<const clearplace::Segment> drawnBefore)
{
    if (!CurrentPicture || !x.ok() || !y.ok())
        return;
    PictureBox* pic = CurrentPicture;
    const double ox = x.value() + TextOffsetX;
    const double oy = y.value() * TextScaleY;
    // The caller's axes run through the origin.
    constexpr double Reach = 10000;
    clearplace::Figure figure{{{{ox - Reach, oy}, {ox + Reach, oy}}, {{ox, oy - Reach}, {ox, oy + Reach}}}, {}};
    // The caller's own strokes, such as a formula's sign beside the plane.
    const auto onPicture = [](QPointF p) { return QPointF(p.x() + TextOffsetX, p.y() * TextScaleY); };
    for (const clearplace::Segment& line : drawnBefore)
        figure.lines.push_back({onPicture(line.from), onPicture(line.to)});

    // Every phasor with its projections first, so that no label is placed
    // where a later line runs.
    std::vector<LabelCell> cells;
    double rowHeight = 0;
    for (const Phasor& p : phasors) {
        const double h = p.magnitude * scale * static_cast<double>(std::sin(radians(90 - p.angle)));
        const double v = p.magnitude * scale * static_cast<double>(std::cos(radians(90 - p.angle)));
        const double rise = v / TextScaleY; // the screen length stays magnitude * scale
        DrawLine(0, x, y, 0, h, -rise, p.colour);
        if (!paletteColour(p.colour))
            return; // the arrowhead takes palette codes only
        const double headAngle = p.magnitude < 0 ? p.angle + 180 : p.angle;
        DrawArrowHeadAt(headAngle, p.colour, 7);
        DrawLine(2, x + h, y, 0, 0, -rise, DarkGrey);
        DrawLine(2, x, y - rise, 0, h, 0, DarkGrey);

        const QPointF tip(ox + h, oy - v);
        const QPointF foot(tip.x(), oy);
        const QPointF level(ox, tip.y());
        addPhasorLines(figure, {ox, oy}, tip, foot, level, headAngle);
        if (!SetTextFont(8, false))
            return;
        rowHeight = pic->textHeight();

        // Each part's label stands by the end of its projection.  The usual
        // place is outward from the origin: the real part's below the axis
        // beyond the foot, the imaginary part's on the far side of the axis
        // from the phasor.  Where a line or a text is there already, the
        // label keeps to its point: the other side of the axis row or of the
        // projection, or a row further out.
        const QString real = QLatin1Char('(') + p.realLabel + QLatin1Char(')');
        const QString imaginary = QLatin1Char('(') + p.imagLabel + QLatin1Char(')');
        const double realWidth = pic->textWidth(real);
        const double imaginaryWidth = pic->textWidth(imaginary);
        const bool rightwards = h >= 0;
        const double half = rowHeight / 2;

        const double outX = (rightwards ? foot.x() + 2 : foot.x() - 2 - realWidth) + realWidth / 2;
        const double inX = (rightwards ? foot.x() - 2 - realWidth : foot.x() + 2) + realWidth / 2;
        // A label off its usual row keeps a gap from the line it stands by:
        // its round brackets reach the bottom of the cell.
        constexpr double Gap = 2;
        const double below = oy + half;
        const double above = oy - half - Gap;
        cells.push_back({real,
                         p.colour,
                         realWidth,
                         pic->textInk(real),
                         {{outX, below}, {outX, above}, {outX, below + rowHeight}, {outX, below + 2 * rowHeight},
                          {inX, below}, {inX, above}, {inX, below + rowHeight}}});
        // A phasor too short to part its labels from the others' at the
        // origin: rows further out above and below the axis.
        for (int row = 1; row <= 4; ++row) {
            cells.back().candidates.emplace_back(outX, above - row * rowHeight);
            cells.back().candidates.emplace_back(outX, below + (row + 2) * rowHeight);
        }

        const double farX = (rightwards ? ox - 2 - imaginaryWidth : ox + 2) + imaginaryWidth / 2;
        const double nearX = (rightwards ? ox + 2 : ox - 2 - imaginaryWidth) + imaginaryWidth / 2;
        const bool upwards = v >= 0;
        const double away = upwards ? tip.y() - half - Gap : tip.y() + half + Gap;
        const double toward = upwards ? tip.y() + half + Gap : tip.y() - half - Gap;
        cells.push_back({imaginary,
                         p.colour,
                         imaginaryWidth,
                         pic->textInk(imaginary),
                         {{farX, tip.y()}, {farX, away}, {farX, toward}, {nearX, away}, {nearX, toward}}});
        const double outward = upwards ? -rowHeight : rowHeight;
        for (int row = 1; row <= 4; ++row) {
            cells.back().candidates.emplace_back(farX, away + row * outward);
            cells.back().candidates.emplace_back(nearX, away + row * outward);
        }
    }

    // Then the labels, each at the first of its places that no line, no
    // text and no label placed before runs through, inside the picture.
    addPrintedTexts(figure, *pic);
    const QRectF within(pic->scaleLeft(), pic->scaleTop(), pic->scaleWidth(), pic->scaleHeight());
    for (const LabelCell& cell : cells) {
        const std::optional<QPointF> corner = clearLabelCorner(figure, cell, rowHeight, within);
        if (!corner)
            return;
        figure.taken.push_back(printedInk(*corner, cell, rowHeight));
        int16_t bold = 0;
        if (!PrintText(corner->x(), corner->y(), cell.text, cell.colour, 8, bold))
            return;
    }
}

std::optional<double> PhasorScaleWithin(double scale, std::span<const Phasor> phasors, const PhasorRoom& room)
{
    std::vector<figurescale::Fit> fits{{scale, 1}};
    for (const Phasor& p : phasors) {
        const double across = p.magnitude * std::cos(radians(p.angle));
        const double rise = p.magnitude * std::sin(radians(p.angle));
        fits.push_back({across >= 0 ? room.right : room.left, across});
        fits.push_back({rise >= 0 ? room.up : room.down, rise});
    }
    return figurescale::scaleWithin(fits);
}

void DrawPhasor(Int16 x, Int16 y, double scale, double magnitude, double angle, const QString& realLabel,
                const QString& imagLabel, int32_t colour, std::span<const clearplace::Segment> drawnBefore)
{
    const Phasor phasor{magnitude, angle, realLabel, imagLabel, colour};
    DrawPhasors(x, y, scale, std::span(&phasor, 1), drawnBefore);
}

double PhasorDiagramScale(double size, double up, double down, double right)
{
    // Without a right-hand phasor the resultant lies on the vertical; the
    // phasors that have length are drawn at the height they have beside a
    // right-hand phasor as long as they are, not stretched over the whole size.
    const double upright = std::abs(up) + std::abs(down);
    const double across = right == 0 ? upright : std::abs(right);
    return upright + across == 0 ? 0.0 : size / (upright + across);
}

void DrawPhasorDiagram(ByRef<int16_t> x, ByRef<int16_t> y, double size, double up, double down, double right,
                       int32_t upColour, int32_t downColour, int32_t rightColour, int32_t resultColour,
                       const QString& upLabel, const QString& downLabel, const QString& rightLabel,
                       const QString& resultLabel)
{
    if (!ConvertToPictureUnits(x, y))
        return;
    PictureBox* pic = CurrentPicture;
    const double scaleY = TextScaleY;
    const double px = x.get();
    const double py = y.get();
    const int x0 = x.get() - TextOffsetX;
    const auto y0 = toInt16(py / scaleY);
    if (!pic || !y0)
        return;
    // The phasors reach no further than the picture's edges allow, less
    // room for an arrowhead and for the resultant's name right of its tip.
    constexpr double Margin = 10;
    if (!SetTextFont(8, false))
        return;
    const double rightMargin = Margin + 5 + pic->textWidth(resultLabel);
    const figurescale::Fit reaches[] = {
        {PhasorDiagramScale(size, up, down, right), 1},
        {py - pic->scaleTop() - Margin, std::max({up, -down, 0.0})},
        {pic->scaleTop() + pic->scaleHeight() - py - Margin, std::max({down, -up, 0.0})},
        {right >= 0 ? pic->scaleLeft() + pic->scaleWidth() - px - rightMargin : px - pic->scaleLeft() - Margin, right}};
    const std::optional<double> fitted = figurescale::scaleWithin(reaches);
    if (!fitted || *fitted <= 0)
        return;
    const double k = *fitted;
    // Without a right-hand phasor the resultant lies on the vertical, a
    // quarter turn from the right.
    const bool vertical = right == 0;
    const double m = up * k;
    const double n = down * k;
    const double r = right * k;
    const double p = n - m;

    // Phase-angle mark on the bisector of the resultant's angle, clear of
    // both sides.
    const bool upwards = up > down;
    const double screenAngle = vertical ? (upwards ? 90.0 : -90.0)
                                       : static_cast<double>(std::atan2(-p, r) / RadiansPerDegree);
    const double resultLength = std::hypot(r, p);
    // A resultant along the axis has no angle to mark.
    const bool angled = !(vertical && up == down) && std::abs(screenAngle) >= 0.5;
    // The mark keeps clear of every line of the figure and of the labels
    // printed after it.
    const QPointF from(px, py);
    const double labelHeight = pic->textHeight();
    const auto labelBox = [&](double left, double top, const QString& text) {
        return QRectF(left, top, pic->textWidth(text), labelHeight);
    };
    // The names of the up and down phasors stand beside them, halfway
    // along; a short right-hand phasor's arrowhead (7 units back from its
    // tip, by the origin) moves them along their phasors off it.
    double upTop = py - m / 2 - 10;
    double downTop = py + n / 2;
    if (!vertical) {
        const double headHalf = 7 * std::sin(20 * RadiansPerDegree) * scaleY + 1;
        const QRectF rightHead(px + r - 8, py - headHalf, 9, 2 * headHalf);
        if (labelBox(px - 4 - pic->textWidth(upLabel), upTop, upLabel).intersects(rightHead))
            upTop = py - headHalf - 1 - labelHeight;
        if (labelBox(px - 4 - pic->textWidth(downLabel), downTop, downLabel).intersects(rightHead))
            downTop = py + headHalf + 1;
    }
    clearplace::Figure marked{{{from, from + QPointF(r, 0)},
                               {from, from + QPointF(r, p)},
                               {from, from + QPointF(0, -m)},
                               {from, from + QPointF(0, n)},
                               {from + QPointF(r, 0), from + QPointF(r, p)},
                               {from + QPointF(r, p), from + QPointF(0, p)}},
                              {},
                              {labelBox(px - 4 - pic->textWidth(upLabel), upTop, upLabel),
                               labelBox(px - 4 - pic->textWidth(downLabel), downTop, downLabel),
                               labelBox(px + r + 5, py + p - 4, resultLabel)}};
    if (!vertical)
        marked.taken.push_back(labelBox(std::max<double>(px + r / 2 - 6, px + 2), up > down ? py + 3 : py - 17,
                                        rightLabel));
    const double theta =
        vertical ? 90.0 : static_cast<double>(std::atan(std::abs(up - down) / right) / RadiansPerDegree);
    // The edges of the resultant's arrowhead (drawn below).
    const auto headStroke = [&](int turn) {
        const double phi = radians(static_cast<double>(turn) + theta);
        const QPointF tip(px + r, py + p);
        return clearplace::Segment{tip, tip + QPointF(9 * std::cos(phi), (upwards ? -1 : 1) * 9 * std::sin(phi) * scaleY)};
    };
    marked.lines.push_back(headStroke(160));
    marked.lines.push_back(headStroke(200));
    marked.lines.push_back({headStroke(160).to, headStroke(200).to}); // across the fan's ends
    if (angled && !drawMarkInAngle(x0, *y0, screenAngle, resultLength - 10, r - 10, marked, Black, 7))
        return;

    const auto upInk = paletteColour(upColour);
    const auto downInk = paletteColour(downColour);
    const auto rightInk = paletteColour(rightColour);
    const auto resultInk = paletteColour(resultColour);
    const QPointF origin(px, py);
    const QPointF upEnd = origin + QPointF(0, -m);
    const QPointF downEnd = origin + QPointF(0, n);
    const QPointF rightEnd = origin + QPointF(r, 0);

    if (!upInk)
        return;
    pic->line(origin, upEnd, *upInk);
    if (up != 0)
        DrawArrowUp(x0, upEnd.y() / scaleY, upColour, 7);
    if (!downInk)
        return;
    pic->line(origin, downEnd, *downInk);
    if (down != 0)
        DrawArrowDown(x0, downEnd.y() / scaleY, downColour, 7);
    if (!rightInk)
        return;
    if (!vertical) {
        pic->line(origin, rightEnd, *rightInk);
        DrawArrowRight(rightEnd.x() - TextOffsetX, py / scaleY, rightColour, 6);
    }
    if (!resultInk)
        return;
    // Up and down phasors that cancel on the vertical leave no resultant.
    const bool resultant = !(vertical && p == 0);
    if (resultant)
        pic->line(origin, origin + QPointF(r, p), *resultInk);
    const QPointF tip(roundHalfEven(px + r), roundHalfEven(py + p));

    if (!vertical) {
        pic->setLineStyle(PictureBox::Dot);
        const QColor grey = *paletteColour(DarkGrey);
        pic->line(rightEnd, rightEnd + QPointF(0, p), grey);
        pic->line(QPointF(px + r, py + p), QPointF(px, py + p), grey);
        pic->setLineStyle(PictureBox::Solid);
    }

    // The names: each at its usual place where its letters stand clear of
    // every line, arrowhead and text there, else at the first clear one of
    // the places beside its phasor; short or long phasors at any angle run
    // through the usual places.
    clearplace::Figure names{marked.lines, {}, {}};
    addPrintedTexts(names, *pic);
    constexpr double HeadReach = 8; // how far an arrowhead reaches back from its tip
    if (up != 0)
        names.taken.emplace_back(px - 3, upEnd.y() - 1, 6, HeadReach + 1);
    if (down != 0)
        names.taken.emplace_back(px - 3, downEnd.y() - HeadReach, 6, HeadReach + 1);
    if (!vertical)
        names.taken.emplace_back(rightEnd.x() - HeadReach, py - 3, HeadReach + 1, 6);
    const double row = labelHeight / scaleY; // a row in drawing units
    // A name printed at its usual place as it always was, else at a clear
    // corner (drawing units); its letters are then kept clear of.
    const auto printName = [&](const QString& text, int32_t colour, std::vector<QPointF> corners,
                               const std::function<bool()>& printUsual) {
        if (text.trimmed().isEmpty())
            return printUsual();
        // Where none of its places is clear, the nearest clear place round
        // the usual one, a half row or half its width at a time.
        const QPointF usualCorner = corners.front();
        const double halfWidth = pic->textWidth(text) / 2;
        for (int step = 1; step <= 6; ++step) {
            for (const double across : {0.0, -1.0, 1.0, -2.0, 2.0}) {
                for (const int side : {-1, 1})
                    corners.push_back(usualCorner + QPointF(across * halfWidth, side * step * row / 2));
            }
            corners.push_back(usualCorner + QPointF(-step * halfWidth, 0));
            corners.push_back(usualCorner + QPointF(step * halfWidth, 0));
        }
        const std::optional<QPointF> corner = clearplace::firstClearLetters(names, text, corners);
        const QPointF usualAt(roundHalfEven(usualCorner.x()), roundHalfEven(usualCorner.y()));
        const QPointF at = corner.value_or(usualAt);
        names.taken.push_back(clearplace::inkAt(at, pic->textInk(text)));
        if (at == usualAt)
            return printUsual();
        int16_t bold = 0;
        return PrintText(at.x(), at.y(), text, colour, 8, bold);
    };
    // Beside a vertical phasor: left of it at the usual height, right of
    // it, then half rows further along it either way.
    const auto besideVertical = [&](const QString& text, double top) {
        const double width = pic->textWidth(text);
        std::vector<QPointF> corners{{x0 - 4 - width, top}, {x0 + 4.0, top}};
        for (int step = 1; step <= 8; ++step) {
            for (const int side : {-1, 1}) {
                const double y = top + side * step * row / 2;
                corners.emplace_back(x0 - 4 - width, y);
                corners.emplace_back(x0 + 4.0, y);
            }
        }
        return corners;
    };
    const auto rightAligned = [&](const QString& text, double top, int32_t colour) {
        return [&, top, colour] {
            int16_t bold = 0;
            return PrintTextRightAligned(x0 - 4, top, text, colour, 8, bold);
        };
    };
    if (!printName(upLabel, upColour, besideVertical(upLabel, upTop / scaleY),
                   rightAligned(upLabel, upTop / scaleY, upColour)))
        return;
    pic->line(origin, downEnd, *downInk); // over the dotted line
    if (!printName(downLabel, downColour, besideVertical(downLabel, downTop / scaleY),
                   rightAligned(downLabel, downTop / scaleY, downColour)))
        return;
    if (!vertical) {
        pic->line(origin, rightEnd, *rightInk);
        // The right-hand phasor's name on the side of it away from the
        // resultant, where the angle mark is not.
        // A short one keeps its name right of the vertical, where the down
        // and up phasors' names (right-aligned left of it) are not.
        // Else the other side, further along it, or beyond its arrowhead.
        const double usualTop = (upwards ? py + 3 : py - 17) / scaleY;
        const double otherTop = (upwards ? py - 17 : py + 3) / scaleY;
        const double usualX = std::max<double>(x0 + r / 2 - 6, x0 + 2);
        const double width = pic->textWidth(rightLabel);
        std::vector<QPointF> corners{{usualX, usualTop}, {usualX, otherTop}};
        for (double along = x0 + 2; along + width <= x0 + r - HeadReach; along += width / 2) {
            corners.emplace_back(along, usualTop);
            corners.emplace_back(along, otherTop);
        }
        for (const double top : {usualTop, otherTop, usualTop + row / 2, otherTop - row / 2})
            corners.emplace_back(x0 + r + 4, top);
        const auto usual = [&] {
            int16_t bold = 0;
            return PrintText(usualX, usualTop, rightLabel, rightColour, 8, bold);
        };
        if (!printName(rightLabel, rightColour, corners, usual))
            return;
    }
    // The resultant's name right of its tip, else a row up or down, left of
    // the tip, or above or below it.
    if (!resultant)
        return;
    const double tipX = tip.x() - TextOffsetX;
    const double tipTop = (tip.y() - 4) / scaleY;
    const double resultWidth = pic->textWidth(resultLabel);
    const std::vector<QPointF> resultCorners{{tipX + 5, tipTop},
                                             {tipX + 5, tipTop - row},
                                             {tipX + 5, tipTop + row},
                                             {tipX - 5 - resultWidth, tipTop},
                                             {tipX - resultWidth / 2, tipTop - row - 4 / scaleY},
                                             {tipX - resultWidth / 2, tipTop + row},
                                             {tipX - 5 - resultWidth, tipTop - row},
                                             {tipX - 5 - resultWidth, tipTop + row}};
    const auto usualResult = [&] {
        int16_t bold = 0;
        return PrintText(tipX + 5, tipTop, resultLabel, resultColour, 8, bold);
    };
    if (!printName(resultLabel, resultColour, resultCorners, usualResult))
        return;

    // The resultant's arrowhead, pointing up or down with it.
    const double sign = upwards ? -1 : 1;
    for (int i = 160; i <= 200; i += 2) {
        const double phi = radians(static_cast<double>(i) + theta);
        pic->line(tip, tip + QPointF(9 * std::cos(phi), sign * 9 * std::sin(phi) * scaleY), *resultInk);
    }
}

namespace {

// A label of the impedance triangle: its text and the top-left corners (in
// the caller's units) it may be printed at, the usual place first.
struct TriangleLabel {
    QString text;
    int32_t colour;
    std::vector<QPointF> corners;
};

// The box a text of size code 8 printed at a top-left corner (caller units)
// covers, in picture units, its glyphs a pixel inside the top and bottom.
QRectF labelBox(QPointF corner, double width, double height)
{
    return {corner.x() + TextOffsetX, corner.y() * TextScaleY + 1, width, height - 2};
}

// The first corner at which the label stays inside the picture and clear of
// the figure's lines and of the texts placed before it; none when none is.
std::optional<QPointF> firstClearCorner(const PictureBox& pic, const clearplace::Figure& figure,
                                        const std::vector<QPointF>& corners, double width, double height)
{
    const QRectF within(pic.scaleLeft(), pic.scaleTop(), pic.scaleWidth(), pic.scaleHeight());
    for (const QPointF& corner : corners) {
        const QRectF box = labelBox(corner, width, height);
        if (within.contains(box) && clearplace::isClear(figure, box))
            return corner;
    }
    return std::nullopt;
}

// The same, the usual place (the first corner) when none is clear.
QPointF clearCorner(const PictureBox& pic, const clearplace::Figure& figure, const std::vector<QPointF>& corners,
                    double width, double height)
{
    return firstClearCorner(pic, figure, corners, width, height).value_or(corners.front());
}

} // namespace

void DrawImpedanceTriangle(Int16 x, Int16 y, ByRef<double> size, double horizontal, double vertical,
                           int32_t horizontalColour, int32_t verticalColour, int32_t hypotenuseColour,
                           const QString& horizontalLabel, const QString& verticalLabel,
                           const QString& hypotenuseLabel, Int16 upward)
{
    const double total = std::abs(horizontal) + std::abs(vertical);
    if (!x.ok() || !y.ok() || !upward.ok() || total == 0)
        return;
    const double k = size.get() / total;
    size = k;
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return;
    const double w = horizontal * k;
    const double t = vertical * k / TextScaleY; // the screen length stays vertical * k
    const bool up = upward != 0;
    const double x0 = x.value();
    const double y0 = y.value();
    // The far end of the vertical side in the caller's units, and whether it
    // stands above the horizontal side on the screen.
    const double apexY = up ? y0 - t : y0 + t;
    const bool rises = apexY <= y0;
    const bool rightwards = w >= 0;

    if (up)
        DrawLine(0, x + w, y, 0, 0, -t, verticalColour);
    else
        DrawLine(0, x + w, y + t, 0, 0, -t, verticalColour);
    DrawLine(0, x, y, 0, w, 0, horizontalColour);
    DrawLine(0, x, y, 0, w, up ? -t : t, hypotenuseColour);

    // The sides in picture units, which the labels keep clear of.
    const auto at = [](double cx, double cy) { return QPointF(cx + TextOffsetX, cy * TextScaleY); };
    const QPointF corner = at(x0, y0);
    const QPointF foot = at(x0 + w, y0);
    const QPointF apex = at(x0 + w, apexY);
    clearplace::Figure figure{{{corner, foot}, {foot, apex}, {corner, apex}}, {}};
    for (const TextLogEntry& text : pic->textLog())
        if (text.visible && !text.covered && !text.ink.isEmpty())
            figure.taken.push_back(text.ink.adjusted(-1, -1, 1, 1));
    if (!SetTextFont(8, false))
        return;
    const double height = pic->textHeight();
    // A formula figure's strokes (a root sign's rise and bar, a fraction's
    // bar) stand round its texts, up to a line above and below the line
    // it stands on.
    for (const FormulaLogEntry& formula : pic->formulaLog())
        figure.taken.emplace_back(formula.x - 1, formula.y - height, formula.width + 2, 3 * height);

    // Each label at its usual place where that is clear, else on the far side
    // of its side from the triangle: a flat or steep triangle, or one drawn
    // leftwards, runs its sides through the usual places.
    const auto print = [&](const TriangleLabel& label) {
        const double width = pic->textWidth(label.text);
        const QPointF place = clearCorner(*pic, figure, label.corners, width, height);
        figure.taken.push_back(labelBox(place, width, height));
        int16_t bold = 0;
        return PrintText(place.x(), place.y(), label.text, label.colour, 8, bold);
    };
    const double midY = (y0 + apexY) / 2;
    const double verticalWidth = pic->textWidth(verticalLabel);
    const QPointF verticalOutside(rightwards ? x0 + w + 3 : x0 + w - 3 - verticalWidth,
                                  up ? y0 - t / 2 : y0 + t / 2 - 8);
    const QPointF verticalInside(rightwards ? x0 + w - 3 - verticalWidth : x0 + w + 3, verticalOutside.y());
    if (!print({verticalLabel, verticalColour, {verticalOutside, verticalInside,
                                                 {verticalOutside.x(), rises ? apexY - height - 2 : apexY + 2}}}))
        return;
    if (!PrintTextCentred(x + w / 2, rises ? y + 2 : y - 12, horizontalLabel, horizontalColour, 8, 0))
        return;
    figure.taken.push_back(labelBox({x0 + w / 2 - pic->textWidth(horizontalLabel) / 2, rises ? y0 + 2 : y0 - 12},
                                    pic->textWidth(horizontalLabel), height));

    // The hypotenuse's name beside its middle, away from the right angle: the
    // usual place ends five left of the middle (right of it for a triangle
    // drawn leftwards); further places stand off the side along its normal.
    const double hypotenuseWidth = pic->textWidth(hypotenuseLabel);
    std::vector<QPointF> hypotenuseCorners{
        {rightwards ? x0 + w / 2 - 5 - hypotenuseWidth : x0 + w / 2 + 5, rises ? midY - 8 : midY}};
    const QPointF along = apex - corner;
    const double length = std::hypot(along.x(), along.y());
    if (length > 0) {
        QPointF normal(-along.y() / length, along.x() / length);
        if (QPointF::dotProduct(normal, foot - corner) > 0)
            normal = -normal;
        const double reach = (std::abs(normal.x()) * hypotenuseWidth + std::abs(normal.y()) * height) / 2;
        for (const double fraction : {0.5, 0.35, 0.65}) {
            const QPointF centre = corner + along * fraction + normal * (reach + 3);
            hypotenuseCorners.emplace_back(centre.x() - TextOffsetX - hypotenuseWidth / 2,
                                           (centre.y() - height / 2) / TextScaleY);
        }
    }
    if (!print({hypotenuseLabel, hypotenuseColour, hypotenuseCorners}) || w == 0)
        return; // without a horizontal side there is no angle to mark

    // The angle mark on the bisector of the angle between the horizontal side
    // and the hypotenuse: the usual place a fifth of the side out and lifted,
    // else on the bisector where it first clears both sides, in the half of
    // the triangle by the corner, else beside the corner outside the triangle
    // or across the horizontal side from it.
    const double half = static_cast<double>(std::atan(std::abs(t) / std::abs(w)) / RadiansPerDegree / 2);
    const double bisector = rightwards ? (rises ? half : -half) : (rises ? 180 - half : 180 + half);
    const Int16 markLength = std::abs(w) / 5;
    const double markWidth = pic->textWidth(QString(AngleSign));
    std::vector<QPointF> markCorners;
    if (markLength.ok()) {
        const double a = radians(bisector);
        const double endX = x0 + markLength.value() * std::cos(a);
        const double endY = y0 - markLength.value() * std::sin(a) / TextScaleY;
        markCorners.emplace_back(std::nearbyint(rightwards ? endX : endX - markWidth),
                                 std::nearbyint(endY - (rises ? 10 : 5)));
    }
    // On the bisector the mark clears both sides from 7 / sin(half) out, but
    // it keeps inside the triangle (its far edge short of the vertical side)
    // and in the half of it by the corner, where it reads as this corner's
    // angle.  A narrow angle that cannot hold it there has it beside the
    // corner, outside.
    const double sine = std::sin(half * RadiansPerDegree);
    const double cosine = std::cos(half * RadiansPerDegree);
    const double farthest = std::min((std::abs(w) - markWidth / 2 - 3) / cosine, std::abs(w) / 2 / cosine);
    const double clearing = sine > 0 ? std::max(14.0, 7 / sine) : farthest + 1;
    if (clearing <= farthest) {
        const double a = radians(bisector);
        markCorners.emplace_back(x0 + clearing * std::cos(a) - markWidth / 2,
                                 y0 - (clearing * std::sin(a) + height / 2) / TextScaleY);
    }
    const double besideX = rightwards ? x0 - 3 - markWidth : x0 + 3;
    markCorners.emplace_back(besideX, rises ? y0 - height + 2 : y0 - 2);
    markCorners.emplace_back(besideX, y0 - height / 2);
    // Else by the corner across the horizontal side from the triangle.
    const double acrossX = rightwards ? x0 + 3 : x0 - 3 - markWidth;
    markCorners.emplace_back(acrossX, rises ? y0 + 2 / TextScaleY : (y0 * TextScaleY - 2 - 0.92 * height) / TextScaleY);
    // The mark is one small letter: it is clear where its letter is, not its
    // whole text cell (the cell's room above and below the letter may touch
    // the sides of a flat triangle that holds the letter itself).
    const QRectF within(pic->scaleLeft(), pic->scaleTop(), pic->scaleWidth(), pic->scaleHeight());
    // A unit to spare either side: the sides are drawn on whole units and
    // the letter's ink reaches a little past its advance.
    const auto letterBox = [&](QPointF corner) {
        return QRectF(corner.x() + TextOffsetX - 1, corner.y() * TextScaleY + 0.2 * height, markWidth + 2,
                      0.72 * height);
    };
    // Where none of those is clear (a steep triangle whose short side's name
    // stands by the corner), the nearest clear place round the corner.
    const QSizeF letterSize(markWidth, 0.72 * height);
    for (const QPointF& letter :
         clearplace::topLeftsNear(QPointF(x0 + TextOffsetX, y0 * TextScaleY), letterSize, 40))
        markCorners.emplace_back(letter.x() - TextOffsetX, (letter.y() - 0.2 * height) / TextScaleY);
    // Each place as the mark prints there, on whole units.
    for (QPointF& corner : markCorners)
        corner = QPointF(Int16(corner.x()).value(), Int16(corner.y()).value());
    QPointF mark = markCorners.front();
    for (const QPointF& corner : markCorners) {
        const QRectF box = letterBox(corner);
        if (within.contains(box) && clearplace::isClear(figure, box)) {
            mark = corner;
            break;
        }
    }
    if (markLength.ok() && mark == markCorners.front())
        DrawLineAtAngle(0, x, y, markLength, bisector, White, 0);
    int16_t bold = 0;
    PrintText(mark.x(), mark.y(), QString(AngleSign), DarkBlue, 8, bold);
}

void DrawPhasorSum(Int16 x, Int16 y, double size, double magnitude1, double magnitude2, double angle1, double angle2,
                   const QString& label1, const QString& label2, const QString& sumLabel, int32_t colour1,
                   int32_t colour2, int32_t sumColour)
{
    const double total = std::abs(magnitude1) + std::abs(magnitude2);
    PictureBox* pic = CurrentPicture;
    if (!pic || !x.ok() || !y.ok() || total == 0)
        return;

    DrawLine(0, x, y, 0, 150, 0, Black);
    DrawLine(0, x, y - 100, 0, 0, 200, Black);
    int16_t bold = 0;
    if (!PrintText(x - 34, y - 105, degrees("+90"), Black, 8, bold))
        return;
    bold = 0;
    if (!PrintText(x + 155, y - 6, degrees("0"), Black, 8, bold))
        return;
    bold = 0;
    if (!PrintText(x - 30, y + 95, degrees("-90"), Black, 8, bold))
        return;

    // The sum's components in this form make X exactly 0 for +90 and -90 degrees.
    const double sumX = magnitude1 * static_cast<double>(std::sin(radians(90 - angle1)))
        + magnitude2 * static_cast<double>(std::sin(radians(angle2 + 90)));
    const double sumY = magnitude1 * static_cast<double>(std::cos(radians(90 - angle1)))
        - magnitude2 * static_cast<double>(std::cos(radians(angle2 + 90)));
    const double sum = std::sqrt(sumX * sumX + sumY * sumY);
    // The sum at its true angle, in whichever quadrant it falls: +90 or -90
    // degrees where the in-phase parts cancel, beyond them where they add up
    // below zero.  A sum of nothing lies at 0 degrees.
    const double sumAngle = sum == 0 ? 0.0 : static_cast<double>(std::atan2(sumY, sumX) / RadiansPerDegree);

    // The two phasors together are size long where the axes hold all three;
    // else the longest reach sets the scale: the axes' length right, up and
    // down short of the axes' end marks (a phasor turned back by a negative
    // magnitude may point at them), and left as far as the picture allows.
    const double leftRoom = std::clamp(x.value() + TextOffsetX - pic->scaleLeft() - 10, 0.0, 100.0);
    constexpr double UpDownRoom = 90;
    const Phasor phasors[] = {{magnitude1, angle1, {}, {}, colour1},
                              {magnitude2, angle2, {}, {}, colour2},
                              {sum, sumAngle, {}, {}, sumColour}};
    const std::optional<double> fitted = PhasorScaleWithin(
        size / total, phasors, {leftRoom, 150, UpDownRoom * TextScaleY, UpDownRoom * TextScaleY});
    if (!fitted)
        return;
    const double g = *fitted;

    // One phasor with its arrowhead; its tip in drawing units.
    auto phasor = [&](double length, double angle, int32_t colour) -> std::optional<QPoint> {
        const Int16 l = length;
        if (!l.ok())
            return std::nullopt;
        DrawLineAtAngle(0, x, y, l, angle, colour, -1);
        const double a = radians(angle);
        const auto tipX = toInt16(x + l * std::cos(a));
        const auto tipY = toInt16(y - l * std::sin(a) / TextScaleY);
        if (!tipX || !tipY)
            return std::nullopt;
        return QPoint(*tipX, *tipY);
    };
    const auto tip1 = phasor(magnitude1 * g, angle1, colour1);
    if (!tip1)
        return;
    const auto tip2 = phasor(magnitude2 * g, angle2, colour2);
    if (!tip2)
        return;
    const auto tipSum = phasor(sum * g, sumAngle, sumColour);
    if (!tipSum)
        return;

    // Each name right of its tip, as usual, where no line and no text is
    // there already; else a row lower or higher, or left of the tip: two
    // phasors close together would print their names over each other.
    const auto at = [](double cx, double cy) { return QPointF(cx + TextOffsetX, cy * TextScaleY); };
    const QPointF origin = at(x.value(), y.value());
    clearplace::Figure figure{{{origin, at(x.value() + 150, y.value())},
                               {at(x.value(), y.value() - 100), at(x.value(), y.value() + 100)},
                               {origin, at(tip1->x(), tip1->y())},
                               {origin, at(tip2->x(), tip2->y())},
                               {origin, at(tipSum->x(), tipSum->y())},
                               {at(tip1->x(), tip1->y()), at(tipSum->x(), tipSum->y())},
                               {at(tip2->x(), tip2->y()), at(tipSum->x(), tipSum->y())}},
                              {}};
    // The edges of each arrowhead, 9 long from the tip.
    const auto head = [&](QPoint tip, double length, double angle) {
        const QPointF end = at(tip.x(), tip.y());
        for (const double turn : {160.0, 200.0}) {
            const double a = radians(angle + turn + (length < 0 ? 180.0 : 0.0));
            figure.lines.push_back({end, end + QPointF(9 * std::cos(a), -9 * std::sin(a))});
        }
    };
    head(*tip1, magnitude1 * g, angle1);
    head(*tip2, magnitude2 * g, angle2);
    head(*tipSum, sum * g, sumAngle);
    addPrintedTexts(figure, *pic);
    if (!SetTextFont(8, false))
        return;
    const double height = pic->textHeight();
    const auto name = [&](QPoint tip, const QString& label, int32_t colour) {
        const double width = pic->textWidth(label);
        const double rowUp = height / TextScaleY;
        const std::vector<QPointF> corners{{tip.x() + 5.0, tip.y() - 5.0},
                                           {tip.x() + 5.0, tip.y() + 5.0},
                                           {tip.x() + 5.0, tip.y() - 5.0 - rowUp},
                                           {tip.x() - 5.0 - width, tip.y() - 5.0},
                                           {tip.x() + 5.0, tip.y() + 5.0 + rowUp},
                                           {tip.x() - 5.0 - width, tip.y() + 5.0},
                                           {tip.x() - 5.0 - width, tip.y() - 5.0 - rowUp}};
        // A tip among other tips, the axis's end and its "0°": the nearest
        // clear place round it where none of the usual corners is, sought
        // only then.
        std::optional<QPointF> clear = firstClearCorner(*pic, figure, corners, width, height);
        if (!clear)
            clear = firstClearCorner(*pic, figure, clearplace::topLeftsNear(QPointF(tip), QSizeF(width, rowUp), 40),
                                     width, height);
        const QPointF place = clear.value_or(corners.front());
        figure.taken.push_back(labelBox(place, width, height));
        int16_t flag = 0;
        return PrintText(place.x(), place.y(), label, colour, 8, flag);
    };
    if (!name(*tip1, label1, colour1) || !name(*tip2, label2, colour2) || !name(*tipSum, sumLabel, sumColour))
        return;
    DrawLine(2, tip1->x(), tip1->y(), -1, tipSum->x(), tipSum->y(), DarkGrey);
    DrawLine(2, tip2->x(), tip2->y(), -1, tipSum->x(), tipSum->y(), DarkGrey);
}
