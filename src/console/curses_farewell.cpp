// SPDX-License-Identifier: MIT
#include "console/curses_farewell.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <string>

namespace vk {

namespace {

// Where tputs hands the bytes of a capability, one at a time.
std::string* g_sink = nullptr;

int collect(int c) {
    g_sink->push_back(static_cast<char>(c));
    return c;
}

// A capability of the current terminal description, null when it has none.
const char* capability(const char* name) {
    char* cap = tigetstr(name);
    return cap == nullptr || cap == reinterpret_cast<char*>(-1) ? nullptr : cap;
}

// The strings that turn white on and back off, empty when the terminal cannot.
struct WhiteOnOff {
    std::string on;
    std::string off;
};

// Adds what the terminal is sent for a capability, padding included.
void emit(std::string& into, const char* cap) {
    if (cap == nullptr) return;
    g_sink = &into;
    tputs(cap, 1, collect);
    g_sink = nullptr;
}

WhiteOnOff white_for(int fd) {
    WhiteOnOff w;
    int status = 0;
    if (setupterm(nullptr, fd, &status) != OK) return w;
    const int colours = tigetnum("colors");
    const char* setaf = capability("setaf");
    const char* sgr0 = capability("sgr0");
    if (setaf != nullptr && sgr0 != nullptr && colours >= 8) {
        if (colours < 16) emit(w.on, capability("bold"));
        emit(w.on, tiparm(setaf, colours >= 16 ? 15 : 7));
        emit(w.off, sgr0);
    }
    del_curterm(cur_term);
    return w;
}

}  // namespace

void print_farewell(std::FILE* out, std::string_view line) {
    WhiteOnOff w;
    if (::isatty(::fileno(out)) == 1) w = white_for(::fileno(out));
    (void)std::fwrite(w.on.data(), 1, w.on.size(), out);
    (void)std::fwrite(line.data(), 1, line.size(), out);
    (void)std::fwrite(w.off.data(), 1, w.off.size(), out);
    (void)std::fputc('\n', out);
}

}  // namespace vk
