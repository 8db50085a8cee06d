/*
 * Builds the two up-down buttons and two labels that turn a drawing's line. The panel is their Qt
 * parent and owns them, so the returned struct holds plain pointers that must not be used once the
 * panel is gone. An arrow click passes a signed step to turn; nothing here calls showAngle, so the
 * label changes only when the window calls it.
 */
#include "shell/RotateControls.h"

#include "library/NumberFormat.h"
#include "platform/Panel.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"
#include "shell/TopicForm.h"

#include <QFrame>
#include <QRect>

namespace {

QRect rotateTwipsRect(int left, int top, int width, int height)
{
    // A measure that cannot be converted to pixels becomes 0.
    const auto pixels = [](int twips) { return platform::pixelsFromTwips(twips).value_or(0); };
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

} // namespace

void RotateControls::setVisible(bool shown) const
{
    // A default-constructed struct holds only null pointers, so this does nothing before
    // createRotateControls has filled it.
    for (UpDown* upDown : upDowns) {
        if (upDown)
            upDown->setVisible(shown);
    }
    if (caption)
        caption->setVisible(shown);
    if (angle)
        angle->setVisible(shown);
}

void RotateControls::showAngle(double degrees) const
{
    if (!angle)
        return;
    QString text;
    FormatAngle(degrees, text);
    angle->setCaption(text);
}

RotateControls createRotateControls(TopicForm& window, Panel& panel, const RotatePlaces& places,
                                    std::function<void(double)> turn)
{
    RotateControls controls;
    const std::array<int, 2> lefts = {places.tensLeft, places.onesLeft};
    const std::array<double, 2> steps = {10, 1};
    for (size_t i = 0; i < controls.upDowns.size(); ++i) {
        auto* upDown = new UpDown(&panel);
        upDown->setObjectName(QStringLiteral("UpDown1_%1").arg(i));
        upDown->setGeometry(rotateTwipsRect(lefts[i], 240, 240, 615));
        // Button 0 passes +10 or -10 to turn, button 1 passes +1 or -1.
        const double step = steps[i];
        // The window is the connection's context object, so the connection ends with it and the
        // captured reference cannot outlive it. ActiveTopicForm is set before turn runs, so code
        // reached from turn already finds this window there.
        QObject::connect(upDown, &UpDown::upClicked, &window, [&window, turn, step] {
            ActiveTopicForm = &window;
            turn(step);
        });
        QObject::connect(upDown, &UpDown::downClicked, &window, [&window, turn, step] {
            ActiveTopicForm = &window;
            turn(-step);
        });
        upDown->hide();
        controls.upDowns[i] = upDown;
    }
    controls.caption = new Label(QStringLiteral("Rotate"), &panel);
    controls.caption->setObjectName(QStringLiteral("Label1"));
    controls.caption->setGeometry(rotateTwipsRect(places.labelsLeft, 240, 735, 255));
    controls.caption->setAlignment(Qt::AlignCenter);
    controls.caption->hide();
    controls.angle = new Label(&panel);
    controls.angle->setObjectName(QStringLiteral("Label2"));
    controls.angle->setGeometry(rotateTwipsRect(places.labelsLeft, places.angleTop, 735, 375));
    controls.angle->setAlignment(Qt::AlignCenter);
    controls.angle->setFrameStyle(QFrame::Box | QFrame::Plain);
    controls.angle->hide();
    return controls;
}
