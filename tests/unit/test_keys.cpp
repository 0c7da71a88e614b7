#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>
#include <gtest/gtest.h>

#include <optional>

#include "console/curses_terminal.h"

namespace {

using vk::decode_key;
using vk::Key;

struct Case {
    const char* what;
    int status;
    wint_t ch;
    std::optional<Key> key;
};

std::optional<Key> scan(int code) { return Key{code, true}; }
std::optional<Key> chr(int code) { return Key{code, false}; }

TEST(KeyDecode, CursorEditingAndFunctionKeysGiveScanCodes) {
    const Case cases[] = {
        {"Up", KEY_CODE_YES, KEY_UP, scan(72)},
        {"Left", KEY_CODE_YES, KEY_LEFT, scan(75)},
        {"Right", KEY_CODE_YES, KEY_RIGHT, scan(77)},
        {"Down", KEY_CODE_YES, KEY_DOWN, scan(80)},
        {"Home", KEY_CODE_YES, KEY_HOME, scan(71)},
        {"PgUp", KEY_CODE_YES, KEY_PPAGE, scan(73)},
        {"End", KEY_CODE_YES, KEY_END, scan(79)},
        {"PgDn", KEY_CODE_YES, KEY_NPAGE, scan(81)},
        {"Ins", KEY_CODE_YES, KEY_IC, scan(82)},
        {"Del", KEY_CODE_YES, KEY_DC, scan(83)},
        {"keypad Home", KEY_CODE_YES, KEY_A1, scan(71)},
        {"keypad PgDn", KEY_CODE_YES, KEY_C3, scan(81)},
        {"F1", KEY_CODE_YES, KEY_F(1), scan(59)},
        {"F7", KEY_CODE_YES, KEY_F(7), scan(65)},
        {"F10", KEY_CODE_YES, KEY_F(10), scan(68)},
        {"Shift+F1", KEY_CODE_YES, KEY_F(13), scan(84)},
        {"Shift+F3", KEY_CODE_YES, KEY_F(15), scan(86)},
        {"Shift+F10", KEY_CODE_YES, KEY_F(22), scan(93)},
        {"Ctrl+F1", KEY_CODE_YES, KEY_F(25), scan(94)},
        {"Ctrl+F10", KEY_CODE_YES, KEY_F(34), scan(103)},
        {"Alt+F1", KEY_CODE_YES, KEY_F(49), scan(104)},
        {"Alt+F10", KEY_CODE_YES, KEY_F(58), scan(113)},
        {"F11", KEY_CODE_YES, KEY_F(11), scan(133)},
        {"F12", KEY_CODE_YES, KEY_F(12), scan(134)},
        {"Ctrl+Shift+F1 has no PC code", KEY_CODE_YES, KEY_F(37), std::nullopt},
        {"F63 has no PC code", KEY_CODE_YES, KEY_F(63), std::nullopt},
        {"mouse", KEY_CODE_YES, KEY_MOUSE, std::nullopt},
        {"Shift+Left has no PC code", KEY_CODE_YES, KEY_SLEFT, std::nullopt},
        {"Enter on the keypad", KEY_CODE_YES, KEY_ENTER, chr(13)},
        {"Backspace key", KEY_CODE_YES, KEY_BACKSPACE, chr(8)},
    };
    for (const Case& c : cases) EXPECT_EQ(decode_key(c.status, c.ch), c.key) << c.what;
}

TEST(KeyDecode, TypedCharactersGiveTheirByte) {
    const Case cases[] = {
        {"Esc", OK, 27, chr(27)},
        {"Enter as CR", OK, L'\r', chr(13)},
        {"Enter as LF", OK, L'\n', chr(13)},
        {"Backspace as DEL", OK, 127, chr(8)},
        {"Backspace as BS", OK, 8, chr(8)},
        {"Tab", OK, L'\t', chr(9)},
        {"Ctrl+A", OK, 1, chr(1)},
        {"NUL", OK, 0, std::nullopt},
        {"h", OK, L'h', chr('h')},
        {"H is a character, not Up", OK, L'H', chr('H')},
        {"space", OK, L' ', chr(' ')},
        {"tilde", OK, L'~', chr('~')},
        {"e acute", OK, L'\u00E9', chr(0x82)},
        {"A umlaut", OK, L'\u00C4', chr(0x8E)},
        {"heart glyph", OK, L'\u2665', Key{0x03, false, true}},
        {"house glyph", OK, L'\u2302', chr(0x7F)},
        {"no-break space", OK, L'\u00A0', chr(0xFF)},
        {"euro sign refused", OK, L'\u20AC', std::nullopt},
        {"a tilde refused", OK, L'\u00E3', std::nullopt},
        {"CJK refused", OK, L'\u4E2D', std::nullopt},
        {"C1 control refused", OK, 0x85, std::nullopt},
        {"empty read", ERR, 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(decode_key(c.status, c.ch), c.key) << c.what;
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
