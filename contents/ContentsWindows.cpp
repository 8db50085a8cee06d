/*
 * Ties the contents window to the rest of the program and opens topic windows without a click on
 * the tree. A contents position goes through the contents form's own dispatch, while a window name
 * goes to the registry directly; both routes end with ActiveTopicForm set and its Proc_1 run. The
 * lookups beside them open nothing.
 */
#include "contents/ContentsWindows.h"

#include "contents/ContentsPaging.h"
#include "contents/ContentsState.h"
#include "contents/CorvithTreeIndex.h"
#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "shell/Paging.h"
#include "shell/ShellState.h"

#include <QPointer>
#include <optional>

void registerContentsWindows(FormRegistry& registry)
{
    registry.registerForm(QStringLiteral("CorvithTreeIndex"), [] { return new CorvithTreeIndex; });

    // The handlers outlive no registry: a registry that is gone pages nothing.
    QPointer<FormRegistry> forms(&registry);
    setPagingHandlers(
        [forms] {
            if (forms)
                SearchBackStep(*forms);
        },
        [forms] {
            if (forms)
                SearchForwardStep(*forms);
        });
}

Form* openContentsPosition(FormRegistry& registry, int16_t position)
{
    auto* contents = qobject_cast<CorvithTreeIndex*>(registry.form(QStringLiteral("CorvithTreeIndex")));
    if (!contents)
        return nullptr;
    bool blank = false;
    contents->Contents(position, blank, true);
    // A blank position leaves ActiveTopicForm on the window opened earlier, so going on here would
    // set up and return a window that this position did not open.
    if (blank)
        return nullptr;
    CorvithTreeIndex::setUpActiveTopicForm();
    return ActiveTopicForm;
}

QString windowOfPosition(int16_t position)
{
    // From the fixed heading positions, so it answers before the contents
    // window has filled its range table.
    const int k = fixedTopicOfPosition(position);
    if (k == 0)
        return QString();
    const std::string_view window = dispatchRow(k).window;
    return QString::fromUtf8(window.data(), static_cast<qsizetype>(window.size()));
}

namespace {

const UnlistedTopicWindow UnlistedTopics[] = {
    {"Oscillators", 7}, {"FlipFlop", 7}, {"LogicInterfacing", 4}, {"Algebra0", 8}, {"DataFiles", 8},
};

} // namespace

std::span<const UnlistedTopicWindow> unlistedTopicWindows()
{
    return UnlistedTopics;
}

Form* openTopicWindow(FormRegistry& registry, const QString& name, int16_t subTopic)
{
    const std::optional<FormNumberEntry> entry = findFormNumberEntry(name.toStdString());
    // Both checks come before any shared state changes, so a refused name leaves NumberFormatMode
    // and ActiveTopicForm as they were.
    if (!entry || !registry.isRegistered(name))
        return nullptr;
    NumberFormatMode = 0;
    Form* opened = registry.show(name);
    if (!opened)
        return nullptr;
    // The sub-topic is stored before Proc_1 runs, the same order as in Contents.
    SelectedSubTopic[static_cast<std::size_t>(entry->formNumber)] = subTopic;
    ActiveTopicForm = opened;
    CorvithTreeIndex::centreActiveTopicForm();
    CorvithTreeIndex::setUpActiveTopicForm();
    return ActiveTopicForm;
}
