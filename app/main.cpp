#include "app/AllWindows.h"
#include "platform/FormRegistry.h"
#include "shell/MDIForm1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FormRegistry registry;
    MDIForm1 mainWindow(registry);

    // Every window is registered before the start-up opens any of them.
    registerAllWindows(registry);

    mainWindow.load();
    return app.exec();
}
