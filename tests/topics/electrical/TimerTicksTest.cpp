#include "support/AppFixture.h"
#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "shell/ShellState.h"
#include "shell/TopicForm.h"
#include "topics/electrical/ComponentTesting.h"
#include "topics/electrical/Conductor.h"
#include "topics/electrical/DiodeApplications.h"
#include "topics/electrical/Inductance.h"

#include <QImage>
#include <functional>
#include <vector>

// The animated windows' timers tick in their own window's drawing state:
// another window drawn between two ticks changes nothing of what a tick
// draws, and a tick leaves the shared state as it found it.
class TimerTicksTest : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        useDefaultTopicWindowSize(mainWindow());
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        registerAllWindows(registry);
    }

    TopicForm* open(int16_t position)
    {
        auto* window = dynamic_cast<TopicForm*>(openContentsPosition(registry(), position));
        processEvents();
        return window;
    }

    // Another window draws (with its own offsets and scale), and the user
    // comes back to the animated window; `leftBehind` puts in the shared
    // state what another window's drawing may have left there, else the
    // animated window redraws and leaves its own.
    void drawAnotherWindow(TopicForm* animated, bool leftBehind)
    {
        ASSERT_NE(open(143), nullptr); // DC power
        registry().show(QStringLiteral("StatsEditor"));
        processEvents();
        registry().show(animated);
        processEvents();
        if (leftBehind) {
            TextScaleY = 1;
            TextOffsetX = 0;
            CurrentPicture = nullptr;
        } else {
            animated->results(); // the window's own state, as its redraw leaves it
        }
    }

    // Which pixels carry ink. A tick that draws its texts again over
    // themselves deepens their anti-aliased edges without moving them, so
    // the comparison is of where the drawing lies, not of its shades.
    static std::vector<bool> inkedPixels(const QImage& image)
    {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const QRgb background = rgb.pixel(0, 0);
        std::vector<bool> inked;
        inked.reserve(size_t(rgb.width()) * size_t(rgb.height()));
        for (int y = 0; y < rgb.height(); ++y) {
            for (int x = 0; x < rgb.width(); ++x)
                inked.push_back(rgb.pixel(x, y) != background);
        }
        return inked;
    }

    struct Case {
        const char* name;
        int16_t position;
        std::function<void(TopicForm*)> start;  // starts the animation
        std::function<Timer*(TopicForm*)> ticking; // the timer whose ticks draw
        int ticksPerCycle;                       // ticks after which the figure repeats
    };
};

TEST_F(TimerTicksTest, ATickDrawsTheSamePixelsAfterAnotherWindowDrew)
{
    const Case cases[] = {
        {"logic probe", 290,
         [this](TopicForm* w) {
             pressActionButton(w, 0);
             pressActionButton(w, 0);
         },
         [](TopicForm* w) { return static_cast<ComponentTesting*>(w)->Timer1; }, 2},
        {"opto-coupler", 228, [](TopicForm*) {},
         [](TopicForm* w) { return static_cast<DiodeApplications*>(w)->Timer2; }, 2},
        {"conductor", 5, [](TopicForm*) {}, [](TopicForm* w) { return static_cast<Conductor*>(w)->Timer1; }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TopicForm* window = open(c.position);
        ASSERT_NE(window, nullptr);
        c.start(window);
        Timer* timer = c.ticking(window);
        ASSERT_TRUE(timer->isRunning());
        // The same history twice - another window shown and the user back -
        // once with the shared state as this window left it, once with what
        // another window's drawing left: the ticks draw the same.
        drawAnotherWindow(window, false);
        ASSERT_TRUE(timer->isRunning());
        for (int tick = 0; tick < c.ticksPerCycle; ++tick)
            ASSERT_TRUE(timer->fire());
        const QImage before = window->Picture1->image();

        drawAnotherWindow(window, true);
        ASSERT_TRUE(timer->isRunning()) << "the timer goes on when its window is active again";
        for (int tick = 0; tick < c.ticksPerCycle; ++tick)
            ASSERT_TRUE(timer->fire());
        EXPECT_TRUE(inkedPixels(window->Picture1->image()) == inkedPixels(before));
        // The tick put the shared state back.
        EXPECT_EQ(TextScaleY, 1.0);
        EXPECT_EQ(TextOffsetX, 0);
        EXPECT_EQ(CurrentPicture, nullptr);
        registry().unload(window);
        processEvents();
    }
}

TEST_F(TimerTicksTest, TimersStopOnANewSubTopicPauseWhileInactiveAndStopOnClose)
{
    auto* probe = dynamic_cast<ComponentTesting*>(open(290));
    ASSERT_NE(probe, nullptr);
    pressActionButton(probe, 0);
    pressActionButton(probe, 0);
    ASSERT_TRUE(probe->Timer1->isRunning());

    registry().show(QStringLiteral("StatsEditor"));
    processEvents();
    EXPECT_FALSE(probe->Timer1->isRunning());
    registry().show(probe);
    processEvents();
    EXPECT_TRUE(probe->Timer1->isRunning());

    ASSERT_NE(open(289), nullptr); // another sub-topic of the same window
    EXPECT_FALSE(probe->Timer1->isRunning());

    auto* opto = dynamic_cast<DiodeApplications*>(open(228));
    ASSERT_NE(opto, nullptr);
    ASSERT_TRUE(opto->Timer2->isRunning());
    Timer* timer = opto->Timer2;
    registry().unload(opto);
    EXPECT_FALSE(timer->isRunning());
}
