#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "toolbox/TB_ParallelR.h"

namespace {

class TB_ParallelRTest : public DcCalculatorFixture<TB_ParallelR> {
protected:
    TB_ParallelRTest() : DcCalculatorFixture("TB_ParallelR") {}
};

TEST_F(TB_ParallelRTest, ShowsBothFormsOfTheFormula)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Parallel Resistors."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Equivalent Value of Parallel Resistors."));
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Equiv. Resistance =", "R1 \u00D7 R2", "R1 + R2", "or", "Equiv. Resistance =",
                           "+     +     +   ...", "1", "R1", "1", "R2", "1", "R3", "1"}));
    // The main bar over the sum of reciprocals runs from x 160 on row 1135
    // twips over the whole sum, its last "+ ..." included, and no further.
    QRectF sum;
    QRectF one;
    for (const auto& entry : window->Picture1->textLog()) {
        if (entry.text.endsWith(QStringLiteral("...")))
            sum = entry.ink;
        if (entry.text == QStringLiteral("1"))
            one = entry.ink;
    }
    ASSERT_FALSE(sum.isEmpty());
    const QImage picture = window->Picture1->image();
    const int barRow = 75;
    EXPECT_NE(picture.pixelColor(158, barRow), QColor(Qt::black));
    for (int x = 161; x <= static_cast<int>(sum.right()); ++x)
        ASSERT_EQ(picture.pixelColor(x, barRow), QColor(Qt::black)) << x;
    EXPECT_NE(picture.pixelColor(static_cast<int>(sum.right()) + 6, barRow), QColor(Qt::black));
    // The "1" over the sum stands at the bar's middle.
    EXPECT_NEAR(one.center().x(), (160 + sum.right()) / 2, 2.5);
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("R1 = 15kOhms : R2 = 5.6kOhms : R3 = 2.7kOhms."));
    EXPECT_EQ(window->InputValues->width() * 15, 1935);
}

// The main bar on row 75.67 runs clear above the small numerators "1" and
// under the "1" over the sum.
TEST_F(TB_ParallelRTest, MainBarClearsTheSmallNumerators)
{
    ASSERT_NE(open(), nullptr);
    const double mainBar = 1135.0 / 15;
    QList<QRectF> ones;
    for (const auto& entry : window->Picture1->textLog())
        if (entry.text == QStringLiteral("1"))
            ones << entry.ink;
    ASSERT_EQ(ones.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(ones.at(i).top(), mainBar + 1) << "small numerator " << i + 1;
    EXPECT_LT(ones.at(3).bottom(), mainBar);
}

TEST_F(TB_ParallelRTest, CombinesTheResistorsThatHaveAValue)
{
    open();
    enter(1, QStringLiteral("1000"));
    // R2 not yet entered is left out rather than dividing by zero.
    EXPECT_EQ(result(0), QStringLiteral("1k"));
    enter(2, QStringLiteral("1000"));
    EXPECT_EQ(result(0), QStringLiteral("500R"));

    window->Combo1->setListIndex(1);
    enter(1, QStringLiteral("15000"));
    enter(2, QStringLiteral("5600"));
    enter(3, QStringLiteral("2700"));
    EXPECT_NEAR(window->EquivalentResistance, 1624.41, 0.01);
    EXPECT_EQ(result(0), QStringLiteral("1.62k"));
}

TEST_F(TB_ParallelRTest, WithoutAnyShownValueTheLastResultStays)
{
    open();
    window->Combo1->setListIndex(1);
    enter(3, QStringLiteral("330"));
    ASSERT_EQ(result(0), QStringLiteral("330R"));
    // Back to two resistors, neither with a value: nothing to combine.
    window->Combo1->setListIndex(0);
    EXPECT_EQ(result(0), QStringLiteral("330R"));
    EXPECT_EQ(window->EquivalentResistance, 330.0);
}

} // namespace
