#pragma once

#include "platform/NotificationDepth.h"

#include <QLabel>

// A label whose change notification fires on every caption write, also when
// the text stays the same and also when a change handler writes the same
// label again: the owner of a value label takes the value through it.
// Captions are plain text, wrapped at the label's width, from the top left.
// A caption with no blank to wrap at that is wider than the label (a long
// number) shows its leading characters, whatever the alignment.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    // The same as setCaption, so that no write passes the notification by.
    void setText(const QString& caption) { setCaption(caption); }
    // A caption without blanks (a long row of digits) wraps at any
    // character instead of running out of the label.
    void setWrapAnywhere(bool wrap);
    bool wrapsAnywhere() const { return m_wrapAnywhere; }
    // A caption wider than the label that cannot wrap onto a second line
    // (it has no blanks, as a value of many figures, or the label holds one
    // line) prints in a smaller size of the label's font, down to 6 points,
    // rather than cut.
    void setShrinksToFit(bool shrink);
    bool shrinksToFit() const { return m_shrinkToFit; }
    // The font the caption prints in: the label's own, or the smaller size
    // of it that setShrinksToFit gives.
    QFont captionFont() const;
    // The room the caption prints in.
    QRect captionRoom() const;

signals:
    void changed();
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int captionWidth(const QFont& font) const;
    bool needsOneLine() const;

    NotificationDepth m_depth;
    bool m_wrapAnywhere = false;
    bool m_shrinkToFit = false;
};
