#include "shell/OutputRedraw.h"

namespace {

// Stands in for the message boxes during an action and lets each message
// through once.
class OnceEachMessage : public platform::MessageBoxes {
public:
    // Starts an action in front of the given boxes (nullptr ends it).
    void begin(platform::MessageBoxes* boxes)
    {
        m_boxes = boxes;
        m_shown.clear();
    }
    platform::MessageBoxes* wrapped() const { return m_boxes; }

    platform::MessageAnswer show(const QString& text, const QString& title, platform::MessageButtons buttons,
                                 platform::MessageIcon icon) override
    {
        for (const Shown& shown : m_shown) {
            if (shown.text == text && shown.title == title && shown.buttons == buttons)
                return shown.answer;
        }
        const auto answer = m_boxes ? m_boxes->show(text, title, buttons, icon) : platform::MessageAnswer::Ok;
        m_shown.append({text, title, buttons, answer});
        return answer;
    }

private:
    struct Shown {
        QString text;
        QString title;
        platform::MessageButtons buttons;
        platform::MessageAnswer answer;
    };

    platform::MessageBoxes* m_boxes = nullptr;
    QVector<Shown> m_shown;
};

int s_depth = 0;

OnceEachMessage& filter()
{
    static OnceEachMessage instance;
    return instance;
}

} // namespace

OutputRedrawScope::OutputRedrawScope()
{
    if (s_depth++ > 0)
        return;
    platform::MessageBoxes*& boxes = platform::services().messageBoxes;
    filter().begin(boxes);
    boxes = &filter();
}

OutputRedrawScope::~OutputRedrawScope()
{
    if (--s_depth > 0)
        return;
    platform::MessageBoxes*& boxes = platform::services().messageBoxes;
    // Put the boxes back unless something else has replaced them meanwhile.
    if (boxes == &filter())
        boxes = filter().wrapped();
    filter().begin(nullptr);
}

bool OutputRedrawScope::inProgress()
{
    return s_depth > 0;
}
