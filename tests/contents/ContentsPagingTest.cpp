/*
 * Triggers the main window's two paging actions and checks the position reached, the active topic
 * window and the sub-topic it was last set up at. A test first fixes the start, by a click in the
 * tree or by writing ContentsPosition, since a step goes on from that shared position and not from
 * the window on show. Stepping forward leaves the earlier window loaded, while stepping back from
 * a sub-topic across a heading unloads it.
 */
#include "ContentsFixture.h"

#include <QAction>

// "<" and "Search   >" step through the sub-topics from ContentsPosition.
class ContentsPagingTest : public ContentsFixture {
protected:
    ContentsPagingTest() { topics = allTopicWindows(); }

    void forward() { mainWindow().SearchForward->trigger(); }
    void back() { mainWindow().SearchBack->trigger(); }

    // The window and sub-topic on show after a step.
    QString shown() const
    {
        if (!ActiveTopicForm)
            return QStringLiteral("none");
        auto* window = dynamic_cast<TestTopicWindow*>(ActiveTopicForm.data());
        // -1 marks a window without any set-up, or one that is no TestTopicWindow, so neither can
        // pass for sub-topic 0.
        const int subTopic = window && !window->setUps.isEmpty() ? window->setUps.last() : -1;
        return QStringLiteral("%1 %2").arg(ActiveTopicForm->formName()).arg(subTopic);
    }
    // Asks the registry, because a window can stay loaded after another has become the active one.
    bool loaded(const char* name) const { return registry().isLoaded(QString::fromLatin1(name)); }
};

TEST_F(ContentsPagingTest, AtStartBothDirectionsOpenTheFirstSubTopic)
{
    forward();
    EXPECT_EQ(ContentsPosition, 5);
    EXPECT_EQ(shown(), QStringLiteral("Conductor 0"));

    // Unloading the window and zeroing the position makes back() start as forward() did, so it has
    // to load Conductor again.
    registry().unload(QStringLiteral("Conductor"));
    ContentsPosition = 0;
    back();
    EXPECT_EQ(ContentsPosition, 5);
    EXPECT_EQ(shown(), QStringLiteral("Conductor 0"));
}

TEST_F(ContentsPagingTest, ForwardSkipsHeadingsAndLeavesWindowsOpen)
{
    // 8 is Conductor's last sub-topic and 9 a heading that opens nothing, so one step goes from 8
    // past 9 to 10.
    clickNode(8);
    forward();
    EXPECT_EQ(ContentsPosition, 10);
    EXPECT_EQ(shown(), QStringLiteral("BasicElectronics 0"));
    EXPECT_TRUE(loaded("Conductor"));

    clickNode(290);
    forward();
    EXPECT_EQ(ContentsPosition, 292);
    EXPECT_EQ(shown(), QStringLiteral("AreaOccupied 0"));
    EXPECT_TRUE(loaded("ComponentTesting"));
}

TEST_F(ContentsPagingTest, ForwardWrapsFromTheLastSubTopicToTheFirst)
{
    // The end mark at 557 and positions 1 to 4 open nothing, so the next sub-topic after 556 is at
    // 5.
    clickNode(556);
    forward();
    EXPECT_EQ(ContentsPosition, 5);
    EXPECT_EQ(shown(), QStringLiteral("Conductor 0"));
}

TEST_F(ContentsPagingTest, ForwardFromAHeadingOrChapterOpensTheNextSubTopic)
{
    clickNode(38); // "Ohm's Law"
    EXPECT_EQ(ActiveTopicForm, nullptr);
    forward();
    EXPECT_EQ(shown(), QStringLiteral("OhmsLaw 0"));

    clickNode(2); // "Mechanics": paging goes on from position 2
    forward();
    EXPECT_EQ(ContentsPosition, 5);
    EXPECT_EQ(shown(), QStringLiteral("Conductor 0"));
}

TEST_F(ContentsPagingTest, BackAcrossAHeadingClosesTheWindowLeft)
{
    clickNode(10);
    back();
    EXPECT_EQ(ContentsPosition, 8);
    EXPECT_EQ(shown(), QStringLiteral("Conductor 3"));
    AppFixture::processEvents();
    EXPECT_FALSE(loaded("BasicElectronics"));

    // Sub-topics count from 0 just below their heading. ComponentTesting has its heading at 282,
    // so position 290 is sub-topic 290 - 283 = 7.
    clickNode(292);
    back();
    EXPECT_EQ(ContentsPosition, 290);
    EXPECT_EQ(shown(), QStringLiteral("ComponentTesting 7"));
    EXPECT_FALSE(loaded("AreaOccupied"));
}

TEST_F(ContentsPagingTest, BackWithinATopicClosesNothing)
{
    // OhmsLaw starts at 39, so 41 is its sub-topic 2 and the two steps back show 1 and then 0.
    clickNode(41);
    back();
    EXPECT_EQ(shown(), QStringLiteral("OhmsLaw 1"));
    back();
    EXPECT_EQ(ContentsPosition, 39);
    EXPECT_EQ(shown(), QStringLiteral("OhmsLaw 0"));
    // From a heading click "<" opens the last sub-topic before it.
    clickNode(38);
    back();
    EXPECT_EQ(ContentsPosition, 37);
    EXPECT_EQ(shown(), QStringLiteral("VariableVoltages 3"));
    // This step began on the heading itself instead of crossing it from a sub-topic, so the window
    // stays loaded although another topic is now active.
    EXPECT_TRUE(loaded("OhmsLaw"));
}

TEST_F(ContentsPagingTest, BackStopsAtTheFirstSubTopicAndNeverClosesConductor)
{
    clickNode(6);
    back();
    EXPECT_EQ(shown(), QStringLiteral("Conductor 0"));
    TestTopicWindow* conductor = topic(QStringLiteral("Conductor"));
    ASSERT_NE(conductor, nullptr);
    // Counted after the first step back, so both further set-ups come from the second one, which
    // starts and ends at 5.
    const int before = conductor->setUps.size();
    back();
    EXPECT_EQ(ContentsPosition, 5);
    EXPECT_EQ(ActiveTopicForm, conductor);
    EXPECT_EQ(conductor->setUps.size(), before + 2); // set up by both steps
    EXPECT_TRUE(loaded("Conductor"));

    // After a click on the first heading "<" opens position 5.
    clickNode(4);
    back();
    EXPECT_EQ(ContentsPosition, 5);
    EXPECT_TRUE(loaded("Conductor"));
}

TEST_F(ContentsPagingTest, BackFromTheEndMarkOpensTheLastSubTopic)
{
    clickNode(5);
    ContentsPosition = 557; // as a search hit on the end mark leaves it
    back();
    EXPECT_EQ(ContentsPosition, 556);
    EXPECT_EQ(shown(), QStringLiteral("DataAnalysis 12"));
}

TEST_F(ContentsPagingTest, PagingWorksWithTheContentsWindowClosed)
{
    // clickNode() needs the contents window, so the start position is written directly here.
    registry().unload(QStringLiteral("CorvithTreeIndex"));
    AppFixture::processEvents();
    ContentsPosition = 20;
    forward();
    EXPECT_EQ(shown(), QStringLiteral("SimpleDC 0"));
}

// Without any topic window every position opens nothing: paging gives up
// after one round instead of going round for ever.
class PagingWithoutWindowsTest : public ContentsFixture {};

TEST_F(PagingWithoutWindowsTest, GivesUpAfterOneRound)
{
    mainWindow().SearchForward->trigger();
    EXPECT_EQ(ActiveTopicForm, nullptr);
    mainWindow().SearchBack->trigger();
    EXPECT_EQ(ActiveTopicForm, nullptr);
    // Where the fruitless round stops is left open; the position must just stay within 0 to 557.
    EXPECT_GE(ContentsPosition, 0);
    EXPECT_LE(ContentsPosition, 557);
}
