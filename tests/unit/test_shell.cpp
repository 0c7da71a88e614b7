// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "helpers.h"
#include "scenario/scenario_file.h"
#include "scenario/write_policy.h"
#include "shell/shell.h"

namespace vk {
namespace {

// Plays whole sessions of the shell from scripted keys and checks the screen they leave. A test
// queues its keys with type or press, may set a file name as if from the command line, and then
// calls run(), which hands the console to run_shell. The keys must be queued before run(), because
// nothing can be added while the shell is reading. When they run out first, run() comes back with
// ended still false and the screen as the shell last drew it, which is how a test looks at a menu
// or prompt in the middle of a session.
struct ShellRun {
    ScriptTerminal term;
    // Built on term, so it has to be declared after it: members are initialised in the order they
    // are declared.
    Console con{term};
    std::string farewell;
    bool ended = false;
    std::optional<std::string> named;  // the file named on the command line
    void run() {
        test::run_script([&] {
            farewell = run_shell(con, named);
            // Reached only when run_shell returns by itself; a script that runs out leaves the
            // lambda before this line.
            ended = true;
        });
    }
};

TEST(Shell, TitleAndFilePrompt) {
    ShellRun s;
    s.run();
    const Screen& sc = s.con.screen();
    EXPECT_TRUE(shows(sc, 3, 0, "ORV VALDREMARKTON SCENARIO EDITOR", kYellow));
    EXPECT_TRUE(shows(sc, 4, 0, "Version 1.1  7-12-97", kYellow));
    EXPECT_TRUE(shows(sc, 5, 0, VKEDIT_AUTHOR_CREDIT, kYellow));
    EXPECT_TRUE(shows(sc, 6, 0, VKEDIT_CONTACT, kYellow));
    EXPECT_TRUE(shows(sc, 21, 0, "Choose File to edit (enter 'q' to quit):", kWhite));
    EXPECT_FALSE(s.ended);
}

TEST(Shell, QuitAtThePromptSaysFarewell) {
    ShellRun s;
    // The file prompt reads a line, so the "q" needs Enter. The menu acts on a single key.
    s.term.type("q\r");
    s.run();
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.farewell, std::string("Thanks for using VKEDIT!   ") + VKEDIT_CONTACT);
    EXPECT_TRUE(shows(s.con.screen(), 0, 0, s.farewell, kWhite));
}

TEST(Shell, MenuShowsTheNameAndEveryEntry) {
    TempFile t;
    ShellRun s;
    s.term.type(t.path() + "\r");
    s.run();
    const Screen& sc = s.con.screen();
    EXPECT_TRUE(shows(sc, 0, 0, "Valdremarkton Editor          Editing File:", kWhite));
    // The name starts at column 45, which leaves 35 of the 80 columns for it on this row.
    EXPECT_TRUE(shows(sc, 0, 45, t.path().substr(0, 35), kYellow));
    EXPECT_TRUE(shows(sc, 2, 0, "Select Editing Option", kWhite));
    const char* entries[] = {"(a)  Weapons", "(b)  Sub-Units", "(c)  Divisions", "(d)  Corps & Divisions",
                             "(e)  Unit Counters", "(f)  HQ", "(g)  Aircraft", "(h)  Air Units",
                             "(i)  Leaders", "(j)  Cities", "(k)  Factories", "(l)  Pools",
                             "(m)  Scenario Data", "(n)  Map Terrain", "(o)  Map Data"};
    // Entry i stands on row 3 + i, so (a) is on row 3 and (o) on row 17.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(shows(sc, 3 + i, 0, entries[i], kWhite)) << entries[i];
    EXPECT_TRUE(shows(sc, 19, 0, "(p)  Choose another file", kWhite));
    EXPECT_TRUE(shows(sc, 20, 0, "(q)  Quit", kWhite));
    EXPECT_TRUE(shows(sc, 23, 0, std::string(80, ' ')));  // no notice for a good file
}

TEST(Shell, UnopenableNamesStillReachTheMenuWithANotice) {
    TempFile t;
    // A missing file, a folder and an empty name: each is accepted at the prompt, and the menu
    // comes up with the reason below it.
    for (const std::string& name : {std::string("/nonexistent/none.ob"), t.dir().string(), std::string("")}) {
        ShellRun s;
        s.term.type(name + "\r");
        s.run();
        EXPECT_TRUE(shows(s.con.screen(), 2, 0, "Select Editing Option")) << name;
        EXPECT_EQ(s.con.screen().at(23, 0).attr, kLightMagenta) << name;
        // The wording differs from case to case, so only a word common to them is looked for.
        EXPECT_NE(test::row_text(s.con.screen(), 23).find("not"), std::string::npos) << name;
    }
}

// At the file prompt only the small letter quits, so that a file may be called "Q". At the menu
// both letters quit, as MenuKeys checks.
TEST(Shell, CapitalQIsAFileName) {
    ShellRun s;
    s.term.type("Q\r");
    s.run();
    EXPECT_FALSE(s.ended);
    EXPECT_TRUE(shows(s.con.screen(), 0, 45, "Q", kYellow));
}

TEST(Shell, MenuKeys) {
    TempFile t;
    struct Case { std::string keys; bool ended; const char* row0; };
    // In order: a capital works like the small letter, Esc comes back from an editor, keys without
    // an entry do nothing, and both forms of "q" quit.
    const std::vector<Case> cases = {
        {"A", false, "Valdremarkton Weapon Editor"},
        {"a\x1b", false, "Valdremarkton Editor          Editing File:"},
        {"rz9", false, "Valdremarkton Editor          Editing File:"},
        {"Q", true, "Thanks for using VKEDIT!"},
        {"q", true, "Thanks for using VKEDIT!"},
    };
    for (const Case& c : cases) {
        ShellRun s;
        s.term.type(t.path() + "\r" + c.keys);
        s.run();
        EXPECT_EQ(s.ended, c.ended) << c.keys;
        EXPECT_TRUE(shows(s.con.screen(), 0, 0, c.row0)) << c.keys;
    }
    // Extended keys act as their scan-code letters: F7 is "A", PgDn "Q", Down "P".
    ShellRun f7;
    f7.term.type(t.path() + "\r").press(65);
    f7.run();
    EXPECT_TRUE(shows(f7.con.screen(), 0, 0, "Valdremarkton Weapon Editor"));
    ShellRun pgdn;
    pgdn.term.type(t.path() + "\r").press(81);
    pgdn.run();
    EXPECT_TRUE(pgdn.ended);
    ShellRun ins;
    // Codes 82 and 59 are "R" and ";" as characters. Neither is a menu entry, so the shell stays
    // where it is.
    ins.term.type(t.path() + "\r").press(82).press(59);
    ins.run();
    EXPECT_FALSE(ins.ended);
    EXPECT_TRUE(shows(ins.con.screen(), 2, 0, "Select Editing Option"));
}

TEST(Shell, ChooseAnotherFileKeepsTheMenuInView) {
    TempFile t;
    ShellRun s;
    s.term.type(t.path() + "\r").press(80);  // Down arrives as "P"
    s.run();
    EXPECT_TRUE(shows(s.con.screen(), 2, 0, "Select Editing Option"));
    EXPECT_TRUE(shows(s.con.screen(), 21, 0, "Choose File to edit (enter 'q' to quit):"));
    EXPECT_TRUE(shows(s.con.screen(), 22, 0, "?"));
    ShellRun q;
    // The "p" acts at once at the menu; the "q" with Enter then answers the file prompt and ends
    // the shell from there.
    q.term.type(t.path() + "\rpq\r");
    q.run();
    EXPECT_TRUE(q.ended);
}

TEST(Shell, ReturningFromAnEditorRedrawsTheMenuInWhite) {
    TempFile t;
    ShellRun r;
    r.term.type(t.path() + "\ravq\x1b");  // the list leaves the colour yellow
    r.run();
    // The menu has to set white itself. If it drew in whatever colour was last in use, it would
    // come back yellow.
    EXPECT_TRUE(shows(r.con.screen(), 0, 0, "Valdremarkton Editor          Editing File:", kWhite));
    EXPECT_TRUE(shows(r.con.screen(), 4, 0, "(b)  Sub-Units", kWhite));
}

TEST(Shell, AFileNamedOnTheCommandLineOpensStraightToTheMenu) {
    TempFile t;
    ShellRun s;
    s.named = t.path();
    // No key has been queued, so the menu checked below is what the shell shows before it reads
    // anything.
    s.run();
    const Screen& sc = s.con.screen();
    EXPECT_TRUE(shows(sc, 0, 0, "Valdremarkton Editor          Editing File:", kWhite));
    EXPECT_TRUE(shows(sc, 0, 45, t.path().substr(0, 35), kYellow));
    EXPECT_TRUE(shows(sc, 20, 0, "(q)  Quit", kWhite));
    EXPECT_TRUE(shows(sc, 23, 0, std::string(80, ' ')));
    ShellRun q;
    q.named = t.path();
    q.term.type("q");
    q.run();
    EXPECT_TRUE(q.ended);
    // "p" asks for another file below the menu, as always.
    ShellRun p;
    p.named = t.path();
    p.term.type("p");
    p.run();
    EXPECT_TRUE(shows(p.con.screen(), 2, 0, "Select Editing Option"));
    EXPECT_TRUE(shows(p.con.screen(), 21, 0, "Choose File to edit (enter 'q' to quit):"));
}

TEST(Shell, ANamedFileThatCannotBeOpenedLandsOnTheFilePromptWithTheNotice) {
    TempFile t;
    // The same kinds of bad name, when typed at the prompt, go on to the menu; named at the start
    // they lead to the prompt.
    for (const std::string& bad : {t.path() + ".none", t.dir().string()}) {
        ShellRun s;
        s.named = bad;
        s.run();
        const Screen& sc = s.con.screen();
        EXPECT_TRUE(shows(sc, 3, 0, "ORV VALDREMARKTON SCENARIO EDITOR", kYellow)) << bad;
        EXPECT_TRUE(shows(sc, 21, 0, "Choose File to edit (enter 'q' to quit):", kWhite)) << bad;
        EXPECT_TRUE(shows(sc, 22, 0, "?")) << bad;
        // The expected notice comes from opening the same name a second time, so this test need
        // not change with the wording.
        ScenarioFile same;
        same.open(bad);
        EXPECT_TRUE(shows(sc, 23, 0, open_notice(same), kLightMagenta)) << bad;
        EXPECT_FALSE(std::filesystem::exists(t.path() + ".none"));
    }
    // A name typed there then opens as at any file prompt.
    ShellRun s;
    s.named = t.path() + ".none";
    s.term.type(t.path() + "\r");
    s.run();
    EXPECT_TRUE(shows(s.con.screen(), 2, 0, "Select Editing Option"));
    // The notice about the first name must be gone once a good file is open.
    EXPECT_TRUE(shows(s.con.screen(), 23, 0, std::string(80, ' ')));
}

TEST(Shell, ReadOnlyByChoiceIsOnTheTitleLineAndInTheNotice) {
    // Set and reset by hand. A failed EXPECT carries on to the reset at the end, but an ASSERT in
    // between would leave the policy on for later tests.
    set_write_policy({.read_only = true});
    TempFile t(55098, "R.OB");
    const std::filesystem::path back = std::filesystem::current_path();
    // Working inside the folder lets the shell be given bare names, whose lengths are then exactly
    // those in the table.
    std::filesystem::current_path(t.dir());
    // The words follow the name on the title line, on the next row where they do not fit.
    struct Case { size_t length; int row; int col; };
    // The name starts at column 45, and a space and the 11 characters of "(read-only)" follow.
    // Length 4 ends before column 49, so the words start at 50. Length 24 would put them at 70 to
    // 80, one column too far, so they move to row 1. Length 60 runs 25 characters over into row 1,
    // which puts them at column 26; length 79 runs 44 over, giving 45.
    const std::vector<Case> cases = {{4, 0, 50}, {24, 1, 0}, {35, 1, 0}, {60, 1, 26}, {79, 1, 45}};
    for (const Case& c : cases) {
        const std::string name = std::string(c.length - 3, 'R') + ".OB";
        // The stream is a temporary, closed at the end of the statement, so the byte is on disk
        // before the shell opens the file. At one byte the file is short as well, yet the
        // read-only notice is the one shown.
        std::ofstream(name) << "x";
        ShellRun s;
        s.named = name;
        s.run();
        const Screen& sc = s.con.screen();
        EXPECT_TRUE(shows(sc, 0, 0, "Valdremarkton Editor          Editing File:", kWhite));
        EXPECT_TRUE(shows(sc, c.row, c.col, "(read-only)", kLightMagenta)) << test::dump(sc);
        EXPECT_TRUE(shows(sc, 2, 0, "Select Editing Option", kWhite));
        EXPECT_TRUE(shows(sc, 23, 0, "Read-only (-R): nothing will be written to this file.", kLightMagenta));
    }
    std::filesystem::current_path(back);
    // A file that did not open is not said to be read-only.
    ShellRun none;
    none.term.type(t.path() + ".none\r");
    none.run();
    EXPECT_EQ(test::row_text(none.con.screen(), 0).find("read-only"), std::string::npos);
    set_write_policy({});
}

TEST(Shell, AShortScenarioFileIsToldAtTheMenu) {
    TempFile t(1000);
    ShellRun s;
    s.term.type(t.path() + "\r");
    s.run();
    const std::string notice = "Only 1000 bytes (a scenario file has 55098): edits past its end lengthen it.";
    EXPECT_TRUE(shows(s.con.screen(), 23, 0, notice, kLightMagenta));
}

TEST(Shell, ShortMapFilesAreToldInTheirEditors) {
    TempFile scenario;
    TempFile map(100, "VK.MAP");
    TempFile data(2000, "SHORT.MD");
    const std::filesystem::path back = std::filesystem::current_path();
    // The terrain map is looked for by its fixed name in the working folder, so the shell has to
    // run where the short VK.MAP lies.
    std::filesystem::current_path(map.dir());
    ShellRun terrain;
    // The "n" opens the terrain editor without asking for a name.
    terrain.term.type(scenario.path() + "\rn");
    terrain.run();
    ShellRun md;
    // The "o" is followed by a line with the map data file's path, since that editor asks which
    // file to open.
    md.term.type(scenario.path() + "\ro" + data.path() + "\r");
    md.run();
    std::filesystem::current_path(back);
    const std::string lengthen = "): edits past its end lengthen it.";
    EXPECT_TRUE(shows(terrain.con.screen(), 0, 0, "Valdremarkton Map Terrain Editor"));
    EXPECT_TRUE(shows(terrain.con.screen(), 23, 0, "Only 100 bytes (a terrain map has 11000" + lengthen,
                      kLightMagenta));
    EXPECT_TRUE(shows(md.con.screen(), 0, 0, "Valdremarkton Map Data Editor"));
    EXPECT_TRUE(shows(md.con.screen(), 23, 0, "Only 2000 bytes (a map data file has 55000" + lengthen,
                      kLightMagenta));
}

}  // namespace
}  // namespace vk
