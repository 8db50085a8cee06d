#include "topics/electrical/GraphWindowFixture.h"

#include "support/FitFindings.h"

#include "platform/CommandButton.h"
#include "platform/Panel.h"
#include "platform/PictureBox.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "topics/electrical/BipolarTransistors.h"

#include <algorithm>
#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Micro = QStringLiteral("\u00B5");
const QString Restricted
    = QStringLiteral("Input range limited.: Your input value is out of range and has been restricted to ");
const QString AtLeast
    = QStringLiteral("Input range limited.: Your input value is out of range and must be greater than ");

class BipolarTransistorsTest : public GraphWindowFixture<BipolarTransistors> {
protected:
    BipolarTransistorsTest() : GraphWindowFixture(QStringLiteral("BipolarTransistors")) {}

    static QString joinedTexts(const QStringList& texts) { return texts.join(QStringLiteral(" | ")); }
};

// ---- Each sub-topic with its defaults -----------------------------------------

struct DefaultsCase {
    int subTopic;
    QString title;
    QStringList buttons;
    QStringList labels;
    QList<int> toolbar;   // visible toolbar buttons
    QStringList drawn;    // texts the drawing shows (among others)
    QStringList worked;   // the calculations page in full
    int calcboxHeight;    // 0: not checked
};

void PrintTo(const DefaultsCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class BipolarTransistorsDefaultsTest : public BipolarTransistorsTest,
                                       public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(BipolarTransistorsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("BIPOLAR TRANSISTOR:   ") + c.title);
    EXPECT_EQ(shownButtonCaptions(), c.buttons);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(visibleToolbarButtons(), c.toolbar);
    const QStringList shown = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(joinedTexts(shown).contains(text))
            << text.toStdString() << "\n in " << shown.join(u'|').toStdString();
    EXPECT_EQ(notNumbers(shown), QStringList());
    EXPECT_EQ(calculations(), c.worked);
    if (c.calcboxHeight > 0)
        EXPECT_EQ(window->Calcbox->height(), c.calcboxHeight);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_EQ(TextOffsetX, 0);
    window->TheoryButton();
    EXPECT_FALSE(notesTexts().first().isEmpty());
}

const QList<int> Plain = {1, 2, 3, 6, 7};
const QList<int> WithCalculations = {1, 2, 3, 4, 6, 7};

INSTANTIATE_TEST_SUITE_P(
    SubTopics, BipolarTransistorsDefaultsTest,
    ::testing::Values(
        DefaultsCase{0,
                     QStringLiteral("Signal Clipping."),
                     {"Resistor R1", "Resistor R2"},
                     {"180k", "22k"},
                     Plain,
                     {"1.31V", "706.93mV", "Clipping neg peaks.", "Vcc = +12V", "1.3"},
                     {},
                     0},
        DefaultsCase{1,
                     QStringLiteral("DC Load Line."),
                     {"Voltage Vcc", "Current IE"},
                     {"12V", "50mA"},
                     WithCalculations,
                     // VC and VE with the figures the VCE row works them with.
                     {"VC = 8.396V", "VE = 1.802V", "IE = 50mA", "RC = 73.54R", "RE = 36.04R", "12.50", "100", "12",
                      " = 9.13 mA/V", "VCE = VC - VE = 8.396 - 1.802 = 6.59V"},
                     {"VCE = 8.396 - 1.802 = 6.59 = 6.59V", "DC Slope =", "1", "73.54 + 36.04", "= 9.13 mA/V"},
                     148},
        DefaultsCase{2,
                     QStringLiteral("AC Load Line."),
                     {"Voltage Vcc", "Current IE"},
                     {"12V", "50mA"},
                     WithCalculations,
                     {"RC = 73.54R", "112.50", "AC Slope = 13.60 mA/V", "AC Load line.", "VCE = VC - VE = 8.396 - 1.802 = 6.59V"},
                     {"VCE = 8.396 - 1.802 = 6.59 = 6.59V", "AC Slope =", "1", "73.54", "= 13.60 mA/V"},
                     148},
        DefaultsCase{3,
                     QStringLiteral("AC Current Gain."),
                     {"Input current Ib", "Resistor RL"},
                     {QStringLiteral("200") + Micro + QStringLiteral("A"), "1.50k"},
                     WithCalculations,
                     {"Ic = 34mA", "Output v = 51V", QStringLiteral("Ib = 200") + Micro + QStringLiteral("A")},
                     {"Stage Gain =", "0.034", "0.0002", "= 170",
                      QStringLiteral("Voltage Output = 0.034 ") + Times + QStringLiteral(" 1500 = 51 = 51V")},
                     148},
        DefaultsCase{4,
                     QStringLiteral("Push Pull Output Stage."),
                     {"Voltage Vcc", "Speaker Zload"},
                     {"12V", "4R"},
                     WithCalculations,
                     {QStringLiteral("Vcc = \u00B112V"), "Speaker impedance = 4R", "Vcc", "Zload", " = 18W"},
                     {"Power", "max", " =", "24", QStringLiteral("2 ") + Times, "2", "2", Times, "1", "4", "=",
                      QStringLiteral("24\u00B2"), QStringLiteral("8 ") + Times + QStringLiteral(" 4"), "= 18W"},
                     148},
        DefaultsCase{5,
                     QStringLiteral("Crossover Distortion."),
                     {},
                     {},
                     Plain,
                     {"Crossover Distortion.", "Distorted Output Signal.", "+0.6V", "-0.6V"},
                     {},
                     0},
        DefaultsCase{6,
                     QStringLiteral("Power Output Stage."),
                     {"Vcc", "Amplifier I", "VCE", "IC", "Max Ptot"},
                     {"12V", "5A", "6V", "3.85A", "60W"},
                     {1, 2, 3, 4, 5, 6, 7},
                     {QStringLiteral("dc power = Vcc ") + Times + QStringLiteral(" I = 60 = 60W"),
                      QStringLiteral("ac power = Vce(rms) ") + Times + QStringLiteral(" Ic(rms) = 11.55 = 11.55W"),
                      Times + QStringLiteral(" 100 = 19.25%"), "VCE = 6V", "I = 5A"},
                     // The RMS values are 6 / root 2 and 3.85 / root 2, so the ac power is
                     // 6 x 3.85 / 2 = 11.55W exactly (a rounded 0.707 gave 11.5465, and 19.24%).
                     {QStringLiteral("dc power = 12 ") + Times + QStringLiteral(" 5 = 60 = 60W"),
                      QStringLiteral("ac power = 4.243 ") + Times + QStringLiteral(" 2.722 = 11.55 = 11.55W"),
                      "Amplifier efficiency ( n ) =", "11.55", "60", Times + QStringLiteral(" 100 = 19.25%"),
                      QStringLiteral("Transistor Power Dissipation = 6 ") + Times + QStringLiteral(" 3.85 = 23.10W")},
                     167},
        DefaultsCase{7,
                     QStringLiteral("Two Stage Amplifier."),
                     {"Vin", "Gain Stage 1.", "Gain Stage 2."},
                     {"2mV", "2", "5"},
                     WithCalculations,
                     {QStringLiteral("Stage gain = ") + Times + QStringLiteral(" 2"),
                      QStringLiteral("Stage gain = ") + Times + QStringLiteral(" 5"),
                      QStringLiteral("Overall gain = ") + Times + QStringLiteral(" 10"), "2mV", "4mV", "20mV"},
                     {QStringLiteral("Overall amplifier gain = 2 ") + Times + QStringLiteral(" 5 = 10")},
                     148},
        DefaultsCase{8,
                     QStringLiteral("Cascading Transistor Amplifiers."),
                     {"V1", "Rs", "Rc1", "Re2"},
                     {"2mV", "1k", "1k", "5k"},
                     WithCalculations,
                     {"Circuit Operation.", "V2 = -49.78mV", "V3 = -49.35mV", "Overall gain Av = (-24.67)",
                      "Voltage gain T1 = Av1 = (-24.89)",
                      QStringLiteral("V3 = V2 ") + Times + QStringLiteral(" Av2 = -49.78mV ") + Times
                          + QStringLiteral(" 0.9913 = -49.35mV")},
                     {QStringLiteral("V2 = 0.002  ") + Times + QStringLiteral(" (-24.89) = (-0.04978) = -49.78mV"),
                      QStringLiteral("V3 = (-0.04978) ") + Times + QStringLiteral(" 0.9913 = (-0.04935) = -49.35mV"),
                      QStringLiteral("or   V3 = 0.002 ") + Times + QStringLiteral(" (-24.89) ") + Times
                          + QStringLiteral(" 0.9913 = (-0.04935) = -49.35mV")},
                     148},
        DefaultsCase{9,
                     QStringLiteral("Calculating Coupling Capacitor Values."),
                     {"Freq. cut-off", "R1", "R2", "Rc", "Re"},
                     {"50Hz", "100k", "15k", "5.60k", "1k"},
                     WithCalculations,
                     {"Vcc = 12V", QStringLiteral("3.43") + Micro + QStringLiteral("F"), "568.41nF"},
                     {QStringLiteral("[R1 \u00A6 R2 \u00A6 Re] ="),
                      "1",
                      "100000",
                      "+",
                      "1",
                      "15000",
                      "+",
                      "1",
                      "1000",
                      "1",
                      "= 928.79R",
                      "Cin =",
                      "1",
                      QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" 50 ") + Times
                          + QStringLiteral(" 928.79"),
                      QStringLiteral("= 3.43") + Micro + QStringLiteral("F"),
                      "Check reactance of Cin =",
                      "1",
                      QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" 50 ") + Times
                          + QStringLiteral(" 3.427136E-06"),
                      "= 928.79R",
                      "Cout =",
                      "1",
                      QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" 50 ") + Times
                          + QStringLiteral(" 5600"),
                      "= 568.41nF",
                      "Check reactance of Cout =",
                      "1",
                      QStringLiteral("2 ") + Times + QStringLiteral(" pi ") + Times + QStringLiteral(" 50 ") + Times
                          + QStringLiteral(" 5.684105E-07"),
                      "= 5.60k"},
                     234}));

// ---- Entered values, limits and messages ------------------------------------------------

class BipolarTransistorsEntryTest : public BipolarTransistorsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BipolarTransistorsEntryTest, TakesTheValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BipolarTransistorsEntryTest,
    ::testing::Values(
        // Equal bias resistors put the base at half the supply: no clipping.
        EntryCase{0, 0, "22000", "22k", {}, {"6V", "5.40V"}},
        EntryCase{1, 0, "20", "15V", {}, {"Vcc = 15V"}, Restricted + QStringLiteral("15V")},
        EntryCase{1, 0, "3", "6V", {}, {"Vcc = 6V", "VE = 900.90mV"}, AtLeast + QStringLiteral("6V")},
        // A small emitter current is raised by the design and stays raised.
        EntryCase{1, 1, "0.0005", QStringLiteral("500") + Micro + QStringLiteral("A"), {}, {"IE = 1mA", "RC = 3.68k"}},
        EntryCase{3,
                  0,
                  "0.0003",
                  QStringLiteral("250") + Micro + QStringLiteral("A"),
                  {},
                  {"Ic = 42.50mA"},
                  Restricted + QStringLiteral("250") + Micro + QStringLiteral("A")},
        EntryCase{4, 0, "15", "15V", {"= 14.06W"}, {QStringLiteral("Vcc = \u00B115V")}, {}, -1, {{1, "8"}}},
        // The power worked from the typed supply: (2 x 0.803)² / (8 x 4),
        // the supply carried with the figures the printed power needs.
        EntryCase{4, 0, "0.803", "803mV", {"1.606\u00B2", "= 80.60mW"}, {"= 80.60mW"}},
        // A second point is held back with the figure after it, and the
        // voltage takes 8.5 once the user agrees.
        EntryCase{4, 0, "8.5.1", "8.50V", {}, {QStringLiteral("Vcc = \u00B18.50V")}, "Keys not taken.: Not taken: \".1\""},
        EntryCase{6, 1, "2", "3.85A", {}, {"I = 3.85A"}, AtLeast + QStringLiteral("3.85A")},
        // The currents of the gain and of the output stage flow one way: a
        // typed minus is dropped, and the label shows the current in use.
        EntryCase{3, 0, "-0.0002", QStringLiteral("200") + Micro + QStringLiteral("A"), {}, {"Ic = 34mA"}},
        EntryCase{6, 1, "-6", "6A", {}, {"I = 6A"}},
        EntryCase{6, 3, "-3", "3A", {}, {}},
        EntryCase{6, 3, "6", "5A", {}, {"5A"}, Restricted + QStringLiteral("5A")},
        EntryCase{6, 2, "30", "12V", {}, {"VCE = 12V"}, Restricted + QStringLiteral("12V")},
        EntryCase{7,
                  1,
                  "3",
                  "3",
                  {QStringLiteral("Overall amplifier gain = 3 ") + Times + QStringLiteral(" 5 = 15")},
                  {"6mV", "30mV"}},
        EntryCase{9,
                  0,
                  "25",
                  "25Hz",
                  {QStringLiteral("= 6.85") + Micro + QStringLiteral("F"),
                   QStringLiteral("= 1.14") + Micro + QStringLiteral("F")},
                  {}}));

// The coupling capacitors' page: the Cin row's numerator stands a clear gap
// under the reciprocal sum's denominators (its "1" touched them).
TEST_F(BipolarTransistorsTest, CouplingRowsStandClearOfTheReciprocalSum)
{
    ASSERT_NE(open(9), nullptr);
    const QVector<TextLogEntry>& texts = window->Calcbox->textLog();
    const auto cin = std::find_if(texts.begin(), texts.end(),
                                  [](const TextLogEntry& e) { return e.text.startsWith(QLatin1String("Cin")); });
    ASSERT_NE(cin, texts.end());
    const auto check = std::find_if(cin, texts.end(), [](const TextLogEntry& e) {
        return e.text.startsWith(QLatin1String("Check reactance of Cin"));
    });
    double sumBottom = 0;
    for (auto it = texts.begin(); it != cin; ++it)
        sumBottom = std::max(sumBottom, it->ink.bottom());
    for (auto it = cin; it != check; ++it)
        EXPECT_GT(it->ink.top(), sumBottom + 0.5) << it->text.toStdString();
}

// The power output stage's dc power ends clear of the earth's bar on its row
// (x 187 to 211), which the text printed over at the defaults, and keeps its
// size.
TEST_F(BipolarTransistorsTest, DcPowerEndsBeforeTheEarth)
{
    ASSERT_NE(open(6), nullptr);
    const QVector<TextLogEntry>& texts = window->Picture1->textLog();
    const auto dc = std::find_if(texts.begin(), texts.end(),
                                 [](const TextLogEntry& e) { return e.text.startsWith(QLatin1String("dc power")); });
    ASSERT_NE(dc, texts.end());
    // The bar's left end, moved by the offset every drawn x is, which the
    // title printed at x -10 shows.
    const auto title = std::find_if(texts.begin(), texts.end(), [](const TextLogEntry& e) {
        return e.text.startsWith(QLatin1String("Typical Power Transistor"));
    });
    ASSERT_NE(title, texts.end());
    EXPECT_LT(dc->ink.right(), 187.0 + (title->x + 10)) << dc->text.toStdString();
    EXPECT_EQ(dc->pointSize, texts.at(static_cast<qsizetype>(dc - texts.begin()) + 1).pointSize)
        << "the dc power keeps the size of the row after it";
}

// A text that is not one number (one no keys can give, set straight into the
// value-entry window's box) leaves a strictly read value as it was, and its
// label shows the value kept, not the text.
TEST_F(BipolarTransistorsTest, AStrictValueKeepsItsLabelWhenTheTextIsNoNumber)
{
    struct StrictCase {
        int subTopic;
        int button;
        QString kept;
    };
    const StrictCase cases[] = {{4, 1, "4R"}, {6, 1, "5A"}, {6, 3, "3.85A"}, {9, 1, "100k"}, {9, 4, "1k"}};
    for (const StrictCase& c : cases) {
        SCOPED_TRACE(c.subTopic * 10 + c.button);
        ASSERT_NE(open(c.subTopic), nullptr);
        ASSERT_TRUE(setEntryText(window, c.button, QStringLiteral("8.5.1")));
        EXPECT_EQ(window->InputLabel(c.button)->caption(), c.kept);
    }
    EXPECT_FLOAT_EQ(window->EmitterResistanceRE, 1000);
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(setEntryText(window, 1, QStringLiteral("8.5.1")));
    EXPECT_FLOAT_EQ(window->SpeakerImpedanceZ, 4);
    EXPECT_TRUE(joinedTexts(picture()).contains(QStringLiteral(" = 18W")));
}

// ---- Results that cannot be worked out ------------------------------------------

// Bias resistors of no resistance in all (not enterable, but held as the
// window's values) leave the base voltage undefined, never a stale 0 V.
TEST_F(BipolarTransistorsTest, BiasResistorsOfNoResistanceLeaveTheBaseVoltageUndefined)
{
    ASSERT_NE(open(0), nullptr);
    window->BiasResistorR1 = -1000;
    window->BiasResistorR2 = 1000;
    window->results();
    const QStringList shown = picture();
    EXPECT_EQ(shown.count(QStringLiteral("undefined")), 3) << joinedTexts(shown).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Clipping neg peaks.")));
}


TEST_F(BipolarTransistorsTest, UnworkableResultsShowTheWordNotAZero)
{
    // No DC power: the efficiency is undefined, not 0%.
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(enterSigned(3, zeroInSingle()));
    ASSERT_TRUE(enterSigned(1, zeroInSingle()));
    EXPECT_TRUE(picture().contains(Times + QStringLiteral(" 100 = undefined"))) << joinedTexts(picture()).toStdString();
    EXPECT_TRUE(calculations().contains(Times + QStringLiteral(" 100 = undefined")));
    EXPECT_EQ(notNumbers(picture()), QStringList());

    // No base current: the stage gain Ic / Ib is undefined.
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterSigned(0, zeroInSingle()));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= undefined"))) << joinedTexts(calculations()).toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Ic = 0A")));
}

// Two 16-bit stage gains whose product is beyond 16 bits: the overall gain
// is still shown, on the drawing and on the calculations page.
TEST_F(BipolarTransistorsTest, AnOverallGainBeyondSixteenBitsIsShown)
{
    ASSERT_NE(open(7), nullptr);
    ASSERT_TRUE(enterSigned(1, QStringLiteral("200")));
    ASSERT_TRUE(enterSigned(2, QStringLiteral("200")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Stage gain = ") + Times + QStringLiteral(" 200")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Overall gain = ") + Times + QStringLiteral(" 40000")))
        << joinedTexts(picture()).toStdString();
    EXPECT_TRUE(joinedTexts(calculations()).contains(QStringLiteral("= 40000")))
        << joinedTexts(calculations()).toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("80V")));
}

// ---- The cascaded amplifier's pages -----------------------------------------

TEST_F(BipolarTransistorsTest, TheActionButtonStepsThroughThePages)
{
    struct PageCase {
        QString heading;
        QString button;
        QStringList captions;
        int calcRows;     // texts on the calculations page
        int calcHeight;
        QStringList drawn;
    };
    const PageCase pages[] = {
        {"TR2. Emitter Follower Analysis.",
         "Overall Analysis",
         {"T2. hic", "T2. hfc", "T2. hrc", "T2. hoc"},
         0,
         167,
         {" = 45.33", " = 228.67k", " = 0.99", "Hfc = (-51)", "Ri2 = 228.67k"}},
        {"Overall Amplifier Analysis.",
         "Operation",
         {},
         0,
         234,
         {QStringLiteral(" = 17.07mA/V"), " = 58.58R", " = 57.90R", " = (-9.63)", " = (-24.67)", "Ri2 = 228.67k"}},
        {"Circuit Operation.", "TR1 Analysis", {"V1", "Rs", "Rc1", "Re2"}, 3, 148, {}},
        {"TR1. Common Emitter Analysis.",
         "TR2 Analysis",
         {"T1. hie", "T1. hfe", "T1. hre", "T1. hoe"},
         0,
         267,
         {" = 995.65R", " = (-48.79)", " = 1.95k", " = (-24.89)",
          QStringLiteral(" = 8.33") + Micro + QStringLiteral("A/V"), " = 120k", " = 991.74R", "Hre = 0.001",
          // The stage input impedances are named as impedances, as Ro is.
          "| Ri1 = 1.95k |", "| Ri2 = 228.67k |"}},
    };
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    for (const PageCase& page : pages) {
        SCOPED_TRACE(page.heading.toStdString());
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_TRUE(picture().contains(page.heading));
        EXPECT_EQ(window->Trigger(0)->caption(), page.button);
        EXPECT_EQ(shownButtonCaptions(), page.captions);
        EXPECT_EQ(window->Calcbox->height(), page.calcHeight);
        if (page.calcRows > 0)
            EXPECT_EQ(calculations().size(), page.calcRows);
        for (const QString& text : page.drawn)
            EXPECT_TRUE(joinedTexts(picture()).contains(text))
                << text.toStdString() << "\n in " << joinedTexts(picture()).toStdString();
        EXPECT_EQ(notNumbers(picture()), QStringList());
    }
    // Any new set-up starts again on the first page.
    ASSERT_NE(open(8), nullptr);
    EXPECT_EQ(window->InputGroup, 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("TR1 Analysis"));
    EXPECT_EQ(shownButtonCaptions(), QStringList({"V1", "Rs", "Rc1", "Re2"}));
}

// A value entered on one page changes every later result.
TEST_F(BipolarTransistorsTest, AnHParameterFeedsTheWholeAnalysis)
{
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(enterSigned(1, QStringLiteral("0")));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("0"));
    EXPECT_TRUE(joinedTexts(picture()).contains(QStringLiteral(" = 40k"))) << joinedTexts(picture()).toStdString();
    EXPECT_TRUE(joinedTexts(picture()).contains(QStringLiteral(" = 2k")));
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(picture().contains(QStringLiteral("V2 = 0V")))
        << joinedTexts(picture()).toStdString();
}

// T1 hfe = 75 makes hfe x hre / (hie + Rs) equal hoe: the output admittance
// Yo1 is exactly 0, Ro1 = 1 / Yo1 cannot be worked out, and the output
// impedance Rc Ro1 / (Rc + Ro1) tends to Rc.
TEST_F(BipolarTransistorsTest, AnOutputAdmittanceOfZeroLeavesRoUndefinedAndZoAtRc)
{
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(enterSigned(1, QStringLiteral("75")));
    const QString drawing = joinedTexts(picture());
    EXPECT_TRUE(drawing.contains(QStringLiteral(" = 0A/V"))) << drawing.toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Ro = undefined"))) << drawing.toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Zo = 1k"))) << drawing.toStdString();
    EXPECT_FALSE(drawing.contains(QStringLiteral("Zo = undefined")));
    EXPECT_FALSE(drawing.contains(QStringLiteral("549.76G"))) << "no giant resistance from a leftover";
    EXPECT_TRUE(joinedTexts(calculations()).contains(QStringLiteral("= 0 = 0A/V")))
        << joinedTexts(calculations()).toStdString();
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

// The output impedance of the emitter follower is Ro x Re / (Ro + Re).
TEST_F(BipolarTransistorsTest, TheOutputImpedanceFormulaNamesRo)
{
    ASSERT_NE(open(8), nullptr);
    for (int press = 0; press < 3; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(picture().contains(QStringLiteral("Overall Amplifier Analysis.")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Ro \u00D7 Re"))) << joinedTexts(picture()).toStdString();
    EXPECT_FALSE(picture().contains(QStringLiteral("R \u00D7 Re")));
}

// A negative impedance of the analysis keeps its sign.
TEST_F(BipolarTransistorsTest, ANegativeImpedanceShowsItsSign)
{
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(enterSigned(1, QStringLiteral("51")));
    EXPECT_TRUE(joinedTexts(picture()).contains(QStringLiteral(" = -224.67k"))) << joinedTexts(picture()).toStdString();
    EXPECT_TRUE(joinedTexts(picture()).contains(QStringLiteral(" = (-45.33)")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Ri2 = -224.67k")));
}

// ---- Set-ups, the panel and the graph ------------------------------------------

TEST_F(BipolarTransistorsTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("47000")));
    ASSERT_NE(open(9), nullptr);
    EXPECT_FLOAT_EQ(window->BiasResistorR1, 100000);
    ASSERT_NE(open(0), nullptr);
    EXPECT_FLOAT_EQ(window->BiasResistorR1, 180000);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"180k", "22k"}));
}

TEST_F(BipolarTransistorsTest, TheCrossoverPictureHidesTheValuePanel)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_TRUE(window->Panel3D1->isHidden());
    EXPECT_TRUE(window->SSPanel1->isHidden());
    ASSERT_NE(open(4), nullptr);
    EXPECT_FALSE(window->Panel3D1->isHidden());
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
}

TEST_F(BipolarTransistorsTest, ThePowerStageFillsTheCollectorPowerCurve)
{
    struct CurveCase {
        QString ptot;
        QString title;
        QString atOneVolt;
    };
    const CurveCase cases[] = {{"60", "A (IC)", "60"}, {"0.5", "mA (IC)", "500"},
                               {"0.0005", Micro + QStringLiteral("A (IC)"), "500"}};
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.ptot.toStdString());
        ASSERT_NE(open(6), nullptr);
        ASSERT_TRUE(enterSigned(4, c.ptot));
        ASSERT_NE(chart(), nullptr);
        EXPECT_EQ(chart()->rowCount(), 13);
        EXPECT_EQ(chart()->rowLabel(1), QStringLiteral("0V"));
        EXPECT_EQ(chart()->rowLabel(13), QStringLiteral("12V"));
        EXPECT_EQ(chart()->valueTitle(), c.title);
        EXPECT_EQ(chart()->categoryTitle(), QStringLiteral("VCE"));
        EXPECT_DOUBLE_EQ(chart()->value(2, 1), c.atOneVolt.toDouble());
        EXPECT_TRUE(strip().contains(QStringLiteral("Transistor Collector Power Curve.")));
        EXPECT_EQ(crowdedStripTexts(), QStringList());
    }
    EXPECT_EQ(ActiveTopicForm, window);
}

// The capacitance carried into the reactance check keeps the figures that
// give the resistance back, at any cut-off frequency.
TEST_F(BipolarTransistorsTest, ReactanceChecksHoldAtTypedCutOffs)
{
    checkTyped(TypedCase{9, {{0, "1"}}, {}, {"2 \u00D7 pi \u00D7 1 \u00D7 0.000171357 | = 928.79R"}});
}

// The picture's capacitors and the page's rows print one capacitance each,
// worked once in full (a single's 2 x pi x fc drew 234604.25 and 3215251.50).
TEST_F(BipolarTransistorsTest, CouplingCapacitorsReadAlikeOnPictureAndPage)
{
    checkTyped(TypedCase{9,
                         {{0, "0.015"}, {1, "999999"}, {2, "47"}, {3, "3.3"}, {4, "1200"}},
                         {"234604.24\u00B5F", "3215251.38\u00B5F"},
                         {"= 234604.24\u00B5F", "= 3215251.38\u00B5F"}});
}

class BipolarTransistorsTypedStepsTest : public TypedClearTest<BipolarTransistorsTest> {};

TEST_P(BipolarTransistorsTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, BipolarTransistorsTypedStepsTest,
    ::testing::Values(
        // Av1 printed once for V2 = V1 x Av1 and V3 = V1 x Av1 x Av2: the
        // figures V3 needs put V2's product on a half that rounds the
        // other way, so Av1 takes more.
        TypedClearCase{8, {{0, QStringLiteral("0")}, {2, QStringLiteral("4875")}, {3, QStringLiteral("100000000000")}}},
        // An overall gain of eight figures: 5769 x 5817 is 33558273, which a
        // single prints as 33558270.
        TypedClearCase{7, {{1, QStringLiteral("0.05769")}, {2, QStringLiteral("0.05817")}}},
        // The ac and dc powers the efficiency reads print the figures it is
        // worked from: 0.3W and 1.02W gave 29.41%, not 29.30%.
        TypedClearCase{6, {{3, QStringLiteral("0.1")}, {0, QStringLiteral("3.2")}, {1, QStringLiteral("0.32")}}},
        // An ac power carried whole into the efficiency ("30" beside 30W) is
        // 30.00: 4.24 x 7.07 gave 29.98.
        TypedClearCase{6, {{1, QStringLiteral("1000000000000000000000000000000")}, {3, QStringLiteral("10")}}},
        // The picture's I and VCE carry the figures typed that the dc power
        // and the dissipation named from them use (20 × 3.851 = 77.02W).
        TypedClearCase{6, {{0, QStringLiteral("1000000000000000000000000000000")}, {2, QStringLiteral("0")},
                           {1, QStringLiteral("3.851")}}},
        TypedClearCase{6, {{0, QStringLiteral("1.003")}}}));

class BipolarTransistorsTypedClearTest : public TypedClearTest<BipolarTransistorsTest> {};

TEST_P(BipolarTransistorsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
    // A long value keeps its unit prefix with its number.
    EXPECT_EQ(prefixesAlone(picture()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, BipolarTransistorsTypedClearTest,
    ::testing::Values(
        // "Output Voltage V" right of the swing's guide as a large IB moves it.
        TypedClearCase{3, {{0, QStringLiteral("0.00018")}}},
        // A dc power carried with the figures the efficiency needs ends
        // before the dissipation beside it.
        TypedClearCase{6, {{1, QStringLiteral("0.0101")}}},
        // A many-figure input amplitude ends before the first stage's
        // collector resistor.
        TypedClearCase{8, {{1, QStringLiteral("10")}, {0, QStringLiteral("0.0000100001")}}},
        // A many-figure Re2 ends before the output's dimension text.
        TypedClearCase{8, {{1, QStringLiteral("10")}, {2, QStringLiteral("10")}, {0, QStringLiteral("0.00001")},
                           {3, QStringLiteral("10.000001")}}},
        // A seven- or eight-figure R1 between the input network's resistors,
        // 50 units apart, ends before R2's body.
        TypedClearCase{9, {{1, QStringLiteral("1000.001")}}},
        TypedClearCase{9, {{1, QStringLiteral("1000.0001")}}},
        // R1 and R2 long where the picture is small: each value ends before
        // Rc's or Re's body.
        TypedClearCase{9, {{1, QStringLiteral("1000.00001")}}, TourSize::Screen1024x768},
        TypedClearCase{9, {{2, QStringLiteral("1000.00001")}}, TourSize::Screen1024x768},
        // An R1 whose number alone is wider than the room beside its body
        // even at the smallest size stands clear of the bodies beside it.
        TypedClearCase{9, {{1, QStringLiteral("0.010000001")}}, TourSize::Screen1024x768},
        TypedClearCase{9, {{1, QStringLiteral("0.010000001")}, {2, QStringLiteral("0.010000001")}},
                       TourSize::Screen1024x768},
        TypedClearCase{9, {{1, QStringLiteral("0.010000001")}}}));

// Long h-parameters typed on the cascade's stage pages: every row of the
// calculations prints inside the page.
TEST_F(BipolarTransistorsTest, CascadeStageRowsStayInsideThePage)
{
    const struct {
        int page; // presses of the analysis button
        QList<QPair<int, QString>> entries;
    } cases[] = {
        // TR1's input impedance and output admittance rows.
        {1, {{0, "9876.543"}, {2, "0.1234567"}, {3, "0.0001234567"}, {1, "123"}}},
        {1, {{0, "1234567"}, {2, "0.001234567"}, {3, "0.00001234567"}, {1, "98765"}}},
        // TR2's input impedance row.
        {2, {{0, "1234567"}, {2, "0.001234567"}, {3, "0.00001234567"}, {1, "98765"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.front().second.toStdString());
        const FitRecording recording;
        ASSERT_NE(open(8), nullptr);
        for (int press = 0; press < c.page; ++press)
            ASSERT_TRUE(pressActionButton(window, 0));
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(enterValue(window, button, typed)) << button;
        EXPECT_EQ(shownFitFindings(window, window->formName(), 8).filter(QStringLiteral(", Calcbox: ")), QStringList());
    }
}

} // namespace
