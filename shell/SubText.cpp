/*
 * Shows a single text in the frame built by buildNotesFrame. The window refits label, box and
 * frame on each activation, so text written while it is already active is not fitted by it until
 * the next one.
 */
#include "shell/SubText.h"

#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

SubText::SubText()
    : Form(QStringLiteral("SubText"))
    , Picture1(new PictureBox(this))
    , SubTextLabel(new Label(Picture1))
{
    Picture1->setObjectName(QStringLiteral("Picture1"));
    SubTextLabel->setObjectName(QStringLiteral("SubTextLabel"));
    setCaption(QStringLiteral("SubText"));
    makeSharedWindow(*this, 1920, 1440, 8475, 5430);
    // The fit on activation replaces this label width.
    buildNotesFrame(*Picture1, *SubTextLabel, 7935);
}

void SubText::onLoad()
{
    ++ShellWindowCount;
}

void SubText::onUnload()
{
    --ShellWindowCount;
}

void SubText::onActivate()
{
    ClipboardKind = 4;
    // The text stays as its owner wrote it, and the window where it is.
    fitNotesFrame(*this, *Picture1, *SubTextLabel);
}
