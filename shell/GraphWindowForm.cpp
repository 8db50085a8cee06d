#include "shell/GraphWindowForm.h"

#include "library/DrawingState.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"

void GraphWindowForm::Proc_1()
{
    // Every set-up starts without the graph window; the next redraw loads it
    // again, hidden.
    shell::closeWindow(QStringLiteral("Plotform"));
    TopicForm::Proc_1();
}

void GraphWindowForm::results()
{
    if (m_unloaded)
        return;
    if (auto* graph = dynamic_cast<Plotform*>(shell::referWindow(QStringLiteral("Plotform")))) {
        CurrentPicture = graph->Picture1;
        if (graph->Picture1)
            graph->Picture1->cls();
    }
    TopicForm::results();
}

void GraphWindowForm::onUnload()
{
    m_unloaded = true;
    TopicForm::onUnload();
}
