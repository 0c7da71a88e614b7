// Random access by absolute byte position to an existing file: bytes, little-endian words and
// names in fixed cells. Nothing is cached; every read goes to the file, every write at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

// last_error values of our own; other values are the system's error numbers.
inline constexpr int kErrCloseClosed = 95;
inline constexpr int kErrTextTooLong = 96;
inline constexpr int kErrWriteClosed = 97;
inline constexpr int kErrReadClosed = 98;
inline constexpr int kErrEndOfFile = 99;
inline constexpr int kErrFileReplaced = 253;  // the name no longer names the open file
inline constexpr int kErrAlreadyOpen = 254;
inline constexpr int kErrShortWrite = 255;

enum class OpenState {
    Closed,     // not open (or the open failed)
    ReadWrite,  // open for reading and writing
    ReadOnly,   // the file may not be written: values show, writes fail
};

class ScenarioFile {
public:
    ScenarioFile() = default;
    ~ScenarioFile();
    ScenarioFile(const ScenarioFile&) = delete;
    ScenarioFile& operator=(const ScenarioFile&) = delete;

    // Opens an existing regular file for reading and writing, never creating it. A file that may
    // not be written is opened for reading only. A name that is not a regular file is refused.
    void open(std::string_view name);
    void close();
    void seek(int32_t position);

    int read_byte();
    void read_word(int16_t& destination);
    std::string read_text();
    // As read_text, but reads at most `limit` bytes (a name cell of that width).
    std::string read_text_max(int limit);

    void write_byte(int value);
    void write_word(int16_t value);
    void write_text(std::string_view text);
    void write_text_nul(std::string_view text);

    bool is_open() const { return fd_ >= 0; }
    bool writable() const { return fd_ >= 0 && !read_only_; }
    OpenState state() const;
    int32_t position() const { return position_; }
    const std::string& name() const { return name_; }
    // The system's error number of the last failed open (0 when the open succeeded); for a
    // read-only open, why the file could not be opened for writing.
    int open_error() const { return open_error_; }
    // Set when open refused a name that is not a regular file.
    bool refused_not_regular() const { return not_regular_; }

    int last_error = 0;

private:
    bool write_bytes(const unsigned char* bytes, size_t count);

    // True while the name still leads to the file that is open.
    bool still_named() const;

    std::string name_;
    std::string path_;
    int fd_ = -1;
    bool read_only_ = false;
    bool not_regular_ = false;
    int open_error_ = 0;
    int32_t position_ = 0;
};

// The notice for a file that could not be opened, or opened for reading only; empty when the
// file is open for reading and writing.
std::string open_notice(const ScenarioFile& file);

}  // namespace vk
