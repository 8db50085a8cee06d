/*
 * Opens the Capacitors window at its three sub-topics (0 reactance, 1 series, 2 parallel) and
 * compares the texts it produces with literal strings. Parameterised suites pass case structs to
 * inherited helpers such as checkEntry and checkTyped, while the plain tests drive the window step
 * by step. Results are read back from the picture, the calculations page and, for reactance, the
 * strip and chart of the separate graph window. The tests also read drawing globals that a redraw
 * shares with the rest of the program. A sub-topic has to be opened before the window, its texts
 * or those globals are read.
 */
#include "GraphWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "shell/ShellState.h"
#include "topics/electrical/Capacitors.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <ostream>

namespace {

// Index of this topic in ToolbarStateByForm, worked out at compile time from the form's name.
constexpr int16_t Number = formNumberOf("Capacitors");

// This is the micro sign U+00B5. The Greek letter mu, U+03BC, looks the same but compares unequal,
// so expected texts should be built from this constant.
const QString Micro = QStringLiteral("\u00B5");
// Carries its own space on each side, so the pieces joined to it must not add any.
const QString Times = QStringLiteral(" \u00D7 ");

class CapacitorsTest : public GraphWindowFixture<Capacitors> {
protected:
    CapacitorsTest() : GraphWindowFixture(QStringLiteral("Capacitors")) {}
};

// ---- Each sub-topic with its defaults -------------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    // Comes after the SubTopicDefaults base in aggregate initialisation, which is why each case
    // nests the base's values in inner braces and puts the mask last.
    int16_t toolbarMask;
};

class CapacitorsDefaultsTest : public CapacitorsTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(CapacitorsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    // A fatal assertion inside a helper only returns from that helper. The wrapper stops this test
    // as well, so the lines below don't use a window that failed to open.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("CAPACITORS"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(ToolbarStateByForm[Number], c.toolbarMask);
    // Compares whole lists, so a missing, extra or reordered row fails as well as a wrong figure.
    EXPECT_EQ(calculations(), c.worked);

    // These globals outlive the redraw, so what is checked here is the state it leaves behind.
    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(TextOffsetX, 0);
}

// The figures follow from the default inputs. In series, 1/(1/100nF + 1/47nF + 1/100nF) = 24.23nF,
// its reactance at 1kHz is 6569.37 ohms, and 10V drives 1.52mA. Printed parts are rounded one by
// one, so they need not add up exactly: 2.42 + 5.15 + 2.42 gives 9.99, not 10.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, CapacitorsDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0,
                      "Capacitor Reactance.",
                      {"Capacitor C", "Frequency F"},
                      {"1" + Micro + "F", "1kHz"},
                      {"C = 1" + Micro + "F", "Frequency = 1kHz", "Reactance of 1" + Micro + "F at 1kHz",
                       "Xc = 159.15R", "Xc =", "1", "2" + Times + "pi" + Times + "freq" + Times + "C"},
                      {"Xc =", "1", "2" + Times + "pi" + Times + "1000" + Times + "1E-06", "= 159.15R"}},
                     31},
        DefaultsCase{{1,
                      "Capacitors in Series.",
                      {"Applied Voltage", "Frequency", "C1", "C2", "C3"},
                      {"10V", "1kHz", "100nF", "47nF", "100nF"},
                      {"V = 10V", "freq = 1kHz", "C1 = 100nF", "C2 = 47nF", "C3 = 100nF", "Total C = 24.23nF",
                       "Total Xc = 6.57k", "I = 1.52mA", "V1 = 2.42V", "V2 = 5.15V", "V3 = 2.42V",
                       "V1 = Xc1" + Times + "I", "V2 = Xc2" + Times + "I", "V3 = Xc3" + Times + "I", "Total C ="},
                      {"Total C =", "1", "1E-07", "+", "1", "4.7E-08", "+", "1", "1E-07", "1", "= 24.23nF", "I =",
                       "10", "6569.37", "= 1.52mA", "V1 = 1591.55" + Times + "0.001522 = 2.42V",
                       "V2 = 3386.28" + Times + "0.001522 = 5.15V", "V3 = 1591.55" + Times + "0.001522 = 2.42V"}},
                     15},
        DefaultsCase{{2,
                      "Capacitors in Parallel.",
                      {"Applied Voltage", "Frequency", "C1", "C2", "C3"},
                      {"10V", "1kHz", "100nF", "47nF", "100nF"},
                      {"V = 10V", "freq = 1kHz", "Total C = 247nF", "Total Xc = 644.35R", "I = 15.52mA",
                       "I1 = 6.28mA", "I2 = 2.95mA", "I3 = 6.28mA", "C = C1 + C2 + C3"},
                      {"C = 1E-07 + 4.7E-08 + 1E-07 = 247nF", "I =", "10", "644.35", "= 15.52mA", "I1 =", "10",
                       "1591.55", "= 6.28mA", "I2 =", "10", "3386.28", "= 2.95mA", "I3 =", "10", "1591.55",
                       "= 6.28mA"}},
                     15}));

// ---- The graph window -----------------------------------------------------------

TEST_F(CapacitorsTest, ReactanceFillsTheGraphWindowHidden)
{
    ASSERT_NE(open(0), nullptr);
    // Opening sub-topic 0 is enough to create and fill the graph window; nothing here shows it,
    // hence the hidden check below.
    Plotform* graph = graphWindow();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isHidden());
    // The extremes belong to the ends of the sweep, since reactance falls as frequency rises: 1µF
    // has 159.15M at 0.001Hz and 15.92R at 10kHz.
    EXPECT_EQ(strip(), QStringList({"Capacitance = 1" + Micro + "F", "Frequency = 1kHz",
                                    "Reactance @ 1kHz = 159.15R", "Freq. range = 0.001Hz to 10kHz",
                                    "Min Reactance = 15.92R", "Max Reactance = 159.15M"}));
    // Three columns at 10, 140 and 350 while the texts leave room for them.
    EXPECT_EQ(stripPositions(), QList<double>({10, 10, 140, 140, 350, 350}));
    ASSERT_EQ(chart()->rowCount(), 51);
    EXPECT_EQ(chart()->columnCount(), 1);
    EXPECT_EQ(chart()->categoryTitle(), QStringLiteral("Frequency"));
    EXPECT_EQ(chart()->valueTitle(), QStringLiteral("Ohms"));
    EXPECT_TRUE(services().clipboard.image().isNull()) << "the fill leaves the clipboard alone";
}

// The strip must keep its plain point size when the zoom is raised, and the redraw must leave the
// shared TextSizeIncrease at the value it found.
TEST_F(CapacitorsTest, StripIsWrittenAtTheFirstZoomStep)
{
    ASSERT_NE(open(0), nullptr);
    // Taken before the zoom changes, as the size to compare with. first() needs a log that is not
    // empty.
    const double plainSize = graphWindow()->Picture1->textLog().first().pointSize;
    TextSizeIncrease = 2;
    window->results();
    EXPECT_EQ(TextSizeIncrease, 2);
    EXPECT_EQ(graphWindow()->Picture1->textLog().first().pointSize, plainSize);
}

// ---- Entered values ---------------------------------------------------------------

class CapacitorsEntryTest : public CapacitorsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CapacitorsEntryTest, StoresTheValueAndRedraws)
{
    checkEntry(GetParam());
}

// A case gives the sub-topic, the value button, the typed text, the label it becomes, then texts
// expected on the calculations page and on the picture. Typing 0.1 gives 100nF, and 1/(2 × pi ×
// 1000 × 1E-07) is 1591.55, shown as 1.59k. The cases that type 0 also name the expected message.
INSTANTIATE_TEST_SUITE_P(
    Values, CapacitorsEntryTest,
    ::testing::Values(
        // A capacitance is typed in microfarads.
        EntryCase{0, 0, "0.1", "100nF", {"= 1.59k"}, {"Xc = 1.59k", "C = 100nF"}},
        EntryCase{0, 1, "50", "50Hz", {"= 3.18k"}, {"Xc = 3.18k", "Frequency = 50Hz"}},
        EntryCase{1, 0, "20", "20V", {"= 3.04mA"}, {"I = 3.04mA", "V2 = 10.31V"}},
        EntryCase{1, 4, "1", "1" + Micro + "F", {"= 30.98nF", "V3 = 159.155" + Times + "0.00194667 = 309.82mV"},
                  {"Total C = 30.98nF", "V3 = 309.82mV"}},
        EntryCase{2, 1, "2000", "2kHz", {"= 31.04mA"}, {"I = 31.04mA", "Total Xc = 322.18R"}},
        // A typed supply is divided as typed: 0.54 / 644.35 gives 838.05µA.
        EntryCase{2, 0, "0.5401", "540.10mV", {"0.5401", "= 838.21" + Micro + "A"}, {"I = 838.21" + Micro + "A"}},
        EntryCase{1, 0, "0.5401", "540.10mV", {"0.5401", "= 82.21" + Micro + "A"}, {}},
        // Zero becomes 1 µF and 1 Hz in the value-entry window, with its message.
        EntryCase{2, 2, "0", "1" + Micro + "F", {"C = 1E-06 + 4.7E-08 + 1E-07 = 1.15" + Micro + "F", "= 62.83mA"}, {"Total C = 1.15" + Micro + "F"},
                  "Input changed."},
        EntryCase{0, 1, "0", "1Hz", {"= 159.15k"}, {"Xc = 159.15k"}, "Input changed."}));

TEST_F(CapacitorsTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    // Buttons 1 and 2 are the frequency and C1 here. Both move away from their defaults, so the
    // checks after the next open can fail if a value carries over.
    ASSERT_TRUE(enterSigned(1, QStringLiteral("2000")));
    ASSERT_TRUE(enterSigned(2, QStringLiteral("1")));
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"10V", "1kHz", "100nF", "47nF", "100nF"}));
    EXPECT_EQ(window->SupplyFrequency, 1000);
    // An exact comparison with a double: a member held in single precision would not equal 1e-7.
    EXPECT_EQ(window->CapacitorC1, 1e-7);

    // A resize keeps what was entered.
    ASSERT_TRUE(enterSigned(0, QStringLiteral("20")));
    window->resize(window->width() + 20, window->height());
    // Lets pending events run, so that a redraw caused by the resize is finished before the
    // picture is read.
    processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("V = 20V"))) << joined(picture());
}

// ---- Results that cannot be worked out ------------------------------------------------

class CapacitorsTypedTest : public CapacitorsTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(CapacitorsTypedTest, ShowsTheWordAndNoInfinity)
{
    checkTyped(GetParam());
    // notNumbers picks out the offending texts, so an empty list means the strip has none.
    EXPECT_EQ(notNumbers(strip()), QStringList());
}

// zeroInSingle() is used because a typed "0" would be replaced by 1µF. In parallel, a C2 of 0
// leaves 100nF + 100nF = 200nF and I1 unchanged at 6.28mA, while only its own branch becomes
// undefined. In the last case the supply and C1 are both near the single-precision limit, so the
// current worked from them overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapacitorsTypedTest,
    ::testing::Values(
        // A capacitance that reads as 0 has no reactance.
        TypedCase{0, {{0, zeroInSingle()}}, {"Xc = undefined"}, {"= undefined"}},
        TypedCase{1, {{2, zeroInSingle()}}, {"Total C = 0µF", "Total Xc = undefined", "I = undefined",
                                              "V2 = undefined"}, {"= undefined"}},
        TypedCase{2, {{3, zeroInSingle()}}, {"Total C = 200nF", "I2 = undefined", "I1 = 6.28mA"}, {"= undefined"}},
        TypedCase{2, {{0, nearSingleMax()}, {2, nearSingleMax()}}, {"I1 = out of range"}, {}}));

// ---- Notes ----------------------------------------------------------------------------

TEST_F(CapacitorsTest, NotesGiveFourParagraphsPerSubTopic)
{
    for (int subTopic = 0; subTopic < 3; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        // Fills the notes for the sub-topic open at that moment, so it must follow open().
        window->TheoryButton();
        const QStringList notes = notesTexts();
        for (const QString& paragraph : notes)
            EXPECT_FALSE(paragraph.isEmpty()) << subTopic;
    }
    // The loop ends with sub-topic 2 still open, so these are the parallel circuit's paragraphs.
    EXPECT_EQ(notesTexts()[1], QStringLiteral("The applied voltage is present equally across C1, C2 and C3."));
    EXPECT_EQ(notesTexts()[3], QStringLiteral("The branch currents when added together will equal the total current."));
}

} // namespace

namespace {

// The series current stands in one form in the three voltage rows
// ("Vn = Xcn × I = Vn"), the most figures any of them needs, at every
// supply typed.
TEST_F(CapacitorsTest, SeriesCurrentStandsInOneFormInEveryRow)
{
    ASSERT_NE(open(1), nullptr);
    // Captures the current from a voltage row: "V1 = 1591.55 × 0.001522 = 2.42V" yields 0.001522.
    // The text is compared rather than the number, so 0.00152 and 0.001522 count as different
    // forms.
    const QRegularExpression row(QStringLiteral("^V[123] = \\S+ \u00D7 (\\S+) = "));
    for (const char* volts : {"10", "3.7", "5.55", "7.3", "12.34", "2.9", "17.1", "0.83", "6.4", "23.6", "9.99",
                              "1.11", "31.7", "4.44", "8.06"}) {
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(volts)));
        QSet<QString> forms;
        for (const QString& text : calculations())
            if (const QRegularExpressionMatch m = row.match(text); m.hasMatch())
                forms.insert(m.captured(1));
        // Exactly one form means the matching rows agree. Zero also fails, so a changed row layout
        // that the pattern no longer matches cannot pass unnoticed.
        EXPECT_EQ(forms.size(), 1) << volts << ": " << calculations().join(u'|').toStdString();
    }
}

// Values of many figures print their rows smaller, clear of the loop's
// side and inside the picture.
class CapacitorsTypedClearTest : public TypedClearTest<CapacitorsTest> {};

TEST_P(CapacitorsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

// Each entry pairs a value button with the text typed there. Texts keep every figure as written,
// and the length of the printed value is what these cases are about.
INSTANTIATE_TEST_SUITE_P(
    LongValues, CapacitorsTypedClearTest,
    ::testing::Values(TypedClearCase{0, {{1, QStringLiteral("1000.1")}, {0, QStringLiteral("0.000000010000001")}}},
                      // Three values in series too long to stand apart at
                      // their size between the side wires: smaller.
                      TypedClearCase{1, {{0, QStringLiteral("0.1")}, {2, QStringLiteral("0.0000000010001")},
                                         {4, QStringLiteral("0.0000000010001")}, {3, QStringLiteral("0.00000000010001")}}},
                      // Every value of the series circuit typed to eight figures: the
                      // page's sum of reciprocals and its total print at one size,
                      // inside the page.
                      TypedClearCase{1, {{0, QStringLiteral("47.123456")}, {1, QStringLiteral("8765.4321")},
                                         {2, QStringLiteral("0.34567891")}, {3, QStringLiteral("0.12345678")},
                                         {4, QStringLiteral("0.56789012")}}}));

} // namespace
