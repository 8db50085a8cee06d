#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "topics/electrical/AnalogueMeter.h"

#include <optional>
#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");

class AnalogueMeterTest : public TopicWindowFixture<AnalogueMeter> {
protected:
    AnalogueMeterTest() : TopicWindowFixture(QStringLiteral("AnalogueMeter")) {}

    QString drawn() const { return picture().join(QStringLiteral(" | ")); }
    QString worked() const { return calculations().join(QStringLiteral(" | ")); }
    QStringList shownTriggers() const
    {
        QStringList captions;
        window->Trigger.forEach([&](int, const CommandButton* button) {
            if (!button->isHidden())
                captions << button->caption();
        });
        return captions;
    }
};

struct OpeningCase {
    int subTopic;
    QStringList buttons;
    QStringList labels;
    QStringList triggers;
    QStringList drawn;  // parts of the drawing's texts
    QStringList worked; // parts of the calculations page's texts
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class AnalogueMeterOpeningTest : public AnalogueMeterTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(AnalogueMeterOpeningTest, OpensWithItsDefaults)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(shownButtonCaptions(), c.buttons);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(shownTriggers(), c.triggers);
    EXPECT_EQ(ToolbarFlag4, -1);
    EXPECT_EQ(ToolbarFlag5, 0);
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawn().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    for (const QString& text : c.worked)
        EXPECT_TRUE(worked().contains(text)) << text.toStdString() << "\n in " << worked().toStdString();
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, AnalogueMeterOpeningTest,
    ::testing::Values(
        OpeningCase{0,
                    {"Ra", "FSD Current", "Voltage range"},
                    {"1k", "100\u00B5A", "100V"},
                    {},
                    {"= 999k", "Voltage range.100V", "Rm = Required multiplier resistance."},
                    {"- 1000 = 999000 = 999k"}},
        OpeningCase{1,
                    {"Ra", "FSD Current", "Current range"},
                    {"1k", "100\u00B5A", "10mA"},
                    {},
                    {"Rs", "10.10R", "Current range."},
                    {"0.01 - 0.0001", Times + " 1000 = 10.10 = 10.10R"}},
        OpeningCase{2,
                    {"Ra", "FSD Current", "RV1 Volts"},
                    {"1k", "100\u00B5A", "1.50V"},
                    {},
                    {"= 14k", "3V", "1.50V", "Input leads shorted."},
                    {"- 1000 = 14000 = 14k"}},
        OpeningCase{3,
                    {"Vin", "R2", "Meter Ohms/volt"},
                    {"100V", "15k", "10k"},
                    {"Connect Meter"},
                    {"With meter disconnected, Vout = 60V", "Meter Voltage range = 100V"},
                    {"'Meter disconnected.'", "'Meter connected.'", Times + " 100 = 0.6"}},
        OpeningCase{4,
                    {"Pk-Pk input", "Rm"},
                    {"100V", "10k"},
                    {},
                    {"= 9.09V", "(clamped to \u00B1 0.6V)", "Diode D1 conducts.", "Diode D2 conducts."},
                    {"Volts across meter = 100 " + Times}}));

class AnalogueMeterEntryTest : public AnalogueMeterTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AnalogueMeterEntryTest, ShowsTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AnalogueMeterEntryTest,
    ::testing::Values(
        // A range below FSD x Ra gives a negative multiplier, shown with its sign.
        EntryCase{0, 2, "0.05", "50mV", {"- 1000 = (-500) = -500R"}, {"= -500R"}},
        EntryCase{2, 2, "1.5", "1.50V", {"- 100000000000 = (-99999985000) = -100G"}, {"= -100G"}, {}, -1, {{0, "100000000000"}}},
        // Values of the movement are stored without their sign.
        EntryCase{1, 2, "-0.1", "100mA", {}, {"100mA"}},
        EntryCase{3, 2, "20000", "20k", {Times + " 100 = 0.3"}, {}, {}, 0},
        EntryCase{3, 0, "10", "10V", {Times + " 100 = 5.66"}, {"With meter connected, Vout = 5.66V"}, {}, 0},
        EntryCase{4, 0, "250", "200V", {}, {"Peak-to-Peak measured AC voltage = 200V"}, "Input range limited.: "},
        // At 6.6 V the coil voltage rounds just under the clamp threshold.
        EntryCase{4, 0, "6.6", "6.60V", {}, {"Peak-to-Peak measured AC voltage = 6.60V"}},
        EntryCase{4, 1, "200000", "200k", {}, {"= 497.51mV"}},
        // Typed mixes: each row worked from the typed values in full
        // precision, its operands with the figures its result needs.
        EntryCase{0, 2, "77000", "77kV", {"- 38.40 = 10999999961.60 = 11G"}, {}, {}, -1, {{0, "38.4"}, {1, "0.000007"}}},
        EntryCase{3, 0, "0.6", "600mV", {"0.36 - 0.03273", Times + " 100 = 90.91"}, {}, {}, 0, {{2, "1000"}}},
        // A meter far above R2 loads it by a tiny error: its first figures,
        // not the two decimals' 0 (the page's row gives what its printed
        // voltages give).
        EntryCase{3, 2, "100000000000", "100G", {"16.6666666666667 - 16.6666666638889", Times + " 100 = 1.66668E-08"},
                  {"Percentage error = 1.667E-08"}, {}, 0,
                  {{1, "2000"}}},
        // A resistance worked out past 1E+19 ohms restates in T with the
        // figures a single holds, not the display's whole figures.
        EntryCase{1, 0, "2000000000000000000000000", "2000000000000T",
                  {Times + " 2E+24 = 2.020202E+22 = 2.020202E+10T"}, {}},
        EntryCase{3, 2, "1000000000000000000", "1000000T", {"Effective meter resistance = 99990 " + Times + " 1E+18 = 9.999E+22 = 9.999E+10T"}, {}, {}, -1, {{0, "99990"}}},
        // A range of exactly FSD x Ra needs no multiplier: no single's remainder.
        EntryCase{2, 2, "0.1", "100mV", {"- 1000 = 0 = 0R"}, {"= 0R"}},
        EntryCase{4, 0, "7.559", "7.559V", {"Volts across meter = 7.559 \u00D7", "= 0.69349 = 693.49mV"}, {}, {}, -1, {{1, "9900"}}},
        // A small error prints its own figures, not the two decimals' 0.
        EntryCase{3, 0, "99999", "99.999kV", {Times + " 100 = 0.002068"}, {"Percentage error = 0.002068"}, {}, 0,
                  {{1, "3300"}, {2, "1200"}}}));

TEST_F(AnalogueMeterTest, ConnectButtonTogglesTheMeter)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->MeterConnected, -1);
    EXPECT_EQ(shownTriggers(), QStringList{"Disconnect Meter"});
    EXPECT_TRUE(drawn().contains("With meter connected, Vout = 59.64V")) << drawn().toStdString();
    EXPECT_TRUE(drawn().contains("Percentage error = 0.6"));
    EXPECT_TRUE(drawn().contains("Effective meter resistance = 1M"));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->MeterConnected, 0);
    EXPECT_EQ(shownTriggers(), QStringList{"Connect Meter"});
}

TEST_F(AnalogueMeterTest, ClampStopsAtTheThreshold)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6.6")));
    EXPECT_FALSE(drawn().contains("clamped"));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6.7")));
    EXPECT_TRUE(drawn().contains("clamped"));
}

// The ammeter's needle passes just right of its legend "Current": at the
// legend's foot it stands clear of the last letter by more than a touch.
TEST_F(AnalogueMeterTest, TheAmmetersNeedleStandsClearOfItsLegend)
{
    ASSERT_NE(open(1), nullptr);
    window->Picture1->setShapeRecording(true);
    window->results();
    window->Picture1->setShapeRecording(false);
    QRectF legend;
    for (const TextLogEntry& text : window->Picture1->textLog()) {
        if (text.text == QLatin1String("Current"))
            legend = text.ink;
    }
    ASSERT_FALSE(legend.isEmpty());
    // The needle: the black line that leans right across the legend's rows.
    std::optional<double> needleEdge;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        const QPointF foot = shape.from.y() > shape.to.y() ? shape.from : shape.to;
        const QPointF tip = shape.from.y() > shape.to.y() ? shape.to : shape.from;
        if (shape.kind != ShapeLogEntry::Line || shape.colour != QColor(Qt::black) || tip.x() <= foot.x()
            || foot.y() < legend.bottom() || tip.y() > legend.top())
            continue;
        const double across = foot.x() + (tip.x() - foot.x()) * (foot.y() - legend.bottom()) / (foot.y() - tip.y());
        needleEdge = across - shape.lineWidth / 2.0;
    }
    ASSERT_TRUE(needleEdge.has_value());
    EXPECT_GE(*needleEdge - legend.right(), 3) << "needle " << *needleEdge << ", legend ends " << legend.right();
}

class AnalogueMeterUnworkableTest : public AnalogueMeterTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(AnalogueMeterUnworkableTest, ShowsTheHouseWord)
{
    checkTyped(GetParam());
}

// Results that cannot be worked out show the house word, never a value
// left from an earlier drawing.
INSTANTIATE_TEST_SUITE_P(
    Unworkable, AnalogueMeterUnworkableTest,
    ::testing::Values(
        // A zero FSD: the multiplier cannot be worked out.
        TypedCase{0, {{1, zeroInSingle()}}, {"= undefined"}, {"- 1000 = undefined"}},
        TypedCase{2, {{1, zeroInSingle()}}, {"= undefined"}, {"- 1000 = undefined"}},
        // A current range at or below FSD needs no shunt and no shunt gives it.
        TypedCase{1, {{2, "0.0001"}}, {"undefined"}, {"0.0001 - 0.0001", "1000 = undefined"}},
        TypedCase{1, {{2, "0.00005"}}, {"undefined"}, {"1000 = undefined"}},
        // An FSD of zero needs no shunt current: the shunt is a short circuit.
        TypedCase{1, {{1, zeroInSingle()}}, {}, {"1000 = 0 = 0R"}}));

class AnalogueMeterTypedClearTest : public TypedClearTest<AnalogueMeterTest> {};

TEST_P(AnalogueMeterTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, AnalogueMeterTypedClearTest,
    ::testing::Values(
        // A long multiplier stays between the RV1 voltage's dimension and
        // the movement.
        TypedClearCase{2, {{2, QStringLiteral("0.1")}}},
        // On a 1280x1024 screen the battery's voltage ends before RV1's body.
        TypedClearCase{2, {{2, QStringLiteral("0.1001")}}, TourSize::Screen1280x1024},
        // Outputs of a fraction of a microvolt, their tails in exponent
        // form: each loading row prints whole inside the page, the meter
        // disconnected and connected.
        TypedClearCase{3, {{0, QStringLiteral("0.009876543")}, {1, QStringLiteral("0.09876543")},
                           {2, QStringLiteral("9876543")}}},
        TypedClearCase{3, {{0, QStringLiteral("0.00000123456")}, {1, QStringLiteral("12345670")},
                           {2, QStringLiteral("1234567")}}},
        // Overload protection: a small input of many figures beside its bare
        // dimension stays inside the picture, smaller where it must; a large
        // one centred on its dimension stays clear of the wave.
        TypedClearCase{4, {{0, QStringLiteral("2.0000001")}}},
        TypedClearCase{4, {{0, QStringLiteral("1.23456789012345")}}},
        TypedClearCase{4, {{0, QStringLiteral("123.456789012345")}}},
        TypedClearCase{4, {{0, QStringLiteral("123.45678")}}}, TypedClearCase{4, {{0, QStringLiteral("70.000001")}}}));

class AnalogueMeterTypedStepsTest : public TypedClearTest<AnalogueMeterTest> {};

TEST_P(AnalogueMeterTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, AnalogueMeterTypedStepsTest,
    ::testing::Values(TypedClearCase{1, {{1, QStringLiteral("0.0097")}}},
                      // The loaded output 951.000136V prints 951.0001 in the
                      // percentage error, the figures its 0.03783 needs.
                      TypedClearCase{3, {{0, QStringLiteral("1585.6")}}}));

} // namespace
