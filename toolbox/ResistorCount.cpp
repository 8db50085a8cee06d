/*
 * Fills and reads the count list and places resistor buttons and the formula area on the caller's
 * form. No state is kept here: the list's text carries the count, written by fillCountList and
 * parsed again by countFromList.
 */
#include "toolbox/ResistorCount.h"

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "shell/ToolboxForm.h"
#include "toolbox/CalculatorLayout.h"

#include <algorithm>

namespace resistorcount {

void fillCountList(ComboBox& list)
{
    for (int16_t count = MinResistors; count <= MaxResistors; ++count)
        list.addItem(FormatNumber(count, 0));
}

int16_t countFromList(const ComboBox& list)
{
    // The clamp comes last, so a text of 9 gives 6 and one that reads as 0 gives 2.
    const int16_t count = clampToInt16(roundHalfEven(LeadingNumber(list.text())));
    return std::clamp(count, MinResistors, MaxResistors);
}

void addResistorButtons(ToolboxForm& form, QWidget* container, int firstIndex, int pitch,
                        const std::function<void(int)>& handler)
{
    for (int k = 1; k <= MaxResistors; ++k) {
        // With firstIndex 1 and pitch 600, R6 becomes element 6 at top 3360.
        const int index = firstIndex + k - 1;
        auto* button = new CommandButton(QStringLiteral("R%1").arg(k), container);
        calculator::place(button, {120, 360 + pitch * (k - 1), 495, 375});
        form.SelectButton.add(index, button);
        // The handler is captured by value because clicks arrive after this call has returned.
        QObject::connect(button, &CommandButton::clicked, &form, [handler, index] { handler(index); });
    }
}

void placeFormulaAndExample(ToolboxForm& form, int frameWidth, int exampleBoxWidth, int testLeft)
{
    calculator::place(form.Frame3D1, {120, 0, frameWidth, 2055});
    calculator::placePicture(form.Picture1, {120, 240, frameWidth - 240, 1695});
    calculator::place(form.Panel3D2, {120, 2160, frameWidth, 615});
    calculator::place(form.TestInputBox, {120, 120, exampleBoxWidth, 375});
    calculator::place(form.TestInput, {testLeft, 120, 1095, 375});
}

} // namespace resistorcount
