/*
 * Starts the application through the fixture and checks the state it settles in, then drives the
 * menus, the splash, the toolbar and the closing rules from there. The fixture's SetUp runs the
 * start-up before a test body begins and takes a snapshot from inside the contents window's load,
 * which lets one test look at the middle of the sequence. Two splash tests build a second registry
 * and main window of their own, because the fixture's window is already past that phase.
 * ShellWindowCount, NumberFormatMode and the notes texts are global, so several tests first give
 * them a value that the action under test has to change.
 */
#include "ShellAppFixture.h"
#include "support/Timing.h"

#include "library/DrawingState.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "shell/Copy_right.h"
#include "shell/MDIForm1.h"
#include "shell/MenuAccessKeys.h"
#include "shell/Paging.h"
#include "shell/ToolbarCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QApplication>
#include <QMdiArea>
#include <QToolBar>

namespace {

using StartUpTest = ShellAppFixture;

// Hidden and disabled are separate states of a toolbar button. After start-up the seven buttons
// are out of sight yet enabled, so showing them for a topic is enough to make them usable.
TEST_F(StartUpTest, SetsTitlesAndHidesButEnablesTheToolbar)
{
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Corvith Tutor V10"));
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
    for (int index = 1; index <= 7; ++index)
        EXPECT_TRUE(mainWindow().toolbarButtonEnabled(index)) << index;
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(ParagraphSeparator, QStringLiteral("\n\n"));
    // The base count and the splash window.
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("Copy_right")));
    // The contents stub is registered as no shell window and adds nothing here: the count is 3
    // without the splash and 4 with it.
    EXPECT_EQ(ShellWindowCount, 4);
    EXPECT_EQ(captionWithoutAccessKey(mainWindow().menuItem(QStringLiteral("toolsubmenu2"), 3)->text()),
              QStringLiteral("Phase Advance,Retard and 180\u00B0 Shift."));
}

TEST_F(StartUpTest, OpensTheContentsWindowAfterTheTitlesAndBeforeHidingTheToolbar)
{
    // Without this check a hook that never ran would go unnoticed below, since the snapshot's
    // flags default to false and two of the expectations want false.
    ASSERT_TRUE(snapshot.taken);
    EXPECT_EQ(snapshot.title, QStringLiteral("Corvith Tutor V10"));
    EXPECT_EQ(snapshot.textScaleY, 1.0);
    EXPECT_EQ(snapshot.separator, QStringLiteral("\n\n"));
    // The first button is still visible at this moment, while the test above finds none visible
    // after start-up. Together they place the hiding of the toolbar after the load of the contents
    // window.
    EXPECT_TRUE(snapshot.firstButtonVisible);
    EXPECT_FALSE(snapshot.mainWindowShown);
    EXPECT_FALSE(snapshot.splashLoaded);

    Form* contents = registry().loadedForm(QStringLiteral("CorvithTreeIndex"));
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isShown());
    EXPECT_EQ(contents->caption(), QStringLiteral("Contents : Corvith Tutor V10"));
}

// Start-up has already sized the topic windows, so its results are kept, the sizing is run again
// for the main window's present height, and both must agree. They differ if start-up measured some
// other height than the one the main window ended up with.
TEST_F(StartUpTest, SizesTopicWindowsForTheMainWindowsHeight)
{
    const int16_t width = RememberedFormWidth;
    const int16_t height = RememberedFormHeight;
    const double zoom = TextSizeIncrease;
    // Back to step 0, so that the comparison below sees the step this call gives and not the one
    // start-up left behind.
    TextSizeIncrease = 0;
    SizeTopicWindowsForScreen(mainWindow().mainHeightTwips());
    EXPECT_EQ(width, RememberedFormWidth);
    EXPECT_EQ(height, RememberedFormHeight);
    EXPECT_EQ(zoom, TextSizeIncrease);
}

TEST_F(StartUpTest, MenuBarHoldsTheSixItemsInOrder)
{
    QStringList captions;
    for (QAction* item : mainWindow().menuBar()->actions())
        captions << captionWithoutAccessKey(item->text());
    // The three spaces in the search caption are part of it, as the comparison is exact.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Editors and Programming"), QStringLiteral("Toolbox"),
                                     QStringLiteral("Contents"), QStringLiteral("Window"), QStringLiteral("<"),
                                     QStringLiteral("Search   >")}));
    QStringList toolbox;
    for (QAction* item : mainWindow().ToolBoxMenu->actions())
        toolbox << captionWithoutAccessKey(item->text());
    EXPECT_EQ(toolbox, (QStringList{QStringLiteral("DC Calculations"), QStringLiteral("AC Calculations")}));

    struct Item {
        const char* array;
        int index;
        const char* caption;
    };
    // Items are looked up by array name and index, and the indexes have gaps between the commands
    // listed here. A renumbered item therefore fails even when its caption is still somewhere in
    // the menu.
    for (const Item& item : {Item{"editor", 0, "Equation Editor"}, Item{"editor", 6, "BASIC Programming"},
                             Item{"toolsubmenu3", 2, "Kirchhoff's Laws"}, Item{"toolsubmenu3", 14, "Star to Delta Networks"},
                             Item{"toolsubmenu2", 12, "Inductor, RL 'TC', Resonant Frequency"},
                             Item{"toolsubmenu2", 18, "Voltage, Current and Power Ratios"},
                             Item{"CasWindows", 2, "Cascade Windows"}, Item{"CasWindows", 4, "About Corvith Tutor V10"},
                             Item{"CasWindows", 9, "Additional Information"}, Item{"CasWindows", 11, "Acknowledgement"},
                             Item{"InfoSubMenu", 11, "Display and Whiteboard Settings"},
                             Item{"InfoSubMenu", 13, "Disclaimer"}}) {
        QAction* action = mainWindow().menuItem(QString::fromLatin1(item.array), item.index);
        ASSERT_NE(action, nullptr) << item.array << item.index;
        EXPECT_EQ(captionWithoutAccessKey(action->text()), QString::fromUtf8(item.caption));
    }
    // Separators take an index in their array like any other item, for example 1 in "editor",
    // between the commands 0 and 6.
    for (const auto& [array, index] : {std::pair{"editor", 1}, std::pair{"toolsubmenu3", 6},
                                       std::pair{"toolsubmenu2", 17}, std::pair{"CasWindows", 10}})
        EXPECT_TRUE(mainWindow().menuItem(QString::fromLatin1(array), index)->isSeparator()) << array << index;
}

TEST_F(StartUpTest, SplashIsAWindowOfItsOwnThatItsTimerCloses)
{
    auto* splash = qobject_cast<Copy_right*>(registry().loadedForm(QStringLiteral("Copy_right")));
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->isMdiChild());
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->widthTwips(), 9105);
    EXPECT_EQ(splash->heightTwips(), 5760);
    EXPECT_EQ(splash->Timer1->interval(), 5000);
    ASSERT_TRUE(splash->Timer1->isRunning());

    // Fires the timer by hand instead of waiting out its interval. The splash must unload itself
    // within this call, which takes the count from 4 to 3.
    splash->Timer1->fire();
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("Copy_right")));
    EXPECT_EQ(ShellWindowCount, 3);
}

// The window system maximises the main window only after the splash has
// shown (at 1024 x 768 the first size is not the last): until the start-up
// settles, the splash follows the main window to its middle.
TEST_F(StartUpTest, TheSplashFollowsTheMainWindowToItsMiddleWhileStartingUp)
{
    // Declared before the main window that is built on it, so it is destroyed after that window.
    FormRegistry starting;
    MDIForm1 main(starting);
    // The windows have to be registered before load(), which opens the contents and the splash by
    // name.
    registerWindows(starting);
    main.load();
    Form* splash = starting.loadedForm(QStringLiteral("Copy_right"));
    ASSERT_TRUE(splash && splash->isShown());
    // finishStartUp() is not called in this test, so the change of size below moves the splash
    // along instead of closing it.
    main.showNormal();
    main.setGeometry(40, 30, 1000, 700);
    processEvents();
    const QPoint offCentre = splash->frameGeometry().center() - main.frameGeometry().center();
    // manhattanLength adds the x and y offsets: one pixel in each direction passes, two in one and
    // one in the other does not. The slack covers the rounding of a centre to whole pixels.
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
}

// Once settled, a resize closes the splash; a move alone (the window
// system placing the maximised window) takes it along to the middle.
TEST_F(StartUpTest, TheSplashFollowsTheMainWindowWhenItIsOnlyMoved)
{
    FormRegistry starting;
    MDIForm1 main(starting);
    registerWindows(starting);
    main.load();
    main.showNormal();
    // The size has to be final before finishStartUp(), because a resize after it would close the
    // splash this test wants to follow.
    main.setGeometry(40, 30, 1000, 700);
    processEvents();
    main.finishStartUp();
    Form* splash = starting.loadedForm(QStringLiteral("Copy_right"));
    ASSERT_TRUE(splash && splash->isShown());
    auto offCentre = [&] { return splash->frameGeometry().center() - main.frameGeometry().center(); };
    for (const QPoint& place : {QPoint(260, 150), QPoint(90, 60)}) {
        main.move(place);
        // Checked straight after the move and again once events have run, so a splash that catches
        // up late fails here, and one that is moved away or closed by a pending event fails below.
        EXPECT_LE(offCentre().manhattanLength(), 2) << offCentre().x() << ", " << offCentre().y();
        processEvents();
        ASSERT_TRUE(splash->isShown());
        EXPECT_LE(offCentre().manhattanLength(), 2) << offCentre().x() << ", " << offCentre().y();
    }
}

// The toolbar keeps its height with its buttons hidden: the client area,
// and every child window in it, keeps its place as the toolbar follows the
// window in front.
TEST_F(StartUpTest, TheClientAreaKeepsItsPlaceAsTheToolbarButtonsHideAndShow)
{
    // Pending events run first, so that a layout change caused by showing or hiding buttons has
    // taken effect before the position is read.
    auto areaTop = [this] {
        processEvents();
        return mainWindow().mdiArea()->mapTo(&mainWindow(), QPoint(0, 0)).y();
    };
    auto showButtons = [this](bool shown) {
        for (int index = 1; index <= 7; ++index)
            mainWindow().setToolbarButtonVisible(index, shown);
    };
    showButtons(true);
    const int withButtons = areaTop();
    const int barHeight = mainWindow().Toolbar1->sizeHint().height();
    showButtons(false);
    EXPECT_EQ(areaTop(), withButtons);
    EXPECT_EQ(mainWindow().Toolbar1->sizeHint().height(), barHeight) << "the height the bar asks for";
    // 420 twips are 28 pixels at 15 twips to the pixel. Should the conversion give no value, the 0
    // does not match a bar that has a height, and the test fails.
    EXPECT_EQ(mainWindow().Toolbar1->height(), platform::pixelsFromTwips(420).value_or(0));
    showButtons(true);
    EXPECT_EQ(areaTop(), withButtons);
}

TEST_F(StartUpTest, AboutStopsTheSplashTimerSoTheWindowStays)
{
    // The splash from start-up is still loaded, so the about item takes over that window and must
    // stop its running timer, or the window would close under the reader.
    mainWindow().CasWindows_Click(4);
    auto* about = qobject_cast<Copy_right*>(registry().loadedForm(QStringLiteral("Copy_right")));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isShown());
    EXPECT_FALSE(about->Timer1->isRunning());
    EXPECT_EQ(ShellWindowCount, 4); // the splash window, still the one window

    // Once closed, the about item loads it again, and stops the new timer.
    registry().unload(about);
    processEvents();
    mainWindow().CasWindows_Click(4);
    about = qobject_cast<Copy_right*>(registry().loadedForm(QStringLiteral("Copy_right")));
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->Timer1->isRunning());
}

// Loads every shared window the closing rules name, the value-entry window
// last, opened by a topic's value button.
void openSharedWindows(FormRegistry& registry, FrameTestTopic* topic)
{
    for (const char* name : {"Copy_right", "Theory", "CalcForm", "Plotform", "SubText"})
        registry.show(QString::fromLatin1(name));
    topic->pressValueButton(0);
    // A failed ASSERT returns from this helper alone, which is why the helper returns void; the
    // calling test carries on after it.
    ASSERT_TRUE(registry.isLoaded(QStringLiteral("InputForm")));
}

// Presses the mouse on an empty place of the main window's background.
void clickBackground(MDIForm1& mainWindow)
{
    // The child windows live in the viewport of the area, so both the search for a free spot and
    // the press itself have to address the viewport.
    QWidget* background = mainWindow.mdiArea()->viewport();
    QPoint empty(-1, -1);
    // Searches from the bottom right corner in steps of 5 pixels, leftwards along a row and then
    // upwards, until a point has no child widget. A negative x means nothing found yet and keeps
    // both loops going; in an area of 1000 x 600 the first points tried are (998, 598) and (993,
    // 598).
    for (int y = background->height() - 2; y > 0 && empty.x() < 0; y -= 5) {
        for (int x = background->width() - 2; x > 0 && empty.x() < 0; x -= 5) {
            if (!background->childAt(x, y))
                empty = QPoint(x, y);
        }
    }
    ASSERT_GE(empty.x(), 0) << "no empty place on the background";
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(empty), background->mapToGlobal(QPointF(empty)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the press before it returns, so callers can check the result without
    // processing events.
    QApplication::sendEvent(background, &press);
}

TEST_F(StartUpTest, BackgroundClickClosesTheSharedWindows)
{
    openSharedWindows(registry(), openTopic());
    clickBackground(mainWindow());
    for (const char* name : {"Copy_right", "Theory", "CalcForm", "SubText"})
        EXPECT_FALSE(registry().isLoaded(QString::fromLatin1(name))) << name;
    // The graph window is the exception among the shared windows: the click hides it but keeps it
    // loaded.
    ASSERT_TRUE(registry().isLoaded(QStringLiteral("Plotform")));
    EXPECT_FALSE(registry().loadedForm(QStringLiteral("Plotform"))->isShown());
}

TEST_F(StartUpTest, BackgroundClickLeavesTheValueEntryOpen)
{
    registry().unload(QStringLiteral("Copy_right"));
    openTopic()->pressValueButton(0);
    ASSERT_TRUE(registry().isLoaded(QStringLiteral("InputForm")));
    clickBackground(mainWindow());
    // The value entry outlives a click on the background, unlike a resize of the main window,
    // which the next test covers.
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("InputForm")));
}

TEST_F(StartUpTest, ResizeAlsoClosesTheValueEntry)
{
    openSharedWindows(registry(), openTopic());
    // Leaves any maximised state first, so that the resize below acts on a normal window.
    mainWindow().showNormal();
    mainWindow().resize(700, 500);
    for (const char* name : {"InputForm", "Copy_right", "Theory", "CalcForm", "SubText"})
        EXPECT_FALSE(registry().isLoaded(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(registry().loadedForm(QStringLiteral("Plotform"))->isShown());
}

TEST_F(StartUpTest, ClosingTheMainWindowClosesTheSharedWindows)
{
    openSharedWindows(registry(), openTopic());
    mainWindow().close();
    // Here the graph window is in the list too: closing the main window unloads it, where a click
    // or a resize merely hides it.
    for (const char* name : {"CalcForm", "Copy_right", "SubText", "Plotform", "InputForm", "Theory"})
        EXPECT_FALSE(registry().isLoaded(QString::fromLatin1(name))) << name;
}

TEST_F(StartUpTest, EditorItemOpensItsWindowOnceAndResetsTheFormatMode)
{
    // A value other than 0, so that the reset by the click can be seen.
    NumberFormatMode = -1;
    mainWindow().editor_Click(0);
    EXPECT_EQ(NumberFormatMode, 0);
    Form* editor = registry().loadedForm(QStringLiteral("EquationEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isShown());

    NumberFormatMode = -1;
    mainWindow().editor_Click(0);
    EXPECT_EQ(NumberFormatMode, 0);
    // The second click reset the format mode again but found the window loaded, so the log still
    // holds a single load.
    EXPECT_EQ(StubWindow::log().count(QStringLiteral("EquationEditor load")), 1);

    // A separator does nothing, not even the format mode.
    NumberFormatMode = -1;
    mainWindow().editor_Click(1);
    EXPECT_EQ(NumberFormatMode, -1);
}

TEST_F(StartUpTest, ItemOfAnUnregisteredWindowIsDisabledUntilItIsRegistered)
{
    QAction* ohmsLaw = mainWindow().menuItem(QStringLiteral("toolsubmenu3"), 3);
    // The test rests on this window having no registration yet; with one, the item would be
    // enabled from the start.
    ASSERT_FALSE(registry().isRegistered(QStringLiteral("TB_OhmsLaw")));
    EXPECT_FALSE(ohmsLaw->isEnabled());
    EXPECT_TRUE(mainWindow().menuItem(QStringLiteral("editor"), 0)->isEnabled());
    EXPECT_TRUE(mainWindow().ContentsMenu->isEnabled());

    registry().registerForm(QStringLiteral("TB_OhmsLaw"),
                            [] { return new StubWindow(QStringLiteral("TB_OhmsLaw"), false, true); });
    QMenu* dcMenu = mainWindow().findChild<QMenu*>(QStringLiteral("menu2"));
    ASSERT_NE(dcMenu, nullptr);
    // Raises the signal without popping the menu up. Registration alone does not enable the item:
    // the check is repeated when its menu is about to show, and the direct connection finishes it
    // before the next line.
    QMetaObject::invokeMethod(dcMenu, "aboutToShow", Qt::DirectConnection);
    EXPECT_TRUE(ohmsLaw->isEnabled());
    ohmsLaw->trigger();
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("TB_OhmsLaw")));
}

TEST_F(StartUpTest, ContentsItemReopensTheContentsWindowWithItsOwnCaption)
{
    registry().unload(QStringLiteral("CorvithTreeIndex"));
    processEvents();
    NumberFormatMode = -1;
    mainWindow().ContentsMenu->trigger();
    Form* contents = registry().loadedForm(QStringLiteral("CorvithTreeIndex"));
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isShown());
    // The caption with the program title is given at start-up. A window reopened from the menu
    // keeps its own caption, which is empty for the stub.
    EXPECT_EQ(contents->caption(), QString());
    EXPECT_EQ(NumberFormatMode, -1);
}

TEST_F(StartUpTest, InformationItemsFillTheNotesWindow)
{
    // Text left by an earlier topic. An information item with two paragraphs must empty the third
    // and fourth, or the old notes would show beneath the new ones.
    TheoryText3 = QStringLiteral("left over");
    TheoryText4 = QStringLiteral("left over");
    mainWindow().InfoSubMenu_Click(2);
    Form* notes = registry().loadedForm(QStringLiteral("Theory"));
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isShown());
    EXPECT_EQ(notes->caption(), QStringLiteral("SELECTING TOPICS"));
    EXPECT_EQ(notesTexts(), (QStringList{QStringLiteral("Use main dropdown menus or the Contents Window."),
                                         QStringLiteral("This can be activated from the main menu under the "
                                                        "Window item."),
                                         QString(), QString()}));

    mainWindow().InfoSubMenu_Click(11);
    // The notes window stays the same object from item to item, so the pointer remains valid and
    // just its caption and texts change.
    EXPECT_EQ(notes->caption(), QStringLiteral("DISPLAY SETTINGS"));
    EXPECT_EQ(TheoryText1, QStringLiteral("For best screen presentation your Windows Display Settings should be "
                                          "set to 1024 \u00D7 768 or greater."));
    EXPECT_TRUE(TheoryText4.isEmpty());

    mainWindow().CasWindows_Click(11);
    EXPECT_EQ(notes->caption(), QStringLiteral("Acknowledgement."));
    EXPECT_FALSE(TheoryText1.isEmpty());
    EXPECT_TRUE(TheoryText2.endsWith(QLatin1Char('.')));
    EXPECT_TRUE(TheoryText3.isEmpty());
    EXPECT_TRUE(TheoryText4.isEmpty());
}

TEST_F(StartUpTest, PagingItemsCallTheHandlersPutInPlace)
{
    QStringList calls;
    mainWindow().SearchBack->trigger(); // nothing in place yet: nothing happens
    // The back handler comes first in the call. The items are triggered in the other order below,
    // so swapped handlers would show up in the list.
    setPagingHandlers([&] { calls << QStringLiteral("back"); }, [&] { calls << QStringLiteral("forward"); });
    mainWindow().SearchForward->trigger();
    mainWindow().SearchBack->trigger();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("forward"), QStringLiteral("back")}));
}

TEST_F(StartUpTest, WindowMenuListsTheOpenWindows)
{
    openTopic();
    // The list of windows is filled when the menu is about to show, so the signal is raised before
    // the items are read.
    QMetaObject::invokeMethod(mainWindow().WinMenu, "aboutToShow", Qt::DirectConnection);
    QStringList listed;
    for (QAction* item : mainWindow().WinMenu->actions())
        listed << item->text();
    // Numbered in the order they opened, each number the item's access key.
    EXPECT_TRUE(listed.contains(QStringLiteral("&1 Contents : Corvith Tutor V10")))
        << listed.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("&2 FRAME TEST:   All Buttons.")));
}

TEST_F(StartUpTest, StartUpIsQuick)
{
    // Printed before the check, so the measured time is in the output of a passing run as well.
    std::printf("start-up to a shown main window: %.1f ms\n", startUpMilliseconds());
    EXPECT_LT(startUpMilliseconds(), timeLimit(2000.0));
}

} // namespace
