#include "platform/Form.h"

#include "platform/FormRegistry.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

bool s_busyPointer = false;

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

QSize Form::frameExtra() const
{
    if (!isWindow())
        return QSize(0, 0);
    return frameGeometry().size() - size();
}

int Form::leftTwips() const
{
    return platform::twipsFromPixels(frameRect().x());
}

int Form::topTwips() const
{
    return platform::twipsFromPixels(frameRect().y());
}

int Form::widthTwips() const
{
    return platform::twipsFromPixels(frameRect().width());
}

int Form::heightTwips() const
{
    return platform::twipsFromPixels(frameRect().height());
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
    return (frameWidget()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != 0;
}

bool Form::setFramePart(FramePart part, double twips)
{
    // A maximised or minimised window keeps its state, and the caller's
    // step is skipped.
    if (frameFixed())
        return false;
    const auto pixels = platform::pixelsFromTwips(twips);
    if (!pixels || ((part == FrameWidth || part == FrameHeight) && *pixels < 0))
        return false;
    QRect frame = frameRect();
    // A window the program has placed keeps its place when it is shown.
    if (part == FrameLeft || part == FrameTop)
        m_placed = true;
    switch (part) {
    case FrameLeft: frame.moveLeft(*pixels); break;
    case FrameTop: frame.moveTop(*pixels); break;
    case FrameWidth: frame.setWidth(*pixels); break;
    case FrameHeight: frame.setHeight(*pixels); break;
    }
    setFrameGeometry(frame);
    return true;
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
