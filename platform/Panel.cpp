#include "platform/Panel.h"

#include <QPainter>

Panel::Panel(QWidget* parent)
    : Panel(QString(), parent)
{
}

Panel::Panel(const QString& caption, QWidget* parent)
    : QFrame(parent)
    , m_caption(caption)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void Panel::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void Panel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect().adjusted(4, 0, -4, 0), int(m_alignment) | Qt::TextWordWrap, m_caption);
}
