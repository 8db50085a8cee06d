/*
 * Times how long three maths windows take to redraw their sub-topics. The shared fixture opens
 * each sub-topic in turn and calls results() repeatedly inside a LayoutRedrawScope. The small
 * classes below it supply only the window type and name, and each test supplies how many
 * sub-topics to go through.
 */
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "shell/LayoutRedraw.h"
#include "topics/maths/Graphing.h"
#include "topics/maths/LinearEquations.h"
#include "topics/maths/SlopeTranslation.h"

#include <QElapsedTimer>
#include <algorithm>
#include <limits>

namespace {

// The best of a few layout redraws of each sub-topic, in milliseconds.
template <class Window>
class RedrawFixture : public TopicWindowFixture<Window> {
protected:
    using TopicWindowFixture<Window>::TopicWindowFixture;

    // A sub-topic that fails to open ends the whole loop, because ASSERT_NE returns from this
    // function; a slow one is reported and the rest are still timed.
    void expectQuickRedraws(int subTopics)
    {
        for (int subTopic = 0; subTopic < subTopics; ++subTopic) {
            ASSERT_NE(this->open(subTopic), nullptr);
            double best = std::numeric_limits<double>::max();
            for (int run = 0; run < 7; ++run) {
                LayoutRedrawScope layout;
                QElapsedTimer clock;
                clock.start();
                this->window->results();
                best = std::min(best, clock.nsecsElapsed() / 1e6);
            }
            // The fastest of seven runs counts, so one run slowed by other work does not fail the
            // test; 2,500,000 ns compares as 2.5.
            EXPECT_LT(best, timeLimit(3)) << "sub-topic " << subTopic;
        }
    }
};

class LinearEquationsRedrawTest : public RedrawFixture<LinearEquations> {
protected:
    LinearEquationsRedrawTest() : RedrawFixture(QStringLiteral("LinearEquations")) {}
};
class GraphingRedrawTest : public RedrawFixture<Graphing> {
protected:
    GraphingRedrawTest() : RedrawFixture(QStringLiteral("Graphing")) {}
};
class SlopeTranslationRedrawTest : public RedrawFixture<SlopeTranslation> {
protected:
    SlopeTranslationRedrawTest() : RedrawFixture(QStringLiteral("SlopeTranslation")) {}
};

TEST_F(LinearEquationsRedrawTest, EverySubTopicRedrawsQuickly)
{
    // Opens sub-topics 0 to 6; one numbered 7 would go untimed until this count is raised.
    expectQuickRedraws(7);
}

TEST_F(GraphingRedrawTest, EverySubTopicRedrawsQuickly)
{
    expectQuickRedraws(10);
}

TEST_F(SlopeTranslationRedrawTest, EverySubTopicRedrawsQuickly)
{
    expectQuickRedraws(6);
}

} // namespace
