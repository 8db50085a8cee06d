#pragma once

// Compiles program text or one expression into trees for an Interpreter,
// resolving every name against its global scope, procedures and objects.

#include "editors/script/Ast.h"

#include <QString>
#include <memory>

namespace script {

class Interpreter;

// A compiled text: its top-level statements and its procedures with the
// slots they take over once the whole text compiled.
struct CompiledText {
    Block topLevel;
    std::vector<std::pair<int, std::shared_ptr<Procedure>>> procedures;
};

// Both throw ScriptException (with line and column) for a compile error and
// then leave the interpreter's global scope as it was.
// zeroKeepsTexts: a text that does not read as a number passes a written
// "+ 0" unchanged (the translated BASIC of the programming window).
std::unique_ptr<CompiledText> compileProgram(Interpreter& in, const QString& text, bool zeroKeepsTexts = false);
// An empty (or blank) expression compiles to Empty.
ExprPtr compileExpression(Interpreter& in, const QString& text, NameRule names = NameRule::NewNamesAreVariables);

} // namespace script
