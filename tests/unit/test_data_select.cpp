// SPDX-License-Identifier: MIT
// The language of `vkdata set`: values by number or by name, which records, conditions and
// relative changes, on small fixtures with known answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/names.h"
#include "data/select.h"
#include "data_helpers.h"

namespace vk::test {
namespace {

using data::Image;

// Weapons 7 "Panzer I", 8 "Panzer II", 9 "Tiger"; city 4 "Köln"; aircraft 3 "Tiger"; division 345
// "345th Mtn" and the corps/division unit 183 standing for it; HQ 2 "1st PzArmy".
Image named_fixture() {
    Image im = blank_image();
    put_name(im, table("weapons"), 7, "name", "Panzer I");
    put_name(im, table("weapons"), 8, "name", "Panzer II");
    put_name(im, table("weapons"), 9, "name", "Tiger");
    put_name(im, table("aircraft"), 3, "name", "Tiger");
    // The names are stored in the DOS character set, code page 437, where 0x94 is the small o with
    // umlaut.
    put_name(im, table("cities"), 4, "name", "K\x94ln");
    put_name(im, table("divisions"), 345, "name", "345th Mtn");
    // A corps name that begins with x refers to a division: the two bytes after it give 3 * 100 +
    // 45 = 345.
    put_name(im, table("corps"), 183, "name", std::string("x\x03\x2d", 3));
    put_name(im, table("hqs"), 2, "name", "1st PzArmy");
    return im;
}

TEST(DataSelect, ValuesByNumberOrByName) {
    struct Case {
        const char* table;
        const char* field;
        const char* text;
        int value;  // when read
        const char* error;  // when refused
    };
    // A name yields the value the cell stores, which depends on the field. A product is 100 +
    // weapon or 200 + aircraft, so Tiger is 109 or 203; attached_to is 1000 + corps unit or 2000 +
    // HQ, so HQ 2 is 2002; a division's hq is 200 + HQ, so the same HQ is 202.
    const Case cases[] = {
        {"subunits", "type", "Anti-Tank", 35, nullptr},
        {"subunits", "type", "anti-tank", 35, nullptr},
        {"subunits", "type", " 35 ", 35, nullptr},
        {"subunits", "service", "ss", 0, nullptr},
        {"subunits", "type", "FLAK", 36, nullptr},  // the sub-unit editor's name of 36
        {"divisions", "type", "FLAK", 0, "type \"FLAK\": not a number, and no name holds it"},
        {"subunits", "type", "Tank", 0, "type \"Tank\": one of Tank Regt (17), Tank Bn (19), Anti-Tank (35)"},
        {"subunits", "type", "inf div", 0,
         "type \"inf div\": one of Inf Div (26), Inf Div (33), Inf Div (37)"},
        {"subunits", "type", "Xyz", 0, "type \"Xyz\": not a number, and no name holds it"},
        {"mapdata", "control", "allied", 103, nullptr},  // 100 reads as Allied too, but the editor writes 103
        {"scenario", "weather", "Snow", 3, nullptr},
        {"aircraft", "role", "night-fighter", 6, nullptr},
        {"weapons", "pool", "-5", -5, nullptr},
        {"weapons", "pool", "+7", 7, nullptr},
        {"weapons", "pool", "", 0, "pool: the value is empty"},
        {"weapons", "pool", "five", 0, "pool: \"five\" is not a number"},
        {"weapons", "pool", "99999999999", 0, "pool: 99999999999 is too large a number"},
        {"subunits", "weapon", "Panzer I", 7, nullptr},
        {"subunits", "weapon", "panzer ii", 8, nullptr},
        {"subunits", "weapon", "Panzer", 0, "weapon \"Panzer\": one of Panzer I (7), Panzer II (8)"},
        {"factories", "product", "Tiger", 0, "product \"Tiger\": one of Tiger (109), Tiger (203)"},
        {"factories", "product", "oil", 3, nullptr},
        {"factories", "location", "K\u00d6LN", 4, nullptr},  // Ö folds to ö as in the editors' find
        {"subunits", "attached_to", "1183", 1183, nullptr},
        {"subunits", "attached_to", "1st PzArmy", 2002, nullptr},
        {"subunits", "attached_to", "345th mtn", 0,
         "attached_to \"345th mtn\": one of 345th Mtn (345), 345th Mtn (1183)"},
        {"divisions", "hq", "1st PzArmy", 202, nullptr},
        {"subunits", "quantity", "Tiger", 0, "quantity: \"Tiger\" is not a number"},
    };
    const Image im = named_fixture();
    for (const Case& c : cases) {
        const data::Table& t = table(c.table);
        data::ValueNames n(im);
        // A value that no case expects, so that a read which reports Ok without setting it fails.
        // Zero would not do, since service ss is 0.
        int value = -12345;
        std::string error;
        // Dereferenced without a check, so each case must name a field its table really has.
        const data::Field& f = *fields::find_field(t, c.field);
        const data::ValueRead r = data::read_value(n, t, f, c.text, value, error);
        if (c.error) {
            // Which kind of refusal came back is left open here; the exact message below tells the
            // refusals apart.
            EXPECT_NE(r, data::ValueRead::Ok) << c.table << " " << c.field << " " << c.text;
            EXPECT_EQ(error, c.error) << c.table << " " << c.field << " " << c.text;
        } else {
            EXPECT_EQ(r, data::ValueRead::Ok) << c.table << " " << c.field << " " << c.text << ": " << error;
            EXPECT_EQ(value, c.value) << c.table << " " << c.field << " " << c.text;
        }
    }
}

TEST(DataSelect, WhichRecords) {
    struct Case {
        const char* table;
        const char* which;
        std::vector<int> numbers;
        const char* error;
    };
    // A list comes back sorted and without repeats: 12,3,7,3 gives 3, 7, 12. Ranges include both
    // ends. On the map tables the comma parts x from y, so neither a list nor a range is accepted
    // there.
    const Case cases[] = {
        {"weapons", "7", {7}, nullptr},
        {"weapons", "12,3,7,3", {3, 7, 12}, nullptr},
        {"weapons", "10-13", {10, 11, 12, 13}, nullptr},
        {"weapons", "1-2,98-99", {1, 2, 98, 99}, nullptr},
        {"hqs", "0-1", {0, 1}, nullptr},
        {"weapons", "100", {}, "\"100\" is no record of weapons (1..99)"},
        {"weapons", "0", {}, "\"0\" is no record of weapons (1..99)"},
        {"weapons", "20-10", {}, "\"20-10\" is no range of records: 20 lies after 10"},
        {"weapons", "3,,4", {}, "\"\" is no record of weapons (1..99)"},
        {"weapons", "x", {}, "\"x\" is no record of weapons (1..99)"},
        {"mapdata", "109,99", {10999}, nullptr},
        {"mapdata",
         "110,0",
         {},
         "\"110,0\" is no location of the map (x,y with x 0..109 and y 0..99, or all)"},
        {"mapdata", "5-7", {}, "\"5-7\" is no location of the map (x,y with x 0..109 and y 0..99, or all)"},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers;
        std::string error;
        const bool ok = data::parse_which(table(c.table), c.which, numbers, error);
        EXPECT_EQ(ok, c.error == nullptr) << c.table << " " << c.which << ": " << error;
        // After a refusal only the message is compared; the contents of numbers are left open.
        if (c.error)
            EXPECT_EQ(error, c.error) << c.table << " " << c.which;
        else
            EXPECT_EQ(numbers, c.numbers) << c.table << " " << c.which;
    }
    std::vector<int> all;
    std::string error;
    ASSERT_TRUE(data::parse_which(table("subunits"), "all", all, error));
    // Subunits are numbered from 1 to 1199, so "all" gives 1199 records.
    EXPECT_EQ(all.size(), 1199u);
}

TEST(DataSelect, ConditionsHoldAsTheEditorsCompare) {
    Image im = named_fixture();
    const data::Table& weapons = table("weapons");
    const data::Table& subunits = table("subunits");
    // Byte 0x8E is the capital A with umlaut in the DOS character set; the conditions ask for it
    // in UTF-8, in both cases of the letter.
    put_name(im, weapons, 10, "name", "PzKpfw \x8E");  // Ä
    put(im, weapons, 7, "attack", 73);
    put(im, weapons, 8, "attack", 40);
    // The three types are chosen for type~tank: Tank Bn and Anti-Tank contain the text, Pz Bn does
    // not.
    put(im, subunits, 5, "type", 19);  // Tank Bn
    put(im, subunits, 6, "type", 35);  // Anti-Tank
    put(im, subunits, 7, "type", 6);  // Pz Bn
    // Only subunits 5 and 6 get a weapon; 7 keeps 0 and must not match a search for a weapon's
    // name.
    put(im, subunits, 5, "weapon", 7);
    put(im, subunits, 6, "weapon", 9);
    // An ordinary corps name as the counterpart to unit 183, whose shown name is its division's.
    put_name(im, table("corps"), 4, "name", "Korps Nord");
    struct Case {
        const char* table;
        const char* condition;
        std::vector<int> among;  // the records asked about
        std::vector<int> hold;  // those of them it holds for
    };
    // With ~ the text may stand anywhere in the name, with = it must be the whole name, trimmed
    // and without regard to case: "name= Panzer I " holds for 7 and not for 8. Weapon 9 has no
    // attack set, so its 0 is below 40.
    const Case cases[] = {
        {"weapons", "name~panzer", {7, 8, 9, 10}, {7, 8}},
        {"weapons", "name~\u00e4", {7, 8, 9, 10}, {10}},  // the accented capital folds to its small letter
        {"weapons", "name~PZKPFW \u00c4", {10}, {10}},
        {"weapons", "name=tiger", {7, 8, 9}, {9}},
        {"weapons", "name= Panzer I ", {7, 8, 9}, {7}},
        {"weapons", "name!=tiger", {7, 8, 9}, {7, 8}},
        {"weapons", "attack>40", {7, 8, 9}, {7}},
        {"weapons", "attack>=40", {7, 8, 9}, {7, 8}},
        {"weapons", "attack<40", {7, 8, 9}, {9}},
        {"weapons", "attack<=40", {7, 8, 9}, {8, 9}},
        {"weapons", "attack=73", {7, 8, 9}, {7}},
        {"weapons", "attack!=73", {7, 8, 9}, {8, 9}},
        {"subunits", "type~tank", {5, 6, 7}, {5, 6}},
        {"subunits", "type=Tank Bn", {5, 6, 7}, {5}},
        {"subunits", "weapon~PANZER", {5, 6, 7}, {5}},
        {"subunits", "weapon=Tiger", {5, 6, 7}, {6}},
        {"corps", "name~mtn", {4, 183}, {183}},  // the shown name: the division's
    };
    // Made after the last name is put into the image and then shared by all cases, the refused
    // ones too.
    data::ValueNames names(im);
    for (const Case& c : cases) {
        const data::Table& t = table(c.table);
        data::Condition cond;
        std::string error;
        // Stops here on failure, because cond would then hold nothing worth asking about.
        ASSERT_TRUE(data::parse_condition(names, t, c.condition, cond, error))
            << c.condition << ": " << error;
        std::vector<int> hold;
        for (int n : c.among)
            if (data::condition_holds(im, t, cond, n)) hold.push_back(n);
        EXPECT_EQ(hold, c.hold) << c.condition;
    }
    // All of these are refused while parsing, before any record is looked at, and all are read
    // against weapons.
    const std::pair<const char*, const char*> refused[] = {
        {"attack",
         "\"attack\" is not a condition: FIELD=V, FIELD!=V, FIELD<V, FIELD<=V, FIELD>V, FIELD>=V or "
         "FIELD~TEXT"},
        {"bogus=1", "bogus=1: weapons has no field \"bogus\""},
        {"attack~7", "attack~7: attack is a number without a name to search"},
        {"name>a", "name>a: a name is compared with =, != or ~ only"},
        {"attack=much", "attack: \"much\" is not a number"},
    };
    for (const auto& [text, message] : refused) {
        data::Condition cond;
        std::string error;
        EXPECT_FALSE(data::parse_condition(names, weapons, text, cond, error)) << text;
        EXPECT_EQ(error, message);
    }
}

// The factor is applied exactly and the result rounded once, halves away from zero: 73 * 1.1 =
// 80.3 gives 80, 75 * 1.1 = 82.5 gives 83, and -5 * 0.5 = -2.5 gives -3.
TEST(DataSelect, AssignmentsAndTheExactProduct) {
    const Image im = named_fixture();
    data::ValueNames names(im);
    const data::Table& weapons = table("weapons");
    struct Case {
        const char* text;
        // The number the cell holds before the assignment; a plain = ignores it, as attack=50 on 7
        // shows.
        int current;
        // Wider than a cell on purpose: 32767 * 3 = 98301 has to come back whole, not cut to 16
        // bits.
        int64_t result;
    };
    const Case cases[] = {
        {"attack=50", 7, 50},      {"pool=-5", 7, -5},      {"attack+=5", 7, 12},
        {"attack-=10", 7, -3},     {"attack*=1.1", 73, 80}, {"attack*=1.1", 75, 83},  // 82.5 away from 0
        {"pool*=0.5", -5, -3},     {"pool*=0.5", 5, 3},     {"pool*=-1", 12, -12},
        {"pool*=.25", 10, 3},      {"pool*=2.", 10, 20},    {"pool*=1.0000000000001", 32767, 32767},
        {"pool*=3", 32767, 98301},  // before the clamp, which the plan applies
    };
    for (const Case& c : cases) {
        data::Assignment a;
        std::string error;
        ASSERT_TRUE(data::parse_assignment(names, weapons, c.text, a, error)) << c.text << ": " << error;
        EXPECT_EQ(data::assigned_value(a, c.current), c.result) << c.text << " on " << c.current;
    }
    data::Assignment name;
    std::string error;
    ASSERT_TRUE(data::parse_assignment(names, weapons, "name=A=B", name, error));
    // The text is split at the first = only, so a name may itself contain one.
    EXPECT_EQ(name.text, "A=B");
    // The operators differ in what they accept: += and -= need a whole number, *= takes a decimal
    // with at most 14 digits after the point, and names allow only =. An empty value is caught
    // already while parsing.
    const std::pair<const char*, const char*> refused[] = {
        {"attack", "\"attack\" is not FIELD=VALUE, FIELD+=N, FIELD-=N or FIELD*=F"},
        {"=5", "\"=5\" is not FIELD=VALUE, FIELD+=N, FIELD-=N or FIELD*=F"},
        {"speed=5", "speed=5: weapons has no field \"speed\""},
        {"name+=x", "name+=x: a name is set with = only"},
        {"attack+=1.5", "attack+=1.5: \"1.5\" is not a whole number within 32 bits"},
        {"attack*=x",
         "attack*=x: \"x\" is not a decimal factor such as 1.1 (at most 14 digits after the point)"},
        {"attack*=1.000000000000001",
         "attack*=1.000000000000001: \"1.000000000000001\" is not a decimal factor such as 1.1 (at most 14 "
         "digits after the point)"},
        {"attack=", "attack: the value is empty"},
    };
    for (const auto& [text, message] : refused) {
        data::Assignment a;
        EXPECT_FALSE(data::parse_assignment(names, weapons, text, a, error)) << text;
        EXPECT_EQ(error, message);
    }
}

}  // namespace
}  // namespace vk::test
