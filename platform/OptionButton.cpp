/*
 * Gives option buttons literal captions and a program-side choice that reports like a click.
 */
#include "platform/OptionButton.h"

OptionButton::OptionButton(QWidget* parent)
    : OptionButton(QString(), parent)
{
}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(platform::mnemonicFreeText(caption), parent)
{
}

void OptionButton::setValue(bool chosen)
{
    // Read before setChecked overwrites it.
    const bool wasChosen = isChecked();
    setChecked(chosen);
    if (chosen && !wasChosen)
        emit clicked(true);
}
