#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "library/Primitives.h"
#include "platform/ChildPlacement.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "topics/mechanics/Optics.h"
#include "WorkedSteps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("Optics");
const QString D = QStringLiteral("\u00B0");
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and ");

class OpticsTest : public TopicWindowFixture<Optics> {
protected:
    OpticsTest() : TopicWindowFixture(QStringLiteral("Optics")) {}

    QString drawing() const { return picture().join(QStringLiteral(" | ")); }

    // The first drawn text that equals `text`; null when none does.
    const TextLogEntry* textEntry(const QString& text) const
    {
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.text == text)
                return &entry;
        }
        return nullptr;
    }

    // The arcs of radius `radius` centred on (x, y) drawn by the last redraw,
    // each as its start and end in degrees.
    QList<QPair<double, double>> arcsAt(double x, double y, double radius)
    {
        window->Picture1->setShapeRecording(true);
        window->results();
        QList<QPair<double, double>> arcs;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Circle && std::fabs(shape.from.x() - x) < 0.01
                && std::fabs(shape.from.y() - y) < 0.01 && shape.radius == radius && shape.start && shape.end)
                arcs << qMakePair(*shape.start / RadiansPerDegree, *shape.end / RadiansPerDegree);
        }
        window->Picture1->setShapeRecording(false);
        return arcs;
    }
};

// ---- Each sub-topic with its defaults -----------------------------------------------------

struct OpticsDefaults : SubTopicDefaults {
    QList<bool> sliders; // Slider1 to Slider3 shown
};

class OpticsDefaultsTest : public OpticsTest, public ::testing::WithParamInterface<OpticsDefaults> {};

TEST_P(OpticsDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const OpticsDefaults& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("OPTICS"));
    EXPECT_EQ(window->Picture1->backColour(), QColor(Qt::black));
    // The value panel and the caption strip only where there are values or
    // an action button.
    const bool panel = c.subTopic <= 5 && c.subTopic != 1;
    EXPECT_EQ(!window->Panel3D1->isHidden(), panel);
    if (panel)
        EXPECT_EQ(window->SSPanel1->caption(), window->caption());
    EXPECT_EQ(!window->Slider1->isHidden(), c.sliders.value(0));
    EXPECT_EQ(!window->Slider2->isHidden(), c.sliders.value(1));
    EXPECT_EQ(!window->Slider3->isHidden(), c.sliders.value(2));
    // The drawing state results leaves behind.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.0);
    EXPECT_EQ(CurrentPicture, window->Picture1);
    const bool page = c.subTopic == 4 || c.subTopic == 5 || c.subTopic == 8;
    EXPECT_EQ(visibleToolbarButtons(), page ? QList<int>({1, 2, 3, 4, 6, 7}) : QList<int>({1, 2, 3, 6, 7}));
    if (!page)
        EXPECT_TRUE(calculations().isEmpty());
}

OpticsDefaults defaults(int subTopic, const char* title, QStringList buttons, QStringList labels, QStringList drawn,
                        QStringList worked, QList<bool> sliders)
{
    OpticsDefaults c;
    static_cast<SubTopicDefaults&>(c) = SubTopicDefaults{subTopic, title, buttons, labels, drawn, worked};
    c.sliders = sliders;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    SubTopics, OpticsDefaultsTest,
    ::testing::Values(
        defaults(1, "Radiation.", {}, {}, {"Natural daylight", "Change filament", "Result of additive mixing."}, {},
                 {true, false, false}),
        defaults(2, "Reflection.", {"Angle a"}, {" 45" + D},
                 {"Incident ray", "Reflected ray", "Normal", "Light source", "Periscope.",
                  "Angle of reflection \u00F8' = Angle of incidence \u00F8"},
                 {}, {false, false, false}),
        defaults(3, "Image in a Plane Mirror.", {}, {},
                 {"Incident ray angle i = 41.63" + D, "Incident ray angle i' = 48.01" + D,
                  "Reflected ray r 41.63" + D, "angle i to i' 6.38" + D, "Simple Object.", "Adjust angle i to i'"},
                 {}, {true, true, false}),
        defaults(4, "Refraction.", {"Angle i", "n"}, {" 45" + D, "1.5"},
                 {"Incident ray \u00F8i  45" + D, "Refracted ray \u00F8r 28.13" + D, "Emerging ray \u00F8e  45" + D,
                  "= 1.50", "= 2.00E+08m/s", "= 28.13" + D},
                 // The emerging angle worked back to 45.00: Sin r with the figures
                 // that give it (1.50 × 0.47 gives 44.83).
                 {"= 1.5", "Sin (45)", "1.50", "= 28.13" + D, "= 200000000m/s", "300000000m/s",
                  "(1.50 \u00D7 0.4714)"},
                 {false, false, false}),
        defaults(5, "Apparent Distance and Actual Distance.", {"Angle i", "n", "Actual"}, {" 45" + D, "1.3", "25cm"},
                 {"Refracted ray = 32.95" + D, "Actual distance = 25cm", "Refractive Index n = 1.30", "= 19.23cm",
                  "Actual", "Apparent"},
                 {"25", "1.30", "= 19.23cm"}, {false, false, false}),
        defaults(6, "Total Internal Reflection.", {}, {},
                 {"angle of incidence  30" + D, "Refracted ray", "= 41.81" + D, "Section of Glass Optical Fibre"}, {},
                 {true, false, false}),
        defaults(7, "Prisms.", {}, {}, {"Glass Prism", "Adjust Incident Angle", "Violet", "Normal"}, {},
                 {true, false, false}),
        defaults(8, "Illumination.", {}, {},
                 {"Candelas (cd) = 1250 cd", "d = 4.71m", "Distance x = 3.27m", "= 56.45 lx", "= 31.28 lx"},
                 {"= 56.45 lx", "1250", "4.70588\u00B2", "h\u00B2 = 4.70588\u00B2 + 3.26797\u00B2 = 32.82", "= 0.82",
                  "= 31.28 lx", "32.82"},
                 {true, true, true}),
        defaults(9, "Lenses and Focal Length.", {}, {},
                 {"Object", "Image", "Focal point", "focal length lens A", "Adjust focal length"}, {},
                 {true, false, false})));

// The light-propagation figure names the infra-red band, which the
// defaults check would take for an infinity.
TEST_F(OpticsTest, LightPropagationBlocksAndClearsThePath)
{
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(window->caption(), QStringLiteral("OPTICS:   Light Propagation."));
    EXPECT_EQ(shownButtonCaptions(), QStringList());
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Block Path"}));
    EXPECT_TRUE(window->Slider1->isHidden());
    for (const char* text : {"Ray of light", "Infra-red", "Ultra-violet", "1000", "300", "Wavelength in nanometres.",
                             "Light source", "Divergent beam (lamp as point source)."})
        EXPECT_TRUE(picture().contains(QString::fromUtf8(text))) << text;
    // The whole figure is drawn 20 units left of its listed places.
    const TextLogEntry* ray = textEntry(QStringLiteral("Ray of light"));
    ASSERT_NE(ray, nullptr);
    EXPECT_NEAR(ray->x, 155, 0.5);
    // The ray is one of the light colours 9 to 14.
    const QList<QColor> light = {colourFromCode(9),  colourFromCode(10), colourFromCode(11),
                                 colourFromCode(12), colourFromCode(13), colourFromCode(14)};
    EXPECT_TRUE(light.contains(ray->colour));

    // Blocking moves the second card out of line; its spot shows where the ray stops.
    const auto spots = [&] {
        window->Picture1->setShapeRecording(true);
        window->results();
        int count = 0;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog())
            count += shape.kind == ShapeLogEntry::Circle && shape.radius == 8 ? 1 : 0;
        window->Picture1->setShapeRecording(false);
        return count;
    };
    EXPECT_EQ(spots(), 0);
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->AlternateMode, -1);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Clear Path"}));
    EXPECT_EQ(spots(), 1);

    // One flag for both sub-topics: the mirror opens with the complex object.
    ASSERT_EQ(open(3), window);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Simple Object"}));
    EXPECT_TRUE(drawing().contains(QStringLiteral("Complex Object.")));
    EXPECT_FALSE(drawing().contains(QStringLiteral("Incident ray angle"))) << drawing().toStdString();
    EXPECT_TRUE(window->Slider2->isHidden());
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Complex Object"}));
    EXPECT_FALSE(window->Slider2->isHidden());
    EXPECT_TRUE(drawing().contains(QStringLiteral("Simple Object.")));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(OpticsTest, RayColourChangesOnlyWhenTheUserActs)
{
    ASSERT_NE(open(0), nullptr);
    const QColor before = textEntry(QStringLiteral("Ray of light"))->colour;
    for (int i = 0; i < 3; ++i) {
        window->resize(window->width() + 10, window->height() + 10);
        EXPECT_EQ(textEntry(QStringLiteral("Ray of light"))->colour, before);
    }
    // Over a few presses a new colour is drawn.
    bool changed = false;
    for (int press = 0; press < 12 && !changed; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        changed = textEntry(QStringLiteral("Ray of light"))->colour != before;
    }
    EXPECT_TRUE(changed);
}

// ---- Entered values and their range rules ---------------------------------------------------

// The apparent depth at a refractive index of 1.346 is worked from the
// index as it prints: 25 / 1.346, not 25 / 1.35.
TEST_F(OpticsTest, ApparentDepthIsWorkedFromTheFiguresPrinted)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1.346")));
    int checked = 0;
    const QStringList found = falseWorkedSteps(window, static_cast<int16_t>(firstPosition() + 5), 5, &checked);
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(calculations().join(u'|').contains(QStringLiteral("1.346"))) << calculations().join(u'|').toStdString();
}

// An index typed with three decimals prints as typed wherever it is a
// value, and the speed in B is worked from it: 300000000 / 1.002 is
// 299401197.60, where the single's quotient printed 299401200 over an n of "1".
TEST_F(OpticsTest, TypedIndexPrintsAsTypedAndGivesTheTrueSpeed)
{
    ASSERT_NE(open(4), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1.002")));
    EXPECT_TRUE(picture().contains(QStringLiteral("= 1.002"))) << drawing().toStdString();
    const QString page = calculations().join(u'|');
    EXPECT_TRUE(page.contains(QStringLiteral("300000000m/s|1.002|= 299401197.60m/s"))) << page.toStdString();

    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 1, QStringLiteral("1.002")));
    EXPECT_TRUE(picture().contains(QStringLiteral("Refractive Index n = 1.002"))) << drawing().toStdString();
}

class OpticsEntryTest : public OpticsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(OpticsEntryTest, TakesTheEnteredValue)
{
    checkEntry(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Values, OpticsEntryTest,
    ::testing::Values(
        EntryCase{.subTopic = 2, .button = 0, .typed = "75", .label = " 70" + D, .worked = {}, .drawn = {"Reflected ray"},
                  .message = Limited + "has been restricted to  70" + D},
        EntryCase{.subTopic = 2, .button = 0, .typed = "5", .label = " 10" + D, .worked = {}, .drawn = {},
                  .message = Limited + "must be greater than  10" + D},
        EntryCase{.subTopic = 2, .button = 0, .typed = "-30", .label = " 30" + D, .worked = {}, .drawn = {}},
        // A positive angle (the value-entry window holds a typed sign back).
        EntryCase{.subTopic = 4, .button = 0, .typed = "20", .label = " 20" + D, .worked = {"Sin (20)", "= 13.18" + D},
                  .drawn = {"Refracted ray \u00F8r 13.18" + D}},
        // 0 is in the range it names: taken as it is.
        EntryCase{.subTopic = 4, .button = 0, .typed = "0", .label = " 0" + D, .worked = {"Sin (0)", "=  0" + D},
                  .drawn = {"Incident ray \u00F8i  0" + D, "Refracted ray \u00F8r  0" + D}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "80", .label = " 75" + D, .worked = {"Sin (75)"},
                  .drawn = {"Incident ray \u00F8i  75" + D}, .message = Limited + "has been restricted to  75" + D},
        EntryCase{.subTopic = 4, .button = 0, .typed = "30", .label = " 30" + D, .worked = {"= 19.47" + D},
                  .drawn = {"Refracted ray \u00F8r 19.47" + D}},
        EntryCase{.subTopic = 4, .button = 1, .typed = "4", .label = "3", .worked = {"= 13.63" + D, "= 100000000m/s"},
                  .drawn = {"= 1.00E+08m/s"}, .message = Limited + "has been restricted to 3"},
        // At n = 1 the ray goes straight on: Sin⁻¹(0.7071) is 45.00 to the
        // hundredths its operand gives.
        EntryCase{.subTopic = 4, .button = 1, .typed = "0.5", .label = "1", .worked = {"= 45.00" + D, "= 300000000m/s"},
                  .drawn = {"Refracted ray \u00F8r 45.00" + D}, .message = Limited + "must be greater than or equal to 1"},
        EntryCase{.subTopic = 4, .button = 1, .typed = "-2", .label = "2", .worked = {"= 20.70" + D}, .drawn = {}},
        EntryCase{.subTopic = 5, .button = 2, .typed = "-40", .label = "40cm", .worked = {"40", "= 30.77cm"},
                  .drawn = {"Actual distance = 40cm", "= 30.77cm"}},
        EntryCase{.subTopic = 5, .button = 0, .typed = "0", .label = " 0" + D, .worked = {"= 19.23cm"},
                  .drawn = {"Refracted ray =  0" + D}},
        EntryCase{.subTopic = 5, .button = 1, .typed = "1", .label = "1", .worked = {"= 25cm"},
                  .drawn = {"Refracted ray =  45" + D}}));

TEST_F(OpticsTest, StraightDownNeitherMarksNorNormal)
{
    ASSERT_NE(open(5), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
    EXPECT_FALSE(picture().contains(QStringLiteral("Normal")));
    EXPECT_FALSE(picture().contains(QStringLiteral("i")));
    EXPECT_TRUE(arcsAt(360, 250, 35).isEmpty());
    // The two depths stand on the vertical through the point of incidence.
    EXPECT_NEAR(textEntry(QStringLiteral("Actual"))->x, 300 + 60, 0.5);
    EXPECT_NEAR(textEntry(QStringLiteral("Apparent"))->x, 354 + 60, 0.5);
}

// ---- Sliders ----------------------------------------------------------------------------------------

// ---- Typed values leave every text clear ------------------------------------------------------------

// Values typed together, after which no text of the window is crossed, over
// another or cut at the picture's edge.
class OpticsTypedClearTest : public TypedClearTest<OpticsTest> {};

TEST_P(OpticsTypedClearTest, TextsStayClear)
{
    checkTextsStayClear();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, OpticsTypedClearTest,
    ::testing::Values(
        // "Apparent" beside its depth's line, clear of its arrowheads and of
        // the line itself at any depth, shallow or not.
        TypedClearCase{5, {{1, QStringLiteral("10")}, {0, QStringLiteral("36")}}},
        TypedClearCase{5, {{1, QStringLiteral("6")}}}));

class OpticsTypedStepsTest : public TypedClearTest<OpticsTest> {};

TEST_P(OpticsTypedStepsTest, StepsHold)
{
    checkStepsHold();
}

INSTANTIATE_TEST_SUITE_P(
    TypedMixes, OpticsTypedStepsTest,
    ::testing::Values(
        // An index of 1.002 printed "1" and a seven-figure sine gave
        // Sin⁻¹(1 × .1784453) = 10.30°, where that works out at 10.28°.
        TypedClearCase{4, {{0, QStringLiteral("10.3")}, {1, QStringLiteral("1.002")}}}));

// Prisms at every incident angle and size: the exit normal inside the glass
// ends at the base, clear of "Glass Prism" under it (it ran through the name
// at the steepest angles), and the spectrum's colour names end a clear unit
// inside the picture ("Orange" touched its right edge).
TEST_F(OpticsTest, PrismNamesStandClearAtEveryAngle)
{
    const FitRecording recording;
    for (const TourSize size : {TourSize::Default, TourSize::Screen1024x768, TourSize::Maximised1280x1024}) {
        setTourSize(mainWindow(), size);
        ASSERT_NE(open(7), nullptr);
        showAtTourSize(window, size);
        for (int value = window->Slider1->min(); value <= window->Slider1->max(); value += 5) {
            window->Slider1->setValue(value);
            EXPECT_EQ(shownFitFindings(window, window->formName(), 7), QStringList()) << value;
            const QStringList colours = {"Red", "Orange", "Yellow", "Green", "Blue", "Indigo", "Violet"};
            for (const TextLogEntry& entry : window->Picture1->textLog()) {
                if (colours.contains(entry.text) && !entry.ink.isEmpty())
                    EXPECT_LE(entry.ink.right(), window->Picture1->scaleWidth() - 1)
                        << entry.text.toStdString() << " " << tourSizeName(size).toStdString();
            }
        }
    }
}

TEST_F(OpticsTest, SlidersRedrawAtOnceAndKeepTheirPlaces)
{
    ASSERT_NE(open(8), nullptr);
    // A keyboard step changes the value as a drag does: both redraw.
    window->Slider3->setValue(0);
    // No offset: Q lies under the lamp and its illuminance is that under it.
    EXPECT_TRUE(picture().contains(QStringLiteral("Distance x = 0cm"))) << drawing().toStdString();
    EXPECT_TRUE(calculations().contains(QStringLiteral("h\u00B2 = 4.706\u00B2 + 0\u00B2 = 22.15")));
    EXPECT_TRUE(calculations().contains(QStringLiteral("= 1")));
    const QStringList texts = picture();
    EXPECT_EQ(texts.count(QStringLiteral("= 56.45 lx")), 2) << drawing().toStdString();
    window->Slider2->setValue(0);
    EXPECT_TRUE(picture().contains(QStringLiteral("Candelas (cd) = 0 cd")));
    window->Slider1->setValue(50);
    EXPECT_TRUE(picture().contains(QStringLiteral("d = 1.57m")));

    // A new set-up resets only Slider1; the other two keep their places.
    ASSERT_EQ(open(9), window);
    EXPECT_EQ(window->Slider1->min(), 0);
    EXPECT_EQ(window->Slider1->max(), 400);
    EXPECT_EQ(window->Slider1->value(), 200);
    ASSERT_EQ(open(8), window);
    EXPECT_EQ(window->Slider1->min(), 50);
    EXPECT_EQ(window->Slider1->max(), 255);
    EXPECT_EQ(window->Slider1->value(), 150);
    EXPECT_EQ(window->Slider2->value(), 0);
    EXPECT_EQ(window->Slider3->value(), 0);
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    // Each slider stands at its place in the drawing.
    const QPointF place = logicalPosition(*window->Picture1, *window->Slider3);
    EXPECT_NEAR(place.x(), 416, 1.5);
    EXPECT_NEAR(place.y(), 266, 1.5);
}

TEST_F(OpticsTest, FilamentGlowFollowsItsTemperature)
{
    ASSERT_NE(open(1), nullptr);
    const auto glow = [&](int value) {
        window->Slider1->setValue(value);
        window->Picture1->setShapeRecording(true);
        window->results();
        QColor colour;
        for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
            if (shape.kind == ShapeLogEntry::Circle && shape.radius == 8 && std::fabs(shape.aspect - 1.2) < 1e-6)
                colour = shape.colour;
        }
        window->Picture1->setShapeRecording(false);
        return colour;
    };
    EXPECT_EQ(glow(149), QColor(255, 128, 0));
    EXPECT_EQ(glow(150), QColor(255, 255, 0));
    EXPECT_EQ(glow(239), QColor(255, 255, 192));
    EXPECT_EQ(glow(240), QColor(255, 255, 255));
    EXPECT_EQ(glow(50), QColor(128, 0, 0));
    EXPECT_EQ(glow(60), QColor(192, 0, 0));
}

TEST_F(OpticsTest, ColourMixingAddsLightAndTakesAwayPigment)
{
    ASSERT_NE(open(1), nullptr);
    const QImage image = window->Picture1->image();
    const auto at = [&](double x, double y) {
        const QPointF p = window->Picture1->toPixel(QPointF(x, y));
        return QColor(image.pixel(p.toPoint())).rgb() & 0xFFFFFF;
    };
    // Where all three discs meet: white on black, black on white.
    EXPECT_EQ(at(555, 115), 0xFFFFFFu);
    EXPECT_EQ(at(555, 305), 0x000000u);
    // One disc alone: red light stays red; red pigment's complement shows.
    EXPECT_EQ(at(490, 150), 0xFF0000u);
    EXPECT_EQ(at(490, 340), 0x00FFFFu);
    EXPECT_EQ(window->Picture1->drawMode(), PictureBox::CopyPen);
    // The texts print as usual under both figures: white ink on black.
    for (const char* text : {"Result of additive mixing.", "Result of subtractive mixing."}) {
        const TextLogEntry* entry = textEntry(QString::fromUtf8(text));
        ASSERT_NE(entry, nullptr) << text;
        int bright = 0;
        const QRect ink = QRectF(window->Picture1->toPixel(entry->ink.topLeft()),
                                 window->Picture1->toPixel(entry->ink.bottomRight()))
                              .toRect();
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                bright += QColor(image.pixel(x, y)).lightness() > 128 ? 1 : 0;
        EXPECT_GT(bright, 20) << text;
    }
}

// ---- The figures' physics ------------------------------------------------------------------------------

TEST_F(OpticsTest, PlaneMirrorMarksEachRaysOwnAngle)
{
    ASSERT_NE(open(3), nullptr);
    window->Slider2->setValue(255);
    const Optics::Mirror m = Optics::mirror(150, 255);
    EXPECT_NEAR(m.angle1, 41.63, 0.01);
    EXPECT_NEAR(m.angle2, 53.31, 0.01);
    // The second ray's arc spans its own angle either side of its normal.
    const auto second = arcsAt(350, 200 + m.spacing, 35);
    ASSERT_EQ(second.size(), 1);
    EXPECT_NEAR(second[0].first, 360 - m.angle2, 0.01);
    EXPECT_NEAR(second[0].second, m.angle2, 0.01);
    const auto first = arcsAt(350, 200, 35);
    ASSERT_EQ(first.size(), 1);
    EXPECT_NEAR(first[0].second, m.angle1, 0.01);
    EXPECT_TRUE(drawing().contains(QStringLiteral("angle i to i' 11.68") + D)) << drawing().toStdString();

    // The same rays at no spacing: no difference in angle.
    window->Slider2->setValue(0);
    EXPECT_TRUE(drawing().contains(QStringLiteral("angle i to i'  0") + D)) << drawing().toStdString();
    // The nearest and furthest object.
    EXPECT_NEAR(Optics::mirror(50, 0).angle1, 69.44, 0.01);
    EXPECT_NEAR(Optics::mirror(255, 0).angle1, 27.60, 0.01);
}

TEST_F(OpticsTest, CriticalAngleIsTheInverseSineOfTheIndexRatio)
{
    EXPECT_NEAR(Optics::criticalAngle(), std::asin(1 / 1.5) * 180 / M_PI, 0.001);
    struct Case {
        int slider;
        bool reflected;
        double refracted;
        double crossing;
    };
    // Refracted by the one index of the glass: 41.8 degrees leaves at
    // 88.85 (an index of 1 / 0.6666 gave 89.2).
    for (const Case& c : {Case{150, false, 48.6, 92.4}, Case{209, false, 88.85, 107.3},
                          Case{210, true, 0, 107.7}, Case{255, true, 0, 127.1}}) {
        const Optics::Fibre f = Optics::fibre(c.slider);
        EXPECT_EQ(f.reflected, c.reflected) << c.slider;
        if (!c.reflected)
            EXPECT_NEAR(f.refracted, c.refracted, 0.05) << c.slider;
        EXPECT_NEAR(f.crossing, c.crossing, 0.1) << c.slider;
    }
    // The ray's corners: up to H on the upper face, then out into the air,
    // or from face to face to the fibre's end, the crossing past it cut
    // there (at 42 degrees 72 units along each crossing).
    const Optics::Fibre refracted = Optics::fibre(150);
    ASSERT_EQ(refracted.path.size(), 3u);
    EXPECT_EQ(refracted.path[1], QPointF(146, 120));
    EXPECT_EQ(refracted.path[2], QPointF(221, 54));
    const Optics::Fibre first = Optics::fibre(210);
    const std::vector<QPointF> corners{{100, 200}, {172, 120}, {244, 200}, {316, 120},
                                       {388, 200}, {460, 120}, {532, 200}};
    ASSERT_EQ(first.path.size(), corners.size() + 1);
    EXPECT_TRUE(std::equal(corners.begin(), corners.end(), first.path.begin()));
    EXPECT_TRUE(first.cut);
    EXPECT_DOUBLE_EQ(first.path.back().x(), 600);
    EXPECT_NEAR(first.path.back().y(), 200 - 68 * 80 / 72.03, 0.1);
    for (int slider = 210; slider <= 255; ++slider) {
        const Optics::Fibre f = Optics::fibre(slider);
        for (size_t k = 1; k + 1 < f.path.size(); ++k)
            EXPECT_TRUE(f.path[k].y() == 120 || f.path[k].y() == 200) << slider << ", corner " << k;
        EXPECT_LE(f.path.back().x(), 600) << slider;
        EXPECT_GT(f.path.back().x(), 600 - 80 * std::tan(f.incidence * M_PI / 180)) << slider;
    }

    ASSERT_NE(open(6), nullptr);
    window->Slider1->setValue(230);
    EXPECT_TRUE(picture().contains(QStringLiteral("Total internal reflection.")));
    EXPECT_FALSE(picture().contains(QStringLiteral("Refracted ray")));
    EXPECT_EQ(window->IncidenceAngle, 46.0);
}

TEST_F(OpticsTest, PrismRayLeavesBySnellsLawOrIsReflected)
{
    struct Case {
        int slider;
        double refracted;
        int glassRay;
        std::optional<double> emerging;
    };
    // Snell's law at the second face: n sin(60 - r) = sin e; below an
    // incidence of about 27.9 degrees the ray meets that face beyond the
    // critical angle and cannot leave.
    for (const Case& c : {Case{150, 16.36, 151, std::nullopt}, Case{50, 5.55, 182, std::nullopt},
                          Case{167, 18.14, 146, std::nullopt}, Case{180, 19.47, 143, 77.10},
                          Case{255, 26.77, 127, 55.29}}) {
        const Optics::Prism p = Optics::prism(c.slider);
        EXPECT_NEAR(p.refracted, c.refracted, 0.01) << c.slider;
        EXPECT_EQ(p.glassRay, c.glassRay) << c.slider;
        EXPECT_EQ(p.emerging.has_value(), c.emerging.has_value()) << c.slider;
        if (p.emerging && c.emerging) {
            EXPECT_NEAR(*p.emerging, *c.emerging, 0.05) << c.slider;
            EXPECT_NEAR(std::sin(*p.emerging * M_PI / 180), 1.5 * std::sin((60 - p.refracted) * M_PI / 180), 1e-4);
        }
    }
    ASSERT_NE(open(7), nullptr);
    EXPECT_TRUE(picture().contains(QStringLiteral("Total internal reflection.")));
    window->Slider1->setValue(255);
    EXPECT_FALSE(picture().contains(QStringLiteral("Total internal reflection.")));
    EXPECT_EQ(window->IncidenceAngle, 42.5);
}

TEST_F(OpticsTest, IlluminationFollowsTheInverseSquareAndCosineRules)
{
    const Optics::Illumination e = Optics::illumination(150, 125, 150);
    EXPECT_NEAR(e.distance, 4.7059, 1e-3);
    EXPECT_NEAR(e.underneath, 56.45, 0.01);
    EXPECT_EQ(e.patchGrey, 125);
    EXPECT_NEAR(e.offset, 3.268, 1e-3);
    EXPECT_NEAR(e.atOffset, 31.28, 0.01);
    const Optics::Illumination near = Optics::illumination(50, 125, 0);
    EXPECT_NEAR(near.underneath, 508.01, 0.01);
    EXPECT_EQ(near.patchGrey, 255);
    // Straight under the lamp the cosine rule gives the same as the inverse square.
    EXPECT_EQ(near.offset, 0.0);
    EXPECT_EQ(near.slantAngle, 90.0);
    EXPECT_FLOAT_EQ(near.atOffset, near.underneath);
    const Optics::Illumination dark = Optics::illumination(150, 0, 150);
    EXPECT_EQ(dark.underneath, 0.0);
    EXPECT_EQ(dark.atOffset, 0.0);
}

TEST_F(OpticsTest, CosineIsWorkedFromTheRootOfHSquared)
{
    // cos = d / h = 4.71 / the root of 32.82, not of 32.82 squared.
    ASSERT_NE(open(8), nullptr);
    const QStringList page = calculations();
    EXPECT_TRUE(page.contains(QStringLiteral("4.71")));
    EXPECT_TRUE(page.contains(QStringLiteral("32.82")));
    EXPECT_FALSE(page.contains(QStringLiteral("32.82\u00B2"))) << page.join(u'|').toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("= 0.82")));
}

TEST_F(OpticsTest, LensMovesObjectAndImageAlongTheCentralRay)
{
    ASSERT_NE(open(9), nullptr);
    const auto place = [&](const QString& text) { return QPointF(textEntry(text)->x, textEntry(text)->y); };
    const QPointF object = place(QStringLiteral("Object"));
    const QPointF image = place(QStringLiteral("Image"));
    window->Slider1->setValue(300);
    EXPECT_GT(place(QStringLiteral("Object")).x(), object.x());
    EXPECT_GT(place(QStringLiteral("Image")).x(), image.x());
    for (int value : {0, 400}) {
        window->Slider1->setValue(value);
        EXPECT_NE(textEntry(QStringLiteral("Object")), nullptr) << value;
        EXPECT_NE(textEntry(QStringLiteral("Image")), nullptr) << value;
    }
}

// At the slider's ends the object or the image stands at the lens: its name
// keeps off the lens's outline, beside it, and the parallel ray is not drawn
// back from an object already at the lens.
TEST_F(OpticsTest, LensNamesKeepOffTheLensAtTheSlidersEnds)
{
    const FitRecording recording;
    ASSERT_NE(open(9), nullptr);
    for (int value : {0, 1, 200, 399, 400}) {
        window->Slider1->setValue(value);
        EXPECT_EQ(shownFitFindings(window, window->formName(), 9), QStringList()) << value;
    }
    window->Picture1->setShapeRecording(true);
    window->Slider1->setValue(399);
    window->Slider1->setValue(400);
    for (const ShapeLogEntry& shape : window->Picture1->shapeLog()) {
        // The lens figure stands below y 200; the focal-length diagram above
        // it draws its rays with arrowheads, whose strokes point back.
        if (shape.kind == ShapeLogEntry::Line && shape.colour == QColor(Qt::cyan) && shape.lineStyle == 0
            && shape.from.y() == shape.to.y() && shape.from.y() > 200)
            EXPECT_GE(shape.to.x(), shape.from.x()) << "a ray drawn backwards from the object";
    }
}

// ---- The window ------------------------------------------------------------------------------------------

TEST_F(OpticsTest, KeepsItsOwnSetUpBesideTheEditorsSharingItsNumber)
{
    ASSERT_NE(open(8), nullptr);
    // An editor sharing form number 119 stores its own sub-topic there.
    SelectedSubTopic[Number] = 0;
    window->results();
    EXPECT_EQ(window->caption(), QStringLiteral("OPTICS:   Illumination."));
    EXPECT_TRUE(picture().contains(QStringLiteral("Distance x = 3.27m")));
}

TEST_F(OpticsTest, NotesFollowTheSubTopic)
{
    for (int subTopic = 9; subTopic >= 0; --subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList notes = notesTexts();
        const auto filled = std::count_if(notes.begin(), notes.end(), [](const QString& p) { return !p.isEmpty(); });
        EXPECT_EQ(filled, subTopic == 5 ? 2 : 4) << subTopic;
    }
    // The angle of incidence is taken from the normal, as the figure shows.
    ASSERT_EQ(open(2), window);
    window->TheoryButton();
    EXPECT_TRUE(notesTexts().value(1).contains(QStringLiteral("normal")));
}

TEST_F(OpticsTest, EverySubTopicRedrawsQuickly)
{
    checkRedrawTimes(10);
}

// A typed value of more decimals than the display's two prints with every
// figure typed wherever the window prints it.
TEST_F(OpticsTest, TypedValuesShowEveryFigure)
{
    for (const TypedCase& c : {
        TypedCase{4, {{0, "0.10001"}}, {"Incident ray \u00F8i 0.10001\u00B0"}, {}},
        TypedCase{5, {{0, "20.125"}, {2, "25.125"}}, {"Incident ray = i 20.125\u00B0", "Actual distance = 25.125cm"}, {}}})
        checkTyped(c);
}

} // namespace
