#pragma once

#include "library/MatrixDrawing.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <array>
#include <cstdint>

// "Number Systems": written arithmetic on whole numbers (column addition and
// subtraction, long multiplication and division), the types of numbers,
// the four operations on signed decimals, directed numbers, arithmetic
// sequences, a temperature-conversion flowchart and matrix addition and
// multiplication on random figures.  Every set-up returns the shared values
// to their defaults; the sequence, the third addend and the view of the
// types of numbers are set only by their own sub-topic; the directed
// numbers' operation and the flowchart's input scale last as long as the
// window.
class NumberSystems : public ValueButtonForm<NumberSystems> {
    Q_OBJECT
public:
    NumberSystems();

    // The values of the signed sums (5, 6).
    double ValueX = 23.6;
    double ValueY = 13.5;
    // a and b (0-3, 7, 8), x and y of the directed numbers (9); in the
    // division a is the divisor and b the dividend.
    double ValueA = 63.2;
    double ValueB = 51.723;
    // The third addend (0).
    double ValueC = 100;
    // The dividend as the whole number entered: single precision holds
    // whole numbers exactly only up to 16777216, the division takes up to
    // 999999999.
    int32_t Dividend = 45656;
    // The view of the types of numbers (0 to 3) and the step its counting
    // views count in (1 to 9, drawn anew whenever a counting view opens).
    int16_t NumberTypesView = 0;
    int16_t CountStep = 1;
    // -1: the directed numbers add; 0: they subtract.
    int16_t DirectedAddition = 0;
    // The flowchart's input temperature, and -1 when it is in degrees
    // Celsius, 0 in degrees Fahrenheit.
    double Temperature = 53;
    int16_t CelsiusInput = 0;
    // The arithmetic sequence (10).
    double FirstTerm = -7;
    double CommonDifference = 3;
    int16_t TermCount = 5;
    // The random figures of the matrices: the two shops' sales (12), and A
    // (3 x 2) and B (2 x 3) of the product (13), each 0 to 8.
    Matrix3 SalesA{};
    Matrix3 SalesB{};
    std::array<std::array<int16_t, 2>, 3> FactorA{};
    std::array<std::array<int16_t, 3>, 2> FactorB{};

protected:
    std::span<const Row> subTopicRows() const override;
    ValueButtons<NumberSystems> buttons(int subTopic) const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void valueEntered(int index, double value) override;
    void triggerPressed(int index) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    // The random figures a user's action draws anew.
    void drawNewCountStep();
    void drawNewSales();
    void drawNewFactors();
    void takeDividend(double value);
    void captionTrigger(int index, const QString& caption);

    // Texts and positions the drawings share.
    static int16_t whole(double value);
    // A whole number's digits with its sign place: a blank before a number
    // that is not negative, "-" before a negative one.
    static QString plain(int64_t value);
    // A signed value in the rounded display, negatives in brackets.
    static QString tidy(double value);
    // A value in full, up to eight decimals, negatives in brackets.
    static QString full(double value);
    // A result in full, or the house rule's word in its place.
    static QString fullResult(const WorkedResult& result);
    // A text right-aligned to end at x; gives the printed width.
    static int16_t rightAligned(Int16 x, Int16 y, const QString& text, int32_t colour, Int16 sizeCode,
                                bool bold = true);

    // Sub-topics 0 to 3.
    void DrawColumnAddition();
    void DrawColumnSubtraction();
    void DrawLongMultiplication();
    void DrawLongDivision();
    // Sub-topic 4.
    void DrawTypesOfNumbers();
    void drawCountingView(bool negative);
    // Sub-topics 5 to 8.
    void DrawFurtherAddition();
    void DrawFurtherSubtraction();
    void DrawFurtherMultiplication();
    void DrawFurtherDivision();
    // Sub-topics 9 and 10.
    void DrawDirectedNumbers();
    void DrawArithmeticSequence();
    // Sub-topic 11.
    void DrawTemperatureFlowchart();
    void drawThermometer(double celsius);
    // Sub-topics 12 and 13.
    void DrawMatrixAddition();
    void DrawSalesTable(Int16 x, Int16 y, const Matrix3& sales, const QString& title);
    void DrawMatrixMultiplication();
};
