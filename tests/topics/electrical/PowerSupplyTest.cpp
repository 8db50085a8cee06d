#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/PowerSupply.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <tuple>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Micro = QStringLiteral("\u00B5");
const QString RangeLimited = QStringLiteral("Input range limited.: Your input value is out of range");
const QString RippleError = QStringLiteral("Result error.: The calculated ripple voltage is greater than\nthe "
                                           "available voltage across the load.\nincrease the value of C1.");

class PowerSupplyTest : public TopicWindowFixture<PowerSupply> {
protected:
    PowerSupplyTest() : TopicWindowFixture(QStringLiteral("PowerSupply")) {}

    // Where a drawing text was printed (logical units), or nothing.
    std::optional<QPointF> placeOf(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.text == text)
                return QPointF(entry.x, entry.y);
        return std::nullopt;
    }
};

// ---- Each sub-topic with its defaults -----------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    double loadCurrent; // the window's load current afterwards
    int calcboxHeight;
};

class PowerSupplyDefaultsTest : public PowerSupplyTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(PowerSupplyDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("POWER SUPPLY"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_FLOAT_EQ(window->LoadCurrent, c.loadCurrent);
    if (c.calcboxHeight > 0)
        EXPECT_EQ(window->Calcbox->height(), c.calcboxHeight);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(InputSuppressed, -1);

    window->TheoryButton();
    EXPECT_FALSE(notesTexts().first().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, PowerSupplyDefaultsTest,
    ::testing::Values(
        // 100 V over 1505 ohms: 66.45 mA; 100 - 0.33 - 0.6 = 99.07 V; ripple 0.0664 / (50 x 100 uF).
        DefaultsCase{{0,
                      "Half Wave Rectifier.",
                      {"AC Input V", "Series Resistor", "Resistor Load", "Smoothing C"},
                      {"100V", "5R", "1.50k", "100" + Micro + "F"},
                      {"Input V. peak. = 100V", "Voltage drop Rs = 332.23mV", "Voltage drop D1 = 600mV",
                       "Peak voltage Load = 99.07V", "Peak Current Load = 66.45mA", "C1 = 100" + Micro + "F",
                       "Voltage Ripple p-p = 13.29V", "Ripple Voltage.", "D1 forward biased.", "D1 reverse biased."},
                      {"Voltage drop Rs = 0.066445 " + Times + " 5 = 0.33223 = 332.23mV",
                       "Peak load Voltage = 100 - (0.33 + 0.6) = 99.07 = 99.07V", "Peak Current =", "100",
                       "1500 + 5", "= 0.06645 = 66.45mA", "Ripple Voltage =", "0.06645", "50 " + Times + " 0.0001",
                       "= 13.29 = 13.29V"}},
                     0.0664452,
                     167},
        // Two diode drops: 98.8 V; ripple at 100 Hz.
        DefaultsCase{{1,
                      "Full Wave Bridge Rectifier.",
                      {"AC Input V", "Resistor Load", "Smoothing C"},
                      {"100V", "1.50k", "100" + Micro + "F"},
                      {"D1", "D2", "D3", "D4", "Input V peak = 100V", "V load peak = 98.80V",
                       "I load peak = 65.87mA", "V Ripple p-p = 6.59V", "Ripple Voltage."},
                      {"Vload = 100 - (2 " + Times + " 0.6) = 98.80 = 98.80V", "Iload =", "98.80", "1500",
                       "= 0.06587 = 65.87mA", "Ripple voltage =", "0.06587", "100 " + Times + " 0.0001",
                       "= 6.59 = 6.59V"}},
                     98.8 / 1500,
                     148},
        // No load: 94.9 V across R1 drives 189.8 mA.
        DefaultsCase{{3,
                      "Zener Diode Voltage Regulation.",
                      {"DC Input V", "R1", "Zener Voltage"},
                      {"100V", "500R", "5.10V"},
                      {"Input Voltage = 100V", "R1 = 500R", "Zener Voltage = 5.10V", "R1 voltage drop = 94.90V",
                       "I = 189.80mA"},
                      {"Voltage dropped across R1 = 100 - 5.10 = 94.90 = 94.90V", "I =", "100 - 5.10", "500",
                       "= 0.1898 = 189.80mA"}},
                     0.025,
                     148},
        // 94.9 V over 72 + 47 mA.
        DefaultsCase{{4,
                      "Zener Diode Series Resistor.",
                      {"Input V", "Zener Voltage", "Load Current", "Zener Current"},
                      {"100V", "5.10V", "72mA", "47mA"},
                      {"Vin = 100V", "Zener Voltage = 5.10V", "Load Current = 72mA", "IL = 72mA",
                       "Zener Current = 47mA", "Resistor value = 797.48R", "797.48R", "94.90V",
                       "Total Current Iin = 119mA", "Iin = 119mA"},
                      {"Total current Iin = 0.072 + 0.047 = 0.119 = 119mA", "Series R =", "100 - 5.10",
                       "0.072 + 0.047", "= 797.48 = 797.48R"}},
                     0.025,
                     148},
        // 72 mA in, 25 mA to the load: 47 mA through the zener.
        DefaultsCase{{5,
                      "Zener Diode Current.",
                      {"Input V", "Zener Voltage", "Total Current", "Load Current"},
                      {"100V", "5.10V", "72mA", "25mA"},
                      {"Input Voltage. = 100V", "Vin = +100V", "Zener Voltage = 5.10V", "Total Current = 72mA",
                       "Load Current = 25mA", "Zener Current = 47mA", "Iz = 47mA", "Zener Power = 239.70mW",
                       "1.32k", "94.90V"},
                      {"R1 =", "100 - 5.10", "0.072", "= 1318.06 = 1.32k",
                       "Zener Current = 0.072 - 0.025 = 0.047 = 47mA",
                       "Zener Power = 5.10 " + Times + " 0.047 = 0.2397 = 239.70mW"}},
                     0.025,
                     148},
        // Both 5 mA ticks are labelled; the knee at 5.1 V.
        DefaultsCase{{2,
                      "Zener Diode Characteristics.",
                      {"Zener Voltage"},
                      {"5.10V"},
                      {"8V", "2V", "25mA", "5mA", "Zener", "Voltage", "ZD1", "5.10V", "Zener Diode Symbol.",
                       "Vin = 12V", "Typical circuit arrangement."},
                      {"Volts drop across R1 = 12 - 5.10 = 6.90V"}},
                     0.025,
                     148},
        // 88 mA through R1; the zener takes 85.6 mA at the largest load.
        DefaultsCase{{6,
                      "Zener Diode Power Rating.",
                      {"Voltage Input", "Voltage Output", "Load min", "Load max"},
                      {"100V", "12V", "1k", "5k"},
                      {"Vin. = 100V", "Vout. = 12V", "R1 = 1k", "Rload(min) = 1k", "Rload(max) = 5k", "3k",
                       "Iz(min) = 76mA", "Iz(max) = 85.60mA", "Iload(min) = 2.40mA", "Iload(max) = 12mA",
                       "Power rating ZD1 = 1.03W"},
                      {"IZ(min) =", "100 - 12", "1000", "-", "12", "1000", "= 76mA", "IZ(max) =", "100 - 12", "1000",
                       "-", "12", "5000", "= 85.60mA", "IL(min) =", "12", "5000", "= 2.40mA", "IL(max) =", "12",
                       "1000", "= 12mA", "Check ..Total I = 0.076 + 0.012 or...0.0856 + 0.0024 = 88mA",
                       "Power rating ZD1 = 12 " + Times + " 0.0856 = 1.03W"}},
                     0.025,
                     234},
        // 250 V and 38 V at 5 turns per volt: 1250 and 190 turns, 125 : 19 in lowest terms.
        DefaultsCase{{7,
                      "Transformer Turns Ratio.",
                      {"Supply Voltage", "Sec Volts", "Pri Turns/Volt"},
                      {"250V", "38V", "5"},
                      {"250V R.M.S.", "Primary Turns = 1250", "Secondary Turns = 190", "38V", "T1",
                       "Primary-to-Secondary Turns Ratio = 125 : 19",
                       "Primary turns = Supply voltage " + Times + " Turns per volt",
                       "Secondary turns required = Secondary voltage " + Times + " Primary turns per volt"},
                      {"Primary Turns = 250 " + Times + " 5 = 1250",
                       "Secondary Turns Required = 38 " + Times + " 5 = 190"}},
                     0.025,
                     148}));

// The ripple marks sit at the crests: 41.28 units above the axis at y 100
// for the half wave, 41.17 for the bridge, whose label stands 20 higher.
TEST_F(PowerSupplyTest, RippleLabelStandsAtTheCrests)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(placeOf(QStringLiteral("Ripple Voltage.")));
    EXPECT_DOUBLE_EQ(placeOf(QStringLiteral("Ripple Voltage."))->y(), std::round(59 * 1.28));
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(placeOf(QStringLiteral("Ripple Voltage.")));
    EXPECT_DOUBLE_EQ(placeOf(QStringLiteral("Ripple Voltage."))->y(), std::round(39 * 1.28));
}

// The breakdown knee follows the zener voltage: k = 365 - 20 x Vz, with
// "Zener" 30 units left of it (the drawing's x offset is 60), moved
// sideways in steps of 5 where it would meet the current axis and its
// labels (1 V: 55 left, past the scale label moved off the knee's marker)
// or the symbol's caption (8 V: 15 right).
TEST_F(PowerSupplyTest, ZenerKneeFollowsTheVoltage)
{
    for (const auto& [typed, knee, moved] : {std::tuple{"1", 345, -55}, {"5.1", 263, 0}, {"8", 205, 15}}) {
        ASSERT_NE(open(2), nullptr);
        ASSERT_TRUE(enterSigned(0, QString::fromLatin1(typed)));
        ASSERT_TRUE(placeOf(QStringLiteral("Zener")));
        EXPECT_DOUBLE_EQ(placeOf(QStringLiteral("Zener"))->x(), knee - 30 + moved + 60) << typed;
    }
}

// The current scale's labels stand clear of the knee's strokes (its line
// down the page at k - 11, its marker up at k - 13) at any zener voltage:
// near the axis they stand left of them.
TEST_F(PowerSupplyTest, CurrentScaleStandsClearOfTheKnee)
{
    for (const char* typed : {"1", "1.4", "1.9", "2.3", "5.1"}) {
        ASSERT_NE(open(2), nullptr);
        ASSERT_TRUE(enterSigned(0, QString::fromLatin1(typed)));
        const double knee = 365 - 20 * QString::fromLatin1(typed).toDouble() + 60;
        int labels = 0;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (!entry.text.endsWith(QStringLiteral("mA")))
                continue;
            ++labels;
            // The strokes run from y 133 to 293 (drawn 1.28 times as high).
            if (entry.y < 120 * 1.28 || entry.y > 293 * 1.28)
                continue;
            for (const double stroke : {knee - 13, knee - 11})
                EXPECT_FALSE(entry.x - 1 < stroke && stroke < entry.x + entry.width + 1)
                    << typed << " V: " << entry.text.toStdString() << " at " << entry.x;
        }
        EXPECT_EQ(labels, 10) << typed;
    }
}

// The voltage scale's labels, the axis's name and the circuit's
// "Vsub(Reverse)" stand clear of the knee's lines at any zener voltage, and
// a label moved off the knee meets no other.
TEST_F(PowerSupplyTest, VoltageScaleStandsClearOfTheKnee)
{
    for (const char* typed : {"3.6", "4.2", "7.82", "8"}) {
        ASSERT_NE(open(2), nullptr);
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterSigned(0, QString::fromLatin1(typed)));
        window->Picture1->setShapeRecording(false);
        QVector<QRectF> labels;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            const bool scale = entry.text.endsWith(u'V') && std::abs(entry.y - 168 * 1.28) < 1;
            if (!scale && entry.text != QStringLiteral("Reverse"))
                continue;
            for (const QRectF& other : labels)
                EXPECT_FALSE(scale && other.intersects(entry.ink)) << typed << " V: " << entry.text.toStdString();
            if (scale)
                labels << entry.ink;
            for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
                if (shape.kind != ShapeLogEntry::Line)
                    continue;
                for (int k = 0; k <= 20; ++k) {
                    const QPointF at = shape.from + (shape.to - shape.from) * (k / 20.0);
                    EXPECT_FALSE(entry.ink.contains(at)) << typed << " V: " << entry.text.toStdString();
                }
            }
        }
        EXPECT_EQ(labels.size(), 8) << typed;
    }
}

// ---- Entered values -----------------------------------------------------------

class PowerSupplyEntryTest : public PowerSupplyTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PowerSupplyEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, PowerSupplyEntryTest,
    ::testing::Values(
        // Poor smoothing, still below the peak.
        EntryCase{.subTopic = 0, .button = 3, .typed = "25", .label = "25" + Micro + "F",
                  .worked = {"= 53.16 = 53.16V"}, .drawn = {"Voltage Ripple p-p = 53.16V"}},
        // The ripple exceeds the peak load voltage: the warning.
        EntryCase{.subTopic = 0, .button = 3, .typed = "10", .label = "10" + Micro + "F",
                  .worked = {"= 132.89 = 132.89V"}, .message = RippleError},
        EntryCase{.subTopic = 1, .button = 2, .typed = "7", .label = "7" + Micro + "F",
                  .worked = {"= 94.10 = 94.10V"}},
        EntryCase{.subTopic = 1, .button = 2, .typed = "5", .label = "5" + Micro + "F",
                  .worked = {"= 131.73 = 131.73V"}, .message = RippleError},
        // Drops across Rs and D1 beyond the input's peak: no load voltage,
        // said so, rather than a negative peak; a ripple of 117.39V exceeds
        // that none as it exceeds a small peak: the warning.
        EntryCase{.subTopic = 0, .button = 2, .typed = "0.23", .label = "0.23R",
                  .worked = {"Vrs + 0.6 is more than Vin: no voltage reaches the load."},
                  .drawn = {"Peak voltage Load = none", "Voltage Ripple p-p = 117.39V"}, .message = RippleError,
                  .typedFirst = {{0, "17"}, {1, "43"}, {3, "67"}}},
        // The supply stays at least 1 V.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0.5", .label = "1V",
                  .worked = {"Peak load Voltage = 1 - (0.003322 + 0.6) = 0.39668 = 396.68mV"}, .message = RangeLimited},
        // No load resistance: the current and the ripple cannot be worked out.
        EntryCase{.subTopic = 1, .button = 1, .typed = zeroInSingle(), .label = "0R",
                  .worked = {"= undefined"}, .drawn = {"I load peak = undefined"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "10000", .label = "10k",
                  .drawn = {"Voltage drop Rs = 86.96V", "Peak voltage Load = 12.44V"}},
        // The range rules of the zener circuits.
        EntryCase{.subTopic = 2, .button = 0, .typed = "9", .label = "8V",
                  .worked = {"Volts drop across R1 = 12 - 8 = 4V"}, .message = RangeLimited},
        EntryCase{.subTopic = 2, .button = 0, .typed = "0.5", .label = "1V",
                  .worked = {"Volts drop across R1 = 12 - 1 = 11V"}, .message = RangeLimited},
        EntryCase{.subTopic = 2, .button = 0, .typed = "-3", .label = "3V",
                  .worked = {"Volts drop across R1 = 12 - 3 = 9V"}},
        // A typed zener voltage reads with every figure typed on the figure
        // as on its label and page.
        EntryCase{.subTopic = 2, .button = 0, .typed = "2.655", .label = "2.655V",
                  .worked = {"Volts drop across R1 = 12 - 2.655 = 9.35V"}, .drawn = {"2.655V"}},
        EntryCase{.subTopic = 3, .button = 2, .typed = "1.005", .label = "1.005V",
                  .drawn = {"Zener Voltage = 1.005V", "1.005V"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "3", .label = "5.10V",
                  .worked = {"= 0 = 0A"}, .message = RangeLimited},
        EntryCase{.subTopic = 3, .button = 1, .typed = "1000", .label = "1k", .worked = {"= 0.0949 = 94.90mA"}},
        // A zener voltage kept below a many-figure input is that input, with
        // every figure, on its label and in the message as on the picture
        // (the label and the message read 98.77kV).
        EntryCase{.subTopic = 3, .button = 2, .typed = "100000", .label = "98.765432kV",
                  .drawn = {"Zener Voltage = 98.765432kV"},
                  .message = RangeLimited + " and has been restricted to 98.765432kV",
                  .typedFirst = {{0, "98765.432"}}},
        // No current at all: the series resistor cannot be worked out.
        EntryCase{.subTopic = 4, .button = 2, .typed = zeroInSingle(), .label = "0A",
                  .worked = {"= undefined"}, .drawn = {"Resistor value = undefined", "undefined"},
                  .typedFirst = {{3, zeroInSingle()}}},
        EntryCase{.subTopic = 5, .button = 3, .typed = "0.1", .label = "72mA",
                  .worked = {"Zener Current = 0.072 - 0.072 = 0 = 0A"}, .message = RangeLimited},
        // No current at all: R1 cannot be worked out.
        EntryCase{.subTopic = 5, .button = 2, .typed = zeroInSingle(), .label = "0A",
                  .worked = {"= undefined"}, .typedFirst = {{3, zeroInSingle()}}},
        EntryCase{.subTopic = 6, .button = 2, .typed = "6000", .label = "5k", .message = RangeLimited},
        // Barely above the output: the zener current goes negative, its sign shown.
        EntryCase{.subTopic = 6, .button = 0, .typed = "13", .label = "13V", .drawn = {"Iz(min) = -11mA"}},
        // The turns ratio in lowest terms, also past a common factor of 1000.
        EntryCase{.subTopic = 7, .button = 2, .typed = "10", .label = "10",
                  .drawn = {"Primary Turns = 4000", "Secondary Turns = 2000",
                            "Primary-to-Secondary Turns Ratio = 2 : 1"},
                  .typedFirst = {{0, "400"}, {1, "200"}}},
        EntryCase{.subTopic = 7, .button = 1, .typed = "250", .label = "250V",
                  .drawn = {"Primary Turns = 1250", "Secondary Turns = 1250",
                            "Primary-to-Secondary Turns Ratio = 1 : 1"}},
        // Fractional turns are shown as they are; the ratio takes whole turns.
        EntryCase{.subTopic = 7, .button = 2, .typed = "-5.1", .label = "5.10",
                  .worked = {"Secondary Turns Required = 38 " + Times + " 5.10 = 193.80"},
                  .drawn = {"Primary Turns = 1275", "Primary-to-Secondary Turns Ratio = 1275 : 193"}},
        EntryCase{.subTopic = 7, .button = 2, .typed = "0", .label = "0",
                  .drawn = {"Primary Turns = 0", "Secondary Turns = 0",
                            "Primary-to-Secondary Turns Ratio = 0 : 0"}},
        // Turns beyond the single range cannot be counted.
        EntryCase{.subTopic = 7, .button = 2, .typed = "1" + QString(37, u'0'), .label = "1E+37",
                  .drawn = {"Primary Turns = out of range", "Primary-to-Secondary Turns Ratio = out of range"}},
        // Each step's result is rounded from its true value, not from the
        // single the window holds (0.224295 V, 70220.327 V, 588234.85 R,
        // 1364333.33 R), the diode's drop taken as the 0.6 printed.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0.5", .label = "1V",
                  .worked = {"Peak load Voltage = 1 - (0.1757 + 0.6) = 0.2243 = 224.30mV"}, .message = RangeLimited,
                  .typedFirst = {{2, "3800"}, {1, "810"}}},
        EntryCase{.subTopic = 1, .button = 2, .typed = "0.00938", .label = "9.38nF",
                  .worked = {"= 70220.33 = 70.22kV"}, .drawn = {"V Ripple p-p = 70.22kV"}, .message = RippleError},
        EntryCase{.subTopic = 4, .button = 1, .typed = "0.053", .label = "53mV",
                  .worked = {"= 588234.85 = 588.23k"}, .typedFirst = {{0, "70000"}}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "415", .label = "415V",
                  .worked = {"= 1364333.33 = 1.36M"}, .typedFirst = {{2, "0.0003"}, {1, "5.7"}}},
        // The supply cannot feed the largest load at Vout: the zener current
        // is below zero, and the power worked from it keeps its sign.
        EntryCase{.subTopic = 6, .button = 1, .typed = "95", .label = "95V",
                  .worked = {"Power rating ZD1 = 95 " + Times + " (-0.014) = -1.33W"},
                  .drawn = {"Iz(max) = -14mA", "Power rating ZD1 = -1.33W"}},
        // No load resistance at all: the largest load current cannot be worked out.
        EntryCase{.subTopic = 6, .button = 2, .typed = zeroInSingle(), .label = "0R",
                  .worked = {"= undefined"}, .drawn = {"Iload(max) = undefined", "Iz(min) = undefined"}}));

// Every set-up starts from the defaults: the rectifiers' computed load
// current does not carry into the zener current circuit.
TEST_F(PowerSupplyTest, SetUpRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("50")));
    ASSERT_NE(open(5), nullptr);
    EXPECT_FLOAT_EQ(window->LoadCurrent, 0.025);
    EXPECT_FLOAT_EQ(window->InputVoltage, 100.0);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"100V", "5.10V", "72mA", "25mA"}));
}

// A negative power is restated by its size, not set equal to it.
TEST_F(PowerSupplyTest, ANegativeZenerPowerIsRestatedByItsSize)
{
    checkTyped({5, {{2, "0"}, {0, "1" + QString(30, u'0')}, {1, "1" + QString(30, u'0')}}, {},
                {"= (-2.5E+28), size 2.5E+28W"}});
}

// A student's half-wave mix whose drops exceed the input's peak, at a size.
TypedClearCase studentMix(TourSize size)
{
    return {0,
            {{0, QStringLiteral("17")}, {1, QStringLiteral("43")}, {2, QStringLiteral("0.23")}, {3, QStringLiteral("67")}},
            size};
}

// A row of long numbers prints smaller, inside the calculations page.
class PowerSupplyTypedClearTest : public TypedClearTest<PowerSupplyTest> {};

TEST_P(PowerSupplyTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(LongRows, PowerSupplyTypedClearTest,
                         ::testing::Values(TypedClearCase{0, {{0, QStringLiteral("1.01")}, {2, QStringLiteral("50000")},
                                                              {1, QStringLiteral("2")}}},
                                           // A long capacitance ends before the load resistor.
                                           TypedClearCase{0, {{3, QStringLiteral("0.0671")}}},
                                           TypedClearCase{0, {{0, QStringLiteral("17")}, {1, QStringLiteral("43")},
                                                              {2, QStringLiteral("0.23")}, {3, QStringLiteral("67")}}},
                                           TypedClearCase{1, {{2, QStringLiteral("671.23")}}},
                                           // Every value typed to eight figures: the smoothing
                                           // capacitor's value stands clear.
                                           TypedClearCase{0, {{0, QStringLiteral("876.54321")}, {1, QStringLiteral("43.219876")},
                                                              {2, QStringLiteral("1234.5678")}, {3, QStringLiteral("152.65154")}}},
                                           // The series resistor's zener current ends before the
                                           // load's lead.
                                           TypedClearCase{4, {{3, QStringLiteral("0.0001000001")}}},
                                           TypedClearCase{4, {{3, QStringLiteral("0.00012345678")}}},
                                           // A large zener current beside the zener ends before
                                           // the load's lead and the load current.
                                           TypedClearCase{5, {{2, QStringLiteral("551000")}, {3, QStringLiteral("0.025")}}},
                                           // A long zener current ends before the load's lead.
                                           TypedClearCase{4, {{2, QStringLiteral("0.0001000001")}, {0, QStringLiteral("1")},
                                                              {3, QStringLiteral("0.001")}}},
                                           // The column of results right of the circuit ends inside the
                                           // picture at every size ("393.25mA" lost its "A" in a window
                                           // opened on a 1280x1024 screen).
                                           studentMix(TourSize::Screen1280x1024), studentMix(TourSize::Screen1024x768),
                                           studentMix(TourSize::Maximised1280x1024)));

// The rectifiers' columns of results end a few units inside the picture's
// right edge, whose last pixels a window of some sizes does not show: the
// fit check passes a text that ends on the edge (Peak Current Load =
// 393.25mA ended 0.3 units inside it and lost its "A").
TEST_F(PowerSupplyTest, ResultColumnsEndInsideTheRightEdge)
{
    const struct {
        int subTopic;
        QList<QPair<int, const char*>> entries;
    } cases[] = {{0, {{0, "17"}, {1, "43"}, {2, "0.23"}, {3, "67"}}},
                 {0, {{0, "12345.678"}, {1, "0.0012345"}, {2, "12345.678"}}},
                 {1, {{0, "12345.678"}, {1, "0.0012345"}, {2, "0.00012345678"}}}};
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(typed))) << typed;
        const double right = window->Picture1->scaleWidth();
        int rows = 0;
        for (const TextLogEntry& e : window->Picture1->textLog()) {
            if (!e.visible || e.ink.left() < right / 2)
                continue;
            ++rows;
            EXPECT_LE(e.ink.right(), right - 2) << c.subTopic << ": " << e.text.toStdString();
        }
        EXPECT_GT(rows, 4) << c.subTopic;
    }
}

// A secondary above the primary is a step-up winding: 17 turns between
// terminals at y 31 and 169; otherwise 7 turns between 72 and 128.
TEST_F(PowerSupplyTest, SecondaryWindingFollowsTheVoltages)
{
    for (const auto& [typed, turnsDrawn, top] : {std::tuple{"250.5", 17, 31}, {"250", 7, 72}, {"38", 7, 72}}) {
        ASSERT_NE(open(7), nullptr);
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterSigned(1, QString::fromLatin1(typed)));
        window->Picture1->setShapeRecording(false);
        int arcs = 0;
        bool terminalAtTop = false;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind != ShapeLogEntry::Circle)
                continue;
            if (shape.start && shape.from.x() == 310 + 60)
                ++arcs;
            if (!shape.start && shape.from.x() == 400 + 60 && shape.from.y() == double(top * 1.28))
                terminalAtTop = true;
        }
        EXPECT_EQ(arcs, turnsDrawn) << typed;
        EXPECT_TRUE(terminalAtTop) << typed;
    }
}

} // namespace
