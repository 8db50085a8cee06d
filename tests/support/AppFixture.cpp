#include "AppFixture.h"

#include "library/DrawingState.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/PdfPrinter.h"
#include "platform/PictureBox.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/Paging.h"
#include "shell/ShellState.h"
#include "shell/ShellWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QEvent>
#include <chrono>

namespace {

void resetDrawingState()
{
    CurrentPicture = nullptr;
    TextOffsetX = 0;
    TextScaleY = 1.0;
    TextSizeIncrease = 0.0;
    NumberFormatMode = 0;
}

bool clickArrayElement(Form* window, const char* array, int index)
{
    auto* button = findArrayElement<QAbstractButton>(window, QString::fromLatin1(array), index);
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace

// ---- Value entry ----------------------------------------------------------

bool InputFormDriver::type(const QString& text)
{
    auto* input = qobject_cast<InputForm*>(m_registry.loadedForm(QString::fromLatin1(InputForm::FormName)));
    if (!input || input->isClosed())
        return false;
    input->typeText(text);
    return true;
}

bool InputFormDriver::pressOk()
{
    auto* input = qobject_cast<InputForm*>(m_registry.loadedForm(QString::fromLatin1(InputForm::FormName)));
    if (!input || input->isClosed())
        return false;
    input->pressOk();
    return true;
}

bool InputFormDriver::pressCancel()
{
    auto* input = qobject_cast<InputForm*>(m_registry.loadedForm(QString::fromLatin1(InputForm::FormName)));
    if (!input || input->isClosed())
        return false;
    input->pressCancel();
    return true;
}

// ---- The application ------------------------------------------------------

AppFixture::AppFixture() = default;
AppFixture::~AppFixture() = default;

void AppFixture::SetUp()
{
    resetShellState();
    resetDrawingState();
    m_services = std::make_unique<platform::ServicesOverride>();
    m_printer = std::make_unique<platform::PdfPrinter>(printFileName());
    platform::services().printer = m_printer.get();

    m_registry = std::make_unique<FormRegistry>();
    m_mainWindow = std::make_unique<MDIForm1>(*m_registry);
    m_valueEntry = std::make_unique<InputFormDriver>(*m_registry);
    registerWindows(*m_registry);

    const auto start = std::chrono::steady_clock::now();
    m_mainWindow->load();
    m_startUpMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The window system gives the maximised main window its size while the
    // start-up settles, before a user can reach the program.
    processEvents();
    m_mainWindow->finishStartUp();
}

void AppFixture::TearDown()
{
    m_valueEntry.reset();
    m_mainWindow.reset();
    m_registry.reset();
    processEvents();
    m_services.reset(); // puts the previous services (and printer) back
    m_printer.reset();
    m_systemPrinter.reset();
    setPagingHandlers({}, {});
    resetShellState();
    resetDrawingState();
}

void AppFixture::registerWindows(FormRegistry& registry)
{
    registerShellWindows(registry);
}

QString AppFixture::printFileName() const
{
    return m_folder.filePath(QStringLiteral("printout.pdf"));
}

QStringList AppFixture::printedPage() const
{
    QStringList page;
    const auto* printer = dynamic_cast<const platform::QtPrinter*>(platform::services().printer);
    if (!printer)
        return page;
    for (const platform::PrintedItem& item : printer->printedItems()) {
        page << QStringLiteral("%1 page %2 at (%3, %4) %5 x %6 %7")
                    .arg(item.kind)
                    .arg(item.page)
                    .arg(item.position.x())
                    .arg(item.position.y())
                    .arg(item.size.width())
                    .arg(item.size.height())
                    .arg(item.text);
    }
    return page;
}

void AppFixture::useSystemPrinter()
{
    m_systemPrinter = std::make_unique<platform::QtPrinter>();
    platform::services().printer = m_systemPrinter.get();
}

Form* AppFixture::openForm(const QString& name)
{
    Form* window = m_registry->show(name);
    if (window)
        m_registry->bringToFront(name);
    return window;
}

// The posted events, as the event loop would have delivered them by now.
// Qt keeps each event delivered out of turn (a layout asked for at once, say)
// as an empty slot in its queue until the queue is next run whole, and each
// widget deleted and each event posted scans all of it: a long run of
// entries that never returns to the loop spent a fifth of its time there.
void AppFixture::deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool AppFixture::pressValueButton(Form* window, int index)
{
    // The value-entry windows closed before are deleted here, as the event
    // loop would have deleted them by now: a run of entries that never
    // returns to the loop would otherwise keep every one of them alive, and
    // each activation change then walks all of their widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return clickArrayElement(window, "SelectButton", index);
}

bool AppFixture::enterValue(Form* window, int index, const QString& text)
{
    return pressValueButton(window, index) && m_valueEntry->type(text) && m_valueEntry->pressOk();
}

bool AppFixture::setEntryText(Form* window, int index, const QString& text)
{
    if (!pressValueButton(window, index))
        return false;
    auto* input = qobject_cast<InputForm*>(m_registry->loadedForm(QString::fromLatin1(InputForm::FormName)));
    if (!input || !input->InputValue)
        return false;
    input->InputValue->setText(text);
    return m_valueEntry->pressOk();
}

bool AppFixture::pressActionButton(Form* window, int index)
{
    return clickArrayElement(window, "Trigger", index);
}

QStringList AppFixture::pictureTexts(Form* window, const QString& picture) const
{
    QStringList texts;
    const auto* box = window ? window->findChild<PictureBox*>(picture) : nullptr;
    if (box) {
        for (const TextLogEntry& entry : box->textLog())
            if (entry.visible)
                texts << entry.text;
    }
    return texts;
}

QStringList AppFixture::notesTexts() const
{
    return {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
}

QList<int> AppFixture::visibleToolbarButtons() const
{
    return m_mainWindow->visibleToolbarButtons();
}

void AppFixture::pressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    processEvents();
}

void AppFixture::showMainWindowAt(QSize size)
{
    m_mainWindow->showNormal();
    m_mainWindow->resize(size);
    processEvents();
}

QWidget* AppFixture::nextTabStop(QWidget* widget)
{
    QWidget* candidate = widget->nextInFocusChain();
    while (candidate && candidate != widget && !(candidate->focusPolicy() & Qt::TabFocus))
        candidate = candidate->nextInFocusChain();
    return candidate;
}

void AppFixture::processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
