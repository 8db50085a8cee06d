#include "platform/PictureBox.h"

#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

TEST(PictureBox, ImageTakesTheGivenPixelSize)
{
    PictureBox box;
    box.setPixelSize(100, 50);
    EXPECT_EQ(box.image().size(), QSize(100, 50));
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
