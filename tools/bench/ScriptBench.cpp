// Times loop-heavy programs in the script engine and the same programs in
// python3 and, where installed, Lua 5.4: a mixed one (nested arithmetic
// loops, text building, an array filled and summed, a function call per
// iteration) and one that builds texts.  Each language times its own work
// inside its own process, so interpreter start-up stays out; the engine's
// time is printed as a multiple of each.
#include "editors/script/ScriptEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

const char* const MixedScript = R"(
Function Twice(v)
    Twice = v * 2 + 1
End Function

Function Work()
    Dim a(20000)
    total = 0
    For i = 1 To 300
        For j = 1 To 1000
            total = total + (i * j) Mod 7 - j / 3
        Next
    Next
    s = ""
    For i = 1 To 20000
        s = s & Chr(65 + i Mod 26)
    Next
    For i = 0 To 20000
        a(i) = i * 1.5
    Next
    sum = 0
    For r = 1 To 10
        For i = 0 To 20000
            sum = sum + a(i)
        Next
    Next
    calls = 0
    For i = 1 To 200000
        calls = calls + Twice(i)
    Next
    Work = Round(total) & " " & Len(s) & " " & sum & " " & calls
End Function
)";

const char* const MixedPython = R"(
def twice(v):
    return v * 2 + 1

def work():
    a = [None] * 20001
    total = 0
    for i in range(1, 301):
        for j in range(1, 1001):
            total = total + (i * j) % 7 - j / 3
    s = ""
    for i in range(1, 20001):
        s = s + chr(65 + i % 26)
    for i in range(0, 20001):
        a[i] = i * 1.5
    sum_ = 0
    for r in range(1, 11):
        for i in range(0, 20001):
            sum_ = sum_ + a[i]
    calls = 0
    for i in range(1, 200001):
        calls = calls + twice(i)
    return "%d %d %s %d" % (round(total), len(s), sum_, calls)
)";

const char* const MixedLua = R"(
local function twice(v)
    return v * 2 + 1
end

local function work()
    local a = {}
    local total = 0
    for i = 1, 300 do
        for j = 1, 1000 do
            total = total + (i * j) % 7 - j / 3
        end
    end
    local s = ""
    for i = 1, 20000 do
        s = s .. string.char(65 + i % 26)
    end
    for i = 0, 20000 do
        a[i] = i * 1.5
    end
    local sum = 0
    for r = 1, 10 do
        for i = 0, 20000 do
            sum = sum + a[i]
        end
    end
    local calls = 0
    for i = 1, 200000 do
        calls = calls + twice(i)
    end
    return string.format("%d %d %s %d", math.floor(total + 0.5), #s, sum, calls)
end
)";

// Texts grown a piece at a time: one character, a number and a comma, a
// piece cut from another text; lines started again when full.
const char* const TextScript = R"(
Function Work()
    s = ""
    For i = 1 To 100000
        s = s & Chr(65 + i Mod 26)
    Next
    lines = 0
    line = ""
    For i = 1 To 100000
        line = line & i & ","
        If Len(line) > 200 Then
            lines = lines + 1
            line = ""
        End If
    Next
    words = ""
    For i = 1 To 50000
        words = words & UCase(Mid("abcdefghijkl", i Mod 10 + 1, 3)) & " "
    Next
    Work = Len(s) & " " & lines & " " & Len(words)
End Function
)";

// Written as the script is: every text grows by "s = s + piece".
const char* const TextPython = R"(
def work():
    s = ""
    for i in range(1, 100001):
        s = s + chr(65 + i % 26)
    lines = 0
    line = ""
    for i in range(1, 100001):
        line = line + str(i) + ","
        if len(line) > 200:
            lines = lines + 1
            line = ""
    words = ""
    for i in range(1, 50001):
        words = words + "abcdefghijkl"[i % 10:i % 10 + 3].upper() + " "
    return "%d %d %d" % (len(s), lines, len(words))
)";

const char* const TextLua = R"(
local function work()
    local s = ""
    for i = 1, 100000 do
        s = s .. string.char(65 + i % 26)
    end
    local lines = 0
    local line = ""
    for i = 1, 100000 do
        line = line .. i .. ","
        if #line > 200 then
            lines = lines + 1
            line = ""
        end
    end
    local words = ""
    for i = 1, 50000 do
        words = words .. string.upper(string.sub("abcdefghijkl", i % 10 + 1, i % 10 + 3)) .. " "
    end
    return string.format("%d %d %d", #s, lines, #words)
end
)";

// Each foreign program times its own work (best of Runs) and prints
// "milliseconds result": the interpreter's start-up, and any wrapper script
// in front of it, stay out of the figure.
const char* const PythonTiming = R"(
import time

best = None
for run in range(RUNS):
    start = time.perf_counter()
    result = work()
    elapsed = (time.perf_counter() - start) * 1000
    best = elapsed if best is None else min(best, elapsed)
print("%.1f %s" % (best, result))
)";

// os.clock is the process's processor time: the program is all computation.
const char* const LuaTiming = R"(
local best, result
for run = 1, RUNS do
    local start = os.clock()
    result = work()
    local elapsed = (os.clock() - start) * 1000
    if not best or elapsed < best then
        best = elapsed
    end
end
print(string.format("%.1f %s", best, result))
)";

const char* const LuaVersionCheck = R"(
if _VERSION ~= "Lua 5.4" then
    print("version " .. _VERSION)
    return
end
)";

struct BenchProgram {
    const char* name;
    const char* script; // defines Work()
    const char* python; // defines work()
    const char* lua;    // defines the local function work
};

const BenchProgram Programs[] = {
    {"mixed loops", MixedScript, MixedPython, MixedLua},
    {"text building", TextScript, TextPython, TextLua},
};

constexpr int Runs = 3;

// Runs a program with an interpreter found on the path; its line "ms result",
// or an empty text with the reason in why.
QByteArray runForeign(const QStringList& interpreters, const char* program, const char* suffix, QString& why)
{
    QString interpreter;
    for (const QString& name : interpreters) {
        interpreter = QStandardPaths::findExecutable(name);
        if (!interpreter.isEmpty())
            break;
    }
    if (interpreter.isEmpty()) {
        why = QStringLiteral("not installed");
        return {};
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench") + QString::fromLatin1(suffix));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = QStringLiteral("cannot write %1").arg(path);
        return {};
    }
    file.write(QByteArray(program).replace("RUNS", QByteArray::number(Runs)));
    file.close();
    QProcess process;
    process.start(interpreter, {path});
    process.waitForFinished(-1);
    const QByteArray line = process.readAllStandardOutput().trimmed();
    if (process.exitCode() != 0 || line.isEmpty() || line.startsWith("version")) {
        why = line.startsWith("version") ? QString::fromUtf8(line) : QString::fromUtf8(process.readAllStandardError().trimmed());
        return {};
    }
    return line;
}

// Prints one foreign language's own time, its result and the engine's time as a multiple of it.
void compare(const char* label, const QStringList& interpreters, const char* program, const char* suffix, double ours)
{
    QString why;
    const QByteArray line = runForeign(interpreters, program, suffix, why);
    if (line.isEmpty()) {
        std::printf("%-14s skipped (%s)\n", label, qPrintable(why));
        return;
    }
    const qsizetype space = line.indexOf(' ');
    const double theirs = line.left(space).toDouble();
    std::printf("%-14s %8.1f ms (%s); the engine takes %.2f times as long\n", label, theirs,
                line.mid(space + 1).constData(), theirs > 0 ? ours / theirs : 0.0);
}

// Times one program in the engine (the work alone, best of Runs, as the
// other languages time theirs) and compares it with python3 and Lua 5.4.
bool bench(const BenchProgram& program)
{
    std::printf("%s\n", program.name);
    script::ScriptEngine engine;
    if (!engine.addCode(QString::fromUtf8(program.script))) {
        std::printf("script engine: error %d %s\n", engine.error().number, qPrintable(engine.error().description));
        return false;
    }
    double ours = 0;
    std::optional<script::ScriptValue> result;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        result = engine.eval(QStringLiteral("Work()"));
        const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!result) {
            std::printf("script engine: error %d %s\n", engine.error().number, qPrintable(engine.error().description));
            return false;
        }
        ours = run == 0 ? elapsed : std::min(ours, elapsed);
    }
    std::printf("%-14s %8.1f ms (%s)\n", "script engine:", ours, qPrintable(result->toText()));
    const QByteArray python = QByteArray(program.python) + PythonTiming;
    const QByteArray lua = QByteArray(LuaVersionCheck) + program.lua + LuaTiming;
    compare("python3:", {QStringLiteral("python3")}, python.constData(), ".py", ours);
    compare("lua 5.4:", {QStringLiteral("lua5.4"), QStringLiteral("lua54"), QStringLiteral("lua")}, lua.constData(), ".lua",
            ours);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool ok = true;
    for (const BenchProgram& program : Programs)
        ok = bench(program) && ok;
    return ok ? 0 : 1;
}
