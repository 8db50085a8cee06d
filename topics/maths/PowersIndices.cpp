/*
 * Sets up the powers and indices topic, with tables for its five sub-topics, the handling of
 * entries and button presses, and the helpers that work a power and turn it into text. A typed
 * value is stored first and the results are then redrawn from the members. The last sub-topic has
 * more values than its buttons can show at once, so InputSet chooses between its indices and its
 * bases. The button table and the captions both follow that choice and must agree.
 */
#include "topics/maths/PowersIndices.h"

#include "library/NumberText.h"

#include <cmath>

#include "contents/FormNumbers.h"
#include "library/UnitText.h"
#include "topics/maths/TypedTexts.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("PowersIndices");

using numberKinds::Integer;
using numberKinds::PositiveDecimal;
using numberKinds::PositiveWhole;
using Button = ValueButton<PowersIndices>;
using P = PowersIndices;

// An index is a whole number from -9 to 9; a base of sub-topics 0 to 3 is
// taken without its sign.
constexpr std::array<RangeRule, 3> IndexRange = {atMost(9)};

const Button PowerButtons[] = {{"Base Number", &P::Base, &PositiveDecimal, {}, Entry::Magnitude},
                               {"Index", &P::Index1, &Integer, IndexRange}};
// Index1 holds the whole number under the 1 here, so a value of 4 stands for the index 1/4.
const Button FractionalButtons[] = {{"Base", &P::Base, &PositiveDecimal, {}, Entry::Magnitude},
                                    {"Index 1/i", &P::Index1, &PositiveWhole, IndexRange, Entry::Magnitude}};
// The multiplying and dividing sub-topics share this table, and with it the same members.
const Button LawButtons[] = {{"Base Number", &P::Base, &PositiveDecimal, {}, Entry::Magnitude},
                             {"Index i1", &P::Index1, &Integer, IndexRange},
                             {"Index i2", &P::Index2, &Integer, IndexRange},
                             {"Index i3", &P::Index3, &Integer, IndexRange}};
const Button IndexButtons[] = {{"Index i1", &P::Index1, &Integer, IndexRange},
                               {"Index i2", &P::Index2, &Integer, IndexRange},
                               {"Index i3", &P::Index3, &Integer, IndexRange},
                               {"Index i4", &P::Index4, &Integer, IndexRange}};
// The entries stand in for IndexButtons one for one, so both tables need the same length: each
// base takes the button of the index with its number.
const Button BaseButtons[] = {{"Base n1", &P::Base1, &PositiveDecimal},
                              {"Base n2", &P::Base2, &PositiveDecimal},
                              {"Base n3", &P::Base3, &PositiveDecimal},
                              {"Base n4", &P::Base4, &PositiveDecimal}};

constexpr ActionCaptions EditorButton = {"Equation Editor"};
constexpr int16_t Toolbar = toolbar::WithoutCalculations;

// Sub-topic 4's second action button names the set a press switches to.
const SubTopicRow<PowersIndices> Rows[] = {
    {.title = "Powers of a Number", .buttons = PowerButtons, .toolbarMask = Toolbar, .triggers = EditorButton},
    {.title = "Fractional Indices.", .buttons = FractionalButtons, .toolbarMask = Toolbar, .triggers = EditorButton},
    {.title = "Multiplying Numbers with Indices.", .buttons = LawButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Dividing Numbers with Indices.", .buttons = LawButtons, .toolbarMask = Toolbar,
     .triggers = EditorButton},
    {.title = "Multiplying and Dividing Standard Form or Index (SI) Numbers.", .buttons = IndexButtons,
     .toolbarMask = Toolbar, .triggers = {"Equation Editor", "Base Values"}},
};

// This is the position of the standard form row in Rows and of its method in drawings(). Moving
// that row means changing this number as well.
constexpr int StandardForm = 4;

} // namespace

PowersIndices::PowersIndices()
    : NumberTopicForm(QStringLiteral("PowersIndices"), Number, QStringLiteral("POWERS AND INDICES"))
{
    // Four pairs cover the longest button tables, those of the laws and of the standard form
    // sub-topic.
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<PowersIndices>> PowersIndices::subTopicRows() const
{
    return Rows;
}

std::span<const NumberDrawing<PowersIndices>> PowersIndices::drawings() const
{
    // The order must match Rows, since a sub-topic's number selects its entry. The array is static
    // because the returned span only points to it and has to stay valid after the call.
    static const Drawing all[] = {
        {&PowersIndices::DrawPowers},
        {&PowersIndices::DrawFractionalIndices},
        {&PowersIndices::DrawMultiplying},
        {&PowersIndices::DrawDividing},
        {&PowersIndices::DrawStandardForm},
    };
    return all;
}

ValueButtons<PowersIndices> PowersIndices::buttons(int subTopic) const
{
    // Only the standard form sub-topic has a second set; in the others InputSet has no effect and
    // the table row decides.
    if (subTopic == StandardForm && InputSet != 0)
        return BaseButtons;
    return NumberTopicForm::buttons(subTopic);
}

// The captions of sub-topic 4 follow the input set.
SubTopicSetup PowersIndices::subTopicSetup(int subTopic) const
{
    // The table's set-up is taken whole and only the captions are replaced. The condition has to
    // be the same as in buttons(), or the captions would name values other than those being
    // entered.
    SubTopicSetup setup = NumberTopicForm::subTopicSetup(subTopic);
    if (subTopic == StandardForm && InputSet != 0) {
        setup.buttonCaptions = ValueButtons<PowersIndices>(BaseButtons).captions();
        setup.triggerCaptions = {QStringLiteral("Equation Editor"), QStringLiteral("Index Values")};
    }
    return setup;
}

void PowersIndices::setDefaults(int /*subTopic*/)
{
    // Switching the input set keeps what the user entered in the other set.
    if (m_switchingSet)
        return;
    // All values are reset whichever sub-topic opens, as several sub-topics share Base and the
    // first three indices. InputSet is left as it is.
    Base = 7;
    Index1 = 4;
    Index2 = 2;
    Index3 = 5;
    Index4 = -3;
    Base1 = 3;
    Base2 = 5;
    Base3 = 8;
    Base4 = 6;
}

// The base's label shows the base as the drawing writes it: every figure
// typed, two decimals at the least (2.50, 0.10001).
void PowersIndices::valueEntered(int index, double value)
{
    // The value must be stored before the label is written, because the caption is read back from
    // Base. In the standard form sub-topic the first label belongs to an index or to Base1, so it
    // is left alone there.
    storeEntry(index, value);
    if (subTopic() != StandardForm && InputLabel(0))
        InputLabel(0)->setCaption(typedtext::decimal(Base));
    results();
}

void PowersIndices::triggerPressed(int index)
{
    if (index == 0) {
        openEquationEditor();
    } else if (index == 1) {
        // The flag is up only while Proc_1 runs, so that setDefaults returns early and typed
        // values survive the switch. It has to come down afterwards, or opening a sub-topic later
        // would no longer restore the defaults.
        InputSet = toggled(InputSet);
        m_switchingSet = true;
        Proc_1();
        m_switchingSet = false;
    }
}

PowersIndices::Power PowersIndices::powerOf(double base, double index)
{
    // Zero to a negative index would divide by zero. It is caught before pow, whose infinite
    // result would otherwise be reported as out of range. Zero to the power 0 passes on and gives
    // 1.
    if (base == 0 && index < 0)
        return {std::nullopt, undefinedText()};
    // The power is worked in double precision and then tested against the smaller range: 100000 to
    // the power 8 is 1E40, which a double holds but a single does not.
    const double power = std::pow(base, index);
    // Past the single's range the program works in, the house prints its word.
    if (!std::isfinite(InSingleRange(power)))
        return {std::nullopt, outOfRangeText()};
    return {power, {}};
}

QString PowersIndices::valueText(const Power& power)
{
    // A power without a value gives its failure text, so a drawing can print the result either
    // way.
    return power ? TrimBlanks(StandardText(*power.value)) : power.failure;
}

WorkedResult PowersIndices::singleOf(const Power& power)
{
    // Carries the same failure text over into the type used for worked results, so both forms of a
    // power report a failure alike.
    return power ? singleResult(*power.value) : WorkedResult{std::nullopt, power.failure};
}

QString PowersIndices::factorString(const QString& base, int count)
{
    // The loop adds one factor fewer than the count, as the first is put in front at the end: base
    // 7 with a count of 4 gives 7 × 7 × 7 × 7. A count of 1 or less gives the base alone, so for
    // the index -2 the count to pass is 2.
    QString text;
    for (int k = 1; k < count; ++k)
        text += QStringLiteral(" \u00D7 ") + base;
    return base + text;
}

QStringList PowersIndices::notes(int subTopic) const
{
    // The cases follow the order of Rows, and a number outside it gives an empty list.
    switch (subTopic) {
    case 0:
        return {QStringLiteral("The power of a number is the number of times it is multiplied by itself, and that "
                               "number is called the index: 7 to the power 4 is 7 \u00D7 7 \u00D7 7 \u00D7 7 = 2401, "
                               "with the index 4 written small and raised after the 7."),
                QStringLiteral("A negative index gives the reciprocal: 7 to the power -2 is 1 over 7 \u00D7 7, shown "
                               "here as a simplified fraction, 1 over 49. Check it on a calculator as a decimal: 1 "
                               "\u00F7 49 = 0.0204...")};
    case 1:
        return {QStringLiteral("An index can be a fraction, positive or negative. The index 1/2 means the square "
                               "root, 1/3 the cube root and 1/4 the fourth root."),
                QStringLiteral("When checking on a calculator, convert the fractional index to a decimal first: 7 to "
                               "the power 1/4 is 7 to the power 0.25."),
                QStringLiteral("Indices follow the same rules as algebra; see the Algebra Rules topic for the laws "
                               "written with letters.")};
    case 2:
        return {QStringLiteral("When powers of the same base are multiplied, the indices are added: n to the power "
                               "a times n to the power b is n to the power a + b."),
                QStringLiteral("Try different values and see the indices add just like whole numbers. The law holds "
                               "only for one base: powers of different bases cannot be combined this way."),
                QStringLiteral("Negative indices are shown in brackets, such as (-3), so that two signs never stand "
                               "side by side.")};
    case 3: return {QStringLiteral("Similarly for division subtract the indices.")};
    case 4:
        return {QStringLiteral("Powers of different bases cannot be combined by adding or subtracting their "
                               "indices: the index laws hold only for powers of one base."),
                QStringLiteral("Evaluate each base to the power of its index first, then multiply and divide the "
                               "results as ordinary numbers.")};
    default: return {};
    }
}
