#pragma once

#include "platform/PictureBox.h"

#include <QVector>

// How the texts on a picture fit, read from its text log: a text a person
// sees (visible, not painted over) whose glyphs do not lie wholly inside the
// picture, and two such texts whose glyphs overlap.  Glyph boxes are
// compared, not text cells, so lines printed close together do not count;
// a text printed again on the same spot, or over its own beginning, is one
// text.
struct TextFitFault {
    enum Kind { Outside, Overlap };
    Kind kind = Outside;
    TextLogEntry text;
    TextLogEntry other; // the second text of an overlap
};

QVector<TextFitFault> textFitFaults(const PictureBox& picture);
