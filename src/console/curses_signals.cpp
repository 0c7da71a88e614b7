// SPDX-License-Identifier: MIT
// Signal handling and giving the terminal back: the handlers, the pipe to the key loop, the
// saved terminal modes and the reset strings. See curses_signals.h.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include "console/curses_signals.h"

#include <curses.h>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "console/curses_terminal.h"

// Last: it defines a macro for every capability name (lines, columns, ...).
#include <term.h>

namespace vk {
namespace {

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

// A write past the file-size limit fails with EFBIG, and the editor says so, instead of ending
// the program with the terminal still in its mode.
struct sigaction g_previous_xfsz{};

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
    if (!fault) (void)raise(sig);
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

void close_pipe() {
    for (int& fd : g_pipe) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
}

}  // namespace

namespace term_signals {

bool claim(std::string& error) {
    if (g_open) {
        error = "the terminal is already in use";
        return false;
    }
    if (pipe(g_pipe) != 0) {
        error = std::string("cannot set up the signal pipe: ") + std::strerror(errno);
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    for (int fd : g_pipe) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    g_open = true;
    return true;
}

void release() {
    close_pipe();
    g_open = false;
}

void save_modes() {
    g_have_tty_in = tcgetattr(STDIN_FILENO, &g_tty_in) == 0;
    g_have_tty_out = tcgetattr(STDOUT_FILENO, &g_tty_out) == 0;
}

void restore_modes() {
    if (g_have_tty_out) tcsetattr(STDOUT_FILENO, TCSADRAIN, &g_tty_out);
    if (g_have_tty_in) tcsetattr(STDIN_FILENO, TCSADRAIN, &g_tty_in);
}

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

void set_active(bool active) { g_active = active ? 1 : 0; }

int pipe_fd() { return g_pipe[0]; }

void set_waiting(bool waiting) { g_waiting = waiting ? 1 : 0; }

Passed take_passed() {
    Passed passed;
    unsigned char buf[64];
    ssize_t n;
    while ((n = read(g_pipe[0], buf, sizeof buf)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            int sig = buf[i];
            if (sig == SIGTSTP) passed.stop = true;
            else if (sig == SIGWINCH || sig == SIGCONT) passed.redraw = true;
            else if (passed.quit == 0) passed.quit = sig;
        }
    }
    return passed;
}

void give_back_at_exit() {
    if (g_atexit_registered) return;
    g_atexit_registered = std::atexit(give_back_terminal) == 0;  // tried again on the next call if not
}

}  // namespace term_signals

void give_back_terminal() {
    if (!g_active) return;
    sigset_t old;
    block_signals(old);
    g_active = 0;
    endwin();
    term_signals::restore_modes();
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace vk
