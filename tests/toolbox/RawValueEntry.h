#pragma once

#include "platform/FormRegistry.h"
#include "platform/TextBox.h"
#include "shell/InputForm.h"

#include <QString>

// Puts a text into the open value-entry window's text box as it stands,
// past the key filter (which keeps a minus sign out of most kinds), and
// presses OK: the way a value the user cannot type reaches an owner's label
// handler.  False when the value-entry window is not open.
inline bool acceptRawEntry(FormRegistry& registry, const QString& text)
{
    auto* input = qobject_cast<InputForm*>(registry.loadedForm(QString::fromLatin1(InputForm::FormName)));
    if (!input || input->isClosed())
        return false;
    input->InputValue->setText(text);
    input->pressOk();
    return true;
}
