#include "editors/common_lists.h"

#include "editors/lookups.h"

namespace vk {

namespace L = layout;
using vocab::ServiceVariant;
using vocab::TypeVariant;

namespace {

// A looked-up name of another table's record, by the number stored in `ref`.
ListColumn referenced_name(int col, Column ref, Column names, int cut) {
    return ListColumn{col, [ref, names, cut](ListRow& row) {
                          if (!ref.has(row.slot)) return std::string();
                          return read_name_at(row.file, names, read_byte_at(row.file, ref, row.slot), cut);
                      }};
}

ListColumn type_name(int col, Column types, TypeVariant variant) {
    return ListColumn{col, [types, variant](ListRow& row) {
                          if (!types.has(row.slot)) return std::string();
                          return vocab::unit_type_name(read_byte_at(row.file, types, row.slot), variant);
                      }};
}

ListColumn service_name(int col, Column services, ServiceVariant variant) {
    return ListColumn{col, [services, variant](ListRow& row) {
                          if (!services.has(row.slot)) return std::string();
                          return vocab::service_name(read_byte_at(row.file, services, row.slot), variant);
                      }};
}

}  // namespace

std::vector<ListColumn> weapon_list_columns() {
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

std::vector<ListColumn> hq_list_columns(TypeVariant types) {
    return {number_column(0),
            name_column(8, L::hq_name, 15),
            type_name(18, L::hq_type, types),
            referenced_name(29, L::hq_commander, L::commander_name, 13),
            referenced_name(42, L::hq_reporting_to, L::hq_name, 10),
            byte_column(51, L::hq_activated),
            byte_column(58, L::hq_replacement),
            byte_column(65, L::hq_unknown2)};
}

std::vector<ListColumn> corps_list_columns(TypeVariant types) {
    return {number_column(0),
            ListColumn{8, [](ListRow& row) { return corps_display_name(row.file, row.slot); }},
            service_name(19, L::corps_service, ServiceVariant::Standard),
            type_name(26, L::corps_type, types),
            referenced_name(36, L::corps_hq, L::hq_name, 10),
            byte_column(45, L::corps_entrenchment),
            byte_column(52, L::corps_unknown1),
            byte_column(59, L::corps_unknown2),
            byte_column(66, L::counter_x),
            byte_column(73, L::counter_y)};
}

std::vector<ListColumn> division_list_columns(TypeVariant types) {
    return {number_column(0),
            name_column(8, L::division_name, 9),
            service_name(19, L::division_service, ServiceVariant::Standard),
            type_name(24, L::division_type, types),
            byte_column(32, L::division_experience),
            byte_column(38, L::division_readiness),
            byte_column(45, L::division_recon),
            byte_column(52, L::division_infantry),
            byte_column(59, L::division_artillery),
            byte_column(66, L::division_atg),
            byte_column(72, L::division_flak)};
}

std::vector<ListColumn> commander_list_columns(ServiceVariant services) {
    return {number_column(0),
            name_column(10, L::commander_name, 13),
            byte_column(25, L::commander_leadership),
            byte_column(35, L::commander_political),
            byte_column(45, L::commander_service),
            service_name(53, L::commander_service, services),
            byte_column(58, L::commander_delay)};
}

std::vector<ListColumn> city_list_columns() {
    return {number_column(0), name_column(10, L::city_name, 15)};
}

}  // namespace vk
