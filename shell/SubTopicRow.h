#pragma once

#include "shell/TopicForm.h"
#include "shell/ValueButtons.h"

#include <array>
#include <cstdint>
#include <span>

// Toolbar masks of a sub-topic: 1 print, 2 copy, 4 notes, 8 calculations,
// 16 graph.
namespace toolbar {
inline constexpr int16_t Print = 1;
inline constexpr int16_t Copy = 2;
inline constexpr int16_t Notes = 4;
inline constexpr int16_t Calculations = 8;
inline constexpr int16_t Graph = 16;
inline constexpr int16_t WithCalculations = Print | Copy | Notes | Calculations;
inline constexpr int16_t WithoutCalculations = Print | Copy | Notes;
inline constexpr int16_t WithGraph = WithCalculations | Graph;
} // namespace toolbar

// One row of a topic window's sub-topic table: everything Proc_1 sets up
// for the sub-topic.  A window writes only the columns it uses:
//
//     const SubTopicRow<DCpower> Rows[] = {
//         {.title = "DC Power V and I.", .buttons = VandI},
//         {.title = "Series Resistor Power.", .buttons = Series, .lastPair = 3},
//         {.title = "Switching.", .toolbarMask = toolbar::WithoutCalculations,
//          .triggers = {"Switch On"}},
//     };
// The action-button captions of a sub-topic, button 0 first; the first null
// ends them and hides the rest.
using ActionCaptions = std::array<const char*, 4>;

template <class Window>
struct SubTopicRow {
    // The last value pair shown is taken from the buttons' captions unless a
    // row gives it.
    static constexpr int16_t LastPairOfButtons = -2;

    const char* title = nullptr;         // ends with a full stop
    ValueButtons<Window> buttons{};      // the value-button row
    int16_t lastPair = LastPairOfButtons; // InputPairCount; -1 none
    int16_t toolbarMask = toolbar::WithCalculations;
    ActionCaptions triggers{};           // action-button captions; none hides

    SubTopicSetup setup() const
    {
        SubTopicSetup result;
        result.title = QString::fromUtf8(title);
        result.toolbarMask = toolbarMask;
        result.buttonCaptions = buttons.captions();
        result.inputPairCount =
            lastPair == LastPairOfButtons ? static_cast<int16_t>(result.buttonCaptions.size() - 1) : lastPair;
        for (const char* caption : triggers) {
            if (!caption)
                break;
            result.triggerCaptions << QString::fromUtf8(caption);
        }
        return result;
    }
};

// A topic window whose sub-topics are the rows of one static table: the
// table serves subTopicCount and subTopicSetup.  A window whose set-up
// depends on its state (a caption that follows a toggle) overrides
// subTopicSetup, calls this one and changes only that, saying why.
template <class Window, class Base = TopicForm>
class SubTopicTableForm : public Base {
protected:
    using Base::Base;
    using Row = SubTopicRow<Window>;

    // The window's sub-topic table, sub-topic 0 first.
    virtual std::span<const Row> subTopicRows() const { return {}; }

    // The row of a sub-topic; null outside the table.
    const Row* rowOf(int subTopic) const
    {
        const std::span<const Row> rows = subTopicRows();
        return subTopic >= 0 && static_cast<std::size_t>(subTopic) < rows.size()
                   ? &rows[static_cast<std::size_t>(subTopic)]
                   : nullptr;
    }

    int subTopicCount() const override { return static_cast<int>(subTopicRows().size()); }

    SubTopicSetup subTopicSetup(int subTopic) const override
    {
        const Row* row = rowOf(subTopic);
        return row ? row->setup() : SubTopicSetup{};
    }
};
