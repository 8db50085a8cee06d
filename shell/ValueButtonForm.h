#pragma once

#include "shell/TopicForm.h"
#include "shell/ValueButtons.h"

// A topic window whose value buttons are rows of ValueButtons: the rows give
// the value labels and the value-entry heading, so a window supplies only
// buttons() (and overrides either hook only where it differs).
template <class Window>
class ValueButtonForm : public TopicForm {
protected:
    using TopicForm::TopicForm;

    // The row of value buttons of a sub-topic.
    virtual ValueButtons<Window> buttons(int subTopic) const = 0;

    void setValueLabels(int subTopic) override
    {
        buttons(subTopic).setLabels(static_cast<Window&>(*this), InputLabel);
    }

    QString valueKind(int index) const override { return buttons(subTopic()).kind(index); }
};
