/*
 * Exercises the random source, the Windows-1252 conversions, the printers and the replaceable
 * dialogs, each test on objects of its own. The dialog tests share one pattern: a ServicesOverride
 * puts its fakes behind services(), the calls go through services() as a program's would, and the
 * answers are scripted and the requests read back on the fakes object. The fakes serve only while
 * that object lives, so it must stay in scope until the last check on them. The printer tests
 * drive a printer directly, in the order begin, print, then end or cancel.
 */
#include "platform/PdfPrinter.h"
#include "platform/QtPrinter.h"
#include "platform/QtServices.h"
#include "platform/RandomSource.h"
#include "platform/TestDoubles.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace platform;

namespace {

// ---- Random numbers ----------------------------------------------------

std::vector<float> draw(RandomSource& random, int n)
{
    std::vector<float> numbers;
    // Each call advances the source, so a second draw from the same source continues the sequence
    // instead of repeating it.
    for (int i = 0; i < n; ++i)
        numbers.push_back(random.next());
    return numbers;
}

TEST(RandomSourceTest, NumbersLieInTheHalfOpenUnitRange)
{
    RandomSource random(7);
    double sum = 0;
    for (float r : draw(random, 20000)) {
        ASSERT_GE(r, 0.0f);
        // The upper bound is strict: a number just below 1 can round up to 1.0f when it is
        // narrowed to float, and that must not get out.
        ASSERT_LT(r, 1.0f);
        sum += r;
    }
    // The mean of 20000 uniform numbers strays from 0.5 by about 0.002 (0.289 / sqrt(20000)), so
    // 0.02 leaves roughly ten times that, and the fixed seed makes the outcome repeatable.
    EXPECT_NEAR(sum / 20000, 0.5, 0.02);
}

TEST(RandomSourceTest, SeedRepeatsASequence)
{
    // The second source starts from another seed, so equal sequences can only come from the seed()
    // call.
    RandomSource a(42), b(1);
    b.seed(42);
    EXPECT_EQ(draw(a, 10), draw(b, 10));
}

TEST(RandomSourceTest, ReseedingInTheSameSecondNeverRestartsASequence)
{
    ServicesOverride fakes; // the clock stands still
    RandomSource random(3);
    std::set<std::vector<float>> sequences;
    for (int i = 0; i < 50; ++i) {
        random.randomize();
        sequences.insert(draw(random, 4));
    }
    // A set keeps equal sequences once, so a size of 50 means that no two of the reseedings gave
    // the same four numbers.
    EXPECT_EQ(sequences.size(), 50u);
}

TEST(RandomSourceTest, ReseedingMixesInTheTime)
{
    // Both sources start from the same seed, which leaves the argument of randomize() as the only
    // cause of a difference.
    RandomSource a(9), b(9);
    a.randomize(1000);
    b.randomize(2000);
    EXPECT_NE(draw(a, 4), draw(b, 4));
}

// ---- Windows-1252 --------------------------------------------------------

TEST(Windows1252Test, EveryByteRoundTrips)
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    const QString text = fromWindows1252(bytes);
    ASSERT_EQ(text.size(), 256);
    // Starts as the opposite of the expected result, so the check passes only if the conversion
    // really writes the flag.
    bool lossless = false;
    EXPECT_EQ(toWindows1252(text, &lossless), bytes);
    EXPECT_TRUE(lossless);
}

TEST(Windows1252Test, ProgramCharactersHaveTheirCodes)
{
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    // The codes 0x80 to 0x9F are where Windows-1252 departs from Latin-1: 0x80 is the euro sign,
    // not a control character. 0x8D has no character assigned and maps to the control code of the
    // same number, which lets every byte survive a round trip.
    const Case cases[] = {{176, u'°'}, {178, u'²'}, {181, u'µ'}, {215, u'×'}, {248, u'ø'}, {166, u'¦'},
                          {0x80, u'€'}, {0x96, u'–'}, {0x93, u'“'}, {0x8D, 0x008D}};
    for (const Case& c : cases) {
        EXPECT_EQ(fromWindows1252(QByteArray(1, static_cast<char>(c.byte))), QString(QChar(c.unicode))) << int(c.byte);
        EXPECT_EQ(toWindows1252(QString(QChar(c.unicode))), QByteArray(1, static_cast<char>(c.byte))) << int(c.byte);
    }
}

TEST(Windows1252Test, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    bool lossless = true;
    // Each character without a code becomes exactly one question mark, so the six characters give
    // six bytes; the flag is the only sign that text was lost.
    EXPECT_EQ(toWindows1252(QStringLiteral("σ = 1Ω"), &lossless), QByteArray("? = 1?"));
    EXPECT_FALSE(lossless);
}

TEST(Windows1252Test, FileRoundTripKeepsBytesAndLineEnds)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("program.ZOL"));
    const QString text = QStringLiteral("\"START\r\nPRINT 25°, 4.7µF × 2\r\nFINISH\"\r\n");
    ASSERT_TRUE(writeWindows1252File(name, text));

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // UTF-8 would need two bytes for each of the degree, micro and times signs, and a translated
    // line end would add a carriage return; either would make the file longer than the text.
    EXPECT_EQ(file.size(), text.size()); // one byte a character
    file.close();

    const std::optional<QString> read = readWindows1252File(name);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, text);
    EXPECT_FALSE(readWindows1252File(dir.filePath(QStringLiteral("missing.ZOL"))).has_value());
    // A missing folder is not created; the write reports failure.
    EXPECT_FALSE(writeWindows1252File(dir.filePath(QStringLiteral("no/such/folder.ZOL")), text));
}

// ---- Printing ------------------------------------------------------------

TEST(PdfPrinterTest, DocumentBecomesAPdfFileAndKeepsWhatWasPlaced)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("page.pdf"));
    PdfPrinter printer(name);
    const PrinterFont title{QStringLiteral("Verdana"), 12, false, false};
    QImage drawing(701, 405, QImage::Format_RGB32);
    drawing.fill(Qt::blue);

    ASSERT_TRUE(printer.beginDocument(QStringLiteral("OHM'S LAW")));
    EXPECT_TRUE(printer.isPrinting());
    EXPECT_TRUE(printer.printText(QPointF(1000, 650), QStringLiteral("OHM'S LAW:   Current."), title));
    EXPECT_TRUE(printer.printImage(QPointF(600, 1150), drawing));
    EXPECT_TRUE(printer.printImage(QPointF(6500, 13000), drawing, QSizeF(4200, 2568)));
    // A position that is not a number is refused and leaves no record, which is why three items,
    // not four, are expected below.
    EXPECT_FALSE(printer.printText(QPointF(std::nan(""), 0), QStringLiteral("x"), title));
    // Positions are in twips, 1440 to the inch. The last image ends at 13000 + 2568 = 15568, and
    // the page must reach beyond that.
    EXPECT_GT(printer.pageSize().height(), 13000 + 2568);
    EXPECT_TRUE(printer.endDocument());
    EXPECT_FALSE(printer.isPrinting());

    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    EXPECT_GT(file.size(), 1000);

    // The record of placed items outlives the document, so it can be read after endDocument().
    const QVector<PrintedItem>& items = printer.printedItems();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].kind, PrintedItem::Text);
    EXPECT_EQ(items[0].text, QStringLiteral("OHM'S LAW:   Current."));
    EXPECT_EQ(items[0].position, QPointF(1000, 650));
    EXPECT_EQ(items[0].font.points, 12);
    // Without a given size an image takes 15 twips a pixel, that is 96 pixels to the inch: 701 x
    // 405 pixels become 10515 x 6075 twips.
    EXPECT_EQ(items[1].size, QSizeF(701 * 15, 405 * 15)); // own size: 15 twips a pixel
    EXPECT_EQ(items[2].size, QSizeF(4200, 2568));
}

TEST(PdfPrinterTest, CancelledDocumentLeavesNoFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("cancelled.pdf"));
    PdfPrinter printer(name);
    ASSERT_TRUE(printer.beginDocument(QStringLiteral("x")));
    // Something is placed first, so that cancelling has content to discard.
    printer.printText(QPointF(600, 8000), QStringLiteral("notes"), PrinterFont());
    printer.cancelDocument();
    EXPECT_FALSE(printer.isPrinting());
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_FALSE(printer.endDocument());
    EXPECT_FALSE(printer.printText(QPointF(0, 0), QStringLiteral("late"), PrinterFont()));
}

TEST(PdfPrinterTest, LineHeightGrowsWithTheFont)
{
    // No document is begun: a line can be measured before printing starts.
    PdfPrinter printer(QStringLiteral("unused.pdf"));
    const double nine = printer.lineHeight({QStringLiteral("Verdana"), 9, false, false});
    const double twelve = printer.lineHeight({QStringLiteral("Verdana"), 12, false, false});
    // A point is 20 twips, so the 9-point em is 180 and the line height must lie between 180 and
    // 288.
    EXPECT_GT(nine, 9 * 20);       // a line is taller than the font's em
    EXPECT_LT(nine, 9 * 20 * 1.6);
    EXPECT_GT(twelve, nine);
}

TEST(SystemPrinterTest, WithoutAPrinterNoDocumentBegins)
{
    // The refusal can only be seen where Qt finds no default printer, so the test is skipped
    // elsewhere.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    QtPrinter printer;
    EXPECT_FALSE(printer.beginDocument(QStringLiteral("x")));
    EXPECT_FALSE(printer.isPrinting());
    EXPECT_FALSE(printer.printText(QPointF(0, 0), QStringLiteral("x"), PrinterFont()));
    printer.cancelDocument(); // harmless
}

// ---- Dialog stand-ins --------------------------------------------------

TEST(RecordingMessageBoxesTest, RecordsMessagesAndAnswersFromTheScript)
{
    ServicesOverride fakes;
    // One answer is scripted for three messages. The first takes it; after that the fake falls
    // back on a default that suits the buttons, Ok for a plain message and Yes for a yes-or-no
    // question.
    fakes.messageBoxes.scriptAnswer(MessageAnswer::No);

    MessageBoxes& boxes = *services().messageBoxes;
    EXPECT_EQ(boxes.show(QStringLiteral("Save changes?"), QStringLiteral("Programming"), MessageButtons::YesNoCancel,
                         MessageIcon::Question),
              MessageAnswer::No);
    EXPECT_EQ(boxes.show(QStringLiteral("Input changed.")), MessageAnswer::Ok);
    EXPECT_EQ(boxes.show(QStringLiteral("Again?"), QString(), MessageButtons::YesNo), MessageAnswer::Yes);

    const auto& messages = fakes.messageBoxes.messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0].text, QStringLiteral("Save changes?"));
    EXPECT_EQ(messages[0].title, QStringLiteral("Programming"));
    EXPECT_EQ(messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(messages[1].title, QString());
}

TEST(ServicesOverrideTest, PutsThePreviousServicesBack)
{
    // Held as a copy, because a reference into the current services would change along with them
    // and the comparisons would prove nothing.
    const Services before = services();
    {
        ServicesOverride fakes;
        EXPECT_EQ(services().messageBoxes, &fakes.messageBoxes);
        EXPECT_EQ(services().clipboard, &fakes.clipboard);
        // The printer is not replaced, so a test that prints through services() under an override
        // still reaches the previous one.
        EXPECT_EQ(services().printer, before.printer);
        services().clipboard->setText(QStringLiteral("notes"));
        EXPECT_EQ(fakes.clipboard.text(), QStringLiteral("notes"));
    }
    EXPECT_EQ(services().messageBoxes, before.messageBoxes);
    EXPECT_EQ(services().clipboard, before.clipboard);
    EXPECT_EQ(services().random, before.random);
}

TEST(ScriptedDialogsTest, AnswerFromTheScriptThenCancel)
{
    ServicesOverride fakes;
    // Saving and opening draw on the same script: the save takes the only name, and the open then
    // gets an empty string, as from a cancelled dialog. Both requests are recorded all the same.
    fakes.fileDialogs.scriptFileName(QStringLiteral("/tmp/a.ZOL"));
    fakes.inputBoxes.scriptAnswer(QStringLiteral("12"));
    EXPECT_EQ(services().fileDialogs->saveFileName(QStringLiteral("Save"), QStringLiteral("ZOL Text Files|*.ZOL"),
                                                   QStringLiteral("*.ZOL")),
              QStringLiteral("/tmp/a.ZOL"));
    EXPECT_EQ(services().fileDialogs->openFileName(QStringLiteral("Open"), QStringLiteral("ZOL Text Files|*.ZOL")),
              QString());
    EXPECT_EQ(services().inputBoxes->ask(QStringLiteral("Amount")), QStringLiteral("12"));
    EXPECT_EQ(services().inputBoxes->ask(QStringLiteral("Discount")), QString());
    ASSERT_EQ(fakes.fileDialogs.requests().size(), 2);
    EXPECT_TRUE(fakes.fileDialogs.requests()[0].save);
    EXPECT_EQ(fakes.fileDialogs.requests()[1].filter, QStringLiteral("ZOL Text Files|*.ZOL"));
    EXPECT_EQ(fakes.inputBoxes.prompts(), (QStringList{QStringLiteral("Amount"), QStringLiteral("Discount")}));

    fakes.printDialogs.setCopies(std::nullopt);
    EXPECT_FALSE(services().printDialogs->choose().has_value());
}

TEST(QtFileFilterTest, PipeFiltersBecomeQtFilters)
{
    EXPECT_EQ(qtFileFilter(QStringLiteral("ZOL Text Files|*.ZOL")), QStringLiteral("ZOL Text Files (*.ZOL)"));
    // The parts between pipes go in pairs, a description and its patterns. Semicolons between
    // patterns become blanks, and the pairs are joined by two semicolons, the separator Qt
    // expects.
    EXPECT_EQ(qtFileFilter(QStringLiteral("Text|*.txt;*.text|All Files|*.*")),
              QStringLiteral("Text (*.txt *.text);;All Files (*.*)"));
    EXPECT_EQ(qtFileFilter(QString()), QString());
}

} // namespace
