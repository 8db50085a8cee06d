#pragma once

#include "shell/SubTopicRow.h"

#include <QString>
#include <cstdint>

class Label;
class Slider;

// "Angles and Parallels": the names of angles and the angles formed where a
// line crosses another line or two parallel lines.  The window has no
// values of its own: the angle is the slider's, whose range and start each
// set-up gives, and every move of the slider redraws the figure.  It offers
// neither notes nor calculations.
class AnglesParallel : public SubTopicTableForm<AnglesParallel> {
    Q_OBJECT
public:
    AnglesParallel();

    Q_INVOKABLE void Proc_1() override;

    // The angle in whole degrees, and the prompt under it.
    Slider* Slider1 = nullptr;
    Label* Label1 = nullptr;

    // The slider's range and start value of a sub-topic.
    struct SliderRange {
        int16_t minimum;
        int16_t maximum;
        int16_t start;
    };
    static SliderRange sliderRange(int subTopic);

protected:
    std::span<const Row> subTopicRows() const override;
    void drawSubTopic(int subTopic) override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    void DrawAngleNames(int16_t s);
    void DrawVerticallyOppositeAngles(int16_t s);
    void DrawAlternateAngles(int16_t s);
    void DrawCorrespondingAngles(int16_t s);
    void DrawSupplementaryAngles(int16_t s);

    // The transversal through (340, 200) at s degrees crossing two
    // horizontal parallels 80 units from the centre on either side; what
    // the three parallel sub-topics mark on it differs.
    struct ParallelMarks;
    void drawParallelFigure(int16_t s, const ParallelMarks& marks);
};
