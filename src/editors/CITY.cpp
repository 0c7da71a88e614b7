// SPDX-License-Identifier: MIT
// The city editor: cities 1 to 139, city n in slot n. Values stand at column 20, the name at 22,
// shown no longer than its cell (scenario/layout.h). x and y edit the position; the list has no header and
// "q" at a page break only turns the page.
#include "editors/common_lists.h"
#include "editors/editors.h"
#include "editors/record_editor.h"
#include "scenario/vocab.h"

namespace vk {

namespace {

namespace L = layout;

constexpr int kLastCity = L::kCitySlots - 1;

ListView city_list() {
    return ListView{.first = 1,
                    .last = kLastCity,
                    .breaks = every(22, 132, kLastCity),
                    .prompt = "Press (s) to select a city or any other key to continue",
                    .q_ends = false,
                    .columns = city_list_columns()};
}

constexpr int kCityNameWidth = static_cast<int>(L::city_name.width);

const EditorDesc& city_editor() {
    static const fields::Table& t = table_facts("cities");
    static const EditorDesc desc{
        .title = "Valdremarkton City Editor",
        .number_label = "City Number:",
        .numbers = t.numbers,
        .value_col = 20,
        .blank = 56,
        .fields = {Field{.fact = fact(t, "name"), .row = 3, .shown = kCityNameWidth, .value_col = 22,
                         .prompt = "Enter new city name"},
                   entry_field(t, "control", 4, std::string(vocab::kCityControlPrompt)),
                   entry_field(t, "x", 5, "Enter New X Position"),
                   entry_field(t, "y", 6, "Enter Y Position")},
        .commands = {{'s', 8, "Select City by Number", go(Go::Select)},
                     {'v', 9, "View City List", show_list(city_list())},
                     {'/', 0, {}, find_by_name()}},
        .help = {{19, "Use cursors to select city"}, {20, "Esc to quit"}},
        .select_prompt = "Enter City Number",
    };
    return desc;
}

}  // namespace

void CITY(Console& con, const std::string& file_name) { run_record_editor(con, file_name, city_editor()); }

}  // namespace vk
