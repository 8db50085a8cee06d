#pragma once

class QToolBar;
class QWidget;

// Sets the Tab order of a window's controls to the order they are seen in:
// row by row from the top, left to right within a row (controls whose tops
// lie within a few pixels of each other share a row).  Controls that take
// no focus from Tab are left out.
void orderTabsByPosition(QWidget& window);

// The buttons of a window's own toolbar take the focus from Tab and Shift+Tab
// (a tool bar's buttons take none of their own), so that the keyboard reaches
// every control the mouse does; Space then presses the one with the focus.
// Call it after the toolbar's actions are added.
void tabReachesToolbar(QToolBar& toolbar);
