#pragma once

#include "platform/Form.h"
#include "shell/ShellState.h"

#include <QPointer>

// The shell's services (FillChart, the drawing helpers, the print and copy
// commands) act on ActiveTopicForm.  A window that has them act on another
// window for a while, such as the graph window it fills, or on itself from
// an event of its own, opens one of these for that scope: the window that
// was active before is active again when the scope ends.
class ActiveFormScope {
public:
    explicit ActiveFormScope(Form* form) : m_before(ActiveTopicForm) { ActiveTopicForm = form; }
    ~ActiveFormScope() { ActiveTopicForm = m_before; }
    ActiveFormScope(const ActiveFormScope&) = delete;
    ActiveFormScope& operator=(const ActiveFormScope&) = delete;

private:
    QPointer<Form> m_before;
};
