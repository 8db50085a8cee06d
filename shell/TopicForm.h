#pragma once

#include "platform/Chart.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"
#include "library/BaseTextSize.h"
#include "shell/LayoutRedraw.h"
#include "shell/ShellState.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// What one sub-topic sets up in Proc_1, in the order Proc_1 applies it.
struct SubTopicSetup {
    QString title;                 // ends with a full stop, such as "Current."
    int16_t toolbarMask = 0;       // 1 print, 2 copy, 4 notes, 8 calculations, 16 graph
    int16_t inputPairCount = -1;   // index of the last value pair shown; -1 none
    QStringList buttonCaptions;    // captions of SelectButton(0), (1), ...
    QStringList triggerCaptions;   // captions of Trigger(0) to (2); empty hides the button
};

// Base of every topic window: the frame every topic does around its own
// drawing, implemented once.
//
//  Load      -> InputSuppressed := -1, Proc_1
//  Activate  -> NumberFormatMode := 0, ActiveTopicForm := this,
//               ApplyToolbarState(ToolbarStateByForm(formNumber))
//  Resize    -> ActiveTopicForm := this, LayoutTopicForm, results
//  Close     -> HideToolbarWhenNoTopics
//  Proc_1    -> ActiveTopicForm := this (the services below act on it),
//               setDefaults(sub-topic), CurrentPicture := Picture1, the
//               window caption, ToolbarFlag1-5, value-button captions,
//               setValueLabels, InputPairCount, action-button captions,
//               SetTriggerButtons, SaveToolbarState, ApplyToolbarState,
//               ShowInputPairs, results
//  results   -> clear Calcbox and Picture1 (Picture1 stays CurrentPicture),
//               TextOffsetX := drawingOffset(), TextScaleY := 1.28,
//               InputSuppressed := 0, busy pointer, drawSubTopic(sub-topic),
//               TextOffsetX := restingOffset(), pointer back, caption strip
//               (shown exactly while Panel3D1 is, with the window caption),
//               ActiveTopicForm := this, InputSuppressed := -1
//
// A redraw that only lays the window out or zooms it (a resize, the print,
// copy and scale commands: shell/LayoutRedraw.h) runs the same drawing, but
// redrawAnswersAction() is false during it: the drawing shows its state as
// it stands and does not step it; a resize's drawing shows no message.
// Proc_1's own redraw answers an action, so a sub-topic's opening state is
// drawn once whatever layout events follow.
//
// ActiveTopicForm is this window whenever one of its own handlers runs: the
// frame sets it before triggerPressed (pressTrigger), before valueEntered,
// before a value button's protocol, before notes (TheoryButton) and in
// runHandler, through which a window connects its own controls (sliders,
// timers, extra buttons).  No window sets it itself.
//
// A value button press hides the calculations window, raises a shown notes
// window and follows the value-entry protocol (ActiveTopicForm,
// InputSuppressed -1, ActiveInputLabel, InputValueType := valueKind(i),
// OpenValueInput, InputSuppressed 0); the label change handler returns while
// InputSuppressed is set and otherwise hands the leading number of the
// value-entry text to valueEntered(i, value); the window's own writes to a
// label inside valueEntered are no new entries.  A click on the drawing area
// hides the notes and calculations windows (and the graph window when
// fillsGraphWindow()).  Proc_1, results and TheoryButton are invokable by
// name; a window may override them and call the frame's version.
//
// A concrete window holds only what differs: its sub-topic table, defaults,
// drawing procedures, value handling and notes.
//
// The one way for the common parts of a window:
//  - Sub-topics: one static table of SubTopicRow<X> (shell/SubTopicRow.h),
//    {.title, .buttons, .lastPair, .toolbarMask, .triggers} with defaults,
//    served by SubTopicTableForm<X> as subTopicCount and subTopicSetup; a
//    window supplies only subTopicRows().  A window whose rows reach private
//    values defines them as statics inside subTopicRows(); a caption that
//    follows the window's state is the one thing a subTopicSetup override
//    changes, after calling the table's.  A window without value buttons
//    derives from SubTopicTableForm<X>.
//  - Value buttons: a row of {caption, member, kind, rules, entry, check}
//    per sub-topic (shell/ValueButtons.h) serves the captions, valueKind,
//    setValueLabels, the variable an entry goes to and its range rules
//    (atMost, atLeast ...); a window with value buttons derives from
//    ValueButtonForm<X> (shell/ValueButtonForm.h), whose valueEntered
//    stores the entry through the row and redraws.  A rule that depends on
//    another value is a named check (keepAtMost<X, &X::A, &X::B>).
//  - Texts and worked lines: library/WorkedText.h (label, fraction,
//    calcText, calcFraction ... each returning the x where it ends).
//  - The calculations page: `CalculationsPage page(*this, height);` for the
//    scope that writes it (below); it puts the drawing state back.
//  - Timers: createTimer(interval, tick); each tick draws in the window's own
//    drawing state (TopicDrawingState below), and the frame stops the
//    window's timers when it sets a sub-topic up or closes, and pauses them
//    while the window is not the active one.  Drawing outside results() for
//    any other reason (an action button drawing over the figure) opens a
//    `TopicDrawingState drawing(*this);` for its scope.
//  - Steps that can fail and results that cannot be worked out:
//    library/SingleSteps.h and the house rule described there.
//  - Files: `X.h`/`X.cpp` hold the class, its SubTopicRow table and value
//    rows, defaults, values and notes; when the window is large its drawing members go to
//    `XDrawing.cpp`, and a very large one splits them further into
//    `X<Part>.cpp` files (CircuitTheoremsEquivalents.cpp), each holding
//    members of the class declared in `X.h`: no second header, no free
//    functions or namespace of copies.  A figure two windows draw goes to
//    library/.
//  - Values tests read: public members with the variable names of the
//    window (`double Voltage`), no getters beside them.
// A window's on/off flag (-1 on, 0 off) switched over, as an action button
// switches a drawing's state.
inline int16_t toggled(int16_t flag)
{
    return flag != 0 ? 0 : -1;
}

class TopicForm : public Form {
    Q_OBJECT
    friend class TopicDrawingState;

public:
    // The vertical scale of every topic drawing (TextScaleY in results).
    static constexpr double DrawingScaleY = 1.28;

    // heading: the topic's upper-case heading, such as "OHM'S LAW".
    TopicForm(const QString& name, int16_t formNumber, const QString& heading, QWidget* parent = nullptr);
    ~TopicForm() override;

    int16_t formNumber() const { return m_formNumber; }
    QString heading() const { return m_heading; }
    // The sub-topic shown: SelectedSubTopic at this window's form number.
    int16_t subTopic() const;

    // The public operations the shell calls by name.
    Q_INVOKABLE virtual void Proc_1();
    Q_INVOKABLE virtual void results();
    Q_INVOKABLE virtual void TheoryButton();

    // The window caption of the current sub-topic: heading, ":   ", title.
    QString subTopicCaption() const;

    // Controls every topic window has.
    PictureBox* Picture1 = nullptr; // drawing area
    PictureBox* Calcbox = nullptr;  // hidden calculations page
    Panel* Panel3D1 = nullptr;      // value and action buttons
    Panel* SSPanel1 = nullptr;      // caption strip
    ControlArray<CommandButton> SelectButton{QStringLiteral("SelectButton")};
    ControlArray<Label> InputLabel{QStringLiteral("InputLabel")};
    ControlArray<CommandButton> Trigger{QStringLiteral("Trigger")};
    Chart* MSChart1 = nullptr;      // only in windows that fill the graph window

    // Presses value button i through the value-entry protocol (tests and the
    // button's click both come here).
    void pressValueButton(int index);
    // Presses action button i: ActiveTopicForm := this, triggerPressed(i).
    void pressTrigger(int index);

protected:
    // --- what a concrete window supplies ---
    // Number of sub-topics and the set-up of each.
    virtual int subTopicCount() const = 0;
    virtual SubTopicSetup subTopicSetup(int subTopic) const = 0;
    // Default values of a sub-topic, set at the start of Proc_1.
    virtual void setDefaults(int /*subTopic*/) {}
    // Fills the value labels of a sub-topic (with InputSuppressed set), after
    // the value-button captions.
    virtual void setValueLabels(int /*subTopic*/) {}
    // Draws the sub-topic on Picture1 (and writes Calcbox).
    virtual void drawSubTopic(int subTopic) = 0;
    // The value kind of value button i, such as "Resistance.".
    virtual QString valueKind(int /*index*/) const { return QString(); }
    // A value entered for value button i; the window stores it (after any
    // range check) and calls results().
    virtual void valueEntered(int /*index*/, double /*value*/) {}
    // Action button i pressed.
    virtual void triggerPressed(int /*index*/) {}
    // The four notes paragraphs of a sub-topic.
    virtual QStringList notes(int /*subTopic*/) const { return {}; }
    // TextOffsetX while drawing, and after it.
    virtual int16_t drawingOffset(int /*subTopic*/) const { return 60; }
    virtual int16_t restingOffset() const { return 0; }
    // Whether a click on the drawing area also hides the graph window.
    virtual bool fillsGraphWindow() const { return false; }
    // Whether the window keeps the sub-topic and toolbar state of its own
    // last set-up, for a window whose form number another window shares:
    // the other window's set-up then changes neither what this one draws
    // next nor the toolbar it shows when activated.
    virtual bool keepsOwnSetUp() const { return false; }

    // Whether the drawing in progress answers a user action (the set-up,
    // an entered value, an action button) and so may step the sub-topic's
    // state: toggles, animations, counters, random examples.  False in a
    // redraw that only lays out or zooms.
    static bool redrawAnswersAction() { return !LayoutRedrawScope::inProgress(); }

    // Creates value pairs 0 .. count-1 and action buttons 0 .. count-1 in
    // the value panel (call in the constructor).
    void createValuePairs(int count);
    void createTriggers(int count);

    // A timer of this window, created stopped on the drawing area.  Each
    // tick runs `tick` in the window's own drawing state (TopicDrawingState),
    // whatever another window's drawing left in the shared state, and puts
    // the shared state back afterwards.  The frame stops every timer of the
    // window when Proc_1 sets a sub-topic up and when the window closes;
    // while the window is not the active one its running timers pause, and
    // they go on when it is activated again.
    Timer* createTimer(int interval, std::function<void()> tick);
    // Stops every timer the window created.
    void stopTimers();

    // Connects a window's own control to its handler: ActiveTopicForm is
    // this window while the handler runs, as for the frame's own controls.
    template <class Sender, class Signal, class Handler>
    void runHandler(Sender* sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler](auto&&...) { runAsHandler(handler); });
    }
    // Runs one of the window's own handlers from an event the frame does not
    // connect (an event filter, a drop): ActiveTopicForm is this window.
    // It draws as results does, at zoom step 0: the window's step enlarges
    // the whole picture.
    template <class Handler>
    void runAsHandler(const Handler& handler)
    {
        ActiveTopicForm = this;
        const BaseTextSizeScope atBaseSize;
        handler();
    }

    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onResize() override;
    void onQueryUnload(bool& cancel) override;
    void onUnload() override;

    // The click on the drawing area: hides the notes and calculations
    // windows (and the graph window when fillsGraphWindow()).
    void pictureClicked();
    // The value labels' change handler.
    void inputLabelChanged(int index);

private:
    void updateCaptionStrip();
    void applyStoredToolbarState();
    // Once a set-up has shown the window: the keyboard starts on its first
    // value button.
    void focusFirstValueButton();

    // SelectedSubTopic at the window's form number.
    int16_t storedSubTopic() const;

    int16_t m_formNumber;
    QString m_heading;
    int16_t m_ownSubTopic = 0;    // the sub-topic of the last set-up (keepsOwnSetUp)
    int16_t m_ownToolbarMask = 0; // the toolbar state the last set-up saved (keepsOwnSetUp)
    bool m_loaded = false;       // onLoad has begun: resizes redraw from now on
    bool m_closed = false;       // unloaded: nothing redraws any more
    bool m_takingValue = false;  // inside valueEntered: label writes are the window's own
    bool m_firstFocusDue = false; // a set-up has not yet put the focus on the first value button
    bool m_applyingSetUpSize = false; // a set-up sizes the window: it draws once it is done
    QSize m_drawnSize;                // the size of the last drawing a resize or a set-up made
    MessageAnswers m_messageAnswers; // the user's answers to the drawings' messages
    QList<QPointer<Timer>> m_timers;       // created by createTimer
    QList<QPointer<Timer>> m_pausedTimers; // running when the window was deactivated
};

// The drawing state a topic window's own redraw draws in, for drawing
// outside results() - a timer's tick, an action button drawing over the
// figure - for the lifetime of the guard:
//
//     {
//         TopicDrawingState drawing(*this);
//         DrawLine(...);
//     } // the shared state as it was
//
// Starting: ActiveTopicForm := the window, CurrentPicture := Picture1,
// TextOffsetX := drawingOffset(sub-topic), TextScaleY := DrawingScaleY,
// TextSizeIncrease := 0, the zoom step results draws at (the window's own
// step enlarges the whole picture with the window).  Ending
// puts all five back as they were when it started.
class TopicDrawingState {
public:
    explicit TopicDrawingState(TopicForm& window);
    ~TopicDrawingState();
    TopicDrawingState(const TopicDrawingState&) = delete;
    TopicDrawingState& operator=(const TopicDrawingState&) = delete;

private:
    QPointer<Form> m_activeForm;
    PictureBox* m_picture;
    int16_t m_offsetX;
    double m_scaleY;
    BaseTextSizeScope m_atBaseSize;
};

// The calculations page of a drawing, for the scope that writes it:
//
//     {
//         CalculationsPage page(*this, 234); // page height in pixels
//         calcText(10, 30, ...);
//     } // back to the drawing, as it was
//
// Starting: Calcbox takes the page height, CurrentPicture := Calcbox,
// TextOffsetX := 0, TextScaleY := 1, ScaleCalcbox.  The one-argument form
// goes back to a page already started, as it stands (a drawing that writes
// its page in two parts).  Ending (the guard going out of scope) puts back
// CurrentPicture, TextOffsetX and TextScaleY as they were when it started.
// No window switches to the page or back by hand.
class CalculationsPage {
public:
    CalculationsPage(TopicForm& window, int pageHeight);
    explicit CalculationsPage(TopicForm& window);
    ~CalculationsPage();
    CalculationsPage(const CalculationsPage&) = delete;
    CalculationsPage& operator=(const CalculationsPage&) = delete;

private:
    PictureBox* m_picture;
    int16_t m_offsetX;
    double m_scaleY;
};
