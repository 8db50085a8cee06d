#pragma once

#include "platform/Services.h"

#include <QHash>
#include <QString>

// A redraw that only lays a window out or zooms it - a resize, the print
// and copy commands' redraws at the default size and back, the scale
// commands - answers no user action.  A drawing draws its state as it
// stands during such a redraw: it does not step toggles, animations,
// counters or random examples.  It shows no message either: a message
// answers the action that caused it, and the user has answered it already.
//
// While a LayoutRedrawScope is open, redraws are layout-only; a
// UserActionScope opened inside it (a set-up, which lays the window out on
// its way) makes the redraws within answer an action again.  Both nest.
class LayoutRedrawScope {
public:
    LayoutRedrawScope();
    ~LayoutRedrawScope();
    LayoutRedrawScope(const LayoutRedrawScope&) = delete;
    LayoutRedrawScope& operator=(const LayoutRedrawScope&) = delete;

    // Whether the redraw in progress only lays out or zooms.
    static bool inProgress();
};

class UserActionScope {
public:
    UserActionScope();
    ~UserActionScope();
    UserActionScope(const UserActionScope&) = delete;
    UserActionScope& operator=(const UserActionScope&) = delete;

private:
    int m_savedDepth;
};

// The answers a window's user gave to the messages of its drawings, so
// that a layout-only redraw that meets the same message again goes the
// same way without showing it.
class MessageAnswers {
public:
    platform::MessageAnswer answerFor(const QString& key, platform::MessageButtons buttons) const;
    void remember(const QString& key, platform::MessageAnswer answer) { m_answers.insert(key, answer); }

private:
    QHash<QString, platform::MessageAnswer> m_answers;
};

// For the lifetime of one drawing: while messages show, the boxes show as
// usual and the answers are remembered; while they are silent (a layout-only
// redraw) no box shows and each message gets the remembered answer (the
// default button when there is none).
class DrawingMessages : public platform::MessageBoxes {
public:
    DrawingMessages(MessageAnswers& answers, bool silent);
    ~DrawingMessages() override;
    DrawingMessages(const DrawingMessages&) = delete;
    DrawingMessages& operator=(const DrawingMessages&) = delete;

    platform::MessageAnswer show(const QString& text, const QString& title, platform::MessageButtons buttons,
                                 platform::MessageIcon icon) override;

private:
    MessageAnswers& m_answers;
    bool m_silent;
    platform::MessageBoxes* m_wrapped;
};
