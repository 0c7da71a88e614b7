// SPDX-License-Identifier: MIT
#include "data/text.h"

#include <cstdint>

#include "scenario/cp437.h"

namespace vk::data {

namespace {

// Appends c in one to four bytes: U+00FC becomes C3 BC, from 0xC0 | 3 and 0x80 | 0x3C. The code
// point is not checked here, so surrogates and values past U+10FFFF must not be passed in.
void put_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at text[i]; returns its length, or 0 when the bytes are not valid
// UTF-8 (overlong forms, surrogates and code points past U+10FFFF included).
size_t next_utf8(std::string_view text, size_t i, char32_t& c) {
    // Bytes are read as unsigned, since a plain char may be negative from 0x80 up and would spoil
    // the comparisons. Offset i must lie inside the text, as the lead byte is read without a test.
    const auto b = [&](size_t k) { return static_cast<uint8_t>(text[i + k]); };
    const uint8_t lead = b(0);
    size_t len = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // min is the smallest code point that needs this length. C0 80 decodes to 0, which is
        // below 0x80, and is refused at the end as overlong.
        len = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, c = lead & 0x07, min = 0x10000;
    } else {
        // A continuation byte standing alone, or a lead byte from F8 up, ends here.
        return 0;
    }
    // Has to come before the loop, which would otherwise read past the end when the text stops in
    // the middle of a character.
    if (i + len > text.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((b(k) & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (b(k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

std::string decode_name(std::string_view cp437) {
    std::string out;
    // A lower bound only, since characters outside ASCII take two bytes or more.
    out.reserve(cp437.size());
    for (char ch : cp437) put_utf8(out, cp437::to_unicode(static_cast<uint8_t>(ch)));
    return out;
}

// On failure `out` keeps the characters converted before the bad one, so callers should use it
// only when the result is true. `bad` is set only on failure.
bool encode_name(std::string_view utf8, std::string& out, std::string& bad) {
    out.clear();
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const size_t len = next_utf8(utf8, i, c);
        if (len == 0) {
            bad = "bytes that are not UTF-8";
            return false;
        }
        const auto byte = cp437::from_unicode(c);
        if (!byte) {
            bad.assign(utf8.substr(i, len));
            return false;
        }
        out += static_cast<char>(*byte);
        i += len;
    }
    return true;
}

// The offset is that of the character's first byte, even when a later byte is the wrong one: "ab"
// followed by a lone C3 gives 2.
size_t invalid_utf8_at(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<uint8_t>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c = 0;
        const size_t len = next_utf8(text, i, c);
        if (len == 0) return i;
        i += len;
    }
    return std::string_view::npos;
}

// The result is a view into the caller's text and lives no longer than it. Line ends are not
// trimmed.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool same_in_any_case(std::string_view a, std::string_view b) {
    // Changes only A to Z, whatever the locale; bytes from 0x80 up have to match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

bool ends_in_any_case(std::string_view text, std::string_view ending) {
    // The length test comes first because the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= ending.size() && same_in_any_case(text.substr(text.size() - ending.size()), ending);
}

std::string in_quotes(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // The text a"b comes out as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace vk::data
