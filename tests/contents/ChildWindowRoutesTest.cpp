/*
 * Drives the main window through the routes that open or rearrange child windows (tree nodes,
 * search hits, paging, menus, cascade) and checks the geometry that results. One helper runs a
 * step, lets the event loop settle and then inspects every child window that is not hidden, so
 * windows left open by earlier steps are checked again. The fixture takes the main window's size
 * as its parameter and resets the contents state around each test. A second suite reuses that
 * fixture to check how search hits wrap in their list.
 */
#include "support/AppFixture.h"

#include "app/AllWindows.h"
#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/CorvithTreeIndex.h"
#include "contents/FormNumbers.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <functional>

// Every way a user opens a window leaves every child window wholly inside
// the main window's client area, on a large screen and on the smallest.
class ChildWindowRoutesTest : public AppFixture, public ::testing::WithParamInterface<QSize> {
protected:
    // The order matters: the window leaves any maximised state before it is resized, and events
    // run before its height is read, so topic windows are sized for the parameter's size.
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        mainWindow().showNormal();
        mainWindow().resize(GetParam());
        processEvents();
        SizeTopicWindowsForScreen(mainWindow().mainHeightTwips());
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    // Looked up afresh on each call, since a test may unload and reopen the window; null while it
    // is not loaded, so callers need it open.
    CorvithTreeIndex* contents() const
    {
        return qobject_cast<CorvithTreeIndex*>(registry().loadedForm(QStringLiteral("CorvithTreeIndex")));
    }

    // The first three topics (k) whose windows the program has.
    QList<int> threeTopics() const
    {
        QList<int> topics;
        for (int k = 1; k <= DispatchRowCount && topics.size() < 3; ++k) {
            // The length is passed along, so the conversion does not depend on a terminating zero.
            const auto name = dispatchRow(k).window;
            if (registry().isRegistered(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))))
                topics << k;
        }
        return topics;
    }

    // Runs a step, then checks every shown child window.
    void expectAllInside(const QString& route, const std::function<void()>& step)
    {
        // All routes share the same expectations, so the trace tells which one failed.
        SCOPED_TRACE(route.toStdString());
        step();
        processEvents();
        // Child window positions are relative to the viewport, hence an area starting at 0, 0.
        const QRect area(QPoint(0, 0), mainWindow().mdiArea()->viewport()->size());
        int shown = 0;
        for (const QMdiSubWindow* window : mainWindow().mdiArea()->subWindowList()) {
            if (window->isHidden())
                continue;
            ++shown;
            // A window that sizes itself bigger than the area sits at its top left.
            if (window->width() > area.width() || window->height() > area.height()) {
                EXPECT_EQ(window->pos(), QPoint(0, 0)) << qPrintable(window->windowTitle());
                continue;
            }
            // Touching the edge counts as inside: in an area 800 wide, a window 300 wide passes at
            // x 500 (500 to 799) and fails at 501.
            EXPECT_TRUE(area.contains(window->geometry()))
                << qPrintable(window->windowTitle()) << " at " << window->x() << ',' << window->y() << ' '
                << window->width() << 'x' << window->height() << " in " << area.width() << 'x' << area.height();
        }
        // Without this, a step that leaves no window showing would pass unchecked.
        EXPECT_GT(shown, 0);
    }
};

TEST_P(ChildWindowRoutesTest, TopicWindowsFromTheContentsAndThePaging)
{
    const QList<int> topics = threeTopics();
    ASSERT_EQ(topics.size(), 3);
    for (int k : topics) {
        expectAllInside(QStringLiteral("tree node"), [&] { contents()->TreeView1->clickNode(TopicFirstPosition[k]); });
    }
    for (int k : topics) {
        expectAllInside(QStringLiteral("search hit"), [&] {
            const int position = TopicLastPosition[k];
            contents()->Text1->setText(SearchText[position]);
            for (int i = 0; i < contents()->List1->listCount(); ++i) {
                // Rows are matched by the position they carry, because several hits can share one
                // text.
                if (contents()->List1->itemData(i) == position)
                    contents()->List1->setListIndex(i);
            }
        });
    }
    for (int k : topics) {
        expectAllInside(QStringLiteral("Search   >"), [&] {
            ContentsPosition = TopicHeadingPosition[k];
            mainWindow().SearchForward_Click();
        });
    }
    for (int k : topics) {
        expectAllInside(QStringLiteral("<"), [&] {
            // Starts one past the topic's last position, so that stepping back by one reaches it:
            // from 13 to 12, say.
            ContentsPosition = static_cast<int16_t>(TopicLastPosition[k] + 1);
            mainWindow().SearchBack_Click();
        });
    }
    // Each window again from the Window menu's list.
    emit mainWindow().WinMenu->aboutToShow();
    QList<QAction*> listed;
    for (QAction* item : mainWindow().WinMenu->actions()) {
        if (item->isCheckable())
            listed << item;
    }
    // The three topics opened above must be listed; other open windows may add entries.
    EXPECT_GE(listed.size(), 3);
    for (QAction* item : listed)
        expectAllInside(QStringLiteral("Window menu: ") + item->text(), [item] { item->trigger(); });
}

TEST_P(ChildWindowRoutesTest, CalculatorsEditorsAndTheReopenedContentsWindow)
{
    for (int index : {0, 1, 3})
        expectAllInside(QStringLiteral("Toolbox ") + QString::number(index),
                        [&] { mainWindow().toolsubmenu3_Click(index); });
    for (int index : {0, 2, 4})
        expectAllInside(QStringLiteral("Editors ") + QString::number(index), [&] { mainWindow().editor_Click(index); });
    // Repeated so that a position drifting with each reopening would show.
    for (int round = 0; round < 3; ++round) {
        expectAllInside(QStringLiteral("Contents menu"), [&] {
            registry().unload(QStringLiteral("CorvithTreeIndex"));
            processEvents();
            mainWindow().ContentsMenu_Click();
        });
    }
    // Comes last, so that the windows opened above are there to be arranged.
    expectAllInside(QStringLiteral("Cascade"), [&] { mainWindow().CasWindows_Click(2); });
}

INSTANTIATE_TEST_SUITE_P(MainWindowSizes, ChildWindowRoutesTest, ::testing::Values(QSize(1280, 1024), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             // Gives test names such as "1280x1024"; a test name may hold only
                             // letters, digits and underscores.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// A search hit is shown whole: it wraps inside the list, which never needs
// a horizontal scroll bar, and the whole text is its tool tip.
class SearchListTest : public ChildWindowRoutesTest {};

TEST_P(SearchListTest, HitsWrapInsideTheList)
{
    contents()->Text1->setText(QStringLiteral("(DC Current Flow)"));
    processEvents();
    ListBox* list = contents()->List1;
    ASSERT_GT(list->listCount(), 2);
    const int room = list->viewport()->width();
    for (int i = 0; i < list->listCount(); ++i) {
        const QListWidgetItem* hit = list->item(i);
        const QRect shown = list->visualItemRect(hit);
        // The height the text needs when wrapped at the row's own width; 10000 merely leaves room
        // downwards.
        const QRect needed =
            list->fontMetrics().boundingRect(QRect(0, 0, shown.width(), 10000), Qt::TextWordWrap, hit->text());
        EXPECT_LE(shown.right(), room) << qPrintable(hit->text());
        EXPECT_GE(shown.height(), needed.height()) << qPrintable(hit->text());
        EXPECT_EQ(hit->toolTip(), hit->text());
    }
    // A maximum of 0 means there is nothing to scroll sideways.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(MainWindowSizes, SearchListTest, ::testing::Values(QSize(800, 600)));
