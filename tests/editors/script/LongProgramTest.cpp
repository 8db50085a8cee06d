// Program texts of any size or shape end with a result or an error, never a
// crash: long operator chains, long statement lists, deep nesting, long
// member chains, arrays nested without limit and lists grown one element
// at a time, at a cost that grows with their length, not its square.
#include "ScriptTestSupport.h"

#include "editors/script/Lexer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

using script::ScriptEngine;

namespace {

constexpr int Terms = 100000;
constexpr int ChainTerms = 50000; // each operator's chain: beyond any stack's reach per operator
constexpr int NestingTerms = 20000; // far beyond the deepest nesting allowed

// "first op first op ... first" with the given number of terms.
QString chain(const QString& term, const QString& op, int terms)
{
    QString text;
    text.reserve((term.size() + op.size()) * terms);
    for (int i = 0; i < terms; ++i) {
        if (i > 0)
            text += op;
        text += term;
    }
    return text;
}

TEST(ScriptLongText, FlatOperatorChainsEvaluate)
{
    const struct {
        const char* term;
        const char* op;
        const char* result;
        bool repeated; // the result is the text above once per term
    } cases[] = {
        {"1", " + ", "50000", false},
        {"1", "-", "-49998", false},
        {"1", " * ", "1", false},
        {"2", " \\ ", "0", false},
        {"\"\"", " & ", "", false},
        // Texts grow in place: a copy per term would cost the square of the length.
        {"\"ab\"", " & ", "ab", true},
        {"e-m", " & ", "0", true},
        {"\"ab\"", " + ", "ab", true},
        {"True", " And ", "True", false},
        {"1", " = ", "False", false},
        // Each sign belongs to its term: ((-m) ^ (-m)) ^ (-m) ... with m Empty.
        {"-m", " ^ ", "1", false},
    };
    for (const auto& c : cases) {
        ScriptEngine engine;
        const auto value = engine.eval(chain(QString::fromLatin1(c.term), QString::fromLatin1(c.op), ChainTerms));
        ASSERT_TRUE(value.has_value()) << c.term << c.op << " error " << engine.error().number;
        const QString result = QString::fromLatin1(c.result);
        EXPECT_EQ(value->toText(), c.repeated ? result.repeated(ChainTerms) : result) << c.term << c.op;
    }
}

TEST(ScriptLongText, LongProgramsRun)
{
    auto output = std::make_shared<scripttest::Recorder>();
    // One statement with a 100,000-term expression, and 100,000 lines.
    const QString longLine = "Sub Main()\n y = " + chain("x", "+", Terms) + "\n Show y\nEnd Sub";
    QString longList = "Sub Main()\n";
    longList.reserve(Terms * 14);
    for (int i = 0; i < Terms; ++i)
        longList += " n = n + 1\n";
    longList += " Show n\nEnd Sub";
    const struct {
        const QString* program;
        const char* shown;
    } cases[] = {{&longLine, "100000"}, {&longList, "100000"}};
    for (const auto& c : cases) {
        ScriptEngine engine;
        engine.addObject("Output", output, true);
        output->lines.clear();
        ASSERT_TRUE(engine.executeStatement("x = 1"));
        ASSERT_TRUE(engine.addCode(*c.program)) << engine.error().number << " " << engine.error().description.toStdString();
        ASSERT_TRUE(engine.run("Main")) << engine.error().number;
        EXPECT_EQ(output->lines, QStringList{QString::fromLatin1(c.shown)});
    }
}

// Nesting that the parser or the run cannot follow ends with error 28.
TEST(ScriptLongText, DeepNestingIsOutOfStackSpace)
{
    QString ifs;
    QString fors;
    for (int i = 0; i < 2000; ++i) {
        ifs += "If 1 Then\n";
        fors += QStringLiteral("For i%1 = 1 To 1\n").arg(i);
    }
    for (int i = 0; i < 2000; ++i) {
        ifs += "End If\n";
        fors += "Next\n";
    }
    const QString programs[] = {
        ifs,
        fors,
        "x = " + chain("Err", ".", NestingTerms),
        "x = " + QString(NestingTerms, u'-') + "1",
        "x = " + chain("Not", " ", NestingTerms) + " 1",
        "x = 2 ^ " + QString(NestingTerms, u'-') + "1",
        "If 1 Then " + chain("If 1 Then", " ", NestingTerms) + " x = 1",
    };
    for (const QString& program : programs) {
        ScriptEngine engine;
        EXPECT_FALSE(engine.executeStatement(program)) << program.left(40).toStdString();
        EXPECT_EQ(engine.error().number, 28) << program.left(40).toStdString();
    }
}

// ReDim Preserve to one more element grows the list in place: 100,000
// appends take a fraction of a second.  A fresh copy per append took
// minutes (16,000 appends took 38 s), far beyond the generous bound here.
TEST(ScriptLongText, ListGrownOneElementAtATimeTakesLinearTime)
{
    ScriptEngine engine;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(engine.executeStatement("Dim a()\nFor i = 0 To 99999\n ReDim Preserve a(i)\n a(i) = i\nNext"))
        << engine.error().number;
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(engine.eval("UBound(a) & \" \" & a(0) & \" \" & a(54321) & \" \" & a(99999)")->toText(), "99999 0 54321 99999");
}

// s = s & piece grows the text in place: 300,000 pieces, at top level and
// in a procedure, take a fraction of a second; a fresh copy per piece takes
// tens of seconds.
TEST(ScriptLongText, TextGrownOnePieceAtATimeTakesLinearTime)
{
    ScriptEngine engine;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(engine.executeStatement("s = \"\"\nFor i = 1 To 300000\n s = s & Chr(65 + i Mod 26)\nNext\n"
                                        "Function Build()\n t = \"\"\n For i = 1 To 150000\n  t = t & i Mod 10 & \",\"\n Next\n"
                                        " Build = t\nEnd Function\nu = Build()"))
        << engine.error().number;
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_EQ(engine.eval("Len(s) & \" \" & Mid(s, 299999) & \" \" & Len(u) & \" \" & Left(u, 6)")->toText(),
              "300000 LM 300000 1,2,3,");
}

// A long text's repeated names and operators share one copy of their
// characters: tokens cost a fixed small size each, not an allocation each.
TEST(ScriptLongText, RepeatedNamesAndOperatorsShareTheirCharacters)
{
    const std::vector<script::Token> tokens = script::tokenize("x = o1E148+7 + O1e148+7 + o1e148");
    ASSERT_EQ(tokens.size(), 12u); // with the end
    EXPECT_EQ(tokens[2].text, "o1e148");
    EXPECT_EQ(tokens[2].text.constData(), tokens[6].text.constData());
    EXPECT_EQ(tokens[2].text.constData(), tokens[10].text.constData());
    EXPECT_EQ(tokens[3].text.constData(), tokens[5].text.constData());
    EXPECT_EQ(tokens[4].value().toText(), "7");
    EXPECT_EQ(tokens[4].value().typeName(), "Integer");
}

// The fuzzer's long chains: each public operation compiles and runs a
// 20,000-term statement of names, numbers and operators.
TEST(ScriptLongText, LongChainOfNamesAndNumbersRunsInEveryOperation)
{
    const QString text = "x = " + chain("o1E148+7", " + ", 20000);
    ScriptEngine engine;
    EXPECT_TRUE(engine.addCode(text));
    EXPECT_EQ(engine.eval("x")->toText(), "140000");
    EXPECT_EQ(engine.eval(text)->toText(), "True");
    EXPECT_TRUE(engine.executeStatement(text));
    const auto compiled = engine.compile(text);
    ASSERT_TRUE(compiled.has_value());
    EXPECT_EQ(engine.evaluate(*compiled)->toText(), "True");
}

TEST(ScriptLongText, ArraysNestedWithoutLimitAreFreed)
{
    ScriptEngine engine;
    ASSERT_TRUE(engine.executeStatement("a = Array(0)\nFor i = 1 To 100000\n a = Array(a, i)\nNext"));
    EXPECT_EQ(engine.eval("a(1)")->toText(), "100000");
    ASSERT_TRUE(engine.executeStatement("a = Empty"));
    EXPECT_EQ(engine.eval("IsEmpty(a)")->toText(), "True");
}

} // namespace
