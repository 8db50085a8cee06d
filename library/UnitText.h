#pragma once

// The unit formatters as functions that return their text, for the many
// places that print a value straight away.

#include "library/NumberFormat.h"
#include "library/UnitFormat.h"

#include <QString>

template <void (*Format)(float, QString&)>
QString unitText(float value)
{
    QString text;
    Format(value, text);
    return text;
}

inline QString numberText(float value) { return FormatNumber(value, 0); }
// A plain number through the rounded display: "5.10", "1250", "(-3)".
inline QString decimalText(float value)
{
    QString text;
    FormatDecimal(value, text, -1);
    return text;
}
inline QString voltageText(float volts) { return unitText<FormatVoltage>(volts); }
inline QString currentText(float amperes) { return unitText<FormatCurrent>(amperes); }
inline QString resistanceText(float ohms) { return unitText<FormatResistance>(ohms); }
inline QString powerText(float watts) { return unitText<FormatPower>(watts); }
inline QString capacitanceText(float farads) { return unitText<FormatCapacitance>(farads); }
inline QString inductanceText(float henries) { return unitText<FormatInductance>(henries); }
inline QString timeText(float seconds) { return unitText<FormatTime>(seconds); }
inline QString chargeText(float coulombs) { return unitText<FormatCharge>(coulombs); }
inline QString energyText(float joules) { return unitText<FormatEnergy>(joules); }
inline QString conductanceText(float siemens) { return unitText<FormatConductance>(siemens); }
inline QString lengthText(float centimetres) { return unitText<FormatLength>(centimetres); }
inline QString forceText(float newtons) { return unitText<FormatForce>(newtons); }
inline QString massText(float grams) { return unitText<FormatMass>(grams); }
inline QString densityText(float gramsPerCubicCentimetre) { return unitText<FormatDensity>(gramsPerCubicCentimetre); }
inline QString torqueText(float newtonMetres) { return unitText<FormatTorque>(newtonMetres); }
inline QString angleDegreesText(float degrees) { return unitText<FormatAngle>(degrees); }
// A force with its sign: FormatForce writes the magnitude, so a negative
// result (a sum of components, a difference of forces) gets its minus back.
inline QString signedForceText(float newtons) { return (newtons < 0 ? QStringLiteral("-") : QString()) + forceText(newtons); }
