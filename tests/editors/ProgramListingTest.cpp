#include "ProgrammingFixture.h"

#include "platform/QtPrinter.h"
#include "shell/PrintTopic.h"

#include <QFile>

namespace {

using platform::PrintedItem;

class ProgramListing : public ProgrammingFixture {
protected:
    platform::QtPrinter* printer() const { return dynamic_cast<platform::QtPrinter*>(platform::services().printer); }

    // The texts of the last document after its header (caption, date).
    QVector<PrintedItem> listed() const
    {
        QVector<PrintedItem> texts;
        for (const PrintedItem& item : printer()->printedItems()) {
            if (item.kind == PrintedItem::Text)
                texts << item;
        }
        return texts.size() >= 2 ? texts.mid(2) : QVector<PrintedItem>();
    }

    QStringList listedTexts() const
    {
        QStringList texts;
        for (const PrintedItem& item : listed())
            texts << item.text;
        return texts;
    }
};

TEST_F(ProgramListing, PrintsHeaderThenOneLinePerProgramLine)
{
    ASSERT_TRUE(open());
    ASSERT_NE(printer(), nullptr);
    window->setProgramText(QStringLiteral("  START\r\nPRINT 1\r\nFINISH  "));
    services().clipboard.setText(QStringLiteral("keep me"));
    window->Toolbar1_ButtonClick(3);

    const QVector<PrintedItem> items = printer()->printedItems();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0].text, QStringLiteral("BASIC Programming."));
    EXPECT_EQ(items[0].position, QPointF(1000, 1250));
    EXPECT_EQ(items[0].font.name, QStringLiteral("Arial"));
    EXPECT_EQ(items[0].font.points, 10);
    EXPECT_TRUE(items[1].text.startsWith(QStringLiteral("Date: "))) << items[1].text.toStdString();
    EXPECT_TRUE(items[1].text.contains(QStringLiteral("    Time: ")));
    EXPECT_EQ(items[1].position, QPointF(6500, 1550));
    EXPECT_EQ(listedTexts(), (QStringList{"START", "PRINT 1", "FINISH"}));
    EXPECT_EQ(items[2].position, QPointF(1000, 2100));
    EXPECT_EQ(items[3].position.x(), 1000);
    EXPECT_GT(items[3].position.y(), items[2].position.y());
    EXPECT_DOUBLE_EQ(items[4].position.y() - items[3].position.y(), items[3].position.y() - items[2].position.y());
    EXPECT_TRUE(QFile::exists(printFileName()));
    // Printing leaves the clipboard alone.
    EXPECT_EQ(services().clipboard.text(), QStringLiteral("keep me"));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(ProgramListing, CommentLinesWrapInSmallerTypeFromThereOn)
{
    ASSERT_TRUE(open());
    const QString words = QStringLiteral("REM ") + QStringLiteral("word ").repeated(29) + QStringLiteral("end");
    ASSERT_GE(words.size(), 150);
    window->setProgramText(QStringLiteral("START\r\n") + words + QStringLiteral("\r\nFINISH"));
    window->Toolbar1_ButtonClick(3);

    const QVector<PrintedItem> items = listed();
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].font.points, 10);
    // The first piece ends at the last blank before position 100.
    const qsizetype cut = words.left(99).lastIndexOf(QLatin1Char(' '));
    EXPECT_EQ(items[1].text, words.left(cut));
    EXPECT_EQ(items[1].font.points, 9);
    EXPECT_EQ(items[2].text.trimmed(), words.mid(cut + 1));
    EXPECT_EQ(items[2].font.points, 9);
    EXPECT_DOUBLE_EQ(items[2].position.y() - items[1].position.y(), 200);
    EXPECT_EQ(items[3].text, QStringLiteral("FINISH"));
    EXPECT_EQ(items[3].font.points, 9);
}

TEST_F(ProgramListing, CommentWithoutBlanksIsCutAndFinishes)
{
    ASSERT_TRUE(open());
    const QString dashes = QStringLiteral("REM") + QString(250, QLatin1Char('-'));
    window->setProgramText(dashes + QStringLiteral("\r\nNAMEREM = 1"));
    window->Toolbar1_ButtonClick(3);
    const QStringList texts = listedTexts();
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts.join(QString()).remove(QLatin1Char(' ')), dashes + QStringLiteral("NAMEREM=1"));
    for (const QString& text : texts)
        EXPECT_LT(text.size(), 100);
}

TEST_F(ProgramListing, LongListingGoesOnOverFurtherPages)
{
    ASSERT_TRUE(open());
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("PRINT %1").arg(i);
    window->setProgramText(lines.join(QStringLiteral("\r\n")));
    window->Toolbar1_ButtonClick(3);

    const QVector<PrintedItem> items = listed();
    EXPECT_EQ(listedTexts(), lines);
    constexpr double A4Height = 16838; // twips
    int page = 1;
    for (const PrintedItem& item : items) {
        EXPECT_LE(item.position.y() + printer()->lineHeight(item.font), A4Height) << item.text.toStdString();
        if (item.page != page) {
            EXPECT_EQ(item.page, page + 1);
            EXPECT_EQ(item.position, QPointF(1000, 1000)) << "a new page starts at the top";
            page = item.page;
        }
    }
    EXPECT_GE(page, 2);
}

TEST_F(ProgramListing, RunPaneListingKeepsItsEmptyFirstAndLastLine)
{
    ASSERT_TRUE(open());
    window->RunProg->setPlainText(QStringLiteral("\n1\nA"));
    window->Toolbar1_ButtonClick(4);
    EXPECT_EQ(listedTexts(), (QStringList{"", "1", "A", ""}));
}

TEST_F(ProgramListing, CancelledDialogPrintsNothingAndAFailureSaysSo)
{
    ASSERT_TRUE(open());
    services().printDialogs.setCopies(std::nullopt);
    window->Toolbar1_ButtonClick(3);
    EXPECT_FALSE(QFile::exists(printFileName()));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());

    services().printDialogs.setCopies(1);
    platform::Printer* saved = platform::services().printer;
    platform::services().printer = nullptr;
    window->Toolbar1_ButtonClick(4);
    platform::services().printer = saved;
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages().first().text, PrintFailedMessage);
}

TEST_F(ProgramListing, PdfFileChosenInTheDialogIsWrittenWithoutAPrinter)
{
    ASSERT_TRUE(open());
    useSystemPrinter();
    const QString fileName = printFileName() + QStringLiteral(".chosen.pdf");
    services().printDialogs.choosePdfFile(fileName);
    window->setProgramText(QStringLiteral("START\r\nPRINT 1\r\nFINISH"));
    window->Toolbar1_ButtonClick(3);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(5), "%PDF-");
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

} // namespace
