/*
 * Runs the window of the AC voltage and current topic through its six sub-topics and compares what
 * it draws, writes on the calculations page and shows in notes with expected texts and figures. A
 * test opens a sub-topic, which puts its default values back, may enter values through the value
 * buttons, and then reads the redrawn result. Texts are compared as string lists; waves and
 * markers are measured from a log of drawn shapes, in picture units after the vertical scale of
 * 1.28. The window object and its values outlive a change of sub-topic, so the order of opening
 * and entering matters within a test.
 */
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/AcVoltsCurrent.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// Index of this topic in the shared SelectedSubTopic table. Being constexpr, it has to be worked
// out from the name while compiling.
constexpr int16_t Number = formNumberOf("AcVoltsCurrent");

// Degree and Times stand above the text lists that join them in, because namespace-scope objects
// of one source file are initialised in the order of their definition.
const QString Degree = QStringLiteral("\u00B0");
const QString Times = QStringLiteral(" \u00D7 ");
// Ends just before the value, so a case appends the label of the limit that was applied, as in
// RangeMessage + "100V".
const QString RangeMessage =
    QStringLiteral("Input range limited.: Your input value is out of range and has been restricted to ");

class AcVoltsCurrentTest : public TopicWindowFixture<AcVoltsCurrent> {
protected:
    AcVoltsCurrentTest() : TopicWindowFixture(QStringLiteral("AcVoltsCurrent")) {}

    // Redraws the current sub-topic with the figures recorded.
    QVector<ShapeLogEntry> redrawnShapes()
    {
        // Recording is on just for this one redraw, so the log describes the window's present
        // values. It is read after recording stops and returned by value, so a caller can keep it
        // while the window is redrawn later.
        window->Picture1->setShapeRecording(true);
        window->results();
        window->Picture1->setShapeRecording(false);
        return window->Picture1->shapeLog();
    }

    // The lines of a wave drawn in a colour code between two x positions
    // (picture units) and within reach of its axis at y.
    static QVector<ShapeLogEntry> waveLines(const QVector<ShapeLogEntry>& shapes, int32_t colour, double left,
                                            double right, double axis)
    {
        // Waves on one axis overlap, so colour tells them apart and the x limits pick one panel.
        // The start of a line is tested against the left limit and its end against the right one,
        // which suits waves drawn from left to right.
        QVector<ShapeLogEntry> wave;
        for (const auto& shape : shapes) {
            // The reach of 130 leaves out same-coloured lines far from the axis, yet must admit
            // the tallest wave measured here: 100 x 1.28 = 128. A taller expected wave needs a
            // larger reach, or its peaks would be dropped and the height come out too small.
            if (shape.kind == ShapeLogEntry::Line && shape.colour == colourFromCode(colour) && shape.from.x() >= left
                && shape.to.x() <= right && std::fabs(shape.from.y() - axis) <= 130
                && std::fabs(shape.to.y() - axis) <= 130)
                wave << shape;
        }
        return wave;
    }

    // The wave's largest distance from its axis; -1 when nothing is drawn.
    static double waveHeight(const QVector<ShapeLogEntry>& shapes, int32_t colour, double left, double right,
                             double axis)
    {
        // Starting at -1 keeps two results apart: a flat wave drawn along its axis gives 0, while
        // no matching line leaves -1.
        double height = -1;
        for (const auto& line : waveLines(shapes, colour, left, right, axis))
            height = std::max({height, std::fabs(line.from.y() - axis), std::fabs(line.to.y() - axis)});
        return height;
    }

    // Where the wave's first drawn segment ends, above (negative) or below
    // its axis, as a share of the wave's height.
    static double waveStart(const QVector<ShapeLogEntry>& shapes, int32_t colour, double left, double right,
                            double axis)
    {
        const auto wave = waveLines(shapes, colour, left, right, axis);
        // Guards the dereference of min_element below, which would return end() for an empty list.
        // The 0 returned cannot pass for a wave here: the expected shares are -0.07, -1 and 1,
        // each with a tolerance of 0.02.
        if (wave.isEmpty())
            return 0;
        // The leftmost segment is found by x, so the result does not hang on the order in which
        // segments were logged.
        const auto first = std::min_element(wave.begin(), wave.end(), [](const auto& a, const auto& b) {
            return a.from.x() < b.from.x();
        });
        // The segment's end is used because a wave in phase begins on the axis, where its start
        // could not tell rising from falling. y grows downwards, so a rising wave gives a negative
        // share: with height 64, an end 4.5 units above the axis gives -4.5 / 64 = -0.07. The wave
        // must have some height, since a flat one would divide by zero.
        return (first->to.y() - axis) / waveHeight(shapes, colour, left, right, axis);
    }
};

// ---- Each sub-topic with its defaults ---------------------------------------

// The drawn texts and worked rows are the drawing and the calculations page
// in full, in order.
struct DefaultsCase : SubTopicDefaults {
    QList<int> toolbar; // visible toolbar buttons
};

// Closes the drawn texts of sub-topics 0, 1 and 2, which append it to their own lists.
const QStringList Footnote = {"Since we are only interested in relative phase angles,",
                              "Input values restricted to 100V and 100mA."};

// The three voltages follow from the values above them with I = 0.1 A: 0.1 x 200 = 20 V, 0.1 x
// 1500 = 150 V and 0.1 x 2000 = 200 V. Changing one default therefore changes several entries here
// and the worked rows of sub-topic 3.
const QStringList SeriesTexts = {
    "R", "L", "C", "Applied voltage.", "VR", "VL", "VC", "I", "I = 100mA", "R = 200R", "XL = 1.50k",
    "Xc = 2k", "VR = 20V", "VL = 150V", "VC = 200V", "Waveforms are re-scaled for new values.",
    "VR = I" + Times + "R", "VL = I" + Times + "XL", "VC = I" + Times + "Xc", "Note.",
    "XL = Reactance L at applied frequency.", "Xc = Reactance C at applied frequency.", "Resistor.",
    "voltage in-phase.", "Inductor.", "leading voltage.", "Capacitor.", "lagging voltage."};

// The angle marks repeat because the drawing writes two sets of them, and the comparison counts
// duplicates and order. The two spaces before 45 are intended: a positive whole angle is shown
// with a blank where a minus sign would stand.
const QStringList RotationTexts = {
    "0" + Degree, "90" + Degree, "180" + Degree, "270" + Degree, "360" + Degree, "0" + Degree,
    "180" + Degree, "90" + Degree, "270" + Degree, "Phase Angle =  45" + Degree};

// Va at 60 degrees and Vb at -30 are a right angle apart, so the resultant is the root of 100² +
// 75², or 125 V. It lies atan(75 / 100) = 36.87 degrees below Va, and 60 - 36.87 = 23.13.
const QStringList ParallelogramTexts = {
    "Voltage Va = 100V", "Voltage Va angle =  60" + Degree, "Voltage Vb = 75V",
    "Voltage Vb angle = -30" + Degree, "Resultant Voltage VR = 125V", "+90" + Degree, "0" + Degree,
    "-90" + Degree, "Va", "Vb", "Vr", "Phase = 23.13" + Degree};

class AcVoltsCurrentDefaultsTest : public AcVoltsCurrentTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(AcVoltsCurrentDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    // A fatal failure inside a helper returns from the helper alone; this wrapper ends the test
    // too, so the checks below do not run on a window that failed to open properly.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("AC VOLTAGE AND CURRENT"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(visibleToolbarButtons(), c.toolbar);

    // Whole lists are compared, so an extra, missing or reordered text fails, unlike the later
    // tests that look for single texts.
    EXPECT_EQ(picture(), c.drawn);
    EXPECT_EQ(calculations(), c.worked);
    if (!c.worked.isEmpty())
        EXPECT_EQ(window->Calcbox->height(), 148);

    // These are global drawing and input settings, read after the sub-topic has been drawn. The
    // wave tests rely on the same 1.28 to turn drawing heights into picture units.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

// The inner braces fill the SubTopicDefaults base and the last list fills toolbar, which works
// while DefaultsCase stays an aggregate without constructors of its own. In sub-topics 0 to 2 the
// quotient is 50 V / 0.1 A = 500. Toolbar button 4 appears in the sub-topics that have worked rows
// and is absent from 4 and 5, whose rows are empty.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, AcVoltsCurrentDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "Resistor, Voltage and Current Relationship.", {"Voltage", "Current"}, {"50V", "100mA"},
                      QStringList{"+", "-", "Voltage = 50V", "Current = 100mA", "Alternating Current I",
                                  "AC voltage V", "R =", "V", "I", "R", "500R", "Voltage in phase across R",
                                  "Current through R"} + Footnote,
                      {"R =", "50", "0.10", "= 500 = 500R"}},
                     {1, 2, 3, 4, 6, 7}},
        DefaultsCase{{1, "Capacitor, Voltage and Current Relationship.", {"Voltage", "Current"}, {"50V", "100mA"},
                      QStringList{"+", "-", "Voltage = 50V", "Current = 100mA", "Alternating Current I",
                                  "AC voltage V", "Xc =", "V", "I", "C", "Xc = 500R", "Lagging Voltage across C",
                                  "Current through C"} + Footnote,
                      {"Xc =", "50", "0.10", "= 500 = 500R"}},
                     {1, 2, 3, 4, 6, 7}},
        DefaultsCase{{2, "Inductor, Voltage and Current Relationship.", {"Voltage", "Current"}, {"50V", "100mA"},
                      QStringList{"+", "-", "Voltage = 50V", "Current = 100mA", "Alternating Current I",
                                  "AC voltage V", "XL =", "V", "I", "L", "XL = 500R", "Leading Voltage across L",
                                  "Current through L"} + Footnote,
                      {"XL =", "50", "0.10", "= 500 = 500R"}},
                     {1, 2, 3, 4, 6, 7}},
        DefaultsCase{{3, "Series RCL Voltage Current Relationships.", {"I", "R", "XL", "Xc"},
                      {"100mA", "200R", "1.50k", "2k"}, SeriesTexts,
                      {"VR = 0.10" + Times + "200 = 20 = 20V", "VL = 0.10" + Times + "1500 = 150 = 150V",
                       "VC = 0.10" + Times + "2000 = 200 = 200V"}},
                     {1, 2, 3, 4, 6, 7}},
        DefaultsCase{{4, "Angle of Rotation.", {"Phase Angle"}, {" 45" + Degree}, RotationTexts,
                      {}},
                     {1, 2, 3, 6, 7}},
        DefaultsCase{{5, "Parallelogram for Voltage Phase Angles.",
                      {"Voltage Va", "Va Phase \u00F8", "Voltage Vb", "Vb Phase \u00F8"},
                      {"100V", " 60" + Degree, "75V", "-30" + Degree}, ParallelogramTexts, {}},
                     {1, 2, 3, 6, 7}}));

TEST_F(AcVoltsCurrentTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    // One row for each sub-topic, in the order of its value buttons. The reactances XL and Xc of
    // the series circuit are asked for as resistances, and the phases of sub-topic 5 alternate
    // with their voltages.
    const QList<QStringList> kinds = {{"Positive Voltage.", "Current."},
                                      {"Positive Voltage.", "Current."},
                                      {"Positive Voltage.", "Current."},
                                      {"Current.", "Resistance.", "Resistance.", "Resistance."},
                                      {"Angle."},
                                      {"Positive Voltage.", "Angle.", "Positive Voltage.", "Angle."}};
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        // Checked before the inner loop so that each button press has a matching kind, and a
        // button added or removed is noticed.
        ASSERT_EQ(shownPairs().size(), kinds[subTopic].size()) << subTopic;
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            // The kind is read while the entry window is still waiting. Cancelling afterwards
            // closes the entry without giving a value, which leaves the window ready for the next
            // button.
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << subTopic << " " << index;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

// ---- Entered values ------------------------------------------------------------

class AcVoltsCurrentEntryTest : public AcVoltsCurrentTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AcVoltsCurrentEntryTest, RedrawsWithTheEnteredValues)
{
    checkEntry(GetParam());
}

// Designated initialisers must follow the order in which EntryCase declares its members, and those
// left out keep their defaults. A limited entry is followed through to the result: 250 V becomes
// 100 V, and 100 / 0.1 = 1000 is shown as 1k. Limits belong to a quantity in its sub-topic: the
// voltage of sub-topic 0 stops at 100 V and the phases of sub-topic 5 at plus and minus 90
// degrees, while Vb accepts 250 V.
INSTANTIATE_TEST_SUITE_P(
    Values, AcVoltsCurrentEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 0, .typed = "20", .label = "20V",
                  .worked = {"R =", "20", "0.10", "= 200 = 200R"},
                  .drawn = {"Voltage = 20V", "200R"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "250", .label = "100V",
                  .worked = {"100", "= 1000 = 1k"},
                  .drawn = {"Voltage = 100V", "1k"},
                  .message = RangeMessage + "100V"},
        EntryCase{.subTopic = 1, .button = 1, .typed = "0.5", .label = "100mA",
                  .drawn = {"Current = 100mA", "Xc = 500R"},
                  .message = RangeMessage + "100mA"},
        EntryCase{.subTopic = 2, .button = 1, .typed = "0.025", .label = "25mA",
                  .worked = {"XL =", "50", "0.025", "= 2000 = 2k"},
                  .drawn = {"Current = 25mA", "XL = 2k"}},
        // The limit itself is in range: no message for 100 mA.
        EntryCase{.subTopic = 2, .button = 1, .typed = "0.1", .label = "100mA",
                  .drawn = {"Current = 100mA", "XL = 500R"}},
        // A peak current has no sign: a typed minus is dropped, here and in
        // the series circuit, and the label shows the peak in use.
        EntryCase{.subTopic = 0, .button = 1, .typed = "-0.05", .label = "50mA",
                  .worked = {"= 1000 = 1k"},
                  .drawn = {"Current = 50mA", "1k"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "-0.5", .label = "500mA",
                  .drawn = {"I = 500mA", "VR = 100V"}},
        // No limits in the series circuit.
        EntryCase{.subTopic = 3, .button = 0, .typed = "0.5", .label = "500mA",
                  .worked = {"VR = 0.50" + Times + "200 = 100 = 100V", "VC = 0.50" + Times + "2000 = 1000 = 1kV"},
                  .drawn = {"I = 500mA", "VR = 100V", "VL = 750V", "VC = 1kV"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "1000", .label = "1k",
                  .worked = {"VR = 0.10" + Times + "1000 = 100 = 100V"},
                  .drawn = {"R = 1k", "VR = 100V"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "-90", .label = "-90" + Degree,
                  .drawn = {"Phase Angle = -90" + Degree}},
        EntryCase{.subTopic = 5, .button = 1, .typed = "120", .label = " 90" + Degree,
                  .drawn = {"Voltage Va angle =  90" + Degree}, .message = RangeMessage + " 90" + Degree},
        EntryCase{.subTopic = 5, .button = 3, .typed = "-120", .label = "-90" + Degree,
                  .drawn = {"Voltage Vb angle = -90" + Degree}, .message = RangeMessage + "-90" + Degree},
        EntryCase{.subTopic = 5, .button = 2, .typed = "250", .label = "250V",
                  .drawn = {"Voltage Vb = 250V"}}));

TEST_F(AcVoltsCurrentTest, EveryChoiceOfSubTopicRestoresTheDefaults)
{
    // Starts in sub-topic 5 because its four values are restored under a different rule from the
    // rest. Both entries are confirmed in the members first, so that the later return to 100 and
    // 60 proves a reset.
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("30")));
    ASSERT_TRUE(enterSigned(1, QStringLiteral("-10")));
    EXPECT_FLOAT_EQ(window->VoltageVa, 30);
    EXPECT_FLOAT_EQ(window->PhaseVa, -10);

    // A redraw and a resize keep the entered values ...
    window->resize(window->width() + 40, window->height() + 30);
    // Lets Qt deliver the events caused by the resize before the picture is read; otherwise the
    // texts could still be those from before it.
    AppFixture::processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("Voltage Va = 30V")));
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("30V"));

    // ... the next set-up starts from the defaults: sub-topic 5 its own four,
    // every sub-topic the other six.
    ASSERT_EQ(open(5), window);
    // Opening again gave back the same window, so these values come from a reset of its members
    // and not from a newly built object.
    EXPECT_FLOAT_EQ(window->VoltageVa, 100);
    EXPECT_FLOAT_EQ(window->PhaseVa, 60);

    // Va is moved off its default once more and left so while sub-topics 3 and 0 are opened, which
    // the last check of this test depends on.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("30")));
    ASSERT_EQ(open(3), window);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.5")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("10")));
    ASSERT_EQ(open(0), window);
    // The 0.5 A and 10 ohms entered in sub-topic 3 must not reach sub-topic 0. The resistance does
    // not end at the 200 that the series circuit starts with, because sub-topic 0 stores its own
    // quotient there: 50 / 0.1 = 500.
    EXPECT_FLOAT_EQ(window->AcVoltage, 50);
    EXPECT_FLOAT_EQ(window->AcCurrent, 0.1);
    EXPECT_FLOAT_EQ(window->ReactanceXL, 1500);
    EXPECT_FLOAT_EQ(window->ReactanceXc, 2000);
    EXPECT_FLOAT_EQ(window->RotationAngle, 45);
    EXPECT_FLOAT_EQ(window->ResistanceR, 500) << "V / I of the resistor";
    EXPECT_FLOAT_EQ(window->VoltageVa, 30) << "only sub-topic 5 restores its voltages";
}

// ---- The parallelogram's resultant ----------------------------------------------

struct PhasorCase {
    // Entries are kept as typed text and go through the value buttons in this order: Va, its
    // phase, Vb, its phase.
    QString va, phaseA, vb, phaseB;
    QString resultant; // "Resultant Voltage VR = " ...
    QString phase;     // "Phase = " ...
    double storedAngle; // RotationAngle afterwards; NaN: left as it was
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// PhasorCase. It makes a case readable in test output, for example 100@60 + 75@-30.
void PrintTo(const PhasorCase& c, std::ostream* out)
{
    *out << c.va.toStdString() << "@" << c.phaseA.toStdString() << " + " << c.vb.toStdString() << "@"
         << c.phaseB.toStdString();
}

class AcVoltsCurrentPhasorTest : public AcVoltsCurrentTest, public ::testing::WithParamInterface<PhasorCase> {};

// The phase of the sum lies in the quadrant of its parts: exactly 90 degrees
// when the in-phase parts cancel, and never half a turn off because the
// in-phase sum is small.
TEST_P(AcVoltsCurrentPhasorTest, ShowsTheResultantAndItsPhase)
{
    const PhasorCase& c = GetParam();
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterSigned(0, c.va));
    ASSERT_TRUE(enterSigned(1, c.phaseA));
    ASSERT_TRUE(enterSigned(2, c.vb));
    // Taken after three entries and before the last, because a redraw with a defined phase stores
    // it in RotationAngle. In the case that cancels out, Vb still has its default phase of -30
    // here, so 50 V at 90 plus 50 V at -30 has given 30 degrees; the fourth entry must leave that
    // value alone.
    const double angleBefore = window->RotationAngle;
    ASSERT_TRUE(enterSigned(3, c.phaseB));
    const QStringList drawn = picture();
    EXPECT_TRUE(drawn.contains("Resultant Voltage VR = " + c.resultant)) << drawn.join(u'|').toStdString();
    EXPECT_TRUE(drawn.contains("Phase = " + c.phase)) << drawn.join(u'|').toStdString();
    // NaN marks a sum without a phase. It compares unequal even to itself, so isnan is needed to
    // recognise it.
    if (std::isnan(c.storedAngle))
        EXPECT_EQ(window->RotationAngle, angleBefore) << "no phase to store";
    else
        EXPECT_NEAR(window->RotationAngle, c.storedAngle, 0.01);
}

// The fourth case checks a negative phase: the in-phase parts are 0.985 + 1.879 = 2.864 and the
// others 0.174 - 0.684 = -0.510, which gives 2.91 V at -10.10 degrees. In the second case the
// in-phase parts cancel and 100 - 75 = 25 V is left at exactly 90. Equal and opposite voltages
// leave nothing, so the phase is undefined. Positive whole phases carry a leading blank,
// fractional ones do not.
INSTANTIATE_TEST_SUITE_P(
    Sums, AcVoltsCurrentPhasorTest,
    ::testing::Values(PhasorCase{"100", "60", "75", "-30", "125V", "23.13" + Degree, 23.13},
                      PhasorCase{"100", "90", "75", "-90", "25V", " 90" + Degree, 90},
                      PhasorCase{"2", "0", "1", "0", "3V", " 0" + Degree, 0},
                      PhasorCase{"1", "10", "2", "-20", "2.91V", "-10.10" + Degree, -10.10},
                      PhasorCase{"100", "0", "75", "0", "175V", " 0" + Degree, 0},
                      PhasorCase{"50", "90", "50", "-90", "0V", "undefined", NAN}));

// ---- Waves -----------------------------------------------------------------------

TEST_F(AcVoltsCurrentTest, ComponentWavesKeepTheirPhaseAndHeight)
{
    // Picture units: the axis at y 150 x 1.28 = 192, the waves from x 155.
    struct WaveCase {
        int subTopic;
        int32_t voltageColour, currentColour;
        double currentHeight; // before the vertical scale
        double currentStart;  // where the current's cycle starts, as a share of its height
    };
    // In phase, rising; leading by 90 degrees, at its top; lagging, at its bottom.
    const WaveCase cases[] = {{0, Red, Blue, 100, -0.07}, {1, DarkMagenta, DarkBlue, 10, -1},
                              {2, DarkGreen, DarkYellow, 10, 1}};
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        const auto shapes = redrawnShapes();
        // The voltage wave is 50 x 1.28 = 64 picture units high. The tolerance of 0.7 allows for
        // peaks that fall between the ends of the drawn segments.
        EXPECT_NEAR(waveHeight(shapes, c.voltageColour, 155, 250, 192), 50 * 1.28, 0.7);
        EXPECT_NEAR(waveStart(shapes, c.voltageColour, 155, 250, 192), -0.07, 0.02) << "the voltage rises first";
        EXPECT_NEAR(waveHeight(shapes, c.currentColour, 155, 250, 192), c.currentHeight * 1.28, 0.7);
        EXPECT_NEAR(waveStart(shapes, c.currentColour, 155, 250, 192), c.currentStart, 0.02);
    }
}

TEST_F(AcVoltsCurrentTest, SeriesVoltageWavesShareOneScale)
{
    // Panels at x 35, 160 and 280 (95, 220, 340 on the picture), axis y 230.
    const auto heights = [&](const QVector<ShapeLogEntry>& shapes) {
        // Dividing by 1.28 returns to units before the vertical scale, and rounding makes an exact
        // comparison possible. A missing wave still shows up, as -1 / 1.28 rounds to -1 and not to
        // 0.
        return QList<double>{std::round(waveHeight(shapes, Blue, 95, 190, 230) / 1.28),
                             std::round(waveHeight(shapes, Red, 220, 315, 230) / 1.28),
                             std::round(waveHeight(shapes, DarkMagenta, 340, 435, 230) / 1.28)};
    };
    // The largest wave reaches 40 down to a unit above the names below the
    // panels; the others in proportion, rounded down.
    ASSERT_NE(open(3), nullptr);
    // With 20, 150 and 200 V the largest takes 40, and the others 40 x 20 / 200 = 4 and 40 x 150 /
    // 200 = 30.
    EXPECT_EQ(heights(redrawnShapes()), QList<double>({4, 30, 40}));
    EXPECT_NEAR(waveHeight(redrawnShapes(), DarkBlue, 95, 190, 230), 10 * 1.28, 0.7) << "the current reference";

    // Doubling the current doubles the voltages but not the waves.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.2")));
    // Shows that the new current was taken up, 0.2 x 1500 = 300 V; without this, unchanged heights
    // could also mean an ignored entry.
    EXPECT_TRUE(picture().contains(QStringLiteral("VL = 300V")));
    EXPECT_EQ(heights(redrawnShapes()), QList<double>({4, 30, 40}));

    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1000")));
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("0")));
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("0")));
    // The current is still 0.2 A, so VR = 0.2 x 1000 = 200 V is now the largest and sets the
    // scale. The other two are 0 and not -1: their waves are still drawn, flat on the axis.
    EXPECT_EQ(heights(redrawnShapes()), QList<double>({40, 0, 0}));
}

TEST_F(AcVoltsCurrentTest, RotationMarkerAndRadiusFollowTheAngle)
{
    struct MarkerCase {
        QString typed;
        double markerX; // picture units
    };
    // The marker moves half a unit per degree from x 160: 160 + 45 / 2 = 182.5, 160 + 360 / 2 =
    // 340 and 160 - 90 / 2 = 115. A negative angle therefore lies left of the zero position.
    const MarkerCase cases[] = {{"45", 182.5}, {"360", 340}, {"-90", 115}};
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_NE(open(4), nullptr);
        ASSERT_TRUE(enterSigned(0, c.typed));
        const auto shapes = redrawnShapes();
        // Records that a marker was found at all; if no line matched, the position checks in the
        // loop would never run and the case would pass unnoticed. Both ends must have the same x,
        // so the marker has to be upright.
        bool marker = false;
        for (const auto& shape : shapes) {
            if (shape.kind == ShapeLogEntry::Line && shape.lineStyle == 3 && shape.colour == colourFromCode(Red)) {
                EXPECT_NEAR(shape.from.x(), c.markerX, 0.01);
                EXPECT_NEAR(shape.to.x(), c.markerX, 0.01);
                marker = true;
            }
        }
        EXPECT_TRUE(marker);
    }
}

// ---- Results that cannot be worked out ---------------------------------------
// A current of 0 passes the value-entry window: V / I is undefined, and the
// series voltages are zero with no voltage wave to scale.

TEST_F(AcVoltsCurrentTest, ZeroCurrentShowsTheQuotientAsUndefined)
{
    const QStringList shown[] = {{"undefined"}, {"Xc = undefined"}, {"XL = undefined"}};
    for (int subTopic = 0; subTopic < 3; ++subTopic) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
        // Zero is accepted as an ordinary entry, with no range message, so the division itself has
        // to deal with it.
        EXPECT_TRUE(messageBoxes().messages().isEmpty());
        const QStringList drawn = picture();
        for (const QString& text : shown[subTopic])
            EXPECT_TRUE(drawn.contains(text)) << drawn.join(u'|').toStdString();
        EXPECT_TRUE(drawn.contains(QStringLiteral("Voltage = 50V")));
        EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined")))
            << calculations().join(u'|').toStdString();
        // The word "undefined" is present in both lists at this point, so it must not count as a
        // faulty number.
        EXPECT_EQ(notNumbers(drawn), QStringList());
        EXPECT_EQ(notNumbers(calculations()), QStringList());
    }
}

TEST_F(AcVoltsCurrentTest, ZeroSeriesCurrentDrawsNoVoltageWave)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    const QStringList drawn = picture();
    for (const char* text : {"VR = 0V", "VL = 0V", "VC = 0V"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << drawn.join(u'|').toStdString();
    EXPECT_EQ(calculations(), QStringList({"VR = 0" + Times + "200 = 0 = 0V", "VL = 0" + Times + "1500 = 0 = 0V",
                                           "VC = 0" + Times + "2000 = 0 = 0V"}));
    const auto shapes = redrawnShapes();
    // With three voltages of zero there is no largest one to scale by, and no voltage wave is
    // drawn: -1, not the 0 of a flat wave. Compare the series test above, where one voltage is
    // left to set the scale.
    EXPECT_EQ(waveHeight(shapes, Red, 220, 315, 230), -1);
    EXPECT_EQ(waveHeight(shapes, DarkMagenta, 340, 435, 230), -1);
    EXPECT_NEAR(waveHeight(shapes, DarkBlue, 340, 435, 230), 10 * 1.28, 0.7) << "the current reference stays";
}

TEST_F(AcVoltsCurrentTest, SeriesVoltagesBeyondTheSingleRangeAreOutOfRange)
{
    ASSERT_NE(open(3), nullptr);
    // The entry is accepted, as the series circuit sets no limit on its current. It is the
    // products with 200, 1500 and 2000 that leave the range, so the result has to be judged after
    // multiplying.
    ASSERT_TRUE(enterValue(window, 0, nearSingleMax()));
    const QStringList drawn = picture();
    for (const char* text : {"VR = out of range", "VL = out of range", "VC = out of range"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(text))) << drawn.join(u'|').toStdString();
    EXPECT_EQ(notNumbers(drawn), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number.
TEST_F(AcVoltsCurrentTest, AwkwardEntriesDrawOnlyNumbers)
{
    // Sixty nines exceed the single range of about 3.4e38 but fit a double; four hundred exceed
    // the double range of about 1.8e308 as well. 1e30 fits a single, though its square does not.
    // The empty string and letters stand for entries with no number in them.
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), QString(60, QLatin1Char('9')),
                                 QString(400, QLatin1Char('9')), zeroInSingle()};
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        // Opened once per sub-topic, outside the button loop, so whatever the last entry left in
        // one value is still in force while the next button is tried.
        ASSERT_NE(open(subTopic), nullptr);
        for (int button : shownPairs()) {
            for (const QString& typed : entries) {
                SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2 [%3]").arg(subTopic).arg(button).arg(typed).toStdString());
                ASSERT_TRUE(pressValueButton(window, button));
                valueEntry().type(typed);
                ASSERT_TRUE(valueEntry().pressOk());
                EXPECT_EQ(notNumbers(picture()), QStringList());
                EXPECT_EQ(notNumbers(calculations()), QStringList());
                EXPECT_EQ(notNumbers({window->InputLabel(button)->caption()}), QStringList());
            }
        }
    }
}

// ---- Notes and speed ---------------------------------------------------------

TEST_F(AcVoltsCurrentTest, NotesFollowTheSubTopic)
{
    const QStringList openings = {
        "As a current flows through a series circuit containing a resistor, a voltage will develop across the end "
        "terminals of that component. The voltage will be in phase with the current.",
        "As a current flows through a series circuit containing a capacitor, a voltage will develop across the "
        "component end terminals.",
        "As a current flows through a series circuit containing an inductor, a voltage will develop across the end "
        "terminals of the coil.",
        "Applying a voltage across a resistor, inductor and capacitor, connected in series will cause a current I "
        "to flow through the circuit.",
        "AC voltages and currents measured across a resistive circuit have a constantly changing amplitude "
        "throughout the 360\u00B0 cycle.",
        "A convenient way of representing AC voltages is to use a phasor diagram."};
    // Number of filled paragraphs for each sub-topic. The notes have four places, filled from the
    // front: with 2, places 0 and 1 hold text and 2 and 3 must be empty, so no text of the
    // sub-topic shown before may remain.
    const int paragraphs[] = {2, 3, 2, 3, 3, 3};
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        EXPECT_TRUE(notes[0].startsWith(openings[subTopic])) << notes[0].toStdString();
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(notes[index].isEmpty(), index >= paragraphs[subTopic]) << index;
    }
    // Goes back to the capacitor after the loop has ended on sub-topic 5, and compares its third
    // and last paragraph in full, including the division sign.
    ASSERT_NE(open(1), nullptr);
    window->TheoryButton();
    EXPECT_EQ(notesTexts()[2], QStringLiteral("The value of the capacitor reactance (AC resistance) can be found by "
                                              "applying  Ohm's Law where Xc = V \u00F7 I."));
}

TEST_F(AcVoltsCurrentTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        // Each sub-topic is measured against the limit by itself, with its defaults just restored,
        // so a slow drawing is not hidden by quicker ones.
        EXPECT_LT(bestRedrawMs(), timeLimit(5)) << "sub-topic " << subTopic;
    }
}

} // namespace
