// Small programs whose results follow the language where a first guess
// could differ: array order, chained subscripts, fixed and growing arrays,
// Nothing, number spellings, comparison spellings, Stop, Rem, one-line If
// and procedures, Imp with Null, truth texts, the sign before "^", ReDim in
// a procedure, Bytes, loop counters past the Integer range and their subtype,
// and the built-in functions and constants a learner types.
#include "ScriptTestSupport.h"

#include <gtest/gtest.h>
#include <memory>

using script::ScriptEngine;

namespace {

// Runs the program's statements in a fresh engine; the lines it shows, with
// "error N description" for an error that stops it, joined with "|".
QString shown(const char* program)
{
    // A fresh engine for each program, because the programs reuse names such as a, f, P and Twice;
    // a variable or procedure left over from another row would change the result.
    ScriptEngine engine;
    // Shared between this function and the engine, so the recorded lines can still be read here
    // after the program has run.
    auto output = std::make_shared<scripttest::Recorder>();
    // Must come before the program runs: the programs call Show with no object name in front, and
    // Output is the sole object added here.
    engine.addObject("Output", output, true);
    // The error text goes after the lines already shown, so a row can check how far the program
    // got, as in "1|error 438 ...". Under On Error Resume Next a runtime error does not end the
    // program, so those rows show Err.Number themselves.
    if (!engine.executeStatement(QString::fromUtf8(program)))
        output->lines.append(QStringLiteral("error %1 %2").arg(engine.error().number).arg(engine.error().description));
    // The separator makes line boundaries part of the result: two Show calls giving 7 and 1 read
    // "7|1", while one call joining them reads "71".
    return output->lines.join(u'|');
}

TEST(ScriptLanguage, ProgramsGiveTheLanguagesResults)
{
    // Some results need working out. RGB(300, 1, 0) caps 300 at 255 and adds 1 * 256, giving 511.
    // With m = 2, -m ^ -m ^ -m is (-2) ^ -2 = 0.25, then 0.25 ^ -2 = 16. The loop from 32760 by 5
    // passes 32765 and ends with the counter at 32770, beyond the Integer range. &hFFFF7FFF& is
    // 4294934527 unsigned, less 4294967296 gives -32769, one too low for an Integer, so it is a
    // Long. CByte(200) + CByte(100) is 300, too large for a Byte, so it becomes an Integer.
    const struct {
        // The rule the row checks, printed when it fails. Order often decides the result. In s = s
        // & Change() & "d", s is read as "ab" before Change sets it to "x", so the result is
        // "abcd". When D is defined twice, the later body has no Dim k of its own and k is Empty,
        // so D() is 0 + 2 = 2. S is defined inside If False and can still be called, which makes r
        // 1; with u = 2 the row shows "122".
        const char* what;
        // The script source as C++ literals: \n ends a script line, \" is a script quote, and \"\"
        // is a quote inside a script text, as in the nested Eval. Neighbouring literals are joined
        // with nothing between them, so a piece that ends a statement needs its own \n; without it
        // two statements would run together. A piece that breaks off inside an expression has no
        // \n, since the next piece carries on the same script line.
        const char* program;
        // The expected parts joined with "|". Empty elements and trailing blanks count. In
        // "1,2,3,4,,6," the gap is d(0, 2), which ReDim Preserve added and nothing filled, while 6
        // is d(1, 2). In the growing-list row, "1,2,3 59" shows the copy kept unchanged, then the
        // upper bound 5 and the new c(0) = 9 written together. "Integer1 Integer2 " ends with a
        // blank because the loop adds one after each value.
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
        {"Dim a() takes a ReDim; ReDim Preserve grows a list from nothing, keeps a copy apart and shrinks; "
         "Erase frees a dynamic array until the next ReDim",
         "Dim a()\nReDim a(3)\nShow UBound(a)\nDim b()\nn = 0\nFor i = 1 To 5\n ReDim Preserve b(n)\n b(n) = i * i\n"
         " n = n + 1\nNext\nShow Join(b, \",\")\nReDim c(-1)\nFor i = 1 To 3\n ReDim Preserve c(UBound(c) + 1)\n"
         " c(UBound(c)) = i\nNext\nkept = c\nReDim Preserve c(5)\nc(0) = 9\nShow Join(kept, \",\") & \" \" & UBound(c) & c(0)\n"
         "ReDim Preserve c(0)\nShow UBound(c) & c(0)\nErase b\nOn Error Resume Next\nx = UBound(b)\nShow Err.Number\n"
         "On Error GoTo 0\nReDim Preserve b(1)\nb(1) = \"z\"\nShow UBound(b) & b(0) & b(1)\n"
         "Sub P()\n Dim d()\n ReDim Preserve d(1)\n d(1) = 7\n Erase d\n ReDim Preserve d(2)\n Show UBound(d) & d(1)\nEnd Sub\nP\n"
         "Dim f(2)\nf(1) = 4\nErase f\nShow UBound(f) & \"[\" & f(1) & \"]\"",
         "3|1,4,9,16,25|1,2,3 59|09|9|1z|2|2[]"},
        {"(F)(x) calls F with x where F takes parameters",
         "Function Twice(v)\n Twice = v * 2 + 1\nEnd Function\nSub Note(t)\n Show \"note \" & t\nEnd Sub\n"
         "y = (Twice)(3)\nShow y & \" \" & ((Twice)(1) + 1)\nCall (Note)(\"x\")\nz = (Twice)(1, 2)",
         "7 4|note x|error 450 Wrong number of arguments or invalid property assignment"},
        {"a ReDim of a fixed array is error 10 whatever its bounds",
         "Dim f(3)\nOn Error Resume Next\nReDim f(\"abc\")\nShow Err.Number\nErr.Clear\nReDim Preserve f(\"abc\", 2)\n"
         "Show Err.Number\nErr.Clear\nSub P()\n Dim h(2)\n ReDim h(\"x\")\nEnd Sub\nP\nShow Err.Number",
         "10|10|10"},
        {"a closing & makes a Long only of what an Integer cannot hold",
         "Show TypeName(&h10&) & \" \" & &h10& & \" \" & TypeName(&h7FFF&) & \" \" & TypeName(&h8000&) & \" \" & &h8000& "
         "& \" \" & TypeName(&o17&)",
         "Integer 16 Integer Long 32768 Integer"},
        {"FormatPercent, FormatCurrency, CByte, RGB",
         "Show FormatPercent(0.256) & \" \" & FormatPercent(0.5, 0) & \" \" & FormatPercent(12.5)\n"
         "Show FormatCurrency(1234.5) & \" \" & FormatCurrency(-5) & \" \" & FormatCurrency(2, 0)\n"
         "Show CByte(254.6) & \" \" & CByte(\"7\") & \" \" & RGB(255, 0, 0) & \" \" & RGB(0, 0, 255) & \" \" & RGB(300, 1, 0)\n"
         "On Error Resume Next\nx = CByte(256)\nShow Err.Number\nErr.Clear\nx = RGB(-1, 0, 0)\nShow Err.Number",
         "25.60% 50% 1,250.00%|$1,234.50 ($5.00) $2|255 7 255 16711680 511|6|5"},
        {"Filter keeps the texts that hold a part, or those that do not",
         "f = Array(\"apple\", \"banana\", \"Cherry\", 12)\nShow Join(Filter(f, \"an\"), \",\") & \" \" "
         "& Join(Filter(f, \"an\", False), \",\") & \" \" & Join(Filter(f, \"c\", True, 1), \",\") & \" \" "
         "& Join(Filter(f, \"1\"), \",\") & \" \" & UBound(Filter(f, \"q\"))",
         "banana apple,Cherry,12 Cherry 12 -1"},
        {"MonthName, WeekdayName and Escape",
         "Show MonthName(12) & \" \" & MonthName(2, True) & \" \" & WeekdayName(1) & \" \" & WeekdayName(2, True) "
         "& \" \" & WeekdayName(1, False, 2) & \" \" & WeekdayName(7, True, 3)\n"
         "Show Escape(\"a b&\" & ChrW(252) & ChrW(8364) & \"@*_+-./\")\nOn Error Resume Next\nx = MonthName(13)\n"
         "Show Err.Number",
         "December Feb Sunday Mon Monday Mon|a%20b%26%FC%u20AC@*_+-./|5"},
        {"Eval works out an expression text in the global scope",
         "x = 5\nShow Eval(\"1 + 2 * 3\") & \" \" & Eval(\"x * 2\") & \" \" & Eval(\"x = 5\") & \" \" & Eval(\"Eval(\"\"x\"\")\")\n"
         "On Error Resume Next\nv = Eval(\"1 +\")\nShow Err.Number",
         "7 10 True 5|1023"},
        {"IsDate and CDate read the date texts a user types",
         "Show IsDate(\"14/12/2026\") & IsDate(\"2026-12-14\") & IsDate(\"14.12.2026 13:45\") & IsDate(\"hello\") "
         "& IsDate(\"31/02/2026\") & IsDate(3)\n"
         "d = CDate(\"14/12/2026\")\nShow TypeName(d) & \" \" & Year(d) & Month(d) & Day(d) & \" \" & CLng(d) & \" \" "
         "& (d = CDate(\"2026-12-14\")) & \" \" & Hour(CDate(\"2026-12-14 1:45 PM\")) & \" \" & Weekday(\"14/12/2026\")\n"
         "On Error Resume Next\nx = CDate(\"hello\")\nShow Err.Number",
         "TrueTrueTrueFalseFalseFalse|Date 20261214 46370 True 13 2|13"},
        {"Err.Raise keeps its source in Err.Source",
         "On Error Resume Next\nErr.Raise 1000, \"MyList\", \"List is full\"\n"
         "Show Err.Number & \";\" & Err.Source & \";\" & Err.Description\nErr.Clear\nShow \"[\" & Err.Source & \"]\"",
         "1000;MyList;List is full|[]"},
        {"a sign binds more tightly than ^; chains of ^ lean to the left",
         "m = 2\nShow -3^2 & \" \" & 2 ^ -1 & \" \" & -m ^ -m ^ -m & \" \" & 2 ^ 3 ^ 2 & \" \" & -(3 ^ 2) & \" \" & 2 * -3 ^ 2",
         "9 0.5 16 64 -9 18"},
        {"ReDim in a procedure resizes the script-level array of its name",
         "Dim lst()\nDim n\nn = -1\nFunction Add(v)\n    n = n + 1\n    ReDim Preserve lst(n)\n    lst(n) = v\nEnd Function\n"
         "Add \"a\" : Add \"b\" : Add \"c\"\nShow Join(lst, \",\")\n"
         "ReDim a(1)\nSub G: ReDim Preserve a(5): End Sub\nG\nShow UBound(a)",
         "a,b,c|5"},
        {"ReDim in a procedure resizes its own Dim a() or an argument; a name no one declared becomes a local",
         "ReDim a(1)\nSub Own()\n Dim a()\n ReDim a(7)\n Show UBound(a)\nEnd Sub\nOwn\nShow UBound(a)\n"
         "Sub Grow(b)\n ReDim Preserve b(3)\nEnd Sub\nGrow a\nShow UBound(a)\n"
         "Sub Fresh()\n ReDim z(2)\n Show UBound(z)\nEnd Sub\nFresh\nShow IsEmpty(z)",
         "7|1|3|2|True"},
        {"brackets around a called name at any depth",
         "Function Twice(v)\n Twice = v * 2 + 1\nEnd Function\nSub Bump(v)\n Show \"bump \" & v\nEnd Sub\n"
         "Show ((Twice))(4) & \" \" & (((Twice)))(1) + 1\nq = 5\nCall (((Bump))) (q)\nCall ((Bump))(6)",
         "9 4|bump 5|bump 6"},
        {"vbObjectError is the Long -2147221504",
         "Show vbObjectError & \" \" & TypeName(vbObjectError)\nOn Error Resume Next\nErr.Raise vbObjectError + 513\n"
         "Show Err.Number - vbObjectError",
         "-2147221504 Long|513"},
        {"&h...& is the 32-bit number, an Integer where it fits",
         "Show TypeName(&hFFFFFFFF&) & \" \" & &hFFFFFFFF& & \" \" & TypeName(&hFFFF8000&) & \" \" & &hFFFF8000& "
         "& \" \" & TypeName(&hFFFF&) & \" \" & &hFFFF& & \" \" & TypeName(&hFFFF7FFF&) & \" \" & &hFFFF7FFF&",
         "Integer -1 Integer -32768 Long 65535 Long -32769"},
        {"CByte gives a Byte; Bytes add to a Byte while the sum fits one",
         "b = CByte(3)\nShow TypeName(b) & \" \" & VarType(b) & \" \" & TypeName(b + b) & \" \" & (b * b) & \" \" "
         "& TypeName(CByte(200) + CByte(100)) & \" \" & (CByte(200) + CByte(100)) & \" \" & TypeName(b + 1) & \" \" "
         "& (Not b) & \" \" & TypeName(Not b) & \" \" & -b & \" \" & TypeName(b - CByte(5)) & \" \" & (b - CByte(5))",
         "Byte 17 Byte 9 Integer 300 Integer 252 Byte -3 Integer -2"},
        {"a For loop up to the largest Integer ends with its counter a Long",
         "For i = 1 To 32767\nNext\nShow i & \" \" & TypeName(i) & \" \" & TypeName(32767 + 1)\n"
         "For j = 32760 To 32767 Step 5\nNext\nShow j\nFor k = 2147483646 To 2147483647\nNext\nShow k & \" \" & TypeName(k)",
         "32768 Long Long|32770|2147483648 Double"},
        {"a For counter takes the subtype of start + step, whatever the end's",
         "Dim a(3)\nFor i = 0 To UBound(a)\nt = t & TypeName(i) & \" \"\nNext\nShow t & TypeName(UBound(a))\n"
         "For j = 1 To 2.5\nu = u & TypeName(j) & j & \" \"\nNext\nShow u\n"
         "For k = CLng(1) To 2\nv = v & TypeName(k) & \" \"\nNext\nShow v\n"
         "For m = 1 To 2 Step 0.5\nw = w & TypeName(m) & \" \"\nNext\nShow w",
         "Integer Integer Integer Integer Long|Integer1 Integer2 |Long Long |Double Double Double "},
        {"s = s & ... reads s before the pieces; a failing piece leaves s as it was; a copy keeps its text",
         "Function Change()\n s = \"x\"\n Change = \"c\"\nEnd Function\ns = \"ab\"\ns = s & Change() & \"d\"\nShow s\n"
         "t = \"ab\"\nu = t\nt = t & \"c\"\nShow t & \" \" & u\nOn Error Resume Next\nt = t & \"e\" & Array(1)\n"
         "Show Err.Number & \" \" & t\nt = t & Null & 5\nShow t",
         "abcd|abc ab|13 abc|abc5"},
    };
    // A failing row is reported by its rule and the loop goes on, so one run lists all the rules
    // that are broken.
    for (const auto& c : cases)
        EXPECT_EQ(shown(c.program), QString::fromUtf8(c.lines)) << c.what;
}

} // namespace
