#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/ComplexNumbers.h"

#include <QElapsedTimer>
#include <algorithm>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("ComplexNumbers");

const QString Times = QStringLiteral(" \u00D7 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Phi = QStringLiteral("\u00F8");
const QString Degree = QStringLiteral("\u00B0");
const QString Micro = QStringLiteral("\u00B5");

const QString ZeroMessage = QStringLiteral("Input changed.: Zero input could result in calculation errors your input\n"
                                           "has been increased to 1. Numbers less than one are valid.");

QString joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | "));
}

class ComplexNumbersTest : public TopicWindowFixture<ComplexNumbers> {
protected:
    ComplexNumbersTest() : TopicWindowFixture(QStringLiteral("ComplexNumbers")) {}
};

// ---- Each sub-topic with its defaults -------------------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    int pageHeight; // calculations page, pixels
};

class ComplexNumbersDefaultsTest : public ComplexNumbersTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(ComplexNumbersDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("COMPLEX NUMBERS"));
    // Contents positions 134 to 141 open the eight sub-topics.
    EXPECT_EQ(firstPosition(), 134);
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    // Print, copy, notes, calculations and the zoom buttons; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(!window->Trigger(index) || window->Trigger(index)->isHidden());
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing ran with TextOffsetX 60; results leaves 0 behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, ComplexNumbersDefaultsTest,
    ::testing::Values(
        // 6.2 at 45 degrees: both parts 4.384.
        DefaultsCase{{0, "Polar to Rectangular Number Conversion.", {"Polar Amplitude", "Phase Angle"},
                      {"6.20V", " 45" + Degree},
                      {"+j", "-j", "-r", "+r", "Polar Amplitude = 6.2", "Phase Angle =  45" + Degree,
                       "Polar form = 6.2", "45" + Degree, "(4.38)", "(+j4.38)", "Rectangular form = 4.38 +j4.38",
                       "r = Polar Amplitude" + Times + "Cos " + Phi, "j = Polar Amplitude" + Times + "Sin " + Phi},
                      {"r = V * Cos " + Phi + " = 6.2" + Times + "0.707 = 4.38",
                       "j = V" + Times + "Sin " + Phi + " = 6.2" + Times + "0.707 = +j4.38", "= 4.38 +j4.38"}},
                     148},
        // -2.6 + j5.4: 5.9933 at -64.29 + 180 = 115.71 degrees.
        DefaultsCase{{1, "Rectangular to Polar Form.", {"Real", "Imaginary"}, {"(-2.60)", "5.40"},
                      {"Real No. = (-2.6)", "Imaginary No. = +j5.4", "Rectangular form. = (-2.6) +j5.4",
                       "Amplitude = 5.99", "Phase Angle = 115.71" + Degree, "Polar form = 5.99", "115.71" + Degree,
                       "(-2.6)", "(+j5.4)", "Note. Angles are calculated from +r as 0" + Degree,
                       "\u00B1r = Real Number.", "\u00B1j = Imaginary Number.", "Amplitude  =",
                       "r" + Squared + " + j" + Squared,
                       Phi + " = tan", "-1", "+ 180" + Degree},
                      {"Amplitude  =", "(-2.60)" + Squared + " + 5.40" + Squared, "= 5.99", Phi + " = tan", "-1", "5.40",
                       "(-2.60)", "= -64.29" + Degree + " + 180" + Degree + " = 115.71" + Degree, "Polar form = 5.99",
                       "115.71" + Degree}},
                     148},
        // 3.3 - j2.5 plus -6.9 + j7.3 is -3.6 + j4.8: 6 at 126.87 degrees.
        DefaultsCase{{2, "Rectangular Addition.", {"1st Real", "1st Imaginary", "2nd Real", "2nd Imaginary"},
                      {"3.30", "(-2.50)", "(-6.90)", "7.30"},
                      {"1st Real No. = 3.3", "1st Imaginary No. = -j2.5", "1st Rectangular No. = 3.3 -j2.5",
                       "2nd Real No. = (-6.9)", "2nd Imaginary No. = +j7.3", "2nd Rectangular No. = (-6.9) +j7.3",
                       "(-3.6)", "(+j4.8)", "Result = (-3.6) +j4.8", "Polar form = 6.0", "126.87" + Degree,
                       "Resultant real value = 1st real No. + 2nd real No.",
                       "Resultant imaginary value = 1st imaginary No. + 2nd imaginary No."},
                      {"Resultant real value = 3.3 + (-6.9) = (-3.6)",
                       "Resultant imaginary value = -j2.5 + +j7.3 = +j4.8", "Rectangular Result = (-3.6) +j4.8",
                       "Polar form = 6.0", "126.87" + Degree}},
                     148},
        // The difference is 10.2 - j9.8: 14.14 at -43.85 degrees.
        DefaultsCase{{3, "Rectangular Subtraction.", {"1st Real", "1st Imaginary", "2nd Real", "2nd Imaginary"},
                      {"3.30", "(-2.50)", "(-6.90)", "7.30"},
                      {"Result = 10.2 -j9.8", "Polar form = 14.14", "-43.85" + Degree,
                       "Resultant real value = 1st real No - 2nd real No.",
                       "Resultant imaginary value = 1st imaginary No - 2nd imaginary No."},
                      {"Resultant real value = 3.3 - (-6.9) = 10.2",
                       "Resultant imaginary value = -j2.5 - +j7.3 = -j9.8", "Rectangular Result = 10.2 -j9.8",
                       "Polar form = 14.14", "-43.85" + Degree}},
                     148},
        // 2 at 45 degrees times 3 at 250: 6 at 295, not reduced to -65.
        DefaultsCase{{4, "Complex Number Multiplication.",
                      {"Polar Amp A", "Phase Angle A", "Polar Amp B", "Phase Angle B"},
                      {"2V", " 45" + Degree, "3V", " 250" + Degree},
                      {"Polar Amplitude A = 2.0", "Phase Angle A =  45" + Degree, "Rectangular form 1.41+j1.41",
                       "Polar Amplitude B = 3.0", "Phase Angle B =  250" + Degree, "Rectangular form (-1.03)-j2.82",
                       "Resultant Amplitude = 6.0", "Resultant Phase =  295" + Degree, "Rectangular form 2.54-j5.44",
                       "Resultant Amplitude = Polar Amplitude A" + Times + "Polar Amplitude B",
                       "Resultant Phase = Phase Angle A + Phase Angle B"},
                      {"Resultant Amplitude = 2.0" + Times + "3.0 = 6.0",
                       "Resultant Phase = 45.0 + 250.0 =  295" + Degree, "Polar form = 6.0", "295" + Degree}},
                     148},
        // Divided: 0.667 at -205 degrees.
        DefaultsCase{{5, "Complex Number Division.", {"Polar Amp A", "Phase Angle A", "Polar Amp B", "Phase Angle B"},
                      {"2V", " 45" + Degree, "3V", " 250" + Degree},
                      {"Resultant Amplitude = .67", "Resultant Phase = -205" + Degree, "Rectangular form (-.6)+j.28",
                       "Resultant Amplitude =", "Polar Amplitude A", "Polar Amplitude B",
                       "Resultant Phase = Phase Angle A - Phase Angle B"},
                      {"Resultant Amplitude =", "2.0", "3.0", "= .67", "Resultant Phase = 45.0 - 250.0 = -205" + Degree,
                       "Polar form = .67", "-205" + Degree}},
                     148},
        // 100 V, 60 ohms, 350 µF at 12 Hz: Xc 37.894, Z 70.964, I 1.409 A.
        DefaultsCase{{6, "RC Series in Complex Form.", {"V", "Resistor R", "Capacitor C", "Frequency F"},
                      {"100V", "60R", "350" + Micro + "F", "12Hz"},
                      {"V = 100V", "R", "60R", "C", "350" + Micro + "F", "Frequency = 12Hz", "Xc = 37.89R",
                       "Impedance Z = 70.96R", "1.41A", "84.55V", "53.40V", "Phase Angle -32.28" + Degree, "-jVc", "Vr",
                       "V", Phi, "Polar form = 100V", "-32.28" + Degree, "Rectangular", "form.", "(84.55V)", "(53.40V)",
                       "2" + Times + "pi" + Times + "F" + Times + "C", "Xc " + Squared + " + R " + Squared,
                       "Vr = I" + Times + "R", "Vc = I" + Times + "Xc"},
                      {"Xc =", "1", "2" + Times + "pi" + Times + "12" + Times + "0.00035", "= 37.89 = 37.89R", "Z =",
                       "37.89" + Squared + " + 60" + Squared, "= 70.96 = 70.96R", Phi + " =", "-(tan", "-1", "37.894",
                       "60",
                       ") = -32.28" + Degree, "I =", "100", "70.96", "= 1.41 = 1.41A",
                       "Vr = 1.4092" + Times + "60 = 84.55 = 84.55V", "Vc = 1.4092" + Times + "37.894 = 53.40 = 53.40V"}},
                     234},
        // 2.6 + j5.4 at 100 V and 12 Hz is inductive: 71.62 mH, 5.9933 ohms;
        // the polar form restates Z at the window's figures (5.99, not 5.99333).
        DefaultsCase{{7, "Circuit Values from Complex Numbers.", {"V", "Frequency F", "Z r", "Z j"},
                      {"100V", "12Hz", "2.60", "5.40"},
                      {"Rectangular form 2.6+j5.4", "R", "2.60R", "L", "71.62mH", "100V @ 12Hz",
                       "Polar form = 5.99", "64.29" + Degree, "(2.6)", "(+j5.4)", "Resistance R = 2.6",
                       "Reactance XL = +j5.4", "L =", "XL", "2" + Times + "pi" + Times + "f", "= 71.62mH", "Z =",
                       "R" + Squared + " + XL" + Squared, "= 5.99R", "I =", "V", "Z", "= 16.69A"},
                      {"L =", "5.40", "2" + Times + "pi" + Times + "12", "= 0.07162 = 71.62mH", "Z =",
                       "2.60" + Squared + " + 5.40" + Squared, "= 5.99 = 5.99R", "I =", "100", "5.99",
                       "= 16.69 = 16.69A"}},
                     148}));

// ---- Entered values -------------------------------------------------------------------

class ComplexNumbersEntryTest : public ComplexNumbersTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ComplexNumbersEntryTest, StoresTheValueAndRedraws)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ComplexNumbersEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 1, .typed = "-120", .label = "-120" + Degree,
                  .worked = {"r = V * Cos " + Phi + " = 6.2" + Times + "(-0.50) = (-3.1)", "= (-3.1) -j5.37"},
                  .drawn = {"Rectangular form = (-3.1) -j5.37", "(-3.1)", "(-j5.37)"}},
        // Both parts negative: the direction is turned back by half a turn,
        // and the row ends on the direction it gives.
        EntryCase{.subTopic = 1, .button = 1, .typed = "-4", .label = "(-4)",
                  .worked = {"= 53.13" + Degree + " - 180" + Degree + " = -126.87" + Degree, "= 5.0"},
                  .drawn = {"Amplitude = 5.0", "Phase Angle = -126.87" + Degree, "- 180" + Degree},
                  .typedFirst = {{0, "-3"}}},
        // A positive real part needs no turn.
        EntryCase{.subTopic = 1, .button = 1, .typed = "-4", .label = "(-4)",
                  .worked = {"= -53.13" + Degree}, .drawn = {"Phase Angle = -53.13" + Degree},
                  .typedFirst = {{0, "3"}}},
        // A negative number on the real axis points along -r.
        EntryCase{.subTopic = 1, .button = 1, .typed = "0", .label = "0",
                  .worked = {"=  0" + Degree + " + 180" + Degree + " =  180" + Degree},
                  .drawn = {"Phase Angle =  180" + Degree, "Amplitude = 5.0"}, .typedFirst = {{0, "-5"}}},
        // Parts below 1 have no zero before the point.
        EntryCase{.subTopic = 1, .button = 1, .typed = "-0.05", .label = "(-0.05)",
                  .drawn = {"Real No. = .05", "Imaginary No. = -j.05", "Rectangular form. = .05 -j.05"},
                  .typedFirst = {{0, "0.05"}}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "-0.05", .label = "(-0.05)", .drawn = {"Real No. = (-.05)"}},
        // A part that rounds to .0 has no sign: cos 270 degrees is 0, though
        // the single-precision degree factor leaves -2E-07 of it.
        EntryCase{.subTopic = 0, .button = 1, .typed = "270", .label = " 270" + Degree,
                  .worked = {"= .0 -j6.2"}, .drawn = {"Rectangular form = .0 -j6.2", "(.0)"}},
        // A typed part keeps every figure typed, and its sign with them.
        EntryCase{.subTopic = 1, .button = 1, .typed = "-0.001", .label = "(-0.001)",
                  .drawn = {"Imaginary No. = -j.001", "Real No. = (-2.6)"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "0.105", .label = "0.105",
                  .drawn = {"1st Real No. = .105", "1st Rectangular No. = .105 -j2.5"}},
        EntryCase{.subTopic = 2, .button = 3, .typed = "0", .label = "0",
                  .worked = {"Resultant imaginary value = -j2.5 + +j.0 = -j2.5"}, .drawn = {"Result = (-3.6) -j2.5"}},
        EntryCase{.subTopic = 3, .button = 2, .typed = "1.3", .label = "1.30",
                  .worked = {"Resultant real value = 3.3 - 1.3 = 2.0"}, .drawn = {"Result = 2.0 -j9.8"}},
        // A negative angle is written in brackets on the page.
        EntryCase{.subTopic = 4, .button = 3, .typed = "-15", .label = "-15" + Degree,
                  .worked = {"Resultant Phase = 45.0 + (-15.0) =  30" + Degree},
                  .drawn = {"Rectangular form 5.2+j3.0"}},
        EntryCase{.subTopic = 5, .button = 2, .typed = "4", .label = "4V",
                  .worked = {"= .5"}, .drawn = {"Resultant Amplitude = .5"}},
        // Doubling the frequency halves Xc.
        EntryCase{.subTopic = 6, .button = 3, .typed = "24", .label = "24Hz",
                  .worked = {"= 18.95 = 18.95R"}, .drawn = {"Xc = 18.95R", "Phase Angle -17.53" + Degree}},
        // The value-entry window makes a zero resistance 1 ohm, with its own message.
        EntryCase{.subTopic = 6, .button = 1, .typed = "0", .label = "1R", .drawn = {"Impedance Z = 37.91R"},
                  .message = "Input changed."},
        // A negative reactance is capacitive: 1 / (2 pi 12 5.4) = 2456 µF.
        EntryCase{.subTopic = 7, .button = 3, .typed = "-5.4", .label = "(-5.40)",
                  .worked = {"= 0.00245609 = 2456.09" + Micro + "F", "= 5.99 = 5.99R"},
                  .drawn = {"Rectangular form 2.6-j5.4", "Reactance Xc = -j5.4", "C =", "1",
                            "2" + Times + "pi" + Times + "f" + Times + "Xc", "= 2456.09" + Micro + "F",
                            "R" + Squared + " + Xc" + Squared, "-64.29" + Degree, "(-j5.4)"}},
        // Raising the frequency lowers L; Z and I stay.
        EntryCase{.subTopic = 7, .button = 1, .typed = "24", .label = "24Hz",
                  .worked = {"= 0.03581 = 35.81mH", "= 16.69 = 16.69A"}, .drawn = {"100V @ 24Hz"}},
        // The circuit-values sub-topic takes a resistance that is positive...
        // (the label shows the value in use)
        EntryCase{.subTopic = 7, .button = 2, .typed = "-3", .label = "3", .drawn = {"Resistance R = 3.0"},
                  .message = "Input changed.: Only positive resistor values are valid."},
        EntryCase{.subTopic = 7, .button = 2, .typed = "-4", .label = "4", .drawn = {"Resistance R = 4.0"},
                  .message = "Input changed.: Only positive resistor values are valid.",
                  .shownLabels = {"100V", "12Hz", "4", "5.40"}},
        // ... and parts that are not 0.
        EntryCase{.subTopic = 7, .button = 2, .typed = "0", .label = "1", .drawn = {"Resistance R = 1.0"},
                  .message = ZeroMessage},
        EntryCase{.subTopic = 7, .button = 3, .typed = "0", .label = "1", .drawn = {"Reactance XL = +j1.0"},
                  .message = ZeroMessage}));

// A real part of 0 is worked as it stands: 0 + j5 is 5 at 90 degrees, and
// the entered value is kept.
TEST_F(ComplexNumbersTest, ZeroRealPartIsAQuarterTurn)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("0")));
    ASSERT_TRUE(enterSigned(1, QStringLiteral("5")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(window->RealPart, 0.0);
    const QStringList drawn = picture();
    for (const QString& text : {QStringLiteral("Real No. = .0"), QStringLiteral("Amplitude = 5.0"),
                                QStringLiteral("Phase Angle =  90") + Degree, QStringLiteral("(.0)"),
                                QStringLiteral("(+j5.0)")})
        EXPECT_TRUE(drawn.contains(text)) << text.toStdString() << "\n in " << joined(drawn).toStdString();
    const QStringList page = calculations();
    EXPECT_TRUE(page.contains(QStringLiteral("= 5.0"))) << joined(page).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("=  90") + Degree)) << joined(page).toStdString();

    // A redraw keeps it.
    window->results();
    EXPECT_EQ(window->RealPart, 0.0);
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase Angle =  90") + Degree));

    ASSERT_TRUE(enterSigned(1, QStringLiteral("-5")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase Angle = -90") + Degree)) << joined(picture()).toStdString();
}

// Real parts that add up to 0 give a result on the j axis.
TEST_F(ComplexNumbersTest, ResultOnTheImaginaryAxisIsAQuarterTurn)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterSigned(2, QStringLiteral("-3.3")));
    const QStringList drawn = picture();
    EXPECT_TRUE(drawn.contains(QStringLiteral("Result = .0 +j4.8"))) << joined(drawn).toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("Polar form = 4.8"))) << joined(drawn).toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("90") + Degree)) << joined(drawn).toStdString();
}

// ---- Results that cannot be worked out ------------------------------------------------

class ComplexNumbersTypedTest : public ComplexNumbersTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ComplexNumbersTypedTest, ShowsTheLimitOrTheWordAndNoStaleValue)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComplexNumbersTypedTest,
    ::testing::Values(
        // 0 + j0 has no direction.
        TypedCase{1, {{0, "0"}, {1, "0"}}, {"Amplitude = .0", "Phase Angle = undefined"}, {"= undefined"}},
        TypedCase{2, {{0, "6.9"}, {1, "-7.3"}}, {"Result = .0 +j.0", "undefined"}, {"undefined"}},
        // A division by an amplitude that reads as 0.
        TypedCase{5, {{2, zeroInSingle()}}, {"Resultant Amplitude = undefined", "Rectangular form undefined"},
                  {"= undefined"}},
        TypedCase{4, {{0, nearSingleMax()}, {2, nearSingleMax()}}, {"Resultant Amplitude = out of range"},
                  {"= out of range"}},
        TypedCase{2, {{0, nearSingleMax()}, {2, nearSingleMax()}}, {"Result = out of range +j4.8"},
                  {"= out of range", "Polar form = out of range"}},
        // A frequency that reads as 0 leaves no reactance to work with.
        TypedCase{6, {{3, zeroInSingle()}}, {"Xc = undefined", "Impedance Z = undefined"}, {"= undefined"}},
        TypedCase{7, {{1, zeroInSingle()}}, {"= undefined", "= 16.69A"}, {"= undefined"}},
        // A resistance that reads as 0 leaves the capacitor alone: a quarter turn.
        TypedCase{6, {{1, zeroInSingle()}}, {"Impedance Z = 37.89R", "Phase Angle -90" + Degree}, {}},
        // A typed frequency works into L and C with every figure typed:
        // 5.4 / (2 pi 0.101) is 8.51H, not the 8.59H of a frequency of 0.10.
        TypedCase{7, {{1, "0.101"}}, {"= 8.51H"}, {"2" + Times + "pi" + Times + "0.101", "= 8.51H"}},
        TypedCase{7, {{1, "0.203"}, {3, "-2.7"}}, {}, {"2" + Times + "pi" + Times + "0.203" + Times + "2.7"}},
        TypedCase{6, {{3, "0.305"}}, {}, {"2" + Times + "pi" + Times + "0.305" + Times}}));

// ---- Texts clear of the figure at typed values ----------------------------------------

// Each phasor's part names stand by their projections, clear of the axes,
// of every arrowhead and of each other, whatever the parts typed.
class ComplexNumbersTypedClearTest : public TypedClearTest<ComplexNumbersTest> {};

TEST_P(ComplexNumbersTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ComplexNumbersTypedClearTest,
    ::testing::Values(
        // Results with an imaginary part too small to lift their names off
        // the real axis.
        TypedClearCase{0, {{0, "20"}, {1, "3.6"}}}, TypedClearCase{0, {{0, "3"}, {1, "3.68"}}},
        TypedClearCase{2, {{0, "48"}}},
        // Short phasors whose names crowd the origin and its arrowheads.
        TypedClearCase{4, {{0, "0.027"}}},
        TypedClearCase{4, {{0, "0.09"}, {1, "9.541"}, {2, "45.85"}, {3, "76780"}}},
        // A long real part beside the axis's "+r" and the polar form.
        TypedClearCase{4, {{2, "642"}, {0, "913"}, {3, "4300"}, {1, "0.868"}}},
        TypedClearCase{7, {{2, "72.2"}}},
        // The RC circuit's tiny current and Vr in their long exponent form:
        // the current clear of the circuit, Vr clear of the resistor's value.
        TypedClearCase{6, {{1, "0.1"}, {0, "1"}, {2, "0.000001"}}},
        // Parts typed with many figures: the value column prints smaller
        // inside the picture, and the phasors' labels keep clear of it.
        TypedClearCase{1, {{1, "0.010001"}, {0, "-0.010000001"}}},
        TypedClearCase{3, {{0, "100"}, {3, "0.01000001"}}},
        TypedClearCase{0, {{1, "0.1000001"}, {0, "0.01000001"}}},
        // A long supply voltage carries the polar form's angle sign under
        // the plane, where Vc's name would stand.
        TypedClearCase{6, {{0, "12.76083"}, {1, "30"}}},
        // A supply at the end of its range: the voltages' rows print a size
        // smaller, inside the page.
        TypedClearCase{6, {{0, "-1" + QString(30, u'0')}}},
        // A long supply voltage at the larger window sizes: the polar form's
        // angle keeps clear of the plane's imaginary axis.
        TypedClearCase{6, {{0, "1000.0001"}}, TourSize::Screen1280x1024},
        TypedClearCase{6, {{0, "1000.0001"}}, TourSize::Maximised1280x1024}));

// ---- Set-up -----------------------------------------------------------------------------

TEST_F(ComplexNumbersTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    const QList<QStringList> kinds = {
        {"Voltage.", "Angle."},
        {"Decimal No.", "Decimal No."},
        {"Decimal No.", "Decimal No.", "Decimal No.", "Decimal No."},
        {"Decimal No.", "Decimal No.", "Decimal No.", "Decimal No."},
        {"Voltage.", "Angle.", "Voltage.", "Angle."},
        {"Voltage.", "Angle.", "Voltage.", "Angle."},
        {"Voltage.", "Resistance.", "Capacitance.", "Frequency."},
        {"Voltage.", "Frequency.", "Decimal No.", "Decimal No."},
    };
    for (int subTopic = 0; subTopic < kinds.size(); ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << "sub-topic " << subTopic << " button " << index;
            EXPECT_TRUE(valueEntry().pressCancel());
        }
    }
}

// Every set-up restores the defaults; the circuit-values sub-topic starts
// from a positive real part.
TEST_F(ComplexNumbersTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(7), nullptr);
    ASSERT_TRUE(enterSigned(2, QStringLiteral("4")));
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"(-2.60)", "5.40"}));
    EXPECT_EQ(window->RealPart, -2.6);
    ASSERT_TRUE(enterSigned(1, QStringLiteral("3")));
    ASSERT_NE(open(7), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"100V", "12Hz", "2.60", "5.40"}));

    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("8")));
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"2V", " 45" + Degree, "3V", " 250" + Degree}));

    // A resize keeps what was entered.
    ASSERT_TRUE(enterSigned(0, QStringLiteral("4")));
    window->resize(window->width() + 20, window->height());
    processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("Resultant Amplitude = 12.0"))) << joined(picture()).toStdString();
}

// ---- Notes ----------------------------------------------------------------------------

TEST_F(ComplexNumbersTest, NotesFillTheParagraphsOfEachSubTopic)
{
    const QList<int> paragraphs = {3, 3, 3, 3, 3, 1, 3, 4};
    for (int subTopic = 7; subTopic >= 0; --subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(!notes[k].isEmpty(), k < paragraphs[subTopic]) << "sub-topic " << subTopic << " paragraph " << k;
        if (subTopic == 0)
            EXPECT_EQ(notes[2], "Real numbers (\u00B1 r) appear on the horizontal axis. Imaginary numbers (\u00B1 j) "
                                "on the vertical axis. Positive phase angles are anti-clockwise. Negative phase angles "
                                "clockwise. Beginning at the +r or 3 O'clock position as 0" + Degree + ".");
        if (subTopic == 5)
            EXPECT_EQ(notes[0], QStringLiteral("To divide two complex numbers convert each into its polar form and "
                                               "divide the amplitudes A and B, then subtract the phase angles."));
        if (subTopic == 6)
            EXPECT_EQ(notes[1], QStringLiteral("The phasor diagram shows the relationship between V, Vr and Vc. Note "
                                               "that as Vc lags Vr this is shown using j notation as -jVc."));
    }
}

// ---- Speed ------------------------------------------------------------------------------

TEST_F(ComplexNumbersTest, RedrawIsFast)
{
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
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

} // namespace
