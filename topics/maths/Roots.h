#pragma once

#include "topics/maths/NumberTopicForm.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// "Roots": the square root of a number with its check by squaring, the
// square root of a product taken whole or factor by factor, and the cube
// root of a cube number on a cube whose edges carry the side length.  Every
// set-up puts all four values back to their defaults; every action button
// opens the equation editor.
class Roots : public NumberTopicForm<Roots> {
    Q_OBJECT
public:
    Roots();

    // The number of sub-topics 0 and 2 (a volume in cm³ in sub-topic 2) and
    // the three values of sub-topic 1.
    double N = 2.54;
    double ValueA = 5;
    double ValueB = 2.3;
    double ValueC = 9.4;

    // The drawings' scale: this window draws at 1.2 rather than 1.28.
    static constexpr double ScaleY = 1.2;

protected:
    std::span<const Row> subTopicRows() const override;
    std::span<const Drawing> drawings() const override;
    void setDefaults(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawSquareRoot();
    void DrawRootOfProduct();
    void DrawCubeRoot();
    // The outline of a cube with 100-unit edges, its front face square on
    // the screen, and its three edge directions labelled with the side.
    void drawCube(const QString& side);
};
