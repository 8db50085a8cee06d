#pragma once

#include <QString>
#include <QStringView>

// The number texts every formatter and reader shares.  Each rule lives here
// once; everything else calls these.

// The number at the start of a text: leading blanks skipped, an optional
// sign, digits with an optional decimal point and an optional exponent (e or
// d, optional sign, digits).  Reading stops at the first character that
// cannot continue the number; a text without a number at its start reads 0.
double LeadingNumber(QStringView text);
