#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/UnitText.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"
#include "topics/electrical/ACtheory.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"

#include <chrono>
#include <cmath>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("ACtheory");

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Phi = QStringLiteral("\u00F8");

class ACtheoryTest : public TopicWindowFixture<ACtheory> {
protected:
    ACtheoryTest() : TopicWindowFixture(QStringLiteral("ACtheory")) {}

    QString drawn() const { return picture().join(QStringLiteral(" | ")); }
    // The worked steps of the sub-topic shown that do not give their
    // printed results.
    QStringList falseSteps(int subTopic) const
    {
        const TourStop stop{window, window->formName(), QString(), static_cast<int16_t>(firstPosition() + subTopic),
                            subTopic, QStringLiteral("entered")};
        QStringList found;
        for (const workedcheck::FalseStep& fault : workedcheck::checkStop(stop).falseSteps)
            found << workedcheck::describe(fault);
        return found;
    }
    QString worked() const { return calculations().join(QStringLiteral(" | ")); }

    // The lines of one colour code drawn since the last clear, in order
    // (picture units: TextOffsetX added, y scaled by 1.28).
    QList<ShapeLogEntry> lines(int32_t colour) const
    {
        QList<ShapeLogEntry> found;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Line && shape.colour == colourFromCode(colour))
                found << shape;
        }
        return found;
    }

    // The 90 pieces of the combined currents' sum wave: the green lines
    // after the green square-root formula.
    QList<ShapeLogEntry> sumWave() const
    {
        const QList<ShapeLogEntry> green = lines(DarkGreen);
        return green.mid(std::max<qsizetype>(0, green.size() - 90));
    }
};

// ---- Each sub-topic with its defaults -----------------------------------------

// The worked rows, when there are any, are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    int pageHeight; // calculations page, pixels
};

class ACtheoryDefaultsTest : public ACtheoryTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(ACtheoryDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("AC THEORY"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());

    // Print, copy, notes, calculations and the zoom buttons; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    // Only the oscilloscope has an action button.
    EXPECT_EQ(!window->Trigger(0)->isHidden(), c.subTopic == 6);
    EXPECT_TRUE(window->Trigger(1)->isHidden());
    EXPECT_TRUE(window->Trigger(2)->isHidden());

    if (!c.worked.isEmpty())
        EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, ACtheoryDefaultsTest,
    ::testing::Values(
        // 50 V across 1.5 kohm drives 33.33 mA.
        DefaultsCase{{0, "AC Ohm's Law.", {"AC Voltage V", "Resistance R"}, {"50V", "1.50k"},
                      {"(+)", "(-)", "I", "50V", "V = 50V", "1.50k", "R = 1.50k", "I = 33.33mA", "Current =", "Voltage",
                       "Resistance (Reactance Xc or XL)",
                       "Voltage = Current \u00D7 Resistance (Reactance, Xc or XL)", "Resistance (Reactance Xc or XL) ="},
                      {"Current =", "50", "1500", "= 0.03333 = 33.33mA", "Voltage = 0.03333 \u00D7 1500 = 50 = 50V",
                       "Resistance =", "50", "0.0333333", "= 1500 = 1.50k"}},
                     148},
        // 8.2 mA and 12.5 mA 60 degrees apart: Ia = 10.83 mA, Ib = 14.45 mA.
        DefaultsCase{{1, "Combining Alternating Currents.", {"Current 1.", "Current 2.", "Phase \u00F8 A to B"},
                      {"8.20mA", "12.50mA", " 60\u00B0"},
                      {"0\u00B0", "90\u00B0", "180\u00B0", "270\u00B0", "360\u00B0", "Current 1 = 8.20mA",
                       "Current 2 = 12.50mA", "Phase diff.\u00F8 =  60\u00B0", "Combined I = 18.06mA",
                       "Resultant Phase = 36.84\u00B0", "Ia and Ib are temporary variables to",
                       "make the calculations easier to follow.", "Ia = Current 2 \u00D7 Sin \u00F8",
                       "Ib = Current 1 + Current 2 \u00D7 Cos \u00F8", "Combined I =", "Ia\u00B2 + Ib\u00B2"},
                      {"Ia = 0.0125 \u00D7 Sin 60 = 0.01083", "Ib = 0.0082 + 0.0125 \u00D7 Cos 60 = 0.01445", "Combined I =",
                       "0.01083\u00B2 + 0.01445\u00B2", "= 0.01806 = 18.06mA", "Resultant Phase = tan", "-1", "0.010825",
                       "0.01445", "= 36.84\u00B0"}},
                     167},
        // 50 V and 20 mA at 60 degrees.
        DefaultsCase{{2, "Voltage and Current for R.", {"Peak Voltage V", "Peak Current I", "Phase angle"},
                      {"50V", "20mA", " 60\u00B0"},
                      {"Peak Voltage = 50V", "Peak Current = 20mA", "Phase Angle \u00F8 =  60\u00B0", "\u00F8",
                       "Voltage across R", "Current through R", "V @  60\u00B0 = 43.30V", "I @  60\u00B0 = 17.32mA",
                       "V @ \u00F8 = Vpeak \u00D7 Sin(\u00F8)", "I @ \u00F8 = Ipeak \u00D7 Sin(\u00F8)", "0\u00B0",
                       "360\u00B0", "+", "-"},
                      {"V @  60\u00B0 = 50 \u00D7 Sin(60) = 43.30 = 43.30V",
                       "I @  60\u00B0 = 0.02 \u00D7 Sin(60) = 0.01732 = 17.32mA"}},
                     148},
        DefaultsCase{{3, "Voltage and Current for C.", {"Peak Voltage V", "Peak Current I", "Phase angle"},
                      {"50V", "20mA", " 60\u00B0"},
                      {"Voltage across C", "Current charging C", "V @  60\u00B0 = -25V", "I @  60\u00B0 = 17.32mA",
                       "V @ \u00F8 = Vpeak \u00D7 -Cos(\u00F8)", "I @ \u00F8 = Ipeak \u00D7 Sin(\u00F8)"},
                      {"V @  60\u00B0 = 50 \u00D7 -Cos(60) = (-25) = -25V",
                       "I @  60\u00B0 = 0.02 \u00D7 Sin(60) = 0.01732 = 17.32mA"}},
                     148},
        DefaultsCase{{4, "Voltage and Current for L.", {"Peak Voltage V", "Peak Current I", "Phase angle"},
                      {"50V", "20mA", " 60\u00B0"},
                      {"Voltage across L", "Current through L", "V @  60\u00B0 = 43.30V", "I @  60\u00B0 = -10mA",
                       "V @ \u00F8 = Vpeak \u00D7 Sin(\u00F8)", "I @ \u00F8 = Ipeak \u00D7 -Cos(\u00F8)"},
                      {"V @  60\u00B0 = 50 \u00D7 Sin(60) = 43.30 = 43.30V",
                       "I @  60\u00B0 = 0.02 \u00D7 -Cos(60) = (-0.01) = -10mA"}},
                     148},
        // 8.2 mA at 45 degrees and 12.5 mA at -72 degrees: 11.42 mA lagging by 32.23 degrees.
        DefaultsCase{{5, "Capacitive and Inductive Current Phasors.",
                      {"Current Ia", "Ia Phase.\u00F8", "Current Ib", "Ib Phase \u00F8"},
                      {"8.20mA", " 45\u00B0", "12.50mA", "-72\u00B0"},
                      {"Capacitive", "Currents.", "Inductive", "Ia = 8.20mA", "Ia angle =  45\u00B0", "Ib = 12.50mA",
                       "Ib angle = -72\u00B0", "Resultant = 11.42mA", "Phase = -32.23\u00B0", "Current Ia.",
                       "Current Ib.", "Resultant", "+90\u00B0", "0\u00B0", "-90\u00B0",
                       "ra, rb, ia and ib are temporary variables.", "ra = Ia \u00D7 Cos (Ia phase)",
                       "ia = Ia \u00D7 Sin (Ia phase)", "rb = Ib \u00D7 Cos (Ib phase)", "ib = Ib \u00D7 Sin (Ib phase)",
                       "Resultant =", "(ra + rb)\u00B2 + (ia + ib)\u00B2", "ia + ib", "ra + rb"},
                      {}},
                     200},
        DefaultsCase{{6, "Oscilloscope Measurements.", {}, {},
                      {"Oscilloscope Switch", "Positions.", "Horizontal.", "Vertical.", "t", "Pk-Pk", "Frequency. =",
                       "1"},
                      {}},
                     200}));

// The parts of each phasor are worked from the typed currents and angles in
// double precision, and the resultant and its phase from those parts: each
// row gives its printed result from its printed operands.
TEST_F(ACtheoryTest, PhasorPartsAreWorkedFromTheTypedCurrents)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(calculations(),
              QStringList({"ra = 0.0082 \u00D7 Cos 45 = 0.005798", "ia = 0.0082 \u00D7 Sin 45 = 0.005798",
                           "rb = 0.0125 \u00D7 Cos (-72) = 0.003863", "ib = 0.0125 \u00D7 Sin (-72) = (-0.01189)",
                           "Resultant =", "(0.005798 + 0.003863)\u00B2 + (0.005798 + (-0.01189))\u00B2",
                           "= 0.01142 = 11.42mA", "Resultant Phase = tan", "-1", "0.005798 + (-0.01189)",
                           "0.005798 + 0.003863", "= -32.23\u00B0"}));
    EXPECT_NEAR(window->PhaseAngle, -32.23, 0.01);
}

// ---- Entered values -----------------------------------------------------------------

class ACtheoryEntryTest : public ACtheoryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ACtheoryEntryTest, RedrawsWithTheEnteredValues)
{
    checkEntry(GetParam());
}

const QString RangeLimited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                            "restricted to ");

INSTANTIATE_TEST_SUITE_P(
    Values, ACtheoryEntryTest,
    ::testing::Values(
        // Ohm's law: the current follows the voltage and the resistance.
        EntryCase{.subTopic = 0, .button = 0, .typed = "100", .label = "100V",
                  .worked = {"= 0.06667 = 66.67mA", "Voltage = 0.066667 \u00D7 1500 = 100 = 100V"},
                  .drawn = {"V = 100V", "I = 66.67mA", "100V"}},
        // A zero voltage arrives as 1 V, with the value-entry window's message.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0", .label = "1V",
                  .drawn = {"V = 1V", "I = 666.67\u00B5A"},
                  .message = "Input changed."},
        EntryCase{.subTopic = 0, .button = 1, .typed = "100", .label = "100R",
                  .worked = {"= 0.50 = 500mA", "= 100 = 100R"},
                  .drawn = {"R = 100R", "I = 500mA"}},
        // A peak current has no sign (the waves show its phase): a typed
        // minus is dropped, and the label shows the peak in use.
        EntryCase{.subTopic = 2, .button = 1, .typed = "-0.02", .label = "20mA",
                  .drawn = {"Peak Current = 20mA"}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "-0.05", .label = "50mA",
                  .drawn = {"Peak Current = 50mA"}},
        // The phase of current 2 is held to a quarter cycle either way.
        EntryCase{.subTopic = 1, .button = 2, .typed = "120", .label = " 90\u00B0",
                  .worked = {"Ia = 0.0125 \u00D7 Sin 90 = 0.0125"},
                  .drawn = {"Phase diff.\u00F8 =  90\u00B0", "Combined I = 14.95mA", "Resultant Phase = 56.74\u00B0"},
                  .message = RangeLimited + QStringLiteral(" 90\u00B0")},
        EntryCase{.subTopic = 1, .button = 2, .typed = "-150", .label = "-90\u00B0",
                  .drawn = {"Phase diff.\u00F8 = -90\u00B0", "Resultant Phase = -56.74\u00B0"},
                  .message = RangeLimited + QStringLiteral("-90\u00B0")},
        EntryCase{.subTopic = 1, .button = 0, .typed = "12.5", .label = "12.50A",
                  .drawn = {"Current 1 = 12.50A"}},
        // In the wave sub-topics any angle the value-entry window passes stays.
        EntryCase{.subTopic = 2, .button = 2, .typed = "120", .label = " 120\u00B0",
                  .drawn = {"V @  120\u00B0 = 43.30V", "I @  120\u00B0 = 17.32mA"}},
        EntryCase{.subTopic = 3, .button = 2, .typed = "-90", .label = "-90\u00B0",
                  .worked = {"V @ -90\u00B0 = 50 \u00D7 -Cos((-90)) = 0 = 0V"},
                  .drawn = {"V @ -90\u00B0 = 0V", "I @ -90\u00B0 = -20mA"}},
        // A typed angle shows every figure typed on the picture, the page and
        // its value label.
        EntryCase{.subTopic = 4, .button = 2, .typed = "10.001", .label = "10.001\u00B0",
                  .worked = {"I @ 10.001\u00B0 = 0.02 \u00D7 -Cos(10.001) = (-0.0197) = -19.70mA"},
                  .drawn = {"Phase Angle \u00F8 = 10.001\u00B0", "I @ 10.001\u00B0 = -19.70mA"}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "0.1", .label = "100mA",
                  .worked = {"I @  60\u00B0 = 0.10 \u00D7 -Cos(60) = (-0.05) = -50mA"},
                  .drawn = {"Peak Current = 100mA"}},
        // The phasors' phases are held to a quarter cycle as well.
        EntryCase{.subTopic = 5, .button = 1, .typed = "135", .label = " 90\u00B0",
                  .drawn = {"Ia angle =  90\u00B0"},
                  .message = RangeLimited + QStringLiteral(" 90\u00B0")},
        EntryCase{.subTopic = 5, .button = 3, .typed = "-91", .label = "-90\u00B0",
                  .drawn = {"Ib angle = -90\u00B0"},
                  .message = RangeLimited + QStringLiteral("-90\u00B0")},
        // Two equal currents at +30 and -30 degrees: in phase, 2 x Ia x cos 30.
        EntryCase{.subTopic = 5, .button = 3, .typed = "-30", .label = "-30\u00B0",
                  .drawn = {"Resultant = 14.20mA", "Phase =  0\u00B0"},
                  .typedFirst = {{1, "30"}, {2, "0.0082"}}}));

TEST_F(ACtheoryTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    const QList<QStringList> kinds = {{"Positive Voltage.", "Resistance."},
                                      {"Current.", "Current.", "Angle."},
                                      {"Positive Voltage.", "Current.", "Angle."},
                                      {"Positive Voltage.", "Current.", "Angle."},
                                      {"Positive Voltage.", "Current.", "Angle."},
                                      {"Current.", "Angle.", "Current.", "Angle."},
                                      {}};
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_EQ(shownPairs().size(), kinds[subTopic].size()) << subTopic;
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << subTopic << " " << index;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

TEST_F(ACtheoryTest, EveryChoiceOfSubTopicRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.5")));
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("30")));
    EXPECT_FLOAT_EQ(window->CurrentA, 0.5);
    EXPECT_FLOAT_EQ(window->PhaseAngle, 30);

    // A resize keeps the entered values ...
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("Current 1 = 500mA")));

    // ... the same sub-topic chosen again, or another one, starts afresh.
    ASSERT_EQ(open(1), window);
    EXPECT_TRUE(picture().contains(QStringLiteral("Current 1 = 8.20mA")));
    ASSERT_EQ(open(5), window);
    EXPECT_NEAR(window->PhaseAngle, -32.23, 0.01); // the resultant's phase
    ASSERT_EQ(open(0), window);
    EXPECT_FLOAT_EQ(window->SupplyVoltage, 50);
    EXPECT_FLOAT_EQ(window->CircuitResistance, 1500);
    EXPECT_FLOAT_EQ(window->CurrentA, 0.0082);
    EXPECT_FLOAT_EQ(window->CurrentB, 0.0125);
    EXPECT_FLOAT_EQ(window->PhaseAngle, 60);
    EXPECT_FLOAT_EQ(window->PhaseA, 45);
    EXPECT_FLOAT_EQ(window->PhaseB, -72);
    EXPECT_NEAR(window->PeakCurrent, 0.033333, 1e-6); // worked out by the drawing
}

// ---- Phases of sums in every quadrant ------------------------------------------------
// The resultant's phase is taken in the quadrant of its parts: an in-phase
// part of 0 gives +90 or -90 degrees, a negative one (a negative current) a
// phase beyond 90 degrees, and the sum wave is drawn at that phase.  A sum of
// 0 has no phase at all.

TEST_F(ACtheoryTest, CombinedCurrentWithNoInPhasePartLeadsByNinetyDegrees)
{
    ASSERT_NE(open(1), nullptr);
    window->Picture1->setShapeRecording(true);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("90")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Combined I = 12.50mA"))) << drawn().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant Phase =  90\u00B0"))) << drawn().toStdString();
    EXPECT_TRUE(calculations().contains(QStringLiteral("=  90\u00B0"))) << worked().toStdString();
    // The sum is current 2 alone: its wave starts where current 2's does,
    // 45 units right of the axis start (x 100 + 60 on the picture).
    const QList<ShapeLogEntry> sum = sumWave();
    const QList<ShapeLogEntry> second = lines(DarkMagenta);
    ASSERT_EQ(sum.size(), 90);
    ASSERT_EQ(second.size(), 90);
    EXPECT_NEAR(sum.first().from.x(), 205, 0.01);
    EXPECT_NEAR(second.first().from.x(), 205, 0.01);
}

TEST_F(ACtheoryTest, NegativeCurrentTurnsTheResultantBeyondAQuarterCycle)
{
    ASSERT_NE(open(1), nullptr);
    window->Picture1->setShapeRecording(true);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("-0.02")));
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("-20mA"));
    // Ia = 10.83 mA, Ib = -20 + 6.25 = -13.75 mA: the sum lies in the second quadrant.
    EXPECT_TRUE(picture().contains(QStringLiteral("Combined I = 17.50mA"))) << drawn().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant Phase = 141.79\u00B0"))) << drawn().toStdString();
    // The arctangent of the parts' ratio is a half turn short of it.
    EXPECT_TRUE(worked().contains(QStringLiteral("+ 180 = 141.79\u00B0"))) << worked().toStdString();
    EXPECT_EQ(falseSteps(1), QStringList());
    // The sum wave is shifted by half that phase, so that it is the sum of
    // the two waves drawn.
    const QList<ShapeLogEntry> sum = sumWave();
    ASSERT_EQ(sum.size(), 90);
    EXPECT_NEAR(sum.first().from.x(), 100 + 141.79 / 2 + 60, 0.01);
}

// Each cosine-type wave starts at its first sample, 4 degrees into the cycle,
// with no stroke up from the axis; the sine-type waves start on the axis.
TEST_F(ACtheoryTest, CosineWavesBeginAtTheirFirstSample)
{
    const double scale = 75.0 / 70; // 50 V and 20 mA share 75 units
    // The capacitor's voltage: 89 pieces from x 125 (185 on the picture).
    ASSERT_NE(open(3), nullptr);
    window->Picture1->setShapeRecording(true);
    window->results();
    const QList<ShapeLogEntry> voltage = lines(Red);
    ASSERT_EQ(voltage.size(), 89);
    EXPECT_NEAR(voltage.first().from.x(), 185, 0.01);
    EXPECT_NEAR(voltage.first().from.y(), (100 + 50 * scale * std::cos(4 * 0.017453292)) * 1.28, 0.01);
    // The resistor's voltage rises from the axis at x 124 (184).
    ASSERT_NE(open(2), nullptr);
    window->Picture1->setShapeRecording(true);
    window->results();
    const QList<ShapeLogEntry> resistorVoltage = lines(DarkRed);
    ASSERT_EQ(resistorVoltage.size(), 90);
    EXPECT_NEAR(resistorVoltage.first().from.x(), 184, 0.01);
    EXPECT_NEAR(resistorVoltage.first().from.y(), 128, 0.01);
}

TEST_F(ACtheoryTest, TwoZeroCurrentsHaveNoPhaseAndNoWaves)
{
    ASSERT_NE(open(1), nullptr);
    window->Picture1->setShapeRecording(true);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Combined I = 0A"))) << drawn().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant Phase = undefined"))) << drawn().toStdString();
    EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined"))) << worked().toStdString();
    int waveSegments = 0;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        if (shape.kind == ShapeLogEntry::Line && shape.colour == colourFromCode(DarkMagenta))
            ++waveSegments;
    }
    EXPECT_EQ(waveSegments, 0);
}

struct PhasorCase {
    QList<QPair<int, QString>> entries; // value button, typed text (a leading minus by the sign key)
    QString resultant;
    QString phase;
};

void PrintTo(const PhasorCase& c, std::ostream* out)
{
    *out << c.phase.toStdString();
}

class ACtheoryPhasorTest : public ACtheoryTest, public ::testing::WithParamInterface<PhasorCase> {};

TEST_P(ACtheoryPhasorTest, ResultantPhaseLiesInTheQuadrantOfTheSum)
{
    const PhasorCase& c = GetParam();
    ASSERT_NE(open(5), nullptr);
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterSigned(button, typed));
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant = ") + c.resultant)) << drawn().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase = ") + c.phase)) << drawn().toStdString();
    EXPECT_TRUE(worked().contains(QStringLiteral("= ") + c.phase)) << worked().toStdString();
    EXPECT_EQ(falseSteps(5), QStringList());
    EXPECT_EQ(notNumbers(picture()), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, ACtheoryPhasorTest,
    ::testing::Values(
        // Both leading by 90 degrees: no in-phase part, the sum leads by 90.
        PhasorCase{{{1, "90"}, {3, "90"}}, "20.70mA", " 90\u00B0"},
        // Both lagging by 90 degrees.
        PhasorCase{{{1, "-90"}, {3, "-90"}}, "20.70mA", "-90\u00B0"},
        // A negative current: the sum points back beyond a quarter cycle.
        PhasorCase{{{0, "-0.02"}, {1, "0"}, {3, "90"}}, "23.58mA", "147.99\u00B0"},
        // Equal and opposite: no sum and no phase.
        PhasorCase{{{0, "0.01"}, {1, "90"}, {2, "0.01"}, {3, "-90"}}, "0A", "undefined"},
        // Two currents of 0.
        PhasorCase{{{0, "0"}, {2, "0"}}, "0A", "undefined"}));

// ---- Texts clear at typed values ---------------------------------------------------------

class ACtheoryTypedClearTest : public TypedClearTest<ACtheoryTest> {};

TEST_P(ACtheoryTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, ACtheoryTypedClearTest,
    ::testing::Values(
        // A resultant ending by the 0° axis's end keeps its name clear of "0°".
        TypedClearCase{5, {{1, QStringLiteral("10")}, {3, QStringLiteral("-6.945")}}},
        // A current and an angle of many figures keep the page's rows inside it.
        TypedClearCase{4, {{1, QStringLiteral("0.000100001")}, {2, QStringLiteral("10.001")}}},
        // A negative current's phasor points back across the left half.
        TypedClearCase{5, {{0, QStringLiteral("-0.0082")}}},
        TypedClearCase{5, {{2, QStringLiteral("-0.0125")}}},
        TypedClearCase{5, {{0, QStringLiteral("-0.05")}, {2, QStringLiteral("-0.0125")}}},
        TypedClearCase{1, {{0, QStringLiteral("-0.02")}}},
        TypedClearCase{1, {{1, QStringLiteral("-0.05")}}}));

// ---- The oscilloscope exercise -----------------------------------------------------------

class ACtheoryScopeTest : public ACtheoryTest {
protected:
    void SetUp() override
    {
        ACtheoryTest::SetUp();
        // Room for a zoom step.
        mainWindow().resize(1280, 1024);
    }

    QStringList exercise() const
    {
        return {QString::number(window->ScopeAmplitude), QString::number(window->CycleFactor),
                QString::number(window->TimePerDivision), QString::number(window->VoltsPerDivision)};
    }
};

TEST_F(ACtheoryScopeTest, ExerciseQuantitiesStayInTheirRanges)
{
    ASSERT_NE(open(6), nullptr);
    const QList<double> timeSteps = {1000, 100, 10, 1, 0.1, 0.01, 0.001, 1e-4, 1e-5, 1e-6};
    const QList<double> voltSteps = {0.001, 0.01, 0.1, 1, 10};
    for (int press = 0; press < 40; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_GE(window->ScopeAmplitude, 10);
        EXPECT_LT(window->ScopeAmplitude, 90);
        EXPECT_GE(window->CycleFactor, 2);
        EXPECT_LT(window->CycleFactor, 12);
        EXPECT_TRUE(timeSteps.contains(window->TimePerDivision)) << window->TimePerDivision;
        EXPECT_TRUE(voltSteps.contains(window->VoltsPerDivision)) << window->VoltsPerDivision;
    }
}

// The readings on the calculations page belong to the trace on the screen:
// P = 360 / c units a cycle, 27 units a division; 2A / 20 divisions peak to
// peak.
TEST_F(ACtheoryScopeTest, CalculationsReadTheTraceOnTheScreen)
{
    ASSERT_NE(open(6), nullptr);
    for (int press = 0; press < 10; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        const double a = window->ScopeAmplitude;
        const double c = window->CycleFactor;
        const double time = window->TimePerDivision;
        const double volts = window->VoltsPerDivision;
        const double divisions = (360 / c) / 27;
        const double period = divisions * time;

        const QStringList page = calculations();
        ASSERT_EQ(page.size(), 9) << worked().toStdString();
        EXPECT_EQ(page[0], QStringLiteral("TIME/DIV = ") + FormatNumber(time, 0));
        // The divisions to five figures, and the frequency worked from them:
        // the step gives its printed result.
        const QString cycle = SignificantText(divisions, 5);
        EXPECT_EQ(page[1], QStringLiteral("No div's complete cycle = ") + cycle);
        EXPECT_EQ(page[2], QStringLiteral("Frequency ="));
        EXPECT_EQ(page[3], QStringLiteral("1"));
        EXPECT_EQ(page[4], FormatNumber(time, 0) + Times + cycle);
        const double frequency = 1 / (static_cast<double>(time) * cycle.toDouble());
        EXPECT_NEAR(frequency * period, 1, 1e-4);
        EXPECT_TRUE(page[5].startsWith(QStringLiteral("= "))) << page[5].toStdString();
        EXPECT_NEAR(page[5].section(QLatin1Char(' '), 1, 1).toDouble(), frequency, 0.006 + 1e-6 * frequency)
            << page[5].toStdString();
        EXPECT_EQ(page[6], QStringLiteral("VOLTS/DIV = ") + FormatNumber(volts, 0));
        const double peakToPeak = 2 * a / 20;
        EXPECT_TRUE(page[7].startsWith(QStringLiteral("No Vertical Divisions = ")));
        EXPECT_NEAR(page[7].section(QLatin1Char(' '), -1).toFloat(), peakToPeak, 0.006) << page[7].toStdString();
        EXPECT_TRUE(page[8].startsWith(QStringLiteral("Peak-to-Peak Amplitude = ") + FormatNumber(volts, 0) + Times))
            << page[8].toStdString();

        const QStringList texts = picture();
        EXPECT_TRUE(texts.contains(QStringLiteral("TIME/DIV = ") + timeText(time))) << drawn().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("VOLTS/DIV = ") + voltageText(volts))) << drawn().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Period t = ") + timeText(period))) << drawn().toStdString();
    }
}

// The frequency is worked in full from the divisions printed: at 1 µs a
// division it runs to six figures before the point, more than a single
// holds to two decimals.
TEST_F(ACtheoryScopeTest, FrequencyIsWorkedInFullFromThePrintedDivisions)
{
    ASSERT_NE(open(6), nullptr);
    AppFixture::processEvents();
    window->ScopeAmplitude = 50;
    window->CycleFactor = 2.8;
    window->TimePerDivision = 1e-6;
    window->VoltsPerDivision = 1;
    // A redraw that only lays out keeps the exercise.
    window->setWidthTwips(window->widthTwips() + 900);
    AppFixture::processEvents();
    EXPECT_TRUE(calculations().contains(QStringLiteral("No div's complete cycle = 4.7619"))) << worked().toStdString();
    EXPECT_TRUE(calculations().contains(QStringLiteral("= 210000.21 = 210kHz"))) << worked().toStdString();
}

TEST_F(ACtheoryScopeTest, NewValuesStepTheExerciseAndLayoutKeepsIt)
{
    ASSERT_NE(open(6), nullptr);
    AppFixture::processEvents();
    QStringList shown = exercise();
    QStringList page = calculations();

    // Every press of "New Values" gives a new exercise.
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_NE(exercise(), shown);
        shown = exercise();
        page = calculations();
    }

    // Laying the window out, zooming, printing or copying shows the same one.
    const auto keeps = [&](const char* what) {
        AppFixture::processEvents();
        EXPECT_EQ(exercise(), shown) << what;
        EXPECT_EQ(calculations(), page) << what;
    };
    window->setWidthTwips(window->widthTwips() + 900);
    keeps("resize");
    ActiveTopicForm = window;
    mainWindow().Toolbar1_ButtonClick(CommandScaleUp);
    keeps("Scale Up");
    mainWindow().Toolbar1_ButtonClick(CommandScaleDown);
    keeps("Scale Down");
    mainWindow().Toolbar1_ButtonClick(CommandPrint);
    keeps("Print");
    mainWindow().Toolbar1_ButtonClick(CommandCopy);
    keeps("Copy");
}

// ---- Awkward entries, notes and speed -------------------------------------------------

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number, a message only where the entry was changed or
// limited.
TEST_F(ACtheoryTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"),    QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"),  QString(),            QString(60, QLatin1Char('9')),
                                 QString(400, QLatin1Char('9')), zeroInSingle(), nearSingleMax()};
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int button : shownPairs()) {
            for (const QString& typed : entries) {
                SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2 [%3]").arg(subTopic).arg(button).arg(typed).toStdString());
                messageBoxes().clear();
                ASSERT_TRUE(pressValueButton(window, button));
                valueEntry().type(typed);
                ASSERT_TRUE(valueEntry().pressOk());
                EXPECT_EQ(notNumbers(picture()), QStringList());
                EXPECT_EQ(notNumbers(calculations()), QStringList());
                EXPECT_EQ(notNumbers({window->InputLabel(button)->caption()}), QStringList());
                for (const auto& message : messageBoxes().messages())
                    EXPECT_TRUE(message.title == QStringLiteral("Input changed.")
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
            }
        }
    }
}

// A resistance that reads as 0 in single precision: the current cannot be
// worked out and no earlier current is shown as the result.
TEST_F(ACtheoryTest, ZeroResistanceGivesNoCurrent)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, zeroInSingle()));
    EXPECT_TRUE(picture().contains(QStringLiteral("I = undefined"))) << drawn().toStdString();
    EXPECT_FALSE(drawn().contains(QStringLiteral("33.33mA")));
    EXPECT_EQ(calculations(), QStringList({"Current =", "50", "0", "= undefined"}));
}

TEST_F(ACtheoryTest, NotesFollowTheSubTopic)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        SCOPED_TRACE(subTopic);
        ASSERT_EQ(notes.size(), 4);
        switch (subTopic) {
        case 0:
            EXPECT_TRUE(notes[0].startsWith(QStringLiteral("Ohm's Law can also be applied to AC circuits. However, "
                                                           "alternating currents and voltages are continually "
                                                           "changing.")));
            EXPECT_TRUE(notes[0].endsWith(QStringLiteral("building to peak positive values at 90\u00B0, before declining "
                                                         "back to zero, and then repeated in a negative direction.")));
            EXPECT_EQ(notes[1], QStringLiteral("It is therefore only possible to calculate instantaneous values of V or "
                                               "I throughout the cycle. Peak or RMS values are normally used."));
            EXPECT_TRUE(notes[2].startsWith(QStringLiteral("The AC resistance of capacitors and inductors is called "
                                                           "'reactance' (measured in Ohms).")));
            EXPECT_TRUE(notes[3].startsWith(QStringLiteral("Once the reactance is calculated for C or L at the applied "
                                                           "frequency, the value can be inserted in the formula as for "
                                                           "resistance.")));
            break;
        case 1:
            EXPECT_TRUE(notes[0].startsWith(
                QStringLiteral("When two or more currents flow in a DC circuit they can be added or subtracted directly.")));
            EXPECT_TRUE(notes[1].startsWith(QStringLiteral("One way the resultant can be found is graphically as shown,")));
            EXPECT_EQ(notes[2], QStringLiteral("Phase differences greater than 90\u00B0 are not considered, but it should "
                                               "be understood that they do arise in practical circuits."));
            EXPECT_EQ(notes[3], QStringLiteral("The use of phasors is another approach. Select 'phasor diagrams topic' "
                                               "for an explanation."));
            break;
        case 2:
        case 3:
        case 4:
            EXPECT_TRUE(notes[0].startsWith(QStringLiteral("For the parallel AC circuit the voltage is common across all "
                                                           "current branches of R, C and L.")));
            EXPECT_EQ(notes[1], QStringLiteral("For the capacitor, the current will 'lead' the voltage and for the "
                                               "inductor current will 'lag' the voltage. Whereas resistor currents and "
                                               "voltages will always be in phase."));
            EXPECT_EQ(notes[2], QStringLiteral("The instantaneous amplitudes of both voltage and current can be found at "
                                               "any point throughout the AC waveform for phase angles of 0 to 360\u00B0."));
            EXPECT_TRUE(notes[3].isEmpty());
            break;
        case 5:
            EXPECT_EQ(notes[0], QStringLiteral("The phasor diagram is a useful way to determine the resultant of "
                                               "out-of-phase AC currents. These can be measured as peak or RMS values."));
            EXPECT_EQ(notes[1], QStringLiteral("As alternating currents are continuously changing throughout the sine "
                                               "wave cycle then only instantaneous points throughout the cycle can be "
                                               "used."));
            EXPECT_TRUE(notes[2].startsWith(
                QStringLiteral("Negative phase angles indicate a lagging or inductive current,")));
            EXPECT_EQ(notes[3], QStringLiteral("Calculations to prove the resultant values can be determined using the "
                                               "formulae for adding complex numbers."));
            break;
        default:
            EXPECT_TRUE(notes[0].startsWith(QStringLiteral("This topic shows you how to measure the frequency and "
                                                           "peak-to-peak amplitude of the sine wave.")));
            EXPECT_TRUE(notes[0].endsWith(QStringLiteral("by the TIME/DIV value and find the reciprocal.")));
            EXPECT_TRUE(notes[1].startsWith(QStringLiteral("The amplitude is determined in the same way, count the "
                                                           "vertical divisions including any fractional part and "
                                                           "multiply by the VOLTS/DIV switch setting.")));
            EXPECT_TRUE(notes[2].startsWith(QStringLiteral("Typical features to be found on an oscilloscope are as "
                                                           "follows.")));
            EXPECT_TRUE(notes[3].startsWith(QStringLiteral("The functions are now also available as 'virtual "
                                                           "instruments'")));
            break;
        }
    }
}

TEST_F(ACtheoryTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            window->results();
            best = std::min(best,
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        EXPECT_LT(best, timeLimit(5)) << "sub-topic " << subTopic;
    }
}

} // namespace
