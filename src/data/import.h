// SPDX-License-Identifier: MIT
// The planning half of import and set, apart from the files, for the tests and the fuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/changes.h"

namespace vk::data {

// Checks the CSV text against the table and adds its changes (or its errors) to the plan.
void plan_csv(Plan& plan, const Table& table, const std::string& csv_name, std::string_view text);
// The same for one record given as NUMBER and FIELD=VALUE arguments.
void plan_set(Plan& plan, const Table& table, const std::string& number,
              const std::vector<std::string>& assignments);

}  // namespace vk::data
