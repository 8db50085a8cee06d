#pragma once

#include <QString>

// Captions of buttons, option buttons, check boxes and frames show as they
// are written: Qt reads an "&" in their text as the mark of an access key
// (it vanishes and underlines the next letter), so the text they are given
// has every "&" doubled.
namespace platform {

// The text to give a Qt button or group box for a caption.
QString mnemonicFreeText(const QString& caption);

// The caption such a text shows: "&&" as one "&", a lone "&" not at all.
QString shownCaption(const QString& text);

} // namespace platform
