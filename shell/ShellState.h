#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "platform/Label.h"

// Program-wide state of the shell, shared by the main window, the shared
// windows and every topic, toolbox and editor window.

constexpr int FormNumberCount = 138; // form numbers 0 to 137

extern QString ProgramTitle;          // "Corvith Tutor V10"
extern QString ParagraphSeparator;    // two line feeds, joins the notes paragraphs
extern int16_t ShellWindowCount;      // 3 plus the loaded shell windows

// Shared size of topic windows (twips) and the zoom step lives with it in
// TextSizeIncrease (library).
extern int16_t RememberedFormWidth;
extern int16_t RememberedFormHeight;

// Toolbar buttons 1 to 5 offered by the current sub-topic (-1 or 0).
extern int16_t ToolbarFlag1, ToolbarFlag2, ToolbarFlag3, ToolbarFlag4, ToolbarFlag5;
// Per form number, the five flags as a mask (1 print, 2 copy, 4 notes, 8 calculations, 16 graph).
extern std::array<int32_t, FormNumberCount> ToolbarStateByForm;
// Per form number, the 0-based sub-topic the topic window shows.
extern std::array<int16_t, FormNumberCount> SelectedSubTopic;

// Value entry.
extern int16_t InputPairCount;        // last value-button pair the next ShowInputPairs shows
extern QString InputValueType;        // the value kind, such as "Resistance."
extern QPointer<Label> ActiveInputLabel; // the label that receives the entered value
extern int16_t InputSuppressed;       // -1: value-change handlers return at once

// The window the shell's commands act on.
extern QPointer<Form> ActiveTopicForm; // cleared when the window is destroyed

extern int16_t ClipboardKind;         // 0 drawing, 1 calculations, 2 notes, 3 chart, 4 sub-text
extern int16_t ShowAnswers;           // -1: the algebra windows show their answers

// The four notes paragraphs of the notes window.
extern QString TheoryText1, TheoryText2, TheoryText3, TheoryText4;

// Puts every value back to its start-up state (tests start from it).
void resetShellState();
