#include "support/FitFindings.h"
#include "support/Timing.h"
#include "support/TopicWindowFixture.h"

#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "shell/LayoutRedraw.h"
#include "topics/maths/Algebra0.h"
#include "topics/maths/CircleAngles.h"
#include "topics/maths/DataAnalysis.h"
#include "topics/maths/LinearEquations.h"
#include "topics/maths/TriangleAngles.h"

#include <algorithm>

namespace {

// Every random example a sub-topic draws keeps its figure inside the
// picture and its texts clear of its lines: the sub-topic is drawn afresh
// by its action button from many seeds and checked as the window tour's fit
// check checks it.
template <typename Window>
class RandomFigureFit : public TopicWindowFixture<Window> {
protected:
    explicit RandomFigureFit(const QString& name) : TopicWindowFixture<Window>(name), m_name(name) {}

    void SetUp() override
    {
        TopicWindowFixture<Window>::SetUp();
        PictureBox::setFitRecording(true);
    }
    void TearDown() override
    {
        PictureBox::setFitRecording(false);
        TopicWindowFixture<Window>::TearDown();
    }

    // The fit findings of `draws` new examples of the sub-topic, drawn by
    // its action button `action`, one line each with the seed that drew it.
    // With `maximised`, the window is maximised on a main window sized as
    // on a 1280x1024 screen, where its picture is largest.
    QStringList findings(int subTopic, int draws, int action = 0, bool maximised = false, int firstSeed = 1)
    {
        QStringList found;
        if (maximised)
            setTourSize(this->mainWindow(), TourSize::Maximised1280x1024);
        if (this->open(subTopic) == nullptr) {
            ADD_FAILURE() << "sub-topic " << subTopic << " does not open";
            return found;
        }
        if (maximised)
            showAtTourSize(this->window, TourSize::Maximised1280x1024);
        platform::RandomSource* random = platform::services().random;
        if (random == nullptr) {
            ADD_FAILURE() << "no random source";
            return found;
        }
        for (int seed = firstSeed; seed < firstSeed + draws; ++seed) {
            random->seed(static_cast<uint64_t>(seed) * 7919);
            if (!this->pressActionButton(this->window, action)) {
                ADD_FAILURE() << "no action button on sub-topic " << subTopic;
                return found;
            }
            found << shownFindings(subTopic, QStringLiteral("seed %1").arg(seed));
        }
        return found;
    }

    // The fit findings of the window as it stands.
    QStringList shownFindings(int subTopic, const QString& state) const
    {
        TourStop stop;
        stop.window = this->window;
        stop.windowName = m_name;
        stop.subTopic = subTopic;
        stop.state = state;
        return shownFitFindings(stop);
    }

private:
    QString m_name;
};

class TriangleAnglesFit : public RandomFigureFit<TriangleAngles> {
protected:
    TriangleAnglesFit() : RandomFigureFit(QStringLiteral("TriangleAngles")) {}
};

class CircleAnglesFit : public RandomFigureFit<CircleAngles> {
protected:
    CircleAnglesFit() : RandomFigureFit(QStringLiteral("CircleAngles")) {}
};

class DataAnalysisFit : public RandomFigureFit<DataAnalysis> {
protected:
    DataAnalysisFit() : RandomFigureFit(QStringLiteral("DataAnalysis")) {}
};

class LinearEquationsFit : public RandomFigureFit<LinearEquations> {
protected:
    LinearEquationsFit() : RandomFigureFit(QStringLiteral("LinearEquations")) {}
};

class Algebra0Fit : public RandomFigureFit<Algebra0> {
protected:
    Algebra0Fit() : RandomFigureFit(QStringLiteral("Algebra0")) {}
};

constexpr int Draws = 400;

TEST_F(TriangleAnglesFit, EveryRandomFigureFits)
{
    for (const int subTopic : {0, 1, 2, 3})
        EXPECT_EQ(findings(subTopic, Draws), QStringList()) << "sub-topic " << subTopic;
}

// Every octagon the buttons reach, and every scale factor of the two
// enlargements, keeps its figure in the picture and its texts clear of it.
TEST_F(TriangleAnglesFit, EverySizeTheButtonsReachFits)
{
    struct Walk {
        int subTopic;
        int action;
        int presses;
    };
    // From the defaults (size 100, factor 3) down to the smallest, then up
    // past the largest.
    const Walk walks[] = {{4, 1, 6}, {4, 0, 12}, {6, 1, 3}, {6, 0, 5}, {7, 1, 3}, {7, 0, 5}};
    QStringList found;
    int opened = -1;
    for (const Walk& walk : walks) {
        if (walk.subTopic != opened) {
            ASSERT_NE(open(walk.subTopic), nullptr);
            opened = walk.subTopic;
        }
        for (int press = 1; press <= walk.presses; ++press) {
            ASSERT_TRUE(pressActionButton(window, walk.action));
            found << shownFindings(walk.subTopic, QStringLiteral("button %1, press %2").arg(walk.action).arg(press));
        }
    }
    EXPECT_EQ(found, QStringList());
}

TEST_F(CircleAnglesFit, EveryTangentLeavesTheDirectionMarksClear)
{
    EXPECT_EQ(findings(3, 50), QStringList());
    // The contact point is a whole degree: every one of them.
    QStringList found;
    for (int angle = 0; angle < 360; ++angle) {
        window->ContactAngle = static_cast<double>(angle);
        LayoutRedrawScope layout;
        window->results();
        found << shownFindings(3, QStringLiteral("contact %1").arg(angle));
    }
    EXPECT_EQ(found, QStringList());
}

// The minor segment's name finds a place clear of the notes and of the
// letters A and B, wherever the random segment lies.
TEST_F(CircleAnglesFit, EverySegmentNamesItsMinorSegmentClearOfTheOtherTexts)
{
    EXPECT_EQ(findings(6, 200), QStringList());
}

// Sub-topics and the action button that draws their next random example.
struct RandomAction {
    int subTopic;
    int action;
};

TEST_F(DataAnalysisFit, EveryRandomSampleFits)
{
    const RandomAction random[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 0},
                                   {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0}};
    for (const RandomAction& r : random)
        EXPECT_EQ(findings(r.subTopic, 150, r.action), QStringList()) << "sub-topic " << r.subTopic;
}

// The pie's slice angles stand clear of each other where thin slices meet
// at the top of the pie, also on the largest picture (seeds 1042, 1337 and
// 1361 drew such slices).
TEST_F(DataAnalysisFit, EveryRandomPieFitsMaximised)
{
    EXPECT_EQ(findings(2, 330, 0, true, 1040), QStringList());
}

TEST_F(LinearEquationsFit, EveryRandomEquationFits)
{
    for (const int subTopic : {4, 5, 6})
        EXPECT_EQ(findings(subTopic, 100, 1), QStringList()) << "sub-topic " << subTopic;
}

TEST_F(Algebra0Fit, EveryRandomLessonFits)
{
    for (const int subTopic : {3, 6})
        EXPECT_EQ(findings(subTopic, 100), QStringList()) << "sub-topic " << subTopic;
}

} // namespace
