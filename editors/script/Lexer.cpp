#include "editors/script/Lexer.h"

#include "editors/script/Errors.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace script {

namespace {

const QHash<QString, Kw>& keywords()
{
    static const QHash<QString, Kw> table{
        {"and", Kw::And}, {"or", Kw::Or}, {"not", Kw::Not}, {"xor", Kw::Xor}, {"eqv", Kw::Eqv},
        {"imp", Kw::Imp}, {"mod", Kw::Mod}, {"is", Kw::Is}, {"if", Kw::If}, {"then", Kw::Then},
        {"else", Kw::Else}, {"elseif", Kw::ElseIf}, {"end", Kw::End}, {"for", Kw::For}, {"next", Kw::Next},
        {"do", Kw::Do}, {"loop", Kw::Loop}, {"while", Kw::While}, {"wend", Kw::Wend}, {"until", Kw::Until},
        {"select", Kw::Select}, {"case", Kw::Case}, {"sub", Kw::Sub}, {"function", Kw::Function},
        {"call", Kw::Call}, {"exit", Kw::Exit}, {"dim", Kw::Dim}, {"redim", Kw::ReDim}, {"const", Kw::Const},
        {"public", Kw::Public}, {"private", Kw::Private}, {"set", Kw::Set}, {"let", Kw::Let},
        {"true", Kw::True}, {"false", Kw::False}, {"empty", Kw::Empty}, {"null", Kw::Null},
        {"nothing", Kw::Nothing}, {"byval", Kw::ByVal}, {"byref", Kw::ByRef}, {"new", Kw::New},
        {"class", Kw::Class}, {"with", Kw::With}, {"erase", Kw::Erase}};
    return table;
}

bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Lexer {
public:
    explicit Lexer(const QString& source) : s(source)
    {
        // Program text averages more than four characters a token: most
        // texts then fill the list without moving it.
        tokens.reserve(static_cast<size_t>(s.size() / 4 + 16));
    }

    std::vector<Token> run()
    {
        while (true) {
            const bool space = skipBlanks();
            if (i >= s.size()) {
                push(Tok::End, i, space);
                return std::move(tokens);
            }
            const QChar c = s[i];
            if (c == u'\'') {
                skipToLineEnd();
            } else if (c == u'\r' || c == u'\n') {
                newline(space);
            } else if (c == u'_' && continuation()) {
                // the line goes on
            } else if (isNameStart(c)) {
                name(space);
            } else if (isDigit(c) || (c == u'.' && i + 1 < s.size() && isDigit(s[i + 1]) && !memberDot(space))) {
                number(space);
            } else if (c == u'&' && radixDigits(i + 1) > 0) {
                radixNumber(space);
            } else if (c == u'"') {
                text(space);
            } else if (c == u':') {
                push(Tok::Colon, i, space);
                ++i;
            } else {
                op(space);
            }
        }
    }

private:
    const QString& s;
    qsizetype i = 0;
    int line = 1;
    qsizetype lineStart = 0;
    std::vector<Token> tokens;
    // One copy of each spelling of a name or operator, shared by its tokens.
    QSet<QString> spellings;
    QString scratch; // never shared, so filling it allocates nothing

    // The shared copy of the text in scratch.
    const QString& spelling()
    {
        auto found = spellings.constFind(scratch);
        if (found == spellings.constEnd())
            found = spellings.insert(QString(scratch.constData(), scratch.size()));
        return *found;
    }

    [[noreturn]] void fail(int number, qsizetype at)
    {
        ScriptException e{number, errorDescription(number)};
        e.line = line;
        e.column = static_cast<int>(at - lineStart) + 1;
        throw e;
    }

    bool skipBlanks()
    {
        bool any = false;
        while (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == QChar(0xA0))) {
            ++i;
            any = true;
        }
        return any;
    }

    void skipToLineEnd()
    {
        while (i < s.size() && s[i] != u'\r' && s[i] != u'\n')
            ++i;
    }

    Token& push(Tok type, qsizetype at, bool space)
    {
        Token t;
        t.type = type;
        t.spaceBefore = space;
        t.line = line;
        t.column = static_cast<int>(at - lineStart) + 1;
        tokens.push_back(std::move(t));
        return tokens.back();
    }

    void newline(bool space)
    {
        push(Tok::Newline, i, space);
        if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            ++i;
        ++i;
        ++line;
        lineStart = i;
    }

    // "_" followed only by blanks up to the line end joins the next line.
    bool continuation()
    {
        qsizetype j = i + 1;
        while (j < s.size() && (s[j] == u' ' || s[j] == u'\t'))
            ++j;
        if (j < s.size() && s[j] != u'\r' && s[j] != u'\n')
            return false;
        i = j;
        if (i < s.size()) {
            if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
                ++i;
            ++i;
            ++line;
            lineStart = i;
        }
        return true;
    }

    // A point right after a name or ")" is a member access, not a number.
    bool memberDot(bool space) const
    {
        if (space || tokens.empty())
            return false;
        const Token& last = tokens.back();
        return last.type == Tok::Name || (last.type == Tok::Op && last.text == u")");
    }

    bool afterDot() const
    {
        return !tokens.empty() && tokens.back().type == Tok::Op && tokens.back().text == u".";
    }

    void name(bool space)
    {
        const qsizetype start = i;
        while (i < s.size() && isNameChar(s[i]))
            ++i;
        if (i - start > 255)
            fail(err::Syntax, start);
        scratch.resize(i - start);
        for (qsizetype k = start; k < i; ++k) {
            const char16_t c = s[k].unicode();
            scratch[k - start] = QChar(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
        }
        if (scratch == u"rem" && !afterDot()) { // obj.Rem names a member
            skipToLineEnd();
            return;
        }
        Token& t = push(Tok::Name, start, space);
        t.kw = keywords().value(scratch, Kw::None);
        t.text = spelling();
    }

    void number(bool space)
    {
        const qsizetype start = i;
        bool whole = true;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (i < s.size() && s[i] == u'.') {
            whole = false;
            ++i;
            while (i < s.size() && isDigit(s[i]))
                ++i;
        }
        if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
            qsizetype j = i + 1;
            if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
                ++j;
            if (j < s.size() && isDigit(s[j])) {
                whole = false;
                i = j;
                while (i < s.size() && isDigit(s[i]))
                    ++i;
            } else {
                fail(err::InvalidNumber, start);
            }
        }
        if (i < s.size() && isNameChar(s[i]))
            fail(err::ExpectedEndOfStatement, i);
        const double value = QStringView(s).mid(start, i - start).toDouble();
        if (!std::isfinite(value))
            fail(err::InvalidNumber, start);
        Token& t = push(Tok::Number, start, space);
        t.number = value;
        if (whole && value <= 32767.0)
            t.numberKind = ScriptValue::Kind::Integer;
        else if (whole && value <= 2147483647.0)
            t.numberKind = ScriptValue::Kind::Long;
    }

    // The digits of a "&H" (hexadecimal) or "&O" (octal) number whose letter
    // is at "at"; 0 when none follow, and then "&" joins texts ("a" &hx).
    qsizetype radixDigits(qsizetype at) const
    {
        if (at >= s.size())
            return 0;
        const QChar letter = s[at].toLower();
        if (letter != u'h' && letter != u'o')
            return 0;
        qsizetype j = at + 1;
        while (j < s.size() && (letter == u'h' ? isxdigit(s[j].toLatin1()) != 0 : (s[j] >= u'0' && s[j] <= u'7')))
            ++j;
        return j - at - 1;
    }

    // Up to four hexadecimal digits are a 16-bit number (&HFFFF is -1); a
    // closing "&", or more digits, makes it a 32-bit one (&HFFFF& is 65535,
    // &HFFFFFFFF& is -1).  The subtype is Integer where the value fits.
    void radixNumber(bool space)
    {
        const qsizetype start = i;
        const bool hex = s[i + 1] == u'H' || s[i + 1] == u'h';
        const qsizetype count = radixDigits(i + 1);
        const QStringView digits = QStringView(s).mid(i + 2, count);
        i += 2 + count;
        const bool longSuffix = i < s.size() && s[i] == u'&';
        if (longSuffix)
            ++i;
        bool ok = false;
        const qulonglong raw = digits.toULongLong(&ok, hex ? 16 : 8);
        if (!ok || raw > 0xFFFFFFFFull)
            fail(err::InvalidNumber, start);
        Token& t = push(Tok::Number, start, space);
        const int32_t value = !longSuffix && raw <= 0xFFFF ? static_cast<int16_t>(static_cast<uint16_t>(raw))
                                                           : static_cast<int32_t>(static_cast<uint32_t>(raw));
        t.number = value;
        t.numberKind = value >= INT16_MIN && value <= INT16_MAX ? ScriptValue::Kind::Integer : ScriptValue::Kind::Long;
    }

    void text(bool space)
    {
        const qsizetype start = i;
        QString value;
        ++i;
        while (true) {
            if (i >= s.size() || s[i] == u'\r' || s[i] == u'\n')
                fail(err::UnterminatedString, start);
            if (s[i] == u'"') {
                if (i + 1 < s.size() && s[i + 1] == u'"') {
                    value += u'"';
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            value += s[i++];
        }
        Token& t = push(Tok::Text, start, space);
        t.text = value;
    }

    void op(bool space)
    {
        const qsizetype start = i;
        const QChar c = s[i];
        scratch = c;
        const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
        if ((c == u'<' && (next == u'>' || next == u'=')) || (c == u'>' && next == u'='))
            scratch += next;
        // The reversed spellings "=>", "=<" and "><" mean ">=", "<=" and "<>".
        qsizetype length = scratch.size();
        if ((c == u'=' && (next == u'>' || next == u'<')) || (c == u'>' && next == u'<')) {
            scratch = c == u'>' ? QStringLiteral("<>") : QString(next) + u'=';
            length = 2;
        }
        switch (c.unicode()) {
        case '+': case '-': case '*': case '/': case '\\': case '^': case '&': case '=':
        case '<': case '>': case '(': case ')': case ',': case '.':
            break;
        default:
            fail(err::InvalidCharacter, start);
        }
        i += length;
        Token& t = push(Tok::Op, start, space);
        t.text = spelling();
    }
};

} // namespace

ScriptValue Token::value() const
{
    if (type == Tok::Text)
        return ScriptValue(text);
    switch (numberKind) {
    case ScriptValue::Kind::Integer: return ScriptValue::fromInteger(static_cast<int16_t>(number));
    case ScriptValue::Kind::Long: return ScriptValue::fromLong(static_cast<int32_t>(number));
    default: return ScriptValue(number);
    }
}

std::vector<Token> tokenize(const QString& source)
{
    return Lexer(source).run();
}

} // namespace script
