// SPDX-License-Identifier: MIT
#include "scenario/write_policy.h"

#include "scenario/safe_write.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

namespace vk {

namespace {

WritePolicy g_policy;

// The files already copied in this run, by device, inode and the copy's place: a file opened again
// under the same name, however it is spelt, is copied once, so its first copy is never replaced by
// a later state; and a new file that the system gave a freed inode is not taken for it.
using FileId = std::tuple<dev_t, ino_t, std::string>;
std::set<FileId>& backed_up() {
    static std::set<FileId> files;
    return files;
}

// Copies the whole of `from` into `to`, from its first byte.
bool copy_contents(int from, int to) {
    std::vector<unsigned char> buffer(1 << 16);
    off_t at = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!write_all(to, {reinterpret_cast<const char*>(buffer.data()), static_cast<size_t>(got)}))
            return false;
        at += got;
    }
}

// The copy's name with its folder resolved: "DEMO.OB~", "./DEMO.OB~" and "/work/DEMO.OB~" are
// one place. The last part is kept as it is: the copy stands beside the name, not its target.
std::string copy_place(const std::string& target) {
    const size_t slash = target.rfind('/');
    const bool bare = slash == std::string::npos;
    const std::string folder = bare ? "." : slash == 0 ? "/" : target.substr(0, slash);
    char* resolved = ::realpath(folder.c_str(), nullptr);
    if (resolved == nullptr) return target;
    std::string place = std::string(resolved) + "/" + target.substr(bare ? 0 : slash + 1);
    std::free(resolved);
    return place;
}

}  // namespace

void set_write_policy(const WritePolicy& policy) { g_policy = policy; }
const WritePolicy& write_policy() { return g_policy; }

std::string backup_name(const std::string& path) { return path + "~"; }

bool keep_backup(int fd, const std::string& path, int& error) {
    error = 0;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = errno;
        return false;
    }
    const std::string target = backup_name(path);
    const FileId id{info.st_dev, info.st_ino, copy_place(target)};
    if (backed_up().count(id) != 0) return true;

    error = replace_through_temporary(target, info.st_mode & 07777,
                                      [&](int out) { return copy_contents(fd, out); });
    if (error != 0) return false;
    backed_up().insert(id);
    return true;
}

}  // namespace vk
