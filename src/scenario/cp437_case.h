// SPDX-License-Identifier: MIT
// Case in the PC character set: the lower-case byte of every upper-case letter, the accented
// and Greek ones included, so that names can be compared without regard to case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

// The lower-case form of a byte; a byte that is no upper-case letter stays as it is.
uint8_t cp437_fold(uint8_t byte);
// The text with every byte folded.
std::string cp437_fold(std::string_view text);

}  // namespace vk
