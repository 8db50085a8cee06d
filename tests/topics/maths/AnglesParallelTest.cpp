/*
 * Opens the sub-topics of one window, moves its slider and compares the drawn texts with the
 * expected ones. A parameterised test checks the state each of the five sub-topics opens in, and
 * the other tests drive a window through slider values, repeated openings and direct redraws.
 * Opening comes first in each, because it sets the slider's range and start value. The picture is
 * read again after each change, since the texts follow the slider.
 */
#include "support/TopicWindowFixture.h"

#include <QMap>

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Slider.h"
#include "shell/ShellState.h"
#include "topics/maths/AnglesParallel.h"

namespace {

const QString D = QStringLiteral("\u00B0");

class AnglesParallelTest : public TopicWindowFixture<AnglesParallel> {
protected:
    AnglesParallelTest() : TopicWindowFixture(QStringLiteral("AnglesParallel")) {}

    // Moves the slider as the user does: each new value redraws.
    void slideTo(int value) { window->Slider1->setValue(value); }

    // The first drawn text that starts with `start`.
    QString drawnStarting(const QString& start) const
    {
        // The first match in drawing order wins. With no match the result is an empty string, so a
        // comparison with an expected text fails and shows what was missing.
        for (const QString& text : picture())
            if (text.startsWith(start))
                return text;
        return {};
    }
};

// An aggregate with a base: in the cases below the inner braces fill the SubTopicDefaults part,
// and the four members here follow in order.
struct OpeningCase : SubTopicDefaults {
    int minimum;
    int maximum;
    int start;
    QString prompt;
};

class AnglesParallelOpeningTest : public AnglesParallelTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(AnglesParallelOpeningTest, OpensAtTheStartAngle)
{
    const OpeningCase& c = GetParam();
    // A fatal failure inside checkDefaults only returns from that function. The wrapper ends this
    // test too, before the window is read.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("ANGLES AND PARALLELS"));
    EXPECT_EQ(window->Slider1->min(), c.minimum);
    EXPECT_EQ(window->Slider1->max(), c.maximum);
    EXPECT_EQ(window->Slider1->value(), c.start);
    EXPECT_EQ(window->Label1->caption(), c.prompt);
    EXPECT_EQ(window->Picture1->toolTip(), QStringLiteral("Drag or click slider pointer to adjust angles."));
    // Print and copy with the zoom buttons; no notes, calculations or graph.
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 6, 7}));
    EXPECT_TRUE(calculations().isEmpty());
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(TextOffsetX, 0);
}

// In sub-topics 2 and 4 the angle 'a' is 180 less the slider value, so a start of 50 draws 130 and
// the range 10 to 90 reads as 170 to 90 in the prompt. Sub-topics 1 and 3 draw 'a' as the slider
// value itself; in 1, 'b' is 180 - 48 = 132.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, AnglesParallelOpeningTest,
    ::testing::Values(
        OpeningCase{{0, "Angle Names.", {}, {},
                     {"Angle shown is  45" + D, "An 'acute angle' is less than 90" + D, "0" + D, "90" + D, "180" + D,
                      "270" + D, "An angle is an amount of turn."}, {}},
                    0, 360, 45, "Adjust angle between 0" + D + " and 360" + D},
        OpeningCase{{1, "Vertically Opposite Angles.", {}, {},
                     {"Opposite angles 'a' =  48" + D, "Opposite angles 'b' =  132" + D,
                      "Where two lines cross, the opposite angles will always be the same."}, {}},
                    20, 75, 48, "Adjust angle 'a' between 20" + D + " and 75" + D},
        OpeningCase{{2, "Alternate Angles.", {}, {},
                     {"Alternate angles 'a' =  130" + D, "Alternate angles 'a' will always be the same.",
                      "Parallel Lines are the same distance apart along their length."}, {}},
                    10, 90, 50, "Decrease angle 'a' from 170" + D + " to 90" + D},
        OpeningCase{{3, "Corresponding Angles.", {}, {},
                     {"Corresponding angles 'a' =  50" + D, "Corresponding angles 'a' will be equal."}, {}},
                    10, 90, 50, "Increase angle 'a' from 10" + D + " to 90" + D},
        OpeningCase{{4, "Supplementary Angles.", {}, {},
                     {"Angle 'a' =  130" + D, "Angle 'b' =  50" + D,
                      "Supplementary angles 'a' and 'b' when added equal 180" + D + "."}, {}},
                    10, 90, 50, "Adjust angle 'a' between 170" + D + " and 90" + D}));

struct NameCase {
    int angle;
    QString first;
    QString second; // empty: no second line
};

TEST_F(AnglesParallelTest, NamesEachAngleBySize)
{
    // The angles sit on and beside each change of name: 90, 180 and 360 have wordings of their
    // own, and 89, 91, 179, 181 and 359 pin the ranges between them.
    const NameCase cases[] = {
        {0, "An 'acute angle' is less than 90" + D, {}},
        {89, "An 'acute angle' is less than 90" + D, {}},
        {90, "A 'right angle' is equal to 90" + D, {}},
        {91, "An 'obtuse angle' is more than 90" + D, "but less than 180" + D},
        {179, "An 'obtuse angle' is more than 90" + D, "but less than 180" + D},
        {180, "180" + D + " is a straight line.", {}},
        {181, "A 'reflex angle' is more than 180" + D, "but less than 360" + D},
        {359, "A 'reflex angle' is more than 180" + D, "but less than 360" + D},
        {360, "360" + D + " is the same as 0" + D + ".", {}},
    };
    ASSERT_NE(open(0), nullptr);
    for (const NameCase& c : cases) {
        slideTo(c.angle);
        const QStringList drawn = picture();
        EXPECT_TRUE(drawn.contains(c.first)) << c.angle;
        // Looks for either continuation line, so an angle without one, such as 90, fails if one is
        // drawn. Which of the two it is gets checked next.
        EXPECT_EQ(drawn.contains("but less than 180" + D) || drawn.contains("but less than 360" + D),
                  !c.second.isEmpty())
            << c.angle;
        if (!c.second.isEmpty())
            EXPECT_TRUE(drawn.contains(c.second)) << c.angle;
        EXPECT_EQ(drawnStarting("Angle shown is "),
                  QStringLiteral("Angle shown is  ") + QString::number(c.angle) + D);
    }
}

// A zoom step enlarges the whole picture with its window, texts included:
// the scale marks keep their places in the drawing.
TEST_F(AnglesParallelTest, ScaleMarksKeepTheirPlacesAtEveryZoomStep)
{
    ASSERT_NE(open(0), nullptr);
    // Keyed by the whole text, so "180°" is not taken for "0°", and a repeated text keeps its last
    // position.
    const auto marks = [&] {
        QMap<QString, double> at;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == "0" + D || entry.text == "90" + D || entry.text == "180" + D)
                at[entry.text] = entry.x;
        }
        return at;
    };
    const QMap<QString, double> atStepZero = marks();
    // Without all three marks the later comparison could pass on two empty maps.
    ASSERT_EQ(atStepZero.size(), 3);
    TextSizeIncrease = 2;
    // No slider move follows the new step, so the redraw is asked for directly.
    window->results();
    EXPECT_EQ(marks(), atStepZero);
    // The step is shared state and is put back for later tests. The check above is non-fatal, so
    // this line runs even when it fails.
    TextSizeIncrease = 0;
}

TEST_F(AnglesParallelTest, ParallelAnglesFollowTheSlider)
{
    ASSERT_NE(open(2), nullptr);
    slideTo(90);
    EXPECT_EQ(drawnStarting("Alternate angles 'a' = "), "Alternate angles 'a' =  90" + D);
    slideTo(10);
    EXPECT_EQ(drawnStarting("Alternate angles 'a' = "), "Alternate angles 'a' =  170" + D);
    // The slider stops at its range.
    slideTo(200);
    EXPECT_EQ(window->Slider1->value(), 90);

    ASSERT_NE(open(4), nullptr);
    // Both angles come from one slider value and add up to 180: 33 draws 147 and 33.
    for (int s : {10, 33, 77, 90}) {
        slideTo(s);
        EXPECT_EQ(drawnStarting("Angle 'a' = "), "Angle 'a' =  " + QString::number(180 - s) + D);
        EXPECT_EQ(drawnStarting("Angle 'b' = "), "Angle 'b' =  " + QString::number(s) + D);
    }

    ASSERT_NE(open(1), nullptr);
    // 10 was allowed in sub-topic 4 but lies below this one's minimum, so the slider stops at 20
    // and 'b' is 180 - 20 = 160.
    slideTo(10);
    EXPECT_EQ(window->Slider1->value(), 20);
    EXPECT_EQ(drawnStarting("Opposite angles 'b' = "), "Opposite angles 'b' =  160" + D);
}

TEST_F(AnglesParallelTest, ASetUpPutsTheSliderBack)
{
    ASSERT_NE(open(3), nullptr);
    // 80 is above sub-topic 1's maximum of 75. Merely limiting the old value would leave 75, so
    // the 48 below shows that opening sets the start value.
    slideTo(80);
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->Slider1->value(), 48);
    slideTo(70);
    // Redraws that only lay the window out keep the angle.
    window->results();
    EXPECT_EQ(drawnStarting("Opposite angles 'a' = "), "Opposite angles 'a' =  70" + D);
    // Opening the same sub-topic again also drops the 70, although it is within range.
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(drawnStarting("Opposite angles 'a' = "), "Opposite angles 'a' =  48" + D);
}

TEST_F(AnglesParallelTest, NotesAreEmpty)
{
    ASSERT_NE(open(0), nullptr);
    window->TheoryButton();
    // Joining the texts lets the check pass with no texts or with only empty ones.
    EXPECT_EQ(notesTexts().join(QString()), QString());
}

} // namespace
