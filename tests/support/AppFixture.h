#pragma once

#include "platform/TestDoubles.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class Form;
class QWidget;
class FormRegistry;
class MDIForm1;

namespace platform {
class PdfPrinter;
class QtPrinter;
}

// Drives the value-entry window the way the user does: types a text key by
// key through its key filter and presses OK or Cancel.  InputFormDriver
// drives the real InputForm through its public interface.
class ValueEntryDriver {
public:
    virtual ~ValueEntryDriver() = default;
    // False when the value-entry window is not open or lacks the control.
    virtual bool type(const QString& text) = 0;
    virtual bool pressOk() = 0;
    virtual bool pressCancel() = 0;
};

class InputFormDriver : public ValueEntryDriver {
public:
    explicit InputFormDriver(FormRegistry& registry) : m_registry(registry) {}
    bool type(const QString& text) override;
    bool pressOk() override;
    bool pressCancel() override;

private:
    FormRegistry& m_registry;
};

// The whole application, headless: the real main window loaded (start-up
// run; the splash is not waited for), message boxes recorded, printing into
// a PDF file in a temporary folder.  A test executable adds the windows of
// its own folders by overriding registerWindows().
class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Registers the windows the application knows; the default registers
    // the shell's.  Runs before the start-up.
    virtual void registerWindows(FormRegistry& registry);

    FormRegistry& registry() const { return *m_registry; }
    MDIForm1& mainWindow() const { return *m_mainWindow; }
    platform::RecordingMessageBoxes& messageBoxes() const { return m_services->messageBoxes; }
    platform::ServicesOverride& services() const { return *m_services; }
    ValueEntryDriver& valueEntry() const { return *m_valueEntry; }
    // The file the printer writes.
    QString printFileName() const;
    // What the last document placed, an item a line (kind, page, place,
    // size, text), to compare one printout with another.
    QStringList printedPage() const;
    // From now on documents go to the system's printers, as in the program
    // (a PDF file chosen in the print dialog still is written).
    void useSystemPrinter();
    // How long the start-up took, in milliseconds.
    double startUpMilliseconds() const { return m_startUpMs; }

    // Shows a window (loading it first if needed) and brings it to the front.
    Form* openForm(const QString& name);
    // Presses value button i (SelectButton(i)) of a window.
    bool pressValueButton(Form* window, int index);
    // Presses value button i, types the text into the value-entry window and
    // presses OK; false when a step cannot be done.
    bool enterValue(Form* window, int index, const QString& text);
    // Presses value button i, sets the value-entry window's text box straight
    // to a text and presses OK: the text reaches the window past the key rule
    // that typed and pasted keys go through, so that the window's own handling
    // of a value no key can give (a sign in a positive kind, words after the
    // number) is tried.
    bool setEntryText(Form* window, int index, const QString& text);
    // Presses action button i (Trigger(i)) of a window.
    bool pressActionButton(Form* window, int index);
    // The texts printed on the visible part of a picture of a window since it
    // was last cleared (texts printed outside it only to be measured are left out).
    QStringList pictureTexts(Form* window, const QString& picture = QStringLiteral("Picture1")) const;
    // TheoryText1 to TheoryText4.
    QStringList notesTexts() const;
    // The toolbar buttons (1 to 7) that are visible.
    QList<int> visibleToolbarButtons() const;
    // The posted events delivered and closed windows deleted, as the event
    // loop would have; no timers or window-system events.  A long run of
    // entries calls it now and then (each call paints the shown windows).
    static void deliverPostedEvents();
    // Delivers pending events, closed windows' deletion included.
    static void processEvents();
    // The control after a widget in its window's Tab order (the next one
    // that takes the focus from Tab).
    static QWidget* nextTabStop(QWidget* widget);
    // A key pressed on a widget, and its events delivered.
    static void pressKey(QWidget* target, int key);
    // The main window as a normal window of this size, laid out.
    void showMainWindowAt(QSize size);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<platform::ServicesOverride> m_services;
    std::unique_ptr<platform::PdfPrinter> m_printer;
    std::unique_ptr<platform::QtPrinter> m_systemPrinter;
    std::unique_ptr<FormRegistry> m_registry;
    std::unique_ptr<MDIForm1> m_mainWindow;
    std::unique_ptr<ValueEntryDriver> m_valueEntry;
    double m_startUpMs = 0;
};
