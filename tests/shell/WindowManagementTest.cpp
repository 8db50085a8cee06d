#include "ShellAppFixture.h"

#include "platform/Label.h"
#include "platform/QtServices.h"
#include "platform/Twips.h"
#include "shell/ToolbarCommands.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// How the shell manages its windows as a user meets them: where child
// windows go, Cascade, a maximised window through value entry, the notes of
// the Window menu, message box titles and clicks of any length.
class WindowManagementTest : public ShellAppFixture {
protected:
    void SetUp() override
    {
        ShellAppFixture::SetUp();
        resizeMainWindow(QSize(1280, 1024));
    }

    void resizeMainWindow(QSize size)
    {
        mainWindow().showNormal();
        mainWindow().resize(size);
        processEvents();
        SizeTopicWindowsForScreen(mainWindow().mainHeightTwips());
    }

    QMdiArea& area() const { return *mainWindow().mdiArea(); }

    // Whether a child window lies wholly inside the client area.
    bool whollyInside(const Form* window) const
    {
        return window && window->subWindow() && QRect(QPoint(0, 0), area().viewport()->size()).contains(window->subWindow()->geometry());
    }

    bool isOpen(const QString& name) const
    {
        const Form* window = registry().loadedForm(name);
        return window && window->isShown();
    }

    // A click whose press and release come with no time between them; the
    // focus the window system gives the main window for the press arrives
    // only after the click, as it does on a display without a window manager.
    void quickClick(QWidget* target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        mainWindow().activateWindow();
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        processEvents();
    }

    // A cascaded window keeps its size where that fits from its place, and
    // is otherwise only smaller.
    void expectOwnSizeWhereItFits(const Form* window, QSize size) const
    {
        const QRect frame = window->subWindow()->geometry();
        const QSize room = area().viewport()->size() - QSize(frame.x(), frame.y());
        EXPECT_LE(frame.width(), size.width()) << qPrintable(window->formName());
        EXPECT_LE(frame.height(), size.height()) << qPrintable(window->formName());
        if (size.width() <= room.width() && size.height() <= room.height()) {
            EXPECT_EQ(frame.size(), size) << qPrintable(window->formName());
        }
    }

    QWidget* toolbarButtonWidget(int index) const
    {
        return mainWindow().Toolbar1->widgetForAction(mainWindow().toolbarButton(index));
    }
};

TEST_F(WindowManagementTest, NewTopicWindowsOpenInsideTheClientAreaAtBothSizes)
{
    for (const QSize size : {QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        resizeMainWindow(size);
        for (const char* name : {"FrameTest", "FrameTest2", "Laws"}) {
            Form* topic = openTopic(QString::fromLatin1(name));
            processEvents();
            EXPECT_TRUE(whollyInside(topic)) << name;
            EXPECT_TRUE(whollyInside(registry().loadedForm(QStringLiteral("CorvithTreeIndex"))));
        }
        for (const char* name : {"FrameTest", "FrameTest2", "Laws"})
            registry().unload(QString::fromLatin1(name));
        processEvents();
    }
}

// A topic window sized for a larger screen than the main window's client
// area (the program started maximised there, then the main window came
// down to 1024 x 768) keeps the size its drawing is laid out for, and the
// area scrolls to every part of it.
TEST_F(WindowManagementTest, AWindowBiggerThanTheClientAreaCanBeScrolledIntoView)
{
    resizeMainWindow(QSize(1024, 768));
    SizeTopicWindowsForScreen(platform::twipsFromPixels(1200));
    Form* topic = openTopic();
    processEvents();
    const QRect frame = topic->subWindow()->geometry();
    ASSERT_GT(frame.width(), area().viewport()->width());
    ASSERT_GT(frame.height(), area().viewport()->height());
    for (QScrollBar* bar : {area().horizontalScrollBar(), area().verticalScrollBar()}) {
        EXPECT_TRUE(bar->isVisible());
        bar->setValue(bar->maximum());
    }
    processEvents();
    const QRect shown = topic->subWindow()->geometry();
    EXPECT_LE(shown.right(), area().viewport()->width() - 1);
    EXPECT_LE(shown.bottom(), area().viewport()->height() - 1);
    EXPECT_EQ(shown.size(), frame.size());
}

TEST_F(WindowManagementTest, AWindowPlacedOutsideIsPulledBackWhenShownAgain)
{
    Form* topic = openTopic();
    topic->subWindow()->move(area().viewport()->width() - 40, area().viewport()->height() - 20);
    registry().show(topic);
    EXPECT_TRUE(whollyInside(topic));

    // The program's own moves and resizes keep it inside too.
    topic->setTopTwips(platform::twipsFromPixels(area().viewport()->height()));
    EXPECT_TRUE(whollyInside(topic));
    topic->setLeftTwips(-3000);
    EXPECT_EQ(topic->subWindow()->x(), 0);
}

// A window standing on the client area's bottom edge moves up with it as
// the area gets lower, not only at its next redraw, when the main window
// gets smaller; the toolbar showing its buttons for the first topic leaves
// the area as it was.
TEST_F(WindowManagementTest, AWindowOnTheBottomEdgeStaysInsideAsTheClientAreaGetsLower)
{
    resizeMainWindow(QSize(1024, 768));
    ASSERT_TRUE(visibleToolbarButtons().isEmpty());
    const int heightWithoutButtons = area().viewport()->height();
    Form* topic = openTopic();
    topic->setTopTwips(platform::twipsFromPixels(heightWithoutButtons));
    processEvents();
    ASSERT_FALSE(visibleToolbarButtons().isEmpty());
    EXPECT_EQ(area().viewport()->height(), heightWithoutButtons);
    EXPECT_TRUE(whollyInside(topic));

    topic->setTopTwips(platform::twipsFromPixels(area().viewport()->height()));
    mainWindow().resize(mainWindow().width(), mainWindow().height() - 50);
    processEvents();
    EXPECT_TRUE(whollyInside(topic));
    EXPECT_EQ(topic->subWindow()->geometry().bottom(), area().viewport()->height() - 1);
}

TEST_F(WindowManagementTest, CascadeKeepsSizesAndShowsEveryWindow)
{
    for (const QSize size : {QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        resizeMainWindow(size);
        QList<Form*> windows;
        for (const char* name : {"FrameTest", "FrameTest2", "Laws"})
            windows << openTopic(QString::fromLatin1(name));
        windows << registry().loadedForm(QStringLiteral("CorvithTreeIndex"));
        QMap<Form*, QSize> sizes;
        for (Form* window : windows)
            sizes[window] = window->subWindow()->size();
        Form* active = registry().activeForm();

        processEvents(); // the toolbar shows its buttons before the user reaches the menu
        mainWindow().CasWindows_Click(2);
        processEvents();

        QSet<int> lefts;
        for (Form* window : windows) {
            const QRect frame = window->subWindow()->geometry();
            EXPECT_TRUE(whollyInside(window)) << qPrintable(window->formName());
            expectOwnSizeWhereItFits(window, sizes[window]);
            lefts << frame.x();
        }
        EXPECT_EQ(lefts.size(), windows.size()); // stepped, none hidden behind another
        EXPECT_EQ(registry().activeForm(), active);
        for (const char* name : {"FrameTest", "FrameTest2", "Laws"})
            registry().unload(QString::fromLatin1(name));
        processEvents();
    }
}

TEST_F(WindowManagementTest, CascadeBringsAMaximisedWindowBackToItsSize)
{
    Form* first = openTopic(QStringLiteral("FrameTest"));
    const QSize size = first->subWindow()->size();
    Form* second = openTopic(QStringLiteral("FrameTest2"));
    second->subWindow()->showMaximized();
    mainWindow().CasWindows_Click(2);
    processEvents();
    EXPECT_FALSE(second->subWindow()->isMaximized());
    expectOwnSizeWhereItFits(first, size);
    EXPECT_TRUE(whollyInside(first));
    EXPECT_TRUE(whollyInside(second));
}

TEST_F(WindowManagementTest, MaximisedTopicStaysMaximisedThroughValueEntryNotesAndCalculations)
{
    FrameTestTopic* topic = openTopic();
    topic->subWindow()->showMaximized();
    processEvents();
    ASSERT_TRUE(topic->subWindow()->isMaximized());

    ASSERT_TRUE(enterValue(topic, 0, QStringLiteral("47")));
    mainWindow().activateWindow(); // focus comes back to the main window
    processEvents();
    EXPECT_TRUE(topic->subWindow()->isMaximized());

    for (int command : {CommandNotes, CommandCalculations}) {
        RunToolbarCommand(static_cast<int16_t>(command));
        processEvents();
        registry().show(topic);
        processEvents();
        EXPECT_TRUE(topic->subWindow()->isMaximized()) << command;
    }
}

TEST_F(WindowManagementTest, HelpItemShowsItsNotesWhileATopicIsActive)
{
    openTopic();
    processEvents();
    // The menu closes before its item acts; without a window manager the
    // main window then gets the focus back.
    mainWindow().WinMenu->popup(QPoint(0, 0));
    processEvents();
    mainWindow().WinMenu->hide();
    mainWindow().InfoSubMenu_Click(2);
    mainWindow().activateWindow();
    processEvents();

    EXPECT_TRUE(isOpen(QStringLiteral("Theory")));
    EXPECT_EQ(TheoryText1, QStringLiteral("Use main dropdown menus or the Contents Window."));

    // A click into the topic window afterwards is a new activation: the
    // notes close as the toolbar state is applied.
    quickClick(registry().loadedForm(QStringLiteral("FrameTest")));
    EXPECT_FALSE(isOpen(QStringLiteral("Theory")));
}

TEST_F(WindowManagementTest, QuickClickRightAfterValueEntryIsActedOn)
{
    FrameTestTopic* topic = openTopic();
    ASSERT_TRUE(enterValue(topic, 0, QStringLiteral("47")));
    processEvents();
    quickClick(topic->SelectButton(1));
    auto* entry = valueEntryWindow();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isClosed());
    EXPECT_EQ(entry->Input_Value_Box->caption(), topic->SelectButton(1)->caption());
}

TEST_F(WindowManagementTest, QuickClickOnTheToolbarWhileNotesAreActiveIsActedOn)
{
    openTopic();
    RunToolbarCommand(CommandNotes);
    processEvents();
    ASSERT_TRUE(isOpen(QStringLiteral("Theory")));

    quickClick(toolbarButtonWidget(CommandCalculations));
    EXPECT_TRUE(isOpen(QStringLiteral("CalcForm")));
}

TEST_F(WindowManagementTest, MessageBoxWithoutTitleShowsTheProgramTitle)
{
    QString shownTitle;
    QTimer::singleShot(0, [&shownTitle] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownTitle = box->windowTitle();
            box->accept();
        }
    });
    platform::QtMessageBoxes boxes;
    platform::MessageBoxes& asService = boxes;
    asService.show(QStringLiteral("There was a problem printing to your printer."));
    EXPECT_EQ(shownTitle, QStringLiteral("Corvith Tutor V10"));
    EXPECT_EQ(platform::defaultDialogTitle(QStringLiteral("Input changed.")), QStringLiteral("Input changed."));
}

TEST_F(WindowManagementTest, LongValueShowsItsLeadingDigitsInTheValueLabel)
{
    FrameTestTopic* topic = openTopic();
    Label* label = topic->InputLabel(0);
    ASSERT_NE(label, nullptr);
    // A value a smaller size fits prints whole in it; one no readable size
    // fits shows its leading digits at the label's own size.
    label->setCaption(QStringLiteral("99.999999999999T"));
    EXPECT_LT(label->captionFont().pointSizeF(), label->font().pointSizeF());
    label->setCaption(QStringLiteral("1000000000000000000000000000000000000000T"));
    ASSERT_GT(QFontMetrics(label->captionFont()).horizontalAdvance(label->caption()), label->contentsRect().width());

    // The same caption in a label wide enough to show it whole, from the left.
    Label whole;
    whole.setFont(label->font());
    whole.setPalette(label->palette());
    whole.setAutoFillBackground(true);
    whole.setFrameStyle(label->frameStyle());
    whole.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    whole.resize(label->width() * 4, label->height());
    whole.setCaption(label->caption());

    const int shown = label->width() / 2;
    const QImage clipped = label->grab().toImage().copy(0, 0, shown, label->height());
    const QImage reference = whole.grab().toImage().copy(0, 0, shown, label->height());
    EXPECT_EQ(clipped, reference);
}
