#pragma once

#include "support/AppFixture.h"
#include "FrameTestTopic.h"
#include "StubWindow.h"
#include "TestCalculator.h"

#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// The application with the shell's windows, stand-ins for the windows other
// parts supply (when they are not registered yet) and the test-only topic
// and toolbox windows.
class ShellAppFixture : public AppFixture {
protected:
    // The shared state as the contents window found it while it loaded.
    struct StartUpSnapshot {
        bool taken = false;
        QString title;
        double textScaleY = 0;
        QString separator;
        bool mainWindowShown = false;
        bool firstButtonVisible = false;
        bool splashLoaded = false;
    };

    void SetUp() override
    {
        StubWindow::log().clear();
        snapshot = {};
        StubWindow::whenLoaded() = [this](StubWindow& window) {
            if (window.formName() != QLatin1String("CorvithTreeIndex") || snapshot.taken)
                return;
            snapshot.taken = true;
            snapshot.title = ProgramTitle;
            snapshot.textScaleY = TextScaleY;
            snapshot.separator = ParagraphSeparator;
            snapshot.mainWindowShown = mainWindow().isVisible();
            snapshot.firstButtonVisible = mainWindow().toolbarButtonVisible(1);
            snapshot.splashLoaded = registry().isLoaded(QStringLiteral("Copy_right"));
        };
        AppFixture::SetUp();
        StubWindow::whenLoaded() = {};
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        if (!registry.isRegistered(QStringLiteral("InputForm")))
            registerValueEntryWindow(registry);
        stub(registry, QStringLiteral("CorvithTreeIndex"), false, true);
        for (const char* name : {"Theory", "CalcForm", "SubText", "Plotform", "Printing", "InputForm"})
            stub(registry, QString::fromLatin1(name), true, false);
        stub(registry, QStringLiteral("EquationEditor"), false, true);
        registry.registerForm(QStringLiteral("FrameTest"), [] { return new FrameTestTopic; });
        registry.registerForm(QStringLiteral("FrameTest2"),
                              [] { return new FrameTestTopic(QStringLiteral("FrameTest2"), 4, 3, 136); });
        registry.registerForm(QStringLiteral("OneTrigger"),
                              [] { return new FrameTestTopic(QStringLiteral("OneTrigger"), 1, 1, 135); });
        registry.registerForm(QStringLiteral("Laws"),
                              [] { return new FrameTestTopic(QStringLiteral("Laws"), 4, 3, 134); });
        registry.registerForm(QStringLiteral("TB_TestCalc"), [] { return new TestCalculator; });
    }

    // Topic windows at the default size and zoom step 0, in a main window
    // too low for a scale-up, whatever the screen the start-up measured.
    void useDefaultZoom()
    {
        mainWindow().showNormal();
        mainWindow().resize(1000, 700);
        TextSizeIncrease = 0;
        RememberedFormWidth = 10875;
        RememberedFormHeight = 8055;
    }

    // Opens a topic window at a sub-topic as the contents window does: the
    // window is shown (loading it first), made active, raised, and its
    // Proc_1 runs.
    FrameTestTopic* openTopic(const QString& name = QStringLiteral("FrameTest"), int subTopic = 0)
    {
        const int16_t number = formNumberOf(name);
        SelectedSubTopic[static_cast<size_t>(number)] = static_cast<int16_t>(subTopic);
        auto* topic = dynamic_cast<FrameTestTopic*>(registry().show(name));
        if (!topic)
            return nullptr;
        ActiveTopicForm = topic;
        NumberFormatMode = 0;
        registry().bringToFront(name);
        topic->Proc_1();
        return topic;
    }

    static int16_t formNumberOf(const QString& name)
    {
        if (name == QLatin1String("FrameTest2"))
            return 136;
        if (name == QLatin1String("OneTrigger"))
            return 135;
        if (name == QLatin1String("Laws"))
            return 134;
        return FrameTestTopic::Number;
    }

    static void stub(FormRegistry& registry, const QString& name, bool shellWindow, bool hidesToolbar)
    {
        if (!registry.isRegistered(name))
            registry.registerForm(name, [=] { return new StubWindow(name, shellWindow, hidesToolbar); });
    }

    StartUpSnapshot snapshot;
};

// The application at the default zoom state.
class DefaultZoomFixture : public ShellAppFixture {
protected:
    void SetUp() override
    {
        ShellAppFixture::SetUp();
        useDefaultZoom();
    }
};

// The default zoom state from the keyboard: keys go where the focus is, as
// they do for a user.
class KeyboardFixture : public DefaultZoomFixture {
protected:
    // Opens a topic window and gives its window the keyboard.
    FrameTestTopic* openFocusedTopic(const QString& name = QStringLiteral("FrameTest"))
    {
        FrameTestTopic* topic = openTopic(name);
        if (!topic)
            return nullptr;
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
        return topic;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    // Where a key goes: the widget with the focus, else the main window.
    QWidget* keyTarget() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &mainWindow();
    }
    void pressOnMain(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
        QTest::keyClick(keyTarget(), key, modifiers);
        processEvents();
    }
    QMdiSubWindow* front() const { return mainWindow().mdiArea()->activeSubWindow(); }

    bool isShown(const char* name) const
    {
        const Form* window = registry().loadedForm(QString::fromLatin1(name));
        return window && window->isShown();
    }
};
