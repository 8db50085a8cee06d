#pragma once

// A value of the VBScript language (a variant): Empty, Null, a truth value,
// a Byte, a 16-bit Integer, a 32-bit Long, a Single, a Double, a Date, a text, an
// array or an object reference.  Numbers live inline (no heap allocation);
// texts share Qt's implicit sharing; arrays are shared copy-on-write, so an
// assignment copies an array as the language says.

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace script {

class ScriptObject;
struct ScriptArray;

// What the engines of a thread hold of the memory in their own values: the
// characters of their texts and the element slots of their arrays, in bytes,
// counted as they are made and given back (a text shared by several values
// counts once per value).  A run that takes the count past its engine's bound
// stops with "Out of memory".
namespace memory {
qint64 heldBytes();
void charge(qint64 bytes);
// The bound array storage is held to while an operation runs (0: none);
// growing an array past it raises "Out of memory" at once.
qint64 activeLimit();
void setActiveLimit(qint64 bytes);
} // namespace memory

// A value's characters, counted in the engine's memory while it holds them.
class CountedText {
public:
    CountedText() = default;
    explicit CountedText(const QString& text) : m_text(text) { memory::charge(bytes()); }
    CountedText(const CountedText& other) : m_text(other.m_text) { memory::charge(bytes()); }
    // A moved text leaves its source empty: the count goes with it.
    CountedText(CountedText&& other) noexcept : m_text(std::move(other.m_text)) {}
    CountedText& operator=(const CountedText& other)
    {
        const qint64 before = bytes();
        m_text = other.m_text;
        memory::charge(bytes() - before);
        return *this;
    }
    CountedText& operator=(CountedText&& other) noexcept
    {
        const qint64 before = bytes() + other.bytes();
        m_text = std::move(other.m_text);
        memory::charge(bytes() + other.bytes() - before);
        return *this;
    }
    ~CountedText() { memory::charge(-bytes()); }

    const QString& text() const { return m_text; }
    void append(const QString& tail)
    {
        m_text += tail;
        memory::charge(static_cast<qint64>(tail.size()) * 2);
    }

private:
    qint64 bytes() const { return static_cast<qint64>(m_text.size()) * 2; }
    QString m_text;
};

// The allocator of arrays' element storage: counts it in the engine's memory
// and refuses storage past the running operation's bound.
template <typename T>
struct CountedAllocator {
    using value_type = T;
    CountedAllocator() = default;
    template <typename U>
    CountedAllocator(const CountedAllocator<U>&) noexcept {}
    T* allocate(std::size_t count);
    void deallocate(T* storage, std::size_t count) noexcept
    {
        memory::charge(-static_cast<qint64>(count * sizeof(T)));
        std::allocator<T>().deallocate(storage, count);
    }
    friend bool operator==(const CountedAllocator&, const CountedAllocator&) { return true; }
};

// Raises "Out of memory" when the bytes would take the engine past its bound.
void requireMemory(qint64 bytes);

template <typename T>
T* CountedAllocator<T>::allocate(std::size_t count)
{
    const auto bytes = static_cast<qint64>(count * sizeof(T));
    requireMemory(bytes);
    T* storage = std::allocator<T>().allocate(count);
    memory::charge(bytes);
    return storage;
}

class ScriptValue {
public:
    enum class Kind { Empty, Null, Boolean, Integer, Long, Double, String, Array, Object, Single, Date, Byte };

    ScriptValue() = default; // Empty
    ScriptValue(double number);
    ScriptValue(const QString& text);
    static ScriptValue fromBool(bool value);
    static ScriptValue fromByte(uint8_t value);
    static ScriptValue fromInteger(int16_t value);
    static ScriptValue fromLong(int32_t value);
    // The smallest integer subtype that holds the value (Integer, Long), else Double.
    static ScriptValue fromWhole(int64_t value);
    static ScriptValue fromSingle(float value);
    static ScriptValue fromDate(double oleDate);
    static ScriptValue null();
    static ScriptValue fromArray(std::shared_ptr<ScriptArray> array);
    static ScriptValue fromObject(std::shared_ptr<ScriptObject> object); // nullptr: Nothing

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isString() const { return m_kind == Kind::String; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }
    // A number subtype (Boolean, Byte, Integer, Long, Single, Double, Date).
    bool isNumberKind() const;
    // A whole-number subtype (Byte, Integer, Long): intValue() holds it.
    bool isWhole() const { return m_kind == Kind::Byte || m_kind == Kind::Integer || m_kind == Kind::Long; }
    bool isNumeric() const; // a number, a truth value, Empty, or a text that reads as a number
    // The value as CStr writes it: "True"/"False", "1.5E-07", "" for Empty.
    QString toText() const;
    // The value as a number; ok is false where the language raises a type mismatch.
    double toNumber(bool* ok = nullptr) const;
    // Raw parts (valid for the matching kinds).
    bool boolValue() const { return m_bool; }
    int32_t intValue() const { return m_int; }
    double doubleValue() const { return m_double; }
    const QString& text() const { return m_text.text(); }
    void appendText(const QString& tail) { m_text.append(tail); } // for a String
    ScriptArray* array() const;                 // nullptr unless an array
    std::shared_ptr<ScriptArray> sharedArray() const;
    // An array this value alone owns (copied first when shared), for writing.
    ScriptArray* ownArray();
    ScriptObject* object() const;               // nullptr unless a (non-Nothing) object
    std::shared_ptr<ScriptObject> sharedObject() const;

    QString typeName() const; // as TypeName answers
    int varType() const;      // as VarType answers

private:
    friend struct ScriptArray;
    // The array this value alone holds, taken out (the value becomes Empty);
    // nullptr when it holds none or shares it.
    std::shared_ptr<ScriptArray> takeSoleArray();

    Kind m_kind = Kind::Empty;
    union {
        bool m_bool;
        int32_t m_int;
        double m_double = 0;
    };
    CountedText m_text;
    std::shared_ptr<void> m_ref; // ScriptArray or ScriptObject
};

// An array of one or more dimensions, each indexed from 0 to its upper bound.
struct ScriptArray {
    ScriptArray() = default;
    ScriptArray(const ScriptArray&) = default;
    ScriptArray& operator=(const ScriptArray&) = default;
    ScriptArray(ScriptArray&&) = default;
    ScriptArray& operator=(ScriptArray&&) = default;
    // Takes nested arrays apart in a loop: a = Array(a) repeated nests
    // without limit, and one destructor inside the next would overflow the stack.
    ~ScriptArray();
    using Items = std::vector<ScriptValue, CountedAllocator<ScriptValue>>;
    std::vector<int32_t> upper; // upper bound per dimension (-1: no elements)
    Items items;
    // Position of an index tuple in items, or -1 when a subscript is out of range.
    qsizetype offset(const int32_t* index, size_t count) const;
};

// What compiling an expression makes of a name the engine does not know: a
// new global variable (Empty), or, for an editor that offers only its own
// variables, an error when the expression is evaluated.
enum class NameRule { NewNamesAreVariables, KnownNamesOnly };

} // namespace script
