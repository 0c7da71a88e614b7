// SPDX-License-Identifier: MIT
#include "editors/common_lists.h"

#include "editors/lookups.h"

namespace vk {

namespace L = layout;
using vocab::ServiceVariant;
using vocab::TypeVariant;

// Builds the columns and list views that several editors show. A column is a screen position plus
// a function that gets a row and returns its text, so nothing is read from the file until a row is
// drawn. lookup_column is the base: it reads the byte a row stores and hands it to name_of, and
// the type, service and referenced-name columns differ only in that function. The view builders
// add the number range, the pauses and the offset that turns a shown number into a slot.
ListColumn lookup_column(int col, Column ref, std::function<std::string(ScenarioFile&, int)> name_of) {
    return ListColumn{col, [ref, name_of = std::move(name_of)](ListRow& row) {
                          // Without this check, whatever the read gives for a slot outside the
                          // table would be looked up like a stored code and could show a name the
                          // row does not have.
                          if (!ref.has(row.slot)) return std::string();
                          return name_of(row.file, read_byte_at(row.file, ref, row.slot));
                      }};
}

ListColumn referenced_name_column(int col, Column ref, Column names, int cut) {
    // Two reads in a row: the byte in ref becomes the slot in names, so a stored 7 shows the name
    // in slot 7. A stored 0 gets no special treatment and is looked up as slot 0. names and cut
    // are captured by value because the column outlives this call.
    return lookup_column(col, ref, [names, cut](ScenarioFile& file, int slot) {
        return read_name_at(file, names, slot, cut);
    });
}

ListColumn type_column(int col, Column types, TypeVariant variant) {
    return lookup_column(col, types,
                         [variant](ScenarioFile&, int code) { return vocab::unit_type_name(code, variant); });
}

ListColumn service_column(int col, Column services, ServiceVariant variant) {
    return lookup_column(col, services,
                         [variant](ScenarioFile&, int code) { return vocab::service_name(code, variant); });
}

std::vector<ListColumn> weapon_list_columns() {
    // The name starts at 10 and is cut to 15, so it ends at column 24, right before the attack at
    // 25. Moving one means checking the other.
    return {number_column(0),
            name_column(10, L::weapon_name, 15),
            byte_column(25, L::weapon_attack),
            byte_column(35, L::weapon_defense),
            byte_column(45, L::weapon_delay),
            byte_column(55, L::weapon_cost),
            word_column(65, L::weapon_pool)};
}

std::vector<ListColumn> aircraft_list_columns(bool role_as_character) {
    ListColumn role{22, [role_as_character](ListRow& row) {
                        if (!L::aircraft_role.has(row.slot)) return std::string();
                        const int code = read_byte_at(row.file, L::aircraft_role, row.slot);
                        const std::string name = vocab::role_short_name(code);
                        // The name wins whatever the flag says. Only a code without a name depends
                        // on it: the byte as a character when the flag is set, a blank cell when
                        // not.
                        return name.empty() && role_as_character ? char_text(code) : name;
                    }};
    return {number_column(0),
            name_column(8, L::aircraft_name, 12),
            role,
            byte_column(28, L::aircraft_maneuver),
            byte_column(34, L::aircraft_guns),
            byte_column(40, L::aircraft_bombload),
            byte_column(46, L::aircraft_range),
            byte_column(52, L::aircraft_durability),
            byte_column(58, L::aircraft_cost),
            byte_column(64, L::aircraft_delay),
            word_column(70, L::aircraft_pool)};
}

// The superior HQ is looked up in the same table the list shows, by slot and not by shown number:
// with a number_base of 200, a stored 3 gives the name of the row numbered 203.
std::vector<ListColumn> hq_list_columns(TypeVariant types) {
    return {number_column(0),
            name_column(8, L::hq_name, 15),
            type_column(18, L::hq_type, types),
            referenced_name_column(29, L::hq_commander, L::commander_name, 13),
            referenced_name_column(42, L::hq_reporting_to, L::hq_name, 10),
            byte_column(51, L::hq_activated),
            byte_column(58, L::hq_replacement),
            byte_column(65, L::hq_unknown2)};
}

// The name goes through corps_display_name instead of name_column because a cell may stand for a
// division. The counter columns are read with the corps slot too, so both tables must keep the
// same order.
std::vector<ListColumn> corps_list_columns(TypeVariant types) {
    return {number_column(0),
            ListColumn{8, [](ListRow& row) { return corps_display_name(row.file, row.slot); }},
            service_column(19, L::corps_service, ServiceVariant::Standard),
            type_column(26, L::corps_type, types),
            referenced_name_column(36, L::corps_hq, L::hq_name, 10),
            byte_column(45, L::corps_entrenchment),
            byte_column(52, L::corps_unknown1),
            byte_column(59, L::corps_unknown2),
            byte_column(66, L::counter_x),
            byte_column(73, L::counter_y)};
}

// Readiness is the raw byte here, without the split that show_readiness_delay makes: a division
// due in 3 turns stands as 103.
std::vector<ListColumn> division_list_columns(TypeVariant types) {
    return {number_column(0),
            name_column(8, L::division_name, 9),
            service_column(19, L::division_service, ServiceVariant::Standard),
            type_column(24, L::division_type, types),
            byte_column(32, L::division_experience),
            byte_column(38, L::division_readiness),
            byte_column(45, L::division_recon),
            byte_column(52, L::division_infantry),
            byte_column(59, L::division_artillery),
            byte_column(66, L::division_atg),
            byte_column(72, L::division_flak)};
}

// The service byte is shown twice, as its number at 45 and as its name at 53.
std::vector<ListColumn> commander_list_columns(ServiceVariant services) {
    return {number_column(0),
            name_column(10, L::commander_name, 13),
            byte_column(25, L::commander_leadership),
            byte_column(35, L::commander_political),
            byte_column(45, L::commander_service),
            service_column(53, L::commander_service, services),
            byte_column(58, L::commander_delay)};
}

std::vector<ListColumn> city_list_columns() {
    return {number_column(0), name_column(10, L::city_name, 15)};
}

ListView hq_list_view(int number_base, std::string header, std::string prompt, Go on_s, TypeVariant types) {
    ListView v;
    v.header = std::move(header);
    v.first = number_base;
    v.last = number_base + L::kHqSlots - 1;
    v.slot_offset = -number_base;
    // Breaks are shown numbers, not slots, so they move with number_base. The last one needs
    // v.last to be set already.
    v.breaks = {number_base + 20, number_base + 40, v.last};
    v.prompt = std::move(prompt);
    v.on_s = on_s;
    v.columns = hq_list_columns(types);
    return v;
}

ListView corps_list_view(int number_base, std::string prompt, Go on_s, TypeVariant types) {
    ListView v;
    v.header = kCorpsListHeader;
    // Starting one above number_base leaves slot 0 out of the list.
    v.first = number_base + 1;
    v.last = number_base + L::kCorpsSlots - 1;
    v.slot_offset = -number_base;
    // The page count starts afresh at each hundred, so the page after 88 has 12 rows and the one
    // after 188 has 11.
    v.breaks = paged_by_hundreds(v.last, number_base);
    v.prompt = std::move(prompt);
    v.on_s = on_s;
    v.columns = corps_list_columns(types);
    return v;
}

ListView division_list_view(std::string prompt, TypeVariant types) {
    ListView v;
    v.header = kDivisionListHeader;
    v.first = 1;
    v.last = L::kDivisionSlots - 1;
    // 792 is 36 full pages of 22; the last page holds the 7 rows from 793 to 799.
    v.breaks = every(22, 792, v.last);
    v.prompt = std::move(prompt);
    v.columns = division_list_columns(types);
    return v;
}

ListView commander_list_view(std::string header, std::string prompt, ServiceVariant services) {
    ListView v;
    v.header = std::move(header);
    v.first = 1;
    // A fixed end, not taken from a slot count as in the other views, so a change to the table's
    // size does not move it. After the break at 88 the last page has 10 rows.
    v.last = 98;
    v.breaks = every(22, 88, v.last);
    v.prompt = std::move(prompt);
    v.columns = commander_list_columns(services);
    return v;
}

}  // namespace vk
