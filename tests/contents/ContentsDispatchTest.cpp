#include "ContentsFixture.h"

#include "library/DrawingState.h"

// A click on a node hands its position to the dispatch, which opens the
// topic window at the sub-topic.
class ContentsDispatchTest : public ContentsFixture {
protected:
    ContentsDispatchTest() { topics = allTopicWindows(); }

    // Contents(position) as the callers run it, with a fresh flag.
    bool contentsBlank(int16_t position, bool show = true)
    {
        bool blank = false;
        contents()->Contents(position, blank, show);
        return blank;
    }
};

TEST_F(ContentsDispatchTest, ClickOnSubTopicOpensItsWindowAtTheSubTopic)
{
    NumberFormatMode = -1;
    clickNode(6); // "Insulator"
    TestTopicWindow* conductor = topic(QStringLiteral("Conductor"));
    ASSERT_NE(conductor, nullptr);
    EXPECT_EQ(ActiveTopicForm, conductor);
    EXPECT_TRUE(conductor->isShown());
    EXPECT_EQ(SelectedSubTopic[formNumberOf("Conductor")], 1);
    EXPECT_EQ(ContentsPosition, 6);
    EXPECT_EQ(NumberFormatMode, 0);
    // The window's own load set it up before the sub-topic was stored; the
    // click then set it up at the chosen one.
    EXPECT_EQ(conductor->setUps, (QVector<int>{0, 1}));
    EXPECT_EQ(pictureTexts(conductor), QStringList{QStringLiteral("Conductor 1")});
}

// Every node of the tree: a sub-topic opens the window of its topic at its
// place under the topic; a chapter or heading opens nothing.
TEST_F(ContentsDispatchTest, EveryNodeOpensItsTopicAtItsPlace)
{
    ContentsTree& tree = *contents()->TreeView1;
    for (int position = 1; position <= tree.nodeCount(); ++position) {
        SCOPED_TRACE(position);
        const QTreeWidgetItem* node = tree.node(position);
        // A sub-topic node is the only kind two levels down.
        const QTreeWidgetItem* parent = node->parent();
        const QTreeWidgetItem* headingNode = parent && parent->parent() ? parent : nullptr;
        ActiveTopicForm = nullptr;
        const bool blank = contentsBlank(static_cast<int16_t>(position));
        EXPECT_EQ(ContentsPosition, position);
        if (!headingNode) {
            EXPECT_TRUE(blank);
            EXPECT_EQ(ActiveTopicForm, nullptr);
            continue;
        }
        ASSERT_FALSE(blank);
        ASSERT_NE(ActiveTopicForm, nullptr);
        const int k = tree.nodeIndex(headingNode);
        const QString key = tree.nodeKey(k);
        const QString window = ActiveTopicForm->formName();
        EXPECT_EQ(window, key == QLatin1String("ElectricalMachnines") ? QStringLiteral("ElectricalMachines") : key);
        const auto entry = findFormNumberEntry(window.toStdString());
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(SelectedSubTopic[static_cast<size_t>(entry->formNumber)], headingNode->indexOfChild(const_cast<QTreeWidgetItem*>(node)));
    }
}

TEST_F(ContentsDispatchTest, PositionsOutsideTheSubTopicsOpenNothing)
{
    for (int16_t position : {int16_t(0), int16_t(-5), int16_t(1), int16_t(2), int16_t(3), int16_t(9),
                             int16_t(543), int16_t(557), int16_t(600), int16_t(32767)}) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(contentsBlank(position));
        EXPECT_EQ(ContentsPosition, position);
    }
    EXPECT_EQ(ActiveTopicForm, nullptr);
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("Conductor")));
}

TEST_F(ContentsDispatchTest, WithoutShowNothingChanges)
{
    ContentsPosition = 42;
    NumberFormatMode = -1;
    bool blank = true;
    contents()->Contents(5, blank, false);
    EXPECT_TRUE(blank);
    EXPECT_EQ(ContentsPosition, 42);
    EXPECT_EQ(NumberFormatMode, -1);
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("Conductor")));
    // And it never clears the caller's flag.
    contents()->Contents(5, blank, true);
    EXPECT_TRUE(blank);
}

TEST_F(ContentsDispatchTest, SharedFormNumberTakesTheLastDispatch)
{
    contentsBlank(42);
    EXPECT_EQ(SelectedSubTopic[8], 3);
    EXPECT_EQ(ActiveTopicForm->formName(), QStringLiteral("OhmsLaw"));
    contentsBlank(317);
    EXPECT_EQ(SelectedSubTopic[8], 5);
    EXPECT_EQ(ActiveTopicForm->formName(), QStringLiteral("CompoundMeasures"));
}

TEST_F(ContentsDispatchTest, HeadingClickOpensNothingButRecentresTheActiveWindow)
{
    // A main window wider than the topic window, which is then centred whole.
    mainWindow().showNormal();
    mainWindow().resize(1280, 1024);
    clickNode(8);
    TestTopicWindow* conductor = topic(QStringLiteral("Conductor"));
    ASSERT_NE(conductor, nullptr);
    const int setUps = conductor->setUps.size();
    conductor->setLeftTwips(0);
    const int top = conductor->topTwips();

    clickNode(2); // "Mechanics"
    EXPECT_EQ(ContentsPosition, 2);
    EXPECT_EQ(ActiveTopicForm, conductor);
    EXPECT_EQ(conductor->setUps.size(), setUps); // not set up again
    const double centred = mainWindow().mainWidthTwips() / 2.0 - conductor->widthTwips() / 2.0;
    EXPECT_NEAR(conductor->leftTwips(), centred, 15);
    EXPECT_EQ(conductor->topTwips(), top);
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("AreaOccupied")));
}

// Until a topic's window exists, its positions open nothing.
class ContentsWithoutWindowsTest : public ContentsFixture {
protected:
    ContentsWithoutWindowsTest() { topics = {QStringLiteral("Conductor")}; }
};

TEST_F(ContentsWithoutWindowsTest, PositionOfAMissingWindowOpensNothing)
{
    clickNode(5);
    Form* conductor = registry().loadedForm(QStringLiteral("Conductor"));
    ASSERT_NE(conductor, nullptr);
    clickNode(10); // "Finding Circuit Voltages": BasicElectronics does not exist
    EXPECT_EQ(ContentsPosition, 10);
    EXPECT_EQ(ActiveTopicForm, conductor);
    EXPECT_EQ(SelectedSubTopic[formNumberOf("BasicElectronics")], 0);
    EXPECT_EQ(openContentsPosition(registry(), 10), nullptr);
    EXPECT_EQ(openContentsPosition(registry(), 7), conductor);
    EXPECT_EQ(windowOfPosition(10), QStringLiteral("BasicElectronics"));
    EXPECT_EQ(windowOfPosition(187), QStringLiteral("ElectricalMachines"));
    EXPECT_TRUE(windowOfPosition(9).isEmpty());
    EXPECT_TRUE(windowOfPosition(557).isEmpty());
}
