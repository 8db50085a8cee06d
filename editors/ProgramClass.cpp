#include "editors/ProgramClass.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// The language's error for a call with the wrong number of arguments.
constexpr int WrongArgumentCount = 450;
// ... and for a method the object does not have.
constexpr int NoSuchMethod = 438;

} // namespace

ProgramClass::ProgramClass(QPlainTextEdit* runPane)
    : m_runPane(runPane)
{
}

void ProgramClass::Show(const QString& message)
{
    if (!m_runPane)
        return;
    // The pane keeps one line feed per line break; appending at the end
    // keeps a long run from copying the whole pane for every value.
    QString text = message;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor cursor(m_runPane->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QLatin1Char('\n') + text);
    // The pane follows the output: the newest line is in view.
    m_runPane->moveCursor(QTextCursor::End);
    m_runPane->ensureCursorVisible();
}

void ProgramClass::Clear()
{
    if (m_runPane)
        m_runPane->clear();
}

bool ProgramClass::hasMethod(const QString& name) const
{
    return name.compare(QLatin1String("Show"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("Clear"), Qt::CaseInsensitive) == 0;
}

int ProgramClass::call(const QString& name, const QList<script::ScriptValue>& arguments, script::ScriptValue& result)
{
    result = script::ScriptValue();
    if (name.compare(QLatin1String("Show"), Qt::CaseInsensitive) == 0) {
        if (arguments.size() != 1)
            return WrongArgumentCount;
        Show(arguments.constFirst().toText());
        return 0;
    }
    if (name.compare(QLatin1String("Clear"), Qt::CaseInsensitive) == 0) {
        if (!arguments.isEmpty())
            return WrongArgumentCount;
        Clear();
        return 0;
    }
    return NoSuchMethod;
}
