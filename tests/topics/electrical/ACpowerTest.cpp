#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "topics/electrical/ACpower.h"

#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace {

constexpr int SubTopicCount = 7;

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");
const QString Phi = QStringLiteral("\u00F8");
const QString Micro = QStringLiteral("\u00B5");

class ACpowerTest : public TopicWindowFixture<ACpower> {
protected:
    ACpowerTest() : TopicWindowFixture(QStringLiteral("ACpower")) {}

    static std::string joined(const QStringList& texts) { return texts.join(u'|').toStdString(); }
};

// ---- Each sub-topic with its defaults -------------------------------------------

class ACpowerDefaults : public ACpowerTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(ACpowerDefaults, ShowTheirValuesAndWorkedLines)
{
    ASSERT_NO_FATAL_FAILURE(checkDefaults(GetParam()));
    EXPECT_EQ(window->heading(), QStringLiteral("AC POWER"));
}

const QStringList RcButtons = {"Current rms", "Resistance R", "Capacitance C", "Frequency"};
const QStringList RlButtons = {"Current rms", "Resistance R", "Inductance L", "Frequency"};

INSTANTIATE_TEST_SUITE_P(
    AllSubTopics, ACpowerDefaults,
    ::testing::Values(
        SubTopicDefaults{0,
                     "Amplifier Power Gain/Loss.",
                     {"Power in", "Power out"},
                     {"1mW", "10W"},
                     {"Power in = 1mW", "Power out = 10W", "Power Gain/Loss. = 40dB",
                      "Note: Input and Output impedances are equal."},
                     {"Gain / loss =", "10 log", "10", "0.001", "= 40dB"}},
        SubTopicDefaults{1,
                     "Power Levels Expressed in Decibels.",
                     {"Power in", "Power out"},
                     {"1mW", "10W"},
                     {"= 10000", "Represents a gain of 10000", "(10000) = 4", "(10000) = 40dB",
                      "Note : Log(10000) is in Bels, multiplied by 10 and called decibels."},
                     {}},
        SubTopicDefaults{2,
                     "RC Series Power.",
                     RcButtons,
                     {"20mA", "1k", "100nF", "895Hz"},
                     {"Vrms = 40.80V", "20V", "35.57V", "Angle " + Phi + " = -60.65" + Degree, "True = 400mW",
                      "Appar = 816.06mVA", "React = 711.31mvar", "Reactance of 100nF", "@ 895Hz = 1.78k",
                      "VC(Reactive)", "Reactive Power =  V " + Times + " I " + Times + " Sin " + Phi + Degree},
                     {"True = 0.02" + Squared + " " + Times + " 1000 = 400mW", "35.565" + Squared + " + 20" + Squared,
                      "= 816.06mVA", "Reactive = Sin (60.65) " + Times + " 40.803 " + Times + " 0.02 = 711.31mvar"}},
        SubTopicDefaults{3,
                     "RL Series Power.",
                     RlButtons,
                     {"20mA", "1k", "250mH", "895Hz"},
                     {"Vrms = 34.50V", "28.12V", "Angle = 54.58" + Degree, "True = 400mW", "Appar = 690.10mVA",
                      "React = 562.35mvar", "Reactance of 250mH", "@ 895Hz = 1.41k", "VL(Reactive)"},
                     {"28.1173" + Squared + " + 20" + Squared, "= 690.10mVA",
                      "Reactive = Sin (54.575) " + Times + " 34.505 " + Times + " 0.02 = 562.35mvar"}},
        SubTopicDefaults{4,
                     "Capacitance Reactive Power.",
                     {"Voltage rms", "Capacitance C", "Frequency"},
                     {"100V", "100nF", "895Hz"},
                     {"Vrms = 100V", "C = 100nF", "Freq = 895Hz", "Reactance C = 1.78k", "Irms = 56.23mA",
                      "Reactive Power = 5.62var"},
                     {"100" + Squared, "1778.27", "= 5.62 = 5.62var", "Rp = 100 " + Times + " 0.05623 = 5.62 = 5.62var",
                      "Rp = 0.05623" + Squared + " " + Times + " 1778.27 = 5.62 = 5.62var"}},
        SubTopicDefaults{5,
                     "Inductance Reactive Power.",
                     {"Current rms", "Inductance L", "Frequency"},
                     {"20mA", "250mH", "895Hz"},
                     {"Irms = 20mA", "L = 250mH", "Reactance L = 1.41k", "Vrms = 28.12V",
                      "Reactive Power = 562.35mvar", "Rp = Irms" + Squared + " " + Times + " XL"},
                     {"28.1173" + Squared, "1405.86", "Rp = 28.1173 " + Times + " 0.02 = 0.56235 = 562.35mvar"}},
        SubTopicDefaults{6,
                     "Power Factor Correction.",
                     {"V rms", "Frequency", "Rload", "Lload", "Compensation"},
                     {"250V", "50Hz", "500R", "2.50H", "1" + Micro + "F"},
                     {"IR = 500mA", "IL = 318.31mA", "IC = 78.54mA", "V = 250V", "Resultant IT = 554.52mA",
                      "IT = 554.52mA", "Phase Angle = -25.62" + Degree, "125W", "Rload", "Lload", "= 0.90"},
                     {"XL = 2 " + Times + " pi " + Times + " 50 " + Times + " 2.50 = 785.40 = 785.40R",
                      "= 3183.10 = 3.18k", "= 0.50 = 500mA", "= 0.31831 = 318.31mA", "= 0.07854 = 78.54mA",
                      "(0.31831 - 0.07854)" + Squared + " + 0.50" + Squared, "= 0.55452 = 554.52mA",
                      "= -25.62" + Degree, "= 0.90"}}));

// Two, four, three and five value pairs; the decibel levels offer no
// calculations and leave their page blank.
TEST_F(ACpowerTest, ToolbarAndCalculationsPageFollowTheSubTopic)
{
    for (int subTopic = 0; subTopic < SubTopicCount; ++subTopic) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(open(subTopic), nullptr);
        const QList<int> expected = subTopic == 1 ? QList<int>{1, 2, 3, 6, 7} : QList<int>{1, 2, 3, 4, 6, 7};
        EXPECT_EQ(visibleToolbarButtons(), expected);
        EXPECT_EQ(calculations().isEmpty(), subTopic == 1);
    }
}

// ---- Entered values -------------------------------------------------------------

class ACpowerEntries : public ACpowerTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ACpowerEntries, RedrawWithTheValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ACpowerEntries,
    ::testing::Values(
        // A gain and the matching loss read alike, each rounded as the
        // display rounds: halving the power is -3.01dB, as the power-levels
        // sub-topic shows it, and five times it 6.99dB (6.9897), not a gain
        // cut to 6.98dB.
        EntryCase{0, 1, "0.5", "500mW", {"= (-3.01)dB"}, {"Power Gain/Loss. = (-3.01)dB"}, {}, -1, {{0, "1"}}},
        EntryCase{0, 1, "2", "2W", {"= 3.01dB"}, {"Power Gain/Loss. = 3.01dB"}, {}, -1, {{0, "1"}}},
        EntryCase{0, 1, "5", "5W", {"= 6.99dB"}, {"Power Gain/Loss. = 6.99dB"}, {}, -1, {{0, "1"}}},
        EntryCase{0, 1, "0.2", "200mW", {"= (-6.99)dB"}, {"Power Gain/Loss. = (-6.99)dB"}, {}, -1, {{0, "1"}}},
        // The powers stand in the step as typed: 10 log (0.101 / 0.001) is
        // 20.04dB, where "0.10" would give 20.
        EntryCase{0, 1, "0.101", "101mW", {"0.101", "= 20.04dB"}, {"Power Gain/Loss. = 20.04dB"}},
        // A thousandfold gain is 30dB although its logarithm lands a hair
        // below 3.
        EntryCase{0, 1, "1", "1W", {"= 30dB"}, {"Power Gain/Loss. = 30dB"}},
        // A current a hair below a half rounds down as it stands (250 /
        // 500.1251 is 499.874931...mA).
        EntryCase{6, 2, "500.1251", "500.1251R", {}, {"IR = 499.87mA"}},
        // No output power is no finite loss, and no input power no ratio.
        EntryCase{0, 1, "0", "0W", {"= out of range"}, {"Power Gain/Loss. = out of range"}},
        EntryCase{0, 0, "0", "0W", {"= undefined"}, {"Power Gain/Loss. = undefined"}},
        EntryCase{1, 1, "0.5", "500mW", {}, {"= 0.5", "Represents a loss of 0.5", "(0.5) = -0.3", "(0.5) = -3.01dB"},
                  {}, -1, {{0, "1"}}},
        EntryCase{1, 1, "1", "1W", {}, {"= 1", "Represents a loss of 1", "(1) = 0", "(1) = 0dB"}, {}, -1, {{0, "1"}}},
        EntryCase{1, 1, "0", "0W", {}, {"Represents a loss of 0", "(0) = out of range"}},
        EntryCase{1, 0, "0", "0W", {}, {"= undefined", "Represents a gain of undefined"}},
        EntryCase{2, 0, "0.01", "10mA", {"True = 0.01" + Squared + " " + Times + " 1000 = 100mW"},
                  {"Irms = 10mA", "10V", "Vrms = 20.40V", "Angle " + Phi + " = -60.65" + Degree}},
        // The picture's true power is the page's, worked from the typed
        // values: 0.015² × 47 is 10.575mW, which the single prints 10.57.
        EntryCase{2, 1, "47", "47R", {"True = 0.015" + Squared + " " + Times + " 47 = 10.58mW"}, {"True = 10.58mW"},
                  {}, -1, {{0, "0.015"}}},
        EntryCase{3, 3, "50", "50Hz", {}, {"@ 50Hz = 78.54R", "Angle = 4.49" + Degree}},
        EntryCase{4, 0, "230", "230V", {"Rp = 230 " + Times + " 0.12934 = 29.75 = 29.75var"},
                  {"Vrms = 230V", "Irms = 129.34mA", "Reactive Power = 29.75var"}},
        // Without a current the inductor has no voltage and no power.
        EntryCase{5, 0, "0", "0A", {"Rp = 0 " + Times + " 0 = 0 = 0var"},
                  {"Vrms = 0V", "Reactive Power = 0var"}},
        // The true power does not depend on the compensation; the supply
        // current falls as it approaches full compensation.
        EntryCase{6, 4, "2", "2" + Micro + "F", {"= 0.15708 = 157.08mA"},
                  {"IC = 157.08mA", "Resultant IT = 525.35mA", "125W", "Phase Angle = -17.87" + Degree, "= 0.95"}}));

// Over-compensation is drawn with the leading angle and then reported; a
// resize redraws it without reporting it again.
TEST_F(ACpowerTest, OverCompensationIsReportedAfterTheDrawing)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(enterValue(window, 4, QStringLiteral("5")));
    EXPECT_EQ(shownMessages(), QStringList{QStringLiteral(
                              "Input error.: The circuit has become capacitive, you should reduce the value of C")});
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase Angle = 8.46") + Degree)) << joined(picture());
    EXPECT_TRUE(picture().contains(QStringLiteral("IC = 392.70mA"))) << joined(picture());
    EXPECT_FLOAT_EQ(window->Capacitance, 5e-6);

    messageBoxes().clear();
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(shownMessages().isEmpty()) << joined(shownMessages());
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase Angle = 8.46") + Degree)) << joined(picture());
}

// The graph window takes the power-factor caption, hidden and without a
// chart; the graph button stays hidden.
TEST_F(ACpowerTest, GraphWindowFollowsThePowerFactorCaption)
{
    ASSERT_NE(open(6), nullptr);
    Form* graph = shell::loadedWindow(QStringLiteral("Plotform"));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->caption(), QStringLiteral("AC POWER:   Power Factor Correction."));
    EXPECT_FALSE(graph->isVisible());
    EXPECT_FALSE(visibleToolbarButtons().contains(5));
}

// The series circuits leave their supply voltage in Voltage; every set-up
// restores the defaults, those of the power-factor correction included.
TEST_F(ACpowerTest, SetUpRestoresTheDefaults)
{
    ASSERT_NE(open(2), nullptr);
    EXPECT_NEAR(window->Voltage, 40.80, 0.005);
    ASSERT_NE(open(3), nullptr);
    EXPECT_NEAR(window->Voltage, 34.50, 0.005);

    ASSERT_NE(open(6), nullptr);
    EXPECT_FLOAT_EQ(window->Voltage, 250);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("1000")));
    EXPECT_EQ(window->InputLabel(2)->caption(), QStringLiteral("1k"));
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(shownLabelCaptions(), (QStringList{"100V", "100nF", "895Hz"}));
    EXPECT_FLOAT_EQ(window->Resistance, 1000);
    EXPECT_FLOAT_EQ(window->Inductance, 0.25);

    // A resize keeps an entered value; opening the same sub-topic again does not.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("50")));
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("Vrms = 50V"))) << joined(picture());
    ASSERT_NE(open(4), nullptr);
    EXPECT_TRUE(picture().contains(QStringLiteral("Vrms = 100V"))) << joined(picture());
}

// The voltage and current waves share a fixed height with the current in
// milliamperes, so a small reactance keeps them inside their axes (from 80
// above to 80 below the time axis at y 200).
TEST_F(ACpowerTest, ReactivePowerWavesStayInsideTheirAxes)
{
    for (int subTopic : {4, 5}) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, 2, QStringLiteral("50")));
        const QImage image = window->Picture1->image();
        const QList<QRgb> waveColours = {paletteColour(DarkBlue)->rgb(), paletteColour(Blue)->rgb(),
                                         paletteColour(DarkGreen)->rgb(), paletteColour(DarkRed)->rgb()};
        int outside = 0;
        int inside = 0;
        for (int py = 0; py < image.height(); ++py) {
            for (int px = 0; px < image.width(); ++px) {
                const QPointF at = window->Picture1->toLogical(QPointF(px, py));
                const double x = at.x() - 60;   // drawing units
                const double y = at.y() / 1.28; // drawing units
                if (x < 155 || x > 325 || !waveColours.contains(image.pixel(px, py)))
                    continue;
                if ((y > 96 && y < 118) || (y > 282 && y < 300))
                    ++outside;
                else if (y > 118 && y < 282)
                    ++inside;
            }
        }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 200);
    }
}

// ---- Results that cannot be worked out ------------------------------------------

// No input power gives no ratio: the ratio's word, "undefined", stands in
// every row worked from it (its logarithm and the decibels), never a ratio
// of 0 that was not worked out ("Log(0) = undefined").
TEST_F(ACpowerTest, AnUndefinedRatioCarriesItsWordThroughTheLogarithms)
{
    checkTyped(TypedCase{1, {{0, "0"}}, {"= undefined", "(undefined) = undefined"}, {}});
    const QStringList drawing = picture();
    EXPECT_EQ(drawing.filter(QStringLiteral("(undefined) = undefined")).size(), 2) << drawing.join(u'|').toStdString();
    for (const QString& text : drawing)
        EXPECT_FALSE(text.contains(QStringLiteral("(0)"))) << text.toStdString();
}

class ACpowerUnworkable : public ACpowerTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ACpowerUnworkable, ShowTheWordInTheValuesPlace)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ACpowerUnworkable,
    ::testing::Values(
        TypedCase{0, {{0, "0"}, {1, "0"}}, {"Power Gain/Loss. = undefined"}, {"= undefined"}},
        TypedCase{1, {{1, nearSingleMax()}, {0, "0.0001"}}, {"= out of range", "Log(out of range)"}, {}},
        TypedCase{4, {{1, zeroInSingle()}}, {"Reactance C = undefined", "Irms = undefined"}, {"= undefined"}},
        TypedCase{2, {{0, nearSingleMax()}, {1, nearSingleMax()}}, {"True = out of range"}, {}},
        // Without resistance the angle is the reactance's own, 90 degrees.
        TypedCase{2, {{1, zeroInSingle()}}, {"Angle " + Phi + " = -90" + Degree, "True = 0W",
                                             "Vrms = 35.57V", "React = 711.31mvar"}, {"Sin (90)"}},
        TypedCase{3, {{1, zeroInSingle()}}, {"Angle =  90" + Degree, "Vrms = 28.12V", "React = 562.35mvar"}, {}},
        TypedCase{5, {{0, nearSingleMax()}}, {"Vrms = out of range", "Reactive Power = out of range"}, {}},
        TypedCase{6, {{2, zeroInSingle()}}, {"IR = undefined", "Resultant IT = undefined"}, {}},
        TypedCase{6, {{0, nearSingleMax()}}, {"IR = 6E+35A", "= out of range"}, {"IR ="}},
        // A power factor out of range leaves the resultant worked from the
        // currents' figures.
        TypedCase{6, {{0, QStringLiteral("1") + QString(30, u'0')}, {2, QStringLiteral("1") + QString(30, u'0')}},
                  {}, {"(1.27323954E+27 - 3.1415927E+26)\u00B2 + 1\u00B2", "= 9.590803E+26 = 9.590803E+26A"}}));

// ---- Texts clear of each other at typed values ----------------------------------

class ACpowerTypedFit : public TypedClearTest<ACpowerTest> {};

TEST_P(ACpowerTypedFit, TextsStandClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ACpowerTypedFit,
    ::testing::Values(
        // A large resistance draws a flat triangle: its reactive side's name
        // ends before the value column.
        TypedClearCase{2, {{1, "831300"}}},
        // The load's many-figure value ends before the inductor's turns.
        TypedClearCase{6, {{2, "1.000001"}}},
        TypedClearCase{2, {{3, "28000"}}},
        // A current of many figures prints smaller inside the current path.
        TypedClearCase{2, {{1, "10"}, {0, "0.0001001"}}},
        // IC nearly cancelling IL leaves IR long: IT's name ends before the
        // resultant's row.
        TypedClearCase{6, {{4, "0.0000003"}, {0, "870"}, {1, "550"}}},
        // A power factor in exponent form prints smaller, inside the page.
        TypedClearCase{6, {{3, "0.02"}, {2, "84700"}}},
        // A long apparent power prints its row smaller, inside the page.
        TypedClearCase{2, {{3, "1"}, {2, "0.000000001"}, {1, "10"}, {0, "7.32"}}},
        // A resultant of long currents prints whole smaller, its value
        // inside the page, after the root's bar.
        TypedClearCase{6, {{2, "25500"}, {4, "0.0006"}, {3, "5"}}},
        TypedClearCase{6, {{0, "0.08545"}, {1, "75640000"}, {3, "0.0000073"}, {4, "0.000009"}}},
        // A tiny power factor: both fractions print smaller with it; the
        // long inductance ends on the load's panel.
        TypedClearCase{6, {{0, "0.0786"}, {1, "4.65"}, {2, "228.2"}, {3, "0.0006187"}}},
        // A resistance of many figures: the voltage dimensions stand right
        // of its value as of the capacitor's and the inductor's.
        TypedClearCase{2, {{0, "0.0001"}, {1, "10.0001"}}},
        TypedClearCase{3, {{0, "0.0001"}, {1, "0.010000001"}}},
        TypedClearCase{2, {{0, "1.0000001"}, {1, "0.010000001"}}}));

// ---- The power triangle at every angle and size ---------------------------------

// Resistances that give the RC circuit phase angles from -0.1 to -89.9
// degrees against the default reactance of 1.78k, at each size the tour
// draws (and the RL circuit's 0.1 to 89.9 at the smallest and largest):
// the triangle's names stand inside the picture, a clear gap from
// every other text (the value column, the formulas) and clear of every
// stroke (the root's sign over the apparent power's formula).
class ACpowerTriangleNames : public TypedClearTest<ACpowerTest> {
protected:
    void checkNamesStandClear()
    {
        checkTextsStayClear();
        constexpr double TextGap = 2;   // drawing units between a name and another text
        constexpr double StrokeGap = 0; // and between a name and a stroke
        constexpr double ColumnGap = 8; // and between a name and the value column
        constexpr double FormulaGap = 10; // and between a name and a formula's strokes
        const PictureBox& pic = *window->Picture1;
        const QVector<TextLogEntry>& texts = pic.textLog();
        const QRectF area(pic.scaleLeft(), pic.scaleTop(), pic.scaleWidth(), pic.scaleHeight());
        int found = 0;
        for (const TextLogEntry& name : texts) {
            if (!QStringList{"VR(True)", "VC(Reactive)", "VL(Reactive)", "V(Apparent)"}.contains(name.text))
                continue;
            ++found;
            SCOPED_TRACE(name.text.toStdString());
            EXPECT_TRUE(area.contains(name.ink));
            for (const TextLogEntry& other : texts) {
                if (&other == &name || !other.visible || other.ink.isEmpty())
                    continue;
                // The value column at x 400 is a column apart: a name on its
                // rows ends a blank or two before it.
                const double gap = other.ink.left() >= 400 + 60 ? ColumnGap : TextGap;
                EXPECT_FALSE(name.ink.adjusted(-gap, -TextGap, gap, TextGap).intersects(other.ink))
                    << "runs against " << other.text.toStdString();
            }
            // A formula's strokes (the root's sign and bar) belong to its
            // lines: a name stands most of a line clear of them.
            const auto clearOf = [&](double gap) {
                const QRectF clear = name.ink.adjusted(-gap, -gap, gap, gap);
                return QRectF(pic.toPixel(clear.topLeft()), pic.toPixel(clear.bottomRight()));
            };
            // Whether a line runs into a box: an end inside, or an edge crossed.
            const auto meets = [](const QLineF& line, const QRectF& box) {
                if (box.contains(line.p1()) || box.contains(line.p2()))
                    return true;
                const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                                        {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
                return std::any_of(std::begin(edges), std::end(edges), [&](const QLineF& edge) {
                    return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
                });
            };
            const QRectF nearStrokes = clearOf(StrokeGap);
            const QRectF nearFormulas = clearOf(FormulaGap);
            for (const StrokeLogEntry& stroke : pic.strokeLog()) {
                if (stroke.background)
                    continue;
                const QRectF& box = stroke.partOfText ? nearFormulas : nearStrokes;
                const bool crossing = stroke.kind == StrokeLogEntry::Line ? meets(stroke.line, box)
                                      : stroke.kind == StrokeLogEntry::Path ? stroke.path.intersects(box)
                                                                            : false;
                EXPECT_FALSE(crossing) << "a stroke about (" << stroke.bounds.left() << ", " << stroke.bounds.top()
                                       << ") to (" << stroke.bounds.right() << ", " << stroke.bounds.bottom() << ")";
            }
        }
        EXPECT_EQ(found, 3);
    }
};

TEST_P(ACpowerTriangleNames, StandClearAtEveryAngle)
{
    checkNamesStandClear();
}

// A rising (inductive) triangle stands under the circuit at every angle:
// its apparent side's top, the apex, stays below the circuit's lowest line
// (near 90 degrees it climbed up between the circuit and its voltages).
TEST_P(ACpowerTriangleNames, RisingTriangleStaysUnderTheCircuit)
{
    const TypedClearCase& c = GetParam();
    if (c.subTopic != 3)
        GTEST_SKIP() << "the RC triangle hangs below its base";
    if (c.size != TourSize::Default)
        setTourSize(mainWindow(), c.size);
    ASSERT_NE(open(c.subTopic), nullptr);
    showAtTourSize(window, c.size);
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterValue(window, button, typed));
    PictureBox& pic = *window->Picture1;
    pic.setShapeRecording(true);
    window->results();
    pic.setShapeRecording(false);
    double circuitBottom = 0;
    std::optional<double> apex;
    for (const ShapeLogEntry& shape : pic.shapeLog()) {
        if (shape.kind != ShapeLogEntry::Line)
            continue;
        if (shape.colour == paletteColour(Black))
            circuitBottom = std::max({circuitBottom, shape.from.y(), shape.to.y()});
        // The hypotenuse: the one long slanting dark red line.
        if (shape.colour == paletteColour(DarkRed) && shape.from.x() != shape.to.x() && shape.from.y() != shape.to.y()
            && QLineF(shape.from, shape.to).length() > 20)
            apex = std::min(shape.from.y(), shape.to.y());
    }
    ASSERT_TRUE(apex.has_value());
    EXPECT_GT(*apex, circuitBottom) << tourSizeName(c.size).toStdString();
}

std::vector<TypedClearCase> triangleSweep()
{
    // -0.1, -0.2, -1, -5, -20, -45, -70, -85, -89 and -89.9 degrees.
    const char* resistances[] = {"1019000", "509400", "101900", "20330", "4886",
                                 "1778",    "647.2",  "155.6",  "31.04", "3.104"};
    // The RL circuit's 0.1 to 89.9 degrees against its 1.41k.
    const char* rlResistances[] = {"805500", "402700", "80540", "16070", "3863",
                                   "1406",   "511.7",  "123",   "24.54", "2.454"};
    std::vector<TypedClearCase> cases;
    for (const TourSize size : AllTourSizes) {
        for (const char* r : resistances)
            cases.push_back({2, {{1, QString::fromLatin1(r)}}, size});
        if (size == TourSize::Default || size == TourSize::Maximised1280x1024) {
            for (const char* r : rlResistances)
                cases.push_back({3, {{1, QString::fromLatin1(r)}}, size});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sweep, ACpowerTriangleNames, ::testing::ValuesIn(triangleSweep()));

// ---- Worked steps true at typed values ------------------------------------------

class ACpowerTypedSteps : public TypedClearTest<ACpowerTest> {};

TEST_P(ACpowerTypedSteps, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ACpowerTypedSteps,
    ::testing::Values(
        // A tiny angle against a huge voltage: the reactive power's nine
        // figures are worked from the typed values (636619772), not printed
        // from a single (636619760).
        TypedClearCase{2, {{3, "1"}, {2, "0.000000001"}, {1, "1" + QString(30, u'0')}, {0, "2"}}},
        // The angle of 1.5520007E-19 degrees reads 1.552001E-19: its own
        // figures, worked in doubles, not a single's noise.
        TypedClearCase{2, {{3, "9.529"}, {1, "1" + QString(30, u'0')}, {2, "0.000006166"}}}));

// ---- Notes and speed ------------------------------------------------------------

TEST_F(ACpowerTest, NotesFillTheirParagraphs)
{
    struct Expected {
        int paragraphs;
        QString text;
        int paragraph;
    };
    const Expected expected[SubTopicCount] = {
        {2, QStringLiteral("\u00B1 3dB is a doubling or halving of power."), 1},
        {4, QStringLiteral("4.00"), 1},
        {4, QStringLiteral("I") + Squared + QStringLiteral(" ") + Times + QStringLiteral(" R"), 0},
        {3, QStringLiteral("True power is that developed by the current flow in R."), 1},
        {2, QStringLiteral("var (volt-amperes reactive)"), 1},
        {2, QStringLiteral("When the applied voltage reaches its peak value, current begins to flow in the inductor."),
         0},
        {4, QStringLiteral("180") + Degree, 1},
    };
    for (int subTopic = 0; subTopic < SubTopicCount; ++subTopic) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        const Expected& e = expected[subTopic];
        EXPECT_TRUE(notes[e.paragraph].contains(e.text)) << notes[e.paragraph].toStdString();
        for (int paragraph = 0; paragraph < 4; ++paragraph)
            EXPECT_EQ(notes[paragraph].isEmpty(), paragraph >= e.paragraphs) << paragraph;
    }
}

// Every sub-topic redraws within its bound: the best of several redraws, more
// of them while none is within it, so that a busy machine's pauses do not count.
TEST_F(ACpowerTest, RedrawsQuickly)
{
    checkRedrawTimes(SubTopicCount, 5);
}

} // namespace
