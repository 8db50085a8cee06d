#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "topics/electrical/DrawingProbes.h"
#include "platform/TextFit.h"
#include "platform/Timer.h"
#include "support/Timing.h"
#include "topics/electrical/Oscillators.h"

#include <cmath>

namespace {

class OscillatorsTest : public TopicWindowFixture<Oscillators> {
protected:
    OscillatorsTest() : TopicWindowFixture(QStringLiteral("Oscillators")) {}

    bool drawn(const QString& text) const { return picture().contains(text); }
};

// ---- Each sub-topic with the values the window opens with ----------------------

struct DefaultsCase : SubTopicDefaults {
    int pageHeight;
};

class OscillatorsDefaults : public OscillatorsTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(OscillatorsDefaults, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("OSCILLATORS"));
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);
    // Print, copy, notes, calculations and the zoom buttons; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(window->Timer2->isRunning(), c.subTopic == 4);
    window->TheoryButton();
    EXPECT_FALSE(notesTexts()[0].isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, OscillatorsDefaults,
    ::testing::Values(
        DefaultsCase{{0,
                      "Positive Feedback.",
                      {"Input Voltage", "Amplifier Gain", "Feedback %"},
                      {"200mV", "5", "2.50%"},
                      {"Original Output was 1Vp-p", "Feedback @ 2.50% = +25mVp-p",
                       "Original gain Av was 5 now increased to 5.71", "0.025"},
                      {"Original Output = 0.20 \u00D7 5 = 1 = 1V", "= 5.71",
                       "Feedback = 0.20 \u00D7 5 \u00D7 0.025 = 0.025 = 25mV"}},
                     234},
        DefaultsCase{{1,
                      "RF Variable Frequency Oscillator.",
                      {"Inductor L1", "Capacitor C1"},
                      {"250mH", "100nF"},
                      {"f = 1.01kHz", "250mH"},
                      {"= 1006.58 = 1.01kHz"}},
                     148},
        DefaultsCase{{2,
                      "Phase Shift Oscillator.",
                      {"Resistance R", "Capacitance C"},
                      {"2.50k", "100nF"},
                      {"f = 259.90Hz", "= 67.79\u00B0", "2.50k", "100nF", "= 1/29"},
                      {"= 259.90 = 259.90Hz", "= 67.79\u00B0"}},
                     148},
        DefaultsCase{{3,
                      "Wien Bridge Oscillator.",
                      {"Resistance R", "Capacitance C"},
                      {"2.50k", "100nF"},
                      {"f = 636.62Hz", "Note the relationship between Vin and Vout."},
                      {"= 636.62Hz"}},
                     148},
        DefaultsCase{{4,
                      "Astable Multivibrator.",
                      {"Resistor R1", "Capacitor C1", "Resistor R2", "Capacitor C2"},
                      {"10k", "1\u00B5F", "25k", "10\u00B5F"},
                      {"= 7ms", "= 175ms", "= 5.49Hz", "Vcc = 6V"},
                      {"Period t1 = 0.7 \u00D7 1E-06 \u00D7 10000  = 7ms", "= 5.49Hz"}},
                     148},
        DefaultsCase{{5,
                      "Unijunction Transistor.",
                      {"VBB"},
                      {"5V"},
                      {"= Vd + (n \u00D7 VBB) = 4.10V", "= 500µA", "= .7", "RB1 = 7kOhms", "RB2 = 3kOhms"},
                      {"= .6 + (.7 \u00D7 5) = 4.10V", "= 500µA"}},
                     148},
        DefaultsCase{{6,
                      "UJT Oscillator.",
                      {"VBB", "Resistor R1", "Capacitor C1"},
                      {"5V", "2.50k", "100nF"},
                      {"t = C1 \u00D7 R1 \u00D7 Ln", ") = 255.41\u00B5s", "= 3.92kHz"},
                      {"= 3.92kHz", "Natural Log, Ln = Log", ", e = 2.71828"}},
                     148}));

// ---- Entered values --------------------------------------------------------------

class OscillatorsEntries : public OscillatorsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(OscillatorsEntries, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been restricted to ");

INSTANTIATE_TEST_SUITE_P(
    Table, OscillatorsEntries,
    ::testing::Values(
        EntryCase{0, 2, "150", "100%", {}, {"Feedback @ 100% = +1Vp-p"}, Limited},
        EntryCase{0, 2, "100", "100%", {}, {"Feedback @ 100% = +1Vp-p"}},
        // A loop gain of exactly 1: the new gain cannot be worked out.
        EntryCase{0, 2, "20", "20%", {"= undefined"}, {"Original gain Av was 5 now increased to undefined"}},
        EntryCase{0, 1, "0", "0", {"Original Output = 0.20 \u00D7 0 = 0 = 0V"}, {"Original Output was 0Vp-p"}},
        EntryCase{1, 1, "1", "1\u00B5F", {}, {"f = 318.31Hz"}},
        EntryCase{2, 0, "5000", "5k", {}, {"f = 129.95Hz", "= 67.79\u00B0"}},
        EntryCase{5, 0, "60", "50V", {"= .6 + (.7 \u00D7 50) = 35.60V", "= 5mA"}, {}, Limited},
        EntryCase{6, 0, "3", "3V", {}, {") = 127.71\u00B5s"}},
        // Between 2V and 2.5V the charge never reaches the peak point.
        EntryCase{6, 0, "2.5", "2.50V", {}, {") = undefined", "= undefined"}},
        EntryCase{6, 0, "1", "1V", {}, {") = undefined", "= undefined"}},
        // Above a loop gain of 1 there is no steady gain, and no negative one.
        EntryCase{0, 2, "30", "30%", {"= none: the stage oscillates or saturates",
                                      "New Output = none: the stage oscillates or saturates"},
                  {"Av \u00D7 \u00DF over 1: the stage oscillates or saturates"}},
        EntryCase{3, 0, "60", "60V", {}, {"60V"}, {}, 0},
        EntryCase{4, 2, "10000", "10k", {}, {"= 70ms", "= 12.99Hz"}},
        // Typed values carried with the figures their steps need.
        EntryCase{0, 2, "46.61", "46.61%", {"Feedback = 0.20 \u00D7 5 \u00D7 0.4661 = 0.4661 = 466.10mV"}, {}},
        EntryCase{4, 2, "10.25", "10.25R", {"0.007 +  7.175E-05", "= 141.41Hz"}, {}},
        EntryCase{6, 1, "1125", "1.125k", {"t = 0.00011494 = 114.94\u00B5s"}, {}},
        // Typed values print with every figure typed, picture and page.
        EntryCase{0, 2, "2.655", "2.655%", {}, {"Feedback @ 2.655% = +26.55mVp-p"}},
        // The feedback marker at the display's figures, not seven.
        EntryCase{0, 1, "5.4321987", "5.4321987", {}, {"0.02716", "Original gain Av was 5.4321987 now increased to 6.29"}},
        EntryCase{1, 0, "2.655", "2.655H", {"2 \u00D7 pi \u00D7   2.655 \u00D7 1E-07"}, {"2.655H"}},
        EntryCase{2, 0, "2500.125", "2.500125k", {"2 \u00D7 pi \u00D7 2500.125 \u00D7 1E-07 \u00D7   6"},
                  {"2.500125k"}},
        EntryCase{3, 1, "0.151255", "151.255nF", {"2 \u00D7 pi \u00D7 2500 \u00D7 1.51255E-07"}, {"151.255nF"}},
        EntryCase{3, 1, "1015.125", "1.015125kHz", {"2 \u00D7 pi \u00D7 1015.125 \u00D7 1E-07"},
                  {"Frequency forced to 1.015125kHz"}, {}, 0},
        EntryCase{4, 2, "9986.125", "9.986125k", {"Period t2 = 0.7 \u00D7 1E-05 \u00D7 9986.125  = 69.90ms"},
                  {"9.986125k"}},
        EntryCase{5, 0, "2.655", "2.655V", {"= .6 + (.7 \u00D7 2.655) = 2.46V"}, {}},
        EntryCase{6, 1, "1125.125", "1.125125k", {"t = 1E-07 \u00D7 1125.125 \u00D7 Ln"}, {"1.125125k"}},
        // A period of minutes carried with more figures stays in minutes
        // (70.007s is 1.167mins, not 0.7001mins).
        EntryCase{4, 0, "100.01", "100.01R", {"Period t1 = 0.7 \u00D7 1 \u00D7 100.01  = 1.167mins"}, {}, {}, -1,
                  {{1, "1000000"}}},
        // The period is worked with the natural logarithm itself: dividing
        // by ln 2.71828 made it 102.20497us into 102.21us.
        EntryCase{6, 1, "1000.39", "1.00039k", {}, {") = 102.20\u00B5s"}}));

// The Wien bridge's network at typed values: every row is worked from the
// values as typed and the true results of the rows before it, so each
// printed step gives its printed result (the current was worked from a
// typed 2.655V printed 2.66).
TEST_F(OscillatorsTest, WienNetworkStepsHoldAtTypedValues)
{
    const struct {
        const char* vin;
        const char* frequency;
    } cases[] = {{"2.655", "1015.125"}, {"15.125", "0.125"}, {"0.125", "636.62"}, {"12.345678", "2718.2818"}};
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    for (const auto& c : cases) {
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(c.vin)));
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(c.frequency)));
        const TourStop stop{window, window->formName(), QString(), static_cast<int16_t>(firstPosition() + 3), 3,
                            QStringLiteral("entered")};
        QStringList found;
        for (const workedcheck::FalseStep& fault : workedcheck::checkStop(stop).falseSteps)
            found << workedcheck::describe(fault);
        EXPECT_EQ(found, QStringList()) << c.vin << " V at " << c.frequency << " Hz";
        EXPECT_TRUE(calculations().contains(QString::fromLatin1(c.vin))) << c.vin;
    }
}

// ---- The values the sub-topics share ---------------------------------------------

TEST_F(OscillatorsTest, ValuesAreSharedAndOnlyTheUjtOscillatorResetsItsOwn)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0.22")));
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("220nF"));
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    ASSERT_NE(open(6), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"5V", "2.50k", "100nF"}));
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("5V"));
}

// ---- The Wien bridge's two modes ----------------------------------------------------

TEST_F(OscillatorsTest, WienBridgeSwitchesModeAndKeepsIt)
{
    ASSERT_NE(open(1), nullptr); // leaves its frequency for the Wien bridge
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Change Freq"}));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->WienFrequencyMode, -1);
    EXPECT_EQ(shownButtonCaptions(), QStringList({"Voltage Vin", "Frequency F"}));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"5V", "1.01kHz"}));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"RC values"}));
    EXPECT_EQ(window->Calcbox->height(), 234);
    ASSERT_NE(open(0), nullptr);
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(shownButtonCaptions(), QStringList({"Voltage Vin", "Frequency F"}));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(shownButtonCaptions(), QStringList({"Resistance R", "Capacitance C"}));
    EXPECT_EQ(window->Calcbox->height(), 148);
}

// Off resonance the two arms' impedances add as phasors: at 1kHz with the
// defaults |Z1 + Z2| is about 4.22k, not Z1 + Z2 = 4.31k.
TEST_F(OscillatorsTest, WienBridgeNetworkCurrentFromThePhasorSum)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1000")));
    const QStringList drawing = picture();
    for (const char* text : {"Natural resonant frequency 636.62Hz", "Frequency forced to 1kHz", "= 1.59k", "= 2.96k",
                             "= 1.34k", "= 1.19mA", "= 1.59V", "Z1 + Z2 (phasor sum)"})
        EXPECT_TRUE(drawing.contains(QString::fromUtf8(text))) << text << "\n in " << drawing.join(u'|').toStdString();
    // The sum carries the figures the current's step needs.
    EXPECT_TRUE(calculations().contains(QStringLiteral("Z1 + Z2 added as phasors = 4.21848k")))
        << calculations().join(u'|').toStdString();
    // At resonance the feedback is a third of Vin.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("636.62")));
    EXPECT_TRUE(picture().contains(QStringLiteral("= 1.67V")));
    // A negative Vin is taken as its magnitude.
    ASSERT_TRUE(enterSigned(0, QStringLiteral("-6")));
    EXPECT_EQ(window->AppliedVoltage, 6.0);
}

// ---- The astable animation -------------------------------------------------------

TEST_F(OscillatorsTest, AstableStepsOncePerTickAndStopsWithItsSubTopic)
{
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->Timer1->interval(), 500);
    EXPECT_EQ(window->Timer2->interval(), 500);
    const int16_t half = window->AstableHalfCycle;
    ASSERT_TRUE(window->Timer2->fire());
    EXPECT_NE(window->AstableHalfCycle, half);
    const bool tr1On = window->AstableHalfCycle != 0;
    // The step's width: t1 / (t1 + t2) or t2 / (t1 + t2) of 100 units.
    EXPECT_EQ(window->AstableTraceX1, tr1On ? 54 : 146);
    EXPECT_TRUE(drawn(tr1On ? QStringLiteral("0V") : QStringLiteral("6V")));
    EXPECT_NEAR(window->OscillatorFrequency, 5.4945, 0.001);
    // A redraw that only lays out steps nothing.
    const int16_t stepped = window->AstableHalfCycle;
    window->resize(window->width() + 16, window->height());
    processEvents();
    EXPECT_EQ(window->AstableHalfCycle, stepped);
    // Nine or ten steps take the traces past the right; the next starts again.
    for (int tick = 0; tick < 11; ++tick)
        ASSERT_TRUE(window->Timer2->fire());
    EXPECT_LE(window->AstableTraceX1, 480 + 100);
    EXPECT_GE(window->AstableTraceX1, 50);

    ASSERT_NE(open(5), nullptr);
    EXPECT_FALSE(window->Timer1->isRunning());
    EXPECT_FALSE(window->Timer2->isRunning());
}

// No periods to share: the step changes the transistors but draws no traces.
TEST_F(OscillatorsTest, AstableTickWithoutAPeriodLeavesTheTraces)
{
    ASSERT_NE(open(4), nullptr);
    window->AstableR1 = 0;
    window->AstableR2 = 0;
    const int16_t trace = window->AstableTraceX1;
    ASSERT_TRUE(window->Timer2->fire());
    EXPECT_EQ(window->AstableTraceX1, trace);
    EXPECT_EQ(notNumbers(picture()), QStringList());
    EXPECT_TRUE(std::isfinite(window->OscillatorFrequency));
}

// Values of thirty digits are limited to 10M and 1 farad, whose labels,
// periods and frequency fit between the circuit's parts and on the page.
TEST_F(OscillatorsTest, AstableValuesKeepToWhatTheFigureShows)
{
    FitRecording recording;
    ASSERT_NE(open(4), nullptr);
    const QString thirtyDigits = QStringLiteral("123456789012345678901234567890");
    const QStringList limits = {QStringLiteral("10M"), QStringLiteral("1000000\u00B5F"), QStringLiteral("10M"),
                                QStringLiteral("1000000\u00B5F")};
    for (int button = 0; button < 4; ++button) {
        messageBoxes().clear();
        ASSERT_TRUE(enterValue(window, button, thirtyDigits));
        EXPECT_EQ(window->InputLabel(button)->caption(), limits[button]);
        ASSERT_EQ(shownMessages().size(), 1);
        EXPECT_TRUE(shownMessages().first().endsWith(QStringLiteral("restricted to ") + limits[button]))
            << shownMessages().first().toStdString();
    }
    // 0.7 x 10M x 1F is 7000000s, and 1 / 14000000s the frequency.
    EXPECT_TRUE(drawn(QStringLiteral("= 1944.44hours"))) << picture().join(u'|').toStdString();
    EXPECT_TRUE(drawn(QStringLiteral("= 7.142857E-08Hz")));
    // Nothing runs off the picture or the page, and no text runs into
    // another.  (A capacitor's label of more than five characters touches
    // the transistor beside it, as "47.50\u00B5F" does.)
    TourStop stop;
    stop.window = window;
    stop.windowName = QStringLiteral("Oscillators");
    stop.subTopic = 4;
    for (const FitFinding& finding : fitFindings(stop))
        EXPECT_EQ(finding.fault.kind, TextFitFault::Crossed) << describeFinding(finding).toStdString();
    EXPECT_TRUE(captionFitFaults(*window).isEmpty());
}

// Typed values after which every worked step the check reads holds.
class OscillatorsTypedSteps : public TypedClearTest<OscillatorsTest> {};

TEST_P(OscillatorsTypedSteps, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OscillatorsTypedSteps,
    ::testing::Values(
        // The astable's periods print with the figures its frequency needs,
        // picture and page: Frequency = 1/(t1 + t2) read with 7.18 and 6.99
        // would give 0.07057Hz, not 0.07055Hz.
        TypedClearCase{4, {{0, "10262"}, {1, "1000"}, {2, "9986"}, {3, "1000"}}}));

// Values typed with many figures print every figure and stay clear of the
// circuit, the other labels and the page's edge.
class OscillatorsTypedClear : public TypedClearTest<OscillatorsTest> {};

TEST_P(OscillatorsTypedClear, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OscillatorsTypedClear,
    ::testing::Values(TypedClearCase{0, {{0, "12.345678"}, {1, "54.321987"}, {2, "1.2345678"}}},
                      TypedClearCase{2, {{0, "1234567.8"}, {1, "0.12345678"}}},
                      TypedClearCase{4, {{0, "1234567.8"}, {1, "1.2345678"}, {2, "9876543.2"}, {3, "0.12345678"}}},
                      TypedClearCase{6, {{0, "12.345678"}, {1, "1234567.8"}, {2, "0.12345678"}}},
                      TypedClearCase{6, {{0, "12.345678"}, {1, "1234567.8"}, {2, "0.12345678"}}, TourSize::Screen1024x768},
                      // Small values: the markers' texts beside the blocks and
                      // the feedback wave, a long inductance before the tuning
                      // arrow, a frequency of many figures on the page, long
                      // capacitances before the Vin and Vout markers.
                      TypedClearCase{0, {{0, "0.001"}, {1, "0.6426"}, {2, "2.5"}}},
                      TypedClearCase{0, {{0, "0.1"}, {1, "0.016"}, {2, "2.5"}}},
                      TypedClearCase{1, {{0, "0.00100001"}}},
                      TypedClearCase{2, {{0, "10"}, {1, "0.0000007955859"}}},
                      TypedClearCase{3, {{1, "12345678.9"}}},
                      // A capacitance at its smallest: a frequency of fourteen
                      // figures restated on the page, at every size.
                      TypedClearCase{2, {{1, "3.57E-13"}}},
                      TypedClearCase{2, {{0, "1.2345678"}, {1, "3.57E-13"}}, TourSize::Screen1024x768},
                      TypedClearCase{2, {{0, "1.2345678"}, {1, "3.5712345E-13"}}, TourSize::Screen1280x1024}));

TEST_F(OscillatorsTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(fastestRedrawMs(window), timeLimit(3)) << "sub-topic " << subTopic;
    }
}

} // namespace
