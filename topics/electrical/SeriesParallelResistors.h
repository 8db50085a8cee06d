#pragma once

#include "library/Rounding.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPoint>
#include <QPointF>
#include <cstdint>
#include <memory>
#include <optional>

class DraggedControls;

// "Series/Parallel Resistors": resistors in series, two and three in
// parallel, two series-parallel networks and the triangle method, a
// graphical construction for two parallel resistors with two pointers the
// user drags along its scales.  Every set-up restores all values and both
// pointer positions.
class SeriesParallelResistors : public ValueButtonForm<SeriesParallelResistors> {
    Q_OBJECT
public:
    SeriesParallelResistors();
    ~SeriesParallelResistors() override;

    // The pointers of the triangle method: Picture3 on the R1 scale,
    // Picture4 beside the R2 scale.  Both are children of Picture1.
    PictureBox* Picture3 = nullptr;
    PictureBox* Picture4 = nullptr;

    // A pointer dropped on the drawing area at a position in its scale (the
    // mouse position at the release).  Moves the pointer only while the
    // triangle method is shown; redraws in every sub-topic.
    void dropOnPicture(QWidget* source, QPointF position);

    // The window's values, readable for tests.
    double equivalentResistance() const { return EquivalentResistance; }
    double circuitCurrent() const { return CircuitCurrent; }
    QPointF r1Pointer() const { return {R1PointerX, R1PointerY}; }
    QPointF r2Pointer() const { return {R2PointerX, R2PointerY}; }
    int32_t readingR1() const { return ReadingR1; }
    int32_t readingR2() const { return ReadingR2; }

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void DrawSeriesResistors();
    void DrawTwoParallelResistors();
    void DrawThreeParallelResistors();
    void DrawSeriesParallelResistors();
    void DrawFurtherSeriesParallel();
    void DrawTriangleMethod();

    // Parts of the triangle method.
    void drawTriangleScales();
    void placePointers();
    void drawTriangleProof();
    void writeTriangleCalculations(double requ);

    // name = 1 over (1/first + 1/second); returns the x where its main bar
    // ends, or none when a step failed.
    std::optional<double> PrintReciprocalFormula(Int16 x, Int16 y, Int16 sizeCode, const QString& name,
                                                int32_t colour, const QString& first, const QString& second,
                                                int16_t bold);


    double SupplyVoltage = 25;
    double Resistance1 = 4700;
    double Resistance2 = 2500;
    double Resistance3 = 100;
    double Resistance4 = 33;
    double Resistance5 = 66;
    double EquivalentResistance = 0;
    double CircuitCurrent = 0;

    double R1PointerX = 300;
    double R1PointerY = 275;
    double R2PointerX = 160;
    double R2PointerY = 110;
    int32_t ReadingR1 = 0;
    int32_t ReadingR2 = 0;

    std::unique_ptr<DraggedControls> m_drag; // the two pointers
};
