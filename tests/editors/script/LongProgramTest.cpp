// Program texts of any size or shape end with a result or an error, never a
// crash: long operator chains, long statement lists, deep nesting, long
// member chains and arrays nested without limit.
#include "ScriptTestSupport.h"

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

TEST(ScriptLongText, ArraysNestedWithoutLimitAreFreed)
{
    ScriptEngine engine;
    ASSERT_TRUE(engine.executeStatement("a = Array(0)\nFor i = 1 To 100000\n a = Array(a, i)\nNext"));
    EXPECT_EQ(engine.eval("a(1)")->toText(), "100000");
    ASSERT_TRUE(engine.executeStatement("a = Empty"));
    EXPECT_EQ(engine.eval("IsEmpty(a)")->toText(), "True");
}

} // namespace
