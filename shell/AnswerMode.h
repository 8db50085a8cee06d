#pragma once

#include "platform/Form.h"

#include <QPointer>

// The answer mode of the algebra windows: ShowAnswers (shell/ShellState.h)
// is set by the toolbar's "Show calculations." for the active algebra
// window, and that window's next drawing shows its worked answers.

// The algebra window whose "Show calculations." set ShowAnswers: the answers
// are that window's alone.
extern QPointer<Form> AnswersWindow;

// Whether a drawing of `window` shows its answers: ShowAnswers is set, and
// it was set for this window, so that answers asked for in one algebra
// window never show unasked in another's redraw.
bool answersShownIn(const Form* window);
