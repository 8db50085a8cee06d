/*
 * Checks how the shared windows load, fill, size and place themselves from the shell state. A test
 * sets globals such as ActiveTopicForm, the TheoryText strings or TextSizeIncrease, shows a window
 * through the registry, then reads back its contents, its size and ClipboardKind. window() only
 * loads a form hidden, while activate() shows it, and it is on activation that a window takes up
 * the state. A test that wants a second refresh therefore hides the window before showing it
 * again.
 */
#include "SharedWindowsFixture.h"

#include "shell/CalcForm.h"
#include "shell/Plotform.h"
#include "shell/Printing.h"
#include "shell/SubText.h"
#include "shell/Theory.h"

#include <QLabel>

namespace {

// Window sizes come back in whole pixels: within one pixel of the twips set.
constexpr int OnePixel = platform::TwipsPerPixel;

// Adds the centring check to the shared fixture. The window's actual size goes into the sum, so it
// must already be sized when the check runs.
class SharedWindowsTest : public SharedWindowsFixture {
protected:
    // Where a window centred in the host's main window stands.
    void expectCentred(const Form& form)
    {
        // With the host 12000 twips high, a window 5250 high stands at (12000 - 5250) / 2 = 3375.
        // One pixel of slack covers the rounding to whole pixels.
        EXPECT_NEAR(form.topTwips(), (host.mainHeight - form.heightTwips()) / 2.0, OnePixel);
        EXPECT_NEAR(form.leftTwips(), (host.mainWidth - form.widthTwips()) / 2.0, OnePixel);
    }
};

TEST_F(SharedWindowsTest, EachWindowCountsFromLoadToUnloadAndLoadsAgainFresh)
{
    for (const char* name : {"CalcForm", "Theory", "SubText", "Plotform", "Printing"}) {
        SCOPED_TRACE(name);
        // The count is set back for each name because the previous pass ends with its window
        // loaded again and the count at 4.
        ShellWindowCount = 3;
        Form* form = window(name);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->isMdiChild()) << "a window of its own, not a child of the main window";
        EXPECT_FALSE(form->isShown()) << "referring to it loads it hidden";
        EXPECT_EQ(ShellWindowCount, 4);
        window(name); // referring again does not load it twice
        EXPECT_EQ(ShellWindowCount, 4);
        ASSERT_TRUE(registry->unload(form));
        EXPECT_EQ(ShellWindowCount, 3);
        // Lets the unloaded form really be destroyed before the name is used again, so the next
        // reference has to build a new one.
        deliverDeferredDeletes();
        window(name);
        EXPECT_EQ(ShellWindowCount, 4);
    }
}

TEST_F(SharedWindowsTest, DesignCaptions)
{
    // The windows are only loaded here, not activated, so these are the captions they are built
    // with. Plotform is left out; its caption comes from the active topic and has its own test.
    EXPECT_EQ(window("CalcForm")->caption(), QStringLiteral("Calculations."));
    EXPECT_EQ(window("Theory")->caption(), QStringLiteral("Topic Theory."));
    EXPECT_EQ(window("SubText")->caption(), QStringLiteral("SubText"));
    EXPECT_EQ(window("Printing")->caption(), QStringLiteral("Form1"));
}

TEST_F(SharedWindowsTest, CalculationsWindowShowsASnapshotOfTheActivePage)
{
    SampleTopic* topic = openTopic();
    ASSERT_NE(topic, nullptr);
    // The window follows the page size. At 15 twips to the pixel, 449 pixels make 6735 twips and
    // 300 make 4500; the expected 7085 by 5250 adds a margin of 350 and 750.
    topic->Calcbox->setPixelSize(449, 300);
    topic->Calcbox->setCurrentPoint(QPointF(5, 5));
    topic->Calcbox->print(QStringLiteral("page text"));
    const QImage page = topic->Calcbox->image();
    // Set away from 0 so that the check below proves activation resets it.
    NumberFormatMode = -1;

    auto* calc = activate<CalcForm>("CalcForm");
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(ClipboardKind, 1);
    EXPECT_EQ(NumberFormatMode, 0);
    EXPECT_EQ(calc->snapshot(), page);
    EXPECT_EQ(calc->CalcPicture->pixmap().size(), page.size());
    EXPECT_NEAR(calc->widthTwips(), 7085, OnePixel);
    EXPECT_NEAR(calc->heightTwips(), 5250, OnePixel);
    expectCentred(*calc);

    // A snapshot: later drawing on the page does not reach it.
    topic->Calcbox->cls();
    EXPECT_EQ(calc->snapshot(), page);
}

TEST_F(SharedWindowsTest, CalculationsWindowKeepsItsPictureWhenTheActiveWindowHasNoPage)
{
    SampleTopic* topic = openTopic();
    ASSERT_NE(topic, nullptr);
    auto* calc = activate<CalcForm>("CalcForm");
    ASSERT_NE(calc, nullptr);
    const QImage shown = calc->snapshot();
    // Position and size, in twips, are packed into one rectangle so that a single comparison
    // covers the four numbers.
    const QRect place(calc->leftTwips(), calc->topTwips(), calc->widthTwips(), calc->heightTwips());

    registry->hide(calc);
    // This window has no Calcbox to copy. Activation must still set ClipboardKind, which is why it
    // is zeroed first, but picture, size and place stay as they were.
    ActiveTopicForm = registry->show(QStringLiteral("TB_Bare"));
    ClipboardKind = 0;
    registry->show(calc);
    EXPECT_EQ(ClipboardKind, 1);
    EXPECT_EQ(calc->snapshot(), shown);
    EXPECT_EQ(QRect(calc->leftTwips(), calc->topTwips(), calc->widthTwips(), calc->heightTwips()), place);

    // No active window at all must be handled in the same way as one without a page.
    ActiveTopicForm = nullptr;
    registry->hide(calc);
    registry->show(calc);
    EXPECT_EQ(calc->snapshot(), shown);
}

TEST_F(SharedWindowsTest, NotesWindowJoinsTheParagraphsAndSizesToThemByZoomStep)
{
    TheoryText1 = QStringLiteral("One.");
    TheoryText2 = QStringLiteral("Two.");
    // An empty paragraph keeps its separators, so two of them meet and four line breaks stand
    // between "Two." and "Four.".
    TheoryText3 = QString();
    TheoryText4 = QStringLiteral("Four.");
    struct Case {
        double zoom;
        int labelWidth;
        double points;
        int windowWidth;
    };
    // Steps 1 and 2 give the same layout. In both layouts the window is 550 twips wider than the
    // label: 7935 + 550 = 8485 and 10000 + 550 = 10550.
    for (const Case& c : {Case{0, 7935, 10, 8485}, Case{2, 10000, 14, 10550}, Case{1, 10000, 14, 10550}}) {
        SCOPED_TRACE(c.zoom);
        TextSizeIncrease = c.zoom;
        ClipboardKind = 0;
        registry->hide(QStringLiteral("Theory"));
        auto* notes = activate<Theory>("Theory");
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ(ClipboardKind, 2);
        EXPECT_EQ(notes->Theorylabel->caption(), QStringLiteral("One.\n\nTwo.\n\n\n\nFour."));
        EXPECT_NEAR(platform::twipsFromPixels(notes->Theorylabel->width()), c.labelWidth, OnePixel);
        EXPECT_DOUBLE_EQ(notes->Theorylabel->font().pointSizeF(), c.points);
        EXPECT_NEAR(notes->widthTwips(), c.windowWidth, OnePixel);
        // The wrapped height depends on the font, so it is measured, and only the fixed margins
        // around it are tested: 1100 twips for the window and 400 for the picture box.
        const int labelHeight = platform::twipsFromPixels(notes->Theorylabel->height());
        EXPECT_NEAR(notes->heightTwips(), labelHeight + 1100, 2 * OnePixel);
        EXPECT_NEAR(platform::twipsFromPixels(notes->Picture1->height()), labelHeight + 400, OnePixel);
        expectCentred(*notes);
    }
}

TEST_F(SharedWindowsTest, NotesWindowGrowsWithItsTextAndKeepsEmptyParagraphs)
{
    auto* notes = activate<Theory>("Theory");
    ASSERT_NE(notes, nullptr);
    // Four empty paragraphs joined by three separators of two line breaks give six breaks.
    EXPECT_EQ(notes->Theorylabel->caption(), QStringLiteral("\n\n\n\n\n\n"));
    const int emptyHeight = notes->heightTwips();
    EXPECT_GT(notes->Theorylabel->height(), 0);

    // Builds "word " sixty times, 300 characters, too long for one line of the label.
    TheoryText1 = QString(60, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word "));
    registry->hide(notes);
    registry->show(notes);
    EXPECT_GT(notes->heightTwips(), emptyHeight) << "the long paragraph wraps onto several lines";
}

TEST_F(SharedWindowsTest, ClipboardKindOutlivesTheWindowThatSetIt)
{
    activate("Theory");
    EXPECT_EQ(ClipboardKind, 2);
    // The kind is shell state and not the window's own, so code that reads it cannot take it to
    // mean that the window is still loaded.
    registry->unload(QStringLiteral("Theory"));
    EXPECT_EQ(ClipboardKind, 2);
}

TEST_F(SharedWindowsTest, TextWindowSizesToItsTextWithoutTouchingOrMovingIt)
{
    // Loaded hidden first, so that text and position can be set before the first activation, which
    // must change neither.
    auto* text = window<SubText>("SubText");
    ASSERT_NE(text, nullptr);
    text->SubTextLabel->setCaption(QStringLiteral("A single text."));
    text->setLeftTwips(1500);
    text->setTopTwips(900);
    TheoryText1 = QStringLiteral("not for this window");
    activate("SubText");
    EXPECT_EQ(ClipboardKind, 4);
    EXPECT_EQ(text->SubTextLabel->caption(), QStringLiteral("A single text."));
    EXPECT_EQ(text->leftTwips(), 1500);
    EXPECT_EQ(text->topTwips(), 900);
    // The same width as the notes window at zoom step 0.
    EXPECT_NEAR(text->widthTwips(), 8485, OnePixel);
}

TEST_F(SharedWindowsTest, GraphWindowTakesTheTopicsCaptionAndSizesByZoomStep)
{
    SampleTopic* topic = openTopic(3);
    ASSERT_NE(topic, nullptr);
    struct Case {
        double zoom;
        int width, height, chartWidth, chartHeight;
    };
    for (const Case& c : {Case{0, 7990, 6450, 7890, 5135}, Case{2, 11835, 9310, 11735, 7995}}) {
        SCOPED_TRACE(c.zoom);
        TextSizeIncrease = c.zoom;
        registry->hide(QStringLiteral("Plotform"));
        // The caption is built from this form's heading and sub-topic title, so it must be set
        // before the window is activated.
        ActiveTopicForm = topic;
        auto* plot = activate<Plotform>("Plotform");
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(ClipboardKind, 3);
        EXPECT_EQ(plot->caption(), QStringLiteral("SAMPLE TOPIC:   Sub-topic 3."));
        // At both steps the window is larger than its chart by the same margins: 100 twips in
        // width and 1315 in height, as in 7990 - 7890 and 6450 - 5135.
        EXPECT_NEAR(plot->widthTwips(), c.width, OnePixel);
        EXPECT_NEAR(plot->heightTwips(), c.height, OnePixel);
        expectCentred(*plot);
        EXPECT_NEAR(platform::twipsFromPixels(plot->MSChart1->width()), c.chartWidth, OnePixel);
        EXPECT_NEAR(platform::twipsFromPixels(plot->MSChart1->height()), c.chartHeight, OnePixel);
        // These widths are in pixels, unlike the twips above, so the 15 here is 15 pixels.
        EXPECT_EQ(plot->Picture2->width(), plot->width() - 15);
        EXPECT_EQ(plot->Picture2->height(), plot->height() - 15);
        // The strip stands visible one pixel below the chart, in front of it.
        EXPECT_FALSE(plot->Picture1->isHidden());
        EXPECT_EQ(plot->Picture1->y(), plot->MSChart1->y() + plot->MSChart1->height() + 1);
        // Qt paints sibling widgets in child order, so the last child lies on top.
        EXPECT_EQ(plot->Picture2->children().last(), plot->Picture1);
    }
}

TEST_F(SharedWindowsTest, PrintWindowHoldsAWhitePictureAndIsNeverShown)
{
    auto* printing = window<Printing>("Printing");
    ASSERT_NE(printing, nullptr);
    // An exact comparison works here because both sizes are whole pixels: 7935 / 15 = 529 and 4875
    // / 15 = 325.
    EXPECT_EQ(platform::twipsFromPixels(printing->Picture1->width()), 7935);
    EXPECT_EQ(platform::twipsFromPixels(printing->Picture1->height()), 4875);
    EXPECT_EQ(printing->Picture1->backColour(), QColor(Qt::white));
    EXPECT_FALSE(printing->isShown());
}

} // namespace
