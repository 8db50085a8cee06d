/*
 * Lets the user type up to eight expressions, evaluates them in a script engine with named
 * variables and shows the results side by side for comparison. Expressions come from the text
 * boxes, or from the keypad through its hooks, and values come from the labels under the variable
 * buttons. An evaluation pass computes the lines first and then feeds their results back as R1 to
 * R8, so one line can use another's result. The constructor builds the controls, and loading
 * creates the engine, runs the samples once and leaves the window cleared.
 */
#include "editors/AlgebraEditor.h"

#include "editors/ScriptResultText.h"
#include "editors/EditorValues.h"
#include "editors/script/ScriptEngine.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/TabOrder.h"
#include "shell/LateBinding.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/ToolbarIcons.h"
#include "shell/ValueEntry.h"
#include "shell/WindowServices.h"

#include <QAction>
#include <QToolBar>

// For both toggles, 0 means that the next click on the button clears, and -1 that it loads the
// samples. They are static, as is Keypad, so their values outlive a window object.
int16_t AlgebraEditor::ClearExpressionsToggle = 0;
int16_t AlgebraEditor::ClearValuesToggle = 0;
KeypadState AlgebraEditor::Keypad;

namespace {

const QString DecimalKind = QStringLiteral("Decimal No.");

// A line that would run longer (a result text that the R statement turns
// into a loop) is stopped with an error instead of hanging the window.
constexpr qint64 StepLimit = 2000000;

// The fixed window size in twips.
constexpr double WindowWidth = 13155;
// At 15 twips to the pixel (96 dots per inch) the window is 877 by 568 pixels.
constexpr double WindowHeight = 8520;

// The variables of the value buttons, in index order.
const char* const Variables[AlgebraEditor::ValueCount] = {"a", "b", "c", "d", "m", "n", "x",
                                                          "y", "j", "k", "p", "q", "s", "t"};
// Position of x in Variables (a 0, b 1, c 2, d 3, m 4, n 5, x 6). It must follow any reordering
// there, as the evaluation pass reads this label and sends it under the name x.
constexpr int XIndex = 6;

// The sample values' labels, in the order of the value buttons.
const char* const SampleValues[AlgebraEditor::ValueCount] = {"-4", "6",     "-4",    "25", "0",   "5",   "10",
                                                             "25.63", "19.3", "-56.2", "44", "-12", "250", "-42"};

const QString SampleExpressions[AlgebraEditor::LineCount] = {
    QStringLiteral("3 * a + 2 * a"),
    QStringLiteral("R1 + R3 + R4 + R5 + R6 + R7 + R8"),
    QStringLiteral("a * (b + c)"),
    QStringLiteral("a * b + a * c"),
    QStringLiteral("(3 * a - 2 * b - 4) * (-a + 4 * b - 3)"),
    QStringLiteral("3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)"),
    QStringLiteral("(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)"),
    QStringLiteral("-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12"),
};

// What follows "Please re-check your entry for Expression " for an error in
// a line (lines 3 and 6 without the leading blank).
const char* const LineSuffixes[AlgebraEditor::LineCount] = {" No. 1", " No. 2", "No. 3", " No. 4",
                                                            " No. 5", "No. 6", " No. 7", " No. 8"};

QString notesText()
{
    return QStringList{
        QStringLiteral("The Algebra Editor is designed to enable modification and evaluation up to eight levels of "
                       "expression simplification and test each line independently."),
        QStringLiteral("Your gradually simplified expressions can be typed directly into the eight text boxes or can "
                       "be edited via a series of mouse clicks. The mouse alone is enough, which suits a whiteboard. "
                       "The two constants 'pi' and 'r' convert between radians and degrees. "),
        QStringLiteral("Normal mathematical rules of precedence apply, syntax errors of not closing brackets for "
                       "example will generate an error. The variables R1 to R8 are reserved: each receives the "
                       "result of its line, so that one line's result can be re-entered into another expression and "
                       "complex expressions can be broken into smaller strings."),
        QStringLiteral("When using R1, R2 etc as counters begin with the upper text boxes, as results are evaluated "
                       "top to bottom. For example EQ1. 'R8' : EQ8 'R8 + 5' see that R1 is always the previous R8 "
                       "count."),
    }
        .join(ParagraphSeparator);
}

// Changes one role in a copy of the widget's palette, so its other colours stay. The role depends
// on the widget: Text for the expression boxes, WindowText for the result labels.
void setTextColour(QWidget* widget, QPalette::ColorRole role, int32_t code)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, colourFromCode(code));
    widget->setPalette(palette);
}

} // namespace

// Puts the static state back to its starting values. Closing the window resets the two toggles but
// not Keypad, which is reset only here.
void AlgebraEditor::resetModuleState()
{
    ClearExpressionsToggle = 0;
    ClearValuesToggle = 0;
    Keypad = KeypadState{};
}

// All controls exist once the constructor ends. onLoad and layoutControls rely on that and use
// most of them without a null check.
AlgebraEditor::AlgebraEditor() : Form(QString::fromLatin1(FormName))
{
    setCaption(QStringLiteral("Algebra Editor"));
    useFixedFrame(); // its layout has a size of its own
    createControls();
}

// Defined here, where the ScriptEngine header is included, because destroying ScriptControl1 needs
// the complete type.
AlgebraEditor::~AlgebraEditor() = default;

// ---- Controls ---------------------------------------------------------------

void AlgebraEditor::createControls()
{
    createToolbar();
    createLines();
    createKeypad();
    createValuePanels();
}

void AlgebraEditor::createToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    m_notesButton = Toolbar1->addAction(toolbarIcon(3), QStringLiteral("Notes"));
    m_editButton = Toolbar1->addAction(toolbarIcon(4), QStringLiteral("Edit Expressions"));
    connect(m_notesButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
    connect(m_editButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
    tabReachesToolbar(*Toolbar1);
}

// Button numbers start at 1 and are the same ones Toolbar1_ButtonClick takes; any other number
// gives a null pointer.
QAction* AlgebraEditor::toolbarButton(int index) const
{
    return index == 1 ? m_notesButton : index == 2 ? m_editButton : nullptr;
}

void AlgebraEditor::createLines()
{
    Label7 = new Label(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    const QFont lineFont(QStringLiteral("Courier New"), 10);
    for (int line = 0; line < LineCount; ++line) {
        auto* edit = new CommandButton(QStringLiteral("Edit Expression %1.").arg(line + 1), this);
        Command1.add(line, edit);
        auto* box = new TextBox(this);
        box->setFont(lineFont);
        ExpressionTextBox.add(line, box);
        Label11.add(line, new Label(QStringLiteral("R%1").arg(line + 1), this));
        auto* result = new Label(this);
        result->setFont(lineFont);
        result->setFrameStyle(QFrame::Box | QFrame::Plain);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Label4.add(line, result);
    }
    Command1.connectEach(&QAbstractButton::clicked, this, [this](int index) { Command1_Click(index); });
    ReFreshButton = new CommandButton(QStringLiteral("="), this);
    ReFreshButton->setObjectName(QStringLiteral("ReFreshButton"));
    connect(ReFreshButton, &QAbstractButton::clicked, this, &AlgebraEditor::ReFreshButton_Click);
    Clear.add(0, new CommandButton(QStringLiteral("Sample Expressions"), this));
    Clear.add(1, new CommandButton(QStringLiteral("Sample Values"), this));
    Clear.add(2, new CommandButton(QStringLiteral("Clear All"), this));
    Clear.connectEach(&QAbstractButton::clicked, this, [this](int index) { Clear_Click(index); });
    // No line is selected yet. This has to follow the loop, since it colours the boxes and labels
    // created there and fills the stored colours.
    colourLines(-1);
}

void AlgebraEditor::createKeypad()
{
    // The keypad reaches the expression lines only through these callbacks. The ones that read a
    // line return an empty string for an index without a control, and the one that writes does
    // nothing then.
    ExpressionKeypad::Hooks hooks;
    hooks.expressionText = [this](int i) {
        return ExpressionTextBox(i) ? ExpressionTextBox(i)->text() : QString();
    };
    hooks.setExpression = [this](int i, const QString& text) {
        ExpressionTextBox.ifPresent(i, [&](TextBox* box) {
            box->setText(text);
            box->setCursorPosition(0); // the start of a long line in view
        });
    };
    hooks.targetName = [this](int i) { return Command1(i) ? Command1(i)->caption() : QString(); };
    hooks.keyPressed = [this] { colourLines(Keypad.EditTarget); };
    // Once an expression has been moved into its line, all the lines are worked out again, because
    // others may use its result through R1 to R8.
    hooks.moved = [this] { RefreshAlgebraResults(); };
    Frame = new ExpressionKeypad(ExpressionKeypad::Variant::Algebra, Keypad, hooks, this);
    auto note = [this](const char* name) {
        auto* label = new Label(Frame);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        return label;
    };
    Label1 = note("Label1");
    Label8 = note("Label8");
    Label9 = note("Label9");
    Label10 = note("Label10");

    // The notes view is a sibling of Frame rather than a child, so that it can stay visible while
    // Frame is hidden. The four short notes above belong to Frame and disappear with it.
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label12 = new Label(Picture1);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setWordWrap(true);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label12->setMargin(8);
}

void AlgebraEditor::createValuePanels()
{
    auto panel = [this](const char* name) {
        auto* p = new Panel(this);
        p->setObjectName(QString::fromLatin1(name));
        return p;
    };
    Panel3D1 = panel("Panel3D1");
    SSPanel1 = panel("SSPanel1");
    SSPanel2 = panel("SSPanel2");
    Label2 = new Label(QStringLiteral("Variables"), Panel3D1);
    Label3 = new Label(QStringLiteral("Variables"), SSPanel1);
    Label5.add(0, new Label(QStringLiteral("Constants"), SSPanel2));
    Label5.add(1, new Label(QStringLiteral("pi = 3.142 : r = 57.30"), SSPanel2));
    QFont bold = Label2->font();
    bold.setBold(true);
    for (Label* heading : {Label2, Label3, Label5(0)})
        heading->setFont(bold);
    // The split at 7 goes with the two placePairs calls in layoutControls: a to x sit in the first
    // panel and y to t in the second. Change both together, as the positions are relative to the
    // panel.
    createEditorValuePairs(*this, SelectButton, InputLabel, ValueCount, 7, Panel3D1, SSPanel1,
                           [this](int index) { SelectButton_Click(index); },
                           [this](int index) { InputLabel_Change(index); });
}

void AlgebraEditor::layoutControls()
{
    const int w = clientWidth();
    const int h = clientHeight();
    const int toolbarHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, w, toolbarHeight);

    // Left: the instructions, the eight lines, the buttons and the values.
    const int left = 6;
    const int columnWidth = 470;
    int y = toolbarHeight + 2;
    Label7->setGeometry(left, y, columnWidth, 34);
    y += 38;
    for (int line = 0; line < LineCount; ++line) {
        Command1(line)->setGeometry(left, y, 112, 26);
        ExpressionTextBox(line)->setGeometry(left + 116, y, 236, 26);
        Label11(line)->setGeometry(left + 356, y + 4, 24, 20);
        Label4(line)->setGeometry(left + 380, y, columnWidth - 380, 26);
        y += 30;
    }
    ReFreshButton->setGeometry(left, y + 2, 60, 28);
    Clear(0)->setGeometry(left + 116, y + 2, 130, 28);
    Clear(1)->setGeometry(left + 250, y + 2, 110, 28);
    Clear(2)->setGeometry(left + 364, y + 2, columnWidth - 364, 28);
    y += 36;
    auto placePairs = [this](int first, int count) {
        // Shares the width left after a margin of 6 on each side and gaps of 4. For 7 pairs this
        // is (470 - 12 - 24) / 7 = 62, so the pairs start at 6, 72 and so on up to 402, and the
        // last ends at 464.
        const int pairWidth = (columnWidth - 12 - (count - 1) * 4) / count;
        for (int n = 0; n < count; ++n) {
            const int x = 6 + n * (pairWidth + 4);
            SelectButton(first + n)->setGeometry(x, 21, pairWidth, 24);
            InputLabel(first + n)->setGeometry(x, 47, pairWidth, 20);
        }
    };
    Panel3D1->setGeometry(left, y, columnWidth, 72);
    Label2->setGeometry(6, 3, 200, 16);
    placePairs(0, 7);
    y += 76;
    SSPanel1->setGeometry(left, y, columnWidth, 72);
    Label3->setGeometry(6, 3, 200, 16);
    placePairs(7, 7);
    y += 76;
    SSPanel2->setGeometry(left, y, columnWidth, 24);
    Label5(0)->setGeometry(6, 4, 90, 16);
    Label5(1)->setGeometry(100, 4, 300, 16);

    // Right: the keypad frame with its notes, or the notes view in its place.
    const int right = left + columnWidth + 8;
    // The right-hand area takes what the left column leaves, but at least 100 by 100, so a small
    // client area cannot give a negative size. Frame and Picture1 get the same rectangle, as only
    // one of them is shown at a time.
    const QRect area(right, toolbarHeight + 2, qMax(100, w - right - 6), qMax(100, h - toolbarHeight - 8));
    Frame->setGeometry(area);
    Picture1->setGeometry(area);
    Label12->setGeometry(0, 0, area.width(), area.height());
    const int notesTop = 330;
    const int noteWidth = area.width() - 16;
    Label1->setGeometry(8, notesTop, noteWidth, 18);
    Label8->setGeometry(8, notesTop + 22, noteWidth, 18);
    Label9->setGeometry(8, notesTop + 44, noteWidth, 36);
    Label10->setGeometry(8, notesTop + 84, noteWidth, 52);
}

// ---- Load and frame events -------------------------------------------------

void AlgebraEditor::onLoad()
{
    // Sets the fixed size first, because the centring below works from widthTwips().
    onResize();
    if (ShellHost* host = shellHost()) {
        setLeftTwips(host->mainWidthTwips() / 2.0 - widthTwips() / 2.0);
        setTopTwips(host->mainHeightTwips() / 10.0);
    }
    // While this flag is not 0, InputLabel_Change ignores changes, so filling in the labels during
    // loading starts no evaluation.
    InputSuppressed = -1;
    // Stays disabled until Command1_Click has chosen a line, so there is no move without a target.
    Frame->MoveTo->setEnabled(false);
    Picture1->hide();
    Label12->hide();
    // The engine must exist before the samples are set, as send() does nothing without it. The
    // step limit is set before the first statement runs.
    ScriptControl1 = std::make_unique<script::ScriptEngine>();
    ScriptControl1->setStepLimit(StepLimit);
    send(QStringLiteral("Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8"));
    Label1->setCaption(QStringLiteral("Notes:  Include all numerical operators."));
    Label8->setCaption(QStringLiteral("Radians and degrees multiply or divide by r [57.3]."));
    Label9->setCaption(QStringLiteral("Powers 6^-2 : Scientific notation 1.2E5 : R1 to R8 are resulting variables : "
                                      "R3 + 5 as +5 Counter."));
    Label10->setCaption(QStringLiteral("Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b "
                                       "= a * b / c = TRUE or FALSE"));
    Label7->setCaption(QStringLiteral("To simplify, enter each stage of expression and compare the results.")
                       + QChar(10) + QStringLiteral("Click upper textboxes to edit directly from the keyboard."));
    // Needed even though the window ends up cleared: SetSampleValues is the one place that assigns
    // pi and r, and zeroValues leaves them alone.
    SetSampleExpressions();
    SetSampleValues();
    for (const KeypadKey& key : ExpressionKeypad::keys(ExpressionKeypad::Variant::Algebra))
        Frame->Digits.ifPresent(key.index, [&](CommandButton* button) { button->setCaption(key.caption); });
    TextScaleY = 1;
    Label12->setCaption(notesText());
    SetupAlgebraEditor();
}

void AlgebraEditor::SetupAlgebraEditor()
{
    showForm();
    ActiveTopicForm = this;
    FormNumber = AlgebraFormNumber;
    ToolbarFlag1 = 0;
    ToolbarFlag2 = -1;
    ToolbarFlag3 = -1;
    ToolbarFlag4 = -1;
    ToolbarFlag5 = 0;
    for (int index = 0; index < ValueCount; ++index)
        SelectButton(index)->setCaption(QString::fromLatin1(Variables[index]));
    // The samples are evaluated once and then wiped, so the window opens empty with zero values.
    // In the reverse order the empty lines would be evaluated last, leaving blank results and R1
    // to R8 empty instead of 0.
    RefreshAlgebraResults();
    Clear_Click(2);
}

// Centres the window both ways, replacing the position from onLoad, which was only a tenth of the
// main window's height from the top.
void AlgebraEditor::onActivate()
{
    HideToolbarButtons();
    if (ShellHost* host = shellHost()) {
        setTopTwips((host->mainHeightTwips() - heightTwips()) / 2.0);
        setLeftTwips((host->mainWidthTwips() - widthTwips()) / 2.0);
    }
}

void AlgebraEditor::onResize()
{
    // Setting the width or height can raise another resize event. The flag stops that nested call,
    // which would otherwise set the size again from within itself.
    if (m_sizing)
        return;
    m_sizing = true;
    setWidthTwips(WindowWidth);
    setHeightTwips(WindowHeight);
    layoutControls();
    m_sizing = false;
}

// Leaves the cancel argument untouched, so this window does not hold up closing.
void AlgebraEditor::onQueryUnload(bool& /*cancel*/)
{
    ClearExpressionsToggle = 0;
    ClearValuesToggle = 0;
    HideToolbarWhenNoTopics();
}

// ---- Samples ------------------------------------------------------------------------

bool AlgebraEditor::send(const QString& statement)
{
    // False means either that there is no engine yet or that the statement failed. Callers that
    // only set known constants ignore the result.
    return ScriptControl1 && ScriptControl1->executeStatement(statement);
}

// Labels and script variables are two separate stores, so each value is written to both; for a
// this is the label text -4 and the statement "a = -4". Nothing is evaluated here: that is left to
// the caller.
void AlgebraEditor::SetSampleValues()
{
    for (int index = 0; index < ValueCount; ++index)
        writeLabelQuietly(InputLabel, index, QString::fromLatin1(SampleValues[index]));
    for (int index = 0; index < ValueCount; ++index)
        send(QString::fromLatin1(Variables[index]) + QStringLiteral(" = ") + QString::fromLatin1(SampleValues[index]));
    send(QStringLiteral("pi = 3.142"));
    send(QStringLiteral("r = 57.3"));
    Form::setBusyPointer(false);
}

void AlgebraEditor::SetSampleExpressions()
{
    for (int line = 0; line < LineCount; ++line)
        ExpressionTextBox.ifPresent(line, [&](TextBox* box) {
            box->setText(SampleExpressions[line]);
            box->setCursorPosition(0);
        });
}

// ---- Colours ------------------------------------------------------------------------

void AlgebraEditor::setLineColours(int line, int32_t expression, int32_t result)
{
    // An index outside the lines is accepted and ignored. colourLines(-1) relies on this to mean
    // that no line is selected.
    if (line < 0 || line >= LineCount)
        return;
    m_expressionColours[line] = expression;
    m_resultColours[line] = result;
    setTextColour(ExpressionTextBox(line), QPalette::Text, expression);
    setTextColour(Label4(line), QPalette::WindowText, result);
}

// Resets every line before marking the selected one, so at most one line is highlighted.
void AlgebraEditor::colourLines(int selected)
{
    for (int line = 0; line < LineCount; ++line)
        setLineColours(line, ExpressionColour, ResultColour);
    setLineColours(selected, SelectedColour, SelectedColour);
}

int32_t AlgebraEditor::expressionColour(int line) const
{
    return line >= 0 && line < LineCount ? m_expressionColours[line] : 0;
}

int32_t AlgebraEditor::resultColour(int line) const
{
    return line >= 0 && line < LineCount ? m_resultColours[line] : 0;
}

// ---- Evaluation -----------------------------------------------------------------

void AlgebraEditor::RefreshAlgebraResults()
{
    // Opens InputLabel_Change for the length of the refresh and closes it again at the end. After
    // a refresh the flag is therefore -1, whatever it was before.
    InputSuppressed = 0;
    Form::setBusyPointer(true);
    TextOffsetX = 0;
    TextScaleY = 1;
    for (int pass = 0; pass < 4; ++pass)
        EvaluateAlgebraLines();
    TextOffsetX = 0;
    TextScaleY = 1;
    ActiveTopicForm = this;
    Form::setBusyPointer(false);
    InputSuppressed = -1;
}

void AlgebraEditor::showEvaluationError(const QString& suffix)
{
    // Without a message box service the error passes silently. An empty suffix, used when the
    // value of x is rejected, names no expression.
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(QStringLiteral("Please re-check your entry for Expression ") + suffix,
                    QStringLiteral("Expression evaluation error."), platform::MessageButtons::Ok);
}

void AlgebraEditor::EvaluateAlgebraLines()
{
    TextOffsetX = 0;
    if (!ScriptControl1)
        return;
    // x is sent again at every pass (a blank label would be no statement).
    const QString xText = InputLabel(XIndex) ? InputLabel(XIndex)->caption() : QString();
    if (!TrimBlanks(xText).isEmpty() && !send(QStringLiteral("x = ") + xText)) {
        showEvaluationError(QString());
        return;
    }
    // Every line sees R1 .. R8 as the previous pass left them.
    for (int line = 0; line < LineCount; ++line) {
        const QString expression = ExpressionTextBox(line) ? ExpressionTextBox(line)->text() : QString();
        QString text; // an empty line has the empty value
        if (!TrimBlanks(expression).isEmpty()) {
            // Stays without a value when the evaluation fails, which is different from an empty
            // text, the valid result of an empty line.
            std::optional<QString> result;
            if (const auto value = m_lineExpressions[line].evaluate(*ScriptControl1, expression))
                result = scriptResultText(*value);
            if (!result) {
                // The pass ends at the first bad line. Lines above it already show new results,
                // lines from it on keep their old ones, and R1 to R8 are not touched because the
                // second loop is not reached.
                showEvaluationError(QString::fromLatin1(LineSuffixes[line]));
                return;
            }
            text = *result;
        }
        Label4.ifPresent(line, [&](Label* label) { label->setCaption(text); });
    }
    // Then all eight results reach R1 .. R8 together; an empty result makes
    // its R empty, as "R2 = " alone would be no statement.
    for (int line = 0; line < LineCount; ++line) {
        // R1 to R8 are assigned from the text shown in the result labels, not from the evaluated
        // values, so a change in how results are written also changes what later passes compute
        // with.
        const QString result = Label4(line) ? Label4(line)->caption() : QString();
        const QString value = TrimBlanks(result).isEmpty() ? QStringLiteral("Empty") : result;
        if (!send(QStringLiteral("R%1 = ").arg(line + 1) + value)) {
            showEvaluationError(QString::fromLatin1(LineSuffixes[LineCount - 1]));
            return;
        }
    }
}

void AlgebraEditor::ReFreshButton_Click()
{
    EvaluateAlgebraLines();
}

// ---- Buttons ------------------------------------------------------------------------

void AlgebraEditor::Command1_Click(int index)
{
    // Copies the chosen line into the keypad for editing. The line's own text box is not changed
    // here; the keypad writes it back through the setExpression hook.
    if (index < 0 || index >= LineCount)
        return;
    Frame->TextInputBox->clear();
    colourLines(index);
    const QString text = ExpressionTextBox(index)->text();
    Frame->TextInputBox->setText(text);
    Frame->TextInputBox->setCursorPosition(0);
    // The target line and the buffer are set together, and the buffer holds the same text as the
    // input box. Only then is MoveTo enabled.
    Keypad.EditTarget = static_cast<int16_t>(index);
    Keypad.EditBuffer = text;
    Frame->MoveTo->setEnabled(true);
    Frame->Label6->setCaption(Command1(index)->caption());
}

// Blanks the expressions and shown results but not the script variables. R1 to R8 keep their last
// values until the next pass, which makes them Empty for the blank lines.
void AlgebraEditor::clearLines()
{
    Keypad.EditBuffer.clear();
    Frame->TextInputBox->clear();
    for (int line = 0; line < LineCount; ++line) {
        ExpressionTextBox(line)->clear();
        Label4(line)->setCaption(QString());
    }
    colourLines(-1);
}

// Sets labels and script variables to 0 side by side and evaluates nothing. The expressions stay,
// with results shown as 0 until the next pass, and counters start again from 0.
void AlgebraEditor::zeroValues()
{
    for (int index = 0; index < ValueCount; ++index)
        writeLabelQuietly(InputLabel, index, QStringLiteral("0"));
    for (int line = 0; line < LineCount; ++line)
        Label4(line)->setCaption(QStringLiteral("0"));
    for (const char* variable : Variables)
        send(QString::fromLatin1(variable) + QStringLiteral(" = 0"));
    for (int line = 1; line <= LineCount; ++line)
        send(QStringLiteral("R%1 = 0").arg(line));
}

void AlgebraEditor::Clear_Click(int index)
{
    switch (index) {
    case 0: {
        // The toggle is read before it is flipped, and the caption then names what the next click
        // will do.
        const bool loadSamples = ClearExpressionsToggle != 0;
        ClearExpressionsToggle = loadSamples ? 0 : -1;
        if (loadSamples) {
            SetSampleExpressions();
            Clear(0)->setCaption(QStringLiteral("Clear Expressions"));
            // Evaluates with the values now in force, so the sample expressions do not bring the
            // sample values with them.
            RefreshAlgebraResults();
        } else {
            Clear(0)->setCaption(QStringLiteral("Sample Expressions"));
            clearLines();
        }
        break;
    }
    case 1: {
        const bool loadSamples = ClearValuesToggle != 0;
        ClearValuesToggle = loadSamples ? 0 : -1;
        if (loadSamples) {
            SetSampleValues();
            // The variables have to be set before this, or the results would still belong to the
            // old values.
            RefreshAlgebraResults();
            Clear(1)->setCaption(QStringLiteral("Clear Values"));
        } else {
            Clear(1)->setCaption(QStringLiteral("Sample Values"));
            zeroValues();
        }
        break;
    }
    case 2:
        // The order matters: clearLines blanks the result labels and zeroValues then writes 0 into
        // them. Both toggles go to -1, so the next click on either button loads its samples, as
        // the captions say.
        clearLines();
        zeroValues();
        ClearExpressionsToggle = -1;
        ClearValuesToggle = -1;
        Clear(0)->setCaption(QStringLiteral("Sample Expressions"));
        Clear(1)->setCaption(QStringLiteral("Sample Values"));
        break;
    default:
        break;
    }
}

// ---- Values -------------------------------------------------------------------------

void AlgebraEditor::SelectButton_Click(int index)
{
    if (!InputLabel(index))
        return;
    // As in the graph editor: the editor's own kind, not one the optics
    // window's sub-topic at the shared form number leaves to another window.
    openEditorValueEntry(*this, InputLabel(index), index, DecimalKind);
}

// Passes an edited value on to the script and works out all lines again; 25 in the label at index
// 3 is sent as "d = 25". It acts only while InputSuppressed is 0, and the refresh sets that back
// to -1, so the flag must be 0 again before another change can count.
void AlgebraEditor::InputLabel_Change(int index)
{
    if (InputSuppressed != 0 || index < 0 || index >= ValueCount)
        return;
    send(QString::fromLatin1(Variables[index]) + QStringLiteral(" = ") + InputLabel(index)->caption());
    RefreshAlgebraResults();
}

// ---- The window's toolbar ----------------------------------------------------------------

void AlgebraEditor::Toolbar1_ButtonClick(int button)
{
    if (button == 1) {
        // Label12 was hidden by a call of its own, so showing its parent Picture1 would not bring
        // it back; both need their own show().
        Picture1->show();
        Label12->show();
        Picture1->raise();
        Frame->hide();
    } else if (button == 2) {
        Picture1->hide();
        Label12->hide();
        Frame->show();
    }
}
