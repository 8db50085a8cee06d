#pragma once

class QWidget;

// Sets the Tab order of a window's controls to the order they are seen in:
// row by row from the top, left to right within a row (controls whose tops
// lie within a few pixels of each other share a row).  Controls that take
// no focus from Tab are left out.
void orderTabsByPosition(QWidget& window);
