#pragma once

#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "support/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// A topic-sized drawing area (701 x 405 units on as many pixels) set as the
// current picture, with the shared drawing state back at its start values.
class PictureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture = std::make_unique<PictureBox>();
        picture->setPixelSize(701, 405);
        picture->setScale(0, 0, 701, 405);
        picture->cls();
        picture->setShapeRecording(true);
        CurrentPicture = picture.get();
        TextOffsetX = 0;
        TextScaleY = 1.0;
        TextSizeIncrease = 0.0;
        NumberFormatMode = 0;
    }
    void TearDown() override
    {
        CurrentPicture = nullptr;
        TextOffsetX = 0;
        TextScaleY = 1.0;
        TextSizeIncrease = 0.0;
        NumberFormatMode = 0;
    }

    // The texts printed on the visible picture since the last Cls, in order
    // (texts printed outside it only to be measured are left out).
    QStringList printedTexts() const
    {
        QStringList texts;
        for (const auto& entry : picture->textLog())
            if (entry.visible)
                texts << entry.text;
        return texts;
    }

    // Every text printed since the last Cls, visible or not.
    QStringList allPrintedTexts() const
    {
        QStringList texts;
        for (const auto& entry : picture->textLog())
            texts << entry.text;
        return texts;
    }

    // The figures drawn since the last Cls (recording is on in this fixture).
    const QVector<ShapeLogEntry>& shapes() const { return picture->shapeLog(); }

    QColor pixel(int x, int y) const { return picture->image().pixelColor(x, y); }

    std::unique_ptr<PictureBox> picture;
};
