#pragma once

#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// "Fractions": a decimal written as a proper or improper fraction and as a
// mixed number, the four operations on two fractions worked step by step
// with the fractions drawn as shaded discs, and a fraction turned into a
// decimal and a percentage.  Every set-up puts the five values back to
// their defaults; the action button opens the equation editor.
class Fractions : public NumberTopicForm<Fractions> {
    Q_OBJECT
public:
    Fractions();

    // The decimal of sub-topics 0 and 1.
    double DecimalValue = 1.25;
    // n1/d1 and n2/d2 (n/d of sub-topics 6 and 7), whole numbers.
    double Numerator1 = 2;
    double Denominator1 = 5;
    double Numerator2 = 1;
    double Denominator2 = 8;

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawProperImproperFractions();
    void DrawMixedNumbers();
    void DrawFractionAddition();
    void DrawFractionSubtraction();
    void DrawFractionMultiplication();
    void DrawFractionDivision();
    void DrawFractionToDecimal();
    void DrawFractionToPercentage();

    // Addition (sign "+") and subtraction (sign "-") share every step.
    void drawSumOrDifference(bool subtract);
    // The decimal as a fraction: its text, whole part and digits.
    struct DecimalFraction;
    DecimalFraction decimalFraction() const;
};
