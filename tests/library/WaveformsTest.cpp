/*
 * Exercises the waveform drawing routines by letting them draw on the fixture's picture and then
 * reading back the shape and text logs. The routines take position or amplitude by reference and
 * change them, so tests check the variables as well as the strokes, and set them again before an
 * independent second call. Several checks index the logged lines by drawing order, so a change in
 * the number or order of strokes moves those indexes. Clearing the picture between calls keeps
 * each reading to the strokes of one call.
 */
#include "library/Waveforms.h"
#include "support/PictureFixture.h"

#include <cmath>
#include <limits>

class WaveformsTest : public PictureFixture {
protected:
    // Returns a copy of the log with only the line entries, in drawing order. Other shapes are
    // left out so that segment counts and indexes are not shifted by them. The copy does not
    // follow later drawing, so call this again after another waveform is drawn.
    QVector<ShapeLogEntry> lines() const
    {
        QVector<ShapeLogEntry> result;
        for (const auto& s : shapes())
            if (s.kind == ShapeLogEntry::Line)
                result.append(s);
        return result;
    }
    static void expectPoint(QPointF actual, QPointF expected, const char* what, double tolerance = 1e-3)
    {
        EXPECT_NEAR(actual.x(), expected.x(), tolerance) << what;
        EXPECT_NEAR(actual.y(), expected.y(), tolerance) << what;
    }
    // Picture y grows downwards, so the highest point on screen is the smallest y. Both ends of
    // each segment count, since a peak may be an end point only. An empty list gives the largest
    // double, which fails a comparison with a real coordinate.
    static double highest(const QVector<ShapeLogEntry>& segments)
    {
        double top = std::numeric_limits<double>::max();
        for (const auto& s : segments)
            top = std::min({top, s.from.y(), s.to.y()});
        return top;
    }
    static double lowest(const QVector<ShapeLogEntry>& segments)
    {
        // The starting value has to be lowest(), the most negative double; min() is the smallest
        // positive normal one and would hide a negative y.
        double bottom = std::numeric_limits<double>::lowest();
        for (const auto& s : segments)
            bottom = std::max({bottom, s.from.y(), s.to.y()});
        return bottom;
    }
};

// ---------------------------------------------------------------- sine wave

TEST_F(WaveformsTest, SineWaveConvertsThePositionInPlaceAndDrawsOneCycle)
{
    TextOffsetX = 60;
    TextScaleY = 1.28;
    int16_t x = 100, y = 100;
    DrawSineWave(x, y, 10, Red, 0);
    // The offset is added to x (100 + 60 = 160) and the scale multiplies y (100 × 1.28 = 128).
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 128);

    const auto drawn = lines();
    // ASSERT rather than EXPECT, as front() and back() below need a list that is not empty. One
    // cycle in 90 segments is 4 degrees each, which is why no point falls on the crest at 90
    // degrees.
    ASSERT_EQ(drawn.size(), 90);
    expectPoint(drawn.front().from, {160, 128}, "start in picture units");
    expectPoint(drawn.back().to, {190, 128}, "one cycle 30 wide");
    EXPECT_LT(drawn.front().to.y(), 128) << "rising first";
    // The highest points are at 88 and 92 degrees.
    EXPECT_NEAR(highest(drawn), 128 - 12.8 * std::sin(88 * 0.017453292), 1e-3) << "amplitude times the scale";
    EXPECT_EQ(drawn.front().colour, QColor(255, 0, 0));

    // A second call with the same variables lands further right and lower.
    picture->cls();
    // x and y still hold picture units from the first call and are converted again: 160 + 60 =
    // 220, and 128 × 1.28 = 163.84, rounded to 164.
    DrawSineWave(x, y, 10, Red, 0);
    EXPECT_EQ(x, 220);
    EXPECT_EQ(y, 164);
    expectPoint(lines().front().from, {220, 164}, "second start");
}

TEST_F(WaveformsTest, SineWaveInvertedFallsFirstAndZeroAmplitudeIsFlat)
{
    int16_t x = 100, y = 100;
    DrawSineWave(x, y, 10, Blue, -1);
    EXPECT_GT(lines().front().to.y(), 100) << "inverted: falling first";

    picture->cls();
    x = 100;
    y = 100;
    DrawSineWave(x, y, 0, Blue, 0);
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 90);
    EXPECT_EQ(highest(drawn), 100);
    EXPECT_EQ(lowest(drawn), 100);
    expectPoint(drawn.back().to, {130, 100}, "a flat line 30 long");
}

TEST_F(WaveformsTest, SineWaveTakesPaletteColoursOnly)
{
    int16_t x = 100, y = 100;
    DrawSineWave(x, y, 10, LightGrey, 0);
    EXPECT_EQ(lines().front().colour, QColor(192, 192, 192)) << "palette light grey, not the panel colour";

    picture->cls();
    x = 100;
    y = 100;
    TextOffsetX = 5;
    DrawSineWave(x, y, 10, 16, 0);
    EXPECT_TRUE(shapes().isEmpty());
    EXPECT_EQ(x, 105) << "written back before the colour is looked up";
}

TEST_F(WaveformsTest, SineWaveLeavesAVariableThatWouldOverflowAlone)
{
    TextOffsetX = 100;
    // 32700 + 100 = 32800 is past the int16_t limit of 32767, so the call must neither store a
    // wrapped value nor draw.
    int16_t x = 32700, y = 50;
    DrawSineWave(x, y, 10, Red, 0);
    EXPECT_EQ(x, 32700);
    EXPECT_EQ(y, 50);
    EXPECT_TRUE(shapes().isEmpty());
}

// ---------------------------------------------------------------- phased wave

TEST_F(WaveformsTest, PhasedWaveConvertsPositionAndAmplitudeAndDrawsBlackAxes)
{
    TextOffsetX = 60;
    TextScaleY = 1.28;
    int16_t x = 100, y = 100;
    double amplitude = 20;
    DrawPhasedSineWave(x, y, amplitude, 0, 1, Red);
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 128);
    // The amplitude takes the vertical scale, 20 × 1.28 = 25.6, while the vertical axis keeps its
    // fixed 25 units either side of 128.
    EXPECT_FLOAT_EQ(amplitude, 25.6);

    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2 + 90);
    expectPoint(drawn[0].from, {160, 128}, "horizontal axis");
    expectPoint(drawn[0].to, {250, 128}, "horizontal axis");
    expectPoint(drawn[1].from, {160, 103}, "vertical axis, not scaled");
    expectPoint(drawn[1].to, {160, 153}, "vertical axis, not scaled");
    EXPECT_EQ(drawn[0].colour, QColor(Qt::black));
    expectPoint(drawn[2].from, {161, 128}, "the wave starts one unit in");
    EXPECT_LT(drawn[2].to.y(), 128) << "kind 1 rises first";
    EXPECT_NEAR(highest(drawn.mid(2)), 128 - 25.6 * std::sin(88 * 0.017453292), 1e-3);
}

TEST_F(WaveformsTest, PhasedWaveKindsStartWhereTheirPhaseSays)
{
    // A sign of -1 means the first segment goes up the screen, +1 down. Where whiteJump is set one
    // more line is expected, directly after the first wave segment.
    const struct { int16_t kind; double firstValueSign; bool whiteJump; } cases[] = {
        {1, -1, false}, {2, +1, false}, {3, +1, true}, {4, -1, true},
    };
    for (const auto& c : cases) {
        picture->cls();
        int16_t x = 100, y = 100;
        double amplitude = 20;
        DrawPhasedSineWave(x, y, amplitude, 0, c.kind, Blue);
        const auto drawn = lines();
        ASSERT_EQ(drawn.size(), 2 + 90 + (c.whiteJump ? 1 : 0)) << "kind " << c.kind;
        // Entries 0 and 1 are the axes, so entry 2 is the first wave segment; its offset from the
        // axis at y 100 gives the direction.
        const double first = drawn[2].to.y() - 100;
        EXPECT_EQ(first > 0 ? 1 : -1, c.firstValueSign) << "kind " << c.kind;
        if (c.whiteJump) {
            // Kinds 3 and 4 start at a peak; the jump to it is drawn over in white.
            EXPECT_NEAR(std::abs(first), 20 * std::cos(4 * 0.017453292), 1e-3);
            EXPECT_EQ(drawn[3].colour, QColor(Qt::white));
            expectPoint(drawn[3].from, drawn[2].from, "same segment");
            expectPoint(drawn[3].to, drawn[2].to, "same segment");
        }
    }
}

TEST_F(WaveformsTest, PhasedWaveOfAnUnknownKindDrawsOnlyTheAxes)
{
    int16_t x = 100, y = 100;
    double amplitude = 20;
    DrawPhasedSineWave(x, y, amplitude, 0, 5, 99);
    EXPECT_EQ(lines().size(), 2);
}

// ---------------------------------------------------------------- amplifier output

TEST_F(WaveformsTest, AmplifierWaveIsClippedAtFiftyAndTheAmplitudeCapped)
{
    // 60 is above the limit, so the caller's variable comes back as 50 and the wave lies between
    // 200 - 50 = 150 and 200 + 50 = 250.
    double amplitude = 60;
    DrawAmplifierOutputWave(100, 200, amplitude, Red);
    EXPECT_EQ(amplitude, 50);

    const auto drawn = lines();
    // Axes (4 motions), 45 wave segments, two peak lines, two dimension segments.
    ASSERT_EQ(drawn.size(), 4 + 45 + 2 + 2);
    const auto wave = drawn.mid(4, 45);
    EXPECT_EQ(highest(wave), 150);
    EXPECT_EQ(lowest(wave), 250);
    EXPECT_GT(wave.front().to.y(), 200) << "inverted: falling first";

    expectPoint(drawn[49].from, {150, 150}, "upper peak line");
    expectPoint(drawn[49].to, {190, 150}, "upper peak line");
    expectPoint(drawn[50].from, {150, 250}, "lower peak line");
    EXPECT_EQ(drawn[49].colour, QColor(128, 128, 128));
    // The dimension spans from the lower peak line to one unit below the upper one.
    expectPoint(drawn[51].from, {170, 250}, "dimension foot");
    expectPoint(drawn[52].to, {170, 151}, "dimension top");

    ASSERT_EQ(picture->textLog().size(), 1);
    EXPECT_EQ(picture->textLog().front().text, "Amplitude.");
    EXPECT_NEAR(picture->textLog().front().x, 170, 1e-3);
    EXPECT_NEAR(picture->textLog().front().y, 195, 1e-3);
}

TEST_F(WaveformsTest, AmplifierWaveWithinRangeIsACleanSineAndKeepsTheAmplitude)
{
    double amplitude = 30;
    DrawAmplifierOutputWave(100, 200, amplitude, Red);
    EXPECT_EQ(amplitude, 30);
    const auto wave = lines().mid(4, 45);
    // The sampled points just miss the crest: 200 - 30 × sin 88° is about 170.02, while the peak
    // line stands at exactly 170.
    EXPECT_NEAR(highest(wave), 200 - 30 * std::sin(88 * 0.017453292), 1e-3);
    expectPoint(lines()[49].from, {150, 170}, "peak line at the amplitude");
}

// An amplitude too small for the label between the dimension's arrowheads
// has the label right of the peak lines, clear of every stroke.
TEST_F(WaveformsTest, SmallAmplitudeLabelStandsBesideTheDimension)
{
    for (const double typed : {0.5, 5.0, 9.0, 13.5}) {
        picture->cls();
        double amplitude = typed;
        DrawAmplifierOutputWave(100, 200, amplitude, Red);
        ASSERT_EQ(picture->textLog().size(), 1) << typed;
        const TextLogEntry& text = picture->textLog().front();
        EXPECT_EQ(text.text, "Amplitude.");
        // Right of the peak lines, which end at x 190.
        EXPECT_GT(text.x, 190) << typed;
        // Goes through every logged shape, not lines() alone, so that strokes of other kinds must
        // also end left of the label.
        for (const auto& s : shapes())
            EXPECT_LT(std::max(s.from.x(), s.to.x()), text.x) << typed;
    }
}

// ---------------------------------------------------------------- robustness

TEST_F(WaveformsTest, NonFiniteAmplitudesAndNoPictureAreHarmless)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int16_t x = 100, y = 100;
    DrawSineWave(x, y, nan, Red, 0);
    double amplitude = std::numeric_limits<double>::infinity();
    x = 100;
    y = 100;
    DrawPhasedSineWave(x, y, amplitude, nan, 1, Red);
    amplitude = nan;
    DrawAmplifierOutputWave(100, 200, amplitude, Red);
    // Only the coordinates are checked, not a count, so a call that draws nothing for such input
    // passes too.
    for (const auto& s : lines()) {
        EXPECT_TRUE(std::isfinite(s.from.x()) && std::isfinite(s.from.y()));
        EXPECT_TRUE(std::isfinite(s.to.x()) && std::isfinite(s.to.y()));
    }

    picture->cls();
    // With no current picture the position is still converted (100 + 10 = 110). The log was
    // cleared just before, so any shape found at the end would come from these two calls.
    CurrentPicture = nullptr;
    x = 100;
    y = 100;
    TextOffsetX = 10;
    DrawSineWave(x, y, 10, Red, 0);
    EXPECT_EQ(x, 110);
    amplitude = 60;
    DrawAmplifierOutputWave(100, 200, amplitude, Red);
    EXPECT_TRUE(shapes().isEmpty());
}
