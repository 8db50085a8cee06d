// The value-entry window: opening, lifetime, the OK step with its
// adjustments, Cancel and leaving the window.

#include "InputFormTestSupport.h"

#include "shell/ValueKinds.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTest>
#include <cmath>

namespace {

using InputFormTest = InputFormFixture;

// Every zero-adjustment message ends with this text, so the tests add it to the part that differs
// between kinds and compare the whole message.
const QString ChangeNote = QStringLiteral("\n\nSee CHANGING VALUES in 'Additional Information' from Window Menu.");

// Opens for the owner's button 1 and checks each part before anything is typed. The count of 4
// includes the new window; the tests that close it expect 3 again. InputSuppressed is 0 here and
// turns to -1 when the window is left without OK.
TEST_F(InputFormTest, OpeningShowsTheKindAndTheOwnersButtonCaption)
{
    InputForm* form = open(QStringLiteral("Resistance."), 1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->caption(), QStringLiteral("Parameters."));
    EXPECT_FALSE(form->isMdiChild());
    EXPECT_TRUE(form->isShown());
    EXPECT_EQ(registry->activeForm(), form);
    EXPECT_EQ(form->Input_Value_Box->caption(), QStringLiteral("Value 1"));
    EXPECT_EQ(form->Heading->caption(), QStringLiteral("Resistance."));
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_EQ(form->OutputValue->caption(), QString());
    EXPECT_EQ(form->Label1->caption(), QStringLiteral("Actual Value"));
    EXPECT_EQ(form->Label2->caption(), QStringLiteral("Formatted Value"));
    EXPECT_EQ(form->OK->caption(), QStringLiteral("OK"));
    EXPECT_EQ(form->Cancel->caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(ShellWindowCount, 4);
    EXPECT_EQ(InputSuppressed, 0);
    // The unit buttons stay off while the box is empty, since there is no number yet for them to
    // scale.
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(form->MultOption(n)->isEnabled()) << n;
    // Keypad as load leaves it, then the kind's row: no sign key for a resistance.
    for (int key = 0; key < InputForm::KeypadKeyCount; ++key) {
        // Keys 0 to 9 are the figures and key 16 is the point. Any other key in the loop must be
        // off, the sign key 17 among them, because a resistance takes no minus.
        const bool enabled = key <= 9 || key == 16;
        EXPECT_EQ(form->Digits(key)->isEnabled(), enabled) << key;
        EXPECT_EQ(form->Digits(key)->caption(), keypadCaption(key)) << key;
    }
    EXPECT_EQ(form->Digits(18)->caption(), QStringLiteral("Delete"));
}

// The frame caption comes from the owner's button. When the second request names button 7, which
// this owner does not have, the same window is used again: its heading changes to the new kind,
// while the caption keeps the last one found, Value 2.
TEST_F(InputFormTest, AnOwnerWithoutTheButtonLeavesTheFrameCaption)
{
    InputForm* form = open(QStringLiteral("Voltage."), 2);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Input_Value_Box->caption(), QStringLiteral("Value 2"));
    // Opened again while open, for a button the owner lacks.
    owner->pressValueButton(7, QStringLiteral("Current."));
    EXPECT_EQ(valueEntryWindow(), form);
    EXPECT_EQ(form->Input_Value_Box->caption(), QStringLiteral("Value 2"));
    EXPECT_EQ(form->Heading->caption(), QStringLiteral("Current."));
}

// With ActiveTopicForm null there is no button to take a caption from. The window must open all
// the same, with an empty frame caption and the heading of the kind asked for.
TEST_F(InputFormTest, OpeningWithoutAnyOwnerStillOpens)
{
    ActiveTopicForm = nullptr;
    OpenValueInput(QStringLiteral("Length."), 0);
    InputForm* form = valueEntryWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Input_Value_Box->caption(), QString());
    EXPECT_EQ(form->Heading->caption(), QStringLiteral("Length."));
}

// Since the window closes as soon as another one is activated, the events that follow its own
// opening must not be mistaken for that. Five rounds of event handling give any such late event
// the chance to arrive.
TEST_F(InputFormTest, TheWindowStaysOpenWhileEventsArrive)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(valueEntryWindow(), form);
    EXPECT_FALSE(form->isClosed());
}

// An empty box means there is no entry, so OK asks nothing, leaves the owner's handler alone and
// keeps the label. The busy pointer must be off again on this short path as well.
TEST_F(InputFormTest, OkWithAnEmptyTextOnlyCloses)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->pressOk();
    // A closed window is deleted later, through the event loop. The deletes are delivered here so
    // that the lookup and the window count show the final state; form must not be used after this
    // line.
    deliverDeferredDeletes();
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_EQ(owner->handlerRuns, 0);
    EXPECT_EQ(owner->suppressedCalls, 0);
    EXPECT_EQ(label(), QStringLiteral("label 0"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(ShellWindowCount, 3);
    EXPECT_FALSE(Form::busyPointer());
}

// Follows one entry through the OK step. The preview turns 4700 into 4.70k, the owner's handler
// reads the plain text 4700 from the box, and the label ends up with the formatted text. The owner
// therefore calculates with the full number and not with the rounded one on the button.
TEST_F(InputFormTest, OkWritesTheFormattedValueWhileTheWindowIsOpen)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("4700"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("4.70k"));
    form->pressOk();
    EXPECT_TRUE(form->isClosed());
    deliverDeferredDeletes();
    EXPECT_EQ(owner->handlerRuns, 1);
    // The handler takes its number from the box itself, so the window has to be open still when
    // the handler runs. Closing first would leave it nothing to read.
    EXPECT_TRUE(owner->windowOpenInHandler);
    EXPECT_EQ(owner->textReadInHandler, QStringLiteral("4700"));
    EXPECT_FLOAT_EQ(owner->values[0], 4700.0);
    EXPECT_EQ(label(), QStringLiteral("4.70k"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_EQ(ShellWindowCount, 3);
    EXPECT_FALSE(Form::busyPointer());
}

// The carriage return goes in with the typed text and must act as OK for each kind. The figure 1
// suits them all, binary included. Only a capacitance reaches the owner changed: it is typed in
// microfarads and handed over in farads, so 1 becomes 1E-06.
TEST_F(InputFormTest, TheEnterKeyIsOkForEveryKind)
{
    for (const QString& kind : allValueKinds()) {
        SCOPED_TRACE(kind.toStdString());
        // The count adds up over the whole test, so it goes back to 0 for each kind; otherwise the
        // check for exactly one run would fail from the second kind on.
        owner->handlerRuns = 0;
        InputForm* form = open(kind);
        ASSERT_NE(form, nullptr);
        form->typeText(QStringLiteral("1\r"));
        EXPECT_TRUE(form->isClosed());
        EXPECT_EQ(owner->handlerRuns, 1);
        EXPECT_EQ(owner->textReadInHandler, kind == QLatin1String("Capacitance.") ? QStringLiteral("1E-06")
                                                                                   : QStringLiteral("1"));
        deliverDeferredDeletes();
    }
    EXPECT_EQ(ShellWindowCount, 3);
}

// One zero entry and its outcome. The label and ownerValue can differ in unit: for a capacitance
// the label reads one microfarad while the owner holds 0.000001, the same amount in farads.
struct ZeroCase {
    const char* kind;
    const char* typed;
    const char* message;
    QString label;
    double ownerValue;
};

// Zero is judged by value and not by spelling, so 0, 0.00 and 000 are all adjusted. The
// replacement is one of the unit the user types in, which for a capacitance is the microfarad. The
// handler and the label both get the adjusted value, after a message with an OK button alone.
TEST_F(InputFormTest, AZeroEntryBecomesOneOfTheUnitWithAMessage)
{
    const ZeroCase cases[] = {
        {"Resistance.", "0", "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.",
         QStringLiteral("1R"), 1.0},
        {"Resistance.", "0.00", "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.",
         QStringLiteral("1R"), 1.0},
        {"Positive Voltage.", "0", "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.",
         QStringLiteral("1V"), 1.0},
        {"Inductance.", "0", "Zero inductance is a short-circuit and has been adjusted to 1H.", QStringLiteral("1H"),
         1.0},
        {"Capacitance.", "0", "Zero capacitance is an open-circuit and has been adjusted to 1\u00B5F.",
         micro("F").prepend(QLatin1Char('1')), 0.000001},
        {"Frequency.", "000", "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.",
         QStringLiteral("1Hz"), 1.0},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        // Messages pile up in the fixture's recorder. Without clearing them the check for exactly
        // one message would fail from the second case on.
        services.messageBoxes.clear();
        enter(QString::fromLatin1(c.kind), QString::fromLatin1(c.typed));
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text, QString::fromUtf8(c.message) + ChangeNote);
        EXPECT_EQ(messages()[0].title, QStringLiteral("Input changed."));
        EXPECT_EQ(messages()[0].buttons, platform::MessageButtons::Ok);
        EXPECT_EQ(label(), c.label);
        EXPECT_FLOAT_EQ(owner->values[0], c.ownerValue);
    }
}

// These kinds have no zero rule: no message appears, and the handler reads the text 0 as typed.
TEST_F(InputFormTest, OtherKindsPassAZeroUnchanged)
{
    for (const char* kind : {"Current.", "Power.", "Time.", "Decimal No.", "Positive Integer No.", "Length."}) {
        SCOPED_TRACE(kind);
        // A value other than zero is put in first, so that the 0 checked below can only have come
        // from this entry and not from an earlier one.
        owner->values[0] = 5;
        enter(QString::fromLatin1(kind), QStringLiteral("0"));
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(owner->textReadInHandler, QStringLiteral("0"));
        EXPECT_EQ(owner->values[0], 0.0);
    }
}

// The box and the preview work in microfarads, and the change to farads happens only in the OK
// step. So 4.7 shows as 4.70 microfarads on the label while the handler reads 4.7E-06.
TEST_F(InputFormTest, ACapacitanceTypedInMicrofaradsReachesTheOwnerInFarads)
{
    enter(QStringLiteral("Capacitance."), QStringLiteral("4.7"));
    EXPECT_EQ(label(), QStringLiteral("4.70") + micro("F"));
    EXPECT_EQ(owner->textReadInHandler, QStringLiteral("4.7E-06"));
    EXPECT_FLOAT_EQ(owner->values[0], 0.0000047);

    // nF: the box holds microfarads until OK.
    InputForm* form = open(QStringLiteral("Capacitance."));
    form->typeText(QStringLiteral("47"));
    // Unit button 2 means nano for this kind and rescales the box at once: 47 becomes 0.047
    // microfarads. OK then multiplies by one millionth, which gives 0.000000047 farads, and the
    // label still reads 47nF.
    form->pressUnitButton(2);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("0.047"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("47nF"));
    form->pressOk();
    EXPECT_FLOAT_EQ(owner->values[0], 0.000000047);
    EXPECT_EQ(label(), QStringLiteral("47nF"));
}

TEST_F(InputFormTest, ACapacitanceWithASecondPointReachesTheOwnerInFarads)
{
    enter(QStringLiteral("Capacitance."), QStringLiteral("2.2.5"));
    EXPECT_EQ(label(), QStringLiteral("2.20") + micro("F"));
    EXPECT_FLOAT_EQ(owner->values[0], 0.0000022);
}

// An angle beyond a full turn is set to the nearest bound, so 400 becomes 360 and -500 becomes
// -360, while a typed 360 is kept because the bound itself is allowed. Unlike the zero adjustment,
// no message is shown. The handler reads the text after clamping, and positive labels carry a
// space where the minus would stand.
TEST_F(InputFormTest, AnglesBeyondTheirBoundsAreClampedSilently)
{
    struct AngleCase {
        const char* kind;
        const char* typed;
        const char* ownerText;
        const char* label;
    };
    const AngleCase cases[] = {
        {"Angle.", "400", "360", " 360\u00B0"},
        {"Angle.", "-500", "-360", "-360\u00B0"},
        {"Angle.", "-45", "-45", "-45\u00B0"},
        {"Positive Angle.", "400", "360", " 360\u00B0"},
        {"Positive Angle.", "360", "360", " 360\u00B0"},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        enter(QString::fromLatin1(c.kind), QString::fromLatin1(c.typed));
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(owner->textReadInHandler, QString::fromLatin1(c.ownerText));
        EXPECT_EQ(label(), QString::fromUtf8(c.label));
    }
}

// Cancel drops a complete, valid entry: the handler does not run and the label keeps its text.
// InputSuppressed goes from 0 to -1, which is how the rest of the shell can tell that the window
// was left without a value.
TEST_F(InputFormTest, CancelClosesWithoutChangingAnything)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("470"));
    form->pressCancel();
    EXPECT_TRUE(form->isClosed());
    deliverDeferredDeletes();
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_EQ(owner->handlerRuns, 0);
    EXPECT_EQ(label(), QStringLiteral("label 0"));
    EXPECT_EQ(ShellWindowCount, 3);
}

// Showing the owner makes it the active window, and that alone must end the entry just as Cancel
// does, with the same -1 in InputSuppressed and the typed 12 thrown away.
TEST_F(InputFormTest, ActivatingAnotherWindowClosesWithoutChangingAnything)
{
    InputForm* form = open(QStringLiteral("Voltage."));
    form->typeText(QStringLiteral("12"));
    registry->show(owner);
    EXPECT_TRUE(form->isClosed());
    deliverDeferredDeletes();
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_EQ(owner->handlerRuns, 0);
    EXPECT_EQ(label(), QStringLiteral("label 0"));
    EXPECT_EQ(ShellWindowCount, 3);
}

// The first window is left with typed text, a keypad figure and a chosen unit, so anything carried
// over to the next opening would show. The second opening uses another kind, which also proves
// that the keypad is set up anew.
TEST_F(InputFormTest, EachOpeningStartsFresh)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("47"));
    form->pressKeypad(0);
    form->pressUnitButton(2);
    form->pressCancel();
    deliverDeferredDeletes();

    form = open(QStringLiteral("Decimal No."));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_EQ(form->OutputValue->caption(), QString());
    EXPECT_EQ(form->typedText(), QString());
    EXPECT_EQ(form->formattedValue(), QString());
    // Delete is off because the box is empty and there is nothing to take back.
    EXPECT_FALSE(form->Digits(18)->isEnabled());
    EXPECT_TRUE(form->Digits(17)->isEnabled()); // signed kind: the sign key stays
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(form->MultOption(n)->isEnabled());
    // Keypad "." alone keeps the (fresh, empty) formatted value; it is no
    // number, so OK asks, and Yes closes with the value as it was.
    form->pressKeypad(16);
    EXPECT_EQ(form->OutputValue->caption(), QString());
    form->pressOk();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, QStringLiteral("\".\" is no number.\n\nClose and keep the value as it was?"));
    EXPECT_EQ(label(), QStringLiteral("label 0"));
    EXPECT_EQ(owner->handlerRuns, 0);
    deliverDeferredDeletes();
    EXPECT_EQ(ShellWindowCount, 3);
}

// The second opening matters as much as the first: a power has no note, so the text shown for a
// time must not still be there.
TEST_F(InputFormTest, TheTimeKindShowsItsNote)
{
    InputForm* form = open(QStringLiteral("Time."));
    EXPECT_EQ(form->Message->caption(), QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds."));
    form->pressCancel();
    deliverDeferredDeletes();
    form = open(QStringLiteral("Power."));
    EXPECT_EQ(form->Message->caption(), QString());
}

// Keys the kind does not take where they stand are held back, and every key
// after them, so that the figures on either side never join into another
// number: the note beside the box names them all, Enter asks first, and
// Backspace takes them back, the last first.  The keys are real key events
// on the text box.
TEST_F(InputFormTest, ARefusedKeyHoldsBackTheKeysAfterItUntilTakenBack)
{
    // Holding back later keys prevents a wrong number. If only the refused key were dropped, 125.6
    // typed as an integer would turn into 1256, and 1E30 into 130. In the row 2.2.5 the box keeps
    // 2.2 and holds back the point and the 5; two Backspaces clear those, and typing 5 then gives
    // 2.25.
    const struct {
        const char* kind;
        const char* typed;
        const char* box;     // the entry taken
        const char* refused; // the keys held back
        const char* then;    // typed after Backspace has taken them back
        const char* label;   // after Enter
    } cases[] = {
        {"Positive Integer No.", "310.7", "310", ".7", "", "310"},
        {"Integer No.", "125.6", "125", ".6", "", "125"},
        {"Positive Decimal No.", "-5.5", "", "-5.5", "5.5", "5.5"},
        {"Positive Decimal No.", "1E30", "1", "E30", "0", "10"},
        {"Positive Decimal No.", "2.2.5", "2.2", ".5", "5", "2.25"},
        {"Decimal No.", "1.2.3", "1.2", ".3", "", "1.2"},
        {"Decimal No.", "5-3", "5", "-3", "", "5"},
        {"Positive Decimal No.", "-5x", "", "-5x", "6", "6"},
        {"Resistance.", "4E7", "4", "E7", "7", "47R"},
        {"Density.", "-2", "", "-2", "2", "2g/cm\u00B3"},
        {"Voltage.", "12k", "12", "k", "", "12V"},
        {"Binary No.", "1021", "10", "21", "1", "00000101"},
        {"Exponent No.", "2E3E4", "2E3", "E4", "", "2.00E+03"},
        {"Exponent No.", "1.5.", "1.5", ".", "E2", "1.50E+02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        InputForm* form = open(QString::fromLatin1(c.kind));
        ASSERT_NE(form, nullptr);
        const QString refused = QString::fromLatin1(c.refused);
        QTest::keyClicks(form->InputValue, QString::fromLatin1(c.typed));
        EXPECT_EQ(form->InputValue->text(), QString::fromLatin1(c.box));
        EXPECT_EQ(form->refusedKeys(), refused);
        // The expected note is built by the form's own function from the kind and the held-back
        // keys, so this checks that the right keys reach the note. The wording for each kind is
        // checked in a later test.
        EXPECT_EQ(form->KeysNote->caption(), InputForm::refusedKeysNote(form->kind(), refused));
        EXPECT_TRUE(form->KeysNote->isVisible());
        EXPECT_TRUE(messages().isEmpty());
        // Enter asks first; No goes back to the entry as it was.
        services.messageBoxes.scriptAnswer(platform::MessageAnswer::No);
        QTest::keyClick(form->InputValue, Qt::Key_Return);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].title, QStringLiteral("Keys not taken."));
        EXPECT_EQ(messages()[0].buttons, platform::MessageButtons::YesNo);
        EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("Not taken: \"") + refused + QLatin1Char('"')));
        // After No the window must be the same one, with no handler run, so that the user can go
        // on correcting the entry.
        EXPECT_EQ(valueEntryWindow(), form);
        EXPECT_EQ(owner->handlerRuns, 0);
        // The question just answered is removed from the record, so that the empty check after the
        // second Enter shows that a corrected entry raises no further question.
        services.messageBoxes.clear();
        // One Backspace for each held-back key, and no more. The box must read the same
        // afterwards, because the held-back keys go first and the accepted figures are not touched
        // until none are left.
        for (qsizetype n = 0; n < refused.size(); ++n)
            QTest::keyClick(form->InputValue, Qt::Key_Backspace);
        EXPECT_EQ(form->InputValue->text(), QString::fromLatin1(c.box));
        EXPECT_TRUE(form->refusedKeys().isEmpty());
        EXPECT_FALSE(form->KeysNote->isVisible()) << "the note goes when the entry is corrected";
        QTest::keyClicks(form->InputValue, QString::fromLatin1(c.then));
        QTest::keyClick(form->InputValue, Qt::Key_Return);
        deliverDeferredDeletes();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(valueEntryWindow(), nullptr);
        EXPECT_EQ(label(), QString::fromUtf8(c.label));
        // The next case expects no handler run while its question is open, so the run from this
        // case must not be counted there.
        owner->handlerRuns = 0;
    }
}

// Enter answered Yes takes the entry as it stands; with nothing taken the
// window closes and the value stays.
TEST_F(InputFormTest, EnterWithKeysHeldBackTakesTheEntryOnlyWhenTheUserSaysSo)
{
    enter(QStringLiteral("Positive Integer No."), QStringLiteral("310.7\r"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Not taken: \".7\"\n\nTake 310 as it stands?"));
    EXPECT_EQ(label(), QStringLiteral("310"));
    EXPECT_FLOAT_EQ(owner->values[0], 310.0);
    services.messageBoxes.clear();
    enter(QStringLiteral("Positive Decimal No."), QStringLiteral("-5\r"));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Not taken: \"-5\"\n\nClose and keep the value as it was?"));
    EXPECT_EQ(valueEntryWindow(), nullptr);
    // The label and the value are still those of the first entry, which shows that closing with an
    // empty box wrote nothing over them.
    EXPECT_EQ(label(), QStringLiteral("310"));
    EXPECT_FLOAT_EQ(owner->values[0], 310.0);
}

// The keypad follows the same rule: a second point is held back, Delete
// takes it back.
TEST_F(InputFormTest, TheKeypadHoldsBackASecondPoint)
{
    InputForm* form = open(QStringLiteral("Decimal No."));
    ASSERT_NE(form, nullptr);
    for (int key : {2, 16, 2, 16, 5})
        form->pressKeypad(key);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("2.2"));
    EXPECT_EQ(form->refusedKeys(), QStringLiteral(".5"));
    form->pressKeypad(InputForm::DeleteKey);
    form->pressKeypad(InputForm::DeleteKey);
    EXPECT_TRUE(form->refusedKeys().isEmpty());
    form->pressKeypad(5);
    form->pressOk();
    deliverDeferredDeletes();
    EXPECT_EQ(label(), QStringLiteral("2.25"));
}

// Pasted text (Ctrl+V, at the cursor) goes through the same rule and note
// as typed keys.
TEST_F(InputFormTest, PastedTextPassesTheSameRuleAsTypedKeys)
{
    // The rule looks at the entry as it would read with the paste in place. Pasting .2 after the 1
    // of 1.5 is refused because a second point would result, even though it would stand before the
    // first. White space around a number is dropped, a small e becomes a capital, and from the
    // first refused character on everything is held back, inner spaces included.
    const struct {
        const char* kind;
        const char* before; // typed first
        int cursor;         // where the paste goes
        const char* pasted;
        const char* box;
        const char* refused;
    } cases[] = {
        {"Positive Integer No.", "", 0, "abc", "", "abc"},
        {"Positive Integer No.", "", 0, "12.5", "12", ".5"},
        {"Positive Integer No.", "45", 2, "12.5e3 rpm", "4512", ".5e3 rpm"},
        {"Positive Integer No.", "45", 1, "9", "495", ""},
        {"Positive Decimal No.", "", 0, " 2.5\n", "2.5", ""},
        {"Decimal No.", "1.5", 1, ".2", "1.5", ".2"},
        {"Exponent No.", "", 0, "1e30", "1E30", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.pasted);
        InputForm* form = open(QString::fromLatin1(c.kind));
        ASSERT_NE(form, nullptr);
        QTest::keyClicks(form->InputValue, QString::fromLatin1(c.before));
        // Typing leaves the cursor at the end, so it is moved afterwards. With 45 in the box and
        // the cursor at 1, a pasted 9 lands between the figures and gives 495.
        form->InputValue->setCursorPosition(c.cursor);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(form->InputValue, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form->InputValue->text(), QString::fromLatin1(c.box));
        EXPECT_EQ(form->refusedKeys(), QString::fromLatin1(c.refused));
        // An empty expected text starts with the terminating zero, so this reads as: the note is
        // visible exactly when something was held back.
        EXPECT_EQ(form->KeysNote->isVisible(), *c.refused != 0);
        form->pressCancel();
        deliverDeferredDeletes();
    }
}

// A paste leaves the box, the keys not taken and the formatted value as
// typing the same keys one by one leaves them, however long the paste.
TEST_F(InputFormTest, APasteLeavesWhatTypingItsKeysLeaves)
{
    // Chosen to strain the rule in different ways: a number of 400 figures, far beyond any range;
    // a sign with an exponent; a second point; letters before a figure; and many decimal places.
    // Each kind refuses a different part of them, and the two routes must agree in every
    // combination.
    const QString keys[] = {QString(400, QLatin1Char('9')), QStringLiteral("-1e30"), QStringLiteral("1.2.3"),
                            QStringLiteral("abc9"), QStringLiteral("0.000012345678")};
    for (const char* kind : {"Positive Integer No.", "Decimal No.", "Exponent No.", "Voltage.", "Binary No."}) {
        for (const QString& typed : keys) {
            SCOPED_TRACE(std::string(kind) + " " + typed.left(12).toStdString());
            QStringList seen[2];
            for (const bool paste : {false, true}) {
                InputForm* form = open(QString::fromLatin1(kind));
                ASSERT_NE(form, nullptr);
                // The insert hands over the whole text in one step, while keyClicks sends one key
                // event for each character. Both start from a new window, so neither sees what the
                // other left.
                if (paste)
                    form->InputValue->insert(typed);
                else
                    QTest::keyClicks(form->InputValue, typed);
                // The flag serves as the index: 0 holds what typing left and 1 what the paste
                // left. Comparing the two lists needs no expected texts for each kind.
                seen[paste] = {form->InputValue->text(), form->refusedKeys(), form->OutputValue->caption()};
                form->pressCancel();
                deliverDeferredDeletes();
            }
            EXPECT_EQ(seen[1], seen[0]);
        }
    }
}

// The note stands beside the box, clear of the frame and the buttons, in a
// colour that is not the window's text colour, and holds its lines.
TEST_F(InputFormTest, TheRefusedKeysNoteStandsBesideTheBoxAndIsSeen)
{
    const struct {
        const char* kind;
        const char* keys;
    } cases[] = {
        {"Integer No.", "0-9, minus"},          {"Positive Integer No.", "0-9"},
        {"Binary No.", "0, 1"},                 {"Mixed Binary No.", "0, 1, point"},
        {"Octal.", "0-7, point"},               {"Hexadecimal.", "0-9, A-F, point"},
        {"HEX.", "0-9, A-F"},                   {"Exponent No.", "0-9, E, point, plus, minus"},
        {"Resistance.", "0-9, point"},          {"Voltage.", "0-9, point, minus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(typedKeysText(QString::fromLatin1(c.kind)), QString::fromLatin1(c.keys));
        InputForm* form = open(QString::fromLatin1(c.kind));
        ASSERT_NE(form, nullptr);
        // The 1 is accepted by each kind in the table and the q by none. So the box holds 1 and
        // the remaining seven characters, q, space, 2, point, 3, point and 4, are held back.
        QTest::keyClicks(form->InputValue, QStringLiteral("1q 2.3.4"));
        const QString note = form->KeysNote->caption();
        ASSERT_TRUE(note.contains(QString::fromLatin1(c.keys)));
        ASSERT_TRUE(form->KeysNote->isVisible());
        const QRect box = form->InputValue->geometry();
        const QRect area = form->KeysNote->geometry();
        EXPECT_GE(area.left(), box.right()) << "beside the box";
        EXPECT_LE(area.top(), box.bottom());
        EXPECT_GE(area.top(), form->Digits(24)->geometry().bottom()) << "clear of the keypad and the frame";
        EXPECT_LE(area.right(), form->Input_Value_Box->width());
        EXPECT_LE(area.bottom(), form->Input_Value_Box->height());
        // The note wraps to the width of its area, so its height depends on its text. The height
        // needed at the actual width must fit, or the last line would be cut off for the kinds
        // with a long list of keys.
        EXPECT_LE(form->KeysNote->heightForWidth(area.width()), area.height());
        for (int n = 1; n <= 3; ++n)
            EXPECT_FALSE(form->MultOption(n)->isVisible()) << "the unit buttons give way to the note";
        EXPECT_NE(form->KeysNote->palette().color(QPalette::WindowText),
                  form->Label1->palette().color(QPalette::WindowText));
        EXPECT_EQ(form->Message->caption(), QString()) << "the corner keeps its own note";
        // Seven Backspaces match the seven held-back characters. One more would remove the 1 that
        // is checked below.
        for (int n = 0; n < 7; ++n)
            QTest::keyClick(form->InputValue, Qt::Key_Backspace);
        EXPECT_FALSE(form->KeysNote->isVisible());
        EXPECT_EQ(form->InputValue->text(), QStringLiteral("1"));
        // Some kinds have no unit buttons, in which case the row is empty and all three must stay
        // hidden. Otherwise the first visibleCount buttons come back once the note has gone.
        const auto row = unitButtonRow(form->kind());
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(form->MultOption(n)->isVisible(), row && n <= row->visibleCount) << n;
        form->pressCancel();
        deliverDeferredDeletes();
    }
    // A time has a note of its own in the corner. A refused minus must leave that text alone,
    // since the two notes are separate labels.
    InputForm* form = open(QStringLiteral("Time."));
    const QString timeNote = form->Message->caption();
    ASSERT_FALSE(timeNote.isEmpty());
    QTest::keyClicks(form->InputValue, QStringLiteral("5-"));
    EXPECT_EQ(form->Message->caption(), timeNote);
    EXPECT_EQ(form->refusedKeys(), QStringLiteral("-"));
}

// A message box that moves the focus to another window while it is shown,
// as a real modal box may do.
class FocusStealingMessageBoxes : public platform::MessageBoxes {
public:
    explicit FocusStealingMessageBoxes(std::function<void()> steal) : m_steal(std::move(steal)) {}
    platform::MessageAnswer show(const QString& text, const QString& title, platform::MessageButtons,
                                 platform::MessageIcon) override
    {
        // The message is recorded before the callback runs, so it is kept even when the callback
        // closes or destroys windows.
        shown << title + QLatin1Char('|') + text;
        m_steal();
        return platform::MessageAnswer::Ok;
    }
    // Each entry is the title, a bar and then the text, so a test can check the title by looking
    // at how the entry begins.
    QStringList shown;

private:
    std::function<void()> m_steal;
};

TEST_F(InputFormTest, MessagesOfTheOkStepDoNotCloseTheWindowBeforeItEnds)
{
    // Declared before the message boxes because their callback captures it by reference. It is
    // filled in by open, before any message can appear.
    InputForm* form = nullptr;
    FocusStealingMessageBoxes boxes([&] {
        registry->activate(owner);                 // another window becomes active
        registry->unload(QStringLiteral("InputForm")); // and something asks the window to close
        // This carriage return arrives while the first OK is still waiting for its message. It
        // must be ignored, or the handler would run twice; the count of 1 below checks that.
        form->typeKey(u'\r');                      // a second OK meanwhile
    });
    platform::services().messageBoxes = &boxes;
    // Gives the owner an upper limit of 100, so the typed 150 raises a second kind of message,
    // this time from within the owner's handler. The 0 typed first is changed to 1 before it gets
    // here and stays within the limit.
    owner->limit = [](int, double& value) { CheckInputValue(value, 100.0, -1); };

    form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("0"));
    form->pressOk();
    // The zero adjustment's message did not end the step: the label was written.
    EXPECT_EQ(owner->handlerRuns, 1);
    EXPECT_TRUE(owner->windowOpenInHandler);
    EXPECT_EQ(label(), QStringLiteral("1R"));
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(form->isClosed());

    // The owner's range message inside the OK step neither.
    deliverDeferredDeletes();
    // The callback refers to the variable and not to the first window, so assigning the new one
    // makes the second round act on the right window.
    form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("150"));
    form->pressOk();
    // The count is not reset between the rounds, so 2 means one run for each OK in spite of the
    // extra carriage returns. The label shows the limited 100 and not the typed 150.
    EXPECT_EQ(owner->handlerRuns, 2);
    EXPECT_FLOAT_EQ(owner->values[0], 100.0);
    EXPECT_EQ(label(), QStringLiteral("100R"));
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_TRUE(boxes.shown[1].startsWith(QStringLiteral("Input range limited.|")));
    EXPECT_TRUE(form->isClosed());
    deliverDeferredDeletes();
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_EQ(ShellWindowCount, 3);
    EXPECT_FALSE(Form::busyPointer());
}

TEST_F(InputFormTest, TheMainWindowMayCloseTheWindowFromAMessageBox)
{
    // The registry, and every window with it, goes away while the
    // adjustment's message is shown: the step ends without touching them.
    FocusStealingMessageBoxes boxes([&] {
        // Destroying the registry takes the owner and the entry window with it, so the owner
        // pointer is cleared in the same step. After its message returns, the OK step must find
        // out that its window is gone before it uses any member.
        registry.reset();
        owner = nullptr;
    });
    platform::services().messageBoxes = &boxes;
    InputForm* form = open(QStringLiteral("Voltage."));
    form->typeText(QStringLiteral("0"));
    form->pressOk();
    // Only objects that outlive the registry are examined from here on; form points to a destroyed
    // window. The busy pointer is shared by all windows and must be switched off even when the
    // step ends early.
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_FALSE(Form::busyPointer());
}


// A typed number previews as the window holds it, with every figure typed: a
// whole number beyond the singles' whole numbers in all its digits (never the
// single's 123456792), a decimal with all its places.
TEST(InputFormPreviewTest, ATypedNumberPreviewsWithEveryFigure)
{
    struct Case {
        const char* kind;
        const char* typed;
        const char* preview;
    };
    // A single holds whole numbers exactly only up to 16777216, so 33554433 would change if the
    // preview were made from one, while 16777215 would not. The unit rows shift the point without
    // losing a figure: 1234567.89 cm divided by 100000 is 12.3456789 km. Short entries are filled
    // up to the usual form, as when 4.7 gives 4.70R.
    const Case cases[] = {{"Decimal No.", "987654321", "987654321"},
                          {"Positive Decimal No.", "123456789", "123456789"},
                          {"Positive Decimal No.", "33554433", "33554433"},
                          {"Integer No.", "-987654321", "(-987654321)"},
                          {"Decimal No.", "16777215", "16777215"},
                          // Every figure typed, in the kind's own format
                          // (units and prefixes kept; fewer figures keep the
                          // format's own).
                          {"Decimal No.", "1234567.89", "1234567.89"},
                          {"Positive Decimal No.", "1234567.89", "1234567.89"},
                          {"Decimal No.", "-0.123456789", "(-0.123456789)"},
                          {"Resistance.", "1234567.89", "1.23456789M"},
                          {"Voltage.", "1234.5678", "1.2345678kV"},
                          {"Current.", "0.0123456", "12.3456mA"},
                          {"Length.", "1234567.89", "12.3456789km"},
                          {"Resistance.", "4.7", "4.70R"},
                          {"Resistance.", "470", "470R"},
                          {"Angle.", "22.125", "22.125\u00B0"},
                          {"Capacitance.", "4.7125", "4.7125\u00B5F"}};
    for (const Case& c : cases) {
        RunningValue value = LeadingNumber(QString::fromLatin1(c.typed));
        // The mode is shared by the whole program, so it is set before each call to keep the
        // result independent of whatever ran earlier.
        NumberFormatMode = 0;
        const auto preview = formatEnteredValue(QString::fromLatin1(c.kind), value, QString::fromLatin1(c.typed), {});
        ASSERT_TRUE(preview.has_value()) << c.kind;
        EXPECT_EQ(*preview, QString::fromUtf8(c.preview)) << c.kind << " " << c.typed;
    }
}

} // namespace

// Small faults of the entry, each through real key events: what a person
// types gives the number they see, or the window asks.
TEST_F(InputFormTest, EditsThatTakeOutTheEntryTakeTheKeysNotTakenToo)
{
    using Keys = std::function<void(QWidget*)>;
    // Selects and does nothing more. The 7 that the loop types next is then what replaces the
    // selection, which covers typing over an entry.
    const auto selectAll = [](QWidget* box) { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); };
    // Builds a clearing step from one key. The key and its modifiers are captured by value because
    // the returned function is called long after this one has ended.
    const auto selectAllThen = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) -> Keys {
        return [key, modifiers](QWidget* box) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, key, modifiers);
        };
    };
    // Taking out the whole entry must also drop the held-back keys. If the x stayed behind, the 7
    // typed next would be held back after it and the box would remain empty, although the user
    // sees a cleared field.
    const struct {
        const char* typed; // its last key not taken
        const char* way;
        Keys clear;
        const char* entry;   // after the clearing and a "7"
        const char* refused; // the keys still held back then
    } cases[] = {
        {"5x", "Ctrl+A, Delete", selectAllThen(Qt::Key_Delete), "7", ""},
        {"5x", "Ctrl+A, typed over", selectAll, "7", ""},
        {"5x", "Shift+Home, Ctrl+X", [](QWidget* box) {
             QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
             QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
         }, "7", ""},
        // Every key held back, the box empty: Ctrl+A selects them all the same.
        {"x", "Ctrl+A, Delete", selectAllThen(Qt::Key_Delete), "7", ""},
        {"x", "Ctrl+A, Backspace", selectAllThen(Qt::Key_Backspace), "7", ""},
        {"x", "Ctrl+A, Ctrl+X", selectAllThen(Qt::Key_X, Qt::ControlModifier), "7", ""},
        {"x", "Ctrl+A, typed over", selectAll, "7", ""},
        {"xy", "Ctrl+A, typed over", selectAll, "7", ""},
        // A cursor key after Ctrl+A ends the selection: Delete then takes
        // nothing, and the next key joins those held back.
        {"x", "Ctrl+A, Right, Delete", [](QWidget* box) {
             QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Right);
             QTest::keyClick(box, Qt::Key_Delete);
         }, "", "x7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ", " + c.way);
        InputForm* form = open(QStringLiteral("Positive Decimal No."));
        ASSERT_NE(form, nullptr);
        QTest::keyClicks(form->InputValue, QString::fromLatin1(c.typed), {}, 40);
        // Makes sure that the case really starts with a key held back; without one the clearing
        // would prove nothing.
        ASSERT_FALSE(form->refusedKeys().isEmpty());
        QTest::qWait(100); // the person looks at the note
        c.clear(form->InputValue);
        QTest::keyClicks(form->InputValue, QStringLiteral("7"), {}, 40);
        EXPECT_EQ(form->InputValue->text(), QString::fromLatin1(c.entry));
        EXPECT_EQ(form->refusedKeys(), QString::fromLatin1(c.refused));
        EXPECT_EQ(form->KeysNote->isVisible(), *c.refused != 0);
        // In the case that keeps its held-back keys, Enter would open a question, so the window is
        // cancelled and the checks on the label are skipped.
        if (*c.refused != 0) {
            form->pressCancel();
            deliverDeferredDeletes();
            continue;
        }
        QTest::keyClick(form->InputValue, Qt::Key_Return);
        deliverDeferredDeletes();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(label(), QStringLiteral("7"));
    }
}

// A text without a figure, or an exponent mark without one, is no number:
// Enter asks, No goes back to the entry, Yes keeps the value as it was (or
// takes the number before the mark).
TEST_F(InputFormTest, AnEntryWithoutItsFiguresIsAskedAbout)
{
    // A lone E or E- is accepted while typing, because figures may still follow, and is judged
    // only at Enter. The mark is then reported as not taken and the number before it offered: 25E
    // gives 2.50E+01. A sign or point without any figure leaves no number to offer, so the only
    // choice is to close or go back.
    const struct {
        const char* kind;
        const char* typed;
        const char* message;
        const char* label; // after Yes
    } cases[] = {
        {"Decimal No.", ".", "\".\" is no number.\n\nClose and keep the value as it was?", "label 0"},
        {"Voltage.", "-", "\"-\" is no number.\n\nClose and keep the value as it was?", "label 0"},
        {"Voltage.", "-.", "\"-.\" is no number.\n\nClose and keep the value as it was?", "label 0"},
        {"Resistance.", ".", "\".\" is no number.\n\nClose and keep the value as it was?", "label 0"},
        {"Exponent No.", "25E", "Not taken: \"E\"\n\nTake 2.50E+01 as it stands?", "2.50E+01"},
        {"Exponent No.", "2.5E-", "Not taken: \"E-\"\n\nTake 2.50E+00 as it stands?", "2.50E+00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        InputForm* form = open(QString::fromLatin1(c.kind));
        ASSERT_NE(form, nullptr);
        QTest::keyClicks(form->InputValue, QString::fromLatin1(c.typed));
        services.messageBoxes.clear();
        // Scripts No for the first Enter. Once the recorder is cleared further down, the second
        // Enter gets its usual Yes.
        services.messageBoxes.scriptAnswer(platform::MessageAnswer::No);
        QTest::keyClick(form->InputValue, Qt::Key_Return);
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(valueEntryWindow(), form);
        EXPECT_EQ(owner->handlerRuns, 0);
        services.messageBoxes.clear();
        QTest::keyClick(form->InputValue, Qt::Key_Return); // Yes
        deliverDeferredDeletes();
        // The same question comes up again on the second Enter: answering No neither changes the
        // entry nor marks it as accepted.
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(valueEntryWindow(), nullptr);
        EXPECT_EQ(label(), QString::fromLatin1(c.label));
        // The exponent rows write a new label, while the rows without a number expect the starting
        // text, so it is put back for each case.
        owner->InputLabel(0)->setCaption(QStringLiteral("label 0"));
        owner->handlerRuns = 0;
    }
}

// The formatted value follows the number typed: beyond what the kind can
// show it says so, and it comes back with the number.
TEST_F(InputFormTest, TheFormattedValueFollowsTheNumberOutOfRangeAndBack)
{
    InputForm* form = open(QStringLiteral("Length."));
    ASSERT_NE(form, nullptr);
    // A 1 with 38 zeros is 1E+38, still below the largest single of about 3.4E+38. Two more zeros
    // make 1E+40, which is too large.
    QTest::keyClicks(form->InputValue, QStringLiteral("1") + QString(38, QLatin1Char('0')));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("1E+38cm"));
    QTest::keyClicks(form->InputValue, QStringLiteral("00"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("out of range"));
    // The extra zeros were taken into the box although they could not be shown, so they have to be
    // deleted one by one. Three Backspaces from 40 zeros leave 37, and the preview returns as
    // 1E+37.
    QTest::keyClick(form->InputValue, Qt::Key_Backspace);
    QTest::keyClick(form->InputValue, Qt::Key_Backspace);
    QTest::keyClick(form->InputValue, Qt::Key_Backspace);
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("1E+37cm"));
}

// Ctrl+Z takes back the last edit, typed, pasted or from the keypad, and
// Ctrl+Y (Ctrl+Shift+Z) brings it again; the entry follows.
TEST_F(InputFormTest, UndoTakesBackTheLastEdit)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    ASSERT_NE(form, nullptr);
    QTest::keyClicks(form->InputValue, QStringLiteral("47"));
    // Figures typed in a row count as one edit, so a single undo empties the box and does not
    // merely remove the 7. The preview must empty with it.
    QTest::keyClick(form->InputValue, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_EQ(form->OutputValue->caption(), QString());
    QTest::keyClick(form->InputValue, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("47"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("47R"));
    // A deletion is an edit of its own, and undoing it brings back just the 7. The paste and the
    // keypad figure below are likewise undone one at a time, each returning to 47.
    QTest::keyClick(form->InputValue, Qt::Key_Backspace);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("4"));
    QTest::keyClick(form->InputValue, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("47"));
    QApplication::clipboard()->setText(QStringLiteral("0"));
    QTest::keyClick(form->InputValue, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("470"));
    QTest::keyClick(form->InputValue, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("47"));
    form->pressKeypad(5);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("475"));
    QTest::keyClick(form->InputValue, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("47"));
    QTest::keyClick(form->InputValue, Qt::Key_Return);
    deliverDeferredDeletes();
    // Enter after the last undo writes 47R, which shows that the value handed over follows the
    // restored text and not the undone 475.
    EXPECT_EQ(label(), QStringLiteral("47R"));
}

// The keyboard and the keypad take the same numbers: a kind that refuses a
// typed minus has no sign key, and a kind that takes one negates with it
// (a current may be negative: a loop current against the loop's direction).
// Real key events on the text box, real clicks on the keypad.
TEST_F(InputFormTest, TheKeyboardAndTheKeypadTakeTheSameSigns)
{
    for (const QString& kind : allValueKinds()) {
        SCOPED_TRACE(kind.toStdString());
        InputForm* form = open(kind);
        ASSERT_NE(form, nullptr);
        // Compares the sign key with the filter for typed keys, kind by kind, so the two cannot
        // drift apart when a kind is added or its rule changes.
        EXPECT_EQ(form->Digits(17)->isEnabled(), filterTypedKey(kind, u'-').has_value());
        form->pressCancel();
        deliverDeferredDeletes();
    }
    // An empty keysNote marks a kind that takes a minus. For the others the label is the plain 5
    // by both routes: the typed minus has to be taken back, and the sign key is disabled, so
    // clicking it does nothing.
    const struct {
        const char* kind;
        const char* label; // after "-5" typed, and after "5" and the sign key
        const char* keysNote;
    } cases[] = {
        {"Current.", "-5A", ""},
        {"Density.", "5g/cm\u00B3", "Keys: 0-9, point"},
        {"Resistance.", "5R", "Keys: 0-9, point"},
        {"Voltage.", "-5V", ""},
        {"Integer No.", "(-5)", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString kind = QString::fromLatin1(c.kind);
        const QString note = QString::fromUtf8(c.keysNote);
        InputForm* form = open(kind);
        ASSERT_NE(form, nullptr);
        QTest::keyClicks(form->InputValue, QStringLiteral("-5"));
        EXPECT_EQ(form->KeysNote->isVisible(), !note.isEmpty());
        if (!note.isEmpty()) {
            EXPECT_TRUE(form->KeysNote->caption().contains(note)) << form->KeysNote->caption().toStdString();
            // Two Backspaces, because the refused minus holds back the 5 as well. The 5 is then
            // typed again on its own.
            for (int n = 0; n < 2; ++n)
                QTest::keyClick(form->InputValue, Qt::Key_Backspace);
            QTest::keyClicks(form->InputValue, QStringLiteral("5"));
        }
        QTest::keyClick(form->InputValue, Qt::Key_Return);
        deliverDeferredDeletes();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(label(), QString::fromUtf8(c.label)) << "typed";

        // The typed route has just written the very text expected from the keypad route. Resetting
        // the label makes sure that the second check sees a new result.
        owner->InputLabel(0)->setCaption(QStringLiteral("label 0"));
        form = open(kind);
        ASSERT_NE(form, nullptr);
        QTest::keyClicks(form->InputValue, QStringLiteral("5"));
        // The sign is applied after the figure: with 5 in the box the key makes it -5, so the
        // keypad ends at the same entry as typing the minus first.
        QTest::mouseClick(form->Digits(17), Qt::LeftButton);
        QTest::keyClick(form->InputValue, Qt::Key_Return);
        deliverDeferredDeletes();
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(label(), QString::fromUtf8(c.label)) << "keypad";
        owner->InputLabel(0)->setCaption(QStringLiteral("label 0"));
    }
}
