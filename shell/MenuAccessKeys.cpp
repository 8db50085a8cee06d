#include "shell/MenuAccessKeys.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// The access key a text marks already (the character after a single "&"),
// or a null character.
QChar markedKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return QChar();
}

// Where the access key goes in a caption without one: the first word
// initial not taken, else the first letter or digit not taken, else the
// first character that is not a blank; -1 when every candidate is taken.
qsizetype keyPosition(const QString& text, const QSet<QChar>& taken)
{
    auto free = [&](qsizetype i) { return !taken.contains(text[i].toUpper()); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool initial = i == 0 || !text[i - 1].isLetterOrNumber();
        if (initial && text[i].isLetterOrNumber() && free(i))
            return i;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLetterOrNumber() && free(i))
            return i;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isSpace() && text[i] != QLatin1Char('&') && free(i))
            return i;
    }
    return -1;
}

void assignInActions(const QList<QAction*>& actions)
{
    QSet<QChar> taken;
    for (const QAction* action : actions) {
        const QChar key = markedKey(action->text());
        if (!key.isNull())
            taken.insert(key);
    }
    for (QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString text = action->text();
        if (markedKey(text).isNull()) {
            const qsizetype at = keyPosition(text, taken);
            if (at >= 0) {
                taken.insert(text[at].toUpper());
                action->setText(text.left(at) + QLatin1Char('&') + text.mid(at));
            }
        }
        if (QMenu* submenu = action->menu())
            assignInActions(submenu->actions());
    }
}

} // namespace

void assignAccessKeys(QWidget* menuOrBar)
{
    if (menuOrBar)
        assignInActions(menuOrBar->actions());
}

QString captionWithoutAccessKey(const QString& text)
{
    QString caption;
    caption.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        caption += text[i];
    }
    return caption;
}

QString literalMenuText(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
