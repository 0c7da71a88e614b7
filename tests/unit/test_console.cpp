// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/script_terminal.h"
#include "console/typed_text.h"
#include "helpers.h"

namespace vk {
namespace {

// Checks the console's printing, its number and text entry, and the text helpers beneath them. A
// screen or entry test scripts the keys of a ScriptTerminal, puts a Console on it, and then
// compares return values and the cells, colour and cursor of con.screen() with what is expected.
// Keys are queued before the entry call that consumes them, and what one entry leaves unread goes
// to the next. Rows and columns count from 0 on a grid of 25 rows by 80 columns. Formatting,
// parsing and typed-text functions are called directly with tables of cases.
TEST(Screen, PrintLineWrapsAndEndsTheLine) {
    ScriptTerminal term;
    Console con(term);
    con.clear_screen();
    con.set_colour(kWhite);
    con.print_at(3, 70, "ABCDEFGHIJKLMNO");  // 15 characters from column 70
    // Columns 70 to 79 take ten characters; the other five go on at column 0 of row 4, and the
    // line end then moves the cursor to row 5.
    EXPECT_TRUE(shows(con.screen(), 3, 70, "ABCDEFGHIJ", kWhite));
    EXPECT_TRUE(shows(con.screen(), 4, 0, "KLMNO", kWhite));
    EXPECT_EQ(con.screen().row, 5);
    EXPECT_EQ(con.screen().col, 0);

    // An empty text still ends its line, so the cursor goes from row 6 to row 7.
    con.print_at(6, 0, "");
    EXPECT_EQ(con.screen().row, 7);
    EXPECT_EQ(con.screen().col, 0);
}

TEST(Screen, TextEndingInColumn79LeavesAnEmptyRow) {
    ScriptTerminal term;
    Console con(term);
    con.clear_screen();
    con.print_at(2, 75, "12345");
    // The fifth character fills column 79 and wraps the cursor to row 3; the line end then moves
    // it on to row 4, so row 3 stays blank.
    EXPECT_EQ(con.screen().row, 4);
    EXPECT_EQ(con.screen().col, 0);
}

TEST(Screen, ScrollsAtTheBottom) {
    ScriptTerminal term;
    Console con(term);
    con.clear_screen();
    con.set_colour(kYellow);
    con.print_at(0, 0, "top");
    con.print_at(24, 70, "ABCDEFGHIJKLMNO");
    // The cell (24, 79) scrolls at once, and the line end scrolls again.
    EXPECT_TRUE(shows(con.screen(), 22, 70, "ABCDEFGHIJ", kYellow));
    // This part is written on row 24 after the first scroll, so just the line end moves it up.
    EXPECT_TRUE(shows(con.screen(), 23, 0, "KLMNO", kYellow));
    // A scroll fills the new bottom row with light grey blanks, not with the current yellow.
    EXPECT_TRUE(shows(con.screen(), 24, 0, std::string(80, ' '), kLightGrey));
    EXPECT_EQ(con.screen().row, 24);
    EXPECT_EQ(con.screen().col, 0);
    EXPECT_NE(test::text_at(con.screen(), 0, 0, 3), "top");
}

TEST(Screen, PrintOnRow24AlwaysScrolls) {
    ScriptTerminal term;
    Console con(term);
    con.clear_screen();
    con.print_at(24, 0, "x");
    // One character is enough: the line end on the last row scrolls, so the text ends up on row 23
    // while the cursor stays on row 24.
    EXPECT_TRUE(shows(con.screen(), 23, 0, "x"));
    EXPECT_EQ(con.screen().row, 24);
}

TEST(Screen, ACursorOutsideTheGridWritesInsideIt) {
    ScriptTerminal term;
    Console con(term);
    con.clear_screen();
    con.print_at(24, 85, "ab");  // writes at (24, 79), scrolls, then (24, 0)
    // Column 85 is pulled back to 79. The "a" moves up twice, by the wrap and by the line end, and
    // the "b" once.
    EXPECT_TRUE(shows(con.screen(), 22, 79, "a"));
    EXPECT_TRUE(shows(con.screen(), 23, 0, "b"));
    // A negative row or column is taken as 0.
    con.print_at(-3, -3, "c");
    EXPECT_TRUE(shows(con.screen(), 0, 0, "c"));
}

TEST(Screen, ClearKeepsTheColour) {
    ScriptTerminal term;
    Console con(term);
    con.set_colour(kLightCyan);
    con.print_at(5, 5, "abc");
    con.clear_screen();
    // Cleared cells become light grey whatever colour is set; the current colour itself survives
    // for the next print.
    EXPECT_TRUE(shows(con.screen(), 5, 5, "   ", kLightGrey));
    EXPECT_EQ(con.screen().colour, kLightCyan);
    EXPECT_EQ(con.screen().row, 0);
    con.set_colour(31, 17);  // both taken mod 16
    // 31 mod 16 is 15 and 17 mod 16 is 1; the second value goes into the high four bits, so 1 * 16
    // + 15 = 0x1F.
    EXPECT_EQ(con.screen().colour, 0x1F);
}

TEST(Format, NumbersAreRightAlignedInFixedFields) {
    // A 16-bit number takes six columns, which "-32768" fills exactly; a 32-bit number takes
    // twelve.
    struct Case { int value; const char* text; };
    for (Case c : {Case{0, "     0"}, Case{5, "     5"}, Case{-1, "    -1"}, Case{-5, "    -5"},
                   Case{12345, " 12345"}, Case{32767, " 32767"}, Case{-32768, "-32768"}})
        EXPECT_EQ(Console::format_int(static_cast<int16_t>(c.value)), c.text) << c.value;
    // The minimum is built by subtraction because 2147483648 does not fit an int, and a minus sign
    // in front would apply only after the literal had got its wider type.
    EXPECT_EQ(Console::format_long(-2147483647 - 1), " -2147483648");
    EXPECT_EQ(Console::format_long(7), "           7");
    EXPECT_EQ(Console::format_long(2147483647), "  2147483647");
}

TEST(Entry, SixteenBitRules) {
    // An entry is an optional minus and up to five digits, a lone minus counting as 0. Length
    // matters apart from value: "00007" passes, while "000001" has six digits and fails. "-32768"
    // is refused although an int16_t could hold it.
    struct Case { const char* entry; bool valid; int value; };
    for (Case c :
         {Case{"0", true, 0}, Case{"-", true, 0}, Case{"00007", true, 7}, Case{"-32767", true, -32767},
          Case{"32767", true, 32767}, Case{"-00001", true, -1}, Case{"12a", false, 0}, Case{"+5", false, 0},
          Case{" 5", false, 0}, Case{"", false, 0}, Case{"32768", false, 0}, Case{"-32768", false, 0},
          Case{"000001", false, 0}, Case{"1.5", false, 0}, Case{"5-", false, 0}, Case{"--1", false, 0},
          Case{"1234567", false, 0}}) {
        // No case expects 99, so a valid entry that left the variable unwritten would fail the
        // comparison below.
        int16_t v = 99;
        EXPECT_EQ(parse_int_entry(c.entry, v), c.valid) << "\"" << c.entry << "\"";
        if (c.valid) {
            EXPECT_EQ(v, c.value) << c.entry;
        }
    }
}

TEST(Entry, ThirtyTwoBitRules) {
    // The same form with up to ten digits: "0000000001" passes and one more zero fails. The range
    // is again symmetric, so -2147483648 is refused.
    struct Case { const char* entry; bool valid; int32_t value; };
    for (Case c : {Case{"2147483647", true, 2147483647}, Case{"2147483648", false, 0},
                   Case{"3000000000", false, 0}, Case{"-0000000001", true, -1}, Case{"0000000001", true, 1},
                   Case{"00000000001", false, 0}, Case{"-2147483647", true, -2147483647},
                   Case{"-2147483648", false, 0}, Case{"99999999", true, 99999999}, Case{"-", true, 0},
                   Case{"", false, 0}, Case{"1e5", false, 0}}) {
        int32_t v = 99;
        EXPECT_EQ(parse_long_entry(c.entry, v), c.valid) << "\"" << c.entry << "\"";
        if (c.valid) {
            EXPECT_EQ(v, c.value) << c.entry;
        }
    }
}

TEST(Entry, InvalidNumbersAreAskedAgainBelowTheRejectedLine) {
    ScriptTerminal term;
    // Five entries, each ended by Enter; the third is empty, which a number entry rejects too.
    term.type("12a\r+5\r\r40000\r-17\r");
    Console con(term);
    con.clear_screen();
    con.set_colour(kWhite);
    con.set_cursor(10, 0);
    EXPECT_EQ(con.input_int(), -17);
    // Rejected lines stay on rows 10 to 13 and each new prompt opens one row lower; the accepted
    // entry stands on row 14.
    EXPECT_TRUE(shows(con.screen(), 10, 0, "?12a "));
    EXPECT_TRUE(shows(con.screen(), 11, 0, "?+5 "));
    EXPECT_TRUE(shows(con.screen(), 12, 0, "? "));
    EXPECT_TRUE(shows(con.screen(), 13, 0, "?40000 "));
    EXPECT_TRUE(shows(con.screen(), 14, 0, "?-17 "));
    EXPECT_EQ(con.screen().row, 15);
}

TEST(Entry, TextEchoKeepsCellColoursAndHonoursBackspace) {
    ScriptTerminal term;
    term.type("abX\bc\r");
    Console con(term);
    con.clear_screen();
    con.set_colour(kWhite);
    con.set_cursor(22, 0);
    EXPECT_EQ(con.input_text(), "abc");
    // White is set but the cells stay light grey: the echo changes a cell's character and leaves
    // its attribute. The "c" lands where Backspace removed the "X".
    EXPECT_TRUE(shows(con.screen(), 22, 0, "?abc ", kLightGrey));
    EXPECT_EQ(con.screen().row, 23);
    EXPECT_EQ(con.screen().col, 0);
}

TEST(Entry, GlyphsBelow32AreTypedButControlKeysAreNot) {
    ScriptTerminal term;
    // With the third value true, codes 3 and 13 are typed glyphs, so this 13 is stored and does
    // not end the entry. Code 1 without it is dropped, and the plain "\r" is the Enter.
    term.key(Key{3, false, true}).key(Key{1, false, false}).key(Key{13, false, true}).type("\r");
    Console con(term);
    con.clear_screen();
    con.set_cursor(5, 0);
    EXPECT_EQ(con.input_text(), "\x03\x0d");
}

TEST(Entry, TextIsCutAt79AndIgnoresKeysWithoutCharacter) {
    ScriptTerminal term;
    term.type(std::string(85, 'z'));
    term.press(kKeyUp).type("\r");
    Console con(term);
    con.clear_screen();
    con.set_cursor(5, 0);
    EXPECT_EQ(con.input_text(), std::string(79, 'z'));
    EXPECT_EQ(con.screen().row, 7);  // "?" and 79 characters fill row 5 and wrap
}

TEST(Entry, BackspaceAfterAScrollAtTheBottom) {
    ScriptTerminal term;
    // The prompt and 79 characters fill row 24 and scroll it to row 23, so the first Backspace has
    // to step back from row 24, column 0, to row 23, column 79.
    term.type(std::string(79, 'q')).type("\b\b\r");
    Console con(term);
    con.clear_screen();
    con.set_cursor(24, 0);
    EXPECT_EQ(con.input_text(), std::string(77, 'q'));
    EXPECT_TRUE(shows(con.screen(), 23, 0, "?" + std::string(77, 'q') + "  "));
    // After two deletions the cursor is on row 23 again, so Enter reaches row 24 without another
    // scroll.
    EXPECT_EQ(con.screen().row, 24);
}

TEST(Text, HelpersAndOrdering) {
    EXPECT_EQ(left("abcdef", 3), "abc");
    EXPECT_EQ(left("ab", 5), "ab");
    EXPECT_EQ(left("ab", 0), "");
    // Codes count mod 256 and code 0 gives an empty text: 256 becomes 0, and 300 becomes 44, the
    // comma.
    EXPECT_EQ(char_text(0), "");
    EXPECT_EQ(char_text(256), "");
    EXPECT_EQ(char_text(300), ",");
    // Codes from 128 up compare like signed bytes: 200 counts as -56, so it lies below "a" and not
    // above "z", while 127 is still above "z".
    EXPECT_TRUE(key_below(200, 'a'));
    EXPECT_TRUE(key_above(127, 'z'));
    EXPECT_FALSE(key_above(200, 'z'));
    EXPECT_EQ(lower_key('Q'), 'q');
    EXPECT_EQ(lower_key(72), 'h');
}

// Esc gives any entry up at once, with nothing returned; Ctrl+U wipes the echo as well as the text.
TEST(Entry, EscCancelsAndCtrlUClears) {
    struct Case {
        const char* keys;
        const char* text;       // what input_text returns
        bool cancelled;
        const char* echo;       // row 5 afterwards
    };
    const Case cases[] = {
        {"abc\x1b", "", true, "?abc "},           // the echo stays until the caller redraws
        {"\x1b", "", true, "? "},
        {"abc\x15xy\r", "xy", false, "?xy  "},
        {"abc\x15\r", "", false, "?    "},         // an empty Enter keeps its meaning
        {"\x15\bq\r", "q", false, "?q "},          // Ctrl+U and Backspace on nothing do nothing
    };
    for (const Case& c : cases) {
        ScriptTerminal term;
        term.type(c.keys);
        Console con(term);
        con.clear_screen();
        con.set_cursor(5, 0);
        EXPECT_EQ(con.input_text(), c.text) << c.keys;
        EXPECT_EQ(con.entry_cancelled(), c.cancelled) << c.keys;
        // The blanks after the text prove that deleted characters were wiped: three were typed
        // before Ctrl+U, two after it, so one cell must be empty again.
        EXPECT_TRUE(shows(con.screen(), 5, 0, c.echo)) << c.keys;
        EXPECT_EQ(con.screen().row, 6) << c.keys;
    }
}

TEST(Entry, EscCancelsANumberEvenAfterARejectedLine) {
    ScriptTerminal term;
    // The literal is split because a hex escape would take the following 5 as one more digit.
    term.type("12a\r7\x1b" "5\r");
    Console con(term);
    con.clear_screen();
    con.set_cursor(10, 0);
    // A cancelled number is returned as 0, which is also a valid entry; only entry_cancelled()
    // tells the two apart.
    EXPECT_EQ(con.input_int(), 0);
    EXPECT_TRUE(con.entry_cancelled());
    EXPECT_EQ(con.input_long(), 5);  // the next entry starts afresh
    EXPECT_FALSE(con.entry_cancelled());
}

// A UTF-8 terminal's text: PC characters as their bytes, others as their nearest form, and one
// without any refused with a notice while the entry goes on.
TEST(Entry, CharactersThePcSetLacksAreStoredAsTheirNearestFormOrRefused) {
    struct Case {
        int row;                // where the entry stands
        const char* sent;
        const char* text;
        int notice_row;         // -1: none
    };
    // The notice goes on row 23, or on row 24 when the entry itself stands on 23. A nearest form
    // may be several characters, such as EUR for the euro sign, yet one Backspace removes all of
    // them.
    const Case cases[] = {
        {10, "\xc5\x81\xc3\xb3\x64\xc5\xba", "L\xa2" "dz", -1},         // Łódź
        {10, "x\xe4\xb8\xad" "y", "xy", 23},                               // 中 refused
        {23, "\xe4\xb8\xad" "y", "y", 24},                                 // not over the entry
        {24, "\xe4\xb8\xad" "y", "y", 22},                                 // 23, and Enter scrolled
        {10, "1\xe2\x82\xac\b2", "12", -1},                               // Backspace takes EUR whole
        {10, "K\xc3\xb6ln\xcc\x81", "K\x94ln", 23},                        // a lone accent: no form
    };
    for (const Case& c : cases) {
        ScriptTerminal term;
        term.type_sent(c.sent).type("\r");
        Console con(term);
        con.clear_screen();
        con.set_colour(kWhite);
        con.set_cursor(c.row, 0);
        EXPECT_EQ(con.input_text(), c.text) << c.sent;
        // Rows 20 to 24 are all searched, so a notice on a second row fails as well as a missing
        // one.
        for (int r = 20; r < kRows; ++r) {
            const bool notice = test::text_at(con.screen(), r, 0, 10) == "Not taken:";
            EXPECT_EQ(notice, r == c.notice_row) << c.sent << " row " << r;
            if (notice) {
                EXPECT_EQ(con.screen().at(r, 0).attr, kLightMagenta) << c.sent;
            }
        }
        // The light magenta of the notice must not remain as the current colour.
        EXPECT_EQ(con.screen().colour, kWhite) << c.sent;
    }
}

TEST(Entry, ANearestFormThatDoesNotFitIsNotTaken) {
    ScriptTerminal term;
    // 77 characters plus the three of EUR would pass the limit of 79, so EUR is dropped whole; "a"
    // and "b" still fit.
    term.type(std::string(77, 'z')).type_sent("\xe2\x82\xac" "ab\r");  // EUR would make 80
    Console con(term);
    con.clear_screen();
    con.set_cursor(5, 0);
    EXPECT_EQ(con.input_text(), std::string(77, 'z') + "ab");
}

// A file name keeps the bytes the terminal sent; the echo shows PC glyphs and "?" for the rest.
TEST(Entry, FileNamesKeepTheBytesSent) {
    struct Case {
        const char* sent;
        const char* name;
        const char* echo;
    };
    // Unlike text entry, a character without a PC glyph is kept in the name and merely echoed as
    // one "?". Backspace takes both bytes of the accented letter but clears a single cell.
    const Case cases[] = {
        {"M\xc3\xbcller \xc3\x84\xc3\x9f.DAT\r", "M\xc3\xbcller \xc3\x84\xc3\x9f.DAT",
         "?M\x81ller \x8e\xe1.DAT "},
        {"\xc5\x81\xc3\xb3" "d\xc5\xba\xe4\xb8\xad\r", "\xc5\x81\xc3\xb3" "d\xc5\xba\xe4\xb8\xad",
         "??\xa2" "d?? "},
        {"a\xc3\xa9\b\bb\r", "b", "?b   "},                   // Backspace takes a character's bytes
        {"x\xe9y\r", "x\xe9y", "?x\xe9y "},                     // a byte of its own is kept as it is
        {"ab\x15" "c\r", "c", "?c  "},
        {"ab\x1b", "", "?ab "},
    };
    for (const Case& c : cases) {
        ScriptTerminal term;
        term.type_sent(c.sent);
        Console con(term);
        con.clear_screen();
        con.set_cursor(22, 0);
        EXPECT_EQ(con.input_file_name(), c.name) << c.sent;
        EXPECT_TRUE(shows(con.screen(), 22, 0, c.echo)) << c.sent;
        EXPECT_TRUE(test::text_at(con.screen(), 23, 0, 10) != "Not taken:") << c.sent;
    }
    ScriptTerminal term;
    term.type_sent("ab\x1b");
    Console con(term);
    con.input_file_name();
    EXPECT_TRUE(con.entry_cancelled());
}

TEST(TypedText, CharacterLengthsAndShownNames) {
    // A length of 0 means that more bytes are needed, or that there are none. A byte that cannot
    // begin a well-formed UTF-8 character counts as 1 by itself: a lead byte before "t", an
    // overlong form or a surrogate.
    const std::pair<const char*, size_t> lengths[] = {
        {"a", 1}, {"\xc3\xa9z", 2}, {"\xe2\x82\xac", 3}, {"\xf0\x9f\x98\x80", 4}, {"\xe9t", 1},
        {"\xc3", 0}, {"\xe2\x82", 0}, {"\xc3t", 1}, {"\xc0\x80", 1}, {"\xed\xa0\x80", 1}, {"", 0},
    };
    for (auto [bytes, len] : lengths) EXPECT_EQ(first_character_length(bytes), len) << bytes;
    // As the file-name entry echoes them.
    EXPECT_EQ(shown_name("M\xc3\xbcller \xc3\x84\xc3\x9f.DAT"), "M\x81ller \x8e\xe1.DAT");
    EXPECT_EQ(shown_name("\xc5\x81\xc3\xb3" "d\xc5\xba\xe4\xb8\xad"), "?\xa2" "d??");
    // The heart has a PC glyph, code 3; the euro sign becomes one "?", the stray byte stays as it
    // is, and the two bytes of an unfinished character give one "?" together.
    EXPECT_EQ(shown_name("\xe2\x99\xa5\xe2\x82\xac\xe9\xe2\x99"), "\x03?\xe9?");
}

}  // namespace
}  // namespace vk
