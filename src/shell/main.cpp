// SPDX-License-Identifier: MIT
// Program entry: reads the command line, takes the terminal over, runs the shell, gives the
// terminal back and leaves the farewell line on the normal screen.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/curses_farewell.h"
#include "console/curses_terminal.h"
#include "scenario/write_policy.h"
#include "shell/options.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    const vk::CommandLine command = vk::parse_command_line(argc, argv);
    if (!command.run) {
        (void)std::fputs(command.out.c_str(), stdout);
        (void)std::fputs(command.err.c_str(), stderr);
        return std::fflush(stdout) == 0 ? command.status : 1;
    }
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        (void)std::fputs(
            "vkedit: no terminal: run it in a terminal "
            "(standard input and output must be a terminal)\n",
            stderr);
        return 1;
    }
    vk::set_write_policy({.read_only = command.options.read_only, .backup = command.options.backup});
    std::string error;
    std::unique_ptr<vk::CursesTerminal> terminal = vk::CursesTerminal::open(error);
    if (!terminal) {
        (void)std::fprintf(stderr, "vkedit: %s\n", error.c_str());
        return 1;
    }
    std::string farewell;
    {
        vk::Console console(*terminal);
        farewell = vk::run_shell(console, command.options.file);
    }
    terminal.reset();  // gives the terminal back before the farewell is printed
    vk::print_farewell(stdout, farewell);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
