#pragma once

#include "support/TopicWindowFixture.h"
#include "support/Timing.h"

#include "editors/EquationEditor.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"

#include <algorithm>
#include <chrono>

// The fixture of the number windows: one window with the equation editor
// its action buttons open.
template <class Window>
class NumberWindowFixture : public TopicWindowFixture<Window> {
protected:
    using TopicWindowFixture<Window>::TopicWindowFixture;
    using TopicWindowFixture<Window>::window;

    void registerWindows(FormRegistry& registry) override
    {
        TopicWindowFixture<Window>::registerWindows(registry);
        if (!registry.isRegistered(QStringLiteral("EquationEditor")))
            registry.registerForm(QStringLiteral("EquationEditor"), [] { return new EquationEditor; });
    }

    QString drawing() const { return this->picture().join(QStringLiteral(" | ")); }

    // Opens a sub-topic, presses an action button and checks that the
    // equation editor shows while the drawing stays as it was.
    void checkEditorOpens(int subTopic, int button = 0)
    {
        ASSERT_NE(this->open(subTopic), nullptr);
        const QStringList before = this->picture();
        ASSERT_TRUE(this->pressActionButton(window, button));
        EXPECT_TRUE(shell::windowShown(QStringLiteral("EquationEditor"))) << subTopic;
        EXPECT_EQ(this->picture(), before);
    }

    // Texts that reach past the picture's right edge.
    QStringList textsPastRightEdge() const
    {
        QStringList past;
        for (const TextLogEntry& entry : window->Picture1->textLog()) {
            if (entry.x + entry.width > window->Picture1->scaleWidth())
                past << entry.text;
        }
        return past;
    }

    // The count of notes paragraphs that are filled, per sub-topic.
    void checkNotes(std::initializer_list<int> paragraphs)
    {
        int sub = 0;
        for (int expected : paragraphs) {
            ASSERT_NE(this->open(sub), nullptr);
            window->TheoryButton();
            const QStringList notes = this->notesTexts();
            EXPECT_EQ(notes.size() - notes.count(QString()), expected) << "sub-topic " << sub;
            ++sub;
        }
    }
};
