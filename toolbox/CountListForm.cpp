/*
 * Sets a calculator window up once and lets a list of counts decide which value pairs are on show.
 * The constructor replaces the standard value frame, and addPair() fills the new one. Loading
 * draws the subclass's figure, fills Combo1 and picks its first entry, which leads through
 * Combo1_Click() to showPairs() and Proc_1().
 */
#include "toolbox/CountListForm.h"

#include "library/BaseTextSize.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"
#include "toolbox/CalculatorLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int DesignWidth = 8010;
constexpr int DesignHeight = 5595;
constexpr int ClientBottom = 5535;

} // namespace

// firstCount must not exceed lastCount, because Combo1_Click() clamps between them and std::clamp
// needs ordered bounds.
CountListForm::CountListForm(const QString& name, const QString& caption, int firstCount, int lastCount)
    : ToolboxForm(name, caption, 0), m_firstCount(firstCount), m_lastCount(lastCount)
{
    useAcFrame(1);
    // The value pairs live in InputValues: the standard value frame goes.
    delete Frame3D3;
    Frame3D3 = nullptr;
    InputValues = new Frame(QStringLiteral("Input Values"), this);
    InputValues->setObjectName(QStringLiteral("InputValues"));
    Combo1 = new ComboBox(Frame3D2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    connect(Combo1, &ComboBox::clicked, this, &CountListForm::Combo1_Click);
}

void CountListForm::addPair(int index, const calculator::Twips& button, const calculator::Twips& label)
{
    calculator::addValueRow(*this, InputValues, index, button, label);
}

void CountListForm::onLoad()
{
    InputSuppressed = -1;
    useFixedFrame();
    setWidthTwips(DesignWidth);
    setHeightTwips(DesignHeight);
    showForm();
    calculator::growClientHeight(*this, ClientBottom);
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    {
        // The figure is drawn at the base text size whatever the zoom step.
        const BaseTextSizeScope baseTextSize;
        SetupToolboxForm();
        Frame3D1->setCaption(figureTitle());
        drawFigure();
        // The text offset and scale are shared drawing state, so whatever drawFigure() left there
        // is put back to the standard.
        TextOffsetX = 0;
        TextScaleY = 1;
    }
    ActiveInputLabel = TestInputBox;
    ExampleText = example();
    ExampleToggle = -1;
    Combo1->clear();
    for (int count = m_firstCount; count <= m_lastCount; ++count)
        Combo1->addItem(FormatNumber(static_cast<double>(count), 0));
    // Selected last: the handler needs the filled list and the value pairs.
    Combo1->setListIndex(0);
    SelectButton.ifPresent(firstButton(), [](CommandButton* button) { button->setFocus(); });
}

void CountListForm::Combo1_Click()
{
    const double chosen = std::floor(LeadingNumber(Combo1->text()));
    // Clamping before the cast keeps the count in the offered range: with counts 2 to 6, a text
    // read as 0 gives 2 and one read as 9 gives 6.
    const int count = static_cast<int>(std::clamp<double>(chosen, m_firstCount, m_lastCount));
    // Hiding everything first keeps pairs of a larger, earlier count from staying on show.
    SelectButton.forEach([](int, CommandButton* button) { button->hide(); });
    InputLabel.forEach([](int, Label* label) { label->hide(); });
    showPairs(count);
    Proc_1();
}
