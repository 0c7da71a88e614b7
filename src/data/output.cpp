// SPDX-License-Identifier: MIT
#include "data/output.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scenario/safe_write.h"
#include "scenario/write_policy.h"

namespace vk::data {

bool output_allowed(const std::string& out, const std::vector<std::string>& inputs, Io& io) {
    if (is_standard_output(out)) return true;
    const std::optional<std::string> same = vk::output_among_inputs(out, inputs);
    if (!same) return true;
    io.err << "vkdata: " << out;
    // When the path is spelled just like the input, naming it twice would tell nothing; the other
    // message shows which input a different path leads to.
    if (*same == out)
        io.err << " is an input of this command";
    else
        io.err << " is the same file as the input " << *same;
    io.err << "; the output must go to another file: nothing written\n";
    return false;
}

namespace {

// Keeps an existing regular OUT as OUT~; true when there is none.
bool backup_output(const std::string& out, Io& io) {
    // O_NONBLOCK keeps the open from waiting for a writer when OUT is a FIFO.
    const int fd = ::open(out.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return true;  // a new file: nothing to keep
        io.err << "vkdata: " << out << ": " << std::strerror(errno) << ": nothing written\n";
        return false;
    }
    struct stat st {};
    // The order matters: a device or FIFO ends the chain as true with no backup, and only a
    // regular file gets as far as backup_kept, whose result then decides.
    const bool ok = ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || backup_kept(fd, out, io);
    ::close(fd);
    return ok;
}

}  // namespace

bool backup_kept(int fd, const std::string& path, Io& io) {
    int error = 0;
    if (vk::keep_backup(fd, path, error)) return true;
    io.err << "vkdata: " << vk::backup_name(path) << ": no backup could be made (" << std::strerror(error)
           << "): nothing written\n";
    return false;
}

bool write_output(const std::string& out, const std::vector<std::string>& inputs, std::string_view bytes,
                  Io& io, bool backup) {
    if (is_standard_output(out)) {
        io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        io.out.flush();
        // Checked after the flush, since buffered bytes may fail only when they are really
        // written.
        if (!io.out) {
            io.err << "vkdata: standard output: the write failed\n";
            return false;
        }
        return true;
    }
    // The input check comes before the backup, so a refused OUT leaves no new OUT~ behind. The
    // backup comes before the write, which replaces the content to be kept.
    if (!output_allowed(out, inputs, io)) return false;
    if (backup && !backup_output(out, io)) return false;
    std::string error;
    if (!vk::write_whole_file(out, bytes, error)) {
        io.err << "vkdata: " << out << ": " << error << ": nothing written\n";
        return false;
    }
    return true;
}

}  // namespace vk::data
