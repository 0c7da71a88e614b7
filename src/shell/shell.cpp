// SPDX-License-Identifier: MIT
#include "shell/shell.h"

#include "console/typed_text.h"
#include "editors/cells.h"
#include "editors/editors.h"
#include "editors/entry.h"
#include "editors/record_editor.h"
#include "scenario/scenario_file.h"

namespace vk {

namespace {

using Editor = void (*)(Console&, const std::string&);

// One line of the menu: the key that picks it, the screen row it is drawn on and the editor it
// starts. The editor is handed the file's name, not the ScenarioFile that `run_shell` holds open.
struct MenuEntry {
    char letter;
    int row;
    const char* text;
    Editor editor;
};

// The letters p and q and rows 19 and 20 are taken by the fixed choices. `run_shell` tests q
// before this table and p after it, so an entry with q could not be reached and one with p would
// hide "Choose another file".
constexpr MenuEntry kMenu[] = {
    {'a', 3, "Weapons", AFV},
    {'b', 4, "Sub-Units", SUB},
    {'c', 5, "Divisions", DIV},
    {'d', 6, "Corps & Divisions", C},
    {'e', 7, "Unit Counters", U},
    {'f', 8, "HQ", HQ},
    {'g', 9, "Aircraft", AC},
    {'h', 10, "Air Units", AG},
    {'i', 11, "Leaders", CDR},
    {'j', 12, "Cities", CITY},
    {'k', 13, "Factories", F},
    {'l', 14, "Pools", P},
    {'m', 15, "Scenario Data", SCN},
    {'n', 16, "Map Terrain", EDITMAP},
    {'o', 17, "Map Data", MAP},
};

// The menu entry of a key, or null when no entry has that letter.
const MenuEntry* menu_entry(int key) {
    for (const MenuEntry& e : kMenu)
        if (e.letter == key) return &e;
    return nullptr;
}

void title_screen(Console& con) {
    con.clear_screen();
    con.set_colour(kYellow);
    con.print_line("");
    con.print_at(3, 0, "ORV VALDREMARKTON SCENARIO EDITOR");
    con.print_at(4, 0, "Version 1.1  7-12-97");
    con.print_at(5, 0, VKEDIT_AUTHOR_CREDIT);
    con.print_at(6, 0, VKEDIT_CONTACT);
}

// Asks for the file name; false when the user quits.
bool file_prompt(Console& con, std::string& name) {
    con.set_colour(kWhite);
    // Nothing is cleared first, so the prompt appears below whatever is on the screen, the title
    // or the menu.
    con.print_at(21, 0, "Choose File to edit (enter 'q' to quit):");
    for (;;) {
        con.set_cursor(22, 0);
        if (const auto entered = enter_file_name(con)) {
            name = *entered;
            // The comparison is exact, so "Q" is taken as a file name. On quitting, `name` has
            // already been overwritten with "q".
            return name != "q";
        }
        // Esc clears the line and asks again.
        for (int col = 0; col < kCols; ++col) con.screen().at(22, col) = ScreenCell{};
    }
}

void menu_screen(Console& con, const std::string& name, const std::string& notice) {
    con.clear_screen();
    con.set_colour(kWhite);
    con.print_at(0, 0, "Valdremarkton Editor          Editing File:");
    con.set_colour(kYellow);
    // `mark_read_only` finds the end of the name by its yellow colour from this position on, so
    // the place and colour here and the scan there must change together.
    con.print_at(0, 45, shown_name(name));
    con.set_colour(kWhite);
    con.print_at(2, 0, "Select Editing Option");
    for (const MenuEntry& e : kMenu) con.print_at(e.row, 0, keyed_text(e.letter, e.text));
    con.print_at(19, 0, "(p)  Choose another file");
    con.print_at(20, 0, "(q)  Quit");
    show_notice(con, notice);
}

// With the file open read-only by choice, the title line says so after the file name, which
// stands in yellow from (0, 45) however the name is shown.
void mark_read_only(Console& con) {
    const Screen& s = con.screen();
    int row = 0, col = 45;
    // Follows the yellow cells, over the line's end if need be, to the first cell after the name.
    // The row limit keeps the scan off the menu, which starts on row 2.
    while (row < 2 && s.at(row, col).attr == kYellow) {
        if (++col == kCols) {
            col = 0;
            ++row;
        }
    }
    constexpr std::string_view kWords = "(read-only)";
    // Leaves one blank after the name: "DEMO.OB", if shown as typed, fills columns 45 to 51, the
    // scan stops at 52 and the words start at 53. At column 0 the name ended exactly at the edge
    // and no gap is needed.
    if (col > 0) ++col;
    if (col + static_cast<int>(kWords.size()) > kCols) {
        col = 0;
        ++row;
    }
    // The current colour is put back afterwards, so whatever is printed next looks the same with
    // or without the mark.
    const uint8_t colour = s.colour;
    con.set_colour(kLightMagenta);
    con.print_at(row, col, kWords);
    con.screen().colour = colour;
}

}  // namespace

std::vector<std::pair<char, std::string>> menu_entries() {
    std::vector<std::pair<char, std::string>> entries;
    for (const MenuEntry& e : kMenu) entries.emplace_back(e.letter, e.text);
    return entries;
}

std::string farewell_line() { return std::string("Thanks for using VKEDIT!   ") + VKEDIT_CONTACT; }

std::string run_shell(Console& con, const std::optional<std::string>& named) {
    ScenarioFile file;
    std::string name;
    bool quit = false;
    if (named) {
        name = *named;
        // A file named on the command line is tried first. If it opens, the title screen is
        // skipped; if not, the reason is shown there and the prompt asks for another name.
        file.open(name);
    }
    if (!file.is_open()) {
        title_screen(con);
        if (named) show_notice(con, open_notice(file, kScenarioFileKind));
        quit = !file_prompt(con, name);
    }
    while (!quit) {
        con.clear_screen();
        // The file may already be open from the command line; after a choice at a prompt it is
        // not. If opening fails, the menu still appears, with the notice saying why.
        if (!file.is_open()) file.open(name);
        const std::string notice = open_notice(file, kScenarioFileKind);
        bool choose_again = false;
        while (!quit && !choose_again) {
            // The drawing may run after this statement, so the name, notice and read-only state
            // are captured as copies; the console is held by reference and outlives the loop.
            con.draw_later([&con, name, notice, read_only = file.read_only_by_choice()] {
                menu_screen(con, name, notice);
                if (read_only) mark_read_only(con);
            });
            for (;;) {
                // Letters are folded to lower case, so "Q" quits like "q". A key that matches
                // nothing below just waits for the next one, without redrawing the menu.
                const int k = lower_key(con.wait_key());
                if (key_below(k, 'a')) continue;
                if (k == 'q') {
                    quit = true;
                    break;
                }
                if (const MenuEntry* entry = menu_entry(k)) {
                    entry->editor(con, name);
                    // Leaves the key loop alone, so the menu is drawn again after the editor with
                    // the same file and notice.
                    break;
                }
                if (k == 'p') {
                    // The prompt comes below the menu, which stays in view.
                    if (file.is_open()) file.close();
                    quit = !file_prompt(con, name);
                    // Ends the menu loop, so the outer loop clears the screen and opens the new
                    // name, unless the prompt was answered with "q".
                    choose_again = true;
                    break;
                }
            }
        }
    }
    if (file.is_open()) file.close();
    con.clear_screen();
    con.print_at(0, 0, farewell_line());
    // The line is also returned because the screen goes away with the terminal; the caller prints
    // it again afterwards.
    return farewell_line();
}

}  // namespace vk
