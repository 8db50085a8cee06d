#pragma once

#include <QString>
#include <cstdint>
#include <span>

class Form;
class FormRegistry;

// Registers the contents window with the registry and puts the paging in
// place behind the main window's "<" and "Search   >" menu items.
void registerContentsWindows(FormRegistry& registry);

// Opens a contents position as a click on its tree node does: the contents
// window (loaded hidden if it is not loaded) hands the position to Contents
// and, when a window opened, brings it to the front and runs its Proc_1.
// Returns the window opened, or nullptr when the position opens nothing.
Form* openContentsPosition(FormRegistry& registry, int16_t position);

// The window that a contents position opens (its topic's row of the
// dispatch), whether or not it exists; empty for a position that opens
// nothing.
QString windowOfPosition(int16_t position);

// A complete topic window that no contents entry opens, with the number of
// its sub-topics: the window tour and the robustness run open it by name.
struct UnlistedTopicWindow {
    const char* name;
    int16_t subTopicCount;
};
std::span<const UnlistedTopicWindow> unlistedTopicWindows();

// Opens a topic window by name at a sub-topic as the contents dispatch opens
// a position: shows it, stores the sub-topic at its form number, makes it
// the active window, brings it to the front and runs its Proc_1.  Returns
// the window, or nullptr when it is not registered or has no form number.
Form* openTopicWindow(FormRegistry& registry, const QString& name, int16_t subTopic);
