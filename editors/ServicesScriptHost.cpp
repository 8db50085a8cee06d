#include "editors/ServicesScriptHost.h"

#include "platform/Services.h"

#include <optional>
#include <utility>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// The language's answer codes.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The button set of a MsgBox and the answer codes of its first and second
// button (the box's own answers OK/Yes and Cancel/No).  The program's boxes
// have no Abort, Retry or Ignore buttons: those sets show as OK and Cancel.
struct ButtonSet {
    MessageButtons buttons;
    int first;
    int second;
};

ButtonSet buttonSet(int buttons)
{
    switch (buttons & 0x0F) {
    case 1:
        return {MessageButtons::OkCancel, vbOK, vbCancel};
    case 2:
        return {MessageButtons::OkCancel, vbAbort, vbIgnore};
    case 3:
        return {MessageButtons::YesNoCancel, vbYes, vbNo};
    case 4:
        return {MessageButtons::YesNo, vbYes, vbNo};
    case 5:
        return {MessageButtons::OkCancel, vbRetry, vbCancel};
    default:
        return {MessageButtons::Ok, vbOK, vbOK};
    }
}

MessageIcon icon(int buttons)
{
    switch (buttons & 0x70) {
    case 16:
        return MessageIcon::Critical;
    case 32:
        return MessageIcon::Question;
    case 48:
        return MessageIcon::Exclamation;
    case 64:
        return MessageIcon::Information;
    default:
        return MessageIcon::None;
    }
}

} // namespace

ServicesScriptHost::ServicesScriptHost(const QString& title)
    : m_title(title)
{
    m_running.start();
}

void ServicesScriptHost::startTiming()
{
    m_ranBefore = 0;
    m_askNow = false;
    m_stop = false;
    m_declined = false;
    m_running.start();
    m_shown.start();
}

void ServicesScriptHost::askToStop()
{
    m_askNow = true;
}

QString ServicesScriptHost::stopQuestion()
{
    return QStringLiteral("The program is still running. Stop it?");
}

qint64 ServicesScriptHost::runningTime() const
{
    return m_ranBefore + m_running.elapsed();
}

void ServicesScriptHost::pauseClock()
{
    m_ranBefore += m_running.elapsed();
}

void ServicesScriptHost::resumeClock()
{
    m_running.start();
}

bool ServicesScriptHost::askStopQuestion()
{
    platform::MessageBoxes* boxes = platform::services().messageBoxes;
    if (!boxes)
        return false;
    const bool requested = std::exchange(m_askNow, false);
    pauseClock();
    const MessageAnswer answer = boxes->show(stopQuestion(), m_title, MessageButtons::YesNo, MessageIcon::Question);
    m_stop = answer == MessageAnswer::Yes;
    if (!m_stop) {
        // Asked again after another interval of running.
        m_ranBefore = 0;
        if (requested)
            m_declined = true;
    }
    resumeClock();
    return m_stop;
}

QString ServicesScriptHost::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    platform::InputBoxes* boxes = platform::services().inputBoxes;
    pauseClock();
    const std::optional<QString> answer = boxes ? boxes->askOrCancel(prompt, title, defaultText) : QString();
    resumeClock();
    // Cancel (Escape, the close button) may mean that the user wants out of
    // a program that asks again and again.
    if (!answer || m_askNow)
        askStopQuestion();
    return answer.value_or(QString());
}

int ServicesScriptHost::messageBox(const QString& prompt, int buttons, const QString& title)
{
    const ButtonSet set = buttonSet(buttons);
    platform::MessageBoxes* boxes = platform::services().messageBoxes;
    if (!boxes)
        return set.first;
    pauseClock();
    const MessageAnswer answer = boxes->show(prompt, title, set.buttons, icon(buttons));
    resumeClock();
    if (m_askNow)
        askStopQuestion();
    switch (answer) {
    case MessageAnswer::Ok:
    case MessageAnswer::Yes:
        return set.first;
    case MessageAnswer::No:
        return set.second;
    case MessageAnswer::Cancel:
        return set.buttons == MessageButtons::YesNoCancel ? vbCancel : set.second;
    }
    return set.first;
}

bool ServicesScriptHost::keepRunning()
{
    if (m_stop)
        return false;
    if (m_whileRunning && (!m_shown.isValid() || m_shown.elapsed() >= ShowInterval)) {
        m_whileRunning();
        m_shown.start();
    }
    if (!m_askNow && runningTime() < m_interval)
        return true;
    return !askStopQuestion();
}
