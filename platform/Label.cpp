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

void Label::setShrinksToFit(bool shrink)
{
    m_shrinkToFit = shrink;
    update();
}

namespace {

constexpr double SmallestPoints = 6.0;
constexpr double PointStep = 0.5;

bool unbreakable(const QString& caption)
{
    return !caption.isEmpty() && std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

// The room a caption prints in: inside the frame and margins, less QLabel's
// own indent (half an "x" inside a frame unless one is set) at a left
// alignment.
QRect Label::captionRoom() const
{
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (alignment() & Qt::AlignLeft) {
        const int leftIndent = indent() >= 0 ? indent()
                                             : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
        room.adjust(leftIndent, 0, 0, 0);
    }
    return room;
}

// Whether the caption must stand on one line to be read whole: it has no
// blank to wrap at, or the label is too low for a second line.
bool Label::needsOneLine() const
{
    const QString caption = text();
    if (unbreakable(caption))
        return true;
    const QRect room = captionRoom();
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, caption);
    return wrapped.height() > room.height();
}

QFont Label::captionFont() const
{
    QFont fitted = font();
    const QString caption = text();
    if (!m_shrinkToFit || caption.isEmpty() || fitted.pointSizeF() <= 0 || !needsOneLine())
        return fitted;
    const int room = captionRoom().width();
    while (captionWidth(fitted) > room && fitted.pointSizeF() - PointStep >= SmallestPoints)
        fitted.setPointSizeF(fitted.pointSizeF() - PointStep);
    return fitted;
}

// Measured on one line as the text is laid out: a caption wrapped at a
// "/" or "-" would need a second line the label has no room for.
int Label::captionWidth(const QFont& font) const
{
    return QFontMetrics(font, this).boundingRect(QRect(0, 0, 100000, 100000), 0, text()).width();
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
    if (fontMetrics().horizontalAdvance(caption) <= room.width()
        || (!unbreakable(caption) && !(m_shrinkToFit && needsOneLine()))) {
        QLabel::paintEvent(event);
        return;
    }
    const QFont fitted = captionFont();
    if (fitted != font() && captionWidth(fitted) <= captionRoom().width()) {
        // A smaller size of the font, placed as the label places its text.
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setFont(fitted);
        style()->drawItemText(&painter, captionRoom(), static_cast<int>(alignment()), palette(), isEnabled(),
                              caption, foregroundRole());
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
