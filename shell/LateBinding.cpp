/*
 * Reaches windows and their operations by name through the shell's registry. The window helpers
 * fetch that registry anew for each call, so without one they do nothing or return nullptr or
 * false. callByName needs no registry: it asks the target's own Qt meta-object.
 */
#include "shell/LateBinding.h"

#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "shell/ShellHost.h"

#include <QByteArray>
#include <QMetaObject>

namespace shell {

Form* loadedWindow(const QString& name)
{
    FormRegistry* registry = shellRegistry();
    return registry ? registry->loadedForm(name) : nullptr;
}

Form* referWindow(const QString& name)
{
    FormRegistry* registry = shellRegistry();
    return registry ? registry->form(name) : nullptr;
}

void closeWindow(const QString& name)
{
    if (FormRegistry* registry = shellRegistry())
        registry->unload(name);
}

void hideWindow(const QString& name)
{
    if (FormRegistry* registry = shellRegistry())
        registry->hide(name);
}

Form* showWindow(const QString& name)
{
    FormRegistry* registry = shellRegistry();
    return registry ? registry->show(name) : nullptr;
}

Form* bringWindowToFront(const QString& name)
{
    FormRegistry* registry = shellRegistry();
    return registry ? registry->bringToFront(name) : nullptr;
}

bool windowShown(const QString& name)
{
    const Form* window = loadedWindow(name);
    return window && window->isShown();
}

bool callByName(QObject* target, const char* operation)
{
    if (!target || !operation)
        return false;
    // The meta-object lists methods by normalised signature, so "results" is looked up as
    // "results()". Checking first makes a missing operation a quiet false, where invokeMethod
    // would print a warning.
    const QByteArray signature = QByteArray(operation) + "()";
    if (target->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(target, operation, Qt::DirectConnection);
}

} // namespace shell
