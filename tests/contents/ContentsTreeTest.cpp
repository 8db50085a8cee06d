/*
 * Checks that the separate descriptions of the contents agree: the nodes of the tree, the chapter
 * lists, the range table, the dispatch rows and the form numbers. They are tied together by
 * position, the number a node gets from the order in which it is added, so a topic added or
 * removed in one place shifts all later positions and has to be matched in the others. The tree's
 * own rules for adding nodes are tested on a separate small tree.
 */
#include "ContentsFixture.h"

#include "contents/ChapterTopics.h"

#include <set>

// The tree's nodes sit at their fixed positions, and the range table and the
// dispatch table agree with them.
class ContentsTreeTest : public ContentsFixture {
protected:
    ContentsTree& tree() const { return *contents()->TreeView1; }
};

TEST_F(ContentsTreeTest, HoldsChaptersTopicsAndSubTopicsAtTheirPositions)
{
    ASSERT_NE(contents(), nullptr);
    EXPECT_EQ(tree().nodeCount(), 556);

    struct Node {
        int position;
        const char* text;
        const char* key;
    };
    // The samples include the chapter borders, 290 to 291 and 368 to 369. Sub-topics have no key,
    // and a text may occur twice, as "Addition" does at 370 and 474, so only the position tells
    // such nodes apart.
    const Node nodes[] = {
        {1, "Electrical", "Electrical"},
        {2, "Mechanics", "Mechanics"},
        {3, "Mathematics", "Mathematics"},
        {4, "DC Current Flow", "Conductor"},
        {6, "Insulator", ""},
        {129, "Thévenin's Theorem 1.", ""},
        {186, "Electric Machines", "ElectricalMachnines"},
        {290, "Logic Probe", ""},
        {291, "Area", "AreaOccupied"},
        {305, "Volume", "Volume"},
        {314, "Volume.", ""},
        {326, "Draw Fixed Angles of 30° and 60°", ""},
        {367, "Illumination", ""},
        {368, "Lenses and Focal Length.", ""},
        {369, "Number Systems", "NumberSystems"},
        {370, "Addition", ""},
        {474, "Addition", ""},
        {516, "Quadratic Graph: y = ax²", ""},
        {517, "Quadratic Graph: y = ax² + bx + c", ""},
        {556, "Seasonality", ""},
    };
    for (const Node& node : nodes) {
        SCOPED_TRACE(node.position);
        EXPECT_EQ(tree().nodeText(node.position), QString::fromUtf8(node.text));
        EXPECT_EQ(tree().nodeKey(node.position), QString::fromUtf8(node.key));
    }
}

TEST_F(ContentsTreeTest, ChapterSizesAreAsListed)
{
    // Gives the number of topics and the number of sub-topics in a chapter, in that order.
    const auto count = [](const std::vector<ChapterTopic>& topics) {
        int subTopics = 0;
        for (const ChapterTopic& topic : topics)
            subTopics += static_cast<int>(topic.subTopics.size());
        return std::pair<int, int>(static_cast<int>(topics.size()), subTopics);
    };
    // With the 3 chapter nodes these sizes add up to the whole tree: 3 + (43 + 8 + 25) + (244 + 70
    // + 163) = 556. Electrical's 43 + 244 = 287 nodes fill positions 4 to 290, Mechanics takes 291
    // to 368 and Mathematics 369 to 556.
    EXPECT_EQ(count(electricalTopics()), std::make_pair(43, 244));
    EXPECT_EQ(count(mechanicsTopics()), std::make_pair(8, 70));
    EXPECT_EQ(count(mathematicsTopics()), std::make_pair(25, 163));
}

// Every topic heading is keyed by the window that opens it, sits at its
// heading position, and holds exactly the sub-topic nodes of its range.
TEST_F(ContentsTreeTest, RangeTableMatchesTheTree)
{
    for (int k = 1; k <= TopicCount; ++k) {
        SCOPED_TRACE(k);
        const QString window = QString::fromUtf8(dispatchRow(k).window.data());
        // Row 29 is the one topic whose tree key is spelled differently from its window's name, so
        // a lookup by the window's name would miss the heading.
        const QString key = k == 29 ? QStringLiteral("ElectricalMachnines") : window;
        const int heading = TopicHeadingPosition[k];
        // The range arrays are used from index 1, HeadingPositions from index 0.
        EXPECT_EQ(heading, HeadingPositions[k - 1]);
        EXPECT_EQ(tree().indexOfKey(key), heading);
        const QTreeWidgetItem* headingNode = tree().node(heading);
        ASSERT_NE(headingNode, nullptr);
        EXPECT_EQ(TopicFirstPosition[k], heading + 1);
        // For Conductor the heading is 4 and the range 5 to 8, which makes 8 - 5 + 1 = 4 children.
        EXPECT_EQ(headingNode->childCount(), TopicLastPosition[k] - TopicFirstPosition[k] + 1);
        for (int position = TopicFirstPosition[k]; position <= TopicLastPosition[k]; ++position) {
            EXPECT_EQ(tree().node(position)->parent(), headingNode);
            EXPECT_TRUE(tree().nodeKey(position).isEmpty());
        }
    }
    // The loop runs past both ends, so the two lookups must also agree on positions that belong to
    // no topic.
    for (int position = -1; position <= 600; ++position)
        EXPECT_EQ(topicOfPosition(position), fixedTopicOfPosition(position)) << position;
    // Entry 77 lies one past the 76 topics and holds the end mark, the position after the last
    // node.
    EXPECT_EQ(TopicHeadingPosition[77], 557);
    EXPECT_EQ(ContentsFirstPosition, 5);
    EXPECT_EQ(ContentsLastPosition, 557);
}

TEST_F(ContentsTreeTest, OpensWithOnlyTheElectricalChapterExpanded)
{
    EXPECT_TRUE(tree().nodeShown(4));   // "DC Current Flow"
    EXPECT_TRUE(tree().nodeShown(282)); // "Component Testing"
    EXPECT_FALSE(tree().nodeShown(5));  // its topics are collapsed
    // 291 and 369 are the first headings of the other two chapters, hidden while those are
    // collapsed.
    EXPECT_FALSE(tree().nodeShown(291));
    EXPECT_FALSE(tree().nodeShown(369));
    EXPECT_EQ(contents()->caption(), QStringLiteral("Contents : ") + ProgramTitle);
}

TEST_F(ContentsTreeTest, NodesNeedAnExistingParentAndAFreeKey)
{
    // A local, empty tree that hides the fixture's tree(), so the numbering starts at 1.
    ContentsTree tree;
    EXPECT_EQ(tree.addNode(QString(), QStringLiteral("A"), QStringLiteral("a")), 1);
    EXPECT_EQ(tree.addNode(QStringLiteral("A"), QString(), QStringLiteral("b")), 2);
    // addNode() reports a refusal as 0. A refused node uses up no position, which is why "d" below
    // still gets 3.
    EXPECT_EQ(tree.addNode(QStringLiteral("Missing"), QString(), QStringLiteral("c")), 0);
    EXPECT_EQ(tree.addNode(QString(), QStringLiteral("A"), QStringLiteral("again")), 0);
    EXPECT_EQ(tree.addNode(QStringLiteral("A"), QString(), QStringLiteral("d")), 3);
    EXPECT_EQ(tree.nodeCount(), 3);
    // Clearing must free the keys and restart the numbering, or "A" would be refused here or
    // numbered 4.
    tree.removeAllNodes();
    EXPECT_EQ(tree.addNode(QString(), QStringLiteral("A"), QStringLiteral("a")), 1);
}

// The dispatch's form numbers: all different except the two shared ones.
TEST(FormNumbers, AreUniqueExceptTheSharedOnes)
{
    // Checked while compiling, so a changed number stops the build. Windows with the same number
    // share one SelectedSubTopic entry: opening CompoundMeasures replaces the sub-topic stored for
    // OhmsLaw.
    static_assert(formNumberOf("OhmsLaw") == 8 && formNumberOf("CompoundMeasures") == 8);
    static_assert(formNumberOf("Optics") == 119 && formNumberOf("GraphEditor") == 119
                  && formNumberOf("AlgebraEditor") == 119);
    static_assert(formNumberOf("DataAnalysis") == 78 && formNumberOf("TB_Heatsink") == 0);
    // A multiset keeps equal numbers, so count() tells how many windows share one.
    std::multiset<int> numbers;
    for (const FormNumberEntry& entry : FormNumberTable)
        numbers.insert(entry.formNumber);
    for (int number : numbers) {
        const size_t expected = number == 8 ? 2 : number == 119 ? 3 : 1;
        EXPECT_EQ(numbers.count(number), expected) << number;
    }
    EXPECT_EQ(dispatchRow(29).window, "ElectricalMachines");
}
