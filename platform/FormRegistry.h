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
//
// Child windows open wholly inside the main window's client area: a window
// shown for the first time is centred there, unless the program placed it
// (stepped down and right from another window that already sits at that
// place), and every later show pulls it back inside.  A click in the main window activates the child
// window it lands in (or the MDI area's active child) at the press, before
// any click handler runs, so that a click is acted on however short it is.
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

    // The area's active child window maximised, or back to its own size
    // from maximised or minimised.  A window without a maximise button is
    // never maximised.  While a maximised window is shown, a window that can
    // be maximised takes its place maximised when it is activated, and the
    // window used before a maximised one that closes does too; a window
    // without a maximise button opens at its own size over it.
    void maximiseActiveChild();
    void restoreActiveChild();

    // The shown child windows by their last use, the area's active one
    // first.  A window minimised gives the keys to the first of the others
    // that is not minimised, and so does a window closed; a minimised window
    // shown again comes back to its size.
    QList<QMdiSubWindow*> childrenByUse() const;

    // Arranges the shown MDI child windows in cascade: each keeps its size
    // (shrunk only to fit the area) and the active one stays in front.
    void cascade();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    // Focus comes back to the main window when a menu closes; that is no
    // activation while a window of its own (the notes a menu item showed)
    // is the active form.
    bool focusBackFromMenu() const;
    void activateOnPress(QWidget* target);
    // Puts a shown child window inside the client area: centred the first
    // time, pulled inside afterwards.  Waits until the area is laid out.
    void placeChild(Form* form);
    // Every shown child window, as the client area changes size: a window
    // not yet placed gets its place, the others are pulled inside.
    void placeChildren();
    void keepMaximised();
    // Activates the most recently used shown child window that is not
    // minimised, other than the one given; false when there is none.
    bool activateLastUsed(const QMdiSubWindow* except);

    std::map<QString, Factory> m_factories;
    QList<Entry> m_loaded;
    QPointer<QMdiArea> m_area;
    QPointer<Form> m_active;
    QPointer<QMdiSubWindow> m_areaChild; // the MDI area's last active child
    bool m_menuClosed = false; // a menu closed since the last press or key
    // A press in the main window activated its target; the focus the window
    // system gives the main window for that press comes later and is no new
    // activation (a click shorter than that delay would be undone by it).
    bool m_pressedInMain = false;
};
