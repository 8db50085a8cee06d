/*
 * Checks the TriangleAngles window by driving it as a user would and reading back its public
 * fields, its drawn texts and its calculation lines. Most tests open a sub-topic by number first,
 * because that sets the figure, sizes and factors that the later presses, drops and redraws start
 * from. Two tests skip the window and call the figure makers directly in bulk, checking the rules
 * that random triangles and quadrilaterals must keep. The fixture adds helpers that find a drawn
 * text by its prefix, read the locus object's position and send it mouse events.
 */
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/ChildPlacement.h"
#include "platform/PictureBox.h"
#include "platform/RandomSource.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"
#include "topics/maths/TriangleAngles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>
#include <numbers>

namespace {

// Being a QString, it lets a plain literal be joined with + in the expected texts below.
const QString D = QStringLiteral("\u00B0");

// The helpers dereference window, so a test has to open a sub-topic before it uses them.
class TriangleAnglesTest : public TopicWindowFixture<TriangleAngles> {
protected:
    TriangleAnglesTest() : TopicWindowFixture(QStringLiteral("TriangleAngles")) {}

    // Gives the position in the drawing's own units, not pixels, so it can be compared directly
    // with LocusX.
    double objectX() const { return logicalPosition(*window->Picture1, *window->Picture2).x(); }

    // The first drawn text that starts with `start`.
    QString drawnStarting(const QString& start) const
    {
        for (const QString& text : picture())
            if (text.startsWith(start))
                return text;
        // No match gives an empty string, so a negative check such as "does not end with" passes
        // on a text that was never drawn. Check for presence first where that matters.
        return {};
    }

    // Presses the object, moves the mouse and releases it at a pixel of the
    // drawing area, as the user drags it.
    void drag(QPoint to)
    {
        QWidget* object = window->Picture2;
        // The centre is in the parent's coordinates, the same ones the target pixel uses, so the
        // two can be averaged for the halfway move.
        const QPoint from = object->geometry().center();
        const auto send = [&](QEvent::Type type, QPoint onPicture) {
            // The object's position is read again for each event because an earlier move may
            // already have shifted it. A local point worked out once at the press would then be
            // wrong.
            const QPointF local = QPointF(onPicture - object->pos());
            // Qt reports the buttons still held after the event, so a release carries none while
            // the press and the moves carry the left one.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            // A move names no button as its cause, as Qt does for real mouse moves; the press and
            // the release name the left button.
            QMouseEvent event(type, local, QPointF(object->mapToGlobal(local.toPoint())),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            // sendEvent handles the event before it returns, so an event on the stack is enough
            // and the steps arrive in order.
            QCoreApplication::sendEvent(object, &event);
        };
        send(QEvent::MouseButtonPress, from);
        send(QEvent::MouseMove, (from + to) / 2);
        send(QEvent::MouseMove, to);
        send(QEvent::MouseButtonRelease, to);
    }
};

// ---- Each sub-topic as it opens ---------------------------------------------------------

struct OpeningCase : SubTopicDefaults {
    // Captions of the action buttons in order; later tests press them by index, so 0 is "New
    // Angles", "Maximise" or "Scale UP".
    QStringList triggers;
    // Decides two expectations: whether toolbar button 4 is visible and whether the calculations
    // list has lines.
    bool calculations;
};

class TriangleAnglesOpeningTest : public TriangleAnglesTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(TriangleAnglesOpeningTest, OpensWithItsButtons)
{
    const OpeningCase& c = GetParam();
    // A fatal failure inside a called function only leaves that function; the wrapper makes it end
    // this test too.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(window->heading(), QStringLiteral("TRIANGLE ANGLES"));
    EXPECT_EQ(shownTriggerCaptions(), c.triggers);
    EXPECT_EQ(visibleToolbarButtons(), c.calculations ? QList<int>({1, 2, 3, 4, 6, 7}) : QList<int>({1, 2, 3, 6, 7}));
    EXPECT_EQ(!window->Picture2->isHidden(), c.subTopic == 5);
    EXPECT_EQ(calculations().isEmpty(), !c.calculations);
    // These three defaults must hold on whichever sub-topic is opened, not just on the one that
    // uses them.
    EXPECT_EQ(window->OctagonSize, 100);
    EXPECT_EQ(window->LocusX, 300.0);
    EXPECT_EQ(window->ScaleFactor, 3);
    window->TheoryButton();
    // The texts are joined first so that a list holding only empty strings also counts as empty.
    EXPECT_FALSE(notesTexts().join(QString()).isEmpty());
}

// The inner braces fill the inherited SubTopicDefaults, starting with the sub-topic number; the
// button captions and the calculations flag follow them.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, TriangleAnglesOpeningTest,
    ::testing::Values(
        OpeningCase{{0, "Triangle Interior Angles.", {}, {}, {"3 sided polygon angles added = 180" + D, "1", "2", "3"},
                     {}},
                    {"New Angles"}, true},
        OpeningCase{{1, "Congruent Triangles.", {}, {},
                     {"Triangles with the same size and shape.", "A is congruent (", ") to B", "A", "B"}, {}},
                    {"New Angles"}, false},
        OpeningCase{{2, "Quadrilateral Interior Angles.", {}, {}, {"4 sided polygon angles added = 360" + D}, {}},
                    {"New Angles"}, true},
        OpeningCase{{3, "Exterior Angles.", {}, {},
                     {"Internal.", "External.", "Total internal angles = 180" + D, "Total external angles = 360" + D},
                     {}},
                    {"New Angles"}, true},
        OpeningCase{{4, "Octagonal Angles.", {}, {},
                     {"Each octagon internal angle = 135" + D, "Internal angle.",
                      "The angles remain the same irrespective of object size."},
                     {"Octagon interior angles = 135" + D + "  *  8 sides = 1080" + D,
                      "Sum of angles a...h = 45" + D + " \u00D7 8 = 360" + D,
                      "Other triangle internal angles = 135" + D + " \u00F7 2 = 67.5" + D,
                      "Sum of internal angles = 67.5" + D + " \u00D7  2  + 45" + D + " = 180" + D}},
                    {"Maximise", "Minimise"}, true},
        OpeningCase{{5, "Locus or Loci.", {}, {},
                     {"A", "B", "Locus", "Direction of travel << >>", "point along the object path."}, {}},
                    {}, false},
        OpeningCase{{6, "Enlargement.", {}, {},
                     {"Scale factor = 3", "Object.", "Image.", "50", "150",
                      "Multiplies all lengths by the same scale factor."}, {}},
                    {"Scale UP", "Scale DOWN"}, false},
        OpeningCase{{7, "Negative Scale Factor.", {}, {},
                     {"Scale factor = (-3)", "Distance d1 = 62.50", "Distance d2 = 187.50", "180", "240"},
                     {"Scale factor = -", "187.50", "62.50", "= -3"}},
                    {"Scale UP", "Scale DOWN"}, true}));

// ---- The random figures ------------------------------------------------------------------

TEST_F(TriangleAnglesTest, RandomTrianglesAddUpTo180)
{
    platform::RandomSource random(7);
    for (const auto kind : {TriangleAngles::TriangleKind::Interior, TriangleAngles::TriangleKind::Congruent,
                            TriangleAngles::TriangleKind::Exterior}) {
        for (int run = 0; run < 300; ++run) {
            const TriangleAngles::RandomTriangle t = TriangleAngles::makeTriangle(random, kind);
            EXPECT_EQ(t.a + t.b + t.c, 180);
            EXPECT_GE(t.a, 25);
            // The exterior figure has a tighter limit on its first angle, 90 instead of 150.
            EXPECT_LE(t.a, kind == TriangleAngles::TriangleKind::Exterior ? 90 : 150);
            EXPECT_GE(t.c, 0);
            EXPECT_LE(t.c, 90);
            // No upper limit is needed for b: with a at least 25, c at least 0 and a sum of 180,
            // it cannot pass 155.
            EXPECT_GE(t.b, 0);
            // The random lengths were 100 to 300 before scaling, whole
            // centimetres as their labels read, and the third side is the
            // cosine rule's from them.
            EXPECT_GE(t.s1 / t.k, 100 - 1e-3);
            EXPECT_LT(t.s2 / t.k, 300 + 1e-3);
            // Dividing by k undoes the drawing scale and gives back the length in centimetres.
            const double side1 = t.s1 / t.k;
            const double side2 = t.s2 / t.k;
            // A length this close to its rounded value is whole apart from floating-point error;
            // 214.4 would fail by 0.4.
            EXPECT_NEAR(side1, std::round(side1), 1e-9);
            EXPECT_NEAR(side2, std::round(side2), 1e-9);
            // Angle a lies between sides 1 and 2. With a = 90 the cosine term vanishes, so sides
            // of 120 and 160 would give 200.
            EXPECT_NEAR(t.s3 / t.k,
                        std::sqrt(side1 * side1 + side2 * side2 - 2 * side1 * side2 * std::cos(t.a * std::numbers::pi / 180)),
                        1e-6);
            // Interior triangles are scaled so that the two drawn sides total 300: lengths of 120
            // and 280 need k = 0.75 and are drawn as 90 and 210.
            if (kind == TriangleAngles::TriangleKind::Interior)
                EXPECT_NEAR(t.s1 + t.s2, 300, 1e-3);
        }
    }
}

TEST_F(TriangleAnglesTest, RandomQuadrilateralsAddUpTo360)
{
    platform::RandomSource random(11);
    for (int run = 0; run < 300; ++run) {
        const TriangleAngles::Quadrilateral q = TriangleAngles::makeQuadrilateral(random);
        EXPECT_EQ(q.a + q.b + q.c + q.d, 360);
        EXPECT_GE(q.a, 60);
        EXPECT_LE(q.a, 90);
        EXPECT_GE(q.b, 60);
        EXPECT_LE(q.b, 90);
        // With a and b at most 90 and c at most 170, the sum of 360 leaves d at least 10, so the
        // fourth angle needs no check of its own.
        EXPECT_LE(q.c, 170);
        EXPECT_LE(q.p3().y(), 220);
        for (const double side : {q.s1 / q.k, q.s2 / q.k, q.s3 / q.k})
            EXPECT_NEAR(side, std::round(side), 1e-9);
    }
}

// The third side reads to the nearest centimetre, never cut down: over
// twenty new figures one in two would read a centimetre short.
TEST_F(TriangleAnglesTest, TheThirdSideReadsToTheNearestCentimetre)
{
    ASSERT_NE(open(0), nullptr);
    for (int figure = 0; figure < 20; ++figure) {
        // Read before the button press below, which replaces the figure whose label is being
        // checked.
        const TriangleAngles::RandomTriangle t = window->shownTriangle();
        // The expected label rounds to nearest, so a side of 187.6 must read 188cm and not 187cm.
        EXPECT_EQ(drawnStarting("Side 3. = "),
                  QStringLiteral("Side 3. = ") + QString::number(std::llround(t.s3 / t.k)) + QStringLiteral("cm"));
        ASSERT_TRUE(pressActionButton(window, 0));
    }
}

TEST_F(TriangleAnglesTest, TheSumsAreWorkedOnThePage)
{
    for (int subTopic : {0, 2, 3}) {
        ASSERT_NE(open(subTopic), nullptr);
        const QStringList page = calculations();
        ASSERT_FALSE(page.isEmpty());
        EXPECT_TRUE(page.first().endsWith(subTopic == 2 ? " = 360" + D : " = 180" + D)) << page.first().toStdString();
        // The exterior page works two sums: the internal one comes first and ends in 180, the
        // external one comes last and ends in 360.
        if (subTopic == 3)
            EXPECT_TRUE(page.last().endsWith(" = 360" + D));
    }
    ASSERT_NE(open(1), nullptr);
    // The prefix alone is 10 characters, so a longer text proves that something was drawn after
    // it. Without this, the next check would pass on a missing text.
    EXPECT_TRUE(drawnStarting("angle a = ").size() > 10);
    EXPECT_FALSE(drawnStarting("angle a = ").endsWith(D));
    EXPECT_FALSE(drawnStarting("Side 1. = ").endsWith("cm"));
}

// A figure is made when the sub-topic opens and on "New Angles"; redraws
// that lay out, print or copy show it again.
TEST_F(TriangleAnglesTest, NewAnglesMakesANewFigureAndRedrawsKeepIt)
{
    // Sub-topics 0 to 3 are the ones whose first button is "New Angles".
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        const QStringList first = picture();
        // One plain redraw and one inside a layout scope run before the comparison, so a new
        // figure made by either would show up.
        window->results();
        {
            LayoutRedrawScope layout;
            window->results();
        }
        EXPECT_EQ(picture(), first) << subTopic;
        bool changed = false;
        // A random figure can happen to match the first one, so up to five presses are allowed
        // before the test fails.
        for (int press = 0; press < 5 && !changed; ++press) {
            ASSERT_TRUE(pressActionButton(window, 0));
            changed = picture() != first;
        }
        EXPECT_TRUE(changed) << subTopic;
    }
}

// ---- The buttons -------------------------------------------------------------------------

// "Maximise" stops at the largest octagon that fits the picture.
TEST_F(TriangleAnglesTest, OctagonSizeStaysWithin50And120)
{
    ASSERT_NE(open(4), nullptr);
    // Only the size after the last press is checked, so the test does not fix how much one press
    // adds.
    for (int press = 0; press < 11; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(window->OctagonSize, 120);
    // Opening the sub-topic again puts the size back to 100, which gives the "Minimise" presses a
    // known start.
    ASSERT_NE(open(4), nullptr);
    EXPECT_EQ(window->OctagonSize, 100);
    for (int press = 0; press < 6; ++press)
        ASSERT_TRUE(pressActionButton(window, 1));
    EXPECT_EQ(window->OctagonSize, 50);
    // The texts do not follow the size.
    EXPECT_TRUE(picture().contains("Each octagon internal angle = 135" + D));
}

TEST_F(TriangleAnglesTest, ScaleFactorStaysWithin1And5)
{
    for (int subTopic : {6, 7}) {
        ASSERT_NE(open(subTopic), nullptr);
        // The repeated last value is the limit at work: from 3 the presses give 4, then 5, and the
        // third changes nothing.
        for (int expected : {4, 5, 5}) {
            ASSERT_TRUE(pressActionButton(window, 0));
            EXPECT_EQ(window->ScaleFactor, expected);
        }
        ASSERT_NE(open(subTopic), nullptr);
        for (int expected : {2, 1, 1}) {
            ASSERT_TRUE(pressActionButton(window, 1));
            EXPECT_EQ(window->ScaleFactor, expected);
        }
    }
    // The loop ends on sub-topic 7 with the factor at 1, and these checks rely on that state. The
    // two distances are then equal, 125 each.
    EXPECT_EQ(drawnStarting("Scale factor = "), "Scale factor = (-1)");
    EXPECT_TRUE(picture().contains("Distance d1 = 125"));
    EXPECT_TRUE(calculations().contains("= -1"));
}

// d2 / d1 is the scale factor shown: the centre of enlargement is not
// rounded to a whole unit first.
TEST_F(TriangleAnglesTest, NegativeScaleFactorIsTheQuotientShown)
{
    ASSERT_NE(open(7), nullptr);
    struct Case {
        int presses; // Scale UP from 3
        QString d1;
        QString d2;
    };
    // The two distances always total 250 here, so d1 is 250 / (factor + 1): two presses give
    // factor 5, and 250 / 6 = 41.67 leaves 208.33.
    for (const Case& c : {Case{0, "62.50", "187.50"}, Case{1, "50", "200"}, Case{2, "41.67", "208.33"}}) {
        ASSERT_NE(open(7), nullptr);
        for (int press = 0; press < c.presses; ++press)
            ASSERT_TRUE(pressActionButton(window, 0));
        EXPECT_TRUE(picture().contains("Distance d1 = " + c.d1));
        EXPECT_TRUE(picture().contains("Distance d2 = " + c.d2));
        // The printed distances are already rounded, so 208.33 / 41.67 gives about 4.9995 and has
        // to be rounded before it is compared with 5.
        EXPECT_EQ(std::round(c.d2.toDouble() / c.d1.toDouble()), window->ScaleFactor);
    }
}

// ---- The locus -----------------------------------------------------------------------------

TEST_F(TriangleAnglesTest, TheObjectStandsWhereTheLinesPoint)
{
    ASSERT_NE(open(5), nullptr);
    // A widget stands on whole pixels, so its position can differ slightly from the exact LocusX.
    EXPECT_NEAR(objectX(), 300, 1);
    EXPECT_EQ(window->Picture1->toolTip(), QStringLiteral("Drag the object in the direction of travel."));

    window->dropOnPicture(window->Picture2, QPointF(200, 60));
    EXPECT_EQ(window->LocusX, 200.0);
    EXPECT_NEAR(objectX(), 200, 1);
    // The drop heights differ, 60 and then 300, yet LocusX takes just the horizontal position.
    window->dropOnPicture(window->Picture2, QPointF(100, 300));
    EXPECT_EQ(window->LocusX, 100.0);

    // A redraw keeps the object where it was dropped.
    window->results();
    EXPECT_NEAR(objectX(), 100, 1);

    // On any other sub-topic a drop changes nothing.
    ASSERT_NE(open(4), nullptr);
    window->dropOnPicture(window->Picture2, QPointF(200, 60));
    // Opening sub-topic 4 has put LocusX back from 100 to 300, so 300 here shows both the reset
    // and that the drop at 200 was ignored.
    EXPECT_EQ(window->LocusX, 300.0);
    EXPECT_TRUE(window->Picture2->isHidden());
}

TEST_F(TriangleAnglesTest, DraggingTheObjectDropsItOnThePath)
{
    ASSERT_NE(open(5), nullptr);
    // The drag works in pixels, so the logical target is converted and rounded; this is why LocusX
    // is allowed to be 2 units off.
    const QPoint target = window->Picture1->toPixel(QPointF(420, 160)).toPoint();
    drag(target);
    EXPECT_NEAR(window->LocusX, 420, 2);
    EXPECT_NEAR(objectX(), window->LocusX, 1);
    // Released over the object itself or outside the drawing area: nothing
    // moves.
    const double x = window->LocusX;
    // Three pixels from the centre still falls within the object, so this release counts as being
    // over itself.
    drag(window->Picture2->geometry().center() + QPoint(3, 3));
    drag(QPoint(-40, 30));
    // Exact equality is right here because neither drag should write to LocusX at all.
    EXPECT_EQ(window->LocusX, x);
}

} // namespace
