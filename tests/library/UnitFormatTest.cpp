/*
 * Runs the unit formatters on tables of values and compares the text they write with the expected
 * UTF-8 strings. Each row holds a function of one common signature and its input, and a shared
 * helper calls it and compares. The global NumberFormatMode steers many of the formatters: 0 gives
 * prefixed units, -1 plain base units, and a test with mode 1 shows the output left untouched. The
 * fixture therefore sets it to 0 around every test, and a test that needs another mode sets it
 * before formatting. Two tests also run every formatter over extreme values and check only the
 * form of the text.
 */
#include "library/DrawingState.h"
#include "library/UnitFormat.h"

#include <gtest/gtest.h>
#include "support/QtPrinters.h"

#include <cmath>
#include <limits>
#include <ostream>


namespace {

using Formatter = void (*)(double, QString&);

constexpr double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Fixes the third argument so that the function fits the Formatter pointer. With 0 the decimals
// are padded, as in 4.70kHz; a later test passes 1 and gets 4.7kHz.
void frequency(double value, QString& out) { FormatFrequency(value, out, 0); }
// The third argument picks the scale: -1 gives °C here and 0 gives °F in the next wrapper.
void celsius(double value, QString& out) { FormatTemperature(value, out, -1); }
void fahrenheit(double value, QString& out) { FormatTemperature(value, out, 0); }

// One row of a table. The name and value are printed when the row fails; the comparison uses only
// the text.
struct UnitCase {
    const char* name;
    Formatter format;
    double value;
    const char* expected; // UTF-8
};

// Expands to two initialisers, the function's name as text and the function itself, which fill the
// first two fields of UnitCase.
#define UNIT(f) #f, f

class UnitFormatTest : public ::testing::Test {
protected:
    // The mode is a global that outlives a test object, so it is set before each test and again
    // afterwards, even when a failed assertion ends the test early.
    void SetUp() override { NumberFormatMode = 0; }
    void TearDown() override { NumberFormatMode = 0; }

    // Gives every row a fresh string and uses a non-fatal check, so one wrong row does not hide
    // the others. The expected text is decoded as UTF-8 because units such as µ, ° and ² are not
    // ASCII.
    static void expectAll(std::initializer_list<UnitCase> cases)
    {
        for (const auto& c : cases) {
            QString out;
            c.format(c.value, out);
            EXPECT_EQ(out, QString::fromUtf8(c.expected)) << c.name << "(" << c.value << ")";
        }
    }
};

// Every formatter once, for the robustness checks.
const Formatter allFormatters[] = {
    FormatResistance, FormatCapacitance, FormatInductance, FormatVoltage, FormatCurrent, FormatPower,
    FormatApparentPower, FormatReactivePower, frequency, FormatTime, FormatCharge, FormatEnergy, FormatConductance, FormatFlux,
    FormatTransconductance, FormatAmpHours, FormatMass, FormatMetresPerSecond, celsius, fahrenheit, FormatForce,
    FormatBytes, FormatKwh, FormatVelocity, FormatLength, FormatArea, FormatVolume, FormatDensity, FormatSpeedMph,
    FormatMiles, FormatTorque, FormatOctal,
};

} // namespace

TEST_F(UnitFormatTest, PrefixByMagnitude)
{
    // A scaled value that is whole prints without decimals and others with two: 4700 / 1000 gives
    // 4.70k, 1000 gives 1k. Beyond the largest prefix the number just grows, as in 5000T.
    // Resistance and frequency drop the sign. Byte prefixes are decimal, so 2048 is 2.048 thousand
    // and reads 2.05Kbytes.
    expectAll({
        {UNIT(FormatResistance), 470, "470R"},
        {UNIT(FormatResistance), 4700, "4.70k"},
        {UNIT(FormatResistance), 1000, "1k"},
        {UNIT(FormatResistance), 999, "999R"},
        {UNIT(FormatResistance), 2200000, "2.20M"},
        {UNIT(FormatResistance), 0.5, "0.50R"},
        {UNIT(FormatResistance), -470, "470R"},
        {UNIT(FormatResistance), 0, "0R"},
        {UNIT(FormatResistance), 3.3e9, "3.30G"},
        {UNIT(FormatResistance), 1e12, "1T"},
        {UNIT(FormatResistance), 5e15, "5000T"},
        {UNIT(frequency), 50, "50Hz"},
        {UNIT(frequency), 4700, "4.70kHz"},
        {UNIT(frequency), 5e12, "5000GHz"},
        {UNIT(frequency), -2e6, "2MHz"},
        {UNIT(FormatBytes), 512, "512bytes"},
        {UNIT(FormatBytes), 2048, "2.05Kbytes"},
        {UNIT(FormatBytes), 1.5e6, "1.50Mbytes"},
        {UNIT(FormatBytes), 4e9, "4Gbytes"},
    });
}

// Zero reads in the base unit, without a sign.
// A value of eight figures and more keeps them: the formatters read the
// double, where a single's 99999904 and 3703700.2 stood for them.
TEST_F(UnitFormatTest, EightFigureValuesKeepTheirFigures)
{
    // 99999900 / 27 is exactly 3703700 and stays in amperes, since the current row has no prefix
    // above the base unit. Speeds have no prefix at all, so 1200 * 3600 / 0.015 shows all nine
    // digits of 288000000.
    expectAll({
        {UNIT(FormatVoltage), 99999900, "99999.90kV"},
        {UNIT(FormatCurrent), 99999900.0 / 27, "3703700A"},
        {UNIT(FormatSpeedMph), 1200 * 3600 / 0.015, "288000000mph"},
        {UNIT(FormatSpeedMph), 99999 * 3600 / 2.655, "135591864.41mph"},
        {UNIT(FormatCurrent), 900000000 / (3.3 + 1200), "747943.16A"},
    });
}

TEST_F(UnitFormatTest, ZeroReadsInTheBaseUnit)
{
    // Negative zero compares equal to zero but carries a sign bit, which must not appear as "-0V".
    // The last row shows that a small value that is not zero still takes its prefix.
    expectAll({
        {UNIT(FormatVoltage), -0.0, "0V"},
        {UNIT(FormatCurrent), -0.0, "0A"},
        {UNIT(FormatInductance), 0, "0H"},
        {UNIT(FormatApparentPower), 0, "0VA"},
        {UNIT(FormatTime), 0, "0s"},
        {UNIT(FormatCharge), 0, "0C"},
        {UNIT(FormatResistance), 0, "0R"},
        {UNIT(FormatVoltage), 1e-6, "1µV"},
    });
}

TEST_F(UnitFormatTest, StepsBelowAndAboveTheBaseUnit)
{
    // Boundaries differ between rows. Capacitance has nothing above µF, so 1 farad reads 1000000µF
    // and zero reads 0µF. Exactly 1 second still reads 1000ms, and exactly 0.001 VA reads 1000µVA,
    // while 0.001 V already reads 1mV. Time turns to minutes from 60 seconds, so 90 / 60 gives
    // 1.50mins. Voltage, current and apparent power keep a minus sign; power and time drop it.
    expectAll({
        {UNIT(FormatCapacitance), 0.0000047, "4.70µF"},
        {UNIT(FormatCapacitance), 0.00001, "10µF"},
        {UNIT(FormatCapacitance), 2.2e-9, "2.20nF"},
        {UNIT(FormatCapacitance), 1e-12, "1pF"},
        {UNIT(FormatCapacitance), 1, "1000000µF"},
        {UNIT(FormatCapacitance), 1e-6, "1µF"},
        {UNIT(FormatCapacitance), 0, "0µF"},
        {UNIT(FormatInductance), 0.25, "250mH"},
        {UNIT(FormatInductance), 2, "2H"},
        {UNIT(FormatInductance), 0.0005, "500µH"},
        {UNIT(FormatVoltage), 12, "12V"},
        {UNIT(FormatVoltage), 0.5, "500mV"},
        {UNIT(FormatVoltage), 0.0005, "500µV"},
        {UNIT(FormatVoltage), 11000, "11kV"},
        {UNIT(FormatVoltage), -0.5, "-500mV"},
        {UNIT(FormatVoltage), 0.001, "1mV"},
        {UNIT(FormatVoltage), 0, "0V"},
        {UNIT(FormatVoltage), -5, "-5V"},
        {UNIT(FormatCurrent), -0.0025, "-2.50mA"},
        {UNIT(FormatCurrent), 1.2, "1.20A"},
        {UNIT(FormatCurrent), 0, "0A"},
        {UNIT(FormatPower), 0.4, "400mW"},
        {UNIT(FormatPower), -15.5556, "15.56W"},
        {UNIT(FormatPower), 2500, "2.50kW"},
        {UNIT(FormatPower), 0, "0W"},
        {UNIT(FormatApparentPower), 0.001, "1000µVA"},
        {UNIT(FormatApparentPower), 0.002, "2mVA"},
        {UNIT(FormatApparentPower), 5000000, "5MVA"},
        {UNIT(FormatApparentPower), 1500, "1.50kVA"},
        {UNIT(FormatApparentPower), -2, "-2VA"},
        {UNIT(FormatTime), 30, "30s"},
        {UNIT(FormatTime), 1, "1000ms"},
        {UNIT(FormatTime), 0.5, "500ms"},
        {UNIT(FormatTime), 0.0005, "500µs"},
        {UNIT(FormatTime), 90, "1.50mins"},
        {UNIT(FormatTime), 7200, "2hours"},
        {UNIT(FormatTime), -5, "5s"},
        {UNIT(FormatCharge), 0.005, "5mC"},
        {UNIT(FormatEnergy), 700, "700J"},
        {UNIT(FormatEnergy), 0, "0J"},
        {UNIT(FormatConductance), 0.0001, "100µS"},
        {UNIT(FormatFlux), 0.02, "20mWb"},
        {UNIT(FormatTransconductance), -0.004, "-4mA/V"},
        {UNIT(FormatAmpHours), 0.5, "500mAh"},
        {UNIT(FormatMass), 250, "250g"},
        {UNIT(FormatMass), 10000, "10kg"},
        {UNIT(FormatMetresPerSecond), 3.5, "3.50Mtrs/sec"},
    });
}

// A value just under a boundary that rounds up to it reads in the larger
// unit, in every formatter with a prefix: 1k, never 1000R.
TEST_F(UnitFormatTest, RoundingUpToABoundaryTakesTheLargerUnit)
{
    // The unit follows the value as rounded to two decimals: 999.996 becomes 1000.00 and so moves
    // up to 1k. Velocity and length come in centimetres, so 99999.6 is 999.996 metres and reads
    // 1km. Area needs 10000 cm² for 1m². For time, 3599.996 seconds is 59.9999 minutes, which
    // rounds to 60 and reads 1hours.
    expectAll({
        {UNIT(FormatResistance), 999.996, "1k"},
        {UNIT(FormatResistance), 999996, "1M"},
        {UNIT(FormatResistance), 9.99996e8, "1G"},
        {UNIT(FormatResistance), 9.99996e11, "1T"},
        {UNIT(FormatCapacitance), 0.999996e-9, "1nF"},
        {UNIT(FormatCapacitance), 0.999996e-6, "1µF"},
        {UNIT(FormatInductance), 0.999996e-3, "1mH"},
        {UNIT(FormatInductance), 0.999996, "1H"},
        {UNIT(FormatVoltage), 0.999996e-3, "1mV"},
        {UNIT(FormatVoltage), -0.999996, "-1V"},
        {UNIT(FormatVoltage), 999.996, "1kV"},
        {UNIT(FormatCurrent), 0.999996e-3, "1mA"},
        {UNIT(FormatCurrent), -0.999996, "-1A"},
        {UNIT(FormatPower), 0.999996e-3, "1mW"},
        {UNIT(FormatPower), 0.999996, "1W"},
        {UNIT(FormatPower), 999.996, "1kW"},
        {UNIT(FormatApparentPower), 0.999996, "1VA"},
        {UNIT(FormatApparentPower), 999.996, "1kVA"},
        {UNIT(FormatApparentPower), 999996, "1MVA"},
        {UNIT(FormatReactivePower), 0.999996e-3, "1mvar"},
        {UNIT(FormatReactivePower), 0.999996, "1var"},
        {UNIT(FormatReactivePower), 999.996, "1kvar"},
        {UNIT(FormatReactivePower), 999996, "1Mvar"},
        {UNIT(frequency), 999.996, "1kHz"},
        {UNIT(frequency), 999996, "1MHz"},
        {UNIT(frequency), 9.99996e8, "1GHz"},
        {UNIT(FormatTime), 0.999996e-3, "1ms"},
        {UNIT(FormatTime), 59.9996, "1mins"},
        {UNIT(FormatTime), 3599.996, "1hours"},
        {UNIT(FormatCharge), 0.999996e-3, "1mC"},
        {UNIT(FormatCharge), 0.999996, "1C"},
        {UNIT(FormatEnergy), 0.999996e-3, "1mJ"},
        {UNIT(FormatEnergy), 0.999996, "1J"},
        {UNIT(FormatConductance), 0.999996e-3, "1mS"},
        {UNIT(FormatConductance), 0.999996, "1S"},
        {UNIT(FormatFlux), 0.999996e-3, "1mWb"},
        {UNIT(FormatFlux), 0.999996, "1Wb"},
        {UNIT(FormatTransconductance), 0.999996e-3, "1mA/V"},
        {UNIT(FormatTransconductance), 0.999996, "1A/V"},
        {UNIT(FormatAmpHours), 0.999996e-3, "1mAh"},
        {UNIT(FormatAmpHours), 0.999996, "1Ah"},
        {UNIT(FormatMass), 999.996, "1kg"},
        {UNIT(FormatForce), 999.996, "1kN"},
        {UNIT(FormatBytes), 999.996, "1Kbytes"},
        {UNIT(FormatBytes), 999996, "1Mbytes"},
        {UNIT(FormatBytes), 9.99996e8, "1Gbytes"},
        {UNIT(FormatVelocity), 99.996, "1m/s"},
        {UNIT(FormatVelocity), 99999.6, "1km/s"},
        {UNIT(FormatLength), 99.996, "1m"},
        {UNIT(FormatLength), 99999.6, "1km"},
        {UNIT(FormatArea), 9999.996, "1m²"},
    });
}

// Values that round to less than the boundary keep the smaller unit, and the
// boundaries the rows place themselves (1 second, 0.001 VA) stay where they are.
TEST_F(UnitFormatTest, RoundingBelowABoundaryKeepsTheUnit)
{
    // 999.994 rounds to 999.99, short of the boundary. 0.9999999 seconds does round to 1000 ms but
    // stays there, because 1 second itself belongs to the ms range. At 0.001 the two similar rows
    // part: apparent power still reads 1000µVA, reactive power already reads 1mvar.
    expectAll({
        {UNIT(FormatResistance), 999.994, "999.99R"},
        {UNIT(FormatCapacitance), 0.99994e-6, "999.94nF"},
        {UNIT(FormatTime), 0.9999999, "1000ms"},
        {UNIT(FormatApparentPower), 0.000999999, "1000µVA"},
        {UNIT(FormatReactivePower), 0.001, "1mvar"},
        {UNIT(FormatReactivePower), 0.0005, "500µvar"},
        {UNIT(FormatReactivePower), -2500, "-2.50kvar"},
    });
}

// Power steps up through kW to MW from a million watts and GW from a
// thousand million, and each larger prefix reads the same value: the digits
// times the prefix's power of ten give the watts to the last figure shown.
TEST_F(UnitFormatTest, PowerStepsUpToMegawattsAndGigawatts)
{
    const struct {
        double watts;
        const char* text;
        // What the digits must be multiplied by to give watts again.
        double prefix;
    } cases[] = {
        {999994, "999.99kW", 1e3},      {999996, "1MW", 1e6},           {1e6, "1MW", 1e6},
        {2.5e6, "2.50MW", 1e6},        {1107692.31, "1.11MW", 1e6},   {-223131310.0, "223.13MW", 1e6},
        {9.99996e8, "1GW", 1e9},       {1992019976.0, "1.99GW", 1e9},    {2.4999950e11, "250GW", 1e9},
        {1.5e15, "1500000GW", 1e9},
    };
    for (const auto& c : cases) {
        QString out;
        FormatPower(c.watts, out);
        EXPECT_EQ(out, QString::fromUtf8(c.text)) << c.watts;
        // Each unit in this table has two characters, kW, MW or GW, so cutting two leaves the
        // number alone.
        const QString digits = out.left(out.size() - 2);
        // Gives -1 when the number has no exponent, which the following lines treat as an exponent
        // of 0.
        const qsizetype e = digits.indexOf(u'E');
        const QString mantissa = e < 0 ? digits : digits.left(e);
        const qsizetype point = mantissa.indexOf(u'.');
        // The weight of the last digit shown, from the exponent less the number of decimals.
        // "1.11" has size 4 and its point at 1, so two decimals and a weight of 0.01; "250" has no
        // point and a weight of 1.
        const double lastFigure = std::pow(10.0, (e < 0 ? 0 : digits.mid(e + 1).toInt())
                                                     - (point < 0 ? 0 : mantissa.size() - point - 1));
        // Rounding may be off by at most half the last figure. For 1107692.31 W the text 1.11MW
        // means 1110000, off by about 2308, and the limit is 0.01 * 1e6 / 2 = 5000. The power's
        // sign is dropped in the text, so magnitudes are compared; the factor just above 1 leaves
        // room for floating-point error.
        EXPECT_LE(std::abs(digits.toDouble() * c.prefix - std::abs(static_cast<double>(c.watts))),
                  lastFigure * c.prefix / 2 * (1 + 1e-9))
            << out.toStdString();
    }
    // The plain mode keeps the watts.
    NumberFormatMode = -1;
    expectAll({{UNIT(FormatPower), 2.5e6, "2500000W"}});
}

// A number too small or too large for every prefix of its row reads in
// exponent form in the unprefixed unit, never a prefix and an exponent
// together ("5.0025E-10µJ"); a prefix that leaves a plain decimal keeps it.
TEST_F(UnitFormatTest, ExponentFormTakesNoPrefix)
{
    // The prefix is kept as long as the scaled number prints as a plain decimal: 5e-10 J is
    // 0.0005µJ, and 9.99e17 V is fifteen digits of kV. 1e30 V would still need an exponent in kV,
    // so it falls back to volts. Rows that bracket negative values put the exponent inside the
    // brackets too.
    expectAll({
        {UNIT(FormatEnergy), 5.0025e-16, "5.0025E-16J"},
        {UNIT(FormatEnergy), 5e-10, "0.0005µJ"},
        {UNIT(FormatCapacitance), 5e-17, "5E-17F"},
        {UNIT(FormatCapacitance), -3.539823e-40, "(-3.539823E-40)F"},
        {UNIT(FormatCapacitance), 5e-14, "0.05pF"},
        {UNIT(FormatCurrent), -3e-12, "-3E-12A"},
        {UNIT(FormatVoltage), 1e30, "1E+30V"},
        {UNIT(FormatPower), 2.5e28, "2.5E+28W"},
        {UNIT(FormatVoltage), 9.99e17, "999000000000000kV"},
        {UNIT(FormatTime), 1e25, "1E+25s"},
        {UNIT(FormatMass), 2e30, "2E+30g"},
        {UNIT(FormatResistance), 5e28, "5E+28R"},
        {UNIT(frequency), 2.5e25, "2.5E+25Hz"},
        {UNIT(FormatVelocity), 1e35, "1E+35cm/s"},
        {UNIT(FormatInductance), 1e-12, "1E-12H"},
        {UNIT(FormatVoltage), 3e38, "3E+38V"},
        {UNIT(FormatCurrent), -3e38, "-3E+38A"},
    });
    const double tiny = 1e-30;
    const double huge = 1e30;
    // Here only the form of the unit is checked, so one loop can serve every formatter whatever
    // its unit.
    for (Formatter format : allFormatters) {
        for (double value : {tiny, -tiny, huge, -huge}) {
            QString out;
            format(value, out);
            // Everything after the first E, so "1E+30V" leaves "+30V". It is empty when the text
            // has no exponent, and such a text is skipped.
            const QString shown = out.section(u'E', 1);
            if (shown.isEmpty())
                continue;
            // After the exponent's digits comes the unit, with no prefix.
            qsizetype unitStart = 1;
            // Starts at 1 to step over the exponent's sign. The closing bracket is skipped as
            // well, so "-30)F" leaves "F".
            while (unitStart < shown.size() && (shown.at(unitStart).isDigit() || shown.at(unitStart) == u')'))
                ++unitStart;
            const QString unit = shown.mid(unitStart);
            // Units of their own, whatever letter they begin with.
            if (unit == u"kWh" || unit == u"Mtrs/sec")
                continue;
            // The milli prefixes are listed together with their units, because a bare "m" would
            // also reject "mph" and "miles". The single letter "M" would reject "Mtrs/sec", which
            // is why that unit is passed over above.
            for (const char16_t* prefixed : {u"µ", u"mA", u"mV", u"mW", u"mJ", u"mH", u"k", u"M", u"G", u"T",
                                             u"nF", u"pF", u"mins", u"hours", u"ms"})
                EXPECT_FALSE(unit.startsWith(QStringView(prefixed))) << out.toStdString();
        }
    }
}

TEST_F(UnitFormatTest, SignedRowsBracketNegativeValues)
{
    // In these rows a negative value reads in the row's smallest unit, with only the number in
    // brackets: -0.0047 H is -4700 µH, and -250 stays in cm although 250 would read in metres.
    expectAll({
        {UNIT(FormatInductance), -0.0047, "(-4700)µH"},
        {UNIT(FormatCapacitance), -1e-6, "(-1000000)pF"},
        {UNIT(FormatMetresPerSecond), -2, "(-2)Mtrs/sec"},
        {UNIT(FormatLength), -250, "(-250)cm"},
        {UNIT(FormatVelocity), -5, "(-5)cm/s"},
    });
}

TEST_F(UnitFormatTest, MechanicalUnits)
{
    // Velocity and length are given in centimetres and area in cm², so 150000 / 100000 gives
    // 1.50km, 470.6 / 100 gives 4.71m and 25000 / 10000 gives 2.50m². Energy comes in watt-hours,
    // 1500 of them making 1.50kWh. Force and kWh drop the sign.
    expectAll({
        {UNIT(FormatForce), 500, "500N"},
        {UNIT(FormatForce), -2500, "2.50kN"},
        {UNIT(FormatKwh), 1500, "1.50kWh"},
        {UNIT(FormatKwh), -1500, "1.50kWh"},
        {UNIT(FormatVelocity), 1500, "15m/s"},
        {UNIT(FormatVelocity), 50, "50cm/s"},
        {UNIT(FormatVelocity), 250000, "2.50km/s"},
        {UNIT(FormatLength), 150000, "1.50km"},
        {UNIT(FormatLength), 470.6, "4.71m"},
        {UNIT(FormatLength), 2.5, "2.50cm"},
        {UNIT(FormatLength), 500, "5m"},
        {UNIT(FormatArea), 25000, "2.50m²"},
        {UNIT(FormatArea), 500, "500cm²"},
        {UNIT(FormatVolume), 10, "10cm³"},
        {UNIT(FormatDensity), 7.8, "7.80g/cm³"},
        {UNIT(FormatSpeedMph), 70, "70mph"},
        {UNIT(FormatMiles), 2.25, "2.25miles"},
    });
}

TEST_F(UnitFormatTest, TemperatureAndTorque)
{
    // -2.675 must round as the decimal it is written as, to -2.68, although the nearest double
    // lies slightly closer to zero. Torque is not cut to two decimals, so 12.3456 stays whole. It
    // brackets -125 but prints -12.5 without brackets.
    expectAll({
        {UNIT(celsius), 25, "25°C"},
        {UNIT(celsius), 25.5, "25.50°C"},
        {UNIT(celsius), -10, "(-10)°C"},
        {UNIT(celsius), -2.675, "(-2.68)°C"},
        {UNIT(fahrenheit), 98.6, "98.60°F"},
        {UNIT(celsius), 0.05, "0.05°C"},
        {UNIT(FormatTorque), 12.3456, "12.3456N m"},
        {UNIT(FormatTorque), 12, "12N m"},
        {UNIT(FormatTorque), -125, "(-125)N m"},
        {UNIT(FormatTorque), -12.5, "-12.5N m"},
    });
    QString out;
    // A flag of 1 selects °C just as -1 does.
    FormatTemperature(20, out, 1);
    EXPECT_EQ(out, "20°C");
}

TEST_F(UnitFormatTest, PlainModeGivesTheBaseUnit)
{
    // No prefix is chosen in this mode, except that capacitance still reads in µF: -2.2e-9 F gives
    // -0.0022. Rows that drop the sign in mode 0, such as resistance, power and mass, drop it here
    // too. A whole 12345678 keeps all its digits, whereas 1e8 / 3 goes to exponent form with seven
    // figures. Most rows lose the padded decimals, but frequency keeps them, as in 12.50Hz.
    NumberFormatMode = -1;
    expectAll({
        {UNIT(FormatResistance), 4700, "4700ohms"},
        {UNIT(FormatResistance), -470, "470ohms"},
        {UNIT(FormatCapacitance), 0.0000047, "4.70µF"},
        {UNIT(FormatCapacitance), -2.2e-9, "(-0.0022)µF"},
        {UNIT(FormatInductance), -0.5, "-0.5H"},
        {UNIT(FormatVoltage), -0.5, "-0.5V"},
        {UNIT(FormatVoltage), 12345678, "12345678V"}, {UNIT(FormatVoltage), 1e8 / 3, "3.333333E+07V"},
        {UNIT(FormatCurrent), -0.5, "-0.5A"},
        {UNIT(FormatPower), -0.25, "0.25W"},
        {UNIT(FormatApparentPower), 1500, "1500VA"},
        {UNIT(FormatReactivePower), -0.09, "-0.09var"},
        {UNIT(frequency), 4700, "4700Hz"},
        {UNIT(frequency), 12.5, "12.50Hz"},
        {UNIT(FormatTime), 0.00012, "0.0001s"},
        {UNIT(FormatTime), 90, "90s"},
        {UNIT(FormatTime), -2.5, "2.5s"},
        {UNIT(FormatCharge), 0.005, "0.005Coulombs."},
        {UNIT(FormatEnergy), 0.25, "0.25Joules."},
        {UNIT(FormatConductance), 0.001, "0.001Siemen."},
        {UNIT(FormatFlux), 0.02, "0.02weber."},
        {UNIT(FormatTransconductance), -0.004, "-0.004A/V"},
        {UNIT(FormatAmpHours), 2, "2Ah"},
        {UNIT(FormatMass), -2500, "2500g"},
        {UNIT(FormatMetresPerSecond), -2.5, "-2.5Mtrs/sec"},
        {UNIT(celsius), 25.5, "25.5°C"},
        {UNIT(celsius), -10, "(-10)°C"},
    });
}

TEST_F(UnitFormatTest, FormattersWithoutModeIgnoreIt)
{
    // The expected texts are the ones mode 0 gives, prefixes and padded decimals included.
    NumberFormatMode = -1;
    expectAll({
        {UNIT(FormatForce), 2500, "2.50kN"},
        {UNIT(FormatBytes), 2048, "2.05Kbytes"},
        {UNIT(FormatKwh), 1500, "1.50kWh"},
        {UNIT(FormatVelocity), 1500, "15m/s"},
        {UNIT(FormatLength), 150000, "1.50km"},
        {UNIT(FormatArea), 25000, "2.50m²"},
        {UNIT(FormatVolume), 10, "10cm³"},
        {UNIT(FormatDensity), 7.8, "7.80g/cm³"},
        {UNIT(FormatSpeedMph), 70, "70mph"},
        {UNIT(FormatMiles), 3, "3miles"},
        {UNIT(FormatTorque), 12.3456, "12.3456N m"},
    });
}

TEST_F(UnitFormatTest, OtherModesLeaveTheTextOfModeAwareFormatters)
{
    // A selection of the formatters that read NumberFormatMode, with the wrappers among them.
    const Formatter modeAware[] = {FormatResistance, FormatCapacitance, FormatVoltage, frequency, FormatTime,
                                   FormatMass, celsius, FormatMetresPerSecond};
    NumberFormatMode = 1;
    for (Formatter format : modeAware) {
        // Filled beforehand, so that a formatter that cleared the string would fail just like one
        // that wrote to it. A caller in such a mode keeps whatever its string held.
        QString out = "kept";
        format(12, out);
        EXPECT_EQ(out, "kept");
    }
    QString out;
    // Length does not read the mode, so it writes its text even here.
    FormatLength(150000, out);
    EXPECT_EQ(out, "1.50km");
}

TEST_F(UnitFormatTest, FrequencyHandsThePlainFlagOn)
{
    QString out;
    // The flag removes only the padding: the prefix is still chosen, and 4.70kHz becomes 4.7kHz.
    FormatFrequency(4700, out, 1);
    EXPECT_EQ(out, "4.7kHz");
}

TEST_F(UnitFormatTest, NumberBaseTexts)
{
    // One string serves all the calls below, so each function has to replace the previous text and
    // not append to it.
    QString out;
    // The decimal digits of n are taken as the bits. Short numbers are filled with zeros on the
    // left, before the minus sign too, so -101 gives 0000-101. 2000000000 reads as eight ones and
    // not as its last eight digits, while the lowest int32_t, -2147483648, does show its last
    // eight.
    const struct { int32_t n; const char* expected; } binary[] = {
        {101, "00000101"}, {0, "00000000"}, {11111111, "11111111"}, {2000000000, "11111111"},
        {1111111111, "11111111"}, {-101, "0000-101"}, {std::numeric_limits<int32_t>::min(), "47483648"},
    };
    for (const auto& c : binary) {
        FormatBinary8(c.n, out);
        EXPECT_EQ(out, c.expected) << c.n;
    }
    // Letters become capitals, the point stays and h is appended; empty input leaves just the h.
    FormatHex("aa23.f1c", out);
    EXPECT_EQ(out, "AA23.F1Ch");
    FormatHex("", out);
    EXPECT_EQ(out, "h");
    // Fills up to two digits, so empty input becomes 00h, while a number of three digits is not
    // shortened.
    FormatHexPadded("a", out);
    EXPECT_EQ(out, "0Ah");
    FormatHexPadded("", out);
    EXPECT_EQ(out, "00h");
    FormatHexPadded("ff", out);
    EXPECT_EQ(out, "FFh");
    FormatHexPadded("1ab", out);
    EXPECT_EQ(out, "1ABh");
    // A number that is not negative gets a space where the minus sign would stand, so 17 and -12
    // take the same width. The digits are passed through without conversion.
    FormatOctal(17, out);
    EXPECT_EQ(out, " 17o");
    FormatOctal(713.075, out);
    EXPECT_EQ(out, " 713.075o");
    FormatOctal(0.4, out);
    EXPECT_EQ(out, " 0.4o");
    FormatOctal(-12, out);
    EXPECT_EQ(out, "-12o");
    // Keeps the last 14 characters, with the point counting as one: of these 17 characters the
    // first three go. Text of 14 or fewer is returned as it is.
    KeepRight14("101.0110011001100", out);
    EXPECT_EQ(out, ".0110011001100");
    KeepRight14("1234567890123456", out);
    EXPECT_EQ(out, "34567890123456");
    KeepRight14("101", out);
    EXPECT_EQ(out, "101");
}

TEST_F(UnitFormatTest, UnusualValuesGiveSafeTexts)
{
    // Infinity takes the largest prefix of its row, T for resistance and k for voltage, whereas
    // NaN reads in the base unit. 3.4e38 F is finite, but in µF it would be 3.4e44, beyond the
    // range of a single, and reads Infinity. Negative infinity takes pF, like other negative
    // capacitances.
    expectAll({
        {UNIT(FormatResistance), NaN, "NaNR"},
        {UNIT(FormatResistance), Inf, "InfinityT"},
        {UNIT(FormatVoltage), -Inf, "-InfinitykV"},
        {UNIT(FormatCapacitance), 3.4e38, "InfinityµF"},
        {UNIT(FormatCapacitance), -Inf, "(-Infinity)pF"},
        {UNIT(FormatTorque), NaN, "NaNN m"},
        {UNIT(celsius), -Inf, "(-Infinity)°C"},
        {UNIT(FormatLength), 1e38, "1E+38cm"},
    });
    // Only these two modes, because in another one the mode-aware formatters would leave the
    // string empty and fail the first check.
    for (int16_t mode : {0, -1}) {
        NumberFormatMode = mode;
        // Covers NaN, both infinities, values near the top of the single range, one near its
        // bottom and both zeros.
        for (double value : {NaN, Inf, -Inf, 3.4e38, -3.4e38, 1e38, -1e-45, 0.0, -0.0}) {
            for (Formatter format : allFormatters) {
                QString out;
                format(value, out);
                EXPECT_FALSE(out.isEmpty()) << value;
                // Bounds the length, so that a huge or tiny value cannot spill out as a long run
                // of digits.
                EXPECT_LT(out.size(), 60) << value;
            }
        }
    }
}
