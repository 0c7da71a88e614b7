// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/options.h"

namespace vk {
namespace {

// Runs the command line parser on word lists and checks what it decides: whether the editor
// starts, the exit status, the text for each output stream and the options set. The words pass
// through a helper that builds an argument array with the program name in front, and a table of
// cases compares the results. A second test reads the help text itself for required words and line
// width. The array points into the helper's own copy of the words, which is gone once it returns,
// so a result may not keep pointers into it.
CommandLine parse(std::vector<std::string> words) {
    words.insert(words.begin(), "vkedit");
    std::vector<const char*> argv;
    argv.reserve(words.size());
    for (const std::string& w : words) argv.push_back(w.c_str());
    return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

// Without a newline find gives npos, and substr then returns the whole text, so an empty text
// stays empty.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(Options, ArgumentTable) {
    struct Case {
        std::vector<std::string> args;
        bool run;
        int status;
        std::string out;  // first line on standard output
        std::string err;  // first line on standard error
        // No value means that no FILE was given; an empty string means that an empty word was
        // given as FILE. The {""} row keeps the two apart.
        std::optional<std::string> file;
        bool read_only;
        bool backup;
    };
    const std::string usage = "Usage: vkedit [OPTION]... [FILE]";
    const std::string help = "; try 'vkedit --help'";
    // Some rows depend on the order of words: --help wins over the bad -x after it, and after "--"
    // even -R counts as a FILE. Joined letters are judged singly, so -Rq complains of '-q' alone.
    // The 80-character name is one over the limit.
    const std::vector<Case> cases = {
        {{}, true, 0, "", "", std::nullopt, false, false},
        {{"DEMO.OB"}, true, 0, "", "", "DEMO.OB", false, false},
        {{"-R", "DEMO.OB"}, true, 0, "", "", "DEMO.OB", true, false},
        {{"--read-only"}, true, 0, "", "", std::nullopt, true, false},
        {{"DEMO.OB", "-B"}, true, 0, "", "", "DEMO.OB", false, true},
        {{"--backup", "--read-only", "X"}, true, 0, "", "", "X", true, true},
        {{"-RB"}, true, 0, "", "", std::nullopt, true, true},
        {{"--", "-x"}, true, 0, "", "", "-x", false, false},
        {{"-R", "--", "-R"}, true, 0, "", "", "-R", true, false},
        {{""}, true, 0, "", "", "", false, false},
        {{"-h"}, false, 0, usage, "", std::nullopt, false, false},
        {{"--help"}, false, 0, usage, "", std::nullopt, false, false},
        {{"DEMO.OB", "--help", "-x"}, false, 0, usage, "", std::nullopt, false, false},
        {{"--version"}, false, 0, "vkedit " VKEDIT_VERSION, "", std::nullopt, false, false},
        {{"-x"}, false, 2, "", "vkedit: unknown option '-x'" + help, std::nullopt, false, false},
        {{"--bogus", "A"}, false, 2, "", "vkedit: unknown option '--bogus'" + help, std::nullopt, false,
         false},
        {{"-Rq"}, false, 2, "", "vkedit: unknown option '-q'" + help, std::nullopt, false, false},
        {{"A", "B"}, false, 2, "", "vkedit: only one FILE may be given, 'B' is a second one" + help,
         std::nullopt, false, false},
        {{"--", "A", "-R"}, false, 2, "", "vkedit: only one FILE may be given, '-R' is a second one" + help,
         std::nullopt, false, false},
        {{std::string(80, 'n')}, false, 2, "",
         "vkedit: FILE may be at most 79 characters long, as at the file prompt" + help, std::nullopt, false,
         false},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The brackets make an empty argument visible in a failure message, as "[] ".
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        const CommandLine got = parse(c.args);
        EXPECT_EQ(got.run, c.run) << shown;
        EXPECT_EQ(got.status, c.status) << shown;
        // Only the first line is compared here, since the help runs over many lines; the error
        // text below is compared whole.
        EXPECT_EQ(first_line(got.out), c.out) << shown;
        EXPECT_EQ(got.err, c.err.empty() ? "" : c.err + "\n") << shown;  // one line or nothing
        // The options matter only when the editor is to start, so the other rows leave them
        // unchecked.
        if (!c.run) continue;
        EXPECT_EQ(got.options.file, c.file) << shown;
        EXPECT_EQ(got.options.read_only, c.read_only) << shown;
        EXPECT_EQ(got.options.backup, c.backup) << shown;
    }
}

TEST(Options, HelpNamesEveryOptionTheMenuTheAddedKeysAndTheManual) {
    const std::string help = help_text();
    for (const char* word : {"-R, --read-only", "-B, --backup", "-h, --help", "--version", "FILE~", "Esc",
                             "Ctrl+U", "\"Find name:\"", "a  Weapons", "i  Leaders", "o  Map Data",
                             "p  Choose another file", "q  Quit", "man vkedit", "UTF-8"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    size_t start = 0;
    while (start < help.size()) {
        const size_t end = help.find('\n', start);
        // The newline is not counted, so a line of 79 characters passes and one of 80 fails.
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
        start = end + 1;
    }
}

}  // namespace
}  // namespace vk
