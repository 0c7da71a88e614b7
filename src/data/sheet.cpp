// SPDX-License-Identifier: MIT
#include "data/sheet.h"

#include <map>

#include <nlohmann/json.hpp>

#include "data/csv.h"
#include "data/text.h"

namespace vk::data {

// Brings CSV and JSON into the same grid, where a cell's index is its column's index in the
// header. CSV takes its header from the first record, while JSON gathers it from the keys as they
// first appear. The caller sets `source` before reading, because both readers begin their messages
// with it. A failed JSON read can leave the sheet partly filled.
std::string Sheet::where(const Row* row, size_t column) const {
    if (json) {
        if (!row) return source;
        return source + ": object " + std::to_string(row->line);
    }
    // Columns are indexed from 0 and shown from 1.
    return source + ":" + std::to_string(row ? row->line : header_line) + ":" + std::to_string(column + 1);
}

bool read_csv_sheet(std::string_view text, char separator, Sheet& sheet, std::string& error) {
    std::vector<CsvRow> rows;
    CsvError e;
    if (!read_csv(text, rows, e, separator)) {
        error =
            sheet.source + ":" + std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message;
        return false;
    }
    if (rows.empty()) {
        error = sheet.source + ": no header row";
        return false;
    }
    sheet.json = false;
    sheet.header = std::move(rows.front().fields);
    sheet.header_line = rows.front().line;
    sheet.rows.clear();
    // Row 0 was the header. Rows keep their own number of cells here, so a CSV row may be shorter
    // or longer than the header.
    for (size_t r = 1; r < rows.size(); ++r) {
        Sheet::Row row;
        row.line = rows[r].line;
        row.cells.reserve(rows[r].fields.size());
        for (std::string& f : rows[r].fields) row.cells.emplace_back(std::move(f));
        sheet.rows.push_back(std::move(row));
    }
    return true;
}

bool read_json_sheet(std::string_view text, Sheet& sheet, std::string& error) {
    using json = nlohmann::ordered_json;
    sheet.json = true;
    sheet.header.clear();
    sheet.rows.clear();
    json all;
    try {
        all = json::parse(text);
    } catch (const json::parse_error& e) {
        // The byte the parser stopped at, as a line and a column.
        const size_t at = std::min(e.byte == 0 ? 0 : e.byte - 1, text.size());
        // UTF-8 continuation bytes do not advance the column, so a two-byte letter counts as one
        // character.
        int line = 1, column = 1;
        for (size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        error = sheet.source + ":" + std::to_string(line) + ":" + std::to_string(column) + ": not valid JSON";
        return false;
    }
    if (!all.is_array()) {
        error = sheet.source + ": not an array of records, as export --json writes";
        return false;
    }
    std::map<std::string, size_t> column_of;
    for (size_t i = 0; i < all.size(); ++i) {
        const json& object = all[i];
        Sheet::Row row;
        row.line = static_cast<int>(i + 1);
        if (!object.is_object()) {
            error = sheet.where(&row, 0) + ": not a record (an object of field names and values)";
            return false;
        }
        for (const auto& [key, value] : object.items()) {
            // A known key keeps its column and a new one is added at the end. Objects with keys a,
            // b and then b, c give the header a, b, c, and the second row has no cell for a.
            const auto [it, fresh] = column_of.emplace(key, sheet.header.size());
            if (fresh) sheet.header.push_back(key);
            if (row.cells.size() <= it->second) row.cells.resize(it->second + 1);
            // Text is stored without its quotes and a number as JSON writes it; null, true, false
            // and nested values are refused.
            if (value.is_string())
                row.cells[it->second] = value.get<std::string>();
            else if (value.is_number())
                row.cells[it->second] = value.dump();
            else {
                error = sheet.where(&row, 0) + ": " + in_quotes(key) + " is " +
                        std::string(value.type_name()) + ": a number or a text is needed";
                return false;
            }
        }
        sheet.rows.push_back(std::move(row));
    }
    // Earlier rows lack the columns that later objects introduced; this fills them with absent
    // cells so that each row matches the header.
    for (Sheet::Row& row : sheet.rows) row.cells.resize(sheet.header.size());
    return true;
}

}  // namespace vk::data
