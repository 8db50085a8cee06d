#include "support/AppFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"

#include "TypedValues.h"
#include "app/AllWindows.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"
#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "contents/FormNumbers.h"
#include "platform/CommandButton.h"
#include "platform/Label.h"
#include "shell/InputForm.h"
#include "shell/ValueEntry.h"

#include <rapidcheck.h>

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

// Values a student types, several at once, as a property: for every
// sub-topic a generator sets a few of its shown value buttons through the
// value-entry window, to values of one to four significant figures across
// the decades about each shown value, and now and then to the ends of the
// button's range.  Every worked step on the window's pictures must then
// compute as printed, and at values a student types (not the range ends)
// every text must stand clear as the tour's fit check sees it.
//
// The seed and the number of cases per sub-topic are settings,
// TUTOR_PROPERTY_SEED and TUTOR_PROPERTY_CASES, printed with every run; a
// failure is shrunk to its fewest, smallest values and printed with the seed
// that found it.
namespace {

struct PropertySettings {
    uint64_t seed = 20261215;
    int cases = 2;
    // The main window's size, as the tour's sizes are named; the fixture's
    // own size when unset.
    std::optional<TourSize> size;
};

// "1280x1024", "1024x768" or "maximised" (on 1280x1024).
std::optional<TourSize> tourSizeNamed(const char* name)
{
    const std::string text = name ? name : "";
    if (text == "1280x1024")
        return TourSize::Screen1280x1024;
    if (text == "1024x768")
        return TourSize::Screen1024x768;
    if (text == "maximised")
        return TourSize::Maximised1280x1024;
    return std::nullopt;
}

const PropertySettings& propertySettings()
{
    static const PropertySettings settings = [] {
        PropertySettings read;
        if (const char* seed = std::getenv("TUTOR_PROPERTY_SEED"); seed && *seed)
            read.seed = std::strtoull(seed, nullptr, 10);
        if (const char* cases = std::getenv("TUTOR_PROPERTY_CASES"); cases && *cases)
            read.cases = std::max(1, std::atoi(cases));
        read.size = tourSizeNamed(std::getenv("TUTOR_PROPERTY_SIZE"));
        std::printf("typed mixes: seed %llu, %d cases per sub-topic, %s (TUTOR_PROPERTY_SEED, TUTOR_PROPERTY_CASES, "
                    "TUTOR_PROPERTY_SIZE)\n",
                    static_cast<unsigned long long>(read.seed), read.cases,
                    read.size ? qPrintable(tourSizeName(*read.size)) : "the test's main window");
        return read;
    }();
    return settings;
}

// One value typed into one button.
struct TypedEntry {
    int button = 0;
    QString text;
    bool rangeEnd = false;
};

// How RapidCheck prints an entry of a failing case (found by argument-dependent lookup).
void showValue(const TypedEntry& entry, std::ostream& out)
{
    out << "button " << entry.button << " = \"" << entry.text.toStdString() << '"';
}

// A value a student types about `shown`: one to four significant figures,
// from a hundredth to a hundred times it; now and then the range's ends,
// typed as 0 and as a number too large for any range.
rc::Gen<TypedEntry> typedEntry(int button, double shown)
{
    return rc::gen::exec([button, shown] {
        TypedEntry entry;
        entry.button = button;
        const int kind = *rc::gen::inRange(0, 12);
        if (kind == 0) {
            entry.text = QStringLiteral("0");
            entry.rangeEnd = true;
            return entry;
        }
        if (kind == 1) {
            entry.text = QStringLiteral("1") + QString(30, QLatin1Char('0'));
            entry.rangeEnd = true;
            return entry;
        }
        const int figures = *rc::gen::inRange(1, 5);
        const int mantissa = *rc::gen::inRange(static_cast<int>(std::pow(10, figures - 1)), static_cast<int>(std::pow(10, figures)));
        const double base = shown == 0 ? 1 : std::abs(shown);
        const int decade = static_cast<int>(std::floor(std::log10(base))) + *rc::gen::inRange(-2, 3);
        const double value = mantissa * std::pow(10.0, decade - figures + 1);
        entry.text = typedvalues::typedText(shown < 0 ? -value : value);
        return entry;
    });
}

// The windows whose pages do not yet hold at every mix: their findings are
// printed, not failed, until they print every step through the worked-step
// function and place their texts from measured widths.  A window leaves the
// list when it holds.
// (A list, so that it may be empty.)
const QStringList windowsToMend = {
#include "TypedMixesToMend.inc"
};

bool toMend(const QString& name)
{
    return windowsToMend.contains(name);
}

std::string describe(const std::vector<TypedEntry>& entries)
{
    std::ostringstream out;
    for (const TypedEntry& entry : entries)
        out << " button " << entry.button << " = \"" << entry.text.toStdString() << '"';
    return out.str();
}

} // namespace

class TypedMixes : public AppFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        resetContentsState();
        AppFixture::SetUp();
        if (propertySettings().size)
            setTourSize(mainWindow(), *propertySettings().size);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        resetContentsState();
    }
    void registerWindows(FormRegistry& registry) override { registerAllWindows(registry); }

    static QList<int> shownValueButtons(const Form* window)
    {
        QList<int> indexes;
        if (!window)
            return indexes;
        for (const CommandButton* button : window->findChildren<CommandButton*>(QStringLiteral("SelectButton"))) {
            if (button->isVisibleTo(window) && button->isEnabled())
                indexes << button->property("controlIndex").toInt();
        }
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    }

    static double shownValueOf(const Form* window, int button)
    {
        for (const Label* shown : window->findChildren<Label*>(QStringLiteral("InputLabel"))) {
            if (shown->property("controlIndex").toInt() == button)
                return typedvalues::shownValue(shown->caption(), QString());
        }
        return 1;
    }

    void closeValueEntry()
    {
        auto* input = qobject_cast<InputForm*>(registry().loadedForm(QString::fromLatin1(InputForm::FormName)));
        if (input && !input->isClosed())
            input->pressCancel();
    }

    // Types the entries one after another; false when an entry was refused
    // with a message other than the range's limit (the values are then not
    // all the ones a student meant).
    bool typeAll(const QPointer<Form>& window, const std::vector<TypedEntry>& entries)
    {
        bool allTaken = true;
        for (const TypedEntry& entry : entries) {
            if (!window || !pressValueButton(window, entry.button))
                return false;
            messageBoxes().clear();
            if (valueEntry().type(entry.text))
                valueEntry().pressOk();
            closeValueEntry();
            for (const auto& message : messageBoxes().messages())
                allTaken = allTaken && message.title == QStringLiteral("Input range limited.");
        }
        return allTaken;
    }

    int m_toMendFailures = 0; // sub-topics of windows still to mend that fail

    // The property over one sub-topic, opened afresh for every case.
    void checkMixes(const QString& name, const std::function<Form*()>& open, const TourStop& at)
    {
        const QPointer<Form> first = open();
        if (!first)
            return;
        const QList<int> buttons = shownValueButtons(first);
        if (buttons.isEmpty())
            return;
        std::vector<double> shown;
        for (int button : buttons)
            shown.push_back(shownValueOf(first, button));

        rc::detail::TestParams params;
        params.seed = propertySettings().seed + static_cast<uint64_t>(at.position * 1000 + at.subTopic);
        params.maxSuccess = propertySettings().cases;
        params.maxSize = 100;
        // A window still to mend is not shrunk: its findings are only counted.
        params.disableShrinking = toMend(name);
        rc::detail::TestMetadata metadata;
        metadata.id = QStringLiteral("%1 position %2 sub-topic %3").arg(name).arg(at.position).arg(at.subTopic).toStdString();
        metadata.description = metadata.id;
        const auto result = rc::detail::checkTestable(
            [&] {
                const int most = std::min<int>(4, static_cast<int>(buttons.size()));
                const int count = *rc::gen::inRange(1, most + 1);
                const auto picked = *rc::gen::unique<std::vector<int>>(
                    static_cast<std::size_t>(count), rc::gen::inRange(0, static_cast<int>(buttons.size())));
                std::vector<TypedEntry> entries;
                for (int index : picked)
                    entries.push_back(*typedEntry(buttons.at(index), shown.at(static_cast<std::size_t>(index))));
                RC_PRE(!entries.empty());
                const QPointer<Form> window = open();
                RC_ASSERT(window != nullptr);
                FitRecording recording;
                const bool ordinary = typeAll(window, entries)
                                      && std::none_of(entries.begin(), entries.end(),
                                                      [](const TypedEntry& e) { return e.rangeEnd; });
                RC_ASSERT(window != nullptr);
                TourStop stop = at;
                stop.window = window.data();
                stop.state = QStringLiteral("typed") + QString::fromStdString(describe(entries));
                const workedcheck::Report worked = workedcheck::checkStop(stop);
                QStringList faults;
                for (const workedcheck::FalseStep& fault : worked.falseSteps)
                    faults << QStringLiteral("false step: ") + workedcheck::describe(fault);
                if (ordinary) {
                    for (const QString& finding : shownFitFindings(stop))
                        faults << QStringLiteral("not clear: ") + finding;
                }
                RC_LOG() << faults.join(QLatin1Char('\n')).toStdString() << '\n';
                RC_ASSERT(faults.isEmpty());
            },
            metadata, params);
        if (result.template is<rc::detail::SuccessResult>())
            return;
        std::ostringstream message;
        rc::detail::printResultMessage(result, message);
        if (toMend(name)) {
            ++m_toMendFailures;
            if (listEveryFault())
                std::printf("still to mend: %s (seed %llu):\n%s\n", metadata.id.c_str(),
                            static_cast<unsigned long long>(params.seed), message.str().c_str());
            return;
        }
        ADD_FAILURE() << metadata.id << " (seed " << params.seed << "):\n" << message.str();
    }
};

TEST_P(TypedMixes, EveryPageHoldsAtMixedTypedValues)
{
    const int k = GetParam();
    const QString name = QString::fromUtf8(dispatchRow(k).window.data(), static_cast<qsizetype>(dispatchRow(k).window.size()));
    if (!registry().isRegistered(name))
        GTEST_SKIP() << name.toStdString() << " is not built yet";
    propertySettings();
    for (int position = HeadingPositions[k - 1] + 1; position < HeadingPositions[k]; ++position) {
        const TourStop at{nullptr, name, QString(), position, fixedSubTopicOfPosition(position), {}};
        checkMixes(name,
                   [&] {
                       Form* window = openContentsPosition(registry(), static_cast<int16_t>(position));
                       if (window && propertySettings().size == TourSize::Maximised1280x1024) {
                           window->frameWidget()->showMaximized();
                           processEvents();
                       }
                       return window;
                   },
                   at);
    }
    registry().unload(name);
    processEvents();
    if (m_toMendFailures > 0)
        std::printf("typed mixes of %s (still to mend): %d sub-topics fail\n", qPrintable(name), m_toMendFailures);
    else if (toMend(name))
        std::printf("typed mixes of %s hold at every mix tried: it can come off the list to mend\n", qPrintable(name));
}

INSTANTIATE_TEST_SUITE_P(ContentsRows, TypedMixes, ::testing::Range(1, DispatchRowCount + 1));
