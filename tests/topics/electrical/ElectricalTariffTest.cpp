#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "library/DrawingState.h"
#include "shell/ShellState.h"
#include "topics/electrical/ElectricalTariff.h"

#include <ostream>

namespace {

const QString Times = QStringLiteral(" \u00D7 ");

class ElectricalTariffTest : public TopicWindowFixture<ElectricalTariff> {
protected:
    ElectricalTariffTest() : TopicWindowFixture(QStringLiteral("ElectricalTariff")) {}
};

// ---- Each sub-topic with its defaults ---------------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    QList<int> toolbar; // visible toolbar buttons
    int pageHeight;
};

class ElectricalTariffDefaultsTest : public ElectricalTariffTest,
                                     public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(ElectricalTariffDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("ENERGY TRANSFER AND COST"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(visibleToolbarButtons(), c.toolbar);
    EXPECT_EQ(window->Calcbox->height(), std::max(1, c.pageHeight));
    EXPECT_EQ(calculations(), c.worked);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

// The kWh lines of the calculations pages show the energy in kWh beside its
// formatted text (14.40 and 20.59), never the watt-hour figure.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, ElectricalTariffDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0,
                      "Electrical Charge.",
                      {"Current I", "Time t", "Battery Ah"},
                      {"3.75A", "25s", "140Ah"},
                      {"3.75A", "Charging time t = 25s", "140Ah",
                       "Charge Q = Charging current \u00D7 time = 93.75C", "Charge period =", "Capacity Ah",
                       "Charge Current", "= 37.33h"},
                      {"Charge Q = 3.75" + Times + "25 =  93.75 = 93.75C", "Charge period  =", "140", "3.75",
                       "= 37.33h"}},
                     {1, 2, 3, 4, 6, 7},
                     148},
        DefaultsCase{{1,
                      "Electrical Energy and Tariff.",
                      {"Element R", "Voltage", "Time t", "Pence-per-unit"},
                      {"5R", "120V", "5hours", "7.40"},
                      {"Heating Element", "User time = 5hours", "120V", "Coil resistance = 5R",
                       "Circuit current I = 24A", "Power = I\u00B2 \u00D7 R = 2.88kW",
                       "Work = Power \u00D7 time (seconds) = 51840000J", "Energy used = Power \u00D7 time (hours) = 14.40kWh",
                       "= 14.40kWh", "1 unit of electricity = 1 kWh     :     14.40kWh  = 14.40 units", "= \u00A31.07"},
                      {"Current I =", "120", "5", "= 24 = 24A", "Power = 24\u00B2" + Times + "5 = 2880 = 2.88kW",
                       "Work = 2880" + Times + "18000 = 51840000 = 51840000J",
                       "Energy used = 2880 \u00D7  5 = 14.40kWh", "kWh =", "51840000", "1000 \u00D7 3600",
                       "= 14.40 = 14.40kWh"}},
                     {1, 2, 3, 4, 6, 7},
                     200},
        DefaultsCase{{2,
                      "Measuring Electrical Energy.",
                      {"Current", "Voltage", "Time t"},
                      {"5A", "250V", "2hours"},
                      {"50R", "1.25kW", "Electricity meter", "Units consumed", "2.50", "Period of use = 2hours",
                       "Energy used = 2.50kWh", "Power (watts) = Current \u00D7 Volts = 1.25kW"},
                      {}},
                     {1, 2, 3, 6, 7},
                     0},
        DefaultsCase{{3,
                      "Electrical Energy for Heating Water.",
                      {"Mass kg", "d temp.", "Efficiency %"},
                      {"150", "100\u00B0C", "85"},
                      {"Capacity =", "200 litres", "Amount =", "150 litres", "Energy required  =",
                       "mass(kg) \u00D7 d temperature \u00D7 c", "3600 \u00D7 1000", "100", "Efficiency",
                       "= 20.59kWh", "1 Hour = 3600 seconds  :  1kWatt = 1000 Watts."},
                      {"Energy =", "150" + Times + "100" + Times + "4200", "3600 \u00D7 1000", "\u00D7", "100", "85",
                       "= 20.59 = 20.59kWh"}},
                     {1, 2, 3, 4, 6, 7},
                     148}));

// ---- Entered values ---------------------------------------------------------------

class ElectricalTariffEntryTest : public ElectricalTariffTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ElectricalTariffEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ElectricalTariffEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 0, .typed = "7", .label = "7A",
                  .worked = {"Charge Q = 7" + Times + "25 =  175 = 175C", "= 20h"},
                  .drawn = {"7A", "Charge Q = Charging current \u00D7 time = 175C", "= 20h"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "10", .label = "10R",
                  .worked = {"= 12 = 12A", "= 7.20 = 7.20kWh"},
                  .drawn = {"Circuit current I = 12A", "Power = I\u00B2 \u00D7 R = 1.44kW", "= \u00A30.53"}},
        // Typed mixes: each row worked from the typed values in full
        // precision, its operands with the figures its result needs.
        EntryCase{.subTopic = 1, .button = 0, .typed = "0.013", .label = "0.013R",
                  .worked = {"Power = 9230.76923\u00B2" + Times + "0.013 = 1107692.31 = 1.11MW"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "3.1", .label = "3.10R",
                  .worked = {"Energy used = 7850.32" + Times + " 0.0011667 = 0.009159kWh"},
                  .typedFirst = {{2, "4.2"}, {1, "156"}}},
        // A charge or an energy on an exact half of its last figure rounds
        // away from zero, worked from the typed values, not their singles.
        EntryCase{.subTopic = 0, .button = 1, .typed = "4.33", .label = "4.33s",
                  .worked = {"Charge Q = 2.50" + Times + "4.33 =  10.83 = 10.83C"},
                  .drawn = {"Charge Q = Charging current \u00D7 time = 10.83C"},
                  .typedFirst = {{0, "2.5"}}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "22.8", .label = "22.80",
                  .worked = {"= 3.33 = 3.33kWh"}, .drawn = {"= 3.33kWh"}, .typedFirst = {{2, "80"}}},
        EntryCase{.subTopic = 2, .button = 2, .typed = "36000", .label = "10hours",
                  .drawn = {"12.50", "Energy used = 12.50kWh"}},
        // The tank holds 200 litres at most; below that a mass is stored as typed.
        EntryCase{.subTopic = 3, .button = 0, .typed = "250", .label = "200",
                  .worked = {"200" + Times + "100" + Times + "4200"},
                  .drawn = {"200 litres"},
                  .message = "Input range limited.: Your input value is out of range and has been restricted to 200"},
        EntryCase{.subTopic = 3, .button = 0, .typed = "150.5", .label = "150.50", .drawn = {"150.50 litres"}},
        EntryCase{.subTopic = 3, .button = 2, .typed = "120", .label = "100",
                  .worked = {"= 17.50 = 17.50kWh"},
                  .message = "Input range limited.: Your input value is out of range and has been restricted to 100"}));

// ---- Results that cannot be worked out -----------------------------------------------

class ElectricalTariffUnworkableTest : public ElectricalTariffTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ElectricalTariffUnworkableTest, ShowsTheWordInTheResultsPlace)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElectricalTariffUnworkableTest,
    ::testing::Values(
        // No charging period can be worked out for a current of zero.
        TypedCase{0, {{0, "0"}}, {"Charge Q = Charging current \u00D7 time = 0C", "= undefined"},
                  {"Charge Q = 0" + Times + "25 =  0 = 0C", "= undefined"}},
        // A heater of no efficiency heats nothing.
        TypedCase{3, {{2, "0"}}, {"= undefined"}, {"= undefined"}},
        TypedCase{1, {{2, nearSingleMax()}}, {"Work = Power \u00D7 time (seconds) = out of range"},
                  {"= out of range"}}));

// A cost or a number of units that cannot be worked out prints its word
// alone, without the pound sign or the word "units" of a number.
TEST_F(ElectricalTariffTest, AWordStandsWithoutItsValuesUnit)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1000000000000000000000000000000")));
    const QStringList drawn = picture();
    // The kWh beside its fraction and the cost beside its own.
    EXPECT_EQ(drawn.count(QStringLiteral("= out of range")), 2) << drawn.join(u'|').toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("1 unit of electricity = 1 kWh     :     out of range  = out of range")))
        << drawn.join(u'|').toStdString();
    for (const QString& text : drawn) {
        EXPECT_FALSE(text.contains(QStringLiteral("\u00A3out"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("out of range units"))) << text.toStdString();
    }
}

// ---- The calculations page inside its edge at long values --------------------------

class ElectricalTariffTypedFit : public TypedClearTest<ElectricalTariffTest> {};

TEST_P(ElectricalTariffTypedFit, CalculationsStayInsideThePage)
{
    checkTextsStayClear(QStringLiteral("Calcbox"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElectricalTariffTypedFit,
    ::testing::Values(
        // Rows of long values print smaller, inside the page: the charge,
        // the power, the energy over a time of hours that do not end, and
        // the heating energy with both its fractions.
        TypedClearCase{0, {{0, "5527000"}, {1, "70000000"}}},
        TypedClearCase{1, {{0, "0.668"}, {1, "890000"}, {2, "0.0004"}}},
        TypedClearCase{1, {{0, "0.1"}, {2, "0.39"}, {1, "5.61"}}},
        TypedClearCase{3, {{0, "0.0000039"}, {1, "0.005409"}, {2, "0.0302"}}}));

TEST_F(ElectricalTariffTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    const QList<QStringList> kinds = {{"Current.", "Time.", "Amp Hours."},
                                      {"Resistance.", "Positive Voltage.", "Time.", "Positive Decimal No."},
                                      {"Current.", "Positive Voltage.", "Time."},
                                      {"Positive Decimal No.", "Temperature C.", "Positive Decimal No."}};
    for (int subTopic = 0; subTopic < kinds.size(); ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << subTopic << " " << index;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

// A set-up gives only its own sub-topic's values; sub-topic 1 stores the
// current it works out, which sub-topic 2 then replaces with its default.
TEST_F(ElectricalTariffTest, SetUpGivesOnlyItsOwnDefaults)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("120")));
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("10")));
    EXPECT_FLOAT_EQ(window->CircuitCurrent, 12);
    EXPECT_FLOAT_EQ(window->WaterMass, 120);
    ASSERT_NE(open(2), nullptr);
    EXPECT_FLOAT_EQ(window->CircuitCurrent, 5);
    EXPECT_FLOAT_EQ(window->ElementResistance, 10);
    EXPECT_FLOAT_EQ(window->WaterMass, 120);
}

// A typed value is printed with every figure typed, on the picture and on
// a page whose result cannot be worked out; a time of a minute or more is
// shown in minutes or hours where those read it back as typed, else in the
// seconds typed.
TEST_F(ElectricalTariffTest, TypedValuesPrintEveryFigureTyped)
{
    struct Case {
        int subTopic;
        QList<std::pair<int, const char*>> typed;
        const char* text;
        bool onPage;
    };
    const Case cases[] = {
        {0, {{1, "10.005"}}, "Charging time t = 10.005s", false},
        {0, {{1, "100"}}, "Charging time t = 100s", false},
        {0, {{1, "59.995"}}, "Charging time t = 59.995s", false},
        {0, {{1, "90"}}, "Charging time t = 1.50mins", false},
        {0, {{0, "3.755"}}, "3.755A", false},
        {1, {{0, "10.005"}}, "Coil resistance = 10.005R", false},
        {1, {{2, "2.125"}}, "User time = 2.125s", false},
        {3, {{2, "0"}, {1, "1.005"}}, "1.005", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.typed)
            ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(typed)));
        const QString texts = (c.onPage ? calculations() : picture()).join(QStringLiteral(" | "));
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.text))) << texts.toStdString();
    }
}

// Every sub-topic has its notes; the metering one three paragraphs.
TEST_F(ElectricalTariffTest, NotesFollowTheSubTopic)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        EXPECT_FALSE(TheoryText1.isEmpty()) << subTopic;
        EXPECT_EQ(TheoryText4.isEmpty(), subTopic == 2) << subTopic;
    }
    EXPECT_TRUE(TheoryText3.contains(QStringLiteral("4200J/kg/\u00B0C")));
}

} // namespace
