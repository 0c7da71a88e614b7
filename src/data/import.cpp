// SPDX-License-Identifier: MIT
// vkdata import FILE TABLE [CSV|-] [--dry-run] and vkdata set FILE TABLE NUMBER FIELD=VALUE...:
// everything checked before anything is written, then only the cells that change.
#include <algorithm>
#include <cstdint>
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

// Turns the input of import and set into a Plan and carries it out only if the plan holds no
// error. For import, CSV or JSON text becomes a Sheet, and plan_sheet matches its header to the
// fields and hands the rows to plan.record; for set, plan_set parses the arguments and calls
// plan.assign for the chosen records. Errors are gathered in the plan, so one run can report
// several. Both commands open the image and pass may_write_into before planning, and both leave
// the writing to finish.
constexpr int64_t kMaxCsvBytes = 64 << 20;

// The end of import and set: errors refuse the whole input; a dry run prints what would change;
// otherwise the changed cells are written and the success line printed.
int finish(const Plan& plan, const Image& image, const Table& table, const WriteFlags& flags, Io& io) {
    // Errors are printed even when quiet is set, and they end the command before the notes, so a
    // refused input shows no notes.
    for (const std::string& e : plan.errors()) io.err << e << "\n";
    if (!plan.errors().empty()) {
        io.err << "vkdata: " << image.name << ": nothing written\n";
        return kExitFound;
    }
    if (!flags.quiet)
        for (const std::string& n : plan.notes()) io.err << n << "\n";
    if (flags.dry_run) {
        // A dry run returns before write_plan, with kExitOk whether or not a line was printed.
        for (const std::string& line : changed_cell_lines(image, table, plan.changes()))
            io.out << line << "\n";
        return kExitOk;
    }
    return write_plan(image, table, plan.changes(), flags, io);
}

}  // namespace

namespace {

// What a column of the header holds.
struct ColumnUse {
    // Value is a field's own cell and NameOf the looked-up name beside it. Ignored is the
    // shown-name column that export adds: it is accepted, so that an exported sheet can be read
    // back, but its cells are not used.
    enum class What { Unknown, Number, X, Y, Value, NameOf, Ignored };
    What what = What::Unknown;
    // Points into the table's own fields, so it is valid only as long as the table; null for key
    // columns and Unknown.
    const Field* field = nullptr;
};

// A column named by a field's name or its screen label, in any case; `<field>_name` beside a field
// that export names; the record's key columns.
ColumnUse column_use(const Table& table, std::string_view heading) {
    using What = ColumnUse::What;
    heading = trimmed(heading);
    // On a map, "number" is no key and goes on to the search among the fields.
    if (is_map(table)) {
        if (same_in_any_case(heading, "x")) return {What::X, nullptr};
        if (same_in_any_case(heading, "y")) return {What::Y, nullptr};
    } else if (same_in_any_case(heading, "number")) {
        return {What::Number, nullptr};
    }
    // Names are tried over the whole table before name columns, and labels last, so a heading that
    // is one field's name and another's label means the first of the two.
    for (const Field& f : table.fields)
        if (same_in_any_case(heading, f.name)) return {What::Value, &f};
    for (const Field& f : table.fields) {
        if (has_name_column(table, f) && same_in_any_case(heading, name_column_heading(f)))
            return {What::NameOf, &f};
        if (has_shown_name(table, f) && same_in_any_case(heading, kShownNameColumn))
            return {What::Ignored, &f};
    }
    for (const Field& f : table.fields)
        if (same_in_any_case(heading, f.label)) return {What::Value, &f};
    return {};
}

}  // namespace

void plan_sheet(Plan& plan, const Table& table, const Sheet& sheet, bool comma_expected) {
    using What = ColumnUse::What;
    const bool map = is_map(table);
    // A spreadsheet's semicolons or tabs read as one column.
    if (comma_expected)
        for (size_t c = 0; c < sheet.header.size(); ++c) {
            // Ends at the first such heading, because "number;name" read as one column would only
            // give an unknown field and a missing key, which hide the cause. A quoted heading that
            // contains the character is refused too.
            const std::string& h = sheet.header[c];
            if (h.find(';') != std::string::npos) {
                plan.error(sheet.where(nullptr, c) +
                           ": the header holds \";\" where a comma was expected: for a file separated by "
                           "semicolons give -d ';'");
                return;
            }
            if (h.find('\t') != std::string::npos) {
                plan.error(
                    sheet.where(nullptr, c) +
                    ": the header holds a tab where a comma was expected: for a file separated by tabs "
                    "give -d and a tab (-d $'\\t' in bash)");
                return;
            }
        }
    // The header: the record's key columns, the fields, their name columns.
    const size_t n_fields = table.fields.size();
    // SIZE_MAX marks a column the header does not have. Both vectors are indexed by the field's
    // place in table.fields, not by column.
    constexpr size_t kNone = SIZE_MAX;
    std::vector<size_t> value_column(n_fields, kNone), name_column(n_fields, kNone);
    size_t key = kNone, key_x = kNone, key_y = kNone;
    // Indices start at 0 and the message counts from 1: in the header number,name,NAME the third
    // column is said to repeat column 2.
    auto given_twice = [&](size_t c, size_t first) {
        plan.error(sheet.where(nullptr, c) + ": the column " + in_quotes(sheet.header[c]) +
                   " says again what " + (sheet.json ? "the key " : "column ") +
                   (sheet.json ? in_quotes(sheet.header[first]) : std::to_string(first + 1)) + " says");
    };
    for (size_t c = 0; c < sheet.header.size(); ++c) {
        const ColumnUse use = column_use(table, sheet.header[c]);
        // Points at the variable that remembers this kind of column, so one test finds repeats of
        // keys, values and names alike. A field's name and its label lead to the same slot, so
        // giving both is a repeat.
        size_t* slot = nullptr;
        switch (use.what) {
        case What::Number: slot = &key; break;
        case What::X: slot = &key_x; break;
        case What::Y: slot = &key_y; break;
        case What::Value: slot = &value_column[field_index(table, *use.field)]; break;
        case What::NameOf: slot = &name_column[field_index(table, *use.field)]; break;
        case What::Ignored: continue;
        case What::Unknown:
            plan.error(sheet.where(nullptr, c) + ": " + std::string(table.name) + " has no field " +
                       in_quotes(sheet.header[c]));
            continue;
        }
        if (*slot != kNone)
            given_twice(c, *slot);
        else
            *slot = c;
    }
    const std::string header_where = sheet.where(nullptr, 0);
    const std::string columns =
        sheet.json ? ": the records need the keys " : ": the header needs the columns ";
    if (!map && key == kNone) plan.error(header_where + columns + "\"number\"");
    if (map && (key_x == kNone || key_y == kNone)) plan.error(header_where + columns + "\"x\" and \"y\"");
    // Rows cannot be matched to fields without a good header, so its errors are reported together
    // and no row is looked at.
    if (!plan.errors().empty()) return;

    std::map<int, int> record_line;
    std::vector<Given> values;
    // Does no range test: call it only once the row is known to have as many cells as the header.
    auto cell = [](const Sheet::Row& row, size_t c) -> const std::optional<std::string>& {
        return row.cells[c];
    };
    // The view points into the row's own string, so it must not outlive the sheet; an absent cell
    // reads as empty text.
    auto text_of = [&](const Sheet::Row& row, size_t c) -> std::string_view {
        return c < row.cells.size() && row.cells[c] ? std::string_view(*row.cells[c]) : std::string_view{};
    };
    for (const Sheet::Row& row : sheet.rows) {
        // Lines of empty cells are passed over, as a spreadsheet leaves them.
        if (std::all_of(row.cells.begin(), row.cells.end(),
                        [](const std::optional<std::string>& c) { return !c || trimmed(*c).empty(); }))
            continue;
        // Comes after the empty-row test, so a blank line that splits into one empty cell is
        // skipped and not refused for its count. Past this point every header column is a valid
        // index into row.cells.
        if (row.cells.size() != sheet.header.size()) {
            plan.error(sheet.where(&row, 0) + ": " + std::to_string(row.cells.size()) +
                       " fields, the header has " + std::to_string(sheet.header.size()));
            continue;
        }
        int number = 0;
        const size_t key_column = map ? key_x : key;
        if (map) {
            const std::string_view x = trimmed(text_of(row, key_x)), y = trimmed(text_of(row, key_y));
            // x "3" and y "4" are joined to "3,4" for parse_record. An x with a comma of its own
            // is refused, since the joined text would no longer show where x ended.
            const std::string location = std::string(x) + "," + std::string(y);
            if (x.find(',') != std::string_view::npos || !parse_record(table, location, number)) {
                plan.error(sheet.where(&row, key_x) + ": x " + in_quotes(x) + ", y " + in_quotes(y) +
                           " is no location of the map");
                continue;
            }
        } else if (!parse_record(table, trimmed(text_of(row, key)), number)) {
            plan.error(sheet.where(&row, key) + ": " + in_quotes(text_of(row, key)) + " is no record of " +
                       std::string(table.name));
            continue;
        }
        const auto [it, fresh] = record_line.emplace(number, row.line);
        if (!fresh) {
            plan.error(sheet.where(&row, key_column) + ": " +
                       record_title(plan.names().image(), table, number) + " is given again (first " +
                       (sheet.json ? "in object " : "on line ") + std::to_string(it->second) + ")");
            continue;
        }
        values.clear();
        for (size_t fi = 0; fi < n_fields; ++fi) {
            const size_t vc = value_column[fi], nc = name_column[fi];
            Given g;
            g.field = &table.fields[fi];
            // A cell without a value means not given, and with neither cell given the field stays
            // out of the plan. An empty string counts as given and is passed on as it is.
            g.has_value = vc != kNone && cell(row, vc).has_value();
            g.has_name = nc != kNone && cell(row, nc).has_value();
            if (!g.has_value && !g.has_name) continue;
            // The sheet is a local of plan_csv or plan_json and is gone when they return, while
            // the plan lives on until finish.
            g.sheet = &sheet;
            g.row = &row;
            if (g.has_value) g.text = *cell(row, vc);
            if (g.has_name) g.name_text = *cell(row, nc);
            // Falls back to the name's column when only the name is given. name_column stays kNone
            // if the header has no such column.
            g.column = g.has_value ? vc : nc;
            g.name_column = nc;
            values.push_back(std::move(g));
        }
        // Also called with no values, when a row gives nothing but its key.
        plan.record(number, values);
    }
}

void plan_csv(Plan& plan, const Table& table, const std::string& csv_name, std::string_view text,
              char separator) {
    Sheet sheet;
    sheet.source = csv_name;
    std::string error;
    if (!read_csv_sheet(text, separator, sheet, error)) {
        plan.error(error);
        return;
    }
    // The search for semicolons and tabs makes sense only with a comma as separator; otherwise
    // such a character may be the separator itself or part of a heading.
    plan_sheet(plan, table, sheet, separator == kCsvComma);
}

void plan_json(Plan& plan, const Table& table, const std::string& json_name, std::string_view text) {
    Sheet sheet;
    sheet.source = json_name;
    std::string error;
    if (!read_json_sheet(text, sheet, error)) {
        plan.error(error);
        return;
    }
    plan_sheet(plan, table, sheet, false);
}

size_t plan_set(Plan& plan, const Table& table, const std::string& which,
                const std::vector<std::string>& conditions, const std::vector<std::string>& assignments) {
    const std::string where = "vkdata";
    std::string error;
    std::vector<int> numbers;
    // A failure is recorded and parsing goes on, so mistakes in the selection, the conditions and
    // the assignments are reported together.
    if (!parse_which(table, which, numbers, error)) plan.error(std::string(where).append(": ").append(error));
    std::vector<Condition> tests(conditions.size());
    for (size_t i = 0; i < conditions.size(); ++i)
        if (!parse_condition(plan.names(), table, conditions[i], tests[i], error))
            plan.error(std::string(where).append(": ").append(error));
    std::vector<Assignment> todo(assignments.size());
    std::vector<const Field*> seen;
    for (size_t i = 0; i < assignments.size(); ++i) {
        if (!parse_assignment(plan.names(), table, assignments[i], todo[i], error)) {
            plan.error(std::string(where).append(": ").append(error));
            continue;
        }
        if (std::find(seen.begin(), seen.end(), todo[i].field) != seen.end())
            plan.error(where + ": " + assignments[i] + ": the field " + in_quotes(todo[i].field->name) +
                       " is given twice");
        seen.push_back(todo[i].field);
    }
    // This 0 stands for errors, not for an empty selection, so the caller has to look at the
    // plan's errors before the count.
    if (!plan.errors().empty()) return 0;
    const Image& image = plan.names().image();
    size_t selected = 0;
    for (int n : numbers) {
        // All conditions have to hold; with none given, each number from parse_which is chosen.
        bool chosen = true;
        for (const Condition& c : tests)
            if (!condition_holds(image, table, c, n)) {
                chosen = false;
                break;
            }
        if (!chosen) continue;
        // Counts chosen records, changed or not, so assigning a value that a cell already has is
        // no empty selection.
        ++selected;
        for (const Assignment& a : todo) plan.assign(n, a, where);
    }
    return selected;
}

bool json_by_name(std::string_view path) {
    constexpr std::string_view kJson = ".json";
    // The path must be longer than the ending: "a.json" is JSON, a bare ".json" is not.
    return path.size() > kJson.size() && ends_in_any_case(path, kJson);
}

int run_import(const std::string& file, std::optional<FileKind> kind, const std::string& table_name,
               const std::string& csv, const WriteFlags& flags, char separator, bool json, Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    // Asked before the input is read, so a refused file does not use up stdin first.
    if (!may_write_into(image, flags.force, io)) return kExitTrouble;
    const Table* table = table_for(image, table_name, io);
    if (!table) return kExitTrouble;
    const bool from_stdin = csv.empty() || csv == "-";
    const std::string csv_name = from_stdin ? "stdin" : csv;
    std::string text;
    if (!read_input_text(from_stdin ? "-" : csv, text, io, kMaxCsvBytes)) return kExitTrouble;
    // The limit is 67108864 bytes, and a text of exactly that length passes. Shifting back by 20
    // gives the 64 in the message.
    if (static_cast<int64_t>(text.size()) > kMaxCsvBytes) {
        io.err << "vkdata: " << csv_name << ": larger than " << (kMaxCsvBytes >> 20) << " MB\n";
        return kExitTrouble;
    }
    Plan plan(image, *table);
    // Stdin has no file name to judge by, so JSON from there needs the json flag. The separator
    // plays no part for JSON.
    if (json || json_by_name(csv))
        plan_json(plan, *table, csv_name, text);
    else
        plan_csv(plan, *table, csv_name, text, separator);
    return finish(plan, image, *table, flags, io);
}

int run_set(const std::string& file, std::optional<FileKind> kind, const std::string& table_name,
            const std::string& which, const std::vector<std::string>& conditions,
            const std::vector<std::string>& assignments, const WriteFlags& flags, Io& io) {
    Image image;
    if (!open_image(file, kind, image, io)) return kExitTrouble;
    if (!may_write_into(image, flags.force, io)) return kExitTrouble;
    const Table* table = table_for(image, table_name, io);
    if (!table) return kExitTrouble;
    Plan plan(image, *table);
    const size_t selected = plan_set(plan, *table, which, conditions, assignments);
    // Holds for a dry run too. If there are errors, this is passed over and finish prints them.
    if (plan.errors().empty() && selected == 0) {
        io.err << "vkdata: " << file << ": the selection holds no record of " << table->name
               << ": nothing written\n";
        return kExitFound;
    }
    return finish(plan, image, *table, flags, io);
}

}  // namespace vk::data
