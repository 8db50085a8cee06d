#pragma once

#include "library/SingleSteps.h"

// The four operations on results kept in single precision, each step
// rounded as the program keeps it, under the house rule of
// library/SingleSteps.h: an operand that failed carries its failure on; a
// division by zero is "undefined", a result beyond the range "out of
// range".  A worked example chains them as its Part writes the steps:
//     sum = plusResult(plusResult(a, b), c)       // (a + b) + c

inline WorkedResult plusResult(const WorkedResult& x, const WorkedResult& y)
{
    if (!x || !y)
        return failedWith(!x ? x : y);
    return singleResult(static_cast<double>(*x) + *y);
}

inline WorkedResult minusResult(const WorkedResult& x, const WorkedResult& y)
{
    if (!x || !y)
        return failedWith(!x ? x : y);
    return singleResult(static_cast<double>(*x) - *y);
}

inline WorkedResult timesResult(const WorkedResult& x, const WorkedResult& y)
{
    if (!x || !y)
        return failedWith(!x ? x : y);
    return productResult(*x, *y);
}

inline WorkedResult overResult(const WorkedResult& x, const WorkedResult& y)
{
    if (!x || !y)
        return failedWith(!x ? x : y);
    return quotientResult(*x, *y);
}
