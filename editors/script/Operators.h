#pragma once

// The language's operators on variants, with its subtype rules: Integer
// results widen to Long and Double instead of wrapping, texts take part in
// arithmetic as the numbers they read as, and Null spreads.

#include "editors/script/ScriptValue.h"

namespace script {

enum class BinOp : uint8_t {
    Add, Sub, Mul, Div, IntDiv, Mod, Pow, Concat,
    Eq, Ne, Lt, Gt, Le, Ge, Is,
    And, Or, Xor, Eqv, Imp
};

// aLiteral / bLiteral: whether the operand is written as a literal or a
// constant (a text compared with a literal number is read as a number).
ScriptValue binaryOp(BinOp op, const ScriptValue& a, const ScriptValue& b, bool aLiteral = false, bool bLiteral = false);
// a + b for two whole numbers (Byte, Integer, Long), widened as "+" widens
// them: an Integer sum past 32767 goes on as a Long, a Long one past the Long
// range as a Double; Bytes stay a Byte while the sum fits one.
ScriptValue wholeSum(const ScriptValue& a, const ScriptValue& b);
ScriptValue negate(const ScriptValue& value);
ScriptValue logicalNot(const ScriptValue& value);

// -1, 0 or 1; raises a type mismatch for arrays and objects. Null is not handled.
int compareValues(const ScriptValue& a, const ScriptValue& b, bool aLiteral, bool bLiteral);

// Conversions that raise the language's errors.
double toDouble(const ScriptValue& value);          // 13 (94 for Null)
int32_t toLong(const ScriptValue& value);           // rounds half to even; 6 on overflow
int16_t toInteger(const ScriptValue& value);        // rounds half to even; 6 on overflow
bool toBool(const ScriptValue& value);              // 13 for texts that are not numbers or True/False
QString toText(const ScriptValue& value);           // 94 for Null, 13 for arrays and objects
// A checked Double result: infinity or NaN raise 6 (Overflow).
ScriptValue checkedDouble(double value);
// The integer nearest to value with halves to even; 6 when outside the Long range.
int32_t roundToLong(double value);

} // namespace script
