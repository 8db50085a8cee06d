#pragma once

#include "editors/script/ScriptEngine.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

// The script host of the windows that run scripts: InputBox and MsgBox
// appear through the program's input and message boxes, and a script that
// has run for a while is stopped if the user wants: after about five seconds
// of running the user is asked whether to stop it (Yes stops it, No lets it
// run and asks again a few seconds later).  The running time adds up across
// the boxes the script opens, without the time they wait for the user, so
// that a loop around an input box is asked about too; and a cancelled input
// box asks at once.  The engine looks at the host every few milliseconds of
// running, however slow its single steps are; meanwhile the window is given
// the chance to show what the script has written so far.
class ServicesScriptHost : public script::ScriptHost {
public:
    static constexpr int DefaultQuestionInterval = 5000; // milliseconds
    static constexpr int ShowInterval = 100;             // milliseconds between two showings

    explicit ServicesScriptHost(const QString& title = QString());

    // The title of the stop question.
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // Starts the running time; the caller calls it when a run begins.
    void startTiming();
    // The user wants the run to end (the window is being closed): the stop
    // question comes at the next look at the host, or as soon as the box on
    // screen is answered.
    void askToStop();
    // Whether the stop question that askToStop() brought was answered No.
    bool stopDeclined() const { return m_declined; }
    // How long a script runs before the question comes, and again after No.
    void setQuestionInterval(int milliseconds) { m_interval = milliseconds; }
    // What shows the script's output while it runs (a repaint of the pane
    // it writes to), called about every ShowInterval milliseconds.
    void setWhileRunning(std::function<void()> show) { m_whileRunning = std::move(show); }

    // The text of the stop question.
    static QString stopQuestion();

    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    int messageBox(const QString& prompt, int buttons, const QString& title) override;
    bool keepRunning() override;
    bool stopChosen() const override { return m_stop; }

private:
    // The running time so far, boxes' waits left out.
    qint64 runningTime() const;
    // Around a box that waits for the user: the clock stands still.
    void pauseClock();
    void resumeClock();
    // The stop question; true when the user chose to stop.
    bool askStopQuestion();

    QString m_title;
    QElapsedTimer m_running; // the time since the run began, or resumed after a box
    qint64 m_ranBefore = 0;  // milliseconds run before the clock last resumed
    bool m_askNow = false;   // askToStop(): the question is due
    bool m_stop = false;     // the user chose to stop the run
    bool m_declined = false; // the question askToStop() brought was answered No
    QElapsedTimer m_shown;   // the time since the output was last shown
    int m_interval = DefaultQuestionInterval;
    std::function<void()> m_whileRunning;
};
