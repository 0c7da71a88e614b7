// SPDX-License-Identifier: MIT
// Record screens after a change made behind the editor's back, and the looked-up names that two
// readings of the file could confuse: services 3 and 4, and a division's HQ reference of 200.
#include <gtest/gtest.h>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

// The single-record editors draw every screen from a cleared one: a key above "z" after another
// program shortened the names leaves nothing of the old text, and nothing drawn over the screen.
TEST(SingleRecordEditors, KeyAboveZDrawsTheWholeScreenAgain) {
    struct Case {
        const char* name;
        test::Editor editor;
    };
    for (const Case& c : {Case{"scenario data", SCN}, Case{"pool", P}}) {
        for (const char* key : {"{", "|", "}", "~", "\x7f"}) {
            TempFile t;
            t.set(L::header_weather.pos, 1);  // Overcast
            t.set(L::header_player.pos, 0);   // Allied
            t.set_word(L::pool_german_squads.pos, -31000);
            t.flush();
            test::EditorRun w;
            w.term.keep_screens = true;
            w.term.then([&] {
                t.set(L::header_weather.pos, 2);  // Mud
                t.set(L::header_player.pos, 1);   // Axis
                t.set_word(L::pool_german_squads.pos, 7);
                t.flush();
                // Stray text the redraw must not leave standing.
                w.con.print_at(16, 0, "left over");
            });
            w.term.type(key);
            w.term.type("x");  // a key that does nothing, so the screen after the redraw is kept
            w.run(c.editor, t.path());
            ASSERT_GE(w.term.screens.size(), 2U) << c.name;
            const Screen& s = w.last();
            EXPECT_TRUE(shows(s, 16, 0, std::string(80, ' '))) << c.name << " " << int(key[0]) << "\n"
                                                                 << test::dump(s);
            if (c.editor == SCN) {
                EXPECT_TRUE(shows(s, 10, 25, num(1) + "    Axis" + std::string(41, ' '))) << test::dump(s);
                EXPECT_TRUE(shows(s, 11, 25, num(2) + "    Mud" + std::string(42, ' '))) << test::dump(s);
            } else {
                EXPECT_TRUE(shows(s, 2, 25, num(7) + std::string(49, ' '))) << test::dump(s);
            }
        }
    }
}

// Service 3 is "It" and service 4 "Fr" in the three editors that show the standard names, on the
// record screen beside the value and in their lists.
TEST(ServiceNames, ThreeAndFourInTheStandardVariant) {
    struct Case {
        const char* name;
        test::Editor editor;
        Column service;
        int slot;
        const char* list_key;
        int list_row;  // the row of that record in the list
        int list_col;
    };
    const Case cases[] = {
        {"sub-unit", SUB, L::subunit_service, 1, "v", 1, 19},
        {"division", DIV, L::division_service, 1, "v", 1, 19},
        {"corps", C, L::corps_service, 1, "v", 1, 19},
    };
    for (const Case& c : cases) {
        for (const auto& [code, name] : {std::pair{3, "It"}, std::pair{4, "Fr"}}) {
            TempFile t;
            t.set(static_cast<size_t>(c.service.at(c.slot)), static_cast<uint8_t>(code));
            t.flush();
            test::EditorRun record;
            record.run(c.editor, t.path());
            EXPECT_TRUE(shows(record.screen(), 5, 25, num(code) + "    " + name + "  "))
                << c.name << "\n" << test::dump(record.screen());
            test::EditorRun list;
            list.term.type(c.list_key);
            list.run(c.editor, t.path());
            EXPECT_TRUE(shows(list.screen(), c.list_row, c.list_col, std::string(name) + " "))
                << c.name << "\n" << test::dump(list.screen());
        }
    }
}

// HQ slot 0 has a name and a type here, so a reference of 200 that read it (200 - 200) would show
// them; 200 lies past the corps/division table and names nothing. 201 names HQ slot 1, and 250
// lies past the HQ table.
TEST(DivisionHqReference, TwoHundredNamesNoHq) {
    TempFile t;
    t.set_text(static_cast<size_t>(L::hq_name.at(0)), "Armee Nord");
    t.set(static_cast<size_t>(L::hq_type.at(0)), 23);  // Army
    t.set_text(static_cast<size_t>(L::hq_name.at(1)), "Korps Ost");
    t.set(static_cast<size_t>(L::hq_type.at(1)), 24);  // Korps
    t.flush();
    struct Case {
        int reference;
        std::string row6;  // from the value column
    };
    const Case cases[] = {
        {200, num(200) + std::string(49, ' ')},
        {201, num(201) + "    " + pad("Korps Ost", 11) + pad("Korps", 34)},
        {250, num(250) + std::string(49, ' ')},
    };
    for (const Case& c : cases) {
        t.set(static_cast<size_t>(L::division_hq.at(1)), static_cast<uint8_t>(c.reference));
        t.flush();
        test::EditorRun w;
        w.run(DIV, t.path());
        EXPECT_TRUE(shows(w.screen(), 6, 25, c.row6)) << c.reference << "\n" << test::dump(w.screen());
    }
}

}  // namespace
}  // namespace vk
