#pragma once

#include "app/WorkedLineCheck.h"
#include "app/WindowTour.h"
#include "platform/Form.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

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

// Values typed into a sub-topic, and a part of the calculations page the
// window then shows.
struct WorkedTypedCase {
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    QString shown;                      // a part of the page's texts
};

inline void PrintTo(const WorkedTypedCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " " << c.shown.toStdString();
}

// A window's fixture with a table of typed cases: after each case's values
// every worked step gives its printed result, and the page shows the case's
// text.
template <class WindowFixture>
class WorkedTypedTest : public WindowFixture, public ::testing::WithParamInterface<WorkedTypedCase> {
protected:
    void checkWorkedSteps()
    {
        const WorkedTypedCase& c = this->GetParam();
        ASSERT_NE(this->open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(this->enterValue(this->window, button, typed)) << button;
        int checked = 0;
        const QStringList found = falseWorkedSteps(this->window, static_cast<int16_t>(this->firstPosition() + c.subTopic),
                                                   c.subTopic, &checked);
        EXPECT_GT(checked, 0);
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
        const QString page = this->calculations().join(QStringLiteral(" | "));
        EXPECT_TRUE(page.contains(c.shown)) << page.toStdString();
    }
};
