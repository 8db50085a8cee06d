/*
 * A tree whose nodes are addressed by a number, counted from 1 in the order of adding, or by an
 * optional unique key. Between beginBuild and endBuild, top-level nodes and requests to show a
 * node are held back, and endBuild carries them out together. Mouse clicks, Enter and clickNode
 * all pass through itemClicked, which the constructor turns into nodeClicked.
 */
#include "contents/ContentsTree.h"

#include <QKeyEvent>

#include <utility>

namespace {

// Where a node keeps its number and its key.
constexpr int IndexRole = Qt::UserRole;
constexpr int KeyRole = Qt::UserRole + 1;

} // namespace

ContentsTree::ContentsTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (const int index = nodeIndex(item))
            emit nodeClicked(index);
    });
}

// Returns the new node's number, or 0 when the parent key is unknown or the key is taken. A parent
// must therefore be added before its children; empty keys may repeat.
int ContentsTree::addNode(const QString& parentKey, const QString& key, const QString& text)
{
    QTreeWidgetItem* parentNode = nullptr;
    if (!parentKey.isEmpty()) {
        parentNode = m_keys.value(parentKey);
        if (!parentNode)
            return 0;
    }
    if (!key.isEmpty() && m_keys.contains(key))
        return 0;

    auto* item = new QTreeWidgetItem(QStringList{text});
    const int index = nodeCount() + 1;
    item->setData(0, IndexRole, index);
    item->setData(0, KeyRole, key);
    // During a build a child still joins its parent at once, so a waiting top-level node brings
    // its whole branch along.
    if (parentNode)
        parentNode->addChild(item);
    else if (m_building)
        m_waitingTopLevel.append(item);
    else
        addTopLevelItem(item);
    m_nodes.append(item);
    if (!key.isEmpty())
        m_keys.insert(key, item);
    return index;
}

void ContentsTree::removeAllNodes()
{
    clear();
    // Waiting nodes are not yet in the widget, so clear() does not delete them; deleting each one
    // deletes its children too.
    qDeleteAll(m_waitingTopLevel);
    m_waitingTopLevel.clear();
    m_waitingVisible.clear();
    m_nodes.clear();
    m_keys.clear();
}

void ContentsTree::beginBuild()
{
    m_building = true;
}

void ContentsTree::endBuild()
{
    // Cleared first, or ensureNodeVisible below would queue each number again instead of showing
    // the node.
    m_building = false;
    addTopLevelItems(m_waitingTopLevel);
    m_waitingTopLevel.clear();
    for (int index : std::exchange(m_waitingVisible, {}))
        ensureNodeVisible(index);
}

QTreeWidgetItem* ContentsTree::node(int index) const
{
    return index >= 1 && index <= nodeCount() ? m_nodes.at(index - 1) : nullptr;
}

int ContentsTree::nodeIndex(const QTreeWidgetItem* item) const
{
    if (!item)
        return 0;
    const int index = item->data(0, IndexRole).toInt();
    // The stored number counts only if it leads back to this same item; an item without one reads
    // as 0 and gives 0.
    return node(index) == item ? index : 0;
}

QString ContentsTree::nodeText(int index) const
{
    const QTreeWidgetItem* item = node(index);
    return item ? item->text(0) : QString();
}

QString ContentsTree::nodeKey(int index) const
{
    const QTreeWidgetItem* item = node(index);
    return item ? item->data(0, KeyRole).toString() : QString();
}

int ContentsTree::indexOfKey(const QString& key) const
{
    return nodeIndex(m_keys.value(key));
}

void ContentsTree::ensureNodeVisible(int index)
{
    QTreeWidgetItem* item = node(index);
    if (!item)
        return;
    if (m_building) {
        m_waitingVisible.append(index);
        return;
    }
    for (QTreeWidgetItem* above = item->parent(); above; above = above->parent())
        above->setExpanded(true);
    scrollToItem(item);
}

bool ContentsTree::nodeShown(int index) const
{
    const QTreeWidgetItem* item = node(index);
    if (!item)
        return false;
    // Only the ancestors matter: neither the node's own expansion nor the scroll position is
    // considered.
    for (const QTreeWidgetItem* above = item->parent(); above; above = above->parent()) {
        if (!above->isExpanded())
            return false;
    }
    return true;
}

void ContentsTree::keyPressEvent(QKeyEvent* event)
{
    // Enter acts on the highlighted node as a click does; on a chapter or a
    // topic it also opens or closes the branch.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        QTreeWidgetItem* item = currentItem();
        // The branch is toggled before the click goes out, so click handlers see its new state.
        if (item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
        clickNode(nodeIndex(item));
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ContentsTree::highlightNode(int index)
{
    QTreeWidgetItem* item = node(index);
    // A node that is already current is left alone, even if its branch is collapsed or scrolled
    // away.
    if (!item || item == currentItem())
        return;
    for (QTreeWidgetItem* above = item->parent(); above; above = above->parent())
        above->setExpanded(true);
    // Makes the node current without emitting itemClicked, so nodeClicked is not sent as it is
    // from clickNode.
    setCurrentItem(item);
    scrollToItem(item);
}

void ContentsTree::clickNode(int index)
{
    if (QTreeWidgetItem* item = node(index)) {
        setCurrentItem(item);
        emit itemClicked(item, 0);
    }
}
