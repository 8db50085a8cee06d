#include "library/TextPrinting.h"

#include "library/NumberText.h"

#include "library/DrawingState.h"
#include "platform/PictureBox.h"

#include <QStringList>
#include <optional>

namespace {

const QString FontFace = QStringLiteral("Verdana");

// Where a drawing position is printed: x + TextOffsetX and y * TextScaleY,
// both as 16-bit integers; none when either leaves the 16-bit range.
struct Placed {
    int16_t x;
    int16_t y;
};

std::optional<Placed> place(Int16 x, Int16 y)
{
    if (!x.ok() || !y.ok())
        return std::nullopt;
    const auto px = toInt16(static_cast<int>(x) + TextOffsetX);
    const auto py = toInt16(static_cast<double>(y.value()) * TextScaleY);
    if (!px || !py)
        return std::nullopt;
    return Placed{*px, *py};
}

// The zoom step as the font sizes use it: rounded half to even.
std::optional<int> zoomStep()
{
    const auto step = toInt16(TextSizeIncrease);
    if (!step)
        return std::nullopt;
    return *step;
}

// Sets face, italic, bold and size, touching only what differs: a font
// change makes the surface look its font up again, and the printers run
// hundreds of times per redraw, mostly with the same font.
bool setFont(PictureBox& pic, double points, bool bold)
{
    if (pic.fontName() != FontFace)
        pic.setFontName(FontFace);
    if (pic.fontItalic())
        pic.setFontItalic(false);
    if (pic.fontBold() != bold)
        pic.setFontBold(bold);
    return pic.fontSize() == points || pic.setFontSize(points);
}

// The text font of a size code, `below` points smaller.
bool applyTextFont(PictureBox& pic, Int16 sizeCode, bool bold, int below = 0)
{
    const auto step = zoomStep();
    if (!sizeCode.ok() || !step)
        return false;
    return setFont(pic, static_cast<int>(sizeCode) + *step + 1 - below, bold);
}

void setUnderline(PictureBox& pic, bool on)
{
    if (pic.fontUnderline() != on)
        pic.setFontUnderline(on);
}

// The width of a text in the current font, rounded to a 16-bit integer.
std::optional<int16_t> measure(const PictureBox& pic, const QString& text)
{
    if (text.isEmpty())
        return int16_t{0};
    return toInt16(pic.textWidth(text));
}

void printAt(PictureBox& pic, double x, double y, const QString& text)
{
    pic.setCurrentX(x);
    pic.setCurrentY(y);
    pic.print(text);
}

// The closing step every printer shares.
void finish(PictureBox& pic, double printX, bool underlineOff)
{
    pic.setCurrentX(printX);
    SetDrawColour(Black);
    if (underlineOff)
        setUnderline(pic, false);
}

// A filled bar with both corners included, in a palette colour; false for a
// colour code outside the palette.
bool textBar(PictureBox& pic, int32_t colour, double left, double top, double right, double bottom)
{
    const auto c = paletteColour(colour);
    if (!c)
        return false;
    pic.filledBox(QPointF(left, top), QPointF(right, bottom), *c);
    return true;
}

// Underline, or one bar or two over a text starting at (left, top), for
// PrintText and PrintTextCentred.  The bars stop 2 units short of the
// text's right edge.
bool decorate(PictureBox& pic, int decoration, int32_t colour, double left, double top, int width)
{
    const double right = left + width - 2;
    switch (decoration) {
    case 1:
        setUnderline(pic, true);
        return true;
    case 2:
        return textBar(pic, colour, left, top, right, top + 1);
    case 3:
        return textBar(pic, colour, left, top - 2, right, top - 1) && textBar(pic, colour, left, top + 1, right, top + 2);
    default:
        return true;
    }
}

// PrintTextVariant's decorations: its bar sits one unit up and left and runs
// the full width; there is no double bar.
bool decorateVariant(PictureBox& pic, int decoration, int32_t colour, double left, double top, int width)
{
    switch (decoration) {
    case 1:
        setUnderline(pic, true);
        return true;
    case 2:
        return textBar(pic, colour, left - 1, top - 1, left - 1 + width, top);
    default:
        return true;
    }
}

using Decorator = bool (*)(PictureBox&, int, int32_t, double, double, int);

// PrintText and PrintTextVariant: the text starts at the placed x, the width
// goes back in the bold argument and the print position ends at x + width in
// drawing units.
bool printFromLeft(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t>& bold,
                   Int16 decoration, Decorator decorator)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !decoration.ok())
        return false;
    SetDrawColour(colour);
    const auto at = place(x, y);
    if (!at)
        return false;
    const QString trimmed = TrimBlanks(text);
    if (!applyTextFont(*pic, sizeCode, bold.get() != 0))
        return false;
    const auto width = measure(*pic, trimmed);
    if (!width)
        return false;
    bold = *width;
    if (!decorator(*pic, decoration, colour, at->x, at->y, *width))
        return false;
    printAt(*pic, at->x, at->y, trimmed);
    finish(*pic, static_cast<int>(x) + *width, true);
    return true;
}

// The parts of a text with one marked part: head, marked part, tail, and
// the direction of the shift (+1 lowered, -1 raised, 0 no marked part).
struct Markup {
    QString head;
    QString part;
    QString tail;
    int direction = 0;
};

// Splits at the first "sub(" (taken even when a "sup(" comes first), else at
// the first "sup(", up to the next ")".  None when the ")" is missing.
std::optional<Markup> splitMarkup(const QString& text)
{
    int direction = 1;
    qsizetype marker = text.indexOf(QLatin1String("sub("));
    if (marker < 0) {
        direction = -1;
        marker = text.indexOf(QLatin1String("sup("));
    }
    if (marker < 0)
        return Markup{text, QString(), QString(), 0};
    const qsizetype start = marker + 4;
    const qsizetype close = text.indexOf(u')', start);
    if (close < 0)
        return std::nullopt;
    return Markup{text.left(marker), text.mid(start, close - start), text.mid(close + 1), direction};
}

} // namespace

std::optional<MeasuredText> MeasureText(const QString& text, Int16 sizeCode, bool bold)
{
    if (!CurrentPicture)
        return std::nullopt;
    const QVector<TextLogEntry>& log = CurrentPicture->textLog();
    const qsizetype first = log.size();
    int16_t width = bold ? -1 : 0;
    if (!PrintMarkup(1200, 1, text, Black, sizeCode, width))
        return std::nullopt;
    MeasuredText measured{width, std::nullopt};
    QRectF ink;
    for (qsizetype i = first; i < log.size(); ++i)
        ink = ink.united(log[i].ink);
    if (!ink.isEmpty())
        measured.ink = ink.translated(-log[first].x, -log[first].y);
    return measured;
}

bool SetTextFont(Int16 sizeCode, bool bold)
{
    return CurrentPicture && applyTextFont(*CurrentPicture, sizeCode, bold);
}

bool PrintText(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold,
               Int16 decoration)
{
    return printFromLeft(x, y, text, colour, sizeCode, bold, decoration, decorate);
}

bool PrintTextVariant(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold,
                      Int16 decoration)
{
    return printFromLeft(x, y, text, colour, sizeCode, bold, decoration, decorateVariant);
}

bool PrintTextCentred(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, Int16 bold,
                      Int16 decoration)
{
    PictureBox* pic = CurrentPicture;
    if (!pic || !bold.ok() || !decoration.ok())
        return false;
    SetDrawColour(colour);
    const auto at = place(x, y);
    if (!at)
        return false;
    const QString trimmed = TrimBlanks(text);
    if (!applyTextFont(*pic, sizeCode, bold != 0))
        return false;
    const auto width = measure(*pic, trimmed);
    if (!width)
        return false;
    const double left = at->x - *width / 2.0; // half units kept
    if (!decorate(*pic, decoration, colour, left, at->y, *width))
        return false;
    printAt(*pic, left, at->y, trimmed);
    finish(*pic, at->x, true);
    return true;
}

bool PrintTextRightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode,
                           ByRef<int16_t> bold)
{
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return false;
    SetDrawColour(colour);
    const auto at = place(x, y);
    if (!at)
        return false;
    const QString trimmed = TrimBlanks(text);
    if (!applyTextFont(*pic, sizeCode, bold.get() != 0))
        return false;
    const auto width = measure(*pic, trimmed);
    if (!width)
        return false;
    bold = *width;
    printAt(*pic, at->x - *width, at->y, trimmed);
    finish(*pic, at->x, false);
    return true;
}

bool PrintTextWidth(Int16 x, Int16 y, const QString& text, int32_t colour, ByRef<int16_t> width)
{
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return false;
    const auto at = place(x, y);
    if (!at)
        return false;
    const QString trimmed = TrimBlanks(text);
    if (!setFont(*pic, 7.0 + TextSizeIncrease, false))
        return false;
    const auto ink = paletteColour(colour);
    if (!ink)
        return false;
    pic->setForeColour(*ink);
    printAt(*pic, at->x, at->y, trimmed);
    const auto measured = measure(*pic, trimmed);
    if (!measured)
        return false;
    width = *measured;
    finish(*pic, at->x + *measured, false);
    return true;
}

std::optional<int16_t> MarkupWidth(const QString& text, Int16 sizeCode, bool bold)
{
    PictureBox* pic = CurrentPicture;
    const auto markup = splitMarkup(TrimBlanks(text));
    if (!pic || !markup || !applyTextFont(*pic, sizeCode, bold))
        return std::nullopt;
    double width = 0;
    for (const QString* part : {&markup->head, &markup->part, &markup->tail})
        width += part->isEmpty() ? 0.0 : pic->textWidth(*part);
    return toInt16(width);
}

bool PrintMarkup(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode, ByRef<int16_t> bold)
{
    PictureBox* pic = CurrentPicture;
    if (!pic)
        return false;
    const QString trimmed = TrimBlanks(text);
    SetDrawColour(colour);
    const auto at = place(x, y);
    const auto markup = splitMarkup(trimmed);
    if (!at || !markup)
        return false;
    const bool isBold = bold.get() != 0;
    if (!applyTextFont(*pic, sizeCode, isBold))
        return false;

    // Every part is measured at the normal size for the width handed back.
    const double headWidth = markup->head.isEmpty() ? 0.0 : pic->textWidth(markup->head);
    double total = headWidth;
    printAt(*pic, at->x, at->y, markup->head);

    if (markup->direction != 0) {
        const double partWidth = markup->part.isEmpty() ? 0.0 : pic->textWidth(markup->part);
        const double tailWidth = markup->tail.isEmpty() ? 0.0 : pic->textWidth(markup->tail);
        total += partWidth + tailWidth;

        const auto headEnd = toInt32(at->x + headWidth);
        if (!headEnd || !applyTextFont(*pic, sizeCode, isBold, 1))
            return false;
        const double shift = static_cast<double>(sizeCode.value()) * (TextScaleY * 0.25) * markup->direction;
        printAt(*pic, *headEnd, at->y + shift, markup->part);
        const double tailStart = *headEnd + (markup->part.isEmpty() ? 0.0 : pic->textWidth(markup->part));

        if (!applyTextFont(*pic, sizeCode, isBold))
            return false;
        printAt(*pic, tailStart, at->y, markup->tail);
    }

    const auto width = toInt16(total);
    if (!width)
        return false;
    bold = *width;
    finish(*pic, at->x + *width, false);
    return true;
}

bool PrintTextRightToLeft(Int16 x, Int16 y, const QString& text, Int16 colour, Int16 pitch, ByRef<int16_t> bold)
{
    if (!CurrentPicture || !x.ok() || !colour.ok() || !pitch.ok())
        return false;
    const int16_t flag = bold.get();
    const qsizetype count = text.size();
    int64_t total = 0;
    for (qsizetype k = 1; k <= count; ++k) {
        int16_t width = flag;
        const double left = static_cast<double>(x) - static_cast<double>(k) * pitch; // checked by PrintText
        if (!PrintText(left, y, QString(text[count - k]), colour, pitch, width, 0))
            return false;
        total += width + 2;
    }
    const auto sum = toInt16(static_cast<double>(total));
    if (!sum)
        return false;
    bold = *sum;
    return true;
}

bool PrintTextDownwards(Int16 x, ByRef<int16_t> y, const QString& text, int32_t colour, Int16 bold)
{
    if (!CurrentPicture || !bold.ok())
        return false;
    for (const QChar c : text) {
        int16_t flag = bold;
        if (!PrintText(x, y.get(), QString(c), colour, 8, flag, 0))
            return false;
        const auto next = toInt16(y.get() + 9);
        if (!next)
            return false;
        y = *next;
    }
    return true;
}

bool PrintLogicStates(ByRef<int16_t> x, Int16 y, const QString& text, Int16 colour, Int16 sizeCode, Int16 bold)
{
    if (!CurrentPicture || !colour.ok())
        return false;
    if (text.isEmpty())
        return true; // no cells
    const QStringList cells = text.split(u'-');
    for (QString cell : cells) {
        int decoration = 0;
        if (cell.startsWith(u'O')) { // the barred (inverted) state
            cell.remove(0, 1);
            decoration = 2;
        }
        if (!PrintTextCentred(x.get(), y, cell, colour, sizeCode, bold, decoration))
            return false;
        const auto next = toInt16(x.get() + 36);
        if (!next)
            return false;
        x = *next;
    }
    return true;
}
