#pragma once

#include "support/TopicWindowFixture.h"

#include "app/AllWindows.h"
#include "app/WorkedLineCheck.h"

#include <QRegularExpression>
#include <cmath>
#include <ostream>

// A typed value with more figures than the display keeps (2.655, 15.125)
// reads with every figure typed wherever its window prints it, on the
// picture and on the page: never as its two-decimal rounding.  A table of
// windows, sub-topics and buttons runs through TypedFiguresTest.

struct TypedFiguresCase {
    const char* window;
    int subTopic;
    int button;
    const char* typed;
    QList<QPair<int, QString>> typedFirst = {}; // values typed before it: button, text
    // Texts printing another quantity that comes out at the typed value's
    // size (a current of 1.005 mA from 1.005 V across 1 kΩ), rounded as
    // results are.
    QStringList otherQuantities = {};
};

inline void PrintTo(const TypedFiguresCase& c, std::ostream* out)
{
    *out << c.window << " sub-topic " << c.subTopic << " button " << c.button << " " << c.typed;
}

// The two-decimal texts of a typed value (2.66 for 2.655, 15.13 for
// 15.125, and the other side of the half) standing as a number of their
// own in a text.  Both are read off the typed decimals: the double nearest
// 1.005 lies below the half, and would round to 1.00 on both sides.  A
// value of two decimals at most has none: two decimals print it whole
// (1000.1 is "1000.10").
inline QRegularExpression roundedForms(const QString& typed)
{
    const qsizetype point = typed.indexOf(u'.');
    const QString whole = point < 0 ? typed : typed.left(point);
    const QString decimals = point < 0 ? QString() : typed.mid(point + 1);
    const auto number = [](const QString& text) {
        return QStringLiteral("(?<![0-9.])") + QRegularExpression::escape(text) + QStringLiteral("(?![0-9])");
    };
    QStringList alternatives;
    if (decimals.size() > 2) {
        const QString down = whole + u'.' + decimals.left(2);
        const double step = typed.startsWith(u'-') ? -0.01 : 0.01;
        alternatives << number(QString::number(down.toDouble() + step, 'f', 2)) << number(down);
    }
    // From a thousand on, its unit prefix's form at two decimals ("10k" for
    // 10000.005).
    for (const workedcheck::PrefixedForm& form : workedcheck::prefixedRoundings(typed))
        alternatives << form.rounded.pattern() + form.prefix;
    // With no form at all, a pattern that matches nothing.
    return QRegularExpression(alternatives.isEmpty() ? QStringLiteral("(?!)") : alternatives.join(u'|'));
}

class TypedFiguresTest : public TopicWindowFixture<TopicForm>, public ::testing::WithParamInterface<TypedFiguresCase> {
protected:
    TypedFiguresTest() : TopicWindowFixture(QString::fromUtf8(GetParam().window)) {}

    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    // Types the case's values and holds every text of the picture and the
    // page to the figures typed: `shownAs` is how the value reads where it
    // is printed in full (the typed text unless its unit moves the point).
    void checkEveryFigureTyped(const QString& shownAs = {})
    {
        const TypedFiguresCase& c = GetParam();
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.typedFirst)
            ASSERT_TRUE(enterValue(window, button, typed)) << button;
        const QString typed = QString::fromUtf8(c.typed);
        ASSERT_TRUE(enterValue(window, c.button, typed));
        const QStringList texts = picture() + calculations();
        const QRegularExpression rounded = roundedForms(typed);
        const QString full = shownAs.isEmpty() ? typed : shownAs;
        bool shown = false;
        for (const QString& text : texts) {
            if (!c.otherQuantities.contains(text))
                EXPECT_FALSE(rounded.match(text).hasMatch()) << text.toStdString();
            shown = shown || text.contains(full);
        }
        EXPECT_TRUE(shown) << texts.join(u'|').toStdString();
    }
};
