// SPDX-License-Identifier: MIT
// What import reads, as one grid whatever its form: a header of column names and rows of cells,
// from CSV (any separator) or from JSON as export writes it (an array of objects, one per record).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk::data {

struct Sheet {
    std::string source;  // the file's name in messages ("stdin" for standard input)
    bool json = false;
    std::vector<std::string> header;
    int header_line = 1;
    struct Row {
        int line = 0;  // CSV: the line the record starts on; JSON: the object's place, from 1
        std::vector<std::optional<std::string>> cells;  // by column; absent where a JSON object has no key
    };
    std::vector<Row> rows;

    // Where a cell is, for messages: "w.csv:3:4" (line and column), "w.json: object 3"; the header's
    // cells with row null ("w.csv:1:4", "w.json").
    std::string where(const Row* row, size_t column) const;
};

// One error line ("w.csv:2:3: a quoted field is not closed") and false when the text cannot be read.
bool read_csv_sheet(std::string_view text, char separator, Sheet& sheet, std::string& error);
bool read_json_sheet(std::string_view text, Sheet& sheet, std::string& error);

}  // namespace vk::data
