// The window services on their own: a small host stands in for the main
// window (its toolbar buttons are flags), so no start-up runs.

#include "library/DrawingState.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"
#include "shell/WindowServices.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks the toolbar and window-layout services against a fake host and a real form registry. The
// services reach both through setShellHost and share global shell state, so the fixture resets
// that state before and after each test. A test loads forms by name, points ActiveTopicForm at
// one, calls a service, then reads the fake's button flags or the shell globals.
class FakeHost : public ShellHost {
public:
    explicit FakeHost(FormRegistry& registry) : m_registry(registry) { visible.fill(true); }
    FormRegistry* formRegistry() const override { return &m_registry; }
    // The bounds-checked at() throws on a bad index, a negative one included since the cast makes
    // it huge, so the test fails instead of writing outside the array.
    void setToolbarButtonVisible(int index, bool show) override { visible.at(static_cast<size_t>(index)) = show; }
    bool toolbarButtonVisible(int index) const override { return visible.at(static_cast<size_t>(index)); }
    void setToolbarButtonEnabled(int, bool) override {}
    bool toolbarButtonEnabled(int) const override { return true; }
    int mainWidthTwips() const override { return 15000; }
    int mainHeightTwips() const override { return 12000; }

    bool anyVisible() const
    {
        // Starts at 1 because slot 0 belongs to no button; fill(true) sets it too, so counting it
        // would report a visible button even after all were hidden.
        for (int index = 1; index <= ToolbarButtonCount; ++index) {
            if (visible[static_cast<size_t>(index)])
                return true;
        }
        return false;
    }

    std::array<bool, ToolbarButtonCount + 1> visible{};

private:
    FormRegistry& m_registry;
};

class WindowServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetShellState();
        mainWindow = std::make_unique<QMainWindow>();
        area = new QMdiArea;
        // The main window takes ownership of the area here, so TearDown deletes both through
        // mainWindow.
        mainWindow->setCentralWidget(area);
        registry = std::make_unique<FormRegistry>();
        registry->setMdiArea(area);
        for (const char* name : {"Contents", "OhmsLaw", "DCVoltage", "TB_OhmsLaw", "tb_lower", "Plotform",
                                 "Programming", "GraphEditor", "StatsEditor", "EquationEditor", "AlgebraEditor",
                                 "PlotformX"}) {
            const QString formName = QString::fromLatin1(name);
            // The name is captured by copy because the factory outlives this loop pass. Every form
            // is a plain Form, without the controls of a real topic window.
            registry->registerForm(formName, [formName] { return new Form(formName); });
        }
        host = std::make_unique<FakeHost>(*registry);
        setShellHost(host.get());
        // At 3, the HideToolbarWhenNoTopics tests keep the buttons with three forms loaded and
        // lose them with two.
        ShellWindowCount = 3;
    }
    void TearDown() override
    {
        // The host goes first, because it holds a reference to the registry deleted next.
        setShellHost(nullptr);
        registry.reset();
        mainWindow.reset();
        // No event loop runs between tests, so objects waiting on deleteLater are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetShellState();
        CurrentPicture = nullptr;
        TextScaleY = 1.0;
    }

    std::unique_ptr<QMainWindow> mainWindow;
    QMdiArea* area = nullptr;
    std::unique_ptr<FormRegistry> registry;
    std::unique_ptr<FakeHost> host;
};

TEST_F(WindowServicesTest, ToolWindowsByName)
{
    registry->form(QStringLiteral("Contents"));
    registry->form(QStringLiteral("OhmsLaw")); // a topic window keeps the toolbar up
    struct Case {
        const char* name;
        int16_t result;
    };
    // -1 is true and 0 is false. The TB_ prefix is case-sensitive, so tb_lower fails, and the
    // other tool names must match whole, so PlotformX fails although it begins with Plotform.
    for (const Case& c : {Case{"TB_OhmsLaw", -1}, Case{"tb_lower", 0}, Case{"Plotform", -1}, Case{"PlotformX", 0},
                          Case{"Programming", -1}, Case{"GraphEditor", -1}, Case{"StatsEditor", -1},
                          Case{"EquationEditor", -1}, Case{"AlgebraEditor", -1}, Case{"OhmsLaw", 0}}) {
        ActiveTopicForm = registry->form(QString::fromLatin1(c.name));
        EXPECT_EQ(IsToolForm(), c.result) << c.name;
    }
    EXPECT_TRUE(host->anyVisible());
}

TEST_F(WindowServicesTest, ExaminingAToolWindowHidesTheToolbarWhenNoTopicIsOpen)
{
    registry->form(QStringLiteral("Contents"));
    ActiveTopicForm = registry->form(QStringLiteral("TB_OhmsLaw"));
    // The question has a side effect: with only Contents and the tool window loaded, asking it
    // also hides the buttons.
    EXPECT_EQ(IsToolForm(), -1);
    EXPECT_FALSE(host->anyVisible());
}

TEST_F(WindowServicesTest, ToolbarHidesOnlyWhenNoTopicWindowRemains)
{
    registry->form(QStringLiteral("Contents"));
    registry->form(QStringLiteral("OhmsLaw"));
    registry->form(QStringLiteral("DCVoltage"));
    HideToolbarWhenNoTopics(); // two topics: the test runs for one of them
    EXPECT_TRUE(host->anyVisible());
    registry->unload(QStringLiteral("DCVoltage"));
    HideToolbarWhenNoTopics();
    EXPECT_FALSE(host->anyVisible());

    // Each loaded shell window counts on both sides.
    host->visible.fill(true);
    // The same three forms that kept the buttons at a count of 3 no longer do at 4.
    ShellWindowCount = 4;
    registry->form(QStringLiteral("DCVoltage"));
    HideToolbarWhenNoTopics();
    EXPECT_FALSE(host->anyVisible());
}

TEST_F(WindowServicesTest, ApplyWithoutAnActiveWindowOnlySetsTheDefaultSize)
{
    ToolbarFlag3 = -1;
    ApplyToolbarState(31);
    EXPECT_EQ(RememberedFormWidth, 10875);
    EXPECT_EQ(RememberedFormHeight, 8055);
    EXPECT_EQ(ToolbarFlag3, -1);
    EXPECT_TRUE(host->anyVisible());
    LayoutTopicForm(); // nothing to lay out
    // These calls have no expectations; they pass by returning with no active form.
    ScaleCalcbox();
    SetTriggerButtons(-1, -1, -1);
    ShowInputPairs(4);
}

TEST_F(WindowServicesTest, WindowWithoutTheFramesControlsSkipsThoseSteps)
{
    host->visible.fill(false);
    Form* bare = registry->show(QStringLiteral("OhmsLaw"));
    ActiveTopicForm = bare;
    InputPairCount = 3;
    // The mask 5 is 1 + 4, so buttons 1 and 3 come on and 2 stays off. Buttons 6 and 7 come on
    // although 5 has no bits in their places.
    ApplyToolbarState(5);
    EXPECT_EQ(bare->widthTwips(), 10875);
    EXPECT_EQ(bare->heightTwips(), 8055);
    EXPECT_TRUE(host->visible[1]);
    EXPECT_FALSE(host->visible[2]);
    EXPECT_TRUE(host->visible[3]);
    EXPECT_TRUE(host->visible[6]);
    EXPECT_TRUE(host->visible[7]);
    ShowInputPairs(4);
    // The count falls from 3 to 0 although 4 was asked for, as a bare form has no input pairs to
    // show.
    EXPECT_EQ(InputPairCount, 0);
}

TEST_F(WindowServicesTest, SaveToolbarStateStoresTheMaskInRange)
{
    PictureBox picture;
    picture.setToolTip(QStringLiteral("hint"));
    CurrentPicture = &picture;
    ToolbarFlag1 = ToolbarFlag4 = ToolbarFlag5 = -1;
    SaveToolbarState(137);
    // Flags 1, 4 and 5 give bits 1, 8 and 16, so 25 is stored; flags 2 and 3 add nothing.
    EXPECT_EQ(ToolbarStateByForm[137], 1 + 8 + 16);
    EXPECT_TRUE(picture.toolTip().isEmpty());
    SaveToolbarState(138);
    // The flags are still set, so if -1 were clamped to 0, slot 0 would hold 25.
    SaveToolbarState(-1);
    EXPECT_EQ(ToolbarStateByForm[0], 0);
}

TEST(WindowServicesWithoutHostTest, NothingBreaks)
{
    // Without the fixture, this test must clear the host and the shell state itself, and reset the
    // state again at its end.
    setShellHost(nullptr);
    resetShellState();
    HideToolbarButtons();
    EXPECT_EQ(TextScaleY, 1.0);
    HideToolbarWhenNoTopics();
    ApplyToolbarState(31);
    SetupToolboxForm();
    EXPECT_EQ(TextSizeIncrease, 0.0);
    resetShellState();
}

} // namespace
