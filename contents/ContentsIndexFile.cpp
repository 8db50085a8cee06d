/*
 * Splits the contents index text into items and keeps the file's path and read count.
 * readContentsIndexFile counts the attempt, decodes the file at the current path as one string and
 * passes it to readSequentialItems, which walks it with a single forward cursor. The path override
 * and the count last for the whole run.
 */
#include "contents/ContentsIndexFile.h"

#include "platform/Windows1252.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString& pathOverride()
{
    static QString path;
    return path;
}

int& readCount()
{
    static int count = 0;
    return count;
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Steps past one line end at `at` (CR LF counts as one).
int skipLineEnd(const QString& text, int at)
{
    if (text.at(at) == QLatin1Char('\r') && at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
        return at + 2;
    return at + 1;
}

// Steps past the delimiter that ends an item (a comma or a line end), if
// there is one at `at`.
int skipDelimiter(const QString& text, int at)
{
    if (at >= text.size())
        return at;
    if (text.at(at) == QLatin1Char(','))
        return at + 1;
    if (isLineEnd(text.at(at)))
        return skipLineEnd(text, at);
    return at;
}

} // namespace

QStringList readSequentialItems(const QString& text)
{
    QStringList items;
    int at = 0;
    const int size = static_cast<int>(text.size());
    while (true) {
        while (at < size && text.at(at) == QLatin1Char(' '))
            ++at;
        // Reaching the end here adds no item, so "a,b," gives two items, while "a,,b" gives three
        // with an empty one in the middle.
        if (at >= size)
            break;
        QString item;
        if (text.at(at) == QLatin1Char('"')) {
            const int close = static_cast<int>(text.indexOf(QLatin1Char('"'), at + 1));
            // A quote that is never closed takes the rest of the text as its item.
            const int end = close < 0 ? size : close;
            item = text.mid(at + 1, end - at - 1);
            // Quotes have no escape: "a""b" gives a, and the second quoted part is dropped.
            at = close < 0 ? size : close + 1;
            // Anything between the closing quote and the delimiter is dropped.
            while (at < size && text.at(at) != QLatin1Char(',') && !isLineEnd(text.at(at)))
                ++at;
        } else {
            const int start = at;
            while (at < size && text.at(at) != QLatin1Char(',') && !isLineEnd(text.at(at)))
                ++at;
            // Spaces before the delimiter stay in an unquoted item.
            item = text.mid(start, at - start);
        }
        items << item;
        at = skipDelimiter(text, at);
    }
    return items;
}

QString contentsIndexFilePath()
{
    if (!pathOverride().isEmpty())
        return pathOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("CorvithIndex.txt"));
}

void setContentsIndexFilePath(const QString& path)
{
    pathOverride() = path;
}

int contentsIndexFileReads()
{
    return readCount();
}

QStringList readContentsIndexFile()
{
    // Counted before the read, so a failed attempt counts too.
    ++readCount();
    const auto text = platform::readWindows1252File(contentsIndexFilePath());
    return text ? readSequentialItems(*text) : QStringList();
}
