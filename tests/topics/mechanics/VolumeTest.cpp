/*
 * Drives the Volume topic window through its five sub-topics, cylinder, prism, pyramid, cone and
 * sphere, and compares the texts it draws and the calculations it shows with figures worked by
 * hand. Two table-driven suites cover the defaults and the entered lengths, and the single tests
 * after them cover zero lengths, resetting, value entry, the equation editor, notes and long
 * decimals. A test opens a sub-topic first, which sets the window the fixture then reads, and
 * types values or presses buttons only after that. Some checks read globals such as
 * SelectedSubTopic, InputValueType and the TheoryText strings, which the program shares between
 * windows.
 */
#include "support/TopicWindowFixture.h"

#include "contents/FormNumbers.h"
#include "editors/EquationEditor.h"
#include "library/DrawingState.h"
#include "shell/LateBinding.h"
#include "shell/ShellState.h"
#include "topics/mechanics/Volume.h"

namespace {

// Worked out at compile time from the form's name; it is the window's index into SelectedSubTopic.
constexpr int16_t Number = formNumberOf("Volume");

class VolumeTest : public TopicWindowFixture<Volume> {
protected:
    VolumeTest() : TopicWindowFixture(QStringLiteral("Volume")) {}

    // Adds the equation editor to the forms the base fixture registers, because the action button
    // test opens it by name.
    void registerWindows(FormRegistry& registry) override
    {
        TopicWindowFixture::registerWindows(registry);
        // The check leaves a registration made by the base fixture in place, so the form is not
        // registered twice.
        if (!registry.isRegistered(QStringLiteral("EquationEditor")))
            registry.registerForm(QStringLiteral("EquationEditor"), [] { return new EquationEditor; });
    }
};

// ---- Each sub-topic with its defaults ------------------------------------------------

class VolumeDefaultsTest : public VolumeTest, public ::testing::WithParamInterface<SubTopicDefaults> {};

// Runs once for each row of the table below: the shared check compares titles, labels and texts,
// and the lines after it check what is the same for all five sub-topics.
TEST_P(VolumeDefaultsTest, DrawsAndWorksOutTheDefaults)
{
    const SubTopicDefaults& c = GetParam();
    // A fatal failure inside a helper only leaves that helper. The wrapper ends the test as well,
    // so the lines below do not go on to use a window that may not have opened.
    ASSERT_NO_FATAL_FAILURE(checkDefaults(c));
    EXPECT_EQ(SelectedSubTopic[Number], c.subTopic);
    EXPECT_EQ(shownTriggerCaptions(), QStringList({"Equation Editor"}));
    // Print, copy, notes, calculations and the zoom buttons; never the graph.
    EXPECT_EQ(visibleToolbarButtons(), QList<int>({1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(window->Calcbox->height(), 148);
    // The text offset and scale are drawing globals, so these lines check the state in force once
    // the sub-topic has been drawn.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
}

// Rows follow the sub-topic numbers 0 to 4. The areas keep a third decimal where the volume needs
// it: the cone's 19.635 × 10 / 3 gives 65.45, while 19.63 would give 65.43. The prism is 5 × 5 / 2
// = 12.50, then × 4 = 50, and the pyramid is 25 × 10 / 3 = 83.33. The sphere has a single value,
// its diameter, and works from half of it, 37.50.
INSTANTIATE_TEST_SUITE_P(
    SubTopics, VolumeDefaultsTest,
    ::testing::Values(
        SubTopicDefaults{0, "Cylinder Volume.", {"radius", "length"}, {"2.50cm", "4cm"},
                         // The end area with the figures its volume is worked from:
                         // 19.63 × 4 would be 78.52.
                         {"radius = 2.50cm", "length = 4cm", "End area = 19.635cm\u00B2", "Volume = 78.54cm\u00B3",
                          "radius", "length", "End area =  pi  \u00D7 R\u00B2", "pi (c) = 3.142", "c \u00D7 a ^2 \u00D7 b"},
                         {"End Area = pi \u00D7 2.50\u00B2 = 19.63cm\u00B2", "Volume = 19.635 \u00D7 4 = 78.54cm\u00B3"}},
        SubTopicDefaults{1, "Triangular Prism Volume.", {"base/height", "length"}, {"5cm", "4cm"},
                         {"base = 5cm", "height = 5cm", "length = 4cm", "End Area = 12.50cm\u00B2", "Volume = 50cm\u00B3",
                          "base \u00D7 height", "(x^2 / 2) \u00D7 y"},
                         {"End Area =", "5 \u00D7 5", "2", "= 12.50cm\u00B2", "Volume = 12.50 \u00D7 4 = 50cm\u00B3"}},
        SubTopicDefaults{2, "Pyramid Volume.", {"base", "height"}, {"5cm", "10cm"},
                         {"base = 5cm", "vertical height = 10cm", "Volume 83.33cm\u00B3", "base", "vertical height",
                          "\u00D7 base area \u00D7 vertical height", "x^2 \u00D7 y / 3"},
                         {"Volume =", "1", "3", "\u00D7 25 \u00D7 10 = 83.33cm\u00B3"}},
        SubTopicDefaults{3, "Cone Volume.", {"radius", "height"}, {"2.50cm", "10cm"},
                         {"base radius = 2.50cm", "vertical height = 10cm", "base area = 19.635cm\u00B2",
                          "Volume = 65.45cm\u00B3", "radius.", "pi (c) = 3.142", "c \u00D7 a^2 \u00D7 b / 3"},
                         {"base area = pi \u00D7 2.50\u00B2 = 19.63cm\u00B2", "Volume = 19.635 \u00D7", "10", "3",
                          "= 65.45cm\u00B3"}},
        SubTopicDefaults{4, "Sphere Volume.", {"Diameter"}, {"75cm"},
                         {"sphere diameter = 75cm", "sphere radius = 37.50cm", "Volume = 220893.23cm\u00B3", "75cm",
                          "radius.", "\u00D7 pi \u00D7 radius\u00B3", "4 / 3 \u00D7 c \u00D7 (d / 2) ^3"},
                         {"Volume =", "4", "3", "\u00D7 pi \u00D7 37.50\u00B3 = 220893.23cm\u00B3"}}));

// ---- Entered values --------------------------------------------------------------------

class VolumeEntryTest : public VolumeTest, public ::testing::WithParamInterface<EntryCase> {};

// The whole case, from typing to the comparison of label, worked lines and drawing, is run by the
// fixture; a new case needs only a row in the table below.
TEST_P(VolumeEntryTest, RedrawsWithTheEnteredLength)
{
    checkEntry(GetParam());
}

// The message expected when a typed length is above the limit, as in the case that types 150 and
// gets 99cm.
const QString Limited = QStringLiteral("Input range limited.: Your input value is out of range and has been "
                                       "restricted to 99cm");

// Button 0 is the first length and button 1 the second. Where a result depends on a length other
// than the default, typedFirst gives it: the pyramid's 99 × 99 × 99 / 3 = 323433 needs the base
// typed as well as the height. A length not typed keeps its default, so a cylinder of radius 7 is
// still 4 long and gives 153.938 × 4 = 615.75. For the small sphere, 0.407 / 2 = 0.2035 gives
// 0.0353, while a radius cut to 0.20 would give 0.0335.
INSTANTIATE_TEST_SUITE_P(
    Values, VolumeEntryTest,
    ::testing::Values(
        // A length (the value-entry window holds a typed sign back).
        EntryCase{.subTopic = 0, .button = 0, .typed = "7", .label = "7cm",
                  .worked = {"End Area = pi \u00D7 7\u00B2 = 153.94cm\u00B2"},
                  .drawn = {"radius = 7cm", "End area = 153.938cm\u00B2", "Volume = 615.75cm\u00B3"}},
        // Above 99cm the length is limited, with the message.
        EntryCase{.subTopic = 0, .button = 0, .typed = "150", .label = "99cm",
                  .worked = {"End Area = pi \u00D7 99\u00B2 = 30790.75cm\u00B2"},
                  .drawn = {"radius = 99cm", "End area = 30790.75cm\u00B2", "Volume = 123163cm\u00B3"}, .message = Limited},
        // A short length is worked as typed, not as its rounded text.
        EntryCase{.subTopic = 0, .button = 1, .typed = "0.2818", .label = "0.2818cm",
                  .worked = {"Volume = 0.001619 \u00D7 0.2818 = 0.0004562cm\u00B3"}, .typedFirst = {{0, "0.0227"}}},
        EntryCase{.subTopic = 1, .button = 1, .typed = "10", .label = "10cm",
                  .worked = {"Volume = 12.50 \u00D7 10 = 125cm\u00B3"}, .drawn = {"Volume = 125cm\u00B3"}},
        EntryCase{.subTopic = 2, .button = 1, .typed = "99", .label = "99cm",
                  .worked = {"\u00D7 9801 \u00D7 99 = 323433cm\u00B3"}, .drawn = {"Volume 323433cm\u00B3"},
                  .typedFirst = {{0, "99"}}},
        // The picture's volume is the page's, worked with pi itself from the
        // lengths as typed: pi × 99² × 47 / 3 = 482388.41, where a single's
        // volume printed 482388.44 and a single's pi 482388.42.
        EntryCase{.subTopic = 3, .button = 1, .typed = "47", .label = "47cm", .worked = {"= 482388.41cm\u00B3"},
                  .drawn = {"Volume = 482388.41cm\u00B3"}, .typedFirst = {{0, "99"}}},
        EntryCase{.subTopic = 3, .button = 1, .typed = "99", .label = "99cm",
                  .drawn = {"base area = 30790.7496cm\u00B2", "Volume = 1016094.74cm\u00B3"}, .typedFirst = {{0, "99"}}},
        EntryCase{.subTopic = 4, .button = 0, .typed = "10", .label = "10cm",
                  .worked = {"\u00D7 pi \u00D7 5\u00B3 = 523.60cm\u00B3"},
                  .drawn = {"sphere radius = 5cm", "Volume = 523.60cm\u00B3", "10cm"}},
        // A small sphere's radius carries the figures the volume's last
        // printed digit needs.
        EntryCase{.subTopic = 4, .button = 0, .typed = "0.407", .label = "0.407cm",
                  .worked = {"\u00D7 pi \u00D7 0.2035\u00B3 = 0.0353cm\u00B3"}},
        // The volume is worked from the radius as printed, in double: the
        // single's radius alone would print 193808.14.
        EntryCase{.subTopic = 4, .button = 0, .typed = "71.8", .label = "71.80cm",
                  .worked = {"\u00D7 pi \u00D7 35.90\u00B3 = 193808.11cm\u00B3"},
                  .drawn = {"Volume = 193808.11cm\u00B3"}},
        // 0 is a length like any other.
        EntryCase{.subTopic = 4, .button = 0, .typed = "0", .label = "0cm",
                  .drawn = {"sphere radius = 0cm", "Volume = 0cm\u00B3"}}));

// With both lengths 0 there is no scale to draw to: the texts still show,
// with zero results, and no solid or dimension is drawn.
TEST_F(VolumeTest, BothLengthsZeroDrawTheTextsOnly)
{
    // The dimension texts of sub-topics 0 to 3, in that order. The sphere is left out because it
    // has no second length to type; its zero case is in the table above.
    const QList<QStringList> dimensions = {
        {"radius", "length"}, {"height", "base", "length"}, {"base", "vertical height"}, {"radius."}};
    for (int subTopic = 0; subTopic < 4; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        // The second length still has its default after this line, so the state under test is
        // reached only once both values are in.
        ASSERT_TRUE(enterValue(window, 0, QStringLiteral("0")));
        ASSERT_TRUE(enterValue(window, 1, QStringLiteral("0")));
        const QStringList drawing = picture();
        // The filter matches part of a text, so it finds both \"Volume = 0cm³\" and the pyramid's
        // \"Volume 0cm³\". The leading space keeps out a figure such as 10cm³, and the cubed sign
        // keeps out a zero area.
        EXPECT_EQ(drawing.filter(QStringLiteral(" 0cm\u00B3")).size(), 1) << drawing.join(u'|').toStdString();
        // Here a whole text has to match, so the caption \"radius = 0cm\" does not count as the
        // dimension \"radius\".
        for (const QString& text : dimensions[subTopic])
            EXPECT_FALSE(drawing.contains(text)) << subTopic << " " << text.toStdString();
        EXPECT_EQ(notNumbers(drawing), QStringList());
        EXPECT_EQ(notNumbers(calculations()), QStringList());
    }
}

// The cylinder and the cone share RadiusValue, so a typed radius would carry over into the cone if
// choosing a sub-topic did not set the defaults again.
TEST_F(VolumeTest, EveryChoiceOfSubTopicRestoresTheDefaults)
{
    ASSERT_NE(open(0), nullptr);
    ASSERT_TRUE(enterValue(window, 0, QStringLiteral("12")));
    EXPECT_FLOAT_EQ(window->RadiusValue, 12);
    // A resize must redraw with the typed 12, not the default. The events are processed first so
    // that the picture read below is the one at the new size.
    window->resize(window->width() + 40, window->height() + 30);
    AppFixture::processEvents();
    EXPECT_TRUE(picture().contains(QStringLiteral("radius = 12cm")));
    // The same window has to be reused; a newly made one would have the defaults anyway and prove
    // nothing.
    ASSERT_EQ(open(3), window);
    EXPECT_FLOAT_EQ(window->RadiusValue, 2.5);
    EXPECT_EQ(shownLabelCaptions(), QStringList({"2.50cm", "10cm"}));
}

TEST_F(VolumeTest, ValueButtonsAskForALength)
{
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        // Goes by the pairs on show, as the sphere has one value button and the other solids have
        // two.
        for (int index : shownPairs()) {
            ASSERT_TRUE(pressValueButton(window, index));
            EXPECT_EQ(InputValueType, QStringLiteral("Length.")) << subTopic << " " << index;
            // Cancelling closes the entry before the next button is pressed.
            ASSERT_TRUE(valueEntry().pressCancel());
        }
    }
}

TEST_F(VolumeTest, TheActionButtonOpensTheEquationEditorAndKeepsTheDrawing)
{
    ASSERT_NE(open(2), nullptr);
    // The texts are copied before the editor opens, so the last check compares the drawing with
    // its earlier state.
    const QStringList before = picture();
    ASSERT_TRUE(pressActionButton(window, 0));
    EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor")));
    EXPECT_EQ(picture(), before);
}

// The notes are globals that outlive a change of sub-topic. Going from the cylinder's three
// paragraphs to the prism's two therefore also checks that the third is emptied.
TEST_F(VolumeTest, NotesFollowTheSubTopic)
{
    // How many of the four texts are filled for each sub-topic, counted from the first. With 3,
    // indexes 0 to 2 must hold text and index 3 must be empty.
    const QList<int> paragraphs = {3, 2, 2, 1, 4};
    for (int subTopic = 0; subTopic < 5; ++subTopic) {
        ASSERT_NE(open(subTopic), nullptr);
        window->TheoryButton();
        const QStringList texts = {TheoryText1, TheoryText2, TheoryText3, TheoryText4};
        for (int index = 0; index < 4; ++index)
            EXPECT_EQ(texts[index].isEmpty(), index >= paragraphs[subTopic]) << subTopic << " " << index;
    }
}

// A typed value of more decimals than the display's two prints with every
// figure typed wherever the window prints it.
TEST_F(VolumeTest, TypedValuesShowEveryFigure)
{
    // At two decimals 0.10001 would read 0.10 and 75.125 would lose its last figure, so either
    // value shows whether the typed figures were kept.
    for (const TypedCase& c : {
        TypedCase{0, {{0, "0.10001"}}, {"radius = 0.10001cm"}, {}},
        TypedCase{4, {{0, "75.125"}}, {"sphere diameter = 75.125cm"}, {}}})
        checkTyped(c);
}

} // namespace
