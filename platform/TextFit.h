#pragma once

#include "platform/PictureBox.h"

#include <QVector>
#include <optional>

// How the texts on a picture fit, read from its text log and, while fit
// recording is on, its stroke log:
//  - Outside: a text a person sees (visible, not painted over) whose glyphs
//    do not lie wholly inside the picture, or inside the part of it that
//    shows when it stands in another picture or in a window narrower than
//    it;
//  - Overlap: two such texts whose glyph boxes overlap (glyph boxes, not
//    text cells, so lines printed close together do not count; a text
//    printed again on the same spot, or over its own beginning, is one text);
//  - Crossed: a line, curve, outline or point whose pixels fall on the
//    text's letters (its ink pixels, not its box), drawn before or after
//    it, or a later filled shape that hides part of them.  A text printed on
//    a filled shape is not crossed by it where the shape (with shapes of its
//    colour beside it) takes in all of its letters; one whose edge runs
//    through them (a label over a battery's plate) crosses it;
//  - Overprinted: the same text printed again on the same spot in the same
//    font with no clearing in between, so that it grows bolder;
//  - LeavesPicture: strokes that the picture's edge cuts (one fault for a
//    picture, naming the first and counting them), other than a formula's
//    bar or root sign, which leaves only with its text (Outside).
// CaptionCut is a control's caption that does not fit the control.
// The stroke named as crossing a text: its kind, its ends (a line) or its
// corners (a box, or the box round a circle or arc) in logical units, and
// whether it was drawn after the text.
struct CrossingStroke {
    enum Kind { None, Line, Box, FilledBox, Point, Curve };
    Kind kind = None;
    QPointF from;
    QPointF to;
    bool drawnAfter = false;
};

struct TextFitFault {
    enum Kind { Outside, Overlap, Crossed, Overprinted, LeavesPicture, CaptionCut };
    Kind kind = Outside;
    TextLogEntry text;
    TextLogEntry other; // the second text of an overlap
    QString detail;     // what crosses, what leaves the picture, how wide a caption is
    CrossingStroke stroke; // what crosses a Crossed text, when one stroke does on its own
};

QVector<TextFitFault> textFitFaults(const PictureBox& picture);

// Only the LeavesPicture fault of textFitFaults, which is cheap: for runs
// that count figures leaving their picture and nothing else.
std::optional<TextFitFault> figureLeavingFault(const PictureBox& picture);

// Captions of the controls shown in `window` (buttons, labels, panels,
// option buttons, check boxes, frames) that do not fit their control at
// its font: wider than its room, or wrapped to more lines than it holds.
// `control` of each fault is the control's name (with its index in an
// array).
struct CaptionFitFault {
    QString control;
    QString caption;
    QString detail;
};

QVector<CaptionFitFault> captionFitFaults(const QWidget& window);

// Whether a control's caption fits it at its font, as captionFitFaults
// judges it.
bool captionFits(const QWidget& control);
