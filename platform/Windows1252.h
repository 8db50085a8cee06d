#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Single-byte text in the Windows-1252 (Western) code page, the form of the
// program's text files.  Bytes 0x80 to 0x9F carry the code page's own
// characters (euro sign, quotes, dashes ...); the five bytes the code page
// leaves unassigned map to the control characters of the same number, so
// every byte reads and writes back unchanged.
namespace platform {

QString fromWindows1252(const QByteArray& bytes);

// Characters outside the code page become '?'; `lossless`, when given, tells
// whether every character had a byte.
QByteArray toWindows1252(const QString& text, bool* lossless = nullptr);

// The whole file as text, one character per byte; nothing when it cannot be
// read.
std::optional<QString> readWindows1252File(const QString& fileName);

// Creates or overwrites the file with the text; false when it cannot be
// written.  Line ends are written exactly as the text holds them.
bool writeWindows1252File(const QString& fileName, const QString& text);

} // namespace platform
