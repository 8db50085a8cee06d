#include "TypedTexts.h"
#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"
#include "topics/electrical/RCLparallel.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("RCLparallel");

const QString Degree = QStringLiteral("\u00B0");
const QString Phi = QStringLiteral("\u00F8");
const QString Squared = QStringLiteral("\u00B2");

class RCLparallelTest : public TopicWindowFixture<RCLparallel> {
protected:
    RCLparallelTest() : TopicWindowFixture(QStringLiteral("RCLparallel")) {}

    Chart* chart() const
    {
        Plotform* graph = graphWindow();
        return graph ? graph->MSChart1 : nullptr;
    }

    // The texts of the graph window's strip.
    // The chart's series `series` (1 first) at a whole degree.
    double chartValue(int degree, int series) const { return chart()->value(degree + 1, series); }

    // The drawn text at x (drawing units), the first of that text there.
    std::optional<TextLogEntry> drawnAt(const QString& text, double x) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text && entry.x == x)
                return entry;
        }
        return std::nullopt;
    }

    static std::string joined(const QStringList& texts) { return texts.join(QLatin1Char('|')).toStdString(); }
};

// ---- Each sub-topic with its defaults -------------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    QStringList strip;            // the graph window's strip, in full
    QList<int32_t> seriesColours; // the chart's series, first to last
};

// No resistor current leaves the phasors that have length: IC or IL and
// their resultant straight up or down, a quarter turn from the right.
TEST_F(RCLparallelTest, WithoutAResistorCurrentThePhasorDiagramStillShows)
{
    const std::pair<int, int> irButtons[] = {{0, 1}, {1, 1}, {2, 2}};
    for (const auto& [subTopic, button] : irButtons) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_TRUE(enterSigned(button, QStringLiteral("0")));
        // The diagram's phase mark and the label of its reactive phasor.
        EXPECT_TRUE(picture().contains(Phi)) << picture().join(u'|').toStdString();
        const QStringList labels = picture().filter(QRegularExpression(QStringLiteral("^(IC|IL)$")));
        EXPECT_GE(labels.size(), 2) << picture().join(u'|').toStdString();
    }
}

class RCLparallelDefaultsTest : public RCLparallelTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(RCLparallelDefaultsTest, DrawsWorksOutAndChartsTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("RCL PARALLEL"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    QList<int> pairs;
    for (int i = 0; i < c.buttons.size(); ++i)
        pairs << i;
    EXPECT_EQ(shownPairs(), pairs);
    EXPECT_EQ(ToolbarStateByForm[Number], 31);
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 5, 6, 7}));

    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), 148);

    // The graph window: loaded hidden, with the caption, the strip and the
    // current waves over one cycle, one row per degree.
    Plotform* graph = graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isHidden());
    EXPECT_EQ(graph->caption(), window->caption());
    EXPECT_EQ(strip(), c.strip);
    ASSERT_EQ(chart()->rowCount(), 361);
    EXPECT_EQ(chart()->rowLabel(1), QStringLiteral("0") + Degree);
    EXPECT_EQ(chart()->rowLabel(91), QStringLiteral("90") + Degree);
    EXPECT_EQ(chart()->rowLabel(361), QStringLiteral("360") + Degree);
    EXPECT_EQ(chart()->categoryTitle(), QStringLiteral("Degrees"));
    EXPECT_EQ(chart()->valueTitle(), QStringLiteral("mA"));
    ASSERT_EQ(chart()->columnCount(), c.seriesColours.size());
    for (int series = 1; series <= chart()->columnCount(); ++series)
        EXPECT_EQ(chart()->seriesColour(series), c.seriesColours[series - 1]) << "series " << series;
    EXPECT_TRUE(services().clipboard.image().isNull()) << "the fill leaves the clipboard alone";

    // results leaves this window active and the drawing state as it found it.
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(TextOffsetX, 0);
}

const int32_t ChartGreen = platform::rgb(65, 196, 57);
const int32_t ChartMagenta = platform::rgb(139, 48, 169);
const int32_t ChartOlive = platform::rgb(132, 134, 51);
const int32_t ChartBlue = platform::rgb(38, 53, 242);
const int32_t ChartRed = platform::rgb(255, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    SubTopics, RCLparallelDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0,
                      "RC Parallel Circuit.",
                      {"Current IC", "Current IR"},
                      {"85mA", "200mA"},
                      {"Current IC = 85mA", "Current IR = 200mA", "Applied V = 5V", "Resultant I = 217.31mA",
                       "Resultant " + Phi + " = 23.03" + Degree, "IC" + Squared + " + IR" + Squared, "Resultant"},
                      {"Resultant I =", "0.085" + Squared + " + 0.20" + Squared, "= 0.21731 = 217.31mA",
                       "Resultant Phase = tan", "-1", "0.085", "0.20", "= tan", "-1", "(0.425) = 23.03" + Degree}},
                     {"IR = 200mA", "IC = 85mA", "Resultant Current = 217.31mA",
                      "Resultant Phase = 23.03" + Degree},
                     {ChartGreen, ChartRed, ChartBlue}},
        DefaultsCase{{1,
                      "RL Parallel Circuit.",
                      {"Current IL", "Current IR"},
                      {"180mA", "200mA"},
                      {"Current IL = 180mA", "Current IR = 200mA", "Applied V = 5V", "Resultant I = 269.07mA",
                       "Resultant " + Phi + " = -41.99" + Degree, "IL" + Squared + " + IR" + Squared},
                      {"Resultant I =", "0.18" + Squared + " + 0.20" + Squared, "= 0.26907 = 269.07mA",
                       "Resultant Phase = -(tan", "-1", "0.18", "0.20", ") = -(tan", "-1", "(0.90)) = -41.99" + Degree}},
                     {"IR = 200mA", "IL = 180mA", "Resultant Current = 269.07mA",
                      "Resultant Phase = -41.99" + Degree},
                     {ChartOlive, ChartBlue, ChartMagenta}},
        // An inductive excess: a negative angle and the "-( ... )" formulas.
        DefaultsCase{{2,
                      "RCL Parallel Circuit.",
                      {"Current IC", "Current IL", "Current IR"},
                      {"85mA", "180mA", "200mA"},
                      {"IR = 200mA", "IC = 85mA", "IL = 180mA", "Applied V = 5V", "Resultant I = 221.42mA",
                       "Resultant " + Phi + " = -25.41" + Degree, "(IL - IC)" + Squared + " + IR" + Squared,
                       "Resultant " + Phi + " = -( tan", "IL - IC", ")"},
                      {"Resultant I =", "(0.18 - 0.085 )" + Squared + " + 0.20" + Squared, "= 0.22142 = 221.42mA",
                       "Resultant " + Phi + " = -(tan", "-1", "0.18 - 0.085", "0.20", ") = -25.41" + Degree}},
                     {"IC = 85mA", "IL = 180mA", "IR = 200mA", "Resultant Current = 221.42mA",
                      "Resultant Phase = -25.41" + Degree},
                     {ChartBlue, ChartMagenta, ChartRed, ChartGreen}},
        DefaultsCase{{3,
                      "RCL Waveforms.",
                      {"AC Voltage V", "Resistance R", "Reactance Xc", "Reactance XL"},
                      {"100V", "1k", "2.50k", "5k"},
                      {"V = 100V", "R = 1k", "Xc = 2.50k", "XL = 5k", "IR = 100mA", "IC = 40mA", "IL = 20mA",
                       "Waveforms are re-scaled for each new value.", "0" + Degree, "360" + Degree},
                      {"IR =", "100", "1000", "= 0.10 = 100mA", "IC =", "100", "2500", "= 0.04 = 40mA", "IL =",
                       "100", "5000", "= 0.02 = 20mA"}},
                     {"IR = 100mA", "IC = 40mA", "IL = 20mA"},
                     {ChartOlive, ChartRed, ChartMagenta}}));

// ---- The chart's waves -------------------------------------------------------------

struct WaveCase {
    int subTopic;
    QList<double> at0;  // each series at 0 degrees, in mA
    QList<double> at90; // and at 90 degrees
    bool lastIsSum;     // the last series is the sum of the others
};

void PrintTo(const WaveCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class RCLparallelWaveTest : public RCLparallelTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(RCLparallelWaveTest, ChartsEachCurrentAtItsPhase)
{
    const WaveCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    const int series = chart()->columnCount();
    ASSERT_EQ(series, c.at0.size());
    for (int k = 0; k < series; ++k) {
        EXPECT_NEAR(chartValue(0, k + 1), c.at0[k], 1e-3) << "series " << k + 1;
        EXPECT_NEAR(chartValue(90, k + 1), c.at90[k], 1e-3) << "series " << k + 1;
    }
    if (!c.lastIsSum)
        return;
    for (int degree = 0; degree <= 360; ++degree) {
        double sum = 0;
        for (int k = 1; k < series; ++k)
            sum += chartValue(degree, k);
        EXPECT_NEAR(chartValue(degree, series), sum, 1e-3) << degree << " degrees";
    }
}

INSTANTIATE_TEST_SUITE_P(SubTopics, RCLparallelWaveTest,
                         ::testing::Values(
                             // IC leads IR: IC starts at 0, IR at its negative peak.
                             WaveCase{0, {0, -200, -200}, {85, 0, 85}, true},
                             // IR leads IL: IR starts at 0, IL at its negative peak.
                             WaveCase{1, {0, -180, -180}, {200, 0, 200}, true},
                             WaveCase{2, {0, -180, 85, -95}, {200, 0, 0, 200}, true},
                             WaveCase{3, {0, 40, -20}, {100, 0, 0}, false}));

// ---- Entered values -------------------------------------------------------------------

class RCLparallelEntryTest : public RCLparallelTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RCLparallelEntryTest, StoresTheValueAndRedraws)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RCLparallelEntryTest,
    ::testing::Values(
        // A negative current is stored as its magnitude, and the label shows
        // the value in use.
        EntryCase{0, 1, "-0.3", "300mA",
                  {"0.085" + Squared + " + 0.30" + Squared, "= 0.31181 = 311.81mA", "(0.2833) = 15.82" + Degree},
                  {"Current IR = 300mA", "Resultant I = 311.81mA", "Resultant " + Phi + " = 15.82" + Degree}},
        EntryCase{1, 0, "0.2", "200mA", {"(1)) = -45" + Degree}, {"Resultant I = 282.84mA"}},
        // A capacitive excess: a positive angle and no closing bracket.
        EntryCase{2, 0, "0.5", "500mA",
                  {"(0.50 - 0.18 )" + Squared + " + 0.20" + Squared, "Resultant " + Phi + " = tan",
                   "= 57.99" + Degree},
                  {"Resultant I = 377.36mA", "Resultant " + Phi + " = 57.99" + Degree,
                   "(IC - IL)" + Squared + " + IR" + Squared, "Resultant " + Phi + " = tan", "IC - IL"}},
        // Branch currents that add up to 100 A or more show 10 V.
        EntryCase{0, 1, "60", "60A", {}, {"Applied V = 5V"}},
        EntryCase{0, 0, "50", "50A", {}, {"Applied V = 10V", "Resultant I = 78.10A"}, {}, -1, {{1, "60"}}},
        EntryCase{3, 0, "200", "200V", {"= 0.20 = 200mA", "= 0.08 = 80mA", "= 0.04 = 40mA"},
                  {"IR = 200mA", "IC = 80mA", "IL = 40mA"}},
        // The value-entry window makes a zero resistance 1 ohm, with its message.
        EntryCase{3, 1, "0", "1R", {"= 100 = 100A"}, {"IR = 100A"}, "Input changed."}));

// ---- Results that cannot be worked out ------------------------------------------------

class RCLparallelTypedTest : public RCLparallelTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(RCLparallelTypedTest, ShowsTheLimitOrTheWordAndNoStaleValue)
{
    const TypedCase& c = GetParam();
    checkTyped(c);
    EXPECT_EQ(notNumbers(strip()), QStringList());
    for (int degree = 0; degree <= 360; degree += 45) {
        for (int series = 1; series <= chart()->columnCount(); ++series) {
            const double value = chartValue(degree, series);
            EXPECT_FALSE(std::isinf(value)) << degree << " degrees, series " << series;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RCLparallelTypedTest,
    ::testing::Values(
        // With no resistor current the resultant is wholly reactive: +90°
        // leading, -90° lagging.
        TypedCase{0, {{1, "0"}}, {"Current IR = 0A", "Resultant I = 85mA", "Resultant " + Phi + " =  90" + Degree},
                  {"(undefined) =  90" + Degree}},
        TypedCase{1, {{1, "0"}}, {"Resultant I = 180mA", "Resultant " + Phi + " = -90" + Degree}, {}},
        TypedCase{2, {{2, "0"}}, {"Resultant I = 95mA", "Resultant " + Phi + " = -90" + Degree},
                  {") = -90" + Degree}},
        // A resultant of 0 A has no phase.
        TypedCase{0, {{1, "0"}, {0, "0"}}, {"Resultant I = 0A", "Resultant " + Phi + " = undefined"},
                  {"(undefined) = undefined"}},
        TypedCase{2, {{2, "0"}, {0, "0.18"}}, {"Resultant I = 0A", "Resultant " + Phi + " = undefined"},
                  {" = undefined"}},
        // Equal reactive currents cancel: the resultant is IR, in phase.
        TypedCase{2, {{0, "0.18"}}, {"Resultant I = 200mA", "Resultant " + Phi + " =  0" + Degree},
                  {"(0.18 - 0.18 )" + Squared}},
        // A resultant beyond the single range.
        TypedCase{0, {{0, nearSingleMax()}, {1, nearSingleMax()}},
                  {"Resultant I = out of range", "Resultant " + Phi + " =  45" + Degree}, {}},
        // A resistance that reads as 0 shorts the resistor branch.
        TypedCase{3, {{1, zeroInSingle()}}, {"IR = undefined", "IC = 40mA"}, {"= undefined"}}));

// A zero resistor current stays 0: no later redraw shows another value.
TEST_F(RCLparallelTest, ZeroResistorCurrentStaysZeroOnRedraw)
{
    for (int subTopic : {0, 1}) {
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_TRUE(enterSigned(1, QStringLiteral("0")));
        window->resize(window->width() + 20, window->height());
        processEvents();
        window->results();
        EXPECT_EQ(window->ResistorCurrent, 0.0);
        EXPECT_TRUE(picture().contains(QStringLiteral("Current IR = 0A"))) << joined(picture());
        EXPECT_TRUE(strip().contains(QStringLiteral("IR = 0A"))) << joined(strip());
        // The resistor's wave is flat.
        const int resistorSeries = subTopic == 0 ? 2 : 1;
        for (int degree = 0; degree <= 360; degree += 30)
            EXPECT_EQ(chartValue(degree, resistorSeries), 0) << degree << " degrees";
    }
}

// ---- The chart's unit -----------------------------------------------------------------

struct UnitCase {
    int subTopic;
    QList<std::pair<int, QString>> entries;
    QString unit;
};

void PrintTo(const UnitCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " to " << c.unit.toStdString();
}

class RCLparallelUnitTest : public RCLparallelTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(RCLparallelUnitTest, ChartsInTheUnitOfTheLargestCurrent)
{
    const UnitCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterSigned(button, typed));
    EXPECT_EQ(chart()->valueTitle(), c.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, RCLparallelUnitTest,
    ::testing::Values(UnitCase{0, {{1, "60"}, {0, "50"}}, "A"},
                      // Exactly 1 A is charted in mA, exactly 1 mA in µA.
                      UnitCase{2, {{2, "1"}, {0, "0.18"}}, "mA"},
                      UnitCase{0, {{0, "0"}, {1, "0.001"}}, "\u00B5A"},
                      UnitCase{3, {{0, "1"}, {1, "1"}}, "mA"},
                      UnitCase{3, {{0, "2"}, {1, "1"}}, "A"},
                      UnitCase{3, {{0, "1"}, {1, "1000"}}, "\u00B5A"}));

// ---- Set-up and the graph window ---------------------------------------------------

// Every set-up restores the defaults; the waveforms' own values come back
// with their set-up.
TEST_F(RCLparallelTest, SettingUpRestoresTheDefaults)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("0.5")));
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("85mA"));
    EXPECT_EQ(window->CapacitorCurrent, 0.085);

    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterSigned(1, QStringLiteral("250")));
    ASSERT_TRUE(enterSigned(3, QStringLiteral("100")));
    ASSERT_NE(open(3), nullptr);
    QStringList labels;
    for (int index : shownPairs())
        labels << window->InputLabel(index)->caption();
    EXPECT_EQ(labels, QStringList({"100V", "1k", "2.50k", "5k"}));

    // A resize keeps what was entered.
    ASSERT_TRUE(enterSigned(0, QStringLiteral("50")));
    window->resize(window->width() + 20, window->height());
    processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("V = 50V"))) << joined(picture());
}

TEST_F(RCLparallelTest, SettingUpClosesTheGraphWindowAndAClickHidesIt)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(shell::showWindow(QStringLiteral("Plotform")), nullptr);
    ASSERT_TRUE(shell::windowShown(QStringLiteral("Plotform")));
    ASSERT_NE(open(1), nullptr);
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));
    // The graph window of the new sub-topic waits, filled, to be shown.
    EXPECT_EQ(graphWindow()->caption(), window->caption());
    EXPECT_TRUE(strip().contains(QStringLiteral("IL = 180mA")));

    shell::showWindow(QStringLiteral("Plotform"));
    emit window->Picture1->clicked();
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));
}

// The graph window's strip is written at zoom step 0, and the zoom stays.
TEST_F(RCLparallelTest, StripIsWrittenAtTheFirstZoomStep)
{
    ASSERT_NE(open(2), nullptr);
    const double plainSize = graphWindow()->Picture1->textLog().first().pointSize;
    TextSizeIncrease = 2;
    window->results();
    EXPECT_EQ(TextSizeIncrease, 2);
    EXPECT_EQ(graphWindow()->Picture1->textLog().first().pointSize, plainSize);
}

// ---- The waveforms' scale -------------------------------------------------------------

// The three wave labels stand at the waves' peaks: the waves share 75 units
// of amplitude, whatever the voltage.
TEST_F(RCLparallelTest, WavesKeepTheirSizeAndShowTheCurrentsProportions)
{
    ASSERT_NE(open(3), nullptr);
    const auto labelY = [&](const char* text, double x) {
        const auto entry = drawnAt(QString::fromUtf8(text), x);
        return entry ? entry->y : -1.0;
    };
    // 180 - 46.875 - 7 - 10 drawing units for IR, at the vertical scale 1.28.
    const double ir = labelY("IR", 110);
    EXPECT_NEAR(ir, std::round((180 - 46.875 - 17) * 1.28), 1);
    const double ic = labelY("IC", 210);
    const double il = labelY("IL", 360);

    ASSERT_TRUE(enterSigned(0, QStringLiteral("200")));
    EXPECT_EQ(labelY("IR", 110), ir);
    EXPECT_EQ(labelY("IC", 210), ic);
    EXPECT_EQ(labelY("IL", 360), il);

    // Equal oppositions: three amplitudes of 25 units.
    ASSERT_TRUE(enterSigned(1, QStringLiteral("1000")));
    ASSERT_TRUE(enterSigned(2, QStringLiteral("1000")));
    ASSERT_TRUE(enterSigned(3, QStringLiteral("1000")));
    const double equal = std::round((180 - 25 - 17) * 1.28);
    EXPECT_NEAR(labelY("IR", 110), equal, 1);
    EXPECT_NEAR(labelY("IC", 210), equal, 1);
    EXPECT_NEAR(labelY("IL", 360), equal, 1);
}

// ---- Notes ----------------------------------------------------------------------------

TEST_F(RCLparallelTest, NotesFillTheParagraphsOfEachSubTopic)
{
    const QList<QList<bool>> filled = {
        {true, true, false, false}, {true, true, true, true}, {true, true, true, true}, {true, true, true, false}};
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(!notes[k].isEmpty(), filled[subTopic][k]) << "sub-topic " << subTopic << " paragraph " << k;
        if (subTopic == 0)
            EXPECT_TRUE(notes[0].startsWith("Currents IR and IC are 90" + Degree + " out of phase"));
        if (subTopic == 1)
            EXPECT_EQ(notes[3], QStringLiteral("The negative phase angle indicates a lagging or inductive circuit."));
        if (subTopic == 2) {
            EXPECT_TRUE(notes[1].endsWith(Phi + QStringLiteral(".")));
            EXPECT_EQ(notes[3], QStringLiteral("The tan-1 scientific calculator function will return the phase angle."));
        }
        if (subTopic == 3)
            EXPECT_TRUE(notes[1].contains("\u00B190" + Degree));
    }
}

// ---- Speed ------------------------------------------------------------------------------

// A redraw, the graph window's chart of 361 rows included, is instant.
TEST_F(RCLparallelTest, RedrawIsFast)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            window->results();
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        EXPECT_LT(best, timeLimit(5)) << "sub-topic " << subTopic;
    }
}

// ---- Texts clear of the figure at typed values ----------------------------------------

// The phasor names stand clear of the circuit's strokes and of the other
// phasors, however long or short a phasor the typed values give.
class RCLparallelTypedClearTest : public TypedClearTest<RCLparallelTest> {};

TEST_P(RCLparallelTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RCLparallelTypedClearTest,
    ::testing::Values(
        // A short leading current beside a long in-phase one.
        TypedClearCase{0, {{0, "0.0083"}}},
        // A resultant rising towards the circuit's wires.
        TypedClearCase{2, {{1, "0.001"}, {0, "0.1"}}}, TypedClearCase{2, {{1, "0.001"}, {0, "0.4"}, {2, "0.25"}}},
        // A long resultant current in the calculations' first row.
        TypedClearCase{2, {{1, "0.01001"}, {0, "0.0001001"}}},
        // A phase row of a seven-figure current with an exponent prints
        // whole at a smaller size.
        TypedClearCase{1, {{1, "13.84"}, {0, "0.001001"}}}));

} // namespace

// The branch currents as typed, every figure shown (not 1.01A for 1.005).
class RCLparallelTypedTexts : public TypedTextsTest<RCLparallelTest> {};

TEST_F(RCLparallelTypedTexts, TypedValuesPrintEveryFigureTyped)
{
    expectTypedTexts({
        TypedTextCase{0, 0, "1.005", "Current IC = 1.005A"},
        TypedTextCase{1, 0, "2.655", "Current IL = 2.655A"},
        TypedTextCase{2, 2, "0.125505", "IR = 125.505mA"},
    });
}
