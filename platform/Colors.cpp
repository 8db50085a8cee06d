#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor buttonFace()
{
    // The colour the windows and their panels are painted in, so that a
    // drawing in it sits flush with the window; a fixed grey without an
    // application.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette().color(QPalette::Window);
    return QColor(212, 208, 200);
}

QColor colourFromValue(int32_t value)
{
    if (value & SystemColourFlag) {
        switch (value & 0xFF) {
        case 0x05: // window background
        case 0x0E: // highlight text
        case 0x14: // 3D highlight
            return QColor(255, 255, 255);
        case 0x0D: // highlight
            return QColor(0, 84, 227);
        case 0x10: // button shadow
        case 0x11: // grey text
            return QColor(128, 128, 128);
        case 0x15: // 3D dark shadow
        case 0x08: // window text
        case 0x12: // button text
        case 0x07: // menu text
            return QColor(0, 0, 0);
        case 0x0C: // application workspace
            return QColor(171, 171, 171);
        case 0x18: // tool tip background
            return QColor(255, 255, 225);
        default: // button face and every other face colour
            return buttonFace();
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int32_t valueFromColour(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

} // namespace platform
