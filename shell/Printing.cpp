/*
 * Sets up a window whose white picture box chart printing finds by the object name Picture1, and
 * counts the window in ShellWindowCount from load to unload.
 */
#include "shell/Printing.h"

#include "platform/PictureBox.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

Printing::Printing()
    : Form(QStringLiteral("Printing"))
    , Picture1(new PictureBox(this))
{
    Picture1->setObjectName(QStringLiteral("Picture1"));
    setCaption(QStringLiteral("Form1"));
    makeSharedWindow(*this, 465, 1980, 8115, 5100);
    placeInTwips(*Picture1, 120, 120, 7935, 4875);
    Picture1->setBackColour(Qt::white);
}

void Printing::onLoad()
{
    ++ShellWindowCount;
}

void Printing::onUnload()
{
    --ShellWindowCount;
}
