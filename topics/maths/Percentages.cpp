/*
 * Describes the nine percentage sub-topics as data and hands them to the form base through four
 * overrides: button tables and rows, drawing routines, default values and notes. A button writes
 * straight into a public field of Percentages through a member pointer, and the drawing routines
 * read the same fields. Several sub-topics share fields, so one value can have different captions
 * and limits from row to row. A sub-topic is known by its position alone, so the rows, the
 * drawings list and the cases in notes() must stay in the same order.
 */
#include "topics/maths/Percentages.h"

#include "contents/FormNumbers.h"

namespace {

// Being constexpr, the lookup is done while compiling. The name is the one the constructor also
// passes to the base, so change both together.
constexpr int16_t Number = formNumberOf("Percentages");

using Button = ValueButton<Percentages>;
using valueKinds::Length;
using valueKinds::PositiveDecimal;
using valueKinds::PositiveDecimalRounded;
using numberKinds::PositiveWhole;

// A percentage through the rounded display, with its sign: 16.50%.
void FormatPercent(double value, QString& out)
{
    // The number goes in first because the sign is appended to whatever this call leaves in out.
    // The drawings pass 0 here instead of -1 to get every figure, so 16.5 reads 16.50% on the
    // button but 16.5 in the working.
    FormatDecimal(value, out, -1);
    out += QStringLiteral("%");
}
// Signed: a percentage change may be a decrease.
constexpr ValueKind Percent{"Decimal No.", FormatPercent};

// The limit of 250 matches the clamp in DrawDecimalToPercentage, which draws one tick for each
// whole number along a 420-unit bar. At 250 the ticks are 1.68 units apart.
const Button DecimalButtons[] = {
    {"Decimal Value", &Percentages::ConversionValue, &PositiveDecimal, {atMost(250)}, Entry::Magnitude}};
// Edits the same field as the decimal button, under a lower limit. The drawing fills 4.2 units for
// each per cent, so 100 just fills the 420-unit bar and a larger value would run past its end.
const Button PercentageButtons[] = {
    {"Percentage", &Percentages::ConversionValue, &PositiveDecimalRounded, {atMost(100)}, Entry::Magnitude}};
// No limits are given. Each measurement is a divisor in the drawing: the second for the share, the
// first for the increase or decrease. Where a quotient fails, its failure text is printed in place
// of a figure.
const Button MeasureButtons[] = {{"Measure 1.", &Percentages::Measure1, &Length, {}, Entry::Magnitude},
                                 {"Measure 2.", &Percentages::Measure2, &Length, {}, Entry::Magnitude}};
// Change % leaves out Entry::Magnitude so that a decrease can be typed. With an amount of 24.69,
// 16.5 adds 4.07385 to give 28.76385, and -16.5 gives 20.61615.
const Button ChangeButtons[] = {{"Amount", &Percentages::Amount, &PositiveDecimalRounded, {}, Entry::Magnitude},
                                {"Change %", &Percentages::ChangePercent, &Percent, {atMost(100)}}};
// The two are not interchangeable: the correct value is subtracted from the actual one and is also
// the divisor. Both are entered as magnitudes, yet the error is negative when the actual value is
// the smaller.
const Button ErrorButtons[] = {{"Actual Value", &Percentages::ActualValue, &Length, {}, Entry::Magnitude},
                               {"Correct Value", &Percentages::CorrectValue, &Length, {}, Entry::Magnitude}};

// One button copied into the three year tables, so they share a limit. drawYearTable clamps to the
// same 8: eight rows, 20 units apart from 60, end at 200 and the summary stands at 225, above the
// rule at 240 or 250. Raising the limit here alone would show a longer period than the table works
// out.
constexpr Button Years{"Period years", &Percentages::PeriodYears, &PositiveWhole, {atMost(8)}, Entry::Magnitude};
const Button InterestButtons[] = {
    {"Principal \u00A3", &Percentages::Principal, &PositiveDecimalRounded, {}, Entry::Magnitude},
    {"Interest %", &Percentages::RatePercent, &PositiveDecimalRounded, {}, Entry::Magnitude},
    Years};
const Button AppreciationButtons[] = {
    {"Initial Cost \u00A3", &Percentages::Principal, &PositiveDecimalRounded, {}, Entry::Magnitude},
    {"Appreciation %", &Percentages::RatePercent, &PositiveDecimalRounded, {}, Entry::Magnitude},
    Years};
// The rate has no upper limit. Above 100% the yearly factor turns negative, and the drawing then
// writes the end value as a debt: 150% of £1000 over one year ends at -£500, a total depreciation
// of £1500.
const Button DepreciationButtons[] = {
    {"Initial Cost \u00A3", &Percentages::Principal, &PositiveDecimalRounded, {}, Entry::Magnitude},
    {"Depreciation %", &Percentages::RatePercent, &PositiveDecimalRounded, {}, Entry::Magnitude},
    Years};
// Factors are fractions, not percentages, hence the limit of 1. With each between 0 and 1, their
// product cannot exceed the smallest of them.
const Button FactorButtons[] = {
    {"Monitor", &Percentages::MonitorFactor, &PositiveDecimalRounded, {atMost(1)}, Entry::Magnitude},
    {"Base Unit", &Percentages::BaseUnitFactor, &PositiveDecimalRounded, {atMost(1)}, Entry::Magnitude},
    {"Keyboard", &Percentages::KeyboardFactor, &PositiveDecimalRounded, {atMost(1)}, Entry::Magnitude},
    {"Printer", &Percentages::PrinterFactor, &PositiveDecimalRounded, {atMost(1)}, Entry::Magnitude}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};
// Set on the five rows whose drawings open no CalculationsPage. The four rows without it do open
// one, so a drawing that gains or loses its page needs its row changed too.
constexpr int16_t NoCalculations = toolbar::WithoutCalculations;

// Members left out of a row take their defaults. The designated names must follow the order in
// which SubTopicRow declares them, or the table does not compile.
const SubTopicRow<Percentages> Rows[] = {
    {.title = "Decimal to Percentage.", .buttons = DecimalButtons, .toolbarMask = NoCalculations,
     .triggers = EditorButton},
    {.title = "Percentage To Decimal.", .buttons = PercentageButtons, .toolbarMask = NoCalculations,
     .triggers = EditorButton},
    {.title = "Measurement 1 as a Percentage of Measurement 2", .buttons = MeasureButtons,
     .toolbarMask = NoCalculations, .triggers = EditorButton},
    {.title = "Percentage Change.", .buttons = ChangeButtons, .toolbarMask = NoCalculations,
     .triggers = EditorButton},
    {.title = "Percentage Error.", .buttons = ErrorButtons, .toolbarMask = NoCalculations,
     .triggers = EditorButton},
    {.title = "Compound Interest.", .buttons = InterestButtons, .triggers = EditorButton},
    {.title = "Appreciation.", .buttons = AppreciationButtons, .triggers = EditorButton},
    {.title = "Depreciation.", .buttons = DepreciationButtons, .triggers = EditorButton},
    {.title = "Product of Percentages.", .buttons = FactorButtons, .triggers = EditorButton},
};

} // namespace

Percentages::Percentages()
    : NumberTopicForm(QStringLiteral("Percentages"), Number, QStringLiteral("PERCENTAGES"))
{
    // Four pairs match the longest button table, FactorButtons. A table with more buttons needs a
    // larger count here.
    createValuePairs(4);
    createTriggers(3);
}

// The span only points at Rows, which has static storage and so outlives the form.
std::span<const SubTopicRow<Percentages>> Percentages::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<Percentages>> Percentages::drawings() const
{
    // Static because the returned span refers to it after the call ends. It sits inside a member
    // function since the Draw methods are private, whereas the button tables can name the public
    // fields from outside the class. The interest, appreciation and depreciation entries all lead
    // to drawYearTable, told apart by Growth.
    static const Drawing all[] = {
        {&Percentages::DrawDecimalToPercentage, 60}, {&Percentages::DrawPercentageToDecimal, 60},
        {&Percentages::DrawMeasureAsPercentage},     {&Percentages::DrawPercentageChange},
        {&Percentages::DrawPercentageError},         {&Percentages::DrawCompoundInterest, 20},
        {&Percentages::DrawAppreciation, 20},        {&Percentages::DrawDepreciation, 20},
        {&Percentages::DrawProductOfPercentages},
    };
    return all;
}

// The sub-topic is ignored and every field is reset, so a shared field does not keep a value from
// another sub-topic: a decimal of 200 would be over the limit of 100 for a percentage. The figures
// repeat the initialisers in the class, so change both together.
void Percentages::setDefaults(int /*subTopic*/)
{
    // Has to suit both conversions. As a decimal it splits into 14 and 0.0625, giving 1400% +
    // 6.25% = 1406.25%; as a percentage it gives 0.140625.
    ConversionValue = 14.0625;
    // Smaller than the second measurement, so the drawing takes its increase branch: 0.44 ÷ 12.56
    // × 100, about 3.5%.
    Measure1 = 12.56;
    Measure2 = 13;
    Amount = 24.69;
    ChangePercent = 16.5;
    ActualValue = 13.59;
    CorrectValue = 13.5;
    // With 5.5% over 5 years this grows to £1306.96 as interest or appreciation and falls to
    // £753.63 as depreciation.
    Principal = 1000;
    RatePercent = 5.5;
    PeriodYears = 5;
    // The four factors multiply to 0.5073. The notes of sub-topic 8 quote this as about 50% of the
    // time, so new defaults need new wording there.
    MonitorFactor = 0.8;
    BaseUnitFactor = 0.95;
    KeyboardFactor = 0.75;
    PrinterFactor = 0.89;
}

QStringList Percentages::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        // Adjacent literals join into one note, so each piece needs its own space at the break. A
        // comma after the closing bracket starts the next note.
        return {QStringLiteral("Percentages are used to express relative quantities. A store person, for example, may "
                               "be asked to keep the stock of every item above 80% of an agreed level."),
                QStringLiteral("A percentage is a fractional part of a number based upon a hundred parts. A "
                               "percentage above 100 is found by multiplying the whole number \u00D7 100 and adding "
                               "the percentage of the fractional part. Calculators ignore the whole number and work "
                               "on the value as it stands."),
                QStringLiteral("Input a decimal value of less than one, try 0.36 as an example."),
                QStringLiteral("The number line shows the parts. With 14.36, the whole number 14 is 1400% and the "
                               "fraction .36 is 36%; added together they make 1436%.")};
    case 1:
        return {QStringLiteral("A percentage relates a quantity to 100, which makes percentages well suited to "
                               "comparing one quantity with another."),
                QStringLiteral("Statements such as a 10% improvement or 5% interest must be converted to decimal "
                               "fractions before they can be used in a calculation."),
                QStringLiteral("To convert, simply divide the percentage by 100.")};
    case 2:
        return {QStringLiteral("The commonest use of percentages is to compare one value with another. Materials "
                               "are supplied within a \u00B1 tolerance: a 20mm rod with a 0.5% tolerance may measure "
                               "anything from 19.9mm to 20.1mm."),
                QStringLiteral("When calculating percentages you should always use the starting figure as being "
                               "100%. An increase is added to the starting figure; a decrease leaves less than the "
                               "starting figure."),
                QStringLiteral("A 20% increase followed by a 20% discount does not bring a price back to where it "
                               "started: the discount is taken from the larger, increased price."),
                QStringLiteral("A percentage on its own can overstate an improvement. One needs to know what it is "
                               "relative to, ideally the starting figure.")};
    case 3:
        return {QStringLiteral("Percentage change is a comparison of how much a size or value has increased or "
                               "decreased relative to the original measurement."),
                QStringLiteral("For example, a material expands by 0.01% when it is heated. What is its new size, "
                               "and how much has it expanded?"),
                QStringLiteral("Find the expansion as a percentage of the starting size and add it to the starting "
                               "size."),
                QStringLiteral("A reduction in size caused by contraction will be found resulting in a negative "
                               "percentage figure.")};
    case 4:
        return {QStringLiteral("Readings taken from instruments with a needle, or from an analogue clock, allow a "
                               "tolerance of about \u00B12% for human error. Good meters have a mirror behind the "
                               "needle so that it can be read square on, without parallax."),
                QStringLiteral("Digital displays remove the human error of reading a scale."),
                QStringLiteral("To calculate, first subtract the correct measurement from the actual, which gives "
                               "the difference and then determine this as a percentage of the correct or specified "
                               "measurement.")};
    case 5:
        return {QStringLiteral("Interest is added at the end of each year, and the total becomes the opening "
                               "balance of the next year."),
                QStringLiteral("Interest is then compounded: it is paid on the principal and on the interest "
                               "already earned."),
                QStringLiteral("To avoid the repetitive calculations apply the formula shown. However, the interest "
                               "must remain the same throughout the period n years.")};
    case 6:
        return {QStringLiteral("Appreciating in value means increasing."),
                QStringLiteral("An antique is usually worth more at the end of a year than at its start. The value "
                               "gained over the year is added to the opening value and carried forward to the next "
                               "year."),
                QStringLiteral("In practice appreciation is rarely the same in consecutive years.")};
    // The question in the third note is answered by the table: each cut is taken from an already
    // reduced value, so 20% over five years leaves 0.8^5, or £327.68 of £1000.
    case 7:
        return {QStringLiteral("Depreciation results in a reduction in value."),
                QStringLiteral("Cars depreciate by varying amounts each year. An accountant may instead allow a fixed "
                               "amount over the working life of an item."),
                QStringLiteral("Why does a depreciation rate of say, 20% over five years mean the item still has a "
                               "write-off value?"),
                QStringLiteral("The example applies the same rate over the whole period. Sometimes more of the value "
                               "is written off in the early years.")};
    case 8:
        return {QStringLiteral("The 'product of individual percentages' is shown for the units of a word processor, "
                               "all of which must work for the system to work. A mouse is left out because the "
                               "keyboard duplicates what it does."),
                QStringLiteral("The reliability factor of a unit, the fraction of the time it is available, comes "
                               "from the manufacturer or from company records. The default values are extreme, "
                               "giving about 50% of the time operational, to explain the method."),
                QStringLiteral("The system can never be more reliable than its least reliable unit, and even factors "
                               "of 0.99 each give an unacceptable time out of action. The reliability engineering "
                               "expression shows that a fast repair brings the availability towards 100%."),
                QStringLiteral("A car engine is made of hundreds of components; each must be very reliable for the "
                               "engine to run beyond 100,000 miles.")};
    // An unlisted sub-topic gets an empty list, so a new row shows no notes until it has a case
    // here.
    default: return {};
    }
}
