#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

// Values typed into one sub-topic's value button and a text the picture must
// then print whole: a typed value with every figure typed.
struct TypedTextCase {
    int subTopic;
    int button;
    const char* typed;
    const char* text;
};

// A window's fixture with the check of typed texts: each case types its
// value into a freshly opened sub-topic and looks for its text.
template <class WindowFixture>
class TypedTextsTest : public WindowFixture {
protected:
    void expectTypedTexts(std::initializer_list<TypedTextCase> cases)
    {
        for (const TypedTextCase& c : cases) {
            SCOPED_TRACE(c.text);
            ASSERT_NE(this->open(c.subTopic), nullptr);
            ASSERT_TRUE(this->enterValue(this->window, c.button, QString::fromLatin1(c.typed)));
            const QStringList texts = this->picture();
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.text))) << texts.join(QStringLiteral(" | ")).toStdString();
        }
    }
};
