/*
 * Runs the window in which a student fills a sixteen-row grid of values and frequencies and sees
 * one of seven charts drawn from it. A cell's caption is the working copy of its number: clicks
 * and keys open the input window, the change handlers accept or refuse what comes back, and
 * RedrawChart copies the captions into m_table and calls the drawing function of the chosen kind.
 * The change handlers act while InputSuppressed is 0, so the code's own caption writes go through
 * writeQuietly. Choosing another kind runs SetUpStatsEditor, which decides between keeping the
 * student's entries and filling in sample data.
 */
#include "editors/StatsEditor.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/TabOrder.h"
#include "platform/TextFit.h"
#include "platform/Twips.h"
#include "shell/InputForm.h"
#include "shell/LateBinding.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/ToolbarIcons.h"
#include "shell/ValueEntry.h"
#include "shell/WindowServices.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QToolBar>
#include <cmath>
#include <vector>

// Index of this window's entry in SelectedSubTopic, and the value put into FormNumber during
// set-up.
const int16_t StatsEditor::StatsFormNumber = formNumberOf("StatsEditor");

namespace {

using stats::RowCount;
using stats::StatsTable;

// The fixed window size and the designed places of the controls, in twips.
constexpr double WindowWidth = 14235;
constexpr double WindowHeight = 9615;
// Logical size of Picture1. The charts draw in these units whatever the pixel size of the picture,
// so a change here moves what they draw.
constexpr double PictureScaleWidth = 581;
constexpr double PictureScaleHeight = 445;

// The values serve as indexes into ChartKinds and ChartNotes and as list positions in Combo1, so
// an inserted or reordered kind has to change in all of these places together.
enum ChartKind : int16_t {
    FrequencyPolygon = 0, GroupedPolygon = 1, BarChart = 2, Histogram = 3, UnequalHistogram = 4,
    CumulativePolygon = 5, PieChart = 6
};

// One chart kind: its list entry (also the caption's last part), its column
// heading, the height of the calculations page and its chart.
struct ChartKindEntry {
    const char* entry;
    const char* heading;
    // In pixels; drawChart applies it before calling the chart and leaves the page's width as it
    // is.
    int calcHeight;
    void (*draw)(StatsTable&);
};
// Must stand in the order of ChartKind, because a kind finds its entry by position. The runs of
// blanks in the headings line the words up with the grid's columns, which is why the heading label
// is kept from wrapping.
const ChartKindEntry ChartKinds[] = {
    {"Frequency Polygon.", "Data(x)       Freq.(f)", 148, stats::DrawFrequencyPolygon},
    {"Frequency Polygon (Grouped Data).", "Class x1 to x2    Freq.(f)", 148, stats::DrawGroupedFrequencyPolygon},
    {"Bar Chart.", "Labels          Freq.(f)", 148, stats::DrawBarChart},
    {"Histogram.", "Class x1 to x2    Freq.(f)", 148, stats::DrawHistogram},
    {"Histogram (Unequal Class Intervals).", "Class x1 to x2    Freq.(f)", 148, stats::DrawUnequalHistogram},
    {"Cumulative Frequency Polygon.", "Class x1 to x2    Freq.(f)", 300, stats::DrawCumulativePolygon},
    {"Pie Chart.", "Labels          Freq.(f)", 267, stats::DrawPieChart},
};
// Also sizes ChartNotes, so a kind added here needs its four paragraphs there at the same
// position.
constexpr int ChartKindCount = static_cast<int>(std::size(ChartKinds));

// The kinds whose classes all take row 0's width: only row 0's is entered.
bool usesEqualClasses(int kind)
{
    // For these kinds FillEqualClasses writes rows 1 onwards from row 0, and ShowGridRows disables
    // the class cells of those rows.
    return kind == GroupedPolygon || kind == Histogram || kind == CumulativePolygon;
}

const ChartKindEntry* chartKindEntry(int kind)
{
    // The kind comes from a shared array, so it is checked before it is used as an index. Callers
    // have to handle the null given for a number outside 0 to 6.
    return kind >= 0 && kind < ChartKindCount ? &ChartKinds[kind] : nullptr;
}

// One label per grid row, so the bar chart and the pie can show sixteen rows; a larger RowCount
// would need more labels.
const char* const MonthLabels[RowCount] = {"JAN 07", "FEB 07", "MAR 07", "APR 07", "MAY 07", "JUN 07",
                                           "JUL 07", "AUG 07", "SEP 07", "OCT 07", "NOV 07", "DEC 07",
                                           "JAN 08", "FEB 08", "MAR 08", "APR 08"};

// The fixed sample of the unequal classes: x1, x2, f.
const int UnequalSample[RowCount][3] = {
    {2, 13, 64},  {14, 14, 23}, {15, 19, 7},  {20, 23, 56}, {24, 24, 12}, {25, 33, 65}, {34, 37, 14}, {38, 41, 23},
    {42, 43, 47}, {44, 44, 76}, {45, 49, 42}, {50, 54, 85}, {55, 55, 34}, {56, 61, 43}, {62, 64, 57}, {65, 65, 86},
};
// These are class frequencies and not running totals; they add up to 1202. They fill sixteen rows,
// which is why this kind shows the whole grid.
const int CumulativeSample[RowCount] = {2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1};

const QString EntryKind = QStringLiteral("Positive Integer No.");

// Pixels between a value cell's frame and its caption at either side.
constexpr int CellClearance = 2;
// The smallest size a cell's caption shrinks to, in points.
constexpr double SmallestCellPoints = 6.0;
// The background of the value cell with the keyboard focus.
const QColor FocusedCellColour(204, 228, 255);

// The four notes paragraphs of each chart kind.
const char* const ChartNotes[ChartKindCount][4] = {
    {"A frequency polygon is a chart that represents numbers of individual items, data that can only be whole "
     "numbers such as the number of children in a family or of vehicles passing a point. The points are joined by "
     "straight lines; a smooth shape drawn by hand through them is called a frequency curve.",
     "The line to join up the points simply shows a trend. No values are to be read from the line between the "
     "points: there is no such thing as half a child.",
     "The data values for x are labels only and take no part in the calculation. Enter the number of occurrences "
     "of each value as its frequency (f); the polygon is redrawn after each entry.",
     "Using your maths textbook find a suitable list of data and enter it here. The shape of the polygon should be "
     "recognisable from the book's chart, although the scale may differ."},
    {"This frequency polygon displays grouped data. When there are many different values, such as examination "
     "results out of 100, the data is grouped into classes so that the chart shows the distribution clearly.",
     "When data is grouped it can also be displayed as a histogram. The dashed bars drawn here are that histogram, "
     "the framework on which the polygon is built.",
     "The line is drawn at each class midpoint. The dots are the recorded values of the classes; the midpoint is "
     "taken as the average value of all the items in its class.",
     "Because the intervals in this instance will always be the same, only x2 of the first row needs setting. x1 "
     "is 1, the class width is x2 minus x1 and the other rows fill in automatically. Then enter the frequencies."},
    {"A bar graph or bar chart is a graphical display of values by bars of equal width, one for each item or "
     "category.",
     "The numerical amounts (frequency) are shown as the vertical length of the bars. Bar charts may also be drawn "
     "with horizontal bars, the lengths then being read along the horizontal axis.",
     "In this example the horizontal labels on the chart are calendar months. Monthly data such as rainfall or a "
     "bank balance is often shown this way.",
     "The frequency is just a statistical term to indicate a value or a count of occurrences. \"It rained on 25 "
     "days\" gives a frequency of 25 for that month."},
    {"A histogram is a chart to represent a frequency distribution diagrammatically. The class intervals are "
     "marked along the horizontal axis and a bar is drawn from each.",
     "The height of the vertical bar is proportional to the class frequency. Here the classes are of equal width: "
     "set x2 of the first row and the other classes fill in.",
     "This topic also introduces 'frequency density'. Frequency density is the frequency divided by the class "
     "width. It matters when classes are of unequal width, since the area of a bar then represents its frequency.",
     "To plot your original frequency values make x2 = x1. Compare your chart with one in a textbook."},
    {"Data collected from statistical observations will not always fit exactly into classes of equal width. A "
     "histogram of unequal class intervals needs a modified chart.",
     "Plotting the horizontal positions on the chart is straight forward. The bar heights are taken from the "
     "frequency density of each class, so that the area of each bar represents its frequency.",
     "Here you have the opportunity to input both the data frequency and the class widths. A class interval of 1 "
     "has x1 = x2. There must be no gaps between the classes.",
     "The values on the horizontal scale are those for x1 only; x2 is one less than the next x1. Work through the "
     "topic by entering the classes first and then their frequencies."},
    {"Cumulative frequency is the sum of all the preceding frequencies in the list. Plotted against the class "
     "ends it gives the cumulative frequency polygon; drawn as a smooth curve it is called an ogive.",
     "By using a table of cumulative frequencies rather then class frequencies the number of observations in any "
     "range can be counted directly.",
     " The shape of the cumulative frequency polygon is characteristic of normally distributed data: slow at first, "
     "steep in the middle and levelling off at the top.",
     "Once the cumulative frequency polygon or curve is plotted for the sample or control group. it can be used to "
     "predict the results of a similar group. The more observations, the more reliable the prediction."},
    {"The pie chart is often used in the media to show relative values. It is seen in newspapers, in reports and on "
     "television.",
     "Each of the statistical values is shown as a proportional area of the pie, and the areas together make up "
     "the whole pie.",
     "Labels need to be attached to each area for ease of identification. Here they are the months; pie charts are "
     "also used for a bank balance, rainfall or the costs of a business.",
     "Pie charts only show relative values. To read the values themselves use a bar chart with a value scale."},
};

int px(double twips)
{
    // A measure that cannot be converted becomes 0 pixels, so layout goes on with a collapsed
    // control instead of stopping.
    return platform::pixelsFromTwips(twips).value_or(0);
}

// The grid's number of a caption: its leading number.
double cellNumber(const Label* cell)
{
    // A missing cell reads as 0, the same as a caption of "0". Code that must tell the two apart
    // uses strictNumber.
    return cell ? LeadingNumber(cell->caption()) : 0.0;
}

// A caption that is a number as a whole (the class fill stops at one that is not).
std::optional<double> strictNumber(const Label* cell)
{
    if (!cell)
        return std::nullopt;
    bool ok = false;
    const double value = TrimBlanks(cell->caption()).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The whole number of a frequency caption; none when it is not a 16-bit number.
std::optional<int16_t> frequencyOf(const Label* cell)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A caption of 40000 is
    // beyond 32767 and gives none, on which callers keep the frequency they had or take 0.
    return toInt16(roundHalfEven(cellNumber(cell)));
}

// The chart toolbar picture: a small bar chart.
QIcon chartIcon()
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawLine(3, 17, 18, 17);
    painter.drawLine(3, 17, 3, 2);
    painter.setBrush(QColor(160, 82, 45));
    // The bars stand on the axis at y = 17: 10 + 7, 5 + 12 and 8 + 9 each come to 17, so a bar's
    // top and height have to change together.
    painter.drawRect(5, 10, 3, 7);
    painter.drawRect(10, 5, 3, 12);
    painter.drawRect(15, 8, 3, 9);
    return QIcon(pixmap);
}

} // namespace

// Creates the controls without placing them. Positions and sizes come from layoutControls, which
// onLoad reaches through onResize before the window is shown.
StatsEditor::StatsEditor() : Form(QString::fromLatin1(FormName))
{
    setCaption(QStringLiteral("Statistics Editor"));
    useFixedFrame(); // its layout has a size of its own
    createControls();
}

StatsEditor::~StatsEditor()
{
    // CurrentPicture is shared with code outside this window, and both picture boxes are child
    // widgets that go when the window does. Clearing it keeps later drawing from using a deleted
    // box; a pointer to another window's picture is left alone.
    if (CurrentPicture == Picture1 || CurrentPicture == Calcbox)
        CurrentPicture = nullptr;
}

int16_t StatsEditor::chartKind() const
{
    // The kind is kept in a shared array and not in a member, so it is read afresh at each use and
    // can also be chosen from outside this window before set-up.
    return SelectedSubTopic[StatsFormNumber];
}

// ---- Controls ---------------------------------------------------------------

void StatsEditor::createControls()
{
    createToolbar();
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColour(Qt::white);
    connect(Picture1, &PictureBox::clicked, this, &StatsEditor::Picture1_Click);
    Label9 = new Label(Picture1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(QFont(QStringLiteral("Arial"), 10));
    Label9->setWordWrap(true);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The notes label lies over the chart as a child of Picture1. Without a filled white
    // background the picture would show between the lines of text.
    Label9->setAutoFillBackground(true);
    QPalette white = Label9->palette();
    white.setColor(QPalette::Window, Qt::white);
    Label9->setPalette(white);
    Label9->hide();

    Calcbox = new PictureBox(this);
    Calcbox->setObjectName(QStringLiteral("Calcbox"));
    Calcbox->hide();
    // The width of 417 pixels stays for the life of the page, since drawChart passes the current
    // width back when it sets a new height.
    Calcbox->setPixelSize(417, 148);

    SSPanel2 = new Panel(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    createGrid();
}

void StatsEditor::createToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    m_notesButton = Toolbar1->addAction(toolbarIcon(3), QString());
    m_notesButton->setToolTip(QStringLiteral("Notes"));
    m_graphsButton = Toolbar1->addAction(chartIcon(), QString());
    m_graphsButton->setToolTip(QStringLiteral("Graphs"));
    // The numbers 1 and 2 are the button indexes that toolbarButton and Toolbar1_ButtonClick go
    // by, so the three places must agree.
    connect(m_notesButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
    connect(m_graphsButton, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
    tabReachesToolbar(*Toolbar1);
    Combo1 = new ComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    connect(Combo1, &ComboBox::clicked, this, &StatsEditor::Combo1_Click);
}

void StatsEditor::createGrid()
{
    SSPanel1 = new Panel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    Label2 = new Label(SSPanel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    m_gridFont = QFont(QStringLiteral("Arial"), 8);
    const QFont& gridFont = m_gridFont;
    // Builds one grid label. A plain one serves for the row numbers; a boxed one is a value cell,
    // with a frame, a white ground, keyboard focus, this window's event filter and automatic
    // fitting of its caption.
    auto cell = [&](bool boxed) {
        auto* label = new Label(SSPanel1);
        label->setFont(gridFont);
        label->setAlignment(Qt::AlignCenter);
        if (boxed) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            // A caption keeps clear of the frame at both sides (the margins
            // stand in for the frame's own, so they include its width).
            const int frame = label->frameWidth();
            label->setContentsMargins(frame + CellClearance, frame, frame + CellClearance, frame);
            label->setAutoFillBackground(true);
            QPalette pale = label->palette();
            pale.setColor(QPalette::Window, Qt::white);
            label->setPalette(pale);
            // The value cells take the focus from Tab, the arrow keys and a click.
            label->setFocusPolicy(Qt::StrongFocus);
            // Brings the cell's key presses and focus changes to eventFilter, which is where
            // Space, Enter and the arrow keys get their meaning.
            label->installEventFilter(this);
            // This connection does not look at InputSuppressed, so captions written by
            // writeQuietly are fitted as well as those the student enters.
            connect(label, &Label::changed, this, [this, label] { fitCellCaption(label); });
        }
        return label;
    };
    // The row number is the index under which the cells are added, and the handlers connected
    // below receive it as their row. Rows count from 0 throughout, also in the numbers shown
    // beside the grid.
    for (int row = 0; row < RowCount; ++row) {
        Nlabel.add(row, cell(false));
        Nlabel(row)->setCaption(QString::number(row));
        Values.add(row, cell(true));
        Values1.add(row, cell(true));
        Freq.add(row, cell(true));
    }
    Values.connectEach(&Label::clicked, this, [this](int row) { Values_Click(row); });
    Values1.connectEach(&Label::clicked, this, [this](int row) { Values1_Click(row); });
    Freq.connectEach(&Label::clicked, this, [this](int row) { Freq_Click(row); });
    // The change handlers are connected after the row numbers have been written, and the first
    // contents of the value cells come later, through writeQuietly, so building the grid draws no
    // chart.
    Values.connectEach(&Label::changed, this, [this](int row) { Values_Change(row); });
    Values1.connectEach(&Label::changed, this, [this](int row) { Values1_Change(row); });
    Freq.connectEach(&Label::changed, this, [this](int row) { Freq_Change(row); });

    Label1 = new Label(QStringLiteral("No. Values"), SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(gridFont);
    // The heading keeps its runs of blanks on one line.
    for (Label* heading : {Label1, Label2}) {
        heading->setWordWrap(false);
        heading->setTextFormat(Qt::PlainText);
    }
    Label2->setFont(QFont(QStringLiteral("Arial"), 7));
    Combo2 = new ComboBox(SSPanel1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    connect(Combo2, &ComboBox::clicked, this, &StatsEditor::Combo2_Click);
}

QAction* StatsEditor::toolbarButton(int index) const
{
    // An index other than 1 or 2 has no button and gives null.
    return index == 1 ? m_notesButton : index == 2 ? m_graphsButton : nullptr;
}

void StatsEditor::layoutControls()
{
    const int toolbarHeight = px(480) - 2;
    Toolbar1->setGeometry(0, 0, clientWidth(), toolbarHeight);
    Combo1->setGeometry(px(6000), 4, px(4815), toolbarHeight - 8);
    // The kind list is a child of the window and not of the toolbar, yet it lies over the
    // toolbar's strip; without raising it the toolbar could cover it. Starting 4 pixels down and 8
    // pixels shorter, it keeps 4 pixels clear above and below.
    Combo1->raise();
    Picture1->setGeometry(px(120), px(480), px(11655), px(8535));
    Picture1->setScale(0, 0, PictureScaleWidth, PictureScaleHeight);
    Label9->setGeometry(px(120), px(120), px(11400), px(8820));
    SSPanel1->setGeometry(px(11880), px(480), px(2175), px(7095));
    SSPanel2->setGeometry(px(11880), px(7680), px(2175), px(1335));
    Label2->setGeometry(px(360), px(240), px(1695), px(255));
    Label1->setGeometry(px(120), px(6630), px(960), px(255));
    Combo2->setGeometry(px(1080), px(6600), px(975), px(300));
    for (int row = 0; row < RowCount; ++row) {
        // Rows are 360 twips apart and 255 high: row 15 starts at 600 + 360 * 15 = 6000 and ends
        // at 6255, above the row-count list at 6600. More rows, or a larger pitch, would run into
        // that list.
        const int top = px(600 + 360 * row);
        const int h = px(255);
        Nlabel(row)->setGeometry(px(120), top, px(270), h);
        // The width of this column and the left edge of the frequency column depend on the chart
        // kind and belong to ShowGridRows, so here they are read back and kept while the top and
        // height are set.
        Values(row)->move(px(420), top);
        Values(row)->resize(Values(row)->width(), h);
        Values1(row)->setGeometry(px(960), top, px(495), h);
        Freq(row)->move(Freq(row)->x(), top);
        Freq(row)->resize(px(495), h);
    }
}

// ---- Load and frame events -------------------------------------------------

void StatsEditor::onLoad()
{
    TopicHeading = QStringLiteral("STATISTICS EDITOR");
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    // Keeps the change handlers quiet while the window is being built and filled. Entry is opened
    // later, by cellClicked.
    InputSuppressed = -1;
    TextScaleY = 1;
    if (platform::RandomSource* random = platform::services().random)
        random->randomize();
    // The lists show their first entries without choosing them.
    for (int n = 4; n <= 15; ++n)
        Combo2->addItem(SignedShortText(static_cast<double>(n)));
    Combo2->setCurrentIndex(0);
    for (const ChartKindEntry& kind : ChartKinds)
        Combo1->addItem(QString::fromLatin1(kind.entry));
    Combo1->setCurrentIndex(0);
    Label9->hide();
    // Lays the controls out first, since SetUpStatsEditor ends by drawing into Picture1 and needs
    // its size and scale in place.
    onResize();
    showForm();
    SetUpStatsEditor();
}

void StatsEditor::onActivate()
{
    NumberFormatMode = 0;
    ActiveTopicForm = this;
    HideToolbarButtons();
    if (ShellHost* host = shellHost()) {
        // Half of the difference in height and width puts the window in the middle of the shell's
        // main window; without a host it stays where it is.
        setTopTwips((host->mainHeightTwips() - heightTwips()) / 2.0);
        setLeftTwips((host->mainWidthTwips() - widthTwips()) / 2.0);
    }
}

void StatsEditor::onResize()
{
    if (m_sizing)
        return;
    // Setting the width or height can itself raise a resize event. The flag makes such a nested
    // call return at once, so the fixed size is set once per outer call and does not recurse.
    m_sizing = true;
    setWidthTwips(WindowWidth);
    setHeightTwips(WindowHeight);
    layoutControls();
    m_sizing = false;
}

// Leaves the cancel argument as it came, so nothing here holds the window open.
void StatsEditor::onQueryUnload(bool& /*cancel*/) {}

// ---- Set-up -------------------------------------------------------------------

void StatsEditor::SetUpStatsEditor()
{
    // Brings grid, lists and chart into line with the current kind. The order matters: LastRow is
    // settled first because ShowGridRows, the class fills and the row-count list depend on it,
    // then the columns are filled, and the chart is drawn last from the finished captions.
    showForm();
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    FormNumber = StatsFormNumber;
    ToolbarFlag1 = ToolbarFlag2 = ToolbarFlag3 = ToolbarFlag4 = ToolbarFlag5 = 0;
    // The student's entries stay when the kind changes; only an untouched or
    // empty table takes the kind's sample data.
    if (holdsStudentData()) {
        // The student's data are the rows shown: rows that come into view for
        // the cumulative kind's sixteen rows start empty rather than bring in
        // the sample's frequencies.
        if (chartKind() == CumulativePolygon) {
            // A value of 0 or more means the grid is on loan to the cumulative kind and holds the
            // last row to go back to. Choosing that kind again while it is shown must not
            // overwrite it with 15, hence the test.
            if (m_rowsBeforeCumulative < 0)
                m_rowsBeforeCumulative = LastRow;
            for (int row = LastRow + 1; row < RowCount; ++row) {
                writeQuietly(Freq(row), QStringLiteral("0"));
                m_table.frequencies[row] = 0;
                // With the marks beyond LastRow cleared, a mark found there on the way back can
                // come only from typing done while the sixteen rows were in view.
                m_typedRows[row] = false;
            }
            LastRow = 15;
        } else if (m_rowsBeforeCumulative >= 0) {
            // Back from the cumulative kind's sixteen rows to the student's
            // own, with any row typed beyond them there.
            int16_t last = m_rowsBeforeCumulative;
            // Raises the last row to the highest one typed in beyond the student's own. With 12
            // kept and a frequency typed in row 14, rows 0 to 14 stay in view, row 13 among them.
            for (int row = last + 1; row < RowCount; ++row) {
                if (m_typedRows[row])
                    last = static_cast<int16_t>(row);
            }
            LastRow = last;
            m_rowsBeforeCumulative = -1;
        }
        ShowGridRows();
        // Classes the student did not type are replaced by the new kind's sample columns while the
        // typed frequencies stay. Typed classes are kept, and are then completed in the way the
        // new kind needs.
        if (!m_typedClasses) {
            fillSampleColumns();
        } else if (chartKind() == UnequalHistogram && m_unequalClasses) {
            // The unequal classes the student typed, whatever kind was shown since.
            for (int row = 0; row < RowCount; ++row) {
                writeQuietly(Values(row), (*m_unequalClasses)[row].first);
                writeQuietly(Values1(row), (*m_unequalClasses)[row].second);
            }
        } else if (usesEqualClasses(chartKind())) {
            // Row 0's class stays as entered and the rows below are rewritten from it, which
            // replaces unequal classes carried over from another kind.
            FillEqualClasses();
        }
    } else {
        // Nothing of the student's is left to keep, so the grid goes back to thirteen rows and any
        // loan to the cumulative kind is forgotten. For that kind FillSampleData raises LastRow to
        // 15 afterwards.
        LastRow = 12;
        m_rowsBeforeCumulative = -1;
        ShowGridRows();
        FillSampleData();
    }
    if (chartKind() == UnequalHistogram)
        followOnUnequalClasses();
    // The row-count list shows the rows in use: its entry is the last row's
    // index (" 12" for the thirteen rows 0 to 12), and the kind list the kind
    // set up.
    Combo2->setCurrentIndex(LastRow - 4);
    // The kind can have been chosen without this list, so the list is made to follow it here.
    Combo1->setCurrentIndex(chartKind());
    Combo2->setEnabled(true);
    if (const ChartKindEntry* kind = chartKindEntry(chartKind()))
        Label2->setCaption(QString::fromLatin1(kind->heading));
    if (chartKind() == CumulativePolygon) {
        // The cumulative kind is fixed at sixteen rows, so the row-count list is switched off; the
        // line that enables it above undoes this when another kind is chosen.
        ToolbarFlag4 = -1;
        Combo2->setEnabled(false);
    }
    RedrawChart();
}

void StatsEditor::ShowGridRows()
{
    // Starts from an empty grid, so rows beyond LastRow and a class-end column left from the last
    // kind disappear without being handled case by case.
    for (int row = 0; row < RowCount; ++row) {
        for (Label* cell : {Nlabel(row), Values(row), Values1(row), Freq(row)})
            cell->hide();
    }
    // Widths and positions in twips within a panel 2175 wide. With class ends shown, the columns
    // run 420 to 915, 960 to 1455 and 1560 to 2055. Labels widened to 1010 end at 1430, in the
    // space of the hidden class-end column and clear of the frequencies at 1560.
    auto place = [this](int valuesWidth, int freqLeft) {
        for (int row = 0; row < RowCount; ++row) {
            Values(row)->resize(px(valuesWidth), Values(row)->height());
            Freq(row)->move(px(freqLeft), Freq(row)->y());
        }
    };
    auto showRows = [this](bool withClassEnd) {
        for (int row = 0; row <= LastRow && row < RowCount; ++row) {
            Nlabel(row)->show();
            Values(row)->show();
            Values1(row)->setVisible(withClassEnd);
            Freq(row)->show();
        }
    };
    // The cells' widths change with the kind: their captions are fitted again.
    const auto refit = qScopeGuard([this] {
        // Runs as the method returns, after the chosen case has set the new widths. Fitting any
        // earlier would measure the captions against the old ones.
        for (int row = 0; row < RowCount; ++row) {
            for (Label* cell : {Values(row), Values1(row), Freq(row)})
                fitCellCaption(cell);
        }
    });
    switch (chartKind()) {
    // The x values are plain row labels here, so their cells are disabled. That keeps both the
    // mouse and the arrow keys off them, as cellClicked and takesEntry check for it.
    case FrequencyPolygon:
        showRows(false);
        place(495, 1260);
        for (int row = 0; row < RowCount; ++row)
            Values(row)->setEnabled(false);
        break;
    case BarChart:
    case PieChart:
        showRows(false);
        place(1010, 1560);
        for (int row = 0; row < RowCount; ++row) {
            Values(row)->setEnabled(false);
            Values1(row)->hide();
        }
        break;
    // Both limits of a class can be entered in the rows in view. Rows added later are enabled when
    // Combo2_Click calls this method again.
    case UnequalHistogram:
        showRows(true);
        place(495, 1560);
        for (int row = 0; row <= LastRow && row < RowCount; ++row) {
            Values(row)->setEnabled(true);
            Values1(row)->setEnabled(true);
        }
        break;
    default: // the equal classes: only row 0's class is entered
        showRows(true);
        place(495, 1560);
        for (int row = 0; row < RowCount; ++row) {
            Values(row)->setEnabled(row == 0);
            Values1(row)->setEnabled(row == 0);
        }
        break;
    }
}

int16_t StatsEditor::randomFrequency() const
{
    platform::RandomSource* random = platform::services().random;
    const double r = random ? random->next() : 0.0;
    // For a number r from 0 up to but not including 1 the result lies between 1 and 10: 0.73 gives
    // 7 + 1 = 8. Without a random source r is 0 and each sample frequency is 1.
    return static_cast<int16_t>(std::floor(r * 10.0)) + 1;
}

void StatsEditor::writeQuietly(Label* cell, const QString& text)
{
    if (!cell)
        return;
    // The earlier value is put back instead of 0, so a quiet write made while input is already
    // suppressed does not switch the change handlers on.
    const int16_t before = InputSuppressed;
    InputSuppressed = -1;
    cell->setCaption(text);
    InputSuppressed = before;
}

void StatsEditor::FillSampleData()
{
    // Must come first: for the cumulative kind it raises LastRow to 15, and markRowsShown at the
    // end goes by LastRow.
    fillSampleColumns();
    for (int row = 0; row < RowCount; ++row) {
        QString frequency;
        switch (chartKind()) {
        case UnequalHistogram: frequency = QString::number(UnequalSample[row][2]); break;
        case CumulativePolygon: frequency = QString::number(CumulativeSample[row]); break;
        default: frequency = QString::number(randomFrequency()); break;
        }
        writeQuietly(Freq(row), frequency);
    }
    // Stores the frequencies of the whole grid, rows out of view included, while RedrawChart reads
    // the rows in view. Freq_Change falls back on these numbers when it refuses an entry.
    for (int row = 0; row < RowCount; ++row) {
        if (const auto f = frequencyOf(Freq(row)))
            m_table.frequencies[row] = *f;
    }
    // From here the table counts as untouched: holdsStudentData answers false until an entry is
    // accepted, and a change of kind will replace the sample.
    m_typedFrequencies = false;
    m_typedClasses = false;
    m_typedRows.fill(false);
    m_typedClassRows.fill(false);
    m_unequalClasses.reset();
    m_shownRows.fill(false);
    markRowsShown();
}

void StatsEditor::markRowsShown()
{
    // A mark made here stays when the row goes out of view. Combo2_Click uses it to tell a row
    // that comes back from one seen for the first time.
    for (int row = 0; row <= LastRow && row < RowCount; ++row)
        m_shownRows[row] = true;
}

void StatsEditor::fillSampleColumns()
{
    // Writes the class or label columns and leaves the frequencies alone, so SetUpStatsEditor can
    // use it under frequencies the student typed. It covers rows out of view too, which then have
    // their contents ready when they appear.
    for (int row = 0; row < RowCount; ++row) {
        switch (chartKind()) {
        case FrequencyPolygon:
            writeQuietly(Values(row), SignedShortText(static_cast<double>(row)));
            writeQuietly(Values1(row), QString());
            break;
        case BarChart:
        case PieChart: // the hidden second column keeps its text
            writeQuietly(Values(row), QString::fromLatin1(MonthLabels[row]));
            break;
        // The sample classes join without a gap (2 to 13, 14 to 14, 15 to 19), as
        // followOnUnequalClasses requires, so it leaves them unchanged.
        case UnequalHistogram:
            writeQuietly(Values(row), QString::number(UnequalSample[row][0]));
            writeQuietly(Values1(row), QString::number(UnequalSample[row][1]));
            break;
        default: // classes of width 5: 1-5, 6-10, .. 76-80
            writeQuietly(Values(row), QString::number(1 + 5 * row));
            writeQuietly(Values1(row), QString::number(5 + 5 * row));
            break;
        }
    }
    // Called after ShowGridRows, so raising LastRow is not enough: the rows beyond the old last
    // one have to be shown here.
    if (chartKind() == CumulativePolygon) {
        LastRow = 15;
        for (int row = 0; row < RowCount; ++row) {
            for (Label* cell : {Nlabel(row), Values(row), Values1(row), Freq(row)})
                cell->show();
        }
    }
}

bool StatsEditor::holdsStudentData() const
{
    // Two conditions must hold: something was typed, and a row in view has a frequency other than
    // 0. A student who sets the visible frequencies back to 0 therefore gets fresh sample data at
    // the next change of kind, even with typed classes.
    if (!m_typedFrequencies && !m_typedClasses)
        return false;
    for (int row = 0; row <= LastRow && row < RowCount; ++row) {
        if (frequencyOf(Freq(row)).value_or(0) != 0)
            return true;
    }
    return false;
}

void StatsEditor::FillEqualClasses()
{
    // Both limits of row 0 must be whole captions that read as numbers. With an empty or partly
    // numeric one the rows below stay as they are.
    const auto x1 = strictNumber(Values(0));
    const auto x2 = strictNumber(Values1(0));
    if (!x1 || !x2)
        return;
    // Class limits are whole numbers (their entry takes digits only): the
    // width is whole, and each class starts one after the last one's end.
    const double width = roundHalfEven(*x2 - *x1);
    for (int row = 1; row <= LastRow && row < RowCount; ++row) {
        // Reads the end written in the previous pass, so the classes build on each other from the
        // top: 1 to 5 gives 6 to 10, then 11 to 15.
        const auto previousEnd = strictNumber(Values1(row - 1));
        if (!previousEnd)
            return;
        writeQuietly(Values(row), ShortText(*previousEnd + 1));
        writeQuietly(Values1(row), ShortText(*previousEnd + 1 + width));
    }
}

// ---- Value entry ----------------------------------------------------------------

void StatsEditor::cellClicked(Label* cell, int column, int row)
{
    // Also reached from the keyboard through eventFilter, so a hidden or disabled cell is turned
    // away here for both ways in.
    if (!cell || cell->isHidden() || !cell->isEnabled())
        return;
    // Suppressed while the input window is being opened, so caption changes made on the way are
    // not taken for an entry. The 0 at the end lets the change handlers act, until RedrawChart
    // closes entry again.
    InputSuppressed = -1;
    ActiveInputLabel = cell;
    // Has to be set before OpenGridValueInput, which picks its wording by this column.
    EntryColumn = static_cast<int16_t>(column);
    shell::hideWindow(QStringLiteral("CalcForm"));
    if (shell::windowShown(QStringLiteral("Theory")))
        shell::bringWindowToFront(QStringLiteral("Theory"));
    OpenGridValueInput(EntryKind, row);
    InputSuppressed = 0;
}

// ---- The grid from the keyboard ---------------------------------------------------

Label* StatsEditor::gridCell(GridPlace place) const
{
    switch (place.column) {
    case 0: return Values(place.row);
    case 1: return Values1(place.row);
    case 2: return Freq(place.row);
    default: return nullptr;
    }
}

std::optional<StatsEditor::GridPlace> StatsEditor::gridPlaceOf(const QObject* object) const
{
    // The index property gives the row. An object without it is not a grid cell and gives none.
    const QVariant index = object ? object->property("controlIndex") : QVariant();
    if (!index.isValid())
        return std::nullopt;
    const GridPlace place{0, index.toInt()};
    // The index alone does not say which column an object is in, so it is compared with the three
    // cells of that row. A label that matches none of them gives no place.
    for (int column = 0; column < 3; ++column) {
        if (gridCell({column, place.row}) == object)
            return GridPlace{column, place.row};
    }
    return std::nullopt;
}

bool StatsEditor::takesEntry(const Label* cell) const
{
    // Visibility is asked relative to the panel, so a cell counts as usable according to its own
    // state even when the window itself is not on screen.
    return cell && cell->isVisibleTo(SSPanel1) && cell->isEnabled();
}

void StatsEditor::moveGridFocus(GridPlace from, int key)
{
    // Goes through the places in the order given and focuses the first cell that takes an entry.
    // When none does, the focus stays where it is.
    auto focusFirst = [this](auto&& places) {
        for (const GridPlace& place : places) {
            if (Label* cell = gridCell(place); takesEntry(cell)) {
                cell->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    };
    std::vector<GridPlace> places;
    // Up and Down stay in their column and stop at the edge of the grid without wrapping round.
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = key == Qt::Key_Up ? -1 : 1;
        for (int row = from.row + step; row >= 0 && row < RowCount; row += step)
            places.push_back({from.column, row});
    } else {
        // Left and Right run through the grid in reading order, numbering a cell row * 3 + column.
        // From the frequency of row 2, cell 8, Right looks at 9, 10 and 11; in the bar chart the
        // first two are disabled or hidden, so the focus lands on the frequency of row 3.
        const int step = key == Qt::Key_Left ? -1 : 1;
        for (int at = from.row * 3 + from.column + step; at >= 0 && at < RowCount * 3; at += step)
            places.push_back({at % 3, at / 3});
    }
    focusFirst(places);
}

bool StatsEditor::eventFilter(QObject* watched, QEvent* event)
{
    const std::optional<GridPlace> place = gridPlaceOf(watched);
    Label* cell = place ? gridCell(*place) : nullptr;
    if (!cell)
        return Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl, Alt or Shift go on to the base class. The keypad flag is let
        // through because arrow and Enter keys may carry it.
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        switch (key->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key opens the input window once. The repeats are still consumed, so they
            // reach nothing else.
            if (!key->isAutoRepeat()) {
                const auto click = place->column == 0   ? &StatsEditor::Values_Click
                                   : place->column == 1 ? &StatsEditor::Values1_Click
                                                        : &StatsEditor::Freq_Click;
                (this->*click)(place->row);
            }
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            moveGridFocus(*place, key->key());
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Shades the focused cell and turns it white again afterwards. The event is passed on, so
        // the label's own focus handling still takes place.
        QPalette shade = cell->palette();
        shade.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? FocusedCellColour : QColor(Qt::white));
        cell->setPalette(shade);
        break;
    }
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

void StatsEditor::fitCellCaption(Label* cell)
{
    if (!cell)
        return;
    // The caption's advance within the room its margins leave, and no
    // wrapping or cutting as the fit check sees it.
    auto fits = [cell] {
        return cell->fontMetrics().horizontalAdvance(cell->caption()) <= cell->contentsRect().width()
               && captionFits(*cell);
    };
    // Starts from the full grid size each time, so a cell that was shrunk for a long caption grows
    // back when a shorter one arrives.
    QFont fitted = m_gridFont;
    cell->setFont(fitted);
    // Goes down in half points from 8 and ends at 6 at the latest: at 6 the next step would be
    // 5.5, below the limit. A caption still too wide then stays at 6 points.
    while (!fits() && fitted.pointSizeF() - 0.5 >= SmallestCellPoints) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
        cell->setFont(fitted);
    }
}

void StatsEditor::Values_Click(int row) { cellClicked(Values(row), 0, row); }
void StatsEditor::Values1_Click(int row) { cellClicked(Values1(row), 1, row); }
void StatsEditor::Freq_Click(int row) { cellClicked(Freq(row), 2, row); }

void StatsEditor::OpenGridValueInput(const QString& valueKind, int row)
{
    static const char* const Captions[] = {"Value (", "Value to (", "Frequency ("};
    // Holds the column to 0 to 2, the range of the wording table. Column 2 and row 3 give the
    // title "Frequency (3)".
    const int column = std::clamp<int>(EntryColumn, 0, 2);
    InputForm::open(valueKind, QString::fromLatin1(Captions[column]) + QString::number(row) + QLatin1Char(')'));
}

void StatsEditor::Freq_Change(int row)
{
    // Returns during the code's own writes and when no entry is open. An accepted or refused entry
    // below is written back quietly, as a normal write would call this method again from within
    // itself.
    if (InputSuppressed != 0 || row < 0 || row >= RowCount)
        return;
    Label9->hide();
    // The entry as a plain number: "07" stands as "7".  A frequency beyond
    // 16 bits is refused: the row keeps its frequency and shows it again.
    const double entered = LeadingNumber(InputValueText());
    if (const auto f = enteredWholeNumber(entered)) {
        writeQuietly(Freq(row), ShortText(entered));
        m_table.frequencies[row] = *f;
        m_typedFrequencies = true;
        m_typedRows[row] = true;
    } else {
        // m_table still holds the last accepted frequency, because captions are copied into it by
        // RedrawChart, which runs after this line.
        writeQuietly(Freq(row), QString::number(m_table.frequencies[row]));
    }
    RedrawChart();
}

void StatsEditor::classChanged(int row, int column)
{
    // Handles an entry in either class column. The checks run in turn, and each refusal puts the
    // old text back, redraws and returns before the typed marks are set, so a refused entry does
    // not count as the student's data.
    if (InputSuppressed != 0 || row < 0 || row >= RowCount)
        return;
    Label9->hide();
    // The chart holds a class value in a single: a number with more figures
    // than it holds would be drawn as another (123456789 as 123456792), so
    // it is refused and the cell takes back the text it was drawn with.
    if (refusedForFigures(LeadingNumber(InputValueText()))) {
        restoreClassCell(row, column);
        RedrawChart();
        return;
    }
    // A class whose end x2 is below its start x1 is refused: the cell takes
    // back the text it was drawn with, and the student is told which class.
    const double x1 = cellNumber(Values(row));
    const double x2 = cellNumber(Values1(row));
    if ((usesEqualClasses(chartKind()) || chartKind() == UnequalHistogram) && x2 < x1) {
        // Taken before the cell is restored, since the message quotes the limit the student
        // entered and the caption no longer holds it afterwards.
        const QString refused = column == 0 ? Values(row)->caption() : Values1(row)->caption();
        restoreClassCell(row, column);
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(QStringLiteral("The class in row %1 would run from %2 down to %3: a class's end x2 must "
                                       "not be below its start x1.")
                            .arg(row)
                            .arg(column == 0 ? refused : Values(row)->caption(),
                                 column == 1 ? refused : Values1(row)->caption()),
                        QStringLiteral("Class not taken."));
        RedrawChart();
        return;
    }
    // Unequal classes follow on from each other: a class starts one after
    // the end of the class before it, and a new end moves the next class's
    // start along.  An entry that would leave a gap or an overlap, or the
    // next class ending below its start, is refused.
    if (chartKind() == UnequalHistogram && !takeUnequalClass(row, column)) {
        RedrawChart();
        return;
    }
    m_typedClasses = true;
    if (usesEqualClasses(chartKind()))
        FillEqualClasses();
    if (chartKind() == UnequalHistogram) {
        // Marks the row as the student's even when its frequency is 0, so followOnUnequalClasses
        // moves the class whole instead of cutting it to a single value.
        m_typedClassRows[row] = true;
        // Must come before keepUnequalClasses, which does nothing while no set is being kept.
        m_unequalClasses.emplace();
        keepUnequalClasses();
    } else {
        // Classes typed under another kind replace the remembered unequal ones. On return to the
        // unequal histogram the classes then in the grid are used.
        m_unequalClasses.reset();
    }
    RedrawChart();
}

void StatsEditor::keepUnequalClasses()
{
    if (!m_unequalClasses)
        return;
    // Keeps the captions of the whole grid, rows out of view included, so the set can be put back
    // after other kinds have overwritten the columns.
    for (int r = 0; r < RowCount; ++r)
        (*m_unequalClasses)[r] = {Values(r)->caption(), Values1(r)->caption()};
}

void StatsEditor::restoreClassCell(int row, int column)
{
    // m_table holds the captions as RedrawChart last copied them, so this works only before the
    // next redraw; afterwards the refused text would be the stored one.
    writeQuietly(column == 0 ? Values(row) : Values1(row), column == 0 ? m_table.values[row] : m_table.values1[row]);
}

bool StatsEditor::takeUnequalClass(int row, int column)
{
    // Restores the cell first and then explains, so the grid is already in order while the message
    // is up. It returns false for the caller to pass on.
    auto refuse = [this, row, column](const QString& text) {
        restoreClassCell(row, column);
        if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
            boxes->show(text, QStringLiteral("Class not taken."));
        return false;
    };
    // Row 0 has no class before it, so its start is free. For later rows the start is in effect
    // fixed: after a class 2 to 13 only 14 is accepted.
    if (column == 0 && row > 0) {
        const double previousEnd = cellNumber(Values1(row - 1));
        const double start = cellNumber(Values(row));
        if (start != previousEnd + 1)
            return refuse(QStringLiteral("The class in row %1 would start at %2: a class must start one after the end "
                                         "of the class before it, at %3, so that the classes neither overlap nor "
                                         "leave a gap.")
                              .arg(row)
                              .arg(Values(row)->caption(), ShortText(previousEnd + 1)));
    }
    // In the last row in view there is nothing to move along. Rows out of view are not touched
    // here; followOnUnequalClasses brings them into line when they appear.
    if (column == 1 && row < LastRow && row + 1 < RowCount) {
        const double nextStart = cellNumber(Values1(row)) + 1;
        const double shift = nextStart - cellNumber(Values(row + 1));
        if (shift > 0) {
            // A wider class moves the following classes along, each keeping its width.
            for (int r = row + 1; r <= LastRow && r < RowCount; ++r) {
                // The shift is worked out once, before any class moves. With classes 14 to 14, 15
                // to 19 and 20 to 23, changing the first end to 16 gives a next start of 17 and a
                // shift of 2, so the others become 17 to 21 and 22 to 25.
                writeQuietly(Values(r), ShortText(cellNumber(Values(r)) + shift));
                writeQuietly(Values1(r), ShortText(cellNumber(Values1(r)) + shift));
            }
        } else {
            // A narrower one leaves no gap: the next class starts earlier.
            writeQuietly(Values(row + 1), ShortText(nextStart));
        }
    }
    return true;
}

void StatsEditor::followOnUnequalClasses()
{
    // Makes the rows in view join up from the top and gathers one line of text per moved class for
    // a single message at the end. Each pass reads the end the previous pass may have written, so
    // one shift carries on through the rows below.
    QStringList moved;
    for (int row = 1; row <= LastRow && row < RowCount; ++row) {
        const auto previousEnd = strictNumber(Values1(row - 1));
        if (!previousEnd)
            break;
        const double start = *previousEnd + 1;
        const auto x1 = strictNumber(Values(row));
        const auto x2 = strictNumber(Values1(row));
        // A class that already follows on and does not run backwards is left as it is, so calling
        // this on classes in order changes nothing and shows no message.
        if (x1 && x2 && *x1 == start && *x2 >= *x1)
            continue;
        // A class that carries a frequency, or that the student typed, is
        // data: it moves whole, with a word; an empty one just follows on.
        const bool holdsData = m_typedRows[row] || m_typedClassRows[row] || frequencyOf(Freq(row)).value_or(0) != 0;
        if (holdsData && x1 && x2 && *x2 >= *x1) {
            // Past an overlap the class moves along whole; a gap closes by
            // its start moving back.
            const double end = *x1 < start ? *x2 + (start - *x1) : *x2;
            // After an end of 20, a class 15 to 19 overlaps and becomes 21 to 25, moved by 6.
            // After an end of 10 the same class leaves a gap and becomes 11 to 19, its end
            // unchanged. The text is built before the captions are overwritten, as it quotes the
            // old limits.
            moved << QStringLiteral("Row %1: %2 to %3 now runs from %4 to %5.")
                         .arg(row)
                         .arg(Values(row)->caption(), Values1(row)->caption(), ShortText(start), ShortText(end));
            writeQuietly(Values(row), ShortText(start));
            writeQuietly(Values1(row), ShortText(end));
            continue;
        }
        // What remains becomes a class of one value at the next start, which gives the row below a
        // readable end to follow.
        writeQuietly(Values(row), ShortText(start));
        writeQuietly(Values1(row), ShortText(start));
    }
    // Records the adjusted classes before any message. It has an effect only when a typed unequal
    // set is being kept.
    keepUnequalClasses();
    if (moved.isEmpty())
        return;
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(QStringLiteral("The classes of the rows brought back into view no longer followed on from the "
                                   "class before them, which changed while they were out of view. Each keeps its "
                                   "frequency and follows on again:\n")
                        + moved.join(QLatin1Char('\n')),
                    QStringLiteral("Classes moved."));
}

void StatsEditor::Values_Change(int row) { classChanged(row, 0); }
void StatsEditor::Values1_Change(int row) { classChanged(row, 1); }

// ---- Drawing ----------------------------------------------------------------------

void StatsEditor::RedrawChart()
{
    // Redraws from the captions: both pages are cleared, the grid is copied to m_table, the chart
    // is drawn, and the shared drawing state is set back for whoever draws next.
    Calcbox->cls();
    Picture1->cls();
    // The charts are drawn with no text enlargement. The setting is saved rounded to a whole
    // number and put back at the end, so 1.4 would return as 1.
    const double zoom = static_cast<double>(roundHalfEven(TextSizeIncrease));
    TextSizeIncrease = 0;
    TextOffsetX = 0;
    TextScaleY = 1;
    InputSuppressed = 0;
    setBusyPointer(true);

    // The captions of the whole grid are copied, while the numbers below are read for the rows in
    // use. These copied texts are also what restoreClassCell writes back after a refusal.
    m_table.lastRow = LastRow;
    for (int row = 0; row < RowCount; ++row) {
        m_table.values[row] = Values(row)->caption();
        m_table.values1[row] = Values1(row)->caption();
        m_table.freq[row] = Freq(row)->caption();
    }
    for (int row = 0; row <= LastRow && row < RowCount; ++row) {
        // A number beyond the single range fails to read: the row keeps its value.
        const double start = InSingleRange(cellNumber(Values(row)));
        const double end = InSingleRange(cellNumber(Values1(row)));
        if (std::isfinite(start))
            m_table.classStarts[row] = start;
        if (std::isfinite(end))
            m_table.classEnds[row] = end;
        // A caption with no 16-bit number leaves the row's earlier frequency in the table.
        if (const auto f = frequencyOf(Freq(row)))
            m_table.frequencies[row] = *f;
    }
    CurrentPicture = Picture1;
    drawChart();

    TextOffsetX = 0;
    TextScaleY = 1;
    // Has to follow drawChart, which sets the window caption for the chosen kind; taken earlier
    // the panel would show the previous one.
    SSPanel2->setCaption(caption());
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    TextSizeIncrease = zoom;
    setBusyPointer(false);
    // Ends the entry: until cellClicked opens another, the change handlers ignore what happens to
    // the captions.
    InputSuppressed = -1;
}

void StatsEditor::drawChart()
{
    // A kind outside the table draws nothing and leaves the window caption as it was.
    const ChartKindEntry* kind = chartKindEntry(chartKind());
    if (!kind)
        return;
    setCaption(TopicHeading + QStringLiteral(":   ") + QString::fromLatin1(kind->entry));
    Calcbox->setPixelSize(Calcbox->width(), kind->calcHeight);
    // The chart draws on CurrentPicture, which RedrawChart has just set to Picture1. It must run
    // before the switch to Calcbox below.
    kind->draw(m_table);
    CurrentPicture = Calcbox;
    TextOffsetX = 0;
    ScaleCalcbox();
    TextScaleY = 1;
}

void StatsEditor::ShowChartNotes()
{
    ActiveTopicForm = this;
    // The texts are shared, so they are emptied first; for a kind outside the table the label then
    // holds just the separators and no notes from an earlier topic.
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
    const int16_t kind = chartKind();
    if (kind >= 0 && kind < ChartKindCount) {
        TheoryText1 = QString::fromLatin1(ChartNotes[kind][0]);
        TheoryText2 = QString::fromLatin1(ChartNotes[kind][1]);
        TheoryText3 = QString::fromLatin1(ChartNotes[kind][2]);
        TheoryText4 = QString::fromLatin1(ChartNotes[kind][3]);
    }
    Label9->setCaption(TheoryText1 + ParagraphSeparator + TheoryText2 + ParagraphSeparator + TheoryText3
                       + ParagraphSeparator + TheoryText4);
}

// ---- Lists and buttons ----------------------------------------------------------------

void StatsEditor::Combo1_Click()
{
    ActiveTopicForm = this;
    CurrentPicture = Picture1;
    // A negative index means nothing is chosen, and the kind stays as it was. The new kind has to
    // be stored before SetUpStatsEditor, which reads it back through chartKind.
    if (Combo1->listIndex() >= 0)
        SelectedSubTopic[StatsFormNumber] = static_cast<int16_t>(Combo1->listIndex());
    Label9->hide();
    SetUpStatsEditor();
}

void StatsEditor::Combo2_Click()
{
    Label9->hide();
    const int16_t before = LastRow;
    // The entry's number is the index of the last row and not a count: " 12" shows rows 0 to 12,
    // thirteen of them. Text that gives no row of the grid leaves LastRow alone.
    if (const auto rows = toInt16(roundHalfEven(LeadingNumber(Combo2->text())))) {
        if (*rows >= 0 && *rows < RowCount)
            LastRow = *rows;
    }
    // Rows that come into view for the first time hold nothing the student
    // did not type; rows that were in view before come back with what they held.
    for (int row = std::max<int>(before + 1, 0); row <= LastRow && row < RowCount; ++row) {
        // Going from 12 to 15, this looks at rows 13 to 15 and sets those neither typed in nor
        // seen before to 0. With fewer rows the loop does not run, and the rows that disappear
        // keep their contents.
        if (!m_typedRows[row] && !m_shownRows[row]) {
            writeQuietly(Freq(row), QStringLiteral("0"));
            m_table.frequencies[row] = 0;
        }
    }
    // Their classes follow on from the rows shown before.
    if (chartKind() == UnequalHistogram)
        followOnUnequalClasses();
    else if (usesEqualClasses(chartKind()))
        FillEqualClasses();
    ShowGridRows();
    // Comes after the loop above, which would otherwise find the new rows already marked and leave
    // the sample's frequencies in them.
    markRowsShown();
    RedrawChart();
}

void StatsEditor::Toolbar1_ButtonClick(int button)
{
    if (button == 1) {
        Label9->show();
        Label9->raise();
        // The chart is wiped while the notes cover it; RedrawChart brings it back, from the second
        // button or from the next entry or list choice.
        Picture1->cls();
        ShowChartNotes();
    } else if (button == 2) {
        Label9->hide();
        RedrawChart();
    }
}

void StatsEditor::Picture1_Click()
{
    // A click on the chart puts away both helper windows and leaves the grid, the notes and the
    // drawing as they are.
    shell::hideWindow(QStringLiteral("Theory"));
    shell::hideWindow(QStringLiteral("CalcForm"));
}
