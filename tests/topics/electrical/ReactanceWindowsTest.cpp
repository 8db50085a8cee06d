#include "GraphWindowFixture.h"

#include "app/AllWindows.h"
#include "shell/ShellState.h"
#include "topics/electrical/ReactanceWindow.h"

#include <cmath>
#include <ostream>
#include <utility>

// What the capacitor and inductor windows share, one table of cases for
// both: the reactance graph's rows and range, the strip's columns, which
// sub-topic offers the graph, and the kind each value button asks for.

namespace {

using Entries = QList<std::pair<int, QString>>; // value button, typed text

// A fixture over either window, named by its case.
template <class Case>
class ReactanceTest : public GraphWindowFixture<ReactanceWindow>, public ::testing::WithParamInterface<Case> {
protected:
    ReactanceTest() : GraphWindowFixture(QString::fromUtf8(::testing::WithParamInterface<Case>::GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }
};

template <class Case>
void printWindow(const Case& c, std::ostream* out)
{
    *out << c.window;
}

// ---- The chart's rows -------------------------------------------------------------

struct ChartRow {
    int row;
    QString label;
    double value;
    double tolerance;
};

struct ChartRowsCase {
    const char* window;
    QList<ChartRow> rows;
};

void PrintTo(const ChartRowsCase& c, std::ostream* out)
{
    printWindow(c, out);
}

class ReactanceChartRowsTest : public ReactanceTest<ChartRowsCase> {};

// Each row is labelled with the frequency its reactance is taken at, from
// 0 Hz to the top of the range, so the labels fall on round frequencies and
// the chart ends where the strip's range ends.  A capacitor has no reactance
// at 0 Hz: its first row is empty.
TEST_P(ReactanceChartRowsTest, ChartRowsRunOverTheStatedRange)
{
    ASSERT_NE(open(0), nullptr);
    for (const ChartRow& row : GetParam().rows) {
        EXPECT_EQ(chart()->rowLabel(row.row), row.label);
        if (std::isnan(row.value))
            EXPECT_TRUE(std::isnan(chart()->value(row.row, 1)));
        else
            EXPECT_NEAR(chart()->value(row.row, 1), row.value, row.tolerance);
    }
    // A label every five rows.
    EXPECT_EQ(chart()->categorySpacing(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, ReactanceChartRowsTest,
    ::testing::Values(ChartRowsCase{"Capacitors",
                                    {{1, "0Hz", std::nan(""), 0},
                                     {2, "200Hz", 795.77, 0.01},
                                     {6, "1kHz", 159.155, 0.01},
                                     {51, "10kHz", 15.915, 0.01}}},
                      ChartRowsCase{"Inductors",
                                    {{1, "0Hz", 0, 0},
                                     {2, "2kHz", 3.1416, 1e-4},
                                     {6, "10kHz", 15.708, 1e-3},
                                     {51, "100kHz", 157.08, 0.01}}}));

// ---- The range ----------------------------------------------------------------------

struct RangeCase {
    const char* window;
    Entries entries;
    QString range;     // the strip's range text
    QString unit;      // the chart's y title
    QString lastLabel; // the label of the last row
};

void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << c.window << " " << c.range.toStdString();
}

class ReactanceRangeTest : public ReactanceTest<RangeCase> {};

TEST_P(ReactanceRangeTest, RangeEndsAtTheNextDecadeAndTheUnitFollowsTheReactance)
{
    const RangeCase& c = GetParam();
    ASSERT_NE(open(0), nullptr);
    for (const auto& [button, typed] : c.entries)
        ASSERT_TRUE(enterSigned(button, typed));
    EXPECT_TRUE(strip().contains(c.range)) << joined(strip());
    EXPECT_EQ(chart()->valueTitle(), c.unit);
    EXPECT_EQ(chart()->rowLabel(51), c.lastLabel);
    // Without a range end no row holds a value.
    EXPECT_EQ(std::isnan(chart()->value(2, 1)), c.lastLabel.isEmpty());
    EXPECT_EQ(notNumbers(strip()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, ReactanceRangeTest,
    ::testing::Values(
        RangeCase{"Capacitors", {{1, "999"}}, "Freq. range = 0.001Hz to 1kHz", "Ohms", "1kHz"},
        RangeCase{"Capacitors", {{1, "0.5"}}, "Freq. range = 0.001Hz to 1Hz", "kOhms", "1Hz"},
        // 100 nF at 1 kHz: 1591.5 ohms, charted in kilohms.
        RangeCase{"Capacitors", {{0, "0.1"}}, "Freq. range = 0.001Hz to 10kHz", "kOhms", "10kHz"},
        RangeCase{"Capacitors", {{0, "0.0001"}}, "Freq. range = 0.001Hz to 10kHz", "Mohms", "10kHz"},
        // No decade above 1E+12 Hz: nothing is charted.
        RangeCase{"Capacitors", {{1, "2000000000000"}}, "Freq. range = 0.001Hz to out of range", "Ohms", ""},
        RangeCase{"Inductors", {{1, "9999"}}, "Freq. range = 0.001Hz to 10kHz", "kOhms", "10kHz"},
        RangeCase{"Inductors", {{1, "0.5"}}, "Freq. range = 0.001Hz to 1Hz", "Ohms", "1Hz"},
        // 0.1 H at 100 Hz: 62.83 ohms, charted in ohms.
        RangeCase{"Inductors", {{0, "0.1"}, {1, "100"}}, "Freq. range = 0.001Hz to 1kHz", "Ohms", "1kHz"},
        RangeCase{"Inductors", {{0, "100"}}, "Freq. range = 0.001Hz to 100kHz", "Mohms", "100kHz"},
        RangeCase{"Inductors", {{1, "2000000000000"}}, "Freq. range = 0.001Hz to out of range", "Mohms", ""}));

// ---- The strip ------------------------------------------------------------------------

struct StripCase {
    const char* window;
    Entries entries;
};

void PrintTo(const StripCase& c, std::ostream* out)
{
    *out << c.window << " with " << c.entries.size() << " entries";
}

class ReactanceStripTest : public ReactanceTest<StripCase> {};

// The strip's texts keep to their columns, also with long values, and all
// of them take one size: columns that need room close up, and only when
// that is not enough do all of them take a smaller size.
TEST_P(ReactanceStripTest, StripTextsDoNotRunIntoEachOther)
{
    ASSERT_NE(open(0), nullptr);
    for (const auto& [button, typed] : GetParam().entries)
        ASSERT_TRUE(enterSigned(button, typed));
    EXPECT_EQ(crowdedStripTexts(), QStringList()) << joined(strip());
    const QList<TextLogEntry> log = graphWindow()->Picture1->textLog();
    ASSERT_FALSE(log.isEmpty());
    for (const TextLogEntry& entry : log)
        EXPECT_EQ(entry.pointSize, log.front().pointSize) << entry.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothWindows, ReactanceStripTest,
                         ::testing::Values(StripCase{"Capacitors", {}}, StripCase{"Capacitors", {{1, "999999"}}},
                                           StripCase{"Capacitors", {{0, "0.000001"}, {1, "0.003"}}},
                                           StripCase{"Inductors", {}}, StripCase{"Inductors", {{1, "999999"}}},
                                           StripCase{"Inductors", {{0, "1000"}, {1, "999999"}}}));

// ---- The graph window and the sub-topics --------------------------------------------

struct GraphCase {
    const char* window;
    int combination;        // a sub-topic without the graph
    bool checkPictureClick; // a click on the picture closes the graph window too
};

void PrintTo(const GraphCase& c, std::ostream* out)
{
    printWindow(c, out);
}

class ReactanceGraphTest : public ReactanceTest<GraphCase> {};

TEST_P(ReactanceGraphTest, OnlyTheReactanceOffersTheGraphAndEverySetUpClosesIt)
{
    const GraphCase& c = GetParam();
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 5, 6, 7}));
    ASSERT_NE(shell::showWindow(QStringLiteral("Plotform")), nullptr);
    ASSERT_NE(open(c.combination), nullptr);
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    if (!c.checkPictureClick)
        return;

    ASSERT_NE(open(0), nullptr);
    shell::showWindow(QStringLiteral("Plotform"));
    emit window->Picture1->clicked();
    EXPECT_FALSE(shell::windowShown(QStringLiteral("Plotform")));
}

INSTANTIATE_TEST_SUITE_P(BothWindows, ReactanceGraphTest,
                         ::testing::Values(GraphCase{"Capacitors", 1, true}, GraphCase{"Inductors", 2, false}));

struct KindsCase {
    const char* window;
    QList<QStringList> kinds; // by sub-topic, by value button
};

void PrintTo(const KindsCase& c, std::ostream* out)
{
    printWindow(c, out);
}

class ReactanceKindsTest : public ReactanceTest<KindsCase> {};

TEST_P(ReactanceKindsTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    const QList<QStringList>& kinds = GetParam().kinds;
    for (int subTopic = 0; subTopic < kinds.size(); ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        ASSERT_EQ(shownPairs().size(), kinds[subTopic].size()) << subTopic;
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << subTopic << " " << index;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, ReactanceKindsTest,
    ::testing::Values(
        KindsCase{"Capacitors",
                  {{"Capacitance.", "Frequency."},
                   {"Positive Voltage.", "Frequency.", "Capacitance.", "Capacitance.", "Capacitance."},
                   {"Positive Voltage.", "Frequency.", "Capacitance.", "Capacitance.", "Capacitance."}}},
        KindsCase{"Inductors",
                  {{"Inductance.", "Frequency."},
                   {"Positive Voltage.", "Frequency.", "Inductance.", "Inductance.", "Inductance."},
                   {"Positive Voltage.", "Frequency.", "Inductance.", "Inductance.", "Inductance."}}}));

} // namespace
