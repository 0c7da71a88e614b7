// SPDX-License-Identifier: MIT
#include "scenario/cp437.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cwchar>
#include <utility>

namespace vk::cp437 {
namespace {

// Glyphs of the bytes 0..31, 127 and 128..255; the bytes 32..126 are ASCII.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};

constexpr char32_t kHouse = U'\u2302';  // byte 127

constexpr std::array<char32_t, 128> kHighGlyphs = {
    // 0x80
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    // 0x90
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    // 0xA0
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 0xB0
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    // 0xC0
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    // 0xD0
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 0xE0
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    // 0xF0
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

// Characters people type for a glyph that has another code point in the table.
constexpr std::array<std::pair<char32_t, uint8_t>, 3> kTypedAliases = {{
    {U'\u03B2', 0xE1},  // Greek beta, drawn as the sharp s
    {U'\u03BC', 0xE6},  // Greek mu, drawn as the micro sign
    {U'\u2126', 0xEA},  // ohm sign, drawn as omega
}};

using Entry = std::pair<char32_t, uint8_t>;

// Every glyph outside printable ASCII with its byte, ordered by code point for the look-up.
constexpr std::array<Entry, 31 + 1 + 128 + kTypedAliases.size()> make_inverse() {
    std::array<Entry, 31 + 1 + 128 + kTypedAliases.size()> table{};
    size_t n = 0;
    for (size_t b = 1; b < kLowGlyphs.size(); ++b) table[n++] = {kLowGlyphs[b], static_cast<uint8_t>(b)};
    table[n++] = {kHouse, 127};
    for (size_t b = 0; b < kHighGlyphs.size(); ++b)
        table[n++] = {kHighGlyphs[b], static_cast<uint8_t>(0x80 + b)};
    for (const Entry& alias : kTypedAliases) table[n++] = alias;
    std::sort(table.begin(), table.end());
    return table;
}

constexpr auto kInverse = make_inverse();

// ASCII stand-ins, 16 bytes a row, for the bytes 0..31 and 128..255 (127 is '^').
constexpr char kLowLookalikes[] =
    " oo****.#o#mf***"  // 0x00
    "><|!PS_|^v><L-^v";  // 0x10
constexpr char kHighLookalikes[] =
    "CueaaaaceeeiiiAA"  // 0x80
    "EaAooouuyOUcLYPf"  // 0x90
    "aiounNao?--24!<>"  // 0xA0
    "###|+++++|++++++"  // 0xB0
    "++++-++++++++=++"  // 0xC0
    "+++++++++++#####"  // 0xD0
    "aBGpSsutFOOd8fen"  // 0xE0
    "=+><()/~o..vn2# ";  // 0xF0

static_assert(sizeof(kLowLookalikes) == 33);
static_assert(sizeof(kHighLookalikes) == 129);

}  // namespace

char32_t to_unicode(uint8_t byte) {
    if (byte < 32) return kLowGlyphs[byte];
    if (byte < 127) return byte;
    if (byte == 127) return kHouse;
    return kHighGlyphs[byte - 128u];
}

std::optional<uint8_t> from_unicode(char32_t code_point) {
    if (code_point >= 0x20 && code_point < 0x7F) return static_cast<uint8_t>(code_point);
    auto it = std::lower_bound(kInverse.begin(), kInverse.end(), Entry{code_point, 0});
    if (it != kInverse.end() && it->first == code_point) return it->second;
    return std::nullopt;
}

std::string nearest_form(char32_t code_point) {
    // One conversion descriptor and one locale for the whole run: opening them costs far more
    // than a key may.
    static const iconv_t cd = iconv_open("CP437//TRANSLIT", "WCHAR_T");
    static const locale_t rules = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (cd == reinterpret_cast<iconv_t>(-1) || code_point < 0x20 || code_point > 0x10FFFF) return {};
    wchar_t in[1] = {static_cast<wchar_t>(code_point)};
    char out[16];
    char* in_ptr = reinterpret_cast<char*>(in);
    size_t in_left = sizeof in;
    char* out_ptr = out;
    size_t out_left = sizeof out;
    const locale_t before = rules != static_cast<locale_t>(nullptr) ? uselocale(rules) : nullptr;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    if (before != nullptr) uselocale(before);
    if (done == static_cast<size_t>(-1) || in_left != 0) return {};
    std::string form(out, static_cast<size_t>(out_ptr - out));
    // A character without a rule comes out as "?"; a control is no form of a character.
    for (char c : form) {
        const auto b = static_cast<uint8_t>(c);
        if (c == '?' || b < 0x20 || b == 0x7F) return {};
    }
    return form;
}

char ascii_lookalike(uint8_t byte) {
    if (byte < 32) return kLowLookalikes[byte];
    if (byte < 127) return static_cast<char>(byte);
    if (byte == 127) return '^';
    return kHighLookalikes[byte - 128u];
}

}  // namespace vk::cp437
