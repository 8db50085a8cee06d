#pragma once

class FormRegistry;

// Previous/next paging through the sub-topics, the Click handlers of the
// main window's "<" (SearchBack) and "Search   >" (SearchForward) menu
// items.  Both step ContentsPosition, hand each position to the contents
// window's Contents (loading the window hidden if it is closed), pass over
// positions that open nothing and then bring the opened window to the front
// and run its Proc_1.
//
// Forward wraps from the last sub-topic to the first and never closes a
// window.  Back stops at the first sub-topic and closes the window it leaves
// when it crosses a heading, except Conductor's.  When no position opens a
// window at all (no topic window exists), either gives up after one round.
void SearchForwardStep(FormRegistry& registry);
void SearchBackStep(FormRegistry& registry);
