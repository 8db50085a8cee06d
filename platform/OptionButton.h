#pragma once

#include "platform/LiteralCaption.h"

#include <QRadioButton>

// An option button.  The option buttons with the same parent widget form one
// group: choosing one clears the others.  clicked() comes when the user
// chooses the button and when the program sets it chosen while it was not.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    // The caption as written and shown: an "&" in it is a plain character.
    QString caption() const { return platform::shownCaption(text()); }
    void setCaption(const QString& caption) { setText(platform::mnemonicFreeText(caption)); }

    bool value() const { return isChecked(); }
    void setValue(bool chosen);
};
