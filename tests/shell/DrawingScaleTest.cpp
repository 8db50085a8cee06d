#include "ShellAppFixture.h"

#include "library/DrawingState.h"
#include "shell/WindowServices.h"

#include <QtMath>
#include <cmath>

// The drawing area keeps one unit the same number of pixels across and down
// at every window size: a tangent touches its circle and a line drawn at 45
// degrees shows at 45 degrees, however the window is shaped; its texts grow
// and shrink with the drawing.
namespace {

// Window sizes in twips: the default, the size windows open with on a
// 1280 x 1024 screen, a wide, low one, and one smaller than the default, as
// a window kept inside the main window of a 1024 x 768 screen is.
struct WindowSize {
    const char* name;
    int width;
    int height;
};

constexpr WindowSize Sizes[] = {{"default", 10875, 8055}, {"opened on 1280x1024", 18792, 13235},
                                {"wide and low", 17000, 7500}, {"smaller than the default", 9600, 7100}};

bool inked(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixelColor(x, y) != Qt::white;
}

class DrawingScaleTest : public DefaultZoomFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    // The test window laid out at the size, its drawing area cleared.
    PictureBox& laidOutPicture()
    {
        topic = openTopic();
        EXPECT_TRUE(topic);
        topic->setWidthTwips(GetParam().width);
        topic->setHeightTwips(GetParam().height);
        LayoutTopicForm();
        PictureBox& picture = *topic->Picture1;
        picture.cls();
        picture.setLineWidth(1);
        picture.setLineStyle(PictureBox::Solid);
        return picture;
    }

    FrameTestTopic* topic = nullptr;
};

TEST_P(DrawingScaleTest, ATangentTouchesItsCircleAtItsContactPixel)
{
    PictureBox& picture = laidOutPicture();
    ASSERT_EQ(picture.pixelsPerUnitX(), picture.pixelsPerUnitY());
    const QPointF centre(350, 200);
    const double radius = 120;
    const double angle = qDegreesToRadians(35.0);
    const QPointF contact = centre + radius * QPointF(std::cos(angle), -std::sin(angle));
    const QPointF along(std::sin(angle), std::cos(angle));

    picture.circle(centre, radius, QColor(Qt::black));
    const QImage circle = picture.image();
    const QPoint pixel = picture.toPixel(contact).toPoint();
    bool onInk = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            onInk = onInk || inked(circle, pixel.x() + dx, pixel.y() + dy);
    }
    EXPECT_TRUE(onInk) << "contact pixel " << pixel.x() << "," << pixel.y() << " off the circle";

    // The tangent alone: none of its pixels lies inside the circle.
    picture.cls();
    picture.line(contact - 150 * along, contact + 150 * along, QColor(Qt::black));
    const QImage tangent = picture.image();
    const QPointF centrePixel = picture.toPixel(centre);
    const double radiusPixels = radius * picture.pixelsPerUnitX();
    double nearest = 1e9;
    for (int y = 0; y < tangent.height(); ++y) {
        for (int x = 0; x < tangent.width(); ++x) {
            if (inked(tangent, x, y))
                nearest = std::min(nearest, std::hypot(x + 0.5 - centrePixel.x(), y + 0.5 - centrePixel.y()));
        }
    }
    EXPECT_NEAR(nearest, radiusPixels, 1.5);
}

TEST_P(DrawingScaleTest, ALineAt45DegreesShowsAt45Degrees)
{
    PictureBox& picture = laidOutPicture();
    picture.line({100, 350}, {400, 50}, QColor(Qt::black));
    const QImage image = picture.image();
    // The ink's first and last columns give the line's slope on the screen.
    QPointF first, last;
    bool found = false;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (!inked(image, x, y))
                continue;
            if (!found)
                first = QPointF(x, y);
            last = QPointF(x, y);
            found = true;
        }
    }
    ASSERT_TRUE(found);
    const double shown = qRadiansToDegrees(std::atan2(first.y() - last.y(), last.x() - first.x()));
    EXPECT_NEAR(shown, 45.0, 0.5);
}

TEST_P(DrawingScaleTest, TextsKeepTheirMeasureInDrawingUnits)
{
    PictureBox& picture = laidOutPicture();
    picture.setFontName(QStringLiteral("Arial"));
    picture.setFontSize(10);
    const double width = picture.textWidth(QStringLiteral("Resultant V = 12.5V"));
    const double height = picture.textHeight();

    // At the default size the texts print at their point size; at every
    // other size they take the same share of the drawing.
    topic->setWidthTwips(10875);
    topic->setHeightTwips(8055);
    LayoutTopicForm();
    EXPECT_EQ(picture.textScale(), 1.0);
    EXPECT_NEAR(width, picture.textWidth(QStringLiteral("Resultant V = 12.5V")), 0.01);
    EXPECT_NEAR(height, picture.textHeight(), 0.01);
}

// A maximised window shows no frame, yet its picture is the default-size
// picture enlarged like any other: its texts keep their measure too.
TEST_P(DrawingScaleTest, TextsKeepTheirMeasureWhenTheWindowIsMaximised)
{
    PictureBox& picture = laidOutPicture();
    picture.setFontName(QStringLiteral("Arial"));
    picture.setFontSize(10);
    const QString text = QStringLiteral("Resultant V = 12.5V");
    const double width = picture.textWidth(text);

    topic->frameWidget()->showMaximized();
    LayoutTopicForm();
    ASSERT_TRUE(topic->frameWidget()->isMaximized());
    EXPECT_NEAR(width, picture.textWidth(text), 0.01);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, DrawingScaleTest, ::testing::ValuesIn(Sizes),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

} // namespace
