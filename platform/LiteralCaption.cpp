/*
 * Converts captions to and from the text Qt parses for access keys.
 */
#include "platform/LiteralCaption.h"

namespace platform {

QString mnemonicFreeText(const QString& caption)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

QString shownCaption(const QString& text)
{
    QString caption;
    caption.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // Stepping over the second "&" keeps it from counting as a mark: "a&&b" shows "a&b",
            // "&File" shows "File".
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                caption += text[++i];
            continue;
        }
        caption += text[i];
    }
    return caption;
}

} // namespace platform
