#include "support/AppFixture.h"

#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "contents/ContentsState.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"

#include <QSet>

// Every text a user sees lies wholly inside its picture, clear of every other
// text and of the strokes of the drawing, and is printed once; every caption
// fits its control; no figure runs off its picture: on every sub-topic of the
// contents and after each of its action buttons, every calculator in each
// option and output format, and every editor as it opens, at the default
// window size.  A case drawn that way on purpose is in the allow-list of
// app/FitCheck.cpp, with its reason; findings not mended yet are listed in
// KnownFitFindings.inc.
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

namespace {

// Findings known and not mended yet, each as "position window kind text"
// (position 0 for a calculator or editor).  A finding outside this list
// fails the test; mending one lets its line go.
const char16_t* const NotYetMended[] = {
#include "KnownFitFindings.inc"
};

QString key(const FitFinding& finding)
{
    static const char* const kinds[] = {"outside", "overlap", "crossed", "overprinted", "leaves", "caption"};
    return QStringLiteral("%1 %2 %3 %4")
        .arg(finding.position)
        .arg(finding.windowName, QString::fromLatin1(kinds[finding.fault.kind]), finding.fault.text.text);
}

} // namespace

TEST_F(FitCheckTest, EveryTextAndCaptionFitsAndEveryFigureStaysInItsPicture)
{
    QSet<QString> known;
    for (const char16_t* line : NotYetMended)
        known.insert(QString::fromUtf16(line));
    int stops = 0;
    QStringList unfit;
    tourAllWindows(mainWindow(), registry(), [&](const TourStop& stop) {
        ++stops;
        for (const FitFinding& finding : fitFindings(stop)) {
            if (!known.contains(key(finding)))
                unfit << describeFinding(finding);
        }
    });
    if (stops == 0)
        GTEST_SKIP() << "no window exists yet";
    EXPECT_TRUE(unfit.isEmpty()) << unfit.size() << " findings:\n"
                                 << unfit.join(QLatin1Char('\n')).toStdString();
}
