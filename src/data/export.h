// SPDX-License-Identifier: MIT
// The export of a table: its header and its records as CSV or JSON text.
#pragma once

#include <string>
#include <vector>

#include "data/image.h"
#include "data/model.h"

namespace vk::data {

// `number` (or `x`, `y` for a map), then every field in screen order, each looked-up name after
// its field as `<field>_name`, and the corps/division unit's shown name after its name.
std::vector<std::string> export_header(const Table& table);
std::string export_csv(const Image& image, const Table& table, char separator = ',');
std::string export_json(const Image& image, const Table& table);

}  // namespace vk::data
