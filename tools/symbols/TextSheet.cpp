// The sheet of the text printers: sizes, decorations, alignment, markup and
// the character printers.

#include "tools/symbols/SymbolSheet.h"

#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "library/TextPrinting.h"

namespace {

// A short red tick marking the x that a text is aligned on.
void alignmentTick(int x, int y)
{
    // Since y grows downwards on the sheet, y - 3 starts the tick a little above the position
    // given to the text.
    DrawLine(0, x, y - 3, 0, 0, 18, Red);
}

Sheet textSheet()
{
    // Three columns by four rows make twelve cells. The ten figures take one each in list order,
    // so two stay free, and a thirteenth would make renderSheet give up with "no room for".
    // Offsets must stay within a drawing region about 233 units wide and 90 high.
    return {"11-text-printing.png", 3, 4, {
        {"PrintText (size codes 6, 8, 12)",
         [](const Cell& c) {
             PrintText(c.x + 10, c.y + 5, "Size code 6", Black, 6, 0);
             PrintText(c.x + 10, c.y + 20, "Size code 8", Black, 8, 0);
             PrintText(c.x + 10, c.y + 40, "Size code 12", Black, 12, 0);
         }},
        {"PrintText (bold; decorations 1, 2, 3)",
         [](const Cell& c) {
             // In these calls the argument after the size code is the bold flag, -1 for on and 0
             // for off; the optional last one picks the decoration.
             PrintText(c.x + 10, c.y + 8, "Bold", Black, 8, -1);
             PrintText(c.x + 80, c.y + 8, "Underlined", DarkBlue, 8, 0, 1);
             PrintText(c.x + 10, c.y + 40, "Q bar", Red, 8, 0, 2);
             PrintText(c.x + 80, c.y + 40, "Double bar", Blue, 8, 0, 3);
         }},
        {"PrintTextCentred (on the tick)",
         [](const Cell& c) {
             alignmentTick(c.centreX(), c.y + 15);
             PrintTextCentred(c.centreX(), c.y + 15, "Centred text", Black, 8, 0);
             alignmentTick(c.centreX(), c.y + 45);
             PrintTextCentred(c.centreX(), c.y + 45, "Barred", DarkRed, 8, -1, 2);
         }},
        {"PrintTextRightAligned (ending on the tick)",
         [](const Cell& c) {
             alignmentTick(c.x + 180, c.y + 15);
             PrintTextRightAligned(c.x + 180, c.y + 15, "Right aligned", Black, 8, 0);
             alignmentTick(c.x + 180, c.y + 45);
             PrintTextRightAligned(c.x + 180, c.y + 45, "4.70k", DarkBlue, 10, -1);
         }},
        {"PrintTextVariant (decorations 2, 3)",
         [](const Cell& c) {
             PrintTextVariant(c.x + 10, c.y + 15, "Barred variant", Black, 8, 0, 2);
             PrintTextVariant(c.x + 10, c.y + 45, "Decoration 3 draws none", Black, 8, 0, 3);
         }},
        {"PrintTextWidth",
         [](const Cell& c) {
             int16_t width = 0;
             // This call must come before the line that prints width, which it fills in; a printed
             // 0 would show that nothing was handed back.
             PrintTextWidth(c.x + 10, c.y + 15, "A 7-point note", DarkBlue, width);
             PrintText(c.x + 10, c.y + 45, QStringLiteral("width handed back: %1").arg(width), Black, 7, 0);
         }},
        {"PrintMarkup (sub, sup, both)",
         [](const Cell& c) {
             PrintMarkup(c.x + 10, c.y + 8, "Vsub(TH) = 12V", Black, 8, 0);
             PrintMarkup(c.x + 120, c.y + 8, "tansup(-1)", Black, 8, 0);
             PrintMarkup(c.x + 10, c.y + 40, "Isup(2)sub(c) stays literal", DarkBlue, 8, 0);
         }},
        {"PrintTextRightToLeft (pitch 10, 18; ticks at x)",
         [](const Cell& c) {
             alignmentTick(c.x + 90, c.y + 15);
             PrintTextRightToLeft(c.x + 90, c.y + 15, "101", Black, 10, 0);
             alignmentTick(c.x + 200, c.y + 15);
             // "101" reads the same from either end, so it is "2048" that would reveal digits laid
             // down in the wrong order.
             PrintTextRightToLeft(c.x + 200, c.y + 15, "2048", DarkRed, 18, -1);
         }},
        {"PrintTextDownwards",
         [](const Cell& c) {
             // Unlike the other printers on this sheet, this one is given no size code: the bold
             // flag follows the colour directly.
             PrintTextDownwards(c.x + 30, c.y + 8, "ABC", Black, 0);
             PrintTextDownwards(c.x + 70, c.y + 8, "Volts", DarkBlue, -1);
         }},
        {"PrintLogicStates (D-C-B-A; OA-B-OQ-1)",
         [](const Cell& c) {
             PrintLogicStates(c.x + 30, c.y + 10, "D-C-B-A", Black, 8, 0);
             PrintLogicStates(c.x + 30, c.y + 45, "OA-B-OQ-1", Red, 8, -1);
         }},
    }};
}

} // namespace

// allSheets joins this list to the other groups and sorts by file name, so the position here does
// not matter, but a further sheet needs a name of its own or it would overwrite another's PNG.
QVector<Sheet> textSheets()
{
    return {textSheet()};
}
