#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QTreeWidget>

// The tree view of the contents window.  Nodes are added as the last child
// of the node with a given key, or at the top level, and are numbered 1, 2,
// 3 ... in the order they are added: that number is the node's contents
// position.  Keys are optional but unique.  A click on a node reports the
// node's number.
class ContentsTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit ContentsTree(QWidget* parent = nullptr);

    // Adds a node and returns its number; 0 (nothing added) when the parent
    // key names no node or the node's own key is already taken.  An empty
    // parent key adds a top-level node; an empty key leaves the node without
    // one.
    int addNode(const QString& parentKey, const QString& key, const QString& text);
    // Removes every node; numbering starts again at 1.
    void removeAllNodes();
    // Between these two, top-level nodes wait outside the view, so that the
    // nodes added under them cost the view nothing (each row put into a
    // shown tree is laid out and announced on its own); endBuild puts them
    // in at once and makes the nodes asked for meanwhile visible.
    void beginBuild();
    void endBuild();

    int nodeCount() const { return static_cast<int>(m_nodes.size()); }
    // The node with a number, or nullptr.
    QTreeWidgetItem* node(int index) const;
    // The number of a node of this tree; 0 for any other item.
    int nodeIndex(const QTreeWidgetItem* item) const;
    QString nodeText(int index) const;
    QString nodeKey(int index) const;
    // The number of the node with a key; 0 when none has it.
    int indexOfKey(const QString& key) const;

    // Makes a node visible: expands every node above it and scrolls to it.
    void ensureNodeVisible(int index);
    // Whether a node shows in the tree (every node above it is expanded).
    bool nodeShown(int index) const;

    // Clicks a node as the user does (what tests and tools use).
    void clickNode(int index);
    // Highlights a node, opening the branches above it, as the one shown;
    // no click.
    void highlightNode(int index);

signals:
    void nodeClicked(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<QTreeWidgetItem*> m_nodes;
    QHash<QString, QTreeWidgetItem*> m_keys;
    bool m_building = false;
    QList<QTreeWidgetItem*> m_waitingTopLevel; // while building
    QList<int> m_waitingVisible;               // the nodes to show when built
};
