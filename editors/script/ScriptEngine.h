#pragma once

// A script engine for the VBScript language: parses program text and
// expressions once into trees and evaluates them in a lasting global scope.
// Each instance is separate and shares nothing with another.

#include "editors/script/ScriptValue.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace script {

// The last error an operation raised; number 0 means none.
struct ScriptError {
    int number = 0;
    QString description;
    int line = 0;   // 1-based line in the text of the failing operation
    int column = 0; // 1-based column
};

// An object added under a name (such as "Output"): scripts call its methods.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;
    // Whether the object has a method of this name (compared without case).
    virtual bool hasMethod(const QString& name) const = 0;
    // Calls a method; a returned error number (non-zero) raises that error.
    virtual int call(const QString& name, const QList<ScriptValue>& arguments, ScriptValue& result) = 0;
};

// What a script reaches outside the engine: its input and message boxes and
// the question whether a long run may go on.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // InputBox(prompt, title, default): the text typed; a cancelled box answers "".
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // MsgBox(prompt, buttons, title): the language's answer code (vbOK = 1 ...).
    virtual int messageBox(const QString& prompt, int buttons, const QString& title) = 0;
    // Asked every few milliseconds while a script runs, however slow its
    // single steps; false stops it with an error.
    virtual bool keepRunning() { return true; }
    // Whether the user, in a box just answered, chose to stop the run: it
    // stops with the same error at once, before the script goes on.
    virtual bool stopChosen() const { return false; }
};

struct Expr;

// An expression that ScriptEngine::compile compiled once and
// ScriptEngine::evaluate runs again and again with the variables' values of
// the moment.  It belongs to the engine that compiled it and must not
// outlive it.
class CompiledExpression {
public:
    CompiledExpression() = default;
    bool isValid() const { return m_tree != nullptr; }

private:
    friend class ScriptEngine;
    std::shared_ptr<const Expr> m_tree;
    std::weak_ptr<const int> m_engine; // the compiling engine's life
};

// A global variable looked up once by name and then set cheaply (the x of a
// plot, set at every point).  It belongs to its engine.
class ScriptVariable {
public:
    ScriptVariable() = default;
    bool isValid() const { return m_slot != nullptr; }
    void set(const ScriptValue& value) const
    {
        if (m_slot)
            *m_slot = value;
    }
    ScriptValue value() const { return m_slot ? *m_slot : ScriptValue(); }

private:
    friend class ScriptEngine;
    ScriptValue* m_slot = nullptr;
};

// How addCode reads a program text.
enum class CodeDialect : uint8_t {
    Script,
    // The programming window's BASIC after its translation, which writes
    // "+ 0 +" for every "+" so that typed numbers (texts) add as numbers.
    // There a text that does not read as a number passes a written "+ 0"
    // unchanged, so that a sum of such texts still joins them.
    TranslatedBasic,
};

class ScriptEngine {
public:
    ScriptEngine();
    ~ScriptEngine();
    ScriptEngine(const ScriptEngine&) = delete;
    ScriptEngine& operator=(const ScriptEngine&) = delete;

    // Runs one or more statements in the global scope; false on error.
    bool executeStatement(const QString& statement);
    // Evaluates one expression in the global scope; nullopt on error.
    std::optional<ScriptValue> eval(const QString& expression);
    // Compiles one expression for evaluate(); nullopt on a compile error.
    // Names it does not know become global variables, as in eval; with
    // KnownNamesOnly such a name is an error when evaluated instead.
    std::optional<CompiledExpression> compile(const QString& expression,
                                              NameRule names = NameRule::NewNamesAreVariables);
    // Evaluates a compiled expression in the global scope; nullopt on error
    // (and on an expression another engine compiled).
    std::optional<ScriptValue> evaluate(const CompiledExpression& expression);
    // Whether this engine compiled the expression (and so may evaluate it).
    bool owns(const CompiledExpression& expression) const;
    // The global variable of a name, made (Empty) when new; an invalid
    // handle for a constant or an added object.
    ScriptVariable variable(const QString& name);
    // Makes an object known under a name; with global members its methods
    // are also callable as plain names.
    void addObject(const QString& name, std::shared_ptr<ScriptObject> object, bool globalMembers);
    // Compiles program text into the engine (its procedures replace earlier
    // ones of the same name; its top-level statements run); false on error.
    bool addCode(const QString& code, CodeDialect dialect = CodeDialect::Script);
    // Runs a procedure of the added code by name; false on error.
    bool run(const QString& procedureName);
    // Whether the text of the last addCode defined a procedure of this name
    // (compared without case).
    bool lastCodeDefines(const QString& procedureName) const;
    // Whether the text of the last addCode held statements outside its
    // procedures, which ran as it was added.
    bool lastCodeHasStatements() const;

    const ScriptError& error() const;
    void clearError();

    // The host for InputBox, MsgBox and the long-run question; nullptr means
    // InputBox answers "" and MsgBox answers vbOK without showing anything.
    void setHost(ScriptHost* host);
    // Stops a run with an error after this many evaluation steps (0 = no limit).
    void setStepLimit(qint64 steps);
    // The bound of the memory a run may hold in the engine's own values (the
    // characters of its texts and the elements of its arrays, in bytes; 0:
    // the default of 1 GiB).  Past it the run stops with the language's
    // "Out of memory" (error 7), which On Error Resume Next may handle.
    void setMemoryLimit(qint64 bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace script
