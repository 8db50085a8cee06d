#include "library/Formulas.h"

#include "library/NumberText.h"

#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A stacked fraction's bar and the shifts that centre the narrower of
// numerator and denominator on it.
struct FractionLayout {
    int numeratorShift = 0;
    int denominatorShift = 0;
    int barLength = 0;
};

// Measures both texts in the current font; none when a width leaves the
// 16-bit range.
std::optional<FractionLayout> layoutFraction(const PictureBox& pic, const QString& numerator,
                                             const QString& denominator)
{
    const auto wN = toInt16(pic.textWidth(TrimBlanks(numerator)));
    const auto wD = toInt16(pic.textWidth(TrimBlanks(denominator)));
    if (!wN || !wD)
        return std::nullopt;
    FractionLayout layout;
    if (*wN > *wD) {
        layout.denominatorShift = static_cast<int>(roundHalfEven((*wN - *wD) / 2.0));
        layout.barLength = *wN;
    } else {
        layout.numeratorShift = static_cast<int>(roundHalfEven((*wD - *wN) / 2.0));
        layout.barLength = *wD;
    }
    return layout;
}

// The quantity name, with " = " when asked for.
QString formulaLabel(const QString& name, Int16 withEquals)
{
    return withEquals != 0 ? name + QStringLiteral(" = ") : name;
}

// The rounded height of the text font, used by the root figures as their
// unit of spacing.
std::optional<int16_t> textHeight(const PictureBox& pic, const QString& text)
{
    return toInt16(pic.textHeight(text));
}

// A formula's bar and root sign belong to its text: drawn as its strokes
// (PictureBox::TextStrokes), they reach as far as the text does.
void formulaBar(double x, double y, double length, int32_t colour)
{
    const PictureBox::TextStrokes partOfText;
    DrawLine(0, x, y, 0, length, 0, colour);
}

void drawSign(double x, double y, const QString& commands)
{
    const PictureBox::TextStrokes partOfText;
    DrawCommands(x, y, commands);
}

// A root sign's pen commands: colour, the short stroke `flick` units
// down-right, the long stroke up to the bar and the bar to the right.
QString rootCommands(int32_t colour, int rise, int bar, int flick = 5)
{
    return QStringLiteral("c") + NumberText(colour) + QStringLiteral("f") + NumberText(flick) + QStringLiteral(" m+5,-")
           + NumberText(rise) + QStringLiteral("r") + NumberText(bar);
}

// The flick of PrintSquareRoot's sign at a size code: below size code 7 a
// shorter one keeps the bar two units clear above the text, as at 7.
int rootFlick(int sizeCode)
{
    return std::clamp(sizeCode - 2, 1, 5);
}

// Records the texts `pic` printed from `firstText` on as one formula piece
// read as `reading`, standing on the line at drawing y `lineY` from drawing
// x `left`, `width` wide (placed as the text printing places them).
void logFormula(PictureBox& pic, qsizetype firstText, const QString& reading, double left, double lineY, double width)
{
    const qsizetype endText = pic.textLog().size();
    if (firstText < 0 || firstText >= endText)
        return;
    pic.logFormula({firstText, endText, reading, left + TextOffsetX, lineY * TextScaleY, width});
}

// A fraction as it reads in one line.
QString fractionReading(const QString& numerator, const QString& denominator)
{
    return QStringLiteral("((") + TrimBlanks(numerator) + QStringLiteral(")/(") + TrimBlanks(denominator)
           + QStringLiteral("))");
}

// Numerator above (x + shift, numeratorY), denominator at (x + shift,
// denominatorY), with the bar from (x, barY); each text in the caller's bold
// flag.  The bar is drawn first.
bool drawStack(int x, double barY, Int16 numeratorY, Int16 denominatorY, const FractionLayout& layout,
               Int16 sizeCode, int32_t colour, int16_t flag, const QString& numerator, const QString& denominator)
{
    formulaBar(static_cast<double>(x), barY, static_cast<double>(layout.barLength), colour);
    int16_t numeratorFlag = flag;
    if (!PrintText(x + layout.numeratorShift, numeratorY, numerator, colour, sizeCode, numeratorFlag, 0))
        return false;
    int16_t denominatorFlag = flag;
    return PrintText(x + layout.denominatorShift, denominatorY, denominator, colour, sizeCode, denominatorFlag, 0);
}

// What the two root figures share: the font set, the fraction measured, the
// label printed at (x, centre - H/2) and its width handed back.
struct RootFigure {
    FractionLayout layout;
    int height = 0; // H, the rounded text height
    int centre = 0; // rounded y + H/2
    int labelWidth = 0;
};

std::optional<RootFigure> printRootLabel(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour,
                                         Int16 withEquals, const QString& numerator, const QString& denominator,
                                         ByRef<int16_t>& bold)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !y.ok() || !SetTextFont(sizeCode, bold.get() != 0))
        return std::nullopt;
    const auto layout = layoutFraction(*pic, numerator, denominator);
    const auto height = textHeight(*pic, name);
    if (!layout || !height)
        return std::nullopt;
    const auto centre = toInt16(y + *height / 2.0);
    if (!centre)
        return std::nullopt;
    int16_t width = bold.get();
    if (!PrintText(x, *centre - *height / 2.0, formulaLabel(name, withEquals), colour, sizeCode, width, 0))
        return std::nullopt;
    bold = width;
    return RootFigure{*layout, *height, *centre, width};
}

// PrintFraction's gap f between label and bar, in drawing units: the size
// code less half the zoom step.
std::optional<int16_t> fractionGap(Int16 sizeCode)
{
    const auto zoom = toInt16(TextSizeIncrease);
    if (!zoom)
        return std::nullopt;
    return toInt16(sizeCode - 0.5 * *zoom);
}

} // namespace

bool PrintFraction(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour, Int16 withEquals,
                   const QString& numerator, const QString& denominator, ByRef<int16_t> bold)
{
    PictureBox* pic = CurrentPicture;
    const int16_t flag = bold.get();
    if (!pic || !x.ok() || !y.ok() || !SetTextFont(sizeCode, flag != 0))
        return false;
    const auto layout = layoutFraction(*pic, numerator, denominator);
    const auto gap = fractionGap(sizeCode);
    if (!layout || !gap)
        return false;
    const int f = *gap;

    int16_t labelWidth = flag;
    if (!PrintMarkup(x, y, formulaLabel(name, withEquals), colour, sizeCode, labelWidth))
        return false;
    const auto left = toInt16(x + labelWidth + f);
    if (!left)
        return false;

    // The numerator's top stands about 2f placed units above the bar.
    const double numeratorY = static_cast<double>(y + f - 2) - 2.0 * static_cast<double>(f) / TextScaleY;
    const qsizetype firstText = pic->textLog().size();
    if (!drawStack(*left, static_cast<double>(y + f - 1), numeratorY, y + f, *layout, sizeCode, colour, flag,
                   numerator, denominator))
        return false;
    logFormula(*pic, firstText, fractionReading(numerator, denominator), *left, y, layout->barLength);

    const auto end = toInt16(*left + layout->barLength);
    if (!end)
        return false;
    pic->setCurrentX(*end);
    bold = *end;
    return true;
}

std::optional<int16_t> FractionWidth(Int16 sizeCode, bool bold, const QString& numerator, const QString& denominator)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !SetTextFont(sizeCode, bold))
        return std::nullopt;
    const auto layout = layoutFraction(*pic, numerator, denominator);
    const auto gap = fractionGap(sizeCode);
    if (!layout || !gap)
        return std::nullopt;
    return toInt16(*gap + layout->barLength);
}

std::optional<int16_t> FractionRowBelowBar(Int16 y, double barY, Int16 sizeCode)
{
    const auto gap = fractionGap(sizeCode);
    if (!y.ok() || !gap)
        return std::nullopt;
    const int f = *gap;
    // PrintFraction's numerator top, in drawing units, for a row at y.
    const double numeratorTop = y + f - 2 - 2.0 * f / TextScaleY;
    return toInt16(y + std::max(0.0, std::ceil(barY - numeratorTop)));
}

bool PrintReciprocalSum(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour,
                        const QString& item1, const QString& item2, const QString& item3, ByRef<int16_t> bold)
{
    PictureBox* pic = CurrentPicture;
    const int16_t flag = bold.get();
    // The height of the name in the 9-point text font (size code 8), not bold.
    if (!pic || !y.ok() || !SetTextFont(8, false))
        return false;
    const auto height = textHeight(*pic, name);
    if (!height)
        return false;
    const int c = *height;

    int16_t labelFlag = flag;
    if (!PrintMarkup(x, y - c, name + QStringLiteral(" = "), colour, sizeCode, labelFlag))
        return false;
    const auto start = toInt16(pic->currentX() - TextOffsetX);
    if (!start)
        return false;
    const int l = *start;

    const auto sumY = FractionRowBelowBar(y, y - c / 2.0, sizeCode);
    if (!sumY)
        return false;
    const qsizetype firstText = pic->textLog().size();

    // 1/item1 + 1/item2 + 1/item3, each fraction continuing from the last.
    int16_t end = flag;
    if (!PrintFraction(l, *sumY, sizeCode, QString(), colour, 0, QStringLiteral("1"), item1, end))
        return false;
    for (const QString* item : {&item2, &item3}) {
        end = flag;
        if (!PrintFraction(pic->currentX() + 10, *sumY, sizeCode, QStringLiteral("+"), colour, 0, QStringLiteral("1"),
                           *item, end))
            return false;
    }
    const auto sumWidth = toInt16(pic->currentX() - l);
    if (!sumWidth)
        return false;
    const int u = *sumWidth;

    // 1 over the sum: its left edge at the middle, about 1.8 heights up.
    int16_t oneFlag = flag;
    if (!PrintText(l + u / 2.0, y - 1.8 * c / TextScaleY, QStringLiteral("1"), colour, sizeCode, oneFlag, 0))
        return false;
    formulaBar(l + c / 2.0, y - c / 2.0, static_cast<double>(u), colour);
    QStringList items;
    for (const QString* item : {&item1, &item2, &item3})
        items << fractionReading(QStringLiteral("1"), *item);
    // The first of the figure's texts is the first fraction's numerator.
    logFormula(*pic, firstText, QStringLiteral("(1/(") + items.join(QStringLiteral(" + ")) + QStringLiteral("))"), l,
               y - c, u + c / 2.0);
    const auto barEnd = toInt16(pic->currentX());
    if (!barEnd)
        return false;
    bold = *barEnd;
    return true;
}

std::optional<int16_t> ReciprocalSumWidth(Int16 sizeCode, bool bold, const QString& name, const QString& item1,
                                          const QString& item2, const QString& item3)
{
    // The main bar starts half the name's height (9-point text) after the
    // sum of fractions and reaches as far past it as the sum is wide.
    PictureBox* pic = CurrentPicture;
    if (!pic || !SetTextFont(8, false))
        return std::nullopt;
    const auto height = textHeight(*pic, name);
    const auto named = MarkupWidth(name + QStringLiteral(" = "), sizeCode, bold);
    const auto plus = MarkupWidth(QStringLiteral("+"), sizeCode, bold);
    if (!height || !named || !plus)
        return std::nullopt;
    double width = *named + *height / 2.0;
    bool first = true;
    for (const QString* item : {&item1, &item2, &item3}) {
        const auto fraction = FractionWidth(sizeCode, bold, QStringLiteral("1"), *item);
        if (!fraction)
            return std::nullopt;
        width += *fraction + (first ? 0 : 10 + *plus);
        first = false;
    }
    return toInt16(width);
}

std::optional<int16_t> SquareRootWidth(Int16 sizeCode, bool bold, const QString& name, Int16 withEquals,
                                       const QString& text)
{
    const auto named = MarkupWidth(formulaLabel(name, withEquals), sizeCode, bold);
    const auto under = MarkupWidth(text, sizeCode, bold);
    if (!named || !under)
        return std::nullopt;
    // The text stands 2s after the name; the sign's flick and rise carry its
    // bar a little past the text's end, where the print position is left.
    const int s = sizeCode;
    const double textEnd = *named + 2.0 * s + *under;
    const double barEnd = *named + s / 4.0 + rootFlick(s) + 5 + *under + s;
    return toInt16(std::max(textEnd, barEnd));
}

bool PrintSquareRoot(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour, Int16 withEquals,
                     const QString& text, Int16 bold)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !x.ok() || !y.ok() || !bold.ok() || !SetTextFont(sizeCode, bold != 0))
        return false;
    const int s = sizeCode;
    const auto middle = toInt16(y + s / 2.0);
    if (!middle)
        return false;
    const Int16 textY = *middle - s / 2.0;

    int16_t labelWidth = bold;
    if (!PrintMarkup(x, textY, formulaLabel(name, withEquals), colour, sizeCode, labelWidth))
        return false;
    int16_t textFlag = bold;
    const qsizetype firstText = pic->textLog().size();
    if (!PrintText(x + labelWidth + 2 * s, textY, text, colour, sizeCode, textFlag, 0))
        return false;
    logFormula(*pic, firstText, QStringLiteral("√(") + TrimBlanks(text) + QStringLiteral(")"), x + labelWidth, textY,
               2 * s + pic->textWidth(TrimBlanks(text)));

    // The bar reaches a size code beyond the text.
    const auto barLength = toInt32(pic->textWidth(TrimBlanks(text)) + s);
    const auto rise = toInt32(2.5 * s);
    if (!barLength || !rise)
        return false;
    drawSign(x + labelWidth + s / 4.0, static_cast<double>(*middle + s),
             rootCommands(colour, *rise, *barLength, rootFlick(s)));
    return true;
}

bool PrintSquareRootFraction(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour,
                             Int16 withEquals, const QString& numerator, const QString& denominator,
                             ByRef<int16_t> bold)
{
    const int16_t flag = bold.get();
    const auto figure = printRootLabel(x, y, sizeCode, name, colour, withEquals, numerator, denominator, bold);
    if (!figure)
        return false;
    const int h = figure->height;
    const int t = figure->centre;
    const int left = x + figure->labelWidth + h;
    const qsizetype firstText = CurrentPicture->textLog().size();
    if (!drawStack(left, static_cast<double>(t), t - h + 2, t + 1, figure->layout, sizeCode, colour, flag, numerator,
                   denominator))
        return false;
    logFormula(*CurrentPicture, firstText, QStringLiteral("√") + fractionReading(numerator, denominator),
               x + figure->labelWidth, t - h / 2.0, h + figure->layout.barLength);

    // The root spans the whole fraction: its bar ends with the fraction bar
    // for a text height of 15.
    const auto rise = toInt32(1.8 * h);
    if (!rise)
        return false;
    drawSign(static_cast<double>(x + figure->labelWidth), t + h / 2.0,
             rootCommands(colour, *rise, figure->layout.barLength + 5));
    return true;
}

bool PrintFractionOverRoot(Int16 x, Int16 y, Int16 sizeCode, const QString& name, int32_t colour,
                           Int16 withEquals, const QString& numerator, const QString& denominator,
                           ByRef<int16_t> bold)
{
    const int16_t flag = bold.get();
    const auto figure = printRootLabel(x, y, sizeCode, name, colour, withEquals, numerator, denominator, bold);
    if (!figure)
        return false;
    const int h = figure->height;
    const int o = figure->centre;
    const int left = x + figure->labelWidth + h;
    const qsizetype firstText = CurrentPicture->textLog().size();
    if (!drawStack(left, static_cast<double>(o), o - h, o + h / 3.0, figure->layout, sizeCode, colour, flag,
                   numerator, denominator))
        return false;
    logFormula(*CurrentPicture, firstText,
               QStringLiteral("((") + TrimBlanks(numerator) + QStringLiteral(")/√(") + TrimBlanks(denominator)
                   + QStringLiteral("))"),
               x + figure->labelWidth, o - h / 2.0, h + figure->layout.barLength);

    // A fixed 18-unit stroke; the root's bar runs just below the fraction bar.
    drawSign(x + figure->labelWidth + h / 3.0, static_cast<double>(o + h),
             QStringLiteral("c") + NumberText(colour) + QStringLiteral(" f5 m+5,-18 r")
                 + NumberText(figure->layout.barLength));
    return true;
}

void LogFormulaReading(qsizetype firstText, const QString& reading, double left, double lineY, double width)
{
    if (CurrentPicture)
        logFormula(*CurrentPicture, firstText, reading, left, lineY, width);
}

void DrawFormulaTriangle(Int16 x, Int16 y, const QString& top, const QString& left, const QString& right,
                         int32_t topColour, int32_t leftColour, int32_t rightColour, Int16 selected)
{
    if (!CurrentPicture || !x.ok() || !y.ok())
        return;
    DrawCommands(x, y, QStringLiteral("w2 c11 m-60,75 r120 m-60,-75 bd45 c3 l30 r60"));

    constexpr int LetterSize = 20;
    constexpr int Bold = -1;
    const double zoom = InSingleRange(TextSizeIncrease);
    const Int16 lowerRow = y + 43 + zoom;
    // The top letter sits low enough for a wide one (an M) to clear the
    // sloping sides.
    if (!PrintTextCentred(x, lowerRow, QStringLiteral("\u00D7"), DarkCyan, LetterSize, Bold, 0)
        || !PrintTextCentred(x, y + 13 + zoom, top, topColour, LetterSize, Bold, 0)
        || !PrintTextCentred(x - 20, lowerRow, left, leftColour, LetterSize, Bold, 0)
        || !PrintTextCentred(x + 20, lowerRow, right, rightColour, LetterSize, Bold, 0))
        return;

    // The selected quantity is covered, as a thumb covers it on paper, by a
    // yellow card just over its letter, so that the other two show how to
    // work it out.
    const int letter = static_cast<int>(selected);
    const QVector<TextLogEntry>& printed = CurrentPicture->textLog();
    if (letter < 0 || letter > 2 || printed.size() < 3)
        return;
    QRectF card = printed[printed.size() - 3 + letter].ink.adjusted(-1, -2, 1, 2);
    if (card.isEmpty())
        return;
    // A narrow letter (an I) still gets a card of some width.
    const double widen = std::max(0.0, 0.6 * card.height() - card.width()) / 2;
    card.adjust(-widen, 0, widen, 0);
    CurrentPicture->filledBox(card.topLeft(), card.bottomRight(), colourFromCode(Yellow));
}
