#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"

#include <QTest>
#include "topics/mechanics/Machines.h"
#include "WorkedSteps.h"

#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <ostream>
#include <utility>
#include <vector>

namespace {

constexpr int16_t Number = formNumberOf("Machines");

class MachinesTest : public TopicWindowFixture<Machines> {
protected:
    MachinesTest() : TopicWindowFixture(QStringLiteral("Machines")) {}

    QString drawing() const { return picture().join(QStringLiteral(" | ")); }
    QString page() const { return calculations().join(QStringLiteral(" | ")); }

    // The x of the first drawn text that equals `text`; -1 when none does.
    double xOf(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return entry.x;
        }
        return -1;
    }
};

// ---- Worked steps at typed values ---------------------------------------------------------

// Each step of the calculations page gives its printed result from its
// printed operands after a typed value: carried operands keep the figures
// their steps need, and a direction of a sum pointing left is worked as
// the inverse tangent plus or minus half a turn.
class MachinesWorkedTypedTest : public WorkedTypedTest<MachinesTest> {};

TEST_P(MachinesWorkedTypedTest, EveryStepGivesItsPrintedResult)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    CarriedAndTurned, MachinesWorkedTypedTest,
    ::testing::Values(
        // Pulley B's force from the torque over a radius of 62.14cm.
        WorkedTypedCase{2, {{2, "62.14"}}, "0.6214"},
        // The lever's effort with a small d1, and its advantage from it.
        WorkedTypedCase{3, {{1, "2.2"}}, "= 0.01349N"},
        WorkedTypedCase{3, {{2, "2.071"}}, "2.071"},
        // The lever's effort worked from the weight in full, the distances
        // as typed: a small effort and one far past a single's figures.
        WorkedTypedCase{3, {{0, "1.37"}, {1, "1"}, {2, "200"}}, "E-05N"},
        WorkedTypedCase{3, {{0, "2.2"}, {2, "100000000000"}}, "N"},
        // The polygon's direction worked from its sums with the figures the
        // printed angle needs, not from the sums' hundredths.
        WorkedTypedCase{17, {{1, "49.71"}}, "Resultant Angle"},
        WorkedTypedCase{17, {{8, "14.85"}}, " - 180\u00B0"},
        // The incline's effort from an advantage of 2.9237.
        WorkedTypedCase{4, {{0, "11"}}, "= 87.56N"},
        // A load at the top of its range: the effort's number restates the
        // force shown (9.410831E+28N is 9.410831E+25kN, not ...832E+25kN).
        WorkedTypedCase{4, {{0, "1000000000000000000000000000000"}, {2, "1000000000000000000000000000000"},
                            {1, "5.4"}},
                        "Effort = 1E+30 \u00D7"},
        // The screw jack's advantage over a pitch of 0.675.
        WorkedTypedCase{5, {{0, "0.675"}}, "0.675"},
        // The compound train's speed from an overall ratio of 1.0667.
        WorkedTypedCase{12, {{3, "22.5"}}, "r.p.m."},
        // The parallelogram's resultant and angle are the forces' own,
        // the components printed with the figures they need.
        WorkedTypedCase{14, {{0, "3.375"}}, "= -29.25\u00B0"},
        WorkedTypedCase{14, {{0, "6"}, {1, "30"}, {2, "4"}, {3, "250"}}, "= -11.21\u00B0"},
        // Sums pointing left: up and left, down and left, straight left.
        WorkedTypedCase{15, {{9, "144"}}, " + 180\u00B0 = "},
        WorkedTypedCase{17, {{0, "31.5"}}, " - 180\u00B0 = "},
        WorkedTypedCase{17, {{7, "616"}}, " + 180\u00B0 =  180\u00B0"},
        // A short length and a small angle are worked as typed, not as
        // their rounded display texts.
        WorkedTypedCase{4, {{0, "0.0163"}}, "0.0163 \u00D7"},
        // The height worked in double: Sin 3.3 x 900000000 is 51807624.26,
        // where a single printed 51807622.
        WorkedTypedCase{4, {{0, "900000000"}, {1, "3.3"}}, "= 51807624.26cm"},
        WorkedTypedCase{14, {{0, "0.036"}, {1, "0.335"}}, "Sin 0.335"},
        // No driver speed: the speeds' 0 / 0 is not printed as the ratio.
        WorkedTypedCase{9, {{0, "0"}}, "Relative driven speed"},
        // The screw jack's load and the dual pulley's effort worked from the
        // typed values in full, the load's number restating the force shown
        // (a single's load of millions would print other figures).
        WorkedTypedCase{5, {{1, "7"}, {2, "1000000"}}, "= 29321531.43 = 29321.53kN"},
        WorkedTypedCase{6, {{0, "2.345"}, {1, "10"}, {2, "3"}}, "2.345 \u00D7 3"},
        // The gears' driven speed at an exact half rounds away from zero
        // (1 x 43 / 40 = 1.075).
        WorkedTypedCase{10, {{0, "1"}, {1, "43"}}, "= 1.08"},
        // Components worked from the forces as typed and the angles in
        // full, an exact half rounded away from zero.
        WorkedTypedCase{14, {{2, "5.179"}}, "Cos 300 = 2.59"},
        WorkedTypedCase{15, {{4, "11.11"}}, "Sin(210) \u00D7 11.11 = (-5.56)"},
        WorkedTypedCase{17, {{4, "11.11"}}, "= (-5.56)"},
        // The force as typed, the component worked from it.
        WorkedTypedCase{15, {{4, "0.488"}}, "\u00D7 0.488 = (-0.42)"},
        // The moment, the torque's force B and the trains' driven speeds
        // worked from the typed values in full: a length as typed, an exact
        // half (0.069 / 0.6, 927 / 4.8) rounded away from zero, a ratio
        // carried with the figures its step needs.
        WorkedTypedCase{0, {{0, "40"}, {1, "3.456"}}, "3.456"},
        WorkedTypedCase{2, {{0, "0.23"}}, "= 0.12 = 0.12N"},
        WorkedTypedCase{11, {{1, "20"}}, "300 \u00D7 0.153846 = 46.15"},
        WorkedTypedCase{12, {{0, "927"}}, "= 193.13 r.p.m."},
        // The beam's forces and moments worked from the forces as typed,
        // not from singles: F1 of 0.5396 gives a clockwise moment of
        // 68.49504N m.
        WorkedTypedCase{1, {{3, "0.5396"}}, "= 68.49504N m"},
        WorkedTypedCase{1, {{3, "0.3767"}, {4, "1.8"}}, "= 3.42408N m"},
        // The beam's forces at their largest: F3 = F2 - F1 printed in full,
        // so that F1 + F3 gives F2 back.
        WorkedTypedCase{1, {{3, "1000000000000000000000000000000"}}, "F2 = "},
        WorkedTypedCase{1, {{4, "1000000000000000000000000000000"}, {3, "68"}}, "F1 = "},
        // F3 of 0.101 - 1E+12 keeps the figures below F2's last digit
        // (-999999999999.899), so that F1 + F3 gives 0.101, not 0.1.
        WorkedTypedCase{1, {{3, "1000000000000000000000000000000"}, {0, "0"}, {1, "0"}, {4, "0.101"}}, "F2 = "},
        // Both distances named beside a beam far longer than they are: the
        // names stand a word apart, read as two texts, not as one step.
        WorkedTypedCase{1, {{0, "1000000000000000000000000000000"}, {4, "0"}, {3, "0"}, {2, "100.1"}}, "F3 = "},
        // The lever's advantage worked from the weight and the effort in
        // full, not from a weight rounded to 1.23N, at a far d1.
        WorkedTypedCase{3, {{2, "10"}, {1, "1000000000000000000000000000000"}}, "Mechanical Advantage"},
        // A component worked from the angle as typed, printed as worked
        // (Cos(1.001), not Cos(1)), at any force.
        WorkedTypedCase{15, {{1, "0"}, {8, "100000000000"}, {0, "0"}, {9, "1.001"}}, "Sin(1.001) \u00D7 "},
        WorkedTypedCase{15, {{0, "0"}, {2, "100000000000"}, {3, "0.101"}}, "Sin(0.101) \u00D7 "},
        // The pulley block's load of 1E+31N restated worked in full, not
        // from a single's 9.999999E+30, in newtons: no prefix beside an
        // exponent.
        WorkedTypedCase{8, {{0, "10"}, {1, "1000000000000000000000000000000"}}, "= 1E+31 = 1E+31N"},
        // The beam's F3 of 1E+12 - 0.1 printed in full on the drawing, so
        // that F1 = F2 - F3 gives 0.1 back.
        WorkedTypedCase{1, {{3, "0.1"}, {4, "1000000000000"}}, "F3 = "},
        // The beam's d1 of 100.1cm named in full on the drawing ("1.001 =
        // 1m"), so that its clockwise moment works out from it.
        WorkedTypedCase{1, {{1, "100.1"}}, "= 77.21N m"},
        WorkedTypedCase{1, {{1, "0.101"}}, "10 \u00D7 0.00101 + "},
        // The resolution's components and the lever's mass as typed.
        WorkedTypedCase{13, {{1, "0.103"}, {0, "1"}}, "0.103"},
        WorkedTypedCase{3, {{0, "1.002"}}, "1.002 \u00D7 9.81"},
        // No force at all has no direction: tan-1 (0 / 0) is undefined, not 0 degrees.
        WorkedTypedCase{13, {{0, "0"}, {1, "0"}}, "= undefined"},
        WorkedTypedCase{14, {{0, "0"}, {2, "0"}}, "= undefined"},
        // A component of a force far past a single's figures worked from the
        // force and the angle as typed: 1E+30 x Cos 234 is -5.877853E+29, not
        // a single's -5.877855E+29, and 1E+11 x Cos 84.29 is 9949341818.94, not
        // 9949340229 from a single's 84.2900009.
        WorkedTypedCase{14, {{2, "1000000000000000000000000000000"}, {3, "234"}}, "Cos 234 = (-5.877853E+29)"},
        WorkedTypedCase{14, {{2, "0"}, {0, "100000000000"}, {1, "84.29"}}, "Cos 84.29 = 9949341818.94"},
        // Equal forces opposed at 30 and 210 degrees cancel: their sum is 0,
        // not the components' rounding noise (1.8E-15) printed as a number.
        WorkedTypedCase{14, {{0, "10"}, {1, "30"}, {2, "10"}, {3, "210"}}, "= 0N"},
        // The sums carried with the figures the resultant and its angle
        // need, their components with those that give them, on the page
        // and under the figure, where the angle is named from the sums
        // (tan-1 (-4.39 / 12.93) gave -18.75, not -18.77 degrees).
        WorkedTypedCase{17, {{4, "20"}}, "SUM hc = 0 + (-20) + (-17.32) + 6.946 + 43.301 = 12.927N"},
        // An angle printed whole stands for its hundredths: the components
        // carry the figures that give 20.00 degrees (0.62 / 1.691 gave
        // 20.14).
        WorkedTypedCase{14, {{0, "1.8"}, {3, "0"}, {2, "0"}}, "vcA = 1.80 \u00D7 Sin 20 = 0.6156"},
        // A sum carried whole stands for its hundredths: (-41) is -41.00,
        // which 0 + (-20) + (-77.94) + 6.95 + 50 = -40.99 does not give.
        WorkedTypedCase{17, {{9, "726"}}, "SUM hc = 0 + (-20) + (-77.942) + 6.946 + 50 = (-41)N"},
        // The torque named from force A and Ra on the drawing: Ra of 100.2cm
        // printed in full ("1.002 = 1m"), so that 1E+30 x Ra gives 1.002E+30.
        WorkedTypedCase{2, {{0, "1000000000000000000000000000000"}, {1, "100.2"}}, "1.002"},
        // The pulley block's effort of 1002N named in full on the drawing
        // ("1002 = 1kN"), so that MA x Effort gives the load of 12.02kN.
        WorkedTypedCase{8, {{0, "1000000000000000000000000000000"}, {1, "1002"}}, "Load = 12 \u00D7 1002 = 12024 = 12.02kN"},
        // A force's name keeps off the rows of the notes under the polygon,
        // where it read as part of the angle's row (F4 420N between the
        // notes and "Resultant Angle").
        WorkedTypedCase{17, {{8, "10"}, {6, "420"}}, " - 180\u00B0 = -92.38\u00B0"},
        // Each component printed once with the figures both the resultant
        // and the angle need: 0.56 gave the angle with 0.21 (-53.40) and the
        // resultant with 0.205, but not the angle with 0.205 (-53.43).
        WorkedTypedCase{14, {{0, "0.6"}}, "hcA = 0.60 \u00D7 Cos 20 = 0.564"}));

// A decimal point typed into a whole-number value (the belt's driver speed)
// is not taken, nor are the figures after it: 310.7 is never read as 3107.
// The window says so beside the box and asks before Enter takes 310.
TEST_F(MachinesTest, ADecimalPointInAWholeNumberHoldsBackTheFiguresAfterIt)
{
    ASSERT_NE(open(9), nullptr);
    messageBoxes().clear();
    ASSERT_TRUE(pressValueButton(window, 0));
    InputForm* entry = valueEntryWindow();
    ASSERT_NE(entry, nullptr);
    QTest::keyClicks(entry->InputValue, QStringLiteral("310.7"));
    EXPECT_FALSE(entry->isClosed());
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(entry->InputValue->text(), QStringLiteral("310"));
    EXPECT_EQ(entry->KeysNote->caption(), InputForm::refusedKeysNote(entry->kind(), QStringLiteral(".7")));
    messageBoxes().scriptAnswer(platform::MessageAnswer::No);
    QTest::keyClick(entry->InputValue, Qt::Key_Return);
    processEvents();
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Keys not taken."));
    EXPECT_EQ(valueEntryWindow(), entry);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("300"));
    QTest::keyClick(entry->InputValue, Qt::Key_Return); // Yes: 310 as it stands
    processEvents();
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("310"));
}

// A driver speed beyond the whole numbers the window holds is limited to
// 32767 with the range check's message, never dropped without a word.
TEST_F(MachinesTest, ADriverSpeedBeyondTheWholeNumbersHeldIsLimitedWithAMessage)
{
    for (const char* typed : {"32768", "40000", "1000000"}) {
        SCOPED_TRACE(typed);
        ASSERT_NE(open(9), nullptr);
        messageBoxes().clear();
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(typed)));
        ASSERT_EQ(messageBoxes().messages().size(), 1);
        EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Input range limited."));
        EXPECT_TRUE(messageBoxes().messages()[0].text.endsWith(QStringLiteral("32767")));
        EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("32767"));
        EXPECT_EQ(window->DriverRpm, 32767);
    }
}

// ---- Each sub-topic with its defaults -----------------------------------------------------

class MachinesDefaultsTest : public MachinesTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(MachinesDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("MACHINES"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    // The drawing state results leaves behind, whatever the sub-topic drew with.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    // The sliders shift only the force figures.
    const bool sliders = c.subTopic == 14 || c.subTopic == 15 || c.subTopic == 17;
    EXPECT_EQ(!window->Slider1->isHidden(), sliders);
    EXPECT_EQ(!window->Slider2->isHidden(), sliders);
    // Print, copy, notes and the zoom buttons; calculations but on the triangle.
    EXPECT_EQ(visibleToolbarButtons(), c.subTopic == 16 ? QList<int>({1, 2, 3, 6, 7}) : QList<int>({1, 2, 3, 4, 6, 7}));
}

const QString D = QStringLiteral("\u00B0");

INSTANTIATE_TEST_SUITE_P(
    SubTopics, MachinesDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Moment of Force.", {"Force", "Length"}, {"250N", "50cm"},
                         {"Moment = 125N m", "250N", "50cm", "Applied force"},
                         {"Moment (Newton metres) = 250 \u00D7", "50", "100", "= 125N m"}},
        SubTopicDefaults{1, "Moments of Force in Equilibrium.",
                         {"Length L1", "Distance d1", "Distance d2", "Force F1", "Load F2"},
                         {"4.80m", "2.40m", "1.40m", "10N", "48N"},
                         {"The resultant forces are in balance.", "= 38N",
                          "Clockwise Moment about pivot = F1 \u00D7 d1 + F2 \u00D7 d2 = 91.2N m",
                          "Anti-Clockwise Moment = F3 \u00D7 (L1 - D1) = 91.2N m"},
                         {"F3 = 48 - 10 = 38 = 38N",
                          "Clockwise Moment about pivot = 10 \u00D7 2.40 + 48 \u00D7 1.40 = 91.2N m",
                          "Anti-Clockwise Moment = 38 \u00D7 (4.80 - 2.40) = 91.2N m"}},
        SubTopicDefaults{2, "Torque.", {"Force A", "Radius Ra", "Radius Rb"}, {"60N", "30cm", "60cm"},
                         {"Continuous Torque on Pulley A (Torque A) = Force A \u00D7 Ra = 18N m", "= 30N", "Force B", "Force A"},
                         {"Continuous Torque on Pulley A (Torque A) = 60 \u00D7 0.30 = 18N m", "18", "0.60", "= 30 = 30N"}},
        SubTopicDefaults{3, "Simple Lever Mechanical Advantage.", {"Load", "Distance d1", "Distance d2"},
                         {"125g", "1m", "2m"},
                         // The weight and the effort with the figures that give the
                         // advantage printed beside them (1.23 / 0.61 is 2.02).
                         {"Fulcrum", "125g", "0.613N", "= 1.226N", "= 0.613N", "= 2", "d1 = 1m", "d2 = 2m"},
                         {"125 \u00D7 9.81", "1000", "= 1.23N", "1.226 \u00D7 100", "= 0.61 = 0.61N", "= 2"}},
        SubTopicDefaults{4, "The Inclined Plane.", {"Incline Length", "Incline Angle", "Force of Load"},
                         {"5m", " 20\u00B0", "256N"},
                         // The advantage, the effort and the height with the figures
                         // that let Load / Effort, Length / Height and Load x 1 / MA
                         // each give the printed result: 256 / 2.92 would be 87.67N,
                         // 256 / 87.56 is 2.9237 and 5 / 1.71 is 2.924.
                         {"Length of incline 5m at  20\u00B0", "1.7101m", "87.557N", "= 2.9238",
                          "Height of inclined = length of incline \u00D7 Sin(incline angle) = 1.7101m"},
                         {"Height of inclined = 500 \u00D7 0.34202 = 171.01cm", "= 2.92", "= 87.557 = 87.56N"}},
        SubTopicDefaults{5, "The Screw Jack.", {"Thread Pitch", "Handle Radius", "Applied Effort"},
                         {"1.50cm", "30cm", "25N"},
                         {"= 125.6637", "= 3.14kN", "3.14kN", "Pitch = 1.50cm", "Turning Radius r = 30cm"},
                         {"2 \u00D7 pi \u00D7 30", "1.50", "= 125.66",
                          "Load = 25 \u00D7 125.6637 = 3141.59 = 3.14kN"}},
        SubTopicDefaults{6, "Simple Dual Pulley.", {"Load", "Radius Ra", "Radius Rb"}, {"120kN", "50cm", "25cm"},
                         {"Load = 120kN", "= 60kN", "60kN", "Effort", "Ra", "Rb"},
                         {"120000 \u00D7 25", "50", "= 60000 = 60kN"}},
        SubTopicDefaults{7, "Single Pulley Block and Tackle.", {"Effort Movement"}, {"2.50m"},
                         {"Movement of Effort = 2.50m", "Movement of load = 1.25m", "= 2", "Load"},
                         {"250", "125", "= 2"}},
        SubTopicDefaults{8, "Multiple Pulley Block and Tackle.", {"No. Ropes", "Effort"}, {"4", "10kN"},
                         {"= 4", "Load = MA \u00D7 Effort = 40kN", "No. Pulleys = No. Ropes \u00F7 2 = 2",
                          "Effort = 10kN", "40kN"},
                         {"4 \u00D7 10000", "10000", "= 4", "Load = 4 \u00D7 10000 = 40000 = 40kN", "40000"}},
        SubTopicDefaults{9, "Simple Belt Drive.", {"Driver r.p.m.", "Dia. Driver", "Dia. Driven"},
                         {"300", "5cm", "8cm"},
                         {"Driver = 300 r.p.m.", "Driven = 187.50 r.p.m.", "5cm", "8cm",
                          "Driven speed = Driver speed \u00D7 Relative pulley speed = 300 \u00D7 0.625 = 187.50 r.p.m."},
                         {"5", "8", "187.50", "300", "= 187.50 r.p.m.", "Driven speed = 300 \u00D7 0.625 = 187.50 r.p.m."}},
        SubTopicDefaults{10, "Gearing.", {"Driver r.p.m.", "Driver Teeth", "Driven Teeth"}, {"120", "20", "40"},
                         {"Driver r.p.m = 120", "= 60", "= 2", "= 0.50 : 1", "= 2 : 1", "Driver A", "Driven B",
                          "20 Teeth", "40 Teeth", "60 r.p.m."},
                         {"120 \u00D7 20", "40", "= 60", "= 2", "= 0.50 : 1", "= 2 : 1"}},
        SubTopicDefaults{11, "Gear Train with Idler.", {"Driver r.p.m.", "Driver Teeth", "Idler Teeth", "Driven Teeth"},
                         {"300", "180", "100", "130"},
                         // The ratio with the figures that give the driven speed
                         // wherever it is printed: 300 x 1.38 is 414.
                         {"Driver 180", "Idler 100", "Driven 130", "= 1.3846 : 1",
                          "Driven speed r.p.m. = Driver r.p.m \u00D7 Speed Ratio = 415.38 r.p.m."},
                         {"180", "130", "= 1.3846", "Driven speed r.p.m. = 300 \u00D7 1.3846 = 415.38"}},
        SubTopicDefaults{12, "Compound Gear Train.",
                         {"Driver r.p.m.", "Driver Teeth", "I1. Teeth", "I2. Teeth", "Driven Teeth"},
                         {"120", "25", "100", "50", "60"},
                         {"Driver 25", "I1 100", "I2 50", "Driven 60", "= 4.80 : 1", "= 25 r.p.m."},
                         {"100", "25", "60", "50", "= 4.80", "= 25 r.p.m."}},
        SubTopicDefaults{13, "Resolution of Forces.", {"Horizontal Component", "Vertical Component"}, {"150N", "50N"},
                         {"Resultant 158.11N @ 18.43\u00B0", "= 158.11N", "= 18.43\u00B0"},
                         {"= 158.11N", "= 18.43\u00B0", "50", "150"}},
        SubTopicDefaults{14, "Parallelogram Forces.", {"Force A", "Force A angle", "Force B", "Force B angle"},
                         {"7.50N", " 20\u00B0", "5N", " 300\u00B0"},
                         {"Resultant = 9.71N @ -10.47\u00B0", "Force A = 7.50N @  20\u00B0", "= 9.71N",
                          "= -10.47\u00B0", "+90\u00B0", "-90\u00B0"},
                         {"hcA = 7.50 \u00D7 Cos 20 = 7.05", "hcB = 5 \u00D7 Cos 300 = 2.50",
                          "vcA = 7.50 \u00D7 Sin 20 = 2.565", "vcB = 5 \u00D7 Sin 300 = (-4.33)", "= 9.71N",
                          "= -10.47\u00B0"}},
        SubTopicDefaults{15, "The Addition of Forces.",
                         {"F1", "F1 angle", "F2", "F2 angle", "F3", "F3 angle", "F4", "F4 angle", "F5", "F5 angle"},
                         {"15N", " 48\u00B0", "28N", " 10\u00B0", "36N", " 210\u00B0", "20N", " 160\u00B0", "33N",
                          " 320\u00B0"},
                         {"F1 = 15N @ 48\u00B0", "F2 = 28N @ 10\u00B0", "Equilibrant", "0\u00B0", "270\u00B0"},
                         {"hc of F3 = Cos(210) \u00D7 36 = (-31.18)", "hc of F2 = Cos(10) \u00D7 28 = 27.57",
                          "hc of F4 = Cos(160) \u00D7 20 = (-18.79)", "vc of F3 = Sin(210) \u00D7 36 = (-18)"}},
        SubTopicDefaults{16, "Triangle of Forces.",
                         {"Force F1", "F1 angle", "Force F2", "F2 angle", "Force F3", "F3 angle"},
                         {"10N", " 90\u00B0", "20N", " 180\u00B0", "20N", " 300\u00B0"},
                         {"F1 10N", "F2 20N", "F3 20N", "Example in equilibrium.", "Force F3 7.5N, F3 angle 0\u00B0",
                          "or 'equilibrant' required to balance."},
                         {}},
        SubTopicDefaults{17, "Polygon of Forces.",
                         {"Force F1", "F1 angle", "Force F2", "F2 angle", "Force F3", "F3 angle", "Force F4",
                          "F4 angle", "Force F5", "F5 angle"},
                         {"70N", " 90\u00B0", "20N", " 180\u00B0", "90N", " 210\u00B0", "40N", " 280\u00B0", "50N",
                          " 330\u00B0"},
                         {"F1 70N", "F5 50N", "F1", "F5"},
                         // Components to the nearest hundredth: 70 N at 90 degrees is straight up.
                         {"hc of F1 = Cos(90) \u00D7 70 = 0", "vc of F1 = Sin(90) \u00D7 70 = 70",
                          "vc of F5 = Sin(330) \u00D7 50 = (-25)", "hc of F3 = Cos(210) \u00D7 90 = (-77.94)"}}));

// ---- Entered values and their range rules ---------------------------------------------------------

class MachinesEntryTest : public MachinesTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(MachinesEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

INSTANTIATE_TEST_SUITE_P(
    Values, MachinesEntryTest,
    ::testing::Values(
        // The beam's distances fit between its ends and each other.
        EntryCase{.subTopic = 1, .button = 1, .typed = "400", .label = "3.40m",
                  .worked = {"Anti-Clockwise Moment = 38 \u00D7 (4.80 - 3.40) = 53.2N m"},
                  .drawn = {"d1 = 3.40m", "The resultant forces are not in balance."},
                  .message = Limited + "has been restricted to 3.40m"},
        EntryCase{.subTopic = 1, .button = 0, .typed = "300", .label = "3.80m", .worked = {},
                  .drawn = {"L1 = 3.80m"}, .message = Limited + "must be greater than 3.80m"},
        EntryCase{.subTopic = 1, .button = 2, .typed = "400", .label = "2.40m", .worked = {}, .drawn = {"d2 = 2.40m"},
                  .message = Limited + "has been restricted to 2.40m"},
        // F1 above F2: F3 = F2 - F1 is negative and shown with its sign.
        EntryCase{.subTopic = 1, .button = 3, .typed = "60", .label = "60N",
                  .worked = {"F3 = 48 - 60 = (-12) = -12N"}, .drawn = {"-12N", "= -12N"}},
        // F3 a hair below a half rounds down as it stands (48 - 1.295001 is
        // 46.704999).
        EntryCase{.subTopic = 1, .button = 3, .typed = "1.295001", .label = "1.295001N",
                  .worked = {"F3 = 48 - 1.295001 = 46.70 = 46.70N"}, .drawn = {"= 46.704999 = 46.70N"}},
        EntryCase{.subTopic = 1, .button = 3, .typed = "20", .label = "20N",
                  .worked = {"Clockwise Moment about pivot = 20 \u00D7 2.40 + 48 \u00D7 1.40 = 115.2N m"},
                  .drawn = {"The resultant forces are not in balance.", "= 28N"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "2500", .label = "2.50kN", .worked = {"= 1250N m"},
                  .drawn = {"Moment = 1250N m", "2.50kN"}},
        EntryCase{.subTopic = 2, .button = 2, .typed = "30", .label = "30cm", .worked = {"= 60 = 60N"},
                  .drawn = {"= 60N"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "2000", .label = "2kg", .worked = {"= 19.62N"},
                  .drawn = {"2kg", "= 19.62N"}},
        // d2 / d1 from the distances as typed: 200 / 1.04 would be 192.31.
        EntryCase{.subTopic = 3, .button = 1, .typed = "1.036", .label = "1.036cm", .worked = {"1.036", "= 193.05"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "0", .label = "1cm", .worked = {},
                  .drawn = {"d1 = 1cm"}, .message = Limited + "must be greater than 1cm"},
        // The incline's angle: 1 to 30 degrees.
        EntryCase{.subTopic = 4, .button = 1, .typed = "45", .label = " 30\u00B0", .worked = {"= 2"},
                  .drawn = {"2.50m"}, .message = Limited + "has been restricted to  30\u00B0"},
        // The advantage worked from the load and the effort carries the
        // effort's figures that give it, not the effort's short display.
        EntryCase{.subTopic = 4, .button = 1, .typed = "3", .label = " 3\u00B0", .worked = {"256", "13.398", "= 19.11"}},
        // No load takes no effort: Load / Effort is 0 / 0, with no value,
        // while Length / Height still gives the advantage.
        EntryCase{.subTopic = 4, .button = 2, .typed = "0", .label = "0N", .worked = {"= undefined", "= 2.92"}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "0", .label = " 1\u00B0", .worked = {},
                  .drawn = {"Length of incline 5m at  1\u00B0"},
                  .message = Limited + "must be greater than or equal to  1\u00B0"},
        // The load's movement carries the figures that give 2: 0.25 / 0.13
        // would be 1.92.
        EntryCase{.subTopic = 7, .button = 0, .typed = "0.25", .label = "0.25cm", .worked = {"0.25", "0.125", "= 2"}},
        EntryCase{.subTopic = 7, .button = 0, .typed = "600", .label = "5m", .worked = {"500", "250", "= 2"},
                  .drawn = {"Movement of Effort = 5m", "Movement of load = 2.50m"},
                  .message = Limited + "has been restricted to 5m"},
        EntryCase{.subTopic = 8, .button = 0, .typed = "1", .label = "2", .worked = {"= 2"},
                  .drawn = {"No. Pulleys = No. Ropes \u00F7 2 = 1"}, .message = Limited + "must be greater than 2"},
        EntryCase{.subTopic = 8, .button = 0, .typed = "20", .label = "12", .worked = {"= 12"},
                  .drawn = {"No. Pulleys = No. Ropes \u00F7 2 = 6"}, .message = Limited + "has been restricted to 12"},
        EntryCase{.subTopic = 8, .button = 0, .typed = "5", .label = "5", .worked = {"= 5"},
                  .drawn = {"No. Pulleys = No. Ropes \u00F7 2 = 2", "50kN"}},
        // A pulley's diameter is worked as typed, not as a whole number.
        EntryCase{.subTopic = 9, .button = 2, .typed = "7.5", .label = "7.50cm",
                  .worked = {"Driven speed = 300 \u00D7 0.66667 = 200 r.p.m."}, .drawn = {"7.50cm", "= 0.66667"}},
        EntryCase{.subTopic = 9, .button = 1, .typed = "4.7", .label = "4.70cm",
                  .worked = {"Driven speed = 300 \u00D7 0.5875 = 176.25 r.p.m."}, .drawn = {"4.70cm", "= 0.5875"}},
        // The incline's advantage, effort and height with the figures that
        // let its quotients give their printed results (12 / 2.57 is 4.669).
        EntryCase{.subTopic = 4, .button = 2, .typed = "47", .label = "47N", .worked = {"= 4.68"},
                  .drawn = {"2.566m", "10.05N", "= 4.677"}, .typedFirst = {{0, "1200"}, {1, "12.345"}}},
        // An advantage a hair from a half at five figures (2.827749578):
        // the fewest figures that let Load / Effort give it, the effort's
        // row one off in its last figure (256 / 2.828 is 90.52).
        EntryCase{.subTopic = 4, .button = 1, .typed = "20.71", .label = "20.71\u00B0", .worked = {},
                  .drawn = {"= 2.828", "90.53N", "1.768m"}},
        // A ratio a hair below a half rounds down as it stands (28028 / 101
        // is 277.50495..., 201 / 11 x 229 / 11 is 380.40496...); the belt
        // prints its ratio with the figures its driven speed needs, on the
        // page and in the picture.
        EntryCase{.subTopic = 9, .button = 1, .typed = "28028", .label = "280.28m", .worked = {"= 277.50495"},
                  .drawn = {"= 277.50495"}, .typedFirst = {{2, "101"}}},
        EntryCase{.subTopic = 12, .button = 4, .typed = "229", .label = "229", .worked = {"= 380.40"},
                  .drawn = {"= 380.40 : 1"}, .typedFirst = {{1, "11"}, {2, "201"}, {3, "11"}}},
        // Beyond the whole numbers the driver speed holds: limited, and said so.
        EntryCase{.subTopic = 9, .button = 0, .typed = "40000", .label = "32767",
                  .worked = {"Driven speed = 32767 \u00D7 0.625 = 20479.38 r.p.m."}, .drawn = {"Driver = 32767 r.p.m."},
                  .message = "Input range limited.: Your input value is out of range and has been restricted to 32767"},
        EntryCase{.subTopic = 9, .button = 0, .typed = "0", .label = "0", .worked = {"= 0 r.p.m."},
                  .drawn = {"Driven = 0 r.p.m."}},
        EntryCase{.subTopic = 10, .button = 1, .typed = "70", .label = "60", .worked = {"= 0.67"},
                  .drawn = {"60 Teeth"}, .message = Limited + "has been restricted to 60"},
        EntryCase{.subTopic = 10, .button = 2, .typed = "12", .label = "15", .worked = {}, .drawn = {"15 Teeth"},
                  .message = Limited + "must be greater than 15"},
        EntryCase{.subTopic = 10, .button = 1, .typed = "40", .label = "40", .worked = {"= 120"},
                  .drawn = {"= 1 : 1", "= 1 : 1"}, .typedFirst = {{2, "40"}}},
        EntryCase{.subTopic = 11, .button = 2, .typed = "300", .label = "250", .worked = {"= 1.3846"},
                  .drawn = {"Idler 250"}, .message = Limited + "has been restricted to 250"},
        EntryCase{.subTopic = 12, .button = 3, .typed = "5", .label = "10", .worked = {}, .drawn = {"I2 10"},
                  .message = Limited + "must be greater than or equal to 10"},
        EntryCase{.subTopic = 13, .button = 0, .typed = "50", .label = "50N", .worked = {"= 70.71N", "=  45\u00B0"},
                  .drawn = {"Resultant 70.71N @  45\u00B0"}},
        EntryCase{.subTopic = 14, .button = 1, .typed = "-30", .label = "-30\u00B0", .worked = {"hcA = 7.50 \u00D7 Cos (-30) = 6.495"},
                  .drawn = {"Force A = 7.50N @ -30\u00B0"}},
        EntryCase{.subTopic = 15, .button = 1, .typed = "-30", .label = " 30\u00B0", .worked = {"hc of F1 = Cos(30) \u00D7 15 = 12.99"},
                  .drawn = {"F1 = 15N @ 30\u00B0"}},
        // A force along a whole number of right angles has exactly no
        // component across it, however large the force.
        EntryCase{.subTopic = 17, .button = 2, .typed = "5000000", .label = "5000kN",
                  .worked = {"hc of F2 = Cos(180) \u00D7 5000000 = (-5000000)", "vc of F2 = Sin(180) \u00D7 5000000 = 0"}}));

// ---- The force figures point their resultants the true way ------------------------------------------

TEST_F(MachinesTest, ParallelogramResultantPointsTheWayTheForcesPull)
{
    // Two forces pulling to the left: the resultant points left, at 180 degrees.
    ASSERT_NE(open(14), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("5")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("150")));
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("210")));
    const QRegularExpression left(QStringLiteral("= ( |-)?180(\\.00)?\u00B0"));
    EXPECT_TRUE(drawing().contains(QStringLiteral("= 8.66N"))) << drawing().toStdString();
    EXPECT_TRUE(drawing().contains(left)) << drawing().toStdString();
    EXPECT_TRUE(page().contains(left)) << page().toStdString();

    // A force straight up with nothing else: 90 degrees, not the 78.69 of a
    // horizontal sum taken as 1.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("90")));
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("0")));
    const QRegularExpression up(QStringLiteral("= ( )?90(\\.00)?\u00B0"));
    EXPECT_TRUE(drawing().contains(up)) << drawing().toStdString();
    EXPECT_FALSE(drawing().contains(QStringLiteral("78.69")));
}

TEST_F(MachinesTest, FiveForceSumsKeepTheirSignsAndDirection)
{
    // The polygon's defaults pull down and to the left.  The sums, the
    // resultant and its angle are worked from the components in full, not
    // from their hundredths (-47.69N, 61.85N and -140.44 degrees).
    ASSERT_NE(open(17), nullptr);
    EXPECT_TRUE(drawing().contains(QStringLiteral("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = -47.70N"))) << drawing().toStdString();
    EXPECT_TRUE(drawing().contains(QStringLiteral("SUM vc =  vc1 + vc2 + vc3 + vc4 + vc5 = -39.39N")));
    EXPECT_TRUE(page().contains(QStringLiteral("SUM hc = 0 + (-20) + (-77.942) + 6.946 + 43.30 = (-47.70)N"))) << page().toStdString();
    EXPECT_TRUE(drawing().contains(QStringLiteral("= 61.86N"))) << drawing().toStdString();
    EXPECT_TRUE(page().contains(QStringLiteral("= 61.86N"))) << page().toStdString();
    EXPECT_TRUE(drawing().contains(QStringLiteral("= -140.45\u00B0"))) << drawing().toStdString();
    // The angle named from the sums turned to their quadrant, as the page works it.
    EXPECT_TRUE(drawing().contains(QStringLiteral(" - 180\u00B0 = -140.45\u00B0"))) << drawing().toStdString();

    // One force at 180 degrees: the resultant points left, the equilibrant right.
    ASSERT_NE(open(15), nullptr);
    for (int force = 1; force < 5; ++force)
        ASSERT_TRUE(enterValue(window, 2 * force, QStringLiteral("0")));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("10")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("180")));
    EXPECT_TRUE(drawing().contains(QStringLiteral("SUM hc =  hc1 + hc2 + hc3 + hc4 + hc5 = -10N")));
    EXPECT_TRUE(drawing().contains(QStringLiteral("=  180\u00B0"))) << drawing().toStdString();

    // A single force straight up: 90 degrees, not a stale or guessed angle.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("90")));
    EXPECT_TRUE(drawing().contains(QStringLiteral("=  90\u00B0"))) << drawing().toStdString();
}

// ---- Results that cannot be worked out ------------------------------------------------------------------

class MachinesUnworkableTest : public MachinesTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(MachinesUnworkableTest, ShowsTheHouseRuleWord)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, MachinesUnworkableTest,
    ::testing::Values(
        TypedCase{2, {{2, "0"}}, {"undefined | Force B", "= undefined"}, {"= undefined"}},
        TypedCase{2, {{1, "0"}, {2, "0"}}, {"= undefined"}, {"= 0N m"}},
        TypedCase{4, {{0, "0"}}, {"0cm", "= undefined"}, {"0cm"}},
        TypedCase{5, {{0, "0"}}, {"= undefined"}, {"Load = 25 \u00D7 undefined = undefined"}},
        TypedCase{6, {{1, "0"}}, {"undefined | Effort", "= undefined"}, {"= undefined"}},
        TypedCase{7, {{0, "0"}}, {}, {"= undefined"}},
        TypedCase{8, {{1, "0"}}, {"= undefined"}, {"= undefined"}},
        TypedCase{9, {{2, "0"}}, {"Driven = undefined r.p.m."}, {"= undefined r.p.m."}},
        TypedCase{9, {{1, "0"}, {2, "0"}}, {"Driven = undefined r.p.m."}, {"= undefined r.p.m."}},
        TypedCase{13, {{0, "0"}, {1, "0"}}, {"Resultant 0N @  0\u00B0"}, {"= 0N"}},
        TypedCase{13, {{0, "0"}}, {"= 50N", "=  90\u00B0"}, {"0\u00B2 + 50\u00B2", "=  90\u00B0"}},
        TypedCase{16, {{0, "0"}, {2, "0"}, {4, "0"}}, {"F1 0N"}, {}}));

// ---- Set-up, layout and sliders -------------------------------------------------------------------------------

TEST_F(MachinesTest, ValuePairsTakeTheirSubTopicsWidths)
{
    ASSERT_NE(open(15), nullptr);
    EXPECT_EQ(window->SelectButton(9)->width(), 67);
    EXPECT_LE(window->SelectButton(9)->geometry().right(), window->Panel3D1->width());
    ASSERT_EQ(open(13), window);
    EXPECT_EQ(window->SelectButton(0)->width(), 133);
    EXPECT_EQ(window->SelectButton(1)->x(), 8 + 132);
    ASSERT_EQ(open(0), window);
    EXPECT_EQ(window->SelectButton(1)->width(), 97);
    EXPECT_EQ(window->SelectButton(1)->x(), 8 + 96);
}

TEST_F(MachinesTest, EverySetUpResetsTheFiveForces)
{
    ASSERT_NE(open(17), nullptr);
    ASSERT_EQ(open(15), window);
    EXPECT_EQ(window->ForceMagnitude[0], 15.0);
    EXPECT_EQ(window->ForceAngle[0], 48.0);
    ASSERT_EQ(open(16), window);
    EXPECT_EQ(window->ForceMagnitude[1], 10.0);
    EXPECT_TRUE(drawing().contains(QStringLiteral("F1 10N")));
}

TEST_F(MachinesTest, FieldsKeepTheirValuesUntilTheirSubTopicIsSetUp)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("200")));
    ASSERT_EQ(open(0), window);
    EXPECT_EQ(window->DistanceD1, 200.0);
    ASSERT_EQ(open(3), window);
    EXPECT_EQ(window->DistanceD1, 100.0);
}

TEST_F(MachinesTest, SlidersShiftTheFigureAtOnce)
{
    ASSERT_NE(open(14), nullptr);
    const double before = xOf(QStringLiteral("+90\u00B0"));
    ASSERT_GE(before, 0);
    // A keyboard step changes the value as a drag does: both redraw.
    window->Slider1->setValue(40);
    EXPECT_NEAR(xOf(QStringLiteral("+90\u00B0")), before + 40, 1.5) << "horizontal";
    const double top = [&] {
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.text == QStringLiteral("+90\u00B0"))
                return entry.y;
        return -1.0;
    }();
    window->Slider2->setValue(30);
    for (const TextLogEntry& entry : window->Picture1->textLog()) {
        if (entry.text == QStringLiteral("+90\u00B0"))
            EXPECT_GT(entry.y, top) << "vertical";
    }
    // A new set-up centres both again.
    ASSERT_EQ(open(17), window);
    EXPECT_EQ(window->Slider1->value(), 0);
    EXPECT_EQ(window->Slider2->value(), 0);
}

// ---- The force figures keep their own labels clear of the forces ------------------------------------------

TEST_F(MachinesTest, PlacedLabelsStandClearOfTheForces)
{
    // "Object", the resultant's label and the polygon's corner names go to
    // the first place no force runs through; the forces here run through
    // their usual places.
    const struct {
        int subTopic;
        std::vector<std::pair<int, const char*>> entries;
    } cases[] = {
        {15, {}},                        // the resultant between F5 and the downward axis
        {16, {}},                        // F3 through the place under the square
        {16, {{1, "270"}, {3, "0"}}},    // under and to the right taken
        {17, {}},                        // F4 under the square, F5 along its corner's name
        {17, {{1, "300"}, {9, "20"}}},
    };
    const FitRecording recording;
    for (const auto& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, value] : c.entries)
            ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(value))) << c.subTopic << " " << value;
        const QRegularExpression placed(QStringLiteral("^(Object|R = .*|F[1-5])$"));
        bool objectSeen = false;
        for (const TextLogEntry& entry : window->Picture1->textLog())
            objectSeen = objectSeen || entry.text == QStringLiteral("Object");
        EXPECT_EQ(objectSeen, c.subTopic != 15) << c.subTopic;
        for (const TextFitFault& fault : textFitFaults(*window->Picture1)) {
            EXPECT_FALSE(fault.kind == TextFitFault::Crossed && placed.match(fault.text.text).hasMatch())
                << "sub-topic " << c.subTopic << ": \"" << fault.text.text.toStdString() << "\" " << fault.detail.toStdString();
            EXPECT_NE(fault.kind, TextFitFault::Overlap) << c.subTopic << " " << fault.text.text.toStdString();
        }
    }
}

// ---- Typed values leave every text clear ------------------------------------------------------------

// Values typed together, after which no text of the window is crossed, over
// another or cut at the picture's edge.
// The lever's distances print as typed on the drawing, where its advantage
// d2 / d1 is read from them: 760 / 100.2 is 7.58, and "1m" for d1 gave 7.6.
class MachinesTypedStepsTest : public TypedClearTest<MachinesTest> {};

TEST_P(MachinesTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, MachinesTypedStepsTest,
    ::testing::Values(
        TypedClearCase{3, {{0, QStringLiteral("0")}, {1, QStringLiteral("100.2")}, {2, QStringLiteral("760")}}},
        // The incline's effort of 1000.0327N prints "1kN": the page restates
        // it as 1000.03, not as a whole 1000 its operands do not give.
        TypedClearCase{4, {{2, QStringLiteral("2923.9")}}},
        // A force of 0.3045 printed to three figures would read 0.305,
        // whose root of its square is 0.31, not the resultant's 0.30.
        TypedClearCase{14, {{2, QStringLiteral("0.3045")}, {0, QStringLiteral("0")}, {3, QStringLiteral("0")},
                            {1, QStringLiteral("0")}}},
        // The anti-clockwise moment a decimal half, 46.706 × (4.80 -
        // 4.791025) = 0.41918635, rounded away from zero.
        TypedClearCase{1, {{3, QStringLiteral("1.294")}, {2, QStringLiteral("0.8975")},
                           {1, QStringLiteral("1000000000000000000000000000000")}}},
        // The resultant of the components as printed, worked from the forces
        // and angles as typed: 0.635 + 5 is 5.64, where the singles' force B
        // at 1E+30 degrees leaves the sum a little short of the half.
        TypedClearCase{14, {{0, QStringLiteral("0.635")}, {1, QStringLiteral("0")},
                            {3, QStringLiteral("1000000000000000000000000000000")}}}));

class MachinesTypedClearTest : public TypedClearTest<MachinesTest> {};

TEST_P(MachinesTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, MachinesTypedClearTest,
    ::testing::Values(
        // A long incline's length and angle over the slope stand clear of
        // the load's force beside the ball.
        TypedClearCase{4, {{0, QStringLiteral("1.787556")}, {1, QStringLiteral("20.221694")},
                           {2, QStringLiteral("37.498081")}}},
        // Five forces crowding the resultant's tip: its name goes to the
        // nearest clear place round the tip, off the projections.
        TypedClearCase{15, {{0, QStringLiteral("0.13")}, {2, QStringLiteral("10")}, {3, QStringLiteral("100")}}},
        // Force B's tip by the picture's top, its name crowded by the edges
        // and the resultant: the nearest clear place round the tip, not the
        // first inside the picture on the dotted line.
        TypedClearCase{14, {{3, QStringLiteral("85")}, {1, QStringLiteral("400")}, {0, QStringLiteral("0.0636")},
                            {2, QStringLiteral("0.045")}}},
        // A driven pulley typed too small to hold: the driven speed's row,
        // "= 1000 x undefined = undefined r.p.m.", a size smaller inside
        // the picture.
        TypedClearCase{9, {{0, QStringLiteral("1000")}, {2, QStringLiteral("0.01")}}},
        // Sums whose terms carry the figures an angle near a half needs
        // (12.5832 for -51.93 degrees): the rows a size smaller, inside the page.
        TypedClearCase{15, {{1, QStringLiteral("49.71")}}},
        // No effort: the pulley block's "= undefined" stands under its
        // fraction, clear of the right-hand block's ropes.
        TypedClearCase{8, {{1, QStringLiteral("0")}}},
        // Gearing: a small wheel's name, teeth and speed beside it where they
        // do not fit on its body; a long driven speed clear of the teeth.
        TypedClearCase{10, {{2, QStringLiteral("4300")}}},
        TypedClearCase{10, {{1, QStringLiteral("4")}, {2, QStringLiteral("220")}, {0, QStringLiteral("3.9")}}},
        TypedClearCase{10, {{2, QStringLiteral("3")}, {0, QStringLiteral("600")}, {1, QStringLiteral("21.7")}}},
        TypedClearCase{10, {{0, QStringLiteral("3900")}, {2, QStringLiteral("0.1")}}},
        TypedClearCase{10, {{0, QStringLiteral("30.5")}}},
        TypedClearCase{10, {{1, QStringLiteral("10")}, {0, QStringLiteral("6600")}}},
        // Torque: force B's worked row stays on the page with a long value.
        TypedClearCase{2, {{1, QStringLiteral("5")}, {2, QStringLiteral("230")}, {0, QStringLiteral("0.1582")}}},
        TypedClearCase{2, {{1, QStringLiteral("2000")}, {2, QStringLiteral("0.7")}, {0, QStringLiteral("919")}}},
        // Torque: the torque's row a size smaller where its long operands and
        // result would carry it past a large screen's narrower page.
        TypedClearCase{2, {{1, QStringLiteral("0.1001")}, {0, QStringLiteral("0.1001")}}, TourSize::Screen1280x1024},
        // Torque: a product of many figures puts the torque's working under
        // its name, inside the page, and force B's row under it.
        TypedClearCase{2, {{1, QStringLiteral("0.1000261")}, {0, QStringLiteral("1.000005")}}},
        // Parallelogram: the resultant's worked row keeps its value on the
        // page with components of many figures.
        TypedClearCase{14, {{0, QStringLiteral("0.07")}, {2, QStringLiteral("0.03")}, {1, QStringLiteral("0.6")}}},
        // Forces leaning back past the upright: the angle's row, its half
        // turn after long components, prints whole inside the page.
        TypedClearCase{14, {{0, QStringLiteral("0.1234")}, {1, QStringLiteral("90.01")}, {2, QStringLiteral("0.4321")},
                            {3, QStringLiteral("-90.01")}}},
        TypedClearCase{14, {{2, QStringLiteral("0.023")}, {0, QStringLiteral("0.035")}}},
        // Pulleys on one shaft of nearly equal radii: the larger's name stays
        // off the smaller's rim and rope.
        TypedClearCase{2, {{2, QStringLiteral("0.468")}, {1, QStringLiteral("0.41")}}},
        TypedClearCase{2, {{1, QStringLiteral("59")}}},
        TypedClearCase{6, {{1, QStringLiteral("26.9")}}},
        TypedClearCase{6, {{2, QStringLiteral("0.7")}, {1, QStringLiteral("0.6")}}},
        // Moments in equilibrium: long forces' rows a size smaller, clear of
        // the load and inside the picture.
        TypedClearCase{1, {{4, QStringLiteral("0.10000001")}, {3, QStringLiteral("1")},
                           {2, QStringLiteral("226.58")}, {1, QStringLiteral("17.327")}}},
        // A driven pulley typed small beside a large driver: its diameter's
        // value clear of its extension lines.
        TypedClearCase{9, {{2, QStringLiteral("0.9")}}},
        // Moments in equilibrium at tiny distances: the clockwise moment's
        // working under its name, inside the page.
        TypedClearCase{1, {{4, QStringLiteral("0.100003")}, {3, QStringLiteral("0.10000006")},
                           {2, QStringLiteral("0.010001")}, {1, QStringLiteral("0.01")}}},
        // Polygon of forces: the forces' names clear of the polygon's sides,
        // the object's name clear of forces leaving it on every side.
        TypedClearCase{17, {{4, QStringLiteral("15")}, {3, QStringLiteral("10")}}},
        TypedClearCase{17, {{2, QStringLiteral("17")}, {0, QStringLiteral("0.52")}}},
        TypedClearCase{17, {{9, QStringLiteral("2530")}, {6, QStringLiteral("0.1")}}},
        TypedClearCase{17, {{0, QStringLiteral("2.8")}}},
        TypedClearCase{17, {{1, QStringLiteral("200")}, {7, QStringLiteral("7")}, {5, QStringLiteral("19.31")}}},
        // Addition of forces: the figure stays off the sums under it, and
        // every name finds a place clear of the forces, their projections
        // and arrowheads however they crowd.
        TypedClearCase{15, {{7, QStringLiteral("8170")}, {0, QStringLiteral("0.62")}, {4, QStringLiteral("760")}}},
        TypedClearCase{15, {{3, QStringLiteral("300")}, {8, QStringLiteral("8.6")}, {2, QStringLiteral("2")}}},
        TypedClearCase{15, {{0, QStringLiteral("8.1")}, {8, QStringLiteral("98")}}},
        TypedClearCase{15, {{6, QStringLiteral("0.468")}}},
        TypedClearCase{15, {{5, QStringLiteral("8410")}, {8, QStringLiteral("7.87")}}},
        // Gear train with idler: a large driven wheel beside two small ones
        // stays inside the picture.
        TypedClearCase{11, {{0, QStringLiteral("1")}, {2, QStringLiteral("1")}, {1, QStringLiteral("1")}}},
        // Parallelogram: force B's name clear of the side parallel to it.
        TypedClearCase{14, {{2, QStringLiteral("110")}, {3, QStringLiteral("212")}}},
        // Parallelogram: force A all but along the 0 degree line, its name
        // clear of the arrowheads about its tip.
        TypedClearCase{14, {{3, QStringLiteral("-90")}, {2, QStringLiteral("0.0494")}, {1, QStringLiteral("0.373")},
                            {0, QStringLiteral("3")}}},
        // Single pulley block: the velocity ratio's fraction stays off the
        // movement lines however far the effort moves.
        TypedClearCase{7, {{0, QStringLiteral("500")}}},
        // Polygon of forces: the object's name clear of the polygon's sides
        // drawn after it.
        TypedClearCase{17, {{0, QStringLiteral("50")}, {1, QStringLiteral("-130")}}},
        // Five forces: the vertical components under the horizontal ones
        // where the two columns do not fit across the page.
        TypedClearCase{17, {{4, QStringLiteral("115.5")}}},
        // Force names and the forces themselves clear of the sums under the
        // figure and of the notes beside it, however long.
        TypedClearCase{17, {{6, QStringLiteral("635.5")}}},
        TypedClearCase{17, {{0, QStringLiteral("0.1")}, {8, QStringLiteral("500")}}},
        TypedClearCase{17, {{9, QStringLiteral("5.5")}, {4, QStringLiteral("603.1")}, {2, QStringLiteral("2627")},
                            {7, QStringLiteral("1")}}},
        TypedClearCase{17, {{1, QStringLiteral("0.1")}, {0, QStringLiteral("0.1")}, {2, QStringLiteral("0.1")},
                            {8, QStringLiteral("2000")}}},
        TypedClearCase{15, {{6, QStringLiteral("200")}, {7, QStringLiteral("270")}}},
        // Triangle of forces: the forces on the object keep off the examples.
        TypedClearCase{16, {{3, QStringLiteral("200")}}},
        // Triangle of forces: the forces' names clear of the force triangle
        // and its arrowheads.
        TypedClearCase{16, {{4, QStringLiteral("41.22")}, {5, QStringLiteral("1000")}}},
        // Triangle of forces: the object's name clear of a triangle side that
        // long forces carry back over the object.
        TypedClearCase{16, {{1, QStringLiteral("150")}, {0, QStringLiteral("26")}}},
        // Belt drive: a pulley that fills the height has its speed at the top.
        TypedClearCase{9, {{1, QStringLiteral("100")}, {2, QStringLiteral("0.01")}}},
        TypedClearCase{9, {{2, QStringLiteral("100")}, {0, QStringLiteral("1")}, {1, QStringLiteral("0.01")}}},
        // Incline: the advantage worked from the height on its own row
        // where both quotients do not fit across the page.
        TypedClearCase{4, {{2, QStringLiteral("1")}, {1, QStringLiteral("0.1")}, {0, QStringLiteral("0.01")}}},
        // Single pulley block: the effort's name off the movement's line.
        TypedClearCase{7, {{0, QStringLiteral("141")}}},
        // Pulley block: a long load a size smaller, clear of the right-hand
        // block's rope.
        TypedClearCase{8, {{0, QStringLiteral("100")}, {1, QStringLiteral("833600")}}}));

TEST_F(MachinesTest, NotesFollowTheSubTopic)
{
    const QList<int> filled = {2, 4, 4, 4, 4, 4, 4, 4, 2, 4, 4, 4, 3, 4, 4, 4, 4, 4};
    for (int subTopic = 17; subTopic >= 0; --subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        int count = 0;
        for (const QString& paragraph : notes)
            count += paragraph.isEmpty() ? 0 : 1;
        EXPECT_EQ(count, filled[subTopic]) << subTopic;
        for (int i = 0; i < filled[subTopic]; ++i)
            EXPECT_FALSE(notes.value(i).isEmpty()) << subTopic << " " << i;
    }
}

// Each gear tooth is drawn once: the tooth after the last stands on the
// first, and drawing it again only slowed the gearing's redraw.
TEST_F(MachinesTest, GearTeethAreDrawnOnce)
{
    ASSERT_NE(open(10), nullptr);
    PictureBox& picture = *window->Picture1;
    picture.setShapeRecording(true);
    window->results();
    picture.setShapeRecording(false);
    // Each tooth is one filled outline, symmetric about its axis.
    QList<QPolygonF> teeth;
    int repeated = 0;
    for (const ShapeLogEntry& shape : picture.shapeLog()) {
        if (shape.kind != ShapeLogEntry::Polygon)
            continue;
        const QPolygonF& tooth = shape.corners;
        const bool again = std::any_of(teeth.begin(), teeth.end(), [&](const QPolygonF& earlier) {
            return (earlier.boundingRect().center() - tooth.boundingRect().center()).manhattanLength() < 0.01;
        });
        repeated += again ? 1 : 0;
        teeth << tooth;
    }
    EXPECT_EQ(repeated, 0);
    // The default driver's 20 teeth and the driven wheel's 40.
    EXPECT_EQ(teeth.size(), 60);
}

// Every text of a sub-topic that names a quantity gives it one value, at
// the defaults and at a force at the top of its range: the triangle's
// examples, stated as "F1 = 10.8N angle = 157°", gave F1 the examples'
// angles; "hc F1" and "vc F1" read as two values of F1; the torque "on
// Pulley A" and force B "to overcome A" as values of A beside force A.
TEST_F(MachinesTest, EachNamedQuantityHasOneValue)
{
    const QString top = QStringLiteral("1000000000000000000000000000000");
    using Entries = QList<QPair<int, QString>>;
    std::vector<std::pair<int, Entries>> cases;
    for (int subTopic = 0; subTopic < 18; ++subTopic)
        cases.emplace_back(subTopic, Entries{});
    cases.emplace_back(2, Entries{{0, top}});
    cases.emplace_back(15, Entries{{0, top}});
    cases.emplace_back(17, Entries{{4, top}});
    for (const auto& [subTopic, entries] : cases) {
        ASSERT_NE(open(subTopic), nullptr);
        for (const auto& [button, typed] : entries)
            ASSERT_TRUE(enterValue(window, button, typed)) << button;
        const TourStop stop{window, window->formName(), QString(), static_cast<int16_t>(firstPosition() + subTopic),
                            subTopic, QStringLiteral("entered")};
        QStringList found;
        for (const workedcheck::Disagreement& d : workedcheck::checkStop(stop).disagreements)
            found << workedcheck::describe(d);
        EXPECT_TRUE(found.isEmpty()) << subTopic << "\n" << found.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(MachinesTest, EverySubTopicRedrawsQuickly)
{
    checkRedrawTimes(18);
}

// Gearing's wheels are largest, and their texts hardest to place, at many
// teeth a wheel: the picture redraws as quickly there as at its defaults.
TEST_F(MachinesTest, GearingRedrawsQuicklyAtItsLargestWheels)
{
    const double limit = timeLimit(3);
    for (const auto& [driver, driven] : {std::pair{"40", "55"}, std::pair{"40", "60"}, std::pair{"60", "60"},
                                         std::pair{"15", "60"}}) {
        ASSERT_NE(open(10), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QStringLiteral("30000")));
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(driver)));
        ASSERT_TRUE(enterValue(window, 2, QString::fromLatin1(driven)));
        EXPECT_LT(fastestWithin([this] { window->results(); }, limit), limit) << driver << " and " << driven << " teeth";
    }
}

// A typed value of more decimals than the display's two prints with every
// figure typed wherever the window prints it.
TEST_F(MachinesTest, TypedValuesShowEveryFigure)
{
    for (const TypedCase& c : {
        TypedCase{7, {{0, "0.10001"}}, {"Movement of Effort = 0.10001cm"}, {}},
        TypedCase{6, {{1, "3.4187"}}, {"Pulley radius Ra = 3.4187cm"}, {}},
        TypedCase{14, {{0, "2.445"}, {1, "30.125"}}, {"Force A = 2.445N @ 30.125\u00B0"}, {}},
        // A typed force or length prints as typed on its arrow, dimension or
        // statement, with no rounded copy beside it ("0.10001 = 0.10N").
        TypedCase{0, {{0, "10.005"}, {1, "10.005"}}, {"10.005N", "10.005cm"}, {}},
        TypedCase{1, {{3, "0.10001"}, {1, "0.10001"}}, {"= 0.10001N", "d1 = 0.10001cm", "0.10001N"}, {}},
        TypedCase{2, {{0, "0.10001"}, {1, "100.1"}}, {"Force A = 0.10001N", "Pulley radius Ra = 1.001m"}, {}},
        TypedCase{5, {{1, "0.10001"}, {0, "0.015"}}, {"Turning Radius r = 0.10001cm", "Pitch = 0.015cm"}, {}},
        TypedCase{8, {{1, "100.005"}}, {"Effort = 100.005N"}, {}},
        // A component along its force's own line is the force, as typed.
        TypedCase{15, {{2, "0.1005"}, {3, "0"}}, {}, {"hc of F2 = Cos(0) \u00D7 0.1005 = 0.1005"}},
        // A step that cannot be worked prints its typed operands in full.
        TypedCase{5, {{0, "0"}, {1, "0.10001"}}, {}, {"2 \u00D7 pi \u00D7 0.10001"}}})
        checkTyped(c);
}

} // namespace
