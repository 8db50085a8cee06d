#include "platform/CommandButton.h"

CommandButton::CommandButton(QWidget* parent)
    : CommandButton(QString(), parent)
{
}

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
}
