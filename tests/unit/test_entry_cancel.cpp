// SPDX-License-Identifier: MIT
// Esc at a line entry gives it up: nothing is written, and the editor is back where the key that
// started the entry was pressed.
#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

using test::Editor;
using test::EditorRun;
using test::TempFile;
namespace L = layout;

struct Cancelled {
    const char* what;
    Editor editor;
    const char* keys;     // ends with the editor's leaving key
    size_t file_size;
    const char* file_name;
};

// Values are typed before the Esc, so a cancel that wrote anyway would show in the file.
const Cancelled kCancelled[] = {
    {"weapon number field", AFV, "b77\x1b\x1b", 55098, "T.OB"},
    {"weapon name", AFV, "aNEW\x1b\x1b", 55098, "T.OB"},
    {"select by number", AFV, "s5\x1b\x1b", 55098, "T.OB"},
    {"sub-unit attachment", SUB, "da12\x1b\x1b", 55098, "T.OB"},
    {"sub-unit readiness", SUB, "ha9\x1b\x1b", 55098, "T.OB"},
    {"corps name", C, "aNAME\x1b\x1b", 55098, "T.OB"},
    {"aircraft role", AC, "c3\x1bq", 55098, "T.OB"},
    {"air unit HQ", AG, "ca7\x1b\x1b", 55098, "T.OB"},
    {"air unit delay", AG, "cb7\x1b\x1b", 55098, "T.OB"},
    {"terrain level", EDITMAP, "a3\x1bq", 11000, "VK.MAP"},
    {"terrain location", EDITMAP, "s1010\x1bq", 11000, "VK.MAP"},
};

TEST(EntryCancel, EscWritesNothingAndReturnsToTheRecordScreen) {
    for (const Cancelled& c : kCancelled) {
        // Every byte 5: a cancelled entry that wrote its 0 or its empty name would show.
        TempFile file(c.file_size, c.file_name);
        for (size_t i = 0; i < c.file_size; ++i) file.set(i, 5);
        file.flush();
        const std::vector<uint8_t> before = file.read();
        EditorRun run;
        run.term.type(c.keys);
        // The terrain editor opens VK.MAP in the current folder.
        test::InFolder here(file.dir());
        run.run(c.editor, file.path());
        EXPECT_TRUE(run.left) << c.what << ": the leaving key after the Esc left the editor";
        // cppcheck-suppress knownConditionTrueFalse ; the editor run since may have written the file
        EXPECT_EQ(file.read(), before) << c.what;
    }
}

TEST(EntryCancel, EscAtTheMapDataFileNameGoesBackWithoutOpening) {
    TempFile file;
    EditorRun run;
    run.term.type("NOPE.MD\x1b");
    run.run(MAP, file.path());
    EXPECT_TRUE(run.left);
    EXPECT_FALSE(std::filesystem::exists("NOPE.MD"));
}

}  // namespace
}  // namespace vk
