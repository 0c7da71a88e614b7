// SPDX-License-Identifier: MIT
// The real terminal's setup and drawing: curses started and ended, the key loop's sleep, and the
// screen model drawn with the PC glyphs in the 16 colours. Keys are decoded in curses_keys.cpp;
// signals and the emergency way out are in curses_signals.cpp.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include "console/curses_terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "console/curses_keys.h"
#include "console/curses_signals.h"
#include "scenario/cp437.h"

// Last: it defines a macro for every capability name (lines, columns, ...).
#include <term.h>

namespace vk {
namespace {

constexpr uint8_t kWhiteAttr = 15;

// Why the terminal named by TERM cannot show a full screen, or null when it can.
const char* unusable_terminal() {
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK)
        return status == -1 ? "no terminal descriptions are installed" : "it is not known here";
    const char* needed[] = {"cup", "clear"};
    const char* missing = nullptr;
    for (const char* name : needed) {
        char* cap = tigetstr(name);
        if (cap == nullptr || cap == reinterpret_cast<char*>(-1)) missing = "it cannot place the cursor";
    }
    del_curterm(cur_term);
    return missing;
}

bool locale_is_utf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
}

void set_escape_delay() {
    // Without this, curses waits a whole second after Esc to see whether a key sequence follows.
    const char* env = std::getenv("ESCDELAY");
    if (env != nullptr && *env != '\0') {
        char* end = nullptr;
        long value = std::strtol(env, &end, 10);
        if (*end == '\0' && value >= 0 && value <= 10000) {
            set_escdelay(static_cast<int>(value));
            return;
        }
    }
    set_escdelay(25);
}

// End the program on a break or termination signal, or when the terminal has gone away.
[[noreturn]] void quit_on_signal(int sig) {
    give_back_terminal();
    std::exit(128 + sig);
}

// Splits a text into lines of at most `width` characters at the spaces.
std::vector<std::string> wrap_words(std::string_view text, int width) {
    std::vector<std::string> out;
    std::string line;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
            out.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) out.push_back(line);
    for (std::string& l : out)
        if (static_cast<int>(l.size()) > width) l.resize(static_cast<size_t>(std::max(width, 0)));
    return out;
}

}  // namespace

int terminal_colour(int pc_colour, bool sixteen_colours) {
    int base = pc_colour & 7;
    int swapped = ((base & 1) << 2) | (base & 2) | ((base & 4) >> 2);  // PC blue 1 = red 1 here
    if (sixteen_colours && (pc_colour & 8) != 0) swapped += 8;
    return swapped;
}

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error) {
    if (!term_signals::claim(error)) return nullptr;
    term_signals::save_modes();

    // Our handlers go in before curses starts: curses then leaves these signals alone.
    term_signals::install_handlers();
    (void)std::setlocale(LC_ALL, "");
    std::unique_ptr<CursesTerminal> term(new CursesTerminal());
    term->utf8_ = locale_is_utf8();

    term_signals::set_active(true);
    use_tioctl(TRUE);  // the real window size wins over LINES and COLUMNS in the environment
    const char* why = unusable_terminal();
    SCREEN* screen = why == nullptr ? newterm(nullptr, stdout, stdin) : nullptr;
    if (screen == nullptr) {
        term_signals::set_active(false);
        term_signals::restore_modes();
        // The destructor of `term` removes the handlers and frees the claim.
        const char* name = std::getenv("TERM");
        error = std::string("cannot use the terminal type '") + (name ? name : "") + "': " +
                (why ? why : "curses cannot start on it");
        return nullptr;
    }
    set_term(screen);
    term_signals::build_reset_strings();
    set_escape_delay();
    cbreak();  // Ctrl+C and Ctrl+Z stay signals, in line entries too
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);  // the terminal sends its keys in application mode, where it has one
    // The keys are read and decoded here, not by curses: all the bytes waiting in one read.
    term->escape_delay_ms_ = get_escdelay();
    curs_set(1);
    if (has_colors()) {
        start_color();
        term->colour_ = true;
        term->colours16_ = COLORS >= 16;
    }
    cchar_t blank;
    wchar_t space[2] = {L' ', L'\0'};
    setcchar(&blank, space, A_NORMAL, term->pair_for(kClearedAttr), nullptr);
    wbkgrndset(stdscr, &blank);  // erased cells are light grey on black, never the default colours

    term_signals::give_back_at_exit();
    term->size_rows_ = LINES;
    term->size_cols_ = COLS;
    term->too_small_ = LINES < kRows || COLS < kCols;
    term->repaint();
    return term;
}

CursesTerminal::~CursesTerminal() {
    give_back_terminal();
    term_signals::remove_handlers();
    term_signals::release();
}

// ---- Keys ----

Key CursesTerminal::take() {
    Key key = queue_.front();
    queue_.pop_front();
    return key;
}

bool CursesTerminal::read_waiting() {
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0 || waiting <= 0) return false;
    unsigned char bytes[4096];
    const ssize_t got = read(STDIN_FILENO, bytes, std::min(sizeof bytes, static_cast<size_t>(waiting)));
    if (got <= 0) return false;
    unread_.insert(unread_.end(), bytes, bytes + got);
    return true;
}

const std::vector<KeySequence>& CursesTerminal::known_sequences() {
    if (!known_ready_) {
        known_ = terminal_key_sequences();
        known_ready_ = true;
    }
    return known_;
}

void CursesTerminal::pass_on(std::vector<Key>& keys) {
    if (too_small_) return;  // nothing is passed on until the screen fits
    for (Key& key : keys) queue_.push_back(std::move(key));
}

void CursesTerminal::read_input() {
    handle_signals();
    // A UTF-8 character is put together from its bytes whatever the locale, so that none is lost
    // where the locale cannot decode it, and its bytes stay as sent.
    if (!read_waiting()) return;
    for (;;) {
        std::vector<Key> keys = decode_input(unread_, known_sequences(), true);
        pass_on(keys);
        if (!unfinished_sequence(unread_)) return;
        // The start of a key's sequence: the rest may follow within the escape delay, else the
        // start alone is decoded (a lone Esc is Esc).
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (poll(&in, 1, escape_delay_ms_) > 0 && read_waiting()) continue;
        keys = decode_input(unread_, known_sequences(), false);
        pass_on(keys);
        return;
    }
}

bool CursesTerminal::key_pending() {
    if (queue_.empty()) read_input();
    return !queue_.empty();
}

Key CursesTerminal::poll_key() {
    if (!key_pending()) return Key{};
    return take();
}

void CursesTerminal::drop_pending() {
    handle_signals();
    tcflush(STDIN_FILENO, TCIFLUSH);
    queue_.clear();
    unread_.clear();
}

Key CursesTerminal::wait_key(const Screen& screen) {
    if (queue_.empty()) read_input();
    if (!queue_.empty()) return take();  // keys already typed: no frame in between
    model_ = screen;
    show(model_);
    known_sequences();  // asked for while the program would wait anyway, not before the first screen
    for (;;) {
        block_until_input();
        read_input();
        if (!queue_.empty()) return take();
    }
}

void CursesTerminal::block_until_input() {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {term_signals::pipe_fd(), POLLIN, 0}};
    term_signals::set_waiting(true);
    int n = poll(fds, 2, -1);
    term_signals::set_waiting(false);
    if (n <= 0) return;  // a signal; its number is in the pipe
    if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) quit_on_signal(SIGHUP);
    if ((fds[0].revents & POLLIN) != 0) {
        int waiting = 0;
        // Readable with nothing to read: the end of input, the terminal is gone.
        if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0) quit_on_signal(SIGHUP);
        // Sent to the background (bg after Ctrl+Z): reads would fail at once, again and again.
        // Stop until the shell brings us back.
        if (tcgetpgrp(STDIN_FILENO) != getpgrp()) {
            suspend();
            on_resize();
        }
    }
}

void CursesTerminal::handle_signals() {
    const term_signals::Passed passed = term_signals::take_passed();
    if (passed.quit != 0) quit_on_signal(passed.quit);
    if (passed.stop) suspend();
    if (passed.stop || passed.redraw) on_resize();
}

void CursesTerminal::suspend() {
    endwin();
    struct sigaction dfl{};
    struct sigaction ours{};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    (void)raise(SIGTSTP);  // stops here until the shell continues us
    // cppcheck-suppress unreachableCode ; raise returns once the shell continues the program
    sigaction(SIGTSTP, &ours, nullptr);
    // Continued in the background (bg), or never stopped (no job control, or the stop does not
    // hold): draw nothing until the terminal is ours again.
    pid_t front;
    while ((front = tcgetpgrp(STDIN_FILENO)) != -1 && front != getpgrp()) poll(nullptr, 0, 200);
    // The next refresh takes the terminal over again; on_resize repaints everything. The keys'
    // application mode, which the stop gave back, is asked for again.
    keypad(stdscr, TRUE);
}

// ---- Drawing ----

void CursesTerminal::on_resize() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    size_rows_ = LINES;
    size_cols_ = COLS;
    too_small_ = LINES < kRows || COLS < kCols;
    clearok(curscr, TRUE);
    repaint();
}

void CursesTerminal::repaint() {
    werase(stdscr);
    shown_valid_ = false;
    if (too_small_) {
        draw_too_small();
        return;
    }
    show(model_);
}

void CursesTerminal::draw_too_small() {
    // One sentence a line where the width allows, words wrapped where it does not.
    const std::string parts[] = {
        "VKEDIT needs a terminal of at least " + std::to_string(kCols) + " x " +
            std::to_string(kRows) + ";",
        "this one is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
        "Please enlarge it.",
    };
    std::vector<std::string> text;
    for (const std::string& part : parts)
        for (std::string& line : wrap_words(part, COLS)) text.push_back(std::move(line));
    wattr_set(stdscr, colour_ && !colours16_ ? A_BOLD : A_NORMAL, pair_for(kWhiteAttr), nullptr);
    for (size_t i = 0; i < text.size() && static_cast<int>(i) < LINES; ++i)
        mvwaddnstr(stdscr, static_cast<int>(i), 0, text[i].c_str(), COLS);
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    wmove(stdscr, std::min(static_cast<int>(text.size()), LINES - 1), 0);
    wrefresh(stdscr);
}

short CursesTerminal::pair_for(uint8_t attr) {
    if (!colour_) return 0;
    int fg = attr & 15;
    int bg = attr >> 4;
    int pair = attr + 1;
    if (pair >= COLOR_PAIRS) {  // few pairs: every foreground on black still has its own
        pair = fg + 1;
        bg = 0;
    }
    if (pair >= COLOR_PAIRS) return 0;
    if (!pair_ready_[static_cast<size_t>(pair)]) {
        init_pair(static_cast<short>(pair), static_cast<short>(terminal_colour(fg, colours16_)),
                  static_cast<short>(terminal_colour(bg, colours16_)));
        pair_ready_[static_cast<size_t>(pair)] = true;
    }
    return static_cast<short>(pair);
}

void CursesTerminal::draw_cell(int row, int col, uint8_t ch, uint8_t attr) {
    wchar_t glyph[2] = {0, 0};
    glyph[0] = utf8_ ? static_cast<wchar_t>(cp437::to_unicode(ch))
                     : static_cast<wchar_t>(cp437::ascii_lookalike(ch));
    attr_t look = A_NORMAL;
    if (!colours16_ && (attr & 8) != 0) look = A_BOLD;  // bright colours on an 8-colour terminal
    if (!colour_ && (attr >> 4) != 0) look |= A_REVERSE;
    cchar_t cell;
    setcchar(&cell, glyph, look, pair_for(attr), nullptr);
    mvwadd_wch(stdscr, row, col, &cell);  // the last cell reports an error but is written
}

void CursesTerminal::show(const Screen& screen) {
    if (too_small_) return;  // the message stays until the terminal is large enough
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            const ScreenCell& cell = screen.at(r, c);
            if (shown_valid_ && cell == shown_.at(r, c)) continue;
            draw_cell(r, c, cell.ch, cell.attr);
        }
    }
    shown_ = screen;
    shown_valid_ = true;
    wmove(stdscr, std::clamp(screen.row, 0, kRows - 1), std::clamp(screen.col, 0, kCols - 1));
    wrefresh(stdscr);
}

}  // namespace vk
