/*
 * Prints a sample topic and checks what lands on the page, at which position, and what is left
 * behind when printing fails. A recording printer is installed in the global services for each
 * test and keeps every text and image it accepts; printToPdf swaps in a PDF printer for a single
 * print. A topic has to be open and its notes text filled before a print, which prepare does for
 * the sample topic. The paragraph tests call PrintTextBlock directly to pin down line breaks and
 * the position it returns. The last tests cover the scope that keeps the redraws of one output
 * action from repeating a message.
 */
#include "SharedWindowsFixture.h"

#include "platform/PdfPrinter.h"
#include "shell/OutputRedraw.h"
#include "shell/Plotform.h"
#include "shell/PrintTopic.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::PrintedItem;

// A printer that keeps what a document placed and can be told to be
// missing or to fail at its n-th step.
class RecordingPrinter : public platform::Printer {
public:
    // False makes beginDocument refuse, which plays the missing printer.
    bool available = true;
    int failAtStep = 0; // 1 = the first text or image; 0 never
    QVector<PrintedItem> items;
    // Both counters run on over several documents: beginDocument resets the items and the steps
    // but not these.
    int ended = 0;
    int cancelled = 0;

    bool beginDocument(const QString&) override
    {
        // Items are cleared at the start of a document and not at its end, so a test can still
        // read them after the print was ended or cancelled.
        items.clear();
        m_steps = 0;
        m_printing = available;
        return available;
    }
    bool printText(QPointF position, const QString& text, const platform::PrinterFont& font) override
    {
        if (!step())
            return false;
        items.append({PrintedItem::Text, 1, position, QSizeF(), text, font});
        return true;
    }
    bool printImage(QPointF position, const QImage& image, std::optional<QSizeF> size) override
    {
        // The step check comes first, so with failAtStep set a null image uses up a step as well
        // as failing.
        if (!step() || image.isNull())
            return false;
        // Without a requested size the image is recorded at its pixel size converted to twips, the
        // unit of the positions.
        const QSizeF own(platform::twipsFromPixels(image.width()), platform::twipsFromPixels(image.height()));
        items.append({PrintedItem::Image, 1, position, size.value_or(own), QString(), platform::PrinterFont()});
        return true;
    }
    // A fixed height makes positions predictable: the second line of a paragraph at 8000 lies at
    // 8200.
    double lineHeight(const platform::PrinterFont&) const override { return 200; }
    QSizeF pageSize() const override { return QSizeF(11000, 15500); }
    bool newPage() override { return false; }
    bool endDocument() override
    {
        // Ending and cancelling both need an open document and both close it, so one document can
        // raise only one of the two counters.
        if (!m_printing)
            return false;
        m_printing = false;
        ++ended;
        return true;
    }
    void cancelDocument() override
    {
        if (!m_printing)
            return;
        m_printing = false;
        ++cancelled;
    }
    bool isPrinting() const override { return m_printing; }

    QStringList texts() const
    {
        QStringList list;
        for (const auto& item : items) {
            if (item.kind == PrintedItem::Text)
                list << item.text;
        }
        return list;
    }

private:
    // With failAtStep 2 the first step counts to 1, which is below 2, and passes; the second
    // reaches 2 and fails, as does each later one in that document. With 0 nothing is counted.
    // Outside a document each step fails.
    bool step() { return m_printing && (failAtStep == 0 || ++m_steps < failAtStep); }

    bool m_printing = false;
    int m_steps = 0;
};

// Keeps the printing order, so that the tests can find the title as the first text and the drawing
// as the first image.
QVector<PrintedItem> ofKind(const QVector<PrintedItem>& items, PrintedItem::Kind kind)
{
    QVector<PrintedItem> list;
    for (const auto& item : items) {
        if (item.kind == kind)
            list << item;
    }
    return list;
}

class PrintTopicTest : public SharedWindowsFixture {
protected:
    void SetUp() override
    {
        SharedWindowsFixture::SetUp();
        // The services hold a plain pointer and the recorder is a member of this fixture, so
        // TearDown has to put the old printer back before the recorder is destroyed.
        savedPrinter = platform::services().printer;
        platform::services().printer = &recorder;
        // A fatal failure here leaves SetUp before pdfName is set; GoogleTest then does not run
        // the test body.
        ASSERT_TRUE(folder.isValid());
        pdfName = folder.filePath(QStringLiteral("page.pdf"));
    }
    void TearDown() override
    {
        platform::services().printer = savedPrinter;
        SharedWindowsFixture::TearDown();
    }

    // Opens the sample topic with the toolbar flags of a mask and its notes
    // texts filled, as the print command leaves them before printing.
    SampleTopic* prepare(int16_t mask, bool fillsGraph = false)
    {
        SampleTopic* topic = window<SampleTopic>("SampleTopic");
        if (!topic)
            return nullptr;
        // The mask and the graph flag are set before the topic opens, so that they hold from its
        // opening on; the notes are filled last, from the open topic.
        topic->toolbarMask = mask;
        topic->fillsGraph = fillsGraph;
        openTopic();
        topic->TheoryButton();
        return topic;
    }

    // Prints to a PDF file; the items the page placed.
    QVector<PrintedItem> printToPdf()
    {
        platform::PdfPrinter pdf(pdfName);
        platform::services().printer = &pdf;
        PrintActiveForm();
        // The PDF printer lives only inside this method, so the recorder goes back into the
        // services before it is destroyed. The items are returned by value and outlive it.
        platform::services().printer = &recorder;
        return pdf.printedItems();
    }

    bool pdfWritten() const
    {
        QFile file(pdfName);
        // The size limit rejects a file that holds little more than the PDF header.
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 1000;
    }

    QTemporaryDir folder;
    QString pdfName;
    RecordingPrinter recorder;
    platform::Printer* savedPrinter = nullptr;
};

TEST_F(PrintTopicTest, APagePrintsTitleDrawingAndNotes)
{
    SampleTopic* topic = prepare(1 | 2 | 4);
    ASSERT_NE(topic, nullptr);
    // A known text, so that the last check can tell whether printing replaced the clipboard's
    // content.
    services.clipboard.setText(QStringLiteral("copied before"));

    const auto items = printToPdf();
    EXPECT_TRUE(pdfWritten());
    EXPECT_TRUE(messages().isEmpty());

    const auto texts = ofKind(items, PrintedItem::Text);
    const auto images = ofKind(items, PrintedItem::Image);
    // The title and four notes paragraphs, each short enough for one line.
    ASSERT_EQ(texts.size(), 5);
    EXPECT_EQ(texts[0].text, QStringLiteral("SAMPLE TOPIC:   Sub-topic 0."));
    EXPECT_EQ(texts[0].position, QPointF(1000, 650));
    EXPECT_EQ(texts[0].font.name, QStringLiteral("Verdana"));
    EXPECT_EQ(texts[0].font.points, 12);
    EXPECT_FALSE(texts[0].font.bold);
    EXPECT_FALSE(texts[0].font.italic);

    ASSERT_EQ(images.size(), 1) << "no calculations page and no chart for this sub-topic";
    EXPECT_EQ(images[0].position, QPointF(600, 1150));
    // The picture box is measured in pixels and the page in twips, hence the conversion.
    EXPECT_EQ(images[0].size, QSizeF(platform::twipsFromPixels(topic->Picture1->width()),
                                     platform::twipsFromPixels(topic->Picture1->height())));

    // Each short paragraph is one indented line; paragraphs 400 twips apart.
    const QString indent(20, QLatin1Char(' '));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i + 1].text, indent + topic->paragraphs[i]);
        EXPECT_EQ(texts[i + 1].position, QPointF(600, 8000 + 400 * i));
        EXPECT_EQ(texts[i + 1].font.points, 9);
        EXPECT_EQ(texts[i + 1].font.name, QStringLiteral("Verdana"));
    }
    EXPECT_EQ(services.clipboard.text(), QStringLiteral("copied before")) << "the clipboard is the user's";
}

TEST_F(PrintTopicTest, CalculationsPageFollowsTheNotesAndTheChartHasAFixedPlace)
{
    SampleTopic* topic = prepare(31, true);
    ASSERT_NE(topic, nullptr);
    // Thirty letters, each replaced by five characters, give 150. With the indent of 20 that makes
    // 170: the first line breaks after 95 and the other 75 fit on the second.
    topic->paragraphs[1] = QString(30, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("long "));
    // prepare filled the notes from the old paragraph, so they have to be filled again after the
    // change.
    topic->TheoryButton();
    services.clipboard.setText(QStringLiteral("copied before"));
    ASSERT_EQ(window<Plotform>("Plotform")->MSChart1->rowCount(), 5) << "the redraw filled the graph window";

    const auto items = printToPdf();
    EXPECT_TRUE(pdfWritten());
    EXPECT_TRUE(messages().isEmpty());
    const auto texts = ofKind(items, PrintedItem::Text);
    const auto images = ofKind(items, PrintedItem::Image);
    ASSERT_EQ(images.size(), 3);
    // Paragraph 2 (150 characters) takes two lines: notes end at
    // 8000 + 400 + 200 + 400 + 400 + 400.
    EXPECT_EQ(texts.size(), 1 + 5);
    // The sum above is 9800: the calculations picture starts exactly where the notes end.
    EXPECT_EQ(images[1].position, QPointF(600, 9800));
    EXPECT_EQ(images[1].size, QSizeF(platform::twipsFromPixels(topic->Calcbox->width()),
                                     platform::twipsFromPixels(topic->Calcbox->height())));
    EXPECT_EQ(images[2].position, QPointF(6500, 13000));
    EXPECT_EQ(images[2].size, QSizeF(4200, 2568));
    // The print window may stay loaded after a print but must not be left showing.
    EXPECT_TRUE(registry->isLoaded(QStringLiteral("Printing")));
    EXPECT_FALSE(registry->loadedForm(QStringLiteral("Printing"))->isShown());
    EXPECT_EQ(services.clipboard.text(), QStringLiteral("copied before"));
}

TEST_F(PrintTopicTest, TheChartKeepsItsPlaceHoweverLongTheNotes)
{
    SampleTopic* topic = prepare(16, true);
    ASSERT_NE(topic, nullptr);
    // Each paragraph becomes 500 characters, 520 with the indent, and takes six lines. It moves y
    // on by 5 * 200 + 400 = 1400, so the fourth starts at 12200 and its last line lies at 13200,
    // below the top of the chart at 13000.
    for (QString& paragraph : topic->paragraphs)
        paragraph = QString(100, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word "));
    topic->TheoryButton();
    PrintActiveForm();
    const auto images = ofKind(recorder.items, PrintedItem::Image);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[1].position, QPointF(6500, 13000));
    EXPECT_GT(ofKind(recorder.items, PrintedItem::Text).last().position.y(), 13000);
}

TEST_F(PrintTopicTest, TheGraphingTopicPrintsItsChartInPlaceOfTheDrawingOnChartPages)
{
    struct Case {
        int16_t subTopic;
        bool chartPage;
    };
    // The graphing topic offers no graph button: its chart pages print the
    // chart once, in place of the drawing.
    SampleTopic* graphing = window<SampleTopic>("Graphing");
    ASSERT_NE(graphing, nullptr);
    // The mask is set once on this window; the check in the loop makes sure that each opening uses
    // the same window again.
    graphing->toolbarMask = 1 | 2 | 4;
    for (const Case& c : {Case{4, true}, Case{2, true}, Case{0, false}, Case{1, false}, Case{7, false}}) {
        SCOPED_TRACE(c.subTopic);
        ASSERT_EQ(openTopic(c.subTopic, QStringLiteral("Graphing")), graphing);
        graphing->TheoryButton();
        // Each print begins a new document, which clears the recorder, so the items read below
        // belong to this sub-topic alone.
        PrintActiveForm();
        EXPECT_TRUE(messages().isEmpty());
        const auto images = ofKind(recorder.items, PrintedItem::Image);
        const auto texts = ofKind(recorder.items, PrintedItem::Text);
        ASSERT_FALSE(images.isEmpty());
        ASSERT_EQ(texts.size(), 5);
        EXPECT_EQ(images[0].position, QPointF(600, 1150));
        if (c.chartPage) {
            EXPECT_EQ(images[0].size, QSizeF(7935, 4875)) << "the print window's picture box size";
            // The chart ends at 1150 + 4875 = 6025, so the notes start at 6500 here and not at
            // 8000.
            EXPECT_EQ(texts[1].position.y(), 6500);
        } else {
            EXPECT_EQ(images[0].size, QSizeF(platform::twipsFromPixels(graphing->Picture1->width()),
                                             platform::twipsFromPixels(graphing->Picture1->height())));
            EXPECT_EQ(texts[1].position.y(), 8000);
        }
    }
}

TEST_F(PrintTopicTest, WithoutAPrinterOnlyTheMessageShows)
{
    SampleTopic* topic = prepare(31, true);
    ASSERT_NE(topic, nullptr);
    // Taken before the first attempt, to show that a print that cannot begin leaves clipboard,
    // caption and notes text as they were.
    const QImage clipboardBefore = services.clipboard.image();
    const QString captionBefore = topic->caption();
    const QString notesBefore = TheoryText1;

    // A printer that refuses to begin and no printer at all must look the same to the user. The
    // casts give both elements one type, without which the list's type could not be deduced.
    for (platform::Printer* printer : {static_cast<platform::Printer*>(&recorder),
                                       static_cast<platform::Printer*>(nullptr)}) {
        services.messageBoxes.clear();
        recorder.available = false;
        platform::services().printer = printer;
        PrintActiveForm();
        ASSERT_EQ(messages().size(), 1);
        EXPECT_EQ(messages()[0].text, QStringLiteral("There was a problem printing to your printer."));
        EXPECT_TRUE(messages()[0].title.isEmpty()) << "the application's own title";
        EXPECT_EQ(messages()[0].buttons, platform::MessageButtons::Ok);
        EXPECT_TRUE(recorder.items.isEmpty());
        EXPECT_EQ(services.clipboard.image(), clipboardBefore);
        EXPECT_EQ(topic->caption(), captionBefore);
        EXPECT_EQ(TheoryText1, notesBefore);
    }
    EXPECT_FALSE(QFile::exists(pdfName));
}

TEST_F(PrintTopicTest, AFailureWhileBuildingThePageAbandonsIt)
{
    SampleTopic* topic = prepare(31, true);
    ASSERT_NE(topic, nullptr);

    // The graph window and its chart are gone: the PDF document is
    // abandoned and leaves no file.
    services.clipboard.setText(QStringLiteral("no picture"));
    registry->unload(QStringLiteral("Plotform"));
    printToPdf();
    EXPECT_FALSE(QFile::exists(pdfName));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, PrintFailedMessage);
    EXPECT_EQ(services.clipboard.text(), QStringLiteral("no picture")) << "the clipboard is left as it was";

    // A step of the printer fails: the document is cancelled, not ended.
    for (int step : {1, 2, 4}) {
        SCOPED_TRACE(step);
        services.messageBoxes.clear();
        // beginDocument sets the step count back to zero, so each round counts from the first item
        // of its own page.
        recorder.failAtStep = step;
        PrintActiveForm();
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(recorder.ended, 0);
    }
    // One cancel for each of the three rounds; the PDF print above went to its own printer and is
    // not counted here.
    EXPECT_EQ(recorder.cancelled, 3);
}

TEST_F(PrintTopicTest, NotesBeyondTheSixteenBitPageRangeMakeThePrintFail)
{
    SampleTopic* topic = prepare(1);
    ASSERT_NE(topic, nullptr);
    // About 240 lines of 200 twips push y past 32767.
    TheoryText1 = QString(4000, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word "));
    // Between 8000 and 32767 there is room for 123 advances of 200, far fewer than these notes
    // need. The page begun must then be cancelled, although part of it was already placed.
    PrintActiveForm();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text, PrintFailedMessage);
    EXPECT_EQ(recorder.cancelled, 1);
    EXPECT_EQ(recorder.ended, 0);
}

// ---- Notes paragraphs -----------------------------------------------------

class PrintTextBlockTest : public PrintTopicTest {
protected:
    void SetUp() override
    {
        PrintTopicTest::SetUp();
        // These tests call PrintTextBlock without PrintActiveForm, so the document has to be begun
        // here; the recorder refuses each step outside one.
        recorder.beginDocument(QString());
    }

    // Prints a paragraph from y 8000; the lines printed and the y returned.
    QStringList print(const QString& text, int16_t* yAfter = nullptr)
    {
        // The document stays open from one call to the next, so the lines of an earlier paragraph
        // have to be dropped here.
        recorder.items.clear();
        int16_t y = 8000;
        // Lines stay shorter than the 100 passed here. y goes in as the position of the first line
        // and comes back as the place for the next paragraph.
        EXPECT_TRUE(PrintTextBlock(text, 100, y));
        if (yAfter)
            *yAfter = y;
        return recorder.texts();
    }
};

// Joins without a blank at the end: 16 words of four letters give 64 + 15 = 79 characters.
QString words(int count, const QString& word)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << word;
    return list.join(QLatin1Char(' '));
}

TEST_F(PrintTextBlockTest, ParagraphsUpToSeventyNineCharactersTakeOneLine)
{
    const QString indent(20, QLatin1Char(' '));
    struct Case {
        QString text;
        int lines;
    };
    // With the indent of 20, 79 characters make 99 and fit, while 80 make 100 and wrap. The 40
    // words are 199 characters, 219 with the indent: two lines take 95 each and 29 remain for the
    // third.
    const Case cases[] = {
        {QString(), 1},
        {QString(79, QLatin1Char('a')), 1},
        {words(16, QStringLiteral("abcd")), 1},           // 79 characters
        {words(16, QStringLiteral("abcd")) + QLatin1Char('e'), 2}, // 80
        {words(40, QStringLiteral("abcd")), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        int16_t y = 0;
        const QStringList lines = print(c.text, &y);
        ASSERT_EQ(lines.size(), c.lines);
        // Each line but the last moves y by 200 and the last by 400: three lines lead from 8000 to
        // 8800.
        EXPECT_EQ(y, 8000 + 200 * (c.lines - 1) + 400);
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_LT(lines[i].size(), 100);
            EXPECT_EQ(recorder.items[i].position, QPointF(600, 8000 + 200 * i));
        }
        EXPECT_TRUE(lines[0].startsWith(indent));
    }
    // A paragraph that needs no break keeps its blanks; trailing ones go only where a line is
    // broken.
    EXPECT_EQ(print(QString()), QStringList{indent}) << "an empty paragraph prints its indent";
}

TEST_F(PrintTextBlockTest, LinesBreakAtTheLastBlankBeforePositionOneHundred)
{
    // 20 blanks + 15 words of five characters and their blanks reach
    // position 109: "hhhhh" runs across position 100 and moves on whole.
    const QString text = words(15, QStringLiteral("hhhhh"));
    // The indent and 13 words with their blanks fill positions 1 to 98. The next word would take
    // 99 to 103, so the break falls on the blank at 98.
    const QStringList lines = print(text);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString(20, QLatin1Char(' ')) + words(13, QStringLiteral("hhhhh")));
    EXPECT_EQ(lines[1], words(2, QStringLiteral("hhhhh")));

    // Blanks at the start of a continued line stay; the line's trailing
    // blanks go.
    // Blanks at positions 98 to 100: the line ends at 99.
    const QString spaced = words(13, QStringLiteral("hhhhh")) + QStringLiteral("   tail");
    // The words end at 97. The first line takes the blanks at 98 and 99 and loses them as trailing
    // ones; the blank at 100 opens the next line.
    const QStringList spacedLines = print(spaced);
    ASSERT_EQ(spacedLines.size(), 2);
    EXPECT_FALSE(spacedLines[0].endsWith(QLatin1Char(' ')));
    EXPECT_EQ(spacedLines[1], QStringLiteral(" tail"));
}

TEST_F(PrintTextBlockTest, AWordWithoutABreakIsCutHard)
{
    const QString word(250, QLatin1Char('w'));
    const QStringList lines = print(word);
    // The indent alone, then the word in parts of 99 characters.
    ASSERT_EQ(lines.size(), 4);
    // The last blank below position 100 is the indent's own at 20, so the line breaks there and,
    // being all blanks, is trimmed to nothing.
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_EQ(lines[1], QString(99, QLatin1Char('w')));
    EXPECT_EQ(lines[2], QString(99, QLatin1Char('w')));
    EXPECT_EQ(lines[3], QString(52, QLatin1Char('w')));
}

TEST_F(PrintTextBlockTest, APositionBeyondTheSixteenBitRangeFails)
{
    int16_t y = 32600;
    // One line would move y to 32600 + 400 = 33000, more than int16_t holds.
    EXPECT_FALSE(PrintTextBlock(QStringLiteral("fits on one line"), 100, y)) << "y would pass 32767";
    int16_t low = 100;
    EXPECT_TRUE(PrintTextBlock(QStringLiteral("fits"), 100, low));
    EXPECT_EQ(low, 500);
}

// ---- Messages during a redraw for output ------------------------------------

TEST_F(PrintTopicTest, ARedrawForOutputShowsEachMessageOnce)
{
    SampleTopic* topic = prepare(1);
    ASSERT_NE(topic, nullptr);
    // The callback looks the service up at each call, so it reaches whatever is installed at that
    // moment and not a pointer kept from before.
    topic->whileDrawing = [] {
        platform::services().messageBoxes->show(QStringLiteral("Value out of range."), QStringLiteral("Note"),
                                               platform::MessageButtons::Ok, platform::MessageIcon::None);
    };
    services.messageBoxes.clear();
    platform::MessageBoxes* boxes = platform::services().messageBoxes;
    {
        OutputRedrawScope action;
        EXPECT_TRUE(OutputRedrawScope::inProgress());
        topic->results(); // at the default size for the output
        PrintActiveForm();
        {
            // An inner scope must not start afresh: a message already shown under the outer one
            // stays silent here too.
            OutputRedrawScope nested;
            topic->results(); // back at the window's own size
        }
        platform::services().messageBoxes->show(QStringLiteral("Another."), QString(),
                                               platform::MessageButtons::Ok, platform::MessageIcon::None);
    }
    EXPECT_FALSE(OutputRedrawScope::inProgress());
    // The scope must leave the same message service in place that it found.
    EXPECT_EQ(platform::services().messageBoxes, boxes);
    // The repeated text counts once however often the topic was redrawn, while a different text
    // still gets through.
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Value out of range."));
    EXPECT_EQ(messages()[1].text, QStringLiteral("Another."));

    // The next action shows it again.
    topic->results();
    EXPECT_EQ(messages().size(), 3);
}

TEST_F(PrintTopicTest, ARepeatedQuestionGetsTheFirstAnswer)
{
    services.messageBoxes.scriptAnswer(platform::MessageAnswer::No);
    // Stays open to the end of the test, so both questions belong to one action.
    OutputRedrawScope action;
    auto ask = [] {
        return platform::services().messageBoxes->show(QStringLiteral("Go on?"), QString(),
                                                       platform::MessageButtons::YesNo,
                                                       platform::MessageIcon::Question);
    };
    EXPECT_EQ(ask(), platform::MessageAnswer::No);
    EXPECT_EQ(ask(), platform::MessageAnswer::No);
    // The second call got its No without another box being shown.
    EXPECT_EQ(messages().size(), 1);
}

} // namespace
