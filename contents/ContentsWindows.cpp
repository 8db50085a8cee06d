#include "contents/ContentsWindows.h"

#include "contents/ContentsPaging.h"
#include "contents/ContentsState.h"
#include "contents/CorvithTreeIndex.h"
#include "contents/FormNumbers.h"
#include "platform/FormRegistry.h"
#include "shell/Paging.h"
#include "shell/ShellState.h"

#include <QPointer>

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
