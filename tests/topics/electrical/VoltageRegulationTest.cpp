#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/VoltageRegulation.h"

#include <QApplication>
#include <QTest>
#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString RangeLimited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                            "restricted to ");
const QString DesignError = QStringLiteral("Design error.: You need to increase your unregulated DC voltage.");

class VoltageRegulationTest : public TopicWindowFixture<VoltageRegulation> {
protected:
    VoltageRegulationTest() : TopicWindowFixture(QStringLiteral("VoltageRegulation")) {}

    QString drawn() const { return picture().join(QStringLiteral(" | ")); }
    QString worked() const { return calculations().join(QStringLiteral(" | ")); }

    // Moves the slider as the user does: the setting, its readout and the
    // redraw follow.
    void moveSlider(int volts) { window->Slider1->setValue(volts); }

    void expectShown(const QStringList& texts) const
    {
        const QStringList shown = picture();
        for (const QString& text : texts)
            EXPECT_TRUE(shown.contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
        EXPECT_EQ(notNumbers(shown), QStringList());
        EXPECT_EQ(notNumbers(calculations()), QStringList());
    }
};

// ---- From the keyboard ----------------------------------------------------------

// The window opens with the focus on its first value button; a message the
// user has answered does not come back with Print, and the window returns
// at the size, place and zoom step it had.
TEST_F(VoltageRegulationTest, KeyboardStartsOnTheFirstValueButtonAndPrintRepeatsNoMessage)
{
    ASSERT_NE(open(0), nullptr);
    QApplication::setActiveWindow(&mainWindow());
    processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->SelectButton(0));

    auto designErrors = [this] {
        int count = 0;
        for (const auto& message : messageBoxes().messages())
            count += message.text.contains(QStringLiteral("increase your unregulated DC voltage"));
        return count;
    };
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("5")));
    ASSERT_EQ(designErrors(), 1);
    const QRect frame(window->leftTwips(), window->topTwips(), window->widthTwips(), window->heightTwips());
    const double zoom = TextSizeIncrease;
    QApplication::setActiveWindow(&mainWindow());
    for (const Qt::Key key : {Qt::Key_P, Qt::Key_C}) {
        QTest::keyClick(window->SelectButton(0), key, Qt::ControlModifier);
        processEvents();
        EXPECT_EQ(designErrors(), 1) << key;
        EXPECT_EQ(QRect(window->leftTwips(), window->topTwips(), window->widthTwips(), window->heightTwips()), frame);
        EXPECT_EQ(TextSizeIncrease, zoom);
    }
}

// ---- Each sub-topic with its defaults -----------------------------------------

// The worked rows are the calculations page in full.
class VoltageRegulationDefaultsTest : public VoltageRegulationTest,
                                      public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(VoltageRegulationDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("VOLTAGE REGULATION"));
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    const bool supply = c.subTopic == 2;
    EXPECT_EQ(!window->Slider1->isHidden(), supply);
    EXPECT_EQ(!window->Label2->isHidden(), supply);
    EXPECT_EQ(!window->Label3->isHidden(), supply);
    EXPECT_EQ(calculations(), c.worked);
    EXPECT_EQ(window->Calcbox->height(), 148);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(InputSuppressed, -1);

    window->TheoryButton();
    const QStringList notes = notesTexts();
    ASSERT_EQ(notes.size(), 4);
    for (const QString& paragraph : notes)
        EXPECT_FALSE(paragraph.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, VoltageRegulationDefaultsTest,
    ::testing::Values(
        // 8 V in, 5 V out: 3 V overhead, enough for a smooth output.
        SubTopicDefaults{0, "Fixed Voltage Regulator.", {"Unregulated V", "Regulated V"}, {"8V", "5V"},
                     {"5V", "Regulator.", "8V", "+8V", "+5V", "Unstabilised DC", "Stabilised 'Smooth' DC Output.",
                      "Voltage across regulator (overhead) = Vin - Vout."},
                     {"Voltage across regulator (overhead) = 8 - 5 = 3V"}},
        // 1.25 x (2500 / 240 + 1) = 14.27 V.
        SubTopicDefaults{1, "Variable Voltage Regulator.", {"Variable VR1"}, {"2.50k"},
                     {"LM317", "IN", "OUT", "Adjust.", "+Vin", "Vref.", "Vref = 1.25V", "R1", "240R", "RV1",
                      "2.50k", "14.27V", "+Vout", "RV1", "R1", ")"},
                     {"+Vout = 1.25 " + Times + " (1 +", "2500", "240", ") = 14.27V"}},
        // The slider at 0: nothing flows.
        SubTopicDefaults{2, "Regulated Power Supply.", {"Load R"}, {"1k"},
                     {"T1", "T2", "T3", "T4", "0 - 30V DC unstabilised.", "Rload", "1k", "0V", "0A",
                      "1.20V", "Voltage across R4 = 0V", "1000\u00B5F", "250pF", "10k"},
                     {"R4 volts = (0 + 0) " + Times + " 0.50 = 0 = 0V"}}));

// ---- Entered values -----------------------------------------------------------

class VoltageRegulationEntryTest : public VoltageRegulationTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(VoltageRegulationEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, VoltageRegulationEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 0, .button = 0, .typed = "80", .label = "50V",
                  .worked = {"Voltage across regulator (overhead) = 50 - 5 = 45V"}, .drawn = {"50V", "+50V"},
                  .message = RangeLimited + "50V"},
        EntryCase{.subTopic = 0, .button = 0, .typed = "50", .label = "50V",
                  .worked = {"Voltage across regulator (overhead) = 50 - 5 = 45V"}},
        // A magnitude (the value-entry window holds a typed sign back).
        EntryCase{.subTopic = 0, .button = 0, .typed = "12", .label = "12V",
                  .worked = {"Voltage across regulator (overhead) = 12 - 5 = 7V"}},
        // Too little overhead: the warning, then the rippled output.
        EntryCase{.subTopic = 0, .button = 0, .typed = "7", .label = "7V",
                  .worked = {"Voltage across regulator (overhead) = 7 - 5 = 2V"},
                  .drawn = {"Poorly Stabilised DC Output."}, .message = DesignError},
        // More out than in: the output is lowered to the input, and its label
        // shows the value the window holds.
        EntryCase{.subTopic = 0, .button = 1, .typed = "10", .label = "8V",
                  .worked = {"Voltage across regulator (overhead) = 8 - 8 = 0V"},
                  .drawn = {"10V", "+8V", "Poorly Stabilised DC Output."}, .message = DesignError},
        EntryCase{.subTopic = 1, .button = 0, .typed = "9000", .label = "6.50k", .worked = {") = 35.10V"},
                  .drawn = {"35.10V"}, .message = RangeLimited + "6.50k"},
        EntryCase{.subTopic = 1, .button = 0, .typed = "1000", .label = "1k", .worked = {"1000", ") = 6.46V"},
                  .drawn = {"6.46V"}},
        EntryCase{.subTopic = 2, .button = 0, .typed = "10", .label = "10R",
                  .worked = {"R4 volts = (0 + 0) " + Times + " 0.50 = 0 = 0V"}, .drawn = {"10R"}}));

TEST_F(VoltageRegulationTest, NumberBeyondSingleRangeKeepsValueAndLabel)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterSigned(0, QString(40, QLatin1Char('9'))));
    EXPECT_EQ(window->LoadResistance, 1000.0);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("1k"));
    expectShown({"1k"});
}

// ---- The fixed regulator's lowered output ----------------------------------------

TEST_F(VoltageRegulationTest, LoweredOutputStaysLoweredAndLabelled)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(1, QStringLiteral("9")));
    EXPECT_EQ(window->RegulatedVoltage, 8.0);
    // A larger input afterwards regulates the lowered output the label shows.
    messageBoxes().clear();
    ASSERT_TRUE(enterSigned(0, QStringLiteral("20")));
    EXPECT_EQ(shownLabelCaptions(), QStringList({"20V", "8V"}));
    EXPECT_EQ(worked(), QStringLiteral("Voltage across regulator (overhead) = 20 - 8 = 12V"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

// The input's and output's values stand clear of their level lines at any
// typed values, a few millivolts (the level at the bottom) or most of the
// input, a long input too.
TEST_F(VoltageRegulationTest, OutputValueStandsClearOfItsLevel)
{
    FitRecording recording;
    for (const auto& [input, output] : {std::pair{"10", "0.01"}, {"10", "5"}, {"10", "9.5"}, {"10", "0.4"},
                                        {"10.1", "5"}, {"12345.6", "5"}}) {
        SCOPED_TRACE(testing::Message() << input << " " << output);
        ASSERT_NE(open(0), nullptr);
        ASSERT_TRUE(enterSigned(0, QString::fromLatin1(input)));
        ASSERT_TRUE(enterSigned(1, QString::fromLatin1(output)));
        EXPECT_EQ(shownFitFindings(window, QStringLiteral("VoltageRegulation"), 0), QStringList());
    }
}

TEST_F(VoltageRegulationTest, NoVoltageAtAllLeavesTheOutputLevelOut)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterSigned(1, zeroInSingle()));
    ASSERT_TRUE(enterSigned(0, zeroInSingle()));
    expectShown({"Poorly Stabilised DC Output."});
    EXPECT_EQ(window->RegulatedVoltage, 0.0);
}

// ---- The regulated supply and its slider ------------------------------------------

struct SupplyCase {
    int volts;       // the slider's setting
    QString load;    // typed for "Load R"; empty keeps 1k
    QStringList drawn;
    QString worked;  // the calculations page, rows joined by " | "
};

void PrintTo(const SupplyCase& c, std::ostream* out)
{
    *out << c.volts << " V into " << c.load.toStdString();
}

class VoltageRegulationSupplyTest : public VoltageRegulationTest, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(VoltageRegulationSupplyTest, SliderSetsTheOutput)
{
    const SupplyCase& c = GetParam();
    ASSERT_NE(open(2), nullptr);
    if (!c.load.isEmpty())
        ASSERT_TRUE(enterSigned(0, c.load));
    moveSlider(c.volts);
    EXPECT_EQ(window->AdjustVolts, static_cast<double>(c.volts));
    EXPECT_EQ(window->Label2->caption(), c.volts == 0 ? QStringLiteral("0V") : QString::number(c.volts) + "V");
    expectShown(c.drawn);
    EXPECT_EQ(worked(), c.worked);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, VoltageRegulationSupplyTest,
    ::testing::Values(
        SupplyCase{12, {}, {"12V", "12mA", "13.20V", "Voltage across R4 = 6.59mV"},
                   "R4 volts = (0.012 + 0.001176) " + Times + " 0.50 = 0.006588 = 6.59mV"},
        SupplyCase{25, {}, {"25V", "25mA"}, "R4 volts = (0.025 + 0.002451) " + Times + " 0.50 = 0.01373 = 13.73mV"},
        // 0.551 V across R4: still normal.
        SupplyCase{11, "10", {"11V", "1.10A"}, "R4 volts = (1.10 + 0.001078) " + Times + " 0.50 = 0.55054 = 550.54mV"},
        // Overloaded: T3 holds the load at 1.2 A, 12 V across 10 ohms.
        SupplyCase{25, "10",
                   {"12.60V", "1.20A", "12V", "13.80V", "Voltage across R4 = 600mV", "Current overload T3 conducts",
                    "reducing T1,T2 bias voltage."},
                   "IL = 600mV \u00F7 .5 = 1.2A | VL = 10 " + Times + " 1.2A | = 12V"},
        // A shorted output: the limit holds the current, nothing is left across the load.
        SupplyCase{5, zeroInSingle(), {"1.20A", "600mV", "Current overload T3 conducts"},
                   "IL = 600mV \u00F7 .5 = 1.2A | VL = 0 " + Times + " 1.2A | = 0V"},
        SupplyCase{0, zeroInSingle(), {"0A"}, "R4 volts = (0 + 0) " + Times + " 0.50 = 0 = 0V"}));

TEST_F(VoltageRegulationTest, OverloadLimitsTheOutputButNotTheSetting)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterSigned(0, QStringLiteral("10")));
    moveSlider(25);
    EXPECT_TRUE(worked().startsWith(QStringLiteral("IL = 600mV")));
    // A larger load lifts the overload: the supply gives its setting again.
    ASSERT_TRUE(enterSigned(0, QStringLiteral("1000")));
    EXPECT_EQ(window->AdjustVolts, 25.0);
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("25V"));
    expectShown({"25V", "25mA"});
    EXPECT_EQ(worked(), "R4 volts = (0.025 + 0.002451) " + Times + " 0.50 = 0.01373 = 13.73mV");
}

TEST_F(VoltageRegulationTest, SliderKeepsItsPlaceAcrossSubTopics)
{
    ASSERT_NE(open(2), nullptr);
    moveSlider(12);
    ASSERT_NE(open(0), nullptr);
    EXPECT_TRUE(window->Slider1->isHidden());
    EXPECT_TRUE(window->Label2->isHidden());
    EXPECT_TRUE(window->Label3->isHidden());
    ASSERT_NE(open(2), nullptr);
    EXPECT_FALSE(window->Slider1->isHidden());
    EXPECT_EQ(window->Slider1->value(), 12);
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("12V"));
    EXPECT_TRUE(worked().endsWith(QStringLiteral("6.59mV")));
}

} // namespace
