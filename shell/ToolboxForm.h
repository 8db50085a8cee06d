#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/OptionButton.h"
#include "platform/Panel.h"
#include "platform/PictureBox.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// What one option (quantity) of a calculator sets up.
struct ToolboxOption {
    QString title;               // caption of Frame3D1
    QString example;             // the worked example "Test" shows
    QStringList buttonCaptions;  // captions of SelectButton(0), (1)
    QStringList valueKinds;      // value kind of SelectButton(i); empty leaves InputValueType
};

// The result a calculator shows: the quantity's name and its formatted
// value (empty while an input it needs is 0).
struct ToolboxResult {
    QString name;
    QString text;
};

// Base of every toolbox calculator (names beginning "TB_"): the frame every
// calculator is built on, implemented once.
//
//  Load       -> InputSuppressed := -1, shown, ActiveTopicForm := this,
//                CurrentPicture := Picture1, SelectedOption := 0, focus on
//                SelectOption(0), set-up of option 0
//  Activate   -> ActiveTopicForm := this, NumberFormatMode := the format
//                the results show, HideToolbarButtons
//  Deactivate -> NumberFormatMode := 0
//  Option     -> inputs := 0, labels and result emptied, set-up of the option
//  Set-up     -> zoom step 0 while drawing, SetupToolboxForm, frame caption,
//                ActiveInputLabel := TestInputBox, formula, example, button
//                captions, zoom step back
//  Value      -> value-entry protocol; the label change handler takes the
//                leading number of the entry, stores it, rewrites the label
//                formatted and runs Proc_1
//  Proc_1     -> InputSuppressed := 0, NumberFormatMode := the calculator's
//                own output format (the toggle switches it), result name and text,
//                ActiveTopicForm := this, InputSuppressed := -1
//
// A concrete calculator holds only its options, formulas, value fields,
// formatters and its departures from the standard layout.
//
// The one way to change what a click does: the click handlers below are the
// frame's and are never hidden or rewired (no second connection, no
// handler of the same name in a calculator).  A calculator overrides a hook:
//  Option click -> ActiveTopicForm := this, CurrentPicture := Picture1,
//                  InputSuppressed := -1, optionChosen(i)  (the standard reset above; a calculator
//                  that empties more rows does so and calls the frame's;
//                  one that keeps its inputs replaces it)
//  Value button -> ActiveTopicForm := this, CurrentPicture := Picture1,
//                  InputSuppressed := -1, beforeValueEntry(i),
//                  ActiveInputLabel := entryLabel(i), InputValueType :=
//                  valueKind(i) unless empty, OpenValueInput,
//                  afterValueButton(i), InputSuppressed := 0
// Value buttons bound to fields: a ValueButtons row per option
// (shell/ValueButtons.h, ValueButton<TB_X, double>) with
// calculator::takeBoundValue (toolbox/CalculatorLayout.h).
//
// An AC calculator is the same class on the AC layout: its constructor calls
// useAcFrame(rows) with the most value rows any of its options uses.  That
// frame differs from the DC one only in these points:
//  - geometry: the taller formula area (337 x 113 pixels), the wider value
//    buttons and labels, and the result panel and value frame as tall as
//    the rows need (a window moves any single control it places otherwise
//    with calculator::place);
//  - each option shows exactly the value rows it gives captions for and
//    hides the rest;
//  - choosing an option empties every value label and every result value;
//  - "Test" alternates between the option's example and the ownership mark
//    (ExampleToggle), starting with the example after every set-up.
// Several result rows: add them with calculator::addResultRow and return
// them from computeResultRows(); Proc_1 writes row i of the list into
// Resultsbox(i) and Resultvalue(i).  SelectedOption is the chosen quantity.
class ToolboxForm : public Form {
    Q_OBJECT
public:
    // caption: the calculator's title, such as "Ohm's Law.".
    ToolboxForm(const QString& name, const QString& caption, int optionCount = 3, QWidget* parent = nullptr);
    ~ToolboxForm() override;

    // Computes and shows the result; public, as other windows may call it
    // by name.
    Q_INVOKABLE virtual void Proc_1();

    int16_t SelectedOption = 0;
    QString ExampleText;
    // AC frame: -1 when the next press of "Test" shows ExampleText, 0 when it
    // shows the ownership mark.
    int16_t ExampleToggle = -1;

    // The standard layout.
    Frame* Frame3D1 = nullptr;         // caption: the chosen option's title
    PictureBox* Picture1 = nullptr;    // formula figure, in pixels
    Panel* Panel3D2 = nullptr;         // example strip
    Label* TestInputBox = nullptr;     // the worked example
    CommandButton* TestInput = nullptr;
    Panel* Panel3D1 = nullptr;         // result area
    ControlArray<Label> Resultsbox{QStringLiteral("Resultsbox")};
    ControlArray<Label> Resultvalue{QStringLiteral("Resultvalue")};
    CommandButton* formatting = nullptr; // output-format toggle
    Frame* Frame3D3 = nullptr;         // "Input Values."
    ControlArray<CommandButton> SelectButton{QStringLiteral("SelectButton")};
    ControlArray<Label> InputLabel{QStringLiteral("InputLabel")};
    Frame* Frame3D2 = nullptr;         // the options
    ControlArray<OptionButton> SelectOption{QStringLiteral("SelectOption")};
    Panel* Panel3D3 = nullptr;

    // Event handlers; the controls call them, and so may tests.  Not
    // virtual: calculators change them through the hooks below.
    void SelectOption_Click(int index);
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void formatting_Click();
    void TestInput_Click();

protected:
    // --- what a concrete calculator supplies ---
    virtual ToolboxOption option(int index) const = 0;
    // Draws the option's formula on Picture1 (CurrentPicture).
    virtual void drawFormula(int option) = 0;
    // Sets every input field (and a stored result) to 0.
    virtual void clearInputs() = 0;
    // Stores the value entered for value button `index` under the current
    // option and returns the label's formatted text.
    virtual QString takeValue(int index, double value) = 0;
    // Whether the value of a button is taken as its magnitude (resistances
    // and powers).
    virtual bool takesMagnitude(int /*index*/) const { return false; }
    // The current option's result (a one-result calculator overrides this).
    virtual ToolboxResult computeResult() { return {}; }
    // The current option's results, row 0 first; the frame's: the one result
    // of computeResult().
    virtual QList<ToolboxResult> computeResultRows() { return {computeResult()}; }
    // Whether choosing an option also empties Resultsbox(0), and whether it
    // ends by running Proc_1.
    virtual bool clearsResultNameOnOption() const { return false; }
    virtual bool computesOnOption() const { return false; }

    // What choosing an option does.  The frame's: inputs := 0, value labels
    // 0 and 1 and the result emptied (and the result name when
    // clearsResultNameOnOption()), SelectedOption := index, the option's
    // set-up, Proc_1 when computesOnOption().
    virtual void optionChosen(int index);
    // Value-button hooks, in the order above.
    virtual void beforeValueEntry(int /*index*/) {}
    virtual void afterValueButton(int /*index*/) {}
    // The label that value button `index` fills; InputLabel(index) unless a
    // calculator's labels are elsewhere.
    virtual Label* entryLabel(int index) const { return InputLabel(index); }
    // The value kind of value button `index`: the option's valueKinds.
    virtual QString valueKind(int index) const;

    // The set-up procedure of an option.
    void setupOption(int option);

    // Lays the window out as an AC calculator with `valueRows` value rows
    // (1 to 6), adding the rows beyond the frame's two; see the header
    // comment.  Called once, by the calculator's constructor.
    void useAcFrame(int valueRows);
    bool isAcFrame() const { return m_acFrame; }

    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;

private:
    void createControls(int optionCount);
    void createValueRow(int index, int buttonLeft, int buttonWidth, int labelWidth);

    bool m_takingValue = false; // inside the change handler: its own label write is no entry
    bool m_acFrame = false;     // laid out and behaving as an AC calculator
    // The output format the results show (NumberFormatMode's values); the
    // shared mode takes it while the calculator is active or at work.
    int16_t m_outputMode = 0;
};
