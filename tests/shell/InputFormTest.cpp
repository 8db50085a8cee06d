// The value-entry window: opening, lifetime, the OK step with its
// adjustments, Cancel and leaving the window.

#include "InputFormTestSupport.h"

#include "shell/ValueKinds.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <cmath>

namespace {

using InputFormTest = InputFormFixture;

const QString ChangeNote = QStringLiteral("\n\nSee CHANGING VALUES in 'Additional Information' from Window Menu.");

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
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(form->MultOption(n)->isEnabled()) << n;
    // Keypad as load leaves it, then the kind's row: no sign key for a resistance.
    for (int key = 0; key < InputForm::KeypadKeyCount; ++key) {
        const bool enabled = key <= 9 || key == 16;
        EXPECT_EQ(form->Digits(key)->isEnabled(), enabled) << key;
        EXPECT_EQ(form->Digits(key)->caption(), keypadCaption(key)) << key;
    }
    EXPECT_EQ(form->Digits(18)->caption(), QStringLiteral("Delete"));
}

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

TEST_F(InputFormTest, OpeningWithoutAnyOwnerStillOpens)
{
    ActiveTopicForm = nullptr;
    OpenValueInput(QStringLiteral("Length."), 0);
    InputForm* form = valueEntryWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Input_Value_Box->caption(), QString());
    EXPECT_EQ(form->Heading->caption(), QStringLiteral("Length."));
}

TEST_F(InputFormTest, TheWindowStaysOpenWhileEventsArrive)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(valueEntryWindow(), form);
    EXPECT_FALSE(form->isClosed());
}

TEST_F(InputFormTest, OkWithAnEmptyTextOnlyCloses)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->pressOk();
    deliverDeferredDeletes();
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_EQ(owner->handlerRuns, 0);
    EXPECT_EQ(owner->suppressedCalls, 0);
    EXPECT_EQ(label(), QStringLiteral("label 0"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(ShellWindowCount, 3);
    EXPECT_FALSE(Form::busyPointer());
}

TEST_F(InputFormTest, OkWritesTheFormattedValueWhileTheWindowIsOpen)
{
    InputForm* form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("4700"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("4.70k"));
    form->pressOk();
    EXPECT_TRUE(form->isClosed());
    deliverDeferredDeletes();
    EXPECT_EQ(owner->handlerRuns, 1);
    EXPECT_TRUE(owner->windowOpenInHandler);
    EXPECT_EQ(owner->textReadInHandler, QStringLiteral("4700"));
    EXPECT_FLOAT_EQ(owner->values[0], 4700.0f);
    EXPECT_EQ(label(), QStringLiteral("4.70k"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_EQ(ShellWindowCount, 3);
    EXPECT_FALSE(Form::busyPointer());
}

TEST_F(InputFormTest, TheEnterKeyIsOkForEveryKind)
{
    for (const QString& kind : allValueKinds()) {
        SCOPED_TRACE(kind.toStdString());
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

struct ZeroCase {
    const char* kind;
    const char* typed;
    const char* message;
    QString label;
    float ownerValue;
};

TEST_F(InputFormTest, AZeroEntryBecomesOneOfTheUnitWithAMessage)
{
    const ZeroCase cases[] = {
        {"Resistance.", "0", "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.",
         QStringLiteral("1R"), 1.0f},
        {"Resistance.", "0.00", "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.",
         QStringLiteral("1R"), 1.0f},
        {"Resistance.", ".", "Zero resistance is a short-circuit and has been adjusted to 1 Ohm.",
         QStringLiteral("1R"), 1.0f},
        {"Voltage.", "-", "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.",
         QStringLiteral("1V"), 1.0f},
        {"Positive Voltage.", "0", "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.",
         QStringLiteral("1V"), 1.0f},
        {"Inductance.", "0", "Zero inductance is a short-circuit and has been adjusted to 1H.", QStringLiteral("1H"),
         1.0f},
        {"Capacitance.", "0", "Zero capacitance is an open-circuit and has been adjusted to 1\u00B5F.",
         micro("F").prepend(QLatin1Char('1')), 0.000001f},
        {"Frequency.", "000", "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.",
         QStringLiteral("1Hz"), 1.0f},
    };
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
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

TEST_F(InputFormTest, OtherKindsPassAZeroUnchanged)
{
    for (const char* kind : {"Current.", "Power.", "Time.", "Decimal No.", "Positive Integer No.", "Length."}) {
        SCOPED_TRACE(kind);
        owner->values[0] = 5;
        enter(QString::fromLatin1(kind), QStringLiteral("0"));
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(owner->textReadInHandler, QStringLiteral("0"));
        EXPECT_EQ(owner->values[0], 0.0f);
    }
}

TEST_F(InputFormTest, ACapacitanceTypedInMicrofaradsReachesTheOwnerInFarads)
{
    enter(QStringLiteral("Capacitance."), QStringLiteral("4.7"));
    EXPECT_EQ(label(), QStringLiteral("4.70") + micro("F"));
    EXPECT_EQ(owner->textReadInHandler, QStringLiteral("4.7E-06"));
    EXPECT_FLOAT_EQ(owner->values[0], 0.0000047f);

    // nF: the box holds microfarads until OK.
    InputForm* form = open(QStringLiteral("Capacitance."));
    form->typeText(QStringLiteral("47"));
    form->pressUnitButton(2);
    EXPECT_EQ(form->InputValue->text(), QStringLiteral("0.047"));
    EXPECT_EQ(form->OutputValue->caption(), QStringLiteral("47nF"));
    form->pressOk();
    EXPECT_FLOAT_EQ(owner->values[0], 0.000000047f);
    EXPECT_EQ(label(), QStringLiteral("47nF"));
}

TEST_F(InputFormTest, ACapacitanceWithASecondPointReachesTheOwnerInFarads)
{
    enter(QStringLiteral("Capacitance."), QStringLiteral("2.2.5"));
    EXPECT_EQ(label(), QStringLiteral("2.20") + micro("F"));
    EXPECT_FLOAT_EQ(owner->values[0], 0.0000022f);
}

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
    EXPECT_FALSE(form->Digits(18)->isEnabled());
    EXPECT_TRUE(form->Digits(17)->isEnabled()); // signed kind: the sign key stays
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(form->MultOption(n)->isEnabled());
    // Keypad "." alone keeps the (fresh, empty) formatted value; OK then
    // shows the number the owner takes.
    form->pressKeypad(16);
    EXPECT_EQ(form->OutputValue->caption(), QString());
    form->pressOk();
    EXPECT_EQ(label(), QStringLiteral("0"));
    EXPECT_EQ(owner->values[0], 0.0f);
    EXPECT_EQ(ShellWindowCount, 3);
}

TEST_F(InputFormTest, TheTimeKindShowsItsNote)
{
    InputForm* form = open(QStringLiteral("Time."));
    EXPECT_EQ(form->Message->caption(), QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds."));
    form->pressCancel();
    deliverDeferredDeletes();
    form = open(QStringLiteral("Power."));
    EXPECT_EQ(form->Message->caption(), QString());
}

// A typed key the kind does not take: the window says so in its note and
// stays open with what was taken, no message box takes it away, and the
// keys after it go on into the entry with the note still shown.  The keys
// are real key events on the text box.
TEST_F(InputFormTest, ARefusedKeyIsSaidSoInTheWindowAndTheEntryGoesOn)
{
    const struct {
        const char* kind;
        const char* before; // typed before the refused key
        char refused;
        const char* after;  // typed after it
        const char* label;  // after Enter
    } cases[] = {
        {"Integer No.", "125", '.', "6", "1256"},
        {"Positive Integer No.", "", '-', "40", "40"},
        {"Bytes.", "64", '.', "", "64bytes"},
        {"Resistance.", "4", 'E', "7", "47R"},
        {"Current.", "", '-', "2", "2A"},
        {"Positive Voltage.", "", '-', "9", "9V"},
        {"Positive Decimal No.", "", '-', "3.5", "3.5"},
        {"Voltage.", "12", 'k', "", "12V"},
        {"Binary No.", "10", '2', "1", "00000101"},
        {"Exponent No.", "2", 'x', "E3", "2.00E+03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        InputForm* form = open(QString::fromLatin1(c.kind));
        ASSERT_NE(form, nullptr);
        const QString note = InputForm::refusedKeyNote(form->kind(), QLatin1Char(c.refused));
        EXPECT_TRUE(note.contains(QLatin1Char(c.refused)));
        QTest::keyClicks(form->InputValue, QString::fromLatin1(c.before) + QLatin1Char(c.refused));
        EXPECT_FALSE(form->isClosed());
        EXPECT_EQ(valueEntryWindow(), form);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(form->InputValue->text(), QString::fromLatin1(c.before));
        EXPECT_EQ(form->Message->caption(), note);
        QTest::keyClicks(form->InputValue, QString::fromLatin1(c.after));
        EXPECT_EQ(form->Message->caption(), note) << "the note stays with the entry";
        QTest::keyClick(form->InputValue, Qt::Key_Return);
        deliverDeferredDeletes();
        EXPECT_EQ(valueEntryWindow(), nullptr);
        EXPECT_EQ(label(), QString::fromUtf8(c.label));
    }
}

// The note names the keys the kind takes and fits its label; an entry
// emptied with Backspace or the keypad's Delete starts over without it,
// giving back the note it covered.
TEST_F(InputFormTest, TheRefusedKeyNoteFitsAndGoesWhenTheEntryIsEmptied)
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
        QTest::keyClicks(form->InputValue, QStringLiteral("1q"));
        const QString note = form->Message->caption();
        ASSERT_TRUE(note.contains(QString::fromLatin1(c.keys)));
        const QFontMetrics metrics(form->Message->font());
        for (const QString& line : note.split(QLatin1Char('\n')))
            EXPECT_LE(metrics.horizontalAdvance(line), form->Message->width()) << line.toStdString();
        EXPECT_LE(metrics.lineSpacing() * 2, form->Message->height() + metrics.leading());
        QTest::keyClick(form->InputValue, Qt::Key_Backspace);
        EXPECT_EQ(form->Message->caption(), QString());
        form->pressCancel();
        deliverDeferredDeletes();
    }
    InputForm* form = open(QStringLiteral("Time."));
    const QString timeNote = form->Message->caption();
    ASSERT_FALSE(timeNote.isEmpty());
    QTest::keyClicks(form->InputValue, QStringLiteral("5-"));
    EXPECT_NE(form->Message->caption(), timeNote);
    form->pressKeypad(3); // the keypad starts the entry over once it is emptied
    EXPECT_NE(form->Message->caption(), timeNote);
    form->pressKeypad(InputForm::DeleteKey);
    form->pressKeypad(InputForm::DeleteKey);
    EXPECT_EQ(form->InputValue->text(), QString());
    EXPECT_EQ(form->Message->caption(), timeNote);
}

// A message box that moves the focus to another window while it is shown,
// as a real modal box may do.
class FocusStealingMessageBoxes : public platform::MessageBoxes {
public:
    explicit FocusStealingMessageBoxes(std::function<void()> steal) : m_steal(std::move(steal)) {}
    platform::MessageAnswer show(const QString& text, const QString& title, platform::MessageButtons,
                                 platform::MessageIcon) override
    {
        shown << title + QLatin1Char('|') + text;
        m_steal();
        return platform::MessageAnswer::Ok;
    }
    QStringList shown;

private:
    std::function<void()> m_steal;
};

TEST_F(InputFormTest, MessagesOfTheOkStepDoNotCloseTheWindowBeforeItEnds)
{
    InputForm* form = nullptr;
    FocusStealingMessageBoxes boxes([&] {
        registry->activate(owner);                 // another window becomes active
        registry->unload(QStringLiteral("InputForm")); // and something asks the window to close
        form->typeKey(u'\r');                      // a second OK meanwhile
    });
    platform::services().messageBoxes = &boxes;
    owner->limit = [](int, float& value) { CheckInputValue(value, 100.0, -1); };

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
    form = open(QStringLiteral("Resistance."));
    form->typeText(QStringLiteral("150"));
    form->pressOk();
    EXPECT_EQ(owner->handlerRuns, 2);
    EXPECT_FLOAT_EQ(owner->values[0], 100.0f);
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
        registry.reset();
        owner = nullptr;
    });
    platform::services().messageBoxes = &boxes;
    InputForm* form = open(QStringLiteral("Voltage."));
    form->typeText(QStringLiteral("0"));
    form->pressOk();
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(valueEntryWindow(), nullptr);
    EXPECT_FALSE(Form::busyPointer());
}


// A whole number beyond the singles' whole numbers previews as the value it
// will be held as, in all its digits, not as a rounded nine-figure text.
TEST(InputFormPreviewTest, ACoarseWholeNumberPreviewsAsItIsHeld)
{
    struct Case {
        const char* kind;
        const char* typed;
        const char* preview;
    };
    const Case cases[] = {{"Decimal No.", "987654321", "987654336"},
                          {"Positive Decimal No.", "33554433", "33554432"},
                          {"Integer No.", "987654321", "987654336"},
                          // Below 2^24 every whole number is held as typed.
                          {"Decimal No.", "16777215", "16777215"}};
    for (const Case& c : cases) {
        RunningValue value = LeadingNumber(QString::fromLatin1(c.typed));
        NumberFormatMode = 0;
        const auto preview = formatEnteredValue(QString::fromLatin1(c.kind), value, QString::fromLatin1(c.typed), {});
        ASSERT_TRUE(preview.has_value()) << c.kind;
        EXPECT_EQ(*preview, QString::fromLatin1(c.preview)) << c.kind << " " << c.typed;
    }
}

} // namespace
