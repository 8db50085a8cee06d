/*
 * Drives the geometry window as a user would and checks what it draws. The tests open one of nine
 * sub-topics through the shared fixture, press its step button or type an angle, then compare the
 * button caption, the step counters and the texts read back from the picture. Parameterised suites
 * run the opening state, the stepping and the angle entry over tables of cases, while single tests
 * cover notes and text placement. A sub-topic has to be opened before the window is used, and
 * reopening it leaves step mode, which several tests rely on for a fresh start.
 */
#include "support/TopicWindowFixture.h"
#include "support/FitFindings.h"

#include "contents/FormNumbers.h"
#include "library/DrawingState.h"
#include "platform/TextFit.h"
#include "shell/ShellState.h"
#include "topics/mechanics/Geometry.h"

namespace {

// Index of this form in the per-form array SelectedSubTopic. It is worked out at compile time from
// the same name that the fixture constructor passes on, so a rename has to change both.
constexpr int16_t Number = formNumberOf("Geometry");

class GeometryTest : public TopicWindowFixture<Geometry> {
protected:
    GeometryTest() : TopicWindowFixture(QStringLiteral("Geometry")) {}

    QString stepCaption() const { return window->Trigger(0)->caption(); }
};

// ---- Each construction on opening: complete, with "Step 1." ---------------------------

struct ConstructionCase : SubTopicDefaults {
    // Number of presses that lead from the first stage alone to the complete construction. The
    // base part holds what the shared defaults check needs, which is why each table entry has an
    // inner pair of braces followed by this number.
    int stages;
};

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added. Deriving from TestWithParam as well would give the class two Test bases.
class GeometryDefaultsTest : public GeometryTest, public ::testing::WithParamInterface<ConstructionCase> {};

TEST_P(GeometryDefaultsTest, OpensWithTheWholeConstruction)
{
    const ConstructionCase& c = GetParam();
    // A fatal assertion inside a helper returns from that helper only. The wrapper ends this test
    // too, so the lines below do not go on to use a window that failed its first checks.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(Geometry::stageCount(c.subTopic), c.stages);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Step 1."}));
    // Print, copy, notes and the zoom buttons: no calculations, no graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 6, 7}));
    EXPECT_EQ(window->StepMode, 0);
}

const QString Deg = QStringLiteral("\u00B0");

// The inner braces give the sub-topic index, its title, the entry captions, the entry values and
// texts expected in the picture. Where an angle can be typed it opens at 50 degrees, so the
// bisected one must read 25. Sub-topic 3 writes the angle with its leading space, hence the double
// space in "of  50", while sub-topic 6 writes it without.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, GeometryDefaultsTest,
    ::testing::Values(
        ConstructionCase{{0, "Bisecting a Line at Right Angles.", {}, {},
                          {"Steps to bisect line A-B", "1. Draw the line to be bisected.", "2. Scribe arcs from A and B.",
                           "3. Draw line J-K.", "J", "K", "Compasses point,"}, {}}, 3},
        ConstructionCase{{1, "Construct a Perpendicular Line.", {}, {},
                          {"Steps to construct Perpendicular.", "5. From C to P, construct perpendicular.", "P", "C"},
                          {}}, 5},
        ConstructionCase{{2, "Dividing Longer Lengths or Distances.", {}, {},
                          {"1. Inside vertical.", "2. Sports Field Running Track.", "3. Subdividing.", "Rope lines.",
                           "Overlap", "Bisect distance A-B", "Further bisect C-D"}, {}}, 4},
        ConstructionCase{{3, "Bisecting an Angle.", {"Angle \u00F8"}, {" 50\u00B0"},
                          {"Steps to bisect an angle of  50\u00B0", "X  50\u00B0", "Y", "A", "B", "C  25\u00B0",
                           "4. Draw line O - C through intersection."}, {}}, 4},
        ConstructionCase{{4, "Finding the Centre of Rhombus.", {"Angle \u00F8"}, {" 50\u00B0"},
                          {"Steps to find centre.", "1. Construct the Rhombus.", "2. Connect the diagonals.", "A", "B",
                           "C", "D"}, {}}, 2},
        ConstructionCase{{5, "Finding the Centre of a Circle.", {}, {},
                          {"Steps to find centre.", "3. Connect the corners to form diagonals.",
                           "Bisecting angles method."}, {}}, 3},
        ConstructionCase{{6, "Repeating an angle.", {"Angle \u00F8"}, {" 50\u00B0"},
                          {"Steps to copy an angle of 50\u00B0", "7. Draw line J,K to reproduce original angle.", "K",
                           "R", "X", "Y"}, {}}, 7},
        ConstructionCase{{7, "Draw Fixed Angles of 30\u00B0 and 60\u00B0.", {}, {},
                          {"Steps to construct 30\u00B0 and 60\u00B0 angles.", "60\u00B0", "30\u00B0", "E", "R"}, {}},
                         7},
        ConstructionCase{{8, "Draw Fixed Angles of 90\u00B0 and 45\u00B0.", {}, {},
                          {"Steps to construct 45\u00B0 and 90\u00B0 angles.", "90\u00B0", "45\u00B0", "G",
                           "8. Draw 45\u00B0 angle, from P through C."}, {}}, 8}));

// ---- Step mode ------------------------------------------------------------------------

class GeometryStepTest : public GeometryTest, public ::testing::WithParamInterface<int> {};

// The first press shows stage 0 alone ("Step 2."), each press one stage
// more, the last stage reads "Step 1." and the next press starts again.
TEST_P(GeometryStepTest, EachPressAddsOneStageAndWraps)
{
    const int subTopic = GetParam();
    const int stages = Geometry::stageCount(subTopic);
    ASSERT_NE(open(subTopic), nullptr);
    int previousTexts = 0;
    for (int press = 1; press <= stages; ++press) {
        ASSERT_TRUE(pressActionButton(window, 0));
        // The caption names the step that the next press will show. With 3 stages the presses read
        // "Step 2.", "Step 3.", "Step 1.", while StepCount runs 0, 1, 2.
        const QString expected = press < stages ? QStringLiteral("Step %1.").arg(press + 1) : QStringLiteral("Step 1.");
        EXPECT_EQ(stepCaption(), expected) << "press " << press;
        EXPECT_EQ(window->StepCount, press - 1);
        const int texts = static_cast<int>(picture().size());
        // Equality is allowed because a stage may add lines or arcs without any new text.
        EXPECT_GE(texts, previousTexts) << "press " << press;
        previousTexts = texts;
    }
    // This press wraps round to stage 0, so it stays outside the loop, where a smaller number of
    // texts would count as a failure.
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(stepCaption(), QStringLiteral("Step 2."));
    EXPECT_EQ(window->StepCount, 0);

    // A redraw that only lays out keeps the stage.
    window->resize(window->width() + 30, window->height() + 20);
    // Lets the pending layout and paint work of the resize run before the caption is read again.
    AppFixture::processEvents();
    EXPECT_EQ(stepCaption(), QStringLiteral("Step 2."));
    // Opening the sub-topic again shows the whole construction.
    ASSERT_EQ(open(subTopic), window);
    // The window was still at "Step 2.", so this caption can come only from the reset on opening.
    EXPECT_EQ(stepCaption(), QStringLiteral("Step 1."));
    EXPECT_EQ(window->StepMode, 0);
}

// The end of Range is exclusive, so this covers sub-topics 0 to 8. A tenth sub-topic needs a
// higher end here, an entry in the opening cases and one in the notes test.
INSTANTIATE_TEST_SUITE_P(Constructions, GeometryStepTest, ::testing::Range(0, 9));

TEST_F(GeometryTest, StagesShowTheirInstructionsInTurn)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    QStringList drawing = picture();
    EXPECT_TRUE(drawing.contains(QStringLiteral("1. Draw the line to be bisected.")));
    EXPECT_FALSE(drawing.contains(QStringLiteral("2. Scribe arcs from A and B.")));
    EXPECT_TRUE(drawing.contains(QStringLiteral("Compasses point,")));

    // Opening another sub-topic drops the stepping done in the first one, so four presses show
    // stages 0 to 3. This construction has 7 stages, so they do not wrap.
    ASSERT_NE(open(7), nullptr);
    for (int press = 0; press < 4; ++press)
        ASSERT_TRUE(pressActionButton(window, 0));
    drawing = picture();
    EXPECT_TRUE(drawing.contains(QStringLiteral("4. Construct 60") + Deg + QStringLiteral(" line P-R.")));
    EXPECT_TRUE(drawing.contains(QStringLiteral("60") + Deg));
    // The list is searched for a whole entry, so a heading that merely mentions 30 degrees does
    // not count. Only the separate angle label is ruled out, as it belongs to a later stage.
    EXPECT_FALSE(drawing.contains(QStringLiteral("30") + Deg));
    EXPECT_EQ(stepCaption(), QStringLiteral("Step 5."));
}

// ---- The angle ------------------------------------------------------------------------------

class GeometryAngleTest : public GeometryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(GeometryAngleTest, TakesTheTypedAngleFrom10To90)
{
    checkEntry(GetParam());
}

const QString Restricted = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                          "restricted to ");
// Used for entries below the lower limit, which become 10 degrees. Neither constant contains the
// limit, so the expected label is what pins it in these cases.
const QString GreaterThan = QStringLiteral("Input range limited.: Your input value is out of range and must be "
                                           "greater than ");

// Fields left out keep their defaults, so a case without a message names none. Typing 120 gives 90
// and a half of 45, and typing 5 gives 10 and a half of 5. Labels pad whole degrees and show at
// least two decimals otherwise, as in 45.50, while the picture writes 45.5. For -60 the sign must
// go before the range is applied, or the result would be 10 instead of 60.
INSTANTIATE_TEST_SUITE_P(
    Angles, GeometryAngleTest,
    ::testing::Values(
        EntryCase{.subTopic = 3, .button = 0, .typed = "120", .label = " 90\u00B0",
                  .drawn = {"Steps to bisect an angle of  90\u00B0", "C  45\u00B0"}, .message = Restricted},
        EntryCase{.subTopic = 3, .button = 0, .typed = "5", .label = " 10\u00B0",
                  .drawn = {"C  5\u00B0"}, .message = GreaterThan},
        EntryCase{.subTopic = 4, .button = 0, .typed = "0", .label = " 10\u00B0", .message = GreaterThan},
        EntryCase{.subTopic = 3, .button = 0, .typed = "51", .label = " 51\u00B0", .drawn = {"C  25.5\u00B0"}},
        // The angle is constructed as typed, never rounded to whole degrees
        // first: 47.5 is bisected to 23.75, not 48 to 24.
        EntryCase{.subTopic = 6, .button = 0, .typed = "45.5", .label = "45.50\u00B0",
                  .drawn = {"Steps to copy an angle of 45.5\u00B0"}},
        EntryCase{.subTopic = 6, .button = 0, .typed = "44.5", .label = "44.50\u00B0",
                  .drawn = {"Steps to copy an angle of 44.5\u00B0"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "47.5", .label = "47.50\u00B0",
                  .drawn = {"Steps to bisect an angle of  47.5\u00B0", "X  47.5\u00B0", "C  23.75\u00B0"}},
        EntryCase{.subTopic = 3, .button = 0, .typed = "47.625", .label = "47.625\u00B0",
                  .drawn = {"Steps to bisect an angle of  47.625\u00B0", "C  23.8125\u00B0"}},
        // A construction is drawn above its base line: a negative angle is
        // taken as its size.
        EntryCase{.subTopic = 3, .button = 0, .typed = "-60", .label = " 60\u00B0",
                  .drawn = {"Steps to bisect an angle of  60\u00B0", "C  30\u00B0"}}));

TEST_F(GeometryTest, ANewAngleInStepModeRedrawsTheSameStages)
{
    ASSERT_NE(open(3), nullptr);
    ASSERT_TRUE(pressActionButton(window, 0));
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_EQ(stepCaption(), QStringLiteral("Step 3."));
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("70")));
    EXPECT_EQ(stepCaption(), QStringLiteral("Step 3."));
    // Two presses leave the zero-based counter at 1. Entering an angle must neither advance it nor
    // return to the full drawing, which the missing third instruction below confirms.
    EXPECT_EQ(window->StepCount, 1);
    const QStringList drawing = picture();
    EXPECT_TRUE(drawing.contains(QStringLiteral("Steps to bisect an angle of  70\u00B0")));
    EXPECT_TRUE(drawing.contains(QStringLiteral("2. Scribe two lines at A and B.")));
    EXPECT_FALSE(drawing.contains(QStringLiteral("3. From points A and B scribe two further lines.")));
}

// Whatever the angle, the angle sign, the point letters and the
// instructions stand clear of the lines, arcs and dots of the construction,
// apart from one another and inside the picture: the sign moves out of a
// narrow angle, and a steep line ends under the instructions.
TEST_F(GeometryTest, TextsStayClearOfTheConstructionAtEveryAngle)
{
    // Held in a named variable so that it lives through all the loops; an unnamed temporary would
    // be gone at the end of this statement.
    const FitRecording recording;
    // These are the sub-topics with an angle entry; the others have nothing to type into.
    for (const int subTopic : {3, 4, 6}) {
        for (const char* angle : {"10", "20", "30", "35", "50", "55", "56", "60", "70", "90", "10.125", "47.625", "89.625"}) {
            ASSERT_NE(open(subTopic), nullptr);
            ASSERT_TRUE(enterValue(window, 0, QString::fromLatin1(angle)));
            for (const TextFitFault& fault : textFitFaults(*window->Picture1))
                ADD_FAILURE() << "sub-topic " << subTopic << " at " << angle << " degrees: kind " << fault.kind
                              << ", \"" << fault.text.text.toStdString() << "\" " << fault.other.text.toStdString()
                              << " " << fault.detail.toStdString();
        }
    }
}

TEST_F(GeometryTest, NotesFollowTheSubTopic)
{
    // Expected number of notes for each sub-topic, by index. Texts must fill from the first
    // without gaps and the rest must be empty. Going from sub-topic 5 with four notes to sub-topic
    // 6 with one would reveal texts left over from the previous topic.
    const QList<int> paragraphs = {3, 3, 4, 3, 3, 4, 1, 3, 3};
    for (int subTopic = 0; subTopic < 9; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList texts = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(texts[index].isEmpty(), index >= paragraphs[subTopic]) << subTopic << " " << index;
    }
    // The loop ended on sub-topic 8, so the rhombus is opened again and its notes are loaded
    // afresh.
    ASSERT_NE(open(4), nullptr);
    window->TheoryButton();
    EXPECT_EQ(TheoryText3, QStringLiteral("Angles 'A will always equal C' and 'B will always equal D'."));
}

// The rhombus's corner letters stay clear of its sides at every whole angle,
// at the default size and in a larger window, whose picture rounds the
// corners to other pixels.
TEST_F(GeometryTest, RhombusLettersClearAtEveryAngleAndWindowSize)
{
    const FitRecording recording;
    ASSERT_NE(open(4), nullptr);
    // Taken once before any resizing. Each size below is computed from this value, so the growth
    // does not add up over the 81 angles.
    const QSize defaultSize = window->size();
    for (const QSize grown : {QSize(0, 0), QSize(145, 97)}) {
        for (int angle = 10; angle <= 90; ++angle) {
            ASSERT_NE(open(4), nullptr);
            window->resize(defaultSize + grown);
            AppFixture::processEvents();
            // The angle is entered after the resize has been processed, so the drawing that is
            // checked was made at the final window size.
            ASSERT_TRUE(enterValue(window, 0, QString::number(angle)));
            // Failures here are not fatal, so one run reports every angle and size that goes
            // wrong.
            for (const QString& finding : shownFitFindings(window, window->formName(), 4))
                ADD_FAILURE() << angle << " degrees, window grown by " << grown.width() << ": " << finding.toStdString();
        }
    }
}

} // namespace
