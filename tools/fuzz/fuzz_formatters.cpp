// Feeds raw single-precision bit patterns (NaN, infinities, subnormals and
// the largest values included) to every number and unit formatter in both
// display modes, and to the number-base helpers.  A formatter must never
// fault and must always write a non-empty text of sensible length.
#include "library/DrawingState.h"
#include "library/NumberBase.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/UnitFormat.h"

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The abort is what makes the fuzzer record the input as a crash. A text of 64 characters still
// passes, one of 65 does not.
void check(const QString& text)
{
    if (text.isEmpty() || text.size() > 64)
        std::abort();
}

void formatAll(double value)
{
    QString out;
    // The text is emptied before each call, so that a formatter which writes nothing fails the
    // check instead of passing on what the one before it left.
    const auto unit = [&](void (*format)(double, QString&)) {
        out.clear();
        format(value, out);
        check(out);
    };
    check(FormatNumber(value, 0));
    check(FormatNumber(value, -1));
    FormatDecimal(value, out, 0);
    check(out);
    FormatDecimal(value, out, -1);
    FormatAngle(value, out);
    check(out);
    FormatScientific(value, out);
    FormatCurrency(value, out);
    // The loop deduces one type for the whole list, so each entry must be a void(double,
    // QString&); a formatter with a further argument, such as FormatFrequency, is called on its
    // own.
    for (auto format : {FormatResistance, FormatCapacitance, FormatInductance, FormatVoltage, FormatCurrent,
                        FormatPower, FormatApparentPower, FormatTime, FormatCharge, FormatEnergy, FormatConductance,
                        FormatFlux, FormatTransconductance, FormatAmpHours, FormatMass, FormatMetresPerSecond,
                        FormatForce, FormatBytes, FormatKwh, FormatVelocity, FormatLength, FormatArea, FormatVolume,
                        FormatDensity, FormatSpeedMph, FormatMiles, FormatTorque, FormatOctal})
        unit(format);
    FormatFrequency(value, out, 0);
    check(out);
    FormatFrequency(value, out, 1);
    FormatTemperature(value, out, -1);
    check(out);
    FormatTemperature(value, out, 0);
    check(ShortText(value));
    check(ShortText(static_cast<double>(value)));
    check(StandardText(value));
    check(MoneyText(value));
    check(OneToEightDecimalsText(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (HexDigitTable[0].isEmpty())
        FillHexDigitTable();
    // The test adds to at because size - 4 would wrap round for inputs under four bytes. A tail of
    // one to three bytes is left out: 10 bytes give groups at 0 and 4.
    for (size_t at = 0; at + 4 <= size; at += 4) {
        double value;
        int32_t bits;
        std::memcpy(&value, data + at, 4);
        std::memcpy(&bits, data + at, 4);
        for (int16_t mode : {0, -1}) {
            NumberFormatMode = mode;
            formatAll(value);
        }
        // The mode is shared by the whole process, so it goes back to 0 before the helpers below
        // and the next input.
        NumberFormatMode = 0;

        QString out;
        FormatBinary8(bits, out);
        if (out.size() != 8)
            std::abort();
        double decade = 0;
        NextDecade(value, decade);
        // No value at all is accepted; a text may hold only digits, points and capital A to F, so
        // a minus sign aborts.
        if (const auto hex = DecimalToHexFraction(value)) {
            for (const QChar c : *hex) {
                if (!c.isDigit() && c != u'.' && (c < u'A' || c > u'F'))
                    std::abort();
            }
        }
        // These helpers take text, not a number. The last argument of ToBinaryText is the signed
        // low half of bits: 0x0001FFFF gives -1.
        const QString standard = StandardText(value);
        (void)DecimalToOctalFraction(standard);
        (void)DecimalToBcd(standard);
        (void)ToBinaryText(standard, static_cast<int16_t>(bits));
        // Pairs overlap: 12 bytes pair the groups at 0 and 4, then 4 and 8; the last group has no
        // partner.
        if (at + 8 <= size) {
            double second;
            std::memcpy(&second, data + at + 4, 4);
            double a = value;
            HighestCommonFactor(a, second);
        }
    }
    return 0;
}
