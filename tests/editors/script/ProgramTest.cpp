// Statements, control flow, procedures, the global scope and the host
// interface, through programs that show their results on a recording object.
#include "ScriptTestSupport.h"
#include "support/Timing.h"

#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using script::ScriptEngine;
using scripttest::Host;
using scripttest::Recorder;

namespace {

// One engine, one recorder and one host live as long as the Runner, so globals and procedures from
// one run are still there in the next. Tests that need a clean scope make a new Runner; tests
// about lasting scope call run twice on the same one.
struct Runner {
    ScriptEngine engine;
    std::shared_ptr<Recorder> output = std::make_shared<Recorder>();
    Host host;
    Runner()
    {
        // Programs reach the recorder both by name, as in Output.Show x, and through a bare Show
        // x, and the cases below use both forms.
        engine.addObject("Output", output, true);
        // The engine is handed the address, not the object, so a test can set inputs, answers or
        // limits on the host after construction, between two runs.
        engine.setHost(&host);
    }
    // Adds the program and runs Main; the shown lines, or "error N line L".
    QStringList run(const QString& program, script::CodeDialect dialect = script::CodeDialect::Script)
    {
        // Only the shown lines are cleared here. The host's recorded prompts are not, which is why
        // a test that checks them does so right after the run it means.
        output->lines.clear();
        if (!engine.addCode(program, dialect) || !engine.run("Main"))
            output->lines.append(QStringLiteral("error %1 line %2").arg(engine.error().number).arg(engine.error().line));
        return output->lines;
    }
};

struct ProgramCase {
    const char* name;
    const char* program;
    // A shown text may hold "|" itself, and the joined form does not tell the two apart:
    // "Hello|World|World|11|HELLO WORLDx" is only two shown lines.
    const char* lines; // shown lines joined with "|"
};

TEST(ScriptProgram, StatementsAndControlFlow)
{
    const ProgramCase cases[] = {
        {"assignment and Show forms",
         "Sub Main()\n x = 2\n Output.Show x\n Show x + 1\n Show(x * 2)\n Call Show(\"c\")\nEnd Sub", "2|3|4|c"},
        {"comments, separators and continuation",
         "Rem first\nSub Main() ' main\n a = 1 : b = 2\n Show a + _\n   b\nEnd Sub", "3"},
        {"case-insensitive names", "SUB MAIN()\n Total = 4\n SHOW total\nEND SUB", "4"},
        {"block and one-line If",
         "Sub Main()\n a = 4\n If a > 5 Then\n Show \"big\"\n ElseIf a > 3 Then\n Show \"mid\"\n Else\n Show \"small\"\n End If\n"
         " If a = 4 Then Show \"four\" Else Show \"other\"\n If a = 1 Then Show \"one\" : Show \"x\"\nEnd Sub",
         "mid|four"},
        {"For with Step and negative step, bounds evaluated once",
         "Sub Main()\n n = 3\n For i = 1 To n\n n = 10\n s = s & i\n Next\n Show s\n For j = 10 To 1 Step -4\n Show j\n Next\n Show j\nEnd Sub",
         "123|10|6|2|-2"},
        {"fractional step", "Sub Main()\n For x = 0 To 1 Step 0.5\n Show x\n Next\nEnd Sub", "0|0.5|1"},
        {"For Each and arrays",
         "Sub Main()\n Dim a(3)\n For i = 0 To 3\n a(i) = i * i\n Next\n For Each v In a\n t = t + v\n Next\n Show t\n Show UBound(a)\nEnd Sub",
         "14|3"},
        {"Do loops in all forms",
         "Sub Main()\n Do While i < 3\n i = i + 1\n Loop\n Do\n i = i + 1\n Loop Until i >= 5\n Do Until i = 7\n i = i + 1\n Loop\n"
         " Do\n i = i + 1\n If i = 9 Then Exit Do\n Loop\n While i < 11\n i = i + 1\n Wend\n Show i\nEnd Sub",
         "11"},
        {"Select Case with lists, ranges, Is and Else",
         "Sub Main()\n For Each v In Array(1, 3, 7, 12, 40)\n Select Case v\n Case 1, 2\n Show \"a\"\n Case 3 To 8\n Show \"b\"\n"
         " Case Is >= 30\n Show \"c\"\n Case Else\n Show \"d\"\n End Select\n Next\nEnd Sub",
         "a|b|b|d|c"},
        {"Select Case on an input text against number literals",
         "Sub Main()\n e = \"2\"\n Select Case e\n Case 1\n Show \"one\"\n Case 2\n Show \"two\"\n End Select\nEnd Sub", "two"},
        {"ByRef by default, ByVal on request, parentheses pass a copy",
         "Sub Main()\n a = 1 : b = 1 : c = 1\n Change a, b\n Call Change((c), c)\n Show a & b & c\nEnd Sub\n"
         "Sub Change(x, ByVal y)\n x = x + 10\n y = y + 10\nEnd Sub",
         "1111"},
        {"an array element passes ByRef like a variable, in parentheses or ByVal as a copy",
         "Sub Main()\n Dim a(2), m(1, 1)\n a(1) = 1 : a(2) = 1 : m(1, 0) = 5\n Inc a(1)\n Call Inc(a(1))\n Inc (a(2))\n"
         " Keep a(2)\n Inc m(1, 0)\n Show a(1) & \" \" & a(2) & \" \" & m(1, 0) & \" \" & Twice(a(1)) & \" \" & a(1)\nEnd Sub\n"
         "Sub Inc(ByRef x)\n x = x + 1\nEnd Sub\nSub Keep(ByVal x)\n x = 0\nEnd Sub\n"
         "Function Twice(n)\n n = n * 2\n Twice = n\nEnd Function",
         "3 1 6 6 6"},
        {"an element's subscripts are read once, before the call",
         "Sub Main()\n Dim a(3)\n i = 1\n Bump a(i), i\n Show a(1) & a(2) & \" \" & i\nEnd Sub\n"
         "Sub Bump(x, k)\n k = 2\n x = 7\nEnd Sub",
         "7 2"},
        {"a ByRef element of an array the callee replaces by a shorter one",
         "Dim a(3)\nSub Main()\n\n Shrink a(3)\n Show \"no\"\nEnd Sub\n"
         "Sub Shrink(x)\n a = Array(0)\n x = 1\nEnd Sub",
         "error 9 line 4"},
        {"functions return through their name, recursion, Exit",
         "Function Fact(n)\n If n <= 1 Then\n Fact = 1\n Exit Function\n End If\n Fact = n * Fact(n - 1)\nEnd Function\n"
         "Sub Main()\n Show Fact(10)\n Early\nEnd Sub\nSub Early()\n Show \"in\"\n Exit Sub\n Show \"never\"\nEnd Sub",
         "3628800|in"},
        {"Exit For leaves only the inner loop",
         "Sub Main()\n For i = 1 To 3\n For j = 1 To 3\n If j = 2 Then Exit For\n c = c + 1\n Next\n Next\n Show c\nEnd Sub", "3"},
        {"ReDim and ReDim Preserve",
         "Sub Main()\n Dim a()\n ReDim a(2)\n a(2) = \"x\"\n ReDim Preserve a(4)\n Show a(2) & UBound(a)\n ReDim a(1)\n Show IsEmpty(a(1))\nEnd Sub",
         "x4|True"},
        {"two dimensions", "Sub Main()\n Dim m(2, 3)\n m(2, 3) = 5\n m(1, 0) = 2\n Show m(2, 3) * m(1, 0) & UBound(m, 2)\nEnd Sub", "103"},
        {"Const and global variables",
         "Const Rate = 2\nDim total\nSub Main()\n total = 5\n Add\n Show total * Rate\nEnd Sub\nSub Add()\n total = total + 1\nEnd Sub", "12"},
        {"global statements run when the code is added", "Dim g\ng = 7\nSub Main()\n Show g\nEnd Sub", "7"},
        {"On Error Resume Next and Err",
         "Sub Main()\n On Error Resume Next\n x = 1 / 0\n Show Err.Number & \" \" & Err.Description\n Err.Clear\n Show Err.Number\n"
         " On Error GoTo 0\n Show \"end\"\nEnd Sub",
         "11 Division by zero|0|end"},
        {"an error in a callee resumes in the caller", "Sub Main()\n On Error Resume Next\n Fails\n Show \"after\"\nEnd Sub\nSub Fails()\n x = 1 / 0\n Show \"no\"\nEnd Sub", "after"},
        {"string building and functions",
         "Sub Main()\n s = \"Hello World\"\n Show Left(s, 5) & \"|\" & Mid(s, 7, 5) & \"|\" & Right(s, 5) & \"|\" & Len(s)\n Show UCase(s) & LCase(\"X\")\nEnd Sub",
         "Hello|World|World|11|HELLO WORLDx"},
        {"Output.Clear empties the output", "Sub Main()\n Show 1\n Output.Clear\n Show 2\nEnd Sub", "2"},
        {"Option Explicit", "Option Explicit\nSub Main()\n Dim a\n a = 1\n Show a\n b = 2\nEnd Sub", "1|error 500 line 6"},
        {"run-time error line", "Sub Main()\n a = 1\n\n b = a / 0\nEnd Sub", "error 11 line 4"},
        {"unknown sub", "Sub Main()\n Missing 1\nEnd Sub", "error 13 line 2"},
        {"subscript out of range", "Sub Main()\n Dim a(2)\n a(3) = 1\nEnd Sub", "error 9 line 3"},
        {"wrong argument count", "Sub Main()\n Two 1\nEnd Sub\nSub Two(a, b)\nEnd Sub", "error 450 line 2"},
        {"method the object lacks", "Sub Main()\n Output.Print 1\nEnd Sub", "error 438 line 2"},
    };
    for (const ProgramCase& c : cases) {
        // A new Runner for each case keeps global names such as total, g or the array a from
        // reaching the next program.
        Runner r;
        EXPECT_EQ(r.run(QString::fromUtf8(c.program)).join(u'|'), QString::fromUtf8(c.lines)) << c.name;
    }
}

// Translated samples of the programming window, as the translation writes them
// (each line after the first starts with one blank).
TEST(ScriptProgram, TranslatedSamplesRun)
{
    // The samples share one engine, so each program's Main replaces the one before it, and the
    // inputs are set again before each program that asks for some.
    Runner r;
    r.host.inputs = {"3", "4", "5"};
    // InputBox answers are texts. The number 0 between them turns each + into an addition: "3" + 0
    // is 3, then 3 + "4" is 7, up to 12. Two texts with a bare + between them would be joined
    // instead.
    EXPECT_EQ(r.run("REM A really simple start.\r\n Sub Main()\r\n  FIRSTNO = InputBox(\"First Number\")\r\n"
                    "  SECONDNO = InputBox(\"Second Number\")\r\n  THIRDNO = InputBox(\"Third Number\")\r\n"
                    " SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO\r\n SHOW SUM\r\n End Sub\r\n"),
              QStringList{"12"});
    EXPECT_EQ(r.host.prompts, (QStringList{"First Number", "Second Number", "Third Number"}));

    r.host.inputs = {"2"};
    // N holds the text "2" from the input box, yet it has to match the number literal in Case 2.
    EXPECT_EQ(r.run("REM Calling Functions.\r\n Sub Main()\r\n  I = InputBox(\"An index value\")\r\n SHOW Result(I)\r\n End Sub\r\n"
                    " Function Result(N)\r\n Select Case N\r\n Case 1\r\n Result = \"one\"\r\n Case 2\r\n Result = \"two\"\r\n"
                    " Case 3\r\n Result = \"three\"\r\n End Select\r\n End Function\r\n"),
              QStringList{"two"});

    EXPECT_EQ(r.run("Sub Main()\r\n DIM MyArray (25)\r\n For j = 1 to 25\r\n MyArray(j) = 5 * j\r\n Next\r\n"
                    " SHOW CSTR(MyArray(3)) & \" \" & CSTR(MyArray(25))\r\n End Sub\r\n"),
              QStringList{"15 125"});
    // The condition is tested before each pass, so J takes the values 2, 4 and 6 inside the loop,
    // and the pass that makes J 6 still shows its square before the loop ends.
    EXPECT_EQ(r.run("Sub Main()\r\n J = 0\r\n DO  UNTIL  J = 6\r\n J = J + 2\r\n SHOW J * J\r\n LOOP\r\n End Sub\r\n"),
              (QStringList{"4", "16", "36"}));
    EXPECT_EQ(r.run("Sub Main()\r\n CONST MAXCOUNT  = 3\r\n FOR J = 1 TO MAXCOUNT\r\n SHOW J\r\n NEXT\r\n End Sub\r\n"),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(r.run("Sub Main()\r\n A = 4\r\n B = 5\r\n IF A >=B THEN\r\n SHOW \"A is bigger\"\r\n ELSE\r\n"
                    " SHOW \"B is bigger\"\r\n END IF\r\n End Sub\r\n"),
              QStringList{"B is bigger"});
    // Y is ByRef by default, so the assignment in SecondSub reaches X in Main and 5 is shown, not
    // 1. FirstSub is declared and called without parentheses.
    EXPECT_EQ(r.run("Sub Main()\r\n CALL FirstSub\r\n X = 1\r\n CALL SecondSub(X)\r\n SHOW X\r\n End Sub\r\n"
                    " SUB FirstSub\r\n SHOW \"first\"\r\n END SUB\r\n SUB SecondSub(Y)\r\n Y =  5\r\n END SUB\r\n"),
              (QStringList{"first", "5"}));
    r.host.inputs = {"100"};
    // The text "100" is converted by the multiplication: 100 * 0.175 is 17.5. The parameter
    // Rate_Of_Tax differs from Main's variable only in case, and both procedures keep their own.
    EXPECT_EQ(r.run("REM Example of VBScript programming.\r\nSub Main()\r\nDim RATE_OF_TAX\r\nRATE_OF_TAX = 0.175\r\n"
                    "Sales = InputBox(\"Enter the sales\")\r\nSHOW \"Tax: \" & Taxes(Sales, RATE_OF_TAX)\r\nSHOW Date > 0\r\nEnd Sub\r\n"
                    "Function Taxes(Sales,Rate_Of_Tax)\r\nTaxes = Sales * Rate_Of_Tax\r\nEnd Function\r\n"),
              (QStringList{"Tax: 17.5", "True"}));
    r.host.inputs = {"4"};
    // x / r is about 0.5236, whose sine times 1000 is about 499.97; Int drops the fraction, giving
    // 499 and not 500.
    EXPECT_EQ(r.run("Sub Main()\r\n r = 57.3\r\n x = 30\r\n EQUATION = InputBox(\"Choose Equation\")\r\n SELECT CASE EQUATION\r\n"
                    " CASE 1\r\n SHOW Abs(x)\r\n CASE 4\r\n SHOW Int(Sin(x / r) * 1000)\r\n CASE 5\r\n SHOW Sqr(x) ^ 2\r\n END SELECT\r\n End Sub\r\n"),
              QStringList{"499"});
}

// The translated BASIC's "+ 0 +": typed numbers (texts) add, texts that
// are not numbers join; plain script keeps the language's Type mismatch.
TEST(ScriptProgram, WrittenZeroPassesTextsOnlyInTranslatedBasic)
{
    const char* const sums = "Sub Main()\r\n a = \"Sam\" : b = \"Smith\" : c = \"3\" : d = \"4\"\r\n"
                             " SHOW a + 0 + b\r\n SHOW c + 0 + d + 0 + 5\r\n SHOW TypeName(c + 0 + d)\r\n"
                             " SHOW c + d\r\n SHOW a + 0 + 1\r\nEnd Sub\r\n";
    Runner r;
    EXPECT_EQ(r.run(sums, script::CodeDialect::TranslatedBasic),
              (QStringList{"SamSmith", "12", "Double", "34", "error 13 line 7"}));
    // The dialect goes with each addCode call, not with the engine: the same text on the same
    // engine now fails at "Sam" + 0, before anything is shown.
    EXPECT_EQ(r.run(sums), QStringList{"error 13 line 3"});
}

TEST(ScriptProgram, RunPaneStartTextIsASyntaxError)
{
    Runner r;
    EXPECT_FALSE(r.engine.addCode("Programming Pane.\r\n"));
    // The numbers above 1000 in these tests come from code that does not compile, while run-time
    // errors such as 9, 13 or 500 lie below, so this tells a syntax error from a failed run
    // without fixing its exact number.
    EXPECT_GT(r.engine.error().number, 1000);
    EXPECT_EQ(r.engine.error().line, 1);
}

TEST(ScriptProgram, CompileErrorsWithPositions)
{
    const struct {
        const char* program;
        int number;
        int line;
        int column;
    } cases[] = {
        {"Sub Main()\n If 1 Then\n x = 1\nEnd Sub", 1012, 4, 5},
        {"Sub Main()\n If 1 Then\n x = 1\n", 1014, 4, 1},
        {"Sub Main()\n For i = 1 To 2\nEnd Sub", 1020, 3, 1},
        {"Sub Main()\n Do\nEnd Sub", 1019, 3, 1},
        {"Sub Main()\n While 1\nEnd Sub", 1018, 3, 1},
        {"Sub Main()\n x = (1 + 2\nEnd Sub", 1006, 2, 12},
        {"Sub Main()\n x = 1 2\nEnd Sub", 1025, 2, 8},
        {"Sub Main()\n If x Then\n End If\n Exit Do\nEnd Sub", 1039, 4, 2},
        {"Sub Main()\n Dim a, a\nEnd Sub", 1041, 2, 9},
        {"Sub Main()\nEnd Sub\nmain = 1", 1041, 1, 5},
        {"Sub Main()\n x = \"abc\nEnd Sub", 1033, 2, 6},
        {"Sub Main()\n Const c = x\nEnd Sub", 1045, 2, 12},
        {"Sub Main()\n Foo(1, 2)\nEnd Sub", 1044, 2, 2},
        {"Sub Main()\n Select Case 1\n Case\n End Select\nEnd Sub", 1023, 3, 6},
        {"Sub Main()\n x = \nEnd Sub", 1023, 2, 6},
        {"Sub Main()\n Sub Inner()\n End Sub\nEnd Sub", 1024, 2, 2},
    };
    for (const auto& c : cases) {
        // A new engine for each program, since several of them declare Main and a name left from
        // an earlier one could change which error comes first.
        ScriptEngine engine;
        EXPECT_FALSE(engine.addCode(c.program)) << c.program;
        EXPECT_EQ(engine.error().number, c.number) << c.program;
        EXPECT_EQ(engine.error().line, c.line) << c.program;
        EXPECT_EQ(engine.error().column, c.column) << c.program;
    }
}

TEST(ScriptEngineScope, GlobalScopeLastsAcrossCalls)
{
    ScriptEngine engine;
    ASSERT_TRUE(engine.executeStatement("Public a, b, c, d, y, x"));
    ASSERT_TRUE(engine.executeStatement("a = (-4)"));
    EXPECT_EQ(engine.eval("a * 2")->toText(), "-8");
    EXPECT_EQ(engine.eval("a > b")->toText(), "False");
    // A variable that is declared but not assigned is Empty: it shows as an empty text here, and
    // counts as 0 in the comparison above and in the sum with c below.
    EXPECT_EQ(engine.eval("b")->toText(), "");
    // Declaring a again must not reset it. The later result 460 depends on a still being -4: 4 *
    // 100 + 6 * 10 + 0.
    ASSERT_TRUE(engine.executeStatement("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
    ASSERT_TRUE(engine.executeStatement("k(5) = 32"));
    ASSERT_TRUE(engine.executeStatement("q(2) = 8"));
    ASSERT_TRUE(engine.executeStatement("x = 10"));
    ASSERT_TRUE(engine.executeStatement("pi = 3.142"));
    ASSERT_TRUE(engine.executeStatement("d = 25"));
    EXPECT_EQ(engine.eval("k(5) * (x * q(2))")->toText(), "2560");
    EXPECT_EQ(engine.eval("-a * x^2 + 6 * x + c")->toText(), "460");
    // pi is the script's own variable, 3.142, so the expected value is worked out with that. The
    // tolerance of 0.01 is tight enough that a more exact pi would fail the check.
    const auto gauss = engine.eval("(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6");
    ASSERT_TRUE(gauss.has_value());
    EXPECT_NEAR(gauss->toNumber(), 36824.63, 0.01);
    // A rejected statement leaves the variable as it was.
    EXPECT_FALSE(engine.executeStatement("x = 1 +"));
    EXPECT_EQ(engine.eval("x")->toText(), "10");
    EXPECT_TRUE(engine.executeStatement("x =  .5"));
    EXPECT_EQ(engine.eval("x")->toText(), "0.5");
    // Without Option Explicit a name never seen before reads as Empty, so the sum has a value
    // instead of an error.
    EXPECT_TRUE(engine.eval("nothingYet + 1").has_value());
}

TEST(ScriptEngineScope, LaterCodeReplacesProceduresAndKeepsGlobals)
{
    Runner r;
    EXPECT_EQ(r.run("Dim kept\nSub Main()\n kept = 41\n Show \"first\"\nEnd Sub"), QStringList{"first"});
    // The second program does not declare kept; it reads the global that the first one set to 41.
    EXPECT_EQ(r.run("Sub Main()\n Show \"second\" & (kept + 1)\nEnd Sub"), QStringList{"second42"});
    // A failed compile adds nothing: Main stays the second one.
    EXPECT_FALSE(r.engine.addCode("Sub Main()\n Show 3\n If\nEnd Sub"));
    // Main is run directly on the engine, because Runner::run would first add code and so replace
    // the procedure being checked.
    EXPECT_TRUE(r.engine.run("Main"));
    EXPECT_EQ(r.output->lines.last(), "second42");
}

TEST(ScriptEngineScope, InstancesShareNothing)
{
    ScriptEngine one;
    ScriptEngine two;
    ASSERT_TRUE(one.executeStatement("a = 5"));
    EXPECT_EQ(two.eval("a")->toText(), "");
    ASSERT_TRUE(one.addCode("Function F()\n F = 1\nEnd Function"));
    EXPECT_FALSE(two.eval("F()").has_value());
}

TEST(ScriptEngineSafety, HostStopsAnEndlessLoop)
{
    Runner r;
    r.host.allowedQuestions = 3;
    // A program that failed to compile would satisfy this line too; the error number 18 and the
    // question count below prove that it ran and was stopped.
    EXPECT_FALSE(r.engine.addCode("Sub Main()\n Do\n i = i + 1\n Loop\nEnd Sub") && r.engine.run("Main"));
    EXPECT_EQ(r.engine.error().number, 18);
    EXPECT_EQ(r.engine.error().description, "User interrupt occurred");
    // The host agrees three times and refuses on the fourth question, and the run must not ask
    // again after that.
    EXPECT_EQ(r.host.questions, 4);
}

// A host that keeps time as the program's own does: it records when it was
// asked and stops the run once it has run for a while.
class TimingHost : public Host {
public:
    // The clock starts with the host, before the program is compiled, so the stop time and the
    // first gap include that setup.
    explicit TimingHost(qint64 stopAfterMs) : m_stopAfterMs(stopAfterMs) { clock.start(); }
    // This replaces the base class's answer, so allowedQuestions plays no part here; only the time
    // decides. The clock is read once so that the gap and the answer rest on the same moment.
    bool keepRunning() override
    {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
        ++questions;
        return now < m_stopAfterMs;
    }
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;

private:
    qint64 m_stopAfterMs;
};

// The host is asked every few milliseconds of running, however slow the
// single steps are: a Replace over a long text takes milliseconds a step,
// and the run still stops soon after the host says so.
TEST(ScriptEngineSafety, HostIsAskedEveryFewMillisecondsWhateverAStepCosts)
{
    struct Case {
        const char* name;
        const char* program;
    };
    // Replacing "a" by "a" keeps the text at 300,000 characters, so each pass stays equally slow.
    // That loop is finite and must outlast the host's 200 ms, or the run would succeed. The quick
    // loop has no end and checks that cheap steps are also interrupted in time.
    const Case cases[] = {
        {"slow steps", "Sub Main()\n s = String(300000, \"a\")\n For i = 1 To 2000\n"
                       "  s = Replace(s, \"a\", \"a\")\n Next\nEnd Sub"},
        {"quick steps", "Sub Main()\n Do\n i = i + 1\n Loop\nEnd Sub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptEngine engine;
        TimingHost host(200);
        engine.setHost(&host);
        ASSERT_TRUE(engine.addCode(QString::fromLatin1(c.program)));
        EXPECT_FALSE(engine.run("Main"));
        EXPECT_EQ(engine.error().number, 18);
        // The sanitizers' build runs a step several times slower: its limits widen.
        EXPECT_LT(host.clock.elapsed(), timeLimit(1000)) << "stopped soon after the host said so";
        EXPECT_LT(host.longestGap, timeLimit(100)) << host.questions << " questions";
    }
}

// The engine's own memory (array elements, text characters) is held to a
// bound: past it the run stops with the language's "Out of memory", the
// memory of the procedures left is given back, and the engine works on.
TEST(ScriptEngineSafety, ARunPastTheMemoryBoundStopsWithOutOfMemory)
{
    struct Case {
        const char* name;
        const char* program;
    };
    // Each recursive call holds enough data to reach the memory bound before the stack runs out,
    // which would be error 28 instead of 7. In G the caller still holds its own t, so t & "x"
    // needs a new text of 40,000 characters or more at every level. The last two cases reach the
    // bound without recursion, one in a single request and one by growing.
    const Case cases[] = {
        {"recursion holding arrays",
         "Function F(n)\n Dim a(2000)\n a(0) = n\n F = F(n + 1)\nEnd Function\nSub Main()\n x = F(1)\nEnd Sub"},
        {"recursion holding texts",
         "Function G(n, t)\n G = G(n + 1, t & \"x\")\nEnd Function\n"
         "Sub Main()\n x = G(1, String(40000, \"a\"))\nEnd Sub"},
        {"one array too big", "Sub Main()\n ReDim a(1000000)\nEnd Sub"},
        {"a list growing", "Sub Main()\n ReDim a(0)\n For i = 1 To 10000000\n ReDim Preserve a(i)\n Next\nEnd Sub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptEngine engine;
        // The bound is 16,777,216 bytes, which leaves less than 17 bytes for each of the 1,000,001
        // elements in the single big array.
        engine.setMemoryLimit(16 << 20);
        ASSERT_TRUE(engine.addCode(QString::fromLatin1(c.program)));
        // Measured after addCode, so that only what the run itself takes and releases is compared.
        // The programs keep their data in procedures; a global array would rightly still be held
        // afterwards.
        const qint64 before = script::memory::heldBytes();
        EXPECT_FALSE(engine.run("Main"));
        EXPECT_EQ(engine.error().number, 7);
        EXPECT_EQ(engine.error().description, "Out of memory");
        EXPECT_GT(engine.error().line, 0) << "the error names its line";
        EXPECT_EQ(script::memory::heldBytes(), before) << "the memory of the procedures left is given back";
        EXPECT_EQ(engine.eval("1 + 1")->toText(), "2");
    }
}

// Programs within the bound run as before, and a handler may catch the error.
TEST(ScriptEngineSafety, ProgramsWithinTheMemoryBoundRunAsBefore)
{
    Runner r;
    EXPECT_EQ(r.run("Sub Main()\n ReDim a(199999)\n a(199999) = String(1000000, \"b\")\n"
                    " Show UBound(a) & \" \" & Len(a(199999))\nEnd Sub"),
              QStringList{"199999 1000000"});
    // The limit can be lowered on an engine already in use. At 1,048,576 bytes the 100,001
    // elements cannot fit, and On Error Resume Next catches error 7 like an ordinary run-time
    // error, unlike the stop by step limit tested next.
    r.engine.setMemoryLimit(1 << 20);
    EXPECT_EQ(r.run("Sub Main()\n On Error Resume Next\n ReDim a(100000)\n Show Err.Number\nEnd Sub"),
              QStringList{"7"});
}

TEST(ScriptEngineSafety, StepLimitStopsAndResumeNextCannotCatchIt)
{
    ScriptEngine engine;
    engine.setStepLimit(5000);
    // If Resume Next could catch the stop, While True would simply go on and the test would never
    // end.
    ASSERT_TRUE(engine.addCode("Sub Main()\n On Error Resume Next\n While True\n x = x + 1\n Wend\nEnd Sub"));
    EXPECT_FALSE(engine.run("Main"));
    EXPECT_EQ(engine.error().number, 18);
}

TEST(ScriptEngineSafety, EndlessRecursionRunsOutOfStackSpace)
{
    ScriptEngine engine;
    // The + 1 leaves work to do after each inner call returns, so every level has to stay open.
    // The frames hold only small numbers, so the stack runs out and not the memory.
    ASSERT_TRUE(engine.addCode("Function F(n)\n F = F(n + 1) + 1\nEnd Function\nSub Main()\n x = F(1)\nEnd Sub"));
    EXPECT_FALSE(engine.run("Main"));
    EXPECT_EQ(engine.error().number, 28);
    EXPECT_EQ(engine.error().description, "Out of stack space");
    // The engine stays usable.
    EXPECT_EQ(engine.eval("1 + 1")->toText(), "2");
}

TEST(ScriptEngineSafety, DeepNestingAndHugeRequestsAreErrors)
{
    ScriptEngine engine;
    EXPECT_FALSE(engine.eval(QString(5000, u'(') + "1" + QString(5000, u')')).has_value());
    EXPECT_EQ(engine.error().number, 28);
    // The three requests share one engine, and each must replace the error left by the one before.
    // This one asks for 1,000,000,001 elements in a single step and has to be refused rather than
    // attempted.
    EXPECT_FALSE(engine.executeStatement("Dim a(1000000000)"));
    EXPECT_EQ(engine.error().number, 7);
    // The text doubles on each pass, 2, 4, 8 characters and so on, so about 30 passes would take
    // it past a billion; the size check ends the loop long before a step count would matter.
    EXPECT_FALSE(engine.executeStatement("s = \"ab\" : Do : s = s & s : Loop"));
    EXPECT_EQ(engine.error().number, 7);
}

TEST(ScriptEngineHost, WithoutHostBoxesAnswerDefaults)
{
    ScriptEngine engine;
    // With no host set the answer is 1, the value of vbOK, even though the box asks for Yes and
    // No. A script that compares with vbYes therefore takes its other branch.
    EXPECT_EQ(engine.eval("MsgBox(\"hi\", vbYesNo)")->toText(), "1");
    EXPECT_EQ(engine.eval("InputBox(\"name?\")")->toText(), "");
    Host host;
    // 6 is the value of vbYes. The host is set after the first two calls, so the same engine
    // changes from default answers to the host's.
    host.answer = 6;
    engine.setHost(&host);
    EXPECT_EQ(engine.eval("MsgBox(\"sure?\", vbYesNo, \"Title\") = vbYes")->toText(), "True");
    EXPECT_EQ(host.messages, QStringList{"sure?"});
}

} // namespace
