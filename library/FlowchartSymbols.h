#pragma once

#include "library/Rounding.h"

#include <QString>
#include <cstdint>

// The symbols of a computer flowchart.
enum class FlowchartSymbol : int8_t {
    InputOutput,     // a parallelogram leaning right, captioned "Input"
    ComputerProcess, // a rectangle, captioned "Process"
    Decision,        // a diamond, captioned "Decision"
    VisualDisplay,   // a display screen, captioned "Output"
};

// The pale yellow ground of every flowchart symbol.
int32_t flowchartFill();

// Draws one flowchart symbol anchored at (x, y) on CurrentPicture: a ground
// of the fill colour, the outline in the colour, the two texts centred in
// it (size code 8) and its small caption (size code 7).  The anchor is the
// middle of the top edge (the display's middle); the display prints "Temp."
// above text1 and does not use text2.
void DrawFlowchartSymbol(Int16 x, Int16 y, FlowchartSymbol kind, const QString& text1, const QString& text2,
                         int32_t colour);
