#pragma once

#include <QString>
#include <cstdint>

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
