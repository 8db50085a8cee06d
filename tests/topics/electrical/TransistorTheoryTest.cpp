#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "shell/ShellState.h"
#include "topics/electrical/TransistorTheory.h"

#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Micro = QStringLiteral("\u00B5");

class TransistorTheoryTest : public TopicWindowFixture<TransistorTheory> {
protected:
    TransistorTheoryTest() : TopicWindowFixture(QStringLiteral("TransistorTheory")) {}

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

// What each sub-topic opens with.
struct OpeningCase {
    int subTopic;
    QStringList labels;   // shown value labels
    QStringList triggers; // shown action buttons
    QStringList drawn;    // texts on the drawing area
    QStringList worked;   // rows of the calculations page
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class TransistorTheoryOpeningTest : public TransistorTheoryTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TransistorTheoryOpeningTest, OpensWithItsDefaults)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(shownTriggers(), c.triggers);
    // Only the construction, a picture alone, has no calculations and no value panel.
    EXPECT_EQ(ToolbarFlag4 != 0, c.subTopic != 0);
    EXPECT_EQ(window->Panel3D1->isHidden(), c.subTopic == 0);
    // Marked-up texts print in pieces: the cases name parts of the joined texts.
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawn().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    for (const QString& text : c.worked)
        EXPECT_TRUE(worked().contains(text)) << text.toStdString() << "\n in " << worked().toStdString();
    if (c.subTopic == 0)
        EXPECT_TRUE(calculations().isEmpty());
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, TransistorTheoryOpeningTest,
    ::testing::Values(
        OpeningCase{0, {}, {}, {"NPN Transistor Construction.", "NPN Transistor Symbol"}, {}},
        OpeningCase{1,
                    {},
                    {"Increase Bias", "Decrease Bias"},
                    {"2mA", "40" + Micro + "A", "2.04mA"},
                    {"IE = 0.002 + 4E-05 = 2.04mA", "IC = 0.00204 - 4E-05 = 2mA"}},
        OpeningCase{2,
                    {"10" + Micro + "A", "1mA"},
                    {},
                    {"Current gain = 100", "Current gain = 0.99", "Current gain = 101", "Emitter current = 1.01mA"},
                    {"IE = 0.001 + 0.00001 = 0.00101 = 1.01mA"}},
        OpeningCase{3,
                    {"100k", "3.30k"},
                    {},
                    {"Base current = 9" + Micro + "A", "Collector current = 900" + Micro + "A", "VC = 7.53V"},
                    {"Collector voltage = 10.50 - (3300 " + Times + " 0.0009) = 7.53 = 7.53V"}},
        OpeningCase{4,
                    {},
                    {"Close S1"},
                    {"Base current = 0A", "Collector current = 1.20" + Micro + "A",
                     "Collector voltage = 12V"},
                    {}},
        OpeningCase{5,
                    {"150mV", "100"},
                    {},
                    {"Output Distorted.", "Output = 12Vp-p", "AC gain Av = 100"},
                    {"Output amplitude = 0.15 " + Times + " 100 = 15 (clipped at the 12V supply) = 12V"}},
        OpeningCase{6,
                    {"12V", "5mA"},
                    {},
                    {"RC = 735.43R", "RE = 360.36R", "IB = 100" + Micro + "A", "R1 = 8.73k", "R2 = 2.40k"},
                    {"VB = 1.80 + .6 = 2.40 = 2.40V", "R1 = | 12 - 2.401802 | 0.0001 " + Times + " 11 | = 8725.63 = 8.73k"}},
        OpeningCase{7,
                    {"3kHz", "1" + Micro + "F", "10" + Micro + "F", "100" + Micro + "F"},
                    {},
                    // w = 2 × pi × freq with pi itself, as the formula names it (2 × 3.14 gave 53.08R).
                    // The bias design's values as the DC amplifier prints them: VC - VE gives the VCE
                    // beside them (8.40 - 1.80 gave 6.60 beside 6.59V).
                    {"Xc in = 53.05R", "Xc out = 5.31R", "Xce = 0.53R", "Rc = 735.43R", "VC = 8.3964V",
                     "VE = 1.8018V", "VCE = 6.59V", "Re = 360.36R"},
                    {"w = 2 " + Times + " pi " + Times + " 3000 = 18849.56"}},
        OpeningCase{8,
                    {"1.50V", "12V", "2mA", "5mA"},
                    {},
                    {"Input resistance h | i |  = 750R", "Current gain ratio h | f |  = 2.50",
                     "Output Conductance G h | o |  = 416.67" + Micro + "S", "Reverse transfer voltage ratio h | r |  = 0.13"},
                    {}},
        OpeningCase{9,
                    {"1.50V", "12V", "2mA", "5mA"},
                    {},
                    {"R | out |  = 2.40k", "re | V | ce |  = 1.50V", "fe | I | b |  = 5mA", "Vbe | = 8"},
                    {}},
        OpeningCase{10,
                    {"56k", "12k", "2.20k"},
                    {},
                    {"R | out |  = 2.40k", "= 697.10R", "= 1.15k", "= 1.30"},
                    {}}));

class TransistorTheoryEntryTest : public TransistorTheoryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TransistorTheoryEntryTest, TakesTheValue)
{
    checkEntry(GetParam());
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been restricted to ");
const QString AtLeast
    = QStringLiteral("Input range limited.: Your input value is out of range and must be greater than or equal to ");

INSTANTIATE_TEST_SUITE_P(
    Entries, TransistorTheoryEntryTest,
    ::testing::Values(
        EntryCase{2, 0, "0.000005", "5" + Micro + "A", {}, {"Current gain = 200", "Current gain = 201"}},
        EntryCase{3, 1, "1000", "1k", {}, {"RC = 1k", "VC = 9.60V"}},
        // Saturated: the collector is clamped at 0V, with the warning; the
        // clamp on a line of its own, the row being too long for the page.
        EntryCase{3, 0, "10000", "10k", {"Collector voltage = 10.50 - (3300 " + Times + " 0.009) = (-19.20) = -19.20V",
                                         "clamped to 0V"},
                  {"VC = 0V"}, "Transistor Saturated.: Large values of IB"},
        EntryCase{5, 0, "0.1", "100mV", {"Output amplitude = 0.10 " + Times + " 100 = 10 = 10V"}, {"Output = 10Vp-p"}},
        EntryCase{5, 0, "0.7", "500mV", {}, {"Input = 500mVp-p", "Output Distorted."}, Limited},
        EntryCase{5, 1, "0", "0", {"Output amplitude = 0.15 " + Times + " 0 = 0 = 0V"}, {"AC gain Av = 0"}},
        EntryCase{6, 0, "25", "18V", {}, {"Vcc = 18V", "VC = 12.5946V", "RC = 1.10k"}, Limited},
        // VCE's formula prints the VC and VE that give the VCE beside it
        // (8.40 - 1.80 would give 6.60, not 6.59); the column's VC carries
        // the figures RC = (Vcc - VC)/(IE x .98) needs (12 - 8.40 over
        // 0.0049 would give 734.69R, not 735.43R), and both rows take it so.
        // VE restates the figures RE's row needs (1.80 / 0.005 would give
        // 360R), and VCE's row takes it so: one VE on column and page.
        EntryCase{6, 0, "12", "12V", {") = 8.3964 = 8.3964V", "VCE = 8.3964 - 1.8018 = 6.59 = 6.59V"},
                  {"VC = 8.3964V", "VE = 1.8018V", "VCE = VC - VE = 8.3964 - 1.8018 = 6.59V", "RC = 735.43R",
                   "= 1.8018 / 0.005 = 360.36R"}},
        // The design rule needs 6V and 1mA: a smaller entry is raised to
        // them, with the message, and the label shows the value used.
        EntryCase{6, 0, "5", "6V", {}, {"Vcc = 6V"}, AtLeast + "6V"},
        EntryCase{6, 1, "0.0005", "1mA", {}, {"IE = 1mA", "IB = 20" + Micro + "A", "R1 = 43.63k"}, AtLeast + "1mA"},
        EntryCase{6, 1, "0.05", "20mA", {}, {"IE = 20mA", "RC = 183.86R"}, Limited},
        EntryCase{7, 1, "2", "2" + Micro + "F", {}, {"Xc in = 26.53R", "Xc out = 5.31R"}},
        EntryCase{10, 2, "2400", "2.40k", {}, {"= 1.20k", "= 1.25"}},
        // Typed values carried with the figures their steps need: IE to the
        // last place of a small IB, a clipped output's row broken in two,
        // the design's base current and a typed VBE.
        // The sum of the typed currents a hair below a half rounds down as
        // it stands, on the page and in the picture alike.
        EntryCase{2, 0, "0.0000149999", "14.9999" + Micro + "A",
                  {"IE = 0.001 + 0.0000149999 = 0.0010149999 = 1.01mA"}, {"Emitter current = 1.01mA"}},
        EntryCase{2, 0, "0.0000045", "4.50" + Micro + "A",
                  {"IB = 0.0010045 - 0.001 = 0.0000045 = 4.50" + Micro + "A"}, {}},
        EntryCase{5, 0, "0.1554", "155.40mV",
                  {"Output amplitude = 0.1554 " + Times + " 100 = 15.54", "(clipped at the 12V supply) = 12V"}, {}},
        EntryCase{6, 1, "0.005179", "5.179mA", {"IB = 0.005179 " + Times + " .02 = 0.00010358 = 103.58" + Micro + "A"},
                  {}},
        EntryCase{9, 0, "0.675", "675mV", {"0.675", "= 17.78"}, {}},
        // The design's rows and the reactances are worked from the typed
        // values in full precision, with pi itself: VB carried
        // with the figures R2 needs, a reactance with its true figures.
        EntryCase{6, 1, "0.00161", "1.61mA", {"3.302703", "= 10256.84 = 10.26k"}, {"R2 = 10.26k"}, {}, -1,
                  {{0, "18"}}},
        EntryCase{7, 1, "0.00000026", "0.26pF",
                  {"w = 2 " + Times + " pi " + Times + " 1 = 6.28", "= 612134396507.29 = 612.13G"}, {"Xc in = 612.13G"},
                  {}, -1, {{0, "1"}}},
        // The hybrid circuit's gains from the typed currents: 3.45 mA over
        // 2 mA is 1.725, printed 1.73.
        EntryCase{9, 3, "0.00345", "3.45mA", {"Current Gain =", "0.00345", "= 1.73"}, {"= 1.73"}},
        // The picture prints the typed Vbe with every figure, the one its
        // voltage gain is worked from: 12 / 1.554.
        EntryCase{9, 0, "1.554", "1.554V", {"1.554", "= 7.72"}, {" = 1.554V", "= 7.72"}},
        // The two-port's arrows print the port values as typed, as the
        // column beside them does (1.23V, 12.35mA and 100000kV stood there).
        EntryCase{8, 0, "1.2345678", "1.2345678V", {}, {"Vin = 1.2345678V", "1.2345678V"}},
        EntryCase{8, 3, "0.012345678", "12.345678mA", {}, {"Iout = 12.345678mA", "12.345678mA"}},
        EntryCase{8, 1, "99999999", "99999.999kV", {}, {"Vout = 99999.999kV", "99999.999kV"}}));

// Results that cannot be worked out show the house rule's word, never a
// stale number or a zero presented as a result.
class TransistorTheoryUnworkableTest : public TransistorTheoryTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TransistorTheoryUnworkableTest, ShowsTheWordInTheValuesPlace)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    ZeroCurrents, TransistorTheoryUnworkableTest,
    ::testing::Values(
        TypedCase{2, {{0, "0"}}, {"Current gain = undefined", "Current gain = 1 "}, {"FE |  = | 0.001 | 0 | = undefined", "FB |  = | 0.001 | 0.001 | = 1"}},
        TypedCase{2, {{0, "0"}, {1, "0"}}, {"Current gain = undefined", "Emitter current = 0"}, {"= undefined"}},
        TypedCase{8, {{2, "0"}}, {"i |  = undefined", "f |  = undefined", "o |  = 416.67" + Micro + "S"}, {"= undefined"}},
        TypedCase{9, {{3, "0"}}, {"out |  = undefined", "Vbe | = 8"}, {"out |  = | 12 | 0 | = undefined", "Current Gain = | 0 | 0.002 | = 0"}},
        TypedCase{9, {{2, "0"}}, {"Ib | = undefined", "fe |  = undefined", "b |  = undefined"}, {}}));

// The two-port model's input voltage ends before the device's box (x 200,
// drawn 60 to the right) however wide its text.
TEST_F(TransistorTheoryTest, InputVoltageStandsClearOfTheDevice)
{
    for (const char* typed : {"1.5", "0.0777", "-0.0555", "123.4"}) {
        ASSERT_NE(open(8), nullptr);
        ASSERT_TRUE(enterSigned(0, QString::fromLatin1(typed)));
        const QString shown = window->InputLabel(0)->caption();
        bool found = false;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text != shown || entry.y < 100 * 1.28)
                continue;
            found = true;
            EXPECT_LT(entry.x + entry.width, 200 + 60 - 1) << typed;
        }
        EXPECT_TRUE(found) << typed << " " << shown.toStdString();
    }
}

// The equivalent circuit's R1 too long for the room beside its body keeps
// its unit prefix with its number, on one row ("99.999999" over "M" read
// as 99.999999 ohms).
TEST_F(TransistorTheoryTest, LongResistorValueKeepsItsPrefix)
{
    ASSERT_NE(open(10), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("99999999")));
    EXPECT_EQ(prefixesAlone(picture()), QStringList());
    EXPECT_TRUE(picture().contains(QStringLiteral("99.999999M"))) << picture().join(u'|').toStdString();
}

// A long output voltage on its dimension line ends a clear gap before the
// output port's note at every size ("100000kV" ran into "(Emitter or",
// their letters a pixel apart, which the fit check, comparing letters'
// boxes, does not count).
TEST_F(TransistorTheoryTest, OutputVoltageStandsApartFromThePortNote)
{
    for (const TourSize size : AllTourSizes) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(8), nullptr);
        showAtTourSize(window, size);
        ASSERT_TRUE(enterSigned(1, QStringLiteral("100000000")));
        QVector<TextLogEntry> row;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == QStringLiteral("100000kV") || entry.text == QStringLiteral("(Emitter or"))
                row << entry;
        }
        ASSERT_EQ(row.size(), 2) << tourSizeName(size).toStdString();
        EXPECT_EQ(textsReadAsOne(*window->Picture1, row), QStringList()) << tourSizeName(size).toStdString();
    }
}

// The output voltage, printed with every figure typed, ends before the
// output port's note right of it however wide its text (100.001mV ran into
// "(Emitter or"), and starts right of the device's box (x 400, drawn 60 to
// the right).
TEST_F(TransistorTheoryTest, OutputVoltageStandsClearOfThePortNote)
{
    for (const char* typed : {"12", "0.100001", "99999999", "-1.2345678"}) {
        ASSERT_NE(open(8), nullptr);
        ASSERT_TRUE(enterSigned(1, QString::fromLatin1(typed)));
        const QString shown = window->InputLabel(1)->caption();
        const TextLogEntry* note = nullptr;
        const TextLogEntry* value = nullptr;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == QLatin1String("(Emitter or"))
                note = &entry;
            else if (entry.text == shown && entry.y > 100 * 1.28)
                value = &entry;
        }
        ASSERT_NE(note, nullptr) << typed;
        ASSERT_NE(value, nullptr) << typed << " " << shown.toStdString();
        EXPECT_LT(value->x + value->width, note->x) << typed;
        EXPECT_GT(value->x, 400 + 60) << typed;
    }
}

// A negative current makes a negative input resistance: its sign is shown.
TEST_F(TransistorTheoryTest, NegativeInputResistanceKeepsItsSign)
{
    ASSERT_NE(open(8), nullptr);
    ASSERT_TRUE(enterSigned(2, QStringLiteral("-0.002")));
    EXPECT_TRUE(drawn().contains(QStringLiteral("i |  = -750R"))) << drawn().toStdString();
    EXPECT_TRUE(worked().contains(QStringLiteral("= -750R"))) << worked().toStdString();
}

TEST_F(TransistorTheoryTest, GainBeyondTheWholeNumberRangeKeepsTheGainAndItsLabel)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("40000")));
    EXPECT_EQ(window->VoltageGain, 100);
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("100"));
    EXPECT_TRUE(picture().contains(QStringLiteral("AC gain Av = 100"))) << drawn().toStdString();
}

// A number beyond the single range cannot be stored: the value stays, and
// its label shows the value in use rather than the typed text.
TEST_F(TransistorTheoryTest, ValueBeyondTheSingleRangeKeepsTheValueAndItsLabel)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1") + QString(40, QLatin1Char('0'))));
    EXPECT_FLOAT_EQ(window->BaseResistance, 100000);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("100k"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Rb = 100k"))) << drawn().toStdString();
}

TEST_F(TransistorTheoryTest, BiasStepsOncePerPressWithinItsRange)
{
    ASSERT_NE(open(1), nullptr);
    for (int press = 0; press < 13; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->BiasLevel, 11);
    EXPECT_TRUE(picture().contains(QStringLiteral("22mA"))) << drawn().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("22.44mA"))) << drawn().toStdString();
    EXPECT_TRUE(worked().contains(QStringLiteral("= 50"))) << worked().toStdString();
    for (int press = 0; press < 13; ++press)
        ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->BiasLevel, 0);
    EXPECT_FALSE(worked().contains(QStringLiteral("= 50"))) << worked().toStdString();
}

// S1 belongs to the switch: closing it does not step the bias of the
// principle, and it stays closed on the way back.
TEST_F(TransistorTheoryTest, SwitchStateDoesNotLeakIntoThePrinciple)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(shownTriggers(), QStringList{QStringLiteral("Open S1")});
    EXPECT_TRUE(picture().contains(QStringLiteral("Base current = 1.90mA"))) << drawn().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("Collector current = 46.15mA"))) << drawn().toStdString();
    const int16_t bias = window->BiasLevel;

    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->BiasLevel, bias);
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(shownTriggers(), QStringList{QStringLiteral("Open S1")});
}

// S1 open or closed, the collector current is the supply over Rc in series
// with the transistor's OFF or ON resistance, as the page works it, and the
// collector voltage is the drop across the transistor.
TEST_F(TransistorTheoryTest, SwitchCurrentIsOneCalculationEitherWay)
{
    ASSERT_NE(open(4), nullptr);
    const struct {
        double transistor;
        const char* voltage;
    } states[] = {{10000000, "Collector voltage = 1.19997E-06 \u00D7 10000000 = 12V"},
                  {10, "Collector voltage = 0.046154 \u00D7 10 = 461.54mV"}};
    for (const auto& state : states) {
        SCOPED_TRACE(state.transistor);
        EXPECT_DOUBLE_EQ(window->CollectorCurrent, 12 / (250 + state.transistor));
        EXPECT_TRUE(worked().contains(QString::fromUtf8(state.voltage))) << worked().toStdString();
        ASSERT_TRUE(pressActionButton(window, 0));
    }
}

TEST_F(TransistorTheoryTest, SettingUpRestoresTheDefaults)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("47000")));
    EXPECT_FLOAT_EQ(window->BaseResistance, 47000);
    ASSERT_NE(open(3), nullptr);
    EXPECT_FLOAT_EQ(window->BaseResistance, 100000);
    EXPECT_EQ(shownLabelCaptions().value(0), QStringLiteral("100k"));
}

TEST_F(TransistorTheoryTest, NotesFillEverySubTopic)
{
    for (int sub = 0; sub <= 10; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        EXPECT_FALSE(TheoryText1.isEmpty()) << sub;
        EXPECT_FALSE(TheoryText3.isEmpty()) << sub;
    }
}

// IE is the exact sum of the currents as typed, so that IE - IC and IE - IB
// give them back as typed, with no figures of single-precision noise.
TEST_F(TransistorTheoryTest, CurrentSumsHoldAtTypedMixes)
{
    const TypedCase cases[] = {
        TypedCase{2, {{0, "0.0000332"}, {1, "0.0005"}}, {}, {"IB = 0.0005332 - 0.0005 = 0.0000332 = 33.20\u00B5A"}},
        TypedCase{2, {{1, "0.0000404"}}, {}, {"IB = 0.0000504 - 0.0000404 = 0.00001 = 10\u00B5A"}},
    };
    for (const TypedCase& c : cases)
        checkTyped(c);
}

// An h-parameter ending in an exact half rounds away from zero, on the page
// and in the picture alike.
TEST_F(TransistorTheoryTest, HalfwayRatiosRoundAwayFromZero)
{
    checkTyped(TypedCase{8, {{3, "0.00225"}}, {}, {"= 1.13"}});
}

// ---- Texts clear of each other at typed values ----------------------------------

class TransistorTheoryTypedFit : public TypedClearTest<TransistorTheoryTest> {};

TEST_P(TransistorTheoryTypedFit, TextsStandClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransistorTheoryTypedFit,
    ::testing::Values(
        // A base current of many figures prints the collector voltage's row
        // a size smaller, inside the page.
        TypedClearCase{3, {{0, "29000"}}},
        // A saturated collector: the clamp stands on a line of its own.
        TypedClearCase{3, {{0, "100"}}},
        // The bias design's RE row with an emitter current of many figures
        // ends before the next column's "IB = IE × .02".
        TypedClearCase{6, {{0, "0.1"}, {1, "0.0044781907"}}},
        // A long R1 in the equivalent circuit, its prefix with its number.
        TypedClearCase{10, {{0, "99999999"}}}));

class TransistorTheoryTypedSteps : public TypedClearTest<TransistorTheoryTest> {};

TEST_P(TransistorTheoryTypedSteps, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransistorTheoryTypedSteps,
    ::testing::Values(
        // IE summed from the typed decimals is 300.03494mA: it restates as
        // 300.03mA, the number printed before it rounded as it stands.
        TypedClearCase{2, {{1, "0.3"}, {0, "0.00003494"}}}));

} // namespace
