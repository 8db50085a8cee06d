#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

// Answers the real modal dialogs a run opens (message boxes, input boxes),
// one after another, as a person does: once a new dialog is up, the next
// answer presses its keys through the window that has the keyboard focus, a
// key at a time.  What each dialog said is kept.  A dialog beyond the answers
// given is closed, so that a test that meets more of them ends, and counted.
class ModalAnswers {
public:
    ModalAnswers()
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { look(); });
        m_poll.start();
    }

    // The keys for the next dialog, as a person presses them: each item one
    // key with its modifiers ("n", "Tab", "Space", "Escape", "Ctrl+W";
    // "Alt+F4" stands for the window manager's closing of the window),
    // "text:" and a text typed a character at a time, "click:" and the
    // caption of a button clicked, or "wait:" and the milliseconds the
    // person takes before the next.
    void keys(const QStringList& strokes) { m_answers.enqueue(strokes); }

    // The keys for every dialog beyond those given with keys(), chosen from
    // its "title|text".
    void otherwise(std::function<QStringList(const QString& seen)> choose) { m_otherwise = std::move(choose); }

    // "title|text" of each dialog met, in order.  A dialog beyond the
    // answers, or still open two seconds after its keys, counts as
    // unexpected.
    const QStringList& seen() const { return m_seen; }
    // The window each dialog met belongs to (its parent's window), in order.
    const QList<QPointer<QWidget>>& owners() const { return m_owners; }
    int unexpected() const { return m_unexpected; }
    bool done() const { return m_answers.isEmpty(); }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal == m_answered) {
            // Keys that did not close it leave a dialog a person would not
            // wait at for ever: it is closed, so that the test goes on.
            if (m_sinceAnswered.elapsed() > 2000) {
                ++m_unexpected;
                modal->close();
            }
            return;
        }
        // A person answers a dialog once it is in front with the keyboard.
        if (modal != m_waitingFor) {
            m_waitingFor = modal;
            m_waiting.start();
        }
        if (!modal->isActiveWindow() && m_waiting.elapsed() < 500)
            return;
        m_answered = modal;
        m_sinceAnswered.start();
        handFocusBackWhenClosed(modal);
        m_seen << modal->windowTitle() + QLatin1Char('|') + textOf(modal);
        m_owners << (modal->parentWidget() ? modal->parentWidget()->window() : nullptr);
        if (m_answers.isEmpty() && !m_otherwise) {
            ++m_unexpected;
            modal->close();
            return;
        }
        const QStringList strokes = m_answers.isEmpty() ? m_otherwise(m_seen.last()) : m_answers.dequeue();
        const QPointer<QWidget> dialog = modal;
        for (const QString& stroke : strokes) {
            // The dialog may have gone with the last key, and another come.
            if (!dialog || dialog != m_answered || !dialog->isVisible())
                return;
            press(dialog, stroke);
            QTest::qWait(20);
        }
    }

    // What a window manager does as a dialog closes, which the headless
    // platform leaves out: the window the dialog belongs to becomes the
    // active window again, a moment later.
    static void handFocusBackWhenClosed(QWidget* dialog)
    {
        QWidget* parent = dialog->parentWidget();
        if (!parent)
            return;
        const QPointer<QWidget> owner = parent->window();
        auto* filter = new HideWatch(dialog, [owner] {
            QTimer::singleShot(0, [owner] {
                if (owner && owner->isVisible())
                    owner->activateWindow();
            });
        });
        dialog->installEventFilter(filter);
    }

    // Calls back once when the watched widget hides.
    class HideWatch : public QObject {
    public:
        HideWatch(QObject* parent, std::function<void()> hidden)
            : QObject(parent)
            , m_hidden(std::move(hidden))
        {
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide && watched == parent() && m_hidden)
                std::exchange(m_hidden, nullptr)();
            return QObject::eventFilter(watched, event);
        }

    private:
        std::function<void()> m_hidden;
    };

    static QString textOf(QWidget* dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            return box->text();
        if (auto* input = qobject_cast<QInputDialog*>(dialog))
            return input->labelText();
        return QString();
    }

    static void press(QWidget* dialog, const QString& stroke)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != dialog)
            target = dialog;
        if (stroke.startsWith(QLatin1String("text:"))) {
            QTest::keyClicks(target, stroke.mid(5));
            return;
        }
        if (stroke.startsWith(QLatin1String("wait:"))) {
            QTest::qWait(stroke.mid(5).toInt()); // the person reads the box
            return;
        }
        if (stroke.startsWith(QLatin1String("click:"))) {
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                if (button->isVisible() && button->text().remove(QLatin1Char('&')) == stroke.mid(6)) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            ADD_FAILURE() << "no button " << stroke.mid(6).toStdString();
            return;
        }
        const QKeyCombination key = QKeySequence(stroke)[0];
        if (key.key() == Qt::Key_F4 && key.keyboardModifiers() == Qt::AltModifier) {
            dialog->close(); // what the window manager does with Alt+F4
            return;
        }
        // The key reaches the program as the window system delivers it: to
        // the window with the keyboard focus, through the application's
        // shortcuts and modality, then to that window's focus widget.
        QWindow* focusWindow = QGuiApplication::focusWindow();
        if (focusWindow && focusWindow == dialog->windowHandle()) {
            QTest::keyClick(focusWindow, key.key(), key.keyboardModifiers());
            return;
        }
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    QTimer m_poll;
    QQueue<QStringList> m_answers;
    QPointer<QWidget> m_answered;
    QPointer<QWidget> m_waitingFor;
    QElapsedTimer m_waiting;
    QElapsedTimer m_sinceAnswered;
    std::function<QStringList(const QString&)> m_otherwise;
    QStringList m_seen;
    QList<QPointer<QWidget>> m_owners;
    int m_unexpected = 0;
};
