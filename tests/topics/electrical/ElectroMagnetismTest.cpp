#include "TypedTexts.h"
#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"

#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/electrical/ElectroMagnetism.h"

#include <QRegularExpression>
#include <ostream>

namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Squared = QStringLiteral("\u00B2");

class ElectroMagnetismTest : public TopicWindowFixture<ElectroMagnetism> {
protected:
    ElectroMagnetismTest() : TopicWindowFixture(QStringLiteral("ElectroMagnetism")) {}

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

    // The letters of a magnet, left then right.
    QString poles(int magnet) const
    {
        return window->Label1(2 * magnet)->caption() + window->Label1(2 * magnet + 1)->caption();
    }

    void clickPole(int index) { emit window->Label1(index)->clicked(); }
};

// What each sub-topic opens with.
struct OpeningCase {
    int subTopic;
    QStringList labels;   // shown value labels
    QStringList triggers; // shown action buttons
    bool calculations;    // the calculations command offered
    QStringList drawn;    // texts on the drawing area
    QStringList worked;   // texts of the calculations page
};

void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class ElectroMagnetismOpeningTest : public ElectroMagnetismTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ElectroMagnetismOpeningTest, OpensWithItsDefaults)
{
    const OpeningCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(shownLabelCaptions(), c.labels);
    EXPECT_EQ(shownTriggers(), c.triggers);
    EXPECT_EQ(ToolbarFlag4 != 0, c.calculations);
    EXPECT_EQ(ToolbarFlag5, 0);
    for (const QString& text : c.drawn)
        EXPECT_TRUE(picture().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
    for (const QString& text : c.worked)
        EXPECT_TRUE(calculations().contains(text)) << text.toStdString() << "\n in " << worked().toStdString();
    if (c.worked.isEmpty())
        EXPECT_EQ(calculations(), QStringList());
    EXPECT_EQ(window->MagnetA->isVisible(), c.subTopic == 0);
    EXPECT_EQ(notNumbers(picture()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, ElectroMagnetismOpeningTest,
    ::testing::Values(
        OpeningCase{0,
                    {"10mWb", "40cm" + Squared},
                    {},
                    true,
                    {"Flux = 10mWb", "Area of pole = 40cm" + Squared, "= 2.50T", "Unlike poles attract."},
                    {"B =", "0.01", ".004", "= 2.50 = 2.50T"}},
        OpeningCase{1, {}, {"Switch S1", "Reverse Supply"}, false, {"Straight conductor", "Card", "S1"}, {}},
        OpeningCase{2, {}, {"Reverse Field"}, false, {"Conventional current flows + to -"}, {}},
        OpeningCase{3, {}, {"Switch S1"}, false, {"Relay switch.", "Horseshoe magnet."}, {}},
        OpeningCase{4,
                    {"280000", "25cm", "14", "20cm" + Squared, "280"},
                    {},
                    true,
                    {"= 14000 lines cm" + Squared, "= 1000", "= 0.00125", "= 278.44", "= 994.43mA"},
                    {"= 14000 lines per cm" + Squared, "280000 " + Times + " 0.00125", "= 278.44", "= 994.43mA"}},
        OpeningCase{5,
                    {"280000", "25cm", "14", "20cm" + Squared, "280"},
                    {},
                    true,
                    {"= 0.00125", "= 0.025", "Total reluctance = for air + for iron = 0.02625", "= 5847.26",
                     "= 20.88A"},
                    {"Total reluctance = 0.025 + 0.00125 = 0.02625", "280000 " + Times + " 0.02625", "= 5847.26",
                     "= 20.88A"}},
        OpeningCase{6,
                    {"3", "25cm", "10A", "5"},
                    {"Current OFF"},
                    true,
                    {"= 37.50 Newtons", "L = length 'metres' of conductor in magnetic field =  .25m",
                     "I = current in one of the conductors = 10A"},
                    {"F = (3 " + Times + " 10 " + Times + " 0.25) " + Times + " 5 = 37.50 Newtons"}},
        OpeningCase{7,
                    {"10mWb", "3ms", "280", "20R"},
                    {"Insert Magnet", "Remove Magnet"},
                    true,
                    {"= 3.33Wb/sec", "EMF across coil = -No.turns " + Times + " rate of flux change = -933.33V",
                     "= -37.33A", "<< direction of movement"},
                    {"= 3.33Wb/sec", "EMF across coil = -280 " + Times + " 3.33333 = -933.33V", "20 + 5", "= -37.33A"}},
        OpeningCase{8, {}, {"Reduce Current"}, false, {"Increasing current.", "expanding across the"}, {}},
        OpeningCase{9,
                    {"10mWb", "3ms", "280", "20R"},
                    {"Increase Current"},
                    true,
                    {"= (-933.33) = -933.33V", "= -46.67A", "Reducing main current"},
                    {"EMF across coil = -280  " + Times, "= (-933.33) = -933.33V", "(-933.33)", "= -46.67A"}}));

const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                       "restricted to 1m") + Squared;
const QString AtLeastGap = QStringLiteral("Input range limited.: Your input value is out of range and must be "
                                          "greater than 0.50cm");

class ElectroMagnetismEntryTest : public ElectroMagnetismTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ElectroMagnetismEntryTest, StoresTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ElectroMagnetismEntryTest,
    ::testing::Values(
        EntryCase{0, 1, "20000", "1m" + Squared, {"= 0.01 = 0.01T"}, {"Area of pole = 1m" + Squared}, Limited},
        EntryCase{0, 1, "-30", "30cm" + Squared, {"= 3.33 = 3.33T"}, {"Area of pole = 30cm" + Squared}},
        EntryCase{4, 4, "560", "560", {"= 497.22mA"}, {"= 278.44", "= 497.22mA"}},
        EntryCase{5, 1, "0.2", "0.50cm", {}, {"Length of path l = 0.50cm"}, AtLeastGap},
        EntryCase{4, 1, "0.2", "0.20cm", {}, {"Length of path L = 0.20cm"}},
        EntryCase{6, 2, "2", "2A", {"F = (3 " + Times + " 2 " + Times + " 0.25) " + Times + " 5 = 7.50 Newtons"},
                  {"= 7.50 Newtons"}},
        // A count beyond the 16-bit range is not taken: the turns stay, the
        // label shows them, and the user is told.
        EntryCase{9, 2, "70000", "280", {"EMF across coil = -280  " + Times}, {"turns = 280"},
                  "Input range limited.: Your input value is out of range and has not been used"},
        EntryCase{7, 1, "0.006", "6ms", {"= 1.67Wb/sec", "= -18.67A"}, {"time = 6ms"}}));

// Values that leave a quotient without a divisor show "undefined" in the
// result's place, never a value left from before.
class ElectroMagnetismUnworkableTest : public ElectroMagnetismTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ElectroMagnetismUnworkableTest, ShowsWhatCannotBeWorkedOut)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ElectroMagnetismUnworkableTest,
    ::testing::Values(
        TypedCase{0, {{1, zeroInSingle()}}, {"= undefined"}, {"= undefined"}},
        TypedCase{4, {{4, "0"}}, {"= 278.44", "Current I = | Ampere turns | No. turns | = undefined"},
                  {"= undefined"}},
        TypedCase{4, {{3, "0"}}, {"Core size = 0cm" + Squared, "= undefined"}, {"= undefined"}},
        TypedCase{5, {{2, "0"}}, {"= 0.025", "= undefined"}, {"= undefined"}},
        // No flux: the reluctance is unbounded, the ampere turns keep H x L / 1.257.
        TypedCase{4, {{0, "0"}}, {"= 0 lines cm" + Squared},
                  {"= undefined", "= 278.44", "= 994.43mA"}},
        TypedCase{5, {{0, "0"}}, {"= 278.44", "= 994.43mA"}, {"Total reluctance = 0.025 + undefined = undefined"}},
        TypedCase{7, {{1, "0"}}, {"= undefined"}, {"= undefined"}},
        TypedCase{9, {{1, "0"}}, {"= undefined"}, {"= undefined"}},
        TypedCase{6, {{0, nearSingleMax()}, {2, nearSingleMax()}}, {"= out of range"}, {"= out of range"}}));

// The length in metres is the centimetres as typed over 100, without the
// figures a single-precision product leaves.
TEST_F(ElectroMagnetismTest, LengthInMetresIsTheTypedCentimetresOverAHundred)
{
    checkTyped(TypedCase{6, {{1, "8.9"}}, {"L = length 'metres' of conductor in magnetic field =  .089m"}, {}});
}

// ---- Texts clear of each other at typed values ----------------------------------

class ElectroMagnetismTypedFit : public TypedClearTest<ElectroMagnetismTest> {};

TEST_P(ElectroMagnetismTypedFit, TextsStandClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElectroMagnetismTypedFit,
    ::testing::Values(
        // A length of many figures ends before the notes on the right.
        TypedClearCase{6, {{1, "7.701"}}},
        TypedClearCase{6, {{3, "0.01"}, {0, "0.01"}, {2, "0.1"}, {1, "8.9"}}},
        // A reluctance of many figures after its long fraction ends before the
        // coil's turns, a size smaller.
        TypedClearCase{4, {{3, "0.1"}, {0, "1100"}, {2, "100"}, {1, "1000"}}}));

// Induction by an electro-magnet: the name of the primary current's change
// stands clear of the supply's + terminal, rising and falling.
TEST_F(ElectroMagnetismTest, CurrentChangeNameClearOfTheTerminal)
{
    const FitRecording recording;
    ASSERT_NE(open(8), nullptr);
    for (const char* name : {"Increasing current.", "Reducing current."}) {
        EXPECT_TRUE(pictureTexts(window).contains(QString::fromLatin1(name))) << name;
        EXPECT_EQ(shownFitFindings(window, QStringLiteral("ElectroMagnetism"), 8), QStringList()) << name;
        ASSERT_TRUE(pressActionButton(window, 0));
    }
}

TEST_F(ElectroMagnetismTest, UndefinedTurnsLeaveNoStaleCurrent)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 4, QStringLiteral("0")));
    EXPECT_FALSE(drawn().contains(QStringLiteral("= 10A")));
    EXPECT_FALSE(worked().contains(QStringLiteral("= 10A")));
}

TEST_F(ElectroMagnetismTest, APoleClickReversesItsMagnet)
{
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(poles(0), QStringLiteral("NS"));
    EXPECT_EQ(poles(1), QStringLiteral("NS"));
    EXPECT_TRUE(window->MagnetA->isVisible());
    EXPECT_EQ(window->Picture1->toolTip(), QStringLiteral("Click poles to reverse polarity."));

    clickPole(1); // either letter reverses the same magnet
    EXPECT_EQ(poles(0), QStringLiteral("SN"));
    EXPECT_EQ(window->MagnetReversed[0], -1);
    EXPECT_TRUE(picture().contains(QStringLiteral("Repulsion")));
    EXPECT_FALSE(picture().contains(QStringLiteral("Attraction")));

    clickPole(2); // both turned: attraction again
    EXPECT_EQ(poles(1), QStringLiteral("SN"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Attraction")));

    clickPole(0);
    EXPECT_EQ(poles(0), QStringLiteral("NS"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Repulsion")));

    // Setting up again puts both magnets back.
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(poles(0), QStringLiteral("NS"));
    EXPECT_EQ(poles(1), QStringLiteral("NS"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Attraction")));
    ASSERT_NE(open(1), nullptr);
    EXPECT_FALSE(window->MagnetA->isVisible());
    EXPECT_FALSE(window->MagnetB->isVisible());
}

TEST_F(ElectroMagnetismTest, TheSwitchScattersNewFilingsEachTime)
{
    ASSERT_NE(open(1), nullptr);
    for (int click = 0; click < 3; ++click) {
        const auto before = window->FilingX;
        const int16_t closedBefore = window->SwitchOn;
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_NE(window->FilingX, before);
        EXPECT_NE(window->SwitchOn, closedBefore);
        EXPECT_EQ(window->Trigger(0)->caption(),
                  window->SwitchOn != 0 ? QStringLiteral("S1 Open") : QStringLiteral("S1 Closed"));
        EXPECT_EQ(picture().contains(QStringLiteral("Compass pointers")), window->SwitchOn != 0);
        for (int i = 1; i <= ElectroMagnetism::FilingCount; ++i) {
            const auto idx = static_cast<std::size_t>(i);
            ASSERT_GE(window->FilingX[idx], 180);
            ASSERT_LE(window->FilingX[idx], 401);
            ASSERT_GE(window->FilingY[idx], 130);
            ASSERT_LE(window->FilingY[idx], 271);
            ASSERT_GE(window->FilingDX[idx], 0);
            ASSERT_LE(window->FilingDX[idx], 5);
            ASSERT_GE(window->FilingDY[idx], 0);
            ASSERT_LE(window->FilingDY[idx], 5);
        }
    }
}

TEST_F(ElectroMagnetismTest, TheSwitchAndPolarityCarryOverBetweenSubTopics)
{
    ASSERT_NE(open(3), nullptr);
    EXPECT_EQ(picture().count(QStringLiteral("S")), 1); // the horseshoe's own
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("S1 Open"));
    // Closed with the supply as it comes: S on the left of the bar, N on the right.
    EXPECT_EQ(picture().count(QStringLiteral("S")), 2);

    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Switch S1"));
    EXPECT_TRUE(picture().contains(QStringLiteral("Clockwise direction of field.")));
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_TRUE(picture().contains(QStringLiteral("Anti-clockwise direction of field.")));

    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(window->PolarityReversed, -1);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->PolarityReversed, 0);
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Reverse Field"));
}

TEST_F(ElectroMagnetismTest, TheMagnetMovesInStepsWithinItsTravel)
{
    ASSERT_NE(open(7), nullptr);
    EXPECT_EQ(window->MagnetPosition, 90);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->MagnetPosition, 95);
    EXPECT_TRUE(picture().contains(QStringLiteral("direction of movement >>")));
    for (int click = 0; click < 30; ++click)
        ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->MagnetPosition, 220);
    ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->MagnetPosition, 215);
    EXPECT_TRUE(picture().contains(QStringLiteral("<< direction of movement")));
    ASSERT_NE(open(7), nullptr);
    EXPECT_EQ(window->MagnetPosition, 90);
}

// The ferrous object's box holds its name, with the switch open and closed.
TEST_F(ElectroMagnetismTest, TheFerrousObjectsBoxHoldsItsName)
{
    ASSERT_NE(open(3), nullptr);
    const QColor boxColour = *paletteColour(DarkRed);
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed);
        window->Picture1->setShapeRecording(true);
        if (pressed)
            ASSERT_TRUE(pressActionButton(window, 0));
        else
            window->results();
        window->Picture1->setShapeRecording(false);
        QRectF box;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::FilledBox && shape.colour == boxColour)
                box = QRectF(shape.from, shape.to).normalized();
        }
        QRectF name;
        for (const TextLogEntry& text : window->Picture1->textLog()) {
            if (text.text == QLatin1String("Ferrous metal object."))
                name = text.ink;
        }
        ASSERT_FALSE(box.isEmpty());
        ASSERT_FALSE(name.isEmpty());
        EXPECT_TRUE(box.contains(name)) << "box right " << box.right() << ", name ends " << name.right();
    }
}

// The tour steps the magnet only part of its way; the pole letters, the
// coil and every text stay legible at each step of its whole travel, in and
// out again.
TEST_F(ElectroMagnetismTest, TheMagnetsTravelKeepsEveryTextClear)
{
    const FitRecording recording;
    ASSERT_NE(open(7), nullptr);
    QStringList unfit;
    auto check = [&](const QString& way) {
        const TourStop stop{window, QStringLiteral("ElectroMagnetism"), QString(), firstPosition() + 7, 7,
                            way + QString::number(window->MagnetPosition)};
        unfit << shownFitFindings(stop);
    };
    // 26 steps of 5 each way between 90 and 220.
    for (int press = 0; press < 26; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        check(QStringLiteral("in to "));
    }
    EXPECT_EQ(window->MagnetPosition, 220);
    for (int press = 0; press < 26; ++press) {
        ASSERT_TRUE(pressActionButton(window, 1));
        check(QStringLiteral("out to "));
    }
    EXPECT_EQ(window->MagnetPosition, 90);
    EXPECT_TRUE(unfit.isEmpty()) << unfit.join(QLatin1Char('\n')).toStdString();
}

// Lenz's law: the induced EMF is -N x dflux/dt, and the meter reads that
// EMF over the circuit's resistance, so the current has the EMF's sign.
// 280 turns, 10mWb in 3ms: EMF = -280 x 0.01 / 0.003 = -933.33V; through
// the 20R coil and the 5R meter I = -933.33 / 25 = -37.33A, through the coil
// alone -933.33 / 20 = -46.67A.  The formula each picture prints for I,
// worked with the EMF it prints, gives the current it prints: a numerator
// of "-EMF across coil" gave +37.33A beside "-37.33A".
TEST_F(ElectroMagnetismTest, InducedCurrentCarriesTheSignOfTheEmf)
{
    struct Case {
        int subTopic;
        double resistance; // the circuit's, ohms
        QString emf, current;
    };
    const Case cases[] = {{7, 25, "-933.33V", "-37.33A"}, {9, 20, "-933.33V", "-46.67A"}};
    const double emf = -280 * 0.01 / 0.003;
    for (const Case& c : cases) {
        ASSERT_NE(open(c.subTopic), nullptr);
        EXPECT_EQ(QString::number(emf, 'f', 2) + QStringLiteral("V"), c.emf);
        EXPECT_EQ(QString::number(emf / c.resistance, 'f', 2) + QStringLiteral("A"), c.current);
        // The EMF is stated as -N x dflux/dt, never as its negative.
        for (const QString& text : picture() + calculations()) {
            EXPECT_FALSE(text.trimmed().startsWith(QStringLiteral("-EMF"))) << text.toStdString();
            if (text.startsWith(QStringLiteral("EMF across coil = ")))
                EXPECT_TRUE(text.startsWith(QStringLiteral("EMF across coil = -"))) << text.toStdString();
        }
        EXPECT_TRUE(drawn().contains(QStringLiteral("= ") + c.emf)) << drawn().toStdString();
        EXPECT_TRUE(drawn().contains(QStringLiteral("= ") + c.current)) << drawn().toStdString();
        EXPECT_TRUE(worked().contains(QStringLiteral("= ") + c.current)) << worked().toStdString();
        // The picture's formula for I, EMF over resistance, worked with
        // that EMF.
        static const QRegularExpression numerator(QStringLiteral("^\\(\\((-?)EMF across coil\\)/\\(.*resistance\\)\\)$"));
        QRegularExpressionMatch m;
        QString reading;
        for (const FormulaLogEntry& formula : window->Picture1->formulaLog())
            if (const QRegularExpressionMatch found = numerator.match(formula.reading); found.hasMatch()) {
                m = found;
                reading = formula.reading;
            }
        ASSERT_TRUE(m.hasMatch()) << c.subTopic;
        const double sign = m.captured(1).isEmpty() ? 1 : -1;
        EXPECT_NEAR(sign * c.emf.chopped(1).toDouble() / c.resistance, c.current.chopped(1).toDouble(), 0.005)
            << reading.toStdString();
    }
    // Where the EMF's display drops figures the current needs, the picture
    // states it with them: EMF = -280 x 0.0001 / 0.003 = -9.3333V, and
    // -9.3333 / 20 = -466.67mA (from -9.33, -466.50mA).
    checkTyped(TypedCase{9, {{0, "0.0001"}}, {"= (-9.3333) = -9.33V", "= -466.67mA"}, {"= (-9.3333) = -9.33V"}});
}

TEST_F(ElectroMagnetismTest, TheCurrentButtonsToggleTheirStates)
{
    ASSERT_NE(open(6), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Current ON"));
    EXPECT_TRUE(picture().contains(QStringLiteral("= 0 Newtons"))) << drawn().toStdString();
    EXPECT_TRUE(picture().contains(QStringLiteral("I = current in one of the conductors = 0A")));

    ASSERT_NE(open(9), nullptr); // the current is off: SwitchOn set, so increasing here
    EXPECT_TRUE(picture().contains(QStringLiteral("Increasing main current")));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Decrease Current"));
    EXPECT_TRUE(picture().contains(QStringLiteral("= (-933.33) = -933.33V")));

    ASSERT_NE(open(8), nullptr);
    EXPECT_TRUE(picture().contains(QStringLiteral("Reducing current.")));
    EXPECT_EQ(window->Trigger(0)->caption(), QStringLiteral("Increase Current"));
}

TEST_F(ElectroMagnetismTest, NotesFollowTheSubTopic)
{
    const int paragraphs[] = {4, 4, 3, 4, 4, 3, 4, 4, 4, 3};
    for (int sub = 0; sub < 10; ++sub) {
        ASSERT_NE(open(sub), nullptr);
        window->TheoryButton();
        const QString texts[] = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
        int filled = 0;
        for (const QString& text : texts)
            filled += text.isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, paragraphs[sub]) << "sub-topic " << sub;
    }
    ASSERT_NE(open(9), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("MAGNETISM:   Self Induction and Back EMF"));
}

} // namespace

// The typed values with every figure typed (not 1.01cm for 1.005).
class ElectroMagnetismTypedTexts : public TypedTextsTest<ElectroMagnetismTest> {};

TEST_F(ElectroMagnetismTypedTexts, TypedValuesPrintEveryFigureTyped)
{
    expectTypedTexts({
        TypedTextCase{4, 1, "1.005", "Length of path L = 1.005cm"},
        TypedTextCase{7, 3, "10.005", "Coil resistance = 10.005R"},
        TypedTextCase{7, 1, "0.125", "time = 125ms"},
    });
}
