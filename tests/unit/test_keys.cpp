// SPDX-License-Identifier: MIT
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/curses_keys.h"
#include "console/curses_terminal.h"

namespace {

using vk::decode_curses_key;
using vk::decode_input;
using vk::Key;

// The second member separates scan codes from characters: scan(72) is the Up key, while chr(72) is
// the letter H.
Key scan(int code) { return Key{code, true}; }
Key chr(int code) { return Key{code, false}; }

// The cast keeps bytes from 0x80 up positive where char is signed; 0xc3 must arrive as 195, not
// -61. Curses key codes travel in the same vector and lie above 255, so the two cannot be
// confused.
std::vector<int> ints(std::string_view bytes) {
    std::vector<int> out;
    for (char c : bytes) out.push_back(static_cast<unsigned char>(c));
    return out;
}

// The keys of one read, and what stays unread.
std::vector<Key> decode(std::vector<int> in, std::vector<int>* left = nullptr) {
    std::vector<Key> keys = decode_input(in);
    if (left != nullptr) {
        *left = in;
    } else {
        EXPECT_TRUE(in.empty()) << in.size() << " inputs left unread";
    }
    return keys;
}

TEST(KeyDecode, CursesKeyCodesGiveScanCodes) {
    struct Case {
        const char* what;
        int code;
        std::optional<Key> key;
    };
    // Curses numbers modified function keys in blocks of twelve: F13 on are Shift, F25 on Ctrl and
    // F49 on Alt. The PC codes for F1 to F10 run on from 59, 84, 94 and 104, so KEY_F(15) is
    // Shift+F3 and gives 84 + 2 = 86. F11 and F12 stand apart at 133 and 134.
    const Case cases[] = {
        {"Up", KEY_UP, scan(72)},         {"Left", KEY_LEFT, scan(75)},
        {"Right", KEY_RIGHT, scan(77)},   {"Down", KEY_DOWN, scan(80)},
        {"Home", KEY_HOME, scan(71)},     {"PgUp", KEY_PPAGE, scan(73)},
        {"End", KEY_END, scan(79)},       {"PgDn", KEY_NPAGE, scan(81)},
        {"Ins", KEY_IC, scan(82)},        {"Del", KEY_DC, scan(83)},
        {"keypad Home", KEY_A1, scan(71)}, {"keypad PgDn", KEY_C3, scan(81)},
        {"F1", KEY_F(1), scan(59)},       {"F7", KEY_F(7), scan(65)},
        {"F10", KEY_F(10), scan(68)},     {"Shift+F1", KEY_F(13), scan(84)},
        {"Shift+F3", KEY_F(15), scan(86)}, {"Shift+F10", KEY_F(22), scan(93)},
        {"Ctrl+F1", KEY_F(25), scan(94)}, {"Ctrl+F10", KEY_F(34), scan(103)},
        {"Alt+F1", KEY_F(49), scan(104)}, {"Alt+F10", KEY_F(58), scan(113)},
        {"F11", KEY_F(11), scan(133)},    {"F12", KEY_F(12), scan(134)},
        {"Ctrl+Shift+F1 has no PC code", KEY_F(37), std::nullopt},
        {"F63 has no PC code", KEY_F(63), std::nullopt},
        {"mouse", KEY_MOUSE, std::nullopt},
        {"Shift+Up", KEY_SR, scan(vk::kScanShiftUp)},
        {"Shift+Down", KEY_SF, scan(vk::kScanShiftDown)},
        {"Shift+Left", KEY_SLEFT, scan(vk::kScanShiftLeft)},
        {"Shift+Right", KEY_SRIGHT, scan(vk::kScanShiftRight)},
        {"Shift+Tab", KEY_BTAB, scan(vk::kScanShiftTab)},
        {"Enter on the keypad", KEY_ENTER, chr(13)},
        {"Backspace key", KEY_BACKSPACE, chr(8)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode_curses_key(c.code), c.key) << c.what;
        // Read from curses, the code gives the same key or none.
        const std::vector<Key> keys = decode({c.code});
        // A code without a PC key must vanish from the input without producing anything.
        EXPECT_EQ(keys.size(), c.key ? 1u : 0u) << c.what;
        // EXPECT_EQ does not stop the test, so the size is checked again before the first element
        // is used.
        if (c.key && keys.size() == 1) {
            EXPECT_EQ(keys[0], *c.key) << c.what;
        }
    }
}

TEST(KeyDecode, TypedBytesGiveCharactersAndKeepTheBytesSent) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Key> keys;
    };
    // Characters are expected in PC numbering: e acute, two bytes in UTF-8, becomes 0x82. The
    // heart carries an extra flag because its code 3 is also what Ctrl+C sends. The NUL case
    // builds its string by length, as a plain literal would end before the zero. A lead byte
    // without its continuation is kept as a single byte, and the letter after it is not swallowed.
    const Case cases[] = {
        {"Esc alone", "\x1b", {chr(27)}},
        {"Enter as CR and LF", "\r\n", {chr(13), chr(13)}},
        {"Backspace as DEL and BS", "\x7f\b", {chr(8), chr(8)}},
        {"Tab and Ctrl+A", "\t\x01", {chr(9), chr(1)}},
        {"NUL is no key", std::string(1, '\0'), {}},
        {"letters, H is no Up", "hH ~", {chr('h'), chr('H'), chr(' '), chr('~')}},
        {"UTF-8 e acute and A umlaut", "\xc3\xa9\xc3\x84", {chr(0x82), chr(0x8E)}},
        {"heart glyph is a glyph", "\xe2\x99\xa5", {Key{0x03, false, true}}},
        {"house glyph", "\xe2\x8c\x82", {chr(0x7F)}},
        {"no-break space", "\xc2\xa0", {chr(0xFF)}},
        {"a byte no UTF-8 starts is its PC byte", "\xe9t", {chr(0xE9), chr('t')}},
        {"a cut sequence before a letter", "\xc3K", {chr(0xC3), chr('K')}},
        {"Koeln pasted", "K\xc3\xb6ln", {chr('K'), chr(0x94), chr('l'), chr('n')}},
        {"Alt+x is Esc and x", "\x1bx", {chr(27), chr('x')}},
        {"Esc Esc", "\x1b\x1b", {chr(27), chr(27)}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(ints(c.bytes)), c.keys) << c.what;

    // The keys expected above are built without their original bytes, so those are checked here:
    // the one-byte K and the two-byte o umlaut must each keep exactly their own.
    const std::vector<Key> koeln = decode(ints("K\xc3\xb6"));
    ASSERT_EQ(koeln.size(), 2u);
    EXPECT_EQ(koeln[0].sent, "K");
    EXPECT_EQ(koeln[1].sent, "\xc3\xb6");
}

TEST(KeyDecode, CharactersThePcSetLacksComeWithTheirNearestFormOrNone) {
    const std::vector<Key> keys = decode(ints("\xc5\x81\xe2\x82\xac\xe4\xb8\xad"));  // L stroke, euro, CJK
    ASSERT_EQ(keys.size(), 3u);
    // A character outside the PC set still gives a key and counts as foreign, even when it has no
    // nearest form, like the third one. A nearest form may be longer than one letter, as EUR is.
    for (const Key& k : keys) EXPECT_TRUE(k.foreign());
    EXPECT_EQ(keys[0].nearest, "L");
    EXPECT_EQ(keys[0].sent, "\xc5\x81");
    EXPECT_EQ(keys[1].nearest, "EUR");
    EXPECT_EQ(keys[2].nearest, "");
    EXPECT_EQ(keys[2].sent, "\xe4\xb8\xad");
}

TEST(KeyDecode, ACharacterCutOffAtTheEndWaitsForTheNextRead) {
    std::vector<int> left;
    const std::vector<Key> a = {chr('a')};
    // The letter is delivered at once, while the first two bytes of the heart stay in the input.
    EXPECT_EQ(decode(ints("a\xe2\x99"), &left), a);
    EXPECT_EQ(left, ints("\xe2\x99"));
    // The third byte completes e2 99 a5, and the joined input must give one heart, not three
    // separate bytes.
    left.push_back(0xA5);
    const std::vector<Key> heart = {Key{0x03, false, true}};
    EXPECT_EQ(decode(left), heart);
}

// Both cursor-key modes, and the editing and function keys in the forms terminals send them.
TEST(KeyDecode, EscapeSequencesOfBothCursorKeyModesAreOneKey) {
    struct Case {
        const char* bytes;
        Key key;
    };
    // A number after the semicolon is the modifier: 2 is Shift, 3 is Alt and 5 is Ctrl. In
    // "[21;2~" the 21 stands for F10, so the result is Shift+F10, 93; with 5 it is Ctrl+F10, 103.
    const Case cases[] = {
        {"\x1b[A", scan(72)},  {"\x1bOA", scan(72)},  {"\x1b[B", scan(80)},  {"\x1bOB", scan(80)},
        {"\x1b[C", scan(77)},  {"\x1bOC", scan(77)},  {"\x1b[D", scan(75)},  {"\x1bOD", scan(75)},
        {"\x1b[H", scan(71)},  {"\x1bOH", scan(71)},  {"\x1b[1~", scan(71)}, {"\x1b[7~", scan(71)},
        {"\x1b[F", scan(79)},  {"\x1bOF", scan(79)},  {"\x1b[4~", scan(79)}, {"\x1b[8~", scan(79)},
        {"\x1b[2~", scan(82)}, {"\x1b[3~", scan(83)}, {"\x1b[5~", scan(73)}, {"\x1b[6~", scan(81)},
        {"\x1b[E", scan(76)},  {"\x1bOE", scan(76)},  {"\x1b[G", scan(76)},  {"\x1bOM", chr(13)},
        {"\x1bOP", scan(59)},  {"\x1b[11~", scan(59)}, {"\x1b[[A", scan(59)}, {"\x1bOS", scan(62)},
        {"\x1b[14~", scan(62)}, {"\x1b[[E", scan(63)}, {"\x1b[15~", scan(63)}, {"\x1b[21~", scan(68)},
        {"\x1b[24~", scan(134)}, {"\x1b[1;2R", scan(86)}, {"\x1b[21;2~", scan(93)},
        {"\x1b[1;5P", scan(94)}, {"\x1b[21;5~", scan(103)}, {"\x1b[1;3P", scan(104)},
        {"\x1b[24;3~", scan(140)},
        {"\x1b[1;2A", scan(vk::kScanShiftUp)}, {"\x1b[1;2D", scan(vk::kScanShiftLeft)},
        {"\x1b[Z", scan(vk::kScanShiftTab)},
    };
    for (const Case& c : cases) {
        const std::vector<Key> keys = decode(ints(c.bytes));
        // Has to be an ASSERT because the next check reads the first key. The message starts after
        // the Esc, so that a failure does not print a live escape sequence to the terminal.
        ASSERT_EQ(keys.size(), 1u) << &c.bytes[1];
        EXPECT_EQ(keys[0], c.key) << &c.bytes[1];
    }
    // Every sequence curses is told about gives a PC key.
    for (const vk::KeySequence& seq : vk::key_sequences()) {
        const std::vector<Key> keys = decode(ints(seq.bytes));
        EXPECT_EQ(keys.size(), 1u) << seq.bytes.substr(1);
        // The curses code paired with a sequence must have a PC key too, so that the key is not
        // lost when curses does the decoding.
        EXPECT_TRUE(decode_curses_key(seq.code).has_value()) << seq.bytes.substr(1);
    }
}

TEST(KeyDecode, AnUnknownOrUnfinishedSequenceIsNeverEscAndLetters) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Key> keys;
    };
    // An unknown sequence is dropped as a whole up to its final letter: in "[99zab" the z ends it,
    // and only a and b are typed. Ctrl+Right must not turn into a plain Right either. A control
    // character is not part of a sequence, so the Return that breaks one off still counts.
    const Case cases[] = {
        {"Ctrl+Right, unknown", "\x1b[1;5C", {}},
        {"unknown, then typing", "\x1b[99zab", {chr('a'), chr('b')}},
        {"Right between letters", "a\x1b[Cb", {chr('a'), scan(77), chr('b')}},
        {"two sequences in one read", "\x1b[C\x1bOD", {scan(77), scan(75)}},
        {"cut off after [", "\x1b[", {}},
        {"cut off after O", "\x1bO", {}},
        {"cut off in the parameters", "\x1b[1;", {}},
        {"a control ends a broken one", "\x1b[1\r", {chr(13)}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(ints(c.bytes)), c.keys) << c.what;
    // A curses key code inside a sequence ends it; the key still counts.
    const std::vector<Key> up = {scan(72)};
    EXPECT_EQ(decode({27, '[', KEY_UP}), up);
}

// Read in blocks, a sequence may come in two reads: its start waits for the rest (for the escape
// delay, in the terminal) and the two make one key. A lone Esc waits too; an Esc that no key's
// sequence goes on from is Esc at once.
TEST(KeyDecode, ASequenceSplitAcrossTwoReadsIsOneKey) {
    const std::vector<vk::KeySequence>& known = vk::key_sequences();
    for (const vk::KeySequence& seq : known) {
        const std::vector<Key> whole = decode(ints(seq.bytes));
        // Cuts at every inner position, so the first part has at least the Esc and the second at
        // least one byte.
        for (size_t cut = 1; cut < seq.bytes.size(); ++cut) {
            std::vector<int> in = ints(seq.bytes.substr(0, cut));
            // The last argument says that more input may still come. The started sequence must
            // then give no key and stay in the vector, where the rest is appended to it below.
            EXPECT_TRUE(decode_input(in, known, true).empty()) << seq.bytes.substr(1) << " cut at " << cut;
            EXPECT_TRUE(vk::unfinished_sequence(in));
            const std::vector<int> rest = ints(seq.bytes.substr(cut));
            in.insert(in.end(), rest.begin(), rest.end());
            EXPECT_EQ(decode_input(in, known, true), whole) << seq.bytes.substr(1) << " cut at " << cut;
            EXPECT_TRUE(in.empty());
        }
    }
    std::vector<int> esc = {27};
    EXPECT_TRUE(decode_input(esc, known, true).empty());
    const std::vector<Key> esc_key = {chr(27)};
    EXPECT_EQ(decode_input(esc, known, false), esc_key);  // the delay has passed
    // No known sequence continues Esc with x, so there is nothing to wait for and both keys come
    // at once.
    std::vector<int> alt_x = ints("\x1bx");
    const std::vector<Key> esc_x = {chr(27), chr('x')};
    EXPECT_EQ(decode_input(alt_x, known, true), esc_x);
    std::vector<int> unknown = ints("\x1b[9");  // no key's sequence begins so
    EXPECT_TRUE(decode_input(unknown, known, true).empty());
    EXPECT_TRUE(unknown.empty());
    // A character cut in the middle gives no key yet, but it does not count as an unfinished
    // sequence.
    std::vector<int> cut_character = ints("\xc3");
    EXPECT_TRUE(decode_input(cut_character, known, true).empty());
    EXPECT_FALSE(vk::unfinished_sequence(cut_character));
}

// The keys a terminal's description names are its keys, where the key table has no such sequence
// or the table's grammar would read it another way: Shift+Tab as the Linux console and tmux send it,
// Shift+F9 as rxvt sends it. A key the PC keyboard lacks (Ctrl+Right) is still no key at all.
TEST(KeyDecode, TheSequencesATerminalDescriptionNamesAreItsKeys) {
    struct Case {
        const char* term;
        std::string bytes;
        std::vector<Key> keys;
    };
    // The same key can have different bytes on different terminals: scan code 15 is Esc Tab on one
    // and "[Z" on another. Each case is therefore decoded with the sequences of its own terminal.
    const Case cases[] = {
        {"linux", "\x1b\t", {scan(15)}},
        {"rxvt", "\x1b[23$", {scan(92)}},
        {"tmux-256color", "\x1b[Z", {scan(15)}},
        {"tmux-256color", "\x1b[1;5C", {}},
        {"tmux-256color", "\x1b[C", {scan(77)}},
        {"tmux-256color", "\x1bOA", {scan(72)}},
    };
    for (const Case& c : cases) {
        // The null device stands in for the terminal, so setting up the screen neither draws on
        // the console running the tests nor reads from it.
        FILE* out = std::fopen("/dev/null", "w");
        FILE* in = std::fopen("/dev/null", "r");
        ASSERT_TRUE(out != nullptr && in != nullptr);
        SCREEN* screen = newterm(c.term, out, in);
        // newterm returns null when the system has no description of that terminal. The skip
        // leaves the whole test, so the cases after this one are not run either.
        if (screen == nullptr) {
            (void)std::fclose(out);
            (void)std::fclose(in);
            GTEST_SKIP() << "no terminal description for " << c.term;
        }
        keypad(stdscr, TRUE);
        // Has to happen while the new screen is still open, since the function takes no screen
        // argument and works on the current one. The files are closed only after the screen that
        // uses them is deleted.
        const std::vector<vk::KeySequence> known = vk::terminal_key_sequences();
        endwin();
        delscreen(screen);
        (void)std::fclose(out);
        (void)std::fclose(in);
        std::vector<int> bytes = ints(c.bytes);
        EXPECT_EQ(decode_input(bytes, known, false), c.keys) << c.term << " " << c.bytes.substr(1);
    }
}

TEST(TerminalColour, RedAndBlueSwapAndBrightColours) {
    struct Colour {
        int pc;
        int sixteen;
        int eight;
    };
    // PC numbering: 1 blue, 3 cyan, 4 red, 6 brown, 11 light cyan, 14 yellow.
    const Colour cases[] = {
        {0, COLOR_BLACK, COLOR_BLACK},       {1, COLOR_BLUE, COLOR_BLUE},
        {2, COLOR_GREEN, COLOR_GREEN},       {3, COLOR_CYAN, COLOR_CYAN},
        {4, COLOR_RED, COLOR_RED},           {5, COLOR_MAGENTA, COLOR_MAGENTA},
        {6, COLOR_YELLOW, COLOR_YELLOW},     {7, COLOR_WHITE, COLOR_WHITE},
        {8, 8 + COLOR_BLACK, COLOR_BLACK},   {9, 8 + COLOR_BLUE, COLOR_BLUE},
        {10, 8 + COLOR_GREEN, COLOR_GREEN},  {11, 8 + COLOR_CYAN, COLOR_CYAN},
        {12, 8 + COLOR_RED, COLOR_RED},      {13, 8 + COLOR_MAGENTA, COLOR_MAGENTA},
        {14, 8 + COLOR_YELLOW, COLOR_YELLOW}, {15, 8 + COLOR_WHITE, COLOR_WHITE},
    };
    for (const Colour& c : cases) {
        EXPECT_EQ(vk::terminal_colour(c.pc, true), c.sixteen) << "PC colour " << c.pc;
        EXPECT_EQ(vk::terminal_colour(c.pc, false), c.eight) << "PC colour " << c.pc;
    }
}

}  // namespace
