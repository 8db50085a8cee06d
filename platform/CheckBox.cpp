/*
 * Turns any integer into a checked state and emits clicked() itself, since setChecked() emits only
 * toggled(), never clicked().
 */
#include "platform/CheckBox.h"

CheckBox::CheckBox(QWidget* parent)
    : CheckBox(QString(), parent)
{
}

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(platform::mnemonicFreeText(caption), parent)
{
}

void CheckBox::setValue(int value)
{
    const bool checked = value != 0;
    if (checked == isChecked())
        return;
    setChecked(checked);
    emit clicked(checked);
}
