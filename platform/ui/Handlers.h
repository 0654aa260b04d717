#pragma once

#include <QString>
#include <functional>

class QObject;

// Every event handler of a window runs through RunHandler: a control's events, a timer's
// tick, the window's own events and a media control's completion. An error thrown inside
// a handler ends that handler only: the learner sees one "Error" box naming the window
// and the handler, and the program goes on.
//
// A handler run directly from another handler's code (a list index set from code runs
// its Click) passes its error up, so the whole outer handler stops there and none of its
// later steps (such as writing a state file) runs on half-done work. A handler run from
// an event loop nested inside another handler (a modal window) stops on its own.
//
// `source` is the control, timer, media control or window whose event it is; `event`
// the event's name ("Click", "Timer", "Form_Load"). Returns false when the handler failed.
bool RunHandler(const QObject* source, const char* event, const std::function<void()>& handler);

// The name of a handler as the error box gives it: the window and the handler, e.g.
// "Setting.Command1_Click", "Begin1.Command1_Click(3)" for an element of a control array.
QString HandlerName(const QObject* source, const char* event);
