#pragma once

#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "support/Timing.h"

#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "library/DrawingState.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "shell/InputForm.h"
#include "shell/LateBinding.h"
#include "shell/MDIForm1.h"
#include "shell/Plotform.h"
#include "shell/ShellState.h"
#include "shell/TopicForm.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <utility>

// A number so small that it reads as zero in single precision: it passes
// the value-entry window's zero check and reaches the window as 0.
inline QString zeroInSingle()
{
    return QStringLiteral("0.") + QString(60, QLatin1Char('0')) + QStringLiteral("1");
}

// A number near the top of the single range: two of them overflow a sum or
// a product.
inline QString nearSingleMax()
{
    return QStringLiteral("3") + QString(38, QLatin1Char('0'));
}

// Topic windows at their default size and the text zoom step 0, whatever
// screen the start-up saw.
inline void useDefaultTopicWindowSize(MDIForm1& mainWindow)
{
    mainWindow.showNormal();
    mainWindow.resize(1000, 700);
    TextSizeIncrease = 0;
    RememberedFormWidth = 10875;
    RememberedFormHeight = 8055;
}

// Topic windows on a small main window (640 by 480), whose letters are wide
// and tall in drawing units.
inline void useSmallTopicWindowSize(MDIForm1& mainWindow)
{
    mainWindow.resize(640, 480);
    RememberedFormWidth = 6000;
    RememberedFormHeight = 4500;
}

// The indexes of a window's value pairs that are shown: button and label
// both visible.
template <class Window>
QList<int> shownValuePairs(const Window& window)
{
    QList<int> shown;
    window.SelectButton.forEach([&](int index, const auto* button) {
        const auto* label = window.InputLabel(index);
        if (!button->isHidden() && label && !label->isHidden())
            shown << index;
    });
    return shown;
}

// Texts a case expects: one text or a list of them.
struct ExpectedTexts : QStringList {
    ExpectedTexts() = default;
    ExpectedTexts(const char* one) : QStringList{QString::fromUtf8(one)} {}
    ExpectedTexts(const QString& one) : QStringList{one} {}
    ExpectedTexts(std::initializer_list<QString> many) : QStringList(many) {}
};

// One value typed for a value button, and what the window shows afterwards:
// the row of every topic window's table of entries (checkEntry runs it).
struct EntryCase {
    int subTopic;
    int button;
    QString typed;
    QString label;          // the value label afterwards
    ExpectedTexts worked;   // rows of the calculations page afterwards
    ExpectedTexts drawn;    // texts on the drawing area afterwards
    QString message = {};   // the start of the one message ("title: text"); empty: none
    int pressedFirst = -1;  // an action button pressed before the value is typed; -1: none
    QList<std::pair<int, QString>> typedFirst = {}; // values typed before this one: button, text
    QStringList shownLabels = {}; // every shown value label afterwards, in order; empty: not checked
};

inline void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
    for (const auto& [button, typed] : c.typedFirst)
        *out << " button " << button << " " << typed.toStdString() << ",";
    *out << " button " << c.button << " " << c.typed.toStdString();
}

// Values typed in turn and parts of what the window shows afterwards: the row
// of a table of results that cannot be worked out (checkTyped runs it).
struct TypedCase {
    int subTopic;
    QList<QPair<int, QString>> entries; // value button, typed text
    QStringList drawn;                  // parts of the drawing's texts joined by " | "
    QStringList worked;                 // parts of the calculations page's texts joined by " | "
};

inline void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic << " with " << c.entries.size() << " entries";
}

// What a sub-topic shows when it opens with its default values: the row of
// a topic window's table of defaults (checkDefaults runs it).
struct SubTopicDefaults {
    int subTopic;
    QString title;       // the caption after the heading, "HEADING:   title"
    QStringList buttons; // captions of the shown value buttons, in order
    QStringList labels;  // and of their labels
    QStringList drawn;   // texts the drawing shows, among others
    QStringList worked;  // rows the calculations page shows, among others
};

// Also prints a window's own row that adds its checks to these.
template <std::derived_from<SubTopicDefaults> Case>
void PrintTo(const Case& c, std::ostream* out)
{
    *out << "sub-topic " << c.subTopic;
}

// The whole application with the contents windows and one topic window,
// opened through the contents as a click on a sub-topic's node does.  The
// main window has its default size and the text zoom step 0, whatever screen
// the start-up saw; the contents state is fresh before and after each test.
template <class Window>
class TopicWindowFixture : public AppFixture {
protected:
    // `windowName` is the name the window is registered and dispatched under.
    explicit TopicWindowFixture(QString windowName) : m_windowName(std::move(windowName)) {}

    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        useDefaultTopicWindowSize(mainWindow());
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }

    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        registerContentsWindows(registry);
        // A fixture over a base of several windows registers them itself.
        if constexpr (std::default_initializable<Window>) {
            if (!registry.isRegistered(m_windowName))
                registry.registerForm(m_windowName, [] { return new Window; });
        }
    }

    // The contents position of sub-topic 0: the first position that opens
    // the window; -1 when none does.
    int16_t firstPosition() const
    {
        for (int16_t position = 1; position < EndMarkPosition; ++position) {
            if (windowOfPosition(position) == m_windowName)
                return position;
        }
        return -1;
    }

    // Opens a sub-topic through the contents, as a click on its node does; a
    // window that no contents entry opens is opened by name at the
    // sub-topic, as the contents would.  A fixture that opens its window
    // another way overrides this and sets `window`.
    virtual Window* open(int subTopic)
    {
        const int16_t first = firstPosition();
        if (first < 0) {
            window = dynamic_cast<Window*>(openTopicWindow(registry(), m_windowName, static_cast<int16_t>(subTopic)));
            if (!window)
                ADD_FAILURE() << "neither the contents nor its name opens " << m_windowName.toStdString();
            return window;
        }
        window = dynamic_cast<Window*>(openContentsPosition(registry(), static_cast<int16_t>(first + subTopic)));
        return window;
    }

    QStringList picture() const { return pictureTexts(window); }
    QStringList calculations() const { return pictureTexts(window, QStringLiteral("Calcbox")); }

    QList<int> shownPairs() const { return shownValuePairs(*window); }

    // The graph window, while it is loaded, and the texts of its strip.
    static Plotform* graphWindow()
    {
        return qobject_cast<Plotform*>(shell::loadedWindow(QStringLiteral("Plotform")));
    }
    static QStringList strip()
    {
        QStringList texts;
        if (Plotform* graph = graphWindow()) {
            for (const TextLogEntry& entry : graph->Picture1->textLog())
                texts << entry.text;
        }
        return texts;
    }

    // The captions of the shown value buttons, and of their labels, in order.
    QStringList shownButtonCaptions() const
    {
        QStringList captions;
        for (int index : shownPairs())
            captions << window->SelectButton(index)->caption();
        return captions;
    }
    QStringList shownLabelCaptions() const
    {
        QStringList captions;
        for (int index : shownPairs())
            captions << window->InputLabel(index)->caption();
        return captions;
    }
    // The captions of the shown action buttons, in index order.
    QStringList shownTriggerCaptions() const
    {
        QStringList captions;
        window->Trigger.forEach([&](int, const auto* button) {
            if (!button->isHidden())
                captions << button->caption();
        });
        return captions;
    }

    // The messages shown so far, each as "title: text".
    QStringList shownMessages() const
    {
        QStringList messages;
        for (const auto& message : messageBoxes().messages())
            messages << message.title + QStringLiteral(": ") + message.text;
        return messages;
    }

    // Types a value through the value-entry window as the user does; a
    // leading minus is the keypad's sign key, pressed after the magnitude.
    bool enterSigned(int button, const QString& typed)
    {
        if (!typed.startsWith(u'-'))
            return enterValue(window, button, typed);
        if (!pressValueButton(window, button) || !valueEntry().type(typed.mid(1)))
            return false;
        auto* input = qobject_cast<InputForm*>(registry().loadedForm(QString::fromLatin1(InputForm::FormName)));
        if (!input)
            return false;
        input->pressKeypad(SignKey);
        return valueEntry().pressOk();
    }

    static constexpr int SignKey = 17;

    // The one way to test an entered value: opens the case's sub-topic,
    // presses its first action button and types its first values if it has
    // them, types its value through
    // the value-entry window and checks the label, the texts and the message.
    // A test adds only the checks its window has beyond these.
    void checkEntry(const EntryCase& c)
    {
        ASSERT_NE(open(c.subTopic), nullptr);
        if (c.pressedFirst >= 0)
            ASSERT_TRUE(pressActionButton(window, c.pressedFirst));
        for (const auto& [button, typed] : c.typedFirst)
            ASSERT_TRUE(enterSigned(button, typed));
        ASSERT_TRUE(enterSigned(c.button, c.typed));
        EXPECT_EQ(window->InputLabel(c.button)->caption(), c.label);
        if (!c.shownLabels.isEmpty()) {
            QStringList labels;
            for (int index : shownPairs())
                labels << window->InputLabel(index)->caption();
            EXPECT_EQ(labels, c.shownLabels);
        }
        const QStringList page = calculations();
        for (const QString& text : c.worked)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n in " << page.join(u'|').toStdString();
        const QStringList drawing = picture();
        for (const QString& text : c.drawn)
            EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.join(u'|').toStdString();
        const QStringList messages = shownMessages();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages.first().startsWith(c.message)) << messages.first().toStdString();
        }
    }

    // The one way to test a sub-topic's defaults: opens it and checks the
    // caption, the shown value buttons and labels, the texts drawn and
    // worked, that none of them shows a value that is not a number, and that
    // no message appeared.  A test adds only the checks its window has
    // beyond these (call it through ASSERT_NO_FATAL_FAILURE).
    void checkDefaults(const SubTopicDefaults& c)
    {
        ASSERT_NE(open(c.subTopic), nullptr);
        EXPECT_EQ(window->caption(), window->heading() + QStringLiteral(":   ") + c.title);
        EXPECT_EQ(shownButtonCaptions(), c.buttons);
        EXPECT_EQ(shownLabelCaptions(), c.labels);
        const QStringList drawing = picture();
        for (const QString& text : c.drawn)
            EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.join(u'|').toStdString();
        const QStringList page = calculations();
        for (const QString& text : c.worked)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n in " << page.join(u'|').toStdString();
        EXPECT_EQ(notNumbers(drawing), QStringList());
        EXPECT_EQ(notNumbers(page), QStringList());
        const QStringList messages = shownMessages();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    }

    void checkTyped(const TypedCase& c)
    {
        ASSERT_NE(open(c.subTopic), nullptr);
        for (const auto& [button, typed] : c.entries)
            ASSERT_TRUE(enterValue(window, button, typed));
        const QString drawing = picture().join(QStringLiteral(" | "));
        for (const QString& text : c.drawn)
            EXPECT_TRUE(drawing.contains(text)) << text.toStdString() << "\n in " << drawing.toStdString();
        const QString page = calculations().join(QStringLiteral(" | "));
        for (const QString& text : c.worked)
            EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n in " << page.toStdString();
        EXPECT_EQ(notNumbers(picture()), QStringList());
        EXPECT_EQ(notNumbers(calculations()), QStringList());
    }

    // Texts that show a value that is not a number ("NaN", "nan",
    // "Infinity", "-inf", "nanV" ...), but not words that hold those letters
    // ("Illuminance", "Infra-red").
    static QStringList notNumbers(const QStringList& texts)
    {
        // Prose that names infinity ("peaks at infinity.") shows no number.
        static const QRegularExpression prose(QStringLiteral("[a-z] infinity\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression notNumber(QStringLiteral("(?<![a-z])(nan|inf)(?!r)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QStringList bad;
        for (const QString& text : texts) {
            if (QString(text).remove(prose).contains(notNumber))
                bad << text;
        }
        return bad;
    }

    // The quickest of a few redraws of the window in milliseconds: the
    // machine may be busy with other work.
    double bestRedrawMs(int runs = 5) const
    {
        return fastestMilliseconds([this] { window->results(); }, runs);
    }

    // Each of the first `subTopics` sub-topics redraws within the limit (3 ms
    // in the normal build): the best of several redraws, more of them while
    // none is within it, so that a busy machine's pauses do not count.
    void checkRedrawTimes(int subTopics, double milliseconds = 3)
    {
        const double limit = timeLimit(milliseconds);
        for (int subTopic = 0; subTopic < subTopics; ++subTopic) {
            ASSERT_NE(open(subTopic), nullptr);
            EXPECT_LT(fastestWithin([this] { window->results(); }, limit), limit) << "sub-topic " << subTopic;
        }
    }

    Window* window = nullptr;

private:
    QString m_windowName;
};
