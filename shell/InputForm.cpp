#include "shell/InputForm.h"

#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/FormRegistry.h"
#include "platform/QtServices.h"
#include "platform/Services.h"
#include "platform/TabOrder.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QKeyEvent>
#include <QPointer>
#include <QRect>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

namespace {

QPointer<FormRegistry> s_registry;
// Set while OpenValueInput shows the window and runs its opening steps: an
// activation raised meanwhile must not act on a kind that is not set yet.
bool s_opening = false;

// Sets a flag for the lifetime of the scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

int px(int twips)
{
    return platform::pixelsFromTwips(twips).value_or(0);
}

QRect inputTwipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The window and its frame.
constexpr int WindowWidthTwips = 5655;
constexpr int WindowHeightTwips = 3375;
constexpr int KeySize = 255;
constexpr int KeyPitch = 360;
constexpr int KeypadLeft = 120;

// The signed short text of a double: a blank before a value that is not negative.
QString signedShortText(double value)
{
    return value < 0 ? ShortText(value) : QLatin1Char(' ') + ShortText(value);
}

const QString TimeNote = QStringLiteral("1 minute = 60 seconds\n1 hour = 3600 seconds.");

} // namespace

InputForm::InputForm(QWidget* parent)
    : Form(QString::fromLatin1(FormName), parent)
{
    setMdiChild(false);
    // A dialog: a title bar with its close button, no minimise or maximise.
    setWindowFlags(platform::dialogWindowFlags());
    setCaption(QStringLiteral("Parameters."));
    createControls();
    setFixedSize(px(WindowWidthTwips), px(WindowHeightTwips));
    orderTabsByPosition(*this);
}

InputForm::~InputForm() = default;

void InputForm::createControls()
{
    Input_Value_Box = new Frame(this);
    Input_Value_Box->setGeometry(0, 0, px(WindowWidthTwips), px(WindowHeightTwips));
    // The controls are sized for a small, narrow dialog font.
    Input_Value_Box->setFont(QFont(QStringLiteral("Arial"), 8));
    QWidget* box = Input_Value_Box;

    Message = new Label(box);
    Message->setGeometry(inputTwipsRect(KeypadLeft, 240, 2655, 375));
    // Beside the text box, in the unit buttons' place, which it takes while
    // keys are held back; dark red and bold, so that it is seen.
    KeysNote = new Label(box);
    KeysNote->setGeometry(inputTwipsRect(3240, 1800, 2175, 1335));
    KeysNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeysNote->setWordWrap(true);
    {
        QFont bold = KeysNote->font();
        bold.setBold(true);
        KeysNote->setFont(bold);
        QPalette palette = KeysNote->palette();
        palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
        KeysNote->setPalette(palette);
    }
    KeysNote->hide();
    Heading = new Label(box);
    Heading->setGeometry(inputTwipsRect(2880, 360, 1935, 255));
    Label1 = new Label(QStringLiteral("Actual Value"), box);
    Label1->setGeometry(inputTwipsRect(360, 1800, 735, 375));
    InputValue = new TextBox(box);
    InputValue->setGeometry(inputTwipsRect(1200, 1800, 1935, 375));
    Label2 = new Label(QStringLiteral("Formatted Value"), box);
    Label2->setGeometry(inputTwipsRect(360, 2280, 735, 375));
    OutputValue = new Label(box);
    OutputValue->setGeometry(inputTwipsRect(1200, 2280, 1935, 375));
    placeKeypad();
    for (int n = 1; n <= 3; ++n) {
        auto* button = new CommandButton(QStringLiteral("Command1"), box);
        button->setGeometry(inputTwipsRect(3240, 1800 + (n - 1) * 480, 2175, 375));
        MultOption.add(n, button);
    }
    Cancel = new CommandButton(QStringLiteral("Cancel"), box);
    Cancel->setGeometry(inputTwipsRect(240, 2760, 855, 375));
    OK = new CommandButton(QStringLiteral("OK"), box);
    OK->setGeometry(inputTwipsRect(1200, 2760, 1935, 375));

    connect(Heading, &Label::changed, this, &InputForm::setUnitButtonsForKind);
    connect(InputValue, &TextBox::keyPress, this, &InputForm::keyPressed);
    InputValue->installEventFilter(this);
    connect(InputValue, &QLineEdit::textChanged, this, &InputForm::textChanged);
    connect(InputValue, &QLineEdit::textEdited, this, &InputForm::textEdited);
    Digits.connectEach(&QAbstractButton::clicked, this, [this](int key) { keypadClicked(key); });
    MultOption.connectEach(&QAbstractButton::clicked, this, [this](int button) { unitButtonClicked(button); });
    connect(Cancel, &QAbstractButton::clicked, this, &InputForm::cancelClicked);
    connect(OK, &QAbstractButton::clicked, this, &InputForm::AcceptInput);
}

// Three rows: keys 0 to 9; keys 10 to 23 with the wide Delete key 18;
// keys 24 to 38.
void InputForm::placeKeypad()
{
    auto place = [this](int key, int left, int top, int width) {
        auto* button = new CommandButton(Input_Value_Box);
        button->setGeometry(inputTwipsRect(left, top, width, KeySize));
        Digits.add(key, button);
    };
    for (int key = 0; key <= 9; ++key)
        place(key, KeypadLeft + key * KeyPitch, 720, KeySize);
    for (int key = 10; key <= 17; ++key)
        place(key, KeypadLeft + (key - 10) * KeyPitch, 1080, KeySize);
    place(DeleteKey, 3000, 1080, 615);
    for (int key = 19; key <= 23; ++key)
        place(key, 3720 + (key - 19) * KeyPitch, 1080, KeySize);
    for (int key = 24; key <= 38; ++key)
        place(key, KeypadLeft + (key - 24) * KeyPitch, 1440, KeySize);
}

// ---- Lifetime ----------------------------------------------------------------

void InputForm::onLoad()
{
    // Every opening loads the window: it opens over the main window's centre.
    centreOnMainWindow();
    m_typedText.clear();
    clearRefusedKeys();
    InputValue->setText(QString());
    OutputValue->setCaption(QString());
    // Each opening starts from an empty running value rather than what the
    // previous opening left.
    m_formattedValue.clear();
    m_currentValue = QString();
    m_baseValue = QString();
    m_formattedStale = false;
    EnableUnitButtons(0);
    if (ShellWindowCount < std::numeric_limits<int16_t>::max())
        ++ShellWindowCount;
    Digits.forEach([](int key, CommandButton* button) {
        button->setCaption(keypadCaption(key));
        const bool letterOrDelete = (key >= 10 && key <= 15) || key >= DeleteKey;
        button->setEnabled(!letterOrDelete);
    });
}

void InputForm::onUnload()
{
    m_closed = true;
    if (ShellWindowCount > std::numeric_limits<int16_t>::min())
        --ShellWindowCount;
}

void InputForm::onActivate()
{
    bringToFront();
    // While opening, the kind is not set yet: openFor applies it at its end.
    if (!s_opening)
        applyKindActivation();
}

void InputForm::onDeactivate()
{
    // Message boxes of the OK step take the focus but belong to it.
    if (m_accepting || s_opening)
        return;
    InputSuppressed = -1;
    closeWindow();
}

void InputForm::onQueryUnload(bool& cancel)
{
    // The OK step closes the window itself once it has written the label.
    cancel = m_accepting;
}

void InputForm::closeWindow()
{
    if (!m_closed)
        unloadForm();
}

InputForm* InputForm::open(const QString& kind, const std::optional<QString>& frameCaption)
{
    FormRegistry* registry = valueEntryRegistry();
    if (!registry)
        return nullptr;
    FlagScope opening(s_opening);
    auto* form = qobject_cast<InputForm*>(registry->show(QString::fromLatin1(FormName)));
    if (form)
        form->openFor(kind, frameCaption);
    return form;
}

void InputForm::openFor(const QString& kind, const std::optional<QString>& frameCaption)
{
    if (frameCaption)
        Input_Value_Box->setCaption(*frameCaption);
    OutputValue->setCaption(QString());
    Heading->setCaption(kind);
    InputValue->setText(QString());
    InputValue->setFocus();
    applyKindActivation();
}

// The kind-dependent part of activation: the note for "Time." and the
// keypad keys of the kind.
void InputForm::applyKindActivation()
{
    if (kind() == QLatin1String("Time."))
        Message->setCaption(TimeNote);
    const KeypadChange change = keypadChangeFor(kind());
    for (int key : change.enabled)
        Digits.ifPresent(key, [](CommandButton* button) { button->setEnabled(true); });
    for (int key : change.disabled)
        Digits.ifPresent(key, [](CommandButton* button) { button->setEnabled(false); });
}

// ---- Unit buttons ---------------------------------------------------------------

void InputForm::setUnitButtonsForKind()
{
    MultOption.forEach([](int, CommandButton* button) { button->setVisible(true); });
    const auto row = unitButtonRow(kind());
    if (!row)
        return;
    for (int n = 1; n <= 3; ++n) {
        CommandButton* button = MultOption(n);
        if (!button)
            continue;
        if (n <= row->visibleCount) {
            button->setCaption(row->captions[n - 1]);
            continue;
        }
        if (row->emptyHiddenCaptions)
            button->setCaption(QString());
        button->setVisible(false);
    }
}

void InputForm::EnableUnitButtons(int16_t flag)
{
    for (int n = 3; n >= 1; --n)
        MultOption.ifPresent(n, [flag](CommandButton* button) { button->setEnabled(flag != 0); });
    if (flag != 0)
        InputValue->setFocus();
}

void InputForm::unitButtonClicked(int button)
{
    const auto row = unitButtonRow(kind());
    if (button == 1) {
        m_currentValue = m_baseValue;
    } else if (row && button >= 2 && button <= 3) {
        // "Joules." keeps dividing the current value; the others scale the entry.
        const RunningValue& source = row->rescalesCurrentValue ? m_currentValue : m_baseValue;
        if (const auto number = numberOf(source)) {
            const double scaled = scaleByPowerOfTen(*number, row->powerOfTen[button - 1]);
            if (std::isfinite(scaled))
                m_currentValue = scaled;
        }
    }
    FormatEnteredValue(InputValue->text());
    InputValue->setText(textFormOf(m_currentValue));
    showFormattedValue();
    // The keys go on into the entry, where Enter takes it, as after a keypad key.
    InputValue->setFocus(Qt::OtherFocusReason);
}

// ---- Keyboard and keypad ----------------------------------------------------------

void InputForm::keyPressed(int& keyCode)
{
    const int code = keyCode;
    // The handler makes every edit itself, so that the keyboard's record of
    // the entry is the text box as the key leaves it (also after the keypad,
    // a unit button or a cursor move changed the box).
    keyCode = 0;
    if (code == TextBox::KeyEnter) {
        AcceptInput();
        return;
    }
    // The filter takes no Escape into the entry; the window, a dialog,
    // closes on it as on Cancel.
    if (code == TextBox::KeyEscape) {
        cancelClicked();
        return;
    }
    EnableUnitButtons(-1);
    if (code == TextBox::KeyBackspace) {
        // Backspace takes back the keys not taken first, the last one first.
        if (!m_refusedKeys.isEmpty()) {
            m_refusedKeys.chop(1);
            showRefusedKeys();
            return;
        }
        {
            FlagScope typing(m_typingKey);
            InputValue->backspace();
        }
        takeTypedEntry();
        return;
    }
    if (code >= 32 && code <= 0xFFFF)
        enterCharacter(QChar(code));
}

bool InputForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InputValue) {
        if (event->type() == QEvent::KeyPress)
            noteEntryKey(*static_cast<QKeyEvent*>(event));
        else if (event->type() == QEvent::MouseButtonPress)
            m_allSelected = false; // a click places the cursor or selects anew
    }
    return Form::eventFilter(watched, event);
}

void InputForm::noteEntryKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return; // a modifier on its way to a chord changes no selection
    default:
        break;
    }
    if (key.matches(QKeySequence::SelectAll)) {
        m_allSelected = true;
        return;
    }
    if (!std::exchange(m_allSelected, false) || m_refusedKeys.isEmpty())
        return;
    const bool typed = !key.text().isEmpty() && key.text().at(0) >= u' '
                       && !(key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (typed || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace || key.matches(QKeySequence::Cut)
        || key.matches(QKeySequence::Paste))
        clearRefusedKeys();
}

// A key the kind does not take where it stands is held back, and so is every
// key after it until Backspace has taken them back: the figures on either
// side of a refused point, sign or exponent never join into another number
// (310.7 read as 3107, -5.5 as 55, 1E30 as 130), nor is what follows a second
// point dropped without a word.
void InputForm::enterCharacter(QChar key)
{
    // A key typed over a selection up to the end replaces the keys not
    // taken, which stand after it, as well.
    if (!m_refusedKeys.isEmpty() && InputValue->hasSelectedText()
        && InputValue->selectionEnd() == InputValue->text().size())
        clearRefusedKeys();
    if (enterCharacters(QStringView(&key, 1)))
        takeTypedEntry();
}

QString InputForm::refusedKeysNote(const QString& kind, const QString& keys)
{
    return QStringLiteral("Not taken: \"%1\"\nKeys: %2\nBackspace to correct.").arg(keys, typedKeysText(kind));
}

void InputForm::showRefusedKeys()
{
    if (m_refusedKeys.isEmpty()) {
        clearRefusedKeys();
        return;
    }
    KeysNote->setCaption(refusedKeysNote(kind(), m_refusedKeys));
    // A unit button would rescale an entry that is not what was typed.
    MultOption.forEach([](int, CommandButton* button) { button->setVisible(false); });
    KeysNote->show();
    KeysNote->raise();
}

void InputForm::clearRefusedKeys()
{
    const bool shown = !m_refusedKeys.isEmpty() || !KeysNote->isHidden();
    m_refusedKeys.clear();
    KeysNote->setCaption(QString());
    KeysNote->hide();
    if (shown)
        setUnitButtonsForKind();
}

bool InputForm::confirmRefusedKeys()
{
    const QString entry = InputValue->text();
    const QString shown = OutputValue->caption().trimmed().isEmpty() ? entry : OutputValue->caption().trimmed();
    const QString question = entry.isEmpty()
                                 ? QStringLiteral("Close and keep the value as it was?")
                                 : QStringLiteral("Take %1 as it stands?").arg(shown);
    return askEntryQuestion(QStringLiteral("Not taken: \"%1\"").arg(m_refusedKeys), question);
}

bool InputForm::askEntryQuestion(const QString& reason, const QString& question)
{
    platform::MessageBoxes* boxes = platform::services().messageBoxes;
    if (!boxes)
        return false;
    // The question belongs to the entry: however it is closed, the activation
    // comes back here, and no other window's activation closes the entry.
    const platform::DialogOwnerScope owner(this);
    const platform::MessageAnswer answer =
        boxes->show(reason + ParagraphSeparator + question, QStringLiteral("Keys not taken."),
                    platform::MessageButtons::YesNo, platform::MessageIcon::Question);
    return answer == platform::MessageAnswer::Yes;
}

// An exponent mark with no figures after it ("25E", "2E-") ends no number:
// it is held back as a key not taken is, so that OK asks before it takes 25.
void InputForm::holdBackBareExponent()
{
    if (kind() != QLatin1String("Exponent No.") || !m_refusedKeys.isEmpty())
        return;
    const QString text = InputValue->text();
    const qsizetype mark = text.lastIndexOf(u'E');
    if (mark < 0)
        return;
    const QString tail = text.mid(mark);
    if (tail != QLatin1String("E") && tail != QLatin1String("E-") && tail != QLatin1String("E+"))
        return;
    {
        FlagScope typing(m_typingKey);
        InputValue->setText(text.left(mark));
    }
    takeTypedEntry();
    m_refusedKeys = tail;
    showRefusedKeys();
}

// A text without a figure (a lone point or sign) is no number: OK asks
// before it closes with the value as it was.
bool InputForm::entryHoldsNoNumber() const
{
    const QString text = InputValue->text().trimmed();
    if (text.isEmpty() || kind() == QLatin1String("Alpha Numeric."))
        return false;
    const bool letterFigures = kind() == QLatin1String("Hexadecimal.") || kind() == QLatin1String("HEX.");
    for (QChar c : text) {
        if (c.isDigit() || (letterFigures && isxdigit(c.toLatin1())))
            return false;
    }
    return true;
}

// The text box as the last step left it, whichever of the box's two signals
// for one edit comes first.
void InputForm::textChanged(const QString&)
{
    m_previousText = std::exchange(m_shownText, InputValue->text());
}

// Edits that bypass the key handler (paste, drag and drop, undo, cut, the
// Delete key): what they put in goes through the same rule as typed keys,
// one character after another; what they took out stays out.
void InputForm::textEdited(const QString& text)
{
    if (m_typingKey || m_closed)
        return;
    const QString before = m_shownText == text ? m_previousText : m_shownText;
    // What was put in ends at the cursor: the common end is looked for after
    // it only, then the common start before what is left.
    const qsizetype cursor = InputValue->cursorPosition();
    qsizetype suffix = 0;
    while (suffix < before.size() && suffix < text.size() - cursor
           && before[before.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    qsizetype prefix = 0;
    while (prefix < before.size() - suffix && prefix < text.size() - suffix && before[prefix] == text[prefix])
        ++prefix;
    // The keys not taken stand after the end of the entry: an edit that took
    // out the text up to its end (Ctrl+A and Delete, Cut) took them too.
    if (before.size() - prefix - suffix > 0 && suffix == 0)
        clearRefusedKeys();
    const QString inserted = text.mid(prefix, text.size() - prefix - suffix).trimmed();
    if (!inserted.isEmpty()) {
        {
            FlagScope typing(m_typingKey);
            InputValue->setText(before.left(prefix) + before.right(suffix));
            InputValue->setCursorPosition(static_cast<int>(prefix));
        }
        EnableUnitButtons(-1);
        enterCharacters(inserted);
    }
    takeTypedEntry();
}

// Keys put in at once (a paste): each passes the rule a typed key passes,
// against the text the keys before it left, and the box takes the keys
// passed in one edit, so a long paste is not laid out again per key.
bool InputForm::enterCharacters(QStringView keys)
{
    QString text = InputValue->text();
    qsizetype cursor = InputValue->cursorPosition();
    if (InputValue->hasSelectedText()) { // the keys replace it
        cursor = InputValue->selectionStart();
        text.remove(cursor, InputValue->selectedText().size());
    }
    QString passedKeys;
    for (QChar key : keys) {
        std::optional<QChar> passed;
        if (m_refusedKeys.isEmpty())
            passed = filterTypedKey(kind(), key);
        if (passed) {
            text.insert(cursor + passedKeys.size(), *passed);
            if (isEntryOfKind(kind(), text)) {
                passedKeys += *passed;
                continue;
            }
            text.remove(cursor + passedKeys.size(), 1);
        }
        m_refusedKeys += key;
    }
    if (!passedKeys.isEmpty()) {
        FlagScope typing(m_typingKey);
        InputValue->insert(passedKeys); // one step for Undo, as a typed key
    }
    if (!m_refusedKeys.isEmpty())
        showRefusedKeys();
    return !passedKeys.isEmpty();
}

void InputForm::takeTypedEntry()
{
    m_typedText = InputValue->text();
    const double leading = LeadingNumber(m_typedText);
    // A number beyond the double range cannot be the running value.
    const bool taken = std::isfinite(leading);
    if (taken)
        m_currentValue = leading;
    FormatEnteredValue(m_typedText);
    if (!taken)
        m_formattedStale = true;
    m_baseValue = m_currentValue;
    showFormattedValue();
    if (CommandButton* first = MultOption(1); first && first->isEnabled())
        InputValue->setFocus();
}

void InputForm::keypadClicked(int key)
{
    if (key != DeleteKey)
        EnableUnitButtons(-1);
    Digits.ifPresent(DeleteKey, [](CommandButton* button) { button->setEnabled(true); });
    // Keys held back stay first in line: Delete takes the last one back, and
    // any other key joins them, as on the keyboard.
    if (!m_refusedKeys.isEmpty()) {
        if (key == DeleteKey)
            m_refusedKeys.chop(1);
        else
            m_refusedKeys += key == 17 ? QStringLiteral("-") : keypadCaption(key);
        showRefusedKeys();
        return;
    }
    QString text = InputValue->text();
    const QString appended = key == 17 ? QStringLiteral("-") : keypadCaption(key);
    const bool appends = key != DeleteKey && (key != 17 || kind() == QLatin1String("Exponent No."));
    if (appends && !isEntryOfKind(kind(), text + appended)) {
        m_refusedKeys += appended;
        showRefusedKeys();
        return;
    }
    if (key == 17) {
        if (kind() == QLatin1String("Exponent No.")) {
            text += QLatin1Char('-');
        } else {
            const double leading = LeadingNumber(text);
            if (std::isfinite(leading))
                text = signedShortText(-leading);
        }
    } else if (key == DeleteKey) {
        text.chop(1);
    } else {
        text += keypadCaption(key);
    }
    {
        // An edit of the box's own, so that Ctrl+Z takes it back.
        FlagScope typing(m_typingKey);
        InputValue->selectAll();
        InputValue->insert(text);
    }
    m_currentValue = InputValue->text();
    FormatEnteredValue(InputValue->text());
    m_baseValue = m_currentValue;
    showFormattedValue();
    if (InputValue->text().isEmpty()) {
        clearRefusedKeys();
        OutputValue->setCaption(QString());
        Digits.ifPresent(DeleteKey, [](CommandButton* button) { button->setEnabled(false); });
    }
    if (CommandButton* first = MultOption(1); first && first->isEnabled())
        InputValue->setFocus();
}

// The formatted value follows the entry: a number its kind cannot show (beyond
// the single range) says so rather than leave an earlier value standing.
void InputForm::showFormattedValue()
{
    const QString text = InputValue->text();
    const double number = LeadingNumber(text);
    const bool hasFigure = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const bool numberKind = isValueKind(kind()) && kind() != QLatin1String("Alpha Numeric.")
                            && kind() != QLatin1String("Hexadecimal.") && kind() != QLatin1String("HEX.")
                            && kind() != QLatin1String("Mixed Binary No.");
    const bool beyond = !std::isfinite(number) || !singleOf(number)
                        || (kind() == QLatin1String("Binary No.") && !toInt32(number));
    // A text without a figure (a lone point or sign) is no number: nothing
    // formatted stands for it, and OK says so.
    if (text.isEmpty() || entryHoldsNoNumber())
        OutputValue->setCaption(QString());
    else if (m_formattedStale && numberKind && hasFigure && beyond)
        OutputValue->setCaption(QStringLiteral("out of range"));
    else
        OutputValue->setCaption(m_formattedValue);
}

void InputForm::FormatEnteredValue(const QString& enteredText)
{
    const auto text = formatEnteredValue(kind(), m_currentValue, enteredText, m_formattedValue);
    m_formattedStale = !text;
    if (text)
        m_formattedValue = *text;
}

// ---- OK and Cancel -------------------------------------------------------------------

void InputForm::AcceptInput()
{
    if (m_accepting || m_closed)
        return;
    QPointer<InputForm> self(this);
    m_accepting = true;
    holdBackBareExponent();
    // Keys were held back, or what was typed is no number: the entry is taken
    // as it stands (or the window closes with the value as it was) only when
    // the user says so, else the window stays open for the correction.
    std::optional<bool> take;
    if (!m_refusedKeys.isEmpty())
        take = confirmRefusedKeys();
    else if (entryHoldsNoNumber())
        take = askEntryQuestion(QStringLiteral("\"%1\" is no number.").arg(InputValue->text().trimmed()),
                                QStringLiteral("Close and keep the value as it was?"));
    if (!self)
        return;
    if (take && !*take) {
        m_accepting = false;
        activateWindow();
        InputValue->setFocus();
        return;
    }
    if (take && entryHoldsNoNumber()) {
        m_accepting = false;
        closeWindow();
        return;
    }
    const QString changeNote =
        ParagraphSeparator + QStringLiteral("See CHANGING VALUES in 'Additional Information' from Window Menu.");
    if (InputValue->text().isEmpty()) {
        Form::setBusyPointer(false);
        m_accepting = false;
        closeWindow();
        return;
    }
    Form::setBusyPointer(true);
    adjustByKind(changeNote);
    if (!self) {
        Form::setBusyPointer(false);
        return;
    }
    refreshStaleFormattedValue();
    if (kind() == QLatin1String("Capacitance."))
        convertMicrofarads();
    // An entry that no owner can hold, or that cannot be shown, reaches none:
    // the owner keeps its value and its label.
    QPointer<Label> label = ActiveInputLabel;
    if (label && entryCanReachOwner())
        label->setCaption(m_formattedValue);
    else if (label)
        ReportValueNotTaken();
    Form::setBusyPointer(false);
    if (!self)
        return;
    m_accepting = false;
    closeWindow();
}

void InputForm::adjustByKind(const QString& changeNote)
{
    const QString kindText = kind();
    const double leading = LeadingNumber(InputValue->text());
    if (leading == 0) {
        if (const auto adjustment = zeroAdjustment(kindText, m_formattedValue)) {
            QPointer<InputForm> self(this);
            if (platform::MessageBoxes* boxes = platform::services().messageBoxes)
                boxes->show(adjustment->message + changeNote, QStringLiteral("Input changed."));
            if (!self)
                return;
            InputValue->setText(QStringLiteral("1"));
            m_formattedValue = adjustment->formatted;
            m_formattedStale = false;
            return;
        }
    }
    if (const auto clamped = clampedAngleText(kindText, leading))
        InputValue->setText(*clamped);
}

// When the last entry step could not format its value, the formatted value
// shows an earlier one: format the number the owner will read instead.
void InputForm::refreshStaleFormattedValue()
{
    if (!m_formattedStale)
        return;
    const double number = LeadingNumber(InputValue->text());
    if (!std::isfinite(number))
        return;
    RunningValue value = number;
    if (const auto text = formatEnteredValue(kind(), value, ShortText(number), m_formattedValue)) {
        m_formattedValue = *text;
        m_formattedStale = false;
    }
}

// The entry is in microfarads; the owner takes farads.  The leading number is
// converted, so a text with a second point still reaches the owner in farads,
// as its formatted value shows it.
void InputForm::convertMicrofarads()
{
    const double microfarads = LeadingNumber(InputValue->text());
    if (std::isfinite(microfarads))
        InputValue->setText(ShortText(scaleByPowerOfTen(microfarads, -6)));
}

// The owner reads the leading number of the text as a single; the label
// must show that number, which a kind of the table cannot do once its
// formatter has failed on it.
bool InputForm::entryCanReachOwner() const
{
    if (!singleOf(LeadingNumber(InputValue->text())))
        return false;
    return !(m_formattedStale && isValueKind(kind()));
}

// Escape with the focus on a keypad key or a button.
void InputForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        cancelClicked();
        return;
    }
    Form::keyPressEvent(event);
}

void InputForm::cancelClicked()
{
    InputSuppressed = -1;
    Form::setBusyPointer(false);
    closeWindow();
}

// ---- Driving the window ---------------------------------------------------------------

void InputForm::typeKey(QChar key)
{
    if (m_closed)
        return;
    int code = key.unicode();
    if (key == u'\r' || key == u'\n')
        code = TextBox::KeyEnter;
    else if (key == u'\b')
        code = TextBox::KeyBackspace;
    InputValue->typeKey(code);
}

void InputForm::pasteText(const QString& text)
{
    if (!m_closed)
        InputValue->insert(text);
}

void InputForm::typeText(const QString& text)
{
    for (QChar key : text) {
        if (m_closed)
            return;
        typeKey(key);
    }
}

void InputForm::pressKeypad(int key)
{
    if (m_closed)
        return;
    Digits.ifPresent(key, [](CommandButton* button) { button->click(); });
}

void InputForm::pressUnitButton(int button)
{
    if (m_closed)
        return;
    CommandButton* unit = MultOption(button);
    if (unit && !unit->isHidden())
        unit->click();
}

void InputForm::pressOk()
{
    if (!m_closed)
        OK->click();
}

void InputForm::pressCancel()
{
    if (!m_closed)
        Cancel->click();
}

// ---- Registration -------------------------------------------------------------------

void registerValueEntryWindow(FormRegistry& registry)
{
    s_registry = &registry;
    registry.registerForm(QString::fromLatin1(InputForm::FormName), [] { return new InputForm; });
}

FormRegistry* valueEntryRegistry()
{
    if (s_registry)
        return s_registry;
    return ActiveTopicForm ? ActiveTopicForm->registry() : nullptr;
}

InputForm* valueEntryWindow()
{
    FormRegistry* registry = valueEntryRegistry();
    if (!registry)
        return nullptr;
    return qobject_cast<InputForm*>(registry->loadedForm(QString::fromLatin1(InputForm::FormName)));
}
