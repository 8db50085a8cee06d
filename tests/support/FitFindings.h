#pragma once

#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "platform/PictureBox.h"

#include <QString>
#include <QStringList>

// Stroke logging for the fit check while a test steps a window, put back as
// it was when the test ends.
class FitRecording {
public:
    FitRecording() : m_was(PictureBox::fitRecording()) { PictureBox::setFitRecording(true); }
    ~FitRecording() { PictureBox::setFitRecording(m_was); }
    FitRecording(const FitRecording&) = delete;
    FitRecording& operator=(const FitRecording&) = delete;

private:
    bool m_was;
};

// The fit findings of a window as it stands, checked as the window tour
// checks it, one line each.
inline QStringList shownFitFindings(const TourStop& stop)
{
    QStringList found;
    for (const FitFinding& finding : fitFindings(stop))
        found << describeFinding(finding);
    return found;
}

// The same for a window's sub-topic as it stands after a test typed into it.
inline QStringList shownFitFindings(Form* window, const QString& windowName, int subTopic)
{
    TourStop stop;
    stop.window = window;
    stop.windowName = windowName;
    stop.subTopic = subTopic;
    return shownFitFindings(stop);
}
