#pragma once

// Splits program text into tokens: names (with their keyword, if any),
// numbers, texts, operators and statement ends.  Comments ("'" and Rem)
// and line continuations ("_" at a line end) disappear here.

#include "editors/script/ScriptValue.h"

#include <QString>
#include <vector>

namespace script {

enum class Tok : uint8_t {
    Name,     // an identifier (text lower-cased) or a keyword
    Number,   // value holds it
    Text,     // a string literal (text without its quotes)
    Op,       // an operator or punctuation (text holds it)
    Newline,  // end of a line
    Colon,    // ":" statement separator
    End,      // end of the text
};

enum class Kw : uint8_t {
    None, And, Or, Not, Xor, Eqv, Imp, Mod, Is, If, Then, Else, ElseIf, End, For, Next, Do, Loop, While,
    Wend, Until, Select, Case, Sub, Function, Call, Exit, Dim, ReDim, Const, Public, Private, Set, Let,
    True, False, Empty, Null, Nothing, ByVal, ByRef, New, Class, With, Erase
};

// 48 bytes and, for names, operators and numbers, no memory of its own
// (a text's names and operators share their characters): a long text costs
// little per token.
struct Token {
    Tok type = Tok::End;
    Kw kw = Kw::None;
    bool spaceBefore = false;
    ScriptValue::Kind numberKind = ScriptValue::Kind::Double; // a Number's subtype
    int line = 1;
    int column = 1;
    double number = 0; // a Number's value
    QString text;      // a name (lower case), an operator or a Text's characters
    // The value of a Number or Text token.
    ScriptValue value() const;
};

// Throws ScriptException (with line and column) for an invalid character,
// an unterminated text or an invalid number.
std::vector<Token> tokenize(const QString& source);

} // namespace script
