#pragma once

#include "shell/ValueButtonForm.h"
#include "topics/maths/AnswerPageForm.h"

#include <QStringList>

// "Simplifying": six fixed worked examples in the letters a, b and c, three
// that remove brackets and three that take out a common factor, each with
// its value for the user's a, b and c.  The letters keep their values from
// one sub-topic to the next until the window is closed.  "Show
// calculations." redraws the sub-topic once with every step also written
// out in numbers.
class Simplifying : public AnswerPageForm<Simplifying, ValueButtonForm<Simplifying>> {
    Q_OBJECT
public:
    Simplifying();

    // The letters of the worked examples, set once when the window loads.
    double VariableA = 5;
    double VariableB = 7;
    double VariableC = 3;

protected:
    std::span<const Row> subTopicRows() const override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void RemovingBrackets1(bool answers);
    void RemovingBrackets2(bool answers);
    void RemovingBrackets3(bool answers);
    void Factorising1(bool answers);
    void Factorising2(bool answers);
    void Factorising3(bool answers);
    // The sign rules for removing brackets, beside sub-topics 0 and 1.
    void PrintBracketRules();
};
