// SPDX-License-Identifier: MIT
// Every screen and keyboard operation the editors use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/terminal.h"

namespace vk {

// PC text colours.
enum Colour : int {
    kBlack = 0, kLightGrey = 7, kLightGreen = 10, kLightCyan = 11, kLightMagenta = 13,
    kYellow = 14, kWhite = 15,
};

// Key codes the editors compare with.
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyClearLine = 21;  // Ctrl+U: clears the text typed so far
inline constexpr int kKeyUp = 72;
inline constexpr int kKeyLeft = 75;
inline constexpr int kKeyRight = 77;
inline constexpr int kKeyDown = 80;

// Longest line entry.
inline constexpr int kMaxEntry = 79;

// The console's operations act on the screen model; the terminal shows the model when the
// program waits for a key with none pending.
//
// A screen drawn from the file is handed to the console as a draw to run later (draw_later): it
// runs when the program is about to wait for a key with none pending, or before any other
// operation on the screen (a prompt, a notice, an entry, a look at the screen). So while keys
// are pending each is handled and its change written at once, and only the screen of the last one
// is drawn: what shows after a burst of keys is what a key-by-key run shows. A draw reads what it
// shows when it runs, and is given by value whatever is said once (a notice), so a draw replaced
// by a later one leaves nothing behind unsaid.
class Console {
public:
    explicit Console(Terminal& terminal) : terminal_(terminal) {}

    Screen& screen() {
        settle();
        return screen_;
    }
    // The screen as it stands, without running a draw still pending.
    const Screen& screen() const { return screen_; }
    Terminal& terminal() { return terminal_; }

    // A draw of the whole screen (it starts from a cleared screen): it replaces every draw still
    // pending, which it would draw over entirely.
    void draw_later(std::function<void()> draw);
    // A draw over what the screen shows, run after the draws still pending. `what` names it: the
    // same draw asked for again before it ran is dropped, since it would draw the same cells from
    // the same file. So a change of what the screen shows needs a whole-screen draw.
    void draw_over_later(const void* what, std::function<void()> draw);
    // Runs the draws still pending, in order.
    void settle();

    void clear_screen();
    void reset_screen();
    void set_cursor(int row, int col);
    void set_colour(int foreground, int background = 0);
    void print_line(std::string_view text);
    // set_cursor, then print_line.
    void print_at(int row, int col, std::string_view text);

    static std::string format_int(int16_t value);
    static std::string format_long(int32_t value);

    // Line entry. Esc gives an entry up: the text is then empty, a number 0, and entry_cancelled()
    // is true until the next entry starts; the caller writes nothing and redraws where the key that
    // started the entry was pressed. Ctrl+U clears the text typed so far.
    // A character the PC set lacks is stored as its nearest form; one without any is refused with a
    // notice on the notice row (on the row below, when the entry stands on that row).
    std::string input_text();
    // A file name, which belongs to the operating system: the bytes the terminal sent, in the
    // locale's encoding, every character kept. The echo shows each character's PC glyph, or a "?"
    // for one that has none. Esc and Ctrl+U as in input_text.
    std::string input_file_name();
    int16_t input_int();
    int32_t input_long();
    bool entry_cancelled() const { return entry_cancelled_; }

    // The next waiting key, 0 when none; never waits.
    int poll_key();
    // Waits for a key without spinning; the screen is shown first unless keys are already waiting.
    int wait_key();

    // The notice for a typed character that the PC set cannot hold in any form.
    static constexpr const char* kRefusedCharacter =
        "Not taken: the PC character set has no such character, nor one like it";
    static constexpr int kEntryNoticeRow = 23;

private:
    // The next key from the terminal. With none pending, the draws run first and the wait ends the
    // burst of keys handled since the last wait.
    Key next_key();
    // One line entry: the PC bytes echoed, and in `sent` the bytes the terminal sent for them.
    std::string read_line(bool file_name, std::string& sent);
    void refused_notice(int entry_row);

    struct PendingDraw {
        const void* what;  // null for a whole-screen draw
        std::function<void()> draw;
    };

    Screen screen_;
    Terminal& terminal_;
    std::vector<PendingDraw> pending_;
    bool entry_cancelled_ = false;
};

// Runs the console's pending draws when it goes out of scope: a key loop whose draws refer to its own
// state holds one, declared after that state, so that no draw outlives what it draws from.
class DrawScope {
public:
    explicit DrawScope(Console& con) : con_(con) {}
    ~DrawScope() { con_.settle(); }
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

private:
    Console& con_;
};

// Text helpers. Texts are byte strings.
std::string left(std::string_view text, int count);
std::string char_text(int value);
// Lower-cases one key code (A..Z only).
int lower_key(int code);
// Key code order tests used by the key loops (bytes 128..255 order below every ASCII byte).
inline bool key_below(int code, char c) { return static_cast<int8_t>(code) < static_cast<int8_t>(c); }
inline bool key_above(int code, char c) { return static_cast<int8_t>(code) > static_cast<int8_t>(c); }

// Entry validation, apart from the screen so it can be checked on its own.
bool parse_int_entry(std::string_view entry, int16_t& value);
bool parse_long_entry(std::string_view entry, int32_t& value);

}  // namespace vk
