// SPDX-License-Identifier: MIT
// Find by name ("/"): the next record whose name, as the screen shows it, holds the text.
#include <gtest/gtest.h>

#include "editors/editors.h"
#include "editors/record_editor.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

void name(TempFile& t, const Column& column, int slot, const std::string& text) {
    t.set_text(static_cast<size_t>(column.at(slot)), text, static_cast<int>(text.size()) < column.width);
}

std::function<void(ScriptTerminal&)> keys(const std::string& text) {
    return [text](ScriptTerminal& term) { term.type(text); };
}

TEST(FindByName, WeaponsFromTheNextRecordRoundTheWholeSelectRange) {
    TempFile t;
    name(t, L::weapon_name, 3, "Panzer IV");
    name(t, L::weapon_name, 7, "PANZERFAUST");
    name(t, L::weapon_name, 9, "M\x81ller Gun");        // ü
    name(t, L::weapon_name, 99, "Flak 88");             // reached by select only
    name(t, L::weapon_name, 12, "Sturmgeschuetz3");     // the screen shows 13 of its 15 characters
    t.flush();
    test::check_steps<AFV>(t,
                           {
                               {"any case", keys("/panzer\r"), 3},
                               {"an empty entry repeats the last find", keys("/panzer\r/\r"), 7},
                               {"round past the last record", keys("/panzer\r/\r/\r"), 3},
                               {"from the record after the one shown", keys("s5\r/PAN\r"), 7},
                               {"the shown record itself, last", keys("s7\r/faust\r"), 7},
                               {"past the stepping limit", keys("/88\r"), 99},
                               {"accented capitals", keys("/m\x9aLLER\r"), 9},
                               {"only what the screen shows", keys("/tz3\r"), 1},
                           },
                           25);
}

// The last find belongs to the run of the program: an empty entry repeats it in the next editor
// too; before any find it does nothing.
TEST(FindByName, AnEmptyEntryRepeatsTheLastFindOfTheRun) {
    TempFile t;
    name(t, L::weapon_name, 3, "Panzer IV");
    name(t, L::subunit_name, 40, "3 Panzer");
    t.flush();
    last_find().clear();
    test::check_steps<AFV>(t, {{"no earlier find: nothing", keys("/\r"), 1}}, 25);
    test::Run<AFV> weapons;
    weapons.term.type("/panz\r");
    weapons.run(t);
    test::check_steps<SUB>(t, {{"the weapon editor's find", keys("/\r"), 40}}, 25);
}

TEST(FindByName, NoMatchKeepsTheRecordAndSaysSo) {
    TempFile t;
    name(t, L::weapon_name, 3, "Panzer IV");
    t.flush();
    test::Run<AFV> asking;
    asking.term.type("/");
    asking.run(t);
    // Where select asks for its number, the entry on the row below.
    EXPECT_TRUE(shows(asking.screen(), 23, 0, "Find name: "));
    EXPECT_TRUE(shows(asking.screen(), 24, 0, "? "));
    test::Run<AFV> w;
    w.term.type("s3\r/tiger\r");
    w.run(t);
    EXPECT_TRUE(shows(w.screen(), 2, 25, num(3)));
    EXPECT_TRUE(shows(w.screen(), 23, 0, "No name holds \"tiger\".", kLightMagenta))
        << test::dump(w.screen());
    EXPECT_EQ(t.read(), t.image());
}

// The corps editor shows a division reference by the division's name, and finds it by that name.
TEST(FindByName, CorpsUnitsByTheNameTheyShow) {
    TempFile t;
    name(t, L::corps_name, 2, "1st Army");
    t.set_text(static_cast<size_t>(L::corps_name.at(5)), "x\x01\x17");  // division 123
    name(t, L::division_name, 123, "Grossdeut");
    name(t, L::corps_name, 150, "Gross Korps");
    t.flush();
    test::check_steps<C>(t,
                         {
                             {"the division's name", keys("/gross\r"), 5},
                             {"then the unit's own", keys("/gross\r/\r"), 150},
                             {"round to the start", keys("s150\r/ARMY\r"), 2},
                             {"not the reference's own bytes", keys("/x\r"), 1},
                         },
                         25);
}

// In the editors whose records have no name, "/" does nothing.
TEST(FindByName, EditorsWithoutNamesIgnoreTheKey) {
    TempFile t;
    for (test::Editor editor : {U, F, P, SCN}) {
        test::EditorRun w;
        w.term.type("/");
        w.run(editor, t.path());
        EXPECT_TRUE(shows(w.screen(), 23, 0, std::string(80, ' '))) << test::dump(w.screen());
    }
}

}  // namespace
}  // namespace vk
