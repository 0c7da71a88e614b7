// SPDX-License-Identifier: MIT
// vkdata export FILE TABLE [--json] [-o OUT]: every listed record of the table, as CSV or JSON.
#include <nlohmann/json.hpp>

#include "data/commands.h"
#include "data/csv.h"
#include "data/export.h"
#include "data/model.h"
#include "data/output.h"
#include "scenario/mapgrid.h"

namespace vk::data {

// Builds a table's listed records into one text in memory and hands it to the output in a single
// call. export_header and export_csv have to agree: both walk table.fields in order and put the
// shown name before the looked-up name, so a new column must go into both at the same place, and
// into export_json as a key. run_export ends with kExitTrouble before write_output is called if
// the image cannot be opened or the table is not found.
std::vector<std::string> export_header(const Table& table) {
    std::vector<std::string> h;
    if (is_map(table))
        h = {"x", "y"};
    else
        h = {"number"};
    for (const Field& f : table.fields) {
        h.emplace_back(f.name);
        if (has_shown_name(table, f)) h.emplace_back(kShownNameColumn);
        if (has_name_column(table, f)) h.push_back(name_column_heading(f));
    }
    return h;
}

std::string export_csv(const Image& image, const Table& table, char separator) {
    std::string out;
    append_csv_row(out, export_header(table), separator);
    const TableFacts& facts = facts_of(table);
    const bool map = is_map(table);
    // Each record is written straight into the text, field after field.
    for (int n : listed_records(table)) {
        if (map) {
            append_csv_number(out, mapgrid::x_of(n), separator);
            out += separator;
            append_csv_number(out, mapgrid::y_of(n), separator);
        } else {
            append_csv_number(out, n, separator);
        }
        const int slot = slot_of(table, n);
        for (size_t i = 0; i < table.fields.size(); ++i) {
            const Field& f = table.fields[i];
            out += separator;
            if (f.kind == Kind::Name)
                append_csv_field(out, name_value(image, f, slot), separator);
            else
                append_csv_number(out, number_value(image, f, slot), separator);
            // The facts are read with the same index as table.fields. This test must answer as
            // has_shown_name does for the header; otherwise the row has a cell more or less than
            // the header and the later columns shift.
            if (facts.fields[i].refers == fields::Refers::DivisionMark) {  // has_shown_name
                out += separator;
                append_csv_field(out, record_name(image, table, n), separator);
            }
            if (facts.fields[i].name_column) {  // has_name_column
                out += separator;
                append_csv_field(out, looked_up_name(image, table, f, slot), separator);
            }
        }
        out += "\r\n";
    }
    return out;
}

std::string export_json(const Image& image, const Table& table) {
    using json = nlohmann::ordered_json;
    // Starting from an array makes a table without listed records come out as [] and not as null.
    json all = json::array();
    for (int n : listed_records(table)) {
        // ordered_json keeps keys in order of insertion, so the record's key comes first and the
        // fields follow in table order.
        json j;
        if (is_map(table)) {
            j["x"] = mapgrid::x_of(n);
            j["y"] = mapgrid::y_of(n);
        } else {
            j["number"] = n;
        }
        const int slot = slot_of(table, n);
        for (const Field& f : table.fields) {
            if (f.kind == Kind::Name)
                j[std::string(f.name)] = name_value(image, f, slot);
            else
                j[std::string(f.name)] = number_value(image, f, slot);
            if (has_shown_name(table, f)) j[std::string(kShownNameColumn)] = record_name(image, table, n);
            if (has_name_column(table, f)) j[name_column_heading(f)] = looked_up_name(image, table, f, slot);
        }
        all.push_back(std::move(j));
    }
    // dump throws on a string that is not valid UTF-8, so the name functions used above have to
    // return UTF-8 and not the file's own bytes.
    return all.dump(2) + "\n";
}

int run_export(const std::string& file, std::optional<FileKind> kind, const std::string& table_name,
               bool json, const std::string& out_path, char separator, Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    const Table* table = table_for(image, table_name, io);
    if (!table) return kExitTrouble;
    const std::string text = json ? export_json(image, *table) : export_csv(image, *table, separator);
    return write_output(out_path, {file}, text, io) ? kExitOk : kExitTrouble;
}

}  // namespace vk::data
