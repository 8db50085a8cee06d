#pragma once

// Display texts of the values a worked step prints: a value through its unit
// formatter, rounded from its true value, and a typed value with the figures
// it was typed with.  The step itself is library/WorkedStep.h.

#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/UnitText.h"

#include <QString>
#include <functional>
#include <optional>

class PictureBox;

namespace worked {

// The display text of a value: FormatNumber's plain number unless a unit
// formatter ("6.99mV", "£15.02") is given.
using Format = std::function<QString(double)>;

QString plainNumber(double value);

// A typed value through its unit formatter with the figures it was typed
// with: a typed 100.2cm reads "1.002m", where the formatter prints "1m".
QString typedText(double value, const Format& format);


// Whether a value worked from printed operands reads as the printed text
// `shown` (a display text, its unit prefix read) to its last figure, halves
// away from zero: how a step's printed operands give its printed result.
bool workedGives(double worked, const QString& shown);

// The value a display text of `value` reads as, in the value's own unit
// ("49.78mV" reads as 0.04978): what a student takes on from a result.
double shownValue(double value, const Format& format = plainNumber);
// The same for a value worked in double precision from the typed decimals,
// as exactText prints it.
double exactShownValue(double value, const Format& format = plainNumber);

// The display text of a true value, rounded by the display rule halves away
// from zero where the single's own rounding falls on the other side of a
// decimal half (6.595 gives "6.60", not "6.59").
QString displayText(double value, const Format& format = plainNumber);

// The display text of a value worked in double precision from the typed
// decimals: it rounds as it stands, halves away from zero, where
// displayText would take a value just short of a half for a single's
// rounding of that half (3.00884956E-10 is "300.88pF").
QString exactText(double value, const Format& format = plainNumber);

// The value with `figures` significant figures, halves away from zero, in
// plain digits (exponent form below 1E-04 and from 1E+15 on), a negative
// value in brackets as the display texts print it.
QString figuresText(double value, int figures);

// The significant figures a plain number prints ("0.19355" has 5,
// "(-571.43)" 5, "1200" 2); a word has none.
int printedFigures(const QString& number);

// A unit formatter that prints at least `figures` significant figures in the
// unit and prefix it chooses ("15.485V" where it prints "15.48V"): a value
// carried on with the figures a later step needs.
Format carryingFigures(Format format, int figures);

// The significant figures of the number at the start of a text ("(-", a
// sign and blanks skipped): 5 for "208.25mV", 3 for "0.0456", 1 for "2k".
inline int significantFigures(const QString& text)
{
    int figures = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == u'(' || c == u'-' || c == u'+' || c == u' ')
            continue;
        if (c == u'.')
            continue;
        if (!c.isDigit())
            break;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++figures;
    }
    return figures;
}

// The power of ten of the last figure of a typed value as a worked step
// prints it (its display text where that reads back as the value, else the
// fewest figures that do): -2 for 12.15 and for 4.2 shown "4.20", 0 for 20,
// -6 for 1.5E-05.  A sum of typed values is exact to the finer of their
// places.
int typedLastPlace(double value);

// The true result logged for a printed result text, if a step printed it.
struct LoggedResult {
    double trueResult = 0;
    bool fromTrueOperands = true; // the true operands give the printed result
};
// The step's result logged on `picture` under its printed text, if a step
// printed it there since the picture's last Cls.
std::optional<LoggedResult> loggedResult(const PictureBox& picture, const QString& resultText);
// Whether a step printed since the picture's last Cls gave `number` (a
// decimal as the line prints it) as an operand or as its result, standing
// for a true value worked in double precision, not a single's value: a
// decimal of a value's own figures, whatever its shape.
bool loggedAsDoubleValue(const PictureBox& picture, const QString& number);

} // namespace worked
