/*
 * Puts awkward entries through the calculators listed by calculatorsWithoutMenu and times how fast
 * their options are set up. Windows are opened by name and searched for their controls at run
 * time, so the tests know no calculator's type and take in a new one as soon as the list names it.
 * What is held is that no text reads as a broken number; the results themselves are not compared.
 */
#include "support/AppFixture.h"

#include "library/DrawingState.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "toolbox/ToolboxWindows.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace {

// Every one of these calculators, every option, every awkward entry through
// every value button it shows: no crash, no hang, no broken number.
class FurtherCalculatorsRobustness : public AppFixture, public ::testing::WithParamInterface<QString> {
protected:
    // All toolbox windows are registered, so whichever name the parameter carries can be opened.
    void registerWindows(FormRegistry& registry) override
    {
        AppFixture::registerWindows(registry);
        registerToolboxWindows(registry);
    }

    void expectNoBrokenNumbers(Form* window)
    {
        // The pattern has no word boundaries, so these letters also count inside a longer word: a
        // caption with "information" in it would fail.
        static const QRegularExpression broken(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
        QStringList texts = pictureTexts(window);
        for (const Label* label : window->findChildren<Label*>())
            texts << label->caption();
        for (const QString& text : texts)
            EXPECT_FALSE(broken.match(text).hasMatch()) << text.toStdString();
    }
};

TEST_P(FurtherCalculatorsRobustness, AwkwardEntriesInEveryOption)
{
    mainWindow().showNormal();
    mainWindow().resize(1000, 700);
    TextSizeIncrease = 0;
    Form* window = openForm(GetParam());
    ASSERT_NE(window, nullptr);
    const QStringList texts = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1e30"), QStringLiteral("abc"),
                               QString(), QStringLiteral("123456789012345678901234567890123456789012345")};
    QList<OptionButton*> options = window->findChildren<OptionButton*>();
    // A calculator without options still has to be run once, so a null entry stands for it and the
    // loop body tests for null.
    if (options.isEmpty())
        options.append(nullptr);
    for (OptionButton* option : options) {
        if (option)
            option->click();
        SCOPED_TRACE(option ? option->caption().toStdString() : std::string("no options"));
        // The value buttons share one object name and are told apart by their controlIndex
        // property, which is the number pressValueButton needs.
        for (CommandButton* button : window->findChildren<CommandButton*>(QStringLiteral("SelectButton"))) {
            // Asks for visibility relative to the window, so a button hidden by the current option
            // is skipped.
            if (!button->isVisibleTo(window))
                continue;
            const int index = button->property("controlIndex").toInt();
            for (const QString& text : texts) {
                SCOPED_TRACE(QStringLiteral("button %1 text \"%2\"").arg(index).arg(text).toStdString());
                ASSERT_TRUE(pressValueButton(window, index));
                // Results of typing and of OK are not asserted, since a text such as "abc" may be
                // refused. Cancel then closes an entry window that OK left open, so the next press
                // starts afresh.
                valueEntry().type(text);
                valueEntry().pressOk();
                valueEntry().pressCancel();
                expectNoBrokenNumbers(window);
            }
        }
        // Not all windows need have a format toggle, but the example button is required below. The
        // second click puts the format back before the next option.
        if (auto* formatting = window->findChild<CommandButton*>(QStringLiteral("formatting"))) {
            formatting->click();
            expectNoBrokenNumbers(window);
            formatting->click();
        }
        auto* test = window->findChild<CommandButton*>(QStringLiteral("TestInput"));
        ASSERT_NE(test, nullptr);
        test->click();
        test->click();
    }
}

// Setting an option up draws its figure in a few milliseconds.
TEST_P(FurtherCalculatorsRobustness, FiguresDrawQuickly)
{
    Form* window = openForm(GetParam());
    ASSERT_NE(window, nullptr);
    for (OptionButton* option : window->findChildren<OptionButton*>()) {
        // The fastest of five runs counts, so one run slowed by other work on the machine does not
        // fail the test. Nanoseconds are divided by 1e6 to give milliseconds: 2400000 becomes 2.4
        // and passes.
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            option->click();
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        EXPECT_LT(best, 3.0) << option->caption().toStdString();
    }
}

// The window name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, FurtherCalculatorsRobustness, ::testing::ValuesIn(calculatorsWithoutMenu()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
