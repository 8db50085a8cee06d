#include "editors/GraphEditor.h"

#include "editors/EditorValues.h"
#include "editors/script/ScriptEngine.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/Chart.h"
#include "platform/PictureBox.h"
#include "platform/TabOrder.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/ToolbarIcons.h"
#include "shell/ValueEntry.h"
#include "shell/WindowServices.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>

int16_t GraphEditor::DummyTrig1 = 0;
int16_t GraphEditor::ClearEquationsToggle = 0;
int16_t GraphEditor::ClearValuesToggle = 0;
KeypadState GraphEditor::Keypad;

namespace {

const QString DecimalKind = QStringLiteral("Decimal No.");
const QString IntegerKind = QStringLiteral("Integer No.");
constexpr int XIndex = 6;
constexpr int X1Index = 7;
constexpr int X2Index = 8;
constexpr double RangeLimit = 1000;

// The fixed window size in twips.
constexpr double WindowWidth = 14235;
constexpr double WindowHeight = 9615;

// The value buttons: caption and the name part of the statement a change
// sends (none for x1 and x2, which set the window's range).
struct ValueButton {
    const char* caption;
    const char* statement;
};
const ValueButton ValueButtons[GraphEditor::ValueCount] = {
    {"a", "A = "},       {"b", "B = "},       {"c", "C = "},       {"d", "D = "},       {"m", "m = "},
    {"n", "n = "},       {"x", "x = "},       {"x1", nullptr},     {"x2", nullptr},     {"k(0)", "k(0) = "},
    {"k(1)", "k(1) = "}, {"k(2)", "k(2) = "}, {"k(3)", "k(3) = "}, {"k(4)", "k(4) = "}, {"k(5)", "k(5) = "},
    {"k(6)", "k(6) = "}, {"q(0)", "q(0) = "}, {"q(1)", "q(1) = "}, {"q(2)", "q(2) = "},
};

// Defaults of the value labels and the statements that go with them
// (x1 and x2 have labels only; pi and r statements only).
struct DefaultValue {
    int index; // -1: no label
    const char* label;
    const char* statement;
};
const DefaultValue DefaultValues[] = {
    {0, "-4", "a = -4"},     {1, "6", "b = 6"},       {2, "-4", "c = -4"},     {3, "25", "d = 25"},
    {4, "2", "m = 2"},       {5, "5", "n = 5"},       {6, "10", "x = 10"},     {7, "-100", nullptr},
    {8, "100", nullptr},     {-1, nullptr, "pi = 3.142"}, {-1, nullptr, "r = 57.3"},
    {9, "5", "k(0) = 5"},    {10, "7", "k(1) = 7"},   {11, "23", "k(2) = 23"}, {12, "14", "k(3) = 14"},
    {13, "9", "k(4) = 9"},   {14, "32", "k(5) = 32"}, {15, "18", "k(6) = 18"}, {16, "-5.3", "q(0) = -5.3"},
    {17, "2", "q(1) = 2"},   {18, "8", "q(2) = 8"},
};

const QString DefaultEquations[3] = {
    QStringLiteral("k(5) * (x * q(2))"),
    QStringLiteral("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6"),
    QStringLiteral("-a * x^2 + b * x + c"),
};

const QStringList StatisticsItems = {
    QStringLiteral("Statistics. (None.)"), QStringLiteral("Minimum."), QStringLiteral("Maximum."),
    QStringLiteral("Mean."),               QStringLiteral("Std Dev."), QStringLiteral("Trend."),
};
constexpr int16_t StatisticsFlags[] = {0, 1, 2, 4, 8, 16};

const QString PlusMinus = QString(QChar(0x00B1));
const QString Degree = QString(QChar(0x00B0));

QStringList sampleItems()
{
    return {
        QStringLiteral("Sample Equations."), QStringLiteral("y = -ax^2"),     QStringLiteral("y = ax^2 + bx + c"),
        QStringLiteral("y = xa^-5"),         QStringLiteral("y = mx + c"),    QStringLiteral("y = Sin(x / r)"),
        QStringLiteral("y = ax^n"),          QStringLiteral("y = x^2 - 3x + c"),
        QStringLiteral("y = Sin(x / r) ") + PlusMinus + QStringLiteral("45") + Degree,
    };
}

// The three expressions of sample items 1 to 8.
const QString SampleEquations[8][3] = {
    {QStringLiteral("-a * x^2"), QStringLiteral("a"), QStringLiteral("x")},
    {QStringLiteral("a * x^2 + b * x + c"), QStringLiteral("a"), QStringLiteral("x")},
    {QStringLiteral("x * a^-5"), QStringLiteral("x"), QStringLiteral("a")},
    {QStringLiteral("m * x + c"), QStringLiteral("m"), QStringLiteral("c")},
    {QStringLiteral("Sin(x / r)"), QString(), QString()},
    {QStringLiteral("a * x^n"), QStringLiteral("a"), QStringLiteral("x^n")},
    {QStringLiteral("x^2 - 3 * x + c"), QStringLiteral("x"), QStringLiteral("c")},
    // Shifted by 45 degrees (not radians): the curves peak at x 45 and 135.
    {QStringLiteral("Sin(x / r)"), QStringLiteral("Sin((x + 45) / r)"), QStringLiteral("Sin((x - 45) / r)")},
};

QString notesText()
{
    const QString lb = QStringLiteral("\r\n");
    QStringList lines;
    lines << QStringLiteral("Example expressions to illustrate use of operators and functions only.");
    lines << QStringLiteral("1.)  5 + 8 * 9 + Abs(a)") << QStringLiteral("2.)  Cos(45) + Sin(45)")
          << QStringLiteral("3.)  (a + b + c) / n") << QStringLiteral("4.)  Sin(x / r)")
          << QStringLiteral("5.)  Int(25.63) / 5") << QStringLiteral("6.)  Log(32)/Log(10)")
          << QStringLiteral("7.)  a * x ^ 2") << QStringLiteral("8.)  Tan(32) + Sqr(15)");
    QString operators = QStringLiteral("Arithmetic Operators. ^");
    for (const char* op : {"*", "/", "\\", "Mod", "+", "-"})
        operators += QStringLiteral("    ") + QString::fromLatin1(op);
    lines << operators;
    lines << QString();
    lines << QStringLiteral("To plot 360") + Degree
            + QStringLiteral(" make x1 = 0, x2 = 360 and x / r. Select sample equation y = Sin(x / r).");
    lines << QString();
    lines << QStringLiteral(
        "The Graph Editor is designed to enable you to evaluate any mathematical expression and to see its value at "
        "one value of x and its graph across the range x1 to x2. Any value of x within x1 to x2 gives the value of y "
        "at that point of the curve.");
    lines << QStringLiteral(
        "Expressions can be typed directly into three text boxes above or can be edited via a series of mouse clicks "
        "on the keypad, which suits a whiteboard. Click 'y=' to update the answer and plot a new graph. The single "
        "variables a, b, c, d, m, n and x, the arrays k(6) and q(2) with their sums g and h, and the constants pi "
        "and r (for converting between radians and degrees) can all be used.");
    lines << QStringLiteral(
        "Normal mathematical rules of precedence apply, syntax errors of not closing brackets for example will "
        "generate an error.");
    lines << QStringLiteral(
        "The expression entry text boxes work in the same way as a line of computer program code: an expression can "
        "be edited instead of entered again, and values are updated at once.");
    QString text = lines.join(lb);
    text += QLatin1Char('\n');
    text += QStringLiteral(
        "Statistical functions can be selected and applied to all three expressions. One statistic applies to all "
        "three graphs and y is scaled across all three, so one expression can swamp the others: then use one box and "
        "leave the other two blank. An answer that is the same for every x shows as a straight horizontal line.");
    return text;
}

// The "Graphs" toolbar picture: a small line graph.
QIcon graphsIcon()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawLine(3, 17, 18, 17);
    painter.drawLine(3, 17, 3, 2);
    painter.setPen(QPen(QColor(200, 0, 0), 2));
    painter.drawLine(4, 14, 9, 6);
    painter.drawLine(9, 6, 13, 12);
    painter.drawLine(13, 12, 18, 4);
    return QIcon(pixmap);
}

} // namespace

void GraphEditor::resetModuleState()
{
    DummyTrig1 = 0;
    ClearEquationsToggle = 0;
    ClearValuesToggle = 0;
    Keypad = KeypadState{};
}

GraphEditor::GraphEditor() : Form(QString::fromLatin1(FormName))
{
    setCaption(QStringLiteral("Graph Editor"));
    useFixedFrame(); // its layout has a size of its own
    createControls();
}

GraphEditor::~GraphEditor() = default;

// ---- Controls ---------------------------------------------------------------

void GraphEditor::createControls()
{
    createToolbar();
    createEquations();
    createValuePanels();
    createDisplay();
}

void GraphEditor::createToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    m_notesButton = Toolbar1->addAction(toolbarIcon(3), QStringLiteral("Notes"));
    m_graphsButton = Toolbar1->addAction(graphsIcon(), QStringLiteral("Graphs"));
    connect(m_notesButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
    connect(m_graphsButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
    Toolbar1->addSeparator();
    Check2 = new CheckBox(QStringLiteral("Format y"), Toolbar1);
    Check2->setObjectName(QStringLiteral("Check2"));
    Toolbar1->addWidget(Check2);
    Toolbar1->addSeparator();
    Combo2 = new ComboBox(Toolbar1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setMinimumContentsLength(20);
    Toolbar1->addWidget(Combo2);
    connect(Check2, &CheckBox::clicked, this, &GraphEditor::Check2_Click);
    connect(Combo2, &ComboBox::clicked, this, &GraphEditor::Combo2_Click);
    tabReachesToolbar(*Toolbar1);
}

void GraphEditor::createEquations()
{
    QFont equationFont(QStringLiteral("Courier New"), 10);
    for (int i = 0; i < 3; ++i) {
        auto* heading = new Label(QStringLiteral("Equation No. %1.").arg(i + 1), this);
        Label1.add(i, heading);
        auto* box = new TextBox(this);
        box->setFont(equationFont);
        EquationTextBox.add(i, box);
        auto* result = new Label(this);
        result->setFont(equationFont);
        Label4.add(i, result);
    }
    ReFreshButton = new CommandButton(QStringLiteral("y ="), this);
    ReFreshButton->setObjectName(QStringLiteral("ReFreshButton"));
    Examples = new CommandButton(QStringLiteral("Edit"), this);
    Examples->setObjectName(QStringLiteral("Examples"));
    Clear.add(0, new CommandButton(QStringLiteral("Clear Equations"), this));
    Clear.add(1, new CommandButton(QStringLiteral("Clear Values"), this));
    Combo1 = new ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    connect(ReFreshButton, &QAbstractButton::clicked, this, &GraphEditor::ReFreshButton_Click);
    connect(Examples, &QAbstractButton::clicked, this, &GraphEditor::Examples_Click);
    Clear.connectEach(&QAbstractButton::clicked, this, [this](int index) { Clear_Click(index); });
    connect(Combo1, &ComboBox::clicked, this, &GraphEditor::Combo1_Click);
}

void GraphEditor::createValuePanels()
{
    auto panel = [this](const char* name) {
        auto* p = new Panel(this);
        p->setObjectName(QString::fromLatin1(name));
        return p;
    };
    Panel3D1 = panel("Panel3D1");
    SSPanel1 = panel("SSPanel1");
    SSPanel2 = panel("SSPanel2");
    SSPanel3 = panel("SSPanel3");
    SSPanel3->setCaption(QStringLiteral("SUM array g = k() : h = q()"));
    auto label = [](const QString& caption, QWidget* parent, const char* name) {
        auto* l = new Label(caption, parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        return l;
    };
    Label2 = label(QStringLiteral("Variables"), Panel3D1, "Label2");
    Label3 = label(QStringLiteral("Array Values"), SSPanel1, "Label3");
    Label7 = label(QStringLiteral("Include all numeric operators within the equation i.e. a * b."), SSPanel1, "Label7");
    Label8 = label(QStringLiteral("Use x1 and x2 for horizontal shift."), Panel3D1, "Label8");
    Label5.add(0, new Label(QStringLiteral("Constants"), SSPanel2));
    Label5.add(1, new Label(QStringLiteral("pi = 3.142 : r = 57.30"), SSPanel2));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label3->setFont(bold);
    Label5(0)->setFont(bold);
    Check1 = new CheckBox(QStringLiteral("Range x/10"), Panel3D1);
    Check1->setObjectName(QStringLiteral("Check1"));
    connect(Check1, &CheckBox::clicked, this, &GraphEditor::Check1_Click);

    createEditorValuePairs(*this, SelectButton, InputLabel, ValueCount, 9, Panel3D1, SSPanel1,
                           [this](int index) { SelectButton_Click(index); },
                           [this](int index) { InputLabel_Change(index); });
}

void GraphEditor::createDisplay()
{
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    MSChart1 = new Chart(Picture1);
    MSChart1->setObjectName(QStringLiteral("MSChart1"));
    MSChart1->setColumnCount(3);
    ExpressionKeypad::Hooks hooks;
    hooks.expressionText = [this](int i) { return EquationTextBox(i) ? EquationTextBox(i)->text() : QString(); };
    hooks.setExpression = [this](int i, const QString& text) {
        EquationTextBox.ifPresent(i, [&](TextBox* box) { box->setText(text); });
    };
    hooks.targetName = [this](int i) { return Label1(i) ? Label1(i)->caption() : QString(); };
    Frame = new ExpressionKeypad(ExpressionKeypad::Variant::Graph, Keypad, hooks, Picture1);
    Label9 = new Label(Picture1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label9->setMargin(8);
    Label9->setAutoFillBackground(true);
    Label9->hide();
}

QAction* GraphEditor::toolbarButton(int index) const
{
    return index == 1 ? m_notesButton : index == 2 ? m_graphsButton : nullptr;
}

void GraphEditor::layoutControls()
{
    const int w = clientWidth();
    const int h = clientHeight();
    const int toolbarHeight = Toolbar1->sizeHint().height();
    Toolbar1->setGeometry(0, 0, w, toolbarHeight);

    // Left column: the expressions, the buttons and the value panels.
    const int left = 6;
    const int columnWidth = 410;
    int y = toolbarHeight + 4;
    for (int i = 0; i < 3; ++i) {
        Label1(i)->setGeometry(left, y, columnWidth, 16);
        EquationTextBox(i)->setGeometry(left, y + 17, columnWidth, 24);
        Label4(i)->setGeometry(left, y + 42, columnWidth, 16);
        y += 60;
    }
    ReFreshButton->setGeometry(left, y, 56, 26);
    Examples->setGeometry(left + 60, y, 70, 26);
    Clear(0)->setGeometry(left + 134, y, 120, 26);
    Clear(1)->setGeometry(left + 258, y, 110, 26);
    y += 30;
    Combo1->setGeometry(left, y, 170, 24);
    y += 28;

    auto placePairs = [this](int first, int count, int top, int pairWidth) {
        for (int n = 0; n < count; ++n) {
            const int x = 4 + n * (pairWidth + 2);
            SelectButton(first + n)->setGeometry(x, top, pairWidth, 22);
            InputLabel(first + n)->setGeometry(x, top + 24, pairWidth, 20);
        }
    };
    Panel3D1->setGeometry(left, y, columnWidth, 108);
    Label2->setGeometry(6, 3, 200, 16);
    placePairs(0, 9, 21, 43);
    Check1->setGeometry(6, 68, 120, 18);
    Label8->setGeometry(6, 88, columnWidth - 12, 16);
    y += 112;
    SSPanel1->setGeometry(left, y, columnWidth, 104);
    Label3->setGeometry(6, 3, 200, 16);
    placePairs(9, 10, 21, 38);
    Label7->setGeometry(6, 68, columnWidth - 12, 32);
    y += 108;
    SSPanel2->setGeometry(left, y, columnWidth, 24);
    Label5(0)->setGeometry(6, 4, 90, 16);
    Label5(1)->setGeometry(100, 4, 300, 16);
    y += 28;
    SSPanel3->setGeometry(left, y, columnWidth, 24);

    // Right: the display area and its three views.
    const int pictureLeft = left + columnWidth + 8;
    const int pictureTop = toolbarHeight + 4;
    Picture1->setGeometry(pictureLeft, pictureTop, qMax(50, w - pictureLeft - 6), qMax(50, h - pictureTop - 6));
    const QRect inside(0, 0, Picture1->width(), Picture1->height());
    MSChart1->setGeometry(inside);
    Frame->setGeometry(inside);
    Label9->setGeometry(inside);
}

// ---- Load and frame events -------------------------------------------------

void GraphEditor::onLoad()
{
    ScriptControl1 = std::make_unique<script::ScriptEngine>();
    CurrentPicture = Picture1;
    InputSuppressed = -1;
    Frame->hide();
    Frame->MoveTo->setEnabled(false);
    StatisticsFlag = 0;
    RangeX1 = -100;
    RangeX2 = 100;
    send(QStringLiteral("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
    SetDefaultEquations();
    SetDefaultValues();
    for (const KeypadKey& key : ExpressionKeypad::keys(ExpressionKeypad::Variant::Graph))
        Frame->Digits.ifPresent(key.index, [&](CommandButton* button) { button->setCaption(key.caption); });
    TextScaleY = 1;
    Combo1->addItems(StatisticsItems);
    Combo1->setCurrentIndex(0); // shows the first item without choosing it
    Combo2->addItems(sampleItems());
    Combo2->setCurrentIndex(0);
    onResize();
    SetUpGraphEditor();
}

void GraphEditor::SetUpGraphEditor()
{
    showForm();
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    FormNumber = GraphFormNumber;
    ToolbarFlag1 = ToolbarFlag2 = ToolbarFlag3 = ToolbarFlag4 = ToolbarFlag5 = 0;
    for (int index = 0; index < ValueCount; ++index)
        SelectButton(index)->setCaption(QString::fromLatin1(ValueButtons[index].caption));
    QString text;
    FormatDecimal(static_cast<double>(RangeX1), text, -1);
    InputLabel(X1Index)->setCaption(text);
    FormatDecimal(static_cast<double>(RangeX2), text, -1);
    InputLabel(X2Index)->setCaption(text);
    RePlot();
    FillGraphHelpText();
}

void GraphEditor::onActivate()
{
    HideToolbarButtons();
}

void GraphEditor::onResize()
{
    if (m_sizing)
        return;
    m_sizing = true;
    setHeightTwips(WindowHeight);
    setWidthTwips(WindowWidth);
    layoutControls();
    m_sizing = false;
}

void GraphEditor::onQueryUnload(bool& /*cancel*/) {}

// ---- Values -----------------------------------------------------------------

void GraphEditor::send(const QString& statement)
{
    if (ScriptControl1)
        ScriptControl1->executeStatement(statement);
}

void GraphEditor::SetDefaultValues()
{
    for (const DefaultValue& value : DefaultValues) {
        if (value.index >= 0)
            writeLabelQuietly(InputLabel, value.index, QString::fromLatin1(value.label));
    }
    for (const DefaultValue& value : DefaultValues) {
        if (value.statement)
            send(QString::fromLatin1(value.statement));
    }
}

void GraphEditor::SetDefaultEquations()
{
    for (int i = 0; i < 3; ++i)
        EquationTextBox.ifPresent(i, [&](TextBox* box) { box->setText(DefaultEquations[i]); });
}

void GraphEditor::SelectButton_Click(int index)
{
    CurrentPicture = Picture1;
    // The entry takes the editor's own kind, whatever window set the kind
    // last: element 119 of SelectedSubTopic is the optics window's sub-topic
    // (the form number is shared), not a state of this editor's.
    const QString kind = (index == X1Index || index == X2Index) ? IntegerKind : DecimalKind;
    openEditorValueEntry(*this, InputLabel(index), index, kind);
}

int32_t GraphEditor::enteredRangeValue()
{
    double value = roundHalfEven(LeadingNumber(InputValueText()));
    CheckInputValue(value, RangeLimit, -1);
    return toInt32(value).value_or(0);
}

void GraphEditor::InputLabel_Change(int index)
{
    if (InputSuppressed != 0)
        return;
    if (index == X1Index)
        RangeX1 = enteredRangeValue();
    else if (index == X2Index)
        RangeX2 = enteredRangeValue();
    else
        sendValue(index);
    RePlot();
}

void GraphEditor::sendValue(int index)
{
    if (index < 0 || index >= ValueCount || !ValueButtons[index].statement || !InputLabel(index))
        return;
    send(QString::fromLatin1(ValueButtons[index].statement) + InputLabel(index)->caption());
}

// ---- Buttons and lists --------------------------------------------------------

void GraphEditor::Check1_Click()
{
    RePlot();
}

void GraphEditor::Check2_Click()
{
    EvaluateAndPlot();
}

void GraphEditor::Combo1_Click()
{
    const int item = Combo1->listIndex();
    if (item >= 0 && item < static_cast<int>(std::size(StatisticsFlags)))
        StatisticsFlag = StatisticsFlags[item];
    RePlot();
}

void GraphEditor::Combo2_Click()
{
    const int item = Combo2->listIndex();
    RangeX1 = -100;
    RangeX2 = 100;
    auto setRangeLabels = [this](const char* x, const char* x1, const char* x2) {
        writeLabelQuietly(InputLabel, XIndex, QString::fromLatin1(x));
        writeLabelQuietly(InputLabel, X1Index, QString::fromLatin1(x1));
        writeLabelQuietly(InputLabel, X2Index, QString::fromLatin1(x2));
    };
    setRangeLabels("10", "-100", "100");
    if (item >= 1 && item <= 8) {
        for (int i = 0; i < 3; ++i)
            EquationTextBox.ifPresent(i, [&](TextBox* box) { box->setText(SampleEquations[item - 1][i]); });
    }
    if (item == 5) {
        setRangeLabels("90", "0", "360");
        Check1->setChecked(false); // quietly: the re-plot follows below
        RangeX1 = 0;
        RangeX2 = 360;
    } else if (item == 8) {
        setRangeLabels("1", "-360", "360");
        Check1->setChecked(false);
        RangeX1 = -360;
        RangeX2 = 360;
    }
    RePlot();
}

void GraphEditor::Clear_Click(int index)
{
    if (index == 0) {
        const bool clearing = ClearEquationsToggle == 0;
        ClearEquationsToggle = clearing ? -1 : 0;
        if (clearing) {
            Clear(0)->setCaption(QStringLiteral("Default Equat."));
            Keypad.EditBuffer.clear();
            // An empty equation has no value: no result of the cleared one
            // stays under its box.
            for (int i = 0; i < 3; ++i) {
                EquationTextBox.ifPresent(i, [](TextBox* box) { box->clear(); });
                Label4.ifPresent(i, [](Label* label) { label->setCaption(QString()); });
            }
        } else {
            SetDefaultEquations();
            Clear(0)->setCaption(QStringLiteral("Clear Equations"));
        }
    } else if (index == 1) {
        const bool clearing = ClearValuesToggle == 0;
        ClearValuesToggle = clearing ? -1 : 0;
        if (clearing) {
            Clear(1)->setCaption(QStringLiteral("Default Values"));
            for (int i = 0; i < ValueCount; ++i)
                writeLabelQuietly(InputLabel, i, QStringLiteral("0"));
            for (const ValueButton& value : ValueButtons) {
                if (value.statement)
                    send(QString::fromLatin1(value.statement) + QLatin1Char('0'));
            }
        } else {
            SetDefaultValues();
            Clear(1)->setCaption(QStringLiteral("Clear Values"));
        }
    }
}

void GraphEditor::Examples_Click()
{
    DummyTrig1 = DummyTrig1 == 0 ? -1 : 0;
    ShowChartOrKeypad();
}

void GraphEditor::ShowChartOrKeypad()
{
    const bool chart = DummyTrig1 == 0;
    MSChart1->setVisible(chart);
    Frame->setVisible(!chart);
    Examples->setCaption(chart ? QStringLiteral("Edit") : QStringLiteral("Graphs"));
}

void GraphEditor::ReFreshButton_Click()
{
    DummyTrig1 = 0;
    ShowChartOrKeypad();
    RePlot();
}

void GraphEditor::Toolbar1_ButtonClick(int button)
{
    if (button == 1) {
        Label9->show();
        Label9->raise();
        Frame->hide();
        MSChart1->hide();
    } else if (button == 2) {
        Label9->hide();
        Frame->hide();
        MSChart1->show();
        DummyTrig1 = 0;
    }
}

void GraphEditor::FillGraphHelpText()
{
    Label9->setCaption(notesText());
}
