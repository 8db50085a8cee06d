/*
 * Supplies the texts and the arithmetic for a subtraction window, while SignedNumberForm holds the
 * entered values and their count.
 */
#include "toolbox/TB_Subpos.h"

TB_Subpos::TB_Subpos()
    : SignedNumberForm(QStringLiteral("TB_Subpos"), QStringLiteral("Subtracting Positive and Negative Numbers."),
                       {"Subtracted Values.", "Total = (-n1)  -  (-n2)  -  n3  + .....", 1.28,
                        "n1 = -456 : n2 = -30.14 : n3 = 126.4"})
{
    calculator::useComicExample(TestInputBox);
}

QString TB_Subpos::totalName() const
{
    return QStringLiteral("Number of values ") + QString::number(ValueCount);
}

double TB_Subpos::total() const
{
    double difference = EnteredValues[0];
    // For -456, -30.14 and 126.4 the running difference goes from -456 to -425.86 to -552.26.
    for (int index = 1; index < ValueCount; ++index)
        difference -= EnteredValues[static_cast<size_t>(index)];
    return difference;
}
