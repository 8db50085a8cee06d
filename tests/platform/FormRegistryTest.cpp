/*
 * Tests how a registry loads, shows, hides and unloads windows by name, and which hooks run along
 * the way. Factories registered by name build windows that write each hook into a shared log, so a
 * test can compare the exact sequence of events. The fixture provides a main window with an MDI
 * area, in which some windows are child windows while another stands on its own. Unloading takes a
 * window out of the registry at once, but its destruction is left to deferred deletion, which the
 * tests deliver by hand. The last two tests use forms without the fixture.
 */
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window that records its hooks in a shared log as "name:hook".
class LoggingForm : public Form {
public:
    // The log is kept by reference and must outlive the window. The label has the window as its
    // parent and is destroyed with it, so a reopened window starts with a new one.
    LoggingForm(const QString& name, QStringList& log, bool mdiChild = true)
        : Form(name)
        , m_log(log)
    {
        setMdiChild(mdiChild);
        value = new Label(this);
    }

    // The answer given when the window is asked whether it may unload; true keeps it loaded.
    bool cancelUnload = false;
    // Runs inside the load hook, after the hook has been logged. It may be empty, so onLoad checks
    // it before the call.
    std::function<void()> whenLoaded;
    Label* value;

protected:
    void onLoad() override
    {
        note("load");
        if (whenLoaded)
            whenLoaded();
    }
    void onUnload() override { note("unload"); }
    void onActivate() override { note("activate"); }
    void onDeactivate() override { note("deactivate"); }
    // Resizes are counted apart from the log, so the exact log comparisons do not depend on how
    // often the layout resizes a window.
    void onResize() override { ++resizes; }
    // The answer goes back through the reference. The question is logged even when the unload is
    // then refused.
    void onQueryUnload(bool& cancel) override
    {
        note("queryunload");
        cancel = cancelUnload;
    }

public:
    int resizes = 0;

private:
    void note(const char* hook) { m_log << formName() + QLatin1Char(':') + QLatin1String(hook); }
    QStringList& m_log;
};

// Destroys what unload left to Qt's deferred deletion.
void deliverDeferredDeletes()
{
    // A null receiver means the pending deletions of all objects. No event loop runs in these
    // tests, so without this call objects passed to deleteLater would stay alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FormRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mainWindow = std::make_unique<QMainWindow>();
        // The plain pointer is enough because setCentralWidget hands the area to the main window,
        // which deletes it.
        area = new QMdiArea;
        mainWindow->setCentralWidget(area);
        mainWindow->resize(1200, 900);
        registry = std::make_unique<FormRegistry>();
        registry->setMdiArea(area);
        // Registering only stores a factory; no window is created until a test asks for one. The
        // first three are child windows of the MDI area, and Plotform is a window of its own.
        for (const char* name : {"OhmsLaw", "Theory", "CalcForm"})
            registerLogging(QString::fromLatin1(name), true);
        registerLogging(QStringLiteral("Plotform"), false);
    }
    void TearDown() override
    {
        // The registry goes first, while the area and the main window it works with still exist.
        // Pending deletions are delivered last but before the fixture's members are destroyed,
        // since the windows refer to the log.
        registry.reset();
        mainWindow.reset();
        deliverDeferredDeletes();
    }

    void registerLogging(const QString& name, bool mdiChild)
    {
        // The factory runs later, possibly more than once, so it copies the name and the flag.
        // created counts its runs and thereby tells a reused window from a new one.
        registry->registerForm(name, [this, name, mdiChild] {
            ++created;
            return new LoggingForm(name, log, mdiChild);
        });
    }

    // The cast holds because every factory in this fixture builds a LoggingForm.
    LoggingForm* loaded(const QString& name) { return static_cast<LoggingForm*>(registry->loadedForm(name)); }

    std::unique_ptr<QMainWindow> mainWindow;
    QMdiArea* area = nullptr;
    std::unique_ptr<FormRegistry> registry;
    QStringList log;
    int created = 0;
};

TEST_F(FormRegistryTest, ReferringToAWindowLoadsItHiddenOnce)
{
    EXPECT_FALSE(registry->isLoaded(QStringLiteral("OhmsLaw")));

    // Asking for a window by name is enough to load it. The second request finds it loaded and
    // returns the same pointer, so the factory and the load hook run once. A hidden window does
    // not become the active one.
    Form* form = registry->form(QStringLiteral("OhmsLaw"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->formName(), QStringLiteral("OhmsLaw"));
    EXPECT_TRUE(registry->isLoaded(QStringLiteral("OhmsLaw")));
    EXPECT_FALSE(form->isShown());
    EXPECT_EQ(registry->form(QStringLiteral("OhmsLaw")), form);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(log, QStringList{QStringLiteral("OhmsLaw:load")});
    EXPECT_EQ(registry->activeForm(), nullptr);

    // Showing the main window does not show a window loaded hidden.
    mainWindow->show();
    EXPECT_FALSE(form->isShown());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FormRegistryTest, UnknownNamesLoadNothing)
{
    EXPECT_FALSE(registry->isRegistered(QStringLiteral("Nowhere")));
    EXPECT_EQ(registry->form(QStringLiteral("Nowhere")), nullptr);
    EXPECT_EQ(registry->show(QStringLiteral("Nowhere")), nullptr);
    // Unloading succeeds when there is nothing to unload; false is kept for a window that refuses.
    // Hiding an unknown name does nothing, and none of these calls loads a window.
    EXPECT_TRUE(registry->unload(QStringLiteral("Nowhere")));
    registry->hide(QStringLiteral("Nowhere"));
    EXPECT_EQ(registry->loadedCount(), 0);
}

TEST_F(FormRegistryTest, LoadedCountFollowsLoadsAndUnloads)
{
    registry->form(QStringLiteral("OhmsLaw"));
    registry->show(QStringLiteral("Theory"));
    registry->form(QStringLiteral("Plotform"));
    EXPECT_EQ(registry->loadedCount(), 3);
    QStringList names;
    // Hidden and shown windows count alike, and the list follows the order of loading.
    for (Form* form : registry->loadedForms())
        names << form->formName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("OhmsLaw"), QStringLiteral("Theory"), QStringLiteral("Plotform")}));

    EXPECT_TRUE(registry->unload(QStringLiteral("Theory")));
    EXPECT_EQ(registry->loadedCount(), 2);
    EXPECT_FALSE(registry->isLoaded(QStringLiteral("Theory")));
    EXPECT_TRUE(registry->unload(QStringLiteral("Theory"))); // not loaded: left alone
    EXPECT_EQ(registry->loadedCount(), 2);
}

TEST_F(FormRegistryTest, UnloadDestroysTheWindowAndAReopenedOneStartsFresh)
{
    LoggingForm* first = static_cast<LoggingForm*>(registry->show(QStringLiteral("OhmsLaw")));
    ASSERT_NE(first, nullptr);
    first->value->setCaption(QStringLiteral("entered"));
    // QPointer turns null when its object is destroyed, so it can be checked without touching the
    // deleted window.
    QPointer<Form> watch(first);

    log.clear();
    EXPECT_TRUE(registry->unload(QStringLiteral("OhmsLaw")));
    // The question comes before the unload hook. Clearing the log first leaves just these two
    // entries to compare.
    EXPECT_EQ(log, (QStringList{QStringLiteral("OhmsLaw:queryunload"), QStringLiteral("OhmsLaw:unload")}));
    EXPECT_FALSE(registry->isLoaded(QStringLiteral("OhmsLaw")));
    EXPECT_EQ(registry->activeForm(), nullptr);
    deliverDeferredDeletes();
    EXPECT_TRUE(watch.isNull());

    LoggingForm* second = static_cast<LoggingForm*>(registry->form(QStringLiteral("OhmsLaw")));
    ASSERT_NE(second, nullptr);
    // The factory ran a second time, so the caption entered in the first window is gone and the
    // load hook has run again.
    EXPECT_EQ(created, 2);
    EXPECT_EQ(second->value->caption(), QString());
    EXPECT_EQ(log.last(), QStringLiteral("OhmsLaw:load"));
}

TEST_F(FormRegistryTest, QueryUnloadCanKeepTheWindow)
{
    registry->show(QStringLiteral("OhmsLaw"));
    loaded(QStringLiteral("OhmsLaw"))->cancelUnload = true;

    // A refusal makes unload return false, keeps the window registered and stops before the unload
    // hook.
    EXPECT_FALSE(registry->unload(QStringLiteral("OhmsLaw")));
    EXPECT_TRUE(registry->isLoaded(QStringLiteral("OhmsLaw")));
    EXPECT_FALSE(log.contains(QStringLiteral("OhmsLaw:unload")));

    // Closing it from its frame asks the same question.
    EXPECT_FALSE(loaded(QStringLiteral("OhmsLaw"))->subWindow()->close());
    EXPECT_TRUE(registry->isLoaded(QStringLiteral("OhmsLaw")));

    // With the refusal lifted, closing the frame does the same as unload: the unload hook runs and
    // the registry lets go of the window.
    loaded(QStringLiteral("OhmsLaw"))->cancelUnload = false;
    EXPECT_TRUE(loaded(QStringLiteral("OhmsLaw"))->subWindow()->close());
    EXPECT_FALSE(registry->isLoaded(QStringLiteral("OhmsLaw")));
    EXPECT_TRUE(log.contains(QStringLiteral("OhmsLaw:unload")));
}

TEST_F(FormRegistryTest, UnloadFromInsideTheWindowsOwnHandlerIsSafe)
{
    LoggingForm* form = static_cast<LoggingForm*>(registry->show(QStringLiteral("OhmsLaw")));
    // The window unloads itself while its own label is still inside setCaption. The registry must
    // forget the window at once, but the objects must live until that call has returned, which is
    // why their destruction is deferred.
    QObject::connect(form->value, &Label::changed, form, [form] { form->unloadForm(); });
    form->value->setCaption(QStringLiteral("close"));
    EXPECT_FALSE(registry->isLoaded(QStringLiteral("OhmsLaw")));
    deliverDeferredDeletes();
}

TEST_F(FormRegistryTest, LoadHookThatRefersToItsOwnWindowGetsTheSameWindow)
{
    registry->registerForm(QStringLiteral("Selfish"), [this] {
        auto* form = new LoggingForm(QStringLiteral("Selfish"), log);
        // The load hook asks the registry for the window that is just being loaded. The registry
        // must have recorded it before running the hook; otherwise the inner call would build
        // another window, whose hook would ask again, without end. The hook is set in the factory
        // so that it is in place before loading starts.
        form->whenLoaded = [this, form] { EXPECT_EQ(registry->form(QStringLiteral("Selfish")), form); };
        return form;
    });
    Form* form = registry->form(QStringLiteral("Selfish"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(registry->loadedCount(), 1);
}

TEST_F(FormRegistryTest, ShowActivatesAndDeactivatesThePreviousWindow)
{
    mainWindow->show();
    registry->show(QStringLiteral("OhmsLaw"));
    EXPECT_EQ(registry->activeForm(), loaded(QStringLiteral("OhmsLaw")));
    EXPECT_EQ(registry->activeMdiChild(), loaded(QStringLiteral("OhmsLaw")));
    EXPECT_TRUE(loaded(QStringLiteral("OhmsLaw"))->isShown());

    log.clear();
    registry->show(QStringLiteral("Theory"));
    // The new window is loaded first, then the old one is deactivated, and only then is the new
    // one activated. Code in a load hook therefore still runs before the previous window has been
    // told.
    EXPECT_EQ(log, (QStringList{QStringLiteral("Theory:load"), QStringLiteral("OhmsLaw:deactivate"),
                                QStringLiteral("Theory:activate")}));
    EXPECT_EQ(registry->activeForm(), loaded(QStringLiteral("Theory")));

    // The user picking the other child window activates it again.
    log.clear();
    // A change made directly in the MDI area, not through the registry, must raise the same pair
    // of hooks.
    area->setActiveSubWindow(loaded(QStringLiteral("OhmsLaw"))->subWindow());
    EXPECT_EQ(log, (QStringList{QStringLiteral("Theory:deactivate"), QStringLiteral("OhmsLaw:activate")}));

    // Showing the window that is already active raises no hooks.
    log.clear();
    registry->show(QStringLiteral("OhmsLaw"));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FormRegistryTest, WindowOfItsOwnIsShownOutsideTheMdiArea)
{
    Form* plot = registry->show(QStringLiteral("Plotform"));
    ASSERT_NE(plot, nullptr);
    // There is no MDI frame around this window. It is a top-level window, yet it has the main
    // window as its parent.
    EXPECT_EQ(plot->subWindow(), nullptr);
    EXPECT_TRUE(plot->isWindow());
    EXPECT_EQ(plot->parentWidget(), mainWindow.get());
    EXPECT_TRUE(plot->isShown());
    EXPECT_EQ(registry->activeForm(), plot);

    // Hiding deactivates the window but keeps it loaded. No other window has been shown, so no
    // active form remains.
    registry->hide(QStringLiteral("Plotform"));
    EXPECT_FALSE(plot->isShown());
    EXPECT_TRUE(registry->isLoaded(QStringLiteral("Plotform")));
    EXPECT_EQ(registry->activeForm(), nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("Plotform:deactivate")));
}

TEST_F(FormRegistryTest, WindowSystemActivationMovesBetweenOwnWindowAndMainWindow)
{
    mainWindow->show();
    registry->show(QStringLiteral("OhmsLaw"));
    Form* plot = registry->show(QStringLiteral("Plotform"));
    // Activation by the window system arrives as events, which must be processed before the active
    // form can be compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(registry->activeForm(), plot);

    // Going back to the main window activates its active child window.
    log.clear();
    // OhmsLaw has stayed the current child in the MDI area, so returning to the main window makes
    // it the active form again and runs its activate hook.
    mainWindow->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(registry->activeForm(), loaded(QStringLiteral("OhmsLaw")));
    EXPECT_EQ(log, (QStringList{QStringLiteral("Plotform:deactivate"), QStringLiteral("OhmsLaw:activate")}));
}

TEST_F(FormRegistryTest, GeometryInTwipsRoundsToPixelsAndResizesAHiddenWindow)
{
    LoggingForm* form = static_cast<LoggingForm*>(registry->form(QStringLiteral("OhmsLaw")));
    // Loading may already have resized the window, so the later check counts from here and not
    // from zero.
    const int resizesBefore = form->resizes;

    // A pixel is 15 twips: 10875 / 15 = 725 and 8055 / 15 = 537. The size is that of the whole
    // child window with its frame, so the client width comes out smaller.
    EXPECT_TRUE(form->setWidthTwips(10875));
    EXPECT_TRUE(form->setHeightTwips(8055));
    EXPECT_EQ(form->widthTwips(), 10875);
    EXPECT_EQ(form->heightTwips(), 8055);
    EXPECT_EQ(form->subWindow()->size(), QSize(725, 537));
    EXPECT_EQ(form->resizes, resizesBefore + 2); // the hook ran although hidden
    EXPECT_LT(form->clientWidth(), 725);         // the frame takes its share
    EXPECT_GT(form->clientWidth(), 600);

    // 18792 twips is 1252.8 pixels: the window takes whole pixels.
    EXPECT_TRUE(form->setWidthTwips(18792));
    // 1252.8 rounds up to 1253 pixels, so reading the width back gives 18795 twips and not the
    // 18792 that were set.
    EXPECT_EQ(form->widthTwips(), 1253 * 15);

    EXPECT_TRUE(form->setLeftTwips(1500));
    EXPECT_TRUE(form->setTopTwips(0));
    EXPECT_EQ(form->leftTwips(), 1500);
    EXPECT_EQ(form->topTwips(), 0);

    // A negative width, NaN and a value too large for a pixel position are refused, and the last
    // valid width remains.
    EXPECT_FALSE(form->setWidthTwips(-15));
    EXPECT_FALSE(form->setHeightTwips(std::nan("")));
    EXPECT_FALSE(form->setLeftTwips(1e300));
    EXPECT_EQ(form->widthTwips(), 1253 * 15);
}

TEST_F(FormRegistryTest, ShownWindowKeepsTheGeometryItWasGiven)
{
    mainWindow->show();
    Form* form = registry->form(QStringLiteral("OhmsLaw"));
    form->setWidthTwips(10875);
    form->setHeightTwips(8055);
    form->setLeftTwips(300);
    // The geometry was set while the window was hidden, and showing it must not replace it with a
    // size or place chosen by the MDI area.
    registry->show(form);
    EXPECT_EQ(form->widthTwips(), 10875);
    EXPECT_EQ(form->heightTwips(), 8055);
    EXPECT_EQ(form->leftTwips(), 300);
    // The form fills the inside of its frame exactly.
    EXPECT_EQ(form->subWindow()->contentsRect().size(), form->size());
}

TEST_F(FormRegistryTest, CaptionShowsOnTheChildWindow)
{
    Form* form = registry->show(QStringLiteral("OhmsLaw"));
    form->setCaption(QStringLiteral("OHM'S LAW:   Current."));
    EXPECT_EQ(form->caption(), QStringLiteral("OHM'S LAW:   Current."));
    // The title bar belongs to the MDI frame and not to the form, so the caption has to be passed
    // on to it.
    EXPECT_EQ(form->subWindow()->windowTitle(), QStringLiteral("OHM'S LAW:   Current."));
}

TEST(FormWithoutRegistry, BusyPointerIsOneSwitch)
{
    EXPECT_FALSE(Form::busyPointer());
    Form::setBusyPointer(true);
    // Qt keeps override cursors on a stack, so a second push would need a second pop. Setting the
    // switch twice must push only once, so that a single false brings the normal pointer back.
    Form::setBusyPointer(true);
    EXPECT_TRUE(Form::busyPointer());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    Form::setBusyPointer(false);
    EXPECT_FALSE(Form::busyPointer());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(FormWithoutRegistry, RegistryWithoutMdiAreaShowsWindowsOfTheirOwn)
{
    // The log is declared before the registry so that it outlives the windows the registry holds.
    QStringList log;
    FormRegistry registry;
    registry.registerForm(QStringLiteral("CalcForm"), [&log] { return new LoggingForm(QStringLiteral("CalcForm"), log); });
    // The form asks to be an MDI child by default, but no area has been set, so it is shown as a
    // top-level window. The twips work there as well: 4500 is exactly 300 pixels and reads back
    // unchanged.
    Form* form = registry.show(QStringLiteral("CalcForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->subWindow(), nullptr);
    EXPECT_TRUE(form->setWidthTwips(4500));
    EXPECT_EQ(form->widthTwips(), 4500);
}

} // namespace
