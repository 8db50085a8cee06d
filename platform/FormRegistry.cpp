#include "platform/FormRegistry.h"

#include "platform/Form.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>
#include <algorithm>

FormRegistry::FormRegistry(QObject* parent)
    : QObject(parent)
{
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FormRegistry::focusWindowChanged);
}

FormRegistry::~FormRegistry()
{
    // Forms still loaded go with the registry, without their hooks.
    const QList<Entry> loaded = m_loaded;
    m_loaded.clear();
    for (const Entry& entry : loaded) {
        if (!entry.form)
            continue;
        entry.form->m_registry = nullptr;
        if (QMdiSubWindow* window = entry.form->subWindow())
            delete window;
        else
            delete entry.form.data();
    }
}

void FormRegistry::setMdiArea(QMdiArea* area)
{
    if (m_area)
        disconnect(m_area, nullptr, this, nullptr);
    m_area = area;
    if (m_area)
        connect(m_area, &QMdiArea::subWindowActivated, this, &FormRegistry::subWindowActivated);
}

void FormRegistry::registerForm(const QString& name, Factory factory)
{
    if (factory)
        m_factories[name] = std::move(factory);
}

bool FormRegistry::isRegistered(const QString& name) const
{
    return m_factories.count(name) != 0;
}

Form* FormRegistry::loadedForm(const QString& name) const
{
    for (const Entry& entry : m_loaded) {
        if (entry.name == name && entry.form && !entry.form->m_unloading)
            return entry.form;
    }
    return nullptr;
}

int FormRegistry::loadedCount() const
{
    return static_cast<int>(loadedForms().size());
}

QList<Form*> FormRegistry::loadedForms() const
{
    QList<Form*> forms;
    for (const Entry& entry : m_loaded) {
        if (entry.form && !entry.form->m_unloading)
            forms << entry.form;
    }
    return forms;
}

Form* FormRegistry::form(const QString& name)
{
    if (Form* loaded = loadedForm(name))
        return loaded;
    const auto factory = m_factories.find(name);
    if (factory == m_factories.end())
        return nullptr;
    Form* created = factory->second();
    if (!created)
        return nullptr;
    forget(nullptr); // entries of forms destroyed meanwhile
    // Known as loaded before onLoad runs, so that the form's own set-up can
    // refer to it by name without creating a second one.
    m_loaded.append({name, created});
    attach(created);
    created->onLoad();
    emit formLoaded(name);
    return loadedForm(name);
}

void FormRegistry::attach(Form* form)
{
    form->m_registry = this;
    if (form->isMdiChild() && m_area) {
        QMdiSubWindow* window = m_area->addSubWindow(form);
        window->hide(); // loaded hidden until shown
        form->m_subWindow = window;
        return;
    }
    QWidget* mainWindow = m_area ? m_area->window() : nullptr;
    if (mainWindow)
        form->setParent(mainWindow, form->windowFlags() | Qt::Window);
    form->hide();
}

// Drops the entry of a form, and any entry whose form is gone.  (Forms that
// Qt destroys, with their main window say, just leave a null entry.)
void FormRegistry::forget(Form* form)
{
    m_loaded.erase(std::remove_if(m_loaded.begin(), m_loaded.end(),
                                  [form](const Entry& entry) { return !entry.form || entry.form == form; }),
                   m_loaded.end());
    if (form && m_active == form)
        m_active = nullptr;
}

Form* FormRegistry::show(const QString& name)
{
    Form* loaded = form(name);
    if (loaded)
        show(loaded);
    return loadedForm(name);
}

void FormRegistry::show(Form* form)
{
    if (!form || form->m_unloading)
        return;
    if (QMdiSubWindow* window = form->subWindow()) {
        window->show();
        window->raise();
        if (m_area)
            m_area->setActiveSubWindow(window);
    } else {
        form->show();
        form->raise();
        form->activateWindow();
    }
    activate(form);
}

void FormRegistry::hide(const QString& name)
{
    hide(loadedForm(name));
}

void FormRegistry::hide(Form* form)
{
    if (!form || form->m_unloading)
        return;
    if (m_active == form)
        activate(nullptr);
    form->frameWidget()->hide();
}

Form* FormRegistry::bringToFront(const QString& name)
{
    Form* loaded = form(name);
    if (loaded)
        loaded->bringToFront();
    return loaded;
}

bool FormRegistry::unload(const QString& name)
{
    Form* loaded = loadedForm(name);
    return loaded ? unload(loaded) : true;
}

bool FormRegistry::unload(Form* form)
{
    if (!form || form->m_unloading || form->m_closing)
        return true;
    QPointer<Form> guard(form);
    form->m_closing = true;
    bool cancel = false;
    form->onQueryUnload(cancel);
    if (guard && cancel)
        form->m_closing = false;
    if (!guard || cancel)
        return !cancel;
    form->onUnload();
    if (!guard)
        return true;
    form->m_unloading = true;
    const QString name = form->formName();
    if (m_active == form)
        m_active = nullptr;
    // The widgets go later: the unload may run inside a handler of one of
    // the form's own controls.
    if (QMdiSubWindow* window = form->subWindow()) {
        window->hide();
        if (m_area)
            m_area->removeSubWindow(window);
        window->deleteLater();
    } else {
        form->hide();
        form->deleteLater();
    }
    forget(form);
    emit formUnloaded(name);
    return true;
}

Form* FormRegistry::activeForm() const
{
    return m_active;
}

Form* FormRegistry::activeMdiChild() const
{
    return m_area ? formOfSubWindow(m_area->activeSubWindow()) : nullptr;
}

void FormRegistry::activate(Form* form)
{
    if (form && form->m_unloading)
        return;
    if (form == m_active)
        return;
    QPointer<Form> previous = m_active;
    m_active = form;
    if (previous)
        previous->onDeactivate();
    // A hook may have activated another form meanwhile; that one has won.
    if (form && m_active == form)
        form->onActivate();
    if (m_active == form)
        emit activeFormChanged(form);
}

void FormRegistry::cascade()
{
    if (m_area)
        m_area->cascadeSubWindows();
}

Form* FormRegistry::formOfSubWindow(QMdiSubWindow* window) const
{
    if (!window)
        return nullptr;
    for (const Entry& entry : m_loaded) {
        if (entry.form && entry.form->subWindow() == window && !entry.form->m_unloading)
            return entry.form;
    }
    return nullptr;
}

void FormRegistry::subWindowActivated(QMdiSubWindow* window)
{
    // Null reports that the main window lost the focus; the active form
    // stays until another one is activated.
    if (window && !window->isHidden()) {
        if (Form* form = formOfSubWindow(window))
            activate(form);
    }
}

void FormRegistry::focusWindowChanged(QWindow* window)
{
    if (!window)
        return;
    for (Form* form : loadedForms()) {
        if (!form->subWindow() && form->windowHandle() == window && form->isVisible()) {
            activate(form);
            return;
        }
    }
    if (m_area && m_area->window()->windowHandle() == window) {
        if (Form* child = activeMdiChild())
            activate(child);
    }
}
