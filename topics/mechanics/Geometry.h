#pragma once

#include "library/Rounding.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPointF>

// "Geometry": nine constructions made with a straight edge and a pair of
// compasses, each drawn with its numbered instructions.  The action button
// walks through a construction stage by stage; three constructions work
// with an angle the user enters.
class Geometry : public ValueButtonForm<Geometry> {
    Q_OBJECT
public:
    Geometry();

    // The angle of sub-topics 3, 4 and 6, in degrees from 10 to 90, as typed.
    double ConstructionAngle = 50;
    // 0: every stage is drawn; -1: step mode, the stages up to StepCount.
    int16_t StepMode = 0;
    // In step mode, the last stage drawn (stages count from 0).
    int16_t StepCount = 0;

    // The number of stages of a sub-topic's construction.
    static int stageCount(int subTopic);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    // Whether stage k of the construction is drawn.
    bool shows(int stage) const { return StepMode == 0 || StepCount >= stage; }

    void DrawBisectLine();
    void DrawPerpendicular();
    void DrawDivideLongLengths();
    void DrawBisectAngle();
    void DrawRhombusCentre();
    void DrawCircleCentre();
    void DrawCopyAngle();
    void DrawAngles30And60();
    void DrawAngles90And45();

    // The pieces the constructions share.
    // A ray from a point at an angle (degrees); its end, in drawing units.
    static QPointF ray(QPointF from, double length, double angle, int32_t colour, Int16 style = 0,
                       const QString& label = QString(), bool boldLabel = false, bool withHead = false);
    // An arc about a centre from one angle to another (degrees).
    static void arc(QPointF centre, double radius, int32_t colour, double from, double to, double mode = 0);
    // The angle mark at a vertex: the angle sign and a dotted arc of the
    // window's angle.
    void angleMark(QPointF vertex) const;
    // The two marks of a distance bisected with the compasses, its
    // bisector and a note.
    static void bisectionPattern(Int16 x1, Int16 y, const QString& note, int32_t colour);
};
