// SPDX-License-Identifier: MIT
#include "shell/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <vector>

#include "console/console.h"
#include "shell/shell.h"

namespace vk {

namespace {

// The menu letters with their editors, three columns of five.
std::string menu_help() {
    // The entries come from the shell's own menu table, so the help follows a change of letter or
    // text there.
    const std::vector<std::pair<char, std::string>> entries = menu_entries();
    constexpr size_t kPerColumn = 5;
    std::string out;
    for (size_t row = 0; row < kPerColumn; ++row) {
        std::string line = " ";
        // Entries run down the columns, so a row takes every fifth one: with fifteen entries the
        // first row shows a, f and k.
        for (size_t i = row; i < entries.size(); i += kPerColumn) {
            std::string cell = std::string(" ") + entries[i].first + "  " + entries[i].second;
            // A cell with another to its right is padded to 22 characters; the last in a row is
            // not, which avoids trailing spaces. Taking the maximum keeps a longer text whole
            // instead of cutting it.
            if (i + kPerColumn < entries.size()) cell.resize(std::max<size_t>(cell.size(), 22), ' ');
            line += cell;
        }
        out += line + "\n";
    }
    std::string last = "  p  Choose another file";
    // Brings "q" under the letters of the third column: those stand after the line's leading
    // space, two cells of 22 and the cell's own space, 1 + 44 + 1 = 46 characters, the same as 2 +
    // 2 * 22.
    last.resize(2 + 2 * 22, ' ');
    out += last + "q  Quit\n";
    return out;
}

std::string usage_error(const std::string& problem) {
    return "vkedit: " + problem + "; try 'vkedit --help'\n";
}

// Why the words left over after parsing are wrong: an option we do not know, or a second FILE.
std::string extras_problem(const std::vector<std::string>& extras, int argc, const char* const* argv) {
    // The words are walked in command-line order, not taken from `extras` alone, because whether
    // "--" came earlier decides what a leading "-" means: before it "-x" is an unknown option,
    // after it a FILE name.
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!options_ended && word == "--") {
            options_ended = true;
            continue;
        }
        if (std::find(extras.begin(), extras.end(), word) == extras.end()) continue;
        // A lone "-" is no option, so the size test lets it be reported as a second FILE.
        if (!options_ended && word.size() > 1 && word[0] == '-') return "unknown option '" + word + "'";
        return "only one FILE may be given, '" + word + "' is a second one";
    }
    // Reached when no word typed matches a leftover exactly. CLI11 splits grouped short flags, so
    // "-Rx" leaves "-x", which is reported as it was left over.
    const std::string first = extras.empty() ? std::string() : extras.front();
    if (first.size() > 1 && first[0] == '-') return "unknown option '" + first + "'";
    return "unexpected '" + first + "'";
}

std::string one_line(std::string text) {
    // Keeps a message from the parser on the single line that `usage_error` builds: "a\nb\n"
    // becomes "a b".
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::string version_text() { return std::string("vkedit ") + VKEDIT_VERSION + "\n"; }

std::string help_text() {
    // The option list is fixed text and the parser's own help is not used, so an option added in
    // `parse_command_line` has to be described here by hand.
    return "Usage: vkedit [OPTION]... [FILE]\n"
           "Edit a Valdremarkton scenario file in place, one record at a time.\n"
           "With FILE, open it at once and show the menu; without, ask for its name first.\n"
           "Every change is written into the file the moment it is entered:\n"
           "there is no save step and no undo.\n"
           "\n"
           "Options:\n"
           "  -R, --read-only  open the scenario file and both map files for reading only:\n"
           "                   every edit is refused with a notice, nothing is written\n"
           "  -B, --backup     before the first change to a file in this run, keep a copy\n"
           "                   of it beside it as FILE~ (replacing an older one)\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n"
           "  --               end of the options: a FILE after it may begin with '-'\n"
           "\n"
           "Menu:\n" +
           menu_help() +
           "\n"
           "Keys added to the classic ones:\n"
           "  Esc     cancels an entry: back to where the key that started it was pressed\n"
           "  Ctrl+U  clears the typed text of an entry\n"
           "  /       in the record editors whose records have a name: asks \"Find name:\"\n"
           "          and shows the next record whose name holds the text, in any case;\n"
           "          an empty entry repeats the last search\n"
           "\n"
           "The map terrain editor opens VK.MAP in the current folder; the map data editor\n"
           "asks for its \".MD\" file. A UTF-8 locale shows the PC glyphs best.\n"
           "Exit status: 0 after quitting, 1 without a terminal, 2 for a wrong command\n"
           "line, 129, 130 or 143 when ended by a hang-up, Ctrl+C or SIGTERM.\n"
           "\n"
           "More: man vkedit, and the README in share/doc/vkedit.\n";
}

CommandLine parse_command_line(int argc, const char* const* argv) {
    // A fresh result means "do not run, status 0, print nothing". The early returns fill in what
    // differs, and `run` is set at the very end, once all checks have passed.
    CommandLine result;
    Options options;
    std::string file;
    CLI::App app{"", "vkedit"};
    app.set_help_flag("-h,--help");
    app.set_version_flag("--version", VKEDIT_VERSION);
    app.add_flag("-R,--read-only", options.read_only);
    app.add_flag("-B,--backup", options.backup);
    CLI::Option* file_option = app.add_option("FILE", file);
    try {
        // CLI11 reports help, version and errors alike by throwing, and all these types derive
        // from ParseError. The general handler must therefore stay last, or --help would end as a
        // usage error with status 2.
        app.parse(argc, argv);
    } catch (const CLI::ExtrasError&) {
        std::vector<std::string> extras = app.remaining();
        // The "--" marker is dropped so that it cannot be named as the offending word.
        extras.erase(std::remove(extras.begin(), extras.end(), "--"), extras.end());
        result.status = kExitUsage;
        result.err = usage_error(extras_problem(extras, argc, argv));
        return result;
    } catch (const CLI::CallForHelp&) {
        result.out = help_text();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.out = version_text();
        return result;
    } catch (const CLI::ParseError& e) {
        result.status = kExitUsage;
        result.err = usage_error(one_line(e.what()));
        return result;
    }
    // Asks whether FILE was given at all. Without it `options.file` stays unset, which makes
    // `run_shell` start with the title screen and the file prompt.
    if (file_option->count() > 0) {
        // A name of exactly kMaxEntry characters is still accepted. The length is counted in
        // bytes, so a letter that UTF-8 stores in two bytes counts twice.
        if (static_cast<int>(file.size()) > kMaxEntry) {
            result.status = kExitUsage;
            result.err = usage_error("FILE may be at most " + std::to_string(kMaxEntry) +
                                     " characters long, as at the file prompt");
            return result;
        }
        options.file = file;
    }
    result.run = true;
    result.options = options;
    return result;
}

}  // namespace vk
