/*
 * Runs a window of eight algebra lessons, told apart by a sub-topic number from 0 to 7. Tables
 * give each lesson its title, value buttons and action captions, and the same number then selects
 * its starting values, what its action buttons do and its notes, so the tables and the switches
 * have to agree. Lessons share one set of members, which setDefaults fills again for the lesson
 * being set up. Lessons 3 and 6 take random numbers there instead, and their first button draws
 * new ones before calling results.
 */
#include "topics/maths/Algebra0.h"

#include "contents/FormNumbers.h"
#include "platform/Form.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/AnswerMode.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"

namespace {

constexpr int16_t Number = formNumberOf("Algebra0");

using Button = ValueButton<Algebra0>;
using valueKinds::DecimalRounded;
using valueKinds::Integer;
using valueKinds::Length;

// Every value is stored as typed, without a range check.
const Button Rectangle[] = {{"Width [a]", &Algebra0::WidthA, &Length}, {"Height [b]", &Algebra0::HeightB, &Length}};
// The longest table, with eight entries to match the eight pairs the constructor creates. N1 to N6
// also serve lessons further down, so a value typed here lasts only until setDefaults writes over
// it.
const Button Balance[] = {{"N1", &Algebra0::N1, &DecimalRounded}, {"N2", &Algebra0::N2, &DecimalRounded},
                          {"N3", &Algebra0::N3, &DecimalRounded}, {"N4", &Algebra0::N4, &DecimalRounded},
                          {"N5", &Algebra0::N5, &DecimalRounded}, {"N6", &Algebra0::N6, &DecimalRounded},
                          {"N7", &Algebra0::N7, &DecimalRounded}, {"N8", &Algebra0::N8, &DecimalRounded}};
const Button Variables[] = {{"Variable a", &Algebra0::VariableA, &DecimalRounded},
                            {"Variable b", &Algebra0::VariableB, &DecimalRounded}};
const Button TwoConstants[] = {{"N1", &Algebra0::N1, &DecimalRounded}, {"N2", &Algebra0::N2, &DecimalRounded}};
const Button SixConstants[] = {{"N1", &Algebra0::N1, &Integer}, {"N2", &Algebra0::N2, &Integer},
                               {"N3", &Algebra0::N3, &Integer}, {"N4", &Algebra0::N4, &Integer},
                               {"N5", &Algebra0::N5, &Integer}, {"N6", &Algebra0::N6, &Integer}};

constexpr ActionCaptions Editor = {"Algebra Editor"};
// Caption order is button order, and triggerPressed counts on it: where there are two, the
// stepping button is 0 and the editor 1, while a lone editor button is 0.
constexpr ActionCaptions RulesButtons = {"Next Example", "Algebra Editor"};
constexpr ActionCaptions RandomButtons = {"New Values", "Algebra Editor"};
constexpr int16_t NoCalculations = toolbar::WithoutCalculations;

// The position of a row is its sub-topic number, so a row added anywhere but at the end shifts the
// numbers tested in drawsRandomExamples, setDefaults, triggerPressed and notes. The two rows
// without value buttons, 3 and 6, set lastPair to -1; their numbers come from drawNewExample.
const SubTopicRow<Algebra0> Rows[] = {
    {.title = "Simplest of Algebra.", .buttons = Rectangle, .toolbarMask = NoCalculations, .triggers = Editor},
    {.title = "Balancing an Equation.", .buttons = Balance, .toolbarMask = NoCalculations, .triggers = Editor},
    // "Show calculations." shows the rules' answers.
    {.title = "Algebra Rules.", .buttons = Variables, .triggers = RulesButtons},
    {.title = "Order of Operations.", .lastPair = -1, .toolbarMask = NoCalculations, .triggers = RandomButtons},
    {.title = "Solving Addition and Subtraction Equations.", .buttons = TwoConstants, .toolbarMask = NoCalculations,
     .triggers = Editor},
    {.title = "Solving Multiplication and Division Equations.", .buttons = TwoConstants,
     .toolbarMask = NoCalculations, .triggers = Editor},
    {.title = "Simplify an Expression by Combining Like Terms.", .lastPair = -1, .toolbarMask = NoCalculations,
     .triggers = RandomButtons},
    {.title = "Solving more Complex Equations.", .buttons = SixConstants, .toolbarMask = NoCalculations,
     .triggers = Editor},
};

bool drawsRandomExamples(int subTopic)
{
    // These are the rows captioned with RandomButtons. setDefaults and triggerPressed both ask
    // here, so a new random lesson needs its number added and its own branch in drawNewExample.
    return subTopic == 3 || subTopic == 6;
}

// A whole number from 1 to `top`, each equally likely.
int16_t oneTo(platform::RandomSource& random, int top)
{
    // Cuts the range from 0 to 1 into `top` equal bands: with top = 8, 0.5 gives 4 + 1 = 5 and
    // 0.99 gives 7 + 1 = 8. The min matters only for a draw of exactly 1, which would otherwise
    // give 9.
    const double r = random.next();
    return static_cast<int16_t>(std::min(top, static_cast<int>(r * static_cast<double>(top)) + 1));
}

} // namespace

Algebra0::Algebra0()
    : ValueButtonForm(QStringLiteral("Algebra0"), Number, QStringLiteral("ALGEBRA 0"))
{
    createValuePairs(8);
    createTriggers(3);
    // Eight narrower pairs, 1080 twips apart, so that all eight stand left
    // of the first action button.
    using platform::TwipsPerPixel;
    // The sum is made in twips and divided once, so rounding does not build up from pair to pair.
    // The last pair starts at 120 + 1080 x 7 = 7680 and ends at 8780 twips; the width of 1100
    // overlaps the next pair by 20.
    const auto place = [](QWidget* control, int index, int top) {
        control->setGeometry((120 + 1080 * index) / TwipsPerPixel, top / TwipsPerPixel, 1100 / TwipsPerPixel,
                             375 / TwipsPerPixel);
    };
    SelectButton.forEach([&](int index, CommandButton* button) { place(button, index, 120); });
    InputLabel.forEach([&](int index, Label* label) { place(label, index, 600); });
}

std::span<const SubTopicRow<Algebra0>> Algebra0::subTopicRows() const
{
    return Rows;
}

int16_t Algebra0::drawingOffset(int /*subTopic*/) const
{
    return 0;
}

// Fills the members the given lesson uses and leaves the others as they are. ExampleIndex is not
// touched, so setting up the rules lesson does not restart its examples.
void Algebra0::setDefaults(int subTopic)
{
    m_answers = false;
    switch (subTopic) {
    case 0:
        WidthA = 100;
        HeightB = 75;
        break;
    // N5 to N8 start as a copy of N1 to N4, so a change to one group upsets the balance until the
    // other is changed alike.
    case 1: N1 = 5, N2 = 10, N3 = 4, N4 = 6, N5 = 5, N6 = 10, N7 = 4, N8 = 6; break;
    case 2:
        VariableA = 1.3;
        VariableB = 2.8;
        break;
    case 4: N1 = 5, N2 = 10; break;
    case 5: N1 = 2, N2 = 30; break;
    case 7: N1 = 16, N2 = 4, N3 = 3, N4 = 3, N5 = 23, N6 = 3; break;
    default: break;
    }
    // A random example is drawn when the sub-topic is set up and on "New
    // Values", never on a redraw that only lays the window out or prints it.
    if (drawsRandomExamples(subTopic))
        drawNewExample(subTopic);
}

// Expects lesson 3 or 6: the else branch takes any other number as 6, so callers check
// drawsRandomExamples first. Without a random source the old numbers stay.
void Algebra0::drawNewExample(int subTopic)
{
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    random->randomize();
    if (subTopic == 3) {
        // VariableA and VariableB are also the members the rules lesson edits; its case in
        // setDefaults puts 1.3 and 2.8 back.
        VariableA = oneTo(*random, 8);
        VariableB = oneTo(*random, 8);
        VariableC = oneTo(*random, 8);
        VariableD = oneTo(*random, 8);
        Multiplier = oneTo(*random, 8);
        // Stops at 4 where the others reach 8, which keeps powers small: 8 ^ 4 is 4096, while 8 ^
        // 8 would pass 16 million.
        Exponent = oneTo(*random, 4);
    } else {
        for (int16_t& r : LikeTerms)
            r = oneTo(*random, 8);
    }
}

// m_answers is set before the base class runs, so it already holds during that call, and it stays
// set on later calls until setDefaults or "Next Example" clears it. ShowAnswers is put back to 0
// only after the base class has finished.
void Algebra0::results()
{
    if (answersShownIn(this))
        m_answers = true;
    ValueButtonForm::results();
    ShowAnswers = 0;
}

void Algebra0::triggerPressed(int index)
{
    const int sub = subTopic();
    if (!rowOf(sub))
        return;
    // The algebra editor is the second button where the first one steps the
    // lesson ("Next Example", "New Values"), else the only one.
    const bool firstSteps = sub == 2 || drawsRandomExamples(sub);
    // In lesson 2 button 1 opens the editor; in lesson 4, with one caption, button 0 does, and an
    // index of 1 would end at the return below.
    if (index == (firstSteps ? 1 : 0)) {
        if (Form* editor = shell::showWindow(QStringLiteral("AlgebraEditor")))
            editor->bringToFront();
        return;
    }
    if (index != 0)
        return;
    if (sub == 2) {
        // Runs through 0 to 11 and wraps, one step for each of the twelve forms the notes mention:
        // 10 goes to 11, and 11 back to 0. The typed variables stay as they are.
        ExampleIndex = static_cast<int16_t>(ExampleIndex >= 11 ? 0 : ExampleIndex + 1);
        // Cleared before results, so an answer shown for the last example does not carry over;
        // results sets it again if answersShownIn still says so.
        m_answers = false;
        results();
    } else if (drawsRandomExamples(sub)) {
        drawNewExample(sub);
        results();
    }
}

// Selects by the same number as Rows and returns one string per paragraph; a number outside 0 to 7
// gives an empty list.
QStringList Algebra0::notes(int subTopic) const
{
    switch (subTopic) {
    // With the defaults of 100 and 75 the simplified form gives c = 2(100 + 75) = 350, and d =
    // 7500.
    case 0:
        return {
            QStringLiteral("Algebra is a sentence of letters and numbers that expresses quantities and the "
                           "relationships between them."),
            QStringLiteral("A formula defines a problem as a statement that can be reorganised and simplified. "
                           "The perimeter and area of a rectangle show the simplest case; once simplified, the "
                           "formula serves every problem of the same kind."),
            QStringLiteral("The two variables are the width a and the height b. The perimeter c is the sum of "
                           "the four sides and the area d is the product of width and height. The values are "
                           "applied only at the end."),
            QStringLiteral("The perimeter expression simplifies to the familiar form c = 2(a + b); the area "
                           "needs no simplification. By convention the multiplication signs are left out: "
                           "2a means 2 \u00D7 a and ab means a \u00D7 b."),
        };
    // N1 and N4 start as 5 and 6, so the cancelling described here appears once the two are typed
    // alike.
    case 1:
        return {
            QStringLiteral("An equation is two expressions separated by an equals sign, and the two sides must "
                           "balance."),
            QStringLiteral("The aim is to simplify each expression until the equation balances."),
            QStringLiteral("Give N1 and N4 the same value: they cancel above and below the line, leaving the sum "
                           "of N2 and N3. The equation is then out of balance until the same is done to the "
                           "other side."),
            QStringLiteral("Enter the same expressions in the algebra editor with variables in place of the "
                           "constants, and find values that balance both sides."),
        };
    // The count of twelve goes with the wrap at 11 in triggerPressed; another rule changes both.
    case 2:
        return {
            QStringLiteral("Algebraic rules let equations be simplified and solved without knowing the values. "
                           "The twelve common shorthand forms are shown with their expansion."),
            QStringLiteral("An equals sign separates each simplification. Change the variables, work the answer "
                           "out by hand and check it with a calculator; recognising these forms helps with harder "
                           "problems."),
            QStringLiteral("Terminology: an expression has no equals sign, for example 2ab^2 + bc + d, where the ^ "
                           "sign marks an exponent as in programming; an equation has an equals sign; the "
                           "letters are the variables."),
            QStringLiteral("A solution is the value that satisfies an equation: solving x / 25 = 4 gives x = 100. "
                           "A term is a part of an expression separated by + or -, a constant is a fixed number, "
                           "and a coefficient multiplies a variable, as in 5x")
                + QStringLiteral("\u00B2") + QStringLiteral(". The numeral 5 being the coefficient."),
        };
    case 3:
        return {
            QStringLiteral("The order in which operations are carried out is agreed by convention, so an "
                           "expression written by the rules always gives the same answer."),
            QStringLiteral("Calculators and programs apply the same order, called precedence, although some very "
                           "early calculators did not."),
            QStringLiteral("Brackets come first, working inside them from left to right; each bracket is a small "
                           "sub-expression that can be replaced by its value. The ^ sign marks an exponent."),
            QStringLiteral("Then multiplication and division, then addition and subtraction, each from left to "
                           "right. Square roots are treated like brackets and fractions are divisions. Enter "
                           "each line into the algebra editor: every stage must give the same answer."),
        };
    case 4:
        return {
            QStringLiteral("The simplest equations use only addition and subtraction, and they must stay "
                           "balanced: whatever is done to one side is done to the other."),
            QStringLiteral("The aim is the variable on one side, usually the left, and the numbers on the other; "
                           "its value is found only after simplifying."),
            QStringLiteral("Adding or subtracting the same value on both sides lets terms that combine to zero "
                           "cancel: take the opposite of the operation in the equation."),
            QStringLiteral("The upper (addition) example simplifies by subtraction and the lower (subtraction) "
                           "one by addition. With both constants and variables, move the numbers first."),
        };
    case 5:
        return {
            QStringLiteral("Multiplication and division equations must balance in the same way."),
            QStringLiteral("Equal variables or numbers above and below the line cancel; the aim is to isolate the "
                           "wanted variable, usually on the left."),
            QStringLiteral("N1 is used as a coefficient of a, and you can change the coefficients and constants. "
                           "A coefficient stays a coefficient when it is divided, multiplied or cancelled, "
                           "whereas a variable can stand for any value."),
            QStringLiteral("For a multiplication equation divide before cancelling; for a division equation "
                           "multiply."),
        };
    case 6:
        return {
            QStringLiteral("Only like terms can be added and subtracted: apples a and bananas b can only be "
                           "added together as fruit f."),
            QStringLiteral("A term combines coefficients and variables; 5y and 6y are like terms, and constants "
                           "are like terms too."),
            QStringLiteral("Like coefficients must stand alone or with a common variable. Turn a subtraction into "
                           "an addition by the rules for signed numbers."),
            QStringLiteral("This topic simplifies an expression; it does not solve an equation."),
        };
    // The defaults the last paragraph points to are the six set in case 7 of setDefaults.
    case 7:
        return {
            QStringLiteral("Find the value of a that satisfies both sides of the equation."),
            QStringLiteral("Move the constants to the right by subtraction and cancelling, then the terms in a "
                           "to the left."),
            QStringLiteral("Isolate a by dividing both sides by its coefficient."),
            QStringLiteral("Rounding can make the algebra editor show a balance as FALSE: then evaluate both sides "
                           "separately and compare them; a small imbalance is acceptable. Start from the defaults "
                           "and change them slightly."),
        };
    default: return {};
    }
}
