#include "topics/mechanics/MensurationFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "support/FitFindings.h"
#include "topics/mechanics/AreaOccupied.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace {

constexpr int16_t Number = formNumberOf("AreaOccupied");

class AreaOccupiedTest : public MensurationFixture<AreaOccupied> {
protected:
    AreaOccupiedTest() : MensurationFixture(QStringLiteral("AreaOccupied")) {}
};

// ---- Each sub-topic with its defaults ---------------------------------------

class AreaDefaultsTest : public AreaOccupiedTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

TEST_P(AreaDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("AREA"));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    // Print, copy, notes, calculations and the zoom buttons; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(window->Calcbox->height(), 148);
    // The window draws unstretched and unshifted.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(InputSuppressed, -1);
    // No worked area takes a slant height for a vertical one.
    if (c.subTopic == 5)
        EXPECT_FALSE(picture().join(u'|').contains(QStringLiteral("vertical height")));
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, AreaDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Parallelogram Area.", {"base", "slant height", "angle a"}, {"28cm", "14cm", " 60\u00B0"},
                         {"base = 28cm", "Area = 339.48cm\u00B2", "angle a =  60\u00B0", "angle b =  120\u00B0",
                          "angle c =  60\u00B0", "angle d =  120\u00B0", "= 12.12cm", "Square", "Rhomboid"},
                         {"height = Sin(60) \u00D7 14 = 12.12cm", "Area = 28 \u00D7 12.1244 = 339.48cm\u00B2"}},
        SubTopicDefaults{1, "Trapezium Area.", {"base", "height", "top", "angle a"},
                         {"28cm", "19cm", "13cm", " 60\u00B0"},
                         // The right side's angles worked from the typed values, not
                         // cut to whole degrees from the drawing (78 and 102).
                         {"base = 28cm", "height = 19cm", "top = 13cm", "Area = 389.50cm\u00B2", "angle b =  120\u00B0",
                          "angle c = 101.98\u00B0", "angle d = 78.02\u00B0"},
                         {"Area = (28 + 13) \u00D7 0.5 \u00D7 19 = 389.50cm\u00B2"}},
        SubTopicDefaults{2, "Triangle Area.", {"base", "side 1.", "angle \u00F8"}, {"28cm", "14cm", " 60\u00B0"},
                         {"height = 12.12cm", "Area = 169.74cm\u00B2", "side 1.", "Right angle", "Equilateral"},
                         {"height = Sin(60) \u00D7 14 = 12.12cm", "28 \u00D7 12.124", "2", "= 169.74cm\u00B2"}},
        // The worked lines name pi, worked in full, so that a calculator's
        // pi key gives the printed results; the example gives pi as 3.142.
        SubTopicDefaults{3, "Annulus Area.", {"radius Ra", "radius Rb"}, {"33cm", "22cm"},
                         {"Area within A = 3421.19cm\u00B2", "Area within B = 1520.53cm\u00B2",
                          "Annulus area = 1900.66cm\u00B2", "pi (c) = 3.142"},
                         {"Area within A = pi \u00D7 33\u00B2 = 3421.19cm\u00B2",
                          "Area within B = pi \u00D7 22\u00B2 = 1520.53cm\u00B2",
                          "Annulus area = 3421.19 - 1520.53 = 1900.66cm\u00B2"}},
        SubTopicDefaults{4, "Cylinder Surface Area.", {"radius", "length"}, {"10cm", "15cm"},
                         {"End Area = 314.16cm\u00B2", "Curved area = 942.48cm\u00B2",
                          "Total surface area = 1570.80cm\u00B2", "circumference", "length"},
                         {"End Area = pi \u00D7 10\u00B2 = 314.16cm\u00B2",
                          "Curved area = 2 \u00D7 pi \u00D7 10 \u00D7 15 = 942.48cm\u00B2",
                          "Total surface area = 942.48 + (314.16 \u00D7 2) = 1570.80cm\u00B2"}},
        // The height entered is the side triangles' height: the slant
        // height of the pyramid.
        SubTopicDefaults{5, "Pyramid Net and Surface Area.", {"base side", "height"}, {"28cm", "43cm"},
                         {"base side. = 28cm", "slant height = 43cm", "Area base = 784cm\u00B2",
                          "Area of triangle a, b, c or d = 602cm\u00B2", "Surface area = 3192cm\u00B2", "a", "b", "c",
                          "d"},
                         {"Area base = 28 \u00D7 28 = 784cm\u00B2",
                          "Area triangle a, b, c or d = (28 \u00F7 2) \u00D7 43 = 602cm\u00B2",
                          "Surface area = 784 + (602 \u00D7 4) = 3192cm\u00B2"}}));

// ---- Entered values and their ranges ----------------------------------------

class AreaEntryTest : public AreaOccupiedTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AreaEntryTest, RedrawsWithTheEnteredValue)
{
    checkEntry(GetParam());
}

const QString Restricted = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                          "restricted to ");
const QString GreaterThan = QStringLiteral("Input range limited.: Your input value is out of range and must be "
                                           "greater than ");

INSTANTIATE_TEST_SUITE_P(
    Values, AreaEntryTest,
    ::testing::Values(
        // Angle a of the parallelogram lies between 30 and 90 degrees.
        EntryCase{.subTopic = 0, .button = 2, .typed = "95", .label = " 90\u00B0",
                  .worked = {"height = Sin(90) \u00D7 14 = 14cm", "Area = 28 \u00D7 14 = 392cm\u00B2"},
                  .drawn = {"angle b =  90\u00B0"}, .message = Restricted + QStringLiteral(" 90\u00B0")},
        EntryCase{.subTopic = 0, .button = 2, .typed = "20", .label = " 30\u00B0",
                  .worked = {"height = Sin(30) \u00D7 14 = 7cm"}, .drawn = {"angle d =  150\u00B0"},
                  .message = GreaterThan + QStringLiteral(" 30\u00B0")},
        // Angles are worked as typed, fractions of a degree included.
        EntryCase{.subTopic = 0, .button = 2, .typed = "44.5", .label = "44.50\u00B0",
                  .worked = {"height = Sin(44.50) \u00D7 14 = 9.81cm"}},
        EntryCase{.subTopic = 0, .button = 2, .typed = "47.5", .label = "47.50\u00B0",
                  .worked = {"Area = 28 \u00D7 10.3219 = 289.01cm\u00B2"}, .drawn = {"Area = 289.01cm\u00B2"}},
        EntryCase{.subTopic = 0, .button = 0, .typed = "250", .label = "2.50m",
                  .worked = {"Area = 250 \u00D7 12.12436 = 3031.09cm\u00B2"}, .drawn = {"base = 2.50m"}},
        // The trapezium's angle a lies between 30 and 170; the area does
        // not depend on it.
        EntryCase{.subTopic = 1, .button = 3, .typed = "175", .label = " 170\u00B0",
                  .worked = {"Area = (28 + 13) \u00D7 0.5 \u00D7 19 = 389.50cm\u00B2"},
                  .message = Restricted + QStringLiteral(" 170\u00B0")},
        EntryCase{.subTopic = 1, .button = 3, .typed = "20", .label = " 30\u00B0",
                  .message = GreaterThan + QStringLiteral(" 30\u00B0")},
        EntryCase{.subTopic = 1, .button = 2, .typed = "41", .label = "41cm",
                  .worked = {"Area = (28 + 41) \u00D7 0.5 \u00D7 19 = 655.50cm\u00B2"}},
        // An area a hair below a half rounds down as it stands, on the
        // page and in the picture alike.
        EntryCase{.subTopic = 1, .button = 2, .typed = "0.704999", .label = "0.704999cm",
                  .worked = {"Area = (28 + 0.704999) \u00D7 0.5 \u00D7 2 = 28.70cm\u00B2"},
                  .drawn = {"Area = 28.70cm\u00B2"}, .typedFirst = {{1, "2"}}},
        EntryCase{.subTopic = 5, .button = 1, .typed = "13.714", .label = "13.714cm",
                  .worked = {"Area triangle a, b, c or d = (1.007 \u00F7 2) \u00D7 13.714 = 6.90cm\u00B2"},
                  .drawn = {"Area of triangle a, b, c or d = 6.90cm\u00B2"}, .typedFirst = {{0, "1.007"}}},
        // The triangle's angle has only an upper limit.
        EntryCase{.subTopic = 2, .button = 2, .typed = "95", .label = " 90\u00B0",
                  .worked = {"height = Sin(90) \u00D7 14 = 14cm", "= 196cm\u00B2"},
                  .message = Restricted + QStringLiteral(" 90\u00B0")},
        EntryCase{.subTopic = 2, .button = 2, .typed = "20", .label = " 20\u00B0",
                  .worked = {"height = Sin(20) \u00D7 14 = 4.79cm"}},
        // The annulus never turns inside out.
        EntryCase{.subTopic = 3, .button = 0, .typed = "10", .label = "22cm",
                  .drawn = {"Annulus area = 0cm\u00B2"}, .message = GreaterThan + QStringLiteral("22cm")},
        EntryCase{.subTopic = 3, .button = 1, .typed = "40", .label = "33cm",
                  .worked = {"Annulus area = 3421.19 - 3421.19 = 0cm\u00B2"},
                  .message = Restricted + QStringLiteral("33cm")},
        EntryCase{.subTopic = 3, .button = 0, .typed = "100", .label = "1m",
                  .worked = {"Area within A = pi \u00D7 100\u00B2 = 31415.93cm\u00B2",
                             "Annulus area = 31415.93 - 1520.53 = 29895.40cm\u00B2"}},

        // A cylinder of no length: two ends and no curved surface.
        EntryCase{.subTopic = 4, .button = 1, .typed = "0", .label = "0cm",
                  .worked = {"Total surface area = 0 + (314.16 \u00D7 2) = 628.32cm\u00B2"},
                  .drawn = {"Curved area = 0cm\u00B2"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "15", .label = "15cm",
                  .worked = {"Area triangle a, b, c or d = (15 \u00F7 2) \u00D7 43 = 322.50cm\u00B2",
                             "Surface area = 225 + (322.50 \u00D7 4) = 1515cm\u00B2"}}));

TEST_F(AreaOccupiedTest, ValueButtonsAskForLengthsAndPositiveAngles)
{
    const QList<QStringList> kinds = {{"Length.", "Length.", "Positive Angle."},
                                      {"Length.", "Length.", "Length.", "Positive Angle."},
                                      {"Length.", "Length.", "Positive Angle."},
                                      {"Length.", "Length."},
                                      {"Length.", "Length."},
                                      {"Length.", "Length."}};
    for (int subTopic = 0; subTopic < kinds.size(); ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        for (int index = 0; index < kinds[subTopic].size(); ++index) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, kinds[subTopic][index]) << subTopic << " " << index;
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

TEST_F(AreaOccupiedTest, EveryChoiceOfSubTopicRestoresTheDefaults)
{
    ASSERT_NE(open(5), nullptr);
    EXPECT_FLOAT_EQ(window->FigureHeight, 43);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("15")));
    // A resize keeps the entered value.
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("base side. = 15cm")));

    ASSERT_EQ(open(1), window);
    EXPECT_FLOAT_EQ(window->FigureHeight, 19);
    EXPECT_FLOAT_EQ(window->BaseLength, 28);
    EXPECT_EQ(window->InputLabel(1)->caption(), QStringLiteral("19cm"));
}

TEST_F(AreaOccupiedTest, EquationEditorOpensWithoutRedrawingTheTopic)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("11")));
    const QStringList before = picture();
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor")));
    }
    EXPECT_FLOAT_EQ(window->InnerRadius, 11);
    EXPECT_EQ(picture(), before);
}

TEST_F(AreaOccupiedTest, NotesCoverEverySubTopic)
{
    for (int subTopic = 0; subTopic < 6; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        ASSERT_EQ(notes.size(), 4);
        EXPECT_FALSE(notes[0].isEmpty()) << subTopic;
        EXPECT_FALSE(notes[1].isEmpty()) << subTopic;
    }
    window->TheoryButton();
    EXPECT_TRUE(notesTexts()[1].contains(QStringLiteral("4 \u00D7 the area of one isosceles side triangle")));
}

// The parallelogram's "height" stands beside the middle of the height line,
// which moves with angle a; it keeps clear of the rule texts on its left.
TEST_F(AreaOccupiedTest, ParallelogramTextsKeepClearAtEveryAngle)
{
    for (const char* angle : {"30", "38", "45", "52", "60", "75", "90"}) {
        ASSERT_NE(open(0), nullptr);
        ASSERT_TRUE(enterValue(window, 2, QString::fromLatin1(angle)));
        const QVector<TextFitFault> faults = textFitFaults(*window->Picture1);
        EXPECT_TRUE(faults.isEmpty()) << "angle " << angle << ": " << faults.first().text.text.toStdString();
    }
}

// ---- Worked steps that compute as printed ----------------------------------------

// Each step gives its printed result from its printed operands: an area
// carried into the next step keeps the figures that step needs, and every
// area on the page stays in cm², the unit of the lengths typed.
class AreaCarriedTest : public AreaOccupiedTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(AreaCarriedTest, StepsComputeAsPrinted)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, AreaCarriedTest,
    ::testing::Values(
        // 28.27 - 12.57 gives 15.70, not the ring's 15.71.
        TypedCase{3, {{1, "2"}, {0, "3"}}, {"Annulus area = 15.71cm\u00B2"},
                  {"Annulus area = 28.274 - 12.566 = 15.71cm\u00B2"}},
        // 131.95 + (28.27 x 2) gives 188.49, not the total's 188.50.
        TypedCase{4, {{0, "3"}, {1, "7"}}, {"Total surface area = 188.50cm\u00B2"},
                  {"Total surface area = 131.95 + (28.274 \u00D7 2) = 188.50cm\u00B2"}},
        // A ring of more than a square metre is still worked in cm².
        TypedCase{3, {{0, "72.6"}}, {}, {"= 15038.05cm\u00B2"}},
        // Typed lengths are worked as typed, not as their rounded texts.
        TypedCase{3, {{1, "0.744"}}, {}, {"Area within B = pi \u00D7 0.744\u00B2 = 1.74cm\u00B2"}},
        TypedCase{5, {{1, "5.985"}, {0, "28"}}, {}, {"(28 \u00F7 2) \u00D7 5.985 = 83.79cm\u00B2"}},
        // The trapezium's area from the lengths as typed: 86279.855 is a
        // half, rounded away from zero.
        TypedCase{1, {{2, "9000"}, {0, "82.09"}, {1, "19"}}, {"Area = 8.63m\u00B2"},
                  {"(82.09 + 9000) \u00D7 0.5 \u00D7 19 = 86279.86cm\u00B2"}},
        // Pi in full, not a single's 3.1415927, and every area worked on
        // from its true value, to its hundredths (a single held 254469005).
        TypedCase{3, {{0, "9000"}}, {"Area within A = 25446.90m\u00B2"},
                  {"Area within A = pi \u00D7 9000\u00B2 = 254469004.94cm\u00B2",
                   "Annulus area = 254469004.94 - 1520.53 = 254467484.41cm\u00B2"}},
        TypedCase{4, {{0, "7000"}, {1, "9000"}}, {"Total surface area = 70371.68m\u00B2"},
                  {"End Area = pi \u00D7 7000\u00B2 = 153938040.03cm\u00B2",
                   "Curved area = 2 \u00D7 pi \u00D7 7000 \u00D7 9000 = 395840674.35cm\u00B2",
                   "Total surface area = 395840674.35 + (153938040.026 \u00D7 2) = 703716754.40cm\u00B2"}},
        // The right side's angles worked in full from the lengths as typed,
        // not cut to whole degrees (2.9956 is not 2, 175.41 is not 176).
        TypedCase{1, {{0, "47"}, {1, "3.3"}, {2, "2.655"}, {3, "170"}}, {"angle c = 177.00\u00B0", "angle d = 3.00\u00B0"},
                  {}},
        TypedCase{1, {{0, "47"}, {1, "3.3"}, {2, "2.655"}, {3, "45.5"}}, {"angle c = 175.41\u00B0", "angle d = 4.59\u00B0"},
                  {}},
        // The typed lengths and angle a with every figure typed.
        TypedCase{1, {{2, "2.655"}, {3, "45.555"}}, {"top = 2.655cm", "angle a = 45.555\u00B0"}, {}},
        // The sine of a whole degree in full.
        TypedCase{0, {{1, "9000"}, {2, "61"}}, {"= 78.72m"},
                  {"height = Sin(61) \u00D7 9000 = 7871.58cm", "Area = 28 \u00D7 7871.5774 = 220404.17cm\u00B2"}}));

// ---- Values that cannot be worked out -----------------------------------------

class AreaTypedTest : public AreaOccupiedTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(AreaTypedTest, ShowsNoValueThatIsNotANumber)
{
    checkTyped(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, AreaTypedTest,
    ::testing::Values(
        // Lengths of 0: the figure shrinks to its anchor, the areas are 0.
        TypedCase{0, {{0, "0"}, {1, "0"}}, {"Area = 0cm\u00B2"}, {"Area = 0 \u00D7 0 = 0cm\u00B2"}},
        TypedCase{1, {{0, "0"}, {1, "0"}, {2, "0"}}, {"Area = 0cm\u00B2"}, {"= 0cm\u00B2"}},
        TypedCase{2, {{0, "0"}}, {"Area = 0cm\u00B2"}, {"= 0cm\u00B2"}},
        TypedCase{3, {{1, "0"}, {0, "0"}}, {"Annulus area = 0cm\u00B2"}, {"Annulus area = 0 - 0 = 0cm\u00B2"}},
        TypedCase{4, {{0, "0"}, {1, "0"}}, {"Total surface area = 0cm\u00B2"}, {"= 0cm\u00B2"}},
        TypedCase{5, {{0, "0"}, {1, "0"}}, {"Surface area = 0cm\u00B2"}, {"= 0cm\u00B2"}},
        // Squares beyond single precision: "out of range" in the value's
        // place, and in every result worked from it.
        TypedCase{4, {{0, nearSingleMax()}},
                  {"End Area = out of range", "Total surface area = out of range"},
                  {"Total surface area = out of range + (out of range \u00D7 2) = out of range"}},
        TypedCase{5, {{0, nearSingleMax()}}, {"Area base = out of range", "Surface area = out of range"}, {}},
        TypedCase{3, {{0, nearSingleMax()}}, {"Area within A = out of range", "Annulus area = out of range"}, {}}));

// ---- What the sub-topics work out, without a window ------------------------------

TEST(AreaWorkings, DrawnFiguresKeepTheirSize)
{
    const AreaValues defaults;
    const AreaOccupied::Parallelogram p = AreaOccupied::parallelogram(defaults);
    // Base, run and rise fit 400 units.
    EXPECT_NEAR(p.drawnBase + p.dx + p.dy, 400, 0.01);

    const AreaOccupied::Triangle t = AreaOccupied::triangle(defaults);
    EXPECT_FLOAT_EQ(t.drawnBase, 250);

    const AreaOccupied::Annulus a = AreaOccupied::annulus(defaults);
    EXPECT_NEAR(a.drawnOuter + a.drawnInner, 150, 0.001);

    const AreaOccupied::Cylinder c = AreaOccupied::cylinder(defaults);
    EXPECT_NEAR(c.drawnRadius + c.drawnLength, 150, 0.001);

    // The default net is as tall as it is wide: 300 units round its centre,
    // the top apex inside the picture.
    AreaValues pyramid;
    pyramid.FigureHeight = 43;
    const AreaOccupied::PyramidNet n = AreaOccupied::pyramidNet(pyramid);
    EXPECT_NEAR(n.drawnSide + 2 * n.drawnHeight, 300, 0.001);
}

TEST(AreaWorkings, TrapeziumAnglesFollowTheDrawnRightSide)
{
    AreaValues v;
    // A right-angled trapezium at a = 90: its right side leans in by the
    // overhang of the base, so c and d still add up to 180.
    v.AngleA = 90;
    const AreaOccupied::Trapezium r = AreaOccupied::trapezium(v);
    EXPECT_NEAR(r.dx, 0, 1e-3);
    EXPECT_NEAR(r.angleC + r.angleD, 180, 1);
    EXPECT_GT(r.angleD, 0);
    EXPECT_LT(r.angleD, 90);
    // The angles do not change the area.
    EXPECT_EQ(r.area.step(), AreaOccupied::trapezium(AreaValues{}).area.step());
}

// A flat trapezium (base 47, height 3.3, top 2.655, angle a 170, or the
// shown 60, where the top's corners stand close together above the base's
// left end): the angles' marks stay between the base and the top, and the
// corner letters and the top's name stand beside what they name.
TEST_F(AreaOccupiedTest, FlatTrapeziumKeepsItsMarksAndNamesBesideIt)
{
    // The letters that keep above the base at each angle a (at 60 the base's
    // corners' letters may stand just under their corners), and how far the
    // top's name stands from its edge (at 60 the top's corners' letters
    // stand between them).
    const struct {
        const char* angleA;
        const char* aboveBase;
        double topReach;
    } cases[] = {{"170", "abcd", 30}, {"60", "bc", 36}};
    for (const auto& [angleA, aboveBase, topReach] : cases) {
    SCOPED_TRACE(angleA);
    ASSERT_NE(open(1), nullptr);
    window->Picture1->setShapeRecording(true);
    for (const auto& [button, typed] : {std::pair{0, "47"}, {1, "3.3"}, {2, "2.655"}, {3, angleA}})
        ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(typed)));
    const AreaOccupied::Trapezium r = AreaOccupied::trapezium(*window);
    const QPointF p0(240 + r.shift, 250);
    const QPointF p1 = p0 + QPointF(r.dx, -r.dy);
    const QPointF p2 = p1 + QPointF(r.drawnTop, 0);
    const QPointF p3 = p0 + QPointF(r.drawnBase, 0);
    int arcs = 0;
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        if (shape.kind != ShapeLogEntry::Circle || !shape.start || !shape.end)
            continue;
        ++arcs;
        const double end = *shape.end < *shape.start ? *shape.end + 2 * std::numbers::pi : *shape.end;
        for (double t = *shape.start; t <= end; t += 0.01) {
            const double y = shape.from.y() - shape.radius * std::sin(t);
            EXPECT_LE(y, p0.y() + 0.5) << "arc at (" << shape.from.x() << ", " << shape.from.y() << ")";
            EXPECT_GE(y, p1.y() - 0.5) << "arc at (" << shape.from.x() << ", " << shape.from.y() << ")";
        }
    }
    EXPECT_EQ(arcs, 4);
    const auto centreOf = [&](const QString& text) -> std::optional<QPointF> {
        for (const TextLogEntry& entry : window->Picture1->textLog())
            if (entry.text == text)
                return entry.ink.center();
        return std::nullopt;
    };
    const std::pair<const char*, QPointF> corners[] = {{"a", p0}, {"b", p1}, {"c", p2}, {"d", p3}};
    for (const auto& [letter, corner] : corners) {
        const auto at = centreOf(QString::fromLatin1(letter));
        ASSERT_TRUE(at) << letter;
        EXPECT_LE(QLineF(*at, corner).length(), 30) << letter;
        if (std::strchr(aboveBase, letter[0]))
            EXPECT_LE(at->y(), p0.y() + 2) << letter << " stands below the base";
    }
    const auto top = centreOf(QStringLiteral("top"));
    ASSERT_TRUE(top);
    EXPECT_LE(QLineF(*top, (p1 + p2) / 2).length(), topReach);
    window->Picture1->setShapeRecording(false);
    }
}

// The surface is held in full, not taken back from its two-decimal display:
// 5.499025 + 4.69 is 10.189025, and 12349.996cm² shows as 1.23m², where the
// display's 12350.00 would show 1.24m².
TEST(AreaWorkings, PyramidSurfaceIsHeldInFull)
{
    const struct {
        double base;
        double height;
        double surface;
    } cases[] = {{2.345, 1, 10.189025}, {100, 11.74998, 12349.996}};
    for (const auto& c : cases) {
        AreaValues v;
        v.BaseLength = c.base;
        v.FigureHeight = c.height;
        const AreaOccupied::PyramidNet r = AreaOccupied::pyramidNet(v);
        ASSERT_TRUE(r.surface);
        EXPECT_NEAR(*r.surface, c.surface, 1e-9) << c.base;
    }
}

// ---- Typed values leave every text clear ---------------------------------------

// Values typed together, after which no text of the window is crossed, over
// another or cut at the picture's edge.
class AreaTypedClearTest : public TypedClearTest<AreaOccupiedTest> {};

TEST_P(AreaTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, AreaTypedClearTest,
    ::testing::Values(
        // A short top: its name stays off the area printed above the figure.
        TypedClearCase{1, {{3, QStringLiteral("37")}, {2, QStringLiteral("1")}}},
        // A flat trapezium leaning left: "height" stays off the top corner's
        // angle mark, and off the example on the right.
        TypedClearCase{1, {{0, QStringLiteral("100")}, {3, QStringLiteral("200")}}},
        TypedClearCase{1, {{3, QStringLiteral("200")}, {0, QStringLiteral("0.1")}, {2, QStringLiteral("30")}}},
        // A tall thin trapezium: the top corner's angle mark stays under the
        // area printed above the figure.
        TypedClearCase{1,
                       {{3, QStringLiteral("34.51")}, {2, QStringLiteral("0.1")}, {0, QStringLiteral("0.1")},
                        {1, QStringLiteral("1000")}}},
        // A thin triangle: the angle's sign stays off the dotted box's side.
        TypedClearCase{2, {{1, QStringLiteral("700")}, {2, QStringLiteral("53.5")}, {0, QStringLiteral("62")}}},
        // A wide cylinder: the total's worked row stays on the page.
        TypedClearCase{4, {{0, QStringLiteral("483")}}},
        // A wide, low pyramid net: the long results beside it stay off its
        // left-hand triangle.
        TypedClearCase{5, {{1, QStringLiteral("13")}, {0, QStringLiteral("157")}}},
        TypedClearCase{5, {{0, QStringLiteral("401")}, {1, QStringLiteral("5")}}},
        TypedClearCase{5, {{0, QStringLiteral("477")}, {1, QStringLiteral("5")}}}));

// Values typed together, after which every worked step holds as printed.
class AreaTypedStepsTest : public TypedClearTest<AreaOccupiedTest> {};

TEST_P(AreaTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, AreaTypedStepsTest,
    ::testing::Values(
        // Angles c and d on a half (30.005 and 149.995) printed at two
        // decimals as 30.01 and 150: "a + b + c + d = 360" came to 360.01.
        TypedClearCase{1,
                       {{0, QStringLiteral("0")}, {2, QStringLiteral("0")},
                        {1, QStringLiteral("1000000000000000000000000000000")}, {3, QStringLiteral("30.005")}}},
        TypedClearCase{1, {{3, QStringLiteral("30.005")}, {1, QStringLiteral("1000")}, {0, QStringLiteral("0")},
                           {2, QStringLiteral("0")}}}));

TEST_F(AreaOccupiedTest, RedrawsQuickly)
{
    checkRedrawTimes(6, 3);
}

// A typed value of more decimals than the display's two prints with every
// figure typed wherever the window prints it.
TEST_F(AreaOccupiedTest, TypedValuesShowEveryFigure)
{
    for (const TypedCase& c : {
        // Each length and angle as typed; angle b, 180 less the typed a,
        // exact, so that the four angles add to 360 as printed.
        TypedCase{1, {{3, "45.123456"}}, {"angle a = 45.123456\u00B0", "angle b = 134.876544\u00B0"}, {}},
        TypedCase{0, {{2, "44.125"}}, {"angle c = 44.125\u00B0", "angle d = 135.875\u00B0"}, {}},
        TypedCase{2, {{2, "44.125"}}, {"44.125\u00B0"}, {}},
        TypedCase{3, {{0, "33.125"}}, {"Outer radius Ra = 33.125cm"}, {}}})
        checkTyped(c);
}

} // namespace

// The top's name stands over the top, however the figure leans: centred
// over the base's middle it stood up to 247 units beside a slanted top
// (base 5, height 50, top 1, angle a 30).
TEST_F(AreaOccupiedTest, TopNameStandsOverTheTop)
{
    for (const char* base : {"60", "5", "100"})
        for (const char* height : {"5", "50"})
            for (const char* topLength : {"1", "30", "120"})
                for (const char* angle : {"30", "90", "170"}) {
                    SCOPED_TRACE(QStringLiteral("base %1 height %2 top %3 angle %4").arg(base, height, topLength, angle).toStdString());
                    ASSERT_NE(open(1), nullptr);
                    for (const auto& [button, typed] : {std::pair{0, base}, {1, height}, {2, topLength}, {3, angle}})
                        ASSERT_TRUE(enterValue(window, button, QString::fromLatin1(typed)));
                    const AreaOccupied::Trapezium r = AreaOccupied::trapezium(*window);
                    const QPointF p1 = QPointF(240 + r.shift, 250) + QPointF(r.dx, -r.dy);
                    const QPointF p2 = p1 + QPointF(r.drawnTop, 0);
                    bool found = false;
                    for (const TextLogEntry& entry : window->Picture1->textLog()) {
                        if (entry.text != QStringLiteral("top"))
                            continue;
                        found = true;
                        EXPECT_LE(QLineF(entry.ink.center(), (p1 + p2) / 2).length(), 36);
                    }
                    EXPECT_TRUE(found);
                }
}
