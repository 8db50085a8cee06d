#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/SeriesParallelResistors.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>
#include <ostream>

namespace {


class SeriesParallelResistorsTest : public TopicWindowFixture<SeriesParallelResistors> {
protected:
    SeriesParallelResistorsTest() : TopicWindowFixture(QStringLiteral("SeriesParallelResistors")) {}

    static void expectAll(const QStringList& shown, const QStringList& expected)
    {
        for (const QString& text : expected)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << " in " << shown.join(QLatin1Char('|')).toStdString();
    }

    // The drawing area's tip positions of the pointers, in its scale.
    QPointF upTip() const
    {
        return window->Picture1->toLogical(QPointF(window->Picture3->pos() + QPoint(15, 0)));
    }
    QPointF rightTip() const
    {
        return window->Picture1->toLogical(QPointF(window->Picture4->pos() + QPoint(30, 15)));
    }

    // A mouse event on a pointer at a position in the drawing area's pixels.
    void mouse(QWidget* pointer, QEvent::Type type, QPoint onPicture)
    {
        const QPointF local = QPointF(onPicture - pointer->pos());
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, QPointF(pointer->mapToGlobal(local.toPoint())),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(pointer, &event);
    }

    // Drags a pointer from its middle and releases it at a drawing-area pixel.
    void drag(QWidget* pointer, QPoint to)
    {
        const QPoint from = pointer->geometry().center();
        mouse(pointer, QEvent::MouseButtonPress, from);
        mouse(pointer, QEvent::MouseMove, (from + to) / 2);
        mouse(pointer, QEvent::MouseMove, to);
        mouse(pointer, QEvent::MouseButtonRelease, to);
    }

    QPoint pixelOf(QPointF logical) const { return window->Picture1->toPixel(logical).toPoint(); }
};

// ---- Sub-topics 0 to 4 with their defaults --------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    double equivalent; // ohms
    double current;    // amperes; < 0 when the sub-topic has none
    int pageHeight;
};

class SeriesParallelResistorsDefaultsTest : public SeriesParallelResistorsTest,
                                            public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(SeriesParallelResistorsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("SERIES AND PARALLEL RESISTORS"));
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_NEAR(window->equivalentResistance(), c.equivalent, c.equivalent * 1e-6);
    if (c.current >= 0) {
        EXPECT_NEAR(window->circuitCurrent(), c.current, c.current * 1e-6);
    }
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);
    EXPECT_TRUE(window->Picture3->isHidden());
    EXPECT_TRUE(window->Picture4->isHidden());
    EXPECT_EQ(calculations(), c.worked);
    // The frame's resting state after the drawing.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_FLOAT_EQ(TextScaleY, 1.28);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, SeriesParallelResistorsDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "Series Resistors.", {"V", "R1", "R2", "R3"}, {"25V", "4.70k", "2.50k", "100R"},
                      {"V = 25V", "Total R = 7.30k", "I = 3.42mA", "V1 = 16.10V", "V2 = 8.56V", "V3 = 342.47mV",
                       "Total R = R1 + R2 + R3...Rn", "V1 = R1 \u00D7 I", "V3 = R3 \u00D7 I"},
                      {"Total R = 4700 + 2500 + 100 = 7300 = 7.30k", "V = 0.003425 \u00D7 7300 = 25 = 25V", "I =", "25",
                       "7300", "= 0.0034247 = 3.42mA", "Total R =", "25", "0.003424658", "= 7300 = 7.30k",
                       "V1 = 4700 \u00D7 0.003425 = 16.10 = 16.10V", "V2 = 2500 \u00D7 0.003425 = 8.56 = 8.56V",
                       "V3 = 100 \u00D7 0.0034247 = 0.34247 = 342.47mV"}},
                     7300, 25.0 / 7300, 267},
        DefaultsCase{{1, "Two Resistors in Parallel.", {"R1", "R2"}, {"4.70k", "2.50k"},
                      {"R1 = 4.70k", "R2 = 2.50k", "Equiv R = 1.63k", "Equiv R =", "R1 \u00D7 R2", "R1 + R2"},
                      {"Equiv R =", "4700 \u00D7 2500", "4700 + 2500", "= 1631.94 = 1.63k"}},
                     4700.0 * 2500 / 7200, -1, 148},
        DefaultsCase{{2, "Three or more Resistors in Parallel.", {"R1", "R2", "R3"}, {"4.70k", "2.50k", "100R"},
                      {"R3 = 100R", "Equiv R = 94.23R", "Equiv R ="},
                      {"Equiv R =", "1", "4700", "+", "1", "2500", "+", "1", "100", "1", "= 94.23 = 94.23R"}},
                     1 / (1 / 4700.0 + 1 / 2500.0 + 1 / 100.0), -1, 148},
        DefaultsCase{{3, "Series Parallel Resistors.", {"V", "R1", "R2", "R3"}, {"25V", "4.70k", "2.50k", "100R"},
                      {"Equiv R = 4.80k", "I = 5.21mA", "I1 = 200.48\u00B5A", "I2 = 5.01mA", "R1 +",
                       "V - (R1 \u00D7 I)"},
                      {"Equiv R = 4700 +", "2500 \u00D7 100", "2500 + 100", "= 4796.15 = 4.80k", "I =", "25",
                       "4796.15", "= 0.005213 = 5.21mA", "I1 =", "25 - (4700 \u00D7 0.00521251)", "2500",
                       "= 0.00020048 = 200.48\u00B5A", "I2 =", "25 - (4700 \u00D7 0.00521251)", "100",
                       "= 0.005012 = 5.01mA"}},
                     2500.0 * 100 / 2600 + 4700, 25 / (2500.0 * 100 / 2600 + 4700), 167},
        DefaultsCase{{4, "Further Series Parallel Resistors.", {"R1", "R2", "R3", "R4", "R5"},
                      {"4.70k", "2.50k", "100R", "33R", "66R"},
                      {"1.75k", "R4 = 33R", "R5 = 66R", "Equiv R = 1.75k", "+ R3 +", "R4 \u00D7 R5"},
                      {"Equivalent R", "=", "4700 \u00D7 2500", "4700 + 2500", "+ 100 +", "33 \u00D7 66", "33 + 66",
                       "= 1753.94 = 1.75k"}},
                     4700.0 * 2500 / 7200 + 100 + 33.0 * 66 / 99, -1, 148}));

// The branch currents of the series-parallel circuit add up to the circuit current.
TEST_F(SeriesParallelResistorsTest, CurrentDividesBetweenTheBranches)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("330")));
    const QStringList page = calculations();
    // 5.233mA divides into 1.217mA and 4.016mA, worked from the current
    // carried with the figures each branch needs.
    EXPECT_TRUE(page.contains(QStringLiteral("= 0.005234 = 5.23mA"))) << page.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("25 - (4700 \u00D7 0.0052337)"))) << page.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("= 0.001217 = 1.22mA")));
    EXPECT_TRUE(page.contains(QStringLiteral("= 0.004017 = 4.02mA")));
}

// ---- Entered values ---------------------------------------------------------

class SeriesParallelResistorsEntryTest : public SeriesParallelResistorsTest,
                                         public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SeriesParallelResistorsEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, SeriesParallelResistorsEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "12", "12V", "V = 0.001644 \u00D7 7300 = 12 = 12V", "I = 1.64mA"},
        EntryCase{0, 3, "700", "700R", "Total R = 4700 + 2500 + 700 = 7900 = 7.90k", "Total R = 7.90k"},
        // Two equal resistors give half of either.
        EntryCase{1, 1, "4700", "4.70k", "= 2350 = 2.35k", "Equiv R = 2.35k"},
        EntryCase{2, 2, "2500", "2.50k", "= 987.39 = 987.39R", "Equiv R = 987.39R"},
        EntryCase{3, 0, "50", "50V", "= 0.01043 = 10.43mA", "I = 10.43mA"},
        // A typed mix: every row worked from the typed values, the current
        // carried with the figures each branch needs.
        EntryCase{3, 0, "100000000000", "100000000kV", "4796.153846", "Equiv R = 4.80k"},
        EntryCase{3, 3, "1.99", "1.99R", "2.9884", "I = 334.63mA", {}, -1, {{0, "1"}, {1, "1"}}},
        EntryCase{4, 4, "33", "33R", "= 1748.44 = 1.75k", "Equiv R = 1.75k"},
        EntryCase{4, 3, "1000000", "1M", "1000000 + 66", "Equiv R = 1.80k"},
        // Large typed values: the equivalent worked from the typed decimals,
        // not their singles' (277913.03, 169064.05, 611666.62).
        EntryCase{1, 1, "680000", "680k", "= 277913.04 = 277.91k", {}, {}, -1, {{0, "470000"}}},
        EntryCase{2, 2, "910000", "910k", "= 169064.04 = 169.06k", {}, {}, -1, {{0, "330000"}, {1, "560000"}}},
        // A branch current the picture and the page print as one number
        // (9E+08 x 92.31 / 95.61 / 1200 is 724112.96, not the single's .94).
        EntryCase{3, 3, "100", "100R", "= 724112.96 = 724112.96A", "I1 = 724112.96A", {}, -1,
                  {{0, "900000000"}, {1, "3.3"}, {2, "1200"}}},
        EntryCase{4, 4, "560000", "560k", "= 611666.67 = 611.67k", {}, {}, -1,
                  {{0, "470000"}, {1, "680000"}, {2, "1000"}, {3, "820000"}}}));

TEST_F(SeriesParallelResistorsTest, ValueButtonsAskForTheirKind)
{
    const QList<QStringList> kinds = {
        {"Positive Voltage.", "Resistance.", "Resistance.", "Resistance."},
        {"Resistance.", "Resistance."},
        {"Resistance.", "Resistance.", "Resistance."},
        {"Positive Voltage.", "Resistance.", "Resistance.", "Resistance."},
        {"Resistance.", "Resistance.", "Resistance.", "Resistance.", "Resistance."},
    };
    for (int subTopic = 0; subTopic < kinds.size(); ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2").arg(subTopic).arg(index).toStdString());
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]);
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

// The worked 1 / (1/R1 + 1/R2) keeps its main bar clear above the small
// numerators "1".
TEST_F(SeriesParallelResistorsTest, TriangleMethodReciprocalBarClearsTheNumerators)
{
    ASSERT_NE(open(5), nullptr);
    window->Calcbox->setShapeRecording(true);
    window->results();
    window->Calcbox->setShapeRecording(false);
    const auto& shapes = window->Calcbox->shapeLog();
    ASSERT_FALSE(shapes.isEmpty());
    const double mainBar = shapes.last().from.y(); // the last line drawn
    QList<QRectF> ones;
    for (const auto& entry : window->Calcbox->textLog())
        if (entry.text == QStringLiteral("1"))
            ones << entry.ink;
    ASSERT_GE(ones.size(), 3);
    // The formula's two small numerators, then the "1" over the sum.
    EXPECT_GT(ones.at(ones.size() - 3).top(), mainBar + 1);
    EXPECT_GT(ones.at(ones.size() - 2).top(), mainBar + 1);
    EXPECT_LT(ones.last().bottom(), mainBar);
}

TEST_F(SeriesParallelResistorsTest, TriangleMethodTakesNoValues)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_TRUE(shownPairs().isEmpty());
    const QStringList before = picture();
    // A press that still reaches a hidden button keeps the last value kind
    // and stores nothing.
    InputValueType = QStringLiteral("Length.");
    window->pressValueButton(1);
    EXPECT_EQ(InputValueType, QStringLiteral("Length."));
    ASSERT_TRUE(valueEntry().type(QStringLiteral("12")));
    ASSERT_TRUE(valueEntry().pressOk());
    processEvents();
    EXPECT_EQ(picture(), before);
    ASSERT_EQ(open(1), window);
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("2.50k"));
}

TEST_F(SeriesParallelResistorsTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1000")));
    EXPECT_TRUE(picture().contains(QStringLiteral("R1 = 1k")));
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("R1 = 1k")));

    ASSERT_EQ(open(2), window);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("4.70k"));
    EXPECT_TRUE(picture().contains(QStringLiteral("R1 = 4.70k")));

    ASSERT_TRUE(enterValue(window, 2, QStringLiteral("220")));
    ASSERT_EQ(open(2), window);
    EXPECT_TRUE(picture().contains(QStringLiteral("R3 = 100R")));
}

// ---- Values that cannot be worked out ------------------------------------------
// A resistance that is zero in single precision shorts a parallel section;
// a result that cannot be formed shows its word, never the result of an
// earlier drawing.

struct ShortCase {
    int subTopic;
    QList<int> buttons;
    QStringList drawn;
};

void PrintTo(const ShortCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " with " << c.buttons.size() << " zero values";
}

class SeriesParallelResistorsShortTest : public SeriesParallelResistorsTest,
                                         public ::testing::WithParamInterface<ShortCase> {};

TEST_P(SeriesParallelResistorsShortTest, ShowsNoStaleResult)
{
    const ShortCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (int button : c.buttons)
        ASSERT_TRUE(enterValue(window, button, zeroInSingle()));
    expectAll(picture(), c.drawn);
    EXPECT_EQ(notNumbers(picture()), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Zeros, SeriesParallelResistorsShortTest,
    ::testing::Values(ShortCase{0, {1, 2, 3}, {"Total R = 0R", "I = undefined", "V1 = undefined"}},
                      ShortCase{1, {0}, {"Equiv R = 0R"}},
                      ShortCase{1, {0, 1}, {"Equiv R = 0R"}},
                      ShortCase{2, {1}, {"Equiv R = 0R"}},
                      ShortCase{3, {2}, {"Equiv R = 4.70k", "I = 5.32mA"}},
                      ShortCase{3, {1, 2, 3}, {"Equiv R = 0R", "I = undefined", "I1 = undefined", "I2 = undefined"}},
                      ShortCase{4, {0, 4}, {"Equiv R = 100R", "100R"}}));

TEST_F(SeriesParallelResistorsTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), QString(60, QLatin1Char('9')),
                                 QStringLiteral("3") + QString(38, QLatin1Char('0')), zeroInSingle()};
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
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
                EXPECT_TRUE(std::isfinite(window->equivalentResistance()));
                EXPECT_TRUE(std::isfinite(window->circuitCurrent()));
                // The window limits nothing itself: only the value-entry
                // window's own change of a zero shows a message.
                for (const auto& message : messageBoxes().messages())
                    EXPECT_TRUE(message.title == QStringLiteral("Input changed.")
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
            }
        }
    }
}

// ---- Triangle method ----------------------------------------------------------

TEST_F(SeriesParallelResistorsTest, TriangleMethodDefaults)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("SERIES AND PARALLEL RESISTORS:   Triangle Method."));
    EXPECT_EQ(window->Picture1->toolTip(), QStringLiteral("Drag the large pointers along the scales."));
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_FALSE(window->Picture3->isHidden());
    EXPECT_FALSE(window->Picture4->isHidden());
    EXPECT_EQ(window->readingR1(), 40);
    // 165 units above the baseline is 190.5 along the 120-degree scale.
    EXPECT_EQ(window->readingR2(), 191);
    expectAll(picture(), {"R1 = 40R", "R2 = 191R", "Requ = 33.07R", "40R", "191R", "33.07R", "60\u00B0",
                          "Task. To graphically find the", "(R1 \u00D7 R2) = (R1 \u00D7 Requ) + (Requ \u00D7 R2)",
                          // The closing formula lies inside the drawing area.
                          "Requ ="});
    EXPECT_EQ(calculations(),
              (QStringList{"40", "33.07", "=", "(.5 \u00D7 40) + 191", "191 - (.5 \u00D7 33.07)",
                           "(40 \u00D7 191) - .5 \u00D7 (40 \u00D7 33.07)",
                           "= .5 \u00D7 (40 \u00D7 33.07) + (33.07 \u00D7 191)",
                           "(40 \u00D7 191 ) = (40 \u00D7 33.07) + (33.07 \u00D7 191)", "1", "33.07", "=", "1", "40", "+",
                           "1", "191", "Requ =", "1", "40", "+", "1", "191", "1", "= 33.07R"}));
    EXPECT_EQ(window->Calcbox->height(), 200);

    // The pointers' tips stand on their scales.
    EXPECT_NEAR(upTip().x(), 300, 2);
    EXPECT_NEAR(upTip().y(), 276, 1.5);
    EXPECT_NEAR(rightTip().x(), 260 - 165 / std::sqrt(3.0), 2);
    EXPECT_NEAR(rightTip().y(), 110, 1.5);

    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_FLOAT_EQ(TextScaleY, 1.28);

    // Another sub-topic hides the pointers and clears the tool tip.
    ASSERT_EQ(open(0), window);
    EXPECT_TRUE(window->Picture3->isHidden());
    EXPECT_TRUE(window->Picture4->isHidden());
    EXPECT_TRUE(window->Picture1->toolTip().isEmpty());
}

struct DropCase {
    QString name;
    int pointer;        // 3 or 4
    QPointF at;
    int r1, r2;
    QString requ;       // the result row
};

void PrintTo(const DropCase& c, std::ostream* out)
{
    *out << c.name.toStdString();
}

class SeriesParallelResistorsDropTest : public SeriesParallelResistorsTest,
                                        public ::testing::WithParamInterface<DropCase> {};

// The construction line, from the R1 pointer to the R2 pointer, crosses the
// Requ scale where R1 x R2 / (R1 + R2) reads, whatever the drop.
TEST_P(SeriesParallelResistorsDropTest, ReadsThePointers)
{
    const DropCase& c = GetParam();
    ASSERT_NE(open(5), nullptr);
    window->dropOnPicture(c.pointer == 3 ? window->Picture3 : window->Picture4, c.at);
    EXPECT_EQ(window->readingR1(), c.r1);
    EXPECT_EQ(window->readingR2(), c.r2);
    EXPECT_TRUE(picture().contains(c.requ)) << picture().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notNumbers(picture()), QStringList());

    // Where the line meets the 60-degree ray from the origin (260, 275).
    const QPointF a = window->r1Pointer();
    const QPointF b = window->r2Pointer();
    const double dx = 0.5, dy = -std::sqrt(3.0) / 2; // the ray's direction
    const double ex = b.x() - a.x(), ey = b.y() - a.y();
    const double det = dx * -ey + ex * dy;
    if (std::abs(det) > 1e-9) {
        const double t = ((a.x() - 260) * -ey + ex * (a.y() - 275)) / det;
        const double product = double(c.r1) * c.r2, sum = double(c.r1) + c.r2;
        EXPECT_NEAR(t, sum == 0 ? 0 : product / sum, 1.5);
    }
    // The pointers are drawn where they were read.
    EXPECT_NEAR(upTip().x(), a.x(), 2);
    EXPECT_NEAR(rightTip().x(), b.x(), 2);
    EXPECT_NEAR(rightTip().y(), b.y(), 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SeriesParallelResistorsDropTest,
    ::testing::Values(
        DropCase{"R1AtTheZero", 3, {260, 200}, 0, 191, "Requ = 0R"},
        DropCase{"R1BeyondTheScaleEnd", 3, {700, 300}, 440, 191, "Requ = 133.19R"},
        DropCase{"R1LeftOfTheZeroStaysOnIt", 3, {150, 280}, 0, 191, "Requ = 0R"},
        DropCase{"R2BelowTheBaselineReadsZero", 4, {200, 350}, 40, 0, "Requ = 0R"},
        DropCase{"R2FarRight", 4, {600, 110}, 40, 191, "Requ = 33.07R"},
        DropCase{"R2FarLeft", 4, {20, 110}, 40, 191, "Requ = 33.07R"},
        DropCase{"R2HalfWay", 4, {0, 275 - 125 * 0.8660254}, 40, 125, "Requ = 30.30R"},
        DropCase{"R2AboveTheScaleEnd", 4, {120, 20}, 40, 294, "Requ = 35.21R"}));

// The equivalent of the whole readings is shown as worked out, not cut to
// whole ohms: two 17 ohm readings give 8.50R, not 8R.
TEST_F(SeriesParallelResistorsTest, TriangleMethodShowsTheWorkedEquivalent)
{
    ASSERT_NE(open(5), nullptr);
    const double sin60 = std::sqrt(3.0) / 2;
    struct Case { int r1, r2; QString requ; };
    for (const Case& c : {Case{17, 17, "Requ = 8.50R"}, Case{15, 15, "Requ = 7.50R"}, Case{0, 0, "Requ = 0R"},
                          Case{100, 100, "Requ = 50R"}}) {
        SCOPED_TRACE(c.r1);
        window->dropOnPicture(window->Picture3, QPointF(260 + c.r1, 276));
        window->dropOnPicture(window->Picture4, QPointF(100, 275 - c.r2 * sin60));
        EXPECT_EQ(window->readingR1(), c.r1);
        EXPECT_EQ(window->readingR2(), c.r2);
        EXPECT_TRUE(picture().contains(c.requ)) << picture().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(calculations().contains(QStringLiteral("= ") + c.requ.mid(7)));
    }
}

TEST_F(SeriesParallelResistorsTest, PointersMoveOnlyInTheTriangleMethod)
{
    ASSERT_NE(open(5), nullptr);
    window->dropOnPicture(window->Picture3, QPointF(400, 100));
    EXPECT_EQ(window->readingR1(), 140);
    // A window redraw keeps the drop; a new set-up puts the pointers back.
    window->results();
    EXPECT_EQ(window->readingR1(), 140);
    ASSERT_EQ(open(5), window);
    EXPECT_EQ(window->readingR1(), 40);

    ASSERT_EQ(open(1), window);
    window->dropOnPicture(window->Picture3, QPointF(400, 100));
    EXPECT_EQ(window->r1Pointer(), QPointF(300, 275));
    EXPECT_TRUE(picture().contains(QStringLiteral("Equiv R = 1.63k")));
}

TEST_F(SeriesParallelResistorsTest, DraggingAPointerDropsItOnTheDrawing)
{
    ASSERT_NE(open(5), nullptr);
    // Released on a free place of the drawing area.
    drag(window->Picture3, pixelOf(QPointF(410, 330)));
    EXPECT_NEAR(window->readingR1(), 150, 1);
    drag(window->Picture4, pixelOf(QPointF(80, 275 - 100 * std::sqrt(3.0) / 2)));
    EXPECT_NEAR(window->readingR2(), 100, 1);
    const int r1 = window->readingR1();
    const int r2 = window->readingR2();

    // Released over the pointer itself, over the other pointer or outside
    // the drawing area: nothing changes.
    drag(window->Picture3, window->Picture3->geometry().center() + QPoint(3, 3));
    drag(window->Picture3, window->Picture4->geometry().center());
    drag(window->Picture3, QPoint(-40, 30));
    drag(window->Picture4, QPoint(window->Picture1->width() + 30, 100));
    EXPECT_EQ(window->readingR1(), r1);
    EXPECT_EQ(window->readingR2(), r2);
}

TEST_F(SeriesParallelResistorsTest, RedrawIsQuick)
{
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(bestRedrawMs(), timeLimit(5)) << "sub-topic " << subTopic;
    }
}

// ---- Notes --------------------------------------------------------------------

TEST_F(SeriesParallelResistorsTest, NotesFollowTheSubTopic)
{
    struct NotesCase {
        int subTopic;
        int paragraphs;
        int quoted;
        QString text;
    };
    const NotesCase cases[] = {
        {0, 3, 1, "Current (electron flow) is common for all values of R1, R2 and R3."},
        {1, 2, 1, "The simple formula shown can be applied in this instance."},
        {2, 2, 0,
         "Connecting three or more resistors in parallel involves a slightly more complex approach. As for two "
         "resistors their combined total will always be lower than the smallest value."},
        {3, 3, 2,
         "Circuit current flows through R1 before dividing into I1 and I2 branches, when added together these branch "
         "currents will equal the circuit current. R1 \u00D7 I is another way of stating 'voltage across R1' using "
         "Ohm's Law."},
        {4, 2, 1, "Combining resistors in this way can be useful to obtain a non-preferred value."},
        {5, 4, 3, "Within the calculations the formula is shown as proof by a simultaneous equation."},
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(notes[index].isEmpty(), index >= c.paragraphs) << index;
        EXPECT_EQ(notes[c.quoted], c.text);
    }
    ASSERT_NE(open(4), nullptr);
    window->TheoryButton();
    EXPECT_TRUE(notesTexts()[0].endsWith(
        QStringLiteral("where R = R1 || R2 + R3 + R4 || R5. '||' being shorthand for in parallel.")));
    ASSERT_NE(open(5), nullptr);
    window->TheoryButton();
    EXPECT_EQ(notesTexts()[2],
              QStringLiteral("This method employs the right angle triangle with a 60, 30\u00B0 relationship between "
                             "the sides and where the opposite is found to be half or (0.5) of the length of the "
                             "hypotenuse."));
}

// ---- Results that cannot be worked out --------------------------------------------
// A shorted branch gives its true limit (a shorted parallel branch carries all
// of I, the other none); a current without bound shows "undefined" and a sum
// beyond single precision "out of range", in the value's place.

class SeriesParallelResistorsUnworkableTest : public SeriesParallelResistorsTest,
                                              public ::testing::WithParamInterface<TypedCase> {};

TEST_P(SeriesParallelResistorsUnworkableTest, ShowsTheLimitOrTheWord)
{
    checkTyped(GetParam());
}

const QString Huge = QStringLiteral("3") + QString(38, QLatin1Char('0'));

INSTANTIATE_TEST_SUITE_P(
    Values, SeriesParallelResistorsUnworkableTest,
    ::testing::Values(
        // Three shorts across the supply.
        TypedCase{0, {{1, zeroInSingle()}, {2, zeroInSingle()}, {3, zeroInSingle()}},
                  {"Total R = 0R", "I = undefined", "V1 = undefined", "V3 = undefined"},
                  {"Total R = 0 + 0 + 0 = 0 = 0R", "= undefined", "V1 = 0 \u00D7 undefined = undefined"}},
        TypedCase{0, {{1, Huge}, {2, Huge}}, {"Total R = out of range"}, {"= out of range"}},
        // A shorted R2 carries all of I; R3 carries none.
        TypedCase{3, {{2, zeroInSingle()}}, {"I = 5.32mA", "I1 = 5.32mA", "I2 = 0A"}, {"= 0.005319 = 5.32mA"}},
        TypedCase{3, {{3, zeroInSingle()}}, {"I1 = 0A", "I2 = 5.32mA"}, {}},
        // Two shorted branches share I in no way that can be worked out.
        TypedCase{3, {{2, zeroInSingle()}, {3, zeroInSingle()}},
                  {"Equiv R = 4.70k", "I = 5.32mA", "I1 = undefined", "I2 = undefined"}, {"= undefined"}},
        TypedCase{3, {{1, zeroInSingle()}, {2, zeroInSingle()}, {3, zeroInSingle()}},
                  {"Equiv R = 0R", "I = undefined", "I1 = undefined", "I2 = undefined"}, {"= undefined"}},
        TypedCase{4, {{0, Huge}, {1, Huge}, {2, Huge}}, {"Equiv R = out of range"}, {}},
        // R1 at the top of its range takes all of V but a part in 1E+28:
        // no figures of I give the branches' voltage, V - R1 x I.
        TypedCase{3, {{1, QStringLiteral("1") + QString(30, QLatin1Char('0'))}}, {}, {"= out of range"}}));

} // namespace

namespace {

// Values typed several at once: every text stays clear.
class SeriesParallelResistorsTypedClearTest : public TypedClearTest<SeriesParallelResistorsTest> {};

TEST_P(SeriesParallelResistorsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, SeriesParallelResistorsTypedClearTest,
    ::testing::Values(
        // A branch current of seven figures with an exponent: its row prints
        // whole at a smaller size, inside the page.
        TypedClearCase{3, {{3, QStringLiteral("5")}, {1, QStringLiteral("200000")}, {2, QStringLiteral("700000")}}},
        // A current of fourteen figures with an exponent ends before the
        // wire down to R1.
        TypedClearCase{3, {{0, QStringLiteral("1") + QString(30, QLatin1Char('0'))}}},
        // Long values of resistors side by side print smaller, each within
        // its own room.
        TypedClearCase{0, {{2, QStringLiteral("1000.005")}, {3, QStringLiteral("1.0000001")}}},
        // R2's long value ends before R3's body.
        TypedClearCase{3, {{0, QStringLiteral("0.1")}, {2, QStringLiteral("10.000001")}}},
        // Five resistors of eight figures: the equivalent's row of two
        // fractions stays inside the page.
        TypedClearCase{4, {{0, QStringLiteral("23456.789")}, {1, QStringLiteral("12345.678")},
                           {2, QStringLiteral("876.54321")}, {3, QStringLiteral("12.417447")},
                           {4, QStringLiteral("175.05127")}}}));

} // namespace

namespace {

// Values typed several at once: every worked step gives its printed result.
class SeriesParallelResistorsTypedStepsTest : public TypedClearTest<SeriesParallelResistorsTest> {};

TEST_P(SeriesParallelResistorsTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, SeriesParallelResistorsTypedStepsTest,
    ::testing::Values(
        // A branch current left from a difference of close values: printed
        // operands that give a decimal half carry one figure more.
        TypedClearCase{3, {{3, QStringLiteral("0")}, {0, QStringLiteral("0.49")}}},
        // The branch rows carry I to seven figures ending in 1: the current's
        // own row works that number out, so that it reads as I, not noise.
        TypedClearCase{3, {{3, QStringLiteral("58.719")}, {0, QStringLiteral("100")}}},
        // Five resistors of eight figures: the equivalent's figures, smaller,
        // and its result on the line below read as one step.
        TypedClearCase{4, {{0, QStringLiteral("23456.789")}, {1, QStringLiteral("12345.678")},
                           {2, QStringLiteral("876.54321")}, {3, QStringLiteral("12.417447")},
                           {4, QStringLiteral("175.05127")}}}));

} // namespace
