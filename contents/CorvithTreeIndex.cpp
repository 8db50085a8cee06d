#include "contents/CorvithTreeIndex.h"

#include "contents/ChapterTopics.h"
#include "contents/ContentsIndexFile.h"
#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TabOrder.h"
#include "platform/TextBox.h"
#include "shell/LateBinding.h"
#include "shell/SharedWindows.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"

#include <QFont>
#include <QKeyEvent>

namespace {

QString topicWindowName(const FormNumberEntry& row)
{
    return QString::fromUtf8(row.window.data(), static_cast<qsizetype>(row.window.size()));
}

} // namespace

CorvithTreeIndex::CorvithTreeIndex(QWidget* parent)
    : Form(QStringLiteral("CorvithTreeIndex"), parent)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    TreeView1 = new ContentsTree(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    placeInTwips(*TreeView1, 120, 120, 4455, 4575);
    connect(TreeView1, &ContentsTree::nodeClicked, this, &CorvithTreeIndex::TreeView1_NodeClick);

    Label1 = new Label(QStringLiteral("Search"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeInTwips(*Label1, 4680, 120, 735, 375);

    Text1 = new TextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeInTwips(*Text1, 5520, 120, 3555, 375);
    connect(Text1, &TextBox::changed, this, &CorvithTreeIndex::Text1_Change);
    connect(Text1, &TextBox::keyPress, this, &CorvithTreeIndex::Text1_KeyPress);
    Text1->installEventFilter(this);

    List1 = new ListBox(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSorted(true);
    placeInTwips(*List1, 4680, 600, 4455, 4050);
    // A hit is far wider than the list: it wraps onto as many lines as it
    // needs, rows alternate in shade so that each hit reads as one, and the
    // whole text is also its tool tip.
    List1->setWordWrap(true);
    List1->setTextElideMode(Qt::ElideNone);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setResizeMode(QListView::Adjust);
    List1->setAlternatingRowColors(true);
    connect(List1, &ListBox::clicked, this, &CorvithTreeIndex::List1_Click);

    setCaption(QStringLiteral("Contents"));
    orderTabsByPosition(*this);
}

// ---- Window events ------------------------------------------------------

void CorvithTreeIndex::onLoad()
{
    useFixedFrame();
    SetContentsWindowSize();
    SetContentsBounds();
    FillRangeTable();
    BuildContentsTree(*TreeView1);
    List1->clear();
    readIndexFile();
    // A word typed at once goes to the search, not to the tree's type-ahead.
    Text1->setFocus(Qt::OtherFocusReason);
}

void CorvithTreeIndex::onActivate()
{
    SetContentsWindowSize();
    HideToolbarButtons();
}

void CorvithTreeIndex::onResize()
{
    SetContentsWindowSize();
}

void CorvithTreeIndex::SetContentsWindowSize()
{
    // Setting the size resizes the window again: once is enough.
    if (m_sizing)
        return;
    m_sizing = true;
    setWidthTwips(WidthTwips);
    setHeightTwips(HeightTwips);
    m_sizing = false;
}

void CorvithTreeIndex::readIndexFile()
{
    if (IndexFileRead)
        return;
    const QStringList items = readContentsIndexFile();
    // Items past the last position are never read; a short file leaves the
    // remaining texts empty.
    int item = 0;
    for (int position = ContentsFirstPosition; position <= ContentsLastPosition && item < items.size();
         ++position, ++item) {
        if (position >= 0 && position < SearchTextSize)
            SearchText[position] = items.at(item);
    }
    IndexFileRead = -1;
}

// ---- The tree -----------------------------------------------------------

void CorvithTreeIndex::BuildContentsTree(ContentsTree& tree)
{
    tree.removeAllNodes();
    tree.beginBuild();
    for (const QString& chapter :
         {QStringLiteral("Electrical"), QStringLiteral("Mechanics"), QStringLiteral("Mathematics")})
        tree.addNode(QString(), chapter, chapter);
    AddElectricalTopics(tree);
    AddMechanicsTopics(tree);
    AddMathematicsTopics(tree);
    tree.endBuild();
}

void CorvithTreeIndex::TreeView1_NodeClick(int node)
{
    bool blank = false;
    OpenNodePosition(node, blank);
    if (blank)
        return;
    setUpActiveTopicForm();
}

void CorvithTreeIndex::OpenNodePosition(int node, bool& blank)
{
    // A node number beyond 16 bits cannot be a position: it stays 0.
    const int16_t position = (node >= 0 && node <= INT16_MAX) ? static_cast<int16_t>(node) : int16_t(0);
    Contents(position, blank, true);
}

// ---- The search ---------------------------------------------------------

void CorvithTreeIndex::Text1_Change()
{
    List1->clear();
    const QString wanted = Text1->text();
    for (int position = ContentsFirstPosition; position <= ContentsLastPosition; ++position) {
        if (position < 0 || position >= SearchTextSize)
            continue;
        const QString& text = SearchText[position];
        if (!text.isEmpty() && text.contains(wanted, Qt::CaseInsensitive) && positionCanOpen(position)) {
            if (QListWidgetItem* hit = List1->item(List1->addEntry(text, position)))
                hit->setToolTip(text);
        }
    }
}

// A sub-topic whose topic window the program does not have opens nothing:
// its hit is not listed.  Headings and the end mark are listed as they are.
bool CorvithTreeIndex::positionCanOpen(int position) const
{
    const int k = topicOfPosition(position);
    if (k == 0)
        return true;
    const FormRegistry* forms = registry();
    const FormNumberEntry& row = dispatchRow(k);
    return forms && forms->isRegistered(topicWindowName(row));
}

// Return in the search box opens the highlighted hit, or the first, as a
// click on it does.
void CorvithTreeIndex::Text1_KeyPress(int& keyCode)
{
    if (keyCode != TextBox::KeyEnter || List1->listCount() == 0)
        return;
    keyCode = 0;
    if (List1->listIndex() < 0)
        List1->setListIndex(0); // raises the click
    else
        List1_Click();
}

bool CorvithTreeIndex::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && moveIntoHits())
            return true;
    }
    return Form::eventFilter(watched, event);
}

// The highlight stays where it is, or goes to the first hit; only Return or a
// click opens one.
bool CorvithTreeIndex::moveIntoHits()
{
    if (List1->listCount() == 0)
        return false;
    if (List1->currentRow() < 0)
        List1->setCurrentRow(0);
    List1->setFocus(Qt::TabFocusReason);
    return true;
}

void CorvithTreeIndex::highlightHit(int position)
{
    int row = -1;
    for (int i = 0; i < List1->listCount() && row < 0; ++i) {
        if (List1->itemData(i) == position)
            row = i;
    }
    if (row == List1->listIndex())
        return;
    // Only the highlight moves: setListIndex would open the hit again.
    List1->setCurrentRow(row);
    if (row < 0)
        List1->clearSelection();
    else
        List1->scrollToItem(List1->item(row));
}

void CorvithTreeIndex::List1_Click()
{
    // Without a chosen entry the position stays as it was.
    const int chosen = List1->listIndex();
    if (chosen >= 0 && chosen < List1->listCount())
        ContentsPosition = static_cast<int16_t>(List1->itemData(chosen));
    bool blank = false;
    Contents(ContentsPosition, blank, true);
    // Whether or not anything opened: a hit on a heading sets the active
    // window up again.
    setUpActiveTopicForm();
    SetContentsWindowSize();
}

// ---- The dispatch -------------------------------------------------------

void CorvithTreeIndex::Contents(int16_t position, bool& blank, bool show)
{
    if (!show)
        return;
    NumberFormatMode = 0;
    ContentsPosition = position;

    Form* opened = nullptr;
    const int k = topicOfPosition(position);
    if (k != 0) {
        const FormNumberEntry& row = dispatchRow(k);
        const QString window = topicWindowName(row);
        FormRegistry* forms = registry();
        // A topic whose window does not exist opens nothing, as a heading.
        opened = forms ? forms->show(window) : nullptr;
        if (opened) {
            SelectedSubTopic[static_cast<std::size_t>(row.formNumber)] =
                static_cast<int16_t>(position - TopicFirstPosition[k]);
            ActiveTopicForm = opened;
            // The tree shows which sub-topic is open, by whatever route, and
            // so does the search list: its hit, or none.
            TreeView1->highlightNode(position);
            highlightHit(position);
        }
    }
    if (!opened)
        blank = true;
    centreActiveTopicForm();
}

void CorvithTreeIndex::centreActiveTopicForm()
{
    const ShellHost* host = shellHost();
    if (!ActiveTopicForm || !host)
        return;
    const double left = static_cast<double>(host->mainWidthTwips()) / 2.0
                       - static_cast<double>(ActiveTopicForm->widthTwips()) / 2.0;
    ActiveTopicForm->setLeftTwips(left);
}

void CorvithTreeIndex::setUpActiveTopicForm()
{
    if (!ActiveTopicForm)
        return;
    QPointer<Form> window = ActiveTopicForm;
    window->bringToFront();
    if (window)
        shell::callByName(window, "Proc_1");
}
