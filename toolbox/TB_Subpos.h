#pragma once

#include "toolbox/SignedNumberForm.h"

// "Subtracting Positive and Negative Numbers.": n1 - n2 - ... of two to six
// signed numbers, from left to right.
class TB_Subpos : public SignedNumberForm {
    Q_OBJECT
public:
    TB_Subpos();

protected:
    QString totalName() const override;
    double total() const override;
};
