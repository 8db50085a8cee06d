/*
 * Totals the first ValueCount entries, where a minus sign makes an entry subtract: 456, -30.14 and
 * -126.4 give 299.46. Entries not yet made add 0.
 */
#include "toolbox/TB_Addpos.h"

TB_Addpos::TB_Addpos()
    : SignedNumberForm(QStringLiteral("TB_Addpos"), QStringLiteral("Adding Positive and Negative Numbers."),
                       {"Values to be Added.", "Total = n1   +   (-n2)   +   n3  + .....", 1.0,
                        "n1 = 456 : n2 = -30.14 : n3 = -126.4"})
{
}

double TB_Addpos::total() const
{
    double sum = 0;
    for (int index = 0; index < ValueCount; ++index)
        sum += EnteredValues[static_cast<size_t>(index)];
    return sum;
}
