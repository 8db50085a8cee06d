#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "toolbox/TB_SeriesR.h"

namespace {

class TB_SeriesRTest : public DcCalculatorFixture<TB_SeriesR> {
protected:
    TB_SeriesRTest() : DcCalculatorFixture("TB_SeriesR") {}
};

TEST_F(TB_SeriesRTest, ShowsTheSeriesFormula)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Series Resistors."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Equivalent Value of Series Resistors."));
    EXPECT_EQ(pictureTexts(window), QStringList{"Total Resistance = R1 + R2 + R3   ..."});
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("R1 = 10k : R2 = 1.5k : R3 = 4.7k."));
    EXPECT_EQ(window->InputValues->width() * 15, 2055);
}

TEST_F(TB_SeriesRTest, AddsTheResistorsThatHaveAValue)
{
    open();
    window->Combo1->setListIndex(1); // three resistors
    enter(1, QStringLiteral("10000"));
    EXPECT_EQ(result(0), QStringLiteral("10k"));
    // R2 not yet entered adds nothing.
    enter(3, QStringLiteral("4700"));
    EXPECT_EQ(result(0), QStringLiteral("14.70k"));
    enter(2, QStringLiteral("1500"));
    EXPECT_EQ(result(0), QStringLiteral("16.20k"));
    EXPECT_DOUBLE_EQ(window->EquivalentResistance, 16200.0);
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("16200ohms"));
}

// The house rule for results that cannot be worked out: a sum beyond single
// precision shows "out of range", never the previous total.
TEST_F(TB_SeriesRTest, ASumBeyondSinglePrecisionShowsOutOfRange)
{
    open();
    window->Combo1->setListIndex(0); // two resistors
    enter(1, QStringLiteral("3") + QString(38, QLatin1Char('0')));
    const QString first = result(0);
    EXPECT_NE(first, QStringLiteral("out of range"));
    enter(2, QStringLiteral("3") + QString(38, QLatin1Char('0')));
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
    // A value back in range gives a total again.
    enter(2, QStringLiteral("1000"));
    EXPECT_EQ(result(0), first);
}

} // namespace
