/*
 * Runs a calculator over two to six signed numbers, leaving the total and its name to the derived
 * class and the texts to its Shape. showPairs sets ValueCount, takeValue stores entries, and
 * computeResult asks total() to combine them.
 */
#include "toolbox/SignedNumberForm.h"

#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "toolbox/FigureText.h"

SignedNumberForm::SignedNumberForm(const QString& name, const QString& caption, const Shape& shape)
    : CountListForm(name, caption, 2, 6), m_shape(shape)
{
    using calculator::place;
    formatting->show();
    place(Frame3D1, {120, 0, 5655, 2055});
    calculator::placePicture(Picture1, {120, 240, 5415, 1695});
    place(Panel3D2, {120, 2160, 5655, 615});
    place(TestInputBox, {120, 120, 4215, 375});
    place(TestInput, {4440, 120, 1095, 375});
    place(InputValues, {5880, 0, 2055, 3855});
    for (int index = 1; index <= 6; ++index) {
        const int top = 600 + 480 * (index - 1);
        addPair(index, {120, top, 495, 375}, {720, top, 1215, 375});
        SelectButton(index)->setCaption(QStringLiteral("N%1").arg(index));
        // The labels also answer to their own name, Nvalue(0) to Nvalue(5).
        Label* label = InputLabel(index);
        // entryLabel looks up button k as Nvalue(k - 1), so this shift by one must stay.
        Nvalue.add(index - 1, label);
    }
    place(Frame3D2, {3720, 2880, 2055, 975});
    Frame3D2->setCaption(QStringLiteral("Input No. Values."));
    place(Combo1, {480, 360, 855, 300});
    place(Panel3D1, {120, 2880, 3495, 975});
    place(Panel3D3, {120, 3960, 7815, 1575});
}

QString SignedNumberForm::figureTitle() const
{
    return QString::fromUtf8(m_shape.title);
}

void SignedNumberForm::drawFigure()
{
    TextOffsetX = 0;
    TextScaleY = m_shape.formulaScale;
    figure::bold(67, 47, QString::fromUtf8(m_shape.formula));
    // TextScaleY is shared drawing state, so it goes back to 1 or later drawing would keep this
    // formula's scale.
    TextScaleY = 1;
}

QString SignedNumberForm::example() const
{
    return QString::fromUtf8(m_shape.example);
}

// Pairs above the count are not hidden here; ValueCount is what tells total() how many entries to
// use.
void SignedNumberForm::showPairs(int count)
{
    ValueCount = static_cast<int16_t>(count);
    for (int index = 1; index <= count; ++index) {
        SelectButton(index)->show();
        InputLabel(index)->show();
    }
}

QString SignedNumberForm::takeValue(int index, double value)
{
    // Buttons count from 1 and the array from 0; an index outside 1 to 6 stores nothing.
    if (index < 1 || index > 6)
        return QString();
    EnteredValues[static_cast<size_t>(index - 1)] = value;
    return calculator::valueLabelText(*this, index, value, valueKinds::FormatDecimalRounded);
}

ToolboxResult SignedNumberForm::computeResult()
{
    ValuesTotal = total();
    return {totalName(), calculator::resultText(ValuesTotal, valueKinds::FormatDecimalRounded)};
}
