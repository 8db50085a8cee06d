#pragma once

#include <QString>
#include <cstdint>

class Form;
class QSize;
class QWidget;

// A topic window's default size in twips, and the calculations page's
// logical width, which the layout and the toolbar's zoom both use.
constexpr int DefaultFormWidth = 10875;
constexpr int DefaultFormHeight = 8055;
constexpr double CalcPageScaleWidth = 417;

// Services that topic and toolbox windows call for their layout and the
// main window's toolbar.  All act on ActiveTopicForm.

void SaveToolbarState(int16_t formNumber);
void ApplyToolbarState(int16_t mask);
void HideToolbarWhenNoTopics();
void HideToolbarButtons();
int16_t IsToolForm();
void LayoutTopicForm();
// The client area a window has at the default size (10875 x 8055 twips),
// inside the border its frame has when it is not maximised.
QSize DefaultClientSize(const Form& window);
// The caption strip beside the value panel shows while the panel does and
// the strip lies inside the window at a width its words can be read at;
// otherwise the window's title bar alone carries the caption.
void ShowCaptionStripWhenReadable(QWidget* strip, const QWidget* panel, int clientWidth);
void ScaleCalcbox();
void SetTriggerButtons(int16_t show0, int16_t show1, int16_t show2);
void ShowInputPairs(int16_t count);
void SetupToolboxForm();

// The fixed mark text that SetupToolboxForm puts into a toolbox window's
// example strip.
QString ToolboxMark();
