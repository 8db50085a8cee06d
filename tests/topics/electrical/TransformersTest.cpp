#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "shell/ShellState.h"
#include "topics/electrical/Transformers.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"

#include <QRegularExpression>
#include <QSet>
#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Squared = QStringLiteral("\u00B2");
const QString Micro = QStringLiteral("\u00B5");

class TransformersTest : public TopicWindowFixture<Transformers> {
protected:
    TransformersTest() : TopicWindowFixture(QStringLiteral("Transformers")) {}
};

// ---- Each sub-topic with its defaults -----------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    double secondaryCurrent; // the window's I2 after the drawing
    int calcboxHeight;
};

class TransformersDefaultsTest : public TransformersTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(TransformersDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("TRANSFORMERS"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_FLOAT_EQ(window->SecondaryCurrent, c.secondaryCurrent);
    EXPECT_EQ(window->Calcbox->height(), c.calcboxHeight);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(InputSuppressed, -1);

    // Notes in every sub-topic; the auto transformer has three paragraphs.
    window->TheoryButton();
    EXPECT_FALSE(TheoryText1.isEmpty());
    EXPECT_FALSE(TheoryText3.isEmpty());
    EXPECT_EQ(TheoryText4.isEmpty(), c.subTopic == 3);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, TransformersDefaultsTest,
    ::testing::Values(
        // 2.5 V per turn: 500 V across 500 ohms, 1 A out and 2 A in; 500 W both sides.
        DefaultsCase{{0,
                      "Transformer Alternating Voltages and Currents.",
                      {"Primary V1", "Primary N1", "Secondary N2", "RLoad"},
                      {"250V", "100", "200", "500R"},
                      {"closed steel core.", "Primary Voltage V1 = 250V", "Primary Current I1 = 2A",
                       "Secondary Voltage V2 = 500V", "Secondary Current I2 = 1A", "Primary = 100 turns",
                       "Secondary = 200 turns", "= 2", "= 2.50V", "= 500W",
                       "Power into primary winding = 250 " + Times + " 2 = 500W",
                       "V2 = EMF per turn " + Times + " N2", "I1 = I2 " + Times + " transformation ratio"},
                      {"Transformation ratio =", "200", "100", "= 2 = 2",
                       "EMF per turn =", "250", "100", "= 2.50 = 2.50V",
                       "V2 = 2.50 " + Times + " 200 = 500V",
                       "I2 =", "500", "500", "= 1A",
                       "I1 = 1 " + Times + " 2 = 2A",
                       "Rload Power =", "500" + Squared, "500", "= 500 = 500W",
                       "Power into primary winding = 250 " + Times + " 2 = 500 = 500W"}},
                     1,
                     234},
        // Worked back from 100 V and 0.5 A: 50 V, 1 A, a 200 ohm load seen as 50 ohms.
        DefaultsCase{{1,
                      "Input Impedance.",
                      {"V2", "I2", "N1", "N2"},
                      {"100V", "500mA", "100", "200"},
                      {"Secondary Voltage V2 = 100V", "Secondary Current I2 = 500mA", "Known relationships.",
                       "= 2", "= 200R", "= 50V", "= 1A", "= 50R", "= 2 : 1", "Primary = 100 turns",
                       "Secondary = 200 turns"},
                      {"100V", "50V", "=", "1A", "500mA", "=", "200", "100", "= 2",
                       "Rload =", "100", "0.50", "= 200 = 200R",
                       "V1 = 100 " + Times, "100", "200", "= 50 = 50V",
                       "I1 = 0.50 " + Times, "200", "100", "= 1 = 1A",
                       "Zin = 200 " + Times, "100" + Squared, "200" + Squared, "= 50 = 50R",
                       "Transformation ratio =", "200", "100", "= 2 : 1"}},
                     0.5,
                     234},
        // 250 V over 500 + 500 ohms: 250 mA in, 125 mA out into 2 kohms; 31.25 W both sides.
        DefaultsCase{{2,
                      "Maximum Power Transfer.",
                      {"V1", "Rin", "N1", "N2"},
                      {"250V", "500R", "100", "200"},
                      {"Zin", "AC source", "Zin = Rin for maximum power transfer.", "= 250mA", "= 125mA", "= 2k",
                       "Input power = 0.25" + Squared + " " + Times + " 500 = 31.25W",
                       "Output power = 0.125" + Squared + " " + Times + " 2000 = 31.25W"},
                      {"Primary current I1 =", "250", "500 + 500", "= 0.25 = 250mA",
                       "Secondary current I2 = 0.25 " + Times, "100", "200", "= 0.125 = 125mA",
                       "Rload = 500 " + Times, "200" + Squared, "100" + Squared, "= 2000 = 2k",
                       "Input power = 0.25" + Squared + " " + Times + " 500 = 31.25 = 31.25W",
                       "Output power = 0.125" + Squared + " " + Times + " 2000 = 31.25 = 31.25W"}},
                     0.125,
                     167},
        // 20 kVA: 80 A from 250 V, 200 A at 100 V, 120 A in the common winding.
        DefaultsCase{{3,
                      "Auto Transformer.",
                      {"V1", "V2", "Rating VA"},
                      {"250V", "100V", "20kVA"},
                      {"N1", "N2", "I2 - I1", "Primary = 100 turns", "Secondary = 200 turns", "= 80A", "= 200A",
                       "Current in lower winding = I2 - I1 = 120A", "120A", "250V", "100V"},
                      {"Primary current I1 =", "20000", "250", "= 80 = 80A",
                       "Secondary current I2 =", "20000", "100", "= 200 = 200A",
                       "Current in lower winding = 200 - 80 = 120 = 120A"}},
                     200,
                     148}));

// ---- Entered values ----------------------------------------------------------------

class TransformersEntryTest : public TransformersTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TransformersEntryTest, TakesTheValue)
{
    checkEntry(GetParam());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                       "restricted to ");

INSTANTIATE_TEST_SUITE_P(
    Values, TransformersEntryTest,
    ::testing::Values(
        // Step-down, 200 : 100 turns: 125 V, 0.25 A out, 0.125 A in, 31.25 W both sides.
        EntryCase{0, 2, "100", "100",
                  {"= 0.50 = 0.50", "V2 = 1.25 " + Times + " 100 = 125V", "I1 = 0.25 " + Times + " 0.50 = 125mA",
                   "= 31.25 = 31.25W", "Power into primary winding = 250 " + Times + " 0.125 = 31.25 = 31.25W"},
                  {"Secondary Voltage V2 = 125V", "Secondary Current I2 = 250mA", "Primary Current I1 = 125mA"},
                  {}, -1, {{1, "200"}}},
        // A negative load is taken as its magnitude.
        EntryCase{0, 3, "-250", "250R", {"= 2A"}, {"Secondary Current I2 = 2A", "Primary Current I1 = 4A"}},
        // A very small I2 (nearly open circuit) raises the load and the input impedance in proportion.
        EntryCase{1, 1, "0.00001", "10" + Micro + "A", {"= 10000000 = 10M", "= 2500000 = 2.50M"},
                  {"= 10M", "= 2.50M"}},
        // Step-down matching, 200 : 100: twice the current out into a quarter of Rin, power kept.
        EntryCase{2, 3, "100", "100",
                  {"= 0.50 = 500mA", "= 125 = 125R", "Output power = 0.50" + Squared + " " + Times
                                                          + " 125 = 31.25 = 31.25W"},
                  {"= 500mA", "= 125R", "Output power = 0.50" + Squared + " " + Times + " 125 = 31.25W"},
                  {}, -1, {{2, "200"}}},
        // Equal turns: I2 = I1 and Rload = Rin.
        EntryCase{2, 3, "100", "100", {"= 0.25 = 250mA", "= 500 = 500R"},
                  {"Input power = 0.25" + Squared + " " + Times + " 500 = 31.25W",
                   "Output power = 0.25" + Squared + " " + Times + " 500 = 31.25W"}},
        // A turns ratio a hair below a half rounds down as it stands
        // (33343 / 57 is 584.9649...).
        EntryCase{1, 3, "33343", "33343", {}, {"= 584.96", "= 584.96 : 1"}, {}, -1, {{2, "57"}}},
        // The tap cannot give more than the input: 300 V becomes 250 V.
        EntryCase{3, 1, "300", "250V", {"Current in lower winding = 80 - 80 = 0 = 0A"},
                  {"Current in lower winding = I2 - I1 = 0A"}, Limited + "250V"},
        EntryCase{3, 1, "250", "250V", {"= 80 = 80A"}, {"= 80A"}},
        // V1 lowered below V2 afterwards is not limited: the common winding's current turns round.
        EntryCase{3, 0, "50", "50V", {"Current in lower winding = 200 - 400 = (-200) = -200A"},
                  {"Current in lower winding = I2 - I1 = -200A", "= 400A"}},
        EntryCase{3, 2, "1000", "1kVA", {"= 4 = 4A", "= 10 = 10A"}, {"Current in lower winding = I2 - I1 = 6A", "6A"}},
        // The difference rounds from its true value, not from its single
        // just past the half (1.1823444E+29).
        EntryCase{3, 1, "8.181", "8.181V", {}, {"Current in lower winding = I2 - I1 = 1.182344E+29A"}, {}, -1,
                  {{2, "1000000000000000000000000000000"}}}));

// ---- Results that cannot be worked out ------------------------------------------------

class TransformersTypedTest : public TransformersTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TransformersTypedTest, ShowsTheHouseRule)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Unworkable, TransformersTypedTest,
    ::testing::Values(
        // No primary turns: every value worked from the EMF per turn is undefined.
        TypedCase{0, {{1, "0"}},
                  {"Primary Current I1 = undefined", "Secondary Voltage V2 = undefined", "= undefined"},
                  {"EMF per turn = | 250 | 0 | = undefined", "V2 = undefined " + Times + " 200 = undefined"}},
        // A load of no resistance draws an undefined current.
        TypedCase{0, {{3, zeroInSingle()}}, {"Secondary Current I2 = undefined", "Secondary Voltage V2 = 500V"},
                  {"I2 = | 500 | 0 | = undefined"}},
        // No secondary turns: the primary voltage, the ratio and Zin cannot be worked out.
        TypedCase{1, {{3, "0"}}, {"= undefined", "= 0 : 1"}, {"V1 = 100 " + Times + " | 100 | 0 | = undefined"}},
        // No primary turns: V1 is 0 and the voltage ratio divides by it.
        TypedCase{1, {{2, "0"}}, {"= 0V", "= undefined : 1"}, {"I1 = 0.50 " + Times + " | 200 | 0 | = undefined"}},
        // No current in the secondary: an open circuit, its load undefined.
        TypedCase{1, {{1, "0"}}, {"= undefined", "= 0A"},
                  {"Rload = | 100 | 0 | = undefined", "Zin = undefined " + Times}},
        // No secondary turns: I2 undefined; no primary turns: Rload undefined.
        TypedCase{2, {{3, "0"}}, {"= undefined", "Output power = I2" + Squared + " " + Times + " Rload = undefined"},
                  {"Secondary current I2 = 0.25 " + Times + " | 100 | 0 | = undefined"}},
        TypedCase{2, {{2, "0"}}, {"= 0A", "Output power = I2" + Squared + " " + Times + " Rload = undefined"},
                  {"Rload = 500 " + Times + " | 200" + Squared + " | 0" + Squared + " | = undefined"}},
        TypedCase{2, {{3, nearSingleMax()}}, {"= out of range"}, {"= out of range"}},
        // The input power is worked from the true I1 and rounds its half up:
        // 105 V into 5 R is 21 A and 2205 W.
        TypedCase{0, {{0, "105"}, {2, "100"}, {3, "5"}}, {"Power into primary winding = 105 " + Times + " 21 = 2.21kW"},
                  {"Power into primary winding = 105 " + Times + " 21 = 2205 = 2.21kW"}},
        // No rating: no current.
        TypedCase{3, {{2, "0"}}, {"= 0A", "Current in lower winding = I2 - I1 = 0A"},
                  {"Current in lower winding = 0 - 0 = 0 = 0A"}}));

// ---- Set-up and carried values ------------------------------------------------------

// The input power's check row ends before the formula column beside it.
class TransformersTypedClearTest : public TypedClearTest<TransformersTest> {};

TEST_P(TransformersTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(LongRows, TransformersTypedClearTest,
                         ::testing::Values(TypedClearCase{0, {{2, QStringLiteral("800")}, {3, QStringLiteral("3.04")},
                                                              {0, QStringLiteral("19900")}}},
                                           // The input power's long calculations row breaks onto the next.
                                           TypedClearCase{0, {{2, QStringLiteral("1700")}, {1, QStringLiteral("2")},
                                                              {3, QStringLiteral("6")}, {0, QStringLiteral("10000")}}},
                                           // A long primary current stays clear of the winding.
                                           TypedClearCase{0, {{2, QStringLiteral("38000")}, {1, QStringLiteral("1")},
                                                              {3, QStringLiteral("1")}, {0, QStringLiteral("1000")}}},
                                           // A load worked from a long I2 ends before the
                                           // transformation ratio's fraction.
                                           TypedClearCase{1, {{1, QStringLiteral("0.003170416")}, {0, QStringLiteral("1000.1")}}},
                                           // A long V1 over a long N1 clear of the ratio's N1 above it.
                                           TypedClearCase{0, {{0, QStringLiteral("9.876543")}, {1, QStringLiteral("29999")},
                                                              {2, QStringLiteral("7")}, {3, QStringLiteral("1.234567")}}},
                                           // Maximum power transfer: a long secondary current moves the
                                           // formulas' column left, inside the picture.
                                           TypedClearCase{2, {{0, QStringLiteral("16000")}, {1, QStringLiteral("1.004")},
                                                              {2, QStringLiteral("30000")}}},
                                           TypedClearCase{2, {{1, QStringLiteral("1")}, {0, QStringLiteral("70000")},
                                                              {2, QStringLiteral("5.715")}},
                                                          TourSize::Maximised1280x1024},
                                           // The auto transformer on a 1280x1024 screen: V2 ends
                                           // before the load's box.
                                           TypedClearCase{3, {{0, QStringLiteral("100.1")}, {1, QStringLiteral("1000")}},
                                                          TourSize::Screen1280x1024},
                                           // Values printed with every figure typed: Rin's inside the
                                           // source's outline, the auto transformer's V1 before "N1".
                                           TypedClearCase{2, {{1, QStringLiteral("1.00001")}}},
                                           TypedClearCase{3, {{0, QStringLiteral("1000.1")}}},
                                           TypedClearCase{3, {{0, QStringLiteral("1.2345678")}}},
                                           // Input impedance: V2 ends before the load's resistor.
                                           TypedClearCase{1, {{0, QStringLiteral("1000.01")}}},
                                           TypedClearCase{1, {{1, QStringLiteral("0.001")}, {0, QStringLiteral("1.000001")}}},
                                           TypedClearCase{2, {{0, QStringLiteral("1.000001")}}, TourSize::Screen1280x1024}));

class TransformersTypedStepsTest : public TypedClearTest<TransformersTest> {};

TEST_P(TransformersTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TransformersTypedStepsTest,
    ::testing::Values(
        // The output power from the true current and load, 2291645 as the
        // input's: the singles' product printed its number with a false log.
        TypedClearCase{2, {{0, QStringLiteral("67700")}, {3, QStringLiteral("2220")}, {2, QStringLiteral("7.513")}}}));

TEST_F(TransformersTest, EverySetUpStartsFromTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("1000")));
    EXPECT_FLOAT_EQ(window->SecondaryCurrent, 0.5); // 500 V over 1 kohm

    // The current worked out in sub-topic 0 is not carried into sub-topic 1.
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"100V", "500mA", "100", "200"}));
    EXPECT_TRUE(picture().contains(QStringLiteral("Secondary Current I2 = 500mA")));
    // The drawing wrote back the primary voltage and the load it worked out.
    EXPECT_FLOAT_EQ(window->PrimaryVoltage, 50);
    EXPECT_FLOAT_EQ(window->LoadResistance, 200);

    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(shownPairs(), QList<int>({0, 1, 2}));
    EXPECT_FLOAT_EQ(window->PrimaryVoltage, 250);
    EXPECT_FLOAT_EQ(window->LoadResistance, 500);
}

} // namespace

// A current worked out once and carried into later rows stands in one form
// on the page and the figure: 23.5 V over 600 + 600 ohms is 0.0195833 A in
// every row, not "0.01958" in its own and "0.019583" in the next.
TEST_F(TransformersTest, MaximumPowerTransferCarriesEachValueInOneForm)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("23.5")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("600")));
    const QString texts = (calculations() + picture()).join(u'|');
    QSet<QString> forms;
    const QRegularExpression i1(QStringLiteral("0\\.0195\\d*"));
    for (auto it = i1.globalMatch(texts); it.hasNext();)
        forms.insert(it.next().captured());
    EXPECT_EQ(forms.size(), 1) << texts.toStdString();
}

// A carried form longer than its own row needs gives that row's operands the
// figures it takes: at 1100 ohms "I2 = 0.11364 x (100/200) = 0.056818" did
// not hold (0.11364 gives 0.05682); every step of the page and the figure
// gives its printed result.
TEST_F(TransformersTest, MaximumPowerTransferRowsHoldWithTheirCarriedForms)
{
    ASSERT_NE(open(2), nullptr);
    for (const char* ohms : {"1100", "600", "4.7", "33000"}) {
        ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(ohms)));
        const TourStop stop{window, window->formName(), QString(), static_cast<int16_t>(firstPosition() + 2), 2,
                            QStringLiteral("entered")};
        QStringList found;
        for (const workedcheck::FalseStep& fault : workedcheck::checkStop(stop).falseSteps)
            found << workedcheck::describe(fault);
        EXPECT_TRUE(found.isEmpty()) << ohms << ": " << found.join(u'\n').toStdString();
    }
}
