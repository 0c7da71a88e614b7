// The terminal layer: curses setup and teardown, key decoding, drawing the model, and the signal
// handling that makes sure the terminal is given back on every way out.
//
// Signals: the handlers never call curses. While the key loop sleeps in poll(), a handler only
// writes the signal's number into a pipe and the loop acts on it (Ctrl+C, SIGTERM and SIGHUP
// end the program through endwin; SIGWINCH redraws; SIGTSTP suspends). A break or termination
// signal that arrives while the program is busy, and every crash, takes the emergency way out
// in the handler itself: the terminal's own reset strings and the saved terminal modes, written
// with async-signal-safe calls only.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include "console/curses_terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "scenario/cp437.h"

// Last: it defines a macro for every capability name (lines, columns, ...).
#include <term.h>

namespace vk {
namespace {

// ---- Key decoding ----

std::optional<Key> scan(int code) { return Key{code, true}; }

std::optional<Key> decode_function_key(int n) {
    if (n >= 1 && n <= 10) return scan(58 + n);    // F1..F10: 59..68
    if (n == 11 || n == 12) return scan(122 + n);  // F11, F12: 133, 134
    if (n >= 13 && n <= 22) return scan(71 + n);   // Shift+F1..F10: 84..93
    if (n == 23 || n == 24) return scan(112 + n);  // Shift+F11, F12: 135, 136
    if (n >= 25 && n <= 34) return scan(69 + n);   // Ctrl+F1..F10: 94..103
    if (n == 35 || n == 36) return scan(102 + n);  // Ctrl+F11, F12: 137, 138
    if (n >= 49 && n <= 58) return scan(55 + n);   // Alt+F1..F10: 104..113
    if (n == 59 || n == 60) return scan(80 + n);   // Alt+F11, F12: 139, 140
    return std::nullopt;
}

std::optional<Key> decode_curses_key(wint_t ch) {
    switch (ch) {
        case KEY_UP: return scan(72);
        case KEY_DOWN: return scan(80);
        case KEY_LEFT: return scan(75);
        case KEY_RIGHT: return scan(77);
        case KEY_HOME: case KEY_A1: case KEY_FIND: return scan(71);
        case KEY_END: case KEY_C1: case KEY_SELECT: return scan(79);
        case KEY_PPAGE: case KEY_A3: return scan(73);
        case KEY_NPAGE: case KEY_C3: return scan(81);
        case KEY_B2: return scan(76);  // the keypad's centre key
        case KEY_IC: return scan(82);
        case KEY_DC: return scan(83);
        case KEY_BTAB: return scan(15);
        case KEY_ENTER: return Key{13, false};
        case KEY_BACKSPACE: return Key{8, false};
        default: break;
    }
    if (ch >= static_cast<wint_t>(KEY_F0) && ch <= static_cast<wint_t>(KEY_F(63)))
        return decode_function_key(static_cast<int>(ch) - KEY_F0);
    return std::nullopt;
}

std::optional<Key> decode_character(wint_t ch) {
    switch (ch) {
        case 27: return Key{27, false};
        case 13: case 10: return Key{13, false};
        case 8: case 127: return Key{8, false};
        default: break;
    }
    if (ch == 0) return std::nullopt;
    if (ch < 32) return Key{static_cast<int>(ch), false};  // Tab and the Ctrl+letter codes
    if (auto byte = cp437::from_unicode(static_cast<char32_t>(ch))) return Key{*byte, false, *byte < 32};
    return std::nullopt;
}

constexpr uint8_t kWhiteAttr = 15;

// ---- What the signal handlers may touch ----

volatile sig_atomic_t g_active = 0;   // the terminal is taken over and must be given back
volatile sig_atomic_t g_waiting = 0;  // the key loop sleeps in poll(): pass signals on
int g_pipe[2] = {-1, -1};             // signal numbers, from the handlers to the key loop
termios g_tty_in{};
termios g_tty_out{};
bool g_have_tty_in = false;
bool g_have_tty_out = false;
char g_reset[256];                    // the terminal's own strings that undo curses
size_t g_reset_len = 0;

bool g_open = false;
bool g_atexit_registered = false;

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kPassedSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
constexpr int kAllSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT,
                               SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
constexpr size_t kSignalCount = std::size(kAllSignals);
struct sigaction g_previous[kSignalCount];

size_t signal_index(int sig) {
    for (size_t i = 0; i < kSignalCount; ++i)
        if (kAllSignals[i] == sig) return i;
    return 0;
}

// Async-signal-safe: the reset strings, then the modes the terminal had before we started.
void restore_in_handler() {
    if (!g_active) return;
    g_active = 0;
    size_t done = 0;
    while (done < g_reset_len) {
        ssize_t n = write(STDOUT_FILENO, g_reset + done, g_reset_len - done);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (g_have_tty_out) tcsetattr(STDOUT_FILENO, TCSANOW, &g_tty_out);
    if (g_have_tty_in) tcsetattr(STDIN_FILENO, TCSANOW, &g_tty_in);
}

void pass_on(int sig) {
    int saved = errno;
    unsigned char byte = static_cast<unsigned char>(sig);
    ssize_t n = write(g_pipe[1], &byte, 1);
    (void)n;
    errno = saved;
}

void on_quit_signal(int sig) {
    if (g_waiting) {
        pass_on(sig);
        return;
    }
    restore_in_handler();
    _exit(128 + sig);
}

void on_passed_signal(int sig) { pass_on(sig); }

void on_crash_signal(int sig, siginfo_t* info, void*) {
    restore_in_handler();
    // Hand the signal to whoever had it before (the default action, or a sanitizer's report).
    sigaction(sig, &g_previous[signal_index(sig)], nullptr);
    bool fault = sig != SIGABRT && sig != SIGQUIT && info != nullptr && info->si_code > 0;
    // A fault happens again when the instruction is retried; anything else is raised anew and
    // arrives as soon as this handler returns.
    if (!fault) raise(sig);
}

// A signal that the parent left ignored (nohup, a shell without job control) stays ignored.
bool left_ignored(int sig) {
    if (sig != SIGINT && sig != SIGHUP && sig != SIGQUIT && sig != SIGTSTP) return false;
    struct sigaction current{};
    return sigaction(sig, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
           current.sa_handler == SIG_IGN;
}

void install(int sig, const struct sigaction& sa) {
    struct sigaction& previous = g_previous[signal_index(sig)];
    if (left_ignored(sig)) {
        sigaction(sig, nullptr, &previous);
        return;
    }
    sigaction(sig, &sa, &previous);
}

// A write past the file-size limit fails with EFBIG, and the editor says so, instead of ending
// the program with the terminal still in its mode.
struct sigaction g_previous_xfsz{};

void install_handlers() {
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &g_previous_xfsz);
    struct sigaction sa{};
    sigfillset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sa.sa_handler = on_quit_signal;
    for (int sig : kQuitSignals) install(sig, sa);
    sa.sa_handler = on_passed_signal;
    for (int sig : kPassedSignals) install(sig, sa);
    struct sigaction crash{};
    sigemptyset(&crash.sa_mask);
    crash.sa_flags = SA_SIGINFO;
    crash.sa_sigaction = on_crash_signal;
    for (int sig : kCrashSignals) install(sig, crash);
}

void remove_handlers() {
    for (size_t i = 0; i < kSignalCount; ++i) sigaction(kAllSignals[i], &g_previous[i], nullptr);
    sigaction(SIGXFSZ, &g_previous_xfsz, nullptr);
}

void block_signals(sigset_t& old) {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kQuitSignals) sigaddset(&set, sig);
    for (int sig : kPassedSignals) sigaddset(&set, sig);
    sigprocmask(SIG_BLOCK, &set, &old);
}

// Appends a terminfo string, leaving out its padding ("$<5>"), which only matters to slow lines.
void add_reset_string(const char* name) {
    char* cap = tigetstr(name);
    if (cap == nullptr || cap == reinterpret_cast<char*>(-1)) return;
    for (const char* p = cap; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        if (g_reset_len + 1 < sizeof g_reset) g_reset[g_reset_len++] = *p;
    }
}

void build_reset_strings() {
    g_reset_len = 0;
    g_reset[g_reset_len++] = '\x18';  // CAN: ends an escape sequence that curses left half written
    add_reset_string("sgr0");
    add_reset_string("op");
    add_reset_string("cnorm");
    add_reset_string("rmkx");
    char* rmcup = tigetstr("rmcup");
    if (rmcup != nullptr && rmcup != reinterpret_cast<char*>(-1)) {
        add_reset_string("rmcup");
    } else {
        add_reset_string("cr");
        add_reset_string("nel");
    }
}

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

std::optional<Key> decode_key(int status, wint_t ch) {
    if (status == KEY_CODE_YES) return decode_curses_key(ch);
    if (status == OK) return decode_character(ch);
    return std::nullopt;
}

int terminal_colour(int pc_colour, bool sixteen_colours) {
    int base = pc_colour & 7;
    int swapped = ((base & 1) << 2) | (base & 2) | ((base & 4) >> 2);  // PC blue 1 = red 1 here
    if (sixteen_colours && (pc_colour & 8) != 0) swapped += 8;
    return swapped;
}

void give_back_terminal() {
    if (!g_active) return;
    sigset_t old;
    block_signals(old);
    g_active = 0;
    endwin();
    if (g_have_tty_out) tcsetattr(STDOUT_FILENO, TCSADRAIN, &g_tty_out);
    if (g_have_tty_in) tcsetattr(STDIN_FILENO, TCSADRAIN, &g_tty_in);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error) {
    if (g_open) {
        error = "the terminal is already in use";
        return nullptr;
    }
    if (pipe(g_pipe) != 0) {
        error = std::string("cannot set up the signal pipe: ") + std::strerror(errno);
        return nullptr;
    }
    for (int fd : g_pipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    g_have_tty_in = tcgetattr(STDIN_FILENO, &g_tty_in) == 0;
    g_have_tty_out = tcgetattr(STDOUT_FILENO, &g_tty_out) == 0;

    // Our handlers go in before curses starts: curses then leaves these signals alone.
    install_handlers();
    std::setlocale(LC_ALL, "");
    std::unique_ptr<CursesTerminal> term(new CursesTerminal());
    term->utf8_ = locale_is_utf8();

    g_active = 1;
    use_tioctl(TRUE);  // the real window size wins over LINES and COLUMNS in the environment
    const char* why = unusable_terminal();
    SCREEN* screen = why == nullptr ? newterm(nullptr, stdout, stdin) : nullptr;
    if (screen == nullptr) {
        g_active = 0;
        if (g_have_tty_out) tcsetattr(STDOUT_FILENO, TCSADRAIN, &g_tty_out);
        if (g_have_tty_in) tcsetattr(STDIN_FILENO, TCSADRAIN, &g_tty_in);
        remove_handlers();
        for (int& fd : g_pipe) {
            close(fd);
            fd = -1;
        }
        const char* name = std::getenv("TERM");
        error = std::string("cannot use the terminal type '") + (name ? name : "") + "': " +
                (why ? why : "curses cannot start on it");
        return nullptr;
    }
    set_term(screen);
    build_reset_strings();
    set_escape_delay();
    cbreak();  // Ctrl+C and Ctrl+Z stay signals, in line entries too
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);  // reads never block; the key loop sleeps in poll() instead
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

    g_open = true;
    if (!g_atexit_registered) {
        std::atexit(give_back_terminal);
        g_atexit_registered = true;
    }
    term->size_rows_ = LINES;
    term->size_cols_ = COLS;
    term->too_small_ = LINES < kRows || COLS < kCols;
    term->repaint();
    return term;
}

CursesTerminal::~CursesTerminal() {
    give_back_terminal();
    remove_handlers();
    for (int& fd : g_pipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    g_open = false;
}

// ---- Keys ----

Key CursesTerminal::take() {
    Key key = queue_.front();
    queue_.pop_front();
    return key;
}

void CursesTerminal::read_input() {
    handle_signals();
    for (;;) {
        wint_t ch = 0;
        int status = wget_wch(stdscr, &ch);
        if (status == ERR) break;
        if (status == KEY_CODE_YES && ch == KEY_RESIZE) {
            if (LINES != size_rows_ || COLS != size_cols_) on_resize();
            continue;
        }
        std::optional<Key> key = decode_key(status, ch);
        if (!key) {
            if (status == OK && ch >= 0x20) beep();  // a character the PC set cannot hold
            continue;
        }
        if (too_small_) continue;  // nothing is passed on until the screen fits
        queue_.push_back(*key);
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
    flushinp();
    queue_.clear();
}

Key CursesTerminal::wait_key(const Screen& screen) {
    if (queue_.empty()) read_input();
    if (!queue_.empty()) return take();  // keys already typed: no frame in between
    model_ = screen;
    show(model_);
    for (;;) {
        block_until_input();
        read_input();
        if (!queue_.empty()) return take();
    }
}

void CursesTerminal::block_until_input() {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_pipe[0], POLLIN, 0}};
    g_waiting = 1;
    int n = poll(fds, 2, -1);
    g_waiting = 0;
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
    int quit = 0;
    bool stop = false;
    bool redraw = false;
    unsigned char buf[64];
    ssize_t n;
    while ((n = read(g_pipe[0], buf, sizeof buf)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            int sig = buf[i];
            if (sig == SIGTSTP) stop = true;
            else if (sig == SIGWINCH || sig == SIGCONT) redraw = true;
            else if (quit == 0) quit = sig;
        }
    }
    if (quit != 0) quit_on_signal(quit);
    if (stop) suspend();
    if (stop || redraw) on_resize();
}

void CursesTerminal::suspend() {
    endwin();
    struct sigaction dfl{};
    struct sigaction ours{};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    raise(SIGTSTP);  // stops here until the shell continues us
    sigaction(SIGTSTP, &ours, nullptr);
    // Continued in the background (bg), or never stopped (no job control, or the stop does not
    // hold): draw nothing until the terminal is ours again.
    pid_t front;
    while ((front = tcgetpgrp(STDIN_FILENO)) != -1 && front != getpgrp()) poll(nullptr, 0, 200);
    // The next refresh takes the terminal over again; on_resize repaints everything.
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
