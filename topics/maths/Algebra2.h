#pragma once

#include "library/SingleSteps.h"
#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

// "Algebra 2": four examples of multiplying and dividing algebraic terms
// worked step by step with fixed coefficients in a, b and c, a remark
// beside each step, the lines to type into the equation editor, and on the
// calculations page the steps again with the user's values and the numeric
// answer.  Every set-up puts a, b and c back to 2, 4 and 6.
class Algebra2 : public NumberTopicForm<Algebra2> {
    Q_OBJECT
public:
    Algebra2();

    double VariableA = 2;
    double VariableB = 4;
    double VariableC = 6;

    // The numeric answer of each example for a, b and c, in single precision.
    static WorkedResult multiplicationAnswer(double a, double b, double c); // -64abc
    static WorkedResult divisionAnswer(double a, double b, double c);       // 2ab, none where a, b or c is 0
    static WorkedResult fractionProductAnswer(double a, double b, double c); // 9a² / 10, none where a, b or c is 0
    static WorkedResult fractionQuotientAnswer(double a, double b);        // (4 / 2) / (9ab / 4)

    // One item of a row of fractions: how it joins the item before it, and
    // its numerator and denominator (a sign or the answer has neither).
    enum class Join { First, FirstEquals, Times, Equals, Divide, Answer };
    struct RowItem {
        Join join;
        QString numerator;
        QString denominator = {};
        int32_t colour = -1; // -1: the row's colour
    };
    using FractionRow = std::vector<RowItem>;

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawAlgebraMultiplication();
    void DrawAlgebraDivision();
    void DrawAlgebraMultiplicationAndDivision();
    void DrawFurtherAlgebraDivision();

    // Where the parts every example page shares stand.
    struct PageLayout {
        int16_t firstRuleY, secondRuleY;
        int32_t ruleColour;
        int16_t variablesX, variablesY;
        int32_t variablesColour;
        int variableCount;
        int16_t exampleX, exampleY;       // "Example." over the worked rows
        int16_t editorExampleY;           // "Example." of the editor block, at x 20
        const char* sampleValues;         // under it
        int16_t editorX, editorY;         // "Equation Editor."
    };
    // The rules, the values, the headings and the editor block's headings.
    void drawPageFrame(const PageLayout& layout) const;

    // Prints a row item after item, each placed from where the one before
    // ended; on the drawing area in the row's colour, size 10, bold, on the
    // calculations page in the page's colour, size 8 (see pageLayout).
    // Returns the x where it ends.
    static int16_t printRow(int16_t x, int16_t y, int32_t colour, bool onPage, const FractionRow& items);
    // Rows of fractions on the calculations page, PageLineStep apart from y,
    // each below the lines the row above it took; the page as tall as
    // `pageHeight` and the lines the rows wrapped onto.
    void printPageRows(int pageHeight, int16_t y, const std::vector<FractionRow>& rows);

    // The variables as typed (384.5, not the single nearest it).
    double typedA() const;
    double typedB() const;
    double typedC() const;
    // The texts of a, b and c as the examples put them in: 2, 2.50, (-3).
    QString textA() const;
    QString textB() const;
    QString textC() const;
    // The example's pattern with the letters A, B and C put in.
    QString withValues(const char* pattern) const;
};
