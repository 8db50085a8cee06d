/*
 * Checks the fractions window by the texts it leaves in its picture. A test opens a sub-topic,
 * gives it values, either by writing the window's fields and calling results() or by typed entry
 * through enterValue, and then reads picture(). Opening comes first, because it puts the default
 * values back and would wipe out fields set earlier. Two tables drive the parameterised tests, one
 * for the defaults and one for the worked steps; the single tests cover decimals, typed entry,
 * redraw times and the action buttons.
 */
#include "topics/maths/NumberWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/maths/Fractions.h"

namespace {

// Index of this window in the shared SelectedSubTopic array.
constexpr int16_t Number = formNumberOf("Fractions");

class FractionsTest : public NumberWindowFixture<Fractions> {
protected:
    FractionsTest() : NumberWindowFixture(QStringLiteral("Fractions")) {}

    // Draws a sub-topic with n1/d1 and n2/d2 set directly.
    QString drawnWith(int subTopic, double n1, double d1, double n2 = 1, double d2 = 8)
    {
        // An empty string stands for a failed open: ASSERT macros need a function returning void,
        // so they can't be used here.
        if (!open(subTopic))
            return {};
        // Writing the fields bypasses typed entry, so nothing is redrawn until results() runs
        // below.
        window->Numerator1 = n1;
        window->Denominator1 = d1;
        window->Numerator2 = n2;
        window->Denominator2 = d2;
        window->results();
        return drawing();
    }

    // Leaves the two fractions at the defaults that open() gave them; only the decimal changes.
    QString drawnWithDecimal(int subTopic, double decimal)
    {
        if (!open(subTopic))
            return {};
        window->DecimalValue = decimal;
        window->results();
        return drawing();
    }
};

// WithParamInterface adds GetParam() to the ordinary fixture, so the drawing helpers serve single
// and table-driven tests alike.
class FractionsDefaultsTest : public FractionsTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(FractionsDefaultsTest, DrawsTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside a helper ends only that helper. The macro ends this test as well, so
    // the checks below don't run on a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("FRACTIONS"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    EXPECT_EQ(textsPastRightEdge(), QStringList());
}

// The order is that of the entry buttons: 0 and 1 set the first numerator and denominator, 2 and 3
// the second.
const QStringList TwoFractions = {"n1", "d1", "n2", "d2"};
const QStringList TwoFractionLabels = {"2", "5", "1", "8"};

// With 2/5 and 1/8 the common denominator is 40, so the sum is 16 + 5 = 21 and the difference 16 -
// 5 = 11. The product 2/40 halves to 1/20, and the quotient is 16/5, or 3.20. The decimal 1.25 is
// 125/100, which divides by 25 to give 5/4.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, FractionsDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Proper and Improper Fractions.", {"Decimal No."}, {"1.25"},
                         {"Decimal Number = 1.25", "Expressed as an Improper Fraction", "125", "100",
                          "To simplify fraction Numerator and Denominator divided by 25",
                          "As a simplified Improper Fraction", "Check. 5 \u00F7 4 = 1.25",
                          "Decimal Number = 0.25 : 4.625"},
                         {}},
        SubTopicDefaults{1, "Mixed Numbers.", {"Decimal No."}, {"1.25"},
                         {"Expressed as a Mixed Number   1", "25", "100",
                          "To simplify fraction Numerator and Denominator are divided by 25",
                          "As a simplified Mixed Number   1", "Decimal Number = 4.625"},
                         {}},
        SubTopicDefaults{2, "Addition of Fractions.", TwoFractions, TwoFractionLabels,
                         {"Find LCM of 5 and 8.", "16", "40", "n1 = n1 \u00D7 8 : n2 = n2 \u00D7 5", "21",
                          "n1 = 2", "d2 = 8", "(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"},
                         {}},
        SubTopicDefaults{3, "Subtraction of Fractions.", TwoFractions, TwoFractionLabels,
                         {"find LCM of 5 and 8.", "16", "11", "(3 / 5) - (1 / 8)",
                          "Note. To subtract fractions denominators must be the same."},
                         {}},
        SubTopicDefaults{4, "Multiplication of Fractions.", TwoFractions, TwoFractionLabels,
                         {"2 \u00D7 1", "5 \u00D7 8", "divided by 2", "20", "Step 1.", "Step 2.",
                          "Graphical representation of multiplying fractions."},
                         {}},
        SubTopicDefaults{5, "Division of Fractions.", TwoFractions, TwoFractionLabels,
                         {"2 \u00D7 8", "5 \u00D7 1", "16", "= 3", "Ans. 3.20", "Invert n2, d2 and multiply."},
                         {}},
        SubTopicDefaults{6, "Fractions to Decimals.", {"n", "d"}, {"2", "5"},
                         {"= 2 \u00F7 5", "=  .4", "Divide the denominator into the numerator."}, {}},
        SubTopicDefaults{7, "Fractions to Percentages.", {"n", "d"}, {"2", "5"},
                         {"\u00D7 100", "=  (2 \u00F7 5) \u00D7 100", "= 40%", "Divide n by d and multiply by 100."},
                         {}}));

// The worked steps of a sum, difference, product or quotient; each case
// lists texts that must show and texts that must not.
struct StepCase {
    int subTopic;
    // Sub-topics 6 and 7 work on n1/d1 alone; their rows carry 1 and 8 for the second fraction,
    // the same values drawnWith defaults to.
    double n1, d1, n2, d2;
    QStringList shown;
    QStringList absent = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in StepCase's namespace;
// otherwise a failing case is printed as raw bytes.
void PrintTo(const StepCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << ": " << c.n1 << "/" << c.d1 << ", " << c.n2 << "/" << c.d2;
}

class FractionsStepsTest : public FractionsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FractionsStepsTest, WorksTheSteps)
{
    const StepCase& c = GetParam();
    // The comma operator runs drawnWith first and drops its string; picture() then lists the texts
    // of that drawing.
    const QStringList texts = (drawnWith(c.subTopic, c.n1, c.d1, c.n2, c.d2), picture());
    // contains() on a string list matches a whole text, not part of one. A sentence drawn as two
    // lines therefore needs two entries, as "A denominator of 0" and "cannot be calculated." do.
    for (const QString& text : c.shown)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join(u'|').toStdString();
    for (const QString& text : c.absent)
        EXPECT_FALSE(texts.contains(text)) << text.toStdString();
    EXPECT_EQ(notNumbers(texts), QStringList());
}

// Some rows rest on arithmetic: 1/101 + 1/103 has the denominator 101 × 103 = 10403 and the
// numerator 103 + 101 = 204. For 1/8 - 2/5 the numerators over 40 are 5 and 16; the result would
// be negative, so an error is shown and "11" must not appear. 1/2 ÷ 0/8 inverts to 8 over 0, hence
// undefined.
INSTANTIATE_TEST_SUITE_P(
    Cases, FractionsStepsTest,
    ::testing::Values(
        // 9/8 is 1 and 1/8, with no dividing block.
        StepCase{2, 7, 8, 1, 4, {"Find LCM of 8 and 4.", "7", "2", "9", "= 1"}, {"divided by 1"}},
        StepCase{2, 1, 2, 1, 2, {"= 1"}, {"Numerator and Denominator both"}},
        StepCase{2, 1, 4, 1, 4, {"divided by 2", "Numerator and Denominator both"}},
        // Equal denominators need no common multiple.
        StepCase{2, 1, 5, 3, 5, {"4"}, {"Find LCM of 5 and 5."}},
        // A common multiple far past 100 multiples of either denominator.
        StepCase{2, 1, 1, 1, 400, {"400", "401", "= 1"}, {"Calculation error."}},
        StepCase{2, 1, 101, 1, 103, {"10403", "204"}},
        StepCase{3, 1, 8, 2, 5, {"Calculation error."}, {"11"}},
        StepCase{3, 1, 2, 2, 4, {"0", "= 0"}},
        // A zero denominator is reported, never worked.
        StepCase{2, 1, 0, 1, 8, {"A denominator of 0", "cannot be calculated."}},
        StepCase{4, 7, 4, 1, 2, {"7", "8"}, {"Numerator and Denominator both"}},
        // A product or quotient over 0 is said to have no value, as a sum's is.
        StepCase{4, 1, 0, 1, 8, {"1 \u00D7 1", "0 \u00D7 8", "A denominator of 0 cannot be", "calculated."}},
        StepCase{5, 1, 2, 0, 8, {"Ans. undefined", "A denominator of 0 cannot be", "calculated."}},
        StepCase{6, 2, 0, 1, 8, {"=  undefined"}},
        StepCase{6, 0, 5, 1, 8, {"=  0"}},
        StepCase{7, 1, 3, 1, 8, {"= 33.33%"}},
        StepCase{7, 1, 0, 1, 8, {"= undefined"}}));

// The sum's whole number and the mixed number's remainder come from the
// whole numbers, not from a rounded quotient: 401/400 is not "= 1".
TEST_F(FractionsTest, AResultIsWholeOnlyWhenTheDenominatorDividesIt)
{
    // 1/400 + 1/1 is 401/400, or 1.0025, which two decimal places would show as 1.00.
    const QStringList texts = (drawnWith(2, 1, 400, 1, 1), picture());
    EXPECT_TRUE(texts.contains(QStringLiteral("401")));
    // "= 1" is the final answer's whole part, followed by its 1/400.
    const qsizetype whole = texts.indexOf(QStringLiteral("= 1"));
    // indexOf gives -1 when the text is missing, and the list is indexed from this position below,
    // so both bounds are fatal checks.
    ASSERT_GE(whole, 0);
    ASSERT_LT(whole + 2, texts.size());
    // Relies on drawing order: whole part, numerator, then denominator, with no other text between
    // them.
    EXPECT_EQ(texts[whole + 1], QStringLiteral("1"));
    EXPECT_EQ(texts[whole + 2], QStringLiteral("400"));
}

// Decimals are written over a power of ten and reduced by their greatest
// common divisor, however large.
TEST_F(FractionsTest, DecimalsReduceToLowestTerms)
{
    // 0.03125 is 3125/100000 and reduces by 3125 to 1/32; "160" would mean stopping at 5/160.
    // 4.625 reduces by 125 to 37/8. 0.1 is already in lowest terms as 1/10, so no simplified line
    // may appear. "12345679" is what 0.123456789 would give if rounded to eight places.
    const struct {
        int subTopic;
        double decimal;
        QStringList shown;
        QStringList absent;
    } cases[] = {
        {0, 0.25, {"Expressed as a Proper Fraction =", "25", "100", "Check. 1 \u00F7 4 = 0.25"}, {}},
        {0, 4.625, {"4625", "1000", "37", "8"}, {}},
        {0, 0.1, {"Check. 1 \u00F7 10 = 0.1"}, {"As a simplified Proper Fraction ="}},
        {0, 0.03125, {"To simplify fraction Numerator and Denominator are divided by 3125", "Check. 1 \u00F7 32 = 0.03125"}, {"160"}},
        {0, 3, {"3 is a Whole Number"}, {"Check."}},
        // Every decimal typed is written over its power of ten, past eight.
        {0, 0.123456789, {"Decimal Number = 0.123456789", "123456789", "1000000000",
                          "Check. 123456789 \u00F7 1000000000 = 0.123456789"}, {"12345679"}},
        {1, 3.1234567891, {"Decimal Number = 3.1234567891", "1234567891", "10000000000"},
         {"3.1234567891 is a Whole Number"}},
        {1, 0.5, {"0.5 will not produce a Mixed Number."}, {}},
        {1, 3, {"3 is a Whole Number"}, {}},
    };
    // Each pass opens its sub-topic afresh, so no case inherits the decimal before it.
    for (const auto& c : cases) {
        drawnWithDecimal(c.subTopic, c.decimal);
        const QStringList texts = picture();
        for (const QString& text : c.shown)
            EXPECT_TRUE(texts.contains(text)) << c.decimal << ": " << text.toStdString() << " in "
                                              << texts.join(u'|').toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(texts.contains(text)) << c.decimal << ": " << text.toStdString();
    }
}

// The decimal's label shows every figure typed, as its fraction works it.
TEST_F(FractionsTest, TheDecimalLabelKeepsEveryFigureTyped)
{
    // Goes through typed entry, unlike the cases above, because the label's caption is under test
    // too.
    for (const char* typed : {"0.123456789", "3.1234567891", "1.25"}) {
        ASSERT_NE(open(0), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(typed)));
        EXPECT_EQ(window->InputLabel(0)->caption(), QString::fromUtf8(typed));
        EXPECT_TRUE(picture().contains(QStringLiteral("Decimal Number = ") + QString::fromUtf8(typed))) << typed;
    }
}

// Discs with many sectors (1/25 + 1/31 has 775) draw in good time.
TEST_F(FractionsTest, DiscsWithManySectorsDrawQuickly)
{
    drawnWith(2, 1, 25, 1, 31);
    EXPECT_TRUE(picture().contains(QStringLiteral("775")));
    // 32767 is the largest 16-bit value, and neighbouring whole numbers share no factor, so the
    // common denominator is their full product, 1073643522: far too many sectors to draw one by
    // one.
    drawnWith(2, 1, 32767, 1, 32766);
    EXPECT_EQ(notNumbers(picture()), QStringList());
    checkRedrawTimes(8);
}

TEST_F(FractionsTest, EntriesAreWholeNumbersAndSetUpRestoresTheDefaults)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("7")));
    EXPECT_EQ(window->Denominator1, 7.0);
    EXPECT_TRUE(picture().contains(QStringLiteral("Find LCM of 7 and 8.")));
    // Working the results again must keep the typed 7; only opening a sub-topic brings back the
    // default 5.
    window->results();
    EXPECT_EQ(window->Denominator1, 7.0);
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(window->Denominator1, 5.0);
    checkNotes({4, 4, 4, 3, 4, 4, 3, 3});
}

// A count beyond the 16-bit range is not used: the label goes on showing
// the value in use, as the drawing does.
TEST_F(FractionsTest, LabelsShowTheValueInUse)
{
    ASSERT_NE(open(2), nullptr);
    // 40000 is past 32767, so the default numerator 2 stays in use.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("40000")));
    EXPECT_EQ(window->Numerator1, 2.0);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("2"));
    // Fatal, since first() below needs a non-empty list; it also holds the refusal to a single
    // message.
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_TRUE(shownMessages().first().contains(QStringLiteral("has not been used")));
    // A refused entry must not block the next one, even on another button.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("6")));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("6"));
}

TEST_F(FractionsTest, EveryActionButtonOpensTheEquationEditor)
{
    // Sub-topics run from 0 to 7; a new one needs this bound raised as well as a row in the
    // defaults table.
    for (int sub = 0; sub < 8; ++sub)
        checkEditorOpens(sub);
}

} // namespace
