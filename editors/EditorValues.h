#pragma once

#include "editors/ValueLabel.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"

#include <QString>
#include <functional>

class Form;
class QWidget;

// The value buttons of the editors: each button SelectButton(i) with its
// boxed value label InputLabel(i) below it.

// Creates pairs 0 .. count-1, the first `firstCount` on `first` and the rest
// on `second`; a press hands its index to `pressed`, a changed label its
// index to `changed`.
void createEditorValuePairs(QObject& owner, ControlArray<CommandButton>& buttons, ControlArray<Label>& labels,
                            int count, int firstCount, QWidget* first, QWidget* second,
                            const std::function<void(int)>& pressed, const std::function<void(int)>& changed);

// Writes a value label without its change counting as an entry.
void writeLabelQuietly(const ControlArray<Label>& labels, int index, const QString& text);

// A value button pressed: the value-entry window opens for `label` with the
// editor as the active window, hiding the calculations and graph windows and
// raising a shown notes window.  An empty `kind` keeps the value kind in use.
void openEditorValueEntry(Form& editor, Label* label, int index, const QString& kind);
