#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "app/WindowTour.h"

#include "contents/FormNumbers.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/Impedance.h"

#include <cmath>
#include <optional>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("Impedance");

const QString Degree = QStringLiteral("\u00B0");
const QString Phi = QStringLiteral("\u00F8");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral(" \u00D7 ");
const QString Micro = QStringLiteral("\u00B5");

class ImpedanceTest : public TopicWindowFixture<Impedance> {
protected:
    ImpedanceTest() : TopicWindowFixture(QStringLiteral("Impedance")) {}
};

// ---- Each sub-topic with its defaults -------------------------------------------

struct DefaultsCase : SubTopicDefaults {
    int pageHeight;
};

class ImpedanceDefaultsTest : public ImpedanceTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(ImpedanceDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("IMPEDANCE"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    QList<int> pairs;
    for (int i = 0; i < c.buttons.size(); ++i)
        pairs << i;
    EXPECT_EQ(shownPairs(), pairs);
    // Print, copy, notes and calculations; never the graph.
    EXPECT_EQ(ToolbarStateByForm[Number], 15);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    EXPECT_EQ(ActiveTopicForm, window);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(TextOffsetX, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, ImpedanceDefaultsTest,
    ::testing::Values(
        // ω is worked with the same 2π as the reactance, so the page's own
        // numbers give the reactance it prints: 1 / (314.16 × 0.0001) = 31.83.
        DefaultsCase{{0,
                      "RC Series Impedance.",
                      {"Resistor R", "Capacitor C", "Frequency F"},
                      {"100R", "100" + Micro + "F", "50Hz"},
                      {"R = 100R", "C = 100" + Micro + "F", "Frequency = 50Hz", "w = 314.16", "Xc = 31.83R",
                       "Impedance Z = 104.94R", "Phase Angle -17.66" + Degree},
                      {"w = 2" + Times + "pi" + Times + "50 = 314.16", "314.16" + Times + "0.0001",
                       "= 31.83 = 31.83R", "= 104.94 = 104.94R", ") = -17.66" + Degree}},
                     167},
        DefaultsCase{{1,
                      "RL Series Impedance.",
                      {"Resistor R", "Inductor L", "Frequency F"},
                      {"100R", "500mH", "50Hz"},
                      {"R = 100R", "L = 500mH", "w = 314.16", "XL = 157.08R", "Impedance Z = 186.21R",
                       "Phase Angle " + Phi + " 57.52" + Degree},
                      {"w = 2" + Times + "pi" + Times + "50 = 314.16",
                       "XL = 314.16" + Times + "0.50 = 157.08 = 157.08R", "= 186.21 = 186.21R",
                       "= 57.52" + Degree}},
                     167},
        DefaultsCase{{2,
                      "RCL Series Impedance.",
                      {"Resistor R", "Capacitor C", "Inductor L", "Frequency F"},
                      {"100R", "100" + Micro + "F", "500mH", "50Hz"},
                      {"Xc = 31.83R", "XL = 157.08R", "Impedance Z = 160.27R", "Phase Angle = " + Phi + " 51.40" + Degree},
                      {"w = 2" + Times + "pi" + Times + "50 = 314.16", "= 31.83 = 31.83R", "= 157.08 = 157.08R",
                       "= 160.27 = 160.27R", "157.08 - 31.83", "= 51.40" + Degree}},
                     200},
        DefaultsCase{{3,
                      "R.C Parallel Impedance.",
                      {"Voltage V", "Resistor R", "Capacitor C", "Frequency F"},
                      {"50V", "100R", "100" + Micro + "F", "50Hz"},
                      {"V = 50V", "F = 50Hz", "Xc = 31.83R", "IR = 500mA", "IC = 1.57A", "I = 1.65A", "Z = 30.33R",
                       "Phase " + Phi + " = 72.34" + Degree},
                      {"= 0.50 = 500mA", "= 1.57 = 1.57A", "= 1.65 = 1.65A", "= 30.33 = 30.33R",
                       "= 72.34" + Degree}},
                     200},
        DefaultsCase{{4,
                      "R.L Parallel Impedance.",
                      {"Voltage V", "Resistor R", "Inductor L", "Frequency F"},
                      {"50V", "100R", "500mH", "50Hz"},
                      {"XL = 157.08R", "IR = 500mA", "IL = 318.31mA", "I = 592.72mA", "Z = 84.36R",
                       "Phase " + Phi + " = -32.48" + Degree},
                      {"= 0.31831 = 318.31mA", "= 0.59272 = 592.72mA", "= 84.36 = 84.36R", ") = -32.48" + Degree}},
                     200},
        DefaultsCase{{5,
                      "RCL Parallel Impedance.",
                      {"Voltage V", "Resistor R", "Capacitor C", "Inductor L", "Frequency F"},
                      {"50V", "100R", "100" + Micro + "F", "500mH", "50Hz"},
                      {"Xc = 31.83R", "XL = 157.08R", "IC = 1.57A", "IL = 318.31mA", "I = 1.35A",
                       "Phase " + Phi + " = 68.24" + Degree, "Z = 37.08R"},
                      {"= 0.50 = 500mA", "= 1.57 = 1.57A", "= 0.31831 = 318.31mA", "= 1.35 = 1.35A",
                       "= 68.24" + Degree, "= 37.08R", "100" + Times + "157.08" + Times + "31.831"}},
                     234},
        DefaultsCase{{6,
                      "Conductance, Susceptance and Admittance.",
                      {"Resistor R", "Capacitor C", "Frequency F"},
                      {"100R", "100" + Micro + "F", "50Hz"},
                      {"Xc = 31.83R", "Y = 32.97mS", "Z = 30.33R", "= 10mS", "= 31.42mS"},
                      {"= 0.01 = 10mS", "= 0.03142 = 31.42mS", "= 0.03297 = 32.97mS", "= 30.33 = 30.33R"}},
                     167}));

// ---- Entered values -------------------------------------------------------------------

class ImpedanceEntryTest : public ImpedanceTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ImpedanceEntryTest, StoresTheValueAndRedraws)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ImpedanceEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "470", "470R", {"= 471.08 = 471.08R", ") = -3.87" + Degree},
                  {"R = 470R", "Impedance Z = 471.08R", "Phase Angle -3.87" + Degree}},
        // Equal reactances cancel: Z is R and the angle 0.
        EntryCase{2, 1, "20.2642", "20.2642" + Micro + "F", {}, {"Impedance Z = 100R"}},
        // XL reads one number: its row restates the figures Z's and the
        // phase's rows work it with, and the picture prints it so (113.10
        // beside 113.097 in Z's row).
        EntryCase{2, 2, "0.36", "360mH", {"= 113.097 = 113.097R", "(113.097 - 31.83)\u00B2 + 68\u00B2"},
                  {"XL = 113.097R", "113.097R"}, {}, -1, {{0, "68"}}},
        // An inductive RCL parallel circuit has a negative angle.
        EntryCase{5, 2, "10", "10" + Micro + "F", {},
                  {"IC = 157.08mA", "Phase " + Phi + " = -17.87" + Degree, "Z = 95.17R"}},
        EntryCase{6, 0, "50", "50R", {"= 0.02 = 20mS"}, {"= 20mS"}},
        // The value-entry window makes a zero frequency 1 Hz, with its message.
        EntryCase{4, 3, "0", "1Hz", {}, {"F = 1Hz", "XL = 3.14R"}, "Input changed."}));

// A value typed in one sub-topic does not carry into the next.
TEST_F(ImpedanceTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("470")));
    EXPECT_EQ(window->ResistorR, 470.0);
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->ResistorR, 100.0);
    EXPECT_EQ(shownLabelCaptions().first(), QStringLiteral("100R"));
    EXPECT_TRUE(picture().contains(QStringLiteral("R = 100R")));
}

// The notes: the quoted paragraphs word for word, the others written, and
// the paragraphs a sub-topic leaves empty empty.
TEST_F(ImpedanceTest, NotesGiveEachSubTopicItsParagraphs)
{
    struct NotesCase {
        int subTopic;
        int quoted;          // the index of a quoted paragraph
        QString text;
        int paragraphs;      // how many paragraphs are filled, from the first
    };
    const NotesCase cases[] = {
        {0, 1, "The impedance triangle can be a useful method to graphically find the impedance Z.", 4},
        {0, 3, "A lagging (-) phase angle indicates a capacitive circuit.", 4},
        {1, 1, "The impedance phase angle will approach 90" + Degree
                   + " as the relative value of XL is increased to that of R.", 3},
        {2, -1, {}, 2},
        {3, 1, "IR and IC at 90" + Degree + " cannot be added directly and so Pythagoras' theorem is applied.", 3},
        {4, 2, "The formula is derived from that for resistors in parallel.", 4},
        {4, 3, "As the circuit is inductive the phase angle will be negative.", 4},
        {5, 1, "Impedance phase angle is calculated from the difference between IL and IC divided by IR.", 2},
        {6, -1, {}, 4},
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(notes[i].isEmpty(), i >= c.paragraphs) << "paragraph " << i + 1;
        if (c.quoted >= 0)
            EXPECT_EQ(notes[c.quoted], c.text);
        EXPECT_EQ(registry().loadedForm(QStringLiteral("Theory"))->caption(), window->caption());
    }
}

// ---- The impedance triangles -------------------------------------------------------

// The centre of the ink of the last text printed alone as `text` (the
// triangle's names are printed after the circuit's).
std::optional<QPointF> inkCentre(const PictureBox& picture, const QString& text)
{
    const QVector<TextLogEntry>& log = picture.textLog();
    for (auto entry = log.rbegin(); entry != log.rend(); ++entry) {
        if (entry->visible && !entry->covered && entry->text == text)
            return entry->ink.center();
    }
    return std::nullopt;
}

// The series triangles mark the phase angle, the angle between R and Z: the
// mark stands at the corner where the resistance's side begins, the far end
// of that side from the reactance's side.
TEST_F(ImpedanceTest, TrianglesMarkThePhaseAngleBetweenRAndZ)
{
    const struct {
        int subTopic;
        const char* reactance;
    } cases[] = {{0, "Xc"}, {1, "XL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        const PictureBox& shown = *window->Picture1;
        const auto mark = inkCentre(shown, Phi);
        const auto r = inkCentre(shown, QStringLiteral("R"));
        const auto x = inkCentre(shown, QString::fromLatin1(c.reactance));
        ASSERT_TRUE(mark && r && x);
        // R stands along the base, between the marked corner and the
        // reactance's side.
        EXPECT_GT(std::abs(mark->x() - x->x()), std::abs(r->x() - x->x()));
        EXPECT_LT(std::abs(mark->x() - r->x()), std::abs(mark->x() - x->x()));
    }
}

// The phase mark at any inductance, on a small window: it keeps clear of
// the strokes as they are drawn, on whole pixels more than a unit wide,
// however near their exact places come to the mark's box.  A steep
// impedance triangle's vertical side; the RL parallel phasor diagram's
// dotted projection of the resultant.
TEST_F(ImpedanceTest, PhaseMarkClearOfTheStrokesAsDrawn)
{
    struct Sweep {
        int subTopic;
        int button;
        int from, to, step; // thousandths
    };
    const Sweep sweeps[] = {{1, 1, 8000, 10000, 20}, {5, 3, 10, 200, 1}};
    useSmallTopicWindowSize(mainWindow());
    for (const Sweep& sweep : sweeps) {
        ASSERT_NE(open(sweep.subTopic), nullptr);
        for (int thousandths = sweep.from; thousandths <= sweep.to; thousandths += sweep.step) {
            const QString typed = QString::number(thousandths / 1000.0, 'f', 3);
            const FitRecording recording;
            ASSERT_TRUE(enterValue(window, sweep.button, typed));
            for (const TextFitFault& fault : textFitFaults(*window->Picture1))
                EXPECT_FALSE(fault.kind == TextFitFault::Crossed && fault.text.text == Phi)
                    << sweep.subTopic << " at " << typed.toStdString() << " " << fault.detail.toStdString();
        }
    }
}

// ---- Texts clear of each other at typed values ----------------------------------------

class ImpedanceTypedFitTest : public ImpedanceTest, public ::testing::WithParamInterface<TypedCase> {
protected:
    // Types the case's values into its sub-topic and finds no fit finding.
    void checkTextsStandClear()
    {
        const FitRecording recording;
        const TypedCase& c = GetParam();
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(enterValue(window, button, typed));
        EXPECT_EQ(shownFitFindings(window, QStringLiteral("Impedance"), c.subTopic), QStringList());
    }
};

TEST_P(ImpedanceTypedFitTest, TextsStandClear)
{
    checkTextsStandClear();
}

// The phasor diagram of the parallel circuit stands under the value rows:
// its right-hand phasor's arrowhead and a resultant rising to the right
// with its name stay below "Z = ".
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpedanceTypedFitTest,
    ::testing::Values(TypedCase{5, {{3, "7"}, {2, "0.000005"}}, {}, {}}, TypedCase{5, {{1, "1"}}, {}, {}},
                      TypedCase{5, {{1, "3"}, {0, "2.6"}}, {}, {}}, TypedCase{5, {{0, "0.1"}, {1, "1.3"}}, {}, {}},
                      // A long resistance prints smaller before the inductor.
                      TypedCase{5, {{1, "100.1"}}, {}, {}},
                      // A long inductance prints smaller before the capacitor.
                      TypedCase{5, {{2, "0.00000438"}, {3, "0.0274"}, {0, "0.39"}, {1, "648"}}, {}, {}},
                      // The admittance after a root of long parts goes under
                      // the root's end, inside the calculations page.
                      TypedCase{6, {{0, "6370"}, {2, "0.12"}}, {}, {}},
                      // A long R keeps the resultant's name left of the
                      // circuit's supply.
                      TypedCase{2, {{2, "0.001"}, {0, "200"}}, {}, {}},
                      // The current's long tail after its root prints
                      // smaller inside the calculations page.
                      TypedCase{5, {{1, "600"}, {0, "0.1"}, {2, "0.000001"}}, {}, {}},
                      // Z's root of long reactances prints smaller inside
                      // the calculations page, its numerator with it.
                      TypedCase{5, {{2, "0.00002"}, {3, "10"}, {0, "0.1"}, {4, "2000"}}, {}, {}}));

// Opened on a larger screen the picture is drawn larger than its design
// size, its one-pixel lines on the enlarged pixels: a short reactive
// phasor's name, moved beside the vertical, keeps clear of the line from the
// resultant's tip or of the right-hand phasor as drawn.
class ImpedanceTypedFitOnALargerScreenTest : public ImpedanceTypedFitTest {};

TEST_P(ImpedanceTypedFitOnALargerScreenTest, TextsStandClear)
{
    setTourSize(mainWindow(), TourSize::Screen1024x768);
    checkTextsStandClear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImpedanceTypedFitOnALargerScreenTest,
    ::testing::Values(TypedCase{4, {{1, "20"}, {2, "0.39"}}, {}, {}}, TypedCase{4, {{0, "0.1"}, {1, "26"}}, {}, {}},
                      TypedCase{3, {{1, "1.6"}}, {}, {}}, TypedCase{3, {{0, "0.1"}, {1, "1.6"}}, {}, {}},
                      TypedCase{6, {{0, "1.6"}}, {}, {}}));

class ImpedanceTypedStepsTest : public TypedClearTest<ImpedanceTest> {};

TEST_P(ImpedanceTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ImpedanceTypedStepsTest,
    ::testing::Values(
        // Xc carries the figures that give Bc as it prints, restated to
        // seven figures: 13.81553G gave 7.23823E-05µS, not 7.238229E-05µS.
        TypedClearCase{6, {{0, QStringLiteral("0")}, {1, QStringLiteral("0.00004")}, {2, QStringLiteral("0.288")}}}));

// Values typed several at once: every text stays clear.
class ImpedanceTypedClearTest : public TypedClearTest<ImpedanceTest> {};

TEST_P(ImpedanceTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, ImpedanceTypedClearTest,
    ::testing::Values(
        // A twelve-figure Z: its root's row prints smaller, inside the page.
        TypedClearCase{2, {{0, QStringLiteral("60000")}, {1, QStringLiteral("0.000001")}, {3, QStringLiteral("0.8")}}},
        // A reactance below a nano-ohm: its tail in exponent form, the XL row
        // prints whole inside the page.
        TypedClearCase{2, {{0, QStringLiteral("1.234567")}, {1, QStringLiteral("0.1234567")},
                           {2, QStringLiteral("0.000001234567")}, {3, QStringLiteral("0.0001234567")}}},
        // A large screen draws strokes on the enlarged pixels of the design
        // picture: the phase mark keeps clear of where the projection's ink
        // stands, not only of its line.
        TypedClearCase{5, {{3, QStringLiteral("0.04201")}}, TourSize::Screen1280x1024},
        // A resistance too long for the space before the inductor's turns at
        // the smallest size starts nearer the resistor's body instead of
        // running into the turns.
        TypedClearCase{5, {{0, QStringLiteral("0.1")}, {3, QStringLiteral("0.001")}, {2, QStringLiteral("0.000001")},
                           {1, QStringLiteral("1.0000001")}}},
        TypedClearCase{5, {{1, QStringLiteral("1.2345678")}}},
        // An inductance too long for the room before the capacitor's plates
        // even small: its number, and its unit below.
        TypedClearCase{5, {{0, QStringLiteral("0.1")}, {3, QStringLiteral("0.00100001")}}}));

// ---- Results that cannot be worked out ------------------------------------------------

class ImpedanceTypedTest : public ImpedanceTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ImpedanceTypedTest, ShowsTheLimitOrTheWordAndNoStaleValue)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ImpedanceTypedTest,
    ::testing::Values(
        // A reactance beyond single precision: the series impedance cannot
        // be worked out, the angle is the limit, +90 degrees.
        TypedCase{1, {{1, nearSingleMax()}}, {"XL = out of range", "Impedance Z = out of range",
                                              "Phase Angle " + Phi + "  90" + Degree},
                  {"= out of range"}},
        // No frequency: the capacitor's reactance is unbounded, so it carries
        // no current and the circuit is the resistor alone.
        TypedCase{6, {{2, zeroInSingle()}}, {"Xc = undefined", "Y = 10mS", "Z = 100R", "= 0S"},
                  {"undefined", "= 0 = 0S", "= 100 = 100R"}},
        // The admittance is carried with the figures the impedance needs:
        // 1 / 0.010005 is 99.95, where 1 / 0.01 is not; the picture's 1 / Y,
        // beside Y = 10mS, prints the number it divides too.
        TypedCase{6, {{1, "0"}}, {"Impedance (Z) = | 1 | Y | = | 1 | 0.010005 | = 99.95R"},
                  {"Impedance (Z) = | 1 | 0.010005 | = 99.95 = 99.95R"}},
        TypedCase{3, {{3, zeroInSingle()}}, {"Xc = undefined", "IC = 0A", "Z = 100R",
                                             "Phase " + Phi + " =  0" + Degree},
                  {"= 0.50 = 500mA"}},
        TypedCase{5, {{4, zeroInSingle()}}, {"Xc = undefined", "XL = 0R", "IL = undefined", "Z = 0R"}, {}},
        TypedCase{0, {{2, zeroInSingle()}}, {"Xc = undefined", "Impedance Z = undefined",
                                             "Phase Angle -90" + Degree},
                  {}},
        // A resistance that reads as 0: no resistor current can be worked
        // out, the parallel impedance is 0 and the series angle is -90°.
        TypedCase{3, {{1, zeroInSingle()}}, {"IR = undefined", "I = undefined", "Z = 0R"}, {"= undefined"}},
        TypedCase{0, {{0, zeroInSingle()}}, {"Phase Angle -90" + Degree}, {}}));

} // namespace
