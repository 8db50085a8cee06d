#include "library/NumberFormat.h"

#include "library/DrawingState.h"
#include "library/NumberText.h"

#include <cmath>

namespace {

// "(-" text ")" for a negative value, the text alone otherwise.
QString withBrackets(bool negative, const QString& text)
{
    return negative ? QLatin1String("(-") + text + QLatin1Char(')') : text;
}

// The rounded display text of a magnitude.
QString roundedText(double magnitude)
{
    // From 1E+15 on, a number reads in exponent form, as a general number
    // display writes it: thirty-one digits of 1E+30 run across a drawing.
    if (magnitude >= 1e15 && std::isfinite(magnitude))
        return ShortText(magnitude);
    QString text = TwoDecimalText(magnitude);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    // The two-decimal text reads below 0.1 exactly when it is 0 or 0.0x.
    // There four significant figures: a value carried into the next step
    // of a worked line must give that step's result (0.06848 x 47 = 3.22,
    // where 0.068 x 47 gives 3.20).
    if (text == QLatin1String("0") || text.startsWith(QLatin1String("0.0")))
        text = SignificantText(magnitude, 4);
    return text;
}

} // namespace

QString FormatNumber(double value, Int16 plain)
{
    const bool negative = value < 0;
    const double magnitude = InSingleRange(std::fabs(value));
    return withBrackets(negative, plain != 0 ? ShortText(magnitude) : roundedText(magnitude));
}

void FormatDecimal(double value, QString& out, Int16 useRounded)
{
    const double magnitude = InSingleRange(std::fabs(value));
    QString text;
    if (NumberFormatMode == -1)
        text = ShortText(magnitude);
    else if (NumberFormatMode != 0)
        return;
    else if (HasFractionalPart(magnitude) && useRounded == 0)
        text = OneToEightDecimalsText(magnitude);
    else
        text = FormatNumber(magnitude, 0);
    out = withBrackets(value < 0, text);
}

void FormatAngle(double value, QString& out)
{
    QString text;
    if (NumberFormatMode == -1)
        text = ShortText(value);
    else if (NumberFormatMode != 0)
        return;
    else if (HasFractionalPart(value))
        text = TwoDecimalText(value);
    else
        text = SignedShortText(value);
    out = text + u'°';
}

void FormatScientific(double value, QString& out)
{
    out = ScientificText(value);
}

void FormatCurrency(double value, QString& out)
{
    out = value == 0 ? QString() : u'£' + TwoDecimalText(value);
}
