/*
 * Checks CopyToClipboard, which picks what to copy by the global ClipboardKind: 0 the drawing
 * area, 1 the calculations page, 2 the notes, 3 the graph window's chart, 4 the text window's
 * text. SetUp opens a topic and fills the four notes paragraphs, and copyWith then runs one copy
 * over a marker text. A copy that succeeds sets the kind back to 0, and one that fails leaves it
 * as it was. For kind 0 some windows give their chart in place of the drawing.
 */
#include "SharedWindowsFixture.h"

#include "shell/ClipboardCopy.h"
#include "shell/Plotform.h"
#include "shell/SubText.h"
#include "shell/Theory.h"

namespace {

class ClipboardCopyTest : public SharedWindowsFixture {
protected:
    void SetUp() override
    {
        SharedWindowsFixture::SetUp();
        topic = openTopic();
        ASSERT_NE(topic, nullptr);
        TheoryText1 = QStringLiteral("Alpha.");
        TheoryText2 = QStringLiteral("Beta.");
        TheoryText3 = QStringLiteral("Gamma.");
        TheoryText4 = QStringLiteral("Delta.");
    }

    // Copies with a kind set; the clipboard held a marker text before.
    void copyWith(int16_t kind)
    {
        // The marker shows whether the old contents went: an empty text afterwards means the copy
        // cleared the clipboard, not that it was empty from the start.
        services.clipboard.setText(QStringLiteral("old contents"));
        ClipboardKind = kind;
        CopyToClipboard();
    }

    QImage copiedImage() const { return services.clipboard.image(); }
    QString copiedText() const { return services.clipboard.text(); }

    SampleTopic* topic = nullptr;
};

TEST_F(ClipboardCopyTest, KindZeroCopiesTheDrawingArea)
{
    // Cleared first, so that the check below proves the copy itself set CurrentPicture.
    CurrentPicture = nullptr;
    copyWith(0);
    EXPECT_EQ(copiedImage(), topic->Picture1->image());
    // The images being equal is not enough, as two blank ones would be equal too; a known red
    // pixel shows that something was drawn.
    EXPECT_EQ(copiedImage().pixelColor(150, 120), QColor(Qt::red)) << "the drawing as the last redraw left it";
    EXPECT_TRUE(copiedText().isEmpty());
    EXPECT_EQ(CurrentPicture, topic->Picture1);
    EXPECT_EQ(ClipboardKind, 0);
}

TEST_F(ClipboardCopyTest, KindOneCopiesTheCalculationsPage)
{
    copyWith(1);
    EXPECT_EQ(copiedImage(), topic->Calcbox->image());
    EXPECT_EQ(ClipboardKind, 0);
}

TEST_F(ClipboardCopyTest, KindTwoCopiesTheNotesAsTheNotesWindowShowedThem)
{
    activate("Theory"); // joins the paragraphs into its label
    // Activating the notes window also selects kind 2, so a plain copy from there takes the notes.
    ASSERT_EQ(ClipboardKind, 2);
    TheoryText1 = QStringLiteral("changed since"); // not what the window showed
    // Set after the notes window was activated and still expected in the result: the heading is
    // read when copying, while the paragraphs are those joined earlier.
    topic->setCaption(QStringLiteral("OHM'S LAW:   Current."));
    copyWith(2);
    EXPECT_EQ(copiedText(), QStringLiteral("OHM'S LAW:   Current.\n\n\nAlpha.\n\nBeta.\n\nGamma.\n\nDelta."));
    EXPECT_TRUE(copiedImage().isNull());
    EXPECT_EQ(ClipboardKind, 0);

    // The next copy takes the drawing area again.
    CopyToClipboard();
    // No kind is set for this second copy; it relies on the 0 that the first one left.
    EXPECT_EQ(copiedImage(), topic->Picture1->image());
}

TEST_F(ClipboardCopyTest, KindThreeCopiesTheGraphWindowsChartWhateverWindowIsActive)
{
    topic->fillsGraph = true;
    topic->results();
    auto* plot = window<Plotform>("Plotform");
    ASSERT_NE(plot, nullptr);
    // Makes sure the topic, not the graph window, is active, or the test could not show that kind
    // 3 ignores the active window.
    ASSERT_EQ(ActiveTopicForm, topic);
    copyWith(3);
    EXPECT_EQ(copiedImage().size(), plot->MSChart1->size());
    EXPECT_NE(copiedImage(), topic->Picture1->image());
    EXPECT_EQ(ClipboardKind, 0);
}

TEST_F(ClipboardCopyTest, KindFourCopiesTheTextWindowsText)
{
    auto* text = window<SubText>("SubText");
    ASSERT_NE(text, nullptr);
    text->SubTextLabel->setCaption(QStringLiteral("Sub text."));
    copyWith(4);
    // The heading is the active topic's caption, set off by three line breaks as in the notes.
    EXPECT_EQ(copiedText(), topic->caption() + QStringLiteral("\n\n\nSub text."));
    EXPECT_EQ(ClipboardKind, 0);
}

TEST_F(ClipboardCopyTest, AnUnknownKindLeavesTheClipboardEmpty)
{
    for (int16_t kind : {int16_t(5), int16_t(7), int16_t(-1)}) {
        SCOPED_TRACE(kind);
        copyWith(kind);
        EXPECT_TRUE(copiedText().isEmpty());
        EXPECT_TRUE(copiedImage().isNull());
        // An unknown kind goes back to 0, unlike a known kind whose copy fails.
        EXPECT_EQ(ClipboardKind, 0);
    }
}

TEST_F(ClipboardCopyTest, AFailedCopyLeavesTheClipboardClearedAndTheKindAsItWas)
{
    struct Case {
        const char* what;
        Form* active;
        int16_t kind;
    };
    Form* bare = registry->form(QStringLiteral("TB_Bare"));
    const Case cases[] = {
        {"drawing area of a window without one", bare, 0},
        {"calculations page of a window without one", bare, 1},
        {"no active window for the drawing", nullptr, 0},
        {"no active window for the notes heading", nullptr, 2},
        {"no active window for the text heading", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActiveTopicForm = c.active;
        copyWith(c.kind);
        EXPECT_TRUE(copiedText().isEmpty());
        EXPECT_TRUE(copiedImage().isNull());
        // The kind stays, so calling CopyToClipboard again would try the same copy. copyWith sets
        // it anew for each case here.
        EXPECT_EQ(ClipboardKind, c.kind);
    }
}

TEST_F(ClipboardCopyTest, TheGraphingTopicCopiesItsChartOnItsChartSubTopics)
{
    for (int16_t subTopic : {0, 1, 2, 3, 6, 7, 9}) {
        SCOPED_TRACE(subTopic);
        SampleTopic* graphing = openTopic(subTopic, QStringLiteral("Graphing"));
        ASSERT_NE(graphing, nullptr);
        copyWith(0);
        // Sub-topics 2 to 6 show the chart. The list above tries both ends, 2 and 6, and the
        // neighbours just outside, 1 and 7.
        const bool chartPage = subTopic >= 2 && subTopic <= 6;
        if (chartPage)
            EXPECT_EQ(copiedImage().size(), graphing->MSChart1->size());
        else
            EXPECT_EQ(copiedImage(), graphing->Picture1->image());
    }
}

TEST_F(ClipboardCopyTest, TheGraphEditorCopiesItsChartWhileTheChartShows)
{
    auto* editor = dynamic_cast<GraphEditorStandIn*>(registry->show(QStringLiteral("GraphEditor")));
    ASSERT_NE(editor, nullptr);
    ActiveTopicForm = editor;

    editor->setShowsChart(true);
    copyWith(0);
    EXPECT_EQ(copiedImage().size(), editor->MSChart1->size());

    // The same window now gives its drawing, so the choice is made at each copy and not once for
    // the window.
    editor->setShowsChart(false);
    copyWith(0);
    EXPECT_EQ(copiedImage(), editor->Picture1->image());
}

} // namespace
