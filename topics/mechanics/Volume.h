#pragma once

#include "library/Rounding.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

// "Volume": the volumes of a cylinder, a triangular prism, a pyramid, a cone
// and a sphere, each drawn to scale from the lengths entered (in
// centimetres) with its formula, an example for the equation editor and the
// worked calculation.  Every set-up restores the defaults.
class Volume : public ValueButtonForm<Volume> {
    Q_OBJECT
public:
    Volume();

    // The window's lengths in centimetres.
    double RadiusValue = 2.5;
    double LengthValue = 4;
    double BaseValue = 5;
    double HeightValue = 10;
    double DiameterValue = 75;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    void DrawCylinderVolume();
    void DrawPrismVolume();
    void DrawPyramidVolume();
    void DrawConeVolume();
    void DrawSphereVolume();
    // The fixed example for the equation editor: its heading, its given
    // lines from y + 20 on, every `step` units, and the expression to type.
    void drawExample(Int16 y, const QStringList& given, Int16 step, Int16 editorY, const QString& expression);
};
