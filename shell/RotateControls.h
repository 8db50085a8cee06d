#pragma once

#include "platform/Label.h"
#include "platform/UpDown.h"

#include <array>
#include <functional>

class Panel;
class TopicForm;

// The controls that turn a drawing's line, at the right of a topic window's
// value panel: an up-down button for steps of 10 degrees, "Rotate" above the
// line's angle, and an up-down button for single degrees.  Each arrow press
// turns the line once, with the window as ActiveTopicForm.
struct RotateControls {
    std::array<UpDown*, 2> upDowns{}; // 10 degrees, 1 degree
    Label* caption = nullptr;         // "Rotate"
    Label* angle = nullptr;           // the line's angle

    void setVisible(bool shown) const;
    // The angle label shows `degrees` as an angle.
    void showAngle(double degrees) const;
};

// Places where the controls stand in the panel, in twips: the left edges of
// the 10-degree up-down, of the two labels and of the 1-degree up-down, and
// the top of the angle label.
struct RotatePlaces {
    int tensLeft;
    int labelsLeft;
    int onesLeft;
    int angleTop;
};

// Creates the controls hidden; `turn` receives +step or -step.
RotateControls createRotateControls(TopicForm& window, Panel& panel, const RotatePlaces& places,
                                    std::function<void(double)> turn);
