#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for texts in every test.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
