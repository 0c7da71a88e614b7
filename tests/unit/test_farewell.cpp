// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/curses_farewell.h"

namespace vk {
namespace {

const std::string kLine = "Thanks for using VKEDIT!   someone@example.invalid";

// What print_farewell sends to a terminal of the given type, read from the far end of a pty.
std::string through_terminal(const char* term) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return "no pty";
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    const char* old = std::getenv("TERM");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("TERM", term, 1);
    std::FILE* out = ::fdopen(slave, "w");
    print_farewell(out, kLine);
    EXPECT_EQ(std::fclose(out), 0);
    if (old != nullptr) ::setenv("TERM", saved.c_str(), 1);
    else ::unsetenv("TERM");
    std::string got;
    char buffer[512];
    pollfd p{master, POLLIN, 0};
    while (::poll(&p, 1, 200) > 0 && (p.revents & POLLIN) != 0) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    ::close(master);
    return got;
}

TEST(Farewell, WhiteOnATerminalWithColoursThenReset) {
    // 256 colours: colour 15, then the terminal's own colours again before the line end.
    EXPECT_EQ(through_terminal("xterm-256color"), "\x1b[97m" + kLine + "\x1b(B\x1b[m\r\n");
    // Eight colours: bold white.
    EXPECT_EQ(through_terminal("xterm"), "\x1b[1m\x1b[37m" + kLine + "\x1b(B\x1b[m\r\n");
    // A terminal without colours, and one nobody knows: the line as it is.
    EXPECT_EQ(through_terminal("vt100"), kLine + "\r\n");
    EXPECT_EQ(through_terminal("no-such-terminal"), kLine + "\r\n");
}

TEST(Farewell, PlainWhenNotATerminal) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    print_farewell(out, kLine);
    std::rewind(out);
    char buffer[256] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer, out);
    EXPECT_EQ(std::fclose(out), 0);
    EXPECT_EQ(std::string(buffer, n), kLine + "\n");
}

}  // namespace
}  // namespace vk
