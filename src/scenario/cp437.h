// SPDX-License-Identifier: MIT
// The PC character set (code page 437): the glyph of every byte, the byte of a typed character,
// the nearest form of a character the set lacks, and plain ASCII stand-ins for terminals that
// cannot show the glyphs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vk::cp437 {

// The Unicode code point drawn for a byte. Byte 0 shows as a space; bytes 1..31 and 127 have
// their PC glyphs (1 is a smiling face, 13 a note, 127 a house), never a control.
char32_t to_unicode(uint8_t byte);

// The byte that holds a typed character, or nothing when the character set has no such glyph.
// Printable ASCII maps to itself; control characters have no byte here (keys handle them).
std::optional<uint8_t> from_unicode(char32_t code_point);

// The nearest form of a character the set has no glyph for, as the C library's transliteration
// gives it (L for the Polish L with stroke, z for z acute, EUR for the euro sign): one or more
// printable bytes, or the empty text when there is none. The transliteration rules are those of
// the C.UTF-8 locale whatever the user's locale is, so every locale stores the same bytes; where
// that locale is missing, those of the current one.
std::string nearest_form(char32_t code_point);

// A printable ASCII character that looks like the byte's glyph (letters lose their accents,
// box lines become - | +, shades and blocks #), for terminals that are not in a UTF-8 locale.
char ascii_lookalike(uint8_t byte);

}  // namespace vk::cp437
