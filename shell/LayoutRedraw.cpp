/*
 * Keeps one depth counter that tells drawings whether a redraw only lays out, and a message box
 * wrapper that replays earlier answers. The wrapper puts itself into the platform services when
 * constructed and takes itself out when destroyed.
 */
#include "shell/LayoutRedraw.h"

namespace {

int s_layoutDepth = 0;

QString messageKey(const QString& text, const QString& title, platform::MessageButtons buttons)
{
    // The separator keeps the parts apart: title "A" with text "BC" gives another key than title
    // "AB" with text "C".
    return QString::number(static_cast<int>(buttons)) + QLatin1Char('\x1f') + title + QLatin1Char('\x1f') + text;
}

} // namespace

LayoutRedrawScope::LayoutRedrawScope()
{
    ++s_layoutDepth;
}

LayoutRedrawScope::~LayoutRedrawScope()
{
    --s_layoutDepth;
}

bool LayoutRedrawScope::inProgress()
{
    return s_layoutDepth > 0;
}

UserActionScope::UserActionScope()
    : m_savedDepth(s_layoutDepth)
{
    // Zero rather than one less, so that any number of open layout scopes is suspended at once.
    s_layoutDepth = 0;
}

UserActionScope::~UserActionScope()
{
    s_layoutDepth = m_savedDepth;
}

platform::MessageAnswer MessageAnswers::answerFor(const QString& key, platform::MessageButtons buttons) const
{
    const auto found = m_answers.constFind(key);
    if (found != m_answers.constEnd())
        return found.value();
    switch (buttons) {
    case platform::MessageButtons::YesNo:
    case platform::MessageButtons::YesNoCancel:
        return platform::MessageAnswer::Yes;
    default:
        return platform::MessageAnswer::Ok;
    }
}

DrawingMessages::DrawingMessages(MessageAnswers& answers, bool silent)
    : m_answers(answers)
    , m_silent(silent)
    , m_wrapped(platform::services().messageBoxes)
{
    platform::services().messageBoxes = this;
}

DrawingMessages::~DrawingMessages()
{
    // Put the boxes back unless something else has replaced them meanwhile.
    platform::MessageBoxes*& boxes = platform::services().messageBoxes;
    if (boxes == this)
        boxes = m_wrapped;
}

platform::MessageAnswer DrawingMessages::show(const QString& text, const QString& title,
                                              platform::MessageButtons buttons, platform::MessageIcon icon)
{
    const QString key = messageKey(text, title, buttons);
    // With no box to wrap, the call is answered as if silent, and nothing new is remembered.
    if (m_silent || !m_wrapped)
        return m_answers.answerFor(key, buttons);
    const platform::MessageAnswer answer = m_wrapped->show(text, title, buttons, icon);
    m_answers.remember(key, answer);
    return answer;
}
