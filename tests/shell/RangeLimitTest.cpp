// The range check owners apply to a value they have just taken.

#include "InputFormTestSupport.h"

#include <cmath>
#include <limits>

namespace {

// The tests append the formatted limit straight after these beginnings, so the trailing space is
// part of the expected text.
const QString Restricted = QStringLiteral("Your input value is out of range and has been restricted to ");
const QString Greater = QStringLiteral("Your input value is out of range and must be greater than ");
const QString GreaterOrEqual = QStringLiteral("Your input value is out of range and must be greater than or equal to ");

class RangeLimitTest : public InputFormFixture {
protected:
    // Opens the value-entry window for the kind, as an owner's label change
    // handler sees it while it runs.
    void openFor(const QString& kind)
    {
        open(kind);
        // A check that rewrites the label leaves InputSuppressed at -1, so this zero is the
        // baseline the mode table compares against. Clearing the messages lets a test count only
        // what its own checks raise.
        InputSuppressed = 0;
        services.messageBoxes.clear();
    }

    // Sets the owner's label without the owner taking a value.
    void writeLabelQuietly(const QString& text)
    {
        const int16_t suppressed = InputSuppressed;
        // While this is -1 the owner's label handler returns at once. The earlier value is put
        // back afterwards, so the helper does not disturb the baseline set in openFor.
        InputSuppressed = -1;
        owner->InputLabel(0)->setCaption(text);
        InputSuppressed = suppressed;
    }
};

// One call of CheckInputValue: the value passed in and what the caller's variable must hold
// afterwards. The message and the label rewrite are separate fields because mode 4 rewrites
// without a message.
struct RangeCase {
    int16_t mode;
    double limit;
    double value;
    double expected;
    QString message; // empty: no message
    bool limited;    // the label is rewritten
};

TEST_F(RangeLimitTest, EachModeTestsAndReplacesAsItSays)
{
    // Modes -1 and 1 cap the magnitude and keep the sign, so -150 with limit 100 becomes -100.
    // Mode 0 raises a magnitude below the limit, again with the sign kept, and zero goes to the
    // positive limit. Mode 2 also tests the magnitude but replaces with the positive limit: -5
    // becomes 10, while -20 stays. Modes 3 and 4 compare with the sign, so -3 falls below 0; mode
    // 4 does it silently. A value equal to the limit stays in every mode tested at its limit.
    const RangeCase cases[] = {
        {-1, 100, 150, 100, Restricted + "100", true},
        {-1, 100, -150, -100, Restricted + "(-100)", true},
        {-1, 100, 100, 100, {}, false},
        {-1, 100, -100, -100, {}, false},
        {1, 100, 101, 100, Restricted + "100", true},
        {0, 1, 1, 1, {}, false},
        {0, 1, -1, -1, {}, false},
        {0, 1, 0.5, 1, Greater + "1", true},
        {0, 1, 0, 1, Greater + "1", true},
        {0, 1, -0.5, -1, Greater + "(-1)", true},
        {2, 10, 5, 10, GreaterOrEqual + "10", true},
        {2, 10, -5, 10, GreaterOrEqual + "10", true},
        {2, 10, -20, -20, {}, false},
        {2, 10, 10, 10, {}, false},
        {3, 0, -3, 0, GreaterOrEqual + "0", true},
        {3, 0, 2, 2, {}, false},
        {3, 0, 0, 0, {}, false}, // equal to the limit: the message would admit it
        {4, 0, -3, 0, {}, true},
        {4, 0, 0, 0, {}, false},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " limit " << c.limit << " value " << c.value);
        openFor(QStringLiteral("Decimal No."));
        // A marker no formatter would produce, so any rewrite of the label shows up below.
        writeLabelQuietly(QStringLiteral("as entered"));
        double value = c.value;
        CheckInputValue(value, c.limit, c.mode);
        EXPECT_EQ(value, c.expected);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages().isEmpty());
        } else {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_EQ(messages()[0].text, c.message);
            EXPECT_EQ(messages()[0].title, QStringLiteral("Input range limited."));
            EXPECT_EQ(messages()[0].buttons, platform::MessageButtons::Ok);
        }
        // The suppression set for the rewrite is still on when the check returns; a value in range
        // leaves the flag at 0.
        EXPECT_EQ(InputSuppressed, c.limited ? -1 : 0);
        EXPECT_EQ(label() != QLatin1String("as entered"), c.limited);
        // The window is closed and its pending deletion delivered, so the next case opens from a
        // clean start.
        valueEntryWindow()->pressCancel();
        deliverDeferredDeletes();
    }
}

TEST_F(RangeLimitTest, TheLimitedValueIsFormattedByTheKind)
{
    struct Case {
        const char* kind;
        double value;
        double limit;
        QString shown;
    };
    // The limit, not the entered value, is what gets formatted. For "Binary No." the decimal
    // digits stand for bits, so 101 shows padded to eight places as 00000101. The two integer
    // kinds differ in decimals: 9.50 against 9.5.
    const Case cases[] = {
        {"Resistance.", 5000, 1000, QStringLiteral("1k")},
        {"Capacitance.", 0.5, 0.0001, QStringLiteral("100") + micro("F")},
        {"Frequency.", 2e6, 1e6, QStringLiteral("1MHz")},
        {"Angle.", 400, 90, QStringLiteral(" 90\u00B0")},
        {"Integer No.", 12.5, 9.5, QStringLiteral("9.50")},
        {"Positive Integer No.", 12.5, 9.5, QStringLiteral("9.5")},
        {"Binary No.", 1111, 101, QStringLiteral("00000101")},
        {"Exponent No.", 1e12, 1e11, QStringLiteral("1.00E+11")},
        // Kinds the range table leaves out show as they are entered.
        {"Weight.", 5000, 1000, QStringLiteral("1kg")},
        {"Money.", 50, 20, QStringLiteral("\u00A320.00")},
        // Outside every table: the label is emptied.
        {"Currency.", 50, 20, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        openFor(QString::fromLatin1(c.kind));
        double value = c.value;
        CheckInputValue(value, c.limit, -1);
        EXPECT_EQ(value, c.limit);
        ASSERT_EQ(messages().size(), 1);
        // Message and label carry the same text. For "Currency." that text is empty, so the
        // message ends after its beginning, yet the value is still limited.
        EXPECT_EQ(messages()[0].text, Restricted + c.shown);
        EXPECT_EQ(label(), c.shown);
        valueEntryWindow()->pressCancel();
        deliverDeferredDeletes();
    }
}

TEST_F(RangeLimitTest, EveryKindOfCallerVariableTakesTheReplacement)
{
    // One window serves the four calls, so the messages add up to four and the label ends with the
    // last replacement, 0.5 shown as 0.50.
    openFor(QStringLiteral("Integer No."));
    int16_t places = 12;
    CheckInputValue(places, 9, -1);
    EXPECT_EQ(places, 9);
    int16_t negative = -12;
    CheckInputValue(negative, 9, -1);
    EXPECT_EQ(negative, -9);
    int32_t count = 5000;
    CheckInputValue(count, 1000, -1);
    EXPECT_EQ(count, 1000);
    double precise = 0.25;
    CheckInputValue(precise, 0.5, 0);
    EXPECT_EQ(precise, 0.5);
    EXPECT_EQ(messages().size(), 4);
    EXPECT_EQ(label(), QStringLiteral("0.50"));
}

TEST_F(RangeLimitTest, AReplacementTheVariableCannotHoldEndsTheCheck)
{
    openFor(QStringLiteral("Integer No."));
    writeLabelQuietly(QStringLiteral("as entered"));
    // Mode 0 would raise 5 to 100000, but an int16_t ends at 32767. The variable, the label and
    // the message list must all stay as they were, so a replacement that does not fit may not be
    // announced first.
    int16_t small = 5;
    CheckInputValue(small, 100000, 0);
    EXPECT_EQ(small, 5);
    double single = 5;
    // The same holds for a double with limit 1e300, a number past the single-precision range,
    // which ends near 3.4e38.
    CheckInputValue(single, 1e300, 0);
    EXPECT_EQ(single, 5.0);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(label(), QStringLiteral("as entered"));
}

TEST_F(RangeLimitTest, ATextValueIsCheckedByTheNumberItReadsAs)
{
    openFor(QStringLiteral("Exponent No."));
    QString text = QStringLiteral("1E12");
    CheckInputValue(text, 1e11, -1);
    // The text variable gets the short form 1E+11, while the label gets the kind's two-decimal
    // form 1.00E+11.
    EXPECT_EQ(text, QStringLiteral("1E+11"));
    EXPECT_EQ(label(), QStringLiteral("1.00E+11"));

    text = QStringLiteral("1E999"); // beyond every number: above the limit
    CheckInputValue(text, 1e11, -1);
    EXPECT_EQ(text, QStringLiteral("1E+11"));

    text = QStringLiteral("0");
    CheckInputValue(text, 1e-11, 0);
    EXPECT_EQ(text, QStringLiteral("1E-11"));
    EXPECT_EQ(label(), QStringLiteral("1.00E-11"));

    text = QStringLiteral("-1E-20");
    // The magnitude 1E-20 is below 1E-11, so the text is raised to the limit with its minus sign
    // kept.
    CheckInputValue(text, 1e-11, 0);
    EXPECT_EQ(text, QStringLiteral("-1E-11"));
    ASSERT_EQ(messages().size(), 4);
    // The fourth message belongs to the negative text. This kind shows a negative limit without
    // the brackets that "Decimal No." puts around it.
    EXPECT_EQ(messages()[3].text, Greater + QStringLiteral("-1.00E-11"));

    services.messageBoxes.clear();
    // 1E5 is within the limit. The others are not well-formed numbers, and they must come back
    // character for character, with no message.
    for (const char* kept : {"1E5", "abc", "1E", "", "1.5.5"}) {
        text = QString::fromLatin1(kept);
        CheckInputValue(text, 1e11, -1);
        EXPECT_EQ(text, QString::fromLatin1(kept));
    }
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(RangeLimitTest, ValuesThatAreNoNumbersAndUnknownModesAreLeftAlone)
{
    openFor(QStringLiteral("Decimal No."));
    double value = 150;
    // Mode 5 is not a known mode, so 150 stays although it exceeds 100.
    CheckInputValue(value, 100, 5);
    EXPECT_EQ(value, 150.0);
    double notANumber = std::numeric_limits<double>::quiet_NaN();
    CheckInputValue(notANumber, 100, -1);
    // NaN is unequal even to itself, so an equality check could not show that it was kept.
    EXPECT_TRUE(std::isnan(notANumber));
    double infinite = std::numeric_limits<double>::infinity();
    CheckInputValue(infinite, 100, -1);
    EXPECT_EQ(infinite, 100.0);
    // Only the infinite value was limited; the unknown mode and NaN raised nothing.
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(RangeLimitTest, WithTheWindowClosedTheTextIsEmpty)
{
    // The label is made active by hand, without opening the value-entry window. The value is still
    // limited and the message still raised, but there is no formatted text to append or to put in
    // the label.
    ActiveInputLabel = owner->InputLabel(1);
    double value = 5;
    CheckInputValue(value, 1, -1);
    EXPECT_EQ(value, 1.0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, Restricted);
    EXPECT_EQ(label(1), QString());
    EXPECT_EQ(valueEntryWindow(), nullptr); // the check loads nothing
    EXPECT_EQ(ShellWindowCount, 3);
}

TEST_F(RangeLimitTest, AnOwnerLimitsAnEnteredValueInsideTheOkStep)
{
    // The hook runs CheckInputValue on the value the owner has just taken, so the label is
    // rewritten while the owner's label handler is still running.
    owner->limit = [](int, double& value) { CheckInputValue(value, 1000.0, -1); };
    enter(QStringLiteral("Resistance."), QStringLiteral("5000"));
    EXPECT_FLOAT_EQ(owner->values[0], 1000.0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, Restricted + QStringLiteral("1k"));
    EXPECT_EQ(label(), QStringLiteral("1k"));
    // Rewriting the label calls the handler a second time from inside the first. InputSuppressed
    // makes that nested call return, so it is counted under suppressedCalls and not as a run.
    EXPECT_EQ(owner->handlerRuns, 1);     // the rewrite did not take a value again
    EXPECT_EQ(owner->suppressedCalls, 1); // it returned at once
    EXPECT_EQ(valueEntryWindow(), nullptr);

    // In range: no message, the label as the window wrote it.
    enter(QStringLiteral("Resistance."), QStringLiteral("470"));
    EXPECT_FLOAT_EQ(owner->values[0], 470.0);
    // Still the one message from the first entry: 470 is below 1000 and adds none.
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(label(), QStringLiteral("470R"));
}

} // namespace
