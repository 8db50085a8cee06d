#pragma once

#include "editors/script/ScriptEngine.h"

#include <QString>
#include <optional>

// An expression text kept compiled in an engine: evaluated again and again
// (every pass, every changed value), compiled again only when its text
// changes.  A text that does not compile is tried again at the next call.
class CachedExpression {
public:
    std::optional<script::ScriptValue> evaluate(script::ScriptEngine& engine, const QString& text,
                                                script::NameRule names = script::NameRule::NewNamesAreVariables)
    {
        if (!m_compiled || text != m_text || !engine.owns(*m_compiled)) {
            m_text = text;
            m_compiled = engine.compile(text, names);
            if (!m_compiled)
                return std::nullopt;
        }
        return engine.evaluate(*m_compiled);
    }

private:
    QString m_text;
    std::optional<script::CompiledExpression> m_compiled;
};
