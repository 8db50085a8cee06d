#pragma once

#include "app/WindowTour.h"
#include "platform/TextFit.h"

#include <QString>
#include <QVector>

class Form;

// A text that does not fit, found on a window at one stop of the tour.
struct FitFinding {
    QString windowName;
    int position = 0;
    int subTopic = -1;
    QString state;
    QString picture; // the picture's name: "Picture1", "Calcbox", ...
    TextFitFault fault;
};

// A picture the fit checks look at, named as its findings name it:
// "Picture1", or "Plotform Picture1" for a shared window's.
struct NamedPicture {
    QString name;
    PictureBox* picture = nullptr;
    bool shared = false; // a shared window's, printed on by a topic window
};

// The pictures of the shared windows that a topic window prints on, while
// they are loaded: the graph window's.  The graph window is taken to be the
// topic window's own, as it is on the tour, which closes it with the window
// that filled it.
QVector<NamedPicture> filledSharedPictures(const Form* window);

// The pictures a user sees of a window: those shown in it, its calculations
// page, and the shared pictures it fills.
QVector<NamedPicture> checkedPictures(const Form* window);

// The fit faults of the pictures a user sees on the window at a stop (its
// calculations page and the shared windows it fills included; on a shared
// window's picture, a text printed wholly outside it is outside too, as
// nothing is measured there) and of its controls' captions, less the cases
// drawn that way on purpose, which go to `allowed` when given.  Strokes are
// checked only while PictureBox::fitRecording() is on.
QVector<FitFinding> fitFindings(const TourStop& stop, QVector<FitFinding>* allowed = nullptr);

// Whether a finding is a case drawn that way on purpose: one the allow-list
// names by its window, contents position and sub-topic, picture, text and the
// other text (printed where the text's width ends, as a markup prints it) or
// the crossing stroke.
bool allowedFinding(const FitFinding& finding);

// How many findings there are of each kind, in the order of
// TextFitFault::Kind, as one line for a report.
QString fitSummary(const QVector<FitFinding>& findings);

// One line for a report: where, what, and the text(s) with their places.
QString describeFinding(const FitFinding& finding);
