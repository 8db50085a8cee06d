#pragma once

#include "platform/NotificationDepth.h"

#include <QListWidget>

// A list of text entries, each holding a whole number as its item data.  A
// sorted list keeps its entries in alphabetical order (ignoring case; equal
// texts in the order added).  clicked() comes when the user clicks an entry
// or presses Enter on the highlighted one, and when the program selects one
// with setListIndex.  Moving the highlight with the keys only selects, so
// that a keyboard user can go through the list before choosing.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    bool sorted() const { return m_sorted; }
    // Takes effect for entries added afterwards.
    void setSorted(bool sorted) { m_sorted = sorted; }

    // Adds an entry and returns its index.
    int addEntry(const QString& text, int itemData = 0);
    void removeEntry(int index);
    int listCount() const { return count(); }
    QString list(int index) const;
    // The item data of an entry; 0 for an index outside the list.
    int itemData(int index) const;
    bool setItemData(int index, int data);

    int listIndex() const { return currentRow(); }
    // False, with nothing changed, for an index outside -1 .. listCount() - 1.
    bool setListIndex(int index);

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void notifyClicked();

    bool m_sorted = false;
    NotificationDepth m_depth;
};
