#include "library/ClearPlace.h"
#include "library/PhasorDiagrams.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "platform/TextFit.h"
#include "support/PictureFixture.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace {
const double Degree = 0.017453292;
const QString AngleSign(QChar(0x00F8));
const QString DegreeSign(QChar(0x00B0));
} // namespace

class PhasorDiagramsTest : public PictureFixture {
protected:
    QVector<ShapeLogEntry> shapesOfKind(ShapeLogEntry::Kind kind) const
    {
        QVector<ShapeLogEntry> result;
        for (const auto& s : shapes())
            if (s.kind == kind)
                result.append(s);
        return result;
    }
    QVector<ShapeLogEntry> lines() const { return shapesOfKind(ShapeLogEntry::Line); }
    QVector<ShapeLogEntry> circles() const { return shapesOfKind(ShapeLogEntry::Circle); }

    // The rounded width of a label at size code 8, as the printers measure it.
    double labelWidth(const QString& text) const
    {
        SetTextFont(8, false);
        return std::nearbyint(picture->textWidth(text));
    }
    const TextLogEntry& printed(const QString& text) const
    {
        for (const auto& entry : picture->textLog())
            if (entry.text == text)
                return entry;
        ADD_FAILURE() << "not printed: " << text.toStdString();
        static const TextLogEntry none;
        return none;
    }
    static void expectPoint(QPointF actual, QPointF expected, const char* what, double tolerance = 1e-3)
    {
        EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
        EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
    }
    static double length(const ShapeLogEntry& s) { return std::hypot(s.to.x() - s.from.x(), s.to.y() - s.from.y()); }
};

// ---------------------------------------------------------------- complex number

TEST_F(PhasorDiagramsTest, PhasorWithProjectionsAndLabels)
{
    DrawPhasor(200, 200, 50, 2, 30, "1.73", "j1.00", Blue);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 1 + 21 + 2);
    expectPoint(drawn[0].to, {286.6025, 150}, "phasor 100 long at 30 degrees");
    for (int i = 1; i <= 21; ++i) {
        expectPoint(drawn[i].from, drawn[0].to, "arrowhead at the tip");
        EXPECT_NEAR(length(drawn[i]), 10, 1e-3) << "size 7 plus 3";
        EXPECT_EQ(drawn[i].colour, QColor(0, 0, 255));
    }
    // Dotted grey projections onto both axes.
    EXPECT_EQ(drawn[22].lineStyle, 2);
    EXPECT_EQ(drawn[22].colour, QColor(128, 128, 128));
    expectPoint(drawn[22].from, {286.6025, 200}, "real projection");
    expectPoint(drawn[22].to, drawn[0].to, "real projection");
    expectPoint(drawn[23].from, {200, 150}, "imaginary projection");
    expectPoint(drawn[23].to, drawn[0].to, "imaginary projection");

    EXPECT_EQ(printedTexts(), QStringList({"(1.73)", "(j1.00)"}));
    expectPoint({printed("(1.73)").x, printed("(1.73)").y}, {289, 200}, "real label");
    // The imaginary part's label ends left of the axis, level with the end
    // of its projection: the phasor runs up and to the right.
    EXPECT_NEAR(printed("(j1.00)").x + labelWidth("(j1.00)"), 198, 1.0);
    EXPECT_NEAR(printed("(j1.00)").y + picture->textHeight() / 2, 150, 1.0);
}

// A stroke the caller drew before the phasor, through a label's usual
// place (a formula's sign beside the plane): the label keeps clear of it.
TEST_F(PhasorDiagramsTest, LabelsKeepClearOfStrokesDrawnBefore)
{
    const struct {
        const char* name;
        QString label;
        clearplace::Segment stroke;
    } cases[] = {
        {"through the real part's label", "(1.73)", {{300, 195}, {300, 215}}},
        {"along the imaginary part's label", "(j1.00)", {{170, 150}, {196, 150}}},
    };
    for (const auto& c : cases) {
        picture->cls();
        DrawLine(0, c.stroke.from.x(), c.stroke.from.y(), 0, c.stroke.to.x() - c.stroke.from.x(),
                 c.stroke.to.y() - c.stroke.from.y(), Black);
        DrawPhasor(200, 200, 50, 2, 30, "1.73", "j1.00", Blue, std::span(&c.stroke, 1));
        const QRectF ink = printed(c.label).ink;
        ASSERT_FALSE(ink.isEmpty()) << c.name;
        EXPECT_FALSE(clearplace::crossesBox(c.stroke, ink)) << c.name;
    }
}

TEST_F(PhasorDiagramsTest, NegativeMagnitudePointsTheOtherWayWithTheHeadAwayFromTheOrigin)
{
    DrawPhasor(200, 200, 50, -2, 30, "a", "b", Red);
    const auto drawn = lines();
    ASSERT_GE(drawn.size(), 22);
    expectPoint(drawn[0].to, {113.3975, 250}, "tip in the opposite direction");
    for (int i = 1; i <= 21; ++i) {
        const double fromOrigin = std::hypot(drawn[i].to.x() - 200, drawn[i].to.y() - 200);
        EXPECT_LT(fromOrigin, 100) << "the strokes run back towards the origin";
    }
}

TEST_F(PhasorDiagramsTest, PhasorKeepsItsScreenLengthUnderTheVerticalScale)
{
    TextScaleY = 1.28;
    DrawPhasor(200, 200, 50, 2, 30, "a", "b", Black);
    EXPECT_NEAR(length(lines()[0]), 100, 1e-3);
}

TEST_F(PhasorDiagramsTest, PhasorColourOutsideThePaletteStopsAtTheArrowhead)
{
    DrawPhasor(200, 200, 50, 2, 30, "a", "b", 16);
    EXPECT_EQ(lines().size(), 1);
    EXPECT_TRUE(printedTexts().isEmpty());
}

// Several phasors from one origin, as the complex-number sums, products and
// quotients draw them: each label stays by the end of its projection, and no
// line of the diagram, no other label and no axis runs through its letters.
struct CrowdedCase {
    const char* name;
    std::vector<Phasor> phasors;
};

void PrintTo(const CrowdedCase& c, std::ostream* out)
{
    *out << c.name;
}

class CrowdedPhasorsTest : public PhasorDiagramsTest, public ::testing::WithParamInterface<CrowdedCase> {};

TEST_P(CrowdedPhasorsTest, EveryLabelStaysByItsPointClearOfEveryLineAndLabel)
{
    const CrowdedCase& c = GetParam();
    const bool wasRecording = PictureBox::fitRecording();
    PictureBox::setFitRecording(true);
    // The complex-number window's plane: origin (200, 140), axes drawn first.
    TextOffsetX = 60;
    TextScaleY = 1.28;
    DrawLine(0, 75, 140, 0, 240, 0, Black);
    DrawLine(0, 200, 40, 0, 0, 200, Black);
    int16_t bold = 0;
    PrintText(60, 135, "-r", Black, 8, bold);
    bold = 0;
    PrintText(320, 135, "+r", Black, 8, bold);
    double total = 0;
    for (const Phasor& p : c.phasors)
        total += std::fabs(p.magnitude);
    DrawPhasors(200, 140, static_cast<double>(300 / total), c.phasors);

    const QPointF origin(260, 140 * 1.28);
    const auto drawn = lines();
    SetTextFont(8, false);
    const double row = picture->textHeight();
    for (const Phasor& p : c.phasors) {
        const double length = std::fabs(p.magnitude) * 300 / total;
        const double a = (p.magnitude < 0 ? p.angle + 180 : p.angle) * Degree;
        const QPointF tip = origin + QPointF(length * std::cos(a), -length * std::sin(a));
        const struct {
            QString text;
            QPointF point;
        } labels[] = {{"(" + p.realLabel + ")", {tip.x(), origin.y()}}, {"(" + p.imagLabel + ")", {origin.x(), tip.y()}}};
        for (const auto& label : labels) {
            const std::string what = std::string(c.name) + " " + label.text.toStdString();
            const QRectF ink = printed(label.text).ink;
            ASSERT_FALSE(ink.isEmpty()) << what;
            // Within two rows of its point.
            const double dx = std::max({ink.left() - label.point.x(), 0.0, label.point.x() - ink.right()});
            const double dy = std::max({ink.top() - label.point.y(), 0.0, label.point.y() - ink.bottom()});
            EXPECT_LE(std::hypot(dx, dy), 2 * row) << what;
            for (const auto& line : drawn)
                EXPECT_FALSE(clearplace::crossesBox({line.from, line.to}, ink))
                    << what << " crossed by " << line.from.x() << "," << line.from.y() << " - " << line.to.x()
                    << "," << line.to.y();
            for (const auto& other : picture->textLog())
                if (other.text != label.text)
                    EXPECT_FALSE(other.ink.intersects(ink)) << what << " over " << other.text.toStdString();
        }
    }
    // No stroke's pixels on any label's letters, as the page's fit check
    // finds them (a long phasor may run through the plane's own "+r").
    for (const TextFitFault& fault : textFitFaults(*picture))
        if (fault.text.text.startsWith(QLatin1Char('(')))
            ADD_FAILURE() << c.name << ": \"" << fault.text.text.toStdString() << "\" " << fault.detail.toStdString() << " "
                      << fault.other.text.toStdString();
    PictureBox::setFitRecording(wasRecording);
}

INSTANTIATE_TEST_SUITE_P(
    Diagrams, CrowdedPhasorsTest,
    ::testing::Values(
        // A result's projection through the first real label, its phasor
        // through the second imaginary label.
        CrowdedCase{"product", {{2, 45, "1.41", "+j1.41", Blue}, {3, 250, "(-1.03)", "-j2.82", Red},
                                {6, 295, "2.54", "-j5.44", Magenta}}},
        // Two real labels side by side, the short result's imaginary label
        // on the first phasor.
        CrowdedCase{"quotient", {{2, 45, "1.41", "+j1.41", Blue}, {3, 250, "(-1.03)", "-j2.82", Green},
                                 {0.67, -205, "(-.6)", "+j.28", Magenta}}},
        // A real label on the axis label's row goes a row lower.
        CrowdedCase{"sum", {{4.14, -37.15, "3.3", "-j2.5", Green}, {10.04, 133.39, "(-6.9)", "+j7.3", Blue},
                            {6, 126.87, "(-3.6)", "+j4.8", DarkYellow}}},
        // Two phasors a few degrees apart.
        CrowdedCase{"close pair", {{5, 60, "2.5", "+j4.33", Blue}, {5.2, 63, "2.36", "+j4.63", Red}}},
        // A phasor a degree off the real axis: its imaginary label's usual
        // place lies on the axis, and its brackets reach the cell's bottom,
        // where the place a half row off touches the axis.
        CrowdedCase{"nearly level", {{20, 1.2, "19.99", "+j.42", DarkBlue}}},
        CrowdedCase{"nearly level below", {{20, -1.0, "19.99", "-j.35", DarkBlue}}},
        // A product by -1E+30: the first phasor too short to show, its head
        // still drawn at the origin the way it points, clear of its labels.
        CrowdedCase{"vanishing product", {{2, 45, "1.41", "+j1.41", Blue},
                                          {-1e30, 250, "3.420201E+29", "+j9.396926E+29", Green},
                                          {-2e30, 295, "(-8.452365E+29)", "+j1.812616E+30", Magenta}}}),
    [](const ::testing::TestParamInfo<CrowdedCase>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        return name.toStdString();
    });

// ---------------------------------------------------------------- three-phasor diagram

TEST_F(PhasorDiagramsTest, PhasorDiagramDrawsThreePhasorsTheResultantAndTheAngleMark)
{
    int16_t x = 100, y = 150;
    DrawPhasorDiagram(x, y, 200, 30, 10, 60, Red, Blue, Green, Magenta, "XL", "Xc", "R", "Z");
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 150);

    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 9 + 21);
    // The white line without head runs out along the bisector of the
    // resultant's angle (40 up against 120 right).
    const double half = std::atan(40.0 / 120) / Degree / 2;
    EXPECT_EQ(drawn[0].colour, QColor(Qt::white));
    EXPECT_NEAR(QLineF(drawn[0].from, drawn[0].to).angle(), half, 0.5);
    // Sizes scaled so that the three add up to 200: 60 up, 20 down, 120 right.
    expectPoint(drawn[1].to, {100, 90}, "up");
    EXPECT_EQ(drawn[1].colour, QColor(255, 0, 0));
    expectPoint(drawn[2].to, {100, 170}, "down");
    expectPoint(drawn[3].to, {220, 150}, "right");
    expectPoint(drawn[4].to, {220, 110}, "resultant");
    EXPECT_EQ(drawn[4].colour, QColor(255, 0, 255));
    for (int i : {5, 6}) {
        EXPECT_EQ(drawn[i].lineStyle, 2);
        EXPECT_EQ(drawn[i].colour, QColor(128, 128, 128));
    }
    expectPoint(drawn[5].from, {220, 150}, "dotted up to the tip's row");
    expectPoint(drawn[6].to, {100, 110}, "dotted back to the axis");
    EXPECT_EQ(drawn[7].lineStyle, 0) << "solid again";
    expectPoint(drawn[7].to, {100, 170}, "down drawn again");
    expectPoint(drawn[8].to, {220, 150}, "right drawn again");
    // The head's strokes fan out within 20 degrees of the way back to the origin.
    const QPointF back = QPointF(100, 150) - QPointF(220, 110);
    for (int i = 9; i < drawn.size(); ++i) {
        expectPoint(drawn[i].from, {220, 110}, "resultant head at the tip");
        const QPointF d = drawn[i].to - drawn[i].from;
        const double cosine = QPointF::dotProduct(d, back) / (length(drawn[i]) * std::hypot(back.x(), back.y()));
        EXPECT_GE(cosine, std::cos(20.01 * Degree)) << "stroke " << i;
    }

    const auto arrows = circles();
    ASSERT_EQ(arrows.size(), 3);
    expectPoint(arrows[0].from, {100, 90}, "arrow up");
    expectPoint(arrows[1].from, {100, 170}, "arrow down");
    expectPoint(arrows[2].from, {220, 150}, "arrow right");
    EXPECT_EQ(arrows[2].radius, 6);

    EXPECT_EQ(printedTexts(), QStringList({AngleSign, "XL", "Xc", "R", "Z"}));
    // The mark stands on the bisector inside the angle, its letter clear of
    // the right phasor (the axis) and of the resultant.
    const QRectF ink = printed(AngleSign).ink;
    const QPointF centre = ink.center() - QPointF(100, 150);
    EXPECT_NEAR(std::atan2(-centre.y(), centre.x()) / Degree, half, 2.0);
    EXPECT_LT(ink.bottom(), 150 - 1) << "clear of the axis";
    const double resultantAtRight = 150 - (ink.right() - 100) / 3;
    EXPECT_GT(ink.top(), resultantAtRight + 1) << "clear of the resultant";
    EXPECT_NEAR(printed("XL").x + labelWidth("XL"), 96, 1e-3) << "ends 4 left of the origin";
    EXPECT_NEAR(printed("XL").y, 110, 1e-3);
    EXPECT_NEAR(printed("Xc").x + labelWidth("Xc"), 96, 1e-3);
    EXPECT_NEAR(printed("Xc").y, 160, 1e-3);
    expectPoint({printed("R").x, printed("R").y}, {154, 153}, "right label below, away from the resultant");
    expectPoint({printed("Z").x, printed("Z").y}, {225, 106}, "result label");
}

// A short resultant between long up and down phasors leaves no clear place
// for the angle mark: the angle goes unmarked, never marked over the
// resultant's arrowhead.
TEST_F(PhasorDiagramsTest, PhasorDiagramWithoutRoomForTheMarkLeavesItOut)
{
    TextScaleY = 1.28;
    int16_t x = 50, y = 160;
    DrawPhasorDiagram(x, y, 230, 25, 30, 5, Red, Blue, Green, Magenta, "VL", "VC", "VR", "Resultant");
    EXPECT_EQ(printedTexts(), QStringList({"VL", "VC", "VR", "Resultant"}));
    for (const auto& line : lines())
        EXPECT_NE(line.colour, QColor(Qt::white)) << "no line runs out to a mark";
}

// Every name stands clear of the lines, the arrowheads and the other names,
// however short or long each phasor: short ones put their arrowheads by the
// origin, where the usual places of the names are.
TEST_F(PhasorDiagramsTest, PhasorDiagramNamesStayClearAtAnyLengths)
{
    const struct {
        double up, down, right;
    } cases[] = {
        // A short right-hand phasor between a long up and a short down one:
        // the down phasor's arrowhead by the origin, on the right-hand name.
        {638, 42, 0.06},
        {638, 42, 0.2}};
    const bool wasRecording = PictureBox::fitRecording();
    PictureBox::setFitRecording(true);
    TextScaleY = 1.28;
    for (const auto& c : cases) {
        picture->cls();
        int16_t x = 50, y = 160;
        DrawPhasorDiagram(x, y, 230, c.up, c.down, c.right, Red, DarkMagenta, DarkGreen, Blue, "VL", "VC", "VR",
                          "Resultant");
        const std::string trace = std::to_string(c.up) + " up, " + std::to_string(c.down) + " down, "
            + std::to_string(c.right) + " right";
        for (const TextFitFault& fault : textFitFaults(*picture))
            ADD_FAILURE() << trace << ": \"" << fault.text.text.toStdString() << "\" " << fault.detail.toStdString()
                          << " " << fault.other.text.toStdString();
    }
    PictureBox::setFitRecording(wasRecording);
}

TEST_F(PhasorDiagramsTest, PhasorDiagramConvertsThePositionInPlace)
{
    TextOffsetX = 60;
    TextScaleY = 1.28;
    int16_t x = 100, y = 150;
    DrawPhasorDiagram(x, y, 200, 30, 10, 60, Red, Blue, Green, Magenta, "XL", "Xc", "R", "Z");
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 192);
    const auto drawn = lines();
    ASSERT_GE(drawn.size(), 2);
    expectPoint(drawn[1].from, {160, 192}, "origin in picture units");
    expectPoint(drawn[1].to, {160, 132}, "the up phasor is not scaled");
}

TEST_F(PhasorDiagramsTest, PhasorDiagramMarkKeepsItsPlaceWhateverTheOffset)
{
    const struct { double up, down; } branches[] = {{30, 10}, {10, 30}};
    for (const auto& b : branches) {
        QPointF offsetFromOrigin[2];
        for (int i = 0; i < 2; ++i) {
            picture->cls();
            TextOffsetX = i == 0 ? 0 : 60;
            int16_t x = 100, y = 150;
            DrawPhasorDiagram(x, y, 200, b.up, b.down, 60, Red, Blue, Green, Magenta, "XL", "Xc", "R", "Z");
            const auto& mark = printed(AngleSign);
            offsetFromOrigin[i] = QPointF(mark.x - x, mark.y - y);
        }
        expectPoint(offsetFromOrigin[1], offsetFromOrigin[0], "same place from the origin");
    }
}

TEST_F(PhasorDiagramsTest, PhasorDiagramWithEqualPartsHasAHorizontalResultant)
{
    int16_t x = 100, y = 150;
    DrawPhasorDiagram(x, y, 200, 20, 20, 60, Red, Blue, Green, Magenta, "XL", "Xc", "R", "Z");
    const auto drawn = lines();
    ASSERT_GE(drawn.size(), 5);
    expectPoint(drawn[3].to, {100 + 120, 150}, "resultant along the right phasor");
    // A resultant along the axis has no angle to mark.
    EXPECT_FALSE(printedTexts().contains(AngleSign));
}

TEST_F(PhasorDiagramsTest, PhasorDiagramWithoutAnUpPartHasNoArrowUp)
{
    int16_t x = 100, y = 150;
    DrawPhasorDiagram(x, y, 200, 0, 20, 60, Red, Blue, Green, Magenta, "XL", "Xc", "R", "Z");
    const auto arrows = circles();
    ASSERT_EQ(arrows.size(), 2);
    expectPoint(arrows[0].from, {100, 200}, "arrow down");
    expectPoint(arrows[1].from, {250, 150}, "the right phasor always has its arrow");
}

// Without a right-hand part the phasors that have length are drawn: the
// resultant lies on the vertical, up or down with the larger part, and the
// right-hand phasor, its arrow and its label are left out.
TEST_F(PhasorDiagramsTest, PhasorDiagramWithoutARightPartDrawsTheVerticalPhasors)
{
    TextOffsetX = 60;
    int16_t x = 100, y = 150;
    DrawPhasorDiagram(x, y, 200, 30, 10, 0, Red, Blue, Green, Magenta, "XL", "Xc", "R", "Z");
    EXPECT_EQ(x, 160);
    const QStringList texts = printedTexts();
    for (const char* label : {"XL", "Xc", "Z"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label;
    EXPECT_FALSE(texts.contains(QStringLiteral("R")));
    // At the height they have beside a right-hand phasor as long as they
    // are, not over the whole size: up 75, down 25, and the resultant runs
    // 50 straight up from the origin.
    bool upright = false;
    for (const auto& line : lines()) {
        if (line.colour == *paletteColour(Magenta) && line.from == QPointF(160, 150))
            upright = std::abs(line.to.x() - 160) < 1e-6 && std::abs(line.to.y() - 100) < 1e-6;
    }
    EXPECT_TRUE(upright);
    EXPECT_EQ(circles().size(), 2) << "the arrows up and down; none to the right";

    // Equal parts cancel: the two phasors and no resultant.
    picture->cls();
    DrawPhasorDiagram(x, y, 200, 20, 20, 0, Red, Blue, Green, Magenta, "XL", "Xc", "R", "Z");
    EXPECT_FALSE(printedTexts().contains(QStringLiteral("Z")));
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("XL")));
}

// ---------------------------------------------------------------- impedance triangle

TEST_F(PhasorDiagramsTest, ImpedanceTriangleUpwardWritesTheScaleFactorBack)
{
    double size = 200;
    DrawImpedanceTriangle(100, 200, size, 3, 4, Red, Blue, Green, "R", "X", "Z", -1);
    const double k = 200.0 / 7;
    EXPECT_FLOAT_EQ(size, k);
    const double w = 3 * k, t = 4 * k;

    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 4);
    expectPoint(drawn[0].from, {100 + w, 200}, "vertical side");
    expectPoint(drawn[0].to, {100 + w, 200 - t}, "vertical side up");
    EXPECT_EQ(drawn[0].colour, QColor(0, 0, 255));
    expectPoint(drawn[1].to, {100 + w, 200}, "horizontal side");
    EXPECT_EQ(drawn[1].colour, QColor(255, 0, 0));
    expectPoint(drawn[2].to, {100 + w, 200 - t}, "hypotenuse");
    EXPECT_EQ(drawn[2].colour, QColor(0, 255, 0));
    // The white angle mark, w / 5 long at half the angle.
    const double half = std::atan(t / w) / Degree / 2;
    EXPECT_EQ(drawn[3].colour, QColor(Qt::white));
    EXPECT_NEAR(length(drawn[3]), 17, 1e-3);
    EXPECT_NEAR(std::atan2(drawn[3].from.y() - drawn[3].to.y(), drawn[3].to.x() - drawn[3].from.x()) / Degree,
                half, 1e-3);

    EXPECT_EQ(printedTexts(), QStringList({"X", "R", "Z", AngleSign}));
    expectPoint({printed("X").x, printed("X").y}, {189, 143}, "vertical label");
    EXPECT_NEAR(printed("R").x + labelWidth("R") / 2, 143, 1e-3) << "centred under the side";
    EXPECT_NEAR(printed("R").y, 202, 1e-3);
    EXPECT_NEAR(printed("Z").x + labelWidth("Z"), 138, 1e-3);
    EXPECT_NEAR(printed("Z").y, 135, 1e-3);
    expectPoint({printed(AngleSign).x, printed(AngleSign).y},
                {std::nearbyint(100 + 17 * std::cos(half * Degree)),
                 std::nearbyint(200 - 17 * std::sin(half * Degree) - 10)}, "mark 10 above the end");
    EXPECT_EQ(printed(AngleSign).colour, QColor(0, 0, 128));
}

// The angle mark stands at the corner between the horizontal side and the
// hypotenuse, in the half of the triangle by that corner (or beside it,
// outside, for an angle too narrow to hold it), clear of the sides and of
// the hypotenuse's name, however narrow or wide the angle.
TEST_F(PhasorDiagramsTest, ImpedanceTriangleMarkStaysByItsCorner)
{
    struct MarkCase {
        double horizontal, vertical;
        int upward;
    };
    const MarkCase cases[] = {{10, 1, 0},     {10, 1, -1},     {10000, 330, 0},   {47000, 100, 0}, {1, 0.1476, -1},
                              {3, 0.4, 0},   {1, 1, -1},      {1, 12, 0},        {10, 2.2, -1},  {-10, 1, 0}};
    const bool wasRecording = PictureBox::fitRecording();
    PictureBox::setFitRecording(true);
    for (const MarkCase& c : cases) {
        picture->cls();
        double size = 170;
        DrawImpedanceTriangle(320, 150, size, c.horizontal, c.vertical, Red, Blue, DarkYellow, "Base", "Opposite",
                              "Hypotenuse", c.upward);
        const double w = c.horizontal * size;
        const TextLogEntry& mark = printed(AngleSign);
        const double centre = mark.ink.center().x();
        const double fromCorner = w >= 0 ? centre - 320 : 320 - centre;
        const std::string trace = std::to_string(c.horizontal) + " by " + std::to_string(c.vertical);
        EXPECT_LE(fromCorner, std::abs(w) / 2) << trace << ": the mark stands by the far corner";
        EXPECT_GE(fromCorner, -20) << trace << ": the mark stands away from the corner";
        for (const TextFitFault& fault : textFitFaults(*picture))
            ADD_FAILURE() << trace << ": \"" << fault.text.text.toStdString() << "\" " << fault.detail.toStdString()
                          << " " << fault.other.text.toStdString();
    }
    PictureBox::setFitRecording(wasRecording);
}

TEST_F(PhasorDiagramsTest, ImpedanceTriangleDownward)
{
    double size = 200;
    DrawImpedanceTriangle(100, 200, size, 3, 4, Red, Blue, Green, "R", "X", "Z", 0);
    const double w = 3 * 200.0 / 7, t = 4 * 200.0 / 7;
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 4);
    expectPoint(drawn[0].from, {100 + w, 200 + t}, "vertical side from below");
    expectPoint(drawn[0].to, {100 + w, 200}, "vertical side");
    expectPoint(drawn[2].to, {100 + w, 200 + t}, "hypotenuse down");
    EXPECT_GT(drawn[3].to.y(), 200) << "mark below the horizontal side";

    expectPoint({printed("X").x, printed("X").y}, {189, 249}, "vertical label");
    EXPECT_NEAR(printed("R").y, 188, 1e-3);
    // Ends five left of the hypotenuse's middle, clear of the side.
    EXPECT_NEAR(printed("Z").x + labelWidth("Z"), 138, 1e-3);
    EXPECT_NEAR(printed("Z").y, 257, 1e-3);
    const double half = std::atan(t / w) / Degree / 2;
    EXPECT_NEAR(printed(AngleSign).y, std::nearbyint(200 + 17 * std::sin(half * Degree) - 5), 1e-3);
}

TEST_F(PhasorDiagramsTest, ImpedanceTriangleWithoutAHorizontalSideHasNoAngleMark)
{
    double size = 200;
    DrawImpedanceTriangle(100, 200, size, 0, 4, Red, Blue, Green, "R", "X", "Z", -1);
    EXPECT_EQ(lines().size(), 3);
    EXPECT_EQ(printedTexts(), QStringList({"X", "R", "Z"}));

    picture->cls();
    size = 200;
    DrawImpedanceTriangle(100, 200, size, 0, 0, Red, Blue, Green, "R", "X", "Z", -1);
    EXPECT_EQ(size, 200) << "nothing to scale: size is not written back";
    EXPECT_TRUE(shapes().isEmpty());
}

// ---------------------------------------------------------------- sum of two phasors

TEST_F(PhasorDiagramsTest, PhasorSumDrawsBothPhasorsTheSumAndTheParallelogram)
{
    DrawPhasorSum(200, 200, 150, 3, 4, 0, 90, "V1", "V2", "V", Red, Blue, Green);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2 + 3 * 42 + 2);
    expectPoint(drawn[0].to, {350, 200}, "horizontal axis");
    expectPoint(drawn[1].from, {200, 100}, "vertical axis");
    expectPoint(drawn[1].to, {200, 300}, "vertical axis");
    EXPECT_NEAR(length(drawn[2]), 64, 1e-3);
    EXPECT_NEAR(length(drawn[44]), 86, 1e-3);
    EXPECT_NEAR(length(drawn[86]), 107, 1e-3);
    const QPointF sum = drawn[86].to - drawn[86].from;
    EXPECT_NEAR(std::atan2(-sum.y(), sum.x()) / Degree, 53.13, 0.01);
    EXPECT_EQ(drawn[86].colour, QColor(0, 255, 0));

    expectPoint(drawn[128].from, {264, 200}, "dotted from tip 1");
    expectPoint(drawn[128].to, {264, 114}, "to the sum's tip");
    expectPoint(drawn[129].from, {200, 114}, "dotted from tip 2");
    expectPoint(drawn[129].to, {264, 114}, "to the sum's tip");
    EXPECT_EQ(drawn[129].lineStyle, 2);
    EXPECT_EQ(drawn[129].colour, QColor(128, 128, 128));

    EXPECT_EQ(printedTexts(),
              QStringList({"+90" + DegreeSign, "0" + DegreeSign, "-90" + DegreeSign, "V1", "V2", "V"}));
    expectPoint({printed("+90" + DegreeSign).x, printed("+90" + DegreeSign).y}, {166, 95}, "+90"); // left of the axis at 200
    expectPoint({printed("0" + DegreeSign).x, printed("0" + DegreeSign).y}, {355, 194}, "0");
    expectPoint({printed("-90" + DegreeSign).x, printed("-90" + DegreeSign).y}, {170, 295}, "-90");
    // V1 lies along the 0 degree axis: its name stands beside its tip, a row
    // lower, where the axis does not run through it.
    expectPoint({printed("V1").x, printed("V1").y}, {269, 205}, "label 1 beside its tip");
    expectPoint({printed("V").x, printed("V").y}, {269, 109}, "sum label");
}

TEST_F(PhasorDiagramsTest, PhasorSumTipsMatchTheDrawnEndsUnderTheVerticalScale)
{
    TextScaleY = 1.28;
    TextOffsetX = 60;
    DrawPhasorSum(200, 200, 150, 3, 4, 30, 120, "V1", "V2", "V", Red, Blue, Green);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2 + 3 * 42 + 2);
    // The dotted lines start and end at the tips as drawn, to within rounding.
    expectPoint(drawn[128].from, drawn[2].to, "tip 1", 0.65);
    expectPoint(drawn[129].from, drawn[44].to, "tip 2", 0.65);
    expectPoint(drawn[128].to, drawn[86].to, "sum's tip", 0.65);
    EXPECT_NEAR(length(drawn[2]), 64, 1e-3) << "true length on the screen";
}

TEST_F(PhasorDiagramsTest, PhasorSumOfOppositeEqualPhasorsIsEmptyAtAngleZero)
{
    DrawPhasorSum(200, 200, 150, 2, 2, 90, -90, "V1", "V2", "V", Red, Blue, Green);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2 + 3 * 42 + 2);
    EXPECT_NEAR(length(drawn[86]), 0, 1e-3);
    for (int i = 87; i < 128; ++i)
        EXPECT_LT(drawn[i].to.x(), 200) << "the head of a sum at angle 0 opens to the left";
}

// The sum is drawn at its true angle: straight up or down where the in-phase
// parts cancel, beyond +-90 degrees where they add up below zero.
TEST_F(PhasorDiagramsTest, PhasorSumLiesInTheQuadrantOfItsParts)
{
    struct Case {
        double magnitude1, angle1, magnitude2, angle2;
        double sumAngle;
    };
    const Case cases[] = {
        {100, 90, 75, -90, 90},      // in-phase parts cancel: leads by 90
        {75, 90, 100, -90, -90},     // lags by 90
        {2, 150, 1, 120, 140.10},    // in-phase sum below zero
        {2, -150, 1, -120, -140.10},
        {3, 0, 4, 90, 53.13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sumAngle);
        picture->cls();
        DrawPhasorSum(200, 200, 150, c.magnitude1, c.magnitude2, c.angle1, c.angle2, "V1", "V2", "V", Red, Blue, Green);
        const auto drawn = lines();
        ASSERT_EQ(drawn.size(), 2 + 3 * 42 + 2);
        const QPointF sum = drawn[86].to - drawn[86].from;
        EXPECT_NEAR(std::atan2(-sum.y(), sum.x()) / Degree, c.sumAngle, 0.35);
    }
}

TEST_F(PhasorDiagramsTest, PhasorSumWithoutMagnitudesDrawsNothing)
{
    DrawPhasorSum(200, 200, 150, 0, 0, 0, 90, "V1", "V2", "V", Red, Blue, Green);
    EXPECT_TRUE(shapes().isEmpty());
}

// ---------------------------------------------------------------- robustness

TEST_F(PhasorDiagramsTest, NonFiniteValuesBadColoursAndNoPictureAreHarmless)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    int16_t x = 100, y = 150;
    DrawPhasor(200, 200, inf, 2, 30, "a", "b", Blue);
    DrawPhasor(200, 200, 50, 2, nan, "a", "b", Blue);
    DrawPhasorDiagram(x, y, inf, 30, 10, 60, Red, Blue, Green, Magenta, "a", "b", "c", "d");
    x = 100;
    y = 150;
    DrawPhasorDiagram(x, y, 200, nan, 10, 60, Red, Blue, Green, Magenta, "a", "b", "c", "d");
    x = 100;
    y = 150;
    DrawPhasorDiagram(x, y, 200, 30, 10, 60, 16, -1, 99, 1000, "a", "b", "c", "d");
    double size = inf;
    DrawImpedanceTriangle(100, 200, size, 3, 4, Red, Blue, Green, "R", "X", "Z", -1);
    size = 200;
    DrawImpedanceTriangle(100, 200, size, nan, 4, Red, Blue, Green, "R", "X", "Z", 0);
    DrawPhasorSum(200, 200, 150, inf, 4, 0, 90, "V1", "V2", "V", Red, Blue, Green);
    DrawPhasorSum(200, 200, 150, 3, 4, nan, 90, "V1", "V2", "V", Red, Blue, Green);
    for (const auto& s : lines()) {
        EXPECT_TRUE(std::isfinite(s.from.x()) && std::isfinite(s.from.y()));
        EXPECT_TRUE(std::isfinite(s.to.x()) && std::isfinite(s.to.y()));
    }

    picture->cls();
    CurrentPicture = nullptr;
    TextOffsetX = 10;
    x = 100;
    y = 150;
    size = 200;
    DrawPhasor(200, 200, 50, 2, 30, "a", "b", Blue);
    DrawPhasorDiagram(x, y, 200, 30, 10, 60, Red, Blue, Green, Magenta, "a", "b", "c", "d");
    DrawImpedanceTriangle(100, 200, size, 3, 4, Red, Blue, Green, "R", "X", "Z", -1);
    DrawPhasorSum(200, 200, 150, 3, 4, 0, 90, "V1", "V2", "V", Red, Blue, Green);
    EXPECT_EQ(x, 110) << "the position is converted before drawing starts";
    EXPECT_TRUE(shapes().isEmpty());
}
