#pragma once

#include "platform/LiteralCaption.h"

#include <QPushButton>

// A push button.  clicked() comes from a user click and from click(), the
// program's way of pressing it.  A caption wider than the button is shown in
// a smaller size of its font, down to 6 points, rather than cut at the edges.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    // The caption as written and shown: an "&" in it is a plain character.
    QString caption() const { return platform::shownCaption(text()); }
    void setCaption(const QString& caption) { setText(platform::mnemonicFreeText(caption)); }

    // The font the caption is shown in: the button's own, or a smaller size
    // of it that fits.
    QFont captionFont() const;
    // The room the caption is centred in.
    QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
