/*
 * Lets a test run the topic window base class under a real topic's name with next to nothing to
 * draw; the overrides of the load and set-up methods note the call before handing it on.
 */
#include "TestTopicWindow.h"

#include "contents/ContentsState.h"
#include "contents/FormNumbers.h"
#include "platform/PictureBox.h"

namespace {

int16_t formNumberOfName(const QString& name)
{
    const auto entry = findFormNumberEntry(name.toStdString());
    return entry ? entry->formNumber : int16_t(0);
}

} // namespace

TestTopicWindow::TestTopicWindow(const QString& name)
    : TopicForm(name, formNumberOfName(name), name.toUpper())
    , m_subTopics(subTopicsOf(name))
{
}

int TestTopicWindow::subTopicsOf(const QString& name)
{
    const auto entry = findFormNumberEntry(name.toStdString());
    if (!entry || entry->dispatchRow == 0)
        return 0;
    const int k = entry->dispatchRow;
    // Counts the entries strictly between two neighbouring positions: 4 and 9 give 4. Row 0 has
    // returned above, since k - 1 would be -1 there.
    return HeadingPositions[k] - HeadingPositions[k - 1] - 1;
}

SubTopicSetup TestTopicWindow::subTopicSetup(int subTopic) const
{
    SubTopicSetup setup;
    setup.title = QStringLiteral("Sub-topic %1.").arg(subTopic);
    setup.toolbarMask = 31;
    return setup;
}

void TestTopicWindow::drawSubTopic(int subTopic)
{
    Picture1->setCurrentPoint({10, 10});
    Picture1->print(QStringLiteral("%1 %2").arg(formName()).arg(subTopic));
}

void TestTopicWindow::onLoad()
{
    ++loads;
    TopicForm::onLoad();
}

void TestTopicWindow::Proc_1()
{
    setUps << subTopic();
    TopicForm::Proc_1();
}
