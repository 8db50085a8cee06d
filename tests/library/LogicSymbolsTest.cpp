/*
 * Draws the logic symbols onto a test picture and reads back its shape log, its text log and, for
 * filled or erased areas, its pixels. The gates share one table of expected parts, given as
 * offsets from the anchor, which a single test walks; what is peculiar to one gate has a test of
 * its own. The fixture's helpers look for a line or circle anywhere in the log, so the order of
 * drawing mostly does not matter. Entries pile up until the picture is cleared, so a test calls
 * cls between symbols it wants to judge apart.
 */
#include "library/LogicSymbols.h"
#include "library/Primitives.h"
#include "support/PictureFixture.h"

#include <QSet>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Leaves room for rounding in scaled coordinates, yet a shape even a hundredth of a unit off does
// not match.
constexpr double Tolerance = 1e-3;
constexpr int X = 300;
constexpr int Y = 200;

// Each axis is compared on its own. A NaN coordinate never matches, since no comparison with NaN
// holds.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < Tolerance && std::abs(a.y() - b.y()) < Tolerance;
}

// Both ends are offsets from the gate's anchor. Their order counts, because hasLine compares the
// first end with the logged start and the second with the logged end.
struct Segment {
    QPointF from, to;
};

// The centre lies dx to the right of the anchor and at the anchor's own height, so no vertical
// offset is kept.
struct Bubble {
    int dx;
    double radius;
};

// What one gate is expected to leave in the shape log. The title only names the gate in a failure
// message, and an empty bubble skips the bubble checks.
struct Gate {
    const char* title;
    std::function<void(Int16, Int16)> draw;
    QColor fill;
    std::vector<Segment> leads; // inputs, then the output
    std::optional<Bubble> bubble;
};

// Heights grow downwards, so the inputs run 13 above and 12 below the output, which leaves at the
// anchor's height. Only the horizontal extents differ between the two-input gates.
std::vector<Segment> twoInputsAndOutput(double inFrom, double inTo, double outFrom, double outTo)
{
    return {{{inFrom, -13}, {inTo, -13}}, {{inFrom, 12}, {inTo, 12}}, {{outFrom, 0}, {outTo, 0}}};
}

// The numbers of one gate hang together: the output lead starts at or just past the bubble's right
// edge. For the NAND gate that edge is 72 + 5 = 77, where its lead begins; for the NOT gate it is
// 68 + 4 = 72 and the lead begins at 73. Move a bubble and its lead together.
std::vector<Gate> gates()
{
    return {
        {"DrawNotGate", [](Int16 x, Int16 y) { DrawNotGate(x, y); }, QColor(0, 128, 128),
         {{{0, 0}, {40, 0}}, {{73, 0}, {103, 0}}}, Bubble{68, 4}},
        {"DrawAndGate", [](Int16 x, Int16 y) { DrawAndGate(x, y); }, QColor(255, 255, 0),
         twoInputsAndOutput(-30, 1, 66, 99), std::nullopt},
        {"DrawNandGate", [](Int16 x, Int16 y) { DrawNandGate(x, y); }, QColor(0, 255, 0),
         twoInputsAndOutput(-30, 1, 77, 110), Bubble{72, 5}},
        {"DrawNorGate", [](Int16 x, Int16 y) { DrawNorGate(x, y); }, QColor(0, 255, 255),
         twoInputsAndOutput(-20, 13, 91, 124), Bubble{85, 5}},
        {"DrawXorGate", [](Int16 x, Int16 y) { DrawXorGate(x, y); }, QColor(255, 0, 0),
         twoInputsAndOutput(-30, 3, 79, 112), std::nullopt},
    };
}

} // namespace

class LogicSymbolsTest : public PictureFixture {
protected:
    const QPointF anchor{X, Y};

    // A line drawn from b to a does not match, so callers must name the ends in drawing order.
    bool hasLine(QPointF a, QPointF b) const
    {
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Line && near(s.from, a) && near(s.to, b))
                return true;
        return false;
    }

    // Returns the first match, or null when there is none, so callers assert on it before reading
    // it. The pointer refers to a log entry: finish with it before the next cls.
    const ShapeLogEntry* circleAt(QPointF centre, bool filled) const
    {
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Circle && s.filled == filled && near(s.from, centre))
                return &s;
        return nullptr;
    }

    // The box must be the first shape logged and the digit the only text, so call this after a
    // single symbol on a clear picture. The corner is passed separately because the box may start
    // left of the anchor, while the digit is expected exactly at the anchor.
    void expectEraseBoxThenDigit(QPointF corner, QSizeF size, const QString& digit, QColor colour)
    {
        ASSERT_FALSE(shapes().isEmpty());
        const ShapeLogEntry& box = shapes()[0];
        EXPECT_EQ(box.kind, ShapeLogEntry::FilledBox);
        EXPECT_EQ(box.colour, QColor(Qt::white));
        EXPECT_TRUE(near(box.from, corner));
        EXPECT_TRUE(near(box.to, corner + QPointF(size.width(), size.height())));
        ASSERT_EQ(picture->textLog().size(), 1);
        const TextLogEntry& text = picture->textLog()[0];
        EXPECT_EQ(text.text, digit);
        EXPECT_TRUE(near(QPointF(text.x, text.y), anchor));
        EXPECT_EQ(text.colour, colour);
        EXPECT_TRUE(text.bold);
        EXPECT_DOUBLE_EQ(text.pointSize, 9);
    }
};

TEST_F(LogicSymbolsTest, LowAndHighEraseA16By10BoxThenPrintTheirDigit)
{
    DrawLogicLow(X, Y, Blue);
    expectEraseBoxThenDigit(anchor, QSizeF(16, 10), "0", QColor(0, 0, 255));
    picture->cls();
    DrawLogicHigh(X, Y, Red);
    expectEraseBoxThenDigit(anchor, QSizeF(16, 10), "1", QColor(255, 0, 0));
}

// High is any value other than 0, so both -1 and 5 must print "1". The box starts one unit left of
// the anchor: at X = 300 it spans 299 to 309 across and 200 to 212 down.
TEST_F(LogicSymbolsTest, DigitErasesA10By12BoxOneLeftAndTakesAnyNonZeroAsHigh)
{
    const struct { int16_t high; const char* digit; } cases[] = {{-1, "1"}, {5, "1"}, {1, "1"}, {0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.high);
        picture->cls();
        DrawLogicDigit(X, Y, Black, c.high);
        expectEraseBoxThenDigit(anchor + QPointF(-1, 0), QSizeF(10, 12), c.digit, QColor(Qt::black));
    }
}

// A zero printed over a one must look the same as a zero on a clear picture. Pixels are compared
// only inside the 16 by 10 box, columns 300 to 315 and rows 200 to 209, as nothing outside it is
// erased.
TEST_F(LogicSymbolsTest, LowOverHighLeavesOnlyTheZeroInsideTheBox)
{
    DrawLogicHigh(X, Y, Black);
    DrawLogicLow(X, Y, Black);
    const QImage both = picture->image();
    picture->cls();
    DrawLogicLow(X, Y, Black);
    const QImage zeroOnly = picture->image();
    for (int px = X; px < X + 16; ++px)
        for (int py = Y; py < Y + 10; ++py)
            ASSERT_EQ(both.pixelColor(px, py), zeroOnly.pixelColor(px, py)) << px << "," << py;
}

TEST_F(LogicSymbolsTest, GatesDrawTheirLeadsFillAndBubble)
{
    for (const Gate& g : gates()) {
        SCOPED_TRACE(g.title);
        picture->cls();
        g.draw(X, Y);

        for (const Segment& s : g.leads)
            EXPECT_TRUE(hasLine(anchor + s.from, anchor + s.to)) << "lead from " << s.from.x() << "," << s.from.y();
        // Collects the colours of filled shapes as a set, so repeated fills in one colour count
        // once.
        QSet<QRgb> fills;
        for (const auto& s : shapes()) {
            if (s.kind == ShapeLogEntry::Line) {
                EXPECT_EQ(s.colour, QColor(Qt::black));
            }
            if (s.kind == ShapeLogEntry::FilledBox || (s.kind == ShapeLogEntry::Circle && s.filled))
                fills.insert(s.colour.rgb());
        }
        EXPECT_TRUE(fills.contains(g.fill.rgb()));
        // White is allowed beside the gate's own colour because the symbols use it to erase.
        // Whatever is left after taking both out is a stray colour.
        fills -= {g.fill.rgb(), QColor(Qt::white).rgb()};
        EXPECT_TRUE(fills.isEmpty()) << "a fill in another colour";

        if (g.bubble) {
            const ShapeLogEntry* bubble = circleAt(anchor + QPointF(g.bubble->dx, 0), true);
            ASSERT_NE(bubble, nullptr);
            EXPECT_DOUBLE_EQ(bubble->radius, g.bubble->radius);
            EXPECT_EQ(bubble->colour, g.fill);
        }
        EXPECT_TRUE(picture->textLog().isEmpty());
    }
}

// The pen goes from the middle of the back up to its top corner, on to the tip at 63, then back to
// the lower corner. The pixel checks show that the fill lies right of the back at 40 and does not
// spill to its left.
TEST_F(LogicSymbolsTest, NotGateTriangleFromItsPenCommands)
{
    DrawNotGate(X, Y);
    EXPECT_TRUE(hasLine(anchor + QPointF(40, 0), anchor + QPointF(40, -13)));
    EXPECT_TRUE(hasLine(anchor + QPointF(40, -13), anchor + QPointF(63, 0)));
    EXPECT_TRUE(hasLine(anchor + QPointF(63, 0), anchor + QPointF(40, 13)));
    EXPECT_EQ(pixel(X + 48, Y), QColor(0, 128, 128)); // inside the triangle
    EXPECT_EQ(pixel(X + 36, Y - 8), QColor(Qt::white)); // wedge removed behind the back
}

TEST_F(LogicSymbolsTest, OrShapedGatesEraseBehindTheirConcaveBack)
{
    for (const auto& draw : {std::function<void()>([] { DrawNorGate(X, Y); }), std::function<void()>([] {
             DrawXorGate(X, Y);
         })}) {
        picture->cls();
        // A white cut cannot be told from untouched white paper, so a magenta block is laid down
        // first, from 290 to 320 across and 172 to 228 down. The pixels read below all lie within
        // it.
        DrawLine(0, X - 10, Y - 28, 0, 30, 56, Magenta, "BF");
        draw();
        EXPECT_EQ(pixel(X + 11, Y), QColor(Qt::white)); // between the exclusive-OR's two back arcs
        EXPECT_EQ(pixel(X + 6, Y - 20), QColor(Qt::white));
        EXPECT_EQ(pixel(X - 4, Y), QColor(255, 0, 255)); // left of x stays
        const ShapeLogEntry* cut = circleAt(anchor, true);
        ASSERT_NE(cut, nullptr);
        EXPECT_EQ(cut->colour, QColor(Qt::white));
        EXPECT_DOUBLE_EQ(cut->aspect, 2);
        EXPECT_DOUBLE_EQ(cut->radius, 30);
    }
}

// The two arcs are centred at 1 and -9, ten units apart, and the extra one also sits one unit
// lower. The NOR gate at the end proves that the extra arc belongs to the exclusive-OR alone.
TEST_F(LogicSymbolsTest, XorAddsTheInputSideArcNineUnitsLeft)
{
    DrawXorGate(X, Y);
    const ShapeLogEntry* back = circleAt(anchor + QPointF(1, 0), false);
    const ShapeLogEntry* extra = circleAt(anchor + QPointF(-9, 1), false);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(extra, nullptr);
    for (const ShapeLogEntry* arc : {back, extra}) {
        EXPECT_EQ(arc->colour, QColor(Qt::black));
        EXPECT_DOUBLE_EQ(arc->aspect, 2);
        // An arc logged without angles reads as 0 here and fails, as neither 270 nor 90 degrees is
        // near 0.
        EXPECT_NEAR(arc->start.value_or(0), 270 * RadiansPerDegree, 1e-5);
        EXPECT_NEAR(arc->end.value_or(0), 90 * RadiansPerDegree, 1e-5);
    }
    picture->cls();
    DrawNorGate(X, Y);
    EXPECT_EQ(circleAt(anchor + QPointF(-9, 1), false), nullptr);
}

// The scale multiplies the whole y coordinate, not just the offset from the anchor. The anchor's
// height 200 becomes 256, the body's top 176 becomes 225.28 and its height 48 becomes 61.44, while
// widths and the circle's radius stay as they are. That is why the expected points are built from
// Y * k instead of the anchor member.
TEST_F(LogicSymbolsTest, VerticalScaleStretchesTheBodyNotTheRadius)
{
    TextScaleY = 1.28;
    const double k = 1.28;
    DrawAndGate(X, Y);
    const ShapeLogEntry* front = circleAt(QPointF(X + 35, Y * k), true);
    ASSERT_NE(front, nullptr);
    EXPECT_DOUBLE_EQ(front->radius, 30);
    for (const auto& s : shapes()) {
        if (s.kind == ShapeLogEntry::FilledBox) {
            EXPECT_TRUE(near(s.from, QPointF(X, (Y - 24) * k)));
            EXPECT_NEAR(s.to.y() - s.from.y(), 48 * k, Tolerance);
            EXPECT_NEAR(s.to.x() - s.from.x(), 35, Tolerance);
        }
    }
    EXPECT_TRUE(hasLine(QPointF(X - 30, (Y - 13) * k), QPointF(X + 1, (Y - 13) * k)));
}

TEST_F(LogicSymbolsTest, RsFlipFlopBlockLinesDotsAndLabels)
{
    DrawRsFlipFlop(X, Y);
    EXPECT_TRUE(hasLine(anchor + QPointF(-30, 12), anchor + QPointF(100, 12)));
    // This line is drawn from right to left, so its ends are given in that order.
    EXPECT_TRUE(hasLine(anchor + QPointF(100, 59), anchor + QPointF(-30, 59)));
    for (const QPointF dot : {QPointF(-30, 12), QPointF(-30, 59), QPointF(100, 12), QPointF(100, 59)}) {
        const ShapeLogEntry* d = circleAt(anchor + dot, true);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->colour, QColor(0, 0, 255));
        EXPECT_DOUBLE_EQ(d->radius, 2);
    }
    // The block's fill, its outline and the bar may come anywhere in the log, so each flag is
    // gathered over the whole loop and checked after it.
    bool filled = false, outline = false, bar = false;
    for (const auto& s : shapes()) {
        const bool block = near(s.from, anchor + QPointF(0, -5)) && near(s.to, anchor + QPointF(65, 75));
        filled |= block && s.kind == ShapeLogEntry::FilledBox && s.colour == QColor(255, 255, 0);
        outline |= block && s.kind == ShapeLogEntry::Box && s.colour == QColor(Qt::black);
        bar |= s.kind == ShapeLogEntry::FilledBox && s.colour == QColor(255, 0, 0)
               && std::abs(s.from.x() - (X + 52)) < 1.5 && std::abs(s.from.y() - (Y + 53)) < 1.5;
    }
    EXPECT_TRUE(filled);
    EXPECT_TRUE(outline);
    EXPECT_TRUE(bar) << "the bar over the second Q";

    const struct { const char* text; int dx, dy; QColor colour; } labels[] = {
        {"R", 5, 8, QColor(128, 0, 128)},
        {"S", 5, 53, QColor(128, 0, 128)},
        {"Q", 52, 8, QColor(255, 0, 0)},
        {"Q", 52, 53, QColor(255, 0, 0)},
        {"The RS flip-flop symbol.", -15, 80, QColor(128, 128, 128)},
    };
    const auto& log = picture->textLog();
    ASSERT_EQ(log.size(), 5);
    // Labels are compared by position in the log, so the table must keep the order in which they
    // are printed.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(log[i].text, labels[i].text);
        EXPECT_TRUE(near(QPointF(log[i].x, log[i].y), anchor + QPointF(labels[i].dx, labels[i].dy)));
        EXPECT_EQ(log[i].colour, labels[i].colour);
        EXPECT_FALSE(log[i].bold);
    }
}

TEST_F(LogicSymbolsTest, BadAnchorsAndStateAreHarmless)
{
    const std::function<void(Int16, Int16)> all[] = {
        [](Int16 x, Int16 y) { DrawLogicLow(x, y, Black); },
        [](Int16 x, Int16 y) { DrawLogicHigh(x, y, Black); },
        [](Int16 x, Int16 y) { DrawLogicDigit(x, y, Black, 1); },
        [](Int16 x, Int16 y) { DrawNotGate(x, y); },
        [](Int16 x, Int16 y) { DrawAndGate(x, y); },
        [](Int16 x, Int16 y) { DrawNandGate(x, y); },
        [](Int16 x, Int16 y) { DrawNorGate(x, y); },
        [](Int16 x, Int16 y) { DrawXorGate(x, y); },
        [](Int16 x, Int16 y) { DrawRsFlipFlop(x, y); },
    };
    // An anchor out of 16-bit range or infinite must draw and print nothing. The later calls, with
    // the largest anchor, a NaN scale and no current picture, only have to return.
    for (const auto& draw : all) {
        draw(X, -70000.0);
        draw(std::numeric_limits<double>::infinity(), Y);
        EXPECT_TRUE(shapes().isEmpty());
        EXPECT_TRUE(printedTexts().isEmpty());

        draw(32767, 32767);
        TextScaleY = std::numeric_limits<double>::quiet_NaN();
        draw(X, Y);
        // The scale and the current picture are put back, and the picture cleared, before the next
        // symbol. Otherwise it would start from a broken state, or find leftovers where it expects
        // empty logs.
        TextScaleY = 1;
        CurrentPicture = nullptr;
        draw(X, Y);
        CurrentPicture = picture.get();
        picture->cls();
    }
}

