#include "support/FitFindings.h"
#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "topics/electrical/ThreePhase.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>

namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral("\u00D7");
const QString Phi = QStringLiteral("\u00F8");

class ThreePhaseTest : public TopicWindowFixture<ThreePhase> {
protected:
    ThreePhaseTest() : TopicWindowFixture(QStringLiteral("ThreePhase")) {}

    QString triggerCaption() const { return window->Trigger(0)->caption(); }

    static std::string joined(const QStringList& texts) { return texts.join(QLatin1Char('|')).toStdString(); }
};

// ---- Each sub-topic with its defaults --------------------------------------------

class ThreePhaseDefaultsTest : public ThreePhaseTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(ThreePhaseDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("THREE PHASE SYSTEMS"));
    if (c.worked.isEmpty())
        EXPECT_TRUE(calculations().isEmpty()) << joined(calculations());
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, ThreePhaseDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0,
                     QStringLiteral("3-phase Generation of EMF."),
                     {},
                     {},
                     {QStringLiteral("Single Phase System."), QStringLiteral("Three Phase System."),
                      QStringLiteral("120") + Degree, QStringLiteral("360") + Degree},
                     {}},
        SubTopicDefaults{1,
                     QStringLiteral("Balanced Star Generator."),
                     {QStringLiteral("Phase Voltage.")},
                     {QStringLiteral("240V")},
                     {QStringLiteral("Vry line = 415.69V"), QStringLiteral("Vbr line = 415.69V"),
                      QStringLiteral("3 ") + Times + QStringLiteral(" Phase Voltage (Vr)")},
                     {QStringLiteral("= 1.73205"),
                      QStringLiteral("Line Voltage = 1.73205 ") + Times + QStringLiteral(" 240 = 415.69 = 415.69V")}},
        SubTopicDefaults{2,
                     QStringLiteral("Adding a 3-phase Balanced Star Load."),
                     {QStringLiteral("Line V"), QStringLiteral("Load R")},
                     {QStringLiteral("415V"), QStringLiteral("65R")},
                     {QStringLiteral("Vry line = 415V"), QStringLiteral("= 239.60V"), QStringLiteral("= 3.69A"),
                      QStringLiteral("Total 3-phase power = 3 ") + Times
                          + QStringLiteral(" single phase power = 2.65kW"),
                      // The named row with the phase current that gives its power (3.69 would give 885.05W).
                      QStringLiteral("Power in single phase = Iphase") + Squared + QStringLiteral(" ") + Times
                          + QStringLiteral(" Rload phase = 3.68616") + Squared + QStringLiteral(" ") + Times
                          + QStringLiteral(" 65 = 883.21W")},
                     {QStringLiteral("= 239.60 = 239.60V"), QStringLiteral("= 3.69 = 3.69A"),
                      QStringLiteral("Power in single phase = 3.68616") + Squared + QStringLiteral(" ") + Times
                          + QStringLiteral(" 65 = 883.21 = 883.21W"),
                      QStringLiteral("Total 3-phase power = 3 ") + Times + QStringLiteral(" 883.205 = 2649.62 = 2.65kW")}},
        SubTopicDefaults{3,
                     QStringLiteral("Unbalanced 3-phase Star Load."),
                     {QStringLiteral("Line V"), QStringLiteral("Load Pr"), QStringLiteral("Load Py"),
                      QStringLiteral("Load Pb")},
                     {QStringLiteral("415V"), QStringLiteral("50W"), QStringLiteral("100W"), QStringLiteral("25W")},
                     {QStringLiteral("Pr = 50W"), QStringLiteral("= 208.68mA"), QStringLiteral("= 417.36mA"),
                      QStringLiteral("= 104.34mA"), QStringLiteral("In = 276.06mA"),
                      QStringLiteral("Imaginary No. = Ir ") + Times + QStringLiteral(" Sin 90") + Degree
                          + QStringLiteral(" + Iy ") + Times + QStringLiteral(" Sin 330") + Degree
                          + QStringLiteral(" + Ib ") + Times + QStringLiteral(" Sin 210") + Degree
                          + QStringLiteral(" = (-0.05217)")},
                     {QStringLiteral("= 0.20868 = 208.68mA"),
                      // Worked from the true currents and cos 30, each printed with
                      // the figures the neutral current needs.
                      QStringLiteral("Real = (0.4173616 - 0.1043404) ") + Times + QStringLiteral(" .866025 = 0.271084"),
                      QStringLiteral("Imaginary = 0.20868 - (0.41736 + 0.10434) ") + Times
                          + QStringLiteral(" 0.5 = (-0.05217)"),
                      QStringLiteral("= 276.06mA")}},
        SubTopicDefaults{4,
                     QStringLiteral("3-phase Balanced Delta Load."),
                     {QStringLiteral("Line V"), QStringLiteral("Load R")},
                     {QStringLiteral("415V"), QStringLiteral("65R")},
                     {QStringLiteral("Ir = 11.06A"), QStringLiteral("Iy = 11.06A"), QStringLiteral("Ib = 11.06A"),
                      QStringLiteral("Vry = 415V"), QStringLiteral("= 6.38A")},
                     {QStringLiteral("= 6.38A"), QStringLiteral("IL = 1.732 ") + Times + QStringLiteral(" 6.385"),
                      QStringLiteral("= 11.06A")}},
        SubTopicDefaults{5,
                     QStringLiteral("Star and Delta Transformations."),
                     {QStringLiteral("Z1."), QStringLiteral("Z2."), QStringLiteral("Z3.")},
                     {QStringLiteral("10R"), QStringLiteral("20R"), QStringLiteral("30R")},
                     {QStringLiteral("Star to Delta"), QStringLiteral("Za = 55R"), QStringLiteral("Zb = 36.67R"),
                      QStringLiteral("Zc = 110R"), QStringLiteral("Z1 = 10R")},
                     {QStringLiteral("10 ") + Times + QStringLiteral(" 20 + 10 ") + Times + QStringLiteral(" 30 + 20 ")
                          + Times + QStringLiteral(" 30"),
                      QStringLiteral("= 55 = 55R"), QStringLiteral("= 36.67 = 36.67R"),
                      QStringLiteral("= 110 = 110R")}},
        SubTopicDefaults{6,
                     QStringLiteral("Displaying a Phasor Output."),
                     {QStringLiteral("Line Voltage"), QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("L"),
                      QStringLiteral("C")},
                     {QStringLiteral("415V"), QStringLiteral("200R"), QStringLiteral("10R"), QStringLiteral("195mH"),
                      QStringLiteral("250\u00B5F")},
                     {QStringLiteral("Line voltages = 415V @ 50Hz"),
                      QStringLiteral("Xc of 250\u00B5F at 50Hz = 12.73R"),
                      QStringLiteral("XL of 195mH at 50Hz = 61.26R"), QStringLiteral("Iry = 2.08A"),
                      QStringLiteral("Ibr = 32.59A"), QStringLiteral("Iyb = 6.69A"),
                      QStringLiteral("- 60") + Degree + QStringLiteral("  = 20.73") + Degree,
                      QStringLiteral("IB") + Phi + QStringLiteral(" = 180") + Degree + QStringLiteral(" - 30") + Degree
                          + QStringLiteral(" - IY") + Phi + QStringLiteral(" = 129.27") + Degree,
                      QStringLiteral("= 34.41A"), QStringLiteral("= 8.66A"), QStringLiteral("= 28.83A")},
                     {QStringLiteral("= 62.07R"), QStringLiteral("= 2.08A"), QStringLiteral("= 6.69A"),
                      QStringLiteral("= 32.59A"),
                      QStringLiteral("IB") + Phi + QStringLiteral(" = 180 - 30 - 20.73 = 129.27") + Degree,
                      QStringLiteral("= 34.41A"), QStringLiteral("= 8.66A"), QStringLiteral("= 28.83A")}}));

// ---- Entered values ----------------------------------------------------------------

class ThreePhaseEntryTest : public ThreePhaseTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ThreePhaseEntryTest, StoresTheMagnitudeAndRedraws)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, ThreePhaseEntryTest,
    ::testing::Values(
        // Doubling the load halves the phase current and the power.
        EntryCase{2, 1, QStringLiteral("130"), QStringLiteral("130R"),
                  {QStringLiteral("= 1.84 = 1.84A"), QStringLiteral("Power in single phase = 1.84308") + Squared
                                                         + QStringLiteral(" ") + Times
                                                         + QStringLiteral(" 130 = 441.60 = 441.60W")},
                  {QStringLiteral("= 1.84A")}},
        // The same 240 V taken as the line voltage after the action button.
        EntryCase{1, 0, QStringLiteral("240"), QStringLiteral("240V"), {QStringLiteral("= 138.56V")},
                  {QStringLiteral("Vry line = 240V"), QStringLiteral("= 138.56V")}, {}, 0},
        // A line voltage a hair below a half rounds down as it stands
        // (1.7320508 x 230.025 is 398.414987...).
        EntryCase{1, 0, QStringLiteral("230.025"), QStringLiteral("230.025V"), {},
                  {QStringLiteral("Vry line = 398.41V")}},
        // A negative entry is stored as its magnitude.
        EntryCase{5, 0, QStringLiteral("-40"), QStringLiteral("40R"), {QStringLiteral("= 130 = 130R")},
                  {QStringLiteral("Z1 = 40R"), QStringLiteral("Za = 130R")}},
        // A large R2 brings the Y angle below zero.
        EntryCase{6, 2, QStringLiteral("1000"), QStringLiteral("1k"),
                  {QStringLiteral("IB") + Phi + QStringLiteral(" = 180 - 30 - (-56.49) = 206.49") + Degree},
                  {QStringLiteral("- 60") + Degree + QStringLiteral("  = -56.49") + Degree}},
        // The reactances are worked with pi itself: 2 x 3.1416 took XL of
        // 318.32561mH (100.0049R) to 100.01R and Xc of 318.1503uF
        // (10.005R) to 10R.
        EntryCase{6, 3, QStringLiteral("0.31832561"), QStringLiteral("318.32561mH"), {},
                  {QStringLiteral("XL of 318.32561mH at 50Hz = 100R")}},
        EntryCase{6, 4, QStringLiteral("318.1503"), QStringLiteral("318.1503\u00B5F"), {},
                  {QStringLiteral("Xc of 318.1503\u00B5F at 50Hz = 10.01R")}}));

// ---- Action buttons and set-up -------------------------------------------------------

TEST_F(ThreePhaseTest, RotateStepsThroughThreePicturesAndBack)
{
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(triggerCaption(), QStringLiteral("Rotate"));
    QList<int> steps{window->TriggerState};
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        steps << window->TriggerState;
    }
    EXPECT_EQ(steps, (QList<int>{0, 2, 1, 0}));
}

TEST_F(ThreePhaseTest, ActionButtonsSwitchTheEnteredVoltageAndTheDirection)
{
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(triggerCaption(), QStringLiteral("Line Voltage"));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(triggerCaption(), QStringLiteral("Phase Voltage"));
    EXPECT_EQ(shownButtonCaptions(), QStringList{QStringLiteral("Line Voltage.")});
    EXPECT_EQ(window->SupplyVoltage, 240);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(triggerCaption(), QStringLiteral("Line Voltage"));

    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(triggerCaption(), QStringLiteral("Star to Delta"));
    EXPECT_EQ(shownButtonCaptions(), (QStringList{QStringLiteral("Za."), QStringLiteral("Zb."), QStringLiteral("Zc.")}));
    const QStringList page = calculations();
    for (const char* text : {"= 3.33 = 3.33R", "= 10 = 10R", "= 5 = 5R"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n in " << joined(page);
    EXPECT_TRUE(picture().contains(QStringLiteral("Delta to Star")));
}

TEST_F(ThreePhaseTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("300")));
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_NE(open(2), nullptr);
    EXPECT_EQ(shownLabelCaptions(), (QStringList{QStringLiteral("415V"), QStringLiteral("65R")}));
    ASSERT_NE(open(1), nullptr);
    EXPECT_EQ(window->SupplyVoltage, 240);
    EXPECT_EQ(window->TriggerState, 0);
}

// A delta load's limbs each lie across two lines: the phase voltage is the
// line voltage, never the line voltage over root 3 (which belongs to a star).
// Delta to star with a tiny Z2: its value stands clear of the delta's B side
// (its lead and the resistor's corner ran through the "R" of
// "Z2 = 4.680632E-07R"), normal and maximised.
TEST_F(ThreePhaseTest, DeltaToStarZ2StandsClearOfTheDelta)
{
    const FitRecording recording;
    struct Typed {
        const char* za;
        const char* zb;
    };
    for (const TourSize size : {TourSize::Default, TourSize::Maximised1280x1024}) {
        for (const Typed typed : {Typed{"4700000", "0.01"}, Typed{"470000", "0.02"}}) {
            setTourSize(mainWindow(), size);
            ASSERT_NE(open(5), nullptr);
            showAtTourSize(window, size);
            ASSERT_TRUE(pressActionButton(window, 0));
            ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(typed.za)));
            ASSERT_TRUE(enterValue(window, 1, QString::fromLatin1(typed.zb)));
            ASSERT_TRUE(enterValue(window, 2, QStringLiteral("220")));
            ASSERT_TRUE(picture().contains(QStringLiteral("Delta to Star")));
            EXPECT_EQ(shownFitFindings(window, window->formName(), 5).filter(QStringLiteral("Picture1")), QStringList())
                << typed.za << " at " << qPrintable(tourSizeName(size));
        }
    }
}

TEST_F(ThreePhaseTest, DeltaLoadPhaseVoltageIsTheLineVoltage)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("400")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Phase Voltage = Line Voltage = 400V"))) << joined(picture());
    EXPECT_TRUE(calculations().contains(QStringLiteral("Phase Voltage = Line Voltage = 400V")));
    // The phase current follows from that voltage: 400 / 65.
    EXPECT_TRUE(picture().contains(QStringLiteral("= 6.15A")));
    for (const QString& text : picture() + calculations())
        EXPECT_FALSE(text.contains(QStringLiteral("230.9"))) << text.toStdString();
}

// Sub-topic 0 offers no calculations; the others do.  No sub-topic offers
// the graph.
TEST_F(ThreePhaseTest, OffersCalculationsFromTheStarGeneratorOn)
{
    ASSERT_NE(open(0), nullptr);
    EXPECT_FALSE(visibleToolbarButtons().contains(4));
    EXPECT_TRUE(visibleToolbarButtons().contains(3));
    for (int subTopic = 1; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        EXPECT_TRUE(visibleToolbarButtons().contains(4)) << subTopic;
        EXPECT_FALSE(visibleToolbarButtons().contains(5)) << subTopic;
    }
}

TEST_F(ThreePhaseTest, NotesOpenWithTheirFirstSentences)
{
    const struct {
        int subTopic;
        int paragraphs;
        const char* opening;
        const char* lastOpening;
    } cases[] = {
        {0, 4, "Most UK domestic consumers are fed from a 240V AC single phase supply.",
         "By convention these are coloured Red, Yellow and Blue"},
        {1, 4, "Where a 3-phase generator provides a balanced output", "As the individual currents"},
        {2, 3, "Connected to the output of a 3-phase generator", "Power dissipated in each resistor limb"},
        {3, 4, "So far we have looked at 3-phase systems", "3-phase loads can be resistance"},
        {4, 4, "A Delta configuration is an alternative to the 'star' 3-phase connection.",
         "Three-phase loads can be designed"},
        {5, 4, "A 3-phase load may be in either a star or delta configuration.",
         " From these results you can calculate"},
        {6, 4, "Within this short introduction", "Despite all this it is possible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_NE(open(c.subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        EXPECT_TRUE(notes[0].startsWith(QString::fromUtf8(c.opening))) << notes[0].toStdString();
        EXPECT_TRUE(notes[c.paragraphs - 1].startsWith(QString::fromUtf8(c.lastOpening)))
            << notes[c.paragraphs - 1].toStdString();
        for (int paragraph = 0; paragraph < 4; ++paragraph)
            EXPECT_EQ(notes[paragraph].isEmpty(), paragraph >= c.paragraphs) << paragraph;
    }
}

// ---- A current's name clear of its own arrow ---------------------------------------------

// The horizontal gap between a text's letters and the lines drawn in a
// colour over the rows they take; none where no such line reaches them.
std::optional<double> gapToLines(const PictureBox& picture, const QString& text, const QColor& colour)
{
    std::optional<double> gap;
    for (const TextLogEntry& entry : picture.textLog()) {
        if (entry.text != text || entry.ink.isEmpty())
            continue;
        const QRectF& ink = entry.ink;
        for (const ShapeLogEntry& shape : picture.shapeLog()) {
            if (shape.kind != ShapeLogEntry::Line || shape.colour != colour || shape.from.y() == shape.to.y())
                continue;
            const double top = std::max(ink.top(), std::min(shape.from.y(), shape.to.y()));
            const double bottom = std::min(ink.bottom(), std::max(shape.from.y(), shape.to.y()));
            if (top > bottom)
                continue;
            const auto xAt = [&](double y) {
                return shape.from.x() + (shape.to.x() - shape.from.x()) * (y - shape.from.y()) / (shape.to.y() - shape.from.y());
            };
            const double left = std::min(xAt(top), xAt(bottom));
            const double right = std::max(xAt(top), xAt(bottom));
            const double apart = std::max({0.0, left - ink.right(), ink.left() - right});
            gap = std::min(gap.value_or(apart), apart);
        }
    }
    return gap;
}

// The delta load's phase current Ibr stands a clear gap from its arrow's
// line, which ran through the foot of its "r" (the line misses the letter's
// pixels, so the fit check does not see it), at each size the tour draws.
TEST_F(ThreePhaseTest, PhaseCurrentNameStandsClearOfItsArrow)
{
    for (const TourSize size : AllTourSizes) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(4), nullptr);
        showAtTourSize(window, size);
        window->Picture1->setShapeRecording(true);
        window->results();
        window->Picture1->setShapeRecording(false);
        const std::optional<double> gap = gapToLines(*window->Picture1, QStringLiteral("Ibr"), paletteColour(Blue).value_or(QColor()));
        ASSERT_TRUE(gap.has_value()) << tourSizeName(size).toStdString();
        EXPECT_GE(*gap, 2) << tourSizeName(size).toStdString();
    }
}

// ---- Texts clear at typed values ------------------------------------------------------

class ThreePhaseTypedClearTest : public TypedClearTest<ThreePhaseTest> {};

TEST_P(ThreePhaseTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, ThreePhaseTypedClearTest,
    ::testing::Values(
        // The generator's Vyb line voltage ends before the Vb phase dimension.
        TypedClearCase{1, {{0, QStringLiteral("62810")}}},
        // The unbalanced load's imaginary part, whose operands carry many
        // figures, keeps inside the page with its result on the next line.
        TypedClearCase{3, {{3, QStringLiteral("0.853")}, {0, QStringLiteral("8700")}}},
        // The phasor output: a short IB's name clear of the Vby phasor, and
        // the resultant rows inside the page.
        TypedClearCase{6, {{2, QStringLiteral("30")}, {0, QStringLiteral("5.97")}, {1, QStringLiteral("1.3")}}},
        TypedClearCase{6, {{2, QStringLiteral("20")}, {0, QStringLiteral("4")}}},
        // Roots too long for the page even without their results: each
        // result goes on the line below, the root a size smaller.
        TypedClearCase{6, {{4, QStringLiteral("0.00293")}, {0, QStringLiteral("15")}}},
        // Vrb and Vby between the arrows either side of them.
        TypedClearCase{6, {{0, QStringLiteral("1080")}}},
        // L's value before the blue line's turn and its "B".
        TypedClearCase{6, {{3, QStringLiteral("0.9419")}, {2, QStringLiteral("88.5")}}},
        // The Vrb phasor's name clear of the current phasors drawn after it.
        TypedClearCase{6, {{2, QStringLiteral("0.132")}, {1, QStringLiteral("6")}}},
        // A long Iry before the Vyr arrow.
        TypedClearCase{6, {{3, QStringLiteral("0.27")}, {1, QStringLiteral("7.5")}, {0, QStringLiteral("7670")}}},
        // A long reactance row before the blue supply's arrowhead.
        TypedClearCase{6, {{3, QStringLiteral("12.34")}, {4, QStringLiteral("0.0000000123")}}},
        // A long capacitance before the B branch.
        TypedClearCase{6, {{4, QStringLiteral("0.00034567")}}},
        // R1 too long for its room even small: its unit below, clear of the
        // Vyr arrow.
        TypedClearCase{6, {{0, QStringLiteral("1")}, {1, QStringLiteral("1.0000001")}}},
        TypedClearCase{6, {{1, QStringLiteral("0.010000001")}}},
        // A short IY's name clear of the axes.
        TypedClearCase{6, {{2, QStringLiteral("1000")}, {3, QStringLiteral("0.00123")}}},
        // A transformation row too long for the page prints whole smaller.
        TypedClearCase{5, {{2, QStringLiteral("0.2326")}, {0, QStringLiteral("3000")}, {1, QStringLiteral("1000")}}},
        TypedClearCase{5, {{1, QStringLiteral("100.1")}, {0, QStringLiteral("1000")}, {2, QStringLiteral("1000")}}},
        // A long Z3 below the arms' ends keeps between the B and the Y.
        TypedClearCase{5, {{2, QStringLiteral("0.10000001")}}},
        TypedClearCase{5, {{2, QStringLiteral("0.000012345678")}}},
        TypedClearCase{5, {{2, QStringLiteral("1.23456789012345")}}},
        // Maximised, where the texts are wider against the figure: the red
        // phase's power ends before the load's boundary.
        TypedClearCase{3, {{1, QStringLiteral("0.1001")}}, TourSize::Maximised1280x1024}));

class ThreePhaseTypedStepsTest : public TypedClearTest<ThreePhaseTest> {};

TEST_P(ThreePhaseTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, ThreePhaseTypedStepsTest,
    ::testing::Values(
        // R2 prints as typed in the impedance and the angle it gives.
        TypedClearCase{6, {{2, QStringLiteral("0.101")}, {0, QStringLiteral("0")}, {3, QStringLiteral("0.001")}}},
        TypedClearCase{6, {{2, QStringLiteral("0.102")}, {3, QStringLiteral("0.001")}}},
        // IB's angle from IY's angle as printed, where IY's true angle sits
        // on a half of its last figure.
        TypedClearCase{6, {{2, QStringLiteral("87.56")}, {3, QStringLiteral("0.0045")}}},
        TypedClearCase{6, {{0, QStringLiteral("0")}, {2, QStringLiteral("62.7")}}},
        // Results worked from the typed decimals, not their singles: a load
        // of 0.1 is 0.100000001 as a single, which takes IL = √3 × 700000
        // from 1212435.57 to 1212435.55.
        TypedClearCase{4, {{1, QStringLiteral("0.1")}, {0, QStringLiteral("70000")}}},
        // A phase current whose single is whole (617731.03 is 617731 as a
        // single) prints its two decimals, as the line current √3 × IP
        // needs.
        TypedClearCase{4, {{0, QStringLiteral("82220")}, {1, QStringLiteral("0.1331")}}},
        TypedClearCase{3, {{0, QStringLiteral("377")}}},
        // A neutral part printed whole is held to its hundredths: the real
        // part's cosine carries the figures (-1350) needs, not .866.
        TypedClearCase{3, {{3, QStringLiteral("1000")}, {0, QStringLiteral("0")}}},
        // Star to delta from the impedances as typed: (1 × 20 + 1 × 2.3 + 20
        // × 2.3) / 20 is 3.415, which prints 3.42R, where the single 2.3's
        // 3.4149999 printed 3.41R.
        TypedClearCase{5, {{0, QStringLiteral("0")}, {2, QStringLiteral("2.3")}}}));

// ---- Results that cannot be worked out ------------------------------------------------

class ThreePhaseTypedTest : public ThreePhaseTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(ThreePhaseTypedTest, ShowsTheHouseRuleWords)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Unworkable, ThreePhaseTypedTest,
    ::testing::Values(
        TypedCase{2, {{1, zeroInSingle()}}, {QStringLiteral("= undefined")}, {QStringLiteral("= undefined")}},
        TypedCase{4, {{1, zeroInSingle()}}, {QStringLiteral("Ir = undefined")}, {QStringLiteral("= undefined")}},
        TypedCase{3, {{0, zeroInSingle()}}, {QStringLiteral("In = undefined")}, {QStringLiteral("= undefined")}},
        TypedCase{5, {{1, zeroInSingle()}}, {QStringLiteral("Za = undefined")}, {QStringLiteral("= undefined")}},
        // A pure inductance stands at its limit of 90 degrees.
        TypedCase{6, {{2, zeroInSingle()}}, {QStringLiteral("  =  30") + Degree}, {QStringLiteral("= 61.26R")}},
        TypedCase{6, {{4, zeroInSingle()}}, {QStringLiteral("Ibr = undefined")}, {}},
        TypedCase{1, {{0, nearSingleMax()}}, {QStringLiteral("Vry line = out of range")}, {}}));

// The fastest of three redraws, so that a busy machine's scheduling does not
// count against the drawing.
TEST_F(ThreePhaseTest, RedrawsQuickly)
{
    for (int subTopic = 0; subTopic < 7; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        double fastest = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            window->results();
            const auto end = std::chrono::steady_clock::now();
            fastest = std::min(fastest, std::chrono::duration<double, std::milli>(end - start).count());
        }
        EXPECT_LT(fastest, timeLimit(5)) << "sub-topic " << subTopic;
    }
}

} // namespace
