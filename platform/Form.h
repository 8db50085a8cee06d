#pragma once

#include "platform/FormRegistry.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <functional>

// Base of every window.  A form has a fixed name (the one the registry
// knows it by), a caption, and an outer geometry in twips: for a child of
// the main window it is the child window's frame within the MDI area, for a
// window of its own its frame on the screen.  The client area, where the
// controls sit, is the form widget itself and is measured in pixels.
//
// The registry creates, shows, activates and unloads forms and calls their
// hooks: onLoad once after creation, onActivate / onDeactivate as the form
// becomes or stops being the active window, onQueryUnload (which may cancel)
// and onUnload before the form is destroyed.  onResize follows every change
// of the client size, also while the form is hidden.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, QWidget* parent = nullptr);
    ~Form() override;

    QString formName() const { return m_name; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Whether the form shows inside the main window's MDI area (the default)
    // or as a window of its own; set in the constructor.
    bool isMdiChild() const { return m_mdiChild; }
    void setMdiChild(bool mdiChild) { m_mdiChild = mdiChild; }

    // Outer geometry in twips.  Setters round to whole pixels (halves to
    // even) and refuse a value that is not finite or too large.  A child
    // window that is maximised or minimised reads and takes its normal
    // frame, the one it has when restored: it stays as it is on the screen
    // and takes the frame set meanwhile when it is restored.  A window of
    // its own refuses a change while maximised or minimised.
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    bool setLeftTwips(double twips);
    bool setTopTwips(double twips);
    bool setWidthTwips(double twips);
    bool setHeightTwips(double twips);
    // Whether the window is maximised or minimised: the frame on the screen
    // is then not the one its twips read and take.
    bool frameFixed() const;
    // A window with a layout of its own (contents, calculators, editors): a
    // fixed single border without minimise or maximise button, so that it
    // opens at its own size and leaves a maximised window maximised
    // beneath.  Before the window is loaded it takes effect when the
    // registry gives it its frame.
    void useFixedFrame();
    bool hasFixedFrame() const { return m_fixedFrame; }

    // The client area in pixels.
    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }
    // Lays the client area out at a place and size of its own within an
    // unchanged frame (onResize follows), so that a maximised window can be
    // drawn at another size while it stays as it is on the screen.  Giving
    // back the geometry read before puts the client area back in its frame.
    void setClientGeometry(const QRect& client);

    // Show, hide, raise and unload through the registry that loaded the form.
    void showForm();
    void hideForm();
    void bringToFront();
    // A window of its own (no MDI child) goes to the centre of the main
    // window it belongs to; nothing for a child window or one without a
    // main window.
    void centreOnMainWindow();
    bool unloadForm();
    // Whether the form is shown (not hidden), whether or not its main
    // window is on the screen.
    bool isShown() const;

    FormRegistry* registry() const;
    QMdiSubWindow* subWindow() const { return m_subWindow; }
    // The widget that carries the form's frame: its MDI child window, or the
    // form itself.
    QWidget* frameWidget() const;

    // The busy (hourglass) mouse pointer over the whole application.
    static void setBusyPointer(bool busy);
    static bool busyPointer();

protected:
    virtual void onLoad() {}
    virtual void onUnload() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onResize() {}
    virtual void onQueryUnload(bool& cancel) { Q_UNUSED(cancel) }

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FormRegistry;

    enum FramePart { FrameLeft, FrameTop, FrameWidth, FrameHeight };
    bool setFramePart(FramePart part, double twips);
    // Resizes or moves the frame and makes sure onResize follows a change of
    // the client size even where Qt defers the event of a hidden widget.
    void setFrameGeometry(const QRect& frame);
    // Runs a change of the frame or the client area; onResize follows a
    // change of the client size also where Qt defers the event of a hidden
    // widget.
    void changeClient(const std::function<void()>& change);
    QRect frameRect() const;
    // The frame the twips read: the normal frame of a maximised or
    // minimised child window, else the frame on the screen.
    QRect twipsFrame() const;
    QSize frameExtra() const;
    // Called by the registry as the child window's state changes: the
    // keyboard focus stays where it was, and a window restored takes the
    // normal frame set while it was maximised or minimised.
    void frameStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);

    QString m_name;
    bool m_mdiChild = true;
    bool m_unloading = false; // being destroyed: no longer counted as loaded
    bool m_closing = false;   // its unload hooks are running
    int m_resizeEvents = 0;
    bool m_placed = false;    // given its first place in the main window's client area
    bool m_fixedFrame = false;
    // The child window's frame while it was last neither maximised nor
    // minimised, and the one set for it since (empty when none was).
    QRect m_normalFrame;
    QRect m_wantedNormalFrame;
    // The focus inside the window as its state began to change.
    QPointer<QWidget> m_focusBeforeStateChange;
    QPointer<FormRegistry> m_registry;
    QPointer<QMdiSubWindow> m_subWindow;
};
