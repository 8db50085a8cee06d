#include "platform/PictureBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

TEST(PictureBox, ImageTakesTheGivenPixelSize)
{
    PictureBox box;
    box.setPixelSize(100, 50);
    EXPECT_EQ(box.image().size(), QSize(100, 50));
}

// A picture sized again and again before it is drawn on (as a set-up lays
// its window out) ends at the last size, keeps what was drawn before, and
// shows the background everywhere else: a size given after the background
// changed fills with the new one.
TEST(PictureBox, SizesGivenBeforeTheNextDrawingKeepWhatWasDrawn)
{
    PictureBox box;
    box.setPixelSize(100, 50);
    box.pset(QPointF(10, 10), Qt::red);
    box.setPixelSize(300, 20);
    box.setPixelSize(120, 70);
    box.pset(QPointF(110, 60), Qt::blue);
    const QImage image = box.image();
    ASSERT_EQ(image.size(), QSize(120, 70));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(110, 60), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(110, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 60), QColor(Qt::white));
    EXPECT_EQ(box.scaleWidth(), 120);
}

// A box in a window that has never been shown receives no resize event;
// a clear must still take the size it was given, or a drawing made while
// the window is hidden (the graph window's strip) is cut off.
TEST(PictureBox, ClearInAHiddenWindowTakesTheGeometryGivenMeanwhile)
{
    QWidget window;
    auto* box = new PictureBox(&window);
    box->setGeometry(0, 0, 400, 120);
    ASSERT_FALSE(window.isVisible());

    box->cls();
    EXPECT_EQ(box->image().size(), QSize(400, 120));

    box->print(QStringLiteral("far right"));
    box->cls();
    EXPECT_EQ(box->image().size(), QSize(400, 120));
}

// A steep curve drawn as many short one-pixel steps, as the waveforms are,
// stays unbroken: every row the curve passes has a pixel of it.
TEST(PictureBox, CurveOfShortStepsHasNoGaps)
{
    PictureBox box;
    box.setPixelSize(200, 120);
    box.setBackColour(Qt::white);
    box.cls();
    // A sine of amplitude 50 from (10, 60), one unit per 2 degrees.
    QPointF from(10, 60);
    for (int degrees = 2; degrees <= 90; degrees += 2) {
        const QPointF to(10 + degrees / 2.0, 60 - 50 * std::sin(degrees * 3.14159265 / 180));
        box.line(from, to, QColor(Qt::black));
        from = to;
    }
    const QImage image = box.image();
    for (int y = 11; y <= 60; ++y) {
        bool painted = false;
        for (int x = 0; x < image.width(); ++x)
            painted = painted || image.pixelColor(x, y) == QColor(Qt::black);
        EXPECT_TRUE(painted) << "row " << y;
    }
}

// The pixels of a picture that differ from its back colour, as one box
// (empty when none does).
static QRect paintedPixels(const QImage& image, const QColor& back)
{
    QRect painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back)
                painted |= QRect(x, y, 1, 1);
    return painted;
}

static int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// A solid one-pixel line across or down paints every pixel from one end to
// the other, both ends included, and no other; each pixel once, so that a
// line drawn twice in exclusive-or mode leaves the picture as it was.  A
// point paints its one pixel.
TEST(PictureBox, StraightLinesAndPointsPaintTheirPixelsOnce)
{
    const struct {
        const char* what;
        QPointF from;
        QPointF to;
        QRect pixels;
    } cases[] = {
        {"across", {10, 20}, {30, 20}, QRect(QPoint(10, 20), QPoint(30, 20))},
        {"across, right to left", {30, 20.6}, {10, 20.2}, QRect(QPoint(10, 20), QPoint(30, 20))},
        {"down", {40, 5}, {40, 50}, QRect(QPoint(40, 5), QPoint(40, 50))},
        {"up", {40.7, 50}, {40.2, 5}, QRect(QPoint(40, 5), QPoint(40, 50))},
        {"one point long", {15, 15}, {15, 15}, QRect(15, 15, 1, 1)},
        {"out past the edge", {-20, 7}, {300, 7}, QRect(QPoint(0, 7), QPoint(99, 7))},
    };
    const QColor back(Qt::white);
    for (const auto& c : cases) {
        PictureBox box;
        box.setPixelSize(100, 60);
        box.setBackColour(back);
        box.line(c.from, c.to, QColor(Qt::darkBlue));
        EXPECT_EQ(paintedPixels(box.image(), back), c.pixels) << c.what;
        EXPECT_EQ(pixelsOf(box.image(), QColor(Qt::darkBlue)), c.pixels.width() * c.pixels.height()) << c.what;

        box.cls();
        ASSERT_TRUE(box.setDrawMode(PictureBox::XorPen));
        box.line(c.from, c.to, QColor(Qt::darkBlue));
        EXPECT_EQ(paintedPixels(box.image(), back), c.pixels) << c.what << " in exclusive-or mode";
        box.line(c.from, c.to, QColor(Qt::darkBlue));
        EXPECT_TRUE(paintedPixels(box.image(), back).isEmpty()) << c.what << " drawn twice in exclusive-or mode";
    }
    PictureBox box;
    box.setPixelSize(100, 60);
    box.setBackColour(back);
    box.pset(QPointF(12.5, 33.9), QColor(Qt::red));
    EXPECT_EQ(paintedPixels(box.image(), back), QRect(12, 33, 1, 1));
    EXPECT_EQ(box.image().pixelColor(12, 33), QColor(Qt::red));
    box.cls();
    ASSERT_TRUE(box.setDrawMode(PictureBox::XorPen));
    box.pset(QPointF(12.5, 33.9), QColor(Qt::red));
    EXPECT_EQ(paintedPixels(box.image(), back), QRect(12, 33, 1, 1)) << "a point in exclusive-or mode";
    box.pset(QPointF(12.5, 33.9), QColor(Qt::red));
    EXPECT_TRUE(paintedPixels(box.image(), back).isEmpty()) << "a point set twice in exclusive-or mode";
}

namespace {

// A picture that counts the times it is painted on screen.
class CountedPicture : public PictureBox {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        PictureBox::paintEvent(event);
    }
};

// Events processed until the picture has been painted `count` times, or a
// second has passed.
bool paintedTimes(const CountedPicture& picture, int count)
{
    QElapsedTimer waited;
    waited.start();
    while (picture.paints < count && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return picture.paints >= count;
}

} // namespace

// A picture on screen is painted again after each drawing: one paint for
// the many strokes drawn between two, and again for a drawing after it,
// whether it was drawn while shown or while hidden.
TEST(PictureBox, ShowsEveryDrawingOnScreen)
{
    CountedPicture picture;
    picture.setPixelSize(80, 40);
    picture.resize(80, 40);
    picture.show();
    ASSERT_TRUE(paintedTimes(picture, 1));
    for (int x = 0; x < 40; ++x)
        picture.pset(QPointF(x, 10), QColor(Qt::black));
    picture.line(QPointF(0, 20), QPointF(70, 20), QColor(Qt::black));
    ASSERT_TRUE(paintedTimes(picture, 2)) << "after the first drawing";
    const int paints = picture.paints;
    picture.line(QPointF(0, 30), QPointF(70, 30), QColor(Qt::black));
    EXPECT_TRUE(paintedTimes(picture, paints + 1)) << "after a drawing that follows a paint";

    picture.hide();
    picture.line(QPointF(0, 5), QPointF(70, 5), QColor(Qt::black));
    const int hiddenPaints = picture.paints;
    picture.show();
    EXPECT_TRUE(paintedTimes(picture, hiddenPaints + 1)) << "shown again after a drawing while hidden";
    picture.line(QPointF(0, 35), QPointF(70, 35), QColor(Qt::black));
    EXPECT_TRUE(paintedTimes(picture, picture.paints + 1)) << "after a drawing once shown again";
}
