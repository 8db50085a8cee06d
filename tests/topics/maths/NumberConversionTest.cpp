/*
 * Drives the NumberConversion window through its five sub-topics and checks its two static sums
 * directly. The window tests open a sub-topic, optionally enter a value, and then compare the
 * texts in the picture, the labels and the messages with literal strings. The sums,
 * significantFigures and roundToPlaces, are called without a window, so a failure there separates
 * wrong arithmetic from wrong drawing. The defaults and the entered values are tables of cases,
 * each case running as its own test. Numbers are compared as text throughout, so a lost trailing
 * zero or an added leading one fails just as a wrong figure does.
 */
#include "topics/maths/NumberWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/maths/NumberConversion.h"

namespace {

// Index of this window in SelectedSubTopic, worked out at compile time from the window's name.
constexpr int16_t ThisForm = formNumberOf("NumberConversion");

// Base of the window tests here. The two parameterised classes below add their case type to it,
// while the NumberConversionSums tests do without it because they need no window.
class NumberConversionTest : public NumberWindowFixture<NumberConversion> {
protected:
    // The same name goes to formNumberOf above. If the two differed, the SelectedSubTopic check
    // would read another window's entry.
    NumberConversionTest() : NumberWindowFixture(QStringLiteral("NumberConversion")) {}
};

// Takes WithParamInterface rather than TestWithParam because the fixture already brings in
// ::testing::Test; TestWithParam would add a second copy of that base.
class NumberConversionDefaultsTest : public NumberConversionTest,
                                     public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(NumberConversionDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside a helper ends only the helper. The wrapper ends this test as well, so
    // the lines below do not go on to use a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("NUMBER CONVERSION"));
    // SelectedSubTopic is shared state outside the window, so it is checked separately from what
    // the window itself shows.
    EXPECT_EQ(SelectedSubTopic[ThisForm], c.subTopic);
    // The same list holds for every sub-topic. Number 4 is absent: the NumberSystems tests expect
    // it only where there is a calculations page, and no case here has worked lines.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    // Only the two conversions to ordinary form, 2 and 3, offer the editor; the others must show
    // no action button at all. TheEditorOpensWhereItsButtonShows relies on the same pair.
    EXPECT_EQ(shownTriggerCaptions(), c.subTopic == 2 || c.subTopic == 3 ? QStringList({"Equation Editor"})
                                                                        : QStringList());
}

// Each row gives the sub-topic, its title, the value buttons, their labels and texts to be found
// in the picture; the closing empty list is for worked lines. The expected results follow from the
// labels: 1.2345 to 3 places is 1.235, and its range is half a unit of the last decimal either
// way, 0.00005, giving 1.23445 to 1.23455. A power such as 10 to the 3 is drawn as two texts, so
// "3" is listed apart from the "× 10" it belongs to.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, NumberConversionDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Rounding Numbers.", {"Number", "Decimal Places"}, {"1.2345", "3"},
                         {"Number to be Rounded.... 1.2345", "No decimal places selected  3",
                          "Rounded to  3 Decimal Places = 1.235", "Decimal Number = 1.99567"}, {}},
        SubTopicDefaults{1, "Significant Figures.", {"Number", "Significant Figs"}, {"1.2345", "3"},
                         {"Decimal Number.... 1.2345", "Possible range of values 1.23445 to 1.23455",
                          "No significant figures selected  3", "Number corrected to 3 significant figures = 1.23",
                          "Decimal Number = 6842.561"}, {}},
        SubTopicDefaults{2, "Exponent To Ordinary Form.", {"Exponent Form"}, {"123E-2"},
                         {"Number in Exponent Form. 123E-2", "Ordinary =  1.23", "Format of Exponent Values.",
                          "12.3E+6", "6.5E-5."}, {}},
        SubTopicDefaults{3, "Standard Form or Index (SI) To Ordinary Form.", {"Base Number", "Index"},
                         {"2.123456", "3"},
                         {"Number in Standard Form = 2.123456 \u00D7 10", "3", "Index = 3", "=  2.123456",
                          "\u00D7 10", "Ordinary form = 2123.456", "4.3 \u00D7 10^4"}, {}},
        SubTopicDefaults{4, "Ordinary to Standard Form or Index (SI).", {"Ordinary Form"}, {"129.85"},
                         {"Number in Ordinary Form.  129.85", "Standard Form. 1.2985 \u00D7 10", "2", "=  1.2985",
                          "Note: 10", "= 1 and 10", "Decimal Numbers = 46256.25  :  0.2356"}, {}}));

// The number of steps follows the size of the power. Index 3 multiplies 2.123456 by ten three
// times to reach 2123.456, and 129.85 is 1.2985 times ten twice.
TEST_F(NumberConversionTest, WorkedLinesStepOncePerPowerOfTen)
{
    ASSERT_NE(open(3), nullptr);
    // count() compares whole strings, so only a "× 10" drawn by itself is counted; the heading
    // "Number in Standard Form = 2.123456 × 10" is not.
    EXPECT_EQ(picture().count(QStringLiteral("\u00D7 10")), 3);
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(picture().count(QStringLiteral("\u00D7 10")), 2);
}

// Works on the number as text and returns text. The inputs start with a space and the results must
// not; a value below 1 keeps no zero before its point, as in ".0046".
TEST(NumberConversionSums, SignificantFigures)
{
    struct Case {
        const char* text;
        int figures;
        const char* corrected;
    };
    // Figures dropped before the point become zeros, so 6842 to 2 is 6800, while those after it
    // vanish. Asking for more figures than there are changes nothing: 1.2345 to 9 stays 1.2345.
    // When a carry adds a leading figure, no zero is kept after the point: 9.96 to 2 becomes 10,
    // not 10.0. In exponent form only the part before the E is rounded.
    const Case cases[] = {
        {" 1.2345", 3, "1.23"}, {" 6842.561", 5, "6842.6"}, {" 6842", 2, "6800"}, {" .00456", 2, ".0046"},
        {" 10", 1, "10"},       {" 1.2345", 9, "1.2345"},   {" 1.2345", 0, "0"},  // no figures at all
        // Rounding that carries into a new leading figure.
        {" 9.96", 2, "10"},     {" 96", 1, "100"},          {" .0999", 1, ".1"},
        {" 1.234568E+07", 3, "1.23E+07"},                   {" 0", 3, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberConversion::significantFigures(QString::fromUtf8(c.text), c.figures),
                  QString::fromUtf8(c.corrected))
            << c.text << " to " << c.figures;
}

// Unlike significantFigures, this keeps trailing zeros up to the places asked: 1.9996 to 3 is
// "2.000", and 0.004 to 2 is ".00". With 0 places no point is printed.
TEST(NumberConversionSums, RoundingKeepsEveryPlaceAsked)
{
    using R = NumberConversion::RoundingError;
    // When an error is expected the rounded text must be empty, so a refused rounding cannot leave
    // a number behind to be shown.
    struct Case {
        double number;
        int places;
        R error;
        const char* rounded;
    };
    // 1.99567 has five decimals, so 5 places return it unchanged and 6 are refused; a whole number
    // such as 5 is refused with an error of its own. The nearest double to 2.675 is 2.67499999...,
    // which plain binary rounding would take down to 2.67, but the expected answer is 2.68.
    const Case cases[] = {
        {1.99567, 3, R::None, "1.996"},  {1.99567, 5, R::None, "1.99567"}, {1.99567, 6, R::TooManyPlaces, ""},
        {1.9996, 3, R::None, "2.000"},   {1.2345, 0, R::None, "1"},        {5, 2, R::WholeNumber, ""},
        {12345678.5, 1, R::None, "12345678.5"}, {0.125, 2, R::None, ".13"},
        // Rounded on the figures written, not on the single just below the half.
        {2.675, 2, R::None, "2.68"},     {1.005, 2, R::None, "1.01"},      {0.285, 2, R::None, ".29"},
        {4.365, 2, R::None, "4.37"},     {0.004, 2, R::None, ".00"},       {0.006, 2, R::None, ".01"},
        {0.5, 0, R::None, "1"},          {0.4, 0, R::None, "0"},           {9.995, 2, R::None, "10.00"},
    };
    for (const Case& c : cases) {
        // The error and the text are checked separately, so one failing case reports both.
        const NumberConversion::Rounding r = NumberConversion::roundToPlaces(c.number, c.places);
        EXPECT_EQ(r.error, c.error) << c.number << " to " << c.places;
        EXPECT_EQ(r.rounded, QString::fromUtf8(c.rounded)) << c.number << " to " << c.places;
    }
}

class NumberConversionEntryTest : public NumberConversionTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(NumberConversionEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

// Common start of the range messages. Each case adds the ending: "must be greater than" at the
// lower limit, "has been restricted to" at the upper one.
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

// Each case types one value on one button, after any typedFirst entries; a value not entered keeps
// its default. Typing 6 places alone therefore works on 1.2345, whose four decimals are too few,
// and brings the error. Fields must be named in their declared order, as C++20 requires, with
// .typedFirst last. The label can differ from the typed text: an index of 12 is cut to 9, and -3
// reads "(-3)". The possible range depends on the last figure typed: 6842 gives 6841.5 to 6842.5,
// whatever number of significant figures is asked for.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberConversionEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 1, .typed = "3", .label = "3", .worked = {},
                  .drawn = {"Rounded to  3 Decimal Places = 1.996"}, .typedFirst = {{0, "1.99567"}}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "5", .label = "5", .worked = {},
                  .drawn = {"Rounded to  5 Decimal Places = 1.99567"}, .typedFirst = {{0, "1.99567"}}},
        // Rounding that carries still shows the places asked for.
        EntryCase{.subTopic = 0, .button = 0, .typed = "1.9996", .label = "1.9996", .worked = {},
                  .drawn = {"Rounded to  3 Decimal Places = 2.000"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"Rounded to  0 Decimal Places = 1"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "6", .label = "6", .worked = {},
                  .drawn = {"No decimal places selected  6"},
                  .message = "Rounding error.: Error. You have selected too many decimal places."},
        EntryCase{.subTopic = 0, .button = 0, .typed = "5", .label = "5", .worked = {},
                  .drawn = {"Number to be Rounded.... 5"},
                  .message = "Rounding error.: Error. You have either input an integer or whole number,\nor your "
                             "number is too large."},
        EntryCase{.subTopic = 0, .button = 0, .typed = "0", .label = "1.123456", .worked = {},
                  .drawn = {"Number to be Rounded.... 1.123456", "Rounded to  3 Decimal Places = 1.123"}},
        EntryCase{.subTopic = 1, .button = 1, .typed = "5", .label = "5", .worked = {},
                  .drawn = {"Number corrected to 5 significant figures = 6842.6"}, .typedFirst = {{0, "6842.561"}}},
        EntryCase{.subTopic = 1, .button = 1, .typed = "2", .label = "2", .worked = {},
                  .drawn = {"Number corrected to 2 significant figures = 6800",
                            "Possible range of values 6841.5 to 6842.5"},
                  .typedFirst = {{0, "6842"}}},
        EntryCase{.subTopic = 1, .button = 1, .typed = "2", .label = "2", .worked = {},
                  .drawn = {"Number corrected to 2 significant figures = 10"}, .typedFirst = {{0, "9.96"}}},
        // An eight-figure number reads in its plain figures, and its range
        // is half a unit of its last figure either way.
        EntryCase{.subTopic = 1, .button = 0, .typed = "12345678", .label = "12345678", .worked = {},
                  .drawn = {"Decimal Number.... 12345678", "Possible range of values 12345677.5 to 12345678.5",
                            "Number corrected to 3 significant figures = 12300000"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "1.2345678", .label = "1.2345678", .worked = {},
                  .drawn = {"Decimal Number.... 1.2345678", "Possible range of values 1.23456775 to 1.23456785"}},
        // The number shows as typed, and rounds to every place it has.
        EntryCase{.subTopic = 0, .button = 0, .typed = "12345.678", .label = "12345.678", .worked = {},
                  .drawn = {"Number to be Rounded.... 12345.678", "Rounded to  3 Decimal Places = 12345.678"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "2", .label = "2", .worked = {},
                  .drawn = {"Rounded to  2 Decimal Places = 12345.68"}, .typedFirst = {{0, "12345.678"}}},
        // A number of up to fifteen figures is held and shown as typed.
        EntryCase{.subTopic = 1, .button = 0, .typed = "123456789", .label = "123456789", .worked = {},
                  .drawn = {"Decimal Number.... 123456789", "Possible range of values 123456788.5 to 123456789.5",
                            "Number corrected to 3 significant figures = 123000000"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "987654321", .label = "987654321", .worked = {},
                  .drawn = {"Decimal Number.... 987654321", "Number corrected to 3 significant figures = 988000000"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "1.23456789", .label = "1.23456789", .worked = {},
                  .drawn = {"Decimal Number.... 1.23456789", "Possible range of values 1.234567885 to 1.234567895"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "123456789.5", .label = "123456789.5", .worked = {},
                  .drawn = {"Number to be Rounded.... 123456789.5"},
                  .message = "Rounding error.: Error. You have selected too many decimal places."},
        EntryCase{.subTopic = 2, .button = 0, .typed = "55E-4", .label = "55E-4", .worked = {},
                  .drawn = {"Number in Exponent Form. 55E-4", "Ordinary =  .0055"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "12.3E+6", .label = "12.3E+6", .worked = {},
                  .drawn = {"Ordinary =  12300000"}},
        // A listed example reads in ordinary form.
        EntryCase{.subTopic = 2, .button = 0, .typed = "6.5E-5", .label = "6.5E-5", .worked = {},
                  .drawn = {"Ordinary =  .000065"}},
        // A refused entry leaves the value in use and its label.
        EntryCase{.subTopic = 2, .button = 0, .typed = "5.5", .label = "123E-2", .worked = {},
                  .drawn = {"Ordinary =  1.23"}, .message = "Incorrect input: Number input in Ordinary Form."},
        // A second exponent is held back by the value-entry window, which
        // asks before it takes 1E2 as it stands.
        EntryCase{.subTopic = 2, .button = 0, .typed = "1E2E3", .label = "1E2", .worked = {},
                  .drawn = {"Ordinary =  100"}, .message = "Keys not taken.: Not taken: \"E3\""},
        // Out of range: the limit in exponent form, which then converts.
        EntryCase{.subTopic = 2, .button = 0, .typed = "0E0", .label = "1.00E-11", .worked = {},
                  .drawn = {"Ordinary =  .00000000001"}, .message = Limited + "must be greater than 1.00E-11"},
        EntryCase{.subTopic = 2, .button = 0, .typed = "2E12", .label = "1.00E+11", .worked = {},
                  .drawn = {"Ordinary =  100000000000"}, .message = Limited + "has been restricted to 1.00E+11"},
        // A whole-number base is named as not in standard form, and then worked as entered.
        EntryCase{.subTopic = 3, .button = 0, .typed = "6", .label = "6", .worked = {},
                  .drawn = {"Number in Standard Form = 6 \u00D7 10", "Ordinary form = 6000"},
                  .message = "Format error.: Error. Number you have input is. 6  which is not in standard form.\n"
                             "There should one digit before a decimal point, i.e. 6.4 or 1.234\nSee topic Notes."},
        EntryCase{.subTopic = 3, .button = 1, .typed = "9", .label = "9", .worked = {},
                  .drawn = {"Ordinary form = 9900000000"}, .typedFirst = {{0, "9.9"}}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "-3", .label = "(-3)", .worked = {},
                  .drawn = {"Ordinary form = .002123456", "Index = (-3)", "\u00F7 10"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"Ordinary form = 2.123456"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "-9", .label = "(-9)", .worked = {},
                  .drawn = {"Ordinary form = .000000002123456"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "12", .label = "9", .worked = {},
                  .drawn = {"Index = 9"}, .message = Limited + "has been restricted to 9"},
        EntryCase{.subTopic = 3, .button = 0, .typed = "12", .label = "9.9", .worked = {},
                  .drawn = {"Number in Standard Form = 9.9 \u00D7 10"}, .message = Limited + "has been restricted to 9.9"},
        EntryCase{.subTopic = 3, .button = 0, .typed = "0", .label = "1.23456", .worked = {},
                  .drawn = {"Number in Standard Form = 1.23456 \u00D7 10"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = ".0004516", .label = ".0004516", .worked = {},
                  .drawn = {"Standard Form. 4.516 \u00D7 10", "-4", "=  4.516"}},
        // The ordinary form of a small number is written out, on the page
        // and in the label.
        EntryCase{.subTopic = 4, .button = 0, .typed = "0.0000047", .label = ".0000047", .worked = {},
                  .drawn = {"Number in Ordinary Form.  .0000047", "Standard Form. 4.7 \u00D7 10", "-6"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "46256.25", .label = "46256.25", .worked = {},
                  .drawn = {"Standard Form. 4.625625 \u00D7 10", "4"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "1", .label = "1", .worked = {},
                  .drawn = {"Standard Form. 1 \u00D7 10", "0"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "10", .label = "10", .worked = {},
                  .drawn = {"Standard Form. 1 \u00D7 10", "1", "=  1"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"Number in Ordinary Form.  1.23456", "Standard Form. 1.23456 \u00D7 10"}}));

// One step per power of ten would need 30 lines for the first number, so the working is shortened
// with an ellipsis. Both directions are tried, a large number and then a small one, in the same
// open window.
TEST_F(NumberConversionTest, LongWorkedLinesStayOnThePage)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1") + QString(30, u'0')));
    EXPECT_TRUE(picture().contains(QStringLiteral("\u2026")));
    // The power is a text of its own: 1 followed by 30 zeros is 1 × 10 to the 30.
    EXPECT_TRUE(picture().contains(QStringLiteral("30")));
    // Comparing with an empty list makes a failure print the texts that ran over.
    EXPECT_EQ(textsPastRightEdge(), QStringList());
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.") + QString(20, u'0') + QStringLiteral("5")));
    // Twenty zeros after the point put the 5 in the 21st decimal place, hence 5 × 10 to the -21.
    EXPECT_TRUE(picture().contains(QStringLiteral("-21")));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
}

// Covers the same two sub-topics whose defaults show the "Equation Editor" button; giving the
// button to another one means changing both tests.
TEST_F(NumberConversionTest, TheEditorOpensWhereItsButtonShows)
{
    checkEditorOpens(2);
    checkEditorOpens(3);
}

TEST_F(NumberConversionTest, NotesForEverySubTopic)
{
    // One number per sub-topic, in order from 0 to 4.
    checkNotes({4, 4, 3, 4, 4});
}

TEST_F(NumberConversionTest, RedrawsQuickly)
{
    // The number of sub-topics, not the index of the last one, which is 4.
    checkRedrawTimes(5);
}

} // namespace
