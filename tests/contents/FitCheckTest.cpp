#include "support/AppFixture.h"

#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

// Every text a user sees lies wholly inside its picture, clear of every other
// text and of the strokes of the drawing, and is printed once; every caption
// fits its control; no figure runs off its picture: on every sub-topic of the
// contents and after each of its action buttons, every calculator in each
// option and output format, and every editor as it opens, at the default
// window size.  A case drawn that way on purpose is in the allow-list of
// app/FitCheck.cpp, with its reason.
class FitCheckTest : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        setDefaultTopicWindowSize(mainWindow());
        PictureBox::setFitRecording(true);
    }
    void TearDown() override
    {
        PictureBox::setFitRecording(false);
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

TEST_F(FitCheckTest, EveryTextAndCaptionFitsAndEveryFigureStaysInItsPicture)
{
    int stops = 0;
    QStringList unfit;
    tourAllWindows(mainWindow(), registry(), [&](const TourStop& stop) {
        ++stops;
        for (const FitFinding& finding : fitFindings(stop))
            unfit << describeFinding(finding);
    });
    if (stops == 0)
        GTEST_SKIP() << "no window exists yet";
    EXPECT_TRUE(unfit.isEmpty()) << unfit.size() << " findings:\n"
                                 << unfit.join(QLatin1Char('\n')).toStdString();
}
