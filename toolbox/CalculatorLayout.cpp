/*
 * Builds and adjusts the controls of calculator windows and turns double results into the texts
 * those controls show. Positions are given in twips and converted to pixels as a control is
 * placed, and new rows are entered in the form's control arrays under an index that the show,
 * clear and hide functions later use to find them. Value texts go through one conversion that
 * yields nothing when a number cannot be shown, and each caller chooses what stands in its place.
 * Notes are printed on the shared CurrentPicture, so that has to be set beforehand.
 */
#include "toolbox/CalculatorLayout.h"

#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/WorkedValues.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "topics/electrical/TimeConstants.h"

#include <QFont>
#include <QMdiSubWindow>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace calculator {

namespace {

// A measure that cannot be converted becomes 0, so the control collapses or sits at the edge
// instead of stopping the layout.
int pixels(int twips)
{
    return platform::pixelsFromTwips(twips).value_or(0);
}

} // namespace

// A null control is skipped. Position and size are converted separately, so the right edge is the
// converted left plus the converted width.
void place(QWidget* control, const Twips& rect)
{
    if (control)
        control->setGeometry(pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height));
}

void placePicture(PictureBox* picture, const Twips& rect)
{
    if (!picture)
        return;
    place(picture, rect);
    // The pixel size is read back from the control, so this has to follow the placing.
    picture->setPixelSize(picture->width(), picture->height());
}

Label* whiteLabel(QWidget* parent)
{
    auto* label = new Label(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without this the label does not paint its own background, and the white set below would not
    // show.
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    label->setPalette(white);
    // A value of many figures prints smaller rather than cut.
    label->setShrinksToFit(true);
    return label;
}

// The container owns both controls, and the form's arrays find them by index. The row has to be in
// the arrays before its signals are used, as the handlers are given only the index.
void addValueRow(ToolboxForm& form, QWidget* container, int index, const Twips& button, const Twips& label)
{
    auto* valueButton = new CommandButton(container);
    place(valueButton, button);
    form.SelectButton.add(index, valueButton);
    // The form is passed as the context object, so the connection ends with the form and the
    // captured reference is not used after it. The index is captured by value because it is a
    // parameter of this call.
    QObject::connect(valueButton, &CommandButton::clicked, &form, [&form, index] { form.SelectButton_Click(index); });

    Label* valueLabel = whiteLabel(container);
    place(valueLabel, label);
    form.InputLabel.add(index, valueLabel);
    QObject::connect(valueLabel, &Label::changed, &form, [&form, index] { form.InputLabel_Change(index); });
}

// Panel3D1 has to exist already, as it becomes the parent of both labels. Only the value label is
// white; both shrink long text to fit.
void addResultRow(ToolboxForm& form, int index, const Twips& name, const Twips& value, const QString& designCaption)
{
    auto* nameLabel = new Label(designCaption, form.Panel3D1);
    nameLabel->setShrinksToFit(true);
    place(nameLabel, name);
    form.Resultsbox.add(index, nameLabel);
    Label* valueLabel = whiteLabel(form.Panel3D1);
    place(valueLabel, value);
    form.Resultvalue.add(index, valueLabel);
}

void addSecondResult(ToolboxForm& form, int height)
{
    // The value label ends at 1080 + 375 = 1455 twips, so a smaller height would cut off row 1.
    addResultRow(form, 1, {120, 840, 3135, 255}, {120, 1080, 3255, 375});
    sizeResultArea(form, height);
}

void sizeResultArea(ToolboxForm& form, int height)
{
    constexpr int Top = 2880;
    constexpr int ClientBottom = 5535;
    place(form.Panel3D1, {120, Top, 3495, height});
    place(form.Frame3D3, {3720, Top, 4215, height});
    // The filler starts 105 twips below the results and runs to the client bottom. A height of
    // 1575 puts it at 2880 + 1575 + 105 = 4560 and leaves 975; from a height of 2550 on, nothing
    // is left and the filler's height stays at 0 instead of going negative.
    const int fillerTop = Top + height + 105;
    place(form.Panel3D3, {120, fillerTop, 7815, std::max(0, ClientBottom - fillerTop)});
}

// Row numbers are also control indexes: with first = 1, rows[1] goes to label 1 and rows[0] is
// passed over. Rows without a label are skipped, and labels beyond the last row keep their
// captions.
void showResults(ToolboxForm& form, const QList<ToolboxResult>& rows, int first)
{
    for (int row = first; row < rows.size(); ++row) {
        form.Resultsbox.ifPresent(row, [&](Label* label) { label->setCaption(rows[row].name); });
        form.Resultvalue.ifPresent(row, [&](Label* label) { label->setCaption(rows[row].text); });
    }
}

// Both ends are included, and indexes without a label are passed over.
void clearCaptions(const ControlArray<Label>& labels, int first, int last)
{
    for (int index = first; index <= last; ++index)
        labels.ifPresent(index, [](Label* label) { label->setCaption(QString()); });
}

void showResultRows(ToolboxForm& form, int first, int last, bool visible)
{
    for (int index = first; index <= last; ++index) {
        form.Resultsbox.ifPresent(index, [&](Label* label) { label->setVisible(visible); });
        form.Resultvalue.ifPresent(index, [&](Label* label) { label->setVisible(visible); });
    }
}

void printNotes(std::initializer_list<NoteLine> notes, int16_t sizeCode, int32_t colour)
{
    // The span only views the list's elements, which live until this call returns.
    printNotes(std::span<const NoteLine>(notes.begin(), notes.size()), sizeCode, colour);
}

void printNotes(std::span<const NoteLine> notes, int16_t sizeCode, int32_t colour)
{
    for (const NoteLine& note : notes) {
        // Gathers the lines with exactly this x. Every line of a column thus measures the same
        // texts and arrives at the same size and shift, which keeps the column aligned.
        QStringList column;
        for (const NoteLine& other : notes) {
            if (other.x == note.x)
                column << other.text;
        }
        // The largest size, down to two codes smaller, at which the column
        // fits the picture's width.
        const double usable = CurrentPicture ? std::abs(CurrentPicture->scaleWidth()) - 2 : 0;
        // From size code 5 the loop tries 5 and 4, then settles for 3 without measuring it. With
        // no current picture the usable width is 0, so any text with a width goes to the smallest
        // size.
        auto size = sizeCode;
        while (size > sizeCode - 2 && WidestText(column, size, false) > usable)
            --size;
        // The shift uses the column's widest line, not this line's own width; otherwise short
        // lines would stay put while long ones moved left.
        const int16_t x = FitRightEdge(static_cast<int16_t>(note.x), WidestText(column, size, false));
        const int16_t y = FitBottomEdge(static_cast<int16_t>(note.y), size, false);
        PrintMarkup(x, y, note.text, colour, size, 0);
    }
}

std::optional<QString> formatted(double value, UnitFormatter formatter)
{
    // The finite test is needed for NaN, which compares false with any limit and would pass the
    // second test.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    QString text;
    // A whole number past a single's reach (123456789, held as 123456792)
    // reads as the value worked, rounded from the double.
    if (std::fabs(value) >= 16777216.0 && static_cast<double>(static_cast<double>(value)) != value) {
        text = worked::exactText(value, [formatter](double single) {
            QString shown;
            formatter(single, shown);
            return shown;
        });
    } else {
        formatter(static_cast<double>(value), text);
    }
    // A formatter that scales the value into its unit (a large capacitance
    // into microfarads) can still leave the single range; the number texts
    // then read "Infinity", and that hand-over fails as well.
    if (text.contains(QLatin1String("Infinity")) || text.contains(QLatin1String("NaN")))
        return std::nullopt;
    return text;
}

QString resultText(double value, UnitFormatter formatter)
{
    // A result that cannot be shown still gets a text, so its box does not keep an earlier figure.
    return formatted(value, formatter).value_or(outOfRangeText());
}

// The comparison is exact: negative zero counts, a tiny non-zero value does not, and an empty list
// gives false.
bool anyZero(std::initializer_list<double> values)
{
    return std::any_of(values.begin(), values.end(), [](double value) { return value == 0; });
}

QString formattedOrEmpty(double value, UnitFormatter formatter)
{
    return formatted(value, formatter).value_or(QString());
}

QString typedValueText(double value, UnitFormatter formatter)
{
    // Used only as a range test; its text is dropped, because the one returned is built again with
    // the typed figures.
    if (!formatted(value, formatter))
        return {};
    return worked::typedText(value, [formatter](double v) {
        QString text;
        formatter(v, text);
        return text;
    });
}

QString valueLabelText(const ToolboxForm& form, int index, double value, UnitFormatter formatter, LabelValue shown)
{
    if (formatted(value, formatter))
        return enteredLabelText(value, formatter, TypedFigures::All, shown);
    // Out of range, the caption already in place is returned, so writing it back changes nothing.
    // With no label at this index the text is empty.
    const Label* label = form.InputLabel(index);
    return label ? label->caption() : QString();
}

QString risenAtOneTimePercent()
{
    return TwoDecimalText(100 * timeconstant::RisenAtOneT) + QLatin1Char('%');
}

void fitClientHeight(Form& window, int twips)
{
    // The title bar and borders are the outer height less the client height, measured before the
    // change. With 6000 outside and 5700 inside, the frame is 300, and asking for 5535 sets 5835.
    const int frame = window.heightTwips() - platform::twipsFromPixels(window.clientHeight());
    window.setHeightTwips(twips + frame);
}

void growClientHeight(Form& window, int twips)
{
    const int needed = platform::pixelsFromTwips(twips).value_or(0);
    // The comparison is made in pixels and only the shortfall is added, so a window that is
    // already tall enough is left alone.
    if (window.clientHeight() < needed)
        window.setHeightTwips(window.heightTwips() + platform::twipsFromPixels(needed - window.clientHeight()));
}

// The label must exist, unlike in place, which accepts null. The new font replaces the label's
// whole font, not just its family.
void useComicExample(Label* example)
{
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPointSizeF(8.25);
    comic.setBold(true);
    example->setFont(comic);
}

} // namespace calculator
