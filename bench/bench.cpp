// Benchmarks of the key path: CPU time per key for stepping in each editor, with the screen
// model redrawn from the file on every step. Run with `make bench`.
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/console.h"
#include "console/script_terminal.h"
#include "editors/editors.h"
#include "scenario/layout.h"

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

}  // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::stoi(argv[1]) : 20000;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vkbench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::vector<char> zeros(static_cast<size_t>(vk::layout::kScenarioFileSize), 0);
        std::ofstream(dir / "BENCH.OB", std::ios::binary).write(zeros.data(), static_cast<long>(zeros.size()));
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
    std::printf("%-28s %12s %14s\n", "editor", "keys", "CPU us/key");
    for (const Bench& b : benches) {
        vk::ScriptTerminal term;
        term.type(b.setup);
        for (int i = 0; i < steps; ++i) term.key(b.step);
        vk::Console con(term);
        const double start = cpu_seconds();
        try {
            b.editor(con, "BENCH.OB");
        } catch (const vk::ScriptEnded&) {
        }
        const double spent = cpu_seconds() - start;
        std::printf("%-28s %12d %14.2f\n", b.name, steps, spent * 1e6 / steps);
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);
    return 0;
}
