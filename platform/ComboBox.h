#pragma once

#include "platform/NotificationDepth.h"

#include <QComboBox>

// A drop-down list whose entries can only be chosen, not typed; added entries
// leave the selection as it was (none, in a new list).  clicked()
// comes when the user chooses an entry and when the program selects one
// with setListIndex (also the entry already selected).  Index -1 means no
// entry; setting it clears the selection without a notification.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    QString text() const { return currentText(); }

    int listIndex() const { return currentIndex(); }
    // False, with nothing changed, for an index outside -1 .. listCount() - 1.
    bool setListIndex(int index);

signals:
    void clicked();

private:
    void notifyClicked();

    NotificationDepth m_depth;
};
