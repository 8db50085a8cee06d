#pragma once

#include "library/SingleSteps.h"
#include "topics/maths/AnswerPageForm.h"

#include <QString>
#include <QStringList>

// "Laws": the associative, non-associative, commutative, non-commutative
// and distributive laws of arithmetic for three values a, b and c, each
// worked with the user's values.  Every result shows "?" until the
// toolbar's "Show calculations." shows the answers for one drawing.  The
// values are set when the window opens and kept across its sub-topics.
class Laws : public AnswerPageForm<Laws> {
    Q_OBJECT
public:
    Laws();

    double ValueA = 12;
    double ValueB = 3;
    double ValueC = 4;

    // The results of the five pages for a, b and c, in single precision.
    struct Results {
        WorkedResult sum;             // (a + b) + c
        WorkedResult product;         // (a × b) × c
        WorkedResult bracketedRight;  // a - (b - c)
        WorkedResult bracketedLeft;   // (a - b) - c
        WorkedResult quotientRight;   // a ÷ (b ÷ c)
        WorkedResult quotientLeft;    // (a ÷ b) ÷ c
        WorkedResult reversedDifference; // (c - b) - a
        WorkedResult reversedQuotient;   // (c ÷ b) ÷ a
        WorkedResult distributed;     // (b + c) × a
    };
    static Results resultsOf(double a, double b, double c);

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    QStringList notes(int subTopic) const override;

private:
    void DrawAssociativeLaws();
    void DrawNonAssociativeLaws();
    void DrawCommutativeLaws();
    void DrawNonCommutativeLaws();
    void DrawDistributiveLaws();
    // Pages 0 to 3: statement, values, two sections of worked rows, the
    // example block and, on the pages of the laws that do not hold, the
    // legend of "<>".
    void drawLawPage(int page);
    // What every page prints around its sections.
    void drawPageFrame(const char* first, const char* second, int32_t valueColour, const char* const (&example)[3]);
    // The text of a result in answer mode, "?" otherwise.
    QString shown(const WorkedResult& result) const;
};
