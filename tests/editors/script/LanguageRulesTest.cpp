// Small programs whose results follow the language where a first guess
// could differ: array order, chained subscripts, fixed arrays and Nothing,
// number spellings, comparison spellings, Stop, Rem, one-line If and
// procedures, Imp with Null, truth texts and the sign before "^".
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

using script::ScriptEngine;

namespace {

// Runs the program's statements in a fresh engine; the lines it shows, with
// "error N description" for an error that stops it, joined with "|".
QString shown(const char* program)
{
    ScriptEngine engine;
    auto output = std::make_shared<scripttest::Recorder>();
    engine.addObject("Output", output, true);
    if (!engine.executeStatement(QString::fromUtf8(program)))
        output->lines.append(QStringLiteral("error %1 %2").arg(engine.error().number).arg(engine.error().description));
    return output->lines.join(u'|');
}

TEST(ScriptLanguage, ProgramsGiveTheLanguagesResults)
{
    const struct {
        const char* what;
        const char* program;
        const char* lines;
    } cases[] = {
        {"For Each visits a 2-D array with the first index fastest; ReDim Preserve keeps its elements",
         "Dim g(1, 1)\ng(0, 0) = 1 : g(1, 0) = 2 : g(0, 1) = 3 : g(1, 1) = 4\nFor Each e In g : s = s & e : Next\nShow s\n"
         "Dim d()\nReDim d(1, 1)\nd(0, 0) = 1 : d(1, 0) = 2 : d(0, 1) = 3 : d(1, 1) = 4\nReDim Preserve d(1, 2)\n"
         "d(1, 2) = 6\nFor Each e In d : t = t & e & \",\" : Next\nShow t",
         "1234|1,2,3,4,,6,"},
        {"the result of a call or a subscript takes subscripts",
         "q = Array(Array(5))\nFunction F()\n F = Split(\"a b c d\")\nEnd Function\nCall (F)(3)\n"
         "Show Split(\"p q r\")(2) & q(0)(0) & (F)(3) & F()(1)",
         "r5db"},
        {"a fixed array cannot be re-dimensioned; Nothing has no value",
         "Dim f(3)\nDim d()\nReDim d(5)\nv = 1\nOn Error Resume Next\nReDim f(5)\nShow Err.Number & \" \" & Err.Description\n"
         "Err.Clear\nReDim Preserve f(5)\nShow Err.Number & \" \" & UBound(f) & \" \" & UBound(d)\nErr.Clear\n"
         "g = f\nReDim g(6)\nSub P()\n Dim h(2)\n ReDim h(4)\nEnd Sub\nP\nShow Err.Number & \" \" & UBound(g)\nErr.Clear\n"
         "v = Nothing\nShow Err.Number & \" \" & Err.Description & \" \" & v\nErr.Clear\nx = Not Nothing\n"
         "Show Err.Number\nErr.Clear\nx = \"\" & Nothing\nShow Err.Number",
         "10 This array is fixed or temporarily locked|10 3 5|10 6|91 Object variable not set 1|91|91"},
        {"& before a name starting with h joins texts", "hx = \"b\"\nShow \"a\" &hx\nShow &h1or&h4", "ab|5"},
        {"a closing & makes a hexadecimal number a Long",
         "Show &hfff0& & \" \" & TypeName(&hfff0&) & \" \" & &hfff0 & \" \" & &hFFFFFFFF&", "65520 Long -16 -1"},
        {"=>, =< and >< compare as >=, <= and <>", "Show (2 => 1) & (2 =< 1) & (1 >< 2) & (1 >< 1)",
         "TrueFalseTrueFalse"},
        {"Stop does nothing", "Stop\nShow 7", "7"},
        {"Rem after a dot names a member", "Show 1\nx = Err.rem", "1|error 438 Object doesn't support this property or method: 'rem'"},
        {"one-line If with an empty part or a closing End If",
         "c = True\nIf c Then :\nIf c Then a = 1 Else a = 2 End If\nIf Not c Then a = 3 Else : b = 4 End If\nShow a & b",
         "14"},
        {"procedures inside If, on one line, and defined twice (the last wins)",
         "r = 0 : u = 0\nIf False Then\nSub S()\n r = 1\nEnd Sub\nEnd If\nSub T() u = 2 End Sub\n"
         "Function D()\n Dim k\n k = 1\n D = k\nEnd Function\nFunction D()\n D = k + 2\nEnd Function\nS\nT\nShow r & u & D()",
         "122"},
        {"Imp with Null is True where one side decides it",
         "Show (False Imp Null) & \" \" & (Null Imp True) & \" \" & IsNull(True Imp Null) & \" \" & IsNull(Null Imp False) "
         "& \" \" & (0 Imp Null)",
         "True True True True -1"},
        {"#TRUE# and #FALSE# are truth values",
         "If \"#TRUE#\" Then Show CBool(\"#FALSE#\") & \" \" & (Not \"#FALSE#\") & \" \" & CBool(\" #true# \")",
         "False True True"},
        {"a sign binds more tightly than ^; chains of ^ lean to the left",
         "m = 2\nShow -3^2 & \" \" & 2 ^ -1 & \" \" & -m ^ -m ^ -m & \" \" & 2 ^ 3 ^ 2 & \" \" & -(3 ^ 2) & \" \" & 2 * -3 ^ 2",
         "9 0.5 16 64 -9 18"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.program), QString::fromUtf8(c.lines)) << c.what;
}

} // namespace
