// SPDX-License-Identifier: MIT
#include "console/typed_text.h"

#include <cstdint>
#include <cwchar>
#include <optional>

#include "scenario/cp437.h"

namespace vk {
namespace {

// Decodes one whole UTF-8 sequence (shortest form, no surrogates); nothing for any other bytes.
std::optional<char32_t> utf8_character(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto b0 = static_cast<uint8_t>(s[0]);
    if (b0 < 0x80) return s.size() == 1 ? std::optional<char32_t>(b0) : std::nullopt;
    size_t len = 0;
    char32_t cp = 0;
    // The lead byte gives the length and the top bits of the character. 0x80 to 0xBF only continue
    // a sequence, and 0xC0, 0xC1 and 0xF5 upwards start no valid one.
    if (b0 >= 0xC2 && b0 <= 0xDF) len = 2, cp = b0 & 0x1F;
    else if (b0 >= 0xE0 && b0 <= 0xEF) len = 3, cp = b0 & 0x0F;
    else if (b0 >= 0xF0 && b0 <= 0xF4) len = 4, cp = b0 & 0x07;
    else return std::nullopt;
    if (s.size() != len) return std::nullopt;
    for (size_t i = 1; i < len; ++i) {
        const auto b = static_cast<uint8_t>(s[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by length, the smallest character that needs that many bytes: E0 80 80 decodes to 0,
    // below 0x800, and is refused.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

// The character the bytes stand for; nothing for a byte that is the PC byte of its own value.
std::optional<char32_t> character_of(std::string_view sent) {
    // UTF-8 comes first, so the locale is asked only about a single byte that is not ASCII.
    if (auto cp = utf8_character(sent)) return cp;
    if (sent.size() != 1) return std::nullopt;
    const wint_t wc = std::btowc(static_cast<unsigned char>(sent[0]));
    if (wc == WEOF) return std::nullopt;
    return static_cast<char32_t>(wc);
}

}  // namespace

size_t first_character_length(std::string_view bytes) {
    if (bytes.empty()) return 0;
    const auto b0 = static_cast<uint8_t>(bytes[0]);
    // C3 A9 gives 2, C3 alone gives 0, and C3 41 gives 1, so the 41 is kept as a character of its
    // own.
    size_t len = b0 < 0x80 ? 1 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : b0 >= 0xE0 && b0 <= 0xEF ? 3
                             : b0 >= 0xF0 && b0 <= 0xF4 ? 4 : 1;
    for (size_t i = 1; i < len; ++i) {
        if (i == bytes.size()) return 0;  // the rest may still come
        if ((static_cast<uint8_t>(bytes[i]) & 0xC0) != 0x80) return 1;
    }
    // The lead and continuation bytes can look right and still encode nothing, as ED A0 80 (a
    // surrogate) does; then only the first byte is taken.
    return utf8_character(bytes.substr(0, len)) ? len : 1;
}

Key typed_key(std::string_view sent) {
    Key key;
    key.sent = std::string(sent);
    const std::optional<char32_t> cp = character_of(sent);
    if (!cp) {
        // Without a character the first byte is the code: a cut-off E2 82 gives code 226, with
        // both bytes kept in sent. Empty input gives code 0.
        key.code = static_cast<unsigned char>(sent.empty() ? 0 : sent[0]);
        return key;
    }
    if (const std::optional<uint8_t> byte = cp437::from_unicode(*cp)) {
        key.code = *byte;
        // A byte below 32 reached through a character is a picture: the heart is byte 3 with glyph
        // set, which keeps it apart from the control key of code 3.
        key.glyph = *byte < 32;
        return key;
    }
    // The code stays 0 here, which together with the bytes in sent makes foreign() true.
    key.nearest = cp437::nearest_form(*cp);
    return key;
}

std::string shown_name(std::string_view sent) {
    std::string shown;
    while (!sent.empty()) {
        size_t len = first_character_length(sent);
        if (len == 0) len = sent.size();  // a sequence cut off at the end counts as one
        const std::string_view one = sent.substr(0, len);
        sent.remove_prefix(len);
        const std::optional<char32_t> cp = character_of(one);
        std::optional<uint8_t> byte;
        // A lone high byte that the locale does not name is shown as itself, while a cut-off
        // sequence of two or more bytes becomes a single "?".
        if (cp) byte = cp437::from_unicode(*cp);
        else if (len == 1 && static_cast<uint8_t>(one[0]) >= 0x80) byte = static_cast<uint8_t>(one[0]);
        shown.push_back(byte ? static_cast<char>(*byte) : '?');
    }
    return shown;
}

}  // namespace vk
