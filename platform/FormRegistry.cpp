#include "platform/FormRegistry.h"

#include "platform/Form.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr int FallbackCascadeStep = 24; // pixels, when the style gives no title bar height

int cascadeStep(const QWidget* window)
{
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return titleBar > 0 ? titleBar + 4 : FallbackCascadeStep;
}

// Whether the area has its size; a pending change of the main window's
// layout (toolbar buttons shown or hidden) is applied first.
bool areaLaidOut(const QWidget* viewport)
{
    if (!viewport || !viewport->isVisible())
        return false;
    if (QLayout* layout = viewport->window()->layout())
        layout->activate();
    return !viewport->size().isEmpty();
}

// Whether a child window has a maximise button (and so may be maximised):
// the default frame has one; a customised frame only when it lists it.
bool canMaximise(const QMdiSubWindow* window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

// The control of each form that last had the keyboard while the form was the
// active one; a form brought back gives it the keyboard again.
std::map<const Form*, QPointer<QWidget>>& lastFocus()
{
    static std::map<const Form*, QPointer<QWidget>> controls;
    return controls;
}

// The window system or the area may put the keyboard on a form's first
// control as it comes back (the control after a closed window in the focus
// chain, the child window's first control); the user left it elsewhere.
void restoreFocus(Form* form)
{
    const auto kept = lastFocus().find(form);
    if (kept == lastFocus().end())
        return;
    QWidget* control = kept->second;
    if (!control || !form->isAncestorOf(control) || !control->isVisible() || !control->isEnabled()
        || control->hasFocus())
        return;
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace

FormRegistry::FormRegistry(QObject* parent)
    : QObject(parent)
{
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FormRegistry::focusWindowChanged);
        qGuiApp->installEventFilter(this);
    }
    if (qApp) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && m_active && m_active->isAncestorOf(now))
                lastFocus()[m_active] = now;
        });
    }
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
        auto* window = new QMdiSubWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWidget(form);
        form->m_subWindow = window;
        if (form->m_fixedFrame)
            form->useFixedFrame();
        // The area maximises a window it activates while a maximised one is
        // shown, and gives that one's state up; a window without a maximise
        // button is never maximised and leaves the others as they are.  The
        // area reads the option as the window is about to be activated, so
        // it is set before the area acts on that signal.
        connect(window, &QMdiSubWindow::aboutToActivate, this, [this, window] {
            if (m_area)
                m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, !canMaximise(window));
        });
        m_area->addSubWindow(window);
        window->hide(); // loaded hidden until shown
        window->installEventFilter(form);
        connect(window, &QMdiSubWindow::windowStateChanged, form,
                [window, form](Qt::WindowStates oldState, Qt::WindowStates state) {
                    if ((state & Qt::WindowMaximized) && !canMaximise(window)) {
                        window->showNormal();
                        return;
                    }
                    form->frameStateChanged(oldState, state);
                });
        // A window minimised with its title-bar button gives up the keys,
        // once the area has done minimising it (which keeps it active).
        connect(
            window, &QMdiSubWindow::windowStateChanged, this,
            [this, window = QPointer<QMdiSubWindow>(window)](Qt::WindowStates oldState, Qt::WindowStates state) {
                if ((state & Qt::WindowMinimized) && !(oldState & Qt::WindowMinimized) && window && m_area
                    && m_area->currentSubWindow() == window && window->isMinimized())
                    activateLastUsed(window);
            },
            Qt::QueuedConnection);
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
    if (form)
        lastFocus().erase(form);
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
    QPointer<Form> guard(form);
    if (QMdiSubWindow* window = form->subWindow()) {
        // Shown while a maximised window is active, the area gives up that
        // window's state unless the one shown keeps its size; the option is
        // set again on every activation.
        if (m_area)
            m_area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, !canMaximise(window));
        if (window->isMinimized())
            window->showNormal();
        window->show();
        window->raise();
        if (m_area)
            m_area->setActiveSubWindow(window);
    } else {
        form->show();
        form->raise();
        form->activateWindow();
    }
    if (guard)
        activate(form);
    // Placed once its activation has given it its size.
    if (guard)
        placeChild(form);
}

void FormRegistry::placeChild(Form* form)
{
    QMdiSubWindow* window = form ? form->subWindow() : nullptr;
    if (!window || !m_area || window->isHidden() || form->m_unloading)
        return;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    const QWidget* viewport = m_area->viewport();
    if (!areaLaidOut(viewport))
        return; // placed once the main window shows its client area
    const QSize area = viewport->size();
    // A window bigger than the area keeps its size (its drawing is laid out
    // for it) and goes to the area's top left.
    const QSize size = window->size();
    if (form->m_placed) {
        window->setGeometry(platform::keptInside(QRect(window->pos(), size), area));
        return;
    }
    form->m_placed = true;
    // A new window goes to the centre, stepped on from any window already there.
    QRect frame = platform::centredIn(size, area);
    const int step = cascadeStep(window);
    for (int tries = 0; tries < 20; ++tries) {
        const QList<QMdiSubWindow*> others = m_area->subWindowList();
        const bool taken = std::any_of(others.begin(), others.end(), [&](const QMdiSubWindow* other) {
            return other != window && !other->isHidden() && other->pos() == frame.topLeft();
        });
        if (!taken)
            break;
        const QRect stepped = platform::keptInside(frame.translated(step, step), area);
        if (stepped == frame)
            break;
        frame = stepped;
    }
    window->setGeometry(frame);
}

void FormRegistry::placeChildren()
{
    for (Form* form : loadedForms())
        placeChild(form);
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
        const bool wasMaximised = window->isMaximized();
        window->hide();
        if (m_area)
            m_area->removeSubWindow(window);
        window->deleteLater();
        // The area brings forward the window used last, minimised or not.
        if (QMdiSubWindow* front = m_area ? m_area->currentSubWindow() : nullptr; front && front->isMinimized())
            activateLastUsed(front);
        if (wasMaximised)
            keepMaximised();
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
    if (form && m_active == form)
        restoreFocus(form);
    if (m_active == form)
        emit activeFormChanged(form);
}


void FormRegistry::maximiseActiveChild()
{
    QMdiSubWindow* window = m_area ? m_area->activeSubWindow() : nullptr;
    if (window && !window->isHidden() && canMaximise(window) && !window->isMaximized())
        window->showMaximized();
}

void FormRegistry::restoreActiveChild()
{
    QMdiSubWindow* window = m_area ? m_area->activeSubWindow() : nullptr;
    if (window && !window->isHidden() && (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        window->showNormal();
}

// A maximised window closed: the window used before it takes its place
// maximised, as it would if it were activated.  A window in front with a
// size of its own stays as it is, over the most recently used window that
// can be maximised, which is maximised beneath it.  Maximising activates
// that window, so the one in front is activated again: the window drawn in
// front is the one the keys go to.
void FormRegistry::keepMaximised()
{
    if (!m_area)
        return;
    const QPointer<QMdiSubWindow> front = m_area->activeSubWindow();
    QList<QMdiSubWindow*> used = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (front)
        used << front; // the most recently used
    for (auto window = used.crbegin(); window != used.crend(); ++window) {
        if ((*window)->isHidden() || !canMaximise(*window))
            continue;
        if (!(*window)->isMaximized())
            (*window)->showMaximized();
        break;
    }
    if (front && !front->isMaximized() && !front->isHidden())
        m_area->setActiveSubWindow(front);
}

QList<QMdiSubWindow*> FormRegistry::childrenByUse() const
{
    QList<QMdiSubWindow*> byUse;
    if (!m_area)
        return byUse;
    QMdiSubWindow* const active = m_area->currentSubWindow();
    if (active && !active->isHidden())
        byUse << active;
    const QList<QMdiSubWindow*> used = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto window = used.crbegin(); window != used.crend(); ++window) {
        if (*window != active && !(*window)->isHidden() && formOfSubWindow(*window))
            byUse << *window;
    }
    return byUse;
}

bool FormRegistry::activateLastUsed(const QMdiSubWindow* except)
{
    for (QMdiSubWindow* window : childrenByUse()) {
        if (window == except || window->isMinimized())
            continue;
        if (Form* form = formOfSubWindow(window))
            show(form);
        return true;
    }
    return false;
}

void FormRegistry::cascade()
{
    if (!m_area || !areaLaidOut(m_area->viewport()))
        return;
    const QPointer<QMdiSubWindow> active = m_area->activeSubWindow();
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::StackingOrder)) {
        if (window->isHidden())
            continue;
        if (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
            window->showNormal();
        windows << window;
    }
    // The active window last, so that it ends in front.
    if (active && windows.removeOne(active))
        windows << active;
    QList<QSize> sizes;
    QList<QSize> minimumSizes;
    for (const QMdiSubWindow* window : windows) {
        sizes << window->size();
        // The smallest size the window takes: its own, or what its contents need.
        minimumSizes << (window->minimumSize().isEmpty() ? window->minimumSizeHint() : window->minimumSize());
    }
    const QList<QRect> frames =
        platform::cascadeFrames(sizes, minimumSizes, m_area->viewport()->size(), windows.isEmpty() ? 0 : cascadeStep(windows.first()));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QPointer<QMdiSubWindow> window = windows[i];
        if (!window)
            continue;
        window->setGeometry(frames[i]);
        if (Form* form = formOfSubWindow(window))
            form->m_placed = true;
        if (window)
            window->raise();
    }
    // Giving up a maximised window's state activates it; the window in
    // front is the active one again.
    if (active && !active->isHidden())
        m_area->setActiveSubWindow(active);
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
    if (!window || window->isHidden())
        return;
    // The area activates the same child again when the main window gets the
    // focus back; that is the window system's activation, which
    // focusWindowChanged follows.
    if (window == m_areaChild)
        return;
    m_areaChild = window;
    if (Form* form = formOfSubWindow(window))
        activate(form);
}

bool FormRegistry::focusBackFromMenu() const
{
    return m_menuClosed && m_active && !m_active->subWindow() && m_active->isShown();
}

// A press in the main window activates the child window it lands in, or
// the area's active child for the toolbar and the menus.  A press on the
// area's background is the main window's own click and activates nothing.
void FormRegistry::activateOnPress(QWidget* target)
{
    if (!m_area || target->window() != m_area->window())
        return;
    m_pressedInMain = true;
    // (An unused press on the background goes on to the area and its parents.)
    if (target == m_area->viewport() || target->isAncestorOf(m_area->viewport()))
        return;
    Form* form = nullptr;
    for (QWidget* widget = target; widget && widget != m_area; widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(widget)) {
            form = formOfSubWindow(window);
            break;
        }
    }
    if (!form)
        form = activeMdiChild();
    if (form && form != m_active && form->isShown())
        activate(form);
}

bool FormRegistry::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin)
        m_menuClosed = false;
    if (type == QEvent::MouseButtonPress && watched->isWidgetType())
        activateOnPress(static_cast<QWidget*>(watched));
    else if (type == QEvent::Hide && watched->isWidgetType()
             && static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
        m_menuClosed = true;
    else if ((type == QEvent::Resize || type == QEvent::Show) && m_area
             && watched == m_area->viewport())
        placeChildren();
    return QObject::eventFilter(watched, event);
}

void FormRegistry::focusWindowChanged(QWindow* window)
{
    if (!window)
        return;
    const bool afterPress = std::exchange(m_pressedInMain, false);
    for (Form* form : loadedForms()) {
        if (!form->subWindow() && form->windowHandle() == window && form->isVisible()) {
            activate(form);
            return;
        }
    }
    if (m_area && m_area->window()->windowHandle() == window && !afterPress && !focusBackFromMenu()) {
        if (Form* child = activeMdiChild())
            activate(child);
    }
}
