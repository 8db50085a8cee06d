#pragma once

#include "topics/maths/AnswerPageForm.h"

#include <QString>
#include <QStringList>

// "Algebra Rules": twelve common shorthand forms of algebra in a and b,
// shown one more at a time by "Next Example" and back to the first alone
// after the twelfth.  The toolbar's "Show calculations." draws the rules
// once with a and b put in and each rule worked out.  a and b are set when
// the window opens and kept as magnitudes.
//
// The rule step (the index of the last rule shown, 0 to 11) is the
// window's sub-topic: opening the topic from the contents shows rule 1
// alone.
class AlgebraRules : public AnswerPageForm<AlgebraRules> {
    Q_OBJECT
public:
    AlgebraRules();

    static constexpr int RuleCount = 12;

    double VariableA = 1.3;
    double VariableB = 2.8;

    // The rule step.
    int ruleStep() const { return subTopic(); }

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override { return {}; }
    // Every rule step shows the same set-up.
    int subTopicCount() const override { return RuleCount; }
    SubTopicSetup subTopicSetup(int subTopic) const override;
    ValueButtons<AlgebraRules> buttons(int subTopic) const override;
    void valueEntered(int index, double value) override;
    void triggerPressed(int index) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
};
