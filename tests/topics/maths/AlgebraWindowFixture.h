#pragma once

#include "topics/maths/NumberWindowFixture.h"

#include "shell/AnswerMode.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"

// The fixture of the algebra windows: a number window whose answers the
// toolbar's "Show calculations." shows.
template <class Window>
class AlgebraWindowFixture : public NumberWindowFixture<Window> {
protected:
    using NumberWindowFixture<Window>::NumberWindowFixture;
    using NumberWindowFixture<Window>::window;

    // The toolbar's "Show calculations." with the window active.
    void showCalculations()
    {
        ActiveTopicForm = window;
        RunToolbarCommand(CommandCalculations);
    }

    // A resize: a redraw that only lays the window out.
    void resize() { window->setWidthTwips(window->widthTwips() + 900); }

    // Whether any drawn text is exactly `text`.
    bool drawn(const QString& text) const { return this->picture().contains(text); }

    // The texts drawn in a palette colour.
    QStringList textsInColour(int32_t colour) const
    {
        QStringList texts;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.colour == colourFromCode(colour))
                texts << entry.text;
        }
        return texts;
    }

    // The logical x of the first drawn text that is `text`; -1 when none is.
    double xOf(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return entry.x;
        }
        return -1;
    }
};
