// SPDX-License-Identifier: MIT
// List layouts that several editors show: the same columns over the same table, whatever the
// numbering of their rows (a ListView's first/last/slot_offset give that).
#pragma once

#include <string>
#include <vector>

#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

inline constexpr const char* kWeaponListHeader =
    "    No.   Name             Attack   Defense   Available   Cost     Pool";
inline constexpr const char* kAircraftListHeader =
    "    No.   Name       Role       MV    GUN   LD   RNG   DUR   COST  DLY  POOL";
inline constexpr const char* kCorpsListHeader =
    "    No. Name   Service    Type      HQ           Ent   Unk1   Unk2    X      Y";
inline constexpr const char* kDivisionListHeader =
    "     #   Name           Type       Exp    Rdy   Recon  Inf    Arty   ATG  FLAK";
inline constexpr const char* kHqListHeader =
    "    No. Name      Type      Commander     HQ            Act?  Repl   Unk2";
inline constexpr const char* kSelectUnitOrContinue =
    "Press (s) to select a Unit, (q) to Quit or any other key to continue";
inline constexpr const char* kQuitOrContinue = "Press (q) to Quit or any other key to continue";

// A name looked up by the byte a row stores in `ref`; empty for a row outside `ref`'s table.
ListColumn lookup_column(int col, Column ref, std::function<std::string(ScenarioFile&, int)> name_of);
// The short name of the service or unit type code a row stores.
ListColumn service_column(int col, Column services, vocab::ServiceVariant variant);
ListColumn type_column(int col, Column types, vocab::TypeVariant variant);
// The name in `names` of the slot the byte in `ref` names, cut to `cut`.
ListColumn referenced_name_column(int col, Column ref, Column names, int cut);

// The columns of each list, in screen order; where each stands and how far a name is cut is in
// common_lists.cpp, the cells they read in scenario/layout.h.
// Weapon: number, name, attack, defense, delay, cost, pool.
std::vector<ListColumn> weapon_list_columns();
// Aircraft: number, name, role short name, manoeuvre, guns, bomb load, range, durability, cost,
// delay, pool. With `role_as_character`, a role without a name shows as the one-character text of
// its byte.
std::vector<ListColumn> aircraft_list_columns(bool role_as_character);
// HQ: number, name, type short name, commander's name, superior HQ's name, activated,
// replacement, unknown 2.
std::vector<ListColumn> hq_list_columns(vocab::TypeVariant types = vocab::TypeVariant::Standard);
// Corps/division unit: number, shown name, service, type, HQ name, entrenchment, unknown 1,
// unknown 2, counter X and Y.
std::vector<ListColumn> corps_list_columns(vocab::TypeVariant types);
// Division: number, name, service, type, experience, readiness/delay as stored, recon, infantry,
// artillery, ATG, flak.
std::vector<ListColumn> division_list_columns(vocab::TypeVariant types);
// Commander: number, name, leadership, political rating, service code, its abbreviation, delay.
std::vector<ListColumn> commander_list_columns(vocab::ServiceVariant services);
// City: number and name.
std::vector<ListColumn> city_list_columns();

// The HQ list over HQ slots 0..49, numbered from number_base; pauses after rows 21, 41 and 50.
ListView hq_list_view(int number_base, std::string header, std::string prompt, Go on_s,
                      vocab::TypeVariant types = vocab::TypeVariant::Standard);
// The corps/division list over units 1..199, numbered from number_base + 1; pauses after
// 22, 44, 66, 88, 100, 122, 144, 166, 188 and 199.
ListView corps_list_view(int number_base, std::string prompt, Go on_s, vocab::TypeVariant types);
// The division list over divisions 1..799; pauses after every 22nd and after 799.
ListView division_list_view(std::string prompt, vocab::TypeVariant types);
// The commander list over commanders 1..98; pauses after 22, 44, 66, 88 and 98.
ListView commander_list_view(std::string header, std::string prompt, vocab::ServiceVariant services);

}  // namespace vk
