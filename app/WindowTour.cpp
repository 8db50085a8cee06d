#include "app/WindowTour.h"

#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/ContentsWindows.h"
#include "contents/CorvithTreeIndex.h"
#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "shell/InputForm.h"
#include "shell/LateBinding.h"
#include "shell/MDIForm1.h"
#include "shell/MenuAccessKeys.h"
#include "shell/TopicForm.h"
#include "shell/ToolbarCommands.h"
#include "shell/ShellState.h"
#include "toolbox/ToolboxWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>

namespace {

void settle()
{
    QCoreApplication::processEvents();
}

// Whether the tour under way maximises each window it opens.
bool MaximiseWindows = false;

// A window just opened, maximised when the tour asks for it.
void sizeOpened(Form* window)
{
    if (MaximiseWindows)
        showAtTourSize(window, TourSize::Maximised1280x1024);
}

// Closes a window the tour leaves, and the graph window with it: the graph
// window a stop finds loaded was filled by that stop's window.
void close(FormRegistry& registry, const QString& name)
{
    registry.unload(name);
    registry.unload(QStringLiteral("Plotform"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window a menu item opens, or an empty name.
QString windowOfMenuItem(const MDIForm1& mainWindow, const QString& array, int index)
{
    const QAction* item = mainWindow.menuItem(array, index);
    return item ? item->property("window").toString() : QString();
}

// Ticks of a running animation the tour lets pass after an action.
constexpr int AnimationTicks = 3;
// Presses of one action button at most: a button that steps a construction
// or a sequence on is pressed again until its state repeats; one that draws
// new random values never repeats and stops here.
constexpr int MaxPressesPerButton = 6;

// What the window's pictures show, as one number: their texts with their
// places and colours, and their strokes.  Two states with one signature
// look alike to the fit checks.
std::size_t pictureSignature(const Form& window)
{
    std::size_t seed = 0;
    for (const PictureBox* picture : window.findChildren<PictureBox*>()) {
        seed = qHashMulti(seed, picture->objectName(), picture->textLog().size(), picture->strokeLog().size());
        for (const TextLogEntry& text : picture->textLog())
            seed = qHashMulti(seed, text.text, text.x, text.y, text.colour.rgba());
        for (const StrokeLogEntry& stroke : picture->strokeLog()) {
            const QRectF box = stroke.kind == StrokeLogEntry::Path ? stroke.path.boundingRect() : stroke.rect;
            seed = qHashMulti(seed, stroke.line.x1(), stroke.line.y1(), stroke.line.x2(), stroke.line.y2(), box.x(),
                              box.y(), box.width(), box.height());
        }
    }
    return seed;
}

// A few ticks of the window's running timers pass, as the clock would
// deliver them within the first half second or so: an animation steps, and
// a timer that finishes a picture (a one-shot that draws what the window
// shows from then on, or a chain of them) has drawn it.  The window may
// close on a tick.
void letTimersTick(const QPointer<Form>& window)
{
    for (int tick = 0; tick < AnimationTicks && window; ++tick) {
        QList<QPointer<Timer>> timers;
        for (Timer* timer : window->findChildren<Timer*>())
            timers << timer;
        for (const QPointer<Timer>& timer : timers) {
            if (window && timer)
                timer->fire();
        }
    }
    settle();
}

// Presses one action button as a user does: a value-entry window it opens is
// cancelled, and a few ticks of any animation it starts pass.  False when
// the press closed the window.
bool pressAction(FormRegistry& registry, TopicForm& topic, int index, const QPointer<Form>& alive)
{
    topic.pressTrigger(index);
    settle();
    auto* input = qobject_cast<InputForm*>(registry.loadedForm(QString::fromLatin1(InputForm::FormName)));
    if (input && !input->isClosed())
        input->pressCancel();
    letTimersTick(alive);
    return !alive.isNull();
}

// After the opening state, each action button the sub-topic shows, pressed
// in turn as a user steps through them: each again while every press shows
// a state not seen yet in this sub-topic.
void tourActions(FormRegistry& registry, TourStop stop, const TourVisit& visit)
{
    QPointer<Form> alive = stop.window;
    auto* topic = qobject_cast<TopicForm*>(stop.window);
    if (!topic)
        return;
    QList<int> shown;
    topic->Trigger.forEach([&](int index, CommandButton* button) {
        if (button->isVisibleTo(topic) && button->isEnabled())
            shown << index;
    });
    QSet<std::size_t> seen{pictureSignature(*topic)};
    for (int index : shown) {
        for (int press = 1; press <= MaxPressesPerButton; ++press) {
            CommandButton* button = topic->Trigger(index);
            if (!button || !button->isVisibleTo(topic) || !button->isEnabled())
                break;
            const QString caption = button->caption();
            if (!pressAction(registry, *topic, index, alive))
                return;
            const std::size_t signature = pictureSignature(*topic);
            const bool repeated = seen.contains(signature);
            if (press == 1 || !repeated) {
                stop.state = press == 1 ? QStringLiteral("action \"%1\"").arg(caption)
                                        : QStringLiteral("action \"%1\", press %2").arg(caption).arg(press);
                visit(stop);
                if (!alive)
                    return;
            }
            if (repeated)
                break;
            seen.insert(signature);
        }
    }
}

// A sub-topic just opened, as it stands once its timers have ticked a few
// times (when `settled`), then after each of its action buttons.  The window
// a student opens is the active one, its timers started by its activation;
// where no window system made it so (a headless run), the tour does.
void visitOpenedSubTopic(FormRegistry& registry, Form* window, const QString& name, const QString& title,
                         int position, int subTopic, const TourVisit& visit, bool settled = true)
{
    const QPointer<Form> alive = window;
    if (settled) {
        if (registry.activeMdiChild() != window && registry.activeForm() != window) {
            registry.activate(window);
            settle();
        }
        letTimersTick(alive);
    }
    if (!alive)
        return;
    TourStop stop;
    stop.window = window;
    stop.windowName = name;
    stop.title = title;
    stop.position = position;
    stop.subTopic = subTopic;
    stop.state = QStringLiteral("opened");
    visit(stop);
    tourActions(registry, stop, visit);
}

void tourContents(FormRegistry& registry, const TourVisit& visit)
{
    auto* contents = qobject_cast<CorvithTreeIndex*>(registry.form(QStringLiteral("CorvithTreeIndex")));
    QString previousWindow;
    for (int position = 1; position < EndMarkPosition; ++position) {
        const QString name = windowOfPosition(static_cast<int16_t>(position));
        if (name.isEmpty() || !registry.isRegistered(name))
            continue; // a heading, or a window not built yet
        // A topic's window closes once its last sub-topic is done.
        if (name != previousWindow && !previousWindow.isEmpty())
            close(registry, previousWindow);
        previousWindow = name;
        QPointer<Form> window = openContentsPosition(registry, static_cast<int16_t>(position));
        settle();
        if (!window)
            continue;
        sizeOpened(window);
        if (!window)
            continue;
        visitOpenedSubTopic(registry, window, name, contents ? contents->TreeView1->nodeText(position) : QString(),
                            position, fixedSubTopicOfPosition(position), visit);
    }
    if (!previousWindow.isEmpty())
        close(registry, previousWindow);
}

// Each sub-topic of the complete topic windows that no contents entry opens,
// opened by name as the contents would open it, with its action buttons.
void tourUnlistedTopics(FormRegistry& registry, const TourVisit& visit)
{
    for (const UnlistedTopicWindow& unlisted : unlistedTopicWindows()) {
        const QString name = QString::fromLatin1(unlisted.name);
        if (!registry.isRegistered(name))
            continue;
        for (int16_t subTopic = 0; subTopic < unlisted.subTopicCount; ++subTopic) {
            QPointer<Form> window = openTopicWindow(registry, name, subTopic);
            settle();
            if (!window)
                continue;
            sizeOpened(window);
            if (!window)
                continue;
            // No student opens these: they are looked at as they open, their
            // timers' pictures left to the action buttons that start them.
            visitOpenedSubTopic(registry, window, name, window->caption(), 0, subTopic, visit, false);
        }
        close(registry, name);
    }
}

// The calculator as it opens, then each option, each also in the other
// output format.
void tourCalculator(Form* window, TourStop stop, const TourVisit& visit)
{
    QPointer<Form> alive = window;
    letTimersTick(alive);
    if (!alive)
        return;
    stop.window = window;
    stop.state = QStringLiteral("opened");
    visit(stop);
    auto* formatting = window->findChild<CommandButton*>(QStringLiteral("formatting"));
    const QList<OptionButton*> options = window->findChildren<OptionButton*>();
    for (OptionButton* option : options) {
        if (!alive || !option->isVisibleTo(window))
            continue;
        option->click();
        settle();
        if (!alive)
            return;
        stop.state = QStringLiteral("option \"%1\"").arg(option->caption());
        visit(stop);
        if (formatting && formatting->isVisibleTo(window)) {
            formatting->click();
            settle();
            if (!alive)
                return;
            stop.state += QStringLiteral(", other output format");
            visit(stop);
            formatting->click();
            settle();
        }
    }
}

void tourMenu(MDIForm1& mainWindow, FormRegistry& registry, const QString& array, void (MDIForm1::*open)(int),
              const TourVisit& visit, bool calculators)
{
    for (int index = 0; index < 20; ++index) {
        const QString name = windowOfMenuItem(mainWindow, array, index);
        if (name.isEmpty() || !registry.isRegistered(name))
            continue;
        (mainWindow.*open)(index);
        settle();
        QPointer<Form> window = registry.loadedForm(name);
        sizeOpened(window);
        if (!window)
            continue;
        TourStop stop;
        stop.windowName = name;
        const QAction* item = mainWindow.menuItem(array, index);
        stop.title = item ? captionWithoutAccessKey(item->text()) : QString();
        if (calculators) {
            tourCalculator(window, stop, visit);
        } else {
            letTimersTick(window);
            if (!window)
                continue;
            stop.window = window;
            stop.state = QStringLiteral("opened");
            visit(stop);
        }
        close(registry, name);
    }
}

// The calculators that no menu opens, each opened by its name.
void tourUnlistedCalculators(FormRegistry& registry, const TourVisit& visit)
{
    for (const QString& name : calculatorsWithoutMenu()) {
        if (!registry.isRegistered(name))
            continue;
        QPointer<Form> window = shell::showWindow(name);
        settle();
        sizeOpened(window);
        if (!window)
            continue;
        TourStop stop;
        stop.windowName = name;
        stop.title = window->caption();
        tourCalculator(window, stop, visit);
        close(registry, name);
    }
}

} // namespace

void setDefaultTopicWindowSize(MDIForm1& mainWindow)
{
    mainWindow.showNormal();
    mainWindow.resize(1000, 700);
    TextSizeIncrease = 0;
    RememberedFormWidth = 10875;
    RememberedFormHeight = 8055;
}

QSize maximisedMainClientSize(QSize screen)
{
    return {screen.width(), screen.height() - MaximisedTitleBarHeight};
}

QString tourSizeName(TourSize size)
{
    switch (size) {
    case TourSize::Default: return QStringLiteral("default size");
    case TourSize::Screen1280x1024: return QStringLiteral("opened on 1280x1024");
    case TourSize::Screen1024x768: return QStringLiteral("opened on 1024x768");
    case TourSize::Maximised1280x1024: return QStringLiteral("maximised on 1280x1024");
    }
    return {};
}

void setTourSize(MDIForm1& mainWindow, TourSize size)
{
    setDefaultTopicWindowSize(mainWindow);
    if (size == TourSize::Default)
        return;
    const QSize screen = size == TourSize::Screen1024x768 ? QSize(1024, 768) : QSize(1280, 1024);
    mainWindow.resize(maximisedMainClientSize(screen));
    settle();
    // A maximised main window reports its screen's height, as at start-up.
    SizeTopicWindowsForScreen(platform::twipsFromPixels(screen.height()));
}

void showAtTourSize(Form* window, TourSize size)
{
    if (size != TourSize::Maximised1280x1024 || !window)
        return;
    QWidget* frame = window->frameWidget();
    if (frame->isMaximized())
        return;
    frame->showMaximized();
    settle();
}

void tourAllWindows(MDIForm1& mainWindow, FormRegistry& registry, const TourVisit& visit, TourSize size)
{
    MaximiseWindows = size == TourSize::Maximised1280x1024;
    const auto restore = qScopeGuard([] { MaximiseWindows = false; });
    tourContents(registry, visit);
    tourUnlistedTopics(registry, visit);
    tourMenu(mainWindow, registry, QStringLiteral("toolsubmenu3"), &MDIForm1::toolsubmenu3_Click, visit, true);
    tourMenu(mainWindow, registry, QStringLiteral("toolsubmenu2"), &MDIForm1::toolsubmenu2_Click, visit, true);
    tourUnlistedCalculators(registry, visit);
    tourMenu(mainWindow, registry, QStringLiteral("editor"), &MDIForm1::editor_Click, visit, false);
}

QImage shownPicture(PictureBox& picture)
{
    if (!picture.isVisible())
        return picture.image();
    return picture.grab().toImage();
}
