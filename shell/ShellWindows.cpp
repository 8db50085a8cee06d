#include "shell/ShellWindows.h"

#include "platform/FormRegistry.h"
#include "shell/Copy_right.h"
#include "shell/InputForm.h"
#include "shell/SharedWindows.h"

void registerShellWindows(FormRegistry& registry)
{
    // Splash and about window.
    registry.registerForm(QStringLiteral("Copy_right"), [] { return new Copy_right; });
    // Value-entry window.
    registerValueEntryWindow(registry);
    // Calculations, notes, text, graph and print windows.
    registerSharedWindows(registry);
}
