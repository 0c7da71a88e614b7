// SPDX-License-Identifier: MIT
#include "scenario/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace vk {

namespace {

// The temporary file of the write under way, removed by the signal handlers below before the
// program ends. A fixed buffer: the handlers may only read it.
char g_temp_path[4096];
volatile sig_atomic_t g_temp_set = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

void remove_temp_and_end(int sig) {
    if (g_temp_set != 0) ::unlink(g_temp_path);
    (void)std::signal(sig, SIG_DFL);
    (void)::raise(sig);
}

// While it lives, an ending signal left to its default action removes the temporary file before the
// program ends with it.
class TempGuard {
public:
    explicit TempGuard(const std::string& path) {
        if (path.size() >= sizeof g_temp_path) return;
        std::memcpy(g_temp_path, path.c_str(), path.size() + 1);
        struct sigaction act {};
        act.sa_handler = remove_temp_and_end;
        sigemptyset(&act.sa_mask);
        for (size_t i = 0; i < std::size(kEndingSignals); ++i) {
            ::sigaction(kEndingSignals[i], nullptr, &old_[i]);
            // Only a signal left to its default action is taken over: one the program ignores stays
            // ignored, and one it handles keeps its own handler (vkedit's gives the terminal back).
            if (old_[i].sa_handler != SIG_DFL || (old_[i].sa_flags & SA_SIGINFO) != 0) continue;
            ::sigaction(kEndingSignals[i], &act, nullptr);
        }
        g_temp_set = 1;
        armed_ = true;
    }
    ~TempGuard() {
        if (!armed_) return;
        for (size_t i = 0; i < std::size(kEndingSignals); ++i)
            ::sigaction(kEndingSignals[i], &old_[i], nullptr);
        g_temp_set = 0;
    }
    TempGuard(const TempGuard&) = delete;
    TempGuard& operator=(const TempGuard&) = delete;

private:
    struct sigaction old_[std::size(kEndingSignals)]{};
    bool armed_ = false;
};

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The path a symbolic link leads to, followed to its end; the path itself when it is no link.
// A link whose target does not exist yet leads to that target's name.
std::string followed(const std::string& path) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return at;
        std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096), '\0');
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0) return at;
        target.resize(static_cast<size_t>(n));
        if (!target.empty() && target[0] != '/') {
            const size_t slash = at.rfind('/');
            if (slash != std::string::npos) target.insert(0, at, 0, slash + 1);
        }
        at = target;
    }
    return at;
}

bool fail(std::string& error, int number) {
    error = std::strerror(number);
    return false;
}

bool write_direct(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(error, errno);
    const bool ok = write_all(fd, bytes);
    const int e = errno;
    if (::close(fd) != 0 && ok) return fail(error, errno);
    return ok || fail(error, e);
}

}  // namespace

bool write_all(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

std::optional<FileIdentity> identity_of(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

std::optional<std::string> output_among_inputs(const std::string& output,
                                               const std::vector<std::string>& inputs) {
    const std::optional<FileIdentity> out = identity_of(output);
    if (!out) return std::nullopt;
    for (const std::string& input : inputs)
        if (identity_of(input) == out) return input;
    return std::nullopt;
}

bool write_whole_file(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string target = followed(path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode)) return fail(error, EISDIR);
        return write_direct(target, bytes, error);
    }
    const mode_t mode = exists ? (info.st_mode & 07777) : new_file_mode();
    const int e = replace_through_temporary(target, mode, [&](int fd) { return write_all(fd, bytes); });
    return e == 0 || fail(error, e);
}

int replace_through_temporary(const std::string& target, mode_t mode, const std::function<bool(int)>& fill) {
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    const TempGuard guard(temp);
    bool ok = fill(fd) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int e = ok ? 0 : (errno != 0 ? errno : EIO);
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        e = errno;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok ? 0 : e;
}

}  // namespace vk
