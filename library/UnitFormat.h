#pragma once

#include "library/Rounding.h"

#include <QString>
#include <cstdint>

// Quantities with their units.  Each formatter takes a value in the base
// unit and writes its text into out: in NumberFormatMode 0 the digits of
// FormatNumber of the scaled value followed directly by the unit with an
// engineering prefix chosen from the value (470R, 4.70k, 2.20nF, 500ms).
// Those marked "mode-aware" give the unprefixed value in NumberFormatMode -1
// and leave out untouched in any other mode; the others ignore the mode.
//
// The prefix is chosen from the number the digits show, so a value that
// rounds up to a boundary reads in the larger unit: 0.9999999E-06 F gives 1µF,
// not 1000nF.
//
// Signs: "magnitude" formatters drop the sign; "minus" formatters write "-"
// before the digits (-4.70mA); the rest hand the signed value on, so a
// negative value is written in brackets ((-4.70)mH) and picks its unit as a
// value below every threshold.

// Mode-aware, magnitude: T, G, M, k or R; mode -1 short text and "ohms".
void FormatResistance(double ohms, QString& out);
// Mode-aware, signed: µF, nF below 1E-06, pF below 1E-09; mode -1 still
// rounded and in µF.
void FormatCapacitance(double farads, QString& out);
// Mode-aware, signed: H, mH below 1, µH below 0.001; mode -1 short text and "H".
void FormatInductance(double henries, QString& out);
// Mode-aware, minus: V, mV from 0.001 to below 1, µV below 0.001, kV from 1000.
void FormatVoltage(double volts, QString& out);
// Mode-aware, minus: A, mA below 1, µA below 0.001.
void FormatCurrent(double amperes, QString& out);
// Mode-aware, magnitude: W, mW below 1, µW below 0.001, kW from 1000, MW from
// 1E+06, GW from 1E+09.
void FormatPower(double watts, QString& out);
// Mode-aware, minus: VA, kVA from 1000, MVA from 1E+06, mVA below 1, µVA at
// 0.001 and below.
void FormatApparentPower(double voltAmperes, QString& out);
// Mode-aware, minus: reactive power in var, mvar below 1, µvar below 0.001,
// kvar from 1000, Mvar from 1E+06.
void FormatReactivePower(double voltAmperesReactive, QString& out);
// Mode-aware, magnitude: GHz, MHz, kHz or Hz, the digits made with the plain
// flag; mode -1 FormatNumber of the hertz.
void FormatFrequency(double hertz, QString& out, Int16 plain);
// Mode-aware, magnitude: s; ms at 1 and below, µs below 0.001, mins from 60,
// hours from 3600; mode -1 the money text of the seconds and "s".
void FormatTime(double seconds, QString& out);
// Mode-aware, magnitude: C, mC, µC; mode -1 short text and "Coulombs.".
void FormatCharge(double coulombs, QString& out);
// Mode-aware, magnitude: J, mJ, µJ; mode -1 short text and "Joules.".
void FormatEnergy(double joules, QString& out);
// Mode-aware, magnitude: S, mS, µS; mode -1 short text and "Siemen.".
void FormatConductance(double siemens, QString& out);
// Mode-aware, magnitude: Wb, mWb, µWb; mode -1 short text and "weber.".
void FormatFlux(double webers, QString& out);
// Mode-aware, minus: A/V, mA/V, µA/V.
void FormatTransconductance(double amperesPerVolt, QString& out);
// Mode-aware, minus: Ah, mAh, µAh.
void FormatAmpHours(double ampereHours, QString& out);
// Mode-aware, magnitude: g, kg from 1000.
void FormatMass(double grams, QString& out);
// Mode-aware, signed: "Mtrs/sec" without a prefix.
void FormatMetresPerSecond(double metresPerSecond, QString& out);
// Mode-aware: a whole magnitude through FormatNumber, a fraction with two
// decimals (mode -1 the short text), "(-" digits ")" for a negative value,
// then "°C" when celsius is not 0 and "°F" when it is 0.
void FormatTemperature(double degrees, QString& out, Int16 celsius);

// Formatters that ignore the mode.
void FormatForce(double newtons, QString& out);             // magnitude: N, kN from 1000
void FormatBytes(double bytes, QString& out);               // magnitude: bytes, Kbytes, Mbytes, Gbytes
void FormatKwh(double wattHours, QString& out);             // magnitude in kWh
void FormatVelocity(double centimetresPerSecond, QString& out); // signed: cm/s, m/s from 100, km/s from 100000
void FormatLength(double centimetres, QString& out);        // signed: cm, m from 100, km from 100000
void FormatArea(double squareCentimetres, QString& out);    // signed: cm², m² from 10000
void FormatVolume(double cubicCentimetres, QString& out);   // signed: cm³
void FormatDensity(double gramsPerCubicCentimetre, QString& out); // signed: g/cm³
void FormatSpeedMph(double milesPerHour, QString& out);     // signed: mph
void FormatMiles(double miles, QString& out);               // signed: miles
// A fraction as its short text (12.3456N m), a whole value through
// FormatNumber ((-125)N m), then "N m".
void FormatTorque(double newtonMetres, QString& out);

// Number-base and long-entry texts.
// A base-2 number held in decimal digits (101), left-padded with zeros to 8
// digits: 00000101; anything above 1111111111 gives 11111111.
void FormatBinary8(int32_t binaryDigits, QString& out);
// Hexadecimal digits in capitals followed by "h": ab1 gives AB1h.
void FormatHex(const QString& hexDigits, QString& out);
// Hexadecimal digits in capitals, padded with zeros to at least two digits,
// followed by "h": a gives 0Ah, ABC gives ABCh.
void FormatHexPadded(const QString& hexDigits, QString& out);
// The signed short text of a value holding octal digits, then "o": " 17o".
void FormatOctal(double octalDigits, QString& out);
// The last 14 characters of the text (all of a shorter one).
void KeepRight14(const QString& text, QString& out);
