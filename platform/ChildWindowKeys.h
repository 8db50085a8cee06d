#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class FormRegistry;
class QMdiArea;
class QMdiSubWindow;

// The keys an MDI program moves between and closes its child windows with,
// whatever the time a person holds them:
// - Ctrl+Tab goes to the window used before.  With Ctrl held, each further
//   Tab goes one window further back through the windows by their last use
//   (Ctrl+Shift+Tab the other way); the window a Tab reaches is raised, and
//   it is activated when Ctrl is let go (Escape keeps the window that was
//   active).  So the windows' order of use stays a history: the window left
//   is the one used before the window reached.
// - Ctrl+F4 closes the window in front, as Ctrl+W does.
// It watches the application's keys (installed after the MDI area's own
// handling, so that it comes first) and acts on those typed in the area's
// window only.
class ChildWindowKeys : public QObject {
    Q_OBJECT
public:
    ChildWindowKeys(FormRegistry& registry, QMdiArea* area, QObject* parent = nullptr);
    ~ChildWindowKeys() override;

    // Whether Ctrl is held after a Tab went to another window.
    bool switching() const { return m_switching; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inAreaWindow(QObject* watched) const;
    void step(bool backwards);
    // Ctrl let go: the window reached is activated.
    void finish();
    // Escape: the windows stay as they were.
    void cancel();
    void restoreStacking();

    FormRegistry& m_registry;
    QPointer<QMdiArea> m_area;
    bool m_switching = false;
    QList<QPointer<QMdiSubWindow>> m_byUse;    // as the switch began, the active one first
    QList<QPointer<QMdiSubWindow>> m_stacking; // bottom to top, as the switch began
    qsizetype m_reached = 0;
};
