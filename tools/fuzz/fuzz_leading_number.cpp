// Feeds arbitrary bytes as texts (Latin-1 and UTF-16) to LeadingNumber and
// the text helpers, and the number read from them to every number and unit
// formatter in both display modes.
#include "library/DrawingState.h"
#include "library/NumberBase.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/UnitFormat.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Only the formatters in the list have their texts tested; the calls before and after it just have
// to return.
void formatAll(double value)
{
    QString out;
    (void)FormatNumber(value, 0);
    (void)FormatNumber(value, 1);
    FormatDecimal(value, out, 0);
    FormatDecimal(value, out, 1);
    FormatAngle(value, out);
    FormatScientific(value, out);
    FormatCurrency(value, out);
    for (auto format : {FormatResistance, FormatCapacitance, FormatInductance, FormatVoltage, FormatCurrent,
                        FormatPower, FormatApparentPower, FormatTime, FormatCharge, FormatEnergy, FormatConductance,
                        FormatFlux, FormatTransconductance, FormatAmpHours, FormatMass, FormatMetresPerSecond,
                        FormatForce, FormatBytes, FormatKwh, FormatVelocity, FormatLength, FormatArea, FormatVolume,
                        FormatDensity, FormatSpeedMph, FormatMiles, FormatTorque, FormatOctal}) {
        format(value, out);
        if (out.isEmpty() || out.size() > 64)
            std::abort();
    }
    FormatFrequency(value, out, 0);
    FormatTemperature(value, out, 1);
}

void readText(const QString& text)
{
    const double number = LeadingNumber(text);
    // Any text, even one without a digit, has to yield something other than NaN; an infinity
    // passes here and goes on to InSingleRange.
    if (std::isnan(number))
        std::abort();
    const double value = InSingleRange(number);
    for (int16_t mode : {0, -1}) {
        NumberFormatMode = mode;
        formatAll(value);
    }
    NumberFormatMode = 0;

    QString out;
    FormatHex(text, out);
    FormatHexPadded(text, out);
    KeepRight14(text, out);
    if (out.size() > 14)
        std::abort();
    (void)DecimalToBcd(text);
    (void)DecimalToOctalFraction(text);
    // The result has to be 16 characters wide whatever the text holds, an empty text included.
    const QString bits = ToBinaryText(text, 16);
    if (bits.size() != 16)
        std::abort();
    // At most 64 characters go in, so this step stays bounded however long the input is.
    QString sum = text.left(64);
    BinaryAddOne(sum);
    double a = value;
    double b = 12;
    HighestCommonFactor(a, b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Many inputs run in one process, so the table is filled only while its first entry is still
    // empty.
    if (HexDigitTable[0].isEmpty())
        FillHexDigitTable();
    const auto* chars = reinterpret_cast<const char*>(data);
    readText(QString::fromLatin1(chars, static_cast<qsizetype>(size)));
    // An odd last byte is dropped: 7 bytes give 3 units. The bytes are copied, not cast, because
    // data need not be aligned for char16_t. Unpaired surrogates can occur and are part of the
    // test.
    std::u16string utf16(size / 2, u'\0');
    std::memcpy(utf16.data(), data, utf16.size() * 2);
    readText(QString::fromStdU16String(utf16));
    return 0;
}
