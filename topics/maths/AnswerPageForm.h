#pragma once

#include "shell/AnswerMode.h"
#include "shell/ShellState.h"
#include "topics/maths/NumberTopicForm.h"

// The algebra windows whose worked results stay hidden behind a placeholder
// until the toolbar's "Show calculations." sets the window up again with
// the answers: they show in the drawing of that set-up, and the next redraw
// of any kind (a value, a resize, a print) hides them again.  A set-up lays
// the window out on its way, which may redraw it more than once: answer
// mode ends with the set-up, not with its first redraw, so that the
// drawing the user sees is the one with the answers.  These windows have no
// calculations page.  `Base` is the window's frame: the table-driven
// number windows' by default.
template <class Window, class Base = NumberTopicForm<Window>>
class AnswerPageForm : public Base {
public:
    void Proc_1() override
    {
        m_settingUp = true;
        Base::Proc_1();
        m_settingUp = false;
        ShowAnswers = 0;
    }

    void results() override
    {
        Base::results();
        if (!m_settingUp)
            ShowAnswers = 0;
    }

protected:
    using Base::Base;

    // Whether the drawing in progress shows its answers.
    bool answersShown() const { return answersShownIn(this); }

private:
    bool m_settingUp = false;
};
