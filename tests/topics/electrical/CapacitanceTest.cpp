#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "app/WindowTour.h"
#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"
#include "topics/electrical/Capacitance.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("Capacitance");

const QString Times = QStringLiteral("\u00D7");

class CapacitanceTest : public TopicWindowFixture<Capacitance> {
protected:
    CapacitanceTest() : TopicWindowFixture(QStringLiteral("Capacitance")) {}

    QString drawn() const { return picture().join(QStringLiteral(" | ")); }
    QString worked() const { return calculations().join(QStringLiteral(" | ")); }

    // The points set in one palette colour since the last clear, in picture
    // units.
    QList<QPointF> points(int32_t colour) const
    {
        QList<QPointF> found;
        const QColor ink = *paletteColour(colour);
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Point && shape.colour == ink)
                found << shape.from;
        }
        return found;
    }

    // The x positions where waveform segments of sub-topic 5 start: the
    // first of every run of 161 red points.
    QList<int> segmentStarts() const
    {
        const QList<QPointF> red = points(Red);
        QList<int> starts;
        for (qsizetype i = 0; i + 160 < red.size(); i += 161)
            starts << qRound(red[i].x());
        return starts;
    }

    QString triggerCaption(int index) const { return window->Trigger(index)->caption(); }
};

// ---- Each sub-topic with its defaults -----------------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    QStringList triggers; // captions of the shown action buttons
    int pageHeight;       // calculations page, pixels
};

class CapacitanceDefaultsTest : public CapacitanceTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(CapacitanceDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("CAPACITANCE"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());

    QStringList triggers;
    for (int index = 0; index < 3; ++index) {
        if (!window->Trigger(index)->isHidden())
            triggers << triggerCaption(index);
    }
    EXPECT_EQ(triggers, c.triggers);
    // No graph anywhere; the waveforms have no calculations page.
    EXPECT_EQ(visibleToolbarButtons(),
              c.subTopic == 5 ? QList<int>({1, 2, 3, 6, 7}) : QList<int>({1, 2, 3, 4, 6, 7}));

    EXPECT_EQ(calculations(), c.worked);
    if (c.pageHeight > 0)
        EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, CapacitanceDefaultsTest,
    ::testing::Values(
        // 10 V through 10 kohm into 10 µF: one time constant of 100 ms, 6.30 V.
        // 1 - e^-1 in its one form, 0.6321, at 10 V as at 12 V (0.632 here).
        DefaultsCase{{0, "Capacitor Charging.", {"Battery V", "Resistor R", "Capacitor C"}, {"10V", "10k", "10\u00B5F"},
                      {"V = 10V", "R = 10k", "C = 10\u00B5F", "T = 100ms", "V @ y = 6.32V", "10V", "IC", "VC", "y",
                       "Time >>>", "Charging waveform across C.", "Voltage at y = Battery voltage \u00D7 0.6321",
                       "Time to reach y = R \u00D7 C"},
                      {"Voltage at y = 10 \u00D7 0.6321 = 6.32 = 6.32V", "Time to y = 10000 \u00D7 1E-05 = 0.10 = 100ms"}},
                     {}, 148},
        DefaultsCase{{1, "Capacitor Discharging.", {"Resistor R", "Capacitor C"}, {"10k", "10\u00B5F"},
                      {"6V", "V", "R1 = 10k", "C1 = 10\u00B5F", "a", "b", "c", "Charging waveform across C",
                       "t = 100ms", "t = R \u00D7 C"},
                      {"t = 10000 \u00D7 1E-05 = 0.10 = 100ms"}},
                     {"Discharge C1"}, 148},
        // 10 V over R1 1 kohm and R2 5 kohm: 10 mA and 2 mA.
        DefaultsCase{{2, "Capacitor Charge & Discharge Cycle.", {"Battery Voltage", "Resistor R1", "Resistor R2"},
                      {"10V", "1k", "5k"},
                      {"Battery Voltage = 10V", "R1 = 1k", "R2 = 5k", "Initial Charge I1 = 10mA",
                       "Initial Discharge I2 = 2mA", "I1", "Charge/Discharge waveform across C",
                       "Initial Charge Current =", "Battery Voltage.", "Initial Discharge Current =",
                       "Voltage Developed Across C."},
                      {"Initial Charge Current =", "10", "1000", "= 0.01 = 10mA", "Initial Discharge Current =", "10",
                       "5000", "= 0.002 = 2mA"}},
                     {"Discharge C", "Reverse Charge"}, 148},
        // 300 cm² 2 mm apart with k 8: 1061.95 pF.
        DefaultsCase{{3, "Calculating Capacitor Value.", {"Plate Area cm\u00B2", "Spacing mm", "Dielectric k"},
                      {"300cm\u00B2", "2mm", "8"},
                      {"Typical Dielectric", "Constants.  Symbol k", "Air", "1.0", "Ceramic", "10", "Glass", "6.0",
                       "Mica", "8.0", "Polystyrene", "2.5", "Tantalum", "16", "Please note:",
                       "graphics are not drawn to scale.", "For multi-plate capacitors see Toolbox.", "A = 300cm\u00B2",
                       "d = 2mm", "Dielectric Constant = 8", "Capacitance = 1.06nF", "d plate", "separation.",
                       "Capacitor plates", "Plate Area.", "A = plate area, cm\u00B2", "d = distance, mm.",
                       "n = No. plates.", "C(pF) =", "A \u00D7 k \u00D7 (n - 1)", "1.13 \u00D7 d"},
                      {"C(pF) =", "300 \u00D7 8 \u00D7 (2 - 1)", "1.13 \u00D7 2", "= 1061.95pF = 1.06nF"}},
                     {}, 148},
        // 10 µF at 10 V over 0.1 s: Q 100 µC, W 500 µJ, P 5 mW, I 1 mA.
        DefaultsCase{{4, "Calculating Capacitor Charge.", {"Capacitance", "Voltage", "Time"},
                      {"10\u00B5F", "10V", "100ms"},
                      {"Capacitor C = 10\u00B5F", "Voltage across C = 10V", "Q (coulombs) = C \u00D7 V", "= 100\u00B5C",
                       "Also.", "C =", "= 10\u00B5F", "To find Energy stored in Joules (w).",
                       "w = .5 \u00D7 C \u00D7 V\u00B2", "Note .5 = Average charge.", "= 500\u00B5J",
                       "To find average Power during charge.", "'P'ave =", "in Watts", "= 5mW",
                       "Period of Charge t = 100ms", "Charging Current I =", "= 1mA"},
                      {"Q = 1E-05 \u00D7 10 = 100\u00B5C", "Check.", "C =", "0.0001", "10", "= 1E-05 = 10\u00B5F",
                       "Energy Stored = .5 \u00D7 1E-05 \u00D7 (10 \u00D7 10) = 500\u00B5J", "Average Power =",
                       ".5 \u00D7 1E-05 \u00D7 (10 \u00D7 10)", "0.10", "= 5mW", "Charging Current I =", "0.0001",
                       "0.10", "= 1mA"}},
                     {}, 234},
        DefaultsCase{{5, "Capacitor Charging Waveforms.", {"Applied Voltage", "Resistor R1, R2", "Capacitor C1"},
                      {"10V", "10k", "10\u00B5F"},
                      {"Capacitor Charging Wave forms and Time Constant.", "Applied V = 10V", "C = 10\u00B5F",
                       "R1 and R2 = 10k", "IC = 1mA", "C,R Time constant 100ms", "Full Charge 500ms",
                       "VC @ 1 \u00D7 time const = 6.32V", "IC @ 1 \u00D7 time const = 367.88\u00B5A", "IC", "VC",
                       "1 Time Constant.", "S1", "S2"},
                      {}},
                     {"S1 ON : S2 OFF"}, 0},
        // t1 = T: t1/T = 1 and VC = 10 x (1 - 1/e) = 6.32 V.
        DefaultsCase{{6, "Calculating RC Time Constant.", {"Applied Voltage", "Resistor R1", "Capacitor C1", "Time t1"},
                      {"10V", "10k", "10\u00B5F", "100ms"},
                      {"Applied V = 10V", "R = 10k", "C = 10\u00B5F", "IC = 1mA", "C,R Time constant 100ms",
                       "Full Charge 500ms", "VC @ 1 \u00D7 t const = 6.32V", "IC @ 1 \u00D7 t const = 367.88\u00B5A",
                       "Initial Charging Current IC", "= 1mA", "1 Time Constant.", "Leakage path. R = 10k", "t1",
                       "Time Constant T = R \u00D7 C", "To find voltage across C when t1 =", "100ms", ")", "I ="},
                      {"Time Constant T = 10000 \u00D7 1E-05 = 0.10 = 100ms", "t1/T = 0.10 / 0.10 = 1", "Voltage @ t1 = 10 \u00D7 (1 - e ",
                       "-1", ") = 6.32 = 6.32V", "Initial Charging Current I =", "10", "10000", "= 1mA"}},
                     {}, 167}));

TEST_F(CapacitanceTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    const QList<QStringList> kinds = {
        {"Positive Voltage.", "Resistance.", "Capacitance."},
        {"Resistance.", "Capacitance."},
        {"Positive Voltage.", "Resistance.", "Resistance."},
        {"Area.", "Positive Decimal No.", "Positive Decimal No."},
        {"Capacitance.", "Positive Voltage.", "Time."},
        {"Positive Voltage.", "Resistance.", "Capacitance."},
        {"Positive Voltage.", "Resistance.", "Capacitance.", "Time."}};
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

// ---- Entered values --------------------------------------------------------------------------

class CapacitanceEntryTest : public CapacitanceTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CapacitanceEntryTest, RedrawsWithTheEnteredValues)
{
    checkEntry(GetParam());
}

const QString RangeLimited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                            "restricted to ");

INSTANTIATE_TEST_SUITE_P(
    Values, CapacitanceEntryTest,
    ::testing::Values(
        // The charging battery is held to 12 V ...
        EntryCase{.subTopic = 0, .button = 0, .typed = "20", .label = "12V",
                  .worked = {"Voltage at y = 12 \u00D7 0.6321 = 7.59 = 7.59V"},
                  // The picture's formula names 1 - e^-1 in the page's form:
                  // 12 x 63% would give 7.56V.
                  .drawn = {"V = 12V", "V @ y = 7.59V", "Voltage at y = Battery voltage \u00D7 0.6321"},
                  .message = RangeLimited + QStringLiteral("12V")},
        // The voltage after one time constant is 1 - e^-1 of the supply
        // as typed, as the charging waveforms work it, in the picture as on
        // the page.
        EntryCase{.subTopic = 0, .button = 0, .typed = "10.45238", .label = "10.45238V",
                  .worked = {"Voltage at y = 10.45238 \u00D7 0.6321 = 6.61 = 6.61V"}, .drawn = {"V @ y = 6.61V"}},
        // ... a lower one as typed (the value-entry window holds a typed sign back).
        EntryCase{.subTopic = 0, .button = 0, .typed = "9", .label = "9V", .drawn = {"V = 9V"}},
        EntryCase{.subTopic = 0, .button = 1, .typed = "4700", .label = "4.70k",
                  .worked = {"Time to y = 4700 \u00D7 1E-05 = 0.047 = 47ms"},
                  .drawn = {"R = 4.70k", "T = 47ms"}},
        // A capacitance typed in microfarads.
        EntryCase{.subTopic = 1, .button = 1, .typed = "100", .label = "100\u00B5F",
                  .worked = {"t = 10000 \u00D7 0.0001 = 1 = 1000ms"},
                  .drawn = {"C1 = 100\u00B5F", "t = 1000ms"}},
        // Only the first sub-topic limits the battery.
        EntryCase{.subTopic = 2, .button = 0, .typed = "15", .label = "15V",
                  .drawn = {"Battery Voltage = 15V", "Initial Charge I1 = 15mA", "Initial Discharge I2 = 3mA"}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "0.5", .label = "0.50mm",
                  .worked = {"= 4247.79pF = 4.25nF"},
                  .drawn = {"d = 0.50mm", "Capacitance = 4.25nF"}},
        EntryCase{.subTopic = 3, .button = 2, .typed = "1", .label = "1",
                  .drawn = {"Dielectric Constant = 1", "Capacitance = 132.74pF"}},
        // A huge spacing: the picofarads and their display text restate one
        // value, both rounded from the typed decimals.
        EntryCase{.subTopic = 3, .button = 0, .typed = "0.0000000000000000000000000001", .label = "1E-28cm\u00B2",
                  .worked = {"= 3.539823E-28pF = 3.539823E-40F"}},
        // A capacitance of 0 arrives as 1 µF, with the value-entry window's message.
        EntryCase{.subTopic = 4, .button = 0, .typed = "0", .label = "1\u00B5F",
                  .drawn = {"Capacitor C = 1\u00B5F", "= 10\u00B5C"},
                  .message = "Input changed."},
        EntryCase{.subTopic = 4, .button = 2, .typed = "0.5", .label = "500ms",
                  .worked = {"= 1mW", "= 200\u00B5A"},
                  .drawn = {"Period of Charge t = 500ms", "= 1mW", "= 200\u00B5A"}},
        EntryCase{.subTopic = 5, .button = 1, .typed = "1000", .label = "1k",
                  .drawn = {"R1 and R2 = 1k", "IC = 10mA", "C,R Time constant 10ms", "Full Charge 50ms"}},
        // A time beyond the full charge is lowered to five time constants,
        // with the range message, and its label shows the time in use.
        EntryCase{.subTopic = 6, .button = 3, .typed = "2", .label = "500ms",
                  .worked = {"t1/T = 0.50 / 0.10 = 5", ") = 9.93 = 9.93V"},
                  .drawn = {"500ms"},
                  .message = RangeLimited + QStringLiteral("500ms")},
        // The ratio prints the figures the voltage's row carries on.
        EntryCase{.subTopic = 6, .button = 3, .typed = "0.015", .label = "15ms",
                  .worked = {"t1/T = 0.015 / 0.01551 = 0.967", "-0.967"},
                  .message = "Input range limited.: Time t1 is at most the full charge time 5T",
                  .typedFirst = {{1, "4700"}, {2, "3.3"}}},
        // t1 lowered to five time constants divides as 5T's decimal, not
        // the single's 0.07754999.
        EntryCase{.subTopic = 6, .button = 2, .typed = "3.3", .label = "3.30\u00B5F",
                  .worked = {"t1/T = 0.07755 / 0.01551 = 5"},
                  .message = "Input range limited.: Time t1 is at most the full charge time 5T",
                  .typedFirst = {{1, "4700"}}},
        // t1 held at five time constants of many figures divides by T in
        // full, so that the row shows t1 is 5T (not "/ 0.0001976 = 5").
        EntryCase{.subTopic = 6, .button = 2, .typed = "0.002822286", .label = "2.822286nF",
                  .worked = {"t1/T = 0.0009878001 / 0.00019756002 = 5"},
                  .message = "Input range limited.: Time t1 is at most the full charge time 5T",
                  .typedFirst = {{1, "70000"}, {3, "0.01"}}},
        // A smaller resistance shortens the full charge: t1 follows, and so
        // does its label, and the student is told.
        EntryCase{.subTopic = 6, .button = 1, .typed = "1000", .label = "1k",
                  .drawn = {"Full Charge 50ms"},
                  .message = "Input range limited.: Time t1 is at most the full charge time 5T, which the new value "
                             "has shortened: t1 has been lowered to 50ms.",
                  .typedFirst = {{3, "0.4"}},
                  .shownLabels = {"10V", "1k", "10\u00B5F", "50ms"}},
        // The current left after one time constant is e^-1 of V / R in full:
        // the current read back at seven figures first gave 122.65mA.
        EntryCase{.subTopic = 6, .button = 1, .typed = "3", .label = "3R",
                  .drawn = {"IC @ 1 \u00D7 t const = 122.64mA"},
                  .message = "Input range limited.: Time t1 is at most the full charge time 5T, which the new value "
                             "has shortened: t1 has been lowered to ",
                  .typedFirst = {{0, "1.000151"}}},
        // A smaller capacitance too (77.55ms lowered to 36.30µs, as 5 x 3.3n x 2.2k).
        EntryCase{.subTopic = 6, .button = 2, .typed = "0.0033", .label = "3.30nF",
                  .message = "Input range limited.: Time t1 is at most the full charge time 5T, which the new value "
                             "has shortened: t1 has been lowered to ",
                  .typedFirst = {{3, "0.07755"}, {1, "2200"}}}));

TEST_F(CapacitanceTest, EveryChoiceOfSubTopicRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("47")));
    EXPECT_FLOAT_EQ(window->CapacitorC, 47e-6);
    ASSERT_EQ(open(4), window);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("10\u00B5F"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Capacitor C = 10\u00B5F"))) << drawn().toStdString();

    // The time t1 lowered to the full charge time stays lowered until the
    // sub-topic is set up again.
    ASSERT_EQ(open(6), window);
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("2")));
    EXPECT_FLOAT_EQ(window->ChargeTime, 0.5);
    ASSERT_EQ(open(6), window);
    EXPECT_FLOAT_EQ(window->ChargeTime, 0.1);
}

// ---- Switches ------------------------------------------------------------------------------------

TEST_F(CapacitanceTest, DischargeSwitchTogglesTheCurve)
{
    ASSERT_NE(open(1), nullptr);
    EXPECT_TRUE(picture().contains(QStringLiteral("Charging waveform across C")));
    EXPECT_FALSE(picture().contains(QStringLiteral("37%")));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->SwitchS1Closed, 0);
    EXPECT_EQ(triggerCaption(0), QStringLiteral("Charge C1"));
    for (const char* text : {"Discharging waveform across C", "37%", "0%", "t"})
        EXPECT_TRUE(picture().contains(QString::fromUtf8(text))) << text;

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->SwitchS1Closed, -1);
    EXPECT_EQ(triggerCaption(0), QStringLiteral("Discharge C1"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Charging waveform across C")));
}

// The discharge's "37%" mark, one time constant in, stands where the drawn
// curve is at 37% of its height (100% at y 80, 0% at y 180): the dotted
// level, the dotted time line and the curve meet there (the level of y 155
// put "37%" at 25% of the curve's height).
TEST_F(CapacitanceTest, DischargeMarkStandsWhereTheCurveIsAtThirtySevenPercent)
{
    ASSERT_NE(open(1), nullptr);
    window->Picture1->setShapeRecording(true);
    ASSERT_TRUE(pressActionButton(window, 0));
    std::optional<QLineF> level, time;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        if (shape.kind != ShapeLogEntry::Line || shape.lineStyle != 3)
            continue;
        if (std::abs(shape.from.y() - shape.to.y()) < 1e-9)
            level = QLineF(shape.from, shape.to);
        else if (std::abs(shape.from.x() - shape.to.x()) < 1e-9)
            time = QLineF(shape.from, shape.to);
    }
    ASSERT_TRUE(level.has_value());
    ASSERT_TRUE(time.has_value());
    const double scaleY = 1.28;
    EXPECT_NEAR((180 - level->y1() / scaleY) / 100, std::exp(-1.0), 0.005);
    EXPECT_NEAR(level->x2(), time->x1(), 0.5);
    // The curve point at the time line lies on the level.
    const QList<QPointF> curve = points(Red);
    ASSERT_FALSE(curve.isEmpty());
    const QPointF nearest = *std::min_element(curve.begin(), curve.end(), [&](const QPointF& a, const QPointF& b) {
        return std::abs(a.x() - time->x1()) < std::abs(b.x() - time->x1());
    });
    EXPECT_NEAR(nearest.y(), level->y1(), 1.5 * scaleY);
    std::optional<TextLogEntry> mark;
    for (const TextLogEntry& entry : window->Picture1->textLog()) {
        if (entry.text == QStringLiteral("37%"))
            mark = entry;
    }
    ASSERT_TRUE(mark.has_value());
    EXPECT_NEAR(mark->y + 5 * scaleY, level->y1(), 1.5 * scaleY);
}

TEST_F(CapacitanceTest, ChargeCycleSwitchesAndBatteryReverseApart)
{
    ASSERT_NE(open(2), nullptr);
    window->Picture1->setShapeRecording(true);

    // Charging the normal way: the blue half above the zero line (y 185).
    window->results();
    QList<QPointF> blue = points(Blue);
    ASSERT_EQ(blue.size(), 161);
    EXPECT_LT(blue.last().y(), 185 * 1.28);
    EXPECT_TRUE(points(Red).isEmpty());

    // The battery reversed: still charging, now below the zero line.
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->PolarityNormal, 0);
    EXPECT_EQ(window->SwitchS1Closed, -1);
    blue = points(Blue);
    ASSERT_EQ(blue.size(), 161);
    EXPECT_GT(blue.last().y(), 185 * 1.28);
    EXPECT_EQ(triggerCaption(0), QStringLiteral("Discharge C"));

    // S2 closed: the red discharge half, the blue one grey.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->SwitchS1Closed, 0);
    EXPECT_EQ(window->PolarityNormal, 0);
    EXPECT_EQ(points(Red).size(), 161);
    EXPECT_TRUE(points(Blue).isEmpty());
    EXPECT_EQ(triggerCaption(0), QStringLiteral("Charge C"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I2")));
}

// The charge's rows of eight "+" signs stand on the dielectric (x 125 to
// 255), either way round the battery, at every size a user meets: the
// eighth ran past the end of the plate.
TEST_F(CapacitanceTest, ChargeSignsStandOnTheDielectric)
{
    for (const TourSize size : AllTourSizes) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(2), nullptr);
        showAtTourSize(window, size);
        for (const bool reversed : {false, true}) {
            if (reversed)
                ASSERT_TRUE(pressActionButton(window, 1));
            int rows = 0;
            for (const TextLogEntry& text : window->Picture1->textLog()) {
                if (text.text.count(u'+') != 8)
                    continue;
                ++rows;
                EXPECT_GE(text.ink.left(), 125) << qPrintable(tourSizeName(size)) << ", reversed " << reversed;
                EXPECT_LE(text.ink.right(), 255) << qPrintable(tourSizeName(size)) << ", reversed " << reversed;
            }
            EXPECT_EQ(rows, 2);
        }
    }
}

TEST_F(CapacitanceTest, ActionButtonWithNotesShownTurnsTheNotesFlagOff)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(ToolbarFlag3, -1);
    EXPECT_EQ(ToolbarFlag4, -1);
    mainWindow().Toolbar1_ButtonClick(CommandNotes);
    ASSERT_TRUE(shell::windowShown(QStringLiteral("Theory")));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(ToolbarFlag3, 0);
}

// ---- Stepped waveforms -----------------------------------------------------------------------

// Whether the segment starting at x charges: its red current point starts
// at the top of the current axis (y 169.5), a discharge at 221.5.
bool segmentCharges(const QList<QPointF>& red, int segment)
{
    return red[segment * 161].y() < 200 * 1.28;
}

TEST_F(CapacitanceTest, WaveformsStepOncePerPressAndStartAgainAfterTheLast)
{
    // The set-up's own redraw opens S1 and draws a discharge at 50.
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->SwitchS1Closed, 0);
    EXPECT_EQ(window->StepPosition, 100);
    EXPECT_EQ(triggerCaption(0), QStringLiteral("S1 ON : S2 OFF"));

    window->Picture1->setShapeRecording(true);
    for (int press = 1; press <= 5; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(segmentStarts(), QList<int>({100, 150, 200, 250, 300}));
    const QList<QPointF> red = points(Red);
    for (int segment = 0; segment < 5; ++segment)
        EXPECT_EQ(segmentCharges(red, segment), segment % 2 == 0) << segment;
    EXPECT_EQ(window->SwitchS1Closed, -1);
    EXPECT_EQ(triggerCaption(0), QStringLiteral("S1 OFF : S2 ON"));
    EXPECT_EQ(window->StepPosition, 350);

    // The sixth press wipes the waveform area and discharges at 50.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(segmentStarts().last(), 50);
    EXPECT_FALSE(segmentCharges(points(Red), 5));
    EXPECT_EQ(window->StepPosition, 100);
    EXPECT_EQ(triggerCaption(0), QStringLiteral("S1 ON : S2 OFF"));
    const auto& shapes = window->Picture1->shapeLog();
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const ShapeLogEntry& shape) {
        return shape.kind == ShapeLogEntry::FilledBox && shape.colour == *paletteColour(White)
               && qRound(shape.from.x()) == 10;
    }));
}

// Laying the window out, zooming, printing or copying shows the waveforms
// built so far and operates no switch.
TEST_F(CapacitanceTest, LayoutRedrawsKeepTheWaveforms)
{
    ASSERT_NE(open(5), nullptr);
    window->Picture1->setShapeRecording(true);
    for (int press = 1; press <= 3; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    const int16_t step = window->StepPosition;
    const int16_t closed = window->SwitchS1Closed;
    const QString caption = triggerCaption(0);

    const auto keeps = [&](const char* what) {
        AppFixture::processEvents();
        EXPECT_EQ(window->StepPosition, step) << what;
        EXPECT_EQ(window->SwitchS1Closed, closed) << what;
        EXPECT_EQ(triggerCaption(0), caption) << what;
        QList<int> starts = segmentStarts();
        std::sort(starts.begin(), starts.end());
        EXPECT_EQ(starts, QList<int>({50, 100, 150, 200})) << what;
        const QList<QPointF> red = points(Red);
        ASSERT_EQ(red.size(), 4 * 161) << what;
        // Drawn from the last back: 200 charges, 150 discharges ...
        for (int segment = 0; segment < 4; ++segment)
            EXPECT_EQ(segmentCharges(red, segment), segment % 2 == 0) << what << " " << segment;
    };
    window->setWidthTwips(window->widthTwips() + 900);
    keeps("resize");
    ActiveTopicForm = window;
    mainWindow().Toolbar1_ButtonClick(CommandScaleUp);
    keeps("Scale Up");
    mainWindow().Toolbar1_ButtonClick(CommandScaleDown);
    keeps("Scale Down");
    mainWindow().Toolbar1_ButtonClick(CommandCopy);
    keeps("Copy");
}

TEST_F(CapacitanceTest, ValueButtonStartsTheWaveformsAgain)
{
    ASSERT_NE(open(5), nullptr);
    for (int press = 1; press <= 2; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->StepPosition, 200);

    ASSERT_TRUE(pressValueButton(window, 0));
    EXPECT_EQ(window->StepPosition, 50);
    EXPECT_EQ(window->SwitchS1Closed, -1);
    window->Picture1->setShapeRecording(true);
    ASSERT_TRUE(valueEntry().type(QStringLiteral("5")));
    ASSERT_TRUE(valueEntry().pressOk());
    EXPECT_EQ(segmentStarts(), QList<int>({50}));
    EXPECT_FALSE(segmentCharges(points(Red), 0));
    EXPECT_EQ(window->StepPosition, 100);
    EXPECT_TRUE(picture().contains(QStringLiteral("Applied V = 5V")));
}

// ---- Results that cannot be worked out ----------------------------------------------------

class CapacitanceTypedTest : public CapacitanceTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(CapacitanceTypedTest, ShowsTheHouseWordsNotStaleValues)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Unworkable, CapacitanceTypedTest,
    ::testing::Values(
        // Plates no distance apart: no capacitance, not 0 F.
        TypedCase{3, {{1, "0"}}, {"Capacitance = undefined"}, {"= undefined"}},
        // A charge time of 0: no average power and no charging current.
        TypedCase{4, {{2, "0"}}, {"= undefined"}, {"= undefined", " = undefined"}},
        // A charge beyond the single range: the check cannot confirm C.
        TypedCase{4, {{0, nearSingleMax()}, {1, nearSingleMax()}},
                  {"= out of range"},
                  {"C = | out of range | 3E+38 | = out of range |"}},
        TypedCase{2, {{1, zeroInSingle()}}, {"Initial Charge I1 = undefined"}, {" = undefined"}},
        TypedCase{5, {{1, zeroInSingle()}}, {"IC = undefined", "IC @ 1 \u00D7 time const = undefined"}, {}},
        TypedCase{6, {{1, zeroInSingle()}}, {"IC = undefined"}, {"t1/T = undefined", "= undefined"}}));

TEST_F(CapacitanceTest, CheckLineRepeatsTheCapacitanceWhileTheChargeIsWorkedOut)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("3")));
    const QStringList page = calculations();
    ASSERT_GE(page.size(), 6);
    EXPECT_EQ(page[0], QStringLiteral("Q = 1E-05 \u00D7 3 = 30\u00B5C"));
    EXPECT_EQ(page[1], QStringLiteral("Check."));
    EXPECT_EQ(page[3], QStringLiteral("3E-05"));
    EXPECT_EQ(page[4], QStringLiteral("3"));
    EXPECT_EQ(page[5], QStringLiteral("= 1E-05 = 10\u00B5F"));
}

// A time t1 of 0 is the start of the charge: the marker stands at x 120.
TEST_F(CapacitanceTest, TimeZeroMarksTheStartOfTheCharge)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("0")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("t1/T = 0 / 0.10 = 0"))) << worked().toStdString();
    EXPECT_TRUE(calculations().contains(QStringLiteral(") = 0 = 0V"))) << worked().toStdString();
    bool marked = false;
    for (const TextLogEntry& entry : window->Picture1->textLog()) {
        if (entry.text == QStringLiteral("t1")) {
            marked = true;
            EXPECT_NEAR(entry.x, 115, 0.5);
        }
    }
    EXPECT_TRUE(marked);
}

// Each result worked from the typed decimals, rounded as it stands: a half
// away from zero, a value short of a half down, however small.
TEST_F(CapacitanceTest, ResultsAreWorkedFromTheTypedValues)
{
    const TypedCase cases[] = {
        {3, {{0, "170"}, {1, "4"}}, {"Capacitance = 300.88pF"}, {"= 300.88pF = 300.88pF"}},
        {4, {{1, "47"}, {0, "1"}}, {"= 11.05mW"}, {"= 11.05mW"}},
        {4, {{1, "2.47"}}, {"= 305.05\u00B5W"}, {"= 305.05\u00B5W"}},
        // Q restated as the check and the current carry it on.
        {4, {{1, "150"}, {0, "0.00006539"}}, {"= 0.009809\u00B5C"},
         {"Q = 6.539E-11 \u00D7 150 = 9.8085E-09 = 0.009809\u00B5C"}},
        // Q and t beside the charging current print the figures it is
        // worked from: t as typed, Q to the figures the current needs.
        {4,
         {{0, "0.1004"}, {2, "0.1002"}},
         {"= 1.004\u00B5C", "Period of Charge t = 100.20ms", "= 10.02\u00B5A"},
         {"Q = 1.004E-07 \u00D7 10 = 1.004E-06 = 1\u00B5C"}},
        {4, {{0, "0.000015"}, {1, "3.1"}}, {}, {"= 0.0007208\u00B5W"}},
        // Results too small for every prefix: no prefix beside an exponent,
        // the power below the single's smallest number 0.
        {4, {{2, "1" + QString(30, u'0')}, {0, "0.0000001"}}, {}, {"= 0W", "= 1E-42A"}},
        // A period that minutes would print "1mins" reads in the seconds
        // typed; one that minutes take whole stays in minutes.
        {4, {{2, "59.995"}}, {"Period of Charge t = 59.995s"}, {}},
        {4, {{2, "3599.5"}}, {"Period of Charge t = 3599.5s"}, {}},
        {4, {{2, "90"}}, {"Period of Charge t = 1.50mins"}, {}},
        // A typed capacitance ending on a half past its display's figures:
        // the picture shows it as typed, and the check gives it back so.
        {4, {{0, "0.000000475"}}, {"Capacitor C = 0.475pF"}, {"= 4.75E-13 = 0.475pF"}},
        {4, {{0, "2.655"}, {1, "12.345678"}}, {"Capacitor C = 2.655\u00B5F"}, {"= 2.655E-06 = 2.655\u00B5F"}},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        checkTyped(c);
    }
}

// ---- Typed values: every step true, every text clear ------------------------------------

class CapacitanceTypedClearTest : public TypedClearTest<CapacitanceTest> {};

TEST_P(CapacitanceTypedClearTest, StepsHoldAndTextsStayClear)
{
    checkStepsHold();
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, CapacitanceTypedClearTest,
    ::testing::Values(
        // A capacitance of many figures: the time-constant row prints C as
        // typed and stays inside the page.
        TypedClearCase{6, {{2, QStringLiteral("0.0000009954")}}},
        // Plates whose picofarads end on 5 beyond the capacitance's figures:
        // the number restated keeps the figures that round to 1.58nF.
        TypedClearCase{3, {{0, QStringLiteral("30")}, {1, QStringLiteral("0.134")}}},
        // The charging current beside Q and t: t as typed and Q with the
        // figures the current needs (1µC over 100ms stood beside 10.02µA).
        TypedClearCase{4, {{0, QStringLiteral("0.1004")}, {2, QStringLiteral("0.1002")}}},
        // A supply of many figures ends left of the battery's plates.
        TypedClearCase{0, {{0, QStringLiteral("0.10001")}}},
        TypedClearCase{0, {{0, QStringLiteral("0.000100001")}}, TourSize::Screen1024x768},
        // A t1 of many figures pushes the time constant's name along its row.
        TypedClearCase{6, {{3, QStringLiteral("0.000000099999515")}}},
        TypedClearCase{6, {{3, QStringLiteral("0.000000099999515")}}, TourSize::Screen1024x768},
        // A large capacitance's value ends before the resistor's wire beside
        // the capacitor.
        TypedClearCase{1, {{1, QStringLiteral("76500")}}},
        TypedClearCase{1, {{1, QStringLiteral("76500")}}, TourSize::Maximised1280x1024}));

TEST_F(CapacitanceTest, NotesFollowTheSubTopic)
{
    const QList<int> paragraphs = {4, 4, 4, 4, 2, 3, 4};
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList texts = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(texts[index].isEmpty(), index >= paragraphs[subTopic]) << subTopic << " " << index;
    }
    ASSERT_NE(open(2), nullptr);
    window->TheoryButton();
    EXPECT_EQ(TheoryText2, QStringLiteral("Reverse the battery and the capacitor charges in the opposite direction."));
}

} // namespace
