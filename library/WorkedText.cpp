#include "library/WorkedText.h"

#include "library/Formulas.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "platform/PictureBox.h"

#include <cmath>

namespace worked {

namespace {

int16_t endOf(Int16 x, int16_t width)
{
    return clampToInt16(static_cast<double>(x.value()) + width);
}

} // namespace

int16_t label(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold, Int16 sizeCode, Int16 decoration)
{
    int16_t width = bold ? -1 : 0;
    if (!PrintText(x, y, text, colour, sizeCode, width, decoration))
        return x.value();
    return endOf(x, width);
}

int16_t labelOnClearing(Int16 x, Int16 y, const QString& text, int32_t colour, int32_t ground, bool bold,
                        Int16 sizeCode)
{
    PictureBox* picture = CurrentPicture;
    if (picture && x.ok() && y.ok() && SetTextFont(sizeCode, bold)) {
        const double width = picture->textWidth(text);
        const double height = picture->textHeight(text) / TextScaleY;
        DrawLine(0, x - 1, y, 0, static_cast<float>(width + 2), static_cast<float>(height), ground,
                 QStringLiteral("BF"));
    }
    return label(x, y, text, colour, bold, sizeCode);
}

void labelOnce(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold, Int16 sizeCode)
{
    if (const PictureBox* picture = CurrentPicture) {
        const QPointF at(x + TextOffsetX, y * TextScaleY);
        const QColor ink = colourFromCode(colour);
        for (const TextLogEntry& entry : picture->textLog()) {
            if (!entry.covered && entry.text == text && entry.colour == ink && entry.bold == bold
                && std::abs(entry.x - at.x()) < 0.5 && std::abs(entry.y - at.y()) < 0.5)
                return;
        }
    }
    label(x, y, text, colour, bold, sizeCode);
}

int16_t markup(Int16 x, Int16 y, const QString& text, int32_t colour, bool bold, Int16 sizeCode)
{
    int16_t width = bold ? -1 : 0;
    if (!PrintMarkup(x, y, text, colour, sizeCode, width))
        return x.value();
    return endOf(x, width);
}

int16_t fraction(Int16 x, Int16 y, const QString& name, int32_t colour, bool withEquals, const QString& numerator,
                 const QString& denominator, bool bold, Int16 sizeCode)
{
    int16_t end = bold ? -1 : 0;
    if (!PrintFraction(x, y, sizeCode, name, colour, withEquals ? -1 : 0, numerator, denominator, end))
        return x.value();
    return end;
}

int16_t calcText(Int16 x, Int16 y, const QString& text)
{
    return label(x, y, text, CalcColour);
}

int16_t calcTextInside(Int16 x, Int16 y, const QString& text)
{
    return label(x, y, text, CalcColour, false, FitSizeCode(x, {text}, TextSize, false, 6, 4));
}

int16_t calcMarkup(Int16 x, Int16 y, const QString& text)
{
    return markup(x, y, text, CalcColour);
}

int16_t calcFraction(Int16 x, Int16 y, const QString& name, bool withEquals, const QString& numerator,
                     const QString& denominator, const QString& value)
{
    // A row whose value would run past the page even at the value's
    // smallest size prints whole at the largest size that ends inside it.
    constexpr int16_t ValueSmallest = 6;
    constexpr int16_t RowSmallest = 5;
    constexpr int16_t Margin = 4;
    const QString named = withEquals ? name + QStringLiteral(" = ") : name;
    const auto rowFits = [&](int16_t fractionSize, int16_t valueSize) {
        const int width = WidestText({named}, fractionSize, false)
                          + FractionWidth(fractionSize, false, numerator, denominator).value_or(0) + 10
                          + WidestText({value}, valueSize, false);
        return width <= 30000 && FitRightEdge(x.value(), static_cast<int16_t>(width), Margin) == x.value();
    };
    int16_t size = TextSize;
    if (!value.isEmpty() && x.ok() && !rowFits(TextSize, ValueSmallest)) {
        size = TextSize - 1;
        while (size > RowSmallest && !rowFits(size, size))
            --size;
    }
    int16_t end = 0;
    if (!PrintFraction(x, y, size, name, CalcColour, withEquals ? -1 : 0, numerator, denominator, end))
        return x.value();
    if (value.isEmpty())
        return end;
    if (size != TextSize)
        return label(endOf(end, 10), y, value, CalcColour, false, size);
    return calcTextInside(endOf(end, 10), y, value);
}

} // namespace worked

namespace worked {

int16_t printEnd()
{
    return CurrentPicture ? clampToInt16(CurrentPicture->currentX()) : 0;
}

} // namespace worked
