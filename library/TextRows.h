#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>

// Fixed worked examples written as tables of text rows: each row a text at
// a drawing position with its colour, size and style, the values put into
// its "{key}" places when it is printed.  Rows marked as answers print only
// while the window shows its answers.
//
//     const worked::TextRow Rows[] = {
//         {20, 70, DarkRed, 8, worked::Bold, "8a(a + c)"},
//         {180, 70, Black, 8, worked::Plain, "= 8 × {a} × ({a} + {c})", worked::AnswerRow},
//     };
//     worked::printRows(Rows, {{"a", decimalText(a)}, {"c", decimalText(c)}}, answers);
namespace worked {

enum RowStyle : int8_t { Plain, Bold, Underlined };
enum RowShown : int8_t { Always, AnswerRow };

struct TextRow {
    int16_t x;
    int16_t y;
    int32_t colour;
    int16_t size;
    RowStyle style;
    const char* text; // UTF-8, with "{key}" places for the values
    RowShown shown = Always;
};

// A value put into a row's "{key}" places.
struct Fill {
    const char* key;
    QString text;
};
using Fills = std::initializer_list<Fill>;

// The text with every "{key}" of the fills replaced by its value.
QString filled(const char* text, Fills fills);

// Prints the rows in order; answer rows only when `answers`.
void printRows(std::span<const TextRow> rows, Fills fills, bool answers);

} // namespace worked
