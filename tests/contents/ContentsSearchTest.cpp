#include "ContentsFixture.h"

#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// The search box lists the search texts that hold its text, sorted; a hit
// opens its own position.
class ContentsSearchTest : public ContentsFixture {
protected:
    ContentsSearchTest()
    {
        topics = {QStringLiteral("Conductor"), QStringLiteral("BasicElectronics")};
        // Positions 5 to 13, then the file ends: items one per line, two to
        // a line, quoted with a comma, empty, and a Windows-1252 é.
        indexFile = writeIndexFile("\"Ohm's law: current\"\r\n"
                                   "conductor,  INSULATOR ohms\r\n"
                                   "\"meter, ammeter\"\r\n"
                                   "OHM heading\r\n"
                                   "\r\n"
                                   "Th\xe9venin\r\n"
                                   "same text,same text\r\n");
    }

    void search(const QString& text) { contents()->Text1->setText(text); }
    QStringList hits() const
    {
        QStringList list;
        for (int i = 0; i < contents()->List1->listCount(); ++i)
            list << QStringLiteral("%1 %2").arg(contents()->List1->list(i)).arg(contents()->List1->itemData(i));
        return list;
    }
    void clickHit(int index) { contents()->List1->setListIndex(index); }
};

TEST_F(ContentsSearchTest, ListsMatchesIgnoringCaseSortedByText)
{
    search(QStringLiteral("oHm"));
    EXPECT_EQ(hits(), (QStringList{QStringLiteral("INSULATOR ohms 7"), QStringLiteral("OHM heading 9"),
                                   QStringLiteral("Ohm's law: current 5")}));
    search(QStringLiteral("théVENIN"));
    EXPECT_EQ(hits(), QStringList{QStringLiteral("Thévenin 11")});
    search(QStringLiteral("nothing like it"));
    EXPECT_TRUE(hits().isEmpty());
}

TEST_F(ContentsSearchTest, EmptySearchListsEveryNonEmptyText)
{
    search(QStringLiteral("x"));
    search(QString());
    EXPECT_EQ(hits(), (QStringList{QStringLiteral("conductor 6"), QStringLiteral("INSULATOR ohms 7"),
                                   QStringLiteral("meter, ammeter 8"), QStringLiteral("OHM heading 9"),
                                   QStringLiteral("Ohm's law: current 5"), QStringLiteral("same text 12"),
                                   QStringLiteral("same text 13"), QStringLiteral("Thévenin 11")}));
    // The short file leaves the remaining positions empty, without a message.
    EXPECT_TRUE(SearchText[14].isEmpty());
    EXPECT_TRUE(SearchText[557].isEmpty());
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(ContentsSearchTest, EachHitOpensItsOwnPositionAlsoWithEqualTexts)
{
    search(QStringLiteral("same text"));
    ASSERT_EQ(hits().size(), 2);
    clickHit(1);
    EXPECT_EQ(ContentsPosition, 13);
    TestTopicWindow* window = topic(QStringLiteral("BasicElectronics"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(window->setUps.last(), 3);
    clickHit(0);
    EXPECT_EQ(ContentsPosition, 12);
    EXPECT_EQ(window->setUps.last(), 2);
    // The contents window keeps its size after a hit.
    EXPECT_NEAR(contents()->widthTwips(), CorvithTreeIndex::WidthTwips, 15);
    EXPECT_NEAR(contents()->heightTwips(), CorvithTreeIndex::HeightTwips, 15);
}

TEST_F(ContentsSearchTest, HitOnAHeadingSetsTheActiveWindowUpAgain)
{
    search(QStringLiteral("conductor"));
    clickHit(0); // position 6
    TestTopicWindow* conductor = topic(QStringLiteral("Conductor"));
    ASSERT_NE(conductor, nullptr);
    const int setUps = conductor->setUps.size();

    search(QStringLiteral("heading"));
    clickHit(0); // position 9 opens nothing
    EXPECT_EQ(ContentsPosition, 9);
    EXPECT_EQ(ActiveTopicForm, conductor);
    EXPECT_EQ(conductor->setUps.size(), setUps + 1);
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("BasicElectronics")));
}

TEST_F(ContentsSearchTest, ReopenedWindowKeepsTheSearchTextsWithoutReadingAgain)
{
    const int reads = contentsIndexFileReads();
    search(QStringLiteral("ohm"));
    registry().unload(QStringLiteral("CorvithTreeIndex"));
    AppFixture::processEvents();
    QFile::remove(indexFile);

    mainWindow().ContentsMenu->trigger();
    ASSERT_NE(contents(), nullptr);
    EXPECT_EQ(contents()->caption(), QStringLiteral("Contents"));
    EXPECT_EQ(contents()->TreeView1->nodeCount(), 556);
    EXPECT_TRUE(contents()->Text1->text().isEmpty());
    EXPECT_EQ(contents()->List1->listCount(), 0);
    EXPECT_EQ(contentsIndexFileReads(), reads);
    search(QStringLiteral("ohm"));
    EXPECT_EQ(hits().size(), 3);
}

// A missing index file leaves every search text empty, without a message,
// and is not tried again.
class ContentsMissingIndexTest : public ContentsFixture {
protected:
    ContentsMissingIndexTest() { indexFile = missingFile(); }
};

TEST_F(ContentsMissingIndexTest, NothingIsEverListed)
{
    for (const QString& text : {QStringLiteral("a"), QString(), QStringLiteral("ohm")}) {
        contents()->Text1->setText(text);
        EXPECT_EQ(contents()->List1->listCount(), 0);
    }
    EXPECT_TRUE(IndexFileRead);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    const int reads = contentsIndexFileReads();
    registry().unload(QStringLiteral("CorvithTreeIndex"));
    mainWindow().ContentsMenu->trigger();
    EXPECT_EQ(contentsIndexFileReads(), reads);
}

// The index file installed next to the program: one item per position from
// 5 to 557, each sub-topic's text beginning with its title.
class InstalledIndexTest : public ContentsFixture {
protected:
    InstalledIndexTest() { topics = allTopicWindows(); }
};

TEST_F(InstalledIndexTest, HasATextForEveryPositionInStepWithTheTree)
{
    const ContentsTree& tree = *contents()->TreeView1;
    for (int position = 5; position <= 556; ++position) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(SearchText[position].startsWith(tree.nodeText(position))) << SearchText[position].toStdString();
    }
    EXPECT_FALSE(SearchText[557].isEmpty());
    EXPECT_TRUE(SearchText[558].isEmpty());
    contents()->Text1->setText(QStringLiteral("THEVENIN"));
    EXPECT_EQ(contents()->List1->listCount(), 2);
}

TEST(SequentialItems, SplitAtCommasAndLineEnds)
{
    struct Case {
        QString text;
        QStringList items;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("a,b\r\nc\n"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("  \"x, y\" ,  z"), {QStringLiteral("x, y"), QStringLiteral("z")}},
        {QStringLiteral("a,,b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("\"one\"\r\n\"two\"\r\n"), {QStringLiteral("one"), QStringLiteral("two")}},
        {QStringLiteral("\"open, quote"), {QStringLiteral("open, quote")}},
        {QStringLiteral("a\r\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readSequentialItems(c.text), c.items) << c.text.toStdString();
}

// Return in the search box opens a hit as a click on it does: the first,
// or the one highlighted with the keys; with no hit it opens nothing.
TEST_F(ContentsSearchTest, ReturnInTheSearchBoxOpensTheFirstOrHighlightedHit)
{
    contents()->Text1->setFocus();
    QTest::keyClicks(contents()->Text1, QStringLiteral("same text"));
    ASSERT_EQ(hits().size(), 2);
    QTest::keyClick(contents()->Text1, Qt::Key_Return);
    EXPECT_EQ(ContentsPosition, 12);
    TestTopicWindow* window = topic(QStringLiteral("BasicElectronics"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->setUps.last(), 2);
    // The highlight moved down the list with the keys is the one opened.
    QTest::keyClick(contents()->List1, Qt::Key_Down);
    EXPECT_EQ(window->setUps.last(), 2) << "moving the highlight opens nothing";
    QTest::keyClick(contents()->Text1, Qt::Key_Return);
    EXPECT_EQ(ContentsPosition, 13);
    EXPECT_EQ(window->setUps.last(), 3);
    // No hit: Return opens nothing.
    const auto setUps = window->setUps.size();
    contents()->Text1->clear();
    QTest::keyClicks(contents()->Text1, QStringLiteral("nothing like it"));
    QTest::keyClick(contents()->Text1, Qt::Key_Return);
    EXPECT_EQ(window->setUps.size(), setUps);
    EXPECT_EQ(ContentsPosition, 13);
}

// Down in the search box takes the keys on into the list of hits, at the
// first hit, as a person expects; moving through the hits opens nothing, and
// Return opens the one reached.
TEST_F(ContentsSearchTest, DownInTheSearchBoxMovesIntoTheHits)
{
    registry().show(contents());
    QApplication::setActiveWindow(&mainWindow());
    contents()->Text1->setFocus();
    processEvents();
    const auto keyboard = [] {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : QApplication::activeWindow();
    };
    ASSERT_EQ(keyboard(), contents()->Text1);
    QTest::keyClicks(keyboard(), QStringLiteral("same text"));
    ASSERT_EQ(hits().size(), 2);
    QTest::keyClick(keyboard(), Qt::Key_Down);
    EXPECT_EQ(keyboard(), contents()->List1);
    EXPECT_EQ(contents()->List1->currentRow(), 0);
    EXPECT_EQ(topic(QStringLiteral("BasicElectronics")), nullptr) << "moving into the hits opens nothing";
    QTest::keyClick(keyboard(), Qt::Key_Down);
    EXPECT_EQ(contents()->List1->currentRow(), 1);
    QTest::keyClick(keyboard(), Qt::Key_Return);
    EXPECT_EQ(ContentsPosition, 13);
    // No hit: Down stays in the box.
    registry().show(contents());
    contents()->Text1->clear();
    contents()->Text1->setFocus();
    processEvents();
    ASSERT_EQ(keyboard(), contents()->Text1);
    QTest::keyClicks(keyboard(), QStringLiteral("nothing like it"));
    ASSERT_EQ(hits().size(), 0);
    QTest::keyClick(keyboard(), Qt::Key_Down);
    EXPECT_EQ(keyboard(), contents()->Text1);
}
