#pragma once

#include "app/WindowTour.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class PictureBox;

// Reads the worked lines a user sees as a student with a calculator would:
// every step of the form "... = expression = result" is worked out from its
// printed operands and compared with its printed result.
//
// An expression holds numbers (".707", "1E-05", "1,306.96", "(-300)", with
// a unit or a currency sign of their own), x and ÷ (or * and /), + and -,
// ² and ³, √, brackets, pi and the degree functions Sin, Cos and Tan with
// their inverses.  A result is one number with an optional unit.  The step
// holds when the worked value, taken to the result's last printed digit,
// is the printed result or one off in that digit (operands are themselves
// rounded).  A sum or difference of printed numbers, a number restated and a
// value on an exact half give their result exactly, halves away from zero.
// A result with a unit prefix ("2.50ms", "566.47µF") may be read in the
// prefixed unit or in the base unit, as a line may carry either.
// A bare number followed by another ("= 70.70 = 70.72V") is the same
// value written twice and must agree the same way.
// A colon followed by a name and "=" ("N1 = 100 : N2 = 56") separates two
// statements, each read on its own.
namespace workedcheck {

// One step read from a line.
struct Step {
    QString expression;
    QString result;
    QString statement; // what the statement names before its first "=" ("Vload")
    double worked = 0;  // the expression's value from its printed operands
    double printed = 0; // the printed result, in the unit it is printed in
    bool holds = false;
    // Printed through the worked-step function, which logged its true value:
    // the step then holds only where that value was worked from the true
    // values of its operands.
    bool fromTrueValue = false;
    // Why a printed number is noise ("a sum far below its operands"), where
    // it is; the step then fails whatever its arithmetic.
    QString noise;
};

// What reading one line gave: the steps checked, and the steps that looked
// like arithmetic but could not be read (counted apart, never failed).
struct LineSteps {
    QVector<Step> steps;
    int unreadable = 0;
    QStringList kinds; // the known kinds of the lines read as no arithmetic
    // The printed results of the formulas in names the reader could not work
    // (unreadable or of a known kind), in order, and what each statement
    // names: one worked in numbers beside it, or under the same name
    // elsewhere on the window ("Vload = Rload × Iload = 24.79V" on the
    // picture, "Vload = 500 × 0.04958 = 24.79V" on the calculations page), is
    // checked there.
    QStringList formulaResults;
    QStringList formulaNames;
};

// The kinds of line that look like arithmetic but are not worked steps a
// calculator checks, each with its reason: counted apart from the lines
// the reader could not read.
struct UnreadKind {
    QString name;
    QString reason;
    QRegularExpression pattern;
};
const QVector<UnreadKind>& unreadKinds();

LineSteps readLine(const QString& line);

// The quantities a page names with a value ("V = 75V", "I1 = ... = 250mA"),
// in their base units; a name given two values stands for neither.
using Symbols = QHash<QString, std::optional<double>>;
Symbols pageSymbols(const QStringList& lines);

// A line read with the page's named quantities: a step whose left side names
// them ("VC = V × Sin (-53.13)") is worked with the values printed for them.
// A result that a worked step logged on one of `logs` is held to its true
// value as well.
LineSteps readLine(const QString& line, const Symbols& symbols, const QVector<const PictureBox*>& logs = {});

// The value of a printed expression, or nothing when it cannot be read.
std::optional<double> evaluate(const QString& expression);
// The same, telling whether it is a sum, difference or restatement worked
// exactly in decimals, whose result must come exactly.
std::optional<double> evaluate(const QString& expression, bool& exactSum);
// The same, with the largest term of any sum in it, whose binary error bounds
// the sum's.
std::optional<double> evaluate(const QString& expression, bool& exactSum, double& largestTerm);

// The lines of a picture as a user reads them: the texts printed on one
// level, left to right, the pieces of a line that follow each other closely
// joined into one.
QStringList pictureLines(const PictureBox& picture);

// Two texts on one window that give the same named quantity different
// values at their printed figures ("I = 747943.10A" on the picture, "I =
// ... = 747943.16A" on the page).
struct Disagreement {
    QString where; // window, position or sub-topic and state
    QString name;
    QString first;  // picture: the value's text
    QString second;
};

// Whether a printed decimal is noise, not a value: one of seven figures a
// unit off a shorter one ("0.07754999" for 0.07755); the reason, or empty.
// (A sum that cancels printed as its remainder is found on its step.)
QString noiseIn(const QString& number);

// The agreement check over a window's pictures (`names` each picture's):
// each name that every text states as a final value, a few times at most,
// must have one value at every text's figures.
QVector<Disagreement> disagreements(const QString& where, const QStringList& names,
                                    const QVector<QStringList>& pictureTexts);

// A value a student typed with more decimals than two ("2.655"): the figures
// typed, the unit its value label shows after them ("%", "cm"; empty for
// none) and the caption of the button it was typed through ("Variable b").
struct TypedFigures {
    QString typed;
    QString unit;
    QString name;
};

// A text printing a typed value rounded to two decimals ("Variable b = 2.66"
// for a typed 2.655).
struct RoundedTypedValue {
    QString where; // window, position or sub-topic, state and picture
    QString typed;
    QString line;
};

// A form a display prints a typed value in: the figures typed in it, the
// rounding of them to look for and the unit prefix that follows it (none
// for the value as typed).
struct PrefixedForm {
    QString full;
    QRegularExpression rounded;
    QString prefix;
};

// The forms of a typed value of a thousand or more in the unit prefix its
// size takes, at two decimals with the noughts a display drops ("10k" or
// "10.00k" for 10000.005, "12.35k" for 12345): none where two decimals keep
// every figure typed (4700 is "4.70k").
QVector<PrefixedForm> prefixedRoundings(const QString& typed);

// The texts of a window's pictures that print a typed value at two decimals,
// or a long one (eight figures or more) at seven figures or more but fewer
// than typed: the rounded value under the name the button gives it, or in the
// unit its label shows where no text prints the figures typed, or in its unit
// prefix's form (prefixedRoundings).  (Where the window prints them, a
// rounded value in the same unit may be another quantity of that size: a
// follower's output beside its input.)  At two decimals nothing for a value
// of two decimals at most, or one below a tenth.  A text standing alone in
// its cell that a worked step logged as its result (`resultTexts`, each
// picture's) is that step's quantity, unless a statement names it as the
// typed value.
QVector<RoundedTypedValue> roundedTypedValues(const QString& where, const QStringList& names,
                                              const QVector<QStringList>& pictureTexts, const TypedFigures& typed,
                                              const QVector<QStringList>& resultTexts = {});

// A false step found on a window at one stop of the tour.
struct FalseStep {
    QString where; // window, position or sub-topic, state and picture
    QString line;
    Step step;
};

struct Report {
    int checked = 0;
    int fromTrueValues = 0; // of those, printed through the worked-step function
    int unreadable = 0;
    // Formulas in names whose result a step works in numbers on a line
    // beside them or under the same name on the window.
    int workedBeside = 0;
    // Statements about unknowns checked as a rule at any value ("a = 1 × a =
    // 1a") or as an equation at the answer the page gives ("3x - x/5 = 22.40"
    // beside "x = 8").
    int algebra = 0;
    QMap<QString, int> kinds; // lines of each known kind that is no arithmetic
    QStringList unreadableLines; // where and the line, once per line
    QStringList setApartLines;   // where, the kinds and the line of each line of a known kind
    QVector<FalseStep> falseSteps;
    // Texts on one window that give one named quantity two values.
    QVector<Disagreement> disagreements;
    Report& operator+=(const Report& other);
};

// The steps of every picture a user sees of the window at that stop (its
// calculations page and the graph window it fills included).  `typedDecimals`
// is the most decimals of a value typed into the window: a decimal of seven
// figures with no more decimals than that may be the typed figures' own
// (173 - 1.0001 is 171.9999), and is no noise.
Report checkStop(const TourStop& stop, int typedDecimals = 0);
// The same for the lines of a window's pictures (`names` each picture's),
// read with the quantities all of them print.
Report checkPictures(const QString& where, const QStringList& names, const QVector<QStringList>& pictureTexts,
                     const QVector<const PictureBox*>& logs = {}, int typedDecimals = 0);

QString describe(const FalseStep& fault);
QString describe(const Disagreement& disagreement);
QString describe(const RoundedTypedValue& rounded);

} // namespace workedcheck
