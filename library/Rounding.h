#pragma once

#include <cstdint>
#include <optional>

// Rounding and checked integer conversion.  Positions, sizes and every
// conversion of a floating value to an integer round half to even; a value
// that does not fit (or is not a number) gives no result, and the caller
// skips the step that needed it.

double roundHalfEven(double value);

std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);

// Conversions for places where an out-of-range value must still give a
// number: the result is clamped to the type's range and NaN gives 0.
int16_t clampToInt16(double value);
int32_t clampToInt32(double value);

// A 16-bit integer argument that accepts a floating value the way a
// conversion to a 16-bit variable does: rounded half to even.  Values out of
// range are clamped and flagged, so a routine can refuse to draw them.
class Int16 {
public:
    template <class T>
    Int16(T value) // NOLINT: implicit on purpose, arguments are often floats
    {
        const double d = static_cast<double>(value);
        const auto v = toInt16(d);
        m_ok = v.has_value();
        m_value = v ? *v : clampToInt16(d);
    }
    operator int16_t() const { return m_value; }
    int16_t value() const { return m_value; }
    bool ok() const { return m_ok; }

private:
    int16_t m_value = 0;
    bool m_ok = true;
};
