#pragma once

#include "shell/AnswerMode.h"
#include "shell/ShellState.h"
#include "topics/maths/NumberTopicForm.h"

// The algebra windows whose worked results stay hidden behind a placeholder
// until the toolbar's "Show calculations." redraws them with the answers:
// the answers show in exactly the one drawing that the button caused for
// this window, and the next redraw of any kind (a value, a resize, a print)
// hides them again.  These windows have no calculations page.
template <class Window>
class AnswerPageForm : public NumberTopicForm<Window> {
public:
    void results() override
    {
        NumberTopicForm<Window>::results();
        ShowAnswers = 0;
    }

protected:
    using NumberTopicForm<Window>::NumberTopicForm;

    // Whether the drawing in progress shows its answers.
    bool answersShown() const { return answersShownIn(this); }
};
