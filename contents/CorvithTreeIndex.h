#pragma once

#include "platform/Form.h"

#include <cstdint>

class ContentsTree;
class Label;
class ListBox;
class TextBox;

// The contents window: the tree of chapters, topics and sub-topics, and a
// search box with the sorted list of matching search texts.  A click on a
// sub-topic node or on a search hit opens the topic window at that sub-topic
// through Contents, then brings the window to the front and sets it up.
//
// What the window keeps for the whole run (the range table, the search texts,
// ContentsPosition) lives in ContentsState.h, so it outlasts the window.
class CorvithTreeIndex : public Form {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 9330;
    static constexpr int HeightTwips = 5355;

    explicit CorvithTreeIndex(QWidget* parent = nullptr);

    ContentsTree* TreeView1 = nullptr;
    Label* Label1 = nullptr;
    TextBox* Text1 = nullptr;
    ListBox* List1 = nullptr;

    // The contents dispatch.  With show false nothing happens.  Otherwise it
    // sets NumberFormatMode to 0 and ContentsPosition to the position, opens
    // the topic window whose sub-topic range holds the position, stores the
    // sub-topic index at the window's form number and makes the window
    // ActiveTopicForm - or, for a position that opens nothing (a chapter, a
    // heading, the end mark, a topic whose window does not exist), sets
    // blank.  Either way it centres ActiveTopicForm horizontally in the main
    // window.  It never clears blank.
    void Contents(int16_t position, bool& blank, bool show);

    // Rebuilds the whole tree: the three chapter nodes, then the chapters.
    void BuildContentsTree(ContentsTree& tree);
    // Holds the window at its fixed size.
    void SetContentsWindowSize();

    // Centres ActiveTopicForm horizontally in the main window: left edge :=
    // main window width / 2 - its width / 2 (twips); nothing without one.
    static void centreActiveTopicForm();
    // Brings ActiveTopicForm to the front and runs its Proc_1 by name.
    static void setUpActiveTopicForm();

    // Event handlers.
    void Text1_Change();
    void Text1_KeyPress(int& keyCode);
    void List1_Click();
    void TreeView1_NodeClick(int node);

protected:
    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Down in the search box: the keys go on in the list of hits.
    bool moveIntoHits();
    // Hands a node's position to Contents.
    void OpenNodePosition(int node, bool& blank);
    // Fills the search texts from the index file, once per run.
    void readIndexFile();
    bool positionCanOpen(int position) const;
    // Highlights the search hit of a position, or no hit when it has none.
    void highlightHit(int position);
    bool m_sizing = false;
};
