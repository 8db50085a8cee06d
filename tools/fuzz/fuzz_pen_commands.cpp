// Feeds arbitrary texts to the pen-command interpreter on a topic-sized
// picture, with varying offset and vertical scale.
#include "library/DrawingState.h"
#include "library/PenCommands.h"
#include "platform/PictureBox.h"

#include <QApplication>
#include <cstdint>
#include <cstring>

namespace {
PictureBox* picture = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt reads this variable while the application object is constructed, so it has to be set
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    picture = new PictureBox;
    picture->setPixelSize(701, 405);
    picture->setScale(0, 0, 701, 405);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first two bytes go to the offset and the next four to the scale; an input of exactly six
    // leaves an empty command text.
    if (size < 6)
        return 0;
    int16_t offset;
    double scale;
    std::memcpy(&offset, data, 2);
    std::memcpy(&scale, data + 2, 4);
    CurrentPicture = picture;
    TextOffsetX = offset;
    TextScaleY = scale;
    const QString commands = QString::fromLatin1(reinterpret_cast<const char*>(data + 6), static_cast<qsizetype>(size - 6));
    DrawCommands(100.0, 100.0, commands);
    DrawCommands(-1e30, 1e30, commands);
    // Drawing piles up on the one picture from input to input until a size such as 64 or 128
    // clears it.
    if (size % 64 == 0)
        picture->cls();
    return 0;
}
