#pragma once

#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"
#include "platform/PictureBox.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>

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

// Pairs of the given texts that share a line with no more than two blanks
// (of the first text's font) between their letters: two texts so close read
// as one ("Median 1 Highest value 1").  One line "a" beside "b" each.
inline QStringList textsReadAsOne(PictureBox& picture, const QVector<TextLogEntry>& texts)
{
    QStringList found;
    if (texts.isEmpty())
        return found;
    picture.setFontName(texts[0].fontName);
    picture.setFontSize(texts[0].pointSize);
    picture.setFontBold(texts[0].bold);
    const double blanks = 2 * picture.textWidth(QStringLiteral(" "));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            const QRectF& a = texts[i].ink;
            const QRectF& b = texts[j].ink;
            if (a.bottom() <= b.top() || b.bottom() <= a.top())
                continue;
            if (std::max(b.left() - a.right(), a.left() - b.right()) <= blanks)
                found << QStringLiteral("\"%1\" beside \"%2\"").arg(texts[i].text, texts[j].text);
        }
    }
    return found;
}

// Texts that are a unit prefix alone ("M", "k"): printed apart from the
// number it scales, as a value's unit on a row below it, it reads as the
// number in the base unit (99.999999 ohms for 99.999999M).
inline QStringList prefixesAlone(const QStringList& texts)
{
    static const QRegularExpression prefix(QStringLiteral("^[kMG]$"));
    return texts.filter(prefix);
}

// Values typed into a sub-topic, one (value button, typed text) each,
// after which the window's texts must stand clear.
struct TypedClearCase {
    int subTopic;
    QList<QPair<int, QString>> entries;
    // The main window's size, as the tour's sizes: texts are wider against
    // the figure at some than at others.
    TourSize size = TourSize::Default;
};

// A topic window's fixture with a table of such cases: each types its
// values through the value-entry window and finds no fit finding.
template <class WindowFixture>
class TypedClearTest : public WindowFixture, public ::testing::WithParamInterface<TypedClearCase> {
protected:
    // Given a picture's name ("Calcbox"), the check keeps to that picture:
    // values long enough to carry a drawing's own texts past its edge still
    // leave every row of the calculations page inside it.
    void checkTextsStayClear(const QString& picture = QString())
    {
        const TypedClearCase& c = this->GetParam();
        const FitRecording recording;
        if (c.size != TourSize::Default)
            setTourSize(this->mainWindow(), c.size);
        ASSERT_NE(this->open(c.subTopic), nullptr);
        showAtTourSize(this->window, c.size);
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(this->enterValue(this->window, button, typed)) << button;
        const QStringList found = shownFitFindings(this->window, this->window->formName(), c.subTopic);
        EXPECT_EQ(picture.isEmpty() ? found : found.filter(QStringLiteral(", %1: ").arg(picture)), QStringList());
    }

    // The same values, after which every worked step the check reads gives
    // its printed result, the true value.
    void checkStepsHold()
    {
        QStringList found;
        for (const workedcheck::FalseStep& fault : checkTyped().falseSteps)
            found << workedcheck::describe(fault);
        EXPECT_EQ(found, QStringList());
    }

    // The same values, after which each named quantity prints one number
    // on picture and page.
    void checkOneNumberEach()
    {
        QStringList found;
        for (const workedcheck::Disagreement& d : checkTyped().disagreements)
            found << workedcheck::describe(d);
        EXPECT_EQ(found, QStringList());
    }

private:
    // The worked-line check's report on the sub-topic with the case's values.
    workedcheck::Report checkTyped()
    {
        const TypedClearCase& c = this->GetParam();
        if (this->open(c.subTopic) == nullptr) {
            ADD_FAILURE() << "sub-topic " << c.subTopic << " does not open";
            return {};
        }
        for (const auto& [button, typed] : c.entries)
            EXPECT_TRUE(this->enterValue(this->window, button, typed)) << button;
        const TourStop stop{this->window, this->window->formName(), QString(),
                            static_cast<int16_t>(this->firstPosition() + c.subTopic), c.subTopic,
                            QStringLiteral("entered")};
        return workedcheck::checkStop(stop);
    }
};
