/*
 * Constructs group boxes whose caption shows an "&" as a plain character.
 */
#include "platform/Frame.h"

Frame::Frame(QWidget* parent)
    : Frame(QString(), parent)
{
}

Frame::Frame(const QString& caption, QWidget* parent)
    : QGroupBox(platform::mnemonicFreeText(caption), parent)
{
}
