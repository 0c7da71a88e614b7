// SPDX-License-Identifier: MIT
// Signals and the emergency way out of the real terminal. Every piece of state a signal handler
// may touch lives in curses_signals.cpp and nowhere else.
//
// The handlers never call curses. While the key loop sleeps in poll(), a handler only writes the
// signal's number into a pipe and the loop acts on it (Ctrl+C, SIGTERM and SIGHUP end the
// program through endwin; SIGWINCH redraws; SIGTSTP suspends). A break or termination signal
// that arrives while the program is busy, and every crash, takes the emergency way out in the
// handler itself: the terminal's own reset strings and the saved terminal modes, written with
// async-signal-safe calls only.
#pragma once

#include <string>

namespace vk::term_signals {

// Claims the one terminal a program may take over, and opens the signal pipe; false and the
// reason in `error` when either fails (nothing is held then).
bool claim(std::string& error);
// Closes the pipe and frees the claim.
void release();

// Saves the terminal modes as the program found them, for every way out.
void save_modes();
// Puts back the saved modes (after endwin, or when curses could not start).
void restore_modes();

// Our handlers go in before curses starts, so curses leaves these signals alone.
void install_handlers();
void remove_handlers();

// Collects the terminfo strings that undo what curses did (after setupterm), for the handlers.
void build_reset_strings();

// From now on every way out gives the terminal back; `false` when it was given back another way.
void set_active(bool active);

// The key loop's sleep: signals that arrive while it sleeps are passed on through the pipe.
int pipe_fd();
void set_waiting(bool waiting);

// The signals passed on since the last call.
struct Passed {
    int quit = 0;        // the first break or termination signal, 0 for none
    bool stop = false;   // Ctrl+Z
    bool redraw = false; // a resize, or continued after a stop
};
Passed take_passed();

// Runs give_back_terminal when the program ends through exit().
void give_back_at_exit();

}  // namespace vk::term_signals
