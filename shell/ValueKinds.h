#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <variant>

// The value kinds of the value-entry window: the heading texts ("Resistance.",
// "Binary No.", ...) that decide which keys are accepted, which unit buttons
// show, how OK adjusts the entry and how values are formatted.  Kinds are
// compared exactly, case and full stop included; a text that is not a kind
// has none of the behaviour below.

// Every kind the value-entry window knows, in a fixed order.
const QStringList& allValueKinds();
bool isValueKind(const QString& text);

// ---- Numbers read from texts ---------------------------------------------

// The number a whole text reads as: blanks around it, an optional sign,
// digits with at most one decimal point, an optional exponent (e or d, an
// optional sign, digits).  Nothing for an empty text, "-", ".", a second
// point or a letter; a number beyond the double range reads as the infinity
// of its sign.
std::optional<double> wholeTextNumber(QStringView text);

// The value as the program holds it: itself within the single's range (0
// below its smallest number); nothing when it is not a number or lies
// beyond that range.
std::optional<double> singleOf(double value);

// ---- The running value -----------------------------------------------------

// The value being entered: a number on the keyboard path and after a unit
// button, the text of the text box on the keypad path.
using RunningValue = std::variant<double, QString>;

// The running value as a finite number: a text must read as one number as a
// whole.
std::optional<double> numberOf(const RunningValue& value);
// The text form of the running value: the short text of a number, the text
// itself otherwise.
QString textFormOf(const RunningValue& value);

// ---- Keys ----------------------------------------------------------------------

// The character that a typed key puts into the text box for the kind ("e"
// becomes "E", "a" to "f" become capitals where the kind says so), or nothing
// when the kind's key filter discards it.  Backspace is not a character here.
std::optional<QChar> filterTypedKey(const QString& kind, QChar typed);

// Whether a text the keys of the kind have put together can still begin a
// number of its kind: a sign only first (or right after the "E" of an
// exponent), one point, one exponent "E" after a figure with no point after
// it.  A key that would leave the entry otherwise is refused, so that the
// keys after it can never join the figures on either side into another
// number ("2.2.5", "5-3", "1E3E4").  The characters themselves are the key
// filter's (filterTypedKey); "Alpha Numeric." takes any text of them.
bool isEntryOfKind(const QString& kind, QStringView text);

// The keys the kind's key filter takes, in a few words for the value-entry
// window's note on a refused key: "0-9, point, minus", "0, 1", "0-9, A-F".
QString typedKeysText(const QString& kind);

// Keypad keys (elements of Digits) a kind enables and disables on activation,
// relative to the state at load.
struct KeypadChange {
    QList<int> enabled;
    QList<int> disabled;
};
KeypadChange keypadChangeFor(const QString& kind);

// The caption of keypad key k (0 to 38): digits, "A" to "F", ".", "-",
// "Delete", "G" to "Z".
QString keypadCaption(int key);

// ---- Unit buttons --------------------------------------------------------------

// What the three unit buttons (MultOption 1 to 3) offer for a kind.
struct UnitButtonRow {
    std::array<QString, 3> captions;  // captions of the visible buttons
    std::array<int, 3> powerOfTen{};  // factor of each button as 10^n
    int visibleCount = 3;             // buttons 1 .. visibleCount show, the rest hide
    bool emptyHiddenCaptions = false; // hidden buttons lose their captions
    bool rescalesCurrentValue = false; // "Joules.": buttons 2 and 3 scale the current value
};
// Nothing for a kind outside the table: its buttons keep what they had.
std::optional<UnitButtonRow> unitButtonRow(const QString& kind);

// The value times 10^n, computed so that the result is the correctly rounded
// product for negative n too (a division by the exact power).
double scaleByPowerOfTen(double value, int powerOfTen);

// ---- OK adjustments -------------------------------------------------------------

// A kind whose zero entry OK replaces by 1 of its unit: the message shown and
// the formatted 1 of the unit.
struct ZeroAdjustment {
    QString message;
    QString formatted;
};
// previous: the formatted value so far (a formatter that writes nothing in an
// unknown number format mode leaves it).
std::optional<ZeroAdjustment> zeroAdjustment(const QString& kind, const QString& previous);

// The text OK puts in place of an angle beyond its bounds ("360" or "-360"),
// or nothing when the entry stays.
std::optional<QString> clampedAngleText(const QString& kind, double leadingNumber);

// ---- Formatting ------------------------------------------------------------------

// The formatted text of the running value for the kind while it is entered,
// or nothing when the kind leaves the formatted value as it was (a kind
// outside the table, or a value that cannot be converted).  enteredText is
// the text of the entry path (the keyboard's record or the text box);
// previous is the formatted value so far.  For the angle kinds a value beyond
// the bounds is clamped in `current` first.
// A number of a formatted kind shows every figure typed (1234567.89 ohms
// reads 1.23456789M, 4.7 ohms 4.70R).
std::optional<QString> formatEnteredValue(const QString& kind, RunningValue& current, const QString& enteredText,
                                          const QString& previous);

// The text of a range-limited value for the kind, as the range check shows it
// and writes it into the owner's label: the value is in the base unit (a
// capacitance in farads); textForm is the value's text form.  A kind outside
// every table gives the empty text; nothing when the value cannot be
// converted for its formatter.  With `everyFigure`, a kind whose entry shows
// every figure typed shows every figure of the limit (a limit set by another
// typed value, 98765.432V, reads "98.765432kV", not "98.77kV").
std::optional<QString> formatLimitedValue(const QString& kind, double value, const QString& textForm,
                                          bool everyFigure = false);
