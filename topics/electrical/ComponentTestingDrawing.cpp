#include "topics/electrical/ComponentTesting.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/LogicSymbols.h"
#include "library/NumberText.h"
#include "library/PassiveSymbols.h"
#include "library/PenCommands.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/WorkedStep.h"
#include "library/SourceSymbols.h"
#include "library/TextPrinting.h"
#include "library/TransistorSymbols.h"
#include "library/UnitText.h"
#include "library/Waveforms.h"
#include "library/WorkedText.h"
#include "platform/Colors.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/Timer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using worked::fraction;
using worked::label;
using worked::labelOnClearing;
using worked::Operand;
using worked::shownValue;
using worked::step;
using worked::StepTexts;

namespace {

constexpr int16_t Solid = 0;
constexpr int16_t Dotted = 2;
constexpr int16_t DashDot = 3;
constexpr int16_t Width2 = 12;
constexpr int16_t Width3 = 13;
constexpr int16_t Width4 = 14;

constexpr double Pi = std::numbers::pi;
// The width of the drawing area in drawing units.
constexpr int DrawingWidth = 700;
// The upright axis of the capacitor test's graph.
constexpr double GraphAxisX = 509;
constexpr double Degrees = RadiansPerDegree;

const QString Times = QStringLiteral("\u00D7");

// The E24 series; slot 0 is empty (it reads as no value).
const std::array<const char*, 25> E24 = {"",    "1",   "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2",
                                         "2.2", "2.4", "2.7", "3",   "3.3", "3.6", "3.9", "4.3", "4.7",
                                         "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1"};

// The resistor colour code in digit order.
const std::array<int32_t, 10> BandColours = {
    platform::rgb(0, 0, 0),     platform::rgb(126, 64, 56),  platform::rgb(255, 0, 0),   platform::rgb(253, 139, 0),   platform::rgb(255, 255, 0),
    platform::rgb(0, 255, 0),   platform::rgb(0, 0, 255),    platform::rgb(175, 18, 175), platform::rgb(180, 181, 184), platform::rgb(255, 255, 255)};
// The multiplier band of a value below 10 ohms (x0.1) and the tolerance band.
constexpr int32_t GoldBand = platform::rgb(212, 175, 55);
constexpr int32_t ToleranceBand = platform::rgb(221, 219, 219);

// The known resistor and the fixed supply of the comparison method.
constexpr double KnownResistance = 10000;
constexpr double ComparisonSupply = 30;

// One test of an ohmmeter test list: its line, the needle and the reading.
struct MeterTest {
    const char* line;
    int16_t angle;
    const char* reading;
};

const MeterTest DiodeTests[] = {
    {"Forward Bias Diode OK.", 80, "1.5k"},
    {"Reverse Bias Diode OK.", 150, "10M"},
    {"Forward Bias Diode Short Circuit.", 30, "0R"},
    {"Reverse Bias Diode Short Circuit.", 30, "0R"},
    {"Open Circuit Diode.", 160, ">10M"},
    {"High Resistance Diode.", 140, "5M"},
};

const MeterTest ScrTestList[] = {
    {"Forward Biased Gate Disconnected.", 160, ""},
    {"Connect Gate.", 60, ""},
    {"Disconnect Gate.", 60, ""},
    {"Remove Anode Volts.", 160, ""},
};

struct TransistorTest {
    const char* line;
    bool facingLeft;
    bool npn;
    int16_t leadCase;
    int16_t angle;
    const char* reading;
};

const TransistorTest NpnTests[] = {
    {"Collector Base Forward Bias.", false, true, 1, 75, "1k"},
    {"Collector Base Junction S/C.", false, true, 1, 30, "0R"},
    {"Collector Base Junction O/C.", false, true, 1, 160, ">10M"},
    {"Collector Base Reverse Bias.", true, true, 2, 150, "5M"},
    {"Base Emitter Forward Bias.", false, true, 3, 75, "1k"},
    {"Base Emitter Junction S/C.", false, true, 3, 30, "0R"},
    {"Base Emitter Junction O/C.", false, true, 3, 160, ">10M"},
    {"Collector Base High Resistance.", false, true, 1, 150, "5M"},
    {"Collector Emitter S/C.", false, true, 4, 30, "0R"},
};

const TransistorTest TypeTests[] = {
    {"Base to Emitter and Collector Low.", false, true, 3, 40, ""},
    {"Emitter and Collector to Base High.", true, true, 5, 140, ""},
    {"Emitter and Collector to Base Low.", true, false, 5, 40, ""},
    {"Base to Emitter and Collector High.", false, false, 3, 140, ""},
};

// The step of a counter in a list of n, or the first step.
int16_t stepOf(int16_t counter, size_t count)
{
    return counter >= 0 && static_cast<size_t>(counter) < count ? counter : 0;
}

void box(double x, double y, double width, double height, int32_t colour, const char* mode = "BF")
{
    DrawLine(Solid, x, y, 0, width, height, colour, QString::fromLatin1(mode));
}

QString frequencyText(double hertz)
{
    QString text;
    FormatFrequency(hertz, text, 0);
    return text;
}

} // namespace

// The list beside a test figure, its line at the counter highlighted.
struct ComponentTesting::TestList {
    int16_t panelX, panelY, panelWidth, panelHeight;
    int32_t panelColour;
    int16_t barWidth;
    int32_t barColour;
    int16_t textX, firstY;
    int32_t textColour;
    QStringList lines;
};

void ComponentTesting::drawTestList(const TestList& list) const
{
    box(list.panelX, list.panelY, list.panelWidth, list.panelHeight, list.panelColour);
    box(list.panelX + 5, TestCounter * 20 + list.firstY - 2, list.barWidth, 15, list.barColour);
    for (int step = 0; step < list.lines.size(); ++step)
        label(list.textX, list.firstY + 20 * step, list.lines[step], list.textColour);
}

// ---- Shared figures ------------------------------------------------------------

// A meter with two probe leads pointing left; the upper lead is positive.
void ComponentTesting::DrawMeterSymbol(int16_t x, int16_t y, int32_t colour, const QString& text)
{
    DrawArrowLeft(x, y + 13, colour, 7);
    DrawLine(Solid, x, y + 13, 0, 68, 0, colour);
    DrawLine(Solid, x + 68, y + 13, 0, 0, 9, colour);
    DrawArrowLeft(x, y + 58, colour, 7);
    DrawLine(Solid, x, y + 58, 0, 68, 0, colour);
    DrawLine(Solid, x + 68, y + 58, 0, 0, -9, colour);
    DrawCircle(0, x + 68, y + 36, 18, colour);
    PrintTextCentred(x + 68, y + 30, text, colour, 8, -1);
    label(x + 52, y + 12, QStringLiteral("+"), colour);
    label(x + 52, y + 47, QStringLiteral("-"), colour);
}

// One seven-segment digit; unlit segments take the display's colour.
void ComponentTesting::DrawSegmentDigit(int16_t x, int16_t y, int16_t digit)
{
    // Segments a to g as bits 0 to 6, by digit.
    static constexpr std::array<uint8_t, 10> Lit = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x67};
    const uint8_t lit = digit >= 0 && digit <= 9 ? Lit[static_cast<size_t>(digit)] : 0;
    auto colourOf = [lit](int bit) { return (lit >> bit) & 1 ? Black : LightGrey; };
    DrawLine(Width3, x + 3, y - 4, 0, 14, 0, colourOf(0));  // a
    DrawLine(Width3, x + 20, y, 0, 0, 13, colourOf(1));     // b
    DrawLine(Width3, x + 20, y + 20, 0, 0, 13, colourOf(2)); // c
    DrawLine(Width3, x + 3, y + 37, 0, 14, 0, colourOf(3)); // d
    DrawLine(Width3, x, y + 20, 0, 0, 13, colourOf(4));     // e
    DrawLine(Width3, x, y, 0, 0, 13, colourOf(5));          // f
    DrawLine(Width3, x + 3, y + 16, 0, 14, 0, colourOf(6)); // g
}

// A display window edged black on the top and left, white on the others.
void ComponentTesting::drawDisplayWindow(int16_t x, int16_t y, int16_t width, int16_t height)
{
    box(x, y, width, height, LightGrey);
    DrawLine(Solid, x, y, 0, width, 0, Black);
    DrawLine(Solid, x, y, 0, 0, height, Black);
    DrawLine(Solid, x, y + height, 0, width, 0, White);
    DrawLine(Solid, x + width, y, 0, 0, height, White);
}

// The voltmeter with its needle at `angle`.  It clears the ground of its
// whole figure first, so that an animation step draws it over the last one.
void ComponentTesting::DrawVoltmeterDial(const QString& text, int16_t angle)
{
    box(299, 0, 103, 72, White);
    DrawCircle(0, 350, 65, 60, DarkMagenta, 0.7330383, 2.4434609);
    DrawCircle(-2, 350, 65, 53, White);
    DrawLine(Width2, 300, 10, 0, 100, 60, DarkGrey, QStringLiteral("B"));
    DrawLineAtAngle(Width2, 350, 55, 45, angle, Black, 0);
    // The legend after the needle, which passes behind it.
    labelOnClearing(325, 30, text, DarkMagenta, White);
    DrawDot(350, 55, Black);
}

void ComponentTesting::DrawBlackProbe(int16_t x, int16_t y)
{
    DrawLine(Width2, x, y, 0, 55, 1, DarkGrey, QStringLiteral("BF"));
    box(x - 20, y - 6, 45, 10, Black);
}

void ComponentTesting::DrawRedProbe(int16_t x, int16_t y)
{
    DrawLine(Width2, x, y, 0, 55, 1, DarkGrey, QStringLiteral("BF"));
    DrawLine(Width2, x + 30, y - 6, 0, 45, 10, Red, QStringLiteral("BF"));
}

// The analogue ohmmeter on its x100 range with its leads and probes placed
// by leadCase (0 free, 1 to 5 on a transistor's terminals).
void ComponentTesting::DrawOhmmeter(int16_t x, int16_t y, int16_t angle, int16_t leadCase)
{
    box(x, y, 140, 130, LightGrey);
    box(x, y, 140, 130, Black, "B");
    box(x + 10, y + 10, 120, 70, White);
    label(x + 35, y + 85, QStringLiteral("Range ") + Times + QStringLiteral(" 100"), Black);
    DrawCircle(0, x + 70, y + 70, 60, Red, 0.55850536, 2.6179938);
    DrawLine(Width2, x + 10, y + 10, 0, 120, 70, Black, QStringLiteral("B"));
    label(x - 50, y + 110, QStringLiteral("(+V)"), Red, true, 10);
    label(x + 155, y + 110, QStringLiteral("(-V)"), Red, true, 10);
    DrawLineAtAngle(Width2, x + 70, y + 70, 45, angle, Black, 0);
    // The legend after the needle, which passes behind it.
    labelOnClearing(x + 42, y + 35, QStringLiteral("Ohmmeter"), Red, White);
    DrawDot(x + 70, y + 70, Black);

    struct Leads {
        const char* black;
        const char* red;
        int16_t kx, ky, rx, ry;
    };
    static const Leads Cases[] = {
        {"", "", -50, 190, 130, 190},
        {"w2 c0 l100 d128 r20", "w2 c12 r100 d89 l50", -42, 234, 92, 194},
        {"w2 c0 l100 d89 r40", "w2 c12 r100 d127 l50", -28, 194, 100, 234},
        {"w2 c0 l100 d128 r20", "w2 c12 r100 d169 l50", -42, 234, 92, 276},
        {"w2 c0 l100 d88 r120", "w2 c12 r100 d169 l50", 31, 194, 92, 276},
        {"w2 c0 l100 d170 r40", "w2 c12 r100 d127 l50", -28, 276, 100, 234},
    };
    if (leadCase >= 0 && leadCase <= 5) {
        const Leads& leads = Cases[leadCase];
        if (leadCase == 0) {
            DrawLine(Width3, x + 24, y + 105, 0, -96, 0, Black);
            DrawCircle(Width3, x - 70, y + 146, 53, Black, Pi / 2, 3 * Pi / 2);
            DrawLine(Width3, x + 119, y + 105, 0, 96, 0, Red);
            DrawCircle(Width3, x + 208, y + 146, 53, Red, 3 * Pi / 2, Pi / 2);
            DrawLine(Solid, x + 27, y + 105, 0, 8, 0, White);
        } else {
            DrawCommands(x + 24, y + 105, QString::fromLatin1(leads.black));
            DrawCommands(x + 119, y + 105, QString::fromLatin1(leads.red));
        }
        DrawBlackProbe(x + leads.kx, y + leads.ky);
        DrawRedProbe(x + leads.rx, y + leads.ry);
    }
    DrawCircle(-2, x + 30, y + 105, 8, Black);
    DrawLine(Width2, x + 28, y + 105, 0, 6, 0, White);
    DrawCircle(-2, x + 110, y + 105, 8, Red);
    label(x + 105, y + 98, QStringLiteral("+"), White, true, 10);
}

void ComponentTesting::DrawReadingBox(int16_t x, int16_t y, const QString& reading)
{
    label(x - 10, y - 25, QStringLiteral("Typical Resistance."), Black);
    box(x - 5, y - 5, 100, 30, DarkGrey);
    drawDisplayWindow(x, y, 90, 20);
    PrintTextRightAligned(x + 88, y + 5, reading, Black, 8, -1);
}

// A cut in a lead.
void ComponentTesting::DrawBreakMark(int16_t x, int16_t y)
{
    box(x + 2, y - 1, 20, 21, White);
    DrawLine(Width2, x + 5, y, -1, x + 20, y + 20, LightGrey);
    DrawLine(Width2, x + 20, y, -1, x + 5, y + 20, LightGrey);
}

// A diode under test: forward -1 points right with its apex at (x, y),
// forward 0 points left; any other value draws nothing.
void ComponentTesting::DrawTestDiode(int16_t x, int16_t y, int16_t forward, int32_t colour)
{
    if (forward == -1) {
        DrawCircle(-4, x, y, 35, colour, 145 * Degrees, 215 * Degrees);
        box(x - 40, y - 20, 10, 45, White);
        box(x, y - 15, 5, 30, colour);
        label(x - 45, y - 20, QStringLiteral("A"), colour, true, 10);
        label(x + 10, y - 20, QStringLiteral("K"), colour, true, 10);
    } else if (forward == 0) {
        DrawCircle(-4, x - 20, y, 35, colour, 325 * Degrees, 35 * Degrees);
        box(x + 10, y - 20, 10, 45, White);
        box(x - 25, y - 15, 5, 30, colour);
        label(x - 41, y - 20, QStringLiteral("K"), colour, true, 10);
        label(x + 15, y - 20, QStringLiteral("A"), colour, true, 10);
    } else {
        return;
    }
    box(x - 75, y - 1, 130, 2, colour);
}

// The thyristor under test: the forward diode with a gate.
void ComponentTesting::DrawTestScr(int16_t x, int16_t y)
{
    DrawTestDiode(x, y, -1, DarkMagenta);
    DrawLine(Width2, x + 5, y + 3, -1, x + 25, y + 23, DarkMagenta);
    DrawLine(Width2, x + 25, y + 23, 0, 0, 30, DarkMagenta);
    label(x + 30, y + 25, QStringLiteral("G"), DarkMagenta, true, 10);
}

void ComponentTesting::DrawProbeLamp(int16_t x, int16_t y, int32_t colour)
{
    DrawCircle(-2, x, y, 6, colour);
    DrawCircle(0, x, y, 6, DarkGrey);
    DrawCircle(0, x, y, 4, White, 110 * Degrees, 220 * Degrees);
    DrawCircle(0, x, y, 3, White, 100 * Degrees, 200 * Degrees);
}

// The logic probe with its four lamps; state 0 lights High, 1 Low, 3
// Memory, and 2 starts the Pulse lamp's clock (on a user's action).
void ComponentTesting::DrawLogicProbe(int16_t x, int16_t y, int16_t state)
{
    DrawCircle(-4, x + 22, y + 165, 60, Yellow, 75 * Degrees, 105 * Degrees);
    DrawCircle(-4, x + 22, y + 165, 10, DarkGrey, 75 * Degrees, 105 * Degrees);
    DrawCommands(x - 6, y - 20, QStringLiteral("w2 c0 r20 d40 r20 c12 u40 r20"));
    label(x - 30, y - 25, QStringLiteral("0V"), Black, true);
    // The supply label stands over the end of its lead, clear of the
    // dividing lines beside the probe, and inside the drawing area when the
    // probe sits at its right-hand edge.
    const QString supply = QStringLiteral("+5V");
    const int16_t supplyWidth = MarkupWidth(supply, 8, true).value_or(0);
    label(std::min<int>(x + 30, DrawingWidth - supplyWidth), std::max(0, y - 33), supply, Red, true);
    box(x, y, 45, 120, DarkCyan);
    // The lamps' names are centred on the body, in a smaller size than the
    // labels round it so that the longest stands clear of the body's edges.
    static const char* const Lamps[] = {"High", "Low", "Pulse", "Memory"};
    for (int16_t lamp = 0; lamp < 4; ++lamp) {
        DrawProbeLamp(x + 22, y + 15 + 25 * lamp, LightGrey);
        PrintTextCentred(x + 22, y + 21 + 25 * lamp, QString::fromLatin1(Lamps[lamp]), White, 6, 0);
    }
    switch (state) {
    case 0: DrawProbeLamp(x + 22, y + 15, Red); break;
    case 1: DrawProbeLamp(x + 22, y + 40, Red); break;
    case 3: DrawProbeLamp(x + 22, y + 90, Red); break;
    case 2:
        if (redrawAnswersAction())
            Timer1->setEnabled(true);
        break;
    default: break;
    }
}

// ---- Sub-topic 0: resistors -------------------------------------------------------

// A new random E24 resistor (1 ohm when the draw meets the empty slot) and
// a new test voltage of 1 to 31 V.
void ComponentTesting::pickResistor()
{
    platform::RandomSource* random = platform::services().random;
    if (!random)
        return;
    random->randomize();
    TestVoltage = random->next() * 30 + 1;
    random->randomize();
    const int16_t index = clampToInt16(random->next() * 24.0);
    ResistorExponent = clampToInt16(random->next() * 6.0);
    const double base = LeadingNumber(QString::fromLatin1(E24[static_cast<size_t>(std::clamp<int16_t>(index, 0, 24))]));
    ResistorValue = InSingleRange(base * std::pow(10.0, ResistorExponent));
    if (ResistorValue == 0.0)
        ResistorValue = 1;
}

// The bands: the two significant digits and the multiplier that gives the
// value back (gold, x0.1, below 10 ohms), then the tolerance band.
void ComponentTesting::drawResistorBands()
{
    const double r = ResistorValue;
    const double scaled = r < 1000 ? r : r < 1000000 ? r / 1000 : r / 1000000;
    const QString digits = ShortText(scaled).remove(QLatin1Char('.'));
    const int first = digits.isEmpty() ? 0 : digits[0].digitValue();
    const int second = digits.size() > 1 ? digits[1].digitValue() : 0;
    const int twoDigits = std::max(1, first * 10 + std::max(0, second));
    const auto power = toInt16(std::log10(static_cast<double>(r) / twoDigits));
    int32_t multiplier = GoldBand;
    if (power && *power >= 0 && *power <= 9)
        multiplier = BandColours[static_cast<size_t>(*power)];
    const int32_t bands[4] = {BandColours[static_cast<size_t>(std::clamp(first, 0, 9))],
                              BandColours[static_cast<size_t>(std::clamp(second, 0, 9))], multiplier,
                              ToleranceBand};
    box(140, 30, 100, 30, Cyan);
    for (int band = 0; band < 4; ++band)
        box(145 + 20 * band, 30, 10, 30, bands[band]);
}

// The digital ohmmeter's seven-segment reading, right-aligned; a value
// below 10 ohms shows its decimal point as a dot.
void ComponentTesting::drawOhmmeterReadout()
{
    QString reading = ResistorValue < 10 ? ShortText(ResistorValue) : TrimBlanks(FormatNumber(ResistorValue, 0));
    int16_t slot = 0;
    for (qsizetype i = reading.size() - 1; i >= 0; --i) {
        const QChar c = reading[i];
        if (c.isDigit()) {
            ++slot;
            DrawSegmentDigit(300 - 30 * slot, 100, static_cast<int16_t>(c.digitValue()));
        } else if (c == QLatin1Char('.')) {
            DrawDot(300 - 30 * slot - 6, 137, Black);
        }
    }
}

void ComponentTesting::DrawResistors()
{
    if (redrawAnswersAction())
        pickResistor();
    const double r = ResistorValue;
    const double v1 = TestVoltage;

    DrawLine(DashDot, 350, 10, 0, 0, 296, DarkGrey);
    DrawLine(DashDot, 10, 165, 0, 340, 0, DarkGrey);

    // Direct measurement.
    label(80, 5, QStringLiteral("Direct measurement"), Black, true, 10, 1);
    DrawCommands(90, 100, QStringLiteral("w2 c0 u55 r200 d60"));
    drawResistorBands();
    box(60, 82, 260, 70, Yellow);
    box(65, 87, 250, 60, LightGrey);
    drawOhmmeterReadout();

    // Ohm's law.
    label(10, 180, QStringLiteral("Ohm's Law"), Black, true, 10, 1);
    DrawResistor(150, 210, QString(), DarkGreen, r);
    DrawCommands(100, 210, QStringLiteral("c0 r55 br58 r55 d47 c8 bd5 d40 bu45 c0 l80 bl10 l79 nu47 c8 bd5 d40"));
    box(178, 250, 2, 15, DarkRed);
    box(186, 245, 2, 25, DarkRed);
    label(192, 240, QStringLiteral("+"), DarkRed, true);
    const WorkedResult i1 = quotientResult(v1, r);
    DrawHorizontalDimension(115, 185, 70, DarkBlue, QStringLiteral("I1 = ") + resultText(i1, currentText), -1, 0);
    DrawHorizontalDimension(100, 300, 82, DarkRed, QStringLiteral("V1 = ") + voltageText(v1), -1, -1);
    fraction(20, 230, QStringLiteral("R"), DarkGreen, true, QStringLiteral("V1"), QStringLiteral("I1"));

    // Comparison with a known value.
    label(400, 210, QStringLiteral("Comparison with a known value"), Black, true, 10, 1);
    int16_t batteryTop = 100;
    DrawBattery(390, batteryTop, 4, -1);
    DrawCommands(390, 100, QStringLiteral("c0 U70 R180 D10 bd50 d40 bd40 d30 L180 U60"));
    DrawResistorVertical(570, 40, QStringLiteral("1"), Blue, KnownResistance);
    DrawResistorVertical(570, 120, QStringLiteral("2"), Red, 0.0);
    DrawLine(Dotted, 540, 120, 0, 60, 60, Red, QStringLiteral("B"));
    DrawDot(570, 120, Red);
    DrawDot(570, 180, Red);
    label(585, 150, QStringLiteral("?"), Red, true);
    DrawMeterSymbol(590, 29, Blue, QStringLiteral("VR1"));
    label(415, 115, QStringLiteral("V2 = ") + voltageText(ComparisonSupply), Red, true);

    const WorkedResult i2 = quotientResult(ComparisonSupply, static_cast<double>(r) + KnownResistance);
    const WorkedResult vr1 = i2 ? productResult(*i2, KnownResistance) : failedWith(i2);
    label(590, 90, QStringLiteral("VR1 = ") + resultText(vr1, voltageText), Blue);
    DrawHorizontalDimension(420, 40, 60, DarkBlue, QStringLiteral("I2 = ") + resultText(i2, currentText), 0, -1);
    int16_t end = fraction(420, 250, QStringLiteral("I2"), DarkBlue, true, QStringLiteral("VR1"), QStringLiteral("R1"));
    label(end + 10, 250, QStringLiteral(" = ") + resultText(i2, currentText), DarkBlue, true);
    // R2 is worked once, from V2, VR1 and I2 in full: worked from the
    // meters' rounded readings, V2 - VR1 would cancel to a number a few
    // ohms off (3.33R for a 1.80R resistor).  The picture prints the
    // operands that give it beside the names, as the page does.
    const auto ratio = [](const double* v) { return v[0] / v[1]; };
    const WorkedResult r2
        = vr1 && i2 ? quotientResult(ComparisonSupply - static_cast<double>(*vr1), *i2) : failedWith(i2);
    const StepTexts r2Row = step({ComparisonSupply, Operand(vr1), Operand(i2)},
                                 [](const double* v) { return (v[0] - v[1]) / v[2]; }, r2, resistanceText);
    end = fraction(420, 280, QStringLiteral("R2"), Red, true, QStringLiteral("V2 - VR1"), QStringLiteral("I2"));
    if (r2) {
        end = label(end + 10, 280, QStringLiteral("="), Red, true);
        end = fraction(end + 5, 280, QString(), Red, false, r2Row.operands[0] + QStringLiteral(" - ") + r2Row.operands[1],
                       r2Row.operands[2], true);
    }
    label(end + 10, 280, r2Row.tail(), Red, true);
    label(420, 305, QStringLiteral("Nearest preferred value ") + resistanceText(r), Red, true);

    // Each row worked from the true values, the currents and VR1 carried
    // with the figures each result needs; a current that could not be worked
    // out prints its word.
    CalculationsPage page(*this, 167);
    const WorkedResult quotient = i1 ? quotientResult(v1, *i1) : failedWith(i1);
    const StepTexts rRow = step({v1, Operand(i1)}, ratio, quotient, resistanceText);
    worked::calcFraction(10, 25, QStringLiteral("R"), true, rRow.operands[0], rRow.operands[1], rRow.tail());
    DrawLine(Solid, 10, 55, 0, 400, 0, worked::CalcColour);
    const WorkedResult i2Worked = vr1 ? quotientResult(*vr1, KnownResistance) : failedWith(vr1);
    const StepTexts i2Row = step({Operand(vr1), KnownResistance}, ratio, i2Worked, currentText);
    worked::calcFraction(10, 70, QStringLiteral("I2"), true, i2Row.operands[0], i2Row.operands[1], i2Row.tail());
    worked::calcFraction(10, 105, QStringLiteral("R2"), true,
                         r2Row.operands[0] + QStringLiteral(" - ") + r2Row.operands[1], r2Row.operands[2],
                         r2Row.tail());
}

// ---- Sub-topic 1: capacitors ------------------------------------------------------

// The start of the capacitor test's drawing.  An arrival or a press starts
// a new run of the voltmeter animation, charging a new random capacitor or
// discharging the last one; a layout redraw draws the state as it stands.
// Then the capacitance meter, the short-circuit test's capacitor and the
// calculations page.
void ComponentTesting::CapacitorAction(bool restart)
{
    const bool discharging = ToggleFlag != 0;
    if (restart) {
        Timer1->setEnabled(true);
        CurveTime = CurveValue = PreviousCurveTime = PreviousCurveValue = 0;
        CurveSteps = 0;
        if (discharging) {
            NeedleAngle = 40;
        } else {
            if (platform::RandomSource* random = platform::services().random)
                Capacitance = random->next() * 0.001;
            NeedleAngle = 140;
        }
    }
    setTriggerCaption(discharging ? QStringLiteral("Charge C") : QStringLiteral("Discharge C"));
    const double c = Capacitance;
    DrawCommands(50, 45, QStringLiteral("c0 l25 d65 r55 br40 r55 u65 l25"));
    box(50, 30, 100, 30, DarkGrey);
    drawDisplayWindow(55, 35, 90, 20);
    PrintTextRightAligned(143, 40, capacitanceText(c), Black, 8, -1);
    DrawCapacitor(70, 110, QString(), DarkYellow, c, 0);
    int16_t waveX = 85;
    int16_t waveY = 80;
    DrawSineWave(waveX, waveY, 15, DarkGreen, 0);
    label(35, 84, frequencyText(1000), DarkGreen);

    DrawCapacitorVertical(80, 250, QString(), Black, c);

    // A capacitor of 0 F (a random draw of exactly 0) has no reactance to
    // work out.
    CalculationsPage page(*this, 148);
    const WorkedResult xc = quotientResult(1, static_cast<double>(c) * 6283.1855);
    // C worked back from that reactance's true value.
    const auto capacitance = [](const double* v) { return 1 / (2 * std::numbers::pi * 1000 * v[0]); };
    const StepTexts cRow = step({Operand(xc)}, capacitance, xc ? limitResult(c) : failedWith(xc), capacitanceText);
    const int16_t end = fraction(10, 30, QStringLiteral("C"), worked::CalcColour, true, QStringLiteral("1"),
                                 QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times
                                     + QStringLiteral(" 1000 ") + Times + QStringLiteral(" ") + cRow.operands[0]);
    label(end + 10, 30, cRow.tail(), worked::CalcColour);
}

double ComponentTesting::curveValue(double time) const
{
    const double decay = std::pow(10.0, -static_cast<double>(time));
    return ToggleFlag != 0 ? 3.5 - decay : 2.5 - (1 - decay);
}

// One segment of the curve; the part of a segment left of the graph's
// upright axis is not drawn.
void ComponentTesting::drawCurveSegment(double fromTime, double fromValue, double toTime, double toValue) const
{
    const double base = ToggleFlag != 0 ? -240.0 : -120.0;
    double fromX = fromTime * 100 + 495;
    const double toX = toTime * 100 + 495;
    if (toX <= GraphAxisX)
        return;
    if (fromX < GraphAxisX) {
        fromValue += (toValue - fromValue) * (GraphAxisX - fromX) / (toX - fromX);
        fromX = GraphAxisX;
    }
    DrawLine(Width2, fromX, fromValue * 100 + base, -1, toX, toValue * 100 + base, Blue);
}

// The graph's axes and the charge and discharge circuit around the meter.
void ComponentTesting::drawChargeTestCircuit()
{
    DrawCommands(GraphAxisX, 17, QStringLiteral("c0 w2 d92 r140"));
    label(490, 19, QStringLiteral("+"), Black, true, 10);
    label(510, 115, QStringLiteral("Charge measured across 'C'"), Black);

    DrawArrowDown(321, 140, Black, 10);
    DrawArrowDown(375, 140, Red, 10);
    DrawCommands(220, 140, QStringLiteral("c0 r30 br60 r32 br15 r50 br13 r50 d30 l250 u30"));
    // The changeover link: up to the top wire (battery bypassed) while
    // discharging, across to the battery while charging.
    const bool discharging = ToggleFlag != 0;
    DrawLine(Width2, 385, 170, 0, discharging ? 40 : 0, discharging ? 0 : -30, White);
    DrawLine(Width2, 385, 170, 0, discharging ? 0 : 40, discharging ? -30 : 0, DarkMagenta);
    DrawDot(385, 140, DarkMagenta);
    DrawDot(385, 170, DarkMagenta);
    DrawDot(425, 170, DarkMagenta);
    DrawResistor(250, 140, QString(), DarkCyan, 0.0);
    box(416, 133, 2, 15, DarkRed);
    box(408, 128, 2, 25, DarkRed);
    label(395, 123, QStringLiteral("+"), DarkRed, true);
    box(343, 133, 4, 15, Black);
    box(352, 133, 4, 15, Black, "B");
    label(345, 153, QStringLiteral("C"), DarkCyan);
}

// One tick of the voltmeter animation draws only what moves: the needle
// (the dial clears its own ground) and the curve's next segment.  The
// twelfth tick of a run stops it.
void ComponentTesting::CapacitorStep()
{
    if (NeedleAngle < 40 || NeedleAngle > 140) {
        Timer1->setEnabled(false);
        return;
    }
    NeedleAngle = static_cast<int16_t>(NeedleAngle + (ToggleFlag != 0 ? 10 : -10));
    DrawVoltmeterDial(QStringLiteral("Voltmeter"), NeedleAngle);
    CurveTime += 0.14;
    CurveValue = InSingleRange(curveValue(CurveTime));
    drawCurveSegment(PreviousCurveTime, PreviousCurveValue, CurveTime, CurveValue);
    PreviousCurveTime = CurveTime;
    PreviousCurveValue = CurveValue;
    ++CurveSteps;
}

// The circuit, the dial and the curve as far as the run has gone.  The
// curve comes last, as each tick draws its next segment over the graph.
void ComponentTesting::drawAnimationSoFar()
{
    DrawCommands(297, 30, QStringLiteral("w2 c0 l40 d80 r65 d30 br54 c12 u30 r65 u80 l40"));
    drawChargeTestCircuit();
    DrawVoltmeterDial(QStringLiteral("Voltmeter"), NeedleAngle);
    double time = 0;
    double value = 0;
    for (int16_t step = 0; step < CurveSteps; ++step) {
        const double next = time + 0.14;
        const double nextValue = InSingleRange(curveValue(next));
        drawCurveSegment(time, value, next, nextValue);
        time = next;
        value = nextValue;
    }
}

void ComponentTesting::DrawCapacitors()
{
    // Arriving or pressing switches between charge and discharge; a layout
    // redraw keeps the run going as it is.
    if (redrawAnswersAction()) {
        ToggleFlag = ToggleFlag != 0 ? 0 : -1;
        CapacitorAction(true);
    } else {
        CapacitorAction(false);
    }
    label(33, 7, QStringLiteral("Capacitance meter"), Black, true, 10, 1);
    label(383, 197, QStringLiteral("Oscilloscope"), Black, true, 10, 1);

    box(350, 220, 170, 80, LightGrey);
    box(350, 220, 170, 80, Black, "B");
    box(360, 230, 100, 60, DarkCyan);
    box(360, 230, 100, 60, Black, "B");
    DrawCommands(370, 255, QStringLiteral("c15 r10 d10 r10 u10 r10 d10 r10 u10 r10 d10 r10 u10 r10 d10 r10"));
    DrawCommands(500, 240, QStringLiteral("c0 r30 u10 r41 bd56 l41 u10 l30"));
    DrawCapacitorVertical(570, 230, QString(), Black, 0.0);
    DrawSmallDot(570, 230, Black);
    DrawSmallDot(570, 286, Black);
    int16_t width = 0;
    DrawSmallDot(500, 240, Red);
    PrintTextWidth(468, 245, QStringLiteral("Probe ADJ"), Red, width);
    DrawSmallDot(500, 276, Blue);
    PrintTextWidth(478, 281, QStringLiteral("Y input"), Blue, width);

    label(85, 185, QStringLiteral("12V"), Red, true);
    DrawLine(Solid, 60, 200, 0, 40, 0, Black);
    DrawResistorVertical(80, 200, QString(), Black, 0.0);
    DrawCommands(80, 255, QStringLiteral("y2 c8 l40 d50 r40"));
    label(10, 275, QStringLiteral("S/C"), Black);
    DrawEarth(80, 300);
    DrawMeterSymbol(90, 195, DarkRed, QStringLiteral("12V"));
    DrawCommands(205, 10, QStringLiteral("y3 c8 d165 nl200 d15 nr495 d126"));
    fraction(25, 145, QStringLiteral("C"), DarkYellow, true, QStringLiteral("1"),
             QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" f ") + Times
                 + QStringLiteral(" Xc"));
    drawAnimationSoFar();
}

// ---- Sub-topics 2 and 3: diodes and the SCR -------------------------------------

void ComponentTesting::DrawDiodes()
{
    setTriggerCaption(QStringLiteral("Select Test"));
    label(500, 30, QStringLiteral("Diode Tests."), Black, true, 10, 1);
    TestList list{470, 50, 220, 140, Yellow, 210, Cyan, 480, 60, Blue, {}};
    for (const MeterTest& test : DiodeTests)
        list.lines << QString::fromLatin1(test.line);
    drawTestList(list);

    const int16_t step = stepOf(TestCounter, std::size(DiodeTests));
    const MeterTest& test = DiodeTests[step];
    DrawOhmmeter(180, 15, test.angle, 0);
    DrawTestDiode(260, 205, step == 1 || step == 3 ? 0 : -1);
    if (step == 2 || step == 3)
        DrawCommands(200, 205, QStringLiteral("y2 c13 d35 r100 u35"));
    if (step == 4 || step == 5)
        DrawLine(Width4, 250, 185, -1, 240, 230, White);
    if (step == 5) {
        DrawCommands(200, 205, QStringLiteral("c6 d45 r20 br60 r20 u45"));
        DrawResistor(215, 250, QStringLiteral("leakage"), DarkYellow, 5000000);
        label(180, 280, QStringLiteral("Same in both directions."), DarkYellow, true);
    }
    DrawReadingBox(455, 255, QString::fromLatin1(test.reading));
}

void ComponentTesting::DrawScrTests()
{
    setTriggerCaption(QStringLiteral("Select Test"));
    label(480, 30, QStringLiteral("SCR Tests."), Black, true, 10, 1);
    TestList list{450, 50, 240, 100, Cyan, 230, Yellow, 460, 60, Red, {}};
    for (const MeterTest& test : ScrTestList)
        list.lines << QString::fromLatin1(test.line);
    drawTestList(list);
    DrawTestScr(260, 205);

    const int16_t step = stepOf(TestCounter, std::size(ScrTestList));
    DrawOhmmeter(180, 15, ScrTestList[step].angle, 0);
    if (step == 1) {
        DrawCommands(200, 205, QStringLiteral("w2 c9 d50 r85"));
        DrawArrowUp(200, 205, Blue, 10);
        DrawArrowRight(285, 255, Blue, 10);
    } else if (step == 2) {
        label(130, 230, QStringLiteral("Gate disconnected"), Blue, true);
        label(110, 250, QStringLiteral("SCR remains conducting."), Blue, true);
    } else if (step == 3) {
        DrawBreakMark(185, 195);
    }
}

// ---- Sub-topics 4 and 5: transistors ------------------------------------------

// The transistor as two diodes on a vertical line at the upper left.
void ComponentTesting::drawJunctionModel(bool npn, int16_t cutWidth)
{
    const double up0 = 4.2236967;
    const double up1 = 5.20108;
    const double down0 = 1.0821041;
    const double down1 = 2.05949;
    if (npn) {
        DrawCircle(-4, 50, 45, 25, Black, up0, up1);
        DrawCircle(-4, 50, 115, 25, Black, down0, down1);
        box(35, 61, cutWidth, 38, White);
        box(37, 42, 24, 3, Black);
        box(37, 115, 24, 3, Black);
    } else {
        DrawCircle(-4, 50, 93, 25, Black, up0, up1);
        DrawCircle(-4, 50, 65, 25, Black, down0, down1);
        box(35, 41, 30, 8, White);
        box(35, 109, 30, 10, White);
        box(37, 90, 24, 3, Black);
        box(37, 65, 24, 4, Black);
    }
    box(49, 18, 2, 125, Black);
    box(20, 77, 28, 2, Black);
    label(15, 65, QStringLiteral("b"), Black);
    label(60, 20, QStringLiteral("c"), Black);
    label(60, 125, QStringLiteral("e"), Black);
}

void ComponentTesting::drawTransistorFigure(bool facingLeft, bool npn)
{
    if (facingLeft) {
        if (npn)
            DrawNpnTransistorFacingLeft(278, 249, QStringLiteral("T1"));
        else
            DrawPnpTransistorFacingLeft(278, 249, QStringLiteral("T2"));
    } else if (npn) {
        DrawNpnTransistor(198, 249, QStringLiteral("T1"));
    } else {
        DrawPnpTransistorEmitterDown(198, 249, QStringLiteral("T2"));
    }
}

void ComponentTesting::drawTerminalDots(bool facingLeft)
{
    DrawDot(facingLeft ? 276 : 196, 249, Blue);
    DrawDot(facingLeft ? 208 : 267, 209, Blue);
    DrawDot(facingLeft ? 208 : 267, 291, Blue);
}

void ComponentTesting::DrawNpnTests()
{
    setTriggerCaption(QStringLiteral("Select Test."));
    label(480, 10, QStringLiteral("NPN Transistor Tests."), Black, true, 10, 1);
    TestList list{470, 30, 230, 200, Blue, 210, DarkBlue, 480, 40, White, {}};
    for (const TransistorTest& test : NpnTests)
        list.lines << QString::fromLatin1(test.line);
    drawTestList(list);
    drawJunctionModel(true, 28);

    const int16_t step = stepOf(TestCounter, std::size(NpnTests));
    const TransistorTest& test = NpnTests[step];
    drawTransistorFigure(test.facingLeft, test.npn);
    if (step == 8)
        DrawCommands(267, 219, QStringLiteral("c13 r35 d56 l35"));
    drawTerminalDots(test.facingLeft);
    DrawOhmmeter(180, 15, test.angle, test.leadCase);
    switch (step) {
    case 1: DrawCommands(196, 249, QStringLiteral("c4 u40 r70 ")); break;
    case 2: DrawBreakMark(250, 223); break;
    case 5: DrawCommands(196, 249, QStringLiteral("c4 d42 r70 ")); break;
    case 6: DrawBreakMark(250, 253); break;
    case 7:
        DrawLine(Solid, 196, 249, 0, 0, -41, Black);
        DrawResistor(196, 209, QStringLiteral("leakage"), DarkYellow, 5000000);
        DrawBreakMark(250, 225);
        break;
    default: break;
    }
    DrawReadingBox(500, 280, QString::fromLatin1(test.reading));
}

void ComponentTesting::sub5()
{
    setTriggerCaption(QStringLiteral("Select Test."));
    label(480, 10, QStringLiteral("NPN or PNP Type Test."), Black, true, 9, 1);
    TestList list{405, 30, 292, 110, DarkRed, 219, Red, 410, 40, White, {}};
    for (const TransistorTest& test : TypeTests)
        list.lines << QString::fromLatin1(test.line);
    drawTestList(list);
    DrawLabelledArrow(630, 35, 10, Cyan, QString(), QStringLiteral("= NPN"), QString(), 0);
    DrawLabelledArrow(630, 78, 10, Cyan, QString(), QStringLiteral("= PNP"), QString(), 0);
    // The advice starts a little left of x 450 so that its longest line
    // ends inside the drawing area.
    constexpr int16_t AdviceX = 440;
    label(AdviceX, 200, QStringLiteral("The transistor Base can be found through"), Black);
    label(AdviceX, 215, QStringLiteral("elimination, as the Emitter to Collector will"), Black);
    label(AdviceX, 230, QStringLiteral("read high in both directions for each type."), Black);
    label(AdviceX, 245, QStringLiteral("See topic notes."), Black);

    const int16_t step = stepOf(TestCounter, std::size(TypeTests));
    const TransistorTest& test = TypeTests[step];
    drawJunctionModel(test.npn, 30);
    // The other probe's second position, dotted, at the collector.
    if (step == 0 || step == 3)
        DrawCommands(265, 209, QStringLiteral("y2 c8 r35 c12 u6 r45 d6 nr55 d6 l45 u6"));
    else
        DrawCommands(105, 209, QStringLiteral("y2 c0 r25 u6 r45 d6 c8 nr35 c0 d6 l45 u6"));
    drawTransistorFigure(test.facingLeft, test.npn);
    drawTerminalDots(test.facingLeft);
    DrawOhmmeter(180, 15, test.angle, test.leadCase);
}

// ---- Sub-topics 6 and 7: the diode probe and the logic probe ---------------------

void ComponentTesting::DrawDiodeProbe()
{
    const int16_t rise = static_cast<int16_t>(10 * std::clamp<int16_t>(TestCounter, 0, 10));
    double x = 50;
    for (int cycle = 0; cycle < 4; ++cycle) {
        DrawLine(Width2, x, 80, 0, rise, -50, DarkYellow);
        DrawLine(Width2, x + rise, 30, 0, 100 - rise, 50, DarkBlue);
        x += 100;
    }
    const double mean = rise / 2.0;
    DrawLine(Dotted, 50, 80 - mean, 0, 400, 0, DarkRed);
    DrawLine(Solid, 50, 80, 0, 400, 0, DarkGrey);
    label(460, clampToInt16(75 - mean), QStringLiteral("Charge developed across 'C'"), DarkRed);

    label(540, 170, QStringLiteral("Voltmeter"), Blue);
    DrawVerticalDimension(20, 80, 18, DarkYellow, 0, QStringLiteral("50V"), -1, -1);
    DrawVerticalDimension(290, 228, 41, DarkRed, -1, voltageText(mean), -1, -1);

    DrawCommands(265, 140, QStringLiteral("y2 c6 r45 d80"));
    DrawArrowDown(310, 220, DarkYellow, 7);
    DrawCommands(365, 220, QStringLiteral("y2 c1 u80 r35 d80"));
    DrawArrowDown(400, 220, DarkBlue, 7);

    DrawCircle(-4, 250, 130, 35, Red, 150 * Degrees, 215 * Degrees);
    box(210, 110, 10, 50, White);
    box(250, 115, 5, 30, Red);

    DrawCommands(175, 129,
                 QStringLiteral("w2 c12 r130 c0 r30 nr160 d40 bd20 d40 l160 r320 l75 u24 bu50 u26 r75 c9 d30 bd42 d28"));
    box(315, 170, 40, 5, Black);
    box(315, 183, 40, 5, Black);
    DrawLine(Width2, 410, 155, 0, 20, 50, Black, QStringLiteral("B"));
    DrawCircle(Width2, 498, 180, 25, Blue);
    DrawLine(Solid, 492, 193, 0, 10, -25, DarkCyan);
    DrawWedge(503, 168, 225, DarkCyan, 9);

    DrawDot(494, 129, Blue);
    DrawDot(494, 228, Blue);
    for (int16_t dotX : {334, 420}) {
        DrawDot(dotX, 129, Black);
        DrawDot(dotX, 228, Black);
    }
    DrawArrowLeft(170, 129, Red, 12);
    DrawArrowLeft(170, 228, Black, 12);
}

void ComponentTesting::drawPulseLevels() const
{
    const int16_t high = PulseStage == 1 ? -1 : 0;
    DrawLogicDigit(490, 255, DarkRed, high);
    DrawLogicDigit(640, 245, DarkRed, high);
}

void ComponentTesting::DrawLogicProbeTests()
{
    // A press or an arrival starts the step afresh; a layout redraw shows
    // the step as it stands and leaves its timers running.
    const bool fresh = redrawAnswersAction();
    if (fresh) {
        stopTimers();
        PulseStage = 0;
    }
    DrawLine(Solid, 50, 230, 0, 150, 0, Black);
    DrawNotGate(75, 230);
    DrawDot(50, 230, DarkCyan);
    DrawDot(200, 230, DarkCyan);
    DrawLogicDigit(10, 225, Blue, -1);
    DrawLogicDigit(210, 225, Blue, 0);

    box(423, 90, 25, 25, White);
    drawPulseLevels();
    DrawLine(DashDot, 250, 10, 0, 0, 300, DarkGrey);
    DrawLine(DashDot, 480, 10, 0, 0, 300, DarkGrey);

    label(95, 180, QStringLiteral("Logic States"), Black, true, 9, 1);
    label(275, 130, QStringLiteral("Clock Pulses"), Black, true, 9, 1);
    label(495, 130, QStringLiteral("Single Pulse"), Black, true, 9, 1);
    label(495, 150, QStringLiteral("Memory"), Black, true, 9, 1);
    label(80, 245, QStringLiteral("Logic Inverter"), Black);
    // Below the gates' bodies.
    label(305, 306, QStringLiteral("Clock Pulse Generator"), Black);
    label(535, 280, QStringLiteral("Logic Gating"), Black);

    switch (TestCounter) {
    case 0: DrawLogicProbe(35, 50, 0); break;
    case 1: DrawLogicProbe(180, 50, 1); break;
    case 2:
        if (fresh)
            Timer1->setInterval(250);
        DrawLogicProbe(410, 35, 2);
        if (!fresh && ToggleFlag != 0)
            DrawProbeLamp(432, 100, Red);
        break;
    case 3:
        DrawLogicProbe(625, 55, 2);
        if (!fresh && PulseStage > 0)
            DrawProbeLamp(647, 145, Red);
        break;
    default: break;
    }

    DrawNotGate(275, 290);
    DrawNotGate(358, 290);
    DrawResistor(292, 250, QStringLiteral("1"), DarkRed, 1500);
    DrawResistor(378, 250, QStringLiteral("2"), DarkRed, 2700);
    label(350, 170, QStringLiteral("Xtal 1"), DarkGrey);
    label(350, 180, QStringLiteral("2MHz"), DarkGrey);
    DrawCommands(270, 290, QStringLiteral("c0 nr30 u40 nr25 u45 r85 br25 r85 d45 nl25 d40 l20"));
    DrawCommands(383, 250, QStringLiteral("c0 l20 r10 d40"));
    box(355, 200, 4, 10, DarkGrey);
    box(375, 200, 4, 10, DarkGrey);
    box(364, 195, 6, 20, Black, "B");
    for (const auto& [dotX, dotY] : {std::pair<int16_t, int16_t>{270, 290}, {270, 250}, {373, 250}, {373, 290},
                                     {464, 250}, {464, 290}})
        DrawSmallDot(dotX, dotY, Black);

    DrawAndGate(540, 230);
    DrawDot(505, 218, DarkRed);
    DrawDot(505, 243, DarkRed);
    DrawDot(640, 230, DarkRed);
    DrawLogicDigit(490, 195, DarkRed, -1);
}
