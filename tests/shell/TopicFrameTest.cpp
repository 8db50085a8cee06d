/*
 * Checks the frame that topic windows share, using test topics that record their calls, redraws
 * and entered values. The selected sub-topic must be known before a window loads, because Proc_1
 * takes the defaults, captions, toolbar mask and value pairs from it and ends with results, which
 * draws. Globals carry the state between window, toolbar and drawing code: ActiveTopicForm names
 * the window acted on, InputSuppressed tells the window's own label writes from entered values,
 * and the Text variables hold offset, scale and zoom step. Later tests cover layout, activation,
 * value entry and the windows shared between topics.
 */
#include "ShellAppFixture.h"

#include "library/DrawingState.h"
#include "shell/MDIForm1.h"
#include "shell/ToolbarCommands.h"
#include "shell/WindowServices.h"


namespace {

using TopicFrameTest = DefaultZoomFixture;

// Gives the indexes at which both the button and its label are shown. A button without a label at
// its index is left out, so an empty list does not prove that the buttons are hidden.
QList<int> shownPairs(const FrameTestTopic& topic)
{
    QList<int> shown;
    topic.SelectButton.forEach([&](int index, CommandButton* button) {
        const Label* label = topic.InputLabel(index);
        if (!button->isHidden() && label && !label->isHidden())
            shown << index;
    });
    return shown;
}

TEST_F(TopicFrameTest, LoadRunsProc1InItsOrder)
{
    // Loading runs inside show(), before the test holds a pointer to the window, so the state at
    // the moment of labelling is copied into these locals by a hook.
    QString captionAtLabels;
    QString firstButtonAtLabels;
    int16_t firstFlagAtLabels = 0;
    int16_t suppressedAtLabels = 0;
    const Form* activeAtLabels = nullptr;
    // Loading reads the selection, so it is made before show(); the 0 comes back in the recorded
    // calls such as "defaults 0".
    SelectedSubTopic[FrameTestTopic::Number] = 0;
    registry().registerForm(QStringLiteral("Probe"), [&] {
        auto* topic = new FrameTestTopic(QStringLiteral("Probe"));
        // The hook is set in the factory so that it is in place before loading starts. It captures
        // topic by value because that local pointer is gone once the factory returns, while the
        // results go to the test's own variables by reference.
        topic->atValueLabels = [&, topic] {
            captionAtLabels = topic->caption();
            firstButtonAtLabels = topic->SelectButton(0)->caption();
            firstFlagAtLabels = ToolbarFlag1;
            suppressedAtLabels = InputSuppressed;
            activeAtLabels = ActiveTopicForm.data();
        };
        return topic;
    });
    auto* topic = dynamic_cast<FrameTestTopic*>(registry().show(QStringLiteral("Probe")));
    ASSERT_NE(topic, nullptr);

    // Defaults, captions and flags come before the labels, the drawing last.
    ASSERT_GE(topic->calls.size(), 3);
    EXPECT_EQ(topic->calls.mid(0, 2), (QStringList{QStringLiteral("defaults 0"), QStringLiteral("labels 0")}));
    EXPECT_EQ(topic->calls.last(), QStringLiteral("draw 0"));
    EXPECT_EQ(captionAtLabels, QStringLiteral("FRAME TEST:   All Buttons."));
    EXPECT_EQ(firstButtonAtLabels, QStringLiteral("R1"));
    EXPECT_EQ(firstFlagAtLabels, -1);
    EXPECT_EQ(suppressedAtLabels, -1);
    EXPECT_EQ(activeAtLabels, topic);

    // The toolbar state was saved and applied and the pairs shown before the
    // drawing, which runs with the frame's drawing state.
    const FrameTestTopic::Redraw& drawn = topic->redraws.last();
    // 31 is 16 + 8 + 4 + 2 + 1, so the five toolbar flags are all set for sub-topic 0.
    EXPECT_EQ(drawn.storedMask, 31);
    EXPECT_EQ(drawn.inputPairCount, 0);
    // Entry counts as open during the drawing, though it was suppressed while the labels were
    // written and is suppressed again after results.
    EXPECT_EQ(drawn.inputSuppressed, 0);
    EXPECT_EQ(drawn.offsetX, 60);
    EXPECT_EQ(drawn.scaleY, 1.28);
    EXPECT_TRUE(drawn.busy);
    EXPECT_TRUE(drawn.onPicture1);

    // After results.
    EXPECT_EQ(InputSuppressed, -1);
    // The offset goes back to its resting value after the drawing, but the vertical scale stays at
    // 1.28.
    EXPECT_EQ(TextOffsetX, 0);
    EXPECT_EQ(TextScaleY, 1.28);
    EXPECT_FALSE(Form::busyPointer());
    EXPECT_EQ(ActiveTopicForm, topic);
    EXPECT_EQ(topic->SSPanel1->caption(), topic->caption());
    EXPECT_TRUE(pictureTexts(topic).contains(QStringLiteral("drawing 0")));
    EXPECT_TRUE(pictureTexts(topic, QStringLiteral("Calcbox")).contains(QStringLiteral("calculation 0")));
}

TEST_F(TopicFrameTest, ResultsUsesTheWindowsOffsets)
{
    FrameTestTopic* topic = openTopic();
    // Both numbers differ from the 60 and 0 of a plain window, so the redraw must have read them
    // from this one: 75 while drawing and 50 once it is done.
    topic->offset = 75;
    topic->resting = 50;
    topic->results();
    EXPECT_EQ(topic->redraws.last().offsetX, 75);
    EXPECT_EQ(TextOffsetX, 50);
}

// One row of the mask test: the sub-topic to open, the mask expected in ToolbarStateByForm, and
// the toolbar buttons expected to show for it.
struct MaskCase {
    int subTopic;
    int32_t storedMask;
    QList<int> buttons;
};

// Buttons 1 to 5 depend on the mask, while 6 and 7 show for a topic window even when the mask is
// 0.
class ToolbarMaskTest : public DefaultZoomFixture, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(ToolbarMaskTest, ShowsTheSubTopicsButtons)
{
    const MaskCase& c = GetParam();
    openTopic(QStringLiteral("FrameTest"), c.subTopic);
    EXPECT_EQ(ToolbarStateByForm[FrameTestTopic::Number], c.storedMask);
    EXPECT_EQ(visibleToolbarButtons(), c.buttons);
}

// Mask 40 is 32 (ignored) plus 8: calculations only.
INSTANTIATE_TEST_SUITE_P(Masks, ToolbarMaskTest,
                         ::testing::Values(MaskCase{0, 31, {1, 2, 3, 4, 5, 6, 7}}, MaskCase{1, 0, {6, 7}},
                                           MaskCase{2, 8, {4, 6, 7}}));

TEST_F(TopicFrameTest, ApplyToolbarStateDecodesAMaskWithBit32)
{
    // Sub-topic 1 stores mask 0, so button 4 can only come from the call that follows.
    openTopic(QStringLiteral("FrameTest"), 1);
    ApplyToolbarState(40);
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{4, 6, 7}));
    EXPECT_EQ(ToolbarFlag4, -1);
    EXPECT_EQ(ToolbarFlag1 | ToolbarFlag2 | ToolbarFlag3 | ToolbarFlag5, 0);
    // A negative mask shows none of the optional buttons. Testing its bits would not do: the low
    // five bits of -5 are 11011, which would turn four of them on.
    ApplyToolbarState(-5);
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{6, 7}));
}

TEST_F(TopicFrameTest, ValuePairsFollowInputPairCount)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 0); // count 2
    EXPECT_EQ(shownPairs(*topic), (QList<int>{0, 1, 2}));
    // The count is used up when the pairs are shown and reads 0 afterwards, so a later run does
    // not inherit it.
    EXPECT_EQ(InputPairCount, 0);

    // A count of 2 gave indexes 0 to 2, so the count is the last index shown and -1 means no pair.
    // Proc_1 runs again on the loaded window and must hide the pairs already there.
    SelectedSubTopic[FrameTestTopic::Number] = 1; // count -1
    topic->Proc_1();
    EXPECT_TRUE(shownPairs(*topic).isEmpty());
    // The buttons are checked by themselves because shownPairs would also be empty if only the
    // labels were hidden.
    topic->SelectButton.forEach([](int index, CommandButton* button) { EXPECT_TRUE(button->isHidden()) << index; });
    EXPECT_EQ(InputPairCount, 0);
}

TEST_F(TopicFrameTest, ActionButtonsShowByTheirCaptions)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 0);
    EXPECT_FALSE(topic->Trigger(0)->isHidden());
    EXPECT_TRUE(topic->Trigger(0)->isEnabled());
    EXPECT_EQ(topic->Trigger(0)->caption(), QStringLiteral("Step"));
    for (int index : {1, 2}) {
        EXPECT_TRUE(topic->Trigger(index)->isHidden()) << index;
        EXPECT_FALSE(topic->Trigger(index)->isEnabled()) << index;
    }
    pressActionButton(topic, 0);
    EXPECT_EQ(topic->calls.last(), QStringLiteral("trigger 0"));
}

TEST_F(TopicFrameTest, ActionButtonRunsWithTheWindowActive)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 0);
    // The global is cleared by hand, so the window can be active during the trigger only if
    // pressing the button makes it so first.
    ActiveTopicForm = nullptr;
    pressActionButton(topic, 0);
    EXPECT_TRUE(topic->activeAtTrigger);
}

// A window opened at a zoom step (as on a large screen) draws its picture at
// step 0 and enlarges it whole; what its action buttons and value entries
// draw over the figure must be drawn the same way, not in larger fonts.
TEST_F(TopicFrameTest, ActionsAndEntriesDrawAtTheStepTheirRedrawUses)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 0);
    // The step is raised after the window has opened. The trigger must see 0, and the 4 must be
    // back once it has run.
    TextSizeIncrease = 4;
    pressActionButton(topic, 0);
    EXPECT_EQ(topic->zoomAtTrigger, 0);
    EXPECT_EQ(TextSizeIncrease, 4);

    // Opening the entry makes the caption written next count as a value from the user; while
    // suppressed it would be ignored.
    InputSuppressed = 0;
    topic->InputLabel(0)->setCaption(QStringLiteral("47"));
    // Without an entered value zoomAtEntry would tell nothing, so the test stops here in that
    // case.
    ASSERT_FALSE(topic->entered.isEmpty());
    EXPECT_EQ(topic->zoomAtEntry, 0);
    EXPECT_EQ(TextSizeIncrease, 4);
}

TEST_F(TopicFrameTest, CalculationsPagePutsTheDrawingStateBack)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 0);
    // The offset and scale set here differ from the 0 and 1.0 the page uses, so both the switch
    // and the return are visible.
    CurrentPicture = topic->Picture1;
    TextOffsetX = 37;
    TextScaleY = 1.28;
    {
        // The page object holds the drawing state for its scope: its constructor turns drawing to
        // Calcbox with offset 0 and scale 1.0, and its destructor puts back what it found.
        CalculationsPage page(*topic, 150);
        EXPECT_EQ(CurrentPicture, topic->Calcbox);
        EXPECT_EQ(TextOffsetX, 0);
        EXPECT_EQ(TextScaleY, 1.0);
        EXPECT_EQ(topic->Calcbox->height(), 150);
        TextOffsetX = 5; // a page that moves its own offset
        {
            // A nested page given no height keeps the 150 already set. On leaving it must restore
            // the 5 the outer page had moved to, not the 0 that page began with.
            CalculationsPage again(*topic);
            EXPECT_EQ(CurrentPicture, topic->Calcbox);
            EXPECT_EQ(topic->Calcbox->height(), 150);
        }
        EXPECT_EQ(TextOffsetX, 5);
    }
    EXPECT_EQ(CurrentPicture, topic->Picture1);
    EXPECT_EQ(TextOffsetX, 37);
    EXPECT_EQ(TextScaleY, 1.28);
}

TEST_F(TopicFrameTest, SetTriggerButtonsSkipsMissingButtons)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("OneTrigger"), 1);
    ASSERT_EQ(topic->Trigger.count(), 1);
    // Three flags are passed though the window has one button, so those for the other two indexes
    // must be skipped. A flag of -1 shows and enables a button, and 0 hides and disables it.
    SetTriggerButtons(-1, -1, -1);
    EXPECT_FALSE(topic->Trigger(0)->isHidden());
    EXPECT_TRUE(topic->Trigger(0)->isEnabled());
    SetTriggerButtons(0, -1, -1);
    EXPECT_TRUE(topic->Trigger(0)->isHidden());
    EXPECT_FALSE(topic->Trigger(0)->isEnabled());
}

TEST_F(TopicFrameTest, SecondOfTwoTopicsToCloseHidesTheToolbar)
{
    openTopic(QStringLiteral("FrameTest"), 0);
    openTopic(QStringLiteral("FrameTest2"), 0);
    ASSERT_FALSE(visibleToolbarButtons().isEmpty());

    // The toolbar stays as long as another topic window is loaded, so the first unload must not
    // hide it.
    registry().unload(QStringLiteral("FrameTest"));
    EXPECT_FALSE(visibleToolbarButtons().isEmpty());
    registry().unload(QStringLiteral("FrameTest2"));
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
}

TEST_F(TopicFrameTest, ClosingClearsTheActiveWindow)
{
    FrameTestTopic* topic = openTopic();
    // The topic pointer must not be used after this call, as the window is gone.
    registry().unload(topic);
    EXPECT_EQ(ActiveTopicForm, nullptr);
    RunToolbarCommand(CommandStartUp); // nothing to act on: no crash
    processEvents();
}

TEST_F(TopicFrameTest, LayoutWithTheValuePanel)
{
    FrameTestTopic* topic = openTopic();
    TextSizeIncrease = 3;
    LayoutTopicForm();
    EXPECT_EQ(topic->Picture1->height(), topic->clientHeight() - 100);
    EXPECT_EQ(topic->Picture1->width(), topic->clientWidth() - 15);
    // The zoom step adds 4 units each to the height of the drawing: 405 + 4 * 3 = 417.
    EXPECT_EQ(topic->Picture1->scaleHeight(), 405 + 4 * 3);
    EXPECT_EQ(topic->Picture1->scaleWidth(), 701);
    EXPECT_EQ(topic->Panel3D1->y(), topic->Picture1->height() + 20);
    EXPECT_EQ(topic->SSPanel1->y(), topic->Panel3D1->y());
    EXPECT_EQ(topic->SSPanel1->x(), topic->Panel3D1->x() + topic->Panel3D1->width() + 10);
}

TEST_F(TopicFrameTest, LayoutWithoutTheValuePanelGivesTheDrawingItsPlace)
{
    FrameTestTopic* topic = openTopic();
    TextSizeIncrease = 3;
    LayoutTopicForm();
    const int withPanel = topic->Picture1->height();
    // The layout goes by whether the panel is hidden, so it is hidden first and the layout run
    // again. The picture gains 80 pixels and then ends 20 short of the client height instead of
    // 100.
    topic->Panel3D1->hide();
    LayoutTopicForm();
    EXPECT_EQ(topic->Picture1->height(), withPanel + 80);
    EXPECT_EQ(topic->Picture1->scaleHeight(), 420);
    EXPECT_EQ(topic->Picture1->scaleWidth(), 701);

    // The caption strip then hides with the panel.
    topic->results();
    EXPECT_TRUE(topic->SSPanel1->isHidden());
}

TEST_F(TopicFrameTest, CaptionStripStaysOffTheAreaWhenThePanelFillsTheWindow)
{
    FrameTestTopic* topic = openTopic();
    ASSERT_EQ(topic->widthTwips(), 10875);
    // The room left for the strip is negative at this width, which is the case under test. The
    // strip must then keep its old width instead of taking a negative one.
    ASSERT_LT(topic->clientWidth() - 23 - topic->Panel3D1->width(), 0);
    const int stripWidth = topic->SSPanel1->width();
    LayoutTopicForm();
    EXPECT_EQ(topic->SSPanel1->width(), stripWidth);
    EXPECT_GE(topic->SSPanel1->x(), topic->clientWidth() - 10);
    EXPECT_TRUE(topic->SSPanel1->isHidden());

    // A wider window makes room for it.
    topic->setWidthTwips(13050);
    EXPECT_EQ(topic->SSPanel1->width(), topic->clientWidth() - 23 - topic->Panel3D1->width());
    EXPECT_LT(topic->SSPanel1->x() + topic->SSPanel1->width(), topic->clientWidth());
    EXPECT_FALSE(topic->SSPanel1->isHidden());
}

// Narrowed to a sliver beside the panel, the strip would cut its words: it
// hides, and shows again once the window is wide enough to read it; a
// redraw keeps that.
TEST_F(TopicFrameTest, CaptionStripHidesWhenTooNarrowToRead)
{
    FrameTestTopic* topic = openTopic();
    topic->setWidthTwips(13050);
    ASSERT_FALSE(topic->SSPanel1->isHidden());

    topic->setWidthTwips(11600);
    // There is some room here, unlike the case where the panel fills the window, so the strip
    // hides for being too narrow and not for lack of any width.
    ASSERT_GT(topic->clientWidth() - 23 - topic->Panel3D1->width(), 0);
    EXPECT_TRUE(topic->SSPanel1->isHidden());
    // A redraw refreshes the strip as well, and must not bring it back while it is too narrow.
    topic->results();
    EXPECT_TRUE(topic->SSPanel1->isHidden());

    topic->setWidthTwips(13050);
    EXPECT_FALSE(topic->SSPanel1->isHidden());
    topic->results();
    EXPECT_FALSE(topic->SSPanel1->isHidden());
    EXPECT_EQ(topic->SSPanel1->caption(), topic->caption());
}

TEST_F(TopicFrameTest, ScaleCalcboxByZoomStep)
{
    FrameTestTopic* topic = openTopic();
    PictureBox& page = *topic->Calcbox;

    TextSizeIncrease = 0;
    // ScaleCalcbox works from the page's current height, so a fresh height is set before each
    // call; otherwise one enlargement would be the starting point of the next.
    page.setPixelSize(page.width(), 200);
    ScaleCalcbox();
    EXPECT_EQ(page.width(), 449);
    EXPECT_EQ(page.height(), 200);
    EXPECT_EQ(page.scaleHeight(), 200);

    TextSizeIncrease = 2;
    page.setPixelSize(page.width(), 200);
    ScaleCalcbox();
    // At step 2 the height doubles from 200 to 400 pixels and 417 units span 641 pixels, about
    // 1.54 pixels a unit. The same ratio downwards gives 400 * 417 / 641, about 260.2 units.
    EXPECT_EQ(page.width(), 641);
    EXPECT_EQ(page.height(), 400);
    EXPECT_EQ(page.scaleWidth(), 417);
    // One unit as many pixels down as across.
    EXPECT_DOUBLE_EQ(page.pixelsPerUnitY(), page.pixelsPerUnitX());
    EXPECT_NEAR(page.scaleHeight(), 400 * 417 / 641.0, 1e-9);

    // Back at step 0 the page is one unit a pixel across its whole width
    // again: a text the page places near its right edge stays on it.
    TextSizeIncrease = 0;
    page.setPixelSize(page.width(), 150);
    ScaleCalcbox();
    EXPECT_EQ(page.width(), 449);
    EXPECT_EQ(page.scaleHeight(), 150);
    // The unit width must return to 449 too; if it stayed at 417 the page would still be enlarged
    // at step 0.
    EXPECT_EQ(page.scaleWidth(), 449);
    EXPECT_DOUBLE_EQ(page.pixelsPerUnitX(), 1.0);
}

TEST_F(TopicFrameTest, ActivationAppliesTheStoredStateAndClosesTheSharedWindows)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 2);
    // The second topic stores mask 31 and leaves its buttons on the toolbar. Showing the first
    // again must bring back its own mask 8, which gives buttons 4, 6 and 7.
    openTopic(QStringLiteral("FrameTest2"), 0);
    registry().show(QStringLiteral("Theory"));
    registry().show(QStringLiteral("CalcForm"));
    NumberFormatMode = -1;

    registry().show(topic);
    EXPECT_EQ(ActiveTopicForm, topic);
    EXPECT_EQ(NumberFormatMode, 0);
    EXPECT_EQ(visibleToolbarButtons(), (QList<int>{4, 6, 7}));
    // Activating a topic unloads these windows, whereas a value button or a click on the picture
    // only hides them.
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("Theory")));
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("CalcForm")));
}

TEST_F(TopicFrameTest, ToolWindowKeepsItsSizeAndTheToolbar)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 0);
    Form* calculator = openForm(QStringLiteral("TB_TestCalc"));
    ASSERT_EQ(ActiveTopicForm, calculator);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
    registry().show(QStringLiteral("Theory"));
    const int width = calculator->widthTwips();
    ToolbarFlag2 = -1;
    // Set directly so that the calculator is the window the next call acts on, whatever showing
    // Theory did to the global.
    ActiveTopicForm = calculator;

    // Mask 31 would show buttons 1 to 7 for a topic window. With a calculator active the call must
    // leave the toolbar, the width and the shared windows alone.
    ApplyToolbarState(31);
    EXPECT_EQ(calculator->widthTwips(), width);
    EXPECT_EQ(ToolbarFlag2, -1);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("Theory")));
    (void)topic;
}

TEST_F(TopicFrameTest, ValueButtonFollowsTheEntryProtocol)
{
    FrameTestTopic* topic = openTopic();
    registry().show(QStringLiteral("CalcForm"));
    topic->pressValueButton(1);
    EXPECT_EQ(ActiveTopicForm, topic);
    EXPECT_EQ(ActiveInputLabel, topic->InputLabel(1));
    EXPECT_EQ(InputValueType, QStringLiteral("Voltage."));
    EXPECT_EQ(InputSuppressed, 0);
    // The calculation window is hidden but still loaded, which is why it can be looked up here.
    EXPECT_FALSE(registry().loadedForm(QStringLiteral("CalcForm"))->isShown());
    EXPECT_TRUE(registry().isLoaded(QStringLiteral("InputForm")));
}

TEST_F(TopicFrameTest, LabelChangeTakesOneValueOnlyWhileEntryIsOpen)
{
    FrameTestTopic* topic = openTopic();
    // Writes while InputSuppressed is set are the window's own.
    topic->InputLabel(2)->setCaption(QStringLiteral("ignored"));
    EXPECT_TRUE(topic->entered.isEmpty());

    // Clearing the flag is what a value button does when it opens an entry; here it is done by
    // hand to test the label alone.
    InputSuppressed = 0;
    topic->InputLabel(2)->setCaption(QStringLiteral("taken"));
    ASSERT_EQ(topic->entered.size(), 1); // its own rewrite of the label took nothing
    EXPECT_EQ(topic->entered[0].first, 2);
    EXPECT_EQ(InputSuppressed, -1);      // results ran
}

TEST_F(TopicFrameTest, EnteredValueReachesTheWindowThroughTheValueEntryWindow)
{
    FrameTestTopic* topic = openTopic();
    ASSERT_TRUE(enterValue(topic, 0, QStringLiteral("47")));
    ASSERT_EQ(topic->entered.size(), 1);
    // The text 47 arrives as the number 47.0, paired with the index of the label it was entered
    // for.
    EXPECT_EQ(topic->entered[0], std::make_pair(0, 47.0));
    EXPECT_EQ(InputSuppressed, -1);
    EXPECT_EQ(topic->redraws.last().subTopic, 0);
}

TEST_F(TopicFrameTest, PictureClickHidesTheSharedWindows)
{
    FrameTestTopic* topic = openTopic();
    for (const char* name : {"Theory", "CalcForm", "Plotform"})
        registry().show(QString::fromLatin1(name));
    emit topic->Picture1->clicked();
    EXPECT_FALSE(registry().loadedForm(QStringLiteral("Theory"))->isShown());
    EXPECT_FALSE(registry().loadedForm(QStringLiteral("CalcForm"))->isShown());
    // A click leaves the plot window open unless the topic has its graph flag set, which the
    // second half turns on.
    EXPECT_TRUE(registry().loadedForm(QStringLiteral("Plotform"))->isShown());

    topic->graph = true;
    emit topic->Picture1->clicked();
    EXPECT_FALSE(registry().loadedForm(QStringLiteral("Plotform"))->isShown());
}

TEST_F(TopicFrameTest, TheoryButtonFillsTheNotes)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 2);
    // Sub-topic 2 has no third note, so this old text must be cleared, not carried over into the
    // notes.
    TheoryText3 = QStringLiteral("old");
    topic->TheoryButton();
    EXPECT_EQ(notesTexts(), (QStringList{QStringLiteral("First note of 2."), QStringLiteral("Second note."), QString(),
                                         QStringLiteral("Fourth note.")}));
    ASSERT_TRUE(registry().isLoaded(QStringLiteral("Theory")));
    EXPECT_EQ(registry().loadedForm(QStringLiteral("Theory"))->caption(),
              QStringLiteral("FRAME TEST:   Calculations Only."));
}

TEST_F(TopicFrameTest, SubTopicOutOfRangeDrawsNothing)
{
    // No texts exist for number 9. The window still opens, with only the fixed part of its
    // caption, and entry ends up suppressed as after a normal load.
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 9);
    ASSERT_NE(topic, nullptr);
    EXPECT_FALSE(topic->calls.contains(QStringLiteral("draw 9")));
    EXPECT_EQ(topic->caption(), QStringLiteral("FRAME TEST:   "));
    EXPECT_EQ(InputSuppressed, -1);
}

} // namespace
