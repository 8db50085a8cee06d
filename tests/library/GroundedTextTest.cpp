#include "support/PictureFixture.h"
#include "library/WorkedStep.h"

#include "library/DrawingState.h"
#include "library/GroundedText.h"
#include "library/Primitives.h"
#include "library/WorkedText.h"
#include "platform/TextFit.h"

#include <algorithm>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Records what the fit checks need while a test draws.
class GroundedTextTest : public PictureFixture {
protected:
    void SetUp() override
    {
        PictureFixture::SetUp();
        m_wasRecording = PictureBox::fitRecording();
        PictureBox::setFitRecording(true);
    }
    void TearDown() override
    {
        PictureBox::setFitRecording(m_wasRecording);
        PictureFixture::TearDown();
    }

    // The x at which `text` was printed, checked against the box a
    // dimension gives for its label; nothing where it was not printed.
    std::optional<double> printedAtItsBox(const QString& text, const QRectF& box, double near = 0.01)
    {
        const auto& log = picture->textLog();
        const auto printed =
            std::find_if(log.begin(), log.end(), [&](const TextLogEntry& entry) { return entry.text == text; });
        if (printed == log.end()) {
            ADD_FAILURE() << text.toStdString() << " is not printed";
            return std::nullopt;
        }
        EXPECT_NEAR(box.x(), printed->x, near);
        EXPECT_NEAR(box.y() * TextScaleY, printed->y, near);
        EXPECT_NEAR(box.width(), printed->width, 1.5);
        return printed->x;
    }

private:
    bool m_wasRecording = false;
};

// A grid of fine lines 12 units apart over the whole test area.
void drawGrid()
{
    for (int k = 0; k <= 30; ++k) {
        DrawLine(0, 10 + 12 * k, 10, 0, 0, 360, 7);
        DrawLine(0, 10, 10 + 12 * k, 0, 360, 0, 7);
    }
}

int crossings(const PictureBox& picture)
{
    int count = 0;
    for (const TextFitFault& fault : textFitFaults(picture))
        count += fault.kind == TextFitFault::Crossed ? 1 : 0;
    return count;
}

TEST_F(GroundedTextTest, APlainLabelOnAGridIsCrossedAGroundedOneIsNot)
{
    for (double scaleY : {1.0, 1.28}) {
        picture->cls();
        TextScaleY = scaleY;
        drawGrid();
        worked::label(40, 40, QStringLiteral("(7.70, (-1))"), 2);
        EXPECT_GT(crossings(*picture), 0) << scaleY;

        picture->cls();
        drawGrid();
        const int16_t end = grounded::label(40, 40, QStringLiteral("(7.70, (-1))"), 2);
        EXPECT_GT(end, 40);
        grounded::rightAligned(300, 100, QStringLiteral("(5, (-5))"), 4);
        grounded::label(100, 200, QStringLiteral("y = -8 + x\u00B2"), 12, true, 10);
        EXPECT_EQ(crossings(*picture), 0) << scaleY;
    }
}

TEST_F(GroundedTextTest, DimensionLabelsStandClearOfTheGridAndOfShortDimensions)
{
    struct Case {
        double halfLength;
        bool horizontal;
    };
    for (const Case& c : {Case{60, true}, Case{16, true}, Case{0, true}, Case{60, false}, Case{5, false},
                          Case{-4, false}}) {
        picture->cls();
        drawGrid();
        if (c.horizontal)
            grounded::horizontalDimension(100, 150, c.halfLength, 5, QStringLiteral("2.70"));
        else
            grounded::verticalDimension(150, 300, c.halfLength, 5, QStringLiteral("38"));
        EXPECT_EQ(crossings(*picture), 0) << c.halfLength << (c.horizontal ? " across" : " upright");
        EXPECT_EQ(printedTexts().size(), 1);
    }
}

// Where a text stands taller than the vertical dimension's gap (a picture
// drawn small), the gap widens to hold it clear of both halves of the line.
TEST_F(GroundedTextTest, AVerticalDimensionsGapHoldsATallLabel)
{
    for (const double scaleY : {1.0, 0.8, 0.6}) {
        picture->cls();
        TextScaleY = scaleY;
        grounded::verticalDimension(150, 300, 40, 5, QStringLiteral("2.99"));
        EXPECT_EQ(crossings(*picture), 0) << scaleY;
        EXPECT_EQ(printedTexts().size(), 1) << scaleY;
    }
}

// The box a horizontal dimension's label takes is where it prints it: in the
// line's gap, beyond a dimension too short to hold it, or under a point.
// A figure may place the label beyond a short dimension itself, clear of its
// other texts; a label in the line's gap stays there.
TEST_F(GroundedTextTest, AHorizontalDimensionsLabelBoxIsWhereItIsPrinted)
{
    const QString label = QStringLiteral("4.75");
    const struct {
        double halfLength;
        std::optional<double> labelLeft;
        std::optional<double> printedX;
    } cases[] = {{60, {}, {}}, {27, {}, {}}, {16, {}, {}}, {7.5, {}, {}}, {0, {}, {}},
                 {0, 140, 140}, {7.5, 52, 52}, {60, 52, {}}};
    for (const auto& c : cases) {
        picture->cls();
        const QRectF box = grounded::horizontalDimensionLabel(100, 150, c.halfLength, label, c.labelLeft);
        grounded::horizontalDimension(100, 150, c.halfLength, 5, label, c.labelLeft);
        SCOPED_TRACE(c.halfLength);
        const std::optional<double> printedX = printedAtItsBox(label, box);
        ASSERT_TRUE(printedX);
        if (c.printedX)
            EXPECT_NEAR(*printedX, *c.printedX, 0.01);
        else
            EXPECT_GT(*printedX, 70);
    }
}

// The same for a vertical dimension: beside a short one, in the line's gap
// (centred on the line or starting at it), or about a widened gap.
TEST_F(GroundedTextTest, AVerticalDimensionsLabelBoxIsWhereItIsPrinted)
{
    const QString label = QStringLiteral("38");
    const struct {
        double halfLength;
        bool centred;
        double scaleY;
    } cases[] = {{-4, true, 1}, {5, true, 1}, {60, true, 1}, {60, false, 1}, {40, true, 0.6}};
    for (const auto& c : cases) {
        picture->cls();
        TextScaleY = c.scaleY;
        const QRectF box = grounded::verticalDimensionLabel(150, 300, c.halfLength, label, c.centred);
        grounded::verticalDimension(150, 300, c.halfLength, 5, label, c.centred);
        SCOPED_TRACE(c.halfLength);
        EXPECT_TRUE(printedAtItsBox(label, box, 0.6));
    }
}

// The dimension prints its label a little right of its middle, past the
// first line's whole-unit end: the ground lies there at every place of the
// dimension on the grid, whatever the label's width, on pictures of two
// sizes (on the smaller one a letter's last pixel reaches further).
TEST_F(GroundedTextTest, AHorizontalDimensionsLabelIsGroundedWhereItIsPrinted)
{
    for (const int pixelWidth : {701, 600}) {
        picture->setPixelSize(pixelWidth, pixelWidth * 405 / 701);
        picture->setScale(0, 0, 701, 405);
        for (const QString& label : {QStringLiteral("4.50"), QStringLiteral("2.7"), QStringLiteral("12.25")}) {
            for (double shift = 0; shift < 12; shift += 0.5) {
                picture->cls();
                drawGrid();
                grounded::horizontalDimension(100 + shift, 150, 27, 5, label);
                EXPECT_EQ(crossings(*picture), 0) << label.toStdString() << " at " << 100 + shift << ", "
                                                  << pixelWidth << " pixels wide";
            }
        }
    }
}

} // namespace
