#include "editors/script/Errors.h"

namespace script {

QString errorDescription(int number)
{
    // The switch runs on a plain int, so the compiler can't warn about a number that has no case:
    // one added to the enum in Errors.h and not here reads as "Unknown runtime error".
    switch (number) {
    case err::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::OutOfMemory: return QStringLiteral("Out of memory");
    case err::SubscriptRange: return QStringLiteral("Subscript out of range");
    case err::FixedArray: return QStringLiteral("This array is fixed or temporarily locked");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::UserInterrupt: return QStringLiteral("User interrupt occurred");
    case err::OutOfStack: return QStringLiteral("Out of stack space");
    case err::ObjectNotSet: return QStringLiteral("Object variable not set");
    case err::InvalidNull: return QStringLiteral("Invalid use of Null");
    case err::ObjectRequired: return QStringLiteral("Object required");
    case err::NoSuchMember: return QStringLiteral("Object doesn't support this property or method");
    case err::WrongArguments: return QStringLiteral("Wrong number of arguments or invalid property assignment");
    case err::Undefined: return QStringLiteral("Variable is undefined");
    case err::IllegalAssignment: return QStringLiteral("Illegal assignment");
    case err::Syntax: return QStringLiteral("Syntax error");
    case err::ExpectedColon: return QStringLiteral("Expected ':'");
    case err::ExpectedLParen: return QStringLiteral("Expected '('");
    case err::ExpectedRParen: return QStringLiteral("Expected ')'");
    case err::ExpectedIdentifier: return QStringLiteral("Expected identifier");
    case err::ExpectedEquals: return QStringLiteral("Expected '='");
    case err::ExpectedIf: return QStringLiteral("Expected 'If'");
    case err::ExpectedTo: return QStringLiteral("Expected 'To'");
    case err::ExpectedEnd: return QStringLiteral("Expected 'End'");
    case err::ExpectedFunction: return QStringLiteral("Expected 'Function'");
    case err::ExpectedSub: return QStringLiteral("Expected 'Sub'");
    case err::ExpectedThen: return QStringLiteral("Expected 'Then'");
    case err::ExpectedWend: return QStringLiteral("Expected 'Wend'");
    case err::ExpectedLoop: return QStringLiteral("Expected 'Loop'");
    case err::ExpectedNext: return QStringLiteral("Expected 'Next'");
    case err::ExpectedCase: return QStringLiteral("Expected 'Case'");
    case err::ExpectedSelect: return QStringLiteral("Expected 'Select'");
    case err::ExpectedExpression: return QStringLiteral("Expected expression");
    case err::ExpectedStatement: return QStringLiteral("Expected statement");
    case err::ExpectedEndOfStatement: return QStringLiteral("Expected end of statement");
    case err::ExpectedInteger: return QStringLiteral("Expected integer constant");
    case err::ExpectedWhileUntil: return QStringLiteral("Expected 'While' or 'Until'");
    case err::ExpectedWhileUntilEnd: return QStringLiteral("Expected 'While,' 'Until,' or end of statement");
    case err::InvalidNumber: return QStringLiteral("Invalid number");
    case err::InvalidCharacter: return QStringLiteral("Invalid character");
    case err::UnterminatedString: return QStringLiteral("Unterminated string constant");
    case err::LoopWithoutDo: return QStringLiteral("'loop' without 'do'");
    case err::InvalidExit: return QStringLiteral("Invalid 'exit' statement");
    case err::InvalidForVariable: return QStringLiteral("Invalid 'for' loop control variable");
    case err::NameRedefined: return QStringLiteral("Name redefined");
    case err::ParenthesesInSubCall: return QStringLiteral("Cannot use parentheses when calling a Sub");
    case err::ExpectedLiteral: return QStringLiteral("Expected literal constant");
    case err::ExpectedIn: return QStringLiteral("Expected 'In'");
    case err::UnexpectedNext: return QStringLiteral("Unexpected 'Next'");
    // Err.Raise lets a script pick its own number, so any int must be answered: 1000 has no case
    // and ends here, as does an object error such as ObjectErrorBase + 1.
    default: return QStringLiteral("Unknown runtime error");
    }
}

// Must throw on each path, because the header marks it [[noreturn]] and functions with a return
// value end on a call of it.
void raise(int number, const QString& description)
{
    // An empty description counts as none, so raise(11) and raise(11, QString()) both carry
    // "Division by zero". Line, column and source keep their defaults of 0, 0 and empty.
    throw ScriptException{number, description.isEmpty() ? errorDescription(number) : description};
}

} // namespace script
