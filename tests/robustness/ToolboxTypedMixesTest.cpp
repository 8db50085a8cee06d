#include "TypedMixes.h"
#include "app/AllWindows.h"
#include "library/DrawingState.h"
#include "platform/OptionButton.h"
#include "shell/LateBinding.h"
#include "shell/MDIForm1.h"
#include "toolbox/ToolboxWindows.h"

#include <QAction>

// The typed-mixes property (TypedMixes.h) over every toolbox calculator, in
// each of its options as the tour sets them: the calculator is opened afresh
// for every case, the option chosen, the values typed, and now and then the
// results switched to the other output format before the checks look.  The
// worked steps of its result boxes are checked with those of its pictures.
namespace {

using namespace typedmixes;

// The calculators whose results do not yet hold at every mix: their
// findings are printed, not failed.  A calculator leaves the list when it
// holds.
// (A list, so that it may be empty.)
const QStringList calculatorsToMend = {
#include "ToolboxTypedMixesToMend.inc"
};

// The calculator a Toolbox menu item opens: its menu array and index.
struct MenuPlace {
    QString array;
    int index = -1;
};

// Every toolbox calculator, as the tour visits them: those of the DC and AC
// menus, then those no menu opens.
struct Calculator {
    QString name;
    MenuPlace menu; // index -1 for a calculator opened by name
};

QList<Calculator> everyCalculator(const MDIForm1& mainWindow)
{
    QList<Calculator> found;
    for (const QString& array : {QStringLiteral("toolsubmenu3"), QStringLiteral("toolsubmenu2")}) {
        for (int index = 0; index < 20; ++index) {
            const QAction* item = mainWindow.menuItem(array, index);
            const QString name = item ? item->property("window").toString() : QString();
            if (!name.isEmpty())
                found.append({name, {array, index}});
        }
    }
    for (const QString& name : calculatorsWithoutMenu())
        found.append({name, {}});
    return found;
}

// How many calculators there are: the menus are built with the main window,
// so the tests are numbered, and each checks that the number is right.
constexpr int CalculatorCount = 45;

} // namespace

class ToolboxTypedMixes : public TypedMixesFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        setTourSize(mainWindow(), propertySettings().size.value_or(TourSize::Default));
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    // A calculator's result boxes show worked steps too ("5mA × 1k + 5mA ×
    // 5k = 30V"): each must compute as printed.
    QStringList furtherFaults(const TourStop& stop) override
    {
        QStringList faults;
        for (const Label* box : stop.window->findChildren<Label*>(QStringLiteral("Resultvalue"))) {
            if (!box->isVisibleTo(stop.window))
                continue;
            const workedcheck::LineSteps read = workedcheck::readLine(box->caption());
            m_stepsChecked += static_cast<int>(read.steps.size());
            for (const workedcheck::Step& step : read.steps) {
                if (!step.holds)
                    faults << QStringLiteral("false step in a result box: \"%1\" (%2 works out at %3)")
                                  .arg(box->caption(), step.expression, QString::number(step.worked, 'g', 12));
            }
        }
        return faults;
    }

    // Opens the calculator as a student does (from its menu, or by name),
    // closing it first so that each case starts from its defaults.
    Form* openCalculator(const Calculator& calculator)
    {
        registry().unload(calculator.name);
        processEvents();
        NumberFormatMode = 0;
        if (calculator.menu.index >= 0) {
            if (calculator.menu.array == QLatin1String("toolsubmenu3"))
                mainWindow().toolsubmenu3_Click(calculator.menu.index);
            else
                mainWindow().toolsubmenu2_Click(calculator.menu.index);
        } else {
            shell::showWindow(calculator.name);
        }
        processEvents();
        Form* window = registry().loadedForm(calculator.name);
        showAtTourSize(window, propertySettings().size.value_or(TourSize::Default));
        return window;
    }

    // The calculator opened and set to its option of that index (the
    // options as findChildren lists them); nullptr when it has no such
    // option shown.
    Form* openInOption(const Calculator& calculator, int option)
    {
        Form* window = openCalculator(calculator);
        if (!window || option < 0)
            return window;
        const QList<OptionButton*> options = window->findChildren<OptionButton*>();
        if (option >= options.size() || !options.at(option)->isVisibleTo(window))
            return nullptr;
        options.at(option)->click();
        processEvents();
        return window;
    }
};

TEST_P(ToolboxTypedMixes, EveryCalculatorHoldsAtMixedTypedValues)
{
    const QList<Calculator> calculators = everyCalculator(mainWindow());
    ASSERT_EQ(calculators.size(), CalculatorCount) << "a calculator came or went: set CalculatorCount";
    const int k = GetParam();
    const Calculator calculator = calculators.at(k);
    if (!registry().isRegistered(calculator.name))
        GTEST_SKIP() << calculator.name.toStdString() << " is not built yet";
    propertySettings();
    Form* first = openCalculator(calculator);
    ASSERT_NE(first, nullptr) << calculator.name.toStdString();
    QStringList optionNames;
    for (const OptionButton* option : first->findChildren<OptionButton*>())
        optionNames << option->caption();
    // A calculator without options is checked as it opens.
    const int firstOption = optionNames.isEmpty() ? -1 : 0;
    const bool toMend = calculatorsToMend.contains(calculator.name);
    for (int option = firstOption; option < optionNames.size(); ++option) {
        MixedState state;
        const QString optionName = option < 0 ? QStringLiteral("opened") : QStringLiteral("option \"%1\"").arg(optionNames.at(option));
        state.id = QStringLiteral("%1 %2").arg(calculator.name, optionName);
        state.seedOffset = static_cast<uint64_t>(k * 100 + option + 1);
        state.toMend = toMend;
        state.at.windowName = calculator.name;
        state.open = [&, option] { return openInOption(calculator, option); };
        checkMixes(state, [](Form* window) {
            auto* formatting = window->findChild<CommandButton*>(QStringLiteral("formatting"));
            if (!formatting || !formatting->isVisibleTo(window) || !*rc::gen::arbitrary<bool>())
                return QString();
            formatting->click();
            processEvents();
            return QStringLiteral("other output format");
        });
    }
    registry().unload(calculator.name);
    processEvents();
    if (listEveryFault())
        std::printf("typed mixes of %s: %d options, %d worked steps checked, %d cases checked for clear texts\n",
                    qPrintable(calculator.name), static_cast<int>(optionNames.size()), m_stepsChecked, m_clearChecks);
    if (m_roundedToMend > 0)
        std::printf("typed mixes of %s (still to mend): %d texts print a typed value rounded\n",
                    qPrintable(calculator.name), m_roundedToMend);
    if (m_toMendFailures > 0)
        std::printf("typed mixes of %s (still to mend): %d options fail\n", qPrintable(calculator.name), m_toMendFailures);
    else if (toMend)
        std::printf("typed mixes of %s hold at every mix tried: it can come off the list to mend\n",
                    qPrintable(calculator.name));
}

INSTANTIATE_TEST_SUITE_P(Calculators, ToolboxTypedMixes, ::testing::Range(0, CalculatorCount));
