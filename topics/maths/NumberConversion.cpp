/*
 * Runs five lessons on writing numbers: tables describe their buttons, and the methods set
 * defaults, accept or refuse entries and supply the notes. An entry reaches valueEntered, is
 * stored and checked there, and ends in results(); the exponent lesson branches off to
 * takeExponentText because it works from the typed text. Rounding is done on decimal figures:
 * digitsOf splits a text into digits and a point position, roundDigits shortens them, and
 * roundToPlaces and significantFigures build the text again. Places is shared by three lessons
 * with a different meaning in each, so the defaults must be loaded before a lesson uses it.
 */
#include "topics/maths/NumberConversion.h"

#include "contents/FormNumbers.h"
#include "library/NumberText.h"
#include "shell/ValueEntry.h"

#include <algorithm>
#include <cmath>

namespace {

// Worked out at compile time from the window's name; the constructor passes the same name, so both
// must change together.
constexpr int16_t ThisForm = formNumberOf("NumberConversion");

using namespace numberKinds;
using Button = ValueButton<NumberConversion>;
using C = NumberConversion;

// The order counts: valueEntered takes index 0 as the number and applies the check on figures to
// that position.
const Button RoundingButtons[] = {{"Number", &C::Number, &PositiveNumber},
                                  {"Decimal Places", &C::Places, &PositiveWhole, {}, Entry::Magnitude}};
const Button FiguresButtons[] = {{"Number", &C::Number, &PositiveNumber},
                                 {"Significant Figs", &C::Places, &PositiveWhole, {}, Entry::Magnitude}};
// The member bound here is not written through storeEntry: takeExponentText sets it from the typed
// text.
const Button ExponentButtons[] = {{"Exponent Form", &C::ExponentValue, &Exponent}};
// A base from 1 up to 9.9 and an index from -9 to 9.
const Button StandardButtons[] = {{"Base Number", &C::Base, &PositiveNumber, {atMost(9.9)}},
                                  {"Index", &C::Places, &Integer, {atMost(9)}}};
const Button OrdinaryButtons[] = {{"Ordinary Form", &C::Ordinary, &PositiveNumber}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};
constexpr int16_t Toolbar = toolbar::WithoutCalculations;

// A row's position is its sub-topic number, so the order must stay in step with the SubTopic
// enumerators and the list in drawings().
const SubTopicRow<NumberConversion> Rows[] = {
    {.title = "Rounding Numbers.", .buttons = RoundingButtons, .toolbarMask = Toolbar},
    {.title = "Significant Figures.", .buttons = FiguresButtons, .toolbarMask = Toolbar},
    {.title = "Exponent To Ordinary Form.", .buttons = ExponentButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Standard Form or Index (SI) To Ordinary Form.", .buttons = StandardButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Ordinary to Standard Form or Index (SI).", .buttons = OrdinaryButtons, .toolbarMask = Toolbar},
};

enum SubTopic { RoundingNumbers, SignificantFigures, ExponentForm, StandardForm, OrdinaryForm };

// What stands in for a number of 0, which has nothing to round or convert.
constexpr float RoundingStandIn = 1.123456f;
// Has a decimal point and lies between 1 and 9.9, so it passes the standard-form check that
// follows the replacement in valueEntered.
constexpr float BaseStandIn = 1.23456f;

} // namespace

NumberConversion::NumberConversion()
    : NumberTopicForm(QStringLiteral("NumberConversion"), ThisForm, QStringLiteral("NUMBER CONVERSION"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<NumberConversion>> NumberConversion::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<NumberConversion>> NumberConversion::drawings() const
{
    // Static because the returned span only refers to the array; a plain local would be gone when
    // the caller reads it.
    static const Drawing all[] = {
        {&NumberConversion::DrawRounding, 60},
        {&NumberConversion::DrawSignificantFigures, 60},
        {&NumberConversion::DrawExponentForm, 40},
        {&NumberConversion::DrawStandardToOrdinary},
        {&NumberConversion::DrawOrdinaryToStandard},
    };
    return all;
}

void NumberConversion::setDefaults(int /*subTopic*/)
{
    // The same values serve all five lessons, so an index such as -9 left in Places cannot turn up
    // as a count of decimal places.
    Number = 1.2345f;
    Places = 3;
    // Text and value must agree: 123E-2 is 1.23.
    ExponentText = QStringLiteral("123E-2");
    ExponentValue = 1.23f;
    Base = 2.123456f;
    Ordinary = 129.85f;
}

// The exponent form shows the text as typed.
void NumberConversion::setValueLabels(int subTopic)
{
    // The base class goes first; the typed text must be the last caption written to the label.
    NumberTopicForm::setValueLabels(subTopic);
    if (subTopic == ExponentForm && InputLabel(0))
        InputLabel(0)->setCaption(ExponentText);
}

void NumberConversion::valueEntered(int index, double value)
{
    const int sub = subTopic();
    if (sub == ExponentForm) {
        takeExponentText();
        return;
    }
    // A number is held in a single: figures beyond what it keeps would be
    // shown and worked as another number (123456789 as 123456792), so such
    // an entry is refused and the number in use stays.
    if (index == 0 && refusedForFigures(value)) {
        // Writes the labels again from the stored values, which removes the refused figure.
        // Nothing has changed, so results() is not needed.
        setValueLabels(sub);
        return;
    }
    // Stored before the checks below, which read the members and may replace a 0 in them.
    storeEntry(index, value);
    const auto showInLabel = [this](int button, float shown) {
        if (Label* label = InputLabel(button))
            label->setCaption(buttons(subTopic()).labelText(button, shown));
    };
    // The number's label shows it in all the figures typed (12345.678), not
    // rounded as the value-entry window shows a decimal.
    if (index == 0 && (sub == RoundingNumbers || sub == SignificantFigures))
        showInLabel(0, Number);
    // A lesson on the ordinary form labels the number in it (.0000047), not
    // in the exponent form the decimal display takes for small numbers.
    if (sub == OrdinaryForm && InputLabel(0))
        InputLabel(0)->setCaption(TrimBlanks(PlainStandardText(LeadingNumber(ShortText(Ordinary)))));
    // Runs after an entry on either button, since a new number and a new count of places can each
    // make the rounding impossible.
    if (sub == RoundingNumbers) {
        if (Number == 0) {
            Number = RoundingStandIn;
            showInLabel(0, Number);
        }
        // Only the error is used here. DrawRounding calls the same function with the same members,
        // so the message and the page agree.
        switch (roundToPlaces(Number, Places).error) {
        case RoundingError::WholeNumber:
            tell(QStringLiteral("Error. You have either input an integer or whole number,\nor your number is too "
                                "large."),
                 QStringLiteral("Rounding error."));
            break;
        case RoundingError::TooManyPlaces:
            tell(QStringLiteral("Error. You have selected too many decimal places."), QStringLiteral("Rounding error."));
            break;
        case RoundingError::None: break;
        }
    } else if (sub == StandardForm && index == 0) {
        if (Base == 0) {
            Base = BaseStandIn;
            showInLabel(0, Base);
        }
        // A whole-number base loses its point: the user is told, and the
        // page works with the value as entered.
        const QString text = TrimBlanks(StandardText(Base));
        // A base of 6 is written without a point and brings the message; 6.4 passes.
        if (!text.contains(u'.'))
            tell(QStringLiteral("Error. Number you have input is. ") + text
                     + QStringLiteral("  which is not in standard form.\nThere should one digit before a decimal "
                                      "point, i.e. 6.4 or 1.234\nSee topic Notes."),
                 QStringLiteral("Format error."));
    }
    results();
}

void NumberConversion::takeExponentText()
{
    QString text = InputValueText();
    double value = LeadingNumber(text);
    // CheckInputValue changes its argument in place, so this copy is what later shows whether a
    // limit was applied.
    const double typed = value;
    // Out of range: the limit, in exponent form so that it converts.
    CheckInputValue(value, 1e11, -1);
    // Skipped when the upper limit has already acted, so an entry meets at most one of the two
    // limits.
    if (value == typed)
        CheckInputValue(value, 1e-11, 0);
    // The size tells which limit was applied: 3E+15 brought down to 1e11 becomes 1E+11. The new
    // text contains an E, so it also passes the count below.
    if (value != typed)
        text = (value < 0 ? QStringLiteral("-") : QString())
               + (std::fabs(value) > 1 ? QStringLiteral("1E+11") : QStringLiteral("1E-11"));
    const auto refuse = [this](const QString& message, const QString& title) {
        tell(message, title);
        // The value in use stays, and its label with it.
        if (InputLabel(0))
            InputLabel(0)->setCaption(ExponentText);
    };
    // Exactly one E is accepted: 1.23 has none and 1E2E3 has two, and both are refused before
    // anything is stored.
    const auto exponents = text.count(u'E');
    if (exponents == 0) {
        refuse(QStringLiteral("Number input in Ordinary Form."), QStringLiteral("Incorrect input"));
        return;
    }
    if (exponents > 1) {
        refuse(QStringLiteral("Error. Exponent number format incorrect."), QString());
        return;
    }
    // Text and value are replaced together, because the page is drawn from the text.
    ExponentText = text;
    ExponentValue = ToSingle(LeadingNumber(text));
    // A limited entry's label shows the limit as the range check wrote it.
    if (value == typed && InputLabel(0))
        InputLabel(0)->setCaption(text);
    results();
}

// Works on the text alone, so no binary rounding enters. For -0.00456E2 the exponent is 2, the
// figures 000456 and the point stands after 1 + 2 = 3 of them; dropping three leading zeros leaves
// 456 with the point at 0, which is -0.456.
NumberConversion::DecimalDigits NumberConversion::digitsOf(const QString& text)
{
    DecimalDigits d;
    QString t = TrimBlanks(text);
    if (t.startsWith(u'-')) {
        d.negative = true;
        t.remove(0, 1);
    }
    int exponent = 0;
    // toInt gives 0 for text it cannot read, so 5E counts as 5.
    const qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        d.exponentForm = true;
        exponent = t.mid(e + 1).toInt();
        t.truncate(e);
    }
    const qsizetype point = t.indexOf(u'.');
    const QString whole = point >= 0 ? t.left(point) : t;
    const QString fraction = point >= 0 ? t.mid(point + 1) : QString();
    // Taken before zeros are stripped, so that written zeros count: 0.120 gives -3 although its
    // digits become 12.
    d.lastPlace = exponent - static_cast<int>(fraction.size());
    QString digits = whole + fraction;
    int pointAt = static_cast<int>(whole.size()) + exponent;
    // Each zero dropped in front moves the point one place left: 0.05 starts as 005 with the point
    // at 1 and ends as 5 with the point at -1.
    while (digits.startsWith(u'0')) {
        digits.remove(0, 1);
        --pointAt;
    }
    // Zeros at the end do not move the point: 1200 becomes 12 with the point still at 4.
    while (digits.endsWith(u'0'))
        digits.chop(1);
    d.digits = digits;
    // For zero the loop above has used up the figures, and the count it leaves means nothing.
    d.point = digits.isEmpty() ? 0 : pointAt;
    return d;
}

namespace {

// Keeps the first `keep` of the digits, rounding half away from zero on the
// figure after them; a carry out of the first figure adds a new one and moves
// the point.  Trailing zeros may be left for the caller to drop.
void roundDigits(NumberConversion::DecimalDigits& d, int keep)
{
    // 0.004 to one place has the digit 4 and the point at -2, so keep is -1 and nothing is left.
    if (keep < 0) { // every figure lies beyond the deciding one
        d.digits.clear();
        return;
    }
    // Nothing to drop. The digits are not padded; the callers supply missing zeros.
    if (keep >= d.digits.size())
        return;
    // Read before the cut removes it. With keep at 0 this is the first figure: 0.06 to one place
    // rounds up from nothing to a new 1, giving 0.1.
    const bool up = d.digits.at(keep) >= u'5';
    d.digits.truncate(keep);
    if (!up)
        return;
    int k = keep - 1;
    while (k >= 0 && d.digits.at(k) == u'9') {
        d.digits[k] = u'0';
        --k;
    }
    if (k >= 0) {
        // The loop stopped at a figure below 9, so adding one still gives a digit.
        d.digits[k] = QChar(d.digits.at(k).unicode() + 1);
    } else {
        // 9.96 carries into a new leading figure: 10.
        d.digits.prepend(u'1');
        // For 9.96 kept to two figures, 99 turns into 100 and the point goes from 1 to 2, which
        // reads as 10.
        ++d.point;
    }
}

} // namespace

NumberConversion::Rounding NumberConversion::roundToPlaces(float number, int places)
{
    Rounding r;
    r.number = typedNumberText(number);
    const qsizetype point = r.number.indexOf(u'.');
    const int written = point >= 0 ? static_cast<int>(r.number.size() - point - 1) : 0;
    const float v = ToSingle(LeadingNumber(r.number));
    // Tested before the places, so 5 to two places is reported as a whole number and not as too
    // many places.
    if (v == std::floor(v)) {
        r.error = RoundingError::WholeNumber;
        return r;
    }
    // Asking for exactly the places written is allowed and returns the figures unchanged.
    if (places > written) {
        r.error = RoundingError::TooManyPlaces;
        return r;
    }
    places = std::max(places, 0);
    // Rounded on the figures written, not on the binary value: 2.675 to 2
    // places is 2.68 although its single lies just below the half.
    DecimalDigits d = digitsOf(r.number);
    // The figures before the point plus the places asked for: 12.345 to 2 places keeps 2 + 2 = 4,
    // the deciding 5 raises the last one, and 12.35 results.
    roundDigits(d, d.point + places);
    // The rounded number shows every place asked for: 1.9996 to 3 places is 2.000.
    const auto figure = [&d](int index) { return index >= 0 && index < d.digits.size() ? d.digits.at(index) : QChar(u'0'); };
    QString text;
    for (int i = 0; i < d.point; ++i)
        text += figure(i);
    if (places > 0) {
        text += u'.';
        // The index may be negative, where figure supplies a 0: .00456 to 4 places has the digits
        // 46 and the point at -2, giving .0046.
        for (int i = 0; i < places; ++i)
            text += figure(d.point + i);
    } else if (text.isEmpty()) {
        text = QStringLiteral("0");
    }
    // Also true when no digits are left, so -0.004 to 2 places is written .00 without a minus.
    const bool zero = std::all_of(d.digits.cbegin(), d.digits.cend(), [](QChar c) { return c == u'0'; });
    r.rounded = d.negative && !zero ? u'-' + text : text;
    return r;
}

QString NumberConversion::significantFigures(const QString& text, int figures)
{
    DecimalDigits d = digitsOf(text);
    if (figures <= 0 || d.digits.isEmpty())
        return QStringLiteral("0");
    roundDigits(d, figures);
    QString digits = d.digits;
    const int point = d.point;
    // A carry leaves zeros behind: 9.96 to 2 gives 100 with the point at 2, cut here to 1 and
    // filled up again to 10 below.
    while (digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    if (d.exponentForm) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += u'.' + digits.mid(1);
        // The point stands before the first digit in DecimalDigits but after it in the mantissa,
        // hence one less: 1.2345E-07 to 3 figures gives 1.23E-07.
        const int exponent = point - 1;
        return sign + mantissa + QStringLiteral("E") + (exponent < 0 ? u'-' : u'+')
               + QString::number(std::abs(exponent)).rightJustified(2, u'0');
    }
    // .00456 to 2 has the digits 46 and the point at -2, so two zeros follow the point.
    if (point <= 0)
        return sign + u'.' + QString(-point, u'0') + digits;
    // 6842 to 2 has the digits 68 and the point at 4: two zeros fill the places up to the point.
    if (point >= digits.size())
        return sign + digits + QString(point - digits.size(), u'0');
    return sign + digits.left(point) + u'.' + digits.mid(point);
}

QStringList NumberConversion::notes(int subTopic) const
{
    switch (subTopic) {
    case RoundingNumbers:
        return {QStringLiteral("Decimal places are the figures after the decimal point: 1.2345 has four."),
                QStringLiteral("Rounding makes a number easier to read and to work with, but less accurate: every "
                               "figure dropped loses a little of the value."),
                QStringLiteral("To round by hand to n places, look at the deciding figure in place n + 1. When it is "
                               "five or more, raise the figure before it by one; otherwise leave that figure as it "
                               "is. Then drop every figure after place n."),
                QStringLiteral("Rounding to whole numbers is handy for estimates, but how much the fraction matters "
                               "depends on the size of the number: dropping .4 from 2.4 changes it far more than "
                               "dropping .4 from 120.4.")};
    case SignificantFigures:
        return {QStringLiteral("Significant figures are counted from the first figure that is not zero, reading "
                               "from the left. After rounding, fewer figures may show than were asked for, because "
                               "trailing zeros after the point are not written."),
                QStringLiteral("The result of multiplying or dividing measured values is no more accurate than the "
                               "least accurate of them, so it is given to that many significant figures."),
                QStringLiteral("Computers strip trailing zeros from the numbers they show: 0.120 is shown as "
                               "0.12."),
                QStringLiteral("Yet 0.120 stands for a value within 0.120 \u00B1 0.0005, while 0.12 stands for one "
                               "within 0.12 \u00B1 0.005: dropping the zero loses accuracy, and rounding errors "
                               "arise.")};
    case ExponentForm:
        return {QStringLiteral("Exponent form is a shorthand for very large or very small numbers: 12.3E+6 means "
                               "12.3 multiplied by ten six times, and 55E-4 means 55 divided by ten four times."),
                QStringLiteral("Converting to ordinary form moves the decimal point by the exponent: to the right "
                               "for a positive exponent, to the left for a negative one, filling with zeros as "
                               "needed."),
                QStringLiteral("Try the examples in the equation editor, which shows its results in the same "
                               "form.")};
    // The advice on whole-number bases matches the message in valueEntered; change the two
    // together.
    case StandardForm:
        return {QStringLiteral("Standard form, also called standard index (SI) form or scientific notation, writes a "
                               "number as a base multiplied or divided by a power of ten."),
                QStringLiteral("A positive index multiplies the base by ten that many times; a negative index divides "
                               "it by ten that many times."),
                QStringLiteral("The base lies between 1 and 10 but is not 10 itself (9.9 is allowed), and the index "
                               "is a whole number."),
                QStringLiteral("Avoid whole-number bases such as 6 or 6.0: they lose their decimal point and raise "
                               "an error. Use 6.0001 instead.")};
    case OrdinaryForm:
        return {QStringLiteral("In standard form a number has exactly one figure, not zero, before the decimal "
                               "point."),
                QStringLiteral("The index is the power of ten that brings the number back to its ordinary form."),
                QStringLiteral("A positive index multiplies by ten that many times, a negative index divides."),
                QStringLiteral("Try values above and below 1, such as 456.1234 and .0004516, and watch the sign of "
                               "the index change.")};
    // A number outside the five lessons gets an empty list.
    default: return {};
    }
}
