#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "platform/Label.h"
#include "platform/UpDown.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <vector>

// "Graphing": how the constants of an equation shape its graph.  Lines
// y = n and x = n on a numbered grid; straight lines and parabolas in the
// window's own chart; the gradient at a point of a curve (a line the user
// turns with two up-down buttons) and between two points; and the average
// speed between two points of a day's distance/time graph.
class Graphing : public ValueButtonForm<Graphing> {
    Q_OBJECT
public:
    Graphing();

    Q_INVOKABLE void Proc_1() override;

    // Every set-up puts these back to their defaults.
    double Coefficient = -4.5; // n (0, 1), N (2), a (4, 5)
    double SlopeM = 0.45;      // m (3, 6)
    double ConstantC = -4;      // c (3, 5, 6)
    double CoefficientB = 6;    // b (5)
    int16_t XRange = 100;      // the charts run x from -XRange to XRange
    double PointX1 = 6.5;      // x (7), x1 (8), start time (9)
    double PointY1 = -3;        // y (7), y1 (8), start miles (9)
    double PointX2 = 8.2;      // x2 (8), end time (9)
    double PointY2 = -1;        // y2 (8), end miles (9)
    double LineAngle = 56;      // the gradient line of sub-topic 7, degrees

    // Sub-topic 7's rotate controls: UpDown1[0] turns the line by 10
    // degrees, UpDown1[1] by 1; Label2 shows its angle.
    std::array<UpDown*, 2> UpDown1{};
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;

    // Turns the gradient line by `degrees` and redraws: one press of an
    // arrow.  Beyond 360 the angle starts again at 0, below 0 at 360.
    void turnGradientLine(double degrees);

    // The chart of sub-topics 2 to 6: the grid FillChart takes (row i is
    // x = i - range, column 1 its label, columns 2.. the series), the series
    // colours and the x-axis title.
    struct ChartTable {
        QVector<QVector<QVariant>> data;
        QVector<int16_t> colours;
        int16_t columns = 0;
        QString title;
    };
    ChartTable chartTable(int subTopic) const;

    // Where the lines y = -x and y = mx + c cross: x = -c / (m + 1);
    // "undefined" when they are parallel (m = -1).
    static WorkedResult crossingOf(double m, double c);

    // The curve of sub-topics 7 and 8, y = 0.12x² - 8 in grid units: the
    // curve drawn is the one its label names.
    static double curveY(double x) { return 0.12 * x * x - 8; }

    // The gradient line of sub-topic 7 at an angle: its run and rise over
    // the 102-unit construction, in grid units, and its gradient, the tangent
    // of the angle with its sign ("undefined" upright).
    struct PointGradient {
        double run = 0;
        double rise = 0;
        WorkedResult gradient;
    };
    static PointGradient pointGradientOf(double degrees);

    // The line through two points of sub-topic 8: its angle in degrees,
    // -90 to 90, negative where it falls to the right; 90 upright;
    // "undefined" for two equal points.
    static WorkedResult lineAngleOf(double x1, double y1, double x2, double y2);

    // A clock time written as hours times 100 plus minutes (1330 is half
    // past one), in minutes after midnight.
    static double clockMinutes(double time);
    // The average speed in miles per hour between two points of the
    // distance/time graph; "undefined" for equal times.
    static WorkedResult averageSpeedOf(double startTime, double endTime, double startMiles, double endMiles);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void valueEntered(int index, double value) override;
    int16_t drawingOffset(int subTopic) const override;
    QStringList notes(int subTopic) const override;

private:
    void createRotateControls();
    void placeChart();

    void PrintVerticalTitle(int16_t x, int16_t& y, const QString& text, int32_t colour, bool bold);
    void DrawNumberedGrid(const QString& verticalTitle, int top, const QString& title);
    void DrawValueGrid(const QString& title);
    void DrawHorizontalGraph();
    void DrawVerticalGraph();
    void fillChart(int subTopic);
    void ChartDiagonals();
    void ChartStraightLine();
    void ChartQuadratic();
    void ChartQuadraticFull();
    void ChartSimultaneous();
    void printQuadraticTable(bool full);
    // The grid; `projectedRows` are the rows of projections run out left
    // of it, which the "-x" beside the axis keeps clear of; "-x" and "+x"
    // keep clear of `figure` too (a dimension standing beside the grid).
    void DrawGradientGrid(QList<double> projectedRows = {}, const QRectF& figure = QRectF());
    void DrawCurve(bool labelled);
    void DrawPointGradient();
    void DrawCurveGradient();
    void DrawDistanceTimeGrid(const QString& title);
    void DrawDistanceTimeGraph();
};
