/*
 * The stubs share one log and one load hook, both static. They outlive each test, so a test run
 * has to clear the log and reset the hook itself, as ShellAppFixture's SetUp does.
 */
#include "StubWindow.h"

#include "shell/ShellState.h"
#include "shell/WindowServices.h"

StubWindow::StubWindow(const QString& name, bool shellWindow, bool hidesToolbar)
    : Form(name)
    , m_shellWindow(shellWindow)
    , m_hidesToolbar(hidesToolbar)
{
    resize(300, 200);
}

QStringList& StubWindow::log()
{
    static QStringList entries;
    return entries;
}

std::function<void(StubWindow&)>& StubWindow::whenLoaded()
{
    static std::function<void(StubWindow&)> hook;
    return hook;
}

void StubWindow::onLoad()
{
    log() << formName() + QStringLiteral(" load");
    if (m_shellWindow)
        ++ShellWindowCount;
    // Runs after the log entry and the count, so a hook sees this window as already loaded.
    if (whenLoaded())
        whenLoaded()(*this);
}

void StubWindow::onUnload()
{
    log() << formName() + QStringLiteral(" unload");
    if (m_shellWindow)
        --ShellWindowCount;
}

void StubWindow::onActivate()
{
    if (m_hidesToolbar)
        HideToolbarButtons();
}
