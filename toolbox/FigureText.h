#pragma once

#include "library/DrawingState.h"
#include "library/TextPrinting.h"
#include "toolbox/CalculatorLayout.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The texts of a calculator's formula figure: black, size code 8 unless
// given, bold or plain.
namespace figure {

inline void bold(int16_t x, int16_t y, const QString& text, int16_t sizeCode = 8)
{
    PrintText(x, y, text, 0, sizeCode, int16_t(-1));
}

inline void plain(int16_t x, int16_t y, const QString& text, int16_t sizeCode = 8)
{
    PrintText(x, y, text, 0, sizeCode, int16_t(0));
}

// A line of a figure: where it starts and its text (UTF-8).
struct Line {
    int16_t x, y;
    const char* text;
};

inline void boldLines(std::initializer_list<Line> lines, int16_t sizeCode = 8)
{
    for (const Line& line : lines)
        bold(line.x, line.y, QString::fromUtf8(line.text), sizeCode);
}

// Plain lines of explanation; where our font runs a column of them past the
// picture's edge the column moves left (calculator::printNotes).
inline void plainLines(std::initializer_list<Line> lines, int16_t sizeCode = 8)
{
    std::vector<calculator::NoteLine> notes;
    notes.reserve(lines.size());
    for (const Line& line : lines)
        notes.push_back({line.x, line.y, QString::fromUtf8(line.text)});
    calculator::printNotes(notes, sizeCode);
}

// A figure drawn taller: absolute y positions scaled by 1.28 while it is
// alive, then the standard scale again.
class TallScope {
public:
    TallScope()
    {
        TextOffsetX = 0;
        TextScaleY = 1.28;
    }
    ~TallScope()
    {
        TextOffsetX = 0;
        TextScaleY = 1;
    }
    TallScope(const TallScope&) = delete;
    TallScope& operator=(const TallScope&) = delete;
};

} // namespace figure
