/*
 * Fills and reads a list widget by row, and brings a mouse click, the Enter key and a selection by
 * the program together in one depth-limited notification. The number of an entry is stored in the
 * entry itself, so inserting or removing rows cannot part the two.
 */
#include "platform/ListBox.h"

#include <QKeyEvent>

namespace {

constexpr int ItemDataRole = Qt::UserRole;

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            notifyClicked();
    });
}

int ListBox::addEntry(const QString& text, int itemData)
{
    int row = count();
    // The scan passes every text that is not greater, so equal texts stay in the order added: "b"
    // put into a, B, c lands at row 2.
    if (m_sorted) {
        row = 0;
        while (row < count() && QString::compare(item(row)->text(), text, Qt::CaseInsensitive) <= 0)
            ++row;
    }
    auto* entry = new QListWidgetItem(text);
    entry->setData(ItemDataRole, itemData);
    insertItem(row, entry);
    return row;
}

void ListBox::removeEntry(int index)
{
    if (index < 0 || index >= count())
        return;
    // takeItem gives up ownership of the entry, so it has to be deleted here.
    delete takeItem(index);
}

QString ListBox::list(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

int ListBox::itemData(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(ItemDataRole).toInt() : 0;
}

bool ListBox::setItemData(int index, int data)
{
    QListWidgetItem* entry = item(index);
    if (!entry)
        return false;
    entry->setData(ItemDataRole, data);
    return true;
}

bool ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    // Row -1 leaves no entry current and raises no notification.
    setCurrentRow(index);
    if (index >= 0)
        notifyClicked();
    return true;
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Enter chooses the highlighted entry again, as a click on it does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        event->accept();
        notifyClicked();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::notifyClicked()
{
    m_depth.run([this] { emit clicked(); });
}
