#include "topics/maths/LinearEquations.h"

#include "contents/FormNumbers.h"
#include "library/SingleSteps.h"
#include "shell/SubTopicRow.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int16_t Number = formNumberOf("LinearEquations");

using Button = ValueButton<LinearEquations>;

// Both numbers are whole; one beyond the 16-bit range is limited to it,
// with the message, rather than dropped.
const Button Numbers[] = {
    {"Number n1", &LinearEquations::NumberN1, &numberKinds::Integer, {atMost(32767)}},
    {"Result", &LinearEquations::EquationResult, &numberKinds::Integer, {atMost(32767)}},
};

constexpr ActionCaptions EditorOnly = {"Equation Editor"};
constexpr ActionCaptions EditorAndNewValues = {"Equation Editor", "New Values"};
constexpr int16_t Toolbar = toolbar::WithoutCalculations;

const SubTopicRow<LinearEquations> Rows[] = {
    {.title = "Simple Linear Equation. n1x", .buttons = Numbers, .toolbarMask = Toolbar, .triggers = EditorOnly},
    {.title = "Simple Linear Equation. x + n1", .buttons = Numbers, .toolbarMask = Toolbar, .triggers = EditorOnly},
    {.title = "Simple Linear Equation. x - n1", .buttons = Numbers, .toolbarMask = Toolbar, .triggers = EditorOnly},
    {.title = "Simple Linear Equation. x \u00F7 n1", .buttons = Numbers, .toolbarMask = Toolbar,
     .triggers = EditorOnly},
    {.title = "Solving Linear Equation.  n1x + n2 = n3x - n4", .lastPair = -1, .toolbarMask = Toolbar,
     .triggers = EditorAndNewValues},
    {.title = "Solving Linear Equation.  n1x - x \u00F7 n2 = n3", .lastPair = -1, .toolbarMask = Toolbar,
     .triggers = EditorAndNewValues},
    {.title = "Solving Linear Equation.  x \u00F7 n1 = n2 \u00F7 n3", .lastPair = -1, .toolbarMask = Toolbar,
     .triggers = EditorAndNewValues},
};

constexpr int FirstRandomSubTopic = 4;

// A whole number as the worked lines print it ("7", "(-3)"), exactly also
// beyond the whole numbers single precision holds.
QString wholeText(int64_t value)
{
    constexpr int64_t ExactInSingle = 1 << 24;
    if (value > -ExactInSingle && value < ExactInSingle)
        return decimalText(static_cast<double>(value));
    return value < 0 ? QStringLiteral("(-%1)").arg(-value) : QString::number(value);
}

bool makesOneAnswer(int subTopic, const std::array<int, 4>& n)
{
    switch (subTopic) {
    case 4: return n[0] > n[2];
    // n1x - x ÷ n2 = n3 with n3 = x(n1 n2 - 1) / n2, drawn again until n3
    // ends within the two decimals the example prints (x = 32.04 / 8 would
    // not give the x it was built from).
    case 5: {
        const int numerator = n[3] * (n[0] * n[1] - 1) * 100;
        return numerator != 0 && numerator % n[1] == 0;
    }
    default: return true;
    }
}

} // namespace

LinearEquations::LinearEquations()
    : NumberTopicForm(QStringLiteral("LinearEquations"), Number, QStringLiteral("LINEAR EQUATIONS"))
{
    createValuePairs(4);
    createTriggers(3);
}

std::span<const SubTopicRow<LinearEquations>> LinearEquations::subTopicRows() const
{
    return Rows;
}

// The simple equations draw from the left edge, the random ones 60 in.
std::span<const NumberDrawing<LinearEquations>> LinearEquations::drawings() const
{
    static const Drawing Drawings[] = {
        {&LinearEquations::DrawEquation1, 0},  {&LinearEquations::DrawEquation2, 0},
        {&LinearEquations::DrawEquation3, 0},  {&LinearEquations::DrawEquation4, 0},
        {&LinearEquations::DrawEquation5, 60}, {&LinearEquations::DrawEquation6, 60},
        {&LinearEquations::DrawEquation7, 60},
    };
    return Drawings;
}

QString LinearEquations::answerText(int subTopic, int n1, int result)
{
    switch (subTopic) {
    // 0x = 0 holds whatever x is; 0x = c for any other c has no answer.
    case 0:
        if (n1 == 0 && result == 0)
            return QStringLiteral("any number");
        return resultText(quotientResult(result, n1), [](double x) { return numberText(x); });
    case 1: return wholeText(int64_t{result} - n1);
    case 2: return wholeText(int64_t{result} + n1);
    // x ÷ 0 stands for no number, so no x makes it equal the Result.
    case 3: return n1 == 0 ? undefinedText() : wholeText(int64_t{result} * n1);
    default: return {};
    }
}

std::array<int, 4> LinearEquations::pickRandomValues(int subTopic, platform::RandomSource& random)
{
    std::array<int, 4> numbers{};
    const auto draw = [&] {
        for (int& n : numbers)
            n = static_cast<int>(random.next() * 9.0) + 1;
    };
    constexpr int MostDraws = 200;
    for (int tries = 0; tries < MostDraws; ++tries) {
        draw();
        if (makesOneAnswer(subTopic, numbers))
            return numbers;
    }
    // A stream that kept failing still gives an example with one answer.
    if (subTopic == 4 && numbers[0] <= numbers[2]) {
        numbers[0] = 9;
        numbers[2] = std::min(numbers[2], 8);
    }
    if (subTopic == 5 && !makesOneAnswer(subTopic, numbers)) {
        numbers[0] = 2;
        numbers[1] = 2;
    }
    return numbers;
}

void LinearEquations::newRandomValues(int subTopic)
{
    if (subTopic < FirstRandomSubTopic)
        return;
    if (platform::RandomSource* random = platform::services().random) {
        random->randomize();
        RandomValues = pickRandomValues(subTopic, *random);
    }
}

void LinearEquations::setDefaults(int subTopic)
{
    NumberN1 = 5;
    EquationResult = 2;
    newRandomValues(subTopic);
}

// "Equation Editor" opens the editor; "New Values" draws a new example.
void LinearEquations::triggerPressed(int index)
{
    if (index == 0) {
        openEquationEditor();
    } else if (index == 1) {
        newRandomValues(subTopic());
        results();
    }
}

QStringList LinearEquations::notes(int subTopic) const
{
    if (subTopic >= 0 && subTopic < FirstRandomSubTopic) {
        return {
            QStringLiteral("A linear equation is one whose graph is a straight line: x appears only to the first "
                           "power, never squared or multiplied by itself."),
            QStringLiteral("These simple equations find the value of x. Each line of the working does the same to "
                           "both sides of the equals sign, and the note beside it says what was done. Other "
                           "methods may reach the same result."),
            QStringLiteral("Confirm the working with pencil, paper and a calculator: put the value of x found into "
                           "each line in turn, and both sides of every line should come out equal."),
        };
    }
    if (subTopic >= FirstRandomSubTopic && subTopic < static_cast<int>(std::size(Rows))) {
        return {
            QStringLiteral("These equations use random numbers, drawn again with New Values, and include "
                           "multiplication and division of the unknown x."),
            QStringLiteral("Follow the rules for moving a term from one side of the equals sign to the other: a "
                           "term that crosses changes its sign, a multiplier becomes a divider and a divider a "
                           "multiplier. Work through the example, then confirm the result by putting x back into "
                           "the starting equation. The method shown is one of several, chosen to explain each "
                           "step of the simplification."),
        };
    }
    return {};
}
