#pragma once

#include "toolbox/SignedNumberForm.h"

// "Adding Positive and Negative Numbers.": n1 + n2 + ... of two to six
// signed numbers.
class TB_Addpos : public SignedNumberForm {
    Q_OBJECT
public:
    TB_Addpos();

protected:
    QString totalName() const override { return QStringLiteral("Total"); }
    double total() const override;
};
