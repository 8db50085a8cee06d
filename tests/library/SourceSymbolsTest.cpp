/*
 * Draws circuit and force symbols at fixed coordinates and compares the figures and texts left in
 * the picture's logs with expected positions, colours and order. The fixture's helpers pick
 * figures by kind, corners or plate width, so a test can ignore the parts of a symbol it does not
 * name. Where a test indexes a log, the drawing order is part of what it checks, and cls() between
 * cases empties both logs. The battery and the sideways push switch also change a coordinate in
 * the caller's variable, so their tests follow that variable from call to call. The closing tests
 * use no picture at all and then extreme arguments.
 */
#include "library/SourceSymbols.h"
#include "library/UnitFormat.h"
#include "platform/Colors.h"
#include "support/PictureFixture.h"

#include <functional>
#include <limits>

namespace {

// Expected colours go through the library's own conversion, so a comparison checks which code a
// symbol uses, not that code's RGB value.
QColor code(int32_t c)
{
    return colourFromCode(c);
}

// A thousandth leaves room for rounding in scaled coordinates and is still far below one pixel.
bool near(QPointF p, QPointF q)
{
    return std::abs(p.x() - q.x()) < 1e-3 && std::abs(p.y() - q.y()) < 1e-3;
}

} // namespace

class SourceSymbolsTest : public PictureFixture {
protected:
    // Returns copies in drawing order, so the result stays usable after more drawing or a cls().
    QVector<ShapeLogEntry> shapesOf(ShapeLogEntry::Kind kind) const
    {
        QVector<ShapeLogEntry> result;
        for (const auto& s : shapes())
            if (s.kind == kind)
                result.append(s);
        return result;
    }

    // The last figure of a kind with the given corners (in any order).
    const ShapeLogEntry* findShape(ShapeLogEntry::Kind kind, QPointF a, QPointF b) const
    {
        // Searches from the newest entry back, so a redrawn symbol is matched before the older
        // copy beneath it. The two points must be the logged ones; the other diagonal of the same
        // box does not match. The pointer leads into the log and is good only until the log
        // changes.
        const auto& all = shapes();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->kind == kind && ((near(it->from, a) && near(it->to, b)) || (near(it->from, b) && near(it->to, a))))
                return &*it;
        return nullptr;
    }

    // Returns the first entry with exactly this text, or null. Unlike findShape() it finds the
    // oldest one, so clear the picture before looking up a text that is drawn again.
    const TextLogEntry* text(const QString& t) const
    {
        for (const auto& entry : picture->textLog())
            if (entry.text == t)
                return &entry;
        return nullptr;
    }

    // Top edges of the filled boxes of a width, in drawing order.
    QVector<double> boxTops(double width) const
    {
        QVector<double> tops;
        // White boxes are skipped because the battery also paints gaps in its lead as filled
        // boxes. Taking the absolute width and the smaller y makes the result independent of which
        // corner was logged first.
        for (const auto& s : shapesOf(ShapeLogEntry::FilledBox))
            if (std::abs(std::abs(s.to.x() - s.from.x()) - width) < 1e-3 && s.colour != code(White))
                tops.append(std::min(s.from.y(), s.to.y()));
        return tops;
    }
};

// ---- Battery ------------------------------------------------------------------

TEST_F(SourceSymbolsTest, BatteryPlatesAndSignsFollowThePolarity)
{
    struct Case {
        int16_t positiveUp;
        QVector<double> longTops, shortTops;
        const char* topSign;
        QPointF bottomSign;
    };
    // Flags use -1 for true and 0 for false. From the lowered top at 80 the first plate sits 10
    // below and the others follow at steps of 5, long and short in turn. With -1 the long plates
    // start at 90 and the short ones at 95; with 0 the two lists change places.
    const Case cases[] = {
        {-1, {90, 100, 110, 120}, {95, 105, 115, 125}, "+", {130, 124}},
        {0, {95, 105, 115, 125}, {90, 100, 110, 120}, "-", {130, 129}},
    };
    for (const auto& c : cases) {
        picture->cls();
        // Declared inside the loop because DrawBattery subtracts 4 from it; a shared variable
        // would start the second case at 80.
        int16_t y = 84;
        DrawBattery(120, y, 4, c.positiveUp);
        EXPECT_EQ(y, 80);
        // The lead is 15 units per cell: 4 * 15 = 60, from 80 to 140.
        EXPECT_NE(findShape(ShapeLogEntry::Line, {120, 80}, {120, 140}), nullptr);
        EXPECT_EQ(boxTops(26), c.longTops) << "long plates, flag " << c.positiveUp;
        EXPECT_EQ(boxTops(16), c.shortTops) << "short plates, flag " << c.positiveUp;
        for (const auto& plate : shapesOf(ShapeLogEntry::FilledBox)) {
            if (plate.colour == code(White))
                continue; // the gaps in the lead
            const bool isLong = std::abs(plate.to.x() - plate.from.x()) == 26;
            EXPECT_EQ(plate.colour, code(isLong ? DarkMagenta : DarkGrey));
        }

        const auto& log = picture->textLog();
        // ASSERT rather than EXPECT, because the entries are indexed below and a short log has to
        // end the test first.
        ASSERT_EQ(log.size(), 2);
        EXPECT_EQ(log[0].text, c.topSign);
        EXPECT_EQ(QPointF(log[0].x, log[0].y), QPointF(130, 73));
        EXPECT_EQ(QPointF(log[1].x, log[1].y), c.bottomSign);
        for (const auto& sign : log) {
            EXPECT_TRUE(sign.bold);
            EXPECT_EQ(sign.colour, code(sign.text == "+" ? Red : Black));
        }
    }
}

TEST_F(SourceSymbolsTest, BatteryDrawnTwiceFromOneVariableClimbs)
{
    int16_t y = 84;
    DrawBattery(120, y, 3, -1);
    DrawBattery(200, y, 3, -1);
    // The second call starts from the 80 left by the first and lowers it to 76; its lead then ends
    // at 76 + 3 * 15 = 121.
    EXPECT_EQ(y, 76);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {200, 76}, {200, 121}), nullptr);
}

TEST_F(SourceSymbolsTest, BatteryWithoutCellsDrawsLeadAndSignsOnly)
{
    for (int16_t cells : {int16_t(0), int16_t(-3)}) {
        picture->cls();
        int16_t y = 84;
        DrawBattery(120, y, cells, -1);
        // No filled box at all means that the white gaps are left out along with the plates.
        EXPECT_TRUE(shapesOf(ShapeLogEntry::FilledBox).isEmpty()) << cells;
        EXPECT_EQ(shapesOf(ShapeLogEntry::Line).size(), 1);
        EXPECT_EQ(picture->textLog().size(), 2);
    }
}

TEST_F(SourceSymbolsTest, BatteryPlatesKeepTheirWidthUnderVerticalScale)
{
    TextScaleY = 1.28;
    int16_t y = 84;
    DrawBattery(120, y, 4, -1);
    const auto tops = boxTops(26);
    ASSERT_EQ(tops.size(), 4);
    // Positions are scaled vertically, 90 * 1.28 = 115.2 with 12.8 between long plates. Widths are
    // horizontal and stay at 26 and 16, which is why boxTops() still finds four of each.
    EXPECT_NEAR(tops[0], 90 * 1.28, 1e-3);
    EXPECT_NEAR(tops[1] - tops[0], 12.8, 1e-3);
    EXPECT_EQ(boxTops(16).size(), 4);
}

TEST_F(SourceSymbolsTest, BatteryThatCannotLowerItsTopLeavesTheVariableAlone)
{
    // -32767 - 4 is below the 16-bit minimum of -32768, so the call gives up before it changes the
    // variable or draws.
    int16_t y = -32767;
    DrawBattery(120, y, 4, -1);
    EXPECT_EQ(y, -32767);
    EXPECT_TRUE(shapes().isEmpty());
}

// ---- Force arrow --------------------------------------------------------------

TEST_F(SourceSymbolsTest, ForceArrowOnlyPointsUpOrDown)
{
    // Only -1 (up) and 0 (down) are directions; 1 is not taken as another form of true.
    DrawForceArrow(200, 100, Red, "Load", "10N", 1, 0);
    DrawForceArrow(200, 100, 16, "Load", "10N", -1, 0); // not a palette code
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_TRUE(picture->textLog().isEmpty());
}

TEST_F(SourceSymbolsTest, ForceArrowTextsSitAtItsTail)
{
    struct Case {
        int16_t direction, centred;
        double valueY, captionY;
        QPointF shaftTopLeft;
    };
    // The given point (200, 100) is the tip. The up arrow has its shaft from 115 to 140 and its
    // texts below that; the down arrow has its shaft from 60 to 85 and its texts above. The shaft
    // is 6 wide and centred on x, so its left edge is at 197.
    const Case cases[] = {{-1, 0, 148, 161, {197, 115}}, {0, -1, 42, 27, {197, 60}}};
    for (const auto& c : cases) {
        picture->cls();
        DrawForceArrow(200, 100, LightGrey, "Effort", "25N", c.direction, c.centred);
        const auto& log = picture->textLog();
        ASSERT_EQ(log.size(), 2);
        EXPECT_EQ(log[0].text, "25N");
        EXPECT_EQ(log[1].text, "Effort");
        EXPECT_EQ(log[0].y, c.valueY);
        EXPECT_EQ(log[1].y, c.captionY);
        // Centred texts have their middle on the arrow's x, so their start depends on the measured
        // width; otherwise both start 5 to the right of it.
        if (c.centred) {
            for (const auto& t : log)
                EXPECT_NEAR(t.x + picture->textWidth(t.text) / 2, 200, 0.51) << "the width is whole units";
        } else {
            EXPECT_EQ(log[0].x, 205);
            EXPECT_EQ(log[1].x, 205);
        }
        // The head is a pie filled in the palette colour: 7 is light grey here.
        const auto heads = shapesOf(ShapeLogEntry::Circle);
        ASSERT_EQ(heads.size(), 1);
        EXPECT_TRUE(heads[0].filled);
        EXPECT_EQ(heads[0].from, QPointF(200, 100));
        EXPECT_LT(*heads[0].start, 0);
        // The fill style must be transparent again after the head, or a later circle could come
        // out filled.
        EXPECT_EQ(picture->fillStyle(), PictureBox::FillTransparent);
        EXPECT_NE(findShape(ShapeLogEntry::FilledBox, c.shaftTopLeft, c.shaftTopLeft + QPointF(6, 25)), nullptr);
    }
    // cls() runs at the start of each pass, so the down arrow from the last case is still on the
    // picture. x = 193 lies left of the shaft's edge at 197, so only the head can colour this
    // pixel.
    EXPECT_EQ(pixel(193, 78), QColor(192, 192, 192)) << "down arrow's head, beside the shaft";
}

// ---- Buzzer and earth ---------------------------------------------------------

TEST_F(SourceSymbolsTest, BuzzerLabelsAndHalfDisc)
{
    DrawBuzzer(100, 50);
    struct Expected {
        const char* text;
        QPointF at;
        QColor colour;
    };
    const Expected expected[] = {
        {"WD1", {160, 75}, code(DarkRed)}, {"+", {110, 55}, code(Black)}, {"-", {110, 90}, code(Black)}};
    const auto& log = picture->textLog();
    ASSERT_EQ(log.size(), 3);
    // The index ties text, position and colour to the drawing order: label first, then plus, then
    // minus.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(log[i].text, expected[i].text);
        EXPECT_EQ(QPointF(log[i].x, log[i].y), expected[i].at);
        EXPECT_EQ(log[i].colour, expected[i].colour);
        EXPECT_TRUE(log[i].bold);
    }
    const auto arcs = shapesOf(ShapeLogEntry::Circle);
    ASSERT_EQ(arcs.size(), 1);
    // Measured from the symbol's origin (100, 50), the centre is 52 to the right and 30 down.
    EXPECT_EQ(arcs[0].from, QPointF(152, 80));
    EXPECT_EQ(arcs[0].radius, 26);
    EXPECT_EQ(arcs[0].colour, code(DarkRed));
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 90}, {100, 112}), nullptr) << "output lead";
}

TEST_F(SourceSymbolsTest, EarthLeadAndBar)
{
    DrawEarth(100, 50);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {100, 50}, {100, 60}), nullptr);
    // The bar begins where the lead ends, at 60, and reaches 12 to either side of x.
    EXPECT_NE(findShape(ShapeLogEntry::FilledBox, {88, 60}, {112, 64}), nullptr);
}

// ---- Push switches ------------------------------------------------------------

struct PushCase {
    const char* symbol;
    // Position and label are fixed inside each lambda, so two different functions can share one
    // loop with the flag as the only argument.
    std::function<void(int16_t)> draw;
    // The flag means opposite things for the two symbols: -1 closes the push switch and puts its
    // bar at 68, but presses the push-to-break switch and puts its bar at 71, off the terminals.
    int16_t flag;
    int barTop;
    int32_t barColour;
    QPointF label;
};

TEST_F(SourceSymbolsTest, PushSwitchBarTouchesTheTerminalsOnlyInTheRaisedPosition)
{
    const PushCase cases[] = {
        {"push switch closed", [](int16_t f) { DrawPushSwitch(100, 50, f, "S1"); }, -1, 68, DarkGrey, {125, 45}},
        {"push switch open", [](int16_t f) { DrawPushSwitch(100, 50, f, "S1"); }, 0, 71, DarkGrey, {125, 45}},
        {"push-to-break released", [](int16_t f) { DrawPushToBreakSwitch(100, 50, f, "S1"); }, 0, 68, Black,
         {105, 40}},
        {"push-to-break pressed", [](int16_t f) { DrawPushToBreakSwitch(100, 50, f, "S1"); }, -1, 71, Black,
         {105, 40}},
    };
    for (const auto& c : cases) {
        picture->cls();
        c.draw(c.flag);
        // Relies on the bar being the last figure drawn. An empty log gives null, which the ASSERT
        // below reports instead of last() being called on nothing.
        const auto* bar = shapes().isEmpty() ? nullptr : &shapes().last();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->kind, ShapeLogEntry::FilledBox) << c.symbol;
        EXPECT_EQ(bar->from, QPointF(98, c.barTop)) << c.symbol;
        EXPECT_EQ(bar->to, QPointF(128, c.barTop + 2)) << c.symbol;
        EXPECT_EQ(bar->colour, code(c.barColour)) << c.symbol;
        const auto* label = text("S1");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(QPointF(label->x, label->y), c.label) << c.symbol;
        EXPECT_EQ(label->colour, code(DarkRed));
    }
}

TEST_F(SourceSymbolsTest, PushSwitchRedrawnOpenCoversTheClosedButton)
{
    DrawPushSwitch(100, 50, -1, "S1");
    // There is deliberately no cls() between the two calls. The closed bar covers 68 to 70 and the
    // open one 71 to 73, so row 69 is white only if the second call painted over the old bar.
    DrawPushSwitch(100, 50, 0, "S1");
    EXPECT_EQ(pixel(108, 69), QColor(Qt::white)) << "raised bar";
    EXPECT_EQ(pixel(108, 72), code(DarkGrey)) << "lowered bar";
    EXPECT_EQ(pixel(110, 56), QColor(Qt::white)) << "raised cap";
    EXPECT_EQ(pixel(110, 59), code(Red)) << "lowered cap";
}

TEST_F(SourceSymbolsTest, SidewaysPushSwitchMovesTheCallersXLeft)
{
    int16_t x = 200;
    DrawPushSwitchSideways(x, 70, -1, "S1");
    // Each call takes 15 from x: 200 becomes 185, then 170.
    EXPECT_EQ(x, 185);
    const auto* label = text("S1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QPointF(label->x, label->y), QPointF(155, 70));
    // The bar is measured from x as it was passed in: 200 - 6 = 194 here, and 185 - 11 = 174 for
    // the open switch below.
    EXPECT_NE(findShape(ShapeLogEntry::FilledBox, {194, 68}, {196, 92}), nullptr) << "closed bar 6 left";

    DrawPushSwitchSideways(x, 70, 0, "S1");
    EXPECT_EQ(x, 170);
    EXPECT_NE(findShape(ShapeLogEntry::FilledBox, {174, 68}, {176, 92}), nullptr) << "open bar 11 left";
    EXPECT_NE(findShape(ShapeLogEntry::FilledBox, {159, 75}, {163, 85}), nullptr) << "open knob";
}

TEST_F(SourceSymbolsTest, SidewaysPushSwitchLeavesXWhenItFails)
{
    // The label sits 45 left of the passed x, as in 200 - 45 = 155 above; here that would be
    // -32805, below the 16-bit minimum.
    int16_t x = -32760;
    DrawPushSwitchSideways(x, 70, -1, "S1"); // the label's position is beyond 16 bits
    EXPECT_EQ(x, -32760);
    // With no picture x is also left alone, unlike the battery, which lowers its y before drawing.
    CurrentPicture = nullptr;
    x = 200;
    DrawPushSwitchSideways(x, 70, -1, "S1");
    EXPECT_EQ(x, 200);
}

// ---- Relay contacts and changeover switches -----------------------------------

TEST_F(SourceSymbolsTest, RelayContactsMeetWhenClosed)
{
    struct Case {
        int16_t closed;
        double leftX, rightX;
    };
    TextOffsetX = 60;
    TextScaleY = 1.28;
    // Open contacts lie at 100 + 60 = 160 and at 176. Closing moves each one 5 towards the other,
    // to 165 and 171.
    for (const Case c : {Case{-1, 165, 171}, Case{0, 160, 176}}) {
        picture->cls();
        DrawRelayContacts(100, 100, c.closed);
        const auto pies = shapesOf(ShapeLogEntry::Circle);
        // The two contacts are logged before the terminal dots, so pies[0] is the left contact and
        // pies[1] the right one.
        ASSERT_EQ(pies.size(), 4) << "two contacts and two terminal dots";
        EXPECT_NEAR(pies[0].from.x(), c.leftX, 1e-4);
        EXPECT_NEAR(pies[1].from.x(), c.rightX, 1e-4);
        // The contacts sit 30 above the given y and the scale covers that distance too: (100 - 30)
        // * 1.28 = 89.6.
        EXPECT_NEAR(pies[0].from.y(), 128 - 30 * 1.28, 1e-3);
        // In degrees the starts are 270 and 90. Angles run anticlockwise, so a half-disc starting
        // at 270 covers the right side and one starting at 90 the left.
        EXPECT_NEAR(*pies[0].start, -4.712389, 1e-6) << "left contact faces right";
        EXPECT_NEAR(*pies[1].start, -1.5707964, 1e-6) << "right contact faces left";
        for (const auto& s : shapes())
            EXPECT_EQ(s.colour, code(DarkBlue));
    }
}

TEST_F(SourceSymbolsTest, ChangeoverSwitchBladeGoesToTheChosenContact)
{
    struct Case {
        const char* symbol;
        std::function<void(int16_t)> draw;
        // Sign of the horizontal offsets: the left-hand switch is expected to be the mirror image
        // of the right-hand one about x = 200.
        int side;
    };
    const Case cases[] = {
        {"right", [](int16_t upper) { DrawChangeoverSwitch(200, 100, upper); }, 1},
        {"left", [](int16_t upper) { DrawChangeoverSwitchLeft(200, 100, upper); }, -1},
    };
    for (const auto& c : cases) {
        for (int16_t upper : {int16_t(-1), int16_t(0)}) {
            picture->cls();
            c.draw(upper);
            const auto lines = shapesOf(ShapeLogEntry::Line);
            ASSERT_EQ(lines.size(), 3) << c.symbol;
            // The white lines have to come before the green blade; drawn after it, they could
            // paint over it.
            EXPECT_EQ(lines[0].colour, code(White));
            EXPECT_EQ(lines[1].colour, code(White));
            EXPECT_EQ(lines[2].colour, code(DarkGreen));
            EXPECT_EQ(lines[2].lineWidth, 2);
            // The blade ends 33 across and 17 up or down from (200, 100), giving 83 for the upper
            // contact and 117 for the lower.
            EXPECT_EQ(lines[2].to, QPointF(200 + 33 * c.side, upper ? 83 : 117)) << c.symbol;
            const auto discs = shapesOf(ShapeLogEntry::Circle);
            ASSERT_EQ(discs.size(), 3);
            // Both contact discs keep their places whichever way the blade points, with the upper
            // one logged first.
            EXPECT_EQ(discs[1].from, QPointF(200 + 30 * c.side, 85));
            EXPECT_EQ(discs[2].from, QPointF(200 + 30 * c.side, 115));
            EXPECT_EQ(discs[0].colour, code(DarkRed));
        }
    }
}

// ---- Meters -------------------------------------------------------------------

TEST_F(SourceSymbolsTest, DigitalMeterReadingIsRightAlignedInItsWindow)
{
    DrawDigitalMeter(50, 50, "12.50V");
    const auto* reading = text("12.50V");
    ASSERT_NE(reading, nullptr);
    // The right edge is fixed at 50 + 93 = 143, so the start moves left as the reading gets wider.
    // The tolerance allows for a width rounded to whole units.
    EXPECT_NEAR(reading->x + picture->textWidth("12.50V"), 143, 0.51);
    EXPECT_EQ(reading->y, 60);
    EXPECT_TRUE(reading->bold);
    EXPECT_EQ(text("+")->colour, code(Red));
    EXPECT_EQ(QPointF(text("-")->x, text("-")->y), QPointF(70, 76));

    picture->cls();
    DrawDigitalMeter(50, 50, "");
    EXPECT_EQ(printedTexts(), (QStringList{"+", "-"}));
    EXPECT_EQ(pixel(100, 85), code(DarkGrey)) << "case";
    EXPECT_EQ(pixel(100, 65), platform::buttonFace()) << "window";
}

TEST_F(SourceSymbolsTest, WattmeterShowsThePowerAndItsCoils)
{
    DrawWattmeter(200, 150, 230, 2);
    QString power;
    // The expected text comes from the same formatter for 230 * 2 = 460, and the literal "460W"
    // below pins the formatter's own result.
    FormatPower(460, power);
    EXPECT_EQ(printedTexts(), (QStringList{power, "Wattmeter"}));
    EXPECT_EQ(power, "460W");

    QVector<QPointF> arcCentres;
    // The radius of 8 selects the coil arcs and leaves out the meter's other circles.
    for (const auto& s : shapesOf(ShapeLogEntry::Circle))
        if (s.radius == 8)
            arcCentres.append(s.from);
    // Two rows of three arcs, 15 apart and centred on x = 200; the upper row at 136 is drawn
    // before the lower at 163.
    EXPECT_EQ(arcCentres, (QVector<QPointF>{{185, 136}, {200, 136}, {215, 136}, {185, 163}, {200, 163}, {215, 163}}));
    EXPECT_NE(findShape(ShapeLogEntry::Line, {224, 136}, {245, 136}), nullptr);
    EXPECT_NE(findShape(ShapeLogEntry::Line, {154, 136}, {154, 163}), nullptr);
    EXPECT_EQ(picture->fillStyle(), PictureBox::FillTransparent);
    EXPECT_EQ(pixel(200, 190), QColor(240, 161, 243)) << "dial";
}

TEST_F(SourceSymbolsTest, WattmeterWithZeroShowsTheFormattersZero)
{
    DrawWattmeter(200, 150, 0, 2);
    QString zero;
    FormatPower(0, zero);
    // Compared with the formatter's own output, so the wording for zero can change there without
    // touching this test.
    EXPECT_EQ(printedTexts().first(), zero);
}

TEST_F(SourceSymbolsTest, WattmeterStopsAtAPowerBeyondSinglePrecision)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 1e30 * 1e30 is 1e60, which a double holds but single precision, with its limit near 3.4e38,
    // does not; the other pair gives NaN.
    for (auto [volts, amps] : {std::pair{1e30, 1e30}, std::pair{nan, 1.0}}) {
        picture->cls();
        DrawWattmeter(200, 150, volts, amps);
        EXPECT_TRUE(picture->textLog().isEmpty());
        // The meter stops partway: figures drawn before the power is needed stay on the picture,
        // while the lower coil and both texts never appear.
        EXPECT_EQ(shapesOf(ShapeLogEntry::Circle).size(), 5) << "dial outline and the upper coil only";
    }
}

// ---- Robustness ---------------------------------------------------------------

TEST_F(SourceSymbolsTest, EverySymbolIsSafeWithoutAPicture)
{
    CurrentPicture = nullptr;
    int16_t y = 84;
    DrawBattery(120, y, 4, -1);
    EXPECT_EQ(y, 80) << "the battery lowers y before drawing";
    DrawForceArrow(200, 100, Red, "Load", "10N", -1, 0);
    DrawBuzzer(100, 50);
    DrawPushToBreakSwitch(100, 50, 0, "S1");
    DrawPushSwitch(100, 50, -1, "S1");
    DrawRelayContacts(100, 50, -1);
    DrawChangeoverSwitch(100, 50, -1);
    DrawChangeoverSwitchLeft(100, 50, 0);
    DrawEarth(100, 50);
    DrawDigitalMeter(100, 50, "1V");
    DrawWattmeter(200, 150, 230, 2);
    // Clearing CurrentPicture removes only the drawing target; the fixture's own picture still
    // exists, so its logs can show that nothing reached it.
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_TRUE(picture->textLog().isEmpty());
}

TEST_F(SourceSymbolsTest, ExtremeArgumentsStaySafe)
{
    int16_t y = 32767;
    // At 15 units per cell, 2184 cells need 32760, within the 16-bit maximum of 32767, while 2185
    // need 32775.
    DrawBattery(32767, y, 2184, 0); // the largest count whose lead still fits 16 bits
    DrawBattery(0, y, 2185, 0);     // the lead's length does not
    DrawForceArrow(1e9, 0, Red, "", "", -1, 0);
    DrawRelayContacts(-32768, 32767, -1);
    // A scale of 0 and then NaN would turn any division by it into infinity or NaN before a
    // conversion to whole numbers.
    TextScaleY = 0;
    DrawRelayContacts(100, 50, -1);
    TextScaleY = std::numeric_limits<double>::quiet_NaN();
    DrawRelayContacts(100, 50, -1);
    // 3e38 is still within single precision, so this reading is not stopped by the limit that 1e60
    // exceeds.
    DrawWattmeter(32767, -32768, 3e38, 1);
    SUCCEED();
}
