/*
 * Puts values into fixed text rows and prints them in table order through label, skipping answer
 * rows unless asked for.
 */
#include "library/TextRows.h"

#include "library/WorkedText.h"

namespace worked {

QString filled(const char* text, Fills fills)
{
    QString result = QString::fromUtf8(text);
    // Fills run in order, so a later key also matches inside text inserted earlier.
    for (const Fill& fill : fills)
        result.replace(QLatin1Char('{') + QLatin1String(fill.key) + QLatin1Char('}'), fill.text);
    return result;
}

void printRows(std::span<const TextRow> rows, Fills fills, bool answers)
{
    for (const TextRow& row : rows) {
        if (row.shown == AnswerRow && !answers)
            continue;
        label(row.x, row.y, filled(row.text, fills), row.colour, row.style == Bold, row.size,
              row.style == Underlined ? 1 : 0);
    }
}

} // namespace worked
