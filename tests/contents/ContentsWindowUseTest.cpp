#include "ContentsFixture.h"

#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <utility>

// The contents window as a user meets it beside maximised topic windows and
// from the keyboard, and its tree following the sub-topic on show.
class ContentsWindowUseTest : public ContentsFixture {
protected:
    ContentsWindowUseTest()
    {
        topics = {QStringLiteral("Conductor"), QStringLiteral("BasicElectronics")};
        // Positions 5 to 21: Conductor, the heading of BasicElectronics, its
        // sub-topics, and position 20 of a topic without a window here.
        QByteArray file;
        for (int position = 5; position <= 21; ++position)
            file += "entry " + QByteArray::number(position) + "\r\n";
        indexFile = writeIndexFile(file);
    }

    QString highlighted() const
    {
        const QTreeWidgetItem* item = contents()->TreeView1->currentItem();
        return item ? item->text(0) : QString();
    }
};

TEST_F(ContentsWindowUseTest, ContentsOverAMaximisedTopicIsNeverMaximised)
{
    for (const QSize size : {QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        showMainWindowAt(size);
        clickNode(5);
        clickNode(10);
        processEvents();
        Form* first = registry().loadedForm(QStringLiteral("Conductor"));
        Form* second = registry().loadedForm(QStringLiteral("BasicElectronics"));
        ASSERT_TRUE(first && second);
        second->subWindow()->showMaximized();
        processEvents();

        mainWindow().ContentsMenu_Click();
        processEvents();
        QMdiSubWindow* frame = contents()->subWindow();
        EXPECT_EQ(mainWindow().mdiArea()->activeSubWindow(), frame);
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_EQ(contents()->widthTwips(), CorvithTreeIndex::WidthTwips);
        EXPECT_EQ(contents()->heightTwips(), CorvithTreeIndex::HeightTwips);
        EXPECT_FALSE(first->subWindow()->isMaximized());
        // The maximised topic beneath keeps its state.
        EXPECT_TRUE(second->subWindow()->isMaximized());
        EXPECT_TRUE(second->subWindow()->isVisible());

        // Asked to maximise all the same, it stays as it is.
        frame->showMaximized();
        processEvents();
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_TRUE(second->subWindow()->isMaximized());

        // Back on the topic, it is still maximised.
        registry().activate(second);
        mainWindow().mdiArea()->setActiveSubWindow(second->subWindow());
        processEvents();
        EXPECT_TRUE(second->subWindow()->isMaximized());

        registry().unload(first);
        registry().unload(second);
        processEvents();
    }
}

TEST_F(ContentsWindowUseTest, EnterOpensTheHighlightedNodeOrHitAsAClickDoes)
{
    ContentsTree* tree = contents()->TreeView1;
    tree->setCurrentItem(tree->node(6));
    pressKey(tree, Qt::Key_Return);
    ASSERT_NE(topic(QStringLiteral("Conductor")), nullptr);
    EXPECT_EQ(topic(QStringLiteral("Conductor"))->setUps.last(), 1);
    EXPECT_EQ(ContentsPosition, 6);

    // On a topic heading Enter opens its branch and opens nothing.
    tree->setCurrentItem(tree->node(9));
    pressKey(tree, Qt::Key_Enter);
    EXPECT_TRUE(tree->node(9)->isExpanded());
    EXPECT_EQ(ContentsPosition, 9);
    EXPECT_EQ(registry().loadedForm(QStringLiteral("BasicElectronics")), nullptr);

    contents()->Text1->setText(QStringLiteral("entry 1"));
    ListBox* hits = contents()->List1;
    int row = -1;
    for (int i = 0; i < hits->listCount(); ++i) {
        if (hits->itemData(i) == 12)
            row = i;
    }
    ASSERT_GE(row, 0);
    hits->setCurrentRow(row);
    ContentsPosition = 5;
    pressKey(hits, Qt::Key_Return);
    EXPECT_EQ(ContentsPosition, 12);
    ASSERT_NE(topic(QStringLiteral("BasicElectronics")), nullptr);
    EXPECT_EQ(topic(QStringLiteral("BasicElectronics"))->setUps.last(), 2);
}

// The arrow keys move through the hits without opening any; Enter, a click
// or a double-click opens the highlighted one.
TEST_F(ContentsWindowUseTest, ArrowKeysMoveThroughTheHitsWithoutOpeningThem)
{
    contents()->Text1->setText(QStringLiteral("entry 1"));
    ListBox* hits = contents()->List1;
    ASSERT_GE(hits->listCount(), 3);
    hits->setFocus();
    ContentsPosition = 5;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(hits, key);
        processEvents();
    }
    EXPECT_GE(hits->listIndex(), 0);
    EXPECT_EQ(ContentsPosition, 5);
    for (const QString& name : topics)
        EXPECT_EQ(registry().loadedForm(name), nullptr) << qPrintable(name);

    QTest::keyClick(hits, Qt::Key_Down);
    const int chosen = hits->itemData(hits->listIndex());
    QTest::keyClick(hits, Qt::Key_Return);
    processEvents();
    EXPECT_EQ(ContentsPosition, chosen);

    ContentsPosition = 5;
    const int row = hits->listIndex() == 0 ? 1 : 0;
    QTest::mouseClick(hits->viewport(), Qt::LeftButton, {}, hits->visualItemRect(hits->item(row)).center());
    processEvents();
    EXPECT_EQ(ContentsPosition, hits->itemData(row));
}

TEST_F(ContentsWindowUseTest, SearchListsNoHitWhoseTopicCannotOpen)
{
    contents()->Text1->setText(QStringLiteral("entry"));
    QList<int> listed;
    for (int i = 0; i < contents()->List1->listCount(); ++i)
        listed << contents()->List1->itemData(i);
    // 20 belongs to a topic without a window; the heading 19 opens nothing
    // new either but sets the active window up again, as a heading does.
    EXPECT_FALSE(listed.contains(20));
    EXPECT_TRUE(listed.contains(19));
    EXPECT_TRUE(listed.contains(9));
    EXPECT_TRUE(listed.contains(18));
}

TEST_F(ContentsWindowUseTest, TheTreeFollowsTheSubTopicOnShow)
{
    clickNode(5);
    EXPECT_EQ(highlighted(), contents()->TreeView1->nodeText(5));
    for (int expected : {6, 7, 8, 10}) {
        mainWindow().SearchForward->trigger();
        EXPECT_EQ(ContentsPosition, expected);
        EXPECT_EQ(contents()->TreeView1->currentItem(), contents()->TreeView1->node(expected)) << expected;
        EXPECT_TRUE(contents()->TreeView1->nodeShown(expected)) << expected;
    }
    mainWindow().SearchBack->trigger();
    EXPECT_EQ(contents()->TreeView1->currentItem(), contents()->TreeView1->node(8));
}

// Paging from a hit moves the search list's highlight with the open
// sub-topic: onto its hit, or off the list when it has none.
TEST_F(ContentsWindowUseTest, TheSearchHighlightFollowsTheSubTopicOnShow)
{
    QTest::keyClicks(contents()->Text1, QStringLiteral("entry 1"), {}, 40);
    const ListBox* hits = contents()->List1;
    const auto shownHit = [hits] {
        const int row = hits->listIndex();
        const bool selected = row >= 0 && hits->item(row)->isSelected();
        return selected && hits->selectedItems().size() == 1 ? hits->itemData(row) : -1;
    };
    QTest::keyClick(contents()->Text1, Qt::Key_Return); // the first hit, "entry 10"
    processEvents();
    ASSERT_EQ(ContentsPosition, 10);
    EXPECT_EQ(shownHit(), 10);
    QAction* forward = mainWindow().SearchForward;
    QAction* back = mainWindow().SearchBack;
    const struct {
        QAction* step;
        int position;
        int hit; // -1: no hit highlighted
    } steps[] = {{forward, 11, 11}, {forward, 12, 12}, {back, 11, 11}};
    for (const auto& step : steps) {
        step.step->trigger();
        processEvents();
        EXPECT_EQ(ContentsPosition, step.position);
        EXPECT_EQ(shownHit(), step.hit) << step.position;
    }
    // A sub-topic that is no hit of the search highlights none.
    contents()->Text1->clear();
    QTest::keyClicks(contents()->Text1, QStringLiteral("entry 12"), {}, 40);
    QTest::keyClick(contents()->Text1, Qt::Key_Return);
    processEvents();
    ASSERT_EQ(ContentsPosition, 12);
    EXPECT_EQ(shownHit(), 12);
    for (const auto& step : {std::pair{forward, 13}, std::pair{back, 12}, std::pair{back, 11}}) {
        step.first->trigger();
        processEvents();
        EXPECT_EQ(ContentsPosition, step.second);
        EXPECT_EQ(shownHit(), step.second == 12 ? 12 : -1) << step.second;
    }
}

TEST_F(ContentsWindowUseTest, TabGoesFromTheTreeToTheSearchBoxToTheHits)
{
    EXPECT_EQ(nextTabStop(contents()->TreeView1), contents()->Text1);
    EXPECT_EQ(nextTabStop(contents()->Text1), contents()->List1);
}
