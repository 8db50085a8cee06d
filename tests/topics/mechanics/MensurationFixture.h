#pragma once

#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "editors/EditorWindows.h"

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
};
