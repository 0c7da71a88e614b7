// SPDX-License-Identifier: MIT
// The real terminal: shows the screen model through ncursesw and reads the keyboard, delivering
// keys as the PC keyboard reports them (curses_keys.h). It also owns the terminal's lifecycle: it
// takes the terminal over, and gives it back as it was on every way out (quit, break key,
// signals, crash: curses_signals.h).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "console/curses_keys.h"
#include "console/terminal.h"

namespace vk {

// The terminal's number for a PC text colour (0..15). The PC counts blue as 1 and red as 4,
// terminals the other way round. With 16 colours the bright ones are 8..15; with 8 they are
// the plain colour, drawn bold.
int terminal_colour(int pc_colour, bool sixteen_colours);

class CursesTerminal : public Terminal {
public:
    // Takes the terminal over: signal handlers first, then the locale, curses, modes and colours.
    // Only one can be open at a time. Gives null and the reason in `error` when it cannot start;
    // the terminal is then left as it was.
    static std::unique_ptr<CursesTerminal> open(std::string& error);
    // Gives the terminal back (when that has not happened already) and frees curses.
    ~CursesTerminal() override;

    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    Key wait_key(const Screen& screen) override;
    bool key_pending() override;
    Key poll_key() override;
    void drop_pending() override;

private:
    CursesTerminal() = default;

    void read_input();          // signals first, then the keys of every byte waiting, into the queue
    bool read_waiting();        // the bytes waiting on the terminal (up to a buffer), into unread_
    const std::vector<KeySequence>& known_sequences();
    void pass_on(std::vector<Key>& keys);
    void handle_signals();      // acts on the signals the handlers passed on
    void block_until_input();   // sleeps until a key or a signal arrives
    void on_resize();
    void suspend();
    void show(const Screen& screen);
    void repaint();             // the whole last model, or the small-terminal message
    void draw_cell(int row, int col, uint8_t ch, uint8_t attr);
    void draw_too_small();
    short pair_for(uint8_t attr);
    Key take();

    std::deque<Key> queue_;
    std::vector<int> unread_;   // read, not yet whole keys (a cut character, a sequence's start)
    std::vector<KeySequence> known_;  // the sequences of the terminal's keys, once asked for
    bool known_ready_ = false;
    int escape_delay_ms_ = 0;   // how long the rest of a key's sequence may take to come
    Screen model_;              // the last model handed to wait_key
    Screen shown_;              // what the terminal shows now, when shown_valid_
    bool shown_valid_ = false;
    bool too_small_ = false;
    int size_rows_ = 0;         // the terminal size the screen was last laid out for
    int size_cols_ = 0;
    bool utf8_ = true;          // the locale shows the PC glyphs; else ASCII look-alikes
    bool colours16_ = false;
    bool colour_ = false;
    std::array<bool, 257> pair_ready_{};
};

// Gives the terminal back: curses ended, the terminal modes as they were before the program
// started. Safe to call any number of times and before the terminal was ever taken over.
void give_back_terminal();

}  // namespace vk
