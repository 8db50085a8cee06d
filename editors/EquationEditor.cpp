#include "editors/EquationEditor.h"

#include "editors/ScriptResultText.h"
#include "editors/EditorValues.h"
#include "editors/script/ScriptEngine.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "shell/InputForm.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"

#include <algorithm>
#include <cmath>

QString EquationEditor::EditBuffer;
int16_t EquationEditor::ExponentPending = 0;

namespace {

const QString DecimalKind = QStringLiteral("Decimal No.");

// Enough for any expression; a text that would run longer is stopped with
// an error instead of hanging the window.
constexpr qint64 StepLimit = 2000000;

// The window's size in twips.
constexpr double WindowWidth = 9000;
constexpr double WindowHeight = 6300;

// The value buttons: caption and the statement prefix a value change sends.
struct ValueButton {
    const char* caption;
    const char* statement;
};
const ValueButton ValueButtons[EquationEditor::ValueCount] = {
    {"a", "A = "}, {"b", "B = "}, {"c", "C = "}, {"d", "D = "}, {"x", "x = "}, {"y", "y = "},
};

// Where the keys stand in the keypad: rows of the grid by key index; -1 is a gap.
const QList<QList<int>> KeyRows = {
    {7, 8, 9, 10, 11, 12, 13, 15, 16, 30, 31},
    {4, 5, 6, 45, 46, 47, 48, 49, 50, 51, 59},
    {1, 2, 3, 0, 44, 58, 54, 43, 52, 53, -1},
    {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42},
};

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

// The expression as the engine reads it: the signs the examples are written
// with, "\u00D7" and "\u00F7", stand for * and /.
QString withEngineOperators(QString text)
{
    return text.replace(QChar(0x00D7), QLatin1Char('*')).replace(QChar(0x00F7), QLatin1Char('/'));
}

} // namespace

QList<EquationKey> EquationEditor::keys()
{
    QList<EquationKey> table;
    auto add = [&table](int index, const QString& caption, const QString& tip, KeyAction action = KeyAction::Append) {
        table.append({index, caption, tip, action});
    };
    for (int digit = 0; digit <= 9; ++digit)
        add(digit, QString::number(digit), QStringLiteral("Numeric %1").arg(digit));
    add(10, QStringLiteral("a"), QStringLiteral("Variable a"));
    add(11, QStringLiteral("b"), QStringLiteral("Variable b"));
    add(12, QStringLiteral("c"), QStringLiteral("Variable c"));
    add(13, QStringLiteral("d"), QStringLiteral("variable d"));
    add(15, QStringLiteral("x"), QStringLiteral("Variable x"));
    add(16, QStringLiteral("y"), QStringLiteral("Variable y"));
    add(30, QStringLiteral("("), QStringLiteral("Open brackets"));
    add(31, QStringLiteral(")"), QStringLiteral("Close brackets"));
    const QString trigRatio = QStringLiteral("Ratio of two sides of a right triangle.");
    const QString fractionalPart = QStringLiteral("Removes the fractional part of number.");
    add(32, QStringLiteral("Abs("), QStringLiteral("The absolute value of a number."));
    add(33, QStringLiteral("Atn("), QStringLiteral("Inverse trigonometric function of Tan."));
    add(34, QStringLiteral("Cos("), trigRatio);
    add(35, QStringLiteral("Exp("), QStringLiteral("Complements the action of Log."));
    add(36, QStringLiteral("Fix("), fractionalPart);
    add(37, QStringLiteral("Int("), fractionalPart);
    add(38, QStringLiteral("Log("), QStringLiteral("See Graph Editor for format."));
    add(39, QStringLiteral("Rnd("), QStringLiteral("Returns a value less than 1 but greater than or equal to zero."));
    add(40, QStringLiteral("Sgn("), QStringLiteral("Returns value of the Sgn function."));
    add(41, QStringLiteral("Sin("), QStringLiteral("Ratio of two sides of a right triangle"));
    add(42, QStringLiteral("Sqr("), QStringLiteral("Square root of a number."));
    add(43, QStringLiteral("Tan("), trigRatio);
    add(44, QStringLiteral("."), QStringLiteral("Decimal point."));
    add(45, QStringLiteral(" + "), QStringLiteral("Addition sign."), KeyAction::Sign);
    add(46, QStringLiteral(" - "), QStringLiteral("Subtraction sign."), KeyAction::Sign);
    add(47, QStringLiteral(" * "), QStringLiteral("Multiplication sign."));
    add(48, QStringLiteral(" / "), QStringLiteral("Divides two numbers and returns a floating-point result."));
    add(49, QStringLiteral(" \\ "), QStringLiteral("Divides two numbers and returns an integer result"));
    add(50, QStringLiteral("^ "), QStringLiteral("Raise a number to the power of an exponent"));
    add(51, QStringLiteral("Mod"), QStringLiteral("Divide two numbers and return only the remainder"));
    add(52, QStringLiteral("<Delete"), QStringLiteral("Delete one character left."), KeyAction::Delete);
    add(53, QStringLiteral("Clear"), QStringLiteral("Clear equation."), KeyAction::Clear);
    add(54, QStringLiteral("Space"), QStringLiteral("Insert Space"), KeyAction::Space);
    add(58, QStringLiteral("E"), QStringLiteral("To write expression in Exponent form."), KeyAction::Exponent);
    add(59, QStringLiteral(" = "), QStringLiteral("Equals sign."));
    return table;
}

void EquationEditor::resetModuleState()
{
    EditBuffer.clear();
    ExponentPending = 0;
}

QString roundedResultText(const QString& result)
{
    const double single = InSingleRange(LeadingNumber(result));
    if (!std::isfinite(single))
        return ShortText(single);
    // Adding 0 turns a rounded -0 into 0.
    const double rounded = roundHalfEven(static_cast<double>(single) * 100.0) / 100.0 + 0.0;
    return ShortText(InSingleRange(rounded));
}

EquationEditor::EquationEditor() : Form(QString::fromLatin1(FormName)), m_keys(keys())
{
    setCaption(QStringLiteral("Equation Editor"));
    useFixedFrame(); // its layout has a size of its own
    createControls();
}

EquationEditor::~EquationEditor() = default;

// ---- Controls ---------------------------------------------------------------

void EquationEditor::createControls()
{
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    createKeypad();
    Label3 = new Label(QStringLiteral("Result."), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new Label(Picture1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label4->setFont(QFont(QStringLiteral("Courier New"), 11));
    Label4->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Rounding = new CommandButton(QStringLiteral("Rounding"), Picture1);
    Rounding->setObjectName(QStringLiteral("Rounding"));
    connect(Rounding, &QAbstractButton::clicked, this, &EquationEditor::Rounding_Click);
    createValuePanel();
}

void EquationEditor::createKeypad()
{
    Frame = new ::Frame(QString(), Picture1);
    Frame->setObjectName(QStringLiteral("Frame"));
    Label1 = new Label(Frame);
    Label1->setObjectName(QStringLiteral("Label1"));
    EquationTextBox = new TextBox(Frame);
    EquationTextBox->setObjectName(QStringLiteral("EquationTextBox"));
    EquationTextBox->setFont(QFont(QStringLiteral("Courier New"), 11));
    connect(EquationTextBox, &TextBox::changed, this, &EquationEditor::EquationTextBox_Change);
    Enter = new CommandButton(QStringLiteral("Enter"), Frame);
    Enter->setObjectName(QStringLiteral("Enter"));
    connect(Enter, &QAbstractButton::clicked, this, &EquationEditor::Enter_Click);
    // Enter in the box works out the expression, as the "Enter" button does.
    connect(EquationTextBox, &TextBox::keyPress, this, [this](int& key) {
        if (key == TextBox::KeyEnter) {
            key = 0;
            Enter->click();
        }
    });
    Label5 = new Label(Frame);
    Label5->setObjectName(QStringLiteral("Label5"));
    for (const EquationKey& key : m_keys) {
        auto* button = new CommandButton(QString(), Frame);
        button->setFocusPolicy(Qt::NoFocus);
        Digits.add(key.index, button);
    }
    Digits.connectEach(&QAbstractButton::clicked, this, [this](int index) { Digits_Click(index); });
}

void EquationEditor::createValuePanel()
{
    Panel3D1 = new Panel(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Label2 = new Label(QStringLiteral("Variables"), Panel3D1);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    createEditorValuePairs(*this, SelectButton, InputLabel, ValueCount, ValueCount, Panel3D1, Panel3D1,
                           [this](int index) { SelectButton_Click(index); },
                           [this](int index) { InputLabel_Change(index); });
}

void EquationEditor::layoutControls()
{
    const int w = qMax(300, clientWidth());
    const int margin = 6;
    const int inner = w - 2 * margin;

    // The keypad frame: the note, the expression, the keys, "Enter" and the example.
    const int keyGap = 3;
    const int columns = 11;
    const int keyWidth = qMax(20, (inner - 16 - (columns - 1) * keyGap) / columns);
    const int keyHeight = 26;
    const int keysTop = 70;
    const int keysBottom = keysTop + static_cast<int>(KeyRows.size()) * (keyHeight + keyGap);
    const int frameHeight = keysBottom + 62;
    Frame->setGeometry(margin, margin, inner, frameHeight);
    Label1->setGeometry(8, 14, inner - 16, 18);
    EquationTextBox->setGeometry(8, 36, inner - 16, 28);
    for (int row = 0; row < KeyRows.size(); ++row) {
        for (int column = 0; column < KeyRows[row].size(); ++column) {
            Digits.ifPresent(KeyRows[row][column], [&](CommandButton* key) {
                key->setGeometry(8 + column * (keyWidth + keyGap), keysTop + row * (keyHeight + keyGap), keyWidth,
                                 keyHeight);
            });
        }
    }
    Enter->setGeometry(8, keysBottom + 4, 2 * keyWidth + keyGap, 28);
    Label5->setGeometry(8, keysBottom + 38, inner - 16, 18);

    // The result row under the keypad.
    const int resultTop = margin + frameHeight + 8;
    Label3->setGeometry(margin + 6, resultTop + 4, 60, 20);
    Label4->setGeometry(margin + 70, resultTop, inner - 190, 28);
    Rounding->setGeometry(w - margin - 110, resultTop, 110, 28);
    const int pictureHeight = resultTop + 36;
    Picture1->setGeometry(0, 0, w, pictureHeight);

    // The variables.
    Panel3D1->setGeometry(margin, pictureHeight + 2, inner, 72);
    Label2->setGeometry(6, 3, 200, 16);
    const int pairWidth = (inner - 12 - (ValueCount - 1) * 4) / ValueCount;
    for (int index = 0; index < ValueCount; ++index) {
        const int x = 6 + index * (pairWidth + 4);
        SelectButton(index)->setGeometry(x, 21, pairWidth, 24);
        InputLabel(index)->setGeometry(x, 47, pairWidth, 20);
    }
}

// ---- Load and frame events -------------------------------------------------

void EquationEditor::onLoad()
{
    if (ShellHost* host = shellHost()) {
        setLeftTwips(host->mainWidthTwips() / 2.0 - 4500);
        setTopTwips(host->mainHeightTwips() / 5.0);
    }
    setWidthTwips(WindowWidth);
    setHeightTwips(WindowHeight);
    CurrentPicture = Picture1;
    InputSuppressed = -1;
    ScriptControl1 = std::make_unique<script::ScriptEngine>();
    ScriptControl1->setStepLimit(StepLimit);
    ScriptControl1->executeStatement(QStringLiteral("Public a, b, c, d, y, x"));
    Label1->setCaption(QStringLiteral(
        "Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. "));
    Label5->setCaption(QStringLiteral(
        "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c"));
    for (const EquationKey& key : m_keys)
        Digits.ifPresent(key.index, [&](CommandButton* button) { button->setCaption(key.caption); });
    TextScaleY = 1;
    for (const EquationKey& key : m_keys)
        Digits.ifPresent(key.index, [&](CommandButton* button) { button->setToolTip(key.toolTip); });
    layoutControls();
    SetupEquationEditor();
}

void EquationEditor::SetupEquationEditor()
{
    showForm();
    CurrentPicture = Picture1;
    for (int index = 0; index < ValueCount; ++index)
        SelectButton(index)->setCaption(QString::fromLatin1(ValueButtons[index].caption));
    results();
}

void EquationEditor::onActivate()
{
    HideToolbarButtons();
}

void EquationEditor::onResize()
{
    layoutControls();
}

// ---- Keypad and expression ------------------------------------------------------

void EquationEditor::Digits_Click(int index)
{
    const auto key = std::find_if(m_keys.cbegin(), m_keys.cend(), [index](const EquationKey& k) { return k.index == index; });
    if (key == m_keys.cend())
        return;
    EditBuffer = keypadBufferAfter(EditBuffer, KeypadKey{key->index, key->caption, key->action}, ExponentPending);
    if (key->action == KeyAction::Clear)
        Label4->setCaption(QString());
    // The box's change handler copies the shown text back into the buffer;
    // the copy is made here as well for a text that did not change.
    EquationTextBox->setText(withoutLeadingBlanks(EditBuffer));
    EditBuffer = EquationTextBox->text();
}

void EquationEditor::EquationTextBox_Change()
{
    EditBuffer = EquationTextBox->text();
}

void EquationEditor::Enter_Click()
{
    ExponentPending = 0;
    results();
}

void EquationEditor::Rounding_Click()
{
    Label4->setCaption(roundedResultText(Label4->caption()));
}

// ---- Evaluation -----------------------------------------------------------------

void EquationEditor::results()
{
    CurrentPicture = Picture1;
    InputSuppressed = 0;
    Form::setBusyPointer(true);
    TextOffsetX = 0;
    TextScaleY = 1;
    EvaluateEquation();
    TextOffsetX = 0;
    TextScaleY = 1;
    Form::setBusyPointer(false);
    InputSuppressed = -1;
}

void EquationEditor::EvaluateEquation()
{
    TextOffsetX = 0;
    if (!ScriptControl1)
        return;
    std::optional<QString> text;
    // A name that is not one of the window's variables (a misspelt one) is an
    // error, not a new variable without a value.
    if (const auto value = m_equation.evaluate(*ScriptControl1, withEngineOperators(EquationTextBox->text()),
                                               script::NameRule::KnownNamesOnly))
        text = scriptResultText(*value);
    if (!text) {
        // The result of the previous formula does not stay beside this one.
        Label4->setCaption(QString());
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("Please re-check your entry"), QStringLiteral("Equation evaluation error."),
                        platform::MessageButtons::Ok);
        return;
    }
    Label4->setCaption(*text);
}

// ---- Values -------------------------------------------------------------------------

void EquationEditor::SelectButton_Click(int index)
{
    if (!InputLabel(index))
        return;
    CurrentPicture = Picture1;
    InputSuppressed = -1;
    ActiveInputLabel = InputLabel(index);
    OpenEquationValueInput(DecimalKind, index);
    InputSuppressed = 0;
}

void EquationEditor::OpenEquationValueInput(const QString& heading, int index)
{
    const CommandButton* button = SelectButton(index);
    InputForm::open(heading, button ? std::optional<QString>(button->caption()) : std::nullopt);
}

void EquationEditor::InputLabel_Change(int index)
{
    if (InputSuppressed != 0 || index < 0 || index >= ValueCount)
        return;
    if (ScriptControl1)
        ScriptControl1->executeStatement(QString::fromLatin1(ValueButtons[index].statement) + InputLabel(index)->caption());
    results();
}
