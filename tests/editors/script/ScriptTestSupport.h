#pragma once

// A recording output object and a scripted host for the engine's tests.

#include "editors/script/ScriptEngine.h"
#include "support/QtPrinters.h"

#include <QStringList>

namespace scripttest {

// Records Show(x) lines; Clear empties them.
class Recorder : public script::ScriptObject {
public:
    QStringList lines;
    bool hasMethod(const QString& name) const override
    {
        return name.compare(QLatin1String("show"), Qt::CaseInsensitive) == 0
               || name.compare(QLatin1String("clear"), Qt::CaseInsensitive) == 0;
    }
    int call(const QString& name, const QList<script::ScriptValue>& args, script::ScriptValue&) override
    {
        if (name.compare(QLatin1String("clear"), Qt::CaseInsensitive) == 0) {
            lines.clear();
            return 0;
        }
        if (args.size() != 1)
            return 450;
        lines.append(args[0].toText());
        return 0;
    }
};

// Answers input boxes from a list, records message boxes, and stops a run
// after a number of keepRunning questions.
class Host : public script::ScriptHost {
public:
    QStringList inputs;
    QStringList prompts;
    QStringList messages;
    int answer = 1;
    int allowedQuestions = -1; // -1: never stop
    int questions = 0;
    QString inputBox(const QString& prompt, const QString&, const QString&) override
    {
        prompts.append(prompt);
        return inputs.isEmpty() ? QString() : inputs.takeFirst();
    }
    int messageBox(const QString& prompt, int, const QString&) override
    {
        messages.append(prompt);
        return answer;
    }
    bool keepRunning() override
    {
        ++questions;
        return allowedQuestions < 0 || questions <= allowedQuestions;
    }
};

} // namespace scripttest

