#pragma once

// The run-time state of one engine instance (its global scope, procedures,
// objects, Err, random numbers) and the machinery that runs compiled trees:
// frames, calls, steps and the stop.

#include "editors/script/Ast.h"
#include "editors/script/Errors.h"
#include "editors/script/ScriptEngine.h"

#include <QHash>
#include <QSet>
#include <deque>
#include <limits>

namespace script {

struct GlobalName {
    ScriptValue* slot = nullptr;
    bool constant = false;
};

struct AddedObject {
    QString name; // lower case
    std::shared_ptr<ScriptObject> object;
    bool globalMembers = false;
};

struct Frame {
    ScriptValue** refs = nullptr;
    bool resumeNext = false;
};

// The Err object: the last error a statement under On Error Resume Next met.
class ErrObject : public ScriptObject {
public:
    int number = 0;
    QString description;
    QString source;
    bool hasMethod(const QString& name) const override;
    int call(const QString& name, const QList<ScriptValue>& arguments, ScriptValue& result) override;
};

class Interpreter {
public:
    Interpreter();

    // Global scope.
    std::deque<ScriptValue> globals; // stable addresses: compiled code points into it
    QHash<QString, GlobalName> globalNames;
    ScriptValue* addGlobal(const QString& lowerName, bool constant = false);
    // Procedures by slot; a later text's procedure of the same name takes the slot over.
    std::vector<std::shared_ptr<Procedure>> procedures;
    QHash<QString, int> procedureSlots;
    int procedureSlot(const QString& lowerName); // creates an empty slot when new
    std::vector<AddedObject> objects;
    // Global variables dimensioned with a size (Dim a(3)): ReDim refuses them.
    QSet<const ScriptValue*> fixedArrays;
    std::shared_ptr<ErrObject> err;

    ScriptHost* host = nullptr;
    qint64 stepLimit = 0;
    // The bound of the engine's own memory (texts and array elements, in
    // bytes) a run may hold; past it the run stops with "Out of memory".
    static constexpr qint64 DefaultMemoryLimit = qint64(1) << 30;
    qint64 memoryLimit = DefaultMemoryLimit;

    // One public operation (executeStatement, eval, addCode, run) starts here.
    void beginOperation();

    void tick()
    {
        if (++m_steps >= m_nextCheck)
            slowTick();
    }
    Flow execBlock(const Block& block);
    ScriptValue callProcedure(const Procedure& procedure, const ExprList& args);
    ScriptValue callObject(ScriptObject& object, const QString& member, const ExprList& args);
    ScriptValue callObject(ScriptObject& object, const QString& member, const QList<ScriptValue>& args);
    // Runs a procedure's body (or top-level code) with no locals.
    void runTopLevel(const Block& block);
    ScriptValue& local(int index) { return *m_frame->refs[index]; }
    // On Error Resume Next (true) or On Error GoTo 0 for the running procedure; both clear Err.
    void setResumeNext(bool on);

    // The random-number generator of Rnd and Randomize.
    float nextRandom(const ScriptValue* argument);
    void randomize(const ScriptValue* seed);

    // Checks the C++ stack and the call depth before a nested call or parse level.
    void checkStack() const;

private:
    struct FrameStore {
        std::vector<ScriptValue> values;
        std::vector<ScriptValue*> refs;
    };
    Frame m_topFrame;
    Frame* m_frame = &m_topFrame;
    int m_depth = 0;
    std::vector<std::unique_ptr<FrameStore>> m_pool;
    qint64 m_steps = 0;
    qint64 m_nextCheck = std::numeric_limits<qint64>::max();
    qint64 m_nextHostCheck = 0;
    // Steps between two looks at the host and the memory, fitted to the
    // time steps take, so that the looks come every few milliseconds
    // whether a step is a quick sum or a Replace over megabytes.
    qint64 m_stride = 0;
    qint64 m_lastLookNs = 0; // steady clock, nanoseconds
    const char* m_stackBase = nullptr;
    uint32_t m_rndSeed = 0x50000;
    float m_lastRnd = 0;

    void slowTick();
    friend struct CallGuard;
};

// Whether the stack has room for one more level measured from base (the
// parser and the interpreter share this measure).
bool stackHasRoom(const char* base);

} // namespace script
