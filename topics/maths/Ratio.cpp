/*
 * Supplies what the ratio window is built from: the value buttons, the drawing and the notes of
 * each sub-topic, and the starting values. The button table edits the form's fields through member
 * pointers, and the drawing methods read those same fields. The rows, the drawings and the cases
 * in notes follow one order, with the ratio itself first and the shared quantity second, so a new
 * sub-topic needs an entry at the same position in each.
 */
#include "topics/maths/Ratio.h"

#include "contents/FormNumbers.h"

namespace {

// A constexpr value, so the lookup by name is done while compiling.
constexpr int16_t Number = formNumberOf("Ratio");

using Button = ValueButton<Ratio>;
using numberKinds::PositiveWhole;

// Each entry ties a caption to the field it edits. Magnitude entry drops the sign, so -12 is kept
// as 12.
const Button PartButtons[] = {{"Value a", &Ratio::ValueA, &PositiveWhole, {}, Entry::Magnitude},
                              {"Value b", &Ratio::ValueB, &PositiveWhole, {}, Entry::Magnitude},
                              {"Value c", &Ratio::ValueC, &PositiveWhole, {}, Entry::Magnitude}};
// The parts are the same three fields as above, so both sub-topics work on one ratio.
const Button QuantityButtons[] = {{"Quantity", &Ratio::Quantity, &PositiveWhole, {}, Entry::Magnitude},
                                  {"Value a", &Ratio::ValueA, &PositiveWhole, {}, Entry::Magnitude},
                                  {"Value b", &Ratio::ValueB, &PositiveWhole, {}, Entry::Magnitude},
                                  {"Value c", &Ratio::ValueC, &PositiveWhole, {}, Entry::Magnitude}};

const SubTopicRow<Ratio> Rows[] = {
    {.title = "Ratio.", .buttons = PartButtons},
    {.title = "Proportional Parts Quantity Division.", .buttons = QuantityButtons},
};

} // namespace

Ratio::Ratio()
    : NumberTopicForm(QStringLiteral("Ratio"), Number, QStringLiteral("RATIO"))
{
    // Four pairs match the longest row, QuantityButtons; the parts alone use three.
    createValuePairs(4);
}

std::span<const SubTopicRow<Ratio>> Ratio::subTopicRows() const
{
    // The span only points at the table, which must therefore have static storage.
    return Rows;
}

std::span<const NumberDrawing<Ratio>> Ratio::drawings() const
{
    // Static for the same reason: the returned span outlives this call.
    static const Drawing all[] = {
        {&Ratio::DrawRatioParts},
        {&Ratio::DrawQuantityDivision},
    };
    return all;
}

// Both sub-topics start alike, so the argument is ignored. The 42 parts share 500 as about 297.62,
// 142.86 and 59.52. The same numbers are the field initialisers in the class.
void Ratio::setDefaults(int /*subTopic*/)
{
    ValueA = 25;
    ValueB = 12;
    ValueC = 5;
    Quantity = 500;
}

QStringList Ratio::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {QStringLiteral("A ratio is measure of the relationship between the fractional parts of a whole. It is "
                               "a way of comparing quantities. A cake recipe of flour, sugar and butter in the ratio "
                               "4 : 2 : 2 stays the same cake when every ingredient is doubled to 8 : 4 : 4: the "
                               "ratio is unchanged, and the cake simply weighs twice as much."),
                QStringLiteral("To convert numbers expressed as a ratio, first add them together and write as "
                               "fractions. This makes the actual values more meaningful. The sum of the fractions "
                               "will always equal one or the whole."),
                QStringLiteral("Ratios are used throughout electronics. A cable may be cut in the ratio 7 : 5, or the "
                               "currents in the two branches of a current divider may be in the ratio 4 : 5. If the "
                               "smaller current is 20mA, what is the total current? One part is 20 \u00F7 4 = 5mA. "
                               "Therefore, 5mA \u00D7 5 = 25mA in the other branch. Total current = 20mA + 25mA = "
                               "45mA."),
                QStringLiteral("Ratios are particularly applicable to the logarithmic change between two levels of "
                               "sound or power output.")};
    // The figures belong together: 125 over 23 parts gives 27.17, 43.48 and 54.35, whose whole
    // numbers add to 124 and leave the one item mentioned.
    case 1:
        return {QStringLiteral("A problem: one hundred and twenty five items are to be shared out accurately in the "
                               "ratio 5 : 8 : 10 among three people. Can they be divided evenly, how much would each "
                               "person receive, and, if the items cannot be split, how many would be left over?"),
                QStringLiteral("To complete this second part, add the whole numbers and subtract from the total "
                               "number of items. In this case it would be just one left over."),
                QStringLiteral("To calculate, write the quantity as a fraction of the parts to be distributed and "
                               "multiply by the ratios. Using this example there is no way of avoiding the decimal "
                               "parts, but it serves to illustrate the accuracy of the calculation.")};
    default: return {};
    }
}
