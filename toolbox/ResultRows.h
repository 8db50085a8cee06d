#pragma once

#include "toolbox/CalculatorLayout.h"

#include <QList>

namespace calculator {

// One result of a calculator with several: its caption, its value and the
// formatter of that value.
struct ResultValue {
    QString name;
    double value;
    UnitFormatter format;
};

// The result rows of a quantity: every value formatted (or "out of range"),
// or, while the calculator's blank rule holds, every value empty under its
// caption.
inline QList<ToolboxResult> resultRows(bool blank, const QList<ResultValue>& values)
{
    QList<ToolboxResult> rows;
    for (const ResultValue& result : values)
        rows.append({result.name, blank ? QString() : resultText(result.value, result.format)});
    return rows;
}

} // namespace calculator
