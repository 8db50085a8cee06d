#pragma once

#include "library/DrawingState.h"
#include "library/Rounding.h"

// Zoom step 0 while the guard lives, then the step as it was (rounded half
// to even): a calculator draws its formula area and tables at the base text
// size whatever zoom step the topic windows have.
class BaseTextSizeScope {
public:
    BaseTextSizeScope()
        : m_saved(static_cast<float>(roundHalfEven(TextSizeIncrease)))
    {
        TextSizeIncrease = 0;
    }
    ~BaseTextSizeScope() { TextSizeIncrease = m_saved; }
    BaseTextSizeScope(const BaseTextSizeScope&) = delete;
    BaseTextSizeScope& operator=(const BaseTextSizeScope&) = delete;

private:
    float m_saved;
};
