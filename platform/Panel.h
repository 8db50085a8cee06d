#pragma once

#include <QFrame>

// A raised 3-D panel that holds other controls and may show a caption of
// its own (centred unless told otherwise), such as a window's caption strip.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    explicit Panel(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    // The caption wraps at whole words inside captionRect(), in the panel's
    // font, or in a smaller one (down to 6 points) where a word would not fit
    // the width or the lines the height.
    QRect captionRect() const;
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
