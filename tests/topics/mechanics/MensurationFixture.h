#pragma once

#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "editors/EditorWindows.h"

#include <chrono>

// The fixture of a mensuration window: its sub-topics opened through the
// contents, with the equation editor that its first action button opens.
template <class Window>
class MensurationFixture : public TopicWindowFixture<Window> {
protected:
    using TopicWindowFixture<Window>::TopicWindowFixture;

    void registerWindows(FormRegistry& registry) override
    {
        TopicWindowFixture<Window>::registerWindows(registry);
        registerEditorWindows(registry);
    }

    // Each of the window's sub-topics redraws within the limit.
    void checkRedrawTimes(int subTopics, double milliseconds)
    {
        for (int subTopic = 0; subTopic < subTopics; ++subTopic) {
            ASSERT_NE(this->open(subTopic), nullptr);
            const auto start = std::chrono::steady_clock::now();
            this->window->results();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(ms, timeLimit(milliseconds)) << "sub-topic " << subTopic;
        }
    }
};
