#include "shell/CalcForm.h"

#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/SharedWindows.h"
#include "shell/ShellState.h"

#include <QLabel>
#include <QPixmap>

CalcForm::CalcForm()
    : Form(QStringLiteral("CalcForm"))
    , CalcPicture(new QLabel(this))
{
    CalcPicture->setObjectName(QStringLiteral("CalcPicture"));
    CalcPicture->setFrameShape(QFrame::Box);
    CalcPicture->setLineWidth(1);
    setCaption(QStringLiteral("Calculations."));
    makeSharedWindow(*this, 465, 3135, 6045, 4500);
    placeInTwips(*CalcPicture, 120, 120, 5775, 4215);
}

void CalcForm::onLoad()
{
    ++ShellWindowCount;
}

void CalcForm::onUnload()
{
    --ShellWindowCount;
}

void CalcForm::onActivate()
{
    ClipboardKind = 1;
    NumberFormatMode = 0;
    // A window without a calculations page (a toolbox calculator) leaves
    // the last picture, size and place as they were.
    PictureBox* page = pictureNamed(ActiveTopicForm, QStringLiteral("Calcbox"));
    if (!page)
        return;
    m_snapshot = page->image();
    CalcPicture->setPixmap(QPixmap::fromImage(m_snapshot));
    CalcPicture->adjustSize(); // an image control takes its picture's size
    setHeightTwips(750 + platform::twipsFromPixels(page->height()));
    setWidthTwips(350 + platform::twipsFromPixels(page->width()));
    centreInMainWindow(*this);
}
