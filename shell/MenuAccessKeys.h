#pragma once

#include <QString>

class QWidget;

// Access keys for the menus: every item of a menu bar or menu, and of the
// menus under it, that has none gets one - the first letter of a word that
// no other item of its menu uses, else any such letter or digit, else its
// first character - so that Alt and the letter (or F10 and the letter)
// reach every item from the keyboard.  Items that have one keep it.
void assignAccessKeys(QWidget* menuOrBar);

// The caption as it shows, without the access-key marks ("&Window" ->
// "Window", "R && C" -> "R & C").
QString captionWithoutAccessKey(const QString& text);

// A text to show as it stands in a menu item (a window's caption): any "&"
// in it is doubled, so that it marks no access key.
QString literalMenuText(const QString& text);
