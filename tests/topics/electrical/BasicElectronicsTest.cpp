#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Slider.h"
#include "platform/TextBox.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "topics/electrical/BasicElectronics.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <ostream>

namespace {

constexpr int16_t FormNumber = formNumberOf("BasicElectronics");
const QString WindowName = QStringLiteral("BasicElectronics");

class BasicElectronicsTest : public TopicWindowFixture<BasicElectronics> {
protected:
    BasicElectronicsTest() : TopicWindowFixture(WindowName) {}

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        if (!registry.isRegistered(WindowName))
            registry.registerForm(WindowName, [] { return new BasicElectronics; });
    }

    void SetUp() override
    {
        AppFixture::SetUp();
        useDefaultTopicWindowSize(mainWindow());
    }

    // Opens the window at a sub-topic as the contents window does.
    BasicElectronics* open(int subTopic) override
    {
        SelectedSubTopic[FormNumber] = static_cast<int16_t>(subTopic);
        window = dynamic_cast<BasicElectronics*>(openForm(WindowName));
        if (!window)
            return nullptr;
        ActiveTopicForm = window;
        NumberFormatMode = 0;
        window->Proc_1();
        return window;
    }


    QStringList calculations(BasicElectronics* window) const
    {
        return pictureTexts(window, QStringLiteral("Calcbox"));
    }

    // Redraws with the drawing area's shapes recorded.
    static QVector<ShapeLogEntry> recordedShapes(BasicElectronics* window)
    {
        window->Picture1->setShapeRecording(true);
        window->results();
        return window->Picture1->shapeLog();
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& message : messageBoxes().messages())
            texts << message.title + QStringLiteral(": ") + message.text;
        return texts;
    }
};

// The shown value pairs: button caption and label text.
QStringList shownPairTexts(const BasicElectronics& window)
{
    QStringList pairs;
    window.SelectButton.forEach([&](int index, CommandButton* button) {
        const Label* label = window.InputLabel(index);
        if (!button->isHidden() && label && !label->isHidden())
            pairs << button->caption() + QStringLiteral(": ") + label->caption();
    });
    return pairs;
}

bool hasBadNumber(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
            || text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// ---- Every sub-topic with its defaults ------------------------------------------

struct DefaultCase {
    int subTopic;
    QString title;
    QStringList pairs;
    QStringList calculations; // the whole page, in printing order
    QStringList drawn;        // texts among those of the drawing area
};

void PrintTo(const DefaultCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class BasicElectronicsDefaults : public BasicElectronicsTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(BasicElectronicsDefaults, DrawsTheSubTopicWithItsDefaults)
{
    const DefaultCase& c = GetParam();
    BasicElectronics* window = open(c.subTopic);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->caption(), QStringLiteral("BASIC ELECTRONICS:   ") + c.title);
    EXPECT_EQ(shownPairTexts(*window), c.pairs);
    EXPECT_TRUE(window->SelectButton(3)->isHidden());
    EXPECT_EQ(calculations(window), c.calculations);
    const QStringList drawn = pictureTexts(window);
    for (const QString& text : c.drawn)
        EXPECT_TRUE(drawn.contains(text)) << text.toStdString();

    // Print, copy, notes and calculations, never the graph.
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{1, 2, 3, 4, 6, 7}));
    // The potentiometer's controls belong to sub-topic 2 alone.
    const bool potentiometer = c.subTopic == 2;
    EXPECT_EQ(!window->Slider1->isHidden(), potentiometer);
    EXPECT_EQ(!window->Label1->isHidden(), potentiometer);
    EXPECT_EQ(!window->Label2->isHidden(), potentiometer);
    // The frame's drawing state afterwards.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
}

const QString Times = QString(QChar(0x00D7));

INSTANTIATE_TEST_SUITE_P(
    SubTopics, BasicElectronicsDefaults,
    ::testing::Values(
        // I = 6.3 / 92 = 0.0684783 A, VR1 = 3.21848 V, VLamp = 3.08152 V.
        DefaultCase{0,
                    QStringLiteral("Finding Circuit Voltages."),
                    {QStringLiteral("Battery Voltage: 6.30V"), QStringLiteral("R1: 47R")},
                    {QStringLiteral("I ="), QStringLiteral("6.30"), QStringLiteral("47 + 45"),
                     QStringLiteral("= 0.06848 = 68.48mA"), QStringLiteral("VR1 = 0.06848 ") + Times + QStringLiteral(" 47 = 3.22 = 3.22V"),
                     QStringLiteral("V Lamp = 0.06848 ") + Times + QStringLiteral(" 45 = 3.08 = 3.08V")},
                    {QStringLiteral("I = 68.48mA"), QStringLiteral("VR1 = 3.22V"), QStringLiteral("V Lamp = 3.08V"),
                     QStringLiteral("R1 = 47R"), QStringLiteral("V = 6.30V"), QStringLiteral("Lamp resistance = 45R")}},
        // The current is worked in full, as in sub-topic 0: 68.48mA, not a
        // current cut to four decimals first (0.0685 A, 68.50mA).
        DefaultCase{1,
                    QStringLiteral("Measuring Voltage and Current."),
                    {QStringLiteral("Battery V: 6.30V"), QStringLiteral("R1: 47R")},
                    {QStringLiteral("Current I ="), QStringLiteral("6.30"), QStringLiteral("47 + 45"),
                     QStringLiteral("= 0.06848 = 68.48mA"),
                     QStringLiteral("Voltage across lamp = 0.06848 ") + Times + QStringLiteral(" 45 = 3.08 = 3.08V")},
                    {QStringLiteral("I = 68.48mA"), QStringLiteral("3.08V"), QStringLiteral("Ammeter"),
                     QStringLiteral("Voltmeter")}},
        DefaultCase{2,
                    QStringLiteral("Variable Resistance."),
                    {QStringLiteral("Battery Voltage: 6V"), QStringLiteral("VR1: 16k")},
                    {QStringLiteral("Voltage Output ="), QStringLiteral("6"), QStringLiteral("16000"),
                     Times + QStringLiteral(" 0 = 0V")},
                    {QStringLiteral("Battery Voltage = 6V"), QStringLiteral("VR1 = 16k"),
                     QStringLiteral("VR1 slider position = 0R"), QStringLiteral("Voltage output = 0V")}},
        DefaultCase{3,
                    QStringLiteral("Adding Positive Values."),
                    {QStringLiteral("R1: 25R"), QStringLiteral("R2: 1k"), QStringLiteral("R3: 5k")},
                    {QStringLiteral("25 +  1000 +  5000 =  6025 = 6.03k"), QStringLiteral("25R + 1k + 5k = 6.03k")},
                    {QStringLiteral("Rtotal = 6.03k"), QStringLiteral("Rtotal")}},
        // The three currents add as negative values: the row's sum is the
        // total current.
        DefaultCase{4,
                    QStringLiteral("Adding Negative Values."),
                    {QStringLiteral("I1: 20mA"), QStringLiteral("I2: 30mA"), QStringLiteral("I3: 40mA")},
                    {QStringLiteral("Itotal = (-0.02) + (-0.03) + (-0.04) = (-0.09) = -90mA")},
                    {QStringLiteral("Itotal = -90mA"), QStringLiteral("-90mA"), QStringLiteral("I1 = 20mA")}},
        DefaultCase{5,
                    QStringLiteral("Adding Signed Values."),
                    {QStringLiteral("V1: 20V"), QStringLiteral("V2: -50V")},
                    {QStringLiteral("1st half of waveform."), QStringLiteral("vt = 20 + (-50) = (-30) = -30V"),
                     QStringLiteral("2nd half of waveform."), QStringLiteral("vt = (-20) + 50 = 30 = 30V")},
                    {QStringLiteral("vt = -30V"), QStringLiteral("vt = 30V"), QStringLiteral("v1 = -20V"),
                     QStringLiteral("v2 = 50V")}},
        DefaultCase{6,
                    QStringLiteral("Algebraic Addition of Currents."),
                    {QStringLiteral("I1: 20mA"), QStringLiteral("I2: 30mA")},
                    {QStringLiteral("Resultant Current = 0.02 + 0.03 = 0.05 = 50mA")},
                    {QStringLiteral("Current through R = 50mA"), QStringLiteral("I2 = 30mA")}},
        DefaultCase{7,
                    QStringLiteral("Subtracting Signed Voltages."),
                    {QStringLiteral("V1: 20V"), QStringLiteral("V2: -50V")},
                    {QStringLiteral("20 - (-50) = 70 = 70V")},
                    {QStringLiteral("Potential Difference = 70V"), QStringLiteral("70V")}},
        DefaultCase{8,
                    QStringLiteral("Subtracting Negative Currents."),
                    {QStringLiteral("I1: 20mA"), QStringLiteral("I2: 30mA")},
                    {QStringLiteral("0.02 - 0.03 = (-0.01) = -10mA")},
                    {QStringLiteral("Result = -10mA")}}));

// ---- Entered values -------------------------------------------------------------

class BasicElectronicsEntries : public BasicElectronicsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(BasicElectronicsEntries, StoresLimitsAndRedraws)
{
    checkEntry(GetParam());
}

const QString RangeLimited = QStringLiteral("Input range limited.: ");

INSTANTIATE_TEST_SUITE_P(
    Values, BasicElectronicsEntries,
    ::testing::Values(
        // The battery of sub-topic 0 is not limited; that of sub-topic 1 is.
        EntryCase{0, 0, "25", "25V", {}, {"V = 25V", "I = 271.74mA"}},
        EntryCase{1, 0, "25", "20V", {}, {"V = 20V", "I = 217.39mA"},
                  RangeLimited + QStringLiteral("Your input value is out of range and has been restricted to 20V")},
        EntryCase{1, 0, "20", "20V", {}, {"V = 20V"}},
        EntryCase{1, 1, "100", "100R", {}, {"I = 43.45mA"}},
        // The potentiometer's track is at least 1000 ohms.
        EntryCase{2, 1, "500", "1k", {}, {"VR1 = 1k"},
                  RangeLimited + QStringLiteral("Your input value is out of range and must be greater than 1k")},
        EntryCase{2, 1, "1000", "1k", {}, {"VR1 = 1k"}},
        EntryCase{2, 0, "12", "12V", {}, {"Battery Voltage = 12V"}},
        EntryCase{3, 2, "100", "100R", {"25 +  1000 +  100 =  1125 = 1.13k"}, {"Rtotal = 1.13k"}},
        // The sum in units carries the figures the total needs: 4.42k
        // printed would make it 4.43k.
        EntryCase{3, 2, "3", "3R", {"3.30R + 4.416k + 3R = 4.42k"}, {"Rtotal = 4.42k"}, {}, -1,
                  {{0, "3.3"}, {1, "4416"}}},
        // A negative entry is a current the other way: the sum stays true.
        EntryCase{4, 0, "-0.02", "-20mA", {"Itotal = 0.02 + (-0.03) + (-0.04) = (-0.05) = -50mA"},
                  {"Itotal = -50mA"}},
        // A zero voltage becomes 1 V in the value-entry window.
        EntryCase{5, 0, "0", "1V", {}, {"v1 = 1V"}, QStringLiteral("Input changed.: ")},
        // A negative resultant or difference keeps its sign in the sum; the
        // size that follows is named as a size, not set equal to it.
        EntryCase{6, 1, "-0.03", "-30mA", {"Resultant Current = 0.02 + (-0.03) = (-0.01), size 10mA"},
                  {"Current through R = 10mA"}},
        EntryCase{7, 1, "-11", "-11V", {"20 - (-11) = 31 = 31V"}, {"Potential Difference = 31V"}},
        EntryCase{7, 1, "1", "1V", {"0.10 - 1 = (-0.90), size 900mV"}, {"Potential Difference = 900mV"}, {}, -1,
                  {{0, "0.1"}}},
        // In exponent form as well: the picture's difference is the size.
        EntryCase{7, 1, "1000000000000000000000000000000", "1E+30V", {"20 - 1E+30 = (-1E+30), size 1E+30V"}, {"Potential Difference = 1E+30V"}},
        // Currents are not adjusted: a zero current stays zero.
        EntryCase{8, 0, "0", "0A", {"0 - 0.03 = (-0.03) = -30mA"}, {"Result = -30mA"}},
        // A typed value keeps every figure it was typed with, so that the
        // difference is exact as printed.
        EntryCase{6, 1, "0.0104", "10.40mA", {"Resultant Current = 0.02 + 0.0104 = 0.0304 = 30.40mA"}, {}}));

TEST_F(BasicElectronicsTest, EverySetUpWritesTheDefaultsAgain)
{
    BasicElectronics* window = open(0);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("100")));
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("R1 = 100R")));

    open(1);
    open(0);
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("R1 = 47R")));
    open(2);
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("VR1 = 16k")));
    open(0);
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("R1 = 47R")));
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("47R"));
}

// ---- The potentiometer's slider -------------------------------------------------

TEST_F(BasicElectronicsTest, SliderScrollShowsThePositionAndTheChangeRedraws)
{
    BasicElectronics* window = open(0);
    // Until the potentiometer is drawn the position label shows zero ohms.
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("0R"));
    open(2);
    auto* slider = window->Slider1->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(window->Slider1->min(), 0);
    EXPECT_EQ(window->Slider1->max(), 16000);
    EXPECT_EQ(window->Slider1->tickFrequency(), 1600);

    // While the thumb moves only the label follows.
    slider->setSliderDown(true);
    slider->setSliderPosition(8000);
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("8k"));
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("VR1 slider position = 0R")));

    // Letting go changes the value and redraws: 6 V / 16 k x 8 k = 3 V.
    slider->setSliderDown(false);
    EXPECT_EQ(window->Slider1->value(), 8000);
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("VR1 slider position = 8k")));
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("Voltage output = 3V")));
    EXPECT_EQ(calculations(window).last(), Times + QStringLiteral(" 8000 = 3V"));
}

TEST_F(BasicElectronicsTest, SmallerTrackBringsTheSliderIntoRangeInOneDrawing)
{
    BasicElectronics* window = open(2);
    window->Slider1->setValue(8000);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("5000")));

    // The position the slider has after its new range: the track's end.
    EXPECT_EQ(window->Slider1->max(), 5000);
    EXPECT_EQ(window->Slider1->value(), 5000);
    const QStringList drawn = pictureTexts(window);
    EXPECT_EQ(drawn.count(QStringLiteral("VR1 slider position = 5k")), 1);
    EXPECT_EQ(drawn.count(QStringLiteral("Voltage output = 6V")), 1);
    EXPECT_EQ(window->Label2->caption(), QStringLiteral("5k"));
}

// Page Up and Page Down move the slider a tenth of the track, whatever its
// size: ten presses cross the 16k track, and a smaller track keeps its tenth.
TEST_F(BasicElectronicsTest, PageKeysMoveTheSliderATenthOfTheTrack)
{
    BasicElectronics* window = open(2);
    auto* slider = window->Slider1->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    window->Slider1->setValue(0);
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(window->Slider1->value(), 1600);
    for (int press = 0; press < 9; ++press)
        QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(window->Slider1->value(), 16000);
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("VR1 slider position = 16k")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("5000")));
    QTest::keyClick(slider, Qt::Key_PageDown);
    EXPECT_EQ(window->Slider1->value(), 4500);
}

TEST_F(BasicElectronicsTest, PressOnTheSliderHidesNotesAndCalculations)
{
    BasicElectronics* window = open(2);
    Form* notes = openForm(QStringLiteral("Theory"));
    Form* calc = openForm(QStringLiteral("CalcForm"));
    ASSERT_NE(notes, nullptr);
    ASSERT_NE(calc, nullptr);
    auto* slider = window->Slider1->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), slider->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &press);
    EXPECT_TRUE(notes->isHidden());
    EXPECT_TRUE(calc->isHidden());
}

// ---- Figures whose shape is the point ----------------------------------------------

// The colour of a palette code as the surface records it.
QColor colourOf(int32_t code)
{
    return colourFromCode(code);
}

TEST_F(BasicElectronicsTest, SignedWavesStartInTheirSignsDirection)
{
    BasicElectronics* window = open(5);
    const auto shapes = recordedShapes(window);

    // Per wave: the first segment's direction and the extreme reached.  The
    // amplitudes are 50/70 of 20, -50 and -30 units: 14.29, -35.71, -21.43.
    struct Wave {
        int32_t colour;
        double amplitude;
    };
    for (const Wave wave : {Wave{Red, 14.2857}, Wave{DarkMagenta, -35.7143}, Wave{DarkYellow, -21.4286}}) {
        QVector<ShapeLogEntry> lines;
        for (const auto& shape : shapes)
            if (shape.kind == ShapeLogEntry::Line && shape.colour == colourOf(wave.colour))
                lines << shape;
        ASSERT_EQ(lines.size(), 90) << wave.colour;
        // A positive amplitude rises first: y falls on the screen.
        const double firstStep = lines.first().to.y() - lines.first().from.y();
        EXPECT_EQ(firstStep < 0, wave.amplitude > 0) << wave.colour;
        double highest = 1e9;
        double lowest = -1e9;
        for (const auto& line : lines) {
            highest = std::min(highest, line.to.y());
            lowest = std::max(lowest, line.to.y());
        }
        EXPECT_NEAR((lowest - highest) / 2, std::fabs(wave.amplitude) * 1.28, 0.05) << wave.colour;
        EXPECT_DOUBLE_EQ(lines.last().to.x(), 280 + 75.0);
    }
}

// Arrowheads of a colour, by direction.
struct Heads {
    int left = 0;
    int right = 0;
};

Heads arrowheads(const QVector<ShapeLogEntry>& shapes, int32_t colour)
{
    Heads heads;
    for (const auto& shape : shapes) {
        if (shape.kind != ShapeLogEntry::Circle || !shape.start || shape.colour != colourOf(colour))
            continue;
        // A pie from 340 degrees points left, one from 160 degrees right (the
        // surface takes pie angles negated).
        if (std::fabs(std::fabs(*shape.start) - 5.9341192) < 1e-3)
            ++heads.left;
        else if (std::fabs(std::fabs(*shape.start) - 2.7925267) < 1e-3)
            ++heads.right;
    }
    return heads;
}

TEST_F(BasicElectronicsTest, CurrentArrowsPointBySign)
{
    BasicElectronics* window = open(6);
    auto shapes = recordedShapes(window);
    EXPECT_EQ(arrowheads(shapes, Red).right, 1);
    EXPECT_EQ(arrowheads(shapes, Blue).right, 1);
    EXPECT_EQ(arrowheads(shapes, Blue).left, 0);

    ASSERT_TRUE(enterSigned(1, QStringLiteral("-0.03")));
    shapes = recordedShapes(window);
    EXPECT_EQ(arrowheads(shapes, Blue).left, 1);
    EXPECT_EQ(arrowheads(shapes, Blue).right, 0);

    // Zero points right.
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    shapes = recordedShapes(window);
    EXPECT_EQ(arrowheads(shapes, Red).right, 1);
    EXPECT_EQ(arrowheads(shapes, Red).left, 0);
}

TEST_F(BasicElectronicsTest, VoltageLevelsAreScaledAboutTheZeroLine)
{
    BasicElectronics* window = open(7);
    // k = 80/70: the levels at 127 and 207, their values 10 units above.
    double v1Y = -1;
    double v2Y = -1;
    for (const TextLogEntry& entry : window->Picture1->textLog()) {
        if (entry.x != 30 + 75)
            continue;
        if (entry.text == QLatin1String("20V"))
            v1Y = entry.y;
        else if (entry.text == QLatin1String("-50V"))
            v2Y = entry.y;
    }
    EXPECT_EQ(v1Y, std::nearbyint(117 * 1.28));
    EXPECT_EQ(v2Y, std::nearbyint(197 * 1.28));
}

// The filled bars starting at the zero mark: their widths in drawing units.
QVector<double> barWidths(const QVector<ShapeLogEntry>& shapes)
{
    QVector<double> widths;
    for (const auto& shape : shapes)
        if (shape.kind == ShapeLogEntry::FilledBox && shape.from.x() == 195 + 75)
            widths << shape.to.x() - shape.from.x();
    return widths;
}

TEST_F(BasicElectronicsTest, CurrentBarsShareOneScale)
{
    BasicElectronics* window = open(8);
    // k = 120 / 0.05 = 2400: 48 and 72 to the right, the result 24 to the left.
    const QVector<double> widths = barWidths(recordedShapes(window));
    ASSERT_EQ(widths.size(), 3);
    EXPECT_EQ(widths[0], 48);
    EXPECT_NEAR(widths[1], 72, 1e-3);
    EXPECT_NEAR(widths[2], -24, 1e-3);
}

// ---- Divisions without a divisor ------------------------------------------------

TEST_F(BasicElectronicsTest, BothCurrentsZeroLeavesTheBarsEmpty)
{
    BasicElectronics* window = open(8);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));

    // No scale: the bars have no length; the texts are unaffected.
    const QVector<double> widths = barWidths(recordedShapes(window));
    ASSERT_EQ(widths.size(), 3);
    for (double width : widths)
        EXPECT_EQ(width, 0);
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("Result = 0A")));
    EXPECT_EQ(calculations(window), QStringList{QStringLiteral("0 - 0 = 0 = 0A")});
}

TEST_F(BasicElectronicsTest, ZeroCircuitResistanceKeepsTheLastCurrent)
{
    // R1 = -45 ohms cancels the lamp's 45 ohms: the division fails and the
    // current keeps the value of the last drawing.
    for (int subTopic : {0, 1}) {
        BasicElectronics* window = open(subTopic);
        const double before = window->CircuitCurrent;
        ASSERT_TRUE(setEntryText(window, 1, QStringLiteral("-45")));
        EXPECT_FLOAT_EQ(window->ResistorR1, -45) << subTopic;
        EXPECT_FLOAT_EQ(window->CircuitCurrent, before) << subTopic;
        const QStringList texts = pictureTexts(window) + calculations(window);
        EXPECT_FALSE(hasBadNumber(texts)) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("I = 68.48mA"))) << subTopic;
    }
}

TEST_F(BasicElectronicsTest, ZeroVoltagesLeaveTheLevelsOnTheZeroLine)
{
    // The value-entry window never lets both voltages be zero; the window
    // copes anyway.
    BasicElectronics* window = open(7);
    window->VoltageV1 = 0;
    window->VoltageV2 = 0;
    window->results();
    const QStringList texts = pictureTexts(window) + calculations(window);
    EXPECT_FALSE(hasBadNumber(texts));
    EXPECT_TRUE(texts.contains(QStringLiteral("0 - 0 = 0 = 0V")));

    SelectedSubTopic[FormNumber] = 5;
    window->results();
    EXPECT_FALSE(hasBadNumber(pictureTexts(window) + calculations(window)));
}

TEST_F(BasicElectronicsTest, NegativeTrackGivesTheSliderAnOrderedRange)
{
    BasicElectronics* window = open(2);
    ASSERT_TRUE(setEntryText(window, 1, QStringLiteral("-16000")));
    EXPECT_EQ(window->Slider1->min(), -16000);
    EXPECT_EQ(window->Slider1->max(), 0);
    window->Slider1->setValue(-8000);
    // (6 / -16000) x -8000 = 3 V.
    EXPECT_TRUE(pictureTexts(window).contains(QStringLiteral("Voltage output = 3V")));
}

// ---- Robustness ---------------------------------------------------------------------

TEST_F(BasicElectronicsTest, AnyEntryLeavesReadableTexts)
{
    const QStringList entries = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"),
                                 QStringLiteral("abc"), QString(), QStringLiteral("9").repeated(60),
                                 QStringLiteral("-3e38")};
    for (int subTopic = 0; subTopic < 9; ++subTopic) {
        BasicElectronics* window = open(subTopic);
        const int pairs = subTopic == 3 || subTopic == 4 ? 3 : 2;
        // Entries accumulate, so combinations such as all values zero occur.
        for (int index = 0; index < pairs; ++index) {
            for (const QString& entry : entries) {
                ASSERT_TRUE(setEntryText(window, index, entry));
                const QStringList texts = pictureTexts(window) + calculations(window);
                EXPECT_FALSE(hasBadNumber(texts)) << subTopic << ' ' << index << ' ' << entry.toStdString() << ": "
                                                  << texts.join(QStringLiteral(" | ")).toStdString();
                EXPECT_LE(window->Slider1->min(), window->Slider1->max());
            }
        }
    }
}

// ---- Notes ----------------------------------------------------------------------------

TEST_F(BasicElectronicsTest, NotesFollowTheSubTopic)
{
    struct NotesCase {
        int subTopic;
        int paragraphs;
        QString first;
    };
    const NotesCase cases[] = {
        {0, 4, {}},
        {1, 4,
         QStringLiteral("The electric current which flows through a circuit is a measure of the rate of flow of "
                        "electric charge (electron movement) past any given point.")},
        {2, 4, {}},
        {3, 3,
         QStringLiteral("When the numbers to be added are all positive the total will be the cumulative addition of "
                        "each new value.")},
        {4, 4,
         QStringLiteral("A negative current is simply a way of mathematically defining a current flowing in the "
                        "opposite direction to a positive one.")},
        {5, 3, {}},
        {6, 4, {}},
        {7, 4, QStringLiteral("As an example of subtracting a negative value from a positive.")},
        {8, 3, QStringLiteral("Calculations in electronics often involve negative numbers.")},
    };
    for (const NotesCase& c : cases) {
        BasicElectronics* window = open(c.subTopic);
        ActiveTopicForm = nullptr;
        window->TheoryButton();
        EXPECT_EQ(ActiveTopicForm, window);
        const QStringList notes = notesTexts();
        int written = 0;
        for (const QString& paragraph : notes)
            written += paragraph.isEmpty() ? 0 : 1;
        EXPECT_EQ(written, c.paragraphs) << c.subTopic;
        // Empty paragraphs come last.
        EXPECT_FALSE(notes.value(c.paragraphs - 1).isEmpty()) << c.subTopic;
        if (!c.first.isEmpty()) {
            EXPECT_EQ(notes.value(0), c.first) << c.subTopic;
        }
    }
}

// Rows of many figures print a size smaller, inside the calculations page.
class BasicElectronicsTypedClearTest : public TypedClearTest<BasicElectronicsTest> {};

TEST_P(BasicElectronicsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    LongRows, BasicElectronicsTypedClearTest,
    ::testing::Values(TypedClearCase{4, {{1, QStringLiteral("-0.00038")}, {0, QStringLiteral("-0.00026")},
                                         {2, QStringLiteral("-0.000365")}}},
                      // A many-figure supply stays inside the picture.
                      TypedClearCase{2, {{1, QStringLiteral("100")}, {0, QStringLiteral("0.0100001")}}},
                      // The battery's many-figure voltage ends before the lamp's name.
                      TypedClearCase{1, {{1, QStringLiteral("0.1")}, {0, QStringLiteral("0.01000001")}}},
                      // Sums and differences of two many-figure values, either sign.
                      TypedClearCase{6, {{1, QStringLiteral("0.00010001")}, {0, QStringLiteral("0.000100001")}}},
                      TypedClearCase{6, {{1, QStringLiteral("-0.00010001")}, {0, QStringLiteral("-0.000100001")}}},
                      TypedClearCase{5, {{1, QStringLiteral("-0.00010001")}, {0, QStringLiteral("-0.000100001")}}},
                      TypedClearCase{7, {{1, QStringLiteral("-0.00010001")}, {0, QStringLiteral("-0.000100001")}}},
                      TypedClearCase{8, {{1, QStringLiteral("-0.00010001")}, {0, QStringLiteral("-0.000100001")}}},
                      // A long level name ends before the levels' lines.
                      TypedClearCase{7, {{1, QStringLiteral("-0.6776224")}, {0, QStringLiteral("2.8198")}}},
                      // A long value under the last resistor ends before the wire closing the chain.
                      TypedClearCase{3, {{0, QStringLiteral("0.1")}, {2, QStringLiteral("10.000001")}}}));

} // namespace

// Mixes of typed values: the sums and differences are exact as printed, a
// typed value keeps its figures, and a result ending in a half rounds away
// from zero.
TEST_F(BasicElectronicsTest, SignedSumsHoldAtTypedMixes)
{
    const TypedCase cases[] = {
        TypedCase{8, {{1, "1.418"}, {0, "0.004"}}, {}, {"0.004 - 1.418 = (-1.414) = -1.41A"}},
        TypedCase{7, {{0, "2.005"}, {1, "-1"}}, {}, {"2.005 - (-1) = 3.005 = 3.01V"}},
        // A seven-figure result a hair below a half rounds down as it stands.
        TypedCase{7, {{0, "500"}, {1, "-0.1449"}}, {}, {"500 - (-0.1449) = 500.1449 = 500.14V"}},
        // Resistances add up to the decimals they were typed with, not to a
        // single's sum of them.
        TypedCase{3, {{0, "0.19"}, {1, "4000"}}, {}, {"0.19 +  4000 +  5000 =  9000.19 = 9k"}},
        TypedCase{3, {{1, "510"}, {2, "30.28"}, {0, "6.124"}}, {}, {"6.124 +  510 +  30.28 =  546.404 = 546.40R"}},
    };
    for (const TypedCase& c : cases)
        checkTyped(c);
}
