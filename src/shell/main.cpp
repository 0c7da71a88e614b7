// Program entry: takes the terminal over, runs the shell, gives the terminal back and leaves the
// farewell line on the normal screen. Command-line arguments are not read.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "shell/shell.h"

int main() {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        std::fputs("vkedit: no terminal: run it in a terminal "
                   "(standard input and output must be a terminal)\n",
                   stderr);
        return 1;
    }
    std::string error;
    std::unique_ptr<vk::CursesTerminal> terminal = vk::CursesTerminal::open(error);
    if (!terminal) {
        std::fprintf(stderr, "vkedit: %s\n", error.c_str());
        return 1;
    }
    std::string farewell;
    {
        vk::Console console(*terminal);
        farewell = vk::run_shell(console);
    }
    terminal.reset();  // gives the terminal back before the farewell is printed
    std::fwrite(farewell.data(), 1, farewell.size(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
