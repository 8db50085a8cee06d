#pragma once

#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// "Number Types": a fraction simplified and written as a decimal, the
// factors of a number, prime numbers, prime factors, and the lowest common
// multiple and highest common factor of two whole numbers.  Every set-up
// puts all five values back to their defaults.
class NumberTypes : public NumberTopicForm<NumberTypes> {
    Q_OBJECT
public:
    NumberTypes();

    int16_t Numerator = 5;
    int16_t Denominator = 7;
    int16_t N = 64;
    double N1 = 30;
    double N2 = 36;

    // The prime factors of m in increasing order, each as often as it
    // divides m (12 gives 2, 2, 3); none for 0 and 1.
    static std::vector<int32_t> primeFactors(int32_t m);
    // The factors of m in increasing order; none for 0.
    static std::vector<int32_t> factorsOf(int32_t m);
    // The lowest common multiple of two whole numbers; none when one is 0
    // (0 has no multiple but itself) or a number is not whole.
    static std::optional<int32_t> lowestCommonMultiple(double a, double b);
    // The highest common factor; none when both are 0 (every number divides 0).
    static std::optional<int32_t> highestCommonFactor(double a, double b);

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    void valueEntered(int index, double value) override;
    QStringList notes(int subTopic) const override;

private:
    // Sub-topics 0 to 5.
    void DrawRational();
    void DrawFactors();
    void DrawPrimeNumbers();
    void DrawPrimeFactors();
    void DrawLowestCommonMultiple();
    void DrawHighestCommonFactor();

    // The rows "f is a factor of n" from y 40 down, 12 apart: at most
    // maxRows rows, the factors that do not fit listed after them in lines
    // of perLine from restX.  Returns the y of the row after the last.
    struct FactorColumns {
        int16_t numberRight, phraseX, valueX;
        int32_t numberColour, phraseColour, valueColour;
        int16_t maxRows, perLine, restX;
    };
    int16_t drawFactorList(int32_t n, const FactorColumns& columns);
    // Three rows about m from row y: its distinct prime factors and the
    // combination of them that makes m.
    void DrawPrimeFactorRows(int32_t m, int16_t y, int32_t colour);
    // The prime factors of m, largest first, multiplied out to "= m" on row y from x 200.
    void drawCombination(int32_t m, int16_t y, int32_t colour);
    // The values of sub-topic 4 as whole numbers, or none.
    std::optional<int32_t> multipleOfEntries() const;
};
