#include "topics/electrical/ElectricalWindows.h"

#include "platform/FormRegistry.h"

void registerElectricalTopicWindows(FormRegistry& registry)
{
    (void)registry;
}
