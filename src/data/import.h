// SPDX-License-Identifier: MIT
// The planning half of import and set, apart from the files, for the tests and the fuzzer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/changes.h"
#include "data/csv.h"
#include "data/sheet.h"

namespace vk::data {

// Checks the rows against the table and adds their changes (or their errors) to the plan. The
// header names the record's key columns ("number"; "x" and "y" in the map tables) and fields by
// their names or screen labels, in any case, and `<field>_name` beside a field export names;
// `shown_name` is passed over. Rows of empty cells are passed over. With `comma_expected`, a
// header cell holding a semicolon or a tab is refused with a line naming -d.
void plan_sheet(Plan& plan, const Table& table, const Sheet& sheet, bool comma_expected);
// The same for CSV text with its separator, and for JSON text as export --json writes it.
void plan_csv(Plan& plan, const Table& table, const std::string& csv_name, std::string_view text,
              char separator = kCsvComma);
void plan_json(Plan& plan, const Table& table, const std::string& json_name, std::string_view text);
// The same for `set`: the records WHICH names for which every condition holds, each given every
// assignment (select.h). Returns how many records were selected.
size_t plan_set(Plan& plan, const Table& table, const std::string& which,
                const std::vector<std::string>& conditions, const std::vector<std::string>& assignments);
// True for a file name ending in ".json", in any case: import reads it as JSON.
bool json_by_name(std::string_view path);

}  // namespace vk::data
