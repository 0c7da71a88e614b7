// Shared pieces of the unit tests: a scratch scenario file and checks of the screen model.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/console.h"
#include "console/script_terminal.h"

namespace vk::test {

// A zero-filled file in a fresh temporary folder, removed with the fixture.
class TempFile {
public:
    explicit TempFile(size_t size = 55098, const std::string& name = "TEST.OB") {
        dir_ = std::filesystem::temp_directory_path() /
               ("vktest-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dir_);
        path_ = dir_ / name;
        bytes_.assign(size, 0);
        flush();
    }
    ~TempFile() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    std::string path() const { return path_.string(); }
    std::filesystem::path dir() const { return dir_; }

    // Sets bytes in the image; flush() writes the image to disk.
    void set(size_t pos, uint8_t value) { bytes_.at(pos) = value; }
    void set_word(size_t pos, int16_t value) {
        set(pos, static_cast<uint8_t>(value & 0xFF));
        set(pos + 1, static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF));
    }
    void set_text(size_t pos, const std::string& text, bool terminate = true) {
        for (size_t i = 0; i < text.size(); ++i) set(pos + i, static_cast<uint8_t>(text[i]));
        if (terminate) set(pos + text.size(), 0);
    }
    void flush() const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    }
    // The file as it is on disk now.
    std::vector<uint8_t> read() const {
        std::ifstream in(path_, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    const std::vector<uint8_t>& image() const { return bytes_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path dir_;
    std::filesystem::path path_;
    std::vector<uint8_t> bytes_;
};

// The text of a screen row from a column, `count` characters long.
inline std::string text_at(const Screen& s, int row, int col, size_t count) {
    return s.row_text(row).substr(static_cast<size_t>(col), count);
}

// Checks that `text` stands at (row, col) in colour `fg` on black.
inline ::testing::AssertionResult shows(const Screen& s, int row, int col, const std::string& text, int fg = -1) {
    const std::string got = text_at(s, row, col, text.size());
    if (got != text)
        return ::testing::AssertionFailure() << "at (" << row << ", " << col << ") expected \"" << text
                                             << "\" but the screen shows \"" << got << "\"";
    if (fg >= 0) {
        for (size_t i = 0; i < text.size(); ++i) {
            const int attr = s.at(row, col + static_cast<int>(i)).attr;
            if (attr != fg)
                return ::testing::AssertionFailure() << "at (" << row << ", " << col + static_cast<int>(i)
                                                     << ") colour " << attr << ", expected " << fg;
        }
    }
    return ::testing::AssertionSuccess();
}

// The whole screen as 25 lines, for failure messages.
inline std::string dump(const Screen& s) {
    std::string out;
    for (int r = 0; r < kRows; ++r) out += s.row_text(r) + "\n";
    return out;
}

// Runs `body` until it returns or the key script runs out.
template <typename Body>
void run_script(Body&& body) {
    try {
        body();
    } catch (const ScriptEnded&) {
    }
}

}  // namespace vk::test
