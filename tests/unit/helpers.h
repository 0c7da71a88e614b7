// SPDX-License-Identifier: MIT
// Shared pieces of the unit tests: a scratch scenario file, checks of the screen model and whole
// screens as pictures, a key script with hooks, and a runner for one editor.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "console/console.h"
#include "console/script_terminal.h"
#include "picture.h"
#include "screen_text.h"

namespace vk::test {

// A zero-filled file in a fresh temporary folder, removed with the fixture.
class TempFile {
public:
    explicit TempFile(size_t size = 55098, const std::string& name = "TEST.OB")
        : dir_(std::filesystem::temp_directory_path() /
               ("vktest-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))) {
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

// The file on disk is its image but for the `count` bytes from `at`: an edit wrote its own
// cell and nothing else, and the file kept its length.
inline ::testing::AssertionResult changed_only_in(const TempFile& t, size_t at, size_t count) {
    const std::vector<uint8_t> bytes = t.read();
    const std::vector<uint8_t>& image = t.image();
    if (bytes.size() != image.size())
        return ::testing::AssertionFailure()
               << "the file is " << bytes.size() << " bytes long, was " << image.size();
    for (size_t i = 0; i < bytes.size(); ++i)
        if ((i < at || i >= at + count) && bytes[i] != image[i])
            return ::testing::AssertionFailure()
                   << "byte " << i << " changed from " << int(image[i]) << " to " << int(bytes[i])
                   << ", outside " << at << ".." << at + count;
    return ::testing::AssertionSuccess();
}

// The text of a screen row from a column, `count` characters long.
inline std::string text_at(const Screen& s, int row, int col, size_t count) {
    return row_text(s, row).substr(static_cast<size_t>(col), count);
}

// Checks that `text` stands at (row, col) in colour `fg` on black.
inline ::testing::AssertionResult shows(const Screen& s, int row, int col, const std::string& text,
                                        int fg = -1) {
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
    for (int r = 0; r < kRows; ++r) out += row_text(s, r) + "\n";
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

// A number as the editors show it: right-aligned in six columns.
inline std::string num(int value) { return Console::format_int(static_cast<int16_t>(value)); }

// `text` followed by spaces up to `width` characters; a longer text as it is.
inline std::string pad(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// A key script with hooks, so a test can change things while the editor waits:
// - `then(action)` runs the action when the editor next waits for or asks after a key, once every
//   key queued before it has been handed out;
// - `before_last` runs once, just before the last key is handed out;
// - with `keep_screens` set, every screen shown at a wait for a key is kept in `screens`.
class HookTerminal : public ScriptTerminal {
public:
    std::function<void()> before_last;
    bool keep_screens = false;
    std::vector<Screen> screens;

    HookTerminal& type(std::string_view text) {
        ScriptTerminal::type(text);
        return *this;
    }
    HookTerminal& press(int scan_code) {
        ScriptTerminal::press(scan_code);
        return *this;
    }
    HookTerminal& key(const Key& k) {
        ScriptTerminal::key(k);
        return *this;
    }
    HookTerminal& then(std::function<void()> action) {
        actions_.push_back({handed_out_ + keys_left(), std::move(action)});
        return *this;
    }

    Key wait_key(const Screen& screen) override {
        if (keep_screens) screens.push_back(screen);
        run_actions();
        if (keys_left() == 1 && before_last) {
            before_last();
            before_last = nullptr;
        }
        Key k = ScriptTerminal::wait_key(screen);
        ++handed_out_;
        return k;
    }
    bool key_pending() override {
        run_actions();
        return ScriptTerminal::key_pending();
    }
    Key poll_key() override {
        if (!key_pending()) return Key{};
        ++handed_out_;
        return ScriptTerminal::poll_key();
    }

private:
    struct Action {
        size_t after_keys;  // runs once this many keys have been handed out
        std::function<void()> run;
    };
    void run_actions() {
        while (!actions_.empty() && actions_.front().after_keys <= handed_out_) {
            std::function<void()> action = std::move(actions_.front().run);
            actions_.pop_front();
            action();
        }
    }
    size_t handed_out_ = 0;
    std::deque<Action> actions_;
};

// An editor entry point, as the menu starts it.
using Editor = void (*)(Console&, const std::string&);

// A console on a hook terminal, to run editors on: add keys to `term`, run, look at `screen()`.
struct EditorRun {
    HookTerminal term;
    Console con{term};
    bool left = false;  // the editor returned on its own before the keys ran out

    void run(Editor editor, const std::string& path) {
        run_script([&] {
            editor(con, path);
            left = true;
        });
    }
    const Screen& screen() const { return con.screen(); }
    // The screen shown at the last wait for a key (needs term.keep_screens).
    const Screen& last() const { return term.screens.back(); }
};

// The runner for one editor: run(file) starts it on a scratch file or a path.
template <Editor editor>
struct Run : EditorRun {
    void run(const std::string& path) { EditorRun::run(editor, path); }
    void run(const TempFile& file) { run(file.path()); }
};

// A key script on the record screen, named for messages, and the record number it ends on.
struct Step {
    std::string name;
    std::function<void(ScriptTerminal&)> keys;
    int shown;
};

// Runs each script alone on `file` and checks the record number it ends on, at row 2 from
// column `col`; `more`, if given, checks more on each run.
template <Editor editor>
void check_steps(const TempFile& file, const std::vector<Step>& steps, int col,
                 const std::function<void(const EditorRun&, const Step&)>& more = nullptr) {
    for (const Step& c : steps) {
        Run<editor> w;
        c.keys(w.term);
        w.run(file);
        EXPECT_TRUE(shows(w.screen(), 2, col, num(c.shown))) << c.name;
        if (more) more(w, c);
    }
}

// A key without a character, by its scan code, named for messages, and what it opens on the
// record screen: `text` at the start of `row`; row -1 where the key does nothing.
struct ScanLetter {
    int code;
    const char* as;
    int row;
    std::string text;
};

// Presses each key alone on the record screen of `file`: it opens what its case says, or leaves
// the screen as it was, the picture `record_screen`; no key writes.
template <Editor editor>
void check_scan_letters(const TempFile& file, const std::vector<ScanLetter>& cases,
                        std::string_view record_screen) {
    for (const ScanLetter& c : cases) {
        Run<editor> w;
        w.term.press(c.code);
        w.run(file);
        const Screen& s = w.screen();
        if (c.row < 0) {
            EXPECT_TRUE(looks_like(s, record_screen)) << c.as;
        } else {
            EXPECT_TRUE(shows(s, c.row, 0, c.text)) << c.as << "\n" << dump(s);
        }
        EXPECT_EQ(file.read(), file.image()) << c.as;
    }
}

// Typed keys and the record number the record screen shows after them.
struct Typed {
    std::string keys;
    int shown;
};

// Types each script alone on `file` and checks that the record screen is back, under its
// `title`, with the record number at row 2, column 25.
template <Editor editor>
void check_back_on_record(const TempFile& file, const std::vector<Typed>& cases, const std::string& title) {
    for (const Typed& c : cases) {
        Run<editor> w;
        w.term.type(c.keys);
        w.run(file);
        EXPECT_TRUE(shows(w.screen(), 0, 0, title)) << c.keys;
        EXPECT_TRUE(shows(w.screen(), 2, 25, num(c.shown))) << c.keys;
    }
}

// Runs the rest of a scope from another working folder, for an editor that opens a file by a fixed
// name there ("VK.MAP"); the folder before it comes back at the end of the scope.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& dir) : before_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InFolder() { std::filesystem::current_path(before_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path before_;
};

}  // namespace vk::test

namespace vk {

// The helpers every test file uses, by their short names.
using test::looks_like;
using test::num;
using test::pad;
using test::shows;
using test::TempFile;

}  // namespace vk
