// SPDX-License-Identifier: MIT
#include "data/write.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/diff.h"
#include "data/output.h"

namespace vk::data {

// On success the caller owns fd, and write_changes takes it over and closes it; on failure fd is
// -1. Opened for reading as well as writing, because write_plan also hands the descriptor to
// backup_kept.
bool open_for_writing(const std::string& path, int& fd, std::string& error) {
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Cells are written at fixed offsets, which a pipe or a device may not support, so only a
    // regular file is accepted.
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
    for (size_t i = 0; i < cells.size(); ++i)
        err << (i ? ", " : " ") << cell_name(*cells[i].table, cells[i].number, *cells[i].field);
    err << "\n";
}

}  // namespace

// Closes fd on success and on failure alike, so the caller must not use or close it afterwards.
// Cells are written into the existing file one by one, and those already written stay when a later
// one fails.
bool write_changes(int fd, const std::string& path, const std::vector<Change>& changes, std::ostream& err) {
    std::vector<Change> order = changes;
    // Stable, so two changes at one offset keep the order they came in and the later one is what
    // the file ends up with.
    std::stable_sort(order.begin(), order.end(),
                     [](const Change& a, const Change& b) { return a.offset < b.offset; });
    // Counts the cells written in full: order[0..done) are in the file, and the two lists at the
    // end are split here.
    size_t done = 0;
    std::string failure;
    for (; done < order.size(); ++done) {
        const Change& c = order[done];
        size_t put = 0;
        while (put < c.bytes.size()) {
            // Continues after the bytes already put: if only the first byte of a two-byte cell at
            // 500 went out, the next call writes one byte at 501.
            const ssize_t n = ::pwrite(fd, c.bytes.data() + put, c.bytes.size() - put,
                                       static_cast<off_t>(c.offset) + static_cast<off_t>(put));
            if (n < 0 && errno == EINTR) continue;
            // A result of 0 counts as a failure too; going round again could loop for ever.
            if (n <= 0) {
                failure = n < 0 ? std::strerror(errno) : "the write stopped short";
                break;
            }
            put += static_cast<size_t>(n);
        }
        if (!failure.empty()) {
            // The break skips ++done, so a cell written in part is listed under "not written", and
            // this note tells the two cases apart.
            if (put > 0) failure += " (the cell is written in part)";
            break;
        }
    }
    // EINVAL and EROFS are what fsync gives where a file cannot be synced at all, so they do not
    // count as a failed write.
    if (failure.empty() && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        failure = std::strerror(errno);
    // Closed whatever happened before, but its error is reported only when there is no earlier
    // one, which is the nearer cause.
    if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
    if (failure.empty()) return true;
    err << "vkdata: " << path << ": " << failure << "\n";
    // When only the sync or the close failed, done equals the number of cells: all are listed as
    // written, and the second list prints nothing.
    list_cells(
        err, "written",
        std::vector<Change>(order.begin(), order.begin() + static_cast<long>(std::min(done, order.size()))));
    list_cells(
        err, "not written",
        std::vector<Change>(order.begin() + static_cast<long>(std::min(done, order.size())), order.end()));
    return false;
}

std::vector<std::string> changed_cell_lines(const Image& before, const Table& table,
                                            const std::vector<Change>& changes) {
    // Compares the image in memory with the changes applied to it; the file is not read back.
    return diff_lines(diff_images(before, applied(before, changes), {&table}, false));
}

namespace {

// One record of the table, as the success line counts them: "weapon", "city", "location".
std::string record_word(const Table& table, bool many) {
    if (is_map(table)) return many ? "locations" : "location";
    std::string name(table.name);
    // These two are the same in singular and plural; the rule for a final s would turn "corps"
    // into "corp".
    if (many || name == "corps" || name == "aircraft") return name;
    // Comes before the plain s rule, which would make "citie" of "cities".
    if (name.size() > 3 && name.compare(name.size() - 3, 3, "ies") == 0)
        return name.substr(0, name.size() - 3) + "y";
    if (name.size() > 1 && name.back() == 's') return name.substr(0, name.size() - 1);
    return name;
}

}  // namespace

std::string changed_summary(const Image& image, const Table& table, const std::vector<Change>& changes) {
    if (changes.empty()) return image.name + ": no cell changed";
    // A set, so a record with several changed cells counts once.
    std::set<int> records;
    for (const Change& c : changes) records.insert(c.number);
    const size_t n = changes.size();
    std::string line = image.name + ": " + std::to_string(n) + (n == 1 ? " cell" : " cells") + " changed in ";
    // A table of one record (pools, scenario) is named as it is.
    if (listed_records(table).size() == 1) return line + std::string(table.name);
    return line + std::to_string(records.size()) + " " + record_word(table, records.size() != 1);
}

int write_plan(const Image& image, const Table& table, const std::vector<Change>& changes,
               const WriteFlags& flags, Io& io) {
    // With no changes the file is not even opened, so no backup is made and no right to write is
    // needed; the summary says that no cell changed.
    if (!changes.empty()) {
        int fd = -1;
        std::string error;
        if (!open_for_writing(image.name, fd, error)) {
            io.err << "vkdata: " << error << ": nothing written\n";
            return kExitTrouble;
        }
        // The backup has to come before the first write, or it would hold new cells. fd is closed
        // here because write_changes, which otherwise does it, is not reached.
        if (flags.backup && !backup_kept(fd, image.name, io)) {
            ::close(fd);
            return kExitTrouble;
        }
        if (!write_changes(fd, image.name, changes, io.err)) return kExitTrouble;
    }
    if (flags.quiet) return kExitOk;
    std::string text = changed_summary(image, table, changes) + "\n";
    // `image` still holds the values from before the write, which is what lets these lines show
    // old and new.
    if (flags.verbose)
        for (const std::string& line : changed_cell_lines(image, table, changes)) text += line + "\n";
    io.out << text;
    io.out.flush();
    return kExitOk;
}

}  // namespace vk::data
