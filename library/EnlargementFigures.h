#pragma once

#include <cstdint>

// The enlargement figures of the triangle-angles topic, on CurrentPicture:
// a staircase enlarged by a whole scale factor with the projection lines
// that join object and image, and a T inverted through a centre of
// enlargement by a negative scale factor.  The image of each is drawn with
// the pen commands of the object, carrying the scale factor as their "s"
// command.  The window draws the first with TextOffsetX 0 and the second
// with 75, both with TextScaleY 1, and sets the caption and action buttons
// itself.
namespace enlargement {

// The centre of enlargement of the negative scale factor: the object's
// centre and the image's centre stand 250 units apart, the centre d1 from
// the object and d2 from the image, d2 / d1 being the scale factor.  The
// distances are not rounded, so that their quotient is the factor itself.
struct NegativeScale {
    float d1 = 0;
    float d2 = 0;
};
NegativeScale negativeScaleOf(int16_t factor);

// The staircase and its image enlarged by `factor` (1 to 5).
void drawEnlargement(int16_t factor);
// The T and its image inverted and enlarged by `factor` (1 to 5), with the
// distances d1 and d2 and the rule for the scale factor.
void drawNegativeScaleFactor(int16_t factor);
// The worked line of the negative scale factor on the calculations page
// (CurrentPicture): d2 over d1 and the factor.
void printNegativeScaleWorking(int16_t factor);

} // namespace enlargement
