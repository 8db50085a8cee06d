// Bad input for every value kind: letters, several points and minus signs,
// empty text, very long texts and huge exponents, typed, clicked on the
// keypad and rescaled with the unit buttons.  The window never crashes or
// hangs, OK always closes it, and the owner ends with a value and a label
// that agree: either it took the entry and its label shows that value, or it
// kept both as they were.

#include "InputFormTestSupport.h"

#include <vector>

namespace {

struct Step {
    enum Kind { Type, Keypad, Unit };
    Kind kind;
    QString text; // Type
    int index = 0; // Keypad, Unit
};

using Sequence = std::vector<Step>;

Step type(const QString& text) { return {Step::Type, text, 0}; }
Step key(int k) { return {Step::Keypad, QString(), k}; }
Step unit(int n) { return {Step::Unit, QString(), n}; }

Sequence everyKeypadKey()
{
    Sequence keys;
    for (int k = 0; k < InputForm::KeypadKeyCount; ++k)
        keys.push_back(key(k));
    return keys;
}

struct NamedSequence {
    const char* name;
    Sequence steps;
};

// Short bad sequences.
std::vector<NamedSequence> shortSequences()
{
    return {
        {"letters, points and signs", {type(QStringLiteral("abc1..2.-3--e+E9xyzAF.\\/ "))}},
        {"empty", {}},
        {"signs and points only", {type(QStringLiteral("-.-.-+"))}},
        {"huge exponent", {type(QStringLiteral("1e999"))}},
        {"huge negative exponent", {type(QStringLiteral("-1E-999"))}},
        {"just beyond a single", {type(QStringLiteral("4") + QString(38, QLatin1Char('0')))}},
        {"every keypad key", everyKeypadKey()},
        {"keypad signs and deletes", {key(17), key(17), key(16), key(16), key(18), key(9), key(17), key(18), key(18),
                                      key(18), key(17)}},
        {"keypad digits rescaled", {key(9), key(9), key(9), unit(3), unit(3), unit(2), key(16), key(16), unit(2)}},
        {"backspaces beyond the start", {type(QStringLiteral("12\b\b\b\b3"))}},
        {"mixed entry", {type(QStringLiteral("12")), key(17), unit(2), type(QStringLiteral("5.5.")), key(18),
                         unit(3), type(QStringLiteral("-1e")), key(14), key(17), unit(1)}},
    };
}

// Long entries of `digits` digits: beyond every number, a fraction below
// every number, and a long text with points, signs and an exponent inside.
std::vector<NamedSequence> longSequences(int digits)
{
    const QString nines(digits, QLatin1Char('9'));
    const QString ones(digits / 2, QLatin1Char('1'));
    const QString tinyFraction = QStringLiteral("0.") + QString(digits, QLatin1Char('0')) + QStringLiteral("1");
    return {
        {"many digits rescaled", {type(nines), unit(3), unit(2), key(17), unit(1)}},
        {"tiny fraction", {type(tinyFraction)}},
        {"long mixed entry",
         {type(ones), key(16), key(16), type(QStringLiteral("e-")), type(ones), key(17), unit(3)}},
    };
}

class ValueKindsBadInputTest : public InputFormFixture {
protected:
    static constexpr double Untouched = 12345.0;
    const QString untouchedLabel = QStringLiteral("untouched");

    void prepareOwner()
    {
        InputSuppressed = -1;
        owner->InputLabel(0)->setCaption(untouchedLabel);
        owner->values[0] = Untouched;
        owner->handlerRuns = 0;
    }

    void run(InputForm* form, const Sequence& steps)
    {
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Type:
                // In chunks, with the events a running program would have
                // delivered in between.
                for (qsizetype at = 0; at < step.text.size() && !form->isClosed(); at += 100) {
                    form->typeText(step.text.mid(at, 100));
                    QCoreApplication::processEvents();
                }
                break;
            case Step::Keypad: form->pressKeypad(step.index); break;
            case Step::Unit: form->pressUnitButton(step.index); break;
            }
        }
    }

    // The label an owner value of the kind is shown with.
    static std::optional<QString> labelOf(const QString& kind, double value)
    {
        if (kind == QLatin1String("Capacitance."))
            return formatLimitedValue(kind, value, QString());
        RunningValue running = static_cast<double>(value);
        return formatEnteredValue(kind, running, ShortText(static_cast<double>(value)), QString());
    }

    // The number a label starts with.
    static double leadingNumber(const QString& text)
    {
        qsizetype end = 0;
        while (end < text.size() && (text[end].isDigit() || text[end] == u'.' || text[end] == u'-'))
            ++end;
        return text.left(end).toDouble();
    }

    // Kinds whose label is a text of digits rather than a formatted number.
    static bool labelIsText(const QString& kind)
    {
        for (const char* k : {"Mixed Binary No.", "Hexadecimal.", "HEX.", "Alpha Numeric."}) {
            if (kind == QLatin1String(k))
                return true;
        }
        return false;
    }

    // Runs each sequence on a fresh opening for the kind, then OK.
    void runAll(const QString& kind, const std::vector<NamedSequence>& sequences)
    {
        for (const NamedSequence& sequence : sequences) {
            SCOPED_TRACE(kind.toStdString() + " / " + sequence.name);
            prepareOwner();
            InputForm* form = open(kind);
            ASSERT_NE(form, nullptr);
            run(form, sequence.steps);
            EXPECT_FALSE(form->isClosed());
            form->pressOk();
            EXPECT_TRUE(form->isClosed());
            deliverDeferredDeletes();
            EXPECT_EQ(valueEntryWindow(), nullptr);
            expectConsistentOwner(kind);
        }
    }

    void expectConsistentOwner(const QString& kind)
    {
        if (owner->handlerRuns == 0) {
            EXPECT_EQ(owner->values[0], Untouched);
            EXPECT_EQ(label(), untouchedLabel);
            return;
        }
        EXPECT_EQ(owner->handlerRuns, 1);
        EXPECT_TRUE(std::isfinite(owner->values[0]));
        if (labelIsText(kind))
            return;
        if (const auto expected = labelOf(kind, owner->values[0])) {
            if (kind == QLatin1String("Capacitance.") && label() != *expected) {
                // Eight and nine digit capacitances: the label, written
                // from the entered microfarads, and the owner's farads are
                // the same single apart from its last place.
                const double shown = leadingNumber(label());
                const double held = leadingNumber(*expected);
                EXPECT_NEAR(shown, held, std::abs(held) * 2e-7) << label().toStdString() << " for " << expected->toStdString();
            } else {
                EXPECT_EQ(label(), *expected) << "owner value " << owner->values[0];
            }
        }
    }
};

TEST_F(ValueKindsBadInputTest, EveryKindSurvivesBadInputAndKeepsItsOwnerConsistent)
{
    // The text box lays out its whole text for every key, so the long entry
    // of every kind is long enough to overflow every number but no longer.
    QStringList kinds = allValueKinds();
    kinds << QStringLiteral("Currency.") << QString();
    for (const QString& kind : kinds) {
        runAll(kind, shortSequences());
        runAll(kind, {longSequences(400).front()});
    }
    EXPECT_EQ(ShellWindowCount, 3);
    EXPECT_FALSE(Form::busyPointer());
}

TEST_F(ValueKindsBadInputTest, EntriesOfThousandsOfDigits)
{
    for (const char* kind : {"Capacitance.", "Exponent No.", "Alpha Numeric."})
        runAll(QString::fromLatin1(kind), longSequences(2000));
    EXPECT_EQ(ShellWindowCount, 3);
}

TEST_F(ValueKindsBadInputTest, AnEntryNoOwnerCanHoldChangesNothing)
{
    for (const char* text : {"1e999", "4e38", "99999999999999999999999999999999999999999"}) {
        SCOPED_TRACE(text);
        prepareOwner();
        enter(QStringLiteral("Exponent No."), QString::fromLatin1(text));
        EXPECT_EQ(owner->handlerRuns, 0);
        EXPECT_EQ(owner->values[0], Untouched);
        EXPECT_EQ(label(), untouchedLabel);
    }
    // The largest entry a single holds still arrives.
    prepareOwner();
    enter(QStringLiteral("Exponent No."), QStringLiteral("3e38"));
    EXPECT_EQ(owner->handlerRuns, 1);
    EXPECT_FLOAT_EQ(owner->values[0], 3e38);
    EXPECT_EQ(label(), QStringLiteral("3.00E+38"));
}

TEST_F(ValueKindsBadInputTest, AnUnformattableEntryIsShownAsTheOwnerTakesIt)
{
    // "1E" cannot be formatted while typed; OK shows the number the owner reads.
    prepareOwner();
    enter(QStringLiteral("Exponent No."), QStringLiteral("2E"));
    EXPECT_FLOAT_EQ(owner->values[0], 2.0);
    EXPECT_EQ(label(), QStringLiteral("2.00E+00"));

    // A keypad text with a second point keeps its last formattable value,
    // which is the leading number the owner reads.
    prepareOwner();
    InputForm* form = open(QStringLiteral("Length."));
    for (int k : {1, 16, 5, 16, 7})
        form->pressKeypad(k);
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("1.50cm"));
    form->pressOk();
    EXPECT_FLOAT_EQ(owner->values[0], 1.5);
    EXPECT_EQ(label(), QStringLiteral("1.50cm"));
}

} // namespace
