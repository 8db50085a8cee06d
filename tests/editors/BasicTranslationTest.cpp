#include "editors/BasicTranslation.h"

#include "support/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    QString line;
    QString translated; // the line as TranslateProgram gives it, before the join
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

// The translation of a line in the middle of a program (so that the trim
// of the whole text does not reach it), without the blank the join adds.
QString translateLine(const QString& line)
{
    const QStringList lines = TranslateProgram(QStringLiteral("REM\r\n") + line + QStringLiteral("\r\nREM"))
                                  .split(QStringLiteral("\r\n"));
    if (lines.size() != 4 || !lines[1].startsWith(QLatin1Char(' ')))
        return QStringLiteral("<line count or join changed>");
    return lines[1].mid(1);
}

class TranslatedLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(TranslatedLine, BecomesScript)
{
    EXPECT_EQ(translateLine(GetParam().line), GetParam().translated);
}

const QString Q = QStringLiteral("\"");

INSTANTIATE_TEST_SUITE_P(
    Dialect, TranslatedLine,
    ::testing::Values(
        // The dialect's worked lines.
        LineCase{"Start", "START", "Sub Main()"},
        LineCase{"Input", "INPUT First Number, FIRSTNO", " FIRSTNO = InputBox(" + Q + "First Number" + Q + ")"},
        LineCase{"LetWithPlusSigns", "LET SUM = FIRSTNO + SECONDNO+ THIRDNO",
                 "SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO"},
        LineCase{"Print", "PRINT SUM", "SHOW SUM"},
        LineCase{"Finish", "FINISH", "End Sub"},
        LineCase{"LetTrailingBlank", "LET DayOfWeek = 3 ", "DayOfWeek =  3"},
        LineCase{"CommentMentioningLet",
                 "REM Note the LET Statement is optional, but can make the program easier to read. ",
                 "REM Note the LET Statement is optional, but can make the program easier to read."},
        // PRINT keeps the expression as written, its plus signs given a zero.
        LineCase{"PrintExpression", "PRINT A+B", "SHOW A + 0 +B"},
        LineCase{"PrintExtraBlanks", "PRINT   X", "SHOW   X"},
        LineCase{"PrintIndented", "   PRINT J * J", "SHOW J * J"},
        LineCase{"PrintJoin", "PRINT " + Q + "Sum " + Q + " & S", "SHOW " + Q + "Sum " + Q + " & S"},
        // A quoted text keeps its plus signs (doubled quotes stay inside it).
        LineCase{"PrintQuotedPlus", "PRINT " + Q + "2+2=" + Q + " & (A+B)",
                 "SHOW " + Q + "2+2=" + Q + " & (A + 0 +B)"},
        LineCase{"PrintDoubledQuote", "PRINT (" + Q + "say " + Q + Q + "a+b" + Q + Q + Q + ") + C+D",
                 "SHOW (" + Q + "say " + Q + Q + "a+b" + Q + Q + Q + ")  + 0 + C + 0 +D"},
        // A sum with a quoted text among its own operands joins texts.
        LineCase{"PrintTextJoinedWithPlus", "PRINT " + Q + "Hello " + Q + " + name", "SHOW " + Q + "Hello " + Q + " + name"},
        LineCase{"PrintTextAndNumericSums", "PRINT " + Q + "Sum " + Q + " + CStr(A+B) & (C+D)",
                 "SHOW " + Q + "Sum " + Q + " + CStr(A + 0 +B) & (C + 0 +D)"},
        LineCase{"LetTextJoinedWithPlus", "LET G = " + Q + "Hi " + Q + " + N + " + Q + "!" + Q,
                 "G =  " + Q + "Hi " + Q + " + N + " + Q + "!" + Q},
        LineCase{"LetQuotedPlus", "LET T = " + Q + "C++" + Q, "T =  " + Q + "C++" + Q},
        // INPUT: the prompt stands between the first blank and the comma, untrimmed.
        LineCase{"InputBlanks", "INPUT  Choose Equation  , EQUATION",
                 " EQUATION = InputBox(" + Q + " Choose Equation  " + Q + ")"},
        LineCase{"InputWithoutComma", "INPUT Amount AMOUNT", "INPUT Amount AMOUNT"},
        LineCase{"InputCommaBeforeBlank", "INPUT,A B", "INPUT,A B"},
        // LET's name is everything between the blank after LET and "=".
        LineCase{"LetWithoutBlankBeforeEquals", "LET A= 5", "A =  5"},
        LineCase{"LetWithoutBlanksAroundEquals", "LET total=x+1", "total = x + 0 +1"},
        LineCase{"LetInsideWord", "DELETED = 1+2", " 1 + 0 +2"},
        LineCase{"LetWithoutEquals", "LET X + 1", "LET X  + 0 + 1"},
        LineCase{"LetWithoutOperator", "LET X", "LET X"},
        // Keywords are found anywhere in a line, in capitals only.
        LineCase{"LowerCaseKeyword", "print x", "print x"},
        LineCase{"LaterTestWins", "START PRINT X", "SHOW PRINT X"},
        LineCase{"FinishAfterStart", "START FINISH", "End Sub"},
        LineCase{"PlainLineKeepsIndent", "   For J = 1 To 3", "   For J = 1 To 3"},
        // Comments stay comments, whatever keywords they mention.
        LineCase{"CommentWithStart", "REM START HERE", "REM START HERE"},
        LineCase{"CommentWithPrint", "REM PRINT the total, then FINISH", "REM PRINT the total, then FINISH"},
        LineCase{"ApostropheComment", "  ' INPUT a value, X ", "' INPUT a value, X"},
        LineCase{"CommentWithoutKeyword", "  REM - Prints result ", "  REM - Prints result "},
        LineCase{"RemInsideWord", "REMS = 5 START", "Sub Main()"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(BasicTranslation, JoinsLinesWithALeadingBlankAndKeepsTheirCount)
{
    const QString program = QStringLiteral("  START\r\n\r\nLET A = 4\r\nPRINT A\r\nFINISH  ");
    EXPECT_EQ(TranslateProgram(program),
              QStringLiteral("Sub Main()\r\n \r\n A =  4\r\n SHOW A\r\n End Sub\r\n"));
}

TEST(BasicTranslation, ScriptWithMainPassesUntouched)
{
    // Even a mention in a comment keeps the whole text as it is.
    const QString program = QStringLiteral("  REM Main() is below\r\nPRINT A+B  \r\n");
    EXPECT_EQ(TranslateProgram(program), program);
}

TEST(BasicTranslation, EmptyProgramGivesEmptyScript)
{
    EXPECT_EQ(TranslateProgram(QString()), QString());
    EXPECT_EQ(TranslateProgram(QStringLiteral("   ")), QString());
}

TEST(BasicTranslation, LineRewritesOnTheirOwn)
{
    EXPECT_EQ(TranslateInputLine(QStringLiteral("INPUT Age, AGE")), QStringLiteral(" AGE = InputBox(\"Age\")"));
    EXPECT_EQ(TranslatePrintLine(QStringLiteral("PRINT")), QStringLiteral("SHOW PRINT"));
    EXPECT_EQ(TranslateLetLine(QStringLiteral("LET B = A-1")), QStringLiteral("B =  A-1"));
}

} // namespace
