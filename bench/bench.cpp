// SPDX-License-Identifier: MIT
// Benchmarks of the key path. `make bench` runs bench/run.sh, which calls this program for the
// parts that need no terminal and measures the rest through the real program in tmux.
//
//   vkbench [steps]                  CPU time per key for stepping in each editor (scripted keys):
//                                    typed one by one, the screen model drawn from the file for
//                                    every key, and typed ahead, drawn once for the last
//   vkbench direct <file> <n>        the map data walk's work done directly on a map data file:
//                                    for each of n keys one control byte written and the screen
//                                    update (about 60 bytes) sent to standard output; wall
//                                    seconds on stderr
//   vkbench startup <vkedit> <runs>  wall time from start to the title screen on a terminal of
//                                    80 x 25 (a pseudo-terminal of our own): every run, then
//                                    the median
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/console.h"
#include "console/script_terminal.h"
#include "editors/editors.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"

namespace {

double cpu_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Bench {
    const char* name;
    void (*editor)(vk::Console&, const std::string&);
    vk::Key step;      // the key that moves to the next record or location
    const char* setup;  // typed before the steps (a file name for the map data editor)
};

double wall_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The walk's work without the editor: for each of n keys, the control byte of the next location
// written, and the cells of the screen that change with it (the offset, X, Y and the control byte)
// sent to the terminal as cursor moves and text, about 60 bytes.
int direct_walk(const char* path, long count) {
    namespace G = vk::mapgrid;
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        (void)std::fprintf(stderr, "vkbench: %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    const unsigned char allied = 103;
    const double start = wall_seconds();
    for (long i = 0; i < count; ++i) {
        const int cell = static_cast<int>(i % G::kCells);
        char update[128];
        const int n =
            std::snprintf(update, sizeof update, "\x1b[3;15H%12d\x1b[5;21H%6d\x1b[5;31H%6d\x1b[7;21H%6d",
                          cell, G::x_of(cell), G::y_of(cell), allied);
        if (::pwrite(fd, &allied, 1, G::plane_offset(G::kPlaneControl, cell)) != 1 ||
            ::write(STDOUT_FILENO, update, static_cast<size_t>(n)) != n) {
            (void)std::fprintf(stderr, "vkbench: key %ld: %s\n", i, std::strerror(errno));
            ::close(fd);
            return 1;
        }
    }
    const double spent = wall_seconds() - start;
    ::close(fd);
    (void)std::fprintf(stderr, "%.6f\n", spent);
    return 0;
}

// Starts the program on a pseudo-terminal of 80 x 25 and returns the seconds until its output
// holds the title; negative when it did not come within 10 s.
double time_to_title(const char* program) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return -1;
    const std::string slave_name = ::ptsname(master);
    const double start = wall_seconds();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        const int slave = ::open(slave_name.c_str(), O_RDWR);  // the controlling terminal
        if (slave < 0) ::_exit(127);
        winsize ws{};
        ws.ws_row = 25;
        ws.ws_col = 80;
        ::ioctl(slave, TIOCSWINSZ, &ws);
        ::dup2(slave, 0);
        ::dup2(slave, 1);
        ::dup2(slave, 2);
        if (slave > 2) ::close(slave);
        ::close(master);
        ::setenv("TERM", "xterm-256color", 1);
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string seen;
    double found = -1;
    char buf[4096];
    while (found < 0 && wall_seconds() - start < 10) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<size_t>(n));
        if (seen.find("SCENARIO EDITOR") != std::string::npos) found = wall_seconds() - start;
    }
    ::kill(pid, SIGTERM);
    // Read what it writes while it gives the terminal back, until it has gone.
    for (int i = 0; i < 50; ++i) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0 && ::read(master, buf, sizeof buf) <= 0) break;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            ::close(master);
            return found;
        }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(master);
    return found;
}

int startup(const char* program, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double t = time_to_title(program);
        if (t < 0) {
            (void)std::fprintf(stderr, "vkbench: %s showed no title within 10 s\n", program);
            return 1;
        }
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    std::printf("start-up to the title screen, %d runs: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n",
                runs, times[times.size() / 2] * 1e3, times.front() * 1e3, times.back() * 1e3);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "direct") return direct_walk(argv[2], std::atol(argv[3]));
    if (argc == 4 && std::string_view(argv[1]) == "startup") return startup(argv[2], std::atoi(argv[3]));
    if (argc > 2 || (argc == 2 && std::atoi(argv[1]) <= 0)) {
        (void)std::fprintf(stderr, "usage: vkbench [steps] | direct <file> <n> | startup <vkedit> <runs>\n");
        return 2;
    }
    const int steps = argc > 1 ? std::stoi(argv[1]) : 20000;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vkbench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::vector<char> zeros(static_cast<size_t>(vk::layout::kScenarioFileSize), 0);
        std::ofstream(dir / "BENCH.OB", std::ios::binary)
            .write(zeros.data(), static_cast<long>(zeros.size()));
        std::vector<char> map(11000, 3), data(55000, 1);
        std::ofstream(dir / "VK.MAP", std::ios::binary).write(map.data(), static_cast<long>(map.size()));
        std::ofstream(dir / "BENCH.MD", std::ios::binary).write(data.data(), static_cast<long>(data.size()));
    }
    fs::current_path(dir);
    const vk::Key right{vk::kKeyRight, true};
    const Bench benches[] = {
        {"weapons (a)", vk::AFV, right, ""},          {"sub-units (b)", vk::SUB, right, ""},
        {"divisions (c)", vk::DIV, right, ""},        {"corps & divisions (d)", vk::C, right, ""},
        {"unit counters (e)", vk::U, right, ""},      {"HQ (f)", vk::HQ, right, ""},
        {"aircraft (g)", vk::AC, right, ""},          {"air units (h)", vk::AG, right, ""},
        {"leaders (i)", vk::CDR, right, ""},          {"cities (j)", vk::CITY, right, ""},
        {"factories (k)", vk::F, right, ""},          {"pools (l), redraw", vk::P, vk::Key{'{', false}, ""},
        {"scenario data (m), redraw", vk::SCN, vk::Key{'{', false}, ""},
        {"map terrain (n), next X", vk::EDITMAP, vk::Key{'x', false}, ""},
        {"map data (o), convert v", vk::MAP, vk::Key{'v', false}, "BENCH.MD\r"},
    };
    std::printf("%-28s %8s %16s %16s\n", "editor", "keys", "one by one us", "typed ahead us");
    for (const Bench& b : benches) {
        double per_key[2] = {0, 0};
        for (int ahead = 0; ahead < 2; ++ahead) {
            vk::ScriptTerminal term;
            term.typed_ahead(ahead != 0);
            term.type(b.setup);
            for (int i = 0; i < steps; ++i) term.key(b.step);
            vk::Console con(term);
            const double start = cpu_seconds();
            try {
                b.editor(con, "BENCH.OB");
            } catch (const vk::ScriptEnded&) {
            }
            per_key[ahead] = (cpu_seconds() - start) * 1e6 / steps;
        }
        std::printf("%-28s %8d %16.2f %16.2f\n", b.name, steps, per_key[0], per_key[1]);
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return 0;
}
