#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>

// The sum of terms worked in double, or exactly 0 where the terms cancel to
// within their own rounding noise: components of 70, -45 and -25, or
// 10 x Cos 30 and 10 x Cos 210, sum to the 0 they stand for, not to
// -2.8E-14 or 1.8E-15, which a page would print as a number.
inline double cancellingSum(std::span<const double> terms)
{
    double sum = 0;
    double largest = 0;
    for (const double term : terms) {
        sum += term;
        largest = std::max(largest, std::abs(term));
    }
    return std::abs(sum) <= 1e-12 * largest ? 0.0 : sum;
}

inline double cancellingSum(std::initializer_list<double> terms)
{
    return cancellingSum(std::span<const double>(terms.begin(), terms.size()));
}
