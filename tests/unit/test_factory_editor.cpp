// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "editors/editors.h"
#include "helpers.h"
#include "scenario/layout.h"

namespace vk {
namespace {

namespace L = layout;

using FactoryRun = test::Run<F>;

// Runs the editor on the file with the keys and returns the last screen.
Screen screen_after(const TempFile& t, const std::function<void(ScriptTerminal&)>& keys) {
    FactoryRun w;
    keys(w.term);
    w.run(t);
    return w.con.screen();
}
Screen screen_after(const TempFile& t, const std::string& typed) {
    return screen_after(t, [&](ScriptTerminal& k) { k.type(typed); });
}

// The offsets at which two images differ.
std::vector<size_t> changed(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    std::vector<size_t> out;
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i)
        if (i >= before.size() || i >= after.size() || before[i] != after[i]) out.push_back(i);
    return out;
}

void fill(TempFile& t) {
    t.set_text(L::city_name.at(5), "Essen");
    t.set_text(L::city_name.at(6), "Koenigsbergx", false);  // fills its 12-byte cell
    t.set_text(L::city_name.at(7), "Next");
    t.set_text(L::city_name.at(139), "Last City");
    t.set_text(L::weapon_name.at(0), "W zero");
    t.set_text(L::weapon_name.at(1), "W one");
    t.set_text(L::weapon_name.at(50), "W fifty");
    t.set_text(L::weapon_name.at(99), "ABCDEFGHIJKLMNO", false);  // fills the last name cell
    t.set(L::weapon_attack.at(0), 'Z');                         // the byte after it
    t.set_text(L::aircraft_name.at(0), "Me 109E");
    t.set_text(L::aircraft_name.at(52), "abcdefghijkl", false);  // fills its cell
    t.set_text(L::aircraft_name.at(53), "Ju 88A");
    t.set(L::aircraft_role.at(0), 'R');  // where aircraft slot 54's name would lie
    t.set(L::aircraft_role.at(1), 'S');
    // Factory 1.
    t.set(L::factory_location.at(1), 5);
    t.set(L::factory_product.at(1), 150);
    t.set(L::factory_quantity.at(1), 30);
    t.set(L::factory_unknown1.at(1), 7);
    t.set(L::factory_delay.at(1), 12);
    t.set(L::factory_location.at(2), 6);
    t.set(L::factory_product.at(2), 3);
    t.flush();
}

// The factory record screen with each value as shown: number, location, product, quantity,
// unknown 1 and delay.
std::string factory_screen(const std::vector<std::string>& values) {
    return test::filled(R"(
{w:Valdremarkton Factory Editor}

{c:Factory Number:}          {w:$}
{c:(a)  Location:}           {w:$}
{c:(b)  Product:}            {w:$}
{c:(c)  Quantity:}           {w:$}
{c:(d)  Unknown 1:}          {w:$}
{c:(e)  Delay:}              {w:$}


{y:(s)  Select Factory by Number}
{y:(v)  View Factory List}
{y:(w)  View Weapon List}
{y:(x)  View Aircraft List}
{y:(z)  View City List}




{y:Use cursors to select Factory}
{y:Esc to quit}
)", values);
}

// Factories 1 and 2 of fill on the record screen.
std::string factory1() {
    return factory_screen({"     1", "     5    Essen", "   150    W fifty", "    30", "     7", "    12"});
}
std::string factory2() {
    return factory_screen({"     2", "     6    Koenigsbergx", "     3    Oil", "     0", "     0",
                           "     0"});
}

TEST(FactoryEditor, RecordScreenTextsColoursAndValues) {
    TempFile t;
    fill(t);
    const Screen s = screen_after(t, "");
    EXPECT_TRUE(looks_like(s, factory1()));
    // Before each value 51 cells from column 25 are blanked in white; the rest of the row stays.
    for (int row = 3; row <= 7; ++row) {
        EXPECT_TRUE(shows(s, row, 25, test::text_at(s, row, 25, 51), kWhite)) << row;
        EXPECT_TRUE(shows(s, row, 76, "    ", kLightGrey)) << row;
    }
}

TEST(FactoryEditor, ProductNamesByCodeClass) {
    // Aircraft are tested before weapons; codes past the aircraft table read nothing.
    const struct { int code; std::string name; } cases[] = {
        {0, "Hvy Industry"}, {1, "Artillery"}, {2, "Arm Cars"}, {3, "Oil"},
        {4, "Resource"},     {5, "Manpower"},  {6, "Railyard"}, {7, ""},
        {50, ""},            {100, ""},        {101, "W one"},  {150, "W fifty"},
        {199, "ABCDEFGHIJKLMNO"},              {200, "Me 109E"}, {252, "abcdefghijkl"},
        {253, "Ju 88A"},     {254, ""},        {255, ""},
    };
    for (const auto& c : cases) {
        TempFile t;
        fill(t);
        t.set(L::factory_product.at(1), static_cast<uint8_t>(c.code));
        t.flush();
        const Screen s = screen_after(t, "");
        EXPECT_TRUE(shows(s, 4, 25, num(c.code))) << c.code;
        EXPECT_TRUE(shows(s, 4, 35, c.name + std::string(41 - c.name.size(), ' '))) << c.code;
        // The factory list shows the same name at column 28, before the quantity at 42.
        const Screen l = screen_after(t, "v");
        EXPECT_TRUE(shows(l, 1, 28, left(c.name + std::string(14, ' '), 14))) << c.code;
    }
}

TEST(FactoryEditor, LocationNames) {
    const struct { int location; std::string name; } cases[] = {
        {0, ""},                // no city: ten spaces
        {5, "Essen"},
        {6, "Koenigsbergx"},    // a full cell shows its 12 characters, not the next name
        {139, "Last City"},
        {200, ""},              // past the city table: nothing is read
    };
    for (const auto& c : cases) {
        TempFile t;
        fill(t);
        t.set_text(L::city_name.at(200), "OUTSIDE");  // where a city 200 would lie
        t.set(L::factory_location.at(1), static_cast<uint8_t>(c.location));
        t.flush();
        const Screen s = screen_after(t, "");
        EXPECT_TRUE(shows(s, 3, 25, num(c.location))) << c.location;
        EXPECT_TRUE(shows(s, 3, 35, c.name + std::string(41 - c.name.size(), ' '), kWhite)) << c.location;
        const Screen l = screen_after(t, "v");
        EXPECT_TRUE(shows(l, 1, 10, c.name + std::string(18 - c.name.size(), ' '))) << c.location;
        // Location 0 is written as ten spaces in the row's colour.
        if (c.location == 0) {
            EXPECT_TRUE(shows(l, 1, 10, std::string(10, ' '), kWhite));
        }
    }
}

TEST(FactoryEditor, ClampsAsStoredBytes) {
    struct Case { const char* keys; Column column; int expect; };
    const Case cases[] = {
        {"a-3\r", L::factory_location, 1},    {"a0\r", L::factory_location, 0},
        {"a200\r", L::factory_location, 139}, {"a139\r", L::factory_location, 139},
        {"a17\r", L::factory_location, 17},   {"b-1\r", L::factory_product, 0},
        {"b0\r", L::factory_product, 0},      {"b253\r", L::factory_product, 253},
        {"b300\r", L::factory_product, 253},  {"b50\r", L::factory_product, 50},
        {"c-5\r", L::factory_quantity, 0},    {"c250\r", L::factory_quantity, 250},
        {"c251\r", L::factory_quantity, 250}, {"d-1\r", L::factory_unknown1, 0},
        {"d221\r", L::factory_unknown1, 221}, {"d222\r", L::factory_unknown1, 222},
        {"d230\r", L::factory_unknown1, 222}, {"e0\r", L::factory_delay, 0},
        {"e-2\r", L::factory_delay, 0},       {"e251\r", L::factory_delay, 250},
        {"e99\r", L::factory_delay, 99},
    };
    for (const Case& c : cases) {
        TempFile t;
        fill(t);
        FactoryRun w;
        w.term.type(c.keys);
        w.run(t);
        const auto bytes = t.read();
        const size_t pos = size_t(c.column.at(1));
        EXPECT_EQ(bytes[pos], c.expect) << c.keys;
        const auto diff = changed(t.image(), bytes);
        EXPECT_TRUE(diff.empty() || diff == std::vector<size_t>{pos}) << c.keys;
        // The record screen is drawn again with the stored value.
        const int row = 3 + static_cast<int>(c.keys[0] - 'a');
        EXPECT_TRUE(shows(w.con.screen(), row, 25, num(c.expect))) << c.keys;
    }
}

TEST(FactoryEditor, EditsFollowTheFactoryShown) {
    TempFile t;
    fill(t);
    // Factory 2's quantity, then factory 400's delay: the last byte of the table.
    const Screen s = screen_after(t, [](ScriptTerminal& k) { k.press(kKeyRight).type("c44\rs400\re9\r"); });
    const auto bytes = t.read();
    EXPECT_EQ(changed(t.image(), bytes),
              (std::vector<size_t>{size_t(L::factory_quantity.at(2)), size_t(L::factory_delay.at(400))}));
    EXPECT_EQ(bytes[size_t(L::factory_quantity.at(2))], 44);
    EXPECT_EQ(bytes[9700], 9);
    EXPECT_TRUE(shows(s, 2, 25, "   400"));
    EXPECT_TRUE(shows(s, 7, 25, "     9"));
    // A product entry of -1 stores 0 and shows its name.
    const Screen p = screen_after(t, "b-1\r");
    EXPECT_TRUE(shows(p, 4, 25, "     0    Hvy Industry", kWhite));
}

TEST(FactoryEditor, PromptsAndTheProductMenu) {
    TempFile t;
    fill(t);
    // The location prompt comes over the record screen.
    const Screen a = screen_after(t, "a");
    EXPECT_TRUE(shows(a, 0, 0, "Valdremarkton Factory Editor"));
    EXPECT_TRUE(shows(a, 22, 0, "Enter new Factory Location", kWhite));
    EXPECT_TRUE(shows(a, 23, 0, "?"));
    const struct { const char* key; const char* prompt; } prompts[] = {
        {"c", "Enter Quantity Rating"}, {"d", "Enter Unknown 1"}, {"e", "Enter Delay"}};
    for (const auto& p : prompts) {
        const Screen s = screen_after(t, p.key);
        EXPECT_TRUE(shows(s, 3, 25, "     5")) << p.key;
        EXPECT_TRUE(shows(s, 22, 0, p.prompt, kWhite)) << p.key;
    }
    // The product menu stands alone on a cleared screen, in white, above its prompt.
    EXPECT_TRUE(looks_like(screen_after(t, "b"), R"(
{w:0 - Hvy Industry}
{w:1 - Artillery}
{w:2 - Armored Cars}
{w:3 - Oil}
{w:4 - Resource}
{w:5 - Manpower}
{w:6 - Railyard}
{w:101-199 Weapon Type}
{w:200-253 Aircraft Type}













{w:Enter Product}
?
)"));
}

TEST(FactoryEditor, SteppingSelectAndKeys) {
    using Case = test::Step;
    const std::vector<Case> cases = {
        {"right", [](ScriptTerminal& k) { k.press(kKeyRight); }, 2},
        {"up", [](ScriptTerminal& k) { k.press(kKeyUp); }, 2},
        {"capital M", [](ScriptTerminal& k) { k.type("M"); }, 2},
        {"capital H", [](ScriptTerminal& k) { k.type("H"); }, 2},
        {"left from 1", [](ScriptTerminal& k) { k.press(kKeyLeft); }, 1},
        {"capital K from 1", [](ScriptTerminal& k) { k.type("K"); }, 1},
        {"down from 3", [](ScriptTerminal& k) { k.type("MM").press(kKeyDown); }, 2},
        {"capital P from 3", [](ScriptTerminal& k) { k.type("MMP"); }, 2},
        {"select 0", [](ScriptTerminal& k) { k.type("s0\r"); }, 1},
        {"select 1000", [](ScriptTerminal& k) { k.type("s1000\r"); }, 400},
        {"select eight nines", [](ScriptTerminal& k) { k.type("s99999999\r"); }, 400},
        {"right from 400", [](ScriptTerminal& k) { k.type("s400\r").press(kKeyRight); }, 1},
        {"left from 400", [](ScriptTerminal& k) { k.type("s400\r").press(kKeyLeft); }, 399},
        {"Del selects", [](ScriptTerminal& k) { k.press(83).type("17\r"); }, 17},
        {"y does nothing", [](ScriptTerminal& k) { k.type("M").type("y"); }, 2},
        {"q does nothing", [](ScriptTerminal& k) { k.type("M").type("q"); }, 2},
        {"a key above z redraws", [](ScriptTerminal& k) { k.type("M").type("{"); }, 2},
        // Extended keys that land on letters without an action, or below "a", do nothing.
        {"Home", [](ScriptTerminal& k) { k.type("M").press(71); }, 2},
        {"PgUp", [](ScriptTerminal& k) { k.type("M").press(73); }, 2},
        {"End", [](ScriptTerminal& k) { k.type("M").press(79); }, 2},
        {"PgDn", [](ScriptTerminal& k) { k.type("M").press(81); }, 2},
        {"Ins", [](ScriptTerminal& k) { k.type("M").press(82); }, 2},
        {"F1", [](ScriptTerminal& k) { k.type("M").press(59); }, 2},
        {"Shift+F6", [](ScriptTerminal& k) { k.type("M").press(89); }, 2},
        {"Shift+F8", [](ScriptTerminal& k) { k.type("M").press(91); }, 2},
        {"Ctrl+F3", [](ScriptTerminal& k) { k.type("M").press(96); }, 2},
        {"Alt+F10", [](ScriptTerminal& k) { k.type("M").press(113); }, 2},
        {"a byte above 127", [](ScriptTerminal& k) { k.type("M").press(200); }, 2},
    };
    TempFile t;
    fill(t);
    test::check_steps<F>(t, cases, 25, [](const test::EditorRun& w, const Case& c) {
        if (c.shown <= 2) {
            EXPECT_TRUE(looks_like(w.screen(), c.shown == 1 ? factory1() : factory2())) << c.name;
        } else {
            EXPECT_TRUE(shows(w.screen(), 0, 0, "Valdremarkton Factory Editor")) << c.name;
            EXPECT_TRUE(shows(w.screen(), 22, 0, std::string(30, ' '))) << c.name;
        }
    });
    EXPECT_EQ(t.read(), t.image());
    // Extended keys arrive as capitals and act as their lower-case letters: Shift+F4 ("W") opens
    // the weapon list, F7 ("A") the location edit.
    EXPECT_TRUE(shows(screen_after(t, [](ScriptTerminal& k) { k.press(87); }), 1, 0, "   101"));
    EXPECT_TRUE(
        shows(screen_after(t, [](ScriptTerminal& k) { k.press(65); }), 22, 0, "Enter new Factory Location"));
    const struct { const char* name; int code; int row; const char* text; } extended[] = {
        {"Shift+F3 is v", 86, 0, "    No.   Location"},
        {"Shift+F5 is x", 88, 0, "    No.   Name       Role"},
        {"Shift+F7 is z", 90, 1, "     1"},
        {"Ctrl+F5 is b", 98, 8, "200-253 Aircraft Type"},
        {"F10 is d", 68, 22, "Enter Unknown 1"},
    };
    for (const auto& e : extended)
        EXPECT_TRUE(shows(screen_after(t, [&](ScriptTerminal& k) { k.press(e.code); }), e.row, 0, e.text))
            << e.name;
}

TEST(FactoryEditor, EscLeaves) {
    TempFile t;
    fill(t);
    FactoryRun w;
    w.term.type("M\x1b");
    w.run(t);
    EXPECT_TRUE(w.left);
    EXPECT_EQ(w.term.keys_left(), 0u);
}

TEST(FactoryEditor, FactoryListPagesAndReturns) {
    TempFile t;
    fill(t);
    const Screen s = screen_after(t, "v");
    EXPECT_TRUE(
        shows(s, 0, 0, "    No.   Location          Product          Quantity   Unk 1   Delay", kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "     1", kWhite));
    EXPECT_TRUE(shows(s, 1, 10, "Essen", kWhite));
    EXPECT_TRUE(shows(s, 1, 28, "W fifty", kWhite));
    EXPECT_TRUE(shows(s, 1, 42, "    30", kWhite));
    EXPECT_TRUE(shows(s, 1, 53, "     7", kWhite));
    EXPECT_TRUE(shows(s, 1, 61, "    12", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     2", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 10, "Koenigsbergx      Oil"));
    EXPECT_TRUE(shows(s, 2, 28, "Oil", kLightCyan));
    EXPECT_TRUE(shows(s, 22, 0, "    22", kLightCyan));
    EXPECT_TRUE(
        shows(s, 23, 0, "Press (s) to select a Factory, (q) to Quit or any other key to continue", kYellow));

    // Each hundred comes in pages of 22, 22, 22, 22 and 12; the colours continue across pages.
    const struct { int pages_seen; int first; int last; } pages[] = {
        {1, 23, 44}, {4, 89, 100}, {5, 101, 122}, {19, 389, 400}};
    for (const auto& p : pages) {
        const Screen l = screen_after(t, "v" + std::string(size_t(p.pages_seen), 'x'));
        const int rows = p.last - p.first + 1;
        EXPECT_TRUE(shows(l, 0, 0, "    No.   Location", kYellow)) << p.first;
        EXPECT_TRUE(shows(l, 1, 0, num(p.first), kWhite)) << p.first;
        EXPECT_TRUE(shows(l, rows, 0, num(p.last), kLightCyan)) << p.first;
        EXPECT_TRUE(shows(l, rows + 1, 0, "Press (s) to select a Factory", kYellow)) << p.first;
    }

    // "q" on any page, and any key after the last page, show factory 1.
    for (const std::string& keys : std::vector<std::string>{"Mvq", "Mvxxxq", "Mv" + std::string(20, 'x')}) {
        const Screen r = screen_after(t, keys);
        EXPECT_TRUE(shows(r, 0, 0, "Valdremarkton Factory Editor")) << keys;
        EXPECT_TRUE(shows(r, 2, 25, "     1")) << keys;
    }
    // "s" writes 51 spaces under the page prompt (on row 24, so the list scrolls up one row) and
    // asks for a factory number over them, in the prompt's yellow.
    const Screen sel = screen_after(t, "vs");
    EXPECT_TRUE(shows(sel, 21, 0, "    22", kLightCyan));
    EXPECT_TRUE(shows(sel, 22, 0, "Press (s) to select a Factory", kYellow));
    EXPECT_TRUE(shows(sel, 23, 0, "Enter Factory Number" + std::string(31, ' '), kYellow));
    EXPECT_TRUE(shows(sel, 23, 51, std::string(29, ' '), kLightGrey));
    EXPECT_TRUE(shows(sel, 24, 0, "?"));
    // On the short last page of a hundred the blank line stands on row 14, under the prompt.
    const Screen short_page = screen_after(t, "vxxxxs");
    EXPECT_TRUE(shows(short_page, 13, 0, "Press (s) to select a Factory", kYellow));
    EXPECT_TRUE(shows(short_page, 14, 0, std::string(51, ' '), kYellow));
    EXPECT_TRUE(shows(short_page, 23, 0, "Enter Factory Number", kYellow));
    EXPECT_TRUE(shows(screen_after(t, "vxs250\r"), 2, 25, "   250"));
}

TEST(FactoryEditor, WeaponListNumberedByProductCode) {
    TempFile t;
    fill(t);
    t.set(L::weapon_attack.at(1), 45);
    t.set_word(L::weapon_pool.at(1), -3);
    // The cells that a weapon slot 100 would read: each is the first cell of the next column.
    t.set(L::weapon_defense.at(0), 66);
    t.set(L::weapon_delay.at(0), 67);
    t.set(L::weapon_cost.at(0), 68);
    t.set_word(L::weapon_pool.at(0), 69);
    t.set_text(L::hq_name.at(0), "HQ");
    t.flush();
    const Screen s = screen_after(t, "Mw");
    EXPECT_TRUE(
        shows(s, 0, 0, "    No.   Name             Attack   Defense   Available   Cost     Pool", kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "   101    W one"));
    EXPECT_TRUE(shows(s, 1, 10, "W one", kWhite));
    EXPECT_TRUE(shows(s, 1, 25, "    45"));
    EXPECT_TRUE(shows(s, 1, 65, "    -3"));
    EXPECT_TRUE(shows(s, 2, 0, "   102", kLightCyan));
    EXPECT_TRUE(shows(s, 22, 0, "   122", kLightCyan));
    EXPECT_TRUE(shows(s, 23, 0, "Press (q) to Quit or any other key to continue", kYellow));
    // This list offers no select: "s" goes on to the next page like any other key.
    const Screen p2 = screen_after(t, "Mws");
    EXPECT_TRUE(shows(p2, 0, 0, "    No.   Name", kYellow));
    EXPECT_TRUE(shows(p2, 1, 0, "   123", kWhite));
    // The last page: 189..199, then row 200 with its number alone.
    const Screen last = screen_after(t, "Mwxsxx");
    EXPECT_TRUE(shows(last, 1, 0, "   189", kWhite));
    EXPECT_TRUE(shows(last, 11, 0, "   199    ABCDEFGHIJKLMNO     0"));
    EXPECT_TRUE(shows(last, 11, 10, "ABCDEFGHIJKLMNO", kWhite));
    EXPECT_TRUE(shows(last, 12, 0, "   200" + std::string(74, ' ')));
    EXPECT_TRUE(shows(last, 12, 0, "   200", kLightCyan));
    EXPECT_TRUE(shows(last, 13, 0, "Press (q) to Quit", kYellow));
    // Leaving: "q" on any page, or any key (even "s") after the last, shows factory 1.
    for (const char* keys : {"Mwq", "Mwxxq", "Mwxxxxx", "Mwxxxxs"}) {
        const Screen r = screen_after(t, keys);
        EXPECT_TRUE(shows(r, 0, 0, "Valdremarkton Factory Editor")) << keys;
        EXPECT_TRUE(shows(r, 2, 25, "     1")) << keys;
    }
    EXPECT_EQ(t.read(), t.image());
}

TEST(FactoryEditor, AircraftListNumberedByProductCode) {
    TempFile t;
    fill(t);
    t.set(L::aircraft_role.at(0), 4);
    t.set(L::aircraft_role.at(1), 9);  // no role of that code: no name
    t.set(L::aircraft_maneuver.at(0), 11);
    t.set(L::aircraft_delay.at(0), 22);
    t.set_word(L::aircraft_pool.at(0), 300);
    t.flush();
    const Screen s = screen_after(t, "x");
    EXPECT_TRUE(shows(s, 0, 0, "    No.   Name       Role       MV    GUN   LD   RNG   DUR   COST  DLY  POOL",
                      kYellow));
    EXPECT_TRUE(shows(s, 1, 0, "   200  Me 109E       B"));
    EXPECT_TRUE(shows(s, 1, 8, "Me 109E", kWhite));
    EXPECT_TRUE(shows(s, 1, 22, "B", kWhite));
    EXPECT_TRUE(shows(s, 1, 28, "    11"));
    EXPECT_TRUE(shows(s, 1, 64, "    22"));
    EXPECT_TRUE(shows(s, 1, 70, "   300"));
    EXPECT_TRUE(shows(s, 2, 0, "   201", kLightCyan));
    EXPECT_TRUE(shows(s, 2, 22, "      "));
    EXPECT_TRUE(shows(s, 20, 0, "   219", kLightCyan));
    EXPECT_TRUE(shows(s, 21, 0, "Press (q) to Quit or any other key to continue", kYellow));
    // Pages of 20, 20 and 14; "s" continues like any other key.
    const Screen p2 = screen_after(t, "xs");
    EXPECT_TRUE(shows(p2, 1, 0, "   220", kWhite));
    EXPECT_TRUE(shows(p2, 20, 0, "   239", kLightCyan));
    const Screen p3 = screen_after(t, "xxx");
    EXPECT_TRUE(shows(p3, 1, 0, "   240", kWhite));
    EXPECT_TRUE(shows(p3, 13, 0, "   252  abcdefghijkl  F"));
    EXPECT_TRUE(shows(p3, 13, 8, "abcdefghijkl", kWhite));
    EXPECT_TRUE(shows(p3, 14, 0, "   253  Ju 88A"));
    EXPECT_TRUE(shows(p3, 14, 8, "Ju 88A", kLightCyan));
    EXPECT_TRUE(shows(p3, 15, 0, "Press (q) to Quit", kYellow));
    // Past the last page the list returns to the factory shown before it; "q" to factory 1.
    const struct { const char* keys; int shown; } returns[] = {
        {"s7\rxxxx", 7}, {"s7\rxxxs", 7}, {"s7\rxq", 1}, {"s7\rxxxq", 1}};
    for (const auto& r : returns) {
        const Screen rs = screen_after(t, r.keys);
        EXPECT_TRUE(shows(rs, 0, 0, "Valdremarkton Factory Editor")) << r.keys;
        EXPECT_TRUE(shows(rs, 2, 25, num(r.shown))) << r.keys;
    }
}

TEST(FactoryEditor, CityListWithoutHeader) {
    TempFile t;
    fill(t);
    t.set_text(L::city_name.at(1), "First");
    t.flush();
    const Screen s = screen_after(t, "z");
    EXPECT_EQ(test::row_text(s, 0), std::string(80, ' '));
    EXPECT_TRUE(shows(s, 1, 0, "     1    First"));
    EXPECT_TRUE(shows(s, 1, 10, "First", kWhite));
    EXPECT_TRUE(shows(s, 2, 0, "     2", kLightCyan));
    // A full 12-byte name shows 12 characters, never the start of the next city's name.
    EXPECT_TRUE(shows(s, 6, 0, "     6    Koenigsbergx   "));
    EXPECT_TRUE(shows(s, 6, 10, "Koenigsbergx", kLightCyan));
    EXPECT_TRUE(shows(s, 22, 0, "    22", kLightCyan));
    EXPECT_TRUE(shows(s, 23, 0, "Press (q) to Quit or any other key to continue", kYellow));
    // Continuing ("s" too) goes on at row 1, still without a header.
    const Screen p2 = screen_after(t, "zs");
    EXPECT_EQ(test::row_text(p2, 0), std::string(80, ' '));
    EXPECT_TRUE(shows(p2, 1, 0, "    23", kWhite));
    // Pages of 22 up to 132, then 133..139.
    const Screen last = screen_after(t, "zxxxxxx");
    EXPECT_EQ(test::row_text(last, 0), std::string(80, ' '));
    EXPECT_TRUE(shows(last, 1, 0, "   133", kWhite));
    EXPECT_TRUE(shows(last, 7, 0, "   139    Last City"));
    EXPECT_TRUE(shows(last, 7, 10, "Last City", kWhite));
    EXPECT_TRUE(shows(last, 8, 0, "Press (q) to Quit", kYellow));
    for (const char* keys : {"Mzq", "Mzxxq", "Mzxxxxxxx"}) {
        const Screen r = screen_after(t, keys);
        EXPECT_TRUE(shows(r, 0, 0, "Valdremarkton Factory Editor")) << keys;
        EXPECT_TRUE(shows(r, 2, 25, "     1")) << keys;
    }
}

}  // namespace
}  // namespace vk
