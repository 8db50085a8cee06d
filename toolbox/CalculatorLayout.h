#pragma once

#include "shell/ToolboxForm.h"
#include "shell/ValueButtons.h"

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

class Form;
class Label;
class PictureBox;
class QWidget;

// Building blocks for calculators whose layout departs from the standard
// calculator frame: controls placed in twips, extra value and result rows,
// and the safe hand-over of double results to the single-precision unit
// formatters.
namespace calculator {

// A rectangle in twips within a control's container.
struct Twips {
    int left, top, width, height;
};

// Places a control in its container.
void place(QWidget* control, const Twips& rect);
// Places a pixel-scaled drawing area and gives it that pixel size.
void placePicture(PictureBox* picture, const Twips& rect);

// A white label with a single border, as the frame's value and result labels.
Label* whiteLabel(QWidget* parent);

// Adds value button `index` and value label `index` in `container`, wired
// like the frame's own pairs (the button to SelectButton_Click, the label's
// change to InputLabel_Change).
void addValueRow(ToolboxForm& form, QWidget* container, int index, const Twips& button, const Twips& label);

// Adds result row `index` to the result area: its name label (design caption
// "Result" unless given) and its white value label.
void addResultRow(ToolboxForm& form, int index, const Twips& name, const Twips& value,
                  const QString& designCaption = QStringLiteral("Result"));

// Writes rows of results into Resultsbox(i) and Resultvalue(i), from row
// `first` on (the frame's Proc_1 writes row 0).
void showResults(ToolboxForm& form, const QList<ToolboxResult>& rows, int first = 0);

// Empties the captions of elements first..last of a label array.
void clearCaptions(const ControlArray<Label>& labels, int first, int last);

// Gives the result panel and the value frame beside it the height (twips)
// their rows need, with the filler panel below them.
void sizeResultArea(ToolboxForm& form, int height);
// Adds result row 1 below row 0 in the standard places and sizes the result
// area to the height.
void addSecondResult(ToolboxForm& form, int height);

// Shows or hides result rows first..last (name and value).
void showResultRows(ToolboxForm& form, int first, int last, bool visible);

// A plain line of explanation beside a formula, at its drawing position.
struct NoteLine {
    int x, y;
    QString text; // may hold sub( or sup( markup
};

// Prints note lines on CurrentPicture, not bold, in a colour code.  Where
// our font runs a column of notes (the lines that share an x) past the
// picture's right edge the column moves left as a whole, and shrinks by up
// to two size codes when moving is not enough; a line that would run past
// the bottom edge moves up.
void printNotes(std::initializer_list<NoteLine> notes, int16_t sizeCode, int32_t colour = 0);
void printNotes(std::span<const NoteLine> notes, int16_t sizeCode, int32_t colour = 0);

// A unit formatter of the drawing library.
using UnitFormatter = void (*)(double, QString&);

// A result box's text for a double result: the value formatted, or "out of
// range" in its place when it does not fit a single (the house rule for a
// result that cannot be worked out).
QString resultText(double value, UnitFormatter formatter);

// Whether any of the values is exactly 0: the blank rule of a result that
// needs every one of its inputs.
bool anyZero(std::initializer_list<double> values);

// The formatted text of a double value handed over as a single, or nothing
// when the value is not a number or lies beyond the single range, before or
// after the formatter scales it into its unit: that hand-over fails, and the
// step that wanted the text is skipped.
std::optional<QString> formatted(double value, UnitFormatter formatter);
// The same, with the empty text when the hand-over fails.
QString formattedOrEmpty(double value, UnitFormatter formatter);
// An entered value printed outside its value label (in a result's name:
// the time a result is worked at, the component a reactance belongs to):
// formatted with every figure typed, as its label shows it, and the empty
// text where the value does not fit a single (formatted).
QString typedValueText(double value, UnitFormatter formatter);

// The text a value label shows for an entered value: the value formatted
// with every figure typed (enteredLabelText, shell/ValueEntry.h: `shown`
// says whether it is the value entered or one kept, the entry refused), or
// the label's text as it stands when the value lies beyond the single range
// (the label then keeps what the value-entry window wrote).
QString valueLabelText(const ToolboxForm& form, int index, double value, UnitFormatter formatter,
                       LabelValue shown = LabelValue::Entered);

// Stores an entered value in the field that value button `index` of a row
// of bound buttons (shell/ValueButtons.h) feeds, and returns the label's
// text, formatted by the button's kind as valueLabelText does.
template <class Window>
QString takeBoundValue(Window& form, const ValueButtons<Window, double>& buttons, int index, double value)
{
    const auto* button = buttons.at(index);
    if (!button)
        return QString();
    if (double* place = button->member.place(form))
        *place = value;
    return valueLabelText(form, index, value, button->kind->format);
}

// An option whose value buttons are a row of bound buttons: their captions
// and value kinds come from the row.
template <class Window>
ToolboxOption boundOption(const QString& title, const QString& example, const ValueButtons<Window, double>& buttons)
{
    QStringList kinds;
    for (int index = 0; index < buttons.count(); ++index)
        kinds << buttons.kind(index);
    return {title, example, buttons.captions(), kinds};
}

// The share of its end value a rising charge or current reaches in one time
// constant, 1 - e^-1, as a percentage at the figures the time-constant rows
// of the topic windows print it (0.6321): "63.21%".
QString risenAtOneTimePercent();

// Window heights, the two ways a calculator needs them:
//  - fitClientHeight: the client area (below the title bar) exactly the
//    given height, for a window whose design height is its whole layout;
//  - growClientHeight: the client area at least the given height, for a
//    window whose controls reach below the frame's design height.
void fitClientHeight(Form& window, int twips);
void growClientHeight(Form& window, int twips);

// The example strip's text in Comic Sans MS, 8.25 points, bold.
void useComicExample(Label* example);

} // namespace calculator
