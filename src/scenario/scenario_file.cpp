// SPDX-License-Identifier: MIT
#include "scenario/scenario_file.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scenario/layout.h"
#include "scenario/mapgrid.h"
#include "scenario/write_policy.h"

namespace vk {

namespace {
uint64_t g_bursts = 0;  // bursts begun in this run
uint64_t g_burst = 0;  // the burst going on, 0 for none
}  // namespace

// Counting up before the assignment keeps 0 free for "no burst". A new number also makes what
// every open file remembers from an earlier burst stale at once, without visiting the files.
void begin_write_burst() { g_burst = ++g_bursts; }
void end_write_burst() { g_burst = 0; }

const FileKind kScenarioFileKind{"a scenario file", layout::kScenarioFileSize};
const FileKind kTerrainMapKind{"a terrain map", mapgrid::kTerrainFileSize, true};
const FileKind kMapDataKind{"a map data file", mapgrid::kMapDataSize};

// An error from this close goes down with the object; a caller that needs to know whether the
// writes reached the disk calls close() first and reads last_error().
ScenarioFile::~ScenarioFile() {
    if (fd_ >= 0) close();
}

OpenState ScenarioFile::state() const {
    if (fd_ < 0) return OpenState::Closed;
    return read_only_ ? OpenState::ReadOnly : OpenState::ReadWrite;
}

void ScenarioFile::open(std::string_view name) {
    if (fd_ >= 0) {
        fail(FileError::AlreadyOpen);
        return;
    }
    // Only the name for display is cut to 80 characters; path_ keeps the full text, since the
    // later checks and the backup look the file up by it.
    name_ = std::string(name.substr(0, 80));
    not_regular_ = false;
    read_only_ = false;
    by_choice_ = false;
    open_error_ = 0;
    named_in_burst_ = 0;
    backed_up_ = false;
    position_ = 0;
    const std::string path(name);
    path_ = path;
    // A folder, a pipe or a device is never opened: reading it could block or never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        not_regular_ = true;
        open_error_ = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
        fail_system(open_error_);
        return;
    }
    const bool by_choice = write_policy().read_only;
    // O_NONBLOCK keeps the open itself from waiting should the name have become a pipe since the
    // stat above; it is taken off again once the descriptor proves to be a regular file.
    int fd = ::open(path.c_str(), (by_choice ? O_RDONLY : O_RDWR) | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 && by_choice) {
        read_only_ = by_choice_ = true;
    } else if (fd < 0 && !by_choice && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // The second open may overwrite errno, so the reason writing was refused is kept first. It
        // becomes open_error_ though the open succeeds, and open_notice shows it.
        const int write_error = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            read_only_ = true;
            open_error_ = write_error;
        } else {
            open_error_ = errno;
            fail_system(open_error_);
            return;
        }
    } else if (fd < 0) {
        open_error_ = errno;
        fail_system(open_error_);
        return;
    }
    // The name may have been swapped for something else between the two looks.
    struct stat opened {};
    // This check asks the descriptor, not the name, so its answer holds for the file that will
    // really be read and written.
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        not_regular_ = true;
        read_only_ = by_choice_ = false;
        open_error_ = ENXIO;
        fail_system(open_error_);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor is stored only after every check has passed, so each failure above leaves the
    // object closed.
    fd_ = fd;
    succeed();
}

int64_t ScenarioFile::size() const {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return -1;
    return static_cast<int64_t>(info.st_size);
}

void ScenarioFile::close() {
    if (fd_ < 0) {
        fail(FileError::CloseClosed);
        return;
    }
    // A write the system could not complete may be reported only by fsync or close.
    const int synced = read_only_ || ::fsync(fd_) == 0 || errno == EINVAL ? 0 : errno;
    // An error from close itself wins over one from fsync. EINVAL from fsync counts as success, as
    // it means the file does not support syncing.
    const int closed = ::close(fd_) == 0 ? synced : errno;
    if (closed == 0) succeed();
    else fail_system(closed);
    // The descriptor is given up even when close reported an error: its number may already belong
    // to another file, so it must not be closed twice.
    fd_ = -1;
    read_only_ = by_choice_ = false;
}

void ScenarioFile::seek(int32_t position) {
    if (fd_ < 0) {
        fail(FileError::ReadClosed);
        return;
    }
    if (position < 0) {
        fail_system(EINVAL);
        return;
    }
    // Nothing is asked of the system here, so a position past the end is accepted; a read there
    // then reports EndOfFile, while a write lengthens the file.
    position_ = position;
    succeed();
}

int ScenarioFile::read_byte() {
    if (fd_ < 0) {
        fail(FileError::ReadClosed);
        return 0;
    }
    unsigned char byte = 0;
    // Reads and writes pass position_ explicitly, so the system's own file offset plays no part
    // and position_ alone says where the next operation lands.
    const ssize_t got = ::pread(fd_, &byte, 1, position_);
    if (got == 1) {
        ++position_;
        succeed();
        return byte;
    }
    if (got == 0) fail(FileError::EndOfFile);
    else fail_system(errno);
    return 0;
}

// At the end of the file the destination is changed only as far as bytes were there: with 0x1234
// in it and a single last byte 0x56 it becomes 0x1256, and with none it stays as it was.
void ScenarioFile::read_word(int16_t& destination) {
    if (fd_ < 0) {
        fail(FileError::ReadClosed);
        return;
    }
    unsigned char bytes[2] = {0, 0};
    ssize_t got = ::pread(fd_, bytes, 2, position_);
    if (got < 0) {
        fail_system(errno);
        return;
    }
    position_ += static_cast<int32_t>(got);
    if (got == 2) {
        destination = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
        succeed();
    } else {
        if (got == 1)
            destination = static_cast<int16_t>((static_cast<uint16_t>(destination) & 0xFF00u) | bytes[0]);
        fail(FileError::EndOfFile);
    }
}

std::string ScenarioFile::read_block(int32_t position, int32_t count) {
    if (fd_ < 0) {
        fail(FileError::ReadClosed);
        return {};
    }
    // This return leaves last_error() from the operation before, so an empty result here does not
    // by itself mean a new error.
    if (position < 0 || count <= 0) return {};
    std::string bytes(static_cast<size_t>(count), '\0');
    ssize_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd_, bytes.data() + got, static_cast<size_t>(count - got), position + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail_system(errno);
            break;
        }
        if (n == 0) {
            fail(FileError::EndOfFile);
            break;
        }
        got += n;
    }
    // A block cut short keeps the error set in the loop, and the bytes read before it are still
    // returned.
    if (got == count) succeed();
    bytes.resize(static_cast<size_t>(got));
    return bytes;
}

std::string ScenarioFile::read_text_max(int limit) {
    if (fd_ < 0) {
        fail(FileError::ReadClosed);
        return {};
    }
    if (limit > 81) limit = 81;
    if (limit < 0) limit = 0;
    unsigned char buffer[81];
    const ssize_t got = ::pread(fd_, buffer, static_cast<size_t>(limit), position_);
    if (got < 0) {
        fail_system(errno);
        return {};
    }
    std::string text;
    for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] == 0) {
            // The position stops just after the zero byte, not at the end of the cell: "ABC" in a
            // cell of 20 moves it by 4, so a caller seeks to reach the next cell.
            position_ += static_cast<int32_t>(i + 1);
            succeed();
            return text;
        }
        text.push_back(static_cast<char>(buffer[i]));
    }
    position_ += static_cast<int32_t>(got);
    // Without a zero byte the outcome depends on the count: fewer bytes than asked for is the end
    // of the file, 81 is too long, and a smaller cell filled to its last byte is a valid name. In
    // the too long case the position has moved by 81 though 80 characters are returned.
    if (got < limit) {
        fail(FileError::EndOfFile);
    } else if (limit == 81) {
        text.resize(80);
        fail(FileError::TextTooLong);
    } else {
        succeed();  // a name that fills its cell
    }
    return text;
}

bool ScenarioFile::still_named() {
    if (g_burst != 0 && named_in_burst_ == g_burst) return true;
    struct stat named {}, opened {};
    const bool same = ::stat(path_.c_str(), &named) == 0 && ::fstat(fd_, &opened) == 0 &&
                      named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
    // Outside a burst this stores 0, which the test at the top never accepts, so the next write
    // looks again. A failed lookup counts as a different file.
    named_in_burst_ = same ? g_burst : 0;
    return same;
}

// All writes pass through here, and the order matters: permission, name and backup are settled
// before the first byte goes out, so a refusal by any of them leaves the file unchanged.
bool ScenarioFile::write_bytes(const unsigned char* bytes, size_t count) {
    if (!may_write()) return false;
    // A file removed or replaced under its name since it was opened: a write would go to a file
    // nobody will see again.
    if (!still_named()) {
        fail(FileError::FileReplaced);
        return false;
    }
    // The copy of the file as it was comes before its first change in this run; once it is kept,
    // the descriptor still holds the same file, so it is not asked for again.
    if (write_policy().backup && !backed_up_) {
        int error = 0;
        if (!keep_backup(fd_, path_, error)) {
            fail(FileError::NoBackup, error);
            return false;
        }
        // Set only after the copy succeeded, so a failed backup is tried again at the next write
        // and blocks that one too if it fails again.
        backed_up_ = true;
    }
    size_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(fd_, bytes + done, count - done, position_ + static_cast<off_t>(done));
        if (put < 0) {
            if (errno == EINTR) continue;
            if (done > 0) fail(FileError::ShortWrite, errno);
            else fail_system(errno);
            // The position moves past the bytes that did get written: if one byte of a word went
            // out before the error, it advances by 1 and the error is ShortWrite.
            position_ += static_cast<int32_t>(done);
            return false;
        }
        // A write that takes nothing ends the loop, which would otherwise repeat without progress.
        if (put == 0) {
            fail(FileError::ShortWrite);
            position_ += static_cast<int32_t>(done);
            return false;
        }
        done += static_cast<size_t>(put);
    }
    position_ += static_cast<int32_t>(count);
    succeed();
    return true;
}

bool ScenarioFile::may_write() {
    if (fd_ < 0) fail(FileError::WriteClosed);
    else if (read_only_) fail(FileError::ReadOnly);
    else return true;
    return false;
}

void ScenarioFile::write_byte(int value) {
    // Only the low eight bits are kept: 300 is written as 44 and -1 as 255.
    const unsigned char byte = static_cast<unsigned char>(value & 0xFF);
    write_bytes(&byte, 1);
}

void ScenarioFile::write_word(int16_t value) {
    // Going through the unsigned type makes the shift well defined for negative values: -2 is
    // 0xFFFE and is stored as FE, then FF.
    const uint16_t v = static_cast<uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)};
    write_bytes(bytes, 2);
}

void ScenarioFile::write_text(std::string_view text) {
    if (text.empty()) {
        // An empty text skips the name lookup and the backup, since nothing will change, but a
        // closed or read-only file still reports its error.
        if (may_write()) succeed();
        return;
    }
    write_bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

void ScenarioFile::write_text_nul(std::string_view text) {
    std::string bytes(text);
    bytes.push_back('\0');
    write_bytes(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string open_notice(const ScenarioFile& file) {
    if (file.state() == OpenState::ReadWrite) return {};
    // This comes before the system's reason is used, because a file opened read-only by choice has
    // open_error() 0 and so no reason to show.
    if (file.read_only_by_choice()) return "Read-only (-R): nothing will be written to this file.";
    const std::string why = std::strerror(file.open_error());
    if (file.state() == OpenState::ReadOnly)
        return "Open for reading only (" + why + "): nothing will be written.";
    if (file.refused_not_regular()) return "Not opened: the name is not a regular file (" + why + ").";
    return "The file could not be opened: " + why + ".";
}

namespace {

// The working folder, its start cut away when the rest of a line leaves only `room` for it.
std::string working_folder(size_t room) {
    char buffer[PATH_MAX];
    std::string folder = ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "the working folder";
    // The end of the path is kept, as it tells folders apart best: with room for 20, a longer path
    // becomes "..." and its last 17 characters.
    if (folder.size() > room && room > 3) folder = "..." + folder.substr(folder.size() - (room - 3));
    return folder;
}

}  // namespace

std::string open_notice(const ScenarioFile& file, const FileKind& kind) {
    if (kind.fixed_name && file.state() == OpenState::Closed && file.open_error() == ENOENT) {
        const std::string head = file.name() + " was not found in the folder ";
        // The line is held to 79 characters, the last one for the full stop. For VK.MAP the head
        // takes 35, which leaves 43 for the folder; a head that leaves fewer than 8 falls through
        // to the general notice.
        if (head.size() + 8 < 79) return head + working_folder(79 - head.size() - 1) + ".";
    }
    std::string notice = open_notice(file);
    // A notice about opening takes precedence, so the size is mentioned only for a file open for
    // writing. A size of -1 means it could not be told, not that the file is short.
    if (!notice.empty() || file.size() < 0 || file.size() >= kind.size) return notice;
    return "Only " + std::to_string(file.size()) + " bytes (" + kind.what + " has " +
           std::to_string(kind.size) + "): edits past its end lengthen it.";
}

}  // namespace vk
