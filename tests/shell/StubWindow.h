#pragma once

#include "platform/Form.h"

#include <QStringList>
#include <functional>

// A stand-in for a window another part of the program supplies (contents,
// notes, calculations, editors ...): it counts as a shell window where the
// real one does, and logs its loads and unloads as "name load" and
// "name unload".
class StubWindow : public Form {
public:
    StubWindow(const QString& name, bool shellWindow, bool hidesToolbar = false);

    static QStringList& log();
    // Runs in the window's load, for tests to look at the state then.
    static std::function<void(StubWindow&)>& whenLoaded();

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;

private:
    bool m_shellWindow;
    bool m_hidesToolbar;
};
