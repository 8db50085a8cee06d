#include "support/AppFixture.h"
#include "support/TwoValuesToMend.h"

#include "contents/ContentsState.h"
#include "contents/ContentsWindows.h"
#include "contents/FormNumbers.h"
#include "app/AllWindows.h"
#include "app/FitCheck.h"
#include "app/WorkedLineCheck.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/FormRegistry.h"
#include "platform/PictureBox.h"
#include "platform/TextFit.h"
#include "platform/Label.h"
#include "platform/Timer.h"
#include "library/NumberText.h"
#include "shell/InputForm.h"
#include "shell/MDIForm1.h"
#include "shell/ShellState.h"
#include "shell/ToolbarCommands.h"
#include "shell/ValueEntry.h"
#include "support/FitFindings.h"
#include "support/Timing.h"
#include "TypedValues.h"

#include <QPointer>
#include <QSet>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

// Every sub-topic of every topic window the program has is driven through
// everything a user can do to it: each shown value button with awkward
// entries, each shown action button, scaling, copying and printing.  Nothing
// may crash (CI runs this under the sanitizers) and no "NaN" or "inf" text
// may reach a picture.  Windows added later are picked up from the dispatch
// table.
//
// Figures that an awkward entry drives off their picture are counted and
// reported (the property figuresLeavingPicture and one line per window),
// never failed.  Strokes are recorded only while an entry redraws, so that
// the run stays cheap.
//
// Each value button is also tried at the ends of the range its window
// accepts and at one value between (exerciseRangeEnds): figures leaving the
// picture and texts crossed there are counted per window (the properties
// rangeEndsLeaving and rangeEndsCrossed, and one printed line), a figure
// leaving its picture at a value the window took fails the run in every
// window, and a window that leaves more texts crossed than its allowance
// (RangeEndCrossings.inc) fails, as does a text crossed or overlapped at an
// end below 1E+6 (once the window holds at mixed typed values).  (A formula's bar goes with its text: a number too long for its
// picture is a text outside it, not a figure.)  Every kind of fit finding
// there is counted and printed per window.
//
// Each value button is also given the values a student types (typeOrdinary
// Values): its shown value x 2.2, x 0.45 and one of four figures, each from
// the sub-topic as it opens.  After each, every worked step on the window's
// pictures must compute as printed (app/WorkedLineCheck) and every text must
// stand clear as the tour's fit check sees it (apart from the cases its
// allow-list gives with their reasons).  The counts are printed per window.
using typedvalues::shownValue;
using typedvalues::typedText;

namespace {

// The windows that still print steps a student's calculator does not give
// at some typed values, since a sum, a restatement and an exact half must
// come exactly: their false steps are counted and printed, not failed, until
// they print every step through the worked-step function.
// (A list, so that it may be empty.)
const QStringList windowsWithFalseStepsToMend = {
#include "TypedValueFaultsToMend.inc"
};

bool falseStepsToMend(const QString& name)
{
    return windowsWithFalseStepsToMend.contains(name);
}

// The windows whose texts do not yet stand clear at mixed typed values
// (TypedMixesTest): their texts crossed at ordinary range ends are counted
// against their allowance, not failed, until they hold.
const QStringList windowsWithTypedMixesToMend = {
#include "TypedMixesToMend.inc"
};

// The texts each window may leave crossed at the ends of its ranges: as many
// as it leaves today, so that no window's count can grow.  A window not
// listed may leave none.  A window whose count comes down takes its
// allowance down with it (and the total in RangeEndAllowances below).
struct RangeEndAllowance {
    const char* window;
    int crossed;
};
const RangeEndAllowance rangeEndAllowances[] = {
#include "RangeEndCrossings.inc"
};

// What the allowances add up to.
constexpr int RangeEndCrossedTotal = 54;

// Below this a range end is a value a student may well type: no text may be
// crossed or overlapped there, whatever the window's allowance.
constexpr double OrdinaryRangeEnd = 1e6;

int crossedAllowedAtRangeEnds(const QString& name)
{
    const auto* found = std::find_if(std::begin(rangeEndAllowances), std::end(rangeEndAllowances),
                                     [&](const RangeEndAllowance& a) { return name == QLatin1String(a.window); });
    return found == std::end(rangeEndAllowances) ? 0 : found->crossed;
}

// The ordinary values typed into a value button that shows `value`.
std::array<QString, 3> ordinaryEntries(double value)
{
    const double base = value == 0 ? 1 : value;
    return {typedText(base * 2.2), typedText(base * 0.45), typedText(base * 1.0357)};
}

} // namespace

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
        reportRangeEnds();
        reportTypedValues();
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

    // Misspellings that once reached the screen, on the pictures or in the
    // notes.
    QStringList misspelt(const Form* window) const
    {
        static const QRegularExpression typo(
            QStringLiteral("Pully|Continious|abreviated|equlibriant|refection|Critial|addtion|\\bis is\\b|"
                           "less then|\\bnad\\b|valuea"));
        QStringList found;
        QStringList texts = notesTexts();
        if (window) {
            for (const PictureBox* picture : window->findChildren<PictureBox*>())
                for (const TextLogEntry& entry : picture->textLog())
                    texts << entry.text;
        }
        for (const QString& text : texts) {
            if (typo.match(text).hasMatch())
                found << text;
        }
        return found;
    }

    void check(const Form* window, const QString& step)
    {
        const QStringList typos = misspelt(window);
        EXPECT_TRUE(typos.isEmpty()) << step.toStdString() << ": " << typos.join(QStringLiteral(" | ")).toStdString();
        const QStringList bad = badTexts(window);
        EXPECT_TRUE(bad.isEmpty()) << step.toStdString() << ": " << bad.join(QStringLiteral(" | ")).toStdString();
    }

    // Enters a value through the value-entry window, typed key by key; a long
    // entry is typed so once for each kind of value in the run, and pasted
    // after that (a paste passes each key through the typed keys' rule, in
    // one edit, so the window gets what typing it gives).
    void enterTypedOrPasted(const QPointer<Form>& window, int button, const QString& entry)
    {
        constexpr qsizetype LongEntry = 40;
        if (!pressValueButton(window, button))
            return;
        auto* input = qobject_cast<InputForm*>(registry().loadedForm(QString::fromLatin1(InputForm::FormName)));
        if (input && entry.size() > LongEntry && m_longEntryTyped.contains(input->kind())) {
            input->InputValue->insert(entry);
        } else {
            if (input && entry.size() > LongEntry)
                m_longEntryTyped << input->kind();
            valueEntry().type(entry);
        }
        valueEntry().pressOk();
    }

    // Enters a value with the strokes of the redraw recorded, and notes it
    // when a figure of the window then leaves its picture.
    void enterWatchingFigures(const QPointer<Form>& window, int button, const QString& entry, const QString& where)
    {
        PictureBox::setFitRecording(true);
        enterTypedOrPasted(window, button, entry);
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

    // What became of an entry: whether the window took it (as the value-entry
    // window kept the typed text, or replaced by the end of its range, which
    // the message names), and the value it took.
    struct EntryOutcome {
        bool taken = false;
        double value = 0;
    };

    // Types an entry with the strokes recorded and counts the pictures a
    // figure then leaves and the texts crossed.  The value-entry window keeps
    // only the keys the value's kind allows (no minus sign for a positive
    // value), so what it kept is what the window was given; an entry that
    // keeps the same text as one `tried` before is cancelled.
    EntryOutcome enterAtRange(const QPointer<Form>& window, int button, const QString& typed, const QString& where,
                              const TourStop& at, QSet<QString>& tried)
    {
        static const QRegularExpression limited(QStringLiteral("(?:restricted to|greater than(?: or equal to)?) (.*)$"));
        messageBoxes().clear();
        PictureBox::setFitRecording(true);
        QString kept;
        if (pressValueButton(window, button) && valueEntry().type(typed)) {
            kept = InputValueText();
            if (tried.contains(kept)) {
                kept.clear();
            } else {
                tried << kept;
                valueEntry().pressOk();
            }
        }
        closeValueEntry();
        EntryOutcome outcome{window && !kept.isEmpty(), LeadingNumber(kept)};
        for (const auto& message : messageBoxes().messages()) {
            const QRegularExpressionMatch match = limited.match(message.text);
            if (message.title == QStringLiteral("Input range limited.") && match.hasMatch())
                outcome.value = LeadingNumber(match.captured(1));
            else
                outcome.taken = false;
        }
        if (outcome.taken) {
            TourStop stop = at;
            stop.window = window.data();
            stop.state = QStringLiteral("value %1 = %2").arg(button).arg(ShortText(outcome.value));
            for (const FitFinding& finding : fitFindings(stop)) {
                m_rangeFindings.append(finding);
                if (listEveryFault())
                    std::printf("range end: %s: %s\n", qPrintable(stop.state), qPrintable(describeFinding(finding)));
                if (finding.fault.kind == TextFitFault::Crossed)
                    ++m_rangeCrossed;
                const bool crossedOrOverlapped =
                    finding.fault.kind == TextFitFault::Crossed || finding.fault.kind == TextFitFault::Overlap;
                if (crossedOrOverlapped && std::abs(outcome.value) < OrdinaryRangeEnd
                    && !windowsWithTypedMixesToMend.contains(m_rangeWindow))
                    ADD_FAILURE() << "a text is crossed or overlapped at a range end a student types ("
                                  << stop.state.toStdString() << "): " << describeFinding(finding).toStdString();
                if (finding.fault.kind != TextFitFault::LeavesPicture)
                    continue;
                ++m_rangeLeaving;
                m_rangeLeavingAt << QStringLiteral("%1 %2 (%3)").arg(where, stop.state, finding.picture);
                ADD_FAILURE() << "a figure leaves the picture at a value the window accepts: "
                              << describeFinding(finding).toStdString();
            }
        }
        PictureBox::setFitRecording(false);
        return outcome;
    }

    // Each shown value button at the ends of the range its window accepts,
    // and at one value between.  The ends are found by entries of 0 and of
    // 1E+30 either side, typed out in digits: the window limits an entry
    // beyond its range to the range's end, and takes one as typed where the
    // range has no end.  The value between is the middle of the ends, an
    // open upper end counting as 100 above the lower one.
    void exerciseRangeEnds(const QPointer<Form>& window, const QString& where, const TourStop& at)
    {
        static const QString Huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
        for (int button : shownButtons(window, "SelectButton")) {
            std::optional<double> low;
            std::optional<double> high;
            QSet<QString> tried;
            for (const QString& typed : {QStringLiteral("0"), Huge, QStringLiteral("-") + Huge}) {
                if (!window)
                    return;
                const EntryOutcome outcome = enterAtRange(window, button, typed, where, at, tried);
                if (!outcome.taken)
                    continue;
                low = std::min(low.value_or(outcome.value), outcome.value);
                high = std::max(high.value_or(outcome.value), outcome.value);
            }
            if (!window)
                return;
            const double from = low.value_or(0);
            const double to = high && *high < 1e30 ? *high : from + 100;
            enterAtRange(window, button, ShortText((from + to) / 2), where, at, tried);
        }
    }

    // The values a student types into each shown value button (see the
    // class comment), each from the sub-topic as `reopen` opens it afresh.
    void typeOrdinaryValues(QPointer<Form> window, const QString& where, const TourStop& at,
                            const std::function<Form*()>& reopen)
    {
        for (int button : shownButtons(window, "SelectButton")) {
            for (std::size_t entry = 0; entry < 3; ++entry) {
                window = reopen();
                if (!window || !pressValueButton(window, button))
                    return;
                const Label* label = window->findChild<Label*>(QStringLiteral("InputLabel"));
                for (Label* shown : window->findChildren<Label*>(QStringLiteral("InputLabel"))) {
                    if (shown->property("controlIndex").toInt() == button)
                        label = shown;
                }
                const QString typed = ordinaryEntries(shownValue(label ? label->caption() : QString(), InputValueType))[entry];
                messageBoxes().clear();
                {
                    FitRecording recording;
                    if (valueEntry().type(typed))
                        valueEntry().pressOk();
                    closeValueEntry();
                    if (!window)
                        return;
                }
                checkTypedState(window, where, at, QStringLiteral("value %1 typed %2").arg(button).arg(typed));
            }
        }
    }

    // The worked steps and the fit of the window after a typed value.
    void checkTypedState(const QPointer<Form>& window, const QString& where, const TourStop& at, const QString& state)
    {
        TourStop stop = at;
        stop.window = window.data();
        stop.state = state;
        const workedcheck::Report worked = workedcheck::checkStop(stop);
        m_typedWorked += worked;
        for (const workedcheck::FalseStep& fault : worked.falseSteps)
            m_typedFaults << QStringLiteral("false step: ") + workedcheck::describe(fault);
        for (const workedcheck::Disagreement& disagreement : worked.disagreements) {
            if (!twoValuesToMend(stop.windowName))
                m_typedFaults << QStringLiteral("two values: ") + workedcheck::describe(disagreement);
            else if (listEveryFault())
                std::printf("still to mend, two values: %s\n", qPrintable(workedcheck::describe(disagreement)));
        }
        for (const FitFinding& finding : fitFindings(stop)) {
            m_typedFindings.append(finding);
            m_typedFaults << QStringLiteral("not clear: ") + where + QStringLiteral(": ") + describeFinding(finding);
        }
    }

    // One line per window: the steps checked and the fit findings at the
    // typed values.
    void reportTypedValues()
    {
        RecordProperty("typedStepsChecked", m_typedWorked.checked);
        RecordProperty("typedFalseSteps", static_cast<int>(m_typedWorked.falseSteps.size()));
        RecordProperty("typedFitFindings", static_cast<int>(m_typedFindings.size()));
        if (m_rangeWindow.isEmpty())
            return;
        std::printf("typed values of %s: %d worked steps checked, %d false, %d not readable; %s\n",
                    qPrintable(m_rangeWindow), m_typedWorked.checked, static_cast<int>(m_typedWorked.falseSteps.size()),
                    m_typedWorked.unreadable, qPrintable(fitSummary(m_typedFindings)));
        // A window still to mend prints its false steps' count; its texts
        // must stand clear all the same.
        QStringList faults = m_typedFaults;
        if (falseStepsToMend(m_rangeWindow)) {
            faults.removeIf([](const QString& fault) { return fault.startsWith(QStringLiteral("false step: ")); });
            if (listEveryFault() && !m_typedWorked.falseSteps.isEmpty())
                std::printf("still to mend: %s\n", qPrintable(m_typedFaults.join(QLatin1Char('\n'))));
        }
        EXPECT_TRUE(faults.isEmpty()) << m_rangeWindow.toStdString() << " at typed values:\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }

    // One line per window: the figures leaving the picture at its range
    // ends, where, and the texts crossed there.
    void reportRangeEnds()
    {
        RecordProperty("rangeEndsLeaving", m_rangeLeaving);
        RecordProperty("rangeEndsCrossed", m_rangeCrossed);
        if (m_rangeWindow.isEmpty())
            return;
        std::printf("range ends of %s: %s%s%s\n", qPrintable(m_rangeWindow), qPrintable(fitSummary(m_rangeFindings)),
                    m_rangeLeavingAt.isEmpty() ? "" : ": ", qPrintable(m_rangeLeavingAt.join(QStringLiteral("; "))));
        EXPECT_LE(m_rangeCrossed, crossedAllowedAtRangeEnds(m_rangeWindow))
            << m_rangeWindow.toStdString() << " leaves more texts crossed at its range ends than it is allowed "
            << "(RangeEndCrossings.inc); TUTOR_LIST_FAULTS=1 lists them";
    }

    // The window whose range ends are tried.
    void triesRangeEndsOf(const QString& name) { m_rangeWindow = name; }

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
    workedcheck::Report m_typedWorked; // the steps read at the typed values
    QVector<FitFinding> m_typedFindings; // fit findings there
    QStringList m_typedFaults; // both, one line each
    QStringList m_leaving; // each entry after which a figure left its picture
    int m_rangeLeaving = 0; // figures leaving their picture at the range ends
    int m_rangeCrossed = 0; // texts crossed there
    QVector<FitFinding> m_rangeFindings; // every fit finding there
    QStringList m_rangeLeavingAt;
    QString m_rangeWindow;
    QSet<QString> m_longEntryTyped; // the kinds of value a long entry was typed into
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
    triesRangeEndsOf(name);
    int opened = 0;
    for (int position = HeadingPositions[k - 1] + 1; position < HeadingPositions[k]; ++position) {
        deliverPostedEvents();
        QPointer<Form> window = openContentsPosition(registry(), static_cast<int16_t>(position));
        if (!window)
            continue;
        ++opened;
        const QString where = QStringLiteral("%1 (position %2)").arg(name).arg(position);
        const TourStop at{nullptr, name, QString(), position, fixedSubTopicOfPosition(position), {}};
        exerciseRangeEnds(window, where, at);
        const auto reopen = [&] { return openContentsPosition(registry(), static_cast<int16_t>(position)); };
        typeOrdinaryValues(window, where, at, reopen);
        window = reopen();
        if (window)
            exercise(window, where);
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
    triesRangeEndsOf(name);
    for (int16_t subTopic = 0; subTopic < unlisted.subTopicCount; ++subTopic) {
        deliverPostedEvents();
        QPointer<Form> window = openTopicWindow(registry(), name, subTopic);
        ASSERT_TRUE(window) << unlisted.name;
        const QString where = QStringLiteral("%1 (sub-topic %2)").arg(name).arg(subTopic);
        const TourStop at{nullptr, name, QString(), 0, subTopic, {}};
        exerciseRangeEnds(window, where, at);
        const auto reopen = [&] { return openTopicWindow(registry(), name, subTopic); };
        typeOrdinaryValues(window, where, at, reopen);
        window = reopen();
        if (!window)
            continue;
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

// The allowances of texts crossed at the range ends add up to the count the
// windows leave today: an allowance is only ever taken down.
TEST(RangeEndAllowances, AddUpToTodaysCount)
{
    int total = 0;
    QSet<QString> windows;
    for (const RangeEndAllowance& allowance : rangeEndAllowances) {
        EXPECT_GT(allowance.crossed, 0) << allowance.window << ": a window that leaves none is not listed";
        EXPECT_FALSE(windows.contains(QLatin1String(allowance.window))) << allowance.window << " is listed twice";
        windows << QLatin1String(allowance.window);
        total += allowance.crossed;
    }
    EXPECT_EQ(total, RangeEndCrossedTotal);
}
