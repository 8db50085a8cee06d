/*
 * Converts text through one 32-entry table, indexed when decoding and searched when encoding, so
 * the two directions cannot disagree. The file functions wrap these conversions around whole-file
 * reads and writes.
 */
#include "platform/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <array>

namespace platform {

namespace {

// Unicode of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> byteFor(char16_t unicode)
{
    // Here byte and code unit are equal: U+00E9 gives 0xE9. U+0080 is in neither range nor the
    // table, so it gets no byte.
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return static_cast<char>(unicode);
    for (size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == unicode)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // Plain char may be signed, which would make bytes from 0x80 up negative and defeat the
        // range test below. Byte 0x80 then picks entry 0, the euro sign.
        const auto byte = static_cast<unsigned char>(c);
        text.append(QChar(byte >= 0x80 && byte < 0xA0 ? HighControlRange[byte - 0x80] : char16_t(byte)));
    }
    return text;
}

QByteArray toWindows1252(const QString& text, bool* lossless)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool complete = true;
    for (const QChar c : text) {
        // Works on UTF-16 code units, so a character stored as a surrogate pair becomes two
        // question marks.
        const std::optional<char> byte = byteFor(c.unicode());
        complete = complete && byte.has_value();
        bytes.append(byte.value_or('?'));
    }
    if (lossless)
        *lossless = complete;
    return bytes;
}

std::optional<QString> readWindows1252File(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromWindows1252(file.readAll());
}

bool writeWindows1252File(const QString& fileName, const QString& text)
{
    // QSaveFile replaces the target only at commit(), so a failed write leaves the old file
    // intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toWindows1252(text);
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace platform
