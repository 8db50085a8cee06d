/*
 * Watches key events for the whole application and turns Ctrl+Tab into a walk through the child
 * windows by last use. The first step() takes a snapshot of that order and of the stacking; later
 * steps work from the snapshot and only raise windows. finish() or cancel() ends the walk: both
 * put the stacking back first, and finish() then activates the window reached.
 */
#include "platform/ChildWindowKeys.h"

#include "platform/Form.h"
#include "platform/FormRegistry.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

bool isModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// Ctrl, perhaps with Shift, and no other modifier.
bool onlyCtrl(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return held == Qt::ControlModifier;
}

} // namespace

ChildWindowKeys::ChildWindowKeys(FormRegistry& registry, QMdiArea* area, QObject* parent)
    : QObject(parent)
    , m_registry(registry)
    , m_area(area)
{
    // The area watches the application's keys itself, for a Ctrl+Tab of its
    // own; a filter installed later comes first.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

ChildWindowKeys::~ChildWindowKeys()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool ChildWindowKeys::inAreaWindow(QObject* watched) const
{
    if (!m_area || !watched || !watched->isWidgetType())
        return false;
    return static_cast<QWidget*>(watched)->window() == m_area->window();
}

bool ChildWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!inAreaWindow(watched))
            break;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && onlyCtrl(key)) {
            step(key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::ControlModifier) {
            // Ends a walk first, so the window closed is the active one, not one merely raised.
            cancel();
            if (QMdiSubWindow* front = m_area->activeSubWindow())
                front->close();
            return true;
        }
        if (m_switching && key->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        // A held Ctrl can repeat its press, so modifier keys must not end the walk.
        if (m_switching && !isModifierKey(key->key()))
            finish();
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!inAreaWindow(watched))
            break;
        if (key->key() == Qt::Key_Control) {
            finish();
        } else if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && onlyCtrl(key)) {
            return true; // its press went to the windows
        }
        break;
    }
    case QEvent::MouseButtonPress:
    // After deactivation the release of Ctrl may go to another application, so the walk ends here.
    case QEvent::ApplicationDeactivate:
        finish();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChildWindowKeys::step(bool backwards)
{
    if (!m_area)
        return;
    if (!m_switching) {
        const QList<QMdiSubWindow*> byUse = m_registry.childrenByUse();
        if (byUse.size() < 2)
            return;
        m_byUse.clear();
        for (QMdiSubWindow* window : byUse)
            m_byUse << window;
        m_stacking.clear();
        for (QMdiSubWindow* window : m_area->subWindowList(QMdiArea::StackingOrder))
            m_stacking << window;
        m_reached = 0;
        m_switching = true;
    }
    const qsizetype count = m_byUse.size();
    // Adding count - 1 steps back without going negative: with 3 windows, 0 goes to 2 backwards
    // and to 1 forwards.
    m_reached = (m_reached + (backwards ? count - 1 : 1)) % count;
    // Puts the window raised by the last step back in its place, so that only the new one is
    // lifted out of order.
    restoreStacking();
    if (QMdiSubWindow* reached = m_byUse.value(m_reached))
        reached->raise();
}

void ChildWindowKeys::finish()
{
    if (!m_switching)
        return;
    // Cleared before any window is touched, so a nested call returns at once.
    m_switching = false;
    restoreStacking();
    const QPointer<QMdiSubWindow> reached = m_byUse.value(m_reached);
    m_byUse.clear();
    m_stacking.clear();
    // Index 0 is the window that was active at the start, so nothing needs activating; a window
    // destroyed meanwhile reads as null.
    if (!reached || reached->isHidden() || m_reached == 0)
        return;
    if (auto* form = qobject_cast<Form*>(reached->widget()))
        m_registry.show(form);
    else if (m_area)
        m_area->setActiveSubWindow(reached);
}

void ChildWindowKeys::cancel()
{
    if (!m_switching)
        return;
    m_switching = false;
    restoreStacking();
    m_byUse.clear();
    m_stacking.clear();
}

void ChildWindowKeys::restoreStacking()
{
    // Raising from the bottom up leaves the last entry on top, as recorded.
    for (const QPointer<QMdiSubWindow>& window : m_stacking) {
        if (window)
            window->raise();
    }
}
