#pragma once

#include "shell/ValueButtonForm.h"

#include <QStringList>
#include <array>

// "Algebra 0": eight first lessons in algebra - a rectangle's perimeter and
// area as formulae, a balance of two expressions, the twelve shorthand
// rules stepped one at a time, the order of operations and like terms on
// random examples, and equations solved line by line.  Every set-up puts the
// sub-topic's values back to their defaults.  Opened from "Algebra 1".
class Algebra0 : public ValueButtonForm<Algebra0> {
    Q_OBJECT
public:
    Algebra0();

    // Sub-topic 0: the rectangle's width and height in centimetres.
    double WidthA = 100;
    double HeightB = 75;
    // The constants of sub-topics 1, 4, 5 and 7, each with its own defaults.
    double N1 = 5, N2 = 10, N3 = 4, N4 = 6, N5 = 5, N6 = 10, N7 = 4, N8 = 6;
    // Sub-topic 2: the variables of the rules; sub-topic 3: its random
    // numbers a, b, c, d, the multiplier m and the exponent n.
    double VariableA = 1.3;
    double VariableB = 2.8;
    double VariableC = 1;
    double VariableD = 1;
    int16_t Multiplier = 1;
    int16_t Exponent = 1;
    // Sub-topic 2: the last rule shown, 0 to 11, kept while the window is open.
    int16_t ExampleIndex = 0;
    // Sub-topic 6: the seven random coefficients r1 to r7.
    std::array<int16_t, 7> LikeTerms{1, 1, 1, 1, 1, 1, 1};

    // Draws the sub-topic; takes the toolbar's answer mode for this window.
    void results() override;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    // New random numbers for sub-topic 3 or 6, the source re-seeded first.
    void drawNewExample(int subTopic);

    void SimplestAlgebra();
    void BalanceEquation();
    void HangingWeight(int16_t x, int16_t y, const QString& text);
    void AlgebraRules();
    void OrderOfOperations();
    void AddSubtractEquations();
    void MultiplyDivideEquations();
    void CombineLikeTerms();
    void ComplexEquation();

    // The rules' answers show from "Show calculations." until "Next
    // Example" or a new set-up; the flag the toolbar shares with the other
    // algebra windows is never left on for them.
    bool m_answers = false;
};
