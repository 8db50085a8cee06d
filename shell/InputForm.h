#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h" // Form::registry() needs the complete type
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/TextBox.h"
#include "shell/ValueKinds.h"

#include <QString>
#include <cstdint>
#include <optional>


// The value-entry window "Parameters.": the one window through which the user
// changes a value of a topic, toolbox or editor window (the owner).  The owner
// opens it with OpenValueInput for one of its value buttons; the user types
// the value (through the kind's key filter) or clicks the keypad and the unit
// buttons; OK adjusts the entry by its kind, writes the formatted value into
// the owner's value label (ActiveInputLabel), whose change handler reads the
// number from InputValue, and closes.  Cancel, or activating another window,
// closes it and changes nothing.  Every closing unloads it, so each opening
// starts fresh.
class InputForm : public Form {
    Q_OBJECT
public:
    static constexpr const char* FormName = "InputForm";
    static constexpr int KeypadKeyCount = 39; // Digits(0) to Digits(38)
    static constexpr int DeleteKey = 18;

    explicit InputForm(QWidget* parent = nullptr);
    ~InputForm() override;

    // Controls, inside the frame Input_Value_Box.
    Frame* Input_Value_Box = nullptr; // caption: the owner's value button
    Label* Message = nullptr;         // the note for "Time."
    // The note on keys not taken: it stands beside the text box in the unit
    // buttons' place while there are such keys.
    Label* KeysNote = nullptr;
    Label* Heading = nullptr;         // the value kind; a change sets the unit buttons
    Label* Label1 = nullptr;          // "Actual Value"
    TextBox* InputValue = nullptr;    // the entered text the owner reads
    Label* Label2 = nullptr;          // "Formatted Value"
    Label* OutputValue = nullptr;     // the running formatted value
    ControlArray<CommandButton> Digits{QStringLiteral("Digits")};         // keypad, 0 to 38
    ControlArray<CommandButton> MultOption{QStringLiteral("MultOption")}; // unit buttons, 1 to 3
    CommandButton* Cancel = nullptr;
    CommandButton* OK = nullptr;

    // The OK step (OK button and the Enter key).
    void AcceptInput();
    // Enables the unit buttons when the flag is not 0 (and then focuses the
    // text box), disables them when it is 0.
    void EnableUnitButtons(int16_t flag);

    // The kind in Heading.
    QString kind() const { return Heading->caption(); }
    // The note KeysNote shows for typed or pasted keys that were not taken,
    // in the order typed, until Backspace has removed them.
    static QString refusedKeysNote(const QString& kind, const QString& keys);
    // The keys not taken since the entry was last correct: while there are
    // any, every further key is held back with them and Enter asks first.
    const QString& refusedKeys() const { return m_refusedKeys; }

    // Window variables.
    const QString& typedText() const { return m_typedText; }
    const QString& formattedValue() const { return m_formattedValue; }
    const RunningValue& currentValue() const { return m_currentValue; }
    const RunningValue& baseValue() const { return m_baseValue; }

    // ---- Driving the window as the user does (tests and the test fixture) ----
    // Types one character through the text box's key filter: '\r' is Enter,
    // '\b' Backspace, QChar(27) Escape.  Does nothing once the window closed.
    void typeKey(QChar key);
    // Types the characters one after another; stops when a key closed the
    // window (Enter).
    void typeText(const QString& text);
    // Pastes a text at the text box's cursor as Ctrl+V does: through the
    // same key rule as typed keys.
    void pasteText(const QString& text);
    // Clicks keypad key k (0 to 38); a disabled key does nothing.
    void pressKeypad(int key);
    // Clicks unit button k (1 to 3); a disabled or hidden button does nothing.
    void pressUnitButton(int button);
    void pressOk();
    void pressCancel();
    // Whether the window has been closed (it is unloaded and goes away).
    bool isClosed() const { return m_closed; }

    // Shows the window (loading it first when it is closed) and runs the
    // opening steps: the frame caption (left as it was when there is none),
    // empty output, the kind in Heading, an empty and focused text box, then
    // the kind-dependent part of activation.  OpenValueInput comes here with
    // the caption of the owner's value button; a window with an opening
    // routine of its own passes its own caption.  Nothing when no registry
    // knows the window.
    static InputForm* open(const QString& kind, const std::optional<QString>& frameCaption);

protected:
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(bool& cancel) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFor(const QString& kind, const std::optional<QString>& frameCaption);
    void createControls();
    void placeKeypad();
    void setUnitButtonsForKind();
    void applyKindActivation();

    void keyPressed(int& keyCode);
    // A key on its way to the text box: after Ctrl+A, what takes out or
    // types over the selection takes the keys not taken with it.
    void noteEntryKey(const QKeyEvent& key);
    // One typed character: into the entry when the kind takes it where it
    // stands, else held back with the keys not taken.
    void enterCharacter(QChar key);
    // Characters put in at once (a paste), each by the same rule against
    // the text the ones before it left, taken in one edit; true when any is.
    bool enterCharacters(QStringView keys);
    // Enter, or OK, with keys not taken: the user says whether to take the
    // entry as it stands.  True when the OK step may go on.
    bool confirmRefusedKeys();
    // The question of the OK step about an entry it cannot take as typed:
    // the reason, then the question; true for Yes.
    bool askEntryQuestion(const QString& reason, const QString& question);
    void holdBackBareExponent();
    bool entryHoldsNoNumber() const;
    // The note and the unit buttons as the keys not taken leave them.
    void showRefusedKeys();
    void clearRefusedKeys();
    void textChanged(const QString& text);
    void textEdited(const QString& text);
    void keypadClicked(int key);
    void unitButtonClicked(int button);
    void cancelClicked();

    // Steps shared by the keyboard and the text box edits: the running value
    // from the keyboard's record of the entry, formatted and shown.
    void takeTypedEntry();
    // Shows the formatted value, or that the number is out of range.
    void showFormattedValue();
    // FormatEnteredValue with the entered text of the path that ran.
    void FormatEnteredValue(const QString& enteredText);

    // OK's parts.
    void adjustByKind(const QString& changeNote);
    void convertMicrofarads();
    void refreshStaleFormattedValue();
    bool entryCanReachOwner() const;
    void closeWindow();

    QString m_typedText;          // TypedText: the keyboard's record of the entry
    RunningValue m_currentValue;  // CurrentValue
    RunningValue m_baseValue;     // BaseValue: the entry without a unit factor
    QString m_formattedValue;     // FormattedValue
    // The last entry step could not format its value, so m_formattedValue
    // still shows an earlier value.
    bool m_formattedStale = false;
    bool m_accepting = false;     // inside AcceptInput: the window stays open
    bool m_typingKey = false;     // inside the key handler's own edit of the text box
    bool m_closed = false;
    QString m_refusedKeys;        // keys not taken, in the order typed
    // Ctrl+A was the last key in the box: the keys not taken, which stand
    // after the entry's end, are selected with it, even in an empty box.
    bool m_allSelected = false;
    QString m_shownText;          // the text box as the last change left it
    QString m_previousText;       // and as the change before left it
};

// Registers the value-entry window under the name "InputForm"; the opening
// and range-check services use this registry.
void registerValueEntryWindow(FormRegistry& registry);

// The loaded value-entry window, or nullptr when it is closed.
InputForm* valueEntryWindow();

// The registry OpenValueInput opens the window through: the one the window
// was registered with, else the active topic window's.
FormRegistry* valueEntryRegistry();
