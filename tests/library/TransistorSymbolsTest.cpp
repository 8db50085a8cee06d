/*
 * Draws each transistor symbol into the fixture's picture and compares the shapes and texts it
 * recorded with coordinates given relative to one anchor. A table supplies what each single
 * transistor must draw, and one test walks through that table; the lookup helpers search the shape
 * log by kind and position, so most checks do not depend on where an entry stands. Checks that
 * index the log from zero need a cleared picture, so tests that draw in a loop call cls() between
 * draws. The other tests vary global state such as text scale, draw colour and current picture,
 * and check the two-transistor symbol separately.
 */
#include "library/Primitives.h"
#include "library/TransistorSymbols.h"
#include "support/PictureFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Largest difference per axis, in picture units, that still counts as equal. The table's offsets
// are whole numbers, so a slip of one unit still fails.
constexpr double Tolerance = 1e-3;

// Compares each axis on its own. A NaN coordinate makes its comparison false, so it matches
// nothing.
bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < Tolerance && std::abs(a.y() - b.y()) < Tolerance;
}

// The direction counts: hasLine compares from with from and to with to, so a lead drawn from its
// other end does not match.
struct Segment {
    QPointF from, to;
};

// Offsets are from the anchor. Labels are compared by index, so a list must follow the printing
// order.
struct Label {
    QString text;
    int dx, dy;
};

// One transistor member, its anchor at (X, Y), with what it must draw
// relative to the anchor.
struct Member {
    const char* title;
    // One signature for all members; those that print a name have it bound inside the lambda.
    std::function<void(Int16, Int16)> draw;
    // Offset of the disc's centre from the anchor.
    QPointF envelope;
    double envelopeRadius;
    QPointF wedge;
    // Start of the arrow's pie in degrees. The end is derived by adding 45, so 110 means a pie
    // from 110 to 155.
    double wedgeAngle;
    double wedgeRadius;
    std::vector<Segment> leads;
    std::vector<Label> labels;
    // True when the first line is logged before the first filled box, that is, when the leads are
    // drawn before the base bar.
    bool leadsBeforeBar = false;
};

// X and Y differ, so a symbol drawn with its coordinates swapped lands away from every expected
// point.
constexpr int X = 300;
constexpr int Y = 200;

// Leads shared by the four members that face right: base lead, upper lead outwards, then lower
// lead from its far end inwards. The lower lead ends at (50, 2), two units below the base joint at
// (50, 0).
std::vector<Segment> rightLeads()
{
    return {{{0, 0}, {50, 0}}, {{50, 0}, {69, -19}}, {{69, -19}, {69, -39}},
            {{69, 41}, {69, 21}}, {{69, 21}, {50, 2}}};
}

// The mirror image of rightLeads: every x is negated, while y and the direction of each line stay
// the same.
std::vector<Segment> leftLeads()
{
    return {{{0, 0}, {-50, 0}}, {{-50, 0}, {-69, -19}}, {{-69, -19}, {-69, -39}},
            {{-69, 41}, {-69, 21}}, {{-69, 21}, {-50, 2}}};
}

std::vector<Member> members()
{
    // The lambdas below capture this by value, so they stay valid after the function returns.
    const QString name = QStringLiteral("T1");
    // Rows follow the field order of Member. With the anchor at (300, 200) the first row expects
    // its envelope centred at (355, 200), its arrow at (369, 220) and its name at (387, 191).
    return {
        {"DrawNpnTransistor", [=](Int16 x, Int16 y) { DrawNpnTransistor(x, y, name); }, {55, 0}, 30, {69, 20}, 110, 9,
         rightLeads(), {{"b", 15, -12}, {"c", 80, -25}, {"e", 80, 13}, {name, 87, -9}}},
        {"DrawSmallTransistor", [](Int16 x, Int16 y) { DrawSmallTransistor(x, y); }, {44, 1}, 17, {50, 13}, 111, 6,
         {{{10, 0}, {40, 0}}, {{40, 0}, {53, -13}}, {{53, -13}, {53, -33}}, {{53, 37}, {53, 17}}, {{53, 17}, {40, 4}}},
         {{"b", 15, -14}, {"c", 57, -25}, {"e", 57, 17}}},
        {"DrawNpnTransistorEmitterUp", [](Int16 x, Int16 y) { DrawNpnTransistorEmitterUp(x, y); }, {55, 0}, 30,
         {70, -19}, 205, 9, rightLeads(), {{"e", 80, -25}, {"b", 15, -12}, {"c", 80, 20}}},
        {"DrawNpnTransistorBaseDown", [](Int16 x, Int16 y) { DrawNpnTransistorBaseDown(x, y); }, {40, 15}, 28, {59, 0},
         200, 11,
         {{{39, 19}, {39, 59}}, {{0, 0}, {20, 0}}, {{20, 0}, {39, 19}}, {{39, 19}, {58, 0}}, {{58, 0}, {78, 0}}},
         {{"b", 43, 42}, {"c", 5, -15}, {"e", 70, -15}}},
        {"DrawNpnTransistorFacingLeft", [=](Int16 x, Int16 y) { DrawNpnTransistorFacingLeft(x, y, name); }, {-55, 0},
         30, {-68, 20}, 26, 9, leftLeads(), {{"b", -18, -12}, {"c", -83, -28}, {"e", -83, 20}, {name, -102, -9}}},
        {"DrawNpnTransistorBaseDownEmitterLeft",
         [](Int16 x, Int16 y) { DrawNpnTransistorBaseDownEmitterLeft(x, y); }, {0, 0}, 30, {-17, -18}, 283, 8,
         {{{2, 1}, {2, 51}}, {{2, 1}, {21, -18}}, {{21, -18}, {71, -18}}, {{-67, -18}, {-17, -18}},
          {{-17, -18}, {2, 1}}},
         {{"b", 7, 23}, {"c", 32, -19}, {"e", -38, -19}}, true},
        {"DrawPnpTransistorEmitterDown", [=](Int16 x, Int16 y) { DrawPnpTransistorEmitterDown(x, y, name); }, {55, 0},
         30, {55, 7}, 286, 9, rightLeads(), {{"c", 80, -25}, {"b", 15, -12}, {"e", 80, 12}, {name, 87, -9}}},
        {"DrawPnpTransistorEmitterUp", [=](Int16 x, Int16 y) { DrawPnpTransistorEmitterUp(x, y, name); }, {55, 0}, 30,
         {54, -4}, 22, 9, rightLeads(), {{"e", 80, -25}, {"b", 15, -12}, {"c", 80, 12}, {name, 87, -9}}},
        {"DrawPnpTransistorFacingLeft", [=](Int16 x, Int16 y) { DrawPnpTransistorFacingLeft(x, y, name); }, {-55, 0},
         30, {-55, 7}, 206, 9, leftLeads(), {{"b", -18, -12}, {"c", -83, -28}, {"e", -83, 20}, {name, -102, -9}}},
    };
}

} // namespace

class TransistorSymbolsTest : public PictureFixture {
protected:
    const QPointF anchor{X, Y};

    // Reports only that such a line exists somewhere in the log; its colour and position in the
    // drawing order are checked separately.
    bool hasLine(QPointF a, QPointF b) const
    {
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Line && near(s.from, a) && near(s.to, b))
                return true;
        return false;
    }

    // Gives the first entry of the kind, or -1 when there is none. The result is a place in the
    // drawing order, so two results can be compared to see what was drawn first.
    int indexOf(ShapeLogEntry::Kind kind) const
    {
        for (int i = 0; i < shapes().size(); ++i)
            if (shapes()[i].kind == kind)
                return i;
        return -1;
    }

    // The envelope is a filled circle too, so the centre is what tells an arrow from it. Returns
    // null when nothing matches, which callers must test before reading the entry.
    const ShapeLogEntry* filledCircleAt(QPointF centre) const
    {
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Circle && s.filled && near(s.from, centre))
                return &s;
        return nullptr;
    }
};

TEST_F(TransistorSymbolsTest, EachMemberDrawsItsEnvelopeLeadsArrowAndLabels)
{
    for (const Member& m : members()) {
        // Adds the member's name to any failure in this pass, since every member fails at the same
        // source lines.
        SCOPED_TRACE(m.title);
        // The checks below read shapes and texts from index zero, so entries of the previous
        // member must be gone.
        picture->cls();
        m.draw(X, Y);

        // Yellow disc with a black outline, first of all.
        ASSERT_GE(shapes().size(), 2);
        EXPECT_TRUE(near(shapes()[0].from, anchor + m.envelope));
        EXPECT_DOUBLE_EQ(shapes()[0].radius, m.envelopeRadius);
        EXPECT_TRUE(shapes()[0].filled);
        EXPECT_EQ(shapes()[0].colour, QColor(255, 255, 0));
        EXPECT_EQ(shapes()[1].colour, QColor(Qt::black));

        for (const Segment& s : m.leads)
            EXPECT_TRUE(hasLine(anchor + s.from, anchor + s.to))
                << "lead " << s.from.x() << "," << s.from.y() << " - " << s.to.x() << "," << s.to.y();
        for (const auto& s : shapes()) {
            if (s.kind == ShapeLogEntry::Line || s.kind == ShapeLogEntry::FilledBox) {
                EXPECT_EQ(s.colour, QColor(Qt::black));
            }
        }
        // Compares drawing order in both directions: a member without the flag must not have its
        // bar after the first line, and the flagged one must.
        EXPECT_EQ(indexOf(ShapeLogEntry::FilledBox) > indexOf(ShapeLogEntry::Line), m.leadsBeforeBar);

        // The emitter arrow: a black 45-degree pie from the start angle.
        const ShapeLogEntry* wedge = filledCircleAt(anchor + m.wedge);
        // Stops the test here, because the next checks read through the pointer.
        ASSERT_NE(wedge, nullptr);
        EXPECT_DOUBLE_EQ(wedge->radius, m.wedgeRadius);
        EXPECT_EQ(wedge->colour, QColor(Qt::black));
        // The log holds the angles negated and in radians, so 110 degrees is expected as about
        // -1.92. A missing angle counts as 0 and fails, since no row starts at 0 degrees.
        EXPECT_NEAR(-wedge->start.value_or(0), m.wedgeAngle * RadiansPerDegree, 1e-5);
        EXPECT_NEAR(-wedge->end.value_or(0), (m.wedgeAngle + 45) * RadiansPerDegree, 1e-5);

        const auto& log = picture->textLog();
        // Must stop on a mismatch, because the loop indexes the log by the label's position.
        ASSERT_EQ(log.size(), qsizetype(m.labels.size()));
        for (size_t i = 0; i < m.labels.size(); ++i) {
            EXPECT_EQ(log[i].text, m.labels[i].text);
            EXPECT_DOUBLE_EQ(log[i].x, X + m.labels[i].dx) << log[i].text.toStdString();
            EXPECT_DOUBLE_EQ(log[i].y, Y + m.labels[i].dy) << log[i].text.toStdString();
            EXPECT_EQ(log[i].colour, QColor(Qt::black));
            EXPECT_FALSE(log[i].bold);
            EXPECT_DOUBLE_EQ(log[i].pointSize, 9);
        }
    }
}

TEST_F(TransistorSymbolsTest, EmptyNamePrintsOnlyTheLeadLetters)
{
    DrawNpnTransistor(X, Y, QString());
    EXPECT_EQ(printedTexts(), QStringList({"b", "c", "e"}));
    // The picture is not cleared in between, so the second symbol's letters follow the first's in
    // the log.
    DrawPnpTransistorFacingLeft(X, Y, QString());
    EXPECT_EQ(printedTexts(), QStringList({"b", "c", "e", "b", "c", "e"}));
}

TEST_F(TransistorSymbolsTest, LeadsWithoutColourCommandDrawBlackAfterAnotherColour)
{
    // The PNP and emitter-up leads carry no colour command: the labels before
    // them leave the picture's colour black.
    for (const auto& draw : std::vector<std::function<void()>>{
             [] { DrawPnpTransistorEmitterUp(X, Y, "T2"); }, [] { DrawPnpTransistorEmitterDown(X, Y, "T2"); },
             [] { DrawNpnTransistorEmitterUp(X, Y); }}) {
        picture->cls();
        // A lead drawn before anything sets black would come out red.
        SetDrawColour(Red);
        draw();
        int lines = 0;
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Line) {
                ++lines;
                EXPECT_EQ(s.colour, QColor(Qt::black));
            }
        // Proves that the colour check above ran on all five leads and did not pass on an empty
        // log.
        EXPECT_EQ(lines, 5);
    }
}

TEST_F(TransistorSymbolsTest, VerticalScaleStretchesLeadsBarAndLabelRowsButNotTheEnvelope)
{
    // The offset is added to x and the scale multiplies y, so the envelope's centre moves from
    // (355, 200) to (415, 256).
    TextOffsetX = 60;
    TextScaleY = 1.28;
    DrawNpnTransistor(X, Y, "T1");
    const double k = 1.28;

    EXPECT_TRUE(near(shapes()[0].from, QPointF(X + 60 + 55, Y * k)));
    // The radius stays 30: the scale moves the circle's centre without stretching the circle.
    EXPECT_DOUBLE_EQ(shapes()[0].radius, 30);
    EXPECT_TRUE(hasLine(QPointF(X + 60 + 69, (Y - 19) * k), QPointF(X + 60 + 69, (Y - 39) * k)));
    EXPECT_TRUE(hasLine(QPointF(X + 60 + 69, (Y + 41) * k), QPointF(X + 60 + 69, (Y + 21) * k)));

    const ShapeLogEntry& bar = shapes()[indexOf(ShapeLogEntry::FilledBox)];
    EXPECT_TRUE(near(bar.from, QPointF(X + 60 + 45, (Y - 10) * k)));
    // The bar is 20 units high before scaling, hence 25.6 here; its width of 5 is not scaled.
    EXPECT_NEAR(bar.to.y() - bar.from.y(), 20 * k, Tolerance);
    EXPECT_NEAR(bar.to.x() - bar.from.x(), 5, Tolerance);

    const auto& log = picture->textLog();
    ASSERT_EQ(log.size(), 4);
    EXPECT_DOUBLE_EQ(log[0].x, X + 60 + 15);
    // Label rows are rounded to whole units after scaling: 188 * 1.28 = 240.64 gives 241, and 191
    // * 1.28 = 244.48 gives 244.
    EXPECT_DOUBLE_EQ(log[0].y, std::nearbyint((Y - 12) * k));
    EXPECT_DOUBLE_EQ(log[3].y, std::nearbyint((Y - 9) * k));
}

TEST_F(TransistorSymbolsTest, DrawingTwiceWithTheSameVariablesDrawsTheSameSymbol)
{
    // Named variables rather than constants, so a drawing function that took them by reference and
    // moved them would be noticed below.
    int16_t x = X, y = Y;
    DrawNpnTransistorFacingLeft(x, y, "T3");
    // A copy, because clearing the picture and drawing again replaces the log's contents.
    const auto first = shapes();
    picture->cls();
    DrawNpnTransistorFacingLeft(x, y, "T3");
    EXPECT_EQ(x, X);
    EXPECT_EQ(y, Y);
    ASSERT_EQ(shapes().size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        EXPECT_TRUE(near(shapes()[i].from, first[i].from) && near(shapes()[i].to, first[i].to));
}

TEST_F(TransistorSymbolsTest, DarlingtonPairJoinsTwoTransistorsInOneEnvelope)
{
    DrawDarlingtonPair(X, Y, Cyan);

    ASSERT_FALSE(shapes().isEmpty());
    EXPECT_TRUE(near(shapes()[0].from, anchor + QPointF(40, -20)));
    EXPECT_DOUBLE_EQ(shapes()[0].radius, 62);
    EXPECT_EQ(shapes()[0].colour, QColor(0, 255, 255)); // the caller's colour

    // Given in the direction of drawing, with the second transistor's leads first; hasLine does
    // not check this order.
    const Segment leads[] = {
        // second transistor: base lead, base line, collector, emitter
        {{20, 0}, {40, 0}}, {{40, 0}, {40, -13}}, {{40, -13}, {40, 13}}, {{40, 0}, {60, -20}},
        {{60, -20}, {60, -40}}, {{60, 40}, {60, 20}}, {{60, 20}, {40, 0}},
        // first transistor: base lead, base line, collector, common collector, joint, emitter
        {{-40, -22}, {-60, -22}}, {{-40, -22}, {0, -22}}, {{0, -22}, {0, -35}}, {{0, -35}, {0, -9}},
        {{0, -22}, {20, -42}}, {{20, -42}, {60, -42}}, {{60, -42}, {60, -82}}, {{60, -42}, {60, -37}},
        {{20, -1}, {0, -21}},
    };
    for (const Segment& s : leads)
        EXPECT_TRUE(hasLine(anchor + s.from, anchor + s.to))
            << "lead " << s.from.x() << "," << s.from.y() << " - " << s.to.x() << "," << s.to.y();

    EXPECT_NE(filledCircleAt(anchor + QPointF(61, 24)), nullptr);
    EXPECT_NE(filledCircleAt(anchor + QPointF(19, 0)), nullptr);

    const auto& log = picture->textLog();
    ASSERT_EQ(printedTexts(), QStringList({"b", "c", "e"}));
    // Label positions in printing order: base, collector, emitter.
    const QPointF at[] = {{-35, -35}, {70, -75}, {70, 25}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(near(QPointF(log[i].x, log[i].y), anchor + at[i]));
        EXPECT_EQ(log[i].colour, QColor(128, 0, 0));
    }
}

TEST_F(TransistorSymbolsTest, DarlingtonBaseBarsShowOnTopOfTheEnvelope)
{
    // Reads painted pixels instead of the log, because only they show whether the envelope covers
    // the bars.
    DrawDarlingtonPair(X, Y, Yellow);
    EXPECT_EQ(pixel(X - 3, Y - 20), QColor(Qt::black));  // first bar, x - 5 to x - 1
    EXPECT_EQ(pixel(X + 37, Y + 5), QColor(Qt::black));  // second bar, x + 35 to x + 39
    // This point lies 40 units right of the envelope's centre, well inside the radius of 62 and
    // clear of both bars.
    EXPECT_EQ(pixel(X + 80, Y - 20), QColor(255, 255, 0)); // envelope beside them
}

TEST_F(TransistorSymbolsTest, BadAnchorsAndStateAreHarmless)
{
    const std::function<void(Int16, Int16)> all[] = {
        [](Int16 x, Int16 y) { DrawNpnTransistor(x, y, "T1"); },
        [](Int16 x, Int16 y) { DrawSmallTransistor(x, y); },
        [](Int16 x, Int16 y) { DrawNpnTransistorEmitterUp(x, y); },
        [](Int16 x, Int16 y) { DrawNpnTransistorBaseDown(x, y); },
        [](Int16 x, Int16 y) { DrawNpnTransistorFacingLeft(x, y, "T1"); },
        [](Int16 x, Int16 y) { DrawNpnTransistorBaseDownEmitterLeft(x, y); },
        [](Int16 x, Int16 y) { DrawPnpTransistorEmitterDown(x, y, "T1"); },
        [](Int16 x, Int16 y) { DrawPnpTransistorEmitterUp(x, y, "T1"); },
        [](Int16 x, Int16 y) { DrawPnpTransistorFacingLeft(x, y, "T1"); },
        [](Int16 x, Int16 y) { DrawDarlingtonPair(x, y, Yellow); },
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& draw : all) {
        draw(40000.0, Y); // out of the 16-bit range: nothing is drawn
        // NaN has no 16-bit value either, so this call must also leave both logs empty.
        draw(X, nan);
        EXPECT_TRUE(shapes().isEmpty());
        EXPECT_TRUE(printedTexts().isEmpty());

        // Both coordinates are the extremes that still fit 16 bits. From here on nothing is
        // asserted; the calls only have to return.
        draw(32767, -32768); // labels beyond the 16-bit range are skipped
        TextScaleY = std::numeric_limits<double>::infinity();
        draw(X, Y);
        // Restored at once, so that the null picture is tried at a normal scale and the next
        // function starts from it.
        TextScaleY = 1;
        CurrentPicture = nullptr;
        draw(X, Y);
        // Points the global back at the fixture's picture, which the next function draws on.
        CurrentPicture = picture.get();
        // The next pass asserts empty logs, so what this one drew has to go.
        picture->cls();
    }
}
