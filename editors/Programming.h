#pragma once

#include "editors/ServicesScriptHost.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class PictureBox;
class ProgramClass;
class QAction;
class QPlainTextEdit;
class QToolBar;

namespace script {
class ScriptEngine;
}

// The BASIC programming window "BASIC Programming.": the user writes a
// program in the upper pane (typing, or with the statement and function
// buttons and the program-line keypad), runs it with RUN and reads what it
// shows in the lower pane.  RUN translates the BASIC dialect into script,
// adds it to the window's own script engine and runs its Main.  The toolbar
// opens and saves program files, prints either pane, edits the program
// pane through the window's own clip buffer and switches between the panes
// and the notes; the sample list loads one of thirteen sample programs.
class Programming : public Form {
    Q_OBJECT
public:
    static constexpr const char* FormName = "Programming";
    static constexpr int ToolbarButtonCount = 9;

    Programming();
    ~Programming() override;

    // Controls.
    QToolBar* Toolbar1 = nullptr;
    ComboBox* Combo1 = nullptr;         // the sample list
    Panel* SSPanel1 = nullptr;          // left: RUN and the statement buttons
    Panel* SSPanel3 = nullptr;          // right: more statements and the function buttons
    CommandButton* RunButton = nullptr;
    ControlArray<CommandButton> StateMents{QStringLiteral("StateMents")};
    ControlArray<CommandButton> Functions{QStringLiteral("Functions")};
    QPlainTextEdit* Program = nullptr;  // the program pane
    QPlainTextEdit* RunProg = nullptr;  // the run pane
    QPlainTextEdit* ConvertProg = nullptr; // hidden: the translation of the last run
    Label* Label1 = nullptr;            // the notes, over the panes' area
    Label* InputLabel = nullptr;        // hidden: a composed line on its way to the program pane
    PictureBox* Calcbox = nullptr;      // hidden, never drawn on

    // The panes' texts with carriage-return and line-feed line breaks.
    QString programText() const;
    void setProgramText(const QString& text);
    QString runText() const;
    QString convertedText() const { return m_converted; }

    QString programClip() const { return ProgramClip; }
    QString loadedProgramText() const { return LoadedProgramText; }
    int16_t statementKind() const { return StatementKind; }
    bool notesShown() const;
    QAction* toolbarButton(int index) const;
    // The host through which running programs reach the user.
    ServicesScriptHost& scriptHost() { return m_host; }

    // Toolbar button 1 to 9 (any other index does nothing).
    void Toolbar1_ButtonClick(int index);
    // Inserts the text at the caret of the program pane (a selection is
    // kept, not replaced) and puts the caret after it.
    void InsertAtCaret(const QString& text);
    // Takes the selection out of the program pane into the clip buffer and
    // onto the clipboard.
    void CutSelection();
    void RunButton_Click();
    void StateMents_Click(int index);
    void Functions_Click(int index);
    void Combo1_Click();
    // The print dialog, then a listing per copy: flag 0 the program pane,
    // any other the run pane.
    void PrintWithDialog(int flag);
    Q_INVOKABLE void PrintCode(int flag);

protected:
    void onLoad() override;
    void onActivate() override;
    void onResize() override;
    void onQueryUnload(bool& cancel) override;

private:
    void createToolbar();
    void createPanels();
    void createPanes();
    void setUpNotes();
    void layoutPanels();
    void showPanes(bool panes);
    void copySelection();
    void openProgram();
    void saveProgram();
    void reportRunError();
    // A script engine with nothing in it but the output object: each run
    // starts with no variables or procedures of an earlier run.
    void startFreshEngine();
    // The window is asked to close while a program runs: the user is asked
    // whether to stop it, and the window closes once the run has ended.
    void closeAfterRun();
    // The line handler: a composed line or a block's keyword arrived.
    void InputLabel_Change();
    void backToProgram();

    std::unique_ptr<script::ScriptEngine> ScriptControl1;
    std::shared_ptr<ProgramClass> ProgramOutput;
    ServicesScriptHost m_host;
    std::array<QAction*, ToolbarButtonCount + 1> m_buttons{}; // 1 .. 9

    QString ProgramClip;       // what Cut or Copy took last; Paste inserts it
    QString LoadedProgramText; // the program as last opened or saved
    int16_t StatementKind = 0; // the statement button pressed last
    QString m_converted;       // the translation of the last run
    bool m_running = false;
    bool m_closeAfterRun = false; // closing was asked for during the run
    bool m_sizing = false;
};
