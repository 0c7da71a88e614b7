// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "scenario/layout.h"
#include "scenario/vocab.h"

namespace {

using namespace vk::vocab;

// Blank names are built by count, so the expected width can be read off; a name one blank longer
// or shorter, or an empty one, would not compare equal.
const std::string kFourSpaces(4, ' ');
const std::string kEightSpaces(8, ' ');
const std::string kThirteenSpaces(13, ' ');

// Codes past either end of every table, including ints no byte can hold.
constexpr int kNoEntryCodes[] = {-1, -256, INT_MIN, 256, 1000, INT_MAX};

// Only codes 2 and 11 differ between the variants: Hq and Commander agree on "Lw" but part on the
// capital of "(blank)". Code 15 is the first past the last name and gives an empty string in all
// three.
TEST(VocabService, VariantsDifferOnlyWhereTheEditorsDiffer) {
    struct Case {
        int code;
        const char* standard;
        const char* hq;
        const char* commander;
    };
    const Case cases[] = {
        {0, "SS", "SS", "SS"},
        {2, "LW", "Lw", "Lw"},
        {10, "Cdn", "Cdn", "Cdn"},
        {11, "    ", "(blank)", "(Blank)"},
        {14, "NZ", "NZ", "NZ"},
        {15, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(service_name(c.code, ServiceVariant::Standard), c.standard);
        EXPECT_EQ(service_name(c.code, ServiceVariant::Hq), c.hq);
        EXPECT_EQ(service_name(c.code, ServiceVariant::Commander), c.commander);
    }
    // Code 11 has an entry whose standard name is four blanks, which a caller must keep apart from
    // the empty string that means no entry.
    EXPECT_EQ(service_name(11, ServiceVariant::Standard), kFourSpaces);
    for (int code : kNoEntryCodes) {
        EXPECT_EQ(service_name(code, ServiceVariant::Standard), "") << code;
        EXPECT_EQ(service_name(code, ServiceVariant::Commander), "") << code;
    }
}

TEST(VocabService, HelpListHasOneLinePerCodeInCodeOrder) {
    const auto& help = service_help();
    ASSERT_EQ(help.size(), 15u);
    for (size_t k = 0; k < help.size(); ++k)
        EXPECT_EQ(help[k].rfind(std::to_string(k) + " - ", 0), 0u) << help[k];
    EXPECT_EQ(help[0], "0 - SS");
    EXPECT_EQ(help[11], "11 - (blank)");
    // The help text spells out what service_name(14) gives as "NZ", so the list can't be rebuilt
    // from the names.
    EXPECT_EQ(help[14], "14 - New Zealand");
}

// A code means nothing without its variant: 36 is "Artillery" as Standard but "FLAK" as SubUnit,
// where 34 is "Artillery". Names are not unique either, since 13 and 14 are both "Armd Div", so a
// name can't be turned back into a code. Code 0 is a real entry made of blanks, 13 or 8 wide,
// while codes from 40 on give an empty string.
TEST(VocabUnitType, VariantsAndSharedNames) {
    struct Case {
        int code;
        TypeVariant variant;
        std::string name;
    };
    const Case cases[] = {
        {0, TypeVariant::Standard, kThirteenSpaces},
        {0, TypeVariant::SubUnit, kThirteenSpaces},
        {0, TypeVariant::DivisionHqType, kEightSpaces},
        {36, TypeVariant::Standard, "Artillery"},
        {36, TypeVariant::DivisionHqType, "Artillery"},
        {36, TypeVariant::SubUnit, "FLAK"},
        {34, TypeVariant::SubUnit, "Artillery"},
        {8, TypeVariant::Standard, "Jpz Bn"},
        {13, TypeVariant::Standard, "Armd Div"},
        {14, TypeVariant::Standard, "Armd Div"},
        {26, TypeVariant::Standard, "Inf Div"},
        {33, TypeVariant::SubUnit, "Inf Div"},
        {37, TypeVariant::DivisionHqType, "Inf Div"},
        {30, TypeVariant::Standard, "Lw Div"},
        {39, TypeVariant::Standard, "Bde"},
        {40, TypeVariant::Standard, ""},
        {54, TypeVariant::Standard, ""},
        {40, TypeVariant::SubUnit, ""},
        {54, TypeVariant::DivisionHqType, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unit_type_name(c.code, c.variant), c.name)
            << c.code << " variant " << static_cast<int>(c.variant);
    for (int code : kNoEntryCodes)
        for (TypeVariant v : {TypeVariant::Standard, TypeVariant::SubUnit, TypeVariant::DivisionHqType})
            EXPECT_EQ(unit_type_name(code, v), "") << code;
}

// Codes 1 to 21 run down the left column and 22 to 39 down the right, which starts at position 32.
// The first line fixes that width: "1 - Pz Army" is 11 characters, and 21 blanks bring it to 32.
TEST(VocabUnitType, HelpListIsTwoColumnsOnTwentyOneLines) {
    const auto& help = unit_type_help();
    ASSERT_EQ(help.size(), 21u);
    EXPECT_EQ(help[0], "1 - Pz Army" + std::string(21, ' ') + "22 - Army Group");
    // Line k - 1 pairs code k with code k + 21, so the last pair, k = 18, ends with 39, the
    // highest code that has a name.
    for (int k = 1; k <= 18; ++k) {
        const std::string& line = help[static_cast<size_t>(k - 1)];
        SCOPED_TRACE(line);
        EXPECT_EQ(line.rfind(std::to_string(k) + " - ", 0), 0u);
        // This has to be an ASSERT: on a shorter line, substr(32) could throw and line[31] could
        // read past the end.
        ASSERT_GT(line.size(), 32u);
        EXPECT_EQ(line.substr(32).rfind(std::to_string(k + 21) + " - ", 0), 0u);
        EXPECT_EQ(line[31], ' ');  // the left text never runs into the right column
    }
    EXPECT_EQ(help[14].substr(32), "36 - FLAK");
    EXPECT_EQ(help[17].substr(32), "39 - Bde (German & Allied)");
    EXPECT_EQ(help[12].substr(0, 32), "13 - Armoured Div (CW)" + std::string(10, ' '));
    // The last three lines have no right column and are compared whole, so padding after the text
    // would fail here.
    EXPECT_EQ(help[18], "19 - Tank Bn");
    EXPECT_EQ(help[19], "20 - Tank Dest Bn");
    EXPECT_EQ(help[20], "21 - Rec Tank Sqn");
}

TEST(VocabRole, LongAndShortNames) {
    EXPECT_EQ(role_long_name(0), "Fighter");
    EXPECT_EQ(role_short_name(0), "F");
    EXPECT_EQ(role_long_name(1), "Fighter-Bomber");
    EXPECT_EQ(role_short_name(5), "TR");
    EXPECT_EQ(role_long_name(6), "Night-Fighter");
    EXPECT_EQ(role_short_name(6), "NF");
    // Code 7 is the first without a role, and both lookups must turn empty at the same code.
    for (int code : {7, 255, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(role_long_name(code), "") << code;
        EXPECT_EQ(role_short_name(code), "") << code;
    }
}

// The slot is the code less the start of its range: 150 is weapon 50 (150 - 100) and 253 is
// aircraft 53 (253 - 200). Code 100 is no weapon 0 but None, like the whole gap from 7, and None
// comes with slot 0, so the kind must be looked at before the slot.
TEST(VocabProduct, ClassificationOrder) {
    struct Case {
        int code;
        ProductKind kind;
        int slot;
    };
    const Case cases[] = {
        {0, ProductKind::Fixed, 0},       {6, ProductKind::Fixed, 6},
        {7, ProductKind::None, 0},        {100, ProductKind::None, 0},
        {101, ProductKind::Weapon, 1},    {150, ProductKind::Weapon, 50},
        {199, ProductKind::Weapon, 99},   {200, ProductKind::Aircraft, 0},
        {253, ProductKind::Aircraft, 53}, {254, ProductKind::Aircraft, 54},
        {255, ProductKind::Aircraft, 55}, {-1, ProductKind::None, 0},
        {INT_MIN, ProductKind::None, 0},
    };
    for (const Case& c : cases) {
        const ProductRef ref = classify_product(c.code);
        EXPECT_EQ(ref.kind, c.kind) << c.code;
        EXPECT_EQ(ref.slot, c.slot) << c.code;
    }
    // Every weapon and aircraft code the factory editor writes names a slot of its table; the two
    // codes above 253 point past the aircraft table.
    for (int code = 101; code <= 253; ++code) {
        const ProductRef ref = classify_product(code);
        const vk::Column& names =
            ref.kind == ProductKind::Weapon ? vk::layout::weapon_name : vk::layout::aircraft_name;
        EXPECT_TRUE(names.has(ref.slot)) << code;
    }
    // Classifying does not check the table: 254 is still Aircraft, with slot 54. A caller has to
    // ask has() before using the slot to fetch a name.
    EXPECT_FALSE(vk::layout::aircraft_name.has(classify_product(254).slot));
}

TEST(VocabProduct, FixedNamesAndHelpList) {
    EXPECT_EQ(product_fixed_name(0), "Hvy Industry");
    EXPECT_EQ(product_fixed_name(2), "Arm Cars");
    EXPECT_EQ(product_fixed_name(6), "Railyard");
    // Codes 101 and 200 are valid products, yet they are empty here because their names come from
    // the scenario's own tables, not from the fixed list.
    for (int code : {7, 100, 101, 200, -1, INT_MAX}) EXPECT_EQ(product_fixed_name(code), "") << code;

    // Seven fixed products and two range lines make nine. The aircraft range stops at 253, the
    // last code whose slot lies in the table.
    const auto& help = product_help();
    ASSERT_EQ(help.size(), 9u);
    EXPECT_EQ(help[0], "0 - Hvy Industry");
    EXPECT_EQ(help[2], "2 - Armored Cars");
    EXPECT_EQ(help[6], "6 - Railyard");
    EXPECT_EQ(help[7], "101-199 Weapon Type");
    EXPECT_EQ(help[8], "200-253 Aircraft Type");
}

TEST(VocabSides, WeatherPlayerAndMapControl) {
    struct Case {
        // The three lookups share one signature, so a function pointer lets one table of cases
        // drive them all.
        std::string (*lookup)(int);
        int code;
        const char* name;
    };
    const Case cases[] = {
        {weather_name, 0, "Clear"},       {weather_name, 4, "Cold"},
        {weather_name, 5, ""},            {weather_name, -1, ""},
        {player_name, 0, "Allied"},       {player_name, 1, "Axis"},
        {player_name, 2, ""},             {player_name, -1, ""},
        {map_control_name, 0, ""},        {map_control_name, 1, "Axis"},
        {map_control_name, 100, "Allied"}, {map_control_name, 103, "Allied"},
        {map_control_name, 101, ""},      {map_control_name, 102, ""},
        {map_control_name, 255, ""},      {map_control_name, INT_MIN, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lookup(c.code), c.name) << c.code;
    // Both 100 and 103 read as "Allied", but the constant is 103, so comparing a stored code with
    // the constant alone would miss 100.
    EXPECT_EQ(map_control_name(kMapControlAxis), "Axis");
    EXPECT_EQ(map_control_name(kMapControlAllied), "Allied");
    // cppcheck-suppress knownConditionTrueFalse ; holding the constant to its value is the test
    EXPECT_EQ(kMapControlAllied, 103);
}

}  // namespace
