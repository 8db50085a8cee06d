// Feeds arbitrary bytes to the script engine as program text (added and its
// Main run), as an expression, as a statement and as a compiled expression,
// with a step limit and a host that answers every input box with "1".
//
// The first byte chooses a shape, so that small inputs also reach the
// texts that only size breaks: the rest of the input as it is, or one piece
// of it repeated into a long operator chain, a long statement list, a deep
// nesting (opening piece, middle, closing piece) or one long line.  Run with
// the dictionary fuzz_script.dict.
#include "editors/script/ScriptEngine.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

class AnsweringHost : public script::ScriptHost {
public:
    QString inputBox(const QString&, const QString&, const QString&) override { return QStringLiteral("1"); }
    int messageBox(const QString&, int, const QString&) override { return 1; }
};

class Output : public script::ScriptObject {
public:
    bool hasMethod(const QString& name) const override
    {
        return name.compare(QLatin1String("show"), Qt::CaseInsensitive) == 0
               || name.compare(QLatin1String("clear"), Qt::CaseInsensitive) == 0;
    }
    int call(const QString&, const QList<script::ScriptValue>& args, script::ScriptValue&) override
    {
        for (const auto& a : args)
            (void)a.toText();
        return 0;
    }
};

constexpr int MinHugeRepeats = 20000;
constexpr int MaxRepeats = 60000;
const char* const Operators[] = {" + ", "-", " * ", " / ", " \\ ", " ^ ", " & ", " Mod ", " And ", " Or ",
                                 " Xor ", " = ", " < ", " <> ", " Is ", "."};

// About a million characters at most: a longer piece repeats fewer times.
// The pieces still reach tens of thousands of terms, while no one input
// can ask for gigabytes of tokens under the sanitizers.
constexpr qsizetype MaxTextLength = 1 << 20;

QString repeated(const QString& piece, const QString& separator, int times)
{
    times = static_cast<int>(std::min<qsizetype>(times, std::max<qsizetype>(1, MaxTextLength / (piece.size() + separator.size() + 1))));
    QString text;
    text.reserve((piece.size() + separator.size()) * times);
    for (int i = 0; i < times; ++i) {
        if (i > 0)
            text += separator;
        text += piece;
    }
    return text;
}

// The program text the input stands for.
QString shapedText(const uint8_t* data, size_t size)
{
    if (size < 4)
        return QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Most inputs repeat a little (quick runs that explore the shapes); one
    // in eight repeats tens of thousands of times.
    const int shape = data[0] % 6;
    const int times = data[0] >= 0xE0 ? MinHugeRepeats + (data[1] | data[2] << 8) % (MaxRepeats - MinHugeRepeats)
                                      : 1 + data[1] % 200;
    const QString op = QString::fromLatin1(Operators[data[3] % std::size(Operators)]);
    const QString rest = QString::fromLatin1(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4));
    switch (shape) {
    case 1: // a flat operator chain
        return repeated(rest, op, times);
    case 2: // a long statement list in Main
        return QStringLiteral("Sub Main()\n") + repeated(rest, QStringLiteral("\n"), times) + QStringLiteral("\nEnd Sub");
    case 3: { // opening|middle|closing: the opening and closing pieces nested
        const QStringList parts = rest.split(QLatin1Char('|'));
        if (parts.size() < 3)
            return rest;
        return repeated(parts[0], QStringLiteral("\n"), times) + QLatin1Char('\n') + parts[1] + QLatin1Char('\n')
               + repeated(parts[2], QStringLiteral("\n"), times);
    }
    case 4: // one long line
        return repeated(rest, QString(), times);
    case 5: // a statement with a long chain
        return QStringLiteral("x = ") + repeated(rest, op, times);
    default:
        return rest;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = shapedText(data, size);
    AnsweringHost host;
    script::ScriptEngine engine;
    engine.setHost(&host);
    engine.setStepLimit(100000);
    engine.addObject(QStringLiteral("Output"), std::make_shared<Output>(), true);
    if (engine.addCode(text))
        engine.run(QStringLiteral("Main"));
    else if (engine.error().number == 0)
        std::abort();
    if (const auto value = engine.eval(text))
        (void)value->toText();
    engine.executeStatement(text);
    if (const auto compiled = engine.compile(text)) {
        engine.variable(QStringLiteral("x")).set(script::ScriptValue(2.5));
        if (const auto value = engine.evaluate(*compiled))
            (void)value->toText();
    } else if (engine.error().number == 0) {
        std::abort();
    }
    return 0;
}
