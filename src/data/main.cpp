// SPDX-License-Identifier: MIT
// vkdata: the scenario as data. The commands and their options here, one small function per
// command; each command is one procedure in src/data/. Every mistake on the command line is one
// line "vkdata: ...; try 'vkdata --help'" with exit status 2, in vkdata's words (the command-line
// library's own texts are never shown), and every exception a command throws ends in one line and
// exit status 2.
#include <algorithm>
#include <charconv>
#include <functional>
#include <iostream>
#include <new>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "data/commands.h"
#include "data/csv.h"
#include "data/render.h"

namespace {

using vk::data::FileKind;
using vk::data::Io;
using vk::data::kExitTrouble;

// Every value the command line gives; each command reads those its options fill.
struct Args {
    std::string file, file_b, file_c, table, out_path, csv, number, offset, kind, prefer, name_path;
    std::string plane, scenario, scale_text, text, separator_text = ",";
    std::vector<std::string> conditions;
    std::vector<std::string> assignments, tables, files;
    std::optional<std::string> table_opt;
    bool json = false;
    vk::data::WriteFlags write;

    // --scale as a number, the default when not given; nothing when it is not a whole number.
    std::optional<int> scale() const {
        if (scale_text.empty()) return vk::data::kDefaultScale;
        int value = 0;
        const char* end = scale_text.data() + scale_text.size();
        const auto [at, ec] = std::from_chars(scale_text.data(), end, value);
        if (ec != std::errc() || at != end) return std::nullopt;
        return value;
    }

    // -d as one character; nothing when it is not one that may separate fields.
    std::optional<char> separator() const {
        char c = ',';
        if (!vk::data::parse_separator(separator_text, c)) return std::nullopt;
        return c;
    }

    std::optional<FileKind> file_kind() const {
        if (kind.empty()) return std::nullopt;
        return vk::data::parse_kind(kind);
    }
};

// A command: its options, and what runs it once they are read.
struct Command {
    CLI::App* app = nullptr;
    std::function<int(const Args&, Io&)> run;
};

// ---- Options several commands take ----

// --kind scenario|terrain|mapdata, on every command that reads a FILE (its value is checked in
// main, in vkdata's words).
void add_kind(CLI::App* cmd, Args& a) {
    cmd->add_option("--kind", a.kind,
                    "Read FILE as this kind of file (scenario, terrain, mapdata) instead of the one its "
                    "name says");
}

// The options of a command that writes into FILE.
void add_write_flags(CLI::App* cmd, Args& a) {
    cmd->add_flag("-n,--dry-run", a.write.dry_run, "Write nothing; print what would change");
    cmd->add_flag("--force", a.write.force, "Write into FILE even when it is not a file of its kind");
    cmd->add_flag("-B,--backup", a.write.backup, "Keep FILE as it was as FILE~ before changing it");
    cmd->add_flag("--verbose", a.write.verbose, "A line for each changed cell after the success line");
    cmd->add_flag("--quiet", a.write.quiet, "No success line and no notes; errors only");
}

// -d/--delimiter CHAR: the separator of a CSV's fields.
void add_delimiter(CLI::App* cmd, Args& a, const char* what) {
    cmd->add_option("-d,--delimiter", a.separator_text, what);
}

// -o/--output OUT: "-" for standard output (data/output.h).
void add_output(CLI::App* cmd, Args& a) {
    cmd->add_option("-o,--output", a.out_path, "Write to OUT (- for standard output), never over an input");
}

// ---- The commands ----

Command define_tables(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("tables", "List the tables, or one table's fields");
    cmd->add_option("TABLE", a.table_opt, "A table whose fields to list");
    cmd->add_flag("--json", a.json, "JSON instead of text");
    return {cmd, [](const Args& a, Io& io) { return vk::data::run_tables(a.table_opt, a.json, io); }};
}

Command define_export(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("export", "Write a table's records as CSV (or JSON)");
    cmd->add_option("FILE", a.file, "The file to read")->required();
    cmd->add_option("TABLE", a.table, "The table")->required();
    cmd->add_flag("--json", a.json, "An array of JSON objects instead of CSV");
    add_delimiter(cmd, a, "Separate the CSV fields with CHAR instead of a comma");
    add_output(cmd, a);
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_export(a.file, a.file_kind(), a.table, a.json, a.out_path,
                                            *a.separator(), io);
            }};
}

Command define_import(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("import", "Write the values of a CSV into a table");
    cmd->add_option("FILE", a.file, "The file to change")->required();
    cmd->add_option("TABLE", a.table, "The table")->required();
    cmd->add_option("CSV", a.csv, "The CSV to read; - or none for standard input");
    add_delimiter(cmd, a, "The CSV's fields are separated by CHAR, not a comma");
    cmd->add_flag("--json", a.json, "Read JSON as export --json writes it (so is a CSV named *.json)");
    add_write_flags(cmd, a);
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_import(a.file, a.file_kind(), a.table, a.csv, a.write, *a.separator(),
                                            a.json, io);
            }};
}

Command define_set(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("set", "Set fields of records");
    cmd->add_option("FILE", a.file, "The file to change")->required();
    cmd->add_option("TABLE", a.table, "The table")->required();
    cmd->add_option("WHICH", a.number, "N, a list 3,7,12, a range 10-20 or all (x,y: a map)")->required();
    cmd->add_option("FIELD=VALUE", a.assignments, "The values: FIELD=VALUE, FIELD+=N, FIELD-=N, FIELD*=F")
        ->required();
    cmd->add_option("--where", a.conditions, "Only where COND holds: FIELD=V, !=, <, <=, >, >=, ~TEXT")
        ->allow_extra_args(false);
    add_write_flags(cmd, a);
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_set(a.file, a.file_kind(), a.table, a.number, a.conditions,
                                         a.assignments, a.write, io);
            }};
}

Command define_diff(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("diff", "Compare two files field by field");
    cmd->add_option("A", a.file, "The first file")->required();
    cmd->add_option("B", a.file_b, "The second file")->required();
    cmd->add_option("TABLE", a.tables, "Compare only these tables");
    cmd->add_flag("--json", a.json, "JSON instead of text");
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_diff(a.file, a.file_b, a.file_kind(), a.tables, a.json, io);
            }};
}

Command define_check(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("check",
                                   "Report references past a table, empty names, HQ circles, "
                                   "counters off the map, values no editor writes, cut tables");
    cmd->add_option("FILE", a.files, "The files to check")->required();
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) { return vk::data::run_check(a.files, a.file_kind(), io); }};
}

Command define_refs(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("refs", "List the records that refer to a record");
    cmd->add_option("FILE", a.file, "The file to read")->required();
    cmd->add_option("TABLE", a.table, "The table of the record")->required();
    cmd->add_option("NUMBER", a.number, "The record")->required();
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_refs(a.file, a.file_kind(), a.table, a.number, io);
            }};
}

Command define_find(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("find", "List the records whose name holds TEXT, in any case");
    cmd->add_option("FILE", a.file, "The file to read")->required();
    cmd->add_option("TEXT", a.text, "The text")->required();
    cmd->add_option("TABLE", a.tables, "Search only these tables");
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_find(a.file, a.file_kind(), a.text, a.tables, io);
            }};
}

Command define_where(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("where", "Name the table, record and field of a byte offset");
    cmd->add_option("FILE", a.file, "The file to read")->required();
    cmd->add_option("OFFSET", a.offset, "The byte offset, decimal or 0x hex")->required();
    add_kind(cmd, a);
    return {cmd,
            [](const Args& a, Io& io) { return vk::data::run_where(a.file, a.file_kind(), a.offset, io); }};
}

Command define_dump(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("dump", "Write the whole file as text, one line per field cell");
    cmd->add_option("FILE", a.file, "The file to read")->required();
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) { return vk::data::run_dump(a.file, a.file_kind(), io); }};
}

Command define_undump(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("undump", "Build a file back from its dump, byte for byte");
    cmd->add_option("DUMP", a.file, "The dump to read; - for standard input")->required();
    add_output(cmd, a);
    cmd->add_flag("-B,--backup", a.write.backup, "Keep an older OUT as OUT~ first");
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_undump(a.file, a.out_path, a.write.backup, io);
            }};
}

Command define_merge(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("merge", "Merge two changed copies of one base, cell by cell");
    cmd->add_option("BASE", a.file, "The common base")->required();
    cmd->add_option("OURS", a.file_b, "Our copy; the merge replaces it unless -o is given")->required();
    cmd->add_option("THEIRS", a.file_c, "Their copy")->required();
    cmd->add_option("-o,--output", a.out_path, "Write the merge to OUT instead of OURS");
    cmd->add_option("--prefer", a.prefer, "Settle every conflict for this side (ours, theirs), and exit 0");
    cmd->add_option("--name", a.name_path, "The name whose kind counts (git's %P)");
    cmd->add_flag("-n,--dry-run", a.write.dry_run, "Write nothing; list the conflicts");
    cmd->add_flag("-B,--backup", a.write.backup, "Keep the older OUT as OUT~ first");
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_merge(a.file, a.file_b, a.file_c, a.out_path, a.file_kind(), a.name_path,
                                           a.prefer, a.write.dry_run, a.write.backup, io);
            }};
}

Command define_render(CLI::App& app, Args& a) {
    auto* cmd = app.add_subcommand("render", "Draw a map as a PNG or SVG picture");
    cmd->add_option("FILE", a.file, "A terrain map, a map data file or a scenario file")->required();
    cmd->add_option("-o,--output", a.out_path, "The picture: a name ending in .png or .svg")->required();
    cmd->add_option("--plane", a.plane, "The plane of a map data file (default control)");
    cmd->add_option("--scale", a.scale_text, "Pixels per location, each way (1 to 16, default 4)");
    cmd->add_option("--scenario", a.scenario, "Draw this scenario's cities and counters on FILE");
    add_kind(cmd, a);
    return {cmd, [](const Args& a, Io& io) {
                return vk::data::run_render(a.file, a.file_kind(), a.out_path, a.plane, *a.scale(),
                                            a.scenario, io);
            }};
}

// Every command, in the order the help lists them.
struct CommandDefinition {
    std::string_view name;
    Command (*define)(CLI::App&, Args&);
};
constexpr CommandDefinition kCommands[] = {
    {"tables", define_tables}, {"export", define_export}, {"import", define_import}, {"set", define_set},
    {"diff", define_diff},     {"check", define_check},   {"refs", define_refs},     {"find", define_find},
    {"where", define_where},   {"dump", define_dump},     {"undump", define_undump}, {"merge", define_merge},
    {"render", define_render},
};

const CommandDefinition* definition_named(std::string_view name) {
    for (const CommandDefinition& d : kCommands)
        if (d.name == name) return &d;
    return nullptr;
}

// ---- Mistakes on the command line ----

// "vkdata: WHAT; try 'vkdata [COMMAND ]--help'", exit status 2.
int usage_error(const std::string& what, const CLI::App* cmd) {
    std::cerr << "vkdata: " << what << "; try 'vkdata " << (cmd ? cmd->get_name() + " " : "") << "--help'\n";
    return kExitTrouble;
}

bool looks_like_option(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

// The option as written, without a value given with "=" ("--kind=x": "--kind").
std::string option_name(const std::string& word) { return word.substr(0, word.find('=')); }

// True when the command takes the option ("-o", "--output").
bool takes_option(const CLI::App* cmd, const std::string& option) {
    for (const CLI::Option* opt : cmd->get_options()) {
        if (opt->get_positional()) continue;
        for (const std::string& s : opt->get_snames())
            if (option == "-" + s) return true;
        for (const std::string& l : opt->get_lnames())
            if (option == "--" + l) return true;
    }
    return false;
}

// A word the command did not take: an option of another command, an unknown option, or an
// operand too many. The other commands are defined here, for their options alone.
int extra_word(const CLI::App* cmd, const std::string& word) {
    const std::string name = cmd->get_name();
    if (!looks_like_option(word)) return usage_error(name + ": unexpected operand '" + word + "'", cmd);
    const std::string option = option_name(word);
    CLI::App others;
    Args unused;
    const bool elsewhere =
        std::any_of(std::begin(kCommands), std::end(kCommands), [&](const CommandDefinition& d) {
            return d.name != name && takes_option(d.define(others, unused).app, option);
        });
    if (elsewhere) return usage_error(name + " takes no option '" + option + "'", cmd);
    return usage_error(name + ": unknown option '" + option + "'", cmd);
}

// A parse error of the command-line library, told in vkdata's words; `last` is the last word of
// the command line.
int parse_error(const CLI::ParseError& e, const CLI::App* cmd, const std::string& last) {
    const std::string head = cmd ? cmd->get_name() + ": " : "";
    if (cmd && dynamic_cast<const CLI::RequiredError*>(&e)) {
        for (const CLI::Option* opt : cmd->get_options())
            if (opt->get_required() && opt->count() == 0)
                return usage_error(
                    head + (opt->get_positional() ? "missing operand " : "missing option ") + opt->get_name(),
                    cmd);
        return usage_error(head + "missing operand", cmd);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        // An option that needs a value is mostly the last word, as typed ("-o"); else the library
        // names it first: "--output: 1 required ... missing".
        const std::string what = e.what();
        std::string option = what.substr(0, what.find(':'));
        if (cmd && takes_option(cmd, last)) option = last;
        if (looks_like_option(option) && option.find(' ') == std::string::npos)
            return usage_error(head + "the option '" + option + "' needs a value", cmd);
        return usage_error(head + "an option needs a value", cmd);
    }
    return usage_error(head + "the command line cannot be read", cmd);
}

// An exception's text without the "[json.exception.type_error.316] " a library puts first.
std::string plain(const char* what) {
    std::string s = what;
    if (s.rfind('[', 0) == 0 && s.find("] ") != std::string::npos) s = s.substr(s.find("] ") + 2);
    return s;
}

// Runs the command; an exception it throws (no memory, a failed write to standard output, a JSON
// that cannot be written) is one line and exit status 2.
int run_caught(const Command& command, const Args& args) {
    // A failed write to standard output throws, and ends as every exception does.
    std::cout.exceptions(std::ios::badbit);
    Io io{std::cout, std::cerr, std::cin};
    std::string trouble;
    try {
        const int status = command.run(args, io);
        std::cout.flush();
        std::cout.exceptions(std::ios::goodbit);
        return status;
    } catch (const std::bad_alloc&) {
        trouble = "out of memory";
    } catch (const std::ios_base::failure&) {
        trouble = "standard output: the write failed";
    } catch (const nlohmann::json::exception& e) {
        trouble = "the JSON could not be written: " + plain(e.what());
    } catch (const std::exception& e) {
        trouble = plain(e.what());
    } catch (...) {
        trouble = "the command failed";
    }
    // Standard error flushes standard output first, which must not throw again; nor may anything
    // once main has returned.
    std::cout.exceptions(std::ios::goodbit);
    std::cerr << "vkdata: " << trouble << "\n";
    return kExitTrouble;
}

}  // namespace

int main(int argc, char** argv) try {
    std::ios::sync_with_stdio(false);
    CLI::App app{
        "vkdata: the tables of a scenario file (and of the map files) as data: list, export and import "
        "them as CSV or JSON, set values, compare two files, check a file's integrity, find what "
        "refers to a record and what a byte belongs to, write a whole file as text and back, and merge "
        "two changed copies of one file.",
        "vkdata"};
    app.set_version_flag("--version", "vkdata " VKEDIT_VERSION);
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 done (equal, clean), 1 different, findings or input refused, 2 trouble "
        "(a usage error too).\nSee vkdata(1).");

    // The first word names the command, or asks for the help or the version.
    if (argc < 2) return usage_error("no command given", nullptr);
    const std::string first = argv[1];
    const CommandDefinition* named = definition_named(first);
    if (!named && first != "-h" && first != "--help" && first != "--version") {
        if (looks_like_option(first))
            return usage_error("unknown option '" + option_name(first) + "'", nullptr);
        return usage_error("unknown command '" + first + "'", nullptr);
    }

    // Only the named command is defined (defining every command costs more than most commands'
    // own work); the help lists them all.
    Args args;
    std::vector<Command> commands;
    for (const CommandDefinition& d : kCommands)
        if (!named || &d == named) commands.push_back(d.define(app, args));
    // Words a command does not take are told apart after the parse (extra_word).
    for (const Command& c : commands) c.app->allow_extras();
    const CLI::App* cmd = named ? commands.front().app : nullptr;

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return parse_error(e, cmd, argv[argc - 1]);
    }
    // The help and the version end in the parse: a command is named here.
    if (!cmd) return usage_error("no command given", nullptr);
    if (!cmd->remaining().empty()) return extra_word(cmd, cmd->remaining().front());
    if (!args.kind.empty() && !vk::data::parse_kind(args.kind))
        return usage_error(
            cmd->get_name() + ": --kind '" + args.kind + "' is none of scenario, terrain, mapdata", cmd);
    if (!args.prefer.empty() && args.prefer != "ours" && args.prefer != "theirs")
        return usage_error(cmd->get_name() + ": --prefer '" + args.prefer + "' is neither ours nor theirs",
                           cmd);
    if (!args.separator())
        return usage_error(cmd->get_name() + ": -d '" + args.separator_text +
                               "' is not one character that may separate fields (not a quote)",
                           cmd);
    if (!args.scale())
        return usage_error(cmd->get_name() + ": --scale '" + args.scale_text + "' is not a whole number",
                           cmd);
    return run_caught(commands.front(), args);
} catch (const std::exception& e) {  // trouble before any command ran (memory, a library's error)
    std::cerr << "vkdata: " << e.what() << "\n";
    return kExitTrouble;
}
