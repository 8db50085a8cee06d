/*
 * Tests a window that either takes a square root or rounds a number to a chosen count of decimal
 * places. The list of places is visible only for rounding, yet the chosen count survives a switch
 * to the square root while the entered number is cleared. Entering a number and choosing the
 * places each refresh the result, so a test may do them one after the other.
 */
#include "OptionCalculatorFixture.h"

#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "toolbox/TB_Rounding.h"

namespace {

class TB_RoundingTest : public OptionCalculatorFixture<TB_Rounding> {
protected:
    TB_RoundingTest() : OptionCalculatorFixture("TB_Rounding") {}

    // List positions start at 0 and places at 1, so three places is position 2.
    void choosePlaces(int places) { window->Combo1->setListIndex(places - 1); }
};

TEST_F(TB_RoundingTest, SquareRootInBothFormats)
{
    const CalculatorOptionCase root = {0, "Determine the Square Root of a Number.", {"Decimal No."},
                                       {"Positive Decimal No."}, {"N", "= n when N = n\u00B2"}, "Square root 2.54", {"2.54"}, {"2.54"},
                                       "Square root of N ", "1.59", "1.593738"};
    open();
    EXPECT_FALSE(window->Combo1->isVisible());
    // Going to rounding first makes the square root a real change of option, which also has to
    // bring back its own captions.
    window->SelectOption(1)->click();
    chooseOption(root);
    enterOptionValues(root);
    enter(0, QStringLiteral("16"));
    // An exact root drops its decimals, unlike 1.59 above.
    EXPECT_EQ(result(0), QStringLiteral("4"));
}

TEST_F(TB_RoundingTest, RoundsToTheChosenPlaces)
{
    struct Case {
        const char* entry;
        int places;
        const char* rounded;
    };
    // Rounded texts drop trailing zeros and a leading zero but keep the point once they round: 7
    // gives "7." and 0.456 gives ".46". Halves go up: 2.675 gives 2.68 although the nearest double
    // lies slightly below 2.675. A carry may lengthen the number, as 9.9999 to 10.
    const Case cases[] = {{"123.123456789", 3, "123.123"}, {"123.123456789", 6, "123.123457"},
                          {"123.123456789", 1, "123.1"},   {"2.5", 2, "2.5"},
                          {"7", 1, "7."},                  {"0.456", 2, ".46"},
                          {"2.675", 2, "2.68"},            {"0.0000005", 6, ".000001"},
                          {"9.9999", 3, "10."}};
    open();
    window->SelectOption(1)->click();
    EXPECT_TRUE(window->Combo1->isVisible());
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Round a Number to n Decimal Places."));
    EXPECT_EQ(resultName(0), QStringLiteral("To 1 decimal places"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        enter(0, QString::fromLatin1(c.entry));
        // The count comes after the entry, so the number is first rounded to the previous case's
        // places and then again to its own.
        choosePlaces(c.places);
        EXPECT_EQ(window->DecimalPlaces, c.places);
        EXPECT_EQ(resultName(0), QStringLiteral("To %1 decimal places").arg(c.places));
        EXPECT_EQ(result(0), QString::fromLatin1(c.rounded));
    }
    EXPECT_EQ(inputLabel(0), QStringLiteral("9.9999")) << "the number shows all its digits";
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("10.")) << "the format toggle leaves rounding alone";
}

TEST_F(TB_RoundingTest, SquareRootAgainKeepsThePlacesAndHidesTheList)
{
    open();
    window->SelectOption(1)->click();
    enter(0, QStringLiteral("1.23456"));
    choosePlaces(4);
    window->SelectOption(0)->click();
    EXPECT_FALSE(window->Combo1->isVisible());
    // The places outlive the change of option; the number, its label and the result do not.
    EXPECT_EQ(window->DecimalPlaces, 4);
    EXPECT_EQ(window->EnteredNumber, 0.0);
    EXPECT_TRUE(inputLabel(0).isEmpty());
    EXPECT_TRUE(result(0).isEmpty());
    EXPECT_EQ(resultName(0), QStringLiteral("Square root of N "));
}

} // namespace
