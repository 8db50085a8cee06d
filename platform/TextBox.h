#pragma once

#include <QLineEdit>

// A one-line text box.  changed() comes whenever the text changes, by the
// user or by the program.  Every typed character first goes to keyPress()
// as a character code (Backspace 8, Enter 13, Escape 27, otherwise the
// character's code); a handler sets the code to 0 to discard the key or to
// another code to put that character in its place.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int KeyBackspace = 8;
    static constexpr int KeyEnter = 13;
    static constexpr int KeyEscape = 27;

    explicit TextBox(QWidget* parent = nullptr);

    // Types one character as the keyboard would, through keyPress().
    void typeKey(int keyCode);

signals:
    void changed();
    void keyPress(int& keyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
