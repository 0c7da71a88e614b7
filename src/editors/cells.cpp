// SPDX-License-Identifier: MIT
#include "editors/cells.h"

#include <algorithm>
#include <cstring>

#include "console/console.h"

namespace vk {

// A slot outside the column gives 0 before the file is touched, so the result alone can't tell a
// missing slot from a stored 0. A caller that must show the difference tests has() first, as
// byte_text does.
int read_byte_at(ScenarioFile& file, const Column& column, int slot) {
    if (!column.has(slot)) return 0;
    file.seek(column.at(slot));
    return file.read_byte();
}

int16_t read_word_at(ScenarioFile& file, const Column& column, int slot) {
    // A word that cannot be read shows 0, never the value of another record.
    int16_t value = 0;
    if (!column.has(slot)) return value;
    file.seek(column.at(slot));
    file.read_word(value);
    return value;
}

// The smaller of cut and the column width limits the read: a cut of 15 on a column 9 wide asks for
// 9 characters, so the read stays inside the field.
std::string read_name_at(ScenarioFile& file, const Column& column, int slot, int cut) {
    if (!column.has(slot) || cut <= 0) return {};
    file.seek(column.at(slot));
    return file.read_text_max(std::min(cut, static_cast<int>(column.width)));
}

std::string byte_text(ScenarioFile& file, const Column& column, int slot) {
    // Tested here as well as in the read, because the read's 0 would be printed as a number where
    // the cell has to stay blank.
    if (!column.has(slot)) return {};
    return Console::format_int(static_cast<int16_t>(read_byte_at(file, column, slot)));
}

std::string word_text(ScenarioFile& file, const Column& column, int slot) {
    if (!column.has(slot)) return {};
    return Console::format_int(read_word_at(file, column, slot));
}

namespace {
// Judges a seek and write by the error the file holds now, so it has to run before any other call
// on that file.
WriteResult outcome(const ScenarioFile& file) {
    return file.last_error() == FileError::None ? WriteResult::Written : WriteResult::Failed;
}
}  // namespace

WriteResult write_byte_at(ScenarioFile& file, const Column& column, int slot, int value) {
    // Returning before the seek leaves the file position alone and keeps a bad slot from landing
    // on another record's bytes.
    if (!column.has(slot)) return WriteResult::OutsideTable;
    file.seek(column.at(slot));
    file.write_byte(value);
    return outcome(file);
}

WriteResult write_word_at(ScenarioFile& file, const Column& column, int slot, int16_t value) {
    if (!column.has(slot)) return WriteResult::OutsideTable;
    file.seek(column.at(slot));
    file.write_word(value);
    return outcome(file);
}

WriteResult write_name_at(ScenarioFile& file, const Column& column, int slot, std::string_view text, int k) {
    if (!column.has(slot)) return WriteResult::OutsideTable;
    k = std::min(k, static_cast<int>(column.width));
    file.seek(column.at(slot));
    // With k at 9, "ABC" takes the first branch, while a text of 9 or more characters is cut to 9
    // and fills the field, leaving no room in it for a terminator.
    if (static_cast<int>(text.size()) < k)
        file.write_text_nul(text);
    else
        file.write_text(left(text, k));
    return outcome(file);
}

namespace {
constexpr int kNoticeRow = 23;
}  // namespace

void show_notice(Console& con, std::string_view notice) {
    if (notice.empty()) return;
    // Colour and cursor are saved and put back, so a notice can be drawn in the middle of a screen
    // without moving what is printed next.
    const uint8_t colour = con.screen().colour;
    const int row = con.screen().row;
    const int col = con.screen().col;
    con.set_colour(kLightMagenta);
    con.print_at(kNoticeRow, 0, left(notice, kCols - 1));
    con.screen().colour = colour;
    con.set_cursor(row, col);
}

void clear_notice(Console& con) {
    Screen& s = con.screen();
    // The colour of the row's first cell marks a notice. Text in another colour on this row is
    // left standing, so show_notice and this test must keep the same colour.
    if (s.at(kNoticeRow, 0).attr != kLightMagenta) return;
    for (int c = 0; c < kCols; ++c) s.at(kNoticeRow, c) = ScreenCell{};
}

void close_editor_file(Console& con, ScenarioFile& file) {
    con.settle();  // a screen still to be drawn is drawn from the open file
    if (!file.is_open()) return;
    file.close();
    if (file.last_error() == FileError::None) return;
    con.clear_screen();
    con.set_colour(kLightMagenta);
    const std::string why = std::strerror(file.system_error());
    con.print_at(0, 0, left("The file could not be closed: " + why + ".", 79));
    con.print_at(1, 0, "Changes made in this editor may not have been saved. Press any key.");
    con.set_colour(kWhite);
    // Holds the message until a key comes, since a caller such as MAP clears the screen right
    // after this returns.
    con.wait_key();
}

std::string write_notice(WriteResult result, const ScenarioFile& file) {
    switch (result) {
    case WriteResult::Written:
        return {};
    case WriteResult::OutsideTable:
        return "This number lies past the end of the table: nothing was written.";
    case WriteResult::Failed:
        break;
    }
    // These two states are tested before the error code, so they get their own wording whatever
    // error is recorded.
    if (!file.is_open()) return "The file is not open: nothing was written.";
    if (!file.writable()) return "The file is open for reading only: nothing was written.";
    switch (file.last_error()) {
    case FileError::ShortWrite: return "The change was written only in part (is the disk full?).";
    case FileError::FileReplaced:
        return "The file was removed or replaced since it was opened: nothing was written.";
    case FileError::NoBackup:
        return std::string("No backup could be made (") + std::strerror(file.system_error()) +
               "): nothing was written.";
    default: break;
    }
    return std::string("The change could not be written: ") + std::strerror(file.system_error()) + ".";
}

}  // namespace vk
