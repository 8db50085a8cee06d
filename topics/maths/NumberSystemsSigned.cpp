#include "topics/maths/NumberSystems.h"
#include "topics/maths/TypedTexts.h"

#include "library/ClearPlace.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/Rounding.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedStep.h"
#include "library/WorkedText.h"
#include "platform/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace worked;

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");

} // namespace

// ---- Sub-topics 5 and 6: signed addition and subtraction ---------------------------

void NumberSystems::DrawFurtherAddition()
{
    setCaption(subTopicCaption());
    const double x = ValueX;
    const double y = ValueY;
    const QString tx = typedtext::decimal(x);
    const QString ty = typedtext::decimal(y);
    label(50, 10, QStringLiteral("Value x = ") + tx, Blue, true, 10);
    label(50, 30, QStringLiteral("Value y = ") + ty, Red, true, 10);
    label(50, 50, QStringLiteral("Sum = ") + tx + QStringLiteral(" + ") + ty, DarkGreen, true, 10);
    label(50, 70, QStringLiteral("= ") + worked::exactText(TypedDecimal(x) + TypedDecimal(y), [](double v) { return tidy(v); }),
          DarkGreen, true, 10);

    // Bars to one scale: the two values' lengths add up to 80.
    DrawLine(0, 275, 175, 0, 200, 0, DarkGrey);
    const double size = std::fabs(static_cast<double>(x)) + std::fabs(static_cast<double>(y));
    if (size > 0 && std::isfinite(size)) {
        const double k = 80 / size;
        const double hx = k * x;
        const double hy = k * y;
        const double hs = k * (static_cast<double>(x) + y);
        DrawLine(0, 300, 175, -1, 340, static_cast<double>(175 - hx), Blue, QStringLiteral("BF"));
        DrawLine(0, 350, 175, -1, 390, static_cast<double>(175 - hy), Red, QStringLiteral("BF"));
        DrawLine(0, 400, 175, -1, 440, static_cast<double>(175 - hs), DarkGreen, QStringLiteral("BF"));
        // A bar's name stands in it in white where the bar holds all its
        // letters as measured; a bar too short has it beyond its end in the
        // bar's colour.
        const auto barName = [](int16_t left, int16_t x, double height, const QString& name, int32_t colour) {
            const double top = std::min(175.0, 175 - height);
            const double bottom = std::max(175.0, 175 - height);
            if (CurrentPicture && TextScaleY > 0 && SetTextFont(8, true)) {
                const QRectF ink = CurrentPicture->textInk(name);
                const double inkMiddle = ink.center().y() / TextScaleY;
                const QRectF bar(left + TextOffsetX, top * TextScaleY, 40, (bottom - top) * TextScaleY);
                const int16_t inside = whole(175 - height / 2 - inkMiddle);
                if (bar.contains(clearplace::inkAt(QPointF(x, inside), ink))) {
                    label(x, inside, name, White, true);
                    return;
                }
                // Beyond the end: the letters a unit and more clear of it.
                const int16_t beyond =
                    height >= 0 ? static_cast<int16_t>(std::floor(top - (ink.bottom() + 2) / TextScaleY))
                                : static_cast<int16_t>(std::ceil(bottom - (ink.top() - 2) / TextScaleY));
                label(x, beyond, name, colour, true);
                return;
            }
            label(x, whole(165 - height / 2), name, White, true);
        };
        barName(300, 315, hx, QStringLiteral("x"), Blue);
        barName(350, 365, hy, QStringLiteral("y"), Red);
        barName(400, 406, hs, QStringLiteral("x + y"), DarkGreen);
    }
    DrawLine(0, 275, 75, 0, 0, 200, Black);
    DrawArrowUp(275, 75, Black, 7);
    DrawArrowDown(275, 275, Black, 7);
    label(260, 85, QStringLiteral("+"), Black, false, 10);
    label(260, 255, QStringLiteral("-"), Black, false, 10);

    label(20, 250, QStringLiteral("Rules for Addition."), DarkYellow, true, 8, 1);
    label(20, 265, QStringLiteral("x + y = n"), DarkYellow, true);
    label(20, 280, QStringLiteral("(-x) + (-y) = -n"), DarkYellow, true);
    label(20, 295, QStringLiteral("(-x) + y same as (-x) - (-y)"), DarkYellow, true);
    label(400, 282, QStringLiteral("To add more than two values select: "), Black);
    label(400, 295, QStringLiteral("Toolbox, Adding Positive and Negative Values."), Black);

    label(25, 110, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(25, 130, QStringLiteral("5.25 + 5.25"), DarkGrey);
    label(25, 145, QStringLiteral("5.25 + (-5.25)"), DarkGrey);
    label(25, 160, QStringLiteral("Equation Editor."), DarkGrey, false, 8, 1);
    label(25, 175, QStringLiteral("x + y"), DarkGrey);
    label(25, 188, QStringLiteral("apply your own values to x and y"), DarkGrey, false, 7);
}

void NumberSystems::DrawFurtherSubtraction()
{
    setCaption(subTopicCaption());
    const double x = ValueX;
    const double y = ValueY;
    const QString tx = typedtext::decimal(x);
    const QString ty = typedtext::decimal(y);
    // The difference from the values as typed, and the check back worked
    // from it to x with every figure typed (15.125, not 15.13).
    const Format tidyText = [](double v) { return tidy(v); };
    const double trueDifference = TypedDecimal(x) - TypedDecimal(y);
    const QString td = worked::exactText(trueDifference, tidyText);
    StepOptions typedX(tidyText);
    typedX.typedResult = true;
    const StepTexts check = step({trueDifference, typed(y, tidyText)}, [](const double* v) { return v[0] + v[1]; },
                                 TypedDecimal(x), typedX);

    DrawLine(2, 195, 70, 0, 0, 40, DarkGrey);
    DrawLine(0, 50, 110, 0, 300, 0, DarkGrey);
    label(30, 115, QStringLiteral("-n"), DarkGrey);
    label(352, 115, QStringLiteral("+n"), DarkGrey);

    label(300, 210, QStringLiteral("Value x = ") + tx, DarkMagenta, true, 10);
    label(300, 230, QStringLiteral("Value y = ") + ty, Red, true, 10);
    label(300, 250, QStringLiteral("Sum = ") + tx + QStringLiteral(" - ") + ty, Blue, true, 10);
    label(300, 270, QStringLiteral("= ") + td, Blue, true, 10);
    // A check of many figures moves left as far as the column above it, then
    // prints smaller, so that it ends inside the picture.
    const QString checkLine = QStringLiteral("Check   ") + check.operands[0] + QStringLiteral(" + ") + check.operands[1]
                              + QStringLiteral(" = ") + check.result;
    const auto checkX = std::max<int16_t>(300, FitRightEdge(350, WidestText({checkLine}, 8, false)));
    label(checkX, 295, checkLine, DarkBlue, false, FitSizeCode(checkX, {checkLine}, 8, false, 5));

    // Bars from zero to one scale: none longer than half the number line.
    const double size = std::fabs(static_cast<double>(x)) + std::fabs(static_cast<double>(y))
                        + std::fabs(static_cast<double>(x) - y);
    // The number line's "0" under the zero line, or beside it, where no
    // bar's tick runs down through it.
    {
        std::vector<double> ticks;
        if (size > 0 && std::isfinite(size))
            for (const double value : {static_cast<double>(x), static_cast<double>(y), static_cast<double>(x) - y})
                ticks.push_back(195 + static_cast<double>(220 / size * value));
        const QString zero = QStringLiteral("0");
        const int16_t width = WidestText({zero}, 8, false);
        int zeroX = 192;
        for (const int candidate : {192, 189 - width, 200, 183 - width, 206}) {
            const bool clear = std::none_of(ticks.begin(), ticks.end(), [&](double tick) {
                return tick >= candidate - 2 && tick <= candidate + width + 2;
            });
            if (clear) {
                zeroX = candidate;
                break;
            }
        }
        label(static_cast<int16_t>(zeroX), 115, zero, DarkGrey);
    }
    if (size > 0 && std::isfinite(size)) {
        const double k = 220 / size;
        const double lengths[3] = {k * x, k * y, k * (static_cast<double>(x) - y)};
        const int32_t colours[3] = {DarkMagenta, Red, Blue};
        const QString texts[3] = {tx, ty, td};
        // Each bar's value stands on its row right of its tick, or left of
        // it, where no tick coming down past the row runs through it.
        clearplace::Figure ticks{{}, {}};
        for (int i = 0; i < 3; ++i) {
            const double tick = 195 + lengths[i];
            ticks.lines.push_back({{tick, 70.0 + 10 * i}, {tick, 130.0 + 10 * i}});
        }
        for (int i = 0; i < 3; ++i) {
            const auto length = static_cast<double>(lengths[i]);
            DrawLine(2, 195 + length, 70 + 10 * i, 0, 0, 60, LightGrey);
            DrawLine(0, 195, 70 + 10 * i, 0, length, 10, colours[i], QStringLiteral("BF"));
        }
        for (int i = 0; i < 3; ++i) {
            const double tick = 195 + lengths[i];
            const double width = MarkupWidth(texts[i], 8, true).value_or(0);
            const QSizeF size(width + 2, 9);
            const double middle = 128 + 12 * i + size.height() / 2;
            // Its own tick ends on the row: the box clears it by a unit.
            clearplace::Figure others = ticks;
            others.lines.erase(others.lines.begin() + i);
            std::vector<QPointF> places{{tick + 1 + size.width() / 2, middle}, {tick - 2 - size.width() / 2, middle}};
            double beyond = tick;
            for (const clearplace::Segment& other : others.lines)
                beyond = std::max(beyond, other.from.x());
            places.emplace_back(beyond + 3 + size.width() / 2, middle);
            const QPointF centre = clearplace::firstClear(others, places, size);
            others.taken.push_back(clearplace::boxAbout(centre, size));
            ticks.taken.push_back(clearplace::boxAbout(centre, size));
            label(whole(centre.x() - size.width() / 2 + 1), 128 + 12 * i, texts[i], colours[i], true);
        }
    }

    label(-70, 250, QStringLiteral("Rules for Subtraction."), DarkCyan, true, 8, 1);
    label(-70, 265, QStringLiteral("x - (-y) = n"), DarkCyan, true);
    label(-70, 280, QStringLiteral("(-x) - y = -n"), DarkCyan, true);
    label(-70, 295, QStringLiteral("(-x) - (-y) same as (-x) + y"), DarkCyan, true);
    label(-60, 5, QStringLiteral("To subtract more values select: Toolbox,"), Black);
    label(-60, 18, QStringLiteral("Subtracting Positive and Negative Values."), Black);
    label(-25, 180, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(-25, 200, QStringLiteral("18.75 - 18.75"), DarkGrey);
    label(-25, 215, QStringLiteral("18.75 - (-18.75)"), DarkGrey);
}

// ---- Sub-topics 7 and 8: signed multiplication and division -------------------------

namespace {

// The decimal places of a value and its digits without the point, as
// whole numbers: 63.2 gives 1 and 632.  None for a whole value, or one
// whose short text is in exponent form.
struct PointFree {
    int places = 0;
    int64_t digits = 0;
};

std::optional<PointFree> pointFree(double value)
{
    const QString text = StandardText(value);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.contains(u'E'))
        return std::nullopt;
    QString joined = text;
    joined.remove(point, 1);
    const double number = LeadingNumber(joined);
    const std::optional<int32_t> digits = toInt32(number);
    if (!digits)
        return std::nullopt;
    return PointFree{static_cast<int>(text.size() - point - 1), *digits};
}

// How many whole times b goes into a, rounded down, and what is left
// (times x b + left = a), worked on the decimals as typed: 0.3 by 0.1 is 3
// times and 0 left, where the binary quotient 2.9999999999999996 would give
// 2 times and 0.1.  None where a value's short text is in exponent form or
// the scaled values pass what a double holds exactly.
struct WholeTimes {
    double times = 0;
    double left = 0;
};

std::optional<WholeTimes> wholeTimes(double a, double b)
{
    const auto placesOf = [](double value) -> std::optional<int> {
        const QString text = StandardText(value);
        if (text.contains(u'E'))
            return std::nullopt;
        const qsizetype point = text.indexOf(u'.');
        return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    };
    const std::optional<int> placesA = placesOf(a);
    const std::optional<int> placesB = placesOf(b);
    if (!placesA || !placesB)
        return std::nullopt;
    const double scale = std::pow(10.0, std::max(*placesA, *placesB));
    const double scaledA = std::round(a * scale);
    const double scaledB = std::round(b * scale);
    constexpr double Exact = 9007199254740992.0; // 2 to the 53rd
    if (scaledB == 0 || std::fabs(scaledA) >= Exact || std::fabs(scaledB) >= Exact)
        return std::nullopt;
    const auto whole = static_cast<int64_t>(scaledA);
    const auto divisor = static_cast<int64_t>(scaledB);
    int64_t times = whole / divisor;
    if (whole % divisor != 0 && (whole < 0) != (divisor < 0))
        --times;
    return WholeTimes{static_cast<double>(times), static_cast<double>(whole - times * divisor) / scale};
}

// A value rounded to at most eight decimals, as plain number text.
QString eightPlaces(double value)
{
    const double rounded = roundHalfEven(static_cast<double>(value) * 1e8) / 1e8;
    return StandardText(static_cast<double>(rounded));
}

// Whole digits with a decimal point put back `places` from the right, the
// way the check works a product out: 32688936 and 4 give 3268.8936.
QString pointPutBack(int64_t digits, int places)
{
    const bool negative = digits < 0;
    QString text = QString::number(negative ? -digits : digits);
    if (places > 0) {
        while (text.size() <= places)
            text.prepend(u'0');
        text.insert(text.size() - places, u'.');
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return negative ? QStringLiteral("(-") + text + QStringLiteral(")") : text;
}

} // namespace

void NumberSystems::DrawFurtherMultiplication()
{
    setCaption(subTopicCaption());
    const double a = ValueA;
    const double b = ValueB;
    const WorkedResult product = productResult(a, b);
    const WorkedResult negated = productResult(-static_cast<double>(a), b);

    // The decimal point check: multiply the digits, then put the point back.
    const std::optional<PointFree> pa = pointFree(a);
    const std::optional<PointFree> pb = pointFree(b);
    if (pa && pb) {
        // The whole numbers multiply exactly, and the point goes back into
        // their product: the check shows every digit of it.
        const int64_t digitsProduct = pa->digits * pb->digits;
        const QStringList check = {
            QStringLiteral("a = ") + plain(pa->digits) + QStringLiteral("    (") + plain(pa->places)
                + QStringLiteral(", decimal places) "),
            QStringLiteral("b = ") + plain(pb->digits) + QStringLiteral("    (") + plain(pb->places)
                + QStringLiteral(", decimal places) "),
            QStringLiteral("Multiply ") + plain(pa->digits) + QStringLiteral(" ") + Times + QStringLiteral(" ")
                + QString::number(pb->digits) + QStringLiteral(" = ") + pointPutBack(digitsProduct, 0),
            QStringLiteral("Insert decimal point = ") + pointPutBack(digitsProduct, pa->places + pb->places)};
        // The column ends inside the picture: moved left as far as the rules
        // beside it allow (they end by 200), then printed smaller.
        const auto x = std::max<int16_t>(200, FitRightEdge(430, WidestText(check, 8, false)));
        const int16_t size = FitSizeCode(x, check, 8, false, 5);
        label(x, 220, QStringLiteral("Check."), Black, false, 8, 1);
        for (int row = 0; row < 4; ++row)
            label(x, static_cast<int16_t>(235 + 15 * row), check[row], Black, false, size);
    }

    label(20, 50, QStringLiteral("Value a. = ") + typedtext::decimalPlaces(a), Red, true, 10);
    label(20, 75, QStringLiteral("Value b. = ") + typedtext::decimalPlaces(b), DarkBlue, true, 10);
    struct SignRow {
        int y;
        int32_t colour;
        double p;
        double q;
        const WorkedResult& r;
    };
    const SignRow rows[] = {{20, Blue, a, b, product},
                            {60, DarkGreen, -a, -b, product},
                            {100, DarkMagenta, a, -b, negated},
                            {140, DarkCyan, -a, b, negated}};
    // Each product worked from the values as typed: 0.285 x 51.723 is 14.741055.
    const Format fullText = [](double v) { return full(v); };
    for (const SignRow& row : rows) {
        const StepTexts product =
            row.r ? step({typed(row.p, fullText), typed(row.q, fullText)}, [](const double* v) { return v[0] * v[1]; },
                         TypedDecimal(row.p) * TypedDecimal(row.q), fullText)
                  : StepTexts::failed({typedtext::decimalPlaces(row.p), typedtext::decimalPlaces(row.q)}, fullResult(row.r));
        label(200, row.y, product.operands[0] + QStringLiteral(" ") + Times + QStringLiteral(" ") + product.operands[1]
                              + QStringLiteral(" = ") + product.result, row.colour, true, 10);
    }

    label(20, 220, QStringLiteral("Rules for Multiplication."), DarkRed, true, 8, 1);
    label(20, 235, QStringLiteral("+a ") + Times + QStringLiteral(" +b  =  +c"), DarkRed, true);
    label(20, 250, QStringLiteral(" (-a) ") + Times + QStringLiteral("  (-b)  =  +c"), DarkRed, true);
    label(20, 265, QStringLiteral("+a ") + Times + QStringLiteral("  (-b)  =  (-c)"), DarkRed, true);
    label(20, 280, QStringLiteral(" (-a) ") + Times + QStringLiteral(" +b  =  (-c)"), DarkRed, true);
    label(20, 295, QStringLiteral("Like signs answer (+). Unlike signs answer (-)."), DarkRed, true);
    label(25, 170, QStringLiteral("Example."), DarkGrey, false, 8, 1);
    label(25, 190, QStringLiteral("75.375 ") + Times + QStringLiteral(" 8.75189"), DarkGrey);
}

void NumberSystems::DrawFurtherDivision()
{
    setCaption(subTopicCaption());
    const double a = ValueA;
    const double b = ValueB;

    // The simplified method: scale numerator and denominator by the power
    // of ten that makes the denominator whole.
    if (const std::optional<PointFree> pb = pointFree(b)) {
        const double scale = std::pow(10.0, pb->places);
        const double scaledA = static_cast<double>(scale * a);
        const double scaledB = static_cast<double>(scale * b);
        label(420, 220, QStringLiteral("Simplified method."), Black, false, 8, 1);
        const int16_t end = fraction(420, 245, QStringLiteral("Ans c"), Black, true, eightPlaces(scaledA),
                                     eightPlaces(scaledB));
        label(end + 10, 245, QStringLiteral(" = ") + fullResult(quotientResult(scaledA, scaledB)), Black);
        markup(420, 265, QStringLiteral("Numerator and denominator multiplied"), Black);
        markup(420, 280, QStringLiteral("by 10sup(") + QString::number(pb->places) + QStringLiteral(") or ")
                             + plain(static_cast<int64_t>(scale)), Black);
        markup(420, 295, QStringLiteral("to make numerator a whole number."), Black);
    }

    label(20, 40, QStringLiteral("Value a = ") + typedtext::decimalPlaces(a), DarkMagenta, true);
    label(20, 80, QStringLiteral("Value b = ") + typedtext::decimalPlaces(b), Red, true);
    if (b == 0) {
        label(140, 150, QStringLiteral("Dividing by zero has resulted in an error."), Black, true, 10);
        return;
    }
    const WorkedResult quotient = quotientResult(a, b);
    const WorkedResult negated = quotientResult(-static_cast<double>(a), b);
    struct SignRow {
        int y;
        int32_t colour;
        double p;
        double q;
        const WorkedResult& r;
    };
    const SignRow rows[] = {{20, DarkBlue, a, b, quotient},
                            {60, DarkGreen, -a, -b, quotient},
                            {100, DarkCyan, a, -b, negated},
                            {140, DarkRed, -a, b, negated}};
    // The four rows at the largest size down to 6 at which the widest, of
    // values of many figures, ends inside the picture.
    const auto rowWidth = [](const SignRow& row, int16_t size) {
        const QString p = typedtext::decimalPlaces(row.p);
        const QString q = typedtext::decimalPlaces(row.q);
        const QString r = fullResult(row.r);
        const auto width = [size](const QString& text) { return MarkupWidth(text, size, true).value_or(0); };
        return width(p + QStringLiteral(" ") + Divide) + 5 + width(q + QStringLiteral(" = ") + r) + 10
               + width(QStringLiteral("....or....")) + FractionWidth(size, true, p, q).value_or(0) + 10
               + width(QStringLiteral("= ") + r);
    };
    int16_t rowSize = 8;
    for (; rowSize > 6; --rowSize) {
        const bool fits = std::all_of(std::begin(rows), std::end(rows), [&](const SignRow& row) {
            return 140 + rowWidth(row, rowSize) <= PictureRightEdge();
        });
        if (fits)
            break;
    }
    for (const SignRow& row : rows) {
        const QString p = typedtext::decimalPlaces(row.p);
        const QString q = typedtext::decimalPlaces(row.q);
        const QString r = fullResult(row.r);
        int16_t x = label(140, row.y, p + QStringLiteral(" ") + Divide, row.colour, true, rowSize);
        x = label(x + 5, row.y, q + QStringLiteral(" = ") + r, row.colour, true, rowSize);
        x = fraction(x + 10, row.y, QStringLiteral("....or...."), row.colour, false, p, q, true, rowSize);
        label(x + 10, row.y, QStringLiteral("= ") + r, row.colour, true, rowSize);
    }
    const int16_t answerEnd = label(20, 120, QStringLiteral("Answer c = ") + fullResult(quotient), DarkGreen, true);
    // The check ends inside the picture, moved left as far as the answer
    // beside it allows, then printed smaller.
    // The check multiplies the quotient, with the figures it needs, back to
    // a as typed (0.0019333952 x 51.723 = 0.1000014; the answer's 0.0019334
    // gives 0.1000012), every decimal typed (0.100000005, not 0.10000001).
    const Format fullText = [](double v) { return full(v); };
    const Format typedA = [a](double v) { return v == TypedDecimal(a) ? typedtext::decimalPlaces(a) : full(v); };
    const StepTexts back =
        quotient ? step({Operand(*quotient, fullText), typed(b, fullText)},
                        [](const double* v) { return v[0] * v[1]; }, TypedDecimal(a), typedA)
                 : StepTexts::failed({fullResult(quotient), typedtext::decimalPlaces(b)}, typedtext::decimalPlaces(a));
    const QString check = QStringLiteral("Check   ") + back.operands[0] + QStringLiteral(" ") + Times
                          + QStringLiteral(" ") + back.operands[1] + QStringLiteral(" = ") + back.result;
    const auto checkX = std::max<int16_t>(static_cast<int16_t>(answerEnd + 15), FitRightEdge(450, WidestText({check}, 8, false)));
    label(checkX, 120, check, DarkMagenta, false, FitSizeCode(checkX, {check}, 8, false, 5));

    // The whole quotient rounded down and what is left, which multiply back
    // to a: quotient x b + remainder = a, whatever the signs.
    if (quotient) {
        const double q1 = *quotient;
        const std::optional<WholeTimes> whole = wholeTimes(a, b);
        const double times = whole ? whole->times : std::floor(q1);
        const double left = whole ? whole->left : static_cast<double>((q1 - times) * b);
        const QString timesText =
            std::fabs(times) < 1e15 ? plain(static_cast<int64_t>(times)) : SignedShortText(static_cast<double>(times));
        label(55, 170, QStringLiteral("Put another way, ") + typedtext::decimalPlaces(b) + QStringLiteral(" can be divided into ") + typedtext::decimalPlaces(a)
                           + QStringLiteral("   '") + timesText
                           + QStringLiteral("'   times leaving a remainder of   '") + FormatNumber(left, 0)
                           + QStringLiteral("'."), Black);
    }

    label(20, 220, QStringLiteral("Rules for Division."), DarkGrey, true, 8, 1);
    label(20, 235, QStringLiteral("+a ") + Divide + QStringLiteral(" +b  =  +c"), DarkGrey, true);
    label(20, 250, QStringLiteral("(-a) ") + Divide + QStringLiteral(" (-b)  =  +c"), DarkGrey, true);
    label(20, 265, QStringLiteral("+a ") + Divide + QStringLiteral(" (-b)  =  (-c)"), DarkGrey, true);
    label(20, 280, QStringLiteral("(-a) ") + Divide + QStringLiteral(" +b  =  (-c)"), DarkGrey, true);
    label(20, 295, QStringLiteral("Like signs answer (+). Unlike signs answer (-)."), DarkGrey, true);
}

// ---- Sub-topics 9 and 10: directed numbers and sequences ---------------------------

namespace {

// "+" before a value above 0.
QString plusSign(double value)
{
    return value > 0 ? QStringLiteral("+") : QString();
}

} // namespace

void NumberSystems::DrawDirectedNumbers()
{
    setCaption(subTopicCaption());
    const double x = ValueA;
    const double y = ValueB;
    const bool adding = DirectedAddition != 0;
    const QString tx = plusSign(x) + typedtext::decimal(x);
    const QString ty = plusSign(y) + typedtext::decimal(y);
    // The answer worked from the values as typed; each printed with its sign.
    const Format signedTidy = [](double v) { return plusSign(v) + tidy(v); };
    const double trueAnswer = adding ? TypedDecimal(x) + TypedDecimal(y) : TypedDecimal(x) - TypedDecimal(y);
    const StepTexts answer =
        adding ? step({typed(x, signedTidy), typed(y, signedTidy)}, [](const double* v) { return v[0] + v[1]; },
                      trueAnswer, signedTidy)
               : step({typed(x, signedTidy), typed(y, signedTidy)}, [](const double* v) { return v[0] - v[1]; },
                      trueAnswer, signedTidy);
    const QString tr = worked::exactText(trueAnswer, [](double v) { return tidy(v); });

    DrawLine(2, 195, 110, 0, 0, 40, Black);
    DrawLine(0, 50, 150, 0, 300, 0, Black);
    label(195, 155, QStringLiteral("0"), Black, true);
    label(40, 155, QStringLiteral("-n"), Black, true);
    label(350, 155, QStringLiteral("+n"), Black, true);
    label(400, 40, QStringLiteral("x = ") + tx, DarkRed, true);
    label(400, 60, QStringLiteral("y = ") + ty, Red, true);
    label(450, 150, adding ? QStringLiteral("Addition") : QStringLiteral("Subtraction"), DarkYellow, true, 10, 1);
    const int16_t answerEnd = label(0, 200, QStringLiteral("Answer = ") + answer.operands[0]
                                                + (adding ? QStringLiteral(" + ") : QStringLiteral(" - "))
                                                + answer.operands[1] + QStringLiteral(" = ") + answer.result,
                                    Blue, true, 7);
    label(400, 80, QStringLiteral("Answer = ") + tr, Blue, true);

    // Bars from zero: the two values' lengths add up to 120.
    const double size = std::fabs(static_cast<double>(x)) + std::fabs(static_cast<double>(y));
    if (size > 0 && std::isfinite(size)) {
        const double k = 120 / size;
        const double bx = k * x;
        const double by = k * y;
        const double br = adding ? bx + by : bx - by;
        DrawLine(0, 195, 110, 0, static_cast<double>(bx), 10, DarkRed, QStringLiteral("BF"));
        DrawLine(0, 195, 120, 0, static_cast<double>(by), 10, Red, QStringLiteral("BF"));
        DrawLine(0, 195, 130, 0, static_cast<double>(br), 10, Blue, QStringLiteral("BF"));
    }
    // The key's boxes stand right of the worked answer, which long values
    // carry past their usual place.
    const double key = std::max(250, answerEnd + 10);
    DrawLine(0, key, 168, 0, 10, 10, DarkRed, QStringLiteral("BF"));
    DrawLine(0, key, 183, 0, 10, 10, Red, QStringLiteral("BF"));
    DrawLine(0, key, 198, 0, 10, 10, Blue, QStringLiteral("BF"));
    label(whole(key + 30), 168, QStringLiteral("x"), DarkRed);
    label(whole(key + 30), 183, QStringLiteral("y"), Red);
    label(whole(key + 30), 198, QStringLiteral("Answer"), Blue);

    // The number line from -100 to 100, with the two values marked.
    DrawLine(0, -20, 287, 0, 520, 0, Black);
    label(-20, 290, QStringLiteral("More Negative."), DarkGrey);
    label(420, 290, QStringLiteral("More Positive."), DarkGrey);
    label(320, 302, QStringLiteral("Number Line."), DarkGrey, true, 8, 1);
    for (int v = -100; v <= 100; v += 20)
        label(whole(2.5 * v + 225), 275, FormatNumber(static_cast<double>(v), 0), DarkGrey);
    label(whole(2.5 * x + 230), 220, QStringLiteral("x = ") + tx, DarkBlue, true);
    DrawLine(0, 2.5 * x + 228, 235, 0, 0, 40, DarkBlue);
    // The y marker's text steps aside, to the left where there is room,
    // when the x marker's line would run through it.
    const QString yText = QStringLiteral("y = ") + ty;
    const double xLine = 2.5 * x + 228;
    int16_t yTextX = whole(2.5 * y + 230);
    const int16_t yWidth = WidestText({yText}, 8, true);
    if (xLine >= yTextX - 2 && xLine <= yTextX + yWidth + 2)
        yTextX = xLine - yWidth - 6 >= -TextOffsetX ? whole(xLine - yWidth - 6) : whole(xLine + 4);
    label(yTextX, 240, yText, DarkRed, true);
    DrawLine(0, 2.5 * y + 228, 255, 0, 0, 20, DarkRed);

    label(-25, 30, QStringLiteral("Number Rules."), DarkYellow, true, 8, 1);
    label(-25, 45, QStringLiteral("x + (+y) = x + y"), DarkYellow, true);
    label(-25, 58, QStringLiteral("x - (+y) = x - y"), DarkYellow, true);
    label(-25, 71, QStringLiteral("x + (-y) = x - y"), DarkYellow, true);
    label(-25, 84, QStringLiteral("x - (-y) = x + y"), DarkYellow, true);
    label(225, 10, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(225, 30, QStringLiteral("25 + 15"), DarkGrey);
    label(225, 45, QStringLiteral("18 - (-18)"), DarkGrey);
}

void NumberSystems::DrawArithmeticSequence()
{
    // This sub-topic's caption is its title alone.
    setCaption(QStringLiteral("Finding Next Number in a Sequence."));
    // The values stand at x 500, or as far left as the longest needs to end
    // inside the picture.
    const QStringList values = {QStringLiteral("First Term = ") + typedtext::number(FirstTerm),
                                QStringLiteral("Common Difference = ") + typedtext::number(CommonDifference),
                                QStringLiteral("No. of Terms = ") + FormatNumber(TermCount, 0)};
    const double pictureRight = (CurrentPicture ? CurrentPicture->scaleWidth() : 697) - TextOffsetX - 4;
    const auto valuesX = static_cast<int16_t>(std::min<double>(500, pictureRight - WidestText(values, 8, true)));
    label(valuesX, 20, values[0], DarkYellow, true);
    label(valuesX, 40, values[1], Blue, true);
    label(valuesX, 60, values[2], DarkCyan, true);
    label(20, 20, QStringLiteral("Arithmetic Sequence or Progression."), DarkBlue, true, 10, 1);

    // The terms 80 units apart; a long sequence closes up so that its
    // closing "..." stays in the picture.
    const int count = std::max<int>(TermCount, 0);
    const int pitch = std::min(80, 640 / (count + 1));
    // Each term is the first as typed plus whole differences, worked in
    // decimals (0.1 + 0.2 is 0.3) and printed to the last place typed
    // (2.655 + 3 = 5.655), so every printed sum adds up exactly.
    // Every term and their sum end at or above the last decimal place either
    // typed value shows: worked to that place, -0.03 + 3 × 0.01 is 0, not
    // the doubles' 1.7E-18.
    const double first = TypedDecimal(FirstTerm);
    const double difference = TypedDecimal(CommonDifference);
    const int lastPlace = std::min(worked::typedLastPlace(FirstTerm), worked::typedLastPlace(CommonDifference));
    const double places = std::pow(10.0, -lastPlace);
    const auto toLastPlace = [places](double value) {
        const double rounded = std::round(value * places) / places;
        return std::isfinite(rounded) ? rounded : value;
    };
    const auto termAt = [&](int k) { return toLastPlace(first + (k - 1) * difference); };
    // Terms of many figures print a size or more smaller, so that each
    // ends before the next begins.
    const Format typedDecimal = [](double v) { return typedtext::decimal(v); };
    QStringList terms;
    for (int k = 1; k <= count; ++k)
        terms << typedtext::decimal(termAt(k));
    int16_t termSize = 12;
    while (termSize > 5 && WidestText(terms, termSize, false) + 6 > pitch)
        --termSize;
    // Each step stands under its term, or left as far as it needs to end
    // inside the picture.
    const int16_t right = PictureRightEdge(2);
    double sum = 0;
    int i = 1;
    for (; i <= count; ++i) {
        label(pitch * i + 10, 90, terms[i - 1], Red, false, termSize);
        sum = toLastPlace(sum + termAt(i));
        if (i != count) {
            const StepTexts next = step({typed(termAt(i)), typed(difference)},
                                        [](const double* v) { return v[0] + v[1]; }, termAt(i + 1), typedDecimal);
            const QString stepText =
                next.operands[0] + QStringLiteral(" + ") + next.operands[1] + QStringLiteral(" = ") + next.result;
            const int stepX = std::min(pitch * i + 10, right - WidestText({stepText}, 7, false));
            label(static_cast<int16_t>(std::max(stepX, 0)), 11 * i + 120, stepText, DarkGrey, false, 7);
        }
    }
    label(pitch * i + 10, 90, QStringLiteral("..."), Red, false, 12);
    label(100, 200, QStringLiteral("Sum of the terms = ") + typedtext::decimal(sum), DarkGreen, false, 12);

    label(20, 235, QStringLiteral("Arithmetic Sequences."), Black, true, 8, 1);
    label(20, 250, QStringLiteral("A.  3, 6, 9, 12, 15 ..."), Red, true);
    label(20, 265, QStringLiteral("B.  9, 5, 1, (-3),(-7) ..."), DarkGreen, true);
    label(20, 280, QStringLiteral("C.  (-5), (-10), (-15), (-20), (-25) ..."), Blue, true);
    label(20, 295, QStringLiteral("D.  0.5, 0.7, 0.9, 1.1, 1.3 ..."), DarkMagenta, true);
    label(420, 235, QStringLiteral("Known sequences of numbers."), DarkYellow, true, 8, 1);
    label(420, 250, QStringLiteral("Square    1, 4, 9, 16, 25, ..."), DarkYellow, true);
    label(420, 265, QStringLiteral("Cube      1, 8, 27, 64, 125,  ..."), DarkYellow, true);
    label(420, 280, QStringLiteral("Triangle  1, 3, 6, 10, 15 ..."), DarkYellow, true);
    label(420, 295, QStringLiteral("Prime     2, 3, 5, 7, 11, 13, 17, ..."), DarkYellow, true);
}
