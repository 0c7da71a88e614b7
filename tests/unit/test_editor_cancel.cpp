// SPDX-License-Identifier: MIT
// Esc at an entry of each kind of prompt: the file keeps every byte, and the screen the key that
// started the entry was pressed on is drawn again, of the same record, without the prompt.
#include <gtest/gtest.h>

#include <filesystem>

#include "editors/editors.h"
#include "helpers.h"

namespace vk {
namespace {

struct Cancel {
    const char* what;
    test::Editor editor;
    std::string keys;  // typed on the first screen; the last key is the Esc
    int row;           // where the redrawn screen shows `text`
    int col;
    std::string text;
};

TEST(EditorCancel, EscWritesNothingAndRedrawsWhereTheEntryStarted) {
    TempFile file;
    for (size_t i = 0; i < file.image().size(); ++i) file.set(i, 5);
    file.flush();
    TempFile map_data(55000, "T.MD");
    const std::string md = map_data.path() + "\r";
    const Cancel cases[] = {
        {"empty name entry", CITY, "s3\ra\x1b", 2, 20, num(3)},
        {"number after a help list", HQ, "s3\rb7\x1b", 2, 25, num(3)},
        {"service after its help list", CDR, "s3\rd7\x1b", 2, 25, num(3)},
        {"factory product after the product menu", F, "s3\rb150\x1b", 2, 25, num(3)},
        {"readiness after the menu", DIV, "s3\rfa9\x1b", 2, 25, num(3)},
        {"delay after the menu", DIV, "s3\rfb9\x1b", 2, 25, num(3)},
        {"corps HQ", C, "s3\rd9\x1b", 2, 25, num(3)},
        {"counter X", U, "s3\ra9\x1b", 2, 25, num(3)},
        {"aircraft name by w", AC, "s3\rwNEW\x1b", 2, 20, num(3)},
        {"find by name", AG, "s3\r/abc\x1b", 2, 25, num(3)},
        {"select by number", SUB, "s3\rs9\x1b", 2, 25, num(3)},
        {"pool word", P, "a123\x1b", 0, 0, "Valdremarkton Pool Editor"},
        {"scenario header byte", SCN, "j3\x1b", 0, 0, "Valdremarkton Scenario Data Editor"},
        {"map data number", MAP, md + "s0203\ra77\x1b", 4, 20, num(2) + "    " + num(3)},
        {"map data control", MAP, md + "s0203\rbg\x1b", 4, 20, num(2) + "    " + num(3)},
        {"map data location", MAP, md + "s0203\rs1010\x1b", 4, 20, num(2) + "    " + num(3)},
    };
    for (const Cancel& c : cases) {
        test::EditorRun w;
        w.term.type(c.keys);
        w.run(c.editor, file.path());
        const Screen& s = w.screen();
        EXPECT_TRUE(shows(s, c.row, c.col, c.text)) << c.what << "\n" << test::dump(s);
        EXPECT_TRUE(shows(s, 22, 0, std::string(80, ' '))) << c.what << "\n" << test::dump(s);
        EXPECT_TRUE(shows(s, 23, 0, std::string(80, ' '))) << c.what << "\n" << test::dump(s);
        EXPECT_EQ(file.read(), file.image()) << c.what;
        EXPECT_EQ(map_data.read(), map_data.image()) << c.what;
    }
}

// The terrain editor opens VK.MAP in the working folder.
TEST(EditorCancel, TerrainEntriesWriteNothing) {
    TempFile map(11000, "VK.MAP");
    for (size_t i = 0; i < map.image().size(); ++i) map.set(i, 5);
    map.flush();
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(map.dir());
    for (const char* keys : {"s0203\ra9\x1b", "s0203\rs1010\x1b"}) {
        test::EditorRun w;
        w.term.type(keys);
        w.run(EDITMAP, "");
        EXPECT_TRUE(shows(w.screen(), 4, 20, num(2) + "    " + num(3)))
            << keys << "\n" << test::dump(w.screen());
        EXPECT_EQ(map.read(), map.image()) << keys;
    }
    std::filesystem::current_path(here);
}

}  // namespace
}  // namespace vk
