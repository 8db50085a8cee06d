#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/Chart.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"
#include "shell/InputForm.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"
#include "topics/electrical/CircuitTheorems.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

class CircuitTheoremsTest : public TopicWindowFixture<CircuitTheorems> {
protected:
    CircuitTheoremsTest() : TopicWindowFixture(QStringLiteral("CircuitTheorems")) {}
};

// Texts that follow each other in a list, in order.
bool containsRun(const QStringList& texts, const QStringList& run)
{
    for (qsizetype at = 0; at + run.size() <= texts.size(); ++at) {
        if (texts.mid(at, run.size()) == run)
            return true;
    }
    return false;
}

QString joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | "));
}

// ---- Each sub-topic with its defaults ---------------------------------------

struct DefaultsCase {
    int subTopic;
    QString title;
    QStringList buttons;   // captions of the shown value buttons
    QStringList labels;    // and of their labels
    QList<int> toolbar;    // visible toolbar buttons
    QString action;        // caption of Trigger(0); empty when hidden
    int pageHeight;        // calculations page, pixels
    QStringList drawn;     // runs of texts the drawing shows
    QStringList worked;    // the calculations page, in full
};

void PrintTo(const DefaultsCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class CircuitTheoremsDefaultsTest : public CircuitTheoremsTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(CircuitTheoremsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);

    EXPECT_EQ(window->caption(), QStringLiteral("CIRCUIT THEOREMS:   ") + c.title);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(shownButtonCaptions(), c.buttons);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(visibleToolbarButtons(), c.toolbar);
    EXPECT_EQ(window->Trigger(0)->isHidden(), c.action.isEmpty());
    if (!c.action.isEmpty()) {
        EXPECT_EQ(window->Trigger(0)->caption(), c.action);
    }
    EXPECT_TRUE(window->Trigger(1)->isHidden());
    EXPECT_TRUE(window->Trigger(2)->isHidden());

    const QStringList drawn = picture();
    for (const QString& run : c.drawn)
        EXPECT_TRUE(containsRun(drawn, run.split(QStringLiteral(" | ")))) << run.toStdString() << "\n in " << joined(drawn).toStdString();
    EXPECT_EQ(joined(calculations()), joined(c.worked));
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(ActiveTopicForm.data(), window);
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

const QList<int> PrintCopyNotesCalculations = {1, 2, 3, 4, 6, 7};

INSTANTIATE_TEST_SUITE_P(
    SubTopics, CircuitTheoremsDefaultsTest,
    ::testing::Values(
        DefaultsCase{0,
                     QStringLiteral("Superposition Theorem 1."),
                     {"V1", "V2", "R1", "R2", "R3"},
                     {"25V", "32V", "5k", "2k", "3k"},
                     PrintCopyNotesCalculations,
                     "Short V1",
                     267,
                     {"V1 = 25V | V2 = 32V", "R2 || R3 = | R2 \u00D7 R3 | R2 + R3 | = 1.20k",
                      "Vb = V1 \u00D7 | R2 || R3 | R1 + (R2 || R3) | = 4.84V | Vb = 4.84V",
                      "Equivalent circuit with V2 shorted.", "Voltage across R3 | = Va + Vb = 20.32V",
                      "Current through R3 | = | Va + Vb | R3 | = 6.77mA"},
                     {"With V2 shorted.", "R2 || R3 =", "2000 \u00D7 3000", "2000 + 3000", "= 1200 = 1.20k",
                      "Vb = 25 \u00D7", "1200", "5000 + 1200", "= 4.84 = 4.84V", "With V1 shorted.", "R1 || R3 =",
                      "5000 \u00D7 3000", "5000 + 3000", "= 1875 = 1.88k", "Va = 32 \u00D7", "1875", "2000 + 1875",
                      "= 15.48 = 15.48V", "Voltage V(R3) = 15.48 +  4.84 = 20.32 = 20.32V",
                      "Current I(R3) =", "20.323", "3000", "= 0.006774 = 6.77mA"}},
        DefaultsCase{1,
                     QStringLiteral("Superposition Theorem 2."),
                     {"V1", "V2", "R1", "Ra", "Rb"},
                     {"25V", "32V", "5k", "2R", "3R"},
                     PrintCopyNotesCalculations,
                     "Voltage Aiding",
                     167,
                     {"R = 5ohms | Ra | 2R | Rb | 3R | R1 | 5k | V1 = 25V | V2 = 32V | + | -",
                      "Equivalent circuit with V2 shorted.", "Equivalent circuit with V1 shorted.",
                      "V2 = 32V | + | - | + | -", "= 12.50V", "= 15.99V", "VR = 12.50 - 15.99 = -3.49V | -3.49V"},
                     {"With V2 shorted.", "VR = 25 \u00D7", "5", "2 + 5 + 3", "= 12.50 = 12.50V", "With V1 shorted.",
                      "VR = 32 \u00D7", "5", "2 +  5", "\u00D7", "6.99", "6.99 + 3", "= 15.99 = 15.99V",
                      "VR = 12.50 - 15.99 = (-3.49) = -3.49V"}},
        DefaultsCase{2,
                     QStringLiteral("Constant Voltage Source."),
                     {"Vs", "Rs", "Rload"},
                     {"25V", "4.20R", "500R"},
                     PrintCopyNotesCalculations,
                     QString(),
                     234,
                     {"Rs | 4.20R | Rload | 500R | 24.79V | Vs = 25V | 49.58mA",
                      "Short circuit current Is = | Vs | Rs | = 5.95A",
                      "Iload = Is \u00D7 | Rs | Rs + Rload | = 49.58mA | or | Vs | Rs + Rload | = 49.58mA",
                      "Vload = Rload \u00D7 Iload = 24.79V", "Voltage appearing across Rs = Vs - Vload = 25 - 24.79175 = 208.25mV"},
                     {"Short circuit current Is =", "25", "4.20", "= 5.952 = 5.95A", "Iload = 5.952 \u00D7", "4.20",
                      "4.20 + 500", "= 0.04958 = 49.58mA", "or", "Iload =", "25", "4.20 + 500", "= 0.04958 = 49.58mA",
                      "Vload = 500 \u00D7 0.04958 = 24.79V", "Voltage appearing across Rs = Vs \u00D7 Rs / (Rs + Rload)", "= 25 \u00D7", "4.20",
                      "4.20 + 500", "= 0.20825 = 208.25mV"}},
        DefaultsCase{3,
                     QStringLiteral("Constant Current Generator."),
                     {"Is", "Rp", "Rload"},
                     {"300mA", "0.25R", "500R"},
                     PrintCopyNotesCalculations,
                     QString(),
                     167,
                     {"Rp | 0.25R | Rload | 500R | Is = 300mA | V = 74.96mV",
                      "V = Is \u00D7 | Rp \u00D7 Rload | Rp + Rload | = 74.96mV", "Iload = | V | Rload | = 149.93\u00B5A",
                      "IRp = | V | Rp | = 299.85mA", "Open circuit current = 300mA",
                      "Total generator current Is = IRp + Iload = 300mA"},
                     {"V = 0.30 \u00D7", "0.25 \u00D7 500", "0.25 + 500", "= 0.074963 = 74.96mV", "Iload =", "0.074963", "500",
                      "= 0.00014993 = 149.93\u00B5A", "IRp =", "0.074963", "0.25", "= 0.29985 = 299.85mA",
                      "Total generator current Is = 0.29985 + 0.00014993 = 0.30 = 300mA"}},
        DefaultsCase{4,
                     QStringLiteral("Th\u00E9venin's Theorem 1."),
                     {"Vin", "R1", "R2", "Iload"},
                     {"25V", "5k", "2k", "2.50mA"},
                     PrintCopyNotesCalculations,
                     QString(),
                     167,
                     {"25V | 7.14V | Voltage divider without load.", "R | TH | 1.43k | 7.14V | Iload = 2.50mA | 3.57V | Rload | 1.43k",
                      "Vout = Vin \u00D7 | R2 | R1 + R2 | = 7.14V", "R | TH |  = | R1 \u00D7 R2 | R1 + R2 | = 1.43k",
                      "Vload = Vout - (Iload \u00D7 | R | TH | ) = 3.57V", "Vload | Rload = | Iload | = 1.43k"},
                     {"Vout = 25 \u00D7", "2000", "5000 + 2000", "= 7.14 = 7.14V", "R", "TH", " =", "5000 \u00D7 2000",
                      "5000 + 2000", "= 1428.57 = 1.43k", "Vload = 7.14  - (0.0025 \u00D7 1428.57) = 3.57 = 3.57V",
                      "Rload =", "3.57143", "0.0025", "= 1428.57 = 1.43k"}},
        DefaultsCase{5,
                     QStringLiteral("Th\u00E9venin's Theorem 2."),
                     {"V", "Rs", "R1", "R2"},
                     {"25V", "4.20R", "5k", "2k"},
                     PrintCopyNotesCalculations,
                     QString(),
                     148,
                     {"Rs | 4.20R | R1 | 5k | R2 | 2k | Rload | 25V | 24.98V", "Rint | 4.20R", "R | TH | 2k",
                      "Equivalent generator source. | 24.98V | Rload",
                      "V | TH |  = V \u00D7 | R1 | Rs + R1 | = 24.98V", "R | TH |  = | Rs \u00D7 R1 | Rs + R1 | + R2 = 2k"},
                     {"V", "TH", " = 25 \u00D7", "5000", "4.20 +  5000", "= 24.98 = 24.98V", "R", "TH", " =",
                      "4.20 \u00D7 5000", "4.20 +  5000", "+ 2000 = 2004.20 = 2k"}},
        DefaultsCase{6,
                     QStringLiteral("Norton's Theorem."),
                     {"Vin", "R1", "R2", "R3", "Rload"},
                     {"25V", "5k", "2k", "3k", "500R"},
                     PrintCopyNotesCalculations,
                     QString(),
                     267,
                     {"Vin = 25V | I = 4.03mA | In = 1.61mA | Short | circuit. | a | b | c | d | V | TH |  = 7.14V",
                      "Rn | 4.43k | Rload | 500R | I | n |  = 1.61mA | Norton equivalent circuit. | e | f | 724.64mV",
                      "Requiv (ab) = R1 + | R2 \u00D7 R3 | R2 + R3 | = 6.20k", "I = | Vin | Requiv | = 4.03mA",
                      "In = I \u00D7 | R2 | R2 + R3 | = 1.61mA", "Th\u00E9venin R | TH |  = | R1 \u00D7 R2 | R1 + R2 | + R3 = 4.43k",
                      "V(ef) = In \u00D7 | Rn \u00D7 Rload | Rn + Rload | = 724.64mV", "Iload = | V(cd) | Rload | = 1.45mA"},
                     {"Requiv (ab) = 5000 +", "2000 \u00D7 3000", "2000 + 3000", "= 6200 = 6.20k", "I =", "25", "6200",
                      "= 0.004032 = 4.03mA", "In = 0.004032 \u00D7", "2000", "2000 + 3000", "= 0.001613 = 1.61mA",
                      "Th\u00E9venin V", "TH", " = 25 \u00D7", "2000", "5000 + 2000", "= 7.14 = 7.14V", "Th\u00E9venin R",
                      "TH", " =", "5000 \u00D7 2000", "5000 + 2000", "+ 3000 = 4428.57 = 4.43k", "V(ef) = 0.0016129 \u00D7",
                      "4428.57 \u00D7 500", "4428.57 + 500", "= 0.72464 = 724.64mV", "Iload =", "0.7246", "500",
                      "= 0.001449 = 1.45mA"}},
        DefaultsCase{7,
                     QStringLiteral("Maximum Power Transfer."),
                     {"Vs", "Rs", "Rload"},
                     {"25V", "4.20R", "500R"},
                     {1, 2, 3, 4, 5, 6, 7},
                     QString(),
                     167,
                     {"Th\u00E9venin's equivalent voltage source | Rload | 500R | Vs = 25V | 49.58mA",
                      "I = | Vs | Rs + RL | = 0.04958A", "Actual Power transfer = I\u00B2 \u00D7 RL | = 1.23W",
                      "Imax = | Vs | Rs | = 5.95A | (when Rload = 0)",
                      // Imax carries the figures that give the power: 5.95
                      // would give 37.17W.
                      "Max Available Power = Imax\u00B2 \u00D7 Rs / 4 | = 5.952\u00B2 \u00D7 4.20 / 4 = 37.20W"},
                     {"I =", "25", "4.20 + 500", "= 0.04958 = 49.58mA", "Actual Power transfer = 0.04958\u00B2 \u00D7 500",
                      // Imax's row restates the figures the power's row carries.
                      "= 1.23 = 1.23W", "Imax =", "25", "4.20", "= 5.952 = 5.95A",
                      "Max Available Power = 5.952 \u00B2 \u00D7 4.20 / 4 = 37.20 = 37.20W"}}));

// ---- Value buttons ----------------------------------------------------------------

TEST_F(CircuitTheoremsTest, ValueButtonsAskForTheKindOfTheirValue)
{
    const QString v = QStringLiteral("Positive Voltage.");
    const QString r = QStringLiteral("Resistance.");
    const QString i = QStringLiteral("Current.");
    const QList<QStringList> kinds = {{v, v, r, r, r}, {v, v, r, r, r}, {v, r, r}, {i, r, r},
                                      {v, r, r, i},    {v, r, r, r},    {v, r, r, r, r}, {v, r, r}};
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        SCOPED_TRACE(subTopic);
        ASSERT_NE(open(subTopic), nullptr);
        QStringList asked;
        for (int index : shownPairs()) {
            ASSERT_TRUE(pressValueButton(window, index));
            asked << InputValueType;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
        EXPECT_EQ(asked, kinds[subTopic]);
    }
}

class CircuitTheoremsEntryTest : public CircuitTheoremsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(CircuitTheoremsEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, CircuitTheoremsEntryTest,
    ::testing::Values(
        // V2 changes Va, the sum and the current, but not Vb.
        EntryCase{0, 1, "64", "64V", {"= 4.84 = 4.84V", "= 30.97 = 30.97V", "Voltage V(R3) = 30.97 +  4.84 = 35.81 = 35.81V"},
                  {"= Va + Vb = 35.81V", "= 11.94mA"}},
        EntryCase{0, 4, "1000", "1k", {"= 833.33 = 833.33R"}, {"= 666.67R", "= 12.35mA"}},
        // A very large R1 leaves the plain series circuit: 5 x V / (Ra + 5 + Rb).
        EntryCase{1, 2, "15000000", "15M", {"VR = 12.50 - 16 = (-3.50) = -3.50V"}, {"= 12.50V", "= 16V"}},
        EntryCase{2, 2, "4.2", "4.20R", {"= 2.98 = 2.98A"}, {"Vload = Rload \u00D7 Iload = 12.50V"}},
        EntryCase{3, 0, "1", "1A", {}, {"V = 249.88mV", "Total generator current Is = IRp + Iload = 1A"}},
        // The branch currents add up to the typed Is, printed with every
        // figure typed.
        EntryCase{3, 0, "1.005", "1.005A", {"Total generator current Is = 1.003 + 0.002006 = 1.005 = 1.005A"}, {"Total generator current Is = IRp + Iload = 1.005A"}, {}, -1,
                  {{1, "1"}}},
        EntryCase{4, 2, "5000", "5k", {"= 2500 = 2.50k"}, {"6.25V", "2.50k"}},
        // The picture's Vload carries the figures its Rload = Vload / Iload needs
        // (7.13 / 0.00001 gave 713k, not 712.86k), Vout those that give it.
        EntryCase{4, 3, "0.00001", "10\u00B5A",
                  {"= 7.1429 = 7.14V", "Vload = 7.1429  - (1E-05 \u00D7 1428.57) = 7.1286 = 7.13V"},
                  {"= 7.1429 = 7.14V", ") = 7.1286 = 7.13V", "= 712.86k"}},
        // The load current as typed, the figures Vload is worked from (1.23mA
        // gave 7.14 - 0.00123 x 1428.57 = 5.39V, not 5.38V).
        EntryCase{4, 3, "0.001234", "1.234mA", {"Vload = 7.14  - (0.001234 \u00D7 1428.57) = 5.38 = 5.38V"},
                  {"Iload = 1.234mA", ") = 5.38V"}},
        EntryCase{5, 1, "5000", "5k", {"+ 2000 = 4500 = 4.50k"}, {"= 12.50V"}},
        EntryCase{6, 4, "10000", "10k", {"= 4.95 = 4.95V"}, {"4.95V", "= 495.05\u00B5A"}},
        // A load equal to Rs takes a quarter of the power available.
        EntryCase{7, 2, "4.2", "4.20R", {}, {"= 5.952\u00B2 \u00D7 4.20 / 4 = 37.20W", "Max Available Power = Imax\u00B2 \u00D7 Rs / 4"}}));

// The superposition, source and maximum-power sub-topics take the size of a
// number; the Thévenin and Norton sub-topics keep its sign.  Negative numbers
// cannot be typed, only pasted into the value-entry window.
TEST_F(CircuitTheoremsTest, PastedNegativeNumbersKeepTheirSignOnlyWhereTheSubTopicTakesIt)
{
    const auto paste = [&](int index, const QString& text) {
        ASSERT_TRUE(pressValueButton(window, index));
        auto* entry = dynamic_cast<InputForm*>(registry().loadedForm(QStringLiteral("InputForm")));
        ASSERT_NE(entry, nullptr);
        entry->InputValue->setText(text);
        ASSERT_TRUE(valueEntry().pressOk());
    };
    ASSERT_NE(open(2), nullptr);
    paste(0, QStringLiteral("-10"));
    EXPECT_FLOAT_EQ(window->SourceVoltage, 10);
    ASSERT_NE(open(7), nullptr);
    paste(2, QStringLiteral("-100"));
    EXPECT_FLOAT_EQ(window->Rload, 100);
    ASSERT_NE(open(6), nullptr);
    paste(3, QStringLiteral("-1000"));
    EXPECT_FLOAT_EQ(window->R3, -1000);
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// Every set-up restores all twelve values, whichever sub-topic set them.
TEST_F(CircuitTheoremsTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1000")));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("1k"));
    window->results();
    EXPECT_FLOAT_EQ(window->R1, 1000);

    ASSERT_EQ(open(6), window);
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("5k"));
    EXPECT_TRUE(picture().contains(QStringLiteral("= 6.20k")));

    const double defaults[] = {25, 32, 5000, 2000, 3000, 0.25, 4.2, 0.3, 2, 3, 0.0025, 500};
    ASSERT_EQ(open(0), window);
    const double values[] = {window->SourceVoltage, window->V2, window->R1, window->R2, window->R3, window->Rp,
                            window->Rs, window->Is, window->Ra, window->Rb, window->Iload, window->Rload};
    for (size_t index = 0; index < std::size(defaults); ++index)
        EXPECT_FLOAT_EQ(values[index], defaults[index]) << index;
}

// ---- The superposition case button ---------------------------------------------------

TEST_F(CircuitTheoremsTest, CaseButtonSwapsTheEquivalentCircuitAndLastsAcrossSubTopics)
{
    ASSERT_NE(open(0), nullptr);
    const QStringList worked = calculations();
    EXPECT_TRUE(picture().contains(QStringLiteral("Equivalent circuit with V2 shorted.")));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Short V2"));
    EXPECT_TRUE(containsRun(picture(), {"= 15.48V", "Va = 15.48V", "Equivalent circuit with V1 shorted."}));
    EXPECT_TRUE(picture().contains(QStringLiteral("= Va + Vb = 20.32V")));
    EXPECT_EQ(calculations(), worked);

    // The case lasts through a set-up: the second example opens aiding.
    ASSERT_EQ(open(1), window);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Voltage Opposing"));
    EXPECT_TRUE(containsRun(picture(), {"V2 = 32V", "-", "+", "-", "+"}));
    EXPECT_TRUE(picture().contains(QStringLiteral("VR = 12.502 + 15.993 = 28.50V")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("VR = 12.502 + 15.993 = 28.50 = 28.50V")));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Voltage Aiding"));
    EXPECT_TRUE(picture().contains(QStringLiteral("VR = 12.50 - 15.99 = -3.49V")));
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_EQ(open(0), window);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Short V2"));
}

// ---- Thévenin's theorem 1: the load current decides the load ------------------------

struct LoadCase {
    QStringList typed;     // Vin, R1, R2, Iload in turn; empty keeps a value
    bool message;          // the negative-voltage message
    double rload;           // the window's Rload afterwards
    QString loadLabel;     // the text after the load's "Rload" on the drawing
    QStringList worked;    // rows of the calculations page
};

TEST_F(CircuitTheoremsTest, TheveninLoadFollowsTheLoadCurrent)
{
    // The loaded terminal voltage is the load's, not the Thévenin voltage
    // (the open-circuit Vout the generator shows).
    const QString message = QStringLiteral("Your inputs have produced a negative load voltage: Iload \u00D7 RTH is "
                                           "greater than the Th\u00E9venin voltage.");
    const LoadCase cases[] = {
        // A load voltage of exactly 0: the message, and a load of 0 on the
        // resistor as on the page.
        {{"2", "1", "1", "2"}, true, 0, "0R", {"Vload = 1  - (2 \u00D7 0.50) = 0 = 0V"}},
        // A load voltage below 0: the message; the resistor shows the page's
        // value, its sign kept.
        {{"", "", "", "0.01"}, true, -714.2857, "-714.29R", {"Rload =", "(-7.1429)", "0.01", "= (-714.29) = -714.29R"}},
        // No load current: an open-circuit load, "undefined", never the one drawn before.
        {{"", "", "", "0"}, false, 0, "undefined", {"Rload =", "7.14", "0", "= undefined"}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.typed.join(QLatin1Char(',')).toStdString());
        ASSERT_NE(open(4), nullptr);
        EXPECT_NEAR(window->Rload, 1428.571, 0.01);
        messageBoxes().clear();
        for (int index = 0; index < c.typed.size(); ++index) {
            if (!c.typed[index].isEmpty()) {
                ASSERT_TRUE(enterValue(window, index, c.typed[index]));
            }
        }
        window->results();
        EXPECT_NEAR(window->Rload, c.rload, 0.01);
        const QStringList drawn = picture();
        const qsizetype load = drawn.lastIndexOf(QStringLiteral("Rload"), drawn.indexOf(QStringLiteral("Th\u00E9venin")));
        ASSERT_GE(load, 0);
        EXPECT_EQ(drawn.value(load + 1), c.loadLabel);
        EXPECT_TRUE(containsRun(calculations(), c.worked)) << joined(calculations()).toStdString();
        bool sawMessage = false;
        for (const auto& shown : messageBoxes().messages()) {
            EXPECT_EQ(shown.text, message);
            EXPECT_EQ(shown.title, QStringLiteral("Circuit results error."));
            sawMessage = true;
        }
        EXPECT_EQ(sawMessage, c.message);
    }
}

// ---- Thévenin's theorem 2: a failing step leaves the rest of the drawing -----------

TEST_F(CircuitTheoremsTest, TheveninTwoDrawsInFullWhenRsAndR1CancelOut)
{
    ASSERT_NE(open(5), nullptr);
    window->R1 = -4.2; // R1 + Rs = 0: both Thévenin values fail
    window->results();
    const QStringList drawn = picture();
    // No value left from an earlier step stands for them: each prints the word.
    EXPECT_TRUE(containsRun(drawn, {"Equivalent generator source.", "undefined", "Rload"})) << joined(drawn).toStdString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("+ R2 = undefined")));
    EXPECT_EQ(calculations().size(), 12);
    EXPECT_TRUE(calculations().contains(QStringLiteral("+ 2000 = undefined")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("4.20 + (-4.20)")));
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
}

// ---- Norton: a step that fails prints its word down the chain ---------------------

struct NortonFailureCase {
    double r1, r2, r3;
    QStringList drawn;  // a run of texts the picture shows
    QStringList worked; // and one of the calculations page
};

TEST_F(CircuitTheoremsTest, NortonRowsThatCannotBeWorkedOutPrintTheirWord)
{
    const NortonFailureCase cases[] = {
        // R2 + R3 = 0: R2 || R3 has no value, and neither has anything worked from it.
        {5000, 2000, -2000,
         {"Vin = 25V", "I = undefined", "In = undefined"},
         {"I =", "25", "undefined", "= undefined", "In = undefined \u00D7"}},
        // R1 + R2 = 0: neither Rn nor the Thévenin voltage has a value; I and In have.
        {5000, -5000, 3000,
         {"V", "TH", " = undefined", "Rn", "undefined"},
         {"+ 3000 = undefined", "V(ef) = 0.005 \u00D7", "undefined \u00D7 500", "undefined + 500", "= undefined"}},
    };
    for (const NortonFailureCase& c : cases) {
        SCOPED_TRACE(c.r2);
        ASSERT_NE(open(6), nullptr);
        window->R1 = c.r1;
        window->R2 = c.r2;
        window->R3 = c.r3;
        window->results();
        EXPECT_TRUE(containsRun(picture(), c.drawn)) << joined(picture()).toStdString();
        EXPECT_TRUE(containsRun(calculations(), c.worked)) << joined(calculations()).toStdString();
    }
}

// ---- Load currents written by the current generator and Norton --------------------

TEST_F(CircuitTheoremsTest, LoadCurrentsAreWrittenFromTheInputsAlone)
{
    ASSERT_NE(open(3), nullptr);
    EXPECT_NEAR(window->Iload, 0.00014993, 1e-8);
    const QStringList first = picture();
    window->results();
    EXPECT_EQ(picture(), first);

    ASSERT_NE(open(6), nullptr);
    EXPECT_NEAR(window->Iload, 0.00144928, 1e-7);
    const QStringList norton = picture();
    window->results();
    EXPECT_EQ(picture(), norton);

    // A load that reads as 0 ohms shorts the Norton generator: it carries
    // all of In, not the current before.
    ASSERT_TRUE(enterValue(window, 4, zeroInSingle()));
    EXPECT_NEAR(window->Iload, 0.0016129, 1e-7);
    EXPECT_TRUE(containsRun(picture(), {"Iload =", "V(cd)", "Rload", "= 1.61mA"}));
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

// ---- Maximum power transfer and the graph window --------------------------------------

TEST_F(CircuitTheoremsTest, MaximumPowerTransferFillsTheGraphWindow)
{
    ASSERT_NE(open(7), nullptr);
    Plotform* plot = graphWindow();
    ASSERT_NE(plot, nullptr);
    EXPECT_FALSE(plot->isShown());
    EXPECT_EQ(ActiveTopicForm.data(), window);
    EXPECT_EQ(pictureTexts(plot, QStringLiteral("Picture1")),
              (QStringList{"Maximum power transfer occurs when RL = Rs.", "Rs = 4.20R", "RL = 500R",
                           "Actual power transfer = 1.23W"}));
    Chart* chart = plot->MSChart1;
    EXPECT_EQ(chart->categoryTitle(), QStringLiteral("Resistance"));
    EXPECT_EQ(chart->valueTitle(), QStringLiteral("Power W"));
    EXPECT_EQ(chart->rowLabel(1), QStringLiteral("0R"));
    EXPECT_EQ(chart->rowLabel(2), QStringLiteral("0R"));
    EXPECT_EQ(chart->rowLabel(3), QStringLiteral("5R"));
    EXPECT_EQ(chart->rowLabel(101), QStringLiteral("495R"));
    EXPECT_NEAR(chart->value(3, 1), 36.9, 0.05);
    EXPECT_NEAR(chart->value(101, 1), 1.24, 0.01);
    EXPECT_EQ(chart->seriesColour(1), platform::rgb(255, 0, 0));
}

// The strip over the graph states the power the picture states: a power
// past the range is "out of range" there too, not the 0W it was kept at.
TEST_F(CircuitTheoremsTest, GraphStripStatesThePicturesPower)
{
    ASSERT_NE(open(7), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1000000000000000000000000000000")));
    EXPECT_TRUE(containsRun(picture(), {"Actual Power transfer = I² × RL", "= out of range"}));
    const QStringList strip = pictureTexts(graphWindow(), QStringLiteral("Picture1"));
    EXPECT_TRUE(strip.contains(QStringLiteral("Actual power transfer = out of range"))) << strip.join(u'|').toStdString();
}

TEST_F(CircuitTheoremsTest, GraphScaleAndLabelsFollowTheLoad)
{
    struct GraphCase {
        QString source;
        QString load;
        QString title;
        QString thirdLabel; // two sweep steps from 0
    };
    const GraphCase cases[] = {
        {"1", "1000000", "Power \u00B5W", "20k"},
        {"25", "4.2", "Power W", "0.084R"},
        {"1", "10", "Power mW", "0.20R"},
        // A row's label is the load its power is worked at (0.21R, not 0R).
        {"1", "10.5", "Power mW", "0.21R"},
        {"1", "50", "Power mW", "1R"},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.load.toStdString());
        ASSERT_NE(open(7), nullptr);
        ASSERT_TRUE(enterValue(window, 0, c.source));
        ASSERT_TRUE(enterValue(window, 2, c.load));
        Chart* chart = graphWindow()->MSChart1;
        EXPECT_EQ(chart->valueTitle(), c.title);
        EXPECT_EQ(chart->rowLabel(4), c.thirdLabel);
    }
}

TEST_F(CircuitTheoremsTest, OnlyMaximumPowerTransferOffersTheGraphAndEverySetUpClosesIt)
{
    ASSERT_NE(open(7), nullptr);
    EXPECT_TRUE(visibleToolbarButtons().contains(5));
    ASSERT_NE(registry().show(QStringLiteral("Plotform")), nullptr);
    ASSERT_NE(open(2), nullptr);
    processEvents();
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("Plotform")));
    EXPECT_FALSE(visibleToolbarButtons().contains(5));
}

// ---- Robustness ------------------------------------------------------------------------

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number, only the messages that belong to the entries.
TEST_F(CircuitTheoremsTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"),   QStringLiteral("-1"),  QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(),             QString(60, QLatin1Char('9')),
                                 zeroInSingle(),          QStringLiteral("3") + QString(38, QLatin1Char('0'))};
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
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
                for (const auto& message : messageBoxes().messages())
                    EXPECT_TRUE(message.title == QStringLiteral("Input changed.")
                                || message.title == QStringLiteral("Circuit results error.")
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
                EXPECT_EQ(CurrentPicture, window->Picture1);
            }
        }
        ASSERT_TRUE(pressActionButton(window, 0) || subTopic > 1);
    }
}

// Maximum power transfer also fills the graph window's chart on every
// redraw, which takes most of its time.
TEST_F(CircuitTheoremsTest, RedrawIsQuick)
{
    for (int subTopic = 0; subTopic < 8; ++subTopic) {
        const double limit = subTopic == 7 ? 30 : 5;
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(bestRedrawMs(), timeLimit(limit)) << subTopic;
    }
}

// ---- Notes ---------------------------------------------------------------------------

TEST_F(CircuitTheoremsTest, NotesFollowTheSubTopic)
{
    struct NotesCase {
        int subTopic;
        int paragraphs;
        int quoted; // a paragraph given word for word
        QString text;
    };
    const NotesCase cases[] = {
        {0, 4, 3, "Circuit currents can be found by applying Ohm's Law."},
        {1, 4, 1, "The generator internal resistance must remain in circuit when its associated generator is shorted."},
        {2, 4, 0, QString()},
        {3, 3, 1, "When the load is removed all the available current flows through Rp. As the load current increases "
                  "so the current in Rp is reduced."},
        {4, 4, 0, QString()},
        {5, 4, 3, "Ohm's Law can now be applied across the load to find the current, resistance or power dissipated "
                  "in the output circuit."},
        {6, 4, 1, "To explain this circuit we combine both Th\u00E9venin and Norton theorems."},
        {7, 4, 1, "This is shown by graphing the power delivered to the load against possible values of RL, using the "
                  "formula I\u00B2 \u00D7 RLoad"},
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(notes[index].isEmpty(), index >= c.paragraphs) << index;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(notes[c.quoted], c.text);
        }
        EXPECT_EQ(registry().loadedForm(QStringLiteral("Theory"))->caption(), window->caption());
    }
}

// ---- Results that cannot be worked out --------------------------------------------
// A shorted branch of a current generator carries the whole generator current
// and the other branch none; a load that cannot be worked out shows
// "undefined" or "out of range" in its value's place, never 0 or an earlier
// value.

class CircuitTheoremsUnworkableTest : public CircuitTheoremsTest,
                                       public ::testing::WithParamInterface<TypedCase> {};

TEST_P(CircuitTheoremsUnworkableTest, ShowsTheLimitOrTheWord)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, CircuitTheoremsUnworkableTest,
    ::testing::Values(
        // A shorted R3 carries both sources' short-circuit currents, 25/5000 + 32/2000.
        TypedCase{0, {{4, zeroInSingle()}}, {"Current through R3 | = V1 / R1 + V2 / R2 = 21mA"}, {"= 21mA"}},
        // With R1 shorted too, V1 drives an unbounded current.
        TypedCase{0, {{2, zeroInSingle()}, {4, zeroInSingle()}}, {"R3 | = undefined"}, {"= undefined"}},
        // A source without internal resistance: no finite short-circuit current,
        // while the load still takes Vs / Rload.
        TypedCase{2, {{1, zeroInSingle()}}, {"Rs | = undefined", "Rs + Rload | = 50mA | or"},
                  {"Short circuit current Is = | 25 | 0 | = undefined", "Iload = undefined \u00D7"}},
        // Rs and the load both shorted: a short across the source.
        TypedCase{2, {{1, zeroInSingle()}, {2, zeroInSingle()}},
                  {"Vload = Rload \u00D7 Iload = undefined", "Voltage appearing across Rs = Vs - Vload = undefined"},
                  {"= 25 \u00D7 | 0 | 0 + 0 | = undefined"}},
        // A shorted load takes all of Is; Rp carries none.
        TypedCase{3, {{2, zeroInSingle()}},
                  {"Rload | = 300mA", "Rp | = 0A", "Is = IRp + Iload = 300mA"},
                  {"= 0.30 = 300mA", "Total generator current Is = 0 + 0.30 = 0.30 = 300mA"}},
        // A shorted Rp takes all of Is; the load carries none.
        TypedCase{3, {{1, zeroInSingle()}}, {"Rload | = 0A", "Rp | = 300mA"}, {"= 0.30 = 300mA"}},
        // Both shorted: the split of Is cannot be worked out.
        TypedCase{3, {{1, zeroInSingle()}, {2, zeroInSingle()}},
                  {"Rload | = undefined", "Rp | = undefined", "Is = IRp + Iload = undefined"},
                  {"Total generator current Is = undefined + undefined = undefined"}},
        // No load current: the load is an open circuit of no finite resistance.
        TypedCase{4, {{3, zeroInSingle()}}, {"Rload | undefined", "Iload | = undefined"}, {"= undefined"}},
        // A shorted load across the Norton generator carries all of In.
        TypedCase{6, {{4, zeroInSingle()}}, {"Rload | = 1.61mA"}, {"= 0.001613 = 1.61mA"}},
        // A result at a half rounds away from zero from its true value, not
        // from the single's: 12.15 V across 5 R of 6 R is 10.125 V.
        TypedCase{2, {{0, "12.15"}, {1, "1"}, {2, "5"}}, {"Vload = Rload \u00D7 Iload = 10.13V"},
                  {"= 10.13V"}},
        // Va and Vb print with the figures their sum needs, and R1 || R3 with
        // those Va then needs: 16.04 + 4.84 would give 20.88, not 20.87.
        TypedCase{0, {{1, "33.14"}}, {"= 4.839V | Vb = 4.839V", "= Va + Vb = 20.87V"},
                  {"= 4.839 = 4.839V", "= 16.035 = 16.035V", "Voltage V(R3) = 16.035 +  4.839 = 20.87 = 20.87V"}},
        // Vs prints as typed beside the current worked from it: 7.82 / 604.2
        // would give 0.0129427, not 0.0129345.
        TypedCase{7, {{0, "7.815"}, {2, "600"}}, {"Vs = 7.815V"}, {}},
        // The current's restated number reads as its display text.
        TypedCase{7, {{0, "1"}, {1, "0.01"}, {2, "7800"}}, {"Rs + RL | = 0.000128205A"}, {"= 0.0001282 = 128.20"}}));

// Maximum power transfer at a huge source with no source resistance: the
// actual power's value ends a clear gap before "Max Available Power", and
// that row ends inside the picture, normal and maximised.
TEST_F(CircuitTheoremsTest, PowerRowsKeepApartAndInside)
{
    const FitRecording recording;
    for (const TourSize size : {TourSize::Default, TourSize::Maximised1280x1024}) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(7), nullptr);
        showAtTourSize(window, size);
        ASSERT_TRUE(enterValue(window, 0, QStringLiteral("999999")));
        ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
        const QVector<TextLogEntry>& texts = window->Picture1->textLog();
        const auto starting = [&](const char* start) {
            return std::find_if(texts.begin(), texts.end(),
                                [&](const TextLogEntry& e) { return e.text.startsWith(QString::fromUtf8(start)); });
        };
        const auto actual = std::find_if(starting("Actual Power transfer"), texts.end(),
                                         [](const TextLogEntry& e) { return e.text.startsWith(u'='); });
        const auto available = starting("Max Available Power");
        ASSERT_NE(actual, texts.end());
        ASSERT_NE(available, texts.end());
        EXPECT_GE(available->ink.left() - actual->ink.right(), 4.0) << qPrintable(tourSizeName(size));
        EXPECT_EQ(shownFitFindings(window, window->formName(), 7).filter(QStringLiteral("Picture1")), QStringList())
            << qPrintable(tourSizeName(size));
    }
}

// Maximum power transfer at the ends of its values' ranges, at each size
// the tour draws: the powers step up to MW and GW, the first column's texts
// end a clear gap before the second column's on their rows, and every text
// ends inside the picture (a long value prints smaller or on the row below).
// The arrow's current and the page's row print one current, worked once in
// full: 999999 / 0.002 is 499999500A (the page's single gave 499999476.2513A),
// and both powers 249999.50GW.
TEST_F(CircuitTheoremsTest, MaximumPowerCurrentReadsAlikeOnPictureAndPage)
{
    checkTyped(TypedCase{7,
                         {{0, "999999"}, {1, "0.001"}, {2, "0.001"}},
                         {"499999500A", "= 249999.50GW"},
                         {"= 499999500 = 499999500A", "= 249999.50GW"}});
}

class MaximumPowerRows : public TypedClearTest<CircuitTheoremsTest> {};

TEST_P(MaximumPowerRows, KeepApartAndInside)
{
    checkTextsStayClear(QStringLiteral("Picture1"));
    constexpr double Gap = 4;
    const PictureBox& pic = *window->Picture1;
    const double rightEdge = pic.scaleLeft() + pic.scaleWidth();
    const double secondColumn = 300 + 60; // the column's x and the picture's offset
    QStringList powers;
    for (const TextLogEntry& left : pic.textLog()) {
        if (!left.visible || left.ink.isEmpty())
            continue;
        // A thousand kW or more reads in MW or GW.
        static const QRegularExpression thousandsOfKilowatts(QStringLiteral("(\\d{4,}(\\.\\d+)?|E\\+\\d+)kW"));
        if (left.text.contains(thousandsOfKilowatts))
            powers << left.text;
        EXPECT_LE(left.ink.right(), rightEdge - 2) << left.text.toStdString();
        if (left.ink.left() >= secondColumn)
            continue;
        for (const TextLogEntry& right : pic.textLog()) {
            if (right.visible && !right.ink.isEmpty() && right.ink.left() >= secondColumn
                && right.ink.top() < left.ink.bottom() && left.ink.top() < right.ink.bottom())
                EXPECT_GE(right.ink.left() - left.ink.right(), Gap)
                    << left.text.toStdString() << " | " << right.text.toStdString();
        }
    }
    EXPECT_EQ(powers, QStringList());
}

std::vector<TypedClearCase> maximumPowerRangeEnds()
{
    const QList<QList<QPair<int, QString>>> entries = {
        {{0, "999999"}, {1, "0"}},
        {{0, "999999"}, {1, "0"}, {2, "47"}},
        {{0, "1" + QString(18, u'0')}, {1, "0.001"}, {2, "0.003"}},
        {{0, "1" + QString(19, u'0')}, {1, "1"}, {2, "1"}},
        {{0, nearSingleMax()}},
    };
    std::vector<TypedClearCase> cases;
    for (const TourSize size : AllTourSizes)
        for (const auto& typed : entries)
            cases.push_back({7, typed, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RangeEnds, MaximumPowerRows, ::testing::ValuesIn(maximumPowerRangeEnds()));

// ---- Texts clear of the figure at typed values ----------------------------------------

class CircuitTheoremsTypedClearTest : public TypedClearTest<CircuitTheoremsTest> {};

TEST_P(CircuitTheoremsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CircuitTheoremsTypedClearTest,
    ::testing::Values(
        // Wide source voltages inside the equivalent circuits' loops.
        TypedClearCase{1, {{0, "0.1001"}}}, TypedClearCase{1, {{0, "0.1"}, {1, "0.1001"}}},
        // Superposition 2's second contribution prints at one size inside
        // the page ("= 0.004764 = 4.76mV" ran past its edge).
        TypedClearCase{1, {{1, "0.10006"}, {4, "0.010005"}, {3, "100.01"}}},
        // A long Norton current beside the current source.
        TypedClearCase{6, {{0, "0.1"}, {1, "10000"}, {2, "10"}, {3, "100000"}}},
        // Superposition: a ten-figure sum of Va and Vb prints whole inside
        // the page.
        TypedClearCase{0, {{4, "65.6"}, {1, "4.818"}, {3, "5000"}, {2, "71920"}}},
        // Thévenin with a load: Vout and Vload restated with the figures the
        // next row needs print smaller where they would reach RTH's column
        // (= 2.74999698E-05 = 27.50µV), the box (= 0.099293 = 99.29mV) or
        // the page's edge.
        TypedClearCase{4, {{2, "0.0055"}}},
        TypedClearCase{4, {{0, "0.1002"}, {1, "7"}, {2, "15000"}, {3, "0.000123"}}},
        // Thévenin 2: a seven-figure generator voltage between the generator's
        // box and the generator, its unit on the line below.
        TypedClearCase{5, {{1, "0.01"}, {0, "0.1000001"}}},
        // Superposition: a seven-figure V1 between its source's wire and R3's
        // lead, its unit on the line below.
        TypedClearCase{0, {{1, "0.1"}, {0, "0.1000001"}}},
        // Norton: a long Vin between its source's wire and R2's body.
        TypedClearCase{6, {{2, "10"}, {1, "10"}, {0, "0.10000003"}}},
        // Thévenin with a load: a long load current between its arrow's heads.
        TypedClearCase{4, {{3, "0.0000100001"}}}));

// Every resistor of a sub-topic at once with a value of many figures:
// each value keeps to its own room, clear of the wires and names beside it.
std::vector<TypedClearCase> longResistorValues()
{
    const std::vector<std::pair<int, std::vector<int>>> resistors
        = {{0, {2, 3, 4}}, {1, {2, 3, 4}}, {2, {1, 2}}, {3, {1, 2}}, {4, {1, 2}}, {5, {1, 2, 3}}, {6, {1, 2, 3, 4}},
           {7, {1, 2}}};
    std::vector<TypedClearCase> cases;
    for (const auto& [subTopic, buttons] : resistors) {
        for (const char* value : {"10.000001", "0.010000001"}) {
            TypedClearCase c{subTopic, {}};
            for (int button : buttons)
                c.entries.append({button, QString::fromLatin1(value)});
            cases.push_back(c);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(LongResistors, CircuitTheoremsTypedClearTest, ::testing::ValuesIn(longResistorValues()));

// ---- Worked lines that hold at typed values ----------------------------------------

class CircuitTheoremsTypedStepsTest : public TypedClearTest<CircuitTheoremsTest> {};

TEST_P(CircuitTheoremsTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CircuitTheoremsTypedStepsTest,
    ::testing::Values(
        // Constant current generator: a load current in exponent form takes
        // V with seven figures; V's own row restates it with them, so that
        // the page holds one V, worked where it stands (0.0003998001 is no
        // noise beside 0.0004).
        TypedClearCase{3, {{0, "0.0016"}}},
        // Superposition: Va and Vb carry the figures the picture's sum needs,
        // whose 123.30mV holds a figure more than the page's 0.1233 (48.39 +
        // 74.92 gave 123.31).
        TypedClearCase{0, {{1, "0.1"}, {0, "0.387061"}}},
        // Vb's row prints more figures than the sum asked of it (0.21451),
        // so Va's prints those the page's sum then needs (15.484, not 15.48:
        // 15.48 + 0.21451 gave 15.69, not 15.70).
        TypedClearCase{0, {{0, "1.1083"}}},
        // Maximum power transfer: Rs prints as typed beside Imax = Vs / Rs
        // (0.101, where 0.1 gave 250A, not 247.52A).
        TypedClearCase{7, {{1, "0.101"}}},
        // The current beside I carries the figures the power needs: 0.01749
        // gave 152.95mW, not 153mW.
        TypedClearCase{7, {{0, "8.82"}}},
        // The picture's most power restates the number its operands give,
        // as the page does: 3.309² × 0.035263 / 4 is 0.0965 = 96.50mW, not
        // 96.50mW straight (3.309 gives 96.53mW).
        TypedClearCase{7, {{1, "0.035263"}, {0, "0.11667"}}},
        // Imax beside the most power carries the figures it needs: 0.5333
        // gave 293.33mW, not 293.30mW.
        TypedClearCase{7, {{1, "4.1254"}, {0, "2.2"}}},
        // Thévenin with a load: Vout and RTH carry the figures the picture's
        // Vload = Vout - (Iload × RTH) needs (13.51 - 0.0025 × 918.92 gave
        // 11.21, not 11.22V; 0.08968 - 0.0025 × 17.94 gave 44.83mV, not
        // 44.84mV; 950mV stands for 950.00mV, which 0.95238 - 0.0025 × 0.95
        // did not give).
        TypedClearCase{4, {{1, "1700"}}}, TypedClearCase{4, {{2, "18"}}},
        TypedClearCase{4, {{2, "20"}, {0, "0"}, {1, "0"}}},
        // Norton: IRp and Iload restate the numbers the picture's Is = IRp +
        // Iload adds (1.52 + 0.381 gave 1.90, not 1.91A).
        TypedClearCase{3, {{0, "1.905"}, {2, "0"}}}));

} // namespace
