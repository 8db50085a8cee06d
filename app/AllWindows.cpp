/*
 * Fills one caller-owned registry by passing it to each folder's registration function in turn.
 */
#include "app/AllWindows.h"

#include "contents/ContentsWindows.h"
#include "editors/EditorWindows.h"
#include "platform/FormRegistry.h"
#include "shell/ShellWindows.h"
#include "toolbox/ToolboxWindows.h"
#include "topics/electrical/ElectricalWindows.h"
#include "topics/maths/MathsWindows.h"
#include "topics/mechanics/MechanicsWindows.h"

void registerAllWindows(FormRegistry& registry)
{
    // WindowTour.cpp passes over names that are not registered, so dropping a call here shortens
    // the tour without any error.
    registerShellWindows(registry);
    registerContentsWindows(registry);
    // Each folder's windows, as the folder gets them:
    registerElectricalTopicWindows(registry);
    registerMechanicsTopicWindows(registry);
    registerMathsTopicWindows(registry);
    registerToolboxWindows(registry);
    registerEditorWindows(registry);
}
