#pragma once

#include <QChar>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace worked {

// A worked line's text from its pattern: each letter that `values` names
// (upper-case place-holders such as 'A' for the value of a) replaced by its
// text, every other character kept:
//     withValues("A + (B + C) =", {{u'A', "12"}, {u'B', "3"}, {u'C', "(-4)"}})
inline QString withValues(const QString& pattern, std::initializer_list<std::pair<QChar, QString>> values)
{
    QString text;
    for (const QChar letter : pattern) {
        const auto value = std::find_if(values.begin(), values.end(),
                                        [letter](const auto& entry) { return entry.first == letter; });
        if (value != values.end())
            text += value->second;
        else
            text += letter;
    }
    return text;
}

} // namespace worked
