#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/ACmeasurement.h"

#include <algorithm>
#include <chrono>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("ACmeasurement");
constexpr int SubTopicCount = 7;

const QString RangeMessage =
    QStringLiteral("Input range limited.: Your input value is out of range and has been restricted to ");

class ACmeasurementTest : public TopicWindowFixture<ACmeasurement> {
protected:
    ACmeasurementTest() : TopicWindowFixture(QStringLiteral("ACmeasurement")) {}

    bool drawn(const QString& text) const { return picture().contains(text); }
    QString drawnTexts() const { return picture().join(QLatin1Char('|')); }
};

// ---- Each sub-topic with its defaults ----------------------------------------------

// The drawn texts and worked rows are the drawing and the calculations page
// in full, in order.
struct DefaultsCase : SubTopicDefaults {
    QStringList kinds; // the value kind each button asks for
    int pageHeight;    // calculations page, pixels
};

class ACmeasurementDefaultsTest : public ACmeasurementTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(ACmeasurementDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("AC MEASUREMENTS"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    // Print, copy, notes, calculations and the zoom buttons; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));

    EXPECT_EQ(picture(), c.drawn);
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);

    for (int index = 0; index < c.kinds.size(); ++index) {
        ASSERT_TRUE(pressValueButton(window, index));
        EXPECT_EQ(InputValueType, c.kinds[index]) << "button " << index;
        ASSERT_TRUE(valueEntry().pressCancel());
    }
}

const QString Times = QStringLiteral(" \u00D7 ");

// The texts of the measurement figure of sub-topics 0 to 2.
QStringList measurementFigure(const char* heading)
{
    return {QString::fromUtf8(heading), "Peak", "Peak-to-Peak", "RMS Value"};
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, ACmeasurementDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "RMS Voltage.", {"RMS Value"}, {"100V"},
                      measurementFigure("Voltage or Current alternating sinewave.")
                          + QStringList{"Peak =", "RMS", "0.707", "Peak-to-Peak = Peak \u00D7 2", "RMS = 100V",
                                        "Peak = 141.44V", "Peak-to-Peak = 282.89V"},
                      {"Peak =", "100", ".707", "= 141.44 = 141.44V",
                       "Peak-to-Peak = 141.443 \u00D7 2 = 282.89 = 282.89V"}},
                     {"Positive Voltage."}, 148},
        DefaultsCase{{1, "Peak Voltage.", {"Peak Value"}, {"100V"},
                      measurementFigure("Voltage or current alternating sinewave.")
                          + QStringList{"Peak-to-Peak = Peak \u00D7 2", "RMS = Peak \u00D7 0.707", "Peak = 100V",
                                        "Peak-to-Peak = 200V", "RMS = 70.70V"},
                      // One constant for the RMS share in the whole window: .707.
                      {"Peak-to-Peak = 100 \u00D7 2 = 200 = 200V", "RMS = 100 \u00D7 .707 = 70.70 = 70.70V"}},
                     {"Positive Voltage."}, 148},
        DefaultsCase{{2, "Peak - Peak Voltage.", {"Peak-to-Peak"}, {"100V"},
                      measurementFigure("Voltage or current alternating sinewave.")
                          + QStringList{"Peak =", "Peak-to-Peak", "2", "RMS = Peak-to-Peak \u00D7 0.5 \u00D7 0.707",
                                        "Peak-to-Peak = 100V", "Peak = 50V", "RMS = 35.35V"},
                      {"Peak =", "100", "2", "= 50 = 50V", "RMS = 100 \u00D7 0.5 \u00D7 .707 = 35.35 = 35.35V"}},
                     {"Positive Voltage."}, 148},
        DefaultsCase{{3, "Combining AC Voltages.", {"Voltage V1", "Voltage V2", "Phase"}, {"100V", "200V", " 60\u00B0"},
                      {"0\u00B0", "90\u00B0", "180\u00B0", "270\u00B0", "360\u00B0", "Voltage V1 = 100V",
                       "Voltage V2 = 200V", "Phase diff. \u00F8 =  60\u00B0", "Resultant Phase = 40.89\u00B0",
                       "Combined V = 264.58V", "Va = V2 \u00D7 Sin \u00F8", "Vb = V1 + V2 \u00D7 Cos \u00F8",
                       "Combined V =", "Va\u00B2 + Vb\u00B2", "Resultant Phase = tan", "-1", "Va", "Vb"},
                      {"Va = 200 \u00D7 Sin 60 = 173.21", "Vb = 100 + 200 \u00D7 Cos 60 = 200", "Combined V =",
                       "173.21\u00B2 + 200\u00B2", "= 264.58", "Resultant Phase = tan", "-1", "173.21", "200",
                       "= 40.89\u00B0"}},
                     {"Positive Voltage.", "Positive Voltage.", "Angle."}, 167},
        DefaultsCase{{4, "Angular Values.", {"V Peak", "Frequency F", "Phase Angle \u00F8"}, {"100V", "50Hz", " 60\u00B0"},
                      {"---------- V Peak", "t", "V Peak = 100V", "Frequency = 50Hz", "Phase Angle \u00F8 =  60\u00B0",
                       "V(\u00F8) = 86.60V", "t1", "t = 20ms", "t1 = 3.33ms", "t =", "1", "freq", "t1 = t \u00D7",
                       "Phase angle \u00F8", "360", "V(\u00F8) = Vpeak \u00D7 Sin(\u00F8)"},
                      {"t =", "1", "50", "= 0.02 = 20ms", "t1 = 0.02 \u00D7", "60", "360", "= 0.003333 = 3.33ms",
                       "V(\u00F8) = 100 \u00D7 Sin(60) = 86.60 = 86.60V"}},
                     {"Positive Voltage.", "Frequency.", "Angle."}, 148},
        DefaultsCase{{5, "Frequency Measurement.", {"Period t"}, {"2ms"},
                      {"Amplitude", "Vo", "+6V", "0V", "-6V", "Time", "t", "One Cycle", "Period t = 2ms",
                       "Frequency = 500Hz", "f =", "1", "t"},
                      {"f =", "1", "0.002", "= 500 = 500Hz"}},
                     {"Time."}, 148},
        DefaultsCase{{6, "Period of AC Sine Wave.", {"Peak Amplitude", "Frequency"}, {"100V", "50Hz"},
                      {"Time.", "Volts.", "0V", "Peak Amplitude = 100V", "Frequency = 50Hz", "Period 20ms",
                       "Period 10ms", "+100V", "-100V", "Period of Half Cycle =", "1", "Freq \u00D7 2",
                       "Period of Sine Wave =", "1", "Freq"},
                      {"Period of Half Cycle =", "1", "50 \u00D7 2", "= 0.01 = 10ms", "Period of Sine Wave =", "1", "50",
                       "= 0.02 = 20ms"}},
                     {"Positive Voltage.", "Frequency."}, 148}));

// ---- Entered values ---------------------------------------------------------------

class ACmeasurementEntryTest : public ACmeasurementTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ACmeasurementEntryTest, RedrawsWithTheEnteredValues)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ACmeasurementEntryTest,
    ::testing::Values(
        // The one voltage converted into the other two.
        EntryCase{.subTopic = 0, .button = 0, .typed = "230", .label = "230V",
                  .worked = {"= 325.32 = 325.32V", "Peak-to-Peak = 325.32 \u00D7 2 = 650.64 = 650.64V"},
                  .drawn = {"RMS = 230V", "Peak = 325.32V", "Peak-to-Peak = 650.64V"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "1000", .label = "1kV",
                  .worked = {"Peak-to-Peak = 1000 \u00D7 2 = 2000 = 2kV", "RMS = 1000 \u00D7 .707 = 707 = 707V"},
                  .drawn = {"Peak = 1kV", "Peak-to-Peak = 2kV", "RMS = 707V"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "0.5", .label = "500mV",
                  .worked = {"= 0.25 = 250mV", "RMS = 0.50 \u00D7 0.5 \u00D7 .707 = 0.17675 = 176.75mV"},
                  .drawn = {"Peak-to-Peak = 500mV", "Peak = 250mV", "RMS = 176.75mV"}},
        // Typed values are worked with every figure typed.
        EntryCase{.subTopic = 2, .button = 0, .typed = "1.001", .label = "1.001V",
                  .worked = {"1.001", "= 0.5005 = 500.50mV"}, .drawn = {"Peak = 500.50mV"}},
        EntryCase{.subTopic = 4, .button = 2, .typed = "0.101", .label = "0.101\u00B0",
                  .worked = {"V(\u00F8) = 100 \u00D7 Sin(0.101) = 0.17628 = 176.28mV"}},
        EntryCase{.subTopic = 6, .button = 1, .typed = "0.101", .label = "0.101Hz",
                  .worked = {"0.101 \u00D7 2", "= 4.95 = 4.95s", "= 9.90 = 9.90s"}},
        // The phase difference is limited to 90 degrees ...
        EntryCase{.subTopic = 3, .button = 2, .typed = "120", .label = " 90\u00B0",
                  .worked = {"Va = 200 \u00D7 Sin 90 = 200", "= 223.61", "= 63.43\u00B0"},
                  .drawn = {"Phase diff. \u00F8 =  90\u00B0", "Resultant Phase = 63.43\u00B0", "Combined V = 223.61V"},
                  .message = RangeMessage},
        // ... in phase the amplitudes add, and equal voltages 90 degrees apart
        // give a resultant exactly half way between.
        EntryCase{.subTopic = 3, .button = 2, .typed = "0", .label = " 0\u00B0",
                  .drawn = {"Resultant Phase =  0\u00B0", "Combined V = 300V"}},
        EntryCase{.subTopic = 3, .button = 2, .typed = "90", .label = " 90\u00B0",
                  .drawn = {"Resultant Phase =  45\u00B0", "Combined V = 141.42V"},
                  .typedFirst = {{1, "100"}},
                  .shownLabels = {"100V", "100V", " 90\u00B0"}},
        // The phase angle is limited to 180 degrees, and nothing else here.
        EntryCase{.subTopic = 4, .button = 2, .typed = "120", .label = " 120\u00B0",
                  .drawn = {"Phase Angle \u00F8 =  120\u00B0", "V(\u00F8) = 86.60V", "t1 = 6.67ms"}},
        EntryCase{.subTopic = 4, .button = 2, .typed = "200", .label = " 180\u00B0",
                  .drawn = {"Phase Angle \u00F8 =  180\u00B0", "t1 = 10ms"},
                  .message = RangeMessage},
        EntryCase{.subTopic = 4, .button = 1, .typed = "20000", .label = "20kHz",
                  .worked = {"= 5E-05 = 50\u00B5s"},
                  .drawn = {"Frequency = 20kHz", "t = 50\u00B5s"}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "1000", .label = "1kHz",
                  .worked = {"= 0.001 = 1ms", "t1 = 0.001 \u00D7"},
                  .drawn = {"t = 1ms", "t1 = 166.67\u00B5s"}},
        // The frequency from the period.
        EntryCase{.subTopic = 5, .button = 0, .typed = "0.025", .label = "25ms",
                  .worked = {"0.025", "= 40 = 40Hz"},
                  .drawn = {"Period t = 25ms", "Frequency = 40Hz", "+6V", "-6V"}},
        // The frequency in the period sub-topic is limited to 10kHz.
        EntryCase{.subTopic = 6, .button = 1, .typed = "20000", .label = "10kHz",
                  .worked = {"10000 \u00D7 2", "= 0.0001 = 100\u00B5s"},
                  .drawn = {"Frequency = 10kHz", "Period 100\u00B5s", "Period 50\u00B5s"},
                  .message = RangeMessage},
        EntryCase{.subTopic = 6, .button = 0, .typed = "230", .label = "230V",
                  .drawn = {"Peak Amplitude = 230V", "+230V", "-230V", "Period 20ms"}}));

// Whatever sign the typed number has, the window keeps its magnitude.
TEST_F(ACmeasurementTest, StoresTheMagnitudeOfTheTypedNumber)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterSigned(2, QStringLiteral("-120")));
    EXPECT_FLOAT_EQ(window->PhaseAngle, 120);
    EXPECT_TRUE(drawn(QStringLiteral("Phase Angle \u00F8 =  120\u00B0"))) << drawnTexts().toStdString();
    ASSERT_TRUE(enterSigned(0, QStringLiteral("-20")));
    EXPECT_FLOAT_EQ(window->WaveVoltage, 20);
    EXPECT_TRUE(drawn(QStringLiteral("V Peak = 20V"))) << drawnTexts().toStdString();

    // Beyond the limit whatever its sign.
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterSigned(2, QStringLiteral("-120")));
    EXPECT_FLOAT_EQ(window->PhaseAngle, 90);
    EXPECT_EQ(window->InputLabel(2)->caption(), QStringLiteral(" 90\u00B0"));
}

TEST_F(ACmeasurementTest, DrawingsWriteThePeriodAndFrequencyTheyWorkOut)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("200")));
    EXPECT_FLOAT_EQ(window->WavePeriod, 0.005);
    EXPECT_TRUE(drawn(QStringLiteral("t = 5ms")));

    // The next sub-topic starts from the defaults again.
    ASSERT_EQ(open(5), window);
    EXPECT_FLOAT_EQ(window->WavePeriod, 0.002);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("2ms"));
    EXPECT_FLOAT_EQ(window->WaveFrequency, 500);

    ASSERT_EQ(open(6), window);
    EXPECT_FLOAT_EQ(window->WaveFrequency, 50);
    EXPECT_FLOAT_EQ(window->WavePeriod, 0.01);

    // A redraw and a resize keep an entered value.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("100")));
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(drawn(QStringLiteral("Period 10ms"))) << drawnTexts().toStdString();
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("100Hz"));
}

// The figure of sub-topics 0 to 2 and the wave of sub-topic 5 do not change
// with the value: only the texts do.
TEST_F(ACmeasurementTest, FixedFiguresDoNotFollowTheValue)
{
    for (int subTopic : {0, 5}) {
        ASSERT_NE(open(subTopic), nullptr);
        const QImage before = window->Picture1->image().copy(0, 0, 380, 300);
        ASSERT_TRUE(enterValue(window, 0, QStringLiteral("7")));
        EXPECT_EQ(window->Picture1->image().copy(0, 0, 380, 300), before) << "sub-topic " << subTopic;
    }
}

// The two amplitudes together always span the same height: V1 = 1V with
// V2 = 2V draws the same three waves as the default 100V and 200V.
TEST_F(ACmeasurementTest, CombinedWavesFollowOnlyTheRatioOfTheVoltages)
{
    ASSERT_NE(open(3), nullptr);
    const QRect waves(150, 0, 300, 250);
    const QImage defaults = window->Picture1->image().copy(waves);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("2")));
    EXPECT_TRUE(drawn(QStringLiteral("Combined V = 2.65V"))) << drawnTexts().toStdString();
    EXPECT_EQ(window->Picture1->image().copy(waves), defaults);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1")));
    EXPECT_NE(window->Picture1->image().copy(waves), defaults);
}

// ---- Results that cannot be worked out ------------------------------------------
// The house rule: a result that cannot be worked out shows "undefined" (a
// division by zero) or "out of range" (beyond single precision) in its place,
// never a value left from before.

// A period of 0 passes the value-entry window as typed: there is no
// frequency, and the 50Hz held before is not shown as one.
TEST_F(ACmeasurementTest, ZeroPeriodHasNoFrequency)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_TRUE(drawn(QStringLiteral("Frequency = undefined"))) << drawnTexts().toStdString();
    EXPECT_EQ(calculations(), QStringList({"f =", "1", "0", "= undefined"}));
    EXPECT_FALSE(drawnTexts().contains(QLatin1String("50Hz")));
}

struct UnworkableCase {
    int subTopic;
    QList<QPair<int, QString>> entries;
    QStringList drawn;  // parts of the drawing's texts
    QStringList worked; // parts of the calculations page
};

void PrintTo(const UnworkableCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " with " << c.entries.size() << " entries";
}

class ACmeasurementUnworkableTest : public ACmeasurementTest, public ::testing::WithParamInterface<UnworkableCase> {};

TEST_P(ACmeasurementUnworkableTest, ShowsTheRuleWordInTheResultsPlace)
{
    const UnworkableCase& c = GetParam();
    checkTyped({c.subTopic, c.entries, c.drawn, c.worked});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ACmeasurementUnworkableTest,
    ::testing::Values(
        // A peak beyond single precision.
        UnworkableCase{0, {{0, nearSingleMax()}}, {"Peak = out of range", "Peak-to-Peak = out of range"},
                       {"= out of range"}},
        UnworkableCase{1, {{0, nearSingleMax()}}, {"Peak-to-Peak = out of range", "RMS = 2.121E+38V"}, {}},
        // No voltage at all has no resultant phase.
        UnworkableCase{3, {{0, zeroInSingle()}, {1, zeroInSingle()}},
                       {"Resultant Phase = undefined", "Combined V = 0"}, {"= undefined"}},
        // A frequency of 0 has no period.
        UnworkableCase{4, {{1, zeroInSingle()}}, {"t = undefined", "t1 = undefined", "V(\u00F8) = 86.60V"},
                       {"= undefined"}},
        UnworkableCase{6, {{1, zeroInSingle()}}, {"Period undefined"}, {"= undefined"}}));

// V1 of 0 with V2 90 degrees behind: the resultant is V2 alone, at 90
// degrees, though the in-phase sum rounds to just below zero.
TEST_F(ACmeasurementTest, ResultantOfAQuadratureVoltageAloneIsNinetyDegrees)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, zeroInSingle()));
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("90")));
    EXPECT_TRUE(drawn(QStringLiteral("Resultant Phase =  90\u00B0"))) << drawnTexts().toStdString();
    EXPECT_TRUE(drawn(QStringLiteral("Combined V = 200V"))) << drawnTexts().toStdString();
}

// At whole quarter turns sine and cosine are exact: a value that is 0 shows
// as 0, not as what the degree conversion leaves ("-8.74µV").
TEST_F(ACmeasurementTest, WholeQuarterTurnsGiveExactValues)
{
    const TypedCase cases[] = {
        {4, {{2, "90"}}, {"V(\u00F8) = 100V"}, {}},
        {4, {{2, "180"}}, {"V(\u00F8) = 0V"}, {"V(\u00F8) = 100 \u00D7 Sin(180) = 0 = 0V"}},
        {3, {{2, "90"}}, {"Resultant Phase = 63.43\u00B0", "Combined V = 223.61V"},
         {"Vb = 100 + 200 \u00D7 Cos 90 = 100"}},
        {3, {{0, zeroInSingle()}, {2, "90"}}, {"Resultant Phase =  90\u00B0"}, {"Vb = 0 + 200 \u00D7 Cos 90 = 0"}},
    };
    for (const TypedCase& c : cases) {
        checkTyped(c);
        for (const QStringList& texts : {picture(), calculations()})
            EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("E-"))) << texts.join(u'|').toStdString();
    }
}

// A sine worked to a half rounds it away from zero: 1.03 x sin 30 is 0.515.
TEST_F(ACmeasurementTest, ASineProductAtAHalfRoundsAwayFromZero)
{
    checkTyped({3, {{1, "1.03"}, {2, "30"}}, {}, {"Va = 1.03 \u00D7 Sin 30 = 0.52"}});
}

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number.
TEST_F(ACmeasurementTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), QString(60, QLatin1Char('9')),
                                 nearSingleMax(), zeroInSingle()};
    for (int subTopic = 0; subTopic < SubTopicCount; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int button : shownPairs()) {
            for (const QString& typed : entries) {
                SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2 [%3]").arg(subTopic).arg(button).arg(typed).toStdString());
                ASSERT_TRUE(pressValueButton(window, button));
                valueEntry().type(typed);
                ASSERT_TRUE(valueEntry().pressOk());
                EXPECT_EQ(notNumbers(picture()), QStringList());
                EXPECT_EQ(notNumbers(calculations()), QStringList());
            }
        }
    }
}

// ---- Notes and speed -----------------------------------------------------------------

TEST_F(ACmeasurementTest, NotesFollowTheSubTopic)
{
    struct Expected {
        int paragraph;
        QString text; // the whole paragraph, or a part of it
    };
    const QList<QList<Expected>> expected = {
        {{0, "Peak, Peak-to-Peak or RMS (root-mean-square)"},
         {1, "250V AC mains has an RMS value with a peak voltage of approximately 350V and a Peak-to-Peak value of 700V."},
         {2, "Unless otherwise stated AC voltage and current measurements are taken to be RMS values. Applying the "
             "appropriate formula easily makes the conversion."}},
        {{1, "Out-of-phase voltages cannot be added directly. The resulting amplitude and phase angle will be "
             "dependent upon the relative amplitudes and angles of V1 and V2."},
         {2, "\u00F8 = 90\u00B0"},
         {3, "Pythagorean Theorem is applied to the corrected values."}},
        {{2, "SCR (thyristor)"}, {3, "This is explained when we look at SCR power regulation."}},
        {{2, "1/.025 = 40"}, {3, "If the frequency is increased will there be more or less cycles per second?"}},
        {{0, "20ms or 0.02 of a second"},
         {1, "Now try increasing and decreasing the frequency about this point and note the period. Does the period "
             "increase or decrease with frequency?"}}};
    const int groupOf[SubTopicCount] = {0, 0, 0, 1, 2, 3, 4};
    const int paragraphsOf[] = {3, 4, 4, 4, 2};
    for (int subTopic = 0; subTopic < SubTopicCount; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        SCOPED_TRACE(subTopic);
        ASSERT_EQ(notes.size(), 4);
        const int group = groupOf[subTopic];
        for (const Expected& part : expected[group])
            EXPECT_TRUE(notes[part.paragraph].contains(part.text)) << notes[part.paragraph].toStdString();
        for (int paragraph = 0; paragraph < 4; ++paragraph)
            EXPECT_EQ(notes[paragraph].isEmpty(), paragraph >= paragraphsOf[group]) << paragraph;
    }
}

// The angular values' t1 stays clear of the axes at any phase angle, a
// zero one included.
class ACmeasurementTypedClearTest : public TypedClearTest<ACmeasurementTest> {};

TEST_P(ACmeasurementTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(PhaseAngles, ACmeasurementTypedClearTest,
                         ::testing::Values(TypedClearCase{4, {{2, QStringLiteral("0")}}},
                                           TypedClearCase{4, {{2, QStringLiteral("1")}}},
                                           TypedClearCase{4, {{2, QStringLiteral("180")}}},
                                           // A long frequency under the period's bar keeps clear of
                                           // the phase over t1's bar on the row below.
                                           TypedClearCase{4, {{2, QStringLiteral("80")}, {1, QStringLiteral("0.17451781")}}},
                                           TypedClearCase{4, {{2, QStringLiteral("1.2345678")},
                                                              {1, QStringLiteral("0.00012345678")}}},
                                           TypedClearCase{4, {{2, QStringLiteral("359.99999")},
                                                              {1, QStringLiteral("12.345678")}}}));

// The fastest of three redraws, so that a busy machine's scheduling does not
// count against the drawing.
TEST_F(ACmeasurementTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < SubTopicCount; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        double fastest = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            window->results();
            const auto end = std::chrono::steady_clock::now();
            fastest = std::min(fastest, std::chrono::duration<double, std::milli>(end - start).count());
        }
        EXPECT_LT(fastest, timeLimit(5)) << "sub-topic " << subTopic;
    }
}

} // namespace
