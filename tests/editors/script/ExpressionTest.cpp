// Operators, precedence, variant rules and number texts, through eval.
#include "ScriptTestSupport.h"
#include "editors/script/ScriptEngine.h"

#include <gtest/gtest.h>

using script::ScriptEngine;

namespace {

// Runs script expressions through ScriptEngine and compares the results as texts, or the error
// number and description when an expression must fail. Table rows go through evalText or straight
// to eval, and a mismatch is reported with its expression. Later tests first set variables with
// executeStatement, because literals and variables follow different comparison rules. The compiled
// tests split the work in two: compile parses once, then evaluate reads the variables as they
// stand at that moment, through handles that share storage with the script. Errors stay in the
// engine until its next call, so error() is read right after the call it belongs to.
struct Case {
    const char* expression;
    const char* text; // toText of the result
};

// Turns both outcomes into one text: a failed eval gives for example "error 11", so an unexpected
// failure shows up as an ordinary mismatch with its number instead of reading an empty optional.
QString evalText(ScriptEngine& engine, const char* expression)
{
    const auto value = engine.eval(QString::fromUtf8(expression));
    if (!value)
        return QStringLiteral("error %1").arg(engine.error().number);
    return value->toText();
}

// Comparing texts hides the subtype, since an Integer 7 and a Double 7 both read "7". The TypeName
// and VarType rows cover the subtype where it matters.
TEST(ScriptExpression, ValuesAndTexts)
{
    const Case cases[] = {
        // precedence
        {"1 + 2 * 3", "7"}, {"(1 + 2) * 3", "9"}, {"2 ^ 3 ^ 2", "64"}, {"-2 ^ 2", "4"}, {"2 ^ -1", "0.5"},
        {"10 - 4 - 3", "3"}, {"7 \\ 2 * 3", "1"}, {"7 Mod 3 * 2", "1"}, {"2 + 3 & 4", "54"},
        {"1 + 2 = 2 + 1", "True"}, {"1 + 2 = 5", "False"}, {"Not 1 = 2", "True"}, {"3 > 2 And 2 > 1", "True"},
        {"True Or False And False", "True"}, {"True Xor True", "False"}, {"False Imp False", "True"},
        {"True Eqv False", "False"}, {"Not 0", "-1"}, {"5 And 3", "1"}, {"5 Or 3", "7"},
        // variant rules
        {"\"3\" * \"4\"", "12"}, {"\"3\" - 1", "2"}, {"\"3\" + \"4\"", "34"}, {"\"3\" + 4", "7"},
        {"\"a\" & 1", "a1"}, {"True + 1", "0"}, {"Empty + 1", "1"}, {"Empty & \"x\"", "x"},
        {"Null + 1", "Null"}, {"\"abc\" < \"abd\"", "True"},
        {"7.5 \\ 2", "4"}, {"6.5 \\ 2", "3"}, {"-7 Mod 3", "-1"}, {"5.5 Mod 3", "0"},
        {"32767 + 1", "32768"}, {"2147483647 + 1", "2147483648"}, {"200 * 200", "40000"},
        // number texts
        {"1 / 3", "0.333333333333333"}, {"2 / 3", "0.666666666666667"}, {"1.5E-07", "1.5E-07"},
        {"1E20", "1E+20"}, {"-0.5", "-0.5"}, {"0.0001", "0.0001"}, {"0.00001", "1E-05"},
        {"123456789012345", "123456789012345"}, {"1234567890123456", "1.23456789012346E+15"},
        {"10 / 4", "2.5"}, {".5 + .25", "0.75"}, {"&HFF", "255"}, {"&HFFFF", "-1"},
        // functions
        {"Abs(-3)", "3"}, {"Int(-2.5)", "-3"}, {"Fix(-2.5)", "-2"}, {"Sgn(-4)", "-1"}, {"Sqr(16)", "4"},
        {"Round(2.5)", "2"}, {"Round(3.5)", "4"}, {"Round(2.345, 2)", "2.35"}, {"CInt(2.5)", "2"},
        {"CInt(3.5)", "4"}, {"CLng(\"12\")", "12"}, {"CStr(1.5)", "1.5"}, {"CBool(2)", "True"},
        {"Left(\"Hello\", 2)", "He"}, {"Right(\"Hello\", 3)", "llo"}, {"Mid(\"Hello\", 2, 3)", "ell"},
        {"Mid(\"Hello\", 4)", "lo"}, {"Len(\"Hello\")", "5"}, {"Len(123)", "3"}, {"UCase(\"aBc\")", "ABC"},
        {"LCase(\"aBc\")", "abc"}, {"\"[\" & Trim(\"  x  \") & \"]\"", "[x]"}, {"InStr(\"Hello\", \"l\")", "3"},
        {"InStr(4, \"Hello\", \"l\")", "4"}, {"Replace(\"a-b-c\", \"-\", \"+\")", "a+b+c"},
        {"StrReverse(\"abc\")", "cba"}, {"Chr(65) & Asc(\"B\")", "A66"}, {"Hex(255)", "FF"}, {"Oct(8)", "10"},
        {"Hex(-1)", "FFFF"}, {"String(3, \"x\")", "xxx"}, {"\"[\" & Space(2) & \"]\"", "[  ]"},
        {"IsNumeric(\"12.5\")", "True"}, {"IsNumeric(\"abc\")", "False"}, {"IsEmpty(Empty)", "True"},
        {"UBound(Array(1, 2, 3))", "2"}, {"Join(Split(\"a,b,c\", \",\"), \"-\")", "a-b-c"},
        {"TypeName(1)", "Integer"}, {"TypeName(40000)", "Long"}, {"TypeName(1.5)", "Double"},
        {"TypeName(\"x\")", "String"}, {"TypeName(1 = 1)", "Boolean"}, {"VarType(\"x\")", "8"},
        {"Log(Exp(2))", "2"}, {"Cos(0)", "1"}, {"Atn(1) * 4", "3.14159265358979"},
        {"FormatNumber(1234.567, 2)", "1,234.57"}, {"IsArray(Array())", "True"},
        {"vbYes + vbNo + vbOKCancel", "14"}, {"Len(vbCrLf)", "2"},
    };
    // One engine serves all rows. This works because no row assigns a variable; inside an
    // expression "=" compares.
    ScriptEngine engine;
    for (const Case& c : cases)
        EXPECT_EQ(evalText(engine, c.expression), QString::fromUtf8(c.text)) << c.expression;
}

TEST(ScriptExpression, ErrorsCarryNumberAndDescription)
{
    // Numbers above 1000 belong to texts that cannot be parsed; the smaller ones come from
    // well-formed expressions that fail while being worked out. The name in a description is in
    // lower case, whatever the spelling in the expression: Nofunction is reported as 'nofunction'.
    const struct {
        const char* expression;
        int number;
        const char* description;
    } cases[] = {
        {"1 / 0", 11, "Division by zero"},
        {"5 \\ 0", 11, "Division by zero"},
        {"5 Mod 0", 11, "Division by zero"},
        {"\"abc\" * 2", 13, "Type mismatch"},
        {"\"a\" + 1", 13, "Type mismatch"},
        {"Log(0)", 5, "Invalid procedure call or argument"},
        {"Sqr(-1)", 5, "Invalid procedure call or argument"},
        {"CInt(40000)", 6, "Overflow"},
        {"1E308 * 10", 6, "Overflow"},
        {"Nofunction(1)", 13, "Type mismatch: 'nofunction'"},
        {"Space(-1)", 5, "Invalid procedure call or argument"},
        {"String(1000000000, \"x\")", 7, "Out of memory"},
        {"(1 + 2", 1006, "Expected ')'"},
        {"1 +", 1023, "Expected expression"},
        {"1 2", 1025, "Expected end of statement"},
        {"\"open", 1033, "Unterminated string constant"},
        {"1 $ 2", 1032, "Invalid character"},
        {"Left(\"a\")", 450, "Wrong number of arguments or invalid property assignment: 'left'"},
        {"Array(1)(5)", 9, "Subscript out of range"},
        {"(5)(0)", 13, "Type mismatch"},
        {"Not Nothing", 91, "Object variable not set"},
    };
    // Sharing the engine also checks that a new failure replaces the number and description left
    // by the row before.
    ScriptEngine engine;
    for (const auto& c : cases) {
        // Must come before the two checks below, which read the error this call leaves behind.
        EXPECT_FALSE(engine.eval(QString::fromUtf8(c.expression)).has_value()) << c.expression;
        EXPECT_EQ(engine.error().number, c.number) << c.expression;
        EXPECT_EQ(engine.error().description, QString::fromUtf8(c.description)) << c.expression;
    }
}

TEST(ScriptExpression, ComparisonOfTextWithNumberFollowsLiterals)
{
    ScriptEngine engine;
    ASSERT_TRUE(engine.executeStatement("t = \"5\" : n = 5 : big = \"10\""));
    // A text variable against a number literal compares as numbers.
    EXPECT_EQ(engine.eval("t = 5")->toText(), "True");
    // Tells the two rules apart: as numbers 10 > 9 is True, but as texts "10" sorts before "9" and
    // the result would be False.
    EXPECT_EQ(engine.eval("big > 9")->toText(), "True");
    // A number variable against a text literal compares as texts.
    EXPECT_EQ(engine.eval("n = \"5\"")->toText(), "True");
    // The reverse case: as texts "5" sorts after "10", so this is True, while 5 > 10 as numbers
    // would be False.
    EXPECT_EQ(engine.eval("n > \"10\"")->toText(), "True");
    // Two variables: a number is less than any text.
    EXPECT_EQ(engine.eval("n = t")->toText(), "False");
    // Both variables read as 5, yet they are neither equal nor compared by value, because no
    // literal is there to choose a common type.
    EXPECT_EQ(engine.eval("n < t")->toText(), "True");
}

TEST(ScriptExpression, EmptyExpressionIsEmpty)
{
    ScriptEngine engine;
    // Blanks alone succeed with a value, unlike "1 +", which fails with 1023.
    const auto value = engine.eval("  ");
    ASSERT_TRUE(value.has_value());
    // The kind is checked as well as the text, since an empty String would also give "".
    EXPECT_EQ(value->kind(), script::ScriptValue::Kind::Empty);
    EXPECT_EQ(value->toText(), "");
}

TEST(ScriptCompiledExpression, EvaluatesWithTheVariablesOfTheMoment)
{
    ScriptEngine engine;
    ASSERT_TRUE(engine.executeStatement("a = -4 : b = 6"));
    ASSERT_TRUE(engine.addCode("Function Twice(v)\n Twice = 2 * v\nEnd Function"));
    // x has no value yet at this point; compiling needs just the name. The sum is formed before
    // "&", so the final & "" merely turns the finished number into a text.
    const auto compiled = engine.compile("a * x ^ 2 + Twice(b) & \"\"");
    ASSERT_TRUE(compiled.has_value());
    // Asks for "X" while the expression says x: names match without regard to case, so the handle
    // reaches the same variable.
    const script::ScriptVariable x = engine.variable("X");
    ASSERT_TRUE(x.isValid());
    // With a = -4 and Twice(6) = 12 the value is -4 * x ^ 2 + 12. For x = 1.5 that is -9 + 12 = 3,
    // and for x = 10 it is -400 + 12 = -388.
    const struct {
        double x;
        const char* text;
    } points[] = {{0, "12"}, {1.5, "3"}, {-2, "-4"}, {10, "-388"}};
    for (const auto& p : points) {
        x.set(script::ScriptValue(p.x));
        const auto value = engine.evaluate(*compiled);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->toText(), QString::fromLatin1(p.text)) << p.x;
        // The same as eval of the text.
        EXPECT_EQ(engine.eval("a * x ^ 2 + Twice(b) & \"\"")->toText(), value->toText());
    }
    // Statements change what it sees; the variable handle and statements share x.
    ASSERT_TRUE(engine.executeStatement("a = 1 : x = 3"));
    // Now 1 * 3 ^ 2 + 12 = 21, without compiling again.
    EXPECT_EQ(engine.evaluate(*compiled)->toText(), "21");
    EXPECT_EQ(x.value().toText(), "3");
}

TEST(ScriptCompiledExpression, ErrorsAtCompileAndAtEvaluation)
{
    ScriptEngine engine;
    EXPECT_FALSE(engine.compile("1 +").has_value());
    EXPECT_EQ(engine.error().number, 1023);
    // Compiling does not divide, so it succeeds although x is unset; division by zero can appear
    // only at evaluation.
    const auto inverse = engine.compile("1 / x");
    ASSERT_TRUE(inverse.has_value());
    const script::ScriptVariable x = engine.variable("x");
    x.set(script::ScriptValue(0.0));
    EXPECT_FALSE(engine.evaluate(*inverse).has_value());
    EXPECT_EQ(engine.error().number, 11);
    x.set(script::ScriptValue(4.0));
    EXPECT_EQ(engine.evaluate(*inverse)->toText(), "0.25");
    // A successful evaluation resets the error, so the 11 from the failed one does not linger.
    EXPECT_EQ(engine.error().number, 0);
    // Only the engine that compiled an expression runs it; constants have no handle.
    ScriptEngine other;
    EXPECT_FALSE(other.evaluate(*inverse).has_value());
    EXPECT_FALSE(other.evaluate(script::CompiledExpression()).has_value());
    EXPECT_TRUE(engine.owns(*inverse));
    EXPECT_FALSE(other.owns(*inverse));
    // Declared outside the block so that the compiled expression outlives the engine that made it.
    // Ownership must then be refused without relying on that engine still existing.
    std::optional<script::CompiledExpression> orphan;
    {
        ScriptEngine gone;
        orphan = gone.compile("y + 1");
        ASSERT_TRUE(orphan.has_value());
    }
    EXPECT_FALSE(other.owns(*orphan));
    EXPECT_FALSE(other.evaluate(*orphan).has_value());
    // Names that stand for something else have no variable handle.
    for (const char* name : {"vbYes", "Err", "Sin", "If", "x y", ""})
        EXPECT_FALSE(engine.variable(name).isValid()) << name;
}

} // namespace
