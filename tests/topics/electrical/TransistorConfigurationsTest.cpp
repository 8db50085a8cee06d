#include "GraphWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/TransistorConfigurations.h"

#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Restricted = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                          "restricted to ");
const QString AtLeast = QStringLiteral("Input range limited.: Your input value is out of range and must be greater "
                                       "than or equal to ");

class TransistorConfigurationsTest : public GraphWindowFixture<TransistorConfigurations> {
protected:
    TransistorConfigurationsTest() : GraphWindowFixture(QStringLiteral("TransistorConfigurations")) {}

    int32_t storedMask() const { return ToolbarStateByForm[formNumberOf("TransistorConfigurations")]; }
    // Chart rows and series count from 1.
    double chartValue(int row, int series) const { return chart()->value(row + 1, series); }
    QString chartLabel(int row) const { return chart()->rowLabel(row + 1); }
};

// ---- Each sub-topic with its defaults -----------------------------------------

struct DefaultsCase : SubTopicDefaults {
    int32_t mask;
    QString trigger; // empty: no action button
};

class TransistorConfigurationsDefaultsTest : public TransistorConfigurationsTest,
                                             public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(TransistorConfigurationsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("TRANSISTOR CONFIGURATIONS"));
    EXPECT_EQ(storedMask(), c.mask);
    EXPECT_EQ(!window->Trigger(0)->isHidden(), !c.trigger.isEmpty());
    if (!c.trigger.isEmpty())
        EXPECT_EQ(window->Trigger(0)->caption(), c.trigger);
    EXPECT_EQ(TextOffsetX, 0);

    window->TheoryButton();
    EXPECT_EQ(notesTexts().size(), 4);
    EXPECT_FALSE(notesTexts().value(0).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, TransistorConfigurationsDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "Emitter Follower Configuration.", {"DC Bias Vin"}, {"3.20V"},
                      {"0.6V", "3.20V", "2.60V", "Vout = Vin - 0.6"}, {"Vout = 3.20 - 0.6 = 2.60V"}},
                     15, {}},
        DefaultsCase{{1, "Input Impedance.", {"Gain hFE", "Re"}, {"100", "1k"},
                      {"101k", "Current gain = 100", "Emitter Resistor = 1k", "Input Impedance = 101k",
                       "Zin = (100 + 1) " + Times + " Re"},
                      {"Zin = (100 + 1) " + Times + " 1000 = 101000 = 101k"}},
                     15, {}},
        DefaultsCase{{2, "Transistor Biasing Voltage.", {"Bias Voltage"}, {"1.30V"},
                      {"= 1.30V", "Clipped", "Output Waveform Clipping Region."}, {}},
                     7, {}},
        DefaultsCase{{3, "Shifting the DC Bias Level.", {}, {},
                      {"Selected Output Waveform.", "+6V DC", "+5.3V DC", "7.5"}, {}},
                     7, "S1 UP"},
        DefaultsCase{{4, "Common Emitter Amplifier.", {"R1", "R2", "R3", "R4"}, {"100k", "15k", "5.60k", "1k"},
                      {"1.57V", "Ie = 965.22\u00B5A", "965.22mV", "5.41V", "5.63V", "Output = 6.59V"},
                      {"\u00D7 15000 = 1.57 = 1.57V", "Emitter V = 1.56522 - 0.60 = 0.96522 = 965.22mV",
                       "= 0.00096522 = 965.22\u00B5A", "Collector V = 12 - (0.0009652 \u00D7 5600) = 6.59 = 6.59V"}},
                     15, {}},
        DefaultsCase{{5, "Bias and Stabilisation.", {"Vs", "VBE", "Gain hFE"}, {"12V", "650mV", "100"},
                      {"Vs = 12V", "6V", "5.35V", "6.86V", "IE1 =", "IE2 =", "IE3 ="},
                      // Each circuit's emitter current has a name of its own.
                      {"= 1.93mA", "= 1.90mA", "- 0.65", "+ 2700", "IE1 =", "IE2 =", "IE3 ="}},
                     31, "Graph Vs Change"}));

// ---- Entered values and their range limits ---------------------------------------

class TransistorConfigurationsEntryTest : public TransistorConfigurationsTest,
                                          public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TransistorConfigurationsEntryTest, TakesTheValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, TransistorConfigurationsEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "20", "12V", {"Vout = 12 - 0.6 = 11.40V"}, {"11.40V"}, Restricted + "12V"},
        EntryCase{0, 0, "-5", "5V", {"Vout = 5 - 0.6 = 4.40V"}, {"4.40V"}},
        // Below the base-emitter drop the transistor is off: the output is 0,
        // and the page says why.
        EntryCase{0, 0, "0.3", "300mV",
                  {"Vout = 0V", "Vin is below the 0.6V base-emitter drop: the transistor is off."}, {"0V"}},
        // The output worked from the input as typed: 0.7345 - 0.6 is 134.50mV.
        EntryCase{0, 0, "0.7345", "734.50mV", {"Vout = 0.7345 - 0.6 = 134.50mV"}, {"134.50mV"}},
        EntryCase{1, 0, "400", "400", {"Zin = (400 + 1) " + Times + " 1000 = 401000 = 401k"}, {}},
        // The typed gain with every figure typed, as in the picture's Zin
        // formula (98.77 stood beside it).
        EntryCase{1, 0, "98.765432", "98.765432", {}, {"Current gain = 98.765432"}},
        EntryCase{2, 0, "7", "5V", {}, {"Saturated"}, Restricted + "5V"},
        EntryCase{2, 0, "2.5", "2.50V", {}, {"Clipped", "= 2.50V"}},
        EntryCase{2, 0, "2.6", "2.60V", {}, {"Saturated"}},
        // A base divider that drives the transistor past saturation: shown as
        // worked out, a negative collector-emitter voltage.
        EntryCase{4, 1, "100000", "100k", {}, {"11.88V", "Ie = 11.28mA", "-62.46V"}, {}, -1, {{0, "1000"}}},
        EntryCase{5, 0, "2", "3V", {}, {"Vs = 3V"}, AtLeast + "3V"},
        EntryCase{5, 0, "20", "15V", {}, {"Vs = 15V"}, Restricted + "15V"},
        EntryCase{5, 1, "0.5", "650mV", {}, {}, AtLeast + "650mV"},
        EntryCase{5, 1, "0.9", "750mV", {}, {}, Restricted + "750mV"},
        EntryCase{5, 2, "30", "50", {}, {}, AtLeast + "50"},
        EntryCase{5, 2, "400", "150", {}, {}, Restricted + "150"},
        // Base V carried to the emitter voltage's last place, the emitter
        // current into the collector's product with the figures it needs.
        EntryCase{4, 0, "220000", "220k", {"Emitter V = 0.76596 - 0.60 = 0.16596 = 165.96mV"}, {}},
        EntryCase{4, 3, "450", "450R", {"Collector V = 12 - (0.0021449275 " + Times + " 5600) = (-0.01159) = -11.59mV"}, {}}));

// An impedance beyond single precision is shown as out of range, never as
// "inf".
class TransistorConfigurationsTypedTest : public TransistorConfigurationsTest,
                                          public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TransistorConfigurationsTypedTest, ShowsWhatCannotBeWorkedOut)
{
    checkTyped(GetParam());
}

const QString Huge = QStringLiteral("100000000000000000000");

INSTANTIATE_TEST_SUITE_P(
    Unworkable, TransistorConfigurationsTypedTest,
    ::testing::Values(TypedCase{1, {{0, Huge}, {1, Huge}}, {"Input Impedance = out of range"}, {"= out of range"}}));

// ---- The stabilisation graph -------------------------------------------------------

// Each region's name stands clear of the input wave at any bias: a high
// bias raises the wave into the saturation band, a low one lowers it into
// the clipping band.
TEST_F(TransistorConfigurationsTest, RegionNamesStandClearOfTheInputWave)
{
    for (const char* typed : {"0", "0.01", "0.5", "2.5", "4.4", "5"}) {
        ASSERT_NE(open(2), nullptr);
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterSigned(0, QString::fromLatin1(typed)));
        window->Picture1->setShapeRecording(false);
        int names = 0;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (!entry.text.startsWith(QStringLiteral("Output Waveform")))
                continue;
            ++names;
            for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
                if (shape.kind != ShapeLogEntry::Line)
                    continue;
                for (int k = 0; k <= 10; ++k) {
                    const QPointF at = shape.from + (shape.to - shape.from) * (k / 10.0);
                    EXPECT_FALSE(entry.ink.contains(at))
                        << typed << " V: " << entry.text.toStdString() << " at (" << at.x() << ", " << at.y() << ")";
                }
            }
        }
        EXPECT_EQ(names, 2) << typed;
    }
}

TEST_F(TransistorConfigurationsTest, GainGraphRowsMatchTheEnteredCurrents)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->valueTitle(), QStringLiteral("mA"));
    EXPECT_EQ(chart()->categoryTitle(), QStringLiteral("IE for spread of hFE values."));
    EXPECT_EQ(chart()->rowCount(), 101);
    EXPECT_EQ(chart()->columnCount(), 4);
    EXPECT_EQ(chartLabel(0), QStringLiteral(" 50"));
    EXPECT_EQ(chartLabel(50), QStringLiteral(" 100"));
    const double atHundred[] = {1.928, 1.902, 1.686};
    const double atFifty[] = {1.879, 1.238, 0.851};
    const double atHundredFifty[] = {1.946, 2.323, 2.520};
    for (int series = 1; series <= 3; ++series) {
        EXPECT_NEAR(chartValue(50, series), atHundred[series - 1], 0.001) << series;
        EXPECT_NEAR(chartValue(0, series), atFifty[series - 1], 0.001) << series;
        EXPECT_NEAR(chartValue(100, series), atHundredFifty[series - 1], 0.001) << series;
    }
    EXPECT_TRUE(strip().contains(QStringLiteral("Graph showing IE for spread of hFE values.")));
    EXPECT_TRUE(strip().contains(QStringLiteral("hFE = 100")));
}

// Each supply graph row is worked out at the supply its label names: the row
// labelled with the entered supply shows the entered currents.
TEST_F(TransistorConfigurationsTest, SupplyGraphRowsAreWorkedAtTheirLabel)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Graph VBE Spread"));
    ASSERT_NE(chart(), nullptr);
    EXPECT_EQ(chart()->rowCount(), 14);
    EXPECT_EQ(chartLabel(0), QStringLiteral("2V"));
    EXPECT_EQ(chartLabel(13), QStringLiteral("15V"));
    ASSERT_EQ(chartLabel(10), QStringLiteral("12V"));
    EXPECT_NEAR(chartValue(10, 1), 1.928, 0.001);
    EXPECT_NEAR(chartValue(10, 2), 1.902, 0.001);
    EXPECT_NEAR(chartValue(10, 3), 1.686, 0.001);
}

TEST_F(TransistorConfigurationsTest, ActionButtonStepsTheGraphAndTheSwitchApart)
{
    ASSERT_NE(open(5), nullptr);
    const QString captions[] = {"Graph VBE Spread", "Graph hFE Spread", "Graph Vs Change"};
    const QString descriptions[] = {"IE for changes in Supply Potential Vs.", "IE for spread of VBE values.",
                                    "IE for spread of hFE values."};
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_EQ(window->Trigger(0)->caption(), captions[press]);
        EXPECT_EQ(chart()->categoryTitle(), descriptions[press]);
        EXPECT_EQ(window->SwitchS1, 0);
    }
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(window->GraphSelector, 1);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->SwitchS1, -1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("S1 DOWN"));
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->GraphSelector, 1);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Graph VBE Spread"));
}

TEST_F(TransistorConfigurationsTest, LowSupplyChartsInMicroamperes)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("6.8")));
    EXPECT_EQ(chart()->valueTitle(), QStringLiteral("\u00B5A"));
    ASSERT_TRUE(enterSigned(0, QStringLiteral("6.9")));
    EXPECT_EQ(chart()->valueTitle(), QStringLiteral("mA"));
}

} // namespace

namespace {

// Values typed several at once: every text stays clear.
class TransistorConfigurationsTypedClearTest : public TypedClearTest<TransistorConfigurationsTest> {};

TEST_P(TransistorConfigurationsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, TransistorConfigurationsTypedClearTest,
    ::testing::Values(
        // Resistors of six figures: the collector row, long on both sides of
        // its bracket, prints whole at a smaller size, inside the page.
        TypedClearCase{4, {{0, QStringLiteral("710000")}, {2, QStringLiteral("950000")},
                           {3, QStringLiteral("314200")}, {1, QStringLiteral("442300")}}},
        // A bias of many figures ends before the waves and the axis, a row
        // above the 0V (1.0384616) or on it (0.00012345678), and one too
        // long for that room prints smaller.
        TypedClearCase{2, {{0, QStringLiteral("1.0384616")}}}, TypedClearCase{2, {{0, QStringLiteral("2.7777777")}}},
        TypedClearCase{2, {{0, QStringLiteral("0.00012345678")}}},
        TypedClearCase{2, {{0, QStringLiteral("1.03846161234567")}}}));

} // namespace
