#include "ProgrammingFixture.h"
#include "support/ModalAnswers.h"
#include "support/Timing.h"

#include "editors/BasicTranslation.h"
#include "editors/ProgramFiles.h"
#include "editors/ServicesScriptHost.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

namespace {

using platform::MessageAnswer;

const QString LB = QStringLiteral("\r\n");

using ProgramRun = ProgrammingFixture;

TEST_F(ProgramRun, EveryShownValueLandsOnALineOfItsOwn)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(run(QStringLiteral("Sub Main()\r\nShow 1\r\nOutput.Show \"A\"\r\nEnd Sub")),
              (QStringList{"", "1", "A"}));
    EXPECT_TRUE(messageBoxes().messages().isEmpty());
    // A BASIC program through its translation, and Clear from the script.
    EXPECT_EQ(run(QStringLiteral("START\r\nPRINT 1\r\nCLEAR\r\nLET X = 2\r\nPRINT X * 3\r\nFINISH")),
              (QStringList{"", "6"}));
    EXPECT_EQ(window->convertedText(), TranslateProgram(window->programText()));
}

TEST_F(ProgramRun, LaterRunRunsTheProgramAddedLast)
{
    ASSERT_TRUE(open());
    run(QStringLiteral("START\r\nPRINT \"first\"\r\nFINISH"));
    EXPECT_EQ(run(QStringLiteral("START\r\nPRINT \"second\"\r\nFINISH")), (QStringList{"", "second"}));
}

// Every run starts with no variables: what an earlier run left (a number,
// a text, a procedure) is not read by the next, so the same program gives
// the same result every time.
TEST_F(ProgramRun, EachRunStartsWithNoVariables)
{
    const struct {
        const char* what;
        const char* before;
        const char* program;
        QStringList lines;
    } cases[] = {
        {"a number", "S = 5", "S = S + 1\r\nPRINT S", {"", "1"}},
        {"a number, with START and FINISH", "START\r\nS = 5\r\nFINISH", "START\r\nS = S + 1\r\nPRINT S\r\nFINISH",
         {"", "1"}},
        {"a text", "N = \"ten\"", "N = N * 2\r\nPRINT N", {"", "0"}},
        {"a procedure", "SUB Hello\r\nPRINT \"old\"\r\nEND SUB\r\nSTART\r\nFINISH",
         "START\r\nPRINT IsEmpty(Hello)\r\nFINISH", {"", "True"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(open());
        run(QString::fromLatin1(c.before));
        const QString program = QString::fromLatin1(c.program);
        EXPECT_EQ(run(program), c.lines);
        EXPECT_EQ(run(program), c.lines) << "the second run of the same program";
        EXPECT_TRUE(messageBoxes().messages().isEmpty())
            << messageBoxes().messages().value(0).text.toStdString();
        messageBoxes().clear();
    }
}

// Programs run one after another in one window: each run shows what its
// own pane holds, and the messages it raises ("title|text").
TEST_F(ProgramRun, PaneLinesRunAsWritten)
{
    ASSERT_TRUE(open());
    const QString noMain = QStringLiteral("^Error in program\\|.*START.*FINISH");
    const QString loop = QStringLiteral("FOR I = 1 TO 3\r\nPRINT I\r\nNEXT");
    const struct {
        const char* what;
        QString program;
        QStringList lines;
        QString message; // a pattern; empty: no message
    } cases[] = {
        {"a pane without START and FINISH runs its lines on the first run", loop, {"", "1", "2", "3"}, {}},
        {"a pane of a procedure alone has nothing to run", "SUB Hello\r\nPRINT \"Hi\"\r\nEND SUB", {""}, noMain},
        {"an empty pane has nothing to run", "", {""}, noMain},
        {"LET without blanks around =", "START\r\nx = 7\r\nLET total=x+1\r\nPRINT total\r\nFINISH", {"", "8"}, {}},
        {"a pane without START and FINISH leaves the earlier program's Main unrun", loop, {"", "1", "2", "3"}, {}},
        {"text joined with + while numbers add",
         "START\r\nname = \"Sam\"\r\nPRINT \"Hello \" + name\r\nPRINT 2 + 3\r\nLET G = \"Hi \" + name + \"!\"\r\n"
         "PRINT G\r\nFINISH",
         {"", "Hello Sam", "5", "Hi Sam!"}, {}},
        {"a sum of texts joins them in PRINT and LET while number texts add",
         "START\r\nname = \"Sam\"\r\nsur = \"Smith\"\r\nPRINT name + sur\r\nLET full = name + sur\r\nPRINT full\r\n"
         "a = \"3\"\r\nb = \"4\"\r\nPRINT a + b\r\nLET c = a + b + 5\r\nPRINT c\r\nPRINT name + 1\r\nFINISH",
         {"", "SamSmith", "SamSmith", "7", "12"}, "^Error in program\\|Type mismatch\nIn Row 12$"},
        {"a script program keeps the language's Type mismatch for a text plus a zero",
         "Sub Main()\r\nShow \"Sam\" + 0 + \"Smith\"\r\nEnd Sub", {""}, "^Error in program\\|Type mismatch\nIn Row 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.program), c.lines) << c.what;
        const QStringList messages = takeMessages();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << c.what << ": " << messages.join(u'/').toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1) << c.what;
            EXPECT_TRUE(QRegularExpression(c.message, QRegularExpression::DotMatchesEverythingOption).match(messages[0]).hasMatch())
                << c.what << ": " << messages[0].toStdString();
        }
    }
}

TEST_F(ProgramRun, StartTextIsReportedAsAnErrorInTheProgram)
{
    ASSERT_TRUE(open());
    window->RunButton_Click();
    const auto& shown = messageBoxes().messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, QStringLiteral("Error in program"));
    EXPECT_EQ(shown[0].buttons, platform::MessageButtons::Ok);
    EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral("\nIn Row 1"))) << shown[0].text.toStdString();
}

TEST_F(ProgramRun, ErrorReportGivesTheRowAndTheColumnOnlyWithBrackets)
{
    ASSERT_TRUE(open());
    const struct {
        QString program;
        QString pattern;
    } cases[] = {
        {"Sub Main()\r\nShow 1\r\nShow 1 / 0\r\nEnd Sub", "^Division by zero\nIn Row 3, column \\d+$"},
        {"START\r\nPRINT 1\r\nPRINT 1 / 0\r\nFINISH", "^Division by zero\nIn Row 3$"},
        {"START\r\nPRINT 1\r\nPRINT (1 / 0)\r\nFINISH", "^Division by zero\nIn Row 3$"},
    };
    for (const auto& c : cases) {
        messageBoxes().clear();
        // What was shown before the error stays.
        EXPECT_EQ(run(c.program), (QStringList{"", "1"}));
        ASSERT_EQ(messageBoxes().messages().size(), 1) << c.program.toStdString();
        const auto& message = messageBoxes().messages().first();
        EXPECT_EQ(message.title, QStringLiteral("Error in program"));
        EXPECT_TRUE(QRegularExpression(c.pattern).match(message.text).hasMatch()) << message.text.toStdString();
    }
}

// The box the user meets: a short message under a longer title is still
// wide enough for the title bar to show the whole title.
TEST_F(ProgramRun, ErrorBoxShowsItsWholeTitle)
{
    ASSERT_TRUE(open());
    platform::QtMessageBoxes realBoxes;
    platform::MessageBoxes* const recording = platform::services().messageBoxes;
    platform::services().messageBoxes = &realBoxes;
    QString title;
    QString text;
    int width = 0;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            width = box->width();
            box->accept();
        }
    });
    run(QStringLiteral("START\r\nPRINT 1 / 0\r\nFINISH"));
    platform::services().messageBoxes = recording;
    EXPECT_EQ(title, QStringLiteral("Error in program"));
    EXPECT_EQ(text, QStringLiteral("Division by zero\nIn Row 2"));
    // More room than the title's own width and a button's: a window manager
    // draws the title larger and bold, beside the icon and the close button.
    const int needed = platform::titleBarWidth(title);
    EXPECT_GT(needed, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 50);
    EXPECT_GE(width, needed);
}

TEST_F(ProgramRun, ProgramThatNeverEndsIsStoppedWhenTheUserSaysSo)
{
    ASSERT_TRUE(open());
    window->scriptHost().setQuestionInterval(20);
    services().messageBoxes.scriptAnswer(MessageAnswer::No);
    services().messageBoxes.scriptAnswer(MessageAnswer::Yes);
    run(QStringLiteral("START\r\nJ = 0\r\nDO UNTIL J = 1\r\nJ = J + 2\r\nLOOP\r\nFINISH"));
    const auto& shown = messageBoxes().messages();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].text, ServicesScriptHost::stopQuestion());
    EXPECT_EQ(shown[0].title, QStringLiteral("BASIC Programming."));
    EXPECT_EQ(shown[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(shown[1].text, ServicesScriptHost::stopQuestion());
    EXPECT_EQ(shown[2].title, QStringLiteral("Error in program"));
    // The window works on after the stop.
    messageBoxes().clear();
    EXPECT_EQ(run(QStringLiteral("START\r\nPRINT 5\r\nFINISH")), (QStringList{"", "5"}));
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A program whose single steps are slow (a Replace over a long text) is
// asked about after the question's time, not after some thousands of steps,
// stops at once on Yes, and shows what it wrote while it runs.
TEST_F(ProgramRun, ARunOfSlowStepsIsStoppedSoonAfterTheQuestionAndShowsItsOutputMeanwhile)
{
    ASSERT_TRUE(open());
    window->scriptHost().setQuestionInterval(300);
    services().messageBoxes.scriptAnswer(MessageAnswer::Yes);
    window->setProgramText(QStringLiteral("Sub Main()\r\nShow \"working\"\r\ns = String(300000, \"a\")\r\n"
                                          "For i = 1 To 2000\r\ns = Replace(s, \"a\", \"a\")\r\nNext\r\n"
                                          "Show \"done\"\r\nEnd Sub"));
    AppFixture::processEvents();
    PaintCounter counter(window->RunProg->viewport());
    QElapsedTimer clock;
    clock.start();
    window->RunButton_Click();
    const qint64 took = clock.elapsed();
    EXPECT_LT(took, timeLimit(2000)) << "stopped within a few seconds";
    const auto& shown = messageBoxes().messages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, ServicesScriptHost::stopQuestion());
    EXPECT_EQ(shown[1].title, QStringLiteral("Error in program"));
    EXPECT_EQ(window->runText(), QStringLiteral("\r\nworking"));
    EXPECT_GE(counter.paints, 1) << "the run pane is painted while the program runs";
}

TEST_F(ProgramRun, ScriptBoxesGoThroughTheProgramsDialogs)
{
    ASSERT_TRUE(open());
    services().inputBoxes.scriptAnswer(QStringLiteral("7"));
    services().messageBoxes.scriptAnswer(MessageAnswer::No);
    EXPECT_EQ(run(QStringLiteral("Sub Main()\r\nX = InputBox(\"How many?\", \"Count\")\r\n"
                                 "Show MsgBox(\"Sure?\", vbYesNo + vbQuestion, \"Check\") & \" \" & X\r\nEnd Sub")),
              (QStringList{"", "7 7"}));
    EXPECT_EQ(services().inputBoxes.prompts(), QStringList{QStringLiteral("How many?")});
    ASSERT_EQ(messageBoxes().messages().size(), 1);
    EXPECT_EQ(messageBoxes().messages()[0].title, QStringLiteral("Check"));
    EXPECT_EQ(messageBoxes().messages()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messageBoxes().messages()[0].icon, platform::MessageIcon::Question);
}

// ---- The samples ------------------------------------------------------------------

struct SampleRun {
    int index;
    QStringList answers; // to the input boxes, in order
    QStringList shown;   // the run pane's lines after the leading empty one
};

QStringList numbers(int first, int last, int step, const std::function<int(int)>& value)
{
    QStringList lines;
    for (int i = first; i <= last; i += step)
        lines << QString::number(value(i));
    return lines;
}

QStringList arrayLines()
{
    QStringList lines;
    for (int j = 1; j <= 25; ++j)
        lines << QStringLiteral("Element %1 holds %2").arg(j).arg(5 * j);
    return lines;
}

TEST_F(ProgramRun, EverySampleRuns)
{
    const SampleRun samples[] = {
        {1, {}, arrayLines()},
        {2, {}, {}},
        {3, {"80", "20"}, {"The discount is 25 percent of the amount."}},
        {4, {"2"}, {"Result 2 is the second answer"}},
        {5, {}, {"Learning", "to", "program", "19", "Learning is fun", "LEARNING TO PROGRAM", "learning to program"}},
        {6, {}, numbers(1, 12, 1, [](int j) { return j; })},
        {7, {}, numbers(2, 24, 2, [](int j) { return j * j; })},
        {8, {}, {"A is less than B"}},
        {9, {"9"}, {"1925"}},
        {10, {}, {"16 48 3 8"}},
        {11, {"3", "4", "5"}, {"12"}},
        {12, {}, {"Hello from the first sub.", "Hello from the second sub.", "42"}},
        {13, {"100"}, {"Sale: 100", "Tax: 17.5"}},
    };
    ASSERT_TRUE(open());
    for (const SampleRun& sample : samples) {
        SCOPED_TRACE(SampleListEntries()[sample.index].toStdString());
        window->Combo1->setListIndex(sample.index);
        ASSERT_EQ(window->programText(), SampleProgram(sample.index));
        for (const QString& answer : sample.answers)
            services().inputBoxes.scriptAnswer(answer);
        const int promptsBefore = static_cast<int>(services().inputBoxes.prompts().size());
        window->RunButton_Click();
        EXPECT_TRUE(messageBoxes().messages().isEmpty())
            << messageBoxes().messages().value(0).text.toStdString();
        messageBoxes().clear();
        EXPECT_EQ(services().inputBoxes.prompts().size() - promptsBefore, sample.answers.size());
        QStringList lines = window->runText().split(LB);
        if (sample.shown.isEmpty()) {
            EXPECT_EQ(window->runText(), QString());
            continue;
        }
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.takeFirst(), QString());
        if (sample.index == 5) {
            ASSERT_EQ(lines.size(), sample.shown.size() + 1);
            EXPECT_FALSE(lines.takeLast().isEmpty()); // today's date
        }
        EXPECT_EQ(lines, sample.shown);
    }
    EXPECT_EQ(services().inputBoxes.prompts().first(), QStringLiteral("Amount"));
}

} // namespace

// ---- Stopping a run that waits for the user ----------------------------------------

// A run's boxes are the real ones, answered with a person's keys.
class ProgramRunBoxes : public ProgrammingFixture {
protected:
    void SetUp() override
    {
        ProgrammingFixture::SetUp();
        platform::services().messageBoxes = &m_messages; // the fixture's services come back after the test
        platform::services().inputBoxes = &m_inputs;
    }

    // A program that asks for a number again and again (a bound keeps a
    // test that fails from running on for ever), with `work` loop steps
    // between two questions.
    static QString askingLoop(int bound, int work = 0)
    {
        QString program = QStringLiteral("START\r\nJ = 0\r\nDO UNTIL J = %1\r\nJ = J + 1\r\n").arg(bound);
        if (work > 0)
            program += QStringLiteral("K = 0\r\nDO UNTIL K = %1\r\nK = K + 1\r\nLOOP\r\n").arg(work);
        return program + QStringLiteral("INPUT Type a number, X\r\nLOOP\r\nFINISH");
    }

    static bool isStopQuestion(const QString& seen)
    {
        return seen.endsWith(QLatin1Char('|') + ServicesScriptHost::stopQuestion());
    }

    static bool isInputBox(const QString& seen) { return seen.endsWith(QStringLiteral("|Type a number")); }

    platform::QtMessageBoxes m_messages;
    platform::QtInputBoxes m_inputs;
};

// Escape, Cancel and the window's closing on the input box each ask whether
// to stop: No goes on with the program, Yes stops it.
TEST_F(ProgramRunBoxes, CancelOnAnInputBoxOffersToStopTheRun)
{
    ASSERT_TRUE(open());
    ModalAnswers answers;
    answers.keys({QStringLiteral("text:5"), QStringLiteral("Return")});
    answers.keys({QStringLiteral("Escape")});
    answers.keys({QStringLiteral("n")});
    answers.keys({QStringLiteral("click:Cancel")});
    answers.keys({QStringLiteral("Tab"), QStringLiteral("Space")}); // No
    answers.keys({QStringLiteral("Alt+F4")});
    answers.keys({QStringLiteral("y")});
    answers.keys({QStringLiteral("Return")}); // the report of the stop
    window->setProgramText(askingLoop(30));
    window->RunButton_Click();
    const QStringList seen = answers.seen();
    ASSERT_EQ(seen.size(), 8) << seen.join(QLatin1Char('\n')).toStdString();
    for (int i : {0, 1, 3, 5})
        EXPECT_TRUE(isInputBox(seen[i])) << i << seen[i].toStdString();
    for (int i : {2, 4, 6})
        EXPECT_TRUE(isStopQuestion(seen[i])) << i << seen[i].toStdString();
    EXPECT_TRUE(seen[7].startsWith(QStringLiteral("Error in program|"))) << seen[7].toStdString();
    EXPECT_EQ(answers.unexpected(), 0);
}

// The stop question comes after the question's time of running, counted
// across the answers to the input boxes, not the time the boxes wait.
TEST_F(ProgramRunBoxes, TheRunningTimeAddsUpAcrossTheAnswersWithoutTheWaits)
{
    ASSERT_TRUE(open());
    // Each box waits longer than the interval, so a wider interval only
    // lengthens the test: the steps are measured in this build below.
    const int interval = static_cast<int>(std::min(timeLimit(300), 1000.0));
    window->scriptHost().setQuestionInterval(interval);
    // The steps of a tenth of the interval's running between two questions.
    window->setProgramText(QStringLiteral("START\r\nK = 0\r\nDO UNTIL K = 20000\r\nK = K + 1\r\nLOOP\r\nFINISH"));
    QElapsedTimer clock;
    clock.start();
    window->RunButton_Click();
    const int work = static_cast<int>(20000.0 * interval / 10 / std::max<qint64>(1, clock.elapsed()));
    ModalAnswers answers;
    answers.otherwise([&](const QString& seen) {
        if (isStopQuestion(seen))
            return QStringList{QStringLiteral("y")};
        if (isInputBox(seen)) // the person takes longer than the question's time to answer
            return QStringList{QStringLiteral("wait:%1").arg(interval + 100), QStringLiteral("text:1"),
                               QStringLiteral("Return")};
        return QStringList{QStringLiteral("Return")};
    });
    window->setProgramText(askingLoop(40, std::max(1, work)));
    window->RunButton_Click();
    const QStringList seen = answers.seen();
    const qsizetype question = seen.indexOf(QRegularExpression(QStringLiteral(".*\\|") + QRegularExpression::escape(ServicesScriptHost::stopQuestion())));
    ASSERT_GE(question, 0) << "the question never came";
    EXPECT_GE(question, 3) << "the time waiting for the user counted as running";
    EXPECT_TRUE(std::all_of(seen.begin(), seen.begin() + question, isInputBox));
}

// Ctrl+W or Ctrl+F4 while the program waits for an answer asks whether to
// stop it, and the window closes once it has stopped; when the user lets the
// program run on, the window stays.  So for a program with START and FINISH
// and for one whose lines run as they stand.
TEST_F(ProgramRunBoxes, CtrlWDuringARunClosesTheWindowOnceTheRunIsStopped)
{
    const QString programs[] = {askingLoop(3), QStringLiteral("FOR J = 1 TO 3\r\nINPUT Type a number, X\r\nNEXT")};
    for (const QString& program : programs) {
        for (const char* close : {"Ctrl+W", "Ctrl+F4"}) {
            for (const bool stop : {true, false}) {
                SCOPED_TRACE(program.left(5).toStdString() + " " + close + (stop ? ", stopped" : ", let run on"));
                ASSERT_TRUE(open());
                ModalAnswers answers;
                answers.keys({QStringLiteral("text:4"), QString::fromLatin1(close)});
                answers.keys({stop ? QStringLiteral("y") : QStringLiteral("n")});
                answers.otherwise([](const QString& seen) {
                    if (isInputBox(seen))
                        return QStringList{QStringLiteral("text:1"), QStringLiteral("Return")};
                    if (seen.startsWith(QStringLiteral("New Program or Change?|")))
                        return QStringList{QStringLiteral("n")}; // not saved
                    return QStringList{QStringLiteral("Return")};
                });
                window->setProgramText(program);
                window->RunButton_Click();
                QTest::qWait(20);
                processEvents();
                const QStringList seen = answers.seen();
                ASSERT_GE(seen.size(), 2);
                EXPECT_TRUE(isInputBox(seen[0]));
                EXPECT_TRUE(isStopQuestion(seen[1])) << seen[1].toStdString();
                EXPECT_EQ(registry().isLoaded(QStringLiteral("Programming")), !stop);
                if (!stop) {
                    EXPECT_EQ(seen.size(), 4) << seen.join(QLatin1Char('\n')).toStdString(); // two more answers
                    registry().unload(window);
                    processEvents();
                }
            }
        }
    }
}

// A run stopped while it waits for an answer leaves nothing behind: the next
// program in the same window runs as in a fresh one.
TEST_F(ProgramRunBoxes, AStoppedRunLeavesTheNextRunAsInAFreshWindow)
{
    const QString next = QStringLiteral("X = 0\r\nPRINT X + 1");
    // Without and with START and FINISH.
    const QString programs[] = {QStringLiteral("DO UNTIL 1 = 2\r\nINPUT Type a number, X\r\nLOOP"), askingLoop(30)};
    for (const QString& stopped : programs) {
        SCOPED_TRACE(stopped.toStdString());
        ASSERT_TRUE(open());
        ModalAnswers answers;
        answers.keys({QStringLiteral("click:Cancel")});
        answers.keys({QStringLiteral("y")});
        answers.keys({QStringLiteral("Return")}); // the report of the stop
        window->setProgramText(stopped);
        window->RunButton_Click();
        ASSERT_EQ(answers.seen().size(), 3) << answers.seen().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(isStopQuestion(answers.seen()[1]));
        ModalAnswers none;
        window->setProgramText(next);
        window->RunButton_Click();
        EXPECT_EQ(window->runText(), QStringLiteral("\r\n1"));
        EXPECT_TRUE(none.seen().isEmpty()) << none.seen().join(QLatin1Char('\n')).toStdString();
        registry().unload(window);
        processEvents();
    }
}
