#pragma once

#include "library/ByRef.h"

#include <QString>
#include <cstdint>

// Prints the active topic window on one page of the printer in force: its
// caption, its drawing (the chart for the graphing topic's chart pages), the
// four notes paragraphs and, when the sub-topic offers them, the
// calculations page and the chart, each chart drawn from its chart control;
// the clipboard is left as the user left it.  A failure
// abandons the page and says so in a message box; false then.
bool PrintActiveForm();

// Prints one notes paragraph from page position y (twips) in 9-point type,
// its first line indented by 20 blanks and every line shorter than `width`
// characters, 200 twips apart; y comes back 400 twips below the last line.
// False when a line could not be printed or y would leave the 16-bit range.
bool PrintTextBlock(const QString& text, int32_t width, ByRef<int16_t> y);

// The message a failed print shows.
inline const QString PrintFailedMessage = QStringLiteral("There was a problem printing to your printer.");
