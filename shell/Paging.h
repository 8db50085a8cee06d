#pragma once

#include <functional>

// The "<" and "Search   >" menu items of the main window page through the
// sub-topics.  The contents window supplies the paging itself and puts its
// handlers in place here; until it does, the items do nothing.

void SearchBackClick();
void SearchForwardClick();

// Puts the paging handlers in place; an empty handler does nothing.
void setPagingHandlers(std::function<void()> back, std::function<void()> forward);
