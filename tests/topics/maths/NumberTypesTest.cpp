/*
 * Tests the number window from two sides: the drawn pages of its six sub-topics, and the static
 * arithmetic functions beneath them. The page tests open a sub-topic through the fixture, may
 * enter values by button index, then read the logged texts, the toolbar state or the window's
 * fields. Two parameterised suites run tables of cases, one for the untouched defaults and one for
 * typed values. Opening has to come before entering, because opening a sub-topic puts the default
 * values back. The arithmetic tests need no window and pin down the edge cases, such as 0 and 1,
 * on which the pages rely.
 */
#include "topics/maths/NumberWindowFixture.h"

#include "app/WorkedLineCheck.h"
#include "contents/FormNumbers.h"
#include "platform/PictureBox.h"
#include "topics/maths/NumberTypes.h"

#include <vector>

namespace {

// Used as the index into SelectedSubTopic. The name has to match the one given to the fixture's
// constructor, or the check there would read the entry of another form.
constexpr int16_t Number = formNumberOf("NumberTypes");

class NumberTypesTest : public NumberWindowFixture<NumberTypes> {
protected:
    NumberTypesTest() : NumberWindowFixture(QStringLiteral("NumberTypes")) {}

    // The lowest and highest y of the drawn texts, in picture units.
    std::pair<double, double> textRows() const
    {
        // Both start values lie far outside the picture, so the first entry replaces both. An
        // empty log returns {1e9, -1e9}, which would satisfy the bounds in
        // ManyFactorsStayOnThePage; that test therefore looks for drawn factors first.
        double top = 1e9;
        double bottom = -1e9;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            top = std::min(top, entry.y);
            bottom = std::max(bottom, entry.y);
        }
        return {top, bottom};
    }
};

// ---- Each sub-topic with its defaults -----------------------------------------------------

class NumberTypesDefaultsTest : public NumberTypesTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(NumberTypesDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside a helper only leaves the helper. The macro ends this test as well, so
    // the lines below do not go on to use a page that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("NUMBER TYPES"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(TextOffsetX, 0);
    // The comparison is exact, with no tolerance: a scale reached by arithmetic that rounds
    // differently from the literal would fail.
    EXPECT_EQ(TextScaleY, 1.28);
    // Print, copy, notes and the zoom buttons; no action buttons.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList());
    EXPECT_TRUE(calculations().isEmpty());
}

// Each row starts with the sub-topic number, its title, the button captions and their default
// values, followed by texts the page has to show. The expected texts follow from the defaults: 5 /
// 7 is .714285714285714, written without a leading zero; 64 has the seven factors 1, 2, 4, 8, 16,
// 32 and 64; for 30 and 36 the multiple 180 gives the checks 180 / 30 = 6 and 180 / 36 = 5. A
// changed default therefore changes several texts of its row.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, NumberTypesDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Rational and Irrational Numbers.", {"Numerator", "Denominator"}, {"5", "7"},
                         {"Fraction input  =", "5", "7", "= .714285714285714", "e.g. 714285 in  =",
                          "Divide numerator by denominator to convert to decimal.",
                          "Numerator = 1 , Denominator = 6"}, {}},
        SubTopicDefaults{1, "Factors of N.", {"Value N"}, {"64"},
                         {"N = 64", "1", "2", "32", "is a factor of", "4 = 2 \u00D7 2", "12 = 2 \u00D7 2 \u00D7 3",
                          "19   is a Prime Number", "20 = 2 \u00D7 2 \u00D7 5", "Integer Numbers = 456, 123, 5"}, {}},
        SubTopicDefaults{2, "Prime Numbers.", {"Value N"}, {"64"},
                         {"N = 64", "Number 64 has 7 factors.", "64   Is not a Prime Number.",
                          "A number having only two factors 1 and itself."}, {}},
        SubTopicDefaults{3, "Prime Factors.", {"Value N"}, {"64"}, {"N = 64", "Prime Factors", "2,"}, {}},
        SubTopicDefaults{4, "Lowest Common Multiple.", {"Value N1", "Value N2"}, {"30", "36"},
                         {"N1 = 30", "N2 = 36", "Prime factors of 30", "5 \u00D7", "3 \u00D7", "= 30", "= 36",
                          "Check.", "= 6", "= 5", "= 180", "Lowest Common Multiple = 180",
                          "Smallest combination which includes all above factors."}, {}},
        SubTopicDefaults{5, "Highest Common Factor.", {"Value N1", "Value N2"}, {"16", "24"},
                         {"N1 = 16", "N2 = 24", "Factors of 16", "Common Factors of 16 and 24",
                          "Highest Common Factor of 16 and 24 is 8"}, {}}));

TEST_F(NumberTypesTest, LowestCommonMultipleMultipliesOutTheDefaults)
{
    ASSERT_NE(open(4), nullptr);
    // 5 × 3 × 2 = 30, 3 × 3 × 2 × 2 = 36 and 5 × 3 × 3 × 2 × 2 = 180.
    const QStringList texts = picture();
    // The count compares whole entries, so a factor drawn with its sign, "2 ×", is not counted as
    // a plain "2".
    EXPECT_EQ(texts.count(QStringLiteral("2")), 5);
    // Within a product the sign goes with each factor but the last. That gives "3 ×" once for 30,
    // twice for 36 and twice for 180, five in all, and "5 ×" once for 30 and once for 180.
    EXPECT_EQ(texts.count(QStringLiteral("3 \u00D7")), 5);
    EXPECT_EQ(texts.count(QStringLiteral("5 \u00D7")), 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("180")));
}

// ---- The sums behind the pages --------------------------------------------------------

TEST(NumberTypesSums, PrimeFactorsFactorsAndMultiples)
{
    // Prime factors come in ascending order and repeat as often as they divide: 788 = 2 × 2 × 197.
    // Comparing vectors checks the order too.
    EXPECT_EQ(NumberTypes::primeFactors(12), (std::vector<int32_t>{2, 2, 3}));
    EXPECT_EQ(NumberTypes::primeFactors(788), (std::vector<int32_t>{2, 2, 197}));
    // 1 has no prime factors. 0 can be divided by 2 for ever without shrinking, so it needs an
    // answer of its own, the empty list.
    EXPECT_TRUE(NumberTypes::primeFactors(1).empty());
    EXPECT_TRUE(NumberTypes::primeFactors(0).empty());
    // Here each divisor appears once, in ascending order, with 1 and the number itself included.
    EXPECT_EQ(NumberTypes::factorsOf(788), (std::vector<int32_t>{1, 2, 4, 197, 394, 788}));
    // 840 = 2 × 2 × 2 × 3 × 5 × 7, which gives 4 × 2 × 2 × 2 = 32 divisors.
    EXPECT_EQ(NumberTypes::factorsOf(840).size(), 32u);
    EXPECT_TRUE(NumberTypes::factorsOf(0).empty());

    struct Pair {
        double a, b;
        // An empty optional means that there is no answer, which is different from an answer of 0.
        std::optional<int32_t> lcm, hcf;
    };
    // For two nonzero numbers the multiple is their product divided by the highest common factor:
    // 328 × 800 / 8 = 32800. With no common factor it is the full product, as in 997 × 991 =
    // 988027, which needs the 32-bit result.
    const Pair pairs[] = {
        {30, 36, 180, 6},    {21, 39, 273, 3},     {34, 45, 1530, 1}, {1, 1, 1, 1},
        // Beyond a hundred multiples of either number, and beyond 16 bits.
        {101, 2, 202, 1},    {7, 1000, 7000, 1},   {328, 800, 32800, 8}, {997, 991, 988027, 1},
        // 0 has no multiple but itself; every number divides 0.
        {0, 16, std::nullopt, 16}, {0, 0, std::nullopt, std::nullopt},
    };
    for (const Pair& p : pairs) {
        // Comparing optionals covers both presence and value. The streamed pair tells which row
        // failed, since the loop carries on after a failure.
        EXPECT_EQ(NumberTypes::lowestCommonMultiple(p.a, p.b), p.lcm) << p.a << " " << p.b;
        EXPECT_EQ(NumberTypes::highestCommonFactor(p.a, p.b), p.hcf) << p.a << " " << p.b;
    }
}

// ---- Entered values ----------------------------------------------------------------------

class NumberTypesEntryTest : public NumberTypesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(NumberTypesEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

// Common start of the range messages. It ends in a space because each case appends the rest, such
// as "has been restricted to 1000".
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

// Buttons count from 0, and label holds the value kept after any limit: 5000 typed as N becomes
// 1000. typedFirst lists button and value pairs that set the scene, so {1, "6"} followed by 4 on
// button 0 makes 4 / 6, simplified by 2 to 2 / 3. Values not mentioned keep their defaults: 2000
// typed as N1 is cut to 1000, and with N2 still 36 the multiple is 9000. The limit depends on the
// sub-topic: 1000 for factors and multiples, 100 for the highest common factor, 32767 for the
// fraction.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTypesEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 1, .typed = "6", .label = "6", .worked = {},
                  .drawn = {"= .833333333333333", "6"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "4", .label = "4", .worked = {},
                  .drawn = {"To simplify fraction, Numerator and Denominator are divided by 2", "= .666666666666667",
                            "Expressed as a simplified fraction", "2", "3"},
                  .typedFirst = {{1, "6"}}},
        // The largest common divisor, however large: 2000 over 4000 is 1 over 2.
        EntryCase{.subTopic = 0, .button = 1, .typed = "4000", .label = "4000", .worked = {},
                  .drawn = {"To simplify fraction, Numerator and Denominator are divided by 2000", "= .5"},
                  .typedFirst = {{0, "2000"}}},
        // A fraction over 0 has no value and nothing to simplify.
        EntryCase{.subTopic = 0, .button = 1, .typed = "0", .label = "0", .worked = {}, .drawn = {"= undefined"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"To simplify fraction, Numerator and Denominator are divided by 7", "= 0"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "997", .label = "997", .worked = {},
                  .drawn = {"Number 997 has 2 factors.", "997   Is a Prime Number."}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "1", .label = "1", .worked = {},
                  .drawn = {"Number 1 has 1 factors.", "1   Is not a Prime Number."}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"Number 0 has 0 factors.", "0   Is not a Prime Number."}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "788", .label = "788", .worked = {},
                  .drawn = {"N = 788", "2,", "197,", "394"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "5000", .label = "1000", .worked = {}, .drawn = {"N = 1000"},
                  .message = Limited + "has been restricted to 1000"},
        // Beyond the 16-bit range the number meets the limit too, not the old value.
        EntryCase{.subTopic = 1, .button = 0, .typed = "40000", .label = "1000", .worked = {}, .drawn = {"N = 1000"},
                  .message = Limited + "has been restricted to 1000"},
        // Without a limit of its own, the largest whole number it holds, said so.
        EntryCase{.subTopic = 0, .button = 0, .typed = "40000", .label = "32767", .worked = {},
                  .drawn = {"Fraction input  =", "32767", "4681"}, .message = Limited + "has been restricted to 32767"},
        EntryCase{.subTopic = 4, .button = 0, .typed = "21", .label = "21", .worked = {},
                  .drawn = {"Lowest Common Multiple = 273", "= 13", "= 7"}, .typedFirst = {{1, "39"}}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "1000", .label = "1000", .worked = {},
                  .drawn = {"Lowest Common Multiple = 7000", "= 1000", "= 7"}, .typedFirst = {{0, "7"}}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "101", .label = "101", .worked = {},
                  .drawn = {"Lowest Common Multiple = 202"}, .typedFirst = {{1, "2"}}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "0", .label = "0", .worked = {}, .drawn = {"N1 = 0"},
                  .message = "Number overflow error.: Cannot continue. Problem with relationship between the "
                             "selected numbers."},
        EntryCase{.subTopic = 4, .button = 0, .typed = "2000", .label = "1000", .worked = {},
                  .drawn = {"Lowest Common Multiple = 9000"}, .message = Limited + "has been restricted to 1000"},
        EntryCase{.subTopic = 5, .button = 0, .typed = "100", .label = "100", .worked = {},
                  .drawn = {"Highest Common Factor of 100 and 56 is 4"}, .typedFirst = {{1, "56"}}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "60", .label = "60", .worked = {},
                  .drawn = {"Highest Common Factor of 60 and 90 is 30"}, .typedFirst = {{1, "90"}}},
        // Every number divides 0: the highest common factor is the other number.
        EntryCase{.subTopic = 5, .button = 0, .typed = "0", .label = "0", .worked = {},
                  .drawn = {"Highest Common Factor of 0 and 24 is 24"}},
        EntryCase{.subTopic = 5, .button = 1, .typed = "500", .label = "100", .worked = {},
                  .drawn = {"Highest Common Factor of 16 and 100 is 4"},
                  .message = Limited + "has been restricted to 100"}));

// ---- Long factor lists stay on the page ----------------------------------------------------

TEST_F(NumberTypesTest, ManyFactorsStayOnThePage)
{
    // These three sub-topics work on the single value N. 840 puts the most strain on the layout:
    // no number up to the limit of 1000 has more than its 32 factors.
    for (int sub : {1, 2, 3}) {
        ASSERT_NE(open(sub), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QStringLiteral("840")));
        const QString texts = drawing();
        // Every factor of 840 appears, the last ones in a list after the rows.
        EXPECT_TRUE(texts.contains(QStringLiteral("420, 840")) || texts.contains(QStringLiteral(", 840")))
            << sub << ": " << texts.toStdString();
        const auto [top, bottom] = textRows();
        EXPECT_GE(top, 0);
        // Only the logged y of each text is compared, without its height, so the bound keeps 10
        // units free at the foot of the picture.
        EXPECT_LT(bottom, window->Picture1->scaleHeight() - 10) << sub;
        if (sub == 2)
            EXPECT_TRUE(picture().contains(QStringLiteral("Number 840 has 32 factors.")));
    }
}

TEST_F(NumberTypesTest, LargestCommonMultipleHasItsPrimeRows)
{
    ASSERT_NE(open(4), nullptr);
    // 840 = 2 × 2 × 2 × 3 × 5 × 7 and 990 = 2 × 3 × 3 × 5 × 11. Taking each prime at its higher
    // count gives 8 × 9 × 5 × 7 × 11 = 27720.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("840")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("990")));
    const QStringList texts = picture();
    // 840 has 32 factors, 990 has 24: both get their rows; the multiple is 27720.
    EXPECT_TRUE(texts.contains(QStringLiteral("Prime factors of 840")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Prime factors of 990")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Lowest Common Multiple = 27720")));
    // This matches a whole entry, so the result line "Lowest Common Multiple = 27720" does not
    // satisfy it; the product has to be drawn as well.
    EXPECT_TRUE(texts.contains(QStringLiteral("= 27720")));
}

// The examples beside the typed values ("N1 = 100 : N2 = 56", "N1 = 21 :
// N2 = 39") give no false step, whatever values the page shows.
TEST_F(NumberTypesTest, TheExamplesBesideTypedValuesGiveNoFalseStep)
{
    // Each case changes one button and leaves the other at its default. Typing 21 as N1, for
    // instance, leaves N2 at 36 while the printed example pairs 21 with 39.
    const struct {
        int subTopic;
        int button;
        const char* typed;
    } cases[] = {{5, 0, "0.56"}, {5, 1, "100"}, {4, 0, "21"}, {4, 1, "0.56"}};
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, c.button, QString::fromLatin1(c.typed)));
        const TourStop stop{window, window->formName(), QString(), 0, c.subTopic, QStringLiteral("typed")};
        // Collects the descriptions of all false steps, so that one failure message lists them
        // together with the typed value.
        QStringList found;
        for (const workedcheck::FalseStep& fault : workedcheck::checkStop(stop).falseSteps)
            found << workedcheck::describe(fault);
        EXPECT_TRUE(found.isEmpty()) << c.typed << ": " << found.join(u'\n').toStdString();
    }
}

TEST_F(NumberTypesTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    EXPECT_EQ(window->N, 12);
    // Sub-topic 5 shows N1 and N2, yet opening it also resets the N changed under sub-topic 1.
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->N, 64);
    EXPECT_EQ(window->N1, 16);
    EXPECT_EQ(window->N2, 24);
    // Sub-topics 4 and 5 share the fields N1 and N2 but have different defaults, so moving from
    // one to the other has to replace 16 and 24 with 30 and 36.
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->N1, 30);
    EXPECT_EQ(window->N2, 36);
}

TEST_F(NumberTypesTest, NotesForEverySubTopic)
{
    // Six entries, one for each sub-topic in order from 0 to 5.
    checkNotes({4, 4, 3, 3, 4, 4});
    EXPECT_TRUE(notesTexts().join(u' ').contains(QStringLiteral("12 and 18")));
}

TEST_F(NumberTypesTest, RedrawsQuickly)
{
    checkRedrawTimes(6);
}

} // namespace
