#include "scenario/scenario_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

ScenarioFile::~ScenarioFile() {
    if (fd_ >= 0) close();
}

OpenState ScenarioFile::state() const {
    if (fd_ < 0) return OpenState::Closed;
    return read_only_ ? OpenState::ReadOnly : OpenState::ReadWrite;
}

void ScenarioFile::open(std::string_view name) {
    if (fd_ >= 0) {
        last_error = kErrAlreadyOpen;
        return;
    }
    name_ = std::string(name.substr(0, 80));
    not_regular_ = false;
    read_only_ = false;
    open_error_ = 0;
    position_ = 0;
    const std::string path(name);
    path_ = path;
    // A folder, a pipe or a device is never opened: reading it could block or never end.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        not_regular_ = true;
        open_error_ = last_error = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
        return;
    }
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        const int write_error = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            read_only_ = true;
            open_error_ = write_error;
        } else {
            open_error_ = last_error = errno;
            return;
        }
    } else if (fd < 0) {
        open_error_ = last_error = errno;
        return;
    }
    // The name may have been swapped for something else between the two looks.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        not_regular_ = true;
        read_only_ = false;
        open_error_ = last_error = ENXIO;
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    last_error = 0;
}

void ScenarioFile::close() {
    if (fd_ < 0) {
        last_error = kErrCloseClosed;
        return;
    }
    // A write the system could not complete may be reported only by fsync or close.
    const int synced = read_only_ || ::fsync(fd_) == 0 || errno == EINVAL ? 0 : errno;
    last_error = ::close(fd_) == 0 ? synced : errno;
    fd_ = -1;
    read_only_ = false;
}

void ScenarioFile::seek(int32_t position) {
    if (fd_ < 0) {
        last_error = kErrReadClosed;
        return;
    }
    if (position < 0) {
        last_error = EINVAL;
        return;
    }
    position_ = position;
    last_error = 0;
}

int ScenarioFile::read_byte() {
    if (fd_ < 0) {
        last_error = kErrReadClosed;
        return 0;
    }
    unsigned char byte = 0;
    const ssize_t got = ::pread(fd_, &byte, 1, position_);
    if (got == 1) {
        ++position_;
        last_error = 0;
        return byte;
    }
    last_error = got == 0 ? kErrEndOfFile : errno;
    return 0;
}

void ScenarioFile::read_word(int16_t& destination) {
    if (fd_ < 0) {
        last_error = kErrReadClosed;
        return;
    }
    unsigned char bytes[2] = {0, 0};
    ssize_t got = ::pread(fd_, bytes, 2, position_);
    if (got < 0) {
        last_error = errno;
        return;
    }
    position_ += static_cast<int32_t>(got);
    if (got == 2) {
        destination = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
        last_error = 0;
    } else {
        if (got == 1)
            destination = static_cast<int16_t>((static_cast<uint16_t>(destination) & 0xFF00u) | bytes[0]);
        last_error = kErrEndOfFile;
    }
}

std::string ScenarioFile::read_text() { return read_text_max(81); }

std::string ScenarioFile::read_text_max(int limit) {
    if (fd_ < 0) {
        last_error = kErrReadClosed;
        return {};
    }
    if (limit > 81) limit = 81;
    if (limit < 0) limit = 0;
    unsigned char buffer[81];
    const ssize_t got = ::pread(fd_, buffer, static_cast<size_t>(limit), position_);
    if (got < 0) {
        last_error = errno;
        return {};
    }
    std::string text;
    for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] == 0) {
            position_ += static_cast<int32_t>(i + 1);
            last_error = 0;
            return text;
        }
        text.push_back(static_cast<char>(buffer[i]));
    }
    position_ += static_cast<int32_t>(got);
    if (got < limit) {
        last_error = kErrEndOfFile;
    } else if (limit == 81) {
        text.resize(80);
        last_error = kErrTextTooLong;
    } else {
        last_error = 0;  // a name that fills its cell
    }
    return text;
}

bool ScenarioFile::still_named() const {
    struct stat named {}, opened {};
    return ::stat(path_.c_str(), &named) == 0 && ::fstat(fd_, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

bool ScenarioFile::write_bytes(const unsigned char* bytes, size_t count) {
    if (fd_ < 0) {
        last_error = kErrWriteClosed;
        return false;
    }
    if (read_only_) {
        last_error = EBADF;
        return false;
    }
    // A file removed or replaced under its name since it was opened: a write would go to a file
    // nobody will see again.
    if (!still_named()) {
        last_error = kErrFileReplaced;
        return false;
    }
    size_t done = 0;
    while (done < count) {
        const ssize_t put = ::pwrite(fd_, bytes + done, count - done, position_ + static_cast<off_t>(done));
        if (put < 0) {
            if (errno == EINTR) continue;
            last_error = done > 0 ? kErrShortWrite : errno;
            position_ += static_cast<int32_t>(done);
            return false;
        }
        if (put == 0) {
            last_error = kErrShortWrite;
            position_ += static_cast<int32_t>(done);
            return false;
        }
        done += static_cast<size_t>(put);
    }
    position_ += static_cast<int32_t>(count);
    last_error = 0;
    return true;
}

void ScenarioFile::write_byte(int value) {
    const unsigned char byte = static_cast<unsigned char>(value & 0xFF);
    write_bytes(&byte, 1);
}

void ScenarioFile::write_word(int16_t value) {
    const uint16_t v = static_cast<uint16_t>(value);
    const unsigned char bytes[2] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>(v >> 8)};
    write_bytes(bytes, 2);
}

void ScenarioFile::write_text(std::string_view text) {
    if (text.empty()) {
        if (fd_ < 0) last_error = kErrWriteClosed;
        else if (read_only_) last_error = EBADF;
        else last_error = 0;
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
    const std::string why = std::strerror(file.open_error());
    if (file.state() == OpenState::ReadOnly)
        return "The file is open for reading only (" + why + "): changes cannot be saved.";
    if (file.refused_not_regular())
        return "Not opened: the name is not a regular file (" + why + ").";
    return "The file could not be opened: " + why + ".";
}

}  // namespace vk
