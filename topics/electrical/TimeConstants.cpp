/*
 * Keeps a sub-topic's time t1 within five time constants after an entry, telling a typed t1 that
 * is too long from one overtaken by another value.
 */
#include "topics/electrical/TimeConstants.h"

#include "platform/Label.h"
#include "platform/Services.h"
#include "shell/ValueEntry.h"

namespace timeconstant {

void holdWithinFullTime(double& time, const WorkedResult& fullTime, bool timeTyped, Label* timeLabel,
                        const std::function<QString(double)>& labelText, const QString& fullTimeName)
{
    // A full time that could not be worked out sets no limit, and a time equal to the limit
    // passes.
    if (!fullTime || *fullTime >= time)
        return;
    if (timeTyped) {
        CheckInputValue(time, *fullTime, -1);
        return;
    }
    time = *fullTime;
    // Made after the lowering, so caption and message both show the new time.
    const QString shown = labelText(time);
    if (timeLabel)
        timeLabel->setCaption(shown);
    if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
        boxes->show(QStringLiteral("Time t1 is at most ") + fullTimeName
                        + QStringLiteral(" 5T, which the new value has shortened: t1 has been lowered to ") + shown
                        + QStringLiteral("."),
                    QStringLiteral("Input range limited."));
}

} // namespace timeconstant
