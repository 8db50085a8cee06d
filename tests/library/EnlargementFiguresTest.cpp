#include "support/PictureFixture.h"

#include "library/EnlargementFigures.h"

namespace {

class EnlargementFiguresTest : public PictureFixture {};

// The distances to the centre of enlargement are not rounded: their
// quotient is the scale factor itself (188 / 62 would be 3.03).
TEST_F(EnlargementFiguresTest, DistancesGiveTheScaleFactor)
{
    for (int16_t f = 1; f <= 5; ++f) {
        const enlargement::NegativeScale s = enlargement::negativeScaleOf(f);
        EXPECT_FLOAT_EQ(s.d1 + s.d2, 250);
        EXPECT_NEAR(s.d2 / s.d1, f, 1e-5) << "factor " << f;
    }
    enlargement::printNegativeScaleWorking(3);
    EXPECT_EQ(printedTexts(), QStringList({"Scale factor = -", "187.50", "62.50", "= -3"}));
}

TEST_F(EnlargementFiguresTest, NegativeScaleFactorTexts)
{
    TextOffsetX = 75;
    enlargement::drawNegativeScaleFactor(3);
    const QStringList texts = printedTexts();
    for (const char* text : {"Scale factor = (-3)", "Object.", "Image.", "180", "240", "Distance d1 = 62.50",
                             "Distance d2 = 187.50", "d1", "d2", "image size", "object size"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << " in " << texts.join(u'|').toStdString();
}

TEST_F(EnlargementFiguresTest, EnlargementTexts)
{
    enlargement::drawEnlargement(5);
    const QStringList texts = printedTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Scale factor = 5")));
    EXPECT_EQ(texts.count(QStringLiteral("250")), 2);
    EXPECT_EQ(texts.count(QStringLiteral("50")), 2);
    // The image's projection line from the object's far corner ends at the
    // image's far corner, 50 x 5 further on.
    bool found = false;
    for (const ShapeLogEntry& shape : shapes()) {
        if (shape.kind == ShapeLogEntry::Line && shape.from == QPointF(150, 170) && shape.to == QPointF(490, 300))
            found = true;
    }
    EXPECT_TRUE(found);
}

} // namespace
