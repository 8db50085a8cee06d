// Value kinds: the running formatted value, the key filter, the keypad and
// the unit buttons of the value-entry window, driven as the user drives them.

#include "InputFormTestSupport.h"

#include <set>

namespace {

using ValueKindsTest = InputFormFixture;

const QString Degree = QStringLiteral("\u00B0");

// The formatted value after each typed key.
QStringList outputsWhileTyping(InputForm* form, const QString& keys)
{
    // The caption is read straight after each key, before the next one goes in, so the list has
    // one entry per character of `keys`. A key that leaves the caption alone still adds an entry,
    // a repeat of the one before.
    QStringList outputs;
    for (QChar key : keys) {
        form->typeKey(key);
        outputs << form->OutputValue->caption();
    }
    return outputs;
}

// The box stays in ohms while the caption picks its own prefix: 4, 47 and 470 are below a thousand
// and show whole with R, and the fourth key makes 4700, shown as 4.70k.
TEST_F(ValueKindsTest, TheFormattedValueFollowsEveryKey)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    EXPECT_EQ(outputsWhileTyping(form, QStringLiteral("4700")),
              (QStringList{"4R", "47R", "470R", "4.70k"}));
    EXPECT_EQ(form->typedText(), QStringLiteral("4700"));
    // With no unit button clicked, the current and the base value are the same number.
    // `std::get<double>` checks the type too: it throws if the running value holds anything but a
    // double.
    EXPECT_EQ(std::get<double>(form->currentValue()), 4700.0);
    EXPECT_EQ(std::get<double>(form->baseValue()), 4700.0);
}

// One typed entry per kind, chosen so that most of them cross into another unit or prefix. Entries
// are in the kind's base unit: 90 s gives 1.50mins, 150000 cm gives 1.50km, and 25000 square
// centimetres give 2.50 square metres. The number kinds differ in layout: negatives go in brackets
// for "Decimal No.", "Binary No." pads 101 to eight digits, and "HEX." pads to two where
// "Hexadecimal." does not.
TEST_F(ValueKindsTest, EachKindFormatsWithItsFormatter)
{
    struct Case {
        const char* kind;
        const char* typed;
        // A QString, unlike the other two fields, because some expected texts are joined at run
        // time from `micro()` or `Degree`.
        QString shown;
    };
    const Case cases[] = {
        {"Capacitance.", "4.7", QStringLiteral("4.70") + micro("F")},
        {"Voltage.", "-0.5", QStringLiteral("-500mV")},
        {"Current.", "0.0025", QStringLiteral("2.50mA")},
        {"Frequency.", "4700", QStringLiteral("4.70kHz")},
        {"Inductance.", "0.5", QStringLiteral("500mH")},
        {"Power.", "1500", QStringLiteral("1.50kW")},
        {"Time.", "90", QStringLiteral("1.50mins")},
        {"Weight.", "1500", QStringLiteral("1.50kg")},
        {"Density.", "2.5", QStringLiteral("2.50g/cm\u00B3")},
        {"Length.", "150000", QStringLiteral("1.50km")},
        {"Area.", "25000", QStringLiteral("2.50m\u00B2")},
        {"Money.", "12.5", QStringLiteral("\u00A312.50")},
        {"Decimal No.", "-0.125", QStringLiteral("(-0.125)")},
        {"Integer No.", "12", QStringLiteral("12")},
        {"Temperature C.", "25.5", QStringLiteral("25.50\u00B0C")},
        {"Temperature F.", "-10", QStringLiteral("(-10)\u00B0F")},
        {"Binary No.", "101", QStringLiteral("00000101")},
        {"Octal.", "17", QStringLiteral(" 17o")},
        {"Hexadecimal.", "a", QStringLiteral("Ah")},
        {"HEX.", "a", QStringLiteral("0Ah")},
        {"Exponent No.", "1e5", QStringLiteral("1.00E+05")},
        {"Alpha Numeric.", "12.5", QStringLiteral("12.5")},
        {"Angle.", "22.5", QStringLiteral("22.50") + Degree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        InputForm* form = open(QString::fromLatin1(c.kind));
        form->typeText(QString::fromLatin1(c.typed));
        EXPECT_EQ(form->OutputValue->caption(), c.shown);
        // Each case closes its window and lets pending deletions run before the next one opens, so
        // no case types into what an earlier one left.
        form->pressCancel();
        deliverDeferredDeletes();
    }
}

// The limit applies to the value itself and not just to its caption: 400 becomes 360.0 in
// `currentValue()`, and -500 stops at -360. A clamped positive angle is expected with a leading
// space where the minus sign would stand.
TEST_F(ValueKindsTest, TypedAnglesAreClampedInTheRunningValue)
{
    InputForm* form = open(QStringLiteral("Angle."));
    form->typeText(QStringLiteral("400"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral(" 360") + Degree);
    EXPECT_EQ(std::get<double>(form->currentValue()), 360.0);
    form->pressCancel();
    deliverDeferredDeletes();

    form = open(QStringLiteral("Angle."));
    form->typeText(QStringLiteral("-500"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("-360") + Degree);
    form->pressCancel();
    deliverDeferredDeletes();

    // The same limit reached through the keypad, where keys 0 to 9 enter their own digit: 4, 0, 0
    // makes 400, held as 360.
    form = open(QStringLiteral("Positive Angle."));
    form->pressKeypad(4);
    form->pressKeypad(0);
    form->pressKeypad(0);
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral(" 360") + Degree);
    EXPECT_EQ(std::get<double>(form->currentValue()), 360.0);
}

// The two ways of entry format differently. Typing 0011 shows 11, as a number would, while the
// same four digits from the keypad show 0011, as the text stands.
TEST_F(ValueKindsTest, MixedBinaryKeepsLeadingZerosOnlyFromTheKeypad)
{
    InputForm* form = open(QStringLiteral("Mixed Binary No."));
    form->typeText(QStringLiteral("0011"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("11"));
    form->pressCancel();
    deliverDeferredDeletes();

    form = open(QStringLiteral("Mixed Binary No."));
    for (int key : {0, 0, 1, 1})
        form->pressKeypad(key);
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("0011"));
}

// A point alone formats only from the keyboard; either way it is no number,
// and the window shows nothing formatted for it.
TEST_F(ValueKindsTest, APointAloneFormatsOnlyFromTheKeyboard)
{
    InputForm* form = open(QStringLiteral("Decimal No."));
    // The 5 gives the formatted value something recognisable to hold. After the delete and the
    // point it still reads "5", which shows that the keypad point formatted nothing; in a fresh
    // window that could not be told from an empty start.
    form->pressKeypad(5);
    form->pressKeypad(18); // empties the box and its output
    EXPECT_EQ(form->OutputValue->caption(), QString());
    form->pressKeypad(16);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("."));
    EXPECT_EQ(form->formattedValue(), QStringLiteral("5")); // the formatted value left as it was
    EXPECT_EQ(form->OutputValue->caption(), QString());
    form->pressCancel();
    deliverDeferredDeletes();

    // From the keyboard the same point does get formatted, to "0", yet the caption stays empty.
    // `formattedValue()` and the caption can therefore differ, and a test of one does not cover
    // the other.
    form = open(QStringLiteral("Decimal No."));
    form->typeKey(u'.');
    EXPECT_EQ(form->formattedValue(), QStringLiteral("0"));
    EXPECT_EQ(form->OutputValue->caption(), QString());
}

// This kind still takes keys from both the keyboard and the keypad, so the box fills to 12.53, but
// no formatted value ever appears. Its three unit buttons stay visible with the caption
// "Command1".
TEST_F(ValueKindsTest, AKindOutsideTheTablesLeavesTheFormattedValue)
{
    InputForm* form = open(QStringLiteral("Currency."));
    form->typeText(QStringLiteral("12.5"));
    form->pressKeypad(3);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("12.53"));
    EXPECT_EQ(form->OutputValue->caption(), QString());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(form->MultOption(n)->isHidden());
        EXPECT_EQ(form->MultOption(n)->caption(), QStringLiteral("Command1"));
    }
    // A unit button only writes the running value back.
    form->pressUnitButton(3);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("12.53"));
    EXPECT_EQ(form->OutputValue->caption(), QString());
}

// `box` joins what the box held after each probe character was tried on its own, so it shows
// conversions as well as refusals. For "HEX.", "e" and "E" both arrive as E and "a" as A, which
// gives 19EEAF; the point, signs, "g", "x", space, comma and micro sign add nothing.
TEST_F(ValueKindsTest, TheKeyFilterPassesEachKindsCharacters)
{
    const QString probe = QStringLiteral("19.-+eEaFgx ,\u00B5");
    struct Case {
        const char* kind;
        const char* box;
    };
    const Case cases[] = {
        // "e" and "E" become "E", taken after a figure ("1e5" is "1E5").
        {"Exponent No.", "19.-+"},
        {"Integer No.", "19-"},
        {"Positive Integer No.", "19"},
        {"Bytes.", "19"},
        {"Mixed Binary No.", "1."},
        {"Binary No.", "1"},
        {"Octal.", "1."},
        {"Hexadecimal.", "19.EEAF"},
        {"HEX.", "19EEAF"},
        {"Resistance.", "19."},
        {"Current.", "19.-"},
        {"Positive Angle.", "19."},
        {"Volume.", "19."},
        {"Voltage.", "19.-"},
        {"Density.", "19."},
        {"Temperature F.", "19.-"},
        {"Alpha Numeric.", "19.-"},
        {"Currency.", "19.-"},
    };
    // Each character typed alone into an empty entry, then taken back with
    // Backspace, whether the box took it or held it back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        InputForm* form = open(QString::fromLatin1(c.kind));
        QString taken;
        for (QChar key : probe) {
            form->typeKey(key);
            taken += form->InputValue->text();
            // The keyboard's record matches the box even for a refused key, since both are then
            // empty.
            EXPECT_EQ(form->typedText(), form->InputValue->text());
            // Exactly one of the two is empty: a key is either in the box or among the refused
            // keys, never in both and never lost.
            EXPECT_EQ(form->refusedKeys().isEmpty(), !form->InputValue->text().isEmpty());
            // Backspace takes back a refused key as well as an accepted one. Without it the next
            // character would be judged after the earlier ones: "Exponent No." would take the "e"
            // once a figure stood before it, and the expected text would change.
            form->typeKey(u'\b');
            EXPECT_EQ(form->InputValue->text(), QString());
        }
        EXPECT_EQ(taken, QString::fromLatin1(c.box));
        form->typeKey(QChar(27)); // Escape reaches no entry (and closes the window)
        EXPECT_TRUE(form->isClosed());
        deliverDeferredDeletes();
    }
}

// Of the last three backspaces only the first has a character to remove; the other two must leave
// the box and the keyboard's record empty.
TEST_F(ValueKindsTest, BackspaceRemovesTheLastCharacterAndStopsAtEmpty)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("47"));
    form->typeKey(u'\b');
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("4"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("4R"));
    form->typeText(QStringLiteral("\b\b\b"));
    EXPECT_EQ(form->typedText(), QString());
    EXPECT_EQ(form->InputValue->text(), QString());
}

// Reads the enabled state of each key from 0 up to `KeypadKeyCount` without pressing any, so the
// check itself changes nothing in the window.
std::set<int> enabledKeys(InputForm* form)
{
    std::set<int> keys;
    for (int key = 0; key < InputForm::KeypadKeyCount; ++key) {
        if (form->Digits(key)->isEnabled())
            keys.insert(key);
    }
    return keys;
}

// Both ends of a range are included, so {{0, 9}, {16, 17}} gives twelve keys and {14, 14} gives
// one. Ranges that overlap merge in the set.
std::set<int> keys(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> result;
    for (auto [first, last] : ranges) {
        for (int k = first; k <= last; ++k)
            result.insert(k);
    }
    return result;
}

// Indices 0 to 9 are the digits, 10 to 15 the letters A to F, 16 the point, 17 the sign and 18 the
// delete key. "Hexadecimal." and "HEX." differ by the point alone, and "Exponent No." adds 14 for
// its E.
TEST_F(ValueKindsTest, TheKeypadOffersEachKindsKeys)
{
    struct Case {
        const char* kind;
        std::set<int> enabled;
    };
    const Case cases[] = {
        {"Voltage.", keys({{0, 9}, {16, 17}})},
        {"Current.", keys({{0, 9}, {16, 17}})},
        {"Exponent No.", keys({{0, 9}, {14, 14}, {16, 17}})},
        {"Integer No.", keys({{0, 9}, {17, 17}})},
        {"Positive Integer No.", keys({{0, 9}})},
        {"Bytes.", keys({{0, 9}})},
        {"Mixed Binary No.", keys({{0, 1}, {16, 16}})},
        {"Binary No.", keys({{0, 1}})},
        {"Octal.", keys({{0, 7}, {16, 16}})},
        {"Hexadecimal.", keys({{0, 16}})},
        {"HEX.", keys({{0, 15}})},
        {"Resistance.", keys({{0, 9}, {16, 16}})},
        {"Density.", keys({{0, 9}, {16, 16}})},
        {"Alpha Numeric.", keys({{0, 38}})},
        {"Currency.", keys({{0, 9}, {16, 17}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        InputForm* form = open(QString::fromLatin1(c.kind));
        // Read before any entry. Key 18 is enabled at this stage only for "Alpha Numeric."; an
        // entry enables it for other kinds too, so reading the keys later would give other sets.
        EXPECT_EQ(enabledKeys(form), c.enabled);
        form->pressCancel();
        deliverDeferredDeletes();
    }
}

// A disabled keypad key has no effect at all: after the 2 the box is empty and the unit buttons
// are still disabled, whereas a refused key from the keyboard does enable them. The first accepted
// key also enables the delete key, 18.
TEST_F(ValueKindsTest, KeypadKeysAppendAndADisabledKeyDoesNothing)
{
    InputForm* form = open(QStringLiteral("Binary No."));
    form->pressKeypad(2); // disabled
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_FALSE(form->MultOption(1)->isEnabled());
    form->pressKeypad(1);
    form->pressKeypad(0);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("10"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("00000010"));
    EXPECT_TRUE(form->Digits(18)->isEnabled());
    EXPECT_EQ(form->typedText(), QString()); // the keypad is not the keyboard's record
    form->typeKey(u'2');
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("10"));
}

// Deleting AZ one letter at a time updates the caption with the box, and the delete key turns
// itself off once the box is empty. Letters come from the keypad only: typed "ab" is refused, and
// each refused letter needs its own backspace before the 1 is taken.
TEST_F(ValueKindsTest, TheKeypadDeleteKeyRemovesAndDisablesItselfOnEmpty)
{
    InputForm* form = open(QStringLiteral("Alpha Numeric."));
    EXPECT_TRUE(form->Digits(18)->isEnabled()); // every key of this kind
    form->pressKeypad(10);
    form->pressKeypad(38);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("AZ"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("AZ"));
    form->pressKeypad(18);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("A"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("A"));
    form->pressKeypad(18);
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_EQ(form->OutputValue->caption(), QString());
    EXPECT_FALSE(form->Digits(18)->isEnabled());
    form->typeText(QStringLiteral("ab"));
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_EQ(form->refusedKeys(), QStringLiteral("ab"));
    form->typeText(QStringLiteral("\b\b1"));
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("1"));
}

// The sign key works on the number in the box and writes it back, so the text can change form: 12
// becomes "-12" and then " 12", with a space in the sign's place. The caption shows no such space.
TEST_F(ValueKindsTest, TheSignKeyNegatesTheLeadingNumber)
{
    InputForm* form = open(QStringLiteral("Voltage."));
    form->typeText(QStringLiteral("12"));
    form->pressKeypad(17);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("-12"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("-12V"));
    form->pressKeypad(17);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral(" 12"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("12V"));
    form->pressCancel();
    deliverDeferredDeletes();

    // "Current." takes a sign both ways: typed, and from the sign key.
    form = open(QStringLiteral("Current."));
    form->typeText(QStringLiteral("-5"));
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("-5"));
    EXPECT_TRUE(form->refusedKeys().isEmpty());
    form->typeText(QStringLiteral("\b\b5"));
    form->pressKeypad(17);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("-5"));
    form->pressCancel();
    deliverDeferredDeletes();

    // "Density." takes none, typed or from the keypad.
    form = open(QStringLiteral("Density."));
    // The 5 would be accepted on its own, but it follows a refused minus and is held back with it.
    // Both have to be removed with backspaces before a 5 reaches the box.
    form->typeText(QStringLiteral("-5"));
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_EQ(form->refusedKeys(), QStringLiteral("-5"));
    form->typeText(QStringLiteral("\b\b5"));
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("5"));
    // Key 17 is disabled for this kind, so the 5 keeps its sign.
    form->pressKeypad(17);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("5"));
    form->pressCancel();
    deliverDeferredDeletes();

    // "Exponent No." appends the minus.
    form = open(QStringLiteral("Exponent No."));
    // The minus has to land after the E to make a negative exponent: 1E, then the minus, then 3
    // gives 1E-3, shown as 1.00E-03. Negating the leading number would have lost the exponent
    // being entered.
    form->typeText(QStringLiteral("1e"));
    form->pressKeypad(17);
    form->pressKeypad(3);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("1E-3"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("1.00E-03"));
}

TEST_F(ValueKindsTest, UnitButtonsWaitForTheFirstKey)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(form->MultOption(n)->isEnabled());
    form->pressUnitButton(2); // disabled: nothing happens
    EXPECT_EQ(form->InputValue->text(), QString());
    form->typeKey(u'x'); // even a rejected key enables them
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(form->MultOption(n)->isEnabled());
    form->pressCancel();
    deliverDeferredDeletes();

    // A keypad key enables the unit buttons just as a typed one does.
    form = open(QStringLiteral("Resistance."));
    form->pressKeypad(5);
    EXPECT_TRUE(form->MultOption(1)->isEnabled());
}

// Hidden buttons are compared as well as visible ones, because kinds hide them in different
// states: "Angle." clears the captions, while "Density." leaves them as "Command1". "Weight." and
// "Velocity." use two buttons and hide the third.
TEST_F(ValueKindsTest, UnitButtonCaptionsFollowTheKind)
{
    struct Case {
        const char* kind;
        QStringList captions; // of the visible buttons
        QStringList hiddenCaptions;
    };
    // Scaling captions name a number class that need not be the kind's own: "Area." reads
    // "Positive Decimal No." and "Money." reads "Currency". "Joules." scales down, by .1 and .01,
    // where the others scale up by 10 and 100.
    const QString times = QStringLiteral(" \u00D7 ");
    const Case cases[] = {
        {"Resistance.", {"Ohms", "kOhms", "Mohms"}, {}},
        {"Voltampere.", {"VA", "kVA", "MVA"}, {}},
        {"Frequency.", {"Hz", "kHz", "MHz"}, {}},
        {"Positive Voltage.", {"Volts", "mVolts", micro("Volts")}, {}},
        {"Current.", {"Amps", "mA", micro("A")}, {}},
        {"Amps/Volt.", {"Amps/Volt", "mA/Volt", micro("A/Volt")}, {}},
        {"Amp Hours.", {"Ah", "mAh", micro("Ah")}, {}},
        {"Inductance.", {"H", "mH", micro("H")}, {}},
        {"Power.", {"Watt", "mWatt", micro("Watt")}, {}},
        {"Time.", {"sec", "msec", micro("sec")}, {}},
        {"Flux.", {"Wb", "mWb", micro("Wb")}, {}},
        {"Capacitance.", {micro("F"), "nF", "pF"}, {}},
        {"Weight.", {"grams", "kgrams"}, {"Command1"}},
        {"Velocity.", {"cm/s", "m/s"}, {"Command1"}},
        {"Decimal No.", {"Decimal No." + times + "1", "Decimal No." + times + "10", "Decimal No." + times + "100"}, {}},
        {"Integer No.", {"Integer No." + times + "1", "Integer No." + times + "10", "Integer No." + times + "100"}, {}},
        {"Positive Integer No.",
         {"Positive Integer No." + times + "1", "Positive Integer No." + times + "10",
          "Positive Integer No." + times + "100"},
         {}},
        {"Area.",
         {"Positive Decimal No." + times + "1", "Positive Decimal No." + times + "10",
          "Positive Decimal No." + times + "100"},
         {}},
        {"Bytes.", {"Bytes." + times + "1", "Bytes." + times + "10", "Bytes." + times + "100"}, {}},
        {"Money.", {"Currency" + times + "1", "Currency" + times + "10", "Currency" + times + "100"}, {}},
        {"Joules.", {"Decimal No." + times + "1", "Decimal No." + times + ".1", "Decimal No." + times + ".01"}, {}},
        {"Angle.", {}, {"", "", ""}},
        {"Hexadecimal.", {}, {"", "", ""}},
        {"Density.", {}, {"Command1", "Command1", "Command1"}},
        {"Distance.", {}, {"Command1", "Command1", "Command1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        InputForm* form = open(QString::fromLatin1(c.kind));
        QStringList visible;
        QStringList hidden;
        // Captions are collected in button order, so the lists check position too. `isHidden()`
        // reports whether the button itself was hidden, whatever the state of its parent window.
        for (int n = 1; n <= 3; ++n)
            (form->MultOption(n)->isHidden() ? hidden : visible) << form->MultOption(n)->caption();
        EXPECT_EQ(visible, c.captions);
        EXPECT_EQ(hidden, c.hiddenCaptions);
        form->pressCancel();
        deliverDeferredDeletes();
    }
}

// Types the entry, then clicks unit buttons; the box and the formatted value
// after each click.
struct UnitCase {
    const char* kind;
    const char* typed;
    // `boxes` and `outputs` run parallel to this list: entry i of each is what the window shows
    // after click i.
    QList<int> buttons;
    QStringList boxes;
    QStringList outputs;
};

// A different button scales the number first typed, not the one in the box: 4.7 gives 4700 and
// then 4700000, and button 1 brings back 4.7. Clicking the same button again does compound, as
// "Joules." shows: 5 becomes 0.5, then 0.05. The box stays in the kind's base unit, so 47 marked
// as nF reads 0.047 microfarads while the caption says 47nF.
TEST_F(ValueKindsTest, UnitButtonsRescaleTheEntryToTheBaseUnit)
{
    const UnitCase cases[] = {
        {"Resistance.", "4.7", {2, 3, 1}, {"4700", "4700000", "4.7"}, {"4.70k", "4.70M", "4.70R"}},
        {"Capacitance.", "47", {2, 3}, {"0.047", "4.7E-05"}, {"47nF", "47pF"}},
        {"Amp Hours.", "250", {2}, {"0.25"}, {"250mAh"}},
        {"Velocity.", "3", {2}, {"300"}, {"3m/s"}},
        {"Joules.", "5", {2, 2, 1, 3}, {"0.5", "0.05", "5", "0.05"}, {"500mJ", "50mJ", "5J", "50mJ"}},
        {"Integer No.", "-7", {3}, {"-700"}, {"(-700)"}},
        {"Frequency.", "0.1", {3}, {"100000"}, {"100kHz"}},
        {"Time.", "3", {2}, {"0.003"}, {"3ms"}},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.kind);
        InputForm* form = open(QString::fromLatin1(c.kind));
        form->typeText(QString::fromLatin1(c.typed));
        QStringList boxes;
        QStringList outputs;
        for (int button : c.buttons) {
            form->pressUnitButton(button);
            boxes << form->InputValue->text();
            outputs << form->OutputValue->caption();
        }
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(outputs, c.outputs);
        form->pressCancel();
        deliverDeferredDeletes();
    }
}

// Button 1 leaves the keypad's 0.5 exactly as entered. Button 2 then scales it by a thousand to
// 500, which is still below the next prefix and so shows as 500R.
TEST_F(ValueKindsTest, AKeypadEntryKeepsItsTextOnTheBaseUnit)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->pressKeypad(0);
    form->pressKeypad(16);
    form->pressKeypad(5);
    form->pressUnitButton(1);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("0.5"));
    form->pressUnitButton(2);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("500"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("500R"));
}

TEST_F(ValueKindsTest, TheKeyboardRecordFollowsTheBoxAfterMixedEntry)
{
    // 4 and 7 typed, a keypad 0, then 1 typed: the box holds 4701 and the
    // formatted value is the value the owner will read.
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("47"));
    form->pressKeypad(0);
    form->typeKey(u'1');
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("4701"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("4.701k"));
    // After a unit button the next key continues the box's text.
    form->pressUnitButton(2);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("4701000"));
    // Backspace edits the rescaled text, not the 4701 entered before it: dropping the last zero of
    // 4701000 leaves 470100. OK must then hand the owner that same number and label.
    form->typeKey(u'\b');
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("470.10k"));
    form->pressOk();
    EXPECT_FLOAT_EQ(owner->values[0], 470100.0);
    EXPECT_EQ(label(), QStringLiteral("470.10k"));
}

TEST_F(ValueKindsTest, EditsBypassingTheKeyFilterStillFormat)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("22"));
    // With everything selected, the insert replaces the 22, so the box holds 330 and not 22330. No
    // key event takes place, so the caption can only be right if formatting follows the text of
    // the box and not just the key handler.
    form->InputValue->selectAll();
    form->InputValue->insert(QStringLiteral("330")); // as a paste does
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("330R"));
    form->pressOk();
    EXPECT_EQ(label(), QStringLiteral("330R"));
    EXPECT_FLOAT_EQ(owner->values[0], 330.0);
}

TEST_F(ValueKindsTest, FormattingFollowsTheNumberFormatMode)
{
    NumberFormatMode = -1;
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("4700"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("4700ohms"));
}

} // namespace
