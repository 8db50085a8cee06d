#pragma once

#include "app/WindowTour.h"
#include "platform/TextFit.h"

#include <QString>
#include <QVector>

// A text that does not fit, found on a window at one stop of the tour.
struct FitFinding {
    QString windowName;
    int position = 0;
    int subTopic = -1;
    QString state;
    QString picture; // the picture's name: "Picture1", "Calcbox", ...
    TextFitFault fault;
};

// The fit faults of the pictures a user sees on the window at a stop (its
// calculations page included) and of its controls' captions, less the cases
// drawn that way on purpose, which go to `allowed` when given.  Strokes are
// checked only while PictureBox::fitRecording() is on.
QVector<FitFinding> fitFindings(const TourStop& stop, QVector<FitFinding>* allowed = nullptr);

// How many findings there are of each kind, in the order of
// TextFitFault::Kind, as one line for a report.
QString fitSummary(const QVector<FitFinding>& findings);

// One line for a report: where, what, and the text(s) with their places.
QString describeFinding(const FitFinding& finding);
