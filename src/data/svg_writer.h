// SPDX-License-Identifier: MIT
// A picture as SVG text: the map and its legend as one embedded PNG, the cities and unit counters
// over it as shapes, each with a title that names it as the editors do, and each city's name beside
// its mark.
#pragma once

#include <string>

#include "data/render.h"

namespace vk::data {

// `png` is the picture without its marks, as PNG bytes; `title` names the picture.
std::string svg_text(const MapPicture& m, const Picture& picture, const std::string& png,
                     const std::string& title);

}  // namespace vk::data
