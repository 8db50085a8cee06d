#pragma once

#include <QString>

class Chart;
class Form;
class FormRegistry;
class Label;
class PictureBox;
class QWidget;

// The shared windows every topic uses beside its own: the calculations
// window CalcForm, the notes window Theory, the text window SubText, the
// graph window Plotform and the hidden print window Printing.
void registerSharedWindows(FormRegistry& registry);

// Controls of another window, reached by name as the shell reaches them on
// whatever window is active; nullptr when the window lacks the control.
PictureBox* pictureNamed(Form* form, const QString& name);
Label* labelNamed(Form* form, const QString& name);
Chart* chartOf(Form* form); // its MSChart1

// The graphing topic window's form number.
constexpr int GraphingFormNumber = 73;

// Whether the window is the graphing topic showing one of its chart
// sub-topics (2 to 6), whose graph is its chart rather than its drawing area.
bool showsGraphingChart(const Form* form);

// Puts a window of its own in the middle of the main window (nothing
// without a main window).
void centreInMainWindow(Form& window);

// Places a control at a position and size given in twips inside its parent.
void placeInTwips(QWidget& control, double left, double top, double width, double height);

// How Escape or Enter closes a shared window: unloaded, as the main
// window's click closes the notes, or only hidden, as the graph window is.
enum class KeyClose { Unload, Hide };

// Makes a form a window of its own as the shared windows are: a fixed
// border with a caption but no control box, no minimise or maximise button
// and no task-bar entry; placed at its design position and size in twips.
// Escape or Enter closes it, as they close a dialog.
void makeSharedWindow(Form& window, double left, double top, double width, double height,
                      KeyClose keyClose = KeyClose::Unload);

// The frame the notes and text windows share: a white picture box holding a
// label in Verdana that wraps its words and grows downwards to fit them.
void buildNotesFrame(PictureBox& picture, Label& label, double labelWidth);
// Sizes label, picture box and window to the label's text: a wider label in
// larger type from zoom step 1 on.
void fitNotesFrame(Form& window, PictureBox& picture, Label& label);
