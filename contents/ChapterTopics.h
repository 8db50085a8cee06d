#pragma once

#include <QString>
#include <vector>

class ContentsTree;

// One topic of a chapter of the contents: its key (the name of its topic
// window, except "ElectricalMachnines"), its title and its sub-topic titles
// in order.  Every text is the exact text of the tree.
struct ChapterTopic {
    const char* key;
    const char* title;
    std::vector<const char*> subTopics;
};

const std::vector<ChapterTopic>& electricalTopics();
const std::vector<ChapterTopic>& mechanicsTopics();
const std::vector<ChapterTopic>& mathematicsTopics();

// Each adds one chapter: every topic as the last child of the chapter node,
// keyed and titled, followed by its sub-topic nodes (no key) as its last
// children.  A node that cannot be added ends the chapter there; the nodes
// added before it stay.
void AddElectricalTopics(ContentsTree& tree);
void AddMechanicsTopics(ContentsTree& tree);
void AddMathematicsTopics(ContentsTree& tree);

// Adds the topics of a chapter under the node keyed chapterKey; returns
// false when a node could not be added.  With showFirstTopic the first
// topic node is made visible right after it is added.
bool addChapterTopics(ContentsTree& tree, const QString& chapterKey, const std::vector<ChapterTopic>& topics,
                      bool showFirstTopic);
