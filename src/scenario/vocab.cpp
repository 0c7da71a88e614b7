// SPDX-License-Identifier: MIT
#include "scenario/vocab.h"

#include <array>
#include <cstddef>

namespace vk::vocab {
namespace {

// The entry of `code` in a table indexed from 0, or nullptr when the code has none.
template <typename T, std::size_t N>
const T* entry(const std::array<T, N>& table, int code) {
    // A code equal to N is refused too: with 15 services, 14 is the last entry and 15 gives
    // nullptr.
    if (code < 0 || static_cast<std::size_t>(code) >= N) return nullptr;
    return &table[static_cast<std::size_t>(code)];
}

// One row holds a service's numbered help line and its text for each ServiceVariant; the code
// itself is not stored, since the row's position is the code.
struct Service {
    const char* help;
    const char* standard;
    const char* hq;
    const char* commander;
};

// Rows must stay in code order, because inserting one in the middle shifts the codes after it
// while the numbers typed into the help texts stay behind. The size must match the rows as well: a
// larger size would leave null pointers at the end, which cannot be turned into strings.
constexpr std::array<Service, 15> kServices{{
    {"0 - SS", "SS", "SS", "SS"},
    {"1 - Heer", "Heer", "Heer", "Heer"},
    {"2 - Luftwaffe", "LW", "Lw", "Lw"},
    {"3 - Italian", "It", "It", "It"},
    {"4 - French", "Fr", "Fr", "Fr"},
    {"5 - Dutch", "Dut", "Dut", "Dut"},
    {"6 - Belgian", "Bel", "Bel", "Bel"},
    {"7 - Polish", "Pol", "Pol", "Pol"},
    {"8 - British", "Br", "Br", "Br"},
    {"9 - US", "US", "US", "US"},
    {"10 - Canadian", "Cdn", "Cdn", "Cdn"},
    {"11 - (blank)", "    ", "(blank)", "(Blank)"},
    {"12 - Indian", "Ind", "Ind", "Ind"},
    {"13 - South African", "SA", "SA", "SA"},
    {"14 - New Zealand", "NZ", "NZ", "NZ"},
}};

struct UnitType {
    const char* help;  // nullptr: not in the help list
    const char* name;
};

// Code 36 is the one whose name depends on the sub-unit variant: the table says "Artillery", which
// the other variants keep, and `unit_type_name` puts "FLAK" in its place.
constexpr int kUnitTypeFlak = 36;
constexpr const char* kUnitTypeFlakSubUnitName = "FLAK";
constexpr const char* kUnitTypeNoneDivisionHqName = "        ";  // eight spaces

// The position is again the code. Row 0 may have a null help text because `unit_type_help` starts
// at 1; it reads the other rows without a null check, so each of them needs one.
constexpr std::array<UnitType, 40> kUnitTypes{{
    {nullptr, "             "},  // thirteen spaces
    {"1 - Pz Army", "Pz Army"},
    {"2 - Pz Korps", "Pz Korps"},
    {"3 - Pz Div", "Pz Div"},
    {"4 - PzGr Div", "PzGr Div"},
    {"5 - Mot Div", "Mot Div"},
    {"6 - Pz Bn", "Pz Bn"},
    {"7 - Pz Co", "Pz Co"},
    {"8 - JPz Bn", "Jpz Bn"},
    {"9 - Jpz Btry", "Jpz Btry"},
    {"10 - StuG Bn", "StuG Bn"},
    {"11 - Pz Bde", "Pz Bde"},
    {"12 - Cav Grp", "Cav Grp"},
    {"13 - Armoured Div (CW)", "Armd Div"},
    {"14 - Armored Div (US)", "Armd Div"},
    {"15 - Bde (CW)", "Bde"},
    {"16 - Armoured Regt", "Armd Rgt"},
    {"17 - Tank Regt", "Tank Regt"},
    {"18 - Tank Dest Bde", "TD Bde"},
    {"19 - Tank Bn", "Tank Bn"},
    {"20 - Tank Dest Bn", "TD Bn"},
    {"21 - Rec Tank Sqn", "Rec Tk Sqn"},
    {"22 - Army Group", "Army Group"},
    {"23 - Army", "Army"},
    {"24 - Korps", "Korps"},
    {"25 - Corps", "Corps"},
    {"26 - Infantry Div (German)", "Inf Div"},
    {"27 - Mtn Div", "Mtn Div"},
    {"28 - Cav Div", "Cav Div"},
    {"29 - VG Div", "VG Div"},
    {"30 - LW Div", "Lw Div"},
    {"31 - FJ Div", "FJ Div"},
    {"32 - Arbn Div", "Arbn Div"},
    {"33 - Inf Div (CW)", "Inf Div"},
    {"34 - Artillery", "Artillery"},
    {"35 - Anti-Tank", "Anti-Tank"},
    {"36 - FLAK", "Artillery"},
    {"37 - Inf Div (US)", "Inf Div"},
    {"38 - Arbn Bde", "Arbn Bde"},
    {"39 - Bde (German & Allied)", "Bde"},
}};

// The help list's left column holds codes 1..21, the right column codes 22..39 beside 1..18.
constexpr int kUnitTypeHelpLines = 21;

struct Role {
    const char* long_name;
    const char* short_name;
};

constexpr std::array<Role, 7> kRoles{{
    {"Fighter", "F"},
    {"Fighter-Bomber", "FB"},
    {"Dive Bomber", "DB"},
    {"Tank Destroyer", "TD"},
    {"Bomber", "B"},
    {"Transport", "TR"},
    {"Night-Fighter", "NF"},
}};

struct Product {
    const char* help;
    const char* name;
};

// The size of this table also sets the range of fixed products in `classify_product`: an eighth
// row would turn code 7 from nothing into a fixed kind.
constexpr std::array<Product, 7> kFixedProducts{{
    {"0 - Hvy Industry", "Hvy Industry"},
    {"1 - Artillery", "Artillery"},
    {"2 - Armored Cars", "Arm Cars"},
    {"3 - Oil", "Oil"},
    {"4 - Resource", "Resource"},
    {"5 - Manpower", "Manpower"},
    {"6 - Railyard", "Railyard"},
}};
// These two ranges are plain text for the help list. `classify_product` works from the bases
// below, so a change to either has to be made in both places.
constexpr const char* kProductWeaponHelp = "101-199 Weapon Type";
constexpr const char* kProductAircraftHelp = "200-253 Aircraft Type";
// The two bases are used differently: code 100 itself names nothing, so weapon slots start at 1,
// while code 200 is aircraft slot 0.
constexpr int kProductWeaponBase = 100;
constexpr int kProductAircraftBase = 200;

constexpr std::array<const char*, 5> kWeather{{"Clear", "Overcast", "Mud", "Snow", "Cold"}};

constexpr std::array<const char*, 2> kPlayers{{"Allied", "Axis"}};

constexpr int kMapControlAlliedOld = 100;  // written by other tools; read as Allied
constexpr const char* kMapControlAxisName = "Axis";
constexpr const char* kMapControlAlliedName = "Allied";

// Takes what `entry` returns for a table of plain strings: a pointer to the table's element,
// itself a pointer, or null when the code has no entry, which becomes the empty text.
std::string text_of(const char* const* text) { return text ? std::string(*text) : std::string(); }

}  // namespace

std::string service_name(int code, ServiceVariant variant) {
    const Service* s = entry(kServices, code);
    if (!s) return {};
    // The switch has no default, so a compiler can warn when a new variant is left out; the return
    // after it covers a value outside the enumeration.
    switch (variant) {
    case ServiceVariant::Standard: return s->standard;
    case ServiceVariant::Hq: return s->hq;
    case ServiceVariant::Commander: return s->commander;
    }
    return {};
}

const std::vector<std::string>& service_help() {
    // The list is built on the first call and kept until the program ends, so the returned
    // reference stays valid and later calls cost nothing.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        out.reserve(kServices.size());
        for (const Service& s : kServices) out.emplace_back(s.help);
        return out;
    }();
    return lines;
}

std::string unit_type_name(int code, TypeVariant variant) {
    const UnitType* t = entry(kUnitTypes, code);
    if (!t) return {};
    // The exceptions are tested before the table's own name is returned. Code 36 gives "FLAK" for
    // SubUnit and "Artillery" otherwise; code 0 gives eight spaces for DivisionHqType and thirteen
    // otherwise.
    if (variant == TypeVariant::SubUnit && code == kUnitTypeFlak) return kUnitTypeFlakSubUnitName;
    if (variant == TypeVariant::DivisionHqType && code == 0) return kUnitTypeNoneDivisionHqName;
    return t->name;
}

const std::vector<std::string>& unit_type_help() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (int k = 1; k <= kUnitTypeHelpLines; ++k) {
            std::string line = kUnitTypes[static_cast<std::size_t>(k)].help;
            const int right = k + kUnitTypeHelpLines;
            if (const UnitType* r = entry(kUnitTypes, right)) {
                // resize would cut a text longer than the column as readily as it pads a short
                // one. The longest on the left, "13 - Armoured Div (CW)", has 22 characters and
                // fits in 32.
                line.resize(kUnitTypeHelpColumn, ' ');
                line += r->help;
            }
            out.push_back(std::move(line));
        }
        return out;
    }();
    return lines;
}

std::string role_long_name(int code) {
    const Role* r = entry(kRoles, code);
    return r ? r->long_name : std::string();
}

std::string role_short_name(int code) {
    const Role* r = entry(kRoles, code);
    return r ? r->short_name : std::string();
}

const std::vector<std::string>& product_help() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        // Two more than the table, for the weapon and aircraft range lines.
        out.reserve(kFixedProducts.size() + 2);
        for (const Product& p : kFixedProducts) out.emplace_back(p.help);
        out.emplace_back(kProductWeaponHelp);
        out.emplace_back(kProductAircraftHelp);
        return out;
    }();
    return lines;
}

std::string product_fixed_name(int code) {
    const Product* p = entry(kFixedProducts, code);
    return p ? p->name : std::string();
}

ProductRef classify_product(int code) {
    // The order of the tests matters: 200 and above is also above 100, so aircraft must be tested
    // before weapons. Code 3 is Fixed 3, 150 is Weapon slot 50, 199 is Weapon slot 99, 253 is
    // Aircraft slot 53; 7, 100 and negative codes fall through to None.
    if (entry(kFixedProducts, code)) return {ProductKind::Fixed, code};
    if (code >= kProductAircraftBase) return {ProductKind::Aircraft, code - kProductAircraftBase};
    if (code > kProductWeaponBase) return {ProductKind::Weapon, code - kProductWeaponBase};
    return {ProductKind::None, 0};
}

// Code 4 gives "Cold"; 5 or -1 gives the empty text.
std::string weather_name(int code) { return text_of(entry(kWeather, code)); }

std::string player_name(int code) { return text_of(entry(kPlayers, code)); }

std::string map_control_name(int code) {
    // The codes lie far apart, so they are compared one by one rather than looked up in a table.
    // Code 0 gives the empty text here, although it means Axis in city control.
    if (code == kMapControlAxis) return kMapControlAxisName;
    if (code == kMapControlAllied || code == kMapControlAlliedOld) return kMapControlAlliedName;
    return {};
}

}  // namespace vk::vocab
