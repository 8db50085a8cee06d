#pragma once

#include "platform/LiteralCaption.h"

#include <QCheckBox>

// A check box whose value is 0 (clear) or 1 (checked).  clicked() comes when
// the user toggles it and when the program changes its value.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    // The caption as written and shown: an "&" in it is a plain character.
    QString caption() const { return platform::shownCaption(text()); }
    void setCaption(const QString& caption) { setText(platform::mnemonicFreeText(caption)); }

    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value);
};
