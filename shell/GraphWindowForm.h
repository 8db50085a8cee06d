#pragma once

#include "shell/TopicForm.h"

// A topic window that fills the graph window on its redraws: every set-up
// closes the graph window, and every redraw clears the graph window's strip
// (which loads it again, hidden) before the window's own drawing.  A window
// with value rows names it as the base of its ValueButtonForm:
//     class OhmsLaw : public ValueButtonForm<OhmsLaw, GraphWindowForm>
class GraphWindowForm : public TopicForm {
    Q_OBJECT
public:
    using TopicForm::TopicForm;

    // Closes the graph window before setting up the sub-topic.
    Q_INVOKABLE void Proc_1() override;
    // Clears the graph window's strip as well as the window's own pictures.
    Q_INVOKABLE void results() override;

protected:
    bool fillsGraphWindow() const override { return true; }
    void onUnload() override;

private:
    bool m_unloaded = false;
};
