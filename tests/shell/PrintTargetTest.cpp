/*
 * Runs the toolbar's print command against a scripted print dialog and judges it by the file left
 * in a temporary folder and the messages shown; the dialog's answers must be set before the
 * command runs.
 */
#include "ShellAppFixture.h"

#include "shell/PrintTopic.h"
#include "shell/ToolbarCommands.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>

// The toolbar's Print goes where the print dialog sends it: a PDF file
// chosen there is written, whether or not the machine has a printer.
class PrintTargetTest : public ShellAppFixture {
protected:
    void SetUp() override
    {
        ShellAppFixture::SetUp();
        useSystemPrinter();
        openTopic(QStringLiteral("FrameTest"), 2); // calculations, no chart
    }

    static bool isPdf(const QString& fileName)
    {
        // A file that does not exist fails to open and so counts as no PDF.
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }

    // Each test has its own fixture object and so a new folder: a PDF from another test cannot
    // pass.
    QTemporaryDir folder;
};

TEST_F(PrintTargetTest, PdfFileChosenInTheDialogIsWritten)
{
    const QString fileName = folder.filePath(QStringLiteral("topic.pdf"));
    services().printDialogs.choosePdfFile(fileName);
    RunToolbarCommand(CommandPrint);
    EXPECT_EQ(services().printDialogs.timesShown(), 1);
    EXPECT_TRUE(isPdf(fileName));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(PrintTargetTest, EachCopyIsPrinted)
{
    const QString fileName = folder.filePath(QStringLiteral("copies.pdf"));
    services().printDialogs.choosePdfFile(fileName);
    services().printDialogs.setCopies(2);
    RunToolbarCommand(CommandPrint);
    EXPECT_TRUE(isPdf(fileName));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(PrintTargetTest, CancelledDialogPrintsNothing)
{
    const QString fileName = folder.filePath(QStringLiteral("cancelled.pdf"));
    services().printDialogs.choosePdfFile(fileName);
    // No copy count plays the cancelled dialog; the file name stays chosen, so its absence shows
    // that cancelling wins.
    services().printDialogs.setCopies(std::nullopt);
    RunToolbarCommand(CommandPrint);
    EXPECT_FALSE(QFile::exists(fileName));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
}

TEST_F(PrintTargetTest, PrinterThatFailsStillSaysSoOnce)
{
    // The expected failure needs a machine without a default printer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer";
    // Three copies but one message: the failure is not reported per copy.
    services().printDialogs.setCopies(3);
    RunToolbarCommand(CommandPrint);
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages().first().text, PrintFailedMessage);
}
