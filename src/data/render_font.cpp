// SPDX-License-Identifier: MIT
#include "data/render_font.h"

namespace vk::data::font {

namespace {

using Rows = std::array<uint8_t, kHeight>;

// Each row written as three bits, left to right.
constexpr Rows kDigits[] = {
    {07, 05, 05, 05, 07}, {02, 06, 02, 02, 07}, {07, 01, 07, 04, 07}, {07, 01, 03, 01, 07},
    {05, 05, 07, 01, 01}, {07, 04, 07, 01, 07}, {07, 04, 07, 05, 07}, {07, 01, 01, 02, 02},
    {07, 05, 07, 05, 07}, {07, 05, 07, 01, 07},
};
constexpr Rows kCapitals[] = {
    {02, 05, 07, 05, 05},  // A
    {06, 05, 06, 05, 06},  // B
    {03, 04, 04, 04, 03},  // C
    {06, 05, 05, 05, 06},  // D
    {07, 04, 06, 04, 07},  // E
    {07, 04, 06, 04, 04},  // F
    {03, 04, 05, 05, 03},  // G
    {05, 05, 07, 05, 05},  // H
    {07, 02, 02, 02, 07},  // I
    {01, 01, 01, 05, 02},  // J
    {05, 05, 06, 05, 05},  // K
    {04, 04, 04, 04, 07},  // L
    {05, 07, 07, 05, 05},  // M
    {06, 05, 05, 05, 05},  // N
    {02, 05, 05, 05, 02},  // O
    {06, 05, 06, 04, 04},  // P
    {02, 05, 05, 06, 03},  // Q
    {06, 05, 06, 05, 05},  // R
    {03, 04, 02, 01, 06},  // S
    {07, 02, 02, 02, 02},  // T
    {05, 05, 05, 05, 07},  // U
    {05, 05, 05, 05, 02},  // V
    {05, 05, 07, 07, 05},  // W
    {05, 05, 02, 05, 05},  // X
    {05, 05, 02, 02, 02},  // Y
    {07, 01, 02, 04, 07},  // Z
};
constexpr Rows kDash = {0, 0, 07, 0, 0};

}  // namespace

Rows rows_of(char c) {
    if (c >= '0' && c <= '9') return kDigits[c - '0'];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return kCapitals[c - 'A'];
    if (c == '-') return kDash;
    return {};
}

}  // namespace vk::data::font
