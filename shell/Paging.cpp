/*
 * Keeps the two paging handlers in function-local statics and forwards the menu clicks to them;
 * each click tests its handler first, because calling an empty std::function throws
 * std::bad_function_call.
 */
#include "shell/Paging.h"

#include <utility>

namespace {

std::function<void()>& backHandler()
{
    static std::function<void()> handler;
    return handler;
}

std::function<void()>& forwardHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void SearchBackClick()
{
    if (backHandler())
        backHandler()();
}

void SearchForwardClick()
{
    if (forwardHandler())
        forwardHandler()();
}

void setPagingHandlers(std::function<void()> back, std::function<void()> forward)
{
    backHandler() = std::move(back);
    forwardHandler() = std::move(forward);
}
