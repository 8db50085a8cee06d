#pragma once

#include <cstdint>

// The seven toolbar commands of the main window, acting on ActiveTopicForm,
// and the zoom state they share with start-up.

// Command codes: the toolbar button indexes, and 10 for start-up.
enum ToolbarCommandCode : int16_t {
    CommandPrint = 1,
    CommandCopy = 2,
    CommandNotes = 3,
    CommandCalculations = 4,
    CommandGraph = 5,
    CommandScaleDown = 6,
    CommandScaleUp = 7,
    CommandStartUp = 10,
};

// Runs one command; any other code runs only the common steps.
void RunToolbarCommand(int16_t code);

// The zoom step after `step`: one more, except that 1 is skipped (0, 2, 3 ...).
double NextZoomStep(double step);

// First sizing of topic windows for a main window `mainHeightTwips` high:
// from 10875 x 8055 twips, up to five enlargements of 1.2 x 1.18 while three
// quarters of that height is at least the remembered height, each raising
// the zoom step.
void SizeTopicWindowsForScreen(double mainHeightTwips);
