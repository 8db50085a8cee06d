#include "support/Timing.h"
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "shell/WindowServices.h"
#include "toolbox/TB_SeriesCap.h"

namespace {

class TB_SeriesCapTest : public DcCalculatorFixture<TB_SeriesCap> {
protected:
    TB_SeriesCapTest() : DcCalculatorFixture("TB_SeriesCap") {}
};

TEST_F(TB_SeriesCapTest, OpensWithBothFormsOfTheFormulaAndNoResult)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("Series Capacitors."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Equivalent Value of Series Capacitors."));
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Equiv. Capacitance =", "C1 \u00D7 C2", "C1 + C2", "or", "Equiv. Capacitance =", "1",
                           "+     +      +    ...", "1", "C1", "1", "C2", "1", "C3"}));
    // Nothing entered: the design caption and an empty value stay.
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
    // "Test" alternates between the example and the ownership mark.
    EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark());
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("C1 = 47nF : C2 = 5.6\u00B5F : C3 = .001\u00B5F"));
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark());
}

// The main bar on row 75.67 runs under the "1" over the sum and clear above
// the small numerators.
TEST_F(TB_SeriesCapTest, MainBarClearsTheSmallNumerators)
{
    ASSERT_NE(open(), nullptr);
    const double mainBar = 1135.0 / 15;
    QList<QRectF> ones;
    for (const auto& entry : window->Picture1->textLog())
        if (entry.text == QStringLiteral("1"))
            ones << entry.ink;
    ASSERT_EQ(ones.size(), 4);
    EXPECT_LT(ones.at(0).bottom(), mainBar);
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(ones.at(i).top(), mainBar + 1) << "small numerator " << i;
    const QImage picture = window->Picture1->image();
    EXPECT_EQ(picture.pixelColor(171, 75), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(265, 75), QColor(Qt::black));
}

TEST_F(TB_SeriesCapTest, CombinesTheExampleCapacitors)
{
    open();
    window->Combo1->setListIndex(1); // three
    enter(1, QStringLiteral("0.047"));
    EXPECT_EQ(window->Cvalue(0)->caption(), QStringLiteral("47nF"));
    // C2 and C3 shown but not entered are left out: the result is C1.
    EXPECT_EQ(resultName(0), QStringLiteral("Equivalent Capacitance"));
    EXPECT_EQ(result(0), QStringLiteral("47nF"));
    enter(2, QStringLiteral("5.6"));
    enter(3, QStringLiteral(".001"));
    EXPECT_EQ(result(0), QStringLiteral("979pF"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("0.000979\u00B5F"));
    EXPECT_EQ(window->Cvalue(0)->caption(), QStringLiteral("47nF")) << "the toggle reformats only the result";
}

// A capacitor's label shows it with every figure typed, as the other
// calculators' value labels do; the result keeps the display's figures.
TEST_F(TB_SeriesCapTest, ACapacitorReadsAsTyped)
{
    open();
    window->Combo1->setListIndex(0); // two
    const std::pair<const char*, const char*> typed[] = {
        {"2.655", "2.655\u00B5F"}, {"0.125", "125nF"}, {"15.125", "15.125\u00B5F"}, {"0.0012345678", "1.2345678nF"}};
    for (const auto& [text, label] : typed) {
        enter(1, QString::fromLatin1(text));
        EXPECT_EQ(window->Cvalue(0)->caption(), QString::fromUtf8(label)) << text;
    }
    enter(1, QStringLiteral("2.655"));
    enter(2, QStringLiteral("2.655"));
    EXPECT_EQ(result(0), QStringLiteral("1.33\u00B5F"));
}

// With no entered capacitor among those shown there is nothing to combine:
// the value of capacitors no longer counted must not stay on show.
TEST_F(TB_SeriesCapTest, NoEnteredCapacitorShownLeavesNoStaleResult)
{
    open();
    window->Combo1->setListIndex(1); // three
    enter(3, QStringLiteral("4.7"));
    ASSERT_EQ(result(0), QStringLiteral("4.70\u00B5F"));
    window->Combo1->setListIndex(0); // two, neither entered
    EXPECT_EQ(resultName(0), QStringLiteral("Equivalent Capacitance"));
    EXPECT_TRUE(result(0).isEmpty());
    window->Combo1->setListIndex(1);
    EXPECT_EQ(result(0), QStringLiteral("4.70\u00B5F"));
}

TEST_F(TB_SeriesCapTest, AwkwardEntriesNeverShowABrokenNumber)
{
    open();
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("1e41")));
    EXPECT_DOUBLE_EQ(window->CapacitorValues[0], 1e35);
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
    enterAwkwardValues({1, 2});
    enter(1, QStringLiteral("2"));
    enter(2, QStringLiteral("2"));
    EXPECT_EQ(result(0), QStringLiteral("1\u00B5F"));
}

TEST_F(TB_SeriesCapTest, RecalculatesQuickly)
{
    open();
    enter(1, QStringLiteral("2"));
    EXPECT_LT(bestMilliseconds([&] { window->Combo1->setListIndex(4); }), timeLimit(5.0));
}

// Item 9 of the AC Calculations menu opens the window; choosing it again
// while it is open keeps its values.
TEST_F(TB_SeriesCapTest, TheMenuOpensItAndKeepsItsValues)
{
    mainWindow().toolsubmenu2_Click(9);
    window = dynamic_cast<TB_SeriesCap*>(registry().loadedForm(QStringLiteral("TB_SeriesCap")));
    ASSERT_NE(window, nullptr);
    enter(1, QStringLiteral("2"));
    enter(2, QStringLiteral("2"));
    mainWindow().toolsubmenu2_Click(9);
    EXPECT_EQ(window->Cvalue(0)->caption(), QStringLiteral("2\u00B5F"));
    EXPECT_EQ(result(0), QStringLiteral("1\u00B5F"));
}

} // namespace
