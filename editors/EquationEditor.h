#pragma once

#include "editors/CachedExpression.h"
#include "editors/ExpressionKeypad.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/TextBox.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class PictureBox;

namespace script {
class ScriptEngine;
class ScriptValue;
}

// One key of the equation editor's keypad: its index in Digits, caption,
// tool tip and what it does with the edit buffer.
struct EquationKey {
    int index;
    QString caption;
    QString toolTip;
    KeyAction action;
};

// The equation editor "Equation Editor": one expression in the variables
// a, b, c, d, x and y, composed on a keypad or typed, evaluated by the
// window's own script engine.  A number shows its value, a comparison True
// or False.  It is a tool window that never becomes the active topic window
// and opens the value-entry window itself.
class EquationEditor : public Form {
    Q_OBJECT
public:
    static constexpr const char* FormName = "EquationEditor";
    static constexpr int ValueCount = 6; // SelectButton / InputLabel 0..5

    EquationEditor();
    ~EquationEditor() override;

    // The keypad's keys in index order.
    static QList<EquationKey> keys();

    // Module-level values that outlive the window.
    static QString EditBuffer;
    static int16_t ExponentPending;
    // Puts them back to their start-up values (tests start from them).
    static void resetModuleState();

    // Controls.
    PictureBox* Picture1 = nullptr;
    ::Frame* Frame = nullptr;
    ControlArray<CommandButton> Digits{QStringLiteral("Digits")};
    TextBox* EquationTextBox = nullptr;
    CommandButton* Enter = nullptr;
    Label* Label1 = nullptr; // the note
    Label* Label5 = nullptr; // the example line
    Label* Label3 = nullptr; // "Result."
    Label* Label4 = nullptr; // the result
    CommandButton* Rounding = nullptr;
    Panel* Panel3D1 = nullptr;
    Label* Label2 = nullptr;
    ControlArray<CommandButton> SelectButton{QStringLiteral("SelectButton")};
    ControlArray<Label> InputLabel{QStringLiteral("InputLabel")};

    script::ScriptEngine& engine() { return *ScriptControl1; }

    // Evaluates the expression into the result label.
    void results();

    // Handlers.
    void Digits_Click(int index);
    void EquationTextBox_Change();
    void Enter_Click();
    void Rounding_Click();
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);

    // Procedures.
    void SetupEquationEditor();
    void OpenEquationValueInput(const QString& heading, int index);
    void EvaluateEquation();

protected:
    void onLoad() override;
    void onActivate() override;
    void onResize() override;

private:
    void createControls();
    void createKeypad();
    void createValuePanel();
    void layoutControls();

    std::unique_ptr<script::ScriptEngine> ScriptControl1;
    CachedExpression m_equation; // compiled once, evaluated at every value change
    QList<EquationKey> m_keys;
};

// The rounding button's text of a result: the leading number of the text,
// held in single precision, rounded to two decimals with a tie to the even
// digit, without trailing zeros; a text that is not a number gives "0".
QString roundedResultText(const QString& result);
