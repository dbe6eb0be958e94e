// SIGTERM, SIGINT and SIGHUP end the program. Their handler only notes the
// signal; the program's next poll of the host (a mouse call, a key test, a
// wait) runs the program's last words and ends the process, so whatever is
// saved is saved in the program's own flow, never inside the handler.
#pragma once

#include <functional>

namespace dos {

// Installs the handler for the three signals. Safe to call again.
void catch_ending_signals();

// What the program does before it ends on `signal` (write unsaved work and say
// where it went). Without it the program just ends.
void set_last_words(std::function<void(int signal)> last_words);

// The signal caught and not yet acted on, else 0.
int ending_signal();

// For a host whose platform sends no signals (a web page being left): notes
// `signal` as the handler notes a caught one, so the program ends as if it had
// been sent.
void note_ending_signal(int signal);

// A descriptor that becomes readable once a signal is caught (the handler
// writes to a pipe), for a host whose waits must end at once; -1 before
// catch_ending_signals.
int ending_signal_descriptor();

// Waits at most `milliseconds` for a signal; true once one is caught.
bool wait_for_ending_signal(unsigned milliseconds);

// When a signal was caught: the last words, the display closed, and the
// process ended by that signal (its default action). Otherwise nothing.
void end_if_signalled();

}  // namespace dos
