/*
 * Moves ContentsPosition one place at a time and has the contents window open what belongs there.
 * Contents reports through its blank argument that a position opened nothing, and the loop then
 * tries the next one. The bounds must be set before stepping; loading the contents window sets
 * them.
 */
#include "contents/ContentsPaging.h"

#include "contents/ContentsState.h"
#include "contents/CorvithTreeIndex.h"
#include "platform/FormRegistry.h"
#include "shell/ShellState.h"

#include <QPointer>
#include <algorithm>

namespace {

// The contents window, loaded hidden if it is not loaded.
CorvithTreeIndex* contentsWindow(FormRegistry& registry)
{
    return qobject_cast<CorvithTreeIndex*>(registry.form(QStringLiteral("CorvithTreeIndex")));
}

// Steps that may pass before every position has been tried once.
int roundLength()
{
    // Bounds 5 and 557 give 554 steps, one more than the 553 positions.
    return std::max(ContentsLastPosition - ContentsFirstPosition + 2, 1);
}

int16_t stepped(int16_t position, int by)
{
    // The sum is an int, so 32767 + 1 is held at 32767 instead of turning negative.
    return static_cast<int16_t>(std::clamp(position + by, int(INT16_MIN), int(INT16_MAX)));
}

} // namespace

void SearchForwardStep(FormRegistry& registry)
{
    // The QPointer becomes null if the window is destroyed during a step, which ends the loop.
    QPointer<CorvithTreeIndex> contents = contentsWindow(registry);
    if (!contents)
        return;
    bool blank = false;
    for (int step = 0; step < roundLength() && contents; ++step) {
        ContentsPosition = stepped(ContentsPosition, 1);
        // This also catches the starting position 0, which steps to 1 and then goes to 5.
        if (ContentsPosition < ContentsFirstPosition || ContentsPosition > ContentsLastPosition)
            ContentsPosition = ContentsFirstPosition;
        contents->Contents(ContentsPosition, blank, true);
        if (!blank) {
            CorvithTreeIndex::setUpActiveTopicForm();
            return;
        }
        blank = false;
    }
}

void SearchBackStep(FormRegistry& registry)
{
    QPointer<CorvithTreeIndex> contents = contentsWindow(registry);
    if (!contents)
        return;
    bool blank = false;
    for (int step = 0; step < roundLength() && contents; ++step) {
        ContentsPosition = stepped(ContentsPosition, -1);
        // From 5 the step back gives 4; the forward step returns to 5, which is then handed to
        // Contents again below.
        if (ContentsPosition < ContentsFirstPosition)
            SearchForwardStep(registry);
        contents->Contents(ContentsPosition, blank, true);
        if (!blank) {
            CorvithTreeIndex::centreActiveTopicForm();
            CorvithTreeIndex::setUpActiveTopicForm();
            return;
        }
        blank = false;
        // Nothing opened for the heading: the window left behind is the one
        // of the topic being left.
        if (ActiveTopicForm && ActiveTopicForm->formName() != QLatin1String("Conductor"))
            registry.unload(ActiveTopicForm);
    }
}
