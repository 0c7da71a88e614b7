// SPDX-License-Identifier: MIT
#include "data/write.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk::data {

std::string cell_name(const Change& c) {
    return std::string(c.table->name) + " " + record_label(*c.table, c.number) + " " +
           std::string(c.field->name);
}

bool open_for_writing(const std::string& path, int& fd, std::string& error) {
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + ": is not a regular file";
        ::close(fd);
        fd = -1;
        return false;
    }
    return true;
}

namespace {

void list_cells(std::ostream& err, const char* what, const std::vector<Change>& cells) {
    if (cells.empty()) return;
    err << "vkdata: " << what << ":";
    for (size_t i = 0; i < cells.size(); ++i) err << (i ? ", " : " ") << cell_name(cells[i]);
    err << "\n";
}

}  // namespace

bool write_changes(int fd, const std::string& path, const std::vector<Change>& changes, std::ostream& err) {
    std::vector<Change> order = changes;
    std::stable_sort(order.begin(), order.end(),
                     [](const Change& a, const Change& b) { return a.offset < b.offset; });
    size_t done = 0;
    std::string failure;
    for (; done < order.size(); ++done) {
        const Change& c = order[done];
        size_t put = 0;
        while (put < c.bytes.size()) {
            const ssize_t n = ::pwrite(fd, c.bytes.data() + put, c.bytes.size() - put,
                                       static_cast<off_t>(c.offset) + static_cast<off_t>(put));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failure = n < 0 ? std::strerror(errno) : "the write stopped short";
                break;
            }
            put += static_cast<size_t>(n);
        }
        if (!failure.empty()) {
            if (put > 0) failure += " (the cell is written in part)";
            break;
        }
    }
    if (failure.empty() && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        failure = std::strerror(errno);
    if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
    if (failure.empty()) return true;
    err << "vkdata: " << path << ": " << failure << "\n";
    list_cells(
        err, "written",
        std::vector<Change>(order.begin(), order.begin() + static_cast<long>(std::min(done, order.size()))));
    list_cells(
        err, "not written",
        std::vector<Change>(order.begin() + static_cast<long>(std::min(done, order.size())), order.end()));
    return false;
}

}  // namespace vk::data
