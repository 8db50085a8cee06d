#pragma once

#include "DcCalculatorFixture.h"

#include "platform/CommandButton.h"
#include "platform/OptionButton.h"
#include "shell/WindowServices.h"

#include <QStringList>

// One entry case of a calculator: its option, the values typed into the
// value buttons in order, and what the labels and result rows show then.
struct EntryCase {
    int option;
    QStringList entries;
    QStringList labels;
    QStringList names;   // result names, row 0 first
    QStringList results; // result values, row 0 first
};

// A calculator opened on an option, with its values typed in turn.
template <class Window>
class OptionCalculatorFixture : public DcCalculatorFixture<Window> {
protected:
    using DcCalculatorFixture<Window>::DcCalculatorFixture;

    void openOn(int option)
    {
        ASSERT_NE(this->open(), nullptr);
        this->window->SelectOption(option)->click();
    }

    void enterEach(const QStringList& entries)
    {
        for (int button = 0; button < entries.size(); ++button)
            this->enter(button, entries[button]);
    }

    // Opens the calculator afresh for each case and checks every label and
    // result row the case names.
    void checkCases(std::initializer_list<EntryCase> cases)
    {
        for (const EntryCase& c : cases) {
            SCOPED_TRACE(c.entries.join(QStringLiteral(", ")).toStdString());
            openOn(c.option);
            enterEach(c.entries);
            for (int button = 0; button < c.labels.size(); ++button)
                EXPECT_EQ(this->inputLabel(button), c.labels[button]) << "label " << button;
            for (int row = 0; row < c.names.size(); ++row)
                EXPECT_EQ(this->resultName(row), c.names[row]) << "row " << row;
            for (int row = 0; row < c.results.size(); ++row)
                EXPECT_EQ(this->result(row), c.results[row]) << "row " << row;
        }
    }
};
