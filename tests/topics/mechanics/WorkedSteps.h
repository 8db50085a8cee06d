#pragma once

#include "app/WorkedLineCheck.h"
#include "app/WindowTour.h"
#include "platform/Form.h"

#include <QString>
#include <QStringList>

// The false worked steps a window shows as it stands, after values typed
// into sub-topic `subTopic` at contents position `position`: each step
// must give its printed result from its printed operands.
inline QStringList falseWorkedSteps(Form* window, int16_t position, int subTopic, int* checked = nullptr)
{
    const TourStop stop{window, window->formName(), QString(), position, subTopic, QStringLiteral("entered")};
    const workedcheck::Report report = workedcheck::checkStop(stop);
    if (checked)
        *checked = report.checked;
    QStringList found;
    for (const workedcheck::FalseStep& fault : report.falseSteps)
        found << workedcheck::describe(fault);
    return found;
}
