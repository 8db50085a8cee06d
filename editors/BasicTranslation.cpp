#include "editors/BasicTranslation.h"

#include "library/NumberText.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QChar Blank = QLatin1Char(' ');
const QChar Quote = QLatin1Char('"');

// Whether the text holds one of the characters that make a PRINT or LET
// line an expression: * / + - =.
bool hasOperator(const QString& s)
{
    for (const QChar c : s) {
        if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('+') || c == QLatin1Char('-')
            || c == QLatin1Char('='))
            return true;
    }
    return false;
}

// Ends a run of operands joined by "+" and "-": an operator that binds
// more loosely than they do, or a comma between arguments.
bool endsSum(QChar c)
{
    return c == QLatin1Char('&') || c == QLatin1Char(',') || c == QLatin1Char('=') || c == QLatin1Char('<')
           || c == QLatin1Char('>');
}

// Every "+" outside quoted texts becomes " + 0 +": the inserted zero makes
// the engine add two input texts as numbers instead of joining them (texts
// that are not numbers pass the zero in the engine's translated-BASIC
// dialect, so that a sum of them still joins them).  A sum
// with a quoted text among its own operands (not inside brackets) joins
// texts, "Hello " + name, and keeps its plus signs as written.
QString insertNumericPlus(const QString& s)
{
    // Pass 1: the sum each character belongs to, and which sums hold a text.
    std::vector<int> sumOf(static_cast<size_t>(s.size()));
    std::vector<bool> sumHasText{false};
    std::vector<int> open{0}; // the current sum at each bracket depth
    bool quoted = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!quoted && c == QLatin1Char(')') && open.size() > 1)
            open.pop_back(); // the bracket closes an operand of the outer sum
        sumOf[static_cast<size_t>(i)] = open.back();
        if (c == Quote) {
            quoted = !quoted; // a doubled quote inside a text toggles twice
            sumHasText[static_cast<size_t>(open.back())] = true;
        } else if (!quoted && (c == QLatin1Char('(') || endsSum(c))) {
            if (c != QLatin1Char('('))
                open.pop_back();
            open.push_back(static_cast<int>(sumHasText.size()));
            sumHasText.push_back(false);
        }
    }
    // Pass 2: the plus signs of numeric sums get their zero.
    QString result;
    result.reserve(s.size() + 8);
    quoted = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == Quote)
            quoted = !quoted;
        if (c == QLatin1Char('+') && !quoted && !sumHasText[static_cast<size_t>(sumOf[static_cast<size_t>(i)])])
            result += QStringLiteral(" + 0 +");
        else
            result += c;
    }
    return result;
}

// The last n characters (the whole text when it is shorter); nothing for a
// negative n.
std::optional<QString> lastCharacters(const QString& s, qsizetype n)
{
    if (n < 0)
        return std::nullopt;
    return s.right(n);
}

// A comment to the engine: REM (in any case) standing alone or before a
// blank, or an apostrophe.
bool isCommentLine(const QString& trimmed)
{
    if (trimmed.startsWith(QLatin1Char('\'')))
        return true;
    if (!trimmed.startsWith(QLatin1String("rem"), Qt::CaseInsensitive))
        return false;
    return trimmed.size() == 3 || trimmed[3] == Blank || trimmed[3] == QLatin1Char('\t');
}

const QString Keywords[] = {QStringLiteral("START"), QStringLiteral("FINISH"), QStringLiteral("INPUT"),
                            QStringLiteral("PRINT"), QStringLiteral("LET")};

bool hasKeyword(const QString& s)
{
    for (const QString& keyword : Keywords) {
        if (s.contains(keyword))
            return true;
    }
    return false;
}

// One program line through the five tests, in order; a later test that
// matches overrides an earlier one.
QString translateLine(const QString& line)
{
    QString s = TrimBlanks(line);
    if (isCommentLine(s))
        return hasKeyword(s) ? s : line; // a comment stays a comment
    QString result = line;
    if (s.contains(QLatin1String("START")))
        result = QStringLiteral("Sub Main()");
    if (s.contains(QLatin1String("FINISH")))
        result = QStringLiteral("End Sub");
    if (s.contains(QLatin1String("INPUT"))) {
        s = TranslateInputLine(s);
        result = s;
    }
    if (s.contains(QLatin1String("PRINT"))) {
        s = TranslatePrintLine(s);
        result = s;
    }
    if (s.contains(QLatin1String("LET"))) {
        s = TranslateLetLine(s);
        result = s;
    }
    return result;
}

} // namespace

bool IsScriptProgram(const QString& text)
{
    return text.contains(QLatin1String("Main()"));
}

QString TranslateProgram(const QString& text)
{
    if (IsScriptProgram(text))
        return text;
    const QString trimmed = TrimBlanks(text);
    if (trimmed.isEmpty())
        return QString();
    const QStringList lines = trimmed.split(LineBreak);
    QString result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += Blank;
        result += translateLine(lines[i]);
        result += LineBreak;
    }
    return result;
}

QString TranslateInputLine(const QString& line)
{
    const qsizetype blank = line.indexOf(Blank);
    if (blank < 0)
        return line;
    const qsizetype comma = line.indexOf(QLatin1Char(','), blank);
    if (comma < 0)
        return line;
    const QString variable = line.mid(comma + 1);
    const QString prompt = line.mid(blank + 1, comma - blank - 1);
    return variable + QStringLiteral(" = InputBox(") + Quote + prompt + Quote + QLatin1Char(')');
}

QString TranslatePrintLine(const QString& line)
{
    QString s = TrimBlanks(line);
    const qsizetype a = s.size();
    const qsizetype b = s.indexOf(Blank) + 1; // 1-based; 0 when there is none
    if (hasOperator(s) && a >= 5)
        s = s.right(a - 5);
    if (const auto rest = lastCharacters(s, a - b))
        s = *rest;
    return QStringLiteral("SHOW ") + insertNumericPlus(s);
}

QString TranslateLetLine(const QString& line)
{
    QString s = TrimBlanks(line);
    const QString t = s;
    const qsizetype a = s.size();
    const qsizetype b = s.indexOf(Blank) + 1; // 1-based; 0 when there is none
    qsizetype e = 0;
    if (hasOperator(s)) {
        e = s.indexOf(QLatin1Char('=')) + 1; // 1-based; 0 when there is none
        s = insertNumericPlus(s.right(a - e));
    }
    // The name is everything between the blank after LET and the "=".
    const QString name = e > b ? TrimBlanks(t.mid(b, e - 1 - b)) : QString();
    if (name.isEmpty())
        return s;
    return name + QStringLiteral(" = ") + s;
}
