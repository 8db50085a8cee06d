#include "ShellAppFixture.h"

#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/QtServices.h"
#include "shell/Copy_right.h"
#include "shell/MenuAccessKeys.h"
#include "shell/ValueEntry.h"
#include "support/ModalAnswers.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSet>
#include <QShortcut>
#include <QTimer>

// Where dialogs open and how the keyboard reaches the shell: the value-entry
// window and message boxes over the main window, the about box closed by a
// click or Escape, access keys on every menu item, Escape and Tab in the
// value-entry window, and entries that cannot be taken told to the user.
class DialogsAndKeysTest : public ShellAppFixture {
protected:
    static void click(QWidget* target)
    {
        const QPointF centre = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(centre);
        QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        processEvents();
    }

    // Whether a window lies inside the main window, about its centre.
    void expectCentredOnMainWindow(const QWidget* window) const
    {
        const QRect main = mainWindow().frameGeometry();
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(main.contains(frame)) << frame.x() << "," << frame.y();
        EXPECT_LE((frame.center() - main.center()).manhattanLength(), 40)
            << frame.center().x() << "," << frame.center().y();
    }

    // The start-up box out of the way: the keys go to the windows under test.
    void closeStartUpBox()
    {
        if (Form* about = registry().loadedForm(QStringLiteral("Copy_right")))
            registry().unload(about);
        processEvents();
    }

    static void expectDialogFrame(const QWidget* window)
    {
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    }
};

TEST_F(DialogsAndKeysTest, ValueEntryAndMessageBoxesOpenOverTheMainWindowAsDialogs)
{
    for (const QSize size : {QSize(1280, 1024), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        showMainWindowAt(size);
        FrameTestTopic* topic = openTopic();
        ASSERT_TRUE(pressValueButton(topic, 0));
        InputForm* entry = valueEntryWindow();
        ASSERT_NE(entry, nullptr);
        expectCentredOnMainWindow(entry);
        expectDialogFrame(entry);

        // A message box shown while the value-entry window is active opens
        // over the main window too.
        QWidget* boxParent = nullptr;
        QRect boxFrame;
        Qt::WindowFlags boxFlags;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxParent = box->parentWidget();
                boxFrame = box->frameGeometry();
                boxFlags = box->windowFlags();
                box->accept();
            }
        });
        platform::QtMessageBoxes boxes;
        static_cast<platform::MessageBoxes&>(boxes).show(QStringLiteral("Zero resistance is a short-circuit."),
                                                         QStringLiteral("Input changed."));
        EXPECT_EQ(boxParent, &mainWindow());
        EXPECT_TRUE(mainWindow().frameGeometry().contains(boxFrame));
        EXPECT_FALSE(boxFlags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(boxFlags & Qt::WindowMaximizeButtonHint);
        entry->pressCancel();
        registry().unload(topic);
        processEvents();
    }
}

TEST_F(DialogsAndKeysTest, AboutBoxClosesOnEscapeAndOnAClickOnIt)
{
    for (const char* way : {"Escape", "click"}) {
        SCOPED_TRACE(way);
        openTopic()->subWindow()->showMaximized(); // no background left to click
        mainWindow().CasWindows_Click(4);
        processEvents();
        auto* about = qobject_cast<Copy_right*>(registry().loadedForm(QStringLiteral("Copy_right")));
        ASSERT_NE(about, nullptr);
        ASSERT_TRUE(about->isShown());
        if (QLatin1String(way) == QLatin1String("Escape"))
            pressKey(about, Qt::Key_Escape);
        else
            click(about->Picture1);
        EXPECT_FALSE(registry().isLoaded(QStringLiteral("Copy_right")));
    }
}

TEST_F(DialogsAndKeysTest, EscapeClosesValueEntryAsCancel)
{
    FrameTestTopic* topic = openTopic();
    const QString label = topic->InputLabel(0)->caption();
    for (const char* focus : {"text box", "keypad"}) {
        SCOPED_TRACE(focus);
        ASSERT_TRUE(pressValueButton(topic, 0));
        InputForm* entry = valueEntryWindow();
        ASSERT_NE(entry, nullptr);
        entry->typeText(QStringLiteral("47"));
        if (QLatin1String(focus) == QLatin1String("keypad"))
            pressKey(entry->Digits(3), Qt::Key_Escape);
        else
            entry->typeKey(QChar(27));
        EXPECT_TRUE(entry->isClosed());
        EXPECT_EQ(InputSuppressed, -1);
        processEvents();
    }
    EXPECT_EQ(topic->InputLabel(0)->caption(), label);
    EXPECT_TRUE(topic->entered.isEmpty());
}

TEST_F(DialogsAndKeysTest, TabFollowsTheValueEntryWindowsRows)
{
    FrameTestTopic* topic = openTopic();
    ASSERT_TRUE(pressValueButton(topic, 0));
    InputForm* entry = valueEntryWindow();
    ASSERT_NE(entry, nullptr);
    // The keypad row by row, then the text box with the first unit button
    // beside it, the second, and Cancel, OK and the third along the bottom.
    QList<QWidget*> expected;
    for (int key = 0; key <= 38; ++key)
        expected << entry->Digits(key);
    expected << entry->InputValue << entry->MultOption(1) << entry->MultOption(2) << entry->Cancel << entry->OK
             << entry->MultOption(3) << entry->Digits(0);
    QWidget* stop = entry->Digits(0);
    for (qsizetype i = 1; i < expected.size(); ++i) {
        stop = nextTabStop(stop);
        EXPECT_EQ(stop, expected[i]) << i;
    }
}

TEST_F(DialogsAndKeysTest, EveryMenuItemHasItsOwnAccessKey)
{
    std::function<void(QWidget*)> check = [&](QWidget* menu) {
        QSet<QChar> keys;
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QString text = item->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(mark, 0) << text.toStdString();
            ASSERT_LT(mark + 1, text.size());
            const QChar key = text[mark + 1].toUpper();
            EXPECT_FALSE(keys.contains(key)) << text.toStdString();
            keys.insert(key);
            if (item->menu())
                check(item->menu());
        }
    };
    check(mainWindow().menuBar());

    // F10 reaches the menu bar.
    QShortcut* f10 = nullptr;
    for (QShortcut* shortcut : mainWindow().findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(Qt::Key_F10))
            f10 = shortcut;
    }
    ASSERT_NE(f10, nullptr);
    emit f10->activated();
    processEvents();
    EXPECT_EQ(mainWindow().menuBar()->activeAction(), mainWindow().menuBar()->actions().first());
    mainWindow().EditorsMenu->hide();
    processEvents();
    EXPECT_EQ(captionWithoutAccessKey(QStringLiteral("&Window")), QStringLiteral("Window"));
    EXPECT_EQ(captionWithoutAccessKey(QStringLiteral("R && &C")), QStringLiteral("R & C"));
    EXPECT_EQ(captionWithoutAccessKey(literalMenuText(QStringLiteral("R & C"))), QStringLiteral("R & C"));
}

TEST_F(DialogsAndKeysTest, AnEntryNoWindowCanHoldIsToldAndChangesNothing)
{
    FrameTestTopic* topic = openTopic();
    const QString label = topic->InputLabel(1)->caption();
    ASSERT_TRUE(enterValue(topic, 1, QString(50, QLatin1Char('9'))));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Input range limited."));
    EXPECT_TRUE(messageBoxes().messages()[0].text.startsWith(QStringLiteral("Your input value is out of range")));
    EXPECT_EQ(topic->InputLabel(1)->caption(), label);
    EXPECT_TRUE(topic->entered.isEmpty());

    // A whole number a window keeps in 16 bits.
    messageBoxes().clear();
    EXPECT_EQ(enteredWholeNumber(32767.4), std::optional<int16_t>(32767));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_FALSE(enteredWholeNumber(40000).has_value());
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Input range limited."));
}

TEST_F(DialogsAndKeysTest, ATopicWindowNarrowsNoFurtherThanItsButtonsNeed)
{
    showMainWindowAt(QSize(1280, 1024));
    FrameTestTopic* topic = openTopic();
    topic->subWindow()->resize(300, 150);
    processEvents();
    const QRect client = topic->rect();
    auto expectWhole = [&](const QWidget* button) {
        if (button->isHidden())
            return;
        const QRect place(button->mapTo(topic, QPoint(0, 0)), button->size());
        EXPECT_TRUE(client.contains(place)) << place.x() << "," << place.y();
    };
    topic->SelectButton.forEach([&](int, const QWidget* button) { expectWhole(button); });
    topic->Trigger.forEach([&](int, const QWidget* button) { expectWhole(button); });
}

TEST_F(DialogsAndKeysTest, TabGoesThroughATopicsButtonsLeftToRight)
{
    FrameTestTopic* topic = openTopic();
    const QList<QWidget*> expected{topic->SelectButton(0), topic->SelectButton(1), topic->SelectButton(2),
                                   topic->SelectButton(3), topic->Trigger(2),      topic->Trigger(1),
                                   topic->Trigger(0)};
    for (qsizetype i = 1; i < expected.size(); ++i)
        EXPECT_EQ(nextTabStop(expected[i - 1]), expected[i]) << i;
}

// No to the entry's question about keys not taken, given in the real box by
// any of a person's keys, a click on No or the window manager's closing of
// the box (Alt+F4), goes back to the entry as it was: the window stays open
// with the figures kept and the keys not taken still noted, for the
// correction; the owner's value is untouched.  The box belongs to the entry:
// as it closes, the window manager hands the activation to the window it
// belongs to, at times more than once, which must not close the entry.
TEST_F(DialogsAndKeysTest, NoToTheQuestionOfARealBoxGoesBackToTheEntry)
{
    platform::QtMessageBoxes realBoxes;
    platform::services().messageBoxes = &realBoxes; // the fixture's services come back after the test
    const struct {
        const char* kind;
        const char* typed;
        const char* box;
        const char* question;
    } cases[] = {
        {"Resistance.", "4k7", "4", "Take 4R as it stands?"},
        {"Positive Integer No.", "45.5", "45", "Take 45 as it stands?"},
        {"Resistance.", "-0.5", "", "Close and keep the value as it was?"},
    };
    const QStringList noKeys[] = {{"n"}, {"Tab", "Space"}, {"Escape"}, {"click:No"}, {"Alt+F4"}};
    FrameTestTopic* topic = openTopic();
    const QString label = topic->InputLabel(0)->caption();
    for (const auto& c : cases) {
        for (const QStringList& no : noKeys) {
            SCOPED_TRACE(std::string(c.typed) + " answered " + no.join(QLatin1Char(' ')).toStdString());
            topic->kinds[0] = QString::fromLatin1(c.kind);
            ASSERT_TRUE(pressValueButton(topic, 0));
            InputForm* entry = valueEntryWindow();
            ASSERT_NE(entry, nullptr);
            QTest::keyClicks(entry->InputValue, QString::fromLatin1(c.typed));
            const QString refused = entry->refusedKeys();
            ASSERT_FALSE(refused.isEmpty());
            ModalAnswers answers;
            answers.keys(no);
            QTest::keyClick(entry->InputValue, Qt::Key_Return);
            QTest::qWait(50); // the activation changes that follow the box's closing
            processEvents();
            ASSERT_EQ(answers.seen().size(), 1);
            ASSERT_EQ(answers.owners().size(), 1);
            // The window manager's focus going back to the box's window
            // again, after its closing keys.
            if (QWidget* owner = answers.owners()[0]) {
                owner->activateWindow();
                processEvents();
            }
            EXPECT_TRUE(answers.seen()[0].endsWith(QString::fromLatin1(c.question))) << answers.seen()[0].toStdString();
            ASSERT_EQ(valueEntryWindow(), entry) << "No closed the value-entry window";
            EXPECT_FALSE(entry->isClosed());
            EXPECT_EQ(entry->InputValue->text(), QString::fromLatin1(c.box));
            EXPECT_EQ(entry->refusedKeys(), refused);
            EXPECT_TRUE(entry->KeysNote->isVisible());
            EXPECT_EQ(topic->InputLabel(0)->caption(), label);
            EXPECT_TRUE(topic->entered.isEmpty());
            // The keys go on into the entry: the correction, then Enter.
            for (qsizetype n = 0; n < refused.size(); ++n)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            EXPECT_TRUE(entry->refusedKeys().isEmpty());
            entry->pressCancel();
            processEvents();
        }
    }
    // Back in the entry after No, the user's activation of another window
    // still closes it, as Cancel does.
    {
        topic->kinds[0] = QStringLiteral("Resistance.");
        ASSERT_TRUE(pressValueButton(topic, 0));
        InputForm* entry = valueEntryWindow();
        ASSERT_NE(entry, nullptr);
        QTest::keyClicks(entry->InputValue, QStringLiteral("4k7"));
        ModalAnswers answers;
        answers.keys({QStringLiteral("Alt+F4")});
        QTest::keyClick(entry->InputValue, Qt::Key_Return);
        QTest::qWait(50);
        processEvents();
        ASSERT_EQ(valueEntryWindow(), entry);
        QApplication::setActiveWindow(&mainWindow());
        processEvents();
        EXPECT_EQ(valueEntryWindow(), nullptr) << "the entry stayed open over another window";
        EXPECT_EQ(topic->InputLabel(0)->caption(), label);
    }
    // Yes takes the entry as it stands, and then the window closes.
    topic->kinds[0] = QStringLiteral("Resistance.");
    ASSERT_TRUE(pressValueButton(topic, 0));
    InputForm* entry = valueEntryWindow();
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry->InputValue, QStringLiteral("4k7"));
    ModalAnswers answers;
    answers.keys({QStringLiteral("y")});
    QTest::keyClick(entry->InputValue, Qt::Key_Return);
    QTest::qWait(50);
    processEvents();
    EXPECT_EQ(valueEntryWindow(), nullptr);
    ASSERT_EQ(topic->entered.size(), 1);
    EXPECT_EQ(topic->entered[0], std::make_pair(0, 4.0));
}

// After a click on a unit button the keys go on into the entry: Return
// takes the value, as it does after typing or a keypad key.
TEST_F(DialogsAndKeysTest, ReturnAfterAUnitButtonTakesTheEntry)
{
    const struct {
        const char* kind;
        const char* typed;
        int button;
        double taken; // what the owner reads
    } cases[] = {
        {"Resistance.", "4.7", 2, 4700},
        {"Capacitance.", "47", 2, 47e-9}, // nF: 0.047 µF, in farads
        {"Capacitance.", "22", 1, 22e-6}, // µF
    };
    closeStartUpBox();
    FrameTestTopic* topic = openTopic();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        topic->kinds[0] = QString::fromLatin1(c.kind);
        topic->entered.clear();
        ASSERT_TRUE(pressValueButton(topic, 0));
        InputForm* entry = valueEntryWindow();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
        ASSERT_EQ(QApplication::focusWidget(), entry->InputValue);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        QTest::mouseClick(entry->MultOption(c.button), Qt::LeftButton);
        processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        processEvents();
        EXPECT_EQ(valueEntryWindow(), nullptr) << "Return did not take the entry";
        ASSERT_EQ(topic->entered.size(), 1);
        EXPECT_NEAR(topic->entered[0].second, c.taken, c.taken * 1e-6);
    }
}

// A lone point or sign is no number: nothing formatted stands for it (not
// "0A"), and the formatted value comes with the first figure.
TEST_F(DialogsAndKeysTest, AnEntryWithoutAFigureShowsNoFormattedValue)
{
    closeStartUpBox();
    FrameTestTopic* topic = openTopic();
    for (const char* kind : {"Current.", "Resistance.", "Voltage.", "Decimal No."}) {
        for (const char* typed : {".", "-", "-."}) {
            SCOPED_TRACE(std::string(kind) + " " + typed);
            topic->kinds[0] = QString::fromLatin1(kind);
            ASSERT_TRUE(pressValueButton(topic, 0));
            InputForm* entry = valueEntryWindow();
            ASSERT_NE(entry, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(entry));
            ASSERT_EQ(QApplication::focusWidget(), entry->InputValue);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            if (entry->InputValue->text() != QString::fromLatin1(typed)) { // a kind without a sign
                entry->pressCancel();
                continue;
            }
            EXPECT_EQ(entry->OutputValue->caption(), QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
            EXPECT_FALSE(entry->OutputValue->caption().isEmpty());
            entry->pressCancel();
            processEvents();
        }
    }
}
