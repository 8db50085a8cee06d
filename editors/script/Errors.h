#pragma once

// The language's error numbers and the exception that carries a run-time
// error up to the statement that handles it.

#include <QString>

namespace script {

namespace err {
enum : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptRange = 9,
    FixedArray = 10,
    DivisionByZero = 11,
    TypeMismatch = 13,
    UserInterrupt = 18,
    OutOfStack = 28,
    ObjectNotSet = 91,
    InvalidNull = 94,
    ObjectRequired = 424,
    NoSuchMember = 438,
    WrongArguments = 450,
    Undefined = 500,
    IllegalAssignment = 501,
    Syntax = 1002,
    ExpectedColon = 1003,
    ExpectedLParen = 1005,
    ExpectedRParen = 1006,
    ExpectedIdentifier = 1010,
    ExpectedEquals = 1011,
    ExpectedIf = 1012,
    ExpectedTo = 1013,
    ExpectedEnd = 1014,
    ExpectedFunction = 1015,
    ExpectedSub = 1016,
    ExpectedThen = 1017,
    ExpectedWend = 1018,
    ExpectedLoop = 1019,
    ExpectedNext = 1020,
    ExpectedCase = 1021,
    ExpectedSelect = 1022,
    ExpectedExpression = 1023,
    ExpectedStatement = 1024,
    ExpectedEndOfStatement = 1025,
    ExpectedInteger = 1026,
    ExpectedWhileUntil = 1027,
    ExpectedWhileUntilEnd = 1028,
    InvalidNumber = 1031,
    InvalidCharacter = 1032,
    UnterminatedString = 1033,
    LoopWithoutDo = 1038,
    InvalidExit = 1039,
    InvalidForVariable = 1040,
    NameRedefined = 1041,
    ParenthesesInSubCall = 1044,
    ExpectedLiteral = 1045,
    ExpectedIn = 1046,
    UnexpectedNext = 1055,
};
// vbObjectError: an object's own error numbers count from it.
constexpr int ObjectErrorBase = -2147221504;
}

// The language's description of an error number ("Type mismatch" ...).
QString errorDescription(int number);

struct ScriptException {
    int number;
    QString description;
    int line = 0;
    int column = 0;
    QString source = {}; // what Err.Raise named as the error's source
};

// Throws the error with its standard description, or with the given one.
[[noreturn]] void raise(int number, const QString& description = {});

} // namespace script
