#include "platform/Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

Label::Label(QWidget* parent)
    : Label(QString(), parent)
{
}

Label::Label(const QString& caption, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel::setText(caption);
}

void Label::setCaption(const QString& caption)
{
    QLabel::setText(caption);
    m_depth.run([this] { emit changed(); });
}

void Label::setWrapAnywhere(bool wrap)
{
    m_wrapAnywhere = wrap;
    update();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::paintEvent(QPaintEvent* event)
{
    const QString caption = text();
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const bool unbreakable =
        !caption.isEmpty() && std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isSpace(); });
    if (!unbreakable || fontMetrics().horizontalAdvance(caption) <= room.width()) {
        QLabel::paintEvent(event);
        return;
    }
    if (m_wrapAnywhere) {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setClipRect(room);
        style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, palette(),
                              isEnabled(), caption, foregroundRole());
        return;
    }
    // Too wide to show whole: from the left edge, so that the leading
    // characters (the digits that matter) stay in view.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(room);
    // QLabel's own indent: half an "x" inside a frame unless one is set.
    const int leftIndent =
        indent() >= 0 ? indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    style()->drawItemText(&painter, room.adjusted(leftIndent, 0, 0, 0),
                          Qt::AlignLeft | (vertical ? vertical : Qt::AlignVCenter) | Qt::TextWordWrap, palette(),
                          isEnabled(), caption, foregroundRole());
}
