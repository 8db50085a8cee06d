#pragma once

#include "platform/RandomSource.h"
#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <array>
#include <cstdint>

// "Linear equations": four simple equations in x solved step by step from
// two typed whole numbers, and three longer ones solved for random numbers
// that "New Values" draws afresh.
class LinearEquations : public NumberTopicForm<LinearEquations> {
    Q_OBJECT
public:
    LinearEquations();

    // n1 and the Result of sub-topics 0 to 3.
    int16_t NumberN1 = 5;
    int16_t EquationResult = 2;

    // The random numbers (1 to 9, in draw order) of the example shown on
    // sub-topics 4 to 6; drawn when the sub-topic is set up and on "New
    // Values", kept while the window only redraws (resize, zoom, print, copy).
    std::array<int, 4> RandomValues{1, 1, 1, 1};

    // The answer of sub-topics 0 to 3 for n1 and the Result: the value of x
    // as the drawing prints it ("0.40", "(-3)"), or "undefined" where no
    // single x answers (a zero n1 on sub-topics 0 and 3).
    static QString answerText(int subTopic, int n1, int result);

    // Four numbers 1 to 9 drawn from the stream for a random sub-topic (4 to
    // 6), drawn again until they make an example with one answer: n1 above
    // n3 on sub-topic 4 (a positive divisor), not n1 = n2 = 1 on sub-topic 5
    // (x - x = 0, true for every x).  The draws are bounded.
    static std::array<int, 4> pickRandomValues(int subTopic, platform::RandomSource& random);

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void newRandomValues(int subTopic);

    // The problem line of sub-topics 0 to 3; returns n1 and the Result as
    // the worked lines print them.
    void PrintGivenValues(QString& n1, QString& result);
    // The random-example heading and the list of the numbers used.
    void PrintRandomValues(int count, int16_t y, int32_t colour);
    // What sub-topics 0 to 3 share around their worked lines: the rules, the
    // equation's name and remark and the example block.
    void PrintSimpleFrame(int32_t ruleColour, const QString& example, const QString& typed);
    void PrintSignRules(int16_t y1, int16_t y2);

    void DrawEquation1();
    void DrawEquation2();
    void DrawEquation3();
    void DrawEquation4();
    void DrawEquation5();
    void DrawEquation6();
    void DrawEquation7();
};
