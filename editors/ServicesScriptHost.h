#pragma once

#include "editors/script/ScriptEngine.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

// The script host of the windows that run scripts: InputBox and MsgBox
// appear through the program's input and message boxes, and a script that
// has run for a while without waiting for the user is stopped if the user
// wants: after about five seconds the user is asked whether to stop it
// (Yes stops it, No lets it run and asks again a few seconds later).  The
// engine looks at the host every few milliseconds of running, however slow
// its single steps are; meanwhile the window is given the chance to show
// what the script has written so far.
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

private:
    QString m_title;
    QElapsedTimer m_running; // the time since the run began or the user last answered a box
    QElapsedTimer m_shown;   // the time since the output was last shown
    int m_interval = DefaultQuestionInterval;
    std::function<void()> m_whileRunning;
};
