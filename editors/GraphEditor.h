#pragma once

#include "editors/ExpressionKeypad.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/TextBox.h"

#include <QString>
#include <cstdint>
#include <memory>

class Chart;
class PictureBox;
class QAction;
class QToolBar;

namespace script {
class ScriptEngine;
}

// The graph editor "Graph Editor": up to three expressions in x, evaluated
// at one x and plotted over the range x1..x2 in a chart with optional
// statistic lines.  Value buttons set the script variables a, b, c, d, m,
// n, x, the arrays k(0..6) and q(0..2) and the range; the keypad composes
// expression text with the mouse.  The display area shows the chart, the
// keypad or the notes.
class GraphEditor : public Form {
    Q_OBJECT
    // Read by the shell's copy command: 0 while the chart is the view.
    Q_PROPERTY(int DummyTrig1 READ dummyTrig1)
public:
    static constexpr const char* FormName = "GraphEditor";
    static constexpr int ValueCount = 19;   // SelectButton / InputLabel 0..18
    static constexpr int16_t GraphFormNumber = 119;

    GraphEditor();
    ~GraphEditor() override;

    // Module-level values that outlive the window: the view flag, the two
    // clear toggles and the keypad state.
    static int16_t DummyTrig1;
    static int16_t ClearEquationsToggle;
    static int16_t ClearValuesToggle;
    static KeypadState Keypad;
    // Puts them back to their start-up values (tests start from them).
    static void resetModuleState();
    int dummyTrig1() const { return DummyTrig1; }

    // Controls.
    ControlArray<Label> Label1{QStringLiteral("Label1")};           // expression headings
    ControlArray<TextBox> EquationTextBox{QStringLiteral("EquationTextBox")};
    ControlArray<Label> Label4{QStringLiteral("Label4")};           // results " = value"
    CommandButton* ReFreshButton = nullptr;                          // "y ="
    Panel* Panel3D1 = nullptr;
    Label* Label2 = nullptr;
    ControlArray<CommandButton> SelectButton{QStringLiteral("SelectButton")};
    ControlArray<Label> InputLabel{QStringLiteral("InputLabel")};
    CheckBox* Check1 = nullptr;                                      // "Range x/10"
    Label* Label8 = nullptr;
    Panel* SSPanel1 = nullptr;
    Label* Label3 = nullptr;
    Label* Label7 = nullptr;
    Panel* SSPanel2 = nullptr;
    ControlArray<Label> Label5{QStringLiteral("Label5")};
    Panel* SSPanel3 = nullptr;
    PictureBox* Picture1 = nullptr;                                  // the display area
    Chart* MSChart1 = nullptr;
    ExpressionKeypad* Frame = nullptr;
    Label* Label9 = nullptr;                                         // the notes
    QToolBar* Toolbar1 = nullptr;
    CheckBox* Check2 = nullptr;                                      // "Format y"
    ComboBox* Combo2 = nullptr;                                      // sample equations
    ComboBox* Combo1 = nullptr;                                      // statistics
    ControlArray<CommandButton> Clear{QStringLiteral("Clear")};
    CommandButton* Examples = nullptr;                               // "Edit" / "Graphs"

    int32_t rangeX1() const { return RangeX1; }
    int32_t rangeX2() const { return RangeX2; }
    int16_t statisticsFlag() const { return StatisticsFlag; }
    script::ScriptEngine& engine() { return *ScriptControl1; }
    QAction* toolbarButton(int index) const;

    // Handlers.
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Check1_Click();
    void Check2_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Clear_Click(int index);
    void Examples_Click();
    void ReFreshButton_Click();
    void Toolbar1_ButtonClick(int button);

    // Procedures.
    void SetUpGraphEditor();
    void SetDefaultValues();
    void SetDefaultEquations();
    void ShowChartOrKeypad();
    void FillGraphHelpText();
    // Evaluates and plots with the busy pointer and the shared state around it.
    void RePlot();
    // The evaluation and the chart (GraphPlotting.cpp).
    void EvaluateAndPlot();

protected:
    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(bool& cancel) override;

private:
    void createControls();
    void createEquations();
    void createValuePanels();
    void createDisplay();
    void createToolbar();
    void layoutControls();
    void sendValue(int index);
    // Sends a statement; an error leaves the variable as it was.
    void send(const QString& statement);
    // The range value of label 7 or 8 from the typed text, limited to ±1000.
    int32_t enteredRangeValue();

    std::unique_ptr<script::ScriptEngine> ScriptControl1;
    QAction* m_notesButton = nullptr;
    QAction* m_graphsButton = nullptr;
    int32_t RangeX1 = -100;
    int32_t RangeX2 = 100;
    int16_t StatisticsFlag = 0;
    int16_t FormNumber = 0;
    bool m_sizing = false;
};
