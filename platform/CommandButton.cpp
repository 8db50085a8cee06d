/*
 * Paints the caption in the button's own font or, when that is too wide for the room the style
 * leaves for contents, in a smaller size of it. captionFont() is worked out anew at each paint, so
 * it follows changes of text, font and width.
 */
#include "platform/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr double SmallestPoints = 6.0;
constexpr double PointStep = 0.5;

} // namespace

CommandButton::CommandButton(QWidget* parent)
    : CommandButton(QString(), parent)
{
}

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(platform::mnemonicFreeText(caption), parent)
{
    setAutoDefault(false);
}

QRect CommandButton::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QFont CommandButton::captionFont() const
{
    QFont fitted = font();
    const QString caption = text();
    // A font set in pixels has a point size of -1 and is not shrunk.
    if (caption.isEmpty() || fitted.pointSizeF() <= 0)
        return fitted;
    const int room = captionRoom().width();
    // The next size is checked before stepping: 7 goes to 6.5 and 6, then stops even if the
    // caption is still too wide.
    while (QFontMetrics(fitted).boundingRect(QRect(), Qt::TextShowMnemonic, caption).width() > room
           && fitted.pointSizeF() - PointStep >= SmallestPoints)
        fitted.setPointSizeF(fitted.pointSizeF() - PointStep);
    return fitted;
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    const QFont fitted = captionFont();
    if (fitted == font()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(fitted);
    painter.setFont(fitted);
    painter.drawControl(QStyle::CE_PushButton, option);
}
