#include "support/AppFixture.h"
#include "support/Timing.h"

#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <string>

// Every text a user sees lies wholly inside its picture, clear of every other
// text and of the strokes of the drawing, and is printed once; every caption
// fits its control; no figure runs off its picture: on every sub-topic of the
// contents and after each of its action buttons, every calculator in each
// option and output format, and every editor as it opens, at each size a
// user meets: the default size, as opened from the contents on a 1280 x 1024
// and on a 1024 x 768 screen, and maximised on 1280 x 1024.  A case drawn
// that way on purpose is in the allow-list of app/FitCheck.cpp, with its
// reason.
class FitCheckTest : public AppFixture, public ::testing::WithParamInterface<TourSize> {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        setTourSize(mainWindow(), GetParam());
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

TEST_P(FitCheckTest, EveryTextAndCaptionFitsAndEveryFigureStaysInItsPicture)
{
    // The other sizes run the same drawing code at other scales: the
    // sanitizers learn nothing more from them, and they cost minutes there.
    if (GetParam() != TourSize::Default && sanitizedBuild())
        GTEST_SKIP() << "the default size alone under the sanitizers";
    int stops = 0;
    QStringList unfit;
    tourAllWindows(
        mainWindow(), registry(),
        [&](const TourStop& stop) {
            ++stops;
            for (const FitFinding& finding : fitFindings(stop))
                unfit << describeFinding(finding);
        },
        GetParam());
    if (stops == 0)
        GTEST_SKIP() << "no window exists yet";
    const std::string report = std::to_string(unfit.size()) + " findings " + tourSizeName(GetParam()).toStdString()
                               + ":\n" + unfit.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(unfit.isEmpty()) << report;
}

INSTANTIATE_TEST_SUITE_P(EverySize, FitCheckTest, ::testing::ValuesIn(AllTourSizes),
                         [](const ::testing::TestParamInfo<TourSize>& info) {
                             QString name = tourSizeName(info.param);
                             name.remove(QLatin1Char(' '));
                             return name.toStdString();
                         });
