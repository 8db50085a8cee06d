#pragma once

#include "support/TopicWindowFixture.h"

#include "shell/ShellState.h"

#include <ostream>

// What a sub-topic of a fresh window opens with: the shown value labels and
// action buttons, the value panel, the toolbar's calculations command and
// the texts drawn and worked.  checkOpening runs one row.
struct OpeningCase {
    int subTopic;
    QStringList labels;   // shown value labels
    QStringList triggers; // shown action buttons
    bool panel;           // the value panel and caption strip shown
    bool calculations;    // the calculations command offered
    QStringList drawn;    // texts on the drawing area; empty: a blank drawing
    QStringList worked;   // rows of the calculations page
};

inline void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

template <class Window>
class OpeningCaseFixture : public TopicWindowFixture<Window> {
protected:
    using Base = TopicWindowFixture<Window>;
    explicit OpeningCaseFixture(QString windowName) : Base(std::move(windowName)) {}

    QString drawn() const { return Base::picture().join(QStringLiteral(" | ")); }

    // The captions of the shown action buttons, in order.
    QStringList shownTriggers() const
    {
        QStringList captions;
        Base::window->Trigger.forEach([&](int, const CommandButton* button) {
            if (!button->isHidden())
                captions << button->caption();
        });
        return captions;
    }

    void checkOpening(const OpeningCase& c)
    {
        ASSERT_NE(Base::open(c.subTopic), nullptr);
        Window* window = Base::window;
        EXPECT_EQ(Base::shownLabelCaptions(), c.labels);
        EXPECT_EQ(shownTriggers(), c.triggers);
        EXPECT_EQ(!window->Panel3D1->isHidden(), c.panel);
        EXPECT_EQ(ToolbarFlag4 != 0, c.calculations);
        EXPECT_EQ(ToolbarFlag5, 0);
        if (c.drawn.isEmpty())
            EXPECT_EQ(Base::picture(), QStringList());
        for (const QString& text : c.drawn)
            EXPECT_TRUE(Base::picture().contains(text)) << text.toStdString() << "\n in " << drawn().toStdString();
        EXPECT_EQ(Base::calculations(), c.worked);
    }
};
