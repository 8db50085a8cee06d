#pragma once

// The unit formatters as functions that return their text, for the many
// places that print a value straight away.

#include "library/NumberFormat.h"
#include "library/UnitFormat.h"

#include <QString>

template <void (*Format)(double, QString&)>
QString unitText(double value)
{
    QString text;
    Format(value, text);
    return text;
}

inline QString numberText(double value) { return FormatNumber(value, 0); }
// A plain number through the rounded display: "5.10", "1250", "(-3)".
inline QString decimalText(double value)
{
    QString text;
    FormatDecimal(value, text, -1);
    return text;
}
inline QString voltageText(double volts) { return unitText<FormatVoltage>(volts); }
inline QString currentText(double amperes) { return unitText<FormatCurrent>(amperes); }
inline QString resistanceText(double ohms) { return unitText<FormatResistance>(ohms); }
inline QString powerText(double watts) { return unitText<FormatPower>(watts); }
inline QString capacitanceText(double farads) { return unitText<FormatCapacitance>(farads); }
inline QString inductanceText(double henries) { return unitText<FormatInductance>(henries); }
inline QString timeText(double seconds) { return unitText<FormatTime>(seconds); }
inline QString chargeText(double coulombs) { return unitText<FormatCharge>(coulombs); }
inline QString energyText(double joules) { return unitText<FormatEnergy>(joules); }
inline QString conductanceText(double siemens) { return unitText<FormatConductance>(siemens); }
inline QString lengthText(double centimetres) { return unitText<FormatLength>(centimetres); }
inline QString forceText(double newtons) { return unitText<FormatForce>(newtons); }
inline QString massText(double grams) { return unitText<FormatMass>(grams); }
inline QString densityText(double gramsPerCubicCentimetre) { return unitText<FormatDensity>(gramsPerCubicCentimetre); }
inline QString torqueText(double newtonMetres) { return unitText<FormatTorque>(newtonMetres); }
inline QString angleDegreesText(double degrees) { return unitText<FormatAngle>(degrees); }
// A force with its sign: FormatForce writes the magnitude, so a negative
// result (a sum of components, a difference of forces) gets its minus back.
inline QString signedForceText(double newtons) { return (newtons < 0 ? QStringLiteral("-") : QString()) + forceText(newtons); }
