/*
 * Tests the windows that add and subtract lists of signed numbers. Both choose how many values
 * take part from a count list and show each value in its own label, so they share a fixture
 * template and differ in the window type and name passed to it. The tests cover signs, hidden
 * values, and numbers at the limits of single precision.
 */
#include "DcCalculatorFixture.h"
#include "RawValueEntry.h"

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Frame.h"
#include "shell/WindowServices.h"
#include "toolbox/TB_Addpos.h"
#include "toolbox/TB_Subpos.h"

namespace {

template <class Window>
class SignedNumberTest : public DcCalculatorFixture<Window> {
protected:
    using DcCalculatorFixture<Window>::DcCalculatorFixture;

    void chooseCount(int count) { this->window->Combo1->setListIndex(count - 2); }
    // Labels count from 0 and buttons from 1, so the value entered with button n is read back as
    // nvalue(n - 1).
    QString nvalue(int index) const { return this->window->Nvalue(index)->caption(); }
};

class TB_AddposTest : public SignedNumberTest<TB_Addpos> {
protected:
    TB_AddposTest() : SignedNumberTest("TB_Addpos") {}
};

class TB_SubposTest : public SignedNumberTest<TB_Subpos> {
protected:
    TB_SubposTest() : SignedNumberTest("TB_Subpos") {}
};

TEST_F(TB_AddposTest, TheExampleAddsUp)
{
    open();
    EXPECT_EQ(window->caption(), QStringLiteral("Adding Positive and Negative Numbers."));
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Values to be Added."));
    EXPECT_EQ(pictureTexts(window), QStringList({"Total = n1   +   (-n2)   +   n3  + ....."}));
    EXPECT_EQ(resultName(0), QStringLiteral("Total"));
    EXPECT_EQ(result(0), QStringLiteral("0"));
    // The box holds the toolbox mark until TestInput is clicked, which replaces it with the
    // example typed in below.
    EXPECT_EQ(window->TestInputBox->caption(), ToolboxMark());
    window->TestInput->click();
    EXPECT_EQ(window->TestInputBox->caption(), QStringLiteral("n1 = 456 : n2 = -30.14 : n3 = -126.4"));
    chooseCount(3);
    const char* entries[] = {"456", "-30.14", "-126.4"};
    // Negative values are bracketed and fractions get two decimals, while whole numbers stay bare.
    // The total is 456 - 30.14 - 126.4 = 299.46.
    const char* labels[] = {"456", "(-30.14)", "(-126.40)"};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(window->SelectButton(n)->caption(), QStringLiteral("N%1").arg(n));
        enter(n, QString::fromLatin1(entries[n - 1]));
        EXPECT_EQ(nvalue(n - 1), QString::fromLatin1(labels[n - 1]));
    }
    EXPECT_EQ(result(0), QStringLiteral("299.46"));
    window->formatting->click();
    EXPECT_EQ(result(0), QStringLiteral("299.46"));
    EXPECT_EQ(nvalue(2), QStringLiteral("(-126.40)")) << "the labels keep their form";
}

TEST_F(TB_AddposTest, HiddenValuesStayAndCountAgain)
{
    open();
    chooseCount(4);
    enter(4, QStringLiteral("12"));
    // The three values not entered count as zero.
    EXPECT_EQ(result(0), QStringLiteral("12"));
    chooseCount(2);
    EXPECT_FALSE(window->SelectButton(4)->isVisible());
    EXPECT_EQ(result(0), QStringLiteral("0"));
    chooseCount(4);
    EXPECT_EQ(nvalue(3), QStringLiteral("12"));
    EXPECT_EQ(result(0), QStringLiteral("12"));
    enter(1, QStringLiteral("0.05"));
    EXPECT_EQ(result(0), QStringLiteral("12.05"));
}

// A whole number a single cannot hold reads as typed, in its label and in
// the total, not as the single's 123456792.
TEST_F(TB_AddposTest, LargeWholeNumbersReadAsTyped)
{
    open();
    chooseCount(2);
    // Singles near this size are 8 apart, so one would turn 123456789 into 123456792 and the total
    // into 123456791.
    enter(1, QStringLiteral("123456789"));
    EXPECT_EQ(nvalue(0), QStringLiteral("123456789"));
    enter(2, QStringLiteral("-1"));
    EXPECT_EQ(result(0), QStringLiteral("123456788"));
}

TEST_F(TB_SubposTest, TheExampleSubtractsFromLeftToRight)
{
    open();
    EXPECT_EQ(window->Frame3D1->caption(), QStringLiteral("Subtracted Values."));
    EXPECT_EQ(resultName(0), QStringLiteral("Number of values 2"));
    EXPECT_EQ(result(0), QStringLiteral("0"));
    chooseCount(3);
    EXPECT_EQ(resultName(0), QStringLiteral("Number of values 3"));
    enter(1, QStringLiteral("-456"));
    enter(2, QStringLiteral("-30.14"));
    enter(3, QStringLiteral("126.4"));
    // The first value is the starting point and the others are taken from it: -456 + 30.14 =
    // -425.86, then less 126.4 gives -552.26. With the count back at 2 the last step drops out.
    EXPECT_EQ(result(0), QStringLiteral("(-552.26)"));
    chooseCount(2);
    EXPECT_EQ(result(0), QStringLiteral("(-425.86)"));
}

// A total beyond what a single can hold leaves the program running and the
// result says so.
TEST_F(TB_AddposTest, TotalsBeyondTheSingleRange)
{
    open();
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(pressButton(n));
        // Each 3e38 fits a single, whose limit is about 3.4e38; only the sum does not.
        ASSERT_TRUE(acceptRawEntry(registry(), QStringLiteral("3e38")));
    }
    expectNoBrokenNumbers();
    // The comparison is exact, so entries and total must be held in double precision; rounding
    // 3e38 to a single on the way would already make it fail.
    EXPECT_EQ(window->ValuesTotal, 6e38);
    EXPECT_EQ(result(0), QStringLiteral("out of range"));
}

} // namespace
