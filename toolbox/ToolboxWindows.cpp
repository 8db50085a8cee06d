#include "toolbox/ToolboxWindows.h"

#include "platform/FormRegistry.h"

void registerToolboxWindows(FormRegistry& registry)
{
    (void)registry;
}
