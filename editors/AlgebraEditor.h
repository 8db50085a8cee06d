#pragma once

#include "editors/CachedExpression.h"
#include "editors/ExpressionKeypad.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/TextBox.h"

#include <QString>
#include <cstdint>
#include <memory>

class PictureBox;
class QAction;
class QToolBar;

namespace script {
class ScriptEngine;
}

// The algebra editor "Algebra Editor": up to eight stages of a
// simplification, one expression line each, evaluated top to bottom by the
// window's own script engine with fourteen single-letter variables.  Every
// line's result goes back into the engine as R1 .. R8, so a line can use
// another line's result or count.  The keypad composes a line with the mouse.
class AlgebraEditor : public Form {
    Q_OBJECT
public:
    static constexpr const char* FormName = "AlgebraEditor";
    static constexpr int LineCount = 8;   // expression lines 0..7
    static constexpr int ValueCount = 14; // SelectButton / InputLabel 0..13
    static constexpr int16_t AlgebraFormNumber = 119;
    // Text colour codes of the lines.
    static constexpr int32_t ExpressionColour = 9;
    static constexpr int32_t ResultColour = 2;
    static constexpr int32_t SelectedColour = 12;

    AlgebraEditor();
    ~AlgebraEditor() override;

    // Module-level values that outlive the window: the clear toggles and the
    // keypad state.
    static int16_t ClearExpressionsToggle;
    static int16_t ClearValuesToggle;
    static KeypadState Keypad;
    // Puts them back to their start-up values (tests start from them).
    static void resetModuleState();

    // Controls.
    QToolBar* Toolbar1 = nullptr;
    Label* Label7 = nullptr; // the instructions
    ControlArray<CommandButton> Command1{QStringLiteral("Command1")};
    ControlArray<TextBox> ExpressionTextBox{QStringLiteral("ExpressionTextBox")};
    ControlArray<Label> Label11{QStringLiteral("Label11")}; // "R1" .. "R8"
    ControlArray<Label> Label4{QStringLiteral("Label4")};   // the results
    CommandButton* ReFreshButton = nullptr;                 // "="
    ControlArray<CommandButton> Clear{QStringLiteral("Clear")};
    ExpressionKeypad* Frame = nullptr;
    Label* Label1 = nullptr;
    Label* Label8 = nullptr;
    Label* Label9 = nullptr;
    Label* Label10 = nullptr;
    PictureBox* Picture1 = nullptr; // the notes view
    Label* Label12 = nullptr;
    Panel* Panel3D1 = nullptr;
    Label* Label2 = nullptr;
    Panel* SSPanel1 = nullptr;
    Label* Label3 = nullptr;
    Panel* SSPanel2 = nullptr;
    ControlArray<Label> Label5{QStringLiteral("Label5")};
    ControlArray<CommandButton> SelectButton{QStringLiteral("SelectButton")};
    ControlArray<Label> InputLabel{QStringLiteral("InputLabel")};

    script::ScriptEngine& engine() { return *ScriptControl1; }
    QAction* toolbarButton(int index) const;
    int16_t formNumber() const { return FormNumber; }
    // The text colour codes of a line's expression box and result label.
    int32_t expressionColour(int line) const;
    int32_t resultColour(int line) const;

    // Handlers.
    void Command1_Click(int index);
    void Clear_Click(int index);
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void ReFreshButton_Click();
    void Toolbar1_ButtonClick(int button);

    // Procedures.
    void SetupAlgebraEditor();
    void RefreshAlgebraResults();
    void EvaluateAlgebraLines();
    void SetSampleValues();
    void SetSampleExpressions();

protected:
    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(bool& cancel) override;

private:
    void createControls();
    void createLines();
    void createKeypad();
    void createValuePanels();
    void createToolbar();
    void layoutControls();
    // Every line in its normal colours, then `selected` (-1: none) in the selected colour.
    void colourLines(int selected);
    void setLineColours(int line, int32_t expression, int32_t result);
    // Empties the buffer, the entry box and every line.
    void clearLines();
    // Every value label and result "0" and every variable and R1 .. R8 at 0.
    void zeroValues();
    bool send(const QString& statement);
    void showEvaluationError(const QString& suffix);

    std::unique_ptr<script::ScriptEngine> ScriptControl1;
    CachedExpression m_lineExpressions[LineCount]; // compiled once for the passes
    QAction* m_notesButton = nullptr;
    QAction* m_editButton = nullptr;
    int32_t m_expressionColours[LineCount] = {};
    int32_t m_resultColours[LineCount] = {};
    int16_t FormNumber = 0;
    bool m_sizing = false;
};
