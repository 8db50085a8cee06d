#pragma once

#include <cstdint>
#include <functional>

class ComboBox;
class Form;
class QWidget;
class ToolboxForm;

// What the calculators that take two to six resistors share: the list that
// chooses how many take part, and the column of resistor buttons.
namespace resistorcount {

constexpr int16_t MinResistors = 2;
constexpr int16_t MaxResistors = 6;

// Fills the list with the counts 2 to 6, each written by FormatNumber.
void fillCountList(ComboBox& list);

// The whole number of the list's text, held within 2 to 6.
int16_t countFromList(const ComboBox& list);

// Adds the buttons "R1" to "R6" to the form's SelectButton array as elements
// firstIndex to firstIndex + 5, one below the other `pitch` twips apart from
// the top 360 at the left 120 of the container; each click runs
// handler(index).
void addResistorButtons(ToolboxForm& form, QWidget* container, int firstIndex, int pitch,
                        const std::function<void(int)>& handler);

// The formula frame, its drawing area and the example strip of a count
// calculator at the given widths (twips); the drawing area is 113 pixels high.
void placeFormulaAndExample(ToolboxForm& form, int frameWidth, int exampleBoxWidth, int testLeft);

} // namespace resistorcount
