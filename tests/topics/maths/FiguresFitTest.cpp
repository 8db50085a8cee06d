#include "support/FiguresFit.h"

#include "topics/maths/CurvesAngleConversion.h"
#include "topics/maths/Graphing.h"
#include "topics/maths/SlopeTranslation.h"
#include "topics/maths/TriangleRatios.h"

namespace {

// The sine's drawn peak is capped: at 0 degrees, where the marked
// amplitude is nothing, the curve stays in the picture, under the "+y"
// label and clear of the notes below it.
class SineFit : public FiguresFit<CurvesAngleConversion> {
protected:
    SineFit() : FiguresFit(QStringLiteral("CurvesAngleConversion")) {}
};

TEST_F(SineFit, AtEveryAngle)
{
    checkFitsAtEach(0, 1, {"0", "180", "90", "360"});
}

// A right-angled triangle with a long opposite side, or sides of 31
// digits, stays in the picture.
class RatioTriangleFit : public FiguresFit<TriangleRatios> {
protected:
    RatioTriangleFit() : FiguresFit(QStringLiteral("TriangleRatios")) {}
};

TEST_F(RatioTriangleFit, AtTheRangeEnds)
{
    checkFiguresStayIn({{2, {{0, "1"}, {1, "52.5"}}}, {2, {{1, huge()}}}, {3, {{0, "50"}}}, {3, {{0, huge()}}}});
}

// The gradient lines stop at the grid's edge.
class GradientLineFit : public FiguresFit<Graphing> {
protected:
    GradientLineFit() : FiguresFit(QStringLiteral("Graphing")) {}
};

TEST_F(GradientLineFit, AtTheGridsEdges)
{
    checkFiguresStayIn({{7, {{1, "12"}}}, {7, {{0, "-12"}, {1, "-12"}}}, {8, {{1, "12"}, {3, "-12"}}}});
}

// Boxes translated or mirrored beyond the grid: the grid closes up so that
// they stay in the picture.
class BoxGridFit : public FiguresFit<SlopeTranslation> {
protected:
    BoxGridFit() : FiguresFit(QStringLiteral("SlopeTranslation")) {}
};

TEST_F(BoxGridFit, BoxesBeyondTheGrid)
{
    checkFiguresStayIn({
        {4, {{0, "12"}, {1, "12"}, {3, "5"}, {4, "8"}, {5, "8"}}},
        {4, {{0, "-12"}, {1, "-12"}, {3, "5"}, {4, "-8"}, {5, "-8"}}},
        {5, {{0, "-12"}, {1, "-12"}, {2, "5"}, {3, "5"}}},
        {5, {{0, "12"}, {1, "12"}, {2, "5"}, {3, "5"}}},
    });
}

} // namespace
