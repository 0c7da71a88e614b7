// SPDX-License-Identifier: MIT
// vkdata import FILE TABLE [CSV|-] [--dry-run] and vkdata set FILE TABLE NUMBER FIELD=VALUE...:
// everything checked before anything is written, then only the cells that change.
#include <istream>
#include <iterator>
#include <map>
#include <ostream>

#include "data/changes.h"
#include "data/commands.h"
#include "data/csv.h"
#include "data/diff.h"
#include "data/import.h"
#include "data/text.h"
#include "data/write.h"
#include "data/write_checks.h"
#include "scenario/mapgrid.h"

namespace vk::data {

namespace {

constexpr int64_t kMaxCsvBytes = 64 << 20;

std::string csv_where(const std::string& name, int line, int column) {
    return name + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// The end of import and set: errors refuse the whole input; a dry run prints what would change;
// otherwise the changed cells are written and the success line printed.
int finish(const Plan& plan, const Image& image, const Table& table, const WriteFlags& flags, Io& io) {
    for (const std::string& e : plan.errors()) io.err << e << "\n";
    if (!plan.errors().empty()) {
        io.err << "vkdata: " << image.name << ": nothing written\n";
        return kExitFound;
    }
    if (!flags.quiet)
        for (const std::string& n : plan.notes()) io.err << n << "\n";
    if (flags.dry_run) {
        for (const std::string& line : changed_cell_lines(image, table, plan.changes()))
            io.out << line << "\n";
        return kExitOk;
    }
    return write_plan(image, table, plan.changes(), flags, io);
}

}  // namespace

void plan_csv(Plan& plan, const Table& table, const std::string& csv_name, std::string_view text) {
    std::vector<CsvRow> rows;
    CsvError error;
    if (!read_csv(text, rows, error)) {
        plan.error(csv_where(csv_name, error.line, error.column) + ": " + error.message);
        return;
    }
    if (rows.empty()) {
        plan.error(csv_name + ": no header row");
        return;
    }
    // The header: the record's key columns, the fields, and the name columns that are ignored.
    const bool map = is_map(table);
    const CsvRow& header = rows.front();
    std::vector<const Field*> columns(header.fields.size(), nullptr);
    int key = -1, key_x = -1, key_y = -1;
    std::map<std::string, size_t> seen;
    for (size_t c = 0; c < header.fields.size(); ++c) {
        const std::string& name = header.fields[c];
        const std::string where = csv_where(csv_name, header.line, static_cast<int>(c + 1));
        if (!seen.emplace(name, c).second) {
            plan.error(where + ": the column " + in_quotes(name) + " is given twice");
            continue;
        }
        if (!map && name == "number") {
            key = static_cast<int>(c);
            continue;
        }
        if (map && (name == "x" || name == "y")) {
            (name == "x" ? key_x : key_y) = static_cast<int>(c);
            continue;
        }
        bool ignored = false;
        columns[c] = field_named(table, name, ignored);
        if (!columns[c] && !ignored)
            plan.error(where + ": " + std::string(table.name) + " has no field " + in_quotes(name));
    }
    if (!map && key < 0)
        plan.error(csv_where(csv_name, header.line, 1) + ": the header has no column \"number\"");
    if (map && (key_x < 0 || key_y < 0))
        plan.error(csv_where(csv_name, header.line, 1) + ": the header needs the columns \"x\" and \"y\"");
    if (!plan.errors().empty()) return;

    std::map<int, int> record_line;
    std::vector<Given> values;
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (row.fields.size() != header.fields.size()) {
            plan.error(csv_where(csv_name, row.line, 1) + ": " + std::to_string(row.fields.size()) +
                       " fields, the header has " + std::to_string(header.fields.size()));
            continue;
        }
        int number = 0;
        if (map) {
            const std::string location =
                row.fields[static_cast<size_t>(key_x)] + "," + row.fields[static_cast<size_t>(key_y)];
            if (!parse_record(table, location, number) || location.find(',') != location.rfind(',')) {
                plan.error(csv_where(csv_name, row.line, key_x + 1) + ": x " +
                           in_quotes(row.fields[static_cast<size_t>(key_x)]) + ", y " +
                           in_quotes(row.fields[static_cast<size_t>(key_y)]) + " is no location of the map");
                continue;
            }
        } else if (!parse_record(table, row.fields[static_cast<size_t>(key)], number)) {
            plan.error(csv_where(csv_name, row.line, key + 1) + ": " +
                       in_quotes(row.fields[static_cast<size_t>(key)]) + " is no record of " +
                       std::string(table.name));
            continue;
        }
        const auto [it, fresh] = record_line.emplace(number, row.line);
        if (!fresh) {
            plan.error(csv_where(csv_name, row.line, (map ? key_x : key) + 1) + ": " +
                       std::string(table.name) + " " + record_label(table, number) +
                       " is given again (first on line " + std::to_string(it->second) + ")");
            continue;
        }
        values.clear();
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c])
                values.push_back(
                    {columns[c], row.fields[c], csv_where(csv_name, row.line, static_cast<int>(c + 1))});
        plan.record(number, values);
    }
}

void plan_set(Plan& plan, const Table& table, const std::string& number_text,
              const std::vector<std::string>& assignments) {
    int number = 0;
    if (!parse_record(table, number_text, number)) {
        plan.error("vkdata: " + in_quotes(number_text) + " is no record of " + std::string(table.name));
        return;
    }
    std::vector<Given> values;
    std::map<std::string, bool> seen;
    for (const std::string& a : assignments) {
        const size_t eq = a.find('=');
        if (eq == std::string::npos) {
            plan.error("vkdata: " + in_quotes(a) + " is not FIELD=VALUE");
            continue;
        }
        const std::string name = a.substr(0, eq);
        bool ignored = false;
        const Field* f = field_named(table, name, ignored);
        if (!f) {
            plan.error("vkdata: " + a + ": " + std::string(table.name) + " has no field " + in_quotes(name));
            continue;
        }
        if (!seen.emplace(name, true).second) {
            plan.error("vkdata: " + a + ": the field " + in_quotes(name) + " is given twice");
            continue;
        }
        const std::string value = a.substr(eq + 1);
        if (invalid_utf8_at(value) != std::string::npos) {
            plan.error("vkdata: " + name + ": bytes that are not UTF-8");
            continue;
        }
        values.push_back({f, value, "vkdata: " + a});
    }
    if (plan.errors().empty()) plan.record(number, values);
}

int run_import(const std::string& file, std::optional<FileKind> kind, const std::string& table_name,
               const std::string& csv, const WriteFlags& flags, Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    if (!may_write_into(image, flags.force, io)) return kExitTrouble;
    const Table* table = table_for(image, table_name, io);
    if (!table) return kExitTrouble;
    std::string text;
    std::string csv_name = csv;
    if (csv.empty() || csv == "-") {
        csv_name = "stdin";
        char buffer[65536];
        while (io.in.read(buffer, sizeof buffer) || io.in.gcount() > 0) {
            text.append(buffer, static_cast<size_t>(io.in.gcount()));
            if (static_cast<int64_t>(text.size()) > kMaxCsvBytes) break;
        }
    } else {
        Image csv_image;
        std::string error;
        if (!load_image(csv, FileKind::Scenario, csv_image, error, kMaxCsvBytes + 1)) {
            io.err << "vkdata: " << error << "\n";
            return kExitTrouble;
        }
        text.assign(csv_image.bytes.begin(), csv_image.bytes.end());
    }
    if (static_cast<int64_t>(text.size()) > kMaxCsvBytes) {
        io.err << "vkdata: " << csv_name << ": larger than " << (kMaxCsvBytes >> 20) << " MB\n";
        return kExitTrouble;
    }
    Plan plan(image, *table);
    plan_csv(plan, *table, csv_name, text);
    return finish(plan, image, *table, flags, io);
}

int run_set(const std::string& file, std::optional<FileKind> kind, const std::string& table_name,
            const std::string& number, const std::vector<std::string>& assignments, const WriteFlags& flags,
            Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    if (!may_write_into(image, flags.force, io)) return kExitTrouble;
    const Table* table = table_for(image, table_name, io);
    if (!table) return kExitTrouble;
    Plan plan(image, *table);
    plan_set(plan, *table, number, assignments);
    return finish(plan, image, *table, flags, io);
}

}  // namespace vk::data
