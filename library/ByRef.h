#pragma once

#include "library/Rounding.h"

#include <cstdint>
#include <type_traits>
#include <utility>

// An argument that a routine may write back into the caller's variable.
// Passing a variable of the exact type binds to it, so a write-back reaches
// the caller; passing a literal or a variable of another type works on a
// private copy, so the caller's value is left alone.  A floating value given
// for an integer argument is rounded half to even and clamped to the type.
template <class T>
class ByRef {
public:
    ByRef(T& variable) : m_target(&variable) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, ByRef>>>
    ByRef(U&& value) : m_copy(convert(std::forward<U>(value))), m_target(&m_copy) {}

    ByRef(const ByRef&) = delete;
    ByRef& operator=(const ByRef&) = delete;

    T& get() const { return *m_target; }
    operator T() const { return *m_target; }
    ByRef& operator=(const T& value)
    {
        *m_target = value;
        return *this;
    }

private:
    template <class U>
    static T convert(U&& value)
    {
        using Source = std::decay_t<U>;
        if constexpr (std::is_floating_point_v<Source> && std::is_same_v<T, int16_t>)
            return clampToInt16(static_cast<double>(value));
        else if constexpr (std::is_floating_point_v<Source> && std::is_same_v<T, int32_t>)
            return clampToInt32(static_cast<double>(value));
        else if constexpr (std::is_integral_v<Source> && std::is_same_v<T, int16_t>)
            return clampToInt16(static_cast<double>(value));
        else
            return static_cast<T>(std::forward<U>(value));
    }

    T m_copy{};
    T* m_target;
};
