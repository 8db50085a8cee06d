/*
 * Tests how topic windows are sized for the height of the main window, and then what each toolbar
 * command does to the window in front. The sizing is a table of heights and results; the commands
 * start from the default zoom state and run through RunToolbarCommand, which acts on
 * ActiveTopicForm. FrameTestTopic records the size, zoom step and drawing height of its redraws,
 * so a test clears that list before a command and reads from it what was drawn and in which order.
 * The zoom step and the remembered size are global: a window takes the remembered size when it
 * opens, so tests set these values before openTopic().
 */
#include "ShellAppFixture.h"

#include "library/DrawingState.h"
#include "shell/AnswerMode.h"
#include "shell/MDIForm1.h"
#include "shell/ToolbarCommands.h"

#include <QMdiSubWindow>
#include <cmath>

namespace {

// ---- First sizing for the screen ------------------------------------------

struct ScreenCase {
    // Height of the main window in twips, the value the sizing is given.
    double height;
    int16_t width;
    int16_t rememberedHeight;
    double zoom;
};

// Runs without the application. The sizing writes global variables, so they are put back after
// each case and nothing carries over to other tests.
class SizeTopicWindowsForScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override { TextSizeIncrease = 0; }
    void TearDown() override
    {
        TextSizeIncrease = 0;
        RememberedFormWidth = RememberedFormHeight = 0;
    }
};

TEST_P(SizeTopicWindowsForScreenTest, GivesTheTableSize)
{
    const ScreenCase& c = GetParam();
    SizeTopicWindowsForScreen(c.height);
    EXPECT_EQ(RememberedFormWidth, c.width);
    EXPECT_EQ(RememberedFormHeight, c.rememberedHeight);
    EXPECT_EQ(TextSizeIncrease, c.zoom);
}

// Heights come in pairs around each boundary. A step multiplies the width by 1.2 and the height by
// 1.18 (10875 x 8055 becomes 13050 x 9505), and is taken once three quarters of the main window's
// height reach the present height: 0.75 x 10740 = 8055, while 10739 falls just short. Step 6 is
// the last, however tall the window. Not-a-number compares false with any limit and ends at the
// default size.
INSTANTIATE_TEST_SUITE_P(
    ByMainWindowHeight, SizeTopicWindowsForScreenTest,
    ::testing::Values(ScreenCase{0, 10875, 8055, 0}, ScreenCase{10739, 10875, 8055, 0},
                      ScreenCase{10740, 13050, 9505, 2}, ScreenCase{12673, 13050, 9505, 2},
                      ScreenCase{12674, 15660, 11216, 3}, ScreenCase{14954, 15660, 11216, 3},
                      ScreenCase{14955, 18792, 13235, 4}, ScreenCase{17646, 18792, 13235, 4},
                      ScreenCase{17647, 22550, 15617, 5}, ScreenCase{20822, 22550, 15617, 5},
                      ScreenCase{20823, 27060, 18428, 6}, ScreenCase{1.0e9, 27060, 18428, 6},
                      ScreenCase{std::nan(""), 10875, 8055, 0}));

// There is no step 1: the first enlargement goes from 0 to 2, and from there the steps go up by
// one.
TEST(ZoomStepTest, SkipsOne)
{
    EXPECT_EQ(NextZoomStep(0), 2.0);
    EXPECT_EQ(NextZoomStep(2), 3.0);
    EXPECT_EQ(NextZoomStep(5), 6.0);
}

// ---- The commands ---------------------------------------------------------

class ToolbarCommandsTest : public DefaultZoomFixture {
protected:
    // A main window tall enough for one scale-up of a default window.
    void makeMainWindowTall()
    {
        mainWindow().showNormal();
        // 1100 pixels are 16500 twips at 15 to the pixel. Three quarters of that, 12375, is more
        // than the 8055 of a default window, so a scale-up is allowed.
        mainWindow().resize(1400, 1100);
    }

    // Whether a redraw drew the output picture: the default size, laid out
    // for zoom step 0 (the drawing's height in units grows with the step).
    static bool drewForOutput(const FrameTestTopic& topic)
    {
        constexpr double StepZeroScaleHeight = 405;
        // Size and drawing height must match in the same redraw. A window can have the default
        // size and still be laid out for a larger step, and that picture would not count as the
        // output.
        for (const FrameTestTopic::Redraw& redraw : topic.redraws) {
            if (redraw.widthTwips == 10875 && redraw.heightTwips == 8055
                && redraw.pictureScaleHeight == StepZeroScaleHeight)
                return true;
        }
        return false;
    }
};

TEST_F(ToolbarCommandsTest, StartUpCodeOnlyEnablesTheButtons)
{
    const int16_t width = RememberedFormWidth;
    // Switched off first, so that finding it enabled afterwards is the work of the command.
    mainWindow().setToolbarButtonEnabled(3, false);
    RunToolbarCommand(CommandStartUp);
    EXPECT_TRUE(mainWindow().toolbarButtonEnabled(3));
    EXPECT_EQ(RememberedFormWidth, width);
    EXPECT_TRUE(visibleToolbarButtons().isEmpty());
    // The refresh of the calculations window that precedes the other commands is left out for this
    // code, so that window is not even loaded.
    EXPECT_FALSE(registry().isLoaded(QStringLiteral("CalcForm")));
}

TEST_F(ToolbarCommandsTest, EveryCommandFirstRefreshesTheCalculationsCaptionAndTheNotes)
{
    FrameTestTopic* topic = openTopic();
    // Emptied after the topic has opened, so the text found below must come from the command.
    TheoryText1.clear();
    RunToolbarCommand(CommandNotes);
    // The notes command has no use for this window itself; it is loaded because the common
    // beginning gives it the topic's caption.
    Form* calculations = registry().loadedForm(QStringLiteral("CalcForm"));
    ASSERT_NE(calculations, nullptr);
    EXPECT_EQ(calculations->caption(), topic->caption());
    EXPECT_EQ(TheoryText1, QStringLiteral("First note of 0."));
    EXPECT_EQ(registry().loadedForm(QStringLiteral("Theory"))->caption(), topic->caption());
    EXPECT_TRUE(registry().loadedForm(QStringLiteral("Theory"))->isShown());
}

TEST_F(ToolbarCommandsTest, CalculationsShowTheCalculationsWindowOnATopic)
{
    openTopic();
    // Answers are switched on beforehand to show that the command turns them off again on an
    // ordinary topic and opens the window instead.
    ShowAnswers = -1;
    RunToolbarCommand(CommandCalculations);
    EXPECT_EQ(ShowAnswers, 0);
    ASSERT_TRUE(registry().isLoaded(QStringLiteral("CalcForm")));
    EXPECT_TRUE(registry().loadedForm(QStringLiteral("CalcForm"))->isShown());
}

TEST_F(ToolbarCommandsTest, CalculationsRedrawAnAlgebraWindowWithTheAnswers)
{
    FrameTestTopic* laws = openTopic(QStringLiteral("Laws"));
    // Opening the window already ran Proc_1 once. With the list cleared, the entry looked for
    // below proves a second run.
    laws->calls.clear();
    RunToolbarCommand(CommandCalculations);
    EXPECT_EQ(ShowAnswers, -1);
    // The answers are the Laws window's alone.
    EXPECT_TRUE(answersShownIn(laws));
    EXPECT_FALSE(answersShownIn(openTopic()));
    EXPECT_TRUE(laws->calls.contains(QStringLiteral("defaults 0"))); // Proc_1 ran again
    const Form* calculations = registry().loadedForm(QStringLiteral("CalcForm"));
    // Either state will do: the common beginning may have loaded the window, but it must not be on
    // the screen.
    EXPECT_TRUE(!calculations || !calculations->isShown());
}

TEST_F(ToolbarCommandsTest, GraphShowsTheGraphWindow)
{
    openTopic();
    RunToolbarCommand(CommandGraph);
    ASSERT_TRUE(registry().isLoaded(QStringLiteral("Plotform")));
    EXPECT_TRUE(registry().loadedForm(QStringLiteral("Plotform"))->isShown());
}

TEST_F(ToolbarCommandsTest, ScaleUpFromStepZeroEnlargesAndCentresAtTheTop)
{
    makeMainWindowTall();
    FrameTestTopic* topic = openTopic();
    ASSERT_EQ(TextSizeIncrease, 0.0);
    const int width = topic->widthTwips();
    const int height = topic->heightTwips();
    // Disabled as a marker: the ending shared by the commands enables the buttons, so its state
    // afterwards tells whether that ending was reached.
    mainWindow().setToolbarButtonEnabled(2, false);
    topic->redraws.clear();

    RunToolbarCommand(CommandScaleUp);
    EXPECT_EQ(TextSizeIncrease, 2.0);
    // A default window grows from 10875 x 8055 to about 13050 x 9505. The tolerance of 15 twips is
    // one pixel, since windows sit on whole pixels.
    EXPECT_NEAR(topic->widthTwips(), width * 1.2, 15);
    EXPECT_NEAR(topic->heightTwips(), height * 1.18, 15);
    EXPECT_EQ(topic->topTwips(), 0);
    EXPECT_NEAR(topic->leftTwips(), mainWindow().mainWidthTwips() / 2.0 - topic->widthTwips() / 2.0, 15);
    EXPECT_EQ(RememberedFormWidth, topic->widthTwips());
    EXPECT_EQ(RememberedFormHeight, topic->heightTwips());
    EXPECT_TRUE(mainWindow().toolbarButtonEnabled(2));
    // The drawing draws at step 0, enlarged with its window.
    ASSERT_FALSE(topic->redraws.isEmpty());
    EXPECT_EQ(topic->redraws.last().zoom, 0.0);
}

TEST_F(ToolbarCommandsTest, ScaleUpIsRefusedOnceTheWindowIsTooTall)
{
    // Three quarters of the main window's height is below 8055 twips.
    FrameTestTopic* topic = openTopic();
    const QRect before(topic->leftTwips(), topic->topTwips(), topic->widthTwips(), topic->heightTwips());
    const int16_t remembered = RememberedFormHeight;
    mainWindow().setToolbarButtonEnabled(2, false);

    // The fixture's main window is 700 pixels or 10500 twips high. Three quarters of that are
    // 7875, less than 8055, so the command returns before it changes anything.
    RunToolbarCommand(CommandScaleUp);
    EXPECT_EQ(TextSizeIncrease, 0.0);
    EXPECT_EQ(QRect(topic->leftTwips(), topic->topTwips(), topic->widthTwips(), topic->heightTwips()), before);
    EXPECT_EQ(RememberedFormHeight, remembered);
    EXPECT_FALSE(mainWindow().toolbarButtonEnabled(2)); // no common ending
}

TEST_F(ToolbarCommandsTest, ScaleDownReturnsToTheDefaultSizeInPlace)
{
    makeMainWindowTall();
    FrameTestTopic* topic = openTopic();
    RunToolbarCommand(CommandScaleUp);
    ASSERT_EQ(TextSizeIncrease, 2.0);
    // Moved away from the centred place the scale-up chose, so that a scale-down which centres the
    // window again would be noticed.
    topic->setLeftTwips(300);
    mainWindow().setToolbarButtonEnabled(2, false);

    RunToolbarCommand(CommandScaleDown);
    EXPECT_EQ(TextSizeIncrease, 0.0);
    EXPECT_EQ(topic->widthTwips(), 10875);
    EXPECT_EQ(topic->heightTwips(), 8055);
    EXPECT_EQ(topic->leftTwips(), 300);
    EXPECT_EQ(RememberedFormWidth, 10875);
    EXPECT_EQ(RememberedFormHeight, 8055);
    EXPECT_EQ(topic->Calcbox->height(), 120); // redrawn: the sub-topic set its own page height
    EXPECT_FALSE(mainWindow().toolbarButtonEnabled(2));
}

TEST_F(ToolbarCommandsTest, ScaleDownSetsThePageBeforeRedrawing)
{
    FrameTestTopic* topic = openTopic(QStringLiteral("FrameTest"), 1);
    // Sub-topic 1 no longer exists: its redraw draws nothing, and the page
    // shows how the command left it.
    topic->table.resize(1);
    TextSizeIncrease = 3;
    topic->redraws.clear();
    RunToolbarCommand(CommandScaleDown);
    EXPECT_TRUE(topic->redraws.isEmpty());
    EXPECT_EQ(topic->Calcbox->height(), 346);
    EXPECT_EQ(topic->Calcbox->scaleHeight(), 346);
    EXPECT_EQ(topic->Calcbox->scaleWidth(), 417);
}

TEST_F(ToolbarCommandsTest, ScaleDownLeavesAToolWindowAlone)
{
    Form* calculator = openForm(QStringLiteral("TB_TestCalc"));
    ASSERT_EQ(ActiveTopicForm, calculator);
    const int width = calculator->widthTwips();
    const int height = calculator->heightTwips();
    // A step that a scale-down on a topic window would change, so its survival shows that the
    // command passed the tool window by.
    TextSizeIncrease = 3;
    RunToolbarCommand(CommandScaleDown);
    EXPECT_EQ(TextSizeIncrease, 3.0);
    EXPECT_EQ(calculator->widthTwips(), width);
    EXPECT_EQ(calculator->heightTwips(), height);
}

TEST_F(ToolbarCommandsTest, PrintDrawsAtTheDefaultSizeThenRestoresTheZoom)
{
    TextSizeIncrease = 3;
    RememberedFormWidth = 13050;
    // 9510 twips are exactly 634 pixels, so the window can take this height without rounding; the
    // 9505 of the sizing table would not fit whole pixels.
    RememberedFormHeight = 9510;
    FrameTestTopic* topic = openTopic();
    ASSERT_EQ(topic->widthTwips(), 13050);
    topic->redraws.clear();

    RunToolbarCommand(CommandPrint);
    EXPECT_TRUE(drewForOutput(*topic));
    ASSERT_FALSE(topic->redraws.isEmpty());
    // The last redraw is the one that restores the window. Its size has to be the zoomed one,
    // after the output was drawn at 10875 x 8055.
    EXPECT_EQ(topic->redraws.last().widthTwips, 13050);
    EXPECT_EQ(topic->redraws.last().heightTwips, 9510);
    EXPECT_EQ(TextSizeIncrease, 3.0);
    EXPECT_EQ(RememberedFormWidth, 13050);
    EXPECT_FALSE(Form::busyPointer());
}

TEST_F(ToolbarCommandsTest, CopyDrawsAtTheDefaultSizeThenRestoresTheZoom)
{
    TextSizeIncrease = 2;
    RememberedFormWidth = 13050;
    RememberedFormHeight = 9510;
    FrameTestTopic* topic = openTopic();
    topic->redraws.clear();
    RunToolbarCommand(CommandCopy);
    // At least one redraw for the output and one to bring the zoomed drawing back.
    ASSERT_GE(topic->redraws.size(), 2);
    EXPECT_TRUE(drewForOutput(*topic));
    EXPECT_EQ(TextSizeIncrease, 2.0);
    EXPECT_EQ(topic->widthTwips(), 13050);
    EXPECT_EQ(ClipboardKind, 0);
}

// Counts over the whole record of message boxes, which is not cleared in between, so the numbers
// expected by the tests are running totals.
int timesShown(const platform::RecordingMessageBoxes& boxes, const QString& text)
{
    int count = 0;
    for (const auto& message : boxes.messages())
        count += message.text == text;
    return count;
}

TEST_F(ToolbarCommandsTest, OutputAndZoomRedrawsDoNotRepeatTheDrawingsMessage)
{
    TextSizeIncrease = 2;
    RememberedFormWidth = 13050;
    RememberedFormHeight = 9510;
    FrameTestTopic* topic = openTopic();
    const QString note = QStringLiteral("Value out of range.");
    // Set after the window has opened, so the opening draw did not raise it and the count starts
    // from zero.
    topic->message = note;
    topic->results(); // the entry that raised it: the user answers it here
    EXPECT_EQ(timesShown(messageBoxes(), note), 1);

    // Print and copy only lay the drawing out again, at the default size
    // and back: the message the user dismissed does not return.
    for (int16_t output : {CommandPrint, CommandCopy}) {
        RunToolbarCommand(output);
        EXPECT_EQ(timesShown(messageBoxes(), note), 1) << output;
    }
    // Nor does zooming bring it back.
    for (int16_t zoom : {CommandScaleDown, CommandScaleUp, CommandScaleDown}) {
        topic->redraws.clear();
        RunToolbarCommand(zoom);
        // The main window is too low for a scale-up here, so that command is refused and need not
        // redraw. The scale-downs must redraw, or the check on the message would prove nothing.
        if (zoom == CommandScaleDown) {
            EXPECT_FALSE(topic->redraws.isEmpty());
        }
        EXPECT_EQ(timesShown(messageBoxes(), note), 1) << zoom;
    }
    // The window stands at the default size after the last scale-down, so Proc_1 has to resize it.
    // That resize must not add a second redraw, nor a second message.
    RememberedFormWidth = 13050;
    RememberedFormHeight = 9510;
    topic->redraws.clear();
    topic->Proc_1(); // takes the remembered size, then draws once
    EXPECT_EQ(topic->redraws.size(), 1);
    EXPECT_EQ(timesShown(messageBoxes(), note), 2);
    topic->results(); // a new entry: its own action
    EXPECT_EQ(timesShown(messageBoxes(), note), 3);
}

// A window the user dragged to its own size and place comes back from
// print and copy exactly as it was, whatever size the zoom buttons last
// remembered (another window's); the output is the default-size picture at
// zoom step 0, also when the window had the default height already.
TEST_F(ToolbarCommandsTest, OutputPutsTheWindowBackAtItsOwnSizePlaceAndZoom)
{
    // Left, top, width and height in pixels, turned into twips by the factor 15 below. The second
    // frame is 537 pixels high, which is 8055 twips, the default height, so going to the output
    // size leaves its height unchanged and the drawing has to be laid out anew for step 0 all the
    // same.
    const QRect ownFrames[] = {{200, 90, 900, 740}, {150, 40, 870, 537}};
    makeMainWindowTall();
    processEvents();
    TextSizeIncrease = 2;
    FrameTestTopic* topic = openTopic();
    for (const QRect& own : ownFrames) {
        ASSERT_TRUE(topic->setWidthTwips(own.width() * 15));
        ASSERT_TRUE(topic->setHeightTwips(own.height() * 15));
        ASSERT_TRUE(topic->setLeftTwips(own.left() * 15));
        ASSERT_TRUE(topic->setTopTwips(own.top() * 15));
        // The drawing's height in units depends on the zoom step, so comparing it at the end shows
        // that the layout came back along with the size.
        const double ownScaleHeight = topic->Picture1->scaleHeight();
        for (int16_t output : {CommandPrint, CommandCopy}) {
            SCOPED_TRACE(testing::Message() << own.height() << " " << output);
            RememberedFormWidth = 13050; // another window's zoomed size
            RememberedFormHeight = 9510;
            topic->redraws.clear();
            RunToolbarCommand(output);
            EXPECT_TRUE(drewForOutput(*topic));
            EXPECT_EQ(QRect(topic->leftTwips(), topic->topTwips(), topic->widthTwips(), topic->heightTwips()),
                      QRect(own.left() * 15, own.top() * 15, own.width() * 15, own.height() * 15));
            EXPECT_EQ(TextSizeIncrease, 2.0);
            ASSERT_FALSE(topic->redraws.isEmpty());
            // The final redraw must already see the restored frame; a drawing made before the size
            // was back would stay wrong on the screen.
            EXPECT_EQ(topic->redraws.last().widthTwips, own.width() * 15);
            EXPECT_EQ(topic->redraws.last().pictureScaleHeight, ownScaleHeight);
        }
    }
}

// Print and copy from a maximised or minimised window give the picture and
// the page of the window at its default size, as from a normal window; the
// window stays as it is on the screen, at its own layout and zoom step.
TEST_F(ToolbarCommandsTest, OutputFromAMaximisedOrMinimisedWindowIsTheNormalWindowsPictureAndPage)
{
    makeMainWindowTall();
    processEvents();
    TextSizeIncrease = 2;
    RememberedFormWidth = 13050;
    RememberedFormHeight = 9510;
    FrameTestTopic* topic = openTopic();
    // Copies first and prints second, and returns the size of the picture with the printed page,
    // so one comparison covers both kinds of output.
    auto output = [&] {
        RunToolbarCommand(CommandCopy);
        const QSize picture = services().clipboard.image().size();
        RunToolbarCommand(CommandPrint);
        return std::pair{picture, printedPage()};
    };
    const auto normal = output();
    // Two empty results would compare equal, so the reference from the normal window must hold
    // something.
    ASSERT_FALSE(normal.first.isEmpty());
    ASSERT_FALSE(normal.second.isEmpty());

    QMdiSubWindow* frame = topic->subWindow();
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        SCOPED_TRACE(state);
        frame->setWindowState(state);
        processEvents();
        // Read after the events of the state change have run, so these are the settled positions
        // the window must return to.
        const QRect frameOnScreen = frame->geometry();
        const QRect client = topic->geometry();
        const double scaleHeight = topic->Picture1->scaleHeight();
        topic->redraws.clear();
        const auto fromState = output();
        EXPECT_EQ(fromState.first, normal.first);
        EXPECT_EQ(fromState.second, normal.second);
        // Tested as a flag, because the window state can carry others beside it, such as the one
        // for the active window.
        EXPECT_TRUE(frame->windowState() & state);
        EXPECT_EQ(frame->geometry(), frameOnScreen);
        EXPECT_EQ(topic->geometry(), client);
        EXPECT_EQ(topic->Picture1->scaleHeight(), scaleHeight);
        EXPECT_EQ(TextSizeIncrease, 2.0);
        // Back to normal, so that the minimised round does not start from a maximised window.
        frame->showNormal();
        processEvents();
    }
}

TEST_F(ToolbarCommandsTest, CommandsWithoutAnActiveWindowOnlyEnableTheButtons)
{
    ActiveTopicForm = nullptr;
    for (int16_t code : {1, 2, 3, 4, 5, 6, 7, 10, 99}) {
        // Disabled anew for each code, since the command before it may have enabled the button.
        mainWindow().setToolbarButtonEnabled(1, false);
        RunToolbarCommand(code);
        // The two scale commands return without the common ending when there is no window to
        // scale, so nothing is asked of the button for them.
        if (code != CommandScaleDown && code != CommandScaleUp) {
            EXPECT_TRUE(mainWindow().toolbarButtonEnabled(1)) << code;
        }
    }
    EXPECT_EQ(TextSizeIncrease, 0.0);
}

TEST_F(ToolbarCommandsTest, ResizeRedrawsWithoutTheDrawingsMessage)
{
    FrameTestTopic* topic = openTopic();
    const QString note = QStringLiteral("Check the values.");
    topic->message = note;
    topic->redraws.clear();
    // 900 twips are 60 pixels. The width is changed directly, as by dragging the border, with no
    // toolbar command involved.
    topic->setWidthTwips(topic->widthTwips() + 900);
    processEvents();
    ASSERT_FALSE(topic->redraws.isEmpty()) << "the resize redraws";
    EXPECT_EQ(timesShown(messageBoxes(), note), 0);

    topic->results(); // an entry: the message answers it
    EXPECT_EQ(timesShown(messageBoxes(), note), 1);
    // Changes the other dimension after the message has been shown once, and the total has to stay
    // at 1.
    topic->setHeightTwips(topic->heightTwips() + 600);
    processEvents();
    EXPECT_EQ(timesShown(messageBoxes(), note), 1);
}

} // namespace
