#include "shell/Theory.h"

#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

Theory::Theory()
    : Form(QStringLiteral("Theory"))
    , Picture1(new PictureBox(this))
    , Theorylabel(new Label(Picture1))
{
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Theorylabel->setObjectName(QStringLiteral("Theorylabel"));
    setCaption(QStringLiteral("Topic Theory."));
    makeSharedWindow(*this, 1920, 1440, 8475, 5430);
    buildNotesFrame(*Picture1, *Theorylabel, 8055);
}

void Theory::onLoad()
{
    ++ShellWindowCount;
}

void Theory::onUnload()
{
    --ShellWindowCount;
}

void Theory::onActivate()
{
    ClipboardKind = 2;
    // Empty paragraphs keep their separators.
    Theorylabel->setCaption(TheoryText1 + ParagraphSeparator + TheoryText2 + ParagraphSeparator + TheoryText3
                            + ParagraphSeparator + TheoryText4);
    fitNotesFrame(*this, *Picture1, *Theorylabel);
    centreInMainWindow(*this);
}
