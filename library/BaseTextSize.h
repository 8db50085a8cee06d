#pragma once

#include "library/DrawingState.h"
#include "library/Rounding.h"

// Zoom step 0 while the guard lives, then the step as it was (rounded half
// to even): a calculator draws its formula area and tables at the base text
// size whatever zoom step the topic windows have, and a topic window's own
// handlers draw as its redraw does (the picture enlarges with its window,
// texts included).
class BaseTextSizeScope {
public:
    BaseTextSizeScope()
        : m_saved(static_cast<double>(roundHalfEven(TextSizeIncrease)))
    {
        if (s_open++ == 0)
            s_windowStep = m_saved;
        TextSizeIncrease = 0;
    }
    ~BaseTextSizeScope()
    {
        TextSizeIncrease = m_saved;
        --s_open;
    }
    BaseTextSizeScope(const BaseTextSizeScope&) = delete;
    BaseTextSizeScope& operator=(const BaseTextSizeScope&) = delete;

    // The windows' zoom step, whatever guards are open: what a window's
    // layout follows when a handler sets it up again.
    static double windowStep() { return s_open > 0 ? s_windowStep : TextSizeIncrease; }

private:
    double m_saved;
    inline static int s_open = 0;
    inline static double s_windowStep = 0;
};
