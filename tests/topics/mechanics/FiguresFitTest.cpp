#include "support/FiguresFit.h"

#include "platform/Slider.h"
#include "topics/mechanics/AreaOccupied.h"
#include "topics/mechanics/Machines.h"
#include "topics/mechanics/MotionForce.h"
#include "topics/mechanics/Optics.h"
#include "topics/mechanics/SurfaceAreaSymmetry.h"
#include "topics/mechanics/Volume.h"

#include <QRegularExpression>

#include <cstdlib>
#include <optional>
#include <utility>

namespace {

class AreaFiguresFit : public FiguresFit<AreaOccupied> {
protected:
    AreaFiguresFit() : FiguresFit(QStringLiteral("AreaOccupied")) {}
};

TEST_F(AreaFiguresFit, AtOrdinaryEntries)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
    } cases[] = {
        {2, {{1, "60"}}},            // triangle: base 28, side 60
        {2, {{1, "60"}, {2, "90"}}}, // and upright
        {1, {{3, "30"}}},            // trapezium: angle a 30 to 170
        {1, {{3, "150"}}},
        {1, {{3, "170"}}},
        {3, {{1, "1"}}},             // annulus: Rb 1 to 5 with Ra 33
        {3, {{1, "5"}}},
        {5, {{0, "5"}}},             // pyramid net: base 5
        {4, {{0, "35"}, {1, "4"}}},  // a flat cylinder: its base clear of the texts under it
        {4, {{1, "40"}, {0, "1.2"}}}, // a thin cylinder: its name clear of the length's arrowhead
        {2, {{2, "17"}, {0, "6220"}}}, // a flat triangle: its height named beside its dimension
        // Flat parallelograms: the note under angle b's mark.
        {0, {{0, "500"}, {1, "10"}}},
        {0, {{0, "200"}, {1, "3"}, {2, "170"}}},
    };
    for (const auto& c : cases) {
        const QStringList found = findingsAfter(c.subTopic, c.entries);
        EXPECT_TRUE(found.isEmpty()) << "sub-topic " << c.subTopic << ": " << found.join(u'\n').toStdString();
    }
}

// The corner letters of a flat parallelogram or trapezium stand clear of
// the sides and the angles' marks, inside or outside their corners.
TEST_F(AreaFiguresFit, CornerLettersClearOfFlatFigures)
{
    const struct {
        int subTopic;
        Entries entries;
    } cases[] = {
        {0, {{0, "500"}, {1, "10"}}},
        {0, {{0, "200"}, {1, "3"}, {2, "170"}}},
        {1, {{0, "0.17"}, {1, "20"}}},
    };
    for (const auto& c : cases) {
        FitRecording recording;
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.entries)
            EXPECT_TRUE(enterValue(window, button, typed)) << typed.toStdString();
        TourStop stop;
        stop.window = window;
        stop.windowName = QStringLiteral("AreaOccupied");
        stop.subTopic = c.subTopic;
        QStringList letters;
        for (const FitFinding& finding : fitFindings(stop)) {
            if (finding.fault.kind != TextFitFault::LeavesPicture && finding.fault.text.text.size() == 1)
                letters << describeFinding(finding);
        }
        EXPECT_TRUE(letters.isEmpty()) << "sub-topic " << c.subTopic << ": " << letters.join(u'\n').toStdString();
    }
}

// The parallelogram with no base, or a slant side of 31 digits, stays below
// the example and in the picture.
TEST_F(AreaFiguresFit, ParallelogramAtItsRangeEnds)
{
    checkFiguresStayIn({{0, {{0, "0"}}}, {0, {{1, huge()}}}});
}

// The pyramid net's triangle names stand clear of their triangles' sides
// when the triangles have no base or no height.
TEST_F(AreaFiguresFit, PyramidNamesClearOfFlatTriangles)
{
    for (const QList<QPair<int, QString>>& entries : {QList<QPair<int, QString>>{{0, "0"}},
                                                      QList<QPair<int, QString>>{{1, "0"}}}) {
        const QStringList found = findingsAfter(5, entries).filter(QStringLiteral("crossed"));
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

class ConeFigureFit : public FiguresFit<SurfaceAreaSymmetry> {
protected:
    ConeFigureFit() : FiguresFit(QStringLiteral("SurfaceAreaSymmetry")) {}
};

// The sector of a cone of diameter 150 and slant 100 turns 270 degrees: it
// stays clear of "Curved Surface Area", and a half turn clear of "Shape of
// cone".
TEST_F(ConeFigureFit, SectorsOfEveryTurnFit)
{
    checkFitsAtEach(0, 1, {"150", "199", "100", "10"});
}

// A cone with no slant height lays out a sector of no angle: its one
// radius, not a circle through the texts round it.
TEST_F(ConeFigureFit, SectorOfNoAngleIsItsRadius)
{
    const QStringList found = findingsAfter(0, {{1, "0"}}).filter(QStringLiteral("crossed"));
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// A slant much longer than the radius lays out a sector of a small radius,
// a short slant a cone of a small diameter: the slant's value and "d" stand
// past their dimensions' ends, clear of the arrowheads, where they do not
// fit between them.
TEST_F(ConeFigureFit, SlantValueClearOfAShortDimension)
{
    for (const QList<QPair<int, QString>>& entries :
         {QList<QPair<int, QString>>{{0, "0.01"}}, QList<QPair<int, QString>>{{0, "0.1"}},
          QList<QPair<int, QString>>{{0, "0.03"}, {1, "90"}}, QList<QPair<int, QString>>{{1, "0.1"}},
          QList<QPair<int, QString>>{{0, "3"}, {1, "0.4"}}}) {
        const QStringList found = findingsAfter(0, entries);
        EXPECT_TRUE(found.isEmpty()) << entries.back().second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

class LampFigureFit : public FiguresFit<Optics> {
protected:
    LampFigureFit() : FiguresFit(QStringLiteral("Optics")) {}
};

// The lamp and its "Candelas" label stay in the picture over the whole
// travel of the "Vertical d" slider.
TEST_F(LampFigureFit, AtEveryHeight)
{
    FitRecording recording;
    ASSERT_NE(open(8), nullptr);
    for (int height : {window->Slider1->min(), 150, window->Slider1->max()}) {
        window->Slider1->setValue(height);
        const QStringList found = shown(8, Texts::Inside);
        EXPECT_TRUE(found.isEmpty()) << height << ": " << found.join(u'\n').toStdString();
    }
}

// The figures of the machines at the ends of the ranges their values
// take: pulleys beside one of no radius, the unmoved single pulley, the
// largest gear wheels, forces of 31 digits or pointing back past their
// start.
class MachinesFiguresFit : public FiguresFit<Machines> {
protected:
    MachinesFiguresFit() : FiguresFit(QStringLiteral("Machines")) {}
};

TEST_F(MachinesFiguresFit, AtTheirRangeEnds)
{
    checkFiguresStayIn({
        {2, {{2, "0"}}},
        {2, {{1, huge()}}},
        {6, {{1, "0"}}},
        {7, {{0, "0"}}},
        {10, {{1, "60"}, {2, "60"}}},
        {13, {{0, "0"}}},
        {13, {{1, huge()}}},
        {14, {{0, "0"}}},
        {14, {{1, "-130"}}},
        {14, {{2, huge()}}},
        {15, {{0, huge()}}},
        {16, {{0, huge()}}},
        {16, {{1, "230"}}},
        {17, {{4, huge()}}},
        {17, {{5, "230"}}},
    });
}

// The machines' texts stand clear of their figures at the ends of the
// ranges: the beam's distances keep room for their labels, and the forces'
// names move clear of the other forces, their projections, the axes and
// the texts round the figure.
TEST_F(MachinesFiguresFit, TextsClearAtTheirRangeEnds)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
    } cases[] = {
        {1, {{1, "0"}}},        // no d1: the pivot on the beam's end
        {1, {{2, "1.895"}}},    // a short d2 beside the pivot
        {14, {{1, "-130"}}},    // force A pointing back down
        {14, {{1, "0"}}},       // force A along the 0 degree axis, over its name
        {15, {{1, "0"}}},       // F1 along the 0 degree axis
        {15, {{7, "0"}}},       // F4 along the axis
        {16, {{2, "0"}}},       // F2 of nothing
        {8, {{1, huge()}}},     // a load of 28 digits
        {9, {{1, "0"}}},        // a driver pulley of no diameter
        {9, {{2, "0"}}},        // a driven pulley of none
    };
    for (const auto& c : cases) {
        const QStringList found = findingsAfter(c.subTopic, c.entries);
        EXPECT_TRUE(found.isEmpty()) << "sub-topic " << c.subTopic << ": " << found.join(u'\n').toStdString();
    }
}

// At values a student types: pulleys of much the same radius, a long
// effort before the advantage, wheels of one shaft of much the same size or
// too large for a name over them, a force pointing back at the picture's
// edge, a force through the object's name.
TEST_F(MachinesFiguresFit, TextsClearAtTypedValues)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
        const char* concerning; // the kind of finding the case is about
    } cases[] = {
        {2, {{1, "66"}}, "overlap"},   // Ra beside Rb of 60
        {2, {{2, "27"}}, "overlap"},   // Rb beside Ra of 25
        {3, {{1, "2.2"}}, "overlap"},  // an effort of 0.01349N
        {12, {{2, "45"}}, "overlap"},  // I1 of 45 beside I2 of 50
        {12, {{3, "110"}}, "overlap"}, // I2 of 110 beside I1 of 100
        {12, {{3, "250"}}, "outside"}, // I2 of 250 over the picture's top
        {14, {{3, "135"}}, "outside"}, // force B back at the left edge
        {17, {{4, "198"}}, "overlap"}, // F3 across the object's name
    };
    for (const auto& c : cases) {
        QStringList found = findingsAfter(c.subTopic, c.entries);
        found = found.filter(QString::fromUtf8(c.concerning));
        EXPECT_TRUE(found.isEmpty()) << "sub-topic " << c.subTopic << ": " << found.join(u'\n').toStdString();
    }
}

// Several values typed at once, as a student types them: wheels of the
// idler and compound trains of very different sizes or many teeth stay under the
// formulas and their names clear of the formulas' words; a pulley of a
// small radius beside a large one keeps its rim and its force clear of the
// texts round it; the beam draws its pivot and load where the distances put
// them, with the distances' names clear of their arrowheads.
TEST_F(MachinesFiguresFit, TextsClearAtMixedValues)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
    } cases[] = {
        {12, {{0, "900"}, {1, "10"}, {2, "60"}, {3, "12"}, {4, "110"}}},
        {12, {{1, "11"}, {2, "40"}, {3, "10"}, {4, "135"}}},
        {12, {{4, "230"}}},
        {12, {{1, "10"}, {2, "10"}, {3, "10"}, {4, "250"}}},
        {12, {{1, "250"}, {2, "250"}, {3, "250"}, {4, "250"}}},
        // A small driver or driven wheel beside a large idler: its name
        // moves out from under the idler's rim.
        {11, {{1, "12"}, {2, "60"}}},
        {11, {{1, "40"}, {2, "90"}, {3, "11"}}},
        {2, {{1, "12"}}},
        {2, {{1, "8"}}},
        {2, {{1, "40"}, {2, "4"}}},
        {2, {{1, "50"}, {2, "6"}}},
        {2, {{1, "3"}, {2, "45"}}},
        {1, {{0, "420"}, {1, "3.1"}, {2, "0.52"}}},
        {1, {{0, "500"}, {1, "1.5"}, {2, "0.3"}}},
        {1, {{0, "350"}, {1, "340"}, {2, "4"}}},
        // A shallow incline: the height's value beside its dimension, clear
        // of the length's arrow and the ground.
        {4, {{0, "4"}, {1, "6"}}},
        {4, {{1, "1"}}},
        {4, {{1, "3"}}},
        // A hanging load longer than the block's body.
        {8, {{0, "4"}, {1, "50300"}}},
        // A belt pulley too small to hold its diameter between the
        // arrowheads, or its speed over its centre line.
        {9, {{0, "100"}, {1, "0.41"}}},
        {9, {{1, "100"}, {2, "1"}}},
        {9, {{1, "3"}, {2, "3"}}},
        // A lever distance too short for its name between its arrows.
        {3, {{1, "1"}}},
        {3, {{2, "1"}}},
        {3, {{0, "10"}, {1, "0.036"}}},
    };
    for (const auto& c : cases) {
        const QStringList found = findingsAfter(c.subTopic, c.entries);
        EXPECT_TRUE(found.isEmpty()) << "sub-topic " << c.subTopic << " after " << c.entries.size()
                                     << " entries ending " << c.entries.back().second.toStdString() << ": "
                                     << found.join(u'\n').toStdString();
    }
}

// The pivot and the load stand on the beam where the distances put them,
// the beam running 430 units: a short d2 beside a long beam puts the load
// just past the pivot, not a label's width away.
TEST_F(MachinesFiguresFit, PivotAndLoadWhereTheDistancesPutThem)
{
    const struct {
        const char* length;
        const char* d1;
        const char* d2;
    } cases[] = {{"420", "3.1", "0.52"}, {"300", "150", "2"}, {"500", "20", "100"}};
    for (const auto& c : cases) {
        ASSERT_NE(open(1), nullptr);
        for (const auto& [button, typed] : {std::pair{0, c.length}, std::pair{1, c.d1}, std::pair{2, c.d2}})
            ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(typed)));
        // The pivot's base is the white filled box 40 units wide under it;
        // the load hangs from the dashed line that starts lowest, under the
        // beam (the beam's ends have theirs from above it).
        window->Picture1->setShapeRecording(true);
        window->results();
        double pivot = -1;
        double load = -1;
        double loadTop = -1;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::FilledBox && shape.colour == QColor(Qt::white)
                && std::abs(std::abs(shape.to.x() - shape.from.x()) - 40) < 1.5)
                pivot = (shape.from.x() + shape.to.x()) / 2;
            if (shape.kind == ShapeLogEntry::Line && shape.lineStyle == 2 && shape.from.x() == shape.to.x()
                && shape.from.y() > loadTop) {
                loadTop = shape.from.y();
                load = shape.from.x();
            }
        }
        window->Picture1->setShapeRecording(false);
        const double apart = 430 * std::atof(c.d2) / std::atof(c.length);
        EXPECT_NEAR(load - pivot, apart, 2) << c.length << ", " << c.d1 << ", " << c.d2;
    }
}

// The graph lines stop at the grid's edge: a pivot on the top line, points
// at the grid's ends.
class MotionFiguresFit : public FiguresFit<MotionForce> {
protected:
    MotionFiguresFit() : FiguresFit(QStringLiteral("MotionForce")) {}
};

TEST_F(MotionFiguresFit, GraphLinesAtTheGridsEdges)
{
    checkFiguresStayIn({{1, {{1, "24"}}}, {2, {{0, "0"}}}, {2, {{0, "40"}}}, {2, {{1, "24"}}}});
}

// The points' labels stand clear of the line through them and of the
// example journey when the two points are level.
TEST_F(MotionFiguresFit, PointLabelsClearOfLevelLines)
{
    for (const QList<QPair<int, QString>>& entries :
         {QList<QPair<int, QString>>{{1, "12"}}, QList<QPair<int, QString>>{{3, "24"}},
          QList<QPair<int, QString>>{{0, "40"}}}) {
        const QStringList found = findingsAfter(2, entries).filter(QStringLiteral("crossed"));
        EXPECT_TRUE(found.isEmpty()) << entries.front().first << ": " << found.join(u'\n').toStdString();
    }
}

// The points' labels and the differences' dimensions stand clear of the
// line, the journey, the projections and each other: a steep line through
// point 1, a point near the velocity axis, a short rise.
TEST_F(MotionFiguresFit, VelocityGraphLabelsClearOfTheLines)
{
    for (const QList<QPair<int, QString>>& entries :
         {QList<QPair<int, QString>>{{2, "5"}}, QList<QPair<int, QString>>{{2, "0.26"}},
          QList<QPair<int, QString>>{{2, "0.439"}, {3, "59.5"}, {0, "2.1"}},
          QList<QPair<int, QString>>{{3, "1"}, {1, "0.025"}}}) {
        const QStringList found = findingsAfter(2, entries);
        EXPECT_TRUE(found.isEmpty()) << entries.front().second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// The bands along the graph's blue dimensions, each line's ends and the
// gap its value stands in, 6 units either side, with the texts that reach
// into each.
QList<QPair<QRectF, QStringList>> dimensionBands(const PictureBox& picture)
{
    std::vector<QRectF> bands;
    for (const ShapeLogEntry& shape : picture.shapeLog()) {
        if (shape.kind != ShapeLogEntry::Line || shape.colour != QColor(Qt::blue))
            continue;
        const QRectF piece = QRectF(shape.from, shape.to).normalized();
        // The pieces of one line either side of its gap make one band.
        const auto same = std::find_if(bands.begin(), bands.end(), [&](const QRectF& band) {
            return (piece.width() == 0 && band.width() == 0 && piece.left() == band.left())
                || (piece.height() == 0 && band.height() == 0 && piece.top() == band.top());
        });
        if (same != bands.end())
            *same = same->united(piece);
        else
            bands.push_back(piece);
    }
    QList<QPair<QRectF, QStringList>> found;
    for (const QRectF& band : bands) {
        const QRectF around = band.adjusted(-6, -6, 6, 6);
        QStringList inside;
        for (const TextLogEntry& text : picture.textLog())
            if (text.ink.intersects(around))
                inside << text.text;
        found.append({around, inside});
    }
    return found;
}

// The path's name and letters keep out of the rise's and the run's
// dimensions, where only their values stand, and every text stays clear:
// at any angle of the line, with the pivot where the line runs near the
// path's name.
TEST_F(MotionFiguresFit, OnlyValuesBesideTheDimensions)
{
    static const QRegularExpression value(QStringLiteral("^[0-9.]+$"));
    for (const auto& [x, y] : {std::pair{"25", "19.5"}, std::pair{"10", "12.6"}, std::pair{"30", "21"}}) {
        const FitRecording recording;
        ASSERT_NE(open(1), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(x)));
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(y)));
        QStringList found;
        for (int angle = 0; angle < 360; angle += 2) {
            window->GradientAngle = angle;
            window->Picture1->setShapeRecording(true);
            window->results();
            for (const auto& [band, inside] : dimensionBands(*window->Picture1))
                for (const QString& text : inside)
                    if (!value.match(text).hasMatch())
                        found << QStringLiteral("%1 degrees: \"%2\" beside the dimension at (%3, %4)")
                                     .arg(angle)
                                     .arg(text)
                                     .arg(band.x())
                                     .arg(band.y());
            window->Picture1->setShapeRecording(false);
            for (const QString& finding : shown(1))
                found << QStringLiteral("%1 degrees: %2").arg(angle).arg(finding);
        }
        EXPECT_TRUE(found.isEmpty()) << x << ", " << y << ":\n" << found.mid(0, 8).join(u'\n').toStdString();
    }
}

// A length change too short to hold its name between its arrowheads is
// named beside it, clear of the bars' end lines.
TEST_F(MotionFiguresFit, ShortChangeNamesClearOfTheBarsLines)
{
    checkFitsAtEach(8, 1, {"4", "1", "10", "20"});
}

// The friction forces' dimensions are as long as their names and values:
// a value of many figures stays clear of the arrowheads.
TEST_F(MotionFiguresFit, ForceNamesInsideTheirDimensions)
{
    checkFitsAtEach(6, 1, {"0.0143", "195.1", "12345.6"});
}

// A steep ray's source stays below the picture's top.
class RaySourceFit : public FiguresFit<Optics> {
protected:
    RaySourceFit() : FiguresFit(QStringLiteral("Optics")) {}
};

TEST_F(RaySourceFit, AtTheSteepestRays)
{
    checkFiguresStayIn({{2, {{0, "10"}}}, {5, {{0, "0"}}}});
}

// The reflection's names and angle marks stand clear of the rays, the
// normal, the source and each other at any angle of incidence: near the
// normal the rays meet at a small angle.
TEST_F(RaySourceFit, ReflectionNamesClearAtSmallAngles)
{
    for (const char* angle : {"2", "10", "13", "17", "25"}) {
        const QStringList found = findingsAfter(2, {{0, QString::fromLatin1(angle)}});
        EXPECT_TRUE(found.isEmpty()) << angle << ": " << found.join(u'\n').toStdString();
    }
}

// The apparent distance's names and angle marks stand clear of the rays,
// the normal, the source and the object's lines at small angles and
// indices, the incidence mark off its arc, and "Actual" clear of the
// apparent level where an index of 2 brings it to the dimension's middle.
TEST_F(RaySourceFit, ApparentDistanceNamesClearAtSmallAngles)
{
    for (const QList<QPair<int, QString>>& entries :
         {QList<QPair<int, QString>>{{0, "0.3"}}, QList<QPair<int, QString>>{{0, "0.6"}, {1, "0.6"}},
          QList<QPair<int, QString>>{{0, "4"}}, QList<QPair<int, QString>>{{0, "12"}, {1, "3"}},
          QList<QPair<int, QString>>{{0, "44.3"}}, QList<QPair<int, QString>>{{0, "38"}, {1, "1.2"}},
          QList<QPair<int, QString>>{{1, "2"}}, QList<QPair<int, QString>>{{1, "2"}, {2, "50"}}}) {
        const QStringList found = findingsAfter(5, entries);
        EXPECT_TRUE(found.isEmpty()) << entries.front().second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// A steep ray emerging from the slab stops short of the formulas under it.
TEST_F(RaySourceFit, EmergingRayClearOfTheFormulas)
{
    for (const QList<QPair<int, QString>>& entries :
         {QList<QPair<int, QString>>{{0, "27"}}, QList<QPair<int, QString>>{{0, "14"}, {1, "0.6"}},
          QList<QPair<int, QString>>{{0, "5"}}}) {
        const QStringList found = findingsAfter(4, entries);
        EXPECT_TRUE(found.isEmpty()) << entries.front().second.toStdString() << ": " << found.join(u'\n').toStdString();
    }
}

// The optical fibre's names stand clear of the ray, its arrowheads, the
// normal and each other, whole inside the picture, at every angle the
// slider sets, both ends included, and at every size the tour looks at:
// from the critical angle on the ray zig-zags through the whole core, where
// the glass's names stood, and past the fibre's end.
class FibreFit : public FiguresFit<Optics> {
protected:
    FibreFit() : FiguresFit(QStringLiteral("Optics")) {}

    // What `check` finds on the sub-topic at each value of Slider1, at each
    // size the tour looks at.
    template <typename Check>
    void checkEverySliderValue(int subTopic, Check check)
    {
        for (const TourSize size : AllTourSizes) {
            const FitRecording recording;
            setTourSize(mainWindow(), size);
            ASSERT_NE(open(subTopic), nullptr);
            showAtTourSize(window, size);
            QStringList found;
            for (int value = window->Slider1->min(); value <= window->Slider1->max(); ++value) {
                window->Slider1->setValue(value);
                for (const QString& finding : check())
                    found << QStringLiteral("slider %1: %2").arg(value).arg(finding);
            }
            EXPECT_TRUE(found.isEmpty()) << tourSizeName(size).toStdString() << ", " << found.size()
                                         << " findings:\n"
                                         << found.mid(0, 12).join(u'\n').toStdString();
            registry().unload(window);
        }
    }
};

constexpr int Fibre = 6;

TEST_F(FibreFit, NamesClearAtEveryAngleAndSize)
{
    // From 10 to 51 degrees in fifths of a degree.
    ASSERT_NE(open(Fibre), nullptr);
    EXPECT_EQ(window->Slider1->min(), 50);
    EXPECT_EQ(window->Slider1->max(), 255);
    checkEverySliderValue(Fibre, [this] { return shownFitFindings(window, QStringLiteral("Optics"), Fibre); });
}

// The refracted ray's name stands on the black above the fibre or wholly
// in the white air band, a unit or more off the band's top edge, at every
// angle of incidence the slider sets below the critical angle.
TEST_F(FibreFit, RefractedNameClearOfTheAirBandsEdge)
{
    checkEverySliderValue(Fibre, [this] {
        window->Picture1->setShapeRecording(true);
        window->results();
        // The band's top edge: the upper white filled box's top.
        std::optional<double> edge;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            if (shape.kind == ShapeLogEntry::FilledBox && shape.colour == QColor(Qt::white))
                edge = std::min(edge.value_or(shape.from.y()), std::min(shape.from.y(), shape.to.y()));
        window->Picture1->setShapeRecording(false);
        QStringList found;
        if (!edge)
            return QStringList{QStringLiteral("no air band")};
        for (const TextLogEntry& text : window->Picture1->textLog())
            if (text.text == QStringLiteral("Refracted ray") && text.ink.top() < *edge + 1 && text.ink.bottom() > *edge - 1)
                found << QStringLiteral("its letters from %1 to %2 across the edge at %3")
                             .arg(text.ink.top())
                             .arg(text.ink.bottom())
                             .arg(*edge);
        return found;
    });
}

// The plane mirror's rays' names and the angle between them stand inside
// the picture, clear of the rays, the normals and each other, over the whole travel of the distance slider
// at several angles between the rays and of the angle slider at several
// distances: far off, the incident rays' names no longer run off the
// right edge; near, "Reflected ray r" keeps off the second ray's normal.
TEST_F(FibreFit, PlaneMirrorNamesClearAtEverySetting)
{
    constexpr int PlaneMirror = 3;
    const FitRecording recording;
    ASSERT_NE(open(PlaneMirror), nullptr);
    Slider& distance = *window->Slider1;
    Slider& spacing = *window->Slider2;
    QStringList found;
    // The names, not the angle marks' letters: where the rays are close
    // the marks have no room clear of the normals.
    static const QRegularExpression name(QStringLiteral("(outside the picture|crossed): \"[A-Za-z]{3}"));
    const auto check = [&] {
        for (const QString& finding : shown(PlaneMirror).filter(name))
            found << QStringLiteral("distance %1, angle %2: %3").arg(distance.value()).arg(spacing.value()).arg(finding);
    };
    for (const int angle : {spacing.min(), 64, 125, 190, spacing.max()}) {
        spacing.setValue(angle);
        for (int value = distance.min(); value <= distance.max(); ++value) {
            distance.setValue(value);
            check();
        }
    }
    for (const int value : {distance.min(), 150, 235, distance.max()}) {
        distance.setValue(value);
        for (int angle = spacing.min(); angle <= spacing.max(); ++angle) {
            spacing.setValue(angle);
            check();
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.size() << " findings:\n" << found.mid(0, 16).join(u'\n').toStdString();
}

// A flat pyramid's back edge stays below the picture's top.
class PyramidFit : public FiguresFit<Volume> {
protected:
    PyramidFit() : FiguresFit(QStringLiteral("Volume")) {}
};

TEST_F(PyramidFit, WithNoHeight)
{
    checkFiguresStayIn({{2, {{0, "99"}, {1, "0"}}}, {2, {{0, "0"}, {1, "99"}}}});
}

// A solid's dimensions too short for their names put the names beside
// them, clear of the arrowheads; the cylinder's radius stands above its
// length's dimension.
TEST_F(PyramidFit, NamesClearOfShortDimensions)
{
    const struct {
        int subTopic;
        QList<QPair<int, QString>> entries;
    } cases[] = {
        {0, {{0, "0.02"}}},
        {0, {{0, "0.3"}, {1, "40"}}},
        {0, {{1, "0.05"}}},
        {2, {{0, "0.03"}}},
        {2, {{0, "0.5"}, {1, "30"}}},
        {2, {{1, "2.58"}}},
        {2, {{1, "0.5"}}},
        {3, {{1, "1.5"}, {0, "30"}}},
        {3, {{1, "0.2"}}},
    };
    for (const auto& c : cases) {
        const QStringList found = findingsAfter(c.subTopic, c.entries);
        EXPECT_TRUE(found.isEmpty()) << "sub-topic " << c.subTopic << " ending " << c.entries.back().second.toStdString()
                                     << ": " << found.join(u'\n').toStdString();
    }
}

// A wide flat cone is drawn smaller, its base clear of the line of text
// at its left.
TEST_F(PyramidFit, FlatConeClearOfTheTextBeside)
{
    const QStringList found = findingsAfter(3, {{1, "0"}}).filter(QStringLiteral("crossed"));
    EXPECT_TRUE(found.filter(QStringLiteral("solid cone")).isEmpty()) << found.join(u'\n').toStdString();
}

} // namespace
