// SPDX-License-Identifier: MIT
// Random access by absolute byte position to an existing file: bytes, little-endian words and
// names in fixed cells. Nothing is cached; every read goes to the file, every write at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

// What became of the last operation on a ScenarioFile.
enum class FileError {
    None,         // it succeeded
    CloseClosed,  // close on a closed object
    TextTooLong,  // a text read met 81 bytes without a zero byte
    WriteClosed,  // a write on a closed object
    ReadClosed,   // seek or a read on a closed object
    EndOfFile,    // a read reached the end of the file
    AlreadyOpen,  // open on an object that is already open
    ShortWrite,   // a write was completed only in part
    FileReplaced, // the name no longer names the open file: nothing was written
    ReadOnly,     // a write on a file open for reading only: nothing was written
    NoBackup,     // the copy kept before the first change could not be made: nothing was written
    System,       // the system refused: its error number is system_error()
};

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
    // not be written is opened for reading only, and so is every file when the write policy says
    // read-only. A name that is not a regular file is refused.
    void open(std::string_view name);
    void close();
    void seek(int32_t position);

    int read_byte();
    void read_word(int16_t& destination);
    // The text from the position up to a zero byte, reading at most `limit` bytes (a name cell of
    // that width), 81 at most: 81 bytes without a zero byte give the first 80 and TextTooLong.
    std::string read_text_max(int limit);
    // Up to `count` bytes from the position in one read, fewer at the end of the file; the
    // position does not move. For scans over a whole column (find by name).
    std::string read_block(int32_t position, int32_t count);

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
    // Set when the file is open for reading only because the write policy says so.
    bool read_only_by_choice() const { return fd_ >= 0 && read_only_ && by_choice_; }
    // The size of the open file in bytes, -1 when it is not open or cannot be told.
    int64_t size() const;

    FileError last_error() const { return last_error_; }
    // The system's error number behind the last error (System, NoBackup, a failed close), else 0.
    int system_error() const { return system_error_; }

private:
    bool write_bytes(const unsigned char* bytes, size_t count);

    // True while the name still leads to the file that is open; looked up once a burst of writes.
    bool still_named();
    void succeed() { fail(FileError::None); }
    void fail(FileError error, int system = 0) {
        last_error_ = error;
        system_error_ = system;
    }
    void fail_system(int system) { fail(FileError::System, system); }
    // False, with the error set, when the object may not write at all.
    bool may_write();

    std::string name_;
    std::string path_;
    int fd_ = -1;
    bool read_only_ = false;
    bool by_choice_ = false;
    bool not_regular_ = false;
    int open_error_ = 0;
    uint64_t named_in_burst_ = 0;  // the burst in which the name was last found to lead here
    bool backed_up_ = false;  // the copy of -B is kept
    int32_t position_ = 0;
    FileError last_error_ = FileError::None;
    int system_error_ = 0;
};

// A burst of writes: the writes made while the user's keys are handled one after another without a
// wait between them (keys typed ahead or pasted). Within one, a file's name is looked up before its
// first write only: nothing done from outside while the keys are handled can be told apart from
// something done just before they came. The console begins a burst when a wait for a key ends and
// ends it before the next wait; outside a burst every write looks the name up.
void begin_write_burst();
void end_write_burst();

// The notice for a file that could not be opened, or opened for reading only; empty when the
// file is open for reading and writing.
std::string open_notice(const ScenarioFile& file);

// A kind of file the editors open, for the notices about it.
struct FileKind {
    const char* what;       // "a scenario file"
    int32_t size;           // the bytes its editor reads
    bool fixed_name = false;  // opened by its own name in the working folder
};
extern const FileKind kScenarioFileKind;
extern const FileKind kTerrainMapKind;
extern const FileKind kMapDataKind;

// As open_notice, but for a file of a known kind: a file shorter than its kind holds is told with
// its size, and a missing file of a fixed name with the folder it was looked for in.
std::string open_notice(const ScenarioFile& file, const FileKind& kind);

}  // namespace vk
