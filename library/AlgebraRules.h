#pragma once

#include <cstdint>

// The twelve algebra shorthand rules, numbered "1.)" to "12.)", each a chain
// of equal forms in a and b, drawn up to rule step + 1 (none for a negative
// step), with three definition lines and the values of a and b.  With
// answers each drawn rule is also worked out with the values.  Draws on
// CurrentPicture at TextOffsetX 0 and the topic drawings' TextScaleY.
void DrawAlgebraRules(float a, float b, int16_t step, bool answers);
