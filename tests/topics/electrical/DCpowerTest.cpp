#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "topics/electrical/DCpower.h"

#include <cmath>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("DCpower");

const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral(" \u00D7 ");

class DCpowerTest : public TopicWindowFixture<DCpower> {
protected:
    DCpowerTest() : TopicWindowFixture(QStringLiteral("DCpower")) {}
};

// ---- Each sub-topic with its defaults ---------------------------------------

// The calculations page of sub-topics 0 to 2: the twelve equations with the
// one completed set V 30 V, I 0.02 A, R 1500 ohms, P 0.6 W.
const QStringList WheelPage = {
    "P = 30 \u00D7 0.02", "= 0.60 = 600mW",
    "P =", "30 \u00B2", "1500", "= 0.60 = 600mW",
    "P = 1500 \u00D7 0.02\u00B2", "= 0.60 = 600mW",
    "R =", "30", "0.02", "= 1500 = 1.50k",
    "R =", "0.60", "0.02\u00B2", "= 1500 = 1.50k",
    "R =", "30\u00B2", "0.60", "= 1500 = 1.50k",
    "V = 1500 \u00D7 0.02", "= 30 = 30V",
    "V =", "0.60", "0.02", "= 30 = 30V",
    "V =", "1500 \u00D7 0.60", "= 30 = 30V",
    "I =", "30", "1500", "= 0.02 = 20mA",
    "I =", "0.60", "30", "= 0.02 = 20mA",
    "I =", "0.60", "1500", "= 0.02 = 20mA"};

// The wheel's texts, the same in sub-topics 0 to 2 whatever the values.
const QStringList WheelTexts = {
    "P", "V", "R", "I", "V \u00D7 I", "V\u00B2", "R", "R \u00D7 I\u00B2", "R \u00D7 I", "P", "I", "R \u00D7 P",
    "V", "I", "P", "I\u00B2", "V\u00B2", "P", "V", "R", "P", "V", "P", "R", "Power formula wheel"};

// The drawn texts and worked rows are the drawing and the calculations page
// in full, in order.
struct DefaultsCase : SubTopicDefaults {
    int pageHeight; // calculations page, pixels
};

QStringList oneResistor(const QStringList& column, const QStringList& banner)
{
    return column + QStringList{"+", "-", "R", "1.50k", "I = 20mA", "V"} + banner + WheelTexts;
}

class DCpowerDefaultsTest : public DCpowerTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(DCpowerDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("DC POWER"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    // Print, copy, notes, calculations and the zoom buttons; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));

    EXPECT_EQ(picture(), c.drawn);
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, DCpowerDefaultsTest,
    ::testing::Values(
        DefaultsCase{{0, "DC Power V and I.", {"Voltage V", "Current I"}, {"30V", "20mA"},
                      oneResistor({"V = 30V", "I = 20mA", "P = 600mW"}, {"Power P = V \u00D7 I"}), WheelPage},
                     400},
        DefaultsCase{{1, "DC Power I and R.", {"Current I", "Resistance R"}, {"20mA", "1.50k"},
                      oneResistor({"I = 20mA", "R = 1.50k", "P = 600mW"}, {"Power P = I\u00B2 \u00D7 R"}),
                      WheelPage},
                     400},
        DefaultsCase{{2, "DC Power V and R.", {"Voltage V", "Resistance R"}, {"30V", "1.50k"},
                      oneResistor({"V = 30V", "R = 1.50k", "P = 600mW"}, {"Power P =", "V\u00B2", "R"}), WheelPage},
                     400},
        DefaultsCase{{3, "Series Resistor Power.", {"I", "R1", "R2", "R3"}, {"20mA", "10R", "20R", "30R"},
                      {"+", "-", "I = 20mA", "I = 20mA", "R1", "10R", "R1 = 10R", "P1 = 4mW", "R2", "20R", "R2 = 20R",
                       "P2 = 8mW", "R3", "30R", "R3 = 30R", "P3 = 12mW", "Total Circuit Power = 24mW", "P1 =",
                       "I\u00B2 \u00D7 R1", "P2 =", "I\u00B2 \u00D7 R2", "P3 =", "I\u00B2 \u00D7 R3", "Total Power =",
                       "I\u00B2 \u00D7 (R1 + R2 + R3)"},
                      {"P1 =", "0.02\u00B2 \u00D7 10 = 0.004 = 4mW", "P2 =", "0.02\u00B2 \u00D7 20 = 0.008 = 8mW",
                       "P3 =", "0.02\u00B2 \u00D7 30 = 0.012 = 12mW", "Total Power =",
                       "0.02\u00B2 \u00D7 60 = 0.024 = 24mW"}},
                     167},
        DefaultsCase{{4, "Parallel Resistor Power.", {"V", "R1", "R2", "R3"}, {"30V", "10R", "20R", "30R"},
                      {"+", "-", "I1", "I2", "I3", "V", "V = 30V", "R1", "10R", "R1 = 10R", "I1 = 3A", "P1 = 90W", "R2",
                       "20R", "R2 = 20R", "I2 = 1.50A", "P2 = 45W", "R3", "30R", "R3 = 30R", "I3 = 1A", "P3 = 30W",
                       "Total Power = 165W", "P1 =", "V\u00B2", "R1", "P2 =", "V\u00B2", "R2", "P3 =", "V\u00B2", "R3",
                       "Total Power =", "V\u00B2", "R1 || R2 || R3", "|| shorthand for 'in parallel'."},
                      {"P1 =", "30\u00B2", "10", "= 90 = 90W", "P2 =", "30\u00B2", "20", "= 45 = 45W", "P3 =",
                       "30\u00B2", "30", "= 30 = 30W", "Total P =", "30\u00B2", "5.4545", "= 165 = 165W"}},
                     167}));

// ---- Entered values ------------------------------------------------------------

class DCpowerEntryTest : public DCpowerTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DCpowerEntryTest, RedrawsWithTheEnteredValues)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DCpowerEntryTest,
    ::testing::Values(
        // V and I given: R = V / I and P = V x I.
        EntryCase{.subTopic = 0, .button = 1, .typed = "2", .label = "2A",
                  .worked = {"P = 12 \u00D7 2", "= 24 = 24W", "= 6 = 6R"},
                  .drawn = {"V = 12V", "I = 2A", "P = 24W", "6R"},
                  .typedFirst = {{0, "12"}},
                  .shownLabels = {"12V", "2A"}},
        // I and R given: V = I x R and P = I² x R.
        EntryCase{.subTopic = 1, .button = 1, .typed = "10", .label = "10R",
                  .worked = {"P = 5 \u00D7 0.50", "= 2.50 = 2.50W", "V = 10 \u00D7 0.50", "= 5 = 5V"},
                  .drawn = {"I = 500mA", "R = 10R", "P = 2.50W"},
                  .typedFirst = {{0, "0.5"}},
                  .shownLabels = {"500mA", "10R"}},
        // V and R given: I = V / R and P = V² / R.
        EntryCase{.subTopic = 2, .button = 1, .typed = "50", .label = "50R",
                  .worked = {"= 2 = 2W", "= 0.20 = 200mA"},
                  .drawn = {"V = 10V", "R = 50R", "P = 2W", "I = 200mA"},
                  .typedFirst = {{0, "10"}},
                  .shownLabels = {"10V", "50R"}},
        // Series: the power follows the square of the current.
        EntryCase{.subTopic = 3, .button = 0, .typed = "2", .label = "2A",
                  .worked = {"2\u00B2 \u00D7 10 = 40 = 40W", "2\u00B2 \u00D7 60 = 240 = 240W"},
                  .drawn = {"I = 2A", "P1 = 40W", "P2 = 80W", "P3 = 120W", "Total Circuit Power = 240W"},
                  .shownLabels = {"2A", "10R", "20R", "30R"}},
        EntryCase{.subTopic = 3, .button = 2, .typed = "1000", .label = "1k",
                  .worked = {"0.02\u00B2 \u00D7 1000 = 0.40 = 400mW", "0.02\u00B2 \u00D7 1040 = 0.416 = 416mW"},
                  .drawn = {"R2 = 1k", "P2 = 400mW", "Total Circuit Power = 416mW"},
                  .shownLabels = {"20mA", "10R", "1k", "30R"}},
        // Parallel: three equal resistors share the power equally.
        EntryCase{.subTopic = 4, .button = 2, .typed = "30", .label = "30R",
                  .worked = {"10", "= 90 = 90W"},
                  .drawn = {"I1 = 1A", "P1 = 30W", "I2 = 1A", "P2 = 30W", "I3 = 1A", "P3 = 30W", "Total Power = 90W"},
                  .typedFirst = {{1, "30"}},
                  .shownLabels = {"30V", "30R", "30R", "30R"}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "12", .label = "12V",
                  .worked = {"12\u00B2", "= 14.40 = 14.40W", "= 26.40 = 26.40W"},
                  .drawn = {"V = 12V", "I1 = 1.20A", "P1 = 14.40W", "I2 = 600mA", "P2 = 7.20W", "Total Power = 26.40W"},
                  .shownLabels = {"12V", "10R", "20R", "30R"}},
        // Typed mixes: each equation worked from the typed values in full
        // precision, never from a single rounded short.
        EntryCase{.subTopic = 0, .button = 1, .typed = "0.0023", .label = "2.30mA",
                  .worked = {"0.0209921", "= 3968.26 = 3.97k"},
                  .drawn = {"3.97k"},
                  .typedFirst = {{0, "9.127"}},
                  .shownLabels = {"9.127V", "2.30mA"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "0.0004385", .label = "438.50\u00B5A",
                  .worked = {"0.0004385\u00B2 \u00D7 60 = 1.1536935E-05 = 11.54\u00B5W"},
                  .drawn = {"Total Circuit Power = 11.54\u00B5W"},
                  .shownLabels = {"438.50\u00B5A", "10R", "20R", "30R"}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "0.26", .label = "0.26R",
                  .worked = {"0.254486", "= 3536.54 = 3.54kW"},
                  .drawn = {"Total Power = 3.54kW"},
                  .shownLabels = {"30V", "0.26R", "20R", "30R"}}));

TEST_F(DCpowerTest, ValueButtonsAskForTheKindOfTheirQuantity)
{
    const QList<QStringList> kinds = {
        {"Positive Voltage.", "Current."},
        {"Current.", "Resistance."},
        {"Positive Voltage.", "Resistance."},
        {"Current.", "Resistance.", "Resistance.", "Resistance."},
        {"Positive Voltage.", "Resistance.", "Resistance.", "Resistance."}};
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_EQ(shownPairs().size(), kinds[subTopic].size());
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << subTopic << " " << index;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

TEST_F(DCpowerTest, EveryChoiceOfSubTopicRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0.5")));
    EXPECT_FLOAT_EQ(window->Voltage, 750);

    // A redraw, and a resize, keep the entered value ...
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 500mA")));
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 500mA")));
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("500mA"));

    // ... the next sub-topic starts from the defaults.
    ASSERT_EQ(open(2), window);
    EXPECT_FLOAT_EQ(window->Current, 0.02);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("30V"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 20mA")));
    EXPECT_TRUE(picture().contains(QStringLiteral("P = 600mW")));
}

// ---- Results that cannot be worked out ---------------------------------------
// The house rule: the drawing shows "undefined" (a division by zero) or "out
// of range" (beyond single precision) in the place of such a result; the
// calculations page leaves off the equations that would need it.

// A current of 0 passes the value-entry window unchanged.  R = V / I cannot
// be worked out: the stored resistance keeps its value, but nothing shows it
// as a result, and only the two equations that need no R are worked.
TEST_F(DCpowerTest, ZeroCurrentShowsNoResistanceAsAResult)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    EXPECT_FLOAT_EQ(window->Resistance, 1500);
    EXPECT_FLOAT_EQ(window->Power, 0);

    const QStringList drawn = picture();
    EXPECT_TRUE(drawn.contains(QStringLiteral("P = 0W")));
    EXPECT_TRUE(drawn.contains(QStringLiteral("I = 0A")));
    EXPECT_FALSE(drawn.contains(QStringLiteral("1.50k"))) << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(calculations(), QStringList({"P = 30 \u00D7 0", "= 0 = 0W", "I =", "0", "30", "= 0 = 0A"}));

    // A current again completes the set.
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0.01")));
    EXPECT_TRUE(picture().contains(QStringLiteral("3k")));
    EXPECT_EQ(calculations().size(), WheelPage.size());
}

struct UnknownCase {
    int subTopic;
    int button;
    QString typed;
    QStringList shown;   // texts the drawing still shows
    QStringList missing; // results that cannot be worked out: no value after these
    QStringList words;   // the house rule's word in the value's place
};

void PrintTo(const UnknownCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " button " << c.button;
}

class DCpowerUnknownTest : public DCpowerTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(DCpowerUnknownTest, LeavesOffWhatCannotBeWorkedOut)
{
    const UnknownCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    ASSERT_TRUE(enterValue(window, c.button, c.typed));
    const QStringList drawn = picture();
    for (const QString& text : c.shown)
        EXPECT_TRUE(drawn.contains(text)) << text.toStdString() << " in " << drawn.join(QLatin1Char('|')).toStdString();
    for (const QString& prefix : c.missing) {
        for (const QString& text : drawn + calculations())
            EXPECT_FALSE(text.startsWith(prefix) && !c.words.contains(text)) << text.toStdString();
    }
    for (const QString& text : c.words)
        EXPECT_TRUE(drawn.contains(text)) << text.toStdString() << " in " << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notNumbers(drawn), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DCpowerUnknownTest,
    ::testing::Values(
        // R reads as 0: I = V / R and P = V² / R fail; the stale 0.6 W is not shown.
        UnknownCase{2, 1, zeroInSingle(), {"V = 30V", "R = 0R"}, {"P = ", "I = ", "= 0.60"},
                    {"P = undefined", "I = undefined"}},
        // I² x R beyond the single range: P fails, V = I x R does not.
        UnknownCase{1, 0, QStringLiteral("1") + QString(20, QLatin1Char('0')), {"R = 1.50k", "I = 1E+20A"}, {"P = "},
                    {"P = out of range"}},
        // A branch of 0 ohms: its current and power, and the totals, fail.
        UnknownCase{4, 2, zeroInSingle(), {"P1 = 90W", "P3 = 30W", "R2 = 0R"}, {"I2 = ", "P2 = ", "Total Power = ", "Total P ="},
                    {"I2 = undefined", "P2 = undefined", "Total Power = undefined"}},
        // The series powers beyond the single range.
        UnknownCase{3, 0, QStringLiteral("1") + QString(20, QLatin1Char('0')), {"R1 = 10R"}, {"P1 = ", "Total Circuit"},
                    {"P1 = out of range", "Total Circuit Power = out of range"}}));

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number, a message only where the entry was changed.
TEST_F(DCpowerTest, AwkwardEntriesDrawOnlyNumbers)
{
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), QString(60, QLatin1Char('9')),
                                 QString(400, QLatin1Char('9')), zeroInSingle()};
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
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
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
            }
        }
    }
}

TEST_F(DCpowerTest, ZeroVoltageAndResistanceArriveAsOne)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
    ASSERT_EQ(messageBoxes().messages().size(), 2);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("1V"));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("1R"));
    EXPECT_TRUE(picture().contains(QStringLiteral("P = 1W")));
    EXPECT_TRUE(picture().contains(QStringLiteral("I = 1A")));
}

// ---- Notes and speed ---------------------------------------------------------

TEST_F(DCpowerTest, NotesFollowTheSubTopic)
{
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        SCOPED_TRACE(subTopic);
        ASSERT_EQ(notes.size(), 4);
        if (subTopic <= 2) {
            EXPECT_EQ(notes[0], QStringLiteral("Power is the work done when electrons flow through a circuit."));
            EXPECT_TRUE(notes[1].contains(QLatin1String("heat")));
            EXPECT_EQ(notes[2], QStringLiteral("By combining Ohm's Law and the formula for finding circuit power P "
                                               "then twelve resulting equations can be developed."));
            EXPECT_EQ(notes[3], QStringLiteral("Select the appropriate formula to determine the power rating of a "
                                               "resistor in a DC circuit."));
        } else if (subTopic == 3) {
            EXPECT_TRUE(notes[0].contains(QStringLiteral("P = I\u00B2 Rn")));
            EXPECT_EQ(notes[1],
                      QStringLiteral("Added together the resistor power ratings will equal the total power of the circuit."));
            EXPECT_FALSE(notes[2].isEmpty());
            EXPECT_TRUE(notes[3].isEmpty());
        } else {
            EXPECT_TRUE(notes[0].contains(QLatin1String("same voltage")));
            EXPECT_EQ(notes[1], QStringLiteral("Increasing an individual resistor value will reduce that branch current "
                                               "and therefore reduce the individual resistor power dissipated or wasted "
                                               "heat generated."));
            EXPECT_TRUE(notes[2].isEmpty());
            EXPECT_TRUE(notes[3].isEmpty());
        }
    }
}

TEST_F(DCpowerTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(bestRedrawMs(), timeLimit(5)) << "sub-topic " << subTopic;
    }
}

// Values typed several at once: the calculations stay inside the page.
class DCpowerTypedClearTest : public TypedClearTest<DCpowerTest> {};

TEST_P(DCpowerTypedClearTest, TextsStayClear)
{
    checkTextsStayClear(QStringLiteral("Calcbox"));
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, DCpowerTypedClearTest,
    ::testing::Values(
        // Powers of sixteen figures in exponent form: each resistor's row
        // prints whole at a smaller size, in series and in parallel.
        TypedClearCase{3, {{0, QStringLiteral("98765.43")}, {1, QStringLiteral("98765.43")},
                           {2, QStringLiteral("0.0001234567")}, {3, QStringLiteral("1234567")}}},
        TypedClearCase{4, {{0, QStringLiteral("98765.43")}, {1, QStringLiteral("0.001234567")},
                           {2, QStringLiteral("0.002345678")}, {3, QStringLiteral("9876543")}}},
        // The formulas' columns stacked, their rows still too long for the
        // page: each prints whole at a smaller size.
        TypedClearCase{2, {{0, QStringLiteral("98765.43")}, {1, QStringLiteral("0.0001234567")}}},
        TypedClearCase{2, {{0, QStringLiteral("0.0001234567")}, {1, QStringLiteral("98765.43")}}},
        TypedClearCase{0, {{0, QStringLiteral("1234567")}, {1, QStringLiteral("2345678")}}}));

// Values typed several at once: every text of the picture stands clear too.
class DCpowerPictureClearTest : public TypedClearTest<DCpowerTest> {};

TEST_P(DCpowerPictureClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, DCpowerPictureClearTest,
    ::testing::Values(
        // Long branch values carry R3 far right: the supply's V stands
        // clear of R3's value.
        TypedClearCase{4, {{0, QStringLiteral("87.654321")}, {1, QStringLiteral("87.654321")},
                           {2, QStringLiteral("154.32109")}, {3, QStringLiteral("19.745724")}}}));

// A current of many figures inside the series circuit's current path, as
// the window opens: it ends before the path's right side and R1's body.
TEST_F(DCpowerTest, SeriesCurrentKeepsInsideItsPath)
{
    const FitRecording recording;
    for (const char* current : {"0.000100001", "0.0001000001", "0.000100000001"}) {
        ASSERT_NE(open(3), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(current)));
        EXPECT_EQ(shownFitFindings(window, window->formName(), 3), QStringList()) << current;
    }
}

// One power on picture and page at a range-end voltage: the page's
// equations printed P 4.891863E+26 and 4.891864E+26.
class DCpowerOneNumberTest : public TypedClearTest<DCpowerTest> {};

TEST_P(DCpowerOneNumberTest, EachQuantityPrintsOneNumber)
{
    checkOneNumberEach();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, DCpowerOneNumberTest,
    ::testing::Values(TypedClearCase{0, {{1, QStringLiteral("0.00048918635")},
                                         {0, QStringLiteral("1000000000000000000000000000000")}}}));

} // namespace
