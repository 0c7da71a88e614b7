// SPDX-License-Identifier: MIT
// vkdata: the scenario as data. Commands and options here; each command is one procedure in
// src/data/.
#include <iostream>

#include <CLI/CLI.hpp>

#include "data/commands.h"
#include "data/csv.h"

namespace {

using vk::data::FileKind;

// --kind scenario|terrain|mapdata, on every command that reads a FILE.
void add_kind(CLI::App* cmd, std::string& kind) {
    cmd->add_option("--kind", kind, "Read FILE as this kind of file instead of the one its name says")
        ->check(CLI::IsMember({"scenario", "terrain", "mapdata"}));
}

std::optional<FileKind> kind_of(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return vk::data::parse_kind(text);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    CLI::App app{
        "vkdata: the tables of a scenario file (and of the map files) as data: list, export and import "
        "them as CSV or JSON, set single values, compare two files, check a file's integrity, find "
        "what refers to a record and what a byte belongs to.",
        "vkdata"};
    app.set_version_flag("--version", "vkdata " VKEDIT_VERSION);
    app.require_subcommand(1);
    app.footer("Exit status: 0 done (equal, clean), 1 different, findings or input refused, 2 trouble.\n"
               "See vkdata(1).");

    std::string file, file_b, table, out_path, csv, number, offset, kind, separator_text = ",", text;
    std::vector<std::string> assignments, tables, files, conditions;
    bool json = false, dry_run = false;
    std::optional<std::string> table_opt;

    auto* tables_cmd = app.add_subcommand("tables", "List the tables, or one table's fields");
    tables_cmd->add_option("TABLE", table_opt, "A table whose fields to list");
    tables_cmd->add_flag("--json", json, "JSON instead of text");

    auto* export_cmd = app.add_subcommand("export", "Write a table's records as CSV (or JSON)");
    export_cmd->add_option("FILE", file, "The file to read")->required();
    export_cmd->add_option("TABLE", table, "The table")->required();
    export_cmd->add_flag("--json", json, "An array of JSON objects instead of CSV");
    export_cmd->add_option("-o,--output", out_path, "Write to OUT instead of standard output");
    export_cmd->add_option("-d,--delimiter", separator_text,
                           "Separate the CSV fields with CHAR instead of a comma");
    add_kind(export_cmd, kind);

    auto* import_cmd = app.add_subcommand("import", "Write the values of a CSV into a table");
    import_cmd->add_option("FILE", file, "The file to change")->required();
    import_cmd->add_option("TABLE", table, "The table")->required();
    import_cmd->add_option("CSV", csv, "The CSV to read; - or none for standard input");
    import_cmd->add_flag("-n,--dry-run", dry_run, "Write nothing; print what would change");
    import_cmd->add_option("-d,--delimiter", separator_text,
                           "The CSV's fields are separated by CHAR, not a comma");
    import_cmd->add_flag("--json", json, "Read JSON as export --json writes it (so is a CSV named *.json)");
    add_kind(import_cmd, kind);

    auto* set_cmd = app.add_subcommand("set", "Set fields of records");
    set_cmd->add_option("FILE", file, "The file to change")->required();
    set_cmd->add_option("TABLE", table, "The table")->required();
    set_cmd->add_option("WHICH", number, "N, a list 3,7,12, a range 10-20 or all (x,y: a map)")->required();
    set_cmd->add_option("FIELD=VALUE", assignments, "The values: FIELD=VALUE, FIELD+=N, FIELD-=N, FIELD*=F")
        ->required();
    set_cmd->add_option("--where", conditions, "Only where COND holds: FIELD=V, !=, <, <=, >, >=, ~TEXT")
        ->allow_extra_args(false);
    set_cmd->add_flag("-n,--dry-run", dry_run, "Write nothing; print what would change");
    add_kind(set_cmd, kind);

    auto* diff_cmd = app.add_subcommand("diff", "Compare two files field by field");
    diff_cmd->add_option("A", file, "The first file")->required();
    diff_cmd->add_option("B", file_b, "The second file")->required();
    diff_cmd->add_option("TABLE", tables, "Compare only these tables");
    diff_cmd->add_flag("--json", json, "JSON instead of text");
    add_kind(diff_cmd, kind);

    auto* check_cmd = app.add_subcommand("check",
                                         "Report references past a table, empty names, HQ circles, "
                                         "counters off the map, values no editor writes, cut tables");
    check_cmd->add_option("FILE", files, "The files to check")->required();
    add_kind(check_cmd, kind);

    auto* refs_cmd = app.add_subcommand("refs", "List the records that refer to a record");
    refs_cmd->add_option("FILE", file, "The file to read")->required();
    refs_cmd->add_option("TABLE", table, "The table of the record")->required();
    refs_cmd->add_option("NUMBER", number, "The record")->required();
    add_kind(refs_cmd, kind);

    auto* find_cmd = app.add_subcommand("find", "List the records whose name holds TEXT, in any case");
    find_cmd->add_option("FILE", file, "The file to read")->required();
    find_cmd->add_option("TEXT", text, "The text")->required();
    find_cmd->add_option("TABLE", tables, "Search only these tables");
    add_kind(find_cmd, kind);

    auto* where_cmd = app.add_subcommand("where", "Name the table, record and field of a byte offset");
    where_cmd->add_option("FILE", file, "The file to read")->required();
    where_cmd->add_option("OFFSET", offset, "The byte offset, decimal or 0x hex")->required();
    add_kind(where_cmd, kind);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "vkdata: " << e.what() << " (vkdata --help tells more)\n";
        return vk::data::kExitTrouble;
    }

    vk::data::Io io{std::cout, std::cerr, std::cin};
    const std::optional<FileKind> k = kind_of(kind);
    char separator = ',';
    if (!vk::data::parse_separator(separator_text, separator)) {
        std::cerr << "vkdata: -d " << separator_text << ": the separator is one character (not a quote)\n";
        return vk::data::kExitTrouble;
    }
    if (*tables_cmd) return vk::data::run_tables(table_opt, json, io);
    if (*export_cmd) return vk::data::run_export(file, k, table, json, out_path, separator, io);
    if (*import_cmd) return vk::data::run_import(file, k, table, csv, dry_run, separator, json, io);
    if (*set_cmd) return vk::data::run_set(file, k, table, number, conditions, assignments, dry_run, io);
    if (*find_cmd) return vk::data::run_find(file, k, text, tables, io);
    if (*diff_cmd) return vk::data::run_diff(file, file_b, k, tables, json, io);
    if (*check_cmd) return vk::data::run_check(files, k, io);
    if (*refs_cmd) return vk::data::run_refs(file, k, table, number, io);
    if (*where_cmd) return vk::data::run_where(file, k, offset, io);
    return vk::data::kExitTrouble;
}
