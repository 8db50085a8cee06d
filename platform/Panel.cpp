#include "platform/Panel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr double SmallestCaptionPoints = 6;

// Whether a caption wrapped at whole words fits the rectangle in a font:
// every word within the width, all lines within the height.
bool captionFits(const QString& caption, const QFont& font, const QRect& room)
{
    const QFontMetricsF metrics(font);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : caption.split(blanks, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room.width())
            return false;
    }
    return metrics.boundingRect(QRectF(room), Qt::TextWordWrap, caption).height() <= room.height();
}

} // namespace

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

QRect Panel::captionRect() const
{
    return contentsRect().adjusted(4, 0, -4, 0);
}

// The caption wraps at whole words; where the panel is too narrow for a
// word, a smaller font keeps every word whole rather than cutting it.
QFont Panel::captionFont() const
{
    const QRect room = captionRect();
    QFont fitted = font();
    while (fitted.pointSizeF() > SmallestCaptionPoints && !captionFits(m_caption, fitted, room))
        fitted.setPointSizeF(std::max(SmallestCaptionPoints, fitted.pointSizeF() - 0.5));
    return fitted;
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(captionFont());
    painter.drawText(captionRect(), int(m_alignment) | Qt::TextWordWrap, m_caption);
}
