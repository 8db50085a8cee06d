#pragma once

#include <QIcon>

// The pictures of the main window: the seven toolbar buttons (index 1 to 7:
// print, copy, notes, calculations, graph, scale down, scale up) and the
// program icon, drawn by code.
QIcon toolbarIcon(int index);
QIcon programIcon();
