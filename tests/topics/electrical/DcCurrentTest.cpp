#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/InputForm.h"
#include "shell/ShellState.h"
#include "topics/electrical/DcCurrent.h"

#include <QElapsedTimer>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

constexpr int16_t Number = formNumberOf("DcCurrent");

class DcCurrentTest : public TopicWindowFixture<DcCurrent> {
protected:
    DcCurrentTest() : TopicWindowFixture(QStringLiteral("DcCurrent")) {}

    // A text printed on the drawing with its position, colour and boldness.
    const TextLogEntry* drawn(const QString& text) const
    {
        for (const auto& record : window->Picture1->textLog()) {
            if (record.text == text)
                return &record;
        }
        return nullptr;
    }

    // Enters a value as the user does: a leading minus is not typed (the
    // key filter drops it) but given by the keypad's sign key after the
    // magnitude, where the value kind leaves that key enabled.
    bool enter(int index, const QString& text) { return enterSigned(index, text); }
};

// A kept result that a case does not check.
constexpr double Unchecked = std::numeric_limits<double>::quiet_NaN();

// ---- Each sub-topic with its defaults ---------------------------------------

// The worked rows are the calculations page in full.
struct DefaultsCase : SubTopicDefaults {
    int pageHeight;               // calculations page, pixels
    double equivalent;            // EquivalentResistance kept, ohms
    std::array<double, 3> branch; // BranchCurrent1 to 3 kept, amperes
};

class DcCurrentDefaultsTest : public DcCurrentTest, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(DcCurrentDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const DefaultsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("DC CURRENT"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_FALSE(window->Panel3D1->isHidden());
    if (!std::isnan(c.equivalent)) {
        EXPECT_NEAR(window->equivalentResistance(), c.equivalent, 0.05);
    }
    for (int k = 0; k < 3; ++k) {
        if (!std::isnan(c.branch[k])) {
            EXPECT_NEAR(window->branchCurrent(k + 1), c.branch[k], 1e-6) << "I" << k + 1;
        }
    }

    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), c.pageHeight);

    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    EXPECT_EQ(InputSuppressed, -1);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, DcCurrentDefaultsTest,
    ::testing::Values(
        // Req = 718.73 ohms; the branch currents add up to I as the value
        // column prints them (12 + 2.55 + 2.14 gave 16.69 beside 16.70mA).
        DefaultsCase{{0,
                      QStringLiteral("Current Divider."),
                      {"Battery V", "R1", "R2", "R3"},
                      {"12V", "1k", "4.70k", "5.60k"},
                      {"I = 16.70mA", "12V", "V = 12V", "R1 = 1k", "R2 = 4.70k", "R3 = 5.60k", "Equiv R = 718.73R",
                       "I1 = 12mA", "I2 = 2.553mA", "I3 = 2.143mA", "I1", "I2", "I3", "I1 =", "I2 =", "I3 =", "V", "R1",
                       "I = I1 + I2 + I3"},
                      {"I1 =", "12", "1000", "= 0.012 = 12mA", "I2 =", "12", "4700", "= 0.002553 = 2.55mA", "I3 =", "12",
                       "5600", "= 0.002143 = 2.14mA", "Total I = 12mA + 2.553mA + 2.143mA = 16.70mA"}},
                     167,
                     718.73,
                     {0.012, 12.0 / 4700, 12.0 / 5600}},
        // V = I x Req = 71.87 V; the branch currents add up to the 100 mA
        // supplied as the value column prints them (71.87 + 15.29 + 12.83
        // gave 99.99).
        DefaultsCase{{1,
                      QStringLiteral("Further Current Dividing."),
                      {"Current I", "R1", "R2", "R3"},
                      {"100mA", "1k", "4.70k", "5.60k"},
                      {"I = 100mA", "V = 71.87V", "R Equiv", "718.73R", "Equiv R = 718.73R", "I1 = 71.87mA",
                       "I2 = 15.29mA", "I3 = 12.835mA", "I1 = I \u00D7", "I2 = I \u00D7", "I3 = I \u00D7", "Equiv R",
                       "I = I1 + I2 + I3"},
                      {"I1 = 0.10 \u00D7", "718.73", "1000", "= 0.07187 = 71.87mA", "I2 = 0.10 \u00D7", "718.73", "4700",
                       "= 0.01529 = 15.29mA", "I3 = 0.10 \u00D7", "718.73", "5600", "= 0.01283 = 12.83mA",
                       "I total = 71.87mA + 15.29mA + 12.835mA = 100mA"}},
                     167,
                     718.73,
                     {0.071873, 0.015292, 0.012835}},
        // Rt = 718.73 + 2881.36 + 100 ohms; IR1 + IR2 + IR3 = IR4 + IR5 = IR6 = I
        // as the value column prints them (19.42 + 4.13 + 3.47 gave 27.02).
        DefaultsCase{{2,
                      QStringLiteral("Kirchhoff's Current Law."),
                      {"V", "R1", "R2", "R3", "R4", "R5", "R6"},
                      {"100V", "1k", "4.70k", "5.60k", "5k", "6.80k", "100R"},
                      {"100V", "V = 100V", "R6 = 100R", "Total R = 3.70k", "Total I = 27.03mA", "IR1 = 19.425mA",
                       "IR2 = 4.133mA", "IR3 = 3.47mA", "IR4 = 15.575mA", "IR5 = 11.45mA", "IR6 = 27.03mA", "I", "I6",
                       "(I1 + I2 + I3) = (I4 + I5) = I6", "Apply Ohm's Law and Resistors in",
                       "Parallel calculations, between each circuit", "node to determine individual branch currents."},
                      {"I (IR1 + IR2 + IR3) = 19.425mA + 4.133mA + 3.47mA = 27.03mA",
                       "I (IR4 + IR5) = 15.575mA + 11.45mA = 27.03mA", "I (IR6) = 27.03mA"}},
                     148,
                     718.73 + 5000.0 * 6800 / 11800 + 100,
                     {Unchecked, Unchecked, Unchecked}},
        DefaultsCase{{3,
                      QStringLiteral("Further Current Law."),
                      {"Ia", "Ib"},
                      {"200mA", "300mA"},
                      {"R1", "R2", "R3", "Va", "Vb", "Node", "Ia = 200mA", "Ib = 300mA", "IR1 = IR3 - IR2",
                       "IR2 = IR3 - IR1", "IR3 = Ia + Ib"},
                      {"IR1 = 0.50 - 0.30 = 0.20 = 200mA", "IR2 = 0.50 - 0.20 = 0.30 = 300mA",
                       "IR3 = 0.20 + 0.30 = 0.50 = 500mA"}},
                     148,
                     Unchecked,
                     {Unchecked, Unchecked, Unchecked}}));

// Texts are placed at drawing positions with the offset of 60 and the
// vertical scale of 1.28, in their colour and weight.
// The current text inside the left mesh ends clear of the loop's right side
// (x 253 on the drawing).
TEST_F(DcCurrentTest, MeshCurrentTextKeepsClearOfItsLoop)
{
    ASSERT_NE(open(3), nullptr);
    const TextLogEntry* text = drawn(QStringLiteral("Ia = 200mA"));
    const TextLogEntry* node = drawn(QStringLiteral("Node")); // printed at x 250
    ASSERT_NE(text, nullptr);
    ASSERT_NE(node, nullptr);
    const double offset = node->x - 250; // the drawing's TextOffsetX
    EXPECT_LT(text->ink.right(), 253 + offset - 1);
}

TEST_F(DcCurrentTest, TextsSitWhereTheDrawingPutsThem)
{
    struct PlacedCase {
        int subTopic;
        QString text;
        double x, y;       // drawing units
        int32_t colour;
        bool bold;
    };
    const PlacedCase cases[] = {
        {0, "V = 12V", 430, 30, DarkRed, true},
        {0, "12V", 60, 95, DarkRed, false},
        {0, "I = 16.70mA", 120, 50, DarkBlue, false},
        {1, "V = 71.87V", 100, 100, DarkRed, false},
        {1, "I3 = 12.835mA", 430, 285, Red, true},
        {2, "I", 50, 95, DarkBlue, false},
        {2, "IR6 = 27.03mA", 480, 240, DarkYellow, true},
        {2, "node to determine individual branch currents.", 20, 280, Black, false},
        {3, "Node", 250, 70, DarkGrey, false},
        {3, "IR3 = Ia + Ib", 0, 270, Blue, true},
    };
    for (const PlacedCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_NE(open(c.subTopic), nullptr);
        const TextLogEntry* entry = drawn(c.text);
        ASSERT_NE(entry, nullptr);
        EXPECT_NEAR(entry->x, c.x + 60, 0.5);
        EXPECT_NEAR(entry->y, c.y * 1.28, 0.6);
        EXPECT_EQ(entry->colour, colourFromCode(c.colour));
        EXPECT_EQ(entry->bold, c.bold);
        EXPECT_DOUBLE_EQ(entry->pointSize, 9);
    }

    // The summary of the currents starts ten units after the "I" label.
    ASSERT_NE(open(2), nullptr);
    const TextLogEntry* current = drawn(QStringLiteral("I"));
    const TextLogEntry* summary = drawn(QStringLiteral("(I1 + I2 + I3) = (I4 + I5) = I6"));
    ASSERT_NE(current, nullptr);
    ASSERT_NE(summary, nullptr);
    EXPECT_NEAR(summary->x, current->x + window->Picture1->textWidth(QStringLiteral("I")) + 10, 1.5);
    EXPECT_NEAR(summary->y, 240 * 1.28, 0.6);

    // The source currents of the last sub-topic repeat larger on the right.
    ASSERT_NE(open(3), nullptr);
    int large = 0;
    for (const auto& entry : window->Picture1->textLog()) {
        if (entry.text == QLatin1String("Ia = 200mA") && entry.pointSize == 11) {
            EXPECT_TRUE(entry.bold);
            EXPECT_NEAR(entry.x, 450 + 60, 0.5);
            ++large;
        }
    }
    EXPECT_EQ(large, 1);
}

// ---- Set-up of each sub-topic ----------------------------------------------

TEST_F(DcCurrentTest, OffersValuePairsWithTheirValueKinds)
{
    struct SetUpCase {
        int subTopic;
        QList<int> pairs;
        QStringList kinds;
    };
    const QString voltage = QStringLiteral("Positive Voltage.");
    const QString resistance = QStringLiteral("Resistance.");
    const QString current = QStringLiteral("Current.");
    const SetUpCase cases[] = {
        {0, {0, 1, 2, 3}, {voltage, resistance, resistance, resistance}},
        {1, {0, 1, 2, 3}, {current, resistance, resistance, resistance}},
        {2, {0, 1, 2, 3, 4, 5, 6}, {voltage, resistance, resistance, resistance, resistance, resistance, resistance}},
        {3, {0, 1}, {current, current}},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
        EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 4, 6, 7}));
        EXPECT_EQ(shownPairs(), c.pairs);
        EXPECT_EQ(window->Trigger.count(), 0);
        for (int index : c.pairs) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, c.kinds[index]) << index;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

// ---- Entered values ------------------------------------------------------------

class DcCurrentEntryTest : public DcCurrentTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DcCurrentEntryTest, RedrawsWithTheEnteredValue)
{
    // No value of this window is range-limited: no case expects a message.
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DcCurrentEntryTest,
    ::testing::Values(
        EntryCase{0, 0, "6", "6V", "Total I = 6mA + 1.28mA + 1.07mA = 8.35mA", "V = 6V"},
        EntryCase{0, 1, "2200", "2.20k", "= 0.0054545 = 5.45mA", "Equiv R = 1.18k"},
        // A negative supply current reverses every branch current.
        EntryCase{1, 0, "-0.1", "-100mA", "I total = -71.87mA + -15.29mA + -12.835mA = -100mA", "V = -71.87V"},
        EntryCase{1, 3, "1000", "1k", "= 0.04519 = 45.19mA", "Equiv R = 451.92R"},
        EntryCase{2, 0, "50", "50V", "I (IR6) = 13.51mA", "Total I = 13.51mA"},
        EntryCase{2, 6, "1000", "1k", "I (IR4 + IR5) = 12.53mA + 9.21mA = 21.74mA", "Total R = 4.60k"},
        // Signed currents: the worked numbers show the sign in brackets.
        EntryCase{3, 0, "-0.1", "-100mA", "IR1 = 0.20 - 0.30 = (-0.10) = -100mA", "Ia = -100mA"},
        EntryCase{3, 1, "1.5", "1.50A", "IR3 = 0.20 + 1.50 = 1.70 = 1.70A", "Ib = 1.50A"},
        // A difference gives its printed result exactly, with no noise of
        // the singles' own rounding.
        EntryCase{3, 0, "0.003", "3mA", "IR1 = 0.303 - 0.30 = 0.003 = 3mA", "Ia = 3mA"},
        EntryCase{3, 0, "0.04285", "42.85mA", "IR1 = 0.34285 - 0.30 = 0.04285 = 42.85mA", "Ia = 42.85mA"}));

TEST_F(DcCurrentTest, AZeroResistanceBecomesOneOhm)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 3, QStringLiteral("0")));
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages().first().title, QStringLiteral("Input changed."));
    EXPECT_EQ(window->InputLabel(3)->caption(), QStringLiteral("1R"));
    EXPECT_TRUE(picture().contains(QStringLiteral("I3 = 12A")));
}

TEST_F(DcCurrentTest, AZeroSupplyCurrentGivesZeroVoltsAndBranchCurrents)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    const QStringList texts = picture();
    for (const char* text : {"V = 0V", "I1 = 0A", "I2 = 0A", "I3 = 0A"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
}

TEST_F(DcCurrentTest, EveryOpeningRestoresAllDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("2200")));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("6")));

    // A redraw, such as a resize, keeps the entered values ...
    window->results();
    EXPECT_TRUE(picture().contains(QStringLiteral("R1 = 2.20k")));
    EXPECT_TRUE(picture().contains(QStringLiteral("V = 6V")));

    // ... the next sub-topic, which shares R1, starts from 1000 ohms ...
    ASSERT_EQ(open(1), window);
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("1k"));
    EXPECT_TRUE(picture().contains(QStringLiteral("R1 = 1k")));

    // ... and so does the same sub-topic opened again.
    ASSERT_EQ(open(0), window);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("12V"));
    EXPECT_TRUE(picture().contains(QStringLiteral("R1 = 1k")));
    EXPECT_TRUE(picture().contains(QStringLiteral("V = 12V")));
}

// ---- Directions of the two sources -----------------------------------------------

// The battery's "+" and "-" signs in the order printed: one pair per battery.
struct BatterySigns {
    double plusY = 0;
    double minusY = 0;
};

TEST_F(DcCurrentTest, SourcesTurnRoundWhenTheirCurrentIsNotPositive)
{
    struct DirectionCase {
        QString ia, ib;           // typed, or empty for the default
        bool aUp, bUp;            // positive terminal up
        double aArrowRow, bArrowRow;
    };
    const DirectionCase cases[] = {
        {QString(), QString(), true, true, 100, 100},
        {QStringLiteral("0"), QString(), false, true, 180, 100},
        {QString(), QStringLiteral("-0.3"), true, false, 100, 180},
        {QStringLiteral("-1"), QStringLiteral("0"), false, false, 180, 180},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE((c.ia + QLatin1Char('/') + c.ib).toStdString());
        ASSERT_NE(open(3), nullptr);
        if (!c.ia.isEmpty()) {
            ASSERT_TRUE(enter(0, c.ia));
        }
        if (!c.ib.isEmpty()) {
            ASSERT_TRUE(enter(1, c.ib));
        }
        window->Picture1->setShapeRecording(true);
        window->results();
        window->Picture1->setShapeRecording(false);

        // Va's signs come first, then Vb's.
        QList<BatterySigns> batteries;
        for (const auto& entry : window->Picture1->textLog()) {
            if (entry.text == QLatin1String("+") || entry.text == QLatin1String("-")) {
                const bool plus = entry.text == QLatin1String("+");
                if (batteries.isEmpty() || (batteries.last().plusY != 0 && batteries.last().minusY != 0))
                    batteries.append(BatterySigns{});
                (plus ? batteries.last().plusY : batteries.last().minusY) = entry.y;
            }
        }
        ASSERT_EQ(batteries.size(), 2);
        EXPECT_EQ(batteries[0].plusY < batteries[0].minusY, c.aUp);
        EXPECT_EQ(batteries[1].plusY < batteries[1].minusY, c.bUp);

        // Arrowheads of size 6: Ia's blue one at x 168, Ib's red one at x 365.
        auto arrowRow = [&](double x, int32_t colour) -> double {
            for (const auto& shape : window->Picture1->shapeLog()) {
                if (shape.kind == ShapeLogEntry::Circle && shape.radius == 6 && shape.colour == colourFromCode(colour)
                    && std::abs(shape.from.x() - (x + 60)) < 0.5)
                    return shape.from.y() / 1.28;
            }
            return -1;
        };
        EXPECT_NEAR(arrowRow(168, DarkBlue), c.aArrowRow, 0.5);
        EXPECT_NEAR(arrowRow(365, Red), c.bArrowRow, 0.5);
    }
}

// ---- Failing steps and awkward entries ----------------------------------------------

struct FailureCase {
    int subTopic;
    QList<int> buttons;     // set to the typed text, in order
    QString typed;
    QStringList drawn;      // texts the drawing shows afterwards
    QString worked;         // a line of the calculations page afterwards
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " with " << c.buttons.size() << " values";
}

class DcCurrentFailureTest : public DcCurrentTest, public ::testing::WithParamInterface<FailureCase> {};

// A formula that divides by zero or leaves the single range changes
// nothing: a kept result holds its last value, a passing one stays 0.
TEST_P(DcCurrentFailureTest, SkipsTheFailedStep)
{
    const FailureCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    for (int button : c.buttons)
        ASSERT_TRUE(enter(button, c.typed));
    const QStringList texts = picture();
    for (const QString& text : c.drawn)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(calculations().contains(c.worked)) << calculations().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(notNumbers(texts), QStringList());
    EXPECT_EQ(notNumbers(calculations()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Resistances, DcCurrentFailureTest,
    ::testing::Values(
        // R1 = 0: Req and I1 keep the values of the drawing before.
        FailureCase{0,
                    {1},
                    zeroInSingle(),
                    {"R1 = 0R", "Equiv R = 718.73R", "I1 = 12mA", "I2 = 2.553mA", "I = 16.70mA"},
                    "Total I = 12mA + 2.553mA + 2.143mA = 16.70mA"},
        FailureCase{1,
                    {2},
                    zeroInSingle(),
                    {"R2 = 0R", "Equiv R = 718.73R", "I2 = 15.29mA", "V = 71.87V"},
                    "= 0.01529 = 15.29mA"},
        // I x Req beyond the single range: the voltage shown stays 0.
        FailureCase{1, {0}, nearSingleMax(), {"V = 0V", "Equiv R = 718.73R"}, "I2 = 3E+38 \u00D7"},
        // R4 = R5 = 0: their section and its currents stay 0.
        FailureCase{2,
                    {4, 5},
                    zeroInSingle(),
                    {"Total R = 818.73R", "IR4 = 0A", "IR5 = 0A", "IR6 = 122.14mA"},
                    "I (IR4 + IR5) = 0A + 0A = 122.14mA"},
        // Ia + Ib beyond the single range: IR3 is out of range, and so are
        // the differences taken from it.
        FailureCase{3,
                    {0, 1},
                    nearSingleMax(),
                    {"IR3 = Ia + Ib"},
                    "IR3 = 3E+38 + 3E+38 = out of range"}));

// Every value button of every sub-topic with awkward entries: no crash, no
// text that is not a number, a message only where the entry was changed.
TEST_F(DcCurrentTest, AwkwardEntriesDrawOnlyNumbers)
{
    // A leading minus goes in through the keypad's sign key.
    const QStringList entries = {QStringLiteral("0"),   QStringLiteral("-1"),  QStringLiteral("1e30"),
                                 QStringLiteral("-1e30"), QStringLiteral("abc"), QString(),
                                 QString(60, QLatin1Char('9')), nearSingleMax(), QLatin1Char('-') + nearSingleMax(),
                                 zeroInSingle()};
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int button : shownPairs()) {
            for (const QString& typed : entries) {
                SCOPED_TRACE(QStringLiteral("sub-topic %1 button %2 [%3]").arg(subTopic).arg(button).arg(typed).toStdString());
                messageBoxes().clear();
                if (typed.startsWith(QLatin1Char('-'))) {
                    ASSERT_TRUE(enter(button, typed));
                } else {
                    ASSERT_TRUE(pressValueButton(window, button));
                    valueEntry().type(typed);
                    ASSERT_TRUE(valueEntry().pressOk());
                }
                EXPECT_EQ(notNumbers(picture()), QStringList());
                EXPECT_EQ(notNumbers(calculations()), QStringList());
                EXPECT_EQ(notNumbers({window->InputLabel(button)->caption()}), QStringList());
                EXPECT_TRUE(std::isfinite(window->equivalentResistance()));
                for (int k = 1; k <= 3; ++k)
                    EXPECT_TRUE(std::isfinite(window->branchCurrent(k)));
                for (const auto& message : messageBoxes().messages())
                    EXPECT_TRUE(message.title == QStringLiteral("Input changed.")
                                || message.title == QStringLiteral("Input range limited.")
                                || message.title == QStringLiteral("Keys not taken."))
                        << message.title.toStdString();
            }
        }
    }
}

// ---- Notes and speed -----------------------------------------------------------------

TEST_F(DcCurrentTest, NotesFollowTheSubTopic)
{
    struct NotesCase {
        int subTopic;
        int paragraphs;
        int quoted;     // index of a paragraph given word for word
        QString text;
    };
    const NotesCase cases[] = {
        {0, 3, 2, "Note: there is an inverse relationship between each branch current and that branch resistance."},
        {1, 2, 1,
         // The rule as the drawing states it: I1 = I x Equiv R / R1.
         "Individual branch currents can be found by multiplying total current I by the ratio of the equivalent "
         "circuit resistance to the branch resistance."},
        {2, 4, 0,
         "Kirchhoff's current law states that the current flowing into a node (circuit joining point) will always "
         "equal the current flowing out. Nodes are identified in this diagram as the small magenta circles."},
        {3, 2, 1,
         "There are more accurate ways of making these calculations by applying the various circuit theorems which "
         "we shall explore later."},
    };
    for (const NotesCase& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(notes[index].isEmpty(), index >= c.paragraphs) << index;
        EXPECT_EQ(notes[c.quoted], c.text);
    }
}

TEST_F(DcCurrentTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_LT(bestRedrawMs(), timeLimit(5)) << "sub-topic " << subTopic;
    }
}

// Values of many figures print their rows smaller, clear of the loop's
// side and inside the picture.
class DcCurrentTypedClearTest : public TypedClearTest<DcCurrentTest> {};

TEST_P(DcCurrentTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    LongValues, DcCurrentTypedClearTest,
    ::testing::Values(TypedClearCase{3, {{0, QStringLiteral("0.001000001")}}},
                      // Long resistor values push R3 and its labels right,
                      // towards the column of values.
                      TypedClearCase{0, {{3, QStringLiteral("10.0001")}, {2, QStringLiteral("10.001")}, {1, QStringLiteral("10.0001")}}},
                      TypedClearCase{0, {{2, QStringLiteral("10.00001")}, {1, QStringLiteral("10.00001")}}},
                      TypedClearCase{0, {{1, QStringLiteral("0.010000001")}, {2, QStringLiteral("0.010000001")}, {3, QStringLiteral("0.010000001")}}},
                      TypedClearCase{1, {{1, QStringLiteral("0.010000001")}, {2, QStringLiteral("0.010000001")}, {3, QStringLiteral("0.010000001")}}}));

} // namespace
