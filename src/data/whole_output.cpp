// SPDX-License-Identifier: MIT
#include "data/whole_output.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scenario/safe_write.h"
#include "scenario/write_policy.h"

namespace vk::data {

bool output_allowed(const std::string& out, const std::vector<std::string>& inputs, Io& io) {
    // Holds the matching input as the command was given it, for the message; empty means there is
    // no clash.
    const std::optional<std::string> input = output_among_inputs(out, inputs);
    if (!input) return true;
    io.err << "vkdata: " << out << ": is the input " << *input << " itself; nothing written\n";
    return false;
}

bool write_output(const std::string& out, std::string_view bytes, bool backup, Io& io) {
    if (backup) {
        // O_NONBLOCK keeps the open from waiting on a pipe. An OUT that does not exist yet gives
        // no descriptor, and there is nothing to keep.
        const int fd = ::open(out.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        struct stat st {};
        // The type is asked of the open descriptor, not the path, so it is the file that
        // keep_backup then gets.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            int error = 0;
            const bool kept = keep_backup(fd, out, error);
            ::close(fd);
            if (!kept) {
                io.err << "vkdata: " << backup_name(out) << ": " << std::strerror(error)
                       << "; nothing written\n";
                // Returns before the write, so an OUT whose backup failed is not replaced.
                return false;
            }
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    std::string error;
    if (write_whole_file(out, bytes, error)) return true;
    io.err << "vkdata: " << out << ": " << error << "\n";
    return false;
}

}  // namespace vk::data
