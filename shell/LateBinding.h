#pragma once

#include <QObject>
#include <QString>

class Form;

// The shell reaches other windows, their public operations and their
// controls by name, as every window does: a window that is not registered,
// an operation a window does not offer and a control it lacks are steps
// that are skipped.
namespace shell {

// The loaded window of that name, or nullptr; never loads it.
Form* loadedWindow(const QString& name);
// The window of that name, loaded hidden first if it is not loaded
// (referring to a window loads it); nullptr when it is not registered.
Form* referWindow(const QString& name);
// Unloads a loaded window; a window that is not loaded is left alone.
void closeWindow(const QString& name);
// Hides a loaded window.
void hideWindow(const QString& name);
// Shows the window, loading it first if needed; nullptr when not registered.
Form* showWindow(const QString& name);
// Raises the window, loading it hidden first if needed.
Form* bringWindowToFront(const QString& name);
// Whether a loaded window is shown.
bool windowShown(const QString& name);

// Calls a public operation without arguments (Proc_1, results,
// TheoryButton) on a window by name; false when the window does not offer it.
bool callByName(QObject* target, const char* operation);

// The window's control of that name (its own controls first, then the
// controls inside them), or nullptr.
template <typename T>
T* namedControl(const QObject* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}

} // namespace shell
