// SPDX-License-Identifier: MIT
// The names export writes beside coded values are the names the editors show beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/export.h"
#include "data/image.h"
#include "data/model.h"
#include "data_helpers.h"
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "helpers.h"

namespace vk {
namespace {

// Strips spaces alone, no tabs. Text without a non-space character returns early, because substr
// with npos as its start would throw. For "  Heer  " first is 2 and the last non-space is 5, so 4
// characters are kept.
std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The row of the record screen whose label is the field's.
int label_row(const Screen& s, const fields::Field& f) {
    const std::string label = std::string("(") + f.letter + ")  " + std::string(f.label) + ":";
    for (int row = 0; row < 25; ++row)
        if (test::row_text(s, row).rfind(label, 0) == 0) return row;
    return -1;
}

// Every field whose editor names its coded value from a vocabulary: the record screen's text at
// `col` of the field's row, trimmed, is the `<field>_name` export writes, for codes with and
// without a name.
TEST(DataNames, VocabularyNamesAreTheTextsTheEditorShows) {
    struct Case {
        test::Editor editor;
        std::string_view table, field;
        int col;
        std::vector<int> codes;
        const char* file = "TEST.OB";
        size_t size = 55098;
    };
    const std::vector<int> codes = {0, 1, 2, 4, 6, 11, 14, 15, 22, 36, 39, 40, 255};
    const std::vector<Case> cases = {
        {AC, "aircraft", "role", 20, {0, 1, 2, 3, 4, 5, 6}},  // any other code shows as its character
        {SUB, "subunits", "type", kLookupCol, codes},
        {SUB, "subunits", "service", kLookupCol, codes},
        {DIV, "divisions", "type", kLookupCol, codes},
        {DIV, "divisions", "service", kLookupCol, codes},
        {C, "corps", "type", kLookupCol, codes},
        {C, "corps", "service", kLookupCol, codes},
        {HQ, "hqs", "type", kLookupCol, codes},
        {HQ, "hqs", "service", kLookupCol, codes},
        {CDR, "commanders", "service", kLookupCol, codes},
        {SCN, "scenario", "player", kLookupCol, codes},
        {SCN, "scenario", "weather", kLookupCol, codes},
        {MAP, "mapdata", "control", 30, {0, 1, 2, 99, 100, 103, 104, 255}, "TEST.MD", 55000},
    };
    for (const Case& c : cases) {
        const data::Table& t = test::table(c.table);
        const data::Field& f = *fields::find_field(t, c.field);
        ASSERT_TRUE(data::has_name_column(t, f)) << c.table << " " << c.field;
        const int slot = data::slot_of(t, t.numbers.first);
        for (int code : c.codes) {
            TempFile file(c.size, c.file);
            file.set(size_t(f.column.at(slot)), uint8_t(code));
            file.flush();
            test::EditorRun run;
            if (c.editor == MAP) run.term.type(file.path() + "\r");  // the map data editor asks for its file
            run.run(c.editor, file.path());
            const int row = label_row(run.screen(), f);
            ASSERT_GE(row, 0) << c.table << " " << c.field << "\n" << test::dump(run.screen());
            const std::string shown = trimmed(test::row_text(run.screen(), row).substr(size_t(c.col)));
            data::Image image;
            std::string error;
            ASSERT_TRUE(data::load_image(file.path(), data::kind_of_name(file.path()), image, error))
                << error;
            EXPECT_EQ(data::looked_up_name(image, t, f, slot), shown)
                << c.table << " " << c.field << " " << code;
        }
    }
}

TEST(DataNames, ExportPutsEachNameColumnAfterItsField) {
    const std::vector<std::string> h = data::export_header(test::table("hqs"));
    const std::vector<std::string> want = {
        "number",       "name",      "type",           "type_name",    "service",
        "service_name", "commander", "commander_name", "reporting_to", "reporting_to_name"};
    // Must hold before the next line, which takes the first ten entries of h and would otherwise
    // run past its end. Columns after those ten are left open.
    ASSERT_GE(h.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(h.begin(), h.begin() + long(want.size())), want);
    data::Image im = test::blank_image();
    test::put(im, test::table("scenario"), 0, "weather", 3);
    test::put(im, test::table("scenario"), 0, "player", 1);
    const std::string csv = data::export_csv(im, test::table("scenario"));
    EXPECT_NE(csv.find("player,player_name,weather,weather_name"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",1,Axis,3,Snow"), std::string::npos) << csv;
}

}  // namespace
}  // namespace vk
