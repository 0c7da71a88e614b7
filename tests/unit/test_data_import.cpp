// SPDX-License-Identifier: MIT
// Import reads spreadsheets as they are: headers of field names or screen labels in any case,
// other separators, empty lines, JSON as export writes it, names in place of codes, and the
// `<field>_name` cells beside the values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/changes.h"
#include "data/diff.h"
#include "data/export.h"
#include "data/import.h"
#include "data_helpers.h"

namespace vk::test {
namespace {

using data::Image;

// Weapons 7 "Panzer I" and 9 "Tiger"; sub-unit 3 "I/Pz" of weapon 7, type 19 (Tank Bn); corps 183
// standing for division 345 "345th Mtn".
Image fixture() {
    // The weapon names and the 73 are the "before" values in the expected lines: a case that sets
    // attack to 80 must read "attack: 73 -> 80". Changing a value here changes the expectations of
    // both tests that use the fixture.
    Image im = blank_image();
    put_name(im, table("weapons"), 7, "name", "Panzer I");
    put(im, table("weapons"), 7, "attack", 73);
    put_name(im, table("weapons"), 9, "name", "Tiger");
    put_name(im, table("subunits"), 3, "name", "I/Pz");
    put(im, table("subunits"), 3, "weapon", 7);
    put(im, table("subunits"), 3, "type", 19);
    put_name(im, table("divisions"), 345, "name", "345th Mtn");
    // The length is given because the name is raw bytes, with the control byte 3 in the middle.
    // The corps case writes that byte as U+2665 and expects no change, so import has to turn the
    // screen symbol back into the same byte.
    put_name(im, table("corps"), 183, "name", std::string("x\x03\x2d", 3));
    return im;
}

// The changes as diff names them, or the errors.
std::vector<std::string> outcome(const Image& im, const data::Plan& plan) {
    // Errors hide the changes: a plan with both returns only its errors. A case that expects diff
    // lines, or nothing, therefore also proves that the import raised no error.
    if (!plan.errors().empty()) return plan.errors();
    // The plan is applied to a copy and compared with the untouched image, limited to the plan's
    // own table. The lines come in the order of the diff, not of the sheet: with the weapon cells
    // before the type cells, the type line is still expected first.
    return data::diff_lines(data::diff_images(im, data::applied(im, plan.changes()), {&plan.table()}, false));
}

TEST(DataImportSheet, FormsASpreadsheetWrites) {
    struct Case {
        const char* what;
        const char* table;
        std::string text;
        char form;  // the separator, or 'j' for JSON
        // Either diff lines or error texts, as outcome returns them; empty means that the sheet
        // changed nothing and raised no error.
        std::vector<std::string> outcome;
    };
    // Each expected line opens with table, record number and the name held before the import, so a
    // case that renames weapon 7 still starts with "Panzer I". The closing space joins the prefix
    // to the field name.
    const std::string w7 = "weapons 7 \"Panzer I\" ", s3 = "subunits 3 \"I/Pz\" ";
    // clang-format off
    const std::vector<Case> cases = {
        {"labels in any case", "weapons", "NUMBER,attack rating, Defense Rating \r\n7,80,5\r\n", ',',
         {w7 + "attack: 73 -> 80", w7 + "defense: 0 -> 5"}},
        {"semicolons", "weapons", "number;name;attack\n7;\"Panzer; I\";74\n", ';',
         {w7 + "name: \"Panzer I\" -> \"Panzer; I\"", w7 + "attack: 73 -> 74"}},
        {"tabs", "weapons", "number\tattack\n7\t75\n", '\t', {w7 + "attack: 73 -> 75"}},
        {"semicolons where a comma was expected", "weapons", "number;attack\n7;80\n", ',',
         {"T:1:1: the header holds \";\" where a comma was expected: for a file separated by semicolons "
          "give -d ';'"}},
        {"a tab where a comma was expected", "weapons", "number\tattack\n7\t80\n", ',',
         {"T:1:1: the header holds a tab where a comma was expected: for a file separated by tabs give "
          "-d and a tab (-d $'\\t' in bash)"}},
        {"empty lines and lines of empty cells", "weapons", "\n\nnumber,attack\n,\n\n7,76\n , \n", ',',
         {w7 + "attack: 73 -> 76"}},
        {"an empty value cell", "weapons", "number,attack,defense\n7,,3\n", ',',
         {"T:2:2: " + w7 + "attack: the value is empty"}},
        {"JSON", "weapons", "[{\"number\": 7, \"attack\": 77, \"name\": \"Panzer IA\"}, {}]", 'j',
         {w7 + "name: \"Panzer I\" -> \"Panzer IA\"", w7 + "attack: 73 -> 77"}},
        {"JSON of labels, numbers as text", "weapons", "[{\"Number\": \"7\", \"Attack Rating\": \"78\"}]",
         'j', {w7 + "attack: 73 -> 78"}},
        {"JSON that is not", "weapons", "[{\"number\": 7,\n \"attack\": }]", 'j', {"T:2:12: not valid JSON"}},
        {"JSON true", "weapons", "[{\"number\": 7, \"attack\": true}]", 'j',
         {"T: object 1: \"attack\" is boolean: a number or a text is needed"}},
        {"JSON not an array", "weapons", "{\"number\": 7}", 'j',
         {"T: not an array of records, as export --json writes"}},
        {"JSON without numbers", "weapons", "[{\"attack\": 5, \"speed\": 1}]", 'j',
         {"T: weapons has no field \"speed\"", "T: the records need the keys \"number\""}},
        {"codes by name", "subunits", "number,type,service,weapon\n3,Anti-Tank,ss,Tiger\n", ',',
         {s3 + "type: 19 (Tank Bn) -> 35 (Anti-Tank)", s3 + "weapon: 7 (Panzer I) -> 9 (Tiger)"}},
        {"a name no record holds whole", "subunits", "number,weapon\n3,Pan\n", ',',
         {"T:2:2: " + s3 + "weapon \"Pan\": one of Panzer I (7)"}},
        {"the shown name is passed over", "corps", "number,name,shown_name\n183,x\u2665-,anything\n", ',',
         {}},
    };
    // clang-format on
    const Image im = fixture();
    for (const Case& c : cases) {
        const data::Table& t = table(c.table);
        // A new plan for each case keeps changes and errors from running into the next one; the
        // image is const and shared by them all.
        data::Plan plan(im, t);
        // "T" stands for the file name that opens each error. In a sheet the two numbers after it
        // are the line and the cell: for the row "7,,3" the empty attack is 2:2, although it lies
        // at the third character. In broken JSON the second number counts characters: the brace in
        // ' "attack": }' is the twelfth.
        if (c.form == 'j')
            data::plan_json(plan, t, "T", c.text);
        else
            data::plan_csv(plan, t, "T", c.text, c.form);
        EXPECT_EQ(outcome(im, plan), c.outcome) << c.what;
    }
}

// A value cell and its `<field>_name` cell: the name is taken where only it was changed, and the
// two must agree where both were.
TEST(DataImportSheet, NameCellsBesideTheValues) {
    struct Case {
        const char* what;
        const char* row;  // number,weapon,weapon_name,type,type_name
        std::vector<std::string> outcome;
    };
    const std::string s3 = "subunits 3 \"I/Pz\" ";
    // The one result that four routes must reach: the name changed, the value changed, both
    // changed in agreement, and the name given alone.
    const std::string to_tiger = s3 + "weapon: 7 (Panzer I) -> 9 (Tiger)";
    // clang-format off
    const Case cases[] = {
        {"as exported", "3,7,Panzer I,19,Tank Bn", {}},
        {"the name changed", "3,7,Tiger,19,anti-tank",
         {s3 + "type: 19 (Tank Bn) -> 35 (Anti-Tank)", to_tiger}},
        {"the value changed", "3,9,Panzer I,19,Tank Bn", {to_tiger}},
        {"both, agreeing", "3,9,TIGER,19,Tank Bn", {to_tiger}},
        {"both, disagreeing", "3,8,Tiger,19,Tank Bn",
         {"T:2:2: " + s3 + "weapon: 8 and weapon_name \"Tiger\" (9) disagree"}},
        {"both, the name naming nothing", "3,9,Tigr,19,Tank Bn",
         {"T:2:2: " + s3 + "weapon: 9 (\"Tiger\") and weapon_name \"Tigr\" disagree"}},
        {"an emptied name", "3,7,,19,", {}},
        {"a changed name no record holds", "3,7,Tigr,19,Tank Bn",
         {"T:2:3: " + s3 + "weapon \"Tigr\": not a number, and no name holds it"}},
    };
    // clang-format on
    const Image im = fixture();
    const data::Table& subunits = table("subunits");
    for (const Case& c : cases) {
        data::Plan plan(im, subunits);
        const std::string csv = std::string("number,weapon,weapon_name,type,type_name\n") + c.row + "\n";
        data::plan_csv(plan, subunits, "T", csv);
        EXPECT_EQ(outcome(im, plan), c.outcome) << c.what;
    }
    // Only the name given: it is the value.
    data::Plan plan(im, subunits);
    data::plan_json(plan, subunits, "T", "[{\"number\": 3, \"weapon_name\": \"Tiger\"}]");
    EXPECT_EQ(outcome(im, plan), std::vector<std::string>{to_tiger});
}

// Every field's screen label names it in a header, and no label names another field of its table.
TEST(DataImportSheet, EveryLabelNamesItsOwnField) {
    for (const data::Table* each : fields::all_tables())
        for (const data::Table& t = *each; const data::Field& f : t.fields) {
            // Name fields are left out, as the row built below gives every field the number 1.
            if (f.kind == fields::Kind::Name) continue;
            const Image im = blank_image(data::kind_of_table(t));
            const bool map = data::is_map(t);
            // A map record is addressed by two cells, x and y, so "3,4" fills both columns of that
            // header; other tables take the label of their last listed record. The list must not
            // be empty, since back() is called on it unchecked.
            const std::string record = map ? "3,4" : data::record_label(t, data::listed_records(t).back());
            data::Plan plan(im, t);
            data::plan_csv(plan, t, "T",
                           (map ? "x,y," : "number,") + std::string(f.label) + "\n" + record + ",1\n");
            const std::string what = std::string(t.name) + " " + std::string(f.label);
            ASSERT_TRUE(plan.errors().empty()) << what << ": " << ::testing::PrintToString(plan.errors());
            // Exactly one change has to come out, and the assertion also guards front() below
            // against an empty list. The blank image must not hold 1 in the field already, or
            // there would be no change to count.
            ASSERT_EQ(plan.changes().size(), 1u) << what;
            // The address is compared, not the name, so the label has to lead to this very entry
            // of the table. This is why the loops take tables and fields by reference.
            EXPECT_EQ(plan.changes().front().field, &f) << what;
        }
}

}  // namespace
}  // namespace vk::test
