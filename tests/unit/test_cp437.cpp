// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "scenario/cp437.h"

namespace {

using vk::cp437::ascii_lookalike;
using vk::cp437::from_unicode;
using vk::cp437::nearest_form;
using vk::cp437::to_unicode;

TEST(Cp437, KnownGlyphs) {
    struct Case {
        uint8_t byte;
        char32_t glyph;
    };
    // Bytes below 0x20 and byte 0x7F stand for pictures here, not control codes: 0x0D is a music
    // note and 0x1B a left arrow. Byte 0x00 has no picture and reads as a space, the same as 0x20.
    const Case cases[] = {
        {0x00, U' '},      {0x01, U'\u263A'}, {0x03, U'\u2665'}, {0x0D, U'\u266A'},
        {0x1B, U'\u2190'}, {0x1F, U'\u25BC'}, {0x20, U' '},      {0x41, U'A'},
        {0x7E, U'~'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x82, U'\u00E9'},
        {0x9E, U'\u20A7'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'},
        {0xC9, U'\u2554'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE6, U'\u00B5'},
        {0xF9, U'\u2219'}, {0xFA, U'\u00B7'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
    };
    // The cast to int prints the byte as a number; a uint8_t would be streamed as a raw character.
    for (const Case& c : cases) EXPECT_EQ(to_unicode(c.byte), c.glyph) << "byte " << int(c.byte);
}

TEST(Cp437, EveryByteHasItsOwnPrintableGlyphAndRoundTrips) {
    std::set<char32_t> seen;
    // Starts at 1 because bytes 0x00 and 0x20 both give a space. With 0 included, the insert into
    // seen would fail at 0x20, and a space could not lead back to both bytes.
    for (int b = 1; b < 256; ++b) {
        const char32_t glyph = to_unicode(static_cast<uint8_t>(b));
        EXPECT_GE(glyph, U' ') << "byte " << b << " would be a control";
        // U+007F to U+009F are DEL and the C1 controls. Byte 0xFF passes just above them, as
        // U+00A0.
        EXPECT_FALSE(glyph >= 0x7F && glyph < 0xA0) << "byte " << b << " would be a control";
        EXPECT_TRUE(seen.insert(glyph).second) << "byte " << b << " repeats a glyph";
        EXPECT_EQ(from_unicode(glyph), std::optional<uint8_t>(static_cast<uint8_t>(b))) << "byte " << b;
    }
}

TEST(Cp437, TypedCharacters) {
    struct Case {
        char32_t typed;
        std::optional<uint8_t> byte;
    };
    // An empty optional means the character has no byte. Several characters may share one: beta
    // (U+03B2) gives 0xE1, whose own glyph is sharp s (U+00DF). A typed U+0001 is refused although
    // byte 0x01 exists, since that byte is reached through its glyph U+263A.
    const Case cases[] = {
        {U'a', 'a'},           {U' ', 0x20},       {U'\u00E9', 0x82},  {U'\u00FC', 0x81},
        {U'\u2665', 0x03},     {U'\u03B2', 0xE1},  {U'\u03BC', 0xE6},  {U'\u2126', 0xEA},
        {U'\u20AC', {}},       {U'\u00E3', {}},    {U'\u4E2D', {}},    {U'\U0001F600', {}},
        {U'\u0001', {}},       {U'\u001B', {}},    {U'\u007F', {}},    {U'\u0085', {}},
        {U'\u0000', {}},       {U'\uFFFD', {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(from_unicode(c.typed), c.byte) << "U+" << std::hex << uint32_t(c.typed);
}

TEST(Cp437, AsciiLookalikes) {
    // Stops at 126, as 0x7F is a glyph outside ASCII and gets '^' below.
    for (int b = 32; b < 127; ++b) EXPECT_EQ(ascii_lookalike(static_cast<uint8_t>(b)), b);
    for (int b = 0; b < 256; ++b) {
        const char c = ascii_lookalike(static_cast<uint8_t>(b));
        EXPECT_TRUE(c >= 32 && c < 127) << "byte " << b;
    }
    const std::pair<uint8_t, char> cases[] = {
        {0x00, ' '}, {0x82, 'e'}, {0x8E, 'A'}, {0xA4, 'n'}, {0xB3, '|'}, {0xC4, '-'},
        {0xC5, '+'}, {0xCD, '='}, {0xDB, '#'}, {0xF8, 'o'}, {0xFF, ' '}, {0x7F, '^'},
    };
    for (auto [byte, look] : cases) EXPECT_EQ(ascii_lookalike(byte), look) << "byte " << int(byte);
}

TEST(Cp437, NearestFormsOfCharactersTheSetLacks) {
    struct Case {
        char32_t typed;
        const char* form;
    };
    // A form may be longer than one character, so the euro sign, which from_unicode refuses,
    // becomes "EUR". Controls, a combining accent on its own and characters with no likeness give
    // an empty form.
    const Case cases[] = {
        {U'\u0141', "L"},   {U'\u017A', "z"},   {U'\u0105', "a"},   {U'\u20AC', "EUR"},
        {U'\u0153', "oe"},  {U'\u2026', "..."}, {U'\u4E2D', ""},    {U'\U0001F600', ""},
        {U'\u0301', ""},    {U'\u0085', ""},    {U'\u0007', ""},    {U'\u2713', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearest_form(c.typed), c.form) << "U+" << std::hex << uint32_t(c.typed);
}

}  // namespace
