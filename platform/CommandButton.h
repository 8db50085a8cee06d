#pragma once

#include <QPushButton>

// A push button.  clicked() comes from a user click and from click(), the
// program's way of pressing it.  A caption wider than the button is shown in
// a smaller size of its font, down to 6 points, rather than cut at the edges.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    // The font the caption is shown in: the button's own, or a smaller size
    // of it that fits.
    QFont captionFont() const;
    // The room the caption is centred in.
    QRect captionRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
