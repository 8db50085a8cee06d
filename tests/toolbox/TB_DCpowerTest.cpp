#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "platform/OptionButton.h"
#include "toolbox/TB_DCpower.h"

namespace {

class TB_DCpowerTest : public DcCalculatorFixture<TB_DCpower> {
protected:
    TB_DCpowerTest() : DcCalculatorFixture("TB_DCpower") {}
};

TEST_F(TB_DCpowerTest, OpensOnVoltageAndCurrent)
{
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("DC Power."));
    EXPECT_EQ(window->Frame3D2->caption(), QStringLiteral("Known values. "));
    // A doubled ampersand shows as one "&".
    EXPECT_EQ(window->SelectOption(0)->caption(), QStringLiteral("Voltage && Current"));
    EXPECT_EQ(window->SelectOption(2)->caption(), QStringLiteral("Current && Resistance"));
    EXPECT_EQ(window->SelectOption(1)->width() * 15, 2175);
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("To find Dissipated Power."));
    EXPECT_EQ(pictureTexts(window),
              (QStringList{"Power = V \u00D7 I", "V = Applied Voltage.", "I = Circuit Current."}));
    EXPECT_EQ(resultName(0), QStringLiteral("Result"));
    EXPECT_TRUE(result(0).isEmpty());
}

struct PowerCase {
    int option;
    QStringList buttons;
    QStringList kinds;
    QStringList figure;
    const char* example;
    QStringList entries;
    QStringList labels;
    double power;
    const char* prefixed;
    const char* plain;
};

const PowerCase powerCases[] = {
    {0, {"Voltage", "Current"}, {"Positive Voltage.", "Current."},
     {"Power = V \u00D7 I", "V = Applied Voltage.", "I = Circuit Current."}, "V = 250V : I = 125mA.",
     {"250", "0.125"}, {"250V", "125mA"}, 31.25, "31.25W", "31.25W"},
    {1, {"Applied Voltage", "Resistance"}, {"Positive Voltage.", "Resistance."},
     {"Power =", "V\u00B2", "R", "V = Applied Voltage.", "R = Resistance Value."}, "V = 500V : R =  250ohms.",
     {"500", "250"}, {"500V", "250R"}, 1000, "1kW", "1000W"},
    {2, {"Current", "Resistance"}, {"Current.", "Resistance."},
     {"Power = I\u00B2 \u00D7 R", "I = Circuit current.", "R = Resistance Value."}, "I = 12.5mA. : R = 5.6kOhms.",
     {"0.0125", "5600"}, {"12.50mA", "5.60k"}, 0.875, "875mW", "0.875W"},
};

TEST_F(TB_DCpowerTest, EachKnownPairGivesThePower)
{
    open();
    for (const PowerCase& c : powerCases) {
        SCOPED_TRACE(c.option);
        const qsizetype before = pictureTexts(window).size();
        window->SelectOption(c.option)->click();
        EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("To find Dissipated Power."));
        EXPECT_EQ(pictureTexts(window).mid(before), c.figure);
        EXPECT_EQ(window->SelectButton(0)->caption(), c.buttons[0]);
        EXPECT_EQ(window->SelectButton(1)->caption(), c.buttons[1]);
        window->TestInput->click();
        EXPECT_EQ(window->TestInputBox->caption(), QString::fromUtf8(c.example));

        for (int button = 0; button < 2; ++button) {
            ASSERT_TRUE(pressButton(button));
            EXPECT_EQ(InputValueType, c.kinds[button]);
            ASSERT_TRUE(valueEntry().type(c.entries[button]) && valueEntry().pressOk());
            EXPECT_EQ(inputLabel(button), c.labels[button]);
            EXPECT_EQ(result(0).isEmpty(), button == 0);
        }
        EXPECT_EQ(resultName(0), QStringLiteral("Power Rating"));
        EXPECT_EQ(result(0), QString::fromUtf8(c.prefixed));
        EXPECT_DOUBLE_EQ(window->Power, c.power);
        window->formatting->click();
        EXPECT_EQ(result(0), QString::fromUtf8(c.plain));
        window->formatting->click();
    }
}

TEST_F(TB_DCpowerTest, ChangingThePairKeepsTheResultName)
{
    open();
    enter(0, QStringLiteral("10"));
    enter(1, QStringLiteral("2"));
    ASSERT_EQ(result(0), QStringLiteral("20W"));

    window->SelectOption(1)->click();
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(inputLabel(1).isEmpty());
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Power Rating"));
    EXPECT_EQ(window->Voltage + window->Current + window->Resistance + window->Power, 0.0);
}

TEST_F(TB_DCpowerTest, MissingAndZeroValues)
{
    open();
    window->SelectOption(1)->click();
    // A resistance not yet entered empties the result ...
    enter(0, QStringLiteral("10"));
    EXPECT_TRUE(result(0).isEmpty());
    // ... a zero one cannot: it arrives as 1 ohm.
    enter(1, QStringLiteral("0"));
    EXPECT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(result(0), QStringLiteral("100W"));
    // A negative resistance counts as its magnitude.
    ASSERT_TRUE(pressButton(1) && acceptRawEntry(registry(), QStringLiteral("-4")));
    EXPECT_EQ(inputLabel(1), QStringLiteral("4R"));
    EXPECT_EQ(result(0), QStringLiteral("25W"));

    // A zero current passes through and empties the result.
    window->SelectOption(2)->click();
    enter(1, QStringLiteral("100"));
    enter(0, QStringLiteral("0"));
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(messageBoxes().messages().size(), 1);
}

TEST_F(TB_DCpowerTest, AwkwardEntriesNeverBreakTheWindow)
{
    open();
    for (int option = 0; option < 3; ++option) {
        window->SelectOption(option)->click();
        enterAwkwardValues({0, 1});
        window->formatting->click();
        expectNoBrokenNumbers();
        window->formatting->click();
    }
}

} // namespace
