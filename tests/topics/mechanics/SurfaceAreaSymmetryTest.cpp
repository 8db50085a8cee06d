#include "topics/mechanics/MensurationFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "WorkedSteps.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "support/FitFindings.h"
#include "topics/mechanics/SurfaceAreaSymmetry.h"

namespace {

constexpr int16_t Number = formNumberOf("SurfaceAreaSymmetry");

class SurfaceAreaSymmetryTest : public MensurationFixture<SurfaceAreaSymmetry> {
protected:
    SurfaceAreaSymmetryTest() : MensurationFixture(QStringLiteral("SurfaceAreaSymmetry")) {}
};

// ---- The two surface areas with their defaults --------------------------------

class SurfaceDefaultsTest : public SurfaceAreaSymmetryTest,
                            public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(SurfaceDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("SURFACE AREA and SYMMETRY"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_FALSE(window->Panel3D1->isHidden());
    EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(window->Calcbox->height(), 148);
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
}

// 3.1415927 x 37.5 x 100 = 11780.97, 3.1415927 x 37.5² = 4417.86 and
// 4 x 3.1415927 x 37.5² = 17671.46, shown in m² from 10000 cm².
INSTANTIATE_TEST_SUITE_P(
    SubTopics, SurfaceDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Surface Area of a Cone.", {"Slant height", "Diameter"}, {"1m", "75cm"},
                         {"Diameter = 75cm", "Radius = 37.50cm", "Slant height = 1m", "Sector angle =  135\u00B0",
                          "Curved Surface Area  = 1.18m\u00B2", "base area  = 4417.86cm\u00B2",
                          "Total Surface Area  = 1.62m\u00B2", "Sector angle \u00F8 =", "Radius", "Slant height",
                          "\u00D7 360", "d", "pi (c) = 3.142"},
                         {"Sector angle \u00F8 =", "37.50", "100", "\u00D7 360 =  135\u00B0",
                          "Surface Area of Cone  pi \u00D7 37.50 \u00D7 100 = 11780.97cm\u00B2",
                          "Area of Base = pi \u00D7 37.50\u00B2", "= 4417.86cm\u00B2",
                          "Total Surface Area = 4417.865 + 11780.97 = 16198.84cm\u00B2"}},
        SubTopicDefaults{1, "Sphere Surface Area.", {"Diameter"}, {"75cm"},
                         {"Sphere diameter = 75cm", "Sphere radius = 37.50cm", "Surface Area = 1.77m\u00B2",
                          "Radius.", "d", "Surface Area =  4 \u00D7 pi \u00D7 r\u00B2"},
                         {"Surface Area =  4 \u00D7 pi \u00D7 37.50\u00B2 = 17671.46cm\u00B2"}}));

// ---- The four symmetry pictures -------------------------------------------------

struct SymmetryCase {
    int subTopic;
    QString title;
    QStringList drawn;
};

void PrintTo(const SymmetryCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

class SymmetryTest : public SurfaceAreaSymmetryTest, public ::testing::WithParamInterface<SymmetryCase> {};

TEST_P(SymmetryTest, ShowsAPictureWithoutValuesOrCalculations)
{
    const SymmetryCase& c = GetParam();
    ASSERT_NE(open(c.subTopic), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("SURFACE AREA and SYMMETRY:   ") + c.title);
    EXPECT_TRUE(window->Panel3D1->isHidden());
    EXPECT_TRUE(shownPairs().isEmpty());
    EXPECT_TRUE(shownTriggerCaptions().isEmpty());
    // Print, copy, notes and zoom; no calculations.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    EXPECT_TRUE(calculations().isEmpty());
    EXPECT_EQ(picture(), c.drawn);
    // Every text lies wholly inside the drawing area.
    EXPECT_TRUE(textFitFaults(*window->Picture1).isEmpty());
    // The same picture at every redraw.
    window->results();
    EXPECT_EQ(picture(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, SymmetryTest,
    ::testing::Values(
        SymmetryCase{2, "Lines of Symmetry.",
                     {"X", "X", "Y", "Y'", "X", "X", "Y", "Y'", "A two dimensional shape where one half",
                      "is exactly mirrored on the other side", "of the line of symmetry X - X.",
                      "Y' is the mirror image of Y."}},
        SymmetryCase{3, "Planes of Symmetry.",
                     {"A", "B", "A", "B", "A three dimensional shape where one half of the object",
                      "is exactly the same as the other half."}},
        SymmetryCase{4, "Pyramid.",
                     {"A", "B", "A", "B", "A", "B", "A", "B", "A three dimensional shape where line of cut produces",
                      "two objects with exactly the same shape.",
                      "With this complex object there is more than one plane of symmetry."}},
        SymmetryCase{5, "Cube.",
                     {"A", "B", "A", "B", "A", "B", "A", "B", "A", "B", "A three dimensional object where one half is",
                      "exactly the same size and shape as the other."}}));

// ---- Entered values -------------------------------------------------------------

class SurfaceEntryTest : public SurfaceAreaSymmetryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SurfaceEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString GreaterThan = QStringLiteral("Input range limited.: Your input value is out of range and must be "
                                           "greater than ");
const QString Restricted = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                          "restricted to ");

INSTANTIATE_TEST_SUITE_P(
    Values, SurfaceEntryTest,
    ::testing::Values(
        // A diameter equal to the slant height: half a disc.
        EntryCase{.subTopic = 0, .button = 1, .typed = "100", .label = "1m",
                  .worked = {"\u00D7 360 =  180\u00B0"}, .drawn = {"Radius = 50cm", "Sector angle =  180\u00B0"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "50", .label = "50cm",
                  .worked = {"Surface Area of Cone  pi \u00D7 37.50 \u00D7 50 = 5890.49cm\u00B2"},
                  .drawn = {"Sector angle =  270\u00B0"}},
        // A slant height shorter than the radius leaves no cone: the slant
        // height is kept at the radius, a flat disc whose sector is whole.
        EntryCase{.subTopic = 0, .button = 0, .typed = "20", .label = "37.50cm",
                  .drawn = {"Slant height = 37.50cm", "Sector angle =  360\u00B0"},
                  .message = GreaterThan + QStringLiteral("37.50cm")},
        EntryCase{.subTopic = 0, .button = 1, .typed = "300", .label = "2m",
                  .drawn = {"Diameter = 2m", "Radius = 1m", "Sector angle =  360\u00B0"},
                  .message = Restricted + QStringLiteral("2m")},
        // Both 0: no scale and a sector angle that cannot be worked out.
        EntryCase{.subTopic = 0, .button = 0, .typed = "0", .label = "0cm",
                  .worked = {"\u00D7 360 = undefined", "Total Surface Area = 0 + 0 = 0cm\u00B2"},
                  .drawn = {"Sector angle = undefined", "Total Surface Area  = 0cm\u00B2"},
                  .typedFirst = {{1, "0"}}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "10", .label = "10cm",
                  .worked = {"Surface Area =  4 \u00D7 pi \u00D7 5\u00B2 = 314.16cm\u00B2"},
                  .drawn = {"Sphere radius = 5cm", "Surface Area = 314.16cm\u00B2"}},
        // An area a hair below a half rounds down as it stands, in the
        // picture as on the page.
        EntryCase{.subTopic = 1, .button = 0, .typed = "10.00391", .label = "10.00391cm",
                  .worked = {"Surface Area =  4 \u00D7 pi \u00D7 5.001955\u00B2 = 314.40cm\u00B2"},
                  .drawn = {"Surface Area = 314.40cm\u00B2"}},
        EntryCase{.subTopic = 1, .button = 0, .typed = "0", .label = "0cm",
                  .worked = {"Surface Area =  4 \u00D7 pi \u00D7 0\u00B2 = 0cm\u00B2"}}));

// The cone's sector angle at a diameter of 33.75 is worked from a radius
// of 16.875, the figures its step needs, not 16.88.
TEST_F(SurfaceAreaSymmetryTest, SectorAngleIsWorkedFromTheFiguresPrinted)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("33.75")));
    int checked = 0;
    const QStringList found = falseWorkedSteps(window, static_cast<int16_t>(firstPosition()), 0, &checked);
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Typed values whose areas single precision rounds off their last printed
// digit: each step gives its true result from its printed operands.
class SurfaceWorkedTypedTest : public WorkedTypedTest<SurfaceAreaSymmetryTest> {};

TEST_P(SurfaceWorkedTypedTest, EveryStepGivesItsTrueResult)
{
    checkWorkedSteps();
}

INSTANTIATE_TEST_SUITE_P(
    TrueAreas, SurfaceWorkedTypedTest,
    ::testing::Values(WorkedTypedCase{1, {{0, "400"}}, "= 502654.82cm\u00B2"},
                      WorkedTypedCase{0, {{0, "470"}, {1, "900"}}, "= 1300619.36cm\u00B2"}));

TEST_F(SurfaceAreaSymmetryTest, ValuesAreLengthsTakenAsMagnitudes)
{
    ASSERT_NE(open(0), nullptr);
    for (int index = 0; index < 2; ++index) {
        ASSERT_TRUE(pressValueButton(window, index));
        EXPECT_EQ(InputValueType, QStringLiteral("Length."));
        ASSERT_TRUE(valueEntry().pressCancel());
    }
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("50")));
    EXPECT_FLOAT_EQ(window->SlantHeight, 50);
}

TEST_F(SurfaceAreaSymmetryTest, EverySetUpRestoresTheDefaults)
{
    ASSERT_NE(open(1), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12.5")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Sphere radius = 6.25cm")));
    // The drawn sphere keeps its size; only the texts change.
    ASSERT_EQ(open(1), window);
    EXPECT_FLOAT_EQ(window->Diameter, 75);
    EXPECT_EQ(window->InputLabel(0)->caption(), QStringLiteral("75cm"));

    // A symmetry picture hides the value panel; the cone shows it again.
    ASSERT_EQ(open(3), window);
    EXPECT_TRUE(window->Panel3D1->isHidden());
    ASSERT_EQ(open(0), window);
    EXPECT_FALSE(window->Panel3D1->isHidden());
    EXPECT_EQ(shownLabelCaptions(), QStringList({"1m", "75cm"}));
}

TEST_F(SurfaceAreaSymmetryTest, EquationEditorComesToTheFront)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor")));
    EXPECT_FLOAT_EQ(window->SlantHeight, 100);
}

TEST_F(SurfaceAreaSymmetryTest, NotesCoverEverySubTopic)
{
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        EXPECT_FALSE(notes[0].isEmpty()) << subTopic;
        EXPECT_FALSE(notes[1].isEmpty()) << subTopic;
    }
}

TEST(SurfaceWorkings, ConeAndSectorShareTheirSize)
{
    SurfaceValues v;
    v.Diameter = 2;
    const SurfaceAreaSymmetry::Cone r = SurfaceAreaSymmetry::cone(v);
    // A thin cone still draws a sector of full size.
    EXPECT_NEAR(r.drawnRadius + r.drawnSlant, 150, 0.001);
    ASSERT_TRUE(r.sectorAngle);
    EXPECT_FLOAT_EQ(*r.sectorAngle, 3.6);
}

TEST_F(SurfaceAreaSymmetryTest, RedrawsQuickly)
{
    checkRedrawTimes(6, 3);
}

// Values typed together, after which no text of the window is crossed, over
// another or cut at the picture's edge.
class SurfaceTypedClearTest : public TypedClearTest<SurfaceAreaSymmetryTest> {};

TEST_P(SurfaceTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, SurfaceTypedClearTest,
    // A sector turned nearly the whole way round: the slant's value stands
    // under it, clear of the angle's mark.
    ::testing::Values(TypedClearCase{0, {{0, QStringLiteral("100.5")}, {1, QStringLiteral("200")}}}));

// A typed value of more decimals than the display's two prints with every
// figure typed wherever the window prints it.
TEST_F(SurfaceAreaSymmetryTest, TypedValuesShowEveryFigure)
{
    for (const TypedCase& c : {
        TypedCase{1, {{0, "0.1005"}}, {"Sphere diameter = 0.1005cm"}, {}},
        TypedCase{0, {{0, "100.125"}, {1, "75.125"}}, {"Diameter = 75.125cm", "Slant height = 1.00125m"}, {}},
        // The page's steps take the slant height as typed, with no diameter
        // too.
        TypedCase{0, {{1, "0"}, {0, "100.005"}}, {}, {"0 | 100.005 | \u00D7 360", "pi \u00D7 0 \u00D7 100.005"}}})
        checkTyped(c);
}

} // namespace
