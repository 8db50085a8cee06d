#pragma once

#include "platform/CheckBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

#include <QString>

// The program-line keypad "Program line entry.": the user composes one
// program line by clicking keys or typing, and OK hands it to the
// programming window, which inserts it into its program pane.  The keypad
// never edits the program pane itself.  It closes on OK, on Cancel and
// whenever it loses the focus; a line not yet confirmed is then dropped.
class InputTextForm : public Form {
    Q_OBJECT
public:
    static constexpr const char* FormName = "InputTextForm";
    static constexpr int KeyCount = 51; // Digits(0) to Digits(50)
    static constexpr int DeleteKey = 18;

    InputTextForm();

    Frame* Input_Value_Box = nullptr; // caption: the statement's keyword
    TextBox* InputValue = nullptr;     // the line being composed
    ControlArray<CommandButton> Digits{QStringLiteral("Digits")};
    CheckBox* Check1 = nullptr;        // "Lower Case"
    CommandButton* OK = nullptr;
    CommandButton* Cancel = nullptr;
    Label* Message = nullptr;          // "EXAMPLE : " and the syntax example
    Label* Label1 = nullptr;           // the note on line formatting

    // Shows the keypad with an empty, focused line.
    Q_INVOKABLE void OpenLineKeypad();
    // Key i: appends its text at the end of the line (Delete removes the
    // last character instead); letters are small while "Lower Case" is checked.
    void Digits_Click(int index);
    // OK: a line that is not empty goes to the programming window; then the
    // keypad closes.
    void AcceptProgramLine();
    void Cancel_Click();

    // The text key i appends (before "Lower Case" and the "&&" rule); empty
    // for Delete and for keys that do not exist.
    static QString keyText(int index);
    static QString keyCaption(int index);

    bool isClosed() const { return m_closed; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void onLoad() override;
    void onUnload() override;
    void onActivate() override;
    void onDeactivate() override;

private:
    void createControls();
    void placeKeys();
    void closeKeypad();
    // Return or Enter (TextBox::KeyEnter) accepts the line; Escape drops it.
    void answerKey(int key);

    bool m_opening = false;   // showing itself: the activation it causes is its own
    bool m_accepting = false; // handing the line over: the window that takes it may take the focus
    bool m_closed = false;
};
