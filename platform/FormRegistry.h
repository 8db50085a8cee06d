#pragma once

#include <QList>
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

class Form;
class QMdiSubWindow;
class QWindow;

// Knows every window by name and holds the ones that are loaded.
//
// Windows are registered as factories.  Referring to a window (form())
// creates and loads it, hidden, on first use; show() shows it - inside the
// main window's MDI area, or as a window of its own for forms that are no
// MDI children - and makes it the active window.  unload() asks the form
// (onQueryUnload may cancel), runs onUnload and destroys it, so a window
// opened again starts fresh.  The registry also follows which form is
// active and calls onDeactivate on the one that stops being active and
// onActivate on the one that becomes active.
class FormRegistry : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Form*()>;

    explicit FormRegistry(QObject* parent = nullptr);
    ~FormRegistry() override;

    // The MDI area of the main window; the main window is the area's window
    // and becomes the parent of forms that are windows of their own.
    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const { return m_area; }

    void registerForm(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;

    // The loaded form, loading it hidden first; nullptr for an unknown name.
    Form* form(const QString& name);
    // The loaded form or nullptr; never loads.
    Form* loadedForm(const QString& name) const;
    bool isLoaded(const QString& name) const { return loadedForm(name) != nullptr; }
    int loadedCount() const;
    // The loaded forms in the order they were loaded.
    QList<Form*> loadedForms() const;

    // Loads (if needed), shows and activates; returns the form or nullptr.
    Form* show(const QString& name);
    void show(Form* form);
    // Hides a loaded form; an unloaded one is left alone.
    void hide(const QString& name);
    void hide(Form* form);
    // Brings a form to the front, loading it hidden first if needed.
    Form* bringToFront(const QString& name);

    // Unloads a loaded form.  False when its onQueryUnload cancelled; a
    // form that is not loaded counts as unloaded.
    bool unload(const QString& name);
    bool unload(Form* form);

    // The form that is the active window; nullptr when none is.
    Form* activeForm() const;
    // The form of the MDI area's active child window.
    Form* activeMdiChild() const;
    // Makes a loaded form the active one, with its hooks; nullptr makes
    // none active.
    void activate(Form* form);

    // Arranges the MDI child windows in cascade.
    void cascade();

signals:
    void formLoaded(const QString& name);
    void formUnloaded(const QString& name);
    void activeFormChanged(Form* form);

private:
    struct Entry {
        QString name;
        QPointer<Form> form;
    };

    void attach(Form* form);
    void forget(Form* form);
    Form* formOfSubWindow(QMdiSubWindow* window) const;
    void subWindowActivated(QMdiSubWindow* window);
    void focusWindowChanged(QWindow* window);

    std::map<QString, Factory> m_factories;
    QList<Entry> m_loaded;
    QPointer<QMdiArea> m_area;
    QPointer<Form> m_active;
};
