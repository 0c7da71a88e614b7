// SPDX-License-Identifier: MIT
// The names of the coded values: services, unit types, aircraft roles, products, weather, player
// and the sides of cities and map squares. Every such text of the program lives here and in
// vocab.cpp. A lookup of a code without an entry gives the empty text; any int may be asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk::vocab {

// ---- Service ----
enum class ServiceVariant {
    Standard,   // division, corps and division, sub-unit editors (2 "LW", 11 four spaces)
    Hq,         // HQ editor (2 "Lw", 11 "(blank)")
    Commander,  // commander editor (2 "Lw", 11 "(Blank)")
};
std::string service_name(int code, ServiceVariant variant);
// "0 - SS" to "14 - New Zealand", one line per code.
const std::vector<std::string>& service_help();

// ---- Unit type ----
enum class TypeVariant {
    Standard,        // division, corps and division, HQ editors (0 thirteen spaces, 36 "Artillery")
    SubUnit,         // sub-unit editor: as Standard but 36 is "FLAK"
    DivisionHqType,  // type of the HQ beside a division's HQ field: as Standard but 0 is eight spaces
};
std::string unit_type_name(int code, TypeVariant variant);
// Codes 1 to 39 in two columns on 21 lines: lines 1 to 18 hold code k padded to 32 characters
// followed by code k + 21; lines 19 to 21 hold codes 19 to 21 alone.
const std::vector<std::string>& unit_type_help();
inline constexpr int kUnitTypeHelpColumn = 32;

// ---- Aircraft role ----
std::string role_long_name(int code);
std::string role_short_name(int code);
inline constexpr std::string_view kRolePromptLine1 =
    "Enter new role: 0-Fighter  1-Fighter Bomber  2-Dive Bomber";
inline constexpr std::string_view kRolePromptLine2 =
    "3-Tank Destroyer  4-Bomber  5-Transport  6-Night Fighter";

// ---- Factory product ----
// "0 - Hvy Industry" to "6 - Railyard", then the weapon and aircraft range lines.
const std::vector<std::string>& product_help();
// Name of a fixed kind of production, codes 0 to 6.
std::string product_fixed_name(int code);

enum class ProductKind { Fixed, Weapon, Aircraft, None };
struct ProductRef {
    ProductKind kind;
    int slot;  // Fixed: the code; Weapon: weapon slot; Aircraft: aircraft slot; None: 0
};
// 0 to 6 a fixed kind; above 199 the aircraft in slot code - 200; above 100 the weapon in slot
// code - 100; anything else names nothing. Codes 254 and 255 give aircraft slots 54 and 55,
// which lie past the aircraft table: the caller checks the slot against its column.
ProductRef classify_product(int code);

// ---- Weather ----
std::string weather_name(int code);
inline constexpr std::string_view kWeatherPrompt =
    "Enter Weather 0 - Clear  1 - Overcast  2 - Mud  3 - Snow  4 - Cold";

// ---- Player ----
std::string player_name(int code);
inline constexpr std::string_view kPlayerPrompt =
    "Enter Player: 0 - Allied  1 - German (Only works on save?, not OB?? files)";

// ---- City control (0 Axis, 1 Allied; shown as the number alone) ----
inline constexpr std::string_view kCityControlPrompt = "Enter Control  0=Axis  1=Allied";

// ---- Map square control (1 Axis; 103, and 100 when found, Allied) ----
inline constexpr int kMapControlAxis = 1;
inline constexpr int kMapControlAllied = 103;
std::string map_control_name(int code);
inline constexpr std::string_view kMapControlPrompt = "Enter Control 'g' for German, 'a' for Allied";
// The answers to kMapControlPrompt, compared exactly as typed.
inline constexpr std::string_view kMapControlAnswerAxis = "g";
inline constexpr std::string_view kMapControlAnswerAllied = "a";

}  // namespace vk::vocab
