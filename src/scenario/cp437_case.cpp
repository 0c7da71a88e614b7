// SPDX-License-Identifier: MIT
#include "scenario/cp437_case.h"

namespace vk {

namespace {

struct CasePair {
    uint8_t upper;
    uint8_t lower;
};

// The letters beyond ASCII that come in both cases; the others (à, è, ÿ, ...) have only one.
constexpr CasePair kPairs[] = {
    {0x80, 0x87},  // Ç ç
    {0x9A, 0x81},  // Ü ü
    {0x90, 0x82},  // É é
    {0x8E, 0x84},  // Ä ä
    {0x8F, 0x86},  // Å å
    {0x92, 0x91},  // Æ æ
    {0x99, 0x94},  // Ö ö
    {0xA5, 0xA4},  // Ñ ñ
    {0xE4, 0xE5},  // Σ σ
    {0xE8, 0xED},  // Φ φ
};

}  // namespace

uint8_t cp437_fold(uint8_t byte) {
    if (byte >= 'A' && byte <= 'Z') return static_cast<uint8_t>(byte + ('a' - 'A'));
    for (const CasePair& p : kPairs)
        if (p.upper == byte) return p.lower;
    return byte;
}

std::string cp437_fold(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(cp437_fold(static_cast<uint8_t>(c)));
    return out;
}

}  // namespace vk
