#include "GraphWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "shell/ShellState.h"
#include "topics/electrical/Inductors.h"

#include <cmath>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("Inductors");

const QString Micro = QStringLiteral("\u00B5");
const QString Times = QStringLiteral(" \u00D7 ");

class InductorsTest : public GraphWindowFixture<Inductors> {
protected:
    InductorsTest() : GraphWindowFixture(QStringLiteral("Inductors")) {}
};

// ---- Each sub-topic with its defaults -------------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    int16_t toolbarMask;
    int notes; // paragraphs of the notes that are not empty
};

class InductorsDefaultsTest : public InductorsTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(InductorsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("INDUCTORS"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(ToolbarStateByForm[Number], c.toolbarMask);
    EXPECT_EQ(calculations(), c.worked);

    window->TheoryButton();
    int written = 0;
    for (const QString& paragraph : notesTexts())
        written += paragraph.isEmpty() ? 0 : 1;
    EXPECT_EQ(written, c.notes);

    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(TextOffsetX, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, InductorsDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0,
                      "Inductive Reactance.",
                      {"Inductance L", "Frequency"},
                      {"250mH", "10kHz"},
                      {"L = 250mH", "Frequency = 10kHz", "Reactance of 250mH @ 10kHz", "XL = 15.71k", "pi = 3.14159",
                       "XL = 2" + Times + "pi" + Times + "freq" + Times + "L"},
                      {"XL = 2" + Times + "pi" + Times + "10000" + Times + "0.25 = 15.71k"}},
                     31,
                     4},
        DefaultsCase{{1,
                      "Inductors in Series.",
                      {"Voltage V", "Frequency", "Inductance L1", "Inductance L2", "Inductance L3"},
                      {"25V", "10kHz", "2.50mH", "5mH", "1mH"},
                      {"V = 25V", "freq = 10kHz", "L1 = 2.50mH", "L2 = 5mH", "L3 = 1mH", "Total L = 8.50mH",
                       "Total XL = 534.07R", "I = 46.81mA", "V1 = 7.35V", "V2 = 14.71V", "V3 = 2.94V",
                       "L = L1 + L2 + L3", "V1 = I" + Times + "XL1", "V3 = I" + Times + "XL3"},
                      {"L = 0.0025 + 0.005 + 0.001 = 0.0085 = 8.50mH", "I =", "25", "534.07", "= 46.81mA",
                       "V1 = 0.04681" + Times + "157.08 = 7.35V", "V2 = 0.04681" + Times + "314.16 = 14.71V",
                       "V3 = 0.04681" + Times + "62.83 = 2.94V"}},
                     15,
                     2},
        DefaultsCase{{2,
                      "Inductors in Parallel.",
                      {"Voltage V", "Frequency", "Inductance L1", "Inductance L2", "Inductance L3"},
                      {"25V", "10kHz", "2.50mH", "5mH", "1mH"},
                      {"V = 25V", "Total L = 625" + Micro + "H", "Total XL = 39.27R", "I = 636.62mA",
                       "I1 = 159.15mA", "I2 = 79.58mA", "I3 = 397.89mA", "Total L  =", "I1 =", "I2 =", "I3 ="},
                      {"Total L =", "1", "0.0025", "+", "1", "0.005", "+", "1", "0.001", "1",
                       "= 0.000625 = 625" + Micro + "H", "I =", "25", "39.27", "= 636.62mA", "I1 =", "25", "157.08",
                       "= 159.15mA", "I2 =", "25", "314.16", "= 79.58mA", "I3 =", "25", "62.832", "= 397.89mA"}},
                     15,
                     2}));

// ---- The graph window -----------------------------------------------------------

TEST_F(InductorsTest, ReactanceFillsTheGraphWindowHidden)
{
    ASSERT_NE(open(0), nullptr);
    Plotform* graph = graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isHidden());
    EXPECT_EQ(strip(), QStringList({"Inductance = 250mH", "Frequency = 10kHz", "Reactance @ 10kHz = 15.71k",
                                    "Freq. range = 0.001Hz to 100kHz", "Max Reactance = 157.08k",
                                    "Min Reactance = 0.001571R"}));
    // The range and the four-figure minimum push the last column past what
    // shows of the strip even with the columns closed up: all of them are
    // printed a size smaller, each at its own place.
    const QList<double> xs = stripPositions();
    ASSERT_EQ(xs.size(), 6);
    EXPECT_EQ(xs[0], xs[1]);
    EXPECT_EQ(xs[2], xs[3]);
    EXPECT_EQ(xs[4], xs[5]);
    EXPECT_EQ(xs[0], 10);
    EXPECT_EQ(xs[2], 150);
    EXPECT_EQ(xs[4], 350);
    for (const TextLogEntry& entry : graph->Picture1->textLog())
        EXPECT_EQ(entry.pointSize, graph->Picture1->textLog().front().pointSize) << entry.text.toStdString();
    ASSERT_EQ(chart()->rowCount(), 51);
    EXPECT_EQ(chart()->categoryTitle(), QStringLiteral("Frequency"));
    EXPECT_EQ(chart()->valueTitle(), QStringLiteral("kOhms"));
    EXPECT_TRUE(services().clipboard.image().isNull()) << "the fill leaves the clipboard alone";
}

// ---- Entered values ---------------------------------------------------------------

class InductorsEntryTest : public InductorsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(InductorsEntryTest, StoresTheValueAndRedraws)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, InductorsEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "0.1", "100mH", {"XL = 2" + Times + "pi" + Times + "10000" + Times + "0.10 = 6.28k"},
                  {"XL = 6.28k", "L = 100mH"}},
        EntryCase{0, 1, "50", "50Hz", {}, {"XL = 78.54R", "Frequency = 50Hz"}},
        EntryCase{1, 0, "50", "50V", {"= 93.62mA"}, {"I = 93.62mA", "V2 = 29.41V"}},
        EntryCase{1, 4, "0.0085", "8.50mH", {"L = 0.0025 + 0.005 + 0.0085 = 0.016 = 16mH", "= 24.87mA"},
                  {"Total L = 16mH", "V3 = 13.28V"}},
        // Total XL carries the figures that give the I beside I = V / Total
        // XL (25 / 3.93 gave 6.36A beside 6.37A).
        EntryCase{2, 1, "1000", "1kHz", {"= 6.37A"}, {"I = 6.37A", "Total XL = 3.927R"}},
        // A parallel branch whose reactance is past the range passes next to
        // nothing: the supply's current is the supply over the total
        // reactance stated, not "out of range" beside a total within it.
        EntryCase{.subTopic = 2, .button = 2, .typed = "1000000000000000000000000000000", .label = "1E+30H",
                  .worked = {"= 4.774648E-27A", "= 0A"},
                  .drawn = {"I = 4.774648E-27A", "I1 = 0A"},
                  .typedFirst = {{1, "1000000000000000000000000000000"}}},
        // Zero becomes 1 H and 1 Hz in the value-entry window, with its message.
        EntryCase{2, 2, "0", "1H", {}, {"Total L = 832.64" + Micro + "H", "I1 = 397.89" + Micro + "A"}, "Input changed."},
        EntryCase{0, 1, "0", "1Hz", {}, {"XL = 1.57R"}, "Input changed."}));

TEST_F(InductorsTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterSigned(1, QStringLiteral("1000")));
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"25V", "10kHz", "2.50mH", "5mH", "1mH"}));
    EXPECT_EQ(window->SupplyFrequency, 10000);
}

// ---- Results that cannot be worked out ------------------------------------------------

class InductorsTypedTest : public InductorsTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(InductorsTypedTest, ShowsTheWordAndNoInfinity)
{
    checkTyped(GetParam());
    EXPECT_EQ(notNumbers(strip()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InductorsTypedTest,
    ::testing::Values(
        // An inductance that reads as 0 has no reactance: no current can be
        // worked out through it in series, and in parallel it shorts the rest.
        TypedCase{1, {{2, zeroInSingle()}}, {"Total L = 6mH", "I = 66.31mA", "V1 = 0V"}, {}},
        TypedCase{2, {{2, zeroInSingle()}}, {"Total L = 0H", "Total XL = 0R", "I = undefined",
                                              "I1 = undefined", "I2 = 79.58mA"}, {"= undefined"}},
        TypedCase{0, {{0, nearSingleMax()}, {1, nearSingleMax()}}, {"XL = out of range"}, {"= out of range"}},
        TypedCase{1, {{0, nearSingleMax()}, {2, nearSingleMax()}, {3, nearSingleMax()}},
                  {"Total L = out of range", "Total XL = out of range"}, {"= out of range"}}));

// ---- Texts clear of each other at typed values ----------------------------------

class InductorsTypedFit : public TypedClearTest<InductorsTest> {};

TEST_P(InductorsTypedFit, TextsStandClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InductorsTypedFit,
    ::testing::Values(
        // Inductances of many figures: the sum of reciprocals prints whole
        // smaller, its value inside the page.
        TypedClearCase{2, {{4, "0.0001001"}, {3, "0.00001131"}, {2, "0.000649"}}},
        // Long values of the coils in series spread apart between the side
        // wires, a size smaller, rather than cross each other.
        TypedClearCase{1, {{0, "0.1"}, {3, "0.00001000001"}, {2, "0.00001000001"}}},
        TypedClearCase{1, {{2, "0.012345678"}, {3, "0.012345678"}, {4, "0.012345678"}}}));

} // namespace
