#pragma once

class FormRegistry;

// What the shell's services need of the main window: the registry of
// windows, the seven toolbar buttons and the main window's outer size.  The
// main window is the host while the program runs; tests put a small host of
// their own in place so that the services run without the main window.
class ShellHost {
public:
    static constexpr int ToolbarButtonCount = 7;

    virtual ~ShellHost() = default;

    virtual FormRegistry* formRegistry() const = 0;

    // Toolbar buttons 1 to 7; other indexes are ignored (false when read).
    virtual void setToolbarButtonVisible(int index, bool visible) = 0;
    virtual bool toolbarButtonVisible(int index) const = 0;
    virtual void setToolbarButtonEnabled(int index, bool enabled) = 0;
    virtual bool toolbarButtonEnabled(int index) const = 0;

    // The main window's outer size in twips.
    virtual int mainWidthTwips() const = 0;
    virtual int mainHeightTwips() const = 0;
};

// The host in force; nullptr when there is none (every service then skips
// the steps that need it).
ShellHost* shellHost();
void setShellHost(ShellHost* host);

// The registry of the host in force, or nullptr.
FormRegistry* shellRegistry();
