#include "platform/Label.h"

#include <QMouseEvent>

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

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
