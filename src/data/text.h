// SPDX-License-Identifier: MIT
// Names between the file's character set (code page 437) and UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vk::data {

// The CP437 bytes as UTF-8.
std::string decode_name(std::string_view cp437);

// The UTF-8 text as CP437 bytes. False when the text is not valid UTF-8 or holds a character the
// character set has no byte for; `bad` is then that character (or a description of the bytes).
bool encode_name(std::string_view utf8, std::string& out, std::string& bad);

// The offset of the first byte that is not part of valid UTF-8, or npos.
size_t invalid_utf8_at(std::string_view text);

// The text in double quotes, a quote inside it doubled.
std::string in_quotes(std::string_view text);

// The text without the spaces and tabs around it.
std::string_view trimmed(std::string_view text);

// True when the two texts are one with ASCII letters in any case.
bool same_in_any_case(std::string_view a, std::string_view b);
// True when the text ends in `ending`, ASCII letters in any case (VK.MAP, w.JSON).
bool ends_in_any_case(std::string_view text, std::string_view ending);

}  // namespace vk::data
