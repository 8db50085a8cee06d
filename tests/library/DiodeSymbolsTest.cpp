/*
 * Checks the LED, Zener, SCR, triac, diac and op-amp symbols by drawing them on a test picture and
 * reading back its logs of shapes and texts. Expected positions are mostly written as offsets from
 * one anchor point, which the fixture's helpers add before they search the shape log. Line checks
 * look for presence and direction, not for order or number, while expectLabels compares the whole
 * text log in printing order. The logs pile up, so the picture is cleared before a new drawing is
 * checked on its own.
 */
#include "library/AmplifierSymbols.h"
#include "library/DiodeSymbols.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"
#include "support/PictureFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr double Tolerance = 1e-3;
constexpr int X = 300;
constexpr int Y = 150;

// Compares each axis on its own, so points just under 0.001 apart in both x and y still match. A
// NaN coordinate never matches.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < Tolerance && std::abs(a.y() - b.y()) < Tolerance;
}

// Both ends are offsets from the anchor, and they are not interchangeable because hasLine compares
// them in drawing order.
struct Segment {
    QPointF from, to;
};

struct ExpectedLabel {
    QString text;
    int dx, dy;
};

} // namespace

class DiodeSymbolsTest : public PictureFixture {
protected:
    const QPointF anchor{X, Y};

    // Takes picture coordinates, not offsets. A line drawn from b to a does not count, so a
    // changed stroke direction fails the test even though the picture looks the same.
    bool hasLine(QPointF a, QPointF b) const
    {
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Line && near(s.from, a) && near(s.to, b))
                return true;
        return false;
    }

    // One run reports each missing line. Lines drawn in addition to those listed go unnoticed
    // here; a test that must exclude them compares the count too.
    void expectLines(const std::vector<Segment>& segments) const
    {
        for (const Segment& s : segments)
            EXPECT_TRUE(hasLine(anchor + s.from, anchor + s.to))
                << "line " << s.from.x() << "," << s.from.y() << " - " << s.to.x() << "," << s.to.y();
    }

    // The log keeps a box as two opposite corners, so the size is added to the corner: (-12, 36)
    // with size (24, 3) must end at (12, 39).
    bool hasFilledBox(QPointF corner, QSizeF size, QColor colour) const
    {
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::FilledBox && s.colour == colour && near(s.from, anchor + corner)
                && near(s.to, anchor + corner + QPointF(size.width(), size.height())))
                return true;
        return false;
    }

    // Matches by centre alone and finds sectors as well as full circles. The result is null when
    // nothing matches, so callers assert on it before reading radius or angles.
    const ShapeLogEntry* filledCircleAt(QPointF centre) const
    {
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Circle && s.filled && near(s.from, centre))
                return &s;
        return nullptr;
    }

    // The texts printed, in order, at their places relative to the anchor.
    void expectLabels(const std::vector<ExpectedLabel>& labels, QColor colour) const
    {
        const auto& log = picture->textLog();
        // An ASSERT in a helper leaves only the helper. It keeps the loop below from indexing past
        // a log that is too short, while the calling test goes on.
        ASSERT_EQ(log.size(), qsizetype(labels.size()));
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(log[i].text, labels[i].text);
            EXPECT_TRUE(near(QPointF(log[i].x, log[i].y), anchor + QPointF(labels[i].dx, labels[i].dy)))
                << log[i].text.toStdString() << " at " << log[i].x << "," << log[i].y;
            EXPECT_EQ(log[i].colour, colour) << log[i].text.toStdString();
            EXPECT_DOUBLE_EQ(log[i].pointSize, 9);
        }
    }

    // Passes on an empty log, so it says something only beside a check that shapes were drawn.
    void expectFigureColour(QColor colour) const
    {
        for (const auto& s : shapes())
            EXPECT_EQ(s.colour, colour) << "shape kind " << s.kind;
    }

    std::vector<std::pair<QPointF, QPointF>> lines() const
    {
        std::vector<std::pair<QPointF, QPointF>> result;
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Line)
                result.emplace_back(s.from, s.to);
        return result;
    }
};

TEST_F(DiodeSymbolsTest, LedDrawsEverythingInItsColour)
{
    const struct { int32_t code; QColor colour; } cases[] = {{Red, QColor(255, 0, 0)}, {Black, QColor(Qt::black)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        picture->cls();
        DrawLed(X, Y, c.code, "D1");

        expectLines({{{0, 0}, {0, 19}}, {{-12, 18}, {12, 18}}, {{-12, 18}, {0, 36}}, {{12, 18}, {0, 36}},
                     {{0, 38}, {0, 55}}, {{15, 22}, {30, 7}}, {{15, 32}, {30, 17}}});
        EXPECT_TRUE(hasFilledBox({-12, 36}, {24, 3}, c.colour));
        for (const QPointF head : {QPointF(30, 7), QPointF(30, 17)}) {
            const ShapeLogEntry* wedge = filledCircleAt(anchor + head);
            ASSERT_NE(wedge, nullptr);
            EXPECT_DOUBLE_EQ(wedge->radius, 7);
            // Sector angles are logged negated and in radians: 210 degrees appears as about
            // -3.665. A circle without a start angle yields 0 here and fails.
            EXPECT_NEAR(-wedge->start.value_or(0), 210 * RadiansPerDegree, 1e-5);
        }
        expectFigureColour(c.colour);

        const auto& log = picture->textLog();
        ASSERT_EQ(printedTexts(), QStringList({"D1", "a", "k"}));
        EXPECT_FALSE(log[0].bold);
        // The last label printed is bold, so the plain font is set again to measure D1 as it was
        // printed.
        SetTextFont(8, false);
        // A width rounded to a whole unit is off by up to 0.5, which the tolerance allows.
        EXPECT_NEAR(log[0].x + picture->textWidth("D1"), X - 10, 0.51); // ends at x - 10
        EXPECT_DOUBLE_EQ(log[0].y, Y + 24);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(log[i].colour, c.colour);
        EXPECT_TRUE(near(QPointF(log[1].x, log[1].y), anchor + QPointF(5, 6)));
        EXPECT_TRUE(near(QPointF(log[2].x, log[2].y), anchor + QPointF(5, 40)));
        EXPECT_TRUE(log[1].bold && log[2].bold);
    }
}

TEST_F(DiodeSymbolsTest, ZenerDiodeBlackBodyWithLabelsInTheColour)
{
    DrawZenerDiode(X, Y, "1", Blue, "5.1V");
    expectLines({{{0, 0}, {0, 20}}, {{0, 20}, {-10, 30}}, {{-10, 30}, {10, 30}}, {{10, 30}, {0, 20}},
                 {{0, 31}, {0, 54}}});
    EXPECT_TRUE(hasFilledBox({-10, 17}, {20, 2}, Qt::black));
    EXPECT_TRUE(hasFilledBox({-10, 17}, {2, 4}, Qt::black));
    expectFigureColour(Qt::black);
    expectLabels({{"k", -15, 3}, {"a", -15, 32}, {"ZD1", 15, 18}, {"5.1V", 15, 28}}, QColor(0, 0, 255));
}

TEST_F(DiodeSymbolsTest, EmptyTextsLeaveOnlyTheFixedPartOfALabel)
{
    // ZD and SCR are fixed prefixes and stay, but the LED's designation is wholly the caller's
    // text, so nothing is printed for it.
    DrawZenerDiode(X, Y, QString(), Black, QString());
    EXPECT_EQ(printedTexts(), QStringList({"k", "a", "ZD"}));
    picture->cls();
    DrawScr(X, Y, QString(), Black);
    EXPECT_EQ(printedTexts(), QStringList({"a", "k", "g", "SCR"}));
    picture->cls();
    DrawLed(X, Y, Black, QString());
    EXPECT_EQ(printedTexts(), QStringList({"a", "k"}));
}

TEST_F(DiodeSymbolsTest, ScrDrawsTriangleCathodeAndGate)
{
    DrawScr(X, Y, "1", Red);
    ASSERT_FALSE(shapes().isEmpty());
    EXPECT_EQ(shapes()[0].kind, ShapeLogEntry::FilledBox); // the cathode bar first
    EXPECT_TRUE(hasFilledBox({-10, 32}, {20, 2}, Qt::black));
    expectLines({{{0, 0}, {0, 20}}, {{0, 20}, {-11, 20}}, {{-11, 20}, {-1, 31}}, {{-1, 31}, {0, 31}},
                 {{0, 31}, {10, 20}}, {{10, 20}, {0, 20}}, {{0, 30}, {0, 45}}, {{0, 30}, {0, 33}},
                 {{0, 33}, {-15, 48}}, {{-15, 48}, {-30, 48}}});
    expectFigureColour(Qt::black);
    expectLabels({{"a", 15, 3}, {"k", 15, 32}, {"g", -25, 32}, {"SCR1", 15, 18}}, QColor(255, 0, 0));
}

TEST_F(DiodeSymbolsTest, TriacFigureAndLabels)
{
    DrawTriac(X, Y, DarkBlue);
    expectLines({{{0, 0}, {0, 20}}, {{-21, 20}, {-11, 31}}, {{-11, 31}, {-10, 31}}, {{-10, 31}, {0, 20}},
                 {{8, 20}, {-2, 32}}, {{8, 22}, {18, 33}}, {{18, 32}, {-22, 32}}, {{-22, 20}, {18, 20}},
                 {{18, 20}, {0, 20}}, {{-20, 27}, {-25, 27}}, {{-25, 27}, {-40, 42}}, {{-40, 42}, {-55, 42}},
                 {{0, 32}, {0, 47}}});
    // Thirteen distinct lines are listed above, so the count rules out any others.
    EXPECT_EQ(lines().size(), 13u);
    expectFigureColour(Qt::black);
    expectLabels({{"T2", 5, 3}, {"T1", 5, 35}, {"G", -50, 27}, {"Triac", 25, 18}}, QColor(0, 0, 128));
}

TEST_F(DiodeSymbolsTest, DiacIsTheTriacWithoutItsGate)
{
    DrawTriac(X, Y, Black);
    auto triac = lines();
    const QPointF gate[] = {anchor + QPointF(-20, 27), anchor + QPointF(-25, 27), anchor + QPointF(-40, 42)};
    // The three gate lines are recognised by their starting points, which leaves 13 - 3 = 10 lines
    // to compare.
    std::erase_if(triac, [&](const auto& l) { return std::any_of(std::begin(gate), std::end(gate),
                                                                  [&](QPointF g) { return near(l.first, g); }); });
    picture->cls();
    DrawDiac(X, Y, Green);
    const auto diac = lines();
    ASSERT_EQ(diac.size(), triac.size());
    for (size_t i = 0; i < diac.size(); ++i)
        EXPECT_TRUE(near(diac[i].first, triac[i].first) && near(diac[i].second, triac[i].second)) << i;
    expectLabels({{"T2", 5, 3}, {"T1", 5, 35}, {"Diac", 25, 18}}, QColor(0, 255, 0));
}

TEST_F(DiodeSymbolsTest, OpAmpFilledTriangleLeadsAndSupplies)
{
    DrawOpAmp(X, Y);
    // Angles are in degrees, anticlockwise from the right: 270 to 325 at the top corner opens down
    // and to the right, into the triangle.
    const struct { QPointF centre; double radius; double from, to; } pies[] = {
        {{0, 0}, 70, 270, 325}, {{0, 70}, 70, 35, 90}, {{65, 35}, 60, 145, 215}};
    for (const auto& p : pies) {
        const ShapeLogEntry* pie = filledCircleAt(anchor + p.centre);
        ASSERT_NE(pie, nullptr);
        EXPECT_DOUBLE_EQ(pie->radius, p.radius);
        EXPECT_EQ(pie->colour, colourFromCode(LightGrey)); // the button-face colour
        EXPECT_NEAR(-pie->start.value_or(0), p.from * RadiansPerDegree, 1e-5);
        EXPECT_NEAR(-pie->end.value_or(0), p.to * RadiansPerDegree, 1e-5);
    }
    expectLines({{{0, 0}, {65, 35}}, {{65, 35}, {0, 70}}, {{0, 70}, {0, 0}}, {{0, 15}, {-30, 15}},
                 {{-30, 55}, {0, 55}}, {{65, 35}, {95, 35}}, {{45, -5}, {45, 25}}, {{45, 46}, {45, 76}}});
    for (const auto& s : shapes()) {
        if (s.kind == ShapeLogEntry::Line) {
            EXPECT_EQ(s.colour, s.from.x() == X + 45 ? QColor(128, 128, 128) : QColor(Qt::black));
        }
    }
    EXPECT_EQ(pixel(X + 20, Y + 35), colourFromCode(LightGrey)); // inside the triangle

    const auto& log = picture->textLog();
    ASSERT_EQ(printedTexts(), QStringList({"-", "+", "+V", "-V"}));
    // expectLabels takes one colour for the whole log and does not look at bold, so these mixed
    // labels need a table of their own.
    const struct { int dx, dy; QColor colour; bool bold; } labels[] = {
        {13, 10, Qt::black, true}, {10, 48, Qt::black, true}, {50, -3, QColor(128, 128, 128), false},
        {50, 63, QColor(128, 128, 128), false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(QPointF(log[i].x, log[i].y), anchor + QPointF(labels[i].dx, labels[i].dy)));
        EXPECT_EQ(log[i].colour, labels[i].colour);
        EXPECT_EQ(log[i].bold, labels[i].bold);
    }
}

TEST_F(DiodeSymbolsTest, OpAmpOutlineStretchesWhileTheFillKeepsItsRadii)
{
    TextScaleY = 1.28;
    const double k = 1.28;
    DrawOpAmp(X, Y);
    // The whole y is stretched, anchor included: (150 + 70) * 1.28 = 281.6. expectLines would add
    // an unstretched anchor, hence the direct look-ups.
    const ShapeLogEntry* pie = filledCircleAt(QPointF(X, (Y + 70) * k));
    ASSERT_NE(pie, nullptr);
    EXPECT_DOUBLE_EQ(pie->radius, 70);
    EXPECT_TRUE(hasLine(QPointF(X, Y * k), QPointF(X + 65, (Y + 35) * k)));
    EXPECT_TRUE(hasLine(QPointF(X + 65, (Y + 35) * k), QPointF(X, (Y + 70) * k)));
}

TEST_F(DiodeSymbolsTest, BadAnchorsAndStateAreHarmless)
{
    const std::function<void(Int16, Int16)> all[] = {
        [](Int16 x, Int16 y) { DrawLed(x, y, Red, "D1"); },
        [](Int16 x, Int16 y) { DrawZenerDiode(x, y, "1", Red, "5V"); },
        [](Int16 x, Int16 y) { DrawScr(x, y, "1", Red); },
        [](Int16 x, Int16 y) { DrawTriac(x, y, Red); },
        [](Int16 x, Int16 y) { DrawDiac(x, y, Red); },
        [](Int16 x, Int16 y) { DrawOpAmp(x, y); },
    };
    for (const auto& draw : all) {
        // -40000 is below the 16-bit minimum of -32768, and NaN has no integer value; neither call
        // may leave a mark.
        draw(-40000.0, Y);
        draw(X, std::numeric_limits<double>::quiet_NaN());
        EXPECT_TRUE(shapes().isEmpty());
        EXPECT_TRUE(printedTexts().isEmpty());

        // From the largest 16-bit value the symbol's offsets lead past the range. Nothing is
        // expected of the picture here, only that the call returns.
        draw(32767, 32767);
        TextScaleY = -std::numeric_limits<double>::infinity();
        draw(X, Y);
        TextScaleY = 1;
        CurrentPicture = nullptr;
        draw(X, Y);
        // The picture goes back in place and is cleared, or shapes from the calls above could fail
        // the emptiness checks for the next routine.
        CurrentPicture = picture.get();
        picture->cls();
    }
}
