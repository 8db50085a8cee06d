/*
 * Runs fourteen arithmetic lessons, from column sums to matrices, and keeps the values and
 * switches their pages are drawn from. Tables give each lesson its buttons, limits and captions. A
 * typed value goes through valueEntered, and a press on an action button goes through
 * triggerPressed, which opens the equation editor, turns a switch or draws new random figures.
 * ValueA and ValueB are shared by many lessons, so setDefaults must load fitting values before a
 * lesson is shown. Captions that follow a switch come from stateCaption both at set-up and after a
 * press, which keeps the two in agreement.
 */
#include "topics/maths/NumberSystems.h"

#include "contents/FormNumbers.h"
#include "library/Rounding.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/LateBinding.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueEntry.h"

#include <algorithm>
#include <cmath>

namespace {

// The form number of this window, not a value of a lesson; it is worked out at compile time from
// the name the constructor also passes.
constexpr int16_t Number = formNumberOf("NumberSystems");

using namespace valueKinds;
using Button = ValueButton<NumberSystems>;

// A ValueKind takes a formatter with two parameters, so these wrappers fix the third: -1 for
// Celsius, 0 for Fahrenheit.
void formatCelsius(double degrees, QString& out) { FormatTemperature(degrees, out, -1); }
void formatFahrenheit(double degrees, QString& out) { FormatTemperature(degrees, out, 0); }
// Both kinds serve the one Temperature member; which of them applies depends on CelsiusInput.
constexpr ValueKind Celsius{"Temperature C.", formatCelsius};
constexpr ValueKind Fahrenheit{"Temperature F.", formatFahrenheit};

// The number taken from is never smaller than the number taken away, and
// the number taken away never larger than the number taken from.
constexpr auto FromAtLeastAway = keepAtLeast<NumberSystems, &NumberSystems::ValueA, &NumberSystems::ValueB>;
// Both checks are needed because either value may be entered first: with 2700 and 132 in use, a
// value a of 100 or a value b of 3000 would each put the larger number underneath.
constexpr auto AwayAtMostFrom = keepAtMost<NumberSystems, &NumberSystems::ValueB, &NumberSystems::ValueA>;

// The limit keeps the columns within bounds: three values of 9999999 add up to 29999997, which has
// eight digits.
const Button AdditionButtons[] = {{"Value a", &NumberSystems::ValueA, &PositiveInteger, {atMost(9999999)}},
                                  {"Value b", &NumberSystems::ValueB, &PositiveInteger, {atMost(9999999)}},
                                  {"Value c", &NumberSystems::ValueC, &PositiveInteger, {atMost(9999999)}}};
// Value b needs no size limit of its own: it may not exceed value a, which is limited to 9999999.
// The fields are named because value b leaves out the rules.
const Button SubtractionButtons[] = {
    {.caption = "Value a", .member = &NumberSystems::ValueA, .kind = &PositiveInteger, .rules = {atMost(9999999)},
     .check = FromAtLeastAway},
    {.caption = "Value b", .member = &NumberSystems::ValueB, .kind = &PositiveInteger, .check = AwayAtMostFrom}};
// The largest product is 9999 times 9999, or 99980001, so the result has at most eight digits.
const Button MultiplicationButtons[] = {{"Value a", &NumberSystems::ValueA, &PositiveInteger, {atMost(9999)}},
                                        {"Value b", &NumberSystems::ValueB, &PositiveInteger, {atMost(9999)}}};
// A divisor of 0 has no working: the divisor is at least 1.  The dividend
// is taken as the whole number entered (valueEntered).
const Button DivisionButtons[] = {
    {"Value a", &NumberSystems::ValueA, &PositiveInteger, {atMost(99), atLeastOrEqual(1)}},
    {"Value b", &NumberSystems::ValueB, &PositiveInteger, {atMost(999999999)}}};
// Signs are allowed here, and the table serves both Further Addition and Further Subtraction, so a
// change affects both lessons.
const Button SignedSumButtons[] = {{"Value x", &NumberSystems::ValueX, &DecimalRounded},
                                   {"Value y", &NumberSystems::ValueY, &DecimalRounded}};
// Only sizes are entered, without signs. Further Multiplication and Further Division share the
// table.
const Button SignedProductButtons[] = {{"Value a", &NumberSystems::ValueA, &PositiveDecimal, {atMost(100)}},
                                       {"Value b", &NumberSystems::ValueB, &PositiveDecimal, {atMost(100)}}};
// The captions say x and y, but the values go to ValueA and ValueB, not to ValueX and ValueY.
const Button DirectedButtons[] = {{"Value x", &NumberSystems::ValueA, &DecimalRounded, {atMost(100)}},
                                  {"Value y", &NumberSystems::ValueB, &DecimalRounded, {atMost(100)}}};
// Two terms are the fewest that show a difference. With the limits given, the largest term is 100
// + 7 times 99, or 793.
const Button SequenceButtons[] = {
    {"First Term", &NumberSystems::FirstTerm, &DecimalRounded, {atMost(100)}},
    {"Difference", &NumberSystems::CommonDifference, &DecimalRounded, {atMost(99)}},
    {"No. Terms", &NumberSystems::TermCount, &PositiveInteger, {atMost(8), atLeastOrEqual(2)}}};
// The Fahrenheit scale of the thermometer runs from 32 to 212: a reading
// below freezing, a negative one too, is raised to 32, one above boiling
// restricted to 212.  (A check on the size alone would let -40 through: a
// negative reading first becomes 0, quietly.)
const Button FahrenheitButtons[] = {
    {"Temp. \u00B0F", &NumberSystems::Temperature, &Fahrenheit, {notBelowQuietly(0), atMost(212), atLeast(32)}}};
// Celsius from 0 to 100; a negative reading becomes 0 without a message.
const Button CelsiusButtons[] = {
    {"Temp. \u00B0C", &NumberSystems::Temperature, &Celsius, {atMost(100), notBelowQuietly(0)}}};

// For the rows that have no calculations page; a row that does not name a mask keeps the default
// of SubTopicRow.
constexpr int16_t NoCalculations = toolbar::WithoutCalculations;
// The editor's caption must stay first in a row, because triggerPressed opens the editor for index
// 0.
constexpr ActionCaptions EquationEditor = {"Equation Editor"};

// Only the written sums and the matrices write a calculations page.
const SubTopicRow<NumberSystems> Rows[] = {
    {.title = "Addition.", .buttons = AdditionButtons, .triggers = EquationEditor},
    {.title = "Subtraction.", .buttons = SubtractionButtons, .triggers = EquationEditor},
    {.title = "Multiplication.", .buttons = MultiplicationButtons, .triggers = EquationEditor},
    {.title = "Division.", .buttons = DivisionButtons, .triggers = EquationEditor},
    {.title = "Units, Tens, Hundreds etc.", .toolbarMask = NoCalculations, .triggers = {"Decimal Parts"}},
    {.title = "Further Addition.", .buttons = SignedSumButtons, .toolbarMask = NoCalculations,
     .triggers = EquationEditor},
    {.title = "Further Subtraction.", .buttons = SignedSumButtons, .toolbarMask = NoCalculations,
     .triggers = EquationEditor},
    {.title = "Further Multiplication.", .buttons = SignedProductButtons, .toolbarMask = NoCalculations,
     .triggers = EquationEditor},
    {.title = "Further Division.", .buttons = SignedProductButtons, .toolbarMask = NoCalculations,
     .triggers = EquationEditor},
    {.title = "Directed Numbers.", .buttons = DirectedButtons, .toolbarMask = NoCalculations,
     .triggers = {"Equation Editor", "Add"}},
    {.title = "Finding Next Number in a Sequence.", .buttons = SequenceButtons, .toolbarMask = NoCalculations},
    {.title = "Temperature Conversion Application.", .buttons = FahrenheitButtons, .toolbarMask = NoCalculations,
     .triggers = {"Equation Editor", "Temp. \u00B0C"}},
    {.title = "Matrices Addition.", .triggers = {"Next Set?"}},
    {.title = "Matrices Multiplication.", .triggers = {"Next Set?"}},
};

// The values are positions in Rows, so a new lesson goes into both lists at the same place.
enum SubTopic : int {
    Addition = 0, Subtraction, Multiplication, Division, TypesOfNumbers, FurtherAddition, FurtherSubtraction,
    FurtherMultiplication, FurtherDivision, DirectedNumbers, Sequence, TemperatureFlowchart, MatrixAddition,
    MatrixMultiplication
};

// The captions of the views of the types of numbers: each view names the
// next one on its action button.
const char* const NextViewCaptions[] = {"Decimal Parts", "Positive Integer", "Neg. Integer", "Units, Tens etc"};

// The action button whose caption follows the window's state, and that
// caption; none for the other sub-topics.
struct StateCaption {
    // -1 means that no caption follows a switch; callers test for it before using the index.
    int index = -1;
    QString caption;
};

// Reads the switches as they are at the time of the call, so a caller that changes one must do so
// first.
StateCaption stateCaption(const NumberSystems& window, int subTopic)
{
    switch (subTopic) {
    case TypesOfNumbers:
        // The mask keeps the index within the four captions. View 0 offers Decimal Parts, and view
        // 3 leads back to Units, Tens etc.
        return {0, QString::fromUtf8(NextViewCaptions[static_cast<std::size_t>(window.NumberTypesView & 3)])};
    case DirectedNumbers:
        // Names what a press will bring: while the lesson adds, the button reads Subtract.
        return {1, window.DirectedAddition != 0 ? QStringLiteral("Subtract") : QStringLiteral("Add")};
    case TemperatureFlowchart:
        // With Celsius as the input scale the button offers Fahrenheit, and the other way round.
        return {1, window.CelsiusInput != 0 ? QStringLiteral("Temp. \u00B0F") : QStringLiteral("Temp. \u00B0C")};
    default:
        return {};
    }
}

// A whole number from 0 to 8: the whole part of 9 times the next random
// number.
int16_t randomFigure(platform::RandomSource& random)
{
    // A random number of 0.5 gives 4.5, cut to 4. The clamp covers the ends: a random number of
    // exactly 1 would give 9 and is held at 8.
    return static_cast<int16_t>(std::clamp(static_cast<int>(random.next() * 9.0), 0, 8));
}

// A template, so that matrices of different shapes can be filled by the same two loops.
template <class Rows>
void fillRandomly(Rows& rows)
{
    // Without a random source the matrix keeps the figures it had.
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    random->randomize();
    for (auto& row : rows) {
        for (auto& element : row)
            element = randomFigure(*random);
    }
}

} // namespace

NumberSystems::NumberSystems()
    : ValueButtonForm(QStringLiteral("NumberSystems"), Number, QStringLiteral("NUMBER SYSTEMS"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<NumberSystems>> NumberSystems::subTopicRows() const
{
    return Rows;
}

ValueButtons<NumberSystems> NumberSystems::buttons(int subTopic) const
{
    // Rows can hold one table for the lesson, the Fahrenheit one, so the Celsius table is put in
    // its place here. Code that needs the buttons in use must call this method and not read Rows.
    if (subTopic == TemperatureFlowchart && CelsiusInput != 0)
        return CelsiusButtons;
    return ValueButtonForm::buttons(subTopic);
}

// The temperature's button names the input scale, and the action buttons
// that switch a state name what they switch to.
SubTopicSetup NumberSystems::subTopicSetup(int subTopic) const
{
    // The base class fills in the whole set-up from the row; the steps below replace the captions
    // that depend on a switch.
    SubTopicSetup setup = ValueButtonForm::subTopicSetup(subTopic);
    // Taken from buttons(), which knows the input scale, so the caption fits the limits that will
    // be applied to the entry.
    if (subTopic == TemperatureFlowchart)
        setup.buttonCaptions = buttons(subTopic).captions();
    const StateCaption state = stateCaption(*this, subTopic);
    // The second test prevents a write past the end of the list when a row has fewer captions than
    // the index needs.
    if (state.index >= 0 && state.index < setup.triggerCaptions.size())
        setup.triggerCaptions[state.index] = state.caption;
    return setup;
}

void NumberSystems::setDefaults(int subTopic)
{
    // General values come first and the switch replaces those a lesson needs different. Lessons
    // without a case, such as Directed Numbers, use these as they stand.
    ValueX = 23.6;
    ValueY = 13.5;
    ValueA = 63.2;
    ValueB = 51.723;
    // 53 lies within both scales, 32 to 212 and 0 to 100, so it is a valid start whichever one is
    // selected. The scale itself is not reset here.
    Temperature = 53;
    switch (subTopic) {
    case Addition:
        ValueA = 1234567;
        ValueB = 654321;
        ValueC = 100;
        break;
    case Subtraction:
        // Value a must be the larger one here too, since the checks in the button table act on
        // entries and not on defaults.
        ValueA = 2700;
        ValueB = 132;
        break;
    case Multiplication:
        ValueA = 2527;
        ValueB = 1234;
        break;
    case Division:
        // In this lesson value a is the divisor and value b the dividend: 45656 divided by 17 is
        // 2685 with remainder 11.
        ValueA = 17;
        ValueB = 45656;
        // Dividend and ValueB hold the same number and must be set together, as takeDividend also
        // does.
        Dividend = 45656;
        break;
    case TypesOfNumbers:
        // Starts again at the first view, so the action button offers Decimal Parts.
        NumberTypesView = 0;
        break;
    case Sequence:
        // Gives the terms -7, -4, -1, 2 and 5, which pass from negative to positive.
        FirstTerm = -7;
        CommonDifference = 3;
        TermCount = 5;
        break;
    case MatrixAddition:
        // The matrix lessons have no input buttons; random figures take the place of typed values.
        drawNewSales();
        break;
    case MatrixMultiplication:
        drawNewFactors();
        break;
    default:
        break;
    }
}

void NumberSystems::drawNewCountStep()
{
    // Without a random source the step in use stays.
    if (platform::RandomSource* random = platform::services().random) {
        random->randomize();
        // The added 1 keeps the step from being 0, with which a count would stand still: a random
        // number of 0.5 gives 4 + 1 = 5, and the range is 1 to 9.
        CountStep = static_cast<int16_t>(std::clamp(static_cast<int>(random->next() * 9.0) + 1, 1, 9));
    }
}

// Each matrix is seeded afresh before it is filled.
void NumberSystems::drawNewSales()
{
    fillRandomly(SalesA);
    fillRandomly(SalesB);
}

void NumberSystems::drawNewFactors()
{
    fillRandomly(FactorA);
    fillRandomly(FactorB);
}

void NumberSystems::valueEntered(int index, double value)
{
    // Index 1 is the dividend because DivisionButtons lists the divisor first; changing that order
    // means changing this test.
    if (subTopic() == Division && index == 1)
        takeDividend(value);
    else
        storeEntry(index, value);
    // Follows either way of storing, so the page is worked out from the new value.
    results();
}

// The dividend is kept as the whole number entered, up to 999999999, so
// that the working divides the number the user typed.
void NumberSystems::takeDividend(double value)
{
    // The sign is dropped, and a half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes
    // 14.
    double whole = roundHalfEven(std::fabs(value));
    // Applied here because this entry does not pass through storeEntry. The figure matches the
    // limit in DivisionButtons; keep the two equal.
    CheckInputValue(whole, 999999999, -1);
    // If the number does not fit, Dividend, ValueB and the label all stay as they were. The limit
    // of 999999999 is below the 32-bit maximum of 2147483647.
    if (const std::optional<int32_t> exact = toInt32(whole)) {
        Dividend = *exact;
        // Written from the converted number, so both members hold exactly the same whole number.
        ValueB = static_cast<double>(*exact);
        // The label shows the number in use in full digits.
        if (Label* label = InputLabel(1))
            label->setCaption(QString::number(*exact));
    }
}

void NumberSystems::captionTrigger(int index, const QString& caption)
{
    // A trigger that does not exist is passed over.
    if (CommandButton* button = Trigger(index))
        button->setCaption(caption);
}

void NumberSystems::triggerPressed(int index)
{
    const int sub = subTopic();
    // In these three lessons the first button has a task of its own, the next view or a new set of
    // figures; elsewhere index 0 opens the editor.
    const bool opensEditor = index == 0 && sub != TypesOfNumbers && sub != MatrixAddition
                             && sub != MatrixMultiplication;
    if (opensEditor) {
        // The result is tested because no window may come back.
        if (Form* editor = shell::showWindow(QStringLiteral("EquationEditor")))
            editor->bringToFront();
        // Opening the editor changes nothing on this page, so results() is not called.
        return;
    }
    switch (sub) {
    case TypesOfNumbers:
        // Goes round 0, 1, 2, 3 and back to 0.
        NumberTypesView = static_cast<int16_t>((NumberTypesView + 1) % 4);
        // A counting view counts in a new step each time it opens.
        if (NumberTypesView >= 2)
            drawNewCountStep();
        break;
    case DirectedNumbers:
        // The caption is brought into line after the switch, by the common steps at the end.
        DirectedAddition = toggled(DirectedAddition);
        break;
    case TemperatureFlowchart:
        // A new scale starts again from the default temperature.
        CelsiusInput = toggled(CelsiusInput);
        // Takes the place of the caption change and results() at the end of the method, hence the
        // return instead of a break. The scale must be switched before this call.
        Proc_1();
        return;
    case MatrixAddition:
        // New figures need no new caption: stateCaption gives -1 for the matrix lessons and the
        // button keeps its text.
        drawNewSales();
        break;
    case MatrixMultiplication:
        drawNewFactors();
        break;
    // A button without a task in the lesson leaves the page as it is.
    default:
        return;
    }
    // Asked for after the switch has changed, so the caption names the next state and not the one
    // just entered.
    const StateCaption state = stateCaption(*this, sub);
    if (state.index >= 0)
        captionTrigger(state.index, state.caption);
    results();
}

// A lesson not listed here has an offset of 0.
int16_t NumberSystems::drawingOffset(int subTopic) const
{
    switch (subTopic) {
    case TypesOfNumbers: return 70;
    case FurtherSubtraction: return 85;
    case DirectedNumbers: return 100;
    default: return 0;
    }
}

void NumberSystems::drawSubTopic(int subTopic)
{
    // A lesson added to SubTopic needs a case here as well; without one the default draws nothing.
    switch (subTopic) {
    case Addition: DrawColumnAddition(); break;
    case Subtraction: DrawColumnSubtraction(); break;
    case Multiplication: DrawLongMultiplication(); break;
    case Division: DrawLongDivision(); break;
    case TypesOfNumbers: DrawTypesOfNumbers(); break;
    case FurtherAddition: DrawFurtherAddition(); break;
    case FurtherSubtraction: DrawFurtherSubtraction(); break;
    case FurtherMultiplication: DrawFurtherMultiplication(); break;
    case FurtherDivision: DrawFurtherDivision(); break;
    case DirectedNumbers: DrawDirectedNumbers(); break;
    case Sequence: DrawArithmeticSequence(); break;
    case TemperatureFlowchart: DrawTemperatureFlowchart(); break;
    case MatrixAddition: DrawMatrixAddition(); break;
    case MatrixMultiplication: DrawMatrixMultiplication(); break;
    default: break;
    }
}

// Fixed texts, one list for each lesson. They mention limits, captions and habits of the pages, so
// they need checking when those change.
QStringList NumberSystems::notes(int subTopic) const
{
    switch (subTopic) {
    case Addition:
        return {QStringLiteral("Whole numbers are written in columns. Starting from the units on the right, each column "
                               "to the left is worth ten times the one before it: units, tens, hundreds, thousands "
                               "and so on. The maximum number that any group of digits can represent is always one "
                               "less than the heading of the column to its left: 99 is the largest number below the "
                               "hundreds, 999,999 the largest below the millions."),
                QStringLiteral("A digit's value depends on its place. A 1 in the tens column means ten, a 5 there "
                               "means five tens, and a 3 in the ten-thousands column means thirty thousand. So when "
                               "numbers are added, units are listed under units, tens under tens, and so on."),
                QStringLiteral("Each zero added on the right-hand side of a whole number multiplies it by 10: 23, 230, "
                               "2300. Zeros at the high end, on the left, have no place value: 0023 is still 23."),
                QStringLiteral("Add each column in turn, starting with the units. When a column totals more than 9, "
                               "the tens of its total are carried and written under the column to its left, to be "
                               "added with that column. For example, adding 29, 26 and 28: 9 + 6 + 8 = 23, so three "
                               "units are written down and two tens are carried into the tens column.")};
    // The rule that the larger number stands on top is kept by the two checks in
    // SubtractionButtons.
    case Subtraction:
        return {QStringLiteral("To subtract, the larger number is written above the smaller one, units under units. "
                               "With all the borrows shown in red at the top."),
                QStringLiteral("Work from the units column leftwards. When the lower digit is smaller than the upper "
                               "one, the difference is written below; when they are equal, the difference is zero."),
                QStringLiteral("When the lower digit is larger, ten is borrowed from the column to the left: that "
                               "column's digit is reduced by one and struck through, and ten is added to the digit "
                               "being worked. A digit that has lent may have to borrow in its turn: in 145 - 57 the "
                               "units 5 borrow from the 4 (15 - 7 = 8), and the tens then need 5 from what is left. "
                               "The four reduced to three now becomes '13'. We now subtract from 13 and not from the "
                               "original four."),
                QStringLiteral("The digits are subtracted in turn from right to left, borrowing as required. Try "
                               "values from any textbook and compare the working with your own.")};
    // With both values limited to 9999, the rule of one row for each digit of the multiplier gives
    // at most four rows.
    case Multiplication:
        return {QStringLiteral("The number to be multiplied, the multiplicand, is written above the multiplier. "
                               "Starting from the leftmost digit of the multiplier, each row is begun with as many "
                               "zeros as that digit's place value needs."),
                QStringLiteral("In the multiplier 7267 the first 7 is really 7000: 7 followed by three zeros on the "
                               "right-hand side. So the first row is the multiplicand times 7, followed by three "
                               "zeros."),
                QStringLiteral("For the 2, which is really 200, write two zeros and multiply again; then one zero for "
                               "the 6 and none for the final 7."),
                QStringLiteral("There should be as many rows as there are digits in the multiplier. Add these rows to "
                               "find the result. The result of a multiplication is called the product.")};
    // The last paragraph can be tried with the defaults: 45656 divided by 17 shows 2685.647, and
    // .647 times 17 is 10.999, which rounds to the remainder 11.
    case Division:
        return {QStringLiteral("The number being divided is the dividend and the number it is divided by is the "
                               "divisor. The answer is the quotient, and what is left over is the remainder, which "
                               "is always less than the divisor."),
                QStringLiteral("As in the other operations, there is a carry-over from one place to the next: a "
                               "remainder is carried into the next digit of the dividend."),
                QStringLiteral("Start from the leftmost digits of the dividend and find how many times the divisor "
                               "goes into them. Write that above, note the remainder, and combine it with the next "
                               "digit of the dividend to make the next number to divide."),
                QStringLiteral("Each part of the process, and each remainder carried over, is shown. A calculator "
                               "gives no exact remainder: its answer has a fractional part instead. The remainder is "
                               "that fractional part times the divisor, which usually needs rounding to a whole "
                               "number.")};
    // One text covers all four views, so it does not change when the action button moves to the
    // next one.
    case TypesOfNumbers:
        return {QStringLiteral("Integers are the whole numbers, positive, negative or zero. The natural numbers are "
                               "the ones we count with: 1, 2, 3 ... Decimal numbers have an integer part and a "
                               "decimal fraction made of tenths, hundredths, thousandths: 10 to the power of -1, -2, "
                               "-3 and so on. A number with a sign in front of it is a directed number."),
                QStringLiteral("Whole numbers are written with digits, each having a numerical value and a place "
                               "value. The place value grows by ten for each column to the left."),
                QStringLiteral("Each decimal place is ten times smaller than the one on its left. To put decimals in "
                               "order, pad them with zeros to the same number of places and compare them: 0.5, 0.45 "
                               "and 0.405 become 0.500, 0.450 and 0.405."),
                QStringLiteral("Without its sign, a number is its absolute value, its size: -6 and +6 both have the "
                               "absolute value six.")};
    // Names another chapter and topic by title; the reference has to follow if that title changes.
    case FurtherAddition:
        return {QStringLiteral("The sum of two positive numbers is greater than either of them."),
                QStringLiteral("When one of the values is negative, the result is less obvious. A bar chart drawn to "
                               "scale makes it clear: the negative value reduces the total."),
                QStringLiteral("A number line shows the same thing [See MATHEMATICAL RULES: Inequalities]. When two "
                               "signs come together, the negative number is put in brackets: 5 + (-3)."),
                QStringLiteral("The numbers added are the addends, and the result is the sum or total. Addition is "
                               "commutative, x + y = y + x, and associative: (x + y) + z = x + (y + z).")};
    case FurtherSubtraction:
        return {QStringLiteral("Values of mixed signs need the rules for subtraction. Subtraction is not commutative: "
                               "x - y is not y - x, so the order and the grouping of the values matter."),
                QStringLiteral("Check a subtraction by adding the answer to the value taken away: the result is the "
                               "value you started from. Subtraction is done in pairs, while addition can be done in "
                               "groups."),
                QStringLiteral("The bar chart can help you to understand the relationship between the values.")};
    // Explains why the buttons take sizes without signs: the four combinations of signs are shown
    // for the one pair of values.
    case FurtherMultiplication:
        return {QStringLiteral("The rule of signs: like signs give a positive answer and unlike signs a negative "
                               "answer. The four combinations are shown: (+) \u00D7 (+) and (-) \u00D7 (-) give (+), "
                               "(+) \u00D7 (-) and (-) \u00D7 (+) give (-)."),
                QStringLiteral("The number multiplied is the multiplicand and the number it is multiplied by the "
                               "multiplier; both are factors of the result, the product."),
                QStringLiteral("The multiplication sign is always written here, although in algebra it is often left "
                               "out. Multiplication is commutative, a \u00D7 b = b \u00D7 a, and associative."),
                QStringLiteral("To multiply more than two values, make value a the previous product and b the next "
                               "multiplier. Check the decimal point by counting the decimal places of both values, "
                               "multiplying the whole numbers and putting the point back that many places from the "
                               "right.")};
    // The last paragraph in figures: 7.5 divided by 0.25 is the same as 750 divided by 25, which
    // is 30.
    case FurtherDivision:
        return {QStringLiteral("Division is the inverse of multiplication. The divisor divides the dividend to give "
                               "the quotient; written as a fraction, the dividend is the numerator and the divisor "
                               "the denominator. A division is checked by multiplying the quotient by the divisor."),
                QStringLiteral("The sign rules are those of multiplication: like signs give a positive answer, unlike "
                               "signs a negative one. Division by zero has no answer and a calculator shows an error "
                               "(see the Additional Information on changing values in the Window menu)."),
                QStringLiteral("A number is divisible by another when there is no remainder; here the remainder is "
                               "also shown as the decimal part of the answer. A number whose last digit is even is "
                               "divisible by 2; one ending in two zeros by 2, 4, 10, 20 and 25; one ending in 0 or 5 "
                               "by 5."),
                QStringLiteral("When the denominator has decimal places, numerator and denominator are both "
                               "multiplied by the power of ten that makes the denominator a whole number; the "
                               "quotient stays the same.")};
    // In figures, 5 - (+3) and 5 + (-3) are both 2.
    case DirectedNumbers:
        return {QStringLiteral("A directed number has a (+) or (-) sign showing its direction from zero. A number "
                               "written without a sign is positive."),
                QStringLiteral("Subtraction is often easier by changing the sign of y and adding: x - (+y) is the "
                               "same as x + (-y)."),
                QStringLiteral("When two signs appear together e.g. x + (-y) they can be simplified to read x - y."),
                QStringLiteral("The number line shows the relative relationships between the values: the further to "
                               "the right, the more positive.")};
    // The inputs of this lesson, a first term and a fixed difference, describe an arithmetic
    // sequence; the other kinds are mentioned for comparison. A negative difference makes the
    // terms fall.
    case Sequence:
        return {QStringLiteral("A sequence of numbers follows a pattern. Well-known ones are the square numbers (1, "
                               "4, 9, 16 ...), the cubed numbers (5 \u00D7 5 \u00D7 5 = 125), the triangular numbers "
                               "(1, 3, 6, 10 ...) and the prime numbers, which have only the two factors one and "
                               "themselves."),
                QStringLiteral("The numbers of a sequence are its terms. When each term is the previous one plus a "
                               "fixed difference, it is an arithmetic sequence or progression; other kinds are the "
                               "geometric and the harmonic sequences."),
                QStringLiteral("To predict the next numbers, look at the differences between the terms and check them "
                               "with the inputs: try addition and subtraction first, then multiplication and "
                               "division between the first pairs. Here these are just simple addition of positive or "
                               "negative numbers."),
                QStringLiteral("A few values can mislead: 3, 6, 9 could continue with 15 (the sum of the two before) "
                               "or with 12 (a progression of 3). More terms are needed to be sure.")};
    // For the default of 53 °F, taking away 32 leaves 21, times 5 is 105, and divided by 9 that is
    // about 11.67 °C.
    case TemperatureFlowchart:
        return {QStringLiteral("This is a flowchart a programmer might follow to convert a temperature between "
                               "degrees Centigrade and Fahrenheit, using only addition, subtraction, multiplication "
                               "and division."),
                QStringLiteral("After the input comes a decision symbol asking whether the input is in \u00B0C. The "
                               "answer is either true, or false and so the input is in Fahrenheit. Logic has only two "
                               "states. TRUE and FALSE"),
                QStringLiteral("Each branch then has three simple processes before the converted temperature is "
                               "output to a visual display symbol.")};
    // Quotes the caption Next Set? from the row in Rows, so the two must be changed together. The
    // figures come from drawNewSales and lie between 0 and 8.
    case MatrixAddition:
        return {QStringLiteral("A matrix stores related data in rows and columns within brackets; each element is "
                               "named by a lower-case letter with its row and column. The example gives the sales of "
                               "two shops over the first three days of the week, and their combined total, first as "
                               "tables and then as matrices."),
                QStringLiteral("Matrices are named with capital letters, here A, B and C. Any element can be found "
                               "from its row and column. The figures are random numbers generated by the computer: "
                               "press Next Set? for another example."),
                QStringLiteral("Add the elements in the same positions of the first two matrices to give the third. "
                               "Only matrices of the same order, the same number of rows and of columns, can be "
                               "added or subtracted."),
                QStringLiteral("A computer can read any shop's figures for any day at once: a matrix is stored as an "
                               "array of rows and columns.")};
    // The figures come from drawNewFactors. With two columns meeting two rows, an element of the
    // result is the sum of two products, at most 8 times 8 twice, or 128.
    case MatrixMultiplication:
        return {QStringLiteral("The data are random numbers again. The identifiers (row, column) are those of a "
                               "two-dimensional array, and the rows of the first matrix are multiplied by the columns "
                               "of the second."),
                QStringLiteral("The number of columns of the first matrix must match the number of rows of the "
                               "second. The result has the rows of the first matrix and the columns of the second: "
                               "a 3 x 2 matrix times a 2 x 3 matrix gives a 3 x 3 matrix."),
                QStringLiteral("The product is not commutative: Matrix A \u00D7 Matrix B gives a different result to "
                               "Matrix B \u00D7 Matrix A, unlike the product of two numbers."),
                QStringLiteral("Matrices are used in computer games and virtual reality to move, turn and resize 3D "
                               "images.")};
    // A number outside the table has no notes, and the list is empty.
    default:
        return {};
    }
}
