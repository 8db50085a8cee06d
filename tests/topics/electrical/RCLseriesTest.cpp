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
#include "topics/electrical/RCLseries.h"

#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <map>
#include <cmath>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("RCLseries");

const QString Micro = QStringLiteral("\u00B5");
const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");

class RCLseriesTest : public TopicWindowFixture<RCLseries> {
protected:
    RCLseriesTest() : TopicWindowFixture(QStringLiteral("RCLseries")) {}

    // Row `row` (1 = 0 degrees) of the chart: its label and its series.
    QString chartLabel(int row) const { return graphWindow()->MSChart1->rowLabel(row); }
    double chartValue(int row, int series) const { return graphWindow()->MSChart1->value(row, series); }

    // The texts of the drawing and the page, for messages.
    static std::string joined(const QStringList& texts) { return texts.join(QLatin1Char('|')).toStdString(); }

    void expectDrawn(const QStringList& expected) const
    {
        const QStringList texts = picture();
        for (const QString& text : expected)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString() << "\n in " << joined(texts);
    }
};

// ---- Each sub-topic with its defaults ------------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    bool graph; // the graph button is offered
    int pageHeight;
};

class RCLseriesDefaultsTest : public RCLseriesTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(RCLseriesDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("RCL SERIES"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(visibleToolbarButtons(), c.graph ? QList<int>({1, 2, 3, 4, 5, 6, 7}) : QList<int>({1, 2, 3, 4, 6, 7}));

    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // Every redraw loads the graph window, hidden.
    ASSERT_NE(graphWindow(), nullptr);
    EXPECT_TRUE(graphWindow()->isHidden());
    EXPECT_EQ(strip().isEmpty(), !c.graph);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, RCLseriesDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "RC Series Circuit.", {"VR", "VC"}, {"5V", "10V"},
                      {"R", "C", "I", "VR", "VC", "VR = 5V", "VC = 10V", "I = 500\u00B5A", "Resultant Voltage = 11.18V",
                       "Resultant Phase = -63.43\u00B0", "Resultant", "VC\u00B2 + VR\u00B2",
                       // The lagging angle's formula carries its minus, as the page's does.
                       "Phase Angle \u00F8 = -(tan", ")"},
                      {"Resultant =", "10\u00B2 + 5\u00B2", "= 11.18 = 11.18V", "Phase Angle \u00F8 = -(tan", "-1", "10", "5", ") = -63.43\u00B0"}},
                     true, 148},
        // The picture's phase is the page's, to the hundredth (not 58°).
        DefaultsCase{{1, "RL Series Circuit.", {"VR", "VL"}, {"5V", "8V"},
                      {"R", "L", "VR", "VL", "VR = 5V", "VL = 8V", "I = 500\u00B5A", "Resultant Voltage = 9.43V",
                       "Resultant Phase = 57.99\u00B0", "Resultant.", "VL\u00B2 + VR\u00B2"},
                      {"Resultant =", "8\u00B2 + 5\u00B2", "= 9.43 = 9.43V", "Phase Angle \u00F8 = tan", "-1", "8", "5", "= 57.99\u00B0"}},
                     true, 148},
        DefaultsCase{{2, "RCL Series Circuit.", {"VR", "VC", "VL"}, {"5V", "10V", "25V"},
                      {"R", "C", "L", "5V", "10V", "25V", "VR = 5V", "VC = 10V", "VL = 25V", "Current I = 500\u00B5A",
                       "Resultant or Applied Voltage = 15.81V", "Resultant Phase = 71.57\u00B0",
                       "(VL - VC)\u00B2 + VR\u00B2"},
                      {"Resultant =", "(25 - 10)\u00B2 + 5\u00B2", "= 15.81 = 15.81V", "Phase Angle \u00F8 = tan", "-1", "25 - 10", "5",
                       "= 71.57\u00B0"}},
                     true, 148},
        DefaultsCase{{3, "Series RC Voltages.", {"Voltage VR", "Voltage VC"}, {"45V", "60V"},
                      {"V", "VR", "VC", "Voltage across R = 45V", "Voltage across C = 60V", "Applied Voltage V = 75V",
                       "Angle \u00F8 = -53.13\u00B0", "Base", "Opposite", "Hypotenuse", "Vr", "Vc", "Check",
                       "VR = V \u00D7 Cos \u00F8", "VC = V \u00D7 Sin \u00F8", "Phase angle \u00F8 = -(tan", ")"},
                      {"V =", "45\u00B2 + 60\u00B2", "= 75 = 75V", "Phase angle \u00F8= -(tan", "-1", "60", "45", ") = -53.13\u00B0", "Check",
                       "VR = 75 \u00D7 Cos (-53.13) = 45 = 45V", "VC = 75 \u00D7 Sin (53.13) = 60 = 60V"}},
                     false, 167},
        DefaultsCase{{4, "Series RC Phase Angle.", {"Resistor R", "Reactance Xc"}, {"3k", "5k"},
                      {"Resistor R = 3k", "Reactance Xc = 5k", "Impedance Z = 5.83k", "Angle \u00F8 = -59.04\u00B0",
                       "3k", "5k", "5.83k", "R", "Xc", "Z", ")"},
                      {"Z =", "3000\u00B2 + 5000\u00B2", "= 5830.95 = 5.83k", "Phase angle \u00F8 = - (tan", "-1", "5000", "3000",
                       ") = -59.04\u00B0"}},
                     false, 148},
        DefaultsCase{{5, "Series RL Phase Angle.", {"Resistor R", "Reactance XL"}, {"3k", "3.50k"},
                      {"Resistor R = 3k", "Reactance XL = 3.50k", "Impedance Z = 4.61k", "Angle \u00F8 = 49.40\u00B0",
                       "R", "XL", "Z"},
                      {"Z =", "3000\u00B2 + 3500\u00B2", "= 4609.77 = 4.61k", "Phase angle \u00F8 = tan", "-1", "3500", "3000",
                       "= 49.40\u00B0"}},
                     false, 148},
        DefaultsCase{{6, "Using Sin and Cos Trigonometric Functions.", {"Applied Voltage", "Resultant \u00F8"},
                      {"100V", " 45\u00B0"},
                      {"Applied Voltage = 100V", "Phase angle =  45\u00B0", "VR = 70.71V", "VL = 70.71V", "100V",
                       "70.71V", "V",
                       "VR or base = Cos(\u00F8) \u00D7 Applied Voltage or Hypotenuse.",
                       "VL or height = Sin(\u00F8) \u00D7 Applied Voltage or Hypotenuse."},
                      {"VR = Cos(45) \u00D7 100", "= 70.71 = 70.71V", "VL = Sin(45) \u00D7 100", "= 70.71 = 70.71V"}},
                     false, 148}));

// ---- The graph window ------------------------------------------------------------

struct GraphCase {
    int subTopic;
    QStringList strip;          // the caption strip's texts, in order
    QList<int32_t> colours;     // of series 1 to 4
    QList<double> at90;         // series 1 to 4 at 90 degrees
};

void PrintTo(const GraphCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class RCLseriesGraphTest : public RCLseriesTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(RCLseriesGraphTest, WritesTheStripAndPlotsOneCycle)
{
    const GraphCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    Plotform* graph = graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isHidden());
    EXPECT_EQ(graph->caption(), window->caption());
    EXPECT_EQ(strip(), c.strip);

    const Chart& chart = *graph->MSChart1;
    EXPECT_EQ(chart.categoryTitle(), QStringLiteral("Degrees"));
    EXPECT_EQ(chart.valueTitle(), QStringLiteral("V"));
    EXPECT_EQ(chart.categorySpacing(), 90);
    ASSERT_EQ(chart.rowCount(), 361);
    EXPECT_EQ(chartLabel(1), QStringLiteral("0") + Degree);
    EXPECT_EQ(chartLabel(91), QStringLiteral("90") + Degree);
    EXPECT_EQ(chartLabel(361), QStringLiteral("360") + Degree);
    for (int series = 1; series <= 4; ++series) {
        EXPECT_EQ(chart.seriesColour(series), c.colours[series - 1]) << series;
        EXPECT_NEAR(chartValue(91, series), c.at90[series - 1], 1e-5) << series;
        // Every curve starts and ends a cycle at the same value.
        EXPECT_NEAR(chartValue(1, series), chartValue(361, series), 1e-4) << series;
    }
    EXPECT_TRUE(services().clipboard.image().isNull()) << "the fill leaves the clipboard alone";

    // A click on the drawing hides the graph window with the notes.
    shell::showWindow(QStringLiteral("Plotform"));
    window->Picture1->clicked();
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));
}

const int32_t Green = platform::rgb(65, 196, 57);
const int32_t Magenta = platform::rgb(139, 48, 169);
const int32_t LightRed = platform::rgb(255, 0, 0);
const int32_t LightBlue = platform::rgb(38, 53, 242);
const int32_t DarkBlue = platform::rgb(5, 13, 168);
const int32_t Brown = platform::rgb(132, 134, 51);

INSTANTIATE_TEST_SUITE_P(
    SubTopics, RCLseriesGraphTest,
    ::testing::Values(
        // Sub-topics 0 and 1 plot the current at a quarter of VR's height.
        GraphCase{0,
                  {"VR = 5V", "VC = 10V", "I = 500\u00B5A", "Resultant Voltage = 11.18V",
                   "Resultant Phase = -63.43\u00B0"},
                  {Green, Magenta, LightBlue, DarkBlue},
                  {5, 0, 5, 1.25}},
        GraphCase{1,
                  {"VR = 5V", "VL = 8V", "Resultant Voltage = 9.43V", "Resultant Phase = 57.99\u00B0"},
                  {Green, LightRed, Brown, DarkBlue},
                  {5, 0, 5, 1.25}},
        GraphCase{2,
                  {"VR = 5V", "VC = 10V", "VL = 25V", "Resultant Voltage = 15.81V", "Resultant Phase = 71.57\u00B0"},
                  {Green, Magenta, LightRed, LightBlue},
                  {5, 0, 0, 5}}));

// The value axis takes its unit from the resultant alone; there is no kV.
// Resolving the applied voltage at whole quarter turns: the part that is 0
// shows as 0, not as what the degree conversion leaves ("-4.37\u00B5V").
TEST_F(RCLseriesTest, WholeQuarterTurnsResolveExactly)
{
    const TypedCase cases[] = {
        {6, {{1, "90"}}, {"VR = 0V", "VL = 100V"}, {"= 0 = 0V"}},
        {6, {{1, "180"}}, {"VR = -100V", "VL = 0V"}, {"= 0 = 0V"}},
        {6, {{1, "270"}}, {"VR = 0V", "VL = -100V"}, {"= 0 = 0V"}},
    };
    for (const TypedCase& c : cases) {
        checkTyped(c);
        for (const QStringList& texts : {picture(), calculations()})
            EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("E-"))) << texts.join(u'|').toStdString();
    }
}

TEST_F(RCLseriesTest, ChartUnitFollowsTheResultant)
{
    const struct {
        QString vr, vc;
        QString unit;
        double vrAt90;
    } cases[] = {
        {"0.5", "0.5", "mV", 500},
        {"0.0005", "0.0005", Micro + "V", 500},
        {"3000", "4000", "V", 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit.toStdString());
        ASSERT_NE(open(0), nullptr);
        ASSERT_TRUE(enterValue(window, 0, c.vr));
        ASSERT_TRUE(enterValue(window, 1, c.vc));
        EXPECT_EQ(graphWindow()->MSChart1->valueTitle(), c.unit);
        EXPECT_NEAR(chartValue(91, 1), c.vrAt90, c.vrAt90 * 1e-5);
        EXPECT_NEAR(chartValue(91, 4), c.vrAt90 / 4, c.vrAt90 * 1e-5);
    }
}

TEST_F(RCLseriesTest, SetUpClosesTheGraphWindowAndOnlyTheFirstThreeOfferIt)
{
    ASSERT_NE(open(0), nullptr);
    QPointer<Form> before = shell::loadedWindow(QStringLiteral("Plotform"));
    ASSERT_FALSE(before.isNull());
    ASSERT_NE(open(3), nullptr);
    processEvents();
    EXPECT_TRUE(before.isNull()) << "the set-up unloads the graph window";
    // The redraw loads it again, hidden, with nothing on its strip.
    ASSERT_NE(graphWindow(), nullptr);
    EXPECT_TRUE(strip().isEmpty());
    EXPECT_EQ(ToolbarStateByForm[Number], 15);
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(ToolbarStateByForm[Number], 31);
}

// ---- Entered values -------------------------------------------------------------

class RCLseriesEntryTest : public RCLseriesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RCLseriesEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RCLseriesEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "30", "30V", {"10\u00B2 + 30\u00B2", "= 31.62 = 31.62V", ") = -18.43\u00B0"},
                  {"VR = 30V", "Resultant Voltage = 31.62V", "Resultant Phase = -18.43\u00B0", "I = 500\u00B5A"}},
        // The demonstration current is 1 mA from a voltage sum of 100 up.
        EntryCase{0, 1, "95", "95V", {"95\u00B2 + 5\u00B2", "= 95.13 = 95.13V"}, {"I = 1mA"}},
        EntryCase{0, 1, "94.99", "94.99V", {}, {"I = 500\u00B5A"}},
        EntryCase{0, 0, "0", "1V", {"10\u00B2 + 1\u00B2"}, {"VR = 1V"}, "Input changed."},
        // The RL angle on the picture is the one the page's arctangent
        // works out: 67.38 degrees, not a whole 67.
        EntryCase{1, 1, "12", "12V", {"12\u00B2 + 5\u00B2", "= 13 = 13V", "= 67.38\u00B0"},
                  {"Resultant Phase = 67.38\u00B0"}},
        EntryCase{2, 1, "25", "25V", {"(25 - 25)\u00B2 + 5\u00B2", "= 5 = 5V", "25 - 25", "=  0\u00B0"},
                  {"Resultant or Applied Voltage = 5V", "Resultant Phase =  0\u00B0", "(VC - VL)\u00B2 + VR\u00B2",
                   "VC - VL"}},
        EntryCase{2, 1, "40", "40V", {"(40 - 25)\u00B2 + 5\u00B2", "40 - 25", ") = -71.57\u00B0"},
                  {"Resultant Phase = -71.57\u00B0", "(VC - VL)\u00B2 + VR\u00B2"}},
        // A lagging angle's formula on the picture carries the page's minus:
        // tan-1 ((3.3 - 2.655) / 47) alone is +0.79 degrees.
        EntryCase{.subTopic = 2, .button = 2, .typed = "2.655", .label = "2.655V",
                  .worked = {"Phase Angle \u00F8 = -(tan", ") = -0.79\u00B0"},
                  .drawn = {"Resultant Phase = -0.79\u00B0", "Phase Angle \u00F8 = -(tan", ")"},
                  .typedFirst = {{0, "47"}, {1, "3.3"}}},
        EntryCase{3, 0, "30", "30V",
                  {"30\u00B2 + 60\u00B2", "= 67.08 = 67.08V", ") = -63.43\u00B0", "VR = 67.08 \u00D7 Cos (-63.43) = 30 = 30V"},
                  {"Voltage across R = 30V", "Applied Voltage V = 67.08V", "Angle \u00F8 = -63.43\u00B0"}},
        EntryCase{4, 0, "5000", "5k", {"5000\u00B2 + 5000\u00B2", "= 7071.07 = 7.07k", ") = -45\u00B0"},
                  {"Impedance Z = 7.07k", "Angle \u00F8 = -45\u00B0", "7.07k", "5k"}},
        EntryCase{5, 1, "3000", "3k", {"3000\u00B2 + 3000\u00B2", "= 4242.64 = 4.24k", "=  45\u00B0"},
                  {"Impedance Z = 4.24k", "Angle \u00F8 =  45\u00B0"}},
        EntryCase{6, 0, "50", "50V", {"VR = Cos(45) \u00D7 50", "= 35.36 = 35.36V", "VL = Sin(45) \u00D7 50"},
                  {"Applied Voltage = 50V", "VR = 35.36V", "VL = 35.36V"}},
        // Sides a hair below a half (70.8549986...) round down as they stand.
        EntryCase{6, 0, "100.2041", "100.2041V", {"= 70.85 = 70.85V"}, {"VR = 70.85V", "VL = 70.85V"}},
        EntryCase{6, 1, "30", " 30\u00B0", {"VR = Cos(30) \u00D7 100", "= 86.60 = 86.60V", "= 50 = 50V"},
                  {"Phase angle =  30\u00B0", "VR = 86.60V", "VL = 50V"}},
        // A positive angle above 360 is held at 360 without a message.
        EntryCase{6, 1, "400", " 360\u00B0", {"VR = Cos(360) \u00D7 100", "= 100 = 100V"},
                  {"Phase angle =  360\u00B0", "VR = 100V"}}));

// Sub-topic 2 writes its formulas with the larger reactance first, further
// right when that is VL.
TEST_F(RCLseriesTest, RclFormulasMoveWithTheLargerReactance)
{
    const auto rootX = [&](const QString& text) {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return entry.x;
        }
        return -1.0;
    };
    ASSERT_NE(open(2), nullptr);
    const double inductive = rootX(QStringLiteral("Resultant ="));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("30")));
    const double capacitive = rootX(QStringLiteral("Resultant ="));
    EXPECT_NEAR(inductive - capacitive, 100, 1e-6);
    expectDrawn({QStringLiteral("(VC - VL)") + Squared + QStringLiteral(" + VR") + Squared});
}

// Each voltage arrow stands beside its component, its label centred in the
// arrow's gap (sub-topics 0 and 1) or starting at the arrow (sub-topic 2).
TEST_F(RCLseriesTest, VoltageArrowsStandBesideTheirComponents)
{
    const struct {
        int subTopic;
        QString label;
        double x;       // centre, or left end for sub-topic 2
        double top;     // of the label, before the vertical scale
    } cases[] = {
        {0, "VR", 368, 79 - 17 - 13}, {0, "VC", 368, 132 - 15 - 13}, {1, "VR", 368, 79 - 17 - 13},
        {1, "VL", 368, 132 - 15 - 13}, {2, "5V", 373, 81 - 16 - 13}, {2, "10V", 373, 124 - 10 - 13},
        {2, "25V", 373, 176 - 15 - 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        ASSERT_NE(open(c.subTopic), nullptr);
        const QList<TextLogEntry> log = window->Picture1->textLog();
        const auto entry = std::find_if(log.begin(), log.end(), [&](const TextLogEntry& e) { return e.text == c.label; });
        ASSERT_NE(entry, log.end());
        EXPECT_NEAR(c.subTopic == 2 ? entry->x : entry->x + entry->width / 2, c.x, 1);
        EXPECT_NEAR(entry->y, c.top * 1.28, 2);
    }
}

// A set-up writes the defaults of the chosen sub-topic only; entered values
// last while it stays shown.
TEST_F(RCLseriesTest, SetUpRestoresOnlyTheChosenSubTopicsDefaults)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("30")));
    EXPECT_FLOAT_EQ(window->AppliedVoltage, std::sqrt(30.0 * 30 + 60 * 60));
    window->results();
    EXPECT_EQ(window->VoltageVR, 30);
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->VoltageVR, 30) << "sub-topic 4 leaves VR alone";
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(window->VoltageVR, 45);
    EXPECT_EQ(window->VoltageVC, 60);
    expectDrawn({QStringLiteral("Applied Voltage V = 75V")});
}

// ---- Sine and cosine: the resultant's quadrant --------------------------------------
// Beyond 90 degrees VR is negative; the resultant V still leads VR by the
// phase angle itself, so its waveform is not drawn half a cycle off.

TEST_F(RCLseriesTest, ResultantWaveLeadsByThePhaseAngleInEveryQuadrant)
{
    ASSERT_NE(open(6), nullptr);
    const struct {
        QString typed;
        double lead;
    } cases[] = {{"0", 0}, {"45", 45}, {"90", 90}, {"135", 135}, {"180", 180}, {"225", 225}, {"300", -60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(enterValue(window, 1, c.typed));
        const RCLseries::SinCosFigure figure = window->sinCosFigure();
        EXPECT_NEAR(figure.resultantAngle, c.lead, 1e-3);
        // The two parts are those of the applied voltage at that angle.
        const double radians = c.typed.toDouble() * 0.017453292;
        EXPECT_NEAR(figure.vr, 100 * std::cos(radians), 1e-3);
        EXPECT_NEAR(figure.vl, 100 * std::sin(radians), 1e-3);
        EXPECT_NEAR(std::abs(figure.amplitudeR) + std::abs(figure.amplitudeL) + figure.amplitudeV, 120, 1e-3);
    }
}

// The green V curve drawn on the axes is the sum of the VR and VL curves at
// every point where it is drawn, whatever the angle.
TEST_F(RCLseriesTest, DrawnResultantWaveIsTheSumOfItsParts)
{
    ASSERT_NE(open(6), nullptr);
    const QColor green = *paletteColour(DarkGreen);
    const QColor blue = *paletteColour(Blue);
    const QColor red = *paletteColour(Red);
    for (const char* typed : {"30", "135", "225", "300"}) {
        SCOPED_TRACE(typed);
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(typed)));
        // The end point of each curve's segment, by its x on the axes (50 to 230).
        std::map<int, double> v, r, l;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            const int x = static_cast<int>(std::lround(shape.to.x()));
            if (shape.kind != ShapeLogEntry::Line || x <= 51 || x > 230 || shape.to.y() == shape.from.y())
                continue;
            if (shape.colour == green)
                v[x] = shape.to.y();
            else if (shape.colour == blue)
                r[x] = shape.to.y();
            else if (shape.colour == red)
                l[x] = shape.to.y();
        }
        window->Picture1->setShapeRecording(false);
        ASSERT_GT(v.size(), 40u);
        const double axis = 120 * 1.28;
        for (const auto& [x, y] : v) {
            if (r.count(x) && l.count(x))
                EXPECT_NEAR(y - axis, (r[x] - axis) + (l[x] - axis), 2) << "x " << x; // half a unit apart at most
        }
    }
}

// V runs over the axes' whole width, as VR and VL do, however far it leads
// or lags them.
TEST_F(RCLseriesTest, ResultantWaveRunsOverTheWholeAxes)
{
    ASSERT_NE(open(6), nullptr);
    const QColor green = *paletteColour(DarkGreen);
    for (const char* typed : {"45", "90", "270", "300"}) {
        SCOPED_TRACE(typed);
        window->Picture1->setShapeRecording(true);
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(typed)));
        // The curve's one-unit steps, by where they end.
        double first = 1000;
        double last = -1000;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Line && shape.colour == green
                && std::abs(shape.to.x() - shape.from.x() - 1) < 1e-3) {
                first = std::min(first, shape.to.x());
                last = std::max(last, shape.to.x());
            }
        }
        window->Picture1->setShapeRecording(false);
        EXPECT_NEAR(first, 51, 1e-3);
        EXPECT_NEAR(last, 230, 1e-3);
    }
}

// ---- Notes --------------------------------------------------------------------------

TEST_F(RCLseriesTest, NotesGiveFourParagraphsForEverySubTopic)
{
    const struct {
        int subTopic;
        int quoted;
        QString text;
    } cases[] = {
        {0, 1, "Voltage VC can be found using AC Ohm's Law where VC = Xc \u00D7 I."},
        {0, 3, "As this is a capacitive circuit the resultant voltage phase angle will lag the current I."},
        {1, 1, "VR and VL are a result of the values for R, XL (inductive reactance) and the series current."},
        {2, -1, {}},
        {3, 0, "In the series RC circuit, voltages developed across R and C have a 90\u00B0 phase relationship."},
        {3, 3, "The phase angle is always negative as the capacitor voltage lags the series circuit current."},
        {4, -1, {}},
        {5, -1, {}},
        {6, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (const QString& paragraph : notes)
            EXPECT_FALSE(paragraph.isEmpty());
        if (c.quoted >= 0)
            EXPECT_EQ(notes[c.quoted], c.text);
        EXPECT_EQ(registry().loadedForm(QStringLiteral("Theory"))->caption(), window->caption());
    }
    ASSERT_NE(open(0), nullptr);
    window->TheoryButton();
    EXPECT_TRUE(TheoryText1.contains(QStringLiteral("90\u00B0"))) << TheoryText1.toStdString();
    EXPECT_TRUE(TheoryText1.endsWith(QStringLiteral("phase angle of the resultant (applied) voltage.")));
}

// ---- Results that cannot be worked out -------------------------------------------------
// Without a resistor voltage or resistance the angle is its limit, 90
// degrees; with neither side it is undefined, and a resultant beyond single
// precision is out of range, never a stale or infinite value.

class RCLseriesUnworkableTest : public RCLseriesTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(RCLseriesUnworkableTest, ShowsTheLimitOrTheWord)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RCLseriesUnworkableTest,
    ::testing::Values(
        TypedCase{0, {{0, zeroInSingle()}}, {"Resultant Voltage = 10V", "Resultant Phase = -90\u00B0"}, {"= -90\u00B0"}},
        TypedCase{0, {{0, zeroInSingle()}, {1, zeroInSingle()}},
                  {"Resultant Voltage = 0V", "Resultant Phase = undefined"}, {"= undefined"}},
        // The worked lines of such numbers run past the page's edge.
        TypedCase{2, {{0, nearSingleMax()}, {1, nearSingleMax()}}, {"Resultant or Applied Voltage = out of range"}, {}},
        TypedCase{3, {{0, nearSingleMax()}, {1, nearSingleMax()}},
                  {"Applied Voltage V = out of range", "Angle \u00F8 = -45\u00B0"}, {}},
        TypedCase{4, {{0, zeroInSingle()}, {1, zeroInSingle()}},
                  {"Impedance Z = 0R", "Angle \u00F8 = undefined"}, {") = undefined"}},
        TypedCase{5, {{0, zeroInSingle()}}, {"Angle \u00F8 =  90\u00B0"}, {"=  90\u00B0"}},
        TypedCase{5, {{0, nearSingleMax()}, {1, nearSingleMax()}}, {"Impedance Z = out of range"}, {}},
        TypedCase{6, {{0, zeroInSingle()}}, {"VR = 0V", "VL = 0V"}, {"= 0 = 0V"}}));

// ---- Typed values worked in full ---------------------------------------------------
// A side on a decimal half rounds away from zero, as a calculator working
// the typed angle and voltage gives it.

class RCLseriesTypedWorkedTest : public RCLseriesTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(RCLseriesTypedWorkedTest, PrintsTheTrueValues)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, RCLseriesTypedWorkedTest,
    ::testing::Values(TypedCase{6, {{1, "30"}, {0, "2.05"}}, {"VL = 1.03V"}, {"VL = Sin(30) \u00D7 2.05 | = 1.03 = 1.03V"}}));

// ---- Redraw time -----------------------------------------------------------------

template <typename Operation>
double bestOf(Operation operation)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        operation();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

TEST_F(RCLseriesTest, RedrawIsFast)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(bestOf([&] { window->results(); }), timeLimit(5)) << "sub-topic " << subTopic;
    }
}

// ---- Texts clear of the figure at typed values ----------------------------------------

// The phase angle pages' value dimensions at long values, at the sizes where
// the symbols' letters are widest in the drawing's units: each label keeps a
// gap from the letters R, C and L, not only their boxes apart ("C2.345678E-07R"
// read as one word).
TEST_F(RCLseriesTest, ValueLabelsKeepAGapFromTheSymbolsLetters)
{
    for (const TourSize size : {TourSize::Default, TourSize::Screen1280x1024, TourSize::Screen1024x768}) {
        for (const int subTopic : {4, 5}) {
            setTourSize(mainWindow(), size);
            ASSERT_NE(open(subTopic), nullptr);
            ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.0000001234567")));
            ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0.0000002345678")));
            const QVector<TextLogEntry>& texts = window->Picture1->textLog();
            for (const TextLogEntry& letter : texts) {
                if (letter.text != u"R" && letter.text != u"C" && letter.text != u"L")
                    continue;
                const QRectF withGap = letter.ink.adjusted(-2, 0, 2, 0);
                for (const TextLogEntry& other : texts)
                    EXPECT_TRUE(&other == &letter || !withGap.intersects(other.ink))
                        << qPrintable(tourSizeName(size)) << ", sub-topic " << subTopic << ": "
                        << letter.text.toStdString() << " against " << other.text.toStdString();
            }
        }
    }
}

// The phasor names stand clear of the arrowheads, however short a phasor
// the typed values give.
class RCLseriesTypedClearTest : public TypedClearTest<RCLseriesTest> {};

TEST_P(RCLseriesTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RCLseriesTypedClearTest,
    ::testing::Values(
        // A short VR beside the short VC's arrowhead at the origin.
        TypedClearCase{2, {{2, "638"}, {0, "0.06"}, {1, "42"}}},
        // Long voltages: the resultant's root prints whole inside the page.
        TypedClearCase{2, {{0, "0.001234567"}, {1, "98765.43"}, {2, "0.00001234567"}}},
        // A tiny voltage at nearly 90 degrees: the base's tail in exponent
        // form, its row printed whole inside the page.
        TypedClearCase{6, {{0, "0.00001234567"}, {1, "89.99999"}}},
        // A long applied voltage ends before the circuit's resistor lead.
        TypedClearCase{6, {{0, "1000.0001"}}},
        // Sub-microhm values: their dimensions' labels keep off the circuit's
        // symbols and letters and inside the picture.
        TypedClearCase{4, {{0, "0.0000001234567"}, {1, "0.0000002345678"}}},
        TypedClearCase{5, {{0, "0.0000001234567"}, {1, "0.0000002345678"}}}));

// Values typed several at once: the calculations stay inside the page.
class RCLseriesTypedPageTest : public TypedClearTest<RCLseriesTest> {};

TEST_P(RCLseriesTypedPageTest, RowsStayInsideThePage)
{
    checkTextsStayClear(QStringLiteral("Calcbox"));
}

INSTANTIATE_TEST_SUITE_P(
    Typed, RCLseriesTypedPageTest,
    ::testing::Values(
        // Sub-microhm impedances: the root of Z prints whole inside the page.
        TypedClearCase{4, {{0, "0.0000001234567"}, {1, "0.0000002345678"}}},
        TypedClearCase{5, {{0, "0.0000001234567"}, {1, "0.0000002345678"}}},
        // Picovolts: the root of V and the check's rows print whole inside
        // the page.
        TypedClearCase{3, {{0, "0.000000000001234567"}, {1, "0.000000000002345678"}}}));

} // namespace
