#include "platform/Form.h"

#include "platform/FormRegistry.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <utility>

namespace {

bool s_busyPointer = false;

constexpr Qt::WindowStates FixedStates = Qt::WindowMaximized | Qt::WindowMinimized;

// A fixed single border: title, system menu and close button only.
constexpr Qt::WindowFlags FixedFrameFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

Form::Form(const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
{
    setObjectName(name);
}

Form::~Form() = default;

QWidget* Form::frameWidget() const
{
    if (m_subWindow)
        return m_subWindow;
    return const_cast<Form*>(this);
}

QRect Form::frameRect() const
{
    if (m_subWindow)
        return m_subWindow->geometry();
    return isWindow() ? frameGeometry() : geometry();
}

QRect Form::twipsFrame() const
{
    if (!m_subWindow || !frameFixed())
        return frameRect();
    if (m_wantedNormalFrame.isValid())
        return m_wantedNormalFrame;
    return m_normalFrame.isValid() ? m_normalFrame : frameRect();
}

QSize Form::frameExtra() const
{
    if (!isWindow())
        return QSize(0, 0);
    return frameGeometry().size() - size();
}

int Form::leftTwips() const
{
    return platform::twipsFromPixels(twipsFrame().x());
}

int Form::topTwips() const
{
    return platform::twipsFromPixels(twipsFrame().y());
}

int Form::widthTwips() const
{
    return platform::twipsFromPixels(twipsFrame().width());
}

int Form::heightTwips() const
{
    return platform::twipsFromPixels(twipsFrame().height());
}

bool Form::setLeftTwips(double twips)
{
    return setFramePart(FrameLeft, twips);
}

bool Form::setTopTwips(double twips)
{
    return setFramePart(FrameTop, twips);
}

bool Form::setWidthTwips(double twips)
{
    return setFramePart(FrameWidth, twips);
}

bool Form::setHeightTwips(double twips)
{
    return setFramePart(FrameHeight, twips);
}

bool Form::frameFixed() const
{
    return (frameWidget()->windowState() & FixedStates) != 0;
}

void Form::useFixedFrame()
{
    m_fixedFrame = true;
    if (m_subWindow)
        m_subWindow->setWindowFlags(FixedFrameFlags);
}

bool Form::setFramePart(FramePart part, double twips)
{
    // A maximised or minimised window keeps its state: a child window takes
    // the change when it is restored, a window of its own skips it.
    const bool fixed = frameFixed();
    if (fixed && !m_subWindow)
        return false;
    const auto pixels = platform::pixelsFromTwips(twips);
    if (!pixels || ((part == FrameWidth || part == FrameHeight) && *pixels < 0))
        return false;
    QRect frame = twipsFrame();
    // A window the program has placed keeps its place when it is shown.
    if (part == FrameLeft || part == FrameTop)
        m_placed = true;
    switch (part) {
    case FrameLeft: frame.moveLeft(*pixels); break;
    case FrameTop: frame.moveTop(*pixels); break;
    case FrameWidth: frame.setWidth(*pixels); break;
    case FrameHeight: frame.setHeight(*pixels); break;
    }
    if (fixed)
        m_wantedNormalFrame = frame;
    else
        setFrameGeometry(frame);
    return true;
}

void Form::frameStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    const QPointer<QWidget> focus = std::exchange(m_focusBeforeStateChange, nullptr);
    if ((oldState & FixedStates) == (newState & FixedStates) || !m_subWindow)
        return;
    if (!(newState & FixedStates)) {
        const QRect wanted = std::exchange(m_wantedNormalFrame, QRect());
        if (wanted.isValid() && wanted != m_subWindow->geometry())
            setFrameGeometry(wanted);
    }
    // The window hides itself while it changes its frame, and the focus
    // moves on meanwhile; it goes back where it was, unless another window
    // has taken it.
    QWidget* now = QApplication::focusWidget();
    if (focus && focus != now && focus->isVisible() && focus->isEnabled() && (!now || m_subWindow->isAncestorOf(now)))
        focus->setFocus(Qt::OtherFocusReason);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // Only these events are read, and the frame is looked at only for them:
    // the frame's other events include those it sends while it is being
    // destroyed, when it is no longer a sub-window.
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::WindowStateChange)
        return QWidget::eventFilter(watched, event);
    if (m_subWindow && watched == m_subWindow) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (!(m_subWindow->windowState() & FixedStates))
                m_normalFrame = m_subWindow->geometry();
            break;
        case QEvent::WindowStateChange: {
            // Sent before the window changes its frame, and again while it
            // does: the focus is the one of the first.
            const auto oldState = static_cast<QWindowStateChangeEvent*>(event)->oldState();
            const bool fixing = ((oldState ^ m_subWindow->windowState()) & FixedStates) != 0;
            if (QWidget* focus = QApplication::focusWidget(); fixing && !m_focusBeforeStateChange && focus && isAncestorOf(focus))
                m_focusBeforeStateChange = focus;
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::setFrameGeometry(const QRect& frame)
{
    changeClient([&] {
        if (m_subWindow) {
            // A child window stays wholly inside the main window's client area.
            const QWidget* area = m_subWindow->parentWidget();
            const bool areaKnown = area && area->isVisible() && !area->size().isEmpty();
            m_subWindow->setGeometry(areaKnown ? platform::keptInside(frame, area->size()) : frame);
            // A hidden child window lays out its form only when shown.
            setGeometry(m_subWindow->contentsRect());
        } else if (isWindow()) {
            const QSize extra = frameExtra();
            move(frame.topLeft());
            resize(frame.size() - extra);
        } else {
            setGeometry(frame);
        }
    });
}

void Form::setClientGeometry(const QRect& client)
{
    changeClient([&] { setGeometry(client); });
}

void Form::changeClient(const std::function<void()>& change)
{
    const QSize oldClient = size();
    const int eventsBefore = m_resizeEvents;
    change();
    if (size() != oldClient && m_resizeEvents == eventsBefore)
        onResize();
}

void Form::showForm()
{
    if (m_registry)
        m_registry->show(this);
    else
        show();
}

void Form::hideForm()
{
    if (m_registry)
        m_registry->hide(this);
    else
        frameWidget()->hide();
}

void Form::bringToFront()
{
    frameWidget()->raise();
}

void Form::centreOnMainWindow()
{
    if (m_subWindow || !isWindow() || !parentWidget())
        return;
    const QWidget* mainWindow = parentWidget()->window();
    QRect main = mainWindow->frameGeometry();
    // A maximised main window fills its screen's work area, also while the
    // window system has not yet reported that frame.
    if (mainWindow->isMaximized() && mainWindow->screen())
        main = mainWindow->screen()->availableGeometry();
    // The frame's decorations are known only once it is shown: centre the
    // client area, less half the title bar the window system adds above it.
    const QSize extra = frameExtra();
    move(main.center() - QPoint(width() / 2, height() / 2) - QPoint(extra.width() / 2, extra.height() / 2));
}

bool Form::unloadForm()
{
    if (m_registry)
        return m_registry->unload(this);
    return close();
}

bool Form::isShown() const
{
    return !frameWidget()->isHidden();
}

void Form::setBusyPointer(bool busy)
{
    if (busy == s_busyPointer)
        return;
    s_busyPointer = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool Form::busyPointer()
{
    return s_busyPointer;
}

void Form::resizeEvent(QResizeEvent* event)
{
    ++m_resizeEvents;
    QWidget::resizeEvent(event);
    onResize();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_closing || (m_registry && !m_unloading && !m_registry->unload(this))) {
        event->ignore();
        return;
    }
    event->accept();
}

FormRegistry* Form::registry() const
{
    return m_registry;
}
