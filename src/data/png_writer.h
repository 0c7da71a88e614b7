// SPDX-License-Identifier: MIT
// A picture as the bytes of a PNG file (8-bit RGB), through libpng.
#pragma once

#include <string>

#include "data/render.h"

namespace vk::data {

// False, with `error` saying why, when libpng fails.
bool encode_png(const Picture& picture, std::string& png, std::string& error);

}  // namespace vk::data
