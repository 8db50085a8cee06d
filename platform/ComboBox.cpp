#include "platform/ComboBox.h"

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::activated, this, &ComboBox::notifyClicked);
    // Adding entries selects none of them: a list is chosen from, or set by
    // the program, before it shows an entry.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        if (first == 0 && last == count() - 1)
            setCurrentIndex(-1);
    });
}

bool ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return false;
    setCurrentIndex(index);
    if (index >= 0)
        notifyClicked();
    return true;
}

void ComboBox::notifyClicked()
{
    m_depth.run([this] { emit clicked(); });
}
