#pragma once

#include "library/NumberText.h"
#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "shell/SubTopicRow.h"
#include "shell/ValueButtons.h"
#include "shell/ValueEntry.h"
#include "shell/ValueKinds.h"

#include <cmath>
#include <optional>

// The checks of rules that depend on another value of the window, for a
// row's `check`: `Value` is kept at most (or at least) the window's `Limit`,
// through the range check and its message (members of a base of the window
// too).  A window names the pair:
//     constexpr auto ZenerBelowInput = keepAtMost<T, &T::ZenerVoltage, &T::InputVoltage>;
template <class Window, auto Value, auto Limit>
void keepAtMost(Window& window)
{
    CheckInputValue(window.*Value, window.*Limit, -1);
}

template <class Window, auto Value, auto Limit>
void keepAtLeast(Window& window)
{
    CheckInputValue(window.*Value, window.*Limit, 0);
}

// A rule against a limit worked out from the window's other values, for a
// row's `check`: `Value` is kept within `Rule` of LimitOf(window), through
// the range check and its message (a limit that is not a number checks
// nothing).  A window names the rule with the function of its limit:
//     double baseRadius(const SurfaceAreaSymmetry& w) { return w.Diameter / 2.0; }
//     constexpr auto SlantAtLeastRadius = keepWithin<T, &T::SlantHeight, Limit::AtLeast, baseRadius>;
template <class Window, auto Value, Limit Rule, double (*LimitOf)(const Window&)>
void keepWithin(Window& window)
{
    static_assert(Rule != Limit::None);
    CheckInputValue(window.*Value, LimitOf(window), *rangeCheckMode(Rule));
}

// A topic window whose value buttons are rows of ValueButtons: the rows give
// the value labels, the value-entry heading, where an entered value goes and
// the rules it goes through (shell/ValueButtons.h).  The sub-topic table
// (shell/SubTopicRow.h) gives each sub-topic's row; a window whose rows do
// not follow its table overrides buttons().
//
// An entry: valueEntered(i, value) -> storeEntry(i, value) -> results().  A
// window that does more on an entry (a value that steps state, a label that
// shows the value in use) overrides valueEntered and calls storeEntry.
//
// A family of windows with a shared base of their own (see
// ReactanceWindow) names that base as Base.
template <class Window, class Base = TopicForm>
class ValueButtonForm : public SubTopicTableForm<Window, Base> {
protected:
    using SubTopicTableForm<Window, Base>::SubTopicTableForm;
    using Button = ValueButton<Window>;

    // The row of value buttons of a sub-topic: the table's, by default.
    virtual ValueButtons<Window> buttons(int subTopic) const
    {
        const auto* row = this->rowOf(subTopic);
        return row ? row->buttons : ValueButtons<Window>();
    }

    void setValueLabels(int subTopic) override
    {
        buttons(subTopic).setLabels(window(), this->InputLabel);
    }

    QString valueKind(int index) const override { return buttons(this->subTopic()).kind(index); }

    void valueEntered(int index, double value) override
    {
        storeEntry(index, value);
        this->results();
    }

    // Stores an entry for value button `index` the way its row says and
    // applies the row's range rules.  Returns the variable, or null when the
    // button has none or holds a whole number.
    double* storeEntry(int index, double value)
    {
        const Button* button = buttons(this->subTopic()).at(index);
        if (!button)
            return nullptr;
        if (int16_t* whole = button->member.wholePlace(window())) {
            storeWholeEntry(index, *button, *whole, value);
            return nullptr;
        }
        double* place = button->member.place(window());
        if (!place)
            return nullptr;
        double& target = *place;
        // A number the value cannot hold with all its figures would be shown
        // and worked as another (123456789 as 123456792): it is refused with
        // a message, and the value and its label stay as they were.  One the
        // range rules replace by their limit keeps none of its figures and is
        // limited as before.
        const double stored = button->entry == Entry::Magnitude ? std::fabs(value) : value;
        if (button->entry != Entry::Count && !beyondRules(*button, stored) && refusedForFigures(value)) {
            showValueInUse(index, target, LabelValue::Kept);
            return nullptr;
        }
        switch (button->entry) {
        case Entry::AsTyped: assignStep(target, singleStep(value)); break;
        case Entry::Magnitude: assignStep(target, singleStep(std::fabs(value))); break;
        case Entry::Strict:
            if (const std::optional<double> number = wholeTextNumber(InputValueText()))
                if (const std::optional<double> single = singleOf(*number))
                    target = *single;
            break;
        case Entry::Count:
            // A count beyond the 16-bit range is not taken, and the user is
            // told.
            if (const std::optional<int16_t> whole = enteredWholeNumber(std::fabs(value)))
                target = *whole;
            break;
        }
        const double entered = target;
        applyRules(*button, target);
        // The label shows the value in use in its own format, as at the
        // defaults (16.50%, 1.20, not the value-entry window's 16.5 and
        // 1.2), with the figures typed beyond it that the window works with
        // ((-2.655)%): a sign dropped, a fraction of a count rounded and a
        // range limit show too, a limit with its own figures, as the range
        // message gives it (98.765432kV, the input a zener voltage is kept
        // below, not 98.77kV).
        showValueInUse(index, target, target == entered ? LabelValue::Entered : LabelValue::Kept);
        return &target;
    }

    // A whole-number entry: rounded half to even; one that does not fit
    // leaves the value as it was.  The label then shows the value in use in
    // its own format (a fraction rounded, a number beyond the 16-bit range
    // kept out, a range limit).
    void storeWholeEntry(int index, const Button& button, int16_t& target, double value)
    {
        double typed = button.entry == Entry::Magnitude ? std::fabs(value) : value;
        // A number beyond the 16-bit range meets the row's upper limit as
        // typed: the user sees it limited, with the message, not dropped.
        if (!toInt16(roundHalfEven(typed))) {
            for (const RangeRule& rule : button.rules) {
                if (rule.limit == Limit::AtMost && rule.value <= INT16_MAX) {
                    CheckInputValue(typed, rule.value, -1);
                    break;
                }
            }
            // Without such a limit, the largest whole number the value holds.
            if (!toInt16(roundHalfEven(typed)))
                CheckInputValue(typed, INT16_MAX, -1);
        }
        if (const std::optional<int16_t> rounded = toInt16(roundHalfEven(typed)))
            target = *rounded;
        applyRules(button, target);
        showValueInUse(index, target);
    }

    // Whether a range rule of the row replaces the value by its limit.
    static bool beyondRules(const Button& button, double value)
    {
        for (const RangeRule& rule : button.rules) {
            const bool above = rule.limit == Limit::AtMost && value > rule.value;
            const bool below = rule.limit != Limit::AtMost && rule.limit != Limit::None && value < rule.value;
            if (above || below)
                return true;
        }
        return false;
    }

    void showValueInUse(int index, double value, LabelValue shown = LabelValue::Entered)
    {
        Label* label = this->InputLabel(index);
        if (!label)
            return;
        const QString text = buttons(this->subTopic()).enteredLabel(index, value, shown);
        if (!text.isEmpty() && label->caption() != text)
            label->setCaption(text);
    }

    // The range rules of a button's row, in order, on its variable.
    template <class Value>
    void applyRules(const Button& button, Value& target)
    {
        for (const RangeRule& rule : button.rules) {
            if (const std::optional<int16_t> mode = rangeCheckMode(rule.limit))
                CheckInputValue(target, rule.value, *mode);
        }
        if (button.check)
            button.check(window());
    }

private:
    Window& window() { return static_cast<Window&>(*this); }
    const Window& window() const { return static_cast<const Window&>(*this); }
};
