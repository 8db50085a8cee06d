#include "support/AppFixture.h"

#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "contents/FormNumbers.h"
#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "platform/Timer.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"

#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>

// Every sub-topic of every topic window the program has is driven through
// everything a user can do to it: each shown value button with awkward
// entries, each shown action button, scaling, copying and printing.  Nothing
// may crash (CI runs this under the sanitizers) and no "NaN" or "inf" text
// may reach a picture.  Windows added later are picked up from the dispatch
// table.
//
// Figures that an extreme entry drives off their picture are counted and
// reported (the property figuresLeavingPicture and one line per window),
// never failed: no drawing can scale 1e30 into its picture.  Strokes are
// recorded only while an entry redraws, so that the run stays cheap.
class RobustnessTest : public AppFixture {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
    }
    void TearDown() override
    {
        PictureBox::setFitRecording(false);
        reportLeavingFigures();
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    // Texts on any picture of the window that show a number gone wrong.
    QStringList badTexts(const Form* window) const
    {
        // Prose that names infinity ("peaks at infinity.") is no number.
        static const QRegularExpression bad(QStringLiteral("\\b(nan|inf)\\b|(?<![a-z] )\\binfinity\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        if (!window)
            return found;
        for (const PictureBox* picture : window->findChildren<PictureBox*>()) {
            for (const TextLogEntry& entry : picture->textLog()) {
                if (bad.match(entry.text).hasMatch())
                    found << picture->objectName() + QStringLiteral(": ") + entry.text;
            }
        }
        return found;
    }

    // The shown, enabled elements of a button array.
    static QList<int> shownButtons(const Form* window, const char* array)
    {
        QList<int> indexes;
        if (!window)
            return indexes;
        for (const CommandButton* button : window->findChildren<CommandButton*>(QString::fromLatin1(array))) {
            if (button->isVisibleTo(window) && button->isEnabled())
                indexes << button->property("controlIndex").toInt();
        }
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }

    // Closes the value-entry window if an entry left it open.
    void closeValueEntry()
    {
        auto* input = qobject_cast<InputForm*>(registry().loadedForm(QString::fromLatin1(InputForm::FormName)));
        if (input && !input->isClosed())
            input->pressCancel();
    }

    void check(const Form* window, const QString& step)
    {
        const QStringList bad = badTexts(window);
        EXPECT_TRUE(bad.isEmpty()) << step.toStdString() << ": " << bad.join(QStringLiteral(" | ")).toStdString();
    }

    // Enters a value with the strokes of the redraw recorded, and notes it
    // when a figure of the window then leaves its picture.
    void enterWatchingFigures(const QPointer<Form>& window, int button, const QString& entry, const QString& where)
    {
        PictureBox::setFitRecording(true);
        enterValue(window, button, entry);
        closeValueEntry();
        PictureBox::setFitRecording(false);
        QStringList leaving;
        for (const NamedPicture& checked : checkedPictures(window)) {
            if (figureLeavingFault(*checked.picture))
                leaving << checked.name;
        }
        if (!leaving.isEmpty())
            m_leaving << QStringLiteral("%1 value %2 = \"%3\" (%4)")
                             .arg(where)
                             .arg(button)
                             .arg(entry.left(12), leaving.join(QStringLiteral(", ")));
    }

    void reportLeavingFigures()
    {
        RecordProperty("figuresLeavingPicture", static_cast<int>(m_leaving.size()));
        if (!m_leaving.isEmpty())
            std::printf("figures leaving the picture: %d: %s\n", static_cast<int>(m_leaving.size()),
                        qPrintable(m_leaving.join(QStringLiteral("; "))));
    }

    // Everything a user can do to one opened sub-topic.
    void exercise(QPointer<Form> window, const QString& where)
    {
        const QStringList entries = {QStringLiteral("0"),   QStringLiteral("-1"), QStringLiteral("1e30"),
                                     QStringLiteral("abc"), QString(),            QString(400, QLatin1Char('9'))};
        check(window, where + QStringLiteral(" opened"));
        for (int button : shownButtons(window, "SelectButton")) {
            for (const QString& entry : entries) {
                if (!window)
                    return;
                enterWatchingFigures(window, button, entry, where);
                check(window, where + QStringLiteral(" value %1 = \"%2\"").arg(button).arg(entry.left(12)));
            }
        }
        for (int button : shownButtons(window, "Trigger")) {
            if (!window)
                return;
            pressActionButton(window, button);
            closeValueEntry();
            check(window, where + QStringLiteral(" action %1").arg(button));
        }
        for (int command : {CommandScaleUp, CommandScaleDown, CommandCopy, CommandPrint}) {
            if (!window)
                return;
            ActiveTopicForm = window.data();
            mainWindow().Toolbar1_ButtonClick(command);
            check(window, where + QStringLiteral(" toolbar %1").arg(command));
        }
    }

private:
    QStringList m_leaving; // each entry after which a figure left its picture
};

// One case per row of the contents dispatch table, so that the rows run in
// parallel shards and each window's time shows in the log.
class RobustnessPerWindow : public RobustnessTest, public ::testing::WithParamInterface<int> {};

TEST_P(RobustnessPerWindow, EverySubTopicSurvivesEverythingAUserCanDo)
{
    const int k = GetParam();
    const QString name = QString::fromUtf8(dispatchRow(k).window.data(),
                                           static_cast<qsizetype>(dispatchRow(k).window.size()));
    if (!registry().isRegistered(name))
        GTEST_SKIP() << name.toStdString() << " is not built yet";
    int opened = 0;
    for (int position = HeadingPositions[k - 1] + 1; position < HeadingPositions[k]; ++position) {
        QPointer<Form> window = openContentsPosition(registry(), static_cast<int16_t>(position));
        if (!window)
            continue;
        ++opened;
        exercise(window, QStringLiteral("%1 (position %2)").arg(name).arg(position));
    }
    registry().unload(name);
    processEvents();
    if (opened == 0)
        GTEST_SKIP() << name.toStdString() << " opens no sub-topic";
}

INSTANTIATE_TEST_SUITE_P(ContentsRows, RobustnessPerWindow, ::testing::Range(1, DispatchRowCount + 1));

// The complete topic windows that no contents entry opens, opened by name at
// each sub-topic; their animations also tick after everything else.
class RobustnessUnlisted : public RobustnessTest, public ::testing::WithParamInterface<int> {};

TEST_P(RobustnessUnlisted, EverySubTopicSurvivesEverythingAUserCanDo)
{
    const UnlistedTopicWindow& unlisted = unlistedTopicWindows()[static_cast<std::size_t>(GetParam())];
    const QString name = QString::fromLatin1(unlisted.name);
    if (!registry().isRegistered(name))
        GTEST_SKIP() << unlisted.name << " is not built yet";
    for (int16_t subTopic = 0; subTopic < unlisted.subTopicCount; ++subTopic) {
        QPointer<Form> window = openTopicWindow(registry(), name, subTopic);
        ASSERT_TRUE(window) << unlisted.name;
        const QString where = QStringLiteral("%1 (sub-topic %2)").arg(name).arg(subTopic);
        exercise(window, where);
        for (int tick = 0; tick < 4 && window; ++tick) {
            for (Timer* timer : window->findChildren<Timer*>())
                timer->fire();
            check(window, where + QStringLiteral(" tick %1").arg(tick));
        }
    }
    registry().unload(name);
    processEvents();
}

INSTANTIATE_TEST_SUITE_P(ByName, RobustnessUnlisted,
                         ::testing::Range(0, static_cast<int>(unlistedTopicWindows().size())));
