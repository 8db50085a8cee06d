#pragma once

#include "shell/ValueButtonForm.h"

#include <QStringList>

// "Algebra 1": the area formula of a rectangle transposed twice, and four
// small expressions whose like terms are collected, each worked in letters
// on the drawing and with the user's a and b on the calculations page.
// Every set-up puts a and b back to 9 and 6.
class Algebra1 : public ValueButtonForm<Algebra1> {
    Q_OBJECT
public:
    Algebra1();

    // Sub-topic 0: the sides of the rectangle in centimetres (at most 9 in
    // magnitude); sub-topics 1 to 4: the variables a and b.
    double VariableA = 9;
    double VariableB = 6;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void DrawFormulaTransformation();
    // Sub-topics 1 to 4: one expression's like terms collected, by its
    // entry in the table of the drawing file.
    void drawLikeTerms(int subTopic);
};
