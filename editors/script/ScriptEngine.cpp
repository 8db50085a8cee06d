/*
 * Runs script text and expressions against one interpreter whose globals and procedures last
 * between calls. The operations that compile or run code pass a lambda to Impl::guarded, which
 * puts the memory limit in force, catches what the code raises and leaves the outcome in the error
 * fields, so that callers see false or nullopt. Program text becomes a unit whose procedures go
 * into their slots before its top-level statements run, while an expression becomes a tree that is
 * evaluated at once or kept for later. Variables and added objects go straight into the
 * interpreter's tables under lower-case names.
 */
#include "editors/script/ScriptEngine.h"

#include "editors/script/Compiler.h"
#include "editors/script/Builtins.h"
#include "editors/script/Interpreter.h"
#include "editors/script/Lexer.h"

#include <QRegularExpression>
#include <QSet>

namespace script {

struct ScriptEngine::Impl {
    Interpreter interpreter;
    ScriptError error;
    // True while an action runs. A script can call an added object that calls this engine again;
    // guarded refuses that inner call instead of disturbing the run in progress.
    bool busy = false;
    QSet<QString> lastCodeProcedures; // lower case
    bool lastCodeHasStatements = false;
    // Compiled expressions hold it weakly: one outliving its engine, or
    // handed to another engine, is refused instead of reaching freed globals.
    std::shared_ptr<const int> life = std::make_shared<const int>(0);

    // Runs one public operation: clears the error, guards against re-entry,
    // turns a raised error into the error fields.
    template <typename Action>
    bool guarded(Action&& action)
    {
        error = {};
        if (busy) {
            error = {err::InvalidCall, errorDescription(err::InvalidCall), 0, 0};
            return false;
        }
        busy = true;
        interpreter.beginOperation();
        // The limit belongs to the thread, not to the engine. If a script's object uses a second
        // engine on the same thread, that one sets its own limit and then has to give this one
        // back.
        const qint64 outerLimit = memory::activeLimit();
        memory::setActiveLimit(interpreter.memoryLimit);
        try {
            action();
        } catch (const ScriptException& e) {
            error = {e.number, e.description, e.line, e.column};
        } catch (const std::bad_alloc&) {
            // A real allocation failure is reported as the same error that requireMemory raises at
            // the limit.
            error = {err::OutOfMemory, errorDescription(err::OutOfMemory), 0, 0};
        }
        memory::setActiveLimit(outerLimit);
        busy = false;
        return error.number == 0;
    }

    void install(std::unique_ptr<CompiledText> unit)
    {
        // Procedures go in first so that top-level statements can call one that is defined further
        // down in the text. A text that fails to compile never gets here, so it replaces no
        // procedure.
        for (auto& [slot, procedure] : unit->procedures)
            interpreter.procedures[static_cast<size_t>(slot)] = procedure;
        interpreter.runTopLevel(unit->topLevel);
    }
};

ScriptEngine::ScriptEngine() : d(std::make_unique<Impl>()) {}
ScriptEngine::~ScriptEngine() = default;

bool ScriptEngine::executeStatement(const QString& statement)
{
    return d->guarded([&] { d->install(compileProgram(d->interpreter, statement)); });
}

std::optional<ScriptValue> ScriptEngine::eval(const QString& expression)
{
    ScriptValue result;
    const bool ok = d->guarded([&] {
        const ExprPtr tree = compileExpression(d->interpreter, expression);
        result = tree->eval(d->interpreter);
    });
    if (!ok)
        return std::nullopt;
    return result;
}

std::optional<CompiledExpression> ScriptEngine::compile(const QString& expression, NameRule names)
{
    CompiledExpression compiled;
    const bool ok = d->guarded([&] { compiled.m_tree = compileExpression(d->interpreter, expression, names); });
    if (!ok)
        return std::nullopt;
    // The tag is set only after a successful compile, and owns() needs both it and the tree.
    compiled.m_engine = d->life;
    return compiled;
}

std::optional<ScriptValue> ScriptEngine::evaluate(const CompiledExpression& expression)
{
    ScriptValue result;
    const bool ok = d->guarded([&] {
        // Checked inside the action so that a refusal fills the error fields like any other
        // failure.
        if (!owns(expression))
            raise(err::InvalidCall);
        result = expression.m_tree->eval(d->interpreter);
    });
    if (!ok)
        return std::nullopt;
    return result;
}

bool ScriptEngine::owns(const CompiledExpression& expression) const
{
    // Once the compiling engine is gone, lock() gives null, which never equals the life of a
    // living engine. A default-constructed expression fails on its null tree.
    return expression.m_tree && expression.m_engine.lock() == d->life;
}

ScriptVariable ScriptEngine::variable(const QString& name)
{
    ScriptVariable handle;
    const QString key = name.toLower();
    Interpreter& in = d->interpreter;
    const auto found = in.globalNames.constFind(key);
    if (found != in.globalNames.constEnd()) {
        // A constant keeps the handle invalid, so the host cannot overwrite it through set().
        if (!found->constant)
            handle.m_slot = found->slot;
        return handle;
    }
    // A new name must be a plain identifier that nothing else answers to.
    static const QRegularExpression Identifier(QStringLiteral("^[a-z][a-z0-9_]*$"));
    // The key is already lower case, so the pattern accepts names typed in capitals too. A name
    // that fails it leaves the token list empty and is refused below, as is a keyword.
    const auto tokens = Identifier.match(key).hasMatch() ? tokenize(key) : std::vector<Token>();
    if (tokens.empty() || tokens.front().kw != Kw::None || in.procedureSlots.contains(key) || findConstant(key)
        || findBuiltin(key))
        return handle;
    for (const AddedObject& added : in.objects)
        if (added.globalMembers && added.object && added.object->hasMethod(key))
            return handle;
    handle.m_slot = in.addGlobal(key);
    return handle;
}

void ScriptEngine::addObject(const QString& name, std::shared_ptr<ScriptObject> object, bool globalMembers)
{
    const QString key = name.toLower();
    Interpreter& in = d->interpreter;
    GlobalName& global = in.globalNames[key];
    // A name that already has a slot keeps it, so whatever points at that slot finds the object
    // there.
    if (!global.slot)
        global.slot = &in.globals.emplace_back();
    global.constant = true;
    *global.slot = ScriptValue::fromObject(object);
    for (AddedObject& added : in.objects) {
        if (added.name == key) {
            // Adding under a known name replaces the entry, which keeps one entry for each name.
            // The object is moved only here or at the end, after the slot has received its own
            // reference.
            added.object = std::move(object);
            added.globalMembers = globalMembers;
            return;
        }
    }
    in.objects.push_back(AddedObject{key, std::move(object), globalMembers});
}

bool ScriptEngine::addCode(const QString& code, CodeDialect dialect)
{
    // Cleared before compiling, so after a text that does not compile both queries answer no.
    d->lastCodeProcedures.clear();
    d->lastCodeHasStatements = false;
    return d->guarded([&] {
        std::unique_ptr<CompiledText> unit = compileProgram(d->interpreter, code, dialect == CodeDialect::TranslatedBasic);
        // Recorded before install, which takes the unit away and may raise from a top-level
        // statement. The record then still describes the text that failed while running.
        for (const auto& entry : unit->procedures)
            d->lastCodeProcedures.insert(entry.second->name);
        d->lastCodeHasStatements = !unit->topLevel.empty();
        d->install(std::move(unit));
    });
}

bool ScriptEngine::lastCodeDefines(const QString& procedureName) const
{
    return d->lastCodeProcedures.contains(procedureName.toLower());
}

bool ScriptEngine::lastCodeHasStatements() const
{
    return d->lastCodeHasStatements;
}

bool ScriptEngine::run(const QString& procedureName)
{
    return d->guarded([&] {
        Interpreter& in = d->interpreter;
        const auto slot = in.procedureSlots.constFind(procedureName.toLower());
        // A name can have a slot with no procedure in it; both cases raise the same error, with
        // the name as the caller wrote it.
        if (slot == in.procedureSlots.constEnd() || !in.procedures[static_cast<size_t>(*slot)])
            raise(err::TypeMismatch, errorDescription(err::TypeMismatch) + QStringLiteral(": '") + procedureName + u'\'');
        // This copy of the pointer keeps the procedure alive until the call returns, even if its
        // slot is given another one meanwhile.
        const std::shared_ptr<Procedure> procedure = in.procedures[static_cast<size_t>(*slot)];
        if (procedure->paramCount != 0)
            raise(err::WrongArguments);
        in.callProcedure(*procedure, {});
    });
}

const ScriptError& ScriptEngine::error() const { return d->error; }
void ScriptEngine::clearError() { d->error = {}; }
void ScriptEngine::setHost(ScriptHost* host) { d->interpreter.host = host; }
void ScriptEngine::setStepLimit(qint64 steps) { d->interpreter.stepLimit = steps > 0 ? steps : 0; }
// Takes effect with the next operation, because guarded copies the limit when it starts. Zero and
// negative values select the default, unlike setStepLimit, where they remove the limit.
void ScriptEngine::setMemoryLimit(qint64 bytes)
{
    d->interpreter.memoryLimit = bytes > 0 ? bytes : Interpreter::DefaultMemoryLimit;
}

} // namespace script
