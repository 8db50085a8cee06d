#include "app/WindowTour.h"

#include "contents/ContentsState.h"
#include "contents/ContentsTree.h"
#include "contents/ContentsWindows.h"
#include "contents/CorvithTreeIndex.h"
#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/OptionButton.h"
#include "shell/MDIForm1.h"
#include "shell/MenuAccessKeys.h"
#include "shell/ShellState.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

namespace {

void settle()
{
    QCoreApplication::processEvents();
}

void close(FormRegistry& registry, const QString& name)
{
    registry.unload(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window a menu item opens, or an empty name.
QString windowOfMenuItem(const MDIForm1& mainWindow, const QString& array, int index)
{
    const QAction* item = mainWindow.menuItem(array, index);
    return item ? item->property("window").toString() : QString();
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
        TourStop stop;
        stop.window = window;
        stop.windowName = name;
        stop.title = contents ? contents->TreeView1->nodeText(position) : QString();
        stop.position = position;
        stop.subTopic = fixedSubTopicOfPosition(position);
        stop.state = QStringLiteral("opened");
        visit(stop);
    }
    if (!previousWindow.isEmpty())
        close(registry, previousWindow);
}

// The calculator as it opens, then each option, each also in the other
// output format.
void tourCalculator(Form* window, TourStop stop, const TourVisit& visit)
{
    QPointer<Form> alive = window;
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
        Form* window = registry.loadedForm(name);
        if (!window)
            continue;
        TourStop stop;
        stop.windowName = name;
        const QAction* item = mainWindow.menuItem(array, index);
        stop.title = item ? captionWithoutAccessKey(item->text()) : QString();
        if (calculators) {
            tourCalculator(window, stop, visit);
        } else {
            stop.window = window;
            stop.state = QStringLiteral("opened");
            visit(stop);
        }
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

void tourAllWindows(MDIForm1& mainWindow, FormRegistry& registry, const TourVisit& visit)
{
    tourContents(registry, visit);
    tourMenu(mainWindow, registry, QStringLiteral("toolsubmenu3"), &MDIForm1::toolsubmenu3_Click, visit, true);
    tourMenu(mainWindow, registry, QStringLiteral("toolsubmenu2"), &MDIForm1::toolsubmenu2_Click, visit, true);
    tourMenu(mainWindow, registry, QStringLiteral("editor"), &MDIForm1::editor_Click, visit, false);
}
