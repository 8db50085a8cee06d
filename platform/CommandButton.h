#pragma once

#include "platform/LiteralCaption.h"

#include <QPushButton>

// A push button.  clicked() comes from a user click and from click(), the
// program's way of pressing it.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    // The caption as written and shown: an "&" in it is a plain character.
    QString caption() const { return platform::shownCaption(text()); }
    void setCaption(const QString& caption) { setText(platform::mnemonicFreeText(caption)); }
};
