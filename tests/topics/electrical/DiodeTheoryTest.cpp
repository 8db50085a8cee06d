#include "OpeningCaseFixture.h"
#include "support/FitFindings.h"

#include "app/WindowTour.h"
#include "library/DrawingState.h"
#include "topics/electrical/DiodeTheory.h"

#include <algorithm>

#include <ostream>

namespace {

const QString Micro = QStringLiteral("\u00B5");
const QString RangeLimited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                            "restricted to ");

class DiodeTheoryTest : public OpeningCaseFixture<DiodeTheory> {
protected:
    DiodeTheoryTest() : OpeningCaseFixture(QStringLiteral("DiodeTheory")) {}

    // Where the drawing printed a text (logical x); -1 when it did not.
    // Where a printed text ends (its x plus its width), -1 when not printed.
    double textEnd(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return entry.x + entry.width;
        }
        return -1;
    }
};

class DiodeTheoryOpeningTest : public DiodeTheoryTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(DiodeTheoryOpeningTest, OpensWithItsDefaults)
{
    checkOpening(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, DiodeTheoryOpeningTest,
    ::testing::Values(
        OpeningCase{0, {}, {}, false, false, {"Forward Conduction", "Reverse Biased", "p-n", "junction"}, {}},
        OpeningCase{1, {}, {"Reverse Biased"}, true, false, {"Forward Biased Diode.", "IN4001", "Symbols"}, {}},
        OpeningCase{2,
                    {"500" + Micro + "V"},
                    {},
                    true,
                    true,
                    {"Forward Bias = 500" + Micro + "V", "Diode Resistance = 22.02k", "Electron Direction."},
                    {"Diode Forward Current =", "0.0005", "22016.61", "= 2.271013E-08 = 0.02271" + Micro + "A"}},
        OpeningCase{3,
                    {"500" + Micro + "V"},
                    {},
                    true,
                    true,
                    {"-I = -0.01" + Micro + "A", "Reverse Bias = -500" + Micro + "V", "Resistance = 50k"},
                    {"Diode Reverse Current =", "(-0.0005)", "50000", "= -1E-08 = -0.01" + Micro + "A"}},
        OpeningCase{4,
                    {"640mV", "3mA"},
                    {},
                    true,
                    true,
                    {"V = 640mV", "I = 3mA", "= 213.33R", "0A", "18mA", "0.90V"},
                    {"Forward resistance =", "0.64", "0.003", "= 213.33 = 213.33R"}}));

class DiodeTheoryEntryTest : public DiodeTheoryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(DiodeTheoryEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DiodeTheoryEntryTest,
    ::testing::Values(
        EntryCase{2, 0, "3", "2V", {"= 0.03333 = 33.33mA"}, {"+I = 33.33mA"}, RangeLimited + "2V"},
        EntryCase{2, 0, "-1.5", "1.50V", {}, {"Forward Bias = 1.50V"}},
        // The forward model jumps at the knee.
        EntryCase{2, 0, "0.59", "590mV", {}, {"Diode Resistance = 160.34R"}},
        EntryCase{2, 0, "0.6", "600mV", {"= 0.01 = 10mA"}, {"Diode Resistance = 60R"}},
        EntryCase{2, 0, "0.3", "300mV", {}, {"Diode Resistance = 1.20k", "+I = 250.70" + Micro + "A"}},
        EntryCase{3, 0, "-10", "10V", {}, {"Resistance = 1G"}},
        EntryCase{3, 0, "40.9", "40.90V", {}, {"-I = -0.01" + Micro + "A"}},
        EntryCase{3, 0, "45", "45V", {"= -0.10 = -100mA"}, {"-I = -100mA", "Resistance = 450R"}},
        EntryCase{3, 0, "60", "50V", {}, {"Reverse Bias = -50V"}, RangeLimited + "50V"},
        EntryCase{4, 0, "0.95", "900mV", {}, {"V = 900mV"}, RangeLimited + "900mV"},
        // The point lies on the forward characteristic: its current is a
        // magnitude, a typed minus dropped (the point stays on the grid).
        EntryCase{4, 1, "-0.02", "15mA", {"= 42.67 = 42.67R"}, {"I = 15mA"}, RangeLimited + "15mA"},
        EntryCase{4, 1, "-0.005", "5mA", {"= 128 = 128R"}, {"I = 5mA", "= 128R"}},
        EntryCase{4, 1, "0.02", "15mA", {"= 42.67 = 42.67R"}, {"I = 15mA"}, RangeLimited + "15mA"},
        EntryCase{4, 1, "0.015", "15mA", {}, {}, {}, -1, {{0, "0.9"}}, {"900mV", "15mA"}},
        // No current through the point: its resistance cannot be worked out.
        EntryCase{4, 1, "0", "0A", {"= undefined"}, {"= undefined"}},
        // A typed voltage carried with the figures the quotient needs.
        EntryCase{4, 0, "0.6628", "662.80mV", {"0.6628", "= 220.93 = 220.93R"}, {}},
        // The picture prints V and I with every figure typed, the figures its
        // resistance is worked from: 0.64 / 0.003107.
        EntryCase{4, 1, "0.003107", "3.107mA", {"0.003107", "= 205.99 = 205.99R"}, {"I = 3.107mA", "= 205.99R"}}));

// A bias that reads as zero drives no current through the model's
// resistance; no current through the point leaves its resistance undefined.
// The forward-resistance sheet's characteristic is one unbroken curve at
// every text zoom step: the flat line, the knee and the steep line are
// drawn where they are at step 0.
TEST_F(DiodeTheoryTest, TheCharacteristicStaysJoinedAtEveryZoomStep)
{
    ASSERT_NE(open(4), nullptr);
    const QColor red = *paletteColour(Red);
    const auto characteristic = [&] {
        window->Picture1->setShapeRecording(true);
        window->results();
        window->Picture1->setShapeRecording(false);
        QList<std::pair<QPointF, QPointF>> parts;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.colour == red)
                parts << std::pair(shape.from, shape.to);
        }
        return parts;
    };
    const auto atStepZero = characteristic();
    ASSERT_FALSE(atStepZero.isEmpty());
    for (double step : {2.0, -1.0, 0.0}) {
        TextSizeIncrease = step;
        EXPECT_EQ(characteristic(), atStepZero) << step;
    }
    TextSizeIncrease = 0;
}

// The symbols' heading ends above the green diode's triangle at every size
// a user meets: the triangle's top ran into the "C" of "ANODE-CATHODE".
TEST_F(DiodeTheoryTest, SymbolsHeadingEndsAboveTheFirstSymbol)
{
    const QColor green = *paletteColour(DarkGreen);
    for (const TourSize size : AllTourSizes) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(1), nullptr);
        showAtTourSize(window, size);
        window->Picture1->setShapeRecording(true);
        window->results();
        window->Picture1->setShapeRecording(false);
        double triangleTop = 1e9;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Line && shape.colour == green)
                triangleTop = std::min({triangleTop, shape.from.y(), shape.to.y()});
        }
        const auto& texts = window->Picture1->textLog();
        const auto heading = std::find_if(texts.begin(), texts.end(),
                                          [](const TextLogEntry& e) { return e.text == u"ANODE-CATHODE"; });
        ASSERT_NE(heading, texts.end());
        EXPECT_LT(heading->ink.bottom(), triangleTop - 1) << qPrintable(tourSizeName(size));
    }
}

TEST_F(DiodeTheoryTest, ZeroValuesShowNoStaleResults)
{
    const TypedCase cases[] = {
        {2, {{0, zeroInSingle()}}, {"+I = 0A", "Diode Resistance = 22.13k"}, {"= 0 = 0A"}},
        {4, {{1, zeroInSingle()}}, {"I = 0A", "= undefined"}, {"= undefined"}}};
    for (const TypedCase& c : cases)
        checkTyped(c);
}

class DiodeTheoryTypedStepsTest : public TypedClearTest<DiodeTheoryTest> {};

TEST_P(DiodeTheoryTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, DiodeTheoryTypedStepsTest,
    ::testing::Values(
        // 0.9 / 0.000768 is 1171.875: the forward resistance rounds it away
        // from zero, where the single's quotient printed 1171.87.
        TypedClearCase{4, {{0, QStringLiteral("0")}, {1, QStringLiteral("0.000768")}}}));

// The reverse bias bands move the voltage marker towards the origin.
TEST_F(DiodeTheoryTest, ReverseBiasBandsPlaceTheVoltageMarker)
{
    const struct {
        const char* typed;
        const char* text;
        double x;
    } cases[] = {{"5", "5V", 462}, {"11", "11V", 448}, {"21", "21V", 406}, {"31", "31V", 406}, {"41", "41V", 408}};
    // The reading ends 3 units left of its marker, clear of the dotted mark;
    // one that would reach the reverse curve ends left of it (21 V, 31 V).
    for (const auto& c : cases) {
        ASSERT_NE(open(3), nullptr);
        ASSERT_TRUE(enterValue(window, 0, QString::fromUtf8(c.typed)));
        EXPECT_NEAR(textEnd(QString::fromUtf8(c.text)), c.x - 3 + 60, 0.5) << c.typed;
    }
}

TEST_F(DiodeTheoryTest, ActionButtonTurnsTheDiodeRoundAndTheBiasLasts)
{
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->ForwardBiased, -1);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(shownTriggers(), QStringList{"Forward Biased"});
    EXPECT_TRUE(picture().contains("Reverse Biased Diode."));

    // Another sub-topic and back: still reverse biased.
    ASSERT_NE(open(2), nullptr);
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(shownTriggers(), QStringList{"Forward Biased"});
    EXPECT_TRUE(picture().contains("Reverse Biased Diode."));

    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(shownTriggers(), QStringList{"Reverse Biased"});
    EXPECT_TRUE(picture().contains("Forward Biased Diode."));
}

// Every set-up restores the bias voltage.
TEST_F(DiodeTheoryTest, SetUpRestoresTheBias)
{
    ASSERT_NE(open(2), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("1")));
    EXPECT_FLOAT_EQ(window->DiodeVoltage, 1.0);
    ASSERT_NE(open(2), nullptr);
    EXPECT_FLOAT_EQ(window->DiodeVoltage, 0.0005);
}

} // namespace
