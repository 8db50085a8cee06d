/*
 * Turns key presses into character codes, offers each to keyPress() by reference and edits the
 * line by what the handlers leave there. typeKey() sends a built event down the same
 * keyPressEvent() path. Keys without a code skip the signal and go straight to QLineEdit.
 */
#include "platform/TextBox.h"

#include <QKeyEvent>

namespace {

// The character code of a key event, or -1 for keys that type nothing
// (arrows, function keys, shortcuts), which the text box handles itself.
int characterCode(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace: return TextBox::KeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TextBox::KeyEnter;
    case Qt::Key_Escape: return TextBox::KeyEscape;
    default: break;
    }
    // Checked after the switch, so Ctrl+Backspace still gives 8 while Ctrl+C gives -1.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return -1;
    const QString text = event->text();
    if (text.size() != 1 || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return -1;
    return text.at(0).unicode();
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::typeKey(int keyCode)
{
    int key = 0;
    QString text;
    switch (keyCode) {
    case KeyBackspace: key = Qt::Key_Backspace; break;
    case KeyEnter: key = Qt::Key_Return; text = QStringLiteral("\r"); break;
    case KeyEscape: key = Qt::Key_Escape; text = QString(QChar(27)); break;
    default:
        if (keyCode < 32 || keyCode > 0xFFFF)
            return;
        text = QString(QChar(keyCode));
        // Qt numbers letter keys by their capitals: 97 ('a') becomes key 65, while the text stays
        // "a".
        key = text.toUpper().at(0).unicode();
        break;
    }
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    keyPressEvent(&event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int typed = characterCode(event);
    if (typed < 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int key = typed;
    emit keyPress(key);
    // Enter and Escape end here even when unchanged, so QLineEdit never emits returnPressed() for
    // them.
    if (key == 0 || key == KeyEnter || key == KeyEscape) {
        event->accept();
        return;
    }
    if (key == KeyBackspace) {
        backspace();
    } else if (key == typed) {
        QLineEdit::keyPressEvent(event);
    } else if (key > 31 && key <= 0xFFFF) {
        // The event still carries the old character, so a replacement is inserted directly; other
        // control codes type nothing.
        insert(QString(QChar(key)));
    }
    event->accept();
}
