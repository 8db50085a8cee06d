#include "editors/Programming.h"

#include "editors/BasicTranslation.h"
#include "library/NumberText.h"
#include "editors/ProgramClass.h"
#include "editors/ProgramFiles.h"
#include "editors/ProgramListing.h"
#include "editors/script/ScriptEngine.h"
#include "library/Rounding.h"
#include "platform/FormRegistry.h"
#include "platform/Frame.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/LateBinding.h"
#include "shell/PrintTopic.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/ToolbarIcons.h"
#include "shell/WindowServices.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QInputDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QToolBar>
#include <functional>
#include <memory>
#include <utility>

namespace {

const QString LB = QStringLiteral("\r\n");
const QString WindowCaption = QStringLiteral("BASIC Programming.");
const QString RunPaneStartText = QStringLiteral("Run Pane.") + LB;
const QString CodeFont = QStringLiteral("Courier New");
const QString ErrorTitle = QStringLiteral("Error in program");
const QKeySequence RunKey(Qt::Key_F5);
const QString NoMainMessage = QStringLiteral(
    "The program has no main part to run.\nWrite its statements between a line START and a line FINISH.");

int px(double twips)
{
    return platform::pixelsFromTwips(twips).value_or(0);
}

// The pane widget keeps one line feed per line break.
QString paneForm(const QString& text)
{
    QString form = text;
    form.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    form.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return form;
}

QString programForm(const QString& paneText)
{
    QString text = paneText;
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), LB);
    return text;
}

// ---- Statement and function buttons --------------------------------------------

enum class Shape { Line, Block }; // a line through the keypad, or a block inserted at once

struct Statement {
    int index;
    const char* caption;
    const char* toolTip;
    Shape kind;
    const char* keyword;
    QString example;
};

const QString PrintExample = QStringLiteral(
    "PRINT variable name or \"Message\" or function. Use join '&' operator and spaces to format line. "
    "eg. PRINT \"Message\"&ABC&\" Amount = \"&123");

const QList<Statement>& statements()
{
    static const QList<Statement> table = {
        {0, "INPUT", "Displays a dialog box for user to enter text. ", Shape::Line, "INPUT",
         QStringLiteral("INPUT user message, variable name or value. There are no quotation marks around the "
                        "'user message'.")},
        {1, "PRINT", "Displays dialog box to print result of calculation or message to screen.", Shape::Line,
         "PRINT", PrintExample},
        {2, "LET", "Assigns value of an expression to a variable.", Shape::Line, "LET",
         QStringLiteral("LET variable name or message = variable name or value or function")},
        {3, "DO UNTIL LOOP", "Executes program loop until condition met.", Shape::Block, "DO UNTIL LOOP", {}},
        {4, "ARRAY", "Allocates a number of consecutive memory locations.", Shape::Line, "DIM arrayname (   )",
         QStringLiteral("DIM MyArray(n)  where n is the number of consecutive memory locations.")},
        {5, "SUB", "Declares a block of program as a sub procedure.", Shape::Line, "SUB",
         QStringLiteral("SUB procedure name.")},
        {6, "CALL", "Executes a sub procedure.", Shape::Line, "CALL", QStringLiteral("CALL procedure name.")},
        {7, "FUNCTION", "Declares a block of program that will return a value.", Shape::Line, "FUNCTION",
         QStringLiteral("FUNCTION function name.")},
        {9, "FOR/NEXT", "Programmed loop with variable count. ", Shape::Block, "FOR/NEXT", {}},
        {11, "SELECT CASE", "Statement block with conditional exits.", Shape::Block, "SELECT CASE", {}},
        {12, "CONST", "Declares a constant value or string.", Shape::Line, "CONST",
         QStringLiteral("CONST name = number or character string")},
        {14, "IF THEN", "Conditional statement block.", Shape::Block, "IF  THEN ", {}},
        {16, "LEFT", "Returns a string from left of n characters.", Shape::Line, "LEFT",
         QStringLiteral("LEFT(variable name , no characters)")},
        {17, "RIGHT", "Returns a string from right of n characters.", Shape::Line, "RIGHT",
         QStringLiteral("RIGHT(variable name, no characters)")},
        {18, "LEN", "Returns the length of a character string.", Shape::Line, "LEN",
         QStringLiteral("LEN(variable name)")},
        {19, "MID", "Returns a string from middle of n characters.", Shape::Line, "MID",
         QStringLiteral("MID(variable name, start ,no characters)")},
        {20, "REM", "Program comment Line.", Shape::Line, "REM", QStringLiteral("REM Add program notes.")},
    };
    return table;
}

const Statement* statement(int index)
{
    for (const Statement& row : statements()) {
        if (row.index == index)
            return &row;
    }
    return nullptr;
}

const QString KeypadNote = QStringLiteral(
    "Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, brackets and comma separations "
    "and \"\" around strings where shown. You can use both Keyboard or Button Click for entry.");

struct FunctionButton {
    const char* caption;
    const char* inserts;
    const char* toolTip;
};

// Functions(0) to Functions(35).
const std::array<FunctionButton, 36> FunctionButtons = {{
    {"ABS", "ABS(  )", "Returns the absolute value of number."},
    {"ATN", "ATN(  )", "Returns the arctangent of value."},
    {"COS", "COS(  )", "Returns the cosine of the angle."},
    {"EXP", "EXP(  )", "Returns the exponential of the argument."},
    {"1", "1", "Number 1."},
    {"INT", "INT(  )", "Returns the integer portion of the argument."},
    {"LOG", "LOG(  )", "Returns the log of the argument."},
    {"RND", "RND(  )", "Returns the next random number in a sequence. "},
    {"SIN", "SIN(  )", "Returns the sine of the argument."},
    {"SQR", "SQR(  )", "Returns the square root of a given number."},
    {"TAN", "TAN(  )", "Returns the tangent of the argument."},
    {".", " .", "Decimal point."},
    {"+", " +", "Addition operator."},
    {"-", " -", "Subtraction operator."},
    {"*", " *", "Multiplication operator."},
    {"/", " /", "Division operator."},
    {"=", " =", "Equals operator."},
    {"^", " ^", "Used to raise a number to the power of an exponent"},
    {"&", " &", "Concatenation. Joins together two string variables."},
    {"<", " <", "Less than operator"},
    {">", " >", "Greater than operator."},
    {"\"", "\"", "Quotation mark."},
    {"2", "2", "Number 2."},
    {"CINT", "CINT(  )", "Converts expression or value to integer data type."},
    {"DATE", "DATE", "Returns the current system date."},
    {"3", "3", "Number 3."},
    {"LCASE", "LCASE(  )", "Converts string to all lower case characters."},
    {"UCASE", "UCASE(  )", "Converts string to all upper case characters."},
    {"4", "4", "Number 4."},
    {"CSTR", "CSTR(  )", "Converts value or expression to string data type."},
    {"5", "5", "Number 5."},
    {"6", "6", "Number 6."},
    {"7", "7", "Number 7."},
    {"8", "8", "Number 8."},
    {"9", "9", "Number 9."},
    {"0", "0", "Number 0."},
}};

// Where the buttons stand: the left panel holds RUN and twelve statements
// in one column; the right panel five statements, then the functions in
// three columns: words, operators and a digit pad.
const int LeftPanelStatements[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 14, 20};
const int RightPanelStatements[] = {12, 16, 17, 18, 19};
const int RightPanelFunctions[] = {
    0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 23, 24, 26, 27, 29, // words
    12, 13, 14, 15, 16, 17, 18, 19, 20,                // operators
    4, 22, 25, 28, 30, 31, 32, 33, 34, 11, 35, 21};    // digits, point, quote

// Panel widths and the places of the parts of the window (twips).
constexpr double LeftPanelWidth = 1680;
constexpr double RightPanelWidth = 2580;
constexpr double PanelLeft = 90;
constexpr int ButtonGap = 3; // pixels between buttons

// ---- The notes --------------------------------------------------------------------

const QString Notes1 = QStringLiteral(
    "Developed as an easy introduction to BASIC programming. Type or open a program in the upper pane, the "
    "Programming Pane, then click RUN: the results appear in the lower pane, the Run Pane. Either pane can be "
    "printed with the print buttons of the toolbar. Hover the mouse pointer over any button to see what it does.");
const QString Notes2 = QStringLiteral(
    "Behind this user interface there is a powerful programming language called Microsoft VBScript. VBScript code "
    "may be typed into the Programming Pane and run directly, as the sample 'VBScript.' shows; the language "
    "reference is found on the Microsoft web site.");
const QString Notes3 = QStringLiteral(
    "All the main BASIC programming structures are covered in the sample code: choose a sample from the list in the "
    "toolbar, run it, read the notes at its end and then change it. Starting from the samples is the quickest way "
    "to learn.");
const QString Notes4 = QStringLiteral(
    "For those who already understand programming. The Programming Pane is also a mathematical tool: a few lines "
    "calculate a table of values, evaluate a formula for many inputs or check a result with the mathematical "
    "functions on the buttons at the right.");
const QString NotesStart = QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.");
const QString NotesReference = QStringLiteral(
    "Visit the Microsoft web site and search 'Microsoft VBScript Language Reference', for lots of additional "
    "programming information.");

// ---- Toolbar pictures --------------------------------------------------------------

void drawFolder(QPainter& p)
{
    p.setBrush(QColor(240, 200, 90));
    QPainterPath path;
    path.moveTo(2.5, 6.5);
    path.lineTo(9, 6.5);
    path.lineTo(11, 8.5);
    path.lineTo(21.5, 8.5);
    path.lineTo(21.5, 19.5);
    path.lineTo(2.5, 19.5);
    path.closeSubpath();
    p.drawPath(path);
}

void drawDisk(QPainter& p)
{
    p.setBrush(QColor(60, 90, 170));
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 3.5, 9, 6));
    p.drawRect(QRectF(6.5, 13.5, 11, 7));
}

// The printer with a letter telling which pane it prints.
QIcon printerIcon(const QString& letter)
{
    QPixmap pixmap = toolbarIcon(1).pixmap(ToolbarIconSize, ToolbarIconSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(QRectF(12, 0, 12, 12));
    p.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(12, 0, 12, 12), Qt::AlignCenter, letter);
    p.end();
    return QIcon(pixmap);
}

void drawScissors(QPainter& p)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.drawLine(QPointF(7, 3), QPointF(15, 15));
    p.drawLine(QPointF(17, 3), QPointF(9, 15));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 40, 40), 1.8));
    p.drawEllipse(QPointF(7.5, 18), 3, 3);
    p.drawEllipse(QPointF(16.5, 18), 3, 3);
}

void drawClipboard(QPainter& p)
{
    p.setBrush(QColor(170, 120, 60));
    p.drawRoundedRect(QRectF(4.5, 3.5, 15, 18), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 7, 10, 12));
    p.setBrush(QColor(150, 150, 160));
    p.drawRect(QRectF(9, 2, 6, 3));
}

void drawProgramPage(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2.5, 15, 19));
    p.setPen(QPen(QColor(30, 110, 40), 1.3));
    const double indents[] = {0, 2.5, 2.5, 0, 2.5};
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(7 + indents[i], 6 + 3.2 * i), QPointF(16.5, 6 + 3.2 * i));
}

QIcon buttonIcon(int index)
{
    switch (index) {
    case 1: return drawnIcon(drawFolder);
    case 2: return drawnIcon(drawDisk);
    case 3: return printerIcon(QStringLiteral("P"));
    case 4: return printerIcon(QStringLiteral("R"));
    case 5: return drawnIcon(drawScissors);
    case 6: return toolbarIcon(2);
    case 7: return drawnIcon(drawClipboard);
    case 8: return drawnIcon(drawProgramPage);
    case 9: return toolbarIcon(3);
    default: return {};
    }
}

const char* const ToolTips[] = {"Open", "Save As", "Print Program", "Print Run", "Cut", "Copy", "Paste", "Program",
                                "Notes"};

// While a program runs, the keys that close a window (Ctrl+W, Ctrl+F4) reach
// only the box the run has open, which has no use for them: they are taken
// here for the window whose program runs.
class CloseKeysWhileRunning : public QObject {
public:
    explicit CloseKeysWhileRunning(std::function<void()> pressed)
        : m_pressed(std::move(pressed))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool ctrlF4 = key->key() == Qt::Key_F4 && key->modifiers() == Qt::ControlModifier;
            const bool ctrlW = key->key() == Qt::Key_W && key->modifiers() == Qt::ControlModifier;
            if (ctrlF4 || ctrlW || key->matches(QKeySequence::Close)) {
                m_pressed();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_pressed;
};

} // namespace

// ---- Construction ------------------------------------------------------------------

Programming::Programming()
    : Form(QString::fromLatin1(FormName))
    , m_host(WindowCaption)
{
    setCaption(WindowCaption);
    useFixedFrame(); // its layout has a size of its own
    createToolbar();
    createPanels();
    createPanes();
    Calcbox = new PictureBox(this);
    Calcbox->setObjectName(QStringLiteral("Calcbox"));
    Calcbox->hide();
    InputLabel = new Label(this);
    InputLabel->setObjectName(QStringLiteral("InputLabel"));
    InputLabel->hide();
    connect(InputLabel, &Label::changed, this, &Programming::InputLabel_Change);
}

Programming::~Programming()
{
    if (ScriptControl1)
        ScriptControl1->setHost(nullptr);
}

void Programming::createToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(ToolbarIconSize, ToolbarIconSize));
    for (int index = 1; index <= ToolbarButtonCount; ++index) {
        QAction* button = Toolbar1->addAction(buttonIcon(index), QString::fromLatin1(ToolTips[index - 1]));
        button->setToolTip(QString::fromLatin1(ToolTips[index - 1]));
        connect(button, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
        m_buttons[static_cast<size_t>(index)] = button;
        if (index == 2 || index == 4 || index == 7)
            Toolbar1->addSeparator();
    }
    Toolbar1->addSeparator();
    Combo1 = new ComboBox(Toolbar1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(18);
    Toolbar1->addWidget(Combo1);
    connect(Combo1, &ComboBox::clicked, this, &Programming::Combo1_Click);
}

void Programming::createPanels()
{
    SSPanel1 = new Panel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel3 = new Panel(this);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    // Alt+R (its access key) and F5 run the program from the keyboard, also
    // from the program pane, where Tab types a tab; the tool tip names F5.
    RunButton = new CommandButton(QStringLiteral("RUN"), SSPanel1);
    RunButton->setText(QStringLiteral("&RUN")); // the access key underlined
    RunButton->setObjectName(QStringLiteral("RunButton"));
    RunButton->setToolTip(QStringLiteral("Executes the program. (") + RunKey.toString(QKeySequence::NativeText)
                          + QLatin1Char(')'));
    auto* runKey = new QShortcut(RunKey, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(runKey, &QShortcut::activated, RunButton, &QAbstractButton::click);
    QFont bold = RunButton->font();
    bold.setBold(true);
    RunButton->setFont(bold);
    connect(RunButton, &QAbstractButton::clicked, this, &Programming::RunButton_Click);

    for (const Statement& row : statements()) {
        const bool left = std::find(std::begin(LeftPanelStatements), std::end(LeftPanelStatements), row.index)
            != std::end(LeftPanelStatements);
        auto* button = new CommandButton(QString::fromLatin1(row.caption), left ? SSPanel1 : SSPanel3);
        button->setToolTip(QString::fromLatin1(row.toolTip));
        StateMents.add(row.index, button);
    }
    for (size_t index = 0; index < FunctionButtons.size(); ++index) {
        const FunctionButton& row = FunctionButtons[index];
        auto* button = new CommandButton(QString::fromLatin1(row.caption), SSPanel3);
        button->setToolTip(QString::fromLatin1(row.toolTip));
        Functions.add(static_cast<int>(index), button);
    }
    StateMents.connectEach(&QAbstractButton::clicked, this, [this](int index) { StateMents_Click(index); });
    Functions.connectEach(&QAbstractButton::clicked, this, [this](int index) { Functions_Click(index); });
}

void Programming::createPanes()
{
    const QFont code(CodeFont, 10);
    auto pane = [this, &code](const char* name) {
        auto* edit = new QPlainTextEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setFont(code);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(false);
        return edit;
    };
    Program = pane("Program");
    RunProg = pane("RunProg");
    ConvertProg = pane("ConvertProg");
    ConvertProg->hide();
    Label1 = new Label(QStringLiteral("Notes."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setAutoFillBackground(true);
    Label1->setMargin(8);
    Label1->setFrameShape(QFrame::StyledPanel);
    Label1->setFont(QFont(QStringLiteral("Verdana"), 10));
    Program->setPlainText(paneForm(ProgramStartText()));
    RunProg->setPlainText(paneForm(RunPaneStartText));
}

// ---- Load, activation, layout ----------------------------------------------------

void Programming::onLoad()
{
    // A long run shows what it has written so far.
    m_host.setWhileRunning([this] {
        if (RunProg && RunProg->isVisible())
            RunProg->viewport()->repaint();
    });
    ProgramOutput = std::make_shared<ProgramClass>(RunProg);
    startFreshEngine();
    showPanes(true);
    setUpNotes();
    Combo1->addItems(SampleListEntries());
    Combo1->setCurrentIndex(0); // shows the heading without loading anything
    onResize();
}

void Programming::setUpNotes()
{
    ActiveTopicForm = this;
    TheoryText1 = Notes1;
    TheoryText2 = Notes2;
    TheoryText3 = Notes3;
    TheoryText4 = Notes4;
    const QString separator = QStringLiteral("\n\n");
    Label1->setCaption(QStringList{Notes1, Notes2, Notes3, Notes4, NotesStart, NotesReference}.join(separator));
}

void Programming::onActivate()
{
    ActiveTopicForm = this;
    HideToolbarButtons();
}

void Programming::onResize()
{
    if (m_sizing)
        return;
    m_sizing = true;
    if (ShellHost* host = shellHost()) {
        const double w = host->mainWidthTwips();
        const double h = host->mainHeightTwips();
        const double width = w - 700;
        const double height = h - 2000;
        setWidthTwips(width);
        setHeightTwips(height);
        setTopTwips((h - height) / 2 - 900);
        setLeftTwips((w - width) / 2 - 100);
    }
    layoutPanels();
    m_sizing = false;
}

// Lays a column of buttons out from the top of a panel, rows of the height
// given, `columns` to a row.
static void placeGrid(const QList<QWidget*>& buttons, int columns, int left, int top, int width, int rowHeight)
{
    const int columnWidth = (width - (columns - 1) * ButtonGap) / columns;
    for (int i = 0; i < buttons.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        buttons[i]->setGeometry(left + column * (columnWidth + ButtonGap), top + row * (rowHeight + ButtonGap),
                                columnWidth, rowHeight);
    }
}

void Programming::layoutPanels()
{
    const int toolbarHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, clientWidth(), toolbarHeight);
    const double width = widthTwips();
    const double height = heightTwips();
    const int top = toolbarHeight + 4;
    const int panelHeight = qMax(0, qMin(px(height - 1100), clientHeight() - top - 4));

    SSPanel1->setGeometry(px(PanelLeft), top, px(LeftPanelWidth), panelHeight);
    SSPanel3->setGeometry(px(width - RightPanelWidth - 250), top, px(RightPanelWidth), panelHeight);
    const int paneLeft = px(PanelLeft + LeftPanelWidth + 90);
    const int paneWidth = qMax(0, px(width - (LeftPanelWidth + RightPanelWidth + 550)));
    const int programHeight = toInt32(panelHeight * 0.666).value_or(0);
    Label1->setGeometry(paneLeft, top, paneWidth, panelHeight);
    Program->setGeometry(paneLeft, top, paneWidth, programHeight);
    RunProg->setGeometry(paneLeft, top + programHeight, paneWidth, panelHeight - programHeight);

    // Left panel: RUN and twelve statements in one column.
    const int margin = 4;
    const int inner = px(LeftPanelWidth) - 2 * margin;
    QList<QWidget*> left{RunButton};
    for (int index : LeftPanelStatements)
        left << StateMents(index);
    const int leftRow = qBound(12, (panelHeight - 2 * margin) / static_cast<int>(left.size()) - ButtonGap, 30);
    placeGrid(left, 1, margin, margin, inner, leftRow);

    // Right panel: statements (two rows), words (five), operators (three)
    // and the digit pad (four), three to a row.
    QList<QWidget*> statementsRight;
    for (int index : RightPanelStatements)
        statementsRight << StateMents(index);
    QList<QWidget*> functions;
    for (int index : RightPanelFunctions)
        functions << Functions(index);
    const int innerRight = px(RightPanelWidth) - 2 * margin;
    const int rows = 2 + 12;
    const int rightRow = qBound(12, (panelHeight - 2 * margin - 2 * ButtonGap) / rows - ButtonGap, 28);
    placeGrid(statementsRight, 3, margin, margin, innerRight, rightRow);
    placeGrid(functions, 3, margin, margin + 2 * (rightRow + ButtonGap) + 2 * ButtonGap, innerRight, rightRow);
}

void Programming::onQueryUnload(bool& cancel)
{
    if (m_running) {
        // A program is still running: it ends first, then the window closes.
        cancel = true;
        closeAfterRun();
        return;
    }
    const QString program = programText();
    if (program.compare(LoadedProgramText, Qt::CaseInsensitive) != 0 && !AskToSaveProgram(program))
        cancel = true;
}

// ---- Panes ---------------------------------------------------------------------------

QString Programming::programText() const
{
    return programForm(Program->toPlainText());
}

void Programming::setProgramText(const QString& text)
{
    Program->setPlainText(paneForm(text));
}

QString Programming::runText() const
{
    return programForm(RunProg->toPlainText());
}

bool Programming::notesShown() const
{
    return !Label1->isHidden();
}

QAction* Programming::toolbarButton(int index) const
{
    return index >= 1 && index <= ToolbarButtonCount ? m_buttons[static_cast<size_t>(index)] : nullptr;
}

void Programming::showPanes(bool panes)
{
    Label1->setVisible(!panes);
    Program->setVisible(panes);
    RunProg->setVisible(panes);
}

void Programming::InsertAtCaret(const QString& text)
{
    QTextCursor cursor = Program->textCursor();
    const int caret = cursor.selectionStart(); // a selection starts at the caret
    cursor.clearSelection();
    cursor.setPosition(caret);
    cursor.insertText(paneForm(text));
    Program->setTextCursor(cursor); // the caret stands after the inserted text
}

void Programming::CutSelection()
{
    QTextCursor cursor = Program->textCursor();
    ProgramClip = programForm(cursor.selectedText());
    if (platform::Clipboard* clipboard = platform::services().clipboard)
        clipboard->setText(ProgramClip);
    cursor.removeSelectedText();
    Program->setTextCursor(cursor);
}

void Programming::copySelection()
{
    ProgramClip = programForm(Program->textCursor().selectedText());
    if (platform::Clipboard* clipboard = platform::services().clipboard)
        clipboard->setText(ProgramClip);
}

// ---- Toolbar -------------------------------------------------------------------------

void Programming::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case 1: openProgram(); break;
    case 2: saveProgram(); break;
    case 3: PrintWithDialog(0); break;
    case 4: PrintWithDialog(-1); break;
    case 5: CutSelection(); break;
    case 6: copySelection(); break;
    case 7: InsertAtCaret(ProgramClip); break;
    case 8: showPanes(true); break;
    case 9: showPanes(false); break;
    default: break;
    }
}

void Programming::openProgram()
{
    showPanes(true);
    const QString program = programText();
    if (program.compare(LoadedProgramText, Qt::CaseInsensitive) != 0 && !AskToSaveProgram(program))
        return;
    const auto opened = OpenProgramFile();
    if (!opened)
        return;
    LoadedProgramText = *opened;
    setProgramText(*opened);
}

void Programming::saveProgram()
{
    const QString program = programText();
    if (SaveProgramFile(program) == SaveOutcome::Saved)
        LoadedProgramText = program;
}

void Programming::Combo1_Click()
{
    const int index = Combo1->listIndex();
    if (index < 1 || index > SampleCount)
        return;
    showPanes(true);
    if (!AskToSaveProgram(programText()))
        return;
    setProgramText(SampleProgram(index));
}

void Programming::PrintWithDialog(int flag)
{
    const std::optional<int> copies = platform::choosePrintTarget();
    if (!copies)
        return;
    for (int copy = 1; copy <= *copies; ++copy) {
        setBusyPointer(true);
        PrintCode(flag);
        setBusyPointer(false);
    }
}

void Programming::PrintCode(int flag)
{
    const QString text = flag == 0 ? TrimBlanks(programText()) : TrimBlanks(runText()) + LB;
    if (PrintListing(caption(), text))
        return;
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(PrintFailedMessage, QString(), platform::MessageButtons::Ok, platform::MessageIcon::None);
}

// ---- RUN -------------------------------------------------------------------------------

void Programming::RunButton_Click()
{
    if (m_running || !ScriptControl1)
        return;
    RunProg->clear();
    m_converted = TranslateProgram(programText());
    ConvertProg->setPlainText(paneForm(m_converted));
    // The same program gives the same result every time: no variable, text
    // or procedure of an earlier run is left to be read.
    startFreshEngine();
    m_running = true;
    m_host.startTiming();
    // A translated program's "+ 0 +" lets typed numbers add and texts join.
    const script::CodeDialect dialect =
        IsScriptProgram(programText()) ? script::CodeDialect::Script : script::CodeDialect::TranslatedBasic;
    bool added = false;
    bool hasMain = false;
    bool ran = false;
    {
        // Lines outside START and FINISH run as the code is added: the keys
        // that close the window are watched from there on.
        const CloseKeysWhileRunning closeKeys([this] { closeAfterRun(); });
        added = ScriptControl1->addCode(m_converted, dialect);
        hasMain = added && ScriptControl1->lastCodeDefines(QStringLiteral("Main"));
        ran = hasMain && ScriptControl1->run(QStringLiteral("Main"));
    }
    m_running = false;
    // Lines outside START and FINISH run as the script language runs them,
    // as the program is added: such a program has run.  Only a program with
    // nothing to run at all is told where its statements go.
    if (!added || (hasMain && !ran)) {
        reportRunError();
    } else if (!hasMain && !ScriptControl1->lastCodeHasStatements()) {
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(NoMainMessage, ErrorTitle, platform::MessageButtons::Ok);
    }
    // The window was to close during the run: it does now, unless the user
    // chose to let the program run on.
    if (std::exchange(m_closeAfterRun, false) && !m_host.stopDeclined()) {
        QTimer::singleShot(0, this, [this] {
            if (QWidget* frame = frameWidget())
                frame->close();
        });
    }
}

void Programming::startFreshEngine()
{
    if (ScriptControl1)
        ScriptControl1->setHost(nullptr);
    ScriptControl1 = std::make_unique<script::ScriptEngine>();
    ScriptControl1->setHost(&m_host);
    ScriptControl1->addObject(QStringLiteral("Output"), ProgramOutput, true);
}

void Programming::closeAfterRun()
{
    m_closeAfterRun = true;
    m_host.askToStop();
    // An input box waiting for an answer is cancelled, which brings the
    // question; a message box is answered first.
    if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()))
        input->reject();
}

void Programming::reportRunError()
{
    platform::MessageBoxes* boxes = platform::services().messageBoxes;
    if (!boxes)
        return;
    const script::ScriptError& error = ScriptControl1->error();
    if (error.number == 0) {
        boxes->show(QStringLiteral("ERROR # 0\n") + error.description, QString(), platform::MessageButtons::Ok);
        return;
    }
    QString message = error.description + QStringLiteral("\nIn Row ") + QString::number(error.line);
    if (programText().contains(QLatin1String("()")))
        message += QStringLiteral(", column ") + QString::number(error.column);
    boxes->show(message, ErrorTitle, platform::MessageButtons::Ok);
}

// ---- Statement and function buttons ----------------------------------------------

void Programming::Functions_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(FunctionButtons.size()))
        return;
    InsertAtCaret(QString::fromLatin1(FunctionButtons[static_cast<size_t>(index)].inserts));
    backToProgram();
}

// After a statement or function button the keys go on into the program pane,
// at the inserted text, not to the button column.
void Programming::backToProgram()
{
    Program->ensureCursorVisible();
    Program->setFocus(Qt::OtherFocusReason);
    // A line composed on the keypad arrives while the keypad is the active
    // window; coming back, this window would give the keyboard to the button
    // that had it last.  It goes to the pane once this window is active again.
    FormRegistry* forms = registry();
    if (!forms || forms->activeForm() == this)
        return;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(forms, &FormRegistry::activeFormChanged, this, [this, once](Form* form) {
        if (form != this)
            return;
        disconnect(*once);
        Program->setFocus(Qt::OtherFocusReason);
    });
}

void Programming::StateMents_Click(int index)
{
    const Statement* row = statement(index);
    if (!row)
        return;
    StatementKind = static_cast<int16_t>(index);
    const QString keyword = QString::fromLatin1(row->keyword);
    if (row->kind == Shape::Block) {
        InputLabel->setCaption(keyword);
        return;
    }
    Form* keypad = shell::referWindow(QStringLiteral("InputTextForm"));
    if (!keypad || !shell::callByName(keypad, "OpenLineKeypad"))
        return;
    if (auto* frame = shell::namedControl<Frame>(keypad, QStringLiteral("Input_Value_Box")))
        frame->setCaption(keyword);
    if (auto* message = shell::namedControl<Label>(keypad, QStringLiteral("Message")))
        message->setCaption(QStringLiteral("EXAMPLE : ") + row->example);
    if (auto* line = shell::namedControl<QLineEdit>(keypad, QStringLiteral("InputValue"))) {
        line->setText(keyword + QLatin1Char(' '));
        line->setCursorPosition(line->text().size());
    }
    if (auto* note = shell::namedControl<Label>(keypad, QStringLiteral("Label1")))
        note->setCaption(KeypadNote);
}

void Programming::InputLabel_Change()
{
    const QString t = TrimBlanks(InputLabel->caption());
    const QString code = QStringLiteral("Add your code here ...");
    switch (StatementKind) {
    case 3:
        InsertAtCaret(QStringLiteral("DO  UNTIL ") + LB + LB + code + LB + LB + QStringLiteral("LOOP"));
        break;
    case 9:
        InsertAtCaret(QStringLiteral("FOR    =   TO") + LB + LB + code + LB + LB + QStringLiteral("NEXT") + LB);
        break;
    case 11:
        InsertAtCaret(QStringLiteral("SELECT CASE") + LB + QStringLiteral("CASE") + LB + code + LB
                      + QStringLiteral("CASE") + LB + code + LB + QStringLiteral("END SELECT") + LB);
        break;
    case 14:
        InsertAtCaret(QStringLiteral("IF     THEN") + LB + LB + code + LB + LB + QStringLiteral("ELSE ") + LB + LB
                      + code + LB + LB + QStringLiteral("END IF") + LB);
        break;
    case 5:
    case 7: {
        const QString end = StatementKind == 5 ? QStringLiteral("END SUB") : QStringLiteral("END FUNCTION");
        QTextCursor atEnd(Program->document());
        atEnd.movePosition(QTextCursor::End);
        atEnd.insertText(paneForm(LB + LB + t + LB + LB + QStringLiteral("     Add your code here....") + LB + LB + end));
        Program->setTextCursor(atEnd);
        break;
    }
    default:
        // A line accepted from the keypad ends its line: the next one
        // starts below it.
        if (!t.isEmpty())
            InsertAtCaret(t + LB);
        break;
    }
    backToProgram();
}
