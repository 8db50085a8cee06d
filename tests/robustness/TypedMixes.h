#pragma once

// Values a student types, several at once, as a property shared by the
// windows' runs: a generator sets a few of a window's shown value buttons
// through the value-entry window, to values of one to four significant
// figures across the decades about each shown value, now and then of up to
// eight (past what a single holds), and now and then to the ends of the
// button's range.  Every worked step on the window's pictures must then
// compute as printed, no number printed may be noise, every text naming one
// quantity must give it one value, no text may print a typed value of more
// decimals than two rounded to two (now and then one of three decimals
// ending in 5 is typed, "2.655"), and at values a student types (not the
// range ends) every text must stand clear as the tour's fit check sees it.
//
// The seed and the number of cases per window state are settings,
// TUTOR_PROPERTY_SEED and TUTOR_PROPERTY_CASES, printed with every run; a
// failure is shrunk to its fewest, smallest values and printed with the seed
// that found it.

#include "support/AppFixture.h"
#include "support/FitFindings.h"
#include "support/Timing.h"
#include "support/TwoValuesToMend.h"
#include "support/TypedFiguresToMend.h"

#include "TypedValues.h"
#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"
#include "library/NumberText.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/Label.h"
#include "shell/InputForm.h"

#include <rapidcheck.h>

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

namespace typedmixes {

struct PropertySettings {
    uint64_t seed = 20261215;
    int cases = 2;
    // The main window's size, as the tour's sizes are named; the fixture's
    // own size when unset.
    std::optional<TourSize> size;
    // The most significant figures an ordinary typed value has (one to the
    // fifteen a typed value holds); a long value has up to eight, or up to
    // this where it is more.
    int figures = 4;
};

// "1280x1024", "1024x768" or "maximised" (on 1280x1024).
inline std::optional<TourSize> tourSizeNamed(const char* name)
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

inline const PropertySettings& propertySettings()
{
    static const PropertySettings settings = [] {
        PropertySettings read;
        if (const char* seed = std::getenv("TUTOR_PROPERTY_SEED"); seed && *seed)
            read.seed = std::strtoull(seed, nullptr, 10);
        if (const char* cases = std::getenv("TUTOR_PROPERTY_CASES"); cases && *cases)
            read.cases = std::max(1, std::atoi(cases));
        read.size = tourSizeNamed(std::getenv("TUTOR_PROPERTY_SIZE"));
        if (const char* figures = std::getenv("TUTOR_PROPERTY_FIGURES"); figures && *figures)
            read.figures = std::clamp(std::atoi(figures), 1, 15);
        std::printf("typed mixes: seed %llu, %d cases per sub-topic or calculator option, %s, values of up to %d "
                    "figures (TUTOR_PROPERTY_SEED, TUTOR_PROPERTY_CASES, TUTOR_PROPERTY_SIZE, TUTOR_PROPERTY_FIGURES)\n",
                    static_cast<unsigned long long>(read.seed), read.cases,
                    read.size ? qPrintable(tourSizeName(*read.size)) : "the test's main window", read.figures);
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
inline void showValue(const TypedEntry& entry, std::ostream& out)
{
    out << "button " << entry.button << " = \"" << entry.text.toStdString() << '"';
}

// A value of three decimals ending in 5 ("2.655", "0.125", "15.125") up to
// about twice `shown`: its two-decimal text rounds it (to 2.66), so that a
// text printing it short shows.  The hundredths never end in 9, so that the
// rounding changes only the last figure.
inline QString thirdDecimalFive(double shown)
{
    const int most = static_cast<int>(std::clamp(2 * std::abs(shown), 1.0, 99999.0));
    const int whole = *rc::gen::inRange(0, most + 1);
    const int hundredths = *rc::gen::suchThat(rc::gen::inRange(0, 100), [](int h) { return h % 10 != 9; });
    const QString text = QStringLiteral("%1.%2").arg(whole).arg(hundredths * 10 + 5, 3, 10, QLatin1Char('0'));
    return shown < 0 ? QStringLiteral("-") + text : text;
}

// A value a student types about `shown`: one to four significant figures
// (up to TUTOR_PROPERTY_FIGURES), from a hundredth to a hundred times it;
// now and then five to eight figures (or up to TUTOR_PROPERTY_FIGURES where
// that is more), past the seven a single holds (most
// values stay short, so that other faults still show); now and then one of
// three decimals ending in 5, more figures than two decimals show; now and
// then the range's ends, typed as 0 and as a number too large for any range.
inline rc::Gen<TypedEntry> typedEntry(int button, double shown)
{
    return rc::gen::exec([button, shown] {
        TypedEntry entry;
        entry.button = button;
        const int kind = *rc::gen::inRange(0, 13);
        if (kind == 12) {
            entry.text = thirdDecimalFive(shown);
            return entry;
        }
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
        const bool longValue = kind == 2 || kind == 3;
        const int most = propertySettings().figures;
        const int figures = longValue ? *rc::gen::inRange(5, std::max(8, most) + 1) : *rc::gen::inRange(1, most + 1);
        const auto power = [](int n) {
            int64_t p = 1;
            for (int k = 0; k < n; ++k)
                p *= 10;
            return p;
        };
        const int64_t mantissa = *rc::gen::inRange(power(figures - 1), power(figures));
        const double base = shown == 0 ? 1 : std::abs(shown);
        const int decade = static_cast<int>(std::floor(std::log10(base))) + *rc::gen::inRange(-2, 3);
        const double value = mantissa * std::pow(10.0, decade - figures + 1);
        entry.text = typedvalues::typedText(shown < 0 ? -value : value, figures);
        return entry;
    });
}

inline std::string describe(const std::vector<TypedEntry>& entries)
{
    std::ostringstream out;
    for (const TypedEntry& entry : entries)
        out << " button " << entry.button << " = \"" << entry.text.toStdString() << '"';
    return out.str();
}

// One window state the property runs over: how to open it afresh, and what
// the checks are told about it.
struct MixedState {
    QString id;             // how a failure names it
    uint64_t seedOffset = 0; // added to the seed, so that each state draws its own values
    bool toMend = false;    // failures only counted, not failed, and not shrunk
    std::function<Form*()> open;
    TourStop at;
};

// The significant digits of a number's text (1000001 for 1.000001 and
// for 1000.001).
inline QString significantDigits(const QString& number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit())
            digits += c;
        else if (c == u'e' || c == u'E')
            break;
    }
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

// Whether a number the noise check holds is a typed value's figures in
// another unit (a typed 1000.001g printed as 1.000001kg): every figure
// typed, not noise.
inline bool typedInAnotherUnit(const QString& number, const QVector<workedcheck::TypedFigures>& typed)
{
    const QString digits = significantDigits(number);
    return !digits.isEmpty() && std::any_of(typed.begin(), typed.end(), [&](const workedcheck::TypedFigures& value) {
               return significantDigits(value.typed) == digits;
           });
}

// The fixture's side of the property: typing into a window's value buttons
// and checking one state over its cases.
class TypedMixesFixture : public AppFixture {
protected:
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
    // all the ones a student meant).  `asTyped` gets the entries taken
    // without any message, whose figures the window holds as typed.
    bool typeAll(const QPointer<Form>& window, const std::vector<TypedEntry>& entries,
                 std::vector<TypedEntry>* asTyped = nullptr)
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
            if (asTyped && messageBoxes().messages().isEmpty() && !entry.rangeEnd)
                asTyped->push_back(entry);
        }
        return allTaken;
    }

    // The values typed as the window took them: the unit each value label
    // shows after its figures and the caption of its button.
    static QVector<workedcheck::TypedFigures> typedFigures(const Form* window, const std::vector<TypedEntry>& typed)
    {
        static const QRegularExpression shownUnit(QStringLiteral("\\d([A-Za-zµΩ°%²³/]*)\\s*$"));
        QVector<workedcheck::TypedFigures> figures;
        for (const TypedEntry& entry : typed) {
            workedcheck::TypedFigures typedValue{entry.text, {}, {}};
            for (const Label* shown : window->findChildren<Label*>(QStringLiteral("InputLabel"))) {
                if (shown->property("controlIndex").toInt() != entry.button)
                    continue;
                typedValue.unit = shownUnit.match(shown->caption()).captured(1);
            }
            for (const CommandButton* button : window->findChildren<CommandButton*>(QStringLiteral("SelectButton"))) {
                if (button->property("controlIndex").toInt() == entry.button)
                    typedValue.name = button->caption();
            }
            figures << typedValue;
        }
        return figures;
    }

    // The texts printing a typed value at two decimals, and the value
    // labels' own captions ("2.66" for a typed 2.655), in `labelFaults`.
    static QStringList roundedTypedFaults(const TourStop& stop, const QVector<workedcheck::TypedFigures>& typed,
                                          QStringList& labelFaults)
    {
        const Form* window = stop.window;
        QStringList faults;
        if (typed.isEmpty())
            return faults;
        QVector<QStringList> pictureTexts;
        QVector<QStringList> resultTexts; // the texts each picture's steps printed as their results
        QStringList names;
        for (const NamedPicture& checked : checkedPictures(stop.window)) {
            pictureTexts << workedcheck::pictureLines(*checked.picture);
            QStringList results;
            for (const WorkedResultLogEntry& logged : checked.picture->workedResultLog())
                results << logged.text;
            resultTexts << results;
            names << checked.name;
        }
        QStringList labels;
        for (const Label* shown : window->findChildren<Label*>(QStringLiteral("InputLabel"))) {
            if (shown->isVisibleTo(window))
                labels << shown->caption();
        }
        const QString where = QStringLiteral("%1 (%2)").arg(stop.windowName, stop.state);
        for (const workedcheck::TypedFigures& value : typed) {
            // The value label names its value by its button.
            workedcheck::TypedFigures labelled = value;
            labelled.name.clear();
            for (const auto& found : workedcheck::roundedTypedValues(where, names, pictureTexts, value, resultTexts))
                faults << workedcheck::describe(found);
            for (const auto& found :
                 workedcheck::roundedTypedValues(where, {QStringLiteral("value labels")}, {labels}, labelled))
                labelFaults << workedcheck::describe(found);
        }
        return faults;
    }

    // The faults the checks find in the window as it stands.
    QStringList faultsAt(const TourStop& stop, bool ordinary, const QVector<workedcheck::TypedFigures>& typed = {})
    {
        QStringList faults;
        int typedDecimals = 0;
        for (const workedcheck::TypedFigures& value : typed)
            typedDecimals = std::max(typedDecimals, static_cast<int>(value.typed.section(u'.', 1).size()));
        const workedcheck::Report worked = workedcheck::checkStop(stop, typedDecimals);
        m_stepsChecked += worked.checked;
        m_clearChecks += ordinary ? 1 : 0;
        for (const workedcheck::FalseStep& fault : worked.falseSteps) {
            if (!fault.step.noise.isEmpty() && typedInAnotherUnit(fault.step.result, typed))
                continue;
            faults << QStringLiteral("false step: ") + workedcheck::describe(fault);
        }
        for (const workedcheck::Disagreement& disagreement : worked.disagreements) {
            if (!twoValuesToMend(stop.windowName))
                faults << QStringLiteral("two values: ") + workedcheck::describe(disagreement);
            else if (listEveryFault())
                std::printf("still to mend, two values: %s\n", qPrintable(workedcheck::describe(disagreement)));
        }
        // The value labels are written by one rule for every window alike:
        // they are listed as one, "value labels", except on a window still
        // to mend, whose own labels (a label the window writes itself) are
        // counted with its texts.
        QStringList labelFaults;
        const QStringList pictureFaults = roundedTypedFaults(stop, typed, labelFaults);
        const auto counted = [&](const QStringList& found, const QString& listed) {
            for (const QString& rounded : found) {
                if (!typedFiguresToMend(listed)) {
                    faults << QStringLiteral("typed value rounded: ") + rounded;
                    continue;
                }
                ++m_roundedToMend;
                if (listEveryFault())
                    std::printf("still to mend, typed value rounded: %s\n", qPrintable(rounded));
            }
        };
        counted(pictureFaults, stop.windowName);
        counted(labelFaults, typedFiguresToMend(stop.windowName) ? stop.windowName : QStringLiteral("value labels"));
        faults << furtherFaults(stop);
        if (ordinary) {
            for (const QString& finding : shownFitFindings(stop))
                faults << QStringLiteral("not clear: ") + finding;
        }
        return faults;
    }

    // Faults a fixture finds beyond the pictures' worked steps and the fit
    // check (in the window's own result boxes, say); it adds the steps it
    // checked to m_stepsChecked.
    virtual QStringList furtherFaults(const TourStop& /*stop*/) { return {}; }

    int m_toMendFailures = 0; // states still to mend that fail
    int m_roundedToMend = 0;  // texts printing a typed value rounded, on windows still to mend
    int m_stepsChecked = 0;   // worked steps checked over every case
    int m_clearChecks = 0;    // cases whose texts were checked for clearance

    // The property over one window state, opened afresh for every case.
    // `afterTyping` may change the window further once the values are typed
    // (drawing its own choices) and name what it did; the checks then look
    // at the window as it stands.
    void checkMixes(const MixedState& state,
                    const std::function<QString(Form*)>& afterTyping = {})
    {
        const QPointer<Form> first = state.open();
        if (!first)
            return;
        const QList<int> buttons = shownValueButtons(first);
        if (buttons.isEmpty())
            return;
        std::vector<double> shown;
        for (int button : buttons)
            shown.push_back(shownValueOf(first, button));

        rc::detail::TestParams params;
        params.seed = propertySettings().seed + state.seedOffset;
        params.maxSuccess = propertySettings().cases;
        params.maxSize = 100;
        // A state still to mend is not shrunk: its findings are only counted.
        params.disableShrinking = state.toMend;
        rc::detail::TestMetadata metadata;
        metadata.id = state.id.toStdString();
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
                const QPointer<Form> window = state.open();
                RC_ASSERT(window != nullptr);
                FitRecording recording;
                std::vector<TypedEntry> asTyped;
                const bool ordinary = typeAll(window, entries, &asTyped)
                                      && std::none_of(entries.begin(), entries.end(),
                                                      [](const TypedEntry& e) { return e.rangeEnd; });
                RC_ASSERT(window != nullptr);
                TourStop stop = state.at;
                stop.window = window.data();
                stop.state = QStringLiteral("typed") + QString::fromStdString(describe(entries));
                if (afterTyping) {
                    const QString done = afterTyping(window.data());
                    RC_ASSERT(window != nullptr);
                    if (!done.isEmpty())
                        stop.state += QStringLiteral(", ") + done;
                }
                const QStringList faults = faultsAt(stop, ordinary, typedFigures(window.data(), asTyped));
                RC_LOG() << stop.state.toStdString() << '\n' << faults.join(QLatin1Char('\n')).toStdString() << '\n';
                RC_ASSERT(faults.isEmpty());
            },
            metadata, params);
        if (result.template is<rc::detail::SuccessResult>())
            return;
        std::ostringstream message;
        rc::detail::printResultMessage(result, message);
        if (state.toMend) {
            ++m_toMendFailures;
            if (listEveryFault())
                std::printf("still to mend: %s (seed %llu):\n%s\n", metadata.id.c_str(),
                            static_cast<unsigned long long>(params.seed), message.str().c_str());
            return;
        }
        ADD_FAILURE() << metadata.id << " (seed " << params.seed << "):\n" << message.str();
    }
};

} // namespace typedmixes
