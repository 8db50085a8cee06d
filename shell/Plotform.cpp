#include "shell/Plotform.h"

#include "library/DrawingState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

namespace {

// Window sizes in twips at zoom step 0 and at any larger step.
constexpr double PlainWidth = 7990, PlainHeight = 6450;
constexpr double ZoomedWidth = 11835, ZoomedHeight = 9310;
// Room the caption strip and the window frame take below the chart.
constexpr double StripRoom = 615, FrameRoom = 700;

} // namespace

Plotform::Plotform()
    : Form(QStringLiteral("Plotform"))
    , Picture2(new PictureBox(this))
    , MSChart1(new Chart(Picture2))
    , Picture1(new PictureBox(Picture2))
{
    Picture2->setObjectName(QStringLiteral("Picture2"));
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setCaption(QStringLiteral("Plotform"));
    makeSharedWindow(*this, 3075, 2055, 7950, 5925, KeyClose::Hide);
    placeInTwips(*Picture2, 120, 120, 7695, 5655);
    Picture2->setBackColour(Qt::white);
    placeInTwips(*MSChart1, -240, -120, 7905, 5115);
    placeInTwips(*Picture1, 0, 4920, 9500, 615);
    // A hidden picture takes its size only when first shown: the strip is
    // printed on while the window is still hidden.
    Picture1->setPixelSize(Picture1->width(), Picture1->height());
    Picture1->setBackColour(platform::colourFromValue(platform::WindowBackgroundColour));
    Picture1->setForeColour(platform::colourFromValue(platform::WindowTextColour));
}

void Plotform::onLoad()
{
    ++ShellWindowCount;
    Picture1->raise(); // the strip stands in front of the chart
}

void Plotform::onUnload()
{
    --ShellWindowCount;
}

void Plotform::onActivate()
{
    ClipboardKind = 3;
    // The topic window that filled the chart has made itself active again.
    if (ActiveTopicForm && ActiveTopicForm != this)
        setCaption(ActiveTopicForm->caption());
    const bool zoomed = TextSizeIncrease != 0;
    setHeightTwips(zoomed ? ZoomedHeight : PlainHeight);
    setWidthTwips(zoomed ? ZoomedWidth : PlainWidth);
    Picture1->show();
    const int chartTop = platform::twipsFromPixels(MSChart1->y());
    const int chartLeft = platform::twipsFromPixels(MSChart1->x());
    placeInTwips(*MSChart1, chartLeft, chartTop, widthTwips() - 100, heightTwips() - StripRoom - FrameRoom);
    // The window's scale is pixels: the box is 15 pixels short of its inside.
    Picture2->resize(qMax(1, width() - 15), qMax(1, height() - 15));
    const int stripTop = chartTop + platform::twipsFromPixels(MSChart1->height()) + 15;
    placeInTwips(*Picture1, platform::twipsFromPixels(Picture1->x()), stripTop,
                 platform::twipsFromPixels(Picture1->width()), platform::twipsFromPixels(Picture1->height()));
    centreInMainWindow(*this);
}
