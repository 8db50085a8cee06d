#pragma once

#include "library/SingleSteps.h"
#include "topics/maths/AnswerPageForm.h"

#include <QString>
#include <QStringList>
#include <optional>

// "Mathematical Rules": the sign rules of multiplication and division, the
// identity and inverse laws of addition and multiplication, and inequalities
// on a number line, each worked with the user's numbers.  The results stay
// hidden behind a placeholder until the toolbar's "Show calculations."
// shows them for one drawing.  The four values are set when the window
// opens and kept across its sub-topics, each shared by the sub-topics that
// name it.
class MathematicalRules : public AnswerPageForm<MathematicalRules> {
    Q_OBJECT
public:
    MathematicalRules();

    // a and v1, b and v2, x of sub-topics 1 and 3, n of sub-topics 2 and 4.
    double ValueA = 25;
    double ValueB = -30;
    double ValueX = 86.2;
    double ValueN = -256.35;

    // The results the drawings show, in single precision.
    struct Results {
        WorkedResult product;    // a × b
        WorkedResult quotient;   // a ÷ b
        WorkedResult reciprocal; // 1 ÷ n
        WorkedResult unity;      // n × (1 ÷ n)
    };
    static Results resultsOf(double a, double b, double n);

    // The number-line position of a value: 3 units a unit, 0 at x 328.
    static double numberLineX(double value) { return 3.0 * value + 328; }

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    QStringList notes(int subTopic) const override;

private:
    void DrawSignRules();
    void DrawIdentityAddition();
    void DrawIdentityMultiplication();
    void DrawInverseAddition();
    void DrawInverseMultiplication();
    void DrawInequalities();
    // What sub-topics 0 to 4 share: the rules, the value headers, the rule
    // block and the example, in the member's place and colours.
    void drawRulePage(int subTopic);
    // A worked line's result after its end: the placeholder, or the answer.
    void drawResult(int16_t end, int16_t y, const QString& placeholder, const QString& answer, int32_t colour) const;
    // One value's marker over the number line.
    // A value's marker on the number line with its label, which stands clear
    // of `crossing`, the x of a longer marker running up past it.
    static void drawMarker(double value, const QString& label, int16_t labelY, int16_t length, int32_t colour,
                           std::optional<double> crossing = std::nullopt);
};
