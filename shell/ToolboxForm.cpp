#include "shell/ToolboxForm.h"

#include "library/BaseTextSize.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "shell/WindowServices.h"

#include <QFont>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

constexpr int DesignWidth = 8010; // twips
constexpr int DesignHeight = 5595;
constexpr int DesignClientBottom = 5535; // where the lowest panel ends

// A control's place in twips within its container.
void placeTwips(QWidget* control, int left, int top, int width, int height)
{
    auto px = [](int twips) { return platform::pixelsFromTwips(twips).value_or(0); };
    control->setGeometry(px(left), px(top), px(width), px(height));
}

// A white label with a single border, for values and results.
Label* valueLabel(QWidget* parent)
{
    auto* label = new Label(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    label->setPalette(white);
    // A value of many figures prints smaller rather than cut.
    label->setShrinksToFit(true);
    return label;
}

template <typename T>
T* named(T* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

ToolboxForm::ToolboxForm(const QString& name, const QString& caption, int optionCount, QWidget* parent)
    : Form(name, parent)
{
    setCaption(caption);
    setFont(QFont(QStringLiteral("Arial"), 9));
    createControls(optionCount);
}

ToolboxForm::~ToolboxForm() = default;

void ToolboxForm::createControls(int optionCount)
{
    Frame3D1 = named(new Frame(this), "Frame3D1");
    placeTwips(Frame3D1, 120, 0, 5295, 1935);
    Picture1 = named(new PictureBox(Frame3D1), "Picture1");
    placeTwips(Picture1, 120, 240, 5055, 1575);
    Picture1->setPixelSize(Picture1->width(), Picture1->height());
    Picture1->setBackColour(platform::buttonFace());

    Panel3D2 = named(new Panel(this), "Panel3D2");
    placeTwips(Panel3D2, 120, 2040, 7815, 615);
    TestInputBox = named(new Label(Panel3D2), "TestInputBox");
    placeTwips(TestInputBox, 240, 120, 6255, 375);
    TestInputBox->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    TestInput = named(new CommandButton(QStringLiteral("Test"), Panel3D2), "TestInput");
    placeTwips(TestInput, 6600, 120, 1095, 375);
    connect(TestInput, &CommandButton::clicked, this, &ToolboxForm::TestInput_Click);

    Panel3D1 = named(new Panel(this), "Panel3D1");
    placeTwips(Panel3D1, 120, 2760, 3495, 1335);
    auto* resultName = new Label(QStringLiteral("Result"), Panel3D1);
    placeTwips(resultName, 120, 120, 2895, 255);
    // A result's name can carry typed values of many figures.
    resultName->setShrinksToFit(true);
    Resultsbox.add(0, resultName);
    Label* result = valueLabel(Panel3D1);
    placeTwips(result, 120, 360, 3255, 375);
    Resultvalue.add(0, result);
    formatting = named(new CommandButton(Panel3D1), "formatting");
    placeTwips(formatting, 3120, 120, 255, 135);
    // Tab reaches it and Space presses it; a click leaves the focus where it is.
    formatting->setFocusPolicy(Qt::TabFocus);
    formatting->setToolTip(QStringLiteral("Switch the results between rounded and full numbers"));
    connect(formatting, &CommandButton::clicked, this, &ToolboxForm::formatting_Click);

    Frame3D3 = named(new Frame(QStringLiteral("Input Values."), this), "Frame3D3");
    placeTwips(Frame3D3, 3720, 2760, 4215, 1335);
    for (int index = 0; index < 2; ++index)
        createValueRow(index, 240, 1695, 1815);

    Frame3D2 = named(new Frame(this), "Frame3D2");
    placeTwips(Frame3D2, 5520, 0, 2415, 1935);
    for (int index = 0; index < optionCount; ++index) {
        auto* choice = new OptionButton(Frame3D2);
        placeTwips(choice, 240, 360 + 480 * index, 1455, 375);
        SelectOption.add(index, choice);
        connect(choice, &OptionButton::clicked, this, [this, index] { SelectOption_Click(index); });
    }

    Panel3D3 = named(new Panel(this), "Panel3D3");
    placeTwips(Panel3D3, 120, 4200, 7815, 1335);
}

// A value button and its label in the value frame, row `index`.
void ToolboxForm::createValueRow(int index, int buttonLeft, int buttonWidth, int labelWidth)
{
    auto* button = new CommandButton(Frame3D3);
    placeTwips(button, buttonLeft, 360 + 480 * index, buttonWidth, 375);
    SelectButton.add(index, button);
    connect(button, &CommandButton::clicked, this, [this, index] { SelectButton_Click(index); });
    Label* label = valueLabel(Frame3D3);
    placeTwips(label, 2160, 360 + 480 * index, labelWidth, 375);
    InputLabel.add(index, label);
    connect(label, &Label::changed, this, [this, index] { InputLabel_Change(index); });
}

void ToolboxForm::useAcFrame(int valueRows)
{
    m_acFrame = true;
    valueRows = std::clamp(valueRows, 1, 6);
    // The result panel and the value frame share their height: 975 twips
    // for one row, 1335 for two, then 480 more per row.
    const int rowsHeight = valueRows == 1 ? 975 : 1335 + 480 * (valueRows - 2);

    placeTwips(Frame3D1, 120, 0, 5295, 2055);
    placeTwips(Picture1, 120, 240, 5055, 1695);
    Picture1->setPixelSize(Picture1->width(), Picture1->height());
    placeTwips(Frame3D2, 5520, 0, 2415, 2055);

    placeTwips(Panel3D2, 120, 2160, 7815, 615);
    placeTwips(TestInputBox, 120, 120, 6375, 375);
    QFont exampleFont(QStringLiteral("Arial"));
    exampleFont.setPointSizeF(8.25);
    exampleFont.setBold(true);
    TestInputBox->setFont(exampleFont);
    placeTwips(TestInput, 6600, 120, 1095, 375);

    placeTwips(Panel3D1, 120, 2880, 3495, rowsHeight);
    placeTwips(Frame3D3, 3720, 2880, 4215, rowsHeight);
    for (int index = 0; index < valueRows; ++index) {
        if (SelectButton(index)) {
            placeTwips(SelectButton(index), 120, 360 + 480 * index, 1815, 375);
            placeTwips(InputLabel(index), 2160, 360 + 480 * index, 1935, 375);
        } else {
            createValueRow(index, 120, 1815, 1935);
        }
    }
    const int fillerTop = 2880 + rowsHeight + 105;
    placeTwips(Panel3D3, 120, fillerTop, 7815, std::max(0, DesignClientBottom - fillerTop));
}

// ---- Window events --------------------------------------------------------

void ToolboxForm::onLoad()
{
    InputSuppressed = -1;
    useFixedFrame();
    setWidthTwips(DesignWidth);
    setHeightTwips(DesignHeight);
    showForm();
    // The design height counts a thinner title bar than ours: the client
    // area grows until the lowest panel ends inside it, so that no frame is
    // cut off at the bottom.
    if (const auto needed = platform::pixelsFromTwips(DesignClientBottom); needed && clientHeight() < *needed)
        setHeightTwips(heightTwips() + platform::twipsFromPixels(*needed - clientHeight()));
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    SelectedOption = 0;
    // The first option is the one worked out: it shows marked (without its
    // Click, which the set-up below stands for).
    SelectOption.ifPresent(0, [](OptionButton* choice) {
        choice->QRadioButton::setChecked(true);
        choice->setFocus();
    });
    setupOption(0);
}

void ToolboxForm::onActivate()
{
    ActiveTopicForm = this;
    // The output format is the one the results show, whatever another
    // window or the menu left in the shared mode.
    NumberFormatMode = m_outputMode;
    HideToolbarButtons();
}

void ToolboxForm::onDeactivate()
{
    NumberFormatMode = 0;
}

// ---- Options --------------------------------------------------------------

void ToolboxForm::SelectOption_Click(int index)
{
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    // A value-entry window still open takes no value into the new option:
    // emptying the value labels must not read its text as an entry.
    InputSuppressed = -1;
    optionChosen(index);
}

void ToolboxForm::optionChosen(int index)
{
    clearInputs();
    SelectedOption = static_cast<int16_t>(index);
    const auto empty = [](int, Label* label) { label->setCaption(QString()); };
    if (m_acFrame) {
        InputLabel.forEach(empty);
        Resultvalue.forEach(empty);
    } else {
        InputLabel.ifPresent(0, [&](Label* label) { empty(0, label); });
        InputLabel.ifPresent(1, [&](Label* label) { empty(1, label); });
        Resultvalue.ifPresent(0, [&](Label* label) { empty(0, label); });
    }
    if (clearsResultNameOnOption())
        Resultsbox.ifPresent(0, [](Label* label) { label->setCaption(QString()); });
    setupOption(index);
    if (computesOnOption())
        Proc_1();
}

void ToolboxForm::setupOption(int index)
{
    // The formula is drawn at the base text size whatever the zoom step.
    const BaseTextSizeScope baseTextSize;
    SetupToolboxForm();
    m_outputMode = NumberFormatMode; // a set-up starts rounded
    const ToolboxOption chosen = option(index);
    Frame3D1->setCaption(chosen.title);
    ActiveInputLabel = TestInputBox;
    CurrentPicture = Picture1;
    drawFormula(index);
    ExampleText = chosen.example;
    ExampleToggle = -1; // the ownership mark shows; "Test" shows the example next
    SelectButton.forEach([&](int i, CommandButton* button) { button->setCaption(chosen.buttonCaptions.value(i)); });
    if (m_acFrame) {
        // The option's rows are those it names.
        const qsizetype rows = chosen.buttonCaptions.size();
        SelectButton.forEach([&](int i, CommandButton* button) { button->setVisible(i < rows); });
        InputLabel.forEach([&](int i, Label* label) { label->setVisible(i < rows); });
    }
}

// ---- Values and result ------------------------------------------------------

void ToolboxForm::SelectButton_Click(int index)
{
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    InputSuppressed = -1;
    beforeValueEntry(index);
    ActiveInputLabel = entryLabel(index);
    const QString kind = valueKind(index);
    if (!kind.isEmpty())
        InputValueType = kind;
    OpenValueInput(InputValueType, static_cast<int16_t>(index));
    afterValueButton(index);
    InputSuppressed = 0;
}

QString ToolboxForm::valueKind(int index) const
{
    return option(SelectedOption).valueKinds.value(index);
}

void ToolboxForm::InputLabel_Change(int index)
{
    // The handler's own rewrite of the label is no new entry.
    if (InputSuppressed != 0 || m_takingValue)
        return;
    m_takingValue = true;
    NumberFormatMode = m_outputMode;
    double value = LeadingNumber(InputValueText());
    if (takesMagnitude(index))
        value = std::fabs(value);
    const QString text = takeValue(index, value);
    InputLabel.ifPresent(index, [&](Label* label) { label->setCaption(text); });
    m_takingValue = false;
    Proc_1();
}

void ToolboxForm::Proc_1()
{
    InputSuppressed = 0;
    NumberFormatMode = m_outputMode;
    const QList<ToolboxResult> results = computeResultRows();
    for (int row = 0; row < results.size(); ++row) {
        Resultsbox.ifPresent(row, [&](Label* label) { label->setCaption(results[row].name); });
        Resultvalue.ifPresent(row, [&](Label* label) { label->setCaption(results[row].text); });
    }
    ActiveTopicForm = this;
    InputSuppressed = -1;
}

void ToolboxForm::formatting_Click()
{
    // A press always switches what the results show.
    m_outputMode = static_cast<int16_t>(~m_outputMode);
    NumberFormatMode = m_outputMode;
    Proc_1();
}

void ToolboxForm::TestInput_Click()
{
    if (!m_acFrame) {
        TestInputBox->setCaption(ExampleText);
        return;
    }
    const int16_t showExample = ExampleToggle;
    ExampleToggle = static_cast<int16_t>(~ExampleToggle);
    TestInputBox->setCaption(showExample == -1 ? ExampleText : ToolboxMark());
}
