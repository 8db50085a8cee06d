/*
 * Defines the shell's shared variables with their start-up values, which resetShellState restores
 * one by one. A variable added here needs its own line there, or its value carries over from one
 * test to the next. The zoom step TextSizeIncrease belongs to the library and is not reset here.
 */
#include "shell/ShellState.h"

#include "shell/AnswerMode.h"

#include "platform/Form.h"
#include "platform/Label.h"

QString ProgramTitle;
QString ParagraphSeparator;
int16_t ShellWindowCount = 0;
int16_t RememberedFormWidth = 0;
int16_t RememberedFormHeight = 0;
int16_t ToolbarFlag1 = 0, ToolbarFlag2 = 0, ToolbarFlag3 = 0, ToolbarFlag4 = 0, ToolbarFlag5 = 0;
std::array<int32_t, FormNumberCount> ToolbarStateByForm{};
std::array<int16_t, FormNumberCount> SelectedSubTopic{};
int16_t InputPairCount = 0;
QString InputValueType;
QPointer<Label> ActiveInputLabel;
int16_t InputSuppressed = 0;
QPointer<Form> ActiveTopicForm;
int16_t ClipboardKind = 0;
int16_t ShowAnswers = 0;
// Turns null when the window is destroyed, so a later window at the same address is not mistaken
// for it.
QPointer<Form> AnswersWindow;
QString TheoryText1, TheoryText2, TheoryText3, TheoryText4;

void resetShellState()
{
    ProgramTitle.clear();
    ParagraphSeparator.clear();
    ShellWindowCount = 0;
    RememberedFormWidth = 0;
    RememberedFormHeight = 0;
    ToolbarFlag1 = ToolbarFlag2 = ToolbarFlag3 = ToolbarFlag4 = ToolbarFlag5 = 0;
    ToolbarStateByForm.fill(0);
    SelectedSubTopic.fill(0);
    InputPairCount = 0;
    InputValueType.clear();
    ActiveInputLabel = nullptr;
    InputSuppressed = 0;
    ActiveTopicForm = nullptr;
    ClipboardKind = 0;
    ShowAnswers = 0;
    AnswersWindow = nullptr;
    TheoryText1.clear();
    TheoryText2.clear();
    TheoryText3.clear();
    TheoryText4.clear();
}

bool answersShownIn(const Form* window)
{
    // Without the test of window, a null argument would match an empty AnswersWindow.
    return ShowAnswers != 0 && window && AnswersWindow.data() == window;
}
