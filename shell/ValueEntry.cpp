#include "shell/ValueEntry.h"

#include "library/NumberText.h"
#include "library/Rounding.h"
#include "library/WorkedStep.h"
#include "platform/ControlArray.h"
#include "platform/LiteralCaption.h"
#include "platform/Services.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "shell/ValueKinds.h"

#include <QAbstractButton>
#include <QPointer>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

void OpenValueInput(const QString& kind, int16_t buttonIndex)
{
    std::optional<QString> caption;
    if (auto* button = findArrayElement<QAbstractButton>(ActiveTopicForm.data(), QStringLiteral("SelectButton"),
                                                         buttonIndex))
        caption = platform::shownCaption(button->text());
    InputForm::open(kind, caption);
}

QString InputValueText()
{
    const InputForm* form = valueEntryWindow();
    return form ? form->InputValue->text() : QString();
}

namespace {

// Whether the value in use is the number typed in the value-entry window:
// the number itself, its size, or its figures in another power of ten.  No
// entry text leaves the value as it stands.
bool heldAsTyped(double value)
{
    const QString entered = InputValueText();
    if (entered.trimmed().isEmpty())
        return true;
    const double typed = std::fabs(LeadingNumber(entered));
    const double held = std::fabs(value);
    if (typed == 0 || held == 0 || !std::isfinite(typed))
        return typed == held;
    const double power = std::pow(10.0, std::round(std::log10(held / typed)));
    return std::fabs(held - typed * power) <= 1e-12 * held;
}

int enteredFigures(double value);

// Whether a value a window keeps reads as a number a student typed: the
// decimal of up to fifteen figures it is exactly, or one of up to twelve
// figures it lies within its last binary places of (a typed value scaled
// into its unit, 3.104999 ms kept as 0.003104999 s).  A value the window
// worked out takes sixteen or seventeen figures to read back.
bool keptAsTyped(double value)
{
    return shortestFigures(value) <= HeldFigures || enteredFigures(value) <= 12;
}

} // namespace

QString enteredLabelText(double value, void (*format)(double, QString&), TypedFigures figures, LabelValue shown)
{
    QString own;
    format(value, own);
    // A kept value with more figures than an entry holds was worked out by
    // the window (a third of a typed value): its format's own figures.
    if (figures == TypedFigures::Shown || !std::isfinite(value)
        || (shown == LabelValue::Entered && !heldAsTyped(value))
        || (shown == LabelValue::Kept && !keptAsTyped(value)))
        return own;
    // The format with every figure the value was typed with (2.655 in a
    // two-decimal format; brackets, units and prefixes kept).
    return worked::typedText(value, [format](double v) {
        QString text;
        format(v, text);
        return text;
    });
}

namespace {

int signOf(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// One range mode: its in-range test, its replacement of an out-of-range
// value (s is the value's sign) and the text before the formatted value in
// its message (none for a silent mode).
struct RangeMode {
    bool (*inRange)(double value, double limit);
    double (*replace)(double value, double limit, int s);
    const char* message;
};

bool atMostLimit(double v, double l) { return std::fabs(v) <= std::fabs(l); }
bool atLeastLimit(double v, double l) { return std::fabs(v) >= std::fabs(l); }
// A value equal to the limit passes as well: the message would admit it.
bool notBelowLimit(double v, double l) { return v >= l; }

double capMagnitude(double v, double l, int s)
{
    if (s == 1 && v > l)
        return l;
    if (s == -1 && v < -l)
        return -l;
    return v;
}

double raiseMagnitude(double v, double l, int s)
{
    if (s == 0 || (s == 1 && v < l))
        return l;
    if (s == -1 && v > -l)
        return -l;
    return v;
}

double raiseToLimit(double v, double l, int) { return v < l ? l : v; }

double raiseNegative(double v, double l, int s) { return s == -1 && v < -l ? -l : v; }

const RangeMode* rangeMode(int16_t mode)
{
    static const RangeMode capped{atMostLimit, capMagnitude,
                                  "Your input value is out of range and has been restricted to "};
    static const RangeMode greater{atLeastLimit, raiseMagnitude,
                                   "Your input value is out of range and must be greater than "};
    static const RangeMode greaterOrEqual{atLeastLimit, raiseToLimit,
                                          "Your input value is out of range and must be greater than or equal to "};
    static const RangeMode notNegative{notBelowLimit, raiseNegative,
                                       "Your input value is out of range and must be greater than or equal to "};
    static const RangeMode notNegativeSilent{notBelowLimit, raiseNegative, nullptr};
    switch (mode) {
    case -1:
    case 1: return &capped;
    case 0: return &greater;
    case 2: return &greaterOrEqual;
    case 3: return &notNegative;
    case 4: return &notNegativeSilent;
    default: return nullptr;
    }
}

// The kind the value-entry window shows; none when it is closed.
QString enteredKind()
{
    const InputForm* form = valueEntryWindow();
    return form ? form->kind() : QString();
}

// Tells the user about a limited value and rewrites the owner's label: the
// limit with its own figures, as the window works with it and its pictures
// print it.
void reportLimitedValue(double value, const QString& textForm, const RangeMode& mode)
{
    const auto formatted = formatLimitedValue(enteredKind(), value, textForm, keptAsTyped(value));
    if (!formatted)
        return; // the value cannot be shown: nothing more happens
    if (mode.message) {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QString::fromLatin1(mode.message) + *formatted, QStringLiteral("Input range limited."));
    }
    const QPointer<Label> label = ActiveInputLabel;
    if (label)
        label->setCaption(*formatted);
}

// How each kind of caller variable takes the replacement and gives its text.
std::optional<double> store(double, double v) { return singleOf(v); }
std::optional<int16_t> store(int16_t, double v) { return toInt16(v); }
std::optional<int32_t> store(int32_t, double v) { return toInt32(v); }

QString textForm(double v) { return ShortText(v); }
QString textForm(int16_t v) { return ShortText(static_cast<double>(v)); }
QString textForm(int32_t v) { return ShortText(static_cast<double>(v)); }

template <typename T>
void checkNumber(T& value, double limit, int16_t mode)
{
    const RangeMode* range = rangeMode(mode);
    const double v = static_cast<double>(value);
    if (!range || std::isnan(v) || std::isnan(limit) || range->inRange(v, limit))
        return;
    InputSuppressed = -1;
    const auto replaced = store(value, range->replace(v, limit, signOf(v)));
    if (!replaced)
        return; // the caller's variable cannot hold it: the check ends here
    value = *replaced;
    reportLimitedValue(static_cast<double>(value), textForm(value), *range);
}

} // namespace

void CheckInputValue(double& value, double limit, int16_t mode)
{
    checkNumber(value, limit, mode);
}

void CheckInputValue(int16_t& value, double limit, int16_t mode)
{
    checkNumber(value, limit, mode);
}

void CheckInputValue(int32_t& value, double limit, int16_t mode)
{
    checkNumber(value, limit, mode);
}

void CheckInputValue(QString& value, double limit, int16_t mode)
{
    const RangeMode* range = rangeMode(mode);
    const auto number = wholeTextNumber(value);
    if (!range || !number || std::isnan(limit) || range->inRange(*number, limit))
        return;
    InputSuppressed = -1;
    const double replaced = range->replace(*number, limit, signOf(*number));
    if (replaced != *number)
        value = ShortText(replaced);
    reportLimitedValue(replaced, value, *range);
}

void ReportValueNotTaken()
{
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(QStringLiteral("Your input value is out of range and has not been used: the value stays as it was."),
                    QStringLiteral("Input range limited."));
}

namespace {

// A value in `figures` significant figures, as the digits and exponent
// std::to_chars writes in scientific form.
std::string figuresText(double value, int figures)
{
    char text[48];
    const char* const end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, figures - 1).ptr;
    return std::string(text, static_cast<std::size_t>(end - text));
}

// The significant figures of an entered value: the fewest that give it back.
// A value scaled by a unit (3.104999 ms as 0.003104999 s) may differ from its
// figures in the last bits of the double, which count for nothing here; a
// wider margin would read a typed 1234567890.123456789 as its fifteen figures.
int enteredFigures(double value)
{
    for (int figures = 1; figures < 17; ++figures) {
        double back = 0;
        const std::string text = figuresText(value, figures);
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (std::fabs(back - value) <= std::fabs(value) * 4 * std::numeric_limits<double>::epsilon())
            return figures;
    }
    return 17;
}

} // namespace

namespace {

// The significant figures of the number at the start of a typed text: its
// digits from the first that is not 0 to the last that is not 0, the
// exponent left out ("00123.4500" has 5, "1.5E+20" has 2).
int typedFigures(QStringView text)
{
    int first = -1;
    int last = -1;
    int position = 0;
    for (const QChar c : TrimBlanks(text)) {
        if (c == u'-' || c == u'+') {
            if (position > 0)
                break;
            continue;
        }
        if (c == u'.')
            continue;
        if (!c.isDigit() || c.unicode() > 127)
            break;
        if (c != u'0') {
            if (first < 0)
                first = position;
            last = position;
        }
        ++position;
    }
    return first < 0 ? 1 : last - first + 1;
}

} // namespace

bool holdsFigures(double value)
{
    const std::optional<double> held = singleOf(value);
    if (!held)
        return false;
    // Below the normal numbers a value loses figures to its range, not to
    // its precision: the windows' own rules for such values apply.
    if (!std::isnormal(*held))
        return true;
    // The figures typed, where the value is the number typed; a value
    // scaled by a unit (3.104999 ms as 0.003104999 s) by its own figures.
    const QString typed = InputValueText();
    const int figures = LeadingNumber(typed) == value ? typedFigures(typed) : enteredFigures(value);
    return figures <= HeldFigures;
}

void ReportTooManyFigures(const QString& typed, double value)
{
    const std::optional<double> held = singleOf(value);
    if (!held)
        return;
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(QStringLiteral("The number ") + typed
                        + QStringLiteral(" has more figures than this window holds: it keeps every number of up to "
                                         "fifteen significant figures as typed, and would hold this one as ")
                        + FullShortText(*held) + QStringLiteral(".\nPlease enter fewer figures."),
                    QStringLiteral("Too many figures."), platform::MessageButtons::Ok,
                    platform::MessageIcon::Information);
}

bool refusedForFigures(double value)
{
    if (!singleOf(value) || holdsFigures(value))
        return false;
    ReportTooManyFigures(TrimBlanks(InputValueText()), value);
    return true;
}

std::optional<int16_t> enteredWholeNumber(double value)
{
    const std::optional<int16_t> whole = toInt16(roundHalfEven(value));
    if (!whole)
        ReportValueNotTaken();
    return whole;
}
