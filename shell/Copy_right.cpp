#include "shell/Copy_right.h"

#include "platform/Panel.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

namespace {

int pixels(int twips)
{
    return platform::pixelsFromTwips(twips).value_or(0);
}

const QColor SplashBackground(0, 0, 128);
const QColor WireColour(255, 255, 255);
const QColor AccentColour(255, 255, 0);

} // namespace

Copy_right::Copy_right(QWidget* parent)
    : Form(QStringLiteral("Copy_right"), parent)
{
    setMdiChild(false);
    // No title bar and no buttons: the user cannot close it directly; not
    // in the task bar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(pixels(9105), pixels(5760));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);

    SSPanel1 = new Panel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(0, 0, pixels(9105), pixels(5745));

    Picture1 = new PictureBox(SSPanel1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(pixels(50), pixels(50));
    Picture1->setPixelSize(pixels(9045), pixels(5700));
    drawSplashPicture();

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(TimerInterval);
    connect(Timer1, &Timer::tick, this, &Copy_right::Timer1_Timer);

    // Besides the main window's ways to close it, a click on the window and
    // Escape close it: with a topic filling the main window there is no
    // background left to click.
    setFocusPolicy(Qt::StrongFocus);
    connect(Picture1, &PictureBox::clicked, this, &Copy_right::closeByUser);
}

void Copy_right::closeByUser()
{
    unloadForm();
}

void Copy_right::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    closeByUser();
}

void Copy_right::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        closeByUser();
        return;
    }
    Form::keyPressEvent(event);
}

void Copy_right::onLoad()
{
    Timer1->setEnabled(true);
    ++ShellWindowCount;
}

void Copy_right::onUnload()
{
    --ShellWindowCount;
}

void Copy_right::Timer1_Timer()
{
    const QPointer<Timer> timer = Timer1;
    unloadForm();
    if (timer)
        timer->setEnabled(false);
}

void Copy_right::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    centreOnMainWindow();
    setFocus();
}

// The splash picture: the program's name over a small circuit of a
// battery, a resistor and a lamp.
void Copy_right::drawSplashPicture()
{
    PictureBox& p = *Picture1;
    p.setBackColour(SplashBackground);
    const double w = p.scaleWidth();

    auto centred = [&](const QString& text, double y, double points, bool bold, const QColor& colour) {
        p.setFontName(QStringLiteral("Verdana"));
        p.setFontSize(points);
        p.setFontBold(bold);
        p.setForeColour(colour);
        p.setCurrentPoint(QPointF((w - p.textWidth(text)) / 2, y));
        p.print(text);
    };
    centred(ProgramTitle.isEmpty() ? QStringLiteral("Corvith Tutor V10") : ProgramTitle, 40, 26, true,
            AccentColour);
    centred(QStringLiteral("Electrical  \u2022  Electronics  \u2022  Mechanics  \u2022  Mathematics"), 105, 10,
            false, WireColour);
    centred(QStringLiteral("Interactive tutorials for students and teachers"), 130, 9, false, WireColour);

    // The loop of wire, with gaps for the battery (left), the resistor (top)
    // and the lamp (right).
    const double left = 170, right = 430, top = 200, bottom = 330, middle = (top + bottom) / 2;
    p.setLineWidth(2);
    p.setForeColour(WireColour);
    p.line({left, top}, {270, top});
    p.line({330, top}, {right, top});
    p.line({right, top}, {right, middle - 16});
    p.line({right, middle + 16}, {right, bottom});
    p.line({right, bottom}, {left, bottom});
    p.line({left, bottom}, {left, middle + 8});
    p.line({left, middle - 8}, {left, top});

    // Battery: a long and a short plate.
    p.setLineWidth(3);
    p.line({left - 18, middle - 8}, {left + 18, middle - 8});
    p.line({left - 9, middle + 8}, {left + 9, middle + 8});

    // Resistor body.
    p.setLineWidth(2);
    p.filledBox({270, top - 9}, {330, top + 9}, AccentColour);
    p.box({270, top - 9}, {330, top + 9}, WireColour);

    // Lamp: a lit disc with a cross.
    p.setFillStyle(PictureBox::FillSolid);
    p.setFillColour(AccentColour);
    p.circle({right, middle}, 16, WireColour);
    p.setFillStyle(PictureBox::FillTransparent);
    p.line({right - 11, middle - 11}, {right + 11, middle + 11}, SplashBackground);
    p.line({right - 11, middle + 11}, {right + 11, middle - 11}, SplashBackground);
    p.setLineWidth(1);
}
