#include "platform/CommandButton.h"

CommandButton::CommandButton(QWidget* parent)
    : CommandButton(QString(), parent)
{
}

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(platform::mnemonicFreeText(caption), parent)
{
    setAutoDefault(false);
}
